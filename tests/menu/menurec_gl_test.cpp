// Button colour and the hint prints with a GL context.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include "menu/menu.h"
#include "render/tbuf.h"
#include "support/gl_fixture.h"

namespace {

// Checks with a live GL context that KeyColor turns the button's R, G and B and a divisor into the
// current GL colour, and that the hint prints return 1 or 0 with the shown flag.
class MenuRecordsGl : public GlFixture {};

TEST_F(MenuRecordsGl, KeyColorDividesTheButtonColour) {
  t_MenuKno k;
  k.n[tMK::R] = 201;
  k.n[tMK::G] = 100;
  k.n[tMK::B] = 51;
  glColor4f(0, 0, 0, 0);
  k.KeyColor(0);
  GLfloat c[4];
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_FLOAT_EQ(c[3], 0);
  // The division is in whole numbers: 201 / 2 gives 100 and 51 / 2 gives 25, and the tolerance
  // would reject 100.5. The earlier call with 0 left alpha at the 0 set beforehand.
  k.KeyColor(2);
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_NEAR(c[0] * 255, 100, 0.01);
  EXPECT_NEAR(c[1] * 255, 50, 0.01);
  EXPECT_NEAR(c[2] * 255, 25, 0.01);
  EXPECT_FLOAT_EQ(c[3], 1);
}

TEST_F(MenuRecordsGl, HintsPrintOnlyWhileShown) {
  ASSERT_EQ(gr_TBuf_Create(3, 4), 1);
  TBufUpdate(3, 1, "%s", "hint");
  t_MenuFrm f;
  f.n[tMenuFrm::Hint1_Font] = 1;
  f.n[tMenuFrm::Hint2_Font] = 1;
  menu::NowHint1_E = 0;
  menu::NowHint2_E = 0;
  EXPECT_EQ(f.Hint1_Print(10, 10, 1), 0);
  EXPECT_EQ(f.Hint2_Print(10, 10, 1), 0);
  menu::NowHint1_E = 1;
  menu::NowHint1_EngTBufGru = 3;
  menu::NowHint1_EngTBufNom = 1;
  menu::NowHint1_LocTBufGru = 3;
  menu::NowHint1_LocTBufNom = 9;  // outside the group: nothing is printed
  EXPECT_EQ(f.Hint1_Print(10, 10, 1), 1);
  EXPECT_EQ(f.Hint1_Print(10, 10, -1), 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  menu::NowHint1_E = 0;
  gr_TBuf_Sbros(3);
}

}  // namespace
