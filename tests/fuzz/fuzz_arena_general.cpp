// A stage description "general.txt" read into the stage values.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  ArenV[1].SbrosZna();
  ArenV[1].EtapNom = 7;
  const std::string path = fuzz::Write("general.txt", data, size);
  fuzz::Use(ArenaStart::Arena_ReadGeneral(path));
  fuzz::Use(ArenV[1].LandLast);
  ArenV[1].SbrosZna();
  return 0;
}
