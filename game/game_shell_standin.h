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

// STAND-IN hero record.
struct Hero_vars {
  float F0;
  int W1, W2;
  mV3 pos, vel, look, Up, Side;  // STAND-IN members pos, vel, look by the real names
  int Kmd[5];
  // STAND-IN members by the real record's names, until the hero record lands.
  float gravi;       // fall per ms, 0.003
  float kph;         // shown speed
  int floorHit;      // set below the stage floor
  int rangMotor;     // engine rank 0..3
  int nomLandOpora;  // terrain piece under the hero, -1 none
  int limitKadr;     // engine limited this frame
  int kmdMod1, kmdGaz, kmdTormoz;  // command words of the frame
  Hero_vars();
};
extern Hero_vars HeroV[2];

// STAND-IN counters.
struct t_Count {
  int Scores;
  // STAND-IN seams: armour damage taken and record points added.
  int DamageSum, RecScores;
  t_Count();
  void ResetAll();
  // STAND-IN: adds the amount to DamageSum.
  void DamagePlayer(int kind, int amount, int extra);
  // STAND-IN: adds delta to RecScores (gains above 5000 ignored).
  void Add_RecScores(int delta, int kind, int flag);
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
