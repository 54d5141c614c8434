// Game cameras and hero details: chase offsets, the camera binding, the
// swap, time warnings, engine breakdown and heat, armour digits, the bunker
// countdown, rank-up flashes and the shown speed.
#include "tests/game/game_fixture.h"

#include <cmath>

#include "app/keybind.h"
#include "app/keys.h"
#include "render/camera.h"
#include "tools/heightpic.h"

namespace {

// Drives the per-frame hero and camera updates by hand and checks the globals and texts they
// leave. Most results are shared state: the player's vehicle, figures 0 (the craft) and 6, the
// option array org2n and the message and heat counters. SetUp therefore puts them at a quiet
// starting point and each test moves just what it is about. Time passes only as a test says,
// through the frame time and the clock, so limits can be tried one unit to either side.
class HeroTest : public GameFrameTest {
 protected:
  void SetUp() override {
    GameFrameTest::SetUp();
    t_Car& car = Rulo[Rulo_Player];
    car.CopyTo(savedCar_);
    // The _Last constants are the highest valid index, not a count, so both loops include it.
    for (int i = 0; i <= tCar::n_Last; ++i) car.n[i] = 0;
    for (int i = 0; i <= tCar::nf_Last; ++i) car.nf[i] = 0;
    // This has to follow the zeroing loop: the field divides the shown speed, and 1 is a neutral
    // divisor.
    car.nf[42] = 1;
    Fgr_MVert.fgr[0].SetPos(0, 0, 0);
    Fgr_MVert.fgr[0].nf[1] = 0;  // heading 0: forward is +z
    Fgr_MVert.fgr[6].SetPos(0, 0, 0);
    org2n[org2::GameOuterKamKran] = 2;
    org2n[org2::HeroFreeLook] = 0;
    org2n[org2::Car_LockInerView] = 0;
    // 2000 lies above both armour limits tested here, 999 for the digits and 50 for the breakdown,
    // so neither shows up until a test lowers it.
    Count1.General_Armor = 2000;
    Msg_3Minute = Msg_1Minute = 0;
    Glob_MotorTempera = 0;
    Glob_MotorTemperaMnoj = 9;
    HeroMsgMotorBrokenTime = 0;
    Glob_OneMoreRangStarFlash = Glob_OneMoreRangStarFlashExtra = 0;
    Player_OldMotorMode = -1;
  }
  // The player's vehicle as it was: later tests drive it.
  void TearDown() override {
    savedCar_.CopyTo(Rulo[Rulo_Player]);
    GameFrameTest::TearDown();
  }
  // Hero details over ms in steps of 10 ms, the clock moving with them.
  static void Details(int ms) {
    // Both frame times match the 10 ms clock step, so Details(150) makes 15 updates and counters
    // kept by frame agree with gMilli.
    gFrameTime = GFrameTime = 10;
    for (int t = 0; t < ms; t += 10) {
      gMilli += 10;
      _Game_Sbor::Update_HeroDetails();
    }
  }

  t_Car savedCar_;
};

TEST_F(HeroTest, ChaseOffsetsByGearModeAndSpeed) {
  struct Case {
    int gear, mod1, mode;
    float speed;
    float dz, dy;  // chase point minus craft
  };
  // Forward is +z; behind means negative z.
  const Case cases[] = {
      {4, 0, 2, 0, 5, 4},        // reverse: in front, 4 above
      {4, 1, 2, 0, -6, 5},       // modifier 1 keeps it behind
      {2, 0, 2, 0, -6, 5},       // gear 2 at rest
      {2, 0, 2, 1, -12, 5},      // gear 2 at speed: 6 + 6
      {3, 0, 2, 0, -6, 5},       // gear 3, pulled back in from the last case
      {3, 0, 2, 1, -14, 5},      // gear 3 at speed: 6 + 8
      {2, 0, 0, 1, -9.5f, 5},    // mode 0 limits gear 2 to 3.5
      {1, 0, 1, 1, -10, 5},      // other gears in mode 1: limit 4
  };
  // 600 frames of 100 ms give each case a minute to settle, as the chase distance is approached
  // gradually. The distance reached carries over into the next case, so the order of the table
  // matters.
  gFrameTime = GFrameTime = 100;
  for (const Case& c : cases) {
    Rulo[Rulo_Player].n[3] = c.gear;
    Rulo[Rulo_Player].nf[1] = c.speed;
    HeroV[1].kmdMod1 = c.mod1;
    org2n[org2::GameOuterKamKran] = c.mode;
    mV3 point;
    for (int i = 0; i < 600; ++i) _Game_Sbor::UpdKamVert_OuterMove25(mV3(10, 1, 20), point);
    EXPECT_NEAR(point.x, 10, 1e-4) << c.gear << " " << c.speed;
    // The craft's own place (10, 1, 20) is taken off first. Gear 2 at speed in mode 0 should
    // settle at z 10.5, which is 6 + 3.5 behind.
    EXPECT_NEAR(point.y - 1, c.dy, 1e-4) << c.gear << " " << c.speed;
    EXPECT_NEAR(point.z - 20, c.dz, 0.03) << c.gear << " " << c.speed << " mode " << c.mode;
  }
  HeroV[1].kmdMod1 = 0;
}

TEST_F(HeroTest, ChaseEyeFollowsBehindAndAboveTheCraft) {
  CCamera cam;
  CCamera* saved = Camera1;
  // The update writes through the global Camera1, so a local camera stands in for it. The checks
  // below are EXPECT, which go on after a failure, so the old pointer is put back before the local
  // one dies.
  Camera1 = &cam;
  Rulo[Rulo_Player].n[3] = 1;
  Fgr_MVert.fgr[0].SetPos(50, 10, 50);
  org2n[org2::GameOuterKamKran] = 2;
  gFrameTime = GFrameTime = 100;
  for (int i = 0; i < 600; ++i) _Game_Sbor::UpdKamVert_Outer();  // settled at rest
  EXPECT_NEAR(cam.m_vPosition.x, 50, 1e-4);
  EXPECT_NEAR(cam.m_vPosition.y, 10 + 5 - 1.2f, 1e-4);  // mode 2 lowers by 1.2
  EXPECT_NEAR(cam.m_vPosition.z, 50 - 6, 1e-3);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_GT(cam.m_vView.z, cam.m_vPosition.z);  // looks at the craft
  Camera1 = saved;
}

TEST_F(HeroTest, EyeStays3AboveASupportWithin3Point1Below) {
  const std::string img = dir_ + "/flat.tga";
  ASSERT_TRUE(heightpic::WriteTga(heightpic::Flat(65, 0), img));
  Land_SbrosAll();
  // The path goes in as a writable char pointer into a temporary copy, which lives only until this
  // call is over.
  ASSERT_EQ(Land[0].Init(&std::string(img)[0], 0, 1, 0, 8, 0, 10, 0), 1);
  ArenV[1].LandLast = 0;
  float ground = 0;
  // The ground height is measured at the same x and z as the points tried below, so the cases
  // don't depend on how the flat picture maps to a height.
  ASSERT_EQ(Land[0].GetYPereWithVertikLine(5, ground, 5), 1);
  struct Case {
    float y, want;
  };
  const Case cases[] = {
      {ground + 1, ground + 3},     // too low: lifted
      {ground + 3.05f, ground + 3},  // within 3.1: held at 3
      {ground + 3.2f, ground + 3.2f}, // support farther than 3.1: left alone
  };
  // The second case is pulled down by 0.05, so the eye is held at the distance from either side,
  // not merely kept from sinking.
  for (const Case& c : cases) {
    mV3 p(5, c.y, 5);
    _Game_Sbor::UpdKamVert_Outer_FindOpora(p, 3);
    EXPECT_NEAR(p.y, c.want, 1e-3) << c.y - ground;
  }
  Land_SbrosAll();
}

TEST_F(HeroTest, CameraBindingChangesModeAtMostEvery420Ms) {
  const IK_& k = ik_hero[ik_hero_Zoom];
  // The second binding is taken when the first is empty; with neither bound the test stops, since
  // no key could be pressed.
  const short key = k.n[IK_::n_Vers1] > 0 ? k.n[IK_::n_Vers1] : k.n[IK_::n_Vers2];
  ASSERT_GT(key, 0);
  nsMKeys::n[key] = 1;
  Wait_GameOuterKamKran = 0;
  org2n[org2::GameOuterKamKran] = 2;
  gFrameTime = GFrameTime = 10;
  int changes = 0, last = 2;
  // The key stays down for all 100 frames. A fourth change would fall at 1260 ms, beyond the loop.
  for (int t = 0; t < 1000; t += 10) {
    gMilli += 10;
    _Game_Sbor::PriemKmd_ZOR_Kamera();
    _Game_Sbor::OtmotkaSbor1();
    if (org2n[org2::GameOuterKamKran] != last) {
      ++changes;
      last = org2n[org2::GameOuterKamKran];
    }
  }
  EXPECT_EQ(changes, 3);  // at 0, 420 and 840 ms
  EXPECT_EQ(last, 2);     // 2 -> 0 -> 1 -> 2
  // In the inner view the binding is the binoculars while held.
  org2n[org2::HeroFreeLook] = 1;
  // The last mode change was only about 150 ms ago, so this also shows that the binoculars don't
  // sit out the 420 ms wait.
  _Game_Sbor::PriemKmd_ZOR_Kamera();
  EXPECT_EQ(org2n[org2::Car_ZoomLook], 1);
  nsMKeys::n[key] = 0;
  _Game_Sbor::PriemKmd_ZOR_Kamera();
  EXPECT_EQ(org2n[org2::Car_ZoomLook], 0);
}

TEST_F(HeroTest, SwapSetsTheSmoothedHeightAndPostsMinus33) {
  org2n[org2::Car_BlockSwapView] = 0;
  org2n[org2::HeroFreeLook] = 1;
  Fgr_MVert.fgr[0].SetPos(3, 4, 5);
  // 7 is a marker: finding 1 afterwards proves that the swap wrote the height.
  Fgr_MVert.fgr[6].nf[33] = 7;
  _Game_Sbor::HeroFreeLook_Swap();
  EXPECT_EQ(org2n[org2::HeroFreeLook], 0);
  EXPECT_FLOAT_EQ(Fgr_MVert.fgr[6].nf[33], 1.0f);
  EXPECT_FLOAT_EQ(Fgr_MVert.fgr[6].Pos(1).y, 4);
  _Game_Sbor::HeroFreeLook_Swap();
  EXPECT_EQ(org2n[org2::HeroFreeLook], 1);
  EXPECT_EQ(GameStatBar_LastMsg(), -33);
  // With the block set the swap must leave the view as it is, here the inner one.
  org2n[org2::Car_BlockSwapView] = 1;
  _Game_Sbor::HeroFreeLook_Swap();
  EXPECT_EQ(org2n[org2::HeroFreeLook], 1);
  org2n[org2::Car_BlockSwapView] = 0;
}

TEST_F(HeroTest, EachMinuteWarningComesOnce) {
  // The limit is strict: 181000 ms is still too early, while 180999 is 180 whole seconds and
  // triggers the warning.
  ArenV[1].TimeLeft = 181000;
  Details(300);
  EXPECT_EQ(Msg_3Minute, 0);
  ArenV[1].TimeLeft = 180999;
  Details(300);
  EXPECT_EQ(Msg_3Minute, 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 188);
  // The bar is emptied and the repeat wait cleared, so an empty bar afterwards means that the
  // warning was not posted again.
  ResetStatusBarSystem();
  OneWaySendSys_WaitRepeat = 0;
  Details(300);
  EXPECT_EQ(GameStatBar_NowIn, 0);  // not again
  ArenV[1].TimeLeft = 60999;
  Details(300);
  EXPECT_EQ(Msg_1Minute, 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 189);
}

TEST_F(HeroTest, Armour50BreaksTheEngineAndTheSpeedLineSays94) {
  Count1.General_Armor = 51;
  Details(150);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 0);
  EXPECT_EQ(Glob_TextKPH, 0);
  Count1.General_Armor = 50;
  Details(150);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 1);
  EXPECT_EQ(HeroV[1].limitKadr, 1);
  EXPECT_EQ(PlayerRuloModeForSvet, -1);
  EXPECT_EQ(Glob_TextKPH, 2);
  EXPECT_EQ(Text(PrintKPH_TBuf), std::string(MsgBase(94)));
}

TEST_F(HeroTest, HeatAbove72001BreaksTheEngineAndRepeats199) {
  // With cooling on, the heat could drop below the limit before it is compared.
  Glob_MotorTemperaMnoj = 0;  // no cooling in this test
  Glob_MotorTempera = 72001;
  gFrameTime = GFrameTime = 10;
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 0);
  Glob_MotorTempera = 72002;
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(org2n[org2::Car_BrokenMotor], 1);
  EXPECT_EQ(GameStatBar_LastMsg(), 199);
  EXPECT_EQ(HeroMsgMotorBrokenTime, 18270);
  int reposts = 0;
  // The counter loses 10 a frame, so it runs out after 1827 frames and is set to 18270 again; the
  // 3654 frames here see that twice.
  for (int t = 0; t < 2 * 18270; t += 10) {
    _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
    if (HeroMsgMotorBrokenTime == 18270) ++reposts;
  }
  EXPECT_EQ(reposts, 2);
  // Null craft or a player outside 0..1: nothing.
  HeroV[1].pos.set(9, 9, 9);
  _Game_Sbor::UpdAnHeroMix(1, nullptr);
  _Game_Sbor::UpdAnHeroMix(2, &Fgr_MVert.fgr[0]);
  EXPECT_FLOAT_EQ(HeroV[1].pos.x, 9);
}

TEST_F(HeroTest, Armour999IsShownAsDigitsAnd1000IsNot) {
  Count1.General_Armor = 1000;
  Details(150);
  EXPECT_EQ(Glob_NeedPrintDigiArmor, 0);
  Count1.General_Armor = 999;
  Details(150);
  EXPECT_EQ(Glob_NeedPrintDigiArmor, 1);
  EXPECT_EQ(Text(General_Armor_TBuf), "999");
}

TEST_F(HeroTest, BunkerSecondsCountFrom15999) {
  G_BunkerIsOpen = 1;
  // 16000 is the last value without a countdown. The mode already reads 3, but the text changes
  // only from 15999, shown as 15 because the seconds are cut, not rounded.
  G_BunkerWait = 16000;
  Rulo[Rulo_Player].nf[1] = 0;
  Details(150);
  EXPECT_EQ(Glob_TextKPH, 3);
  EXPECT_EQ(Text(PrintKPH_TBuf), "   0");  // the normal text stays
  G_BunkerWait = 15999;
  Details(150);
  EXPECT_EQ(Text(PrintKPH_TBuf), std::string("15 ") + MsgBase(185));
  // Bunker closed, under a minute: the stage's seconds.
  G_BunkerIsOpen = 0;
  ArenV[1].TimeLeft = 58999;
  Details(150);
  EXPECT_EQ(Text(PrintKPH_TBuf), std::string("58 ") + MsgBase(184));
}

TEST_F(HeroTest, ARankUpDuringAFlashQueuesOneMoreFlash) {
  gFrameTime = GFrameTime = 10;
  Glob_SignalRulesAnLevel = 1;
  // The score isn't reset by SetUp, so only the gain is compared.
  const int score = Count1.RecScores;
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(Glob_OneMoreRangStarFlash, 1);
  EXPECT_EQ(Glob_OneMoreRangStarFlashExtra, 0);
  EXPECT_EQ(Count1.RecScores - score, 45 * 2);
  EXPECT_EQ(HeroVertGlowRangUpTime, 2380);
  EXPECT_EQ(GameStatBar_LastMsg(), -32);
  Glob_SignalRulesAnLevel = 1;
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(Glob_OneMoreRangStarFlashExtra, 1);
  // A third rank-up with one flash running and one waiting is dropped: the queue holds one at
  // most.
  Glob_SignalRulesAnLevel = 1;
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(Glob_OneMoreRangStarFlash, 1);
  EXPECT_EQ(Glob_OneMoreRangStarFlashExtra, 1);  // nothing more
  // The HUD ends the flash: the pending one starts.
  Glob_OneMoreRangStarFlash = 0;
  // No new signal is raised here, so the flash that starts can only be the waiting one.
  _Game_Sbor::UpdAnHeroMix(1, &Fgr_MVert.fgr[0]);
  EXPECT_EQ(Glob_OneMoreRangStarFlash, 1);
  EXPECT_EQ(Glob_OneMoreRangStarFlashExtra, 0);
}

TEST_F(HeroTest, ZeroSpeedDivisorKeepsTheShownSpeedFinite) {
  // 0.02 a millisecond times 3600 gives the 72 expected below.
  Rulo[Rulo_Player].nf[1] = 0.02f;
  Rulo[Rulo_Player].nf[42] = 0;
  Details(150);
  EXPECT_TRUE(std::isfinite(HeroV[1].kph));
  EXPECT_NEAR(HeroV[1].kph, 72, 1e-3);  // no correction
  Rulo[Rulo_Player].nf[42] = 2;
  Details(150);
  // Divisor 2 adds 72 / 2 = 36 to the plain 72, and the resulting 108 is padded to four characters
  // in the text.
  EXPECT_NEAR(HeroV[1].kph, 72 / 2 + 72, 1e-3);
  EXPECT_EQ(Text(PrintKPH_TBuf), " 108");
}

}  // namespace
