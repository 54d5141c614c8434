// Cost of the terrain: the ground probe at random points over sixteen
// pieces of side 129, and building one piece from a 513 height picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "foundation/helpers.h"
#include "scene/scene.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

// A height picture written once into a temporary folder.
std::string PicFile(int side) {
  static std::string folder;
  if (folder.empty()) {
    char t[] = "/tmp/zor_terrain_bench_XXXXXX";
    folder = mkdtemp(t) ? t : "/tmp";
  }
  const std::string path = folder + "/h" + std::to_string(side) + ".tga";
  heightpic::WriteTga(heightpic::Hills(side, 80, 70, 5), path);
  return path;
}

// Sixteen pieces of side 129 (1024 units) in a 4 x 4 square.
void BuildStage() {
  static int built = 0;
  if (built) return;
  built = 1;
  const std::string img = PicFile(129);
  Land_SbrosAll();
  for (int i = 0; i < 16; ++i)
    Land[i].Init(&std::string(img)[0], 0, 1, 0, 8, (i % 4) * 1024.0f, 0, (i / 4) * 1024.0f);
  ArenV[1].LandLast = 15;
}

const int kPoints = 4096;

void BM_OtrezY_Lands(benchmark::State& state) {
  BuildStage();
  static mV3 pts[kPoints];
  Rand2Seed(7);
  for (mV3& p : pts) p.set(Rand2F(-512, 3584, 40960), Rand2F(-50, 200, 250), Rand2F(-512, 3584, 40960));
  int i = 0, found = 0;
  for (auto _ : state) {
    TDL_TempPos = pts[i];
    TDL_FavorPere.y = -99999;
    found += Land_Wld::OtrezY_Lands();
    i = (i + 1) & (kPoints - 1);
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OtrezY_Lands);

void BM_TerraInit513(benchmark::State& state) {
  const std::string img = PicFile(513);
  cTerra t;
  for (auto _ : state) benchmark::DoNotOptimize(t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0));
}
BENCHMARK(BM_TerraInit513)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
