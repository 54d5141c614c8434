// The hero's weapons: records, selection, capacity, medal weapon modes and
// the mega fire. The firing steps are members of _Game_Sbor.
#pragma once

struct t_HeroAruj {
  int Vid;        // weapon kind 1..5, 0 none
  int Klv;        // rounds now, never below 0
  int MaxStep;    // capacity steps reached 0..4
  int MaxKlv;     // capacity now, at most MaxKlvAbs
  int MaxKlvAbs;
  int PribKlv;    // rounds one ammunition pickup adds
  int Reserv[3];  // set by the reset, read by nothing
  float BarStep;  // org2::IconAruj_SnrKlvVws / MaxKlv: one round in the HUD bar

  t_HeroAruj() : Vid(0) {}
  // One capacity step by kind, capped at MaxKlvAbs.
  void AddMaxKlv();
};

const int HeroAruj_Last = 6;
extern t_HeroAruj HeroAruj[HeroAruj_Last + 1];  // weapons 1..5

extern int Hero_NowAruj;           // current weapon 1..5
extern int Glob_ArujTekWait;       // ms; the firing mechanism runs only at 0
extern int Glob_ArujWaitNewStart;  // wait after a shot of the current weapon
extern int Glob_HeroSpeBombFlag;   // 1 while a charge is held
extern int Glob_HeroSpeBombTg;     // edge state of the fire command for the charge
extern float Glob_ArujStartForce;  // charge, 0.01 at the start of a hold
const float Glob_ArujStartForceMax = 0.25f;
extern int Glob_Medal_AltArujMightAntiTime, Glob_Medal_AltArujFastTime,
    Glob_Medal_AltArujMightTime, Glob_Medal_AltArujBombTime;
extern int Need_BurningGrom;
// A request for a new thunder ball by an armed shooting target.
extern int GlobPriv_NeedNewGromBall;
const int Glob_BombKlvForBurningGrom = 10;
const float RadiusBurning = 160;
const int BurningKubMutantMilli = 120555;

// The reset values of the five weapons (org2::IconAruj_SnrKlvVws must be set).
void HeroAruj_Init();
// Weapon 1 at a stage start; returns the choice's result.
int Hero_SbrosArujOnStartLevel();
// Sets Glob_ArujWaitNewStart for the weapon (4 keeps it); returns weapon.
int Hero_SetWaitForAruj(int weapon);
int MedalArM1();
int MedalArPoker();
void Priv_SetAltArujMode1(int ms);
void Priv_SetAltArujModePoker(int ms);
// Weapon-medal kinds 10..13 feed their timers.
void HeroSlots_TryAddMedal_AltArujControl(int medalKind, int ms);
// One capacity step for weapon 0..6 when it can still grow (announced).
void HeroAruj_TryAddMaxKlvIn(int weapon);
// The capacity prize: 1 when something grew or nothing could, 0 refused.
int HeroAruj_Add_NowMaxKlv();
// The mega-fire request once the fire binding fired (fires non-zero).
void BurningGrom_TryRequest(int fires);
