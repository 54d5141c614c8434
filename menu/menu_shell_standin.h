// STAND-IN for the menu drawing that the shell calls, until it lands.
#pragma once

// Test seam: frames the menu drew.
extern int MenuStandin_RenderKlv;

// STAND-IN until the menu drawing lands: the shared 1024 x 1024 menu
// background texture's first 768 rows over the screen.
void MenuFonDrawQuad2D();

// STAND-IN until the menu drawing lands: the program cursor draws nothing.
void sel_DrawKursor();
