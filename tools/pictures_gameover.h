// The outcome pictures of the result frame ("menu/fon/game_over0N.tga"):
// 1 victory (a gold star in a sunburst), 2 the open bunker missed (a bunker
// with its door open at dusk), 3 out of time (a clock at twelve), 4 destroyed
// (an explosion with shards), others a grey plate with hazard stripes.
#pragma once
#include <algorithm>
#include <cmath>

namespace gameover {

struct Rgb {
  float r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// 1 inside the five-pointed star of outer radius r centred on the origin.
inline bool InStar(float x, float y, float r) {
  const float pi = 3.14159265f;
  float a = std::atan2(x, y);  // 0 straight up
  if (a < 0) a += 2 * pi;
  const float sector = 2 * pi / 5;
  float f = std::fmod(a, sector) / sector;  // 0 at a point, 0.5 between points
  f = f > 0.5f ? 1 - f : f;
  const float inner = r * 0.42f;
  const float edge = r + (inner - r) * (f / 0.5f);
  return std::sqrt(x * x + y * y) < edge;
}

inline Rgb Victory(float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  Rgb c = Mix({0.35f, 0.25f, 0.55f}, {0.05f, 0.08f, 0.3f}, d / 1.2f);
  const float ray = std::cos(std::atan2(y, x) * 12);
  if (ray > 0.6f) c = Mix(c, {0.95f, 0.8f, 0.35f}, (1 - d) * 0.6f);
  c = Mix(c, {1, 0.95f, 0.7f}, (0.45f - d) * 2);
  if (InStar(x, y + 0.03f, 0.42f)) c = {0.55f, 0.4f, 0.05f};  // outline
  if (InStar(x, y + 0.03f, 0.36f)) c = Mix({1, 0.92f, 0.45f}, {0.9f, 0.65f, 0.1f}, d / 0.36f);
  return c;
}

inline Rgb BunkerMissed(float x, float y) {
  Rgb c = y > -0.25f ? Mix({0.55f, 0.3f, 0.2f}, {0.12f, 0.1f, 0.2f}, (y + 0.25f) / 1.25f)
                     : Mix({0.25f, 0.24f, 0.15f}, {0.12f, 0.11f, 0.07f}, (-0.25f - y) / 0.75f);
  const float dy = y + 0.25f, dome = std::sqrt(x * x + dy * dy);
  if (dy >= 0 && dome < 0.55f) c = Mix({0.45f, 0.45f, 0.4f}, {0.25f, 0.26f, 0.22f}, dome / 0.55f);
  if (dy >= 0 && dome < 0.55f && dome > 0.5f) c = {0.18f, 0.18f, 0.15f};
  if (dy >= 0 && dy < 0.3f && std::fabs(x) < 0.14f) c = {0.02f, 0.02f, 0.03f};  // the open door
  if (dy >= 0 && dy < 0.3f && x >= 0.14f && x < 0.2f) c = {0.5f, 0.35f, 0.1f};  // door leaf
  if (y < -0.8f) c = (static_cast<int>((x + y) * 10 + 20) & 1) ? Rgb{0.9f, 0.65f, 0.1f} : Rgb{0.1f, 0.1f, 0.1f};
  return c;
}

inline Rgb OutOfTime(float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  Rgb c = Mix({0.1f, 0.15f, 0.35f}, {0.02f, 0.03f, 0.1f}, d);
  if (d < 0.62f) c = {0.3f, 0.32f, 0.38f};
  if (d < 0.56f) c = Mix({0.95f, 0.95f, 0.9f}, {0.75f, 0.75f, 0.72f}, d / 0.56f);
  const float pi = 3.14159265f;
  float a = std::atan2(x, y);  // 0 at twelve, clockwise
  if (a < 0) a += 2 * pi;
  if (d < 0.56f && d > 0.5f) {
    const float hour = std::fmod(a + pi / 12, pi / 6);  // a tick every hour
    if (hour < 0.1f) c = {0.1f, 0.1f, 0.12f};
  }
  if (d < 0.44f && d > 0.4f && a > 5.2f) c = {0.85f, 0.1f, 0.1f};  // the last minutes
  if (std::fabs(x) < 0.025f && y > 0 && y < 0.42f) c = {0.1f, 0.1f, 0.12f};  // both hands at twelve
  if (std::fabs(x) < 0.04f && y > 0 && y < 0.28f) c = {0.1f, 0.1f, 0.12f};
  if (d < 0.05f) c = {0.8f, 0.1f, 0.1f};
  return c;
}

inline Rgb Destroyed(float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  const float a = std::atan2(y, x);
  const float ragged = d * (1 + 0.18f * std::sin(a * 7) + 0.1f * std::sin(a * 13 + 1));
  Rgb c = Mix({0.2f, 0.05f, 0.03f}, {0.05f, 0.04f, 0.04f}, (d - 0.5f) * 1.5f);
  if (ragged < 0.75f) c = Mix({0.9f, 0.25f, 0.05f}, {0.4f, 0.08f, 0.03f}, (ragged - 0.35f) / 0.4f);
  if (ragged < 0.4f) c = Mix({1, 0.95f, 0.6f}, {1, 0.55f, 0.1f}, ragged / 0.4f);
  // shards flying out
  for (int i = 0; i < 9; ++i) {
    const float sa = i * 0.7f + 0.3f, sd = 0.6f + 0.04f * (i % 4);
    const float sx = std::cos(sa) * sd, sy = std::sin(sa) * sd;
    const float u = (x - sx) * std::cos(sa) + (y - sy) * std::sin(sa);
    const float v = -(x - sx) * std::sin(sa) + (y - sy) * std::cos(sa);
    if (std::fabs(u) < 0.07f && std::fabs(v) < 0.02f * (1 - std::fabs(u) / 0.07f)) c = {0.08f, 0.07f, 0.07f};
  }
  return c;
}

inline Rgb Plate(float x, float y) {
  Rgb c = Mix({0.45f, 0.47f, 0.5f}, {0.25f, 0.26f, 0.28f}, (y + 1) / 2);
  if (std::fabs(y) > 0.75f)
    c = (static_cast<int>((x - y) * 8 + 40) & 1) ? Rgb{0.85f, 0.7f, 0.15f} : Rgb{0.12f, 0.12f, 0.12f};
  return c;
}

// Fills w x h RGB bytes, top row first, with the picture of an outcome.
inline void Picture(unsigned char* rgb, int w, int h, int outcome) {
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const float x = (px + 0.5f) / w * 2 - 1, y = 1 - (py + 0.5f) / h * 2;
      Rgb c;
      switch (outcome) {
        case 1: c = Victory(x, y); break;
        case 2: c = BunkerMissed(x, y); break;
        case 3: c = OutOfTime(x, y); break;
        case 4: c = Destroyed(x, y); break;
        default: c = Plate(x, y); break;
      }
      const int edge = std::min(std::min(px, py), std::min(w - 1 - px, h - 1 - py));
      if (edge < 3) c = Mix(c, {0, 0, 0}, 0.6f);  // a dark rim
      const float v[3] = {c.r, c.g, c.b};
      for (int k = 0; k < 3; ++k) {
        const float f = v[k] < 0 ? 0 : (v[k] > 1 ? 1 : v[k]);
        rgb[(static_cast<long>(py) * w + px) * 3 + k] = static_cast<unsigned char>(f * 255 + 0.5f);
      }
    }
}

}  // namespace gameover
