// Game cameras over Camera1: the chase camera behind the craft, the inner
// free-look camera, the camera binding and the switch between the two.
#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace {

// Places Camera1 in one of two ways. The chase view puts a point on the craft's axis at a distance
// that depends on gear and car.nf[1], lifts the eye off the ground and picks the look-at point by
// turn mode; the free-look view carries the camera along with the craft. HeroFreeLook_Swap toggles
// the flag that both updates read. Smoothed distance, side offset and look height last between
// frames, partly in file variables, which Camera_ResetCarried zeroes, and partly in nf[33] of the
// chase-point figure.
t_Fgr* Craft() { return Fgr_MVert.fgr ? &Fgr_MVert.fgr[0] : nullptr; }
// Figure 6 of the player's collection carries the chase point.
t_Fgr* CameraPoint() {
  return Fgr_MVert.fgr && Fgr_MVert.capacity >= 6 ? &Fgr_MVert.fgr[6] : nullptr;
}

const double backLenDerj = 5.0, normLenDerj = -6.0, normMidVws = 5.0;
double kreKamX = 0, kreKamY = 0, kreKamZ = 0;
float pribFromSk = 0;
float stFlo = 0;

}  // namespace

void Camera_ResetCarried() {
  kreKamX = kreKamY = kreKamZ = 0;
  pribFromSk = stFlo = 0;
}

// Turns the cursor's offset from the centre into a share of k: with CentrX = 400, gMX = 100 and k
// = 7 the result is 300 / 400 * 7 = 5.25. The centre gives 0, and a zero CentrX returns early to
// avoid the division.
float _Game_Sbor::KursorForGameKamerX(int k) {
  if (k <= 0 || Ekran.CentrX == 0) return 0;
  return static_cast<float>(Ekran.CentrX - gMX) / Ekran.CentrX * k;
}

float _Game_Sbor::KursorForGameKamerY(int k) {
  if (k <= 0 || Ekran.CentrY == 0) return 0;
  return static_cast<float>(Ekran.CentrY - gMY) / Ekran.CentrY * k;
}

float _Game_Sbor::CamYPilot2(float lo, float base, float hi, float k) {
  // The reduction jumps at k = 20: 18 is halved to 9 and lowers h by 0.5, while 36 counts in full
  // and lowers it by 2.
  const float kk = k < 0 ? 0 : (k < 20 ? k / 2 : k);
  const float h = Rulo[Rulo_Player].nf[1] * 30 + base - kk / 18;
  return FloTramb(lo, h, hi);
}

void _Game_Sbor::CameraPilot_t2climb(float& y, float& height) {
  t_Fgr* c = CameraPoint();
  if (!c) return;
  // The height is kept in nf[33] between frames and y is only a copy; without a chase point y
  // keeps the caller's value.
  zn::Climbf(c->nf[33], zn::FrT(0.002f), height, 0.001f);
  y = c->nf[33];
}

void _Game_Sbor::CameraPilot_2Vert(float& x, float& y, float& z, float height, int flag) {
  const t_Car& car = Rulo[Rulo_Player];
  if (flag == 1) {
    if (CameraPilotSpadWait <= 0) zn::Climbf(stFlo, zn::FrT(0.005f), 0, 0.01f);
  } else if (flag == 0) {
    CameraPilotSpadWait = 750;
    const int turn = car.n[2];
    if (turn == 1 || turn == 3)
      zn::Climbf(stFlo, zn::FrT(0.005f), 3.0f, 0.01f);
    else if (turn == 2 || turn == 4)
      zn::Climbf(stFlo, zn::FrT(0.005f), -3.0f, 0.01f);
    else
      zn::Climbf(stFlo, zn::FrT(0.003f), 0, 0.01f);
  }
  const t_Fgr* p = Craft();
  // Gives the side-shifted x and z; the y written here is replaced next by the smoothed height, an
  // offset that the caller adds to P.y.
  if (p) p->obb.PointToGlobal(stFlo, 0, 0, x, y, z);
  CameraPilot_t2climb(y, height);
}

void _Game_Sbor::UpdKamVert_OuterMove25(mV3 craftPos, mV3& cameraPoint) {
  const t_Fgr* p = Craft();
  const t_Car& car = Rulo[Rulo_Player];
  const float a = (p ? p->nf[1] : 0) * 0.01745f;
  const mV3 dir(-std::sin(a), 0, std::cos(a));
  const int gear = car.n[3];
  if (gear == 4 && HeroV[1].kmdMod1 == 0) {
    kreKamX = dir.x * backLenDerj;
    kreKamY = 4;
    kreKamZ = dir.z * backLenDerj;
  } else {
    // Rows are the view mode, columns the limits for other gears, gear 2 and gear 3. In mode 1,
    // gear 2, the limit is 5, and a pribFromSk of 5 makes len -6 - 5 = -11.
    static const float kLimits[3][3] = {{3, 3.5f, 4}, {4, 5, 6}, {4, 6, 8}};
    int mode = org2n[org2::GameOuterKamKran];
    if (mode < 0 || mode > 2) mode = 2;
    const float s = car.nf[1];
    if (gear == 2) {
      zn::Climbf(pribFromSk, zn::FrT(0.0008f), s * 270, 0.01f);
      zn::Tram(pribFromSk, 0, kLimits[mode][1]);
    } else if (gear == 3) {
      zn::Climbf(pribFromSk, zn::FrT(0.0012f), s * 350, 0.02f);
      zn::Tram(pribFromSk, 0, kLimits[mode][2]);
    } else {
      zn::Climbf(pribFromSk, zn::FrT(0.0007f), s * 200, 0.01f);
      zn::Tram(pribFromSk, 0, kLimits[mode][0]);
    }
    const double len = normLenDerj - pribFromSk;
    kreKamX = dir.x * len;
    kreKamY = normMidVws;
    kreKamZ = dir.z * len;
  }
  cameraPoint = craftPos + mV3(static_cast<float>(kreKamX), static_cast<float>(kreKamY),
                               static_cast<float>(kreKamZ));
}

void _Game_Sbor::UpdKamVert_Outer_FindOpora(mV3& p, float dy) {
  float h = 0;
  if (Land_Wld::OtrezY_PereAnBase(h, p, dy + 0.1f)) p.y = h + dy;
}

int _Game_Sbor::UpdKamVert_BrakeViewLine(mV3& eye, mV3& craft) {
  if (org2n[org2::HeroFreeLook] > 0) return 0;
  return Otrez_PereFgrs(Craft(), eye, craft, 0);
}

void _Game_Sbor::UpdKamVert_Outer() {
  if (org2n[org2::HeroFreeLook] > 1 || Camera1 == nullptr) return;
  t_Fgr* p = Craft();
  t_Fgr* c = CameraPoint();
  if (!p || !c) return;
  mV3 P = p->Pos(1);
  mV3 cp = c->Pos(1);
  UpdKamVert_OuterMove25(P, cp);
  // Stored before the mode offset and the ground lift, so those change only the eye E and not the
  // chase-point figure.
  c->SetPos(cp);
  mV3 E = cp;
  const int mode = org2n[org2::GameOuterKamKran];
  if (mode == 1)
    E.y += 2.1f;
  else if (mode == 2)
    E.y -= 1.2f;
  UpdKamVert_Outer_FindOpora(E, 3);
  if (AktivIPPI_ResidentOfGame()) {
    UpdKamVert_BrakeViewLine(E, P);
    // Read before m_vPosition is assigned below, so the aim comes from the position Camera1 had on
    // entry.
    mV3 aim = Camera1->PointOnViewLine(215);
    Otrez_PereAnVrag(p, P, aim);
  }
  org2n[org2::MouseControlView] = 0;
  Camera1->m_vPosition = E;
  const float k = std::trunc(p->nf[0]);
  switch (org2n[org2::HeroTurnCamera]) {
    case 1:
      Camera1->SetView(P.x, P.y + KursorForGameKamerY(5), P.z);
      break;
    case 2:
      Camera1->SetView(P.x + KursorForGameKamerX(7), P.y + KursorForGameKamerX(5), P.z);
      break;
    case 10:
      Camera1->SetView(P.x, P.y + 4, P.z);
      break;
    case 11:
      zn::Climbf(c->nf[33], zn::FrT(0.001f), CamYPilot2(1.5f, 4, 5.5f, k), 0.01f);
      Camera1->SetView(P.x, P.y + c->nf[33], P.z);
      break;
    default: {
      float x = P.x, y = 0, z = P.z;
      CameraPilot_2Vert(x, y, z, CamYPilot2(2.25f, 3.25f, 5.5f, k), 1);
      FloOkrugl4(y, 100);
      Camera1->SetView(x, P.y + y, z);
      break;
    }
  }
}

void _Game_Sbor::UpdKamVert_Iner() {
  if (org2n[org2::HeroFreeLook] <= 0 || Camera1 == nullptr) return;
  const t_Fgr* craft = Craft();
  if (!craft) return;
  const mV3 Q = craft->Pos(1);
  org2n[org2::MouseControlView] = 1;
  int& lock = org2n[org2::Car_LockInerView];
  if (HeroV[1].kmdMod1) {
    // A lock above 1 is neither set nor released here, so it holds regardless of kmdMod1.
    if (lock <= 0) lock = 1;
  } else if (lock == 1) {
    lock = 0;
  }
  mV3 d = Q - Camera1->m_vPosition;
  d.y += 0.5f;
  // Eye and view point shift by the same d, which keeps the look direction while the eye goes to
  // 0.5 above the craft.
  Camera1->m_vPosition += d;
  Camera1->m_vView += d;
  if (lock == 0 && Glob_AutoHoldLockInerView <= 0) {
    Camera1->Update();
    return;
  }
  const t_Car& car = Rulo[Rulo_Player];
  const int turn = car.n[2];
  if (car.nf[3] > 0.0001f && turn >= 1 && turn <= 4) {
    const float a = FrT(car.nf[3] * 0.01745f, 0);
    Camera1->RotateView(turn == 1 || turn == 3 ? a : -a, 0, 1, 0);
  }
  CursorToCentre();
}

void _Game_Sbor::PriemKmd_ZOR_Kamera() {
  IK_& key = ik_hero[ik_hero_Zoom];
  if (org2n[org2::HeroFreeLook] > 0) {
    org2n[org2::Car_ZoomLook] = key.TryKmd(1) ? 1 : 0;
    return;
  }
  org2n[org2::Car_ZoomLook] = 0;
  // The wait is tested first, so the key isn't polled while it runs; the mode then cycles 0, 1, 2,
  // 0.
  if (Wait_GameOuterKamKran <= 0 && key.TryKmd(1)) {
    Wait_GameOuterKamKran = 420;
    int& mode = org2n[org2::GameOuterKamKran];
    mode = mode >= 2 || mode < 0 ? 0 : mode + 1;
  }
}

void _Game_Sbor::HeroFreeLook_Swap() {
  if (org2n[org2::Car_BlockSwapView]) return;
  if (org2n[org2::HeroFreeLook] > 0) {
    org2n[org2::HeroFreeLook] = 0;
    t_Fgr* c = CameraPoint();
    const t_Fgr* p = Craft();
    if (c && p) {
      c->SetPos(p->Pos(1));
      c->nf[33] = 1.0f;
    }
  } else {
    org2n[org2::HeroFreeLook] = 1;
    CursorToCentre();
    GameStatBar_OneWaySendSys(-33, 3000);
  }
}
