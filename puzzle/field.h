// The puzzle field: a walled grid of integer cells, its line, colour and ice
// rules, and the ring piece (a centre cell with eight neighbours).
#pragma once

// Cell values: -1 wall (also any index outside the field), 0 empty, 1..5
// colours, 6 a piece's centre colour, -2 marker block, -101..-103 ice.
// A ring is nine ints; slots 1..8 run clockwise from up-left, slot 0 is
// unused (0), and 0 in a slot means no block there.
class zelpole1 {
 public:
  // w below 7 becomes 7, h below 11 becomes 11; the third argument is unused.
  zelpole1(int w, int h, int unused);
  ~zelpole1();
  zelpole1(const zelpole1&) = delete;
  zelpole1& operator=(const zelpole1&) = delete;

  int getXTilesKlv() const { return XTilesKlv; }
  int getYTilesKlv() const { return YTilesKlv; }
  int getYchKlv() const { return YchKlv; }

  // -1 outside 0..count-1.
  int Ych_Get(int i) const { return (i < 0 || i >= YchKlv) ? -1 : Ych[i]; }
  // Never writes a wall or an outside index.
  void Ych_Set(int i, int v) {
    if (Ych_Get(i) != -1) Ych[i] = v;
  }
  // The cell value, or 0 when it is one of the n values of list.
  int Ych_GetWIgn(int i, const int* list, int n) const;

  int NomLineOK(int r) const { return r >= 0 && r <= LastLine; }
  // First / last cell of row r, -1 for an invalid row.
  int getStaLineOfsN(int r) const { return NomLineOK(r) ? StaLineOfs[r] : -1; }
  int getEndLineOfsN(int r) const { return NomLineOK(r) ? EndLineOfs[r] : -1; }
  // Cell under a screen point of the field drawn with its lower left corner
  // at (x0, y0), y upwards; -1 off the cells or for cells of 1 pixel or less.
  int NomYchUnder(int x, int y, int x0, int y0, int cellW, int cellH) const;
  void copyYchToReserv();

  // Walls: columns 0 and W - 1 and the bottom row.
  void ClearAllPole();
  // Walls back, and -2 in every even cell of the row above the bottom row.
  void RestoreWalls();
  int IsLineZelFull(int r) const;
  int IsLineFullOfZna(int r, int v) const;
  void SetZnaToLine(int r, int v);
  int Copy1_LineDown(int r);
  int Copy1_LineUp(int r);

  // Shifts by k rows / columns. mode 2 wraps, 1 leaves the uncovered cells,
  // other modes clear them; walls move too. 0 for an invalid k.
  int Move_PoleDown(int k, int mode);
  int Move_PoleUp(int k, int mode);
  int Move_PoleRt(int k, int mode);
  int Move_PoleLeft(int k, int mode);
  // Only rows 0..lastMoved move down; mode 1 keeps the top k rows, else 0.
  int Move_PolePartDown(int k, int lastMoved, int mode);

  // Removes full rows that are not all wall; rows removed. The caller
  // restores the walls.
  int TryClearLines_Zel1Rule();
  // Cells of horizontal or vertical runs of at least minLen equal positive
  // values, at most capacity of them; number listed.
  int FindColorLinesYchTo(int minLen, int* idx, int* colour, int capacity) const;
  // Gravity: every column falls one row / blocks fall as far as they can.
  // 1 when anything moved.
  int Push1BottomEmpty1();
  int Push1BottomSlide();
  // Cells with v below them swap with it, so v rises to the top row; then
  // row 0's inner cells are cleared. 1 when anything moved.
  int Push1BottomSpeZna1(int v);
  // Rises and ages the ice, then turns up to three full zig-zag rows to ice;
  // the number of full zig-zag rows.
  int TryClearLines_Ice1Rule();
  int ZigZagIceFull(int r, int paint);
  void ZigZagIceSet(int r, int v);
  // A non-wall, non-empty cell takes a random positive neighbour's value.
  void Ych_MutNearCross(int i);

  // 1 when a ring block at p would sit on a non-empty cell (or outside).
  int isPereKubLenta8(int p, const int* r) const;
  // As above, with listed values counted as empty; 0 without r or list.
  int isPereKubLenta8(int p, const int* r, const int* list, int n) const;
  // Writes the ring's blocks; 0 (stopping there) at a wall or outside.
  int PutKubLenta8(int p, const int* r);
  // The ring value that covers cell i, else 0.
  int KubLenta8_PereYch(int p, const int* r, int i) const;
  // Turns the ring clockwise by steps eighths, testing each step; a
  // collision leaves r unchanged and answers 0.
  int KubLenta8_Rot(int p, int* r, int steps, const int* list, int n);
  // Offset of ring slot k (1..8) from the centre.
  int RingOfs(int k) const;

 private:
  int XTilesKlv;    // W, at least 7
  int YTilesKlv;    // H, at least 11
  int YchKlv;       // W x H
  int LastLine;     // H - 1
  int* StaLineOfs;  // H + 1, owned
  int* EndLineOfs;  // H + 1, owned
  int* Ych;         // W x H + 1, owned
  int* YchReserv;   // W x H + 1, owned; scratch of the shifts

  int isWallCell(int i) const;
  void appendRun(int start, int len, int step, int v, int minLen, int* idx, int* colour,
                 int capacity, int& n, int unique) const;
};
