#include <gtest/gtest.h>

#include "foundation/helpers.h"
#include "render/tbuf.h"
#include "text_gl_util.h"

namespace {

using PrintGl = TextGl;

TEST_F(PrintGl, WindowFontLineInItsBox) {
  TBufUpdate(0, 1, "Hello");
  const int w = TBufWidth(0, 1, 1, true, 0, 0);
  ASSERT_GT(w, 20);
  Begin();
  glColor3f(1, 1, 1);
  Print2D(40, 100, 0, 0, 1, 0, 1, 0, 0, 0);
  End2D();
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_GE(x0, 40);
  EXPECT_LE(x1, 40 + w);
  EXPECT_GE(y0, 100 - 5) << "descent only below the base line";
  EXPECT_LE(y1, 100 + 16);
  EXPECT_GT(y1, 100 + 6);
  EXPECT_GT(x1 - x0, w / 2);
}

// Window x and y of the first glyph bitmap of a window-font line (font 1,
// buffer 1 of group 0), taken in feedback mode; false when none was drawn.
// The 2D mode spans xSpan units across the window and one unit a pixel up.
bool FirstGlyphAt(short x, short y, short centre, short vcentre, double xSpan, float& gx, float& gy) {
  GLfloat buf[512];
  glFeedbackBuffer(512, GL_2D, buf);
  if (Begin2D(0, xSpan, 0, GlFixture::kH) != 1) return false;
  glRenderMode(GL_FEEDBACK);
  Print2D(x, y, centre, vcentre, 1, 0, 1, 0, 0, 0);
  const GLint n = glRenderMode(GL_RENDER);
  End2D();
  // A window-font line gives one bitmap token (type, x, y) a glyph.
  if (n < 3 || buf[0] != GL_BITMAP_TOKEN) return false;
  gx = buf[1];
  gy = buf[2];
  return true;
}

TEST_F(PrintGl, WindowFontCentred) {
  TBufUpdate(0, 1, "Centre");
  const int w = TBufWidth(0, 1, 1, true, 0, 0);
  float gx = 0, gy = 0;
  ASSERT_TRUE(FirstGlyphAt(128, 100, 1, 0, kW, gx, gy));
  EXPECT_EQ(gr_TBuf[0][1].WFontWidth[1], float(w)) << "cached width";
  EXPECT_EQ(gx, 128 - w / 2);
  // A cached width of 81 at x 400 starts at 360 (400 units span 100 pixels).
  const struct {
    int width, startX;
  } across[] = {{81, 360}, {80, 360}, {83, 359}, {1, 400}};
  for (const auto& c : across) {
    gr_TBuf[0][1].WFontWidth[1] = float(c.width);
    ASSERT_TRUE(FirstGlyphAt(400, 100, 1, 0, 4.0 * kW, gx, gy)) << c.width;
    EXPECT_EQ(gx * 4, c.startX) << c.width;
    EXPECT_EQ(gy, 100) << c.width;
  }
  // vcentre moves the line down by a quarter of the font height, rounded down.
  const short height = org_WFont[1].Height;
  const struct {
    short height, vcentre;
    int down;
  } up[] = {{22, 1, 5}, {23, 1, 5}, {16, 1, 4}, {22, 0, 0}};
  for (const auto& c : up) {
    org_WFont[1].Height = c.height;
    ASSERT_TRUE(FirstGlyphAt(40, 100, 0, c.vcentre, kW, gx, gy)) << c.height;
    EXPECT_EQ(gx, 40) << c.height;
    EXPECT_EQ(gy, 100 - c.down) << c.height << " " << c.vcentre;
  }
  org_WFont[1].Height = height;
}

TEST_F(PrintGl, TexturedFontQuadsAndCentring) {
  TBufUpdate(0, 1, "abcdef");
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 0);
  End2D();
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x0, 20);
  EXPECT_EQ(x1, 20 + 60 - 1);
  EXPECT_EQ(y0, 50);
  EXPECT_EQ(y1, 50 + 16 - 1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // Centred: 400 - 60 / 2 + 2 in the screen's terms; here 128 - 30 + 2.
  Begin();
  Print2D(128, 100, 1, 1, 100, 0, 1, 0, 0, 0);
  End2D();
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x0, 100);
  EXPECT_EQ(y0, 92) << "down by CellH / 2";
  EXPECT_EQ(gr_TBuf[0][1].ProjWidth[0], 60);
}

TEST_F(PrintGl, StartAndCut) {
  TBufUpdate(0, 1, "abcdef");
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 1, 2, 1, 0);  // "cde"
  End2D();
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x1 - x0 + 1, 30);
  TBufUpdate(0, 2, "abc");
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 2, 2, 1, 0);  // 3 < 2 + 1 + 1: nothing
  End2D();
  EXPECT_FALSE(InkBox(x0, y0, x1, y1));
}

TEST_F(PrintGl, ColourCodes) {
  TBufUpdate(0, 1, "aaaabbbb");
  TBufClrBukv(0, 1, 1, 4, 4);  // red tail
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 1);
  End2D();
  EXPECT_TRUE(readback::PixelIs(25, 55, {255, 255, 255}));
  EXPECT_TRUE(readback::PixelIs(65, 55, {255, 0, 0}));
  // Without colours everything takes the current colour.
  glColor3f(0, 1, 0);
  Begin();
  glColor3f(0, 1, 0);
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 0);
  End2D();
  EXPECT_TRUE(readback::PixelIs(65, 55, {0, 255, 0}));
}

TEST_F(PrintGl, CharactersOutsideTheFontDrawNothing) {
  TBufUpdate(0, 1, "a\x01\xf0" "a");
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 0);
  End2D();
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x1 - x0 + 1, 20);
}

TEST_F(PrintGl, RefusedCalls) {
  TBufUpdate(0, 1, "abc");
  int x0, y0, x1, y1;
  glClear(GL_COLOR_BUFFER_BIT);
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 0);  // not in 2D mode
  EXPECT_FALSE(InkBox(x0, y0, x1, y1));
  // Font, index, and whether the model-view matrix is reset all the same
  // (a bad font is found after the reset, a bad buffer before it).
  const short bad[][3] = {{13, 1, 1},  {-1, 1, 1},  {99, 1, 1},  {116, 1, 1},
                          {101, 1, 1}, {100, 95, 0}, {100, -1, 0}};
  for (const auto& b : bad) {
    Begin();
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(7, 0, 0);
    Print2D(20, 50, 0, 0, b[0], 0, b[1], 0, 0, 0);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    End2D();
    EXPECT_FALSE(InkBox(x0, y0, x1, y1)) << b[0] << " " << b[1];
    EXPECT_EQ(m[12], b[2] ? 0.0f : 7.0f) << b[0] << " " << b[1];
  }
  // The DByte flag hides a buffer.
  gr_TBuf[0][1].Stat[orgT_TBuf_::n_DByte] = 1;
  Begin();
  Print2D(20, 50, 0, 0, 100, 0, 1, 0, 0, 0);
  End2D();
  EXPECT_FALSE(InkBox(x0, y0, x1, y1));
}

TEST_F(PrintGl, OutlineFontFx) {
  const std::string o = dir.Write("o.txt", "w\r\n1\r\ne\r\n0\r\nArial\r\n48 10 -24 0 0 0 700 0 0 0 204 1 1 10\r\n");
  ASSERT_TRUE(LoadWinFonts(o.c_str()));
  TBufUpdate(0, 3, "%d", 2026);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2, 2, -2, 2, -5, 5);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT);
  Color_FrontPolyFont(1, 1, 1, 1);
  PrintFX(0, 0, 3, 1, -1);
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_NEAR((x0 + x1) / 2.0, 128, 6) << "centred on the origin";
  EXPECT_GT(x1 - x0, 100);
  // Print2D refuses an outline font.
  glClear(GL_COLOR_BUFFER_BIT);
  Begin();
  Print2D(20, 50, 0, 0, 0, 0, 3, 0, 0, 0);
  End2D();
  EXPECT_FALSE(InkBox(x0, y0, x1, y1));
}

}  // namespace
