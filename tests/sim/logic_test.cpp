// Activation hooks, logic zones, trigger missions, orders, chains and the
// numbered reactions.
#include <AL/al.h>

#include <cstring>
#include <string>

#include "sim_fixture.h"
#include "sim_sound.h"
#include "world/world_test_util.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// A figure outside every collection: the fixture never updates it, so its
// n[2] counts the activations it received (0, then 2, 3, ...).
struct Target {
  t_Fgr f;
  Target() {
    f.ClearAll();
    f.n[n_Fgr_Status] = 1;
    f.n[n_Fgr__Wrk] = wrk_OnlyDekor;
  }
  int Hits() const { return f.n[n_Fgr_Active] <= 0 ? 0 : f.n[n_Fgr_Active] - 1; }
};

class Logic : public SimWorld {
 protected:
  void SetUp() override {
    SimWorld::SetUp();
    org2n[org2::ZonNotWorkFromLoadLvl] = 0;
    ResetStatusBarSystem();
  }
  void TearDown() override {
    ResetStatusBarSystem();
    SimWorld::TearDown();
  }
  // A zone without a body in slot `slot`, far from the craft, inactive.
  t_Fgr& Zone(int slot = 1, const mV3& p = mV3(0, 5, 200)) {
    t_Fgr& z = Live(Zon, slot, wrk_LZon, p, 5, 5, 5);
    z.n[n_Fgr_Active] = 0;
    z.logIndex = slot;
    return z;
  }
  static void Activate(t_Fgr& f) {
    f.n[n_Fgr_Active] = f.n[n_Fgr_Active] <= 0 ? 2 : f.n[n_Fgr_Active] + 1;
  }
};

TEST_F(Logic, TrapZoneWithoutBodyActsOnceAtItsNextUpdateOrAfterItsWait) {
  for (int wait : {0, 500}) {
    t_Fgr& z = Zone();
    z.n[34] = wait;
    Target t;
    z.LinkNorm(1, &t.f);
    Activate(z);
    const int framesBefore = wait / frameMs;  // frames that only count the wait
    Frames(framesBefore);
    EXPECT_EQ(t.Hits(), 0) << wait;
    Frame();
    EXPECT_EQ(t.Hits(), 1) << wait;
    EXPECT_EQ(z.n[n_Fgr_Active], 0) << "a trap falls back to inactive";
    Frames(40);
    EXPECT_EQ(t.Hits(), 1) << wait;
  }
}

TEST_F(Logic, TimesAndActivationCounting) {
  // Raz 2 on a life zone: two actions, then the zone is off and refuses.
  {
    t_Fgr& z = Zone();
    z.n[n_Fgr_LifeStep] = 1;
    z.n[28] = 2;
    Target t;
    z.LinkNorm(1, &t.f);
    Activate(z);
    Frames(5);
    EXPECT_EQ(t.Hits(), 2);
    EXPECT_EQ(z.n[n_Fgr_LifeStep], -1);
    EXPECT_EQ(z.n[n_Fgr_Active], 0);
    Activate(z);
    Frame();
    EXPECT_EQ(t.Hits(), 2);
    EXPECT_EQ(z.n[n_Fgr_Active], 0);
  }
  // Raz 0: no limit.
  {
    t_Fgr& z = Zone();
    z.n[n_Fgr_LifeStep] = 1;
    Target t;
    z.LinkNorm(1, &t.f);
    Activate(z);
    Frames(30);
    EXPECT_EQ(t.Hits(), 30);
  }
  // Three activations in one frame with ss 2 use the count up and act once.
  {
    t_Fgr& z = Zone();
    z.n[29] = 2;
    Target t;
    z.LinkNorm(1, &t.f);
    for (int i = 0; i < 3; ++i) Activate(z);
    Frame();
    EXPECT_EQ(z.n[29], 0);
    EXPECT_EQ(t.Hits(), 1);
  }
  // With reload k = 2 the first activation and then every second is accepted
  // (each accepted one reloads the count to 2, each later one takes 1 off).
  {
    t_Fgr& z = Zone();
    z.n[99] = 2;
    Target t;
    z.LinkNorm(1, &t.f);
    std::string acted;
    for (int i = 0; i < 7; ++i) {
      const int before = t.Hits();
      Activate(z);
      Frame();
      acted += t.Hits() > before ? '1' : '0';
    }
    EXPECT_EQ(acted, "1010101");
  }
}

TEST_F(Logic, OrdersSwitchTheModeAndLeaveTheZoneInactive) {
  struct Row {
    int order, mode;
  } rows[] = {{100, -1}, {101, 0}, {102, 1}};
  for (const Row& r : rows) {
    t_Fgr& z = Zone();
    z.n[n_Fgr_LifeStep] = r.mode == 0 ? 1 : 0;
    Target t;
    z.LinkNorm(1, &t.f);
    z.n[n_Fgr_DoOrder] = r.order;
    z.n[n_Fgr_DoOrder_] = 7;
    Activate(z);
    EXPECT_EQ(FgrUpd_Sbor::OnActivate(&z), 0);
    EXPECT_EQ(z.n[n_Fgr_LifeStep], r.mode);
    EXPECT_EQ(z.n[n_Fgr_Active], 0);
    EXPECT_EQ(z.n[n_Fgr_DoOrder] + z.n[n_Fgr_DoOrder_], 0);
    EXPECT_EQ(t.Hits(), 0);
  }
  // A zone hands its own order on to the figures it switches.
  t_Fgr& z = Zone();
  z.n[n_Fgr_SendOrder] = 101;
  z.n[n_Fgr_SendOrder_] = 9;
  t_Fgr& other = Zone(2);
  z.LinkNorm(1, &other);
  other.n[n_Fgr_LifeStep] = 1;
  Activate(z);
  FgrUpd_Sbor::OnActivate(&z);
  FgrUpd_Sbor::LZonX(&z);
  EXPECT_EQ(other.n[n_Fgr_DoOrder], 101);
  EXPECT_EQ(other.n[n_Fgr_DoOrder_], 9);
  Frame();  // the receiver takes the order: trap mode, inactive
  EXPECT_EQ(other.n[n_Fgr_DoOrder], 0);
  EXPECT_EQ(other.n[n_Fgr_LifeStep], 0);
  EXPECT_EQ(other.n[n_Fgr_Active], 0);
}

TEST_F(Logic, AClosedStageGateKeepsTheActivationPending) {
  t_Fgr& z = Zone();
  Target t;
  z.LinkNorm(1, &t.f);
  z.n[n_Fgr_SpecSwap] = 2;
  ArenV[1].AntiOn = 0;
  Activate(z);
  EXPECT_EQ(FgrUpd_Sbor::OnActivate(&z), 0);
  Frames(3);
  EXPECT_EQ(z.n[n_Fgr_Active], 2);
  EXPECT_EQ(t.Hits(), 0);
  ArenV[1].AntiOn = 1;
  Frame();
  EXPECT_EQ(t.Hits(), 1);
}

TEST_F(Logic, TriggerModesMessagesAndDeadLinks) {
  // Message length: 1000 or less shows 4250 ms.
  for (int ms : {800, 2000}) {
    ResetStatusBarSystem();
    OneWaySendSys_WaitRepeat = 0;
    t_Fgr& z = Zone();
    z.n[n_Fgr_LZon_MsgNom] = 41;
    z.n[51] = ms;
    FgrUpd_Sbor::LZ_TrigerMission(&z);
    EXPECT_EQ(GameStatBar_LastMsg(), 41);
    EXPECT_EQ(GameStatBar_WaitOff, ms == 800 ? 4250 : 2000);
  }
  Target t[13];
  t_Fgr& z = Zone();
  for (int i = 1; i <= 12; ++i) z.LinkNorm(i, &t[i].f);
  // Standard: 1..4 activated, 5..8 asked to deactivate, 9..12 untouched;
  // a freed figure is unlinked.
  t[3].f.n[n_Fgr_Status] = 0;
  FgrUpd_Sbor::LZ_TrigerMission(&z);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(t[i].Hits(), i <= 4 && i != 3 ? 1 : 0) << i;
    EXPECT_EQ(t[i].f.n[n_Fgr_UpdateWay], i >= 5 && i <= 8 ? -1 : 0) << i;
  }
  EXPECT_EQ(z.Get_pLink(3), nullptr);
  // Modes 1 and 2: all twelve.
  z.n[32] = 1;
  FgrUpd_Sbor::LZ_TrigerMission(&z);
  for (int i = 9; i <= 12; ++i) EXPECT_EQ(t[i].Hits(), 1) << i;
  z.n[32] = 2;
  FgrUpd_Sbor::LZ_TrigerMission(&z);
  for (int i = 9; i <= 12; ++i) EXPECT_EQ(t[i].f.n[n_Fgr_UpdateWay], -1) << i;
  // 105: one of links 1..5 at random; 113 is the standard mission.
  for (Target& x : t) x.f.n[n_Fgr_Active] = 0;
  z.LinkNorm(3, &t[3].f);
  t[3].f.n[n_Fgr_Status] = 1;
  z.n[32] = 105;
  for (int k = 0; k < 60; ++k) FgrUpd_Sbor::LZ_TrigerMission(&z);
  int sum = 0;
  for (int i = 1; i <= 12; ++i) {
    sum += t[i].Hits();
    if (i <= 5) EXPECT_GT(t[i].Hits(), 0) << i;
    else EXPECT_EQ(t[i].Hits(), 0) << i;
  }
  EXPECT_EQ(sum, 60);
  for (Target& x : t) x.f.n[n_Fgr_Active] = 0;
  z.n[32] = 113;
  FgrUpd_Sbor::LZ_TrigerMission(&z);
  EXPECT_EQ(t[4].Hits() + t[9].Hits(), 1);
}

TEST_F(Logic, ChainSwitchOffFollowsLinkOne) {
  t_Fgr& a = Zone(1);
  t_Fgr& b = Zone(2);
  t_Fgr& c = Zone(3);
  Target inB;
  inB.f.n[n_Fgr_Active] = 1;
  b.LinkNorm(6, &inB.f);
  // Closed ring A -> B -> C -> A.
  a.LinkNorm(1, &b);
  b.LinkNorm(1, &c);
  c.LinkNorm(1, &a);
  EXPECT_EQ(FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&a), 1);
  EXPECT_EQ(a.n[n_Fgr_UpdateWay], 0);
  EXPECT_EQ(b.n[n_Fgr_UpdateWay], -1);
  EXPECT_EQ(c.n[n_Fgr_UpdateWay], -1);
  EXPECT_EQ(inB.f.n[n_Fgr_Active], 0);
  // Open: A -> B -> nothing.
  b.n[n_Fgr_UpdateWay] = 0;
  b.Clear_pLink(1);
  EXPECT_EQ(FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&a), 0);
  EXPECT_EQ(b.n[n_Fgr_UpdateWay], -1);
  // A loop that misses the start ends: A -> B -> C -> B.
  b.LinkNorm(1, &c);
  c.LinkNorm(1, &b);
  EXPECT_EQ(FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&a), 0);
  // A link to a figure that is not a zone ends the walk.
  Target t;
  a.LinkNorm(1, &t.f);
  EXPECT_EQ(FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(&a), 0);
}

TEST_F(Logic, ActivationHookByKind) {
  // A door at rest answers by turning; a moving or unmoved one ignores it.
  struct Door {
    int st, last, wantSt, wantLast;
  } doors[] = {{0, 2, 1, 0}, {0, 1, 2, 0}, {0, 5, 0, 5}, {1, -1, 1, -1}, {0, 0, 0, 0}};
  for (const Door& d : doors) {
    t_Fgr w;
    w.ClearAll();
    w.n[n_Fgr__Wrk] = wrk_WallOBB;
    w.n[30] = d.st;
    w.n[31] = d.last;
    EXPECT_EQ(FgrUpd_Sbor::OnActivate(&w), 1);
    EXPECT_EQ(w.n[30], d.wantSt) << d.st << "/" << d.last;
    EXPECT_EQ(w.n[31], d.wantLast == 5 ? 5 : d.wantLast) << d.st << "/" << d.last;
  }
  // Spring cube orders: 1 locks-to-open, 2 open-to-locked, 3 any unless timed.
  struct Spring {
    int order, lock, timed, want;
  } springs[] = {{1, 100, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 100}, {2, 100, 0, 100},
                 {3, 1, 0, 100}, {3, 1, 1, 1},  {3, 0, 0, 0}};
  for (const Spring& s : springs) {
    t_Fgr k;
    k.ClearAll();
    k.n[n_Fgr__Wrk] = wrk_Kubik_Spring;
    k.n[n_Fgr_DoOrder] = s.order;
    k.n[30] = s.lock;
    k.n[34] = s.timed;
    FgrUpd_Sbor::OnActivate(&k);
    EXPECT_EQ(k.n[30], s.want) << s.order << "/" << s.lock;
    EXPECT_EQ(k.n[n_Fgr_DoOrder], 0);
  }
  // A flare arms first; an armed one jumps like any figure.
  t_Fgr fl;
  fl.ClearAll();
  fl.n[n_Fgr__Wrk] = wrk_Flare;
  fl.n[n_Fgr_MovingCase] = 1;
  fl.nf[nf_Fgr_TargetX] = 7;
  FgrUpd_Sbor::OnActivate(&fl);
  EXPECT_EQ(fl.n[51], 1);
  EXPECT_EQ(fl.n[n_Fgr_MovingCase], 1);
  FgrUpd_Sbor::OnActivate(&fl);
  EXPECT_EQ(fl.n[n_Fgr_MovingCase], 0);
  EXPECT_FLOAT_EQ(fl.obb.pos.x, 7);
  // Position switching 2 -> A, then B, then A.
  t_Fgr d;
  d.ClearAll();
  d.n[n_Fgr__Wrk] = wrk_Kubik;
  d.n[n_Fgr_MovingCase] = 2;
  d.nf[nf_Fgr_TargetX] = 1;
  d.nf[nf_Fgr_GlobP1X] = 2;
  std::string xs;
  for (int i = 0; i < 3; ++i) {
    FgrUpd_Sbor::OnActivate(&d);
    xs += std::to_string(static_cast<int>(d.obb.pos.x));
  }
  EXPECT_EQ(xs, "121");
  // The activation count is capped.
  d.n[n_Fgr_Active] = 20000000;
  FgrUpd_Sbor::OnActivate(&d);
  EXPECT_EQ(d.n[n_Fgr_Active], 10900000);
}

// The hooks the activation hands to enemies: a ground enemy has none, a
// turret takes its order.
TEST_F(Logic, ActivationAndDeactivationReachTheKindsHooks) {
  struct Row {
    int kind, race;
    bool deactivate;
  } rows[] = {{wrk_Vrag1, 0, false},
              {wrk_VragPushka, 0, false},
              {wrk_Vrag1, 0, true},
              {wrk_VragPushka, 0, true}};
  for (const Row& r : rows) {
    t_Fgr f;
    f.ClearAll();
    f.n[n_Fgr_Status] = 1;
    f.n[n_Fgr__Wrk] = r.kind;
    f.n[30] = r.race;
    f.n[n_Fgr_Active] = 2;
    f.n[n_Fgr_DoOrder] = 4;  // a turret's order: charges = 7
    f.n[n_Fgr_DoOrder_] = 7;
    if (r.deactivate) {
      FgrUpd_Sbor::OnDeactivate(&f);
      EXPECT_EQ(f.n[n_Fgr_Active], 0);
    } else {
      EXPECT_EQ(FgrUpd_Sbor::OnActivate(&f), 1);
    }
    if (r.kind == wrk_VragPushka && !r.deactivate) {
      EXPECT_EQ(f.n[28], 7);
      EXPECT_EQ(f.n[n_Fgr_DoOrder], 0);
    }
  }
}

TEST_F(Logic, PackedZoneSound) {
  struct Row {
    int packed;
    float gain, pitch;
  } rows[] = {{150080, 1.0f, 0.8f}, {50100, 0.5f, 1.0f}, {150000, 1.0f, 0.0f}, {80250, 0.8f, 1.0f}};
  for (const Row& r : rows) {
    float g = -1, p = -1;
    LZ_SoundGainPitch(r.packed, g, p);
    EXPECT_FLOAT_EQ(g, r.gain) << r.packed;
    EXPECT_FLOAT_EQ(p, r.pitch) << r.packed;
  }
}

// A zero pitch from a level file reaches the real setters on the null
// backend without an OpenAL error; the source keeps a pitch above 0.
TEST_F(Logic, AZoneSoundWithZeroPitchIsHarmless) {
  simfx::SimSound sound;
  ASSERT_EQ(sound.Start(dir.File("").substr(0, dir.File("").size() - 1), false), 1) << Log();
  for (int packed : {150000, 900}) {
    t_Fgr& z = Zone(1, mV3(0, 5, 10));
    z.n[38] = 1;
    z.n[39] = packed;
    z.n[40] = 0;
    z.n[41] = 3;
    for (int i = 0; i <= ZSrcMainKot_Last; ++i) alSourceStop(ZSrcMainKot[i]);
    alGetError();
    Activate(z);
    Frame();
    int playing = 0;
    for (int i = 0; i <= ZSrcMainKot_Last; ++i) {
      if (!ZSrc_IsPlaying(ZSrcMainKot[i])) continue;
      ++playing;
      float pitch = 0;
      alGetSourcef(ZSrcMainKot[i], AL_PITCH, &pitch);
      EXPECT_GT(pitch, 0);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_EQ(playing, packed > 1000 ? 1 : 0) << packed;
  }
}

TEST_F(Logic, InstantReactionInAZoneWithABodyOnlyLogsOnTheTouchPath) {
  t_Fgr& z = Zone();
  z.n[n_Fgr_LogRKapkan] = 1;
  z.n[n_Fgr_LogRCase] = -2;
  z.n[n_Fgr_Active] = 1;
  z.n[n_Fgr_CDWith_Wrk] = 1;
  Target t;
  z.LinkNorm(1, &t.f);
  Frame();
  EXPECT_EQ(t.Hits(), 0);
  EXPECT_NE(Log().find("LZon Ind1 "), std::string::npos) << Log();
  EXPECT_EQ(z.n[n_Fgr_CDWith_Wrk], 0);
}

// Reactions: table of codes and the switch-table entries they write.
TEST_F(Logic, NumberedReactionsSwitchTheirEntries) {
  struct Row {
    int code, entry, value;
  } rows[] = {{8, org2::Car_BlockSwapView, 1},   {7, org2::Car_BlockSwapView, 0},
              {10, org2::HeroAngarLook, 1},      {12, org2::NoSnarKubPere, 1},
              {14, org2::Hero_NoDamage, 1},      {13, org2::Hero_NoDamage, 0},
              {16, org2::Hero_NoEnerc, 1},       {18, org2::Hero_NoFire, 100},
              {17, org2::Hero_NoFire, 0},        {20, org2::Hero_NoGravita, 1},
              {22, org2::Hero_NoMove, 1},        {21, org2::Hero_NoMove, 0},
              {53, org2::Msg_SimpleKubs, 1},     {52, org2::Msg_SimpleKubs, 0}};
  for (const Row& r : rows) {
    org2n[r.entry] = 55;
    _LogikRCase(r.code);
    EXPECT_EQ(org2n[r.entry], r.value) << r.code;
  }
  for (int i : {int(org2::NoSnarKubPere), int(org2::HeroAngarLook), int(org2::Hero_NoEnerc),
                int(org2::Hero_NoGravita), int(org2::Msg_SimpleKubs)})
    org2n[i] = 0;
  // Codes above 1000 go to the empty hooks; nothing changes.
  int before[7501];
  std::memcpy(before, org2n, sizeof before);
  for (int code : {1001, 5000, 0, -4, 23, 999}) _LogikRCase(code);
  EXPECT_EQ(std::memcmp(before, org2n, sizeof before), 0);

  // Reaction 2 writes through the prepared pair, refusing read-only entries
  // and 7501, and clears its request either way.
  t_Fgr z;
  z.ClearAll();
  z.n[n_Fgr_LogRCase] = 2;
  z.n[n_Fgr_SendOrder_] = 77;
  for (int index : {600, 7501, -1}) {
    z.n[n_Fgr_SendOrder] = index;
    FgrUpd_Sbor::Fgr_TryLogRCasePrep(&z);
    EXPECT_EQ(_LogRCase2_NomOrg2, index);
    _LogikRCase(2);
    EXPECT_EQ(_LogRCase2_NomOrg2, 0);
    EXPECT_EQ(_LogRCase2_ShortZna, 0);
  }
  EXPECT_EQ(org2n[600], 77);
  org2n[600] = before[600];
  int ro = -1;
  for (int i = 1; i < 7501 && ro < 0; ++i)
    if (org2::ReadOnly(i)) ro = i;
  ASSERT_GT(ro, 0);
  const int old = org2n[ro];
  _LogRCase2_NomOrg2 = ro;
  _LogRCase2_ShortZna = old + 1;
  _LogikRCase(2);
  EXPECT_EQ(org2n[ro], old);
  // Preparation of reactions 3 and 4 takes the float value.
  z.nf[60] = 2.5f;
  z.n[n_Fgr_SendOrder] = 12;
  z.n[n_Fgr_LogRCase] = 4;
  FgrUpd_Sbor::Fgr_TryLogRCasePrep(&z);
  EXPECT_EQ(_LogRCase4_NomOrgDbl, 12);
  EXPECT_DOUBLE_EQ(_LogRCase4_DblZna, 2.5);

  // Reaction 5 puts the free look off even while 307 blocks it; 307 stays.
  org2n[org2::HeroFreeLook] = 1;
  org2n[org2::Car_BlockSwapView] = 1;
  _LogikRCase(5);
  EXPECT_EQ(org2n[org2::HeroFreeLook], 0);
  EXPECT_EQ(org2n[org2::Car_BlockSwapView], 1);
  _LogikRCase(5);  // already off
  EXPECT_EQ(org2n[org2::HeroFreeLook], 0);
  org2n[org2::Car_BlockSwapView] = 0;
}

TEST_F(Logic, InstantDamageBySkill) {
  t_Fgr z;
  z.ClearAll();
  z.n[31] = 100;
  struct Row {
    int skill, cost;
  } rows[] = {{1, 100}, {3, 90}, {5, 80}, {0, 100}, {2, 90}, {4, 80}};
  const int oldSkill = ski6_now;
  for (const Row& r : rows) {
    Count1.ResetAll();
    Count1.General_Armor = 1000;
    HeroV[1].hurtKadr = 0;
    ski6_now = r.skill;
    _LogikR_InstantCase(-2, &Hero(), &z);
    EXPECT_EQ(Count1.General_Armor, 1000 - r.cost) << r.skill;
    EXPECT_EQ(HeroV[1].hurtKadr, 1);
  }
  ski6_now = oldSkill;
  // -1 is per ms of frame time; other codes nothing.
  Count1.General_Armor = 1000;
  z.n[31] = 2;
  _LogikR_InstantCase(-1, &Hero(), &z);
  EXPECT_EQ(Count1.General_Armor, 1000 - 2 * gFrameTime);
  for (int code : {-3, 0, 4}) _LogikR_InstantCase(code, &Hero(), &z);
  EXPECT_EQ(Count1.General_Armor, 1000 - 2 * gFrameTime);
}

// Scenario: a body zone on the way, touched by the craft, opens a door.
TEST_F(Logic, ABodyZoneTouchedByTheCraftLowersADoor) {
  FlatGround();
  PlaceHero(mV3(0, 5, -60));
  t_Fgr& z = Zone(1, mV3(0, 5, -20));
  z.n[n_Fgr_LogRKapkan] = 1;
  z.n[n_Fgr_Active] = 1;
  z.box.SetHalfs(10, 10, 4);
  z.box.SinhroToPivot(0, 5, -20);
  const int d = i1_m0_AddNew(wrk_WallOBB, 1);
  ASSERT_GT(d, 0);
  t_Fgr& door = i1_m0.fgr[d];
  door.SetPos(mV3(40, 6, 200));
  door.box.SinhroToPivot(40, 6, 200);
  door.obb.pos = mV3(40, 6, 200);
  const float top = door.obb.pos.y;
  z.LinkNorm(1, &door);
  HeroV[1].kmdGaz = 1;
  int frames = 0;
  while (door.n[30] == 0 && door.n[31] == 1 && ++frames < 600) Frame();
  HeroV[1].kmdGaz = 0;
  ASSERT_LT(frames, 600) << "the craft reached the zone";
  EXPECT_EQ(z.n[n_Fgr_Active], 0) << "a trap zone";
  Frames(600);
  EXPECT_EQ(door.n[31], 2) << "it came down";
  EXPECT_NEAR(door.obb.pos.y, top - 11.5f, 0.06f);
}

}  // namespace
