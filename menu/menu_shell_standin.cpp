// STAND-IN for the menu drawing (see menu_shell_standin.h).
#include <GL/gl.h>

#include "foundation/clock.h"
#include "menu/menu.h"
#include "render/material.h"
#include "render/screen.h"

int MenuStandin_RenderKlv = 0;

void _Menu_Sbor::Render_Menu0() { ++MenuStandin_RenderKlv; }

// STAND-IN until the menu drawing lands: the fader rises towards 1 and
// tints the background.
void _Menu_Sbor::sel_FrmFon_ClrFader01() {
  if (Glob_MenuFonFdr < 0.9f) {
    zn::Climbf(Glob_MenuFonFdr, zn::FrT(0.003f), 1.0f, 0.15f);
    ColorMatF(1, Glob_MenuFonFdr, Glob_MenuFonFdr, Glob_MenuFonFdr);
  } else {
    ColorMatF(1, 1, 1, 1);
  }
}

// STAND-IN until the menu drawing lands (see menu_shell_standin.h).
void MenuFonDrawQuad2D() {
  const float w = static_cast<float>(Ekran.W), h = static_cast<float>(Ekran.H) * 1.3334f;
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(w, 0);
  glTexCoord2f(1, 1);
  glVertex2f(w, h);
  glTexCoord2f(0, 1);
  glVertex2f(0, h);
  glEnd();
}

// STAND-IN until the menu drawing lands (see menu_shell_standin.h).
void sel_DrawKursor() {}
