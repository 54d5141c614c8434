// Cost of the scenery's per-frame draws (run under Xvfb): the bush pass over
// 20 patches of edge 100 round the camera at the menu's distance, and the
// shadow table with 3000 polygons.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/bench_gl.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

using benchgl::OpenGl;

// Model group 0 of 110 small crossed quads.
bool LoadGroup0() {
  // Holds -1 until the first attempt, then 0 or 1, so the files are written and loaded once at
  // most.
  static int loaded = -1;
  if (loaded >= 0) return loaded > 0;
  char t[] = "/tmp/zor_scenery_bench_XXXXXX";
  const std::string dir = mkdtemp(t) ? t : "/tmp";
  std::ostringstream mesh;
  // Four vertices and two triangles, 2 wide and 2 high, with the lower edge at y = 0.
  mesh << "mesh\r\n-\r\n4 2 0 0  counts\r\n0\n1 2\n3 4\n5 6\n7 8\n0 0 0\n0 0\n0 0\n0 0\n2.5 7\n"
       << "0  mode\n0\nvertices\n-1 0 0\n1 0 0\n1 2 0\n-1 2 0\n-\ntriangles\n1 2 3\n1 3 4\n-\n"
       << "normals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\nuv\n0 0\n1 0\n1 1\n0 1\n";
  std::ofstream(dir + "/q.txt") << mesh.str();
  std::ostringstream list;
  list << "list\r\n0 110 0\r\n-\r\n-\r\n";
  // Every entry names the same mesh file, so 110 models need one file on disk.
  for (int i = 0; i < 110; ++i) list << "entry\r\n" << i << " 1\r\n  " << dir << "/q.txt\t\r\n-\r\n";
  std::ofstream(dir + "/list.txt") << list.str();
  loaded = _Mesh_Sbor::LoadMeshGru(dir + "/list.txt", -1) ? 1 : 0;
  return loaded > 0;
}

CCamera gCam;

void SetView() {
  benchgl::View(5000, 0, 60, 0, 0, 0, -200);
  // The GL view and gCam must describe the same eye and target. Camera1 keeps a pointer, which is
  // why gCam is not a local.
  gCam.PositionCamera(0, 60, 0, 0, 0, -200, 0, 1, 0);
  Camera1 = &gCam;
  Fru1.Update();
}

void BM_GrassPiv_DrawAll_Kust(benchmark::State& state) {
  if (!OpenGl() || !LoadGroup0()) {
    state.SkipWithError("no GL context or meshes");
    return;
  }
  SetView();
  // The fixed seed makes the random numbers repeat from run to run.
  Rand2Seed(5);
  GrassPiv_ResetPreStartEtap();
  org2n[org2::GrassVisHafKvad] = 400;
  org2n[org2::GrassVisBort] = 60;
  for (int i = 0; i < 20; ++i) {
    typeGrassPivot& p = GrassPiv2[4 + i];
    // Five columns 225 apart and four rows 300 apart. For i = 7 the column is 2 and the row 1, so
    // x = 0 and z = -150.
    const float x = -450.0f + (i % 5) * 225, z = -450.0f + (i / 5) * 300;
    p.Init(2, 100, mV3(x, 0, z), 110);
    GrassPiv_InitCase(&p, 2);
  }
  for (auto _ : state) {
    GrassPiv_DrawAll_Kust(400);
    glFinish();
  }
  state.counters["cells"] = GrassPiv_DrawnKlv;
  GrassPiv_ResetPreStartEtap();
}
BENCHMARK(BM_GrassPiv_DrawAll_Kust)->Unit(benchmark::kMillisecond);

void BM_opt_ShadowPoly_Draw(benchmark::State& state) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  SetView();
  opt_ShadowPoly_InitInd();
  opt_ShadowPoly_BeforeAdd();
  t_Fgr f;
  f.ClearAll();
  f.n[n_Fgr__Wrk] = wrk_Kubik;
  f.n[n_Fgr_ShadowType] = 1;
  f.nf[nf_Fgr_XShadowGbr] = f.nf[nf_Fgr_ZShadowGbr] = 3;
  for (int i = 0; i < 3000; ++i) {
    // One figure serves for all 3000 additions and is moved before each. With 60 to a row, i = 125
    // lands at x = -250, z = -40.
    f.SetPos(-300.0f + (i % 60) * 10, 0, -20.0f - (i / 60) * 10);
    // Cleared before each addition so that nothing stays in this field from the previous one.
    f.n[n_Fgr_ShadowFanAgent] = 0;
    ts_ShadowPoly::opt_ShadowPoly_Add(&f);
  }
  for (auto _ : state) {
    opt_ShadowPoly_Draw();
    glFinish();
  }
  state.counters["indices"] = opt_ShadowPoly_Ind_DynDrawKlv;
  opt_ShadowPoly_BeforeAdd();
}
BENCHMARK(BM_opt_ShadowPoly_Draw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
