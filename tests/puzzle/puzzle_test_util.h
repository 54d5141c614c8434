// Helpers of the puzzle tests: the driver's globals reset, a scripted frame
// time, recorded sleeps and a temporary records folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/modes.h"
#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/tbuf.h"

namespace puzzletest {

// Scores and names of table rows (the records table's row layout).
inline int ScoreAt(const objTableRec& t, int row) { return t.mRow[row].Scores; }
inline int ExtraAt(const objTableRec& t, int row) { return t.mRow[row].Extra; }
// Reads exactly 15 characters, so the field needs no terminator, and cuts the padding: "Tester"
// plus nine spaces gives "Tester". A name of spaces only gives "", since npos + 1 wraps to 0.
inline std::string NameAt(const objTableRec& t, int row) {
  std::string s(t.mRow[row].Name, 15);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The static sits in an inline function, so all test files linked together share one list; SetUp
// empties it before each test.
inline std::vector<int>& Sleeps() {
  static std::vector<int> s;
  return s;
}
inline void RecordSleep(int ms) { Sleeps().push_back(ms); }

// A file that cannot be opened gives an empty string, just as an empty file does; Exists tells the
// two apart.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
inline bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class Puzzle : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, which needs a writable array.
    char tmpl[] = "/tmp/zor_puzzle_XXXXXX";
    const char* p = mkdtemp(tmpl);
    ASSERT_NE(p, nullptr);
    dir = p;
    savedRecFile = Zel_RecFileName;
    savedSleep = AppSleep;
    savedFrame = gFrameTime;
    savedPush = org2n[org2::Zel101_MorozPushPole];
    Zel_RecFileName = dir + "/zelprobr.bin";
    AppSleep = RecordSleep;
    Sleeps().clear();
    gFrameTime = 16;
    org2n[org2::Zel101_MorozPushPole] = 0;
    Zel_genAchKlv = Zel_genLinesKlv = Zel_genLastLinesKlv = 0;
    Zel_NeedLookRes = Zel_PlayerPlace = 0;
    // Counts the table as loaded, so a frame does not read the file; a test of loading sets it
    // back to 0.
    Zel_AchTableIsLoad = 1;
    zeldrv::dynKubWait_I = 1000;
    zeldrv::dynKubWait = 100;
    zeldrv::blokSigDn = 0;
    zeldrv::lastPreset = -1;
    zeldrv::wait1 = 0;
    AchZelPole1 = objTableRec();
    AchZelTemp = objTableRec();
    GLob_InputNameActive = 0;
    gr_TBuf_Create(5, 40);
    Rand2Seed(12345);
  }
  void TearDown() override {
    Zel_RecFileName = savedRecFile;
    AppSleep = savedSleep;
    gFrameTime = savedFrame;
    org2n[org2::Zel101_MorozPushPole] = savedPush;
    Zel_AchTableIsLoad = 0;
    GLob_InputNameActive = 0;
    gr_TBuf_Sbros(5);
    // The prefix check keeps rm -rf to folders made by SetUp and skips an empty dir. Write
    // permission comes back first, since files cannot be removed from a folder left read-only.
    if (dir.rfind("/tmp/zor_puzzle_", 0) == 0) {
      const int r = std::system(("chmod -R u+w '" + dir + "'; rm -rf '" + dir + "'").c_str());
      (void)r;
    }
  }
  std::string dir;
  std::string savedRecFile;
  void (*savedSleep)(int) = nullptr;
  int savedFrame = 0, savedPush = 0;
};

}  // namespace puzzletest
