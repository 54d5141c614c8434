#include <gtest/gtest.h>

#include <vector>

#include "foundation/helpers.h"
#include "puzzle/puzzle.h"

namespace {

std::vector<int> Cells(const zelpole1& f) {
  std::vector<int> v(f.getYchKlv());
  for (int i = 0; i < f.getYchKlv(); ++i) v[i] = f.Ych_Get(i);
  return v;
}

// Distinct values in every cell, walls included, so any misplaced cell shows.
void FillDistinct(zelpole1& f) {
  f.ClearAllPole();
  for (int i = 0; i < f.getYchKlv(); ++i)
    if (f.Ych_Get(i) == 0) f.Ych_Set(i, 1000 + i);
}

int Cell(const zelpole1& f, int row, int col) { return f.Ych_Get(row * f.getXTilesKlv() + col); }

}  // namespace

TEST(PuzzleField, SizesRowsAndWalls) {
  const zelpole1 small(5, 5, 0);
  EXPECT_EQ(small.getXTilesKlv(), 7);
  EXPECT_EQ(small.getYTilesKlv(), 11);
  EXPECT_EQ(small.getYchKlv(), 77);
  const zelpole1 minimum(7, 11, 3);
  EXPECT_EQ(minimum.getXTilesKlv(), 7);
  EXPECT_EQ(minimum.getYTilesKlv(), 11);

  EXPECT_EQ(ZelPole.getXTilesKlv(), 14);
  EXPECT_EQ(ZelPole.getYTilesKlv(), 24);
  EXPECT_EQ(ZelPole.getYchKlv(), 336);
  for (int r = 0; r < 24; ++r) {
    EXPECT_EQ(ZelPole.getStaLineOfsN(r), 14 * r);
    EXPECT_EQ(ZelPole.getEndLineOfsN(r), 14 * r + 13);
  }
  EXPECT_EQ(ZelPole.getStaLineOfsN(24), -1);
  EXPECT_EQ(ZelPole.getEndLineOfsN(-1), -1);

  zelpole1 f(14, 24, 0);
  EXPECT_EQ(f.Ych_Get(-1), -1);
  EXPECT_EQ(f.Ych_Get(336), -1);
  for (int r = 0; r < 23; ++r) {
    EXPECT_EQ(Cell(f, r, 0), -1);
    EXPECT_EQ(Cell(f, r, 13), -1);
    for (int c = 1; c < 13; ++c) EXPECT_EQ(Cell(f, r, c), 0);
  }
  for (int c = 0; c < 14; ++c) EXPECT_EQ(Cell(f, 23, c), -1);
  // Walls and outside indices are never written.
  f.Ych_Set(0, 5);
  f.Ych_Set(336, 5);
  f.Ych_Set(-3, 5);
  EXPECT_EQ(f.Ych_Get(0), -1);
  f.Ych_Set(15, 3);
  EXPECT_EQ(f.Ych_Get(15), 3);
  const int ignore[2] = {7, 3};
  EXPECT_EQ(f.Ych_GetWIgn(15, ignore, 2), 0);
  EXPECT_EQ(f.Ych_GetWIgn(15, ignore, 1), 3);

  f.Ych_Set(22 * 14 + 3, 4);
  f.RestoreWalls();
  for (int c = 1; c < 13; ++c) EXPECT_EQ(Cell(f, 22, c), c % 2 == 0 ? -2 : (c == 3 ? 4 : 0)) << c;
  EXPECT_EQ(f.Ych_Get(15), 3);
  f.ClearAllPole();
  EXPECT_EQ(f.Ych_Get(15), 0);
  EXPECT_EQ(Cell(f, 22, 2), 0);
}

TEST(PuzzleField, NomYchUnderEdges) {
  const zelpole1 f(14, 24, 0);
  // Cells of 10 x 20 from (100, 50): 140 wide, 480 high.
  struct Case {
    int x, y, cw, ch, want;
  } cases[] = {
      {101, 51, 10, 20, 14 * 23},      // bottom left cell
      {239, 529, 10, 20, 13},          // top right cell
      {100, 60, 10, 20, -1},           // on the left edge
      {105, 50, 10, 20, -1},           // on the bottom edge
      {240, 60, 10, 20, -1},           // the right edge belongs to no cell
      {105, 530, 10, 20, -1},          // nor the top edge
      {115, 75, 10, 20, 14 * 22 + 1},  // one cell up and right
      {-1, 60, 10, 20, -1},           {105, -1, 10, 20, -1},
      {105, 60, 1, 20, -1},           {105, 60, 10, 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.NomYchUnder(c.x, c.y, 100, 50, c.cw, c.ch), c.want) << c.x << "," << c.y;
}

TEST(PuzzleField, LineTestsAndCopies) {
  zelpole1 f(7, 11, 0);
  EXPECT_FALSE(f.IsLineZelFull(3));
  f.SetZnaToLine(3, 2);
  EXPECT_TRUE(f.IsLineZelFull(3));
  EXPECT_FALSE(f.IsLineFullOfZna(3, 2));  // the walls differ
  EXPECT_TRUE(f.IsLineFullOfZna(10, -1));
  EXPECT_TRUE(f.IsLineZelFull(10));
  EXPECT_FALSE(f.IsLineZelFull(11));
  EXPECT_FALSE(f.IsLineFullOfZna(-1, 0));
  EXPECT_EQ(f.Copy1_LineDown(3), 1);
  EXPECT_TRUE(f.IsLineZelFull(4));
  EXPECT_EQ(f.Copy1_LineUp(3), 1);
  EXPECT_TRUE(f.IsLineZelFull(2));
  EXPECT_EQ(f.Copy1_LineDown(10), 0);
  EXPECT_EQ(f.Copy1_LineUp(0), 0);
  EXPECT_EQ(f.Copy1_LineDown(-1), 0);
  EXPECT_EQ(f.Copy1_LineUp(11), 0);
}

TEST(PuzzleField, ShiftsInTheirThreeModes) {
  zelpole1 f(7, 11, 0);
  const int W = 7, H = 11, N = 77;
  FillDistinct(f);
  const std::vector<int> orig = Cells(f);
  // mode 2 wraps: a shift and its inverse give the field back.
  struct Pair {
    int (zelpole1::*go)(int, int);
    int (zelpole1::*back)(int, int);
    int k;
  } pairs[] = {{&zelpole1::Move_PoleDown, &zelpole1::Move_PoleUp, 3},
               {&zelpole1::Move_PoleUp, &zelpole1::Move_PoleDown, 10},
               {&zelpole1::Move_PoleRt, &zelpole1::Move_PoleLeft, 2},
               {&zelpole1::Move_PoleLeft, &zelpole1::Move_PoleRt, 6}};
  for (const Pair& p : pairs) {
    ASSERT_EQ((f.*p.go)(p.k, 2), 1);
    EXPECT_NE(Cells(f), orig);
    ASSERT_EQ((f.*p.back)(p.k, 2), 1);
    EXPECT_EQ(Cells(f), orig) << p.k;
  }

  // Down 2: every cell takes the value two rows up; top rows by mode.
  for (int mode = 0; mode <= 2; ++mode) {
    FillDistinct(f);
    ASSERT_EQ(f.Move_PoleDown(2, mode), 1);
    for (int i = 2 * W; i < N; ++i) ASSERT_EQ(f.Ych_Get(i), orig[i - 2 * W]);
    for (int i = 0; i < 2 * W; ++i) {
      const int want = mode == 2 ? orig[N - 2 * W + i] : (mode == 1 ? orig[i] : 0);
      ASSERT_EQ(f.Ych_Get(i), want) << mode << " " << i;
    }
  }
  // Up 1: the bottom row by mode.
  for (int mode = 0; mode <= 2; ++mode) {
    FillDistinct(f);
    ASSERT_EQ(f.Move_PoleUp(1, mode), 1);
    for (int i = 0; i < N - W; ++i) ASSERT_EQ(f.Ych_Get(i), orig[i + W]);
    for (int i = N - W; i < N; ++i)
      ASSERT_EQ(f.Ych_Get(i), mode == 2 ? orig[i - (N - W)] : (mode == 1 ? orig[i] : 0));
  }
  // Right 2 and left 3, within each row.
  for (int mode = 0; mode <= 2; ++mode) {
    FillDistinct(f);
    ASSERT_EQ(f.Move_PoleRt(2, mode), 1);
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W; ++c) {
        const int i = r * W + c;
        const int want = c >= 2 ? orig[i - 2]
                                : (mode == 2 ? orig[r * W + W - 2 + c] : (mode == 1 ? orig[i] : 0));
        ASSERT_EQ(f.Ych_Get(i), want) << mode << " " << i;
      }
    FillDistinct(f);
    ASSERT_EQ(f.Move_PoleLeft(3, mode), 1);
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W; ++c) {
        const int i = r * W + c;
        const int want = c <= W - 4
                             ? orig[i + 3]
                             : (mode == 2 ? orig[r * W + c - (W - 3)] : (mode == 1 ? orig[i] : 0));
        ASSERT_EQ(f.Ych_Get(i), want) << mode << " " << i;
      }
  }
  // Invalid distances change nothing.
  FillDistinct(f);
  EXPECT_EQ(f.Move_PoleDown(0, 2), 0);
  EXPECT_EQ(f.Move_PoleUp(H, 2), 0);
  EXPECT_EQ(f.Move_PoleRt(W, 2), 0);
  EXPECT_EQ(f.Move_PoleLeft(-1, 2), 0);
  EXPECT_EQ(f.Move_PolePartDown(H, 5, 0), 0);
  EXPECT_EQ(Cells(f), orig);

  // Only rows 0..5 move down 2; the rows below stay.
  for (int mode = 0; mode <= 1; ++mode) {
    FillDistinct(f);
    ASSERT_EQ(f.Move_PolePartDown(2, 5, mode), 1);
    for (int i = 0; i < N; ++i) {
      const int row = i / W;
      const int want = row > 5 ? orig[i] : (row >= 2 ? orig[i - 2 * W] : (mode == 1 ? orig[i] : 0));
      ASSERT_EQ(f.Ych_Get(i), want) << mode << " " << i;
    }
  }
  // lastMoved beyond the field is the last row.
  FillDistinct(f);
  ASSERT_EQ(f.Move_PolePartDown(1, 99, 0), 1);
  for (int i = W; i < N; ++i) ASSERT_EQ(f.Ych_Get(i), orig[i - W]);
}

TEST(PuzzleField, LineRuleKeepsTheWallRow) {
  zelpole1 f(7, 11, 0);
  // Rows 8 and 9 full, row 7 has one block that must land on row 9.
  f.SetZnaToLine(8, 1);
  f.SetZnaToLine(9, 2);
  f.Ych_Set(7 * 7 + 3, 5);
  EXPECT_EQ(f.TryClearLines_Zel1Rule(), 2);
  EXPECT_EQ(Cell(f, 9, 3), 5);
  EXPECT_TRUE(f.IsLineFullOfZna(10, -1));
  EXPECT_EQ(Cell(f, 0, 0), 0);  // the top row came in empty, walls too
  f.RestoreWalls();
  EXPECT_EQ(Cell(f, 0, 0), -1);
  // A field with only its bottom wall row full loses nothing.
  zelpole1 g(7, 11, 0);
  EXPECT_EQ(g.TryClearLines_Zel1Rule(), 0);
  EXPECT_TRUE(g.IsLineFullOfZna(10, -1));
}

TEST(PuzzleField, ColourRuns) {
  zelpole1 f(7, 11, 0);
  int idx[99], col[99];
  // Row 2: columns 1..4 colour 3, ended by column 5 of colour 2; row 3:
  // columns 3..5 colour 4, ended by the wall (length 3).
  for (int c = 1; c <= 4; ++c) f.Ych_Set(2 * 7 + c, 3);
  f.Ych_Set(2 * 7 + 5, 2);
  for (int c = 3; c <= 5; ++c) f.Ych_Set(3 * 7 + c, 4);
  EXPECT_EQ(f.FindColorLinesYchTo(4, idx, col, 99), 4);
  EXPECT_EQ(f.FindColorLinesYchTo(5, idx, col, 99), 0);
  const int n3 = f.FindColorLinesYchTo(3, idx, col, 99);
  ASSERT_EQ(n3, 7);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(idx[k], 2 * 7 + 1 + k);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(idx[4 + k], 3 * 7 + 3 + k);
    EXPECT_EQ(col[4 + k], 4);
  }
  // A vertical run through a listed cell lists only the new cells.
  f.Ych_Set(4 * 7 + 3, 4);
  f.Ych_Set(5 * 7 + 3, 4);  // column 3: rows 3, 4, 5 (row 2 is colour 3)
  const int n = f.FindColorLinesYchTo(3, idx, col, 99);
  ASSERT_EQ(n, 9);
  EXPECT_EQ(idx[7], 4 * 7 + 3);
  EXPECT_EQ(idx[8], 5 * 7 + 3);
  // Capacity is respected; missing arrays list nothing.
  EXPECT_EQ(f.FindColorLinesYchTo(3, idx, col, 5), 5);
  EXPECT_EQ(f.FindColorLinesYchTo(3, nullptr, col, 5), 0);
}

TEST(PuzzleField, GravitySteps) {
  zelpole1 f(7, 11, 0);
  // Column 2: blocks in rows 1 and 2, floor at row 10 (wall).
  f.Ych_Set(1 * 7 + 2, 1);
  f.Ych_Set(2 * 7 + 2, 2);
  ASSERT_EQ(f.Push1BottomEmpty1(), 1);
  EXPECT_EQ(Cell(f, 1, 2), 0);
  EXPECT_EQ(Cell(f, 2, 2), 1);
  EXPECT_EQ(Cell(f, 3, 2), 2);
  int calls = 1;
  while (f.Push1BottomEmpty1()) ++calls;
  EXPECT_EQ(calls, 7);  // rows 2, 3 down to 8, 9
  EXPECT_EQ(Cell(f, 8, 2), 1);
  EXPECT_EQ(Cell(f, 9, 2), 2);
  // Slide: a lone block falls all the way in one call.
  zelpole1 g(7, 11, 0);
  g.Ych_Set(1 * 7 + 4, 3);
  ASSERT_EQ(g.Push1BottomSlide(), 1);
  EXPECT_EQ(Cell(g, 9, 4), 3);
  EXPECT_EQ(g.Push1BottomSlide(), 0);
  // Walls, ice and markers never fall.
  zelpole1 h(7, 11, 0);
  h.Ych_Set(1 * 7 + 1, -101);
  h.Ych_Set(1 * 7 + 2, -2);
  EXPECT_EQ(h.Push1BottomEmpty1(), 0);
  EXPECT_EQ(h.Push1BottomSlide(), 0);
}

TEST(PuzzleField, IceRule) {
  const int W = 7;
  // Fills the zig-zag of row r (columns 1..5: r, r-1, r, r-1, r) with v.
  auto zig = [&](zelpole1& f, int r, int v) {
    for (int j = 0; j < 5; ++j) f.Ych_Set((j % 2 == 0 ? r : r - 1) * W + 1 + j, v);
  };
  struct Case {
    int rows;
    int want[3];
  } cases[] = {{1, {-101, 0, 0}}, {2, {-102, -101, 0}}, {3, {-103, -102, -101}}};
  for (const Case& c : cases) {
    zelpole1 f(7, 11, 0);
    const int top[3] = {3, 5, 7};
    for (int k = 0; k < c.rows; ++k) zig(f, top[k], k + 1);
    ASSERT_EQ(f.TryClearLines_Ice1Rule(), c.rows);
    for (int k = 0; k < c.rows; ++k) {
      EXPECT_EQ(Cell(f, top[k], 1), c.want[k]) << c.rows << " " << k;
      EXPECT_EQ(Cell(f, top[k] - 1, 2), c.want[k]) << c.rows << " " << k;
    }
  }
  // Four full rows: nothing is set.
  {
    zelpole1 f(7, 11, 0);
    for (int r = 2; r <= 8; r += 2) zig(f, r, 1);
    EXPECT_EQ(f.TryClearLines_Ice1Rule(), 4);
    EXPECT_EQ(Cell(f, 2, 1), 1);
  }
  // Painting: later positive zig-zag cells take the first cell's colour.
  {
    zelpole1 f(7, 11, 0);
    f.Ych_Set(5 * W + 1, 2);
    f.Ych_Set(4 * W + 2, 4);
    f.Ych_Set(5 * W + 3, 5);
    EXPECT_EQ(f.ZigZagIceFull(5, 0), 0);
    EXPECT_EQ(Cell(f, 4, 2), 4);
    EXPECT_EQ(f.ZigZagIceFull(5, 1), 0);
    EXPECT_EQ(Cell(f, 4, 2), 2);
    EXPECT_EQ(Cell(f, 5, 3), 2);
  }
  // Ageing: -103 to -102 to -101, and -101 rises to the top row, which is
  // then cleared, while the cells above it sink one row.
  {
    zelpole1 f(7, 11, 0);
    f.Ych_Set(8 * W + 1, -103);
    f.Ych_Set(8 * W + 2, -102);
    f.Ych_Set(6 * W + 3, -101);
    f.Ych_Set(5 * W + 3, 4);
    EXPECT_EQ(f.TryClearLines_Ice1Rule(), 0);
    EXPECT_EQ(Cell(f, 8, 1), -102);
    EXPECT_EQ(Cell(f, 8, 2), -101);
    EXPECT_EQ(Cell(f, 6, 3), 4);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Cell(f, r, 3), 0) << r;
    EXPECT_EQ(f.TryClearLines_Ice1Rule(), 0);
    EXPECT_EQ(Cell(f, 8, 1), -101);
    EXPECT_EQ(Cell(f, 8, 2), 0);  // risen and cleared
    EXPECT_EQ(Cell(f, 0, 0), -1);
  }
}

TEST(PuzzleField, MutNearCross) {
  zelpole1 f(7, 11, 0);
  const int i = 5 * 7 + 3;
  f.Ych_Set(i, -2);
  f.Ych_MutNearCross(i);
  EXPECT_EQ(f.Ych_Get(i), -2);  // no positive neighbour
  f.Ych_Set(i - 1, 4);
  f.Ych_Set(i + 7, -101);
  f.Ych_MutNearCross(i);
  EXPECT_EQ(f.Ych_Get(i), 4);
  f.Ych_Set(i + 1, 2);
  Rand2Seed(7);
  for (int k = 0; k < 20; ++k) {
    f.Ych_MutNearCross(i);
    EXPECT_TRUE(f.Ych_Get(i) == 4 || f.Ych_Get(i) == 2);
  }
  f.Ych_MutNearCross(0);  // a wall stays
  EXPECT_EQ(f.Ych_Get(0), -1);
  f.Ych_MutNearCross(i + 14);  // an empty cell stays
  EXPECT_EQ(f.Ych_Get(i + 14), 0);
}

TEST(PuzzleField, RingPiece) {
  zelpole1 f(7, 11, 0);
  const int W = 7, p = 4 * W + 3;
  const int ofs[9] = {0, -W - 1, -W, -W + 1, 1, W + 1, W, W - 1, -1};
  int ring[9] = {9, 1, 2, 3, 4, 5, 0, 0, 0};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(f.KubLenta8_PereYch(p, ring, p + ofs[k]), ring[k]);
  EXPECT_EQ(f.KubLenta8_PereYch(p, ring, p), 0);
  EXPECT_EQ(f.isPereKubLenta8(p, ring), 0);
  // A block under an empty slot does not collide; under a filled one it does.
  f.Ych_Set(p + W, 3);
  EXPECT_EQ(f.isPereKubLenta8(p, ring), 0);
  f.Ych_Set(p + 1, 3);
  EXPECT_EQ(f.isPereKubLenta8(p, ring), 1);
  const int ignore[1] = {3};
  EXPECT_EQ(f.isPereKubLenta8(p, ring, ignore, 1), 0);
  EXPECT_EQ(f.isPereKubLenta8(p, ring, ignore, 0), 0);
  EXPECT_EQ(f.isPereKubLenta8(p, ring, nullptr, 1), 0);
  // The wall blocks a ring beside it.
  EXPECT_EQ(f.isPereKubLenta8(W + 1, ring), 1);
  f.Ych_Set(p + 1, 0);
  f.Ych_Set(p + W, 0);

  // Two steps: a quarter turn clockwise; r[0] cleared.
  ASSERT_EQ(f.KubLenta8_Rot(p, ring, 2, nullptr, 0), 1);
  const int quarter[9] = {0, 0, 0, 1, 2, 3, 4, 5, 0};
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(ring[k], quarter[k]) << k;
  // A collision at the first step turns nothing.
  f.Ych_Set(p + ofs[8], 1);  // slot 7's block would move to slot 8
  int before[9];
  std::copy(ring, ring + 9, before);
  EXPECT_EQ(f.KubLenta8_Rot(p, ring, 2, nullptr, 0), 0);
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(ring[k], before[k]);
  const int one[1] = {1};
  EXPECT_EQ(f.KubLenta8_Rot(p, ring, 1, one, 1), 1);  // ignored value
  EXPECT_EQ(ring[8], 5);
  EXPECT_EQ(f.KubLenta8_Rot(p, ring, 0, nullptr, 0), 1);
  EXPECT_EQ(ring[8], 5);

  // Placement writes the ring; a slot over the wall stops it there.
  zelpole1 g(7, 11, 0);
  const int full[9] = {0, 1, 2, 3, 4, 5, 1, 2, 3};
  ASSERT_EQ(g.PutKubLenta8(p, full), 1);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.Ych_Get(p + ofs[k]), full[k]);
  EXPECT_EQ(g.Ych_Get(p), 0);
  zelpole1 h(7, 11, 0);
  EXPECT_EQ(h.PutKubLenta8(W + 1, full), 0);  // slot 1 is the wall corner
  EXPECT_EQ(h.Ych_Get(W + 1 - W), 0);         // slot 2 was never written
}
