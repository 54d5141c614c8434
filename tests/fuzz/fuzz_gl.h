// A hidden GL context for targets whose readers build textures or display
// lists (run under Xvfb: ./fuzz.sh starts one when there is no display).
#pragma once
#include <cstdio>
#include <cstdlib>

#include "render/glext2.h"
#include "support/gl_context.h"

namespace fuzz {

inline void NeedGl() {
  static const HiddenGl gl = [] {
    HiddenGl g = OpenHiddenGl(256, 256);
    if (!g.rc || !plat::MakeCurrent(g.dc, g.rc)) {
      std::fprintf(stderr, "no OpenGL context (no display? run under xvfb-run)\n");
      std::abort();
    }
    initExtensions(g.dc);
    return g;
  }();
  (void)gl;
}

}  // namespace fuzz
