// The stages of the default data played through the world step with the
// collection grids and with the full scans they stand in for, from the same
// process state (the grid run in a forked child, since the game keeps
// animated values across stage starts): every figure ends in the same state,
// and no query answered from a grid differed from the scan.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/game_window.h"
#include "world/world.h"

namespace {

Fgr_xLineika* const kAll[] = {&Fgr_MVert, &Snar, &Fgr_Vr1, &Plato, &Holm,    &Kub,
                              &Zon,       &Fish, &i1_m0,   &i1_m1, &FgrWarFly};

// The state of every slot of every collection, as raw words.
struct Snapshot {
  std::vector<std::vector<unsigned>> slots;
  std::vector<std::string> names;
};

void Put(std::vector<unsigned>& w, const void* p, size_t bytes) {
  const size_t at = w.size();
  w.resize(at + bytes / 4);
  std::memcpy(&w[at], p, bytes);
}
void PutV(std::vector<unsigned>& w, const mV3& v) {
  const float f[3] = {v.x, v.y, v.z};
  Put(w, f, sizeof f);
}

Snapshot Take() {
  Snapshot s;
  for (Fgr_xLineika* c : kAll)
    for (int i = 0; i <= c->capacity; ++i) {
      const t_Fgr& f = c->fgr[i];
      std::vector<unsigned> w;
      Put(w, f.n, sizeof f.n);
      Put(w, f.nf, sizeof f.nf);
      PutV(w, f.obb.pos);
      for (int r = 0; r < 3; ++r) PutV(w, f.obb.m.row[r]);
      const float box[6] = {f.box.x, f.box.y, f.box.z, f.box.hx, f.box.hy, f.box.hz};
      Put(w, box, sizeof box);
      PutV(w, f.vel);
      PutV(w, f.basePos);
      PutV(w, f.velDir);
      const float more[2] = {f.fallStep, f.speed};
      Put(w, more, sizeof more);
      s.slots.push_back(w);
      s.names.push_back(c->name + " slot " + std::to_string(i));
    }
  return s;
}

class QueryGridGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (!std::filesystem::exists(GameData() / "lvl" / "e13")) GTEST_SKIP() << "no game data";
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_querygrid", kW, kH));
    ClockForward(0);
    ASSERT_EQ(LoadGeneralRes(), 1);
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  }
  void TearDown() override {
    FgrGrid_On = 1;
    FgrGrid_Check = 0;
    for (Fgr_xLineika* c : kAll) c->ClearSlots();
    nsMKeys::nFlushProc();
    Land_SbrosAll();
    G_EtapResult = 0;
    GameChangeStatus = 0;
    GameWindowTest::TearDown();
  }

  static void Key(int command, int down) {
    const short key = ik_hero[command].n[IK_::n_Vers1];
    if (key > 0 && key <= nsMKeys::n_Last) nsMKeys::n[key] = static_cast<short>(down);
  }

  // Stage n started the way the menu starts it, the random stream seeded.
  static void Start(int n) {
    menu::ik_InitProc();
    nsMKeys::nFlushProc();
    spe_gazKeyDownMilli = spe_gazAutoPush = 0;
    Rand2Seed(13);
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1);
    Rulo[3].CopyTo(Rulo[Rulo_Player]);
    org2n[org2::HeroFreeLook] = 0;
    org2n[org2::Car_MouseTurn] = 0;
    org2n[org2::AktivIPPI] = ippi_Game;
    Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
    ippi_zor1::Menu_ToGame();
    Game_PausePriemKmd = 0;
  }

  // The given frames of 16 ms of world steps, with the main window hidden
  // from the game so that the forked child never talks to the X server: a
  // tap on forward starts the cruise, the craft now and then turns a little;
  // in a battle it also fires in bursts and its armour is kept up.
  static Snapshot Play(int frames, int battle, int grid) {
    const auto window = hWnd;
    hWnd = nullptr;
    FgrGrid_On = grid;
    FgrGrid_Check = grid;
    FgrGrid_CheckMismatch = 0;
    for (int t = 0; t < frames; ++t) {
      gFrameTime = GFrameTime = 16;
      gMilli += 16;
      Key(ik_hero_Forw, t < 2);
      Key(ik_hero_Left, t % 500 >= 200 && t % 500 < 215);
      Key(ik_hero_Right, t % 500 >= 450 && t % 500 < 470);
      Key(ik_hero_Main, battle && t % 90 < 30);
      GlobHero_MonolitStop = 0;
      masPFgrAlfaTree_NowKlv = 0;
      NowIn_masSvetik = 0;
      NowIn_masLandSvetik = 0;
      Glob_PribForKadr = 0;
      if (G_EtapResult == 0) _Game_Sbor::PriemKmd(1);
      _Game_Sbor::Update(1);
      if (ArenV[1].TimeLeft < 60000) ArenV[1].TimeLeft = 1800000;
      if (battle && Count1.General_Armor < 500) Count1.General_Armor = 3000;
    }
    hWnd = window;
    return Take();
  }

  // The grid run in a child, which sends its mismatch count and snapshot
  // through a pipe; the scan run here.
  static void ExpectSame(int n, int frames, int battle) {
    ASSERT_NO_FATAL_FAILURE(Start(n));
    int fd[2];
    ASSERT_EQ(pipe(fd), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fd[0]);
      const Snapshot grid = Play(frames, battle, 1);
      std::vector<unsigned> out = {static_cast<unsigned>(FgrGrid_CheckMismatch),
                                   static_cast<unsigned>(grid.slots.size())};
      for (const auto& w : grid.slots) {
        out.push_back(static_cast<unsigned>(w.size()));
        out.insert(out.end(), w.begin(), w.end());
      }
      const char* p = reinterpret_cast<const char*>(out.data());
      size_t left = out.size() * sizeof(unsigned);
      while (left > 0) {
        const ssize_t k = write(fd[1], p, left);
        if (k <= 0) break;
        p += k;
        left -= static_cast<size_t>(k);
      }
      _exit(left == 0 ? 0 : 1);
    }
    close(fd[1]);
    const Snapshot scan = Play(frames, battle, 0);
    std::vector<unsigned> in;
    unsigned buf[4096];
    for (ssize_t k; (k = read(fd[0], buf, sizeof buf)) > 0;)
      in.insert(in.end(), buf, buf + k / sizeof(unsigned));
    close(fd[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stage " << n << ": grid run failed";
    ASSERT_GE(in.size(), 2u);
    EXPECT_EQ(in[0], 0u) << "stage " << n << ": grid answers that differ from the scan";
    Snapshot grid;
    grid.names = scan.names;
    for (size_t at = 2; grid.slots.size() < in[1] && at < in.size();) {
      const size_t len = in[at++];
      if (at + len > in.size()) break;
      grid.slots.emplace_back(in.begin() + at, in.begin() + at + len);
      at += len;
    }
    ASSERT_EQ(grid.slots.size(), scan.slots.size());
    int differ = 0, live = 0;
    for (size_t i = 0; i < grid.slots.size(); ++i) {
      live += grid.slots[i][0] > 0;
      if (grid.slots[i] == scan.slots[i]) continue;
      size_t w = 0;
      while (grid.slots[i][w] == scan.slots[i][w]) ++w;
      if (++differ <= 5)
        ADD_FAILURE() << "stage " << n << ": " << grid.names[i] << " differs at word " << w;
    }
    EXPECT_EQ(differ, 0) << "stage " << n;
    EXPECT_GT(live, 0) << "stage " << n;
  }
};

TEST_F(QueryGridGl, ASixtySecondBattleOnStage13MatchesTheFullScan) {
  ExpectSame(13, 3750, 1);
}

TEST_F(QueryGridGl, DrivesOfTheDefaultStagesMatchTheFullScan) {
  for (int n : {1, 13, 25, 37}) ExpectSame(n, 3000, 0);
}

}  // namespace
