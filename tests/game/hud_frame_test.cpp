// A whole game frame at 1024 x 768 with the general resources loaded: the HUD
// over the picture, and Esc into the pause screen's texts; the 3D score and
// speed lines in windows of each shape.
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/config.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/tbuf.h"
#include "sim/sim.h"
#include "support/game_window.h"
#include "support/gl_context.h"
#include "support/shared_window.h"
#include "support/read_file.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const int kW = 1024, kH = 768;

// Keys reach the shell's window procedure; everything else is plain.
plat::LResult FrameProc(plat::Wnd w, unsigned msg, plat::WParam wp, plat::LParam lp) {
  if (msg == plat::WM_KEYDOWN || msg == plat::WM_KEYUP) return WndProc(w, msg, wp, lp);
  return plat::DefWindowProc(w, msg, wp, lp);
}

// The game's 1024 x 768 window, current in every test.
struct HudWindowSpec {
  static constexpr int kW = ::kW, kH = ::kH;
  static constexpr const char* kClass = "zorHudFrame";
  static constexpr plat::WndProcFn Proc = FrameProc;
};
using HudWindow = SharedGlWindow<HudWindowSpec>;

void Pump() {
  plat::Msg msg;
  while (plat::PeekMessage(&msg, plat::PM_REMOVE)) {
    plat::TranslateMessage(&msg);
    plat::DispatchMessage(&msg);
  }
}

class HudFrame : public GameWindowOn<HudWindow> {
 protected:
  void SetUp() override {
    HudWindow::SetUp();
    home_ = fs::current_path().string();
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_hudframe", kW, kH));
    ClockForward(0);
    gFrameTime = GFrameTime = 10;
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    org2n[org2::AktivIPPI] = ippi_Game;
    GameChangeStatus = 20;
    G_EtapResult = 0;
    // A live craft and no outcome: the frames here only draw.
    Count1.General_Armor = 800;
    G_UchotIgnorVictory = 1;
    Glob_BuksGameAfterMenu = 0;
  }
  void TearDown() override {
    // No failure line in the run's log.
    const std::string log = ReadAll(data_.Dir() + "/log.txt");
    EXPECT_EQ(log.find("fail"), std::string::npos) << log;
    GameChangeStatus = 0;
    G_UchotIgnorVictory = 0;
    GameWindowOn::TearDown();
  }
  static std::string Text(int index) {
    const orgT_TBuf_& b = gr_TBuf[0][index];
    return std::string(b.Text, b.Stat[orgT_TBuf_::n_Bukv]);
  }
  static std::vector<unsigned char> Region(int x, int y, int w, int h) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
  // Share of the pixels of two same-size regions that differ.
  static double Differs(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4)
      if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24) ++n;
    return a.empty() ? 0 : double(n) / double(a.size() / 4);
  }
  static void ClearSky() {
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, kW, kH);
    glClearColor(0.35f, 0.55f, 0.75f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  std::string home_;
};

struct Rect {
  const char* name;
  int x, y, w, h;
};

TEST_F(HudFrame, AGameFrameDrawsTheHudOverThePicture) {
  org2n[org2::HeroFreeLook] = 1;
  org2n[org2::EkranCentrQuad] = 2;
  org2n[org2::Car_MouseTurn] = 0;
  HeroAruj_Init();
  Glob_ArujTekWait = 0;
  Hero_NowAruj = 2;
  HeroAruj[2].Klv = 12;
  HeroAruj[3].MaxKlv = 20;
  HeroAruj[3].Klv = 4;
  TBufUpdate(0, Hero_ArujTekTBuf, "%d", 12);
  HeroSlots_ClearAll();
  HeroSlots_NowMaxKlv = 2;
  Count1.ResetAll();
  Count1.General_Armor = 800;
  TBufUpdate(0, RecScores_TBuf, "%d", 1250);
  TBufUpdate(0, PrintKPH_TBuf, " %3d", 87);
  ResetStatusBarSystem();
  OneWaySendSys_WaitRepeat = 0;
  GameStatBar_OneWaySendSys(32, 3000);
  ASSERT_GT(GameStatBar_WaitOff, 0);
  HudStatus = {0, 0, 0};
  GP_LastCvBonusColorIndex = 3;
  GP_LastCvBonusZnakTime = 3000;
  org2n[org2::KubNakopStart] = 0;
  org2n[org2::KubNakopE_Time] = 0;
  ZigZag_Reset();
  AchPribSpeNaklad_TryChain(50);
  ArmorHitSpeNaklad_TryChain(20);

  ClearSky();
  _Game_Sbor::Render_GSet1();
  _Game_Sbor::Render_GMain();
  const Rect rects[] = {
      {"top bar", 0, RExtra_UpBarY, kW, RExtra_UpBarH},
      {"armour bar", 400, RExtra_UpBar_ArY, 224, RExtra_UpBar_AlfY - RExtra_UpBar_ArY},
      {"bottom bar", 0, 0, kW, GameNizEdgeVws},
      {"free-look sight", WarM_Crs2X, WarM_Crs2Y, WarM_Crs2W, WarM_Crs2W},
      {"weapon panel", WpnIcons_mX[2] - 2, GameNizEdgeVws, WpnIcons_mX[4] + 40 - WpnIcons_mX[2], WpnIcons_H},
      {"pop-up numbers", 150, 300, 724, 200},
      {"medal backing 1", mHSlotPodX[1], HSlotPodY + GameNizEdgeVws, 12, HSlotPodH - GameNizEdgeVws},
      {"medal backing 2", mHSlotPodX[2] + HSlotPodW - 14, HSlotPodY + GameNizEdgeVws, 12,
       HSlotPodH - GameNizEdgeVws},
      // No race runs: the board shows only its indicator line, at its own
      // height from the left edge whatever the HUD printed before it.
      {"race board line", 0, Game_GenTime_IndLineY - 1, Game_GenTime_PodW, 3},
  };
  std::vector<std::vector<unsigned char>> plain;
  for (const Rect& r : rects) plain.push_back(Region(r.x, r.y, r.w, r.h));

  ClearSky();
  gMilli += 1001;
  ippi_zor1::Game_Step();
  const std::string bmp = home_ + "/hud_frame_1024.bmp";
  EXPECT_EQ(OGL_SaveViewportToBMP(bmp), 1);
  for (size_t i = 0; i < plain.size(); ++i) {
    const Rect& r = rects[i];
    EXPECT_GT(Differs(plain[i], Region(r.x, r.y, r.w, r.h)), i == 5 ? 0.002 : i == 8 ? 0.3 : 0.1) << r.name;
  }
  {
    // The line starts at the window's left edge in its first colour.
    const std::vector<unsigned char> start = Region(0, Game_GenTime_IndLineY - 1, 3, 3);
    int orange = 0;
    for (size_t i = 0; i + 3 < start.size(); i += 4)
      if (std::abs(start[i] - 230) + std::abs(start[i + 1] - 65) + std::abs(start[i + 2] - 25) < 40) ++orange;
    EXPECT_GT(orange, 0) << "the race board line's start";
  }

  // The status text and each 3D line: the same frame without them, one by
  // one. The corners of the top band hold the two lines; a frame drawn again
  // without a change differs in them by less than a tenth of what one line
  // covers (see the last frame), so a line gone from its corner fails.
  const Rect score = {"score", 0, 650, 240, kH - 650}, speed = {"speed", kW - 300, 650, 300, kH - 650};
  const double kLineShare = 0.01;
  const auto part = [](const Rect& r) { return Region(r.x, r.y, r.w, r.h); };
  const std::vector<unsigned char> status = Region(312, 0, 400, 24);
  std::vector<unsigned char> before[2] = {part(score), part(speed)};
  TBufClear(0, GameStatBarLoc_TBuf);
  TBufClear(0, GameStatBarEng_TBuf);
  TBufClear(0, RecScores_TBuf);
  ClearSky();
  ippi_zor1::Game_Step();
  EXPECT_GT(Differs(status, Region(312, 0, 400, 24)), 0.002) << "status text";
  EXPECT_GT(Differs(before[0], part(score)), kLineShare) << "score line";
  EXPECT_LT(Differs(before[1], part(speed)), kLineShare / 10) << "speed line kept";
  before[0] = part(score), before[1] = part(speed);
  TBufClear(0, PrintKPH_TBuf);
  ClearSky();
  ippi_zor1::Game_Step();
  EXPECT_GT(Differs(before[1], part(speed)), kLineShare) << "speed line";
  // Both lines off in two frames: what is left in the corners stays.
  before[0] = part(score), before[1] = part(speed);
  ClearSky();
  ippi_zor1::Game_Step();
  EXPECT_LT(Differs(before[0], part(score)), kLineShare / 10) << "score corner without a line";
  EXPECT_LT(Differs(before[1], part(speed)), kLineShare / 10) << "speed corner without a line";
  GP_LastCvBonusColorIndex = GP_LastCvBonusZnakTime = 0;
  ZigZag_Reset();
}

TEST_F(HudFrame, TheZoomViewDrawsOnlyItsSight) {
  org2n[org2::Car_ZoomLook] = 1;
  Glob_ArujTekWait = 0;
  // The scene alone, then the whole frame over it.
  ClearSky();
  _Game_Sbor::Render_GSet1();
  _Game_Sbor::Render_GMain();
  const std::vector<unsigned char> sky = Region(0, RExtra_UpBarY, kW, RExtra_UpBarH);
  const std::vector<unsigned char> bare = Region(WarM_Crs1X, WarM_Crs1Y, WarM_Crs1W, WarM_Crs1W);
  // The game frame reads the zoom from its key, so the passes are drawn here.
  ClearSky();
  _Game_Sbor::Render_GSet1();
  _Game_Sbor::Render_GMain();
  _Game_Sbor::Render_GExtra1();
  const std::vector<unsigned char> top = Region(0, RExtra_UpBarY, kW, RExtra_UpBarH);
  EXPECT_EQ(Differs(top, sky), 0) << "no top bar";
  EXPECT_GT(Differs(bare, Region(WarM_Crs1X, WarM_Crs1Y, WarM_Crs1W, WarM_Crs1W)), 0.05);
  org2n[org2::Car_ZoomLook] = 0;
}

TEST_F(HudFrame, EscHeldAcrossAFrameFillsThePauseTexts) {
  Count1.ResetAll();
  Count1.General_Armor = 700;
  gMilli += 100000;  // past Esc's minimum interval
  plat::TestInjectKey(Window(), 27, 1);
  Pump();
  ippi_zor1::Game_Step();
  plat::TestInjectKey(Window(), 27, 0);
  Pump();
  ASSERT_EQ(Root_IPPI.NomChangeTo, ippi_Menu);
  ASSERT_EQ(ippi_zor1::Game_ToMenu(), 1);
  EXPECT_EQ(GameChangeStatus, 10);
  EXPECT_EQ(Text(NowArmorLeftEng_TBuf), std::string(MsgBaseForceEng(101)) + ":  700");
  EXPECT_EQ(Text(NowArmorLeftLoc_TBuf), std::string(MsgBaseForceLoc(101)) + ":  700");
  EXPECT_EQ(Text(NowScoresPauzEng_TBuf), std::string(MsgBaseForceEng(89)) + ":     0");
  EXPECT_EQ(Text(NowScoresPauzLoc_TBuf), std::string(MsgBaseForceLoc(89)) + ":     0");
  EXPECT_EQ(Text(Race1_TBufBestLap), "0.0:0");
}

}  // namespace

namespace {

// A window as large as the largest video mode: each test draws into a
// viewport of the window size it stands for.
struct HudLinesWindowSpec {
  static constexpr int kW = 1280, kH = 1024;
  static constexpr const char* kClass = "zorHudLines";
  static constexpr plat::WndProcFn Proc = nullptr;
};
using HudLinesWindow = SharedGlWindow<HudLinesWindowSpec>;

class HudLines : public GameWindowOn<HudLinesWindow> {
 protected:
  void SetUp() override {
    HudLinesWindow::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_hudlines", HudLinesWindowSpec::kW, HudLinesWindowSpec::kH));
    ClockForward(0);
    gFrameTime = GFrameTime = 10;
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
  }
  // The window the HUD draws for: its size and a viewport of it.
  static void Screen(int w, int h) {
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
    Ekran.CentrX = static_cast<unsigned short>(w / 2);
    Ekran.CentrY = static_cast<unsigned short>(h / 2);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, HudLinesWindowSpec::kW, HudLinesWindowSpec::kH);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, w, h);
  }
  struct Ink {
    int n = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    int H() const { return n ? maxY - minY + 1 : 0; }
  };
  // Drawn pixels in the w x h corner.
  static Ink Read(int w, int h) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    Ink ink;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char* p = &px[(size_t(y) * w + x) * 4];
        if (p[0] + p[1] + p[2] < 40) continue;
        ++ink.n;
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
    return ink;
  }
};

// One 3D HUD line: the score or a speed-line style with its text.
struct HudLine {
  const char* name;
  int score;         // 1: the score line, else the speed line
  int style, spin;   // Glob_TextKPH, Glob_RotateKPH
  int message;       // message text, -1 the digits below
  const char* text;  // digits (or the number before the message's text)
  float x;           // the line's place across the view (at the window's middle 0)
};

}  // namespace

TEST_F(HudLines, EveryThreeDimensionalLineIsInsideTheWindowAndAsTallAsTheStatusLine) {
  // The widest values: five digits, a three-digit speed, each style's words
  // and the countdowns, the spinning ones swept through a full turn.
  const HudLine lines[] = {
      {"score", 1, 0, 0, -1, "88888", -8.5f},
      {"speed", 0, 0, 0, -1, " 888", 7.6f},
      {"turbo", 0, 1, 0, 92, "", 7.8f},
      {"super turbo", 0, 1, 1, 93, "", 7.8f},
      {"limited", 0, 2, 2, 94, "", 8.0f},
      {"speed, countdown style", 0, 3, 0, -1, " 888", 8.7f},
      {"turbo, countdown style", 0, 3, 0, 92, "", 8.7f},
      {"super turbo, countdown style", 0, 3, 1, 93, "", 8.7f},
      {"limited, countdown style", 0, 3, 2, 94, "", 8.7f},
  };
  const float depth[4] = {11.5f, 12.5f, 11.8f, 13.5f};  // by speed-line style
  std::vector<HudLine> all(std::begin(lines), std::end(lines));
  for (int m : {184, 185})
    for (int spin = 0; spin <= 2; ++spin) all.push_back({"countdown", 0, 3, spin, m, "44 ", 8.7f});
  struct Size {
    int w, h;
  };
  // 5:4, 4:3 (the smallest and the default mode), 16:10 and 16:9.
  const Size sizes[] = {{1280, 1024}, {800, 600}, {1024, 768}, {1280, 800}, {1280, 720}};
  Glob_QuakeScores = Glob_QuakeKPH = 0;
  spe_gazAutoPush = 0;
  for (const Size& sz : sizes) {
    // The status line's text at the same size: its digits' height.
    Screen(sz.w, sz.h);
    Begin2D(0, sz.w, 0, sz.h);
    NomBlend(0);
    ColorMatF(1, 1, 1, 1);
    TBufUpdate(0, GameStatBarLoc_TBuf, "%s", "88888");
    Print2D(static_cast<short>(sz.w / 2), 100, 1, 0, 102, 0, static_cast<short>(GameStatBarLoc_TBuf), 0, 0,
            0);
    End2D();
    const int statusH = Read(sz.w, sz.h).H();
    ASSERT_GT(statusH, 10) << sz.w << " x " << sz.h;
    const double aspect = double(sz.w) / sz.h;
    for (int eng = 0; eng <= 1; ++eng) {
      org2n[org2::EngText] = eng;
      for (const HudLine& l : all) {
        std::string text = l.text;
        if (l.message >= 0) text += MsgBase(l.message);
        const int buffer = l.score ? RecScores_TBuf : PrintKPH_TBuf;
        TBufUpdate(0, buffer, "%s", text.c_str());
        Screen(sz.w, sz.h);
        // The HUD's 3D view: 60 degrees, the window's aspect, identity model-view.
        const double view[3] = {60, glaz1[1], glaz1[2]};
        SetVPort(view, 0, 0, sz.w, sz.h);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        Glob_TextKPH = l.style;
        Glob_RotateKPH = l.spin;
        for (int turn = 0; turn < (l.spin ? 48 : 1); ++turn) {
          gMilli += 200;  // 8 or 13 degrees of spin
          if (l.score)
            _Game_Sbor::Draw_Scores2();
          else
            _Game_Sbor::Draw_KPH2();
        }
        const Ink ink = Read(sz.w, sz.h);
        std::ostringstream where;
        where << l.name << " \"" << text << "\" in " << sz.w << " x " << sz.h << ", "
              << (eng ? "English" : "local") << ": ink x " << ink.minX << ".." << ink.maxX << ", y "
              << ink.minY << ".." << ink.maxY;
        ASSERT_GT(ink.n, 0) << where.str();
        // Ink reaching the window's edge runs on outside it.
        EXPECT_GT(ink.minX, 0) << where.str();
        EXPECT_LT(ink.maxX, sz.w - 1) << where.str();
        EXPECT_GT(ink.minY, 0) << where.str();
        EXPECT_LT(ink.maxY, sz.h - 1) << where.str();
        if (l.spin) continue;
        EXPECT_GE(ink.H(), statusH) << where.str() << "; the status line's digits are " << statusH;
        // At its place where it fits there, else moved inward just far
        // enough: its outer edge near the window's.
        const double d = l.score ? 11.5 : depth[l.style];
        const double placeX = sz.w / 2 * (1 + l.x / (d * std::tan(M_PI / 6) * aspect));
        const double mid = (ink.minX + ink.maxX) / 2.0;
        const int outer = l.score ? ink.minX : sz.w - 1 - ink.maxX;
        const bool atPlace = std::abs(mid - placeX) < 4;
        const bool movedIn = outer < 16 && std::abs(mid - sz.w / 2) < std::abs(placeX - sz.w / 2);
        EXPECT_TRUE(atPlace || movedIn)
            << where.str() << "; its place is at x " << placeX;
      }
    }
  }
  Glob_TextKPH = Glob_RotateKPH = 0;
  TBufUpdate(0, RecScores_TBuf, "0");
  TBufUpdate(0, PrintKPH_TBuf, "0");
  TBufClear(0, GameStatBarLoc_TBuf);
}
