// STAND-INS for the game mode (see game_shell_standin.h): the game frame is
// not built yet, so its steps do nothing and the layouts compute nothing.
#include "game/game.h"

int G_EtapResult = 0;
int G_UchotIgnorVictory = 0;
int Glob_BuksGameAfterMenu = 0;
int Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
int GlobHero_MonolitStop = 0;
int G_BunkerIsOpen = 0;
int GameStandin_UpdateKlv = 0;

void _Game_Sbor::PriemKmd(int) {}
void _Game_Sbor::Update(int) { ++GameStandin_UpdateKlv; }
void _Game_Sbor::AfterAllUpdate_BeforeNormRender() {}
void _Game_Sbor::Render_GExtra1() {}

void GameToMenu_TBufUpdate() {}
void HSlot_InitGbr() {}
void Init_Box0_NearKvads() {}
void Init_RExtra_UpBar() {}
void Init_RExtra_DnBar() {}
void Init_WpnIcons() {}
void ListRecords_ReInit() {}
