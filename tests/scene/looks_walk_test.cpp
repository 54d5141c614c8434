// The world's draw and plain-geometry tables reach each kind's real look.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "looks_gl.h"
#include "world/world_test_util.h"

namespace {

using looksgl::Feedback;
using looksgl::Prim;

// Draws one figure of a chosen kind and boils the drawing down to a string, so that two routes to
// the same look can be compared with one equality. Live rebuilds the figure f with fixed fields,
// then Output runs a draw call and reports the result. Equal strings mean equal primitive and
// order counts and the same meshes in the same sequence; positions and colours are not part of it.
class Walk : public looksgl::LooksGl {
 protected:
  looksgl::AllKindsShown shown;
  void SetUp() override {
    LooksGl::SetUp();
    shown.On();
  }
  void TearDown() override {
    shown.Off();
    LooksGl::TearDown();
  }
  // Everything fn draws: primitives, meshes and render orders, in one string.
  std::string Output(const std::function<void()>& fn) {
    // Resets the order counters first, so that the sum read below holds just what fn added.
    RenderSys2::Sbros_NowIn();
    scenegl::MeshRecorder rec;
    scenegl::GlCheck gl;
    const std::vector<Prim> ps = Feedback(fn);
    EXPECT_TRUE(gl.Same());
    // Two primitives, mesh 6 and one order read "prims 2 meshes 6 orders 1"; a draw that puts out
    // nothing reads "prims 0 meshes orders 0", the text the tests compare against.
    std::string s = "prims " + std::to_string(ps.size()) + " meshes";
    for (int m : Meshes()) s += " " + std::to_string(m);
    s += " orders " + std::to_string(RenderSys2::NowIn_RS2_M0Z + RenderSys2::NowIn_RS2_M0ZAlf);
    RenderSys2::Sbros_NowIn();
    return s;
  }
  void Live(int kind) {
    ResetFigure();
    MakeLive(f, kind, mV3(10, 0, 0));
    f.n[n_Fgr_ShowMesh] = 1;
    f.n[n_Fgr_Mesh] = 6;
    f.n[n_Fgr_RenderWay] = 1;
    f.n[n_Fgr_ShowExtraCase] = 1;
    for (int k = 0; k < 4; ++k) f.n[n_Fgr_ExtraMesh1 + k] = 7 + k;
    for (int k = n_Fgr_Tex1; k <= n_Fgr_Tex4_; k += 2) f.n[k] = -1;
    for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) f.nf[k] = 1;
    f.nf[nf_Fgr_FreeRadius] = 3;
    f.nf[nf_Fgr_StolbH] = 10;
    f.SetGabar(4, 6, 8);
    f.box.SetHalfs(2, 3, 4);
  }
};

TEST_F(Walk, EveryKindOfTheDrawTableReachesItsRealLook) {
  Editor(1);
  org2n[org2::DrawLinkLines] = 1;
  org2n[org2::DrawCarPredPos] = 1;
  struct Kind {
    int kind;
    void (*look)(t_Fgr*);  // the look the table names; null: not compared
  };
  const Kind kinds[] = {
      {3, FgrDraw_Sbor::Smoke1},        {5, nullptr},
      {6, nullptr},                     {8, nullptr},
      {10, nullptr},                    {11, nullptr},
      {12, nullptr},                    {13, nullptr},
      {14, FgrDraw_Sbor::WayWFly},      {101, nullptr},
      {200, nullptr},
      {201, nullptr},                   {202, nullptr},
      {204, nullptr},                   {300, FgrDraw_Sbor::LZonX},
      {400, nullptr},                   {403, FgrDraw_Sbor::EnemySpawner},
      {415, FgrDraw_Sbor::VragPushka},  {420, nullptr},
      {700, nullptr},                   {701, nullptr},
      {702, nullptr},                   {703, nullptr},
      {704, nullptr},                   {804, nullptr},
      {805, nullptr},                   {901, FgrDraw_Sbor::Stolb1},
      {904, FgrDraw_Sbor::WallOBB},     {905, FgrDraw_Sbor::Sfer1},
      {907, FgrDraw_Sbor::Konus1},      {1100, FgrDraw_Sbor::Plato1},
      {1400, FgrDraw_Sbor::TelePort},   {1504, FgrDraw_Sbor::GabarNorm},
      {1505, FgrDraw_Sbor::GabarMini},  {1507, FgrDraw_Sbor::GabarKlin},
      {1510, FgrDraw_Sbor::GabarBriket}, {1511, FgrDraw_Sbor::GabarBolt},
      {1512, FgrDraw_Sbor::GabarStop},  {1520, FgrDraw_Sbor::StaRace1},
      {1521, FgrDraw_Sbor::LapGate},    {1608, FgrDraw_Sbor::Trampa},
      {1610, FgrDraw_Sbor::KustLug},    {1620, FgrDraw_Sbor::Sektor},
      {1703, FgrDraw_Sbor::FishTarget}, {1704, FgrDraw_Sbor::FishPoint},
      {1801, FgrDraw_Sbor::FlareAuraFigura},
  };
  for (const Kind& k : kinds) {
    Live(k.kind);
    const std::string drawn = Output([&] { t_Fgr::Draw(&f); });
    // Needed beside the comparison below: two empty drawings would be equal, and rows without a
    // look are checked by this line alone.
    EXPECT_NE(drawn, "prims 0 meshes orders 0") << k.kind;
    if (k.look == nullptr) continue;
    // Rebuilds the figure so that the second drawing starts from the same fields, whatever the
    // first one changed.
    Live(k.kind);
    EXPECT_EQ(drawn, Output([&] { k.look(&f); })) << k.kind;
  }
}

TEST_F(Walk, PlainGeometryTableAndThePillarsParent) {
  struct Kind {
    int kind;
    void (*poly)(t_Fgr*);
  };
  const Kind kinds[] = {{901, FgrDraw_Sbor::Stolb1_Poly},
                        {904, FgrDraw_Sbor::WallOBB_Poly},
                        {1100, FgrDraw_Sbor::Plato1_Poly},
                        {1608, FgrDraw_Sbor::Trampa_Poly}};
  for (const Kind& k : kinds) {
    Live(k.kind);
    const std::string drawn = Output([&] { f.DrawPoly(nullptr); });
    EXPECT_NE(drawn, "prims 0 meshes orders 0") << k.kind;
    EXPECT_EQ(drawn, Output([&] { k.poly(&f); })) << k.kind;
  }
  // A pillar on a parent: only its parent's pass, and a child its parent
  // draws is left to that pass.
  t_Fgr parent, other;
  parent.SetPos(50, 0, 0);
  Live(wrk_Stolb);
  f.pLink[0] = &parent;
  const std::string onParent = Output([&] { FgrDraw_Sbor::Stolb1_Parent(&f, &parent); });
  EXPECT_NE(onParent, "prims 0 meshes orders 0");
  // The argument names the parent whose pass is running: a foreign parent gets nothing, while the
  // real one and null both give the drawing on the parent.
  EXPECT_EQ(Output([&] { f.DrawPoly(&other); }), "prims 0 meshes orders 0");
  EXPECT_EQ(Output([&] { f.DrawPoly(&parent); }), onParent);
  EXPECT_EQ(Output([&] { f.DrawPoly(nullptr); }), onParent);
  Editor(0);
  org2n[org2::DrawLinkLines] = 0;
  EXPECT_EQ(Output([&] { t_Fgr::Draw(&f); }), onParent);
  // With this flag the pillar is left out of the null pass and of its own Draw, and comes out in
  // its parent's pass.
  f.n[n_Fgr_ParentDraw] = 1;
  EXPECT_EQ(Output([&] { f.DrawPoly(nullptr); }), "prims 0 meshes orders 0");
  EXPECT_EQ(Output([&] { t_Fgr::Draw(&f); }), "prims 0 meshes orders 0");
  EXPECT_EQ(Output([&] { f.DrawPoly(&parent); }), onParent);
  // The parent is a local of this test, so the link must go before it does.
  f.pLink[0] = nullptr;
}

// The hero stands about 7064 units from the figure while the fade ends at 100. Wall and platform
// must still draw; the pillar is the counter-example that vanishes, which shows that the distance
// does take effect.
TEST_F(Walk, WallsAndPlatformsAreDrawnAtAnyDistance) {
  const mV3 hero = HeroV[1].pos;
  HeroV[1].pos = mV3(5000, 0, 5000);
  for (int kind : {wrk_WallOBB, wrk_Plato, wrk_Stolb}) {
    Live(kind);
    f.n[n_Fgr_Mesh] = 0;  // the platform's flat quad
    f.nf[nf_Fgr_DstEndAlfa] = 100;
    const std::string drawn = Output([&] { t_Fgr::Draw(&f); });
    EXPECT_EQ(drawn != "prims 0 meshes orders 0", kind != wrk_Stolb) << kind << " " << drawn;
  }
  HeroV[1].pos = hero;
}

TEST_F(Walk, SelectedTurretShowsItsSquareMarker) {
  Editor(0);
  Live(wrk_VragPushka);
  f.n[n_Fgr_ShowMesh] = 0;
  f.nf[nf_Fgr_uf6] = 20;
  f.nf[nf_Fgr_uf2] = 5;
  FgrGlobManipul_Sel = &f;
  const std::vector<Prim> ps = Feedback([&] { t_Fgr::Draw(&f); });
  // Cleared before the size check, because a failing ASSERT leaves the test at once and would skip
  // it.
  FgrGlobManipul_Sel = nullptr;
  // Eight lines: centre to the corners 5 up, and the square's edges.
  ASSERT_EQ(ps.size(), 8u);
  for (const Prim& p : ps) {
    EXPECT_EQ(p.kind, 2);
    EXPECT_NEAR(p.v[1].y, 5, 0.01f);
    // The figure stands at x 10 and uf6 is 20, so each line must end at x -10 or 30; the centre
    // lines therefore have to run outwards.
    EXPECT_NEAR(std::fabs(p.v[1].x - 10), 20, 0.01f);
    EXPECT_NEAR(p.r, 1, 0.01f);
    EXPECT_NEAR(p.g, 0.8f, 0.01f);
  }
}

}  // namespace
