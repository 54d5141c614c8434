// Cost of one level editor pick (the selection-mode redraw of the enabled
// collections through a 3 x 3 pick window) on a fixture stage of 1,000 walls,
// and of one whole level editor frame on the default stage "lvl/e1" (run
// under Xvfb; the frame rate is the "fps" counter). The stage runs in a
// scratch copy of the game folder beside the benchmark.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/config.h"
#include "foundation/log.h"
#include "game/game.h"
#include "render/font.h"
#include "render/pix.h"
#include "world/arenastart.h"

#include "app/modes.h"
#include "app/window.h"
#include "bench/bench_gl.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

void FillWalls() {
  static int done = 0;
  if (done) return;
  done = 1;
  Rand2Seed(3);
  i1_m0.ClearSlots();
  const int klv = i1_m0.capacity < 1000 ? i1_m0.capacity : 1000;
  for (int i = 1; i <= klv; ++i) {
    t_Fgr& f = i1_m0.fgr[i];
    f.ClearAll();
    f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
    f.n[n_Fgr__Wrk] = wrk_WallOBB;
    mV3 p(static_cast<float>(Rand2(-300, 300)), static_cast<float>(Rand2(-50, 50)),
          static_cast<float>(Rand2(-600, -20)));
    if (i == klv) p = mV3(0, 0, -30);  // one under the cursor
    f.SetPos(p);
    f.obb.SetHalfs(mV3(2, 2, 0.5f));
    f.obb.pos = p;
  }
}

void BM_SelectObj_OGL(benchmark::State& state) {
  if (!benchgl::OpenGl()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  FillWalls();
  if (Camera1 == nullptr) Camera1 = new CCamera;
  Camera1->PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
  Ekran.W = Ekran.H = benchgl::kW;
  GameNizEdgeVws = 0;
  GameOknoVws = benchgl::kH;
  glaz1[0] = 45, glaz1[1] = 1, glaz1[2] = 1000;
  org2n[org2::AktivIPPI] = ippi_Edit1;
  org2n[org2::DrawEditHelpLines] = 1;
  org2n[org2::InSel_i1_m0] = 1;
  unsigned hit = 0;
  for (auto _ : state) {
    hit = SelectObj_OGL(benchgl::kW / 2, benchgl::kH / 2);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit"] = hit != 0 ? 1 : 0;
}
BENCHMARK(BM_SelectObj_OGL)->Unit(benchmark::kMillisecond);

// The game folder's copy, its resources and stage 1 in the editor; the
// current folder stays in the copy (the editor reads its key table there).
bool EnterStage() {
  static int state = -1;
  if (state >= 0) return state > 0;
  state = 0;
  char exe[PATH_MAX] = {0};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return false;
  std::string data(exe, static_cast<size_t>(n));
  data = data.substr(0, data.rfind('/')) + "/../game/data";
  char tmpl[] = "/tmp/zor_edbench_XXXXXX";
  if (!mkdtemp(tmpl)) return false;
  std::error_code err;
  std::filesystem::copy(data, tmpl, std::filesystem::copy_options::recursive, err);
  if (err || chdir(tmpl) != 0) return false;
  LogSetFolder(tmpl);
  if (LoadMsgBase() != 1 || StandInGameWindow(benchgl::kW, benchgl::kH) != 1 ||
      LoadGeneralRes() != 1 || ZOR_ELS.init_Sbor() != 1 || ArenaStart::_LoadEtapNom(1) != 1)
    return false;
  GameNizEdgeVws = 0;
  GameOknoVws = benchgl::kH;
  Root_IPPI.First(1);
  EditModes_ResetFirstCalls();
  if (ippi_zor1::Game_ToEdit1() != 1) return false;
  Root_IPPI.NomTek = ippi_Edit1;
  Root_IPPI.Tek = &Root_IPPI.Mas[ippi_Edit1];
  org2n[org2::AktivIPPI] = ippi_Edit1;
  org2n[org2::MouseControlView] = 0;
  org2n[org2::Ed_AutoSaveMinutes] = 0;
  state = 1;
  return true;
}

void BM_EditorFrame(benchmark::State& state) {
  if (!benchgl::OpenGl()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  if (!EnterStage()) {
    state.SkipWithError("stage lvl/e1 of the game folder did not load");
    return;
  }
  for (const short sw : {org2::Ed_DrawSferKurs, org2::Ed_DrawHMer, org2::Ed_DrawFon,
                         org2::Ed_DrawAntiGlubinMetka})
    org2n[sw] = 1;
  if (Camera1 != nullptr) Camera1->PositionCamera(0, 60, 120, 0, 0, 0, 0, 1, 0);
  for (auto _ : state) {
    gFrameTime = GFrameTime = 16;
    gMilli += 16;
    ippi_zor1::Edit1_Step();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
