// The HUD: layout tables, the pass's conditions, the bars, panels, texts,
// rank-up stars, time formats and the pause texts.
#include <GL/gl.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "app/resources.h"
#include "sim/car.h"
#include "render/font.h"
#include "support/gl_fixture.h"
#include "support/readback.h"

namespace {

// Gives the HUD a screen size without opening a window: size and centre first, then the edge strip
// heights, then the four layout set-ups that fill the tables. The strip is 3.65 % of the height,
// cut to a whole number: 768 gives 28, 600 gives 21 and 256 gives 9. A test that changes the size
// must go through here, or the tables keep the values of the size before.
void SetScreen(int w, int h) {
  Ekran.W = static_cast<unsigned short>(w);
  Ekran.H = static_cast<unsigned short>(h);
  Ekran.CentrX = static_cast<unsigned short>(w / 2);
  Ekran.CentrY = static_cast<unsigned short>(h / 2);
  GameNizEdgeVws = static_cast<int>(h * 0.0365);
  GameVerhEdgeVws = GameNizEdgeVws;
  Init_RExtra_UpBar();
  Init_RExtra_DnBar();
  Init_WpnIcons();
  HSlot_InitGbr();
}

struct Value {
  const char* name;
  int got, want;
};

// Uses EXPECT rather than ASSERT, so one wrong entry does not hide the others, and the name tells
// which entry failed.
void ExpectTable(const std::vector<Value>& t) {
  for (const Value& v : t) EXPECT_EQ(v.got, v.want) << v.name;
}

}  // namespace

using HudLayout = GameTest;

// Several values can be checked by hand: 740 is 768 less the 28 strip, 728 is 768 less the 40 bar
// height, 722 is 728 less 6, and 512 is half the width. The weapon icons stand 50 apart (839, 889,
// 939).
TEST_F(HudLayout, At1024x768TheTablesGiveTheirValues) {
  SetScreen(1024, 768);
  ExpectTable({
      {"GameNizEdgeVws", GameNizEdgeVws, 28},
      {"RExtra_UpBarY", RExtra_UpBarY, 740},
      {"RExtra_UpBar_ArY", RExtra_UpBar_ArY, 728},
      {"RExtra_UpBar_ArH", RExtra_UpBar_ArH, 40},
      {"RExtra_UpBar_ArMaxW", RExtra_UpBar_ArMaxW, 512},
      {"RExtra_UpBar_AlfH", RExtra_UpBar_AlfH, 6},
      {"RExtra_UpBar_AlfYDop", RExtra_UpBar_AlfYDop, 722},
      {"RExtra_UpBar_DopM2", RExtra_UpBar_DopM2, 820},
      {"Game_KPH_PrintX", Game_KPH_PrintX, 879},
      {"Game_KPH_PrintY", Game_KPH_PrintY, 744},
      {"Game_Armor_PrintX", Game_Armor_PrintX, 264},
      {"Game_GenTime_PodY", Game_GenTime_PodY, 537},
      {"Game_GenTime_IndLineY", Game_GenTime_IndLineY, 560},
      {"Game_OBC_PrintX", Game_OBC_PrintX, 901},
      {"Game_OBC_PodX", Game_OBC_PodX, 881},
      {"Game_OBC_PodY", Game_OBC_PodY, 552},
      {"Game_OBC_PrintY2", Game_OBC_PrintY2, 585},
      {"Game_MouseTurnLineY2", Game_MouseTurnLineY2, 642},
      {"RExtra_DnBar_HalfNizH", RExtra_DnBar_HalfNizH, 64},
      {"RExtra_DnBar_LX2", RExtra_DnBar_LX2, 988},
      {"mExPoXY[2].y", RExtra_DnBar_mExPoXY[2][1], 45},
      {"mExPoXY[8].x", RExtra_DnBar_mExPoXY[8][0], 1023},
      {"mExPoXY[9].x", RExtra_DnBar_mExPoXY[9][0], 1012},
      {"WarM_BmbLY", WarM_BmbLY, 346},
      {"WarM_Crs1X", WarM_Crs1X, 486},
      {"WpnIcons_mX[2]", WpnIcons_mX[2], 839},
      {"WpnIcons_mX[3]", WpnIcons_mX[3], 889},
      {"WpnIcons_mX[4]", WpnIcons_mX[4], 939},
      {"WpnIcons_PatLineH", WpnIcons_PatLineH, 6},
      {"WpnIcons_TxtY", WpnIcons_TxtY, 66},
      {"IconAruj_SnrKlvVws", org2n[org2::IconAruj_SnrKlvVws], 39},
      {"IconAruj_Gabar", org2n[org2::IconAruj_Gabar], 35},
      {"WpnIcons_BGromY", WpnIcons_BGromY, 84},
      {"mHSlotPodX[1]", mHSlotPodX[1], 20},
      {"mHSlotPodX[5]", mHSlotPodX[5], 228},
      {"mHSlotIconX[5]", mHSlotIconX[5], 243},
      {"HSlotIconY", HSlotIconY, 30},
      {"HSlotIconH", HSlotIconH, 32},
  });
}

// The strips that are 6 pixels high at 1024 wide are 4 here, while the armour bar's base width is
// still half the screen, 400 of 800.
TEST_F(HudLayout, At800WideTheStripsAndBarsAreFourPixels) {
  SetScreen(800, 600);
  ExpectTable({
      {"GameNizEdgeVws", GameNizEdgeVws, 21},
      {"RExtra_UpBar_AlfH", RExtra_UpBar_AlfH, 4},
      {"RExtra_UpBar_AlfHDop", RExtra_UpBar_AlfHDop, 12},
      {"WpnIcons_PatLineH", WpnIcons_PatLineH, 4},
      {"RExtra_UpBar_ArMaxW", RExtra_UpBar_ArMaxW, 400},
      {"WpnIcons_mX[2]", WpnIcons_mX[2], 656},
      {"WpnIcons_W", WpnIcons_W, 28},
  });
}

// GL tests on a 256 x 256 screen; pictures are not loaded, so every quad is
// drawn in its plain colour.
class Hud : public GameTest {
 protected:
  // The order matters: the base set-up leaves an 800 x 600 size and free look on, so the 256 x 256
  // layout and the switches below have to come after it. The context is made current before
  // anything can draw. The rest zeroes state that the HUD keeps between frames, such as the bar's
  // shake and pulse, the engine heat and the rank-up flash, so that no test starts in the middle
  // of an effect left by another.
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(GlFixture::Ready()) << "no OpenGL context (is the test run under xvfb-run?)";
    GlFixture::MakeCurrentPlain();
    SetScreen(GlFixture::kW, GlFixture::kH);
    HeroAruj_Init();
    org2n[org2::HeroFreeLook] = 0;
    org2n[org2::Car_ZoomLook] = org2n[org2::Car_ZoomFish] = 0;
    org2n[org2::EkranCentrQuad] = 2;
    org2n[org2::DrawFPS] = 0;
    org2n[org2::Car_MouseTurn] = 0;
    org2n[org2::Vis_VerNizBar] = 0;
    org2n[org2::LineTBuf_Y] = 8;
    org2n[org2::GameStatusBar_Radio] = 0;
    G_DefenseLowSirenWait = G_DefensePerelom = 0;
    RExtra_UpBar_ArDmgX = RExtra_UpBar_ArDmgXT = RExtra_UpBar_ArDmgXTT = RExtra_UpBar_ArWPulsT = 0;
    Glob_MotorTempera = 0;
    Glob_OneMoreRangStarFlash = 0;
    HudStatus = {0, 0, 0};
    gMilli += 10000000;  // the clock only runs forward: the sights' blink timers remember it
  }
  // Clear leaves its grey in the GL state, which outlives the test object, so the clear colour
  // goes back to zero here.
  void TearDown() override {
    glClearColor(0, 0, 0, 0);
    GameTest::TearDown();
  }

  // A grey of 0.5 reads back as 128, the value the tests compare with to see that nothing was
  // drawn at a place. Depth is cleared too, so an earlier frame cannot hide a later one.
  static void Clear(float grey) {
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Runs one HUD pass between Begin2D and End2D with the screen size as the range, so a layout
  // coordinate is also the pixel to read back. The tests call Render_GExtra1 and GameStatusBar
  // without this wrapper.
  template <typename F>
  static void In2D(F draw) {
    Begin2D(0, Ekran.W, 0, Ekran.H);
    draw();
    End2D();
  }
  // Columns of row y whose red channel is above 100: first and count.
  static void BrightRun(int y, int& first, int& count) {
    // One row of four-byte pixels, so the red channel of column x is at x * 4. When no column is
    // bright, first stays -1 and count 0. Gaps are not noticed: count is the number of bright
    // columns, not the distance from the first to the last.
    const std::vector<unsigned char> px = GlFixture::ReadRegion(0, y, GlFixture::kW, 1);
    first = -1;
    count = 0;
    for (int x = 0; x < GlFixture::kW; ++x)
      if (px[size_t(x) * 4] > 100) {
        if (first < 0) first = x;
        ++count;
      }
  }
};

// The base width at 256 is 128. The floor is 0.6 * 128 = 76.8, cut to 76, and the ceiling is 1.5 *
// 128 = 192. Armour 300 gives the same 76 as armour 0, which shows that the floor holds.
TEST_F(Hud, TheArmourBarRunsFromPointSixToOnePointFiveOfItsWidth) {
  struct Case {
    int armour, width;
  } cases[] = {{0, 76}, {300, 76}, {1500, 128}, {3000, 192}};
  for (const Case& c : cases) {
    Count1.General_Armor = c.armour;
    Clear(0);
    In2D([] { _Game_Sbor::RExtra_BlackUpBar1(); });
    int first = 0, count = 0;
    BrightRun(RExtra_UpBar_ArY + 1, first, count);
    EXPECT_EQ(RExtra_UpBar_ArNowW, c.width) << c.armour;
    EXPECT_EQ(count, c.width) << c.armour;
    // The bar stays centred whatever its width: 76 wide starts at (256 - 76) / 2 = 90, and 192
    // wide at 32.
    EXPECT_EQ(first, (256 - c.width) / 2) << c.armour;
  }
}

// The pulse value runs down from 1200 as a triangle with its peak at 600, one pixel for each 30.
// So 300 gives 10, 601 gives 599 / 30 = 19 after the cut, and 1199 gives 0. The armour of 1500
// keeps the base width at 128, and the width is read from the variable, so no clearing is needed.
TEST_F(Hud, TheArmourBarPulseSwellsByUpToTwentyPixels) {
  Count1.General_Armor = 1500;
  struct Case {
    int pulse, extra;
  } cases[] = {{0, 0}, {300, 10}, {600, 20}, {601, 19}, {900, 10}, {1199, 0}};
  for (const Case& c : cases) {
    RExtra_UpBar_ArWPulsT = c.pulse;
    In2D([] { _Game_Sbor::RExtra_BlackUpBar1(); });
    EXPECT_EQ(RExtra_UpBar_ArNowW, 128 + c.extra) << c.pulse;
  }
}

// ArDmgXTT holds the shakes still to come, ArDmgXT the time left of the running one and ArDmgX its
// offset. A shake takes two frames here, one that starts it and one drawn with the offset, so
// three shakes use six of the twelve frames and the other six must be still.
TEST_F(Hud, AHitShakesTheBarThreeTimesStartingUnshaken) {
  Count1.General_Armor = 1500;
  RExtra_UpBar_ArDmgXTT = 3;
  const int still = (256 - 128) / 2;
  int shakes = 0;
  for (int frame = 0; frame < 12; ++frame) {
    // Taken before the draw, because the draw itself changes both counters when it starts a shake.
    const bool starting = RExtra_UpBar_ArDmgXT <= 0 && RExtra_UpBar_ArDmgXTT > 0;
    Clear(0);
    In2D([] { _Game_Sbor::RExtra_BlackUpBar1(); });
    int first = 0, count = 0;
    BrightRun(RExtra_UpBar_ArY + 1, first, count);
    if (starting) {
      ++shakes;
      EXPECT_EQ(first, still) << "a frame that starts a shake draws unshaken";
      // The draw picks a time of 100 to 150 and an offset of -5 to 5, so the test can check ranges
      // only. The offset shows from the next frame on.
      EXPECT_GE(RExtra_UpBar_ArDmgXT, 100);
      EXPECT_LE(RExtra_UpBar_ArDmgXT, 150);
      EXPECT_GE(RExtra_UpBar_ArDmgX, -5);
      EXPECT_LE(RExtra_UpBar_ArDmgX, 5);
    } else if (RExtra_UpBar_ArDmgXT > 0) {
      EXPECT_EQ(first, still + RExtra_UpBar_ArDmgX);
      RExtra_UpBar_ArDmgXT = 0;  // the countdown pass ends the shake
    } else {
      EXPECT_EQ(first, still);
      EXPECT_EQ(RExtra_UpBar_ArDmgX, 0);
    }
  }
  EXPECT_EQ(shakes, 3);
}

TEST_F(Hud, TheEngineBoxSlidesInFromTheRightEdge) {
  const int y = 250;  // above Game_KPH_PrintY - 25
  Glob_MotorTempera = 0;
  Clear(0);
  In2D([] { _Game_Sbor::Draw2D_MotorTempera(); });
  EXPECT_EQ(readback::CountColour(0, y, 256, 1, {0, 0, 0}, 0), 256) << "heat 0 shows nothing";

  // The full width of the box: from 30 pixels left of the speed text's place to the right edge.
  const int w = 256 - Game_KPH_PrintX + 30;
  // Just past 72000, the heat at which the box is fully out, so its left edge must stand exactly w
  // from the right edge of the screen.
  Glob_MotorTempera = 72001;
  Clear(0);
  In2D([] { _Game_Sbor::Draw2D_MotorTempera(); });
  const int left = 256 - w;
  // One pixel on each side of the expected edge is read: outside it must be pure black, inside it
  // must differ from black by more than 10.
  EXPECT_TRUE(readback::PixelIs(left - 1, y, {0, 0, 0}, 0));
  EXPECT_FALSE(readback::PixelIs(left + 1, y, {0, 0, 0}, 10));
  EXPECT_FALSE(readback::PixelIs(255, y, {0, 0, 0}, 10));

  Glob_MotorTempera = 36000;  // half the breaking heat: half the box (float division)
  Clear(0);
  In2D([] { _Game_Sbor::Draw2D_MotorTempera(); });
  const int half = 256 - w / 2;
  // An integer division of 36000 by 72000 would give 0 and leave this area black. The two-pixel
  // margins allow for the rounding of w / 2.
  EXPECT_TRUE(readback::PixelIs(half - 2, y, {0, 0, 0}, 0));
  EXPECT_FALSE(readback::PixelIs(half + 2, y, {0, 0, 0}, 10));
}

// The sight at the centre over two frames a blink apart: the colours seen.
class HudSight : public Hud {
 protected:
  // The clock moves on 1001 ms before each frame, so a blinking sight changes its state between
  // the two and shows in one of them, while a steady one shows in both. The centre pixel is
  // enough, as the sights under test cover it.
  std::vector<GlRgba> TwoFrames() {
    std::vector<GlRgba> seen;
    for (int i = 0; i < 2; ++i) {
      gMilli += 1001;
      Clear(0);
      _Game_Sbor::Render_GExtra1();
      seen.push_back(GlFixture::ReadPixel(Ekran.CentrX, Ekran.CentrY));
    }
    return seen;
  }
  // A low threshold on any channel: it tells a drawn sight from the black background whatever its
  // colour.
  static bool Lit(const GlRgba& p) { return p.r > 20 || p.g > 20 || p.b > 20; }
};

// Style 0 draws nothing and style 1 a blinking square, with or without free look. In style 2 the
// free-look switch chooses between a blinking textured sight and a steady one, hence one lit frame
// against two.
TEST_F(HudSight, EachStyleDrawsItsOwnSight) {
  struct Case {
    int style, freeLook;
    int litFrames;  // of two
    const char* look;
  } cases[] = {
      {0, 0, 0, "none"},   {0, 1, 0, "none"},     {1, 0, 1, "square"},
      {1, 1, 1, "square"}, {2, 0, 1, "textured"}, {2, 1, 2, "free look"},
  };
  for (const Case& c : cases) {
    org2n[org2::EkranCentrQuad] = c.style;
    org2n[org2::HeroFreeLook] = c.freeLook;
    const std::vector<GlRgba> seen = TwoFrames();
    int lit = 0;
    for (const GlRgba& p : seen) {
      // The dark half of a blink has no colour to check. The colour of the lit frames then tells
      // which sight was drawn, so a wrong sight with the right blink still fails.
      if (!Lit(p)) continue;
      ++lit;
      if (c.style == 1) {
        EXPECT_NEAR(p.b, 0, 3) << "the blinking square has no blue";
      } else if (c.freeLook) {
        EXPECT_NEAR(p.r, p.g, 3);
        EXPECT_GT(p.b, p.g) << "the free-look sight";
      } else {
        EXPECT_NEAR(p.g, p.b, 3) << "the textured sight";
        EXPECT_LT(p.r, p.g);
      }
    }
    EXPECT_EQ(lit, c.litFrames) << "style " << c.style << " free look " << c.freeLook << ": " << c.look;
  }
}

// Weapon 5 with the bomb flag and a charge of 0.2 gives the charge line something to show. Free
// look is off from the set-up, so the sight found at WarM_Crs1 is there because of the zoom.
TEST_F(Hud, TheZoomViewDrawsOnlyTheFreeLookSightAndTheChargeLine) {
  Hero_NowAruj = 5;
  Glob_HeroSpeBombFlag = 1;
  Glob_ArujStartForce = 0.2f;
  org2n[org2::Car_ZoomLook] = 1;
  Clear(0.5f);
  _Game_Sbor::Render_GExtra1();
  // No top bar, no bottom bar, no medal backing: the clear colour stays.
  EXPECT_TRUE(readback::RegionIs(0, RExtra_UpBarY, 256, RExtra_UpBarH, {128, 128, 128}));
  EXPECT_TRUE(readback::RegionIs(0, 0, 256, GameNizEdgeVws, {128, 128, 128}));
  EXPECT_FALSE(readback::PixelIs(WarM_Crs1X + 2, WarM_Crs1Y + 2, {128, 128, 128}));
  EXPECT_FALSE(readback::PixelIs(WarM_BmbLX, WarM_BmbLY + 1, {128, 128, 128}));

  // The same frame without the zoom: the top corner turns black and the bottom strip changes,
  // which proves that the untouched grey above was due to the zoom and not to a pass that draws
  // nothing.
  org2n[org2::Car_ZoomLook] = 0;
  Clear(0.5f);
  _Game_Sbor::Render_GExtra1();
  EXPECT_TRUE(readback::RegionIs(0, 250, 20, 6, {0, 0, 0}));
  EXPECT_FALSE(readback::PixelIs(128, 2, {128, 128, 128}));
}

// Free look is off from the set-up. One pixel inside the place of weapon 2's icon tells whether
// the panel's backing was drawn: it is there for weapon 2 and missing for weapons 1 and 4.
TEST_F(Hud, OutsideFreeLookWeaponsOneAndFourShowOnlyTheBars) {
  const int bx = WpnIcons_mX[2], by = GameNizEdgeVws + 6;  // weapon 2's backing
  for (int weapon : {1, 4, 2}) {
    Hero_NowAruj = weapon;
    Clear(0.5f);
    In2D([] { _Game_Sbor::Ekran_Aruj_Icons(); });
    const bool backing = !readback::PixelIs(bx, by, {128, 128, 128});
    EXPECT_EQ(backing, weapon == 2) << weapon;
    // The ammunition strip of weapon 2 is always there (additive red).
    const GlRgba strip = GlFixture::ReadPixel(bx, WpnIcons_PatLineY + 1);
    // The strip adds red to the grey of 128, so a red above 140 can come only from the strip being
    // drawn.
    EXPECT_GT(strip.r, 140) << weapon;
  }
}

// The ammunition stays 0 in both rounds, so the capacity alone decides whether the strip is drawn:
// with 30 it shows although it is empty, with 0 the pixel keeps the clear colour.
TEST_F(Hud, WeaponThreesStripNeedsACapacity) {
  const int x = WpnIcons_mX[3] - 2, y = WpnIcons_PatLineY;
  for (int cap : {0, 30}) {
    HeroAruj[3].MaxKlv = cap;
    HeroAruj[3].Klv = 0;
    Clear(0.5f);
    In2D([] { _Game_Sbor::Ekr_Aruj_PatronBars(); });
    EXPECT_EQ(readback::PixelIs(x, y, {128, 128, 128}), cap == 0) << cap;
  }
}

// Whole seconds count: 60900 ms is 60 and is printed, 61000 ms is 61 and is not, and 999 ms prints
// 0. The "x" put into the buffer beforehand stays when the pass writes nothing, which tells a
// skipped text from an empty one.
TEST_F(Hud, MedalSecondsShowFromSixtyDown) {
  HeroSlots[1].InUse = 1;
  struct Case {
    int ms;
    const char* text;
  } cases[] = {{60900, "60"}, {61000, "x"}, {999, "0"}};
  for (const Case& c : cases) {
    TBufUpdate(0, 0, "x");
    HeroSlots[1].Time = c.ms;
    In2D([] { _Game_Sbor::Ekran_Medal_IconsTiming(); });
    EXPECT_EQ(Text(0), c.text) << c.ms;
  }
}

TEST_F(Hud, TheMedalPanelShowsTwoBackingsAndTheOpenSlots) {
  for (int open : {2, 4}) {
    HeroSlots_NowMaxKlv = open;
    Clear(0);
    In2D([] { _Game_Sbor::Ekran_Medal_Icons(); });
    // All five places are looked at, not just the open ones, so a backing drawn for a closed slot
    // fails too. The pixel is read near the lower right corner of each backing.
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(readback::PixelIs(mHSlotPodX[k] + HSlotPodW - 2, HSlotPodY + 2, {255, 255, 255}), k <= open)
          << open << " open, slot " << k;
  }
}

// needHide is -1 while the line is hidden, and the two hide values of 30 mean fully covered. The
// reveal begins because GameStatBar_WaitOff is above 0.
TEST_F(Hud, TheStatusLineRevealsFromTheMiddleAndHidesTowardsIt) {
  GameStatBar_WaitOff = 3000;
  HudStatus = {-1, 30, 30};
  _Game_Sbor::GameStatusBar();
  EXPECT_EQ(HudStatus.needHide, 0);
  EXPECT_EQ(HudStatus.hideB, 28);  // 30 - 10 / 10 - 1
  // Each frame takes 10 / 10 + 1 = 2 off hideB, so 30 needs 15 frames, counting the call above.
  // The limit of 100 turns a line that never opens into a failed count instead of an endless loop.
  int frames = 1;
  while (HudStatus.hideB > 0 && frames < 100) _Game_Sbor::GameStatusBar(), ++frames;
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(HudStatus.hideE, 0);

  // With no waiting time left the line closes again, and needHide going back to -1 marks the end.
  // Both hide values must then be at 30, the state from which the next reveal starts.
  GameStatBar_WaitOff = 0;
  frames = 0;
  while (HudStatus.needHide != -1 && frames < 100) _Game_Sbor::GameStatusBar(), ++frames;
  EXPECT_EQ(frames, 31);  // one frame to notice, then +1 a frame past 30
  EXPECT_EQ(HudStatus.hideB, 30);
  EXPECT_EQ(HudStatus.hideE, 30);
}

// The flag is the state number and 0 means finished. The list takes a new entry when the flag
// differs from the last one, so it shows the order of the states and not their length; a state
// passed within a single call would be missing and fail the comparison.
TEST_F(Hud, TheRankUpStarsRunTheirFiveStatesAndEnd) {
  Glob_CaptainRang = 2;
  Glob_OneMoreRangStarFlash = 1;
  std::vector<int> states = {1};
  // The frame limit ends the loop if the effect never returns to 0; the comparison below then
  // fails because the closing 0 is missing.
  for (int frame = 0; frame < 5000 && Glob_OneMoreRangStarFlash != 0; ++frame) {
    In2D([] { _Game_Sbor::Eff2D_ProcLevelUp(); });
    if (Glob_OneMoreRangStarFlash != states.back()) states.push_back(Glob_OneMoreRangStarFlash);
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 5, 0}));
  // The stars' target width at 256 is 0.7 * 256 = 179, less 50, which is 129. The running width
  // must have come within 0.1 of it by the end.
  EXPECT_EQ(static_cast<int>(HudStars.starsWMejUpor), static_cast<int>(0.7f * 256) - 50);
  EXPECT_NEAR(HudStars.starsWMej, HudStars.starsWMejUpor, 0.1f);
  EXPECT_NEAR(HudStars.alfaStars, 0.1f, 0.02f);
}

TEST_F(Hud, RaceTimesAndTheTimeTrialLine) {
  // Times from 100 to 1998555 ms are printed as minutes, seconds and milliseconds: 61234 is 1 min,
  // 1 s and 234 ms, and 1998555 is 33 min, 18 s and 555 ms. One step outside either end prints the
  // empty time 0.0:0.
  struct Case {
    int ms;
    const char* text;
  } cases[] = {{99, "0.0:0"}, {100, "0.00:100"}, {61234, "1.01:234"}, {1999555, "0.0:0"},
               {1998556, "0.0:0"}, {1998555, "33.18:555"}};
  for (const Case& c : cases) {
    Game_TBufUpdate_RaceX(Race1_TBufLastLap, c.ms);
    EXPECT_EQ(Text(Race1_TBufLastLap), c.text) << c.ms;
  }
  Indy500_TimeBestBonus = 7;
  Indy500_BonusSum = 42;
  struct Trial {
    // The trial line has no minutes, so 60000 and 75000 are held at 59:999. 9 ms and the
    // zero-record value both print 0:0. The bonus 7 and the sum 42 set above must follow unchanged
    // in each case.
    int ms;
    const char* text;
  } trials[] = {{59999, "59:999    7<42>OBC"}, {60000, "59:999    7<42>OBC"},
                {75000, "59:999    7<42>OBC"}, {1500, "01:500    7<42>OBC"},
                {9, "0:0    7<42>OBC"},        {Race1Priv_ZeroRecord, "0:0    7<42>OBC"}};
  for (const Trial& t : trials) {
    Indy500_TimeBest = t.ms;
    Game_TBufUpdate_OBC(NowIndyBestPrize_TBuf);
    EXPECT_EQ(Text(NowIndyBestPrize_TBuf), t.text) << t.ms;
  }
  // The zero-record value, not 0, is what stands for no record here, so that is what the test
  // leaves behind.
  Indy500_TimeBest = Race1Priv_ZeroRecord;
  Indy500_TimeBestBonus = Indy500_BonusSum = 0;
}

// Over black: which channels of a pixel are lit (above 60), as "rgb" letters.
std::string Lit(const GlRgba& p) {
  // The letters are added in a fixed order, so the result can be compared with a plain string such
  // as "rg"; an unlit pixel gives an empty string.
  std::string s;
  if (p.r > 60) s += 'r';
  if (p.g > 60) s += 'g';
  if (p.b > 60) s += 'b';
  return s;
}

TEST_F(Hud, TheCubeChargeLineAndTheBonusStarShowTheirColours) {
  KubCharge_Init();
  // The star's layout as the start-up sets it: a twentieth of the width, at
  // the middle height.
  org2n[org2::Gb_CvBonusW] = static_cast<int>(Ekran.W * 0.05);
  // At 256 x 256 this makes a star 12 pixels wide (12.8 cut) whose lower edge is at row 128.
  org2n[org2::Gb_CvBonusY] = Ekran.CentrY;
  // Running (time left): red, yellow, green, blue over the grey-blue
  // backing; during the fill-in the same colours without it.
  struct Case {
    int colour;
    const char* fill;  // lit channels of the line during the fill-in
    const char* star;
  } cases[] = {{1, "r", "r"}, {2, "rg", "rg"}, {3, "g", "gb"}, {4, "b", "b"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    KubChargeClr = c.colour;
    // With a length of 20, the pixel read 10 from the left end is the middle of the line.
    KubChargeW = 20;
    // Stage 0 with time left is the running state, which has the backing; stage 2 further down is
    // the fill-in, which does not.
    org2n[org2::KubNakopStart] = 0;
    org2n[org2::KubNakopE_Time] = 1000;
    Clear(0);
    In2D([] { _Game_Sbor::Draw2D_KubCharge(); });
    const int y = KubChargeY + KubChargeH / 2;
    const GlRgba line = GlFixture::ReadPixel(KubChargeX + 10, y);
    // The line lies over a coloured backing here, so the channels are compared with each other and
    // not with exact values. The fill-in below is over black, where the lit letters are enough.
    switch (c.colour) {
      case 1: EXPECT_GT(line.r, std::max(line.g, line.b) + 100); break;
      case 2: EXPECT_GT(std::min(line.r, line.g), line.b + 100); break;
      case 3: EXPECT_GT(line.g, std::max(line.r, line.b) + 50); break;
      default:
        EXPECT_GT(line.b, line.g + 50);
        EXPECT_GT(line.g, line.r);
    }
    // The backing reaches 10 past the line: grey-blue (0.3, 0.35, 0.4).
    const GlRgba back = GlFixture::ReadPixel(KubChargeX + KubChargeW + 5, y);
    EXPECT_GT(back.b, back.r);
    EXPECT_GT(back.r, 40);
    // The fill-in: no backing past the line.
    org2n[org2::KubNakopStart] = 2;
    Clear(0);
    In2D([] { _Game_Sbor::Draw2D_KubCharge(); });
    EXPECT_TRUE(readback::PixelIs(KubChargeX + KubChargeW + 5, y, {0, 0, 0}, 2));
    const GlRgba fill = GlFixture::ReadPixel(KubChargeX + 10, y);
    EXPECT_EQ(Lit(fill), c.fill) << int(fill.r) << " "
                                                                                    << int(fill.g) << " "
                                                                                    << int(fill.b);
    // The star: a square of side Gb_CvBonusW at the right edge.
    GP_LastCvBonusColorIndex = c.colour;
    Clear(0);
    In2D([] { _Game_Sbor::Draw2D_KubCvBonusStar(); });
    const int side = org2n[org2::Gb_CvBonusW];
    // A star of a few pixels would make the samples at its middle and beside it meaningless, so
    // the test stops here if the layout was not set.
    ASSERT_GT(side, 4);
    // The star touches the right edge of the screen, so its middle is half a side in from there.
    // The pixel two left of its far side must still be black.
    const GlRgba star = GlFixture::ReadPixel(Ekran.W - side / 2, org2n[org2::Gb_CvBonusY] + side / 2);
    EXPECT_EQ(Lit(star), c.star) << int(star.r) << " " << int(star.g) << " " << int(star.b);
    EXPECT_TRUE(readback::PixelIs(Ekran.W - side - 2, org2n[org2::Gb_CvBonusY] + side / 2, {0, 0, 0}, 2));
  }
  org2n[org2::KubNakopStart] = org2n[org2::KubNakopE_Time] = 0;
  GP_LastCvBonusColorIndex = 0;
  KubChargeClr = 0;
}

// The length grows with the charge: 60 times the force for bombs and for the poker medal, 40 times
// for weapon 2 with the might medal. So 0.125 gives 7.5 or 5, and 0.075 gives 4.5 or 3. The label
// changes at half charge, and exactly half falls on different sides: weapon 2 with the might medal
// already shows the upper label, weapon 3 with the poker medal still the lower one.
TEST_F(Hud, TheChargeLineIsAsLongAsTheChargeAndLabelledByWeaponAndMedal) {
  Glob_ArujTekWait = 0;
  Glob_HeroSpeBombFlag = 1;
  // The most charge is 0.25: half is 0.125.
  struct Case {
    const char* name;
    int weapon, m1, poker, bomber;
    float force;
    float length;       // L; 0: nothing drawn
    const char* label;  // "x": no label
  } cases[] = {
      {"bombs", 5, 0, 0, 0, 0.125f, 7.5f, "x"},
      {"bombs with the bomber medal", 5, 0, 0, 1, 0.125f, 7.5f, "7"},
      {"weapon 2, might medal, below half", 2, 1, 0, 0, 0.075f, 3, "3"},
      {"weapon 2, might medal, at half", 2, 1, 0, 0, 0.125f, 5, "+"},
      {"weapon 2, poker medal, below half", 2, 0, 1, 0, 0.075f, 4.5f, "-"},
      {"weapon 2, poker medal, above half", 2, 0, 1, 0, 0.2f, 12, "+"},
      {"weapon 3, poker medal, above half", 3, 0, 1, 0, 0.2f, 12, "-"},
      {"weapon 3, poker medal, at half", 3, 0, 1, 0, 0.125f, 7.5f, "7"},
      {"weapon 2 without medals", 2, 0, 0, 0, 0.125f, 0, "x"},
      {"weapon 3 without the poker medal", 3, 1, 0, 0, 0.125f, 0, "x"},
      {"weapon 1", 1, 1, 1, 1, 0.125f, 0, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero_NowAruj = c.weapon;
    org2n[org2::Medal_AltArujEnable] = c.m1 || c.poker;
    // This time runs in all the cases, so the rows without a line also show that it does not bring
    // the line out by itself.
    Glob_Medal_AltArujFastTime = 1000;
    Glob_Medal_AltArujMightAntiTime = c.m1 ? 1000 : 0;
    Glob_Medal_AltArujMightTime = Glob_Medal_AltArujBombTime = c.poker ? 1000 : 0;
    org2n[org2::Medal_Aruj_Bomber] = c.bomber;
    Glob_ArujStartForce = c.force;
    // The pass prints its label into buffer 0; an "x" that is still there afterwards means it
    // printed none.
    TBufUpdate(0, 0, "x");
    Clear(0);
    In2D([] { _Game_Sbor::DrawBomb_ChargeLine(); });
    EXPECT_EQ(Text(0), c.label);
    const std::vector<unsigned char> row =
        GlFixture::ReadRegion(0, WarM_BmbLY + WarM_BmbLH / 2, GlFixture::kW, 1);
    int lit = 0;
    // Any colour counts as lit, since the line's colour is not what this test is about.
    for (int x = 0; x < GlFixture::kW; ++x) lit += row[size_t(x) * 4] + row[size_t(x) * 4 + 1] + row[size_t(x) * 4 + 2] > 30;
    // The length is cut to a whole number before it is doubled: 7.5 gives 14 plus the base width,
    // not 15. The expected width is then limited to the 256 columns that can be read.
    const int w = c.length > 0 ? int(c.length) * 2 + WarM_BmbLW : 0;
    EXPECT_NEAR(lit, std::min(w, int(GlFixture::kW)), 2);
  }
  Glob_HeroSpeBombFlag = 0;
  Glob_ArujStartForce = 0;
  org2n[org2::Medal_AltArujEnable] = org2n[org2::Medal_Aruj_Bomber] = 0;
  Glob_Medal_AltArujFastTime = Glob_Medal_AltArujMightAntiTime = Glob_Medal_AltArujMightTime = 0;
  Glob_Medal_AltArujBombTime = 0;
}

// The mouse-steering help at 256 x 256: centre 128, dead zone 20 wide.
TEST_F(Hud, TheMouseSteeringHelpShowsTheMouseBoxAndTheSteeringBarOnTheirSide) {
  // cx is 128 and q, the outer end of the steering bar's travel, is 64. The dead zone covers 10
  // pixels on each side of the centre, from 118 to 138.
  const int cx = Ekran.CentrX, z = 20, q = cx / 2;
  HeroMotor_MouseTurnMidlZonHalf = z;
  const int boxRow = Game_MouseTurnLineY + Game_MouseTurnLineH / 2;
  const int barRow = Game_MouseTurnLineY2 + Game_MouseTurnLineH2 / 2;
  // The steering bar: opaque (0.3, 0.2, 0.4), |s| / 120 of the way from the
  // dead zone's edge to q.
  const readback::Rgb bar = {77, 51, 102};
  // Finds the bar by its exact colour with a tolerance of 3, so the other parts of the help on
  // that row are not counted. No match leaves first at -1 and count at 0.
  auto barRun = [&](int& first, int& count) {
    const std::vector<unsigned char> px = GlFixture::ReadRegion(0, barRow, GlFixture::kW, 1);
    first = -1;
    count = 0;
    for (int x = 0; x < GlFixture::kW; ++x) {
      const unsigned char* p = &px[size_t(x) * 4];
      if (std::abs(p[0] - bar.r) > 3 || std::abs(p[1] - bar.g) > 3 || std::abs(p[2] - bar.b) > 3) continue;
      if (first < 0) first = x;
      ++count;
    }
  };
  const float f = 60.0f / 120 * std::abs(q - z / 2.0f);  // 27
  struct Steer {
    float s;
    int first, count;  // -1 none
  } steers[] = {{-60, int(cx - z / 2 - f), int(f)}, {60, cx + z / 2, int(f)}, {0.5f, -1, 0}};
  // The mouse rests at the centre, so no mouse box is drawn while the steering bar is measured.
  gMX = cx;
  for (const Steer& c : steers) {
    SCOPED_TRACE(c.s);
    RulSysRotNow = c.s;
    Clear(0);
    In2D([] { _Game_Sbor::Draw2D_MouseTurnHelp(); });
    int first = 0, count = 0;
    barRun(first, count);
    EXPECT_NEAR(first, c.first, 1);
    EXPECT_NEAR(count, c.count, 1);
  }
  RulSysRotNow = 0;
  // The mouse box: from the mouse's half-way point to the centre, on the
  // mouse's side; inside the dead zone none. Read where the marker is not.
  auto red = [&](int mouse, int x) {
    gMX = mouse;
    Clear(0);
    In2D([] { _Game_Sbor::Draw2D_MouseTurnHelp(); });
    return int(GlFixture::ReadPixel(x, boxRow).r);
  };
  const int left = cx - (cx - 60) / 2, right = cx + (200 - cx) / 2;  // 94, 164
  // Points inside the two boxes, moved 6 pixels from their middle to miss the marker: 117 on the
  // left and 140 on the right.
  const int inLeft = (left + cx) / 2 + 6, inRight = (cx + right) / 2 - 6;
  // The help draws other things at these points too, so the red with the mouse at the centre is
  // the base against which the box's added red is measured.
  const int calmLeft = red(cx, inLeft), calmRight = red(cx, inRight);
  EXPECT_GT(red(60, inLeft), calmLeft + 40) << "mouse left: the box left of the centre";
  EXPECT_LE(red(60, inRight), calmRight + 2);
  EXPECT_GT(red(200, inRight), calmRight + 40) << "mouse right: the box right of the centre";
  EXPECT_LE(red(200, inLeft), calmLeft + 2);
  // Mouse 19 left of the centre, inside the dead zone: its box would end at
  // the centre; the marker is at 114..124.
  EXPECT_LE(red(cx - z + 1, cx - 2), red(200, cx - 2) + 2) << "inside the dead zone: no box";
  gMX = 0;
}

// The race boards with the game folder's pictures and textured fonts.
class RaceBoards : public Hud {
 protected:
  // The list files are opened by relative path, so the process has to stand in the game folder
  // while they load. The old folder is restored before the result is asserted; otherwise a failed
  // load would leave the following tests in the wrong folder.
  void SetUp() override {
    Hud::SetUp();
    char cwd[4096] = {0};
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(ZOR_GAME_DATA), 0);
    const bool fonts = LoadRisGru("base/ris_sbr0.txt") && LoadFontProektors("base/proj_sbr0.txt");
    ASSERT_EQ(chdir(cwd), 0);
    ASSERT_TRUE(fonts) << "the game folder's pictures and textured fonts";
    // The boards choose their lines by these values, so they start at 0, and the text buffers
    // start empty: what shows later comes from the one buffer a test fills.
    for (int* v : {&Race1_90sec_Interes, &Glob_Race1_AftLineWait, &Race1_PrintGenTimeUpper,
                   &Glob_Race1_GenTimeDemo, &Race1_Q1_Lap, &Glob_Race1_LastLap, &CTT_TabloBestResIn,
                   &CTT_TabloBestGeneralTimeNow, &OBC_TabloBestResIn})
      *v = 0;
    for (int b : {Race1_TBufGenTime, Race1_TBufLastLap, Race1_OldLastLap_TBuf, OBC_TabloLastLap1_TBuf,
                  OBC_TabloLastLap2_TBuf})
      TBufUpdate(0, b, "%s", "");
  }
  // Clears the same values again, then drops the fonts and the pictures so that later Hud tests
  // draw with plain quads once more.
  void TearDown() override {
    for (int* v : {&Race1_90sec_Interes, &Glob_Race1_AftLineWait, &Race1_PrintGenTimeUpper,
                   &Glob_Race1_GenTimeDemo, &Race1_Q1_Lap, &Glob_Race1_LastLap, &CTT_TabloBestResIn,
                   &CTT_TabloBestGeneralTimeNow, &OBC_TabloBestResIn})
      *v = 0;
    Fonts_Sbros();
    gr_Pix_Sbros(0);
    Hud::TearDown();
  }
  // What one buffer printed over black shows: its lowest lit row and the
  // colour of its brightest pixel as fractions of its red (none: row -1).
  // The rows next to skipRow (the lap board's indicator line) are not read.
  struct Seen {
    int row = -1;
    float g = 0, b = 0;
  };
  // Fills one buffer, draws the board and empties the buffer again, so successive calls do not mix
  // their texts. Colours are taken as shares of red because a glyph's edges and blending dim all
  // channels alike: the ratio stays comparable where the plain values would not.
  template <typename F>
  static Seen Printed(int buffer, F draw, int skipRow = -10) {
    TBufUpdate(0, buffer, "%s", "8888");
    Clear(0);
    In2D(draw);
    TBufUpdate(0, buffer, "%s", "");
    const int w = GlFixture::kW, h = GlFixture::kH;
    const std::vector<unsigned char> px = GlFixture::ReadRegion(0, 0, w, h);
    Seen s;
    int best = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Leaves the whole row out. With the default of -10 no row of the screen matches.
        if (y >= skipRow - 1 && y <= skipRow + 1) break;
        const unsigned char* p = &px[(size_t(y) * w + x) * 4];
        const int sum = p[0] + p[1] + p[2];
        if (sum < 60) continue;
        // Rows are read from the bottom up, so the first lit one is the lowest row of the text.
        if (s.row < 0) s.row = y;
        // A pixel without red cannot be the divisor of the two ratios, so it is passed over.
        if (sum > best && p[0] > 0) {
          best = sum;
          s.g = float(p[1]) / p[0];
          s.b = float(p[2]) / p[0];
        }
      }
    return s;
  }
};

TEST_F(RaceBoards, TheLapBoardPrintsEachCasesLinesInTheirPlacesAndColours) {
  const int up = Game_GenTime_IndLineY + 5, down = Game_GenTime_PrintY;
  // The row check below allows up to 4 rows above the expected one, so the two lines must be
  // further apart than that to be told from each other.
  ASSERT_GT(up - down, 4);
  struct Case {
    const char* name;
    // best is 1 when the last lap is the best and 2 when the lap before it is; either turns the
    // text of that lap yellow. A negative r in a row means that only the place is checked, not the
    // colour.
    int upper, q1, lastLap, wait, best, bestTotal;
    int buffer, row;  // the line it shows on; -1 not shown
    float r, g, b;
  } cases[] = {
      {"total upper: the total", 1, 0, 5000, 100, 0, 0, Race1_TBufGenTime, up, 0.9f, 0.8f, 0.82f},
      {"total upper, a best total", 1, 0, 5000, 100, 0, 1, Race1_TBufGenTime, up, 1, 1, 0.62f},
      {"total upper: the last lap", 1, 0, 5000, 100, 0, 0, Race1_TBufLastLap, down, 0.85f, 0.7f, 0.7f},
      {"total upper, a best lap", 1, 0, 5000, 100, 1, 0, Race1_TBufLastLap, down, 1, 1, 0.5f},
      {"qualifying: the lap before", 0, 1, 5000, 100, 0, 0, Race1_OldLastLap_TBuf, up, 0.9f, 1, 0.92f},
      {"qualifying: the time", 0, 1, 5000, 100, 0, 0, Race1_TBufGenTime, down, 0.85f, 0.9f, 1},
      {"no lap yet: the last lap", 0, 0, 0, 100, 0, 0, Race1_TBufLastLap, up, 0.8f, 0.8f, 0.85f},
      {"wait over, a best lap", 0, 0, 5000, 0, 1, 0, Race1_TBufLastLap, up, 1, 1, 0.45f},
      {"no lap yet: the time", 0, 0, 0, 100, 0, 0, Race1_TBufGenTime, down, -1, 0.8f, 0.9f},
      {"racing: the lap before", 0, 0, 5000, 100, 0, 0, Race1_OldLastLap_TBuf, up, 0.85f, 0.75f, 0.95f},
      {"racing, the lap before best", 0, 0, 5000, 100, 2, 0, Race1_OldLastLap_TBuf, up, 1, 1, 0.35f},
      {"racing: the last lap", 0, 0, 5000, 100, 0, 0, Race1_TBufLastLap, down, 0.85f, 0.7f, 0.75f},
      {"racing, a best lap", 0, 0, 5000, 100, 1, 0, Race1_TBufLastLap, down, 1, 1, 0.4f},
      {"racing: no time shown", 0, 0, 5000, 100, 0, 0, Race1_TBufGenTime, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race1_PrintGenTimeUpper = c.upper;
    Race1_Q1_Lap = c.q1;
    Glob_Race1_LastLap = c.lastLap;
    Glob_Race1_AftLineWait = c.wait;
    CTT_TabloBestResIn = c.best;
    CTT_TabloBestGeneralTimeNow = c.bestTotal;
    Glob_Race1_GenTimeDemo = 1500;
    // No backing boxes, and the indicator line's rows left out: only the text.
    Race1_90sec_Interes = 0;
    const int lineY = Game_GenTime_IndLineY;
    const Seen s = Printed(c.buffer, [] { _Game_Sbor::Race1_PrintTablo(); }, lineY);
    // For a text that must not show, light at or just above the indicator line is still accepted,
    // since it can come from the line itself.
    if (c.row < 0) {
      EXPECT_TRUE(s.row < 0 || s.row <= lineY + 1) << s.row;
      continue;
    }
    // Glyph rows start at the line's y or just above the indicator line.
    EXPECT_GE(s.row, c.row == up ? lineY + 2 : c.row - 2);
    EXPECT_LE(s.row, c.row + 4);
    if (c.r > 0) {
      // For the first case this expects 0.8 / 0.9 = 0.89 for green and 0.82 / 0.9 = 0.91 for blue.
      EXPECT_NEAR(s.g, c.g / c.r, 0.08f);
      EXPECT_NEAR(s.b, c.b / c.r, 0.08f);
    }
  }
  // At 1000 ms of race time or less (and not the total upper) no line shows.
  Race1_PrintGenTimeUpper = 0;
  // The values of the last case still stand, where the last lap is shown at 1500 ms, so the time
  // of exactly 1000 is what removes the text.
  Glob_Race1_GenTimeDemo = 1000;
  const Seen none = Printed(Race1_TBufLastLap, [] { _Game_Sbor::Race1_PrintTablo(); }, Game_GenTime_IndLineY);
  EXPECT_EQ(none.row, -1);
  // Once the wait after the line is over the total leaves the upper line.
  Race1_PrintGenTimeUpper = 1;
  Glob_Race1_AftLineWait = 0;
  In2D([] { _Game_Sbor::Race1_PrintTablo(); });
  EXPECT_EQ(Race1_PrintGenTimeUpper, 0);
}

TEST_F(RaceBoards, TheLapBoardsBoxesShowWhileTheRaceIsOfInterestItsLineAlways) {
  // The race time is 0 from the set-up, so no text is printed and the pixels read here belong to
  // the boxes alone.
  const int x = Game_GenTime_PodX + Game_GenTime_PodW / 2;
  const int upperBox = Game_GenTime_IndLineY + Game_GenTime_PodH / 4;
  const int lowerBox = Game_GenTime_PodY + Game_GenTime_PodH / 4;
  for (int interest : {0, 5000}) {
    SCOPED_TRACE(interest);
    Race1_90sec_Interes = interest;
    Clear(0);
    In2D([] { _Game_Sbor::Race1_PrintTablo(); });
    const GlRgba a = GlFixture::ReadPixel(x, upperBox), b = GlFixture::ReadPixel(x, lowerBox);
    if (interest) {
      EXPECT_GT(a.b, a.r) << "the upper box is blue-violet (0.3, 0.25, 0.5)";
      EXPECT_GT(b.r, b.b) << "the lower box is red-violet (0.5, 0.25, 0.3)";
    } else {
      EXPECT_TRUE(readback::PixelIs(x, upperBox, {0, 0, 0}, 2));
      EXPECT_TRUE(readback::PixelIs(x, lowerBox, {0, 0, 0}, 2));
    }
    // The indicator line starts orange (230, 65, 25) at the left edge (a
    // line on a pixel edge lights the row above or below it).
    GlRgba l = GlFixture::ReadPixel(1, Game_GenTime_IndLineY);
    // Both rows the line can fall on are read and the one with more red is used.
    const GlRgba below = GlFixture::ReadPixel(1, Game_GenTime_IndLineY - 1);
    if (below.r > l.r) l = below;
    EXPECT_GT(l.r, 150);
    EXPECT_LT(l.b, 90);
  }
}

// A best result of 1 highlights the first line and 2 the second, each in its own yellow.
TEST_F(RaceBoards, TheTimeTrialBoardsTwoLinesAndBox) {
  struct Case {
    int best, buffer, y;
    float r, g, b;
  } cases[] = {
      {0, OBC_TabloLastLap1_TBuf, Game_OBC_PrintY1, 0.75f, 0.9f, 0.8f},
      {1, OBC_TabloLastLap1_TBuf, Game_OBC_PrintY1, 1, 1, 0.3f},
      {0, OBC_TabloLastLap2_TBuf, Game_OBC_PrintY2, 0.68f, 0.75f, 0.68f},
      {2, OBC_TabloLastLap2_TBuf, Game_OBC_PrintY2, 0.95f, 0.93f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buffer);
    OBC_TabloBestResIn = c.best;
    // Without its box: the board draws the box itself, so read the text
    // where the box is not (above it).
    const Seen s = Printed(c.buffer, [] { _Game_Sbor::RaceIndy_PrintTablo(); });
    ASSERT_GE(s.row, 0);
    EXPECT_NEAR(s.g, c.g / c.r, 0.08f);
    EXPECT_NEAR(s.b, c.b / c.r, 0.08f);
  }
  // Printed has emptied both buffers again, so this draw shows the box without any text in its
  // middle.
  Clear(0);
  In2D([] { _Game_Sbor::RaceIndy_PrintTablo(); });
  const GlRgba box = GlFixture::ReadPixel(Game_OBC_PodX + Game_GenTime_PodW / 2,
                                          Game_OBC_PodY + Game_GenTime_PodH / 2);
  EXPECT_GT(box.b, box.r);
  EXPECT_TRUE(readback::PixelIs(Game_OBC_PodX - 2, Game_OBC_PodY + Game_GenTime_PodH / 2, {0, 0, 0}, 2));
}

TEST_F(Hud, ThePauseTextsInBothLanguages) {
  // Nothing is registered, so the share must come out as 0 % and not as a division by zero,
  // although five are counted.
  G_UchotGeneralWasReg = 0;
  G_UchotGeneralNow = 5;
  G_BunkerIsOpen = 0;
  // 185 seconds; the text shows whole minutes, so 3.
  ArenV[1].TimeLeft = 185000;
  Count1.General_Armor = 640;
  Vznos_HalfPrib = 0;
  Vznos_Nakop = 3;
  Vznos_NeedNakop = 8;
  Glob_CaptainRang = 4;
  GameToMenu_TBufUpdate();
  // One update call fills the buffers of both languages, so both rounds read the result of the
  // same call.
  for (int eng = 1; eng >= 0; --eng) {
    auto M = [eng](int n) { return eng ? Eng(n) : Loc(n); };
    EXPECT_EQ(Text(eng ? NowExplorPcntEng_TBuf : NowExplorPcntLoc_TBuf), M(88) + ": 0%");
    EXPECT_EQ(Text(eng ? NowTimeLeftPauzEng_TBuf : NowTimeLeftPauzLoc_TBuf), M(90) + ":  3.");
    EXPECT_EQ(Text(eng ? NowArmorLeftEng_TBuf : NowArmorLeftLoc_TBuf), M(101) + ":  640");
    EXPECT_EQ(Text(eng ? NowRangHeroEng_TBuf : NowRangHeroLoc_TBuf), M(196) + " 4 (3/8)");
  }
  // If the two languages had the same text, swapped buffers would pass the checks above unseen.
  EXPECT_NE(Eng(88), Loc(88));

  G_UchotGeneralWasReg = 4;  // more taken than registered: clamped to 100
  // An open bunker replaces message 90 and the stage's minutes by message 91 and the bunker's own
  // wait in whole seconds: 15999 ms gives 015.
  G_BunkerIsOpen = 1;
  G_BunkerWait = 15999;
  // The half step shows as a plus after the collected number, 3+ of 8.
  Vznos_HalfPrib = 1;
  GameToMenu_TBufUpdate();
  EXPECT_EQ(Text(NowExplorPcntEng_TBuf), Eng(88) + ":100%");
  EXPECT_EQ(Text(NowTimeLeftPauzLoc_TBuf), Loc(91) + ": 015");
  EXPECT_EQ(Text(NowRangHeroEng_TBuf), Eng(196) + ": 4 (3+/8)");
  G_UchotGeneralWasReg = G_UchotGeneralNow = G_BunkerIsOpen = 0;
  G_BunkerWait = 60000;
}

TEST_F(Hud, TheDemonstrationMatrixIsARotationAndLeavesTheStackAlone) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The model-view matrix gets a translation of its own, so a demonstration matrix left on the
  // stack, or a missing restore, shows in the two checks at the end.
  glTranslatef(3, 4, 5);
  float m[16] = {};
  for (int frame = 0; frame < 40; ++frame) {
    gMilli += 25;
    const mMatrix3 r = _Test_Sbor::UpdMatrixDemo(m);
    // m is in OpenGL's column order: 12 to 14 hold the translation, which must stay zero, and 15
    // is the corner that stays 1.
    EXPECT_FLOAT_EQ(m[15], 1);
    EXPECT_NEAR(m[12] * m[12] + m[13] * m[13] + m[14] * m[14], 0, 1e-6) << "no translation";
    // The tilt about x stays within 85 degrees: the y axis keeps a share of up.
    EXPECT_GT(m[5], 0.08f) << frame;
    const mV3& a = r.row[0];
    EXPECT_NEAR(a.x * a.x + a.y * a.y + a.z * a.z, 1, 1e-4);
  }
  float now[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, now);
  EXPECT_FLOAT_EQ(now[12], 3);
  EXPECT_FLOAT_EQ(now[14], 5);
}
