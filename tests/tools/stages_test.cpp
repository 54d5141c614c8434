// The default stages that gen_stages writes: they start, their figures stand
// on the ground inside the walls, what they name exists, two runs give the
// same files, and the level grid's entries match them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <AL/al.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/image0.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "support/gl_fixture.h"
#include "support/readback.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const int kStages[] = {1, 13, 25, 37};

std::string FileBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every file under a folder, relative path -> bytes.
std::vector<std::pair<std::string, std::string>> Tree(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.emplace_back(fs::relative(e.path(), root).string(), FileBytes(e.path()));
  std::sort(out.begin(), out.end());
  return out;
}

// Offset of the first byte where a and b differ; -1 when equal.
long FirstDifference(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

bool HaveGameData() { return fs::exists(fs::path(ZOR_GAME_DATA) / "lvl" / "e1" / "general.txt"); }

// A copy of the built game data folder, entered for the whole suite; the log
// stays in the copy.
class Stages : public GlFixture {
 protected:
  static void SetUpTestSuite() {
    if (!HaveGameData()) return;
    char t[] = "/tmp/zor_stages_XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    copy_ = t;
    fs::copy(ZOR_GAME_DATA, copy_, fs::copy_options::recursive);
    char buf[4096];
    old_ = getcwd(buf, sizeof(buf)) ? buf : "/";
    ASSERT_EQ(chdir(copy_.c_str()), 0);
    LogSetFolder((copy_ + "/").c_str());
    LoadGeneral_InitTBufs();
  }
  static void TearDownTestSuite() {
    if (copy_.empty()) return;
    gr_TBuf_SbrosAll();
    LogSetFolder("");
    (void)chdir(old_.c_str());
    fs::remove_all(copy_);
    copy_.clear();
  }
  void SetUp() override {
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    GlFixture::SetUp();
    initExtensions(Dc());
    saved_ = ArenV[1];
    if (gr_Pix[0] == nullptr) {
      ASSERT_EQ(LoadRisGru("base/ris_sbr0.txt"), 1);
    }
  }
  void TearDown() override {
    for (Fgr_xLineika* c : Kolls()) c->ClearSlots();
    Fgr_MVert.ClearSlots();
    ResetMega();
    gr_Pix_Sbros(1);
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    BcgList = 0;
    ArenV[1] = saved_;
  }
  static std::vector<Fgr_xLineika*> Kolls() {
    return {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};
  }
  static std::string Log() { return FileBytes(copy_ + "/log.txt"); }
  // Meshes of the general list: the count on its second line.
  static int MeshCount() {
    std::ifstream f(copy_ + "/base/msh_sbr0.txt");
    std::string head;
    int slot = 0, count = 0;
    std::getline(f, head);
    f >> slot >> count;
    return count;
  }
  static std::string copy_, old_;
  Arena_vars saved_;
};
std::string Stages::copy_, Stages::old_;

// 1 when (group, index) names a loaded picture of group 0 or 1; group -1 names none.
int PictureOK(int group, int index) {
  if (group < 0) return 1;
  return group <= 1 && !gr_PixFail(group, static_cast<unsigned>(index)) ? 1 : 0;
}

// A figure's picture pair n[92], n[93] (or n[94], n[95]): where the group is
// 0 or 1 the picture exists. Kinds with their own drawing keep other numbers
// there, and groups 2 and up belong to other lists.
int FigurePairOK(int group, int index) { return group > 1 ? 1 : PictureOK(group, index); }

TEST_F(Stages, EachStartsWithItsTerrainAndFiguresOnTheGround) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    const size_t logBefore = Log().size();
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const Arena_vars& a = ArenV[1];
    EXPECT_GE(a.LandLast, 0);
    EXPECT_EQ(Land_PosPere(), 0);
    EXPECT_GT(G_UchotGeneralWasReg, 0);
    if (n == 37) {
      EXPECT_GT(G_UchotVictoryWasReg, 0);
      EXPECT_EQ(a.LandLast, 3);
    }
    EXPECT_LT(a.DamageY, a.SlopeFloorY);
    EXPECT_LT(a.SlopeFloorY, a.TopY);
    EXPECT_GE(a.TimeLeft, 240000);
    EXPECT_LE(a.TimeLeft, 480000);
    // The start has support under it.
    float y = 0;
    EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(a.StartPos[0], a.StartPos[1] + 5, a.StartPos[2]),
                                          300),
              1);
    int figures = 0;
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        ++figures;
        const mV3 p = f.Pos(1);
        SCOPED_TRACE(c->name + " slot " + std::to_string(i));
        EXPECT_EQ(PosXZ_InArenaLands(p.x, p.z), 1);
        EXPECT_GT(p.x, a.MonolitXMin);
        EXPECT_LT(p.x, a.MonolitXMax);
        EXPECT_GT(p.z, a.MonolitZMin);
        EXPECT_LT(p.z, a.MonolitZMax);
        if (c == &Kub || c == &Fish) {
          EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(p.x, p.y + 1, p.z), 300), 1);
        }
      }
    EXPECT_GT(figures, 10);
    // A clean start writes nothing to the log.
    EXPECT_EQ(Log().substr(logBefore), "");
  }
}

TEST_F(Stages, WhatTheyNameExists) {
  const int meshes = MeshCount();
  ASSERT_GT(meshes, 0);
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        SCOPED_TRACE(c->name + " slot " + std::to_string(i));
        for (int m : {f.n[n_Fgr_Mesh], f.n[n_Fgr_ExtraMesh1], f.n[n_Fgr_ExtraMesh2],
                      f.n[n_Fgr_ExtraMesh3]})
          EXPECT_LT(m, meshes);
        EXPECT_TRUE(FigurePairOK(f.n[n_Fgr_Tex1], f.n[n_Fgr_Tex1_]))
            << "kind " << f.n[n_Fgr__Wrk] << ": " << f.n[n_Fgr_Tex1] << " " << f.n[n_Fgr_Tex1_];
        EXPECT_TRUE(FigurePairOK(f.n[n_Fgr_Tex2], f.n[n_Fgr_Tex2_]))
            << "kind " << f.n[n_Fgr__Wrk] << ": " << f.n[n_Fgr_Tex2] << " " << f.n[n_Fgr_Tex2_];
      }
    for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
      EXPECT_TRUE(PictureOK(MuS.Spr[k].tex1[0], MuS.Spr[k].tex1[1])) << "pool " << k;
      EXPECT_TRUE(PictureOK(MuS.Spr[k].tex2[0], MuS.Spr[k].tex2[1])) << "pool " << k;
    }
    EXPECT_TRUE(PictureOK(GrassKamni_Tex1G, GrassKamni_Tex1N));
    EXPECT_TRUE(PictureOK(GrassKamni_Tex2G, GrassKamni_Tex2N));
    EXPECT_TRUE(PictureOK(GrassKust_Tex1G, GrassKust_Tex1N));
    EXPECT_TRUE(PictureOK(GrassKust_Tex2G, GrassKust_Tex2N));
    EXPECT_TRUE(PictureOK(org2n[org2::SkyKupTex1G], org2n[org2::SkyKupTex1N]));
    EXPECT_TRUE(PictureOK(org2n[org2::SkyKupTex2G], org2n[org2::SkyKupTex2N]));
    for (int p = 0; p <= ArenV[1].LandLast; ++p) {
      const cTerra& t = Land[p];
      EXPECT_TRUE(PictureOK(t.tex1Group, t.tex1Index)) << "piece " << p;
      EXPECT_TRUE(PictureOK(t.tex2Group, t.tex2Index)) << "piece " << p;
      EXPECT_TRUE(PictureOK(t.tex3Group, t.tex3Index)) << "piece " << p;
    }
    // The prizes the stage gives have their pictures.
    for (int s = 0; s < 3; ++s)
      if (ArenV[1].PrizeMedal[s] != 0) {
        EXPECT_NE(StaPrizeTex[s].TexName, 0u) << "prize " << s;
      }
  }
}

// The terrain seen from the stage's camera start towards the middle of its
// pieces covers most of the frame; the frame is kept as tools_lands_e<N>.tga
// in the test folder.
TEST_F(Stages, TerrainDrawsFromTheCameraStart) {
  const int savedVBO = org2n[org2::UseVBO];
  org2n[org2::UseVBO] = 1;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    float cx = 0, cz = 0;
    for (int p = 0; p <= ArenV[1].LandLast; ++p) {
      Land[p].UseLoskutsAll();
      cx += Land[p].box.x / (ArenV[1].LandLast + 1);
      cz += Land[p].box.z / (ArenV[1].LandLast + 1);
    }
    const mV3 eye = Camera1->m_vPosition;
    MakeCurrentPlain();
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(60, 1, 1, 5000);
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(eye.x, eye.y, eye.z, cx, 0, cz, 0, 1, 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderArenaLands();
    const int sky = readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10);
    EXPECT_LT(sky, kW * kH / 2);
    const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
    heightpic::Pic shot(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const unsigned char* c = &px[(static_cast<size_t>(kH - 1 - y) * kW + x) * 4];
        shot.set(x, y, c[0], c[1], c[2]);
      }
    EXPECT_TRUE(heightpic::WriteTga(shot, old_ + "/tools_lands_e" + std::to_string(n) + ".tga"));
  }
  org2n[org2::UseVBO] = savedVBO;
}

// What a stage needs to be played to its end: a time limit, victory targets,
// a bunker on open ground inside the walls, runs of cubes of one colour,
// medals that switch prizes on, and ammunition.
TEST_F(Stages, EachCanBePlayedToItsBunker) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const Arena_vars& a = ArenV[1];
    EXPECT_GT(a.TimeLeft, 60000);
    EXPECT_GT(G_UchotVictoryWasReg, 0);
    // The bunker stands on the terrain inside the walls, its box spanning the
    // ground under its centre, and away from the start.
    const Box0& b = G_BunkerBox;
    EXPECT_EQ(PosXZ_InArenaLands(b.x, b.z), 1);
    EXPECT_GT(b.x - b.hx, a.MonolitXMin);
    EXPECT_LT(b.x + b.hx, a.MonolitXMax);
    EXPECT_GT(b.z - b.hz, a.MonolitZMin);
    EXPECT_LT(b.z + b.hz, a.MonolitZMax);
    float ground = 0;
    ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(ground, mV3(b.x, b.y + b.hy, b.z), 300), 1);
    EXPECT_GT(ground, b.y - b.hy);
    EXPECT_LT(ground, b.y + b.hy);
    EXPECT_EQ(Box0_PointInTop2D(a.StartPos[0], a.StartPos[2], &b), 0);
    // Nothing solid stands on the first 150 units of the line the craft
    // starts on.
    float startY = 0;
    const mV3 above(a.StartPos[0], a.StartPos[1] + 5, a.StartPos[2]);
    ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(startY, above, 300), 1);
    const float yaw = a.StartYaw * 0.01745f;
    const mV3 from(a.StartPos[0], startY + 3, a.StartPos[2]);
    const mV3 to = from + mV3(-std::sin(yaw), 0, std::cos(yaw)) * 150;
    EXPECT_EQ(i1_m0.FirstPereWithOtrez(nullptr, from, to), -1);
    EXPECT_EQ(i1_m1.FirstPereWithOtrez(nullptr, from, to), -1);
    // The longest run of cubes of one colour in slot order.
    int run = 0, best = 0, last = -1;
    for (int i = 0; i <= Kub.capacity; ++i) {
      const t_Fgr& f = Kub.fgr[i];
      if (f.n[n_Fgr_Status] == 0) continue;
      run = f.n[n_Fgr_u1] == last ? run + 1 : 1;
      last = f.n[n_Fgr_u1];
      best = std::max(best, run);
    }
    EXPECT_GE(best, 3);
    int medals = 0, ammunition = 0;
    for (int i = 0; i <= Fish.capacity; ++i) {
      const t_Fgr& f = Fish.fgr[i];
      if (f.n[n_Fgr_Status] == 0) continue;
      if (f.n[n_Fgr__Wrk] == wrk_Patrons) ++ammunition;
      if (f.n[n_Fgr__Wrk] == wrk_Medals && f.n[n_Fgr_u1_] >= 550 && f.n[n_Fgr_u1_] <= 563) ++medals;
    }
    EXPECT_GE(medals, 1);
    EXPECT_GE(ammunition, 1);
  }
}

// With the stage-sound switch (org2n[481]) set, each stage start reads the
// stage's own list into group 1; a group-1 sound that played does not keep
// the next stage's list from loading. With the switch at its default the
// general list stays alone, and a stage without a list starts without one.
TEST_F(Stages, StageSoundListsLoadIntoGroupOneWhenTheSwitchIsSet) {
  const t_Str128 savedList = general_zvu_list0;
  const int savedSwitch = org2n[org2::NeedLoadEtapZvu];
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  ASSERT_EQ(NeedKillALData, 1) << Log();
  const size_t logBefore = Log().size();
  org2n[org2::NeedLoadEtapZvu] = 1;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 1);
    ASSERT_EQ(Zvu_Last[1], 7);
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(alIsBuffer(Zvu_[1][i])) << "slot " << i;
    // A figure-free order from group 1 next to the hero, heard at the next start.
    HeroV[1].pos = mV3(ArenV[1].StartPos[0], ArenV[1].StartPos[1], ArenV[1].StartPos[2]);
    EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, HeroV[1].pos, 1, n % 8, 1, 1.0f, 1.0f), 1);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
  }
  // The default: the stage list is not read.
  org2n[org2::NeedLoadEtapZvu] = 0;
  ZvuResetGru(1);
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 0);
  for (int i = 0; i <= Zvu_Last[1]; ++i) EXPECT_EQ(Zvu_[1][i], 0u) << "slot " << i;
  EXPECT_GT(Zvu_Last[0], 0);
  // A stage folder without a list.
  org2n[org2::NeedLoadEtapZvu] = 1;
  fs::copy(copy_ + "/lvl/e1", copy_ + "/lvl/e2", fs::copy_options::recursive);
  fs::remove(copy_ + "/lvl/e2/zvu_sbr.txt");
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << Log();
  EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 0);
  fs::remove_all(copy_ + "/lvl/e2");
  const std::string log = Log().substr(logBefore);
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
  EXPECT_EQ(log.find("AL:"), std::string::npos) << log;
  KillALData();
  org2n[org2::NeedLoadEtapZvu] = savedSwitch;
  general_zvu_list0 = savedList;
}

// The level logic of the default stages: spring and harvest cubes, medals
// and boxes of the named types, the door zone and the hint zone of e37.
// Loaded figures fill the slots from 0.
TEST_F(Stages, TheirLogicIsWired) {
  auto count = [](Fgr_xLineika& c, int kind, int slot28) {
    int k = 0;
    for (int i = 0; i <= c.capacity; ++i) {
      const t_Fgr& f = c.fgr[i];
      k += f.n[n_Fgr_Status] != 0 && f.n[n_Fgr__Wrk] == kind && (slot28 < 0 || f.n[28] == slot28);
    }
    return k;
  };
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(count(Fish, wrk_Medals, 7), 1);
  EXPECT_EQ(count(Fish, wrk_Medals, 20), 1);
  for (int w : {2, 3, 5}) EXPECT_EQ(count(Fish, wrk_Patrons, w), 1) << w;
  for (int n : {1, 37}) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    EXPECT_GE(count(Kub, wrk_Kubik_Spring, -1), 1);
    EXPECT_GE(count(Kub, wrk_Kubik_Harvi, -1), 1);
  }
  int doorZones = 0, hints = 0;
  for (int i = 0; i <= Zon.capacity; ++i) {
    const t_Fgr& z = Zon.fgr[i];
    if (z.n[n_Fgr_Status] == 0 || z.n[n_Fgr_LogRKapkan] <= 0 || z.n[n_Fgr_Active] <= 0) continue;
    const t_Fgr* door = z.Get_pLink(1);
    doorZones += door != nullptr && door->n[n_Fgr__Wrk] == wrk_WallOBB && door->n[31] == 1;
    if (z.n[n_Fgr_LZon_MsgNom] > 0) {
      ++hints;
      EXPECT_STRNE(MsgBase(z.n[n_Fgr_LZon_MsgNom]), "");
    }
  }
  EXPECT_EQ(doorZones, 1);
  EXPECT_EQ(hints, 1);
}

// The races of e25: one gate of each type, each closing a ring of
// checkpoint zones through link 1 whose last zone holds the gate in link 2;
// the race start holds its ring's first zone and the single-race gate; the
// decorations name value lines.
TEST_F(Stages, TheRaceStageRingsAreClosed) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(25), 1) << Log();
  Fgr_xLineika* all[] = {&Fgr_MCar, &Fgr_MVert, &Snar_Shab, &Snar, &Fgr_Vr1, &Plato, &Holm,
                         &Kub, &Zon, &Fish, &i1_m0, &i1_m1, &FgrWarFly};
  auto each = [&](int kind, auto&& fn) {
    for (Fgr_xLineika* c : all)
      for (int i = 0; i <= c->capacity; ++i)
        if (c->fgr[i].n[n_Fgr_Status] != 0 && c->fgr[i].n[n_Fgr__Wrk] == kind) fn(c->fgr[i]);
  };
  int gates[3] = {0, 0, 0};
  each(wrk_LapGate, [&](t_Fgr& g) {
    ASSERT_GE(g.n[30], 0);
    ASSERT_LE(g.n[30], 2);
    ++gates[g.n[30]];
    t_Fgr* last = nullptr;
    each(wrk_LZon, [&](t_Fgr& z) {
      if (z.Get_pLink(2) == &g) last = &z;
    });
    ASSERT_NE(last, nullptr) << "gate type " << g.n[30];
    int steps = 0;
    for (t_Fgr* z = last->Get_pLink(1); z != last && steps < 10; z = z->Get_pLink(1), ++steps) {
      ASSERT_NE(z, nullptr);
      EXPECT_EQ(z->n[n_Fgr__Wrk], wrk_LZon);
      EXPECT_GT(z->n[n_Fgr_LogRKapkan], 0);
    }
    EXPECT_EQ(steps, 3) << "gate type " << g.n[30];
    EXPECT_EQ(g.n[29], g.n[30] == 1 ? -1 : 0);
  });
  EXPECT_EQ(gates[0], 1);
  EXPECT_EQ(gates[1], 1);
  EXPECT_EQ(gates[2], 1);
  int starts = 0;
  each(wrk_StaRace1, [&](t_Fgr& st) {
    ++starts;
    t_Fgr* gate = st.Get_pLink(2);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->n[30], 1);
    t_Fgr* zone = st.Get_pLink(1);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->n[n_Fgr__Wrk], wrk_LZon);
  });
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(MasLineZna._Load((std::string(ZOR_TEST_DATA) + "/base/linezna1.txt").c_str()), 1);
  int lines = 0;
  each(wrk_OnlyDekor, [&](t_Fgr& d) {
    for (int slot : {50, 51, 72, 73}) {
      if (d.n[slot] == 0) continue;
      ++lines;
      const t_LineZna* z = MasLineZna.Get__slot_p(d.n[slot]);
      ASSERT_NE(z, nullptr);
      EXPECT_NE(z->iG(0), 0) << "row " << d.n[slot];
    }
  });
  EXPECT_GE(lines, 4);
}

// The enemies of e13 act: the sector has a live ground enemy to copy, the
// scout a waypoint track, the rail turret two ends apart.
TEST_F(Stages, TheDefenceStageEnemiesAreWired) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(13), 1) << Log();
  int sectors = 0, tracks = 0, rails = 0;
  for (int i = 0; i <= Holm.capacity; ++i) {
    const t_Fgr& s = Holm.fgr[i];
    if (s.n[n_Fgr_Status] == 0 || s.n[n_Fgr__Wrk] != wrk_Sektor) continue;
    int templates = 0;
    for (int l = 1; l <= 12; ++l) {
      const t_Fgr* t = s.Get_pLink(l);
      templates += t != nullptr && t->n[n_Fgr_Status] > 0 && t->n[n_Fgr__Wrk] == wrk_Vrag1;
    }
    sectors += templates >= 1;
  }
  for (int i = 0; i <= FgrWarFly.capacity; ++i) {
    const t_Fgr& f = FgrWarFly.fgr[i];
    if (f.n[n_Fgr_Status] == 0 || f.n[n_Fgr__Wrk] != wrk_WarFly) continue;
    // Three steps along the track, each to a waypoint.
    const t_Fgr* w = f.Get_pLink(12);
    int steps = 0;
    for (; steps < 3 && w != nullptr && w->n[n_Fgr__Wrk] == wrk_WayWFly; ++steps)
      w = w->Get_pLink(12);
    tracks += steps == 3;
  }
  for (int i = 0; i <= i1_m0.capacity; ++i) {
    const t_Fgr& t = i1_m0.fgr[i];
    if (t.n[n_Fgr_Status] == 0 || t.n[n_Fgr__Wrk] != wrk_VragPushka || t.n[n_Fgr_VersWrkIFC] != 3)
      continue;
    const float span = t.nf[nf_Fgr_GlobP1X] - t.nf[nf_Fgr_TargetX];
    rails += span > 100 && std::fabs(t.freeNaprav.x - 1) < 0.001f;
  }
  EXPECT_EQ(sectors, 1);
  EXPECT_EQ(tracks, 1);
  EXPECT_EQ(rails, 1);
}

// Each stage through the level start, then 3,000 world frames of 16 ms with
// gas held and the steering switching every two seconds: the sanitizers stay
// quiet, every figure stays finite and nothing is logged.
TEST_F(Stages, EachPlays3000WorldFramesCleanly) {
  const int savedMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = ippi_Game;
  t_Car savedCar;
  Rulo[Rulo_Player].CopyTo(savedCar);
  ASSERT_EQ(Rulo[Rulo_Player].LoadFromTxt(ZOR_TEST_DATA "/base/rulo-v3e.txt"), 1);
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const size_t logBefore = Log().size();
    ArenV[1].TimeLeft = 1800000;
    G_UchotVictoryWasReg = 1;  // the bunker stays shut: the stage keeps running
    const mV3 start = Fgr_MVert.fgr[0].obb.pos;
    int flyersBefore = 0;
    for (int i = 0; i <= FgrWarFly.capacity; ++i)
      flyersBefore +=
          FgrWarFly.fgr[i].n[n_Fgr_Status] != 0 && FgrWarFly.fgr[i].n[n_Fgr__Wrk] == wrk_WarFly;
    for (int frame = 0; frame < 3000; ++frame) {
      gFrameTime = GFrameTime = 16;
      gMilli += 16;
      const int left = (frame / 125) % 4 == 1, right = (frame / 125) % 4 == 3;
      HeroV[1].kmdGaz = frame % 40 < 20;  // gas pressed and released: the gear goes up
      HeroV[1].kmdTormoz = 0;
      Rulo[Rulo_Player].PovorotGetZna(left, right, 0, 0, 0);
      _Game_Sbor::Update(1);
      if (Count1.General_Armor < 500) Count1.General_Armor = 3000;
    }
    HeroV[1].kmdGaz = 0;
    int flyers = 0;
    for (int i = 0; i <= FgrWarFly.capacity; ++i)
      flyers +=
          FgrWarFly.fgr[i].n[n_Fgr_Status] != 0 && FgrWarFly.fgr[i].n[n_Fgr__Wrk] == wrk_WarFly;
    EXPECT_GT(gt3D::Distance(start, Fgr_MVert.fgr[0].obb.pos), 10);  // it drove
    if (n == 13) EXPECT_GT(flyers, flyersBefore);  // the spawner sent flyers
    for (Fgr_xLineika* c : Kolls()) {
      int live = 0;
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        ++live;
        for (int k = 0; k <= nf_Fgr_Last; ++k)
          ASSERT_TRUE(std::isfinite(f.nf[k])) << c->name << " " << i << " nf[" << k << "]";
      }
      EXPECT_LE(live, c->capacity + 1);
    }
    EXPECT_TRUE(std::isfinite(Fgr_MVert.fgr[0].obb.pos.x));
    EXPECT_EQ(Log().substr(logBefore), "");
  }
  org2n[org2::AktivIPPI] = savedMode;
  savedCar.CopyTo(Rulo[Rulo_Player]);
}

// In e37 the craft set down in the body zone before the door touches it; the
// zone's mission activates the door, which comes down 11.5 and stays there.
TEST_F(Stages, InE37TheDoorZoneLowersTheDoor) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(37), 1) << Log();
  t_Fgr* zone = nullptr;
  for (int i = 0; i <= Zon.capacity && zone == nullptr; ++i) {
    t_Fgr& z = Zon.fgr[i];
    const t_Fgr* l = z.Get_pLink(1);
    if (z.n[n_Fgr_Status] != 0 && z.n[n_Fgr_LogRKapkan] > 0 && l != nullptr && l->n[n_Fgr__Wrk] == wrk_WallOBB)
      zone = &z;
  }
  ASSERT_NE(zone, nullptr);
  t_Fgr& door = *zone->Get_pLink(1);
  t_Fgr& hero = Fgr_MVert.fgr[0];
  ASSERT_EQ(hero.n[n_Fgr__Wrk], wrk_MainVert);
  const int oldMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = ippi_Game;
  gFrameTime = GFrameTime = 20;
  const float top = door.obb.pos.y;
  hero.SetPos(zone->obb.pos);
  for (int frame = 0; frame < 400; ++frame) {
    HeroV[1].pos = hero.obb.pos;
    Fgr_MVert._Update();
    i1_m0._Update();
    Zon._Update();
  }
  org2n[org2::AktivIPPI] = oldMode;
  gFrameTime = GFrameTime = 0;
  EXPECT_EQ(zone->n[n_Fgr_Active], 0) << "a trap zone acts once";
  EXPECT_EQ(door.n[31], 2) << "the door came down";
  EXPECT_NEAR(door.obb.pos.y, top - 11.5f, 0.06f);
}

// Loading a collection folder and saving it again gives the same file.
TEST_F(Stages, CollectionsSaveBackAsTheyWereRead) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ArenV[1].EtapNom = n;
    ResetMega();
    const std::string folder = copy_ + "/lvl/e" + std::to_string(n);
    for (Fgr_xLineika* c : Kolls()) {
      c->ClearSlots();
      if (fs::exists(folder + "/" + c->name)) {
        ASSERT_EQ(c->_Load(0, folder), 1) << c->name;
      }
    }
    for (Fgr_xLineika* c : Kolls()) c->RegToMega();
    for (Fgr_xLineika* c : Kolls()) c->SetLinks_WithMega();
    const std::string out = copy_ + "/resaved" + std::to_string(n);
    fs::create_directories(out);
    for (Fgr_xLineika* c : Kolls()) {
      const fs::path saved = fs::path(folder) / c->name / "zaglav.bin";
      if (!fs::exists(saved)) continue;
      ASSERT_EQ(c->_Save_Block(0, out), 1) << c->name;
      const std::string again = FileBytes(fs::path(out) / c->name / "zaglav.bin"),
                        was = FileBytes(saved);
      EXPECT_EQ(again.size(), was.size()) << c->name;
      EXPECT_EQ(FirstDifference(again, was), -1) << c->name;
    }
  }
}

TEST(StagesGenerator, TwoRunsGiveTheSameFiles) {
  if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
  char t[] = "/tmp/zor_gen_XXXXXX";
  ASSERT_NE(mkdtemp(t), nullptr);
  const fs::path root = t;
  const std::string gen = std::string(ZOR_TOOLS_BIN) + "/gen_stages";
  for (const char* run : {"a", "b"}) {
    fs::create_directories(root / run / "base");
    fs::copy_file(fs::path(ZOR_GAME_DATA) / "base" / "ris_stages.txt",
                  root / run / "base" / "ris_stages.txt");
    const std::string cmd = "'" + gen + "' '" + (root / run).string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (int n : kStages) {
    const std::string e = "lvl/e" + std::to_string(n);
    const auto a = Tree(root / "a" / e), b = Tree(root / "b" / e),
               built = Tree(fs::path(ZOR_GAME_DATA) / e);
    ASSERT_FALSE(a.empty()) << e;
    EXPECT_TRUE(a == b) << e;
    EXPECT_TRUE(a == built) << e << " differs from the build's copy";
    const std::string foto = "menu/grid/foto_" + std::to_string(n) + ".tga";
    EXPECT_EQ(FileBytes(root / "a" / foto), FileBytes(root / "b" / foto)) << foto;
  }
  // Collection folders only where the stage has figures of that family.
  EXPECT_FALSE(fs::exists(root / "a" / "lvl/e25/plato"));
  EXPECT_TRUE(fs::exists(root / "a" / "lvl/e37/plato/zaglav.bin"));
  // The test fixtures: as repeatable, and only where they are asked for.
  for (const char* run : {"a", "b"}) {
    const std::string cmd = "'" + gen + "' '" + (root / run).string() + "' --fixtures > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const char* e : {"lvl/e47", "lvl/e48"}) {
    const auto a = Tree(root / "a" / e);
    ASSERT_FALSE(a.empty()) << e;
    EXPECT_TRUE(a == Tree(root / "b" / e)) << e;
    EXPECT_FALSE(fs::exists(fs::path(ZOR_GAME_DATA) / e)) << e;
  }
  fs::remove_all(root);
}

TEST(StagesGrid, DescriptionsPreviewsAndOpenLines) {
  if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
  const fs::path data = ZOR_GAME_DATA;
  for (int n : kStages) {
    SCOPED_TRACE(n);
    ASSERT_EQ(LoadTBufGru((data / ("menu/grid/about_" + std::to_string(n) + ".txt")).string(), 1),
              1);
    EXPECT_EQ(gr_TBuf_Last[5], 8);
    for (int i = 1; i <= 8; ++i) EXPECT_GT(gr_TBuf[5][i].Stat[0], 0) << "line " << i;
    gr_TBuf_Sbros(5);
    bitmap b = {{0, 0, 0}, 0, 0, 0, nullptr};
    ASSERT_EQ(ReadImage2(&b, (data / ("menu/grid/foto_" + std::to_string(n) + ".tga")).string(),
                         "", 3),
              1);
    EXPECT_EQ(b.Width, 256);
    EXPECT_EQ(b.Height, 188);
    EXPECT_EQ(b.Bpp, 24);
    delete[] b.Pixels;
  }
  EXPECT_TRUE(fs::exists(data / LvlGrid::FotoLvlFileName(13)));
  // Lines 8..11 of konfig.txt: the open lines of the four grid parts, each
  // matched by the stages in lvl/ (level = part x 12 + line).
  std::ifstream k(fs::path(ZOR_GAME_DATA) / ".." / "konfig.txt");
  ASSERT_TRUE(k.good());
  std::string line;
  for (int i = 1; i <= 7; ++i) std::getline(k, line);
  for (int part = 0; part < 4; ++part) {
    std::getline(k, line);
    const int open = std::atoi(line.c_str());
    EXPECT_GE(open, 1) << "part " << part;
    for (int l = 1; l <= 12; ++l) {
      const bool exists = fs::exists(data / ("lvl/e" + std::to_string(part * 12 + l)) / "general.txt");
      EXPECT_EQ(exists, l <= open) << "part " << part << " line " << l;
    }
  }
}

}  // namespace

// The solids of the default stages look as big as they collide: the main
// mesh as the look places it (scaled by nf[9..11], walls and spheres also
// offset by nf[12..14]) spans about the figure's box in each axis.
TEST_F(Stages, SolidsLookAsBigAsTheirBoxes) {
  if (MdlGVBO[0].MeshKlv == 0) {
    ASSERT_EQ(_Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0), 1);
  }
  const typeMdlGruVBO& g = MdlGVBO[0];
  const int solids[] = {wrk_WallOBB,   wrk_Stolb,       wrk_GabarNorm, wrk_GabarMini,
                        wrk_GabarBolt, wrk_GabarKlin,   wrk_GabarStop, wrk_GabarBriket,
                        wrk_Konus,     wrk_Sfer,        wrk_Trampa};
  int checked = 0;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    for (Fgr_xLineika* c : Kolls())
      for (int i = 1; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0 || f.n[n_Fgr_ShowMesh] <= 0) continue;
        if (std::find(std::begin(solids), std::end(solids), f.n[n_Fgr__Wrk]) == std::end(solids))
          continue;
        const int m = f.n[n_Fgr_Mesh];
        ASSERT_TRUE(m >= 0 && m < g.MeshKlv);
        const Mesh0& mesh = g.mMesh[m];
        if (mesh.VertxKlv <= 0) continue;
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int v = mesh.VertxStart; v < mesh.VertxStart + mesh.VertxKlv; ++v)
          for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], g.mVert[v][a]);
            hi[a] = std::max(hi[a], g.mVert[v][a]);
          }
        const float half[3] = {f.obb.gbr.x, f.obb.gbr.y, f.obb.gbr.z};
        const float gbr = std::max(half[0], std::max(half[1], half[2]));
        for (int a = 0; a < 3; ++a) {
          const float s = f.nf[nf_Fgr_DkrSX + a];
          const int offset = f.n[n_Fgr__Wrk] == wrk_WallOBB || f.n[n_Fgr__Wrk] == wrk_Sfer;
          const float off = offset ? f.nf[nf_Fgr_DkrTX + a] : 0;
          const float drawnHalf = (hi[a] - lo[a]) * std::fabs(s) / 2;
          const float drawnMid = (hi[a] + lo[a]) * s / 2 + off;
          const std::string what = "kind " + std::to_string(f.n[n_Fgr__Wrk]) + " mesh " +
                                   std::to_string(m) + " axis " + std::to_string(a);
          // Thin parts (a wall's depth) may be thinner than the box, never far bigger.
          EXPECT_LE(drawnHalf, half[a] * 1.5f + 0.5f) << what;
          EXPECT_GE(drawnHalf, half[a] * 0.5f - 0.1f * gbr) << what;
          EXPECT_LE(std::fabs(drawnMid), half[a] * 0.5f + 0.1f * gbr) << what;
        }
        ++checked;
      }
  }
  EXPECT_GT(checked, 0);
}
