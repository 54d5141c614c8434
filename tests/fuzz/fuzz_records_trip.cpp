// Records files round trip: a level records file (first byte even) or the
// puzzle's "zelprobr.bin" (odd) that reads with its table whole is written
// back by the game and must read back the same rows (and level options).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/tbuf.h"
#include "world/arenastart.h"

namespace {

void SameRows(const objTableRec& a, const objTableRec& b) {
  for (int i = 0; i < objTableRec::RowKlv; ++i) {
    const typeTableRec& x = a.mRow[i];
    const typeTableRec& y = b.mRow[i];
    if (std::memcmp(x.Name, y.Name, 15) != 0 || x.Scores != y.Scores || x.Time != y.Time ||
        x.Extra != y.Extra || x.Day != y.Day || x.Month != y.Month || x.Year != y.Year) {
      std::fprintf(stderr, "row %d: \"%.15s\" %d %d %d %d.%d.%d read back as \"%.15s\" %d %d %d %d.%d.%d\n", i,
                   x.Name, x.Scores, x.Time, x.Extra, x.Day, x.Month, x.Year, y.Name, y.Scores, y.Time,
                   y.Extra, y.Day, y.Month, y.Year);
      std::abort();
    }
  }
}

// The level's options as the reader left them.
void Options(int* v) {
  const int o[6] = {Preview_NaviOn, Preview_NaviLock, Preview_AntiOn,
                    Preview_AntiLock, Preview_VragiOn, Preview_VragiLock};
  std::memcpy(v, o, sizeof o);
}

void LevelTrip() {
  ByteLenta tape;
  if (!GetByteLenta(tape, "menu/grid/r_1", "", "", 0) || !LvlGrid::RecTableMix_FromLenta(tape)) return;
  const objTableRec rows = AchTab1;
  int opt[6];
  Options(opt);
  // The level start takes the options shown into the stage's.
  Arena_NaviOn = opt[0];
  Arena_NaviLock = opt[1];
  Arena_AntiOn = opt[2];
  Arena_AntiLock = opt[3];
  Arena_VragiOn = opt[4];
  Arena_VragiLock = opt[5];
  if (!LvlGrid::FileRecTableMix_Wrt("menu/grid/r_1")) return;
  ByteLenta back;
  if (!GetByteLenta(back, "menu/grid/r_1", "", "", 0) || !LvlGrid::RecTableMix_FromLenta(back)) std::abort();
  SameRows(rows, AchTab1);
  int again[6];
  Options(again);
  if (std::memcmp(opt, again, sizeof opt) != 0) std::abort();
}

void PuzzleTrip() {
  ByteLenta tape;
  if (!GetByteLenta(tape, "zelprobr.bin", "", "0", 0)) return;
  tape.IntRead(1);
  tape.UIntRead(1);
  objTableRec rows;
  if (!rows.ReadTableFromLenta(tape)) return;
  Zel_LoadAchTable("zelprobr.bin");
  SameRows(rows, AchZelPole1);
  if (!Zel_SaveAchTable("zelprobr.bin")) return;
  Zel_LoadAchTable("zelprobr.bin");
  SameRows(rows, AchZelPole1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  if (size == 0) return 0;
  gr_TBuf_Create(5, 200);
  if (data[0] & 1) {
    fuzz::Write("zelprobr.bin", data + 1, size - 1);
    PuzzleTrip();
  } else {
    fuzz::Write("menu/grid/r_1", data + 1, size - 1);
    LevelTrip();
  }
  gr_TBuf_Sbros(5);
  return 0;
}
