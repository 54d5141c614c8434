// One hidden window with an OpenGL compatibility context (Xvfb + Mesa),
// for the GL tests and the fuzz targets whose readers upload to GL.
#pragma once
#include "platform/platform.h"

struct HiddenGl {
  plat::Wnd wnd = nullptr;
  plat::Dc dc = nullptr;
  plat::Glrc rc = nullptr;
};

// Opens the window and its context (not made current); rc stays null on failure.
inline HiddenGl OpenHiddenGl(int w, int h) {
  HiddenGl s;
  plat::WndClass wc = {"zorGlFixture", plat::CS_OWNDC, nullptr, 0};
  if (!plat::PlatformInit()) return s;
  plat::RegisterClass(wc);
  s.wnd = plat::CreateWindowEx(0, "zorGlFixture", "gl fixture", plat::WS_POPUP, 0, 0, w, h);
  if (!s.wnd) return s;
  s.dc = plat::GetDC(s.wnd);
  plat::PixelFormatDescriptor pfd = {
      plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER, 32, 24, 8};
  const int format = plat::ChoosePixelFormat(s.dc, pfd);
  if (!format || !plat::SetPixelFormat(s.dc, format)) return s;
  s.rc = plat::CreateContext(s.dc, nullptr);
  return s;
}
