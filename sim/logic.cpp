// Activation and deactivation hooks, logic zones, trigger missions, orders
// and the chain switch-off of zones joined by their first link.
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/statbar.h"
#include "sim/logic.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// Carries activations from figure to figure. OnActivate admits an activation and dispatches it by
// the figure's kind. For a zone, LZ_OnActivate decides whether it may start, and LZonX then takes
// it through waiting, reaction and use counting over the following frames. A reaction is either a
// numbered one, whose arguments Fgr_TryLogRCasePrep must put into these globals just before the
// call, or a trigger mission that activates or switches off linked figures and hands them orders.
int _LogRCase1_NomOrg1 = 0, _LogRCase1_IntZna = 0;
int _LogRCase2_NomOrg2 = 0, _LogRCase2_ShortZna = 0;
int _LogRCase3_NomOrgFlo = 0;
float _LogRCase3_FloZna = 0;
int _LogRCase4_NomOrgDbl = 0;
double _LogRCase4_DblZna = 0;

namespace {

// Activations add up in the counter, so the cap keeps it far from integer overflow.
const int kActiveCap = 10900000;

inline void Activate(t_Fgr* f) {
  int& a = f->n[n_Fgr_Active];
  // An idle figure jumps to 2, so the value minus 1 is the number of triggers: two in a row give
  // 3. LZ_OnActivate relies on this when it subtracts them.
  a = a <= 0 ? 2 : a + 1;
}

// Stage gate of n[85]: 1 when the activation may run.
int GateOpen(const t_Fgr* f) {
  switch (f->n[n_Fgr_SpecSwap]) {
    case 1: return ArenV[1].NaviOn != 0;
    case 2: return ArenV[1].AntiOn != 0;
    case 3: return ArenV[1].VragiOn != 0;
    default: return 1;
  }
}

// A spring whose n[30] is 0 ignores all three orders. The order is erased even when it had no
// effect, so it cannot act at a later activation.
void SpringOrder(t_Fgr* f) {
  const int lock = f->n[30];
  switch (f->n[n_Fgr_DoOrder]) {
    case 1:
      if (lock == 100) FgrUpd_Sbor::Kubik_Spring_SwapLock(f);
      break;
    case 2:
      if (lock != 100 && lock != 0) FgrUpd_Sbor::Kubik_Spring_SwapLock(f);
      break;
    case 3:
      if (lock != 0 && f->n[34] == 0) FgrUpd_Sbor::Kubik_Spring_SwapLock(f);
      break;
    default: break;
  }
  f->n[n_Fgr_DoOrder] = 0;
}

// n[31] is the request and n[30] the resulting state: 2 gives 1, 1 gives 2, and larger values give
// 0. Requests 1 and 2 are used up, so a further activation does nothing until n[31] is set again.
void DoorActivated(t_Fgr* f) {
  if (f->n[30] < 0 || f->n[31] <= 0) return;
  if (f->n[31] == 2) {
    f->n[30] = 1;
    f->n[31] = 0;
  } else if (f->n[31] == 1) {
    f->n[30] = 2;
    f->n[31] = 0;
  } else {
    f->n[30] = 0;
  }
}

// A trigger walk over links first..last: freed figures are unlinked, live
// ones activated (or asked to deactivate when `off`) and given the order.
void SwitchLinks(t_Fgr* giver, int first, int last, int off) {
  for (int i = first; i <= last; ++i) {
    t_Fgr* t = giver->Get_pLink(i);
    if (t == nullptr) continue;
    if (t->n[n_Fgr_Status] == 0) {
      giver->Clear_pLink(i);
      continue;
    }
    if (off) t->n[n_Fgr_UpdateWay] = -1;
    else Activate(t);
    FgrUpd_Sbor::LZ_TryAddOrder(giver, t);
  }
}

// The reaction of a zone that acts: a numbered reaction or the trigger mission.
void ZoneReaction(t_Fgr* z) {
  const int r = z->n[n_Fgr_LogRCase];
  if (r > 0) {
    FgrUpd_Sbor::Fgr_TryLogRCasePrep(z);
    _LogikRCase(r);
  } else if (r == 0) {
    FgrUpd_Sbor::LZ_TrigerMission(z);
  } else {
    LogInfo("\n LZon Ind%d \xED\xE5-\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xEE \xF0\xE5\xE0\xEB\xE8\xE7\xF3\xE5\xF2 "
            "\xCA\xE0\xEF\xEA\xE0\xED\n",
            z->logIndex);
  }
}

}  // namespace

void LZ_SoundGainPitch(int packed, float& gain, float& pitch) {
  // The integer division must come before the cast: 85050 gives 85 and a gain of 0.85, and the
  // remainder 50 gives a pitch of 0.5.
  gain = static_cast<float>(packed / 1000) / 100.0f;
  pitch = static_cast<float>(packed % 1000) / 100.0f;
  if (gain > 1.0f) gain = 1.0f;
  if (pitch > 1.0f) pitch = 1.0f;
}

int FgrUpd_Sbor::OnActivate(t_Fgr* f) {
  int* n = f->n;
  if (n[n_Fgr_Active] > kActiveCap) n[n_Fgr_Active] = kActiveCap;
  // A closed gate returns before any hook runs and leaves the activation count standing.
  if (!GateOpen(f)) return 0;
  switch (n[n_Fgr__Wrk]) {
    case wrk_LZon:
      if (!LZ_OnActivate(f)) return 0;
      break;
    case wrk_Vrag1: Vrag1_OnActivate(f); break;
    case wrk_VragPushka: VragPushka_OnActivate(f); break;
    case wrk_Kubik_Spring: SpringOrder(f); break;
    case wrk_WallOBB: DoorActivated(f); break;
    case wrk_StaRace1: RaceOne_NewRace(f); break;
    case wrk_LapGate:
      if (n[30] == 1) LapStartFinish_RaceOne(f);
      else if (n[30] == 2) LapGateOBC_OnActivate(f);
      else LapStartFinish_AnyTime(f);
      break;
    case wrk_Flare:
      // An idle flare only starts its bursts. While they run, a further activation may move the
      // figure instead.
      if (n[51] <= 0) {
        n[51] = 1;
        break;
      }
      if (n[n_Fgr_MovingCase] > 0) OnActivate_TryMoving(f);
      break;
    default:
      if (n[n_Fgr_MovingCase] > 0) OnActivate_TryMoving(f);
      break;
  }
  return 1;
}

void FgrUpd_Sbor::OnDeactivate(t_Fgr* f) {
  const int k = f->n[n_Fgr__Wrk];
  if (k == wrk_Vrag1) Vrag1_OnDeactiv(f);
  if (k == wrk_TelePort || k == wrk_FishTarget) {
    f->nf[nf_Fgr_ClrR] = 0.9f;
    f->nf[nf_Fgr_ClrG] = 0.4f;
    f->nf[nf_Fgr_ClrB] = 0.3f;
  }
  f->n[n_Fgr_Active] = 0;
}

// Case 1 moves the figure once and ends at 0. Cases 2 and 3 alternate: 2 goes to the target point
// and becomes 3, and 3 goes to the second point and becomes 2 again.
void FgrUpd_Sbor::OnActivate_TryMoving(t_Fgr* f) {
  int& m = f->n[n_Fgr_MovingCase];
  const mV3 a(f->nf[nf_Fgr_TargetX], f->nf[nf_Fgr_TargetY], f->nf[nf_Fgr_TargetZ]);
  const mV3 b(f->nf[nf_Fgr_GlobP1X], f->nf[nf_Fgr_GlobP1Y], f->nf[nf_Fgr_GlobP1Z]);
  switch (m) {
    case 1: f->SetPos(a); m = 0; break;
    case 2: f->SetPos(a); m = 3; break;
    case 3: f->SetPos(b); m = 2; break;
    default: return;
  }
  OnActMoving_TryAdmin(f);
}

void FgrUpd_Sbor::OnActMoving_TryAdmin(t_Fgr* f) {
  if (f->n[n_Fgr__Wrk] != wrk_OnlyDekor) return;
  if (ArenV[1].AntiOn == 0 || f->AllLinksToDekor()) TryRadialAdmin1(f, 1);
}

int FgrUpd_Sbor::LZ_OnActivate(t_Fgr* z) {
  int* n = z->n;
  if (org2n[org2::ZonNotWorkFromLoadLvl] != 0) return 0;
  const int order = n[n_Fgr_DoOrder];
  // Orders 100, 101 and 102 set the life step to -1, 0 and 1: disabled, active for one run, or
  // active until switched off. Such an order uses up the activation, so the zone does not also
  // react.
  if (order >= 100 && order <= 102) {
    n[n_Fgr_LifeStep] = order - 101;
    n[n_Fgr_DoOrder] = n[n_Fgr_DoOrder_] = 0;
    n[n_Fgr_Active] = 0;
    return 0;
  }
  if (n[n_Fgr_LifeStep] < 0) {
    n[n_Fgr_Active] = 0;
    return 0;
  }
  // n[29] is the number of triggers still needed. From 3, single triggers leave 2, then 1, and the
  // third lets the zone run. n[99] then reloads the count; if it is 0, every later trigger passes.
  n[29] -= n[n_Fgr_Active] - 1;
  if (n[29] < 0) n[29] = 0;
  if (n[29] > 0) {
    n[n_Fgr_Active] = 0;
    return 0;
  }
  if (n[99] > 0) n[29] = n[99];
  return 1;
}

void FgrUpd_Sbor::LZonX(t_Fgr* z) {
  int* n = z->n;
  if (org2n[org2::ZonNotWorkFromLoadLvl] != 0) return;
  if (n[n_Fgr_LifeStep] == -1) {
    n[n_Fgr_Active] = 0;
    return;
  }
  // The -1 marks a wait that has just ended. It lasts for that frame only and stops StartWait from
  // starting another wait, which lets the delayed reaction through.
  if (n[37] == -1) n[37] = 0;
  if (n[37] > 0) {
    n[36] -= gFrameTime;
    if (n[36] > 0) return;
    n[36] = 0;
    n[37] = -1;
  }
  // With 0 the zone acts without being touched. Positive values need a touch: 1 runs the reaction,
  // while 10 only counts the use and plays the sound. Negative values do nothing.
  const int body = n[n_Fgr_LogRKapkan];
  if (body == 0) {
    if (!LZ_NonBody(z)) return;
  } else if (body > 0) {
    const int touch = n[n_Fgr_CDWith_Wrk];
    if (touch == 1) {
      if (!LZ_KapkanKnopka(z)) return;
    } else if (touch == 10) {
      LZ_CountTimes(z);
    } else {
      return;
    }
  } else {
    return;
  }
  // The early returns above skip this line, so a zone still waiting stays active, and a one-run
  // zone ends only after it has acted.
  if (n[n_Fgr_LifeStep] == 0) n[n_Fgr_Active] = 0;
}

int FgrUpd_Sbor::LZ_NonBody(t_Fgr* z) {
  if (LZ_Wait1(z)) return 0;
  if (z->n[n_Fgr_LogRCase] > 0) {
    Fgr_TryLogRCasePrep(z);
    _LogikRCase(z->n[n_Fgr_LogRCase]);
  } else {
    LZ_TrigerMission(z);
  }
  LZ_CountTimes(z);
  return 1;
}

int FgrUpd_Sbor::LZ_KapkanKnopka(t_Fgr* z) {
  if (LZ_Wait1(z)) return 0;
  // The touch is cleared only once the wait is over, because LZonX must still find it to come back
  // here.
  z->n[n_Fgr_CDWith_Wrk] = 0;
  ZoneReaction(z);
  LZ_CountTimes(z);
  return 1;
}

namespace {
// Returns 1 when a wait has just begun, which tells the caller to put off its work. LZonX counts
// n[36] down.
int StartWait(t_Fgr* z, int ms, int phase) {
  int* n = z->n;
  if (n[37] == -1) return 0;
  if (ms > 0 && n[36] == 0 && n[37] == 0) {
    n[36] = ms;
    n[37] = phase;
    return 1;
  }
  return 0;
}
}  // namespace

int FgrUpd_Sbor::LZ_Wait1(t_Fgr* z) { return StartWait(z, z->n[34], 1); }
int FgrUpd_Sbor::LZ_WaitAfter(t_Fgr* z) { return StartWait(z, z->n[35], 2); }

void FgrUpd_Sbor::LZ_CountTimes(t_Fgr* z) {
  int* n = z->n;
  // With n[28] = 2 the second use disables the zone; a zone that starts with 0 is never used up.
  if (n[28] > 0 && --n[28] == 0) n[n_Fgr_LifeStep] = -1;
  LZ_WaitAfter(z);
  if (n[38] != 0 && n[38] != 2 && n[39] > 1000) {
    float gain = 0, pitch = 0;
    LZ_SoundGainPitch(n[39], gain, pitch);
    ZSrcMainKot_Zakaz(nullptr, z->obb.pos, n[40], n[41], 0, gain, pitch);
  }
}

void FgrUpd_Sbor::LZ_TrigerMission(t_Fgr* z) {
  const int* n = z->n;
  if (n[n_Fgr_LZon_MsgNom] > 0)
    GameStatBar_OneWaySendSys(n[n_Fgr_LZon_MsgNom], n[51] > 1000 ? n[51] : 4250);
  // Mode 1 activates links 1 to 12 and mode 2 switches them off. Modes 102 to 112 activate one
  // random link, 105 drawing from 1 to 5, and an empty draw does nothing. Other modes activate
  // links 1 to 4 and switch off 5 to 8.
  const int mode = n[32];
  if (mode == 1 || mode == 2) {
    SwitchLinks(z, 1, 12, mode == 2);
  } else if (mode >= 102 && mode <= 112) {
    t_Fgr* t = z->Get_pLink(Rand2(1, mode - 100));
    if (t != nullptr && t->n[n_Fgr_Status] > 0) {
      Activate(t);
      LZ_TryAddOrder(z, t);
    }
  } else {
    StdFgrTrigerMission(z);
  }
}

void FgrUpd_Sbor::StdFgrTrigerMission(t_Fgr* f) {
  SwitchLinks(f, 1, 4, 0);
  SwitchLinks(f, 5, 8, 1);
}

void FgrUpd_Sbor::LZ_TryAddOrder(t_Fgr* giver, t_Fgr* receiver) {
  // A giver without an order leaves any order the receiver already holds.
  if (giver->n[n_Fgr_SendOrder] <= 0) return;
  receiver->n[n_Fgr_DoOrder] = giver->n[n_Fgr_SendOrder];
  receiver->n[n_Fgr_DoOrder_] = giver->n[n_Fgr_SendOrder_];
}

int FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(t_Fgr* zone) {
  if (zone == nullptr) return 0;
  // A link-1 path that loops without passing the start ends after as many
  // steps as the zone collection has slots.
  const int bound = Zon.capacity + 1;
  t_Fgr* f = zone;
  for (int step = 0; step < bound; ++step) {
    t_Fgr* next = f->Get_pLink(1);
    if (next == nullptr || next->n[n_Fgr__Wrk] != wrk_LZon) return 0;
    // For A, B, C and back to A, the zones B and C are switched off, A is left alone and the
    // result is 1. If the path breaks off, the zones passed so far stay switched off although the
    // result is 0.
    if (next == zone) return 1;
    next->n[n_Fgr_UpdateWay] = -1;
    for (int i = 5; i <= 8; ++i)
      if (t_Fgr* t = next->Get_pLink(i)) t->n[n_Fgr_Active] = 0;
    f = next;
  }
  return 0;
}

void FgrUpd_Sbor::Fgr_TryLogRCasePrep(t_Fgr* f) {
  const int* n = f->n;
  switch (n[n_Fgr_LogRCase]) {
    case 1:
      _LogRCase1_NomOrg1 = n[n_Fgr_SendOrder];
      _LogRCase1_IntZna = n[n_Fgr_SendOrder_];
      break;
    case 2:
      _LogRCase2_NomOrg2 = n[n_Fgr_SendOrder];
      _LogRCase2_ShortZna = n[n_Fgr_SendOrder_];
      break;
    case 3:
      _LogRCase3_NomOrgFlo = n[n_Fgr_SendOrder];
      _LogRCase3_FloZna = f->nf[60];
      break;
    case 4:
      _LogRCase4_NomOrgDbl = n[n_Fgr_SendOrder];
      _LogRCase4_DblZna = static_cast<double>(f->nf[60]);
      break;
    default: break;
  }
}
