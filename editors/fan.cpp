// The ground fan under a point and the shader test screen's phase.
#include <GL/gl.h>

#include "app/window.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "scene/scene.h"

float SinusShdTriug_Angle = 0.1f;

// Draws a textured square laid on the ground around a point. With no ground under the centre,
// nothing is drawn and the last heights stay. Each corner finds its own ground: with ground at 10
// and a lift of 0.5 the centre is at 10.5, a corner over ground at 9 is at 9.2, and one over no
// ground takes 10.5.
void AnyBaseFan(mV3& centre, float half, float lift) {
  const float depth = 300;
  float y = 0;
  if (Land_Wld::OtrezY_PereAnBase(y, centre, depth) == 0) return;
  const float yc = y + lift;
  const float x = centre.x, z = centre.z;
  const mV3 corner[4] = {mV3(x + half, yc, z + half), mV3(x - half, yc, z + half),
                         mV3(x - half, yc, z - half), mV3(x + half, yc, z - half)};
  float h[4];
  for (int i = 0; i < 4; ++i) {
    float cy = 0;
    h[i] = Land_Wld::OtrezY_PereAnBase(cy, corner[i], depth) ? cy + 0.2f : yc;
  }
  AnyBaseFan_LastHeights[0] = yc;
  for (int i = 0; i < 4; ++i) AnyBaseFan_LastHeights[i + 1] = h[i];
  // Depth writes are off so the fan cannot hide what is drawn later.
  glDepthMask(GL_FALSE);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(0.5f, 0.5f);
  glVertex3f(x, yc, z);
  glTexCoord2f(1, 1);
  glVertex3f(corner[3].x, h[3], corner[3].z);
  glTexCoord2f(0, 1);
  glVertex3f(corner[2].x, h[2], corner[2].z);
  glTexCoord2f(0, 0);
  glVertex3f(corner[1].x, h[1], corner[1].z);
  glTexCoord2f(1, 0);
  glVertex3f(corner[0].x, h[0], corner[0].z);
  glTexCoord2f(1, 1);
  glVertex3f(corner[3].x, h[3], corner[3].z);
  glEnd();
  glDepthMask(GL_TRUE);
}

float AnyBaseFan_LastHeights[5] = {};

void SinusShdTriug() {
  if (!supportsGLSL) return;
  SinusShdTriug_Angle += FrT(orgFn[orgF::GLSL_Sin_angle_prib], 0);
  // The phase wraps by subtraction, so 6.25 becomes 0.05.
  if (SinusShdTriug_Angle > 6.2f) SinusShdTriug_Angle -= 6.2f;
}
