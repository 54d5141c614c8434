// STAND-INS for the game mode (see game_shell_standin.h): the scene pass and
// the HUD draw nothing and the layouts compute nothing.
#include "game/game.h"

void _Game_Sbor::Render_GSet1() {}
void _Game_Sbor::Render_GMain() {}
void _Game_Sbor::Render_GExtra1() {}

void GameToMenu_TBufUpdate() {}
void HSlot_InitGbr() {}
void Init_RExtra_UpBar() {}
void Init_RExtra_DnBar() {}
void Init_WpnIcons() {}
