// The default stages played on a 1024 x 768 window set up as the game window
// is: the frame benchmark's frame is the game's own, and while the craft
// cruises the ground shows its speed. Frames are kept in stage_frames/
// beside the test binary.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/window.h"
#include "app/app.h"
#include "game/game.h"
#include "menu/menu.h"
#include "sim/sim.h"
#include "world/world.h"
#include "render/pbuffer.h"
#include "render/pix.h"
#include "support/game_window.h"
#include "support/gl_context.h"
#include "support/shared_window.h"
#include "support/read_file.h"
#include "game_frame.h"

namespace fs = std::filesystem;

namespace {

const int kW = 1024, kH = 768;

struct FramesWindowSpec {
  static constexpr int kW = ::kW, kH = ::kH;
  static constexpr const char* kClass = "zorStageFrames";
  static constexpr plat::WndProcFn Proc = nullptr;
};
using FramesWindow = SharedGlWindow<FramesWindowSpec>;

std::vector<unsigned char> Frame() {
  std::vector<unsigned char> px(size_t(kW) * kH * 4);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

// Share of the pixels of rows [y0, y1) that differ by more than 24 on a channel.
double Differs(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int y0,
               int y1) {
  long n = 0;
  for (size_t i = size_t(y0) * kW * 4; i < size_t(y1) * kW * 4; i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
        ++n;
        break;
      }
  return double(n) / (double(y1 - y0) * kW);
}

class StageFrames : public GameWindowOn<FramesWindow> {
 protected:
  void SetUp() override {
    FramesWindow::SetUp();
    shots_ = fs::absolute("stage_frames").string();
    fs::create_directories(shots_);
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_stageframes", kW, kH));
    ClockForward(0);
    savedFov_ = glaz1_GlobFOV_const;
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  }
  void TearDown() override {
    const std::string log = ReadAll(data_.Dir() + "/log.txt");
    EXPECT_EQ(log.find("fail"), std::string::npos) << log;
    stageframe::EndStage();
    glaz1_GlobFOV_const = savedFov_;
    GameWindowOn::TearDown();
  }
  void Shot(const std::string& name) {
    EXPECT_EQ(OGL_SaveViewportToBMP(shots_ + "/" + name), 1) << name;
  }
  static void Forward(int down) {
    const short key = ik_hero[ik_hero_Forw].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }

  std::string shots_;
  double savedFov_ = 0;
};

const int kStages[] = {1, 13, 25, 37};
// Long frames keep the runs short.
const int kMs = 200;

// The window is set up as the game's: pictures, both off-screen buffers and
// the driver's light count. The benchmark's frame, drawn on the state the
// game's last step drew, is that step's frame.
TEST_F(StageFrames, TheBenchmarkFrameIsTheGameFrame) {
  EXPECT_EQ(PixBuf512_1.Valid, 1);
  EXPECT_EQ(PixBuf512_1.Width, 1024);
  EXPECT_EQ(PixBuf128_1.Valid, 1);
  ASSERT_NE(gr_Pix[0], nullptr);
  EXPECT_NE(gr_Pix[0][30].TexName, 0u);
  GLint lamps = 0;
  glGetIntegerv(GL_MAX_LIGHTS, &lamps);
  EXPECT_EQ(org2n[org2::GL_MaxLamps], lamps);
  for (const int n : kStages) {
    ASSERT_TRUE(stageframe::StartStage(n, kMs)) << n;
    GameFrame(20);
    Shot("game_e" + std::to_string(n) + ".bmp");
    const std::vector<unsigned char> game = Frame();
    stageframe::Frame();
    Shot("bench_e" + std::to_string(n) + ".bmp");
    const double differs = Differs(game, Frame(), 0, kH);
    EXPECT_LT(differs, 0.02) << "stage " << n;
    std::printf("stage %d: %.4f of the frame differs\n", n, differs);
  }
}

// A tap on forward starts the cruise; once it has its speed, two frames
// 0.25 s apart differ over a clear share of the ground below the horizon.
TEST_F(StageFrames, CruisingTheGroundChangesBetweenFrames) {
  for (const int n : kStages) {
    ASSERT_TRUE(stageframe::StartStage(n, kMs)) << n;
    Forward(1);
    GameFrame(20);
    GameFrame(20);
    Forward(0);
    for (int t = 0; t < 3000; t += kMs) GameFrame(kMs);
    EXPECT_EQ(G_EtapResult, 0) << n;
    const std::vector<unsigned char> before = Frame();
    GameFrame(250);
    Shot("cruise_e" + std::to_string(n) + ".bmp");
    // The ground: the lower third of the frame, over the craft's rows.
    const double changed = Differs(before, Frame(), kH / 20, kH / 3);
    EXPECT_GT(changed, 0.25) << "stage " << n;
    std::printf("stage %d: %.3f of the ground changed\n", n, changed);
  }
}

}  // namespace
