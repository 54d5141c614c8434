// The level editor's shared state, camera keys, own update, autosave and
// figure counters.
#include "editors/edit1.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

// Runs the editor's own update and holds the camera state it works on. _Edit_Sbor::Update1 goes in
// a fixed order: figure cycling, link cleanup, work on the selection, the optional game update,
// camera keys, status line, and picking last. Camera1_LookToFlag and Edit_Camera1ViewOnFgr tie
// these steps together: several of them set a lock, and Keys_Camera1 aims by it later in the same
// update. The autosave and the figure counters stand apart from this path.
t_Fgr* Edit_TempPFgr = nullptr;
int Camera1_LookToFlag = 0;
t_Fgr* Edit_Camera1ViewOnFgr = nullptr;
float kSpeed = 0.5f;
mV3 FlatKamP(0, 10, 0);
float Glob_FlatKamScale = 420;
float Glob_TransYKamLockPoint = 0, EdMdl_TransYKamDop = 0;
int Glob_WaitKubClrTog = 0;
int Edit_ModeInfo_Upd = 0;
float GenClrR = 1, GenClrG = 1, GenClrB = 1;
int Cycle3DKurs_NowVVoda = 0, Cycle3DKurs_Slot = -1;
int GPriv_Ed_AutoSaveWait = 0, GPriv_Ed_AutoSaveOldMinutes = 0;

t_MouseMoveForZna::t_MouseMoveForZna()
    : StartX(0), StartY(0), DX(0), DY(0), On(0), UnitX(0), UnitY(0) {}

void t_MouseMoveForZna::SlejOnFrame() {
  // While off, DX and DY keep the values of the last drag.
  if (On == 0) return;
  DX = MouseX(UnitX, UnitY) - StartX;
  DY = MouseY(UnitX, UnitY) - StartY;
}

void Ed1_Fgr_ShadRingEdit() {}

namespace {
// Text line of group 0 when its index was reserved.
int LineOk(int index) { return index > 0 ? 1 : 0; }

float Dist(const mV3& a, const mV3& b) { return gt3D::Magnitude(a - b); }

// Moves the eye to p keeping the looking direction.
void CameraEyeTo(const mV3& p) {
  if (Camera1 == nullptr) return;
  // Taken before the eye moves, or the old direction would be lost. Eye (0,0,0) looking at (0,0,1)
  // and moved to (5,0,0) looks at (5,0,1).
  const mV3 d = Camera1->m_vView - Camera1->m_vPosition;
  Camera1->m_vPosition = p;
  Camera1->m_vView = p + d;
}
}  // namespace

void Keys_Camera1_Sk() {
  if (ik_edit_KamSkUp.TryKmd(1)) kSpeed += 0.05f;
  if (ik_edit_KamSkDn.TryKmd(1)) kSpeed -= 0.05f;
  // Keeps the speed above zero, so the keys cannot stop or reverse: one step down from 0.05 ends
  // at 0.01, and the next step up gives 0.06.
  if (kSpeed < 0.01f) kSpeed = 0.01f;
  if (kSpeed > 12.5f) kSpeed = 12.5f;
}

void Keys_Camera1(float speed, int noLookToggle) {
  // Changes kSpeed but not the speed argument, which was copied at the call; a new kSpeed counts
  // from the next call.
  Keys_Camera1_Sk();
  const short f4 = ik_EscF12[4].n[IK_::n_Toggle];
  if (f4 == 2) speed = 0.1f;
  if (f4 == 3) speed = 10.0f;
  const int forw = ik_edit_KamForw.TryKmd(1), back = ik_edit_KamBack.TryKmd(1);
  const int left = ik_edit_KamLeft.TryKmd(1), right = ik_edit_KamRight.TryKmd(1);
  const int up = ik_edit_kam_up.TryKmd(1), down = ik_edit_kam_down.TryKmd(1);
  // The flat camera moves only its own point and returns, so Camera1 and the look lock stay
  // untouched.
  if (org2n[org2::Ed_FlatKamera] > 0) {
    if (left) FlatKamP.x += 3 * speed;
    if (right) FlatKamP.x -= 3 * speed;
    if (forw) FlatKamP.y -= 3 * speed;
    if (back) FlatKamP.y += 3 * speed;
    if (up) FlatKamP.z -= 4 * speed;
    if (down) FlatKamP.z += 4 * speed;
    return;
  }
  if (Camera1 == nullptr) return;
  if (forw) Camera1->MoveCamera(speed);
  if (back) Camera1->MoveCamera(-speed);
  if (left) Camera1->StrafeCamera(-speed);
  if (right) Camera1->StrafeCamera(speed);
  if (up) Camera1->StrafeAxis(speed, 1);
  if (down) Camera1->StrafeAxis(-speed, 1);
  if (noLookToggle == 0 && ik_edit_KamLookTo.TryKmd(1)) {
    Camera1_LookToFlag = Camera1_LookToFlag ? 0 : 1;
    // Dropping the figure makes the next lock aim at SpawnItemPivot.
    if (Camera1_LookToFlag == 0) Edit_Camera1ViewOnFgr = nullptr;
  }
  if (Camera1_LookToFlag) {
    // Done after the movement keys, so the target stays in view while the eye moves. The height is
    // added to a copy, not to the figure.
    mV3 at = Edit_Camera1ViewOnFgr != nullptr ? Edit_Camera1ViewOnFgr->Pos(1) : SpawnItemPivot;
    at.y += Glob_TransYKamLockPoint + EdMdl_TransYKamDop;
    Camera1->SetView(at.x, at.y, at.z);
  }
}

void Ed1_SetCam1_Pos(int n) {
  if (n >= 1 && n <= 5) {
    CameraEyeTo(Edit_KameraJumpPos[n]);
  } else if (n == 6) {
    CameraEyeTo(HeroV[1].pos);
  } else if (n == 7 && FgrGlobManipul_Sel != nullptr) {
    CameraEyeTo(FgrGlobManipul_Sel->Pos(1));
  }
}

int Ed1_KamSwitch_Wait = 0;

void Ed1_KamSwitch() {
  int& wait = Ed1_KamSwitch_Wait;
  if (wait > 0) {
    wait -= gFrameTime;
    return;
  }
  // Restarted before the keys are tested, so they are looked at once per wait, pressed or not.
  // With gFrameTime at 16, 13 calls return early between two tests.
  wait = 200;
  if (nsMKeys::n[74] == 0) return;  // J
  for (int d = 1; d <= 7; ++d) {
    if (ik_Digits[d].TryKmd(1)) {
      Ed1_SetCam1_Pos(d);
      return;
    }
  }
}

void SetZero_EditKamJumpPos() {
  for (mV3& p : Edit_KameraJumpPos) p = mV3(0, 0, 0);
}

void Edit1_TryAutoSaveLevel() {
  std::error_code ec;
  std::filesystem::create_directory("temp", ec);
  const int stage = ArenV[1].EtapNom;
  std::string folder = "temp/e";
  folder += stage != 0 ? std::to_string(stage) : std::string("_x");
  folder += "_autosave_" + SysDateString(1002, 1);
  // The snapshot is written under a marked name and takes its own only whole.
  const std::string part = folder + ".part";
  // Clears what a broken save left behind. create_directories returns false for a folder that
  // already exists, which would fail this save too.
  std::filesystem::remove_all(part, ec);
  Fgr_xLineika* const eight[8] = {&i1_m0, &Zon, &Kub, &Fish, &Plato, &FgrWarFly, &Fgr_Vr1, &Holm};
  int ok = std::filesystem::create_directories(part, ec) &&
           SaveLevelCollections(eight, 8, 0, part, 1);
  if (ok && std::rename(part.c_str(), folder.c_str()) != 0) {
    LogInfo("\n Error: %s could not be moved to %s\n", part.c_str(), folder.c_str());
    ok = 0;
  }
  // Covers a failed save as well as a failed rename, so no partial snapshot stays under the marked
  // name.
  if (!ok) std::filesystem::remove_all(part, ec);
  Ed1_SaveResult(ok, folder.c_str());
}

// The kind is tried first and the collection only for kinds not listed, so a figure counts once:
// wrk_Smoke adds to ALLKlv_Smoke and not to ALLKlv_i1_other. The counters are only added to; a
// recount has to start from zeroed ones.
void WrkTypesCountFgr(t_Fgr* fgr) {
  int* klv = nullptr;
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_Smoke: klv = &ALLKlv_Smoke; break;
    case wrk_OnlyDekor: klv = &ALLKlv_Dekor; break;
    case wrk_VragPushka: klv = &ALLKlv_Pushka; break;
    case wrk_Kubik: klv = &ALLKlv_Kubik; break;
    case wrk_Kubik_Rnd: klv = &ALLKlv_KubikRnd; break;
    case wrk_Stolb: klv = &ALLKlv_Stolb; break;
    case wrk_WallOBB: klv = &ALLKlv_Wall; break;
    case wrk_Sfer: klv = &ALLKlv_Sfer; break;
    case wrk_GabarNorm:
    case wrk_GabarMini:
    case wrk_GabarKlin:
    case wrk_GabarBriket:
    case wrk_GabarBolt:
    case wrk_GabarStop: klv = &ALLKlv_Gabar; break;
    case wrk_KustLug: klv = &ALLKlv_KustLug; break;
    case wrk_FishTarget: klv = &ALLKlv_FTarget; break;
    case wrk_FishPoint: klv = &ALLKlv_FPoint; break;
    default:
      switch (fgr->n[n_Fgr_VVodaID]) {
        case VVodaID_Plato: klv = &ALLKlv_Plato; break;
        case VVodaID_i1_m0: klv = &ALLKlv_i1_other; break;
        case VVodaID_Zon: klv = &ALLKlv_Zon; break;
        case VVodaID_Kub: klv = &ALLKlv_KubOther; break;
        case VVodaID_Fish: klv = &ALLKlv_FishOther; break;
        case VVodaID_Holm: klv = &ALLKlv_HolmOther; break;
        case VVodaID_FgrWarFly: klv = &ALLKlv_WarFly; break;
        case VVodaID_Fgr_Vr1: klv = &ALLKlv_Vrag1; break;
        default: return;
      }
  }
  ++*klv;
}

void Fgr_xLineika::For_WrkTypesCountFgr() {
  if (fgr == nullptr) return;
  // The bound is inclusive: the array holds capacity + 1 slots.
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].n[n_Fgr_Status] > 0) WrkTypesCountFgr(&fgr[i]);
}

void WrkTypesCountFgr_In_IPPI() {
  for (Fgr_xLineika* c : {&Plato, &i1_m0, &Zon, &Kub, &Fish, &Holm, &FgrWarFly, &Fgr_Vr1})
    c->For_WrkTypesCountFgr();
}

void _Edit_Sbor::Update1_Cycle3DKurs() {
  if (Cycle3DKurs_NowVVoda <= 0) {
    Cycle3DKurs_NowVVoda = VVodaID_i1_m0;
    Cycle3DKurs_Slot = -1;
  }
  if (ik_edit_Cycle3DKurs.TryKmd(1) == 0) return;
  Fgr_xLineika* c = Glob_GetVVodaPointerByIndex(Cycle3DKurs_NowVVoda);
  if (c == nullptr || c->fgr == nullptr) return;
  // Goes on behind the last shown slot; -1 starts at slot 0. With live slots 2 and 5, the presses
  // select 2, then 5, then nothing, then 2 again.
  for (int i = Cycle3DKurs_Slot + 1; i <= c->capacity; ++i) {
    t_Fgr* f = &c->fgr[i];
    if (f->n[n_Fgr_Status] <= 0) continue;
    Cycle3DKurs_Slot = i;
    CameraEyeTo(f->Pos(1) + mV3(25, 25, -25));
    FgrGlobManipul_Sel_Set(f);
    Camera1_LookToFlag = 1;
    Edit_Camera1ViewOnFgr = f;
    return;
  }
  Cycle3DKurs_Slot = -1;
}

void _Edit_Sbor::Update1(int click, int grabbed) {
  zn::ToZero(Glob_WaitKubClrTog, gFrameTime);
  _Edit_Sbor::Update1_Cycle3DKurs();

  static int deadLinkWait = 2000;
  if (deadLinkWait < 1) {
    deadLinkWait = 2000;
    // i1_m1 is cleaned here although the autosave and the counters leave it out.
    for (Fgr_xLineika* c : {&i1_m0, &i1_m1, &Zon, &Kub, &Fish, &Plato, &FgrWarFly, &Fgr_Vr1, &Holm})
      c->ClearLinksToDeadFgrs();
  } else {
    deadLinkWait -= gFrameTime;
  }

  if (t_Fgr* sel = FgrGlobManipul_Sel) {
    if (sel->WrkAsAdmin()) FgrGlobManipul_LastAdmin = sel;
    // Applied on each update while the switch is positive, so a move of the selection by other
    // means is overwritten.
    if (org2n[org2::Manipul_PosFromCoordsBin] > 0)
      SelFgrCoordsBin_SetPos(org2n[org2::Manipul_PosFromCoordsBin]);
    // n[45] can be typed: only whole runs of five inside the buffer.
    const int v = sel->n[n_Fgr_ShadowFanAgent];
    // With a last index of 100, 96 passes and touches 96 to 100, while 97 is refused.
    if (v > 0 && v + 4 <= opt_ShadowPoly_VtxBuf_Last)
      for (int i = 0; i < 5; ++i) opt_ShadowPoly_VtxBuf[v + i][1] = sel->nf[44 + i];
  }

  if (org2n[org2::Edit_EmulGameUpdate] == 1) {
    _Game_Sbor::PriemKmd(1);
    _Game_Sbor::Update(org2n[org2::NewFgrPos_SpeTrackPos] ? 1 : 0);
  }

  if (org2n[org2::Hero_KamLookTo]) {
    // A one-time request, cleared as it is taken. Without a figure in Fgr_MVert the lock falls
    // back to SpawnItemPivot.
    org2n[org2::Hero_KamLookTo] = 0;
    Camera1_LookToFlag = 1;
    Edit_Camera1ViewOnFgr = Fgr_MVert.fgr != nullptr ? &Fgr_MVert.fgr[0] : nullptr;
  }

  Keys_Camera1(kSpeed, 0);

  if (Camera1 != nullptr) {
    const mV3 eye = Camera1->m_vPosition;
    if (Camera1_LookToFlag == 0) {
      Camera1->Update();
      // The pivot follows the view only while unlocked. Under a lock without a figure it is the
      // target itself, and moving it with the camera would leave nothing fixed to look at.
      SpawnItemPivot = Camera1->PointOnViewLine(10);
      if (LineOk(TestCar_4TBuf))
        TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f  (To SferK:%5.1f)", double(kSpeed), 10.0);
    } else if (LineOk(TestCar_4TBuf)) {
      if (Edit_Camera1ViewOnFgr != nullptr)
        TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f   Dst( KamPos to ViewFgr: %5.1f)", double(kSpeed),
                   double(Dist(eye, Edit_Camera1ViewOnFgr->Pos(1))));
      else if (FgrGlobManipul_Sel != nullptr)
        TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f   Dst( SelFgr to SferK: %5.1f)", double(kSpeed),
                   double(Dist(FgrGlobManipul_Sel->Pos(1), SpawnItemPivot)));
      else
        TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f   Dst( KamPos to SferK: %5.1f)", double(kSpeed),
                   double(Dist(eye, SpawnItemPivot)));
    }
  }

  if (grabbed == 0) Edit1_PickDecisions(click);
}
