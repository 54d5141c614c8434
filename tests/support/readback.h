// Draw-then-compare helpers on top of GlFixture's pixel read-back.
#pragma once
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/gl_fixture.h"

namespace readback {

struct Rgb {
  int r, g, b;
};

inline bool Near(const GlRgba& p, Rgb want, int tol) {
  return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol &&
         std::abs(p.b - want.b) <= tol;
}

// Pixel (x, y) of the read buffer has colour `want` within tol per channel.
inline ::testing::AssertionResult PixelIs(int x, int y, Rgb want, int tol = 2) {
  const GlRgba p = GlFixture::ReadPixel(x, y);
  if (Near(p, want, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(p.r)
                                       << ", " << int(p.g) << ", " << int(p.b) << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

// Number of pixels of the region that have colour `want` within tol.
inline int CountColour(int x, int y, int w, int h, Rgb want, int tol = 2) {
  const std::vector<unsigned char> px = GlFixture::ReadRegion(x, y, w, h);
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const GlRgba p = {px[i], px[i + 1], px[i + 2], px[i + 3]};
    if (Near(p, want, tol)) ++n;
  }
  return n;
}

// Every pixel of the region has colour `want` within tol.
inline ::testing::AssertionResult RegionIs(int x, int y, int w, int h, Rgb want, int tol = 2) {
  const int n = CountColour(x, y, w, h, want, tol);
  if (n == w * h) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (w * h - n) << " of " << (w * h) << " pixels of ("
                                       << x << ", " << y << ", " << w << ", " << h
                                       << ") differ from (" << want.r << ", " << want.g << ", "
                                       << want.b << ")";
}

// RGB bytes of level 0 of the w x h texture `name`, bottom row first; the
// 2D binding is left at 0.
inline std::vector<unsigned char> TextureRgb(unsigned name, int w, int h) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return px;
}

// RGB bytes of the w x h lower-left corner of a colour buffer (GL_BACK,
// GL_FRONT), bottom row first, after the drawing so far has finished.
inline std::vector<unsigned char> BufferRgb(GLenum buffer, int w, int h) {
  std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  glFinish();
  glReadBuffer(buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

// Projection and model-view mapping one unit to one pixel of the fixture's
// window, origin bottom-left; model-view current.
inline void PixelOrtho() {
  glViewport(0, 0, GlFixture::kW, GlFixture::kH);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, GlFixture::kW, 0, GlFixture::kH, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace readback
