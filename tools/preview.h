// Level previews "menu/grid/foto_<L>.tga": 256 x 188, 24-bit, the one
// writer of the placeholder pass and the stage generator. The grid shows the
// 188 rows at the bottom of its 256 x 256 preview texture.
#pragma once
#include <string>

#include "tools/heightpic.h"

namespace preview {

const int W = 256, H = 188;

inline std::string FileName(int level) { return "menu/grid/foto_" + std::to_string(level) + ".tga"; }

// A picture of the preview size, filled with one colour.
inline heightpic::Pic Blank(int r, int g, int b) {
  heightpic::Pic p(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) p.set(x, y, r, g, b);
  return p;
}

// Colour of a height on a stage map: deep green low, light brown high; t in 0..1.
inline void HeightColour(float t, int& r, int& g, int& b) {
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  r = static_cast<int>(40 + 150 * t);
  g = static_cast<int>(90 + 80 * t);
  b = static_cast<int>(40 + 60 * t);
}

// A filled square mark of half size `half` round (x, y), clipped.
inline void Mark(heightpic::Pic& p, int x, int y, int half, int r, int g, int b) {
  for (int yy = y - half; yy <= y + half; ++yy)
    for (int xx = x - half; xx <= x + half; ++xx)
      if (xx >= 0 && yy >= 0 && xx < p.w && yy < p.h) p.set(xx, yy, r, g, b);
}

// Writes a preview; pictures of another size or depth are refused.
inline bool Write(const heightpic::Pic& p, const std::string& path) {
  if (p.w != W || p.h != H || p.bits != 24) return false;
  return heightpic::WriteTga(p, path);
}

}  // namespace preview
