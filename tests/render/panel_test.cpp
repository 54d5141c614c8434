/*
 * Checks a panel of text lines by placing it on a screen of known size, moving the mouse globals
 * and reading back the line, tile and focus that result. The screen size, mouse position and
 * focused panel are global, so the first fixture sets a screen of 800 by 600 and clears the focus
 * around each test. Handler records the calls that reach it, which shows whether a click was
 * delivered or merely changed the focus. The last test draws and measures the box of lit pixels.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "render/panel.h"
#include "render/screen.h"
#include "text_gl_util.h"

namespace {

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedW = Ekran.W;
    savedH = Ekran.H;
    Ekran.W = 800;
    Ekran.H = 600;
    pGrabFokusPole = nullptr;
    calls = 0;
    last = -100;
  }
  void TearDown() override {
    Ekran.W = savedW;
    Ekran.H = savedH;
    pGrabFokusPole = nullptr;
  }
  // The current geometry and both stored forms are the same, so changing form moves nothing unless
  // a test alters one of them.
  static t_LinesPole1 Panel(int y, int lineH, int lines, int w = 200) {
    t_LinesPole1 p;
    p.X = p.X1 = p.X2 = 50;
    p.Y = p.Y1 = p.Y2 = y;
    p.W = p.W1 = p.W2 = w;
    p.LineH = p.LineH1 = p.LineH2 = lineH;
    p.Lines = lines;
    p.H = p.H1 = p.H2 = lineH * lines;
    return p;
  }
  static void Handler(int v) {
    ++calls;
    last = v;
  }
  unsigned short savedW = 0, savedH = 0;
  // Handler is passed as a plain function and has no object to write to, so its record is static
  // and SetUp has to reset it.
  static int calls, last;
};
int PanelTest::calls = 0;
int PanelTest::last = 0;

TEST_F(PanelTest, NewPanel) {
  const t_LinesPole1 p;
  EXPECT_EQ(p.Lines, 1);
  EXPECT_EQ(p.KursorLine, -1);
  EXPECT_EQ(p.Collapsed, 0);
  EXPECT_EQ(p.MouseLock, 0);
}

TEST_F(PanelTest, InitFromScreenFractions) {
  t_LinesPole1 p;
  // Fractions are scaled by 800 and 600 and then truncated: 0.03125 * 600 = 18.75 gives 18, and
  // ten such lines are 180 high. The second form gets 37 from 37.5.
  p.Init(10, 0.125f, 0.5f, 0.25f, 0.03125f, 0.125f, 0.25f, 0.375f, 0.0625f, 0, 0, 1);
  EXPECT_EQ(p.X1, 100);
  EXPECT_EQ(p.Y1, 300);
  EXPECT_EQ(p.W1, 200);
  EXPECT_EQ(p.LineH1, 18);
  EXPECT_EQ(p.H1, 180);
  EXPECT_EQ(p.TopY, 480);
  EXPECT_EQ(p.X2, 100);
  EXPECT_EQ(p.Y2, 150);
  EXPECT_EQ(p.W2, 300);
  EXPECT_EQ(p.LineH2, 37);
  EXPECT_EQ(p.H2, 370);
  EXPECT_EQ(p.X, 100);
  EXPECT_EQ(p.H, 180);
  EXPECT_EQ(p.Collapsed, 0);
  EXPECT_EQ(p.Priority, 1);
  // The 500 lines are capped at 300, and a width of 400 over 3 columns gives tiles 133 wide.
  p.Init(500, 0, 0, 0.5f, 0.03125f, 0, 0, 0.5f, 0.03125f, 3, 1, 0);
  EXPECT_EQ(p.Lines, 300);
  EXPECT_EQ(p.TableCols, 3);
  EXPECT_EQ(p.TileW, 133);
  EXPECT_EQ(p.TableAllowed, 1);
  // A line height that truncates to 0 is kept at 1.
  p.Init(5, 0, 0, 0.5f, 0.001f, 0, 0, 0.5f, 0.0001f, 0, 0, 0);
  EXPECT_EQ(p.LineH1, 1);
  EXPECT_EQ(p.LineH2, 1);
  EXPECT_EQ(p.H1, 5);
}

TEST_F(PanelTest, HitTestTable) {
  // Lines count down from the top at 200 while y grows upward: (200 - y) / 20 gives 0 for 181 and
  // 1 for 180. At y 100 it would give 5, past the last line. Both side edges belong to the panel.
  t_LinesPole1 p = Panel(100, 20, 5);
  const struct {
    int x, y, hit, line, lineY;
  } cases[] = {
      {60, 199, 1, 0, 180}, {60, 181, 1, 0, 180}, {60, 180, 1, 1, 160}, {60, 101, 1, 4, 100},
      {60, 200, 1, 0, 180},  // top edge belongs to line 0
      {60, 100, 0, -1, 0},   // bottom edge: below the last line
      {49, 150, 0, -1, 0},   {251, 150, 0, -1, 0}, {60, 201, 0, -1, 0}, {60, 99, 0, -1, 0},
      {50, 150, 1, 2, 140},  {250, 150, 1, 2, 140},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.KursorInPole(c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(p.KursorLine, c.line) << c.x << "," << c.y;
    if (c.hit) {
      EXPECT_EQ(p.KursorLineY, c.lineY) << c.y;
      EXPECT_EQ(p.KursorX, c.x - 50);
      EXPECT_EQ(p.KursorY, c.y - c.lineY);
      EXPECT_EQ(p.TopY, 200);
    }
  }
}

TEST_F(PanelTest, ZeroLineHeightDoesNotDivide) {
  t_LinesPole1 p = Panel(100, 0, 5);
  p.H = 3;
  EXPECT_EQ(p.KursorInPole(60, 102), 1);
  EXPECT_EQ(p.KursorLine, 1);
  EXPECT_EQ(p.LineH, 1);
  t_LinesPole1 q;
  q.Init(4, 0.1f, 0.1f, 0.2f, 0, 0.1f, 0.1f, 0.2f, 0, 0, 0, 0);
  EXPECT_EQ(q.KursorInPole(q.X + 1, q.Y + 2), 1);
}

TEST_F(PanelTest, Tiles) {
  t_LinesPole1 p = Panel(100, 20, 5, 300);
  p.TableCols = 3;
  p.TableE = 1;
  const struct {
    int kx, line, tile;
  } cases[] = {{0, 0, 1}, {98, 1, 4}, {99, 1, 5}, {199, 1, 6}, {299, 4, 16}, {300, 4, 16}};
  for (const auto& c : cases) {
    const int y = p.LineBottom(c.line) + 5;
    ASSERT_EQ(p.KursorInPole(50 + c.kx, y), 1) << c.kx;
    EXPECT_EQ(p.TileNom, c.tile) << c.kx << " line " << c.line;
  }
  p.TableE = 0;
  EXPECT_EQ(p.TableCase(), -1);
  p.TableE = 1;
  // 2 / 3 truncates to 0, and the tile number would otherwise come from a division by it.
  p.W = 2;  // tiles 0 wide
  EXPECT_EQ(p.TableCase(), -1);
  p.KursorInPole(0, 0);
  EXPECT_EQ(p.TileNom, 0);
}

TEST_F(PanelTest, FocusOpensThenDelivers) {
  t_LinesPole1 p = Panel(100, 20, 5);
  p.LineH1 = 20;
  p.H1 = 20;
  p.SetOnlyZeroLinePole();
  ASSERT_EQ(p.Collapsed, 1);
  gMX = 60;
  gMY = 110;  // inside the one-line form (its line sits at Y1)
  EXPECT_EQ(p._GrabFokusMinMax_Exe(Handler, 1), 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(pGrabFokusPole, &p);
  EXPECT_EQ(p.H, 100);
  EXPECT_EQ(p._GrabFokusMinMax_Exe(Handler, 1), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, 4) << "the bottom line of the full form";
  EXPECT_EQ(p._GrabFokusMinMax_Exe(Handler, 0), 0);
  EXPECT_EQ(calls, 1);
  gMY = 20;  // leaves: released, one line again
  EXPECT_EQ(p._GrabFokusMinMax_Exe(Handler, 1), 0);
  EXPECT_EQ(pGrabFokusPole, nullptr);
  EXPECT_EQ(p.Collapsed, 1);
  EXPECT_EQ(p.H, 20);
}

TEST_F(PanelTest, PriorityBlocksLowerPanels) {
  t_LinesPole1 high = Panel(100, 20, 5), low = Panel(100, 20, 5), same = Panel(100, 20, 5);
  high.Priority = 5;
  low.Priority = 3;
  same.Priority = 5;
  gMX = 60;
  gMY = 150;
  high._GrabFokusMinMax_Exe(Handler, 0);
  ASSERT_EQ(pGrabFokusPole, &high);
  EXPECT_EQ(low._GrabFokusMinMax_Exe(Handler, 1), 0);
  EXPECT_EQ(low.Collapsed, 1);
  EXPECT_EQ(calls, 0);
  // Set again so that the next check does not depend on what the refused call left behind.
  pGrabFokusPole = &high;
  EXPECT_EQ(same._GrabFokusMinMax_Exe(Handler, 1), 1) << "equal priority is tested normally";
  EXPECT_EQ(calls, 1);
}

TEST_F(PanelTest, MouseLockInTable) {
  t_LinesPole1 p = Panel(100, 20, 5, 300);
  p.TableCols = 3;
  p.TableE = 1;
  p.MouseLock = 1;
  gMX = 10;
  gMY = 500;
  EXPECT_EQ(p._GrabFokusMinMax_Exe(Handler, 1), 1);
  // The mouse is pulled one pixel inside the nearest corner, 50 + 1 and 200 - 1. That is tile 1,
  // which the handler receives as 1000 + 1.
  EXPECT_EQ(gMX, 51);
  EXPECT_EQ(gMY, 199);
  EXPECT_EQ(last, 1001);
}

TEST_F(PanelTest, SlideRestoresEdges) {
  t_LinesPole1 p = Panel(100, 20, 5);
  gMX = 60;
  gMY = 150;
  // The mouse at 60 hits the panel at its edge 50, not at 300 where X ends up.
  EXPECT_EQ(p._GrabFokusSlide_Exe(Handler, 300.7f, 300.2f, 1), 1);
  EXPECT_EQ(p.X1, 50);
  EXPECT_EQ(p.X2, 50);
  EXPECT_EQ(p.X, 300);
}

// Printing: the text sits at the line's text base; out-left ends at X.
class PanelGl : public TextGl {};

TEST_F(PanelGl, PrintIntoLines) {
  t_LinesPole1 p;
  p.Init(4, 0.5f, 0.25f, 0.25f, 0.125f, 0.5f, 0.25f, 0.25f, 0.125f, 0, 0, 0);
  ASSERT_EQ(p.X, 128);
  ASSERT_EQ(p.LineH, 32);
  TBufUpdate(0, 1, "abcdef");
  Begin();
  p.PrintLineXTBuf_OutLeft(3, 0, 1, 100);
  End2D();
  int x0, y0, x1, y1;
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x0, 128 - 60);
  EXPECT_EQ(x1, 127);
  EXPECT_EQ(y0, 64 + 32 / 3 - 8);
  Begin();
  p.PrintLineXTBuf(0, 0, 1, 100, 0);
  p.PrintLineXTBuf(4, 0, 1, 100, 0);  // no such line
  p.PrintTileXTBuf(1, 0, 1, 100, 0);  // no table
  End2D();
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x0, 130);
  EXPECT_EQ(y0, 64 + 96 + 10 - 8);
  // Quads: the hovered line inset by 2.
  glClear(GL_COLOR_BUFFER_BIT);
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  glColor3f(1, 1, 1);
  ASSERT_EQ(p.KursorInPole(140, 100), 1);
  p.DrawLineUK();
  p.DrawLineX(9, 0, 0);
  p.DrawTableTile(1, 0, 0);
  End2D();
  ASSERT_TRUE(InkBox(x0, y0, x1, y1));
  EXPECT_EQ(x0, 130);
  EXPECT_EQ(x1, 128 + 64 - 3);
  EXPECT_EQ(y0, 96 + 2);
  EXPECT_EQ(y1, 96 + 32 - 3);
}

}  // namespace
