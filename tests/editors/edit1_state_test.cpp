// The level editor's status bar, clean view, cursor cycling, camera jumps,
// the pick pass's visible counts and the ground fan over empty space.
#include <gtest/gtest.h>

#include <cstring>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/window.h"
#include "editors/editors.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "tests/world/world_test_util.h"

namespace {

// Shared ground for the tests below: all keys up, i1_m0 empty, nothing selected, the camera at the
// origin looking down -z and 10 ms frames. The whole org2n array is saved and put back, so a test
// may write its entries freely; other globals a test changes are its own to restore.
class EditState : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadGeneral_InitAllKmd();
    LoadGeneral_InitTBufs();
  }
  void SetUp() override {
    std::memcpy(savedOrg_, org2n, sizeof(savedOrg_));
    std::memset(nsMKeys::n, 0, sizeof(nsMKeys::n));
    org2n[org2::AktivIPPI] = ippi_Edit1;
    i1_m0.ClearSlots();
    if (Camera1 == nullptr) Camera1 = new CCamera;
    Camera1->PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
    FgrGlobManipul_Sel = nullptr;
    gFrameTime = 10;
  }
  void TearDown() override {
    std::memset(nsMKeys::n, 0, sizeof(nsMKeys::n));
    FgrGlobManipul_Sel_Reset();
    FgrGlobManipul_Sel = nullptr;
    Camera1_LookToFlag = 0;
    Edit_Camera1ViewOnFgr = nullptr;
    // Cleared after the selection and the camera's target are dropped, because both may point into
    // these slots.
    i1_m0.ClearSlots();
    std::memcpy(org2n, savedOrg_, sizeof(savedOrg_));
  }
  static const char* Line(int index) { return gr_TBuf[0][index].Text; }
  // Counted in elements of org2n but copied by its own byte size, which matches as long as org2n
  // holds ints.
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(EditState, AMessageStaysTwoSecondsAndSpaceKeepsIt) {
  ASSERT_GT(Edit_ModeInfo_TBuf, 0);
  TBufUpdate(0, Edit_ModeInfo_TBuf, "mine");
  Edit_ModeInfo_Upd = 0;
  gFrameTime = 1000;
  // The age goes from 0 to 1000 ms, still short of the limit.
  EditorStatusBar();
  EXPECT_STREQ(Line(Edit_ModeInfo_TBuf), "mine");
  nsMKeys::n[32] = 1;  // Space held: the age stands still
  for (int i = 0; i < 5; ++i) EditorStatusBar();
  EXPECT_STREQ(Line(Edit_ModeInfo_TBuf), "mine");
  EXPECT_EQ(Edit_ModeInfo_Upd, 1000);
  nsMKeys::n[32] = 0;
  // 1000 + 1000 reaches the two seconds, so the default text returns and the age restarts at 0.
  EditorStatusBar();
  EXPECT_STREQ(Line(Edit_ModeInfo_TBuf), "Ed: Glob.");
  EXPECT_EQ(Edit_ModeInfo_Upd, 0);
  EXPECT_STREQ(Line(TestCar_2TBuf), "non sel");
}

TEST_F(EditState, TheCleanViewRestoresAllThirteenSwitches) {
  const short sw[13] = {86, 85, 75, 92, 50, 83, 126, 84, 96, 123, 124, 125, 128};
  // Thirteen different values, 7 to 19, so two switches restored into each other's place would
  // show. None is 0 or 1, the values the clean view is seen to write.
  for (int i = 0; i < 13; ++i) org2n[sw[i]] = 7 + i;
  org2n[org2::DrawAlterEd1] = 0;
  Ed1_SwitchVisExtra();
  EXPECT_EQ(org2n[org2::DrawAlterEd1], 1);
  EXPECT_EQ(org2n[86], 0);
  EXPECT_EQ(org2n[85], 1);
  EXPECT_EQ(org2n[75], 1);
  EXPECT_EQ(org2n[128], 0);
  Ed1_SwitchVisExtra();
  for (int i = 0; i < 13; ++i) EXPECT_EQ(org2n[sw[i]], 7 + i) << sw[i];
}

TEST_F(EditState, TheIKeyVisitsEveryLiveFigureInSlotOrder) {
  MakeLive(i1_m0.fgr[2], wrk_WallOBB, mV3(10, 0, 0));
  MakeLive(i1_m0.fgr[6], wrk_WallOBB, mV3(20, 0, 0));
  Cycle3DKurs_NowVVoda = 0;
  _Edit_Sbor::Update1_Cycle3DKurs();  // starts on i1_m0
  EXPECT_EQ(Cycle3DKurs_NowVVoda, VVodaID_i1_m0);
  // One call with the key down and one with it up, so the next press counts as a new one.
  auto press = [] {
    nsMKeys::n['I'] = 1;
    _Edit_Sbor::Update1_Cycle3DKurs();
    nsMKeys::n['I'] = 0;
    _Edit_Sbor::Update1_Cycle3DKurs();
  };
  t_Fgr* seen[4];
  for (t_Fgr*& s : seen) {
    press();
    s = FgrGlobManipul_Sel;
  }
  EXPECT_EQ(seen[0], &i1_m0.fgr[2]);
  EXPECT_EQ(seen[1], &i1_m0.fgr[6]);
  EXPECT_EQ(seen[2], &i1_m0.fgr[6]);  // past the end: nothing, the next starts again
  EXPECT_EQ(seen[3], &i1_m0.fgr[2]);
  EXPECT_EQ(Camera1_LookToFlag, 1);
  EXPECT_EQ(Edit_Camera1ViewOnFgr, &i1_m0.fgr[2]);
  // The camera stands 25 off the figure at (10, 0, 0) on both axes: 10 + 25 = 35 and 0 - 25 = -25.
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.x, 35);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.z, -25);

  Cycle3DKurs_NowVVoda = 99;  // names no collection
  FgrGlobManipul_Sel = nullptr;
  press();
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);
  Cycle3DKurs_NowVVoda = 0;
}

TEST_F(EditState, JWithThreeTwiceWithin200MsJumpsOnce) {
  Edit_KameraJumpPos[3] = mV3(5, 6, 7);
  Ed1_KamSwitch_Wait = 0;
  gFrameTime = 50;
  int jumps = 0;
  // At 50 ms a frame the second press of 3 comes 100 ms after the first, inside the 200 ms wait.
  for (int frame = 0; frame < 4; ++frame) {  // 3 held, released, held, released
    nsMKeys::n['J'] = 1;
    nsMKeys::n['3'] = (frame % 2 == 0) ? 1 : 0;
    // Back to the origin before every step, so x == 5 can come from nothing but a jump in this
    // frame.
    Camera1->PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
    Ed1_KamSwitch();
    if (Camera1->m_vPosition.x == 5) ++jumps;
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.y, 0);
  Ed1_KamSwitch_Wait = 0;
  // Called directly, without the keys. The eye goes from z 0 to 7 and the view point moves along,
  // from -1 to 6.
  Ed1_SetCam1_Pos(3);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.z, 7);
  EXPECT_FLOAT_EQ(Camera1->m_vView.z, 6);  // the looking direction is kept
}

TEST_F(EditState, ThePickPassCountsNoVisibleFigures) {
  org2n[org2::Vis_Wall] = 1;
  t_Fgr wall;
  MakeLive(wall, wrk_WallOBB);
  VisKlvFgr_ResetOnStartKadr();
  EXPECT_EQ(Edit1_ResidentKlv_HideFgr(&wall), 0);
  EXPECT_EQ(VisKlv_Wall, 1);
  // The same figure gets the same answer in the pick pass, but the count stays at the 1 from the
  // drawing pass.
  Glob_RenderForSelect = 1;
  EXPECT_EQ(Edit1_ResidentKlv_HideFgr(&wall), 0);
  Glob_RenderForSelect = 0;
  EXPECT_EQ(VisKlv_Wall, 1);
}

TEST_F(EditState, TheFanOverEmptySpaceDrawsNothing) {
  // -1 serves as a mark: a height stored by the call would overwrite it.
  for (float& h : AnyBaseFan_LastHeights) h = -1;
  mV3 c(1e6f, 5, 1e6f);
  AnyBaseFan(c, 3, 1);
  EXPECT_FLOAT_EQ(AnyBaseFan_LastHeights[0], -1);
}

TEST_F(EditState, HeightPlanesShowHalfOfEveryThreeSeconds) {
  Draw_Vwsot_Wait = 0;
  gFrameTime = 500;
  int drawn[12];
  // The wait falls by 500 a call: below 0 (restart at 3000), 2500, 2000, 1500, 1000, 500, 0, then
  // below 0 again. Calls 4 to 8 are therefore drawn and calls 9 and 10 hidden.
  for (int& d : drawn) d = _Edit_Sbor::Draw_Vwsot();
  // first call drawn (restart at 3000), hidden down to 1500, drawn until below 0
  const int want[12] = {1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(drawn[i], want[i]) << i;
}

TEST_F(EditState, TheTestDriveRunsOnlyWithEntry76AtOne) {
  // 2 and -1 show that the entry is compared with 1 and not just tested for being nonzero.
  for (int v : {0, 2, -1, 1}) {
    org2n[org2::Edit_EmulGameUpdate] = v;
    HeroV[1].kmdMod1 = 5;  // the game's command intake clears it
    _Edit_Sbor::Update1(0, 1);
    EXPECT_EQ(HeroV[1].kmdMod1 == 5, v != 1) << v;
  }
  org2n[org2::Edit_EmulGameUpdate] = 0;
}

TEST_F(EditState, TheFreeCameraMovesAndCarriesTheCursor) {
  org2n[org2::Ed_FlatKamera] = 0;
  Camera1_LookToFlag = 0;
  kSpeed = 0.5f;
  nsMKeys::n['P'] = 1;  // forward
  for (int i = 0; i < 4; ++i) _Edit_Sbor::Update1(0, 1);
  nsMKeys::n['P'] = 0;
  EXPECT_LT(Camera1->m_vPosition.z, -1.0f);
  // The cursor hangs 10 units ahead of the eye, and ahead is -z here.
  EXPECT_NEAR(SpawnItemPivot.z, Camera1->m_vPosition.z - 10, 0.01f);
  org2n[org2::Ed_FlatKamera] = 1;
  // Kept because the flat camera's position outlives the test and the fixture does not restore it.
  const float x = FlatKamP.x;
  nsMKeys::n['L'] = 1;  // left pans the flat camera
  _Edit_Sbor::Update1(0, 1);
  nsMKeys::n['L'] = 0;
  EXPECT_FLOAT_EQ(FlatKamP.x, x + 3 * 0.5f);
  FlatKamP.x = x;
}

// The test screen's phase moves only with GLSL, by the frame-scaled step of
// orgF 10, and drops by 6.2 past 6.2.
TEST_F(EditState, TheShaderPhaseMovesOnlyWithGlslAndWrapsPast62) {
  const unsigned char glsl = supportsGLSL;
  const float step = orgFn[orgF::GLSL_Sin_angle_prib];
  // 0.001 times a 1000 ms frame gives a step of 1 a call: 0.1 becomes 1.1, and 6.0 becomes 7.0,
  // which drops by 6.2 to 0.8.
  orgFn[orgF::GLSL_Sin_angle_prib] = 0.001f;
  gFrameTime = 1000;
  SinusShdTriug_Angle = 0.1f;
  supportsGLSL = 0;
  SinusShdTriug();
  EXPECT_FLOAT_EQ(SinusShdTriug_Angle, 0.1f);
  supportsGLSL = 1;
  SinusShdTriug();
  EXPECT_FLOAT_EQ(SinusShdTriug_Angle, 1.1f);
  SinusShdTriug_Angle = 6.0f;
  SinusShdTriug();
  EXPECT_NEAR(SinusShdTriug_Angle, 0.8f, 1e-5f);
  // Put back by hand, since the fixture saves org2n but not orgFn or the GLSL flag.
  supportsGLSL = glsl;
  orgFn[orgF::GLSL_Sin_angle_prib] = step;
  SinusShdTriug_Angle = 0.1f;
}

}  // namespace
