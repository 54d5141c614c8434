// The puzzle field's cells, walls, shifts, rules and ring piece.
#include "puzzle/field.h"

#include <cstring>

#include "foundation/helpers.h"

// The row tables and LastLine must be filled before ClearAllPole, because isWallCell reads them to
// find the bottom row.
zelpole1::zelpole1(int w, int h, int) : XTilesKlv(w <= 6 ? 7 : w), YTilesKlv(h <= 10 ? 11 : h) {
  YchKlv = XTilesKlv * YTilesKlv;
  LastLine = YTilesKlv - 1;
  StaLineOfs = new int[YTilesKlv + 1]();
  EndLineOfs = new int[YTilesKlv + 1]();
  Ych = new int[YchKlv + 1]();
  YchReserv = new int[YchKlv + 1]();
  for (int r = 0; r < YTilesKlv; ++r) {
    StaLineOfs[r] = r * XTilesKlv;
    EndLineOfs[r] = StaLineOfs[r] + XTilesKlv - 1;
  }
  ClearAllPole();
}

zelpole1::~zelpole1() {
  delete[] StaLineOfs;
  delete[] EndLineOfs;
  delete[] Ych;
  delete[] YchReserv;
}

// Listed values read as 0, which lets the collision test pass through them. A null list gives the
// plain value.
int zelpole1::Ych_GetWIgn(int i, const int* list, int n) const {
  const int v = Ych_Get(i);
  if (list != nullptr)
    for (int k = 0; k < n; ++k)
      if (list[k] == v) return 0;
  return v;
}

int zelpole1::NomYchUnder(int x, int y, int x0, int y0, int cellW, int cellH) const {
  if (x < 0 || y < 0 || cellW <= 1 || cellH <= 1) return -1;
  const int dx = x - x0, dy = y - y0;
  // The far edges belong to no cell.
  if (dx <= 0 || dy <= 0 || dx >= cellW * XTilesKlv || dy >= cellH * YTilesKlv) return -1;
  // Rows count from the top and y from the bottom. With W 7, H 11, cells of 20 and the corner at
  // (0, 0), point (25, 10) gives 7 * (11 - 0 - 1) + 1 = 71, column 1 of the bottom row.
  return XTilesKlv * (YTilesKlv - dy / cellH - 1) + dx / cellW;
}

// The shifts read from this copy while they write Ych, so the overlap of source and target does no
// harm.
void zelpole1::copyYchToReserv() { std::memcpy(YchReserv, Ych, sizeof(int) * YchKlv); }

int zelpole1::isWallCell(int i) const {
  const int c = i % XTilesKlv;
  return c == 0 || c == XTilesKlv - 1 || i >= StaLineOfs[LastLine];
}

void zelpole1::ClearAllPole() {
  for (int i = 0; i < YchKlv; ++i) Ych[i] = isWallCell(i) ? -1 : 0;
}

// The markers replace whatever lies in their cells. Even refers to the cell index, not the column:
// with H 11, W 7 marks columns 1, 3 and 5, while W 10 marks 2, 4, 6 and 8.
void zelpole1::RestoreWalls() {
  const int above = LastLine - 1;
  for (int i = 0; i < YchKlv; ++i) {
    if (isWallCell(i))
      Ych[i] = -1;
    else if (i / XTilesKlv == above && i % 2 == 0)
      Ych[i] = -2;
  }
}

// Any non-zero value fills a cell, walls and markers included, so the bottom wall row counts as
// full too.
int zelpole1::IsLineZelFull(int r) const {
  if (!NomLineOK(r)) return 0;
  for (int i = StaLineOfs[r]; i <= EndLineOfs[r]; ++i)
    if (Ych[i] == 0) return 0;
  return 1;
}

int zelpole1::IsLineFullOfZna(int r, int v) const {
  if (!NomLineOK(r)) return 0;
  for (int i = StaLineOfs[r]; i <= EndLineOfs[r]; ++i)
    if (Ych[i] != v) return 0;
  return 1;
}

void zelpole1::SetZnaToLine(int r, int v) {
  if (!NomLineOK(r)) return;
  // Skips the first and last cell, which keeps the side walls.
  for (int i = StaLineOfs[r] + 1; i < EndLineOfs[r]; ++i) Ych[i] = v;
}

// The source row keeps its values, so afterwards both rows are equal.
int zelpole1::Copy1_LineDown(int r) {
  if (r < 0 || r > LastLine - 1) return 0;
  std::memcpy(Ych + StaLineOfs[r + 1], Ych + StaLineOfs[r], sizeof(int) * XTilesKlv);
  return 1;
}

int zelpole1::Copy1_LineUp(int r) {
  if (r < 1 || r > LastLine) return 0;
  std::memcpy(Ych + StaLineOfs[r - 1], Ych + StaLineOfs[r], sizeof(int) * XTilesKlv);
  return 1;
}

int zelpole1::Move_PoleDown(int k, int mode) {
  if (k < 1 || k > YTilesKlv - 1) return 0;
  copyYchToReserv();
  const int d = k * XTilesKlv;
  // With W 7 and k 2, cell 14 takes the old cell 0. The first k rows have no source and are left
  // to the mode.
  for (int i = d; i < YchKlv; ++i) Ych[i] = YchReserv[i - d];
  if (mode == 1) return 1;
  for (int i = 0; i < d; ++i) Ych[i] = mode == 2 ? YchReserv[YchKlv - d + i] : 0;
  return 1;
}

int zelpole1::Move_PoleUp(int k, int mode) {
  if (k < 1 || k > YTilesKlv - 1) return 0;
  copyYchToReserv();
  const int d = k * XTilesKlv;
  // Ends at the last cell that still has a row k below it to read from.
  for (int i = 0; i <= EndLineOfs[LastLine - k]; ++i) Ych[i] = YchReserv[i + d];
  if (mode == 1) return 1;
  for (int i = YchKlv - d; i < YchKlv; ++i) Ych[i] = mode == 2 ? YchReserv[i - (YchKlv - d)] : 0;
  return 1;
}

int zelpole1::Move_PoleRt(int k, int mode) {
  const int W = XTilesKlv;
  if (k < 1 || k > W - 1) return 0;
  copyYchToReserv();
  for (int r = 0; r <= LastLine; ++r) {
    const int s = StaLineOfs[r];
    for (int c = k; c < W; ++c) Ych[s + c] = YchReserv[s + c - k];
    if (mode == 1) continue;
    // On a wrap the k columns pushed out at the right come in at the left: for W 7 and k 1, column
    // 0 takes column 6.
    for (int c = 0; c < k; ++c) Ych[s + c] = mode == 2 ? YchReserv[s + W - k + c] : 0;
  }
  return 1;
}

int zelpole1::Move_PoleLeft(int k, int mode) {
  const int W = XTilesKlv;
  if (k < 1 || k > W - 1) return 0;
  copyYchToReserv();
  for (int r = 0; r <= LastLine; ++r) {
    const int s = StaLineOfs[r];
    for (int c = 0; c <= W - 1 - k; ++c) Ych[s + c] = YchReserv[s + c + k];
    if (mode == 1) continue;
    // The mirror case: the first k columns come back at the right edge.
    for (int c = W - k; c < W; ++c) Ych[s + c] = mode == 2 ? YchReserv[s + c - (W - k)] : 0;
  }
  return 1;
}

// Row lastMoved is overwritten and the rows below it stay. With k 1 and lastMoved 3, rows 0 to 2
// land in rows 1 to 3. A negative lastMoved moves nothing and still answers 1.
int zelpole1::Move_PolePartDown(int k, int lastMoved, int mode) {
  if (k < 1 || k > YTilesKlv - 1) return 0;
  if (lastMoved > LastLine) lastMoved = LastLine;
  if (lastMoved < 0) return 1;
  copyYchToReserv();
  const int d = k * XTilesKlv;
  const int end = EndLineOfs[lastMoved];
  for (int i = d; i <= end; ++i) Ych[i] = YchReserv[i - d];
  if (mode == 1) return 1;
  // The second bound keeps the clearing out of rows below lastMoved when fewer than k rows take
  // part.
  for (int i = 0; i < d && i <= end; ++i) Ych[i] = 0;
  return 1;
}

// Going from the top down, a removal shifts only rows already tested, so none is skipped.
int zelpole1::TryClearLines_Zel1Rule() {
  int n = 0;
  for (int r = 0; r <= LastLine; ++r) {
    // The second test spares the bottom row, which is full of wall.
    if (IsLineZelFull(r) && !IsLineFullOfZna(r, -1)) {
      Move_PolePartDown(1, r, 0);
      ++n;
    }
  }
  return n;
}

// Appends the cells of a run (start, start + step, ...) when it is long enough.
void zelpole1::appendRun(int start, int len, int step, int v, int minLen, int* idx, int* colour,
                         int capacity, int& n, int unique) const {
  // Runs of walls or empty cells carry v 0 and are dropped here.
  if (v <= 0 || len < minLen) return;
  for (int j = 0; j < len && n < capacity; ++j) {
    const int cell = start + j * step;
    int listed = 0;
    // With unique set, a cell already listed by a crossing run is left out, so it counts once.
    for (int m = 0; unique && m < n && !listed; ++m) listed = idx[m] == cell;
    if (listed) continue;
    idx[n] = cell;
    colour[n] = v;
    ++n;
  }
}

// Each line is scanned with a current run of start, length and value. A change of value closes the
// run and opens the next; an empty or negative cell opens none. Once the list is full, further
// cells are dropped.
int zelpole1::FindColorLinesYchTo(int minLen, int* idx, int* colour, int capacity) const {
  if (idx == nullptr || colour == nullptr || capacity <= 0) return 0;
  const int W = XTilesKlv;
  int n = 0;
  // Horizontal runs, row by row.
  for (int r = 0; r <= LastLine; ++r) {
    int start = 0, len = 0, v = 0;
    for (int i = StaLineOfs[r]; i <= EndLineOfs[r]; ++i) {
      const int c = Ych[i];
      if (c > 0 && c == v) {
        ++len;
        continue;
      }
      appendRun(start, len, 1, v, minLen, idx, colour, capacity, n, 0);
      v = c > 0 ? c : 0;
      start = i;
      len = v ? 1 : 0;
    }
    // Closes a run that reaches the end of the row, where no change of value follows.
    appendRun(start, len, 1, v, minLen, idx, colour, capacity, n, 0);
  }
  // Vertical runs, column by column from the top.
  for (int col = 0; col < W; ++col) {
    int start = 0, len = 0, v = 0;
    for (int i = col; i < YchKlv; i += W) {
      const int c = Ych[i];
      if (c > 0 && c == v) {
        ++len;
        continue;
      }
      // Unique is on here because a cell may already be listed from a horizontal run; horizontal
      // runs cannot share cells with each other.
      appendRun(start, len, W, v, minLen, idx, colour, capacity, n, 1);
      v = c > 0 ? c : 0;
      start = i;
      len = v ? 1 : 0;
    }
    appendRun(start, len, W, v, minLen, idx, colour, capacity, n, 1);
  }
  return n;
}

int zelpole1::Push1BottomEmpty1() {
  const int W = XTilesKlv;
  int moved = 0;
  // Going upwards, a block lands behind the scan and so falls one row at most, while a stack over
  // a gap moves as a whole because its lowest block leaves first.
  for (int i = YchKlv - 1 - W; i >= 0; --i) {
    if (Ych[i] > 0 && Ych[i + W] == 0) {
      Ych[i + W] = Ych[i];
      Ych[i] = 0;
      moved = 1;
    }
  }
  return moved;
}

int zelpole1::Push1BottomSlide() {
  const int W = XTilesKlv;
  int moved = 0;
  // Going downwards, the scan meets a moved block again, so it falls to its stop in one call. A
  // block resting on another is tested before that one falls, so it stays until a later call.
  for (int i = 0; i < YchKlv - W; ++i) {
    if (Ych[i] > 0 && Ych[i + W] == 0) {
      Ych[i + W] = Ych[i];
      Ych[i] = 0;
      moved = 1;
    }
  }
  return moved;
}

int zelpole1::Push1BottomSpeZna1(int v) {
  const int W = XTilesKlv;
  int moved = 0;
  // Going upwards, v is met again after each swap and climbs to the top in one pass: a column a,
  // b, v becomes v, a, b.
  for (int i = YchKlv - 1 - W; i >= 0; --i) {
    if (Ych[i + W] == v) {
      Ych[i + W] = Ych[i];
      Ych[i] = v;
      moved = 1;
    }
  }
  // Removes the risen cells, along with anything else in the inner part of row 0.
  if (moved) SetZnaToLine(0, 0);
  return moved;
}

int zelpole1::ZigZagIceFull(int r, int paint) {
  if (!NomLineOK(r)) return 0;
  int full = 1, colour = 0;
  for (int j = 0; j <= XTilesKlv - 3; ++j) {
    // The inner columns alternate between row r and the row above: for W 7 and r 3 the cells are
    // 22, 16, 24, 18, 26. For r 0 the upper cells lie outside and read -1, so that row is never
    // full.
    const int i = (j % 2 == 0 ? r : r - 1) * XTilesKlv + 1 + j;
    const int v = Ych_Get(i);
    if (v <= 0) {
      full = 0;
      continue;
    }
    if (!paint) continue;
    // The first positive value becomes the colour of the later positive cells, even when the row
    // turns out not to be full.
    if (colour == 0)
      colour = v;
    else
      Ych_Set(i, colour);
  }
  return full;
}

void zelpole1::ZigZagIceSet(int r, int v) {
  if (!NomLineOK(r)) return;
  for (int j = 0; j <= XTilesKlv - 3; ++j) Ych_Set((j % 2 == 0 ? r : r - 1) * XTilesKlv + 1 + j, v);
}

// The ice rises before it ages, so a cell that becomes -101 in this call rises only in the next
// one.
int zelpole1::TryClearLines_Ice1Rule() {
  Push1BottomSpeZna1(-101);
  for (int i = 0; i < YchKlv; ++i) {
    if (Ych[i] == -102)
      Ych[i] = -101;
    else if (Ych[i] == -103)
      Ych[i] = -102;
  }
  int full[3] = {0, 0, 0};
  int n = 0;
  for (int r = 0; r <= LastLine; ++r) {
    if (!ZigZagIceFull(r, 1)) continue;
    // Counting goes on past three, but then no row is turned to ice.
    if (n < 3) full[n] = r;
    ++n;
  }
  static const int kIce[4][3] = {{0, 0, 0}, {-101, 0, 0}, {-102, -101, 0}, {-103, -102, -101}};
  // Rows were listed from the top, so the lowest gets -101 and rises first: two full rows take
  // -102 above and -101 below.
  if (n >= 1 && n <= 3)
    for (int k = 0; k < n; ++k) ZigZagIceSet(full[k], kIce[n][k]);
  return n;
}

void zelpole1::Ych_MutNearCross(int i) {
  const int v = Ych_Get(i);
  if (v == -1 || v == 0) return;
  const int near[4] = {Ych_Get(i - 1), Ych_Get(i + 1), Ych_Get(i - XTilesKlv),
                       Ych_Get(i + XTilesKlv)};
  int pos[4], n = 0;
  for (int k = 0; k < 4; ++k)
    if (near[k] > 0) pos[n++] = near[k];
  // Equal neighbours raise the odds: 3, 3 and 5 give 3 two times out of three.
  if (n > 0) Ych_Set(i, pos[Rand2(0, n - 1)]);
}

int zelpole1::RingOfs(int k) const {
  const int W = XTilesKlv;
  // For W 10, slots 1 to 8 are -11, -10, -9, 1, 11, 10, 9 and -1. Another k gives 0, the centre
  // itself.
  const int ofs[9] = {0, -W - 1, -W, -W + 1, 1, W + 1, W, W - 1, -1};
  return (k < 0 || k > 8) ? 0 : ofs[k];
}

// The centre cell is not tested; Zel_KubTryMoveTiles checks it separately. A null ring counts as
// no collision.
int zelpole1::isPereKubLenta8(int p, const int* r) const {
  if (r == nullptr) return 0;
  for (int k = 1; k <= 8; ++k)
    if (r[k] != 0 && Ych_Get(p + RingOfs(k)) != 0) return 1;
  return 0;
}

int zelpole1::isPereKubLenta8(int p, const int* r, const int* list, int n) const {
  if (r == nullptr || list == nullptr || n <= 0) return 0;
  for (int k = 1; k <= 8; ++k)
    if (r[k] != 0 && Ych_GetWIgn(p + RingOfs(k), list, n) != 0) return 1;
  return 0;
}

// Tests for walls only and writes over other values, so the caller checks for free cells first.
// Blocks written before a wall is met stay in the field.
int zelpole1::PutKubLenta8(int p, const int* r) {
  if (r == nullptr) return 0;
  for (int k = 1; k <= 8; ++k) {
    if (r[k] == 0) continue;
    const int i = p + RingOfs(k);
    if (Ych_Get(i) == -1) return 0;
    Ych[i] = r[k];
  }
  return 1;
}

int zelpole1::KubLenta8_PereYch(int p, const int* r, int i) const {
  if (r == nullptr) return 0;
  for (int k = 1; k <= 8; ++k)
    if (p + RingOfs(k) == i) return r[k];
  return 0;
}

// The turn is made on a copy and every eighth is tested, so the ring cannot jump past an obstacle
// and r changes only after a full success. Two steps take the block above the centre (slot 2) to
// its right (slot 4).
int zelpole1::KubLenta8_Rot(int p, int* r, int steps, const int* list, int n) {
  if (r == nullptr) return 0;
  if (steps <= 0) return 1;
  int t[9];
  std::memcpy(t, r, sizeof t);
  for (int s = 0; s < steps; ++s) {
    const int last = t[8];
    // Runs from the high slot down, so that each value is read before it is overwritten.
    for (int k = 8; k > 1; --k) t[k] = t[k - 1];
    t[1] = last;
    const int hit =
        (list != nullptr && n > 0) ? isPereKubLenta8(p, t, list, n) : isPereKubLenta8(p, t);
    if (hit) return 0;
  }
  std::memcpy(r, t, sizeof t);
  r[0] = 0;
  return 1;
}
