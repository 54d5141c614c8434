// The menu end to end on the default data: injected mouse and keys through
// the shell's window procedure and menu step, from the title frame to a
// stage hand-over, a pause, a result and back to the grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/config.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "app/window.h"
#include "app/zormodes.h"
#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/glext2.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "menu_window.h"
#include "support/file_size_limit.h"
#include "support/read_file.h"
#include "world/stage_fixture.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

class MenuFlow : public MenuWindowOn<GlFixture> {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_menuflow", 1024, 768));
    ClockForward(3000000);
    // Until the default stages ship, a stage folder of the fixture's own.
    if (!fs::exists("lvl/e1")) stagefx::WriteStage(1, stagefx::GeneralLines());
    _Menu_Sbor::ResetMachine();
    menu::ik_InitProc();  // as the start-up does before the resources
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    org2n[org2::MenuLvlSbor1_LastLine] = 12;
    ASSERT_EQ(menu::TekFrame, 0);
    FindOrigin();
  }
  void TearDown() override {
    GameChangeStatus = 0;
    G_EtapResult = 0;
    GLob_InputNameActive = 0;
    _Menu_Sbor::DestroyMenu0();
    GameWindowTest::TearDown();
  }
  // A finished stage returns; the result frame runs to its exit button.
  void ReturnWithAResult(int result = 1) {
    ASSERT_NO_FATAL_FAILURE(ReturnFinished());
    G_EtapResult = result;
    Step(10);
    Key(plat::VK_ESCAPE);  // refused before the exit button
    ASSERT_EQ(menu::TekFrame, 7);
    for (int i = 0; i < 400 && !GameResultScreen_MayUseESC; ++i) Step(1);
    ASSERT_EQ(GameResultScreen_MayUseESC, 1);
    EXPECT_EQ(menu::pKnopki[menu::Kno_FromFinalTable].n[tMK::E], 1);
  }

  // A won stage scoring `scores` returns to the result frame, which then
  // takes a name for the records.
  void ReturnWithAVictory(int scores) {
    Root_IPPI.NomChangeTo = -1;
    // The game's outcome test on a victory.
    Glob_MayUseAchTable = 1;
    zor1_LookRes = 1;
    Count1.RecScores = scores;
    ArenV[1].TimeLeft = 600000;
    ReturnFinished();
  }
  // A name typed in: the key held down while its text arrives as characters.
  static void TypeName(int key, const char* text) {
    plat::TestInjectKey(Window(), key, 1);
    plat::TestInjectText(Window(), text);
    Step(2);
    plat::TestInjectKey(Window(), key, 0);
    Step(2);
  }

  // The grid as a player finds it: `level` selected and highlighted on its
  // own tab, its records buttons on; START appears after its wait when
  // `start`, else the status line says the level has no stage files.
  void ExpectGridOn(int level, bool start) {
    EXPECT_EQ(LvlGrid::SelectedLvl, level);
    EXPECT_EQ(LvlGrid::Part, (level - 1) / 12);
    EXPECT_EQ(LvlGrid::SelectedLine, (level - 1) % 12 + 1);
    EXPECT_EQ(LvlGrid::FlagLine, 1);
    EXPECT_EQ(LvlGrid::SelectedLineY,
              LvlGrid::TekNiz + LvlGrid::LineH * (12 - LvlGrid::SelectedLine));
    EXPECT_EQ(LvlGrid::SLvlOld, level);
    for (int i : {menu::Kno_RecUp, menu::Kno_RecDn}) {
      EXPECT_EQ(menu::pKnopki[i].n[tMK::E], 1) << "button " << i;
      EXPECT_EQ(menu::pKnopki[i].n[tMK::RenderE], 1) << "button " << i;
    }
    Step(70);  // 1400 ms
    const int* k = menu::pKnopki[menu::Kno_Start].n;
    EXPECT_EQ(k[tMK::E], start ? 1 : 0);
    EXPECT_EQ(k[tMK::RenderE], start ? 1 : 0);
    if (!start) {
      EXPECT_STREQ(gr_TBuf[0][MenuAlterHint_TBuf].Text, MsgBase(menu::MsgNoStageFiles));
    }
  }

  // The stage paused, then the pause frame's Levels button: the grid.
  void PauseToLevels() {
    const int kLevelChoice = 29;  // the pause frame's button to the grid
    Root_IPPI.NomChangeTo = -1;
    G_EtapResult = 0;
    ippi_zor1::Game_ToMenu();
    ASSERT_EQ(menu::TekFrame, 2);
    Step(10);
    ClickKno(kLevelChoice);
    ASSERT_EQ(menu::TekFrame, 1);
  }

  // From the title frame to the game on level 1 of part 0.
  void StartLevel1() {
    Step(10);
    ClickKno(menu::Kno_Tutor0);  // part 0
    ASSERT_EQ(menu::TekFrame, 1);
    ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[0]);
    ASSERT_EQ(LvlGrid::SelectedLvl, 1);
    Step(70);  // the Start button appears after 1200 ms
    ClickKno(menu::Kno_Start);
    ASSERT_EQ(menu::TekFrame, 3);
    EXPECT_EQ(ArenV[1].LevelNom, 1);
    ASSERT_EQ(GameChangeStatus, 2);
    EXPECT_EQ(ArenV[1].EtapNom, 1);
    EXPECT_TRUE(fs::exists("menu/grid/r_1"));
    Key(plat::VK_F1);
    EXPECT_EQ(GameChangeStatus, 3);
    EXPECT_EQ(menu::TekFrame, 3);
    Step(70);  // 1250 ms
    EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
    ippi_zor1::Menu_ToGame();
    EXPECT_EQ(menu::TekFrame, 2);
  }
};

TEST_F(MenuFlow, FromTheTitleToAStageAndBackToTheGrid) {
  ASSERT_NO_FATAL_FAILURE(StartLevel1());

  // A return without a result pauses on frame 2; Escape resumes.
  Root_IPPI.NomChangeTo = -1;
  G_EtapResult = 0;
  ippi_zor1::Game_ToMenu();
  EXPECT_EQ(GameChangeStatus, 10);
  EXPECT_EQ(menu::TekFrame, 2);
  Step(10);
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
  Root_IPPI.NomChangeTo = -1;

  // A result left by Escape, once the exit button shows.
  ReturnWithAResult();
  Step(10);
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(menu::TekFrame, 1);
  ExpectGridOn(1, true);
  G_EtapResult = 0;
}

// Continue after a result: the next line of the part when it is open and
// has its stage, whatever the outcome; else the played level again. Either
// way the grid shows the selected level's own description, its records
// buttons, and START only for a level with a stage.
TEST_F(MenuFlow, AResultReturnsToALevelThatCanStart) {
  ASSERT_NO_FATAL_FAILURE(StartLevel1());
  const std::string level1 = gr_TBuf[5][1].Text;
  ASSERT_FALSE(level1.empty());
  const struct {
    int result;     // 1 won, 3 time-out, 4 destroyed
    int openLines;  // of part 0
    bool stage2;    // lvl/e2 holds a stage
    int want;
  } cases[] = {
      {1, 2, true, 2},  {4, 2, true, 2},  {1, 2, false, 1},
      {4, 1, true, 1},  {3, 12, false, 1}, {1, 1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "result " << c.result << ", lines " << c.openLines
                                    << ", stage 2 " << c.stage2);
    fs::remove_all("lvl/e2");
    if (c.stage2) fs::copy("lvl/e1", "lvl/e2", fs::copy_options::recursive);
    org2n[org2::MenuLvlSbor1_LastLine] = c.openLines;
    LvlGrid::SetPart(0, 1);
    ASSERT_NO_FATAL_FAILURE(ReturnWithAResult(c.result));
    ClickKno(menu::Kno_FromFinalTable);
    ASSERT_EQ(menu::TekFrame, 1);
    ExpectGridOn(c.want, c.want == 1 || c.stage2);
    if (c.want == 1) {
      EXPECT_EQ(gr_TBuf[5][1].Text, level1);
    } else {
      for (int line = 1; line <= 8; ++line) EXPECT_STREQ(gr_TBuf[5][line].Text, "") << line;
    }
  }
  fs::remove_all("lvl/e2");
  G_EtapResult = 0;
}

// Levels on the pause frame shows the paused stage's level on its own tab,
// even when another tab's level was previewed on the last visit.
TEST_F(MenuFlow, TheLevelsButtonOfThePauseShowsThePausedLevel) {
  ASSERT_NO_FATAL_FAILURE(StartLevel1());
  const std::string level1 = gr_TBuf[5][1].Text;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_NO_FATAL_FAILURE(PauseToLevels());
    ExpectGridOn(1, true);
    EXPECT_EQ(gr_TBuf[5][1].Text, level1);
    EXPECT_EQ(Menu_NeedPrintRecords, 1);
    // Another tab's level previewed, then Escape resumes the stage.
    ClickKno(menu::Kno_Race1);
    ASSERT_EQ(LvlGrid::Part, 2);
    ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[0]);
    ASSERT_EQ(LvlGrid::SelectedLvl, 25);
    Key(plat::VK_ESCAPE);
    ASSERT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
    ippi_zor1::Menu_ToGame();
  }
}

// A level line without stage files offers no START; a stage that does not
// load goes back to the grid. Either way a status message from the message
// base and a log line naming what is missing.
TEST_F(MenuFlow, AStartThatFailsReturnsToTheGridWithAMessage) {
  fs::remove("lvl/e1/ris_sbr.txt");
  ASSERT_FALSE(fs::exists("lvl/e2"));
  const struct {
    int line;  // of part 0
    bool start;
    int message;
    const char* log[2];
  } cases[] = {
      {2, false, menu::MsgNoStageFiles,
       {"level grid: level 2 does not start (no stage files, lvl/e2/ is missing)", ""}},
      {1, true, menu::MsgStageNotLoaded,
       {"stage 1 does not start: lvl/e1/ris_sbr.txt does not load",
        "level grid: level 1 does not start (its stage does not load)"}},
  };
  Step(10);
  ClickKno(menu::Kno_Tutor0);
  ASSERT_EQ(menu::TekFrame, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[c.line - 1]);
    ASSERT_EQ(LvlGrid::SelectedLvl, c.line);
    Step(70);
    EXPECT_EQ(menu::pKnopki[menu::Kno_Start].n[tMK::E], c.start ? 1 : 0);
    if (c.start) ClickKno(menu::Kno_Start);
    Step(5);
    EXPECT_EQ(menu::TekFrame, 1);
    EXPECT_EQ(GameChangeStatus, 0);
    EXPECT_EQ(menu::NowHint1_E, 1);
    EXPECT_EQ(menu::NowHint1_EngTBufGru, 0);
    EXPECT_EQ(menu::NowHint1_EngTBufNom, MenuAlterHint_TBuf);
    EXPECT_EQ(menu::NowHint2_E, 0);
    EXPECT_STREQ(gr_TBuf[0][MenuAlterHint_TBuf].Text, MsgBase(c.message));
    const std::string log = ReadAll(data_.Dir() + "/log.txt");
    for (const char* l : c.log) EXPECT_NE(log.find(l), std::string::npos) << l << "\n" << log;
    // Pointing at a button does not replace it at once.
    MoveTo(menu::pKnopki[menu::Kno_Start].n[tMK::X] + 2, menu::pKnopki[menu::Kno_Start].n[tMK::Y] + 2);
    Step(20);
    EXPECT_EQ(menu::NowHint1_EngTBufNom, MenuAlterHint_TBuf);
  }
}

// A won stage with a placing score: the result frame waits 3000 ms, the
// typed name goes into level 1's records file, and after the table Escape
// leaves for the grid on the next line.
TEST_F(MenuFlow, AVictoryTakesTheTypedNameIntoTheRecords) {
  ASSERT_NO_FATAL_FAILURE(StartLevel1());
  ASSERT_NO_FATAL_FAILURE(ReturnWithAVictory(4321));
  int ms = 0;
  for (; GLob_InputNameActive != 3 && ms < 5000; ms += 20) Step(1);
  ASSERT_EQ(GLob_InputNameActive, 3);
  EXPECT_GE(ms, 3000);
  EXPECT_EQ(Glob_FinTablePlace, 1);
  EXPECT_EQ(InputUserName_StringE, 1);
  EXPECT_EQ(std::string(gr_TBuf[0][UserName_TBuf].Text), std::string(MsgBase(167)) + ": ???");

  // A key begins the entry, the text arrives as characters, Enter ends it.
  TypeName('P', "Pilot \xd0\x90" "ce");  // a Cyrillic A in UTF-8
  EXPECT_EQ(std::string(gr_TBuf[0][UserName_TBuf].Text),
            std::string(MsgBase(167)) + ": Pilot \xc0" "ce");
  Key(plat::VK_RETURN);
  Step(2);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(InputUserName_StringE, 0);
  EXPECT_EQ(std::string(UserNmAchTable), "Pilot \xc0" "ce");

  // The file holds the row when read back.
  AchTab1.MakeFakeAll();
  LvlGrid::FileRecTableMix_Read(1);
  EXPECT_EQ(std::string(AchTab1.mRow[0].Name, 10), "Pilot \xc0" "ce ");
  EXPECT_EQ(AchTab1.mRow[0].Scores, 4321);
  EXPECT_EQ(AchTab1.mRow[0].Time, 1200000);
  EXPECT_EQ(AchTab1.mRow[1].Scores, 240);

  // The picture stays 1580 ms, the table 2430 ms; then the exit button.
  for (ms = 0; GameResultFon_Part == 1 && ms < 5000; ms += 20) Step(1);
  EXPECT_NEAR(ms, 1580, 100);
  for (ms = 0; !GameResultScreen_MayUseESC && ms < 5000; ms += 20) Step(1);
  EXPECT_NEAR(ms, 2430, 100);
  EXPECT_EQ(menu::pKnopki[menu::Kno_FromFinalTable].n[tMK::E], 1);
  Step(5);
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(menu::TekFrame, 1);
  ExpectGridOn(1, true);  // line 2 has no stage
  G_EtapResult = 0;
  Count1.RecScores = 0;
}

// A paused stage of level 1 while level 2 is previewed on frame 1: the
// next pause shows level 1's rows, and a won stage stores its row in level
// 1's file, leaving level 2's file as it was.
TEST_F(MenuFlow, APreviewWhilePausedLeavesTheResultWithTheLiveLevel) {
  // Level 2's records: rows of 5 points, a name of its own.
  AchTab1.MakeFakeAll();
  for (auto& r : AchTab1.mRow) {
    r.Scores = 5;
    std::memcpy(r.Name, "Second         ", 15);
  }
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt(LvlGrid::RecordsLvlFileName(2)), 1);
  auto bytes = [](const char* path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string level2 = bytes("menu/grid/r_2");
  ASSERT_FALSE(level2.empty());
  ASSERT_NO_FATAL_FAILURE(StartLevel1());

  auto pauseAndPreviewLevel2 = [&] {
    ASSERT_NO_FATAL_FAILURE(PauseToLevels());
    ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[1]);
    ASSERT_EQ(LvlGrid::SelectedLvl, 2);
    ASSERT_EQ(AchTab1.mRow[0].Scores, 5);  // the preview read level 2's table
    Key(plat::VK_ESCAPE);                 // resumes the stage
    ASSERT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
    EXPECT_EQ(LvlGrid::SelectedLvl, 1);
  };

  ASSERT_NO_FATAL_FAILURE(pauseAndPreviewLevel2());
  Root_IPPI.NomChangeTo = -1;
  Count1.RecScores = 0;
  ippi_zor1::Game_ToMenu();
  ASSERT_EQ(menu::TekFrame, 2);
  EXPECT_EQ(ListRecords_PlayerPlace, 0);
  for (int line = 21; line <= 40; ++line)
    EXPECT_EQ(std::string(gr_TBuf[5][line].Text).find("Second"), std::string::npos) << line;
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
  Step(10);
  Key(plat::VK_ESCAPE);
  ASSERT_EQ(Root_IPPI.NomChangeTo, ippi_Game);

  ASSERT_NO_FATAL_FAILURE(pauseAndPreviewLevel2());
  // Place 13 in level 1's rows, none in level 2's.
  ASSERT_NO_FATAL_FAILURE(ReturnWithAVictory(125));
  for (int ms = 0; GLob_InputNameActive != 3 && ms < 5000; ms += 20) Step(1);
  ASSERT_EQ(GLob_InputNameActive, 3);
  EXPECT_EQ(Glob_FinTablePlace, 13);
  TypeName('L', "Live");
  Key(plat::VK_RETURN);
  Step(2);
  ASSERT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(bytes("menu/grid/r_2"), level2);
  AchTab1.MakeFakeAll();
  LvlGrid::FileRecTableMix_Read(1);
  EXPECT_EQ(std::string(AchTab1.mRow[12].Name, 4), "Live");
  EXPECT_EQ(AchTab1.mRow[12].Scores, 125);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
  G_EtapResult = 0;
  Count1.RecScores = 0;
}

// A placing result whose records file cannot be written on a full disk:
// the result frame's status line says so, and the old file stays.
TEST_F(MenuFlow, ARecordNotWrittenIsToldOnTheResultFrame) {
  ASSERT_NO_FATAL_FAILURE(StartLevel1());
  const std::string before = ReadAll("menu/grid/r_1");
  ASSERT_EQ(before.size(), size_t(LvlGrid::RecFileSize));
  ASSERT_NO_FATAL_FAILURE(ReturnWithAVictory(4321));
  for (int ms = 0; GLob_InputNameActive != 3 && ms < 5000; ms += 20) Step(1);
  ASSERT_EQ(GLob_InputNameActive, 3);
  TypeName('F', "Full");
  {
    FileSizeLimit disk(100);
    Key(plat::VK_RETURN);
    Step(2);
  }
  ASSERT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(menu::NowHint1_EngTBufNom, MenuAlterHint_TBuf);
  EXPECT_EQ(std::string(gr_TBuf[0][MenuAlterHint_TBuf].Text),
            std::string(MsgBase(210)) + " menu/grid/r_1");
  EXPECT_EQ(ReadAll("menu/grid/r_1"), before);
  // The table on the frame still shows the row.
  EXPECT_NE(std::string(gr_TBuf[5][21].Text).find("Full"), std::string::npos)
      << gr_TBuf[5][21].Text;
  G_EtapResult = 0;
  Count1.RecScores = 0;
}

// Level 1's records file damaged beside a backup that holds the player's
// rows: the grid shows the backup's rows, the level start writes them back,
// and a won stage adds its row to them; the backup keeps the player's rows.
class DamagedRecords : public MenuFlow, public ::testing::WithParamInterface<int> {
 protected:
  // The player's rows: "Player" with 1000 down to 620 points.
  static void PlayerRows() {
    AchTab1.MakeFakeAll();
    for (int i = 0; i < objTableRec::RowKlv; ++i) {
      std::memcpy(AchTab1.mRow[i].Name, "Player         ", 15);
      AchTab1.mRow[i].Scores = 1000 - 20 * i;
    }
  }
  // The table block of a records file; made-up rows when it fails its check.
  static objTableRec RowsOf(const std::string& path) {
    objTableRec t;
    t.MakeFakeAll();
    const std::string b = ReadAll(path);
    ByteLenta tape;
    tape.MAlloc(static_cast<unsigned>(b.size()), 0);
    if (!b.empty()) std::memcpy(tape.data, b.data(), b.size());
    tape.pos = 32;
    objTableRec read;
    if (b.size() == size_t(LvlGrid::RecFileSize) && read.ReadTableFromLenta(tape)) t = read;
    return t;
  }
};

TEST_P(DamagedRecords, TheBackupsRowsAreShownAndKept) {
  const std::string file = "menu/grid/r_1";
  PlayerRows();
  ASSERT_EQ(LvlGrid::FileRecTableMix_Wrt(file), 1);
  const std::string player = ReadAll(file);
  ASSERT_EQ(player.size(), size_t(LvlGrid::RecFileSize));
  { std::ofstream(file + "_bak", std::ios::binary) << player; }
  // The damage: cut to 0 bytes, inside the options (31), inside the rows (590).
  fs::resize_file(file, static_cast<uintmax_t>(GetParam()));
  AchTab1.MakeFakeAll();

  ASSERT_NO_FATAL_FAILURE(StartLevel1());
  const std::string log = ReadAll(data_.Dir() + "/log.txt");
  EXPECT_NE(log.find("\"menu/grid/r_1\" is "), std::string::npos) << log;
  EXPECT_NE(log.find("the rows come from its backup \"menu/grid/r_1_bak\""), std::string::npos);
  // The grid showed the player's first row, the start wrote the rows back.
  EXPECT_NE(std::string(gr_TBuf[5][LvlGrid::RecFiveOffsetBegin].Text).find("Player"),
            std::string::npos)
      << gr_TBuf[5][LvlGrid::RecFiveOffsetBegin].Text;
  EXPECT_TRUE(LvlGrid::RecordsFilePasses(file));
  EXPECT_EQ(RowsOf(file).mRow[0].Scores, 1000);

  ASSERT_NO_FATAL_FAILURE(ReturnWithAVictory(4321));
  for (int ms = 0; GLob_InputNameActive != 3 && ms < 5000; ms += 20) Step(1);
  ASSERT_EQ(GLob_InputNameActive, 3);
  EXPECT_EQ(Glob_FinTablePlace, 1);
  TypeName('W', "Winner");
  Key(plat::VK_RETURN);
  Step(2);
  ASSERT_EQ(GLob_InputNameActive, 0);
  const objTableRec now = RowsOf(file);
  EXPECT_EQ(std::string(now.mRow[0].Name, 6), "Winner");
  EXPECT_EQ(now.mRow[0].Scores, 4321);
  for (int i = 1; i < objTableRec::RowKlv; ++i) {
    EXPECT_EQ(std::string(now.mRow[i].Name, 6), "Player") << i;
    EXPECT_EQ(now.mRow[i].Scores, 1000 - 20 * (i - 1)) << i;
  }
  const objTableRec bak = RowsOf(file + "_bak");
  for (int i = 0; i < objTableRec::RowKlv; ++i) {
    EXPECT_EQ(std::string(bak.mRow[i].Name, 6), "Player") << i;
    EXPECT_EQ(bak.mRow[i].Scores, 1000 - 20 * i) << i;
  }
  G_EtapResult = 0;
  Count1.RecScores = 0;
}

INSTANTIATE_TEST_SUITE_P(Cuts, DamagedRecords, ::testing::Values(0, 31, 590));

// Frame 4: a click on a key cell waits on frame 5 for a key; the key moves
// to the command and every key line shows the keys as they are now.
TEST_F(MenuFlow, AClickOnAKeyCellAndAKeyPressRebindTheCommand) {
  Step(10);
  // The controls button: on the title frame, or on the level frame's panel.
  if (!menu::pKnopki[menu::Kno_Control].n[tMK::E]) ClickKno(menu::Kno_Tutor0);
  ClickKno(menu::Kno_Control);
  ASSERT_EQ(menu::TekFrame, 4);
  org2n[org2::KmdKeyZamen] = 1;
  const short taken = ik_hero[ik_hero_Back].n[IK_::n_Vers1];  // 'S'
  ASSERT_GT(taken, 0);
  // The first key column of the line of "Forward".
  const int line = ik_hero_Forw;
  const int x = KmdGrd_TtlX2 + KmdGrd_TtlX2_WVers / 2;
  const int y = KmdGrid.Y + KmdGrid.H - line * KmdGrid.LineH - KmdGrid.LineH / 2;
  ClickAt(x, y);
  ASSERT_EQ(menu::TekFrame, 5);
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);
  EXPECT_EQ(GlobKmd_KnoSmen_NomKmd, line);
  EXPECT_EQ(GlobKmd_KnoSmen_Vers, 0);
  Key(plat::VK_RETURN);  // never captured
  EXPECT_EQ(menu::TekFrame, 5);
  Key(taken);
  EXPECT_EQ(menu::TekFrame, 4);
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 0);
  EXPECT_EQ(ik_hero[line].n[IK_::n_Vers1], taken);
  EXPECT_EQ(ik_hero[ik_hero_Back].n[IK_::n_Vers1], 0);
  for (int c = 0; c <= ik_hero_Last; ++c) {
    const std::string want = std::string(" ") + GameKmd_GetNameButton(c, 1, 0) + "  ( " +
                             GameKmd_GetNameButton(c, 2, 0) + " )";
    EXPECT_EQ(std::string(gr_TBuf[0][KmdGrd_TekButOfs + c].Text), want) << c;
  }

  // The second column takes a mouse button; Escape leaves a waiting capture.
  ClickAt(KmdGrd_TtlX2 + KmdGrd_TtlX2_WVers + KmdGrd_TtlX2_WVers / 2, y);
  ASSERT_EQ(menu::TekFrame, 5);
  EXPECT_EQ(GlobKmd_KnoSmen_Vers, 1);
  ClickAt(10, 10);
  EXPECT_EQ(menu::TekFrame, 4);
  EXPECT_EQ(ik_hero[line].n[IK_::n_Vers2], nsMKeys::n_LMB1);
  ClickAt(x, y);
  ASSERT_EQ(menu::TekFrame, 5);
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(menu::TekFrame, 4);
  LoadGeneral_InitAllKmd();
}

// The default data carries what the key grid and the name entry read: the
// name and two hints of each command in text group 1 (six lines a command,
// English then local), and the name prompt in both languages.
TEST_F(MenuFlow, DefaultDataHoldsTheKeyGridTextsAndTheNamePrompt) {
  EXPECT_STREQ(MsgBaseForceEng(167), "Your name");
  EXPECT_STREQ(MsgBaseForceLoc(167), "\xc2\xe0\xf8\xe5 \xe8\xec\xff");
  ASSERT_NE(gr_TBuf[1], nullptr);
  ASSERT_GE(gr_TBuf_Last[1], 6 * ik_hero_Last + 6);
  const char* names[] = {"Fire", "Alternate", "Forward", "Back", "Left", "Right", "Side left",
                         "Side right", "Jump", "Turbo", "Zoom", "Next weapon", "Prev weapon"};
  for (int c = 0; c <= ik_hero_Last; ++c) {
    for (int k = 1; k <= 4; ++k)
      EXPECT_GT(std::strlen(gr_TBuf[1][6 * c + k].Text), 0u) << c << " " << k;
    if (c < 13) EXPECT_STREQ(gr_TBuf[1][6 * c + 1].Text, names[c]);
    if (!ik_hero[c].n[IK_::n_E]) continue;  // a disabled spare shows no hints
    ASSERT_EQ(UpdateHint_KmdGrid(c), 1) << c;
    EXPECT_EQ(menu::NowHint1_EngTBufGru, 1);
    EXPECT_EQ(menu::NowHint1_EngTBufNom, 6 * c + 3);
    EXPECT_EQ(menu::NowHint2_LocTBufNom, 6 * c + 6);
  }
}

}  // namespace
