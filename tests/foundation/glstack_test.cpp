// The rotations of cdOBB, computed without GL, against the GL matrix stack.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include "foundation/obb.h"
#include "foundation/vec3.h"

namespace {

// One hidden window and context for the process; they stay open so the GL
// driver stays loaded until exit.
class GlStack : public ::testing::Test {
 protected:
  // gtest runs this before each test, but the statics let the window and context be made once. A
  // failed first attempt is remembered too, so later tests skip at once instead of trying again.
  void SetUp() override {
    static SDL_Window* window = nullptr;
    static SDL_GLContext context = nullptr;
    static bool tried = false;
    if (!tried) {
      tried = true;
      if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        window = SDL_CreateWindow("glstack", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
      }
    }
    // GTEST_SKIP returns from SetUp, so no GL call below runs without a context, and the test body
    // is not run either.
    if (!context) GTEST_SKIP() << "no display or GL context: " << SDL_GetError();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  // The model-view matrix read back into an mMatrix3, then popped.
  static mMatrix3 ReadAndPop() {
    float gl[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, gl);
    // Pairs with the glPushMatrix the caller makes before loading its own matrix. The read has to
    // come first, since the pop discards that matrix.
    glPopMatrix();
    mMatrix3 m;
    mM3_Extra::CreateFromOGL(&m, gl);
    return m;
  }

  // x, y and z only label a failure: they are the angles or the target point of the case, not part
  // of the comparison.
  static void ExpectSame(const mMatrix3& a, const mMatrix3& b, const char* what, float x,
                         float y, float z) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(a[i][j], b[i][j], 2e-6f) << what << " (" << x << ", " << y << ", " << z
                                             << ") element " << i << j;
  }
};

// Degrees about X, Y and Z. Each row has an angle beyond 0.1, because GL_DoAnglesYBase leaves a
// fresh box at its zero matrix for smaller ones.
const float kAngles[][3] = {
    {0, 90, 0},     {0, -90, 0},   {0, 0.11f, 0}, {30, 0, 0},     {0, 0, -45},
    {10, 20, 30},   {-70, 135, 35}, {45, 45, 45},  {89, -179, -35}, {0.2f, 0, 0},
    {180, 180, 0},  {-12.5f, 271, 7.25f}, {0, 360, 0}, {33, -200, 1},
};

}  // namespace

TEST_F(GlStack, AnglesMatchGlRotate) {
  for (const auto& a : kAngles) {
    cdOBB yb, xb;
    yb.GL_DoAnglesYBase(a[0], a[1], a[2]);
    xb.GL_DoAngles(a[0], a[1], a[2]);

    glPushMatrix();
    glLoadIdentity();
    // glRotatef multiplies on the right, so this order builds Ry * Rx * Rz, and a vertex is turned
    // about Z first.
    glRotatef(a[1], 0, 1, 0);
    glRotatef(a[0], 1, 0, 0);
    glRotatef(a[2], 0, 0, 1);
    ExpectSame(yb.m, ReadAndPop(), "YBase", a[0], a[1], a[2]);

    glPushMatrix();
    glLoadIdentity();
    glRotatef(a[0], 1, 0, 0);
    glRotatef(a[1], 0, 1, 0);
    glRotatef(a[2], 0, 0, 1);
    ExpectSame(xb.m, ReadAndPop(), "XFirst", a[0], a[1], a[2]);
  }
  // GL keeps an error until it is read, so one check covers all the loops, including an unbalanced
  // push or pop.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlStack, LookAtMatchesGluLookAt) {
  const float eyes[][3] = {{0, 0, 0}, {10, 5, -3}, {-2.5f, 0.5f, 7}};
  // No target lies straight above or below an eye; there the view would be parallel to the up
  // vector (0, 1, 0) and gluLookAt has no usable result.
  const float targets[][3] = {{0, 0, -5}, {20, 5, -3}, {1, 2, 3}, {-4, -1, 0.5f},
                              {0.3f, -7, 0.2f}, {100, 3, -250}};
  for (const auto& e : eyes)
    for (const auto& t : targets) {
      cdOBB b;
      // The box position serves as the eye, so it must be set before GL_LookAtPoint.
      b.Set(mV3(e[0], e[1], e[2]), mV3(1, 1, 1), mV3(1, 1, 1));
      b.GL_LookAtPoint(mV3(t[0], t[1], t[2]));
      glPushMatrix();
      glLoadIdentity();
      gluLookAt(e[0], e[1], e[2], t[0], t[1], t[2], 0, 1, 0);
      ExpectSame(b.m, ReadAndPop(), "LookAt", t[0], t[1], t[2]);
    }
}

TEST_F(GlStack, PushInerMatrixRestoresTheRotation) {
  for (const auto& a : kAngles) {
    cdOBB b;
    b.Set(mV3(1, 2, 3), mV3(1, 1, 1), mV3(1, 1, 1));
    b.GL_DoAnglesYBase(a[0], a[1], a[2]);
    glPushMatrix();
    // Starting from the identity leaves the box's own contribution alone in the matrix read back.
    glLoadIdentity();
    b.PushInerMatrix();
    float gl[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, gl);
    b.PopInerMatrix();
    glPopMatrix();
    EXPECT_EQ(gl[12], 0);  // no translation added
    EXPECT_EQ(gl[15], 1);
    mMatrix3 m;
    mM3_Extra::CreateFromOGL(&m, gl);
    ExpectSame(b.m, m, "PushInerMatrix", a[0], a[1], a[2]);
  }
}
