// Decor behaviour: wheels, wobbling props, value-line decor, flying decor
// and the grass bushes.
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "game/frame.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "sim/sim.h"
#include "world/world.h"

// Animates scenery: the player's wheels follow the car's speed, Pr2 props swing on one shared
// wobble, and flying decor steers itself through timed states. Value-line decor tries its effects
// until a condition switches it off, and grass bushes pass themselves to the grass code.
void FgrUpd_Sbor::Upd_Koleso(t_Fgr* f) {
  // Worked out once, on the first call, and then shared by every wheel.
  static const float k = Koleso_UgForMetr_Spe(0.75f);
  const t_Car& car = Rulo[Rulo_Player];
  float* nf = f->nf;
  if (f->n[n_Fgr_OnSurface] != 0) {
    const float d = zn::FrT(car.nf[tCar::nf_Speed1]);
    // In move mode 4 the wheel rolls the other way.
    if (car.n[tCar::MoveMode] == 4)
      nf[nf_Fgr_DkrRotX] -= d * k;
    else
      nf[nf_Fgr_DkrRotX] += d * k;
    zn::Ring1(nf[nf_Fgr_DkrRotX], 360);
    if (car.n[tCar::Povorot] == 0) zn::Climbf(nf[nf_Fgr_DkrRotY], zn::FrT(0.1f), 0, 2.5f);
  } else {
    zn::Climbf(nf[nf_Fgr_DkrRotY], zn::FrT(0.08f), 0, 2.5f);
  }
}

namespace {
// The wobble all props of kind Pr2 share, and its next nudge's direction.
t_FintFloat gPr2Wobble(0, -250, 250, 1.5f, 2, 30);
int gPr2Up = 0;
}  // namespace

void SimDecor_ResetState() {
  // These values must match the initialiser above, or a reset would start a different wobble.
  gPr2Wobble.Init(0, -250, 250, 1.5f, 2, 30);
  gPr2Up = 0;
}

void FgrUpd_Sbor::Upd_Pr2(t_Fgr* f) {
  // About one call in ten nudges the speed by 0.01. The sign alternates, so successive nudges
  // cancel out in pairs.
  if (Rand2(1, 10) > 9) {
    gPr2Wobble.speed += gPr2Up ? 0.01f : -0.01f;
    gPr2Up = !gPr2Up;
  }
  f->nf[nf_Fgr_DkrRotY] = gPr2Wobble._Update();
}

void FgrUpd_Sbor::OnlyDekorEff(t_Fgr* f) {
  int* n = f->n;
  // Either condition deactivates the figure before its effects are tried in this call.
  if (n[66] > 0 || (n[44] == 2 && G_BunkerIsOpen != 0)) {
    n[n_Fgr_Active] = 0;
    return;
  }
  for (int slot : {50, 51, 72, 73})
    if (n[slot] != 0) EffFromMasLineZna::TryEff(f, n[slot]);
}

void FgrUpd_Sbor::DekorFly(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  // Forward motion runs in every state, so the states steer merely by turning the figure.
  f->Translate(f->obb.m[2], zn::FrT(nf[33]));
  n[28] += gFrameTime;
  switch (n[5]) {
    case 0:
      if (n[28] > 1500) {
        n[28] = 0;
        // Drawing 0 gives another straight leg of 1500.
        n[5] = Rand2(0, 2);
      }
      break;
    case 1:
      if (n[28] > 100) {
        n[28] = 0;
        n[5] = 0;
        nf[nf_Fgr_RotY] += 1.5f;
        f->DoAngles();
        if (Rand2(1, 3) > 1)
          MuS_Proc::_Create_Flash(1, f->obb.pos, 0, 3, 1, 3, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG],
                                  nf[nf_Fgr_ClrB], 0.4f, 0.5f);
        const cTerra& land = Land[0];
        // A height of -1 is taken as being off the land, and the flyer is turned towards the land
        // box's centre at its own height.
        if (land.YchFromCoordXZ(f->obb.pos.x, f->obb.pos.z) == -1)
          f->ViewToPoint(mV3(land.box.x, f->obb.pos.y, land.box.z), 1);
      }
      break;
    case 2:
      // n[28] is not reset here, so after 200 the flyer jitters by 2 degrees on every call until
      // 2700 has passed.
      if (n[28] > 200) {
        nf[nf_Fgr_RotY] += Rand2(0, 100) <= 50 ? -2.0f : 2.0f;
        f->DoAngles();
        MuS_Proc::_Create_Flash(1, f->obb.pos, 1, 1, 2, 3, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG],
                                nf[nf_Fgr_ClrB], 0.5f, 2.0f);
        if (n[28] > 2700) {
          n[28] = 0;
          n[5] = 0;
        }
      }
      break;
    default: break;
  }
}

void FgrUpd_Sbor::KustLug_Grass(t_Fgr* f) {
  if (f->n[n_Fgr_OnSurface] != 0)
    GrassPiv_FgrSendPos(f);
  else
    GrassPiv_FgrFillNext(f);
}
