// The puzzle's drawers: the field with the falling piece, and the records table.
#include "app/textinput.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "puzzle/driver.h"
#include "puzzle/field.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/tbuf.h"

namespace {

// Picture index of group 0 on unit 0; a negative one draws untextured.
void cellPicture(int index) { Tex_UnitSet(0, index < 0 ? -1 : 0, unsigned(index < 0 ? 0 : index)); }
void untextured() { Tex_UnitSet(0, -1, 0); }

// A phase flag that flips each time its countdown runs out.
struct Phase {
  // Starts at 0, so the colour stays steady until the first countdown ends.
  int on;
  int left;  // ms
  // Range in ms from which Rand2 draws the next countdown.
  int lo, hi;
  void step() {
    left -= gFrameTime;
    if (left > 0) return;
    on = !on;
    // The overshoot below zero is dropped, so a long frame gives one flip at most.
    left = Rand2(lo, hi);
  }
};

}  // namespace

// Each cell is drawn once, as piece, wall, background or frozen block, in that order of
// preference. The pulses and phases are static and step once a call, so a second call in the same
// frame would run them faster.
void Zel_Render1(zelpole1& field, int& pos, int& centre, const int* ring, int texOfs,
                 int texWall, int texFon, float x0, float y0, float cellW, float cellH,
                 int helpFrame) {
  static t_FintFloat okovColor(0.75f, 0.7f, 1.0f, 0.01f, 2, 10);
  static t_FintFloat ramColor(0.35f, 0.3f, 0.7f, 0.004f, 2, 10);
  static t_FintFloat redPuls(0.8f, 0.8f, 1.0f, 0.009f, 2, 10);
  static t_FintFloat bluePuls(0.8f, 0.8f, 1.0f, 0.007f, 2, 10);
  static t_FintFloat purpPuls(0.8f, 0.8f, 1.0f, 0.004f, 2, 10);
  static t_FintFloat yelPuls(0.8f, 0.8f, 1.0f, 0.0012f, 2, 10);
  static t_FintFloat greenPuls(0.8f, 0.7f, 1.0f, 0.0006f, 2, 10);
  static Phase red = {0, 4500, 8500, 15000};
  static Phase blue = {0, 3500, 9500, 12000};

  const float okov = okovColor._Update(), ram = ramColor._Update();
  const float rp = redPuls._Update(), bp = bluePuls._Update(), pp = purpPuls._Update();
  const float yp = yelPuls._Update(), gp = greenPuls._Update();
  red.step();
  blue.step();

  const int W = field.getXTilesKlv(), H = field.getYTilesKlv();
  const int half = W / 2;
  const int piece = pos > 0 && ring != nullptr;
  int haveXc = 0;
  float xc = 0;
  NomBlend(0);
  for (int r = 0; r < H; ++r) {
    // Row 0 is the top of the field while y grows upwards: with H 11 and cellH 20, row 0 lies at
    // y0 + 200 and row 10 at y0.
    const float y = y0 + (H - 1 - r) * cellH;
    for (int c = 0; c < W; ++c) {
      const float x = x0 + c * cellW;
      const int i = r * W + c;
      const int v = field.Ych_Get(i);
      // Background shade, strongest at the side walls and weakest in the middle. For W 7 the
      // columns give 1, 0.67, 0.33, 0, 0.33, 0.67, 1 before the scaling to 0.7 and the floor of
      // 0.15. The least width of 7 keeps both divisors above zero.
      float s = c > half ? float(c - half) / half : 1.0f - float(c) / float(W - half - 1);
      s *= 0.7f;
      s = s < 0.15f ? 0.15f : (s > 1 ? 1 : s);
      int pieceValue = 0, isPiece = 0;
      // The centre needs its own test because KubLenta8_PereYch looks only at slots 1 to 8. It
      // counts as piece even when its value is 0.
      if (piece && i == pos) {
        isPiece = 1;
        pieceValue = centre;
        xc = float(int(x));
        haveXc = 1;
      } else if (piece) {
        pieceValue = field.KubLenta8_PereYch(pos, ring, i);
        isPiece = pieceValue != 0;
      }
      ColorMatF(1, 1, 1, 1);
      if (isPiece) {
        cellPicture(texOfs + pieceValue);
      } else if (v == -1) {
        cellPicture(texWall);
      } else if (v == 0) {
        if (texFon == 0) {
          untextured();
          ColorMatF(1, 0, s - 0.25f, s - 0.3f);
        } else {
          cellPicture(texFon);
          ColorMatF(1, 0, s + 0.05f, s + 0.1f);
        }
      } else {
        // Negative values other than -1 come here too: the marker -2 takes picture texOfs - 2.
        cellPicture(texOfs + v);
        switch (v) {
          case 1: if (red.on) ColorMatF(1, 1, rp, rp); break;
          case 2: ColorMatF(1, gp, 1, gp); break;
          case 3: if (blue.on) ColorMatF(1, bp, bp, 1); break;
          case 4: ColorMatF(1, 1, yp, yp); break;
          case 5: ColorMatF(1, pp, pp, pp); break;
          default: break;
        }
      }
      DrawQuad2D(x, y, cellW, cellH);
      // An empty centre gets a picture but no frame.
      if (isPiece && pieceValue != 0) {
        untextured();
        ColorMatF(1, okov, okov, 0);
        DrawQuad2D_(x + 1, y + 1, cellW - 2, cellH - 2, 0);
      }
    }
  }
  // With no piece on the field there is no column to frame.
  if (helpFrame && haveXc) {
    NomBlend(34);
    untextured();
    ColorMatF(1, ram, ram, 0);
    // Three columns wide, since the ring reaches one cell to each side of the centre.
    DrawQuad2D_(xc - cellW, y0 + cellH / 2, 3 * cellW, H * cellH, 0);
    NomBlend(0);
  }
  untextured();
  ColorMatF(1, 1, 1, 1);
}

void Zel_RenderTable() {
  if (InputUserName_StringE) return;
  const short x = short(org2n[org2::Zel101_RecTX]);
  const int y0 = org2n[org2::Zel101_RecTNiz];
  const int dy = org2n[org2::Zel101_RecTStrokH];
  const short font = short(org2n[org2::Zel101_RecTFont]);
  NomBlend(0);
  untextured();
  ColorMatF(1, 0, 0, 0);
  DrawQuad2D(x - 5, y0 - 5, 360, 600);
  ColorMatF(1, 1, 1, 1);
  // Table row 0 is text line AchTabGTBufN and goes highest: with dy 20 it prints at y0 + 380, and
  // row 19 at y0.
  for (int row = 19; row >= 0; --row)
    Print2D(x, short(y0 + (19 - row) * dy), 0, 0, font, 5, short(AchTabGTBufN + row), 0, 7, 1);
}
