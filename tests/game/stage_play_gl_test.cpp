// Stages of the built game folder played in mode 2 under Xvfb, as the game
// loads them: default stage 1 (its start state, the chase camera over held
// forward, a screenshot of the frame) and the generator's fixture stage
// without targets (a drive into the open bunker handed to the menu).
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/pix.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "support/door_zone.h"
#include "support/game_window.h"
#include "support/read_file.h"
#include "support/sound_tones.h"
#include "support/stage_frame.h"
#include "world/world.h"
#include "game_frame.h"

namespace {

// The generator's fixture stage without targets (the bunker ahead of the start).
const int kAheadStage = 47;

class StagePlayGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    saved_ = ArenV[1];
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    home_ = here;
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_stageplay", kW, kH));
    ClockForward(0);
    dir_ = data_.Dir();
    const std::string gen = std::string(ZOR_TOOLS_BIN) + "/gen_stages '" + dir_ + "' --fixtures > /dev/null";
    ASSERT_EQ(std::system(gen.c_str()), 0) << gen;
    gFrameTime = GFrameTime = 1;
    savedFov_ = glaz1_GlobFOV_const;
    ASSERT_NO_FATAL_FAILURE(LoadMainWindow());
    ASSERT_EQ(LoadGeneralRes(), 1) << Log();
    ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  }
  void TearDown() override {
    stageframe::EndStage();
    ArenV[1] = saved_;
    glaz1_GlobFOV_const = savedFov_;
    GameWindowTest::TearDown();
  }
  std::string Log() const { return ReadAll(dir_ + "/log.txt"); }
  // The stage loaded and mode 2 entered the way the menu starts a stage,
  // with the menu's vehicle (slot 3) copied into the player's.
  static void Start(int n) {
    ASSERT_EQ(Rulo[3].n[tCar::Status], 1);
    ASSERT_TRUE(stageframe::EnterStage(n));
  }
  // A hero command's key of the default bindings down or up.
  static void Key(int command, int down) {
    const short key = ik_hero[command].n[IK_::n_Vers1];
    plat::TestInjectKey(Window(), key, down);
    nsMKeys::n[key] = static_cast<short>(down);
  }
  static void Forward(int down) { Key(ik_hero_Forw, down); }
  static mV3 Craft() { return Fgr_MVert.fgr[0].Pos(1); }
  // Frames of 60 ms steering through the points of way in turn (a point is
  // reached within 6), the key towards the next held outside 3 degrees, at
  // most `most` frames; each() after every frame. Answers how many points
  // were reached.
  template <class Each>
  static size_t DriveWay(const std::vector<mV3>& way, int most, Each&& each) {
    size_t next = 0;
    for (int frames = 0; next < way.size() && frames < most;) {
      mV3 to = way[next] - Craft();
      to.y = 0;
      if (std::sqrt(to | to) < 6) {
        ++next;
        continue;
      }
      const float left = stageframe::CraftBearingLeft(way[next]);
      Key(ik_hero_Left, left > 3);
      Key(ik_hero_Right, left < -3);
      GameFrame(60);
      ++frames;
      each();
    }
    Key(ik_hero_Left, 0);
    Key(ik_hero_Right, 0);
    return next;
  }

  std::string home_, dir_;
  Arena_vars saved_;
  double savedFov_ = 0;
};

TEST_F(StagePlayGl, DefaultStageOneStartsWithFullArmourWeaponOneAndTwoOpenSlots) {
  Count1.General_Armor = 5;
  Hero_NowAruj = 3;
  GameStatBar_OneWaySendSys(44, 2000);
  Glob_Race1_GenTime = 77;
  Indy500_QTime = 1;
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(Count1.Get_General_Armor(), 800);
  EXPECT_EQ(Hero_NowAruj, 1);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 2);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(Glob_Race1_GenTime, 0);
  EXPECT_EQ(Glob_Race1_GenTimeBest, Race1Priv_ZeroRecord);
  EXPECT_EQ(Indy500_TimeBest, Race1Priv_ZeroRecord);
  EXPECT_EQ(RaceOne_Q1Time, 599333);
  EXPECT_EQ(RaceOne_Q2Time, 359333);
  EXPECT_EQ(RaceOne_Q3Time, 188555);
  EXPECT_EQ(Indy500_QTime, 50777);
  EXPECT_EQ(Indy500_QTimeMega, 43777);
  EXPECT_GT(G_UchotVictoryWasReg, 0);
  EXPECT_EQ(G_BunkerIsOpen, 0);
}

// Three seconds of held forward on stage 1: the craft moves (held forward
// brakes from 190 ms on, which from a standstill drives in reverse), the chase
// eye trails it from above, and the frame shows the stage: sky above, ground
// below and the HUD, in many colours. The frame is kept as
// game_stage1.bmp in the test's folder.
TEST_F(StagePlayGl, HeldForwardOnStageOneShowsTheStageFromTheChaseCamera) {
  Start(1);
  ASSERT_NE(Camera1, nullptr);
  const mV3 start = Craft();
  const int left = ArenV[1].TimeLeft;
  Forward(1);
  for (int t = 0; t < 3000; t += 20) GameFrame(20);
  Forward(0);
  EXPECT_EQ(ArenV[1].TimeLeft, left - 3000);
  EXPECT_EQ(G_EtapResult, 0);
  const mV3 craft = Craft();
  mV3 travel = craft - start;
  travel.y = 0;
  EXPECT_GT(std::sqrt(travel | travel), 1.0f);
  travel.norm();
  const mV3 eye = Camera1->m_vPosition;
  EXPECT_GT(eye.y, craft.y + 2);
  EXPECT_LT((eye - craft) | travel, -3.0f);

  GameFrame(20);
  EXPECT_EQ(OGL_SaveViewportToBMP(home_ + "/game_stage1.bmp"), 1);
  const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
  auto at = [&px](int x, int y) { return &px[(static_cast<size_t>(y) * kW + x) * 4]; };
  // Sky: the band under the HUD's top bars is bluish and bright.
  int sky = 0, ground = 0;
  std::set<int> colours;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const unsigned char* c = at(x, y);
      colours.insert(c[0] >> 3 << 10 | c[1] >> 3 << 5 | c[2] >> 3);
      if (y > kH * 6 / 10 && y < kH * 8 / 10 && c[2] > c[0] && c[2] > 150) ++sky;
      if (y > kH * 2 / 10 && y < kH * 4 / 10 && c[2] < 150 && c[0] + c[1] + c[2] > 30) ++ground;
    }
  EXPECT_GT(sky, kW * kH / 10 / 2);
  EXPECT_GT(ground, kW * kH / 10 / 2);
  EXPECT_GT(colours.size(), 50u);
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
  EXPECT_EQ(log.find("Fail"), std::string::npos) << log;
}

// A frame after a stage start runs only the started stage's render orders,
// each for a live figure, however many frames the stage before it ran; and
// the lights its cubes ask for are lit.
TEST_F(StagePlayGl, AStageStartedAfterAnotherRunsOnlyItsOwnRenderOrders) {
  struct Orders {
    int solid, translucent;
  };
  auto orders = [] {
    for (int i = 0; i < 10; ++i) GameFrame(20);
    for (int i = 1; i <= RenderSys2::NowIn_RS2_M0Z; ++i)
      EXPECT_TRUE(RS2_M0Z[i].fgr->isOK()) << "order " << i;
    for (int i = 1; i <= RenderSys2::NowIn_RS2_M0ZAlf; ++i)
      EXPECT_TRUE(RS2_M0ZAlf[i].fgr->isOK()) << "translucent order " << i;
    return Orders{RenderSys2::NowIn_RS2_M0Z, RenderSys2::NowIn_RS2_M0ZAlf};
  };
  Start(13);
  const Orders alone = orders();
  Start(1);
  const Orders first = orders();
  EXPECT_GT(first.solid, alone.solid);
  Start(13);
  const Orders after = orders();
  EXPECT_EQ(after.solid, alone.solid);
  EXPECT_EQ(after.translucent, alone.translucent);

  Svet::ProcCase(7);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  Svet::priv_GLDisLightX(100);
}

// On the fixture stage without targets the bunker opens in the first step; a
// tap on forward starts the cruise, which drives the craft straight into it:
// victory, the 200 ms film, then the menu's result frame.
TEST_F(StagePlayGl, OnAStageWithoutTargetsTheCruiseReachesTheOpenBunker) {
  Start(kAheadStage);
  GameFrame(20);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  Forward(1);
  GameFrame(20);
  GameFrame(20);
  Forward(0);
  int frames = 0;
  while (G_EtapResult == 0 && frames < 600) {
    GameFrame(50);
    ++frames;
  }
  ASSERT_EQ(G_EtapResult, 1) << "craft at " << Craft().x << " " << Craft().z;
  EXPECT_EQ(Box0_PointInTop2D(Craft().x, Craft().z, &G_BunkerBox), 1);
  frames = 0;
  while (GameChangeStatus != 200 && frames < 20) {
    GameFrame(20);
    ++frames;
  }
  EXPECT_EQ(GameChangeStatus, 200);
  GameFrame(20);
  EXPECT_EQ(Root_IPPI.NomChangeTo, ippi_Menu);
  menu::TekFrame = -1;
  EXPECT_EQ(ippi_zor1::Game_ToMenu(), 1);
  EXPECT_EQ(menu::TekFrame, 7);
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
}

// Stage 37 driven as its player would: a tap on forward starts the cruise,
// the steering keys are held towards each way point in turn. Over the body
// zone before the door the door comes down and the two hidden cubes behind it
// come out; the craft drives through the doorway, over the three fish points
// and on to the bunker.
TEST_F(StagePlayGl, StageThirtySevensDoorZoneOpensTheDoorAndBringsOutTheHiddenCubes) {
  Start(37);
  // The body zone with the logic zone that holds the door and the hidden cubes.
  const DoorZone dz = FindDoorZone();
  t_Fgr *doorZone = dz.zone, *door = dz.door;
  const std::vector<t_Fgr*>& hidden = dz.hidden;
  ASSERT_NE(doorZone, nullptr);
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(hidden.size(), 2u);
  for (const t_Fgr* c : hidden) EXPECT_EQ(c->n[n_Fgr_Active], 0);
  const float doorTop = door->obb.pos.y;
  // The way: the door zone, the doorway, past the hidden cubes, the fish
  // points and the bunker.
  const mV3 z = doorZone->Pos(1), d = door->Pos(1);
  std::vector<mV3> way = {z, d, mV3(d.x, 0, d.z + 60)};
  for (int i = 0; i <= Fish.capacity; ++i)
    if (Fish.fgr[i].n[n_Fgr_Status] != 0 && Fish.fgr[i].n[n_Fgr__Wrk] == wrk_FishPoint)
      way.push_back(Fish.fgr[i].Pos(1));
  way.push_back(mV3(G_BunkerBox.x, 0, G_BunkerBox.z));
  Forward(1);
  GameFrame(20);
  GameFrame(20);
  Forward(0);
  int frames = 0, doorDown = 0, cubesOut = 0;
  const size_t next = DriveWay(way, 6000, [&] {
    ++frames;
    if (doorDown == 0 && door->n[31] == 2) doorDown = frames;
    if (cubesOut == 0 && hidden[0]->n[n_Fgr_Active] > 0 && hidden[1]->n[n_Fgr_Active] > 0) cubesOut = frames;
  });
  EXPECT_EQ(next, way.size()) << "craft at " << Craft().x << " " << Craft().z;
  EXPECT_GT(doorDown, 0);
  EXPECT_NEAR(door->obb.pos.y, doorTop - 11.5f, 0.06f);
  EXPECT_GT(cubesOut, 0);
  EXPECT_EQ(G_UchotVictoryNow, 3) << "the fish points";
  EXPECT_EQ(Box0_PointInTop2D(Craft().x, Craft().z, &G_BunkerBox), 1);
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
}

// Stage 1 played to its end: a tap on forward starts the cruise, the craft
// is steered over the three fish points, the bunker opens and the craft
// drives into it.
TEST_F(StagePlayGl, StageOneCruisedThroughItsTargetsEndsInTheBunker) {
  Start(1);
  const int targets = G_UchotVictoryWasReg;
  ASSERT_GT(targets, 0);
  std::vector<mV3> way;
  for (int i = 0; i <= Fish.capacity; ++i)
    if (Fish.fgr[i].n[n_Fgr_Status] != 0 && Fish.fgr[i].n[n_Fgr__Wrk] == wrk_FishPoint)
      way.push_back(Fish.fgr[i].Pos(1));
  way.push_back(mV3(G_BunkerBox.x, 0, G_BunkerBox.z));
  Forward(1);
  GameFrame(20);
  GameFrame(20);
  Forward(0);
  DriveWay(way, 3000, [] {});
  for (int frames = 0; G_EtapResult == 0 && frames < 200; ++frames) GameFrame(50);
  EXPECT_EQ(G_UchotVictoryNow, targets);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().x << " " << Craft().z;
  const std::string log = Log();
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
}

}  // namespace

namespace {

// Zero crossings of the left channel in a run of rendered stereo frames.
int Crossings(const std::vector<short>& lr, size_t from, size_t frames) {
  int n = 0;
  for (size_t i = from + 1; i < from + frames && 2 * i < lr.size(); ++i)
    n += (lr[2 * i] >= 0) != (lr[2 * (i - 1)] >= 0);
  return n;
}

// The first frames of a stage started from one seed, read back whole.
std::vector<std::vector<unsigned char>> FirstFrames(int n) {
  Rand2Seed(4321);
  EXPECT_TRUE(stageframe::EnterStage(n));
  std::vector<std::vector<unsigned char>> out;
  for (int i = 0; i < 12; ++i) {
    GameFrame(20);
    out.push_back(GlFixture::ReadRegion(0, 0, GlFixture::kW, GlFixture::kH));
  }
  return out;
}

// Pixels of two frames that differ at all.
int PixelsDiffer(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    n += std::memcmp(&a[i], &b[i], 3) != 0;
  return n;
}

class StageAfterStage : public StagePlayGl, public testing::WithParamInterface<std::pair<int, int>> {};

}  // namespace

// A default stage started in a fresh process (each case runs in its own),
// then another stage played for three seconds (held forward, fire and a
// turn), then the first stage again from the same seed, the clock run on
// between the plays as over the menu: its first frames are the fresh
// start's, pixel for pixel. Nothing the drawing, the HUD or the camera keeps
// survives the level start.
TEST_P(StageAfterStage, FirstFramesAreTheFreshStarts) {
  const int n = GetParam().first, before = GetParam().second;
  const auto fresh = FirstFrames(n);
  gMilli += 1000000;
  Start(before);
  Forward(1);
  Key(ik_hero_Main, 1);
  for (int t = 0; t < 3000; t += 20) {
    Key(ik_hero_Left, t > 1000 && t < 2000);
    GameFrame(20);
  }
  Forward(0);
  Key(ik_hero_Main, 0);
  Key(ik_hero_Left, 0);
  gMilli += 1000000;
  const auto again = FirstFrames(n);
  ASSERT_EQ(again.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i)
    EXPECT_EQ(PixelsDiffer(fresh[i], again[i]), 0) << "e" << n << " after e" << before << ", frame " << i;
}

INSTANTIATE_TEST_SUITE_P(DefaultStages, StageAfterStage,
                         testing::Values(std::make_pair(1, 13), std::make_pair(13, 1),
                                         std::make_pair(25, 37), std::make_pair(37, 25)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& p) {
                           return "E" + std::to_string(p.param.first) + "AfterE" +
                                  std::to_string(p.param.second);
                         });

// Stage 1 with sound on a loopback device (the game folder's sounds): held
// forward, the engine loop heard in the output rises in pitch as the craft
// speeds up within a gear, as the source's pitch 0.4 + 0.6 x (the speed's
// share of the gear) says.
TEST_F(StagePlayGl, TheEngineHeardOnStageOneFollowsTheCraftsSpeed) {
  SoundSetDeviceHook(sndtest::LoopbackHook());
  struct SoundOff {
    t_Str128 list = general_zvu_list0;
    ~SoundOff() {
      KillALData();
      SoundSetDeviceHook(nullptr);
      general_zvu_list0 = list;
    }
  } off;
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  ASSERT_EQ(NeedKillALData, 1) << Log();
  org2n[org2::SoundMute] = 0;
  org2n[org2::Vert_MotorSound] = 1;
  org2n[org2::Vert_GearSound] = 0;
  Start(1);
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(pDevice, "alcRenderSamplesSOFT"));
  ASSERT_NE(render, nullptr);
  const int rate = 22050, frameMs = 20, perFrame = rate * frameMs / 1000;
  // Per frame: the gear, the engine source's pitch and the output.
  std::vector<short> out;
  std::vector<int> gear;
  std::vector<float> pitch, speed;
  std::vector<ALuint> sources;
  for (ALuint src = 1; src < 1000; ++src)
    if (alIsSource(src)) sources.push_back(src);
  ASSERT_NE(std::find(sources.begin(), sources.end(), ZSrcHero[0]), sources.end());
  Forward(1);
  for (int t = 0; t < 6000; t += frameMs) {
    GameFrame(frameMs);
    // Only the engine is listened to: the stage's other sounds (a constant
    // pitch would blur the count below) are stopped as they start.
    for (ALuint src : sources)
      if (src != ZSrcHero[0]) alSourceStop(src);
    std::vector<short> lr(size_t(2) * perFrame);
    render(pDevice, lr.data(), perFrame);
    out.insert(out.end(), lr.begin(), lr.end());
    const t_Car& car = Rulo[Rulo_Player];
    gear.push_back(car.n[3]);
    speed.push_back(car.nf[1]);
    float p = 0;
    alGetSourcef(ZSrcHero[0], AL_PITCH, &p);
    pitch.push_back(p);
  }
  Forward(0);
  // The longest run of frames in one moving gear, and its first and last
  // 300 ms.
  size_t best = 0, bestAt = 0;
  for (size_t i = 0, run = 0; i < gear.size(); ++i) {
    run = (i > 0 && gear[i] == gear[i - 1] && gear[i] > 0) ? run + 1 : (gear[i] > 0 ? 1 : 0);
    if (run > best) best = run, bestAt = i + 1 - run;
  }
  const size_t w = 15;  // frames
  ASSERT_GE(best, 3 * w) << "the craft keeps one gear for a while";
  const size_t a = bestAt, b = bestAt + best - w;
  EXPECT_GT(speed[b], speed[a] * 1.2f) << "it speeds up in the gear";
  EXPECT_GT(pitch[b + w - 1], pitch[a] + 0.05f) << "and the source's pitch rises";
  // What is heard: crossings scale with the playback pitch.
  const int heardA = Crossings(out, a * perFrame, w * perFrame);
  const int heardB = Crossings(out, b * perFrame, w * perFrame);
  ASSERT_GT(heardA, 10) << "the engine is heard";
  float pa = 0, pb = 0;
  for (size_t i = 0; i < w; ++i) pa += pitch[a + i], pb += pitch[b + i];
  EXPECT_NEAR(float(heardB) / float(heardA), pb / pa, 0.2f * pb / pa)
      << heardA << " -> " << heardB << " crossings, pitch " << pa / w << " -> " << pb / w;
}
