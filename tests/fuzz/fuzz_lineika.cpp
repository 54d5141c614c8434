// A level collection folder "lv/fg": its "zaglav.bin" in block form (the
// records inside it) or in the older form (the records as the files "0",
// "1", ... carried in the input). What loads and what the load counts as
// lost add up to the count the file lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_util.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static Fgr_xLineika coll(8, "fg");
  fuzz::WriteFiles("lv/fg/zaglav.bin", data, size);
  std::ifstream in("lv/fg/zaglav.bin", std::ios::binary);
  const std::string zaglav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int ok = coll._Load(0, "lv");
  int live = 0;
  for (int i = 0; i <= coll.capacity; ++i) {
    fuzz::Use(coll.fgr[i].n[0]);
    live += coll.fgr[i].n[0] != 0;
  }
  if (coll.lostOnLoad < 0) std::abort();
  if (zaglav.size() >= 12) {
    int count;
    std::memcpy(&count, zaglav.data() + 8, 4);
    if (count >= 0 && static_cast<long long>(live) + coll.lostOnLoad != count) std::abort();
    if (count < 0 && (ok || live != 0)) std::abort();
  } else if (ok || live != 0) {
    std::abort();
  }
  coll.ClearSlots();
  return 0;
}
