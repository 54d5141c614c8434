// What the default stages tell a player they ask, held against what they
// are: the first-game hints and each level's description in the grid against
// the stage's figures, and stage 1 played from the grid to its result, where
// the rank it earned on its way is spent on the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/keybind.h"
#include "app/modes.h"
#include "app/zormodes.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/tbuf.h"
#include "support/door_zone.h"
#include "support/stage_frame.h"
#include "world/world.h"
#include "menu_window.h"

namespace {

class StageGoals : public MenuWindowOn<GlFixture> {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_stagegoals", 1024, 768));
    ClockForward(3000000);
    ASSERT_TRUE(std::ifstream("lvl/e1/general.txt").good()) << "no generated game data";
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    _Menu_Sbor::ResetMachine();
    menu::ik_InitProc();
    ASSERT_NO_FATAL_FAILURE(LoadGameBase());
    FindOrigin();
  }
  void TearDown() override {
    Forward(0);
    HeroKey(ik_hero_Left, 0);
    HeroKey(ik_hero_Right, 0);
    stageframe::EndStage();
    GLob_InputNameActive = 0;
    _Menu_Sbor::DestroyMenu0();
    GameWindowTest::TearDown();
  }
  // A command's key of the default bindings down or up.
  static void HeroKey(int command, int down) {
    const short key = ik_hero[command].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }
  static void Forward(int down) { HeroKey(ik_hero_Forw, down); }
  // Holds the turn key towards to outside 3 degrees of the craft's heading.
  static void SteerTo(const mV3& to) {
    const float left = stageframe::CraftBearingLeft(to);
    HeroKey(ik_hero_Left, left > 3);
    HeroKey(ik_hero_Right, left < -3);
  }
  // One game-mode frame of ms, the window's messages dropped (the keys are
  // already in the key table).
  static void GameFrame(int ms) {
    stageframe::Step(ms);
    for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
    }
  }
};

// The live figures of a kind in every saved collection.
std::vector<t_Fgr*> Figures(int kind) {
  std::vector<t_Fgr*> out;
  for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1})
    for (int i = 0; i <= c->capacity; ++i)
      if (c->fgr[i].n[n_Fgr_Status] > 0 && c->fgr[i].n[n_Fgr__Wrk] == kind) out.push_back(&c->fgr[i]);
  return out;
}

float FlatDistance(const mV3& a, const mV3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Distance over the ground from p to the segment a..b.
float ToSegment(const mV3& p, const mV3& a, const mV3& b) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  float t = ((p.x - a.x) * dx + (p.z - a.z) * dz) / (dx * dx + dz * dz);
  t = std::min(1.0f, std::max(0.0f, t));
  return std::hypot(p.x - a.x - t * dx, p.z - a.z - t * dz);
}

mV3 StartOf() { return mV3(ArenV[1].StartPos[0], 0, ArenV[1].StartPos[2]); }
mV3 BunkerOf() { return mV3(G_BunkerBox.x, 0, G_BunkerBox.z); }

// The four lines of a level's description in one language.
std::vector<std::string> Description(int level, int english) {
  std::vector<std::string> out;
  if (LoadTBufGru("menu/grid/about_" + std::to_string(level) + ".txt", 1) != 1) return out;
  for (int i = english ? 1 : 2; i <= 8; i += 2) out.push_back(gr_TBuf[5][i].Text);
  gr_TBuf_Sbros(5);
  return out;
}

// Each claim of a description, as the English line says it, with the check
// of the loaded stage that makes it true.
struct Claim {
  const char* line;
  bool (*holds)();
};

// The way a player takes on stage 1: from the start over the sensors in
// their order to the bunker.
std::vector<mV3> E1Way() {
  std::vector<mV3> way{StartOf()};
  for (const t_Fgr* f : Figures(wrk_FishPoint)) way.push_back(f->Pos(1));
  way.push_back(BunkerOf());
  return way;
}
float ToWay(const std::vector<mV3>& way, const mV3& p, float* along) {
  float best = 1e9f, walked = 0;
  for (size_t i = 0; i + 1 < way.size(); ++i) {
    const float d = ToSegment(p, way[i], way[i + 1]);
    if (d < best) best = d, *along = walked + FlatDistance(p, way[i]);
    walked += FlatDistance(way[i], way[i + 1]);
  }
  return best;
}
// Three sensors, each under a lit flare, none on the straight line from the
// start to the bunker.
bool E1SensorsUnderFlares() {
  const std::vector<t_Fgr*> s = Figures(wrk_FishPoint), flares = Figures(wrk_Flare);
  if (s.size() != 3) return false;
  for (const t_Fgr* f : s) {
    if (ToSegment(f->Pos(1), StartOf(), BunkerOf()) < 50) return false;
    bool lit = false;
    for (const t_Fgr* l : flares) lit = lit || FlatDistance(l->Pos(1), f->Pos(1)) < 2;
    if (!lit) return false;
  }
  return true;
}
bool SensorsAloneOpenTheBunker() {
  return G_UchotVictoryWasReg == static_cast<int>(Figures(wrk_FishPoint).size()) &&
         Figures(wrk_FishTarget).empty();
}
// Runs of three blue cubes lie on the way: walked from the start, the cubes
// within reach of the way come in blue threes.
bool E1BlueThreesOnTheWay() {
  const std::vector<mV3> route = E1Way();
  std::vector<std::pair<float, int>> way;
  for (const t_Fgr* c : Figures(wrk_Kubik)) {
    float along = 0;
    if (ToWay(route, c->Pos(1), &along) < 6) way.emplace_back(along, c->n[n_Fgr_u1]);
  }
  std::sort(way.begin(), way.end());
  if (way.size() < 3 || way.size() % 3 != 0) return false;
  for (const auto& c : way)
    if (c.second != 4) return false;
  return true;
}
bool NoEnemies() {
  return ArenV[1].VragiOn == 0 && Figures(wrk_VragPushka).empty() && Figures(wrk_Vrag1).empty() &&
         Figures(wrk_WarFly).empty() && Figures(wrk_Spawner).empty() && Figures(wrk_Sektor).empty();
}
bool E13Attackers() {
  return ArenV[1].VragiOn != 0 && !Figures(wrk_VragPushka).empty() && !Figures(wrk_Vrag1).empty() &&
         !Figures(wrk_WarFly).empty();
}
bool E13TargetsRoundTheStart() {
  const std::vector<t_Fgr*> t = Figures(wrk_FishTarget);
  if (t.size() != 4 || G_UchotVictoryWasReg != 4 || !Figures(wrk_FishPoint).empty()) return false;
  for (const t_Fgr* f : t)
    if (FlatDistance(f->Pos(1), StartOf()) > 500) return false;
  return true;
}
// The key medal lies by the teleport.
bool E13KeyByTheTeleport() {
  const std::vector<t_Fgr*> ports = Figures(wrk_TelePort);
  if (ports.size() != 1) return false;
  const mV3 port = ports[0]->Pos(1);
  for (const t_Fgr* m : Figures(wrk_Medals))
    if (m->n[n_Fgr_u1_] == org2::Medal_KeyPorts)
      return FlatDistance(m->Pos(1), port) < 120;
  return false;
}
bool E13TeleportTowardsTheBunker() {
  const std::vector<t_Fgr*> ports = Figures(wrk_TelePort);
  if (ports.size() != 1 || ports[0]->Get_pLink(1) == nullptr) return false;
  const float from = FlatDistance(ports[0]->Pos(1), BunkerOf());
  return FlatDistance(ports[0]->Get_pLink(1)->Pos(1), BunkerOf()) < from / 2;
}
// The loop: the ring the race figures stand on, centred on the terrain.
bool E25SensorsOnTheLoop() {
  const std::vector<t_Fgr*> s = Figures(wrk_FishPoint);
  const float r = FlatDistance(StartOf(), mV3(0, 0, 0));
  if (s.size() != 4 || !SensorsAloneOpenTheBunker()) return false;
  for (const t_Fgr* f : s)
    if (std::fabs(FlatDistance(f->Pos(1), mV3(0, 0, 0)) - r) > 40) return false;
  return true;
}
bool E25BunkerInTheMiddle() { return FlatDistance(BunkerOf(), mV3(0, 0, 0)) < 50; }
// Checkpoints: the zones that switch the next one of their ring; each has
// a flare beside it.
bool E25FlaresAtTheCheckpoints() {
  const std::vector<t_Fgr*> flares = Figures(wrk_Flare);
  int checkpoints = 0;
  for (const t_Fgr* z : Figures(wrk_LZon)) {
    const t_Fgr* next = z->Get_pLink(1);
    if (next == nullptr || next->n[n_Fgr__Wrk] != wrk_LZon) continue;
    ++checkpoints;
    const bool lit = std::any_of(flares.begin(), flares.end(),
                                 [&](const t_Fgr* f) { return FlatDistance(f->Pos(1), z->Pos(1)) < 30; });
    if (!lit) return false;
  }
  return checkpoints >= 3;
}
bool E25StartZone() {
  for (const t_Fgr* z : Figures(wrk_LZon)) {
    const t_Fgr* start = z->Get_pLink(1);
    if (start != nullptr && start->n[n_Fgr__Wrk] == wrk_StaRace1 && FlatDistance(start->Pos(1), z->Pos(1)) < 30)
      return true;
  }
  return false;
}
bool E37Obstacles() {
  return !Figures(wrk_Stolb).empty() && !Figures(wrk_WallOBB).empty() && !Figures(wrk_GabarNorm).empty();
}
bool E37DoorZone() {
  const DoorZone d = FindDoorZone();
  return d.zone != nullptr && d.door != nullptr && FlatDistance(d.zone->Pos(1), d.door->Pos(1)) < 80;
}
// Three sensors and five targets are all that open the bunker.
bool E37SensorsAndTargets() {
  return Figures(wrk_FishPoint).size() == 3 && Figures(wrk_FishTarget).size() == 5 &&
         G_UchotVictoryWasReg == 8;
}
// The targets stand together on level ground.
bool E37TargetsInALevelYard() {
  const std::vector<t_Fgr*> t = Figures(wrk_FishTarget);
  if (t.empty()) return false;
  mV3 mid(0, 0, 0);
  for (const t_Fgr* f : t) mid = mid + f->Pos(1) * (1.0f / t.size());
  float lo = 1e9f, hi = -1e9f;
  for (const t_Fgr* f : t) {
    if (FlatDistance(f->Pos(1), mid) > 200) return false;
    lo = std::min(lo, f->obb.pos.y);
    hi = std::max(hi, f->obb.pos.y);
  }
  return hi - lo < 1;
}

struct StageTexts {
  int level;
  std::vector<Claim> claims;  // one per description line, in order
};

const StageTexts kStages[] = {
    {1,
     {{"Three sensors lie under lit flares:", E1SensorsUnderFlares},
      {"drive over all three and the bunker opens.", SensorsAloneOpenTheBunker},
      {"Three blue cubes in a row: a rank step.", E1BlueThreesOnTheWay},
      // The bunker's points are checked where stage 1 is won.
      {"No enemies. The bunker adds 150 points or more.", NoEnemies}}},
    {13,
     {{"Turrets, ground enemies and flyers attack.", E13Attackers},
      {"Shoot the four targets round the start.", E13TargetsRoundTheStart},
      {"Take the key medal by the teleport:", E13KeyByTheTeleport},
      {"it carries you on towards the bunker.", E13TeleportTowardsTheBunker}}},
    {25,
     {{"Four sensors on the loop open the bunker", E25SensorsOnTheLoop},
      {"in the middle of the valley.", E25BunkerInTheMiddle},
      {"Flares mark the checkpoints of each lap.", E25FlaresAtTheCheckpoints},
      {"The zone by the race start begins a race.", E25StartZone}}},
    {37,
     {{"A hard course among pillars, walls and blocks.", E37Obstacles},
      {"The zone before the door opens it.", E37DoorZone},
      {"Drive over the three sensors and shoot", E37SensorsAndTargets},
      {"the five targets in the level yard.", E37TargetsInALevelYard}}},
};

// Each line of each description says what its stage holds, in both
// languages; the first-game hint on what opens the bunker holds on every
// stage: its sensors and targets are all it counts.
TEST_F(StageGoals, TheHintsAndDescriptionsAreTrueForTheirStages) {
  for (const StageTexts& s : kStages) {
    SCOPED_TRACE("e" + std::to_string(s.level));
    const std::vector<std::string> eng = Description(s.level, 1), loc = Description(s.level, 0);
    ASSERT_EQ(eng.size(), s.claims.size());
    ASSERT_EQ(loc.size(), s.claims.size());
    ASSERT_EQ(ArenaStart::_LoadEtapNom(s.level), 1);
    EXPECT_EQ(G_UchotVictoryWasReg,
              static_cast<int>(Figures(wrk_FishPoint).size() + Figures(wrk_FishTarget).size()));
    for (size_t i = 0; i < s.claims.size(); ++i) {
      EXPECT_EQ(eng[i], s.claims[i].line);
      EXPECT_GT(loc[i].size(), 10u) << "line " << i + 1;
      EXPECT_TRUE(s.claims[i].holds()) << s.claims[i].line;
    }
    stageframe::EndStage();
  }
  EXPECT_STREQ(MsgBaseForceEng(87), "Pass all sensors, shoot all targets: the bunker opens");
  EXPECT_STREQ(MsgBaseForceEng(86), "3 cubes of one colour in a row: a bonus, a rank step");
}

// Stage 1 as a player starts and wins it: from the title frame to level 1
// of the training group, the turbo start prize by F1 (engine rank 1); a tap
// on forward starts the cruise, and the craft is steered from the start
// over the blue cubes and the three sensors to the bunker. Three seconds in, the
// first-game hints show. The blue threes on the way step the rank counter
// under the HUD: the first rank raises the armour, the second (the engine
// and armour already up) gives a reserve point. The result frame shows the
// score the HUD showed at the bunker plus what the bunker gives (150 below
// 1000 points, the time bonus above 500, 10 per reserve point); on its
// table the engine rank button spends the reserve point on the engine.
TEST_F(StageGoals, StageOneIsWonOverItsSensorsAndItsRankIsSpentOnTheResultFrame) {
  Glob_FirstLevelGame = 3000;  // the first game of the run
  Step(10);
  ClickKno(menu::Kno_Tutor0);
  ASSERT_EQ(menu::TekFrame, 1);
  ClickAt(LvlGrid::X + LvlGrid::W / 2, LvlGrid::mLY[0]);
  ASSERT_EQ(LvlGrid::SelectedLvl, 1);
  Step(70);
  ClickKno(menu::Kno_Start);
  ASSERT_EQ(GameChangeStatus, 2);
  ASSERT_EQ(ArenV[1].EtapNom, 1);
  Key(plat::VK_F1);
  Step(70);
  ASSERT_EQ(Root_IPPI.NomChangeTo, ippi_Game);
  Root_IPPI.NomChangeTo = -1;
  org2n[org2::AktivIPPI] = ippi_Game;
  ASSERT_EQ(ippi_zor1::Menu_ToGame(), 1);
  // The menu's frames drew from the shared generator as often as the real
  // time let them: the play starts from one seed. The keys steer: the
  // pointer of the display the tests share is not this test's.
  Rand2Seed(1);
  org2n[org2::Car_MouseTurn] = 0;
  EXPECT_EQ(HeroV[1].rangMotor, 1) << "the turbo start prize";
  EXPECT_EQ(HeroV[1].rangArmor, 0);
  EXPECT_STREQ(gr_TBuf[0][GameStatHeroDigits_TBuf].Text, "(0/1)");

  // The way: the blue cubes on it and the sensors in the order they lie
  // along it, then the bunker; each point is passed within 6.
  const std::vector<mV3> route = E1Way();
  std::vector<std::pair<float, mV3>> points;
  for (const t_Fgr* c : Figures(wrk_Kubik)) {
    float along = 0;
    if (ToWay(route, c->Pos(1), &along) < 6) points.emplace_back(along, c->Pos(1));
  }
  for (const t_Fgr* f : Figures(wrk_FishPoint)) {
    float along = 0;
    ToWay(route, f->Pos(1), &along);
    points.emplace_back(along, f->Pos(1));
  }
  std::sort(points.begin(), points.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  points.emplace_back(1e9f, BunkerOf());
  size_t next = 0;

  std::set<std::string> shown, counter;
  std::string hudAtBunker;
  int ms = 0, cubes = 0;
  for (; G_EtapResult == 0 && ms < 200000; ms += 40) {
    // Commands are taken 3 s after the start: then a tap on forward, and
    // the craft is steered over the points of the way.
    Forward(ms >= 3400 && ms < 3480);
    while (next + 1 < points.size() && FlatDistance(points[next].second, Fgr_MVert.fgr[0].Pos(1)) < 6)
      ++next;
    if (ms >= 3400) SteerTo(points[next].second);
    hudAtBunker = gr_TBuf[0][RecScores_TBuf].Text;
    GameFrame(40);
    shown.insert(gr_TBuf[0][GameStatBarEng_TBuf].Text);
    counter.insert(gr_TBuf[0][GameStatHeroDigits_TBuf].Text);
    cubes = Count1.KubScores;
  }
  Forward(0);
  ASSERT_EQ(G_EtapResult, 1) << "after " << ms << " ms the craft is at " << Fgr_MVert.fgr[0].obb.pos.x
                             << " " << Fgr_MVert.fgr[0].obb.pos.z;
  EXPECT_EQ(G_UchotVictoryNow, 3) << "the three sensors";
  EXPECT_EQ(cubes, 12) << "the four blue threes";
  EXPECT_EQ(shown.count(std::string(" ") + MsgBaseForceEng(87)), 1u);
  EXPECT_EQ(shown.count(std::string(" ") + MsgBaseForceEng(86)), 1u);
  // Each three is a step: the first fills (0/1), a rank; the next, of the
  // colour just counted, counts twice and fills (0/2), a rank; the third, a
  // repeat again, leaves (2/3); the fourth fills it, a rank.
  EXPECT_EQ(counter, (std::set<std::string>{"(0/1)", "(0/2)", "(0/3)", "(2/3)", "(0/4)"}));
  EXPECT_EQ(Glob_CaptainRang, 5);
  EXPECT_EQ(HeroV[1].rangArmor, 1);
  EXPECT_EQ(HeroV[1].rangMotor, 1);
  const int reserve = Glob_Captain_ReservSkilPoints;
  EXPECT_GE(reserve, 1);

  const int r = std::atoi(hudAtBunker.c_str()), left = ArenV[1].TimeLeft;
  ASSERT_EQ(org2n[org2::Medal_Plus], 0);
  const int expected = r + (r > 500 && left > 30000 ? left / 2000 : 0) + (r > 1000 ? 1500 : 150) + 10 * reserve;
  EXPECT_GE(expected - r, 150) << "the description's promise";
  for (int i = 0; i < 50 && GameChangeStatus != 200; ++i) GameFrame(20);
  ASSERT_EQ(GameChangeStatus, 200);
  EXPECT_EQ(Count1.Get_RecScores(), expected) << "HUD at the bunker " << hudAtBunker;
  org2n[org2::AktivIPPI] = ippi_Menu;
  ASSERT_EQ(ippi_zor1::Game_ToMenu(), 1);
  ASSERT_EQ(menu::TekFrame, 7);
  Step(2);
  char line[64];
  std::snprintf(line, sizeof line, "\xce\xf7\xea\xee\xe2 %d ", expected);  // "Очков %d"
  EXPECT_NE(std::string(gr_TBuf[0][0].Text).find(line), std::string::npos) << gr_TBuf[0][0].Text;

  // The name asked for and typed, then the table with the rank buttons.
  for (int i = 0; i < 400 && GLob_InputNameActive != 3; ++i) Step(1);
  ASSERT_EQ(GLob_InputNameActive, 3);
  plat::TestInjectKey(Window(), 'P', 1);
  plat::TestInjectText(Window(), "Pilot");
  Step(2);
  plat::TestInjectKey(Window(), 'P', 0);
  Step(2);
  Key(plat::VK_RETURN);
  for (int i = 0; i < 400 && GameResultFon_Part != 2; ++i) Step(1);
  ASSERT_EQ(GameResultFon_Part, 2);
  Step(2);
  const int before = HeroV[1].rangMotor, allowance = skiMotorArmor_wasRgUp;
  ASSERT_GT(allowance, 0);
  ClickKno(49);
  EXPECT_EQ(HeroV[1].rangMotor, before + 1);
  EXPECT_EQ(Glob_Captain_ReservSkilPoints, reserve - 1);
  EXPECT_EQ(skiMotorArmor_wasRgUp, allowance - 1);
}

}  // namespace
