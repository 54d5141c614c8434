// "konfig.txt": screen sizes, switches, the data folder and the list names.
// Game seeds: konfig.txt
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/config.h"
#include "foundation/switches.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int saved[7501];
  fuzz::Fresh();
  // The static initialiser runs on the first input only, before the reader can change a switch, so
  // saved holds the starting table.
  static const int once = (std::memcpy(saved, org2n, sizeof saved), 0);
  (void)once;
  fuzz::Write("data/.keep", "");
  fuzz::Write("konfig.txt", data, size);
  int ask = 0, w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  if (ReadKonfig_Txt(ask, w1, h1, w2, h2)) {
    fuzz::Use(std::strlen(general_ris_list0.s));
    fuzz::Use(std::strlen(kont_sbor0.s));
  }
  for (int v : {w1, h1, w2, h2, ask}) fuzz::Use(v);
  // Without this, switches set by one input would carry over into the next.
  std::memcpy(org2n, saved, sizeof saved);
  return 0;
}
