// Sky belt, snow, animators, trees, stone and bush patches and the shadow
// polygon table (no drawing).
#include <gtest/gtest.h>

#include <cmath>

#include "render/camera.h"
#include "sim/sim_fixture.h"

namespace {

// The world of the simulation tests with flat ground at height 10 and the
// scenery's stage resets done.
class Scenery : public simfx::SimWorld {
 protected:
  // Camera1 points at this member while a test runs, and the tests put trees, flakes and bushes at
  // coordinates measured from it. oldCam holds the pointer found after the base set-up, so it can
  // be put back before the fixture and its camera go away.
  CCamera cam;
  CCamera* oldCam = nullptr;
  void SetUp() override {
    SimWorld::SetUp();
    oldCam = Camera1;
    Camera1 = &cam;
    cam.m_vPosition = mV3(0, 50, 0);
    // These resets clear global tables that outlive a test: the patch pools, the shadow polygons
    // and the tree queue. TearDown repeats the first three, because patches and queued trees hold
    // pointers to objects that are often locals of the test body.
    GrassPiv_ResetPreStartEtap();
    opt_ShadowPoly_BeforeAdd();
    masPFgrAlfaTree_ZeroInit();
    masAlfaTreeGabarSortX_Init();
    org2n[org2::AlfaTreeNoSort] = 0;
    org2n[org2::SnowFirstE] = org2n[org2::SnowSecondE] = 0;
  }
  void TearDown() override {
    Camera1 = oldCam;
    GrassPiv_ResetPreStartEtap();
    opt_ShadowPoly_BeforeAdd();
    masPFgrAlfaTree_ZeroInit();
    SimWorld::TearDown();
  }
  // One frame of the clock only.
  void Tick(int ms) {
    // The scripted clock moves first and gMilli is then read back through it, so both agree.
    // gMilli_Old gets the new time too, so gMilli - gMilli_Old is 0 after a Tick; the length of
    // the step is found in gFrameTime and GFrameTime.
    simfx::ScriptedMs() += static_cast<unsigned>(ms);
    gMilli = ClockTimeGetTime();
    gFrameTime = GFrameTime = ms;
    gMilli_Old = gMilli;
  }
};

// ---- Sky --------------------------------------------------------------------

TEST(SkyBelt, BandsCloseTheRingAndSegmentsAreCapped) {
  // The total is three bands of 2 * (segments + 1) vertices, the extra pair closing the ring. 24
  // segments give 3 * 50 = 150; 40 is cut to 32 and gives 3 * 66 = 198, the same as asking for 32.
  const struct {
    int segments, want;
  } rows[] = {{24, 150}, {40, 198}, {32, 198}};
  for (const auto& r : rows) {
    Create_SkyBelt1(250, r.segments, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f);
    ASSERT_EQ(SkyBelt_KlvVertex, r.want) << r.segments;
    const int band = r.want / 3;
    // The last top and bottom vertices of a band must repeat its first two. For a band of 50,
    // vertices 0 and 1 are compared with 48 and 49; a mismatch would leave a gap in the ring.
    for (int b = 0; b < 3; ++b)
      for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(SkyBeltFV[b * band + k][c], SkyBeltFV[b * band + band - 2 + k][c], 0.01f)
              << r.segments << " band " << b;
    EXPECT_FLOAT_EQ(SkyBeltFV[0][1], 35);
    EXPECT_FLOAT_EQ(SkyBeltFV[1][1], -500);
    EXPECT_FLOAT_EQ(SkyBeltFV[2 * band][1], 130);
    EXPECT_NEAR(std::hypot(SkyBeltFV[5][0], SkyBeltFV[5][2]), 250, 0.01f);
  }
}

TEST(SkyBelt, MiddleColourStepsTowardTheSecondColour) {
  // Band 1's upper colour is A': first colour +0.005 when the second is
  // brighter, else -0.005; band 0 is the second colour throughout.
  const struct {
    float c2[3];
    float d;
  } rows[] = {{{0.5f, 0.6f, 0.7f}, 0.005f},   // every channel brighter
              {{0.1f, 0.9f, 0.9f}, 0.005f},   // brighter by the sum only
              {{0.1f, 0.1f, 0.1f}, -0.005f}}; // darker
  for (const auto& r : rows) {
    Create_SkyBelt1(250, 24, 0.2f, 0.3f, 0.4f, r.c2[0], r.c2[1], r.c2[2]);
    // With 24 segments a band has 50 vertices, so 50 and 51 are the upper and lower vertices at
    // the start of band 1 and 100 is the first of band 2. Another segment count would move all
    // these indices.
    EXPECT_FLOAT_EQ(SkyBeltFC[50][0], 0.2f + r.d);
    EXPECT_FLOAT_EQ(SkyBeltFC[50][2], 0.4f + r.d);
    EXPECT_FLOAT_EQ(SkyBeltFC[51][1], r.c2[1]);
    EXPECT_FLOAT_EQ(SkyBeltFC[100][0], 0.2f);  // band 2 top: the first colour
    EXPECT_FLOAT_EQ(SkyBeltFC[0][0], r.c2[0]);
  }
}

TEST_F(Scenery, CloudScrollCasesPickTheScrollValues) {
  float o[4];
  SkyDekorSbor::CloudScroll(1, o);  // creates the values
  // The values exist only after the first CloudScroll call, so their timers are set to the current
  // time here. The following Tick then counts as exactly 3000 ms for all five, which the speed
  // comparisons below depend on.
  for (int i = 0; i < 5; ++i) SkyDekorSbor::CloudFint(i).timer.start = gMilli;
  Tick(3000);
  // Cases 0, 5 and -1 must write four zeros rather than leave the array as it was; o still holds
  // the output of the earlier call.
  for (int c : {0, 5, -1}) {
    SkyDekorSbor::CloudScroll(c, o);
    for (float v : o) EXPECT_FLOAT_EQ(v, 0) << c;
  }
  SkyDekorSbor::CloudScroll(1, o);
  EXPECT_GT(o[0], 0);
  EXPECT_FLOAT_EQ(o[1], 0);
  EXPECT_GT(o[2], o[0]);  // the second value runs faster than the first
  EXPECT_FLOAT_EQ(o[3], 0);
  Tick(3000);
  SkyDekorSbor::CloudScroll(2, o);
  EXPECT_FLOAT_EQ(o[1], o[3]);  // the fourth value twice
  EXPECT_GT(o[0], o[1]);        // fifth faster than fourth
}

// ---- Snow -------------------------------------------------------------------

TEST(SnowField, InitClampsAndLaysOutTheCells) {
  // The rows show the limits. Cell 10 with side 13 becomes 12 cells of 15, a field of 180, and
  // only 101 of the 144 cells are laid out. Side 7 is raised to 8. Cell 100 with side 4 becomes 6
  // cells of 90, a field of 540.
  const struct {
    float cell;
    int side, perSide, laid;
    float size;
  } rows[] = {{40, 10, 10, 100, 400}, {10, 13, 12, 101, 180}, {40, 7, 8, 64, 320},
              {100, 4, 6, 36, 540}};
  for (const auto& r : rows) {
    typeObj_SnowField f;
    f.init(r.cell, r.side);
    EXPECT_EQ(f.PerSide, r.perSide) << r.cell << "/" << r.side;
    EXPECT_EQ(f.Klv(), r.laid);
    EXPECT_FLOAT_EQ(f.Side, r.size);
    EXPECT_FLOAT_EQ(f.Ych[0].X, -r.size / 2);
    EXPECT_FLOAT_EQ(f.Ych[0].Z, -r.size / 2);
    const type_SnowFieldYch& y = f.Ych[r.laid - 1];
    EXPECT_GE(y.Wait1, 500);
    EXPECT_LE(y.Wait1, 2500);
    EXPECT_GE(y.Wait2, 3500);
    EXPECT_LE(y.Wait2, 4800);
  }
  typeObj_SnowField f;
  f.init(10, 13);
  EXPECT_FLOAT_EQ(f.HalfCell, 7.5f);
  // Cells run row by row from the corner at -Side / 2. Index 100 is 8 * 12 + 4, so X is -90 + 4 *
  // 15 = -30 and Z is -90 + 8 * 15 = 30.
  EXPECT_FLOAT_EQ(f.Ych[100].X, -90 + (100 % 12) * 15);  // the 101st: column 4 of row 8
  EXPECT_FLOAT_EQ(f.Ych[100].Z, -90 + 8 * 15);
  EXPECT_EQ(typeObj_SnowField().Ych[5].Wait1, 0);
}

// Live snow flakes over all pools, and the last one found.
int SnowLive(const PersonParticleSvo** last = nullptr, int* pool = nullptr) {
  // A flake is a live particle whose stage is 401. The outputs are written only when one is found,
  // so callers preset them. With several flakes, last is the final one in pool and slot order, not
  // the newest.
  int n = 0;
  for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
    const MultiSpr_& s = MuS.Spr[k];
    for (int i = 0; i < s.count; ++i) {
      if (s.p[i].on == 0 || s.p[i].stage != 401) continue;
      ++n;
      if (last != nullptr) *last = &s.p[i];
      if (pool != nullptr) *pool = k;
    }
  }
  return n;
}
// The one flake that Snow_CrNewS makes from cleared pools.
const PersonParticleSvo* OneFlake(int* pool) {
  const PersonParticleSvo* f = nullptr;
  // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count only records a
  // failure here. The result may still be null, and callers must check it before reading the
  // flake.
  EXPECT_EQ(SnowLive(&f, pool), 1);
  return f;
}

TEST_F(Scenery, SnowLayersSpawnOnlyWhenSwitchedOnAndTimersStandOtherwise) {
  SnowField1.init(40, 10);
  const int w1 = SnowField1.Ych[3].Wait1, w2 = SnowField1.Ych[3].Wait2;
  MuS.ResetOnLoadNewLevel();
  const int before = SnowLive();
  // 50 frames of 100 ms are 5000 ms, longer than the largest wait of 4800. If the timers ran while
  // both switches are 0, flakes would have appeared by now.
  for (int i = 0; i < 50; ++i) {
    Tick(100);
    Snow_LastInKadrProc();
  }
  EXPECT_EQ(SnowLive(), before);
  EXPECT_EQ(SnowField1.Ych[3].Wait1, w1);
  EXPECT_EQ(SnowField1.Ych[3].Wait2, w2);
  org2n[org2::SnowFirstE] = 1;
  Tick(100);
  Snow_LastInKadrProc();
  EXPECT_EQ(SnowField1.Ych[3].Wait1, w1 - 100);
  EXPECT_EQ(SnowField1.Ych[3].Wait2, w2);
  // With the frame above, 3100 ms have now passed with the first layer on, more than the longest
  // first wait of 2500. That leaves one live flake for each of the 100 cells.
  for (int i = 0; i < 30; ++i) {
    Tick(100);
    Snow_LastInKadrProc();
  }
  const PersonParticleSvo* last = nullptr;
  int pool = -1;
  EXPECT_EQ(SnowLive(&last, &pool), before + 100);  // every cell's first wait (<= 2500) ran out
  EXPECT_EQ(pool, 2);
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->a, 0.5f);
  // The pools, the switch and SnowField1 are globals, so the flakes are removed and the field is
  // laid out again with fresh waits for whatever runs next.
  MuS.ResetOnLoadNewLevel();
  org2n[org2::SnowFirstE] = 0;
  SnowField1.init(40, 10);
}

TEST_F(Scenery, SnowLooksAheadAtSpeedCappedAtTwoThirdsOfTheField) {
  SnowField1.init(40, 10);
  HeroV[1].forw = mV3(1, 0, 0);
  // The field is 400 wide, so the shift stops at 0.68 * 400 = 272 however fast the player goes. At
  // 30 there is no shift yet. The forward vector is (1, 0, 0), so all of the shift falls on X.
  const struct {
    float kph, shift;
  } rows[] = {{30, 0}, {50, 100}, {500, 0.68f * 400}};
  for (const auto& r : rows) {
    HeroV[1].kph = r.kph;
    Snow_LastInKadrProc();
    EXPECT_FLOAT_EQ(Snow_ShiftX, r.shift) << r.kph;
    EXPECT_FLOAT_EQ(Snow_ShiftZ, 0);
  }
}

TEST_F(Scenery, AFlakeOverAPoisonZoneIsViolet) {
  ArenV[1].FogClr[0] = 0.3f, ArenV[1].FogClr[1] = 0.4f, ArenV[1].FogClr[2] = 0.5f;
  ArenV[1].SkyClr[0] = 0.7f;
  HeroV[1].pos = mV3(0, 0, 0);
  int pool = -1;
  MuS.ResetOnLoadNewLevel();
  Snow_CrNewS(1, 2, 0);
  const PersonParticleSvo* f = OneFlake(&pool);
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->r, 0.3f);
  EXPECT_FLOAT_EQ(f->y, 35);
  EXPECT_FLOAT_EQ(f->z, 2);
  // With altViewFlag set, the flake takes its red from the sky colour (0.7) instead of the fog
  // colour (0.3). The two are given different values so that the source can be told apart.
  HeroV[1].altViewFlag = 1;
  MuS.ResetOnLoadNewLevel();
  Snow_CrNewS(1, 2, 1);
  f = OneFlake(&pool);
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->r, 0.7f);
  EXPECT_EQ(pool, 1);
  HeroV[1].altViewFlag = 0;
  // The flake is made at height 35, so the point 30 below it is at 5, the height of the zone's
  // position. The violet colour then replaces the fog colour that this flake would otherwise get.
  t_Fgr& z = simfx::Live(Zon, 0, wrk_LZon, mV3(0, 5, 0), 20, 10, 20);
  z.n[n_Fgr_LogRKapkan] = 1;
  z.n[n_Fgr_LogRCase] = -1;
  z.n[n_Fgr_u2_] = 1;
  MuS.ResetOnLoadNewLevel();
  Snow_CrNewS(1, 2, 2);  // 30 below the flake lies in the zone
  f = OneFlake(&pool);
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->r, 1);
  EXPECT_FLOAT_EQ(f->g, 0.1f);
  EXPECT_FLOAT_EQ(f->b, 1);
  EXPECT_EQ(pool, 3);
  MuS.ResetOnLoadNewLevel();
}

// ---- Animators --------------------------------------------------------------

TEST_F(Scenery, BlueMedalTurnsTo359ThenSnapsBackAfterItsWait) {
  GlobBluMed_WaitRot = 0;
  GlobBluMed_YUg = 0;
  int frames = 0;
  // The turn ends when a wait is set, and the frame limit keeps a stuck animator from hanging the
  // test. At 0.05 degrees a ms, 359 degrees take 7180 ms, or about 359 frames of 20 ms.
  while (GlobBluMed_WaitRot == 0 && frames < 2000) {
    Tick(20);
    UpdateFintsForFgrDraw();
    ++frames;
  }
  EXPECT_FLOAT_EQ(GlobBluMed_YUg, 359);
  EXPECT_GE(GlobBluMed_WaitRot, 7000);
  EXPECT_LE(GlobBluMed_WaitRot, 9000);
  EXPECT_GT(frames, 300);  // 0.05 a ms: about 7 s
  const int wait = GlobBluMed_WaitRot;
  // This leaves 20 ms of the wait, so the angle must still be 359. The next 20 ms use it up, and
  // in the same update the angle goes to 0 and may already advance by about 1 degree, hence the
  // bound of 5 rather than an exact 0.
  Tick(wait - 20);
  UpdateFintsForFgrDraw();
  EXPECT_FLOAT_EQ(GlobBluMed_YUg, 359);
  Tick(20);
  UpdateFintsForFgrDraw();
  EXPECT_EQ(GlobBluMed_WaitRot, 0);
  EXPECT_LT(GlobBluMed_YUg, 5);  // snapped to 0, then the turn starts again
}

TEST_F(Scenery, AmmunitionPhaseWrapsAndMedalLookSwitchWaits) {
  // PatronsFintSc_Spe1 remembers the last count seen, so starting it at the current count means
  // that the phase moves only when the count next changes. Phase 3 is the last one and must go to
  // 0, not 4.
  PatronsFintSc_Spe1 = PatronsFintSc.count;
  PatronsFintSc_Spe2 = 3;
  const int c = PatronsFintSc.count;
  while (PatronsFintSc.count == c) {
    Tick(15);
    UpdateFintsForFgrDraw();
  }
  EXPECT_EQ(PatronsFintSc_Spe2, 0);
  EXPECT_EQ(PatronsFintSc_Spe1, PatronsFintSc.count);

  // A wait of 0 flips the flag on the next update and loads a new wait that depends on the new
  // state: 4000 ms after turning to 1, 3000 ms after turning back to 0.
  GlobMed_WaitEnvi = 0;
  GlobMed_FlagEnvi = 0;
  Tick(20);
  UpdateFintsForFgrDraw();
  EXPECT_EQ(GlobMed_FlagEnvi, 1);
  EXPECT_EQ(GlobMed_WaitEnvi, 4000);
  Tick(4000);
  UpdateFintsForFgrDraw();
  EXPECT_EQ(GlobMed_FlagEnvi, 0);
  EXPECT_EQ(GlobMed_WaitEnvi, 3000);
}

TEST_F(Scenery, AnimatorsAdvanceOnTheClockAndTheOrbitHasLengthThree) {
  for (t_FintFloat* f : {&TorusRotate1, &Snar1_VertFint}) f->timer.start = gMilli;
  const float torus = TorusRotate1.value, shot = Snar1_VertFint.value;
  Tick(150);
  UpdateFintsForFgrDraw();
  EXPECT_NE(TorusRotate1.value, torus);
  // 150 ms are ten steps of 15 ms at 5 degrees each, so 50. Adding 360 before fmod keeps the
  // difference positive across the wrap: going from 340 to 30 still counts as 50.
  EXPECT_NEAR(std::fmod(Snar1_VertFint.value - shot + 360, 360), 50, 0.01f);  // 5 per 15 ms
  Tick(150);
  UpdateFintsForFgrDraw();
  const mV3& o = GlobPriv_WarBallOrbit1;
  EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 3, 0.001f);
  // Starting below its range, the wedge value is put on the range.
  EXPECT_GE(GabarKlin_Fint1.value, 0.8f);
  EXPECT_LE(GabarKlin_Fint1.value, 2.1f);
}

// ---- Trees ------------------------------------------------------------------

struct TreeSet {
  // The objects sit in one array so that Drawn can turn a queued pointer back into an index by
  // subtraction. 210 places leave room for more trees than the queue accepts.
  t_Fgr f[210];
  t_Fgr& At(int i, float x, float z) {
    f[i].ClearAll();
    f[i].SetPos(x, 0, z);
    return f[i];
  }
};

// The drawn order as indices into the set.
std::vector<int> Drawn(const TreeSet& s) {
  std::vector<int> out;
  // Without sorting, the draw order is the queue itself, masPFgrAlfaTree1; otherwise it is the
  // sorted copy in masPFgrAlfaTree2. The range to draw runs from the start offset up to but not
  // including the edge offset, and empty entries are skipped.
  t_Fgr* const* list = masPFgrAlfaTree_WOSort != 0 ? masPFgrAlfaTree1 : masPFgrAlfaTree2;
  for (int i = masPFgrAlfaTree_StartOfsForDraw; i < masPFgrAlfaTree_EdgeOfsForDraw; ++i)
    if (list[i] != nullptr) out.push_back(static_cast<int>(list[i] - s.f));
  return out;
}

TEST_F(Scenery, TreesComeOutFarToNearInSquareRings) {
  TreeSet s;
  // Distances (the larger of |x| and |z|): 3, 700, 40, 12, 4, 250, 80, 5.
  const float xz[8][2] = {{3, 1}, {-700, 0}, {10, 40}, {-12, 0}, {0, -4}, {250, 2}, {-30, 80},
                          {5, -5}};
  for (int i = 0; i < 8; ++i) masPFgrAlfaTree_Add(&s.At(i, xz[i][0], xz[i][1]));
  masPFgrAlfaTree_Sort();
  // 3, 4 and 5 share the ring of half 5 (borders in): queued later, drawn earlier.
  const std::vector<int> want = {1, 5, 6, 2, 3, 7, 4, 0};
  EXPECT_EQ(Drawn(s), want);
  // The sorted list is packed against its end: the edge is 201 and eight trees begin at 201 - 8 =
  // 193. The nearest tree is therefore in entry 200, drawn last.
  EXPECT_EQ(masPFgrAlfaTree_EdgeOfsForDraw, 201);
  EXPECT_EQ(masPFgrAlfaTree_StartOfsForDraw, 193);

  masPFgrAlfaTree_ZeroInit();
  org2n[org2::AlfaTreeNoSort] = 1;
  for (int i = 0; i < 8; ++i) masPFgrAlfaTree_Add(&s.f[i]);
  masPFgrAlfaTree_Sort();
  EXPECT_EQ(Drawn(s), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  org2n[org2::AlfaTreeNoSort] = 0;
}

TEST_F(Scenery, TheQueueTakes200TreesAFrame) {
  TreeSet s;
  // The tree's index is also its distance, 0 to 200. Entries start at 1, so tree 199 takes entry
  // 200 and tree 200 is dropped although it is the farthest; the queue keeps the first 200 added,
  // not the nearest.
  for (int i = 0; i < 201; ++i) masPFgrAlfaTree_Add(&s.At(i, 0, static_cast<float>(i)));
  EXPECT_EQ(masPFgrAlfaTree_NowKlv, 200);
  EXPECT_EQ(masPFgrAlfaTree1[200], &s.f[199]);
  masPFgrAlfaTree_Sort();
  const std::vector<int> d = Drawn(s);
  ASSERT_EQ(d.size(), 200u);
  EXPECT_EQ(d.front(), 199);
  EXPECT_EQ(d.back(), 0);
  EXPECT_EQ(masAlfaTreeGabarSort[99], 1000);
  EXPECT_EQ(masAlfaTreeGabarSortHf[0], 5);
}

// ---- Stones and bushes ------------------------------------------------------

t_Fgr& KustObject(t_Fgr& f, int edge, int kust = 1) {
  // The object is cleared first because the tests reuse objects. A kust of 1 asks for a bush patch
  // and 0 for a stone patch, edge is the number of cells along a side, and box.hx is half the
  // patch's width.
  f.ClearAll();
  f.n[n_Fgr__Wrk] = wrk_KustLug;
  f.n[n_Fgr_IgnorCDTest] = kust;
  f.n[n_Fgr_SklonJump] = edge;
  f.SetPos(5, 10, 7);
  f.box.hx = 20;
  return f;
}

TEST_F(Scenery, BushObjectsTakePatchesFromFourUntilThePoolIsFull) {
  ArenV[1].EtapNom = 13;
  static t_Fgr f[250];
  // Indices 0 to 3 are not given to objects, so 247 objects fill 4 to 250. The three extra
  // requests below must each return 0 and leave the object's index at 0, yet write the log line
  // only once between them.
  for (int i = 0; i < 247; ++i) {
    KustObject(f[i], 3);
    ASSERT_EQ(GrassPiv_FgrFillNext(&f[i]), 4 + i);
  }
  EXPECT_EQ(f[0].n[n_Fgr_OnSurface], 4);
  EXPECT_EQ(GrassPiv2[4].Kind, 2);
  EXPECT_EQ(GrassPiv2[4].Owner, &f[0]);
  EXPECT_FLOAT_EQ(GrassPiv2[4].Half, 20);
  EXPECT_FLOAT_EQ(GrassPiv2[4].X0, -15);
  EXPECT_EQ(f[246].n[n_Fgr_OnSurface], 250);
  for (int k = 0; k < 3; ++k) {
    KustObject(f[247 + k], 3);
    EXPECT_EQ(GrassPiv_FgrFillNext(&f[247 + k]), 0);
    EXPECT_EQ(f[247 + k].n[n_Fgr_OnSurface], 0);
  }
  const std::string log = Log();
  const std::string line = "(GrassPiv2Last 250) etap13";
  const size_t at = log.find(line);
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(line, at + 1), std::string::npos);  // once a stage
  // A stone object still finds room in its own pool.
  KustObject(f[249], 3, 0);
  EXPECT_EQ(GrassPiv_FgrFillNext(&f[249]), 4);
  EXPECT_EQ(GrassPiv[4].Kind, 1);
}

TEST_F(Scenery, SmallEdgesBecomeEightAndARefusedPatchStopsAsking) {
  t_Fgr a, b, c;
  KustObject(a, 2);
  EXPECT_EQ(GrassPiv_FgrFillNext(&a), 4);
  EXPECT_EQ(a.n[n_Fgr_SklonJump], 8);
  EXPECT_EQ(GrassPiv2[4].Edge, 8);
  EXPECT_EQ(GrassPiv_FgrFillNext(&a), 0);  // has one
  // An edge of 301 is refused instead of being changed like the small one. The object's index
  // becomes -1, which marks it as turned down, and pool place 5 stays free for the next object.
  KustObject(b, 301);
  EXPECT_EQ(GrassPiv_FgrFillNext(&b), 0);
  EXPECT_EQ(b.n[n_Fgr_OnSurface], -1);
  EXPECT_EQ(GrassPiv2[5].Kind, 0);
  // The kind's update asks only while n[19] is 0 and moves from then on,
  // which a refused object's index does not allow.
  EXPECT_EQ(GrassPiv_FgrFillNext(&b), 0);
  EXPECT_EQ(GrassPiv_FgrSendPos(&b), 0);
  EXPECT_EQ(GlobKontrol_NextGrass2, 5);
  KustObject(c, 301);
  GrassPiv_FgrFillNext(&c);
  const std::string log = Log();
  const size_t at = log.find("Grass patch refused: edge 301");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("Grass patch refused", at + 1), std::string::npos);
}

TEST_F(Scenery, PatchInitRefusesBadEdgesKindsAndASpentBudget) {
  typeGrassPivot p;
  ASSERT_EQ(p.Init(1, 10, mV3(0, 0, 0), 50), 1);
  for (const int edge : {2, 301})
    EXPECT_EQ(p.Init(1, edge, mV3(9, 9, 9), 5), 0) << edge;
  EXPECT_EQ(p.Init(0, 10, mV3(9, 9, 9), 5), 0);
  EXPECT_EQ(p.Edge, 10);  // left as it was
  EXPECT_FLOAT_EQ(p.Step, 10);
  // A patch of edge 3 uses 9 cells, so 2000111 + 9 = 2000120 is still granted. At that count the
  // next request is refused, whatever its size would release.
  GlobKontrol_GrassByteKlv = 2000111;
  EXPECT_EQ(p.Init(1, 3, mV3(0, 0, 0), 5), 1);
  EXPECT_EQ(p.Init(1, 3, mV3(0, 0, 0), 5), 0);  // 2000120 reached
  p.Sbros();
  EXPECT_EQ(GlobKontrol_GrassByteKlv, 2000120);  // freeing does not give cells back
  EXPECT_EQ(p.Kind, 0);
  EXPECT_EQ(p.Owner, nullptr);
}

TEST_F(Scenery, LayoutsFillAboutHalfTheCellsWithTheirPresets) {
  typeGrassPivot p;
  for (int layout : {1, 2, 3}) {
    // Each round starts from a new grid of 40 * 40 = 1600 cells, so half is 800; the tolerance of
    // 120 allows for the random filling. Layout 1 uses presets 1 to 8, layout 2 uses 21 to 28, and
    // layout 3 leaves the grid empty.
    ASSERT_EQ(p.Init(1, 40, mV3(0, 0, 0), 100), 1);
    GrassPiv_InitCase(&p, layout);
    int filled = 0;
    for (int i = 0; i < p.CellKlv; ++i) {
      const int c = p.Cells[i];
      if (c == 0) continue;
      ++filled;
      if (layout == 1) EXPECT_TRUE(c >= 1 && c <= 8) << c;
      else EXPECT_TRUE(c >= 21 && c <= 28) << c;
    }
    if (layout == 3) EXPECT_EQ(filled, 0);
    else EXPECT_NEAR(filled, 800, 120) << layout;
  }
  GrassPiv_InitCase(nullptr, 1);
}

TEST_F(Scenery, SendPosRefusesOwnPatchesAndIndicesOutsideThePool) {
  const struct {
    // Objects may move patches 4 to 250 in the bush pool and 4 to 180 in the stone pool. Lower
    // indices are not theirs, and -1 is the mark of a refused request.
    int index, kust, want;
  } rows[] = {{3, 1, 0}, {0, 0, 0}, {-1, 1, 0}, {4, 1, 1}, {250, 1, 1}, {251, 1, 0},
              {180, 0, 1}, {181, 0, 0}};
  for (const auto& r : rows) {
    t_Fgr f;
    KustObject(f, 8, r.kust);
    f.n[n_Fgr_OnSurface] = r.index;
    EXPECT_EQ(GrassPiv_FgrSendPos(&f), r.want) << r.index << "/" << r.kust;
  }
  EXPECT_EQ(GrassPiv_FgrSendPos(nullptr), 0);
  t_Fgr f;
  KustObject(f, 10);
  ASSERT_EQ(GrassPiv_FgrFillNext(&f), 4);
  f.SetPos(100, 0, -50);
  // A negative half width is taken by its size, 30. The patch then starts at 100 - 30 = 70 and -50
  // - 30 = -80, and its step is 60 / 10 = 6. The cells themselves need no new Init.
  f.box.hx = -30;
  EXPECT_EQ(GrassPiv_FgrSendPos(&f), 1);
  EXPECT_FLOAT_EQ(GrassPiv2[4].Half, 30);
  EXPECT_FLOAT_EQ(GrassPiv2[4].X0, 70);
  EXPECT_FLOAT_EQ(GrassPiv2[4].Z0, -80);
  EXPECT_FLOAT_EQ(GrassPiv2[4].Step, 6);
}

TEST_F(Scenery, PresetsOffsetAndMeshesWithTheNearPlayerChoice) {
  const struct {
    int preset;
    float dx, dz;
    int mesh;
  } rows[] = {{1, -1.5f, -1.2f, 33}, {3, -0.9f, 1.6f, 39}, {8, 3.8f, -2.4f, 43},
              {21, -0.9f, -0.6f, 89}, {22, 0.5f, -0.8f, 90}, {26, 2.5f, -3.8f, 89},
              {28, -3.3f, 1.5f, 90}, {0, 0, 0, -1}, {9, 0, 0, -1}, {20, 0, 0, -1}};
  // The player is kept far away here so that the presets give their fixed meshes. Numbers outside
  // the two preset ranges, such as 0, 9 and 20, shift nothing and give mesh -1.
  HeroV[1].pos = mV3(1000, 0, 1000);
  for (const auto& r : rows) {
    float x = 10, z = 20;
    GrassPiv_anPresetSdvig(r.preset, x, z);
    EXPECT_FLOAT_EQ(x, 10 + r.dx) << r.preset;
    EXPECT_FLOAT_EQ(z, 20 + r.dz) << r.preset;
    EXPECT_EQ(GrassPiv_PresetMesh(r.preset, 0, 0), r.mesh) << r.preset;
  }
  // A player exactly 24 away on both axes still counts as near. Presets 22, 24 and 28 then pick at
  // random among meshes 102 to 106, and 200 draws are enough to meet all five, while preset 25
  // keeps its mesh 91.
  HeroV[1].pos = mV3(24, 0, -24);  // on the square's corner
  for (int preset : {22, 24, 28}) {
    bool seen[107] = {};
    for (int i = 0; i < 200; ++i) {
      const int m = GrassPiv_PresetMesh(preset, 0, 0);
      ASSERT_TRUE(m >= 102 && m <= 106) << m;
      seen[m] = true;
    }
    for (int m = 102; m <= 106; ++m) EXPECT_TRUE(seen[m]) << preset << " " << m;
    EXPECT_EQ(GrassPiv_PresetMesh(25, 0, 0), 91);
  }
}

// ---- Shadow polygons --------------------------------------------------------

TEST(ShadowTable, IndexTableIsAFanOfFourPerPolygon) {
  opt_ShadowPoly_InitInd();
  // Vertices are numbered from 1, the centre first and then the four corners. Polygon n, counted
  // from 0, starts at index 12 * n with vertex 5 * n + 1, so index 36000 belongs to polygon 3000
  // and vertex 15001.
  const unsigned first[12] = {1, 2, 5, 1, 3, 2, 1, 4, 3, 1, 5, 4};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(opt_ShadowPoly_Ind[i], first[i]);
  EXPECT_EQ(opt_ShadowPoly_Ind[12], 6u);
  EXPECT_EQ(opt_ShadowPoly_Ind[36000], 15001u);  // polygon 3000's centre
  EXPECT_EQ(opt_ShadowPoly_Ind[36012 - 1], 15004u);
  EXPECT_EQ(opt_ShadowPoly_Ind[36012 - 2], 15005u);
}

class Shadows : public Scenery {
 protected:
  void SetUp() override {
    Scenery::SetUp();
    FlatGround(10);
  }
  t_Fgr& Cube(int slot, float x, float z, int kind = wrk_Kubik) {
    return simfx::Live(Kub, slot, kind, mV3(x, 12, z), 1, 1, 1);
  }
};

TEST_F(Shadows, CubeOnFlatGroundSitsAboveIt) {
  t_Fgr& c = Cube(0, 10, 20);
  ts_ShadowPoly::opt_ShadowPoly_Add(&c);
  // The field holds the number of the polygon's first vertex, and 0 means that there is no
  // polygon. After one polygon the next free vertex is 6 and 12 indices are drawn.
  ASSERT_EQ(c.n[n_Fgr_ShadowFanAgent], 1);
  EXPECT_EQ(c.n[n_Fgr_ShadowType], 1);
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 12);
  EXPECT_EQ(opt_ShadowPoly_NowAddIn, 6);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[1][1], 10.2f, 1e-4f);
  for (int v = 2; v <= 5; ++v) EXPECT_NEAR(opt_ShadowPoly_VtxBuf[v][1], 10.15f, 1e-4f) << v;
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[1][0], 10);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[2][0], 13);  // (+3, +3)
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[2][2], 23);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[4][0], 7);   // (-3, -3)
  const float uv[5][2] = {{0.5f, 0.5f}, {1, 0}, {0, 0}, {0, 1}, {1, 1}};
  for (int v = 0; v < 5; ++v) {
    EXPECT_FLOAT_EQ(opt_ShadowPoly_UVBuf[1 + v][0], uv[v][0]);
    EXPECT_FLOAT_EQ(opt_ShadowPoly_UVBuf[1 + v][1], uv[v][1]);
  }
  EXPECT_FLOAT_EQ(opt_ShadowPoly_ClrBuf[3][0], 0.2f);
  // A corner over no ground keeps the centre's height.
  t_Fgr& e = Cube(1, 509, 0);
  ts_ShadowPoly::opt_ShadowPoly_Add(&e);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[6 + 1][1], 10.15f, 1e-4f);  // (+3, +3): off the piece
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[6 + 2][1], 10.15f, 1e-4f);
}

TEST_F(Shadows, AYawTurnsTheCorners) {
  t_Fgr& c = Cube(0, 0, 0, wrk_GabarBriket);  // 5 x 3
  c.n[n_Fgr_VersWrkIFC] = 1;
  ts_ShadowPoly::opt_ShadowPoly_Add(&c);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[2][0], 5);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[2][2], 3);
  // UpdVerts rewrites the five vertices the object already owns, so a turned object keeps its
  // polygon and the index count does not grow.
  c.nf[nf_Fgr_RotY] = 90;
  ts_ShadowPoly::opt_ShadowPoly_UpdVerts(&c);
  // (+5, +3) turned by -90 degrees about y.
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[2][0], -3, 1e-4f);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[2][2], 5, 1e-4f);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[4][0], 3, 1e-4f);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[4][2], -5, 1e-4f);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[2][1], 10.07f, 1e-4f);
}

TEST_F(Shadows, HiddenPlacesAreReusedOnceAndForgottenByTheirOwners) {
  t_Fgr& a = Cube(0, 0, 0);
  t_Fgr& b = Cube(1, 20, 0);
  t_Fgr& c = Cube(2, 40, 0);
  for (t_Fgr* f : {&a, &b}) ts_ShadowPoly::opt_ShadowPoly_Add(f);
  // Hiding lifts the vertices by 9999 and clears the owner's number; the indices stay in the drawn
  // range. Only one freed place is remembered, so after both calls it is still a's place 1, not
  // b's place 6.
  opt_ShadowPoly_ShadowOff(&a);  // both taken in one frame
  opt_ShadowPoly_ShadowOff(&b);
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[1][1], 10.2f + 9999, 0.01f);
  EXPECT_EQ(opt_ShadowPoly_NowFreePlace, 1);
  EXPECT_EQ(a.n[n_Fgr_ShadowFanAgent], 0);
  opt_ShadowPoly_ShadowOff(&a);  // a second hide frees nothing twice
  EXPECT_NEAR(opt_ShadowPoly_VtxBuf[1][1], 10.2f + 9999, 0.01f);
  ts_ShadowPoly::opt_ShadowPoly_Add(&c);
  EXPECT_EQ(c.n[n_Fgr_ShadowFanAgent], 1);  // the first freed place
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 24);
  // a placed again elsewhere gets a new polygon and leaves c's alone.
  a.SetPos(0, 12, 60);
  // c has taken the remembered place 1 and places 1 to 10 have been handed out, so a must get 11.
  // Had a kept its old number, it would now move c's shadow.
  SetShadowPolyUni(&a);
  EXPECT_EQ(a.n[n_Fgr_ShadowFanAgent], 11);  // b's place is lost until the next level
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[1][0], 40);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[11][2], 60);
  // Big cubes get no polygon.
  t_Fgr& big = Cube(3, 0, 90);
  big.n[n_Fgr_VersWrkIFC] = 1000;
  SetShadowPolyUni(&big);
  EXPECT_EQ(big.n[n_Fgr_ShadowType], 0);
  EXPECT_EQ(big.n[n_Fgr_ShadowFanAgent], 0);
}

TEST_F(Shadows, KindsTintTheirShadows) {
  const struct {
    int kind, sub;
    float centre[4], corner[4];
  } rows[] = {
      {wrk_Kubik, 0, {0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.2f, 1}},
      {wrk_GabarKlin, 0, {0.4f, 0.3f, 0.35f, 0.8f}, {0.2f, 0.2f, 0.2f, 1}},
      {wrk_Kubik_Rnd, 0, {0.4f, 0.5f, 0.5f, 1}, {0.4f, 0.5f, 0.5f, 1}},
      {wrk_Kubik_UniK, 0, {0, 0.1f, 0.1f, 1}, {0, 0.1f, 0.1f, 1}},
      {wrk_GabarBriket, 1, {0.6f, 0.6f, 0.6f, 1}, {1, 0.7f, 0.7f, 0.85f}},
      {wrk_GabarBriket, 2, {0.6f, 0.6f, 0.6f, 1}, {1, 1, 1, 0.85f}},
      {wrk_FishPoint, 0, {0.1f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}},
      {wrk_OnlyDekor, 0, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f, 0.4f}},
      {wrk_TelePort, 0, {1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const auto& r : rows) {
    t_Fgr f;
    f.ClearAll();
    f.n[n_Fgr__Wrk] = r.kind;
    f.n[n_Fgr_VersWrkIFC] = r.sub;
    // The object's own colour is set to four different values so that the rows show where it is
    // used: wrk_OnlyDekor takes all four, wrk_FishPoint takes the colour but forces alpha to 1,
    // and the other kinds ignore it.
    f.nf[nf_Fgr_ClrR] = 0.1f, f.nf[nf_Fgr_ClrG] = 0.2f, f.nf[nf_Fgr_ClrB] = 0.3f;
    f.nf[nf_Fgr_ClrA] = 0.4f;
    ts_ShadowPoly::zVersh0(&f, 100);
    ts_ShadowPoly::zVersh3(&f, 103);
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(opt_ShadowPoly_ClrBuf[100][k], r.centre[k]) << r.kind << "/" << k;
      EXPECT_FLOAT_EQ(opt_ShadowPoly_ClrBuf[103][k], r.corner[k]) << r.kind << "/" << k;
    }
  }
  // Alpha is the first argument but is stored last, in component 3. 15001 is the highest vertex
  // still written; 15002 and -1 must be ignored, and the 7 in entry 0 shows whether a rejected
  // number was redirected there.
  ts_ShadowPoly::ARGB_To(15001, 0.5f, 0.1f, 0.2f, 0.3f);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_ClrBuf[15001][3], 0.5f);
  opt_ShadowPoly_ClrBuf[0][0] = 7;
  ts_ShadowPoly::ARGB_To(15002, 1, 1, 1, 1);
  ts_ShadowPoly::ARGB_To(-1, 1, 1, 1, 1);
  EXPECT_FLOAT_EQ(opt_ShadowPoly_ClrBuf[0][0], 7);
}

TEST_F(Shadows, TheTableStopsAt3000Polygons) {
  t_Fgr& c = Cube(0, 0, 0);
  for (int i = 0; i < 3000; ++i) {
    // Clearing the number makes the same cube ask for a new polygon each time. The 3000th starts
    // at vertex 2999 * 5 + 1 = 14996 and brings the indices to 3000 * 12 = 36000.
    c.n[n_Fgr_ShadowFanAgent] = 0;
    ts_ShadowPoly::opt_ShadowPoly_Add(&c);
  }
  EXPECT_EQ(c.n[n_Fgr_ShadowFanAgent], 14996);
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 36000);
  c.n[n_Fgr_ShadowFanAgent] = 0;
  ts_ShadowPoly::opt_ShadowPoly_Add(&c);
  EXPECT_EQ(c.n[n_Fgr_ShadowFanAgent], 0);  // full: no polygon
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 36000);
  opt_ShadowPoly_BeforeAdd();
  EXPECT_EQ(opt_ShadowPoly_NowAddIn, 1);
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 0);
}

TEST_F(Shadows, ShadowBaseRulesPerKindAndTheAxisAlignedVariant) {
  t_Fgr& t = Cube(0, 0, 0, wrk_VragPushka);
  t.n[n_Fgr_u7] = 1;
  ShadowParamsForWrk(&t);
  EXPECT_EQ(t.n[n_Fgr_ShadowType], 0);  // no base while n[40] is set
  t.n[n_Fgr_u7] = 0;
  ShadowParamsForWrk(&t);
  EXPECT_FLOAT_EQ(t.nf[nf_Fgr_XShadowGbr], 15);
  EXPECT_NEAR(t.nf[nf_Fgr_YC_Shadow], 10.38f, 1e-4f);
  t_Fgr& s = Cube(1, 0, 0, wrk_Stolb);
  s.n[n_Fgr_VersWrkIFC] = 4;
  ShadowParamsForWrk(&s);
  EXPECT_EQ(s.n[n_Fgr_ShadowType], 0);
  // A type of -1 blocks the search, so the half widths stay 0. With type 0 the same call raises
  // 0.01 to the minimum of 0.1, takes -2 as 2 and sets the type to 1. The axis-aligned variant
  // below has no such minimum and does not touch the type.
  s.n[n_Fgr_ShadowType] = -1;
  Fgr_SetFindShadowBase(&s, 0.01f, -2, 0);
  EXPECT_FLOAT_EQ(s.nf[nf_Fgr_XShadowGbr], 0);  // below 0: nothing
  s.n[n_Fgr_ShadowType] = 0;
  Fgr_SetFindShadowBase(&s, 0.01f, -2, 0);
  EXPECT_FLOAT_EQ(s.nf[nf_Fgr_XShadowGbr], 0.1f);
  EXPECT_FLOAT_EQ(s.nf[nf_Fgr_ZShadowGbr], 2);
  EXPECT_EQ(s.n[n_Fgr_ShadowType], 1);
  t_Fgr& m = Cube(2, 0, 0);
  Fgr_SetFindShadowBaseUniAxis(&m, -0.01f, 0.5f);
  EXPECT_FLOAT_EQ(m.nf[nf_Fgr_XShadowGbr], 0.01f);
  EXPECT_EQ(m.n[n_Fgr_ShadowType], 0);  // unchanged
  EXPECT_NEAR(m.nf[nf_Fgr_Y3_Shadow], 10.5f, 1e-4f);
}

TEST(EditorCounters, ResetsZeroTheirGroups) {
  VisKlv_Wall = VisKlv_HeroLand = 3;
  ALLKlv_Wall = ALLKlv_zps2 = 4;
  // The two groups are reset separately: clearing the visible counts must leave the totals at 4
  // until their own reset runs.
  VisKlvFgr_ResetOnStartKadr();
  EXPECT_EQ(VisKlv_Wall + VisKlv_HeroLand, 0);
  EXPECT_EQ(ALLKlv_zps2, 4);
  ALLKlvFgr_ResetOnStartKadr();
  EXPECT_EQ(ALLKlv_Wall + ALLKlv_zps2, 0);
}

}  // namespace
