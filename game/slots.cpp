// Hero slots: start prizes, medals, their timers and the consistency check.
#include "game/slots.h"

#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "game/statbar.h"
#include "game/weapons.h"
#include "sound/sound.h"
#include "world/arena.h"
#include "world/fgr.h"

// Hands out timed effects to a small set of hero slots and keeps each slot in step with its flag
// in the org2n table. A start prize or a touched medal takes a slot, sets the flag to 1 or -1 and
// starts the time. HeroSlots_Update counts the time down and clears the flag at the end. Other
// code may clear a flag directly, so HeroSlots_Prover compares both sides and frees slots or
// clears flags that have lost their partner.
int HeroSlots_NowMaxKlv = 2;
int LastArena_KlvMedalSlotUp = 0;

namespace {

// Both ends are included. 554 and 560 lie inside the range but belong to no slot, so code that
// walks or writes the range has to leave them out.
const int kFirstPrize = 550, kLastPrize = 563;

// Last usable slot, held within 1..HeroSlots_Last so that loops cannot leave the array: 0 gives 1,
// 3 gives 3, 9 gives 5.
int OpenLast() {
  if (HeroSlots_NowMaxKlv < 1) return 1;
  return HeroSlots_NowMaxKlv > HeroSlots_Last ? HeroSlots_Last : HeroSlots_NowMaxKlv;
}

void Announce(int index) { ZSrcChain_Zakaz(0, 0, index, 0.8f, 1.0f); }

// Start prize presets: kind, prize, value, life step, draw case, picture.
struct StaPrize {
  // lifeStep ends up in MedVid, the field medals are matched by. A medal with kind code 30
  // therefore refreshes a running start Turbo instead of taking a second slot.
  int kind, prize, value, lifeStep, drawCase, tex;
};
// A normal kind and its anti kind share one prize number and differ in sign: kind 5 sets entry 551
// to 1, kind 6 sets it to -1.
const StaPrize kStaPrizes[] = {
    {3, 550, 1, 30, 2, 69},     // Turbo
    {5, 551, 1, 50, 1, 108},    // Bolt
    {6, 551, -1, 50, 1, 109},   // ABolt
    {7, 552, 1, 70, 2, 110},    // ReArmor
    {8, 553, 1, 80, 2, 73},     // KeyP
    {9, 553, -1, 80, 1, 74},    // AKeyP
    {10, 555, 1, 100, 1, 112},  // ArujFast
    {11, 556, 1, 110, 1, 113},  // ArujPwr
    {12, 556, -1, 110, 1, 113}, // ArujPwr, anti
    {13, 558, 1, 130, 1, 114},  // ArujBomb
    {14, 559, 1, 140, 2, 107},  // Rengen
    {16, 561, 1, 160, 1, 41},   // KubSun
    {17, 561, -1, 160, 1, 42},  // AKubSun
    {18, 562, 1, 180, 1, 71},   // KubD
    {19, 563, 1, 190, 1, 72},   // Plus
};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

void t_HeroSlots::Clear() {
  InUse = MedVid = PrizeNom = Time = Lock = DrawCase = Tex1 = Tex2 = TexPeriod = AnimTime =
      AnimPhase = 0;
}

void t_HeroSlots::StaPrizeSet(int prize, int value, int lifeStep, int drawCase, int tex) {
  // A number outside the table skips the flag write, but the slot fields are still filled.
  if (prize >= 0 && prize <= 7500) org2n[prize] = value;
  PrizeNom = prize;
  MedVid = lifeStep;
  DrawCase = drawCase;
  Tex1 = tex;
}

void HeroSlots_ClearAll() {
  for (t_HeroSlots& s : HeroSlots) s.Clear();
}

// Must run after DrawCase has been set, because kinds 3, 7, 8 and 14 force it to 2 for their
// second picture. Other kinds keep their DrawCase and lose any second picture.
void HeroSlots_SetExtra(t_HeroSlots* slot, int kind) {
  if (!slot) return;
  int tex2 = 0, period = 0;
  switch (kind) {
    case 3: tex2 = 70, period = 300; break;
    case 7: tex2 = 111, period = 1500; break;
    case 8: tex2 = 115, period = 190; break;
    case 14: tex2 = 116, period = 2170; break;
    default:
      slot->Tex2 = slot->TexPeriod = 0;
      return;
  }
  slot->DrawCase = 2;
  slot->Tex2 = tex2;
  slot->TexPeriod = period;
}

// Kind 5, for example, sets org2n[551] to 1, raises the armour rank by one up to 4, and runs for
// three minutes. An unknown kind leaves the slot free, as InUse is set near the end.
int HeroSlots_TryAddStaPrize(int kind) {
  t_HeroSlots* slot = nullptr;
  for (int i = 1; i <= OpenLast() && !slot; ++i)
    if (HeroSlots[i].InUse <= 0) slot = &HeroSlots[i];
  if (!slot) return 0;
  slot->Clear();
  const StaPrize* p = nullptr;
  for (const StaPrize& s : kStaPrizes)
    if (s.kind == kind) p = &s;
  if (!p) return 0;
  slot->StaPrizeSet(p->prize, p->value, p->lifeStep, p->drawCase, p->tex);
  if (kind == 3) HeroV[1].rangMotor = Clamp(HeroV[1].rangMotor + 1, 0, 3);
  if (kind == 5) HeroV[1].rangArmor = Clamp(HeroV[1].rangArmor + 1, 0, 4);
  slot->Lock = 0;
  slot->Time = 180000;
  slot->InUse = 1;
  HeroSlots_SetExtra(slot, kind);
  return 1;
}

int HeroSlots_TryAddMedal(t_Fgr* m) {
  if (!m) return 0;
  const int kindCode = m->n[5], effect = m->n[28], prize = m->n[29], time = m->n[30];
  // Done before the slot checks, so the medal counts towards the special weapon modes even if no
  // slot accepts it below.
  if (org2n[org2::Medal_AltArujEnable] > 0) HeroSlots_TryAddMedal_AltArujControl(effect, time);
  // A slot already running this kind is looked for first and reused, so the same medal does not
  // fill two slots. A free slot is the second choice.
  t_HeroSlots* slot = nullptr;
  for (int i = 1; i <= OpenLast() && !slot; ++i)
    if (HeroSlots[i].InUse > 0 && HeroSlots[i].MedVid == kindCode) slot = &HeroSlots[i];
  if (slot) {
    if (slot->Lock > 0) {
      Announce(16);
      GameStatBar_OneWaySendSys(129, 2300);
      return 0;
    }
    // The new medal may name a different prize number, so the old flag has to go before PrizeNom
    // is overwritten.
    if (slot->PrizeNom >= kFirstPrize && slot->PrizeNom <= kLastPrize) org2n[slot->PrizeNom] = 0;
  } else {
    for (int i = 1; i <= OpenLast() && !slot; ++i)
      if (HeroSlots[i].InUse <= 0) slot = &HeroSlots[i];
    if (!slot) {
      Announce(22);
      GameStatBar_OneWaySendSys(128, 2300);
      return 0;
    }
  }
  // Level data chooses the prize number: only the prize entries are writable,
  // and not 554 or 560 (the fast-cure counter), which no slot owns.
  if (prize < kFirstPrize || prize > kLastPrize || prize == 554 || prize == 560 || time <= 0)
    return 0;
  // While AntiOn is set, neither Bolt kind is accepted, and the Medal_Bolt flag is cleared as
  // well.
  if ((effect == 5 || effect == 6) && ArenV[1].AntiOn) {
    org2n[org2::Medal_Bolt] = 0;
    GameStatBar_OneWaySendSys(50, 4000);
    Announce(26);
    return 0;
  }
  slot->Clear();
  slot->InUse = 1;
  // These are the same four anti kinds that carry -1 in kStaPrizes; keep the two lists in
  // agreement.
  if (effect == 6 || effect == 9 || effect == 12 || effect == 17) {
    org2n[prize] = -1;
    GameStatBar_OneWaySendSys(42, 2000);
    Announce(12);
  } else {
    org2n[prize] = 1;
    switch (effect) {
      case 7: Announce(24); GameStatBar_OneWaySendSys(73, 3000); break;
      case 8: Announce(34); GameStatBar_OneWaySendSys(74, 3000); break;
      case 10:
      case 11:
      case 13: Announce(24); GameStatBar_OneWaySendSys(75, 3000); break;
      case 14: Announce(27); GameStatBar_OneWaySendSys(76, 3000); break;
      case 16: Announce(org2n[org2::Eff_Kubik_ZvuBuf]); GameStatBar_OneWaySendSys(43, 2000); break;
      case 18: Announce(org2n[org2::Eff_Kubik_ZvuBuf]); GameStatBar_OneWaySendSys(77, 3000); break;
      default: Announce(org2n[org2::Eff_GoodMedalZvu]); GameStatBar_OneWaySendSys(43, 2000); break;
    }
  }
  slot->MedVid = kindCode;
  slot->PrizeNom = prize;
  slot->Time = time;
  slot->Lock = m->n[31];
  slot->DrawCase = m->n[32];
  slot->Tex1 = m->n[33];
  HeroSlots_SetExtra(slot, effect);
  return 1;
}

void HeroSlots_Update() {
  for (int i = 1; i <= OpenLast(); ++i) {
    t_HeroSlots& s = HeroSlots[i];
    if (s.InUse <= 0) continue;
    s.Time -= gFrameTime;
    // Time must fall below zero: with 16 ms left, a 16 ms frame leaves 0 and the slot lasts one
    // more step.
    if (s.Time < 0) {
      s.Time = 0;
      s.InUse = 0;
      if (s.PrizeNom >= kFirstPrize && s.PrizeNom <= kLastPrize) org2n[s.PrizeNom] = 0;
    }
  }
}

void HeroSlots_Prover() {
  // A snapshot of what the slots carry, taken before any slot is freed. Unused slots stay 0, which
  // matches no prize number. Slots 1 and 2 count whatever HeroSlots_NowMaxKlv says.
  int carried[HeroSlots_Last + 1] = {};
  for (int i = 1; i <= HeroSlots_Last; ++i)
    if (HeroSlots[i].InUse > 0 && (i <= 2 || i <= HeroSlots_NowMaxKlv))
      carried[i] = HeroSlots[i].PrizeNom;
  for (int e = kFirstPrize; e <= kLastPrize; ++e) {
    if (e == 554 || e == 560) continue;
    int found = 0;
    for (int i = 1; i <= HeroSlots_Last; ++i)
      if (carried[i] == e) {
        found = 1;
        // Two slots can carry the same number. When one expires and clears the flag, this frees
        // the other.
        if (org2n[e] == 0) HeroSlots[i].InUse = 0;
      }
    if (!found && org2n[e] != 0) org2n[e] = 0;
  }
}

void HeroSlots_TryResetMedalTurbo() {
  for (int i = 1; i <= OpenLast(); ++i) {
    t_HeroSlots& s = HeroSlots[i];
    if (s.InUse > 0 && s.PrizeNom == org2::Medal_Turbo) {
      s.InUse = 0;
      org2n[org2::Medal_Turbo] = 0;
      GameStatBar_OneWaySendSys(39, 2000);
      Announce(19);
      return;
    }
  }
}
