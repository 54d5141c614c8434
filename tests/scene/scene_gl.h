// Scene drawing test harness: the GL fixture with extensions, a check of GL
// errors and stack depths around a drawing call, a recorder of mesh draws,
// and small generated pictures and meshes for model group 0.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "render/glext2.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "support/gl_fixture.h"
#include "support/readback.h"
#include "support/tmp_dir.h"

namespace scenegl {

// The game folder's general pictures (group 0), loaded from ZOR_GAME_DATA
// when the folder has been assembled: `loaded` 1 when they loaded, else left
// as it is. The current folder is kept.
inline void LoadGameFolderPictures(int& loaded) {
  char cwd[4096] = {0};
  if (getcwd(cwd, sizeof cwd) == nullptr || chdir(ZOR_GAME_DATA) != 0) return;
  std::ifstream probe("ris/softglow/letterbox.tga");
  if (probe) loaded = LoadRisGru("base/ris_sbr0.txt");
  ASSERT_EQ(chdir(cwd), 0);
}

inline GLint GetInt(GLenum name) {
  GLint v = 0;
  glGetIntegerv(name, &v);
  return v;
}

// Stack depths and the GL error state before a drawing call; Same() says
// whether the call left them as found and raised no error.
struct GlCheck {
  GLint mv, proj, attrib, client, tex[4];
  GlCheck() {
    while (glGetError() != GL_NO_ERROR) {
    }
    mv = GetInt(GL_MODELVIEW_STACK_DEPTH);
    proj = GetInt(GL_PROJECTION_STACK_DEPTH);
    attrib = GetInt(GL_ATTRIB_STACK_DEPTH);
    client = GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH);
    TexDepths(tex);
  }
  static void TexDepths(GLint* out) {
    for (int u = 0; u < 4; ++u) {
      if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(GL_TEXTURE0_ARB + u);
      out[u] = GetInt(GL_TEXTURE_STACK_DEPTH);
    }
    if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
  }
  ::testing::AssertionResult Same() const {
    const GLenum e = glGetError();
    GLint t[4];
    TexDepths(t);
    std::ostringstream s;
    if (e != GL_NO_ERROR) s << " GL error 0x" << std::hex << e << std::dec;
    if (GetInt(GL_MODELVIEW_STACK_DEPTH) != mv) s << " model-view depth";
    if (GetInt(GL_PROJECTION_STACK_DEPTH) != proj) s << " projection depth";
    if (GetInt(GL_ATTRIB_STACK_DEPTH) != attrib) s << " attribute depth";
    if (GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH) != client) s << " client attribute depth";
    for (int u = 0; u < 4; ++u)
      if (t[u] != tex[u]) s << " texture depth of unit " << u;
    if (s.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "changed:" << s.str();
  }
};

// One recorded mesh draw.
struct MeshCall {
  int mesh;   // index in its group, -1 when not in the bound group
  int group;  // Glob_D1g at the draw
  float x, y, z;  // model-view translation
  int cull;       // face culling on at the draw
  int depthWrite; // depth writes on at the draw
  int blend;      // blending on at the draw
  int tex0;       // texture bound on unit 0 when texturing is on there, else 0
  int tex1;       // the same on unit 1
  int coords0;    // texture coordinates fed to unit 0
};

// Records every mesh DrawMesh_Uni draws while alive.
class MeshRecorder {
 public:
  MeshRecorder() {
    Calls().clear();
    MeshDrawHook = &Hook;
  }
  ~MeshRecorder() { MeshDrawHook = nullptr; }
  MeshRecorder(const MeshRecorder&) = delete;
  MeshRecorder& operator=(const MeshRecorder&) = delete;
  static std::vector<MeshCall>& Calls() {
    static std::vector<MeshCall> c;
    return c;
  }

 private:
  static void Hook(const Mesh0* m) {
    MeshCall c = {-1, Glob_D1g, 0, 0, 0, glIsEnabled(GL_CULL_FACE) ? 1 : 0, 0,
                  glIsEnabled(GL_BLEND) ? 1 : 0, 0, 0, 0};
    GLint active = GL_TEXTURE0_ARB, client = GL_TEXTURE0_ARB;
    if (glx2::glActiveTextureARB) glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
    if (glx2::glClientActiveTextureARB) glGetIntegerv(GL_CLIENT_ACTIVE_TEXTURE_ARB, &client);
    for (int u = 0; u < 2; ++u) {
      if (u > 0 && !glx2::glActiveTextureARB) break;
      if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(GL_TEXTURE0_ARB + u);
      GLint bound = 0;
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
      (u == 0 ? c.tex0 : c.tex1) = glIsEnabled(GL_TEXTURE_2D) ? bound : 0;
    }
    if (glx2::glClientActiveTextureARB) glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB);
    c.coords0 = glIsEnabled(GL_TEXTURE_COORD_ARRAY) ? 1 : 0;
    if (glx2::glClientActiveTextureARB) glx2::glClientActiveTextureARB(static_cast<GLenum>(client));
    if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(static_cast<GLenum>(active));
    GLboolean dw = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &dw);
    c.depthWrite = dw ? 1 : 0;
    for (int g = 0; g < kMdlGruSlots; ++g) {
      const typeMdlGruVBO& gr = MdlGVBO[g];
      if (gr.mMesh != nullptr && m >= gr.mMesh && m < gr.mMesh + gr.MeshKlv) {
        c.mesh = static_cast<int>(m - gr.mMesh);
        if (c.group < 0) c.group = g;
      }
    }
    GLfloat mv[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    c.x = mv[12];
    c.y = mv[13];
    c.z = mv[14];
    Calls().push_back(c);
  }
};

// Picture group `group` with `count` solid 8 x 8 textures of colour(i).
template <class ColourFn>
void MakePictures(int group, int count, ColourFn colour) {
  gr_Pix_Sbros(group);
  gr_Pix[group] = new Pix_[count];
  gr_Pix_Last[group] = static_cast<short>(count - 1);
  for (int i = 0; i < count; ++i) {
    Pix_& p = gr_Pix[group][i];
    p.InitEmpty(8, 8, 24);
    unsigned char rgb[3];
    colour(i, rgb);
    for (int k = 0; k < 64; ++k)
      for (int c = 0; c < 3; ++c) p.Pixels[k * 3 + c] = rgb[c];
    p.GenTexture(0, 1);
  }
}

// Text mesh of a square in the x-y plane from (x, y) with the given side,
// facing +z, indexed (or unshared).
inline std::string SquareMesh(float x, float y, float side, bool unshared = false) {
  std::ostringstream s;
  s << "mesh\r\n-\r\n4 2 " << (unshared ? 4 : 0) << " 0  counts\r\n0\n1 2\n3 4\n5 6\n7 8\n"
    << "0 0 0\n0 0\n0 0\n0 0\n2.5 7\n" << (unshared ? 10 : 0) << "  mode\n0\n";
  s << "vertices\n";
  const float c[4][2] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
  for (const auto& p : c) s << p[0] << " " << p[1] << " 0\n";
  s << "-\ntriangles\n1 2 3\n1 3 4\n-\nnormals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\n";
  if (unshared)
    s << "uv pairs\n0 0\n1 0\n1 1\n0 1\n-\nuv triangles\n1 2 3\n1 3 4\n-\n";
  else
    s << "uv\n0 0\n1 0\n1 1\n0 1\n";
  return s.str();
}

// Loads `count` centred squares of side `side` (mesh i of side side + i)
// into model group `slot`; 1 / 0.
inline int LoadSquares(TmpDir& dir, int slot, int count, float side) {
  std::ostringstream list;
  list << "list\r\n" << slot << " " << count << " 0\r\n-\r\n-\r\n";
  for (int i = 0; i < count; ++i) {
    const std::string name = "sq" + std::to_string(i) + ".txt";
    const float s = side + i;
    dir.Write(name, SquareMesh(-s / 2, -s / 2, s));
    list << "entry\r\n" << i << " 1\r\n  " << dir.File(name) << "\t\r\n-\r\n";
  }
  dir.Write("list.txt", list.str());
  return _Mesh_Sbor::LoadMeshGru(dir.File("list.txt"), -1);
}

// GL fixture for scene tests: extensions from the context, 2D state and
// bindings cleared, buffers on; the state is put back afterwards.
class SceneGl : public GlFixture {
 protected:
  TmpDir dir;
  int savedVBO = org2n[org2::UseVBO];
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
    LogSetFolder(dir.File("").c_str());
    org2n[org2::State2D] = 0;
    org2n[org2::GL_PushClientAll] = 0;
    org2n[org2::UseVBO] = 1;
    org2n[org2::MultiTexE] = 1;
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    org2n[org2::MultiTexUnits] = units;
    Glob_D1g = -1;
    RenderSys2::Sbros_NowIn();
  }
  void TearDown() override {
    RenderSys2::BindClear_MGru();
    RenderSys2::Sbros_NowIn();
    org2n[org2::State2D] = 0;
    org2n[org2::GL_PushClientAll] = 0;
    org2n[org2::UseVBO] = savedVBO;
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    if (glx2::glBindBufferARB) {
      glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
      glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
    for (int u = 3; u >= 0; --u) {
      if (glx2::glActiveTextureARB) glx2::glActiveTextureARB(GL_TEXTURE0_ARB + u);
      if (glx2::glClientActiveTextureARB) glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB + u);
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      glDisable(GL_TEXTURE_2D);
      glDisable(GL_TEXTURE_GEN_S);
      glDisable(GL_TEXTURE_GEN_T);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_MATERIAL);
    glColor4f(1, 1, 1, 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    LogSetFolder("");
  }
};

// Top view of -500..500 in x and z, the model view looking down -y.
inline void TopView() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-500, 500, -500, 500, -1000, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
}

// A w x h window as the screen, a 60-degree view with the eye at the origin
// looking down -z, stored as the scene pass stores it.
inline void EyeAtOriginView(int w, int h) {
  Ekran.W = w;
  Ekran.H = h;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1, 1, 1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  HeroV[1].glazPos = mV3(0, 0, 0);
  StoreEyeView();
}

}  // namespace scenegl
