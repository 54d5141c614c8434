/*
 * Checks the screen settings record without a window or GL context. A table drives EkranCheckZna,
 * which repairs the wanted mode, size and bit depths in place and sets the non-standard-window
 * switch; EkranTryNew then compares the wanted values with their in-use copies, the Tek fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/switches.h"
#include "render/screen.h"

namespace {

// Rows are filled by position, so the field order has to match the table. The label becomes part
// of the test name and must be unique and alphanumeric.
struct CheckCase {
  const char* label;
  unsigned short mode, w, h, clr, depth, stencil;
  unsigned char fullScreen;
  // expected
  unsigned short eMode, eW, eH, eClr, eDepth, eStencil;
  unsigned char eFullScreen;
  int eNonStd;
};

class EkranCheckZnaTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EkranCheckZnaTable, Normalises) {
  const CheckCase& c = GetParam();
  t_Main_Ekran e = {};
  e.Mode = c.mode;
  e.W = c.w;
  e.H = c.h;
  e.ClrBits = c.clr;
  e.DepthBits = c.depth;
  e.StencilBits = c.stencil;
  e.FullScreen = c.fullScreen;
  e.ModeTek = 9;
  e.ClrBitsTek = 11;
  // 7 is a result no row expects, so the check below proves that the switch is written even when
  // it ends up 0.
  org2n[org2::WindowNonStd] = 7;

  EkranCheckZna(e);

  EXPECT_EQ(e.Mode, c.eMode);
  EXPECT_EQ(e.W, c.eW);
  EXPECT_EQ(e.H, c.eH);
  // The centre is an integer half: 641 by 479 gives 320 and 239.
  EXPECT_EQ(e.CentrX, c.eW / 2);
  EXPECT_EQ(e.CentrY, c.eH / 2);
  EXPECT_EQ(e.ClrBits, c.eClr);
  EXPECT_EQ(e.DepthBits, c.eDepth);
  EXPECT_EQ(e.StencilBits, c.eStencil);
  EXPECT_EQ(e.FullScreen, c.eFullScreen);
  EXPECT_EQ(org2n[org2::WindowNonStd], c.eNonStd);
  // In-use copies are the window code's business.
  EXPECT_EQ(e.ModeTek, 9);
  EXPECT_EQ(e.ClrBitsTek, 11);
  // The switch is global and would otherwise carry over into the next test.
  org2n[org2::WindowNonStd] = 0;
}

// In these rows colour bits stay at 16, 24 or 32 and depth bits likewise, and other values become
// 32. Stencil bits stay at 0, 8 or 16, and other values become 0, so even 32 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, EkranCheckZnaTable,
    ::testing::Values(
        // Mode above 5 becomes 5 and keeps its size; odd bits repaired.
        CheckCase{"ModeAboveFive", 7, 640, 480, 20, 24, 4, 1, 5, 640, 480, 32, 24, 0, 1, 0},
        CheckCase{"ModeHuge", 65535, 641, 479, 16, 17, 8, 0, 5, 641, 479, 16, 32, 8, 0, 0},
        // Modes 0 and 2 take the table's size.
        CheckCase{"ModeZeroTable", 0, 1, 1, 24, 16, 16, 1, 0, 800, 600, 24, 16, 16, 1, 0},
        CheckCase{"ModeTwoTable", 2, 333, 444, 32, 32, 0, 1, 2, 1024, 768, 32, 32, 0, 1, 0},
        // Mode 1: non-standard window, never full screen.
        CheckCase{"ModeOneWindow", 1, 700, 500, 0, 0, 32, 1, 1, 700, 500, 32, 32, 0, 0, 1},
        // Modes 3..5 keep the start-up's size.
        CheckCase{"ModeThreeKeepsSize", 3, 1600, 900, 8, 48, 24, 1, 3, 1600, 900, 32, 32, 0, 1, 0},
        CheckCase{"ModeFourKeepsSize", 4, 1280, 960, 15, 25, 7, 0, 4, 1280, 960, 32, 32, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.label); });

TEST(EkranTryNew, ComparesWantedWithInUse) {
  t_Main_Ekran e = {};
  e.Mode = 2;
  e.ModeTek = 2;
  e.ClrBits = e.ClrBitsTek = 32;
  e.DepthBits = e.DepthBitsTek = 24;
  e.StencilBits = e.StencilBitsTek = 8;
  EXPECT_EQ(EkranTryNew(e), 0);
  e.StencilBits = 0;
  EXPECT_EQ(EkranTryNew(e), 1);
  // Put back first, so that the mode is the only difference left.
  e.StencilBits = 8;
  e.Mode = 1;
  EXPECT_EQ(EkranTryNew(e), 1);
}

}  // namespace
