// New figures in the level editor: create requests and their go signal, the
// figure-file load through the scripted file dialog, and the admin decor's
// circle and rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "platform/platform.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

// Counts the live figures in slots 1 to capacity inclusive, so a collection has capacity + 1
// records. Slot 0 is left out here and checked by itself in the full-collection case.
int Live(const Fgr_xLineika& c) {
  int k = 0;
  for (int i = 1; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] > 0;
  return k;
}

class EditPlace : public WorldFiles {
 protected:
  static void SetUpTestSuite() { LoadGeneral_InitTBufs(); }
  void SetUp() override {
    WorldFiles::SetUp();
    // The whole switch table is copied before the next line changes it. TearDown copies it back,
    // so a request or signal left armed by one test doesn't reach the next.
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    org2n[org2::AktivIPPI] = ippi_Edit1;
    ClearNine();
    FgrGlobManipul_Sel = nullptr;
    SpawnItemPivot = mV3(1e5f, 3, 1e5f);  // no ground there
    game_sys_dir0.Clear();
    std::snprintf(game_sys_dir0.s, sizeof game_sys_dir0.s, "%s", dir_.c_str());
    plat::TestClearDialogAnswers();
  }
  void TearDown() override {
    FgrGlobManipul_Sel = nullptr;
    ClearNine();
    game_sys_dir0.Clear();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    WorldFiles::TearDown();
  }
  // The placement steps in the frame's order.
  static void Steps() { _Edit_Sbor::TryAddIn_All(); }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(EditPlace, ARequestWaitsForTheGoSignalAndIsUsedOnce) {
  org2n[org2::AddIn_i1_m0] = wrk_WallOBB;
  org2n[org2::AddNormUse] = 0;
  Steps();
  EXPECT_EQ(Live(i1_m0), 0);
  EXPECT_EQ(org2n[org2::AddIn_i1_m0], wrk_WallOBB);
  org2n[org2::AddNormUse] = 1;
  org2n[org2::AutoSelNewFgr] = 1;
  Steps();
  ASSERT_EQ(Live(i1_m0), 1);
  EXPECT_EQ(org2n[org2::AddIn_i1_m0], 0);
  EXPECT_EQ(org2n[org2::AddNormUse], 0);
  t_Fgr* f = FgrGlobManipul_Sel;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->n[n_Fgr__Wrk], wrk_WallOBB);
  EXPECT_NEAR(f->Pos(1).x, SpawnItemPivot.x, 0.01f);
  EXPECT_NEAR(f->Pos(1).z, SpawnItemPivot.z, 0.01f);
  // The step before zeroed both the request and the signal, so another step has nothing to act on
  // and the count stays at 1.
  Steps();
  EXPECT_EQ(Live(i1_m0), 1);
}

TEST_F(EditPlace, ACubeWithoutColourStaysArmedAndARefusedKindIsDropped) {
  org2n[org2::AddIn_Kub] = wrk_Kubik;
  org2n[org2::AddKubikColor] = 0;
  org2n[org2::AddNormUse] = 1;
  Steps();
  EXPECT_EQ(Live(Kub), 0);
  EXPECT_EQ(org2n[org2::AddIn_Kub], wrk_Kubik);
  EXPECT_EQ(org2n[org2::AddNormUse], 1);
  // The cube request is withdrawn by hand, but the signal it left at 1 stays and is what lets the
  // next request run.
  org2n[org2::AddIn_Kub] = 0;

  org2n[org2::AddIn_i1_m0] = 12345;  // no such kind: the factory refuses
  Steps();
  EXPECT_EQ(Live(i1_m0), 0);
  EXPECT_EQ(org2n[org2::AddIn_i1_m0], 0);
  // A refused kind uses up its request and the signal, while the cube without a colour kept both.
  EXPECT_EQ(org2n[org2::AddNormUse], 0);
}

TEST_F(EditPlace, AFigureFileGoesIntoItsCollection) {
  t_Fgr saved;
  MakeLive(saved, wrk_LZon, mV3(5, 6, 7));
  saved.n[n_Fgr_VVodaID] = VVodaID_Zon;
  saved.n[n_Fgr_Fru_ax] = 70;
  ASSERT_EQ(saved.SaveBin(dir_ + "/zone.bin"), 1);
  org2n[org2::AutoSelNewFgr] = 1;
  Loadbinfgr_path = dir_ + "/start.bin";
  plat::TestPushFileAnswer((dir_ + "/zone.bin").c_str());
  LoadFgrToEditor1();
  ASSERT_EQ(Live(Zon), 1);
  t_Fgr& f = Zon.fgr[1];
  EXPECT_EQ(f.n[n_Fgr__Wrk], wrk_LZon);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);  // only 1 is kept
  // The file holds the position (5, 6, 7), so these two checks show that both the obb and the box
  // were moved to the pivot.
  EXPECT_FLOAT_EQ(f.obb.pos.x, SpawnItemPivot.x);
  EXPECT_FLOAT_EQ(f.box.z, SpawnItemPivot.z);
  EXPECT_EQ(FgrGlobManipul_Sel, &f);
  EXPECT_EQ(f.logIndex, 0);
  EXPECT_EQ(Loadbinfgr_path, dir_ + "/zone.bin");

  // Ignored: a bad head, input groups 9 and 12, a full collection.
  const std::string good = ReadWholeFile(dir_ + "/zone.bin");
  // Each case overwrites one 4-byte int in a copy of the good file. The n[] values follow a
  // 12-byte head, so entry k lies at 12 + 4 * k, while offsets 4 and 8 fall inside the head.
  struct Case {
    const char* name;
    unsigned offset;
    int value;
  } cases[] = {{"zero.bin", 4, 1},
               {"count.bin", 8, 133},
               {"vr1.bin", 12 + 4 * n_Fgr_VVodaID, VVodaID_Fgr_Vr1},
               {"m1.bin", 12 + 4 * n_Fgr_VVodaID, VVodaID_i1_m1}};
  for (const Case& c : cases) {
    std::string bytes = good;
    std::memcpy(&bytes[c.offset], &c.value, 4);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the load reads it.
    std::ofstream(dir_ + "/" + c.name, std::ios::binary) << bytes;
    plat::TestPushFileAnswer((dir_ + "/" + c.name).c_str());
    LoadFgrToEditor1();
    // The 1 is the zone from the first load. The other two collections are counted as well, to
    // catch a figure placed where the patched id points.
    EXPECT_EQ(Live(Zon) + Live(Fgr_Vr1) + Live(i1_m1), 1) << c.name;
  }
  for (int i = 1; i <= Zon.capacity; ++i) MakeLive(Zon.fgr[i], wrk_LZon);
  plat::TestPushFileAnswer((dir_ + "/zone.bin").c_str());
  LoadFgrToEditor1();
  EXPECT_EQ(Live(Zon), Zon.capacity);
  EXPECT_EQ(Zon.fgr[0].n[n_Fgr_Status], 0);
}

class EditAdmin : public EditPlace {
 protected:
  // An admin decor at the origin linking `klv` live figures in slots 1..klv.
  t_Fgr* Admin(int klv) {
    // The admin sits in slot 20, so klv must stay below 20 or the loop would overwrite it with a
    // linked figure.
    t_Fgr& a = i1_m0.fgr[20];
    MakeLive(a, wrk_OnlyDekor);
    for (int i = 1; i <= klv; ++i) {
      MakeLive(i1_m0.fgr[i], wrk_GabarNorm, mV3(50, 0, 50));
      a.LinkNorm(i, &i1_m0.fgr[i]);
    }
    return &a;
  }
  static mV3 At(int slot) { return i1_m0.fgr[slot].Pos(1); }
};

TEST_F(EditAdmin, ACircleOfFourPlacesFlattenedByItsRatio) {
  struct Case {
    int ratio;
    float xScale;
  } cases[] = {{1000, 1}, {500, 0.5f}, {0, 0.01f}};
  for (const Case& c : cases) {
    t_Fgr* a = Admin(5);
    a->n[56] = 4;
    // The ratio is in thousandths and acts on x alone: with radius 10 and ratio 500 the first
    // place is (5, 0) and the second stays (0, 10). Ratio 0 is held at 0.01, which puts the first
    // place at x 0.1.
    a->n[57] = c.ratio;
    a->nf[nf_Fgr_FreeRadius] = 10;
    FgrGlobManipul_Sel = a;
    Edit_TrySetOporaToSel();
    const float want[4][2] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    for (int s = 1; s <= 5; ++s) {
      const int place = s < 4 ? s : 4;  // slot 5 lands on the place of slot 4
      EXPECT_NEAR(At(s).x, want[place - 1][0] * c.xScale, 0.01f) << c.ratio << " slot " << s;
      EXPECT_NEAR(At(s).z, want[place - 1][1], 0.01f) << c.ratio << " slot " << s;
    }
  }
}

TEST_F(EditAdmin, RowsWithGroupsAndADeadLinkDropped) {
  t_Fgr* a = Admin(7);
  a->n[59] = 2;
  a->n[60] = 3;
  a->n[61] = 1;
  i1_m0.fgr[4].n[n_Fgr_Status] = 0;  // gone: unlinked, the others close up
  TryRadialAdmin1(a, 0);
  EXPECT_EQ(a->pLink[4], nullptr);
  const int slots[6] = {1, 2, 3, 5, 6, 7};
  // The six figures left stand 2 apart in threes with one step skipped between: 0, 2, 4, then 8,
  // 10, 12. Slot 5 takes the fourth place, x 8.
  const float want[6] = {0, 2, 4, 8, 10, 12};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(At(slots[i]).x, want[i], 0.01f) << slots[i];
  // Without places and rows nothing moves.
  a->n[59] = 0;
  a->n[56] = 0;
  i1_m0.fgr[1].SetPos(mV3(9, 9, 9));
  TryRadialAdmin1(a, 0);
  EXPECT_FLOAT_EQ(At(1).x, 9);
}

}  // namespace
