// A level records file read by the level grid (options, the records table
// with its check total), its rows printed, then the same tape read again
// through the reader's core. Further files (see fuzz_util.h) may add the
// backup "menu/grid/r_1_bak" that a failing file gives way to.
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/tbuf.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::WriteFiles("menu/grid/r_1", data, size);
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
  fuzz::Use(LvlGrid::RecordsFilePasses("menu/grid/r_1"));
  fuzz::Use(LvlGrid::RecordsFilePasses("menu/grid/r_1_bak"));
  // The live level's table read again, as the result frame does.
  ArenV[1].LevelNom = 1;
  LvlGrid::AchTab1_Level = 0;
  LvlGrid::AchTab1_ForLiveLevel();
  fuzz::Use(AchTab1.mRow[0].Scores);
  ByteLenta tape;
  if (GetByteLenta(tape, "menu/grid/r_1", "", "", 0)) fuzz::Use(LvlGrid::RecTableMix_FromLenta(tape));
  gr_TBuf_Sbros(5);
  return 0;
}
