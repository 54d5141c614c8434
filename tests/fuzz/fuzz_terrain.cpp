// A terrain description, with its height picture and UV2 correction file
// carried in the input, built into one terrain piece.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "scene/scene.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  ArenV[1].EtapNom = 0;
  ArenV[1].LandLast = 0;
  const std::string desc = fuzz::WriteFiles("terrain.txt", data, size);
  static cTerra t;
  if (t.LoadFromMix(desc.c_str())) {
    fuzz::Use(t.YchGlobMinY(0));
    fuzz::Use(t.VxGlob(0).x);
  }
  t.MainSbros();
  return 0;
}
