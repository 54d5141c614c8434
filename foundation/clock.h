// Frame clock, per-frame scaling and the stepping helpers of zn.
#pragma once

// The clock record; TimerInit fills it once.
struct t_TimerQPerf {
  long long frequency;       // ticks per second (1000 on the millisecond timer)
  double resolution;         // seconds per tick
  unsigned mm_timer_start;   // millisecond timer at start (millisecond timer only)
  unsigned char performance_timer;  // 1 when the performance counter is used
  long long performance_timer_start;  // counter at start (performance counter only)
};
extern t_TimerQPerf timerQPerf;

// Chooses and starts the clock; publishes the choice in org2n[106].
void TimerInit();
// Current time in ms: QueryPFTik() on the counter, else the raw ms timer.
int sysTime();
// Milliseconds since TimerInit.
int QueryPFTik();

// Clock source. The performance counter is a steady monotonic counter, the
// millisecond timer counts ms since process start. Tests may script both.
struct ClockSource {
  int (*queryFrequency)(long long* freq);  // 0 when there is no counter
  long long (*queryCounter)();
  unsigned (*timeGetTime)();
};
// Installs a source (null restores the real one). Null members use the real ones.
void ClockSetSource(const ClockSource* src);
// The millisecond timer of the current source.
unsigned ClockTimeGetTime();

// Frame clock values, set once per frame by the frame start.
extern unsigned gMilli;
extern unsigned gMilli_Old;
extern int gMilli_SwapEvent;
extern int gFrameTime;
extern int GFrameTime;

// x for this frame by gFrameTime; abs makes the scaled result non-negative.
float FrT(float x, int abs);
// x times (n + gFrameTime) when above 1.
float FrT_odd(float x, int n);

namespace zn {
float FrT(float x);
float FrT(float x, const int& n);
void Abs(float& x);
float Absf(float x);
int Absi(int x);
int Outf(float v, float lo, float hi);
int ToDn(float& v, float lim);
int Tram(float& v, float lo, float hi);
int res1(float x, float& out);
int PribProvPivB(float& v, const float& step, const float& target);
int Climb(float& out, float v, float step, float target, float tol);
int Climb2(float& v, float step, float target, float tol);
float fClimbf(float v, float step, float target, float tol);
void Climbf(float& v, float step, float target, float tol);
int Ring1(float& v, float period);
float Ring1f(float v, float period);
int ModTms(int a, int b);
void ModRing(float& v, float period);
int OutOnRingf(float v, float lo, float hi, float period);
int Climb(float& out, float v, float step, float target, float tol, float period, int wrapTarget);
int Climb2(float& v, float step, float target, float tol, float period);
int Climb_Ring(float& out, const float& v, const float& step, const float& target,
               const float& tol, const float& period);
void ToZero(int& t);
void ToZero(int& t, const int& dt);
int ToZeroi(int& t);
}  // namespace zn

// Entries shown on a page of `window` entries starting at entry `first` (from 1).
int RootGrid1(int total, int window, int first);

// Interval timer on gMilli.
struct t_Mej {
  unsigned start;
  unsigned interval;
  t_Mej();
  explicit t_Mej(unsigned interval);
  // 1 once strictly more than the interval has passed; ratio = elapsed / interval.
  int aTry(float& ratio);
};

struct MathExtra2 {
  MathExtra2();
  float CosD(float degrees) const;
};
extern MathExtra2 mMath;
