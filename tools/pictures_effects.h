// Looks of the effect pictures: the light spot and the particle atlases
// (soft blobs in a grid of cells; an 8 x 8 grid holds four row pairs of
// sixteen explosion frames). Drawn into any image with w, h and
// set(x, y, r, g, b, a), top row first; atlas row 0 is the bottom row of
// cells, as texture coordinates count it.
#pragma once
#include <cmath>

namespace fxpics {

// Distance of pixel (x, y) from the middle of the w x h rectangle at (x0, y0),
// 1 at the inscribed circle.
inline float Radius(float x, float y, float x0, float y0, float w, float h) {
  const float dx = (x + 0.5f - x0) / w * 2 - 1, dy = (y + 0.5f - y0) / h * 2 - 1;
  return std::sqrt(dx * dx + dy * dy);
}

// White everywhere; alpha 1 in the middle falling off to 0 just inside the
// border (0.95 of the half size).
template <class Im>
void LightSpot(Im& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float t = 1 - Radius(float(x), float(y), 0, 0, float(im.w), float(im.h)) / 0.95f;
      im.set(x, y, 1, 1, 1, t < 0 ? 0 : std::pow(t, 1.5f));
    }
}

// One soft white blob per cell of a grid x grid atlas, alpha 0 on the cell
// border.
// Cells vary in size and softness with the seed; in an 8 x 8 grid, cells
// (column c, row 2k + j) are frame 8j + c of a sixteen-frame explosion that
// widens and fades.
template <class Im>
void Atlas(Im& im, int grid, unsigned seed) {
  if (grid < 1) grid = 1;
  const float cw = float(im.w) / float(grid), ch = float(im.h) / float(grid);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int col = int(float(x) / cw), rowTop = int(float(y) / ch);
      const int row = grid - 1 - (rowTop < grid ? rowTop : grid - 1);
      float size, power, bright;
      if (grid == 8) {
        const float f = float((row % 2) * 8 + col) / 15.0f;
        size = 0.35f + 0.6f * f;
        power = 1.2f + 1.5f * f;
        bright = 1 - 0.75f * f;
      } else {
        const unsigned h = (seed ^ (unsigned(row * grid + col) * 2654435761u)) >> 8;
        size = 0.55f + 0.4f * float(h & 255) / 255.0f;
        power = 1 + 2 * float((h >> 8) & 255) / 255.0f;
        bright = 0.75f + 0.25f * float((h >> 16) & 255) / 255.0f;
      }
      float r = Radius(float(x), float(y), float(col) * cw, float(rowTop) * ch, cw, ch);
      r /= size;
      const float t = r >= 1 ? 0 : std::pow(1 - r, power) * bright;
      im.set(x, y, 1, 1, 1, t);
    }
}

}  // namespace fxpics
