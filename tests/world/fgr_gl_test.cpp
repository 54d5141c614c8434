// The figure transforms against the GL matrix stack, and the draw passes' rules.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "app/keys.h"
#include "render/glext2.h"
#include "scene/scene.h"
#include "support/gl_fixture.h"
#include "world/world_test_util.h"

namespace {

class FgrGl : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
  }
  // The model-view matrix after `draw` from the identity.
  template <class F>
  static void ModelView(F draw, float out[16]) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw();
    glGetFloatv(GL_MODELVIEW_MATRIX, out);
  }
  static void ExpectTranslation(const float m[16], float x, float y, float z) {
    EXPECT_NEAR(m[12], x, 1e-5);
    EXPECT_NEAR(m[13], y, 1e-5);
    EXPECT_NEAR(m[14], z, 1e-5);
  }
};

TEST_F(FgrGl, TransformsTranslateToThePivotAndTurnByTheParentsYaw) {
  t_Fgr parent, child;
  parent.obb.pos.set(10, 0, 0);
  parent.nf[nf_Fgr_RotY] = 90;
  child.obb.pos.set(1, 2, 3);
  float m[16];
  ModelView([&] { child.GLTrans(); }, m);
  ExpectTranslation(m, 1, 2, 3);
  EXPECT_NEAR(m[0], 1, 1e-6);
  ModelView([&] { child.GLTransPlusY(4); }, m);
  ExpectTranslation(m, 1, 6, 3);
  ModelView([&] { child.GLTrans2(); }, m);  // no parent: own translation only
  ExpectTranslation(m, 1, 2, 3);

  child.pLink[0] = &parent;
  ModelView([&] { child.GLTrans2(); }, m);
  // Rotating +90 about Y takes (1, 2, 3) to (3, 2, -1); then the parent's pivot.
  ExpectTranslation(m, 13, 2, -1);
  EXPECT_NEAR(m[0], 0, 1e-6);   // x axis -> -z
  EXPECT_NEAR(m[2], -1, 1e-6);
  EXPECT_NEAR(m[8], 1, 1e-6);   // z axis -> +x
  glLoadIdentity();
}

// A translucent sphere files one order when it is drawn: the figures a pass
// reaches are counted by their orders.
void MakeSphere(t_Fgr& f) {
  MakeLive(f, wrk_Sfer);
  f.n[n_Fgr_ShowMesh] = 1;
  f.n[n_Fgr_u1] = 1;
}

int DrawnSpheres(Fgr_xLineika& c, int pass) {
  RenderSys2::Sbros_NowIn();
  c._DrawVV(pass);
  const int n = RenderSys2::NowIn_RS2_M0ZAlf;
  RenderSys2::Sbros_NowIn();
  return n;
}

TEST_F(FgrGl, GamePassDrawsUsableFiguresSlotZeroIncludedAndConsumesSkipMarks) {
  ResidentMode game(0);
  Fgr_xLineika c(4, "probe");
  for (int i = 0; i < 4; ++i) MakeSphere(c.fgr[i]);
  c.fgr[1].n[n_Fgr_IgnorRender] = 1;
  c.fgr[2].n[n_Fgr_Active] = 0;
  GlobPriv_FgrPartVBO = 0;
  EXPECT_EQ(DrawnSpheres(c, VVodaID_i1_m0), 2);  // slots 0 and 3
  EXPECT_EQ(c.fgr[1].n[n_Fgr_IgnorRender], 0);
  EXPECT_EQ(GlobPriv_FgrPartVBO, 1);
  EXPECT_EQ(DrawnSpheres(c, 4), 0);  // the editor-only pass outside the editor
  EXPECT_EQ(DrawnSpheres(c, 2), 3);  // platform pass, same rule
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GlobPriv_FgrPartVBO = 0;
}

TEST_F(FgrGl, EditorPassShowsInactiveFiguresOnlyWithSpaceOrHelpLines) {
  ResidentMode editor(1);
  Fgr_xLineika c(3, "probe");
  for (int i = 1; i <= 3; ++i) MakeSphere(c.fgr[i]);
  c.fgr[2].n[n_Fgr_Active] = 0;
  c.fgr[3].n[n_Fgr_Err] = 5;  // unusable, but live: the editor still draws it
  const int savedHelp = org2n[org2::DrawEditHelpLines];
  const int savedVis = org2n[org2::Vis_Sfer];
  const short savedSpace = nsMKeys::n[32];
  org2n[org2::Vis_Sfer] = 1;
  struct Case {
    int help, space, drawn;
  };
  const Case cases[] = {{0, 0, 2}, {1, 0, 3}, {0, 1, 3}};
  for (const Case& k : cases) {
    org2n[org2::DrawEditHelpLines] = k.help;
    nsMKeys::n[32] = static_cast<short>(k.space);
    EXPECT_EQ(DrawnSpheres(c, 4), k.drawn) << k.help << k.space;
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
  }
  org2n[org2::DrawEditHelpLines] = savedHelp;
  org2n[org2::Vis_Sfer] = savedVis;
  nsMKeys::n[32] = savedSpace;
  GlobPriv_FgrPartVBO = 0;
}

}  // namespace
