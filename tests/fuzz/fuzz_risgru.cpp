// A picture-group list, with the pictures it names carried in the input,
// loaded into textures of a hidden context.
// Game seeds: data/base/ris_*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_gl.h"
#include "fuzz/fuzz_util.h"
#include "render/pix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::NeedGl();
  fuzz::Fresh();
  const std::string list = fuzz::WriteFiles("list.txt", data, size);
  if (LoadRisGru(list)) {
    for (int g = 0; g < PixGruKlv; ++g) {
      if (!gr_Pix[g]) continue;
      for (int i = 0; i <= gr_Pix_Last[g]; ++i) {
        fuzz::Use(gr_PixFail(g, unsigned(i)));
        fuzz::Use(gr_Pix[g][i].TexName);
      }
    }
  }
  for (int g = 0; g < PixGruKlv; ++g) gr_Pix_Sbros(g);
  return 0;
}
