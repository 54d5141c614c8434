// Drawing of the end of a game on the default data, read back from the
// screen: the pause frame's five rows, the full table with its marker and
// the result frame's outcome picture with its bottom line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/config.h"
#include "app/keys.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/font.h"
#include "render/image_fixtures.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "support/game_window.h"
#include "support/readback.h"

namespace {

using readback::CountColour;
using readback::Rgb;

const Rgb kClear = {64, 64, 64};

class ResultsDraw : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_resultsdraw", kW, kH));
    ClockForward(0);
    gFrameTime = GFrameTime = 10;
    menu::ik_InitProc();  // as the start-up does before the resources
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    gr_TBuf_Create(menu::TBufGruForSelLevel, 40);
    AchTab1.MakeFakeAll();
    AchTab1.UpdateTBufs_RecTable(5, 21, 0);
    Clear();
  }
  void TearDown() override {
    if (org2n[org2::State2D] == 1) End2D();
    ListRecords_PlayerPlace = 0;
    ListRecords_SetPlaces(0);
    Glob_FinTablePlace = 0;
    GameResultFon_Part = 1;
    G_EtapResult = 0;
    Count1.RecScores = Count1.General_Armor = 0;
    _Menu_Sbor::Delete_GameResultTex();
    _Menu_Sbor::DestroyMenu0();
    GameWindowTest::TearDown();
  }
  static void Clear() {
    MakeCurrentPlain();
    glClearColor(kClear.r / 255.0f, kClear.g / 255.0f, kClear.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (org2n[org2::State2D] == 1) End2D();
    Begin2D(0, kW, 0, kH);
  }
  // Pixels of a colour in a band of rows around y.
  static int InBand(int y, Rgb c, int x = 0, int w = kW) { return CountColour(x, y - 6, w, 13, c, 3); }
  static void Later(int ms) {
    gMilli += static_cast<unsigned>(ms);
    gFrameTime = ms;
  }
};

// Five rows at their places, each in its colour over a shadow; the
// player's row pulses and the row above it turns pink.
TEST_F(ResultsDraw, PauseExtractRowsAndThePulsingPlayerRow) {
  const int ys[5] = {220, 180, 140, 100, 60};
  for (int k = 0; k < 5; ++k) {
    LvlGrid::mRecX[k] = 10;
    LvlGrid::mRecY[k] = static_cast<short>(ys[k] - 4);
  }
  ListRecords_PlayerPlace = 3;
  ListRecords_SetPlaces(3);  // places 1..5, the player on row 3
  _Menu_Sbor::PrintScoresTable1();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_GT(InBand(ys[0], {225, 225, 160}), 20);
  EXPECT_GT(InBand(ys[1], {215, 170, 175}), 20);
  EXPECT_EQ(InBand(ys[1], {215, 215, 160}), 0);
  EXPECT_GT(InBand(ys[3], {70, 160, 180}), 20);
  EXPECT_GT(InBand(ys[4], {70, 155, 175}), 20);
  EXPECT_GT(InBand(ys[2], {48, 48, 48}), 10);  // the shadows
  const std::vector<unsigned char> first = ReadRegion(0, ys[2] - 6, kW, 13);

  Later(600);
  Clear();
  _Menu_Sbor::PrintScoresTable1();
  EXPECT_NE(ReadRegion(0, ys[2] - 6, kW, 13), first);  // the player's row pulses
  EXPECT_GT(InBand(ys[0], {225, 225, 160}), 20);      // the others keep their colours

  // Not placed: row 2 keeps its own colour, nothing pulses.
  Clear();
  ListRecords_PlayerPlace = 0;
  ListRecords_SetPlaces(0);
  _Menu_Sbor::PrintScoresTable1();
  EXPECT_GT(InBand(ys[1], {215, 215, 160}), 20);
  EXPECT_EQ(InBand(ys[1], {215, 170, 175}), 0);
}

// Twenty rows down from FinTableRecY; the marker sits left of the row of
// Glob_FinTablePlace and moves with its pulse.
TEST_F(ResultsDraw, FullTableMarksTheNewRow) {
  FinTableRecX = 60;
  FinTableRecY = 240;
  FinTableRecLineH = 12;
  // Left of the rows: only the marker draws there.
  auto markerRows = [] {
    const std::vector<unsigned char> px = ReadRegion(0, 0, FinTableRecX - 1, kH);
    int n = 0, sumY = 0, minX = kW;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < FinTableRecX - 1; ++x) {
        const unsigned char* p = &px[(size_t(y) * (FinTableRecX - 1) + x) * 4];
        if (std::abs(p[0] - kClear.r) + std::abs(p[1] - kClear.g) + std::abs(p[2] - kClear.b) > 30) {
          ++n;
          sumY += y;
          if (x < minX) minX = x;
        }
      }
    return std::tuple<int, int, int>(n, n ? sumY / n : -1, minX);
  };
  _Menu_Sbor::PrintScoresTableAll();
  EXPECT_EQ(std::get<0>(markerRows()), 0);  // no place: no marker
  EXPECT_EQ(InBand(240 - 3 * 12, {250, 250, 250}, 60), 0);

  Glob_FinTablePlace = 4;
  int movedFrom = -1;
  for (int t = 0; t < 2; ++t) {
    Clear();
    _Menu_Sbor::PrintScoresTableAll();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto m = markerRows();
    ASSERT_GT(std::get<0>(m), 5);
    EXPECT_NEAR(std::get<1>(m), 240 - 3 * 12, 5);
    EXPECT_GE(std::get<2>(m), 60 - 25);
    EXPECT_GT(InBand(240 - 3 * 12, {250, 250, 250}, 60), 20);
    EXPECT_EQ(InBand(240 - 9 * 12, {250, 250, 250}, 60), 0);
    if (t == 0) movedFrom = std::get<2>(m);
    else EXPECT_NE(std::get<2>(m), movedFrom);  // the pulse moves it
    Later(300);
  }
  EXPECT_EQ(std::string(gr_TBuf[0][0].Text), ">");
}

// The outcome picture fills the screen inside a 10-pixel border, with the
// score line on a black bar at the bottom.
TEST_F(ResultsDraw, OutcomeFrameAndItsBottomLine) {
  std::filesystem::create_directories("menu/fon");
  imgfx::WriteFile("menu/fon/game_over01.tga",
                   imgfx::TgaRaw(16, 16, 24, imgfx::Bytes(16 * 16 * 3, 120), true));
  imgfx::WriteFile("menu/fon/game_over02.tga",
                   imgfx::TgaRaw(16, 16, 24, imgfx::Bytes(16 * 16 * 3, 120), true));
  imgfx::WriteFile("menu/fon/game_over04.tga",
                   imgfx::TgaRaw(16, 16, 24, imgfx::Bytes(16 * 16 * 3, 120), true));
  Count1.RecScores = 1234;
  Glob_MenuFonFdr = 0;
  // A destroyed craft's last hit overshoots: its line shows armour 0.
  struct Case {
    int outcome, armour;
    Rgb line;
    const char* start;
    const char* armourText;
  } cases[] = {
      {1, 56, {230, 230, 128}, "   \xcf\xee\xe1\xe5\xe4\xe0: \xce\xf7\xea\xee\xe2 1234  (",
       "(\xe1\xf0\xee\xed\xff 56)"},
      {4, 56, {230, 51, 77}, "\xcf\xee\xf0\xe0\xe6\xe5\xed\xe8\xe5: \xce\xf7\xea\xee\xe2 1234  (",
       "(\xe1\xf0\xee\xed\xff 56)"},
      {2, -29, {230, 51, 77}, "\xcf\xee\xf0\xe0\xe6\xe5\xed\xe8\xe5: \xce\xf7\xea\xee\xe2 1234  (",
       "(\xe1\xf0\xee\xed\xff 0)"}};
  for (const Case& c : cases) {
    G_EtapResult = c.outcome;
    Count1.General_Armor = c.armour;
    _Menu_Sbor::InitLoad_GameResultTex();
    Clear();
    _Menu_Sbor::sel_FrmFon_GameResult();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::string text = gr_TBuf[0][0].Text;
    EXPECT_EQ(text.substr(0, std::strlen(c.start)), c.start) << c.outcome;
    EXPECT_NE(text.find(c.armourText), std::string::npos) << text;
    EXPECT_TRUE(readback::RegionIs(10, 40, kW - 20, kH - 50, {120, 120, 120}));
    EXPECT_TRUE(readback::RegionIs(0, 40, 10, kH - 50, kClear));
    EXPECT_TRUE(readback::PixelIs(kW - 5, 20, {0, 0, 0}));  // the bar
    EXPECT_GT(CountColour(15, 0, kW - 15, 35, c.line, 3), 30) << c.outcome;
    _Menu_Sbor::Delete_GameResultTex();
  }

  // Outside 1..5: an empty 8 x 8 picture, and the line keeps its text.
  const std::string kept = gr_TBuf[0][0].Text;
  G_EtapResult = 9;
  _Menu_Sbor::InitLoad_GameResultTex();
  EXPECT_EQ(menu::imgFonGameOver.Width, 8);
  Clear();
  _Menu_Sbor::sel_FrmFon_GameResult();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(readback::RegionIs(10, 40, kW - 20, kH - 50, {0, 0, 0}));
  EXPECT_EQ(std::string(gr_TBuf[0][0].Text), kept);
}

// The game data's five outcome pictures load as 256 x 256, each of its own look.
TEST_F(ResultsDraw, EachOutcomeHasItsOwnPicture) {
  std::vector<std::vector<unsigned char>> seen;
  for (int r = 1; r <= 5; ++r) {
    G_EtapResult = r;
    _Menu_Sbor::InitLoad_GameResultTex();
    ASSERT_EQ(menu::imgFonGameOver.Width, 256) << r;
    ASSERT_EQ(menu::imgFonGameOver.Height, 256) << r;
    EXPECT_EQ(menu::imgFonGameOver.Bpp, 24);
    EXPECT_NE(menu::imgFonGameOver.TexName, 0u);
    const unsigned char* p = menu::imgFonGameOver.Pixels;
    seen.emplace_back(p, p + 256 * 256 * 3);
    for (size_t k = 0; k + 1 < seen.size(); ++k) EXPECT_NE(seen[k], seen.back()) << k + 1 << " " << r;
    _Menu_Sbor::Delete_GameResultTex();
  }
}

// Stage 2 of the result frame: the menu background over the screen and the
// table with its marker.
TEST_F(ResultsDraw, TableStageDrawsTheBackgroundAndTheTable) {
  Pix_ fon;
  fon.InitEmpty(1024, 1024, 24);
  std::memset(fon.Pixels, 90, size_t(1024) * 1024 * 3);
  BigMenuFonPix_Init(&fon);
  FinTableRecX = 60;
  FinTableRecY = 240;
  FinTableRecLineH = 12;
  TitulPoster8X = TitulPoster8Y = TitulPoster8W = TitulPoster8H = 0;
  LvlGrid::PreFotoRecX = LvlGrid::PreFotoRecY = 0;
  LvlGrid::PreFotoW = LvlGrid::PreFotoH = 0;
  GameResultFon_Part = 2;
  Glob_FinTablePlace = 1;
  Glob_MenuFonFdr = 1;
  _Menu_Sbor::sel_FrmFon_GameResult();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(readback::RegionIs(0, 0, 40, 20, {90, 90, 90}));
  EXPECT_GT(InBand(240, {250, 250, 250}, 60), 20);
  BigMenuFonPix.SbrosTex();
}

}  // namespace
