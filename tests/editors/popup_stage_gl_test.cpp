// The level editor on the default stage "lvl/e1" in a scratch game folder,
// driven by right clicks: a cube created from the menu, the stage saved in
// block form, F6 repeating the create, and a picture of the open menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/font.h"
#include "render/glext2.h"
#include "render/image0.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "support/game_gl.h"
#include "support/read_file.h"
#include "support/readback.h"
#include "tests/editors/editor_stage.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const int kW = EditorWindow::kW, kH = EditorWindow::kH;

class PopupStage : public EditorMenuStage {
 protected:
  void SetUp() override {
    EditorMenuStage::SetUp();
    if (HasFatalFailure()) return;
    char buf[PATH_MAX];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    buildDir_ = buf;
    gMilli = 9000000;
    ASSERT_NO_FATAL_FAILURE(LoadStage("zor_edpopup", kW, kH));
    ASSERT_NO_FATAL_FAILURE(SwitchToEditor());
    org2n[org2::AutoSelNewFgr] = 1;
    org2n[org2::Ed_DrawSferKurs] = 1;
    org2n[org2::Ed_DrawFon] = 1;
    StartMenus();
  }
  void TearDown() override {
    plat::TestSetWidgetDriver(nullptr);
    EditorMenuStage::TearDown();
  }
  static int LiveCubes() {
    int k = 0;
    for (int i = 0; i <= Kub.capacity; ++i) k += Kub.fgr[i].n[n_Fgr_Status] != 0;
    return k;
  }
  std::string buildDir_;
};

std::vector<unsigned char> ReadRgb(GLenum buffer) { return readback::BufferRgb(buffer, kW, kH); }

// Walks the open menu by keys: five steps down to " Создание >", into it,
// five down to "  Kub >", into it (its first cube command lit), then a
// picture and Enter.
std::string g_shot;
int g_shotSaved = 0;
int KeyWalk(plat::Wnd wnd, int pass) {
  static const int kSteps[] = {plat::VK_DOWN, plat::VK_DOWN, plat::VK_DOWN, plat::VK_DOWN,
                               plat::VK_DOWN, plat::VK_RIGHT, plat::VK_DOWN, plat::VK_DOWN,
                               plat::VK_DOWN, plat::VK_DOWN, plat::VK_DOWN, plat::VK_RIGHT};
  const int n = sizeof kSteps / sizeof kSteps[0];
  if (pass < n) {
    plat::TestInjectKey(wnd, kSteps[pass], 1);
    plat::TestInjectKey(wnd, kSteps[pass], 0);
    return 1;
  }
  if (pass == n) {
    std::vector<unsigned char> rgb = ReadRgb(GL_BACK);
    g_shotSaved = writeBmp24(g_shot.c_str(), kW, kH, rgb.data(), 0, 1);
    plat::TestInjectKey(wnd, plat::VK_RETURN, 1);
    plat::TestInjectKey(wnd, plat::VK_RETURN, 0);
    return 1;
  }
  return 0;
}

TEST_F(PopupStage, RightClicksCreateACubeSaveTheStageAndF6Repeats) {
  Camera1->PositionCamera(0, 60, 120, 0, 0, 0, 0, 1, 0);
  Frame(20);
  Frame(20);

  // The menu walked by keys, with a picture of it open over the editor.
  g_shot = buildDir_ + "/editor_popup_menu.bmp";
  g_shotSaved = 0;
  plat::TestSetWidgetDriver(KeyWalk);
  const int cubes = LiveCubes();
  RightClick();
  plat::TestSetWidgetDriver(nullptr);
  EXPECT_EQ(g_shotSaved, 1);
  EXPECT_EQ(Glob_LastProcMsg, 623);
  EXPECT_EQ(WPUM_OnWork, 3);
  EXPECT_EQ(org2n[org2::AddNormUse], 1);
  EXPECT_EQ(org2n[org2::AddIn_Kub], wrk_Kubik);
  const mV3 cursor = SpawnItemPivot;
  Frame(20);
  EXPECT_EQ(LiveCubes(), cubes + 1) << ReadAll("log.txt");
  ASSERT_NE(FgrGlobManipul_Sel, nullptr);
  EXPECT_EQ(FgrGlobManipul_Sel->n[n_Fgr__Wrk], wrk_Kubik);
  EXPECT_NEAR(FgrGlobManipul_Sel->Pos(1).x, cursor.x, 0.01f);
  EXPECT_NEAR(FgrGlobManipul_Sel->Pos(1).z, cursor.z, 0.01f);
  Frame(20);
  Frame(20);

  // The script chooses a cube command from the same tree.
  plat::TestPushMenuAnswer(627);
  RightClick();
  Frame(20);
  EXPECT_EQ(LiveCubes(), cubes + 2);
  EXPECT_EQ(FgrGlobManipul_Sel->n[n_Fgr__Wrk], wrk_Kubik_Rnd);
  Frame(20);
  Frame(20);

  // "Try Save (все воеводы) BLOCKS" writes the stage's collection folders,
  // the old ones kept as backups.
  std::vector<Fgr_xLineika*> eight = {&i1_m0, &Zon, &Kub, &Fish, &Plato, &FgrWarFly, &Fgr_Vr1, &Holm};
  std::vector<int> hadFigures;
  for (Fgr_xLineika* c : eight) {
    int live = 0;
    for (int i = 0; i <= c->capacity; ++i) live += c->fgr[i].n[n_Fgr_Status] != 0;
    hadFigures.push_back(live);
  }
  plat::TestPushMenuAnswer(365);
  RightClick();
  EXPECT_EQ(Glob_LastProcMsg, 365);
  for (size_t k = 0; k < eight.size(); ++k) {
    if (hadFigures[k] == 0) continue;
    const std::string folder = "lvl/e1/" + eight[k]->name;
    EXPECT_TRUE(fs::exists(folder + "/zaglav.bin")) << folder;
    EXPECT_FALSE(fs::exists(folder + "/0")) << folder;  // the block form
  }
  ASSERT_GT(hadFigures[2], 0);
  // The saved cubes come back on a reload of the collection.
  const int saved = LiveCubes();
  ASSERT_EQ(Kub._Load(1, ""), 1);
  EXPECT_EQ(LiveCubes(), saved);
  FgrGlobManipul_Sel_Reset();
  FgrGlobManipul_Sel = nullptr;
  Frame(20);
  Frame(20);
  Frame(20);
  EXPECT_EQ(WPUM_OnWork, 0);

  // F6 held for a frame repeats the last create.
  plat::TestInjectKey(Window(), plat::VK_F1 + 5, 1);
  Pump();
  Frame(20);
  plat::TestInjectKey(Window(), plat::VK_F1 + 5, 0);
  Pump();
  Frame(20);
  EXPECT_EQ(LiveCubes(), saved + 1);
  EXPECT_EQ(Glob_LastProcMsg, 627);
  EXPECT_EQ(ReadAll("log.txt").find("fail"), std::string::npos) << ReadAll("log.txt");
}

}  // namespace
