// Short test tones and sound lists on OpenAL Soft: the bytes of a square-tone
// WAV, the list text naming them, and a loopback device (playback advances
// only as samples are rendered) for the sound's device hook.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <string>
#include <vector>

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
// The device hook that opens the loopback device.
inline const SoundDeviceHook* LoopbackHook() {
  static const SoundDeviceHook hook = {OpenLoopback, LoopbackAttrs()};
  return &hook;
}

// A 16-bit mono 22050 Hz square tone of `samples` samples as WAV bytes.
inline std::string ToneWav(int samples) {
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
  return b;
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

// A list of group `group` with `count` slots, each the tone at wav.
inline std::string ToneList(int group, int count, const std::string& wav) {
  std::vector<Entry> e;
  for (int i = 0; i < count; ++i) e.push_back({i, 0, wav});
  return ListText(group, count, e);
}

}  // namespace sndtest
