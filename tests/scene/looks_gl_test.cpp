// A frame of the per-kind looks on the game's own meshes, pictures and
// materials: the craft, every cube kind and colour, pickups, props, shots,
// enemies, flyers and a decoration, through the dispatch and the order run.
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "game/hero.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"
#include "render/pix.h"
#include "scene_gl.h"
#include "sim/car.h"
#include "support/live_fgr.h"
#include "world/world.h"

namespace {

// Places one figure per look on a small stage and checks the rendered picture. The fixture loads
// the game data, fixes the clock and the globals that the looks read, and lays the figures out in
// two rows; Frame then renders them and hands back the pixels. The test renders the stage with and
// without vertex buffers and expects equal bytes, then projects each figure to the window and
// expects pixels that differ from the background around it. Without the data the test is skipped,
// and TearDown puts back the clock, camera and medal setting.
struct Placed {
  const char* name;
  float lift;  // the look's height above the position
};

class LooksFrame : public scenegl::SceneGl {
 protected:
  CCamera cam;
  CCamera* oldCam = nullptr;
  unsigned savedMilli = gMilli;
  // Read when the fixture is constructed, so TearDown restores the right value even if SetUp
  // returns early.
  int savedCore = org2n[org2::Medals_CoreMdl1];
  int ready = 0;
  std::vector<t_Fgr> figs;
  std::vector<Placed> names;
  // Entry 0 is not placed or linked; the index matches the craft's link slot, 1 to 4.
  t_Fgr nozzles[5];

  void SetUp() override {
    SceneGl::SetUp();
    oldCam = Camera1;
    Camera1 = &cam;
    gMilli = 500000;
    // With no time passing, the animations stand still between frames; otherwise the two pictures
    // could differ for reasons unrelated to the vertex buffers.
    gFrameTime = GFrameTime = 0;
    char cwd[4096] = {0};
    // The old directory is read before leaving it. An early return leaves ready at 0 and figs
    // empty, and the test then skips.
    if (getcwd(cwd, sizeof cwd) == nullptr || chdir(ZOR_GAME_DATA) != 0) return;
    std::ifstream probe("base/msh_sbr0.txt");
    std::ifstream probeMesh("mesh/m063.txt");
    if (probe && probeMesh) {
      MatRS_InitProc();
      // The loads run left to right and stop at the first that fails, so ready is 1 only when all
      // three succeed.
      ready = _Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0) && LoadRisGru("base/ris_sbr0.txt") &&
              MatRS_LoadSbor("base/mat_sbr0.txt");
    }
    ASSERT_EQ(chdir(cwd), 0);
    HeroV[1].pos = mV3(0, 0, 0);
    HalfAxisFogFar = 700;
    HalfAxisFogFar2 = 1400;
    org2n[org2::Medals_CoreMdl1] = 1;
    // The box reaches 200 each way from the origin and Build stays within 26, so the cubes count
    // as near and keep their detailed mesh.
    Box0Cam1_KubikNearKvad.SinhroToPivot(0, 0, 0);
    Box0Cam1_KubikNearKvad.SetHalfs(200, 200, 200);
    Build();
  }
  void TearDown() override {
    // The nozzles are declared after figs and so are destroyed first; without this the figures
    // would briefly hold links to dead objects.
    for (t_Fgr& f : figs)
      for (int i = 0; i <= 4; ++i) f.pLink[i] = nullptr;
    org2n[org2::Medals_CoreMdl1] = savedCore;
    gMilli = savedMilli;
    Camera1 = oldCam;
    gr_Pix_Sbros(0);
    MdlGVBO[0].Sbros();
    SceneGl::TearDown();
  }

  // Pushes to figs and names together, so one index serves both; the test relies on that to find a
  // figure's name and lift. The returned reference lets the caller set the fields its kind needs.
  t_Fgr& Add(const char* name, int kind, float x, float z, int mesh, float lift = 0) {
    figs.emplace_back();
    names.push_back({name, lift});
    t_Fgr& f = MeshLookFgr(figs.back(), kind, x, z, mesh, 0.9f, 0.5f, 0.2f);
    f.n[n_Fgr_UnderSun] = 1;
    f.nf[nf_Fgr_x1] = f.nf[nf_Fgr_x2] = f.nf[nf_Fgr_x3] = 0.7f;
    return f;
  }

  void Build() {
    // Room for 40 with 26 added below, so the vector never reallocates and the references and
    // pointers to its figures stay valid.
    figs.reserve(40);
    // Front row: the craft and the cubes.
    t_Fgr& craft = Add("craft", wrk_MainVert, 0, 20, 44, 0.5f);
    // Mirrored pairs: nozzles 1 and 2 land at x -0.4 and 0.4, nozzles 3 and 4 at -0.3 and 0.3.
    for (int i = 1; i <= 4; ++i) nozzles[i].SetPos(i <= 2 ? 0.4f * (i * 2 - 3) : 0.3f * (i * 2 - 7), 0, -1.6f);
    const int colours[] = {1, 2, 3, 4, 6, 50, 100};
    float x = -20;
    const float step = 3.3f;
    // Seven colours move x from -20 to 3.1, where the charged cube goes; the special cubes follow
    // from there, the harvester at 17.3.
    for (int c : colours) {
      t_Fgr& k = Add("cube", wrk_Kubik, x, 10, 6);
      k.n[n_Fgr_u1] = c;
      x += step;
    }
    Add("charged cube", wrk_Kubik, x, 10, 6).n[n_Fgr_u1_] = 1;
    Add("random cube", wrk_Kubik_Rnd, x + step, 10, 6).n[n_Fgr_u1] = 3;
    t_Fgr& spring = Add("spring cube", wrk_Kubik_Spring, x + 2 * step, 10, 6, 3);
    spring.n[n_Fgr_u1] = 2;
    spring.n[n_Fgr_u1_] = 2;
    spring.n[n_Fgr_u2] = 1;
    spring.n[n_Fgr_ExtraMesh1] = 15;
    spring.n[n_Fgr_Tex1] = 0;
    spring.n[n_Fgr_Tex1_] = 22;
    t_Fgr& uni = Add("unique cube", wrk_Kubik_UniK, x + 3 * step, 10, 6);
    uni.nf[nf_Fgr_ClrB] = 0.9f;
    t_Fgr& harvi = Add("harvester cube", wrk_Kubik_Harvi, x + 4 * step + 1, 10, 6, 3);
    harvi.n[n_Fgr_u1] = 1;
    harvi.n[n_Fgr_u2] = 1;
    harvi.n[n_Fgr_ExtraMesh1] = 20;
    harvi.n[n_Fgr_Tex1] = 0;
    harvi.n[n_Fgr_Tex1_] = 24;
    // Back row: pickups, props, shots, enemies, flyers and a decoration.
    x = -26;
    t_Fgr& medal = Add("medal", wrk_Medals, x, -5, 0, 2.5f);
    medal.n[n_Fgr_u3] = 1;
    medal.n[n_Fgr_u3_] = 68;
    Add("small medal", wrk_Medals, x + step, -5, 0, 2.5f).n[n_Fgr_ExtraMesh1] = 41;
    Add("ammunition", wrk_Patrons, x + 2 * step, -5, 0, 2.5f);
    t_Fgr& prop = Add("prop", wrk_Pr1, x + 3 * step, -5, 20);
    prop.n[n_Fgr_u1] = 0;
    prop.n[n_Fgr_u1_] = 14;
    Add("composite prop", wrk_Pr2, x + 4 * step, -5, 0).n[n_Fgr_ShowExtraCase] = 1;
    const struct {
      const char* name;
      int kind, mesh;
    } shots[] = {{"shot", wrk_Snar, 1},
                 {"bomb", wrk_Bomb, 1},
                 {"power shot", wrk_PowerSnar, 1},
                 {"enemy shot", wrk_SnarV1, 1}};
    // Five places from -26 are taken, so the shots start at -9.5 and leave x at 3.7 for the ground
    // enemy.
    x += 5 * step;
    for (const auto& s : shots) {
      t_Fgr& f = Add(s.name, s.kind, x, -5, s.mesh);
      f.n[n_Fgr_Tex1] = 42;
      f.n[n_Fgr_ShowExtraCase] = 1;
      f.n[n_Fgr_ExtraMesh1] = 42;
      f.n[n_Fgr_Tex1_] = 22;
      f.nf[nf_Fgr_x4] = f.nf[nf_Fgr_x5] = f.nf[nf_Fgr_x6] = 1.5f;
      x += step;
    }
    t_Fgr& enemy = Add("ground enemy", wrk_Vrag1, x, -5, 92, 1.5f);
    enemy.n[n_Fgr_Tex1] = 0;
    enemy.n[n_Fgr_Tex1_] = 22;
    Add("flyer", wrk_WarFly, x + step + 1, -5, 47, 0).n[n_Fgr_Tex1] = 0;
    Add("decorative flyer", wrk_DekorFly, x + 2 * step + 2, -5, 19);
    Add("decoration", wrk_OnlyDekor, x + 3 * step + 2, -5, 3, 0.7f);
    for (int i = 1; i <= 4; ++i) figs.front().pLink[i] = &nozzles[i];
    (void)craft;
  }

  // One frame: the figures through the dispatch on the normal pass, then
  // the order run; the pixels read back.
  std::vector<unsigned char> Frame() {
    glViewport(0, 0, kW, kH);
    glClearColor(0.1f, 0.1f, 0.15f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, static_cast<double>(kW) / kH, 1, 500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The game camera and the GL view take the same numbers, because looks may read either.
    cam.PositionCamera(0, 22, 46, 0, 0, 2, 0, 1, 0);
    gluLookAt(0, 22, 46, 0, 0, 2, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    // Reseeding every frame makes both pictures draw the same random sequence.
    Rand2Seed(11);
    for (int k : {tCar::Povorot, tCar::MoveMode, tCar::TormozMode}) Rulo[1].n[k] = 0;
    // The craft's look carries its roll, pitch and rotor over from frame to frame, so they start
    // equal each time.
    FgrDraw_Sbor::Craft_KrenFlo = FgrDraw_Sbor::Craft_NosDkr = 0;
    FgrDraw_Sbor::Craft_Vertush.value = 30;
    VertLineW1DRes = 0;
    RenderSys2::Sbros_NowIn();
    RenderSys2::Bind_MGru(0, 0);
    // While this is on, a look may file a render order instead of drawing; it goes off before the
    // queue is run.
    GlobPriv_FgrPartVBO = 1;
    for (t_Fgr& f : figs) t_Fgr::Draw(&f);
    GlobPriv_FgrPartVBO = 0;
    RenderSys2::_RunAll(0);
    RenderSys2::BindClear_MGru();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    return GlFixture::ReadRegion(0, 0, kW, kH);
  }
};

TEST_F(LooksFrame, ShowsEveryLookTheSameWithAndWithoutVertexBuffers) {
  if (!ready) GTEST_SKIP() << "the game data is not assembled";
  scenegl::GlCheck gl;
  Frame();  // settles the animators read on first use
  org2n[org2::UseVBO] = 1;
  const std::vector<unsigned char> vbo = Frame();
  const char* shots = std::getenv("ZOR_SCENE_SHOT_DIR");
  // Saved before the next Frame call overwrites the picture, so the file shows the vertex buffer
  // version.
  OGL_SaveViewportToBMP(std::string(shots != nullptr ? shots : ".") + "/looks.bmp");
  org2n[org2::UseVBO] = 0;
  const std::vector<unsigned char> ram = Frame();
  EXPECT_TRUE(gl.Same());
  int differ = 0;
  for (size_t i = 0; i < vbo.size(); ++i) differ += vbo[i] != ram[i];
  EXPECT_EQ(differ, 0);

  // Each figure covers pixels round its projected place.
  GLdouble mv[16], pr[16];
  GLint vp[4];
  glMatrixMode(GL_MODELVIEW);
  // The view is rebuilt to match Frame's, while projection and viewport are still the ones Frame
  // set.
  glLoadIdentity();
  gluLookAt(0, 22, 46, 0, 0, 2, 0, 1, 0);
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  glLoadIdentity();
  for (size_t i = 0; i < figs.size(); ++i) {
    const mV3& p = figs[i].obb.pos;
    GLdouble wx, wy, wz;
    ASSERT_TRUE(gluProject(p.x, p.y + names[i].lift, p.z, mv, pr, vp, &wx, &wy, &wz));
    const int cx = static_cast<int>(wx), cy = static_cast<int>(wy);
    int lit = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
      for (int x = cx - 4; x <= cx + 4; ++x) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        const unsigned char* px = &vbo[(static_cast<size_t>(y) * kW + x) * 4];
        // The clear colour as bytes: 0.1 * 255 rounds to 26 and 0.15 * 255 to 38. More than 10 of
        // the 81 pixels must differ from it.
        lit += px[0] != 26 || px[1] != 26 || px[2] != 38;
      }
    EXPECT_GT(lit, 10) << names[i].name << " at " << cx << ", " << cy;
  }
}

}  // namespace
