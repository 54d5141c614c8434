// Cost of the simulation's main road: one frame of the hero's motion step in
// a full stage, and the vertical support probe with every trampoline and
// platform slot filled over a 513 x 513 terrain piece.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "app/globals.h"
#include "app/modes.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "tests/support/live_fgr.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

// Terrain piece 0 from a hilly 513 picture (4096 units a side).
void BuildTerrain() {
  static int built = 0;
  if (built) return;
  built = 1;
  char t[] = "/tmp/zor_sim_bench_XXXXXX";
  const std::string folder = mkdtemp(t) ? t : "/tmp";
  const std::string path = folder + "/h513.tga";
  heightpic::WriteTga(heightpic::Hills(513, 80, 40, 5), path);
  Land_SbrosAll();
  Land[0].Init(&std::string(path)[0], 0, 1, 0, 8, 0, 0, 0);
  ArenV[1].LandLast = 0;
}

// Holm full of trampolines and Plato full of platforms scattered over the piece.
void FillHolmPlato() {
  Rand2Seed(3);
  for (int i = 0; i <= Holm.capacity; ++i) {
    LiveCube(Holm, i, wrk_Trampa, mV3(Rand2F(-2000, 2000, 4000), 100, Rand2F(-2000, 2000, 4000)), 4);
    Holm.fgr[i].nf[nf_Fgr_StolbH] = 4;
  }
  for (int i = 0; i <= Plato.capacity; ++i)
    LiveCube(Plato, i, wrk_Plato, mV3(Rand2F(-2000, 2000, 4000), 120, Rand2F(-2000, 2000, 4000)), 10);
}

void BM_OtrezY_PereAnBase_FullHolmPlato(benchmark::State& state) {
  BuildTerrain();
  FillHolmPlato();
  static mV3 pts[4096];
  Rand2Seed(7);
  for (mV3& p : pts) p.set(Rand2F(-2000, 2000, 40000), Rand2F(0, 200, 200), Rand2F(-2000, 2000, 40000));
  int i = 0, found = 0;
  float y = 0;
  for (auto _ : state) {
    found += Land_Wld::OtrezY_PereAnBase(y, pts[i], 5);
    i = (i + 1) & 4095;
  }
  benchmark::DoNotOptimize(found);
  benchmark::DoNotOptimize(y);
}
BENCHMARK(BM_OtrezY_PereAnBase_FullHolmPlato);

// The seven near-list collections filled to capacity, spread over the piece,
// with a handful of figures round the craft.
void FillNearCollections() {
  Fgr_xLineika* const lists[7] = {&Zon, &Fish, &Kub, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};
  const int kinds[7] = {wrk_LZon, wrk_FishPoint, wrk_Kubik, wrk_WallOBB, wrk_OnlyDekor, wrk_WarFly,
                        wrk_Vrag1};
  Rand2Seed(5);
  for (int k = 0; k < 7; ++k) {
    Fgr_xLineika& l = *lists[k];
    for (int i = 0; i <= l.capacity; ++i) {
      const bool near = i < 3;
      const mV3 p = near ? mV3(Rand2F(-6, 6, 60), 85, Rand2F(-6, 6, 60))
                         : mV3(Rand2F(-2000, 2000, 4000), 90, Rand2F(-2000, 2000, 4000));
      LiveCube(l, i, kinds[k], p, 1.5f);
    }
  }
}

void BM_RootMovingFgr_HeroFullStage(benchmark::State& state) {
  BuildTerrain();
  Holm.ClearSlots();
  Plato.ClearSlots();
  FillNearCollections();
  org2n[org2::AktivIPPI] = ippi_Game;
  gFrameTime = GFrameTime = 16;
  Rulo[Rulo_Player].LoadFromTxt(ZOR_BENCH_DATA "/base/rulo-v3e.txt");
  t_Car& car = Rulo[Rulo_Player];
  car.n[tCar::MoveMode] = 2;
  car.nf[tCar::nf_Speed1] = 0.02f;
  HeroV[1].kmdGaz = 1;
  car.n[tCar::ForwPush] = 1;
  float ground = 0;
  Land[0].GetYPereWithVertikLine(0, ground, 0);
  LiveCube(Fgr_MVert, 0, wrk_MainVert, mV3(0, ground + 5, 0), 2);
  t_Fgr& hero = Fgr_MVert.fgr[0];
  int k = 0;
  for (auto _ : state) {
    if ((++k & 255) == 0) {  // back to the middle of the crowd now and then
      state.PauseTiming();
      hero.SetPos(mV3(0, ground + 5, 0));
      state.ResumeTiming();
    }
    HeroV[1].pos = hero.obb.pos;
    _Root_MovingFgr(&hero);
  }
  benchmark::DoNotOptimize(hero.obb.pos);
}
BENCHMARK(BM_RootMovingFgr_HeroFullStage);

// 75 player shots fanned out round the craft, speed 0.1 per ms, born.
void LaunchShots(int variant, const mV3& at) {
  for (int i = 0; i < 75; ++i) {
    LiveCube(Snar, i, wrk_Snar, at + mV3(0, 1 + (i % 3), 0), 0.3f);
    t_Fgr& s = Snar.fgr[i];
    s.nf[nf_Fgr_FreeRadius] = 0.5f;
    s.nf[nf_Fgr_RotY] = i * 4.8f;
    s.DoAngles();
    s.nf[nf_Fgr_uf1] = 0.1f;
    s.n[n_Fgr_u1] = s.n[n_Fgr_u1_] = 10;
    s.n[n_Fgr_LifeTimeLeft] = 100000;
    s.n[n_Fgr_u5_] = 40;
    s.n[n_Fgr_ZvKan] = -1;
    s.n[n_Fgr_VersWrkIFC] = variant;
  }
}

// One world frame of the craft and 75 shots in flight in the full stage:
// argument 0 takes the fast path, 3 the sub-steps.
void BM_WorldFrame_75Shots(benchmark::State& state) {
  BuildTerrain();
  Holm.ClearSlots();
  Plato.ClearSlots();
  FillNearCollections();
  org2n[org2::AktivIPPI] = ippi_Game;
  gFrameTime = GFrameTime = 16;
  float ground = 0;
  Land[0].GetYPereWithVertikLine(0, ground, 0);
  LiveCube(Fgr_MVert, 0, wrk_MainVert, mV3(0, ground + 5, 0), 2);
  Snar.ClearSlots();
  const mV3 at(0, ground + 6, 0);
  LaunchShots(static_cast<int>(state.range(0)), at);
  // The shots' lights fall inside the camera box, as in play.
  const Box0 oldCamBox = Glob_KameraOptimBox;
  Glob_KameraOptimBox = Box0();
  Glob_KameraOptimBox.SinhroToPivot(at.x, at.y, at.z);
  Glob_KameraOptimBox.SetHalfs(1000, 1000, 1000);
  MuS.ResetOnLoadNewLevel();
  int k = 0;
  for (auto _ : state) {
    if ((++k & 31) == 0) {  // back into the crowd before they leave it
      state.PauseTiming();
      LaunchShots(static_cast<int>(state.range(0)), at);
      state.ResumeTiming();
    }
    HeroV[1].pos = Fgr_MVert.fgr[0].obb.pos;
    Fgr_MVert._Update();
    Snar._Update();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
  }
  Snar.ClearSlots();
  MuS.ResetOnLoadNewLevel();
  Glob_KameraOptimBox = oldCamBox;
}
BENCHMARK(BM_WorldFrame_75Shots)->Arg(0)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
