/*
 * Gives the stage record its defaults and brings its two times into range. The constructor runs
 * the same reset, so both entries of ArenV hold defaults before a stage is read.
 */
#include "world/arena.h"

Arena_vars ArenV[2];

void Arena_vars::SbrosZna() {
  Loaded = SpareA = SpareB = TimeReserv = TimeLeft = 0;
  NaviOn = NaviLock = AntiOn = AntiLock = VragiOn = VragiLock = 0;
  FonKind = ReservA = ReservB = ReservC = ReservD = LandLast = ArenaX = ArenaXUpd = 0;
  PrizeMedal[0] = PrizeMedal[1] = PrizeMedal[2] = 0;
  MonolitOn = EtapNom = 0;
  for (int i = 0; i < 3; ++i) {
    FogClr[i] = SkyClr[i] = 0;
    SunAmbient[i] = 0.5f;
    SunDiffuse[i] = 1;
    SunSpecular[i] = 0.3f;
    StartPos[i] = 0;
  }
  FogClr[3] = SkyClr[3] = 1;
  SkyDY = CloudDY = StartYaw = 0;
  MonolitXMin = MonolitZMin = -992;
  MonolitXMax = MonolitZMax = 992;
  DamageY = -200;
  SlopeFloorY = 100;
  TopY = 900;
  SlopeNormY = 0.5f;
  ReservE = 1.5f;
  LevelNom = AntiCopy = 0;
}

// A negative time becomes the maximum before the lower bound is tested: with lo = 120000, -1 gives
// 1800000 but 0 gives 120000.
static void TimeClamp(int& t, int lo) {
  const int hi = 1800000;
  if (t < 0) t = hi;
  if (t < lo) t = lo;
  if (t > hi) t = hi;
}

void Arena_vars::TimeZna() {
  TimeClamp(TimeLeft, 120000);
  TimeClamp(TimeReserv, 480000);
}
