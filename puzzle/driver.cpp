// The puzzle's frame driver: spawning, moving, freezing, scoring and the
// records sequence.
#include "puzzle/driver.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/modes.h"
#include "app/textinput.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "puzzle/field.h"

int Zel_genAchKlv = 0;
int Zel_genLinesKlv = 0;
int Zel_genLastLinesKlv = 0;
int Zel_NeedLookRes = 0;
int Zel_PlayerPlace = 0;
int Zel_AchTableIsLoad = 0;
int AchTabGTBufN = 21;

namespace zeldrv {
// A freeze that clears something takes off 15, so 60 of them bring 1000 down to the floor of 100.
int dynKubWait_I = 1000;
int dynKubWait = 100;
int blokSigDn = 0;
int lastPreset = -1;
int wait1 = 0;
}  // namespace zeldrv

using namespace zeldrv;

namespace {
// Tested before the bonus is added, so a score just below it can still end above it.
const int kScoreLimit = 500000;
const int kDropLockMs = 750;

// Stops at exactly 0, which lets callers test for equality with 0.
int countDown(int& t) {
  t -= gFrameTime;
  if (t < 0) t = 0;
  return t;
}
}  // namespace

// Only the start cell is tested, not the cells under the ring. Preset 0 sets pos but leaves the
// centre and slots 1 to 8 as they were.
int Zel_KubNew(zelpole1& field, int& pos, int& centre, int* ring, int preset) {
  if (ring == nullptr) return 0;
  ring[0] = 0;
  const int W = field.getXTilesKlv();
  // Middle of row 1, cell 15 for W 10, so that the upper ring slots still fall inside row 0.
  const int s = W + W / 2;
  if (field.Ych_Get(s) != 0) return 0;
  pos = s;
  switch (preset) {
    case 0:
      return 0;
    case 2:
      // A lone centre, half of the time with one coloured block above it.
      centre = 6;
      for (int k = 1; k <= 8; ++k) ring[k] = 0;
      if (Rand2(0, 1) == 1) ring[2] = Rand2(1, 5);
      break;
    case 3:
      // Up to three blocks above the centre, then an even chance of one at the right (slot 4) and
      // at the left (slot 8).
      centre = 6;
      for (int k = 1; k <= 3; ++k) ring[k] = Rand2(0, 5);
      for (int k = 4; k <= 8; ++k) ring[k] = 0;
      if (Rand2(0, 1) == 1) ring[4] = Rand2(1, 5);
      if (Rand2(0, 1) == 1) ring[8] = Rand2(1, 5);
      break;
    case 4:
      // A bar of three sixes, lying (slots 4 and 8) or standing (slots 2 and 6).
      centre = 6;
      for (int k = 1; k <= 8; ++k) ring[k] = 0;
      if (Rand2(0, 1) == 0)
        ring[4] = ring[8] = 6;
      else
        ring[2] = ring[6] = 6;
      break;
    case 5:
      // A hollow ring: all eight neighbours filled around an empty centre.
      centre = 0;
      for (int k = 1; k <= 8; ++k) ring[k] = Rand2(1, 5);
      break;
    default:
      centre = 6;
      for (int k = 1; k <= 8; ++k) ring[k] = Rand2(0, 5);
      break;
  }
  return preset;
}

// The piece is not stored in the field while it falls, so it cannot collide with itself. The
// centre cell must be free even for a hollow piece, and pos changes only after every test has
// passed.
int Zel_KubTryMoveTiles(zelpole1& field, int& pos, const int* ring, int delta) {
  if (field.Ych_Get(pos) != 0 || field.Ych_Get(pos + delta) != 0) return 0;
  if (field.isPereKubLenta8(pos + delta, ring)) return 0;
  pos += delta;
  return 1;
}

void Zel_KubMorozim(zelpole1& field, int& pos, const int* ring, int centre, int pushSteps) {
  // A ring block on a wall ends the piece with no score and no centre written.
  if (!field.PutKubLenta8(pos, ring)) {
    pos = 0;
    return;
  }
  int blocks = 0;
  for (int k = 1; k <= 8; ++k) blocks += ring[k] != 0;
  // One point a block, plus 1 for a filled centre or 2 for a hollow one: a full hollow ring gives
  // 10.
  Zel_genAchKlv += blocks + (centre == 0 ? 2 : 1);
  field.Ych_Set(pos, centre);
  pos = 0;
  // Stops early once nothing falls. This runs before Zel_KubMorozRes so that the rules see the
  // settled blocks.
  for (int k = 0; k < pushSteps; ++k)
    if (!field.Push1BottomEmpty1()) break;
}

int Zel_KubMorozRes(zelpole1& field, int& lines, int& score) {
  int n = 0;
  // The setting that gives the gravity steps also picks the rule: without gravity full lines
  // count, with it runs of one colour do.
  if (org2n[org2::Zel101_MorozPushPole] <= 0) {
    n = field.TryClearLines_Zel1Rule();
    if (n != 0) {
      lines += n;
      // The whole line bonus stops at the limit.
      if (score < kScoreLimit) {
        // The bonus grows with the lines: 1 gives 5, 2 give 10 + 6 = 16, 3 give 15 + 9 + 6 = 30.
        score += 5 * n;
        if (n > 1) score += 3 * n;
        if (n > 2) score += 2 * n;
      }
    }
    // Needed after a removal, which blanks the wall cells of the top row as well.
    field.RestoreWalls();
  } else {
    int idx[99], colour[99];
    n = field.FindColorLinesYchTo(4, idx, colour, 99);
    // The search is complete before any cell is emptied, so crossing runs are both found. Blocks
    // above the holes stay until the gravity of a later freeze.
    for (int k = 0; k < n; ++k) field.Ych_Set(idx[k], 0);
    if (n != 0) {
      lines += n;
      if (score < kScoreLimit) score += 5 * n;
    }
  }
  char live[] = " > * * * <";
  // The running score is tried on a copy, so AchZelPole1 never holds the unfinished game.
  AchZelTemp = AchZelPole1;
  Zel_PlayerPlace = AchZelTemp.TryAddNewResult(live, score, 1000, lines);
  if (Zel_PlayerPlace > 0) AchZelTemp.UpdateTBufs_RecTable(5, AchTabGTBufN, 1);
  return n;
}

int Zel_AchFinGame(int& state) {
  switch (state) {
    case 0:
      return 0;
    case 1:
      wait1 = 2000;
      state = 2;
      break;
    case 2:
      if (countDown(wait1) == 0) state = 3;
      break;
    case 3: {
      char probe[] = "abc";
      // This trial only finds the place; the real table takes the result in state 5, with the
      // typed name.
      AchZelTemp = AchZelPole1;
      Zel_PlayerPlace = AchZelTemp.TryAddNewResult(probe, Zel_genAchKlv, 1000, Zel_genLinesKlv);
      if (Zel_PlayerPlace == 0) {
        state = 4;
        GLob_InputNameActive = 0;
      } else {
        state = 5;
        nsMKeys::nFlushProc();
        GLob_InputNameActive = 2;
      }
      break;
    }
    case 5:
      if (GLob_InputNameActive == 0) {
        state = 4;
      } else if (UserNmAchTable_InputDone()) {
        // The state stays 5 here and moves to 4 on a later frame that finds GLob_InputNameActive
        // at 0.
        if (AchZelPole1.TryAddNewResult(UserNmAchTable, Zel_genAchKlv, 1000, Zel_genLinesKlv) > 0) {
          Zel_SaveAchTable(Zel_RecFileName);
          AchZelPole1.UpdateTBufs_RecTable(5, AchTabGTBufN, 1);
        }
      }
      break;
    default:
      break;
  }
  return 1;
}

// A frame either runs the records sequence, spawns a piece, or moves the current one. Drop
// outranks turn, and turn outranks the side moves.
void Zel_Update1(zelpole1& field, int& pos, int& centre, int* ring, int left, int right,
                 int turn, int drop) {
  if (Zel_AchFinGame(Zel_NeedLookRes)) {
    // Play stands still until state 4, which resets the counters and the field and then goes on
    // with the same frame.
    if (Zel_NeedLookRes != 4) return;
    Zel_NeedLookRes = 0;
    Zel_genAchKlv = Zel_genLinesKlv = Zel_genLastLinesKlv = 0;
    field.ClearAllPole();
    Zel_KubNew(field, pos, centre, ring, 0);
  }
  if (!Zel_AchTableIsLoad) {
    Zel_LoadAchTable(Zel_RecFileName);
    AchZelTemp = AchZelPole1;
  }
  if (pos <= 0) {
    // The first draw covers presets 1 to 4 and the redraw 2 to 5, so preset 5 comes only after a
    // repeat. The redraw may still repeat, and it finds the start cell free because the field has
    // not changed.
    int p = Zel_KubNew(field, pos, centre, ring, Rand2(1, 4));
    // The same preset twice in a row is drawn again once.
    if (p > 0 && p == lastPreset) p = Zel_KubNew(field, pos, centre, ring, Rand2(2, 5));
    if (p > 0) {
      lastPreset = p;
    } else {
      AppSleep(300);
      Zel_NeedLookRes = 1;
      lastPreset = -1;
      dynKubWait_I = 1000;
    }
    // Keeps a held drop command from throwing the new piece down at once.
    blokSigDn = kDropLockMs;
    return;
  }
  countDown(dynKubWait);
  countDown(blokSigDn);
  if (drop && blokSigDn == 0) {
    // The period restarts after each fall, so a held drop moves the piece one row per frame.
    dynKubWait = 0;
  } else if (turn) {
    // Two eighths make a quarter turn.
    field.KubLenta8_Rot(pos, ring, 2, nullptr, 0);
  } else {
    if (left) Zel_KubTryMoveTiles(field, pos, ring, -1);
    if (right) Zel_KubTryMoveTiles(field, pos, ring, 1);
  }
  if (dynKubWait != 0) return;
  dynKubWait = dynKubWait_I;
  // A step of W is one row down; when it fails the piece has landed and is frozen.
  if (Zel_KubTryMoveTiles(field, pos, ring, field.getXTilesKlv())) return;
  Zel_KubMorozim(field, pos, ring, centre, org2n[org2::Zel101_MorozPushPole]);
  Zel_genLastLinesKlv = Zel_KubMorozRes(field, Zel_genLinesKlv, Zel_genAchKlv);
  if (Zel_genLastLinesKlv != 0) {
    dynKubWait_I -= 15;
    if (dynKubWait_I < 100) dynKubWait_I = 100;
    if (dynKubWait_I > 1000) dynKubWait_I = 1000;
  }
}
