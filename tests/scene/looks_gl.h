// Fixture for the solid, turret, zone and marker looks: 172 square meshes
// in model group 0, the quadric, game or editor mode, and a recorder of
// the primitives a drawing sends (GL feedback, one world unit a window unit).
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
#include "foundation/switches.h"
#include "scene_gl.h"
#include "world/world.h"

namespace looksgl {

// One primitive from feedback: its vertices (world x, y, z) and the colour
// of its first vertex.
struct Prim {
  int kind;  // 1 point, 2 line, 3 polygon
  std::vector<mV3> v;
  float r, g, b, a;
};

// Runs fn under feedback with an orthographic view of -500..500 on every
// axis; the primitives it sent, lighting and culling as fn leaves them.
inline std::vector<Prim> Feedback(const std::function<void()>& fn) {
  static std::vector<GLfloat> buf(1 << 20);
  glViewport(0, 0, 1000, 1000);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-500, 500, -500, 500, -500, 500);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D_COLOR, buf.data());
  glRenderMode(GL_FEEDBACK);
  fn();
  const GLint n = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  std::vector<Prim> out;
  auto vertex = [&](GLint& i, Prim& p) {
    p.v.push_back(mV3(buf[i] - 500, buf[i + 1] - 500, 500 * (1 - 2 * buf[i + 2])));
    if (p.v.size() == 1) {
      p.r = buf[i + 3];
      p.g = buf[i + 4];
      p.b = buf[i + 5];
      p.a = buf[i + 6];
    }
    i += 7;
  };
  for (GLint i = 0; i < n;) {
    const GLint token = static_cast<GLint>(buf[i++]);
    Prim p = {0, {}, 0, 0, 0, 0};
    switch (token) {
      case GL_POINT_TOKEN: p.kind = 1; vertex(i, p); break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN:
        p.kind = 2;
        vertex(i, p);
        vertex(i, p);
        break;
      case GL_POLYGON_TOKEN: {
        p.kind = 3;
        const GLint k = static_cast<GLint>(buf[i++]);
        for (GLint j = 0; j < k; ++j) vertex(i, p);
        break;
      }
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN: vertex(i, p); continue;
      case GL_PASS_THROUGH_TOKEN: ++i; continue;
      default: ADD_FAILURE() << "feedback token " << token; return out;
    }
    out.push_back(p);
  }
  return out;
}

// Area of the polygons (their sum).
inline float Area(const std::vector<Prim>& ps) {
  float a = 0;
  for (const Prim& p : ps) {
    if (p.kind != 3) continue;
    mV3 s(0, 0, 0);
    for (size_t i = 1; i + 1 < p.v.size(); ++i) {
      const mV3 c = (p.v[i] - p.v[0]) ^ (p.v[i + 1] - p.v[0]);
      s = s + c;
    }
    a += 0.5f * std::sqrt(s | s);
  }
  return a;
}

inline int Count(const std::vector<Prim>& ps, int kind) {
  int n = 0;
  for (const Prim& p : ps) n += p.kind == kind;
  return n;
}

class LooksGl : public scenegl::SceneGl {
 protected:
  t_Fgr f;
  int saved[10];
  static constexpr short kSw[10] = {org2::AktivIPPI,    org2::DrawEditHelpLines,
                                   org2::DrawLinkLines, org2::DrawEd_OnlySel,
                                   org2::DrawEd_OnlyLinkLines, org2::DrawCarPredPos,
                                   org2::Edit_SvetForce, org2::Car_ZoomLook,
                                   org2::FogDejNear,     org2::FogDejFar};
  GLUquadric* ownQuadric = nullptr;
  void SetUp() override {
    SceneGl::SetUp();
    for (int i = 0; i < 10; ++i) saved[i] = org2n[kSw[i]];
    for (short s : kSw) org2n[s] = 0;
    org2n[org2::AktivIPPI] = ippi_Game;
    org2n[org2::FogDejNear] = 3000;  // fog starts beyond every test view
    org2n[org2::FogDejFar] = 4000;
    ASSERT_EQ(scenegl::LoadSquares(dir, 0, 172, 1), 1);
    RenderSys2::Bind_MGru(0, 0);
    if (GlobQuadric == nullptr) GlobQuadric = ownQuadric = gluNewQuadric();
    ResetFigure();
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    Glob_RenderForSelect = 0;
    glDisable(GL_CULL_FACE);
  }
  void TearDown() override {
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    for (int i = 0; i < 10; ++i) org2n[kSw[i]] = saved[i];
    if (ownQuadric != nullptr) {
      gluDeleteQuadric(ownQuadric);
      GlobQuadric = nullptr;
    }
    MdlGVBO[0].Sbros();
    SceneGl::TearDown();
  }
  // A fresh figure at the origin: mesh 6 shown, no extra meshes or
  // pictures, unit scales, radius 3, height 10, cone 12, box halves 2, 3, 4.
  void ResetFigure() {
    f = t_Fgr();
    f.SetPos(0, 0, 0);
    f.n[n_Fgr_ShowMesh] = 1;
    f.n[n_Fgr_Mesh] = 6;
    for (int k = n_Fgr_ExtraMesh1; k <= n_Fgr_ExtraMesh4; ++k) f.n[k] = -1;
    for (int k = n_Fgr_Tex1; k <= n_Fgr_Tex4_; k += 2) f.n[k] = -1;
    for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) f.nf[k] = 1;
    for (int k = nf_Fgr_uf1; k <= nf_Fgr_uf3; ++k) f.nf[k] = 1;
    f.nf[nf_Fgr_FreeRadius] = 3;
    f.nf[nf_Fgr_StolbH] = 10;
    f.nf[nf_Fgr_OriginKonH] = 12;
    f.SetGabar(4, 6, 8);
    f.box.SetHalfs(2, 3, 4);
  }
  // Editor mode with help lines on.
  static void Editor(int help) {
    org2n[org2::AktivIPPI] = ippi_Edit1;
    org2n[org2::DrawEditHelpLines] = help;
  }
  static std::vector<int> Meshes() {
    std::vector<int> m;
    for (const scenegl::MeshCall& c : scenegl::MeshRecorder::Calls()) m.push_back(c.mesh);
    return m;
  }
  // Meshes drawn by fn, which leaves GL state balanced and error-free.
  static std::vector<int> Drawn(const std::function<void()>& fn) {
    scenegl::MeshRecorder rec;
    scenegl::GlCheck gl;
    fn();
    EXPECT_TRUE(gl.Same());
    return Meshes();
  }
};
constexpr short LooksGl::kSw[10];

// Every kind's visibility switch (the 30 from Vis_Wall) on, then back.
struct AllKindsShown {
  int saved[30];
  void On() {
    for (int i = 0; i < 30; ++i) {
      saved[i] = org2n[org2::Vis_Wall + i];
      org2n[org2::Vis_Wall + i] = 1;
    }
  }
  void Off() const {
    for (int i = 0; i < 30; ++i) org2n[org2::Vis_Wall + i] = saved[i];
  }
};

}  // namespace looksgl
