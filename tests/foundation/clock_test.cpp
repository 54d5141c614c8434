/*
 * Runs the timing helpers against a scripted clock, so that results can be compared as exact
 * numbers. The fixture installs three callbacks that answer from file-level variables; a test sets
 * those and then calls TimerInit, which picks the counter or the millisecond timer and fixes the
 * point that later readings count from. Frame scaling, countdowns and the interval timer work from
 * the globals gFrameTime, GFrameTime and gMilli instead, which tests assign by hand. These outlive
 * a test, so they are zeroed both before and after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/clock.h"
#include "foundation/switches.h"

namespace {

// Scripted clock: counter ticks and the millisecond timer are set by the test.
long long g_freq = 0;
long long g_count = 0;
unsigned g_ms = 0;
int ScriptFrequency(long long* f) {
  *f = g_freq;
  // A frequency of 0 also returns 0, which plays a machine without a counter and sends TimerInit
  // to the millisecond timer.
  return g_freq != 0;
}
long long ScriptCounter() { return g_count; }
unsigned ScriptMs() { return g_ms; }

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ClockSource src = {ScriptFrequency, ScriptCounter, ScriptMs};
    ClockSetSource(&src);
    org2n[org2::UseQueryPF] = 0;
    gMilli = 0;
    gFrameTime = 0;
    GFrameTime = 0;
  }
  void TearDown() override {
    // Null brings back the real source, so the script does not leak into tests that run later.
    ClockSetSource(nullptr);
    org2n[org2::UseQueryPF] = 0;
    gMilli = 0;
    gFrameTime = 0;
    GFrameTime = 0;
  }
};

TEST_F(ClockTest, CounterIsUsedWhenPresent) {
  g_freq = 1000000;
  // The count starts far from 0, so the reading of 0 right after TimerInit shows that the starting
  // count is subtracted.
  g_count = 5000000;
  // A decoy: 777 would turn up in the results if the millisecond timer were read while a counter
  // is present.
  g_ms = 777;
  TimerInit();
  EXPECT_EQ(timerQPerf.performance_timer, 1);
  EXPECT_EQ(org2n[org2::UseQueryPF], 1);
  EXPECT_EQ(timerQPerf.frequency, 1000000);
  EXPECT_EQ(QueryPFTik(), 0);
  g_count += 2500999;  // 2500.999 ms, truncated
  EXPECT_EQ(QueryPFTik(), 2500);
  EXPECT_EQ(sysTime(), 2500);
}

TEST_F(ClockTest, FallsBackToMillisecondTimer) {
  g_freq = 0;
  g_ms = 10000;
  TimerInit();
  EXPECT_EQ(timerQPerf.performance_timer, 0);
  EXPECT_EQ(org2n[org2::UseQueryPF], 0);
  EXPECT_EQ(timerQPerf.frequency, 1000);
  EXPECT_DOUBLE_EQ(timerQPerf.resolution, 0.001);
  g_ms = 10250;
  EXPECT_EQ(QueryPFTik(), 250);
  // sysTime answers the raw timer, not the time since TimerInit.
  EXPECT_EQ(sysTime(), 10250);
}

TEST_F(ClockTest, RealSourceRuns) {
  ClockSetSource(nullptr);
  TimerInit();
  // Needs a host that has a working performance counter.
  EXPECT_EQ(org2n[org2::UseQueryPF], 1);
  const int a = sysTime();
  EXPECT_GE(a, 0);
  // Two calls can fall into the same millisecond, so equal readings are accepted.
  EXPECT_GE(sysTime(), a);
}

TEST_F(ClockTest, FrameScaling) {
  // With 1 as second argument the values follow a power of the frame time: (-2)^1 = -2, then
  // (-2)^2 = 4. With 0 they follow a product: -2 * 2 = -4.
  gFrameTime = 1;
  EXPECT_FLOAT_EQ(FrT(-2, 1), -2);
  gFrameTime = 2;
  EXPECT_FLOAT_EQ(FrT(-2, 1), 4);
  EXPECT_FLOAT_EQ(FrT(-2, 0), -4);
  EXPECT_FLOAT_EQ(FrT_odd(3, 1), 9);   // 3 * (1 + 2)
  EXPECT_FLOAT_EQ(FrT_odd(3, -1), 3);  // s = 1
  GFrameTime = 1;
  EXPECT_FLOAT_EQ(zn::FrT(0.5f), 0.5f);
  GFrameTime = 16;
  EXPECT_FLOAT_EQ(zn::FrT(0.5f), 8);
  // A second argument of 3 keeps the current 16 from being the factor: 0.5 * 3 = 1.5.
  EXPECT_FLOAT_EQ(zn::FrT(0.5f, 3), 1.5f);
  EXPECT_FLOAT_EQ(zn::FrT(0.5f, 1), 0.5f);
}

TEST_F(ClockTest, ClampsAndTests) {
  float v = -3;
  zn::Abs(v);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(zn::Absi(-4), 4);
  // The bound itself still counts as inside.
  EXPECT_EQ(zn::Outf(1, 1, 2), 0);
  EXPECT_EQ(zn::Outf(2.5f, 1, 2), 1);
  v = 5;
  // The result tells whether the value had to be lowered, so the second call, already at 4,
  // answers 0.
  EXPECT_EQ(zn::ToDn(v, 4), 1);
  EXPECT_EQ(v, 4);
  EXPECT_EQ(zn::ToDn(v, 4), 0);
  v = 5;
  // The bounds are crossed, lower 6 above upper 4: 5 is raised to 6, and the upper bound is not
  // applied after that.
  EXPECT_EQ(zn::Tram(v, 6, 4), 1);  // lower bound first
  EXPECT_EQ(v, 6);
}

TEST_F(ClockTest, PribProvPivBSnaps) {
  float v = 0, step = 1, target = 1;
  // The result reports an overshoot, not an arrival. 0 + 1 lands exactly on 1 and gives 0; 0 + 2
  // passes 1, is set back to it and gives 1.
  EXPECT_EQ(zn::PribProvPivB(v, step, target), 0);
  EXPECT_EQ(v, 1);
  v = 0;
  step = 2;
  EXPECT_EQ(zn::PribProvPivB(v, step, target), 1);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(zn::PribProvPivB(v, step, target), 0);  // already there
}

struct ClimbCase {
  float v, step, target, tol, period;  // period 0: linear
  float wantV;
  int wantResult;
};

TEST_F(ClockTest, Climb2LinearAndRing) {
  // On a ring of 360 the caps are 360 / 5 = 72 for the step and 360 / 10 = 36 for the tolerance.
  // So 5 moves to 77 rather than 105, and 131, which is 49 from 180, has not arrived although 50
  // was asked for.
  const ClimbCase cases[] = {
      {10, 3, 0, 2, 0, 7, 0},
      {7, 3, 0, 2, 0, 4, 0},
      {4, 3, 0, 2, 0, 0, 1},       // 1 lies inside the band
      {0, -3, 10, -1, 0, 3, 0},    // signs dropped
      {9.5f, 3, 10, 1, 0, 10, 1},  // already inside
      {350, 20, 10, 1, 360, 10, 1},    // up candidate wraps onto the target
      {10, 20, 350, 1, 360, 350, 1},   // down candidate wraps onto the target
      {5, 100, 180, 50, 360, 77, 0},   // step capped to 72
      {130, 1, 180, 50, 360, 131, 0},  // tolerance capped to 36
      {0, 10, 180, 1, 360, 350, 0},    // a tie steps down
      {370, 5, 100, 1, 360, 15, 0},    // v wrapped first
      {100, 5, 100, 0, 360, 100, 1},
  };
  for (const ClimbCase& c : cases) {
    float v = c.v;
    const int r = c.period > 0 ? zn::Climb2(v, c.step, c.target, c.tol, c.period)
                               : zn::Climb2(v, c.step, c.target, c.tol);
    EXPECT_FLOAT_EQ(v, c.wantV) << "v=" << c.v << " target=" << c.target << " period=" << c.period;
    EXPECT_EQ(r, c.wantResult) << "v=" << c.v << " target=" << c.target << " period=" << c.period;
  }
}

TEST_F(ClockTest, ClimbValueForms) {
  EXPECT_FLOAT_EQ(zn::fClimbf(10, 3, 0, 2), 7);
  EXPECT_FLOAT_EQ(zn::fClimbf(4, 3, 0, 2), 0);
  float v = 10;
  zn::Climbf(v, 3, 0, 2);
  EXPECT_FLOAT_EQ(v, 7);
  // Starts at a value no case expects, so a call that leaves it unwritten would show.
  float out = -1;
  EXPECT_EQ(zn::Climb(out, 10, 3, 0, 2), 0);
  EXPECT_FLOAT_EQ(out, 7);
  // Wrapped target.
  EXPECT_EQ(zn::Climb(out, 350, 20, 370, 1, 360, 1), 1);
  EXPECT_FLOAT_EQ(out, 10);
}

TEST_F(ClockTest, RingWraps) {
  float v = -400;
  EXPECT_EQ(zn::Ring1(v, 360), 1);
  EXPECT_FLOAT_EQ(v, -40);  // one wrap only
  v = 360;
  // A value equal to the period stays as it is and counts as not wrapped.
  EXPECT_EQ(zn::Ring1(v, 360), 0);
  EXPECT_FLOAT_EQ(zn::Ring1f(370, 360), 10);

  struct Case {
    // Unlike Ring1, the wrap repeats until the value fits: -400 + 360 + 360 = 320. The top of the
    // ring is kept, so -360 ends at 360 and not at 0. A negative period works by its size, and a
    // period of 0.5 leaves the value alone.
    float v, period, want;
  } cases[] = {{-400, 360, 320}, {-360, 360, 360}, {-10, 360, 350}, {725, 360, 5},
               {360, 360, 360},  {-400, -360, 320}, {5, 0.5f, 5}};
  for (const Case& c : cases) {
    float w = c.v;
    zn::ModRing(w, c.period);
    EXPECT_FLOAT_EQ(w, c.want) << c.v << " on " << c.period;
  }
  EXPECT_EQ(zn::ModTms(-7, 2), 3);
}

TEST_F(ClockTest, OutOnRing) {
  // Bounds may run past either end of the ring: 355 is tested as -5 against -10..10, and 5 as 365
  // against 350..370.
  EXPECT_EQ(zn::OutOnRingf(355, -10, 10, 360), 0);
  EXPECT_EQ(zn::OutOnRingf(340, -10, 10, 360), 1);
  EXPECT_EQ(zn::OutOnRingf(5, 350, 370, 360), 0);
  EXPECT_EQ(zn::OutOnRingf(20, 350, 370, 360), 1);
  EXPECT_EQ(zn::OutOnRingf(100, 90, 110, 360), 0);
  EXPECT_EQ(zn::OutOnRingf(111, 90, 110, 360), 1);
}

TEST_F(ClockTest, Countdowns) {
  // One frame takes 5 off. ToZeroi answers 1 when the value is at zero, even if it was there
  // before the call; 6 leaves 1 and answers 0.
  GFrameTime = 5;
  int t = 5;
  EXPECT_EQ(zn::ToZeroi(t), 1);
  EXPECT_EQ(t, 0);
  EXPECT_EQ(zn::ToZeroi(t), 1);
  t = 6;
  EXPECT_EQ(zn::ToZeroi(t), 0);
  EXPECT_EQ(t, 1);
  t = 3;
  zn::ToZero(t);
  EXPECT_EQ(t, 0);
  t = -4;
  zn::ToZero(t);
  EXPECT_EQ(t, 0);
  t = 10;
  // The explicit 4 is subtracted in place of the frame time of 5.
  zn::ToZero(t, 4);
  EXPECT_EQ(t, 6);
}

TEST_F(ClockTest, IntervalTimerFiresAfterTheInterval) {
  gMilli = 0;
  t_Mej m;
  EXPECT_EQ(m.interval, 1000u);
  float ratio = 0;
  // Exactly the interval is not enough; it has to be exceeded, and until then ratio is left
  // untouched.
  gMilli = 1000;
  EXPECT_EQ(m.aTry(ratio), 0);
  EXPECT_EQ(ratio, 0);
  gMilli = 1001;
  EXPECT_EQ(m.aTry(ratio), 1);
  EXPECT_FLOAT_EQ(ratio, 1.001f);
  EXPECT_EQ(m.start, 1001u);  // re-based on the frame time
  EXPECT_EQ(m.aTry(ratio), 0);
  t_Mej fast(10);
  // The timer was built at 1001, so 11 ms have passed: 11 / 10 = 1.1.
  gMilli = 1012;
  EXPECT_EQ(fast.aTry(ratio), 1);
  EXPECT_FLOAT_EQ(ratio, 1.1f);
}

TEST_F(ClockTest, Paging) {
  struct Case {
    // The first item is 1-based. The result is how many items the window shows from there: 10
    // items from the 9th leave 10 - 9 + 1 = 2, while a first of 0 shows none.
    int total, window, first, want;
  } cases[] = {{10, 4, 9, 2}, {10, 4, 11, 0}, {3, 5, 1, 3}, {10, 4, 1, 4},
               {0, 4, 1, 0},  {10, 0, 1, 0},  {10, 4, 0, 0}, {10, 4, 7, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(RootGrid1(c.total, c.window, c.first), c.want) << c.total << " " << c.window << " " << c.first;
}

TEST_F(ClockTest, MathExtra) {
  EXPECT_NEAR(mMath.CosD(60), 0.5f, 1e-6);
  EXPECT_NEAR(mMath.CosD(180), -1.0f, 1e-6);
  g_ms = 42;  // draws 42 values
  std::srand(7);
  MathExtra2 m;
  (void)m;
  // The same seed repeats the same sequence, so this value matches the 43rd draw below only if the
  // constructor took exactly 42.
  const int afterCtor = std::rand();
  std::srand(7);
  for (int i = 0; i < 42; ++i) (void)std::rand();
  EXPECT_EQ(afterCtor, std::rand());
}

}  // namespace
