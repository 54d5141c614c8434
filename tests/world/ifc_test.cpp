// The item collection's dispatcher and members, the flyer, ball and
// ground-enemy factories, and their meshes and pictures against the general lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/globals.h"
#include "app/resources.h"
#include "editors/templates.h"
#include "render/tbuf.h"
#include "sim/sim_fixture.h"
#include "world/world_test_util.h"

namespace {

// Slot numbers of data/base/ris_sbr0.txt (four lines an entry after the header).
std::set<int> PictureSlots() {
  // A list that can't be opened gives an empty set, not an error, so the caller has to check for a
  // slot it knows before relying on the result.
  std::ifstream in(std::string(ZOR_TEST_DATA) + "/base/ris_sbr0.txt");
  std::string line;
  std::set<int> s;
  // The header is three lines; the loop body is empty because reading a line is the work. A
  // shorter file ends the loop early.
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  for (int k = 0; std::getline(in, line); ++k)
    if (k % 4 == 0) s.insert(std::atoi(line.c_str()));
  return s;
}

// Mesh count of data/base/msh_sbr0.txt (second line: slot, count, form).
int MeshCount() {
  std::ifstream in(std::string(ZOR_TEST_DATA) + "/base/msh_sbr0.txt");
  std::string line;
  std::getline(in, line);
  // If the file can't be opened or the numbers can't be read, count ends as 0. Every mesh check of
  // the form "less than the count" then fails, so a missing list can't pass unnoticed.
  int slot = -1, count = 0;
  in >> slot >> count;
  return count;
}

// The expected result of one dispatch. The two sets of sizes are separate because the oriented box
// and the axis box needn't agree: 901/0 is 4 wide, so its oriented half is 2, while its box half
// is 1.8.
struct Row {
  int kind, sub;
  // The bounds are inclusive. Equal values demand one exact mesh; 905/1, with 89 and 91, accepts
  // 89, 90 or 91.
  int meshLo, meshHi;      // n[10] (a range where it is drawn)
  float w, h, d;           // full sizes: oriented-box halves are half of them
  float bx, by, bz;        // box half sizes
  int state;               // n[5]
  int active;              // n[2]
};

// One row for each kind and sub-type pair under test. A change to a factory's sizes, mesh or
// starting state has to be matched here, and a sub-type without a row isn't checked by the
// dispatch test.
const Row kRows[] = {
    {3, 1, 0, 0, 2, 4, 2, 1, 2, 1, 1, 1},
    {3, 0, 0, 0, 4, 8, 4, 2, 4, 2, 2, 1},
    {6, 3, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {8, 0, 3, 3, 1, 1, 1, 1, 1, 1, 0, 1},
    {8, 1, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1},
    {8, 2, 17, 17, 1, 1, 1, 1, 1, 1, 0, 1},
    {8, 3, 2, 2, 1, 1, 1, 1, 1, 1, 0, 1},
    {8, 4, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0},
    {10, 0, 4, 4, 4, 4, 4, 2, 2, 2, 0, 1},
    {403, 0, 0, 0, 4, 4, 4, 2, 2, 2, 2, 1},
    {415, 1, 57, 57, 16, 48, 16, 8, 24, 8, 1, 1},
    {415, 2, 57, 57, 18, 48, 18, 9, 24, 9, 1, 1},
    {415, 3, 87, 87, 12, 24, 12, 6, 12, 6, 1, 1},
    {415, 4, 87, 87, 14, 16.6f, 14, 7, 8.3f, 7, 50, 1},
    {420, 0, 0, 0, 4, 4, 4, 2, 2, 2, 2, 1},
    {901, 0, 18, 18, 4, 38, 4, 1.8f, 19, 1.8f, 0, 1},
    {901, 1, 8, 8, 4, 92, 4, 2, 46, 2, 0, 1},
    {901, 2, 8, 8, 8, 38, 8, 3.8f, 22.5f, 3.8f, 0, 1},
    {901, 3, 18, 18, 12, 49, 12, 6, 24.5f, 6, 0, 1},
    {901, 4, 18, 18, 13, 76, 13, 6.5f, 38, 6.5f, 0, 1},
    {901, 5, 8, 8, 25, 49, 25, 12.5f, 24.5f, 12.5f, 0, 1},
    {901, 6, 8, 8, 15, 30.4f, 15, 7.4f, 15.2f, 7.4f, 0, 1},
    {901, 7, 18, 18, 4, 38, 4, 1.8f, 19, 1.8f, 0, 1},
    {904, 0, 72, 72, 40, 6, 2, 20, 3, 1, 2, 1},
    {904, 1, 71, 71, 16, 12, 4, 8, 6, 2, 2, 1},
    {904, 2, 74, 74, 80, 16, 6, 40, 8, 3, 2, 1},
    {904, 3, 69, 69, 20, 2.46f, 2.6f, 10, 1.23f, 1.3f, 2, 1},
    {904, 4, 12, 12, 50, 17, 12, 25, 8.5f, 6, 2, 1},
    {905, 0, 0, 0, 4, 4, 4, 2, 2, 2, 0, 1},
    {905, 1, 89, 91, 10, 10, 10, 4.6f, 4.6f, 4.6f, 0, 1},
    {905, 2, 0, 0, 4, 4, 4, 2, 2, 2, 0, 1},
    {907, 0, 0, 0, 4, 4, 4, 2, 2, 2, 0, 1},
    {907, 9, 0, 0, 4, 4, 4, 2, 2, 2, 0, 1},
    {1400, 0, 13, 13, 10, 22, 10, 3.7f, 12.5f, 3.0f, 0, 1},
    {1504, 0, 22, 22, 3.6f, 15, 3.6f, 1.8f, 7.5f, 1.8f, 2, 1},
    {1504, 1, 22, 22, 4, 12.5f, 4, 2, 6.25f, 2, 2, 1},
    {1504, 2, 20, 20, 3, 10, 7, 1.5f, 5, 3.5f, 2, 1},
    {1505, 0, 26, 26, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 20, 1},
    {1505, 1, 26, 26, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 20, 1},
    {1505, 2, 39, 40, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 2, 1},
    {1507, 0, 13, 13, 10, 22, 10, 5, 11, 5, 2, 1},
    {1507, 1, 13, 13, 5, 16, 5, 2.5f, 8, 2.5f, 30, 1},
    {1507, 2, 13, 13, 4, 16, 4, 2, 8, 2, 40, 1},
    {1507, 3, 13, 13, 4, 16, 4, 2, 8, 2, 40, 1},
    {1507, 4, 13, 13, 4, 16, 4, 2, 8, 2, 40, 1},
    {1507, 5, 13, 13, 5, 15, 5, 2.5f, 7.5f, 2.5f, 2, 1},
    {1510, 0, 24, 24, 5, 3, 2, 2.5f, 1.5f, 1, 20, 1},
    {1510, 1, 24, 24, 5, 3, 2, 2.5f, 1.5f, 1, 20, 1},
    {1510, 2, 25, 25, 5, 4, 2, 2.5f, 2, 1, 20, 1},
    {1510, 3, 24, 24, 5, 3, 2, 2.5f, 2, 1, 20, 1},
    {1511, 0, 28, 28, 4, 8, 4, 2, 4, 2, 20, 1},
    {1511, 1, 28, 28, 4, 11, 4, 2, 5.5f, 2, 20, 1},
    {1511, 2, 28, 28, 4, 8, 4, 2, 4, 2, 0, 1},
    {1512, 0, 31, 31, 9, 20, 4.4f, 4.5f, 10, 2.2f, 20, 1},
    {1520, 3, 51, 51, 10, 4, 10, 5, 2, 5, 0, 1},
    {1521, 0, 84, 84, 12, 42, 12, 6, 21, 6, 0, 1},
    {1521, 1, 84, 84, 12, 42, 12, 6, 21, 6, 0, 1},
    {1521, 2, 27, 27, 9, 22, 9, 4.5f, 11, 4.5f, 0, 1},
    {1801, 0, 0, 0, 2, 2, 2, 1, 1, 1, 0, 1},
    {1801, 1, 0, 0, 2, 2, 2, 1, 1, 1, 0, 1},
};

// Shared fixture for the factory tests. It saves the three editor switches the tests flip and
// clears the global pointers and the spawn point afterwards, so one test's settings can't steer
// the factories in the next.
class Ifc : public simfx::SimWorld {
 protected:
  void SetUp() override {
    // The base world is set up first, so the values saved below are those the test really starts
    // from.
    simfx::SimWorld::SetUp();
    saved2430_ = org2n[org2::NewFgrKlon_UseAutoVVoda];
    saved2401_ = org2n[org2::NewFgrKlon_OldSel];
    saved1999_ = org2n[org2::AutoSelNewFgr];
  }
  void TearDown() override {
    org2n[org2::NewFgrKlon_UseAutoVVoda] = saved2430_;
    org2n[org2::NewFgrKlon_OldSel] = saved2401_;
    org2n[org2::AutoSelNewFgr] = saved1999_;
    // Tests point this and the shot origin at figures on their own stack. Those figures are gone
    // by the time TearDown runs, so the pointers must be dropped before another test reads them.
    FgrGlob_i1_m0Shab = nullptr;
    FgrGlobManipul_OldSel = nullptr;
    FgrGlobManipul_Sel = nullptr;
    Snar_IFC_pOrigin = nullptr;
    SpawnItemPivot = mV3(0, 0, 0);
    WarFlyZK._ResetCount();
    simfx::SimWorld::TearDown();
  }
  // A new i1_m0 figure of kind and sub-type in the lowest free slot.
  t_Fgr* Make(int kind, int sub, int* result = nullptr) {
    const int s = i1_m0.GetNearFreeSlot(1);
    EXPECT_GT(s, 0);
    t_Fgr* f = &i1_m0.fgr[s];
    // The figure is returned even when the dispatcher refuses, so a caller can inspect what was
    // left in the slot. Success or refusal is told only by result.
    const int r = IFC_i1_m0::i1_m0_InitFromCode(f, kind, sub);
    if (result != nullptr) *result = r;
    return f;
  }
  static int Live(const Fgr_xLineika& l) {
    int k = 0;
    // Counting starts at 1, so slot 0 is left out; any status above zero counts as live.
    for (int i = 1; i <= l.capacity; ++i) k += l.fgr[i].n[n_Fgr_Status] > 0;
    return k;
  }
  // Every mesh the figure names is in the general mesh list, every picture
  // of group 0 in the general picture list.
  static void CheckLists(const t_Fgr& f, const std::set<int>& pics, int meshes) {
    const int kind = f.n[n_Fgr__Wrk];
    // Mesh 0 is a valid number here. A count of 172 allows 0 to 171.
    EXPECT_LT(f.n[n_Fgr_Mesh], meshes);
    EXPECT_GE(f.n[n_Fgr_Mesh], 0);
    if (kind == wrk_Flare) return;  // its slots hold atlas cells
    // Extra meshes have an upper bound only, so a negative number passes.
    for (int m = n_Fgr_ExtraMesh1; m <= n_Fgr_ExtraMesh4; ++m) EXPECT_LT(f.n[m], meshes);
    if (kind == wrk_GabarBriket) {  // picture numbers of group 0 in the first two pairs
      // For this kind the four entries are all picture numbers, so they can't go through the group
      // and number pairing used below.
      for (int i = n_Fgr_Tex1; i <= n_Fgr_Tex2_; ++i) {
        EXPECT_TRUE(pics.count(f.n[i])) << f.n[i];
      }
      return;
    }
    for (int k = 0; k < 4; ++k) {
      // Textures are stored in pairs, group first and picture number second: k = 1 reads the group
      // at n_Fgr_Tex1 + 2 and the picture at n_Fgr_Tex1 + 3. A group other than 0, such as the -1
      // of an unused texture, isn't looked up.
      if (f.n[n_Fgr_Tex1 + 2 * k] != 0) continue;
      EXPECT_TRUE(pics.count(f.n[n_Fgr_Tex1 + 2 * k + 1])) << "texture " << k + 1;
    }
  }

 private:
  int saved2430_ = 0, saved2401_ = 0, saved1999_ = 0;
};

TEST_F(Ifc, EveryDispatchRowMakesItsFigure) {
  const std::set<int> pics = PictureSlots();
  const int meshes = MeshCount();
  // These two assertions prove that both lists were read. Without them an unreadable file would
  // show up as a failure in row after row.
  ASSERT_EQ(meshes, 172);
  ASSERT_TRUE(pics.count(129));
  SpawnItemPivot = mV3(5, 6, 7);
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::to_string(r.kind) + "/" + std::to_string(r.sub));
    // Emptying the collection gives each row the same starting point and keeps the long table from
    // using up the slots.
    i1_m0.ClearSlots();
    int res = 0;
    t_Fgr* f = Make(r.kind, r.sub, &res);
    // A refused row ends the whole test here, since the values below would mean nothing; the trace
    // names the row.
    ASSERT_EQ(res, 1);
    EXPECT_EQ(f->n[n_Fgr_Status], 1);
    EXPECT_EQ(f->n[n_Fgr_Active], r.active);
    EXPECT_EQ(f->n[n_Fgr__Wrk], r.kind);
    EXPECT_EQ(f->n[n_Fgr_VersWrkIFC], r.sub);
    EXPECT_EQ(f->n[n_Fgr_VVodaID], VVodaID_i1_m0);
    EXPECT_GE(f->n[n_Fgr_Mesh], r.meshLo);
    EXPECT_LE(f->n[n_Fgr_Mesh], r.meshHi);
    // The table holds full sizes: 415/4 is 16.6 high, so the oriented half height must be 8.3.
    EXPECT_FLOAT_EQ(f->obb.gbr.x, r.w / 2);
    EXPECT_FLOAT_EQ(f->obb.gbr.y, r.h / 2);
    EXPECT_FLOAT_EQ(f->obb.gbr.z, r.d / 2);
    EXPECT_FLOAT_EQ(f->box.hx, r.bx);
    EXPECT_FLOAT_EQ(f->box.hy, r.by);
    EXPECT_FLOAT_EQ(f->box.hz, r.bz);
    EXPECT_EQ(f->n[n_Fgr_LifeStep], r.state);
    EXPECT_FLOAT_EQ(f->obb.pos.z, 7);  // placed by the spawn point
    CheckLists(*f, pics, meshes);
  }
}

TEST_F(Ifc, FlyerAndEnemyMeshesAndPicturesAreListed) {
  const std::set<int> pics = PictureSlots();
  const int meshes = MeshCount();
  // Both adders refuse while this stage switch is off, so it must be set before the first call.
  ArenV[1].VragiOn = 1;
  // The kinds are walked as consecutive numbers and each must accept presets 0, 1 and 2. A kind
  // given a value inside this range is tested as well, and fails if the flyer factory refuses it.
  for (int kind = wrk_WarFly; kind <= wrk_WayWFly; ++kind)
    for (int preset = 0; preset <= 2; ++preset) {
      const int s = FgrWarFly_AddNew(kind, preset);
      ASSERT_GT(s, 0);
      CheckLists(FgrWarFly.fgr[s], pics, meshes);
    }
  const int s = Fgr_Vr1_AddNew(wrk_Vrag1, 0);
  ASSERT_GT(s, 0);
  EXPECT_EQ(Fgr_Vr1.fgr[s].n[n_Fgr_Mesh], G_Vrag1MeshFirst);
  CheckLists(Fgr_Vr1.fgr[s], pics, meshes);
}

TEST_F(Ifc, OtherFamilyPresetsNameListedMeshesAndPictures) {
  const std::set<int> pics = PictureSlots();
  const int meshes = MeshCount();
  // These presets fill a figure directly, without the dispatcher, so they're called through plain
  // function pointers on a figure that belongs to no collection.
  void (*presets[])(t_Fgr*) = {SnarDefault_IFC, Snar2_IFC,        Snar23_IFC,   PowerSnar_IFC,
                               PowerSnarSpeed_IFC, PowerSnarMini_IFC, Bomb_IFC, FishPoint_IFC,
                               FishPointLift_IFC, RaceTrap_IFC,     PoisonOBB_IFC,
                               IFC_Kub_Spring0,   IFC_Kub_SpringASwapLock, IFC_Kub_Harvi0,
                               KustLug_IFC,       KustLugR3_IFC,    KustLugR5_IFC,
                               KustLugGr3_IFC,    KustLugGr5_IFC,   KustLugGr8_IFC};
  for (auto* p : presets) {
    // A new, cleared figure for each preset: a value that one preset leaves unset can't be
    // supplied by the one before it.
    t_Fgr f;
    f.ClearAll();
    p(&f);
    CheckLists(f, pics, meshes);
  }
  for (int icon : {Med_Turbo_InitTex1, Med_Bolt_InitTex1, Med_ABolt_InitTex1, Med_ReArmor_InitTex1,
                   Med_KeyP_InitTex1, Med_AKeyP_InitTex1, Med_ArujFast_InitTex1,
                   Med_ArujPwr_InitTex1, Med_ArujBomb_InitTex1, Med_Rengen_InitTex1,
                   Med_KubSun_InitTex1, Med_AKubSun_InitTex1, Med_KubD_InitTex1,
                   Med_Plus_InitTex1})
    EXPECT_TRUE(pics.count(icon)) << icon;
}

TEST_F(Ifc, RefusedCombinationsLeaveTheSlotFree) {
  // The list mixes kinds that exist with a sub-type they don't take (415 has 1 to 4, 1512 has 0)
  // and kinds without any row in the table.
  const struct {
    int kind, sub;
  } refused[] = {{415, 5}, {415, 0}, {1512, 1}, {5, 0}, {416, 0}, {777, 0}};
  // One live figure occupies the first slot, so a refusal that wrongly cleared a neighbour would
  // change the live count.
  Make(901, 0);
  const int live = Live(i1_m0);
  for (const auto& r : refused) {
    // Starting from 1 makes sure the 0 below was written by the refusal.
    int res = 1;
    t_Fgr* f = Make(r.kind, r.sub, &res);
    EXPECT_EQ(res, 0) << r.kind << "/" << r.sub;
    EXPECT_EQ(f->n[n_Fgr_Status], 0);
    EXPECT_EQ(f->n[n_Fgr_Active], 0);
    EXPECT_EQ(Live(i1_m0), live);
    // Slot 1 is taken, so slot 2 must be on offer again after each refusal. A slot leaked by one
    // pass would move this to 3.
    EXPECT_EQ(i1_m0.GetNearFreeSlot(0), 2);
  }
  EXPECT_EQ(IFC_i1_m0::i1_m0_InitFromCode(nullptr, 901, 0), 0);
}

TEST_F(Ifc, EditorCloneSwitches) {
  t_Fgr tpl;
  MakeLive(tpl, wrk_Stolb, mV3(1, 2, 3));
  tpl.n[n_Fgr_VVodaID] = VVodaID_i1_m0;
  // Marker values that the factory wouldn't set by itself; finding them in the new figure proves
  // it was copied from the template.
  tpl.n[n_Fgr_Tex2] = 7;
  tpl.nf[nf_Fgr_ClrG] = 0.123f;
  tpl.nf[nf_Fgr_DkrSX] = 5;
  FgrGlob_i1_m0Shab = &tpl;
  // Both clone switches are armed together to show their precedence: the template is used first
  // and the previous selection waits for the next figure.
  org2n[org2::NewFgrKlon_UseAutoVVoda] = 1;
  org2n[org2::NewFgrKlon_OldSel] = 1;
  {
    ResidentMode editor(1);
    int res = 0;
    t_Fgr* f = Make(901, 2, &res);
    EXPECT_EQ(res, 1);
    EXPECT_EQ(f->n[n_Fgr_Tex2], 7);  // no common default over the template
    EXPECT_FLOAT_EQ(f->nf[nf_Fgr_DkrSX], 5);
    EXPECT_FLOAT_EQ(f->nf[nf_Fgr_ClrG], 0.123f);
    // A switch serves one figure: the one just used has gone to 0 and the other is still armed.
    EXPECT_EQ(org2n[org2::NewFgrKlon_UseAutoVVoda], 0);
    EXPECT_EQ(org2n[org2::NewFgrKlon_OldSel], 1);

    // The previous-selection clone without a selection fails and frees the slot.
    FgrGlobManipul_OldSel = nullptr;
    // With the template switch already spent, this call reaches the previous-selection clone. The
    // switch is used up even though the clone fails, so a failure doesn't repeat on the next
    // figure.
    f = Make(901, 2, &res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(f->n[n_Fgr_Status], 0);
    EXPECT_EQ(org2n[org2::NewFgrKlon_OldSel], 0);
  }
  org2n[org2::NewFgrKlon_UseAutoVVoda] = 1;
  org2n[org2::NewFgrKlon_OldSel] = 1;
  // Outside the editor both switches must be ignored and left as they are. The figure gets its
  // ordinary defaults, hence -1 for the second texture instead of the template's 7.
  ResidentMode game(0);
  int res = 0;
  t_Fgr* f = Make(3, 1, &res);  // the smoke spawners' case
  EXPECT_EQ(res, 1);
  EXPECT_EQ(f->n[n_Fgr_Tex2], -1);
  EXPECT_EQ(f->n[n_Fgr_LifeTimeLeft], 3000);
  EXPECT_EQ(org2n[org2::NewFgrKlon_UseAutoVVoda], 1);
  EXPECT_EQ(org2n[org2::NewFgrKlon_OldSel], 1);
}

TEST_F(Ifc, RandomValuesStayInTheirRanges) {
  // A fixed seed makes the forty rounds repeatable, so a value out of range fails on every run.
  Rand2Seed(11);
  for (int i = 0; i < 40; ++i) {
    i1_m0.ClearSlots();
    t_Fgr* rock = Make(1505, 2);
    EXPECT_TRUE(rock->n[n_Fgr_Mesh] == 39 || rock->n[n_Fgr_Mesh] == 40);
    EXPECT_TRUE(rock->n[n_Fgr_MatRS1] == 8 || rock->n[n_Fgr_MatRS1] == 9);
    // The lower bound is exclusive and the upper one inclusive; the same holds for the smoke
    // colours and the bolt's rotation below.
    EXPECT_GT(rock->nf[nf_Fgr_DkrSX], 0.8f);
    EXPECT_LE(rock->nf[nf_Fgr_DkrSX], 1.5f);
    t_Fgr* smoke = Make(3, 1);
    EXPECT_GE(smoke->n[n_Fgr_u2], 230);
    EXPECT_LE(smoke->n[n_Fgr_u2], 231);
    for (int c = nf_Fgr_ClrR; c <= nf_Fgr_ClrB; ++c) {
      EXPECT_GT(smoke->nf[c], 0.7f);
      EXPECT_LE(smoke->nf[c], 1.0f);
    }
    t_Fgr* flare = Make(1801, 0);
    EXPECT_GE(flare->n[n_Fgr_Tex1], 0);
    EXPECT_LE(flare->n[n_Fgr_Tex1], 2);
    EXPECT_GE(flare->n[n_Fgr_Tex1_], 1);
    EXPECT_LE(flare->n[n_Fgr_Tex1_], 2);
    EXPECT_LE(flare->n[n_Fgr_ExtraMesh1], 3);
    t_Fgr* turret = Make(415, 1);
    EXPECT_GE(turret->n[n_Fgr_u6], 1);
    EXPECT_LE(turret->n[n_Fgr_u6], 950);
    t_Fgr* bolt = Make(1511, 0);
    EXPECT_GT(bolt->nf[nf_Fgr_RotY], 0);
    EXPECT_LE(bolt->nf[nf_Fgr_RotY], 120);
  }
  i1_m0.ClearSlots();
  t_Fgr* cone = Make(907, 3);
  EXPECT_FLOAT_EQ(cone->nf[nf_Fgr_OriginKonTan], 1.8f / 3.5f);
  EXPECT_FLOAT_EQ(cone->nf[nf_Fgr_YFloor2], 0.3f);
  // Two figures of the same kind and sub-type must get their own colours. They may share a
  // component, but not all three.
  t_Fgr* a = Make(901, 1);
  t_Fgr* b = Make(901, 1);
  const mV3 ca(a->nf[nf_Fgr_ClrR], a->nf[nf_Fgr_ClrG], a->nf[nf_Fgr_ClrB]);
  const mV3 cb(b->nf[nf_Fgr_ClrR], b->nf[nf_Fgr_ClrG], b->nf[nf_Fgr_ClrB]);
  EXPECT_FALSE(ca.x == cb.x && ca.y == cb.y && ca.z == cb.z);
}

TEST_F(Ifc, KindValuesTheBehavioursStartFrom) {
  ArenV[1].StartPos[0] = 11;
  ArenV[1].StartPos[2] = -4;
  // The pivot has different x and z values, so a factory that mixes up the axes is caught by the
  // checks below.
  SpawnItemPivot = mV3(10, 0, 20);
  t_Fgr* door = Make(904, 1);
  EXPECT_EQ(door->n[n_Fgr_u2], 0);
  EXPECT_EQ(door->n[n_Fgr_u2_], 1);
  EXPECT_FLOAT_EQ(door->nf[nf_Fgr_uf1], 11.5f);
  EXPECT_FLOAT_EQ(door->nf[nf_Fgr_GlobP1X], 11);
  EXPECT_FLOAT_EQ(door->nf[nf_Fgr_TargetZ], 1);
  // Same kind as the door; the sub-type alone changes the starting value from 0 to -1.
  t_Fgr* wall = Make(904, 0);
  EXPECT_EQ(wall->n[n_Fgr_u2], -1);
  t_Fgr* tank = Make(415, 3);  // rail from the pivot along +z
  EXPECT_FLOAT_EQ(tank->nf[nf_Fgr_TargetX], 10);
  // The pivot's z is 20, so the second rail point lies one unit further on, and the direction
  // between the two points is (0, 0, 1).
  EXPECT_FLOAT_EQ(tank->nf[nf_Fgr_GlobP1Z], 21);
  EXPECT_FLOAT_EQ(tank->freeNaprav.z, 1);
  EXPECT_FLOAT_EQ(tank->freeNaprav.x, 0);
  t_Fgr* norm = Make(1504, 0);
  EXPECT_EQ(norm->n[n_Fgr_u3_], -1);
  t_Fgr* arrow = Make(1505, 1);
  EXPECT_EQ(arrow->n[n_Fgr_SpecSwap], 1);
  t_Fgr* spawner = Make(403, 0);
  EXPECT_EQ(spawner->n[n_Fgr_SpecSwap], 3);
  EXPECT_EQ(spawner->n[n_Fgr_u3_], 15000);
  t_Fgr* gate = Make(1521, 1);
  EXPECT_EQ(gate->n[n_Fgr_u1_], -1);
  EXPECT_EQ(gate->n[n_Fgr_u4_], CTT_Max_ChampAchBonus);
  EXPECT_EQ(gate->n[n_Fgr_Device1Src], 599333);
  t_Fgr* flare = Make(1801, 1);
  EXPECT_EQ(flare->n[n_Fgr_AnimNom], 1);  // armed
  EXPECT_EQ(flare->n[53], 3);
  t_Fgr* tele = Make(1400, 0);
  EXPECT_EQ(tele->n[n_Fgr_u1_], 1000);
  t_Fgr* ring = Make(8, 2);
  // The target lies 100 beyond the pivot's x of 10, while the other point keeps the pivot's z of
  // 20.
  EXPECT_FLOAT_EQ(ring->nf[nf_Fgr_TargetX], 110);
  EXPECT_FLOAT_EQ(ring->nf[nf_Fgr_GlobP1Z], 20);
  EXPECT_EQ(ring->WrkAsAdmin(), 1);
  t_Fgr* klin = Make(1507, 3);
  EXPECT_FLOAT_EQ(klin->nf[nf_Fgr_OriginKonTan], 2.5f / 8.7f);
  EXPECT_EQ(klin->n[n_Fgr_UseTex1Scale], 0);
}

TEST_F(Ifc, FlyerPresetsAndTheEnemiesSwitch) {
  ResidentMode game(0);
  // The switch is still off here, so both adders must return 0 and leave their collections empty.
  EXPECT_EQ(FgrWarFly_AddNew(wrk_WarFly, 0), 0);  // extra enemies off
  EXPECT_EQ(Fgr_Vr1_AddNew(wrk_Vrag1, 0), 0);
  EXPECT_EQ(Live(FgrWarFly), 0);
  EXPECT_EQ(Live(Fgr_Vr1), 0);
  ArenV[1].VragiOn = 1;
  // Refused for its kind this time, since the switch is now on.
  EXPECT_EQ(FgrWarFly_AddNew(wrk_Vrag1, 0), 0);  // not a flyer kind
  const int s = FgrWarFly_AddNew(wrk_WarFly, 0);
  ASSERT_GT(s, 0);
  const t_Fgr& f = FgrWarFly.fgr[s];
  EXPECT_TRUE(f.isOK());
  EXPECT_EQ(f.n[n_Fgr_SpecSwap], 3);
  EXPECT_EQ(f.n[n_Fgr_VVodaID], VVodaID_FgrWarFly);
  EXPECT_EQ(f.n[n_Fgr_Mesh], 47);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 6.3f);
  EXPECT_FLOAT_EQ(f.obb.gbr.y, 4.5f);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 6.3f);
  EXPECT_FLOAT_EQ(f.box.hx, 6.3f);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_FreeRadius], 6);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_DkrSX], 4);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_DkrSY], 4.8f);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_DkrSZ], 4);
  EXPECT_GT(f.nf[nf_Fgr_uf1], 0.009f);
  EXPECT_LE(f.nf[nf_Fgr_uf1], 0.014f);

  // Half size and free radius are listed apart because they can differ: kind 13 has a half size of
  // 2 and a radius of 2.25.
  const struct {
    int kind, preset, mesh;
    float half, radius;
  } presets[] = {{11, 1, 19, 6, 6},     {11, 2, 47, 6.75f, 6.75f}, {12, 0, 1, 1.5f, 1.5f},
                 {12, 1, 1, 2.5f, 2.5f}, {12, 2, 1, 1.5f, 1.5f},   {13, 0, 1, 2, 2.25f},
                 {14, 0, 0, 5, 5}};
  for (const auto& p : presets) {
    const int k = FgrWarFly_AddNew(p.kind, p.preset);
    ASSERT_GT(k, 0) << p.kind << "/" << p.preset;
    const t_Fgr& g = FgrWarFly.fgr[k];
    EXPECT_EQ(g.n[n_Fgr_Status], 1);
    EXPECT_EQ(g.n[n_Fgr_Active], 1);
    EXPECT_EQ(g.n[n_Fgr_Mesh], p.mesh) << p.kind << "/" << p.preset;
    EXPECT_FLOAT_EQ(g.obb.gbr.x, p.half) << p.kind << "/" << p.preset;
    EXPECT_FLOAT_EQ(g.nf[nf_Fgr_FreeRadius], p.radius) << p.kind << "/" << p.preset;
  }
  // The table's figures follow s in order, so its fourth entry, kind 12 with preset 1, sits at s +
  // 4. Reordering the table or adding a figure in between breaks this index.
  EXPECT_EQ(FgrWarFly.fgr[s + 4].n[n_Fgr_u5_], 2);  // the acid ball

  const int e = Fgr_Vr1_AddNew(wrk_Vrag1, 0);
  ASSERT_GT(e, 0);
  const t_Fgr& v = Fgr_Vr1.fgr[e];
  EXPECT_TRUE(v.isOK());
  EXPECT_EQ(v.n[n_Fgr_VVodaID], VVodaID_Fgr_Vr1);
  EXPECT_FLOAT_EQ(v.box.hx, 2.5f);
  EXPECT_FLOAT_EQ(v.nf[nf_Fgr_FreeRadius], 2.75f);
  EXPECT_FLOAT_EQ(v.nf[nf_Fgr_DkrSY], 0.7f);
  EXPECT_FLOAT_EQ(v.nf[nf_Fgr_uf1], 0.005f);
  EXPECT_GT(v.nf[nf_Fgr_ClrG], 0.6f);
  EXPECT_LE(v.nf[nf_Fgr_ClrG], 0.9f);
  EXPECT_EQ(Fgr_Vr1_AddNew(wrk_WarFly, 0), 0);

  // The factory also works on a figure outside any collection. Preset 1 leaves the mesh and the
  // checked colours at zero, unlike preset 0 above.
  t_Fgr bare;
  bare.ClearAll();
  EXPECT_EQ(Fgr_Vr1_InitFromCode(&bare, wrk_Vrag1, 1), 1);
  EXPECT_EQ(bare.n[n_Fgr_Mesh], 0);
  EXPECT_FLOAT_EQ(bare.nf[nf_Fgr_ClrR], 0);
  EXPECT_FLOAT_EQ(bare.nf[nf_Fgr_ClrB], 0);
  // The figure was live from the call before, so the zero status shows that a refusal resets what
  // it was given.
  EXPECT_EQ(Fgr_Vr1_InitFromCode(&bare, wrk_WarFly, 0), 0);
  EXPECT_EQ(bare.n[n_Fgr_Status], 0);
  EXPECT_EQ(FgrWarFly_InitFromCode(nullptr, wrk_WarFly, 0), 0);
}

TEST_F(Ifc, RefusalTextsGoToTheTextLines) {
  const int old2 = TestCar_2TBuf;
  // Four lines make 3 the last valid index. The assertion comes before the global line number is
  // changed, so leaving the test here alters nothing.
  ASSERT_EQ(gr_TBuf_Create(0, 4), 1);
  TestCar_2TBuf = 3;
  {
    ResidentMode game(0);
    EXPECT_EQ(FgrWarFly_AddNew(wrk_WarFly, 0), 0);
    EXPECT_EQ(gr_TBuf[0][3].Stat[orgT_TBuf_::n_Bukv], 0);  // silent outside the editor
    EXPECT_EQ(Fgr_Vr1_AddNew(wrk_Vrag1, 0), 0);           // written in every mode
    EXPECT_EQ(std::string(gr_TBuf[0][0].Text).rfind("Fgr_Vr1 Not Add - ", 0), 0u);
  }
  {
    ResidentMode editor(1);
    EXPECT_EQ(FgrWarFly_AddNew(wrk_WarFly, 0), 0);
    EXPECT_EQ(std::string(gr_TBuf[0][3].Text).rfind("FgrWarFly Not Add - ", 0), 0u);
    ArenV[1].VragiOn = 1;
    EXPECT_GT(FgrWarFly_AddNew(wrk_GromBall, 0), 0);
    // Success writes to the same line and replaces the refusal text completely, hence the exact
    // comparison.
    EXPECT_EQ(std::string(gr_TBuf[0][3].Text), "FgrWarFly_AddNew: 13");
  }
  gr_TBuf_Sbros(0);
  TestCar_2TBuf = old2;
}

TEST_F(Ifc, ThunderBallTakesTheShotOrder) {
  t_Fgr shooter;
  MakeLive(shooter, wrk_VragPushka);
  // The shot position and the spawn pivot are set far apart, so the position checks tell which one
  // was used: x must be 3, not -50.
  Snar_IFC_StPos = mV3(3, 4, 5);
  Snar_IFC_pOrigin = &shooter;
  SpawnItemPivot = mV3(-50, 0, 0);
  t_Fgr ball;
  ball.ClearAll();
  ASSERT_EQ(FgrWarFly_InitFromCode(&ball, wrk_GromBall, 0), 1);
  EXPECT_EQ(ball.pLink[2], &shooter);
  // The order is consumed: the shooter moves into link 2 and the global is emptied, so the next
  // ball doesn't inherit it.
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);
  EXPECT_EQ(ball.n[n_Fgr_SpecSwap], 0);
  EXPECT_FLOAT_EQ(ball.obb.pos.x, 3);
  // The axis box has to be moved along with the oriented one.
  EXPECT_FLOAT_EQ(ball.box.z, 5);
  EXPECT_EQ(ball.n[n_Fgr_u1], Glob_SnarInitDamageMin - 1);
  EXPECT_GE(ball.n[n_Fgr_LifeTimeLeft], 120111);
  EXPECT_LE(ball.n[n_Fgr_LifeTimeLeft], 150222);
  // The fixture's TearDown doesn't reset the shot position, so the test does.
  Snar_IFC_StPos = mV3(0, 0, 0);
}

TEST_F(Ifc, WayFlyersChainThroughLinkTwelve) {
  ResidentMode editor(1);
  ArenV[1].VragiOn = 1;
  org2n[org2::AutoSelNewFgr] = 1;
  const int a = FgrWarFly_AddNew(wrk_WayWFly, 0);
  ASSERT_GT(a, 0);
  // The test selects the figure by hand, because the next add links from the current selection to
  // the new figure.
  FgrGlobManipul_Sel = &FgrWarFly.fgr[a];  // the editor selects each new figure
  const int b = FgrWarFly_AddNew(wrk_WayWFly, 0);
  ASSERT_GT(b, 0);
  EXPECT_EQ(FgrWarFly.fgr[a].pLink[12], &FgrWarFly.fgr[b]);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[b].box.hy, 50);
  // With automatic selection off, b stays selected but gets no link; the third flyer must still be
  // created.
  org2n[org2::AutoSelNewFgr] = 0;
  FgrGlobManipul_Sel = &FgrWarFly.fgr[b];
  const int c = FgrWarFly_AddNew(wrk_WayWFly, 0);
  EXPECT_EQ(FgrWarFly.fgr[b].pLink[12], nullptr);
  EXPECT_GT(c, 0);
  FgrGlobManipul_Sel = nullptr;
}

TEST_F(Ifc, FlyerOrdersMakeRealFlyers) {
  ArenV[1].VragiOn = 1;
  WarFly_ZakazKlons q;
  q._ZakazAdd(mV3(1, 2, 3), wrk_WarFly, 0, 0);
  q._ZakazAdd(mV3(4, 5, 6), wrk_WarBall, 1, 77);
  q._Run();
  EXPECT_EQ(Live(FgrWarFly), 2);
  const t_Fgr* fly = nullptr;
  const t_Fgr* ball = nullptr;
  // The queue's run isn't asked for slot numbers, so the figures are found by scanning. The
  // conditional below picks which of the two pointers receives the address, and free slots are
  // skipped because their contents mean nothing.
  for (int i = 1; i <= FgrWarFly.capacity; ++i) {
    const t_Fgr& f = FgrWarFly.fgr[i];
    if (f.n[n_Fgr_Status] <= 0) continue;
    (f.n[n_Fgr__Wrk] == wrk_WarFly ? fly : ball) = &f;
  }
  ASSERT_NE(fly, nullptr);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(fly->isOK());
  EXPECT_FLOAT_EQ(fly->obb.pos.y, 2);
  EXPECT_FLOAT_EQ(fly->obb.gbr.x, 6.3f);
  EXPECT_EQ(ball->n[n_Fgr__Wrk], wrk_WarBall);
  EXPECT_FLOAT_EQ(ball->obb.pos.z, 6);
  // The last argument of the order ends up in this field, while the radius below comes from the
  // ordered preset.
  EXPECT_EQ(ball->n[n_Fgr_u5_], 77);
  EXPECT_FLOAT_EQ(ball->nf[nf_Fgr_FreeRadius], 2.5f);
  ArenV[1].VragiOn = 0;  // a switched-off stage orders nothing
  // The two flyers of the first run are removed, so anything counted afterwards could come only
  // from the second run.
  FgrWarFly.ClearSlots();
  q._Run();
  EXPECT_EQ(Live(FgrWarFly), 0);
}

}  // namespace
