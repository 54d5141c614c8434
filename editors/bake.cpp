// Land light and shadow baking: the slow light photo, the shadow-map photo
// rendered through a depth target, and the figure photo from above.
#include "editors/bake.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/platform.h"
#include "render/draw.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/image0.h"
#include "render/light.h"
#include "render/material.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "world/world.h"

// Makes pictures of terrain pieces in three independent ways, all needing a current GL context.
// The slow photo renders a tiny view from the sun for each pixel, reads one value back and writes
// a grey BMP. The shadow-map photo first fixes the sun and piece positions in the ShadTex globals,
// then creates the depth texture, fills it from the sun, and draws a flat square that compares
// itself with it; these steps depend on that order. The third draws ground and figures from above.
// The last two leave their result in the framebuffer and raise NeedScreen.
float ShadTexLandHalfX = 0, ShadTexSunVecLen = 400, ShadTexSunViewNear = 10,
      ShadTexSunViewFar = 790;
// Zero means no texture. The name is valid only between its creation and the end of
// ShadTextureLand.
unsigned ShadTexLand_Tex = 0;
float ShadTexLand_SunMV[16], ShadTexLand_SunProj[16];

namespace {

const int kShadSize = 512;

mV3 SunDir() {
  mV3 d = GlobVector_ViewToSun;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A vector this short cannot be normalised reliably, so the sun is taken to stand straight
  // above.
  if (len < 1e-6f) return mV3(0, 1, 0);
  return mV3(d.x / len, d.y / len, d.z / len);
}

float ReadRed(int x, int y) {
  float r = 0;
  glReadPixels(x, y, 1, 1, GL_RED, GL_FLOAT, &r);
  return r;
}

// Sun projection of the shadow map (perspective of fov, looking at the piece).
void SunProjection(double fov, double nearZ, double farZ) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(fov, 1, nearZ, farZ);
  // The look-at goes into the projection matrix, so that matrix alone takes world coordinates to
  // clip space. Up is z because y would be parallel to the view under an overhead sun.
  gluLookAt(ShadTexSunPos.x, ShadTexSunPos.y, ShadTexSunPos.z, ShadTexLandPos.x,
            ShadTexLandPos.y, ShadTexLandPos.z, 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
}

// Texturing off on every unit the scene uses, unit 0 active.
void TexturesOff() {
  // Counting down makes unit 0 the last one touched, which leaves it active.
  for (int u = 3; u >= 0; --u) {
    TexUnit(unsigned(u), -1);
    OGL::TexAutoSTRQ(0, 0, 0, 0);
  }
}

}  // namespace

std::string ShadFotoLand_Name(int piece) {
  char name[64];
  std::snprintf(name, sizeof name, "shad_lvl_%d_land%d.bmp", ArenV[1].LevelNom, piece);
  return name;
}

int _Edit_Sbor::ShadFotoLand_Vws(float& height) {
  // Heights from -100 to 200 become shades 0 to 37, and anything beyond is clamped. Height 60
  // gives 160 / 8 = 20.
  float v = height + 100;
  if (v < 0) v = 0;
  if (v > 300) v = 300;
  return static_cast<int>(v / 8);
}

void _Edit_Sbor::Lands_ForShad() {
  for (int i = 0; i <= Land_Last; ++i)
    if (LandNomOK(i)) Land[i].Render_Poly();
}

// Tells whether the point sees the eye. Possible occluders are drawn in red and a small black cube
// at the point; depth testing leaves red in the probed pixel only if something stands nearer the
// eye. Returns 1 for lit, 0 for shadow. The caller must have set the projection, viewport and
// depth state.
int _Edit_Sbor::ShadFotoLand_Ray(mV3& point, mV3& eye, float& size, int px, int py) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Up is y, unless the sun stands straight above, where y would be no up.
  const float dx = eye.x - point.x, dz = eye.z - point.z, dy = eye.y - point.y;
  // True when the horizontal offset is under a thousandth of the distance, about 0.38 for an eye
  // 380 away.
  const int vertical = dx * dx + dz * dz < 1e-6f * (dx * dx + dy * dy + dz * dz);
  gluLookAt(eye.x, eye.y, eye.z, point.x, point.y, point.z, 0, vertical ? 0 : 1, vertical ? 1 : 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ColorMatF(1, 1, 0, 0);
  i1_m0._DrawOnlyPoly();
  i1_m1._DrawOnlyPoly();
  Plato._DrawOnlyPoly();
  Holm._DrawOnlyPoly();
  ColorMatF(1, 0, 0, 0);
  DrawAn1::AnKubik(point.x, point.y, point.z, size);
  int lit = ReadRed(px, py) > 0.5f ? 0 : 1;
  // The ground is drawn only if no figure already blocks the point, which saves a pass. It comes
  // after the cube, yet covers it only where it is nearer, thanks to the depth test.
  if (lit && org2n[org2::SvetoLandTexProjTest] == 0) {
    ColorMatF(1, 1, 0, 0);
    Lands_ForShad();
    lit = ReadRed(px, py) > 0.5f ? 0 : 1;
  }
  glPopMatrix();
  return lit;
}

void _Edit_Sbor::ShadFotoLand_SaveBMP(int& piece, Pix_* picture) {
  const std::string name = ShadFotoLand_Name(piece);
  if (!writeBmp24(name.c_str(), picture->Width, picture->Height, picture->Pixels, 1, 0))
    LogInfo("\n Not Save ShadMap %s  \n", name.c_str());
  // Runs whether or not the file could be written.
  picture->SbrosPix();
}

void _Edit_Sbor::ShadFotoLand(int piece) {
  // A reference, so the clamped edge is written back into the switch: 1000 becomes 512 there as
  // well.
  int& edge = org2n[org2::SvetoFotoRebro];
  if (edge < 64) edge = 64;
  if (edge > 512) edge = 512;
  if (!LandNomOK(piece)) return;
  const cTerra& t = Land[piece];
  const int n = edge;
  LogInfo("%s\n \xD1\xF2\xE0\xF0\xF2  ShadFotoLand:%s\n %s \n \xEF\xE8\xEA\xF1-\xF0\xE5\xE1\xF0\xEE: %d",
          MixDateCh(1, 0, 1), MixDateCh(0, 1, 1), MixDateCh(1, 1, 1), n);
  const int start = sysTime();

  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  TexturesOff();
  // The ray test judges by the colour it reads back, so colour writes must be on and no scissor
  // may cut the pixel off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_ALPHA_TEST);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  // A tiny view is enough because a single pixel is read. The eye stands 380 from the point,
  // inside the far plane of 500.
  glViewport(0, 0, 25, 25);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluPerspective(2, 1, 1, 500);
  glMatrixMode(GL_MODELVIEW);

  Pix_ picture;
  picture.InitEmpty(short(n), short(n), 24);
  if (picture.Pixels == nullptr) {
    // The early exit must undo the projection push as well, or the matrix stack would stay one
    // level deeper.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    return;
  }
  // World width of one picture pixel. A piece 2048 wide at n = 512 gives s = 4, and the half step
  // below puts the first sample at 2, in the pixel's middle.
  const float s = float(t.cellsPerSide * t.cellSize) / n;
  const mV3 origin = t.VxGlob(0);
  const mV3 sun = SunDir();
  const mV3 l(sun.x * 380, sun.y * 380, sun.z * 380);
  const float x0 = origin.x + s / 2;
  float z = origin.z + s / 2, y = origin.y;
  float size = 1.0f;
  for (int j = 0; j < n; ++j, z += s) {
    float x = x0;
    for (int k = 0; k < n; ++k, x += s) {
      // A miss is only logged; the pixel is still baked with whatever y holds.
      if (!t.GetYPereWithVertikLine(x, y, z))
        LogInfo("\n (ShadFotoLand) \xED\xE5-\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xE9 XZ (i %d) (i2 %d) \n",
                j, k);
      mV3 p(x, y, z);
      mV3 e(x + l.x, y + l.y, z + l.z);
      const int lit = ShadFotoLand_Ray(p, e, size, 13, 13);
      // Light dominates and height adds a little: at height 60 a lit pixel is 190 and a shaded one
      // 90. The maximum is 37 + 170 = 207, so it fits a byte.
      const int g = ShadFotoLand_Vws(y) + (lit ? 170 : 70);
      unsigned char* px = picture.Pixels + 3 * (size_t(j) * n + k);
      px[0] = px[1] = px[2] = static_cast<unsigned char>(g);
    }
  }
  int p = piece;
  ShadFotoLand_SaveBMP(p, &picture);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_CULL_FACE);
  // Gives the whole window back after the 25 x 25 view.
  glViewport(0, 0, Ekran.W, Ekran.H);
  LogInfo("\xD4\xE8\xED\xE8\xF8 \xD1\xE2\xE5\xF2\xEE-\xF2\xE5\xED\xE5-\xF4\xEE\xF2\xEE: %s", MixDateCh(0, 1, 1));
  LogInfo("\n %s \n %d milli.\n", MixDateCh(1, 1, 1), sysTime() - start);
}

void _Edit_Sbor::privCreateShadTex(int size) {
  // Removes a texture left from an earlier call before its name is overwritten.
  if (ShadTexLand_Tex != 0) glDeleteTextures(1, &ShadTexLand_Tex);
  TexUnit(0, 0);
  glGenTextures(1, &ShadTexLand_Tex);
  glBindTexture(GL_TEXTURE_2D, ShadTexLand_Tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // With comparison on, a lookup returns the result of the test instead of the depth: 1 where the
  // fragment is no farther from the sun than the stored surface.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_ARB, GL_COMPARE_R_TO_TEXTURE_ARB);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_ARB, GL_LEQUAL);
  // The null pointer only reserves storage; privRenderToShadowMap fills it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void _Edit_Sbor::privRenderToShadowMap(int size) {
  // The depth pass has its own target, so a window smaller than the map
  // leaves none of it undefined; without one it falls back to the window.
  static plat::DepthTarget target;
  // The static target is kept between calls and rebuilt only when it is absent or the size
  // changes.
  if (target.fbo == 0 || target.width != size) {
    plat::DepthTargetDelete(target);
    plat::DepthTargetCreate(target, size, size);
  }
  const int own = plat::DepthTargetBegin(target);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the sun, so that surfaces do not shadow themselves
  // through rounding.
  glPolygonOffset(4, 4);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size, size);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  SunProjection(120, ShadTexSunViewNear, ShadTexSunViewFar);
  // SunProjection has left the model-view matrix selected. It becomes identity because the look-at
  // is already in the projection.
  glLoadIdentity();
  glGetFloatv(GL_MODELVIEW_MATRIX, ShadTexLand_SunMV);
  glGetFloatv(GL_PROJECTION_MATRIX, ShadTexLand_SunProj);
  for (int i = 0; i < 16; ++i) ShadMatrix1.m[i] = ShadTexLand_SunProj[i];
  _Game_Sbor::Render_FgrsAll(1);
  TexUnit(0, 0);
  glBindTexture(GL_TEXTURE_2D, ShadTexLand_Tex);
  // Copies depth from the framebuffer being drawn to, so it has to come before DepthTargetEnd.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size, size);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (own) plat::DepthTargetEnd(target);
}

void _Edit_Sbor::privShadTextureLandUseShadMap(int) {
  // The square must fit the window's height: 480 gives 480, while 512 or more, or a height of
  // zero, gives 512.
  const int side = Ekran.H < kShadSize && Ekran.H > 0 ? Ekran.H : kShadSize;
  glViewport(0, 0, side, side);
  const int test = org2n[org2::SvetoLandTexProjTest] != 0;
  if (test)
    SunProjection(90, 1, 899);
  else
    SetVPortFlat(2 * ShadTexLandHalfX, 2 * ShadTexLandHalfX, 0, 0, side, side);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  if (!test) {
    // The rotation below acts first and turns (x, y, z) into (x, -z, y). This shift then brings
    // the piece's centre to the middle of the view.
    glTranslatef(-ShadTexLandPos.x, ShadTexLandPos.z, 0);
    glRotatef(90, 1, 0, 0);
  }
  // World coordinates from here: the eye planes give them to the texture matrix.
  TexUnit(1, 1);
  glBindTexture(GL_TEXTURE_2D, ShadTexLand_Tex);
  OGL::TexGenMode_GlazLinear();
  // GL ties eye planes to the model-view matrix current when they are set. They therefore follow
  // the view transform and precede the square's own translation.
  OGL::TexGenGlazPlane_StartMatrix();
  OGL::TexAutoSTRQ(1, 1, 1, 1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  // The matrices act in reverse order of these calls: sun view, sun projection, halving, then the
  // shift. Clip values -1, 0 and 1 end as 0, 0.5 and 1, the range of texture coordinates and
  // stored depth.
  glTranslatef(0.5f, 0.5f, 0.5f);
  glScalef(0.5f, 0.5f, 0.5f);
  glMultMatrixf(ShadTexLand_SunProj);
  glMultMatrixf(ShadTexLand_SunMV);
  glMatrixMode(GL_MODELVIEW);
  TexUnit(0, -1);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_COLOR_MATERIAL);
  glColor4f(1, 1, 1, 1);
  // The square lies under the piece's centre, where the map was taken.
  glPushMatrix();
  glTranslatef(ShadTexLandPos.x, ShadTexLandPos.y, ShadTexLandPos.z);
  DrawAn1::PlatoMini(ShadTexLandHalfX, ShadTexLandHalfX, 0, 0, 1, 1);
  glPopMatrix();
  // Each texture unit has its own matrix stack, so unit 1 must be active again for the pop to
  // match its push.
  TexUnit(1, 0);
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  OGL::TexAutoSTRQ(0, 0, 0, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_ARB, GL_NONE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  TexUnit(0, 0);
}

void _Edit_Sbor::ShadTextureLand(int piece) {
  if (org2n[org2::UseDepthTextureARB] == 0 || org2n[org2::UseShadowARB] == 0) {
    LogInfo("\n \xED\xE5\xF2\xF3  DepthTextureARB \xE8\xEB\xE8 ShadowARB");
    return;
  }
  if (!LandNomOK(piece)) return;
  const cTerra& t = Land[piece];
  ShadTexLandHalfX = t.box.hx;
  ShadTexLandPos = mV3(t.box.x, t.box.y, t.box.z);
  const mV3 sun = SunDir();
  // The sun is placed 400 from the piece's centre by default, midway between the near and far
  // planes of 10 and 790.
  ShadTexSunPos = mV3(sun.x * ShadTexSunVecLen + ShadTexLandPos.x,
                      sun.y * ShadTexSunVecLen + ShadTexLandPos.y,
                      sun.z * ShadTexSunVecLen + ShadTexLandPos.z);
  privCreateShadTex(kShadSize);
  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  privRenderToShadowMap(kShadSize);
  privShadTextureLandUseShadMap(0);
  org2n[org2::NeedScreen] = 1;
  glDeleteTextures(1, &ShadTexLand_Tex);
  ShadTexLand_Tex = 0;
}

void _Edit_Sbor::Foto_FgrsOnLand(int piece) {
  const int h = Ekran.H;
  // Numbers up to 998 select a terrain piece; larger ones select a view centred on HeroV[0].
  if (piece <= 998) {
    if (!LandNomOK(piece)) return;
    const Box0& b = Land[piece].box;
    glViewport(0, 0, h, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-b.hx, b.hx, -b.hz, b.hz, 2 * b.hy, -2 * b.hy);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0, 0, -b.hy);
    glTranslatef(0, 0, -8);
    Svet::ProcCase(1);
    glRotatef(90, 1, 0, 0);
    Land[piece].Render2();
    glPopMatrix();
    // The figures in the same view, their world moved to the piece's own frame.
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0, 0, -b.hy - 8);
    glRotatef(90, 1, 0, 0);
    glTranslatef(-b.x, -b.y, -b.z);
  } else {
    glViewport(0, 0, h, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Shows a square of 512 units a side around that position.
    glOrtho(-256, 256, -256, 256, -512, 512);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const mV3 p = HeroV[0].pos;
    // Straight down: the up vector lies in the ground plane.
    gluLookAt(p.x, p.y + 256, p.z, p.x, p.y, p.z, 0, 0, -1);
    // Without a valid piece under the car the ground is left out, but the figures are still drawn.
    if (LandNomOK(CarInLandNom)) {
      Svet::ProcCase(1);
      const Box0& b = Land[CarInLandNom].box;
      glPushMatrix();
      glTranslatef(b.x, b.y, b.z);
      Land[CarInLandNom].Render2();
      glPopMatrix();
    }
  }
  // Both branches arrive with their view loaded and exactly one matrix pushed, which the pop below
  // removes.
  _Game_Sbor::Render_FgrsAll(1);
  glPopMatrix();
  org2n[org2::NeedScreen] = 1;
}
