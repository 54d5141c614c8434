// Factory and placement tests on a real terrain piece: flat, 33 x 33
// vertices, cell 8, at height 0 round the origin (x and z -128..128), loaded
// through the terrain list. Collections, templates, selection, options and
// the random seed are reset for every test.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/tbuf.h"
#include "scene/terrain_fixtures.h"
#include "world/world.h"
#include "world_test_util.h"

class PlacementTest : public ::testing::Test {
 protected:
  terrainfx::TmpDir dir;

  // The text buffers are set up once for the whole suite. SetUp therefore only blanks the two
  // whose text could carry over from the test before.
  static void SetUpTestSuite() { LoadGeneral_InitTBufs(); }
  static void TearDownTestSuite() { gr_TBuf_SbrosAll(); }

  void SetUp() override {
    // These copies come first because TearDown also runs when an ASSERT below stops SetUp, and it
    // would otherwise write unfilled arrays back over the options.
    std::memcpy(savedOrg_, org2n, sizeof(savedOrg_));
    std::memcpy(savedOrgF_, orgFn, sizeof(savedOrgF_));
    // The log goes to the test's own temporary folder, which is where Log() reads it.
    LogSetFolder(dir.File("").c_str());
    ArenV[1].SbrosZna();
    ArenV[1].LandLast = 0;
    terrainfx::Desc d;
    d.image = dir.Pic("flat.tga", heightpic::Flat(33, 0));
    dir.Write("flat.txt", d.Text());
    dir.Write("lands.txt", "terrain list\n1\npiece\n1\n" + dir.File("flat.txt") + "\n-\n");
    ASSERT_EQ(Land_LoadSbor(dir.File("lands.txt").c_str()), 1);
    ASSERT_EQ(Land[0].loaded, 1);
    for (Fgr_xLineika* c : Collections()) c->ClearSlots();
    ResetMega();
    GP_RunTimeSpawn = 0;
    RunTimeSpawnP.set(0, 0, 0);
    SpawnItemPivot.set(0, 10, 0);
    HeroV[1].pos.set(0, 0, 0);
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    for (t_Fgr** t : Templates()) *t = nullptr;
    Snar_IFC_pOrigin = nullptr;
    IFC_UniSetVertRotY_predUg = 0;
    Kubs240_NextClr = 1;
    org2n[org2::AktivIPPI] = ippi_Game;
    // A fixed seed makes random choices during placement repeat from run to run.
    Rand2Seed(7);
    TBufUpdate(0, 0, "%s", "");
    TBufUpdate(0, Edit_ModeInfo_TBuf, "%s", "");
    Edit_ModeInfo_Upd = 0;
  }
  void TearDown() override {
    for (Fgr_xLineika* c : Collections()) c->ClearSlots();
    ResetMega();
    // Selection and templates can point at figures in the slots just cleared, so they are set to
    // null together with them.
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    for (t_Fgr** t : Templates()) *t = nullptr;
    Snar_IFC_pOrigin = nullptr;
    GP_RunTimeSpawn = 0;
    SpawnItemPivot.set(0, 0, 0);
    Land_SbrosAll();
    // Restored after the resets above, so that changes those make to the option arrays are undone
    // too.
    std::memcpy(org2n, savedOrg_, sizeof(savedOrg_));
    std::memcpy(orgFn, savedOrgF_, sizeof(savedOrgF_));
    ArenV[1].SbrosZna();
    LogSetFolder("");
  }

  // SetUp and TearDown both loop over this list, so a collection that a test fills has to be in it
  // to start and end empty.
  static std::vector<Fgr_xLineika*> Collections() {
    return {&Zon, &Kub, &Plato, &Holm, &Fish, &Snar, &Snar_Shab, &i1_m0, &i1_m1, &Fgr_MVert};
  }
  // Holds the addresses of the global pointers, not their values, so that the loops can set the
  // globals themselves to null.
  static std::vector<t_Fgr**> Templates() {
    return {&FgrGlob_RotShab,  &FgrGlob_GbrShab,  &FgrGlob_DkrShab,       &FgrGlob_ClrShab,
            &FgrGlob_i1_m0Shab, &FgrGlob_ZonShab, &FgrGlob_KubShab,       &FgrGlob_FishShab,
            &FgrGlob_HolmShab, &FgrGlob_FgrWarFlyShab, &FgrGlob_Vr1Shab};
  }
  // Live figures of a collection.
  static int Live(const Fgr_xLineika& c) {
    int k = 0;
    // Slot 0 is counted here, though Fill does not touch it. After Fill the result is capacity, or
    // one more if slot 0 is live.
    for (int i = 0; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] != 0;
    return k;
  }
  // Every claimable slot taken.
  static void Fill(Fgr_xLineika& c) {
    // Slot 0 is left out because the searches never hand it out. Only the status is set, so these
    // figures block slots but are not otherwise prepared.
    for (int i = 1; i <= c.capacity; ++i) c.fgr[i].n[n_Fgr_Status] = 1;
  }
  // A text buffer of group 0 as far as its character count.
  static std::string Text(int index) {
    const orgT_TBuf_& b = gr_TBuf[0][index];
    // The length comes from the buffer's own character count, so text beyond it is not returned.
    return std::string(b.Text, b.Stat[orgT_TBuf_::n_Bukv]);
  }
  std::string Log() const { return dir.Read("log.txt"); }

 private:
  // Both copies take their length from these two arrays, so the sizes have to match org2n and
  // orgFn.
  int savedOrg_[7501];
  float savedOrgF_[504];
};
