// A small stage of one figure of every solid, turret, zone, gate and marker
// kind: the game pass, the level editor's help and link lines, and the
// geometry-only pass's depth, each saved as a screenshot and read back; the
// ground light layer on a platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "looks_gl.h"
#include "render/blend.h"
#include "render/pbuffer.h"
#include "render/pix.h"
#include "scene/lightlayer.h"

namespace {

struct Placed {
  int kind;
  int editorOnly;
  int depth;  // leaves depth in the geometry-only pass
};

const Placed kStage[] = {
    {wrk_GabarNorm, 0, 1},  {wrk_GabarMini, 0, 0},  {wrk_GabarKlin, 0, 1},
    {wrk_GabarBriket, 0, 0}, {wrk_GabarBolt, 0, 0}, {wrk_GabarStop, 0, 1},
    {wrk_WallOBB, 0, 1},     {wrk_Stolb, 0, 1},     {wrk_Konus, 0, 1},
    {wrk_Sfer, 0, 1},        {wrk_Plato, 0, 1},     {wrk_Trampa, 0, 1},
    {wrk_VragPushka, 0, 1},  {wrk_FishTarget, 0, 0}, {wrk_FishPoint, 0, 0},
    {wrk_StaRace1, 0, 1},    {wrk_LapGate, 0, 1},   {wrk_TelePort, 0, 1},
    {wrk_LZon, 1, 0},        {wrk_Sektor, 1, 0},    {wrk_Spawner, 1, 0},
    {wrk_Flare, 1, 0},       {wrk_Smoke, 1, 0},     {wrk_KustLug, 1, 0},
    {wrk_WayWFly, 1, 0},
};
const int kKlv = sizeof kStage / sizeof kStage[0];

class Stage : public looksgl::LooksGl {
 protected:
  t_Fgr fig[kKlv];
  looksgl::AllKindsShown shown;
  void SetUp() override {
    LooksGl::SetUp();
    shown.On();
    for (int i = 0; i < kKlv; ++i) {
      t_Fgr& g = fig[i];
      f = t_Fgr();
      ResetFigure();
      g = f;
      g.n[n_Fgr_Status] = g.n[n_Fgr_Active] = 1;
      g.n[n_Fgr__Wrk] = kStage[i].kind;
      g.SetPos(-150 + 60.0f * (i % 6), 0, -150 + 60.0f * (i / 6));
      g.SetGabar(4, 6, 8);
      g.box.SetHalfs(4, 6, 8);
      g.nf[nf_Fgr_ClrR] = 0.3f + 0.1f * (i % 7);
      g.nf[nf_Fgr_ClrG] = 0.9f - 0.1f * (i % 5);
      g.nf[nf_Fgr_ClrB] = 0.5f;
      g.nf[nf_Fgr_x1] = g.nf[nf_Fgr_x2] = g.nf[nf_Fgr_x3] = 0.7f;
      g.n[n_Fgr_ShowExtraCase] = 1;
      g.n[n_Fgr_ExtraMesh1] = 7;
    }
    t_Fgr& plato = fig[10];
    plato.n[n_Fgr_Mesh] = 0;
    plato.box.SetHalfs(20, 1, 20);
    fig[19].n[n_Fgr_LogRKapkan] = 4;  // the sector as its wire box
    // Links: the wall to the pillar (slot 1) and the cone (slot 6).
    fig[6].pLink[1] = &fig[7];
    fig[6].pLink[6] = &fig[8];
  }
  void TearDown() override {
    for (t_Fgr& g : fig)
      for (t_Fgr*& l : g.pLink) l = nullptr;
    shown.Off();
    LooksGl::TearDown();
  }
  // Looking down at the stage from the front, tilted 40 degrees.
  static void View() {
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-200, 200, -200, 200, -600, 600);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(40, 1, 0, 0);
  }
  static void Clear() {
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Window pixel of a world point under View().
  static void Project(const mV3& p, int& x, int& y) {
    GLdouble mv[16], pr[16], wx, wy, wz;
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    gluProject(p.x, p.y, p.z, mv, pr, vp, &wx, &wy, &wz);
    x = static_cast<int>(wx);
    y = static_cast<int>(wy);
  }
  void Shot(const char* name) {
    EXPECT_EQ(OGL_SaveViewportToBMP(dir.File(name)), 1);
    if (const char* keep = std::getenv("ZOR_LOOKS_SHOTS"))
      OGL_SaveViewportToBMP(std::string(keep) + "/" + name);
  }
  void DrawAll() {
    for (t_Fgr& g : fig) {
      scenegl::GlCheck gl;
      t_Fgr::Draw(&g);
      EXPECT_TRUE(gl.Same()) << g.n[n_Fgr__Wrk];
    }
  }
  // Pixels of the 5 x 5 block round (x, y) that are not the black background.
  static int Lit(int x, int y) {
    return 25 - readback::CountColour(x - 2, y - 2, 5, 5, {0, 0, 0}, 8);
  }
};

TEST_F(Stage, GamePassShowsEveryFigure) {
  MakeCurrentPlain();
  View();
  Clear();
  glEnable(GL_DEPTH_TEST);
  RenderSys2::Sbros_NowIn();
  DrawAll();
  Shot("looks_game.bmp");
  for (int i = 0; i < kKlv; ++i) {
    int x, y;
    Project(fig[i].obb.pos, x, y);
    if (kStage[i].editorOnly)
      EXPECT_EQ(Lit(x, y), 0) << kStage[i].kind;
    else
      EXPECT_GT(Lit(x, y), 0) << kStage[i].kind;
  }
  glDisable(GL_DEPTH_TEST);
}

TEST_F(Stage, EditorShowsHelpShapesAndColouredLinkLines) {
  Editor(1);
  org2n[org2::DrawLinkLines] = 1;
  org2n[org2::DrawCarPredPos] = 1;
  org2n[org2::Edit_SvetForce] = 0;
  MakeCurrentPlain();
  View();
  Clear();
  DrawAll();
  NomBlend(0);
  Shot("looks_editor.bmp");
  // Every figure shows, the editor-only markers too.
  for (int i = 0; i < kKlv; ++i) {
    int x, y;
    Project(fig[i].obb.pos, x, y);
    EXPECT_GT(Lit(x, y), 0) << kStage[i].kind;
  }
  // The wall's link lines: teal to the pillar (slot 1), orange-red to the
  // cone (slot 6), each from above the wall.
  const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
  int teal = 0, orange = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const int r = px[i], g = px[i + 1], b = px[i + 2];
    teal += r < 20 && g > 190 && g < 215 && b > 165 && b < 190;
    orange += r > 240 && g > 65 && g < 90 && b > 40 && b < 65;
  }
  EXPECT_GT(teal, 20);
  EXPECT_GT(orange, 20);
}

TEST_F(Stage, GeometryPassLeavesDepthOfTheSolids) {
  MakeCurrentPlain();
  View();
  Clear();
  glEnable(GL_DEPTH_TEST);
  glColor4f(1, 1, 1, 1);
  for (t_Fgr& g : fig) {
    scenegl::GlCheck gl;
    g.DrawPoly(nullptr);
    EXPECT_TRUE(gl.Same()) << g.n[n_Fgr__Wrk];
  }
  Shot("looks_depth.bmp");
  for (int i = 0; i < kKlv; ++i) {
    int x, y;
    Project(fig[i].obb.pos, x, y);
    GLfloat d = 1;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    EXPECT_EQ(d < 1, kStage[i].depth == 1) << kStage[i].kind << " depth " << d;
  }
  glDisable(GL_DEPTH_TEST);
}

// The ground light layer on unit 3: a layer bright on its west half lights
// the west half of a platform centred under it.
TEST_F(Stage, PlatformUnderALitSpotShowsTheLightLayer) {
  const unsigned char savedValid = PixBuf512_1.Valid;
  const int savedUse = org2n[org2::ProbLand0_UseTex4];
  const Box0 savedBox = SveKvad_box;
  PixBuf512_1.Valid = 1;
  org2n[org2::ProbLand0_UseTex4] = 1;
  SveKvad_box = Box0();
  SveKvad_box.SetHalfs(500, 500, 500);
  texSveKvad.InitEmpty(8, 8, 24);
  for (int k = 0; k < 64; ++k)
    for (int c = 0; c < 3; ++c) texSveKvad.Pixels[k * 3 + c] = (k % 8) < 4 ? 255 : 128;
  texSveKvad.GenTexture(0, 1);
  t_Fgr& p = fig[10];
  p.SetPos(0, 0, 0);
  p.box.SetHalfs(300, 1, 300);
  p.nf[nf_Fgr_ClrR] = p.nf[nf_Fgr_ClrG] = p.nf[nf_Fgr_ClrB] = 0.4f;
  MakeCurrentPlain();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  scenegl::TopView();
  scenegl::GlCheck gl;
  FgrDraw_Sbor::Plato1(&p);
  EXPECT_TRUE(gl.Same());
  Shot("looks_lightlayer.bmp");
  const GlRgba west = ReadPixel(kW / 2 - 50, kH / 2), east = ReadPixel(kW / 2 + 50, kH / 2);
  EXPECT_NEAR(west.r, 230, 6);  // 0.4 + 1 - 0.5
  EXPECT_NEAR(east.r, 102, 6);  // 0.4 + 0.5 - 0.5: the neutral grey adds nothing
  texSveKvad.SbrosTex();
  texSveKvad.SbrosPix();
  SveKvad_box = savedBox;
  org2n[org2::ProbLand0_UseTex4] = savedUse;
  PixBuf512_1.Valid = savedValid;
}

}  // namespace
