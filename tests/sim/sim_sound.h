// Real sound for the simulation tests: the general list of short tones on
// OpenAL Soft, either a loopback device (nothing is rendered, so a started
// source stays playing and later chain orders wait in the queue) or the
// default device (the null backend under the tests).
#pragma once
#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "sound/sound.h"
#include "support/sound_tones.h"

namespace simfx {

class SimSound {
 public:
  // Starts sound with `count` tones in group 0; 1 when sound is on.
  int Start(const std::string& folder, bool loopback, int count = 64) {
    savedList_ = general_zvu_list0;
    savedOn_ = org2n[org2::SoundE];
    std::ofstream(folder + "/t.wav", std::ios::binary) << sndtest::ToneWav(2205);  // 100 ms
    std::ofstream(folder + "/general.txt", std::ios::binary) << sndtest::ToneList(0, count, folder + "/t.wav");
    std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s",
                  (folder + "/general.txt").c_str());
    SoundSetDeviceHook(loopback ? sndtest::LoopbackHook() : nullptr);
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
  t_Str128 savedList_;
  int savedOn_ = 0;
  bool started_ = false;
};

}  // namespace simfx
