/*
 * Exercises the drawing helpers of a figure by filling in a t_Fgr, calling the helper and reading
 * back what OpenGL holds or which meshes were drawn. The fixture supplies pictures in group 3 and
 * restores the global switches that the tests change. Tests that draw geometry load meshes into
 * group 0 and bind them before the first draw, then unbind and reset the group at the end. GlCheck
 * compares GL state before and after a call, while MeshRecorder lists the draws made during it, so
 * a helper is judged on both its output and what it leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/globals.h"
#include "app/modes.h"
#include "render/material.h"
#include "scene_gl.h"
#include "world/world.h"

using scenegl::GetInt;
using scenegl::GlCheck;
using scenegl::MeshRecorder;

namespace {

class FgrHelpers : public scenegl::SceneGl {
 protected:
  // These initialisers run when the fixture is constructed, before SetUp clears AktivIPPI, so they
  // hold the values from before the test.
  int savedIppi = org2n[org2::AktivIPPI];
  int savedForce = org2n[org2::Edit_SvetForce];
  int savedZoom = org2n[org2::Car_ZoomLook];
  void SetUp() override {
    SceneGl::SetUp();
    org2n[org2::AktivIPPI] = 0;
    // Red tells the pictures apart: 0, 60, 120 and 180 for indices 0 to 3, all within a byte.
    scenegl::MakePictures(3, 4, [](int i, unsigned char* c) {
      c[0] = static_cast<unsigned char>(60 * i);
      c[1] = 100;
      c[2] = 200;
    });
  }
  void TearDown() override {
    gr_Pix_Sbros(3);
    org2n[org2::AktivIPPI] = savedIppi;
    org2n[org2::Edit_SvetForce] = savedForce;
    org2n[org2::Car_ZoomLook] = savedZoom;
    // The push flags are globals that decide whether a texture matrix gets popped. A test that
    // stops between push and pop would otherwise pass a stale flag on to the next one.
    GlobPriv_Tex1PushSlej = GlobPriv_Tex2PushSlej = 0;
    SceneGl::TearDown();
  }
  // The enable bit belongs to the active texture unit, so the unit is selected for the query and
  // unit 0 is made active again for the code that follows.
  static int TexOn(int unit) {
    glx2::glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    const int on = glIsEnabled(GL_TEXTURE_2D) ? 1 : 0;
    glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
    return on;
  }
  static int TexDepth(int unit) {
    GLint d[4];
    GlCheck::TexDepths(d);
    return d[unit];
  }
};

// Slots up to 500 are kept. The first value above, 501, is written back as 0 and then drawn like a
// plain slot 0: blending off, the figure's own colour, alpha 1.
TEST_F(FgrHelpers, MatStdResetsAnOutOfRangeSlot) {
  t_Fgr f;
  f.nf[nf_Fgr_ClrR] = 0.2f;
  f.nf[nf_Fgr_ClrG] = 0.4f;
  f.nf[nf_Fgr_ClrB] = 0.6f;
  glEnable(GL_BLEND);
  for (int slot : {501, 0}) {
    f.n[n_Fgr_MatRS1] = slot;
    FgrDraw_Sbor::MatStd(&f);
    EXPECT_EQ(f.n[n_Fgr_MatRS1], 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[1], 0.4f, 1e-6);
    EXPECT_NEAR(c[3], 1.0f, 1e-6);
  }
  f.n[n_Fgr_MatRS1] = 500;
  FgrDraw_Sbor::MatStd(&f);
  EXPECT_EQ(f.n[n_Fgr_MatRS1], 500);
  // A null figure has to be tolerated; there is no result to compare, the call just has to return.
  FgrDraw_Sbor::MatStd(nullptr);
}

// A light with w = 1 has a place, so the figure's position is subtracted: (10, 5, 0) seen from
// (10, 0, 0) becomes (0, 5, 0). The sun has w = 0, a pure direction, and must come through
// unchanged.
TEST_F(FgrHelpers, SvetStdMovesPositionalLightsIntoTheFigureFrame) {
  t_Svet point, sun;
  point.range = 0;
  point.x = 10;
  point.y = 5;
  point.z = 0;
  point.w = 1;
  sun.range = 0;
  sun.x = 0.3f;
  sun.y = 0.8f;
  sun.z = 0.1f;
  sun.w = 0;
  t_Fgr f;
  f.SetPos(10, 0, 0);
  f.n[n_Fgr_SvetMesh1] = 1;
  f.mpSvet[0] = &point;
  f.mpSvet[1] = &sun;
  // GL transforms a light position by the current model-view matrix when it is set. Starting from
  // identity keeps any earlier view out of the values read back.
  glLoadIdentity();
  FgrDraw_Sbor::SvetStd(&f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  GLfloat p[4];
  glGetLightfv(GL_LIGHT0, GL_POSITION, p);
  EXPECT_NEAR(p[0], 0, 1e-5);
  EXPECT_NEAR(p[1], 5, 1e-5);
  EXPECT_NEAR(p[2], 0, 1e-5);
  glGetLightfv(GL_LIGHT1, GL_POSITION, p);
  EXPECT_NEAR(p[0], 0.3f, 1e-5);
  EXPECT_NEAR(p[1], 0.8f, 1e-5);
  EXPECT_NEAR(p[3], 0, 1e-5);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT2));

  // Unlit figure: everything off.
  f.n[n_Fgr_SvetMesh1] = 0;
  FgrDraw_Sbor::SvetStd(&f);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));

  // The level editor's forced modes override the figure's own.
  org2n[org2::AktivIPPI] = ippi_Edit1;
  // The figure asks for light here, so the darkness expected below can come only from the forced
  // mode 0.
  f.n[n_Fgr_SvetMesh1] = 1;
  org2n[org2::Edit_SvetForce] = 0;
  FgrDraw_Sbor::SvetStd(&f);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  org2n[org2::Edit_SvetForce] = 1;
  FgrDraw_Sbor::SvetStd(&f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT1));  // preset 20, not the figure's two lights
  // Lighting is global GL state and is switched off by hand, since the last forced mode left it
  // on.
  glDisable(GL_LIGHTING);
  Svet::priv_GLDisLightX(100);
}

TEST_F(FgrHelpers, TextureLayersAndTheirMatrices) {
  t_Fgr f;
  // Index -1 means no picture, so unit 0 stays off while unit 1 is textured from group 3.
  f.n[n_Fgr_Tex1] = -1;
  f.n[n_Fgr_Tex2] = 3;
  f.n[n_Fgr_Tex2_] = 1;
  GlCheck check;
  FgrDraw_Sbor::TexStd1_MixPush(&f, 0, 0);
  EXPECT_EQ(TexOn(0), 0);
  EXPECT_EQ(TexOn(1), 1);
  FgrDraw_Sbor::TexStd1_MixPop();
  EXPECT_TRUE(check.Same());

  // Animated layers push their matrices once and pop them back.
  f.n[n_Fgr_Tex1] = 3;
  f.n[n_Fgr_UseTex1Tral] = 1;
  f.nf[nf_Fgr_Tex1TralX] = 0.5f;
  f.n[n_Fgr_UseTex2Rot] = 1;
  f.nf[nf_Fgr_Tex2Rot] = 90;
  FgrDraw_Sbor::TexStd1_MixPush(&f, 0, 0);
  EXPECT_EQ(GlobPriv_Tex1PushSlej, 1);
  EXPECT_EQ(GlobPriv_Tex2PushSlej, 1);
  EXPECT_EQ(TexDepth(0), check.tex[0] + 1);
  EXPECT_EQ(TexDepth(1), check.tex[1] + 1);
  glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
  FgrDraw_Sbor::Tex1__PushPlus(&f);  // already pushed: nothing
  EXPECT_EQ(TexDepth(0), check.tex[0] + 1);
  // Each texture unit has its own matrix stack, so unit 0 must be active before its matrix is
  // read. Element 12 is the x translation in GL's column-major layout, hence the 0.5 set above.
  glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
  glMatrixMode(GL_TEXTURE);
  GLfloat m[16];
  glGetFloatv(GL_TEXTURE_MATRIX, m);
  glMatrixMode(GL_MODELVIEW);
  EXPECT_NEAR(m[12], 0.5f, 1e-6);
  FgrDraw_Sbor::TexStd1_MixPop();
  EXPECT_EQ(GlobPriv_Tex1PushSlej, 0);
  EXPECT_EQ(GlobPriv_Tex2PushSlej, 0);
  EXPECT_TRUE(check.Same());
  FgrDraw_Sbor::TexStd1_MixPop();  // nothing pushed: nothing popped
  EXPECT_TRUE(check.Same());
}

TEST_F(FgrHelpers, CubeDetailByTheCameraBoxes) {
  Box0Cam1_KubikNearKvad.SetHalfs(200, 200, 200);
  Box0Cam1_KubikZoomKvad.SetHalfs(450, 300, 450);
  Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
  Box0Cam1_KubikZoomKvad.SinhroToPivot(0, 0, 0);
  // The near box reaches 200 and the zoom box 450 from the centre. At x = 201 a cube is outside
  // the near box and gets the coarse mesh, 1, but with zoom on the wider box still holds it and it
  // gets 0. At 451 it is coarse even then.
  struct Case {
    float x;
    int zoom, lod;
  } cases[] = {{199, 0, 0}, {201, 0, 1}, {201, 1, 0}, {449, 1, 0}, {451, 1, 1}, {-199, 0, 0}};
  t_Fgr f;
  for (const Case& c : cases) {
    org2n[org2::Car_ZoomLook] = c.zoom;
    f.SetPos(c.x, 0, 0);
    EXPECT_EQ(FgrDraw_Sbor::Kubik_GetMeshLOD(&f), c.lod) << c.x << " zoom " << c.zoom;
  }
}

TEST_F(FgrHelpers, GeometryOnlyDrawings) {
  ASSERT_EQ(scenegl::LoadSquares(dir, 0, 12, 2), 1);
  RenderSys2::Bind_MGru(0, 0);
  t_Fgr f;
  f.SetPos(5, 6, 7);
  f.n[n_Fgr_ShowMesh] = 1;
  f.n[n_Fgr_Mesh] = 2;
  f.n[n_Fgr_ExtraMesh1] = 8;
  f.n[n_Fgr_ExtraMesh4] = -1;
  f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 1;
  // The two angles differ on purpose: a barrel turned by 50 instead of 30 would fail the matrix
  // comparison below.
  f.nf[nf_Fgr_RotY] = 30;
  f.nf[nf_Fgr_DkrRotY] = 50;
  MeshRecorder rec;
  GlCheck check;
  FgrDraw_Sbor::UniPoly_VragPushka(&f);
  EXPECT_TRUE(check.Same());
  auto& calls = MeshRecorder::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].mesh, 2);
  EXPECT_EQ(calls[1].mesh, 8);

  // The silhouette's barrel turns by -nf[1], as the drawn turret does.
  struct Turn {
    // Builds the expected barrel matrix independently of the helper: figure position, a rise by
    // the DkrTX value, then the turn. The push and pop leave the caller's matrix as it was.
    static void Barrel(t_Fgr* f, float* m) {
      glPushMatrix();
      f->GLTrans();
      glTranslatef(0, f->nf[nf_Fgr_DkrTX], 0);
      glRotatef(-f->nf[nf_Fgr_RotY], 0, 1, 0);
      glGetFloatv(GL_MODELVIEW_MATRIX, m);
      glPopMatrix();
    }
  };
  float want[16], got[16];
  Turn::Barrel(&f, want);
  // Static storage lets the lambda below write here without capturing anything.
  static float seen[16];
  MeshDrawHook = [](const Mesh0* m) {
    // Only the barrel, mesh 8, is stored; the body drawn before it would otherwise supply a matrix
    // too.
    if (m == &MdlGVBO[0].mMesh[8]) glGetFloatv(GL_MODELVIEW_MATRIX, seen);
  };
  glLoadIdentity();
  FgrDraw_Sbor::UniPoly_VragPushka(&f);
  for (int i = 0; i < 16; ++i) got[i] = seen[i];
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
  MeshDrawHook = nullptr;

  // The other plain drawings: one mesh each, two for the backed block, none
  // without a mesh.
  MeshRecorder rec2;
  FgrDraw_Sbor::UniPoly_MainMesh(&f);
  FgrDraw_Sbor::UniPoly_KlinGoriz(&f);
  FgrDraw_Sbor::UniPoly_OnlyDekorMesh(&f);
  FgrDraw_Sbor::UniPoly_GabarNormBak(&f);
  f.n[n_Fgr_ShowMesh] = 0;
  FgrDraw_Sbor::UniPoly_MainMesh(&f);
  FgrDraw_Sbor::UniPoly_VragPushka(&f);
  // One draw each from the first three calls and two from the backed block make 5; the two calls
  // after ShowMesh is cleared add none.
  EXPECT_EQ(MeshRecorder::Calls().size(), 5u);
  for (const auto& c : MeshRecorder::Calls()) EXPECT_EQ(c.mesh, 2);
  RenderSys2::BindClear_MGru();
  MdlGVBO[0].Sbros();
}

// The polygon pass reaches the geometry-only drawing of each kind: told
// apart by the meshes drawn and the offset nf[12..14] (x 100).
TEST_F(FgrHelpers, PolygonPassDrawsTheKindsGeometry) {
  ASSERT_EQ(scenegl::LoadSquares(dir, 0, 12, 2), 1);
  RenderSys2::Bind_MGru(0, 0);
  // A slot of -1 leaves the common setup alone; otherwise that one field is set to value. firstX
  // shows whether the offset was used: the figure stands at 5, so 105 means the 100 from DkrTX was
  // added. With no meshes expected, firstX is not looked at.
  struct Case {
    int kind, slot, value;
    int meshes;
    float firstX;  // model-view x of the first mesh
  } cases[] = {
      {wrk_OnlyDekor, -1, 0, 1, 105},       {wrk_OnlyDekor, n_Fgr_BodySfersSrc, 1, 0, 0},
      {wrk_VragPushka, -1, 0, 2, 5},        {wrk_VragPushka, n_Fgr_VersWrkIFC, 3, 0, 0},
      {wrk_Sfer, -1, 0, 1, 5},              {wrk_LapGate, -1, 0, 1, 5},
      {wrk_GabarNorm, -1, 0, 1, 5},         {wrk_GabarNorm, n_Fgr_VersWrkIFC, 2, 2, 5},
      {wrk_GabarKlin, -1, 0, 1, 5},         {wrk_GabarKlin, n_Fgr_LifeStep, 40, 1, 105},
      {wrk_Kubik, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    t_Fgr f;
    f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
    f.n[n_Fgr__Wrk] = c.kind;
    f.SetPos(5, 6, 7);
    f.n[n_Fgr_ShowMesh] = 1;
    f.n[n_Fgr_Mesh] = 3;
    f.n[n_Fgr_ExtraMesh1] = 4;
    f.n[n_Fgr_ExtraMesh4] = -1;
    f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 1;
    f.nf[nf_Fgr_DkrTX] = 100;
    // Applied after the common fields so that the case's own value wins.
    if (c.slot >= 0) f.n[c.slot] = c.value;
    MeshRecorder rec;
    glLoadIdentity();
    f.DrawPoly(nullptr);
    const auto& calls = MeshRecorder::Calls();
    // A wrong count must stop the test here, because calls[0] is read next and may not exist.
    ASSERT_EQ(static_cast<int>(calls.size()), c.meshes) << c.kind << " " << c.value;
    if (c.meshes > 0) {
      EXPECT_EQ(calls[0].mesh, 3);
      EXPECT_FLOAT_EQ(calls[0].x, c.firstX) << c.kind << " " << c.value;
    }
  }
  RenderSys2::BindClear_MGru();
  MdlGVBO[0].Sbros();
}

TEST_F(FgrHelpers, StandardMeshLookAndTheWallFrame) {
  ASSERT_EQ(scenegl::LoadSquares(dir, 0, 3, 2), 1);
  RenderSys2::Bind_MGru(0, 0);
  t_Fgr f;
  f.SetPos(5, 6, 7);
  f.n[n_Fgr_Mesh] = 1;
  f.n[n_Fgr_Tex1] = 3;
  f.n[n_Fgr_Tex2] = -1;
  // Scaling makes the helper touch the texture matrix, which gives the state check and the push
  // flag below something to catch if it is not popped.
  f.n[n_Fgr_UseTex1Scale] = 1;
  f.nf[nf_Fgr_Tex1ScX] = f.nf[nf_Fgr_Tex1ScY] = 2;
  f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 1;
  MeshRecorder rec;
  GlCheck check;
  FgrDraw_Sbor::StdMeshLook(&f);  // n[46] 0: nothing
  EXPECT_TRUE(MeshRecorder::Calls().empty());
  f.n[n_Fgr_ShowMesh] = 1;
  FgrDraw_Sbor::StdMeshLook(&f);
  EXPECT_TRUE(check.Same());
  ASSERT_EQ(MeshRecorder::Calls().size(), 1u);
  EXPECT_EQ(MeshRecorder::Calls()[0].mesh, 1);
  EXPECT_FLOAT_EQ(MeshRecorder::Calls()[0].x, 5);
  EXPECT_EQ(GlobPriv_Tex1PushSlej, 0);

  f.nf[nf_Fgr_RotY] = 90;
  glLoadIdentity();
  glPushMatrix();
  FgrDraw_Sbor::WallOBB_TralRot(&f, 0);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  glPopMatrix();
  // The position is applied before the turn, so rotating the wall leaves its x at 5.
  EXPECT_FLOAT_EQ(m[12], 5);
  EXPECT_NEAR(m[2], 1, 1e-6);  // x axis turned by -90 about Y points to +z
  RenderSys2::BindClear_MGru();
  MdlGVBO[0].Sbros();
}

}  // namespace
