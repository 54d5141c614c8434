// The game's whole frame (3D pass plus HUD) at 1024 x 768 on each default
// stage, the camera at the stage's start, from a scratch copy of the built
// game folder (run under Xvfb). Counters: the frame's draw calls (glBegin,
// glDrawArrays, glDrawElements, glCallList(s)) and the triangles that reach
// the rasteriser, and the fragments that reach the colour buffer (pixels;
// overdraw is pixels over the window's). Timed in turn with the frame, the
// bare-GL floor for the same work: that many lit buffer draws sharing the
// triangles, and the same with the frame's pixels as textured quads (the
// software rasteriser is bound by fill, so that floor is the fair one). ZOR_FRAME_SHOT=<folder> keeps each stage's measured frame
// there as frame_e<n>.bmp.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/config.h"
#include "app/modes.h"
#include "app/window.h"
#include "app/zormodes.h"
#include "bench/bench_gl.h"
#include "tests/support/stage_frame.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "render/font.h"
#include "render/pix.h"
#include "render/render.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace fs = std::filesystem;

// Draw-call counting: the program's own GL entry points count, then pass on
// to the library's.
namespace {
long gDraws = 0;
int gCounting = 0;
// Mesa's feedback mode does not survive the fonts' outline lists: while the
// triangles are counted, list calls are skipped (the text is left out).
int gFeedback = 0;
template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
void glBegin(GLenum mode) {
  static auto f = real<void (*)(GLenum)>("glBegin");
  gDraws += gCounting;
  f(mode);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  static auto f = real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
  gDraws += gCounting;
  f(mode, first, count);
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* idx) {
  static auto f = real<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
  gDraws += gCounting;
  f(mode, count, type, idx);
}
void glCallList(GLuint list) {
  static auto f = real<void (*)(GLuint)>("glCallList");
  gDraws += gCounting;
  if (!gFeedback) f(list);
}
void glCallLists(GLsizei n, GLenum type, const void* lists) {
  static auto f = real<void (*)(GLsizei, GLenum, const void*)>("glCallLists");
  gDraws += gCounting * n;
  if (!gFeedback) f(n, type, lists);
}
}

namespace {

const int kW = 1024, kH = 768;

struct GameCopy {
  std::string dir;
  int ready = 0;
  GameCopy() {
    char t[] = "/tmp/zor_frame_bench_XXXXXX";
    if (!fs::exists(fs::path(ZOR_BENCH_GAME_DATA) / "lvl/e1") || !benchgl::OpenGl(kW, kH) ||
        mkdtemp(t) == nullptr)
      return;
    dir = t;
    std::error_code ec;
    fs::copy(ZOR_BENCH_GAME_DATA, dir, fs::copy_options::recursive, ec);
    if (ec || chdir(dir.c_str()) != 0) return;
    LogSetFolder((dir + "/").c_str());
    gMilli += 10000000;
    ready = LoadMsgBase() == 1 && StandInGameWindow(kW, kH) == 1 && LoadGeneralRes() == 1 && ZOR_ELS.init_Sbor() == 1;
  }
  ~GameCopy() {
    if (dir.empty()) return;
    StandInGameWindowEnd();
    LogSetFolder("");
    if (chdir("/") == 0) fs::remove_all(dir);
  }
};

GameCopy& Copy() {
  static GameCopy copy;
  return copy;
}

using stageframe::Frame;
using stageframe::Scene3D;

// Triangles of one frame as the rasteriser gets them (GL feedback).
long FrameTriangles() {
  static std::vector<GLfloat> buf(1 << 24);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D, buf.data());
  glRenderMode(GL_FEEDBACK);
  gFeedback = 1;
  Frame();
  gFeedback = 0;
  const GLint n = glRenderMode(GL_RENDER);
  long tris = 0;
  for (GLint i = 0; i < n;) {
    const GLint token = static_cast<GLint>(buf[i++]);
    switch (token) {
      case GL_POLYGON_TOKEN: {
        const GLint k = static_cast<GLint>(buf[i++]);
        tris += k - 2;
        i += 3 * k;
        break;
      }
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN: i += 6; break;
      case GL_POINT_TOKEN:
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN: i += 3; break;
      case GL_PASS_THROUGH_TOKEN: ++i; break;
      default: return tris;
    }
  }
  return tris;
}

// Fragments of one frame that pass the depth test and reach the colour
// buffer (an occlusion query over the whole frame).
long FramePixels() {
  GLuint q = 0;
  glx2::glGenQueriesARB(1, &q);
  if (q == 0) return 0;
  glx2::glBeginQueryARB(GL_SAMPLES_PASSED_ARB, q);
  Frame();
  glx2::glEndQueryARB(GL_SAMPLES_PASSED_ARB);
  GLuint n = 0;
  glx2::glGetQueryObjectuivARB(q, GL_QUERY_RESULT_ARB, &n);
  glx2::glDeleteQueriesARB(1, &q);
  return static_cast<long>(n);
}

bool StartStage(int n) {
  if (!Copy().ready || !stageframe::StartStage(n)) return false;
  glFinish();
  return true;
}

// The bare-GL floor for a frame's work: `draws` lit buffer draws that share
// the frame's triangles (the remainder one more each in the first draws),
// spread over the view, each a few pixels across so that the draws cost their
// vertices and not hidden fill, then textured window-wide quads (one layer,
// modulated, every fragment passing the depth test) for the frame's pixels
// that the draws did not cover. The game's GL state is kept around it.
class Floor {
 public:
  Floor(long draws, long triangles, long pixels, bool withPixels)
      : draws_(draws > 0 ? draws : 1), withPixels_(withPixels) {
    per_ = triangles / draws_;
    extra_ = triangles % draws_;
    const int verts = static_cast<int>((per_ + 1) * 3);
    std::vector<float> v(static_cast<size_t>(verts) * 6);
    for (int i = 0; i < verts; ++i) {
      float* p = &v[static_cast<size_t>(i) * 6];
      p[0] = ((i % 7) * 0.3f - 1) * 0.1f;
      p[1] = ((i % 5) * 0.4f - 1) * 0.1f;
      p[2] = ((i % 3) * 0.5f - 0.5f) * 0.1f;
      p[3] = 0, p[4] = 1, p[5] = 0;
    }
    glx2::glGenBuffersARB(1, &buf_);
    glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, buf_);
    glx2::glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(v.size() * 4), v.data(),
                          GL_STATIC_DRAW_ARB);
    glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    std::vector<unsigned char> texels(64 * 64 * 4);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<unsigned char>(i * 37);
    glPushAttrib(GL_TEXTURE_BIT);
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glPopAttrib();
    // The fragments of the draws themselves count towards the frame's.
    long drawn = 0;
    GLuint q = 0;
    glx2::glGenQueriesARB(1, &q);
    if (q != 0) {
      const bool keep = withPixels_;
      withPixels_ = false;
      glx2::glBeginQueryARB(GL_SAMPLES_PASSED_ARB, q);
      Draw();
      glx2::glEndQueryARB(GL_SAMPLES_PASSED_ARB);
      GLuint n = 0;
      glx2::glGetQueryObjectuivARB(q, GL_QUERY_RESULT_ARB, &n);
      glx2::glDeleteQueriesARB(1, &q);
      drawn = static_cast<long>(n);
      withPixels_ = keep;
    }
    fill_ = pixels > drawn ? pixels - drawn : 0;
    pixels_ = withPixels_ ? drawn + fill_ : drawn;
  }
  ~Floor() {
    glDeleteTextures(1, &tex_);
    glx2::glDeleteBuffersARB(1, &buf_);
  }
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  long triangles() const { return draws_ * per_ + extra_; }
  long pixels() const { return pixels_; }

  void Draw() const {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    for (int u = 3; u >= 1; --u) {
      glx2::glActiveTextureARB(GL_TEXTURE0_ARB + u);
      glDisable(GL_TEXTURE_2D);
    }
    glx2::glActiveTextureARB(GL_TEXTURE0_ARB);
    glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, static_cast<double>(kW) / kH, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 30, 60, 0, 0, 0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, buf_);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 24, nullptr);
    glNormalPointer(GL_FLOAT, 24, reinterpret_cast<void*>(12));
    for (long i = 0; i < draws_; ++i) {
      glPushMatrix();
      glTranslatef(static_cast<float>(i % 40) - 20.f, 0, static_cast<float>(i / 40) - 12.f);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>((per_ + (i < extra_ ? 1 : 0)) * 3));
      glPopMatrix();
    }
    glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    if (withPixels_ && fill_ > 0) {
      glDisable(GL_LIGHTING);
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, tex_);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      glDepthFunc(GL_ALWAYS);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(0, kW, 0, kH, -1, 1);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      const long screen = static_cast<long>(kW) * kH;
      const long full = fill_ / screen;
      const long rest = fill_ % screen;
      const float rows = static_cast<float>(rest / kW);
      const float tail = static_cast<float>(rest % kW);
      glBegin(GL_QUADS);
      for (long q = 0; q < full; ++q) {
        glTexCoord2f(0, 0), glVertex2f(0, 0);
        glTexCoord2f(16, 0), glVertex2f(kW, 0);
        glTexCoord2f(16, 12), glVertex2f(kW, kH);
        glTexCoord2f(0, 12), glVertex2f(0, kH);
      }
      if (rows > 0) {
        glTexCoord2f(0, 0), glVertex2f(0, 0);
        glTexCoord2f(16, 0), glVertex2f(kW, 0);
        glTexCoord2f(16, rows / 64), glVertex2f(kW, rows);
        glTexCoord2f(0, rows / 64), glVertex2f(0, rows);
      }
      if (tail > 0) {
        glTexCoord2f(0, rows / 64), glVertex2f(0, rows);
        glTexCoord2f(tail / 64, rows / 64), glVertex2f(tail, rows);
        glTexCoord2f(tail / 64, rows / 64 + 1 / 64.f), glVertex2f(tail, rows + 1);
        glTexCoord2f(0, rows / 64 + 1 / 64.f), glVertex2f(0, rows + 1);
      }
      glEnd();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
  }

 private:
  long draws_ = 1, per_ = 0, extra_ = 0, fill_ = 0, pixels_ = 0;
  bool withPixels_ = false;
  GLuint buf_ = 0, tex_ = 0;
};

double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The frame (the benchmark's time), and beside it in the same run, taken in
// turn with each frame so that the machine's load falls on all three alike,
// the floor for the frame's draws and triangles and the floor with its
// pixels too. Counters: the frame's work, the medians in milliseconds and
// the frame's ratio to each floor's median.
void BM_GameFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!StartStage(n)) {
    state.SkipWithError("no game data, no GL context or the stage does not start");
    return;
  }
  if (const char* shot = std::getenv("ZOR_FRAME_SHOT"))
    OGL_SaveViewportToBMP(std::string(shot) + "/frame_e" + std::to_string(n) + ".bmp");
  gDraws = 0;
  gCounting = 1;
  Frame();
  gCounting = 0;
  const long draws = gDraws;
  const long tris = FrameTriangles();
  const long pixels = FramePixels();
  const Floor bare(draws, tris, pixels, false);
  const Floor filled(draws, tris, pixels, true);
  std::vector<double> frameMs, bareMs, filledMs;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Frame();
    glFinish();
    const double ms = MsSince(t0);
    frameMs.push_back(ms);
    state.SetIterationTime(ms / 1000);
    t0 = std::chrono::steady_clock::now();
    bare.Draw();
    glFinish();
    bareMs.push_back(MsSince(t0));
    t0 = std::chrono::steady_clock::now();
    filled.Draw();
    glFinish();
    filledMs.push_back(MsSince(t0));
  }
  // The frame's work does not drift while it is timed.
  const long pixelsAfter = FramePixels();
  const double frame = Median(frameMs), floorDraws = Median(bareMs), floorPixels = Median(filledMs);
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["triangles"] = static_cast<double>(tris);
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["pixels_after"] = static_cast<double>(pixelsAfter);
  state.counters["overdraw"] = static_cast<double>(pixels) / (kW * kH);
  state.counters["floor_tris"] = static_cast<double>(filled.triangles());
  state.counters["floor_pixels"] = static_cast<double>(filled.pixels());
  state.counters["floor_draw_px"] = static_cast<double>(bare.pixels());
  state.counters["frame_ms"] = frame;
  state.counters["floor_ms"] = floorDraws;
  state.counters["floor_px_ms"] = floorPixels;
  state.counters["ratio"] = floorDraws > 0 ? frame / floorDraws : 0;
  state.counters["ratio_px"] = floorPixels > 0 ? frame / floorPixels : 0;
  state.SetLabel("e" + std::to_string(n));
}
BENCHMARK(BM_GameFrame)->Arg(1)->Arg(13)->Arg(25)->Arg(37)->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_Scene3D(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!StartStage(n)) {
    state.SkipWithError("no game data, no GL context or the stage does not start");
    return;
  }
  for (auto _ : state) {
    Scene3D();
    glFinish();
  }
  state.SetLabel("e" + std::to_string(n));
}
BENCHMARK(BM_Scene3D)->Arg(1)->Arg(13)->Arg(25)->Arg(37)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Where the 3D pass of a stage spends its time: the pass cut after its
// first layers (0 set-up and sky, 1 outer collections, 2 terrain, 3 figure
// collections, 4 render-order queues).
void BM_Scene3DLayers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int upTo = static_cast<int>(state.range(1));
  if (!StartStage(n)) {
    state.SkipWithError("no game data, no GL context or the stage does not start");
    return;
  }
  static const char* const kNames[] = {"sky", "outer", "terrain", "figures", "queues"};
  for (auto _ : state) {
    _Game_Sbor::Render_GSet1();
    if (upTo >= 1) {
      glDepthFunc(GL_LESS);
      Plato._DrawVV(2);
      Holm._DrawVV(7);
    }
    if (upTo >= 2) RenderArenaLands();
    if (upTo >= 3) {
      BunkerDrawProc();
      i1_m0._DrawVV(3);
      Kub._DrawVV(5);
      Fish._DrawVV(6);
      Snar._DrawVV(1);
      i1_m1._DrawVV(12);
      Zon._DrawVV(4);
      Fgr_MVert._DrawVV(11);
      Fgr_Vr1._DrawVV(9);
      FgrWarFly._DrawVV(8);
    }
    if (upTo >= 4) RenderSys2::_RunAll(0);
    RenderSys2::Sbros_NowIn();
    glFinish();
  }
  state.SetLabel("e" + std::to_string(n) + " up to " + kNames[upTo]);
}
BENCHMARK(BM_Scene3DLayers)
    ->ArgsProduct({{13, 25, 37}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// With ZOR_FRAME_SHOT set, shots of the solids, turrets, gates, targets and
// platforms of the default stages as a player sees them: the camera 30 units
// off the first figure of each kind, 12 up (three times that with
// ZOR_LOOK_FAR set), look_e<n>_<kind>.bmp; one frame each, no timing.
void BM_LooksOnStages(benchmark::State& state) {
  const char* shot = std::getenv("ZOR_FRAME_SHOT");
  for (auto _ : state) {
  }
  if (shot == nullptr) return;
  const int kinds[] = {wrk_VragPushka, wrk_TelePort, wrk_StaRace1, wrk_LapGate, wrk_FishTarget,
                       wrk_FishPoint,  wrk_Plato,    wrk_Trampa,   wrk_WallOBB, wrk_Stolb,
                       wrk_GabarNorm,  wrk_GabarKlin, wrk_Sfer,    wrk_Konus};
  Fgr_xLineika* const lists[] = {&i1_m0, &Fish, &Holm, &Plato, &Zon, &i1_m1};
  for (const int n : {13, 25, 37}) {
    if (!StartStage(n) || Camera1 == nullptr) return;
    for (const int kind : kinds) {
      const t_Fgr* found = nullptr;
      for (Fgr_xLineika* c : lists) {
        for (int i = 0; c->fgr != nullptr && i <= c->capacity && found == nullptr; ++i)
          if (c->fgr[i].isOK() && c->fgr[i].WrkAs(kind)) found = &c->fgr[i];
      }
      if (found == nullptr) continue;
      const mV3 p = found->Pos(1);
      const float far = std::getenv("ZOR_LOOK_FAR") != nullptr ? 3 : 1;
      const float d = 21 * far;
      Camera1->PositionCamera(p.x + d, p.y + 12 * far, p.z + d, p.x, p.y + 2 * far, p.z, 0, 1, 0);
      Frame();
      glFinish();
      OGL_SaveViewportToBMP(std::string(shot) + "/look_e" + std::to_string(n) + "_" +
                            std::to_string(kind) + ".bmp");
      RenderSys2::Sbros_NowIn();
    }
  }
}
BENCHMARK(BM_LooksOnStages)->Iterations(1);

// The item collection full of blocks (the three looks), walls and pillars
// on a grid ahead of the craft on stage 37: the collection's pass alone.
void BM_FullItemsOfSolids(benchmark::State& state) {
  if (!StartStage(37)) {
    state.SkipWithError("no game data, no GL context or the stage does not start");
    return;
  }
  i1_m0.ClearSlots();
  const struct {
    int kind, sub;
  } looks[] = {{wrk_WallOBB, 0}, {wrk_Stolb, 0}, {wrk_GabarNorm, 0}, {wrk_GabarNorm, 1},
               {wrk_GabarNorm, 2}};
  const mV3 c = Fgr_MVert.fgr[0].Pos(1);
  int live = 0;
  for (int i = 0;; ++i) {
    SpawnItemPivot = mV3(c.x - 200 + 12.0f * (i % 34), c.y, c.z - 40 - 12.0f * (i / 34));
    if (i1_m0_AddNew(looks[i % 5].kind, looks[i % 5].sub) == 0) break;
    ++live;
  }
  _Game_Sbor::Render_GSet1();
  i1_m0._DrawVV(VVodaID_i1_m0);  // consumes the frustum's skip marks
  gDraws = 0;
  gCounting = 1;
  i1_m0._DrawVV(VVodaID_i1_m0);
  gCounting = 0;
  const long draws = gDraws;
  for (auto _ : state) {
    i1_m0._DrawVV(VVodaID_i1_m0);
    glFinish();
  }
  RenderSys2::Sbros_NowIn();
  state.counters["figures"] = live;
  state.counters["draws"] = static_cast<double>(draws);
  i1_m0.ClearSlots();
}
BENCHMARK(BM_FullItemsOfSolids)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
