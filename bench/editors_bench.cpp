// Cost of one level editor pick (the selection-mode redraw of the enabled
// collections through a 3 x 3 pick window) on a fixture stage of 1,000 walls.
#include <benchmark/benchmark.h>

#include "app/modes.h"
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

}  // namespace

BENCHMARK_MAIN();
