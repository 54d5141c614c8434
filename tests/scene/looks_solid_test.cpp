// Solid looks: blocks, walls, pillars, cones, spheres, platforms and
// trampolines, and their plain-geometry forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/game.h"
#include "looks_gl.h"
#include "render/camera.h"
#include "render/screen.h"
#include "scene/flare.h"
#include "scene/looks.h"

namespace {

using looksgl::Count;
using looksgl::Feedback;
using looksgl::Prim;
using V = std::vector<int>;

// Runs the solid looks one at a time on the fixture's figure f and checks what reaches GL. Mesh
// draws are caught by a recorder, plain polygons through GL feedback, and translucent work in the
// render order queue; two tests read real pixels or depth instead. Tables cover the variants
// chosen by single fields of the figure, and the other tests pin down exact positions, areas and
// colours.
class Solids : public looksgl::LooksGl {};

// Each case expects the exact list of meshes in drawing order, and the same list in the game and
// in the editor. A bare look still draws its extra meshes, as the trampoline does, but the bare
// wall has none.
TEST_F(Solids, EveryBranchDrawsItsMeshesBalanced) {
  struct Case {
    const char* name;
    void (*draw)(t_Fgr*);
    int slot, value;  // one more field set (slot < 0: none)
    V meshes;
  };
  // With n[27] on, n[108] = 7, n[109] = 8, n[111] = 10.
  const Case cases[] = {
      {"norm1", FgrDraw_Sbor::GabarNorm, -1, 0, {6, 7}},
      {"norm2", FgrDraw_Sbor::GabarNorm, n_Fgr_VersWrkIFC, 1, {6, 7, 7, 8}},
      {"normBak", FgrDraw_Sbor::GabarNorm, n_Fgr_VersWrkIFC, 2, {6, 6, 7}},
      {"mini", FgrDraw_Sbor::GabarMini, -1, 0, {6}},
      {"mini2", FgrDraw_Sbor::GabarMini, n_Fgr_VersWrkIFC, 2, {6}},
      {"klin20", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 20, {6, 7, 7}},
      {"klin21", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 21, {51, 6, 7, 7}},
      {"klin25", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 25, {51, 6, 7, 7}},
      {"klin27", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 27, {48}},
      {"klin30", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 30, {51, 6, 7, 7}},
      {"klin31", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 31, {6, 7, 7}},
      {"klin40", FgrDraw_Sbor::GabarKlin, n_Fgr_LifeStep, 40, {6, 7}},
      {"bolt", FgrDraw_Sbor::GabarBolt, -1, 0, {6, 7}},
      {"bolt20", FgrDraw_Sbor::GabarBolt, n_Fgr_LifeStep, 20, {6, 29, 7}},
      {"stop", FgrDraw_Sbor::GabarStop, -1, 0, {6, 7, 7, 7, 7, 7}},
      {"brik", FgrDraw_Sbor::GabarBriket, -1, 0, {6, 7}},
      {"brik2", FgrDraw_Sbor::GabarBriket, n_Fgr_VersWrkIFC, 2, {6}},
      {"wall", FgrDraw_Sbor::WallOBB, -1, 0, {6}},
      {"pillar", FgrDraw_Sbor::Stolb1, -1, 0, {6, 7}},
      {"cone", FgrDraw_Sbor::Konus1, -1, 0, {6, 7}},
      {"sphere", FgrDraw_Sbor::Sfer1, -1, 0, {6, 7}},
      {"trampoline", FgrDraw_Sbor::Trampa, -1, 0, {6, 7, 7}},
      {"trampolineBare", FgrDraw_Sbor::Trampa, n_Fgr_ShowMesh, 0, {7, 7}},
      {"wallBare", FgrDraw_Sbor::WallOBB, n_Fgr_ShowMesh, 0, {}},
      {"pillarPoly", FgrDraw_Sbor::Stolb1_Poly, -1, 0, {6, 7}},
      {"trampolinePoly", FgrDraw_Sbor::Trampa_Poly, -1, 0, {6}},
      {"wallPoly", FgrDraw_Sbor::WallOBB_Poly, -1, 0, {6}},
  };
  for (int editor : {0, 1}) {
    for (const Case& c : cases) {
      // Every case starts from a fresh figure, since the one before it changed a field.
      ResetFigure();
      if (editor) Editor(1);
      f.n[n_Fgr_ShowExtraCase] = 1;
      f.n[n_Fgr_ExtraMesh1] = 7;
      f.n[n_Fgr_ExtraMesh2] = 8;
      f.n[n_Fgr_Tex1] = 0;
      f.n[n_Fgr_Tex1_] = 3;
      // Set after the common fields so a case has the last word; a negative slot is skipped
      // because it would index outside n.
      if (c.slot >= 0) f.n[c.slot] = c.value;
      EXPECT_EQ(Drawn([&] { c.draw(&f); }), c.meshes) << c.name << " editor " << editor;
      // Help shapes are lines and polygons beside the meshes, never extra meshes.
    }
  }
  ResetFigure();
  // The loop ended in the editor, so game mode is set back before the parent check.
  org2n[org2::AktivIPPI] = ippi_Game;
  t_Fgr parent;
  parent.SetPos(10, 0, 0);
  parent.nf[nf_Fgr_RotY] = 90;
  f.n[n_Fgr_ShowExtraCase] = 1;
  f.n[n_Fgr_ExtraMesh1] = 7;
  f.SetPos(0, 0, 5);
  scenegl::MeshRecorder rec;
  scenegl::GlCheck gl;
  glMatrixMode(GL_MODELVIEW);
  // Starting from the identity makes the recorded positions plain world coordinates.
  glLoadIdentity();
  FgrDraw_Sbor::Stolb1_Parent(&f, &parent);
  EXPECT_TRUE(gl.Same());
  ASSERT_EQ(Meshes(), (V{6, 7}));
  // (0, 0, 5) turned 90 degrees about y is (5, 0, 0); then the parent's pivot.
  EXPECT_NEAR(scenegl::MeshRecorder::Calls()[0].x, 15, 1e-4);
  EXPECT_NEAR(scenegl::MeshRecorder::Calls()[0].z, 0, 1e-4);
}

TEST_F(Solids, StopBlockDrawsItsFiveCopies) {
  f.n[n_Fgr_ShowExtraCase] = 1;
  f.n[n_Fgr_ExtraMesh1] = 7;
  f.SetPos(0, 10, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  scenegl::MeshRecorder rec;
  FgrDraw_Sbor::GabarStop(&f);
  const auto& calls = scenegl::MeshRecorder::Calls();
  // The first call is the block itself, so copy i is call i + 1; the count is asserted before
  // anything is indexed.
  ASSERT_EQ(calls.size(), 6u);
  // Lowered by 0.5, then each copy's own offset.
  const float want[5][3] = {{0, 16.5f, 0}, {1.6f, 15, 0.5f}, {-1.6f, 15, 0.5f},
                            {2, 11.25f, 0}, {-2, 11.25f, 0}};
  for (int i = 0; i < 5; ++i) {
    // From y 10 the lowering gives 9.5, so the top copy is 7 above that at 16.5, the middle pair
    // 5.5 above at 15 and the last pair 1.75 above at 11.25.
    EXPECT_NEAR(calls[i + 1].x, want[i][0], 1e-4) << i;
    EXPECT_NEAR(calls[i + 1].y, want[i][1], 1e-4) << i;
    EXPECT_NEAR(calls[i + 1].z, want[i][2], 1e-4) << i;
  }
}

TEST_F(Solids, BackedBlockDrawsTwoMeshesAndTwoFans) {
  // The table gets {6, 6, 7} for this variant because it turns the extra mesh on; here it stays
  // off, leaving the two block meshes.
  f.n[n_Fgr_VersWrkIFC] = 2;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  scenegl::MeshRecorder rec;
  const std::vector<Prim> ps = Feedback([&] { FgrDraw_Sbor::GabarNorm(&f); });
  EXPECT_EQ(Meshes(), (V{6, 6}));
  // Two squares of two triangles, two six-sided fans.
  EXPECT_EQ(Count(ps, 3), 2 * 2 + 2 * 6);
  int fanTop = 0;
  for (const Prim& p : ps)
    for (const mV3& v : p.v) fanTop += std::fabs(v.y - 5.4f) < 1e-3f;
  EXPECT_EQ(fanTop, 12);  // each fan triangle meets at its apex 4.5 + 0.9 high
}

TEST_F(Solids, SphereOfTranslucentStyleFilesOneOrder) {
  f.n[n_Fgr_u1] = 1;
  // Emptied first, so the counts below come from this sphere alone.
  RenderSys2::Sbros_NowIn();
  // Nothing is drawn at once; the look only files an order for the blended queue.
  EXPECT_EQ(Drawn([&] { FgrDraw_Sbor::Sfer1(&f); }), V{});
  // Asserted because the entry is read next; orders are numbered from 1, not 0.
  ASSERT_EQ(RenderSys2::NowIn_RS2_M0ZAlf, 1);
  EXPECT_EQ(RenderSys2::NowIn_RS2_M0Z, 0);
  const typeZakazRenderMVBO& z = RS2_M0ZAlf[1];
  EXPECT_EQ(z.fgr, &f);
  EXPECT_EQ(z.meshNom, 6);
  EXPECT_EQ(z.blendNom, 34);
  EXPECT_EQ(z.fogCase, 0);
  EXPECT_EQ(z.svetCase, 0);
  // The filed order points at f, so it must not stay queued after the test.
  RenderSys2::Sbros_NowIn();
}

TEST_F(Solids, PlatformPickPassIsOneFlatQuad) {
  Editor(1);
  f.SetPos(20, 5, -10);
  f.box.SetHalfs(30, 1, 40);
  GlobPriv_FgrDrawForSelect = 1;
  scenegl::MeshRecorder rec;
  const std::vector<Prim> ps = Feedback([&] { FgrDraw_Sbor::Plato1(&f); });
  // Switched off right after drawing, before a failing assertion can leave the test with the pick
  // pass on.
  GlobPriv_FgrDrawForSelect = 0;
  ASSERT_EQ(Count(ps, 3), static_cast<int>(ps.size()));
  EXPECT_NEAR(looksgl::Area(ps), 60 * 80, 1);
  // The bounds start inside out, so the first vertex sets all four.
  float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
  for (const Prim& p : ps)
    for (const mV3& v : p.v) {
      EXPECT_NEAR(v.y, 5, 0.01f);
      x0 = std::fmin(x0, v.x);
      x1 = std::fmax(x1, v.x);
      z0 = std::fmin(z0, v.z);
      z1 = std::fmax(z1, v.z);
    }
  // Centre plus and minus half size: 20 - 30 and 20 + 30 in x, -10 - 40 and -10 + 40 in z.
  EXPECT_NEAR(x0, -10, 0.01f);
  EXPECT_NEAR(x1, 50, 0.01f);
  EXPECT_NEAR(z0, -50, 0.05f);
  EXPECT_NEAR(z1, 30, 0.05f);
  EXPECT_EQ(Plato1_PickHalfX, 30);
  EXPECT_EQ(Plato1_PickHalfZ, 40);
  EXPECT_TRUE(Meshes().empty());
}

TEST_F(Solids, PlatformGridLooksTheSameOnBothPaths) {
  Init_Plato88();
  ASSERT_NE(Plato88VertBuf_VBO_ID, 0u);
  f.n[n_Fgr_Mesh] = 1;
  f.nf[nf_Fgr_ClrR] = 0.2f;
  f.nf[nf_Fgr_ClrG] = 0.8f;
  f.nf[nf_Fgr_ClrB] = 0.4f;
  std::vector<unsigned char> image[2];
  // The loop value is also the index, so image[1] holds the vertex buffer picture and image[0] the
  // other.
  for (int vbo : {1, 0}) {
    org2n[org2::UseVBO] = vbo;
    MakeCurrentPlain();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scenegl::TopView();
    RenderSys2::BindClear_MGru();
    // The grid is bound before the look draws and unbound before the pixels are read.
    Bind_Plato88();
    scenegl::GlCheck gl;
    FgrDraw_Sbor::Plato1(&f);
    EXPECT_TRUE(gl.Same()) << vbo;
    BindClear_Plato88();
    image[vbo] = ReadRegion(0, 0, kW, kH);
    // The grid covers -400..400 of the -500..500 view.
    EXPECT_TRUE(readback::PixelIs(kW / 2, kH / 2, {51, 204, 102}, 3)) << vbo;
    EXPECT_TRUE(readback::PixelIs(3, 3, {0, 0, 0})) << vbo;
  }
  EXPECT_EQ(image[0], image[1]);
  Free_Plato88();
}

TEST_F(Solids, PlainGeometryTable) {
  struct Case {
    void (*draw)(t_Fgr*);
    int show, grid;
    float area;  // of the polygons drawn
    float half;  // x half extent of what is drawn; 0 none
  };
  // A platform draws nothing for show 0 or -1; at 1 it is either a 4 by 8 quad or, with the grid,
  // a square of side 800. The other looks give a unit box: six faces of area 1, reaching 0.5 from
  // the centre.
  const Case cases[] = {
      {FgrDraw_Sbor::Plato1_Poly, 0, 0, 0, 0},     {FgrDraw_Sbor::Plato1_Poly, -1, 1, 0, 0},
      {FgrDraw_Sbor::Plato1_Poly, 1, 0, 4 * 8, 2}, {FgrDraw_Sbor::Plato1_Poly, 1, 1, 800 * 800, 400},
      {FgrDraw_Sbor::Stolb1_Poly, 0, 0, 6, 0.5f},  {FgrDraw_Sbor::Trampa_Poly, -2, 0, 6, 0.5f},
      {FgrDraw_Sbor::WallOBB_Poly, 0, 0, 6, 0.5f},
  };
  f.SetPos(10, 0, 0);
  for (const Case& c : cases) {
    f.n[n_Fgr_ShowMesh] = c.show;
    f.n[n_Fgr_Mesh] = c.grid;
    scenegl::MeshRecorder rec;
    const std::vector<Prim> ps = Feedback([&] { c.draw(&f); });
    EXPECT_TRUE(Meshes().empty());
    // The tolerance grows with the area: about 64 for the 640000 of the grid, but 0.001 where
    // nothing may be drawn.
    EXPECT_NEAR(looksgl::Area(ps), c.area, c.area * 1e-4f + 1e-3f) << c.show << " " << c.grid;
    float hx = 0;
    // Measured from the figure's x of 10, which also shows that the look moves to its position.
    for (const Prim& p : ps)
      for (const mV3& v : p.v) hx = std::fmax(hx, std::fabs(v.x - 10));
    EXPECT_NEAR(hx, c.half, 0.01f) << c.show << " " << c.grid;
  }
}

// A flare 50 ahead of the eye: in open view it is in range and seen; behind
// a wall drawn by its look between eye and flare the depth test hides it.
TEST_F(Solids, FlareBehindADrawnWallIsHidden) {
  // Both globals are copied whole and put back at the end, as the test works with its own view and
  // eye.
  const t_Main_Ekran ekran = Ekran;
  const Hero_vars hero = HeroV[1];
  scenegl::EyeAtOriginView(kW, kH);
  t_Fgr flare;
  flare.ClearAll();
  flare.SetPos(mV3(0, 0, -50));
  flare.n[n_Fgr_AnimNom] = 1;
  flare.nf[nf_Fgr_DstEndAlfa] = 100;
  flare.nf[nf_Fgr_DstBeginAlfa] = 1;
  flare.n[n_Fgr_BodySfersNom] = 400;
  // Depth 1 is the far end, so nothing stands before the flare in the first query.
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  EXPECT_EQ(Flare_Sbor::Flare_MainSrcInRange(&flare), 1);

  // The wall: mesh 6 (a square of side 7 facing +z) scaled 10 times, 20 ahead.
  f.SetPos(0, 0, -20);
  for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) f.nf[k] = 10;
  // GL writes no depth while the depth test is off, so the wall would not hide anything without
  // this.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  EXPECT_EQ(Drawn([&] { FgrDraw_Sbor::WallOBB(&f); }), (V{6}));
  // The same flare is asked again; only the wall's depth at 20, nearer than the flare at 50, has
  // changed the answer.
  EXPECT_EQ(Flare_Sbor::Flare_MainSrcInRange(&flare), 0);
  glDisable(GL_DEPTH_TEST);
  Ekran = ekran;
  HeroV[1] = hero;
}

}  // namespace
