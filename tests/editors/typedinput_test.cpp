// The typed-value input through the shell's number clients: characters typed
// as the window procedure hands them on, the machine's two halves run in
// the frame's order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "render/mdlgru.h"
#include "render/tbuf.h"
#include "tests/editors/typed_char.h"
#include "tests/world/world_test_util.h"

namespace {

class EditTyped : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadGeneral_InitAllKmd();
    LoadGeneral_InitTBufs();
  }
  void SetUp() override {
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    std::memcpy(savedOrgF_, orgFn, sizeof savedOrgF_);
    Reset();
    org2n[org2::AktivIPPI] = ippi_Edit1;
    i1_m0.ClearSlots();
    MakeLive(i1_m0.fgr[1], wrk_WallOBB);
    MakeLive(i1_m0.fgr[2], wrk_WallOBB);
    FgrGlobManipul_Sel = &i1_m0.fgr[1];
  }
  void TearDown() override {
    Reset();
    FgrGlobManipul_Sel = nullptr;
    i1_m0.ClearSlots();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    std::memcpy(orgFn, savedOrgF_, sizeof savedOrgF_);
  }
  static void Reset() {
    org2n[org2::UniIS_Input] = org2n[org2::UniIS_Filter] = org2n[org2::UniIS_DotIn] = 0;
    org2n[org2::UniIS_NowEdit] = 0;
    nsUniIS::_String.clear();
    CharPressed = 0;
    for (Klient_UniIS* k : {&InputInt_Klient, &InputFlo_Klient}) {
      k->FreeInputControl();
      if (k->TBufNom != 0) TBufClear(0, k->TBufNom);
      k->TBufNom = 0;
    }
    Glob_vvodF = -1;
    std::memset(nsMKeys::n, 0, sizeof nsMKeys::n);
  }
  // The machine's part of one editor frame.
  static void Frame() {
    ippi_Edit1_InputRootStep1();
    _UniIS_Cases::Cases_UniIStringUpdate();
    ippi_Edit1_InputRootStep2();
  }
  // Each character as key-down, character, key-up (\r is Enter, \x1b Esc),
  // then a frame.
  static void Type(const std::string& s) {
    for (unsigned char c : s) {
      TypeChar(c);
      Frame();
    }
    Frame();
  }
  static std::string Message() { return gr_TBuf[0][Edit_ModeInfo_TBuf].Text; }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
  float savedOrgF_[sizeof(orgFn) / sizeof(orgFn[0])];
};

TEST_F(EditTyped, F2TenFiveSetsTheMeshAndSpaceTwoCopiesIt) {
  t_Fgr& f = i1_m0.fgr[1];
  Glob_vvodF = -102;  // F2 in the frame
  Frame();
  EXPECT_EQ(Glob_vvodF, -202);
  Type("10\r");
  EXPECT_EQ(Glob_vvodF, -402);
  Type("5\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(f.n[n_Fgr_Mesh], 5);
  EXPECT_EQ(n_FgrGlobManipul_EditLast, 10);
  EXPECT_EQ(Stat_LastSelFgrN, 10);
  EXPECT_EQ(FgrGlobManipul_EditLastZnaN, 5);
  EXPECT_EQ(Stat_LastSelFgrN_Zna, 5);
  EXPECT_EQ(InputInt_Klient.Busy, 0);

  // Space + 2 on another figure, with a model group of 20 meshes.
  const int meshes = MdlGVBO[0].MeshKlv;
  MdlGVBO[0].MeshKlv = 20;
  FgrGlobManipul_Sel = &i1_m0.fgr[2];
  nsMKeys::n[plat::VK_SPACE] = nsMKeys::n['2'] = 1;
  Ed1_SpaceShifting();
  nsMKeys::n[plat::VK_SPACE] = nsMKeys::n['2'] = 0;
  MdlGVBO[0].MeshKlv = meshes;
  EXPECT_EQ(i1_m0.fgr[2].n[n_Fgr_Mesh], 5);
}

TEST_F(EditTyped, BadIndicesAndALostSelectionReturnToIdle) {
  Glob_vvodF = -102;
  Frame();
  Type("200\r");  // past n[133]
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(InputInt_Klient.Busy, 0);

  Glob_vvodF = -103;
  Frame();
  Type("83\r");  // past nf[82]
  EXPECT_EQ(Glob_vvodF, -1);

  // Esc at the index prompt.
  Glob_vvodF = -102;
  Frame();
  Type("1\x1b");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(InputInt_Klient.Busy, 0);

  // The selection goes while the value prompt waits: idle at the next frame.
  Glob_vvodF = -103;
  Frame();
  Type("29\r");
  ASSERT_EQ(Glob_vvodF, -403);
  FgrGlobManipul_Sel = nullptr;
  Frame();
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(InputFlo_Klient.Busy, 0);
}

TEST_F(EditTyped, AFloatParameterRaisesTheBoxAndAnAdminForwardsToItsLinks) {
  t_Fgr& f = i1_m0.fgr[1];
  f.box.SetHalfs(1, 5, 2);
  Glob_vvodF = -103;
  Frame();
  Type("29\r");
  Type("3\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_FLOAT_EQ(f.nf[29], 3);
  EXPECT_FLOAT_EQ(f.box.hx, 3);
  EXPECT_FLOAT_EQ(f.box.hy, 5);
  EXPECT_FLOAT_EQ(f.box.hz, 3);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 3);
  EXPECT_EQ(nf_FgrGlobManipul_EditLast, 29);
  EXPECT_FLOAT_EQ(FgrGlobManipul_EditLastZnaNF, 3);

  t_Fgr& admin = i1_m0.fgr[3];
  MakeLive(admin, wrk_OnlyDekor);
  admin.n[n_Fgr_DriverSrc] = 1;
  admin.n[30] = 2;
  admin.LinkNorm(1, &i1_m0.fgr[1]);
  admin.LinkNorm(2, &i1_m0.fgr[2]);
  FgrGlobManipul_Sel = &admin;
  Glob_vvodF = -102;
  Frame();
  Type("30\r");
  Type("7\r");
  EXPECT_EQ(i1_m0.fgr[1].n[30], 7);
  EXPECT_EQ(i1_m0.fgr[2].n[30], 7);
  EXPECT_EQ(admin.n[30], 2);
  // Its own n[66] cleared by typing: it wakes up.
  admin.n[n_Fgr_Active] = 0;
  Fgr_After_IntInput(&admin, n_Fgr_DriverSrc, 0);
  EXPECT_EQ(admin.n[n_Fgr_DriverSrc], 0);
  EXPECT_EQ(admin.n[n_Fgr_Active], 1);
}

TEST_F(EditTyped, OrgFEntriesOutsideOneTo500AreRefused) {
  for (const char* index : {"0\r", "501\r"}) {
    Glob_vvodF = -100;
    Frame();
    Type(index);
    EXPECT_EQ(Glob_vvodF, -1) << index;
    EXPECT_EQ(InputFlo_Klient.Busy, 0);
  }
  // F9 from idle, entry 7 and its value.
  ik_EscF12[9].n[IK_::n_Pressed] = 0;
  nsMKeys::n[plat::VK_F1 + 8] = 1;
  gMilli += 1000;
  Frame();
  nsMKeys::n[plat::VK_F1 + 8] = 0;
  EXPECT_EQ(Glob_vvodF, -100);
  Frame();  // the prompt is granted in the next frame
  ASSERT_EQ(Glob_vvodF, -200);
  Type("7\r");
  EXPECT_EQ(Glob_vvodF, -400);
  Type("2.5\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_FLOAT_EQ(orgFn[7], 2.5f);
}

TEST_F(EditTyped, TheTypedMeshNumberIsClamped) {
  t_Fgr& f = i1_m0.fgr[1];
  f.n[n_Fgr_Mesh] = 0;
  Glob_vvodF = -104;
  Frame();
  EXPECT_EQ(Glob_vvodF, -204);
  Type("9\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(f.n[n_Fgr_Mesh], 0);  // no model group loaded: mesh 0 stays
  EXPECT_EQ(Message(), "Ed Fgr N[10] = 0");
}

TEST_F(EditTyped, TextSettingsAreStoredAsTyped) {
  InputFor_TBufOutput = 8;
  Glob_vvodF = -101;
  Frame();
  EXPECT_EQ(Glob_vvodF, -201);
  Type("77\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(org2n[org2::BookTBufs_Gru], 77);
  EXPECT_EQ(InputFor_TBufOutput, 0);
  InputFor_TBufOutput = 11;
  Glob_vvodF = -101;
  Frame();
  EXPECT_EQ(Glob_vvodF, -1);
}

}  // namespace
