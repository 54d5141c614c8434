// The level editor's pick pass under a real context: nearest hit, drawing
// order on equal depth, the one-shot skip, pick switches, and parenting that
// the world model refuses; the ground fan at a cliff edge.
#include <cstring>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "render/camera.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "support/gl_fixture.h"
#include "tests/world/world_test_util.h"

namespace {

class EditPick : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    std::memcpy(savedOrg_, org2n, sizeof(savedOrg_));
    i1_m0.ClearSlots();
    i1_m1.ClearSlots();
    if (Camera1 == nullptr) Camera1 = new CCamera;
    Camera1->PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
    Ekran.W = Ekran.H = kW;
    GameNizEdgeVws = 0;
    GameOknoVws = kH;
    glaz1[0] = 45, glaz1[1] = 1, glaz1[2] = 1000;
    org2n[org2::AktivIPPI] = ippi_Edit1;
    org2n[org2::Ed_FlatKamera] = 0;
    org2n[org2::DrawEditHelpLines] = 1;
    for (short sw : {org2::InSel_i1_m0, org2::InSel_i1_m1, org2::InSel_Zon, org2::InSel_Kub,
                     org2::InSel_Fish, org2::InSel_Plato, org2::InSel_Holm,
                     org2::InSel_FgrWarFly, org2::InSel_Fgr_Vr1})
      org2n[sw] = 1;
  }
  void TearDown() override {
    FgrGlobManipul_Sel = nullptr;
    Edit_TempPFgr = nullptr;
    i1_m0.ClearSlots();
    i1_m1.ClearSlots();
    std::memcpy(org2n, savedOrg_, sizeof(savedOrg_));
  }
  static t_Fgr* Wall(Fgr_xLineika& c, int slot, float z) {
    t_Fgr& f = c.fgr[slot];
    MakeLive(f, wrk_WallOBB, mV3(0, 0, z));
    f.obb.SetHalfs(mV3(2, 2, 0.5f));
    f.obb.pos = mV3(0, 0, z);
    return &f;
  }
  static unsigned Pick() { return SelectObj_OGL(kW / 2, kH / 2); }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(EditPick, TheNearerFigureWins) {
  Wall(i1_m0, 3, -40);
  Wall(i1_m0, 5, -20);
  EXPECT_EQ(Pick(), Sel_NameOf(1, 5));
  EXPECT_EQ(SelectObj_OGL(2, 2), 0u);  // empty corner
}

TEST_F(EditPick, EqualDepthKeepsTheEarlierCollection) {
  Wall(i1_m1, 2, -20);
  Wall(i1_m0, 7, -20);
  EXPECT_EQ(Pick(), Sel_NameOf(1, 7));
}

TEST_F(EditPick, TheSkipFlagPassesOverAFigureOnce) {
  Wall(i1_m0, 3, -40);
  t_Fgr* near = Wall(i1_m0, 5, -20);
  near->n[n_Fgr_IgnorRender] = 1;
  EXPECT_EQ(Pick(), Sel_NameOf(1, 3));
  EXPECT_EQ(near->n[n_Fgr_IgnorRender], 0);
  EXPECT_EQ(Pick(), Sel_NameOf(1, 5));
}

TEST_F(EditPick, ASwitchAtZeroMakesItsCollectionUnpickable) {
  Wall(i1_m0, 5, -20);
  Wall(i1_m1, 2, -40);
  org2n[org2::InSel_i1_m0] = 0;
  EXPECT_EQ(Pick(), Sel_NameOf(2, 2));
  org2n[org2::InSel_i1_m1] = 0;
  EXPECT_EQ(Pick(), 0u);
}

class EditLinkPick : public EditPick {
 protected:
  static void SetUpTestSuite() {
    LoadGeneral_InitAllKmd();
    LoadGeneral_InitTBufs();
  }
  static void Keys(int down) {
    nsMKeys::n[plat::VK_CONTROL] = short(down);
    nsMKeys::n[plat::VK_OEM_MINUS] = nsMKeys::n[plat::VK_OEM_PLUS] = short(down);
    nsMKeys::n[nsMKeys::n_RMB1] = short(down);
  }
  void TearDown() override {
    Keys(0);
    EditPick::TearDown();
  }
};

TEST_F(EditLinkPick, ParentingToADescendantIsRefusedWithAMessage) {
  t_Fgr* child = Wall(i1_m0, 5, -20);
  t_Fgr* sel = Wall(i1_m0, 3, -60);
  sel->LinkChild(child, 0, 0);  // child's parent is the selection
  ASSERT_EQ(child->pLink[0], sel);
  FgrGlobManipul_Sel = sel;
  gMX = kW / 2;
  gMY = kH / 2;
  Keys(1);
  Edit_ModeInfo_Upd = 500;
  Edit1_PickDecisions(0);
  EXPECT_EQ(Edit_TempPFgr, child);
  EXPECT_EQ(sel->pLink[0], nullptr);
  EXPECT_EQ(child->pLink[0], sel);
  EXPECT_EQ(Edit_ModeInfo_Upd, 0);
  ASSERT_GT(Edit_ModeInfo_TBuf, 0);
  EXPECT_STREQ(gr_TBuf[0][Edit_ModeInfo_TBuf].Text,
               "Ed: \xcd\xe5\xe2\xee\xe7\xec\xee\xe6\xed\xee\xe5 "
               "\xe4\xe5\xe9\xf1\xf2\xe2\xe8\xe5(Link)");
}

TEST_F(EditLinkPick, DecisionTable) {
  struct Case {
    int quick, ctrl, click, rmb, noHover;
    int selects, hovers;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0, 1, 0},  // quick selection by a plain click
      {0, 0, 1, 0, 0, 0, 0},  // a plain click without quick selection
      {0, 1, 1, 0, 0, 1, 0},  // Ctrl + click selects
      {0, 1, 0, 0, 0, 0, 1},  // Ctrl alone names the figure under the cursor
      {0, 1, 0, 0, 1, 0, 0},  // ... unless entry 108 stops the hover
      {0, 1, 1, 1, 0, 0, 0},  // click and right button together: nothing
  };
  t_Fgr* wall = Wall(i1_m0, 4, -20);
  gMX = kW / 2;
  gMY = kH / 2;
  int row = 0;
  for (const Case& c : cases) {
    FgrGlobManipul_Sel = nullptr;
    Edit_TempPFgr = nullptr;
    org2n[org2::SelectIgnorCTRL] = c.quick;
    org2n[org2::NoControlView] = c.noHover;
    nsMKeys::n[plat::VK_CONTROL] = short(c.ctrl);
    nsMKeys::n[nsMKeys::n_RMB1] = short(c.rmb);
    Edit1_PickDecisions(c.click);
    nsMKeys::n[plat::VK_CONTROL] = nsMKeys::n[nsMKeys::n_RMB1] = 0;
    ik_RMB.TryKmd(1);
    EXPECT_EQ(FgrGlobManipul_Sel == wall, c.selects == 1) << row;
    EXPECT_EQ(Edit_TempPFgr == wall, c.hovers == 1) << row;
    ++row;
  }
  ASSERT_GT(objectSel_NomTBuf, 0);
  EXPECT_STREQ(gr_TBuf[0][objectSel_NomTBuf].Text, "\xc2\xfb\xe4\xe5\xeb\xe5\xed 65540");
}

TEST_F(EditLinkPick, CtrlDigitAndRightButtonLinksTheSelection) {
  t_Fgr* hit = Wall(i1_m0, 4, -20);
  t_Fgr* sel = Wall(i1_m0, 9, -80);
  FgrGlobManipul_Sel = sel;
  gMX = kW / 2;
  gMY = kH / 2;
  nsMKeys::n[plat::VK_CONTROL] = 1;
  nsMKeys::n[nsMKeys::n_RMB1] = 1;
  nsMKeys::n['3'] = 1;
  Edit1_PickDecisions(0);
  nsMKeys::n['3'] = 0;
  EXPECT_EQ(sel->pLink[3], hit);
  EXPECT_EQ(FgrGlobManipul_Sel, sel);
}

// The fan's centre over a platform whose edge lies inside the fan: corners
// without support below take the centre's height, one over a lower platform
// its own height plus 0.2.
TEST(EditFan, ACliffCornerTakesTheCentreHeight) {
  ASSERT_TRUE(GlFixture::Ready());
  GlFixture::MakeCurrentPlain();
  Plato.ClearSlots();
  t_Fgr& top = Plato.fgr[1];
  MakeLive(top, wrk_Plato, mV3(0, 5, 0));
  top.box.SetHalfs(1, 1, 1);
  t_Fgr& low = Plato.fgr[2];
  MakeLive(low, wrk_Plato, mV3(3, 2, 3));
  low.box.SetHalfs(0.5f, 0.5f, 0.5f);
  mV3 c(1e5f, 0, 1e5f);  // far from any terrain: only the platforms
  top.SetPos(c + mV3(0, 5, 0));
  low.SetPos(c + mV3(3, 2, 3));
  c.y = 10;
  AnyBaseFan(c, 3, 1);
  EXPECT_FLOAT_EQ(AnyBaseFan_LastHeights[0], 6);
  EXPECT_FLOAT_EQ(AnyBaseFan_LastHeights[1], 2.2f);  // A over the lower platform
  for (int i = 2; i <= 4; ++i) EXPECT_FLOAT_EQ(AnyBaseFan_LastHeights[i], 6) << i;
  Plato.ClearSlots();
}

// The text book: nothing for a missing group; a first line past the group's
// end starts again at 0 and a page of no lines shows one.
TEST(EditBook, APageOfAMissingGroupIsNothingAndBadBoundsAreMended) {
  ASSERT_TRUE(GlFixture::Ready());
  GlFixture::MakeCurrentPlain();
  int saved[3] = {org2n[org2::BookTBufs_Gru], org2n[org2::BookTBufs_GruOffset],
                  org2n[org2::BookTBufs_Strok]};
  org2n[org2::BookTBufs_Gru] = 99;
  org2n[org2::BookTBufs_GruOffset] = 500;
  org2n[org2::BookTBufs_Strok] = -3;
  _Edit_Sbor::BookTbufs_UniCase(34, 1);
  EXPECT_EQ(org2n[org2::BookTBufs_GruOffset], 500);
  LoadGeneral_InitTBufs();
  org2n[org2::BookTBufs_Gru] = 0;
  _Edit_Sbor::BookTbufs_UniCase(34, 1);
  EXPECT_EQ(org2n[org2::BookTBufs_GruOffset], 0);
  EXPECT_EQ(org2n[org2::BookTBufs_Strok], 1);
  org2n[org2::BookTBufs_Gru] = saved[0];
  org2n[org2::BookTBufs_GruOffset] = saved[1];
  org2n[org2::BookTBufs_Strok] = saved[2];
}

// The flat camera runs no height-plane countdown, and with Space held
// (Glob_EdNoPrintTextZnaki) it prints no overlay; the free camera does both.
TEST_F(EditPick, TheFlatCameraDrawsNoHeightPlanesAndSpaceHidesItsOverlay) {
  LoadGeneral_InitTBufs();
  org2n[org2::Draw_MonolitZon] = 1;
  org2n[org2::DrawEd_OnlyLinkLines] = 0;
  org2n[org2::Ed_DrawSferKurs] = 0;
  gFrameTime = 500;
  Draw_Vwsot_Wait = 0;
  org2n[org2::Ed_FlatKamera] = 1;
  Glob_EdNoPrintTextZnaki = 1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  _Edit_Sbor::Render_Extra1();
  EXPECT_EQ(Draw_Vwsot_Wait, 0);
  const GlRgba top = ReadPixel(kW / 2, kH - 4);
  EXPECT_EQ(top.r + top.g + top.b, 0);
  Glob_EdNoPrintTextZnaki = 0;
  _Edit_Sbor::Render_Extra1();
  const GlRgba bar = ReadPixel(kW / 2, kH - 4);
  EXPECT_GT(bar.r + bar.g + bar.b, 0);  // the upper gradient bar
  org2n[org2::Ed_FlatKamera] = 0;
  _Edit_Sbor::Render_Extra1();
  EXPECT_EQ(Draw_Vwsot_Wait, 3000);
}

}  // namespace
