// Menu machine: frame activation, clicks and their delayed codes, the code
// table, the stage hand-over and the result frame.
#include "menu/menu_fixture.h"

#include "game/count.h"
#include "game/hero.h"
#include "sound/sound.h"
#include "render/screen.h"

namespace {

class MenuMachine : public MenuFixture {};

int g_loadAnswer = 1, g_loadKlv = 0, g_loadLevel = 0;
int FakeLoad(int level) {
  ++g_loadKlv;
  g_loadLevel = level;
  return g_loadAnswer;
}

TEST_F(MenuMachine, FrameActivationRules) {
  EXPECT_EQ(menu::TekFrame, 0);
  // Button flags follow InFrm; buttons hot on every frame are switched off.
  Kno(30).n[tMK::MultiFrm] = 1;
  EXPECT_EQ(_Menu_Sbor::SetAktivFrm(4), 1);
  for (int i = 0; i <= menu::pKnopki_Last; ++i) {
    const int want = (Kno(i).n[tMK::InFrm] == 4 && Kno(i).n[tMK::MultiFrm] == 0) ? 1 : 0;
    ASSERT_EQ(Kno(i).n[tMK::E], want) << i;
    ASSERT_EQ(Kno(i).n[tMK::RenderE], want) << i;
  }
  EXPECT_EQ(Kno(32).n[tMK::E], 1);
  EXPECT_EQ(Kno(30).n[tMK::E], 0);
  // The same frame again changes nothing.
  Kno(32).n[tMK::E] = 0;
  menu::NowHint1_E = 1;
  WaitingAfterStartFrame = 7;
  EXPECT_EQ(_Menu_Sbor::SetAktivFrm(4), 1);
  EXPECT_EQ(Kno(32).n[tMK::E], 0);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(WaitingAfterStartFrame, 7);
  // Out of range: refused.
  EXPECT_EQ(_Menu_Sbor::SetAktivFrm(-1), 0);
  EXPECT_EQ(_Menu_Sbor::SetAktivFrm(menu::pFrms_Last + 1), 0);
  EXPECT_EQ(menu::TekFrame, 4);
  // Frame 3 takes the selected level as the stage's level.
  LvlGrid::SelectedLvl = 13;
  GameChangeStatus = 5;
  _Menu_Sbor::SetAktivFrm(3);
  EXPECT_EQ(ArenV[1].LevelNom, 13);
  EXPECT_EQ(GameChangeStatus, 0);
}

// Back from a sub-frame the grid reselects its line; after a result it
// moves on to the next line only when that level has its stage, else the
// played level is selected again.
TEST_F(MenuMachine, TheGridReselectsAfterSubFramesAndResults) {
  _Menu_Sbor::SetAktivFrm(1);
  LvlGrid::SetPart(0, 1);
  for (int level : {1, 6}) std::filesystem::create_directories(LvlGrid::StageFolderName(level));
  struct Case {
    int from, line, wantLine;
  };
  const Case cases[] = {{4, 3, 3}, {6, 5, 5}, {7, 5, 6}, {7, 12, 1}, {7, 8, 8}};
  for (const Case& c : cases) {
    _Menu_Sbor::SetAktivFrm(c.from);
    LvlGrid::SelectedLine = static_cast<short>(c.line);
    LvlGrid::SelectedLvl = 0;
    LvlGrid::SLvlOld = 99;
    _Menu_Sbor::SetAktivFrm(1);
    EXPECT_EQ(LvlGrid::SelectedLine, c.wantLine) << c.from;
    EXPECT_EQ(LvlGrid::SelectedLvl, c.wantLine) << c.from;
    EXPECT_EQ(LvlGrid::SLvlOld, c.wantLine) << c.from;
    EXPECT_EQ(Kno(menu::Kno_RecUp).n[tMK::RenderE], 1) << c.from;
  }
  // A level kept over a tab change comes back with its files and buttons,
  // the other tab still open.
  LvlGrid::SelectedLine = 3;
  ASSERT_EQ(LvlGrid::TryLvlSelect(), 3);
  LvlGrid::SetPart(2, 0);
  ASSERT_EQ(LvlGrid::SelectedLine, 0);
  for (int from : {4, 6}) {
    _Menu_Sbor::SetAktivFrm(from);
    Menu_Kno_Start_WaitingFlag = 0;
    LvlGrid::SLvlOld = 99;
    _Menu_Sbor::SetAktivFrm(1);
    EXPECT_EQ(LvlGrid::Part, 2) << from;
    EXPECT_EQ(LvlGrid::SelectedLvl, 3) << from;
    EXPECT_EQ(LvlGrid::SLvlOld, 3) << from;
    EXPECT_EQ(LvlGrid::FlagLine, 0) << from;
    EXPECT_EQ(Kno(menu::Kno_RecUp).n[tMK::RenderE], 1) << from;
    EXPECT_EQ(Kno(menu::Kno_RecDn).n[tMK::RenderE], 1) << from;
    EXPECT_EQ(Menu_Kno_Start_WaitingFlag, 1) << from;
  }
}

TEST_F(MenuMachine, OnlyTheLastClickWithinTheDelayRuns) {
  Place(3, 100, 100);  // code 4: language
  Place(2, 200, 100);  // code 3: play time
  Kno(2).n[tMK::E] = Kno(2).n[tMK::RenderE] = 1;  // a panel button the title leaves off
  org2n[org2::EngText] = 0;
  menu::TimeNeedUp = 0;
  ClickAt(105, 105);
  EXPECT_EQ(menu::AktivatLogCase, 4);
  gMilli += 50;
  ClickAt(205, 105);
  EXPECT_EQ(menu::LastAktivatKno, 2);
  EXPECT_EQ(menu::AktivatLogCase, 3);
  Frame(50);
  EXPECT_EQ(menu::AktivatLogCase, 3);
  // A click on empty space forgets the button but not the code.
  ClickAt(700, 590);
  EXPECT_EQ(menu::LastAktivatKno, -1);
  EXPECT_EQ(menu::AktivatLogCase, 3);
  Frame(50);  // exactly 100 ms after the second click: not yet
  EXPECT_EQ(menu::AktivatLogCase, 3);
  Frame(1);
  EXPECT_EQ(menu::AktivatLogCase, 0);
  EXPECT_EQ(menu::TimeNeedUp, 1);
  EXPECT_EQ(org2n[org2::EngText], 0);
}

void RunCode(int code) {
  menu::AktivatLogCase = static_cast<short>(code);
  _Menu_Sbor::sel_mkno_log_case();
}

TEST_F(MenuMachine, CodeTable) {
  org2n[org2::EngText] = 3;
  RunCode(4);
  EXPECT_EQ(org2n[org2::EngText], 0);
  RunCode(4);
  EXPECT_EQ(org2n[org2::EngText], 1);
  // 15 only on frame 1.
  LvlGrid::SelectedLine = 0;
  RunCode(15);
  EXPECT_EQ(LvlGrid::SelectedLine, 0);
  for (int code = 16; code <= 18; ++code) {
    short* tick[3] = {&menu::Navi_KnoOn, &menu::Anti_KnoOn, &menu::Vragi_KnoOn};
    *tick[code - 16] = 0;
    RunCode(code);
    EXPECT_EQ(*tick[code - 16], 1) << code;
    RunCode(code);
    EXPECT_EQ(*tick[code - 16], 0) << code;
  }
  // 19, 20 and 21 without a level do nothing.
  LvlGrid::RecFiveOffset = 26;
  RunCode(19);
  RunCode(20);
  EXPECT_EQ(LvlGrid::RecFiveOffset, 26);
  RunCode(21);
  EXPECT_EQ(menu::TekFrame, 0);
  org2n[org2::KmdKeyZamen] = 0;
  RunCode(29);
  EXPECT_EQ(org2n[org2::KmdKeyZamen], 1);
  struct Th {
    int code;
    short entry;
    int before, after;
  };
  const Th th[] = {{32, org2::GrassVisHafKvad, 300, 200}, {32, org2::GrassVisHafKvad, 299, 400},
                   {33, org2::GrasRVisHafKvad, 300, 180}, {33, org2::GrasRVisHafKvad, 299, 340}};
  for (const Th& t : th) {
    org2n[t.entry] = t.before;
    RunCode(t.code);
    EXPECT_EQ(org2n[t.entry], t.after) << t.code << " " << t.before;
  }
  RunCode(77);  // unknown: nothing
}

TEST_F(MenuMachine, SkillCodesSpendAllowancesAndPoints) {
  int* now[6] = {&ski1_now, &ski2_now, &ski3_now, &ski4_now, &ski5_now, &ski6_now};
  int* up[6] = {&ski1_wasRgUp, &ski2_wasRgUp, &ski3_wasRgUp,
                &ski4_wasRgUp, &ski5_wasRgUp, &ski6_wasRgUp};
  for (int s = 0; s < 6; ++s) {
    *now[s] = 4;
    *up[s] = 1;
    skiPoints = 2;
    RunCode(51 + s);
    EXPECT_EQ(*now[s], 5) << s;
    EXPECT_EQ(*up[s], 0) << s;
    EXPECT_EQ(skiPoints, 1) << s;
    *up[s] = 1;
    RunCode(51 + s);  // level 5 is the top
    EXPECT_EQ(*now[s], 5) << s;
    EXPECT_EQ(skiPoints, 1) << s;
    *now[s] = 0;
    skiPoints = 0;
    RunCode(51 + s);  // no points
    EXPECT_EQ(*now[s], 0) << s;
    *up[s] = 0;
  }
  skiPoints = 0;
  // Engine rank: allowance and reserve points, limited to 3.
  HeroV[1].rangMotor = 2;
  skiMotorArmor_wasRgUp = 2;
  Glob_Captain_ReservSkilPoints = 1;
  RunCode(49);
  EXPECT_EQ(HeroV[1].rangMotor, 3);
  EXPECT_EQ(skiMotorArmor_wasRgUp, 1);
  EXPECT_EQ(Glob_Captain_ReservSkilPoints, 0);
  RunCode(49);
  EXPECT_EQ(skiMotorArmor_wasRgUp, 1);
  Glob_Captain_ReservSkilPoints = 1;
  RunCode(49);
  EXPECT_EQ(HeroV[1].rangMotor, 3);
  EXPECT_EQ(Glob_Captain_ReservSkilPoints, 0);
  skiMotorArmor_wasRgUp = 0;
  HeroV[1].rangMotor = 0;
}

TEST_F(MenuMachine, StageHandOverWithAStartItem) {
  Menu_LoadEtapFn = FakeLoad;
  g_loadAnswer = 1;
  g_loadKlv = 0;
  LvlGrid::SelectedLvl = 25;
  ArenV[1].PrizeMedal[0] = 3;
  ArenV[1].PrizeMedal[1] = 5;
  ArenV[1].PrizeMedal[2] = 7;
  RunCode(21);
  ASSERT_EQ(menu::TekFrame, 3);
  EXPECT_EQ(GameChangeStatus, 0);
  Frame(10);
  EXPECT_EQ(GameChangeStatus, 1);
  EXPECT_EQ(g_loadKlv, 0);  // the loading frame is drawn once first
  Frame(10);
  EXPECT_EQ(g_loadKlv, 1);
  EXPECT_EQ(g_loadLevel, 25);
  EXPECT_EQ(GameChangeStatus, 2);
  EXPECT_EQ(Glob_BuksGameAfterMenu_AfterLoadEtap, 1);
  for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) {
    EXPECT_EQ(Kno(i).n[tMK::E], 1);
    EXPECT_EQ(Kno(i).n[tMK::RenderE], 1);
  }
  if (NotSound()) {
    EXPECT_FLOAT_EQ(GlobF_FadeDrumAfterEtapLoaded, 1.0f);
  }
  // F2 and F3 in one frame: the third item.
  nsMKeys::n[(plat::VK_F1 + 1)] = nsMKeys::n[(plat::VK_F1 + 2)] = 1;
  Frame(200);
  nsMKeys::n[(plat::VK_F1 + 1)] = nsMKeys::n[(plat::VK_F1 + 2)] = 0;
  EXPECT_EQ(was_menu_prize, 9);
  EXPECT_EQ(GameChangeStatus, 3);
  EXPECT_EQ(menu::TekFrame, 3);  // the pause frame comes with the game
  EXPECT_EQ(flagEtapStart, 1);
  EXPECT_EQ(org2n[org2::Car_NomVers], 3);
  EXPECT_EQ(GameChangeStatus_Wait, 1250);
  EXPECT_EQ(Menu_BlockAnyKmd_AnTime, 1340);
  // A second start item is ignored.
  RunCode(22);
  EXPECT_EQ(GameChangeStatus, 3);
  Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
  flagEtapStart = 0;
}

TEST_F(MenuMachine, AFailedLoadReturnsToTheGrid) {
  Menu_LoadEtapFn = FakeLoad;
  g_loadAnswer = 0;
  LvlGrid::SelectedLvl = 2;
  RunCode(21);
  Frame(10);
  Frame(10);
  EXPECT_EQ(GameChangeStatus, 0);
  EXPECT_EQ(menu::TekFrame, 1);
  EXPECT_EQ(Menu_NeedPrintRecords, 0);
  // A level outside 1..48 waits at status 1.
  LvlGrid::SelectedLvl = 49;
  g_loadKlv = 0;
  _Menu_Sbor::SetAktivFrm(3);
  Frame(10);
  Frame(10);
  EXPECT_EQ(GameChangeStatus, 1);
  EXPECT_EQ(g_loadKlv, 0);
  // A start item without a loaded stage goes back to frame 1.
  _Menu_Sbor::ToGameWithItem(3);
  EXPECT_EQ(menu::TekFrame, 1);
}

TEST_F(MenuMachine, ResultFrameRunsToItsExitButton) {
  G_EtapResult = 1;
  GLob_InputNameActive = 1;
  GameResultFon_Part = 1;
  Wait_AfterAchTableTry = 0;
  GameToMenu_FirstFrmResult = 1;
  _Menu_Sbor::SetAktivFrm(7);
  Frame(10);
  EXPECT_EQ(GameToMenu_FirstFrmResult, 0);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(Wait_AfterAchTableTry, 1580);
  int t = 0;
  while (GameResultFon_Part == 1 && t < 5000) {
    Frame(10);
    t += 10;
  }
  EXPECT_EQ(t, 1580);
  EXPECT_EQ(Wait_AfterAchTableTry, 2430);
  t = 0;
  while (!GameResultScreen_MayUseESC && t < 5000) {
    EXPECT_EQ(Kno(menu::Kno_FromFinalTable).n[tMK::E], 0);
    Frame(10);
    t += 10;
  }
  EXPECT_EQ(t, 2430);
  EXPECT_EQ(Kno(menu::Kno_FromFinalTable).n[tMK::E], 1);
  EXPECT_EQ(Kno(menu::Kno_FinalTableFirst).n[tMK::RenderE], 1);
  EXPECT_EQ(Kno(menu::Kno_FinalTableLast).n[tMK::RenderE], 1);
  EXPECT_EQ(Menu_VictoryMuzPlaying, NotSound() ? 0 : Menu_VictoryMuzPlaying);
  // Code 28 opens frame 1 and moves the grid to the next line, whose level
  // has its stage.
  std::filesystem::create_directories(LvlGrid::StageFolderName(2));
  LvlGrid::SetPart(0, 1);
  LvlGrid::SelectedLine = 1;
  RunCode(28);
  EXPECT_EQ(GameResultScreen_MayUseESC, 0);
  EXPECT_EQ(menu::TekFrame, 1);
  EXPECT_EQ(LvlGrid::SelectedLvl, 2);
  EXPECT_EQ(Menu_VictoryMuzPlaying, 0);
  G_EtapResult = 0;
}

TEST_F(MenuMachine, UnlockValueOpensEveryLine) {
  org2n[org2::MenuLvlSbor1_LastLine] = 1;
  org2n[org2::PassToAllLevels] = 4746;
  _Menu_Sbor::PriemKmd();
  EXPECT_EQ(org2n[org2::MenuLvlSbor1_LastLine], 1);
  org2n[org2::PassToAllLevels] = menu::PassToAllLevelsValue;
  ik_EditMode.n[IK_::n_E] = 0;
  _Menu_Sbor::PriemKmd();
  EXPECT_EQ(org2n[org2::PassToAllLevels], 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(org2n[org2::MenuLvlSbor1_LastLine + 20 * i], 12);
  EXPECT_EQ(ik_EditMode.n[IK_::n_E], 1);
  EXPECT_EQ(LvlGrid::mLE[11], 1);
  ik_EditMode.n[IK_::n_E] = 0;
}

TEST_F(MenuMachine, HintsFadeWithoutHoverAndFollowTheButton) {
  _Menu_Sbor::SetAktivFrm(1);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(menu::NowHint1_EngTBufNom, 59);
  EXPECT_EQ(menu::NowHint2_LocTBufNom, 62);
  gMX = 400;  // below every button (the exit zone in the top right corner is hot here)
  gMY = 3;
  _Menu_Sbor::PriemKmd();
  ASSERT_EQ(menu::KursorAbove, -1);
  WaitingAfterStartFrame = 0;
  AfterTime_Hint1 = 0;
  Hint1_Hide = 0;
  for (int i = 0; i < 9; ++i) Frame(100);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(Hint1_Hide, 10);
  for (int i = 0; i < 8; ++i) Frame(100);
  EXPECT_EQ(menu::NowHint1_E, 0);
  // A button's own hints; negative lines switch a hint off.
  t_MenuKno& k = Kno(13);
  k.n[tMK::Hint1_EngTBufNom] = 7;
  k.n[tMK::Hint1_LocTBufNom] = 8;
  k.n[tMK::Hint2_EngTBufNom] = -1;
  menu::NowHint2_E = 1;
  _Menu_Sbor::UpdateHintInfo(&k);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(menu::NowHint1_LocTBufNom, 8);
  EXPECT_EQ(menu::NowHint2_E, 0);
}

}  // namespace
