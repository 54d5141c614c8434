// The window-font list: every entry read (the list reader apart from the
// font building, which is slow: a face and 256 glyphs per font), then the
// first entry's font built in a hidden context with at most 8 glyphs.
// Game seeds: data/base/wfont_*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_gl.h"
#include "fuzz/fuzz_util.h"
#include "render/font.h"

namespace {
int gSlots[WFontKlv + 1];
int gRead = 0;
int Note(int slot) {
  if (gRead <= WFontKlv) gSlots[gRead++] = slot;
  return 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::NeedGl();
  fuzz::Fresh();
  const std::string path = fuzz::Write("wfont.txt", data, size);
  gRead = 0;
  fuzz::Use(ReadWinFontList(path.c_str(), Note));
  if (gRead > 0) {
    t_WFont& f = org_WFont[gSlots[0]];
    if (f.CharKlv > 8) f.CharKlv = 8;
    if (StroimWFont(gSlots[0]) && f.mWidth) fuzz::Use(f.mWidth[f.CharKlv]);
  }
  Fonts_Sbros();
  return 0;
}
