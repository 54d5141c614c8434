// The level editor on the default stage "lvl/e1" in a scratch game folder:
// entered through the switch table, drawn, flown, a figure picked by a held
// click, and the autosave after five seconds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/font.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "support/game_gl.h"
#include "tests/editors/editor_stage.h"
#include "support/read_file.h"
#include "platform/platform.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

class EditStage : public EditorStage<GlFixture> {
 protected:
  void SetUp() override {
    EditorStage::SetUp();
    if (HasFatalFailure()) return;
    ClockForward(7000000);
    ASSERT_NO_FATAL_FAILURE(LoadStage("zor_edstage", kW, kH));
    ASSERT_NO_FATAL_FAILURE(SwitchToEditor());
  }
  // One editor frame of ms milliseconds.
  static void Frame(int ms) {
    gMilli += static_cast<unsigned>(ms);
    gFrameTime = GFrameTime = ms;
    ASSERT_EQ(ippi_zor1::Edit1_Step(), 1);
  }
  // Distinct colours of the window (a coarse grid).
  static int Colours() {
    std::set<int> seen;
    for (int y = 2; y < kH; y += 6)
      for (int x = 2; x < kW; x += 6) {
        const GlRgba p = ReadPixel(x, y);
        seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
      }
    return static_cast<int>(seen.size());
  }
  // Screenshots go to ZOR_SHOT_DIR when it is set, else the scratch folder.
  static std::string Shot(const char* name) {
    const char* dir = std::getenv("ZOR_SHOT_DIR");
    return dir != nullptr ? std::string(dir) + "/" + name : std::string(name);
  }
};

// A live wall of the stage, the first by slot.
t_Fgr* FirstWall() {
  for (int i = 1; i <= i1_m0.capacity; ++i)
    if (i1_m0.fgr[i].n[n_Fgr_Status] > 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_WallOBB)
      return &i1_m0.fgr[i];
  return nullptr;
}

TEST_F(EditStage, TheStageIsDrawnWithTheAidsAndAClickSelectsAFigure) {
  org2n[org2::Ed_DrawSferKurs] = 1;
  org2n[org2::Ed_DrawHMer] = 1;
  org2n[org2::Ed_DrawFon] = 1;
  org2n[org2::Ed_DrawAntiGlubinMetka] = 1;
  t_Fgr* wall = FirstWall();
  ASSERT_NE(wall, nullptr);
  const mV3 p = wall->Pos(1);
  ASSERT_NE(Camera1, nullptr);
  Camera1->PositionCamera(p.x, p.y + 12, p.z + 40, p.x, p.y, p.z, 0, 1, 0);
  Frame(20);
  Frame(20);
  EXPECT_GT(Colours(), 12);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_before.bmp")), 1);
  // The 3D cursor sits 10 ahead of the eye.
  EXPECT_NEAR(gt3D::Magnitude(SpawnItemPivot - Camera1->m_vPosition), 10, 0.01f);

  // Ctrl held, the left button pressed and released over the wall.
  org2n[org2::SelectIgnorCTRL] = 0;
  plat::TestInjectMouseMove(Window(), kW / 2, kH / 2);
  Hold(plat::VK_CONTROL, 1);
  plat::TestInjectMouseButton(Window(), 1, 1, kW / 2, kH / 2);
  Pump();
  Frame(20);
  Frame(20);
  // The click fires on release, with Ctrl still held.
  plat::TestInjectMouseButton(Window(), 1, 0, kW / 2, kH / 2);
  Pump();
  Frame(20);
  Hold(plat::VK_CONTROL, 0);
  ASSERT_NE(FgrGlobManipul_Sel, nullptr) << LogText();
  Frame(20);
  ASSERT_GT(objectSel_NomTBuf, 0);
  EXPECT_EQ(std::string(gr_TBuf[0][objectSel_NomTBuf].Text).substr(0, 4), "SEL:");
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_selected.bmp")), 1);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

TEST_F(EditStage, ACameraKeyMovesTheEyeAndTheAutosaveComesAfterFiveSeconds) {
  const SysDateTime fixed = {2026, 12, 31, 6, 0, 0};
  SysClockSetFixed(&fixed, &fixed);
  // Entry 177 at 0: no autosave however long the editor runs.
  org2n[org2::Ed_AutoSaveMinutes] = 0;
  for (int i = 0; i < 30; ++i) Frame(250);
  EXPECT_FALSE(fs::exists("temp"));
  org2n[org2::Ed_AutoSaveMinutes] = 1;
  Camera1->PositionCamera(0, 50, 0, 0, 50, -1, 0, 1, 0);
  const mV3 eye = Camera1->m_vPosition;
  const short key = ik_edit_KamForw.n[IK_::n_Vers1];
  ASSERT_GT(key, 0);
  Hold(key, 1);
  for (int i = 0; i < 4; ++i) Frame(20);
  Hold(key, 0);
  EXPECT_GT(gt3D::Magnitude(Camera1->m_vPosition - eye), 0.5f);
  EXPECT_FALSE(fs::exists("temp/e1_autosave_2026_12_31_06_00_00"));
  for (int i = 0; i < 60; ++i) Frame(100);
  EXPECT_TRUE(fs::is_directory("temp/e1_autosave_2026_12_31_06_00_00")) << LogText();
  SysClockSetFixed(nullptr, nullptr);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

// A wall requested through the switch table appears at the 3D cursor and is
// selected; held keys move, raise, turn and widen it, and F2 10 Enter 5 Enter
// gives it mesh 5.
TEST_F(EditStage, ARequestedWallIsPlacedAndEditedByKeys) {
  org2n[org2::Ed_DrawSferKurs] = 1;
  org2n[org2::Ed_DrawAntiGlubinMetka] = 1;
  Camera1->PositionCamera(0, 60, 120, 0, 0, 0, 0, 1, 0);
  FgrGlobManipul_Sel_Reset();
  FgrGlobManipul_Sel = nullptr;
  Frame(20);
  const mV3 cursor = SpawnItemPivot;
  org2n[org2::AutoSelNewFgr] = 1;
  org2n[org2::AddIn_i1_m0] = 904;
  org2n[org2::AddNormUse] = 1;
  Frame(20);
  t_Fgr* wall = FgrGlobManipul_Sel;
  ASSERT_NE(wall, nullptr) << LogText();
  EXPECT_EQ(wall->n[n_Fgr__Wrk], wrk_WallOBB);
  EXPECT_NEAR(wall->Pos(1).x, cursor.x, 0.01f);
  EXPECT_NEAR(wall->Pos(1).z, cursor.z, 0.01f);
  Frame(20);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_wall_before.bmp")), 1);

  // Each key (with Shift where given) held over two frames.
  const auto held = [&](int key, int shift) {
    if (shift) Hold(plat::VK_SHIFT, 1);
    Hold(key, 1);
    Frame(20);
    Frame(20);
    Hold(key, 0);
    if (shift) Hold(plat::VK_SHIFT, 0);
    Frame(20);
  };
  const mV3 p0 = wall->obb.pos;
  held(plat::VK_UP, 0);
  EXPECT_GT(wall->obb.pos.z, p0.z);  // the free camera's up is +z
  const float y0 = wall->obb.pos.y;
  held(plat::VK_UP, 1);
  EXPECT_GT(wall->obb.pos.y, y0);
  const float yaw0 = wall->nf[nf_Fgr_RotY];
  held(plat::VK_LEFT, 1);
  EXPECT_FLOAT_EQ(wall->nf[nf_Fgr_RotY], yaw0 + 16);  // 8 degrees a frame
  const float half0 = wall->obb.gbr.x;
  held(plat::VK_INSERT, 1);
  EXPECT_GT(wall->obb.gbr.x, half0);

  // F2, 10, Enter, 5, Enter typed through the window procedure.
  held(plat::VK_F1 + 1, 0);
  EXPECT_EQ(Glob_vvodF, -202);
  const auto type = [&](const char* text) { TypeKeys(text, [] { Frame(20); }); };
  type("10\r");
  EXPECT_EQ(Glob_vvodF, -402);
  type("5\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_EQ(wall->n[n_Fgr_Mesh], 5);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_wall_after.bmp")), 1);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

// The test screen asks for an orgFn entry itself and leaves the rest of the
// input to the editor's second step: entry 7 and its value reach orgFn.
TEST_F(EditStage, TheTestScreenTypesAnOrgFEntryThroughTheEditorsSecondStep) {
  const float saved = orgFn[7];
  Root_IPPI.NomTek = ippi_Shaders;
  Root_IPPI.Tek = &Root_IPPI.Mas[ippi_Shaders];
  const auto step = [] {
    gMilli += 20;
    gFrameTime = GFrameTime = 20;
    ASSERT_EQ(ippi_zor1::Shaders_Step(), 1);
  };
  step();
  ASSERT_EQ(Glob_vvodF, -1);
  Glob_vvodF = -100;  // as its key does
  step();
  ASSERT_EQ(Glob_vvodF, -200);
  const auto type = [&](const char* text) { TypeKeys(text, step); };
  type("7\r");
  step();
  EXPECT_EQ(Glob_vvodF, -400);
  type("2.5\r");
  EXPECT_EQ(Glob_vvodF, -1);
  EXPECT_FLOAT_EQ(orgFn[7], 2.5f);
  orgFn[7] = saved;
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

}  // namespace
