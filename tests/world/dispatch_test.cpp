// The per-frame dispatch: which behaviours and drawings each kind reaches,
// the update's order of hooks, the draw-distance, sector and frustum tests
// and the editor's show switches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/log.h"
#include "game/game.h"
#include "render/camera.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/tmp_dir.h"
#include "world/world_test_util.h"

namespace {

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ArenV[1];
    for (int k = 0; k < 7; ++k) savedSw_[k] = org2n[kSwitches[k]];
    for (int i : kSwitches) org2n[i] = 0;
    HeroV[1].pos = mV3(0, 0, 0);
    HalfAxisFogFar = 700;
    HalfAxisFogFar2 = 1400;
    GlobPriv_FgrPartVBO = 0;
  }
  void TearDown() override {
    ArenV[1] = saved_;
    for (int k = 0; k < 7; ++k) org2n[kSwitches[k]] = savedSw_[k];
    GlobPriv_FgrPartVBO = 0;
    FgrGlobManipul_Sel = nullptr;
    FgrGlobManipul_OldSel = nullptr;
  }
  static constexpr int kSwitches[] = {org2::ZonNotWorkFromLoadLvl, org2::SvetoKv_FgrTeneKrugi,
                                      org2::Car_ZoomLook,          org2::Walls_ForcePersonFru,
                                      org2::DrawEd_OnlyLinkLines,  org2::DrawEditHelpLines,
                                      org2::DrawEd_OnlySel};
  int savedSw_[7];
  Arena_vars saved_;
};
constexpr int Dispatch::kSwitches[];

void Updated(t_Fgr& f) { t_Fgr::_MainUpdate(&f); }

// One "order" per render order filed (opaque) and one "alpha-order" per
// translucent one.
std::string Drawn(t_Fgr& f) {
  RenderSys2::Sbros_NowIn();
  t_Fgr::Draw(&f);
  std::string s;
  for (int i = 0; i < RenderSys2::NowIn_RS2_M0Z; ++i) s += s.empty() ? "order" : " order";
  for (int i = 0; i < RenderSys2::NowIn_RS2_M0ZAlf; ++i) s += s.empty() ? "alpha-order" : " alpha-order";
  RenderSys2::Sbros_NowIn();
  return s;
}

TEST_F(Dispatch, EveryKindRunsItsMotionDriverAndKeepsItsBase) {
  ResidentMode game(0);
  // Every kind's behaviour runs after its motion driver; the behaviours
  // themselves are tested in tests/sim.
  struct Case {
    int kind, subType;
  };
  const Case cases[] = {
      {1, 0},                        {6, 0},
      {8, 0},                        {10, 0},
      {11, 0},                       {12, 0},
      {13, 0},                       {14, 0},
      {101, 0},      {200, 0},
      {201, 0},                      {202, 0},
      {204, 0}, {300, 0},
      {400, 0},         {403, 0},
      {415, 0}, {416, 0},
      {420, 0},         {700, 0},
      {701, 0},          {702, 0},
      {703, 0},         {704, 0},
      {804, 0},           {805, 0},
      {904, 0},           {905, 1},
      {905, 2},                      {1400, 0},
      {1504, 0},        {1505, 0},
      {1507, 0},        {1510, 0},
      {1511, 0},        {1512, 0},
      {1520, 0},                     {1521, 0},
      {1610, 0},                     {1620, 0},
      {1703, 0},                     {1704, 0},
      {1801, 0},                     {0, 0},
      {3, 0},                        {5, 0},
      {100, 0},                      {901, 0},
      {1100, 0},                     {9999, 0},
  };
  masPFgrAlfaTree_ZeroInit();
  for (const Case& c : cases) {
    t_Fgr f;
    MakeLive(f, c.kind, mV3(1, 2, 3));
    f.n[n_Fgr_VersWrkIFC] = c.subType;
    f.basePos = mV3(9, 9, 9);
    f.fallStep = -1;
    Updated(f);
    EXPECT_EQ(f.fallStep >= 0, c.kind == wrk_MainVert || c.kind == wrk_VragWalker) << c.kind;
    EXPECT_FLOAT_EQ(f.basePos.x, 1) << c.kind;
    EXPECT_FLOAT_EQ(f.basePos.z, 3) << c.kind;
  }
  EXPECT_EQ(masPFgrAlfaTree_NowKlv, 1);  // only the tree of sub-type 1 is queued
  masPFgrAlfaTree_ZeroInit();
}

// What a figure's update leaves in it: its numbers, place and motion.
std::vector<float> State(const t_Fgr& f) {
  std::vector<float> s(f.n, f.n + n_Fgr_Last + 1);
  s.insert(s.end(), f.nf, f.nf + nf_Fgr_Last + 1);
  for (const mV3& v : {f.obb.pos, f.vel, f.velDir, f.prevPos}) s.insert(s.end(), {v.x, v.y, v.z});
  s.insert(s.end(), {f.fallStep, f.speed, f.box.x, f.box.y, f.box.z, float(f.velTimer)});
  return s;
}

// The first value two states differ in, or -1.
int FirstDiff(const std::vector<float>& a, const std::vector<float>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) && !(a[i] != a[i] && b[i] != b[i])) return int(i);
  return -1;
}

TEST_F(Dispatch, TheUpdateTableRunsEachKindsOwnBehaviour) {
  ResidentMode game(0);
  using Proc = void (*)(t_Fgr*);
  struct Row {
    int kind;
    Proc motion;  // null: none
    Proc behaviour;
  };
  const Proc none = nullptr;
  const Proc fig = _Root_MovingFgr, snar = _Root_MovingFgrSnar;
  const Row rows[] = {
      {1, none, FgrUpd_Sbor::Upd_Koleso},
      {6, none, FgrUpd_Sbor::Upd_Pr2},
      {8, none, FgrUpd_Sbor::OnlyDekorEff},
      {10, none, FgrUpd_Sbor::DekorFly},
      {11, none, FgrUpd_Sbor::WarFly},
      {12, snar, FgrUpd_Sbor::WarBall},
      {13, snar, FgrUpd_Sbor::GromBall},
      {14, none, FgrUpd_Sbor::WayWFly},
      {101, fig, FgrUpd_Sbor::Upd_Vert},
      {200, snar, FgrUpd_Sbor::Upd_Snar},
      {201, snar, FgrUpd_Sbor::Upd_Snar},
      {202, snar, FgrUpd_Sbor::Upd_Snar},
      {204, snar, FgrUpd_Sbor::Upd_SnarVrag1},
      {300, none, FgrUpd_Sbor::LZonX},
      {400, snar, FgrUpd_Sbor::Vrag1},
      {403, none, FgrUpd_Sbor::EnemySpawner},
      {415, none, FgrUpd_Sbor::VragPushka_Update},
      {416, fig, FgrUpd_Sbor::VragWalker_Update},
      {420, none, FgrUpd_Sbor::AnSpawner},
      {700, none, FgrUpd_Sbor::Kubik},
      {701, none, FgrUpd_Sbor::KubikRnd},
      {702, none, FgrUpd_Sbor::Kub_Spring},
      {703, none, FgrUpd_Sbor::KubikUniK},
      {704, none, [](t_Fgr* f) { FgrUpd_Sbor::Kub_Harvi(f); }},
      {804, none, FgrUpd_Sbor::Patrons},
      {805, none, FgrUpd_Sbor::Medals},
      {904, none, FgrUpd_Sbor::WallOBB},
      {1400, none, FgrUpd_Sbor::TelePort},
      {1504, none, FgrUpd_Sbor::GabarNorm},
      {1505, none, FgrUpd_Sbor::GabarMini},
      {1507, none, FgrUpd_Sbor::GabarKlin},
      {1510, none, FgrUpd_Sbor::GabarBriket},
      {1511, none, FgrUpd_Sbor::GabarBolt},
      {1512, none, FgrUpd_Sbor::GabarStop},
      {1520, none, FgrUpd_Sbor::StaRace1},
      {1521, none, FgrUpd_Sbor::LapGate},
      {1610, none, FgrUpd_Sbor::KustLug_Grass},
      {1620, none, FgrUpd_Sbor::SektorV},
      {1703, none, FgrUpd_Sbor::FishTarget},
      {1704, none, [](t_Fgr* f) { FgrUpd_Sbor::FishPoint(f); }},
      {1801, none, FgrUpd_Sbor::FlareAura},
  };
  // A figure each behaviour has something to do with: moving, sized, touched
  // by the craft standing on it.
  auto make = [](t_Fgr& f, int kind, int lifeStep) {
    MakeLive(f, kind, mV3(1, 2, 3));
    f.SetGabar(4, 6, 8);
    f.box.SetHalfs(2, 3, 4);
    f.vel = mV3(0.5f, 0, 0);
    f.speed = 0.5f;
    f.nf[nf_Fgr_FreeRadius] = 3;
    f.n[n_Fgr_LifeStep] = lifeStep;
    f.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  };
  const mV3 hero = HeroV[1].pos;
  HeroV[1].pos = mV3(1, 2, 3);
  std::vector<int> still;
  for (const Row& r : rows) {
    // Two figures: life step 1, and 20 (the first step of several blocks).
    bool changed = false;
    for (int lifeStep : {1, 20}) {
      t_Fgr a, b, before;
      make(before, r.kind, lifeStep);
      make(a, r.kind, lifeStep);
      make(b, r.kind, lifeStep);
      Rand2Seed(11);
      Glob_KubLastColorForUniK = 3;
      if (r.motion) r.motion(&b);
      r.behaviour(&b);
      Rand2Seed(11);
      Glob_KubLastColorForUniK = 3;
      Wrks_StdUpdProc(&a);
      // Grass takes the next place of the grass list (n[19]) each run.
      if (r.kind == wrk_KustLug) {
        EXPECT_NE(a.n[19], 0);
        a.n[19] = b.n[19];
      }
      EXPECT_EQ(FirstDiff(State(a), State(b)), -1) << r.kind << " life step " << lifeStep;
      if (FirstDiff(State(a), State(before)) >= 0) changed = true;
    }
    if (!changed) still.push_back(r.kind);
  }
  HeroV[1].pos = hero;
  Glob_KubLastColorForUniK = 0;
  // A behaviour that leaves this figure as it was could be swapped unseen;
  // only these kinds need more than a touch and a frame to show theirs
  // (wheels, decorations, waypoints, zones, springs and harvest cubes in
  // their wait, walls without a door, teleports, race marks, sectors, fish
  // points, flares).
  EXPECT_EQ(still, (std::vector<int>{1, 6, 8, 10, 14, 300, 702, 704, 904, 1400, 1520, 1521, 1620,
                                      1704, 1801}));
  masPFgrAlfaTree_ZeroInit();
}

TEST_F(Dispatch, UpdateHonoursTheStopSwitchTheStoppedWorldAndTheOneShotRequests) {
  t_Fgr f;
  {
    ResidentMode game(0);
    MakeLive(f, wrk_Kubik);
    f.n[n_Fgr_ZeroVel] = 1;
    org2n[org2::ZonNotWorkFromLoadLvl] = 1;
    f.n[n_Fgr_Active] = 5;
    Updated(f);
    EXPECT_EQ(f.n[n_Fgr_ZeroVel], 1);  // the pending velocity reset waits too
    EXPECT_EQ(f.n[n_Fgr_Active], 5);
    org2n[org2::ZonNotWorkFromLoadLvl] = 0;

    // A refused activation (closed stage gate) keeps the request and runs no
    // behaviour; a disarmed shooting target's behaviour marks its n[96].
    MakeLive(f, wrk_FishTarget);
    f.n[n_Fgr_Active] = 5;
    f.n[n_Fgr_ZeroVel] = 1;
    f.n[n_Fgr_SpecSwap] = 1;
    ArenV[1].NaviOn = 0;
    Updated(f);
    EXPECT_EQ(f.n[n_Fgr_Active], 5);
    EXPECT_EQ(f.n[n_Fgr_ZeroVel], 0);
    EXPECT_EQ(f.n[96], 0);
    f.n[n_Fgr_SpecSwap] = 0;
    Updated(f);
    EXPECT_EQ(f.n[96], 12);
    EXPECT_EQ(f.n[n_Fgr_Active], 1);

    // A deactivation request runs only the hook, which makes the figure inactive.
    f.n[n_Fgr_UpdateWay] = -1;
    f.n[n_Fgr_Active] = 5;
    Updated(f);
    EXPECT_EQ(f.n[n_Fgr_UpdateWay], 0);
    EXPECT_EQ(f.n[n_Fgr_Active], 0);
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrR], 0.9f);

    // With shadow circles on a block joins their list; a cube is not a caster.
    org2n[org2::SvetoKv_FgrTeneKrugi] = 1;
    MakeLive(f, wrk_Kubik);
    masPointersFgrTeneKrugi_ZeroInit();
    Updated(f);
    EXPECT_EQ(masPointersFgrTeneKrugi_NowKlv, 0);
    org2n[org2::SvetoKv_FgrTeneKrugi] = 0;
  }
  // Outside game mode only the craft moves: its vehicle update, then its motion step.
  ResidentMode editor(1);
  t_Fgr craft;
  MakeLive(craft, wrk_MainVert);
  craft.fallStep = -1;
  Updated(craft);
  EXPECT_GT(craft.fallStep, 0) << "its motion step ran";
  f.n[n_Fgr_UpdateWay] = -1;
  f.n[n_Fgr_Active] = 5;
  Updated(f);
  EXPECT_EQ(f.n[n_Fgr_UpdateWay], -1);
}

TEST_F(Dispatch, EveryKindFilesItsRenderOrders) {
  struct Case {
    int kind;
    int editor, ordered, slot, value;  // slot < 0: nothing set
    std::string want;
  };
  const Case cases[] = {
      {3, 0, 0, -1, 0, ""},
      {5, 0, 0, -1, 0, ""},
      {6, 0, 0, -1, 0, ""},
      {8, 0, 0, n_Fgr_ShowMesh, 100, "order"},
      {8, 1, 0, n_Fgr_ShowMesh, 100, "order"},
      {8, 0, 1, -1, 0, ""},
      {10, 0, 1, -1, 0, "alpha-order"},
      {10, 0, 0, -1, 0, ""},
      {11, 0, 0, -1, 0, ""},
      {12, 0, 0, -1, 0, ""},
      {13, 0, 0, -1, 0, ""},
      {14, 0, 0, -1, 0, ""},
      {101, 0, 0, -1, 0, ""},  // which look each kind reaches: tests/scene
      {200, 0, 0, n_Fgr_RenderWay, 1, ""},
      {200, 0, 0, -1, 0, ""},
      {201, 0, 1, n_Fgr_RenderWay, 1, "order"},
      {201, 0, 0, n_Fgr_RenderWay, 1, ""},
      {202, 0, 0, n_Fgr_RenderWay, 1, ""},
      {204, 0, 1, -1, 0, "order"},
      {204, 0, 0, -1, 0, ""},
      {300, 0, 0, -1, 0, ""},
      {300, 1, 0, -1, 0, ""},
      {400, 0, 0, -1, 0, ""},
      {403, 0, 0, -1, 0, ""},
      {415, 0, 0, -1, 0, ""},
      {420, 0, 0, -1, 0, ""},
      {700, 0, 1, -1, 0, "order"},
      {700, 0, 0, -1, 0, ""},
      {700, 0, 0, n_Fgr_u6, 1, ""},
      {701, 0, 1, -1, 0, "order"},
      {701, 0, 0, -1, 0, ""},
      {702, 0, 0, -1, 0, ""},
      {703, 0, 0, -1, 0, ""},
      {703, 0, 0, n_Fgr_u6, 2, ""},
      {704, 0, 0, -1, 0, ""},
      {804, 0, 0, -1, 0, ""},
      {805, 0, 0, -1, 0, ""},
      {901, 0, 0, -1, 0, ""},
      {904, 0, 0, -1, 0, ""},
      {905, 0, 0, n_Fgr_VersWrkIFC, 2, ""},
      {905, 0, 0, n_Fgr_VersWrkIFC, 1, ""},
      {907, 0, 0, -1, 0, ""},
      {1100, 0, 0, -1, 0, ""},
      {1400, 0, 0, -1, 0, ""},
      {1504, 0, 0, -1, 0, ""},
      {1505, 0, 0, -1, 0, ""},
      {1507, 0, 0, -1, 0, ""},
      {1510, 0, 0, -1, 0, ""},
      {1511, 0, 0, -1, 0, ""},
      {1512, 0, 0, -1, 0, ""},
      {1520, 0, 0, -1, 0, ""},
      {1521, 0, 0, -1, 0, ""},
      {1608, 0, 0, -1, 0, ""},
      {1610, 0, 0, -1, 0, ""},
      {1620, 0, 0, -1, 0, ""},
      {1703, 0, 0, -1, 0, ""},
      {1704, 0, 0, -1, 0, ""},
      {1801, 0, 0, -1, 0, ""},
      {416, 0, 0, -1, 0, ""},
      {0, 0, 0, -1, 0, ""},
      {9, 0, 0, -1, 0, ""},
      {500, 0, 0, -1, 0, ""},
  };
  const int savedDekor = org2n[org2::Vis_Dekor];
  org2n[org2::Vis_Dekor] = 1;
  for (const Case& c : cases) {
    ResidentMode mode(c.editor);
    t_Fgr f;
    MakeLive(f, c.kind);
    if (c.slot >= 0) f.n[c.slot] = c.value;
    GlobPriv_FgrPartVBO = c.ordered;
    const std::string got = Drawn(f);
    EXPECT_EQ(got, c.want) << c.kind << " editor " << c.editor << " ordered " << c.ordered;
  }
  org2n[org2::Vis_Dekor] = savedDekor;
}

// Which look each kind reaches, the link lines, the selection marks and the
// pillar's parent are checked through their drawings in tests/scene.
TEST_F(Dispatch, EditorMarksTheSelectedFigure) {
  ResidentMode editor(1);
  org2n[org2::Vis_Pushka] = 1;
  t_Fgr f;
  MakeLive(f, wrk_VragPushka);
  FgrGlobManipul_Sel = &f;
  GlobPriv_SelFgrSvetDemo = 0;
  EXPECT_EQ(Drawn(f), "");
  EXPECT_EQ(GlobPriv_SelFgrSvetDemo, 1);
  FgrGlobManipul_Sel = nullptr;
  EXPECT_EQ(Drawn(f), "");
  EXPECT_EQ(GlobPriv_SelFgrSvetDemo, 0);
}

TEST_F(Dispatch, DrawDistanceIsTheFogSquareThenTheRange) {
  HalfAxisFogFar = 700;
  HalfAxisFogFar2 = 1400;
  struct Case {
    float hx, hz, range;
    int zoom, near;
  };
  const Case cases[] = {
      {0, 0, 30, 0, 1},        {699, -700, 30, 0, 1},  {700, 0, 30, 0, 1},
      {700.5f, 0, 30, 0, 0},   {0, -700.5f, 30, 0, 0}, {60, 0, 60, 0, 1},
      {60.5f, 0, 60, 0, 0},    {0, -60, 60, 0, 1},     {200, 200, 60, 1, 1},
      {800, 0, 60, 1, 0},      {49, 49, 49, 0, 1},
  };
  t_Fgr f;
  MakeLive(f, wrk_Kubik, mV3(100, 5, 100));
  for (const Case& c : cases) {
    HeroV[1].pos = mV3(100 + c.hx, 999, 100 + c.hz);
    org2n[org2::Car_ZoomLook] = c.zoom;
    EXPECT_EQ(Fgr_NearToHeroForDraw(&f, c.range), c.near) << c.hx << " " << c.hz << " " << c.range;
  }
  // A child with a zero pivot stands at its parent: near the hero there, not at the origin.
  t_Fgr parent, child;
  MakeLive(parent, wrk_Stolb, mV3(3000, 0, 3000));
  MakeLive(child, wrk_Stolb);
  child.pLink[0] = &parent;  // as the editor's make-child command leaves it
  org2n[org2::Car_ZoomLook] = 0;
  for (int atParent : {1, 0}) {
    HeroV[1].pos = atParent ? mV3(3010, 0, 3010) : mV3(0, 0, 0);
    EXPECT_EQ(Fgr_NearToHeroForDraw(&child, 100), atParent) << atParent;
  }
  // Walls, the craft and platforms are drawn at any distance; a cube only inside the range.
  ResidentMode game(0);
  org2n[org2::Car_ZoomLook] = 0;
  HeroV[1].pos = mV3(5000, 0, 5000);
  t_Fgr wall, cube;
  MakeLive(wall, wrk_WallOBB);
  MakeLive(cube, wrk_Kubik);
  cube.nf[nf_Fgr_DstEndAlfa] = 30;
  // The wall's look is real; the cube is seen through its render order.
  const int savedPart = GlobPriv_FgrPartVBO;
  GlobPriv_FgrPartVBO = 1;
  EXPECT_EQ(Drawn(cube), "");
  HeroV[1].pos = mV3(600, 0, -600);
  EXPECT_EQ(Drawn(cube), "order");  // range below 50: the fog square only
  GlobPriv_FgrPartVBO = savedPart;
}

TEST_F(Dispatch, SectorsHideAFigureOutsideAllOfTheirRegions) {
  CCamera cam;
  cam.m_vPosition = mV3(0, 0, 0);
  t_Fgr f, plain, region1, region2;
  MakeLive(f, wrk_Kubik);
  EXPECT_EQ(f.RenderCancelFromSektor(nullptr), 0);
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 0);

  // A sector without a region decides by its own usability.
  MakeLive(plain, wrk_Sektor);
  f.pLink[3] = &plain;
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 0);
  plain.n[n_Fgr_Active] = 0;
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 1);
  f.pLink[3] = nullptr;

  // Regions (sphere of radius nf[29]): visible while the eye is inside one of them.
  MakeLive(region1, wrk_Sektor, mV3(100, 0, 0));
  MakeLive(region2, wrk_Sektor, mV3(-100, 0, 0));
  for (t_Fgr* r : {&region1, &region2}) {
    r->n[n_Fgr_LogRKapkan] = 2;
    r->nf[nf_Fgr_FreeRadius] = 10;
  }
  f.pLink[1] = &region1;
  f.pLink[12] = &region2;
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 1);
  cam.m_vPosition = mV3(-95, 0, 0);
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 0);
  cam.m_vPosition = mV3(0, 0, 0);
  region1.n[n_Fgr_Active] = 0;  // an unusable region is passed over
  region2.n[n_Fgr_Active] = 0;
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 0);
  // A linked figure of another kind does not count.
  region1.n[n_Fgr__Wrk] = wrk_Kubik;
  region1.n[n_Fgr_Active] = 1;
  EXPECT_EQ(f.RenderCancelFromSektor(&cam), 0);
}

TEST_F(Dispatch, FrustumMarkByVisibilityMode) {
  TmpDir dir;
  LogSetFolder(dir.File("").c_str());
  LogResetCounters();
  // A view frustum that holds the box |x|, |y|, |z| <= 10.
  const float planes[6][4] = {{-1, 0, 0, 10}, {1, 0, 0, 10}, {0, 1, 0, 10},
                              {0, -1, 0, 10}, {0, 0, -1, 10}, {0, 0, 1, 10}};
  const fru0::CFrustum savedFru = Fru1;
  std::memcpy(Fru1.m_Frustum, planes, sizeof planes);

  t_Fgr f;
  auto mark = [&](int kind, const mV3& p, int mode, int a = 0, int c = 0) {
    MakeLive(f, kind, p);
    f.n[n_Fgr_Fru_ax] = mode;
    f.n[n_Fgr_Fru_by] = a;
    f.n[n_Fgr_Fru_cz] = c;
    f.TryFrustumProc();
    return f.n[n_Fgr_IgnorRender];
  };
  const mV3 in(0, 0, 0), out(50, 0, 0);
  EXPECT_EQ(mark(wrk_Kubik, out, 0), 0);
  EXPECT_EQ(mark(wrk_Kubik, out, -3), 0);
  EXPECT_EQ(mark(wrk_Kubik, out, 1), 1);
  EXPECT_EQ(mark(wrk_Kubik, in, 1), 0);
  EXPECT_EQ(mark(wrk_Kubik, out, 55), 0);
  EXPECT_EQ(mark(wrk_Smoke, out, 0), 1);  // smoke without n[12] always tested
  MakeLive(f, wrk_Smoke, out);
  f.n[n_Fgr_RenderWay] = 1;
  f.TryFrustumProc();
  EXPECT_EQ(f.n[n_Fgr_IgnorRender], 0);
  // A forced wall is tested with its own box, not re-centred on its position.
  org2n[org2::Walls_ForcePersonFru] = 1;
  MakeLive(f, wrk_WallOBB, out);
  f.box.SinhroToPivot(0, 0, 0);
  f.TryFrustumProc();
  EXPECT_EQ(f.n[n_Fgr_IgnorRender], 0);
  org2n[org2::Walls_ForcePersonFru] = 0;
  // A mark already set stays.
  MakeLive(f, wrk_Kubik, in);
  f.n[n_Fgr_Fru_ax] = 1;
  f.n[n_Fgr_IgnorRender] = 1;
  f.TryFrustumProc();
  EXPECT_EQ(f.n[n_Fgr_IgnorRender], 1);

  // Mode 70 with a piece number outside Land hides the figure (no read past Land).
  EXPECT_EQ(mark(wrk_Kubik, in, 70, 99, 1), 1);
  EXPECT_EQ(mark(wrk_Kubik, in, 70, -1, 1), 1);
  EXPECT_EQ(mark(wrk_Kubik, in, 70, 0, 1), 1);  // piece 0 not loaded
  EXPECT_EQ(mark(wrk_Kubik, in, 71, 0, 1), 1);

  // Mode 60: tied to a platform slot and its logical index.
  ArenV[1].EtapNom = 7;
  Glob_FirstFruBug = 0;
  t_Fgr& p = Plato.fgr[3];
  const t_Fgr savedP = p;
  p.logIndex = 70005;
  p.n[n_Fgr_IgnorRender] = 1;
  EXPECT_EQ(mark(wrk_Kubik, in, 60, 3, 70005), 1);
  p.n[n_Fgr_IgnorRender] = 0;
  EXPECT_EQ(mark(wrk_Kubik, out, 60, 3, 70005), 0);
  EXPECT_EQ(mark(wrk_Kubik, in, 60, -1, 70005), 0);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 60);  // not a slot: nothing done
  EXPECT_EQ(mark(wrk_Kubik, in, 60, Plato.capacity + 1, 70005), 0);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 60);
  p.n[n_Fgr_IgnorRender] = 1;
  EXPECT_EQ(mark(wrk_Kubik, in, 60, 3, 70004), 0);  // the tie is broken
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);
  EXPECT_EQ(mark(wrk_Kubik, in, 60, 3, 0), 0);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);
  p = savedP;
  const std::string log = dir.Read("log.txt");
  const std::string line = "\n FirstFruBug \xED\xE0 \xFD\xF2\xE0\xEF\xE5 7 \n";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);  // logged once
  Fru1 = savedFru;
  LogSetFolder("");
}

TEST_F(Dispatch, EditorShowSwitchesCountShownFiguresByGroup) {
  struct Case {
    int kind, group;
    short sw;
    int* klv;
  };
  const Case cases[] = {
      {904, 0, org2::Vis_Wall, &VisKlv_Wall},         {901, 0, org2::Vis_Stolb, &VisKlv_Stolb},
      {1504, 0, org2::Vis_Gabar, &VisKlv_Gabar},      {1505, 0, org2::Vis_Gabar, &VisKlv_Gabar},
      {1507, 0, org2::Vis_Gabar, &VisKlv_Gabar},      {1510, 0, org2::Vis_Gabar, &VisKlv_Gabar},
      {1511, 0, org2::Vis_Gabar, &VisKlv_Gabar},      {1512, 9, org2::Vis_Gabar, &VisKlv_Gabar},
      {905, 0, org2::Vis_Sfer, &VisKlv_Sfer},         {8, 0, org2::Vis_Dekor, &VisKlv_Dekor},
      {3, 0, org2::Vis_Smoke, &VisKlv_Smoke},         {415, 0, org2::Vis_Pushka, &VisKlv_Pushka},
      {1610, 0, org2::Vis_KustLug, &VisKlv_KustLug},  {700, 0, org2::Vis_Kubik, &VisKlv_Kubik},
      {701, 0, org2::Vis_KubikRnd, &VisKlv_KubikRnd}, {1703, 0, org2::Vis_FTarget, &VisKlv_FTarget},
      {1704, 0, org2::Vis_FPoint, &VisKlv_FPoint},    {1100, 2, org2::Vis_Plato, &VisKlv_Plato},
      {1400, 3, org2::Vis_i1_other, &VisKlv_i1_other}, {300, 4, org2::Vis_Zon, &VisKlv_Zon},
      {702, 5, org2::Vis_KubOther, &VisKlv_KubOther}, {804, 6, org2::Vis_FishOther, &VisKlv_FishOther},
      {1608, 7, org2::Vis_HolmOther, &VisKlv_HolmOther}, {11, 8, org2::Vis_WarFly, &VisKlv_WarFly},
      {400, 9, org2::Vis_Vrag1, &VisKlv_Vrag1},
  };
  for (const Case& c : cases) {
    t_Fgr f;
    MakeLive(f, c.kind);
    f.n[n_Fgr_VVodaID] = c.group;
    const int saved = org2n[c.sw];
    org2n[c.sw] = 0;
    const int before = *c.klv;
    EXPECT_EQ(Edit1_ResidentKlv_HideFgr(&f), 1) << c.kind;
    EXPECT_EQ(*c.klv, before) << c.kind;
    org2n[c.sw] = -2;
    EXPECT_EQ(Edit1_ResidentKlv_HideFgr(&f), 0) << c.kind;
    EXPECT_EQ(*c.klv, before + 1) << c.kind;
    org2n[c.sw] = saved;
  }
  // Another input group is shown and not counted.
  t_Fgr f;
  MakeLive(f, wrk_Pr1);
  for (int g : {0, 1, 10, 11, 12}) {
    f.n[n_Fgr_VVodaID] = g;
    EXPECT_EQ(Edit1_ResidentKlv_HideFgr(&f), 0) << g;
  }
}

TEST_F(Dispatch, EditorHelpLinesBySwitchesAndSelection) {
  t_Fgr sel, old, other;
  FgrGlobManipul_Sel = &sel;
  FgrGlobManipul_OldSel = &old;
  struct Case {
    int editor, onlyLinks, help, onlySel;
    t_Fgr* fgr;
    int want;
  };
  const Case cases[] = {
      {0, 0, 1, 0, &other, 0}, {1, 0, 1, 0, &other, 1}, {1, 1, 1, 0, &other, 0},
      {1, 0, 0, 0, &other, 0}, {1, 0, -1, 0, &other, 0}, {1, 0, 1, 1, &other, 0},
      {1, 0, 1, 1, &sel, 1},   {1, 0, 1, 1, &old, 1},   {1, 0, 1, 1, nullptr, 1},
  };
  for (const Case& c : cases) {
    ResidentMode mode(c.editor);
    org2n[org2::DrawEd_OnlyLinkLines] = c.onlyLinks;
    org2n[org2::DrawEditHelpLines] = c.help;
    org2n[org2::DrawEd_OnlySel] = c.onlySel;
    EXPECT_EQ(NeedEditorHelpLines(c.fgr), c.want)
        << c.editor << c.onlyLinks << c.help << c.onlySel << (c.fgr == &sel) << (c.fgr == &old);
  }
  // The air cube only near the camera (the cube's full-detail box).
  const Box0 savedNear = Box0Cam1_KubikNearKvad;
  Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
  Box0Cam1_KubikNearKvad.SetHalfs(200, 200, 200);
  other.SetPos(199, 0, 0);
  EXPECT_EQ(Kubik_Rnd_NeedAurKub(&other), 1);
  other.SetPos(201, 0, 0);
  EXPECT_EQ(Kubik_Rnd_NeedAurKub(&other), 0);
  Box0Cam1_KubikNearKvad = savedNear;
}

}  // namespace
