// STAND-INS for the value-line records that the shell constructs and loads,
// until the value lines land.
#pragma once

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
