#include <unistd.h>

#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "puzzle/puzzle.h"
#include "render/pix.h"
#include "render/text_gl_util.h"

namespace {

using readback::Rgb;

class PuzzleDraw : public TextGl {
 protected:
  void SetUp() override {
    TextGl::SetUp();
    for (int e = org2::Zel101_RecTX; e <= org2::Zel101_RecTFont; ++e)
      saved[e - org2::Zel101_RecTX] = org2n[e];
    savedFrame = gFrameTime;
  }
  void TearDown() override {
    for (int e = org2::Zel101_RecTX; e <= org2::Zel101_RecTFont; ++e)
      org2n[e] = saved[e - org2::Zel101_RecTX];
    gFrameTime = savedFrame;
    TextGl::TearDown();
  }
  int saved[4] = {0, 0, 0, 0};
  int savedFrame = 0;
};

// Field of 10-pixel cells from (4, 8); centre pixel of a cell.
const int kX0 = 4, kY0 = 8, kCell = 10;
int CellX(int c) { return kX0 + c * kCell + kCell / 2; }
int CellY(int r) { return kY0 + (23 - r) * kCell + kCell / 2; }

GlRgba At(int r, int c) { return GlFixture::ReadPixel(CellX(c), CellY(r)); }

TEST_F(PuzzleDraw, FieldPieceAndRecordsTable) {
  zelpole1 f(14, 24, 0);
  f.RestoreWalls();
  for (int v = 1; v <= 5; ++v) f.Ych_Set(20 * 14 + v, v);
  int pos = 5 * 14 + 7, centre = 6;
  const int ring[9] = {0, 1, 2, 0, 4, 0, 3, 0, 5};
  // Table rows in text group 5 from line 21, printed in window font 1.
  ASSERT_TRUE(gr_TBuf_Create(5, 40));
  for (int row = 0; row < 20; ++row)
    TBufUpdate(5, 21 + row, "%2d  TABLEROW%02d  .......", row + 1, row);
  org2n[org2::Zel101_RecTX] = 160;
  org2n[org2::Zel101_RecTNiz] = 12;
  org2n[org2::Zel101_RecTStrokH] = 12;
  org2n[org2::Zel101_RecTFont] = 1;

  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  gFrameTime = 5000;  // past both colour phases' first countdowns: red and blue on
  // Pictures 200 and up do not exist: the cells show their colours plainly.
  Zel_Render1(f, pos, centre, ring, 200, 300, 0, kX0, kY0, kCell, kCell, 1);
  Zel_RenderTable();
  End2D();
  glClearColor(0, 0, 0, 0);
  EXPECT_EQ(OGL_SaveViewportToBMP("puzzle_field.bmp"), 1);
  EXPECT_EQ(access("puzzle_field.bmp", F_OK), 0);

  EXPECT_TRUE(readback::PixelIs(CellX(0), CellY(5), Rgb{255, 255, 255})) << "side wall";
  EXPECT_TRUE(readback::PixelIs(CellX(6), CellY(23), Rgb{255, 255, 255})) << "bottom wall";
  EXPECT_TRUE(readback::PixelIs(CellX(2), CellY(22), Rgb{255, 255, 255})) << "marker block";
  // An empty cell of column 1: shade 0.7 x (1 - 1 / 6) gives (0, 85, 72).
  EXPECT_TRUE(readback::PixelIs(CellX(1), CellY(10), Rgb{0, 85, 72}, 3));
  // Column 13 is a wall; column 12's shade 0.7 x 5 / 7 = 0.5 gives (0, 64, 51).
  EXPECT_TRUE(readback::PixelIs(CellX(12), CellY(10), Rgb{0, 64, 51}, 3));
  const GlRgba red = At(20, 1), green = At(20, 2), blue = At(20, 3), yel = At(20, 4),
               purp = At(20, 5);
  EXPECT_TRUE(red.r == 255 && red.g == red.b && red.g >= 200) << int(red.g);
  EXPECT_TRUE(green.g == 255 && green.r == green.b && green.r >= 170) << int(green.r);
  EXPECT_TRUE(blue.b == 255 && blue.r == blue.g && blue.r >= 200) << int(blue.r);
  // Value 4 takes (1, 1, yelPuls, yelPuls) like value 1, pulsing on its own.
  EXPECT_TRUE(yel.r == 255 && yel.g == yel.b && yel.g >= 200) << int(yel.g);
  EXPECT_TRUE(purp.r == purp.g && purp.g == purp.b && purp.r >= 200) << int(purp.r);
  // The piece: cells in white with a yellow outline (blue 0) inside them.
  EXPECT_TRUE(readback::PixelIs(CellX(7), CellY(5), Rgb{255, 255, 255}));
  EXPECT_TRUE(readback::PixelIs(CellX(6), CellY(4), Rgb{255, 255, 255})) << "slot 1";
  EXPECT_TRUE(readback::PixelIs(CellX(8), CellY(4), Rgb{0, 64, 51}, 120)) << "slot 3 empty";
  const std::vector<unsigned char> px = ReadRegion(kX0 + 7 * kCell, CellY(5) - 5, kCell, kCell);
  int outline = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    outline += px[i + 2] == 0 && px[i] > 150 && px[i] == px[i + 1];
  EXPECT_GE(outline, 12) << "outline of the centre cell";
  // The table: a black backing from (155, 7), white glyphs on it.
  EXPECT_TRUE(readback::PixelIs(157, 9, Rgb{0, 0, 0}));
  EXPECT_TRUE(readback::PixelIs(152, 4, Rgb{128, 128, 128}, 2)) << "left of the backing";
  const int lit = kW * kH - readback::CountColour(160, 12, kW - 160, 20 * 12, Rgb{0, 0, 0}, 40) -
                  (kW * kH - (kW - 160) * 20 * 12);
  EXPECT_GT(lit, 20 * 100) << "20 rows of text";
  // The lowest row (place 20) and the top row (place 1) both show.
  EXPECT_GT((kW - 160) * 10 - readback::CountColour(160, 12, kW - 160, 10, Rgb{0, 0, 0}, 40), 50);
  EXPECT_GT(
      (kW - 160) * 10 - readback::CountColour(160, 12 + 19 * 12, kW - 160, 10, Rgb{0, 0, 0}, 40),
      50);
}

TEST_F(PuzzleDraw, TableHiddenWhileANameIsTyped) {
  ASSERT_TRUE(gr_TBuf_Create(5, 40));
  org2n[org2::Zel101_RecTX] = 160;
  org2n[org2::Zel101_RecTNiz] = 12;
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  InputUserName_StringE = 1;
  Zel_RenderTable();
  InputUserName_StringE = 0;
  End2D();
  glClearColor(0, 0, 0, 0);
  EXPECT_TRUE(readback::PixelIs(157, 9, Rgb{128, 128, 128}, 2));
}

}  // namespace
