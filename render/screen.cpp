/*
 * Keeps the wanted screen settings within supported values, clears and presents frames, and sets
 * the viewports and projections. Begin2D and BeginView2D save both matrices and record which of
 * them is active in org2::State2D; End2D reads that switch to undo exactly what was changed. The
 * viewport functions replace the projection matrix without saving it, so they belong outside a 2D
 * section.
 */
#include "render/screen.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>

#include "foundation/switches.h"
#include "platform/platform.h"

t_Main_Ekran Ekran = {};

const unsigned short VModeW[6] = {800, 960, 1024, 1152, 1280, 1280};
const unsigned short VModeH[6] = {600, 720, 768, 864, 960, 1024};

double Begin2D_LBort = 0, Begin2D_RBort = 0, Begin2D_Niz = 0, Begin2D_Top = 0;

double glaz1[3] = {0, 0, 0};
double glaz1_GlobFOV_const = 0;
int GameNizEdgeVws = 0, GameOknoVws = 0;

// Only modes 0 and 2 take their size from the tables; the others keep the W and H they came with.
// Mode 2 gives 1024 x 768 and so the centre 512, 384. Mode 1 also forces a window.
void EkranCheckZna(t_Main_Ekran& e) {
  if (e.Mode > 5) e.Mode = 5;
  org2n[org2::WindowNonStd] = 0;
  if (e.Mode == 0 || e.Mode == 2) {
    e.W = VModeW[e.Mode];
    e.H = VModeH[e.Mode];
  }
  if (e.Mode == 1) {
    org2n[org2::WindowNonStd] = 1;
    e.FullScreen = 0;
  }
  e.CentrX = e.W / 2;
  e.CentrY = e.H / 2;
  if (e.ClrBits != 16 && e.ClrBits != 24 && e.ClrBits != 32) e.ClrBits = 32;
  if (e.DepthBits != 16 && e.DepthBits != 24 && e.DepthBits != 32) e.DepthBits = 32;
  if (e.StencilBits != 8 && e.StencilBits != 16) e.StencilBits = 0;
}

int EkranTryNew(const t_Main_Ekran& e) {
  if (e.Mode != e.ModeTek) return 1;
  if (e.ClrBits != e.ClrBitsTek) return 1;
  if (e.DepthBits != e.DepthBitsTek) return 1;
  if (e.StencilBits != e.StencilBitsTek) return 1;
  return 0;
}

void Ekran_ClearF(const t_Main_Ekran& e, float r, float g, float b) {
  // glClear obeys the colour mask, so all channels are opened first.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(r, g, b, 0.0f);
  GLbitfield bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  if (e.StencilBits != 0) bits |= GL_STENCIL_BUFFER_BIT;
  glClear(bits);
}

void Ekran_Clear(const t_Main_Ekran& e, unsigned short r, unsigned short g, unsigned short b) {
  Ekran_ClearF(e, r / 255.0f, g / 255.0f, b / 255.0f);
}

void Sys_Video_FinDraw() {
  if (org2n[org2::GL_Flush] != 0)
    glFlush();
  else
    glFinish();
}

int Sys_SwapBuf_DC() {
  // The main window's context is current while a frame is drawn.
  return plat::SwapBuffers(plat::GetCurrentDC());
}

int Begin2D(double left, double right, double bottom, double top) {
  if (org2n[org2::State2D] > 0) return 0;
  org2n[org2::State2D] = 1;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(left, right, bottom, top);
  Begin2D_LBort = left;
  Begin2D_RBort = right;
  Begin2D_Niz = bottom;
  Begin2D_Top = top;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  return 1;
}

int ReBegin2D() {
  return Begin2D(Begin2D_LBort, Begin2D_RBort, Begin2D_Niz, Begin2D_Top);
}

int BeginView2D(double left, double right, double bottom, double top, double zNear, double zFar) {
  if (org2n[org2::State2D] > 0) return 0;
  // State 2 leaves depth testing and depth writes as they were; End2D relies on the number to know
  // this.
  org2n[org2::State2D] = 2;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  return 1;
}

void End2D() {
  const int state = org2n[org2::State2D];
  if (state <= 0) return;
  // Only Begin2D switched depth off, so only its state switches it on again.
  if (state == 1) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
  org2n[org2::State2D] = 0;
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  // The pops need the projection matrix selected; drawing code expects model-view.
  glMatrixMode(GL_MODELVIEW);
}

void SetVPort(const double* p, int x, int y, int w, int h) {
  // A zero (or negative) size would make the aspect ratio meaningless.
  if (h <= 0) h = 1;
  if (w <= 0) w = 1;
  glViewport(x, y, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(p[0], static_cast<double>(w) / static_cast<double>(h), p[1], p[2]);
}

void SetVPortFlat(float w2, float h2, int x, int y, int w, int h) {
  glViewport(x, y, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The origin lies in the middle: a width of 200 spans -100..100.
  const float hw = w2 / 2.0f;
  const float hh = h2 / 2.0f;
  glOrtho(-hw, hw, -hh, hh, -256.0, 256.0);
}

void Game_SetVPortStd() {
  glaz1[0] = glaz1_GlobFOV_const;
  SetVPort(glaz1, 0, GameNizEdgeVws, Ekran.W, GameOknoVws);
  glMatrixMode(GL_MODELVIEW);
}

void Menu_SetVPortStd() {
  glaz1[0] = 60.0;
  SetVPort(glaz1, 0, 0, Ekran.W, Ekran.H);
  glMatrixMode(GL_MODELVIEW);
}

void WindowFrustum() {
  // Half of a 60 degree vertical angle at near distance 0.25: top is about 0.144 and right about
  // 0.108, a view narrower than it is high.
  const double top = std::tan(3.1415 * 60.0 / 360.0) * 0.25;
  const double bottom = -top;
  const double left = bottom * 0.75;
  const double right = top * 0.75;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(left, right, bottom, top, 0.25, 1250.0);
  glMatrixMode(GL_MODELVIEW);
}
