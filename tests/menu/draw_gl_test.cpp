// Menu drawing read back from the GL fixture's window: backgrounds, the
// start-item windows, the exit picture, the loading texts, the cursor and
// the hint bar's fade.
#include <GL/gl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/mainloop.h"
#include "app/resources.h"
#include "game/hud.h"
#include "menu_fixture.h"
#include "render/pix.h"
#include "render/screen.h"
#include "support/readback.h"

namespace {

using readback::PixelIs;
using readback::Rgb;

// Prepares what menu drawing reads from global state: the message base, text buffer 0 and the
// prize textures. Sizes and settings that the tests overwrite are saved here and put back in
// TearDown.
class MenuDrawTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories("base");
    // Without an overwrite option copy_file throws if the target exists, so base/msgbase.txt must
    // not be present when a test starts.
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "base" / "msgbase.txt", "base/msgbase.txt");
    ASSERT_EQ(LoadMsgBase(), 1);
    // The text buffer is shared between tests. It is created only when absent or when its last
    // index is below 120.
    if (!gr_TBuf[0] || gr_TBuf_Last[0] < 120) {
      ASSERT_EQ(gr_TBuf_Create(0, 120), 1);
    }
    StaPrizeTex_Sbros();
    savedGlaz_ = glaz1[0];
    saved_[0] = HSlotPodW, saved_[1] = HSlotPodH, saved_[2] = TitulPoster0W, saved_[3] = TitulPoster0H;
    HSlotPodW = HSlotPodH = 0;  // no corner pads over the probes
  }
  void TearDown() override {
    // Several tests leave 2D mode open, and a fatal assertion can end one early. TearDown runs in
    // both cases, so the mode is closed here.
    End2D();
    Glob_MenuFonFdr = 0;
    glaz1[0] = savedGlaz_;
    HSlotPodW = saved_[0], HSlotPodH = saved_[1], TitulPoster0W = saved_[2], TitulPoster0H = saved_[3];
    MenuFixture::TearDown();
  }
  // The screen as large as the fixture's window, in 2D mode, black.
  static void Screen2D() {
    Ekran.W = Ekran.H = GlFixture::kW;
    Ekran.CentrX = Ekran.CentrY = GlFixture::kW / 2;
    glViewport(0, 0, GlFixture::kW, GlFixture::kH);
    glClear(GL_COLOR_BUFFER_BIT);
    // The 2D range equals the viewport, so one drawing unit is one pixel and the probes below can
    // use drawing coordinates directly.
    ASSERT_EQ(Begin2D(0, GlFixture::kW, 0, GlFixture::kH), 1);
  }
  // Places a menu button; the start-item window and its probes are derived from this rectangle.
  static void Rect(int i, int x, int y, int w, int h) {
    int* n = Kno(i).n;
    n[tMK::X] = x, n[tMK::Y] = y, n[tMK::W] = w, n[tMK::H] = h;
  }
  double savedGlaz_ = 60;
  int saved_[4] = {0, 0, 0, 0};
};

TEST_F(MenuDrawTest, EveryBackgroundTypeAndFrameDrawsWithoutGlError) {
  // Each glGetError call returns and clears one recorded error, so the loop drains those left from
  // earlier drawing before this test blames a background.
  while (glGetError() != GL_NO_ERROR) {
  }
  ASSERT_EQ(Begin2D(0, Ekran.W, 0, Ekran.H), 1);
  for (int type = 0; type <= 12; ++type) {
    Glob_Frm3_EtapLoaded = type == 11 ? 1 : 0;
    _Menu_Sbor::FonDraw(type);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "type " << type;
  }
  End2D();
  Glob_Frm3_EtapLoaded = 0;
  Menu_SetVPortStd();
  // Frame 3 runs twice: first as still loading, with status 1, then as loaded, with status 0. The
  // other frames run once, with both values at 0.
  for (int frame = 0; frame <= menu::pFrms_Last; ++frame) {
    for (int loaded = 0; loaded <= (frame == 3 ? 1 : 0); ++loaded) {
      ASSERT_EQ(_Menu_Sbor::SetAktivFrm(frame), 1);
      GameChangeStatus = frame == 3 && !loaded ? 1 : 0;
      Glob_Frm3_EtapLoaded = loaded;
      _Menu_Sbor::Render_Menu0();
      EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
      // Render_Menu0 must leave 2D mode itself, which is why the test closed its own 2D mode
      // before this loop.
      EXPECT_EQ(org2n[org2::State2D], 0) << "frame " << frame;
    }
  }
  EXPECT_EQ(Main_Done, 0);
  GameChangeStatus = 0;
  Glob_Frm3_EtapLoaded = 0;
}

TEST_F(MenuDrawTest, PlainBackgroundFillsWithTheFrameColour) {
  Screen2D();
  t_MenuFrm& f = menu::pFrms[0];
  // FonDraw takes size, colour and textures from the current frame, so the pointer must be set
  // before the call.
  menu::TF = &f;
  f.n[tMenuFrm::W] = f.n[tMenuFrm::H] = GlFixture::kW;
  f.n[tMenuFrm::FonR] = 40, f.n[tMenuFrm::FonG] = 150, f.n[tMenuFrm::FonB] = 70;
  // With -1 for both textures, only the plain colour is drawn and every pixel can be compared
  // exactly.
  f.n[tMenuFrm::FonTex1] = f.n[tMenuFrm::FonTex2] = -1;
  _Menu_Sbor::FonDraw(3);
  EXPECT_TRUE(readback::RegionIs(0, 0, GlFixture::kW, GlFixture::kH, Rgb{40, 150, 70}));
}

TEST_F(MenuDrawTest, EmptyStartItemWithoutPrizeIsARedSquare) {
  Screen2D();
  Rect(menu::Kno_CarLeft, 40, 20, 120, 30);
  // Window: x 40 + 20, y 20 + 54, side 120 - 40.
  _Menu_Sbor::Frm3_WndForPrize(menu::Kno_CarLeft, 0, 0);
  // The window spans 60 to 140 across and 74 to 154 up. The probed region stays two pixels inside
  // each edge: it starts at 62, 76 and its side is 80 - 4 = 76.
  EXPECT_TRUE(readback::RegionIs(62, 76, 76, 76, Rgb{128, 0, 0}, 3));
  EXPECT_TRUE(PixelIs(50, 60, Rgb{0, 0, 0}));
  // A prize kind without its picture draws its medal colour instead.
  glClear(GL_COLOR_BUFFER_BIT);
  _Menu_Sbor::Frm3_WndForPrize(menu::Kno_CarLeft, 5, 0);
  // The centre of the same window: 60 + 40 = 100 and 74 + 40 = 114.
  EXPECT_TRUE(PixelIs(100, 114, Rgb{102, 77, 89}, 3));
}

TEST_F(MenuDrawTest, ExitPictureAppearsOnceTheFaderPassesItsMark) {
  Screen2D();
  menu::TF = &menu::pFrms[3];
  menu::TF->n[tMenuFrm::W] = menu::TF->n[tMenuFrm::H] = GlFixture::kW;
  TitulPoster0W = TitulPoster0H = 0;
  // Moves the start-item buttons to the corner, away from the probe at 240, 248.
  for (int i = menu::Kno_CarLeft; i <= menu::Kno_CarRight; ++i) Rect(i, 0, 0, 0, 0);
  menu::imgExit.InitEmpty(4, 4, 24);
  // Three bytes a pixel, all pure green: stretching the 4 by 4 picture to 32 by 16 cannot change
  // the colour at the probe.
  for (int i = 0; i < 16; ++i) {
    menu::imgExit.Pixels[3 * i] = 0;
    menu::imgExit.Pixels[3 * i + 1] = 255;
    menu::imgExit.Pixels[3 * i + 2] = 0;
  }
  ASSERT_EQ(menu::imgExit.GenTexture(0, 0), 1);
  menu::imgExit_W = 32, menu::imgExit_H = 16;
  const Rgb green{0, 255, 0};

  // Not before the stage has loaded.
  Glob_Frm3_EtapLoaded = 0;
  // Already above the 0.85 mark, so only the unloaded stage can be holding the picture back.
  Glob_MenuFonFdr = 0.95f;
  _Menu_Sbor::FonDraw(11);
  EXPECT_FALSE(PixelIs(240, 248, green));

  Glob_Frm3_EtapLoaded = 1;
  Glob_MenuFonFdr = 0.5f;
  int frames = 0;
  // FonDraw advances the fader itself, so each probe is judged by the value left after the draw.
  // At 0.03 a frame, eleven draws reach 0.83 without the picture and the twelfth reaches 0.86 with
  // it.
  for (; frames < 50; ++frames) {
    glClear(GL_COLOR_BUFFER_BIT);
    _Menu_Sbor::FonDraw(11);
    const bool shown = PixelIs(240, 248, green);
    if (Glob_MenuFonFdr > 0.85f) {
      EXPECT_TRUE(shown) << Glob_MenuFonFdr;
      break;
    }
    EXPECT_FALSE(shown) << Glob_MenuFonFdr;
  }
  EXPECT_GT(frames, 5);  // 0.03 a 10 ms frame from 0.5
  Glob_Frm3_EtapLoaded = 0;
  menu::imgExit.SbrosTex();
  menu::imgExit.SbrosPix();
}

TEST_F(MenuDrawTest, LoadingFrameWritesItsMessageBeforeAndAfterTheLoad) {
  Menu_SetVPortStd();
  ASSERT_EQ(_Menu_Sbor::SetAktivFrm(3), 1);
  struct Case {
    int status, loaded, message;
  } cases[] = {{1, 0, 85}, {2, 1, 104}};
  for (const Case& c : cases) {
    // The marker replaces the text of the previous case, so a frame that writes nothing cannot
    // pass.
    TBufUpdate(0, 0, "%s", "-");
    GameChangeStatus = c.status;
    Glob_Frm3_EtapLoaded = c.loaded;
    _Menu_Sbor::Render_Menu0();
    EXPECT_STREQ(gr_TBuf[0][0].Text, MsgBase(c.message));
  }
  // Loaded F1-F3 in both languages.
  EXPECT_NE(std::string(MsgBaseForceEng(104)).find("F1-F3"), std::string::npos);
  EXPECT_NE(std::string(MsgBaseForceLoc(104)).find("F1-F3"), std::string::npos);
  GameChangeStatus = 0;
  Glob_Frm3_EtapLoaded = 0;
}

TEST_F(MenuDrawTest, CursorCrossSitsAtTheMousePoint) {
  Screen2D();
  gMX = 100, gMY = 120;
  sel_DrawKursor();
  End2D();
  // The square adds grey 128; the cross adds blue 0.5 more on its arms.
  const std::vector<unsigned char> px = GlFixture::ReadRegion(90, 110, 21, 21);
  int arms = 0, off = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const unsigned char* p = &px[(y * 21 + x) * 4];
      const int sx = 90 + x, sy = 110 + y;
      // The square alone gives blue 128 and the cross lifts it to about 255, so 200 separates the
      // two.
      if (p[2] < 200) continue;
      // Each arm may cover either of two pixel rows or columns, because coordinates 100 and 120
      // lie on the border between pixels.
      const bool onCross = (sy >= 119 && sy <= 120 && sx >= 94 && sx <= 106) ||
                           (sx >= 99 && sx <= 100 && sy >= 114 && sy <= 126);
      (onCross ? arms : off) += 1;
    }
  EXPECT_GE(arms, 12);
  EXPECT_EQ(off, 0);
  EXPECT_TRUE(PixelIs(95, 115, Rgb{128, 128, 128}, 3));  // square, off the cross
  EXPECT_TRUE(PixelIs(110, 120, Rgb{0, 0, 0}));          // outside the square
}

TEST_F(MenuDrawTest, HintBarOneFadesInFiftyOneStepsOfThirtyMs) {
  t_MenuFrm& f = menu::pFrms[0];
  f.n[tMenuFrm::HintBarCase] = 1;
  // With the cursor over item 0 one draw sets the fade to its full 255; -1 then means no item and
  // lets it run down.
  menu::KursorAbove = 0;
  _Menu_Sbor::sel_DrawHintBar(&f);
  ASSERT_EQ(Case1_Fade, 255);
  menu::KursorAbove = -1;
  std::vector<unsigned> steps;
  int last = Case1_Fade;
  // Time moves in 7 ms ticks, so a step is due on the fifth, at 35 ms; four give only 28. The 51
  // steps of 5 take about 255 passes, within the limit of 400.
  for (int i = 0; i < 400 && Case1_Fade > 0; ++i) {
    gMilli += 7;
    _Menu_Sbor::sel_DrawHintBar(&f);
    if (Case1_Fade != last) {
      EXPECT_EQ(last - Case1_Fade, 5);
      steps.push_back(gMilli);
      last = Case1_Fade;
    }
  }
  EXPECT_EQ(Case1_Fade, 0);
  ASSERT_EQ(steps.size(), 51u);
  // Starts at the second step, since the wait before the first depends on when the timer last ran.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], 30u);
}

TEST_F(MenuDrawTest, TimeLineSwitchesBetweenClockAndPlayTimeEveryFiveSeconds) {
  const short savedLine = MenuTime_TBuf;
  MenuTime_TBuf = 7;
  menu::TimeChas = 1, menu::TimeMinut = 5;
  const auto text = [] { return std::string(gr_TBuf[0][MenuTime_TBuf].Text); };
  const auto isClock = [](const std::string& t) {
    return t.size() == 7 && t[0] == 'T' && t[4] == ':';
  };
  // Moves time well past any earlier refresh, so the five seconds are counted from the call below.
  gMilli += 100000;
  menu::TimeNeedUp = 1;
  _Menu_Sbor::FrmFonTimePlus();
  EXPECT_EQ(menu::TimeNeedUp, 0);
  // Which mode comes first depends on state kept from earlier calls. The test records it and
  // checks only that the modes alternate.
  const bool clock = isClock(text());
  if (!clock) EXPECT_EQ(text(), "P 01:05");
  // No refresh within five seconds.
  TBufUpdate(0, MenuTime_TBuf, "%s", "-");
  gMilli += 4999;
  _Menu_Sbor::FrmFonTimePlus();
  EXPECT_EQ(text(), "-");
  // Then the other mode, and again the first on request.
  gMilli += 2;
  _Menu_Sbor::FrmFonTimePlus();
  EXPECT_EQ(isClock(text()), !clock) << text();
  if (clock) EXPECT_EQ(text(), "P 01:05");
  // A request takes effect with no time passed, and it also switches the mode, back to the one
  // recorded first.
  menu::TimeNeedUp = 1;
  _Menu_Sbor::FrmFonTimePlus();
  EXPECT_EQ(isClock(text()), clock) << text();
  MenuTime_TBuf = savedLine;
}

}  // namespace
