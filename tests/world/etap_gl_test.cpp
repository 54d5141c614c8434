// The stage tree's draw pass with its 2D quad list, and picking, on a real GL context.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/viewport.h"
#include "support/gl_fixture.h"
#include "world/world_test_util.h"

namespace {

// Draws a small hand-built stage tree through a real GL context and reads pixels back, then checks
// that picking leaves GL in its normal mode. SetUp builds one usable location and a flat viewport
// of the window's size; Quad adds records there, and the tests run the tree's passes on them. The
// quad counter and the 2D flag are globals, so TearDown zeroes them for the next test.
class EtapGl : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
    WrkOne.Init_StartPart();
    org2n[org2::State2D] = 0;
    e_ = std::make_unique<t_Etap2>();
    // Eight elements for a count of 7: the tests fill location 1, and _Upd2_DrawLoc refuses number
    // 8.
    e_->Locs = new Loc3[8];
    e_->LocKlv = 7;
    e_->Inited = 1;
    str3int n;
    ASSERT_EQ(e_->Locs[1].LocInitUpSlots(26, 0, 1, n), 1);
    ASSERT_EQ(e_->Locs[1].VvodaX_UpSlots(4, 0, 4, n), 1);
    vp_.Kind = 1;
    vp_.X = vp_.Y = 0;
    vp_.W = kW;
    vp_.H = kH;
    vp_.FlatW = kW;
    vp_.FlatH = kH;
    vp_.FlatNear = -1;
    vp_.FlatFar = 1;
  }
  void TearDown() override {
    org2n[org2::State2D] = 0;
    Render_RDR_Quad_Now = 0;
  }
  // Returns null when the location yields no record, so callers assert on the result before
  // relying on it.
  Fgr3* Quad(int x, int y, int w, int h, float r, float g, float b) {
    Fgr3* q = e_->Fgr3_GetSetInLocVvd(1, 4, 3);
    if (q == nullptr) return nullptr;
    q->n[30] = x;
    q->n[32] = y;
    q->n[34] = w;
    q->n[36] = h;
    q->n[93] = 9999;  // no such picture: untextured
    q->nf[20] = r;
    q->nf[21] = g;
    q->nf[22] = b;
    return q;
  }
  std::unique_ptr<t_Etap2> e_;
  t_VPortKam vp_;
};

TEST_F(EtapGl, TheDrawPassListsTheQuadsAndDrawsThemIn2D) {
  ASSERT_NE(Quad(10, 20, 50, 40, 1, 0, 0), nullptr);
  Fgr3* blue = Quad(100, 100, 20, 20, 0, 0, 1);
  ASSERT_NE(blue, nullptr);
  blue->n[2] = 0;  // inactive records are drawn all the same
  ASSERT_EQ(e_->_Upd2_Draw(&vp_), 1);
  EXPECT_EQ(Render_RDR_Quad_Now, 2);
  EXPECT_EQ(org2n[org2::State2D], 0);
  // The red quad spans x 10 to 60 and y 20 to 60, the blue one 100 to 120 both ways; (200, 200)
  // lies outside both.
  const GlRgba red = ReadPixel(30, 40), b = ReadPixel(110, 110), none = ReadPixel(200, 200);
  EXPECT_GT(red.r, 240);
  EXPECT_LT(red.b, 15);
  EXPECT_GT(b.b, 240);
  EXPECT_LT(b.r, 15);
  EXPECT_EQ(none.r + none.g + none.b, 0);

  // One location's walk lists its quads but draws none of them.
  glClear(GL_COLOR_BUFFER_BIT);
  // Without this reset the 2 left by the full pass would satisfy the count below.
  Render_RDR_Quad_Now = 0;
  EXPECT_EQ(e_->_Upd2_DrawLoc(1, &vp_), 1);
  EXPECT_EQ(Render_RDR_Quad_Now, 2);
  EXPECT_EQ(ReadPixel(30, 40).r, 0);
  EXPECT_EQ(e_->_Upd2_DrawLoc(8, &vp_), 0);
  EXPECT_EQ(e_->_Upd2_Draw(nullptr), 0);
  t_Etap2 bare;
  EXPECT_EQ(bare._Upd2_Draw(&vp_), 0);
  EXPECT_EQ(bare._Upd1(0), 0);
  EXPECT_EQ(bare._Upd0_Kmd(), 0);
}

TEST_F(EtapGl, PickingFindsNothingAndLeavesRenderMode) {
  ASSERT_NE(Quad(10, 20, 50, 40, 1, 0, 0), nullptr);
  EXPECT_EQ(e_->Locs[1].LocSelectObj(30, 40, &vp_), 0);
  GLint mode = 0;
  // In selection or feedback mode later drawing would produce no pixels.
  glGetIntegerv(GL_RENDER_MODE, &mode);
  EXPECT_EQ(mode, GL_RENDER);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(e_->Locs[1].LocSelectObj(30, 40, nullptr), 0);
}

}  // namespace
