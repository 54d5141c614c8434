// A level records file read by the level grid (options, the records table
// with its check total), its rows printed, then the same tape read again
// through the reader's core.
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/tbuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("menu/grid/r_1", data, size);
  gr_TBuf_Create(5, 40);
  LvlGrid::FileRecTableMix_Read(1);
  fuzz::Use(Glob_EmptyRecTableFile);
  fuzz::Use(LvlGrid::FlagNavigate);
  fuzz::Use(LvlGrid::LockVragi);
  fuzz::Use(Preview_AntiOn);
  for (const typeTableRec& r : AchTab1.mRow) {
    fuzz::Use(r.Scores);
    fuzz::Use(r.Time);
    fuzz::Use(r.Extra);
    fuzz::Use(r.Name[0]);
  }
  ByteLenta tape;
  if (GetByteLenta(tape, "menu/grid/r_1", "", "", 0)) fuzz::Use(LvlGrid::RecTableMix_FromLenta(tape));
  gr_TBuf_Sbros(5);
  return 0;
}
