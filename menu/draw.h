// Menu drawing: the frame pass, backgrounds, the hint bar, the cursor and the
// loading frame's start-item windows (the pieces are _Menu_Sbor members).
#pragma once

// The program cursor at the mouse point: a soft square and a cross (the
// level editor draws it too). Inside 2D mode.
void sel_DrawKursor();
// The shared 1024 x 1024 menu background texture over the screen: its first
// 768 rows cover the screen height.
void MenuFonDrawQuad2D();

namespace menu {
// The exit picture in the top right corner.
void imgExitDraw();
}  // namespace menu

// Hint bar type 1: the fade of the last hint, 0..255 (255 while a button is hovered).
extern int Case1_Fade;
