// The sprite rose: screen-plane directions in world space, once a frame.
#include <GL/gl.h>
#include <cmath>

#include "scene/scene.h"

// Turns the circle of the screen plane into 361 world directions, one for each degree with both
// ends included. UpdMatrix must run while the camera's modelview matrix is current, then UpdR360
// refills mP from it; DrawRoseR360 only reads the result.
float Sprr1COS[361], Sprr1SIN[361];

void Sprr1FillCosSin() {
  float a = 0;
  for (int i = 0; i <= 360; ++i) {
    Sprr1COS[i] = std::cos(a);
    Sprr1SIN[i] = std::sin(a);
    a += 0.01745f;
  }
}

t_Sprr1::t_Sprr1() : Right(1, 0, 0), Up(0, 1, 0), Look(0, 0, 1) {
  for (int i = 0; i < 16; ++i) M[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void t_Sprr1::UpdMatrix() {
  glGetFloatv(GL_MODELVIEW_MATRIX, M);
  // These are matrix columns, so the dot products in MultV multiply by the transpose. For a pure
  // rotation that is the inverse, which takes view directions to world ones; the translation stays
  // out.
  Right = mV3(M[0], M[1], M[2]);
  Up = mV3(M[4], M[5], M[6]);
  Look = mV3(M[8], M[9], M[10]);
}

mV3 t_Sprr1::MultV(mV3 p) const {
  return mV3(Right.x * p.x + Right.y * p.y + Right.z * p.z, Up.x * p.x + Up.y * p.y + Up.z * p.z,
             Look.x * p.x + Look.y * p.y + Look.z * p.z);
}

void t_Sprr1::UpdR360() {
  static bool filled = false;
  if (!filled) {
    Sprr1FillCosSin();
    filled = true;
  }
  for (int i = 0; i <= 360; ++i) mP[i] = MultV(mV3(Sprr1COS[i], Sprr1SIN[i], 0));
}

void DrawRoseR360() {
  glBegin(GL_LINES);
  for (int i = 0; i <= 360; ++i) {
    const float k = i == 0 ? 50.0f : (i == 90 ? 25.0f : 10.0f);
    const mV3& p = Sprr1.mP[i];
    glColor3f(0, 0, 0);
    glVertex3f(0, 250, 0);
    glColor3f(i / 360.0f, 0.5f, 0.2f);
    glVertex3f(p.x * k, 250 + p.y * k, p.z * k);
  }
  glEnd();
  glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  // The angles go round the corners in order, giving a square about 7.07 wide.
  const int q[4] = {225, 315, 45, 135};
  for (int i : q) {
    const mV3& p = Sprr1.mP[i];
    glVertex3f(p.x * 5 + 4, p.y * 5 + 150, p.z * 5 + 4);
  }
  glEnd();
}
