// The collection grids: inside a world step the box and segment queries
// answer as the full scans do while figures move, are born and die.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/helpers.h"
#include "sim/sim.h"
#include "support/live_fgr.h"
#include "world/world.h"

namespace {

class FgrGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kub.ClearSlots();
    i1_m0.ClearSlots();
    i1_m1.ClearSlots();
    FgrGrid_On = 1;
    FgrGrid_Check = 1;
    FgrGrid_CheckMismatch = 0;
  }
  void TearDown() override {
    FgrGrid_Check = 0;
    FgrGrid_On = 1;
    Kub.ClearSlots();
    i1_m0.ClearSlots();
    i1_m1.ClearSlots();
  }

  // Slots of Kub listed for a cube box of half size h round p.
  static std::vector<int> Listed(const mV3& p, float h) {
    Box0 b;
    b.SinhroToPivot(p.x, p.y, p.z);
    b.SetHalfs(h, h, h);
    wpFgr_Big_Now = 0;
    Kub.ListForBox0_wpFgr_Big(&b, -1, -1);
    std::vector<int> s;
    for (int i = 0; i < wpFgr_Big_Now; ++i) s.push_back(static_cast<int>(wpFgr_Big[i] - Kub.fgr));
    return s;
  }
  static bool Has(const std::vector<int>& v, int slot) {
    for (int s : v)
      if (s == slot) return true;
    return false;
  }
  // Boxes and segments all over the field; each answer is checked against
  // the scan by the check seam.
  static void Sweep() {
    for (int q = 0; q < 200; ++q) {
      const mV3 p(Rand2F(-400, 400, 800), Rand2F(-5, 5, 10), Rand2F(-400, 400, 800));
      Listed(p, Rand2F(0.5f, 60, 100));
      const mV3 e = p + mV3(Rand2F(-150, 150, 300), Rand2F(-3, 3, 6), Rand2F(-150, 150, 300));
      Kub.FirstPereWithOtrez(nullptr, p, e);
    }
  }
};

// Cubes of many sizes strewn round the origin, with the awkward ones among
// them: wider than a grid cell many times over, at a non-finite position,
// and taken through a parent.
void Strew() {
  for (int i = 0; i <= Kub.capacity; ++i) {
    const float h = i % 50 == 0 ? 300.0f : Rand2F(0.5f, 20, 40);
    LiveCube(Kub, i, wrk_Kubik, mV3(Rand2F(-350, 350, 700), 0, Rand2F(-350, 350, 700)), h);
  }
  Kub.fgr[7].obb.pos.x = Kub.fgr[7].obb.pos.z = NAN;
  LiveCube(i1_m0, 1, wrk_Kubik, mV3(100, 0, 100), 1);
  Kub.fgr[9].pLink[0] = &i1_m0.fgr[1];
}

TEST_F(FgrGridTest, QueriesAnswerAsTheScanWhileFiguresMoveAreBornAndDie) {
  Rand2Seed(5);
  Strew();
  for (int step = 0; step < 4; ++step) {
    const FgrGrid_Step armed;
    ASSERT_NE(FgrGrid_Active(&Kub), nullptr);
    Sweep();
    // A figure moved during its own update is found at once at its new place.
    FgrGrid* g = FgrGrid_Active(&Kub);
    g->MarkDirty(20);
    Kub.fgr[20].SetPos(mV3(-600, 0, 600 + step));
    EXPECT_TRUE(Has(Listed(mV3(-600, 0, 600 + step), 1), 20));
    FgrGrid_FlushAll();
    EXPECT_TRUE(Has(Listed(mV3(-600, 0, 600 + step), 1), 20));
    // A collision partner moved by another figure.
    FgrGrid_Touch(&Kub.fgr[30]);
    Kub.fgr[30].SetPos(mV3(600, 0, -600 - step));
    EXPECT_TRUE(Has(Listed(mV3(600, 0, -600 - step), 1), 30));
    // Dead figures drop out; a claimed slot is found where it is placed.
    Kub.fgr[40].n[n_Fgr_Status] = 0;
    Kub.fgr[41].n[n_Fgr_Status] = 0;
    const int born = Kub.GetNextFreeSlot(1);
    ASSERT_TRUE(born == 40 || born == 41);
    LiveCube(Kub, born, wrk_Kubik, mV3(0, 0, 620 + step), 2);
    EXPECT_TRUE(Has(Listed(mV3(0, 0, 620 + step), 1), born));
    // The parent carries its child along.
    i1_m0.fgr[1].obb.pos.x += 3;
    Sweep();
    FgrGrid_FlushAll();
    Sweep();
    // Between steps anything may change.
    for (int i = 50; i < 60; ++i) Kub.fgr[i].SetPos(mV3(Rand2F(-350, 350, 70), 0, Rand2F(-350, 350, 70)));
    Kub.fgr[61].box.SetHalfs(80, 1, 80);
  }
  {
    const FgrGrid_Step armed;
    EXPECT_TRUE(Has(Listed(Kub.fgr[55].obb.pos, 0.5f), 55));
    EXPECT_TRUE(Has(Listed(Kub.fgr[61].obb.pos + mV3(70, 0, 0), 0.5f), 61));
    // Too wide or not finite: the scan answers.
    Box0 wide;
    wide.SetHalfs(5000, 1, 5000);
    EXPECT_EQ(FgrGrid_Active(&Kub)->Query(&wide), 0);
    wide.x = NAN;
    EXPECT_EQ(FgrGrid_Active(&Kub)->Query(&wide), 0);
    wpFgr_Big_Now = 0;
    Kub.ListForBox0_wpFgr_Big(&wide, -1, -1);
    EXPECT_TRUE(Has(Listed(mV3(500, 0, -500), 1), 7));  // the figure at NaN overlaps every box
  }
  EXPECT_EQ(FgrGrid_CheckMismatch, 0);
}

TEST_F(FgrGridTest, OutsideAStepAndWithTheGridsOffQueriesScan) {
  LiveCube(Kub, 3, wrk_Kubik, mV3(0, 0, 0), 1);
  EXPECT_EQ(FgrGrid_Active(&Kub), nullptr);
  {
    const FgrGrid_Step armed;
    EXPECT_NE(FgrGrid_Active(&Kub), nullptr);
    EXPECT_EQ(FgrGrid_Active(&Plato), nullptr);  // not a gridded collection
  }
  EXPECT_EQ(FgrGrid_Active(&Kub), nullptr);
  FgrGrid_On = 0;
  const FgrGrid_Step armed;
  EXPECT_EQ(FgrGrid_Active(&Kub), nullptr);
  EXPECT_TRUE(Has(Listed(mV3(0, 0, 0), 1), 3));
}

// Inside a step, after the grids were listed, another figure's activation
// moves a cube: the cube that switches position on activation (to its target
// point), and the cubes a decoration places round itself when its own
// activation moves it. Each is found at its new place, by the box query and
// by the first segment hit, at once and after the next flush.
TEST_F(FgrGridTest, FiguresMovedByAnotherFiguresActivationAreFoundAtTheirNewPlace) {
  const int savedAnti = ArenV[1].AntiOn;
  ArenV[1].AntiOn = 0;  // a decoration re-places its links on a move
  for (int i = 1; i <= 40; ++i) LiveCube(Kub, i, wrk_Kubik, mV3(i * 10.0f, 0, 0), 1);
  t_Fgr& jumper = Kub.fgr[5];
  jumper.n[n_Fgr_MovingCase] = 1;
  jumper.nf[nf_Fgr_TargetX] = -300;
  jumper.nf[nf_Fgr_TargetY] = 0;
  jumper.nf[nf_Fgr_TargetZ] = 250;
  t_Fgr& admin = LiveCube(i1_m1, 3, wrk_OnlyDekor, mV3(0, 0, -100), 1);
  admin.n[56] = 2;    // two places on its circle
  admin.n[57] = 1000;
  admin.nf[nf_Fgr_FreeRadius] = 10;
  admin.n[n_Fgr_MovingCase] = 1;
  admin.nf[nf_Fgr_TargetX] = 400;
  admin.nf[nf_Fgr_TargetY] = 0;
  admin.nf[nf_Fgr_TargetZ] = 400;
  admin.LinkNorm(1, &Kub.fgr[8]);
  admin.LinkNorm(2, &Kub.fgr[9]);
  const mV3 cube8Before = Kub.fgr[8].obb.pos;

  const FgrGrid_Step armed;
  Sweep();  // the grids listed as the step found them
  FgrGrid_FlushAll();
  FgrUpd_Sbor::OnActivate(&jumper);
  FgrUpd_Sbor::OnActivate(&admin);
  ASSERT_FLOAT_EQ(jumper.obb.pos.x, -300);
  ASSERT_NE(gt3D::Distance(Kub.fgr[8].obb.pos, cube8Before), 0);
  for (int flushed = 0; flushed < 2; ++flushed) {
    SCOPED_TRACE(flushed);
    EXPECT_TRUE(Has(Listed(mV3(-300, 0, 250), 1), 5));
    EXPECT_EQ(Kub.FirstPereWithOtrez(nullptr, mV3(-310, 0, 250), mV3(-290, 0, 250)), 5);
    for (int slot : {8, 9}) {
      const mV3 p = Kub.fgr[slot].obb.pos;
      EXPECT_GT(p.x, 300);
      EXPECT_TRUE(Has(Listed(p, 0.5f), slot)) << slot;
      EXPECT_EQ(Kub.FirstPereWithOtrez(nullptr, p - mV3(0, 0, 5), p + mV3(0, 0, 5)), slot);
    }
    FgrGrid_FlushAll();
  }
  EXPECT_EQ(FgrGrid_CheckMismatch, 0);
  ArenV[1].AntiOn = savedAnti;
}

// A full candidate list: entry 300 is the last one stored, in slot order,
// exactly as the scan stores it.
TEST_F(FgrGridTest, AFullCandidateListHoldsTheSameFiguresAsTheScan) {
  for (int i = 0; i <= 400; ++i) LiveCube(Kub, i, wrk_Kubik, mV3(i % 20, 0, i / 20), 1);
  const FgrGrid_Step armed;
  Box0 b;
  b.SinhroToPivot(10, 0, 10);
  b.SetHalfs(30, 30, 30);
  wpFgr_Big_Now = 0;
  EXPECT_EQ(Kub.ListForBox0_wpFgr_Big(&b, -1, -1), 2);
  EXPECT_EQ(wpFgr_Big_Now, 301);
  for (int i = 0; i < 301; ++i) EXPECT_EQ(wpFgr_Big[i], &Kub.fgr[i]);
  EXPECT_EQ(Kub.ListForBox0_wpFgr_Big(&b, -1, -1), 2);
  EXPECT_EQ(wpFgr_Big_Now, 301);
  EXPECT_EQ(FgrGrid_CheckMismatch, 0);
}

}  // namespace
