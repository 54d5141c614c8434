// One lighting material from text and from its binary block.
// Game seeds: data/mat/m*.txt data/mat/0-*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "render/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("mat.txt", data, size);
  Material_RS m;
  if (Material_RS::LoadFromTxtFile(m, path)) fuzz::Use(m);
  Material_RS b;
  if (Material_RS::LoadBin(b, path, "")) fuzz::Use(b);
  return 0;
}
