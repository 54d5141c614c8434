// The model and the land editor on the default stage "lvl/e1" in a scratch
// game folder: F8 from the level editor with and without a selection, F12
// back, the axis-line commands and the UV2 file a reload applies, and the
// land light photo and shadow-map screenshot of the level editor.
#include <gtest/gtest.h>
#include <GL/glu.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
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
#include "platform/menus.h"
#include "platform/platform.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

class EditorsOnStage : public EditorStage<GlFixture> {
 protected:
  void SetUp() override {
    EditorStage::SetUp();
    if (HasFatalFailure()) return;
    ClockForward(900000000);
    ASSERT_NO_FATAL_FAILURE(LoadStage("zor_mdlland", kW, kH));
    ArenV[1].LevelNom = 1;  // as the menu's level 1 starts it
    ASSERT_NO_FATAL_FAILURE(SwitchToEditor());
    org2n[org2::ManualAktivIPPI] = 0;
    hWnd = Window();
    ik_EditMode.n[IK_::n_E] = 1;  // the menus switch the editor key on
    GameVerhEdgeVws = 0;
    EdMdl_Init();
    MdlMenu_Init();
  }
  void TearDown() override {
    AxisLine1_Jump = AxisLine2_Jump = 0;
    EditorStage::TearDown();
  }
  // One frame of the current mode, then its mode change.
  static void Frame(int ms) {
    gMilli += static_cast<unsigned>(ms);
    gFrameTime = GFrameTime = ms;
    ASSERT_EQ(Root_IPPI.Tek->TryDoCoreProc(), 1);
    Root_IPPI._6_TryChange();
  }
  // A key held for one frame, then released.
  static void Press(int key) {
    Hold(key, 1);
    Frame(20);
    Hold(key, 0);
  }
  static int Colours(int x0, int y0, int w, int h) {
    std::set<int> seen;
    for (int y = y0 + 1; y < y0 + h; y += 3)
      for (int x = x0 + 1; x < x0 + w; x += 3) {
        const GlRgba p = ReadPixel(x, y);
        seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
      }
    return static_cast<int>(seen.size());
  }
  // Pictures go to ZOR_SHOT_DIR when set, else into the build tree.
  static std::string Shot(const char* name) {
    const char* dir = std::getenv("ZOR_SHOT_DIR");
    const std::string d = dir != nullptr ? dir : std::string(ZOR_GAME_DATA) + "/../../editor_shots";
    std::error_code ec;
    fs::create_directories(d, ec);
    return d + "/" + name;
  }
  // The command id under a path of labels from a menu; 0 when absent.
  static unsigned FindId(plat::Menu menu, std::initializer_list<const char*> path) {
    for (const char* label : path) {
      plat::MenuEntry e;
      plat::Menu next = nullptr;
      for (int i = 0; i < plat::GetMenuItemCount(menu); ++i)
        if (plat::GetMenuItem(menu, i, &e) && std::strcmp(e.label, label) == 0) {
          if (e.kind == plat::MF_POPUP) {
            next = e.child;
          } else {
            return e.id;
          }
          break;
        }
      if (next == nullptr) return 0;
      menu = next;
    }
    return 0;
  }
  // The command under a path of the land editor's tree: chosen in the menu a
  // right click opens (the scripted answer comes back as a command to the
  // window), or passed to the dispatcher as the window would.
  static void ChooseInMenu(std::initializer_list<const char*> path, int byClick) {
    const unsigned id = FindId(WPUM::hmBaseLands, path);
    ASSERT_NE(id, 0u);
    if (byClick) {
      plat::TestPushMenuAnswer(id);
      plat::TestInjectMouseButton(Window(), 3, 1, kW / 2, kH / 2);
      plat::TestInjectMouseButton(Window(), 3, 0, kW / 2, kH / 2);
      for (int i = 0; i < 2; ++i)
        for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);)
          WndProc(m.wnd, m.message, m.wParam, m.lParam);
      WPUM_OnWork = 0;
    } else {
      cWinPopUpMenu::ProcMsg(int(id));
    }
    ASSERT_EQ(Glob_LastProcMsg, int(id));
  }
  static t_Fgr* FirstWall() {
    for (int i = 1; i <= i1_m0.capacity; ++i)
      if (i1_m0.fgr[i].n[n_Fgr_Status] > 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_WallOBB)
        return &i1_m0.fgr[i];
    return nullptr;
  }
};

TEST_F(EditorsOnStage, F8WithASelectionShowsTheModelEditorAndF12GoesBack) {
  t_Fgr* wall = FirstWall();
  ASSERT_NE(wall, nullptr);
  FgrGlobManipul_Sel = wall;
  const mV3 p = wall->Pos(1);
  Camera1->PositionCamera(p.x + 10, p.y + 8, p.z + 25, p.x, p.y, p.z, 0, 1, 0);
  Frame(20);
  Press(plat::VK_F1 + 7);
  ASSERT_EQ(Root_IPPI.NomTek, ippi_EditMdl);
  EXPECT_EQ(EdMdl_MeshUnderConstr, wall->n[n_Fgr_Mesh]);
  ASSERT_GT(MMdl_VertNowKlv, 2);
  EXPECT_GT(MMdl_FaceNowKlv, 0);
  EdMdl_ScaleFactor = 4;  // the wall fits the small windows
  for (int i = 0; i < 3; ++i) Frame(20);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("model_editor.bmp")), 1);
  // The three views each show more than their backdrop.
  EXPECT_GT(Colours(0, EdMdl_TopWinY, EdMdl_LeftWinsW, EdMdl_TopWinH), 3);
  EXPECT_GT(Colours(0, EdMdl_LeftNizWinY, EdMdl_LeftWinsW, EdMdl_LeftNizWinH), 3);
  EXPECT_GT(Colours(EdMdl_LeftWinsW, 0, kW - EdMdl_LeftWinsW, kH), 3);
  Press(plat::VK_F12);
  EXPECT_EQ(Root_IPPI.NomTek, ippi_Edit1);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

TEST_F(EditorsOnStage, TheLandEditorSetsAnAxisLineAndItsUV2FileComesBackOnReload) {
  FgrGlobManipul_Sel = nullptr;
  Frame(20);
  Press(plat::VK_F1 + 7);
  ASSERT_EQ(Root_IPPI.NomTek, ippi_EditLands);
  ASSERT_TRUE(LandNomOK(0));
  const cTerra& t = Land[0];
  const int n = t.vertsPerSide;
  LandSelected = 0;
  LandSelectedVertex[0] = n * (n / 2) + n / 2 + 3;
  const mV3 v = t.VxGlob(LandSelectedVertex[0]);
  Camera1->PositionCamera(v.x + 60, v.y + 70, v.z + 90, v.x, v.y + 20, v.z, 0, 1, 0);
  // " Избрание линий >" / " Axis-Line1> XVers", then " Axis-Line1 Tools >" / " Всем 0.5f".
  cWinPopUpMenu::BaseStart();
  org2n[org2::WinPopUpMenu] = 1;
  ChooseInMenu({" \xC8\xE7\xE1\xF0\xE0\xED\xE8\xE5 \xEB\xE8\xED\xE8\xE9 >", " Axis-Line1> XVers"}, 1);
  EXPECT_EQ(AxisLine1_Jump, n);
  EXPECT_EQ(AxisLine1_FirstNom, LandSelectedVertex[0] % n);
  ChooseInMenu({" Axis-Line1 Tools >", " \xC2\xF1\xE5\xEC 0.5f"}, 0);
  cWinPopUpMenu::BaseFinish();
  for (int i = 0; i < 3; ++i) Frame(20);
  EXPECT_EQ(OGL_SaveViewportToBMP(Shot("land_editor.bmp")), 1);
  EXPECT_FLOAT_EQ(Glob_kursLineNiz.x, v.x);
  EXPECT_FLOAT_EQ(Glob_kursLineVerh.y, v.y + 50);
  // The cursor line shows in blue over piece 0.
  int blue = 0;
  for (int y = 0; y < kH; y += 1)
    for (int x = 0; x < kW; x += 1) {
      const GlRgba c = ReadPixel(x, y);
      blue += c.b > 200 && c.r < 40 && c.g < 40;
    }
  EXPECT_GT(blue, 10);

  const int first = AxisLine1_FirstNom;
  org2n[org2::ExportUV2Extras] = 1;
  Frame(20);
  // The piece's own file in its level folder, named on line 5 of its description.
  ASSERT_TRUE(fs::exists("lvl/e1/L01_UV2e.bin"));
  EXPECT_EQ(fs::file_size("lvl/e1/L01_UV2e.bin"), 16u + 12u * unsigned(n));
  Press(plat::VK_F12);
  EXPECT_EQ(Root_IPPI.NomTek, ippi_Edit1);
  std::ifstream in("lvl/e1/land0.txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  in.close();
  const std::string desc = s.str();
  size_t at = 0;
  for (int line = 0; line < 4; ++line) at = desc.find('\n', at) + 1;
  EXPECT_EQ(desc.substr(at, desc.find('\n', at) - at), "lvl/e1/L01_UV2e.bin");

  // The reload applies it.
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << LogText();
  ASSERT_TRUE(LandNomOK(0));
  for (int i = first + n; i < n * n; i += n) {
    EXPECT_FLOAT_EQ(Land[0].uv2[2 * i], 0.5f) << i;
    EXPECT_EQ(EditLand_VrtUV2Flag[0][i], 1);
  }
  EXPECT_NE(Land[0].uv2[2 * (first + 1)], 0.5f);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
}

TEST_F(EditorsOnStage, TheLevelEditorBakesTheLightPhotoAndTheShadowMapScreenshot) {
  org2n[org2::SvetoFotoRebro] = 64;
  org2n[org2::SvetoLandSlowOld] = 1;
  org2n[org2::DoLandSvetoFoto] = 1;
  Frame(20);
  EXPECT_EQ(org2n[org2::DoLandSvetoFoto], 0);
  ASSERT_TRUE(fs::exists("shad_lvl_1_land0.bmp")) << LogText();
  EXPECT_EQ(fs::file_size("shad_lvl_1_land0.bmp"), 54u + 64u * 64u * 3u);
  const std::string log = LogText();
  EXPECT_NE(log.find("\xD1\xF2\xE0\xF0\xF2  ShadFotoLand:"), std::string::npos) << log;
  EXPECT_NE(log.find("\xD4\xE8\xED\xE8\xF8 \xD1\xE2\xE5\xF2\xEE-\xF2\xE5\xED\xE5-\xF4\xEE\xF2\xEE: "),
            std::string::npos);
  fs::copy_file("shad_lvl_1_land0.bmp", Shot("shad_lvl_1_land0.bmp"),
                fs::copy_options::overwrite_existing);
  // The ray test: a wall between the sun and the ground shadows it.
  t_Fgr* wall = FirstWall();
  ASSERT_NE(wall, nullptr);
  glViewport(0, 0, 25, 25);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(2, 1, 1, 500);
  glMatrixMode(GL_MODELVIEW);
  mV3 ground = wall->Pos(1);
  Land[0].GetYPereWithVertikLine(ground.x, ground.y, ground.z);
  mV3 above(ground.x + 100, ground.y + 360, ground.z + 60);
  mV3 open(ground.x + 200, ground.y, ground.z + 200);
  Land[0].GetYPereWithVertikLine(open.x, open.y, open.z);
  mV3 openSun(open.x + 100, open.y + 360, open.z + 60);
  float size = 1;
  EXPECT_EQ(_Edit_Sbor::ShadFotoLand_Ray(ground, above, size, 13, 13), 0);
  EXPECT_EQ(_Edit_Sbor::ShadFotoLand_Ray(open, openSun, size, 13, 13), 1);

  // Entry 197 at 0: the projected shadow map, saved as a screenshot under users.
  fs::create_directory("users");
  std::snprintf(game_user_dir0.s, sizeof game_user_dir0.s, "%s/users", fs::current_path().c_str());
  org2n[org2::UserDirE] = 1;
  org2n[org2::SvetoLandSlowOld] = 0;
  org2n[org2::DoLandSvetoFoto] = 1;
  Frame(20);
  ASSERT_EQ(org2n[org2::NeedScreen], 1);
  Root_IPPI._5_SwapBuf();
  EXPECT_EQ(org2n[org2::NeedScreen], 0);
  int shots = 0;
  for (const auto& e : fs::directory_iterator("users/screens1")) {
    ++shots;
    fs::copy_file(e.path(), Shot("shadow_map_screen.bmp"), fs::copy_options::overwrite_existing);
  }
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(LogText().find("fail"), std::string::npos) << LogText();
  EXPECT_EQ(LogText().find("Not Save"), std::string::npos);
}

}  // namespace
