// A level collection folder "lv/fg": its "zaglav.bin" in block form (the
// records inside it) or in the older form (the records as the files "0",
// "1", ... carried in the input).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static Fgr_xLineika coll(8, "fg");
  fuzz::WriteFiles("lv/fg/zaglav.bin", data, size);
  if (coll._Load(0, "lv")) {
    for (int i = 0; i <= coll.capacity; ++i) fuzz::Use(coll.fgr[i].n[0]);
  }
  coll.ClearSlots();
  return 0;
}
