// Height pictures: square TGAs (24-bit, side 33..513 of the form 32k + 1)
// from simple recipes, the height in red, green 127 and blue 0 so that both
// height modes read the same ground. Header only, for the tests and the
// stage generator.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace heightpic {

// Pixels R, G, B (, A) of row z, column x at ((z * w) + x) * bits / 8.
struct Pic {
  int w = 0, h = 0, bits = 24;
  std::vector<unsigned char> px;

  Pic(int width, int height, int bitsPerPixel = 24)
      : w(width), h(height), bits(bitsPerPixel),
        px(static_cast<size_t>(width) * height * (bitsPerPixel / 8), 0) {
    for (int z = 0; z < h; ++z)
      for (int x = 0; x < w; ++x) set(x, z, 0);
  }
  // Red clamped to 0..255; alpha, when present, 255.
  void set(int x, int z, int r, int g = 127, int b = 0) {
    unsigned char* p = &px[(static_cast<size_t>(z) * w + x) * (bits / 8)];
    p[0] = static_cast<unsigned char>(r < 0 ? 0 : (r > 255 ? 255 : r));
    p[1] = static_cast<unsigned char>(g);
    p[2] = static_cast<unsigned char>(b);
    if (bits == 32) p[3] = 255;
  }
  int red(int x, int z) const { return px[(static_cast<size_t>(z) * w + x) * (bits / 8)]; }
};

inline Pic Flat(int side, int r) {
  Pic p(side, side);
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) p.set(x, z, r);
  return p;
}

// Red = base + ax * x + az * z (a plane over the whole piece while in 0..255).
inline Pic Ramp(int side, int base, int ax, int az) {
  Pic p(side, side);
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) p.set(x, z, base + ax * x + az * z);
  return p;
}

// Round hills: base + amp * sin * sin with `waves` half waves across.
inline Pic Hills(int side, int base, int amp, int waves) {
  Pic p(side, side);
  const double k = 3.14159265358979 * waves / (side - 1);
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x)
      p.set(x, z, base + static_cast<int>(std::lround(amp * std::sin(k * x) * std::sin(k * z))));
  return p;
}

// Hash noise in lo..hi, repeatable by seed.
inline Pic Noise(int side, unsigned seed, int lo, int hi) {
  Pic p(side, side);
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      unsigned v = seed ^ (static_cast<unsigned>(x) * 374761393u) ^
                   (static_cast<unsigned>(z) * 668265263u);
      v = (v ^ (v >> 13)) * 1274126177u;
      v ^= v >> 16;
      p.set(x, z, lo + static_cast<int>(v % static_cast<unsigned>(hi - lo + 1)));
    }
  return p;
}

// Uncompressed true-colour TGA, top row first; true when written.
inline bool WriteTga(const Pic& p, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  unsigned char head[18] = {0};
  head[2] = 2;
  head[12] = static_cast<unsigned char>(p.w & 0xFF);
  head[13] = static_cast<unsigned char>(p.w >> 8);
  head[14] = static_cast<unsigned char>(p.h & 0xFF);
  head[15] = static_cast<unsigned char>(p.h >> 8);
  head[16] = static_cast<unsigned char>(p.bits);
  head[17] = static_cast<unsigned char>(0x20 | (p.bits == 32 ? 8 : 0));
  bool ok = std::fwrite(head, 1, 18, f) == 18;
  const int bpp = p.bits / 8;
  std::vector<unsigned char> row(static_cast<size_t>(p.w) * bpp);
  for (int z = 0; z < p.h && ok; ++z) {
    for (int x = 0; x < p.w; ++x) {
      const unsigned char* s = &p.px[(static_cast<size_t>(z) * p.w + x) * bpp];
      unsigned char* d = &row[static_cast<size_t>(x) * bpp];
      d[0] = s[2];
      d[1] = s[1];
      d[2] = s[0];
      if (bpp == 4) d[3] = s[3];
    }
    ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
  }
  return std::fclose(f) == 0 && ok;
}

}  // namespace heightpic
