#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {

// Runs the game binary in a fresh game folder; answers its exit code. Leak
// checking is left to the unit tests: the driver libraries of a whole run leak
// in ways that vary from run to run.
class GameStart : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        char tmpl[] = "/tmp/zor_start_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        // The assembled game folder's data (with the generated assets) when built.
        const fs::path built = fs::path(ZOR_GAME_BINARY).parent_path() / "game" / "data";
        const fs::path data = fs::exists(built / "base") ? built : fs::path(ZOR_TEST_DATA);
        fs::copy(data, dir_ / "data", fs::copy_options::recursive);
        fs::remove(dir_ / "data" / "log.txt");
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    int Run(int frames, const std::string& env = "") {
        const std::string cmd = "cd '" + dir_.string() + "' && " + env + " ASAN_OPTIONS=detect_leaks=0 ZOR_HEADLESS=1 ZOR_QUIT_AFTER_FRAMES=" +
                                std::to_string(frames) + " '" ZOR_GAME_BINARY "' > out.txt 2>&1";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    fs::path dir_;
};

TEST_F(GameStart, OpensItsWindowRunsFramesAndQuitsOnClose) {
    fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir_ / "konfig.txt");
    EXPECT_EQ(Run(20), 0) << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("LoadGeneralRes"), std::string::npos) << log;  // the window was made
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;  // no "fail" or "Fail" line
    EXPECT_NE(log.find("sound: on"), std::string::npos) << log;
    EXPECT_EQ(log.find("stand-in, sound"), std::string::npos) << log;
}

// The first run builds the stage layout and the menu stage; the second reads
// them (no backup of the menu stage means it was not built and saved again).
TEST_F(GameStart, BuildsTheStageTreeOnceAndReadsItOnTheNextRun) {
    fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir_ / "konfig.txt");
    const fs::path data = dir_ / "data";
    fs::remove(data / "base" / "etapsys1");
    fs::remove_all(data / "MenuEtLoc");
    ASSERT_TRUE(fs::exists(data / "base" / "etapsys1.txt"));
    EXPECT_EQ(Run(5), 0) << ReadAll(dir_ / "out.txt");
    EXPECT_TRUE(fs::exists(data / "base" / "etapsys1"));
    EXPECT_TRUE(fs::exists(data / "MenuEtLoc" / "zaglav.bin"));
    std::string log = ReadAll(data / "log.txt");
    EXPECT_NE(log.find("LoadGeneralRes"), std::string::npos) << log;
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(Run(5), 0) << ReadAll(dir_ / "out.txt");
    log = ReadAll(data / "log.txt");
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;
    for (const auto& d : fs::directory_iterator(data))
        EXPECT_EQ(d.path().filename().string().find("MenuEtLoc_BAK"), std::string::npos) << d.path();
}

// ZOR_START_STAGE plays a stage from the first menu frame; a stage that does
// not exist is logged and the menu stays.
TEST_F(GameStart, TheStartSeamPlaysAStageOrLogsThatItDoesNotLoad) {
    fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir_ / "konfig.txt");
    EXPECT_EQ(Run(60, "ZOR_START_STAGE=1"), 0) << ReadAll(dir_ / "out.txt");
    std::string log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("LoadGeneralRes"), std::string::npos) << log;
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;
    EXPECT_EQ(log.find("start stage"), std::string::npos) << log;
    // Started as the level grid starts level 1: its records file is level 1's.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "menu" / "grid" / "r_1"));
    EXPECT_FALSE(fs::exists(dir_ / "data" / "menu" / "grid" / "r_0"));
    fs::remove(dir_ / "data" / "log.txt");
    EXPECT_EQ(Run(5, "ZOR_START_STAGE=2"), 0) << ReadAll(dir_ / "out.txt");
    log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("start stage 2: the stage does not load"), std::string::npos) << log;
}

TEST_F(GameStart, WithoutItsSoundListItStartsSilent) {
    std::string konfig = ReadAll(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt");
    const size_t at = konfig.find("base/zvu_sbr0.txt");
    ASSERT_NE(at, std::string::npos);
    konfig.replace(at, 17, "base/zvu_none.txt");
    std::ofstream(dir_ / "konfig.txt", std::ios::binary) << konfig;
    EXPECT_EQ(Run(10), 0) << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("sound: the general list base/zvu_none.txt did not load, sound stays off"), std::string::npos)
        << log;
    EXPECT_NE(log.find("LoadGeneralRes"), std::string::npos) << log;
}

// Lines of the log that name the menu and call themselves a stand-in.
int MenuStandInLines(const std::string& log) {
    std::istringstream in(log);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("stand-in") != std::string::npos &&
            (line.find("enu") != std::string::npos || line.find("_Sbor") != std::string::npos))
            ++n;
    return n;
}

TEST_F(GameStart, TheFirstStartWritesTheMenuCacheAndTheNextReadsIt) {
    fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir_ / "konfig.txt");
    fs::remove(dir_ / "data" / "menu" / "sbornik");
    EXPECT_EQ(Run(10), 0) << ReadAll(dir_ / "out.txt");
    std::string log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("general resources loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;
    EXPECT_EQ(MenuStandInLines(log), 0) << log;
    const fs::path cache = dir_ / "data" / "menu" / "sbornik";
    ASSERT_TRUE(fs::exists(cache));
    EXPECT_EQ(fs::file_size(cache), 4u + 72u * 8u + 158u * 67u);

    fs::remove(dir_ / "data" / "menu" / "frm_sbr1.txt");
    fs::remove(dir_ / "data" / "menu" / "mk_sbr1.txt");
    fs::remove(dir_ / "data" / "log.txt");
    EXPECT_EQ(Run(10), 0) << ReadAll(dir_ / "out.txt");
    log = ReadAll(dir_ / "data" / "log.txt");
    EXPECT_NE(log.find("general resources loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("_Sbor"), std::string::npos) << log;
    EXPECT_EQ(log.find("ail"), std::string::npos) << log;
}

TEST_F(GameStart, WithoutKonfigItEndsCleanlyWithALogLine) {
    EXPECT_EQ(Run(5), 0) << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(dir_ / "log.txt");
    EXPECT_NE(log.find("konfig.txt"), std::string::npos) << log;
    EXPECT_EQ(log.find("Window created"), std::string::npos);
}

}  // namespace
