// The benchmarks' GL: one hidden window (512 x 512 unless a benchmark asks
// for its own size) with a compatibility context and the extension table,
// opened once.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/platform.h"
#include "render/glext2.h"
#include "tests/support/gl_context.h"

namespace benchgl {

const int kW = 512, kH = 512;

// 1 once the context is current; later calls answer the first result (and
// keep the first size).
inline bool OpenGl(int w, int h) {
  static int state = 0;
  if (state != 0) return state > 0;
  state = -1;
  const HiddenGl gl = OpenHiddenGl(w, h);
  if (!gl.rc || !plat::MakeCurrent(gl.dc, gl.rc)) return false;
  initExtensions(gl.dc);
  state = 1;
  return true;
}

inline bool OpenGl() { return OpenGl(kW, kH); }

// The whole kW x kH window, a 60 degree square perspective out to farZ and
// the eye at e looking at c, y up.
inline void View(float farZ, float ex, float ey, float ez, float cx, float cy, float cz) {
  glViewport(0, 0, kW, kH);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1, 1, farZ);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(ex, ey, ez, cx, cy, cz, 0, 1, 0);
}

}  // namespace benchgl
