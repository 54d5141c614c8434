// A key-command group file, with the binary commands it names carried in the
// input; every loaded command is tested once.
#include <cstddef>
#include <cstdint>

#include "app/ikmd.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string list = fuzz::WriteFiles("g.txt", data, size);
  if (LoadIKmdGru(list.c_str(), "")) {
    for (int g = 0; g <= grX_IK_Last; ++g)
      for (int i = 0; gr_IK[g] && i <= gr_IK_Last[g]; ++i) fuzz::Use(gr_IK[g][i].TryKmd(2));
  }
  IKmdGru_FreeAll();
  return 0;
}
