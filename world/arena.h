// Stage variables Arena_vars: entry 1 of ArenV is the live stage, entry 0 the
// copy taken when a start succeeds.
#pragma once

// 56 four-byte words from the stage description and the stage start, then
// three words the menu and the game keep for the stage. Copied by assignment.
struct Arena_vars {
  int Loaded;        // 1 once the stage has started
  int SpareA, SpareB;
  int TimeReserv;    // second stage time, ms (TimeZna)
  int TimeLeft;      // the stage's time, ms (TimeZna); counted down by the game
  int NaviOn, NaviLock, AntiOn, AntiLock, VragiOn, VragiLock;  // level options
  int FonKind;       // 0 sky belt and cloud dome, 1..3 sky box
  int ReservA, ReservB, ReservC, ReservD;
  int LandLast;      // last terrain piece (pieces 0..LandLast)
  int ArenaX;        // special arena: 0 none, 1 accepted, else refused
  int ArenaXUpd;     // non-zero: the per-frame arena hook runs
  int PrizeMedal[3]; // medal ids of the three prizes, 0 none
  int MonolitOn;     // boundary walls on
  int EtapNom;       // stage number
  float FogClr[4];   // fog colour RGBA
  float SkyClr[4];   // clear colour RGBA
  float SunAmbient[3], SunDiffuse[3], SunSpecular[3];  // light 0
  float SkyDY;       // sky height above the camera
  float CloudDY;     // cloud dome height above the sky belt
  float StartPos[3]; // start of the player's craft
  float StartYaw;    // degrees
  float MonolitXMin, MonolitXMax, MonolitZMin, MonolitZMax;
  float DamageY;     // below it the player takes damage every frame
  float SlopeFloorY; // below this support height no steep-slope push
  float TopY;        // above it the craft is pushed down
  float SlopeNormY;  // ground normal y below which a slope is steep
  float ReservE;
  int LevelNom;      // level 1..48, written by the menu when a level is chosen
  int AntiCopy;      // copy of the anti switch

  Arena_vars() { SbrosZna(); }
  // Every field to its default.
  void SbrosZna();
  // TimeLeft into 2..30 min, TimeReserv into 8..30 min; negative times become 30 min.
  void TimeZna();
};

extern Arena_vars ArenV[2];
