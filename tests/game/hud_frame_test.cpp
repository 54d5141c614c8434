// A whole game frame at 1024 x 768 with the general resources loaded: the HUD
// over the picture, and Esc into the pause screen's texts.
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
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
    EXPECT_GT(Differs(plain[i], Region(r.x, r.y, r.w, r.h)), i == 5 ? 0.002 : 0.1) << r.name;
  }

  // The status text and the 3D digits: the same frame with empty lines.
  const std::vector<unsigned char> status = Region(312, 0, 400, 24);
  const std::vector<unsigned char> digits = Region(0, 650, kW, 118);
  TBufClear(0, RecScores_TBuf);
  TBufClear(0, PrintKPH_TBuf);
  TBufClear(0, GameStatBarLoc_TBuf);
  TBufClear(0, GameStatBarEng_TBuf);
  ClearSky();
  ippi_zor1::Game_Step();
  EXPECT_GT(Differs(status, Region(312, 0, 400, 24)), 0.002) << "status text";
  EXPECT_GT(Differs(digits, Region(0, 650, kW, 118)), 0.001) << "3D digits";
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

// One 3D HUD line: the score or a speed-line style with its text.
struct HudLine {
  const char* name;
  int score;         // 1: the score line, else the speed line
  int style, spin;   // Glob_TextKPH, Glob_RotateKPH
  int message;       // message text, -1 the digits below
  const char* text;  // digits (or the number before the message's text)
};

}  // namespace

TEST_F(HudFrame, EveryThreeDimensionalHudLineFitsTheWindow) {
  // The widest values: five digits, a three-digit speed, each style's words
  // and the countdowns, the spinning ones swept through a full turn. The
  // projection is shrunk to the window's middle half, so whatever would
  // fall outside the window lands in the margin around it.
  const HudLine lines[] = {
      {"score", 1, 0, 0, -1, "88888"},
      {"speed", 0, 0, 0, -1, " 888"},
      {"turbo", 0, 1, 0, 92, ""},
      {"super turbo", 0, 1, 1, 93, ""},
      {"limited", 0, 2, 2, 94, ""},
      {"speed, countdown style", 0, 3, 0, -1, " 888"},
      {"turbo, countdown style", 0, 3, 0, 92, ""},
      {"super turbo, countdown style", 0, 3, 1, 93, ""},
      {"limited, countdown style", 0, 3, 2, 94, ""},
  };
  const int counts[] = {184, 185};
  std::vector<HudLine> all(std::begin(lines), std::end(lines));
  for (int m : counts)
    for (int spin = 0; spin <= 2; ++spin) all.push_back({"countdown", 0, 3, spin, m, "44 "});
  Glob_QuakeScores = Glob_QuakeKPH = 0;
  spe_gazAutoPush = 0;
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  const int modes[] = {0, 1, 2, 3, 4};  // the 4:3 video modes
  for (int mode : modes) {
    const double aspect = double(VModeW[mode]) / double(VModeH[mode]);
    for (int eng = 0; eng <= 1; ++eng) {
      org2n[org2::EngText] = eng;
      for (const HudLine& l : all) {
        std::string text = l.text;
        if (l.message >= 0) text += MsgBase(l.message);
        TBufUpdate(0, l.score ? RecScores_TBuf : PrintKPH_TBuf, "%s", text.c_str());
        glViewport(0, 0, kW, kH);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glScaled(0.5, 0.5, 1);
        gluPerspective(60, aspect, glaz1[1], glaz1[2]);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Glob_TextKPH = l.style;
        Glob_RotateKPH = l.spin;
        for (int turn = 0; turn < (l.spin ? 48 : 1); ++turn) {
          gMilli += 200;  // 8 or 13 degrees of spin
          if (l.score)
            _Game_Sbor::Draw_Scores2();
          else
            _Game_Sbor::Draw_KPH2();
        }
        const std::vector<unsigned char> px = Region(0, 0, kW, kH);
        int inside = 0, outside = 0, minX = kW, maxX = -1, minY = kH, maxY = -1;
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) {
            const unsigned char* p = &px[(size_t(y) * kW + x) * 4];
            if (p[0] + p[1] + p[2] == 0) continue;
            const bool in = x >= kW / 4 && x < kW * 3 / 4 && y >= kH / 4 && y < kH * 3 / 4;
            (in ? inside : outside)++;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
          }
        // Glyph pixels in window units (0..1 across the window).
        const auto wx = [](int x) { return double(x - kW / 4) / (kW / 2); };
        const auto wy = [](int y) { return double(y - kH / 4) / (kH / 2); };
        EXPECT_GT(inside, 0) << l.name << " drawn";
        EXPECT_EQ(outside, 0) << l.name << " \"" << text << "\" in mode " << mode << ", language "
                              << (eng ? "English" : "local") << ": glyphs from x " << wx(minX)
                              << " to " << wx(maxX) << ", y " << wy(minY) << " to " << wy(maxY);
      }
    }
  }
  Glob_TextKPH = Glob_RotateKPH = 0;
  TBufUpdate(0, RecScores_TBuf, "0");
  TBufUpdate(0, PrintKPH_TBuf, "0");
}
