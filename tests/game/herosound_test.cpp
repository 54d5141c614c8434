// Game sounds on a loopback device: the low-armour sirens and the bunker's
// closing warning on hero source 1.
#include "sound/sound_fixture.h"

namespace {

// Puts the sound settings into a known state before each test, and reads hero source 1 through
// OpenAL, so the tests check what the source holds after a call.
class GameSound : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    StartWithTones();
    org2n[org2::SoundMute] = 0;
    org2n[org2::Vert_MotorSound] = org2n[org2::Vert_GearSound] = 0;
  }
  static unsigned Hero1() { return ZSrcHero[1]; }
  // v starts at 0, so a query that fails and writes nothing reads as not looping.
  static int Looping(unsigned src) {
    ALint v = 0;
    alGetSourcei(src, AL_LOOPING, &v);
    return v;
  }
};

TEST_F(GameSound, SirensPlayOnHeroSourceOneUnlessMuted) {
  _Game_Sbor::Armor_Siren1();
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 1);
  EXPECT_NEAR(SrcF(Hero1(), AL_GAIN), 0.7f, 1e-5);
  EXPECT_EQ(Looping(Hero1()), 0);
  // The siren may use either of two sounds and a pitch from 0.9 to 1.0, so the test accepts both
  // buffers and a range.
  const int b = Buffer(Hero1());
  EXPECT_TRUE(b == static_cast<int>(Zvu_[0][12]) || b == static_cast<int>(Zvu_[0][13])) << b;
  const float p1 = SrcF(Hero1(), AL_PITCH);
  EXPECT_GE(p1, 0.9f);
  EXPECT_LE(p1, 1.0f);

  _Game_Sbor::Armor_Siren2();
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 1);
  EXPECT_NEAR(SrcF(Hero1(), AL_GAIN), 0.4f, 1e-5);
  EXPECT_EQ(Looping(Hero1()), 1);

  // The second siren loops, so without this reset it would still be playing and the muted check
  // below would fail.
  ZSrc_Reset(Hero1());
  org2n[org2::SoundMute] = 1;
  _Game_Sbor::Armor_Siren1();
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 0);
}

TEST_F(GameSound, TheBunkerWarningPlaysOnceAt7999) {
  G_BunkerIsOpen = 1;
  G_BunkerWait = 8000;
  _Game_Sbor::Zvu_PlayerRezident(0);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 0);
  // 8000 changes nothing and 7999 sets state 2; that state keeps the later call at 5000 from
  // starting the sound again.
  G_BunkerWait = 7999;
  _Game_Sbor::Zvu_PlayerRezident(0);
  EXPECT_EQ(G_BunkerIsOpen, 2);
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 1);
  EXPECT_EQ(Buffer(Hero1()), static_cast<int>(Zvu_[0][38]));
  EXPECT_NEAR(SrcF(Hero1(), AL_GAIN), 0.8f, 1e-5);
  ZSrc_Reset(Hero1());
  G_BunkerWait = 5000;
  _Game_Sbor::Zvu_PlayerRezident(0);
  EXPECT_EQ(ZSrc_IsPlaying(Hero1()), 0);  // once
  // These globals outlive the test, so they are put back for the tests that follow.
  G_BunkerIsOpen = 0;
  G_BunkerWait = 60000;
}

}  // namespace
