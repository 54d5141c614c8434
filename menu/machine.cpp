// Menu machine: frame activation, input intake, the per-frame logic, the
// command codes, the stage hand-over and the result frame.
#include "menu/machine.h"

#include <AL/al.h>

#include <cstdio>
#include <string>

#include "app/config.h"
#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "foundation/box.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/game.h"
#include "game/hero.h"
#include "game/slots.h"
#include "menu/menu.h"
#include "platform/system.h"
#include "platform/window.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

namespace menu {
// Runs the menu's logic. SetAktivFrm opens a frame and enables its buttons, PriemKmd finds the
// button under the mouse, and Update0 turns a press into a pending command code that
// sel_mkno_log_case carries out after a short delay. Update0 relies on the KursorAbove and
// activation flag left by PriemKmd, so PriemKmd has to run first. Frame 3 loads the level and
// waits for a start item, stepping through GameChangeStatus until ToGameWithItem hands over to the
// game. The state shared by these steps lives in the globals below.
short TekFrame = 0;
// Null until SetAktivFrm first succeeds, which is why Update0 tests it.
t_MenuFrm* TF = nullptr;
// For the first three, -1 means no button. AktivatLogCase holds the command waiting to run, 0 when
// there is none.
short KursorAbove = -1, LastKnoRise = -1, LastAktivatKno = -1, AktivatLogCase = 0;
unsigned AktivatStart = 0;
short AllSndOn = 1;
short NowHint1_E = 0, NowHint2_E = 0;
short NowHint1_EngTBufGru = 0, NowHint1_EngTBufNom = 0, NowHint1_LocTBufGru = 0,
      NowHint1_LocTBufNom = 0;
short NowHint2_EngTBufGru = 0, NowHint2_EngTBufNom = 0, NowHint2_LocTBufGru = 0,
      NowHint2_LocTBufNom = 0;
short Navi_KnoOn = 0, Anti_KnoOn = 0, Vragi_KnoOn = 0;
short TimeNeedUp = 0;
}  // namespace menu

int MenuRootFrame = 1;
int Menu_BlockAnyKmd_AnTime = 0;
// Time a frame's start hints stay up, in milliseconds; SetAktivFrm sets 5500, and a button under
// the mouse sets it to 0.
int WaitingAfterStartFrame = 0;
int AfterTime_Hint1 = 0;
int Hint1_Hide = 0, Hint2_Hide = 0;
int MenuAlterStatusBar = 0;
// Countdown before START appears, running only while the flag is 1.
int Menu_Kno_Start_Waiting = 1200, Menu_Kno_Start_WaitingFlag = 0;
// Steps of the hand-over: 0 frame 3 just opened, 1 load the level, 2 loaded and waiting for a
// start item, 3 item taken. Command 26 sets 11.
int GameChangeStatus = 0;
int GameChangeStatus_Wait = 0;
// Start item choice: 0 none yet, 1 to 3 the key pressed, 9 already handed on, which blocks a
// second choice.
int was_menu_prize = 0;
int Glob_Frm3_EtapLoaded = 0;
float GlobF_FadeDrumAfterEtapLoaded = 1.0f, GlobF_FadeDrumVictory = 1.0f;
// 0 not started, 1 playing and fading, 2 faded out. SetAktivFrm puts it back to 0 on a change of
// frame.
int Menu_VictoryMuzPlaying = 0;
int Menu_NeedPrintRecords = 0;
int GameResultScreen_MayUseESC = 0;
float Glob_MenuFonFdr = 0;
int GP_GameResEnableInfoKno = 0;
int speFlag_Use60FOV = 0, speFlag_PoorSparks = 0;

int ski1_now = 0, ski2_now = 0, ski3_now = 0, ski4_now = 0, ski5_now = 0, ski6_now = 0;
// How many raises each skill still allows; RaiseSkill counts them down.
int ski1_wasRgUp = 0, ski2_wasRgUp = 0, ski3_wasRgUp = 0, ski4_wasRgUp = 0, ski5_wasRgUp = 0,
    ski6_wasRgUp = 0;
int skiMotorArmor_wasRgUp = 0;
int skiPoints = 0;

// Replaces the level loader when set; like the default loader it must answer non-zero on success.
int (*Menu_LoadEtapFn)(int level) = nullptr;

namespace {

// The frame opened last, -1 before the first. It is written at the very end of SetAktivFrm, so the
// code there can still ask which frame it came from.
int PredSelFrm = -1;
int StartHintLoaded = 0;

t_MenuKno* Kno(int i) {
  // Answers null for a bad index or a missing table, so callers can skip a button without checking
  // the range themselves.
  if (menu::pKnopki == nullptr || i < 0 || i > menu::pKnopki_Last) return nullptr;
  return &menu::pKnopki[i];
}

// Enabled and rendered are set apart on purpose: 0, 1 keeps a button drawn in its disabled look
// while it no longer takes clicks.
void KnoShow(int i, int e, int render) {
  if (t_MenuKno* k = Kno(i)) {
    k->n[tMK::E] = e;
    k->n[tMK::RenderE] = render;
  }
}

int SoundOn() { return NotSound() == 0 ? 1 : 0; }

void StopChain(int i) {
  if (SoundOn() && alIsSource(ZSrcChain[i])) alSourceStop(ZSrcChain[i]);
}

}  // namespace

// Only 1 means the first hint; another value sets the second. Both languages use the same text
// group and differ in the line number.
void HintOn(int which, int group, int eng, int loc) {
  if (which == 1) {
    menu::NowHint1_E = 1;
    menu::NowHint1_EngTBufGru = menu::NowHint1_LocTBufGru = static_cast<short>(group);
    menu::NowHint1_EngTBufNom = static_cast<short>(eng);
    menu::NowHint1_LocTBufNom = static_cast<short>(loc);
  } else {
    menu::NowHint2_E = 1;
    menu::NowHint2_EngTBufGru = menu::NowHint2_LocTBufGru = static_cast<short>(group);
    menu::NowHint2_EngTBufNom = static_cast<short>(eng);
    menu::NowHint2_LocTBufNom = static_cast<short>(loc);
  }
}

namespace {

void Cursor(int x, int y) { plat::SetCursorPos(x, y); }

// Gain towards 0 by 0.0001 per ms; the source stops below 0.01. 1 once stopped.
int FadeSource(float& gain, unsigned src) {
  // The gain is the caller's variable and carries the fade from one update to the next. From 1.0
  // it takes about 9.9 seconds to drop under 0.01.
  if (gain > 0.005f) {
    zn::Climbf(gain, zn::FrT(0.0001f), 0, 0.02f);
    ZSrc_Gain(src, gain);
  }
  // The gain stays below the limit, so later calls answer 1 as well until the caller sets it up
  // again.
  if (gain < 0.01f) {
    if (alIsSource(src)) alSourceStop(src);
    return 1;
  }
  return 0;
}

void StartLoop(unsigned src, int buffer) {
  ZSrc_Reset(src);
  ZSrc_SetBuf(src, 0, buffer);
  ZSrc_LoopFlag(src, 1);
  alSourcePlay(src);
}

// Back from a sub-frame: the selected line again, its files reloaded; when
// the line is none or closed (another tab was opened), the selected level's
// files and buttons on the tab as it is.
void ReselectGrid() {
  // No level has the number -1, so the previously selected level is forgotten before the line is
  // selected again.
  LvlGrid::SLvlOld = -1;
  if (LvlGrid::SelectedLine > 0 && LvlGrid::TryLvlSelect() > 0) return;
  if (LvlGrid::SelectedLvl <= 0) return;
  LvlGrid::SLvlOld = LvlGrid::SelectedLvl;
  LvlGrid::StartLvlPreview(LvlGrid::SelectedLvl);
}

// The level just played: the live stage's level, else the grid's own line.
int PlayedLevel() {
  const int live = ArenV[1].LevelNom;
  if (live >= 1 && live <= 48) return live;
  return LvlGrid::SelectedLine > 0 ? LvlGrid::Part * 12 + LvlGrid::SelectedLine : 0;
}

// Back from a result: the next level of the part when it is open and has a
// stage, else the played level again, so the preview, its description and
// the buttons belong to the level selected.
void ReselectAfterResult() {
  if (LvlGrid::SelectLevel(LvlGrid::LevelAfterResult(PlayedLevel()))) return;
  ReselectGrid();  // a played line closed since: the level as it stands
}

void PlayingVictoryMusic() {
  if (!SoundOn()) return;
  const unsigned src = ZSrcChain[1];
  // Starts once at full gain, then fades on each update until FadeSource reports the stop. State 2
  // does nothing, so the music does not start again while the frame stays open.
  if (Menu_VictoryMuzPlaying == 0) {
    StartLoop(src, 20);
    GlobF_FadeDrumVictory = 1.0f;
    ZSrc_Gain(src, 1.0f);
    Menu_VictoryMuzPlaying = 1;
  } else if (Menu_VictoryMuzPlaying == 1) {
    if (FadeSource(GlobF_FadeDrumVictory, src)) Menu_VictoryMuzPlaying = 2;
  }
}

// A level that does not start (START not offered for a line without stage
// files, or back on the grid after a failed load): a log line and the
// status message.
void StageStartFailed(int level) {
  const std::string folder = LvlGrid::StageFolderName(level);
  const bool none = !LvlGrid::LevelHasStage(level);
  // The joined string is a temporary that lives until the end of this statement, so its c_str()
  // stays valid for the whole LogInfo call.
  LogInfo("\n%s.. level grid: level %d does not start (%s)\n", MixDateCh(0, 0, 1), level,
          none ? ("no stage files, " + folder + "/ is missing").c_str() : "its stage does not load");
  MenuStatusMessage(none ? menu::MsgNoStageFiles : menu::MsgStageNotLoaded);
}

int LoadEtap(int level) {
  return Menu_LoadEtapFn != nullptr ? Menu_LoadEtapFn(level) : ArenaStart::_LoadEtapNom(level);
}

void Frm3Update() {
  switch (GameChangeStatus) {
    case 0:
      // Uses up one update without loading, so LoadEtap runs no earlier than the second update
      // after frame 3 opens.
      GameChangeStatus = 1;
      return;
    case 1:
      // A level number outside 1..48 loads nothing and leaves the status at 1.
      if (LvlGrid::SelectedLvl < 1 || LvlGrid::SelectedLvl > 48) return;
      if (LoadEtap(LvlGrid::SelectedLvl)) {
        // Clears the choice made for an earlier level; a leftover 9 would make the commands for
        // the start items do nothing.
        was_menu_prize = 0;
        Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
        if (t_MenuKno* k = Kno(menu::Kno_Exit)) k->n[tMK::E] = 1;
        if (t_MenuKno* k = Kno(menu::Kno_RollDn)) k->n[tMK::E] = 1;
        for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) KnoShow(i, 1, 1);
        GameChangeStatus = 2;
        Glob_Frm3_EtapLoaded = 1;
        GlobF_FadeDrumAfterEtapLoaded = 1.0f;
        if (SoundOn()) StartLoop(ZSrcChain[1], 4);
      } else {
        GameChangeStatus = 0;
        _Menu_Sbor::SetAktivFrm(1);
        Menu_NeedPrintRecords = 0;
        // Has to come after SetAktivFrm, which clears both hints and sets the start hints of frame
        // 1 and would wipe the message.
        StageStartFailed(LvlGrid::SelectedLvl);
      }
      return;
    case 2:
      if (SoundOn() && Glob_Frm3_EtapLoaded)
        FadeSource(GlobF_FadeDrumAfterEtapLoaded, ZSrcChain[1]);
      if (was_menu_prize == 0) {
        int chosen = 0;
        // The loop does not stop at the first hit, so with several keys down the highest number
        // wins.
        for (int i = 1; i <= 3; ++i)
          if (ik_EscF12[i].TryKmd(1)) chosen = i;
        if (chosen) {
          was_menu_prize = chosen;
          // Called directly, without the delay a mouse press gets. It reads was_menu_prize and
          // turns 2 into command 23, for example.
          _Menu_Sbor::sel_mkno_log_case();
        }
      }
      return;
    default:
      return;
  }
}

// Runs the result frame in two parts. Part 1 lasts while a name is being typed and then until the
// wait runs out; part 2 brings up the info buttons, waits again and finally shows the button that
// leaves the frame.
void Frm7Update() {
  if (GameToMenu_FirstFrmResult) {
    GameToMenu_FirstFrmResult = 0;
    GameToMenu_TBufUpdate();
  }
  if (GameResultFon_Part == 1) {
    GP_GameResEnableInfoKno = 0;
    if (GLob_InputNameActive) {
      _Menu_Sbor::ProcessAchInfo();
    } else {
      zn::ToZero(Wait_AfterAchTableTry, gFrameTime);
      if (Wait_AfterAchTableTry < 1) {
        // Set again so that part 2 gets its own wait of 2430 ms; at 0 the branch for part 2 would
        // not run and the leave button would not appear.
        Wait_AfterAchTableTry = 2430;
        GameResultFon_Part = 2;
        _Menu_Sbor::Delete_GameResultTex();
      }
    }
  } else if (GameResultFon_Part == 2 && Wait_AfterAchTableTry > 0) {
    // Called on each update of the wait but acts only once, through the flag that part 1 keeps at
    // 0.
    _Menu_Sbor::GameResEnableInfoKno();
    zn::ToZero(Wait_AfterAchTableTry, gFrameTime);
    if (Wait_AfterAchTableTry < 1) {
      Wait_AfterAchTableTry = 0;
      KnoShow(menu::Kno_FromFinalTable, 1, 1);
      GameResultScreen_MayUseESC = 1;
    }
  }
  PlayingVictoryMusic();
}

int RaiseSkill(int& level, int& allowance) {
  // A level can be raised up to 5, the same top that RangKno shows as full. Level 4 with 1 raise
  // allowed and 3 points becomes level 5 with 0 and 2; if one condition fails, nothing changes.
  if (allowance <= 0 || level > 4 || skiPoints <= 0) return 0;
  --skiPoints;
  ++level;
  --allowance;
  return 1;
}

}  // namespace

namespace {
// Line MenuAlterHint_TBuf of text group 0 (already filled) as the first hint,
// kept from the buttons' hints for 3100 ms.
void ShowAlterHint() {
  MenuAlterStatusBar = 3100;
  // Resets the fade that Update0 may have begun, or the new message would start half hidden.
  AfterTime_Hint1 = 0;
  Hint1_Hide = 0;
  HintOn(1, 0, MenuAlterHint_TBuf, MenuAlterHint_TBuf);
}
}  // namespace

void SetAlterHintInMenu(int i) {
  // org2::Last is itself a valid index, so the test lets it through.
  if (i < 0 || i > org2::Last) return;
  TBufUpdate(0, MenuAlterHint_TBuf, "org2n[%d] = %d", i, org2n[i]);
  ShowAlterHint();
}

void MenuStatusMessage(int message) { MenuStatusText(MsgBase(message)); }

void MenuStatusText(const char* text) {
  // The text goes in as an argument and not as the format, so a percent sign in it is printed as
  // it is. Null becomes an empty line.
  TBufUpdate(0, MenuAlterHint_TBuf, "%s", text != nullptr ? text : "");
  ShowAlterHint();
  // ShowAlterHint sets only the first hint; the second would otherwise stay beside the message.
  menu::NowHint2_E = 0;
}

// Opens frame n: stops the victory music, resets hints and buttons, then does the setup of that
// frame. Answers 0 for a number out of range or a missing table, and 1 otherwise, also when the
// frame was already open.
int _Menu_Sbor::SetAktivFrm(int n) {
  if (n < 0 || n > menu::pFrms_Last || menu::pFrms == nullptr) return 0;
  // Opening the current frame again keeps its buttons, hints and waits as they are.
  if (n == PredSelFrm) return 1;
  if (Menu_VictoryMuzPlaying) {
    if (SoundOn()) {
      StopChain(1);
      ZSrc_Reset(ZSrcChain[1]);
    }
    Menu_VictoryMuzPlaying = 0;
  }
  menu::TekFrame = static_cast<short>(n);
  menu::TF = &menu::pFrms[n];
  // Must come before the switch below, where some frames put up their start hints.
  menu::NowHint1_E = menu::NowHint2_E = 0;
  WaitingAfterStartFrame = 5500;
  Menu_BlockAnyKmd_AnTime = 95;
  for (int i = 0; i <= menu::pKnopki_Last; ++i) {
    int* k = menu::pKnopki[i].n;
    // Turns on only the frame's own buttons. Those with MultiFrm set are switched off here and
    // have to be enabled again, as PultKno_On does. Changes made through KnoShow, such as a
    // visible START, are lost too.
    const int on = (k[tMK::InFrm] == n && k[tMK::MultiFrm] == 0) ? 1 : 0;
    k[tMK::E] = k[tMK::RenderE] = on;
  }
  switch (n) {
    case 1:
      SetFrmStartHint(59, 60, 61, 62);
      Cursor(300, 300);
      if (!StartHintLoaded) {
        StartHintLoaded = 1;
        LvlGrid::LoadGroup5File("menu/grid/start-hint.txt");
      }
      PultKno_On();
      Glob_MenuFonFdr = 0;
      BigMenuFonPix_Init(&menu::imgFonFrm1);
      // PredSelFrm still names the frame being left. Coming from 4 or 6 restores the selection,
      // coming from 7 moves on from the level just played.
      if (PredSelFrm == 4 || PredSelFrm == 6)
        ReselectGrid();
      else if (PredSelFrm == 7)
        ReselectAfterResult();
      break;
    case 2:
      Cursor(300, 400);
      PultKno_On();
      Glob_MenuFonFdr = 0.2f;
      BigMenuFonPix_Init(&menu::imgFonFrm2);
      break;
    case 3:
      Cursor(300, 200);
      // Records the level about to load; PlayedLevel reads it again after the result.
      ArenV[1].LevelNom = LvlGrid::SelectedLvl;
      GameChangeStatus = 0;
      Glob_MenuFonFdr = 0.5f;
      break;
    case 4:
    case 5:
    case 6:
      Cursor(300, 300);
      Glob_MenuFonFdr = 0;
      break;
    case 7:
      Cursor(300, 300);
      // Loads the pictures that Frm7Update deletes when it moves to part 2.
      InitLoad_GameResultTex();
      BigMenuFonPix_Init(&menu::imgFonGameOver_Table);
      Glob_MenuFonFdr = 0;
      break;
    default:
      KnoShow(menu::Kno_Lang, 1, 1);
      SetFrmStartHint(55, 56, 57, 58);
      Cursor(10, 10);
      Glob_MenuFonFdr = 0;
      break;
  }
  // Kept to the end because the cases above compare against the old value.
  PredSelFrm = n;
  return 1;
}

void _Menu_Sbor::PriemKmd() {
  if (org2n[org2::PassToAllLevels] == menu::PassToAllLevelsValue) {
    // Cleared at once so the switch works a single time: all four parts get their last line set to
    // 12, and SetPart is called for the first part.
    org2n[org2::PassToAllLevels] = 0;
    org2n[org2::MenuLvlSbor1_LastLine] = org2n[org2::MenuLvlSbor2_LastLine] =
        org2n[org2::MenuLvlSbor3_LastLine] = org2n[org2::MenuLvlSbor4_LastLine] = 12;
    LvlGrid::SetPart(0, 1);
    ik_EditMode.n[IK_::n_E] = 1;
  }
  menu::ik_Esc.TryKmd(0);
  menu::ik_Aktivat.TryKmd(0);
  menu::KursorAbove = -1;
  if (menu::pKnopki != nullptr)
    for (int i = 0; i <= menu::pKnopki_Last; ++i) {
      const int* k = menu::pKnopki[i].n;
      if (k[tMK::E] != 1) continue;
      // A button with MultiFrm set is tested in whatever frame is open, provided it is enabled.
      if (k[tMK::InFrm] != menu::TekFrame && k[tMK::MultiFrm] == 0) continue;
      if (!PointInRect2Di(gMX, gMY, k[tMK::X], k[tMK::Y], KnoHotW(menu::pKnopki[i]), k[tMK::H]))
        continue;
      // The first match in table order wins, so where two buttons overlap the lower index takes
      // the mouse.
      menu::KursorAbove = static_cast<short>(i);
      break;
    }
  if (menu::TekFrame == 1 && menu::ik_Aktivat.n[IK_::n_General]) {
    if (PointInRect2Di(gMX, gMY, LvlGrid::X, LvlGrid::TekNiz, LvlGrid::W, LvlGrid::MixH)) {
      // The press belongs to the grid, so the flag is cleared before Update0 can treat it as a
      // button press. A press outside the grid keeps the flag and only resets Line.
      menu::ik_Aktivat.n[IK_::n_General] = 0;
      LvlGrid::GetSetNomLevel();
    } else {
      LvlGrid::Line = 0;
    }
  }
}

// Advances the waves, runs the open frame's own logic, then handles hints, the hover sound, a new
// press and the pending command, in that order.
int _Menu_Sbor::Update0() {
  shLineWave[0].TryStep();
  floLineWave[0].TryStep();
  menu::AllSndOn = (SoundOn() && org2n[org2::SoundMute] == 0) ? 1 : 0;
  if (menu::TF != nullptr && menu::TF->n[tMenuFrm::UpdateCase] != 0) FrmUpdate(menu::TF);
  if (WaitingAfterStartFrame > 1) zn::ToZero(WaitingAfterStartFrame, gFrameTime);
  if (menu::KursorAbove >= 0) {
    // A button under the mouse ends the start hints' wait and fade, since its own hints take their
    // place.
    WaitingAfterStartFrame = AfterTime_Hint1 = Hint1_Hide = Hint2_Hide = 0;
    if (menu::KursorAbove != menu::LastKnoRise && menu::AllSndOn &&
        !ZSrc_IsPlaying(ZSrcChain[0])) {
      // Remembered only when the sound really starts: while the source is busy the next update
      // tries again, and staying on the button does not repeat it.
      menu::LastKnoRise = menu::KursorAbove;
      menu::pKnopki[menu::KursorAbove].PlayZvuRise();
    }
  } else if (WaitingAfterStartFrame <= 0 && menu::TekFrame <= 3 &&
             (menu::NowHint1_E || menu::NowHint2_E)) {
    AfterTime_Hint1 += gFrameTime;
    if (AfterTime_Hint1 > 800) {
      // After 800 ms the hints begin to hide, by a tenth of the frame time: at 20 ms a frame that
      // is 2 per update, about 80 by the time both are switched off past 1600 ms.
      Hint1_Hide += gFrameTime / 10;
      Hint2_Hide += gFrameTime / 10;
    }
    if (AfterTime_Hint1 > 1600) menu::NowHint1_E = menu::NowHint2_E = 0;
  }
  if (menu::ik_Aktivat.n[IK_::n_General]) {
    // Consumed even when no button is under the mouse, so a press on empty space does not fire
    // later on a button.
    menu::ik_Aktivat.n[IK_::n_General] = 0;
    if (menu::KursorAbove < 0) {
      menu::LastAktivatKno = -1;
    } else {
      t_MenuKno& k = menu::pKnopki[menu::KursorAbove];
      menu::LastAktivatKno = menu::KursorAbove;
      if (menu::AllSndOn) k.PlayZvuPush();
      // Stores the command instead of running it. A second press before the delay ends replaces
      // the code and starts the delay anew.
      menu::AktivatLogCase = static_cast<short>(k.n[tMK::LogCase]);
      menu::AktivatStart = gMilli;
    }
  }
  // The command waits for AktivatInterv milliseconds after the press.
  if (menu::AktivatLogCase != 0 &&
      menu::AktivatStart + static_cast<unsigned>(menu::AktivatInterv) < gMilli)
    sel_mkno_log_case();
  return 1;
}

void _Menu_Sbor::FrmUpdate(t_MenuFrm* frm) {
  if (frm == nullptr) return;
  // The case comes from the frame's table entry, not from the frame number, so frames can share
  // their logic.
  switch (frm->n[tMenuFrm::UpdateCase]) {
    case 1:
      if (Menu_Kno_Start_WaitingFlag == 1) {
        zn::ToZero(Menu_Kno_Start_Waiting, gFrameTime);
        if (Menu_Kno_Start_Waiting < 1) {
          // Set up again right away for the next level line that needs the countdown.
          Menu_Kno_Start_Waiting = 1200;
          Menu_Kno_Start_WaitingFlag = 0;
          // A level line without stage files gets the message, not START.
          if (LvlGrid::LevelHasStage(LvlGrid::SelectedLvl))
            KnoShow(menu::Kno_Start, 1, 1);
          else
            StageStartFailed(LvlGrid::SelectedLvl);
        }
      }
      break;
    case 3:
      Frm3Update();
      break;
    case 4:
      KmdGrid_FrmUpdate();
      break;
    case 5:
      // Runs while a key is awaited or has been captured; at 0 there is nothing to apply.
      if (GlobKmd_KnoSmenFlag > 0) Set_Kmd_KnoVers();
      break;
    case 7:
      Frm7Update();
      break;
    default:
      break;
  }
}

void _Menu_Sbor::sel_mkno_log_case() {
  int code = menu::AktivatLogCase;
  // Cleared before the command runs, so Update0 does not carry it out a second time.
  menu::AktivatLogCase = 0;
  // A start item picked by key overrides the pending code: 1 gives 22 and 3 gives 24. The value 9
  // lies outside the range, so later commands keep their own code.
  if (was_menu_prize >= 1 && was_menu_prize <= 3) code = 21 + was_menu_prize;
  switch (code) {
    case 1:
      org2n[org2::NeedExit] = 1;
      oneLogRea::x(2);
      break;
    case 2:
      org2n[org2::HideWnd] = 1;
      oneLogRea::x(3);
      break;
    case 3:
      menu::TimeNeedUp = 1;
      break;
    case 4:
      SwapIntFlg(org2n[org2::EngText]);
      break;
    case 9:
    case 10:
      // Remembered for command 30, which leads back to the frame the side frame was opened from.
      MenuRootFrame = menu::TekFrame;
      SetAktivFrm(code == 9 ? 4 : 6);
      break;
    case 11:
    case 12:
    case 13:
    case 14:
      Delete_Titul0Tex();
      SetAktivFrm(1);
      // Codes 11 to 14 open parts 0 to 3. The frame is opened first, because SetAktivFrm may
      // itself reselect a level.
      LvlGrid::SetPart(code - 11, 0);
      break;
    case 15:
      if (menu::TekFrame == 1) {
        LvlGrid::SelectedLine = static_cast<short>(Rand2(1, LvlGrid::LinesInGrid));
        LvlGrid::TryLvlSelect();
      }
      break;
    case 16:
      SwapShortFlg(menu::Navi_KnoOn);
      break;
    case 17:
      SwapShortFlg(menu::Anti_KnoOn);
      break;
    case 18:
      SwapShortFlg(menu::Vragi_KnoOn);
      break;
    case 19:
      LvlGrid::SdvigInRecordsView(-5);
      break;
    case 20:
      LvlGrid::SdvigInRecordsView(5);
      break;
    case 21:
      // Without a selected level the command does nothing, so frame 3 is not opened by it with
      // level 0.
      if (LvlGrid::SelectedLvl >= 1) {
        org2n[org2::HeroFreeLook] = 0;
        LvlGrid::FirstKadrosPreview = 0;
        SetAktivFrm(3);
      }
      break;
    case 22:
    case 23:
    case 24:
      // Lets the first choice through and stops later ones, since the next line marks it with 9.
      if (was_menu_prize > 8) break;
      was_menu_prize = 9;
      plat::Sleep(150);
      // Codes 22 to 24 take PrizeMedal[0] to PrizeMedal[2].
      ToGameWithItem(ArenV[1].PrizeMedal[code - 22]);
      break;
    case 25:
      SetAktivFrm(1);
      LvlGrid::SLvlOld = -1;
      Menu_NeedPrintRecords = 0;
      // The paused stage's level, on its own tab with its files and buttons.
      LvlGrid::SelectLevel(ArenV[1].LevelNom);
      break;
    case 26:
      GameChangeStatus = 11;
      break;
    case 27:
      SwapIntFlg(org2n[org2::Menu_LvlExtra]);
      break;
    case 28:
      GameResultScreen_MayUseESC = 0;
      SetAktivFrm(1);
      break;
    case 29:
      SwapIntFlg(org2n[org2::KmdKeyZamen]);
      break;
    case 30:
      SetAktivFrm(MenuRootFrame);
      break;
    case 31:
      SwapIntFlg(org2n[org2::ManualZapretVBO]);
      break;
    case 32:
      // Switches between two distances: 400 becomes 200, and 200 becomes 400. Both must stay on
      // their own side of 300, or the tick box drawn by looks.cpp would show the wrong state.
      org2n[org2::GrassVisHafKvad] = org2n[org2::GrassVisHafKvad] > 299 ? 200 : 400;
      break;
    case 33:
      org2n[org2::GrasRVisHafKvad] = org2n[org2::GrasRVisHafKvad] > 299 ? 180 : 340;
      break;
    case 34:
      SwapIntFlg(org2n[org2::DrawFPS]);
      break;
    case 35:
      SwapIntFlg(speFlag_Use60FOV);
      // Turning the switch off returns to the stored configuration value; the next line copies the
      // result into glaz1[0] as well.
      glaz1_GlobFOV_const = speFlag_Use60FOV ? 60 : spe_HranKonfigFOV;
      glaz1[0] = glaz1_GlobFOV_const;
      break;
    case 36:
      SwapIntFlg(speFlag_PoorSparks);
      SetKubs_PoorSparks();
      break;
    case 49:
    case 50:
      // Motor and armour share one allowance and are paid from the captain's reserve points,
      // whereas the six skills below have an allowance each and are paid from skiPoints.
      if (skiMotorArmor_wasRgUp > 0 && Glob_Captain_ReservSkilPoints > 0) {
        --skiMotorArmor_wasRgUp;
        --Glob_Captain_ReservSkilPoints;
        if (code == 49) {
          int r = HeroV[1].rangMotor + 1;
          Trambuem(0, r, 3);
          HeroV[1].rangMotor = r;
        } else {
          Count1.SpePribArmorLevel();
        }
      }
      break;
    case 51:
      RaiseSkill(ski1_now, ski1_wasRgUp);
      break;
    case 52:
      RaiseSkill(ski2_now, ski2_wasRgUp);
      break;
    case 53:
      RaiseSkill(ski3_now, ski3_wasRgUp);
      break;
    case 54:
      RaiseSkill(ski4_now, ski4_wasRgUp);
      break;
    case 55:
      RaiseSkill(ski5_now, ski5_wasRgUp);
      break;
    case 56:
      RaiseSkill(ski6_now, ski6_wasRgUp);
      break;
    default:
      break;
  }
}

void _Menu_Sbor::ToGameWithItem(int kind) {
  // Only a loaded level can be started. In another state the player is sent back to frame 1 and no
  // item is given.
  if (GameChangeStatus != 2) {
    SetAktivFrm(1);
    Menu_NeedPrintRecords = 0;
    return;
  }
  GameToMenu_TBufUpdate();
  // The pause frame is activated when the game takes over (the mode change),
  // not here: the loading frame stays up while the start waits, with its
  // start items and their pictures, no longer clickable (Menu_ToGame
  // releases them).
  flagEtapStart = 1;
  HeroSlots_TryAddStaPrize(kind);
  for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) KnoShow(i, 0, 1);
  org2n[org2::Car_NomVers] = 3;
  StopChain(0);
  StopChain(1);
  ListRecords_ReInit();
  // Frm3Update does nothing at 3, so no further item key is read and the level is not loaded
  // again.
  GameChangeStatus = 3;
  // Set a little longer than the start wait of 1250 below.
  Menu_BlockAnyKmd_AnTime = 1340;
  GameChangeStatus_Wait = 1250;
}

void _Menu_Sbor::UpdateHintInfo(t_MenuKno* kno) {
  if (kno == nullptr) return;
  const int* k = kno->n;
  // While a status message is up, a button that is enabled but not drawn leaves it in place.
  if (MenuAlterStatusBar > 0 && k[tMK::E] == 1 && k[tMK::RenderE] == 0) return;
  // A hint needs a line number in both languages; if either is negative, the hint is switched off
  // instead of keeping the previous button's text.
  if (k[tMK::Hint1_EngTBufNom] >= 0 && k[tMK::Hint1_LocTBufNom] >= 0)
    HintOn(1, menu::TBufGruForKnoHints, k[tMK::Hint1_EngTBufNom], k[tMK::Hint1_LocTBufNom]);
  else
    menu::NowHint1_E = 0;
  if (k[tMK::Hint2_EngTBufNom] >= 0 && k[tMK::Hint2_LocTBufNom] >= 0)
    HintOn(2, menu::TBufGruForKnoHints, k[tMK::Hint2_EngTBufNom], k[tMK::Hint2_LocTBufNom]);
  else
    menu::NowHint2_E = 0;
}

void _Menu_Sbor::SetFrmStartHint(int a, int b, int c, int d) {
  HintOn(1, menu::TBufGruForKnoHints, a, b);
  // With c at 0 or less the second hint is left as it is, not cleared.
  if (c > 0) HintOn(2, menu::TBufGruForKnoHints, c, d);
}

void _Menu_Sbor::PultKno_On() {
  // Buttons 0 and 1 are only enabled and keep their RenderE, while 2 to 5 are also made visible.
  if (t_MenuKno* k = Kno(0)) k->n[tMK::E] = 1;
  if (t_MenuKno* k = Kno(1)) k->n[tMK::E] = 1;
  for (int i = 2; i <= 5; ++i) KnoShow(i, 1, 1);
}

void _Menu_Sbor::GameResEnableInfoKno() {
  // The flag limits this to one run, so buttons changed afterwards are not forced on again at each
  // update.
  if (GP_GameResEnableInfoKno) return;
  GP_GameResEnableInfoKno = 1;
  for (int i = menu::Kno_FinalTableFirst; i <= menu::Kno_FinalTableLast; ++i) KnoShow(i, 1, 1);
}

void _Menu_Sbor::sel_FrmPersonAfterDej(int) {}

int _Menu_Sbor::PredFrame() { return PredSelFrm; }
void _Menu_Sbor::ResetMachine() {
  // With -1 no frame counts as open, so the next SetAktivFrm does its full setup even for the
  // frame shown now, and frame 1 loads its start hint file again.
  PredSelFrm = -1;
  StartHintLoaded = 0;
}
