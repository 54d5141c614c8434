// Cost of one world step of the game frame without drawing: an empty stage,
// a stage whose collections are all full, and a full stage in battle; and,
// loaded from a scratch copy of the built game folder (run under Xvfb),
// default stage 1 and the generator's full test stage (every collection a
// stage saves filled to capacity). The full stages must stay under 1 ms a step.
// Each runs with the collection grids (argument 1) and with the full scans
// they replace (argument 0).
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
#include "scene/scene.h"
#include "sim/sim.h"
#include "tools/heightpic.h"
#include "world/factories.h"
#include "world/ifc.h"
#include "world/placement.h"
#include "world/shots.h"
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

// The query path of argument 0, named in the label.
std::string QueryPath(benchmark::State& state) {
  FgrGrid_On = static_cast<int>(state.range(0));
  return FgrGrid_On ? "grid" : "scan";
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
  state.SetLabel(QueryPath(state));
  const int live = FillStage(full);
  StageStart();
  for (auto _ : state) {
    gMilli += 16;
    _Game_Sbor::Update(1);
    if (ArenV[1].TimeLeft < 60000) ArenV[1].TimeLeft = 1800000;
  }
  state.counters["figures"] = live;
  FillStage(0);
  FgrGrid_On = 1;
}

// Terrain piece 0 from a hilly 257 picture (2048 units a side).
void BattleTerrain() {
  static std::string path;
  if (path.empty()) {
    char t[] = "/tmp/zor_game_bench_XXXXXX";
    path = std::string(mkdtemp(t) ? t : "/tmp") + "/h257.tga";
    heightpic::WriteTga(heightpic::Hills(257, 60, 30, 4), path);
  }
  Land_SbrosAll();
  Land[0].Init(&path[0], 0, 1, 0, 8, 0, 0, 0);
  ArenV[1].LandLast = 0;
}

float GroundAt(float x, float z) {
  float y = 0;
  Land_Wld::OtrezY_PereAnBase(y, mV3(x, 500, z), 1000);
  return y;
}

// A point on the ground within r of the craft at the middle.
mV3 Near(float r, float up) {
  const float x = Rand2F(-r, r, 1000), z = Rand2F(-r, r, 1000);
  return mV3(x, GroundAt(x, z) + up, z);
}

// Every collection filled with its own kinds through their factories: ground
// enemies and flyers, fire, acid and thunder balls round the craft; cannon and
// rocket turrets loaded and in reach, spawners, cubes, medals, platforms,
// sectors and zones; player shots and enemy rockets in flight.
void FillBattle() {
  for (Fgr_xLineika* c : kCollections) c->ClearSlots();
  Rand2Seed(11);
  ArenV[1].VragiOn = ArenV[1].NaviOn = ArenV[1].AntiOn = 1;
  Glob_NewVrag1Wait = 0;
  Rulo[Rulo_Player].LoadFromTxt(ZOR_BENCH_DATA "/base/rulo-v3e.txt");
  t_Fgr& hero = Fgr_MVert.fgr[0];
  const mV3 h(0, GroundAt(0, 0) + 5, 0);
  hero.n[n_Fgr_Status] = hero.n[n_Fgr_Active] = 1;
  hero.n[n_Fgr__Wrk] = wrk_MainVert;
  hero.SetPos(h);
  hero.obb.Set(h, mV3(1.5f, 0.5f, 2), mV3(1, 1, 1));
  hero.box.SetHalfs(1.5f, 0.5f, 2);
  hero.box.SinhroToPivot(h.x, h.y, h.z);
  hero.nf[nf_Fgr_FreeRadius] = 2;
  hero.DoAngles();
  HeroV[1].pos = h;
  for (int i = 1; i <= Fgr_Vr1.capacity; ++i) {
    t_Fgr& e = Fgr_Vr1.fgr[i];
    if (Fgr_Vr1_InitFromCode(&e, wrk_Vrag1, 0)) e.SetPos(Near(300, 1));
  }
  for (int i = 1; i <= FgrWarFly.capacity; ++i) {
    t_Fgr& f = FgrWarFly.fgr[i];
    Snar_IFC_StPos = Near(250, 30);
    Snar_IFC_Mtr.Identity();
    const int kind = i % 3 == 0 ? wrk_WarFly : i % 3 == 1 ? wrk_WarBall : wrk_GromBall;
    if (FgrWarFly_InitFromCode(&f, kind, i % 2) == 0) continue;
    f.SetPos(Snar_IFC_StPos);
    if (kind == wrk_GromBall) f.n[n_Fgr_LifeTimeLeft] = 100000000;
  }
  for (int i = 1; i <= i1_m0.capacity; ++i) {
    t_Fgr& t = i1_m0.fgr[i];
    const int kind = i <= 2 ? wrk_Spawner : i <= 4 ? wrk_SpawnerCiv : wrk_VragPushka;
    if (IFC_i1_m0::i1_m0_InitFromCode(&t, kind, kind == wrk_VragPushka ? 1 + i % 4 : 0) == 0)
      continue;
    t.SetPos(Near(200, 0));
    t.n[28] = 100000;  // charges for the whole run
    t.nf[36] = 180;
  }
  for (int i = 1; i <= Kub.capacity; ++i) {
    GP_RunTimeSpawn = 1;
    RunTimeSpawnP = Near(400, 2);
    Kub_InitFromCode(&Kub.fgr[i], wrk_Kubik, 1 + i % 4, 0);
    GP_RunTimeSpawn = 0;
  }
  for (int i = 1; i <= Fish.capacity; ++i) {
    GP_RunTimeSpawn = 1;
    RunTimeSpawnP = Near(400, 2);
    if (Fish_InitFromCode(&Fish.fgr[i], wrk_Medals, 10 + i % 8)) Fish.fgr[i].SetPos(RunTimeSpawnP);
    GP_RunTimeSpawn = 0;
  }
  for (int i = 1; i <= Holm.capacity; ++i)
    if (Holm_InitFromCode(&Holm.fgr[i], wrk_Sektor, 0)) Holm.fgr[i].SetPos(Near(600, 0));
  for (int i = 1; i <= Plato.capacity; ++i)
    if (Plato_InitFromCode(&Plato.fgr[i], wrk_Plato, 0)) Plato.fgr[i].SetPos(Near(800, 60));
  for (int i = 1; i <= Zon.capacity; ++i)
    if (Zon_InitFromCode(&Zon.fgr[i], wrk_LZon, 0)) Zon.fgr[i].SetPos(Near(800, 5));
  for (int i = 1; i <= Snar.capacity; ++i) {
    Snar_IFC_StPos = h + mV3(Rand2F(-40, 40, 80), 3, Rand2F(-40, 40, 80));
    Snar_IFC_Mtr.Identity();
    Snar_IFC_pOrigin = i % 2 ? nullptr : &i1_m0.fgr[5];
    Snar_AnZakaz(i % 2 ? wrk_Snar : wrk_SnarV1, 0);
  }
  Snar_IFC_pOrigin = nullptr;
}

void BM_WorldStep_EmptyStage(benchmark::State& state) { RunSteps(state, 0); }
void BM_WorldStep_FullStage(benchmark::State& state) { RunSteps(state, 1); }

BENCHMARK(BM_WorldStep_EmptyStage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_FullStage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The full stage in battle, set up again every 250 steps (3 s of play) so
// that it stays crowded.
void BM_WorldStep_BattleStage(benchmark::State& state) {
  state.SetLabel(QueryPath(state));
  StageStart();
  BattleTerrain();
  FillBattle();
  int live = 0;
  for (Fgr_xLineika* c : kCollections)
    for (int i = 0; i <= c->capacity; ++i) live += c->fgr[i].n[n_Fgr_Status] > 0;
  int k = 0;
  for (auto _ : state) {
    if (++k % 250 == 0) {
      state.PauseTiming();
      FillBattle();
      state.ResumeTiming();
    }
    gMilli += 16;
    _Game_Sbor::Update(1);
    if (ArenV[1].TimeLeft < 60000) ArenV[1].TimeLeft = 1800000;
    if (Count1.General_Armor < 500) Count1.General_Armor = 3000;
  }
  state.counters["figures"] = live;
  FillStage(0);
  Land_SbrosAll();
  FgrGrid_On = 1;
}
BENCHMARK(BM_WorldStep_BattleStage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
  const std::string path = QueryPath(state);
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
  state.SetLabel("e" + std::to_string(n) + " " + path);
}

void BM_WorldStep_DefaultStage1(benchmark::State& state) { RunLoadedStage(state, 1); }
void BM_WorldStep_GeneratedFullStage(benchmark::State& state) { RunLoadedStage(state, kFullStage); }

BENCHMARK(BM_WorldStep_DefaultStage1)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_GeneratedFullStage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
