// The collections: slot searches, the update pass, the queries and the flyer order queue.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "render/light.h"
#include "scene/scene.h"
#include "world/world_test_util.h"

namespace {

// The test body and TearDown both run after game_ has been built, and game_ is destroyed only
// after TearDown. So savedArena_ holds arena 1 as it stood once game_ existed, and that state is
// back in place when game_ goes away.
class Lineika : public ::testing::Test {
 protected:
  void SetUp() override { savedArena_ = ArenV[1]; }
  void TearDown() override { ArenV[1] = savedArena_; }
  Arena_vars savedArena_;
  ResidentMode game_{0};
};

// The loop runs up to and including capacity, so slot 0 is filled as well: a collection of
// capacity 50 gets 51 live figures. The expected counts of the candidate list tests are based on
// that.
void FillLive(Fgr_xLineika& c, int kind) {
  for (int i = 0; i <= c.capacity; ++i) MakeLive(c.fgr[i], kind);
}

TEST_F(Lineika, ConstructionCountsAndNamesTheSlots) {
  const int before = GeneralSumVVodSlots;
  Fgr_xLineika c(3, "probe");
  // Capacity names the highest slot index, not the number of slots. Slot 0 comes on top, so
  // capacity 3 adds 4 to the global slot count.
  EXPECT_EQ(GeneralSumVVodSlots, before + 4);
  ASSERT_NE(c.fgr, nullptr);
  EXPECT_EQ(c.capacity, 3);
  EXPECT_EQ(c.name, "probe");
  EXPECT_EQ(c.cursor, 1);
  EXPECT_EQ(c.mdlGru, 0);
  // Slot 3 is the last one, so its -1 shows that the figures are initialised up to the end of the
  // array.
  EXPECT_EQ(c.fgr[3].n[n_Fgr_ZvKan], -1);
}

// The two searches differ in the cursor: the near one leaves it alone, the next one moves it one
// past the slot it returns. Neither marks the slot as live, which is why repeated calls can return
// slot 3 again until the test sets its status.
TEST_F(Lineika, FreeSlotSearches) {
  Fgr_xLineika c(3, "probe");
  EXPECT_EQ(c.GetNearFreeSlot(0), 1);
  EXPECT_EQ(c.cursor, 1);
  EXPECT_EQ(c.GetNextFreeSlot(0), 1);
  EXPECT_EQ(c.cursor, 2);

  // Slots 1 and 2 live, 3 free, cursor 1: slot 3, and the cursor wraps to 1.
  c.cursor = 1;
  c.fgr[1].n[n_Fgr_Status] = 1;
  c.fgr[2].n[n_Fgr_Status] = 1;
  EXPECT_EQ(c.GetNextFreeSlot(0), 3);
  EXPECT_EQ(c.cursor, 1);
  EXPECT_EQ(c.GetNearFreeSlot(0), 3);
  // The pointer forms return the address of the slot that the index forms would give, and null
  // where those give 0.
  EXPECT_EQ(c.GetNearFreeSlot_(0), &c.fgr[3]);

  // A claim with clear wipes the old figure.
  c.fgr[3].n[n_Fgr_Mesh] = 9;
  EXPECT_EQ(c.GetNearFreeSlot(1), 3);
  EXPECT_EQ(c.fgr[3].n[n_Fgr_Mesh], 0);
  c.fgr[3].n[n_Fgr_Mesh] = 9;
  EXPECT_EQ(c.GetNextFreeSlot(0), 3);  // clear 0 keeps it
  EXPECT_EQ(c.fgr[3].n[n_Fgr_Mesh], 9);

  // Full: 0 and null; a live slot 0 is never handed out.
  c.fgr[3].n[n_Fgr_Status] = 1;
  // Slot 0 is freed on purpose. Since 0 is the answer for "nothing free", a search that offered
  // slot 0 could not be told from a failed one.
  c.fgr[0].n[n_Fgr_Status] = 0;
  EXPECT_EQ(c.GetNearFreeSlot(1), 0);
  EXPECT_EQ(c.GetNextFreeSlot(1), 0);
  EXPECT_EQ(c.GetNearFreeSlot_(1), nullptr);
  EXPECT_EQ(c.GetNextFreeSlot_p(1), nullptr);
  // The failed searches above asked for clearing. A live slot 1 shows that a search without a
  // result wipes nothing.
  EXPECT_EQ(c.fgr[1].n[n_Fgr_Status], 1);

  c.ClearSlots();
  EXPECT_EQ(c.cursor, 1);
  EXPECT_EQ(c.fgr[2].n[n_Fgr_Status], 0);

  c.cursor = 99;  // a cursor out of its range starts over at 1
  EXPECT_EQ(c.GetNextFreeSlot(0), 1);
  EXPECT_EQ(c.cursor, 2);
  Fgr_xLineika none(0, "none");  // only slot 0: nothing to hand out
  EXPECT_EQ(none.GetNextFreeSlot(1), 0);
  EXPECT_EQ(none.GetNearFreeSlot(1), 0);
}

// From cursor 4 of 5 the claims run 4, 5, then wrap to 1, 2, 3. The test sets each status itself,
// because a claim alone does not take the slot. Once all five are live the answer is 0, and
// freeing slot 2 makes it the only possible answer wherever the cursor stands.
TEST_F(Lineika, RoundRobinClaimsEverySlotOnceThenGivesZero) {
  Fgr_xLineika c(5, "probe");
  c.cursor = 4;
  const int want[] = {4, 5, 1, 2, 3};
  for (int k = 0; k < 5; ++k) {
    t_Fgr* f = c.GetNextFreeSlot_p(1);
    ASSERT_EQ(f, &c.fgr[want[k]]) << k;
    f->n[n_Fgr_Status] = 1;
  }
  EXPECT_EQ(c.GetNextFreeSlot(1), 0);
  c.fgr[2].n[n_Fgr_Status] = 0;
  EXPECT_EQ(c.GetNextFreeSlot(1), 2);
}

// Four situations share one update: slot 0 is live with no request, slot 3 is live with a
// deactivation request of -1, slot 2 is live but inactive with the same request, and slot 4 is
// free with a request left on it.
TEST_F(Lineika, UpdateRunsUsableFiguresSlotZeroIncludedAndDropsStaleDeactivations) {
  Fgr_xLineika c(4, "probe");
  // Flying decor moves by nf[33] along its heading when its behaviour runs.
  MakeLive(c.fgr[0], wrk_DekorFly);
  MakeLive(c.fgr[3], wrk_DekorFly);
  // Both flyers get the same speed, so the unchanged position of slot 3 further down means that
  // its behaviour did not run, not that it had nothing to move by.
  c.fgr[0].nf[33] = c.fgr[3].nf[33] = 1;
  const mV3 p0 = c.fgr[0].obb.pos, p3 = c.fgr[3].obb.pos;
  c.fgr[3].n[n_Fgr_UpdateWay] = -1;
  // Just a non-null marker: the address is not that of a light, so nothing may read through it.
  // The deactivation has to set it back to null.
  c.fgr[3].mpSvet[2] = reinterpret_cast<t_Svet*>(&c);
  MakeLive(c.fgr[2], wrk_Pr1);
  c.fgr[2].n[n_Fgr_Active] = 0;
  c.fgr[2].n[n_Fgr_UpdateWay] = -1;
  c.fgr[4].n[n_Fgr_UpdateWay] = -1;  // a free slot
  c._Update();
  // Slot 0 runs its behaviour; slot 3 its deactivation hook instead, which
  // makes it inactive.
  EXPECT_NE(c.fgr[0].obb.pos.z + c.fgr[0].obb.pos.x, p0.z + p0.x);
  EXPECT_FLOAT_EQ(c.fgr[3].obb.pos.z, p3.z);
  EXPECT_FLOAT_EQ(c.fgr[3].obb.pos.x, p3.x);
  EXPECT_EQ(c.fgr[3].n[n_Fgr_UpdateWay], 0);  // usable: the update consumed it
  EXPECT_EQ(c.fgr[3].n[n_Fgr_Active], 0);
  EXPECT_EQ(c.fgr[3].mpSvet[2], nullptr);
  // Requests on inactive and free slots are dropped without being carried out, so none is left
  // waiting for the next use of the slot.
  EXPECT_EQ(c.fgr[2].n[n_Fgr_UpdateWay], 0);
  EXPECT_EQ(c.fgr[4].n[n_Fgr_UpdateWay], 0);
}

// Of the 51 figures, three can never be listed: 20 ignores collision tests, 21 is inactive and 22
// stands away from the box. That leaves 48.
TEST_F(Lineika, CandidateListSkipRanges) {
  Fgr_xLineika c(50, "probe");
  FillLive(c, wrk_Pr1);
  c.fgr[20].n[n_Fgr_IgnorCDTest] = 1;
  c.fgr[21].n[n_Fgr_Active] = 0;
  c.fgr[22].SetPos(100, 0, 0);
  Box0 b;
  struct Case {
    int from, to;
    int count;
  };
  // The skip covers from up to but not including to. With 5..9 slots 5 to 8 drop out, 48 - 4 = 44.
  // With 5..100000 the end is cut to 50, which leaves slots 0 to 4 and slot 50, 6 in all. An
  // empty, negative or reversed range skips nothing and gives 48.
  const Case cases[] = {{5, 5, 48}, {5, 9, 44}, {5, 100000, 6}, {-1, -1, 48}, {9, 5, 48}};
  for (const Case& k : cases) {
    // The list is global and calls append to it from the current count, so each case has to start
    // from 0.
    wpFgr_Big_Now = 0;
    EXPECT_EQ(c.ListForBox0_wpFgr_Big(&b, k.from, k.to), 1);
    EXPECT_EQ(wpFgr_Big_Now, k.count) << k.from << ".." << k.to;
    // The null terminator sits at the entry after the last one and is not included in the count.
    EXPECT_EQ(wpFgr_Big[wpFgr_Big_Now], nullptr);
    for (int i = 0; i < wpFgr_Big_Now; ++i) {
      const int slot = static_cast<int>(wpFgr_Big[i] - c.fgr);
      EXPECT_TRUE(slot != 20 && slot != 21 && slot != 22);
      if (k.from == 5 && k.to > 5) {
        EXPECT_TRUE(slot < 5 || slot >= (k.to > 50 ? 50 : k.to));
      }
    }
  }
  // Slot 50 is still visited when the skip runs to the end.
  wpFgr_Big_Now = 0;
  c.ListForBox0_wpFgr_Big(&b, 5, 100000);
  EXPECT_EQ(wpFgr_Big[5], &c.fgr[50]);

  // Nothing overlapping: 0, with the terminator.
  wpFgr_Big_Now = 0;
  b.SinhroToPivot(500, 500, 500);
  EXPECT_EQ(c.ListForBox0_wpFgr_Big(&b, -1, -1), 0);
  EXPECT_EQ(wpFgr_Big[0], nullptr);
}

TEST_F(Lineika, CandidateListOverflowStopsAtEntry300) {
  Fgr_xLineika c(10, "probe");
  FillLive(c, wrk_Pr1);
  Box0 b;
  for (int i = 0; i <= wpFgr_Big_Last; ++i) wpFgr_Big[i] = nullptr;
  // A count of 300 stands for entries 0 to 299 in use, so just entry 300 is left. Slot 0 takes it,
  // the count becomes 301, and slot 1 finds no room, which gives the result 2.
  wpFgr_Big_Now = 300;
  EXPECT_EQ(c.ListForBox0_wpFgr_Big(&b, -1, -1), 2);
  EXPECT_EQ(wpFgr_Big_Now, 301);
  EXPECT_EQ(wpFgr_Big[300], &c.fgr[0]);
  // Full already: nothing written at all (ASan guards the array's end).
  wpFgr_Big[300] = nullptr;
  EXPECT_EQ(c.ListForBox0_wpFgr_Big(&b, -1, -1), 2);
  EXPECT_EQ(wpFgr_Big_Now, 301);
  EXPECT_EQ(wpFgr_Big[300], nullptr);
  // Filled from 299: entries 299 and 300, then the overflow.
  wpFgr_Big_Now = 299;
  EXPECT_EQ(c.ListForBox0_wpFgr_Big(&b, -1, -1), 2);
  EXPECT_EQ(wpFgr_Big[299], &c.fgr[0]);
  EXPECT_EQ(wpFgr_Big[300], &c.fgr[1]);
  wpFgr_Big_Now = 0;
}

// The segment runs along z at x 0.3, y 0.2, about 0.36 from the axis and so inside the spheres of
// radius 1. The trampoline at z 2 and the body-less decor at z 5 lie on the way too, but both are
// passed over, so the first answer is the sphere in slot 2.
TEST_F(Lineika, FirstFigureHitBySegment) {
  Fgr_xLineika c(6, "probe");
  MakeLive(c.fgr[1], wrk_OnlyDekor, mV3(0, 0, 5));  // body-less
  MakeLive(c.fgr[2], wrk_Sfer, mV3(0, 0, 5));
  c.fgr[2].nf[nf_Fgr_FreeRadius] = 1;
  MakeLive(c.fgr[3], wrk_Sfer, mV3(0, 0, 8));
  c.fgr[3].nf[nf_Fgr_FreeRadius] = 1;
  MakeLive(c.fgr[4], wrk_WallOBB, mV3(0, 0, 12));
  MakeLive(c.fgr[5], wrk_Trampa, mV3(0, 0, 2));
  const mV3 a(0.3f, 0.2f, 0), b(0.3f, 0.2f, 20);
  EXPECT_EQ(c.FirstPereWithOtrez(nullptr, a, b), 2);
  // The first argument is a figure to leave out, here the sphere just hit, so the answer moves on
  // to slot 3. With no hit the result is -1, as 0 is a valid slot.
  EXPECT_EQ(c.FirstPereWithOtrez(&c.fgr[2], a, b), 3);
  c.fgr[3].n[n_Fgr_Status] = 0;
  EXPECT_EQ(c.FirstPereWithOtrez(&c.fgr[2], a, b), 4);
  EXPECT_EQ(c.FirstPereWithOtrez(&c.fgr[2], mV3(5, 5, 0), mV3(5, 5, 20)), -1);
  c.fgr[4].n[n_Fgr_Status] = 0;  // only the trampoline is left on the way: never hit
  EXPECT_EQ(c.FirstPereWithOtrez(&c.fgr[2], a, b), -1);
}

// The three zones carry the same trap settings, so only LifeStep and slot order separate them.
// Slot 1 is skipped for its -1, slot 2 is the first that qualifies, and the search ends there: a
// point in slot 3 gives 0.
TEST_F(Lineika, PointAndSphereQueries) {
  Fgr_xLineika c(4, "probe");
  MakeLive(c.fgr[1], wrk_LZon, mV3(0, 0, 0));
  c.fgr[1].n[n_Fgr_LifeStep] = -1;  // skipped
  c.fgr[1].n[n_Fgr_LogRKapkan] = 5;
  c.fgr[1].n[n_Fgr_LogRCase] = -1;
  c.fgr[1].n[n_Fgr_u2_] = 1;
  MakeLive(c.fgr[2], wrk_LZon, mV3(10, 0, 0));
  c.fgr[2].n[n_Fgr_LogRKapkan] = 5;
  c.fgr[2].n[n_Fgr_LogRCase] = -1;
  c.fgr[2].n[n_Fgr_u2_] = 1;
  MakeLive(c.fgr[3], wrk_LZon, mV3(20, 0, 0));  // a later trap zone is not looked at
  c.fgr[3].n[n_Fgr_LogRKapkan] = 5;
  c.fgr[3].n[n_Fgr_LogRCase] = -1;
  c.fgr[3].n[n_Fgr_u2_] = 1;
  EXPECT_EQ(c.PointInYdoZon(mV3(10, 0, 0)), 1);
  EXPECT_EQ(c.PointInYdoZon(mV3(0, 0, 0)), 0);
  EXPECT_EQ(c.PointInYdoZon(mV3(20, 0, 0)), 0);

  // This query does reach slot 3: x 21 is within 1 of its centre at 20. x 15 lies halfway between
  // the zones at 10 and 20 and is in neither.
  EXPECT_EQ(c.PointXZ_InAnyActiveGabarBox(21, -1), 1);
  EXPECT_EQ(c.PointXZ_InAnyActiveGabarBox(15, 0), 0);

  for (int i = 1; i <= 3; ++i) c.fgr[i].nf[nf_Fgr_FreeRadius] = 1;
  // 134 and -1 are outside the parameter array, so nothing may be written. The last and the first
  // parameter are checked for being unchanged.
  c.SetZnaN_IfPereSfer(134, 7, mV3(10, 0, 0), 1);
  c.SetZnaN_IfPereSfer(-1, 7, mV3(10, 0, 0), 1);
  EXPECT_EQ(c.fgr[2].n[n_Fgr_Last], 0);
  EXPECT_EQ(c.fgr[2].n[0], 1);
  // The distance to slot 2 is 1, less than the radii 1 + 1, so it gets the value. Slot 3 is 9 away
  // and keeps its 0.
  c.SetZnaN_IfPereSfer(n_Fgr_Mesh, 7, mV3(11, 0, 0), 1);
  EXPECT_EQ(c.fgr[2].n[n_Fgr_Mesh], 7);
  EXPECT_EQ(c.fgr[3].n[n_Fgr_Mesh], 0);
  c.SetFakeCollizIfPereSfer(905, mV3(19, 0, 0), 0.5f);
  EXPECT_EQ(c.fgr[3].n[n_Fgr_CDWith_Wrk], 905);
  EXPECT_EQ(c.fgr[2].n[n_Fgr_CDWith_Wrk], 0);
}

// The figures are 2 wide, so an offset of 0.5 leaves an overlap of 1.5. That is enough for a cube,
// which needs 1, but not for wrk_Pr1, which needs 2 and passes only when both positions coincide;
// a depth equal to the limit counts. Walls and wrk_KustLug give 0 even then.
TEST_F(Lineika, CubeOverlapNeedsDepthByKind) {
  Fgr_xLineika c(3, "probe");
  t_Fgr probe;
  MakeLive(probe, wrk_Kubik, mV3(0, 0, 0));
  EXPECT_EQ(c.KubVVodaPereKub(nullptr), 0);
  MakeLive(c.fgr[1], wrk_Kubik, mV3(0.5f, 0, 0));  // overlap 1.5 >= 1
  EXPECT_EQ(c.KubVVodaPereKub(&probe), 1);
  c.fgr[1].n[n_Fgr__Wrk] = wrk_Pr1;  // needs 2
  EXPECT_EQ(c.KubVVodaPereKub(&probe), 0);
  c.fgr[1].SetPos(0, 0, 0);
  EXPECT_EQ(c.KubVVodaPereKub(&probe), 1);
  c.fgr[1].n[n_Fgr__Wrk] = wrk_WallOBB;
  EXPECT_EQ(c.KubVVodaPereKub(&probe), 0);
  c.fgr[1].n[n_Fgr__Wrk] = wrk_KustLug;
  EXPECT_EQ(c.KubVVodaPereKub(&probe), 0);
  EXPECT_EQ(c.KubVVodaPereKub(&c.fgr[1]), 0);  // not against itself
}

TEST_F(Lineika, LightsCollectedForLitFiguresNearTheCamera) {
  Fgr_xLineika c(2, "probe");
  MakeLive(c.fgr[1], wrk_Pr1);
  c.fgr[1].n[n_Fgr_SvetMesh1] = 1;
  MakeLive(c.fgr[2], wrk_Pr1);  // not lit
  c.fgr[2].mpSvet[0] = &masSvetik[1];
  const Box0 savedCam = Glob_KameraOptimBox;
  Glob_KameraOptimBox.SinhroToPivot(0, 0, 0);
  Glob_KameraOptimBox.SetHalfs(50, 50, 50);
  const int savedNow = NowIn_masSvetik;
  NowIn_masSvetik = 10;
  for (int i = 0; i <= 10; ++i) {
    masSvetik[i].range = 2;
    masSvetik[i].w = 1;
    masSvetik[i].x = i % 2 ? 0 : 100.0f;  // odd lights shine on the figure
    masSvetik[i].y = masSvetik[i].z = 0;
  }
  // A leftover pointer in the last entry: five lights are found, so entries 5 to 7 must be emptied
  // by the pass.
  c.fgr[1].mpSvet[7] = &masSvetik[0];
  c.Do_NaborSvetik();
  EXPECT_EQ(c.fgr[1].mpSvet[0], &masSvetik[1]);
  EXPECT_EQ(c.fgr[1].mpSvet[4], &masSvetik[9]);
  EXPECT_EQ(c.fgr[1].mpSvet[5], nullptr);
  EXPECT_EQ(c.fgr[1].mpSvet[7], nullptr);
  EXPECT_EQ(c.fgr[2].mpSvet[0], &masSvetik[1]);  // untouched

  NowIn_masSvetik = 30;
  // Copies of light 1 also shine on the figure, so after 1, 3, 5, 7, 9 each further light
  // qualifies and the eighth found is 13.
  for (int i = 11; i <= 30; ++i) masSvetik[i] = masSvetik[1];
  c.Do_NaborSvetik();
  EXPECT_EQ(c.fgr[1].mpSvet[7], &masSvetik[13]);  // at most eight: 1, 3, 5, 7, 9, 11, 12, 13

  c.fgr[1].SetPos(500, 0, 0);  // away from the camera box: nothing collected
  // Emptied by hand first, so that null afterwards means that nothing was added, whatever the pass
  // does with old entries of a distant figure.
  c.fgr[1].Reset_mpSvet();
  c.Do_NaborSvetik();
  EXPECT_EQ(c.fgr[1].mpSvet[0], nullptr);
  // The checks above are EXPECTs, which do not leave the test, so these globals are restored after
  // a failed check too.
  NowIn_masSvetik = savedNow;
  Glob_KameraOptimBox = savedCam;
  for (int i = 0; i <= 30; ++i) masSvetik[i].Reset();
}

TEST_F(Lineika, FlyerOrdersQueueFifty) {
  WarFly_ZakazKlons q;
  // A negative count is taken as an empty queue. Orders fill entries 1 to 50, so order i lands in
  // entry i + 1 and entry 50 holds 49. The last ten of the 60 are dropped.
  q.Klv = -3;
  for (int i = 0; i < 60; ++i) q._ZakazAdd(mV3(float(i), 0, 0), wrk_WarFly, 0, i);
  EXPECT_EQ(q.Klv, 50);
  EXPECT_FLOAT_EQ(q.mPos[50].x, 49);
  EXPECT_EQ(q.mZna[50][2], 49);
  q._ResetCount();
  EXPECT_EQ(q.Klv, 0);

  FgrWarFly.ClearSlots();
}

}  // namespace
