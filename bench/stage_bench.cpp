// Level start baseline: ArenaStart::_LoadEtapNom on the largest default stage
// of the built game data folder (run under Xvfb; the goal is under 0.5 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/resources.h"
#include "bench/bench_gl.h"
#include "foundation/log.h"
#include "platform/platform.h"
#include "render/glext2.h"
#include "render/pix.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// The default stage whose folder holds the most bytes; 0 when none.
int LargestStage() {
  int best = 0;
  std::uintmax_t bestSize = 0;
  for (int n : {1, 13, 25, 37}) {
    const fs::path folder = fs::path(ZOR_BENCH_GAME_DATA) / ("lvl/e" + std::to_string(n));
    if (!fs::exists(folder)) continue;
    std::uintmax_t size = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file()) size += e.file_size();
    if (size > bestSize) bestSize = size, best = n;
  }
  return best;
}

void BM_LoadEtapNom(benchmark::State& state) {
  const int n = LargestStage();
  if (n == 0 || !benchgl::OpenGl(256, 256) || chdir(ZOR_BENCH_GAME_DATA) != 0) {
    state.SkipWithError("no game data or no GL context");
    return;
  }
  char log[] = "/tmp/zor_stage_bench_XXXXXX";
  if (mkdtemp(log) != nullptr) LogSetFolder((std::string(log) + "/").c_str());
  LoadGeneral_InitTBufs();
  if (!LoadRisGru("base/ris_sbr0.txt")) {
    state.SkipWithError("general pictures do not load");
    return;
  }
  for (auto _ : state)
    if (ArenaStart::_LoadEtapNom(n) != 1) {
      state.SkipWithError("the stage does not start");
      break;
    }
  state.SetLabel("e" + std::to_string(n));
  gr_Pix_Sbros(1);
  Land_SbrosAll();
  LogSetFolder("");
  fs::remove_all(log);
}
BENCHMARK(BM_LoadEtapNom)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
