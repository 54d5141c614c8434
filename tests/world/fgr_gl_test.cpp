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

TEST_F(FgrGl, GamePassDrawsUsableFiguresSlotZeroIncludedAndConsumesSkipMarks) {
  ResidentMode game(0);
  Fgr_xLineika c(4, "probe");
  MakeLive(c.fgr[0], wrk_TelePort);
  MakeLive(c.fgr[1], wrk_TelePort);
  c.fgr[1].n[n_Fgr_IgnorRender] = 1;
  MakeLive(c.fgr[2], wrk_TelePort);
  c.fgr[2].n[n_Fgr_Active] = 0;
  MakeLive(c.fgr[3], wrk_TelePort);
  GlobPriv_FgrPartVBO = 0;
  StandInTrace trace;
  c._DrawVV(VVodaID_i1_m0);
  EXPECT_EQ(trace.Count("FgrDraw_Sbor::TelePort"), 2);  // slots 0 and 3
  EXPECT_EQ(c.fgr[1].n[n_Fgr_IgnorRender], 0);
  EXPECT_EQ(GlobPriv_FgrPartVBO, 1);
  trace.Clear();
  c._DrawVV(4);  // the editor-only pass outside the editor
  EXPECT_EQ(trace.Count("FgrDraw_Sbor::TelePort"), 0);
  c._DrawVV(2);  // platform pass, same rule
  EXPECT_EQ(trace.Count("FgrDraw_Sbor::TelePort"), 3);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  GlobPriv_FgrPartVBO = 0;
}

TEST_F(FgrGl, EditorPassShowsInactiveFiguresOnlyWithSpaceOrHelpLines) {
  ResidentMode editor(1);
  Fgr_xLineika c(3, "probe");
  MakeLive(c.fgr[1], wrk_TelePort);
  MakeLive(c.fgr[2], wrk_TelePort);
  c.fgr[2].n[n_Fgr_Active] = 0;
  MakeLive(c.fgr[3], wrk_TelePort);
  c.fgr[3].n[n_Fgr_Err] = 5;  // unusable, but live: the editor still draws it
  const int savedHelp = org2n[org2::DrawEditHelpLines];
  const short savedSpace = nsMKeys::n[32];
  struct Case {
    int help, space, drawn;
  };
  const Case cases[] = {{0, 0, 2}, {1, 0, 3}, {0, 1, 3}};
  StandInTrace trace;
  for (const Case& k : cases) {
    org2n[org2::DrawEditHelpLines] = k.help;
    nsMKeys::n[32] = static_cast<short>(k.space);
    trace.Clear();
    c._DrawVV(4);
    EXPECT_EQ(trace.Count("FgrDraw_Sbor::TelePort"), k.drawn) << k.help << k.space;
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
  }
  org2n[org2::DrawEditHelpLines] = savedHelp;
  nsMKeys::n[32] = savedSpace;
  GlobPriv_FgrPartVBO = 0;
}

}  // namespace
