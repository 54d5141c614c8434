/*
 * Checks the queues of drawing orders and the run that turns them into mesh draws. The first tests
 * work on the queues alone: slots, limits, record contents, and what the producers file for a
 * figure. The OrderRun tests load generated squares into model group 0, file orders, run them on a
 * GL context, and judge the result by recorded draws, pixels and GL state. Queues and their
 * counters are static, so Sbros_NowIn has to come before filing, and a group bound with Bind_MGru
 * has to be released with BindClear_MGru.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "game/game.h"
#include "scene_gl.h"
#include "world/world.h"

using scenegl::GetInt;
using scenegl::GlCheck;
using scenegl::MeshRecorder;

namespace {

// Six queues, by group and translucency, have their own counters. `last` is the highest slot
// number and also the number of orders that fit, since slot 0 is not handed out.
TEST(RenderOrders, QueueCapacitiesAndTheResetOfTheCounters) {
  struct Case {
    int group, alpha, last;
    int* counter;
  } cases[] = {
      {0, 0, 850, &RenderSys2::NowIn_RS2_M0Z},    {0, 1, 425, &RenderSys2::NowIn_RS2_M0ZAlf},
      {1, 0, 300, &RenderSys2::NowIn_RS2_M1Z},    {1, 1, 300, &RenderSys2::NowIn_RS2_M1ZAlf},
      {2, 0, 200, &RenderSys2::NowIn_RS2_M2Z},    {2, 1, 200, &RenderSys2::NowIn_RS2_M2ZAlf},
  };
  t_Fgr f;
  RenderSys2::Sbros_NowIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " alpha " << c.alpha);
    // Without a figure no slot is given and the counter does not move, so a refused order leaves
    // no gap.
    EXPECT_EQ(RenderSys2::XGetNextOK(c.group, c.alpha, nullptr), nullptr);
    EXPECT_EQ(*c.counter, 0);
    typeZakazRenderMVBO* lastSlot = nullptr;
    for (int i = 1; i <= c.last; ++i) lastSlot = RenderSys2::XGetNextOK(c.group, c.alpha, &f);
    ASSERT_NE(lastSlot, nullptr);
    EXPECT_EQ(*c.counter, c.last);
    // Past the last slot both ways of asking return null and leave the counter alone. Callers have
    // to expect null whenever a queue may be full.
    EXPECT_EQ(RenderSys2::XGetNextOK(c.group, c.alpha, &f), nullptr);
    EXPECT_EQ(RenderSys2::_NextZkz(c.group, c.alpha, &f, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(*c.counter, c.last);
  }
  // Group numbers outside 0 to 2 are refused in the same way.
  EXPECT_EQ(RenderSys2::XGetNextOK(3, 0, &f), nullptr);
  EXPECT_EQ(RenderSys2::XGetNextOK(-1, 1, &f), nullptr);

  // Markers: 19 tori and 299 air cubes.
  for (int i = 0; i < 25; ++i) RenderSys2::TorusDbl_TryAdd(mV3(i, 0, 0), 1, 2, 3);
  for (int i = 0; i < 320; ++i) RenderSys2::KubRndAir_TryAdd(mV3(i, 0, 0));
  EXPECT_EQ(RenderSys2::TorusDbl_Now, 19);
  // Markers also start at slot 1, so the one filed with i = 18 sits in slot 19. The six attempts
  // after it were dropped without overwriting anything.
  EXPECT_EQ(TorusDbl_[19].x, 18);
  EXPECT_EQ(TorusDbl_int[19][2], 3);
  EXPECT_EQ(RenderSys2::KubRndAir_Now, 299);
  EXPECT_EQ(KubRndAir_[299].x, 298);

  RenderSys2::Sbros_NowIn();
  for (const Case& c : cases) EXPECT_EQ(*c.counter, 0);
  EXPECT_EQ(RenderSys2::TorusDbl_Now, 0);
  EXPECT_EQ(RenderSys2::KubRndAir_Now, 0);
  // The first slot handed out after a reset is slot 1.
  EXPECT_EQ(RenderSys2::XGetNextOK(0, 0, &f), &RS2_M0Z[1]);
  // The slot just taken refers to the local figure. Resetting the counters keeps a later run from
  // reaching it after the figure is gone.
  RenderSys2::Sbros_NowIn();
}

TEST(RenderOrders, RecordDefaultsAndFilling) {
  typeZakazRenderMVBO z;
  EXPECT_EQ(z.fgr, nullptr);
  EXPECT_EQ(z.matMode, 1);
  EXPECT_EQ(z.drawKind, 0);
  EXPECT_EQ(z.texMode, 0);
  EXPECT_EQ(z.scaleZ, 0);
  t_Fgr f;
  // The fields are set to values other than their defaults first, so the checks show which ones
  // SetSvo resets and which ones it keeps.
  z.matMode = 7;
  z.clrG = 0.5f;
  z.drawKind = 3;
  z.texMode = 2;
  z.noCull = 1;
  z.SetSvo(&f, 4, 11, 2, 34, 23, 1, 2, 3);
  EXPECT_EQ(z.fgr, &f);
  EXPECT_EQ(z.meshNom, 4);
  EXPECT_EQ(z.fogCase, 11);
  EXPECT_EQ(z.svetCase, 2);
  EXPECT_EQ(z.blendNom, 34);
  EXPECT_EQ(z.posMode, 23);
  EXPECT_EQ(z.posZ, 3);
  EXPECT_EQ(z.drawKind, 0);
  EXPECT_EQ(z.texMode, 0);
  EXPECT_EQ(z.noCull, 0);
  EXPECT_EQ(z.matMode, 7);  // kept
  EXPECT_EQ(z.clrG, 0.5f);  // kept
  z.SetRotSvo(3, 10, 20, 30);
  EXPECT_EQ(z.rotMode, 3);
  EXPECT_EQ(z.rotB, 20);

  RenderSys2::Sbros_NowIn();
  // A mark left in the slot before it is handed out: _NextZkzOnlyAlter does not clear the record,
  // so the other fields still hold whatever the last user of the slot wrote.
  RS2_M0Z[1].meshNom = 77;
  typeZakazRenderMVBO* a = RenderSys2::_NextZkzOnlyAlter(0, 0, 2, &f);
  ASSERT_EQ(a, &RS2_M0Z[1]);
  EXPECT_EQ(a->drawKind, 2);
  EXPECT_EQ(a->meshNom, 77);  // only the kind and the figure are set
  RenderSys2::Sbros_NowIn();
}

// Producers: the fields of the order each one files.
TEST(RenderOrders, ProducersFileTheirOrders) {
  t_Fgr f;
  // The figure's own light case, 5, is what the rows expect in svetCase, which shows that the
  // producers take it from the figure.
  f.n[n_Fgr_SvetMesh1] = 5;
  f.nf[nf_Fgr_DkrRotX] = 1;
  f.nf[nf_Fgr_RotY] = 2;
  f.nf[nf_Fgr_DkrRotZ] = 3;
  struct Row {
    void (*proc)(t_Fgr*);
    int alpha, mesh, fog, svet, blend, pos, drawKind, texMode, rotMode, scaleMode, matMode;
  } rows[] = {
      {FgrDraw_SborZkz::Bomb1_ZakVBO, 0, -1, 11, 5, 0, 0, 1, 10, 1002, 0, 1},
      {FgrDraw_SborZkz::SnarVrag1_ZakVBO, 0, -1, 11, 5, 0, 0, 1, 10, 0, 0, 1},
      {FgrDraw_SborZkz::DekorFly_ZakVBO, 1, -1, 11, 5, 34, 0, 0, 0, 0, 0, 1},
      {FgrDraw_SborZkz::OnlyDekor_ZakazVBO, 0, -1, 11, 5, 0, 23, 0, 1, 3, 2, 1},
  };
  for (const Row& r : rows) {
    // Each producer starts from empty queues, so its order is in slot 1 of the opaque or the
    // translucent queue.
    RenderSys2::Sbros_NowIn();
    r.proc(&f);
    const int filed = r.alpha ? RenderSys2::NowIn_RS2_M0ZAlf : RenderSys2::NowIn_RS2_M0Z;
    ASSERT_EQ(filed, 1);
    const typeZakazRenderMVBO& z = r.alpha ? RS2_M0ZAlf[1] : RS2_M0Z[1];
    EXPECT_EQ(z.fgr, &f);
    EXPECT_EQ(z.meshNom, r.mesh);
    EXPECT_EQ(z.fogCase, r.fog);
    EXPECT_EQ(z.svetCase, r.svet);
    EXPECT_EQ(z.blendNom, r.blend);
    EXPECT_EQ(z.posMode, r.pos);
    EXPECT_EQ(z.drawKind, r.drawKind);
    EXPECT_EQ(z.texMode, r.texMode);
    EXPECT_EQ(z.rotMode, r.rotMode);
    EXPECT_EQ(z.scaleMode, r.scaleMode);
    EXPECT_EQ(z.matMode, r.matMode);
  }
  // Slot 1 of the opaque queue still holds the order of the last row. Its angles come from three
  // figure fields: DkrRotX, RotY and DkrRotZ, in that order.
  EXPECT_EQ(RS2_M0Z[1].rotA, 1);
  EXPECT_EQ(RS2_M0Z[1].rotB, 2);
  EXPECT_EQ(RS2_M0Z[1].rotC, 3);

  // Cubes: plain and random ones file only their kind; a charged cube a
  // sphere-mapped grey order unless the regeneration medal is on.
  const int savedMedal = org2n[org2::Medal_Rengen];
  RenderSys2::Sbros_NowIn();
  FgrDraw_SborZkz::Kubik_VBO(&f);
  EXPECT_EQ(RS2_M0Z[1].drawKind, 2);
  FgrDraw_SborZkz::Kubik_Rnd_VBO(&f);
  EXPECT_EQ(RS2_M0Z[2].drawKind, 3);
  // A random cube files two things: its order of kind 3 and an entry in the air cube queue.
  EXPECT_EQ(RenderSys2::KubRndAir_Now, 1);
  f.n[n_Fgr_u1_] = 1;
  for (int medal : {0, 1}) {
    org2n[org2::Medal_Rengen] = medal;
    RenderSys2::Sbros_NowIn();
    // Slots keep old colours, so red is cleared first. With the medal on no colour is written and
    // it stays 0, and without it the producer sets 0.9.
    RS2_M0Z[1].clrR = 0;
    FgrDraw_SborZkz::Kubik_VBO(&f);
    const typeZakazRenderMVBO& z = RS2_M0Z[1];
    EXPECT_EQ(z.meshNom, 1);
    EXPECT_EQ(z.texMode, 101);
    EXPECT_EQ(z.texB, 31);
    EXPECT_EQ(z.scaleMode, 101);
    EXPECT_EQ(z.matMode, medal ? 1 : 0);
    EXPECT_FLOAT_EQ(z.clrR, medal ? 0 : 0.9f);
  }
  org2n[org2::Medal_Rengen] = savedMedal;
  RenderSys2::Sbros_NowIn();
  // A null figure is accepted and files nothing.
  FgrDraw_SborZkz::Bomb1_ZakVBO(nullptr);
  EXPECT_EQ(RenderSys2::NowIn_RS2_M0Z, 0);
}

// Works on three squares of side 20, 21 and 22 in group 0 and four figures whose centres lie 50
// pixels apart at x = 40, 90, 140 and 190. With the pixel projection, figure positions can be used
// directly as pixel coordinates in the checks.
class OrderRun : public scenegl::SceneGl {
 protected:
  t_Fgr f[4];
  // These are read when the fixture object is built, which is before SetUp overwrites the entries,
  // so TearDown has the earlier values.
  int savedNear = org2n[org2::FogDejNear], savedFar = org2n[org2::FogDejFar];
  void SetUp() override {
    SceneGl::SetUp();
    org2n[org2::FogDejNear] = 5000;
    org2n[org2::FogDejFar] = 10000;
    ASSERT_EQ(scenegl::LoadSquares(dir, 0, 3, 20), 1);
    for (int i = 0; i < 4; ++i) f[i].SetPos(40.0f + 50 * i, 60, 0);
    readback::PixelOrtho();
  }
  void TearDown() override {
    // The meshes are released before the base class takes its GL set-up down.
    MdlGVBO[0].Sbros();
    org2n[org2::FogDejNear] = savedNear;
    org2n[org2::FogDejFar] = savedFar;
    SceneGl::TearDown();
  }
  // A coloured standard order for figure i.
  typeZakazRenderMVBO* Order(int alpha, int i, int mesh, float r, float g, float b) {
    typeZakazRenderMVBO* z = RenderSys2::_NextZkz(0, alpha, &f[i], mesh, 0, 0, 34, 0, 0, 0, 0);
    if (z == nullptr) return nullptr;
    // Filling an order keeps the matMode and colour already in its slot, so both have to be
    // written anew for each order.
    z->matMode = 0;
    z->clrR = r;
    z->clrG = g;
    z->clrB = b;
    z->clrA = 1;
    return z;
  }
  void FileFrame() {
    RenderSys2::Sbros_NowIn();
    Order(0, 0, 0, 1, 0, 0);
    Order(0, 1, 999, 0, 1, 0);  // out of range: mesh 0
    // Order can return null when a queue is full. Using the result at once works here because the
    // counters were reset just above.
    Order(1, 2, 2, 0, 0, 1)->noCull = 1;
    Order(1, 3, 1, 1, 1, 0);
    // The fourth figure gets a second order, an opaque one of the alternative kind besides its
    // translucent one, which is why x = 190 appears twice among the recorded draws.
    typeZakazRenderMVBO* alt = RenderSys2::_NextZkz(0, 0, &f[3], 1, 0, 0, 0, 0, 0, 0, 0);
    alt->drawKind = 1;
    alt->matMode = 0;
    alt->clrR = alt->clrG = alt->clrB = 1;
    alt->rotMode = 1003;
    f[3].SetPos(190, 160, 0);
  }
  std::vector<unsigned char> Frame(int forceRAM) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The orders are filed anew for each frame, so frames drawn with different settings start from
    // the same five orders and can be compared byte by byte.
    FileFrame();
    readback::PixelOrtho();
    RenderSys2::_RunAll(forceRAM);
    return GlFixture::ReadRegion(0, 0, kW, kH);
  }
};

TEST_F(OrderRun, RunsDrawEveryOrderWithGroup0BoundOnce) {
  // The recorder has to exist before the frame is drawn, because its hook is in place only while
  // the object lives.
  MeshRecorder rec;
  GlCheck check;
  Frame(0);
  EXPECT_TRUE(check.Same());
  // -1 means no group is bound: the run has released group 0 by itself.
  EXPECT_EQ(Glob_D1g, -1);
  const auto& c = MeshRecorder::Calls();
  ASSERT_EQ(c.size(), 5u);
  // Opaque first (standard, standard with mesh 999 as 0, alternative), then translucent.
  const int mesh[5] = {0, 0, 1, 2, 1};
  // Positions in drawing order and not in filing order: the alternative order of the fourth figure
  // comes before the translucent order of the third.
  const float x[5] = {40, 90, 190, 140, 190};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c[i].mesh, mesh[i]);
    EXPECT_EQ(c[i].group, 0);
    EXPECT_FLOAT_EQ(c[i].x, x[i]);
    EXPECT_EQ(c[i].depthWrite, i < 3 ? 1 : 0);
    EXPECT_EQ(c[i].blend, i < 3 ? 0 : 1);
  }
  // noCull applies to its own order: culling is off for that draw, on again for the next one, and
  // on after the run.
  EXPECT_EQ(c[3].cull, 0);  // noCull
  EXPECT_EQ(c[4].cull, 1);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  GLboolean dw = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &dw);
  EXPECT_TRUE(dw);
  EXPECT_TRUE(readback::PixelIs(40, 60, {255, 0, 0}));
  EXPECT_TRUE(readback::PixelIs(90, 60, {0, 255, 0}));
  EXPECT_TRUE(readback::PixelIs(10, 10, {0, 0, 0}));
}

// Orders of group 0 are seen with buffers on, forced to memory, and with
// buffers switched off for the program.
TEST_F(OrderRun, SamePixelsWithAndWithoutBuffers) {
  // If group 0 had no vertex buffer, all frames below would be drawn from memory and their
  // equality would prove nothing.
  ASSERT_NE(MdlGVBO[0].VertBuf_VBO_ID, 0u);
  const std::vector<unsigned char> vbo = Frame(0);
  EXPECT_TRUE(readback::PixelIs(40, 60, {255, 0, 0}));
  EXPECT_EQ(vbo, Frame(1));
  org2n[org2::UseVBO] = 0;
  EXPECT_EQ(vbo, Frame(0));
}

TEST_F(OrderRun, NothingRunsWithoutGroup0OrFigures) {
  MdlGVBO[0].Sbros();
  MeshRecorder rec;
  // The orders are still filed, but with group 0 unloaded the run has no meshes to draw, so no
  // call is recorded and the picture keeps its clear colour.
  Frame(0);
  EXPECT_TRUE(MeshRecorder::Calls().empty());
  EXPECT_EQ(readback::CountColour(0, 0, kW, kH, {0, 0, 0}), kW * kH);
}

TEST_F(OrderRun, AirCubesAndToriAreDrawnFromTheirQueues) {
  RenderSys2::Sbros_NowIn();
  RenderSys2::KubRndAir_TryAdd(mV3(100, 100, 0));
  RenderSys2::KubRndAir_TryAdd(mV3(150, 100, 0));
  MeshRecorder rec;
  GlCheck check;
  RenderSys2::RunAllZakaz(0, 0);
  EXPECT_TRUE(check.Same());
  ASSERT_EQ(MeshRecorder::Calls().size(), 0u);  // group 0 has no mesh 6
  scenegl::LoadSquares(dir, 0, 7, 4);
  // Running the orders does not empty the queues: the two air cubes filed before the first run are
  // drawn now that mesh 6 exists, without being filed again.
  RenderSys2::RunAllZakaz(0, 0);
  const auto& c = MeshRecorder::Calls();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].mesh, 6);
  EXPECT_EQ(c[0].depthWrite, 0);
  EXPECT_FLOAT_EQ(c[1].x, 150);
  RenderSys2::TorusDbl_TryAdd(mV3(1, 2, 3), 5, 3, 4);
  RenderSys2::TorusDblRunNorm();
  EXPECT_TRUE(check.Same());
}

// Each case tries a binding that must change nothing: a group already bound, numbers outside the
// range, a stage group while stage meshes are not ready, and any group while the client state is
// marked as pushed.
TEST_F(OrderRun, BindingRefusals) {
  struct Case {
    const char* what;
    int group, etapMeshes, open, bound;
  } cases[] = {
      {"bound", 0, 0, 0, 0},      {"below 0", -1, 0, 0, -1}, {"above 5", 6, 0, 0, -1},
      {"stage group", 1, 0, 0, -1}, {"open", 2, 1, 1, -1},
  };
  const int saved = org2n[org2::NeedLoadEtapMeshOK];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderSys2::BindClear_MGru();
    if (c.bound == 0) RenderSys2::Bind_MGru(0, 0);
    org2n[org2::NeedLoadEtapMeshOK] = c.etapMeshes;
    if (c.open) org2n[org2::GL_PushClientAll] = 1;
    // The depth is taken after the preparing bind. Binding group 0 a second time must not push the
    // client state again, or one release would no longer balance it.
    const GLint depth = GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH);
    RenderSys2::Bind_MGru(c.group, 0);
    EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), depth);
    EXPECT_EQ(Glob_D1g, c.bound);
    // The flag is lowered again before the next release, which would otherwise start from a state
    // that claims to be open.
    if (c.open) org2n[org2::GL_PushClientAll] = 0;
  }
  RenderSys2::BindClear_MGru();
  org2n[org2::NeedLoadEtapMeshOK] = 1;
  // The same group 1 that was refused above is accepted once NeedLoadEtapMeshOK is set.
  RenderSys2::Bind_MGru(1, 0);
  EXPECT_EQ(Glob_D1g, 1);
  RenderSys2::BindClear_MGru();
  org2n[org2::NeedLoadEtapMeshOK] = saved;
  // Buffers off: the binding uses memory whatever forceRAM says.
  org2n[org2::UseVBO] = 0;
  RenderSys2::Bind_MGru(0, 0);
  EXPECT_EQ(RenderSys2::bindUseVBO, 0);
  EXPECT_EQ(priv_DrawMeshWayVBO, 0);
  RenderSys2::BindClear_MGru();
  EXPECT_EQ(Glob_D1g, -1);
  // After the last release the client stack is empty, so pushes and pops were balanced over the
  // whole test.
  EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), 0);
}

TEST_F(OrderRun, BunkerFilesItsTorusWhenOpen) {
  G_BunkerBox.SinhroToPivot(100, 0, 100);
  // The loop value is both the setting and the expected count: no torus while closed, one while
  // open. The queue is reset each round so that the counts do not add up.
  for (int open : {0, 1}) {
    G_BunkerIsOpen = open;
    RenderSys2::Sbros_NowIn();
    GlCheck check;
    BunkerDrawProc();
    EXPECT_TRUE(check.Same());
    EXPECT_EQ(RenderSys2::TorusDbl_Now, open);
  }
  EXPECT_FLOAT_EQ(TorusDbl_[1].y, 32);
  EXPECT_EQ(TorusDbl_int[1][0], 5);
  // The bunker state and its box are globals, so both are set back for the tests that follow.
  G_BunkerIsOpen = 0;
  G_BunkerBox.SinhroToPivot(0, 0, 0);
}

}  // namespace
