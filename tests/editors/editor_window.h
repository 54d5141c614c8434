// A hidden 1024 x 768 window with its own GL context for the popup tests:
// the trees open unscrolled in it, as in the game's window.
#pragma once
#include <gtest/gtest.h>

#include "support/gl_context.h"

struct EditorWindow {
  static const int kW = 1024;
  static const int kH = 768;
  // Opened on first use; made current by every call.
  static const HiddenGl& Get() {
    static HiddenGl g = OpenHiddenGl(kW, kH);
    if (g.rc != nullptr) plat::MakeCurrent(g.dc, g.rc);
    return g;
  }
};
