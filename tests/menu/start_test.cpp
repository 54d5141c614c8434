// The game on the default data reaches the menu and quits cleanly.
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

// Runs the built game once in a scratch copy of its data, headless and told to quit after 120
// frames, then judges it by exit status and log.
TEST(MenuStart, TheGameRunsItsMenuAndExitsCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  char tmpl[] = "/tmp/zor_menustart_XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const fs::path dir = tmpl;
  const fs::path built = fs::path(ZOR_GAME_BINARY).parent_path() / "game" / "data";
  const fs::path data = fs::exists(built / "base") ? built : fs::path(ZOR_TEST_DATA);
  fs::copy(data, dir / "data", fs::copy_options::recursive);
  // A log that came along with the copied data is dropped, so the lines checked below come from
  // this run.
  fs::remove(dir / "data" / "log.txt");
  fs::copy_file(fs::path(ZOR_TEST_DATA).parent_path() / "tools" / "konfig.txt", dir / "konfig.txt");
  const std::string cmd = "cd '" + dir.string() +
                          "' && ASAN_OPTIONS=detect_leaks=0 ZOR_HEADLESS=1 ZOR_QUIT_AFTER_FRAMES=120 '" +
                          ZOR_GAME_BINARY "' > out.txt 2>&1";
  const int st = std::system(cmd.c_str());
  // A shell that did not exit normally has no status to read; -1 stands in and fails against 0.
  EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 0) << ReadAll(dir / "out.txt");
  const std::string log = ReadAll(dir / "data" / "log.txt");
  EXPECT_NE(log.find("LoadGeneralRes"), std::string::npos) << log;
  EXPECT_EQ(log.find("ail"), std::string::npos) << log;  // no "fail" or "Fail" line
  EXPECT_EQ(log.find("LvlGrid"), std::string::npos) << log;
  fs::remove_all(dir);
}

}  // namespace
