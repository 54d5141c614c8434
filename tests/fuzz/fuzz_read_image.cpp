// Picture files read by name (ReadImage2), then grey conversion and resizing.
// Game seeds: data/**/*.tga
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "render/image0.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("in.tga", data, size);
  bitmap b = {{0, 0, 0}, 0, 0, 0, nullptr};
  if (ReadImage2(&b, "in.tga", "", 0) && b.Pixels) {
    fuzz::Use(b.Pixels[size_t(b.Width) * size_t(b.Height) * (b.Bpp / 8) - 1]);
    if (b.Width <= 512 && b.Height <= 512) {
      ResizeImage(&b, 8, 8);
      ConvertImageToGrayscale(&b);
      fuzz::Use(b.Pixels[63]);
    }
  }
  delete[] b.Pixels;
  return 0;
}
