// Cost of the world's per-frame collection work on a full stage: the update
// pass over all thirteen collections, the motion step's candidate list over
// seven of them, and the light collection for lit figures. Also the level
// start's share: loading the nine saved collections of a full stage from
// block files with the relink and after-load passes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/modes.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/light.h"
#include "scene/scene.h"
#include "tests/world/stage_collections.h"
#include "world/world.h"

namespace {

Fgr_xLineika* const kAll[] = {&Fgr_MCar, &Fgr_MVert, &Snar_Shab, &Snar, &Fgr_Vr1, &Plato, &Holm,
                              &Kub,      &Zon,       &Fish,      &i1_m0, &i1_m1, &FgrWarFly};
// The motion step's order.
Fgr_xLineika* const kNear[] = {&Zon, &Fish, &Kub, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};

float RandCoord(float half) { return static_cast<float>(Rand2(-1000, 1000)) * half / 1000.0f; }

// Every slot of every collection live and active, spread over a 2 km square;
// every third figure behind a stage gate that is open.
void FillStage() {
  static int done = 0;
  if (done) return;
  done = 1;
  org2n[org2::AktivIPPI] = ippi_Game;
  ArenV[1].NaviOn = ArenV[1].AntiOn = ArenV[1].VragiOn = 1;
  Rand2Seed(11);
  for (Fgr_xLineika* c : kAll) {
    for (int i = 0; i <= c->capacity; ++i) {
      t_Fgr& f = c->fgr[i];
      f.ClearAll();
      f.n[n_Fgr_Status] = 1;
      f.n[n_Fgr_Active] = 1;
      f.n[n_Fgr__Wrk] = wrk_Pr1;
      f.n[n_Fgr_SpecSwap] = i % 3 == 0 ? 1 + i % 9 / 3 : 0;
      f.n[n_Fgr_SvetMesh1] = 1;
      f.n[n_Fgr_UnderSun] = 1;
      f.SetPos(RandCoord(1000), RandCoord(20), RandCoord(1000));
      f.box.SetHalfs(2, 2, 2);
    }
  }
}

void BM_UpdateAllCollections(benchmark::State& state) {
  FillStage();
  int slots = 0;
  for (Fgr_xLineika* c : kAll) slots += c->capacity + 1;
  for (auto _ : state)
    for (Fgr_xLineika* c : kAll) c->_Update();
  state.SetItemsProcessed(state.iterations() * slots);
}
BENCHMARK(BM_UpdateAllCollections);

// The same pass with the kinds of the behaviour table dealt out in turn, so
// the dispatch reaches every behaviour and motion driver.
void BM_UpdateAllCollectionsEveryKind(benchmark::State& state) {
  FillStage();
  static const short kKinds[] = {1,   6,   8,   10,  11,  12,  13,  14,   101,  200,  201,  202,
                                 204, 300, 400, 403, 415, 416, 420, 700,  701,  702,  703,  704,
                                 804, 805, 904, 905, 1400, 1504, 1505, 1507, 1510, 1511, 1512,
                                 1520, 1521, 1610, 1620, 1703, 1704, 1801, 5, 901};
  const int kindKlv = sizeof kKinds / sizeof kKinds[0];
  int slots = 0, k = 0;
  for (Fgr_xLineika* c : kAll) {
    slots += c->capacity + 1;
    for (int i = 0; i <= c->capacity; ++i) c->fgr[i].n[n_Fgr__Wrk] = kKinds[k++ % kindKlv];
  }
  for (auto _ : state)
    for (Fgr_xLineika* c : kAll) c->_Update();
  state.SetItemsProcessed(state.iterations() * slots);
  for (Fgr_xLineika* c : kAll)
    for (int i = 0; i <= c->capacity; ++i) c->fgr[i].n[n_Fgr__Wrk] = wrk_Pr1;
}
BENCHMARK(BM_UpdateAllCollectionsEveryKind);

void BM_CandidateListSevenCollections(benchmark::State& state) {
  FillStage();
  const int kBoxes = 256;
  static Box0 boxes[kBoxes];
  for (int i = 0; i < kBoxes; ++i) {
    boxes[i].SinhroToPivot(RandCoord(1000), 0, RandCoord(1000));
    boxes[i].SetHalfs(15, 15, 15);
  }
  int i = 0;
  long listed = 0;
  for (auto _ : state) {
    wpFgr_Big_Now = 0;
    for (Fgr_xLineika* c : kNear) c->ListForBox0_wpFgr_Big(&boxes[i], -1, -1);
    listed += wpFgr_Big_Now;
    i = (i + 1) % kBoxes;
  }
  benchmark::DoNotOptimize(listed);
  state.counters["listed"] =
      benchmark::Counter(static_cast<double>(listed) / (state.iterations() ? state.iterations() : 1));
  state.SetItemsProcessed(state.iterations() * 2677);
}
BENCHMARK(BM_CandidateListSevenCollections);

// 300 lights and the sun over the 1,201 lit figures of i1_m0, all inside the
// camera's optimisation box.
void BM_LightsForLitFigures(benchmark::State& state) {
  FillStage();
  Glob_KameraOptimBox.SinhroToPivot(0, 0, 0);
  Glob_KameraOptimBox.SetHalfs(1100, 100, 1100);
  masSvetik[0].range = 0;
  masSvetik[0].w = 0;
  for (int s = 1; s <= 300; ++s) {
    masSvetik[s].range = 40;
    masSvetik[s].w = 1;
    masSvetik[s].x = RandCoord(1000);
    masSvetik[s].y = 0;
    masSvetik[s].z = RandCoord(1000);
  }
  NowIn_masSvetik = 300;
  for (auto _ : state) i1_m0.Do_NaborSvetik();
  state.SetItemsProcessed(state.iterations() * (i1_m0.capacity + 1));
}
BENCHMARK(BM_LightsForLitFigures);

// The nine saved collections in load order.
const std::vector<Fgr_xLineika*> kNine(NineCollections(), NineCollections() + 9);

// Every slot of the nine collections live (3,049 figures), each linked to
// the figure of the same slot number in the next collection, cubes in colour
// groups; saved as block files of stage 12 under a temporary folder that
// becomes the current folder.
void WriteFullStage() {
  static int done = 0;
  if (done) return;
  done = 1;
  char tmpl[] = "/tmp/zor_world_bench_XXXXXX";
  if (mkdtemp(tmpl) == nullptr || chdir(tmpl) != 0) std::abort();
  static std::string folder = tmpl;
  std::atexit([] { std::filesystem::remove_all(folder); });
  org2n[org2::AktivIPPI] = ippi_Game;
  ArenV[1].EtapNom = 12;
  ArenV[1].NaviOn = ArenV[1].AntiOn = ArenV[1].VragiOn = 1;
  Rand2Seed(12);
  ResetMega();
  for (Fgr_xLineika* c : kNine) {
    c->ClearSlots();
    for (int i = 0; i <= c->capacity; ++i) {
      t_Fgr& f = c->fgr[i];
      f.n[n_Fgr_Status] = 1;
      f.n[n_Fgr_Active] = 1;
      f.n[n_Fgr__Wrk] = c == &Kub ? wrk_Kubik : c == &FgrWarFly ? wrk_WarFly : wrk_GabarNorm;
      f.SetPos(RandCoord(1000), RandCoord(20), RandCoord(1000));
      if (c == &Kub) {
        f.n[n_Fgr_u1] = Rand2(1, 4);
        f.n[n_Fgr_SpecSwap] = i % 2 ? 240 : 0;
      }
      f.GetCheck_LogIndex();
    }
  }
  for (int k = 0; k < 8; ++k)
    for (int i = 0; i <= kNine[k]->capacity && i <= kNine[k + 1]->capacity; ++i)
      kNine[k]->fgr[i].LinkNorm(1, &kNine[k + 1]->fgr[i]);
  for (Fgr_xLineika* c : kNine)
    if (c->_Save_Block(12, "") != 1) std::abort();
}

void BM_LoadFullStage(benchmark::State& state) {
  WriteFullStage();
  int slots = 0;
  for (Fgr_xLineika* c : kNine) slots += c->capacity + 1;
  for (auto _ : state) {
    LoadStageCollections(12, "");
  }
  state.counters["records"] = slots;
  state.SetItemsProcessed(state.iterations() * slots);
}
BENCHMARK(BM_LoadFullStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
