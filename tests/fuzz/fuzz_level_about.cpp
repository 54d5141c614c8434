// A level description (or the grid's start hint) loaded into text group 5:
// the group keeps its 41 lines whatever the file holds.
// Game seeds: data/menu/grid/start-hint.txt data/menu/grid/about_*.txt
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/tbuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("menu/grid/about_1.txt", data, size);
  gr_TBuf_Create(5, 40);
  LvlGrid::LoadGroup5File(LvlGrid::AboutLvlFileName(1));
  if (gr_TBuf[5] == nullptr || gr_TBuf_Last[5] != 40) std::abort();
  for (int i = 0; i <= 40; ++i) fuzz::Use(gr_TBuf[5][i].Stat[orgT_TBuf_::n_Bukv]);
  gr_TBuf_Sbros(5);
  return 0;
}
