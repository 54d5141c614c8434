// Drawing of the end of a game: the pause frame's five records rows, the
// whole table with the new row marked, and the result frame's background.
#include <GL/gl.h>

#include "foundation/anim.h"
#include "game/count.h"
#include "game/frame.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "render/viewport.h"

namespace {

// Rows of the records tables: place p is line 20 + p of text group 5.
const short AchGroup = 5, AchLineBeforeFirst = 20;
// Font numbers for Print2D: table rows, the marker beside the new row, and the line under the
// outcome picture.
const short FontRows = 101, FontMarker = 102, FontResultLine = 103;

void TexturesOff() { Tex_KombiCase(0, -1, 0, -1, 0); }

// Texturing from unit 0 only, with `pix` bound there.
void BindOnUnit0(const Pix_& pix) {
  // Units 1 to 3 are handled first and unit 0 last, because glEnable(GL_TEXTURE_2D) acts on the
  // active texture unit.
  for (unsigned u = 1; u <= 3; ++u) Tex_UnitSet(u, -1, 0);
  Tex_UnitSet(0, -1, 0);
  glEnable(GL_TEXTURE_2D);
  pix.Bind();
}

}  // namespace

// Prints the places chosen by ListRecords_SetPlaces in two passes: a dark copy shifted by 2 and -1
// pixels as a shadow, then the coloured text over it. The text itself must already be in group 5,
// where ListRecords_Update puts it.
void _Menu_Sbor::PrintScoresTable1() {
  // The three colour parts are static, so the changing colour of the player's row carries on from
  // frame to frame.
  static t_FintFloat red(0, 0.4f, 0.6f, 0.0008f, 2, 10);
  static t_FintFloat green(0.6f, 0.55f, 0.95f, 0.0008f, 2, 10);
  static t_FintFloat blue(0.5f, 0.55f, 0.85f, 0.0008f, 2, 10);
  const float r = red._Update(), g = green._Update(), b = blue._Update();
  const int in[5] = {ListRecords_In1, ListRecords_In2, ListRecords_In3, ListRecords_In4,
                     ListRecords_In5};
  static const unsigned char fixed[5][3] = {
      {225, 225, 160}, {215, 215, 160}, {215, 190, 180}, {70, 160, 180}, {70, 155, 175}};
  ColorMat(255, 48, 48, 48);
  for (int k = 0; k < 5; ++k)
    Print2D(static_cast<short>(LvlGrid::mRecX[k] + 2), static_cast<short>(LvlGrid::mRecY[k] - 1),
            0, 0, FontRows, AchGroup, static_cast<short>(AchLineBeforeFirst + in[k]), 0, 0, 0);
  // True for places 3 to 18, which SetPlaces puts in the middle. For place 7 the rows are 1, 6, 7,
  // 8, 9, and the row of place 6 gets its own tint below. Place 19 lands in the fourth row, so
  // there the second row keeps its fixed colour.
  const bool playerOnRow3 = ListRecords_PlayerPlace > 0 && in[2] == ListRecords_PlayerPlace;
  for (int k = 0; k < 5; ++k) {
    if (ListRecords_PlayerPlace > 0 && in[k] == ListRecords_PlayerPlace)
      ColorMatF(1, r, g, b);
    else if (k == 1 && playerOnRow3)
      ColorMat(255, 215, 170, 175);
    else
      ColorMat(255, fixed[k][0], fixed[k][1], fixed[k][2]);
    Print2D(LvlGrid::mRecX[k], LvlGrid::mRecY[k], 0, 0, FontRows, AchGroup,
            static_cast<short>(AchLineBeforeFirst + in[k]), 0, 0, 0);
  }
}

void _Menu_Sbor::PrintScoresTableAll() {
  static t_FintFloat puls(18, 18, 25, 0.08f, 2, 10);
  const int shift = static_cast<int>(puls._Update());
  int y = FinTableRecY;
  for (int i = 1; i <= 20; ++i, y -= FinTableRecLineH) {
    const short line = static_cast<short>(AchLineBeforeFirst + i);
    ColorMat(255, 0, 0, 0);
    Print2D(static_cast<short>(FinTableRecX + 1), static_cast<short>(y - 1), 0, 1, FontRows,
            AchGroup, line, 0, 0, 0);
    // Glob_FinTablePlace is 0 when the result did not place; i starts at 1, so then no row is
    // marked.
    if (i == Glob_FinTablePlace) {
      ColorMat(255, 250, 250, 250);
      Print2D(static_cast<short>(FinTableRecX), static_cast<short>(y), 0, 1, FontRows, AchGroup,
              line, 0, 0, 0);
      TBufUpdate(0, 0, ">");
      Print2D(static_cast<short>(FinTableRecX - shift), static_cast<short>(y), 0, 1, FontMarker,
              0, 0, 0, 0, 0);
    } else {
      Print2D(static_cast<short>(FinTableRecX), static_cast<short>(y), 0, 1, FontRows, AchGroup,
              line, 0, 0, 1);
    }
  }
}

// Draws one of two stages. Stage 2 paints the table background, the level's part, the records and
// the poster on top, then returns; otherwise the outcome picture and its text line are drawn.
void _Menu_Sbor::sel_FrmFon_GameResult() {
  ClearBeforeDrawImage();
  sel_FrmFon_ClrFader01();
  const float sw = static_cast<float>(Ekran.W), sh = static_cast<float>(Ekran.H);
  if (GameResultFon_Part == 2) {
    NomBlend(0);
    for (unsigned u = 1; u <= 3; ++u) Tex_UnitSet(u, -1, 0);
    Tex_UnitSet(0, menu::PixGruForFrm, 2);
    glEnable(GL_TEXTURE_2D);
    BigMenuFonPix.Bind();
    MenuFonDrawQuad2D();
    TexturesOff();
    NomBlend(0);
    LvlGrid::PreFotoNameLevel_InTableRec();
    PrintScoresTableAll();
    // The table leaves its last text colour set, so white is restored before the poster is drawn.
    ColorMat(255, 255, 255, 255);
    NomBlend(38);
    Tex_KombiCase(1, menu::PixGruForFrm, 9, -1, 0);
    DrawQuad2D(static_cast<float>(TitulPoster8X), static_cast<float>(TitulPoster8Y),
               static_cast<float>(TitulPoster8W), static_cast<float>(TitulPoster8H));
    TexturesOff();
    NomBlend(0);
    return;
  }
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  BindOnUnit0(menu::imgFonGameOver);
  // A margin of 10 pixels stays on each side: a 1024 by 768 screen gives a picture of 1004 by 748.
  DrawQuad2D(10, 10, sw - 20, sh - 20);
  TexturesOff();
  ColorMatF(1, 0, 0, 0);
  // The black strip lies behind the result line printed at 20, 3. It is drawn after the picture
  // because it covers the picture's lowest 25 pixels.
  DrawQuad2D(0, 0, sw, 35);
  const int scores = Count1.Get_RecScores(), armor = Count1.Get_ArmorShown();
  if (G_EtapResult == 1) {
    ColorMatF(1, 0.9f, 0.9f, 0.5f);
    // The victory line: score and armour.
    TBufUpdate(0, 0, "   \xcf\xee\xe1\xe5\xe4\xe0: \xce\xf7\xea\xee\xe2 %d  (\xe1\xf0\xee\xed\xff %d)",
               scores, armor);
  } else if (G_EtapResult >= 2 && G_EtapResult <= 4) {
    ColorMatF(1, 0.9f, 0.2f, 0.3f);
    // The defeat line: score and armour.
    TBufUpdate(0, 0,
               "\xcf\xee\xf0\xe0\xe6\xe5\xed\xe8\xe5: \xce\xf7\xea\xee\xe2 %d  (\xe1\xf0\xee\xed\xff "
               "%d)",
               scores, armor);
  }
  Print2D(20, 3, 0, 0, FontResultLine, 0, 0, 0, 0, 0);
}
