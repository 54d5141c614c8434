// Cube pickups: plain cubes with their mutation, random, spring, universal
// and harvest cubes, and the falling star.
#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "sim/pickups.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Updates the collectable cubes from the touch kind held in n[n_Fgr_CDWith_Wrk]: shots burst a
// cube or set it back, the player collects it, and the handled touch is zeroed. Plain, random and
// universal cubes test n[38] first; while it is set, the falling routine replaces their whole
// update. Plain cubes also swap between a paying and a hurting form through the timers n[30] and
// n[29]. Spring and harvest cubes use n[30] as their live flag and n[32] as a growth or ripening
// wait. The mutation wait and the colour remembered for universal cubes are shared by all cubes.
int Glob_MaxKubKlvInSpring = 3;
float Glob_KubUnik_ToHiSpark = 2.75f;
// Loaded into Glob_Kub_AnMutantWait when a cube begins to mutate; no other cube can begin while
// that shared wait is above 0.
int Glob_Kub_AnMutantWait_Naznach = 2100;

namespace {

inline int Touch(const t_Fgr* f) { return f->n[n_Fgr_CDWith_Wrk]; }
// Inclusive range test, so it depends on the numeric order of the wrk_ constants: a kind numbered
// between the two ends counts as a shot.
inline int IsShotKind(int k) { return k >= wrk_Snar && k <= wrk_SnarV1; }
inline int IsPlayer(int k) { return k == wrk_MainCar || k == wrk_MainVert; }
inline mV3 Colour(const t_Fgr* f) {
  return mV3(f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}

// Taken by the player: links triggered, inactive, a life used, shadow off.
void Take(t_Fgr* f) {
  FgrUpd_Sbor::StdFgrTrigerMission(f);
  pickup::LifeStep(f);
  opt_ShadowPoly_ShadowOff(f);
}

// A cube hit by a shot bursts: the destruction, its shadow off, sound 19.
void ShotDown(t_Fgr* f) {
  FgrUpd_Sbor::Kubik_FatalBoom(f);
  opt_ShadowPoly_ShadowOff(f);
  pickup::Chain(19);
}

// Half height h of both boxes, the other halves kept.
void HalfHeight(t_Fgr* f, float h) {
  // The box and the obb are set together so that their heights agree.
  f->box.SetHalfY(h);
  f->obb.SetHalfY(h);
}

void Smoke(const mV3& p, const mV3& c, float dy, int life, float f36, float f37, float f38) {
  Game_AddFreeSmoke1(p, dy, life, c.x, c.y, c.z, f36, f37, f38);
}

}  // namespace

void FgrUpd_Sbor::Kubik(t_Fgr* f) {
  // A falling cube neither mutates nor answers touches until Kubik_FallStar clears n[38] on
  // landing.
  if (f->n[38] != 0) {
    Kubik_FallStar(f);
    return;
  }
  // Mutation runs before the touch test, so a cube that turns harmful in this call already hurts a
  // player touching it now.
  Kubik_MutantProc(f);
  Kubik_PlayerTouch(f);
}

void FgrUpd_Sbor::Kubik_FallStar(t_Fgr* f) {
  int* n = f->n;
  f->obb.pos.y -= zn::FrT(0.04f);
  // The fall moves only the obb, so the box has to be brought to the new position in the same
  // frame.
  f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
  n[39] -= gFrameTime;
  Add_SvetBall(f, 70, 0.8f, 0.8f, 0.8f);
  const mV3 c = Colour(f);
  // n[39] is the countdown to the next trail flash, re-armed with 25; the smoke follows about
  // every second flash.
  if (n[39] < 1) {
    n[39] = 25;
    const mV3 p = f->obb.pos;
    MuS_Proc::_Create_Flash(1, p, 0, 2, 1, 1, 1, 1, 1, 0.6f, 3.5f);
    MuS_Proc::_Create_Flash(1, VRand3(p, -1, 1, 4), 3, 3, 0, 0, c.x, c.y, c.z, 0.8f,
                            Rand2F(1, 2, 5));
    if (Rand2(0, 1) != 0) Smoke(p, c, 4.0f, 500, 0.003f, 3.0f, 4.0f);
  }
  // The sound slot is read before the landing test, because landing must free a held channel.
  // While the cube still falls, a slot of -1 means none is held and the sound is ordered.
  const int slot = n[n_Fgr_ZvKan];
  if (Fgr_SetToOpora(f, 7.0f)) {
    n[38] = n[39] = 0;
    if (slot >= 0) ZSrcMainKot_FreeKan(slot);
  } else if (slot == -1) {
    ZSrcMainKot_Zakaz(f, mV3(0, 0, 0), 0, 8, 1, 0.8f, Rand2F(1.5f, 1.6f, 5));
  }
}

void FgrUpd_Sbor::Kubik_MutantProc(t_Fgr* f) {
  int* n = f->n;
  const mV3 p = f->obb.pos;
  // Warm-up stage: n[30] runs down from 1380, and at its end the cube shrinks to half size and
  // n[29] becomes positive, which makes it harmful. During the warm-up n[29] is still 0, so the
  // cube pays normally.
  if (n[30] > 0) {
    n[30] -= gFrameTime;
    if (n[30] > 0) return;
    n[30] = 0;
    MuS_Proc::_Create_KubSigFree(1, org2n[org2::EffSpark_rask2], p, 0.08f, 0.6f, 1.3f, 0.8f,
                                 0.8f, 0.8f, 0.8f);
    MuS_Proc::_Create_BoomExplsn(3, p, mV3(0, 1, 0), Rand2(3, 4), 0.5f, 0.9f, 0.02f, 1);
    f->SetGabar(2, 2, 2);
    f->box.SetHalfs(1, 1, 1);
    FgrGrid_Touch(f);
    f->nf[nf_Fgr_FreeRadius] = 1.5f;
    n[29] = Rand2(18000, 33000);
    return;
  }
  const int level = org2n[org2::Medal_Kub_FastCure];
  if (n[29] > 0) {
    n[29] -= gFrameTime;
    // Near the hero, the medal level shortens the harmful stage. The division is between integers,
    // so levels 1 to 4 add nothing, while level 12 passes 2 to zn::FrT.
    if (level > 0 && Fgr_NearToHero(f, 110))
      n[29] -= static_cast<int>(zn::FrT(static_cast<float>(level / 5)));
    if (n[29] > 0) return;
    f->SetGabar(4, 4, 4);
    f->box.SetHalfs(2, 2, 2);
    FgrGrid_Touch(f);
    f->nf[nf_Fgr_FreeRadius] = 2.5f;
    // A negative n[29] is a rest that counts up to 0 and bars a new mutation. The medal level
    // lengthens it: level 3 draws 3000 to 6000 more, giving -29000 to -32000.
    n[29] = -26000;
    if (level > 0) n[29] -= Rand2(level * 1000, level * 2000);
    MuS_Proc::_Create_BoomExplsn(3, p, mV3(0, 1, 0), Rand2(5, 6), 1.5f, 2.3f, 0.05f, 1);
    return;
  }
  if (n[29] < 0) {
    n[29] += gFrameTime;
    if (n[29] >= -1) n[29] = 0;
    return;
  }
  // Reached only with both timers at 0. The flag and a hero within 100 prevent a new mutation but
  // do not stop one already running.
  if (Count1.KubMutantFlag != 0 || Fgr_NearToHero(f, 100)) return;
  // One roll in six passes, and only when no other cube has started one within the shared wait.
  if (Rand2(1, 6) != 4 || Glob_Kub_AnMutantWait > 0) return;
  Glob_Kub_AnMutantWait = Glob_Kub_AnMutantWait_Naznach;
  n[30] = 1380;
  pickup::Signal(f, org2::EffSpark_MutantProc);
  Smoke(p + mV3(0, 1.25f, 0), Colour(f), 0.5f, 2300, 0.009f, 2.5f, 4.0f);
  f->nf[nf_Fgr_uf1] = Kubiki_Vertush.value;
  f->nf[nf_Fgr_uf2] = static_cast<float>(Rand2(10, 30));
  f->nf[nf_Fgr_uf3] = 0.05f;
  f->nf[nf_Fgr_uf4] = Kubiki_PumpScale.value;
}

void FgrUpd_Sbor::Kubik_PlayerTouch(t_Fgr* f) {
  const int k = Touch(f);
  // Cleared before the branches, so one touch is handled once whatever its kind.
  f->n[n_Fgr_CDWith_Wrk] = 0;
  if (k == wrk_WarBall || IsShotKind(k) || k == wrk_Vrag1) {
    ShotDown(f);
  } else if (IsPlayer(k)) {
    Take(f);
    // Only a positive n[29] means the harmful form; 0 and the negative rest both pay the cube's
    // colour n[28].
    if (f->n[29] <= 0) {
      Count1.Add_RecScores(9, 1, 0);
      Count1.Add_KubScores(1, f->n[28]);
      pickup::Signal(f, org2::Eff_Kubik_SparksKlv);
      pickup::Chain(org2n[org2::Eff_Kubik_ZvuBuf]);
    } else {
      Count1.Add_KubScores(1, 0);
      Count1.Add_RecScores(9, 0, 0);
      Count1.DamagePlayer(wrk_Kubik, 0, 0);
      pickup::Chain(org2n[org2::Eff_KubikYdo_ZvuBuf]);
    }
  }
}

void FgrUpd_Sbor::Kubik_FatalBoom(t_Fgr* f) {
  pickup::Signal(f, org2::EffSpark_rask4);
  pickup::LifeStep(f);
}

void FgrUpd_Sbor::KubikRnd(t_Fgr* f) {
  if (f->n[38] != 0) {
    Kubik_FallStar(f);
    return;
  }
  const int k = Touch(f);
  if (k <= 0) return;
  f->n[n_Fgr_CDWith_Wrk] = 0;
  if (k == wrk_WarBall || IsShotKind(k)) {
    ShotDown(f);
  } else if (IsPlayer(k)) {
    Take(f);
    // The colour is drawn at the moment of pickup and stored in n[28] before scoring, so the score
    // and the repainted cube use the same one.
    const int c = GetKubClr_RandFirstQuarta();
    f->n[28] = c;
    Kub_SetColors(f, c);
    Count1.Add_RecScores(9, 1, 0);
    Count1.Add_KubScores(1, c);
    pickup::Signal(f, org2::Eff_KubikRnd_SparksKlv);
    pickup::Chain(org2n[org2::Eff_KubikRnd_ZvuBuf]);
  }
}

void FgrUpd_Sbor::KubikUniK(t_Fgr* f) {
  if (f->n[38] != 0) {
    Kubik_FallStar(f);
    return;
  }
  const int k = Touch(f);
  if (k > 0) {
    if (k == wrk_WarBall || k == wrk_GromBall || IsShotKind(k)) {
      ShotDown(f);
    } else if (IsPlayer(k)) {
      // The cube pays in the remembered colour. With none remembered (0 or less) it only plays the
      // miss sound, yet it is used up either way.
      const int c = Glob_KubLastColorForUniK;
      if (c > 0) {
        StdFgrTrigerMission(f);
        Count1.Add_RecScores(9, 1, 0);
        Count1.Add_KubScores(1, c);
        f->n[28] = c;
        Kub_SetColors(f, c);
        pickup::Signal(f, org2::Eff_KubikUni_SparksKlv);
        pickup::Chain(org2n[org2::Eff_KubikUni_ZvuBuf]);
      } else {
        pickup::Chain(org2n[org2::Eff_KubikUniMimo_ZvuBuf]);
      }
      f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 0;
      opt_ShadowPoly_ShadowOff(f);
    }
    // Any touch forgets the remembered colour, so the next universal cube pays only if a colour
    // has been set again.
    Glob_KubLastColorForUniK = 0;
    f->n[n_Fgr_CDWith_Wrk] = 0;
    return;
  }
  if (!Fgr_NearToHero(f, 150)) return;
  const int a = MuS_Proc::_Create_Aura1_OneFrame(4, f->obb.pos + mV3(0, Glob_KubUnik_ToHiSpark, 0),
                                                 2.5f, 4, 0);
  // An index of 0 or less gives no particle to recolour. Otherwise the new star shows whether the
  // cube would pay: red and green without a remembered colour, green and blue with one.
  if (a <= 0) return;
  PersonParticleSvo& q = MuS.Spr[4].p[a];
  if (Glob_KubLastColorForUniK <= 0) {
    q.r = KubUnik_StarClrPuls1.value;
    q.g = KubUnik_StarClrPuls2.value;
    q.b = 0;
  } else {
    q.r = 0.1f;
    q.g = KubUnik_StarClrPuls1.value;
    q.b = KubUnik_StarClrPuls2.value;
  }
}

// Runs a stack of n[29] cubes that grows while untouched. State n[30] is 0 when empty, and
// otherwise 1 or 100, exchanged by Kubik_Spring_SwapLock.
void FgrUpd_Sbor::Kub_Spring(t_Fgr* f) {
  int* n = f->n;
  if (n[30] == 0) return;
  if (n[32] > 0) n[32] -= gFrameTime;
  const int k = Touch(f);
  if (k < 1) {
    if (n[32] < 1) {
      ++n[29];
      f->nf[nf_Fgr_StolbH] += Glob_KubSpringHPlusKub;
      // The wait is chosen after the count has grown. With a limit of 3, reaching the third cube
      // while AntiOn is set gives the long wait of 180000 to 200000; the next growth makes 4 and
      // bursts the stack.
      n[32] = n[29] == Glob_MaxKubKlvInSpring && ArenV[1].AntiOn != 0 ? Rand2(180000, 200000)
                                                                       : Rand2(110000, 120000);
    }
    if (n[29] > Glob_MaxKubKlvInSpring) {
      Kub_Spring_DestrEff(f);
      Kub_Spring_SetEmpty(f);
    } else {
      // Caps the countdown at 8500, the longest wait drawn below, so a larger starting value
      // cannot delay the first spark.
      if (n[56] > 8500) n[56] = 8500;
      n[56] -= gFrameTime;
      if (n[56] < 1) {
        n[56] = Rand2(5100, 8500);
        ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 12, 0, Rand2F(0.6f, 0.7f, 10),
                          Rand2F(0.3f, 0.36f, 6));
        MuS_Proc::_Create_Flash(1, f->obb.pos + mV3(0, Glob_KubSpringBaseH / 2, 0), 2, 2, 0, 0,
                                Rand2F(0.7f, 0.8f, 10), Rand2F(0.6f, 0.7f, 10),
                                Rand2F(0.6f, 0.7f, 10), 0.3f, Rand2F(0.3f, 0.5f, 10));
      }
    }
    // n[34] of 2 keeps swapping, with n[35] as the time spent in state 100 and n[36] in state 1;
    // another positive value swaps once and stops. A stack emptied just above stays empty, as
    // SwapLock ignores 0.
    if (n[34] > 0) {
      if (n[37] > 0) n[37] -= gFrameTime;
      if (n[37] < 1) {
        Kubik_Spring_SwapLock(f);
        if (n[34] == 2) n[37] = n[30] == 100 ? n[35] : n[36];
        else n[34] = 0;
      }
    }
    return;
  }
  if (k == wrk_WarBall || IsShotKind(k)) {
    Kub_Spring_DestrEff(f);
    // The whole stack is collected at once: 3 cubes pass 27 to Add_RecScores and 3 to
    // Add_KubScores. A count outside 1 to the limit pays nothing.
    Kub_Spring_SetEmpty(f);
  } else if (IsPlayer(k) && n[29] >= 1 && n[29] <= Glob_MaxKubKlvInSpring) {
    StdFgrTrigerMission(f);
    Count1.Add_RecScores(9 * n[29], 1, 0);
    Count1.Add_KubScores(n[29], n[28]);
    pickup::Signal(f, org2::Eff_KubikSpring_SparksKlv);
    pickup::Chain(org2n[n[29] == 1 ? org2::Eff_Kubik_ZvuBuf : org2::Eff_KubikSpring_ZvuBuf]);
    Kub_Spring_SetEmpty(f);
  }
  n[n_Fgr_CDWith_Wrk] = 0;
}

void FgrUpd_Sbor::Kub_Spring_DestrEff(t_Fgr* f) {
  const mV3 p = f->obb.pos;
  MuS_Proc::_Create_BoomExplsn(5, p, mV3(0, 1, 0), Rand2(6, 8), 1.4f, 2.0f, 0.07f, 1);
  Smoke(p + mV3(0, 3, 0), Colour(f), 0.5f, 2300, 0.009f, 2.5f, 4.0f);
  pickup::Chain(19);
}

void FgrUpd_Sbor::Kub_Spring_SetEmpty(t_Fgr* f) {
  f->n[30] = 0;
  f->nf[nf_Fgr_StolbH] = Glob_KubSpringBaseH;
  HalfHeight(f, 1.5f);
}

void FgrUpd_Sbor::Kubik_Spring_SwapLock(t_Fgr* f) {
  if (f->n[n_Fgr__Wrk] != wrk_Kubik_Spring) return;
  if (f->n[30] == 1) {
    f->n[30] = 100;
    ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 17, 0, 0.85f, 0.95f);
  } else if (f->n[30] == 100) {
    f->n[30] = 1;
    ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 18, 0, 0.85f, 1.95f);
  }
}

// Gives one cube per ripening for n[31] uses, then goes dead by setting n[30] to 0. The return
// value is 0 in every case.
int FgrUpd_Sbor::Kub_Harvi(t_Fgr* f) {
  int* n = f->n;
  if (n[30] <= 0) return 0;
  const int k = Touch(f);
  if (k < 1) {
    if (n[32] > 0) {
      n[32] -= gFrameTime;
      if (n[32] < 0) n[32] = 0;
    }
    // Ripe: the column and both boxes are raised. This happens only on untouched calls, since each
    // touch ends by lowering them again.
    if (n[32] == 0) {
      f->nf[nf_Fgr_StolbH] = 2.2f;
      HalfHeight(f, 4.5f);
    }
    Add_SvetBall(f, 80, 0.8f, 0.8f, 0.8f);
    return 0;
  }
  if (k == wrk_WarBall || IsShotKind(k)) {
    pickup::Chain(19);
    // A shot costs one use and restarts the ripening, without paying anything.
    n[32] = GetHarviMainWaitFromClr(f);
    if (--n[31] <= 0) n[30] = 0;
  } else if (IsPlayer(k)) {
    StdFgrTrigerMission(f);
    // A player touching an unripe cube still triggers its mission links, but gets no score and
    // costs no use.
    if (n[32] <= 0) {
      Count1.Add_RecScores(9, 1, 0);
      Count1.Add_KubScores(1, n[28]);
      n[32] = GetHarviMainWaitFromClr(f);
      --n[31];
      pickup::Signal(f, org2::Eff_KubikHarvi_SparksKlv);
      if (n[31] > 0) {
        ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, org2n[org2::Eff_KubikHarvi_ZvuBuf], 0, 0.65f,
                          Rand2F(0.95f, 0.99f, 4));
      } else {
        n[30] = 0;
        pickup::Chain(org2n[org2::Eff_KubikHarviOff_ZvuBuf]);
      }
    }
  }
  f->nf[nf_Fgr_StolbH] = Glob_KubHarviBaseH;
  HalfHeight(f, 1.7f);
  n[n_Fgr_CDWith_Wrk] = 0;
  return 0;
}

// Ripening time by the colour in n[28]: colour 2 returns soonest at 40000, colour 50 latest at
// 120000, and unlisted colours take 60000. A figure of another kind gets 0.
int FgrUpd_Sbor::GetHarviMainWaitFromClr(const t_Fgr* f) {
  if (f->n[n_Fgr__Wrk] != wrk_Kubik_Harvi) return 0;
  switch (f->n[28]) {
    case 1: return 50000;
    case 2: return 40000;
    case 3: return 70000;
    case 6: return 90000;
    case 50: return 120000;
    default: return 60000;
  }
}
