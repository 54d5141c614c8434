// "base/linezna1.txt": the value-line table of 200 rows.
// Game seeds: base/linezna1.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "sim/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("linezna.txt", data, size);
  t_MasLineZna t(200);
  // Unsigned, so that large cell values wrap instead of overflowing a signed sum. The loop below
  // includes row Count and runs whatever the load returned.
  unsigned sum = static_cast<unsigned>(t._Load("linezna.txt"));
  for (int r = 0; r <= t.Count; ++r) sum += static_cast<unsigned>(t.Get__slot_p(r)->iG(0));
  fuzz::Use(sum);
  return 0;
}
