// STAND-INS for the game mode's services and records that the shell calls
// and constructs, until the game mode lands. The render members belong to
// the scene drawing (scene/scenepass.cpp) but share the bundle.
#pragma once
#include "foundation/vec3.h"

struct _Game_Sbor {
  static void PriemKmd(int player);
  static void TrySwitchAruj(int choice);
  static void Update(int moveCamera);
  static void AfterAllUpdate_BeforeNormRender();
  static void Render_GSet1();
  static void Render_GMain();
  static void Render_FgrsAll(int forceRAM);
  static void Render_StartEf1(int& bar, int& inner);
  static void FrustumInRenderSet1();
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
  // STAND-IN members by their real names: the area-damage flag of the frame
  // and the view the 3D set-up captures.
  int hurtKadr;
  mV3 glazPos;
  double glazModelview[16];
  double glazProjection[16];
  int glazViewport[4];
  Hero_vars();
};
extern Hero_vars HeroV[2];

// STAND-INS: the view-shake time after a hit (ms) and the bunker state
// (0 closed, 1 open, 2 open and warned).
extern int HeroHitQuakeTime;
extern int G_BunkerIsOpen;

// STAND-IN counters.
struct t_Count {
  int Scores;
  t_Count();
  void ResetAll();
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
