// Writes the pictures of the game folder: every picture that the picture
// lists (base/ris_sbr0.txt, base/ris_editors.txt, and base/ris_stages.txt,
// the pictures the default stages pick their lists from) name, with the hand-made
// mip levels of entries whose mip mode is 4..6, and the single menu pictures.
// Usage: gen_pictures <game data folder>
//
// Group 0 (base/ris_sbr0.txt) is drawn from its table, tools/pictures0.h:
// one look per slot that serves every use of the picture; a slot without a
// row fails the run. In the other lists the look of a picture follows its
// folder: "ris/<kind>/<name>.tga" with kind glow, sprite, icon, tick, bar,
// panel, frame, overlay, hgrad, vgrad, ground, sky, checker, noise, white,
// softglow, atlas<n> (particle atlas of n x n cells) or font. Colours vary with the name. Textured-font pictures ("ris/font/") are written only when missing,
// as a fallback: 256 x 256 with 16 x 16 cells of 16 pixels; character code c
// sits in cell c counted from the top left, left-aligned, white on
// transparent, baseline 12 pixels below the cell top, in the face and pixel
// size that base/proj_sbr0.txt names for the picture (at most 16; default
// DejaVu Sans Mono at 14: advance 8, ink within the first 9 pixels).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/picturelist.h"
#include "tools/pictures0.h"
#include "tools/pictures_effects.h"
#include "tools/pictures_gameover.h"

namespace {

std::string gRoot;
// 1 when the stamp of the last run matches this program and the lists:
// pictures that exist are then kept (the game folder's copies of the lists
// are new after every build, so their times say nothing).
int gFresh = 0;
const char* const kStamp = "ris/gen_pictures.stamp";

long long MTime(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? (long long)st.st_mtime : -1;
}

std::string FileText(const std::string& path) {
  std::ifstream f(path.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string StampText() {
  return std::to_string(MTime("/proc/self/exe")) + "\n" + FileText(gRoot + "/base/ris_sbr0.txt") +
         FileText(gRoot + "/base/ris_editors.txt") + FileText(gRoot + "/base/ris_stages.txt");
}

int UpToDate(const std::string& rel) { return gFresh && MTime(gRoot + "/" + rel) >= 0; }

struct Image {
  int w = 0, h = 0, bpp = 3;
  std::vector<unsigned char> px;  // top row first, R, G, B (, A)
  Image(int w_, int h_, int bits) : w(w_), h(h_), bpp(bits / 8), px(size_t(w_) * h_ * (bits / 8), 0) {}
  unsigned char* at(int x, int y) { return &px[(size_t(y) * w + x) * bpp]; }
  void set(int x, int y, float r, float g, float b, float a = 1.0f) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    unsigned char* p = at(x, y);
    p[0] = to8(r);
    p[1] = to8(g);
    p[2] = to8(b);
    if (bpp == 4) p[3] = to8(a);
  }
  static unsigned char to8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return (unsigned char)(v * 255.0f + 0.5f);
  }
};

unsigned Hash(const std::string& s) {
  unsigned h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

unsigned Hash2(int x, int y, unsigned seed) {
  unsigned h = seed ^ (unsigned(x) * 374761393u) ^ (unsigned(y) * 668265263u);
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Smooth value noise in 0..1 with `cells` cells across the picture (tiles).
float Noise(int x, int y, int w, int h, int cells, unsigned seed) {
  const float fx = float(x) * cells / w, fy = float(y) * cells / h;
  const int x0 = int(fx), y0 = int(fy);
  const float tx = fx - x0, ty = fy - y0;
  auto v = [&](int cx, int cy) {
    return float(Hash2(cx % cells, cy % cells, seed) & 0xFFFF) / 65535.0f;
  };
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
  const float b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

float Fractal(int x, int y, int w, int h, unsigned seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0, cells = 4; o < 4; ++o, cells *= 2, amp *= 0.5f) {
    sum += amp * Noise(x, y, w, h, cells, seed + unsigned(o) * 101u);
    norm += amp;
  }
  return sum / norm;
}

struct Colour {
  float r, g, b;
};

Colour Tint(unsigned h, float lo, float hi) {
  const float k = hi - lo;
  return {lo + k * float(h & 0xFF) / 255.0f, lo + k * float((h >> 8) & 0xFF) / 255.0f,
          lo + k * float((h >> 16) & 0xFF) / 255.0f};
}

int MakeDirs(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] != '/') continue;
    const std::string d = path.substr(0, i);
    if (mkdir(d.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  }
  return 1;
}

void Put16(std::vector<unsigned char>& b, int v) {
  b.push_back((unsigned char)(v & 0xFF));
  b.push_back((unsigned char)((v >> 8) & 0xFF));
}

// TGA type 2, or type 10 when rle; stored bottom-up unless topFirst.
int WriteTga(const std::string& rel, const Image& im, bool rle, bool topFirst) {
  const std::string path = gRoot + "/" + rel;
  if (!MakeDirs(path)) return 0;
  std::vector<unsigned char> b;
  b.push_back(0);
  b.push_back(0);
  b.push_back(rle ? 10 : 2);
  for (int i = 0; i < 9; ++i) b.push_back(0);
  Put16(b, im.w);
  Put16(b, im.h);
  b.push_back((unsigned char)(im.bpp * 8));
  b.push_back((unsigned char)((topFirst ? 0x20 : 0) | (im.bpp == 4 ? 8 : 0)));
  auto pixel = [&](int n, unsigned char* out) {
    const int fr = n / im.w, x = n % im.w;
    const int y = topFirst ? fr : im.h - 1 - fr;
    const unsigned char* p = &im.px[(size_t(y) * im.w + x) * im.bpp];
    out[0] = p[2];
    out[1] = p[1];
    out[2] = p[0];
    if (im.bpp == 4) out[3] = p[3];
  };
  const int total = im.w * im.h;
  unsigned char cur[4], nxt[4];
  if (!rle) {
    for (int n = 0; n < total; ++n) {
      pixel(n, cur);
      b.insert(b.end(), cur, cur + im.bpp);
    }
  } else {
    int n = 0;
    while (n < total) {
      pixel(n, cur);
      int run = 1;
      while (n + run < total && run < 128) {
        pixel(n + run, nxt);
        if (std::memcmp(cur, nxt, size_t(im.bpp)) != 0) break;
        ++run;
      }
      if (run > 1) {
        b.push_back((unsigned char)(0x80 | (run - 1)));
        b.insert(b.end(), cur, cur + im.bpp);
        n += run;
        continue;
      }
      // literals up to the next run of 2 or more
      int lit = 1;
      while (n + lit < total && lit < 128) {
        pixel(n + lit, cur);
        if (n + lit + 1 < total) {
          pixel(n + lit + 1, nxt);
          if (std::memcmp(cur, nxt, size_t(im.bpp)) == 0) break;
        }
        ++lit;
      }
      b.push_back((unsigned char)(lit - 1));
      for (int i = 0; i < lit; ++i) {
        pixel(n + i, cur);
        b.insert(b.end(), cur, cur + im.bpp);
      }
      n += lit;
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "gen_pictures: cannot write %s\n", path.c_str());
    return 0;
  }
  const int ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  std::fclose(f);
  return ok;
}

// --- looks -----------------------------------------------------------------

void Glow(Image& im, Colour c, float power) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = (x + 0.5f) / im.w * 2 - 1, dy = (y + 0.5f) / im.h * 2 - 1;
      float d = 1 - std::sqrt(dx * dx + dy * dy);
      d = d < 0 ? 0 : std::pow(d, power);
      im.set(x, y, c.r + (1 - c.r) * d * 0.6f, c.g + (1 - c.g) * d * 0.6f, c.b + (1 - c.b) * d * 0.6f, d);
    }
}

void SoftGlow(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = (x + 0.5f) / im.w * 2 - 1, dy = (y + 0.5f) / im.h * 2 - 1;
      float d = 1 - std::sqrt(dx * dx + dy * dy);
      d = d < 0 ? 0 : d * d;
      im.set(x, y, d, d, d, d);
    }
}

// White in the middle fading to black, alpha 0 from 85% of the half size on,
// so no square edge shows when added on the ground.
void GlowDisc(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = (x + 0.5f) / im.w * 2 - 1, dy = (y + 0.5f) / im.h * 2 - 1;
      float d = 1 - std::sqrt(dx * dx + dy * dy) / 0.85f;
      d = d < 0 ? 0 : d * d;
      im.set(x, y, d, d, d, d);
    }
}

// A round badge: a gold rim around a dark red field with a five-point star;
// black with alpha 0 outside the rim.
void Emblem(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float u = (x + 0.5f) / im.w * 2 - 1, v = 1 - (y + 0.5f) / im.h * 2;
      const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) - 1.5708f;
      const bool star = r < 0.25f + 0.3f * std::pow(std::fabs(std::cos(2.5f * a)), 3.0f);
      if (r >= 0.9f) im.set(x, y, 0, 0, 0, 0);
      else if (r >= 0.72f) im.set(x, y, 0.95f, 0.75f, 0.2f, 1);
      else if (star) im.set(x, y, 1, 0.9f, 0.4f, 1);
      else im.set(x, y, 0.55f, 0.08f, 0.06f, 1);
    }
}

// Glyph-like shapes: ring, disc, cross, triangle, diamond, star, arrow, square.
void Icon(Image& im, Colour c, unsigned shape) {
  const int s = im.w;
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float u = (x + 0.5f) / s * 2 - 1, v = 1 - (y + 0.5f) / im.h * 2;  // v up
      const float r = std::sqrt(u * u + v * v), au = std::fabs(u), av = std::fabs(v);
      float in = 0;
      switch (shape % 8) {
        case 0: in = r < 0.8f && r > 0.55f; break;
        case 1: in = r < 0.7f; break;
        case 2: in = (au < 0.2f || av < 0.2f) && au < 0.8f && av < 0.8f; break;
        case 3: in = v > -0.6f && v < 0.8f - 0.0f && au < (0.8f - v) * 0.6f; break;
        case 4: in = au + av < 0.8f; break;
        case 5: {
          const float a = std::atan2(v, u);
          in = r < 0.35f + 0.45f * std::fabs(std::cos(2.5f * a));
          break;
        }
        case 6: in = (av < 0.18f && u > -0.8f && u < 0.3f) || (u >= 0.1f && u < 0.8f && av < 0.8f - u); break;
        default: in = au < 0.7f && av < 0.7f && !(au < 0.5f && av < 0.5f); break;
      }
      const float edge = in ? 1.0f : 0.0f;
      const float shade = 0.75f + 0.25f * (1 - r);
      im.set(x, y, c.r * shade + 0.2f, c.g * shade + 0.2f, c.b * shade + 0.2f, edge);
    }
}

void Tick(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float u = (x + 0.5f) / im.w, v = 1 - (y + 0.5f) / im.h;
      // two strokes: (0.15, 0.5) -> (0.4, 0.2) -> (0.85, 0.85)
      auto seg = [&](float ax, float ay, float bx, float by) {
        const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
        float t = (px * dx + py * dy) / (dx * dx + dy * dy);
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float ex = px - t * dx, ey = py - t * dy;
        return std::sqrt(ex * ex + ey * ey);
      };
      const float d = std::fmin(seg(0.15f, 0.5f, 0.4f, 0.2f), seg(0.4f, 0.2f, 0.85f, 0.85f));
      const float a = d < 0.07f ? 1.0f : (d < 0.1f ? (0.1f - d) / 0.03f : 0.0f);
      im.set(x, y, 0.6f, 1.0f, 0.5f, a);
    }
}

void Bar(Image& im, Colour c) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float v = (y + 0.5f) / im.h;
      const bool edge = y < 2 || y >= im.h - 2 || x < 2 || x >= im.w - 2;
      const float k = 0.35f + 0.65f * (1 - std::fabs(v - 0.4f) * 1.6f);
      if (edge) im.set(x, y, 0.95f, 0.95f, 1.0f, 1.0f);
      else im.set(x, y, c.r * k, c.g * k, c.b * k, 0.75f);
    }
}

// A bright bar: white, shaded across its height, with a light rim.
void LightBar(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float v = (y + 0.5f) / im.h;
      const bool edge = y < 2 || y >= im.h - 2 || x < 2 || x >= im.w - 2;
      const float k = 0.6f + 0.4f * (1 - std::fabs(v - 0.35f) * 1.5f);
      im.set(x, y, k, k, k, edge ? 1.0f : 0.9f);
    }
}

void Panel(Image& im, Colour c, bool alpha) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int d = std::min(std::min(x, y), std::min(im.w - 1 - x, im.h - 1 - y));
      const float g = 0.15f + 0.1f * float(y) / im.h;
      if (d < 3) im.set(x, y, 0.9f, 0.9f, 0.8f, 1.0f);
      else if (d < 6) im.set(x, y, c.r, c.g, c.b, 1.0f);
      else im.set(x, y, c.r * g * 2, c.g * g * 2, c.b * g * 2, alpha ? 0.6f : 1.0f);
    }
}

void Overlay(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = (x + 0.5f) / im.w * 2 - 1, dy = (y + 0.5f) / im.h * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy) / 1.4142f;
      im.set(x, y, 0, 0, 0, r * r * 0.85f);
    }
}

// Grey 128, alpha 0 over the middle rising to 255 on the border: the edge
// overlay of the ground light layer leaves the layer inside untouched.
void EdgeFrame(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = std::fabs((x + 0.5f) / im.w * 2 - 1);
      const float dy = std::fabs((y + 0.5f) / im.h * 2 - 1);
      float a = (std::fmax(dx, dy) - 0.5f) / 0.5f;  // 0 up to half way, 1 on the border
      a = a < 0 ? 0 : a;
      if (x == 0 || y == 0 || x == im.w - 1 || y == im.h - 1) a = 1;
      im.set(x, y, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f, a * a);
    }
}

void Gradient(Image& im, Colour c, bool horizontal) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float t = horizontal ? (x + 0.5f) / im.w : 1 - (y + 0.5f) / im.h;
      im.set(x, y, c.r, c.g, c.b, t);
    }
}

// Ground pictures: fractal value noise whose cells divide the side, so the
// picture tiles without a seam. Group 0 ("ris/ground/", 256 x 256, 24-bit,
// opaque) holds them in slots 11..20 of base/ris_sbr0.txt; their uses:
//   11 grass   layer 1 of the terrain descriptions
//   12 sand    the terrain detail picture (cTerra's default, org2::ProbLand0_Tex3Nom)
//   13 rock    layer 2 of the terrain descriptions
//   14 earth, 15 snow, 16 moss, 17 clay, 18 gravel, 19 stone: further ground layers
//   20 mud     the terrain picture of org2::Terra_TexNom
// Each keeps its name's tint, darkened and lightened by the noise.
void Ground(Image& im, Colour c, unsigned seed) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float n = Fractal(x, y, im.w, im.h, seed);
      const float k = 0.55f + 0.6f * n;
      im.set(x, y, c.r * k, c.g * k, c.b * k);
    }
}

// Value noise of `octaves` octaves from `cells` cells across up, in 0..1.
float FractalFrom(int x, int y, int w, int h, int cells, int octaves, unsigned seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o, cells *= 2, amp *= 0.55f) {
    sum += amp * Noise(x, y, w, h, cells, seed + unsigned(o) * 131u);
    norm += amp;
  }
  return sum / norm;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Colour Mix(Colour a, Colour b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Distance to the nearest of a jittered grid of points (cells across), and
// the hash of that point: stones, clumps and cracks.
float Cells(int x, int y, int w, int h, int cells, unsigned seed, unsigned* which = nullptr) {
  const float fx = float(x) * cells / w, fy = float(y) * cells / h;
  const int cx = int(fx), cy = int(fy);
  float best = 9;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cx + dx, gy = cy + dy;
      const unsigned hh = Hash2((gx + cells) % cells, (gy + cells) % cells, seed);
      const float px = gx + float(hh & 0xFF) / 255.0f, py = gy + float((hh >> 8) & 0xFF) / 255.0f;
      const float d = std::sqrt((fx - px) * (fx - px) + (fy - py) * (fy - py));
      if (d < best) {
        best = d;
        if (which) *which = hh;
      }
    }
  return best;
}

// The default stages' ground (ris/ground/lvl-*.tga, 256 x 256, tiling). A
// stage's layer 1 spans its whole terrain (about 8 units a texel): the
// stage's palette in broad patches. Layer 2 (16 repeats, half a unit a
// texel) and the detail picture (8 repeats, a unit a texel) multiply it:
// bright grain, clumps, stones and cracks a few units across that show the
// ground moving under the craft.
bool StageGround(Image& im, const std::string& name) {
  const unsigned seed = Hash(name);
  const int w = im.w, h = im.h;
  auto each = [&](auto fn) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Colour c = fn(x, y);
        im.set(x, y, c.r, c.g, c.b);
      }
  };
  if (name == "lvl-meadow") {
    // Greens from deep to sunlit, yellowed strips and patches of bare earth.
    const Colour deep{0.20f, 0.42f, 0.14f}, lit{0.46f, 0.68f, 0.22f}, dry{0.66f, 0.64f, 0.30f},
        earth{0.46f, 0.34f, 0.20f};
    each([&](int x, int y) {
      const float n = FractalFrom(x, y, w, h, 4, 5, seed);
      const float d = FractalFrom(x, y, w, h, 8, 3, seed + 7);
      const float e = FractalFrom(x, y, w, h, 6, 4, seed + 13);
      Colour c = Mix(deep, lit, (n - 0.3f) * 2.2f);
      c = Mix(c, dry, (d - 0.62f) * 4);
      c = Mix(c, earth, (e - 0.66f) * 5);
      const float g = 0.85f + 0.3f * Noise(x, y, w, h, 64, seed + 3);
      return Colour{c.r * g, c.g * g, c.b * g};
    });
    return true;
  }
  if (name == "lvl-dust") {
    // Ochre desert: pale sand drifts over red-brown hardpan.
    const Colour pan{0.56f, 0.34f, 0.20f}, sand{0.86f, 0.70f, 0.46f}, pale{0.93f, 0.86f, 0.68f};
    each([&](int x, int y) {
      const float n = FractalFrom(x, y, w, h, 4, 5, seed);
      const float p = FractalFrom(x, y, w, h, 8, 3, seed + 5);
      Colour c = Mix(pan, sand, (n - 0.3f) * 2.4f);
      c = Mix(c, pale, (p - 0.6f) * 4);
      const float g = 0.88f + 0.24f * Noise(x, y, w, h, 64, seed + 3);
      return Colour{c.r * g, c.g * g, c.b * g};
    });
    return true;
  }
  if (name == "lvl-track") {
    // Packed clay of a race ground, with darker worn lanes and light gravel.
    const Colour clay{0.62f, 0.46f, 0.32f}, worn{0.38f, 0.30f, 0.24f}, gravel{0.78f, 0.72f, 0.62f};
    each([&](int x, int y) {
      const float n = FractalFrom(x, y, w, h, 4, 5, seed);
      const float lane = std::fabs(std::sin((x + 18 * Noise(x, y, w, h, 4, seed + 9)) * 6.2831853f * 4 / w));
      Colour c = Mix(clay, worn, (0.5f - lane) * 2 + (0.45f - n));
      c = Mix(c, gravel, (Noise(x, y, w, h, 16, seed + 4) - 0.7f) * 4);
      const float g = 0.85f + 0.3f * Noise(x, y, w, h, 64, seed + 3);
      return Colour{c.r * g, c.g * g, c.b * g};
    });
    return true;
  }
  if (name == "lvl-tiles") {
    // Slabs of slate, 16 across, each its own shade, with dark joints.
    const Colour a{0.42f, 0.48f, 0.56f}, b{0.62f, 0.64f, 0.66f}, joint{0.16f, 0.16f, 0.18f};
    each([&](int x, int y) {
      const int cell = w / 16, tx = x / cell, ty = y / cell;
      const unsigned hh = Hash2(tx, ty, seed);
      Colour c = Mix(a, b, float(hh & 0xFF) / 255.0f);
      const int ix = x % cell, iy = y % cell;
      const float n = FractalFrom(x, y, w, h, 16, 3, seed + 2);
      const float g = 0.8f + 0.35f * n;
      c = {c.r * g, c.g * g, c.b * g};
      if (ix < 1 || iy < 1) c = joint;
      return c;
    });
    return true;
  }
  if (name == "lvl-rock") {
    // Neutral and bright (it multiplies): pebbles and cracks on grain.
    each([&](int x, int y) {
      unsigned which = 0;
      const float d = Cells(x, y, w, h, 32, seed, &which);
      const float grain = FractalFrom(x, y, w, h, 16, 4, seed + 1);
      float v = 0.66f + 0.38f * grain;
      if (d > 0.4f) v *= 0.5f + 0.25f * float((which >> 16) & 0xFF) / 255.0f;  // pebble edges
      if ((which >> 24) % 3 == 0 && d < 0.34f) v *= 0.72f;                      // dark pebbles
      return Colour{v, v * 0.98f, v * 0.94f};
    });
    return true;
  }
  if (name == "lvl-stones") {
    // One face of a field stone: weathered grey-brown, cracks, lichen
    // spots, darker toward the rim so the block's edges read as rounded.
    const Colour dark{0.34f, 0.32f, 0.29f}, light{0.62f, 0.60f, 0.55f}, lichen{0.52f, 0.56f, 0.30f};
    each([&](int x, int y) {
      const float n = FractalFrom(x, y, w, h, 4, 5, seed);
      Colour c = Mix(dark, light, (n - 0.25f) * 2);
      c = Mix(c, lichen, (FractalFrom(x, y, w, h, 8, 3, seed + 3) - 0.66f) * 4);
      const float crack = Cells(x, y, w, h, 6, seed + 5);
      const float dx = std::fabs((x + 0.5f) / w * 2 - 1), dy = std::fabs((y + 0.5f) / h * 2 - 1);
      const float rim = 1 - 0.45f * std::pow(std::fmax(dx, dy), 3.0f);
      const float g = rim * (crack > 0.46f ? 0.7f : 1.0f) * (0.9f + 0.2f * Noise(x, y, w, h, 64, seed + 9));
      return Colour{c.r * g, c.g * g, c.b * g};
    });
    return true;
  }
  if (name == "lvl-detail") {
    // Neutral and bright: blotches a few units across and fine speckle.
    each([&](int x, int y) {
      const float b = FractalFrom(x, y, w, h, 16, 3, seed);
      const float s = float(Hash2(x, y, seed + 11) & 0xFF) / 255.0f;
      const float v = 0.62f + 0.4f * b + 0.1f * (s - 0.5f);
      return Colour{v, v, v * 0.97f};
    });
    return true;
  }
  return false;
}

// Bushes and grass tufts (ris/sprite/lvl-bush.tga, 128 x 128 with alpha):
// blades fanning up from the bottom edge and leaf clumps above them, in
// greens with a little autumn; alpha 0 between them and on every border.
void Bush(Image& im, unsigned seed) {
  const int w = im.w, h = im.h;
  for (size_t i = 0; i < im.px.size(); i += 4) im.px[i] = 50, im.px[i + 1] = 80, im.px[i + 2] = 30, im.px[i + 3] = 0;
  auto plot = [&](float fx, float fy, float r, Colour c, float a) {
    for (int y = int(fy - r) - 1; y <= int(fy + r) + 1; ++y)
      for (int x = int(fx - r) - 1; x <= int(fx + r) + 1; ++x) {
        if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) continue;
        const float d = std::sqrt((x - fx) * (x - fx) + (y - fy) * (y - fy));
        if (d > r) continue;
        const float k = Clamp01((r - d) * 1.5f) * a;
        unsigned char* p = im.at(x, y);
        const float old = p[3] / 255.0f;
        const float na = old + k * (1 - old);
        if (na <= 0) continue;
        auto blend = [&](unsigned char o, float v) { return Image::to8((o / 255.0f * old * (1 - k) + v * k) / na); };
        p[0] = blend(p[0], c.r);
        p[1] = blend(p[1], c.g);
        p[2] = blend(p[2], c.b);
        p[3] = Image::to8(na);
      }
  };
  // Blades: curved strokes from the bottom, thinning to a point.
  for (int b = 0; b < 46; ++b) {
    const unsigned hh = Hash2(b, 1, seed);
    float x = w * (0.15f + 0.7f * float(hh & 0xFF) / 255.0f);
    float y = h - 3.0f;
    const float len = h * (0.45f + 0.45f * float((hh >> 8) & 0xFF) / 255.0f);
    const float lean = (float((hh >> 16) & 0xFF) / 255.0f - 0.5f) * 1.4f + (x - w / 2) / w;
    const Colour c = Mix(Colour{0.18f, 0.40f, 0.10f}, Colour{0.58f, 0.74f, 0.24f},
                         float((hh >> 24) & 0xFF) / 255.0f);
    for (int s = 0; s < 60; ++s) {
      const float t = s / 60.0f;
      const float px = x + lean * len * t * t, py = y - len * t;
      const Colour tip = Mix(c, Colour{0.72f, 0.70f, 0.36f}, t * t);
      plot(px, py, 1.6f * (1 - t) + 0.4f, tip, 1);
    }
  }
  // Leaf clumps over the blades.
  for (int l = 0; l < 40; ++l) {
    const unsigned hh = Hash2(l, 2, seed);
    const float a = float(hh & 0xFF) / 255.0f * 6.2831853f, r = float((hh >> 8) & 0xFF) / 255.0f;
    const float fx = w * 0.5f + std::cos(a) * w * 0.3f * r, fy = h * 0.42f + std::sin(a) * h * 0.22f * r;
    const Colour c = Mix(Colour{0.14f, 0.34f, 0.10f}, Colour{0.44f, 0.62f, 0.18f},
                         float((hh >> 16) & 0xFF) / 255.0f);
    plot(fx, fy, 3.5f + 3.0f * float((hh >> 24) & 0xFF) / 255.0f, c, 0.95f);
  }
}

void Sky(Image& im, Colour c, unsigned seed) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float t = float(y) / im.h;  // 0 at the top
      const float cloud = std::fmax(0.0f, Fractal(x, y, im.w, im.h, seed) - 0.5f) * 1.8f;
      const float r = 0.25f + 0.4f * t, g = 0.45f + 0.35f * t, b = 0.85f + 0.1f * t;
      im.set(x, y, r + (1 - r) * cloud + c.r * 0.05f, g + (1 - g) * cloud, b + (1 - b) * cloud);
    }
}

void Checker(Image& im, Colour a, Colour b, int cells) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const bool odd = ((x * cells / im.w) + (y * cells / im.h)) & 1;
      const Colour& c = odd ? a : b;
      im.set(x, y, c.r, c.g, c.b);
    }
}

void Frame(Image& im, Colour c, unsigned seed) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int d = std::min(std::min(x, y), std::min(im.w - 1 - x, im.h - 1 - y));
      const float n = Fractal(x, y, im.w, im.h, seed);
      const float t = float(y) / im.h;
      if (d < im.w / 64) im.set(x, y, 0.85f, 0.8f, 0.6f);
      else if (d < im.w / 32) im.set(x, y, c.r * 0.5f, c.g * 0.5f, c.b * 0.5f);
      else im.set(x, y, c.r * (0.2f + 0.25f * n) + 0.1f * t, c.g * (0.2f + 0.25f * n), c.b * (0.3f + 0.3f * n));
    }
}

void White(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) im.set(x, y, 1, 1, 1, 1);
}

// Windows-1251 byte to Unicode for the glyphs drawn.
unsigned Cp1251(unsigned c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return 0x410 + (c - 0xC0);
  if (c == 0xA8) return 0x401;
  if (c == 0xB8) return 0x451;
  if (c == 0xB9) return 0x2116;
  return 0;
}

// Fallback look without a font file: a block per printable character.
void FontBlocks(Image& im) {
  for (int c = 33; c < 256; ++c) {
    if (c >= 127 && c < 0xC0) continue;
    const int cx = (c % 16) * 16, cy = (c / 16) * 16;
    const unsigned h = Hash2(c, 7, 99u);
    for (int y = 3; y < 14; ++y)
      for (int x = 1; x < 8; ++x)
        if (Hash2(x / 2, y / 3, h) & 1) im.set(cx + x, cy + y, 1, 1, 1, 1);
  }
}

int FontAtlas(Image& im, const std::string& face, int pixels) {
  for (size_t i = 0; i < im.px.size(); i += 4) im.px[i] = im.px[i + 1] = im.px[i + 2] = 255, im.px[i + 3] = 0;
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) {
    FontBlocks(im);
    return 1;
  }
  FT_Face f;
  const std::string path = "/usr/share/fonts/truetype/dejavu/" + face;
  if (FT_New_Face(lib, path.c_str(), 0, &f)) {
    std::fprintf(stderr, "gen_pictures: no font %s, block glyphs instead\n", path.c_str());
    FontBlocks(im);
    FT_Done_FreeType(lib);
    return 1;
  }
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixels));
  for (int c = 32; c < 256; ++c) {
    const unsigned u = Cp1251(unsigned(c));
    if (!u || u == 0x7F || FT_Load_Char(f, u, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = f->glyph;
    const int cx = (c % 16) * 16, cy = (c / 16) * 16, base = 12;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const int x = cx + g->bitmap_left + int(col), y = cy + base - g->bitmap_top + int(row);
        if (x < cx || x >= cx + 16 || y < cy || y >= cy + 16) continue;
        im.at(x, y)[3] = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
      }
  }
  FT_Done_Face(f);
  FT_Done_FreeType(lib);
  return 1;
}

#include "tools/pictures_menu.h"

// --- the pictures ----------------------------------------------------------

// Face and pixel size that the textured-font list gives a font picture, on
// its lines "<face>.ttf <pixels> <picture>".
void FontOf(const std::string& picture, std::string& face, int& pixels) {
  std::ifstream f((gRoot + "/base/proj_sbr0.txt").c_str());
  for (std::string l; std::getline(f, l);) {
    char fc[128], pic[256];
    int px = 0;
    if (std::sscanf(l.c_str(), "%127s %d %255s", fc, &px, pic) == 3 && picture == pic &&
        std::strstr(fc, ".ttf") && std::strchr(fc, '/') == nullptr && px > 4) {
      face = fc;
      pixels = px;
      return;
    }
  }
}

std::string Kind(const std::string& name) {
  const size_t a = name.find('/');
  const size_t b = a == std::string::npos ? std::string::npos : name.find('/', a + 1);
  if (name.compare(0, 4, "ris/") != 0 || b == std::string::npos) return "noise";
  return name.substr(a + 1, b - a - 1);
}


// The look of a slot of group 0 from the picture table, null when it has no row.
const char* Group0Look(int slot) {
  const PictureRow0* r = PictureRow0Of(slot);
  return r != nullptr ? r->look : nullptr;
}

// Builds the picture of a listed name; look overrides the folder's kind.
Image Make(const std::string& name, const char* look) {
  const std::string k = look ? look : Kind(name);
  const unsigned h = Hash(name);
  const Colour c = Tint(h, 0.25f, 0.95f);
  {
    Image menuLook(1, 1, 32);
    if (MenuPicture(k, menuLook)) return menuLook;
  }
  if (k == "softglow") {
    // Bright in the middle, black with alpha 0 at the border.
    Image im(64, 64, 32);
    SoftGlow(im);
    return im;
  }
  if (k == "spot") {
    Image im(64, 64, 32);
    fxpics::LightSpot(im);
    return im;
  }
  if (k.compare(0, 5, "atlas") == 0) {
    Image im(256, 256, 32);
    fxpics::Atlas(im, std::atoi(k.c_str() + 5), h);
    return im;
  }
  if (name == "ris/sprite/lvl-bush.tga") {
    Image im(128, 128, 32);
    Bush(im, h);
    return im;
  }
  if (k == "ground" && name.compare(0, 15, "ris/ground/lvl-") == 0) {
    Image im(256, 256, 24);
    const std::string base = name.substr(11, name.rfind('.') - 11);
    if (StageGround(im, base)) return im;
  }
  if (k == "glow" || k == "sprite") {
    Image im(64, 64, 32);
    Glow(im, k == "glow" ? Colour{1, 1, 1} : c, k == "glow" ? 1.5f : 2.5f);
    return im;
  }
  if (k == "glowdisc") {
    Image im(64, 64, 32);
    GlowDisc(im);
    return im;
  }
  if (k == "emblem") {
    Image im(64, 64, 32);
    Emblem(im);
    return im;
  }
  if (k == "icon") {
    Image im(64, 64, 32);
    Icon(im, c, h >> 24);
    return im;
  }
  if (k.compare(0, 4, "icon") == 0) {
    Image im(64, 64, 32);
    Icon(im, Colour{0.8f, 0.8f, 0.8f}, unsigned(std::atoi(k.c_str() + 4)));
    // Black outside the shape: the HUD draws some of these unblended or added.
    for (size_t i = 0; i < im.px.size(); i += 4)
      if (im.px[i + 3] == 0) im.px[i] = im.px[i + 1] = im.px[i + 2] = 0;
    return im;
  }
  if (k == "lightbar") {
    Image im(256, 32, 32);
    LightBar(im);
    return im;
  }
  if (k == "edge") {
    Image im(64, 64, 32);
    EdgeFrame(im);
    return im;
  }
  if (k == "tick") {
    Image im(64, 64, 32);
    Tick(im);
    return im;
  }
  if (k == "bar") {
    Image im(256, 32, 32);
    Bar(im, Tint(h, 0.2f, 0.6f));
    return im;
  }
  if (k == "panel") {
    Image im(128, 128, 32);
    Panel(im, c, true);
    return im;
  }
  if (k == "frame") {
    Image im(256, 256, 24);
    Frame(im, c, h);
    return im;
  }
  if (k == "overlay") {
    Image im(512, 512, 32);
    Overlay(im);
    return im;
  }
  if (k == "hgrad" || k == "vgrad") {
    Image im(k == "hgrad" ? 256 : 16, k == "hgrad" ? 16 : 256, 32);
    Gradient(im, Colour{1, 1, 1}, k == "hgrad");
    return im;
  }
  if (k == "ground") {
    Image im(256, 256, 24);
    Ground(im, c, h);
    return im;
  }
  if (k == "sky") {
    Image im(256, 256, 24);
    Sky(im, c, h);
    return im;
  }
  if (k == "checker") {
    Image im(128, 128, 24);
    Checker(im, c, Tint(h >> 3, 0.1f, 0.5f), 8);
    return im;
  }
  if (k == "white") {
    Image im(8, 8, 24);
    White(im);
    return im;
  }
  if (k == "font") {
    Image im(256, 256, 32);
    std::string face = "DejaVuSansMono.ttf";
    int pixels = 14;
    FontOf(name, face, pixels);
    FontAtlas(im, face, pixels > 16 ? 16 : pixels);
    return im;
  }
  Image im(128, 128, 24);
  Ground(im, c, h);
  return im;
}

using Entry = picturelist::Entry;

int ReadList(const std::string& rel, std::vector<Entry>& out) {
  return picturelist::Read(gRoot + "/" + rel, out);
}

std::string Tga(const std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, ".u") == 0)
    return name.substr(0, name.size() - 2) + ".tga";
  return name;
}

int Listed(const std::string& list) {
  std::vector<Entry> entries;
  const bool group0 = list == "base/ris_sbr0.txt";
  const bool editors = list == "base/ris_editors.txt";
  if (!ReadList(list, entries)) {
    std::fprintf(stderr, "gen_pictures: no list %s\n", list.c_str());
    return 0;
  }
  int ok = 1;
  for (const auto& e : entries) {
    const std::string file = Tga(e.name);
    // Font pictures made elsewhere stay; these are the fallback.
    if (Kind(e.name) == "font" && MTime(gRoot + "/" + file) >= 0) continue;
    if (UpToDate(file) && (e.mip < 4 || e.mip > 6 || UpToDate(file.substr(0, file.rfind('.')) + "1.tga")))
      continue;
    const char* look = group0 ? Group0Look(e.slot) : nullptr;
    if (group0 && look == nullptr) {
      std::fprintf(stderr, "gen_pictures: slot %d of %s has no row in the picture table\n",
                   e.slot, list.c_str());
      ok = 0;
      continue;
    }
    Image im = Make(e.name, look);
    // The editor's panels draw their pictures unblended: black outside the shape.
    if (editors && im.bpp == 4)
      for (size_t i = 0; i < im.px.size(); i += 4)
        if (im.px[i + 3] == 0) im.px[i] = im.px[i + 1] = im.px[i + 2] = 0;
    const unsigned h = Hash(file);
    ok &= WriteTga(file, im, im.bpp == 4 && (h & 2), (h & 4) != 0);
    if (e.mip >= 4 && e.mip <= 6 && im.bpp == 3) {
      // Hand-made levels: the same look, tinted per level.
      const std::string base = file.substr(0, file.rfind('.'));
      int w = im.w, hh = im.h;
      for (int lv = 1; lv < e.mip; ++lv) {
        w = w > 1 ? w / 2 : 1;
        hh = hh > 1 ? hh / 2 : 1;
        Image l(w, hh, 24);
        Ground(l, Tint(h + unsigned(lv) * 7919u, 0.3f, 0.9f), h + unsigned(lv));
        ok &= WriteTga(base + std::to_string(lv) + ".tga", l, false, false);
      }
    }
  }
  std::printf("gen_pictures: %zu pictures of %s\n", entries.size(), list.c_str());
  return ok;
}

// The exit mark in (x0, y0, w, h) (top row first): the minimise bar on the
// left half, the cross on the right half, on a dark plate.
void ExitMark(Image& im, int x0, int y0, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2 || (x >= w / 2 - 1 && x <= w / 2);
      float r = 0.12f, g = 0.14f, b = 0.2f;
      if (edge) r = g = b = 0.75f;
      const float u = float(x - w / 2) / (w / 2), v = float(y) / h;  // across the right half
      if (u > 0.25f && u < 0.75f && v > 0.2f && v < 0.8f &&
          (std::fabs((u - 0.25f) * 1.2f - (v - 0.2f)) < 0.07f ||
           std::fabs((0.75f - u) * 1.2f - (v - 0.2f)) < 0.07f))
        r = 0.95f, g = 0.35f, b = 0.25f;
      if (x < w / 2 && x > w / 8 && x < w / 2 - w / 8 && y > h * 0.6f && y < h * 0.72f)
        r = g = b = 0.9f;
      im.set(x0 + x, y0 + y, r, g, b);
    }
}

// A menu background: the frame look, a darker hint band over the bottom 8 %
// and, with exitMark, the exit mark in the top right corner.
void MenuBackground(Image& im, Colour c, unsigned seed, bool exitMark) {
  Frame(im, c, seed);
  const int band = im.h - int(im.h * 0.08f);
  for (int y = band; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      unsigned char* p = im.at(x, y);
      for (int k = 0; k < 3; ++k) p[k] = (unsigned char)(p[k] * 2 / 5);
    }
  if (exitMark) {
    const int w = int(im.w * 0.1171f), h = int(im.h * 0.0533f);
    ExitMark(im, im.w - w, 0, w, h);
  }
}

// The upper part of the title frame: a sky gradient over a ridge of hills.
void TitlePicture(Image& im, unsigned seed) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float t = float(y) / im.h;
      const float ridge = 0.7f + 0.15f * Fractal(x, 0, im.w, im.h, seed);
      if (t < ridge)
        im.set(x, y, 0.15f + 0.3f * t, 0.25f + 0.35f * t, 0.55f + 0.3f * t);
      else {
        const float n = Fractal(x, y, im.w, im.h, seed + 7u);
        im.set(x, y, 0.15f + 0.15f * n, 0.3f + 0.2f * n, 0.12f + 0.1f * n);
      }
    }
}

// The loading picture: dark gradient, bright frame and a progress bar.
Image Loading() {
  Image im(1024, 512, 24);
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float t = float(y) / im.h;
      float r = 0.02f + 0.06f * t, g = 0.03f + 0.08f * t, b = 0.08f + 0.16f * t;
      const int d = std::min(std::min(x, y), std::min(im.w - 1 - x, im.h - 1 - y));
      if (d >= 12 && d < 16) r = g = b = 0.85f;
      const bool barFrame = x >= 192 && x < 832 && y >= 340 && y < 380;
      const bool barIn = x >= 196 && x < 828 && y >= 344 && y < 376;
      if (barFrame && !barIn) r = 0.9f, g = 0.9f, b = 1.0f;
      if (barIn && x < 520) {
        const float k = 0.7f + 0.3f * (1 - std::fabs((y - 360) / 16.0f));
        r = 0.2f * k, g = 0.6f * k, b = 1.0f * k;
      }
      im.set(x, y, r, g, b);
    }
  // three bright blocks above the bar
  for (int i = 0; i < 3; ++i)
    for (int y = 220; y < 280; ++y)
      for (int x = 392 + i * 90; x < 452 + i * 90; ++x) im.set(x, y, 0.9f, 0.8f - 0.2f * i, 0.3f);
  return im;
}

// The prize picture of a stage without a prize: a dim plate with a frame
// and a dash in the middle.
void NoPrize(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int d = std::min(std::min(x, y), std::min(im.w - 1 - x, im.h - 1 - y));
      float r = 0.1f, g = 0.11f, b = 0.14f;
      if (d < 6) r = g = b = 0.55f;
      if (y >= im.h / 2 - 6 && y < im.h / 2 + 6 && x >= im.w / 4 && x < im.w * 3 / 4)
        r = g = b = 0.45f;
      im.set(x, y, r, g, b);
    }
}

// A prize medal: a round disc with a bright rim on a dark plate.
void PrizeMedal(Image& im, Colour c) {
  const float cx = im.w / 2.0f, cy = im.h / 2.0f, r = im.w * 0.38f;
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
      if (d > r)
        im.set(x, y, 0.1f, 0.11f, 0.14f);
      else if (d > r - 6)
        im.set(x, y, 0.95f, 0.85f, 0.4f);
      else
        im.set(x, y, c.r * (1 - 0.4f * d / r), c.g * (1 - 0.4f * d / r), c.b * (1 - 0.4f * d / r));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_pictures <game data folder>\n");
    return 1;
  }
  gRoot = argv[1];
  const std::string stamp = StampText();
  gFresh = FileText(gRoot + "/" + kStamp) == stamp;
  int ok = Listed("base/ris_sbr0.txt");
  ok &= Listed("base/ris_editors.txt");
  ok &= Listed("base/ris_stages.txt");
  if (!UpToDate("menu/fon/loading1.tga")) ok &= WriteTga("menu/fon/loading1.tga", Loading(), false, false);
  struct Single {
    const char* name;
    int w, h;
    int look;  // 0 plain frame, 1 exit mark, 2 menu background, 3 background with the exit mark,
               // 4 title, 5 no prize, 6 a prize medal, 7 the outcome picture of the name's number
  } singles[] = {
      {"menu/sta-prize/eng/0.tga", 128, 128, 5},    {"menu/sta-prize/loc/0.tga", 128, 128, 5},
      // The prizes the default stages give (their "general.txt" prize lines).
      {"menu/sta-prize/eng/3.tga", 128, 128, 6},    {"menu/sta-prize/loc/3.tga", 128, 128, 6},
      {"menu/sta-prize/eng/5.tga", 128, 128, 6},    {"menu/sta-prize/loc/5.tga", 128, 128, 6},
      {"menu/sta-prize/eng/6.tga", 128, 128, 6},    {"menu/sta-prize/loc/6.tga", 128, 128, 6},
      {"menu/sta-prize/eng/7.tga", 128, 128, 6},    {"menu/sta-prize/loc/7.tga", 128, 128, 6},
      {"menu/sta-prize/eng/8.tga", 128, 128, 6},    {"menu/sta-prize/loc/8.tga", 128, 128, 6},
      {"menu/fon/titul-foto1.tga", 1024, 512, 4},   {"menu/fon/exit-ug.tga", 128, 64, 1},
      {"menu/fon/frm1-41-1024.tga", 1024, 768, 3},  {"menu/fon/frm2-41-1024.tga", 1024, 768, 3},
      {"menu/fon/frm-table-1024.tga", 1024, 768, 2}, {"menu/fon/game_over01.tga", 256, 256, 7},
      {"menu/fon/game_over02.tga", 256, 256, 7},    {"menu/fon/game_over03.tga", 256, 256, 7},
      {"menu/fon/game_over04.tga", 256, 256, 7},    {"menu/fon/game_over05.tga", 256, 256, 7},
  };
  for (const Single& s : singles) {
    if (UpToDate(s.name)) continue;
    Image im(s.w, s.h, 24);
    if (s.look == 1)
      ExitMark(im, 0, 0, im.w, im.h);
    else if (s.look == 2 || s.look == 3)
      MenuBackground(im, Tint(Hash(s.name), 0.3f, 0.9f), Hash(s.name), s.look == 3);
    else if (s.look == 4)
      TitlePicture(im, Hash(s.name));
    else if (s.look == 5)
      NoPrize(im);
    else if (s.look == 6)
      PrizeMedal(im, Tint(Hash(std::string(s.name).substr(19)), 0.4f, 1.0f));  // same in both languages
    else if (s.look == 7)
      gameover::Picture(im.px.data(), im.w, im.h, s.name[std::strlen(s.name) - 5] - '0');
    else
      Frame(im, Tint(Hash(s.name), 0.3f, 0.9f), Hash(s.name));
    ok &= WriteTga(s.name, im, false, false);
  }
  if (ok && !gFresh) {
    std::FILE* f = std::fopen((gRoot + "/" + kStamp).c_str(), "wb");
    if (f) {
      std::fwrite(stamp.data(), 1, stamp.size(), f);
      std::fclose(f);
    }
  }
  return ok ? 0 : 1;
}
