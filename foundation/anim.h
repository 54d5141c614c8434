// Animated values: an eased/wrapping/swinging float and a timed value table.
#pragma once
#include <string>

#include "foundation/bytelenta.h"
#include "foundation/clock.h"

struct t_FintFloat {
  float value;
  float speed;    // change per interval
  int count;      // wraps, ends or turns; back to 0 above 9100200
  t_Mej timer;
  float lo, hi;   // lo <= hi
  int mode;       // 0 wrap, 1 run to an end and stop, 2 swing
  int direction;  // +1 or -1 (mode 2)
  int state;      // -1 off, 0 running, 1 stopped at an end
  float value0, speed0;  // value and speed as the last Init set them

  t_FintFloat(float value, float lo, float hi, float speed, int mode, unsigned periodMs);
  void Init(float value, float lo, float hi, float speed, int mode, unsigned periodMs);
  // Back to the last Init's start, its interval counted from now.
  void Restart() { Init(value0, lo, hi, speed0, mode, timer.interval); }
  void Off();
  int GetPrib() const { return direction; }
  float _Update();
};

// Presets 0, 1, 360, 361, 362, 800, 801; others change nothing.
void FintFloat_DefPreset(t_FintFloat* f, int preset);

struct t_LineWave1 {
  // Parameter indices.
  enum {
    p_Loaded = 0,
    p_StepMode = 2,
    p_Index = 3,
    p_MaxIndex = 4,
    p_Dir = 5,
    p_Period = 6,
    p_HasTable = 7,
    p_Type = 8,
    p_Count = 9,
    p_Klv = 12
  };

  int* params;  // 12 ints, owned
  unsigned lastStep;
  ByteLenta* table;  // owned; null without a table
  unsigned char lastByte;
  short lastShort;
  int lastInt;
  float lastFloat;

  t_LineWave1();
  ~t_LineWave1();
  t_LineWave1(const t_LineWave1&) = delete;
  t_LineWave1& operator=(const t_LineWave1&) = delete;

  // Allocates n zeroed parameters (never fewer than 12); 1 when allocated.
  int New_n(int n);
  void Sbros_n();
  void Sbros_bl();
  int Create_bl();
  void ToBLenta(const void* v);
  // Title line, 12 parameter lines, then count + 1 values; 0 when the file
  // does not open or its parameters cannot be read.
  int LoadFromTxt(const std::string& path);
  int Init1(short mode, short maxIndex, short periodMs, short hasTable, short valueType,
            short count, short preset);
  void TryStep();
  float GetNextFloat();
  short GetNextShort();
  int Param(int i) const { return (params != nullptr && i >= 0 && i < p_Klv) ? params[i] : 0; }
};
