// Cost of one world step of the game frame without drawing: default stage 1
// and the generator's full test stage (every collection a stage saves filled
// to capacity), both loaded from a scratch copy of the built game folder
// (run under Xvfb); and, without files, every slot of every collection
// flagged live or none. The full stage must stay under 1 ms a step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "bench/bench_gl.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "render/render.h"
#include "sim/sim.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// The generator's full test stage.
const int kFullStage = 48;

Fgr_xLineika* const kCollections[] = {&Plato, &Holm, &Fish, &Kub,     &i1_m0,    &i1_m1,
                                      &Snar,  &Fgr_Vr1, &FgrWarFly, &Zon, &Fgr_MVert};

// Every slot of every collection live and active (full) or free (empty);
// answers the live figures.
int FillStage(int full) {
  int live = 0;
  for (Fgr_xLineika* c : kCollections) {
    if (c->fgr == nullptr) continue;
    for (int i = 0; i <= c->capacity; ++i) {
      t_Fgr& f = c->fgr[i];
      const int on = full || (c == &Fgr_MVert && (i == 0 || i == 6));
      f.n[n_Fgr_Status] = on;
      f.n[n_Fgr_Active] = on;
      f.n[n_Fgr_Err] = 0;
      f.n[n_Fgr_SpecSwap] = 0;
      live += on;
    }
  }
  return live;
}

void StageStart() {
  org2n[org2::AktivIPPI] = ippi_Game;
  ResetOnNewLevel_Uchot();
  OtmotkaSbor1_Sbros();
  Count1.ResetAll();
  G_UchotVictoryWasReg = 1;  // the bunker stays closed, the clock runs
  ArenV[1].TimeLeft = 1800000;
  gFrameTime = GFrameTime = 16;
}

void RunSteps(benchmark::State& state, int full) {
  const int live = FillStage(full);
  StageStart();
  for (auto _ : state) {
    gMilli += 16;
    _Game_Sbor::Update(1);
    if (ArenV[1].TimeLeft < 60000) ArenV[1].TimeLeft = 1800000;
  }
  state.counters["figures"] = live;
  FillStage(0);
}

// A scratch copy of the built game folder with the generator's test stages
// written into it, entered with the game's resources loaded; removed at exit.
struct GameCopy {
  std::string dir;
  int ready = 0;
  GameCopy() {
    char t[] = "/tmp/zor_game_bench_XXXXXX";
    if (!fs::exists(fs::path(ZOR_BENCH_GAME_DATA) / "lvl/e1") || !benchgl::OpenGl() ||
        mkdtemp(t) == nullptr)
      return;
    dir = t;
    std::error_code ec;
    fs::copy(ZOR_BENCH_GAME_DATA, dir, fs::copy_options::recursive, ec);
    const std::string gen = std::string(ZOR_BENCH_TOOLS_BIN) + "/gen_stages '" + dir + "' --fixtures > /dev/null";
    if (ec || std::system(gen.c_str()) != 0 || chdir(dir.c_str()) != 0) return;
    LogSetFolder((dir + "/").c_str());
    Ekran.W = Ekran.H = benchgl::kW;
    Ekran.CentrX = Ekran.CentrY = benchgl::kW / 2;
    ready = LoadGeneralRes();
  }
  ~GameCopy() {
    if (dir.empty()) return;
    LogSetFolder("");
    if (chdir("/") == 0) fs::remove_all(dir);
  }
};

int LiveFigures() {
  int live = 0;
  for (Fgr_xLineika* c : kCollections)
    if (c->fgr != nullptr)
      for (int i = 0; i <= c->capacity; ++i) live += c->fgr[i].n[n_Fgr_Status] != 0;
  return live;
}

// Stage n loaded as the menu starts it (the menu's vehicle copied into the
// player's), then world steps of 16 ms with the clock kept running.
void RunLoadedStage(benchmark::State& state, int n) {
  static GameCopy copy;
  if (!copy.ready || ArenaStart::_LoadEtapNom(n) != 1) {
    state.SkipWithError("no game data, no GL context or the stage does not start");
    return;
  }
  Rulo[3].CopyTo(Rulo[Rulo_Player]);
  org2n[org2::AktivIPPI] = ippi_Game;
  Game_PausePriemKmd = 0;
  gFrameTime = GFrameTime = 16;
  const int live = LiveFigures();
  for (auto _ : state) {
    gMilli += 16;
    _Game_Sbor::Update(1);
    if (ArenV[1].TimeLeft < 60000) ArenV[1].TimeLeft = 1800000;
  }
  state.counters["figures"] = live;
  state.SetLabel("e" + std::to_string(n));
}

void BM_WorldStep_DefaultStage1(benchmark::State& state) { RunLoadedStage(state, 1); }
void BM_WorldStep_GeneratedFullStage(benchmark::State& state) { RunLoadedStage(state, kFullStage); }
void BM_WorldStep_NoSlotLive(benchmark::State& state) { RunSteps(state, 0); }
void BM_WorldStep_EverySlotLive(benchmark::State& state) { RunSteps(state, 1); }

BENCHMARK(BM_WorldStep_DefaultStage1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_GeneratedFullStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_NoSlotLive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_EverySlotLive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
