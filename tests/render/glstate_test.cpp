/*
 * Runs the GL state helpers on a live context and checks them by what the driver reports and by
 * the pixels read back. The fixture sets a projection in pixel units, so coordinates in the
 * drawing tests are window pixels, apart from the DrawKrug test, which loads identity matrices. GL
 * state outlives a call, so several tests select unit 0, unbind a buffer or reset an alignment
 * before they end. Pixel blocks are byte buffers with a 20-byte header, and drawing them works
 * only between Begin2D and End2D.
 */
#include <gtest/gtest.h>

#include <memory>

#include <cstring>

#include "foundation/bytelenta.h"
#include "render/glstate.h"
#include "render/screen.h"
#include "render_gl.h"

namespace {

class GlStateGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    readback::PixelOrtho();
  }
};

TEST_F(GlStateGl, StaticBufferOf800BytesIsDrawn) {
  // 25 squares of 20 x 20 pixels on a 40-pixel grid: 100 two-float points.
  float pts[100][2];
  for (int q = 0; q < 25; ++q) {
    // The remainder gives the column and the integer division the row: square 7 starts at x = 80,
    // y = 40.
    const float x = (q % 5) * 40.0f, y = (q / 5) * 40.0f;
    const float corner[4][2] = {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}};
    std::memcpy(pts[q * 4], corner, sizeof corner);
  }
  unsigned name = 0;
  ASSERT_EQ(TryLoadStaticVBO_2FloBuf(pts, &name, 100), 800);
  ASSERT_NE(name, 0u);
  EXPECT_EQ(GetInt(GL_ARRAY_BUFFER_BINDING_ARB), 0);  // unbound after upload

  glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, name);
  // With a buffer bound, the null pointer means offset 0 inside that buffer, so the bind has to
  // come first.
  glVertexPointer(2, GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_VERTEX_ARRAY);
  glColor3f(1, 0, 0);
  glDrawArrays(GL_QUADS, 0, 100);

  EXPECT_EQ(readback::CountColour(0, 0, 200, 200, {255, 0, 0}), 25 * 20 * 20);
  EXPECT_TRUE(readback::PixelIs(10, 10, {255, 0, 0}));
  EXPECT_TRUE(readback::PixelIs(170, 170, {255, 0, 0}));
  EXPECT_TRUE(readback::PixelIs(30, 10, {0, 0, 0}));
  glx2::glDeleteBuffersARB(1, &name);
}

TEST_F(GlStateGl, ThreeFloatBufferDrawnAsIndexedStrip) {
  const float quad[4][3] = {{128, 0, 0}, {256, 0, 0}, {128, 256, 0}, {256, 256, 0}};
  unsigned vb = 0;
  ASSERT_EQ(TryLoadStaticVBO_3FloBuf(quad, &vb, 4), 48);
  const GLuint ind[4] = {0, 1, 2, 3};
  GLuint ib = 0;
  glx2::glGenBuffersARB(1, &ib);
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, ib);
  glx2::glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, sizeof ind, ind, GL_STATIC_DRAW_ARB);
  // Unbound again, so that the draw helper has to bind the index buffer by its name.
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);

  ASSERT_EQ(OGL::KlientVertex(vb), 1);
  EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
  glColor3f(0, 1, 0);
  VBO_DrawElem_TriStripUINT(ib, 4);

  EXPECT_TRUE(readback::RegionIs(128, 0, 128, 256, {0, 255, 0}));
  EXPECT_TRUE(readback::RegionIs(0, 0, 128, 256, {0, 0, 0}));
  glx2::glDeleteBuffersARB(1, &vb);
  glx2::glDeleteBuffersARB(1, &ib);
}

TEST_F(GlStateGl, EmptyUploadsAndNullArraysDoNothing) {
  unsigned name = 99;
  const float p[1][3] = {{0, 0, 0}};
  EXPECT_EQ(TryLoadStaticVBO_3FloBuf(p, &name, 0), 0);
  EXPECT_EQ(TryLoadStaticVBO_3FloBuf(nullptr, &name, 5), 0);
  // The cast selects the overload that takes points, while 0u selects the one that takes a buffer
  // name. An array left enabled here would make the next draw read from a null pointer.
  EXPECT_EQ(OGL::KlientVertex(static_cast<const float(*)[3]>(nullptr)), 0);
  EXPECT_EQ(OGL::KlientVertex(0u), 0);
  EXPECT_EQ(OGL::KlientColorBytes(0u), 0);
  EXPECT_EQ(OGL::KlientNrm(nullptr), 0);
  EXPECT_EQ(OGL::Bind_ElemARB(0), 0);
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
}

TEST_F(GlStateGl, BindElemNeverEnablesTheIndexArray) {
  GLuint ib = 0;
  glx2::glGenBuffersARB(1, &ib);
  ASSERT_EQ(OGL::Bind_ElemARB(ib), 1);
  EXPECT_EQ(GetInt(GL_ELEMENT_ARRAY_BUFFER_BINDING_ARB), GLint(ib));
  // GL_INDEX_ARRAY is the array of colour indices and has nothing to do with an element buffer, so
  // binding one must not enable it.
  EXPECT_FALSE(glIsEnabled(GL_INDEX_ARRAY));
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
  glx2::glDeleteBuffersARB(1, &ib);
}

TEST_F(GlStateGl, BufferTestSwitchesBuffersOffWhenTheDriverReportsSizeZero) {
  const int saved = org2n[org2::UseVBO];
  for (const bool zero : {false, true}) {
    SCOPED_TRACE(zero);
    org2n[org2::UseVBO] = 1;
    {
      // The fake lives only in this block, so the checks after it query the driver without it. In
      // the first pass the pointer is null and nothing is replaced.
      std::unique_ptr<ZeroBufferSizes> fake(zero ? new ZeroBufferSizes : nullptr);
      TryVBO_ForUseFlag();
    }
    EXPECT_EQ(org2n[org2::UseVBO], zero ? 0 : 1);
    EXPECT_EQ(GetInt(GL_ARRAY_BUFFER_BINDING_ARB), 0);
  }
  org2n[org2::UseVBO] = saved;
}

TEST_F(GlStateGl, TexUnitRange) {
  TexUnit(1, 1);
  EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE1_ARB);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  // Out of range: refused, active unit kept.
  EXPECT_EQ(TexUnit(8, 1), 0);
  EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE1_ARB);
  // enable 0 selects and leaves the texturing as it was.
  TexUnit(0, 0);
  EXPECT_EQ(TexUnit(1, 0), 1);
  EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE1_ARB);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(TexUnit(1, -1), 1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  TexUnit(0, 0);
}

TEST_F(GlStateGl, TextureMatrixHelpersReturnToModelView) {
  TexUnit(1, 0);
  const GLint depth0 = GetInt(GL_TEXTURE_STACK_DEPTH);
  OGL::Tex_PushMatrix_Scale(2, 3);
  EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_EQ(GetInt(GL_TEXTURE_STACK_DEPTH), depth0 + 1);
  GLfloat m[16];
  glGetFloatv(GL_TEXTURE_MATRIX, m);
  EXPECT_FLOAT_EQ(m[0], 2);
  EXPECT_FLOAT_EQ(m[5], 3);
  OGL::Tex_MatrixTrans(0.5f, 0.25f);
  glGetFloatv(GL_TEXTURE_MATRIX, m);
  // The translation is multiplied by the scale already on the matrix: 0.5 x 2 = 1 and 0.25 x 3 =
  // 0.75.
  EXPECT_FLOAT_EQ(m[12], 1.0f);
  EXPECT_FLOAT_EQ(m[13], 0.75f);
  EXPECT_FLOAT_EQ(m[14], 0.0f);
  OGL::Tex_PopMatrix(1);
  EXPECT_EQ(GetInt(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE0_ARB);
  // The pop leaves unit 0 active and each unit has its own texture stack, so unit 1 is selected
  // again before its depth is read.
  TexUnit(1, 0);
  EXPECT_EQ(GetInt(GL_TEXTURE_STACK_DEPTH), depth0);
  glGetFloatv(GL_TEXTURE_MATRIX, m);
  EXPECT_FLOAT_EQ(m[0], 1);
  TexUnit(0, 0);
}

TEST_F(GlStateGl, TexCoordLayersStayClientActive) {
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  OGL::TexCoord_StartKlient(1, uv);
  EXPECT_EQ(GetInt(GL_CLIENT_ACTIVE_TEXTURE_ARB), GL_TEXTURE1_ARB);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  OGL::TexCoord_KlientOFF(1);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  // Layers outside 0..7 leave the client unit.
  OGL::PrepForPointerTexLayer(9);
  EXPECT_EQ(GetInt(GL_CLIENT_ACTIVE_TEXTURE_ARB), GL_TEXTURE1_ARB);
}

TEST_F(GlStateGl, KrugOfFourSegmentsIsADiamond) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(1, 1, 1);
  DrawKrug(1, 4, 0);
  EXPECT_TRUE(readback::PixelIs(kW / 2, kH / 2, {255, 255, 255}));
  EXPECT_TRUE(readback::PixelIs(kW / 2, kH - 8, {255, 255, 255}));
  EXPECT_TRUE(readback::PixelIs(8, 8, {0, 0, 0}));
  EXPECT_TRUE(readback::PixelIs(kW - 8, kH - 8, {0, 0, 0}));
  // About half the square is covered.
  const int n = readback::CountColour(0, 0, kW, kH, {255, 255, 255});
  // The diamond's corners lie on the axes at distance 1, so it covers 2 of the 4 square units of
  // the view; the tolerance is for pixels along the edges.
  EXPECT_NEAR(n, kW * kH / 2, kW * 2);

  // As an outline the centre stays empty and polygons fill again afterwards.
  glClear(GL_COLOR_BUFFER_BIT);
  DrawKrug(0.5f, 32, 1);
  EXPECT_TRUE(readback::PixelIs(kW / 2, kH / 2, {0, 0, 0}));
  EXPECT_GT(readback::CountColour(0, 0, kW, kH, {255, 255, 255}), 100);
  GLint modes[2];
  glGetIntegerv(GL_POLYGON_MODE, modes);
  EXPECT_EQ(modes[0], GL_FILL);
}

// Builds a zeroed block: five ints make the 20-byte header (0, 456, format, width, height) and the
// pixels start at byte 20. Draw_PixBL refuses a block without the 456. The size allows for no
// padding between rows.
void MakeBlock(ByteLenta& t, int format, int w, int h, int pixelBytes) {
  t.Sbros();
  t.MAlloc(20 + w * h * pixelBytes, 1);
  std::memset(t.data, 0, t.size);
  t.pos = 0;
  t.IntWrite(0, 0);
  t.IntWrite(456, 0);
  t.IntWrite(format, 0);
  t.IntWrite(w, 0);
  t.IntWrite(h, 0);
}

TEST_F(GlStateGl, PixelBlockChecks) {
  ByteLenta t;
  t.MAlloc(20, 1);
  std::memset(t.data, 0, 20);
  EXPECT_EQ(Draw_PixBL(&t, 0, 0, 0), -1);  // header only
  EXPECT_EQ(Read_PixBL(&t, 0, 0, 0), -1);
  EXPECT_EQ(Draw_PixBL(nullptr, 0, 0, 0), -1);

  MakeBlock(t, 1, 4, 4, 3);
  EXPECT_EQ(Draw_PixBL(&t, 0, 0, 0), 0);  // not in 2D state 1
  // Too short for RGBA pixels of the same size.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  // The block holds 4 x 4 x 3 = 48 pixel bytes, and four bytes a pixel would need 64.
  EXPECT_EQ(Draw_PixBL(&t, 0, 0, 2), -1);
  EXPECT_EQ(Draw_PixBL(&t, 0, 0, 7), 0);  // unknown format
  End2D();
  t.data[4] = 0;  // magic gone
  EXPECT_EQ(Draw_PixBL(&t, 0, 0, 0), -1);
}

TEST_F(GlStateGl, PixelBlockRoundTrip) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  ByteLenta src;
  MakeBlock(src, 1, 5, 3, 3);
  for (int i = 0; i < 15; ++i) {
    src.data[20 + i * 3] = static_cast<unsigned char>(10 * i);
    src.data[20 + i * 3 + 1] = 200;
    src.data[20 + i * 3 + 2] = static_cast<unsigned char>(255 - i);
  }
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  EXPECT_EQ(Draw_PixBL(&src, 30, 40, 0), 1);
  End2D();
  EXPECT_TRUE(readback::PixelIs(30, 40, {0, 200, 255}, 0));
  // This is the last pixel, i = 2 * 5 + 4 = 14, so red is 140 and blue is 255 - 14 = 241.
  EXPECT_TRUE(readback::PixelIs(34, 42, {140, 200, 241}, 0));

  ByteLenta dst;
  MakeBlock(dst, 1, 5, 3, 3);
  // Reading works after End2D, while drawing above needed the 2D state.
  EXPECT_EQ(Read_PixBL(&dst, 30, 40, 0), 1);
  EXPECT_EQ(std::memcmp(src.data + 20, dst.data + 20, 45), 0);

  // Under an alignment of 4 the rows of 15 bytes need 16: the block is too short.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  EXPECT_EQ(Read_PixBL(&dst, 30, 40, 0), -1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

TEST_F(GlStateGl, SinglePixelOnlyIn2D) {
  Draw_GL_Pixel(20, 20, 1, 0, 0);
  EXPECT_TRUE(readback::PixelIs(20, 20, {0, 0, 0}));
  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  Draw_GL_Pixel(20, 20, 1, 0, 0);
  End2D();
  EXPECT_TRUE(readback::PixelIs(20, 20, {255, 0, 0}));
  EXPECT_EQ(readback::CountColour(0, 0, kW, kH, {255, 0, 0}), 1);
}

}  // namespace
