// The sound list reader, group reloads, the start-up and NotSound.
#include <filesystem>

#include "app/config.h"
#include "sound_fixture.h"

using sndtest::Entry;
using sndtest::ListText;

namespace {

// One row of the list test: the list text to load, the result LoadZvuGru must return, and a piece
// of text that log.txt must contain. A null log is strict, since the log must then be empty.
struct ListCase {
  const char* name;
  std::string text;
  int result;
  const char* log;  // expected in log.txt, or null for no line
};

}  // namespace

// Runs every row through LoadZvuGru in one sound session, so group 2 carries over from row to row
// and each refused list meets whatever the row before it left there. The first three rows are then
// loaded again, this time to look at the slots they produce.
TEST_F(SoundTest, SoundListsLoadOrFailAsTheirLayoutSays) {
  StartWithTones(4);
  // The RIFF and WAVE marks are in place but no valid chunk follows, so a check of the header
  // marks alone would let this file through.
  Write("bad.wav", "RIFF0000WAVEjunkjunkjunk");
  {
    std::ifstream in(std::string(ZOR_TEST_FIXTURES) + "/sound/wav_chunk_past_end.wav", std::ios::binary);
    Write("huge.wav", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  {
    std::ifstream in(std::string(ZOR_TEST_FIXTURES) + "/sound/wav_rate_too_high.wav", std::ios::binary);
    Write("fast.wav", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  // A folder exists under its name, so a test for existence does not catch it; the load has to
  // fail at reading or decoding.
  std::filesystem::create_directory(dir_ + "/sub");
  // ListText takes the group, the slot count and the entries, each a slot index, a silence flag
  // and a WAV name. With the flag at 1 the name is not opened, which is why "missing.wav" and "x"
  // do no harm there. The last argument switches to CRLF line ends.
  const ListCase cases[] = {
      {"silent", ListText(2, 3, {{0, 1, "missing.wav"}, {1, 1, "missing.wav"}, {2, 1, "x"}}), 1, nullptr},
      {"index above count", ListText(2, 2, {{0, 1, "x"}, {7, 0, "t.wav"}}), 1, nullptr},
      {"slot twice", ListText(2, 3, {{0, 0, "t.wav"}, {1, 0, "t.wav"}, {1, 0, "t.wav"}}), 0, "slot 1 given twice"},
      {"group 10", ListText(10, 1, {{0, 1, "x"}}), 0, "group outside 0..9"},
      {"group -1", ListText(-1, 1, {{0, 1, "x"}}), 0, "group outside 0..9"},
      {"negative count", ListText(2, -1, {}), 0, "bad entry count"},
      {"negative index", ListText(2, 2, {{0, 1, "x"}, {-1, 1, "x"}}), 0, "negative slot index"},
      {"missing wav", ListText(2, 2, {{0, 0, "t.wav"}, {1, 0, "nowhere.wav"}}), 0, "cannot decode nowhere.wav"},
      {"undecodable wav", ListText(2, 1, {{0, 0, "bad.wav"}}), 0, "cannot decode bad.wav"},
      // freealut would allocate the 4 GB the format chunk claims.
      {"chunk past the end", ListText(2, 1, {{0, 0, "huge.wav"}}), 0, "reaches past the end"},
      {"rate 4294945314", ListText(2, 1, {{0, 0, "fast.wav"}}), 0, "outside 1..768000"},
      {"folder as wav", ListText(2, 1, {{0, 0, "sub"}}), 0, "cannot decode sub"},
      {"cut short", "c\n2\n3\nnone\nentry\n0\n", 0, "entry cut short"},
      {"crlf", ListText(2, 2, {{0, 0, "t.wav"}, {1, 0, "t.wav"}}, true), 1, nullptr},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Group 5 holds a known state that a refused list must not touch.
    ZvuCreateGru(5, 1);
    ASSERT_EQ(LoadZvuGru("nothing-here.txt"), 0);
    Write("list.txt", c.text);
    // Starts the log afresh, so the text checked below comes from this row's load alone and not
    // from the missing list tried just above.
    std::filesystem::remove(dir_ + "/log.txt");
    const unsigned* before = Zvu_[2];
    // The buffer name is copied as well as the pointer, because a group rebuilt in the same memory
    // would leave the pointer equal while its buffers had changed.
    const unsigned firstBefore = before ? before[0] : 0;
    EXPECT_EQ(LoadZvuGru("list.txt"), c.result);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    const std::string log = Log();
    if (c.log)
      EXPECT_NE(log.find(c.log), std::string::npos) << log;
    else
      EXPECT_EQ(log, "");
    // Picks rows by the start of their name, so renaming a row can silently drop these checks. In
    // "negative index" a good entry comes before the bad one, so the whole list has to be checked
    // before the old group is touched.
    if (std::string(c.name).find("group") == 0 || std::string(c.name).find("negative") == 0) {
      EXPECT_EQ(Zvu_[2], before);  // refused before anything was created
      if (firstBefore != 0) EXPECT_TRUE(Zvu_[2][0] == firstBefore && alIsBuffer(firstBefore));
      EXPECT_EQ(Zvu_Last[5], 0);
    }
  }
  // The silent list: three slots, each two samples of silence, and no WAV read.
  Write("list.txt", cases[0].text);
  ASSERT_EQ(LoadZvuGru("list.txt"), 1);
  EXPECT_EQ(Zvu_Last[2], 2);
  for (int i = 0; i <= 2; ++i) {
    ALint size = 0;
    alGetBufferi(Zvu_[2][i], AL_SIZE, &size);
    // Two samples of 16 bits each make 4 bytes.
    EXPECT_EQ(size, 4) << i;
  }
  // An index above the count lands in the last slot.
  Write("list.txt", cases[1].text);
  ASSERT_EQ(LoadZvuGru("list.txt"), 1);
  ALint size = 0;
  alGetBufferi(Zvu_[2][1], AL_SIZE, &size);
  // 22050 samples a second for 100 ms is 2205 samples, at 2 bytes each 4410 bytes. This shows that
  // index 7 of a two-slot list put the tone into slot 1.
  EXPECT_EQ(size, 2 * 22050 * kWavMs / 1000);
  EXPECT_EQ(Zvu_BufInAdr(2, 1), 1);
  // Slot 2 is one past the last index of a two-slot group, and the lookup answers 0 for it.
  EXPECT_EQ(Zvu_BufInAdr(2, 2), 0);
  EXPECT_EQ(Zvu_BufInAdr(7, 0), 0);  // never created
  // A second entry for one slot keeps the earlier slots.
  Write("list.txt", cases[2].text);
  // Unlike a bad group or index, a repeated slot is refused midway: slots 0 and 1 already hold
  // buffers and stay loaded, while slot 2 was never reached and remains 0.
  ASSERT_EQ(LoadZvuGru("list.txt"), 0);
  EXPECT_TRUE(alIsBuffer(Zvu_[2][0]) && alIsBuffer(Zvu_[2][1]));
  EXPECT_EQ(Zvu_[2][2], 0u);
}

// A list that cannot be opened must leave the loaded groups as they were and must not be named in
// the log.
TEST_F(SoundTest, AMissingListChangesNothing) {
  StartWithTones(4);
  const unsigned b = Zvu_[0][1];
  EXPECT_EQ(LoadZvuGru("none.txt"), 0);
  EXPECT_EQ(Zvu_[0][1], b);
  EXPECT_EQ(Zvu_Last[0], 3);
  EXPECT_EQ(Log().find("none.txt"), std::string::npos);
}

// OpenAL refuses to delete a buffer that is still attached to a source, even a stopped one. A
// reload therefore has to detach the group's buffers from the sources before it deletes them, and
// this test fails if that step is lost.
TEST_F(SoundTest, AGroupReloadsAfterOneOfItsBuffersPlayed) {
  StartWithTones(4);
  Write("lvl.txt", ListText(1, 2, {{0, 0, "t.wav"}, {1, 0, "t.wav"}}));
  ASSERT_EQ(LoadZvuGru("lvl.txt"), 1);
  const unsigned old0 = Zvu_[1][0];
  ASSERT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(3, 0, 0), 1, 0, 0, 1, 1), 1);
  ZSrcChain_Play(0, 1, 1, 1, 1);
  Render(kWavMs * 2);  // both ended: stopped sources still hold their buffers
  EXPECT_EQ(Buffer(ZSrcMainKot[0]), static_cast<int>(old0));
  // Clears any error left by the steps above, so the check after the load sees only what the load
  // itself caused.
  alGetError();
  EXPECT_EQ(LoadZvuGru("lvl.txt"), 1) << Log();
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  EXPECT_EQ(Log().find("load failed"), std::string::npos);
  EXPECT_EQ(Buffer(ZSrcMainKot[0]), 0);
  EXPECT_EQ(Buffer(ZSrcChain[0]), 0);
  EXPECT_TRUE(alIsBuffer(Zvu_[1][0]));
  // The reset deletes the buffers even while a source plays one.
  ASSERT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(3, 0, 0), 1, 1, 1, 1, 1), 1);
  const unsigned now1 = Zvu_[1][1];
  // Nothing has been rendered since the sound was started, so the source is still playing slot 1
  // when its buffer is taken away.
  ZvuResetGru(1);
  EXPECT_FALSE(alIsBuffer(now1));
  EXPECT_EQ(Zvu_[1][1], 0u);
  EXPECT_EQ(ZSrc_IsPlaying(ZSrcMainKot[0]), 0);
  // A pending error from elsewhere does not fail the next load.
  alSourcei(0xFFFFFF, AL_LOOPING, 1);
  EXPECT_EQ(LoadZvuGru("lvl.txt"), 1);
}

TEST_F(SoundTest, StartUpLoadsTheGeneralListMakesThePoolsAndPlacesTheListener) {
  org2n[org2::FirstTimeAL] = 1;
  StartWithTones(64);
  EXPECT_EQ(org2n[org2::FirstTimeAL], 0);
  EXPECT_EQ(org2n[org2::SoundE], 1);
  EXPECT_EQ(Zvu_Last[0], 63);
  for (unsigned s : ZSrcChain) EXPECT_TRUE(alIsSource(s));
  for (unsigned s : ZSrcHero) EXPECT_TRUE(alIsSource(s));
  for (unsigned s : ZSrcMainKot) EXPECT_TRUE(alIsSource(s));
  // The orientation is six floats, the look direction and then the up direction: at[2] = -1 looks
  // along negative z and at[4] = 1 points up along y.
  float gain = 0, at[6] = {};
  alGetListenerf(AL_GAIN, &gain);
  alGetListenerfv(AL_ORIENTATION, at);
  EXPECT_FLOAT_EQ(gain, 1);
  EXPECT_FLOAT_EQ(at[2], -1);
  EXPECT_FLOAT_EQ(at[4], 1);
  EXPECT_FLOAT_EQ(alGetFloat(AL_SPEED_OF_SOUND), 343);
  EXPECT_FLOAT_EQ(alGetFloat(AL_DOPPLER_VELOCITY), 1);
  EXPECT_NE(Log().find("sound: on"), std::string::npos);
  // TearDown calls this again, so it must stand a second call after everything has been released.
  KillALData();
  EXPECT_EQ(NeedKillALData, 0);
  EXPECT_EQ(pDevice, nullptr);
  EXPECT_EQ(Zvu_[0], nullptr);
  EXPECT_EQ(NotSound(), 1);
}

// NotSound answers 1 when sound is off or an OpenAL error is pending. Asking also consumes the
// error, so the same question straight afterwards gives 0 again.
TEST_F(SoundTest, NotSoundSwallowsExactlyOneError) {
  StartWithTones(4);
  EXPECT_EQ(NotSound(), 0);
  alSourcei(0xFFFFFF, AL_LOOPING, 1);  // no such source
  EXPECT_EQ(NotSound(), 1);
  EXPECT_EQ(NotSound(), 0);
  // Switched off at run time: nothing is done, and at exit no source can be freed.
  org2n[org2::SoundE] = 0;
  EXPECT_EQ(NotSound(), 1);
  EXPECT_EQ(ZSrc_State(ZSrcChain[0]), 0);
  EXPECT_EQ(ZSrcChain_Free(), 0);
  EXPECT_TRUE(alIsSource(ZSrcChain[0]));
  // The device and context must be closed even though the switch is off and the sources could not
  // be freed one by one.
  KillALData();
  EXPECT_EQ(pDevice, nullptr);
  EXPECT_EQ(pContext, nullptr);
}

TEST_F(SoundTest, ADeviceThatRefusesAContextLeavesSoundOffWithTheMessage) {
  // A loopback context also needs a channel layout and a sample type. With only the frequency
  // given, the device opens but the context is refused.
  static const ALCint noFormat[] = {ALC_FREQUENCY, 22050, 0};
  SoundDeviceHook hook = {sndtest::OpenLoopback, noFormat};
  SoundSetDeviceHook(&hook);
  plat::TestClearMessageBoxes();
  // This helper does not assert that sound came on, which StartWithTones would do and so end the
  // test here.
  StartWithTonesExpectingOff();
  EXPECT_EQ(org2n[org2::SoundE], 0);
  EXPECT_EQ(plat::TestMessageBoxCount(), 1);
  EXPECT_EQ(std::string(plat::TestLastMessageBoxText()).find("ALC error: "), 0u);
  EXPECT_NE(pDevice, nullptr);  // the device stays open until the exit
  EXPECT_EQ(NotSound(), 1);
}

// The device works here and only the general list is missing. The calls after the start check that
// requests and per-frame work do nothing while sound is off, and that a queued sound leaves its
// queue entry at 0.
TEST_F(SoundTest, ABadGeneralListLeavesSoundOffForTheRun) {
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/none.txt");
  StartOpenAL();
  EXPECT_EQ(org2n[org2::SoundE], 0);
  EXPECT_EQ(org2n[org2::GeneralZvuE], 0);
  EXPECT_EQ(NeedKillALData, 0);
  EXPECT_NE(Log().find("base/none.txt did not load, sound stays off"), std::string::npos) << Log();
  EXPECT_EQ(NotSound(), 1);
  EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, mV3(1, 0, 0), 0, 1, 0, 1, 1), 0);
  ZSrcChain_zz_Init();
  ZSrcChain_Zakaz(0, 0, 1, 1, 1);
  EXPECT_EQ(ZSrcChain_zz1[0][0], 0);
  EXPECT_EQ(ZSrc_State(ZSrcChain[0]), 0);
  ZSrc_SwitchToGame(0);
  ZSrc_SwitchToMenu(0);
  ZSrcMainKot_StartKadrProc();
  KillALData();
}

// The box names what is missing here, in the chosen language of the message base.
TEST_F(SoundTest, NoDeviceLeavesSoundOffWithTheMessage) {
  std::filesystem::create_directory(dir_ + "/base");
  // The test runs inside the scratch folder, so the message base is copied there to be found under
  // its relative path.
  std::filesystem::copy_file(std::string(ZOR_TEST_DATA) + "/base/msgbase.txt", dir_ + "/base/msgbase.txt");
  ASSERT_EQ(LoadMsgBase(), 1);
  SoundDeviceHook none = {[](const char*) -> ALCdevice* { return nullptr; }, nullptr};
  SoundSetDeviceHook(&none);
  const int english = org2n[org2::EngText];
  const struct {
    int english;
    const char* text;
  } cases[] = {
      {1, "No OpenAL sound output device: the game runs without sound."},
      {0, "\xcd\xe5\xf2 \xf3\xf1\xf2\xf0\xee\xe9\xf1\xf2\xe2\xe0 \xe2\xfb\xe2\xee\xe4\xe0 "
          "\xe7\xe2\xf3\xea\xe0 OpenAL: \xe8\xe3\xf0\xe0 \xef\xee\xe9\xe4\xe5\xf2 "
          "\xe1\xe5\xe7 \xe7\xe2\xf3\xea\xe0."},
  };
  for (const auto& c : cases) {
    org2n[org2::EngText] = c.english;
    // Empties the record before each start, so a count of 1 means this start showed exactly one
    // box.
    plat::TestClearMessageBoxes();
    StartOpenAL();
    EXPECT_EQ(org2n[org2::SoundE], 0);
    EXPECT_EQ(NeedKillALData, 0);
    EXPECT_EQ(plat::TestMessageBoxCount(), 1);
    EXPECT_STREQ(plat::TestLastMessageBoxText(), c.text);
    EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "Error");
  }
  // Headless, the box is a log line.
  EXPECT_NE(Log().find("MessageBox [Error]: No OpenAL sound output device"), std::string::npos) << Log();
  FreeMsgBase();
  org2n[org2::EngText] = english;
}

// The assembled game data: the general list loads and every named sound decodes.
TEST_F(SoundTest, TheDefaultGeneralListStartsSound) {
  const std::filesystem::path data = ZOR_GAME_DATA;
  if (!std::filesystem::exists(data / "zvu" / "63.wav")) GTEST_SKIP() << "game data not generated";
  ASSERT_EQ(chdir(data.c_str()), 0);
  SoundSetDeviceHook(nullptr);  // the null back end, as the game runs
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  EXPECT_EQ(NeedKillALData, 1) << Log();
  EXPECT_EQ(Zvu_Last[0], 63);
  for (int i = 0; i <= 63; ++i) {
    ALint size = 0;
    alGetBufferi(Zvu_[0][i], AL_SIZE, &size);
    // A silent slot is 4 bytes long, so anything larger shows that a real WAV was decoded into the
    // slot.
    EXPECT_GT(size, 4) << i;
  }
  KillALData();
  ASSERT_EQ(chdir(dir_.c_str()), 0);
}

// Mangled lists (bytes changed, cut, repeated) load or fail, and never leave an error behind.
TEST_F(SoundTest, MangledListsNeverBreakTheLoader) {
  StartWithTones(4);
  const std::string good = ListText(3, 3, {{0, 0, "t.wav"}, {2, 1, "x"}, {1, 0, "t.wav"}}, true);
  const char noise[] = "0123456789-\r\n \t.wavx";
  // The fixed seed gives the same 300 mangled lists on every run, so a failing round number can be
  // reproduced.
  unsigned seed = 1;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so they are dropped before the
    // modulo operations use the value.
    return (seed >> 8) & 0xFFFF;
  };
  for (int round = 0; round < 300; ++round) {
    std::string t = good;
    const int edits = 1 + static_cast<int>(next() % 4);
    // A cut at position 0 empties the text, and a further edit would then take a remainder by
    // zero, so the loop stops.
    for (int e = 0; e < edits && !t.empty(); ++e) {
      const size_t at = next() % t.size();
      switch (next() % 3) {
        case 0:
          // The size less one keeps the string's closing null out of the choice.
          t[at] = noise[next() % (sizeof noise - 1)];
          break;
        case 1:
          t.resize(at);
          break;
        default:
          // Repeats up to 39 bytes in place: at 10 with length 5, bytes 10 to 14 appear twice.
          // substr shortens the piece at the end of the text.
          t.insert(at, t.substr(at, next() % 40));
          break;
      }
    }
    Write("list.txt", t);
    const int r = LoadZvuGru("list.txt");
    EXPECT_TRUE(r == 0 || r == 1);
    EXPECT_EQ(alGetError(), AL_NO_ERROR) << round;
  }
  // After all rounds sound must still be on, with no error pending.
  EXPECT_EQ(NotSound(), 0);
}
