/*
 * Tests the zero-terminated attribute lists, the requests a PBuffer builds from its mode, and
 * off-screen drawing through PBuffer and CPixelBuffer. The list tests need no GL context, while
 * the drawing tests run on a fixture whose context is current at the start. They switch to the
 * buffer's context, draw, switch back, and then read the result through a texture in the fixture's
 * context. Comparing plat::GetCurrentContext() with Context() after each switch shows that control
 * really returned.
 */
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <vector>

#include "platform/gl.h"
#include "render/pbuffer.h"
#include "support/gl_fixture.h"

namespace {

// Red of texel (0, 0) of the bound 2D texture.
int Texel0Red() {
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  // No red byte can be -1, so a missing image fails the caller's comparison instead of passing for
  // a dark texel.
  if (w <= 0 || h <= 0) return -1;
  std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px[0];
}

TEST(AttrListTest, PairsAreZeroTerminatedAndBounded) {
  AttrList<int> a;
  EXPECT_EQ(a.count, 0);
  a.add(1, 10);
  a.add(2, 20);
  a.add(3, 30);
  const int want[7] = {1, 10, 2, 20, 3, 30, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(a.getAttrs()[i], want[i]) << i;
  // Sixteen more pairs join the three above, which makes 19 pairs or 38 ints. Entries 38 and 39
  // must stay zero to end the list, so the next add returns 0 and changes nothing.
  for (int i = 3; i < 19; ++i) EXPECT_EQ(a.add(100 + i, i), 1);
  EXPECT_EQ(a.add(999, 999), 0);  // a 20th pair would overwrite the terminator
  EXPECT_EQ(a.count, 19);
  EXPECT_EQ(a.getAttrs()[38], 0);
  EXPECT_EQ(a.getAttrs()[39], 0);
  a.clear();
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(a.getAttrs()[0], 0);
  AttrList<float> f;
  f.add(5, 0.5f);
  EXPECT_FLOAT_EQ(f.getAttrs()[1], 0.5f);
  EXPECT_FLOAT_EQ(f.getAttrs()[2], 0.0f);
}

TEST(PBufferAttrsTest, Mode323Requests) {
  PBuffer p(64, 32, 323, true);
  AttrList<int> fmt, buf;
  p.BuildAttribs(fmt, buf);
  const int wantFmt[] = {wgl::SUPPORT_OPENGL, 1, wgl::DRAW_TO_PBUFFER, 1, wgl::PIXEL_TYPE, wgl::TYPE_RGBA,
                         wgl::RED_BITS, 8, wgl::GREEN_BITS, 8, wgl::BLUE_BITS, 8, wgl::DOUBLE_BUFFER, 0,
                         wgl::ALPHA_BITS, 8, wgl::DEPTH_BITS, 24, wgl::BIND_TO_TEXTURE_RGBA, 1, 0};
  // The trailing 0 of the expected array is compared too, so this checks the terminator as well as
  // the ten pairs and their order.
  for (size_t i = 0; i < sizeof(wantFmt) / sizeof(int); ++i) EXPECT_EQ(fmt.getAttrs()[i], wantFmt[i]) << i;
  const int wantBuf[] = {wgl::TEXTURE_FORMAT, wgl::TEXTURE_RGBA, wgl::TEXTURE_TARGET, wgl::TEXTURE_2D,
                         wgl::MIPMAP_TEXTURE, 1, 0};
  for (size_t i = 0; i < sizeof(wantBuf) / sizeof(int); ++i) EXPECT_EQ(buf.getAttrs()[i], wantBuf[i]) << i;

  PBuffer cube(64, 64, 128 | 4 | 16, false);
  // The same lists are passed again while still holding 10 and 3 pairs. Counts of 9 and 1 below
  // therefore also prove that BuildAttribs empties them first; otherwise they would be 19 and 4.
  cube.BuildAttribs(fmt, buf);
  EXPECT_EQ(fmt.count, 9);  // 7 base + stencil + bind RGB
  // Entry 13 is the value of the seventh pair (2 * 6 + 1), the double-buffer flag, which was 0 in
  // the request above.
  EXPECT_EQ(fmt.getAttrs()[13], 1);
  EXPECT_EQ(buf.count, 1);  // no texture format for a cube map
  EXPECT_EQ(buf.getAttrs()[1], wgl::TEXTURE_CUBE_MAP);
}

class PixelBufferTest : public GlFixture {};

TEST_F(PixelBufferTest, NeverCreated) {
  CPixelBuffer pb;
  EXPECT_EQ(pb.Valid, 0);
  EXPECT_EQ(pb.Handle, nullptr);
  EXPECT_EQ(pb.Width, 0);
  // Without a created buffer these calls must do nothing, in whatever order they come; the
  // fixture's context has to be current afterwards.
  pb.Deactivate();
  pb.Activate();
  pb.Release();
  EXPECT_EQ(pb.Valid, 0);
  EXPECT_EQ(plat::GetCurrentContext(), Context());
  EXPECT_EQ(pb.Texture(), 0u);
}

TEST_F(PixelBufferTest, OwnStateAndItsTextureShowsTheDrawing) {
  CPixelBuffer pb;
  pb.Init(64, 32, 32, 24, true);
  ASSERT_EQ(pb.Valid, 1);
  EXPECT_EQ(pb.Width, 64);
  EXPECT_EQ(pb.ColourBits, 32);
  EXPECT_TRUE(pb.Share);

  pb.Activate();
  EXPECT_EQ(plat::GetCurrentContext(), pb.Rc);
  glClearColor(0, 0, 1, 1);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glViewport(0, 0, 64, 32);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 64, 0, 32, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(0, 1, 0);
  glRectf(0, 0, 32, 32);  // left half green
  // Depth testing is switched on again so that the buffer's context is left with it enabled. The
  // check in the main context would prove nothing otherwise.
  glEnable(GL_DEPTH_TEST);
  EXPECT_EQ(ReadPixel(5, 5).g, 255);
  EXPECT_EQ(ReadPixel(50, 5).b, 255);
  // Drawing has to be complete before another context reads the shared texture.
  glFinish();
  pb.Deactivate();

  // The main context kept its own state.
  EXPECT_EQ(plat::GetCurrentContext(), Context());
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  // Starts at 1 so that a query that writes nothing cannot pass for the expected 0.
  GLfloat clear[4] = {1, 1, 1, 1};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[2], 0.0f);
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  EXPECT_EQ(vp[2], int(kW));
  EXPECT_EQ(ReadPixel(5, 5).g, 0);

  // Its texture, bound in the main context, holds the drawing.
  ASSERT_NE(pb.Texture(), 0u);
  glBindTexture(GL_TEXTURE_2D, pb.Texture());
  std::vector<unsigned char> px(64 * 32 * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // Four bytes a texel, 64 texels a row: (5 * 64 + 5) * 4 + 1 = 1301 is the green byte at (5, 5),
  // in the left half.
  EXPECT_EQ(px[(5 * 64 + 5) * 4 + 1], 255);
  EXPECT_EQ(px[(5 * 64 + 50) * 4 + 2], 255);
  EXPECT_EQ(px[(5 * 64 + 50) * 4 + 1], 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  pb.Release();
  EXPECT_EQ(pb.Valid, 0);
  EXPECT_EQ(plat::GetCurrentContext(), Context());
}

TEST_F(PixelBufferTest, ActivateTwiceThenOneDeactivate) {
  CPixelBuffer pb;
  pb.Init(16, 16, 32, 24, true);
  ASSERT_EQ(pb.Valid, 1);
  pb.Activate();
  // The second call must not save the buffer's own context as the one to return to, or the single
  // Deactivate below would stay in the buffer.
  pb.Activate();
  EXPECT_EQ(plat::GetCurrentContext(), pb.Rc);
  pb.Deactivate();
  EXPECT_EQ(plat::GetCurrentContext(), Context());
  pb.Deactivate();  // nothing saved: nothing happens
  EXPECT_EQ(plat::GetCurrentContext(), Context());
  pb.Restore();  // never lost
  EXPECT_EQ(pb.Valid, 1);
}

TEST_F(PixelBufferTest, InitWithoutCurrentContextStaysInvalid) {
  plat::MakeCurrent(nullptr, nullptr);
  CPixelBuffer pb;
  pb.Init(16, 16, 32, 24, true);
  EXPECT_EQ(pb.Valid, 0);
  MakeCurrentPlain();
}

TEST_F(PixelBufferTest, GeneralPBuffer) {
  PBuffer flat(32, 32, 64, true);
  // Before create there is neither a saved context nor a buffer, so each of these calls reports 0.
  EXPECT_EQ(flat.restoreCurrent(), 0);
  EXPECT_EQ(flat.setCubemapSide(0), 0);
  EXPECT_EQ(flat.makeCurrent(), 0);  // not created
  ASSERT_EQ(flat.create(), 1);
  EXPECT_EQ(flat.getWidth(), 32);
  EXPECT_FALSE(flat.isLost());
  ASSERT_EQ(flat.makeCurrent(), 1);
  EXPECT_EQ(plat::GetCurrentContext(), flat.Rc);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  EXPECT_EQ(flat.restoreCurrent(), 1);
  EXPECT_EQ(plat::GetCurrentContext(), Context());
  EXPECT_TRUE(flat.bindToTexture(wgl::FRONT_LEFT));
  // The read goes through the main context's bound texture, so 255 shows that bindToTexture made
  // the red clear visible there.
  EXPECT_EQ(Texel0Red(), 255);
  EXPECT_TRUE(flat.unbindFromTexture(wgl::FRONT_LEFT));
  // Starts at -1, so the 0 expected below must come from GL and means that no texture is left
  // bound.
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  flat.clear();
  EXPECT_EQ(flat.Handle, nullptr);

  PBuffer cube(32, 32, 128, false);
  EXPECT_EQ(cube.create(), 0);  // only 2D render textures here
  // The error is global, so it is zeroed here and not carried from the refused cube into later
  // tests.
  PBufferLastError = 0;
}

}  // namespace
