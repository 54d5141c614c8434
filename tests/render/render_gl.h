// GL fixture for render tests: the extension table filled from the real
// context, the 2D switch cleared.
#pragma once
#include "foundation/switches.h"
#include "render/glext2.h"
#include "support/gl_fixture.h"
#include "support/readback.h"

// While alive, the driver reports the size of every buffer as 0.
struct ZeroBufferSizes {
  // Member initialisers run before the constructor body, so this holds the driver's own pointer by
  // the time Zero is installed.
  PFNGLGETBUFFERPARAMETERIVARBPROC saved = glx2::glGetBufferParameterivARB;
  ZeroBufferSizes() { glx2::glGetBufferParameterivARB = Zero; }
  ~ZeroBufferSizes() { glx2::glGetBufferParameterivARB = saved; }
  // A copy would put the pointer back when the first of the two objects died, ending the override
  // while the other was still alive.
  ZeroBufferSizes(const ZeroBufferSizes&) = delete;
  ZeroBufferSizes& operator=(const ZeroBufferSizes&) = delete;
  static void APIENTRY Zero(GLenum, GLenum, GLint* v) { *v = 0; }
};

class RenderGl : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // Dc() belongs to the base fixture, so the extension table can only be filled after its SetUp.
    initExtensions(Dc());
    org2n[org2::State2D] = 0;
  }
  void TearDown() override {
    org2n[org2::State2D] = 0;
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // With a buffer left bound, later client-array pointers would be read as offsets into it; the
    // pointers may be null, hence the tests.
    if (glx2::glBindBufferARB) {
      glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
      glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
    if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
    if (glx2::glClientActiveTextureARB) glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_TRUE);
    // Catches an error raised by the test body or by the cleanup above, so it isn't blamed on the
    // next test.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }

  static GLint GetInt(GLenum name) {
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
  }
};
