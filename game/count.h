// Player counters: score, cubes, colour energies, armour, the same-colour
// bonus run, the contribution counter and rank, and the two pop-up chains.
#pragma once

struct t_Count {
  int KubMutantFlag;  // set by the hero details step; cube mutation waits while set
  int Energ[5];       // by colour - 1 (red, yellow, green, blue, fifth); 0..EnergMax
  float KubMnoj[5];   // energy gain per cube, by colour - 1
  float EnergMnoj[5]; // factor on added energy, by colour - 1
  int EnergMax[5];
  int RecScores;      // never below 0
  int KubScores;      // cubes collected
  int BonusClr;       // colour of the running run 1..4, 0 none
  int BonusKlv;       // cubes in the run
  int BonusFlag;      // 1 once the run has two cubes (cube charge started)
  int General_Armor;  // hit points; the stage is lost at 0 or less

  static const int BonusMin = 2, BonusMax = 3, Bonus1 = 15;

  t_Count();
  void ResetAll();
  void ResetEnergVars();
  void RecScores_Reset();
  void KubScores_Reset();
  void BonusColorSystem_Reset();
  int Get_RecScores() const { return RecScores; }
  int Get_General_Armor() const { return General_Armor; }
  // Armour as the screens print it: a destroyed craft shows 0, not the
  // overshoot of its last hit.
  int Get_ArmorShown() const { return General_Armor > 0 ? General_Armor : 0; }
  // Armour / 3000, at least 0.1; sets G_DefensePerelom.
  float Get_GArmor_fPercent();
  // Gains above 5000 (after the medal bonus) are ignored; kind and flag unused.
  void Add_RecScores(int delta, int kind, int flag);
  // n outside 1..10 ignored; colours 1..4 also add energy.
  void Add_KubScores(int n, int colour);
  void Add_EnRed(float x);
  void Add_EnYellow(float x);
  void Add_EnGreen(float x);
  void Add_EnBlue(float x);
  // Armour damage by source kind; an unknown kind does nothing; extra unused.
  void DamagePlayer(int kind, int amount, int extra);
  // Armour += n, clamped to -1 .. General_Armor_MaxPoints.
  void AddArmor(int n);
  void SpePribArmorLevel();
  void ProcReArmor();
  void BonusColorSystem(int n, int colour);
  void Vznos_Next(int colour);

 private:
  void AddEnerg(int index, float x, int message);
};
extern t_Count Count1;

const int MaxAchBonus = 5000;
const int PribFromMedalPlus = 3;
extern int General_Armor_MaxPoints;
extern const int General_Armor_MaxPoints_Level[5];
extern const int General_Armor_MaxPointsFULL, General_Armor_Perelom, General_Armor_LevelUpPriz;

// Contribution counter and rank; the level start resets them.
extern int Vznos_Nakop, Vznos_NeedNakop, Vznos_SumPred, Vznos_LastColor, Vznos_HalfPrib;
extern int Vznos_Target;  // next rank raises: 0 engine, 1 armour, -1 nothing
extern int Glob_CaptainRang, Glob_Captain_ReservSkilPoints, Glob_SignalRulesAnLevel;

// HUD effects and per-frame values written by the counters.
extern int Glob_QuakeScores, Glob_PribForKadr, Glob_KubLastColorForUniK, KubChargeClr;
extern int G_DefensePerelom, HeroHitQuakeTime, RExtra_UpBar_ArDmgXTT, RExtra_UpBar_ArWPulsT;
extern int ReUpdate_ArmorBuf, GP_LastCvBonusColorIndex, GP_LastCvBonusZnakTime;

// The bonus signal: HUD sign and a world sound under the craft.
void SignalBonusColorSys(int mode, int colour);

// Skill allowances of the menu: all seven to 0, or each + 1 at a rank-up.
void spe_2008g_resetSkiWasRgUp();
void spe_2008g_addSkiWasRgUp();

// Pop-up chains: two shown places with timers and three waiting numbers.
// The score chain shows "+%d" from 4, the armour chain "-%d" from 10.
extern int AchPribSpeNaklad_Time, AchPribSpeNaklad_Time2, AchPribSpeNaklad_Tail[3];
extern int ArmorHitSpeNaklad_Time, ArmorHitSpeNaklad_Time2, ArmorHitSpeNaklad_Tail[3];
const int AchPribSpeNaklad_TimeDef = 1600, AchPribSpeNaklad_TimeDef2 = 1600;
const int ArmorHitSpeNaklad_TimeDef = 1500, ArmorHitSpeNaklad_TimeDef2 = 1500;
void AchPribSpeNaklad_TryChain(int n);
void ArmorHitSpeNaklad_TryChain(int n);
void AchPribSpeNaklad_TailTryUp();
void ArmorHitSpeNaklad_TailTryUp();
// Both chains' timers and waiting numbers to 0, their four buffers emptied.
void ZigZag_Reset();
