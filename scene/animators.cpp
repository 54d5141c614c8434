// The shared animated values the drawing reads, advanced once a game frame,
// with the medal and ammunition timers.
#include <cmath>

#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "scene/scene.h"
#include "world/kubcolor.h"

// Holds animated values shared by the drawing code and advances them together with the medal and
// ammunition timers. UpdateFintsForFgrDraw runs the orbit, the kFirst list, the timers and then
// the kLast list, while SceneAnimators_Reset restarts the same values and some that are not
// advanced here. A value added to either list is therefore both advanced and reset.
t_FintFloat TorusRotate1(0, 0, 360, 0.6f, 0, 15);
t_FintFloat TorusRotate2(0, 0, 360, 1.25f, 0, 15);
t_FintFloat torusTex1_ScrolX(0, 0, 10, 0.015f, 0, 10);
t_FintFloat KubFog_Near(195, 190, 240, 0.6f, 2, 15);
t_FintFloat KubFog_ToFar(85, 70, 95, 0.4f, 2, 15);
t_FintFloat KubFog_ClrPuls1(0.25f, 0.2f, 0.4f, 0.005f, 2, 15);
t_FintFloat KubFog_ClrPuls2(0.25f, 0.2f, 0.4f, 0.006f, 2, 15);
t_FintFloat KubFog_ClrPuls3(0.25f, 0.2f, 0.4f, 0.007f, 2, 15);

int PatronsFintSc_Spe1 = 0, PatronsFintSc_Spe2 = 0;
int GlobBluMed_WaitRot = 0;
float GlobBluMed_YUg = 0;
int GlobMed_WaitEnvi = 0, GlobMed_FlagEnvi = 0;

namespace {
// The fire ball orbit's three swings.
t_FintFloat gOrbit[3] = {{0, -1, 1, 0.04f, 2, 15}, {0, -1, 1, 0.06f, 2, 15}, {0, -1, 1, 0.08f, 2, 15}};

// The values advanced before the medal timers, and after them.
t_FintFloat* const kFirst[] = {&torusTex1_ScrolX,     &TorusRotate1,    &TorusRotate2,
                               &KubFog_ToFar,         &KubFog_Near,     &KubFog_ClrPuls1,
                               &KubFog_ClrPuls2,      &KubFog_ClrPuls3, &KubUnik_StarClrPuls1,
                               &KubUnik_StarClrPuls2, &Snar1_VertFint,  &GabarKlin_Fint1,
                               &Gabar_BrikUp1,        &Gabar_BrikR1,    &PatronsFint1,
                               &PatronsFint2,         &PatronsFintSw1,  &PatronsFintSc};
t_FintFloat* const kLast[] = {&MedsFintAlf, &Dekor_UpDn1, &Dekor_UpDn2,
                              &Dekor_Sc1,   &Dekor_Sc2,   &MedCore_Sc1};
}  // namespace

// Takes three separate swings as a direction and stretches it to length 3, so the point moves on a
// sphere: (0, 0.3, 0.4) has length 0.5 and becomes (0, 1.8, 2.4). A length near zero gives the
// zero vector instead of a division.
void OneTimeInFrame_UpdFintWarBallFire() {
  mV3 v(gOrbit[0]._Update(), gOrbit[1]._Update(), gOrbit[2]._Update());
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len > 1e-6f) v = mV3(v.x / len * 3, v.y / len * 3, v.z / len * 3);
  else v = mV3(0, 0, 0);
  GlobPriv_WarBallOrbit1 = v;
}

void SceneAnimators_Reset() {
  for (t_FintFloat& f : gOrbit) f.Restart();
  for (t_FintFloat* f : kFirst) f->Restart();
  for (t_FintFloat* f : kLast) f->Restart();
  RestartFintsFor_KubDraw();
  for (int i = 0; i < 5; ++i) SkyDekorSbor::CloudFint(i).Restart();
  PatronsFintSc_Spe1 = PatronsFintSc_Spe2 = 0;
  GlobBluMed_WaitRot = 0;
  GlobBluMed_YUg = 0;
  GlobMed_WaitEnvi = GlobMed_FlagEnvi = 0;
  FgrDraw_Sbor::Craft_Vertush.Restart();
  FgrDraw_Sbor::Craft_KrenFlo = FgrDraw_Sbor::Craft_NosDkr = 0;
  FgrDraw_Sbor::Pr2_Side.Restart();
  VertLineW1DRes = 0;
}

void UpdateFintsForFgrDraw() {
  OneTimeInFrame_UpdFintWarBallFire();
  for (t_FintFloat* f : kFirst) f->_Update();
  // Spe1 remembers the last count seen, so Spe2 steps when the count changes and not on each
  // frame; it runs 0, 1, 2, 3, 0.
  if (PatronsFintSc.count != PatronsFintSc_Spe1) {
    PatronsFintSc_Spe1 = PatronsFintSc.count;
    PatronsFintSc_Spe2 = PatronsFintSc_Spe2 >= 3 ? 0 : PatronsFintSc_Spe2 + 1;
  }
  // Blue medal: a turn to 359, then a wait, then back to 0.
  if (GlobBluMed_WaitRot > 0) {
    GlobBluMed_WaitRot -= gFrameTime;
    if (GlobBluMed_WaitRot <= 0) {
      GlobBluMed_WaitRot = 0;
      GlobBluMed_YUg = 0;
    }
  }
  // Tested after the wait has been counted down, so the turn starts again in the same frame in
  // which the wait ends.
  if (GlobBluMed_WaitRot <= 0 && zn::Climb2(GlobBluMed_YUg, zn::FrT(0.05f), 359, 0.5f) != 0)
    GlobBluMed_WaitRot = Rand2(7000, 9000);
  // Medal look switch.
  if (GlobMed_WaitEnvi > 0) GlobMed_WaitEnvi -= gFrameTime;
  // After a reset both values are 0, so the first update sets the flag to 1 for 4000; the flag
  // then stays 0 for 3000.
  if (GlobMed_WaitEnvi <= 0) {
    GlobMed_FlagEnvi = GlobMed_FlagEnvi != 0 ? 0 : 1;
    GlobMed_WaitEnvi = GlobMed_FlagEnvi != 0 ? 4000 : 3000;
  }
  for (t_FintFloat* f : kLast) f->_Update();
}
