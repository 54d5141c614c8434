/*
 * Ties the program's modes (menu, game, shader view and three editors) to one switcher, Root_IPPI,
 * and holds the per-step work of the menu and the game. A step function reads input, updates and
 * draws, and asks for another mode through Set_ChangeTo; the function registered for that pair of
 * modes then adjusts field of view, sound, cursor and controls. The two sides communicate through
 * shared globals, chiefly GameChangeStatus and the org2n switches, so a transition has to leave
 * them as the next step expects. init_Sbor must succeed before any of this is registered.
 */
#include "app/zormodes.h"

#include <AL/al.h>

#include "app/config.h"
#include "app/globals.h"
#include "app/ikmd.h"
#include "app/ikmd2.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "app/window.h"
#include "editors/editmodes.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

Pro_ZOR_Elements* NowProj = &ZOR_ELS;

// Movement bindings parked by Game_ToEdit1 while the editor is open and put back by Edit1_ToGame.
int ik_ForwVers2_fromEd = 0, ik_BackVers2_fromEd = 0, ik_LeftVers2_fromEd = 0,
    ik_RightVers2_fromEd = 0;
int Menu_FirstFrame = 1;

// Takes coordinates relative to the window. In windowed mode the window's left and top are added,
// so (400, 300) in a window at (200, 100) becomes (600, 400); in full screen, or if the rectangle
// can't be read, they are used unshifted.
void CursorTo(int x, int y) {
  if (!Ekran.FullScreen && hWnd != nullptr) {
    plat::Rect r = {0, 0, 0, 0};
    if (plat::GetWindowRect(hWnd, &r)) {
      x += r.left;
      y += r.top;
    }
  }
  plat::SetCursorPos(x, y);
}
void CursorToCentre() { CursorTo(Ekran.CentrX, Ekran.CentrY); }

Pro_ZOR_Elements::Pro_ZOR_Elements() : zapas(0) {}

// Returns 0 before registering any mode if FirstInitALL fails. SetMain gives a mode its step,
// SetSmena the function for one ordered pair, so each direction needs its own entry. The model and
// land editors are linked only with Edit1, and Edit1 with the game, so leaving them for the menu
// goes back through both.
int Pro_ZOR_Elements::init_Sbor() {
  WrkOne.Init_StartPart();
  if (!MainEtap.FirstInitALL()) return 0;
  t_Root_IPPI& r = Root_IPPI;
  r.SetMain(ippi_Menu, ippi_zor1::Menu_Step);
  r.SetSmena(ippi_Menu, ippi_Game, ippi_zor1::Menu_ToGame);
  r.SetSmena(ippi_Menu, ippi_Shaders, ippi_zor1::Menu_ToShaders);
  r.SetMain(ippi_Game, ippi_zor1::Game_Step);
  r.SetSmena(ippi_Game, ippi_Menu, ippi_zor1::Game_ToMenu);
  r.SetSmena(ippi_Game, ippi_Edit1, ippi_zor1::Game_ToEdit1);
  r.SetMain(ippi_Shaders, ippi_zor1::Shaders_Step);
  r.SetSmena(ippi_Shaders, ippi_Menu, ippi_zor1::Shaders_ToMenu);
  r.SetMain(ippi_Edit1, ippi_zor1::Edit1_Step);
  r.SetSmena(ippi_Edit1, ippi_Game, ippi_zor1::Edit1_ToGame);
  r.SetSmena(ippi_Edit1, ippi_EditMdl, ippi_zor1::Edit1_ToEditMdl);
  r.SetSmena(ippi_Edit1, ippi_EditLands, ippi_zor1::Edit1_ToEditLands);
  r.SetMain(ippi_EditMdl, ippi_zor1::EditMdl_Step);
  r.SetSmena(ippi_EditMdl, ippi_Edit1, ippi_zor1::EditMdl_ToEdit1);
  r.SetMain(ippi_EditLands, ippi_zor1::EditLands_Step);
  r.SetSmena(ippi_EditLands, ippi_Edit1, ippi_zor1::EditLands_ToEdit1);
  EditLin1.Init(9, 0.63f, 0.85f, 0.2f, 0.035f, 0.63f, 0.65f, 0.2f, 0.035f, 0, 1, 1);
  return 1;
}

void Pro_ZOR_Elements::DrawFPSec() const {
  if (org2n[org2::DrawFPS] == 0) return;
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  Print2D(5, static_cast<short>(Ekran.H - 35), 0, 0, 100, 0, PrintFPS_TBuf, 0, 0, 0);
}

// A null panel draws nothing, and a collapsed one only its base.
void Pro_ZOR_Elements::EditLin1_Draw(const t_LinesPole1* panel) const {
  if (panel == nullptr) return;
  NomBlend(0);
  ColorMatF(1, 0.1f, 0.5f, 0.4f);
  Tex_KombiCase(1, 0, 0, -1, 0);
  panel->DrawWndBase();
  if (panel->Collapsed) return;
  ColorMatF(1, 0.3f, 1, 1);
  static const int kMsg[7] = {32, 34, 35, 36, 5, 5, 33};
  for (int line = 1; line <= 7; ++line) {
    // Message texts are data: passed as an argument, never as the format.
    TBufUpdate(0, GTBuf_LinesPoleText, "%s", MsgBase(kMsg[line - 1]));
    panel->PrintLineXTBuf(line, 0, GTBuf_LinesPoleText, 100, 1);
  }
  // A cursor line outside 1 to 7 means no row is highlighted.
  if (panel->KursorLine >= 1 && panel->KursorLine <= 7) {
    NomBlend(34);
    ColorMatF(0.5f, 0.6f, 0.6f, 0.3f);
    Tex_KombiCase(1, 0, 11, -1, 0);
    panel->DrawLineUK();
  }
}

void EditLin1_KnoCases(int line) {
  if (line == 1) cWinPopUpMenu::ProcMsg(541);
}

void Pro_zor__InitKmdCallOrg(IKmd2& command, int id) {
  command._Kmd2_StatusInit1(id, 192, 0, 0, 0, 0, "x");
  command.SetInit_SpeType(0);
  command.SetInit_ToggleSys(1);
  command.SetInit_UseInterval(200, 0);
  command.SetInit_WayPrior(0, 0);
  command.SetActiveOn();
}

// Only Edit1 counts as the editor here; in the model and land editors both functions return 0.
int AktivIPPI_ResidentOfGame() { return org2n[org2::AktivIPPI] == ippi_Game ? 1 : 0; }
int AktivIPPI_ResidentOfEditor() { return org2n[org2::AktivIPPI] == ippi_Edit1 ? 1 : 0; }

namespace ippi_zor1 {

int Menu_Step() {
  MouseCoordRoot();
  // While the block timer is non-zero, menu commands are not taken and the timer runs down
  // instead.
  if (Menu_BlockAnyKmd_AnTime == 0)
    _Menu_Sbor::PriemKmd();
  else
    zn::ToZero(Menu_BlockAnyKmd_AnTime, gFrameTime);
  // Returns at once, so the menu is neither updated nor drawn in this step.
  if (GameChangeStatus == 11) {
    Root_IPPI.Set_ChangeTo(ippi_Game);
    return 1;
  }
  const int frame = menu::TekFrame;
  if (frame == 5) {
    if (ik_EscF12[0].TryKmd(1) || GlobKmd_KnoSmenFlag == 0) {
      nsMKeys::nFlushProc();
      GlobKmd_KnoSmenFlag = 0;
      _Menu_Sbor::SetAktivFrm(4);
    }
  } else if (frame == 4 || frame == 6) {
    if (ik_EscF12[0].TryKmd(1)) _Menu_Sbor::SetAktivFrm(MenuRootFrame);
  } else if (frame == 7) {
    // The permission flag is tested first, so Esc is not even polled until the result screen may
    // be left.
    if (GameResultScreen_MayUseESC && ik_EscF12[0].TryKmd(1)) _Menu_Sbor::SetAktivFrm(1);
  } else if (GameChangeStatus == 10 && ik_EscF12[0].TryKmd(1)) {
    // Resuming from frame 1 first moves the menu to frame 2, since Game_ToMenu keeps the current
    // frame when the level has no result yet. The selected level changes only if its picture
    // loads.
    if (frame == 1) {
      _Menu_Sbor::SetAktivFrm(2);
      Menu_NeedPrintRecords = 1;
      const int level = ArenV[1].LevelNom;
      if (LvlGrid::PreFoto.LoadImg(LvlGrid::FotoLvlFileName(level), LvlGrid::ArhivLvlFoto)) {
        StartFotoLevelPix_ReInit(&LvlGrid::PreFoto);
        LvlGrid::SelectedLvl = static_cast<short>(level);
      }
    }
    plat::ShowCursor(0);
    Root_IPPI.Set_ChangeTo(ippi_Game);
  }
  ik_KmdCase_2.TryKmd(0);
  _Menu_Sbor::Update0();
  if (GameChangeStatus == 3) {
    if (GameChangeStatus_Wait > 0) zn::ToZero(GameChangeStatus_Wait, gFrameTime);
    if (GameChangeStatus_Wait <= 0) {
      // Entry 300 is console-writable: only a loaded vehicle slot is copied.
      const int v = org2n[org2::Car_NomVers];
      // The range tests must come before Rulo[v] is read: -1 stops at the first test. The player's
      // own slot is skipped, as it would be copied onto itself.
      if (v >= 0 && v <= Rulo_Last && v != Rulo_Player && Rulo[v].n[tCar::Status] == 1)
        Rulo[v].CopyTo(Rulo[Rulo_Player]);
      Root_IPPI.Set_ChangeTo(ippi_Game);
    }
  }
  _UniIS_Cases::Cases_UniIStringUpdate();
  Ekran_ClearF(Ekran, 0, 0, 0);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  _Menu_Sbor::Render_Menu0();
  if (InputUserName_StringE)
    _UniIS_Cases::InputUserNameDrawString();
  else if (KmdCase_2_StringE)
    _UniIS_Cases::KmdCase_2_DrawString();
  if (Menu_FirstFrame) {
    Menu_FirstFrame = 0;
    if (NotSound() == 0) alSourceStop(ZSrcChain[0]);
  }
  return 1;
}

int Game_Step() {
  if (org2n[org2::MouseControlView] == 0) MouseCoordRoot();
  // Menu_ToGame normally sets this counter to 250. Until it has run out, the cursor is held at the
  // centre and the game is drawn but not updated.
  if (!zn::ToZeroi(Glob_BuksGameAfterMenu)) {
    CursorToCentre();
  } else {
    GlobHero_MonolitStop = 0;
    // These per-frame counts are cleared before Update so that entries from the previous frame do
    // not carry over.
    masPFgrAlfaTree_NowKlv = 0;
    NowIn_masSvetik = 0;
    NowIn_masLandSvetik = 0;
    Glob_PribForKadr = 0;
    if (G_EtapResult == 0) {
      _Game_Sbor::PriemKmd(1);
      if (org2n[org2::Car_MouseTurn] > 0 && org2n[org2::HeroFreeLook] == 0) {
        int x;
        // Keeps x on the screen while y is pinned to the centre: with a width of 1024, 1100 gives
        // 1023 and -5 gives 0.
        if (gMX > Ekran.W - 1)
          x = Ekran.W - 1;
        else if (gMX < 0)
          x = 0;
        else
          x = MouseX(0, 1);
        CursorTo(x, Ekran.CentrY);
      }
    }
    // Indexed by digit key, so entry 0 is unused; keys 4 and 5 both ask for 105. The first key
    // that fires ends the loop.
    static const int kAruj[6] = {0, 0, 102, 103, 105, 105};
    for (int i = 1; i <= 5; ++i)
      if (ik_Digits[i].TryKmd(1)) {
        _Game_Sbor::TrySwitchAruj(kAruj[i]);
        break;
      }
    // Esc works only during normal play without a result, while status 200 leaves for the menu
    // regardless of either.
    if (GameChangeStatus == 20 && G_EtapResult == 0) {
      if (ik_EscF12[0].TryKmd(1)) Root_IPPI.Set_ChangeTo(ippi_Menu);
    } else if (GameChangeStatus == 200) {
      Root_IPPI.Set_ChangeTo(ippi_Menu);
    }
    if (G_EtapResult == 0 && ik_EditMode.TryKmd(1)) Root_IPPI.Set_ChangeTo(ippi_Edit1);
    _Game_Sbor::Update(1);
    masPFgrAlfaTree_Sort();
    ZSrcChain_Rezident();
    _Game_Sbor::AfterAllUpdate_BeforeNormRender();
  }
  _Game_Sbor::Render_GSet1();
  _Game_Sbor::Render_GMain();
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  _Game_Sbor::Render_GExtra1();
  return 1;
}

int Menu_ToGame() {
  // A start from the loading frame leaves the menu on the pause frame, where
  // the game's return finds it; the loading frame's start items go now.
  if (GameChangeStatus == 3) {
    _Menu_Sbor::SetAktivFrm(2);
    Glob_Frm3_EtapLoaded = 0;
    StaPrizeTex_Sbros();
  }
  glaz1[0] = glaz1_GlobFOV_const;
  menu::NowHint1_E = 0;
  menu::NowHint2_E = 0;
  AfterTime_Hint1 = 1650;
  CursorToCentre();
  // A one-shot flag: it skips the 250 delay for this entry only.
  if (Glob_BuksGameAfterMenu_AfterLoadEtap) {
    Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
    Glob_BuksGameAfterMenu = 0;
  } else {
    Glob_BuksGameAfterMenu = 250;
  }
  ZSrc_SwitchToGame(0);
  BigMenuFonPix.SbrosTex();
  // Starts the game with a minimal frame time, so time spent in the menu or switching does not
  // reach the first update.
  gFrameTime = 1;
  // Has to follow the test for status 3 above, which would otherwise never match. Status 20 is
  // also what lets Esc work in Game_Step.
  GameChangeStatus = 20;
  org2n[org2::Kursor0Mute] = 1;
  plat::ShowCursor(0);
  return 1;
}

int Menu_ToShaders() {
  menu::NowHint1_E = 0;
  menu::NowHint2_E = 0;
  AfterTime_Hint1 = 1650;
  CursorToCentre();
  glaz1[0] = 90;
  org2n[org2::MouseControlView] = 1;
  ZSrc_SwitchToGame(0);
  gFrameTime = 1;
  return 1;
}

int Shaders_ToMenu() {
  ZSrc_SwitchToMenu(0);
  glaz1[0] = glaz1_GlobFOV_const;
  org2n[org2::MouseControlView] = 0;
  org2n[org2::Car_ZoomLook] = 0;
  Menu_SetVPortStd();
  return 1;
}

// With a result the menu opens on frame 7 and the status is left alone. Otherwise status 10 marks
// a paused game, which Menu_Step needs before Esc can resume it.
int Game_ToMenu() {
  glaz1[0] = 60;
  ZSrc_SwitchToMenu(0);
  org2n[org2::Car_ZoomLook] = 0;
  Menu_SetVPortStd();
  if (G_EtapResult > 0) {
    _Menu_Sbor::SetAktivFrm(7);
  } else {
    GameToMenu_TBufUpdate();
    BigMenuFonPix_Init(&menu::imgFonFrm2);
    ListRecords_Update();
    GameChangeStatus = 10;
  }
  return 1;
}

int Game_ToEdit1() {
  IK_* h = ik_hero;
  ik_ForwVers2_fromEd = h[ik_hero_Forw].n[IK_::n_Vers2];
  ik_BackVers2_fromEd = h[ik_hero_Back].n[IK_::n_Vers2];
  ik_LeftVers2_fromEd = h[ik_hero_Left].n[IK_::n_Vers2];
  ik_RightVers2_fromEd = h[ik_hero_Right].n[IK_::n_Vers2];
  // Runs after the four values are saved, and relies on the movement indices being consecutive
  // from Forw to Right.
  for (int i = ik_hero_Forw; i <= ik_hero_Right; ++i) h[i].n[IK_::n_Vers2] = 0;
  h[ik_hero_Forw].n[IK_::n_Vers3] = 0;
  org2n[org2::SoundMute] = 1;
  org2n[org2::WinPopUpMenu] = 1;
  org2n[org2::FreeOuterKamera] = 1;
  org2n[org2::MouseControlView] = 1;
  org2n[org2::UpdateInEditor] = 0;
  org2n[org2::Kursor0Mute] = 0;
  plat::ShowCursor(1);
  if (org2n[org2::Ed_MemKamLastPosition] > 0 && Camera1 != nullptr) {
    const mV3 p = Edit_KameraJumpPos[0];
    // The look offset is taken before the camera moves, so the direction survives the jump:
    // position (0,0,0) looking at (0,0,-1), moved to (10,5,0), looks at (10,5,-1).
    const mV3 d = Camera1->m_vView - Camera1->m_vPosition;
    Camera1->m_vPosition = p;
    Camera1->m_vView = p + d;
  }
  G_UchotIgnorVictory = 1;
  org2n[org2::OtrUchotIgnorVictory] = 1;
  return 1;
}

// Expects Game_ToEdit1 to have run first; otherwise the saved bindings are still 0 and the
// movement keys would lose their second binding. The forward key's Vers3 is not saved but set to a
// fixed 38.
int Edit1_ToGame() {
  IK_* h = ik_hero;
  h[ik_hero_Forw].n[IK_::n_Vers3] = 38;
  h[ik_hero_Forw].n[IK_::n_Vers2] = static_cast<short>(ik_ForwVers2_fromEd);
  h[ik_hero_Back].n[IK_::n_Vers2] = static_cast<short>(ik_BackVers2_fromEd);
  h[ik_hero_Left].n[IK_::n_Vers2] = static_cast<short>(ik_LeftVers2_fromEd);
  h[ik_hero_Right].n[IK_::n_Vers2] = static_cast<short>(ik_RightVers2_fromEd);
  gFrameTime = 1;
  org2n[org2::SoundMute] = 0;
  org2n[org2::WinPopUpMenu] = 0;
  org2n[org2::FreeOuterKamera] = 0;
  org2n[org2::MouseControlView] = 0;
  plat::ShowCursor(0);
  // Remembers where the editor camera stood, for the next Game_ToEdit1 to return to if that option
  // is on.
  if (Camera1 != nullptr) Edit_KameraJumpPos[0] = Camera1->m_vPosition;
  return 1;
}

}  // namespace ippi_zor1
