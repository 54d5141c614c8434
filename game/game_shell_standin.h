// STAND-INS for the game mode's services that the shell calls, until the HUD
// ("Game mode III") lands. Render_GSet1 and Render_GMain belong to the scene
// drawing but share the bundle; their stand-in bodies live in the .cpp too.
#pragma once

void GameToMenu_TBufUpdate();
void HSlot_InitGbr();
void Init_RExtra_UpBar();
void Init_RExtra_DnBar();
void Init_WpnIcons();
