// Level-grid previews "menu/grid/foto_<L>.tga": 256 x 188, 24-bit. One writer
// for every tool that makes them (placeholders and stage maps). Header only.
#pragma once
#include <string>

#include "tools/heightpic.h"

namespace preview {

const int W = 256, H = 188;

// Name of level L's preview inside the game data folder.
inline std::string FileName(int level) {
  return "menu/grid/foto_" + std::to_string(level) + ".tga";
}

// An empty preview (R, G, B per pixel through set()).
inline heightpic::Pic Blank() { return heightpic::Pic(W, H); }

// Colour of a height on the map: deep green low, light brown high; t in 0..1.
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

// Writes the preview of level L under the game data folder; true when written.
inline bool Write(const heightpic::Pic& p, const std::string& dataFolder, int level) {
  return p.w == W && p.h == H && p.bits == 24 &&
         heightpic::WriteTga(p, dataFolder + "/" + FileName(level));
}

}  // namespace preview
