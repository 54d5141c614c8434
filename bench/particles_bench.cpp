// Cost of the effects (run under Xvfb): the particle pools 1 to 5 full,
// updated over a terrain piece and drawn; the ground light layer's pass with
// 300 spots, full scorch and trail rings and 250 shadow circles; the flare
// chain with 20 flares, each with its one-pixel depth read.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bench/bench_gl.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/pbuffer.h"
#include "render/pix.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace {

using benchgl::OpenGl;

// Group 0 of 43 soft white pictures (alpha falling off from the middle).
bool MakeGroup0() {
  // The pictures outlive a single benchmark, so a later call returns at once instead of building
  // the group again.
  static int made = 0;
  if (made) return true;
  gr_Pix_Sbros(0);
  gr_Pix[0] = new Pix_[43];
  // Holds the last valid index, not the number of pictures: 43 pictures give 42.
  gr_Pix_Last[0] = 42;
  for (int i = 0; i < 43; ++i) {
    Pix_& p = gr_Pix[0][i];
    p.InitEmpty(32, 32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        unsigned char* px = p.Pixels + (y * 32 + x) * 4;
        // Offsets are measured from 15.5, between the two middle pixels. At pixel (15, 15) a is
        // about 0.998 and alpha becomes 254; in the corner (0, 0) a is about -0.88, and the test
        // below turns that into 0, since a negative value of this size has no defined conversion
        // from float to unsigned char.
        const float dx = (x - 15.5f) / 16, dy = (y - 15.5f) / 16;
        const float a = 1 - (dx * dx + dy * dy);
        px[0] = px[1] = px[2] = 255;
        px[3] = static_cast<unsigned char>(a > 0 ? a * 255 : 0);
      }
    p.GenTexture(0, 1);
  }
  made = 1;
  return true;
}

// The stage's only terrain piece: 257 hills of cell 8 round the origin.
bool BuildGround() {
  // -1 means not tried yet. A result of 0 is remembered too, so both pool benchmarks then skip
  // without a second attempt.
  static int built = -1;
  if (built >= 0) return built > 0;
  char t[] = "/tmp/zor_particles_bench_XXXXXX";
  // mkdtemp writes the real folder name into t, so t is used only once the call has succeeded;
  // otherwise the picture goes straight into /tmp.
  const std::string dir = mkdtemp(t) ? t : "/tmp";
  const std::string img = dir + "/h257.tga";
  heightpic::WriteTga(heightpic::Hills(257, 80, 60, 4), img);
  Land_SbrosAll();
  // The pointer leads into a temporary copy of the path that dies at the end of this statement, so
  // img itself cannot be changed through it.
  built = Land[0].Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0);
  ArenV[1].LandLast = 0;
  return built > 0;
}

// Snapshot of one pool. The cursors and the idle value are kept with the slots, because putting
// back the slots alone would leave them paired with the bookkeeping of a later moment.
struct PoolCopy {
  std::vector<PersonParticleSvo> p;
  int cursor, cursor2;
  short idle;
};
// Indexed by pool number; entry 0 stays empty because only pools 1 to 5 are copied.
PoolCopy gFull[6];

// Pools 1 to 5 filled by their creators over the ground, kept as a copy.
void FillPools() {
  static int filled = 0;
  if (filled) return;
  MuS.ResetOnLoadNewLevel();
  Rand2Seed(3);
  gFrameTime = GFrameTime = 16;
  Glob_KameraOptimBox = Box0();
  Glob_KameraOptimBox.SetHalfs(5000, 5000, 5000);
  for (int k = 0; k < 700; ++k) {
    // The 700 points form 20 columns and 35 rows, 20 apart: k = 0 gives (-200, 60, -200) and k =
    // 699 gives (180, 60, 480).
    const mV3 p(static_cast<float>(k % 20) * 20 - 200, 60, static_cast<float>(k / 20) * 20 - 200);
    MuS_Proc::_Create_KubSigFree(1, 180, p, 0.15f, 0.6f, 0.85f, 1, 0.9f, 0.7f, 0.6f);
    MuS_Proc::_Create_Boom1(1, p, mV3(0, 1, 0), 40);
    MuS_Proc::_CreateGet_Aura1(2, p, 1.5f, k % 3, 0);
    MuS_Proc::_Create_Smoke(3, p, mV3(0, 1, 0), 0.01f, 0.0001f, 0.05f, 220, 0.002f, 1, 2, 0.0005f,
                            0.5f, 0.5f, 0.5f, 0.6f);
    MuS_Proc::_Create_BoomExplsn(3, p, mV3(0, 1, 0), 32, 1.2f, 1.8f, 0.05f, 0);
    MuS_Proc::_CreateGet_Aura1(4, p, 1, k % 6, 1);
    MuS_Proc::_Create_BoomExplsn(5, p, mV3(0, 1, 0), 32, 1.4f, 2, 0.07f, 1);
    MuS_Proc::_Create_ExplosFrom16(5, p, 3, 4, 1, 1, 1, 1);
  }
  for (int i = 1; i <= 5; ++i) {
    const MultiSpr_& s = MuS.Spr[i];
    // Copies the whole slot array, live or not, so that a restore leaves no slot from a later
    // frame behind.
    gFull[i].p.assign(s.p, s.p + s.count);
    gFull[i].cursor = s.cursor;
    gFull[i].cursor2 = s.cursor2;
    gFull[i].idle = s.idle;
  }
  filled = 1;
}

// Puts back the state that FillPools saved, so FillPools must have run before. The bytes go into
// the arrays the pools already have, which must still be at least as long as the copies.
void RestorePools() {
  for (int i = 1; i <= 5; ++i) {
    MultiSpr_& s = MuS.Spr[i];
    std::memcpy(static_cast<void*>(s.p), gFull[i].p.data(),
                gFull[i].p.size() * sizeof(PersonParticleSvo));
    s.cursor = gFull[i].cursor;
    s.cursor2 = gFull[i].cursor2;
    s.idle = gFull[i].idle;
  }
}

// Live particles of pool i (all of 1 to 5 for 0).
int LiveIn(int pool) {
  int n = 0;
  // For 0 the loop runs from 1 to 5; for another number both bounds equal it, so 3 counts pool 3
  // alone.
  for (int i = pool == 0 ? 1 : pool; i <= (pool == 0 ? 5 : pool); ++i)
    for (int k = 0; k < MuS.Spr[i].count; ++k) n += MuS.Spr[i].p[k].on != 0;
  return n;
}

void CountLive(benchmark::State& state) {
  // Restoring first makes the counters describe the load that a timed frame starts with, not what
  // an earlier run left.
  RestorePools();
  state.counters["live"] = LiveIn(0);
  for (int i = 1; i <= 5; ++i) state.counters["pool" + std::to_string(i)] = LiveIn(i);
}

void BM_Pools1to5_Update(benchmark::State& state) {
  if (!OpenGl() || !BuildGround()) {
    state.SkipWithError("no GL context or terrain");
    return;
  }
  FillPools();
  CountLive(state);
  for (auto _ : state) {
    // Without the restore an iteration would start from whatever the previous update left, and the
    // load would drift. The clock stands still meanwhile, which keeps the copying out of the
    // result.
    state.PauseTiming();
    RestorePools();
    state.ResumeTiming();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    for (int i = 1; i <= 5; ++i) MuS.Spr[i].Update();
  }
}
BENCHMARK(BM_Pools1to5_Update)->Unit(benchmark::kMicrosecond);

void BM_Pools1to5_Draw(benchmark::State& state) {
  if (!OpenGl() || !BuildGround() || !MakeGroup0()) {
    state.SkipWithError("no GL context or terrain");
    return;
  }
  FillPools();
  benchgl::View(2000, 0, 300, 400, 0, 0, 0);
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();
  for (int i = 1; i <= 5; ++i) MuS.Spr[i].tex1[0] = 0, MuS.Spr[i].tex1[1] = 41;
  CountLive(state);
  for (auto _ : state) {
    state.PauseTiming();
    RestorePools();
    state.ResumeTiming();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 1; i <= 5; ++i) MuS.Spr[i].Draw();
    // Waits until the drawing is complete; without it the loop could time little more than the
    // queuing of commands.
    glFinish();
  }
  // kIsRate divides the iteration count by the measured time, which gives frames per second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Pools1to5_Draw)->Unit(benchmark::kMillisecond)->UseRealTime();

t_Fgr gCasters[masPointersFgrTeneKrugi_Last];

// 300 spots, 351 scorch marks, 3,501 trail marks and 250 shadow casters in
// the layer round the origin.
void FillLayer() {
  SveKvad_box = Box0();
  SveKvad_box.SetHalfs(500, 500, 500);
  for (int i = 0; i < 4; ++i) org2n[org2::SvetoKv_FgrTeneKrugi + i] = 1;
  org2n[org2::SvetoKv_FgrTeneKruBlend] = 38;
  // The spots use slots 1 to masLandSvetik_Last, so the last index is also their number.
  NowIn_masLandSvetik = masLandSvetik_Last;
  for (int i = 1; i <= masLandSvetik_Last; ++i) {
    t_SvetLand& s = masLandSvetik[i];
    // Spot 1 lies at (-425, 0, -450) and spot 300 at (-475, 0, 450), so the centres stay inside
    // the box's half size of 500.
    s.centre = mV3(static_cast<float>(i % 20) * 50 - 475, 0, static_cast<float>(i / 20) * 60 - 450);
    s.radius = 60;
    s.picture = 42;
    s.r = 0.9f;
    s.g = 0.7f;
    s.b = 0.6f;
    s.alpha = 0.2f;
  }
  masSnarBoomLand_PrivFirstFill = masSnarBoomLand_Last;
  for (int i = 0; i <= masSnarBoomLand_Last; ++i)
    masSnarBoomLand[i] = mV3(static_cast<float>(i % 19) * 50 - 450, 0, static_cast<float>(i / 19) * 50 - 450);
  masJetSled_PrivFirstFill = masJetSled_Last;
  for (int i = 0; i <= masJetSled_Last; ++i) {
    masJetSledB[i] = 1;
    // Elements 0 and 1 place the mark on a grid of 60 columns: index 3500 is column 20, row 58, at
    // (-160, 448).
    masJetSled[i][0] = static_cast<float>(i % 60) * 16 - 480;
    masJetSled[i][1] = static_cast<float>(i / 60) * 16 - 480;
    masJetSled[i][2] = 0.5f;
    masJetSled[i][3] = 0.8f;
  }
  // The library may call a benchmark function several times while it settles the iteration count;
  // emptying the list first keeps the casters from piling up.
  masPointersFgrTeneKrugi_ZeroInit();
  for (int i = 0; i < masPointersFgrTeneKrugi_Last; ++i) {
    t_Fgr& f = gCasters[i];
    f.ClearAll();
    f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
    f.n[n_Fgr__Wrk] = wrk_Stolb;
    f.nf[nf_Fgr_FreeRadius] = 4;
    f.SetPos(static_cast<float>(i % 16) * 60 - 450, 0, static_cast<float>(i / 16) * 60 - 450);
    masPointersFgrTeneKrugi_Add(&f);
  }
}

void BM_LightLayerPass(benchmark::State& state) {
  if (!OpenGl() || !MakeGroup0()) {
    state.SkipWithError("no GL context");
    return;
  }
  if (!PixBuf512_1.Valid) PixBuf512_1.Init(1024, 1024, 32, 24, true);
  if (!PixBuf512_1.Valid) {
    state.SkipWithError("no off-screen buffer");
    return;
  }
  // OpenGL never generates texture name 0, so 0 means that the texture has not been made yet;
  // later calls reuse it.
  if (texSveKvad.TexName == 0) {
    texSveKvad.InitEmpty(1024, 1024, 24);
    texSveKvad.GenTexture(0, 1);
  }
  FillLayer();
  state.counters["circles"] = masPointersFgrTeneKrugi_NowKlv;
  for (auto _ : state) {
    PixBuf_RenderSveKvad();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LightLayerPass)->Unit(benchmark::kMillisecond)->UseRealTime();

t_Fgr gFlares[20];

void BM_FlareChain20(benchmark::State& state) {
  if (!OpenGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  Ekran.W = benchgl::kW;
  Ekran.H = benchgl::kH;
  benchgl::View(2000, 0, 0, 0, 0, 0, -1);
  HeroV[1].glazPos = mV3(0, 0, 0);
  // Comes after View, so that the stored view is the one set for the flares.
  StoreEyeView();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gFrameTime = GFrameTime = 16;
  for (int i = 0; i < 20; ++i) {
    t_Fgr& f = gFlares[i];
    f.ClearAll();
    // Five columns and four rows, x from -20 to 20 and y from -12 to 12. The flares are thus 100
    // to 103 units from the eye at the origin, between the two distances 1 and 1000 set below.
    f.SetPos(static_cast<float>(i % 5) * 10 - 20, static_cast<float>(i / 5) * 8 - 12, -100);
    f.n[n_Fgr_AnimNom] = 1;
    f.n[n_Fgr_FintsNom] = 6;
    f.n[n_Fgr_BodySfersNom] = 300;
    f.nf[nf_Fgr_DstEndAlfa] = 1000;
    f.nf[nf_Fgr_DstBeginAlfa] = 1;
    for (int k : {58, 59, 60}) f.nf[k] = static_cast<float>(k - 56);
    for (int k : {49, 50, 51}) f.nf[k] = static_cast<float>(k - 47);
  }
  for (auto _ : state) {
    Flare_Sbor::FlareChain_Reset();
    for (t_Fgr& f : gFlares) Flare_Sbor::FlareChain_TryAdd(&f);
    Flare_Sbor::FlareChain_TryExe();
    // Empties pools 0 and 2, so that sprites in them do not carry over into the next iteration.
    MuS.Spr[0].AllOff();
    MuS.Spr[2].AllOff();
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_FlareChain20)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
