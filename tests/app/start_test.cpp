#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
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

// A start that stops ends with status 1 after its log lines: without a
// usable konfig.txt (log in the start folder), or with a vehicle file that
// does not load (log in the game data folder).
TEST_F(GameStart, AFailedStartEndsWithStatusOneAfterItsLogLines) {
    const fs::path konfig = fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt";
    const fs::path rulo = dir_ / "data" / "base" / "rulo-v3e.txt";
    const std::string whole = ReadAll(rulo);
    enum Konfig { kNoKonfig, kEmptyKonfig, kDefaultKonfig };
    const struct {
        const char* name;
        Konfig konfig;
        int values;       // the vehicle file keeps its header and this many values; -1: removed
        const char* log;  // in the start folder or the game data folder
        std::vector<std::string> lines;
    } cases[] = {
        {"no konfig.txt", kNoKonfig, 99, "log.txt",
         {"konfig.txt: missing or unreadable", "WinProg_PrepOK failed: the start ends"}},
        {"empty konfig.txt", kEmptyKonfig, 99, "log.txt",
         {"konfig.txt: missing or unreadable", "WinProg_PrepOK failed: the start ends"}},
        {"cut vehicle file", kDefaultKonfig, 34, "data/log.txt",
         {"base/rulo-v3e.txt holds 34 of 99 values",
          "base/rulo-v3e.txt, the vehicle's drive values; the game cannot start",
          "LoadGeneralRes failed: the start ends"}},
        {"no vehicle file", kDefaultKonfig, -1, "data/log.txt",
         {"base/rulo-v3e.txt, the vehicle's drive values; the game cannot start",
          "LoadGeneralRes failed: the start ends"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir_ / "konfig.txt");
        fs::remove(dir_ / "log.txt");
        fs::remove(dir_ / "data" / "log.txt");
        if (c.konfig == kDefaultKonfig) fs::copy_file(konfig, dir_ / "konfig.txt");
        if (c.konfig == kEmptyKonfig) std::ofstream(dir_ / "konfig.txt").flush();
        fs::remove(rulo);
        if (c.values >= 0) {
            size_t cut = 0;
            for (int line = 0; line <= c.values && cut != std::string::npos; ++line)
                cut = whole.find('\n', cut) + 1;
            std::ofstream(rulo, std::ios::binary) << whole.substr(0, cut);
        }
        EXPECT_EQ(Run(5), 1) << ReadAll(dir_ / "out.txt");
        const std::string log = ReadAll(dir_ / c.log);
        for (const std::string& l : c.lines) EXPECT_NE(log.find(l), std::string::npos) << l << "\n" << log;
        EXPECT_EQ(log.find("general resources loaded"), std::string::npos) << log;
    }
}

// A stage whose collection file is missing, and one whose collection file
// is refused, still plays; each is logged by name.
TEST_F(GameStart, AStageLogsEachCollectionItCannotRead) {
    fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir_ / "konfig.txt");
    const fs::path e1 = dir_ / "data" / "lvl" / "e1";
    ASSERT_TRUE(fs::exists(e1 / "kub" / "zaglav.bin"));
    ASSERT_TRUE(fs::exists(e1 / "holm" / "zaglav.bin"));
    fs::remove(e1 / "kub" / "zaglav.bin");
    std::ofstream(e1 / "holm" / "zaglav.bin", std::ios::binary) << "short";
    EXPECT_EQ(Run(5, "ZOR_START_STAGE=1"), 0) << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(dir_ / "data" / "log.txt");
    for (const char* name : {"kub", "holm"})
        EXPECT_NE(log.find(std::string("stage 1: collection ") + name + " (lvl/e1/" + name +
                           "/zaglav.bin) is missing or refused"),
                  std::string::npos)
            << name << "\n" << log;
    EXPECT_EQ(log.find("collection fish"), std::string::npos) << log;
    EXPECT_EQ(log.find("start stage"), std::string::npos) << log;  // the stage started
}

}  // namespace
