/*
 * Runs one frame of the level, model and land editors and of the shader test screen, and swaps
 * shared state when one editor gives way to another. The steps poll keys, then update, then draw;
 * a mode change is only requested through Root_IPPI.Set_ChangeTo, and the step still finishes its
 * frame. The transitions keep the camera lock, the speed and the background switch in shared
 * globals, so entering and leaving an editor must come in pairs. Console requests arrive as values
 * in org2n and are cleared once handled.
 */
#include "editors/editmodes.h"

#include <GL/gl.h>

#include <fstream>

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
#include "app/zormodes.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "render/render.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace {
int gEdit1First = 1;
int gShadersFirst = 1;

// Console reaction: 6 repeats the last entry with Shift held, 5 asks for one.
void ConsoleReaction() { oneLogRea::x(nsMKeys::n[16] ? 6 : 5); }

// The request is cleared before the dialog opens, so one request opens it once.
void ColorDlgRequest() {
  if (org2n[org2::ColorDlg] == 0) return;
  org2n[org2::ColorDlg] = 0;
  GetNewColor(GenClrR, GenClrG, GenClrB, 0);
}

// Any nonzero value counts as on: 0 becomes 1, while 1 or 2 becomes 0.
void ToggleOrg(int i) { org2n[i] = org2n[i] ? 0 : 1; }

// The land numbers of console-set requests are checked before use.
int LandOk(int land) { return land >= 0 && land <= Land_Last; }

// The camera is made on the first call and reused after that, so its place in the test scene is
// kept from frame to frame.
void EnsureShadersCamera() {
  if (CameraShaders != nullptr) return;
  CameraShaders = new CCamera;
  CameraShaders->PositionCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);
}

// Land editor clipboards.
float UV2_0 = 0, UV2_1 = 0, UV2_0_2 = 0, UV2_1_2 = 0;

// The land editor's scene, cursor lines, message line and console line.
void LandsDraw() {
  _Edit_Sbor::Render_EditLands_Set1();
  _Edit_Sbor::Render_Main();
  _Edit_Sbor::Render_EditLands_Extra();
  if (KmdCase_2_StringE) _UniIS_Cases::KmdCase_2_DrawString();
}
}  // namespace

// The array is a function-local static, so every caller shares the same four commands and pointers
// into it stay valid for the whole run.
IKmd2* inerZOR1Edit1Kmd() {
  static IKmd2 k[4];
  return k;
}

IKmd2* inerZOR1ShadersKmd() {
  static IKmd2 k[14];
  return k;
}

// Only the flags change here. The command arrays keep their contents until the next step reads its
// file again.
void EditModes_ResetFirstCalls() {
  gEdit1First = 1;
  gShadersFirst = 1;
}

// This tests the key's state, not a press, so it stays 1 on every frame the key is held.
// Edit1_Step takes it as a second way to give the ik_Multip command.
int spe_ik_8Mult() {
  const short* n = nsMKeys::n;
  return (n[56] && !n[16] && !n[17] && !n[74]) ? 1 : 0;
}

namespace ippi_zor1 {

int Edit1_Step() {
  IKmd2* k = inerZOR1Edit1Kmd();
  // The flag drops before the file is opened, so a missing file makes only this one call return 0;
  // later calls go on without the definitions.
  if (gEdit1First) {
    gEdit1First = 0;
    std::ifstream in("base/edit0_kmd.txt", std::ios::binary);
    if (!in) return 0;
    // The stream is read in sequence, so the order of entries in the file decides which command
    // lands in k[0] and which in k[1]. k[2] does not come from the file.
    IKmd2_InitFromTxtStream(k[0], in);
    IKmd2_InitFromTxtStream(k[1], in);
    in.close();
    Pro_zor__InitKmdCallOrg(k[2], ippi_Edit1);
  }
  MouseKeybJoy_SensUpFor(Root_IPPI.NomTek, &k[0], &k[3]);
  // The index is checked against the buffer before Stat is read. The label is written only while
  // the line holds at most one character, so a longer text already there is left alone.
  if (TestCar_1TBuf > 0 && gr_TBuf[0] != nullptr && TestCar_1TBuf <= gr_TBuf_Last[0] &&
      gr_TBuf[0][TestCar_1TBuf].Stat[orgT_TBuf_::n_Bukv] <= 1) {
    if (FgrGlobManipul_Sel != nullptr)
      TBufUpdate(0, TestCar_1TBuf, "F8 EdMdl");
    else
      TBufUpdate(0, TestCar_1TBuf, "No SelFgr (F8 EdLand)");
  }
  if (FgrGlobManipul_Sel != nullptr) Edit1_ManipulPrib();
  VisKlvFgr_ResetOnStartKadr();
  ALLKlvFgr_ResetOnStartKadr();
  WrkTypesCountFgr_In_IPPI();
  if (k[2].Get_Signal()) ConsoleReaction();
  MouseMove_ShadRingEdit.SlejOnFrame();
  ColorDlgRequest();
  ShiftVers_PlusMinus();
  if (ik_Multip.TryKmd(1) || spe_ik_8Mult() == 1)
    Edit_TrySetOporaFrustumToSel();
  else if (ik_Divid.TryKmd(1))
    Edit_TrySetOporaToSel();
  // The change is only requested. The rest of this frame still runs as the level editor.
  if (ik_EditMode.TryKmd(1)) Root_IPPI.Set_ChangeTo(ippi_Game);
  if (ik_EscF12[8].TryKmd(1))
    Root_IPPI.Set_ChangeTo(FgrGlobManipul_Sel != nullptr ? ippi_EditMdl : ippi_EditLands);
  ippi_Edit1_InputRootStep1();
  if (ik_EscF12[1].TryKmd(1)) ToggleOrg(org2::FrustumE);
  // Typed input starts only from the idle value -1, so a second key cannot replace an entry
  // already under way.
  if (FgrGlobManipul_Sel != nullptr) {
    if (ik_EscF12[2].TryKmd(1) && Glob_vvodF == -1)
      Glob_vvodF = -102;
    else if (ik_EscF12[3].TryKmd(1) && Glob_vvodF == -1)
      Glob_vvodF = -103;
  }
  ik_EscF12[4].TryKmd(1);
  Ed1_SpaceShifting();
  Ed1_KamSwitch();
  Ed1_Fgr_DopKombiKeys_Smen();
  if (ik_EscF12[6].TryKmd(1)) FgrCreate_RepeatKmd();
  if (FgrGlobManipul_Sel != nullptr) {
    if (ik_EscF12[0].TryKmd(1)) {
      FgrGlobManipul_Sel_Reset();
      Edit_ModeInfo_Upd = Edit_ModeInfo_UpdZna;  // the status line drops the selection now
    } else if (ik_EscF12[7].TryKmd(1))
      Fgr_RepeatKmdForSel();
  }
  // The selection is tested again because the Escape branch above may just have dropped it.
  if (FgrGlobManipul_Sel != nullptr) Edit1_MoveTurn_Sel();
  _UniIS_Cases::Cases_UniIStringUpdate();
  if (org2n[org2::Ed_FlatKamera] == 0) {
    _Edit_Sbor::TryAddIn_All();
  }
  ippi_Edit1_InputRootStep2();
  EditorStatusBar();
  if (ik_ed_Vis.TryKmd(1)) ToggleOrg(org2::VisPult_ForceDraw);

  // The signal is fetched once and offered to the panels in turn. The || chain stops at the first
  // panel that takes it, so the order of the calls is their priority, and Update1 learns through
  // grab that the signal is taken.
  const int signal = k[1].Get_Signal();
  int grab = 0;
  if (Edit1_Pult1._GrabFokusMinMax_Exe(Edit1_Pult1_KnoCases, signal) ||
      Edit1_PultVis._GrabFokusMinMax_Exe(Edit1_PultVis_KnoCases, signal) ||
      Edit1_PultVis2._GrabFokusMinMax_Exe(Edit1_PultVis2_KnoCases, signal) ||
      ZOR_ELS.EditLin1._GrabFokusMinMax_Exe(EditLin1_KnoCases, signal))
    grab = 1;
  _Edit_Sbor::Update1(signal, grab);
  GetOffNextColorMaskForEdit_tt2_Upd();

  // This is a reference, so the clamp to 0..30 is written back to the setting itself.
  int& minutes = org2n[org2::Ed_AutoSaveMinutes];
  if (minutes < 0) minutes = 0;
  if (minutes > 30) minutes = 30;
  // A changed interval restarts the countdown at 5000, so the first save after a change comes soon
  // and only later ones use the full interval. Setting 10 minutes gives 5000 once, then 10 * 60000
  // = 600000.
  if (minutes != GPriv_Ed_AutoSaveOldMinutes) {
    GPriv_Ed_AutoSaveOldMinutes = minutes;
    GPriv_Ed_AutoSaveWait = 5000;
  }
  if (minutes > 0) {
    zn::ToZero(GPriv_Ed_AutoSaveWait, gFrameTime);
    if (GPriv_Ed_AutoSaveWait == 0) {
      Edit1_TryAutoSaveLevel();
      GPriv_Ed_AutoSaveWait = minutes * 60000;
    }
  }

  _Edit_Sbor::Render_Set1();
  _Edit_Sbor::Render_Main();
  _Edit_Sbor::Render_Extra1();
  // The 2D overlay is laid out in window pixels, so the viewport must span the whole window again
  // after the scene.
  glViewport(0, 0, Ekran.W, Ekran.H);
  const int began = Begin2D(0, Ekran.W, 0, Ekran.H);
  ZOR_ELS.EditLin1_Draw(&ZOR_ELS.EditLin1);
  // End2D runs only if Begin2D reported that it began, which keeps the pair balanced.
  if (began) End2D();
  RenderInputString();

  // The request holds the land number plus one, so 0 can mean no request: 1 bakes land 0. It is
  // cleared even when the number is out of range, otherwise it would be tried again every frame.
  // If both requests are set, the second waits for a later frame.
  if (org2n[org2::DoLandSvetoFoto] > 0) {
    const int land = org2n[org2::DoLandSvetoFoto] - 1;
    if (LandOk(land)) {
      if (org2n[org2::SvetoLandSlowOld])
        _Edit_Sbor::ShadFotoLand(land);
      else
        _Edit_Sbor::ShadTextureLand(land);
    }
    org2n[org2::DoLandSvetoFoto] = 0;
  } else if (org2n[org2::DoLandFotoFgrs] > 0) {
    const int land = org2n[org2::DoLandFotoFgrs] - 1;
    // 999 and above photograph the hero's surroundings.
    if (LandOk(land) || land >= 999) _Edit_Sbor::Foto_FgrsOnLand(land);
    org2n[org2::DoLandFotoFgrs] = 0;
  }
  return 1;
}

int EditMdl_Step() {
  MouseCoordRoot();
  ik_KmdCase_2.TryKmd(0);
  ColorDlgRequest();
  ShiftVers_PlusMinus();
  if (ik_EditMode.TryKmd(1)) Root_IPPI.Set_ChangeTo(ippi_Edit1);
  _UniIS_Cases::Cases_UniIStringUpdate();
  // The double-click timer runs down until it first falls below zero and then rests there: 5 with
  // a frame time of 16 ends at -11.
  if (EdMdl_L_DblKlik >= 0) EdMdl_L_DblKlik -= gFrameTime;
  EditorStatusBar();
  MdlMenuSpec.X = EdMdl_LeftWinsW;
  MdlMenuSpec.Y = Ekran.CentrY;
  _Edit_Sbor::UpdateMdl();
  // Both flat views get the same scale, so lengths compare directly between top and front.
  const float scale = EdMdl_ScaleFactor + EdMdl_ScaleFactorDop;
  _Edit_Sbor::RenderMdl_PerspSet(EdMdl_LeftWinsW);
  _Edit_Sbor::RenderMdl_Persp();
  _Edit_Sbor::RenderMdl_TopSet(EdMdl_TopWinY, EdMdl_LeftWinsW, EdMdl_TopWinH, scale);
  _Edit_Sbor::RenderMdl_Top();
  _Edit_Sbor::RenderMdl_FrontSet(EdMdl_LeftNizWinY, EdMdl_LeftWinsW, EdMdl_LeftNizWinH, scale);
  _Edit_Sbor::RenderMdl_Front();
  _Edit_Sbor::RenderMdl_Extra();
  if (KmdCase_2_StringE) _UniIS_Cases::KmdCase_2_DrawString();
  return 1;
}

int EditLands_Step() {
  MouseCoordRoot();
  EditLand_VrtUV2_TrySave();
  ik_KmdCase_2.TryKmd(0);
  ColorDlgRequest();
  ShiftVers_Lands_PlusMinus();
  if (ik_EditMode.TryKmd(1)) Root_IPPI.Set_ChangeTo(ippi_Edit1);
  if (ik_EscF12[1].TryKmd(1)) ToggleOrg(org2::FrustumE);
  ik_EscF12[4].TryKmd(1);
  // A jump of 0 marks an axis line as not set; the line tools and the drawing both test it, so the
  // other fields can stay.
  if (ik_EscF12[0].TryKmd(1)) AxisLine1_Jump = AxisLine2_Jump = 0;

  // The piece number is clamped before it indexes Land, since it may have been changed elsewhere.
  if (LandSelected < 0) LandSelected = 0;
  if (LandSelected > Land_Last) LandSelected = Land_Last;
  // The piece keys come first: they lead back from a piece that is not loaded.
  bool pieceKey = true;
  // At either end of the range the key is still taken but the piece stays, and the vertex keys are
  // skipped for this frame.
  if (ik_Divid.TryKmd(1)) {
    if (LandSelected > 0) --LandSelected;
  } else if (ik_Multip.TryKmd(1)) {
    if (LandSelected < Land_Last) ++LandSelected;
  } else {
    pieceKey = false;
  }
  if (!Land[LandSelected].loaded) {
    TBufUpdate(0, Edit_ModeInfo_TBuf,
               "EdL: \xC7\xE5\xEC\xEB\xFF %d \xED\xE5-\xE7\xE0\xE3\xF0\xF3\xE6\xE5\xED\xE0.",
               LandSelected);
    Edit_ModeInfo_Upd = 1000;
    // The step ends here, but the frame is still drawn: the message shows.
    LandsDraw();
    return 1;
  }
  cTerra& land = Land[LandSelected];
  // Vertices are numbered row by row, so one step along a row is 1 and one step across rows is
  // vertsPerSide. With 33 per side, vertex 40 moves to 7 or 73.
  if (!pieceKey) {
    int& vertex = LandSelectedVertex[LandSelected];
    if (ik_edL_up.TryKmd(1))
      --vertex;
    else if (ik_edL_dn.TryKmd(1))
      ++vertex;
    else if (ik_edL_left.TryKmd(1))
      vertex -= land.vertsPerSide;
    else if (ik_edL_rt.TryKmd(1))
      vertex += land.vertsPerSide;
  }
  int& v = LandSelectedVertex[LandSelected];
  // The clamp also catches a step off the edge: vertex 3 minus 33 gives -30, which becomes 0.
  if (v < 0) v = 0;
  if (v > land.vertexCount - 1) v = land.vertexCount - 1;
  // Digits 1 and 2 copy and paste one UV2 pair, 3 and 4 a second one. The pairs do not belong to a
  // piece, so they can be carried from one land to another. Pasting goes through
  // EditLand_VrtUV2_SetZna, so UpdateEditLands below refreshes the buffer before this frame is
  // drawn.
  if (ik_Ctrl.TryKmd(1) && land.uv2 != nullptr) {
    if (ik_Digits[1].TryKmd(1)) {
      UV2_0 = land.uv2[2 * v];
      UV2_1 = land.uv2[2 * v + 1];
    } else if (ik_Digits[2].TryKmd(1)) {
      EditLand_VrtUV2_SetZna(LandSelected, v, UV2_0, UV2_1);
    } else if (ik_Digits[3].TryKmd(1)) {
      UV2_0_2 = land.uv2[2 * v];
      UV2_1_2 = land.uv2[2 * v + 1];
    } else if (ik_Digits[4].TryKmd(1)) {
      EditLand_VrtUV2_SetZna(LandSelected, v, UV2_0_2, UV2_1_2);
    }
  }
  _UniIS_Cases::Cases_UniIStringUpdate();
  EditorStatusBar();
  _Edit_Sbor::UpdateEditLands();
  LandsDraw();
  if (org2n[org2::ExportGeneralHMap] > 0) {
    const int n = org2n[org2::ExportGeneralHMap] - 1;
    if (LandOk(n) && LandNomOK(n)) cTerra::LandToGrayBMP24(n, "GrayLand");
    org2n[org2::ExportGeneralHMap] = 0;
  }
  return 1;
}

int Shaders_Step() {
  IKmd2* k = inerZOR1ShadersKmd();
  if (gShadersFirst) {
    gShadersFirst = 0;
    std::ifstream in("base/shader0_kmd.txt", std::ios::binary);
    if (!in) return 0;
    // Twelve definitions are read in file order into k[0] to k[11], and the code below relies on
    // those positions.
    for (int i = 0; i <= 11; ++i) IKmd2_InitFromTxtStream(k[i], in);
    in.close();
    Pro_zor__InitKmdCallOrg(k[12], ippi_Shaders);
    Glob_vvodF = -1;
  }
  // Also after a first call that found no file: the camera is needed below.
  EnsureShadersCamera();
  MouseKeybJoy_SensUpFor(Root_IPPI.NomTek, &k[0], &k[13]);

  CCamera& cam = *CameraShaders;
  const float step = FrT(0.005f, 0);
  // Moving and strafing are tested separately, so both can act in one frame; within a pair the
  // first command wins.
  if (k[3].Get_Signal())
    cam.MoveCamera(step);
  else if (k[4].Get_Signal())
    cam.MoveCamera(-step);
  if (k[5].Get_Signal())
    cam.StrafeCamera(step);
  else if (k[6].Get_Signal())
    cam.StrafeCamera(-step);
  cam.Update();

  if (k[7].Get_Signal() && k[12].Get_Signal()) ConsoleReaction();
  // Glob_vvodF carries the entry through its stages: -1 is idle, -100 means the number is being
  // typed, and -200 means it was accepted. The input is polled in the same frame that opens it,
  // and the new stage is set before ippi_Edit1_InputRootStep2 runs.
  if (Glob_vvodF == -1 && k[8].Get_Signal()) Glob_vvodF = -100;
  if (Glob_vvodF == -100 &&
      InputInt_Klient.GetInputControl(
          2, 4, "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xED\xEE\xEC\xE5\xF0 orgF[0--%d]: ", 500, 0, 0))
    Glob_vvodF = -200;
  ippi_Edit1_InputRootStep2();
  _UniIS_Cases::Cases_UniIStringUpdate();

  const int w = Ekran.W, h = Ekran.H;
  // Clearing in OpenGL obeys the colour mask and the scissor box, so both are opened up first;
  // otherwise parts of the last frame could remain.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  StartOfClearDraw1();
  Ekran_ClearF(Ekran, 0, 0, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  SetVPort(glaz1, 0, 0, w, h);
  // The modelview matrix is selected again so that the camera's transform does not depend on which
  // matrix SetVPort leaves current.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  cam.Look();

  int began = Begin2D(0, w, 0, h);
  NomBlend(0);
  ColorMat(255, 250, 100, 100);
  Tex_KombiCase(1, 0, 5, -1, 0);
  DrawQuad2D(0, 0, static_cast<float>(w), static_cast<float>(h));
  if (began) End2D();

  Svet::ProcCase(0);
  NomBlend(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  Tex_KombiCase(1, 0, 55, -1, 0);
  ColorMat(255, 255, 255, 255);
  DrawAn1::AnKubik(0, -50, 0, 1);
  DrawAn1::AnKubik(50, -5, 0, 1);
  DrawAn1::AnKubik(0, -5, 50, 1);
  DrawAn1::AnKubik(-50, -5, 0, 1);
  DrawAn1::AnKubik(0, -5, -50, 1);

  began = Begin2D(0, w, 0, h);
  NomBlend(0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  ColorMatF(1, 1, 1, 1);
  Print2D(4, menu::FPS_Y, 0, 0, EditorFont1, 0, PrintFPS_TBuf, 0, 0, 0);
  const short cx = static_cast<short>(Ekran.CentrX);
  TBufUpdate(0, 0, "KombiNorm ctrl+d  Toggle= %d", k[9].Get_Toggle());
  Print2D(cx, 10, 1, 0, 100, 0, 0, 0, 0, 0);
  TBufUpdate(0, 0, "*  KombiPere u + 9  Signal= %d", k[10].Get_Signal());
  Print2D(cx, 40, 1, 0, 100, 0, 0, 0, 0, 0);
  TBufUpdate(0, 0, "*  KeyPereKombi  9  Signal= %d", k[11].Get_Signal());
  Print2D(cx, 60, 1, 0, 100, 0, 0, 0, 0, 0);
  TBufUpdate(0, 0, "*  OnlyUp  u  Signal= %d (%d)", k[8].Get_Signal(), Glob_vvodF);
  Print2D(cx, 80, 1, 0, 100, 0, 0, 0, 0, 0);
  if (began) End2D();
  RenderInputString();
  // Each call advances the shared phase, so it moves by two increments per frame.
  SinusShdTriug();
  SinusShdTriug();
  return 1;
}

// Without a selection this returns 0 before any state is touched. Otherwise the old camera lock,
// background switch and speed are stored for EditMdl_ToEdit1 to put back.
int Edit1_ToEditMdl() {
  if (FgrGlobManipul_Sel == nullptr) return 0;
  old_Ed_KamLock = Camera1_LookToFlag;
  Camera1_LookToFlag = 1;
  Edit_Camera1ViewOnFgr = FgrGlobManipul_Sel;
  EdMdl_MeshUnderConstr = FgrGlobManipul_Sel->n[n_Fgr_Mesh];
  _Mesh_Sbor::Mesh0_ToMasterMdl(0, EdMdl_MeshUnderConstr);
  old_Ed_DrawFon = org2n[org2::Ed_DrawFon];
  org2n[org2::Ed_DrawFon] = 1;
  old_Ed_kSpeed = kSpeed;
  kSpeed = EdMdl_kSpeed;
  // Code that uses the frame time before it is next set advances by one unit, not by the time the
  // switch took.
  gFrameTime = 1;
  return 1;
}

int EditMdl_ToEdit1() {
  // The model editor's speed must be stored before kSpeed is overwritten; the next entry starts
  // from it.
  EdMdl_kSpeed = kSpeed;
  kSpeed = old_Ed_kSpeed;
  org2n[org2::Ed_DrawFon] = old_Ed_DrawFon;
  Camera1_LookToFlag = old_Ed_KamLock;
  // The camera lets go of the figure only if it was not locked before the model editor was
  // entered.
  if (Camera1_LookToFlag == 0) Edit_Camera1ViewOnFgr = nullptr;
  gFrameTime = 1;
  return 1;
}

// The cursor is placed near the spawn pivot on the first visit to a piece only. old_Ed_DrawFon is
// shared with the model editor, which works because both editors return to Edit1 and restore it
// there.
int Edit1_ToEditLands() {
  if (LandSelected >= 0 && LandSelected <= Land_Last)
    EditLand_PlaceCursorOnce(LandSelected, SpawnItemPivot.x, SpawnItemPivot.z);
  old_Ed_DrawFon = org2n[org2::Ed_DrawFon];
  org2n[org2::Ed_DrawFon] = 1;
  gFrameTime = 1;
  return 1;
}

int EditLands_ToEdit1() {
  org2n[org2::Ed_DrawFon] = old_Ed_DrawFon;
  gFrameTime = 1;
  return 1;
}

}  // namespace ippi_zor1
