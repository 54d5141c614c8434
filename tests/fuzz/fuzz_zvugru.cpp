// A sound list, with the WAV files it names carried in the input, loaded
// into its group on an OpenAL Soft loopback device.
// Game seeds: data/base/zvu_sbr*.txt
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_util.h"
#include "sound/sound.h"

namespace {

ALCdevice* OpenLoopback(const char*) {
  static auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  return open ? open(nullptr) : nullptr;
}

void NeedDevice() {
  static const bool ok = [] {
    static const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                   ALC_SHORT_SOFT, ALC_FREQUENCY, 22050, 0};
    static const SoundDeviceHook hook = {OpenLoopback, attrs};
    SoundSetDeviceHook(&hook);
    return InitOpenAL();
  }();
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  NeedDevice();
  const std::string list = fuzz::WriteFiles("list.txt", data, size);
  if (LoadZvuGru(list.c_str())) {
    for (int g = 0; g < Zvu_GruKlv; ++g)
      for (int i = 0; i <= Zvu_Last[g] && Zvu_[g]; ++i) fuzz::Use(Zvu_BufInAdr(g, i));
  }
  for (int g = 0; g < Zvu_GruKlv; ++g) ZvuResetGru(g);
  alGetError();
  return 0;
}
