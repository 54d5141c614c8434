// The position clipboard "coords.bin": the writer with its typed comment,
// the listing in text group 6 and the reader that holds the selection.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/keys.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "render/tbuf.h"
#include "tests/editors/typed_char.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/msgbase.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

// Drives the writer, the listing and the reader of coords.bin through the editor's own entry
// points. The fixture makes one selected box figure. A writer test raises the command switch, runs
// an update that opens the text input, types a comment and runs a second update that finishes the
// record. Results are read back from the file bytes, the log, the text lines or the figure's
// position. The parts share org2n, the step variable, the text input and text group 6, so SetUp
// and TearDown both reset them.
class CoordsBin : public WorldFiles {
 protected:
  static void SetUpTestSuite() {
    LoadGeneral_InitTBufs();
    LoadDataMsgBase();
  }
  static void TearDownTestSuite() { FreeMsgBase(); }
  void SetUp() override {
    WorldFiles::SetUp();
    // The tests and the writer change switches, so the whole array is copied here and put back in
    // TearDown.
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    i1_m0.ClearSlots();
    ResetInput();
    CoordsBin_Forget();
    gr_TBuf_Sbros(6);  // the resource loading lists the build folder's file
    SelFgrCoordLine_Step = SelFgrCoordLine_StringE = 0;
    f_ = &i1_m0.fgr[1];
    MakeLive(*f_, wrk_WallOBB, mV3(1.5f, 2, -3));
    f_->obb.SetHalfs(mV3(1, 2, 3));
    f_->logIndex = 120007;
    FgrGlobManipul_Sel = f_;
  }
  void TearDown() override {
    // The selection points into the slots of i1_m0, so it is dropped before they are cleared.
    FgrGlobManipul_Sel = nullptr;
    ResetInput();
    CoordsBin_Forget();
    gr_TBuf_Sbros(6);
    i1_m0.ClearSlots();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    WorldFiles::TearDown();
  }
  static void ResetInput() {
    org2n[org2::UniIS_Input] = org2n[org2::UniIS_NowEdit] = 0;
    nsUniIS::_String.clear();
    CharPressed = 0;
  }
  // The comment typed as the window procedure sees it; \r Enter, \x1b Esc.
  static void Type(const std::string& s) {
    // Reading as unsigned char keeps bytes above 0x7F from becoming negative codes.
    for (unsigned char c : s) {
      TypeChar(c);
      _UniIS_Cases::Cases_UniIStringUpdate();
    }
  }
  // One writer pass: command, comment, the frames that finish it.
  static void Record(const std::string& typed) {
    // The first update takes the command and sets org2n[86] to 0 while the comment is typed; the
    // second puts the old value back. The 5 is there only to make that visible.
    org2n[org2::Manipul_CoordToLog] = 1;
    org2n[86] = 5;
    _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
    ASSERT_EQ(SelFgrCoordLine_Step, 1);
    EXPECT_EQ(org2n[86], 0);
    Type(typed);
    _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
    EXPECT_EQ(SelFgrCoordLine_Step, 0);
    EXPECT_EQ(org2n[86], 5);
  }
  // Writes nine 4-byte words per record. Record k stands at (k, 10k, -k) with log index k, so a
  // position tells which record was read: record 2 gives (2, 20, -2). Mode "wb" replaces an
  // existing file.
  void WriteRecords(int n) const {
    std::FILE* f = std::fopen((dir_ + "/coords.bin").c_str(), "wb");
    for (int k = 1; k <= n; ++k) {
      for (int v : {12, 904, k}) IntWrite(v, f);
      for (float v : {float(k), 10.0f * k, -float(k), 1.0f, 1.0f, 1.0f}) FloWrite(v, f);
    }
    std::fclose(f);
  }
  static const char* Listed(int k) { return gr_TBuf[6][k].Text; }
  t_Fgr* f_ = nullptr;
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(CoordsBin, TwoSavesAppendFullBoxSizesAndAreListed) {
  Record("first\r");
  f_->SetPos(4, 5, 6);
  Record("second\r");
  const std::string file = ReadWholeFile(dir_ + "/coords.bin");
  // Two records of 9 words, 4 bytes each. The typed comment is not among them; it goes to the log.
  ASSERT_EQ(file.size(), 72u);
  ByteLenta tape;
  ASSERT_EQ(GetByteLenta(tape, dir_ + "/coords.bin", "", "", 0), 1);
  // Words: stage, kind, log index, x, y, z, box sizes.
  EXPECT_EQ(tape.AnIntRead(0), 12);
  EXPECT_EQ(tape.AnIntRead(1), wrk_WallOBB);
  EXPECT_EQ(tape.AnIntRead(2), 120007);
  EXPECT_FLOAT_EQ(tape.AnFloRead(3), 1.5f);
  // The box was set with halves 1, 2, 3, and the file holds the doubled sizes 2, 4, 6.
  EXPECT_FLOAT_EQ(tape.AnFloRead(6), 2);
  EXPECT_FLOAT_EQ(tape.AnFloRead(7), 4);
  EXPECT_FLOAT_EQ(tape.AnFloRead(8), 6);
  // Records are nine words apart, so word 9 + 5 is the z of the second one.
  EXPECT_FLOAT_EQ(tape.AnFloRead(9 + 5), 6);
  EXPECT_EQ(LogCount("// .. first "), 1);
  EXPECT_EQ(LogCount("  Pos: x: 4.00  y: 5.00  z: 6.00  (gabar-box:  2.00   4.00   6.00)"), 1);
  EXPECT_EQ(LogCount(" \xDD\xF2\xE0\xEF:12.  wrk_Fgr:904 (LogIndex 120007) .."), 2);

  // The group must be empty for the listing to be built; the later call finds it filled and leaves
  // the changed line alone.
  gr_TBuf_Sbros(6);
  TBuf_InitGru_CoordsBin();
  ASSERT_NE(gr_TBuf[6], nullptr);
  EXPECT_STREQ(Listed(0), "file coords.bin (org2n[72]=1 for Set first RecordPos to Selected)..");
  EXPECT_STREQ(Listed(1), "RecordPos:1.. (etap12, wrk904, LIndex120007) x: 1.50  y: 2.00  z:-3.00");
  EXPECT_STREQ(Listed(2), "RecordPos:2.. (etap12, wrk904, LIndex120007) x: 4.00  y: 5.00  z: 6.00");
  EXPECT_STREQ(Listed(3), "");
  TBufUpdate(6, 1, "mine");
  TBuf_InitGru_CoordsBin();  // only once
  EXPECT_STREQ(Listed(1), "mine");
}

TEST_F(CoordsBin, AHundredRecordsListNinetyNine) {
  WriteRecords(100);
  TBuf_InitGru_CoordsBin();
  EXPECT_STREQ(Listed(99), "RecordPos:99.. (etap12, wrk904, LIndex99) x:99.00  y:990.00  z:-99.00");
  EXPECT_EQ(gr_TBuf_Last[6], 99);
}

TEST_F(CoordsBin, AMissingFileListsTheTitleOnly) {
  TBuf_InitGru_CoordsBin();
  EXPECT_STRNE(Listed(0), "");
  EXPECT_STREQ(Listed(1), "");
}

TEST_F(CoordsBin, ACancelledCommentWritesNothing) {
  org2n[org2::Manipul_CoordToLog] = 1;
  org2n[86] = 3;
  _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
  Type("abc\x1b");
  // Esc leaves the step at -1 until the next update, which returns it to 0 and restores org2n[86].
  EXPECT_EQ(SelFgrCoordLine_Step, -1);
  _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
  EXPECT_EQ(SelFgrCoordLine_Step, 0);
  EXPECT_EQ(org2n[86], 3);
  EXPECT_FALSE(std::ifstream(dir_ + "/coords.bin").good());
  EXPECT_EQ(LogCount("gabar-box"), 0);
  // Without a selection the command waits.
  FgrGlobManipul_Sel = nullptr;
  org2n[org2::Manipul_CoordToLog] = 1;
  _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
  EXPECT_EQ(SelFgrCoordLine_Step, 0);
  // The switch stays raised, so the command is still pending.
  EXPECT_EQ(org2n[org2::Manipul_CoordToLog], 1);
}

TEST_F(CoordsBin, TheReaderHoldsTheSelectionReadingTheFileOnce) {
  WriteRecords(3);
  const int loads = CoordsBin_Loads;
  for (int frame = 0; frame < 5; ++frame) {
    _Edit_Sbor::SelFgrCoordsBin_SetPos(2);
    EXPECT_FLOAT_EQ(f_->obb.pos.x, 2);
    EXPECT_FLOAT_EQ(f_->obb.pos.y, 20);
    EXPECT_FLOAT_EQ(f_->obb.pos.z, -2);
    EXPECT_FLOAT_EQ(f_->box.y, 20);
    // Moving the figure away shows that the reader sets the position again on the next frame,
    // without another load.
    f_->SetPos(100, 100, 100);  // an arrow key between frames
  }
  EXPECT_EQ(CoordsBin_Loads, loads + 1);
  _Edit_Sbor::SelFgrCoordsBin_SetPos(3);
  EXPECT_FLOAT_EQ(f_->obb.pos.x, 3);
  EXPECT_EQ(CoordsBin_Loads, loads + 2);
  // The writer's append makes the reader look again.
  Record("more\r");
  // The record number is the same as before, so only the append can account for this third load.
  _Edit_Sbor::SelFgrCoordsBin_SetPos(3);
  EXPECT_EQ(CoordsBin_Loads, loads + 3);
}

TEST_F(CoordsBin, ARecordBeyondTheEndLeavesTheSelectionWithOneMessage) {
  WriteRecords(2);
  TBufUpdate(0, Edit_ModeInfo_TBuf, "-");
  f_->SetPos(7, 8, 9);
  for (int frame = 0; frame < 3; ++frame) {
    _Edit_Sbor::SelFgrCoordsBin_SetPos(3);
    EXPECT_FLOAT_EQ(f_->obb.pos.x, 7);
    EXPECT_FLOAT_EQ(f_->obb.pos.z, 9);
    if (frame == 0)
      EXPECT_STREQ(gr_TBuf[0][Edit_ModeInfo_TBuf].Text,
                   "Ed: coords.bin: \xED\xE5\xF2 \xE7\xE0\xEF\xE8\xF1\xE8 3");
    // The line is overwritten after each frame, so a repeated message would show up in the check
    // after the loop.
    TBufUpdate(0, Edit_ModeInfo_TBuf, "-");
  }
  EXPECT_STREQ(gr_TBuf[0][Edit_ModeInfo_TBuf].Text, "-");  // shown once only
  _Edit_Sbor::SelFgrCoordsBin_SetPos(-1);
  EXPECT_FLOAT_EQ(f_->obb.pos.x, 7);
}

TEST_F(CoordsBin, AnAppendThatDoesNotFitLeavesTheFileAtItsOldLength) {
  WriteRecords(2);
  {
    // The limit is 72 + 28 = 100 bytes, while a third record would end at 108.
    FileSizeLimit disk(2 * CoordsBin_RecSize + 28);  // 28 of the 36 bytes would land
    Record("cut\r");
  }
  EXPECT_EQ(ReadWholeFile(dir_ + "/coords.bin").size(), 2u * CoordsBin_RecSize);
  EXPECT_EQ(gr_TBuf[0][Edit_ModeInfo_TBuf].Text,
            std::string("Ed: ") + MsgBase(210) + " coords.bin");
  // The log entry depends on the append: a record that failed to land leaves no comment there
  // either.
  EXPECT_EQ(LogCount("// .. cut "), 0);
  // The next record lands whole where the third belongs.
  f_->SetPos(4, 5, 6);
  Record("next\r");
  ByteLenta tape;
  ASSERT_EQ(GetByteLenta(tape, dir_ + "/coords.bin", "", "", 0), 1);
  mV3 p;
  ASSERT_EQ(CoordsBin_RecordPos(tape, 3, &p), 1);
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.z, 6);
  EXPECT_EQ(gr_TBuf[0][Edit_ModeInfo_TBuf].Text,
            std::string("Ed: ") + MsgBase(209) + " coords.bin");
}

TEST_F(CoordsBin, AnAppendToACutFileStartsAtTheLastWholeRecord) {
  WriteRecords(2);
  {
    std::FILE* f = std::fopen((dir_ + "/coords.bin").c_str(), "ab");
    // The file is now 79 bytes long. The next record must start at 72, not 79, and end at 108.
    std::fwrite("\x01\x02\x03\x04\x05\x06\x07", 1, 7, f);
    std::fclose(f);
  }
  f_->SetPos(4, 5, 6);
  Record("after\r");
  EXPECT_EQ(ReadWholeFile(dir_ + "/coords.bin").size(), 3u * CoordsBin_RecSize);
  EXPECT_EQ(LogCount("coords.bin ends in 7 bytes of a partial record; they are dropped"), 1);
  ByteLenta tape;
  ASSERT_EQ(GetByteLenta(tape, dir_ + "/coords.bin", "", "", 0), 1);
  mV3 p;
  ASSERT_EQ(CoordsBin_RecordPos(tape, 2, &p), 1);
  EXPECT_FLOAT_EQ(p.y, 20);
  ASSERT_EQ(CoordsBin_RecordPos(tape, 3, &p), 1);
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.y, 5);
  EXPECT_FLOAT_EQ(p.z, 6);
  // Word 2 * 36 / 4 + 1 = 19 is the kind of the third record; a start shifted by the stray bytes
  // would garble it.
  EXPECT_EQ(tape.AnIntRead(2 * CoordsBin_RecSize / 4 + 1), wrk_WallOBB);
}

TEST(CoordsTape, ARecordIsReadOnlyWhenWhole) {
  ByteLenta t;
  // 71 bytes hold one record of 36 and 35 bytes of another.
  t.MAlloc(71, 1);
  std::memset(t.data, 0, 71);
  mV3 p;
  EXPECT_EQ(CoordsBin_RecordPos(t, 1, &p), 1);
  EXPECT_EQ(CoordsBin_RecordPos(t, 2, &p), 0);  // 35 bytes of the second
  // Records count from 1, so 0 is refused, as is a tape with no data.
  EXPECT_EQ(CoordsBin_RecordPos(t, 0, &p), 0);
  EXPECT_EQ(CoordsBin_RecordPos(ByteLenta(), 1, &p), 0);
}

}  // namespace
