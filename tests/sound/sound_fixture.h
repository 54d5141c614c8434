// Shared set-up of the sound tests: a scratch folder with small WAVs and sound
// lists, an OpenAL Soft loopback device (playback advances only as samples
// are rendered), and the switch table, hero, vehicle and log restored.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "platform/system.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "support/read_file.h"
#include "support/sound_tones.h"

class SoundTest : public ::testing::Test {
 protected:
  static const int kWavMs = 100;  // length of the test tone

  void SetUp() override {
    char tmpl[] = "/tmp/zor_sound_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    ASSERT_TRUE(getcwd(cwd_, sizeof cwd_) != nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    LogSetFolder(dir_.c_str());
    LogResetCounters();
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    savedList_ = general_zvu_list0;
    SoundSetDeviceHook(sndtest::LoopbackHook());
    HeroV[1].pos = HeroV[1].vel = mV3(0, 0, 0);
    HeroV[1].look = mV3(0, 0, -1);
    for (int i = 0; i <= tCar::n_Last; ++i) Rulo[Rulo_Player].n[i] = 0;
    for (int i = 0; i <= tCar::nf_Last; ++i) Rulo[Rulo_Player].nf[i] = 0;
    gFrameTime = GFrameTime = 1;
    Rand2Seed(7);
    WriteWav("t.wav", 22050 * kWavMs / 1000);
  }
  void TearDown() override {
    KillALData();
    SoundSetDeviceHook(nullptr);
    general_zvu_list0 = savedList_;
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    gFrameTime = GFrameTime = 1;
    LogSetFolder(nullptr);
    if (chdir(cwd_) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
    std::filesystem::remove_all(dir_);
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(dir_ + "/" + name, std::ios::binary);
    out << bytes;
  }
  // A 16-bit mono 22050 Hz tone of `samples` samples.
  void WriteWav(const std::string& name, int samples) const { Write(name, sndtest::ToneWav(samples)); }
  // The general list: count slots, each the test tone.
  void StartWithTones(int count = 64) {
    StartWithTonesExpectingOff(count);
    ASSERT_EQ(NeedKillALData, 1) << Log();
  }
  void StartWithTonesExpectingOff(int count = 4) {
    Write("general.txt", sndtest::ToneList(0, count, "t.wav"));
    std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "general.txt");
    StartOpenAL();
  }
  // Renders ms of output on the loopback device.
  void Render(int ms) {
    static auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(pDevice, "alcRenderSamplesSOFT"));
    std::vector<short> buf(2 * 22050 * ms / 1000 + 2);
    render(pDevice, buf.data(), 22050 * ms / 1000);
  }
  std::string Log() const { return ReadAll(dir_ + "/log.txt"); }
  static int Buffer(unsigned src) {
    ALint b = 0;
    alGetSourcei(src, AL_BUFFER, &b);
    return b;
  }
  static float SrcF(unsigned src, ALenum what) {
    float v = 0;
    alGetSourcef(src, what, &v);
    return v;
  }

  std::string dir_;
  char cwd_[4096];
  int savedOrg_[7501];
  t_Str128 savedList_;
};
