// Baselines of the rendering base: the frustum cube test and drawing 1,000
// meshes of a model group per frame (run under Xvfb).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_gl.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/mdlgru.h"
#include "scene/scene.h"

namespace {

using benchgl::OpenGl;

// Puts the eye at (0, 30, 60), looking at the origin. It needs a current GL context, so callers
// run OpenGl first.
void SetView() {
  benchgl::View(1000, 0, 30, 60, 0, 0, 0);
}

void BM_CubeInFrustum(benchmark::State& state) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  SetView();
  fru0::CFrustum f;
  // Update takes no arguments, so the view has to be set before it for the frustum to match.
  f.Update();
  // 1024 cubes on a grid around the view, about half of them visible.
  float c[1024][3];
  for (int i = 0; i < 1024; ++i) {
    // 32 columns in x, four levels in y and eight layers in z: i = 0 gives (-160, -20, -100) and i
    // = 1023 gives (150, 10, 40).
    c[i][0] = static_cast<float>((i % 32) * 10 - 160);
    c[i][1] = static_cast<float>(((i / 32) % 4) * 10 - 20);
    c[i][2] = static_cast<float>((i / 128) * 20 - 100);
  }
  int seen = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1024; ++i) seen += f.CubeInFrustum(c[i][0], c[i][1], c[i][2], 2);
    // Makes the sum count as used, so the compiler cannot drop the tests whose results feed it.
    benchmark::DoNotOptimize(seen);
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_CubeInFrustum);

// A synthetic group of ten boxes, half of them unshared, in a temp folder.
std::string WriteSyntheticList() {
  char t[] = "/tmp/zor_bench_XXXXXX";
  // An empty path tells LoadGroup that there is nothing to load or delete.
  if (!mkdtemp(t)) return "";
  const std::string dir = t;
  std::ofstream list(dir + "/list.txt");
  list << "bench\n0 10 0\n-\n-\n";
  for (int m = 0; m < 10; ++m) {
    const bool unshared = m % 2 == 1;
    const std::string name = dir + "/m" + std::to_string(m) + ".txt";
    std::ofstream f(name);
    // Half the edge length, growing from 0.5 for box 0 to 1.4 for box 9, so the ten meshes differ
    // in size.
    const float s = 0.5f + 0.1f * m;
    const float v[8][3] = {{-s, -s, -s}, {s, -s, -s}, {s, s, -s}, {-s, s, -s},
                           {-s, -s, s},  {s, -s, s},  {s, s, s},  {-s, s, s}};
    // Corner numbers of the six faces, counterclockwise when seen from outside; changing the order
    // within a row would turn that face inwards.
    const int q[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                         {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    f << "box\n-\n8 12 " << (unshared ? 8 : 0) << " 0\n0\n-1 -1\n-1 -1\n-1 -1\n-1 -1\n";
    f << "0 0 0\n0 0\n0 0\n0 0\n0 0\n" << (unshared ? 10 : 0) << "\n0\nv\n";
    for (const auto& p : v) f << p[0] << " " << p[1] << " " << p[2] << "\n";
    f << "-\nt\n";
    // Splits a face into corners 0-1-2 and 0-2-3 and adds 1, as the file counts from 1: the face
    // {0, 3, 2, 1} becomes "1 4 3" and "1 3 2".
    for (const auto& r : q) f << r[0] + 1 << " " << r[1] + 1 << " " << r[2] + 1 << "\n"
                              << r[0] + 1 << " " << r[2] + 1 << " " << r[3] + 1 << "\n";
    f << "-\nn\n";
    // Dividing by s leaves 1 or -1 per axis, and 0.577 is about 1 / sqrt(3), so the normal points
    // out through the corner with a length of nearly 1.
    for (const auto& p : v) f << p[0] / s * 0.577f << " " << p[1] / s * 0.577f << " " << p[2] / s * 0.577f << "\n";
    f << "-\nuv\n";
    // The two low bits of i give the pair: 2 gives "0 1", 3 gives "1 1", and corners 4 to 7 repeat
    // the first four.
    for (int i = 0; i < 8; ++i) f << (i & 1) << " " << ((i >> 1) & 1) << "\n";
    if (unshared) {
      f << "-\nuvt\n";
      for (const auto& r : q) f << r[0] + 1 << " " << r[1] + 1 << " " << r[2] + 1 << "\n"
                                << r[0] + 1 << " " << r[2] + 1 << " " << r[3] + 1 << "\n";
      f << "-\n";
    }
    list << "mesh " << m << "\n" << m << " 1\n" << name << "\n-\n";
  }
  return dir + "/list.txt";
}

// The general group of the game folder when it was generated (the bench
// sits in <build>/bench, the game folder in <build>/game), else synthetic.
int LoadGroup(std::string* what) {
  // The outcome is kept together with its label, so the second drawing benchmark reuses the loaded
  // group and still reports where it came from.
  static int loaded = -1;
  static std::string label;
  if (loaded >= 0) {
    *what = label;
    return loaded;
  }
  loaded = 0;
  char exe[PATH_MAX] = {0};
  // readlink adds no terminating zero, so the path is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string data;
  if (n > 0) {
    std::string p(exe, static_cast<size_t>(n));
    p = p.substr(0, p.rfind('/'));
    data = p + "/../game/data";
  }
  char cwd[PATH_MAX] = {0};
  if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
  // The list is opened by a relative name, so the process has to stand in the data folder during
  // the load. If it cannot go back afterwards, loaded returns to 0 and the synthetic group is
  // tried.
  if (!data.empty() && chdir(data.c_str()) == 0) {
    std::ifstream probe("mesh/m000.txt");
    if (probe && _Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0)) {
      loaded = 1;
      label = "general group of the game folder";
    }
    if (cwd[0] && chdir(cwd) != 0) loaded = 0;
  }
  if (!loaded) {
    const std::string list = WriteSyntheticList();
    if (!list.empty() && _Mesh_Sbor::LoadMeshGru(list, 0)) {
      loaded = 1;
      label = "synthetic group of 10 boxes";
    }
    // The group is in memory now: the files can go.
    if (!list.empty()) {
      const std::string dir = list.substr(0, list.rfind('/'));
      // Names and count must match what WriteSyntheticList wrote, because rmdir removes only an
      // empty folder.
      for (int m = 0; m < 10; ++m) std::remove((dir + "/m" + std::to_string(m) + ".txt").c_str());
      std::remove(list.c_str());
      rmdir(dir.c_str());
    }
  }
  *what = label;
  return loaded;
}

void DrawMeshes(benchmark::State& state, int forceRAM) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  std::string what;
  if (!LoadGroup(&what)) {
    state.SkipWithError("no model group");
    return;
  }
  // Shows which group was drawn, as times for the game's meshes and for the ten boxes are not
  // comparable.
  state.SetLabel(what);
  // Stays 1 for both variants; forceRAM, passed to Bind_MGru, is what sets them apart.
  org2n[org2::UseVBO] = 1;
  org2n[org2::GL_PushClientAll] = 0;
  SetView();
  glEnable(GL_DEPTH_TEST);
  glColor3f(0.8f, 0.8f, 0.8f);
  const int meshes = MdlGVBO[0].MeshKlv;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderSys2::Bind_MGru(0, forceRAM);
    for (int i = 0; i < 1000; ++i) {
      glPushMatrix();
      // A grid of 40 columns and 25 rows: i = 0 stands at (-60, 0, 20) and i = 999 at (57, 0,
      // -76). The push and pop around it keep the offsets from adding up.
      glTranslatef(static_cast<float>((i % 40) * 3 - 60), 0, static_cast<float>((i / 40) * -4 + 20));
      // Cycles through the group: with ten meshes, i = 23 draws mesh 3.
      _Mesh_Sbor::DrawMesh_EmptyTC(i % meshes);
      glPopMatrix();
    }
    RenderSys2::BindClear_MGru();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_Draw1000Meshes_VBO(benchmark::State& state) { DrawMeshes(state, 0); }
void BM_Draw1000Meshes_RAM(benchmark::State& state) { DrawMeshes(state, 1); }
BENCHMARK(BM_Draw1000Meshes_VBO)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw1000Meshes_RAM)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
