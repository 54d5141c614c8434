// A stage's terrain list, with the descriptions, height pictures and UV2
// files it names carried in the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "scene/scene.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  ArenV[1].EtapNom = 0;
  ArenV[1].LandLast = 0;
  const std::string list = fuzz::WriteFiles("lands.txt", data, size);
  const int n = Land_LoadSbor(list.c_str());
  for (int i = 0; i < n; ++i) fuzz::Use(Land[i].YchGlobMinY(0));
  Land_SbrosAll();
  return 0;
}
