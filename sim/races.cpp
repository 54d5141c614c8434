// Races: the race start, the lap gates of the three race types and the
// checkpoint ring's reset.
#include "app/config.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hud.h"
#include "game/statbar.h"
#include "render/tbuf.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/ifc.h"
#include "world/world.h"

namespace {

// Runs three kinds of race as small state machines held in the gate's n[]. n[29] is 0 before the
// start, then the current lap, and -1 when closed; n[28] is the lap clock and n[31] the number of
// laps. LapGate advances the clock, while the LapStartFinish_ methods start the race or close a
// lap, pay for it and move n[29] on. RaceOne also keeps its prize stage in n[32] and shares times
// through globals, and RaceOne_NewRace reopens its gate. The Indy500 gate is driven through
// LapGateOBC_OnActivate, which can also suspend it.
const int kLapTimeCap = 9888555;

void Msg(int m, int ms) { GameStatBar_OneWaySendSys(m, ms); }
void Announce(int entry, float gain, float pitch) {
  ZSrcChain_Zakaz(0, 0, org2n[entry], gain, pitch);
}
void Score(int v) { Count1.Add_RecScores(v, 1, 1); }
// Activates a linked figure that is not active yet.
void ActivateLink(t_Fgr* f, int link) {
  if (t_Fgr* t = f->Get_pLink(link))
    if (t->n[n_Fgr_Active] <= 0) t->n[n_Fgr_Active] = 2;
}
void ShowText(int buffer, int msg) { TBufUpdate(0, buffer, "%s", MsgBase(msg)); }
void ShowSecMs(int buffer, int ms) {
  int m = 0, s = 0, milli = 0;
  Get_MinutSekMil(ms, m, s, milli);
  TBufUpdate(0, buffer, ".%02d:%03d", s, milli);
}

}  // namespace

void FgrUpd_Sbor::LapGate(t_Fgr* f) {
  int* n = f->n;
  // The clock stands still both before the start and after closing.
  if (n[29] <= 0) return;
  n[28] += gFrameTime;
  if (n[116] == 1) Glob_Race1_GenTimeDemo += gFrameTime;
  if (n[28] > kLapTimeCap) {
    n[28] = kLapTimeCap;
    Glob_Race1_GenTimeDemo = kLapTimeCap;
  }
}

void FgrUpd_Sbor::StaRace1(t_Fgr* f) {
  // Runs down the pause that RaceOne_NewRace sets; it may end a little below zero, so readers test
  // for above zero.
  if (f->n[28] > 0) f->n[28] -= gFrameTime;
}

// With n[31] at 3, the first call starts the clock and the next three pay 1, 2 and 3 times n[32],
// six shares in all, before the gate closes.
void FgrUpd_Sbor::LapStartFinish_AnyTime(t_Fgr* f) {
  int* n = f->n;
  if (n[29] == -1) return;
  if (n[31] <= 0) n[31] = 1;
  if (n[32] > ATA_Max_BaseBonus) n[32] = ATA_Max_BaseBonus;
  if (n[29] == 0) {
    n[28] = 0;
    n[29] = 1;
    Msg(66, 3400);
    return;
  }
  Score(n[29] * n[32]);
  Msg(67, 3000);
  if (n[29] == n[31]) {
    n[29] = -1;
    Msg(68, 3000);
    return;
  }
  n[28] = 0;
  ++n[29];
}

void FgrUpd_Sbor::RaceOne_NewRace(t_Fgr* s) {
  if (!s->WrkAs(wrk_StaRace1) || s->n[28] > 0) return;
  // Set before the links are checked, so an attempt that fails on them also has to wait.
  s->n[28] = 3000;
  t_Fgr* gate = s->Get_pLink(2);
  if (gate == nullptr || !gate->WrkAs(wrk_LapGate) || gate->n[30] != 1) return;
  // Only lap and clock are reset; n[32] is kept, so a prize stage once won carries over to the
  // next race.
  gate->n[29] = 0;
  gate->n[28] = 0;
  t_Fgr* zone = s->Get_pLink(1);
  if (zone == nullptr || !zone->WrkAs(wrk_LZon)) return;
  GlobPriv_Race1_pMainLZon = zone;
  zone->n[n_Fgr_Active] = 2;
  if (LZonOff_FirstLinkLoopChain(zone) != 1) return;
  Glob_Race1_LastLap = Glob_Race1_GenTime = Glob_Race1_GenTimeDemo = 0;
  Msg(53, 4500);
  Msg(78, 3000);
}

void FgrUpd_Sbor::RaceOne_ResetLZonsAfterFinish(t_Fgr* zone) {
  // Null is accepted because callers pass GlobPriv_Race1_pMainLZon, which RaceOne_NewRace fills
  // in.
  if (zone == nullptr || !zone->WrkAs(wrk_LZon)) return;
  if (LZonOff_FirstLinkLoopChain(zone) != 1) return;
  zone->n[n_Fgr_UpdateWay] = -1;
  for (int i = 5; i <= 8; ++i)
    if (t_Fgr* t = zone->Get_pLink(i)) t->n[n_Fgr_Active] = 0;
}

void FgrUpd_Sbor::QRaceOne_TryOpen(t_Fgr* f) {
  int* n = f->n;
  Race1_90sec_Interes = 9000;
  Glob_Race1_AftLineWait = 8000;
  Glob_Race1_LastLap = n[28];
  if (n[28] < Glob_Race1_BestLap) Glob_Race1_BestLap = n[28];
  // Qualifying is a single lap: the gate closes whether it succeeds or not, and another try needs
  // RaceOne_NewRace.
  n[29] = -1;
  Glob_Race1_GenTime = Glob_Race1_GenTimeDemo = 0;
  // A lap exactly equal to the limit qualifies.
  if (n[28] > RaceOne_Q1Time) {
    Announce(org2::Eff_LapGateNotQ1_Zvu, 0.9f, Rand2F(0.95f, 1, 5));
    return;
  }
  n[32] = 1;
  Msg(56, 3000);
  Msg(80, 4200);
  Announce(org2::Eff_LapGateWinQ1_Zvu, 0.8f, Rand2F(1, 1.1f, 5));
  Score(n[33]);
  ActivateLink(f, 1);
}

// The first call starts the clock. With n[32] at 0 the next one ends the qualifying lap; from 1 on
// a race of n[31] laps is run, and its total time decides the further prizes.
void FgrUpd_Sbor::LapStartFinish_RaceOne(t_Fgr* f) {
  int* n = f->n;
  if (n[29] == -1) return;
  if (n[31] <= 1) n[31] = 2;
  if (n[33] > CTT_Max_QualifAchBonus) n[33] = CTT_Max_QualifAchBonus;
  if (n[34] > CTT_Max_PrizeAchBonus) n[34] = CTT_Max_PrizeAchBonus;
  if (n[35] > CTT_Max_ChampAchBonus) n[35] = CTT_Max_ChampAchBonus;
  if (n[29] == 0) {
    n[28] = 0;
    n[29] = 1;
    Msg(54, 4900);
    Glob_Race1_InFirstLap = 1;
    Glob_Race1_AftLineWait = 0;
    Glob_Race1_LastLap = 0;
    Race1_90sec_Interes = RaceOne_Q1Time;
    Game_TBufUpdate_RaceX(Race1_TBufLastLap, 0);
    if (n[32] == 0) {
      ShowText(Race1_OldLastLap_TBuf, 186);
      Race1_Q1_Lap = 1;
    } else {
      Game_TBufUpdate_RaceX(Race1_OldLastLap_TBuf, 0);
    }
    return;
  }
  Glob_Race1_InFirstLap = 0;
  if (n[32] == 0) {
    RaceOne_ResetLZonsAfterFinish(GlobPriv_Race1_pMainLZon);
    QRaceOne_TryOpen(f);
    return;
  }
  Race1_Q1_Lap = 0;
  // Pays once, for a full lap without a crash. The first lap end sets the phase to 1 and the next
  // pays if it is still 1. The crash handlers set 2, so that lap end only returns it to 1.
  if (Glob_Race1ClearLapBonus != 0) {
    if (Glob_Race1ClearLapBonusFaza == 1) {
      Score(Glob_Race1ClearLapBonus);
      Msg(205, 3150);
      Glob_Race1ClearLapBonus = 0;
    }
    Glob_Race1ClearLapBonusFaza = 1;
  }
  // The old text must move before the new lap time overwrites it.
  TBuf_1_CopyFrom_2(0, Race1_OldLastLap_TBuf, 0, Race1_TBufLastLap);
  Game_TBufUpdate_RaceX(Race1_TBufLastLap, n[28]);
  Race1_90sec_Interes = Race1_90sec_InteresCredit;
  Glob_Race1_AftLineWait = 12000;
  Race1_MinWaitUpdLastLap = 2750;
  Glob_Race1_LastLap = n[28];
  Glob_Race1_GenTime += n[28];
  // Brings the running display, which LapGate advances between laps, back to the sum of finished
  // laps.
  Glob_Race1_GenTimeDemo = Glob_Race1_GenTime;
  if (n[28] < Glob_Race1_BestLap) {
    Glob_Race1_BestLap = n[28];
    CTT_TabloBestResIn = 1;
  } else {
    // 1 means this lap is the best, 2 that the one just before it was, 0 neither.
    CTT_TabloBestResIn = CTT_TabloBestResIn == 1 ? 2 : 0;
  }

  if (n[29] != n[31]) {
    RaceOne_TekLapLeft = n[31] - n[29];
    Msg(-1, 3000);
    // Pays part of the n[35] prize early and takes the same amount off it. With n[33] at 100,
    // payments go on while their sum is below 300, so the last may pass that mark.
    if ((n[32] == 1 || n[32] == 2) && 3 * n[33] > Race1_TekAchLeakFromChampPrize) {
      const int v = Rand2(n[36] / 2, n[36]);
      n[35] -= v;
      Score(v);
      Race1_TekAchLeakFromChampPrize += v;
    }
    n[28] = 0;
    ++n[29];
    if (n[29] == n[31]) Msg(55, 4000);
    return;
  }

  RaceOne_ResetLZonsAfterFinish(GlobPriv_Race1_pMainLZon);
  Race1_90sec_Interes = 20000;
  Glob_Race1_AftLineWait = 21000;
  Race1_PrintGenTimeUpper = 1;
  n[29] = -1;
  Glob_Race1ClearLapBonusFaza = 0;
  // Saved before the total is cleared below, because the prize tests read it.
  Glob_Race1_GenTimeLast = Glob_Race1_GenTime;
  if (Glob_Race1_GenTime < Glob_Race1_GenTimeBest) {
    Glob_Race1_GenTimeBest = Glob_Race1_GenTime;
    CTT_TabloBestGeneralTimeNow = 1;
  } else {
    CTT_TabloBestGeneralTimeNow = 0;
  }
  Glob_Race1_GenTime = Glob_Race1_GenTimeDemo = 0;

  const int t = Glob_Race1_GenTimeLast;
  if (n[32] > 2) {
    Msg(60, 3000);
    if (CTT_AllPrizesFraza == 0) {
      CTT_AllPrizesFraza = 1;
      Announce(org2::Eff_LapGateAllWin_Zvu, 0.8f, Rand2F(0.95f, 1, 5));
    }
    return;
  }
  bool stage2 = false, stage3 = false;
  // From stage 1, with limits of 300000 and 280000, a total of 270000 wins both prizes at once and
  // 290000 only the second.
  if (n[32] == 1 && t <= RaceOne_Q2Time) {
    n[32] = 2;
    ActivateLink(f, 2);
    stage2 = true;
  }
  if (t <= RaceOne_Q3Time) {
    n[32] = 3;
    ActivateLink(f, 3);
    stage3 = true;
  }
  if (stage2 && stage3) {
    Score(n[34] + n[35]);
    Msg(59, 3000);
    Announce(org2::Eff_LapGateWinQ23_Zvu, 0.9f, Rand2F(0.95f, 1, 5));
  } else if (stage2) {
    Score(n[34]);
    Msg(57, 3000);
    Announce(org2::Eff_LapGateWinQ2_Zvu, 0.8f, Rand2F(0.95f, 1, 5));
  } else if (stage3) {
    Score(n[35]);
    Msg(58, 3000);
    Announce(org2::Eff_LapGateWinQ3_Zvu, 0.9f, Rand2F(0.95f, 1, 5));
  } else {
    Announce(org2::Eff_LapGateNotNxtQ_Zvu, 0.6f, 1.2f);
  }
}

void FgrUpd_Sbor::LapGateOBC_OnActivate(t_Fgr* f) {
  int* n = f->n;
  switch (n[89]) {
    case 1: n[n_Fgr_Active] = 1; break;
    case 2: n[n_Fgr_UpdateWay] = -1; break;  // goes inactive at its next update
    case 3:
      // Suspends the race: lap 2 is stored as 102 and n[29] becomes -1, which stops LapGate's
      // clock with n[28] intact. The added 100 tells a saved lap 0 from nothing saved.
      if (n[64] == 0 && n[29] >= 0) {
        n[64] = n[29] + 100;
        n[29] = -1;
        OBC_60sec_Interes = 15000;
      }
      break;
    case 4:
      if (n[64] >= 100 && n[29] == -1) {
        n[29] = n[64] - 100;
        n[64] = 0;
        OBC_60sec_Interes = 21000;
        t_Fgr* zone = f->Get_pLink(1);
        if (zone != nullptr && zone->WrkAs(wrk_LZon)) {
          t_Fgr* g = zone->Get_pLink(2);
          if (g != nullptr && g->WrkAs(wrk_LapGate)) {
            LZonOff_FirstLinkLoopChain(zone);
            zone->n[n_Fgr_Active] = 0;
          }
        }
      }
      break;
    default:
      // A closed or suspended gate ignores plain activation.
      if (n[29] >= 0) LapStartFinish_Indy500(f);
      break;
  }
  // The request is used up, so the next activation without a new one takes the default case.
  n[89] = n[90] = 0;
}

void FgrUpd_Sbor::LapStartFinish_Indy500(t_Fgr* f) {
  int* n = f->n;
  if (n[31] <= 4) n[31] = 5;
  OBC_60sec_Interes = OBC_60sec_InteresCredit;
  if (n[29] == 0) {
    n[28] = 0;
    n[29] = 1;
    Msg(61, 3000);
    Msg(65, 3500);
    ShowText(OBC_TabloLastLap1_TBuf, 121);
    ShowText(OBC_TabloLastLap2_TBuf, 121);
    // Holds the top-rating time 5000 to 10000 below the limit; for 60000 that is 50000 to 55000.
    const int lo = Indy500_QTime - 10000, hi = Indy500_QTime - 5000;
    const int was = Indy500_QTimeMega;
    if (Indy500_QTimeMega < lo) Indy500_QTimeMega = lo;
    if (Indy500_QTimeMega > hi) Indy500_QTimeMega = hi;
    if (Indy500_QTimeMega != was) n[61] = Indy500_QTimeMega;
    return;
  }
  if (n[28] < Indy500_QTime) {
    OBC_TabloBestResIn = 0;
    if (n[29] == 1) {
      ShowSecMs(OBC_TabloLastLap1_TBuf, n[28]);
    } else {
      // Must run before Indy500_TimeLast takes the new lap; a new best below replaces the 2 with
      // 1.
      if (Indy500_TimeLast <= Indy500_TimeBest) OBC_TabloBestResIn = 2;
      ShowSecMs(OBC_TabloLastLap2_TBuf, Indy500_TimeLast);
      ShowSecMs(OBC_TabloLastLap1_TBuf, n[28]);
    }
    Indy500_TimeLast = n[28];
    if (n[28] < Indy500_TimeBest) {
      Indy500_TimeBest = n[28];
      OBC_TabloBestResIn = 1;
    }
    // Done after the real time is shown and recorded, so it only caps the rating.
    if (n[28] < Indy500_QTimeMega) n[28] = Indy500_QTimeMega;
    const float d = static_cast<float>(Indy500_QTime - Indy500_QTimeMega);
    const float e = static_cast<float>(Indy500_QTime - n[28]);
    int bonus = 0;
    if (d > 0) {  // a gate loaded mid-race can leave no rating span
      // With limit 60000 and top time 50000, a lap of 56000 earns 36. One of 52000 earns 72 plus
      // 9, and the most possible is 99.
      bonus = static_cast<int>(e / d * 90);
      if (e > d / 2) bonus += 9;
    }
    Indy500_TimeLastBonus = bonus;
    if (bonus > Indy500_TimeBestBonus) Indy500_TimeBestBonus = bonus;
    Indy500_BonusSum += bonus;
    Score(bonus);
    Msg(63, 3000);
    ++n[29];
  } else {
    ZSrcMainKot_Zakaz(nullptr, f->Pos(1), 0, 22, 0, 0.9f, Rand2F(1.2f, 1.3f, 10));
    Indy500_TimeLastBonus = 0;
    Msg(62, 3000);
  }
  // n[29] grows only on laps under the limit, so a slow lap is repeated. Five good laps leave it
  // at 6, which closes a five-lap race.
  if (n[29] - 1 == n[31]) {
    n[29] = -1;
    ZSrcMainKot_Zakaz(nullptr, f->Pos(1), 0, 18, 0, 0.9f, Rand2F(0.6f, 0.7f, 10));
    Msg(64, 3000);
  }
  n[28] = 0;
}
