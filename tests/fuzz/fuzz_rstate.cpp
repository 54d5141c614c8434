// One render-state set from text and from its binary block.
// Game seeds: data/mat/rs*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "render/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("rs.txt", data, size);
  _RState_Sbor s;
  if (_RState_Sbor::LoadFromTxtFile(s, path))
    for (int i = 0; i <= _RState_Sbor::n_Last; ++i) fuzz::Use(s.Zna[i]);
  _RState_Sbor b;
  if (_RState_Sbor::LoadBin(b, path, ""))
    for (int i = 0; i <= _RState_Sbor::n_Last; ++i) fuzz::Use(b.Zna[i]);
  return 0;
}
