// Cost of the scene pass's two heavy parts (run under Xvfb): the late
// render-order run with both model queues full, and one frame of a 257
// terrain piece (frustum marks plus drawing) on the buffer and memory paths.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/bench_gl.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

using benchgl::OpenGl;

std::string TmpFolder() {
  static std::string folder;
  // The static string is filled on the first call and reused after that. mkdtemp rewrites the X's
  // of t in place and returns null on failure, in which case the files go straight into /tmp.
  if (folder.empty()) {
    char t[] = "/tmp/zor_scene_bench_XXXXXX";
    folder = mkdtemp(t) ? t : "/tmp";
  }
  return folder;
}

// A 12-triangle box of half size h as a text mesh.
std::string BoxMesh(float h) {
  std::ostringstream s;
  s << "mesh\r\n-\r\n8 12 0 0  counts\r\n0\n1 2\n3 4\n5 6\n7 8\n0 0 0\n0 0\n0 0\n0 0\n2.5 7\n"
    << "0  mode\n0\nvertices\n";
  // Bits 0, 1 and 2 of i choose the signs of x, y and z. For i = 5 the corner is (h, -h, h), and
  // the triangles below call it 6 because they count vertices from one.
  for (int i = 0; i < 8; ++i)
    s << (i & 1 ? h : -h) << " " << (i & 2 ? h : -h) << " " << (i & 4 ? h : -h) << "\n";
  s << "-\ntriangles\n1 3 2\n2 3 4\n5 6 7\n6 8 7\n1 5 3\n3 5 7\n2 4 6\n4 8 6\n1 2 5\n2 6 5\n"
    << "3 7 4\n4 7 8\n-\nnormals\n";
  for (int i = 0; i < 8; ++i) s << "0 1 0\n";
  s << "-\nuv\n";
  for (int i = 0; i < 8; ++i) s << (i & 1) << " " << ((i >> 1) & 1) << "\n";
  return s.str();
}

// Model group 0 of ten boxes.
bool LoadGroup0() {
  static int loaded = -1;
  // Three states: -1 not tried, 0 failed, 1 loaded. A failure is remembered too, so the second
  // benchmark does not try again.
  if (loaded >= 0) return loaded > 0;
  const std::string dir = TmpFolder();
  std::ostringstream list;
  list << "list\r\n0 10 0\r\n-\r\n-\r\n";
  for (int i = 0; i < 10; ++i) {
    const std::string name = dir + "/box" + std::to_string(i) + ".txt";
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the loader opens it. Half sizes run from 0.4 to 0.85.
    std::ofstream(name) << BoxMesh(0.4f + 0.05f * i);
    list << "entry\r\n" << i << " 1\r\n  " << name << "\t\r\n-\r\n";
  }
  std::ofstream(dir + "/list.txt") << list.str();
  loaded = _Mesh_Sbor::LoadMeshGru(dir + "/list.txt", -1) ? 1 : 0;
  return loaded > 0;
}

void SetView(float eyeY, float eyeZ) {
  benchgl::View(5000, 0, eyeY, eyeZ, 0, 0, 0);
}

// One figure for each order, opaque ones first. They are static because the orders are handed
// their addresses.
t_Fgr gFigures[RS2_M0Z_Last + RS2_M0ZAlf_Last];

// 850 opaque orders (standard and alternative set-ups alternating) and 425
// translucent ones, on a 40-wide grid of figures.
void FileFullQueues() {
  RenderSys2::Sbros_NowIn();
  for (int i = 0; i < RS2_M0Z_Last + RS2_M0ZAlf_Last; ++i) {
    t_Fgr& f = gFigures[i];
    const int alpha = i >= RS2_M0Z_Last;
    typeZakazRenderMVBO* z =
        RenderSys2::_NextZkz(0, alpha, &f, i % 10, 11, 0, alpha ? 34 : 0, 0, 0, 0, 0);
    // A null order means none was given for this figure; it is passed over and the filing goes on.
    if (z == nullptr) continue;
    z->matMode = 0;
    z->clrR = 0.8f;
    z->clrG = 0.6f;
    z->clrB = 0.4f;
    z->clrA = alpha ? 0.5f : 1;
    if (!alpha && (i & 1)) {
      z->drawKind = 1;
      z->rotMode = 1003;
    }
  }
}

// Context, models and figure positions are set up outside the timed loop; forceRAM goes unchanged
// to _RunAll and is the one difference between the two benchmarks.
void RunAll(benchmark::State& state, int forceRAM) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  if (!LoadGroup0()) {
    state.SkipWithError("no model group");
    return;
  }
  org2n[org2::UseVBO] = 1;
  org2n[org2::GL_PushClientAll] = 0;
  for (int i = 0; i < RS2_M0Z_Last + RS2_M0ZAlf_Last; ++i) {
    // Translucent figures start the grid again, standing 2 above the opaque ones. For k = 85 the
    // column is 5 and the row 2, so x = -45 and z = 12.
    const int k = i % (RS2_M0Z_Last);
    gFigures[i].SetPos(static_cast<float>((k % 40) * 3 - 60), i >= RS2_M0Z_Last ? 2.0f : 0,
                       static_cast<float>((k / 40) * -4 + 20));
  }
  SetView(30, 60);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Filing happens inside the timed loop, so its cost is part of the measured frame.
    FileFullQueues();
    RenderSys2::_RunAll(forceRAM);
    // Waits until GL has carried out the frame; otherwise the time could cover little more than
    // handing over the commands.
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * (RS2_M0Z_Last + RS2_M0ZAlf_Last));
}

void BM_RunAll_FullQueues_VBO(benchmark::State& state) { RunAll(state, 0); }
void BM_RunAll_FullQueues_RAM(benchmark::State& state) { RunAll(state, 1); }
// Wall time is used because GL work may run outside this thread, where its CPU time would not
// count.
BENCHMARK(BM_RunAll_FullQueues_VBO)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunAll_FullQueues_RAM)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 257 piece (cell 8, 2048 wide, 64 patches) with a textured ground.
bool BuildPiece(cTerra& t) {
  static int built = -1;
  // After the first call the remembered result is returned and t is left untouched, so callers
  // must keep passing the same piece.
  if (built >= 0) return built > 0;
  const std::string img = TmpFolder() + "/h257.tga";
  heightpic::WriteTga(heightpic::Hills(257, 80, 60, 4), img);
  gr_Pix_Sbros(3);
  gr_Pix[3] = new Pix_[1];
  // This holds the last valid index, not a count: 0 for an array of one picture.
  gr_Pix_Last[3] = 0;
  gr_Pix[3][0].InitEmpty(64, 64, 24);
  // The cast keeps the low byte, so k = 37 gives 259 - 256 = 3.
  for (int k = 0; k < 64 * 64 * 3; ++k) gr_Pix[3][0].Pixels[k] = static_cast<unsigned char>(k * 7);
  gr_Pix[3][0].GenTexture(1, 1);
  built = t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0);
  t.tex1Group = 3;
  t.tex1Index = 0;
  return built > 0;
}

cTerra gPiece;

void TerrainFrame(benchmark::State& state, int useVBO) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  // The piece is built once for all benchmarks, so the buffer switch is on during Init whichever
  // runs first. The path to be measured is chosen only afterwards.
  org2n[org2::UseVBO] = 1;
  if (!BuildPiece(gPiece)) {
    state.SkipWithError("no terrain piece");
    return;
  }
  org2n[org2::UseVBO] = useVBO;
  SetView(600, 900);
  glEnable(GL_DEPTH_TEST);
  int visible = 0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The order matters: the frustum is refreshed from the view before the patches are marked
    // against it, and they are marked before drawing.
    Fru1.Update();
    gPiece.UseFrustum();
    gPiece.Render();
    glFinish();
  }
  // Patches are numbered from 1 to patchCount inclusive. The marks are those of the last frame,
  // and the view never changes during the loop.
  for (int k = 1; k <= gPiece.patchCount; ++k) visible += gPiece.patches[k].visible;
  state.counters["patches"] = visible;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  // The switch is global, so it is put back for the benchmarks that follow.
  org2n[org2::UseVBO] = 1;
}

void BM_Terrain257_VBO(benchmark::State& state) { TerrainFrame(state, 1); }
void BM_Terrain257_RAM(benchmark::State& state) { TerrainFrame(state, 0); }
BENCHMARK(BM_Terrain257_VBO)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Terrain257_RAM)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frustum marks alone (64 patches), without drawing.
void BM_Terrain257_UseFrustum(benchmark::State& state) {
  // The context is checked first because BuildPiece creates a texture.
  if (!OpenGl() || !BuildPiece(gPiece)) {
    state.SkipWithError("no terrain piece");
    return;
  }
  SetView(600, 900);
  Fru1.Update();
  for (auto _ : state) {
    gPiece.UseFrustum();
    benchmark::DoNotOptimize(gPiece.anyVisible);
  }
}
BENCHMARK(BM_Terrain257_UseFrustum);

}  // namespace

BENCHMARK_MAIN();
