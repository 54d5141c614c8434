// STAND-INS for the game mode's services and records that the shell calls
// and constructs, until the game mode lands. Render_GSet1 and Render_GMain
// belong to the scene drawing but share the bundle.
#pragma once
#include "foundation/vec3.h"

struct _Game_Sbor {
  static void PriemKmd(int player);
  static void TrySwitchAruj(int choice);
  static void Update(int moveCamera);
  static void AfterAllUpdate_BeforeNormRender();
  static void Render_GSet1();
  static void Render_GMain();
  static void Render_GExtra1();
};

extern int G_EtapResult;
extern int G_UchotIgnorVictory;
extern int Glob_BuksGameAfterMenu;
extern int Glob_BuksGameAfterMenu_AfterLoadEtap;
extern int GlobHero_MonolitStop;
extern int Glob_PribForKadr;
// Test seam: the last weapon choice passed to TrySwitchAruj (-1 none).
extern int GameStandin_LastAruj;
// Test seam: game-world steps run.
extern int GameStandin_UpdateKlv;

void GameToMenu_TBufUpdate();
void HeroAruj_Init();
void HSlot_InitGbr();
void Init_Box0_NearKvads();
void Init_RExtra_UpBar();
void Init_RExtra_DnBar();
void Init_WpnIcons();
void KubCharge_Init();
void ListRecords_ReInit();

// STAND-IN hero record, laid out as the real one up to the command words.
struct Hero_vars {
  float gravi;  // gravity step a ms
  int reserv0;
  float kph;    // shown speed
  mV3 pos, vel, look, forw, back;
  int rangArmor, rangMotor;
  int reserv1[6];
  int nomLandOpora, hurtKadr, limitKadr, limitKadr2;
  int kmdMod1, kmdMod2, kmdFire, kmdGaz, kmdTormoz;
  Hero_vars();
};
extern Hero_vars HeroV[2];

// STAND-IN counters.
struct t_Count {
  int Scores;
  t_Count();
  void ResetAll();
  // STAND-IN: the armour shown in the HUD (800).
  int Get_General_Armor() const { return 800; }
};
extern t_Count Count1;

struct t_HeroAruj {
  int W0;
  t_HeroAruj();
};
extern t_HeroAruj HeroAruj[7];

struct t_HeroSlots {
  int Prize;
  t_HeroSlots();
};
extern t_HeroSlots HeroSlots[6];
