// Cost of one frame of the per-kind looks (run under Xvfb): a full cube
// collection of mixed kinds and colours, a full shot collection and the
// craft, drawn on the normal pass and then through the order run, on the
// game's own meshes, pictures and materials; with and without vertex buffers.
// Beside it a full item collection of blocks (the three looks), walls and
// pillars.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <unistd.h>

#include <fstream>

#include "app/globals.h"
#include "bench/bench_gl.h"
#include "tests/support/live_fgr.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "render/camera.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

using benchgl::OpenGl;

CCamera gCam;
t_Fgr gNozzle[5];

t_Fgr* Live(t_Fgr& f, int kind, float x, float z, int mesh) {
  return &MeshLookFgr(f, kind, x, z, mesh, 0.8f, 0.5f, 0.3f);
}

// The game data's model group 0, group-0 pictures and materials, and the
// figures; false without the assembled game folder.
bool Prepare() {
  static int ready = -1;
  if (ready >= 0) return ready > 0;
  ready = 0;
  if (!OpenGl()) return false;
  char cwd[4096] = {0};
  if (getcwd(cwd, sizeof cwd) == nullptr || chdir(ZOR_BENCH_GAME_DATA) != 0) return false;
  if (std::ifstream("mesh/m063.txt")) {
    MatRS_InitProc();
    ready = _Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0) && LoadRisGru("base/ris_sbr0.txt") &&
            MatRS_LoadSbor("base/mat_sbr0.txt");
  }
  if (chdir(cwd) != 0) ready = 0;
  if (!ready) return false;
  Camera1 = &gCam;
  gMilli = 100000;
  gFrameTime = GFrameTime = 16;
  HeroV[1].pos = mV3(0, 0, 0);
  HalfAxisFogFar = 700;
  HalfAxisFogFar2 = 1400;
  Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
  Box0Cam1_KubikNearKvad.SetHalfs(200, 200, 200);
  // Cubes on a 25 x 20 grid: plain ones of the seven colours, charged,
  // spinning, random, unique, spring and harvester cubes.
  static const int colours[] = {1, 2, 3, 4, 6, 50, 100};
  Rand2Seed(1);
  for (int i = 1; i <= Kub.capacity; ++i) {
    const float x = -120.0f + 10 * (i % 25), z = -150.0f + 10 * (i / 25);
    const int sort = i % 10;
    const int kind = sort == 7 ? wrk_Kubik_Rnd
                     : sort == 8 ? wrk_Kubik_UniK
                     : sort == 9 ? (i % 20 == 9 ? wrk_Kubik_Spring : wrk_Kubik_Harvi)
                                 : wrk_Kubik;
    t_Fgr* f = Live(Kub.fgr[i], kind, x, z, 6);
    f->n[n_Fgr_u1] = colours[i % 7];
    if (sort == 5) f->n[n_Fgr_u1_] = 1;                 // charged
    if (sort == 6) f->n[n_Fgr_u2] = 1;                  // spinning
    if (kind == wrk_Kubik_Spring) {
      f->n[n_Fgr_u1_] = 3;
      f->n[n_Fgr_u2] = 1;
      f->n[n_Fgr_ExtraMesh1] = 15;
    }
    if (kind == wrk_Kubik_Harvi) {
      f->n[n_Fgr_u2] = 1;
      f->n[n_Fgr_ExtraMesh1] = 20;
    }
  }
  static const int shotKinds[] = {wrk_Snar, wrk_Bomb, wrk_PowerSnar, wrk_SnarV1};
  for (int i = 1; i <= Snar.capacity; ++i) {
    t_Fgr* f = Live(Snar.fgr[i], shotKinds[i % 4], -60.0f + 8 * (i % 15), -40.0f + 8 * (i / 15), 41);
    f->n[n_Fgr_Tex1] = 42;
    f->n[n_Fgr_ShowExtraCase] = 1;
    f->n[n_Fgr_ExtraMesh1] = 42;
  }
  // Items on a 40 x n grid: blocks of the three looks, walls, pillars.
  for (int i = 1; i <= i1_m0.capacity; ++i) {
    const float x = -200.0f + 10 * (i % 40), z = -40.0f - 10 * (i / 40);
    const int sort = i % 5;
    static const int kinds[5] = {wrk_GabarNorm, wrk_GabarNorm, wrk_GabarNorm, wrk_WallOBB,
                                 wrk_Stolb};
    static const int meshes[5] = {22, 22, 22, 72, 18};
    t_Fgr* f = Live(i1_m0.fgr[i], kinds[sort], x, z, meshes[sort]);
    f->n[n_Fgr_Tex1] = 0;
    f->n[n_Fgr_Tex1_] = 43;
    f->n[n_Fgr_VersWrkIFC] = sort;  // 0, 1, 2: the three block looks
    f->n[n_Fgr_ShowExtraCase] = 1;
    f->n[n_Fgr_ExtraMesh1] = sort == 4 ? 17 : 21;
    f->nf[nf_Fgr_DkrSX] = f->nf[nf_Fgr_DkrSZ] = 0.3f;
    f->nf[nf_Fgr_DkrSY] = 0.3f;
  }
  t_Fgr* craft = Live(Fgr_MVert.fgr[1], wrk_MainVert, 0, 40, 44);
  for (int i = 1; i <= 4; ++i) {
    gNozzle[i].SetPos(0.3f * i - 0.75f, 0, -1.6f);
    craft->pLink[i] = &gNozzle[i];
  }
  return true;
}

// Prepared data, buffers as the argument says, the eye at (0, 60, 120)
// looking at (0, 0, z); false after a skip.
bool StartView(benchmark::State& state, float z) {
  if (!Prepare()) {
    state.SkipWithError("no GL or no assembled game data");
    return false;
  }
  org2n[org2::UseVBO] = static_cast<int>(state.range(0));
  benchgl::View(1000, 0, 60, 120, 0, 0, z);
  gCam.PositionCamera(0, 60, 120, 0, 0, z, 0, 1, 0);
  glEnable(GL_DEPTH_TEST);
  return true;
}

// Frames of draw's lists through the queues, each waited for.
template <class Draw>
void Frames(benchmark::State& state, Draw draw) {
  auto frame = [&draw] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderSys2::Sbros_NowIn();
    draw();
    GlobPriv_FgrPartVBO = 0;
    RenderSys2::_RunAll(0);
    glFinish();
  };
  frame();  // first use: buffers and textures reach the driver
  for (auto _ : state) frame();
}

void BM_LooksFrame(benchmark::State& state) {
  if (!StartView(state, -40)) return;
  Frames(state, [] {
    Kub.Draw01();
    Snar.Draw01();
    Fgr_MVert.Draw01();
  });
  state.SetItemsProcessed(state.iterations() * (Kub.capacity + Snar.capacity + 1));
}
BENCHMARK(BM_LooksFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SolidsFrame(benchmark::State& state) {
  if (!StartView(state, -120)) return;
  Frames(state, [] { i1_m0.Draw01(); });
  state.SetItemsProcessed(state.iterations() * i1_m0.capacity);
}
BENCHMARK(BM_SolidsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
