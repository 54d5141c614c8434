/*
 * Loads ten ground pictures and checks that the colour step across opposite edges is no larger
 * than the largest step inside, so that repeated copies show no seam.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/image0.h"

namespace {

// Largest step between neighbouring pixels of one channel, inside the
// picture and across its wrap-around edges.
void Steps(const bitmap& b, int& inner, int& wrap) {
  inner = wrap = 0;
  const int w = b.Width, h = b.Height, bpp = b.Bpp / 8;
  // Rows are read as packed, without padding: in a 24-bit picture 256 wide, channel 0 of (2, 1) is
  // byte (256 + 2) * 3 = 774.
  auto at = [&](int x, int y, int c) { return int(b.Pixels[(size_t(y) * w + x) * bpp + c]); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        // The modulo pairs the last column with the first: at w = 256, x = 255 is compared with x
        // = 0, and that step counts towards wrap.
        const int dx = std::abs(at((x + 1) % w, y, c) - at(x, y, c));
        const int dy = std::abs(at(x, (y + 1) % h, c) - at(x, y, c));
        int& sx = x + 1 == w ? wrap : inner;
        int& sy = y + 1 == h ? wrap : inner;
        if (dx > sx) sx = dx;
        if (dy > sy) sy = dy;
      }
}

// The ground pictures of group 0 (slots 11..20) repeat across the terrain.
TEST(TerrainGroundPictures, TileWithoutASeam) {
  const std::filesystem::path folder = std::filesystem::path(ZOR_GAME_DATA) / "ris" / "ground";
  if (!std::filesystem::exists(folder / "grass.tga")) GTEST_SKIP() << "no generated game data";
  for (const char* name : {"grass", "sand", "rock", "earth", "snow", "moss", "clay", "gravel",
                           "stone", "mud"}) {
    SCOPED_TRACE(name);
    bitmap b = {{0, 0, 0}, 0, 0, 0, nullptr};
    ASSERT_EQ(ReadImage2(&b, (folder / (std::string(name) + ".tga")).string(), "", 3), 1);
    EXPECT_EQ(b.Width, 256);
    EXPECT_EQ(b.Height, 256);
    EXPECT_EQ(b.Bpp, 24);
    int inner = 0, wrap = 0;
    Steps(b, inner, wrap);
    EXPECT_LE(wrap, inner);
    delete[] b.Pixels;
  }
}

}  // namespace
