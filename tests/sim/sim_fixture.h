// Headless world of the simulation tests: the thirteen collections emptied,
// the player's craft in slot 0 of Fgr_MVert, Rulo[1] from a vehicle file, a
// terrain piece from a generated height picture, a scripted clock with a
// fixed frame time, seeded randomness, the log in a temporary folder, the
// world update on, scripted commands and a frame runner in the game's order.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/globals.h"
#include "app/modes.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/live_fgr.h"
#include "support/tmp_dir.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace simfx {

// Scripted millisecond timer of the clock source.
inline unsigned& ScriptedMs() {
  static unsigned ms = 1000;
  return ms;
}
inline unsigned ScriptMs() { return ScriptedMs(); }
inline int NoCounter(long long*) { return 0; }
inline long long ZeroCounter() { return 0; }

inline Fgr_xLineika* const kAll[13] = {&Fgr_MCar, &Fgr_MVert, &Snar_Shab, &Snar, &Fgr_Vr1,
                                       &Plato,    &Holm,      &Kub,       &Zon,  &Fish,
                                       &i1_m0,    &i1_m1,     &FgrWarFly};

// A live figure (LiveFgr), of unit half sizes unless given.
inline t_Fgr& Live(Fgr_xLineika& l, int slot, int kind, const mV3& p, float hx = 1,
                   float hy = 1, float hz = 1) {
  return LiveFgr(l, slot, kind, p, hx, hy, hz);
}

// Live smoke sources in i1_m0.
inline int SmokeFigures() {
  int k = 0;
  for (int i = 0; i <= i1_m0.capacity; ++i)
    k += i1_m0.fgr[i].n[n_Fgr_Status] != 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_Smoke;
  return k;
}

// Live particles of pool `pool` (of one stage when `stage` is given).
inline int LiveParticles(int pool, int stage = -32768) {
  const MultiSpr_& s = MuS.Spr[pool];
  int n = 0;
  for (int i = 0; i < s.count; ++i)
    if (s.p[i].on != 0 && (stage == -32768 || s.p[i].stage == stage)) ++n;
  return n;
}

class SimWorld : public ::testing::Test {
 protected:
  TmpDir dir;
  int frameMs = 20;
  // Steering keys and modifier handed to PovorotGetZna once a frame.
  int keyLeft = 0, keyRight = 0, keySoftLeft = 0, keySoftRight = 0, keyMod = 0;
  // Called at the end of every frame when set.
  std::function<void()> afterFrame;

  t_Fgr& Hero() { return Fgr_MVert.fgr[0]; }
  t_Car& Car() { return Rulo[Rulo_Player]; }

  void SetUp() override {
    LogSetFolder(dir.File("").c_str());
    LogResetCounters();
    static const ClockSource src = {NoCounter, ZeroCounter, ScriptMs};
    ClockSetSource(&src);
    ScriptedMs() = 1000;
    gMilli = gMilli_Old = ClockTimeGetTime();
    gFrameTime = GFrameTime = frameMs;
    Rand2Seed(7);
    for (Fgr_xLineika* l : kAll) l->ClearSlots();
    Land_SbrosAll();
    ArenV[1].SbrosZna();
    ArenV[1].LandLast = 0;
    ArenV[1].StartPos[0] = ArenV[1].StartPos[1] = ArenV[1].StartPos[2] = 0;
    oldMode_ = org2n[org2::AktivIPPI];
    org2n[org2::AktivIPPI] = ippi_Game;
    for (int i : {int(org2::Car_PovMinusSpeed), int(org2::Car_AutoGaz), int(org2::Car_MouseTurn),
                  int(org2::Medal_Turbo), int(org2::Hero_NoMove), int(org2::Hero_NoGravita),
                  int(org2::Hero_NoEnerc), int(org2::HeroFreeLook), int(org2::HeroTurnCamera),
                  int(org2::UpdateInEditor)})
      org2n[i] = 0;
    SimMotion_ResetState();
    FgrOpor1.ResetOpor();
    Game_TimeStartMesto = 0;
    Glob_BlokAutoGaz = 0;
    GlobHero_MonolitStop = 0;
    RulSysRotNow = 0;
    ski1_now = ski2_now = ski4_now = 0;
    HeroV[1] = Hero_vars();
    Count1.ResetAll();
    FinCollisFaza_TestHook = nullptr;
    // Empty particle pools and light tables; a camera box that holds the
    // test area, so lights near the origin are taken.
    MuS.ResetOnLoadNewLevel();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    oldCamBox_ = Glob_KameraOptimBox;
    Glob_KameraOptimBox = Box0();
    Glob_KameraOptimBox.SetHalfs(1000, 1000, 1000);
    LoadVehicle(std::string(ZOR_TEST_DATA) + "/base/rulo-v3e.txt");
    t_Fgr& h = Live(Fgr_MVert, 0, wrk_MainVert, mV3(0, 5, 0), 1.5f, 0.5f, 2);
    h.nf[nf_Fgr_FreeRadius] = 2;
  }

  void TearDown() override {
    for (Fgr_xLineika* l : kAll) l->ClearSlots();
    Land_SbrosAll();
    ArenV[1].SbrosZna();
    org2n[org2::AktivIPPI] = oldMode_;
    Game_TimeStartMesto = 0;
    FinCollisFaza_TestHook = nullptr;
    MuS.ResetOnLoadNewLevel();
    NowIn_masSvetik = NowIn_masLandSvetik = 0;
    Glob_KameraOptimBox = oldCamBox_;
    ClockSetSource(nullptr);
    gFrameTime = GFrameTime = 0;
    LogSetFolder("");
  }

  std::string Log() const { return dir.Read("log.txt"); }

  // Rulo[1] from a description file (a fresh record first).
  void LoadVehicle(const std::string& path) {
    t_Car fresh;
    fresh.CopyTo(Car());
    Car().OgranichMode = 0;
    ASSERT_EQ(Car().LoadFromTxt(path.c_str()), 1) << path;
  }

  // Terrain piece 0 from a picture: cell 8, centred at (0, y, 0).
  void Terrain(const heightpic::Pic& p, float scale = 1, float y = 0, int cell = 8) {
    ASSERT_TRUE(heightpic::WriteTga(p, dir.File("h.tga")));
    std::string img = dir.File("h.tga");
    ASSERT_EQ(Land[0].Init(&img[0], 0, scale, 0, cell, 0, y, 0), 1);
    ArenV[1].LandLast = 0;
  }
  void FlatGround(float y = 0, int side = 129) { Terrain(heightpic::Flat(side, 0), 1, y); }

  // Puts the craft at p with yaw (degrees), level.
  void PlaceHero(const mV3& p, float yaw = 0) {
    t_Fgr& h = Hero();
    h.SetPos(p);
    h.obb.Set(p, h.obb.gbr, mV3(1, 1, 1));  // identity first: small angles keep the rotation
    h.nf[nf_Fgr_RotX] = h.nf[nf_Fgr_RotZ] = 0;
    h.nf[nf_Fgr_RotY] = yaw;
    h.DoAngles();
    h.prevPos = p;
    HeroV[1].pos = p;
  }

  // One game frame of frameMs: clock, command intake (steering), the
  // collections' updates in the game's order and the game's countdowns.
  void Frame() {
    ScriptedMs() += static_cast<unsigned>(frameMs);
    gMilli = ClockTimeGetTime();
    gFrameTime = GFrameTime = static_cast<int>(gMilli - gMilli_Old);
    gMilli_Old = gMilli;
    HeroV[1].pos = Hero().obb.pos;
    HeroV[1].floorHit = 0;
    Car().PovorotGetZna(keyLeft, keyRight, keySoftLeft, keySoftRight, keyMod);
    Fgr_MVert._Update();  // the kind dispatch runs the craft's motion step
    for (Fgr_xLineika* l : {&Plato, &Holm, &Fish, &Kub, &i1_m0, &i1_m1, &Snar, &Fgr_Vr1,
                            &FgrWarFly})
      l->_Update();
    WarFlyZK._Run();
    Zon._Update();
    HeroV[1].pos = Hero().obb.pos;
    for (int* t : {&spe_GravityDopEff, &straf_toch_monolit, &Glob_TimeCurseTormoz,
                   &Glob_TimeCurseStone, &SkiTaking_BlockWayMil})
      zn::ToZero(*t, gFrameTime);
    if (afterFrame) afterFrame();
  }
  void Frames(int k) {
    for (int i = 0; i < k; ++i) Frame();
  }

  // Gas or brake: pressed for one frame with held frames after it, then
  // released for at least one frame (the edge detector samples once a step).
  void Press(int& word, int heldFrames) {
    word = 1;
    Frame();
    Frames(heldFrames);
    word = 0;
    Frame();
  }
  void Gas(int heldFrames) { Press(HeroV[1].kmdGaz, heldFrames); }
  void Brake(int heldFrames) { Press(HeroV[1].kmdTormoz, heldFrames); }
  // Holds gas until the speed passes v (at most `limit` frames); released after.
  int GasUntil(float v, int limit = 2000) {
    HeroV[1].kmdGaz = 1;
    int k = 0;
    do {
      Frame();
    } while (Car().nf[tCar::nf_Speed1] <= v && ++k < limit);
    HeroV[1].kmdGaz = 0;
    Frame();
    return k;
  }

 private:
  int oldMode_ = 0;
  Box0 oldCamBox_;
};

// The world of the enemy tests: flat ground, the craft at (0, 5, 0) taking
// damage, enemies on, the shared fire pauses and the flyer queue empty.
class BattleWorld : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    FlatGround();
    PlaceHero(mV3(0, 5, 0));
    ArenV[1].VragiOn = 1;
    org2n[org2::Hero_NoDamage] = 0;
    org2n[org2::Medal_Bolt] = 0;
    Glob_MomentFire_WaitNewStart = Glob_SnarV1_WaitNewStart = Glob_WarFlyFirePauz = 0;
    GameHero1_BlokFireKmd = 0;
    WarFlyZK.Klv = 0;
    ski2_now = ski3_now = ski5_now = 0;
  }
  void TearDown() override {
    Glob_MomentFire_WaitNewStart = Glob_SnarV1_WaitNewStart = Glob_WarFlyFirePauz = 0;
    GameHero1_BlokFireKmd = 0;
    WarFlyZK.Klv = 0;
    ski2_now = ski3_now = ski5_now = 0;
    SimWorld::TearDown();
  }
  // A ground enemy of the default preset standing at p.
  t_Fgr& Enemy(int slot, const mV3& p) {
    t_Fgr& e = Fgr_Vr1.fgr[slot];
    e.ClearAll();
    EXPECT_EQ(Fgr_Vr1_InitFromCode(&e, wrk_Vrag1, 0), 1);
    e.SetPos(p);
    return e;
  }
};

}  // namespace simfx
