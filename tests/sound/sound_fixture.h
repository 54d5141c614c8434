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
#include <sstream>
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

namespace sndtest {

inline ALCdevice* OpenLoopback(const char*) {
  static auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  return open ? open(nullptr) : nullptr;
}
inline const ALCint* LoopbackAttrs() {
  static const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT, ALC_FREQUENCY, 22050, 0};
  return attrs;
}

// One list entry: slot, silent flag, WAV path.
struct Entry {
  int index, silent;
  std::string wav;
};

// Sound list text in the list layout; crlf gives CRLF line ends.
inline std::string ListText(int group, int count, const std::vector<Entry>& entries, bool crlf = false) {
  const char* nl = crlf ? "\r\n" : "\n";
  std::string s = std::string("test list") + nl + std::to_string(group) + nl + std::to_string(count) + nl + "none" + nl;
  for (const Entry& e : entries)
    s += "entry" + std::string(nl) + std::to_string(e.index) + nl + std::to_string(e.silent) + nl + "  " + e.wav +
         "  " + nl + "-" + nl + "-" + nl;
  return s;
}

}  // namespace sndtest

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
    SoundDeviceHook hook = {sndtest::OpenLoopback, sndtest::LoopbackAttrs()};
    SoundSetDeviceHook(&hook);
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
  void WriteWav(const std::string& name, int samples) const {
    std::string b;
    auto u32 = [&b](unsigned v) {
      for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](unsigned v) {
      b += static_cast<char>(v & 0xFF);
      b += static_cast<char>((v >> 8) & 0xFF);
    };
    b += "RIFF";
    u32(36 + samples * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    b += "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(static_cast<unsigned>((i % 50 < 25 ? 8000 : -8000)) & 0xFFFF);
    Write(name, b);
  }
  // The general list: count slots, each the test tone.
  void StartWithTones(int count = 64) {
    StartWithTonesExpectingOff(count);
    ASSERT_EQ(NeedKillALData, 1) << Log();
  }
  void StartWithTonesExpectingOff(int count = 4) {
    std::vector<sndtest::Entry> e;
    for (int i = 0; i < count; ++i) e.push_back({i, 0, "t.wav"});
    Write("general.txt", sndtest::ListText(0, count, e));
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
  std::string Log() const {
    std::ifstream in(dir_ + "/log.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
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
