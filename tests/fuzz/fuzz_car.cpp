// A vehicle file read into a drive record.
// Game seeds: data/base/rulo-*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "sim/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("rulo.txt", data, size);
  t_Car c;
  if (c.LoadFromTxt(path.c_str())) {
    t_Car d;
    c.CopyTo(d);
    for (int i = 0; i <= tCar::n_Last; ++i) fuzz::Use(d.n[i]);
    for (int i = 0; i <= tCar::nf_Last; ++i) fuzz::Use(d.nf[i]);
  }
  return 0;
}
