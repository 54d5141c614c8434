// STAND-INS for the simulation's records that the shell constructs and
// loads (vehicles, value lines, support points), until the simulation lands.
#pragma once

struct t_Fgr;

// STAND-IN vehicle description: 46 integer and 53 float parameters.
struct t_Car {
  static const int IntKlv = 46;
  static const int FloKlv = 53;
  int* mI;
  float* mF;
  int State[3];
  // STAND-IN members by the real record's names: n and nf are mI and mF.
  int* n;
  float* nf;

  t_Car();
  ~t_Car();
  t_Car(const t_Car&) = delete;
  t_Car& operator=(const t_Car&) = delete;

  // Header line, 46 integers, 53 floats, one per line; sets mI[0] to 1. 1 when the file opened.
  int LoadFromTxt(const char* path);
  void CopyTo(t_Car& dst) const;
  // STAND-IN: in gear g of 1..3, 1 when the speed nf[1] > nf[9 + g] - 2 nf[14].
  int isUporGear() const;
  // STAND-INS for the drive model until it lands: steering and the limits
  // do nothing, the stop zeroes the speed nf[1], the heat classes are 0.
  void PovorotGetZna(int left, int right, int in6, int in7, int mod1);
  void TryToLimit1();
  void TryToLimit3();
  void TryToZeroStop(int flag);
  int SpeedHotForMotor0();
  int SpeedHotForMotor2();
  int SpeedHotForMotor3();
};

const int Rulo_Last = 6;
const int Rulo_Player = 1;
const int Rulo_Temp = 0;
extern t_Car Rulo[Rulo_Last + 1];

// One value line: 16 integers (0 the effect type) and 16 floats.
struct t_LineZna {
  int mI[16];
  float mF[16];
  t_LineZna();
  void ClearAll();
};

// STAND-IN value-line table: rows 0..count.
struct t_MasLineZna {
  unsigned short Count;  // last row, 0 = empty table
  t_LineZna* mRows;
  int Loaded;
  explicit t_MasLineZna(unsigned short count);
  ~t_MasLineZna();
  t_MasLineZna(const t_MasLineZna&) = delete;
  t_MasLineZna& operator=(const t_MasLineZna&) = delete;
  // Header, first row and row count, then per row two skipped lines, 16
  // integers, 16 floats and two skipped lines; 1 / 0.
  int _Load(const char* path);
};
extern t_MasLineZna MasLineZna;

// STAND-IN support-point table: 401 pairs of floats.
struct tFgrOporPointers {
  float mOP[401][2];
  tFgrOporPointers();
  void Load_FgrOP2Flo(const char* path);
  // STAND-IN: empties the support registry before a stage starts (counted).
  void ResetOpor();
  int resetKlv;
  // STAND-IN until the support registry lands: remember the last provider
  // (Add) and the last user (Use) with their support slot; 1 for a figure.
  int Add(int slot, t_Fgr* fgr);
  int Use(int slot, t_Fgr* fgr);
  t_Fgr* StandIn_LastAdd;
  t_Fgr* StandIn_LastUse;
  int StandIn_LastAddSlot, StandIn_LastUseSlot;
};
extern tFgrOporPointers FgrOpor1;
