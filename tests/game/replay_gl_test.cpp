// A stage started from one seed and played by game frames with the same
// keys, which follow from the game state alone, plays the same every time:
// every figure of every collection, the craft, the vehicle and the counters
// agree frame by frame, also when another stage ran in the process before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "support/game_window.h"
#include "support/read_file.h"
#include "world/world.h"
#include "game_frame.h"

namespace {

// Values per figure in GameState: n, nf, pose (pivot, axes, half sizes),
// box, velocity and the logical index.
const size_t kPerFgr = (n_Fgr_Last + 1) + (nf_Fgr_Last + 1) + 15 + 6 + 3 + 1;

// Every live figure's numbers, pose and box in every collection (a free
// slot counts as zeros: what it keeps of its last figure is not in play), the
// player's vehicle, the armour, the score and the time left.
std::vector<double> GameState() {
  std::vector<double> out;
  auto put3 = [&out](const mV3& p) {
    out.push_back(p.x);
    out.push_back(p.y);
    out.push_back(p.z);
  };
  for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1,
                          &Snar, &Fgr_MVert})
    for (int i = 0; c->fgr != nullptr && i <= c->capacity; ++i) {
      const t_Fgr& f = c->fgr[i];
      if (f.n[n_Fgr_Status] == 0) {
        out.resize(out.size() + kPerFgr, 0);
        continue;
      }
      for (int v : f.n) out.push_back(v);
      for (float v : f.nf) out.push_back(v);
      put3(f.obb.pos);
      for (int r = 0; r < 3; ++r) put3(f.obb.m.row[r]);
      put3(f.obb.gbr);
      out.push_back(f.box.x);
      out.push_back(f.box.y);
      out.push_back(f.box.z);
      out.push_back(f.box.hx);
      out.push_back(f.box.hy);
      out.push_back(f.box.hz);
      put3(f.vel);
      out.push_back(f.logIndex);
    }
  const t_Car& car = Rulo[Rulo_Player];
  for (int i = 0; car.n != nullptr && i < 46; ++i) out.push_back(car.n[i]);
  for (int i = 0; car.nf != nullptr && i < 53; ++i) out.push_back(car.nf[i]);
  out.push_back(Count1.General_Armor);
  out.push_back(ArenV[1].TimeLeft);
  out.push_back(G_EtapResult);
  return out;
}

// Names the value at index k of GameState() as "collection slot field".
std::string Where(size_t k) {
  const size_t perFgr = kPerFgr;
  for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1,
                          &Snar, &Fgr_MVert}) {
    const size_t all = c->fgr != nullptr ? perFgr * (c->capacity + 1) : 0;
    if (k < all) {
      const size_t slot = k / perFgr, at = k % perFgr;
      std::string field = at <= n_Fgr_Last ? "n[" + std::to_string(at) + "]"
                          : at <= n_Fgr_Last + 1 + nf_Fgr_Last
                              ? "nf[" + std::to_string(at - n_Fgr_Last - 1) + "]"
                              : "pose/box " + std::to_string(at - n_Fgr_Last - nf_Fgr_Last - 2);
      return c->name + " " + std::to_string(slot) + " " + field;
    }
    k -= all;
  }
  return "vehicle or counters " + std::to_string(k);
}

class ReplayGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    saved_ = ArenV[1];
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_replay", kW, kH));
    gFrameTime = GFrameTime = 1;
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    ASSERT_EQ(LoadGeneralRes(), 1) << ReadAll(data_.Dir() + "/log.txt");
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  }
  void TearDown() override {
    FgrGrid_Check = 0;
    Keys(0, 0, 0, 0);
    stageframe::EndStage();
    ArenV[1] = saved_;
    GameWindowTest::TearDown();
  }
  static void Key(int command, int down) {
    const short key = ik_hero[command].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }
  static void Keys(int forward, int left, int right, int fire) {
    Key(ik_hero_Forw, forward);
    Key(ik_hero_Left, left);
    Key(ik_hero_Right, right);
    Key(ik_hero_Main, fire);
  }
  // The nearest live flyer, walker or victory target, else the bunker.
  static mV3 Goal() {
    const mV3 c = Fgr_MVert.fgr[0].Pos(1);
    mV3 best(G_BunkerBox.x, G_BunkerBox.y, G_BunkerBox.z);
    float bestD = 1e30f;
    for (Fgr_xLineika* k : {&FgrWarFly, &Fgr_Vr1, &i1_m0, &i1_m1})
      for (int i = 0; i <= k->capacity; ++i) {
        const t_Fgr& f = k->fgr[i];
        if (!f.isOK() || f.n[n_Fgr_Active] <= 0) continue;
        const mV3 p = f.Pos(1);
        const float d = (p.x - c.x) * (p.x - c.x) + (p.z - c.z) * (p.z - c.z);
        if (d < bestD) bestD = d, best = p;
      }
    return best;
  }
  // The keys of frame k, from the state and k alone: towards the goal, gas in
  // bursts, fire while the nose points at it.
  static void Drive(int k) {
    const t_Fgr& c = Fgr_MVert.fgr[0];
    const mV3 g = Goal(), f = c.obb.m.row[2];
    const float dx = g.x - c.obb.pos.x, dz = g.z - c.obb.pos.z;
    const float off = std::atan2(f.z * dx - f.x * dz, f.x * dx + f.z * dz) * 57.29578f;
    Keys(k % 50 < 30, off > 6, off < -6, std::fabs(off) < 10);
  }
  // Stage n started from seed, then frames of 20 ms driven by Drive; the
  // state after each frame.
  static std::vector<std::vector<double>> Play(int n, unsigned seed, int frames) {
    std::vector<std::vector<double>> out;
    Keys(0, 0, 0, 0);
    gMilli += 1000000;  // the clock runs on from the play before
    Rand2Seed(seed);
    if (!stageframe::EnterStage(n)) return out;
    out.push_back(GameState());
    for (int k = 0; k < frames && G_EtapResult == 0; ++k) {
      Drive(k);
      GameFrame(20);
      out.push_back(GameState());
    }
    Keys(0, 0, 0, 0);
    return out;
  }
  // The first frame and value where two plays differ, none when equal.
  static std::string FirstDifference(const std::vector<std::vector<double>>& a,
                                     const std::vector<std::vector<double>>& b) {
    if (a.size() != b.size())
      return "frames " + std::to_string(a.size()) + " against " + std::to_string(b.size());
    for (size_t fr = 0; fr < a.size(); ++fr) {
      if (a[fr].size() != b[fr].size()) return "frame " + std::to_string(fr) + ": sizes differ";
      for (size_t k = 0; k < a[fr].size(); ++k) {
        const double x = a[fr][k], y = b[fr][k];
        if (x == y || (std::isnan(x) && std::isnan(y))) continue;
        return "frame " + std::to_string(fr) + " " + Where(k) + ": " + std::to_string(x) +
               " against " + std::to_string(y);
      }
    }
    return "";
  }
  Arena_vars saved_;
};

// Each stage played from one seed, then another stage, then the first again
// from the same seed: every frame agrees, and the grids answer as the scans
// all along.
TEST_F(ReplayGl, AStagePlayedTwiceFromOneSeedPlaysTheSame) {
  FgrGrid_Check = 1;
  FgrGrid_CheckMismatch = 0;
  for (int n : {13, 1}) {
    SCOPED_TRACE("e" + std::to_string(n));
    const auto first = Play(n, 77, 150);
    ASSERT_GT(first.size(), 100u);
    stageframe::EndStage();
    Play(n == 13 ? 37 : 25, 5, 100);
    stageframe::EndStage();
    const auto again = Play(n, 77, 150);
    EXPECT_EQ(FirstDifference(first, again), "");
    stageframe::EndStage();
  }
  EXPECT_EQ(FgrGrid_CheckMismatch, 0);
  FgrGrid_Check = 0;
}

}  // namespace
