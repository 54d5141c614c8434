// STAND-INS for the game mode (see game_shell_standin.h): the game world is
// not built yet, so the steps do nothing and the layouts compute nothing.
#include "game/game.h"

int G_EtapResult = 0;
int G_UchotIgnorVictory = 0;
int Glob_BuksGameAfterMenu = 0;
int Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
int GlobHero_MonolitStop = 0;
int Glob_PribForKadr = 0;
int GameStandin_LastAruj = -1;
int GameStandin_UpdateKlv = 0;
int HeroHitQuakeTime = 0;
int G_BunkerIsOpen = 0;

void _Game_Sbor::PriemKmd(int) {}
void _Game_Sbor::TrySwitchAruj(int choice) { GameStandin_LastAruj = choice; }
void _Game_Sbor::Update(int) { ++GameStandin_UpdateKlv; }
void _Game_Sbor::AfterAllUpdate_BeforeNormRender() {}
void _Game_Sbor::Render_GExtra1() {}

void GameToMenu_TBufUpdate() {}
void HeroAruj_Init() {}
void HSlot_InitGbr() {}
void Init_Box0_NearKvads() {}
void Init_RExtra_UpBar() {}
void Init_RExtra_DnBar() {}
void Init_WpnIcons() {}
void KubCharge_Init() {}
void ListRecords_ReInit() {}

Hero_vars::Hero_vars() : F0(0.003f), W1(0), W2(0), hurtKadr(0) {
  for (int& k : Kmd) k = 0;
  for (double& d : glazModelview) d = 0;
  for (double& d : glazProjection) d = 0;
  for (int& v : glazViewport) v = 0;
}
t_Count::t_Count() { ResetAll(); }
void t_Count::ResetAll() { Scores = 0; }
t_HeroAruj::t_HeroAruj() : W0(0) {}
t_HeroSlots::t_HeroSlots() : Prize(0) {}
