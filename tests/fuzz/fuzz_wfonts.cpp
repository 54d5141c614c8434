// The window-font list, its fonts built in a hidden context.
// Game seeds: data/base/wfont_*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_gl.h"
#include "fuzz/fuzz_util.h"
#include "render/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::NeedGl();
  fuzz::Fresh();
  const std::string path = fuzz::Write("wfont.txt", data, size);
  if (LoadWinFonts(path.c_str())) {
    for (const t_WFont& f : org_WFont)
      if (f.mWidth && f.CharKlv > 0) fuzz::Use(f.mWidth[f.CharKlv]);
  }
  Fonts_Sbros();
  return 0;
}
