// Commands on the selected figure: delete and what points at the deleted
// figure, position copies, templates, target vectors, colour, the texture
// swap, the save to "selfgr" and the status line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/modes.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "platform/dialogs.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "tests/support/msgbase.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

// Sends numbered commands straight to the handler for the selected figure and checks what they
// leave behind in figures, global pointers, switches, text lines and files. A test puts figures
// into collection slots with Live, points FgrGlobManipul_Sel at one and calls Run with the
// command's number. The state is global, so SetUp saves the org2n table and clears the selection,
// and TearDown undoes both and also drops templates, camera target and queued dialog answers.
class SelCmds : public WorldFiles {
 protected:
  // Runs once for the suite. The message base has to be loaded here because the save tests build
  // their expected status text from MsgBase.
  static void SetUpTestSuite() {
    LoadGeneral_InitAllKmd();
    LoadGeneral_InitTBufs();
    LoadDataMsgBase();
  }
  static void TearDownTestSuite() { FreeMsgBase(); }
  void SetUp() override {
    WorldFiles::SetUp();
    // The table is saved before the next line changes the active mode, otherwise TearDown would
    // bring back the changed value.
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    org2n[org2::AktivIPPI] = ippi_Edit1;
    ClearNine();
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = FgrGlobManipul_LastAdmin = nullptr;
    plat::TestClearDialogAnswers();
    // -1 means no typed input is in progress. Command 261 leaves any other value as it is, so a
    // leftover from an earlier test would block it.
    Glob_vvodF = -1;
  }
  void TearDown() override {
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = FgrGlobManipul_LastAdmin = nullptr;
    Edit_TempPFgr = Edit_Camera1ViewOnFgr = nullptr;
    Camera1_LookToFlag = 0;
    for (t_Fgr** t : Templates()) *t = nullptr;
    plat::TestClearDialogAnswers();
    ClearNine();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    WorldFiles::TearDown();
  }
  // Returns the addresses of the template globals, not their values, so one loop can set, check or
  // clear them.
  static std::vector<t_Fgr**> Templates() {
    return {&FgrGlob_RotShab,   &FgrGlob_GbrShab,  &FgrGlob_DkrShab,       &FgrGlob_ClrShab,
            &FgrGlob_i1_m0Shab, &FgrGlob_ZonShab,  &FgrGlob_KubShab,       &FgrGlob_FishShab,
            &FgrGlob_HolmShab,  &FgrGlob_Vr1Shab, &FgrGlob_FgrWarFlyShab};
  }
  // A live figure in slot `slot` of c, with its collection code.
  static t_Fgr& Live(Fgr_xLineika& c, int slot, int kind, int vvoda, const mV3& p) {
    t_Fgr& f = c.fgr[slot];
    MakeLive(f, kind, p);
    f.n[n_Fgr_VVodaID] = vvoda;
    f.obb.SetHalfs(mV3(1, 2, 3));
    return f;
  }
  static void Run(unsigned id) { partWPUM_ProcMsgForSelFgr(id); }
  // Points into the live text buffer, which a later command may rewrite, so the tests copy the
  // text into a string before comparing.
  static const char* Line(int index) { return gr_TBuf[0][index].Text; }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(SelCmds, DeleteFreesTheSlotAndLeavesNothingPointingAtIt) {
  t_Fgr& admin = Live(i1_m0, 1, wrk_OnlyDekor, VVodaID_i1_m0, mV3(0, 0, 0));
  t_Fgr& wall = Live(i1_m0, 2, wrk_WallOBB, VVodaID_i1_m0, mV3(10, 0, 0));
  t_Fgr& child = Live(i1_m0, 3, wrk_Stolb, VVodaID_i1_m0, mV3(2, 0, 0));
  t_Fgr& other = Live(Zon, 1, wrk_LZon, VVodaID_Zon, mV3(0, 0, 0));
  // The child's own position 2 now counts from the wall at x 10. When the delete frees the child,
  // it must come out at 10 + 2 = 12.
  wall.LinkChild(&child, 0, 0);
  ASSERT_EQ(child.isChild(), 1);
  other.LinkNorm(3, &wall);
  admin.LinkNorm(1, &wall);
  // A shadow polygon at place 6.
  wall.n[n_Fgr_ShadowFanAgent] = 6;
  // Five vertices, 6 to 10, belong to the polygon at place 6. Deleting the figure does not clear
  // them but adds 9999 to this component, so 5 becomes 10004.
  for (int v = 6; v <= 10; ++v) opt_ShadowPoly_VtxBuf[v][1] = 5;
  for (t_Fgr** t : Templates()) *t = &wall;
  FgrGlobManipul_LastAdmin = Edit_TempPFgr = Edit_Camera1ViewOnFgr = &wall;
  FgrGlobManipul_OldSel = &wall;
  FgrGlobManipul_Sel = &wall;

  Run(270);
  EXPECT_EQ(wall.n[n_Fgr_Status], 0);
  EXPECT_EQ(wall.n[n_Fgr_Active], 0);
  EXPECT_EQ(wall.n[n_Fgr_ShadowFanAgent], 0);
  for (int v = 6; v <= 10; ++v) EXPECT_FLOAT_EQ(opt_ShadowPoly_VtxBuf[v][1], 5 + 9999) << v;
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);
  EXPECT_EQ(FgrGlobManipul_OldSel, nullptr);
  EXPECT_FLOAT_EQ(PosManipul_OldSel.x, 10);  // the position stays for 273..276
  EXPECT_EQ(FgrGlobManipul_LastAdmin, nullptr);
  EXPECT_EQ(Edit_TempPFgr, nullptr);
  EXPECT_EQ(Edit_Camera1ViewOnFgr, nullptr);
  for (t_Fgr** t : Templates()) EXPECT_EQ(*t, nullptr);
  EXPECT_EQ(child.isChild(), 0);
  EXPECT_FLOAT_EQ(child.obb.pos.x, 12);  // its world position kept
  EXPECT_EQ(other.pLink[3], nullptr);
  EXPECT_EQ(admin.pLink[1], nullptr);
  EXPECT_EQ(std::string(Line(testTriug_3TBuf)),
            "F7 K270: \xD1\xF2\xE5\xF0\xE5\xF2\xFC \xF4\xE8\xE3\xF3\xF0\xF3 ... <Sel");

  // The editor's factories take the lowest free slot: the next figure is clean.
  EXPECT_EQ(i1_m0.GetNearFreeSlot(1), 2);
  EXPECT_EQ(GetPFgrVVodaShab_ForFgr(VVodaID_i1_m0), nullptr);
  EXPECT_EQ(wall.isChild(), 0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(wall.pLink[k], nullptr) << k;
}

TEST_F(SelCmds, DeletingTheLastFigureSavesAnEmptyCollection) {
  Live(Kub, 1, wrk_Kubik_Spring, VVodaID_Kub, mV3(1, 2, 3));
  ASSERT_EQ(Kub._Save_Block(0, dir_), 1);
  Kub._Load(0, dir_);
  ASSERT_EQ(Kub.fgr[0].n[n_Fgr_Status], 1);  // loaded from slot 0 on
  ASSERT_EQ(Kub.fgr[0].n[n_Fgr__Wrk], wrk_Kubik_Spring);
  FgrGlobManipul_Sel = &Kub.fgr[0];
  Run(270);
  // The empty collection must really overwrite the file. If the save were skipped for lack of
  // figures, the load below would bring the deleted one back.
  ASSERT_EQ(Kub._Save_Block(0, dir_), 1);
  Kub._Load(0, dir_);
  // The bound is inclusive: slots run from 0 to capacity.
  for (int i = 0; i <= Kub.capacity; ++i) EXPECT_EQ(Kub.fgr[i].n[n_Fgr_Status], 0) << i;
}

TEST_F(SelCmds, PositionCopiesTakeTheirAxesOnlyAndSkipChildren) {
  t_Fgr& f = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(1, 2, 3));
  // Differs from the figure's place on each axis, so a copied axis can be told from an untouched
  // one.
  PosManipul_OldSel = mV3(7, 8, 9);
  FgrGlobManipul_Sel = &f;
  Run(274);
  EXPECT_FLOAT_EQ(f.obb.pos.x, 7);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 2);
  EXPECT_FLOAT_EQ(f.obb.pos.z, 3);
  EXPECT_FLOAT_EQ(f.box.x, 7);
  Run(276);
  EXPECT_FLOAT_EQ(f.obb.pos.z, 9);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 2);
  // The place saved is (7, 2, 9): x from 274, z from 276 and the figure's own y.
  Run(271);  // undo point here
  Run(273);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 8);
  // A move and a world update between save and undo do not shift the undo place,
  // nor does another figure's undo place.
  f.SetPos(40, 41, 42);
  f.basePos = mV3(-5, -5, -5);
  t_Fgr& other = Live(i1_m0, 3, wrk_WallOBB, VVodaID_i1_m0, mV3(60, 61, 62));
  FgrGlobManipul_Sel = &other;
  Run(271);
  Run(272);
  EXPECT_FLOAT_EQ(other.obb.pos.x, 60);
  // The slot filled by another figure (a new log index) has no undo place.
  other.SetPos(70, 61, 62);
  // If undo went by slot alone, the next 272 would take x from 70 back to 60.
  ++other.logIndex;
  Run(272);
  EXPECT_FLOAT_EQ(other.obb.pos.x, 70);
  FgrGlobManipul_Sel = &f;
  // Gives 7 and not the 60 saved later for the other figure, so each of the two keeps its own undo
  // place.
  Run(272);
  EXPECT_FLOAT_EQ(f.obb.pos.x, 7);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 2);
  EXPECT_FLOAT_EQ(f.obb.pos.z, 9);

  t_Fgr& parent = Live(i1_m0, 2, wrk_WallOBB, VVodaID_i1_m0, mV3(0, 0, 0));
  parent.LinkChild(&f, 0, 0);
  // Taken after the link, so that a change made by LinkChild itself is not blamed on the commands.
  const mV3 before = f.obb.pos;
  for (unsigned id : {272u, 273u, 274u, 275u, 276u}) Run(id);
  EXPECT_FLOAT_EQ(f.obb.pos.x, before.x);
  EXPECT_FLOAT_EQ(f.obb.pos.y, before.y);
  EXPECT_FLOAT_EQ(f.obb.pos.z, before.z);
}

TEST_F(SelCmds, TemplatesRefuseCubesButTheColourTemplateTakesAnyKind) {
  t_Fgr& cube = Live(Kub, 1, wrk_Kubik, VVodaID_Kub, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &cube;
  Run(266);
  EXPECT_EQ(FgrGlob_KubShab, nullptr);
  EXPECT_NE(std::string(Line(Edit_ModeInfo_TBuf)).find("Wrk 700"), std::string::npos);
  for (unsigned id : {282u, 283u, 284u}) Run(id);
  EXPECT_EQ(FgrGlob_RotShab, nullptr);
  EXPECT_EQ(FgrGlob_DkrShab, nullptr);
  Run(285);
  EXPECT_EQ(FgrGlob_ClrShab, &cube);

  // Same collection as the cube but another kind: the refusal goes by kind, not by collection.
  t_Fgr& spring = Live(Kub, 2, wrk_Stolb, VVodaID_Kub, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &spring;
  Run(266);
  EXPECT_EQ(FgrGlob_KubShab, &spring);
  Run(282);
  EXPECT_EQ(FgrGlob_RotShab, &spring);
}

TEST_F(SelCmds, TargetVectorsByKind) {
  // From the wall at (10, 0, 0) the offset is (3, 40, 4). Height is dropped and (3, 4) has length
  // 5, which gives the direction 0.6 and 0.8.
  SpawnItemPivot = mV3(13, 40, 4);
  t_Fgr& wall = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(10, 0, 0));
  FgrGlobManipul_Sel = &wall;
  Run(286);
  EXPECT_FLOAT_EQ(wall.nf[nf_Fgr_TargetX], 0.6f);
  EXPECT_FLOAT_EQ(wall.nf[nf_Fgr_TargetY], 0);
  EXPECT_FLOAT_EQ(wall.nf[nf_Fgr_TargetZ], 0.8f);
  // The horizontal offset is zero and cannot be scaled to length 1, so the earlier direction has
  // to survive.
  SpawnItemPivot = mV3(10, 50, 0);  // straight above: no direction, nothing written
  Run(286);
  EXPECT_FLOAT_EQ(wall.nf[nf_Fgr_TargetX], 0.6f);

  t_Fgr& zone = Live(Zon, 1, wrk_LZon, VVodaID_Zon, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &zone;
  // A zone takes the cursor's position itself, not a unit direction, hence 50. Command 287 does
  // the same for its second point.
  Run(286);
  EXPECT_FLOAT_EQ(zone.nf[nf_Fgr_TargetY], 50);
  Run(287);
  EXPECT_FLOAT_EQ(zone.nf[nf_Fgr_GlobP1Y], 50);

  t_Fgr& turret = Live(Fgr_Vr1, 1, wrk_VragPushka, VVodaID_Fgr_Vr1, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &turret;
  Run(286);
  Run(287);  // sub-type 0: nothing
  EXPECT_FLOAT_EQ(turret.nf[nf_Fgr_TargetY], 0);
  EXPECT_FLOAT_EQ(turret.nf[nf_Fgr_GlobP1Y], 0);
  turret.n[n_Fgr_VersWrkIFC] = 3;
  Run(287);
  EXPECT_FLOAT_EQ(turret.nf[nf_Fgr_GlobP1Y], 50);
}

TEST_F(SelCmds, SwapTwiceRestoresAndRandomColourStaysInRange) {
  t_Fgr& f = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(0, 0, 0));
  // Each value tells its index, so a swapped field shows where it came from: 1119 in n[118] came
  // from n[119], and 35 in nf[69] from nf[70], as 70 * 0.5 = 35.
  for (int i = 0; i <= n_Fgr_Last; ++i) f.n[i] = 1000 + i;
  for (int i = 0; i <= nf_Fgr_Last; ++i) f.nf[i] = 0.5f * i;
  t_Fgr copy;
  copy = f;
  FgrGlobManipul_Sel = &f;
  Run(300);
  EXPECT_EQ(f.n[118], 1119);
  EXPECT_EQ(f.n[92], 1094);
  EXPECT_FLOAT_EQ(f.nf[69], 35);
  EXPECT_FLOAT_EQ(f.nf[61], 31.5f);
  Run(300);
  // Comparing the whole arrays also proves that fields outside the swap were left alone.
  EXPECT_EQ(std::memcmp(f.n, copy.n, sizeof f.n), 0);
  EXPECT_EQ(std::memcmp(f.nf, copy.nf, sizeof f.nf), 0);

  // Red and green start next to the ends of the range, so a random step would soon leave 0..1 if
  // it were not limited.
  f.nf[nf_Fgr_ClrR] = 0.99f;
  f.nf[nf_Fgr_ClrG] = 0.01f;
  f.nf[nf_Fgr_ClrB] = 0.5f;
  org2n[org2::EdFgr_ColorTo_x123] = 1;  // the random steps always take nf[20..22]
  for (int i = 0; i < 200; ++i) {
    Run(i % 3 == 0 ? 295 : i % 3 == 1 ? 296 : 299);
    for (int c = nf_Fgr_ClrR; c <= nf_Fgr_ClrB; ++c) {
      ASSERT_GE(f.nf[c], 0) << i;
      ASSERT_LE(f.nf[c], 1) << i;
    }
  }
  // The range checks alone would also pass if the commands changed nothing.
  EXPECT_NE(f.nf[nf_Fgr_ClrB], 0.5f);
}

TEST_F(SelCmds, ColourChooserAndExportsCycleTheCustomSlots) {
  t_Fgr& f = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &f;
  // Blue is the high byte and red the low one; 255 becomes 1.0 in the figure.
  plat::TestPushColorAnswer(1, 0x00FF0000);  // blue
  Run(269);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrB], 1);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrR], 0);
  plat::TestPushColorAnswer(0, 0x000000FF);  // cancelled: nothing
  Run(269);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrB], 1);
  // With this switch on, the chosen colour goes to the fields from nf_Fgr_x1 on, and ClrR keeps
  // its 0.
  org2n[org2::EdFgr_ColorTo_x123] = 1;
  plat::TestPushColorAnswer(1, 0x000000FF);
  Run(269);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_x1], 1);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrR], 0);

  // The counter steps before use: 17 gives 18, which is slot 8. It runs up to 25, slot 15, and the
  // ninth export wraps to slot 8.
  GenClr_LoopSlotsColorDlg = 17;
  f.nf[nf_Fgr_x1] = 0.25f;
  int slots[9];
  for (int& s : slots) {
    Run(277);
    s = GenClr_LoopSlotsColorDlg - 10;
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(slots[i], 8 + i);
  EXPECT_EQ(slots[8], 8);
  EXPECT_FLOAT_EQ(GenClrR, 0.25f);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_x1], 0.25f);  // the figure is not changed
}

TEST_F(SelCmds, CopiesFromThePreviousSelectionNeedTheSameKind) {
  t_Fgr& old = Live(i1_m0, 1, wrk_Stolb, VVodaID_i1_m0, mV3(0, 0, 0));
  t_Fgr& f = Live(i1_m0, 2, wrk_WallOBB, VVodaID_i1_m0, mV3(5, 0, 0));
  old.n[n_Fgr_Mesh] = 42;
  old.nf[nf_Fgr_ClrA] = 0.25f;
  old.nf[nf_Fgr_RotY] = 30;
  FgrGlobManipul_OldSel = &old;
  FgrGlobManipul_Sel = &f;
  // The kinds differ, so the mesh is refused, while 292 and 291 below still copy alpha and
  // rotation.
  Run(278);
  EXPECT_NE(f.n[n_Fgr_Mesh], 42);
  Run(292);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_ClrA], 0.25f);
  Run(291);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 30);
  old.n[n_Fgr__Wrk] = wrk_WallOBB;
  Run(293);
  EXPECT_EQ(f.n[n_Fgr_Mesh], 42);
}

TEST_F(SelCmds, StatusNamesAndTheSmallCommands) {
  t_Fgr& f = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(0, 0, 0));
  FgrGlobManipul_Sel = &f;
  // Commands without a name show "<?>" but are still remembered as the command to repeat.
  for (unsigned id : {263u, 264u, 289u, 297u, 298u, 302u, 309u}) {
    Run(id);
    EXPECT_EQ(std::string(Line(testTriug_3TBuf)), "F7 K" + std::to_string(id) + ": <?> <Sel");
    EXPECT_EQ(Fgr_RepeatKmdForSel_KMD, int(id));
  }
  EXPECT_STREQ(CharStr_KmdName_ForSelFgr(265), " CentrXZ OnLandYch ");
  EXPECT_STREQ(CharStr_KmdName_ForSelFgr(296), "Rand +-0.1    for Color SelFgr");
  EXPECT_STREQ(CharStr_KmdName_ForSelFgr(-1), "<?>");
  Run(260);
  EXPECT_EQ(Glob_vvodF, -102);
  Run(261);  // busy: stays
  EXPECT_EQ(Glob_vvodF, -102);
  // Set back to idle by hand, since 268 is to start an input of its own.
  Glob_vvodF = -1;
  Run(268);
  EXPECT_EQ(Glob_vvodF, -104);
  Glob_vvodF = -1;
  Run(262);
  EXPECT_EQ(Camera1_LookToFlag, 1);
  EXPECT_EQ(Edit_Camera1ViewOnFgr, &f);
  org2n[org2::EdFgr_ColorTo_x123] = 0;
  Run(288);
  EXPECT_EQ(org2n[org2::EdFgr_ColorTo_x123], 1);
  SpawnItemPivot = mV3(3, 4, 5);
  Run(290);
  EXPECT_FLOAT_EQ(f.obb.pos.z, 5);
  Run(301);
  EXPECT_EQ(ReadWholeFile(dir_ + "/selfgr").size(), 1072u);
}

TEST_F(SelCmds, SaveSelFgrShowsItsResultAndAFailureKeepsTheOldFile) {
  t_Fgr& f = Live(i1_m0, 1, wrk_WallOBB, VVodaID_i1_m0, mV3(1, 2, 3));
  FgrGlobManipul_Sel = &f;
  Run(301);
  EXPECT_EQ(std::string(Line(Edit_ModeInfo_TBuf)), std::string("Ed: ") + MsgBase(209) + " selfgr");
  const std::string old = ReadWholeFile(dir_ + "/selfgr");
  ASSERT_EQ(old.size(), 1072u);
  // Changes the record, so a file wrongly replaced by the failed save would differ from the old
  // one.
  f.SetPos(9, 9, 9);
  FilesSetSyncSource([](int) { return -1; });  // the written file cannot be made to last
  Run(301);
  // The hook is global, so it is removed before the checks; left in place, it would make later
  // saves fail too.
  FilesSetSyncSource(nullptr);
  EXPECT_EQ(std::string(Line(Edit_ModeInfo_TBuf)),
            std::string("Ed: ") + MsgBase(210) + " selfgr");
  EXPECT_EQ(ReadWholeFile(dir_ + "/selfgr"), old);
  EXPECT_EQ(LogCount(std::string(MsgBase(210)) + " selfgr"), 1);
}

// A lap gate whose times cannot take their place: the record stays old and
// the status line says the save failed.
TEST_F(SelCmds, ALapGateWhoseTimesFailIsNotSaved) {
  t_Fgr& f = Live(i1_m0, 1, wrk_LapGate, VVodaID_i1_m0, mV3(1, 2, 3));
  f.n[n_Fgr_u2] = 1;
  FgrGlobManipul_Sel = &f;
  Run(301);
  const std::string old = ReadWholeFile(dir_ + "/selfgr");
  ASSERT_EQ(old.size(), 1072u);
  // The file has to go first, because a directory cannot be created under a name that a file
  // holds.
  std::filesystem::remove(dir_ + "/selfgr.lapgate");
  // A directory with something in it cannot be replaced by a file, so the times cannot be put in
  // place.
  std::filesystem::create_directories(dir_ + "/selfgr.lapgate/x");
  f.SetPos(9, 9, 9);
  Run(301);
  EXPECT_EQ(std::string(Line(Edit_ModeInfo_TBuf)),
            std::string("Ed: ") + MsgBase(210) + " selfgr");
  // The record must not get ahead of its times: when they fail, it keeps the old position too.
  EXPECT_EQ(ReadWholeFile(dir_ + "/selfgr"), old);
}

}  // namespace
