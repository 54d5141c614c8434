#include <sys/stat.h>

#include "puzzle_test_util.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporaries.h"

namespace {

using puzzletest::Exists;
using puzzletest::NameAt;
using puzzletest::Puzzle;
using puzzletest::ReadFile;
using puzzletest::ScoreAt;
using puzzletest::WriteFile;
using PuzzleRecords = Puzzle;

// Runs the driver until the records sequence is over and play restarted,
// at most n frames; the frames run.
int RunSequence(zelpole1& f, int n) {
  int pos = 0, centre = 0, ring[9] = {0}, k = 0;
  while (k < n) {
    Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
    ++k;
    if (Zel_NeedLookRes == 0) break;
  }
  return k;
}

int Int32At(const std::string& bytes, size_t at) {
  unsigned v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return static_cast<int>(v);
}

TEST_F(PuzzleRecords, GameOverEntersTheTableWithTheTypedName) {
  Zel_AchTableIsLoad = 0;
  zelpole1 f(14, 24, 0);
  f.Ych_Set(21, 2);
  gFrameTime = 1000;
  Zel_genAchKlv = 777;
  Zel_genLinesKlv = 12;
  int pos = 0, centre = 0, ring[9] = {0};
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  // The first frame read the (missing) file and wrote made-up rows.
  EXPECT_EQ(Zel_AchTableIsLoad, 1);
  EXPECT_TRUE(Exists(Zel_RecFileName));
  EXPECT_EQ(ScoreAt(AchZelPole1, 0), 240);
  const std::string fake = ReadFile(Zel_RecFileName);
  EXPECT_EQ(Zel_NeedLookRes, 1);
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 2);
  EXPECT_EQ(zeldrv::wait1, 2000);
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 2);
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 3);
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 5);
  EXPECT_EQ(Zel_PlayerPlace, 1);
  EXPECT_EQ(GLob_InputNameActive, 2);
  EXPECT_EQ(ScoreAt(AchZelPole1, 0), 240) << "only the scratch copy holds the try";
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  // The player types a name and finishes it.
  nsUniIS::_String = "Tester";
  GLob_InputNameActive = 50;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(ScoreAt(AchZelPole1, 0), 777);
  EXPECT_EQ(NameAt(AchZelPole1, 0), "Tester");
  EXPECT_EQ(puzzletest::ExtraAt(AchZelPole1, 0), 12);
  EXPECT_EQ(ScoreAt(AchZelPole1, 1), 240);
  const std::string saved = ReadFile(Zel_RecFileName);
  EXPECT_NE(saved, fake);
  EXPECT_EQ(TemporariesIn(dir), 0);
  ASSERT_GE(saved.size(), 8u);
  EXPECT_EQ(Int32At(saved, 0), 1);
  EXPECT_EQ(Int32At(saved, 4), 977676);
  const int last1 = Int32At(saved, saved.size() - 8), last2 = Int32At(saved, saved.size() - 4);
  EXPECT_TRUE(last1 >= 1 && last1 <= 6 && last2 >= 1 && last2 <= 6);
  // Done: the next frame ends the sequence, clears the field and plays on.
  gFrameTime = 16;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 0);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(Zel_genAchKlv, 0);
  EXPECT_EQ(pos, 21);
  // The file reads back.
  AchZelPole1 = objTableRec();
  Zel_LoadAchTable(Zel_RecFileName);
  EXPECT_EQ(ScoreAt(AchZelPole1, 0), 777);
  EXPECT_EQ(ReadFile(Zel_RecFileName), saved) << "a good file is not rewritten";
}

TEST_F(PuzzleRecords, ResultOutsideTheTableEndsWithoutNameEntry) {
  AchZelPole1.MakeFakeAll();
  ASSERT_TRUE(Zel_SaveAchTable(Zel_RecFileName));
  const std::string before = ReadFile(Zel_RecFileName);
  zelpole1 f(14, 24, 0);
  f.Ych_Set(21, 2);
  gFrameTime = 1000;
  Zel_genAchKlv = 20;
  GLob_InputNameActive = 1;
  // Game over, pause (2000 ms in two frames), the try; then play again.
  EXPECT_EQ(RunSequence(f, 10), 5);
  EXPECT_EQ(Zel_NeedLookRes, 0);
  EXPECT_EQ(Zel_PlayerPlace, 0);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(ReadFile(Zel_RecFileName), before);
}

TEST_F(PuzzleRecords, MissingOrDamagedFileIsReplaced) {
  AchZelPole1.MakeFakeAll();
  AchZelPole1.mRow[0].Scores = 999;  // a real table: fake rows but the first
  ASSERT_TRUE(Zel_SaveAchTable(Zel_RecFileName));
  const std::string good = ReadFile(Zel_RecFileName);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"missing", ""},
               {"cut in half", good.substr(0, good.size() / 2)},
               {"not a records file", "records\r\n1 2 3\r\n" + std::string(900, 'x')}};
  const std::string bak = Zel_RecFileName + "_bak";
  for (const Case& c : cases) {
    std::remove(Zel_RecFileName.c_str());
    std::remove(bak.c_str());
    if (!c.bytes.empty()) WriteFile(Zel_RecFileName, c.bytes);
    AchZelPole1 = objTableRec();
    Zel_AchTableIsLoad = 0;
    Zel_LoadAchTable(Zel_RecFileName);
    EXPECT_EQ(Zel_AchTableIsLoad, 1) << c.what;
    EXPECT_EQ(ScoreAt(AchZelPole1, 0), 240) << c.what;
    EXPECT_EQ(ScoreAt(AchZelPole1, 19), 50) << c.what;
    const std::string fresh = ReadFile(Zel_RecFileName);
    EXPECT_EQ(fresh.size(), good.size()) << c.what;
    // What was there is kept beside it, byte for byte.
    EXPECT_EQ(Exists(bak), !c.bytes.empty()) << c.what;
    if (!c.bytes.empty()) {
      EXPECT_EQ(ReadFile(bak), c.bytes) << c.what;
    }
    // The new file is a good one: reading it rewrites nothing.
    Zel_LoadAchTable(Zel_RecFileName);
    EXPECT_EQ(ReadFile(Zel_RecFileName), fresh) << c.what;
  }
}

TEST_F(PuzzleRecords, FailedWriteKeepsTheOldFile) {
  AchZelPole1.MakeFakeAll();
  AchZelPole1.mRow[0].Scores = 999;
  ASSERT_TRUE(Zel_SaveAchTable(Zel_RecFileName));
  const std::string old = ReadFile(Zel_RecFileName);

  AchZelPole1.MakeFakeAll();
  // A full disk: nothing of the new file lands, or all but its last byte.
  for (const size_t room : {size_t(0), old.size() - 1}) {
    {
      FileSizeLimit disk(room);
      EXPECT_FALSE(Zel_SaveAchTable(Zel_RecFileName)) << room;
    }
    EXPECT_EQ(ReadFile(Zel_RecFileName), old) << room;
    EXPECT_EQ(TemporariesIn(dir), 0) << room;
  }
  AchZelPole1 = objTableRec();
  Zel_LoadAchTable(Zel_RecFileName);
  EXPECT_EQ(ScoreAt(AchZelPole1, 0), 999) << "the old file still reads";

  // A read-only folder (not for root, who may write anyway).
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    AchZelPole1.MakeFakeAll();
    EXPECT_FALSE(Zel_SaveAchTable(Zel_RecFileName));
    EXPECT_EQ(ReadFile(Zel_RecFileName), old);
    chmod(dir.c_str(), 0755);
  }
}

}  // namespace
