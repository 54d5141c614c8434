// Hero slots: timed medal and start-prize effects. Each effect is a prize
// number 550..563, the switch-table entry set to 1 (or -1) while it runs.
#pragma once

struct t_Fgr;

struct t_HeroSlots {
  int InUse;     // positive while the effect runs
  int MedVid;    // kind code of the medal (a start prize: its life step)
  int PrizeNom;  // the org2n entry 550..563 of the effect
  int Time;      // ms left
  int Lock;      // positive: a medal of the same kind may not refresh the slot
  int DrawCase;  // HUD icon: 1 one picture, 2 two alternating
  int Tex1, Tex2;
  int TexPeriod;           // ms between the two pictures
  int AnimTime, AnimPhase; // the HUD's alternation clock and picture

  t_HeroSlots() : InUse(0), AnimPhase(0) {}
  void Clear();
  // org2n[prize] = value and the slot's prize, life step, draw case, picture.
  void StaPrizeSet(int prize, int value, int lifeStep, int drawCase, int tex);
};

const int HeroSlots_Last = 5;
const int HeroSlots_FinMaxKlv = 5;
extern t_HeroSlots HeroSlots[HeroSlots_Last + 1];  // slot 0 unused
extern int HeroSlots_NowMaxKlv;                   // open slots 1..this (2..5)
extern int LastArena_KlvMedalSlotUp;              // slots opened on this stage, 0..2

void HeroSlots_ClearAll();
// A start prize of kind 3, 5..14, 16..19 into the first free open slot for
// 180000 ms; 0 when no slot is free or the kind is unknown.
int HeroSlots_TryAddStaPrize(int kind);
// A touched medal (int parameters 5, 28..33); 1 when taken. Prize numbers
// outside 550..563 are refused.
int HeroSlots_TryAddMedal(t_Fgr* medal);
void HeroSlots_SetExtra(t_HeroSlots* slot, int kind);
// Per world step: running slots count down; expired ones clear their flag.
void HeroSlots_Update();
// Once a second: slots whose flag went to 0 are freed, flags 550..563 that
// no slot carries are cleared (554 and 560 are left alone).
void HeroSlots_Prover();
// Ends the first running turbo slot (message 39).
void HeroSlots_TryResetMedalTurbo();
