// The source pools, their setters and the mode switches; the queued chains.
#include <cmath>
#include <limits>

#include "sound_fixture.h"
#include "world/world.h"

// Drives the sound sources through the game's calls and reads the result back from OpenAL: buffer,
// gain, pitch, playing state and listener. A test loads its tones first, so sound k of group 0 is
// Zvu_[0][k], and uses Render to let time pass; kWavMs + 20 is enough for a tone to end.
// ZSrc_State answers 1 before the first play, 2 while playing, 4 after a stop and 0 for a name
// that is no source. The chain tests add per-channel queues, which live in globals and so are
// emptied before and after a test.
TEST_F(SoundTest, ThePoolsHaveTheirPlacementAndStartOnSlotZero) {
  StartWithTones(4);
  struct Pool {
    const unsigned* src;
    int count;
    int relative;
  };
  const Pool pools[] = {{ZSrcChain, 2, 1}, {ZSrcHero, 2, 1}, {ZSrcMainKot, 12, 0}};
  for (const Pool& p : pools)
    for (int i = 0; i < p.count; ++i) {
      ALint rel = -1;
      alGetSourcei(p.src[i], AL_SOURCE_RELATIVE, &rel);
      EXPECT_EQ(rel, p.relative);
      EXPECT_EQ(Buffer(p.src[i]), static_cast<int>(Zvu_[0][0]));
      EXPECT_EQ(ZSrc_State(p.src[i]), 1);
      // World sources hardly fade: under OpenAL's inverse distance model, a sound at 500 keeps 25
      // / (25 + 0.001 x 475), about 0.98 of its gain.
      EXPECT_FLOAT_EQ(SrcF(p.src[i], AL_ROLLOFF_FACTOR), p.relative ? 1.0f : 0.001f);
      EXPECT_FLOAT_EQ(SrcF(p.src[i], AL_REFERENCE_DISTANCE), p.relative ? 1.0f : 25.0f);
    }
  for (int i = 0; i <= ZSrcMainKot_Last; ++i) EXPECT_EQ(ZSrcMainKot_pFgr[i], nullptr);
}

TEST_F(SoundTest, SetBufKeepsTheBufferForABadSlotAndStatesFollowPlayback) {
  StartWithTones(4);
  const unsigned s = ZSrcHero[1];
  ZSrc_SetBuf(s, 0, 2);
  ASSERT_EQ(Buffer(s), static_cast<int>(Zvu_[0][2]));
  // With four tones the valid slots are 0 to 3, so the first two pairs miss the slot range and the
  // rest name a bad group. Slot 2 is bound beforehand so that a fall back to slot 0 would show.
  const int bad[][2] = {{0, 4}, {0, -1}, {3, 0}, {10, 0}, {-1, 0}};
  for (const auto& b : bad) {
    ZSrc_SetBuf(s, b[0], b[1]);
    EXPECT_EQ(Buffer(s), static_cast<int>(Zvu_[0][2])) << b[0] << "," << b[1];
  }
  EXPECT_EQ(ZSrc_State(s), 1);
  ZSrc_Reset(s);
  EXPECT_EQ(ZSrc_State(s), 1);  // never played
  EXPECT_EQ(Zvu_PlayPro1(1, s), 1);
  EXPECT_EQ(ZSrc_State(s), 2);
  EXPECT_EQ(ZSrc_IsPlaying(s), 1);
  Render(kWavMs + 20);
  EXPECT_EQ(ZSrc_State(s), 4);
  // A reset after playing stays at 4 and does not return to 1, so it acts as a stop and not as a
  // rewind.
  ZSrc_Reset(s);
  EXPECT_EQ(ZSrc_State(s), 4);
  EXPECT_EQ(Buffer(s), static_cast<int>(Zvu_[0][2]));  // the reset keeps the buffer
  EXPECT_EQ(ZSrc_State(0), 0);
  EXPECT_EQ(ZSrc_State(0xFFFFFF), 0);
}

TEST_F(SoundTest, PlayPro1DoesNotRestartAPlayingSound) {
  StartWithTones(4);
  const unsigned s = ZSrcHero[0];
  EXPECT_EQ(Zvu_PlayPro1(0, s), 0);
  EXPECT_EQ(ZSrc_State(s), 1);
  ASSERT_EQ(Zvu_PlayPro1(1, s), 1);
  Render(kWavMs / 2);
  // A restart would put the offset back to 0, so an unchanged offset proves the second call left
  // the sound alone.
  const float at = SrcF(s, AL_SEC_OFFSET);
  EXPECT_GT(at, 0.0f);
  EXPECT_EQ(Zvu_PlayPro1(1, s), 0);
  EXPECT_FLOAT_EQ(SrcF(s, AL_SEC_OFFSET), at);
  // Half a tone plus a whole one is past the end, so the next call may start the sound again.
  Render(kWavMs);
  EXPECT_EQ(Zvu_PlayPro1(1, s), 1);
  EXPECT_EQ(ZSrc_State(s), 2);
}

TEST_F(SoundTest, APitchBelowTheFloorIsRaisedAndLeavesNoError) {
  StartWithTones(4);
  // NaN fails every ordered comparison and infinity is above any floor, so a plain "less than
  // 0.01" test would let both through to OpenAL.
  const float pitches[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), 0.005f};
  for (float p : pitches) {
    ZSrc_Pitch(ZSrcChain[1], p);
    EXPECT_EQ(alGetError(), AL_NO_ERROR) << p;
    EXPECT_FLOAT_EQ(SrcF(ZSrcChain[1], AL_PITCH), 0.01f) << p;
  }
  ZSrc_Pitch(ZSrcChain[1], 1.7f);
  EXPECT_FLOAT_EQ(SrcF(ZSrcChain[1], AL_PITCH), 1.7f);
  // A world order with pitch 0 plays.
  ASSERT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(1, 0, 0), 0, 1, 0, 1, 0), 1);
  EXPECT_EQ(ZSrc_State(ZSrcMainKot[0]), 2);
  EXPECT_FLOAT_EQ(SrcF(ZSrcMainKot[0], AL_PITCH), 0.01f);
}

TEST_F(SoundTest, TheMenuSwitchSetsTheMenuBuffersFreesTheWorldAndCentresTheListener) {
  StartWithTones(8);
  // Twelve figures fill the pool, so the switch has to free every slot and tell every owner.
  t_Fgr figs[12];
  for (int i = 0; i < 12; ++i) {
    figs[i].n[0] = figs[i].n[2] = 1;
    ASSERT_EQ(ZSrcMainKot_Zakaz(&figs[i], mV3(), 0, 2, 1, 1, 1), 1);
  }
  ZSrcChain_Play(0, 0, 5, 1, 1);
  HeroV[1].pos = mV3(10, 20, 30);
  SetListenerToHero();
  ZSrc_SwitchToMenu(0);
  EXPECT_EQ(Buffer(ZSrcChain[0]), static_cast<int>(Zvu_[0][1]));
  EXPECT_EQ(Buffer(ZSrcChain[1]), static_cast<int>(Zvu_[0][1]));
  EXPECT_EQ(Buffer(ZSrcHero[0]), static_cast<int>(Zvu_[0][3]));
  EXPECT_EQ(Buffer(ZSrcHero[1]), static_cast<int>(Zvu_[0][1]));
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcChain[0]), 0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[i]), 0) << i;
    EXPECT_EQ(ZSrcMainKot_pFgr[i], nullptr);
    // A free slot carries the distance 5200, far beyond the earshot of 500.
    EXPECT_FLOAT_EQ(ZSrcMainKot_Dst[i], 5200.0f);
    EXPECT_EQ(figs[i].n[88], -1);
  }
  // Starting from ones, a read that fails leaves the sum at 3 and not at the expected 0.
  float pos[3] = {1, 1, 1};
  alGetListenerfv(AL_POSITION, pos);
  EXPECT_EQ(pos[0] + pos[1] + pos[2], 0.0f);
}

TEST_F(SoundTest, TheGameSwitchAndTheStageStartPutTheListenerAtTheHero) {
  // The engine loops sit in slots 27 to 29, so fewer tones would leave the engine without a
  // buffer.
  StartWithTones(32);
  ZSrcChain_Play(1, 0, 5, 1, 1);
  HeroV[1].pos = mV3(1, 2, 3);
  HeroV[1].vel = mV3(0.5f, 0, -1);
  HeroV[1].look = mV3(1, 0, 0);
  // Without this switch the engine makes no sound in gear 0.
  org2n[org2::Vert_MotorZeroSound] = 1;
  ZSrc_SwitchToGame(0);
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcChain[1]), 0);
  EXPECT_EQ(ZSrc_State(ZSrcHero[0]), 2);  // the engine (gear 0 idles by default)
  float p[3], v[3], o[6];
  alGetListenerfv(AL_POSITION, p);
  alGetListenerfv(AL_VELOCITY, v);
  alGetListenerfv(AL_ORIENTATION, o);
  EXPECT_FLOAT_EQ(p[2], 3);
  EXPECT_FLOAT_EQ(v[0], 5);  // ten times the hero's 100 ms displacement
  EXPECT_FLOAT_EQ(v[2], -10);
  EXPECT_FLOAT_EQ(o[0], 1);
  // OpenAL gives the look vector in o[0..2] and the up vector in o[3..5], so o[4] is the y of up.
  EXPECT_FLOAT_EQ(o[4], 1);
  t_Fgr f;
  f.n[0] = f.n[2] = 1;
  ASSERT_EQ(ZSrcMainKot_Zakaz(&f, mV3(), 0, 2, 1, 1, 1), 1);
  // The hero moves with no listener call in between, so the 7 read below can only come from the
  // stage start.
  HeroV[1].pos = mV3(7, 0, 0);
  ZSrc_ResetOnStartLevel();
  EXPECT_EQ(f.n[88], -1);
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcHero[0]), 0);
  alGetListenerfv(AL_POSITION, p);
  EXPECT_FLOAT_EQ(p[0], 7);
}

// ---- Queued chains ----

class ChainTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    StartWithTones(16);
    ZSrcChain_zz_Init();
  }
  void TearDown() override {
    ZSrcChain_zz_Init();
    SoundTest::TearDown();
  }
  // Counts the waiting orders of channel c: the first int of a queue entry is 1 while it is taken
  // and 0 when free; the third int is the sound slot.
  static int Taken(int c) {
    const int* flags[5] = {ZSrcChain_zz1[c], ZSrcChain_zz2[c], ZSrcChain_zz3[c], ZSrcChain_zz4[c], ZSrcChain_zz5[c]};
    int n = 0;
    for (const int* f : flags) n += f[0];
    return n;
  }
};

TEST_F(ChainTest, SixOrdersOnAnIdleChannelPlayOneAndQueueFiveAndASeventhIsDropped) {
  // Order 1 plays at once, 2 to 6 fill zz1 to zz5, and 7 finds no free entry.
  for (int i = 1; i <= 7; ++i) ZSrcChain_Zakaz(0, 0, i, 0.8f, 1.0f);
  EXPECT_EQ(Buffer(ZSrcChain[0]), static_cast<int>(Zvu_[0][1]));
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcChain[0]), 1);
  EXPECT_FLOAT_EQ(SrcF(ZSrcChain[0], AL_GAIN), 0.8f);
  EXPECT_EQ(Taken(0), 5);
  EXPECT_EQ(ZSrcChain_zz1[0][2], 2);
  EXPECT_EQ(ZSrcChain_zz5[0][2], 6);
  // The pump waits while the source plays, then starts one order a frame, oldest first.
  ZSrcChain_Rezident();
  EXPECT_EQ(Taken(0), 5);
  for (int next = 2; next <= 6; ++next) {
    Render(kWavMs + 20);
    ZSrcChain_Rezident();
    ZSrcChain_Rezident();  // still playing: nothing more this frame
    EXPECT_EQ(Buffer(ZSrcChain[0]), static_cast<int>(Zvu_[0][next]));
    // For next = 2 the pump starts sound 2 and moves the others down: four stay taken and zz1 now
    // holds 3.
    EXPECT_EQ(Taken(0), 6 - next);
    if (next < 6) {
      EXPECT_EQ(ZSrcChain_zz1[0][2], next + 1);
    }
  }
  Render(kWavMs + 20);
  ZSrcChain_Rezident();
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcChain[0]), 0);
  EXPECT_EQ(Taken(0), 0);
}

TEST_F(ChainTest, ChannelOneNeverWaitsForChannelZeroAndBadChannelsAreIgnored) {
  ZSrcChain_Zakaz(0, 0, 3, 1, 1);
  ZSrcChain_Zakaz(0, 0, 4, 1, 1);
  // Channel 0 plays 3 and holds 4 back, yet this order starts at once and takes no queue entry.
  ZSrcChain_Zakaz(1, 0, 5, 0.6f, 1.2f);
  EXPECT_EQ(Buffer(ZSrcChain[1]), static_cast<int>(Zvu_[0][5]));
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcChain[1]), 1);
  EXPECT_FLOAT_EQ(SrcF(ZSrcChain[1], AL_PITCH), 1.2f);
  EXPECT_EQ(Taken(1), 0);
  EXPECT_EQ(Taken(0), 1);
  ZSrcChain_Zakaz(2, 0, 3, 1, 1);
  ZSrcChain_Zakaz(-1, 0, 3, 1, 1);
  EXPECT_EQ(Taken(0) + Taken(1), 1);
  // The queues survive a source reset and a mode switch.
  ZSrc_SwitchToMenu(0);
  // The switch stops the source but keeps order 4, so the next pump finds the channel idle and
  // replaces the menu buffer with it.
  EXPECT_EQ(Taken(0), 1);
  ZSrcChain_Rezident();
  EXPECT_EQ(Buffer(ZSrcChain[0]), static_cast<int>(Zvu_[0][4]));
  EXPECT_EQ(Taken(0), 0);
}
