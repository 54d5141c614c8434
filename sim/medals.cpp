// Medals and ammunition boxes: auras, the medal's swing-and-spin, the takes
// with their prizes, ammunition per box and the luck box.
#include "app/globals.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "game/slots.h"
#include "game/statbar.h"
#include "game/weapons.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/pickups.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Runs the per-frame update of medals and ammunition boxes, from the glow to the take. Medals and
// Patrons_AsMedals keep one aura particle per figure, whose pool index lives in n[35], and ask
// their PlayerTouch method whether the hero's collision mark is on the figure. A take frees the
// figure before handing out the prize by n[28], and the caller then ends the aura. An untaken
// medal goes on to Medal_AnimEff, a step machine kept in n[34] and n[36]. Prizes act on state
// outside the figure: Count1, the org2n flags, HeroSlots and HeroAruj.
float Glob_MedalMejAurYPravka = -0.9f;

namespace {

// Index into MuS.Spr. Creation and lookup must use the same pool, because n[35] holds a bare index
// that means nothing in another one.
const int kAuraPool = 4;

// Reads the kind that a collision left in the figure. The touch handlers zero the mark once they
// have dealt with it, or the same contact would count again.
inline int Touched(const t_Fgr* f) {
  const int k = f->n[n_Fgr_CDWith_Wrk];
  return k == wrk_MainCar || k == wrk_MainVert;
}

// The aura particle of index i in the medal pool; null for none or out of range.
PersonParticleSvo* Aura(int i) {
  const MultiSpr_& s = MuS.Spr[kAuraPool];
  // Index 0 is refused because n[35] == 0 stands for no aura.
  return i >= 1 && i < s.count && s.p != nullptr ? &s.p[i] : nullptr;
}

// Ends the figure's aura, if any.
void EndAura(t_Fgr* f) {
  // A second call finds n[35] at 0, gets null here and changes nothing more.
  if (PersonParticleSvo* q = Aura(f->n[35])) q->on = 0;
  f->auraPart = 0;
  f->n[35] = 0;
}

// Freed on the take: inactive, slot free, shadow hidden.
void Free(t_Fgr* f) {
  f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 0;
  opt_ShadowPoly_ShadowOff(f);
}

// countEntry is an index into org2n, not a count: the value is looked up here, so pass the org2
// constant itself.
void GreyRing(const mV3& at, int countEntry) {
  MuS_Proc::_Create_KubSigFree(3, org2n[countEntry], at, 0.02f, 2.5f, 4.0f, 0.5f, 0.5f, 0.5f, 0.5f);
}

// The engine repair that medals 4, 15 and 20 give while it is broken.
int RepairEngine(t_Fgr* f) {
  // At low armour a type 20 medal gives 250 armour instead of the repair and leaves
  // Car_BrokenMotor set, so a later medal can still mend the engine.
  if (f->n[28] == 20 && Count1.General_Armor < G_ArmorMizer) {
    Count1.AddArmor(250);
    return 1;
  }
  org2n[org2::Car_BrokenMotor] = 0;
  HeroSlots_TryResetMedalTurbo();
  Fgr_MVert.fgr[0].n[n_Fgr_ZeroVel] = 1;
  GameStatBar_OneWaySendSys(204, 4500);
  pickup::Signal(f, org2::EffSpark_rask4);
  ZSrcMainKot_Zakaz(nullptr, f->obb.pos, 0, 52, 0, 0.9f, Rand2F(0.8f, 0.9f, 10));
  return 1;
}

void SlotMedal(t_Fgr* f) {
  if (LastArena_KlvMedalSlotUp < 2) ++LastArena_KlvMedalSlotUp;
  ++HeroSlots_NowMaxKlv;
  // The count is raised first and taken back if it passes the final limit. With a limit of 5, a
  // count of 3 becomes 4 and slot 4 is cleared for use, while a count of 5 becomes 6, is refused
  // and returns to 5.
  if (HeroSlots_NowMaxKlv > HeroSlots_FinMaxKlv) {
    pickup::Chain(16);
    GameStatBar_OneWaySendSys(129, 3000);
    HeroSlots_NowMaxKlv = HeroSlots_FinMaxKlv;
  } else {
    GameStatBar_OneWaySendSys(41, 3000);
    pickup::Chain(org2n[org2::Eff_MedalSlotUp_Zvu]);
    if (HeroSlots_NowMaxKlv > 5) HeroSlots_NowMaxKlv = 5;
    if (HeroSlots_NowMaxKlv >= 1) HeroSlots[HeroSlots_NowMaxKlv].Clear();
  }
  pickup::Signal(f, org2::EffSpark_FishPoint);
}

}  // namespace

void FgrUpd_Sbor::Medals(t_Fgr* f) {
  int* n = f->n;
  // n[68] is the latch of a refused medal. While it is set the medal neither animates nor tests
  // for a touch, and it opens again once the hero is out of the 35 range, so one contact gives one
  // refusal.
  if (n[68] > 0) {
    if (!Fgr_NearToHero(f, 35)) n[68] = 0;
    return;
  }
  const mV3 p = f->obb.pos;
  if (PersonParticleSvo* q = Aura(n[35])) {
    q->a = MedsFintAlf.value;
    if (Rand2(0, 7) > 5) q->spareByte = static_cast<unsigned char>(Rand2(0, 1));
    Medals_UpdAuraPos(q, p, Fgr_NearToHero(f, 350));
  } else {
    // No usable particle is held, so a new one is requested. If the pool gives none, n[35] stays 0
    // and the next frame tries again.
    n[35] = 0;
    const int a = MuS_Proc::_CreateGet_Aura1(kAuraPool, p + mV3(0, 2.5f, 0), 6.5f, 1, 3);
    if (PersonParticleSvo* q = Aura(a)) {
      n[35] = f->auraPart = a;
      // Gold for a positive n[32], blue otherwise. The colour is set only at creation; later
      // frames change just alpha, spareByte and position.
      if (n[32] > 0) q->r = 1.0f, q->g = 0.8f, q->b = 0.1f;
      else q->r = 0.1f, q->g = 0.6f, q->b = 1.0f;
    }
  }
  Add_SvetBall(f, 90, 0.8f, 0.8f, 0.8f);
  // Medals_PlayerTouch frees the figure but leaves its particle on, so the aura is ended here. A
  // refused medal returns 0 and keeps its aura.
  if (Medals_PlayerTouch(f)) {
    EndAura(f);
    return;
  }
  Medal_AnimEff(f);
  if (!Fgr_NearToHero(f, 180)) return;
  MuS_Proc::_Create_Aura1_OneFrame(kAuraPool, p + mV3(0, Glob_MedalMejAurYPravka, 0), 1.2f, 5, 4);
  if (f->auraPart != 0)
    MuS_Proc::_Create_Aura1_OneFrame(kAuraPool, p + mV3(0, 2.5f, 0), 2.5f, 4, 0);
}

void FgrUpd_Sbor::Medals_UpdAuraPos(PersonParticleSvo* q, const mV3& pos, int near) {
  if (q == nullptr) return;
  mV3 at = pos;
  if (near == 1) {
    // The vector runs from the hero's eye to the medal, so near auras are pushed 3 units further
    // away from the viewer and sit behind the medal instead of over it.
    mV3 d = pos - HeroV[1].glazPos;
    d.norm();
    at = pos + d * 3.0f;
  }
  q->SetPos(at.x, at.y + Glob_MedalDekorUp, at.z);
}

int FgrUpd_Sbor::Med_aZ(t_Fgr* f, float target, float step) {
  // A non-zero result tells Medal_AnimEff that the tilt has come within 0.2 of the target and the
  // next step may begin.
  return zn::Climb2(f->nf[nf_Fgr_DkrRotZ], zn::FrT(step), target, 0.2f);
}

int FgrUpd_Sbor::Medal_GetAnimTimeForStep(int step) {
  switch (step) {
    case 0: return Rand2(4500, 7200);
    case 6: return 3000;
    case 8: return Rand2(3500, 4500);
    case 14: return Rand2(2000, 3000);
    case 16: return 3500;
    case 20: return Rand2(800, 1200);
    // Steps that move instead of waiting get 0, as they end by the angle reached.
    default: return 0;
  }
}

// One cycle is: rest, swing, rest, turn to 90, rest, slower swing, rest, turn back, rest, quick
// swing, rest, full spin. Each call advances the current step only, so all progress must live in
// the figure: step in n[34], time left in n[36], tilt and spin in nf.
void FgrUpd_Sbor::Medal_AnimEff(t_Fgr* f) {
  int& step = f->n[34];
  float& spin = f->nf[nf_Fgr_DkrRotY];
  // Step and timer change together, so a waiting step starts with its own fresh countdown.
  auto go = [f, &step](int next) {
    step = next;
    f->n[36] = Medal_GetAnimTimeForStep(next);
  };
  auto wait = [f, &go](int next) {
    f->n[36] -= gFrameTime;
    if (f->n[36] <= 0) go(next);
  };
  auto swing = [f, &go](float target, float rate, int next) {
    if (Med_aZ(f, target, rate)) go(next);
  };
  auto turn = [&spin, &go](float target, float rate, int next) {
    if (zn::Climb2(spin, zn::FrT(rate), target, 0.5f)) go(next);
  };
  switch (step) {
    case 0: wait(1); break;
    case 1: swing(-18, 0.018f, 2); break;
    // The random branch is drawn on every frame of the swing, but only the draw made on the frame
    // of arrival is used.
    case 2: swing(18, 0.024f, Rand2(0, 1) ? 3 : 4); break;
    case 3: swing(0, 0.018f, 6); break;
    case 4: swing(-18, 0.028f, 5); break;
    case 5: swing(0, 0.018f, 6); break;
    case 6: wait(7); break;
    case 7: turn(90, 0.1f, 8); break;
    case 8: wait(9); break;
    case 9: swing(-18, 0.012f, 10); break;
    case 10: swing(18, 0.015f, Rand2(0, 1) ? 11 : 12); break;
    case 11:
    case 13: swing(0, 0.012f, 14); break;
    case 12: swing(-18, 0.02f, 13); break;
    case 14: wait(15); break;
    case 15: turn(0.1f, 0.075f, 16); break;
    case 16: wait(17); break;
    case 17: swing(-18, 0.024f, 18); break;
    case 18: swing(18, 0.036f, 19); break;
    case 19:
      if (Med_aZ(f, 0, 0.024f)) {
        // Starting rate for the spin of step 21, which lowers it as it goes; it has to be set
        // again in each cycle.
        f->nf[nf_Fgr_uf1] = 0.1f;
        go(20);
      }
      break;
    case 20: wait(21); break;
    case 21: {
      float& rate = f->nf[nf_Fgr_uf1];
      // Past the half turn the spin slows a little per frame until the rate is down to about
      // 0.025, so it runs out gently but still reaches the end.
      if (spin > 180 && rate > 0.025f) rate -= zn::FrT(0.0001f);
      if (zn::Climb2(spin, zn::FrT(rate), 359, 0.5f)) {
        // The spin stops near 359 and is put to 0, almost the same angle, so the next cycle starts
        // from exact zeros without a visible jump.
        spin = 0;
        f->nf[nf_Fgr_DkrRotZ] = 0;
        go(0);
      }
      break;
    }
    default: go(0); break;
  }
}

int FgrUpd_Sbor::Medals_PlayerTouch(t_Fgr* f) {
  int* n = f->n;
  if (!Touched(f)) return 0;
  if (n[68] > 0) {
    n[n_Fgr_CDWith_Wrk] = 0;
    return 0;
  }
  const int type = n[28];
  // With rank 0, types 3 and 5 break the motor or the armour. AntiOn turns this into a refusal:
  // the medal stays in place, latched by n[68]. This must come before Free, which would remove it.
  if ((type == 3 && HeroV[1].rangMotor == 0) || (type == 5 && HeroV[1].rangArmor == 0)) {
    if (ArenV[1].AntiOn != 0) {
      n[68] = 1;
      n[n_Fgr_CDWith_Wrk] = 0;
      return 0;
    }
    org2n[type == 3 ? org2::Car_BrokenMotor : org2::Car_BrokenArmor] = 1;
  }
  Free(f);
  n[n_Fgr_CDWith_Wrk] = 0;
  if (n[n_Fgr_Uchot] > 0) Count1.Add_RecScores(3 + Rand2(0, 1), 1, 0);
  StdFgrTrigerMission(f);
  // A broken motor takes precedence over the usual prize: types 4, 15 and 20 go to RepairEngine
  // and skip the switch, so no slot is opened and the fast-cure level does not rise.
  if (org2n[org2::Car_BrokenMotor] != 0 && (type == 4 || type == 15 || type == 20))
    return RepairEngine(f);
  switch (type) {
    case 1:
      HeroAruj_Add_NowMaxKlv();
      pickup::Signal(f, org2::EffSpark_FishPoint);
      break;
    case 4:
      HeroSlots_TryResetMedalTurbo();
      Fgr_MVert.fgr[0].n[n_Fgr_ZeroVel] = 1;
      pickup::Signal(f, org2::EffSpark_rask4);
      Count1.AddArmor(50);
      break;
    case 15: {
      // The level rises before it is used, so successive medals give 10, 20, 30 armour and so on.
      const int level = ++org2n[org2::Medal_Kub_FastCure];
      Count1.AddArmor(10 * level);
      GameStatBar_OneWaySendSys(-31, 3000);
      pickup::Chain(org2n[org2::Eff_KubikHarvi_ZvuBuf]);
      pickup::Signal(f, org2::Eff_Kubik_SparksKlv);
      break;
    }
    case 20: SlotMedal(f); break;
    case 21:
      if (n[n_Fgr_LogRCase] != 0) {
        Fgr_TryLogRCasePrep(f);
        _LogikRCase(n[n_Fgr_LogRCase]);
      }
      pickup::Chain(32);
      pickup::Signal(f, org2::EffSpark_rask8);
      break;
    default:
      // Types 7 and 17 give armour at once and are still offered to the slots below.
      if (type == 7) Count1.AddArmor(200);
      else if (type == 17) Count1.AddArmor(75);
      GreyRing(f->obb.pos + mV3(0, 1, 0), org2::MedalYellowEffDolei);
      // The figure is already freed, so a medal the slots turn down is used up too.
      if (!HeroSlots_TryAddMedal(f)) pickup::Chain(1);
      break;
  }
  return 1;
}

void FgrUpd_Sbor::Patrons(t_Fgr* f) { Patrons_AsMedals(f); }

// Same aura handling as for medals, but without the latch, the swing or a refusal: a touched box
// is taken at once.
void FgrUpd_Sbor::Patrons_AsMedals(t_Fgr* f) {
  int* n = f->n;
  const mV3 p = f->obb.pos;
  if (PersonParticleSvo* q = Aura(n[35])) {
    q->a = MedsFintAlf.value;
    Medals_UpdAuraPos(q, p, Fgr_NearToHero(f, 350));
  } else {
    n[35] = 0;
    const int a = MuS_Proc::_CreateGet_Aura1(kAuraPool, p + mV3(0, 4.75f, 0), 6.0f, 1, 3);
    if (Aura(a) != nullptr) {
      n[35] = f->auraPart = a;
      MuSMedalsForPatrons_Clr(a, n[28]);
    }
  }
  if (Patrons_PlayerTouch(f)) {
    EndAura(f);
  } else if (Fgr_NearToHero(f, 160)) {
    MuS_Proc::_Create_Aura1_OneFrame(kAuraPool, p + mV3(0, Glob_MedalMejAurYPravka, 0), 0.8f, 5, 5);
    MuS_Proc::_Create_Aura1_OneFrame(kAuraPool, p + mV3(0, 2.5f, 0), 2.65f, 1, 4);
  }
}

void FgrUpd_Sbor::MuSMedalsForPatrons_Clr(int particle, int type) {
  PersonParticleSvo* q = Aura(particle);
  if (q == nullptr) return;
  // Starting alpha only; from the next frame on Patrons_AsMedals overwrites it with MedsFintAlf.
  // Types not listed keep the colour they were created with.
  q->a = 0.3f;
  switch (type) {
    case 2: q->r = 0.7f, q->g = 0.7f, q->b = 0.3f; break;
    case 3: q->r = 0.1f, q->g = 0.7f, q->b = 0.8f; break;
    case 5: q->r = 0.1f, q->g = 0.3f, q->b = 1.0f; break;
    case 6: q->r = 0.1f, q->g = 0.5f, q->b = 0.9f; break;
    default: break;
  }
}

int FgrUpd_Sbor::Patrons_PlayerTouch(t_Fgr* f) {
  int* n = f->n;
  if (!Touched(f)) return 0;
  Free(f);
  n[n_Fgr_CDWith_Wrk] = 0;
  StdFgrTrigerMission(f);
  const int counted = n[n_Fgr_Uchot] > 0;
  const mV3 at = f->obb.pos + mV3(0, 1, 0);
  const int sparks = org2n[org2::PatronBlueEffDolei];
  switch (n[28]) {
    case 2:
      Patrons_PTPrib(2);
      if (counted) Count1.Add_RecScores(Rand2(0, 1), 1, 0);
      MuS_Proc::_Create_KubSigFree(5, sparks, at, 0.05f, 4.5f, 6.0f, 1.0f, 0.9f, 0.5f, 0.4f);
      pickup::Chain(org2n[org2::Eff_Kubik_ZvuBuf]);
      break;
    case 3:
      Patrons_PTPrib(3);
      if (counted) Count1.Add_RecScores(Rand2(10, 18), 1, 0);
      MuS_Proc::_Create_KubSigFree(5, sparks, at, 0.04f, 5.5f, 7.0f, 0.3f, 0.8f, 1.0f, 0.4f);
      pickup::Chain(org2n[org2::Eff_Kubik_ZvuBuf]);
      break;
    case 5:
      Patrons_PTPrib(5);
      if (counted) Count1.Add_RecScores(Rand2(6, 12), 1, 0);
      MuS_Proc::_Create_KubSigFree(5, sparks, at, 0.03f, 3.5f, 5.0f, 0.7f, 0.5f, 0.8f, 0.4f);
      pickup::Chain(org2n[org2::Eff_Kubik_ZvuBuf]);
      break;
    case 6:
      // The luck box adds no score. Under AntiOn it gives 20 armour per armour rank, so nothing at
      // rank 0; otherwise its ammunition comes with damage.
      if (ArenV[1].AntiOn != 0) {
        GameStatBar_OneWaySendSys(50, 4000);
        pickup::Chain(16);
        Count1.AddArmor(20 * HeroV[1].rangArmor);
      } else {
        Patrons_PTPrib_Luck();
        GreyRing(at, org2::EffSpark_MutantProc);
        Count1.DamagePlayer(0, Rand2(18, 28), 0);
        pickup::Chain(13);
      }
      break;
    default: break;
  }
  // Runs after the prize so that the text shows the new amount; the range check guards the
  // HeroAruj index.
  if (Hero_NowAruj >= 1 && Hero_NowAruj <= HeroAruj_Last)
    TBufUpdate(0, Hero_ArujTekTBuf, "%d", HeroAruj[Hero_NowAruj].Klv);
  return 1;
}

void FgrUpd_Sbor::Patrons_PTPrib(int w) {
  if (w == 4 || w < 1 || w > 5) return;
  t_HeroAruj& a = HeroAruj[w];
  // Added first, then capped. With a maximum of 100 and a portion of 20, 90 ends at 100 with
  // message 34, while 80 lands exactly on 100 and gets message -10.
  a.Klv += a.PribKlv;
  if (a.Klv > a.MaxKlv) {
    a.Klv = a.MaxKlv;
    GameStatBar_OneWaySendSys(34, 2500);
  } else {
    GameStatBar_OneWaySendSys(-10, 2500);
  }
}

void FgrUpd_Sbor::Patrons_PTPrib_Luck() {
  const int upRnd = 4;
  GameStatBar_OneWaySendSys(36, 2500);
  // A high roll refills weapons 2, 3 and 5 together, but only those that still have some
  // ammunition.
  if (Rand2(1, 6) > upRnd) {
    for (int w : {2, 3, 5})
      if (HeroAruj[w].Klv > 0) Patrons_PTPrib(w);
    return;
  }
  // Finds the lowest weapon from 2 up that is not full. A weapon whose maximum is 0 counts as
  // full, and if all are full the box gives no ammunition.
  int w = 2;
  while (w <= 5 && HeroAruj[w].Klv == HeroAruj[w].MaxKlv) ++w;
  if (w > 5) return;
  const int b = Rand2(w, 5);
  // A draw of 3 passes to weapon 5 when weapon 3 has no capacity. A draw of 4 adds nothing, as
  // Patrons_PTPrib turns 4 away.
  if (b == 3) {
    const int to = HeroAruj[3].MaxKlv == 0 ? 5 : 3;
    if (HeroAruj[to].Klv > 0) Patrons_PTPrib(to);
  } else if (HeroAruj[b].Klv > 0) {
    Patrons_PTPrib(b);
  }
}
