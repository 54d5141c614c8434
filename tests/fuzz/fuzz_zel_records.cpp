// The puzzle's records file "zelprobr.bin"; a damaged one is replaced.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("zelprobr.bin", data, size);
  Zel_LoadAchTable(path);
  for (const typeTableRec& r : AchZelPole1.mRow) fuzz::Use(r.Scores);
  return 0;
}
