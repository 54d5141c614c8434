/*
 * Drives the falling-block game frame by frame through Zel_Update1 and also calls its spawn, move,
 * freeze and clearing steps directly. The field is a flat array of 14 columns and 24 rows, indexed
 * row * 14 + column, with rows counted downwards; +14 is one row down and -1 one column left. A
 * piece is a position, a centre value and a ring whose slots 1 to 8 run clockwise from the upper
 * left, and position 0 means no piece is falling. Timers, the last preset and the score counters
 * are globals, so tests set them before the update that reads them.
 */
#include "puzzle_test_util.h"

namespace {

using puzzletest::Puzzle;
using puzzletest::Sleeps;
using PuzzleDriver = Puzzle;

// Slot 0 is left out because it is no cell of the piece.
int Blocks(const int* ring) {
  int n = 0;
  for (int k = 1; k <= 8; ++k) n += ring[k] != 0;
  return n;
}

// One frame with the fall countdown run out.
void Fall(zelpole1& f, int& pos, int& centre, int* ring) {
  // The update takes elapsed time off this countdown, so 1 ms left makes the piece sink one row or
  // freeze. The four zeros after the ring are the left, right, turn and drop inputs.
  zeldrv::dynKubWait = 1;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
}

TEST_F(PuzzleDriver, SpawnsAtTheStartCellWithItsPresets) {
  zelpole1 f(14, 24, 0);
  // Slot 0 starts as 7 to show that a spawn clears it even when the preset keeps the shape.
  int pos = 0, centre = 0, ring[9] = {7, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(Zel_KubNew(f, pos, centre, ring, 0), 0);
  EXPECT_EQ(pos, 21);  // row 1, column 7
  EXPECT_EQ(ring[0], 0);
  EXPECT_EQ(Blocks(ring), 8);  // preset 0 keeps the shape
  EXPECT_EQ(Zel_KubNew(f, pos, centre, nullptr, 1), 0);
  // Shapes are drawn at random, so many seeds are tried and the checks are on the values each slot
  // may take, not on one exact shape.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Rand2Seed(seed);
    for (int preset = 1; preset <= 6; ++preset) {
      pos = 0;
      ASSERT_EQ(Zel_KubNew(f, pos, centre, ring, preset), preset);
      ASSERT_EQ(pos, 21);
      // Preset 5 is a hollow square: an empty centre with all eight ring slots filled.
      EXPECT_EQ(centre, preset == 5 ? 0 : 6);
      for (int k = 1; k <= 8; ++k) {
        const int v = ring[k];
        switch (preset) {
          case 2: EXPECT_TRUE(k == 2 ? v >= 0 && v <= 5 : v == 0); break;
          case 3:
            if (k <= 3)
              EXPECT_TRUE(v >= 0 && v <= 5);
            else if (k == 4 || k == 8)
              EXPECT_TRUE(v >= 0 && v <= 5);
            else
              EXPECT_EQ(v, 0);
            break;
          case 4: break;
          case 5: EXPECT_TRUE(v >= 1 && v <= 5); break;
          default: EXPECT_TRUE(v >= 0 && v <= 5); break;
        }
      }
      // Preset 4 is a straight bar of three through the centre, all of value 6, lying or standing.
      // Its slots depend on each other, so it is checked as a whole after the loop over the slots.
      if (preset == 4) {
        const bool across = ring[4] == 6 && ring[8] == 6 && Blocks(ring) == 2;
        const bool upright = ring[2] == 6 && ring[6] == 6 && Blocks(ring) == 2;
        EXPECT_TRUE(across || upright);
      }
    }
  }
  // A taken start cell refuses and leaves pos alone.
  f.Ych_Set(21, 3);
  // 99 is a marker value: a refused spawn must not write to pos.
  pos = 99;
  EXPECT_EQ(Zel_KubNew(f, pos, centre, ring, 1), 0);
  EXPECT_EQ(pos, 99);
}

TEST_F(PuzzleDriver, RepeatedPresetIsDrawnAgainOnce) {
  int redrawn = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Rand2Seed(seed);
    // Gives in advance the preset the update will draw, since the seed is set to the same value
    // again before the update runs.
    const int first = Rand2(1, 4);
    for (int forced = 0; forced <= 1; ++forced) {
      zelpole1 f(14, 24, 0);
      int pos = 0, centre = 0, ring[9] = {0};
      // With the last preset equal to the coming draw, the update draws once more, from 2 to 5.
      // That second draw may give the same preset again, so the test counts changes and does not
      // demand one each time.
      zeldrv::lastPreset = forced ? first : -1;
      Rand2Seed(seed);
      Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
      ASSERT_EQ(pos, 21);
      if (!forced) {
        EXPECT_EQ(zeldrv::lastPreset, first) << seed;
      } else {
        EXPECT_GE(zeldrv::lastPreset, 2) << seed;
        EXPECT_LE(zeldrv::lastPreset, 5) << seed;
        redrawn += zeldrv::lastPreset != first;
      }
      EXPECT_EQ(zeldrv::blokSigDn, 750);
    }
  }
  EXPECT_GT(redrawn, 20);
}

TEST_F(PuzzleDriver, MovesRefusedByBlocksAndWalls) {
  zelpole1 f(14, 24, 0);
  int pos = 21;
  const int ring[9] = {0, 0, 0, 0, 0, 0, 0, 0, 3};  // one block on the left
  EXPECT_EQ(Zel_KubTryMoveTiles(f, pos, ring, 14), 1);
  EXPECT_EQ(pos, 35);
  // The ring block stands at 34 and would move to 33, which is now taken. The centre's own target,
  // 34, is free, so the refusal comes from the ring.
  f.Ych_Set(35 - 2, 4);
  EXPECT_EQ(Zel_KubTryMoveTiles(f, pos, ring, -1), 0);  // the ring hits it
  EXPECT_EQ(pos, 35);
  f.Ych_Set(35 + 1, 4);
  EXPECT_EQ(Zel_KubTryMoveTiles(f, pos, ring, 1), 0);  // the centre hits it
  // Row 1, column 2: the block on the left is in column 1 and would enter the wall in column 0.
  int wallSide = 14 + 2;
  EXPECT_EQ(Zel_KubTryMoveTiles(f, wallSide, ring, -1), 0);
  EXPECT_EQ(wallSide, 16);
}

TEST_F(PuzzleDriver, FreezeScoresBlocksAndCentre) {
  struct Case {
    // Each of the eight ring blocks gives one point. A filled centre adds one more, making 9,
    // while an empty centre adds two, making 10.
    int centre, want;
  } cases[] = {{6, 9}, {0, 10}};
  for (const Case& c : cases) {
    zelpole1 f(14, 24, 0);
    int pos = 5 * 14 + 5;
    // The freeze sets pos to 0, so the cell is remembered for the checks.
    const int p = pos;
    const int ring[9] = {0, 1, 2, 3, 4, 5, 1, 2, 3};
    Zel_genAchKlv = 100;
    Zel_KubMorozim(f, pos, ring, c.centre, 0);
    EXPECT_EQ(Zel_genAchKlv, 100 + c.want);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(f.Ych_Get(p), c.centre);
    EXPECT_EQ(f.Ych_Get(p - 15), 1);
  }
  // Gravity steps after the freeze: up to pushSteps, one row each.
  zelpole1 f(14, 24, 0);
  int pos = 5 * 14 + 5;
  const int single[9] = {0};
  Zel_KubMorozim(f, pos, single, 6, 3);
  // Three steps take the single block from row 5 to row 8.
  EXPECT_EQ(f.Ych_Get(8 * 14 + 5), 6);
  // A ring over the wall is not placed and scores nothing.
  zelpole1 g(14, 24, 0);
  // From cell 15 the upper left slot falls on cell 0, a wall. The whole piece is then discarded,
  // its centre included.
  pos = 14 + 1;
  const int ring[9] = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  Zel_genAchKlv = 0;
  Zel_KubMorozim(g, pos, ring, 6, 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(Zel_genAchKlv, 0);
  EXPECT_EQ(g.Ych_Get(14 + 1), 0);
}

TEST_F(PuzzleDriver, LineAndColourScores) {
  struct Case {
    // One, two and three rows give 5, 16 and 30 points. The limit of 500000 is tested on the score
    // before adding: 499999 still gains 16 and ends at 500015, while 500000 gains nothing.
    int rows, startScore, wantScore;
  } cases[] = {{1, 0, 5}, {2, 0, 16},          {3, 0, 30},
               {0, 0, 0}, {3, 500000, 500000}, {2, 499999, 500015}};
  for (const Case& c : cases) {
    zelpole1 f(14, 24, 0);
    for (int r = 0; r < c.rows; ++r) f.SetZnaToLine(22 - r, 2);
    f.Ych_Set(10 * 14 + 4, 5);
    int lines = 4, score = c.startScore;
    EXPECT_EQ(Zel_KubMorozRes(f, lines, score), c.rows);
    EXPECT_EQ(lines, 4 + c.rows);
    EXPECT_EQ(score, c.wantScore) << c.rows << " " << c.startScore;
    // The loose block in row 10 sinks by as many rows as were cleared below it.
    EXPECT_EQ(f.Ych_Get((10 + c.rows) * 14 + 4), 5);
    EXPECT_EQ(f.Ych_Get(0), -1) << "walls restored";
    EXPECT_EQ(f.Ych_Get(22 * 14 + 2), -2) << "markers restored";
  }
  // Colour rule: a run of four clears its cells, 5 points each.
  org2n[org2::Zel101_MorozPushPole] = 1;
  zelpole1 f(14, 24, 0);
  for (int c = 3; c <= 6; ++c) f.Ych_Set(20 * 14 + c, 4);
  f.Ych_Set(20 * 14 + 7, 2);
  int lines = 0, score = 10;
  // Under this rule the result and the line counter count cells, not rows: four cells at 5 points
  // take the score from 10 to 30.
  EXPECT_EQ(Zel_KubMorozRes(f, lines, score), 4);
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(score, 30);
  EXPECT_EQ(f.Ych_Get(20 * 14 + 3), 0);
  EXPECT_EQ(f.Ych_Get(20 * 14 + 7), 2);
}

TEST_F(PuzzleDriver, LivePlaceOnTheScratchTable) {
  AchZelPole1.MakeFakeAll();
  zelpole1 f(14, 24, 0);
  // 245 beats the 240 at the top of the filled table and takes place 1. The 10 tried later does
  // not get in, which is reported as place 0.
  int lines = 0, score = 245;
  Zel_KubMorozRes(f, lines, score);
  EXPECT_EQ(Zel_PlayerPlace, 1);
  EXPECT_EQ(puzzletest::ScoreAt(AchZelTemp, 0), 245);
  EXPECT_EQ(puzzletest::ScoreAt(AchZelPole1, 0), 240) << "the real table is untouched";
  score = 10;
  Zel_KubMorozRes(f, lines, score);
  EXPECT_EQ(Zel_PlayerPlace, 0);
}

TEST_F(PuzzleDriver, FallPeriodShrinksPerClearingFreezeAndResets) {
  zelpole1 f(14, 24, 0);
  int pos = 0, centre = 6, ring[9] = {0};
  // Row 22 full but for column 7; a single block falls into the gap.
  struct Step {
    // A clearing freeze takes 15 ms off the period, 1000 to 985, but never goes below 100.
    int period, want;
  } steps[] = {{1000, 985}, {115, 100}, {100, 100}};
  for (const Step& s : steps) {
    // The previous step cleared this row, so it is filled again each time, leaving the gap at
    // column 7.
    for (int c = 1; c <= 12; ++c) f.Ych_Set(22 * 14 + c, c == 7 ? 0 : 3);
    zeldrv::dynKubWait_I = s.period;
    pos = 21 * 14 + 7;
    centre = 6;
    for (int k = 0; k <= 8; ++k) ring[k] = 0;
    // The first call moves the block from row 21 into the gap; the second finds the bottom under
    // it, freezes it and clears the row.
    Fall(f, pos, centre, ring);
    EXPECT_EQ(pos, 22 * 14 + 7);
    EXPECT_EQ(zeldrv::dynKubWait, s.period) << "the countdown restarts at the period";
    Fall(f, pos, centre, ring);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(Zel_genLastLinesKlv, 1);
    EXPECT_EQ(zeldrv::dynKubWait_I, s.want);
  }
  // A freeze that clears nothing keeps the period.
  pos = 21 * 14 + 3;
  Fall(f, pos, centre, ring);
  Fall(f, pos, centre, ring);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(Zel_genLastLinesKlv, 0);
  EXPECT_EQ(zeldrv::dynKubWait_I, 100);
  // Game over: the start cell is taken.
  f.Ych_Set(21, 4);
  zeldrv::lastPreset = 3;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 1);
  EXPECT_EQ(zeldrv::dynKubWait_I, 1000);
  EXPECT_EQ(zeldrv::lastPreset, -1);
  ASSERT_EQ(Sleeps().size(), 1u);
  EXPECT_EQ(Sleeps()[0], 300);
}

TEST_F(PuzzleDriver, DropLockAndDropOverridesTurnsAndMoves) {
  zelpole1 f(14, 24, 0);
  int pos = 0, centre = 0, ring[9] = {0};
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  ASSERT_EQ(pos, 21);
  ASSERT_EQ(zeldrv::blokSigDn, 750);
  const int shape[9] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
  std::copy(shape, shape + 9, ring);
  // The ordinary fall is put far out of reach, so any row gained below is the work of the drop.
  zeldrv::dynKubWait_I = 100000;
  zeldrv::dynKubWait = 100000;
  gFrameTime = 100;
  // 700 ms: drop does nothing yet, and turning still works.
  for (int k = 0; k < 7; ++k) Zel_Update1(f, pos, centre, ring, 0, 0, 0, 1);
  EXPECT_EQ(pos, 21);
  Zel_Update1(f, pos, centre, ring, 0, 0, 1, 1);
  EXPECT_EQ(pos, 35) << "750 ms reached: the drop makes it fall";
  EXPECT_EQ(ring[2], 1) << "no turn while dropping";
  Zel_Update1(f, pos, centre, ring, 1, 1, 1, 1);
  EXPECT_EQ(pos, 49);
  EXPECT_EQ(ring[2], 1);
  // Without drop: turn takes the frame, then left and right move.
  Zel_Update1(f, pos, centre, ring, 1, 0, 1, 0);
  // A quarter turn moves the block two slots on, from above the centre (2) to its right (4). The
  // left input of the same frame is ignored.
  EXPECT_EQ(ring[4], 1);
  EXPECT_EQ(pos, 49);
  Zel_Update1(f, pos, centre, ring, 1, 0, 0, 0);
  EXPECT_EQ(pos, 48);
  // Left and right together cancel out.
  Zel_Update1(f, pos, centre, ring, 1, 1, 0, 0);
  EXPECT_EQ(pos, 48);
}

TEST_F(PuzzleDriver, FinishedRecordsRestartTheGame) {
  zelpole1 f(14, 24, 0);
  f.Ych_Set(100, 3);
  int pos = 0, centre = 6, ring[9] = {0, 4, 0, 0, 0, 0, 0, 0, 0};
  // While the records pause runs, the update returns early: nothing spawns and the field keeps its
  // blocks.
  Zel_NeedLookRes = 2;  // pausing: the frame ends
  zeldrv::wait1 = 5000;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(f.Ych_Get(100), 3);
  // State 4 starts a new game in one update: the counters and the field are cleared and a piece is
  // placed at the start cell.
  Zel_NeedLookRes = 4;
  Zel_genAchKlv = 50;
  Zel_genLinesKlv = 3;
  Zel_genLastLinesKlv = 1;
  Zel_Update1(f, pos, centre, ring, 0, 0, 0, 0);
  EXPECT_EQ(Zel_NeedLookRes, 0);
  EXPECT_EQ(Zel_genAchKlv + Zel_genLinesKlv + Zel_genLastLinesKlv, 0);
  EXPECT_EQ(f.Ych_Get(100), 0);
  EXPECT_EQ(pos, 21);
  EXPECT_EQ(ring[1], 4) << "the previous shape at the start cell";
}

}  // namespace
