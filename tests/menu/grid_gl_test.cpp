// Level grid: lines and parts, previews, the records view and the level
// records files with the option check of the level start.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "app/mainloop.h"
#include "foundation/bytelenta.h"
#include "menu/menu_fixture.h"
#include "render/pix.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporaries.h"

namespace {

namespace fs = std::filesystem;

class LevelGrid : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    _Menu_Sbor::SetAktivFrm(1);
    LvlGrid::SetPart(0, 1);
    AchTab1.MakeFakeAll();
    LvlGrid::AchTab1_Level = 0;
  }
  static void SetStage(int on, int lock) {
    Arena_NaviOn = Arena_AntiOn = Arena_VragiOn = on;
    Arena_NaviLock = Arena_AntiLock = Arena_VragiLock = lock;
  }
  static void WriteAbout(const std::string& path, const std::string& line1, bool broken = false) {
    std::string t = "level description\n5\n4\n-- 1\n--\n1 2\n" + line1 + "\n" + line1 + "\n";
    t += broken ? "-- 3\n--\nthree four\n" : "-- 3\n--\n3 4\nsecond\nsecond\n";
    imgfx::WriteText(path, t);
  }
  static std::string G5(int line) { return gr_TBuf[5][line].Text; }
  static int Select(int line) {
    LvlGrid::SelectedLine = static_cast<short>(line);
    return LvlGrid::TryLvlSelect();
  }
};

TEST_F(LevelGrid, LinesPartsAndOpenLines) {
  // The grid's top edge is line 1; part 2 line 12 is level 36.
  gMY = LvlGrid::TekNiz + LvlGrid::MixH;
  LvlGrid::GetSetNomLevel();
  EXPECT_EQ(LvlGrid::SelectedLine, 1);
  EXPECT_EQ(LvlGrid::SelectedLvl, 1);
  LvlGrid::SetPart(2, 0);
  EXPECT_EQ(LvlGrid::Part_TBufOffset, 49);
  EXPECT_EQ(LvlGrid::SelectedLvl, 1);  // kept over part changes
  gMY = LvlGrid::TekNiz + 1;
  LvlGrid::GetSetNomLevel();
  EXPECT_EQ(LvlGrid::SelectedLine, 12);
  EXPECT_EQ(LvlGrid::SelectedLvl, 36);
  EXPECT_EQ(LvlGrid::SelectedLineY, LvlGrid::TekNiz);
  // Tabs stack below tab 17 with the grid under the open part's tab.
  const int* t17 = Kno(17).n;
  const int* t18 = Kno(18).n;
  const int* t19 = Kno(19).n;
  const int* t20 = Kno(20).n;
  EXPECT_EQ(t18[tMK::Y], t17[tMK::Y] - t18[tMK::H]);
  EXPECT_EQ(t19[tMK::Y], t18[tMK::Y] - t19[tMK::H]);
  EXPECT_EQ(LvlGrid::TekNiz, t19[tMK::Y] - LvlGrid::MixH);
  EXPECT_EQ(t20[tMK::Y], LvlGrid::TekNiz - LvlGrid::LineH - t20[tMK::H]);
  // Five open lines: line 6 is refused, the highlight turns back there.
  org2n[org2::MenuLvlSbor1_LastLine] = 5;
  LvlGrid::SetPart(0, 1);
  EXPECT_EQ(Select(5), 5);
  EXPECT_EQ(Select(6), 0);
  EXPECT_EQ(LvlGrid::FlagLine, 0);
  int lowest = 0;
  for (int i = 0; i < 60; ++i) {
    gMilli += 106;
    const int y = LvlGrid::LineLoopY();
    if (y != -100) {
      const int line = (LvlGrid::mLY[0] - y) / LvlGrid::LineH + 1;
      EXPECT_LE(line, 5);
      if (line > lowest) lowest = line;
    }
  }
  EXPECT_EQ(lowest, 5);
  // Out-of-range open counts open every line.
  for (int n : {0, 13, -2}) {
    LvlGrid::pr_TuLEFlag(n);
    EXPECT_EQ(LvlGrid::mLE[11], 1) << n;
  }
}

TEST_F(LevelGrid, FilesAreReadOncePerLevelAndTheViewStaysInRange) {
  EXPECT_EQ(Select(3), 3);
  EXPECT_EQ(Glob_EmptyRecTableFile, 1);
  EXPECT_EQ(Menu_Kno_Start_WaitingFlag, 1);
  EXPECT_EQ(Kno(menu::Kno_Start).n[tMK::E], 0);
  SetStage(0, 0);
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt(LvlGrid::RecordsLvlFileName(3)), 1);
  Select(3);
  EXPECT_EQ(Glob_EmptyRecTableFile, 1);  // not read again
  LvlGrid::SLvlOld = -1;
  Select(3);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
  // The records view in steps of 5 within 21..36.
  EXPECT_EQ(LvlGrid::RecFiveOffset, 21);
  LvlGrid::SdvigInRecordsView(-5);
  EXPECT_EQ(LvlGrid::RecFiveOffset, 21);
  for (int i = 0; i < 5; ++i) LvlGrid::SdvigInRecordsView(5);
  EXPECT_EQ(LvlGrid::RecFiveOffset, 36);
  LvlGrid::SelectedLvl = 0;
  LvlGrid::SdvigInRecordsView(-5);
  EXPECT_EQ(LvlGrid::RecFiveOffset, 36);
}

TEST_F(LevelGrid, ASecondPreviewRevealsFromItsOwnLength) {
  WriteAbout("menu/grid/about_1.txt", "abcdefghijklmnopqrst");  // 20
  WriteAbout("menu/grid/about_2.txt", "abcdefgh");              // 8
  org2n[org2::EngText] = 1;
  Select(1);
  LvlGrid::TextInfo1();
  EXPECT_EQ(LvlGrid::TextInfo1_HideBukv(), 19);
  gMilli += 45;  // four characters an interval on line 1
  LvlGrid::TextInfo1();
  EXPECT_LT(LvlGrid::TextInfo1_HideBukv(), 19);
  Select(2);
  EXPECT_EQ(G5(1), "abcdefgh");
  LvlGrid::TextInfo1();
  EXPECT_EQ(LvlGrid::TextInfo1_HideBukv(), 7);
  EXPECT_EQ(LvlGrid::FirstKadrosPreview, 1);
  // A one-character line moves on at once.
  WriteAbout("menu/grid/about_3.txt", "x");
  Select(3);
  LvlGrid::TextInfo1();
  EXPECT_EQ(LvlGrid::FirstKadrosPreview, 2);
}

TEST_F(LevelGrid, BrokenDescriptionsLeaveGroupFiveUsable) {
  WriteAbout("menu/grid/about_4.txt", "first", true);
  Select(4);
  ASSERT_NE(gr_TBuf[5], nullptr);
  EXPECT_EQ(gr_TBuf_Last[5], 40);
  EXPECT_NE(Log().find("about_4.txt"), std::string::npos);
  // A file naming another group is not loaded at all, and a missing one
  // neither: the level shows no description, not the last level's.
  imgfx::WriteText("menu/grid/about_5.txt", "x\n3\n2\n--\n--\n1 2\nA\nB\n");
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    for (int line = 1; line <= 8; ++line) TBufUpdate(5, line, "%s", "last level's");
    TBufUpdate(5, 21, "%s", "hint");
    Select(level);
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(G5(line), "") << line;
    EXPECT_NE(G5(21), "hint");  // the records rows
  }
  // Records print into the group without ending the run.
  LvlGrid::NewRecTableMix();
  EXPECT_EQ(Main_Done, 0);
  // The start hint keeps the group's 41 lines.
  EXPECT_EQ(LvlGrid::LoadGroup5File("menu/grid/start-hint.txt"), 1);
  EXPECT_EQ(gr_TBuf_Last[5], 40);
  EXPECT_NE(G5(21), "");
}

TEST_F(LevelGrid, RecordsFileRoundTrip) {
  SetStage(1, 0);
  Arena_AntiLock = 1;
  AchTab1.mRow[0].NewInfo("Alice", 777, 61000, 0);
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt("menu/grid/r_7"), 1);
  const imgfx::Bytes b = imgfx::ReadFile("menu/grid/r_7");
  ASSERT_EQ(b.size(), 1180u);
  EXPECT_EQ(imgfx::U32(b, 0), 1u);
  EXPECT_EQ(imgfx::U32(b, 4), 987676u);
  const unsigned opt[6] = {1, 0, 1, 1, 1, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(imgfx::U32(b, 8 + 4 * i), opt[i]) << i;
  EXPECT_EQ(imgfx::U32(b, 1176), 123u);
  EXPECT_EQ(TemporariesIn("menu/grid"), 0);
  AchTab1.MakeFakeAll();
  LvlGrid::FileRecTableMix_Read(7);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 777);
  EXPECT_EQ(std::string(AchTab1.mRow[0].Name, 5), "Alice");
  EXPECT_EQ(LvlGrid::FlagNavigate, 1);
  EXPECT_EQ(LvlGrid::LockAntiFiz, 1);
  EXPECT_EQ(Preview_AntiLock, 1);
  EXPECT_EQ(Preview_VragiLock, 0);
  EXPECT_EQ(LvlGrid::AchTab1_Level, 7);
  EXPECT_NE(G5(21).find("Alice"), std::string::npos);
  // Header and options only: the options read, the table is made up (logged).
  imgfx::WriteFile("menu/grid/r_8", imgfx::Bytes(b.begin(), b.begin() + 32));
  LvlGrid::FileRecTableMix_Read(8);
  EXPECT_EQ(LvlGrid::FlagNavigate, 1);
  EXPECT_EQ(LvlGrid::LockAntiFiz, 1);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
  EXPECT_NE(Log().find("level 8"), std::string::npos);
  // A tampered score fails the check total: made-up rows, the options kept.
  imgfx::Bytes bad = b;
  bad[32 + 19 * 45 + 30] ^= 0x40;
  imgfx::WriteFile("menu/grid/r_9", bad);
  LvlGrid::FileRecTableMix_Read(9);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
  EXPECT_EQ(Preview_AntiLock, 1);
  EXPECT_NE(Log().find("level 9"), std::string::npos);
}

TEST_F(LevelGrid, AFailedWriteKeepsTheOldFile) {
  SetStage(1, 1);
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt("menu/grid/r_6"), 1);
  SetStage(0, 0);
  {
    FileSizeLimit disk(100);  // the temporary file cannot be written whole
    EXPECT_EQ(LvlGrid::FileRecTableMix_Wrt("menu/grid/r_6"), 0);
  }
  EXPECT_EQ(TemporariesIn("menu/grid"), 0);
  EXPECT_NE(Log().find("r_6"), std::string::npos);
  LvlGrid::FileRecTableMix_Read(6);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
  EXPECT_EQ(Preview_NaviLock, 1);
}

TEST_F(LevelGrid, OptionsWrittenOnAFullDiskKeepTheBackup) {
  SetStage(1, 1);
  const std::string file = "menu/grid/r_6";
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt(file), 1);
  ASSERT_EQ(ArenaStart::WriteGalochki(file), 1);  // the first backup
  const imgfx::Bytes good = imgfx::ReadFile(file + "_bak");
  ASSERT_EQ(good.size(), size_t(LvlGrid::RecFileSize));
  {
    FileSizeLimit disk(100);
    SetStage(0, 0);
    EXPECT_EQ(ArenaStart::WriteGalochki(file), 0);
  }
  EXPECT_EQ(imgfx::ReadFile(file + "_bak"), good);
  EXPECT_EQ(imgfx::ReadFile(file), good);
  EXPECT_EQ(TemporariesIn("menu/grid"), 0);
}

TEST_F(LevelGrid, LevelStartOptionCheck) {
  // A missing file: made-up rows, and the level start writes the file.
  Select(2);
  ASSERT_EQ(Glob_EmptyRecTableFile, 1);
  ArenV[1].LevelNom = 2;
  SetStage(0, 0);
  menu::Navi_KnoOn = 1;
  menu::Anti_KnoOn = 0;
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
  EXPECT_TRUE(fs::exists("menu/grid/r_2"));
  // Equal values: the unlocked options take the player's ticks.
  EXPECT_EQ(ArenV[1].NaviOn, 1);
  EXPECT_EQ(ArenV[1].AntiOn, 0);
  EXPECT_FALSE(fs::exists("menu/grid/r_2_bak"));
  // Different values: the stage wins, the options are rewritten with a copy.
  SetStage(1, 1);
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_TRUE(fs::exists("menu/grid/r_2_bak"));
  EXPECT_EQ(menu::Anti_KnoOn, 1);
  EXPECT_EQ(LvlGrid::LockVragi, 1);
  EXPECT_EQ(Preview_NaviLock, 1);
  const imgfx::Bytes b = imgfx::ReadFile("menu/grid/r_2");
  ASSERT_EQ(b.size(), 1180u);
  EXPECT_EQ(imgfx::U32(b, 8), 1u);
  EXPECT_EQ(imgfx::U32(b, 28), 1u);
  // A records file that cannot be written does not stop the level start.
  ArenV[1].LevelNom = 11;
  fs::create_directory("menu/grid/r_11");
  SetStage(0, 1);
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_NE(Log().find("level 11"), std::string::npos);
}

// A damaged records file beside a backup that passes: the rows come from
// the backup, and the options' copy never puts the damaged file over it.
TEST_F(LevelGrid, ADamagedFileNeverCostsAPassingBackup) {
  const std::string file = "menu/grid/r_5";
  SetStage(1, 0);
  AchTab1.mRow[0].NewInfo("Alice", 777, 61000, 0);
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt(file), 1);
  const imgfx::Bytes good = imgfx::ReadFile(file);
  imgfx::WriteFile(file + "_bak", good);
  imgfx::Bytes bad = good;
  bad[32 + 3 * 45 + 30] ^= 0x40;  // a score of place 17: the check total fails
  imgfx::WriteFile(file, bad);
  ASSERT_FALSE(LvlGrid::RecordsFilePasses(file));
  ASSERT_TRUE(LvlGrid::RecordsFilePasses(file + "_bak"));
  AchTab1.MakeFakeAll();
  ASSERT_EQ(Select(5), 5);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 777);
  EXPECT_NE(G5(21).find("Alice"), std::string::npos);
  EXPECT_EQ(Preview_NaviOn, 1);  // the backup's options
  EXPECT_EQ(Glob_EmptyRecTableFile, 1);
  EXPECT_NE(Log().find("\"menu/grid/r_5\" is damaged; the rows come from its backup"),
            std::string::npos) << Log();
  // A level start with other options that does not write the file anew
  // (damaged since it was read): its copy does not replace the backup.
  ArenV[1].LevelNom = 5;
  SetStage(0, 1);
  Glob_EmptyRecTableFile = 0;
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_EQ(imgfx::ReadFile(file), bad);
  EXPECT_EQ(imgfx::ReadFile(file + "_bak"), good);
  EXPECT_NE(Log().find("options are not written over its backup"), std::string::npos);
  // The next start with room writes the backup's rows back; the copy of the
  // now whole file becomes the backup.
  LvlGrid::FileRecTableMix_Read(5);
  ASSERT_EQ(Glob_EmptyRecTableFile, 1);
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_TRUE(LvlGrid::RecordsFilePasses(file));
  EXPECT_TRUE(LvlGrid::RecordsFilePasses(file + "_bak"));
  AchTab1.MakeFakeAll();
  LvlGrid::FileRecTableMix_Read(5);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 777);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
  // Both damaged: made-up rows, as before.
  imgfx::WriteFile(file, bad);
  imgfx::WriteFile(file + "_bak", bad);
  LvlGrid::FileRecTableMix_Read(5);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
  EXPECT_EQ(Glob_EmptyRecTableFile, 0);
}

// A level start without a records file on a full disk leaves no stub.
TEST_F(LevelGrid, AStartOnAFullDiskMakesNoEmptyRecordsFile) {
  ASSERT_EQ(Select(3), 3);
  ASSERT_EQ(Glob_EmptyRecTableFile, 1);
  ArenV[1].LevelNom = 3;
  SetStage(1, 1);  // other options than the made-up preview's
  {
    FileSizeLimit disk(100);
    EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  }
  EXPECT_FALSE(fs::exists("menu/grid/r_3"));
  EXPECT_FALSE(fs::exists("menu/grid/r_3_bak"));
  EXPECT_EQ(TemporariesIn("menu/grid"), 0);
}

TEST_F(LevelGrid, AFreshFileForTheLiveLevelHoldsItsOwnRows) {
  // Level 1 is live and has its records; then level 4 (no file) is viewed.
  SetStage(0, 0);
  AchTab1.mRow[0].NewInfo("Livelevel", 999, 50000, 0);
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt("menu/grid/r_1"), 1);
  ArenV[1].LevelNom = 1;
  Select(4);
  ASSERT_EQ(Glob_EmptyRecTableFile, 1);
  ASSERT_EQ(LvlGrid::AchTab1_Level, 4);
  AchTab1.mRow[0].NewInfo("Otherlevel", 555, 50000, 0);
  EXPECT_EQ(ArenaStart::ProverSetGalochki(), 1);
  EXPECT_EQ(LvlGrid::AchTab1_Level, 1);
  LvlGrid::FileRecTableMix_Read(1);
  EXPECT_EQ(std::string(AchTab1.mRow[0].Name, 9), "Livelevel");
  EXPECT_EQ(AchTab1.mRow[0].Scores, 999);
}

}  // namespace

namespace {

// The grid's drawing on the 256 x 256 test window: the grid backdrop with and
// without a chosen level, the preview picture and the ticks, without GL errors.
TEST_F(LevelGrid, DrawingLeavesAPlainState) {
  StartFotoLevelPix_Init0();
  ASSERT_EQ(Begin2D(0, 800, 0, 600), 1);
  LvlGrid::Draw1();  // no level: the start hint
  Select(1);
  menu::Navi_KnoOn = 1;
  LvlGrid::LockVragi = 1;
  LvlGrid::Draw1();
  LvlGrid::PreFotoNameLevel_InTableRec();
  End2D();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  // The chosen line's bar (the 800 x 600 layout scaled to the window).
  const int x = (LvlGrid::X + LvlGrid::W - 3) * kW / 800;
  const int y = (LvlGrid::SelectedLineY + LvlGrid::LineH / 2) * kH / 600;
  const GlRgba p = ReadPixel(x, y);
  EXPECT_GT(p.r + p.g + p.b, 0) << x << " " << y;
  StartFotoLevelPix.SbrosTex();
}

}  // namespace
