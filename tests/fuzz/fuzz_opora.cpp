// The support offset table "base/opor1.txt".
// Game seeds: data/base/opor1.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "sim/sim.h"

// The table object is static, so each input loads over what the last one left; every 50th row is
// then read, whatever the load gave.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("opor1.txt", data, size);
  static tFgrOporPointers reg;
  reg.Load_FgrOP2Flo(path.c_str());
  for (int i = 0; i <= tFgrOporPointers::Pr_FgrOPCase_Last; i += 50) fuzz::Use(reg.Pr_FgrOP2Flo[i][0]);
  return 0;
}
