// Baseline of the HUD pass alone at 1024 x 768 (run under Xvfb), with the
// general resources of a scratch copy of the game folder (<build>/game/data)
// loaded: the loading writes the menu cache, which must not land in the
// build's game folder.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/config.h"
#include "app/window.h"
#include "bench/bench_gl.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/platform.h"
#include "render/glext2.h"
#include "render/render.h"
#include "render/tbuf.h"

namespace {

const int kW = 1024, kH = 768;
std::string gDir;  // the scratch copy, also the log folder

// The shared window at the HUD's size, with the game's extension set-up, once.
bool OpenGl() {
  static const bool ok = benchgl::OpenGl(kW, kH) && Init_Extensions(1, 1);
  return ok;
}

// The general resources from the game folder beside the benchmark; the log
// goes to a scratch folder.
bool LoadResources() {
  static int loaded = -1;
  if (loaded >= 0) return loaded > 0;
  loaded = 0;
  char exe[PATH_MAX] = {0};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return false;
  std::string data(exe, static_cast<size_t>(n));
  data = data.substr(0, data.rfind('/')) + "/../game/data";
  char tmpl[] = "/tmp/zor_hudbench_XXXXXX";
  if (!mkdtemp(tmpl)) return false;
  gDir = tmpl;
  std::error_code err;
  std::filesystem::copy(data, gDir, std::filesystem::copy_options::recursive, err);
  if (err) return false;
  LogSetFolder(gDir.c_str());
  char cwd[PATH_MAX] = {0};
  if (!getcwd(cwd, sizeof cwd) || chdir(gDir.c_str()) != 0) return false;
  loaded = LoadMsgBase() == 1 && StandInGameWindow(kW, kH) == 1 && LoadGeneralRes() == 1;
  if (chdir(cwd) != 0) loaded = 0;
  return loaded > 0;
}

// A playing frame's HUD: weapon 2 with ammunition, two medal slots, a status
// message, the score and speed digits, the steering help and the FPS line.
void SetUpPlay() {
  org2n[org2::State2D] = 0;
  org2n[org2::HeroFreeLook] = 0;
  org2n[org2::EkranCentrQuad] = 2;
  org2n[org2::Car_MouseTurn] = 700;
  org2n[org2::DrawFPS] = 1;
  HeroAruj_Init();
  Hero_NowAruj = 2;
  HeroAruj[2].Klv = 12;
  HeroSlots_ClearAll();
  HeroSlots_NowMaxKlv = 2;
  Count1.ResetAll();
  TBufUpdate(0, RecScores_TBuf, "%d", 1250);
  TBufUpdate(0, PrintKPH_TBuf, " %3d", 87);
  ResetStatusBarSystem();
  GameStatBar_OneWaySendSys(32, 6000);
}

void BM_HudPass(benchmark::State& state) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  if (!LoadResources()) {
    state.SkipWithError("no game folder resources");
    return;
  }
  SetUpPlay();
  gFrameTime = 16;
  for (auto _ : state) {
    GameStatBar_WaitOff = 6000;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _Game_Sbor::Render_GExtra1();
    glFinish();
  }
}
BENCHMARK(BM_HudPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gDir.empty()) {
    LogSetFolder(nullptr);
    std::string text;
    if (std::FILE* f = std::fopen((gDir + "/log.txt").c_str(), "rb")) {
      char b[4096];
      size_t k;
      while ((k = std::fread(b, 1, sizeof b, f)) > 0) text.append(b, k);
      std::fclose(f);
    }
    const bool failed = text.find("fail") != std::string::npos;
    std::printf("log.txt: %s\n", failed ? "has a failure line" : "no failure line");
    std::error_code err;
    std::filesystem::remove_all(gDir, err);
    return failed ? 1 : 0;
  }
  return 0;
}
