// The level editor on the default stage "lvl/e1" in a scratch game folder, in
// a 1024 x 768 window: the selected figure deleted from the right-click menu,
// the panels under the injected cursor, a hidden group, and a position
// recorded to "coords.bin" from the menu with a typed comment and taken back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "app/app.h"
#include "app/keys.h"
#include "app/textinput.h"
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
#include "support/read_file.h"
#include "platform/platform.h"
#include "render/glext2.h"
#include "tests/editors/editor_stage.h"
#include "world/world.h"

namespace {

const int kW = EditorWindow::kW, kH = EditorWindow::kH;

class EditSelPanels : public EditorMenuStage {
 protected:
  void SetUp() override {
    EditorMenuStage::SetUp();
    if (HasFatalFailure()) return;
    ClockForward(5000000);
    ASSERT_NO_FATAL_FAILURE(LoadStage("zor_edselpan", kW, kH));
    ASSERT_NO_FATAL_FAILURE(SwitchToEditor());
    StartMenus();
  }
  // The cursor to (x, y) of the drawing (y upwards), then a frame.
  static void MoveTo(int x, int y) {
    // A fresh window also gets the display's own pointer event, which may
    // come after the injected one: inject again until the cursor is there.
    for (int i = 0; i < 10; ++i) {
      plat::TestInjectMouseMove(Window(), x - 1, kH - y);
      Pump();
      plat::Point c = {0, 0};
      plat::GetCursorPos(&c);
      if (c.x == x - 1 && c.y == kH - y) break;
      plat::Sleep(20);
      Pump();
    }
    MouseCoordRoot();
    Frame();
  }
  // The left button over (x, y), held across a frame, then released.
  static void ClickAt(int x, int y) {
    MoveTo(x, y);
    plat::TestInjectMouseButton(Window(), 1, 1, x - 1, kH - y);
    Pump();
    Frame();
    plat::TestInjectMouseButton(Window(), 1, 0, x - 1, kH - y);
    Pump();
    Frame();
    Frame();
  }
  // A click on a line of an expanded panel, the cursor entering it first.
  static void ClickLine(t_LinesPole1& p, int line, int localX) {
    MoveTo(p.X1 + 1, p.Y1 + 1);
    ClickAt(p.X2 + localX, p.Y2 + p.H2 - line * p.LineH2 - p.LineH2 / 2);
  }
  static void Type(const char* text) {
    TypeKeys(text, [] { Frame(); });
  }
  static std::string Shot(const char* name) {
    const char* dir = std::getenv("ZOR_SHOT_DIR");
    // Else the build tree (the game folder's parent), where they stay.
    return (dir != nullptr ? std::string(dir) : std::string(ZOR_GAME_DATA) + "/../..") + "/" + name;
  }
  // A still decoration far away in a free slot.
  static void MakeSlotBusy(int slot) {
    t_Fgr& f = i1_m0.fgr[slot];
    f.ClearAll();
    f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
    f.n[n_Fgr__Wrk] = wrk_OnlyDekor;
    f.n[n_Fgr_VVodaID] = VVodaID_i1_m0;
    f.SetPos(5000, -500, 5000);
  }
  static t_Fgr* LiveOfKind(int kind, const t_Fgr* not1 = nullptr) {
    for (int i = 1; i <= i1_m0.capacity; ++i) {
      t_Fgr& f = i1_m0.fgr[i];
      if (f.n[n_Fgr_Status] > 0 && f.n[n_Fgr__Wrk] == kind && &f != not1) return &f;
    }
    return nullptr;
  }
  // Tick-green pixels in the strip left of a line of the main panel.
  static int TickPixels(int line) {
    const t_LinesPole1& m = Edit1_Pult1;
    std::vector<unsigned char> px(size_t(20) * m.LineH * 4);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(m.X - 20, m.LineBottom(line), 20, m.LineH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int k = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      k += px[i + 1] > 180 && px[i] < 200 && px[i + 2] < 200;
    return k;
  }
};

TEST_F(EditSelPanels, DeletedFromTheMenuThenANewFigureInTheFreedSlotIsClean) {
  t_Fgr* wall = LiveOfKind(wrk_WallOBB);
  ASSERT_NE(wall, nullptr);
  const int slot = int(wall - i1_m0.fgr);
  // Every slot below is taken, so the next wall reuses this one.
  for (int i = 1; i < slot; ++i)
    if (i1_m0.fgr[i].n[n_Fgr_Status] <= 0) MakeSlotBusy(i);
  t_Fgr* other = LiveOfKind(wrk_WallOBB, wall);
  ASSERT_NE(other, nullptr);
  other->LinkNorm(2, wall);
  const mV3 p = wall->Pos(1);
  Camera1->PositionCamera(p.x, p.y + 12, p.z + 40, p.x, p.y, p.z, 0, 1, 0);
  FgrGlobManipul_Sel_Set(wall);
  Frame();
  // " Выбраный >", " Занести в  _RotShab", then " Стереть ...".
  plat::TestPushMenuAnswer(282);
  RightClick();
  ASSERT_EQ(FgrGlob_RotShab, wall);
  Frame();
  Frame();
  plat::TestPushMenuAnswer(270);
  RightClick();
  EXPECT_EQ(Glob_LastProcMsg, 270);
  EXPECT_EQ(wall->n[n_Fgr_Status], 0);
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);
  EXPECT_EQ(FgrGlobManipul_OldSel, nullptr);
  EXPECT_EQ(FgrGlob_RotShab, nullptr);
  EXPECT_EQ(other->pLink[2], nullptr);
  for (int i = 0; i < 4; ++i) Frame();

  org2n[org2::AutoSelNewFgr] = 1;
  org2n[org2::AddIn_i1_m0] = 904;
  org2n[org2::AddNormUse] = 1;
  Frame();
  t_Fgr* fresh = FgrGlobManipul_Sel;
  ASSERT_EQ(fresh, wall) << LogText();
  EXPECT_EQ(fresh->isChild(), 0);
  EXPECT_EQ(FgrGlobManipul_OldSel, nullptr);
  EXPECT_EQ(FgrGlob_RotShab, nullptr);
  EXPECT_EQ(other->pLink[2], nullptr);
  Frame();
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

TEST_F(EditSelPanels, PanelsExpandUnderTheCursorAndTheirClicksSwitch) {
  t_Fgr* wall = LiveOfKind(wrk_WallOBB);
  ASSERT_NE(wall, nullptr);
  const mV3 p = wall->Pos(1);
  Camera1->PositionCamera(p.x, p.y + 12, p.z + 40, p.x, p.y, p.z, 0, 1, 0);
  org2n[org2::NewFgrRot_Vert] = 0;
  org2n[org2::NewFgrGbr_Spec] = 0;
  org2n[org2::NewFgrGbr_OldSel] = 1;
  org2n[org2::NewFgrClr_OldSel] = 1;
  org2n[org2::VisPult_ForceDraw] = 1;
  for (int e = 2501; e <= 2522; ++e) org2n[e] = 1;
  Frame();
  EXPECT_EQ(Edit1_Pult1.Collapsed, 1);
  EXPECT_EQ(Edit1_Pult1.X1, 974);
  MoveTo(Edit1_Pult1.X1 + 2, Edit1_Pult1.Y1 + 2);
  EXPECT_EQ(Edit1_Pult1.Collapsed, 0);
  EXPECT_EQ(Edit1_Pult1.X, Edit1_Pult1.X2);

  ClickLine(Edit1_Pult1, 7, 60);
  EXPECT_EQ(org2n[org2::NewFgrRot_Vert], 1);
  ClickLine(Edit1_Pult1, 4, 60);
  EXPECT_EQ(org2n[org2::NewFgrGbr_Spec], 1);
  EXPECT_EQ(org2n[org2::NewFgrGbr_OldSel], 0);
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);  // the panel took the clicks
  // The ticks follow: line 4's tick (left of the panel) on, line 9's off.
  EXPECT_GT(TickPixels(4), 20);
  EXPECT_EQ(TickPixels(9), 0);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_panels_main.bmp")), 1);

  // Walls hidden from the left panel.
  Frame();
  ASSERT_GT(ALLKlv_Wall, 0);
  EXPECT_GT(VisKlv_Wall, 0);
  ClickLine(Edit1_PultVis, 0, 20);
  EXPECT_EQ(org2n[org2::Vis_Wall], 0);
  Frame();
  EXPECT_GT(ALLKlv_Wall, 0);
  EXPECT_EQ(VisKlv_Wall, 0);
  EXPECT_EQ(Edit1_PultVis.Collapsed, 0);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_panels_vis.bmp")), 1);
  const int help = org2n[org2::Vis_HelpLines];
  ClickLine(Edit1_PultVis2, 2, 20);
  EXPECT_EQ(org2n[org2::Vis_HelpLines], help > 0 ? 0 : 1);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

TEST_F(EditSelPanels, ACommentedPositionIsRecordedFromTheMenuAndTakenBack) {
  t_Fgr* a = LiveOfKind(wrk_WallOBB);
  ASSERT_NE(a, nullptr);
  t_Fgr* b = LiveOfKind(wrk_WallOBB, a);
  ASSERT_NE(b, nullptr);
  std::filesystem::remove("coords.bin");
  const mV3 pa = a->obb.pos;
  Camera1->PositionCamera(pa.x, pa.y + 12, pa.z + 40, pa.x, pa.y, pa.z, 0, 1, 0);
  FgrGlobManipul_Sel_Set(a);
  Frame();
  plat::TestPushMenuAnswer(397);  // " Кардины Выбраной фигуры "
  RightClick();
  EXPECT_EQ(Glob_LastProcMsg, 397);
  Frame();
  ASSERT_EQ(SelFgrCoordLine_Step, 1);
  while (WPUM_OnWork > 0) Frame();  // the menu's input block
  Frame();  // the line shows from the next frame on
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("editor_coords_line.bmp")), 1);
  Type("gate\r");
  Frame();
  EXPECT_EQ(SelFgrCoordLine_Step, 0);
  ASSERT_EQ(std::filesystem::file_size("coords.bin"), 36u);
  EXPECT_NE(LogText().find("    // .. gate "), std::string::npos) << LogText();

  FgrGlobManipul_Sel_Set(b);
  org2n[org2::Manipul_PosFromCoordsBin] = 1;
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(b->obb.pos.x, pa.x);
  EXPECT_FLOAT_EQ(b->obb.pos.y, pa.y);
  EXPECT_FLOAT_EQ(b->obb.pos.z, pa.z);
  org2n[org2::Manipul_PosFromCoordsBin] = 0;
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

}  // namespace
