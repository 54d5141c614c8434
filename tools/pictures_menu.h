// The menu's looks of group 0 for gen_pictures (included into its unnamed
// namespace after Image and Colour): the line glow, the cursor, the lock, the
// poster with the game's name in block letters, the plate, the five mouse
// icons and the soft frame.
#pragma once

// Alpha 1 inside the distance d0, falling to 0 at d0 + soft.
inline float SoftStep(float d, float d0, float soft) {
  const float t = (d - d0) / soft;
  return t <= 0 ? 1.0f : (t >= 1 ? 0.0f : 1 - t * t * (3 - 2 * t));
}

// A horizontal line glow: bright along the middle, black towards the top
// and bottom and at both ends (drawn added over a highlighted line).
inline void LineGlow(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float v = std::fabs((y + 0.5f) / im.h * 2 - 1), u = std::fabs((x + 0.5f) / im.w * 2 - 1);
      const float k = std::pow(1 - v, 1.6f) * SoftStep(u, 0.8f, 0.2f);
      im.set(x, y, k, k, k, k);
    }
}

// The cursor: a soft bright ring with a dim middle, black outside.
inline void Cursor(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = (x + 0.5f) / im.w * 2 - 1, dy = (y + 0.5f) / im.h * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float ring = std::exp(-std::pow((r - 0.65f) / 0.14f, 2.0f));
      const float k = std::fmin(1.0f, ring + 0.25f * SoftStep(r, 0.4f, 0.2f));
      im.set(x, y, k, k, k, k);
    }
}

// A padlock: a shackle ring over a body with a keyhole, white on black.
inline void Lock(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float u = (x + 0.5f) / im.w * 2 - 1, v = 1 - (y + 0.5f) / im.h * 2;  // v up
      const bool body = std::fabs(u) < 0.6f && v > -0.85f && v < 0.1f;
      const float sr = std::sqrt(u * u + (v - 0.1f) * (v - 0.1f));
      const bool shackle = v >= 0.1f && sr > 0.3f && sr < 0.48f;
      const bool hole = (std::sqrt(u * u + (v + 0.3f) * (v + 0.3f)) < 0.13f) ||
                        (std::fabs(u) < 0.05f && v < -0.3f && v > -0.65f);
      float k = 0;
      if (shackle) k = 0.8f;
      if (body && !hole) k = 0.65f + 0.35f * (v + 0.85f) / 0.95f;
      im.set(x, y, k, k * 0.95f, k * 0.8f, k > 0 ? 1.0f : 0.0f);
    }
}

// The poster: "ZOR104" in block letters of 5 x 7 cells, bevelled, with a dark
// soft shadow, on a transparent ground.
inline void Poster(Image& im) {
  static const char* const kGlyphs[6][7] = {
      {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},   // Z
      {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},   // O
      {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},   // R
      {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},   // 1
      {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},   // 0
      {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}};  // 4
  const int cell = std::min(im.h / 9, im.w / 38), gap = cell;
  const int textW = 6 * 5 * cell + 5 * gap;
  const int x0 = (im.w - textW) / 2, y0 = (im.h - 7 * cell) / 2;
  auto filled = [&](int x, int y) {
    if (y < y0 || y >= y0 + 7 * cell || x < x0) return false;
    const int g = (x - x0) / (5 * cell + gap), gx = (x - x0) % (5 * cell + gap);
    if (g >= 6 || gx >= 5 * cell) return false;
    return kGlyphs[g][(y - y0) / cell][gx / cell] == '#';
  };
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      if (filled(x, y)) {
        const int cx = (x - x0) % (5 * cell + gap) % cell, cy = (y - y0) % cell;
        const bool lit = cx < 2 || cy < 2, dark = cx >= cell - 2 || cy >= cell - 2;
        const float t = float(y - y0) / (7 * cell);
        float r = 0.95f - 0.25f * t, g = 0.75f - 0.3f * t, b = 0.3f - 0.15f * t;
        if (lit) r = std::fmin(1.0f, r + 0.2f), g = std::fmin(1.0f, g + 0.2f), b += 0.2f;
        if (dark) r *= 0.6f, g *= 0.6f, b *= 0.6f;
        im.set(x, y, r, g, b, 1.0f);
      } else {
        // Shadow: a letter cell three pixels up and to the left.
        const bool shade = filled(x - 3, y - 3) || filled(x - 2, y - 2);
        im.set(x, y, 0.05f, 0.05f, 0.1f, shade ? 0.7f : 0.0f);
      }
    }
}

// The soft frame drawn over whole frames: dark blue-grey, lighter and
// softly clouded towards a bright rim (opaque).
inline void SoftFrame(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float dx = std::fabs((x + 0.5f) / im.w * 2 - 1), dy = std::fabs((y + 0.5f) / im.h * 2 - 1);
      const float d = std::fmax(dx, dy);
      const float n = Fractal(x, y, im.w, im.h, 2u);
      const float edge = std::pow(d, 6.0f);
      const float k = 0.12f + 0.1f * n + 0.35f * edge;
      im.set(x, y, k * 0.85f, k * 0.95f, k * 1.2f);
    }
}

// A metal plate: brushed grey with a bevelled edge and four rivets (opaque).
inline void Plate(Image& im) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int d = std::min(std::min(x, y), std::min(im.w - 1 - x, im.h - 1 - y));
      float k = 0.45f + 0.08f * std::sin(y * 0.9f + std::sin(x * 0.05f) * 3) +
                0.05f * float(Hash2(x / 3, y, 87u) & 255) / 255.0f;
      if (d < 4) k = (x < im.w - 4 && y < im.h - 4 && (x < 4 || y < 4)) ? 0.8f : 0.25f;
      const int m = im.w / 8;
      for (int c = 0; c < 4; ++c) {
        const int rx = c & 1 ? im.w - m : m, ry = c & 2 ? im.h - m : m;
        const float r = std::sqrt(float((x - rx) * (x - rx) + (y - ry) * (y - ry)));
        if (r < im.w / 28.0f) k = 0.75f - 0.3f * r / (im.w / 28.0f);
      }
      im.set(x, y, k, k * 0.97f, k * 0.92f);
    }
}

// A mouse: 0 left, 1 right, 2 middle button lit; 3 wheel up, 4 wheel down
// (the wheel lit with an arrow). White lines on transparent.
inline void MouseIcon(Image& im, int which) {
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const float u = (x + 0.5f) / im.w * 2 - 1, v = 1 - (y + 0.5f) / im.h * 2;  // v up
      // Body: a rounded rectangle 0.9 wide, 1.6 high.
      const float bx = std::fabs(u) - 0.3f, by = std::fabs(v + 0.05f) - 0.5f;
      const float out = std::sqrt(std::fmax(bx, 0.0f) * std::fmax(bx, 0.0f) +
                                  std::fmax(by, 0.0f) * std::fmax(by, 0.0f)) +
                        std::fmin(std::fmax(bx, by), 0.0f) - 0.15f;
      const bool inBody = out < 0;
      const bool outline = std::fabs(out) < 0.06f;
      const bool split = inBody && v > 0.15f && std::fabs(v - 0.15f) < 0.03f;
      const bool seam = inBody && v > 0.15f && std::fabs(u) < 0.03f;
      const bool wheel = std::fabs(u) < 0.09f && v > 0.3f && v < 0.62f;
      bool lit = false;
      if (which == 0) lit = inBody && v > 0.15f && u < 0;
      if (which == 1) lit = inBody && v > 0.15f && u > 0;
      if (which >= 2) lit = wheel;
      bool arrow = false;
      if (which >= 3) {
        const float ay = which == 3 ? v - 0.78f : -(v + 0.72f);  // the tip side up
        arrow = ay > -0.12f && ay < 0.12f && std::fabs(u) < (0.12f - ay) * 1.2f;
      }
      float k = 0, a = 0;
      if (inBody) k = 0.35f, a = 0.6f;
      if (lit) k = 1.0f, a = 1.0f;
      if (outline || split || seam || (wheel && !lit)) k = 0.9f, a = 1.0f;
      if (arrow) k = 1.0f, a = 1.0f;
      im.set(x, y, k * (lit || arrow ? 1.0f : 0.9f), k, k * (lit || arrow ? 0.5f : 1.0f), a);
    }
}

// The menu's looks by name into im; false for another name.
inline bool MenuPicture(const std::string& look, Image& im) {
  if (look == "lineglow") {
    im = Image(256, 32, 32);
    LineGlow(im);
  } else if (look == "cursor") {
    im = Image(32, 32, 32);
    Cursor(im);
  } else if (look == "lock") {
    im = Image(64, 64, 32);
    Lock(im);
  } else if (look == "poster") {
    im = Image(512, 128, 32);
    Poster(im);
  } else if (look == "softframe") {
    im = Image(256, 256, 24);
    SoftFrame(im);
  } else if (look == "plate") {
    im = Image(128, 128, 24);
    Plate(im);
  } else if (look.compare(0, 5, "mouse") == 0 && look.size() == 6 && look[5] >= '0' && look[5] <= '4') {
    im = Image(64, 64, 32);
    MouseIcon(im, look[5] - '0');
  } else {
    return false;
  }
  return true;
}
