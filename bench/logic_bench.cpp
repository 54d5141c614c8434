// Cost of a stage's pickups and level logic per frame: the cube collection
// full of the five cube kinds, the prize collection full of medals and
// ammunition boxes, the zone collection full of life zones that trigger
// cubes every frame, and the chain switch-off over a loop of every zone.
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "app/modes.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "tests/support/live_fgr.h"
#include "world/world.h"

namespace {

mV3 Spread() { return mV3(Rand2F(-2000, 2000, 4000), 10, Rand2F(-2000, 2000, 4000)); }

void Prepare() {
  org2n[org2::AktivIPPI] = ippi_Game;
  org2n[org2::ZonNotWorkFromLoadLvl] = 0;
  gFrameTime = GFrameTime = 16;
  Rand2Seed(11);
  MuS.ResetOnLoadNewLevel();
  Count1.ResetAll();
  LiveCube(Fgr_MVert, 0, wrk_MainVert, mV3(0, 5, 0), 2);
  HeroV[1].pos = Fgr_MVert.fgr[0].obb.pos;
}

// Every cube slot live, the kinds 700..704 in turn; springs open and filling,
// harvest cubes growing; no cube touched.
void FillKub() {
  for (int i = 0; i <= Kub.capacity; ++i) {
    t_Fgr& c = LiveCube(Kub, i, wrk_Kubik + i % 5, Spread(), 2);
    c.n[28] = 1 + i % 4;
    c.n[n_Fgr_ZvKan] = -1;
    if (c.n[n_Fgr__Wrk] == wrk_Kubik_Spring) {
      c.n[30] = 1;
      c.n[32] = 100000;
    } else if (c.n[n_Fgr__Wrk] == wrk_Kubik_Harvi) {
      c.n[30] = 1;
      c.n[31] = 3;
      c.n[32] = 50000;
    }
  }
}

// Every prize slot live: medals and ammunition boxes in turn.
void FillFish() {
  for (int i = 0; i <= Fish.capacity; ++i) {
    t_Fgr& m = LiveCube(Fish, i, i % 2 ? wrk_Medals : wrk_Patrons, Spread(), 2);
    m.n[28] = i % 2 ? 7 : 2;
  }
}

void BM_CubesAndPrizes_FullCollections(benchmark::State& state) {
  Prepare();
  FillKub();
  FillFish();
  for (auto _ : state) {
    Kub._Update();
    Fish._Update();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
  }
  state.SetItemsProcessed(state.iterations() * (Kub.capacity + Fish.capacity + 2));
  Kub.ClearSlots();
  Fish.ClearSlots();
  MuS.ResetOnLoadNewLevel();
}
BENCHMARK(BM_CubesAndPrizes_FullCollections);

// Every zone a life zone without a body that acts each frame: its standard
// mission activates four cubes, which then take their activation hook.
void BM_ZonesTriggeringCubes_FullCollections(benchmark::State& state) {
  Prepare();
  FillKub();
  for (int i = 0; i <= Zon.capacity; ++i) {
    t_Fgr& z = LiveCube(Zon, i, wrk_LZon, Spread(), 5);
    z.n[n_Fgr_LifeStep] = 1;
    for (int l = 1; l <= 4; ++l) z.LinkNorm(l, &Kub.fgr[(i * 4 + l) % (Kub.capacity + 1)]);
  }
  for (auto _ : state) {
    Zon._Update();
    Kub._Update();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
  }
  state.SetItemsProcessed(state.iterations() * (Zon.capacity + Kub.capacity + 2));
  Zon.ClearSlots();
  Kub.ClearSlots();
  MuS.ResetOnLoadNewLevel();
}
BENCHMARK(BM_ZonesTriggeringCubes_FullCollections);

// A closed link-1 chain through every zone slot, switched off from the first.
void BM_LZonOff_FirstLinkLoopChain_EveryZone(benchmark::State& state) {
  Prepare();
  for (int i = 0; i <= Zon.capacity; ++i) LiveCube(Zon, i, wrk_LZon, Spread(), 5);
  for (int i = 0; i <= Zon.capacity; ++i) Zon.fgr[i].LinkNorm(1, &Zon.fgr[(i + 1) % (Zon.capacity + 1)]);
  int closed = 0;
  for (auto _ : state) closed += FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&Zon.fgr[0]);
  benchmark::DoNotOptimize(closed);
  state.SetItemsProcessed(state.iterations() * (Zon.capacity + 1));
  Zon.ClearSlots();
}
BENCHMARK(BM_LZonOff_FirstLinkLoopChain_EveryZone);

}  // namespace

BENCHMARK_MAIN();
