// Cube colours and the after-load colour exchange; figure names, the editor
// selection, draw-distance test, blink mask and the input-group map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "game/game.h"
#include "menu/menu.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "app/resources.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "tests/world/world_test_util.h"

namespace {

// Pairs an exchange group's code with the colour numbers that may trade places in it. Codes 221 to
// 226 cover the six pairs of colours 1 to 4, 231 to 234 the triples, and 240 all four.
struct GroupSpec {
  int code;
  std::vector<int> colours;
};
const GroupSpec kSpecs[] = {{221, {1, 2}},    {222, {1, 3}},    {223, {1, 4}},    {224, {2, 3}},
                            {225, {2, 4}},    {226, {3, 4}},    {231, {1, 2, 3}}, {232, {1, 2, 4}},
                            {233, {1, 3, 4}}, {234, {2, 3, 4}}, {240, {1, 2, 3, 4}}};
const int kCubeKinds[] = {wrk_Kubik, wrk_Kubik_Spring, wrk_Kubik_Harvi};

// The cube slots and the FgrKubSClr counters are globals, so they are cleared on both sides of a
// test; a leftover cube would be collected by the next AfterLoadSwapProc and shift its counts.
class KubColors : public ::testing::Test {
 protected:
  void SetUp() override {
    Kub.ClearSlots();
    FgrKubSClr_ReInit();
  }
  void TearDown() override {
    Kub.ClearSlots();
    FgrKubSClr_ReInit();
  }
  t_Fgr& Cube(int slot, int kind, int colour, int group) {
    t_Fgr& f = Kub.fgr[slot];
    MakeLive(f, kind);
    // The colour is held twice, as a number in n_Fgr_u1 and as the channels Kub_SetColors writes,
    // and the exchange test compares the two.
    f.n[n_Fgr_u1] = colour;
    f.n[n_Fgr_SpecSwap] = group;
    Kub_SetColors(&f, colour);
    return f;
  }
  // (group, colour) -> cubes.
  static std::map<std::pair<int, int>, int> Counts() {
    std::map<std::pair<int, int>, int> m;
    for (int i = 0; i <= Kub.capacity; ++i) {
      const t_Fgr& f = Kub.fgr[i];
      if (f.n[n_Fgr_Status]) ++m[{f.n[n_Fgr_SpecSwap], f.n[n_Fgr_u1]}];
    }
    return m;
  }
};

TEST_F(KubColors, EveryGroupKeepsItsColourCountsOverFiftySeeds) {
  int moved = 0;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    Kub.ClearSlots();
    FgrKubSClr_ReInit();
    Rand2Seed(seed);
    int slot = 0;
    for (const GroupSpec& g : kSpecs) {
      // Eleven groups of at most 30 cubes plus the three odd ones below come to 333 slots at most,
      // which fits colourBefore's 501 entries.
      const int klv = Rand2(1, 30);
      for (int i = 0; i < klv; ++i) {
        const int c = g.colours[Rand2(0, static_cast<int>(g.colours.size()) - 1)];
        Cube(slot++, kCubeKinds[i % 3], c, g.code);
      }
    }
    Cube(slot++, wrk_Kubik, 3, 221);       // green is not in red-yellow
    Cube(slot++, wrk_Kubik_Rnd, 1, 221);   // not an exchanged kind
    Cube(slot++, wrk_Kubik, 6, 240);       // not an exchanged colour
    const auto before = Counts();
    int colourBefore[501];
    for (int i = 0; i < slot; ++i) colourBefore[i] = Kub.fgr[i].n[n_Fgr_u1];
    // AfterLoadSwapProc collects the cubes and counts their colours; AfterLoadSwapKub_AllExe then
    // deals the counted colours out again, so it has to come second.
    Kub.AfterLoadSwapProc();
    AfterLoadSwapKub_AllExe();
    EXPECT_EQ(Counts(), before) << seed;
    for (int i = 0; i < slot; ++i) {
      const t_Fgr& f = Kub.fgr[i];
      moved += f.n[n_Fgr_u1] != colourBefore[i];
      // A fresh figure painted from the final number shows which channels belong to it; a swap
      // that changed the number alone would leave the cube in its old colour.
      t_Fgr ref;
      Kub_SetColors(&ref, f.n[n_Fgr_u1]);
      EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrR], ref.nf[nf_Fgr_ClrR]);
      EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrB], ref.nf[nf_Fgr_ClrB]);
    }
    for (int i = slot - 3; i < slot; ++i) EXPECT_EQ(Kub.fgr[i].n[n_Fgr_u1], colourBefore[i]);
  }
  // The count check above would also pass for an exchange that does nothing, so real movement is
  // required here.
  EXPECT_GT(moved, 100);  // the arrangement does change
}

// Group 223 trades colours 1 and 4, so the cube of colour 2 is skipped: four of the five are
// counted, three red and one blue. The exchange uses both counters up and leaves that cube at 2.
TEST_F(KubColors, AYellowCubeMarked223IsNotCollected) {
  Cube(1, wrk_Kubik, 1, 223);
  Cube(2, wrk_Kubik, 1, 223);
  Cube(3, wrk_Kubik, 1, 223);
  Cube(4, wrk_Kubik, 4, 223);
  t_Fgr& yellow = Cube(5, wrk_Kubik, 2, 223);
  Kub.AfterLoadSwapProc();
  EXPECT_EQ(FgrKubSClr223_Now, 4);
  EXPECT_EQ(FgrKubSClr223_RedKlv, 3);
  EXPECT_EQ(FgrKubSClr223_BlueKlv, 1);
  AfterLoadSwapKub_AllExe();
  EXPECT_EQ(yellow.n[n_Fgr_u1], 2);
  EXPECT_EQ(FgrKubSClr223_RedKlv, 0);
  EXPECT_EQ(FgrKubSClr223_BlueKlv, 0);
  const auto c = Counts();
  EXPECT_EQ(c.at({223, 1}), 3);
  EXPECT_EQ(c.at({223, 4}), 1);
}

// Collection ends after 201 cubes, here slots 0 to 200. Colour 1 falls on slots 0, 4 and so on to
// 200, which makes 51. Slots 201 to 249 must keep the colour they were given.
TEST_F(KubColors, OnlyTheFirst201CubesOfAGroupTakePart) {
  Rand2Seed(9);
  for (int i = 0; i < 250; ++i) Cube(i, wrk_Kubik, 1 + i % 4, 240);
  Kub.AfterLoadSwapProc();
  EXPECT_EQ(FgrKubSClr240_Now, 201);
  EXPECT_EQ(FgrKubSClr240_R + FgrKubSClr240_Y + FgrKubSClr240_G + FgrKubSClr240_B, 201);
  EXPECT_EQ(FgrKubSClr240_R, 51);
  std::map<int, int> first;
  for (int i = 0; i < 201; ++i) ++first[Kub.fgr[i].n[n_Fgr_u1]];
  AfterLoadSwapKub_RYGB_Exe();
  std::map<int, int> after;
  for (int i = 0; i < 201; ++i) ++after[Kub.fgr[i].n[n_Fgr_u1]];
  EXPECT_EQ(after, first);
  for (int i = 201; i < 250; ++i) EXPECT_EQ(Kub.fgr[i].n[n_Fgr_u1], 1 + i % 4);
  EXPECT_EQ(FgrKubSClr240_R + FgrKubSClr240_Y + FgrKubSClr240_G + FgrKubSClr240_B, 0);
}

// The workers change the caller's counters, spending one per painted figure, and return 0 once
// nothing is left. A null figure spends nothing, so the second call still finds b at 1 and paints
// its colour, 2.
TEST_F(KubColors, WorkersStopWhenTheCountersAreUsedUp) {
  t_Fgr f;
  int a = 0, b = 1, c = 0, d = 0;
  EXPECT_EQ(AfterLoadSwapKub_xx_Exe(nullptr, a, b, 1, 2), 0);
  EXPECT_EQ(AfterLoadSwapKub_xx_Exe(&f, a, b, 1, 2), 1);
  EXPECT_EQ(f.n[n_Fgr_u1], 2);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(AfterLoadSwapKub_xx_Exe(&f, a, b, 1, 2), 0);
  c = 1;
  EXPECT_EQ(AfterLoadSwapKub_xxx_Exe(&f, a, b, c, 1, 2, 3), 1);
  EXPECT_EQ(f.n[n_Fgr_u1], 3);
  EXPECT_EQ(AfterLoadSwapKub_xxx_Exe(&f, a, b, c, 1, 2, 3), 0);
  d = 1;
  EXPECT_EQ(AfterLoadSwapKub_x4_Exe(&f, a, b, c, d, 1, 2, 3, 4), 1);
  EXPECT_EQ(f.n[n_Fgr_u1], 4);
  EXPECT_EQ(AfterLoadSwapKub_x4_Exe(&f, a, b, c, d, 1, 2, 3, 4), 0);
}

TEST(KubPalette, ColoursAndRandomCubes) {
  const struct {
    int number;
    float r, g, b;
  } pal[] = {{1, 0.98f, 0, 0.07f},  {2, 0.9f, 0.9f, 0},     {3, 0.15f, 1, 0.5f},
             {4, 0.05f, 0.1f, 0.98f}, {6, 0.1f, 0.05f, 0.025f}, {50, 0.95f, 0.92f, 0.9f},
             {7, 0, 0, 0}};
  for (const auto& p : pal) {
    t_Fgr f;
    // Alpha is set beforehand to show that Kub_SetColors leaves it alone.
    f.nf[nf_Fgr_ClrA] = 0.5f;
    Kub_SetColors(&f, p.number);
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrR], p.r) << p.number;
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrG], p.g);
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrB], p.b);
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrA], 0.5f);
  }
  Rand2Seed(4);
  Glob_KubLastColorForUniK = 9;  // a mark no plain draw gives
  for (int skill = 0; skill <= 5; skill += 5) {
    ski2_now = skill;
    int favoured = 0;
    for (int i = 0; i < 6000; ++i) {
      const int c = GetKubClr_RandFirstQuarta();
      if (c == 9) {
        ++favoured;
      } else {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 4);
      }
    }
    if (skill == 0) EXPECT_EQ(favoured, 0);
    // One draw in six takes the remembered colour at this skill, so 6000 draws give about 1000;
    // 150 is some five standard deviations.
    if (skill == 5) EXPECT_NEAR(favoured, 1000, 150);  // Rand2(0, 5) == 0
  }
  ski2_now = 0;
  Glob_KubLastColorForUniK = 0;
}

TEST(KubPalette, SharedCubeMatrixTurnsAndScales) {
  const float oldA = Kubiki_Vertush.value, oldK = Kubiki_PumpScale.value;
  Kubiki_Vertush.value = 90;
  Kubiki_PumpScale.value = 2;
  KubGenerM4ForMultPrepOTIF();
  // A quarter turn with scale 2: the cosine terms at 0 and 10 vanish, the sine terms at 2 and 8
  // become -2 and 2, and element 5 holds the plain scale.
  const float want[16] = {0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(GPriv_KubGenerM4[i], want[i], 1e-5f) << i;
  Kubiki_Vertush.value = oldA;
  Kubiki_PumpScale.value = oldK;
  // The matrix is computed from the two values on request, so it is rebuilt after they are put
  // back.
  KubGenerM4ForMultPrepOTIF();
}

TEST(FgrNames, NamesAndIndexChecks) {
  EXPECT_STREQ(FgrNameFromWrk(14), "no_name");
  EXPECT_STREQ(FgrNameFromWrk(1801), "Flare");
  EXPECT_STREQ(FgrNameFromWrk(700), "Kubik");
  EXPECT_STREQ(FgrNameFromWrk(12345), "no_name");
  EXPECT_EQ(NomForFgr_n_OK(0), 1);
  EXPECT_EQ(NomForFgr_n_OK(133), 1);
  EXPECT_EQ(NomForFgr_n_OK(134), 0);
  EXPECT_EQ(NomForFgr_n_OK(-1), 0);
  EXPECT_EQ(NomForFgr_nf_OK(82), 1);
  EXPECT_EQ(NomForFgr_nf_OK(83), 0);
}

TEST(FgrNames, BlinkMaskAndCountdown) {
  const struct {
    int t, bits;
  } cases[] = {{0, 9}, {499, 9}, {500, 10}, {999, 10}, {1000, 12}, {1499, 12}, {1500, 15},
               {3499, 15}};
  // Bit 8 stays set while bits 1, 2 and 4 take turns for 500 each; from 1500 on all four are set.
  for (const auto& c : cases) EXPECT_EQ(GetOffNextColorMaskForEdit_Bits(c.t), c.bits) << c.t;
  const int oldFt = gFrameTime;
  GetOffNextColorMaskForEdit_tt2 = 3500;
  gFrameTime = 1000;
  GetOffNextColorMaskForEdit_tt2_Upd();
  EXPECT_EQ(GetOffNextColorMaskForEdit_tt2, 2500);
  for (int i = 0; i < 2; ++i) GetOffNextColorMaskForEdit_tt2_Upd();
  EXPECT_EQ(GetOffNextColorMaskForEdit_tt2, 500);
  // 500 - 1000 falls below zero, so the countdown restarts at the full 3500 and does not carry the
  // -500 over.
  GetOffNextColorMaskForEdit_tt2_Upd();
  EXPECT_EQ(GetOffNextColorMaskForEdit_tt2, 3500);
  gFrameTime = oldFt;
}

TEST(FgrNames, InputGroupMap) {
  const struct {
    int group;
    Fgr_xLineika* c;
  } cases[] = {{1, nullptr},   {2, &Plato},   {3, &i1_m0},  {4, &Zon},      {5, &Kub},
               {6, &Fish},     {7, &Holm},    {8, &FgrWarFly}, {9, nullptr}, {10, nullptr},
               {11, nullptr},  {12, &i1_m1},  {0, nullptr}, {13, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(Glob_GetVVodaPointerByIndex(c.group), c.c) << c.group;
}

// Setting a selection moves the former one, with its position, into the OldSel pair. With the
// auto-link option on, the new figure also goes into the last admin's link 1, unless it is an
// admin itself.
TEST(FgrNames, SelectionHandsOverAndAutoLinks) {
  t_Fgr a, b, admin, admin2;
  MakeLive(a, wrk_GabarNorm, mV3(1, 2, 3));
  MakeLive(b, wrk_GabarNorm);
  MakeLive(admin, wrk_OnlyDekor);
  admin.n[n_Fgr_VersWrkIFC] = 2;
  MakeLive(admin2, wrk_OnlyDekor);
  admin2.n[n_Fgr_VersWrkIFC] = 3;
  FgrGlobManipul_Sel = nullptr;
  FgrGlobManipul_Sel_Set(&a);
  EXPECT_EQ(FgrGlobManipul_Sel, &a);
  org2n[org2::Ed_LastAdminAutoLink] = 1;
  FgrGlobManipul_LastAdmin = &admin;
  FgrGlobManipul_Sel_Set(&b);
  EXPECT_EQ(FgrGlobManipul_OldSel, &a);
  EXPECT_FLOAT_EQ(PosManipul_OldSel.z, 3);
  EXPECT_EQ(admin.pLink[1], &b);
  FgrGlobManipul_Sel_Set(&admin2);  // an admin is not linked to the admin
  EXPECT_EQ(admin.pLink[2], nullptr);
  const int old1 = TestCar_1TBuf, old2 = TestCar_2TBuf;
  ASSERT_EQ(gr_TBuf_Create(0, 4), 1);
  TestCar_1TBuf = 2;
  TestCar_2TBuf = 3;
  TBufUpdate(0, 2, "sel");
  TBufUpdate(0, 3, "old");
  // The row must hold text first, or the zero after the reset would prove nothing.
  ASSERT_GT(gr_TBuf[0][2].Stat[orgT_TBuf_::n_Bukv], 0);
  FgrGlobManipul_Sel_Reset();
  EXPECT_EQ(gr_TBuf[0][2].Stat[orgT_TBuf_::n_Bukv], 0);
  EXPECT_EQ(gr_TBuf[0][3].Stat[orgT_TBuf_::n_Bukv], 0);
  gr_TBuf_Sbros(0);
  TestCar_1TBuf = old1;
  TestCar_2TBuf = old2;
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);
  EXPECT_EQ(FgrGlobManipul_OldSel, &admin2);
  // These globals point at figures on this test's stack and must not outlive them.
  org2n[org2::Ed_LastAdminAutoLink] = 0;
  FgrGlobManipul_LastAdmin = nullptr;
  FgrGlobManipul_OldSel = nullptr;
  ResetMega();
}

TEST(FgrNames, EditorDrawDistance) {
  CCamera cam;
  CCamera* old = Camera1;
  Camera1 = &cam;
  t_Fgr f;
  MakeLive(f, wrk_GabarNorm, mV3(100, 0, 100));
  cam.m_vPosition.set(1000, 0, 1000);
  f.nf[nf_Fgr_DstEndAlfa] = 40;
  // A limit of 40 does not hide the figure even at 900 along each axis, while 200 does.
  EXPECT_EQ(Edit_DstEndAlfaOK(&f), 1);
  f.nf[nf_Fgr_DstEndAlfa] = 200;
  EXPECT_EQ(Edit_DstEndAlfaOK(&f), 0);
  // The offsets are 190, 50 and -190. The straight distance is about 273, yet the figure passes,
  // so the limit of 200 applies per axis; 201 along x alone then fails.
  cam.m_vPosition.set(290, 50, -90);
  EXPECT_EQ(Edit_DstEndAlfaOK(&f), 1);
  cam.m_vPosition.set(301, 0, 100);
  EXPECT_EQ(Edit_DstEndAlfaOK(&f), 0);
  org2n[org2::DrawEditHelpLines] = 1;
  EXPECT_EQ(Edit_DstEndAlfaOK(&f), 1);
  org2n[org2::DrawEditHelpLines] = 0;
  Camera1 = old;
}

}  // namespace
