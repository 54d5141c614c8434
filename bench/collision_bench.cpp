// Cost of the collision primitives: the oriented-box segment test and the
// Box0 overlap test, in calls per second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "foundation/geom.h"
#include "foundation/obb.h"

namespace {

// A power of two, so that i = (i + 1) & (kN - 1) in the timed loops wraps without a division: 1023
// + 1 = 1024, and 1024 & 1023 = 0. Any other size would leave entries unvisited.
const int kN = 1024;

float Rnd(float lo, float hi) { return lo + (hi - lo) * (std::rand() / (float)RAND_MAX); }

// The fixed seed gives equal tables for equal reach within one build. The order in which set()'s
// arguments are evaluated is up to the compiler, so another one may deal the same draws to other
// axes.
struct Segments {
  mV3 a[kN], b[kN];
  explicit Segments(float reach) {
    std::srand(7);
    for (int i = 0; i < kN; ++i) {
      a[i].set(Rnd(-reach, reach), Rnd(-reach, reach), Rnd(-reach, reach));
      b[i].set(Rnd(-reach, reach), Rnd(-reach, reach), Rnd(-reach, reach));
    }
  }
};

cdOBB TurnedBox() {
  cdOBB o;
  o.Set(mV3(0, 0, 0), mV3(1, 0.5f, 2), mV3(1, 1, 1));
  o.GL_DoAnglesYBase(10, 35, -5);
  return o;
}

// Random segments around the box: a mix of hits and misses.
void BM_ObbSegment(benchmark::State& state) {
  // Static, so the table is filled on the first call only, though the library may call the
  // function several times while it settles the iteration count.
  static const Segments segs(3);
  cdOBB o = TurnedBox();
  int i = 0, hits = 0;
  for (auto _ : state) {
    hits += o.OtrezPere_OBB_Triugs(segs.a[i], segs.b[i]);
    i = (i + 1) & (kN - 1);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
  // The share shows whether the mix holds: 256 hits in 1024 iterations give 0.25. Zero iterations
  // divide by 1 instead.
  state.counters["hit_share"] = benchmark::Counter(
      static_cast<double>(hits) / static_cast<double>(state.iterations() ? state.iterations() : 1));
}
BENCHMARK(BM_ObbSegment);

// Segments far off the box: every one of the ten triangles is tested.
void BM_ObbSegmentMiss(benchmark::State& state) {
  static const Segments segs(3);
  cdOBB o = TurnedBox();
  // Segment ends stay within 3 of the origin on each axis, far short of x = 50.
  o.Move(mV3(50, 0, 0));
  int i = 0, hits = 0;
  for (auto _ : state) {
    hits += o.OtrezPere_OBB_Triugs(segs.a[i], segs.b[i]);
    i = (i + 1) & (kN - 1);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ObbSegmentMiss);

void BM_ObbSphere(benchmark::State& state) {
  static const Segments pts(4);
  cdOBB o = TurnedBox();
  int i = 0, hits = 0;
  for (auto _ : state) {
    hits += o.PereSfer(pts.a[i], 0.5f);
    i = (i + 1) & (kN - 1);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ObbSphere);

// One box against a table of boxes, as the broad pass does.
void BM_Box0Overlap(benchmark::State& state) {
  static Box0 boxes[kN];
  // Refilled on each call, yet with the same boxes, because the seed is set again.
  std::srand(11);
  for (Box0& b : boxes) {
    float x = Rnd(-20, 20), y = Rnd(-5, 5), z = Rnd(-20, 20);
    b.SinhroToPivot(x, y, z);
    b.SetHalfs(Rnd(0.5f, 3), Rnd(0.5f, 3), Rnd(0.5f, 3));
  }
  Box0 me;
  me.SetHalfs(2, 1, 2);
  int i = 0, hits = 0;
  for (auto _ : state) {
    hits += gt3D::Box0_PereBox0(&me, &boxes[i], 0.001f);
    i = (i + 1) & (kN - 1);
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Box0Overlap);

void BM_TriugLine(benchmark::State& state) {
  static const Segments segs(2);
  // A right triangle in the plane y = 0; segments with both ends above or below it miss.
  const mV3 a(-1, 0, -1), b(1, 0, -1), c(-1, 0, 1);
  int i = 0, hits = 0;
  mV3 out;
  for (auto _ : state) {
    hits += gt3D::_TriugLinePere_V(a, b, c, segs.a[i], segs.b[i], &out);
    i = (i + 1) & (kN - 1);
  }
  benchmark::DoNotOptimize(hits);
  benchmark::DoNotOptimize(out);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriugLine);

}  // namespace

BENCHMARK_MAIN();
