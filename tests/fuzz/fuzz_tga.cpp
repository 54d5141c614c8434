// TGA decoding from memory: both row orders, raw and run-length pixels.
// Game seeds: data/**/*.tga
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "render/image0.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  bitmap b = {{0, 0, 0}, 0, 0, 0, nullptr};
  if (TargaDecode(&b, data, int(size), "fuzz.tga") && b.Pixels) {
    const size_t n = size_t(b.Width) * size_t(b.Height) * (b.Bpp / 8);
    fuzz::Use(b.Pixels[0]);
    fuzz::Use(b.Pixels[n - 1]);
    CalculateImageColor(&b);
    fuzz::Use(b.AvrClr);
    b.Pixels = VertikMirror(b.Pixels, b.Width, b.Height, b.Bpp);
    fuzz::Use(b.Pixels[n / 2]);
  }
  delete[] b.Pixels;
  return 0;
}
