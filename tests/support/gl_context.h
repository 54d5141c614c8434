// One hidden window with an OpenGL compatibility context (Xvfb + Mesa),
// for the GL tests and the fuzz targets whose readers upload to GL.
#pragma once
#include "platform/platform.h"

struct HiddenGl {
  plat::Wnd wnd = nullptr;
  plat::Dc dc = nullptr;
  plat::Glrc rc = nullptr;
};

// Opens the window and its context (not made current); rc stays null on
// failure. A window class of its own gives the window its procedure and style.
inline HiddenGl OpenHiddenGl(int w, int h, const char* cls = "zorGlFixture",
                             plat::WndProcFn proc = nullptr, unsigned style = plat::WS_POPUP) {
  HiddenGl s;
  plat::WndClass wc = {cls, plat::CS_OWNDC, proc, 0};
  if (!plat::PlatformInit()) return s;
  plat::RegisterClass(wc);
  s.wnd = plat::CreateWindowEx(0, cls, cls, style, 0, 0, w, h);
  if (!s.wnd) return s;
  s.dc = plat::GetDC(s.wnd);
  plat::PixelFormatDescriptor pfd = {
      plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER, 32, 24, 8};
  const int format = plat::ChoosePixelFormat(s.dc, pfd);
  if (!format || !plat::SetPixelFormat(s.dc, format)) return s;
  s.rc = plat::CreateContext(s.dc, nullptr);
  return s;
}
