// The world-sound pool and the hero engine sound.
#include <cmath>
#include <set>

#include "render/tbuf.h"
#include "sound_fixture.h"
#include "world/world.h"

namespace {

// A live, active figure at x on the x axis with a sound priority.
void Place(t_Fgr& f, float x, int prior) {
  f.n[0] = f.n[2] = 1;
  f.n[1] = 0;
  // The priority only decides when the pool is full; -1 in n[88] means the figure holds no slot.
  f.n[87] = prior;
  f.n[88] = -1;
  f.obb.pos = mV3(x, 0, 0);
}

}  // namespace

// Fixture for the twelve world sources, with eight tones in slots 0 to 7. An order gives figure or
// position, group, slot, loop flag, gain and pitch, and answers 1 when it got a source.
class WorldPool : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    StartWithTones(8);
  }
  // Twelve looping positional sounds, slot i at distance d(i).
  template <class F>
  void Fill(F d) {
    // Looping keeps a source busy, so every order takes the next free slot and slot numbers match
    // i.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(d(i), 0, 0), 0, 1, 1, 1, 1), 1);
  }
};

TEST_F(WorldPool, OrdersAreRefusedBeyondEarshotAndTakeTheFirstFreeSlot) {
  // With the hero at the origin, a sound's x is its distance.
  HeroV[1].pos = mV3(0, 0, 0);
  // Earshot includes 500 itself: 500.01 is refused, 500.0 is accepted.
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(500.01f, 0, 0), 0, 1, 0, 1, 1), 0);
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(500.0f, 0, 0), 0, 1, 0, 0.5f, 1), 1);
  EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[0], 500.0f);
  EXPECT_FLOAT_EQ(SrcF(ZSrcMainKot[0], AL_GAIN), 0.5f);
  ALint loop = 1;
  alGetSourcei(ZSrcMainKot[0], AL_LOOPING, &loop);
  EXPECT_EQ(loop, 0);
  t_Fgr far;
  // A figure is judged by its own place, here 600, and not by the position argument. A refusal
  // must leave n[88] at -1.
  Place(far, 600, 9);
  EXPECT_EQ(ZSrcMainKot_Zakaz(&far, mV3(), 0, 1, 1, 1, 1), 0);
  EXPECT_EQ(far.n[88], -1);
  org2n[org2::SoundMute] = 1;
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(1, 0, 0), 0, 1, 0, 1, 1), 0);
  org2n[org2::SoundMute] = 0;
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(1, 0, 0), 0, 2, 0, 1, 1), 1);
  // Slot 0 is still playing, since no time was rendered, so the order lands in slot 1.
  EXPECT_EQ(Buffer(ZSrcMainKot[1]), static_cast<int>(Zvu_[0][2]));
}

TEST_F(WorldPool, AFullPoolGivesUpItsFarthestSlotByDistanceAndPriority) {
  Fill([](int i) { return 111.0f - i; });  // slot 0 the farthest
  // The farthest slot is at 111: an order at 200 is farther and loses, one at 50 is nearer and
  // takes slot 0.
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(200, 0, 0), 0, 3, 0, 1, 1), 0);
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(50, 0, 0), 0, 3, 0, 1, 1), 1);
  EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[0], 50.0f);
  EXPECT_EQ(Buffer(ZSrcMainKot[0]), static_cast<int>(Zvu_[0][3]));
  // Slot 1 (110) is now the farthest; it has no figure, so a figure at 200 takes it.
  t_Fgr a, b;
  Place(a, 200, 5);
  // Distance does not protect a slot without a figure: a at 200 displaces the sound at 110.
  ASSERT_EQ(ZSrcMainKot_Zakaz(&a, mV3(), 0, 4, 1, 1, 1), 1);
  EXPECT_EQ(a.n[88], 1);
  EXPECT_EQ(ZSrcMainKot_pFgr[1], &a);
  // Slot 1 (200, a at priority 5) is the farthest: equal priority is refused, higher takes it.
  Place(b, 300, 5);
  EXPECT_EQ(ZSrcMainKot_Zakaz(&b, mV3(), 0, 5, 1, 1, 1), 0);
  EXPECT_EQ(b.n[88], -1);
  Place(b, 300, 6);
  // Between two figures only priority counts here: b at 300 is farther than a at 200, but 6 beats
  // 5.
  ASSERT_EQ(ZSrcMainKot_Zakaz(&b, mV3(), 0, 5, 1, 1, 1), 1);
  EXPECT_EQ(b.n[88], 1);
  EXPECT_EQ(a.n[88], -1);  // the previous owner lost the slot and may order again
  // a freeing "its" old slot no longer stops b.
  ZSrcMainKot_FreeKan(a.n[88]);
  // The call above passed a's -1, which frees nothing. Had a kept the number 1, it would have
  // stopped b's sound.
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[1]), 1);
  // A positional order nearer than the farthest takes it from a figure too.
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(250, 0, 0), 0, 6, 0, 1, 1), 1);
  // For a positional order distance decides: 250 is nearer than 300, so b's priority of 6 does not
  // help.
  EXPECT_EQ(b.n[88], -1);
  EXPECT_EQ(ZSrcMainKot_pFgr[1], nullptr);
}

TEST_F(WorldPool, TwelveNearSoundsRefuseEverything) {
  // The slots lie at 10 to 21. Although 1 is nearer than 21 and priority 1000 beats any slot
  // without a figure, a pool this near gives up nothing; the pool at 100 to 111 did.
  Fill([](int i) { return 10.0f + i; });
  t_Fgr f;
  Place(f, 5, 1000);
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(1, 0, 0), 0, 3, 0, 1, 1), 0);
  EXPECT_EQ(ZSrcMainKot_Zakaz(&f, mV3(), 0, 3, 0, 1, 1), 0);
  EXPECT_EQ(f.n[88], -1);
}

TEST_F(WorldPool, FigureSoundsFollowTheirFigureAndAreFreedOutOfEarshotOrWhenInvalid) {
  t_Fgr f, g;
  Place(f, 100, 0);
  Place(g, 20, 0);
  f.vel = mV3(0.5f, 0, -1);
  ASSERT_EQ(ZSrcMainKot_Zakaz(&f, mV3(), 0, 1, 1, 1, 1), 1);
  ASSERT_EQ(ZSrcMainKot_Zakaz(&g, mV3(), 0, 1, 1, 1, 1), 1);
  // The figure moves after its order, so the frame step must refresh the source's position, its
  // velocity (ten times the figure's) and the slot's stored distance.
  f.obb.pos = mV3(0, 0, 300);
  ZSrcMainKot_StartKadrProc();
  float p[3], v[3];
  alGetSourcefv(ZSrcMainKot[0], AL_POSITION, p);
  alGetSourcefv(ZSrcMainKot[0], AL_VELOCITY, v);
  EXPECT_FLOAT_EQ(p[2], 300);
  EXPECT_FLOAT_EQ(v[0], 5);
  EXPECT_FLOAT_EQ(v[1], 0);
  EXPECT_FLOAT_EQ(v[2], -10);
  EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[0], 300);
  // Beyond earshot the loop is freed; back within it the figure orders again.
  f.obb.pos = mV3(0, 0, 501);
  ZSrcMainKot_StartKadrProc();
  // Clearing the slot number along with the sound is what lets the figure order again later.
  EXPECT_EQ(f.n[88], -1);
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[0]), 0);
  f.obb.pos = mV3(0, 0, 400);
  ASSERT_EQ(ZSrcMainKot_Zakaz(&f, mV3(), 0, 1, 1, 1, 1), 1);
  EXPECT_EQ(f.n[88], 0);
  // A figure that is no longer valid loses its sound.
  g.n[0] = 0;
  ZSrcMainKot_StartKadrProc();
  EXPECT_EQ(g.n[88], -1);
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[1]), 0);
  // Freeing g's slot must not disturb f, which was given slot 0 again.
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[0]), 1);
  // 12 is one past the last slot and -1 means no slot; both must be ignored without touching the
  // arrays.
  ZSrcMainKot_FreeKan(12);
  ZSrcMainKot_FreeKan(-1);
}

TEST_F(WorldPool, TheEditorMuteSilencesTheListenerOnce) {
  t_Fgr f;
  Place(f, 10, 0);
  ASSERT_EQ(ZSrcMainKot_Zakaz(&f, mV3(), 0, 1, 1, 1, 1), 1);
  org2n[org2::SoundMute] = 1;
  ZSrcMainKot_StartKadrProc();
  float gain = -1;
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0);
  // A gain set by hand shows whether a later muted step writes the listener again.
  alListenerf(AL_GAIN, 0.5f);
  f.obb.pos = mV3(40, 0, 0);
  ZSrcMainKot_StartKadrProc();
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.5f);  // nothing changed after the first muted step
  // Muted steps also skip the distances: the figure is at 40 but the slot still says 10 until the
  // mute ends.
  EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[0], 10);
  org2n[org2::SoundMute] = 0;
  ZSrcMainKot_StartKadrProc();
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 1);
  EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[0], 40);
}

// ---- Engine ----

class Engine : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The engine loops are slots 27 to 29, so the bank must reach that far.
    StartWithTones(32);
    org2n[org2::Vert_MotorZeroSound] = 1;
    org2n[org2::Car_ZoomLook] = 0;
    org2n[org2::Medal_Turbo] = 0;
  }
  // A reference into the global car table, so the values set here are the ones the engine code
  // reads.
  t_Car& car = Rulo[Rulo_Player];
  float Pitch() const { return SrcF(ZSrcHero[0], AL_PITCH); }
};

TEST_F(Engine, PitchFollowsTheSpeedsShareOfTheGear) {
  struct Row {
    int gear;
    float lower, top, v;
    int turbo;
    float pitch;
  };
  // Pitch is 0.4 + 0.6 x share, where share = (v - lower) / (top - lower): 45 in 30..60 gives 0.5
  // and so 0.7. The share stops at 1 above and 0.0001 below, hence 0.40006. Turbo widens 0.6 to
  // 0.9 in gears 2 and 3 but not in 4. An empty or reversed range gives 0.4.
  const Row rows[] = {
      {1, 30, 60, 45, 0, 0.7f},       {1, 30, 60, 20, 0, 0.40006f}, {1, 30, 60, 70, 0, 1.0f},
      {1, 30, 60, 59, 0, 0.98f},      {1, 30, 60, 61, 0, 1.0f},     {2, 30, 60, 70, 1, 1.3f},
      {2, 30, 60, 70, 0, 1.0f},       {3, 30, 60, 45, 1, 0.85f},    {4, 10, 20, 15, 1, 0.7f},
      {2, 30, 30, 30, 0, 0.4f},       {2, 30, 30, 30, 1, 0.4f},     {3, 60, 30, 45, 0, 0.4f},
      {3, 60, 30, 45, 1, 0.4f},       {1, 30, 30, 30, 0, 0.4f},
  };
  for (const Row& r : rows) {
    car.n[3] = r.gear;
    // Gears 1 to 4 keep their lower speeds in nf[6..9] and their tops in nf[10..13].
    car.nf[5 + r.gear] = r.lower;
    car.nf[9 + r.gear] = r.top;
    car.nf[1] = r.v;
    org2n[org2::Medal_Turbo] = r.turbo;
    ZSrcHero_MotorPitch();
    // The tolerance is finer than 0.00006, so the share's floor is told apart from a plain 0.4.
    EXPECT_NEAR(Pitch(), r.pitch, 1e-5) << "gear " << r.gear << " v " << r.v << " turbo " << r.turbo;
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
  }
}

TEST_F(Engine, TheIdlePitchTakesOneOfTenValues) {
  car.n[3] = 0;
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    ZSrcHero_MotorPitch();
    const float p = Pitch();
    // Turns the pitch back into its step: 0.826 gives share 0.71 and k = 0, 0.88 gives 0.80 and k
    // = 9. Rounding absorbs the float error.
    const int k = static_cast<int>(std::lround((p - 0.4f) / 0.6f * 100)) - 71;  // share 0.71 + 0.01 k
    EXPECT_TRUE(k >= 0 && k <= 9) << p;
    EXPECT_NEAR(p, 0.4f + 0.6f * (0.71f + 0.01f * k), 1e-5);
    seen.insert(k);
  }
  // The values vary from call to call, so the test asks for more than three different ones in 60
  // and not for all ten.
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(Engine, TheGainGlidesFromNormalToTheTopOfTheGearIn375Ms) {
  car.n[3] = 2;
  car.nf[11] = 60;
  car.nf[14] = 1;
  car.nf[1] = 59;  // above 60 - 2 x 1: at the top of the gear
  ASSERT_EQ(car.isUporGear(), 1);
  spe_ClimbGainMotorSnd_Now = spe_GainMotorSnd_Norm;
  gFrameTime = GFrameTime = 25;
  // The gain falls 0.01 per 25 ms: 14 steps take it from 0.32 to 0.18, and the fifteenth reaches
  // 0.17.
  for (int i = 0; i < 14; ++i) ZSrcHero_SetVolSpe();
  EXPECT_NEAR(spe_ClimbGainMotorSnd_Now, 0.18f, 1e-5);  // 350 ms
  ZSrcHero_SetVolSpe();
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Now, 0.17f);
  EXPECT_FLOAT_EQ(SrcF(ZSrcHero[0], AL_GAIN), 0.17f);
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.17f);
  // Piv is the target and changes with the gear at once, while Now glides after it.
  car.n[3] = 0;
  ZSrcHero_SetVolSpe();
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.07f);
  car.n[3] = 1;
  ZSrcHero_SetVolSpe();
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.32f);
}

TEST_F(Engine, SetMotorPicksTheLoopByGearAndBinocularsSilenceGearZero) {
  struct Row {
    int gear, motorMode, buffer;
  };
  // Gear 1 uses loop 27 in motor mode 2 and 28 in the other modes tried; the other gears share 29.
  // Gear 0 comes last because the gain target checked after the loop is its 0.07.
  const Row rows[] = {{1, 2, 27}, {1, 0, 28}, {1, 11, 28}, {2, 0, 29}, {3, 0, 29}, {4, 0, 29}, {0, 0, 29}};
  for (const Row& r : rows) {
    car.n[3] = r.gear;
    car.n[4] = r.motorMode;
    ZSrcHero_SetMotor();
    EXPECT_EQ(Buffer(ZSrcHero[0]), static_cast<int>(Zvu_[0][r.buffer])) << r.gear << "/" << r.motorMode;
    EXPECT_EQ(ZSrc_State(ZSrcHero[0]), 2);
    ALint loop = 0;
    alGetSourcei(ZSrcHero[0], AL_LOOPING, &loop);
    EXPECT_EQ(loop, 1);
  }
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.07f);
  // Binoculars in gear 0: the pitch step silences and stops the engine, a restart stays silent.
  org2n[org2::Car_ZoomLook] = 1;
  ZSrcHero_MotorPitch();
  EXPECT_FLOAT_EQ(SrcF(ZSrcHero[0], AL_GAIN), 0);
  EXPECT_EQ(ZSrc_State(ZSrcHero[0]), 4);
  ZSrcHero_SetMotor();
  EXPECT_NE(ZSrc_State(ZSrcHero[0]), 2);
  // Binoculars are off again here, so the silence that follows comes from the gear 0 switch alone.
  org2n[org2::Car_ZoomLook] = 0;
  org2n[org2::Vert_MotorZeroSound] = 0;
  ZSrcHero_SetMotor();
  EXPECT_NE(ZSrc_State(ZSrcHero[0]), 2);
  org2n[org2::Vert_MotorZeroSound] = 1;
  // With both conditions lifted the same call starts the engine, so neither refusal leaves a
  // lasting block.
  ZSrcHero_SetMotor();
  EXPECT_EQ(ZSrc_State(ZSrcHero[0]), 2);
}
