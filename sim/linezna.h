// Value lines: numbered rows of 16 integers and 16 floats that decor applies
// every frame (texture scroll, spin, shared bob and scale).
#pragma once

#include <istream>

struct t_Fgr;

// One row; integer 0 is the effect type.
struct t_LineZna {
  int mI[16];
  float mF[16];
  t_LineZna();
  void ClearAll();
  // Value i, 0 outside 0..15.
  int iG(int i) const { return i >= 0 && i < 16 ? mI[i] : 0; }
  float fG(int i) const { return i >= 0 && i < 16 ? mF[i] : 0.0f; }
  // 16 integers, rest of the line, 16 floats, rest of the line; 0 when the
  // stream failed.
  int ReadBlockFileStream(std::istream& in);
};

enum { t_MasLineZna__slot_LastMin = 1, t_MasLineZna__slot_LastMax = 3000 };

// The table: rows 0..Count, owned.
struct t_MasLineZna {
  unsigned short Count;  // last row, 0 = empty table
  t_LineZna* mRows;      // Count + 1 rows, new[]'d; null when empty
  int Loaded;            // 1 once the rows were allocated
  explicit t_MasLineZna(unsigned short count);
  ~t_MasLineZna();
  t_MasLineZna(const t_MasLineZna&) = delete;
  t_MasLineZna& operator=(const t_MasLineZna&) = delete;
  // Row, or null outside 0..Count.
  t_LineZna* Get__slot_p(int row) { return row >= 0 && row <= Count && mRows ? mRows + row : nullptr; }
  // Header line, first row F and row count N, then per row two comment
  // lines, 16 integers, 16 floats and two comment lines. 0 when the file
  // does not open, N <= 0, the rows do not fit (nothing read) or a block is
  // cut short (rows before stay filled); logged.
  int _Load(const char* path);
};
extern t_MasLineZna MasLineZna;

// Applies a row's effect to a figure.
struct EffFromMasLineZna {
  // 1 for the effect types 50, 51, 72, 73 and 74; 0 for a null figure, a
  // row outside the table or any other type.
  static int TryEff(t_Fgr* fgr, int row);
  static void frm_50(t_Fgr* fgr, t_LineZna* z);  // texture 1 scroll
  static void frm_51(t_Fgr* fgr, t_LineZna* z);  // nothing
  static void frm_72(t_Fgr* fgr, t_LineZna* z);  // spinning angles
  static void frm_73(t_Fgr* fgr, t_LineZna* z);  // shared bob
  static void frm_74(t_Fgr* fgr, t_LineZna* z);  // shared scale
};
