// Player counters, damage by source kind, the bonus run, the contribution
// counter and the score and armour pop-up chains.
#include "game/count.h"

#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "game/statbar.h"
#include "menu/menu.h"
#include "render/tbuf.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/arena.h"
#include "world/lineika.h"

// Keeps the player's score, energy and armour counters and turns pickups and hits into changes of
// them. A pickup enters through Add_KubScores, which feeds the colour run and then the energy of
// that colour; a finished run pays points through Add_RecScores and can advance the contribution
// counter in Vznos_Next, which raises levels. Score gains and hits also send numbers to two pop-up
// chains, each with two display slots and a three-place tail. Much of this state is global, so
// constructing or resetting a t_Count also changes values outside the object.
int General_Armor_MaxPoints = 800;
const int General_Armor_MaxPoints_Level[5] = {800, 1500, 2000, 2500, 3000};
const int General_Armor_MaxPointsFULL = 3000;
// Plain recovery in ProcReArmor needs armour above 999, so under the first cap of 800 it can't
// run, and only the Medal_ReArmor branch builds up time there.
const int General_Armor_Perelom = 999;
const int General_Armor_LevelUpPriz = 500;

int Vznos_Nakop = 0, Vznos_NeedNakop = 1, Vznos_SumPred = 0, Vznos_LastColor = 0,
    Vznos_HalfPrib = 0, Vznos_Target = 0;
int Glob_CaptainRang = 2, Glob_Captain_ReservSkilPoints = 0, Glob_SignalRulesAnLevel = 0;

int Glob_QuakeScores = 0, Glob_PribForKadr = 0, Glob_KubLastColorForUniK = 0, KubChargeClr = 0;
int G_DefensePerelom = 0, HeroHitQuakeTime = 0, RExtra_UpBar_ArDmgXTT = 0,
    RExtra_UpBar_ArWPulsT = 0;
int ReUpdate_ArmorBuf = 0, GP_LastCvBonusColorIndex = 0, GP_LastCvBonusZnakTime = 0;

int AchPribSpeNaklad_Time = 0, AchPribSpeNaklad_Time2 = 0, AchPribSpeNaklad_Tail[3] = {};
int ArmorHitSpeNaklad_Time = 0, ArmorHitSpeNaklad_Time2 = 0, ArmorHitSpeNaklad_Tail[3] = {};

namespace {

int AntiOn() { return ArenV[1].AntiOn; }

void ShowProgress() {
  TBufUpdate(0, GameStatHeroDigits_TBuf, Vznos_HalfPrib ? "(%d+/%d)" : "(%d/%d)", Vznos_Nakop,
             Vznos_NeedNakop);
}

// One pop-up chain: the shared algorithm over a chain's own globals.
struct Chain {
  // References to one chain's globals: a Chain is a temporary built for a single call, and what it
  // changes persists through these.
  int& time1;
  int& time2;
  int* tail;
  int timeDef1, timeDef2;
  int least;
  const char* format;
  int& buf1;
  int& buf2;

  void Show(int& time, int timeDef, int buf, int n) {
    TBufUpdate(0, buf, format, n);
    time = timeDef;
  }
  void TryChain(int n) {
    if (n < least) return;
    if (time1 < 1) {
      Show(time1, timeDef1, buf1, n);
    } else if (time2 < 1) {
      Show(time2, timeDef2, buf2, n);
    } else {
      // Both slots are busy, so n waits in the first free place, marked by 0; with all three taken
      // it is dropped from display, while the counters themselves are unaffected.
      for (int i = 0; i < 3; ++i)
        if (tail[i] == 0) {
          tail[i] = n;
          return;
        }
    }
  }
  void TailTryUp() {
    if (tail[0] == 0) return;
    if (time1 < 1)
      Show(time1, timeDef1, buf1, tail[0]);
    else if (time2 < 1)
      Show(time2, timeDef2, buf2, tail[0]);
    else
      return;
    // Moves the queue up one place: {12, 5, 7} shows 12 and becomes {5, 7, 0}. The slots are
    // tested before this, so a value leaves the tail only once it has been shown.
    tail[0] = 0;
    if (tail[1] != 0) {
      tail[0] = tail[1];
      tail[1] = tail[2];
      tail[2] = 0;
    }
  }
};

Chain AchChain() {
  return {AchPribSpeNaklad_Time, AchPribSpeNaklad_Time2, AchPribSpeNaklad_Tail,
          AchPribSpeNaklad_TimeDef, AchPribSpeNaklad_TimeDef2, 4, "+%d", RecScoresPrib_TBuf,
          RecScoresPrib_TBuf2};
}
Chain ArmorChain() {
  return {ArmorHitSpeNaklad_Time, ArmorHitSpeNaklad_Time2, ArmorHitSpeNaklad_Tail,
          ArmorHitSpeNaklad_TimeDef, ArmorHitSpeNaklad_TimeDef2, 10, "-%d", ArmorHitZigZag_TBuf,
          ArmorHitZigZag_TBuf2};
}

}  // namespace

void AchPribSpeNaklad_TryChain(int n) { AchChain().TryChain(n); }
void ArmorHitSpeNaklad_TryChain(int n) { ArmorChain().TryChain(n); }
void AchPribSpeNaklad_TailTryUp() { AchChain().TailTryUp(); }
void ArmorHitSpeNaklad_TailTryUp() { ArmorChain().TailTryUp(); }

void ZigZag_Reset() {
  AchPribSpeNaklad_Time = AchPribSpeNaklad_Time2 = 0;
  ArmorHitSpeNaklad_Time = ArmorHitSpeNaklad_Time2 = 0;
  for (int i = 0; i < 3; ++i) AchPribSpeNaklad_Tail[i] = ArmorHitSpeNaklad_Tail[i] = 0;
  TBufClear(0, RecScoresPrib_TBuf);
  TBufClear(0, RecScoresPrib_TBuf2);
  TBufClear(0, ArmorHitZigZag_TBuf);
  TBufClear(0, ArmorHitZigZag_TBuf2);
}

void spe_2008g_resetSkiWasRgUp() {
  skiMotorArmor_wasRgUp = 0;
  ski1_wasRgUp = ski2_wasRgUp = ski3_wasRgUp = ski4_wasRgUp = ski5_wasRgUp = ski6_wasRgUp = 0;
}

void spe_2008g_addSkiWasRgUp() {
  ++skiMotorArmor_wasRgUp;
  ++ski1_wasRgUp;
  ++ski2_wasRgUp;
  ++ski3_wasRgUp;
  ++ski4_wasRgUp;
  ++ski5_wasRgUp;
  ++ski6_wasRgUp;
}

t_Count::t_Count() { ResetAll(); }

void t_Count::ResetAll() {
  RecScores_Reset();
  KubScores_Reset();
  ResetEnergVars();
  BonusColorSystem_Reset();
  KubMutantFlag = 0;
  General_Armor_MaxPoints = General_Armor_MaxPoints_Level[0];
  General_Armor = General_Armor_MaxPoints;
}

void t_Count::ResetEnergVars() {
  for (int i = 0; i < 5; ++i) {
    Energ[i] = 0;
    KubMnoj[i] = EnergMnoj[i] = 1.0f;
    EnergMax[i] = 999;
  }
}

void t_Count::RecScores_Reset() { RecScores = 0; }
void t_Count::KubScores_Reset() { KubScores = 0; }

void t_Count::BonusColorSystem_Reset() {
  BonusClr = BonusKlv = BonusFlag = 0;
  org2n[org2::KubNakopE_Time] = 0;
  org2n[org2::KubNakopStart] = 0;
}

float t_Count::Get_GArmor_fPercent() {
  // Side effect: this getter also refreshes G_DefensePerelom. The fraction is of 3000 and not of
  // the present cap, so full armour at the first level gives 800 / 3000, about 0.27; below 300
  // points the result stays at 0.1.
  G_DefensePerelom = General_Armor < General_Armor_Perelom ? 1 : 0;
  const float p = static_cast<float>(General_Armor) / General_Armor_MaxPointsFULL;
  return p < 0.1f ? 0.1f : p;
}

void t_Count::Add_RecScores(int delta, int, int) {
  if (org2n[org2::Medal_Plus] > 0) delta += PribFromMedalPlus;
  if (delta == 0) return;
  if (delta < 0) {
    Glob_QuakeScores = 1;
    RecScores += delta;
    if (RecScores < 0) RecScores = 0;
  } else {
    // A gain above MaxAchBonus is dropped whole, not cut down to it.
    if (delta > MaxAchBonus) return;
    AchPribSpeNaklad_TryChain(delta);
    if (delta > 9) Glob_QuakeScores = 1;
    RecScores += delta;
    Glob_PribForKadr += delta;
  }
  TBufUpdate(0, RecScores_TBuf, "%d", RecScores);
}

void t_Count::Add_KubScores(int n, int colour) {
  if (n == 1 && org2n[org2::Medal_Kub_Double] > 0) n = 2;
  if (n < 1 || n > 10) return;
  KubScores += n;
  // Runs before the colour check, so a colour of 0 or below still gets here and clears the current
  // run.
  BonusColorSystem(n, colour);
  if (colour < 1 || colour > 4) return;
  const float gain = n * KubMnoj[colour - 1];
  switch (colour) {
    case 1: Add_EnRed(gain); break;
    case 2: Add_EnYellow(gain); break;
    case 3: Add_EnGreen(gain); break;
    default: Add_EnBlue(gain); break;
  }
  Glob_KubLastColorForUniK = colour;
}

void t_Count::AddEnerg(int i, float x, int message) {
  // The product is truncated towards zero before adding: a factor of 1 and x = 1.5 add 1. The sum
  // is then held within 0..EnergMax[i].
  int e = Energ[i] + static_cast<int>(EnergMnoj[i] * x);
  if (e < 0) e = 0;
  if (e > EnergMax[i]) e = EnergMax[i];
  Energ[i] = e;
  GameStatBar_OneWaySendSys(message, 1500);
}

void t_Count::Add_EnRed(float x) { AddEnerg(0, x, -11); }
void t_Count::Add_EnYellow(float x) { AddEnerg(1, x, -12); }
void t_Count::Add_EnGreen(float x) { AddEnerg(2, x, -13); }
void t_Count::Add_EnBlue(float x) { AddEnerg(3, x, -14); }

void t_Count::DamagePlayer(int kind, int amount, int) {
  if (org2n[org2::Hero_NoDamage] != 0) {
    GameStatBar_OneWaySendSys(170, 3200);
    return;
  }
  int d;
  switch (kind) {
    case 0:
      d = amount;
      break;
    case 13:
    case 204:
      // Integer halves: an amount of 25 becomes 12 with a positive medal value and 37 with a
      // negative one.
      if (org2n[org2::Medal_Bolt] > 0) {
        d = amount / 2;
        GameStatBar_OneWaySendSys(70, 2800);
      } else if (org2n[org2::Medal_Bolt] < 0) {
        d = amount + amount / 2;
        GameStatBar_OneWaySendSys(71, 3000);
      } else {
        d = amount;
        GameStatBar_OneWaySendSys(72, 1500);
      }
      break;
    case 403:
      // No damage of its own, yet the steps after the switch still run, so Medal_Plus makes it 3.
      d = 0;
      break;
    case 700:
      d = Rand2(125 - 10 * ski3_now, 250 - 25 * ski3_now);
      GameStatBar_OneWaySendSys(31, 1300);
      break;
    case 901:
    case 905:
    case 907:
      d = AntiOn() ? 2 : 20;
      GameStatBar_OneWaySendSys(32, 1300);
      break;
    case 904: {
      const int gear = Rulo[Rulo_Player].n[3];
      const bool high = gear == 2 || gear == 3;
      if (AntiOn()) {
        // ski6_now = 2 gives 30; from 5 up the product is zero or negative and the next line puts
        // 3 in its place.
        d = high ? (5 - ski6_now) * 10 : 3;
        if (d <= 0) d = 3;
      } else if (high) {
        // Kept at 1 or more so the division below can't hit zero; amount 10 with ski6_now = 2
        // gives 30 / 3 = 10.
        const int div = ski6_now + 1 > 1 ? ski6_now + 1 : 1;
        d = amount * 3 / div;
      } else {
        d = ski6_now > 3 ? 3 : amount;
      }
      break;
    }
    case 1504:
      d = AntiOn() ? 1 : 5;
      break;
    default:
      return;
  }
  if (org2n[org2::Medal_Plus] > 0) d += 3;
  if (d > 80) HeroHitQuakeTime = 400;
  if (d > 10) RExtra_UpBar_ArDmgXTT = 3;
  General_Armor -= d;
  ArmorHitSpeNaklad_TryChain(d);
  ReUpdate_ArmorBuf = 2500;
}

void t_Count::AddArmor(int n) {
  General_Armor += n;
  if (General_Armor < -1) General_Armor = -1;
  if (General_Armor > General_Armor_MaxPoints) General_Armor = General_Armor_MaxPoints;
}

void t_Count::SpePribArmorLevel() {
  int r = HeroV[1].rangArmor + 1;
  if (r < 0) r = 0;
  if (r > 4) r = 4;
  HeroV[1].rangArmor = r;
  General_Armor_MaxPoints = General_Armor_MaxPoints_Level[r];
  // Added even at the top level and without a cap here; Vznos_Next clamps armour after calling
  // this. Armour 600 at level 0 becomes 1100 under the new cap of 1500.
  General_Armor += General_Armor_LevelUpPriz;
}

int ReArmor_Nakop = 0;

void t_Count::ProcReArmor() {
  int& nakop = ReArmor_Nakop;
  if (org2n[org2::Car_BrokenArmor] != 0) return;
  if (General_Armor > General_Armor_Perelom && General_Armor < General_Armor_MaxPoints)
    nakop += gFrameTime;
  // Adds to the branch above, so with the medal and armour over 999 time builds up four times as
  // fast as without it.
  if (org2n[org2::Medal_ReArmor] > 0 && General_Armor < General_Armor_MaxPoints)
    nakop += 3 * gFrameTime;
  if (nakop > org2n[org2::Armor_MejPlus1]) {
    nakop = 0;
    General_Armor += Rand2(1, 2);
    RExtra_UpBar_ArWPulsT = 1200;
  }
}

void t_Count::BonusColorSystem(int n, int colour) {
  if (colour <= 0) {
    BonusColorSystem_Reset();
    return;
  }
  if (BonusClr < 1) BonusClr = colour;
  if (colour == BonusClr) {
    BonusKlv += n;
    if (BonusKlv > 1 && BonusFlag == 0) {
      BonusFlag = 1;
      KubChargeClr = colour;
      org2n[org2::KubNakopStart] = 1;
    }
    if (BonusKlv >= BonusMax) {
      Vznos_Next(colour);
      SignalBonusColorSys(3, BonusClr);
      const int k = BonusKlv;
      if (k > BonusMax) {
        Add_RecScores(k * Bonus1 + k + Rand2(10, 20), 0, 0);
        GameStatBar_OneWaySendSys(52, 2900);
      } else {
        Add_RecScores(k * Bonus1 + k, 0, 0);
        GameStatBar_OneWaySendSys(52, 2700);
      }
      BonusColorSystem_Reset();
      org2n[org2::KubNakopE_Time] = 0;
    }
    return;
  }
  // An arrival big enough to fill a run by itself replaces a short one of another colour, and this
  // same call goes on to the checks below with it.
  if (BonusKlv < BonusMin && n >= BonusMax) {
    BonusKlv = n;
    BonusClr = colour;
  }
  if (BonusKlv < BonusMin) {
    BonusColorSystem_Reset();
    BonusClr = colour;
    BonusKlv = n;
    return;
  }
  // A run above BonusMin earns a full step; one of exactly BonusMin earns half, kept in
  // Vznos_HalfPrib until a second half completes the step.
  if (BonusKlv > BonusMin) {
    Vznos_Next(colour);
  } else if (Vznos_HalfPrib == 0) {
    Vznos_HalfPrib = 1;
    ShowProgress();
  } else {
    Vznos_HalfPrib = 0;
    // A negative colour can't match in Vznos_Next, so a step made of two halves never earns the
    // same-colour extra, nor does it set one up for the next call.
    Vznos_Next(-10);
  }
  const int k = BonusKlv;
  Add_RecScores(k * Bonus1 + k, 0, 0);
  GameStatBar_OneWaySendSys(52, 2400);
  SignalBonusColorSys(2, BonusClr);
  BonusColorSystem_Reset();
  BonusClr = colour;
  BonusKlv = n;
  org2n[org2::KubNakopE_Time] = 0;
}

namespace {
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
}  // namespace

void t_Count::Vznos_Next(int colour) {
  // The first step of a level counts twice if its colour equals the last one: with Vznos_NeedNakop
  // = 3, Vznos_Nakop goes from 0 to 2. Vznos_SumPred then blocks a repeat until the level is
  // reached.
  if (Vznos_SumPred == 0 && colour > 0 && Vznos_Nakop == 0 && colour == Vznos_LastColor) {
    Vznos_SumPred = 1;
    ++Vznos_Nakop;
  }
  Vznos_LastColor = colour;
  ++Vznos_Nakop;
  if (Vznos_Nakop >= Vznos_NeedNakop) {
    Vznos_SumPred = 0;
    Vznos_Nakop = 0;
    ++Vznos_NeedNakop;
    Glob_SignalRulesAnLevel = 1;
    ++Glob_CaptainRang;
    spe_2008g_addSkiWasRgUp();
    skiPoints += 2;
    Hero_vars& h = HeroV[1];
    int& reserve = Glob_Captain_ReservSkilPoints;
    // Target 0 prefers the motor, then armour at level 0; target 1 considers armour alone. For
    // other targets, or when nothing applies, the reserve grows by one.
    if (Vznos_Target == 0) {
      if (reserve > 1 && h.rangMotor <= 1) {
        if (org2n[org2::Car_BrokenMotor] != 0) {
          org2n[org2::Car_BrokenMotor] = 0;
          --reserve;
        }
        ++skiMotorArmor_wasRgUp;
        h.rangMotor = Clamp(h.rangMotor + 1, 0, 3);
      } else if (h.rangMotor == 0 && org2n[org2::Car_BrokenMotor] == 0) {
        h.rangMotor = Clamp(h.rangMotor + 1, 0, 3);
      } else if (h.rangArmor == 0) {
        SpePribArmorLevel();
        ++skiMotorArmor_wasRgUp;
      } else {
        ++reserve;
      }
    } else if (Vznos_Target == 1) {
      if (reserve > 1 && h.rangArmor <= 1) {
        if (org2n[org2::Car_BrokenArmor] != 0) {
          org2n[org2::Car_BrokenArmor] = 0;
          --reserve;
        }
        SpePribArmorLevel();
      } else if (h.rangArmor == 0 && org2n[org2::Car_BrokenArmor] == 0) {
        SpePribArmorLevel();
        ++skiMotorArmor_wasRgUp;
      } else {
        ++reserve;
      }
    } else {
      ++reserve;
    }
    // Adds 500 / 10 = 50, and this clamp also catches the uncapped gain from SpePribArmorLevel.
    General_Armor = Clamp(General_Armor + General_Armor_LevelUpPriz / 10, 0,
                          General_Armor_MaxPoints);
  }
  ShowProgress();
}

void SignalBonusColorSys(int mode, int colour) {
  GP_LastCvBonusColorIndex = colour;
  GP_LastCvBonusZnakTime = 3700;
  const t_Fgr* craft = Fgr_MVert.fgr ? &Fgr_MVert.fgr[0] : nullptr;
  mV3 at = craft ? craft->Pos(1) : HeroV[1].pos;
  at.y -= 2;
  // mode only picks the pitch range, lower for 2 than for other values.
  const float pitch = mode == 2 ? Rand2F(1.6f, 1.7f, 10) : Rand2F(1.9f, 2.0f, 10);
  ZSrcMainKot_Zakaz(nullptr, at, 0, org2n[org2::Gb_CvBonusZvu], 0, 1.0f, pitch);
}
