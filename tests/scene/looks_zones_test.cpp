// Turret, fish target and point, spawner, zone, gate and marker looks, the
// zone label and the editor's link lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/clock.h"
#include "foundation/log.h"
#include "game/frame.h"
#include "looks_gl.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "scene/looks.h"

namespace {

using looksgl::Count;
using looksgl::Feedback;
using looksgl::Prim;
using V = std::vector<int>;

// Adds nothing to the base fixture, but serves as the common base of Label and Links. The tests
// set fields of the figure f, call a look directly and compare the primitives, meshes, label text
// or queued torus with fixed values. Much of the input is global, such as the selected figure, the
// camera and the clock, so the order of setting, drawing and restoring matters.
class Zones : public looksgl::LooksGl {};

TEST_F(Zones, EveryBranchDrawsItsMeshesBalanced) {
  struct Case {
    const char* name;
    void (*draw)(t_Fgr*);
    int editor;
    int slot, value, slot2, value2;  // fields set (slot < 0: none)
    V meshes;
  };
  // Extra meshes n[108..111] = 7, 8, 9, 10 and n[27] on.
  const Case cases[] = {
      {"turret", FgrDraw_Sbor::VragPushka, 0, -1, 0, -1, 0, {6, 7, 8, 9, 10}},
      {"turretNoHead", FgrDraw_Sbor::VragPushka, 0, n_Fgr_ExtraMesh1, -1, -1, 0, {6, 10}},
      {"turretNoBarrels", FgrDraw_Sbor::VragPushka, 1, n_Fgr_ExtraMesh2, -1, n_Fgr_ExtraMesh3, -1,
       {6, 7, 10}},
      {"turretZone", FgrDraw_Sbor::VragPushka, 1, n_Fgr_u7, 1, -1, 0, {6, 7, 8, 9, 10}},
      {"fishOn", FgrDraw_Sbor::FishTarget, 1, n_Fgr_u1, 1, -1, 0, {53, 52, 55, 56, 54}},
      {"fishOff", FgrDraw_Sbor::FishTarget, 0, -1, 0, -1, 0, {53, 55, 54}},
      {"fishHidden", FgrDraw_Sbor::FishTarget, 1, n_Fgr_ShowMesh, 0, -1, 0, {}},
      {"pointIdle", FgrDraw_Sbor::FishPoint, 1, -1, 0, -1, 0, {48}},
      {"pointOn", FgrDraw_Sbor::FishPoint, 0, n_Fgr_u1, 1, -1, 0, {51, 49, 171, 50}},
      {"start", FgrDraw_Sbor::StaRace1, 1, -1, 0, -1, 0, {6, 7}},
      {"gate", FgrDraw_Sbor::LapGate, 0, -1, 0, -1, 0, {6, 7}},
      {"teleport", FgrDraw_Sbor::TelePort, 1, -1, 0, -1, 0, {6, 7}},
      {"spawnerGame", FgrDraw_Sbor::EnemySpawner, 0, n_Fgr_u2, 100, -1, 0, {}},
      {"spawnerZone", FgrDraw_Sbor::EnemySpawner, 1, n_Fgr_u2, 100, -1, 0, {5}},
      {"spawner", FgrDraw_Sbor::EnemySpawner, 1, -1, 0, -1, 0, {}},
      {"zoneTrap", FgrDraw_Sbor::LZonX, 1, n_Fgr_LogRCase, -1, n_Fgr_u2, 1, {4}},
      {"zoneBox", FgrDraw_Sbor::LZonX, 1, n_Fgr_LogRKapkan, 1, -1, 0, {}},
      {"sector", FgrDraw_Sbor::Sektor, 1, n_Fgr_LogRKapkan, 3, -1, 0, {}},
      {"flare", FgrDraw_Sbor::FlareAuraFigura, 1, -1, 0, -1, 0, {}},
      {"smoke", FgrDraw_Sbor::Smoke1, 1, -1, 0, -1, 0, {}},
      {"bush", FgrDraw_Sbor::KustLug, 1, -1, 0, -1, 0, {}},
      {"waypoint", FgrDraw_Sbor::WayWFly, 1, n_Fgr_IgnorCDTest, 1, -1, 0, {}},
  };
  for (const Case& c : cases) {
    ResetFigure();
    org2n[org2::AktivIPPI] = ippi_Game;
    if (c.editor) Editor(1);
    org2n[org2::DrawLinkLines] = c.editor;
    org2n[org2::DrawCarPredPos] = c.editor;
    f.n[n_Fgr_ShowExtraCase] = 1;
    // The extra meshes are filled in before the row's own fields, so that a row can take one away.
    // In turretNoHead the first becomes -1 and the list shrinks to 6 and 10: barrels 8 and 9 go
    // along with head 7.
    for (int k = 0; k < 4; ++k) f.n[n_Fgr_ExtraMesh1 + k] = 7 + k;
    if (c.slot >= 0) f.n[c.slot] = c.value;
    if (c.slot2 >= 0) f.n[c.slot2] = c.value2;
    EXPECT_EQ(Drawn([&] { c.draw(&f); }), c.meshes) << c.name;
  }
}

// Heights add up from the figure: 10 plus turret lift 2 gives 12, plus barrel lift 1 gives 13.
// With u2 at 2 the barrels stand x5 to either side, at 1.5 and -1.5.
TEST_F(Zones, TurretBarrelsSitOnTheTurretAndSpreadInTwinMode) {
  f.SetPos(0, 10, 0);
  f.n[n_Fgr_ExtraMesh1] = 7;
  f.n[n_Fgr_ExtraMesh2] = 8;
  f.n[n_Fgr_ExtraMesh3] = 9;
  f.n[n_Fgr_u2] = 2;
  f.nf[nf_Fgr_x5] = 1.5f;
  f.nf[nf_Fgr_DkrTX] = 2;  // turret lift
  f.nf[nf_Fgr_DkrTY] = 1;  // barrel lift
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  scenegl::MeshRecorder rec;
  FgrDraw_Sbor::VragPushka(&f);
  const auto& c = scenegl::MeshRecorder::Calls();
  ASSERT_EQ(Meshes(), (V{6, 7, 8, 9}));
  EXPECT_NEAR(c[1].y, 12, 1e-4);
  EXPECT_NEAR(c[2].y, 13, 1e-4);
  EXPECT_NEAR(c[2].x, 1.5f, 1e-4);
  EXPECT_NEAR(c[3].x, -1.5f, 1e-4);
}

TEST_F(Zones, MoveZoneLinesAndBreathingBox) {
  Editor(1);
  f.nf[nf_Fgr_TargetX] = 10;
  f.nf[nf_Fgr_GlobP1X] = 30;
  f.nf[nf_Fgr_GlobP1Z] = 40;
  struct Case {
    int mode, lines;
  };
  // Lines of the zone box outline: 12 edges.
  const Case cases[] = {{-3, 0}, {-2, 2}, {-1, 2}, {0, 0}, {1, 12}, {2, 0}};
  for (const Case& c : cases) {
    f.n[n_Fgr_u7] = c.mode;
    const std::vector<Prim> ps = Feedback([&] { FgrDraw_Sbor::VragPushka_DrawMoveZone(&f); });
    EXPECT_EQ(Count(ps, 2), c.lines) << c.mode;
  }
  // The box breathes between half heights 10 and 16 over time.
  f.n[n_Fgr_u7] = 1;
  const auto savedMilli = gMilli;
  float lo = 100, hi = 0;
  // 400 steps of 21 carry the clock on by 8400, far enough for the half height to come within 0.2
  // of both ends. Each draw leaves its box in GlobZoneP1Box, where the test reads it.
  for (int i = 0; i < 400; ++i) {
    gMilli += 21;
    FgrDraw_Sbor::VragPushka_DrawMoveZone(&f);
    lo = std::fmin(lo, GlobZoneP1Box.GetHalfY());
    hi = std::fmax(hi, GlobZoneP1Box.GetHalfY());
  }
  gMilli = savedMilli;
  EXPECT_NEAR(lo, 10, 0.2f);
  EXPECT_NEAR(hi, 16, 0.2f);
  EXPECT_EQ(GlobZoneP1Box.GetHalfX(), 30);
  EXPECT_EQ(GlobZoneP1Box.x, 10);
  NomBlend(0);
}

TEST_F(Zones, LabelWordTables) {
  struct Case {
    int life, kapkan, count, who, state;
    const char *wLife, *wCount, *wWho, *wState;
  };
  const Case cases[] = {
      {0, 1, 5, 0, 0, "Trap", "5", "ALL", "Std"},   {1, 1, 0, 1, 1, "Life", "INF", "Hero", "Act"},
      {1, 0, -2, 2, 2, "ErrIn48", "-XX", "-", "Dea"}, {-1, 2, 12, 3, 3, "Off", "12", "Snar", "-"},
      {7, 1, 1, 4, -1, "???", "1", "Vrag", "-"},    {2, 1, 1, 5, 9, "???", "1", "???", "-"},
      {0, -1, 1, -1, 0, "Trap", "1", "-", "Std"},
  };
  for (const Case& c : cases) {
    f.n[n_Fgr_LifeStep] = c.life;
    f.n[n_Fgr_LogRKapkan] = c.kapkan;
    f.n[n_Fgr_u1] = c.count;
    f.n[n_Fgr_u3_] = c.who;
    f.n[n_Fgr_u3] = c.state;
    char count[16];
    FgrDraw_Sbor::LZ_WordCount(&f, count, sizeof count);
    EXPECT_STREQ(FgrDraw_Sbor::LZ_WordLife(&f), c.wLife);
    EXPECT_STREQ(count, c.wCount);
    EXPECT_STREQ(FgrDraw_Sbor::LZ_WordWho(&f), c.wWho);
    EXPECT_STREQ(FgrDraw_Sbor::LZ_WordState(&f), c.wState);
  }
}

class Label : public Zones {
 protected:
  CCamera cam;
  CCamera* savedCam = Camera1;
  int savedLine = tempPropsLZon_TBuf;
  void SetUp() override {
    Zones::SetUp();
    ASSERT_EQ(gr_TBuf_Create(0, 94), 1);
    tempPropsLZon_TBuf = 27;
    Camera1 = &cam;
  }
  void TearDown() override {
    Camera1 = savedCam;
    tempPropsLZon_TBuf = savedLine;
    gr_TBuf_Sbros(0);
    Zones::TearDown();
  }
  static std::string Line() { return gr_TBuf[0][27].Text; }
};

// Mode 1 has a short form and, for the selected figure, a longer one set between > and <; mode 2
// writes other fields. Each call replaces the text of the same line.
TEST_F(Label, LinesAndTheirFormats) {
  f.logIndex = 42;
  f.n[n_Fgr_LifeStep] = 1;
  f.n[n_Fgr_LogRKapkan] = 2;
  f.n[n_Fgr_u1] = 3;
  f.n[n_Fgr_u1_] = 4;
  f.n[n_Fgr_u3] = 1;
  f.n[n_Fgr_u3_] = 1;
  f.n[n_Fgr_u4] = 5;
  f.n[n_Fgr_u4_] = 6;
  FgrDraw_Sbor::LZ_String1_Lines(&f, 1);
  EXPECT_EQ(Line(), "I:42   Life   3   4   Act   Hero   5   6");
  FgrGlobManipul_Sel = &f;
  FgrDraw_Sbor::LZ_String1_Lines(&f, 1);
  EXPECT_EQ(Line(), "> I:42  5:Life  28:Raz3  ss:4  32:Act  ks:Hero  W1:5  WA:6 <");
  for (int i = 0; i < 8; ++i) f.n[n_Fgr_u6 + i] = 10 + i;
  f.n[n_Fgr_LogRCase] = -1;
  f.n[n_Fgr_SpecSwap] = 3;
  f.n[n_Fgr_SendOrder] = 9;
  FgrDraw_Sbor::LZ_String1_Lines(&f, 2);
  EXPECT_EQ(Line(), "38:ZvPrt10  #G#P:11  zG:12  zN:13  48:Kpk2  LRC:-1    85:3  114:9");
}

// Camera and figure differ in z alone, so d is the distance: 49.9 draws, exactly 50 does not.
TEST_F(Label, DrawnOnlyBelowFiftyUnitsFromTheCamera) {
  f.SetPos(100, 0, 0);
  for (const float d : {49.9f, 50.0f, 80.0f}) {
    // Empties the line, or text from the 49.9 pass would look like a drawing at 50.
    TBufUpdate(0, 27, "%s", "");
    cam.m_vPosition = mV3(100, 0, d);
    scenegl::GlCheck gl;
    FgrDraw_Sbor::LZ_String1(&f);
    EXPECT_TRUE(gl.Same());
    EXPECT_EQ(!Line().empty(), d < 50) << d;
  }
  Camera1 = nullptr;
  FgrDraw_Sbor::LZ_String1(&f);  // no camera: nothing
}

// Styles 0 and 1 lift the torus by 33 and style 2 by 22, so from y 10 it sits at 43 or 32; style 3
// queues none. A u1_ of -1 hides it, while 0 and 5 show it.
TEST_F(Zones, LapGateTorusByStyle) {
  f.SetPos(5, 10, -5);
  f.n[n_Fgr_u1_] = 0;
  struct Case {
    int shown, style;
    int queued, code;
    float lift;
  };
  const Case cases[] = {{0, 0, 1, 3, 33}, {0, 1, 1, 1, 33}, {0, 2, 1, 2, 22},
                        {0, 3, 0, 0, 0},  {-1, 0, 0, 0, 0}, {5, 2, 1, 2, 22}};
  for (const Case& c : cases) {
    RenderSys2::TorusDbl_Now = 0;
    f.n[n_Fgr_u1_] = c.shown;
    f.n[n_Fgr_u2] = c.style;
    FgrDraw_Sbor::LapGate(&f);
    ASSERT_EQ(RenderSys2::TorusDbl_Now, c.queued) << c.shown << " " << c.style;
    if (!c.queued) continue;
    // The count doubles as the index of the newest entry, so after the reset to 0 the first torus
    // lies at index 1.
    const int k = RenderSys2::TorusDbl_Now;
    EXPECT_EQ(TorusDbl_int[k][0], 5);
    EXPECT_EQ(TorusDbl_int[k][1], 3);
    EXPECT_EQ(TorusDbl_int[k][2], c.code);
    EXPECT_FLOAT_EQ(TorusDbl_[k].y, 10 + c.lift);
    EXPECT_FLOAT_EQ(TorusDbl_[k].x, 5);
  }
  RenderSys2::TorusDbl_Now = 0;
}

class Links : public Zones {
 protected:
  t_Fgr a, b;
  void SetUp() override {
    Zones::SetUp();
    // Editor(0) still counts as being in the editor: the lines appear after it and stop once
    // AktivIPPI is ippi_Game.
    Editor(0);
    org2n[org2::DrawLinkLines] = 1;
    f.SetPos(0, 0, 0);
    a.SetPos(100, 0, 0);
    b.SetPos(0, 0, 100);
    f.pLink[3] = &a;
    f.pLink[7] = &b;
  }
  void TearDown() override {
    f.pLink[3] = f.pLink[7] = nullptr;
    Zones::TearDown();
  }
  std::vector<Prim> Lines(int mode) {
    return Feedback([&] { FgrDraw_Sbor::DrawLinksForEdit(&f, mode); });
  }
};

// Mode 0 gives slots 3 and 7 different line colours, mode 1 gives both the colour of slot 3, and
// mode 2 both that of slot 7. The mark keeps its slot's colour in all three modes.
TEST_F(Links, TwoPairsAtTheSlotHeightsInTheModeColours) {
  struct Case {
    int mode;
    float r3, g3, r7, g7;  // line colours of slots 3 and 7
  };
  const Case cases[] = {{0, 0, 0.8f, 1, 0.3f}, {1, 0, 0.8f, 0, 0.8f}, {2, 1, 0.3f, 1, 0.3f}};
  for (const Case& c : cases) {
    const std::vector<Prim> ps = Lines(c.mode);
    ASSERT_EQ(ps.size(), 6u) << c.mode;  // per slot two lines and the mark
    const struct {
      int first;
      float h, r, g, mr, mg;
      mV3 to;
    } slot[2] = {{0, 15, c.r3, c.g3, 0.3f, 0.8f, mV3(100, 0, 0)},
                 {3, 35, c.r7, c.g7, 0.9f, 0.4f, mV3(0, 0, 100)}};
    for (const auto& s : slot) {
      const Prim& l1 = ps[s.first];
      const Prim& l2 = ps[s.first + 1];
      const Prim& mark = ps[s.first + 2];
      EXPECT_NEAR(l1.v[0].y, s.h, 0.01f) << c.mode;
      EXPECT_NEAR(l1.v[1].x, s.to.x, 0.01f);
      EXPECT_NEAR(l1.v[1].z, s.to.z, 0.05f);
      // The second line starts 0.5 along x from the first and 2 higher: at 17 for slot 3 and at 37
      // for slot 7.
      EXPECT_NEAR(l2.v[0].x, 0.5f, 0.01f);
      EXPECT_NEAR(l2.v[0].y, s.h + 2, 0.01f);
      EXPECT_NEAR(l1.r, s.r, 0.01f) << c.mode << " " << s.h;
      EXPECT_NEAR(l1.g, s.g, 0.01f) << c.mode << " " << s.h;
      EXPECT_NEAR(l1.a, 0.8f, 0.01f);
      EXPECT_NEAR(mark.r, s.mr, 0.01f);
      EXPECT_NEAR(mark.g, s.mg, 0.01f);
      EXPECT_NEAR(mark.a, 1, 0.01f);
    }
  }
}

// The switches build on one another, so the order of steps matters. Under OnlySel either selection
// pointer is enough, the pass for selecting draws none, and OnlyLinkLines works with DrawLinkLines
// off.
TEST_F(Links, OnlyInTheEditorAndForTheSelectionWhenAsked) {
  EXPECT_EQ(Lines(0).size(), 6u);
  org2n[org2::DrawEd_OnlySel] = 1;
  EXPECT_EQ(Lines(0).size(), 0u);
  FgrGlobManipul_OldSel = &f;
  EXPECT_EQ(Lines(0).size(), 6u);
  FgrGlobManipul_OldSel = nullptr;
  FgrGlobManipul_Sel = &f;
  EXPECT_EQ(Lines(0).size(), 6u);
  Glob_RenderForSelect = 1;
  EXPECT_EQ(Lines(0).size(), 0u);
  Glob_RenderForSelect = 0;
  org2n[org2::DrawLinkLines] = 0;
  EXPECT_EQ(Lines(0).size(), 0u);
  org2n[org2::DrawEd_OnlyLinkLines] = 1;
  EXPECT_EQ(Lines(0).size(), 6u);
  org2n[org2::AktivIPPI] = ippi_Game;
  EXPECT_EQ(Lines(0).size(), 0u);
  // A low slot with an order to send shows the order mark, mesh 16, 15 up.
  Editor(0);
  f.n[n_Fgr_SendOrder] = 1;
  EXPECT_EQ(Drawn([&] { FgrDraw_Sbor::DrawLinksForEdit(&f, 0); }), V{16});
}

TEST_F(Zones, FishPointSensorRaisedAndRedInTheCountdown) {
  f.SetPos(0, 0, 0);
  // Minus one counts as on, as 1 does: four meshes come instead of the lone idle mesh 48.
  f.n[n_Fgr_u1] = -1;
  f.nf[nf_Fgr_StolbH] = 12;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  struct Seen {
    int mesh;
    float y, r, g;
  };
  // Static, so that the hook can use it without a capture; it outlives the test, hence the clear.
  static std::vector<Seen> seen;
  seen.clear();
  MeshDrawHook = [](const Mesh0* m) {
    GLfloat mv[16], c[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_CURRENT_COLOR, c);
    // The mesh number is the pointer's offset in the model's mesh array, and element 13 of the
    // column-major matrix is the y translation.
    seen.push_back({static_cast<int>(m - MdlGVBO[0].mMesh), mv[13], c[0], c[1]});
  };
  GlobFint_SensorArr.value = 0.9f;
  for (int countdown : {0, 1}) {
    seen.clear();
    G_UchotVictory1Rem = countdown;
    FgrDraw_Sbor::FishPoint(&f);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].mesh, 51);
    EXPECT_NEAR(seen[0].y, 0, 1e-4);
    EXPECT_EQ(seen[2].mesh, 171);
    EXPECT_NEAR(seen[1].y, 10, 1e-4);
    EXPECT_NEAR(seen[2].y, 10, 1e-4);
    EXPECT_NEAR(seen[2].r, countdown ? 0.9f : 0.4f, 1e-4) << countdown;
    EXPECT_NEAR(seen[2].g, countdown ? 0.2f : 0.9f, 1e-4) << countdown;
  }
  G_UchotVictory1Rem = 0;
  MeshDrawHook = nullptr;
}

}  // namespace
