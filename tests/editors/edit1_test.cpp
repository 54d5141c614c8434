// The level editor's autosave, figure counters, pick-record parsing and the
// digit-key link numbers.
#include <filesystem>
#include <string>
#include <vector>

#include "app/keybind.h"
#include "app/keys.h"
#include "editors/editors.h"
#include "scene/scene.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

namespace fs = std::filesystem;

// Counts slots with a positive status. The bound is inclusive: slots run from 0 to capacity, one
// more than capacity says.
int LiveSlots(const Fgr_xLineika& c) {
  int k = 0;
  for (int i = 0; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] > 0;
  return k;
}

// Empties the collections inside the base fixture's set-up and tear-down, so the counts in a test
// come from figures it made or loaded itself.
class EditAutoSave : public WorldFiles {
 protected:
  void SetUp() override {
    WorldFiles::SetUp();
    ClearNine();
  }
  void TearDown() override {
    ClearNine();
    WorldFiles::TearDown();
  }
};

TEST_F(EditAutoSave, StageZeroFolderHoldsExactlyTheLiveFigures) {
  // Stage 0 has no number to show, and its folder is named "e_x" instead.
  ArenV[1].EtapNom = 0;
  MakeLive(Kub.fgr[3], wrk_Kubik, mV3(1, 2, 3));
  MakeLive(Kub.fgr[9], wrk_Kubik, mV3(4, 2, 3));
  MakeLive(i1_m0.fgr[5], wrk_WallOBB, mV3(0, 0, 7));
  MakeLive(Zon.fgr[2], 300);
  // With its one figure cleared, Zon counts as empty and must get no subfolder.
  Zon.fgr[2].ClearAll();  // emptied in the editor
  Edit1_TryAutoSaveLevel();
  // The time stamp is spelled out, so the test depends on the clock standing at a known moment.
  const std::string folder = "temp/e_x_autosave_2026_12_31_06_00_00";
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::exists(folder + "/" + Kub.name + "/zaglav.bin"));
  EXPECT_FALSE(fs::exists(folder + "/" + Zon.name));
  // Without this the figures still in memory would satisfy the counts even if loading brought
  // nothing back.
  ClearNine();
  ASSERT_EQ(Kub._Load(0, folder), 1);
  ASSERT_EQ(i1_m0._Load(0, folder), 1);
  EXPECT_EQ(LiveSlots(Kub), 2);
  EXPECT_EQ(LiveSlots(i1_m0), 1);
  EXPECT_EQ(LiveSlots(Zon), 0);
}

TEST_F(EditAutoSave, StageNumberNamesTheFolder) {
  ArenV[1].EtapNom = 1;
  // The test adds no figure, yet the folder must still be made.
  Edit1_TryAutoSaveLevel();
  EXPECT_TRUE(fs::is_directory("temp/e1_autosave_2026_12_31_06_00_00"));
}

// A flyer as its factory leaves it comes back from the autosave with its box,
// radius and draw scale.
TEST_F(EditAutoSave, AFlyerKeepsItsStoredBoxAndDrawScale) {
  ArenV[1].EtapNom = 12;
  t_Fgr& f = FgrWarFly.fgr[4];
  MakeLive(f, wrk_WarFly, mV3(5, 6, 7));
  // Three different half sizes, so swapped axes would show when y of obb and z of box are read
  // back.
  f.obb.SetHalfs(mV3(2, 3, 4));
  f.box.SetHalfs(2, 3, 4);
  f.nf[nf_Fgr_FreeRadius] = 5;
  f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 20;
  Edit1_TryAutoSaveLevel();
  const std::string folder = "temp/e12_autosave_2026_12_31_06_00_00";
  ASSERT_TRUE(fs::exists(folder + "/" + FgrWarFly.name + "/zaglav.bin"));
  FgrWarFly.ClearSlots();
  ASSERT_EQ(FgrWarFly._Load(0, folder), 1);
  ASSERT_EQ(LiveSlots(FgrWarFly), 1);
  const t_Fgr* back = nullptr;
  // Searched for, because the loaded figure need not return to slot 4.
  for (int i = 0; i <= FgrWarFly.capacity; ++i)
    if (FgrWarFly.fgr[i].n[n_Fgr_Status] > 0) back = &FgrWarFly.fgr[i];
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->obb.gbr.y, 3, 1e-4f);
  EXPECT_NEAR(back->box.hz, 4, 1e-4f);
  EXPECT_NEAR(back->nf[nf_Fgr_FreeRadius], 5, 1e-4f);
  EXPECT_FLOAT_EQ(back->nf[nf_Fgr_DkrSX], 20);
}

TEST(EditCounters, KindThenInputGroupPicksOneCounter) {
  struct Case {
    int kind, group;
    int* counter;
  };
  // The kind is tried first: wrk_Kubik gets its own counter, while kind 720 has none and falls to
  // the counter of its group, Kub. The rows with a VVodaID_ name are the ones the group settles.
  const Case cases[] = {
      {wrk_Smoke, 0, &ALLKlv_Smoke},          {wrk_OnlyDekor, 3, &ALLKlv_Dekor},
      {wrk_VragPushka, 0, &ALLKlv_Pushka},    {wrk_Kubik, 5, &ALLKlv_Kubik},
      {wrk_Kubik_Rnd, 5, &ALLKlv_KubikRnd},   {wrk_Stolb, 3, &ALLKlv_Stolb},
      {wrk_WallOBB, 3, &ALLKlv_Wall},         {wrk_Sfer, 3, &ALLKlv_Sfer},
      {1504, 3, &ALLKlv_Gabar},               {1512, 3, &ALLKlv_Gabar},
      {wrk_KustLug, 7, &ALLKlv_KustLug},      {wrk_FishTarget, 6, &ALLKlv_FTarget},
      {wrk_FishPoint, 6, &ALLKlv_FPoint},     {1100, VVodaID_Plato, &ALLKlv_Plato},
      {1, VVodaID_i1_m0, &ALLKlv_i1_other},   {300, VVodaID_Zon, &ALLKlv_Zon},
      {720, VVodaID_Kub, &ALLKlv_KubOther},   {1701, VVodaID_Fish, &ALLKlv_FishOther},
      {1600, VVodaID_Holm, &ALLKlv_HolmOther}, {2, VVodaID_FgrWarFly, &ALLKlv_WarFly},
      {4, VVodaID_Fgr_Vr1, &ALLKlv_Vrag1},
  };
  for (const Case& c : cases) {
    ALLKlvFgr_ResetOnStartKadr();
    t_Fgr f;
    f.ClearAll();
    f.n[n_Fgr__Wrk] = c.kind;
    f.n[n_Fgr_VVodaID] = c.group;
    WrkTypesCountFgr(&f);
    EXPECT_EQ(*c.counter, 1) << c.kind << "/" << c.group;
  }
  ALLKlvFgr_ResetOnStartKadr();
  t_Fgr other;
  other.ClearAll();
  // Kind 1 was counted under VVodaID_i1_m0 above, so the group alone makes the difference here.
  other.n[n_Fgr__Wrk] = 1;
  other.n[n_Fgr_VVodaID] = VVodaID_i1_m1;
  WrkTypesCountFgr(&other);  // i1_m1 has no counter
  EXPECT_EQ(ALLKlv_i1_other + ALLKlv_Dekor + ALLKlv_Zon, 0);
}

TEST(EditPickRecords, RecordsAreWalkedByTheirNameCount) {
  struct Case {
    // Laid out as OpenGL's selection buffer: name count, nearest depth, farthest depth, then the
    // names.
    std::vector<GLuint> buf;
    int hits;
    unsigned want;
  };
  // The answer is the last name of the record with the smallest near depth, or 0 for none. In the
  // first nested row the leading record takes 3 + 2 = 5 entries, so the next starts at index 5;
  // its depth 30 beats 40 and 0x10001 wins. A nameless record is passed over even when nearer, and
  // one claiming more names than the buffer holds is dropped.
  const Case cases[] = {
      {{}, 0, 0},
      {{1, 50, 60, 0x10005}, 1, 0x10005},
      {{0, 10, 20, 1, 50, 60, 0x20001}, 2, 0x20001},  // a record without a name
      {{2, 40, 60, 7, 0x30002, 1, 30, 40, 0x10001}, 2, 0x10001},  // nested names, last counts
      {{2, 20, 60, 7, 0x30002, 1, 30, 40, 0x10001}, 2, 0x30002},
      {{1, 30, 40, 0x10001, 1, 30, 50, 0x20001}, 2, 0x10001},  // equal depth: the earlier
      {{1, 0xF0000000u, 0, 0x10001, 1, 0x10000000u, 0, 0x20001}, 2, 0x20001},  // unsigned
      {{1, 30, 40, 0x10001, 5, 10, 20, 0x20001}, 2, 0x10001},  // runs past the end
      {{1, 30, 40}, 1, 0},                                     // truncated
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectHits_Nearest(c.buf.data(), int(c.buf.size()), c.hits), c.want);
}

TEST(EditPickRecords, NamesMapBackToTheirSlots) {
  // 0 is what SelectHits_Nearest returns for no hit, so it must lead to no figure.
  EXPECT_EQ(Sel_FgrFromName(0), nullptr);
  EXPECT_EQ(Sel_FgrFromName(Sel_NameOf(4, 7)), &Kub.fgr[7]);
  EXPECT_EQ(Sel_FgrFromName(Sel_NameOf(1, 0)), &i1_m0.fgr[0]);
  // Collection number 10 and the slot after Kub's last one must both give null, not a pointer out
  // of range.
  EXPECT_EQ(Sel_FgrFromName(Sel_NameOf(10, 1)), nullptr);
  EXPECT_EQ(Sel_FgrFromName(Sel_NameOf(4, Kub.capacity + 1)), nullptr);
}

class EditKeys : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadGeneral_InitAllKmd(); }
  void SetUp() override { Release(); }
  void TearDown() override { Release(); }
  // The order matters: the keys are lifted first, then the commands are polled once so that they
  // see them up before the next press.
  static void Release() {
    for (int k = '0'; k <= '9'; ++k) nsMKeys::n[k] = 0;
    nsMKeys::n[plat::VK_OEM_MINUS] = nsMKeys::n[plat::VK_OEM_PLUS] = 0;
    nsMKeys::n[plat::VK_DELETE] = 0;
    for (int d = 0; d <= ik_Digits_Last; ++d) ik_Digits[d].TryKmd(1);
    ik_Digits11.TryKmd(1);
    ik_Digits12.TryKmd(1);
    ik_ed_delete.TryKmd(1);
  }
};

TEST_F(EditKeys, DigitKeysGiveLinkNumbers) {
  struct Case {
    std::vector<int> keys;
    int link;
  };
  // A lone digit gives itself, with 0 standing for 10. The neighbouring pairs fit 12 plus the
  // lower digit: 1 and 2 give 13, 8 and 9 give 20. The apart pair 2 and 4 gives just the lower
  // one. No key gives 0, which therefore means no link.
  const Case cases[] = {
      {{}, 0},         {{'1'}, 1},      {{'0'}, 10},     {{'9'}, 9},
      {{'1', '2'}, 13}, {{'2', '4'}, 2}, {{'8', '9'}, 20},
      {{plat::VK_OEM_MINUS}, 11},       {{plat::VK_OEM_PLUS}, 12},
      {{plat::VK_OEM_MINUS, plat::VK_OEM_PLUS}, 1000},
  };
  for (const Case& c : cases) {
    Release();
    for (int k : c.keys) nsMKeys::n[k] = 1;
    EXPECT_EQ(_Edit_Sbor::EdUpSelect_GetDigiKey(), c.link) << c.keys.size();
  }
}

TEST_F(EditKeys, DeleteWithALinkNumberClearsThatLink) {
  t_Fgr sel, a, parent;
  sel.ClearAll();
  a.ClearAll();
  parent.ClearAll();
  sel.pLink[2] = &a;
  sel.pLink[0] = &parent;
  // The global now points at a local figure, so it has to be nulled before this test returns.
  FgrGlobManipul_Sel = &sel;
  EXPECT_EQ(_Edit_Sbor::EdUpSelect_TryDeleteLink(2), 0);  // no Delete
  nsMKeys::n[plat::VK_DELETE] = 1;
  EXPECT_EQ(_Edit_Sbor::EdUpSelect_TryDeleteLink(2), 1);
  EXPECT_EQ(sel.pLink[2], nullptr);
  EXPECT_EQ(sel.pLink[0], &parent);
  // Delete is let go and pressed anew, so the next call meets a fresh press.
  Release();
  nsMKeys::n[plat::VK_DELETE] = 1;
  // 1000, the number from minus and plus together, stands for pLink[0], since 0 already means that
  // no number is held.
  EXPECT_EQ(_Edit_Sbor::EdUpSelect_TryDeleteLink(1000), 1);
  EXPECT_EQ(sel.pLink[0], nullptr);
  Release();
  nsMKeys::n[plat::VK_DELETE] = 1;
  // Delete without a link number is not taken as a link deletion, even on a fresh press.
  EXPECT_EQ(_Edit_Sbor::EdUpSelect_TryDeleteLink(0), 0);
  FgrGlobManipul_Sel = nullptr;
}

}  // namespace
