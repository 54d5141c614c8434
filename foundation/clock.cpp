// Frame clock, per-frame scaling and the stepping helpers of zn.
#include "foundation/clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/switches.h"

t_TimerQPerf timerQPerf;
unsigned gMilli = 0;
unsigned gMilli_Old = 0;
int gMilli_SwapEvent = 0;
int gFrameTime = 0;
// gFrameTime scales the global FrT and FrT_odd, while GFrameTime drives zn::FrT, ToZero and
// ToZeroi, so changing one leaves the other group as it was.
int GFrameTime = 0;

namespace {

using SteadyClock = std::chrono::steady_clock;

int RealFrequency(long long* freq) {
  *freq = 1000000000LL;
  return 1;
}

long long RealCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
      .count();
}

// Milliseconds since the system started (the monotonic clock's epoch), low 32 bits.
unsigned RealTimeGetTime() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch())
          .count();
  return static_cast<unsigned>(static_cast<unsigned long long>(ms));
}

ClockSource g_source = {RealFrequency, RealCounter, RealTimeGetTime};

}  // namespace

// Swapping the source leaves timerQPerf alone, so QueryPFTik goes on subtracting the start taken
// from the earlier source until TimerInit runs again.
void ClockSetSource(const ClockSource* src) {
  g_source.queryFrequency = (src && src->queryFrequency) ? src->queryFrequency : RealFrequency;
  g_source.queryCounter = (src && src->queryCounter) ? src->queryCounter : RealCounter;
  g_source.timeGetTime = (src && src->timeGetTime) ? src->timeGetTime : RealTimeGetTime;
}

unsigned ClockTimeGetTime() { return g_source.timeGetTime(); }

void TimerInit() {
  std::memset(&timerQPerf, 0, sizeof timerQPerf);
  long long freq = 0;
  // The real source reports 1000000000 and takes this branch; the millisecond branch needs an
  // installed source that returns 0 or a frequency not above zero. The memset leaves the start
  // field of the other branch at 0.
  if (g_source.queryFrequency(&freq) && freq > 0) {
    timerQPerf.frequency = freq;
    timerQPerf.performance_timer_start = g_source.queryCounter();
    timerQPerf.performance_timer = 1;
    org2n[org2::UseQueryPF] = 1;
    timerQPerf.resolution = 1.0 / static_cast<double>(freq);
  } else {
    timerQPerf.performance_timer = 0;
    org2n[org2::UseQueryPF] = 0;
    timerQPerf.mm_timer_start = g_source.timeGetTime();
    timerQPerf.resolution = 0.001;
    timerQPerf.frequency = 1000;
  }
}

int QueryPFTik() {
  if (timerQPerf.performance_timer) {
    const long long ticks = g_source.queryCounter() - timerQPerf.performance_timer_start;
    const double ms = static_cast<double>(ticks) * timerQPerf.resolution * 1000.0;
    const long long whole = static_cast<long long>(ms);
    return static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(whole)));
  }
  // Unsigned subtraction stays right across the timer's wrap: start 4294967290 and now 10 give 16
  // ms.
  return static_cast<int>(g_source.timeGetTime() - timerQPerf.mm_timer_start);
}

int sysTime() {
  if (org2n[org2::UseQueryPF]) return QueryPFTik();
  return static_cast<int>(g_source.timeGetTime());
}

float FrT(float x, int abs) {
  if (gFrameTime <= 1) return x;
  const float p = x * static_cast<float>(gFrameTime);
  return abs ? std::fabs(p) : p;
}

float FrT_odd(float x, int n) {
  const int s = n + gFrameTime;
  return s > 1 ? x * static_cast<float>(s) : x;
}

namespace zn {

float FrT(float x) { return GFrameTime > 1 ? x * static_cast<float>(GFrameTime) : x; }
float FrT(float x, const int& n) { return n > 1 ? x * static_cast<float>(n) : x; }

void Abs(float& x) {
  if (x < 0) x = -x;
}
float Absf(float x) {
  Abs(x);
  return x;
}
int Absi(int x) { return x < 0 ? -x : x; }

int Outf(float v, float lo, float hi) { return (v < lo || v > hi) ? 1 : 0; }

int ToDn(float& v, float lim) {
  if (v > lim) {
    v = lim;
    return 1;
  }
  return 0;
}

int Tram(float& v, float lo, float hi) {
  if (v < lo) {
    v = lo;
    return 1;
  }
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

int res1(float x, float& out) {
  out = x;
  return 1;
}

// Moves v one step towards target and returns 1 only when the step went past it and was cut back.
// Landing exactly on target returns 0, which is why Climb tests the tolerance again afterwards. A
// negative step would move v away.
int PribProvPivB(float& v, const float& step, const float& target) {
  if (v > target) {
    v = v - step;
    if (v < target) {
      v = target;
      return 1;
    }
    return 0;
  }
  if (v < target) {
    v = v + step;
    if (v > target) {
      v = target;
      return 1;
    }
    return 0;
  }
  return 0;
}

// Returns 1 once out is target, 0 while still on the way. With step 3, target 10 and tol 1, 4
// becomes 7 with 0; 8 would pass 10, so out is 10 with 1.
int Climb(float& out, float v, float step, float target, float tol) {
  Abs(step);
  Abs(tol);
  if (!Outf(v, target - tol, target + tol)) return res1(target, out);
  if (PribProvPivB(v, step, target)) return res1(target, out);
  if (!Outf(v, target - tol, target + tol)) return res1(target, out);
  out = v;
  return 0;
}

int Climb2(float& v, float step, float target, float tol) { return Climb(v, v, step, target, tol); }

float fClimbf(float v, float step, float target, float tol) {
  float out = v;
  Climb(out, v, step, target, tol);
  return out;
}

void Climbf(float& v, float step, float target, float tol) { v = fClimbf(v, step, target, tol); }

// Adds or removes a single period, so v has to lie within one period of the range; ModRing handles
// larger distances. A v equal to period is kept, not turned into 0.
int Ring1(float& v, float period) {
  if (v < 0) {
    v = v + period;
    return 1;
  }
  if (v > period) {
    v = v - period;
    return 1;
  }
  return 0;
}

float Ring1f(float v, float period) {
  Ring1(v, period);
  return v;
}

int ModTms(int a, int b) { return std::abs(a / b); }

// Wraps by a whole number of periods: with period 360, 725 loses 2 * 360 and becomes 5, and -30
// gains (0 + 1) * 360 and becomes 330.
void ModRing(float& v, float period) {
  Abs(period);
  const int p = static_cast<int>(period);
  if (p < 1) return;  // no whole period to wrap by
  if (v < 0) {
    v = v + static_cast<float>(ModTms(static_cast<int>(v), p) + 1) * period;
  } else if (v > period) {
    v = v - static_cast<float>(ModTms(static_cast<int>(v), p)) * period;
  }
}

// The window may hang over either end of the ring. With period 360 and window -5..5, 357 is above
// both 5 and 355, so it is inside and gives 0; with 355..365, 3 is below 5 and inside too.
int OutOnRingf(float v, float lo, float hi, float period) {
  const float half = period / 2;
  if (lo < 0 && v > half) return (v > hi && v > lo + period) ? 0 : 1;
  if (hi > period && v < half) return (v < lo && v < hi - period) ? 0 : 1;
  return (v < lo || v > hi) ? 1 : 0;
}

int Climb(float& out, float v, float step, float target, float tol, float period, int wrapTarget) {
  Abs(step);
  Abs(tol);
  Abs(period);
  // The caps hold a step to a fifth of the ring and the tolerance to a tenth: for period 360 a
  // step of 100 becomes 72.
  ToDn(step, 0.2f * period);
  ToDn(tol, 0.1f * period);
  if (wrapTarget) ModRing(target, period);
  Ring1(v, period);
  if (v == target) return res1(target, out);
  if (!OutOnRingf(v, target - tol, target + tol, period)) return res1(target, out);
  return Climb_Ring(out, v, step, target, tol, period);
}

int Climb2(float& v, float step, float target, float tol, float period) {
  return Climb(v, v, step, target, tol, period, 0);
}

// Tries the step both ways and keeps the one with the shorter way left. With period 360, v 350,
// target 10 and step 5, down leaves 25 from 345 and up leaves 15 from 355, so out is 355.
int Climb_Ring(float& out, const float& v_, const float& step_, const float& target_,
               const float& tol_, const float& period_) {
  // Copies: out may alias any of the inputs.
  const float v = v_, step = step_, target = target_, tol = tol_, period = period_;
  const float half = period * 0.5f;
  const float lo = target - tol;
  const float hi = target + tol;
  const float dn = v - step;
  if (!OutOnRingf(Ring1f(dn, period), lo, hi, period)) return res1(target, out);
  if (v > target && dn < target) return res1(target, out);
  // A step down through zero can pass a target near the top: v 5, step 12 and target 355 give dn
  // -7, below 355 - 360 = -5.
  if (v <= target && dn < 0 && target > half && dn < target - period) return res1(target, out);
  float t = dn > target ? target + period : target;
  float dDn = t - dn;
  if (dDn > half) dDn = period - dDn;

  const float up = v + step;
  if (!OutOnRingf(Ring1f(up, period), lo, hi, period)) return res1(target, out);
  if (v < target && up > target) return res1(target, out);
  if (v >= target && up > period && target < half && up > target + period) return res1(target, out);
  t = up > target ? target + period : target;
  float dUp = t - up;
  if (dUp > half) dUp = period - dUp;

  out = dDn > dUp ? up : dn;
  Ring1(out, period);
  if (OutOnRingf(out, lo, hi, period)) return 0;
  out = target;
  return 1;
}

void ToZero(int& t) {
  if (t > 0) t = t - GFrameTime;
  if (t < 0) t = 0;
}

void ToZero(int& t, const int& dt) {
  if (t > 0) t = t - dt;
  if (t < 0) t = 0;
}

int ToZeroi(int& t) {
  if (t > 0) {
    t = t - GFrameTime;
    if (t > 0) return 0;
  }
  if (t < 0) t = 0;
  return 1;
}

}  // namespace zn

// The last page is cut to what remains: 10 entries, window 4 and first 9 give 10 - 9 + 1 = 2.
int RootGrid1(int total, int window, int first) {
  if (total <= 0 || window <= 0 || first <= 0 || first > total) return 0;
  if (window > total) window = total;
  if (window + first - 1 > total) return total - first + 1;
  return window;
}

t_Mej::t_Mej() : start(gMilli), interval(1000) {}
t_Mej::t_Mej(unsigned interval_) : start(gMilli), interval(interval_) {}

// With the default interval, 1000 ms after start still gives 0 and 1001 ms gives 1 with ratio
// 1.001. On 0 ratio is not written.
int t_Mej::aTry(float& ratio) {
  if (start + interval >= gMilli) return 0;
  ratio = static_cast<float>(static_cast<double>(gMilli - start) / static_cast<double>(interval));
  start = gMilli;
  return 1;
}

MathExtra2::MathExtra2() {
  for (int n = 0; n < sysTime() % 100; ++n) (void)std::rand();
}

float MathExtra2::CosD(float degrees) const { return cosf(degrees / 57.29578f); }

MathExtra2 mMath;
