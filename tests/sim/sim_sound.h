// Real sound for the simulation tests: the general list of short tones on
// OpenAL Soft, either a loopback device (nothing is rendered, so a started
// source stays playing and later chain orders wait in the queue) or the
// default device (the null backend under the tests).
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "sound/sound.h"

namespace simfx {

class SimSound {
 public:
  // Starts sound with `count` tones in group 0; 1 when sound is on.
  int Start(const std::string& folder, bool loopback, int count = 64) {
    savedList_ = general_zvu_list0;
    savedOn_ = org2n[org2::SoundE];
    WriteTone(folder + "/t.wav");
    std::string list = "sim list\n0\n" + std::to_string(count) + "\nnone\n";
    for (int i = 0; i < count; ++i)
      list += "entry\n" + std::to_string(i) + "\n0\n  " + folder + "/t.wav  \n-\n-\n";
    std::ofstream(folder + "/general.txt", std::ios::binary) << list;
    std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s",
                  (folder + "/general.txt").c_str());
    static const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                   ALC_SHORT_SOFT, ALC_FREQUENCY, 22050, 0};
    static const SoundDeviceHook hook = {OpenLoopback, attrs};
    SoundSetDeviceHook(loopback ? &hook : nullptr);
    started_ = true;
    StartOpenAL();
    return NotSound() ? 0 : 1;
  }
  ~SimSound() {
    if (!started_) return;
    KillALData();
    SoundSetDeviceHook(nullptr);
    general_zvu_list0 = savedList_;
    org2n[org2::SoundE] = savedOn_;
  }
  // Orders on a chain channel: the one playing plus those waiting.
  static int ChainOrders(int channel) {
    int k = ZSrc_IsPlaying(ZSrcChain[channel]);
    for (int (*place)[3] : {ZSrcChain_zz1, ZSrcChain_zz2, ZSrcChain_zz3, ZSrcChain_zz4,
                            ZSrcChain_zz5})
      k += place[channel][0] != 0;
    return k;
  }

 private:
  static ALCdevice* OpenLoopback(const char*) {
    static auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    return open ? open(nullptr) : nullptr;
  }
  // 100 ms of a 16-bit mono 22050 Hz square tone.
  static void WriteTone(const std::string& path) {
    const int samples = 2205;
    std::string b = "RIFF";
    auto u32 = [&b](unsigned v) {
      for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&b](unsigned v) {
      b += static_cast<char>(v & 0xFF);
      b += static_cast<char>((v >> 8) & 0xFF);
    };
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
    for (int i = 0; i < samples; ++i) u16(static_cast<unsigned>(i % 50 < 25 ? 8000 : -8000) & 0xFFFF);
    std::ofstream(path, std::ios::binary) << b;
  }
  t_Str128 savedList_;
  int savedOn_ = 0;
  bool started_ = false;
};

}  // namespace simfx
