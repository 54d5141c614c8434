// The level editor's button panels: the clicks of the main, visibility and
// aids panels through the panels' hit test, and what the drawers put on screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/keys.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "support/gl_fixture.h"
#include "support/readback.h"

using readback::PixelIs;
using readback::Rgb;

namespace {

// Saves the switch table and the screen, lays the panels out on w x h.
class PanelState {
 public:
  // The initializer list copies Ekran before the body overwrites W and H, so the destructor can
  // put back the real screen size.
  PanelState(int w, int h) : ekran_(Ekran) {
    std::memcpy(org_, org2n, sizeof org_);
    std::memcpy(orgF_, orgFn, sizeof orgF_);
    Ekran.W = w;
    Ekran.H = h;
    // The layout is worked out from Ekran, so W and H have to be set first.
    Edit1_Pult1_Init();
    // Clearing the focus pointer keeps a panel grabbed in one test from taking the first click of
    // the next.
    pGrabFokusPole = nullptr;
  }
  // Switches, floats and screen return to their saved values, whereas the focus and the two camera
  // globals are simply reset, because a click may have changed them and no copy was taken.
  ~PanelState() {
    std::memcpy(org2n, org_, sizeof org_);
    std::memcpy(orgFn, orgF_, sizeof orgF_);
    Ekran = ekran_;
    pGrabFokusPole = nullptr;
    Camera1_LookToFlag = 0;
    Edit_Camera1ViewOnFgr = nullptr;
  }

 private:
  // Both arrays take their length from the live tables, so the memcpy calls in either direction
  // cover a whole table even after it grows.
  int org_[sizeof(org2n) / sizeof(org2n[0])];
  float orgF_[sizeof(orgFn) / sizeof(orgFn[0])];
  decltype(Ekran) ekran_;
};

// A click at local x of a line of the expanded panel, through its hit test.
void Click(t_LinesPole1& p, void (*handler)(int), int line, int localX) {
  // Starting collapsed makes every click a two-step affair: a touch on the small panel at X1, Y1
  // to open it, then the real click in the coordinates of the expanded one at X2, Y2.
  p.SetOnlyZeroLinePole();
  gMX = p.X1 + 1;
  gMY = p.Y1 + 1;
  ASSERT_EQ(p._GrabFokusMinMax_Exe(handler, 1), 2);  // the first touch expands
  gMX = p.X2 + localX;
  gMY = p.Y2 + p.H2 - line * p.LineH2 - p.LineH2 / 2;
  ASSERT_EQ(p._GrabFokusMinMax_Exe(handler, 1), 1);
  // Confirms that the hit test resolved to the requested line, so a wrong switch later on points
  // to the handler and not to the aim.
  ASSERT_EQ(p.KursorLine, line);
}

// Needs no GL context, since these tests only go through the hit test and the handlers. The state
// member is built anew for each test, so switches changed by one do not reach the next.
class Panels : public ::testing::Test {
 protected:
  Panels() : state_(1280, 1024) {}
  void Main(int line, int localX = 80) { Click(Edit1_Pult1, Edit1_Pult1_KnoCases, line, localX); }
  PanelState state_;
};

TEST_F(Panels, LayoutIsInScreenPixels) {
  EXPECT_EQ(Edit1_Pult1.X1, 1218);
  EXPECT_EQ(Edit1_Pult1.X2, 1120);
  EXPECT_EQ(Edit1_Pult1.W2, 160);
  EXPECT_EQ(Edit1_Pult1.Lines, 14);
  EXPECT_EQ(Edit1_PultVis.Lines, 22);
  EXPECT_EQ(Edit1_PultVis.Y2, 153);
  EXPECT_EQ(Edit1_PultVis2.Lines, 7);
  EXPECT_EQ(Edit1_PultVis2.Y1, 122);
  EXPECT_EQ(Edit1_PultVis2.Y2, 30);
}

// The three view switches start at 1 because the first click clears them; only then does a 1 after
// the second click prove that they were restored and not just left at 0.
TEST_F(Panels, TrackPlacementSettingsComeBackEvenWithTheFlatCamera) {
  org2n[org2::Ed_FlatKamera] = 1;
  org2n[org2::NewFgrPos_SpeTrackPos] = 1;
  org2n[org2::NewFgrPos_OldSel] = 1;
  org2n[org2::HeroFreeLook] = org2n[org2::FreeOuterKamera] = org2n[org2::MouseControlView] = 1;
  org2n[org2::UpdateInEditor] = 1;
  Camera1_LookToFlag = 1;
  Main(0);
  EXPECT_EQ(org2n[org2::NewFgrPos_SpeTrackPos], 1);  // no toggle
  EXPECT_EQ(org2n[org2::NewFgrPos_OldSel], 0);
  EXPECT_EQ(org2n[org2::Edit_EmulGameUpdate], 1);
  EXPECT_EQ(org2n[org2::UpdateInEditor], 0);
  EXPECT_EQ(org2n[org2::HeroFreeLook], 0);
  EXPECT_EQ(org2n[org2::FreeOuterKamera], 0);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_EQ(Camera1_LookToFlag, 0);

  org2n[org2::Ed_FlatKamera] = 0;
  Main(0);
  EXPECT_EQ(org2n[org2::NewFgrPos_SpeTrackPos], 0);
  EXPECT_EQ(org2n[org2::Edit_EmulGameUpdate], 0);
  EXPECT_EQ(org2n[org2::HeroFreeLook], 1);
  EXPECT_EQ(org2n[org2::FreeOuterKamera], 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 1);
}

// Pins the zone borders: local x 19 still steps down, 141 already steps up and 140 belongs to the
// middle. The offset moves by 0.5 a click, so it runs 1, 0.5, 0, 0.5, 1, and the middle toggle
// leaves it alone.
TEST_F(Panels, LineOneEdgesStepTheOffsetAndItsMiddleToggles) {
  org2n[org2::NewFgrPos_SpeTrackPos] = 0;
  org2n[org2::NewFgrPos_OldSel] = 0;
  orgFn[orgF::Ed_PosOldPlusY] = 1;
  Main(1, 5);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 0.5f);
  Main(1, 19);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 0);
  Main(1, 150);
  Main(1, 141);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 1);
  EXPECT_EQ(org2n[org2::NewFgrPos_OldSel], 0);
  Main(1, 140);
  EXPECT_EQ(org2n[org2::NewFgrPos_OldSel], 1);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 1);
  org2n[org2::NewFgrPos_SpeTrackPos] = 1;  // ignored during track placement
  Main(1, 5);
  Main(1, 80);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 1);
  EXPECT_EQ(org2n[org2::NewFgrPos_OldSel], 1);
}

// The switch has nine states, 0 to 8, and its picture is 12 plus the state: 13 after the first
// click, 20 after the eighth and 12 again after the ninth.
TEST_F(Panels, NineClicksOnTheYawLineComeBackToOff) {
  org2n[org2::NewFgrRot_Vert] = 0;
  for (int i = 1; i <= 9; ++i) {
    Main(7);
    EXPECT_EQ(org2n[org2::NewFgrRot_Vert], i % 9) << i;
    EXPECT_EQ(Edit1_Pult1_LinePicture(7), 12 + i % 9);
  }
}

// Each row names the switch a line raises and the ones it must clear; a 0 in cleared2 means there
// is no second counterpart. The picture is the one shown while the switch stands at 1.
TEST_F(Panels, OptionsExcludeTheirCounterparts) {
  struct Case {
    int line;
    short set, cleared1, cleared2;  // switch after the click, switches cleared
    int picture;
  };
  const Case cases[] = {
      {3, org2::NewFgrRot_Spec, org2::NewFgrRot_OldSel, org2::NewFgrRot_Vert, 4},
      {4, org2::NewFgrGbr_Spec, org2::NewFgrGbr_OldSel, 0, 6},
      {5, org2::NewFgrDkr_Spec, org2::NewFgrDkr_OldSel, 0, 8},
      {6, org2::NewFgrClr_Spec, org2::NewFgrClr_OldSel, 0, 10},
      {7, org2::NewFgrRot_Vert, org2::NewFgrRot_Spec, org2::NewFgrRot_OldSel, 13},
      {8, org2::NewFgrRot_OldSel, org2::NewFgrRot_Spec, org2::NewFgrRot_Vert, 5},
      {9, org2::NewFgrGbr_OldSel, org2::NewFgrGbr_Spec, 0, 7},
      {10, org2::NewFgrDkr_OldSel, org2::NewFgrDkr_Spec, 0, 9},
      {11, org2::NewFgrClr_OldSel, org2::NewFgrClr_Spec, 0, 11},
  };
  for (const Case& c : cases) {
    // The block starts at 1 so that a counterpart found at 0 was cleared by the click. The switch
    // under test then goes to 0, so that one click brings it to 1.
    for (int e = 2410; e <= 2424; ++e) org2n[e] = 1;
    org2n[c.set] = 0;
    Main(c.line);
    EXPECT_EQ(org2n[c.set], 1) << c.line;
    EXPECT_EQ(org2n[c.cleared1], 0) << c.line;
    if (c.cleared2) EXPECT_EQ(org2n[c.cleared2], 0) << c.line;
    EXPECT_EQ(Edit1_Pult1_LinePicture(c.line), c.picture) << c.line;
  }
  // The three-way cycles show their random picture on 2.
  org2n[org2::NewFgrRot_Spec] = 1;
  // Both cycles are placed at 1, so the next click takes them to 2.
  org2n[org2::NewFgrDkr_Spec] = 1;
  Main(3);
  Main(5);
  EXPECT_EQ(Edit1_Pult1_LinePicture(3), 21);
  EXPECT_EQ(Edit1_Pult1_LinePicture(5), 22);
  // Raised by hand because the earlier step to 1 clears it. The click wraps the cycle from 2 to 0,
  // and that step must not touch the counterpart.
  org2n[org2::NewFgrRot_OldSel] = 1;
  Main(3);  // back to 0: the previous-selection rotation stays
  EXPECT_EQ(org2n[org2::NewFgrRot_Spec], 0);
  EXPECT_EQ(org2n[org2::NewFgrRot_OldSel], 1);
  org2n[org2::Ed_LastAdminAutoLink] = 0;
  Main(12);
  EXPECT_EQ(org2n[org2::Ed_LastAdminAutoLink], 1);
  EXPECT_EQ(Edit1_Pult1_LinePicture(12), 23);  // no admin figure to link to
  Main(2);
  Main(13);
}

TEST_F(Panels, VisibilityAndAidsLinesToggleTheirSwitches) {
  for (int line = 0; line < 22; ++line) {
    org2n[org2::Vis_Wall + line] = 1;
    Click(Edit1_PultVis, Edit1_PultVis_KnoCases, line, 20);
    EXPECT_EQ(org2n[2501 + line], 0) << line;
    Edit1_PultVis_KnoCases(line);
    EXPECT_EQ(org2n[2501 + line], 1) << line;
  }
  // The handler accepts numbers beyond the 22 lines of its panel: 29 still toggles 2501 + 29 =
  // 2530, while 30 must leave 2531 alone.
  org2n[2530] = 0;
  Edit1_PultVis_KnoCases(29);
  EXPECT_EQ(org2n[2530], 1);
  const int before = org2n[2531];
  Edit1_PultVis_KnoCases(30);
  EXPECT_EQ(org2n[2531], before);
  for (int line = 0; line < 7; ++line) {
    org2n[org2::Vis_SKursor + line] = 0;
    Click(Edit1_PultVis2, Edit1_PultVis2_KnoCases, line, 20);
    EXPECT_EQ(org2n[2524 + line], 1) << line;
  }
  Edit1_PultVis2_KnoCases(7);
  EXPECT_EQ(org2n[2531], before);
}

// Drawn on the 256 x 256 test window with no pictures loaded (plain quads).
class PanelsGl : public GlFixture {
 protected:
  static void SetUpTestSuite() { LoadGeneral_InitTBufs(); }
  void SetUp() override {
    GlFixture::SetUp();
    // Created here and not as a plain member, so that the layout is made after the base fixture's
    // setup; deleting it in TearDown restores the globals.
    state_ = new PanelState(kW, kH);
    Begin2D(0, kW, 0, kH);
  }
  void TearDown() override {
    End2D();
    delete state_;
  }
  // Black is the reference for "nothing drawn", so each drawing needs a clear first or pixels of
  // the previous one would still be read.
  static void Clear() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  PanelState* state_ = nullptr;
};

TEST_F(PanelsGl, MainPanelShowsItsSwitchesAndTicks) {
  for (int e = 2399; e <= 2424; ++e) org2n[e] = 0;
  org2n[org2::Ed_LastAdminAutoLink] = 0;
  org2n[org2::NewFgrPos_SpeTrackPos] = 1;
  Edit1_Pult1.SetOnlyZeroLinePole();
  Clear();
  _Edit_Sbor::Edit1_Pult1_DrawAlterBase();
  // Line 0 (bottom y 162) lit, line 1 (152) dim.
  EXPECT_TRUE(PixelIs(250, 166, Rgb{230, 255, 255}, 3));
  EXPECT_TRUE(PixelIs(250, 156, Rgb{153, 127, 127}, 3));
  // The tick of line 0 sits left of the panel; line 1 has none.
  EXPECT_TRUE(PixelIs(240, 168, Rgb{255, 255, 255}, 3));
  EXPECT_TRUE(PixelIs(240, 158, Rgb{0, 0, 0}, 3));
  // Expanded at x 224: line 2 (142) shows the background.
  Edit1_Pult1.SetFullPole();
  // The tick moves with the panel's left edge, from x 240 when collapsed to 221, just left of 224,
  // when expanded.
  Clear();
  _Edit_Sbor::Edit1_Pult1_DrawAlterBase();
  EXPECT_TRUE(PixelIs(230, 146, Rgb{77, 153, 178}, 3));
  EXPECT_TRUE(PixelIs(221, 168, Rgb{255, 255, 255}, 3));
}

TEST_F(PanelsGl, VisibilityPanelCollapsedShowsButtonsOnlyWhenForced) {
  for (int e = 2501; e <= 2522; ++e) org2n[e] = 1;
  org2n[org2::Vis_Stolb] = 0;
  org2n[org2::VisPult_ForceDraw] = 0;
  t_LinesPole1& p = Edit1_PultVis;
  p.SetOnlyZeroLinePole();
  Clear();
  _Edit_Sbor::Edit1_PultVis_DrawAlterBase(&p);
  EXPECT_TRUE(PixelIs(20, 188, Rgb{0, 0, 0}, 3));       // line 0: nothing
  EXPECT_TRUE(PixelIs(20, 41, Rgb{26, 128, 102}, 3));   // the one-line background
  org2n[org2::VisPult_ForceDraw] = 1;
  Clear();
  _Edit_Sbor::Edit1_PultVis_DrawAlterBase(&p);
  EXPECT_TRUE(PixelIs(20, 188, Rgb{230, 255, 255}, 3));  // line 0 lit
  EXPECT_TRUE(PixelIs(45, 188, Rgb{0, 0, 0}, 3));        // no ticks while collapsed
  // Expanding is what brings the ticks; the force switch is still 1 from the step before.
  p.SetFullPole();
  Clear();
  _Edit_Sbor::Edit1_PultVis_DrawAlterBase(&p);
  EXPECT_TRUE(PixelIs(45, 188, Rgb{255, 255, 255}, 3));  // tick of line 0
  EXPECT_TRUE(PixelIs(45, 181, Rgb{0, 0, 0}, 3));        // line 1 hidden: none
  EXPECT_TRUE(PixelIs(20, 181, Rgb{153, 127, 127}, 3));  // and dim
  EXPECT_TRUE(PixelIs(20, 132, Rgb{26, 128, 102}, 3));   // line 8: no button
  _Edit_Sbor::Edit1_PultVis_DrawAlterBase(nullptr);
  _Edit_Sbor::Edit1_PultVis2_DrawAlterBase(nullptr);
}

// Every group is printed through the same text buffer, so after a draw it holds only the last one:
// total, name, then the padded visible count. The aids panel leaves a bare name without counts.
TEST_F(PanelsGl, CountersPrintTotalThenVisible) {
  ALLKlv_Wall = 5;
  VisKlv_Wall = 0;
  ALLKlv_WarFly = 123;
  VisKlv_WarFly = 7;
  Edit1_PultVis.SetFullPole();
  _Edit_Sbor::Edit1_PultVis_DrawAlterBase(&Edit1_PultVis);
  // The scratch line keeps the last group's text.
  EXPECT_STREQ(gr_TBuf[0][GTBuf_LinesPoleText].Text, "123 WarFly    7");
  Edit1_PultVis2.SetFullPole();
  _Edit_Sbor::Edit1_PultVis2_DrawAlterBase(&Edit1_PultVis2);
  EXPECT_STREQ(gr_TBuf[0][GTBuf_LinesPoleText].Text, "HeroLand");
}

}  // namespace
