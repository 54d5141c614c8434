// Cost of one world step of the game frame without drawing: an empty stage
// and a stage whose collections are all full. The full stage must stay under
// 1 ms a step.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "world/world.h"

namespace {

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

void BM_WorldStep_EmptyStage(benchmark::State& state) { RunSteps(state, 0); }
void BM_WorldStep_FullStage(benchmark::State& state) { RunSteps(state, 1); }

BENCHMARK(BM_WorldStep_EmptyStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_FullStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
