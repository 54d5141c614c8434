// A shown 1024 x 768 window with its own GL context for the popup tests: the
// trees open unscrolled in it, as in the game's window, and the menu's
// backdrop (the front buffer) holds the last editor frame.
#pragma once
#include <gtest/gtest.h>

#include "support/gl_context.h"

struct EditorWindow {
  static const int kW = 1024;
  static const int kH = 768;
  // Opened on first use; made current by every call. rc is null on failure.
  static const HiddenGl& Get() {
    static HiddenGl g = Open();
    if (g.rc != nullptr) plat::MakeCurrent(g.dc, g.rc);
    return g;
  }

 private:
  static HiddenGl Open() {
    HiddenGl s;
    plat::WndClass wc = {"zorEditorWindow", plat::CS_OWNDC, nullptr, 0};
    if (!plat::PlatformInit()) return s;
    plat::RegisterClass(wc);
    s.wnd = plat::CreateWindowEx(0, "zorEditorWindow", "editor", plat::WS_POPUP | plat::WS_VISIBLE,
                                 0, 0, kW, kH);
    if (!s.wnd) return s;
    s.dc = plat::GetDC(s.wnd);
    plat::PixelFormatDescriptor pfd = {
        plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER, 32, 24, 8};
    const int format = plat::ChoosePixelFormat(s.dc, pfd);
    if (!format || !plat::SetPixelFormat(s.dc, format)) return s;
    s.rc = plat::CreateContext(s.dc, nullptr);
    return s;
  }
};
