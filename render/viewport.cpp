// State resets and camera viewports.
#include "render/viewport.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/mainloop.h"  // Main_Done
#include "render/blend.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"

// Puts OpenGL into a known state before a pass and sets up camera viewports. For a viewport the
// order is Set1, Set2_ProjMode, then Set3_Kamera, because the last one captures whatever
// projection is current and needs the model-view mode that the second leaves selected.
void StartOfClearDraw1() {
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  ColorMatF(1, 1, 1, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  glDisable(GL_SCISSOR_TEST);
  glShadeModel(GL_SMOOTH);
  // glClear obeys the depth mask, so writes must be on for a depth clear to work.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_ALPHA_TEST);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
}

void ClearBeforeDrawImage() {
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  glColor4f(1, 1, 1, 1);
  ColorMat(0, 255, 255, 255);
  Tex_KombiCase(0, -1, 0, -1, 0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_LOGIC_OP);
  glDisable(GL_COLOR_LOGIC_OP);
  glDisable(GL_DITHER);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_LINE_STIPPLE);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_STENCIL_TEST);
}

void CheckLog_GLError(int) {}

t_VPortKam::t_VPortKam()
    : X(0), Y(0), W(1), H(1), Kind(0), FlatW(1), FlatH(1), Offset{0, 0, 0}, Kamera(nullptr),
      HalfW(0.5), HalfH(0.5), FlatNear(-1), FlatFar(1), Fov(45), Aspect(1), Near(1), Far(1000),
      MxModelView{}, MxProjection{} {}

void t_VPortKam::Set1() {
  if (H <= 0) H = 1;
  glViewport(X, Y, W, H);
}

void t_VPortKam::Set2_ProjMode() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (Kind != 0) {
    // A FlatW of 20 gives -10 .. 10, centred on the view axis.
    HalfW = FlatW / 2.0;
    HalfH = FlatH / 2.0;
    glOrtho(-HalfW, HalfW, -HalfH, HalfH, FlatNear, FlatFar);
  } else {
    gluPerspective(Fov, Aspect, Near, Far);
  }
  glMatrixMode(GL_MODELVIEW);
}

void t_VPortKam::Set3_Kamera() {
  if (Kind != 0) {
    // Multiplied onto the current matrix, not loaded, so what the caller left there stays part of
    // the view. Vertices are turned first and then shifted by Offset along the view axes; kind 1
    // has no turn.
    glTranslatef(Offset[0], Offset[1], Offset[2]);
    switch (Kind) {
      case 2: glRotatef(90, 0, 1, 0); break;
      case 3: glRotatef(180, 0, 1, 0); break;
      case 4: glRotatef(-90, 0, 1, 0); break;
      case 5: glRotatef(-90, 1, 0, 0); break;
      case 6: glRotatef(90, 1, 0, 0); break;
      default: break;
    }
  } else if (Kamera != nullptr) {
    Kamera->Look();
  } else {
    Main_Done = 1;
  }
  glGetDoublev(GL_MODELVIEW_MATRIX, MxModelView);
  glGetDoublev(GL_PROJECTION_MATRIX, MxProjection);
}
