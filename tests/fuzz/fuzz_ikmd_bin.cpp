// One key command in its binary form, validated and tested once.
#include <cstddef>
#include <cstdint>

#include "app/ikmd.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("k.bin", data, size);
  IK_ k;
  if (k.LoadBin(path, "ikb")) {
    k.ProverKmd();
    fuzz::Use(k.n[IK_::n_Err]);
    fuzz::Use(k.TryKmd(2));
  }
  return 0;
}
