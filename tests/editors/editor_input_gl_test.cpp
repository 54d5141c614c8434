// The three editors on the default stage "lvl/e1", driven through the window
// as a player drives them: events into the platform layer, the editor steps
// as the shell runs them, and the change read back from the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "support/read_file.h"
#include "support/readback.h"
#include "tests/editors/editor_stage.h"
#include "editors/landedit.h"
#include "editors/mdledit.h"
#include "world/world.h"

namespace {

const int kW = EditorWindow::kW, kH = EditorWindow::kH;

std::vector<unsigned char> ReadRgb(GLenum buffer) { return readback::BufferRgb(buffer, kW, kH); }

class EditorInput : public EditorMenuStage {
 protected:
  void SetUp() override {
    EditorMenuStage::SetUp();
    if (HasFatalFailure()) return;
    gMilli += 9000000;  // on from the last test: the keys' use intervals have run out
    ASSERT_NO_FATAL_FAILURE(LoadStage("zor_edinput", kW, kH));
    ASSERT_NO_FATAL_FAILURE(SwitchToEditor());
    org2n[org2::MouseControlView] = 1;  // mouse look, as the way in from the game leaves it
    org2n[org2::ManualAktivIPPI] = 0;
    ik_EditMode.n[IK_::n_E] = 1;
    StartMenus();
    // The cursor rests on the centre mark before the camera is aimed.
    Move(kW / 2, kH / 2);
    ModeFrame();
  }
  void TearDown() override {
    plat::TestSetWidgetDriver(nullptr);
    AxisLine1_Jump = AxisLine2_Jump = 0;
    EditorMenuStage::TearDown();
  }
  // One frame of the current mode as the shell runs it, shown; shot, when
  // given, receives the frame before it is shown.
  static void ModeFrame(std::vector<unsigned char>* shot = nullptr) {
    gMilli += 20;
    gFrameTime = GFrameTime = 20;
    ASSERT_EQ(Root_IPPI.Tek->TryDoCoreProc(), 1);
    if (shot != nullptr) *shot = ReadRgb(GL_BACK);
    plat::SwapBuffers(EditorWindow::Get().dc);
    if (WPUM_OnWork > 0) --WPUM_OnWork;
    Root_IPPI._6_TryChange();
  }
  static void Key(int vk, int down) {
    plat::TestInjectKey(Window(), vk, down);
    Pump();
  }
  static void Tap(int vk) {
    Key(vk, 1);
    ModeFrame();
    Key(vk, 0);
    ModeFrame();
  }
  static void Move(int x, int y) {
    plat::TestInjectMouseMove(Window(), x, y);
    Pump();
  }
  // y counted from the window's top, as the window's events give it.
  static void Button(int button, int down, int x, int y) {
    plat::TestInjectMouseButton(Window(), button, down, x, y);
    Pump();
  }
  static t_Fgr* FirstWall() {
    for (int i = 1; i <= i1_m0.capacity; ++i)
      if (i1_m0.fgr[i].n[n_Fgr_Status] > 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_WallOBB)
        return &i1_m0.fgr[i];
    return nullptr;
  }
  // Pixels of a frame (bottom-left origin) for which pred(r, g, b) holds in a rectangle.
  template <class Pred>
  static int Count(const std::vector<unsigned char>& rgb, int x0, int y0, int w, int h, Pred pred) {
    int n = 0;
    for (int y = y0; y < y0 + h && y < kH; ++y)
      for (int x = x0; x < x0 + w && x < kW; ++x) {
        const unsigned char* p = &rgb[(size_t(y) * kW + x) * 3];
        n += pred(p[0], p[1], p[2]) ? 1 : 0;
      }
    return n;
  }
  static int Differ(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int x0,
                    int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const size_t at = (size_t(y) * kW + x) * 3;
        n += std::memcmp(&a[at], &b[at], 3) != 0;
      }
    return n;
  }
};

// The menu driver: the open tree's frame is kept, then Escape closes it.
std::vector<unsigned char> g_open;
int KeepFrameAndClose(plat::Wnd wnd, int pass) {
  if (pass > 0) return 0;
  g_open = ReadRgb(GL_BACK);
  plat::TestInjectKey(wnd, plat::VK_ESCAPE, 1);
  plat::TestInjectKey(wnd, plat::VK_ESCAPE, 0);
  return 1;
}

TEST_F(EditorInput, APlainClickSelectsTheFigureUnderTheMarkAndTheTreeOpensOverTheLastFrame) {
  t_Fgr* wall = FirstWall();
  ASSERT_NE(wall, nullptr);
  const mV3 p = wall->Pos(1);
  Camera1->PositionCamera(p.x, p.y + 12, p.z + 40, p.x, p.y, p.z, 0, 1, 0);
  std::vector<unsigned char> before, after;
  ModeFrame();
  ModeFrame(&before);
  ASSERT_EQ(org2n[org2::SelectIgnorCTRL], 1);
  Button(1, 1, kW / 2, kH / 2);
  ModeFrame();
  Button(1, 0, kW / 2, kH / 2);
  ModeFrame();
  EXPECT_EQ(FgrGlobManipul_Sel, wall) << gr_TBuf[0][Edit_ModeInfo_TBuf].Text;
  ModeFrame(&after);
  // The selection's marker and status lines show.
  EXPECT_GT(Differ(before, after, 0, 0, kW, kH), 500);

  // The command tree opens at its corner over the frame last shown: away
  // from the menu the window keeps that frame.
  plat::TestSetWidgetDriver(KeepFrameAndClose);
  g_open.clear();
  RightClick();
  plat::TestSetWidgetDriver(nullptr);
  ASSERT_EQ(g_open.size(), after.size());
  EXPECT_EQ(Differ(g_open, after, 600, 100, kW - 610, kH - 200), 0);
  EXPECT_GT(Differ(g_open, after, 0, 0, 600, kH), 1000) << "the menu itself";
}

TEST_F(EditorInput, TheModelEditorZoomsAndMovesItsSplitterBySpaceDragsAndKeepsItsPanelsFolded) {
  t_Fgr* wall = FirstWall();
  ASSERT_NE(wall, nullptr);
  FgrGlobManipul_Sel = wall;
  const mV3 p = wall->Pos(1);
  Camera1->PositionCamera(p.x + 10, p.y + 8, p.z + 25, p.x, p.y, p.z, 0, 1, 0);
  ModeFrame();
  Tap(plat::VK_F1 + 7);
  ASSERT_EQ(Root_IPPI.NomTek, ippi_EditMdl);
  std::vector<unsigned char> f0, f1, f2;
  ModeFrame();
  ModeFrame(&f0);
  const int w0 = EdMdl_LeftWinsW;
  auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
  auto grey = [](int r, int g, int b) { return r == g && g == b && r > 60 && r < 90; };
  // The two empty panels stay folded: the perspective view shows through.
  EXPECT_LT(Count(f0, w0, 60, kW - w0, kH - 60, grey), (kW - w0) * (kH - 60) / 20);
  const int topWhite = Count(f0, 0, EdMdl_TopWinY, w0, EdMdl_TopWinH, white);
  ASSERT_GT(topWhite, 1000) << "the wall fills part of the top view";

  // A press of button with Space held at (x, y), then steps moves of
  // (dx, dy) a frame and the release.
  auto spaceDrag = [](int button, int x, int y, int dx, int dy, int steps) {
    Move(x, y);
    ModeFrame();
    Key(plat::VK_SPACE, 1);
    Button(button, 1, x, y);
    ModeFrame();
    Key(plat::VK_SPACE, 0);
    for (int k = 1; k <= steps; ++k) {
      Move(x + dx * k, y + dy * k);
      ModeFrame();
    }
    Button(button, 0, x + dx * steps, y + dy * steps);
    ModeFrame();
  };
  // Space held, the right button dragged 50 px down in the top view: zoom in.
  const int x = w0 / 2, y = kH - (EdMdl_TopWinY + EdMdl_TopWinH / 2);
  spaceDrag(3, x, y, 0, 10, 5);
  ModeFrame(&f1);
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactor, 21);
  EXPECT_GT(Count(f1, 0, EdMdl_TopWinY, w0, EdMdl_TopWinH, white), topWhite * 5 / 4);

  // Space held, the left button dragged from the splitter 100 px right.
  spaceDrag(1, w0, kH / 2, 25, 0, 4);
  ModeFrame(&f2);
  EXPECT_EQ(EdMdl_LeftWinsW, w0 + 100 + 1);  // the window's x plus 1
  // The strip the left views took over now shows their backdrop, not the scene.
  EXPECT_GT(Differ(f1, f2, w0 + 10, EdMdl_TopWinY + 10, 80, EdMdl_TopWinH - 20), 80 * (EdMdl_TopWinH - 20) / 2);
  Tap(plat::VK_F12);
  EXPECT_EQ(Root_IPPI.NomTek, ippi_Edit1);
}

TEST_F(EditorInput, TheLandEditorShowsItsCursorLineInViewAndTheKeysMoveIt) {
  FgrGlobManipul_Sel = nullptr;
  const mV3 ground = Land[0].VxGlob(Land[0].vertsPerSide * (Land[0].vertsPerSide / 2) + 20);
  // The eye a little above the ground looking ahead, as on a stage.
  Camera1->PositionCamera(ground.x, ground.y + 15, ground.z + 60, ground.x, ground.y + 15, ground.z, 0, 1, 0);
  ModeFrame();
  Tap(plat::VK_F1 + 7);
  ASSERT_EQ(Root_IPPI.NomTek, ippi_EditLands);
  ASSERT_EQ(LandSelected, 0);
  auto blue = [](int r, int g, int b) { return b > 200 && r < 40 && g < 40; };
  std::vector<unsigned char> f0, f1, f2, f3;
  ModeFrame();
  ModeFrame(&f0);
  // The cursor went to the ground under the 3D cursor, in front of the eye.
  const mV3 c = Land[0].VxGlob(LandSelectedVertex[0]);
  EXPECT_LT(std::fabs(c.x - SpawnItemPivot.x) + std::fabs(c.z - SpawnItemPivot.z), 2.0f * Land[0].cellSize);
  const int lineBlue = Count(f0, 0, 0, kW, kH, blue);
  EXPECT_GT(lineBlue, 40) << "the cursor line, blue on piece 0";

  // Right moves it a whole row on: the line is drawn elsewhere.
  const int v0 = LandSelectedVertex[0];
  Tap(plat::VK_RIGHT);
  ModeFrame(&f1);
  EXPECT_EQ(LandSelectedVertex[0], v0 + Land[0].vertsPerSide);
  int moved = 0;
  for (size_t i = 0; i < f0.size(); i += 3)
    moved += blue(f0[i], f0[i + 1], f0[i + 2]) != blue(f1[i], f1[i + 1], f1[i + 2]);
  EXPECT_GT(moved, 40);

  // Keypad * picks piece 1, not loaded on this stage: the message line says so.
  ASSERT_FALSE(Land[1].loaded);
  Tap(plat::VK_MULTIPLY);
  ModeFrame(&f2);
  EXPECT_EQ(LandSelected, 1);
  auto text = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(Count(f2, 0, 10, 300, 30, text), 50);
  EXPECT_EQ(Count(f2, 0, 0, kW, kH, blue), 0);
  // Keypad / leads back, the line shows again.
  Tap(plat::VK_DIVIDE);
  ModeFrame(&f3);
  EXPECT_EQ(LandSelected, 0);
  EXPECT_GT(Count(f3, 0, 0, kW, kH, blue), 40);
  Tap(plat::VK_F12);
  EXPECT_EQ(Root_IPPI.NomTek, ippi_Edit1);
}

}  // namespace
