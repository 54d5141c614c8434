// The OpenAL device and context, the ten buffer groups, the sound list reader
// and the start-up and shut-down of the sound layer.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/config.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/system.h"
#include "sound/remsnd.h"
#include "sound/sound.h"

// Brings the sound layer up and down and owns its device, context and buffer groups. StartOpenAL
// opens the device, loads the general list through LoadZvuGru, makes the source pools and sets the
// listener; a failure on the way turns SoundE off. Each group in Zvu_ is an array of OpenAL buffer
// names in which 0 marks an empty slot. KillALData takes it all down in reverse: sources, then
// buffers, then context and device. A null pContext means that no OpenAL call may be made.
ALCdevice* pDevice = nullptr;
ALCcontext* pContext = nullptr;
unsigned* Zvu_[Zvu_GruKlv] = {};
// The last valid index of each group, not the count; an empty group made by ZvuCreateGru has -1.
short Zvu_Last[Zvu_GruKlv] = {};
// Two 16-bit samples of silence, uploaded for list entries marked silent.
unsigned char DefaultWAV[4] = {0, 0, 0, 0};
int NeedKillALData = 0;

namespace {

ALCdevice* OpenDeviceDefault(const char* name) { return alcOpenDevice(name); }
SoundDeviceHook gHook = {OpenDeviceDefault, nullptr};
int gAlutOn = 0;

void LogListFail(const char* path, const char* why) {
  LogInfo("\n%s.. sound list %s: %s, load failed\n", MixDateCh(0, 0, 1), path, why);
}

// Every pool source, for the detach before a group's buffers go.
void DetachGroup(const unsigned* slots, int count) {
  unsigned* pools[3] = {ZSrcChain, ZSrcHero, ZSrcMainKot};
  const int sizes[3] = {ZSrcChain_Last + 1, ZSrcHero_Last + 1, ZSrcMainKot_Last + 1};
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < sizes[p]; ++i) {
      const unsigned s = pools[p][i];
      if (s == 0 || !alIsSource(s)) continue;
      ALint b = 0;
      alGetSourcei(s, AL_BUFFER, &b);
      if (b == 0) continue;
      for (int k = 0; k < count; ++k)
        if (slots[k] != 0 && slots[k] == static_cast<unsigned>(b)) {
          // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
          alSourceStop(s);
          alSourcei(s, AL_BUFFER, 0);
          break;
        }
    }
}

}  // namespace

bool ZvuAlutReady() {
  // ALUT is started on first use and without a context, since this layer makes its own. A failed
  // start is tried again at the next call.
  if (!gAlutOn) gAlutOn = alutInitWithoutContext(nullptr, nullptr) == AL_TRUE ? 1 : 0;
  return gAlutOn != 0;
}

namespace {

const int kMaxSampleRate = 768000;
// Message-base text of the box shown when no output device opens.
const int kMsgNoSoundDevice = 230;

// The top byte is made unsigned before the shift, because a value of 128 or more would not fit a
// signed int.
unsigned Le32(const unsigned char* b) { return b[0] | b[1] << 8 | b[2] << 16 | unsigned(b[3]) << 24; }
unsigned Be32(const unsigned char* b) { return b[3] | b[2] << 8 | b[1] << 16 | unsigned(b[0]) << 24; }

// 0 when a RIFF chunk or the AU data size reaches past the end of the file
// (freealut would allocate what the header claims).
int SoundSizesFit(const std::string& path) {
  ByteLenta t;
  if (!GetByteLenta(t, path, "", "", 0) || t.data == nullptr) return 1;  // freealut says why
  const unsigned char* u = t.data;
  const unsigned long long n = t.size;
  if (n >= 12 && std::memcmp(u, "RIFF", 4) == 0 && std::memcmp(u + 8, "WAVE", 4) == 0) {
    for (unsigned long long at = 12; at + 8 <= n;) {
      const unsigned long long len = Le32(u + at + 4);
      // Compared with the bytes left after the 8-byte chunk header: in a file of 100 bytes a chunk
      // at 36 may hold 56 bytes, but not 57.
      if (len > n - at - 8) {
        LogInfo("\n Sound file %s: a chunk of %llu bytes reaches past the end\n", path.c_str(), len);
        return 0;
      }
      // RIFF pads odd chunks to an even length: 5 bytes of data move the position by 14.
      at += 8 + len + (len & 1);
    }
  } else if (n >= 16 && std::memcmp(u, ".snd", 4) == 0) {
    const unsigned long long off = Be32(u + 4), len = Be32(u + 8);
    // The offset is tested first so that n - off cannot wrap. All bits set is the AU mark for an
    // unknown size and is let through.
    if (off > n || (len != 0xFFFFFFFFu && len > n - off)) {
      LogInfo("\n Sound file %s: the data size reaches past the end\n", path.c_str());
      return 0;
    }
  }
  return 1;
}

}  // namespace

void* ZvuLoadSoundFile(const std::string& path, ALenum* format, ALsizei* size, ALfloat* freq) {
  if (!ZvuAlutReady() || !SoundSizesFit(path)) return nullptr;
  void* data = alutLoadMemoryFromFile(path.c_str(), format, size, freq);
  // Written as a negated range so that a rate that is not a number is refused too. On success the
  // caller owns the data and releases it with free.
  if (data != nullptr && !(*freq >= 1 && *freq <= kMaxSampleRate)) {
    LogInfo("\n Sound file %s: sample rate %.0f outside 1..%d\n", path.c_str(), double(*freq),
            kMaxSampleRate);
    std::free(data);
    return nullptr;
  }
  return data;
}

void SoundSetDeviceHook(const SoundDeviceHook* hook) {
  if (hook == nullptr) {
    gHook.open = OpenDeviceDefault;
    gHook.contextAttrs = nullptr;
  } else {
    gHook = *hook;
    // A hook may bring only context attributes; the usual open function then fills the gap.
    if (gHook.open == nullptr) gHook.open = OpenDeviceDefault;
  }
}

int NotSound() {
  if (org2n[org2::SoundE] == 0) return 1;
  if (pContext == nullptr) return 1;
  // Reading the error also clears it, so a pending error silences one call and the next can go on.
  // The context is tested first because alGetError needs one.
  return alGetError() != AL_NO_ERROR ? 1 : 0;
}

bool CheckALCError() {
  const ALCenum e = alcGetError(pDevice);
  if (e == ALC_NO_ERROR) return true;
  const char* s = alcGetString(pDevice, e);
  const std::string text = std::string("ALC error: ") + (s ? s : "");
  plat::MessageBox(nullptr, text.c_str(), "Error", plat::MB_OK | plat::MB_ICONWARNING);
  return false;
}

bool CheckALError() {
  const ALenum e = alGetError();
  if (e == AL_NO_ERROR) return true;
  const char* s = alGetString(e);
  const std::string text = std::string("OpenAL error: ") + (s ? s : "");
  plat::MessageBox(nullptr, text.c_str(), "Error", plat::MB_OK | plat::MB_ICONWARNING);
  return false;
}

bool InitializeOpenAL() {
  // The device of the original platform first; elsewhere the default one.
  pDevice = gHook.open("DirectSound3D");
  if (pDevice == nullptr) pDevice = gHook.open(nullptr);
  if (pDevice == nullptr) {
    plat::MessageBox(nullptr, MsgBase(kMsgNoSoundDevice), "Error",
                     plat::MB_OK | plat::MB_ICONWARNING);
    return false;
  }
  // Clears an older error so that the check after alcCreateContext sees only its own.
  alcGetError(pDevice);
  pContext = alcCreateContext(pDevice, gHook.contextAttrs);
  if (!CheckALCError()) {
    if (pContext) alcDestroyContext(pContext);
    pContext = nullptr;
    return false;
  }
  if (pContext == nullptr) return false;
  alcMakeContextCurrent(pContext);
  if (alcGetError(pDevice) != ALC_NO_ERROR) return false;
  // The listener looks along negative z with y up; the first three numbers are the view, the last
  // three the up vector.
  const float at[6] = {0, 0, -1, 0, 1, 0};
  alListener3f(AL_POSITION, 0, 0, 0);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  alListenerfv(AL_ORIENTATION, at);
  return true;
}

bool InitOpenAL() {
  if (!InitializeOpenAL()) return false;
  alGetError();
  alListenerf(AL_GAIN, 1.0f);
  alDopplerFactor(1.0f);
  // OpenAL 1.1 multiplies the speed of sound by the Doppler velocity.
  alSpeedOfSound(343.0f);
  alDopplerVelocity(1.0f);
  return true;
}

void DestroyOpenAL() {
  if (pContext != nullptr) {
    // Buffers go while the context is still current; the context is then released before it is
    // destroyed, and the device is closed last.
    for (auto& b : Buffers) alDeleteBuffers(1, &b.second.ID);
  }
  Buffers.clear();
  if (pContext != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(pContext);
    pContext = nullptr;
  }
  if (pDevice != nullptr) {
    alcCloseDevice(pDevice);
    pDevice = nullptr;
  }
  if (gAlutOn) {
    alutExit();
    gAlutOn = 0;
  }
}

void ExitOpenAL() { DestroyOpenAL(); }

int Zvu_BufInAdr(int group, int index) {
  if (group < 0 || group >= Zvu_GruKlv || Zvu_[group] == nullptr) return 0;
  return index >= 0 && index <= Zvu_Last[group] ? 1 : 0;
}

void ZvuResetGru(int group) {
  if (group < 0 || group >= Zvu_GruKlv || Zvu_[group] == nullptr) return;
  unsigned* slots = Zvu_[group];
  const int count = Zvu_Last[group] + 1;
  if (pContext != nullptr) {
    // OpenAL keeps a buffer that a source holds, even a stopped one.
    DetachGroup(slots, count);
    for (int i = 0; i < count; ++i)
      if (slots[i] != 0 && alIsBuffer(slots[i])) alDeleteBuffers(1, &slots[i]);
  }
  // The names are zeroed even without a context, so no slot keeps a dead one. The array itself
  // stays for reuse.
  for (int i = 0; i < count; ++i) slots[i] = 0;
}

void ZvuCreateGru(int group, int count) {
  if (group < 0 || group >= Zvu_GruKlv || count < 0 || count > 32767) return;
  if (Zvu_[group] != nullptr) {
    ZvuResetGru(group);
    delete[] Zvu_[group];
    Zvu_[group] = nullptr;
  }
  // The limit of 32767 keeps the last index within a short.
  Zvu_Last[group] = static_cast<short>(count - 1);
  // The slots start at 0, meaning empty. A count of 0 still gets one element, so the group exists,
  // but Zvu_BufInAdr accepts no index in it.
  Zvu_[group] = new unsigned[count > 0 ? count : 1]();
}

int LoadZvuGru(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  if (pContext == nullptr) return 0;
  alGetError();  // an earlier error must not fail this load
  std::string line;
  StreamReadLine(in, line);
  int group = 0, count = 0;
  if (!(in >> group >> count)) {
    LogListFail(path, "no group and count");
    return 0;
  }
  if (group < 0 || group >= Zvu_GruKlv) {
    LogListFail(path, "group outside 0..9");
    return 0;
  }
  if (count < 0 || count > 32767) {
    LogListFail(path, "bad entry count");
    return 0;
  }
  StreamEatLineEnd(in);
  StreamReadLine(in, line);  // default path, not used
  // A negative slot index anywhere refuses the list before the group is
  // touched; a list cut short still loads part way, below.
  const std::streampos entries = in.tellg();
  // The first pass only reads. Each entry is a line, a pair of numbers and three more lines, and
  // the second pass must step through them in the same way.
  for (int e = 0; e < count; ++e) {
    StreamReadLine(in, line);
    int index = 0, silent = 0;
    if (!(in >> index >> silent)) break;
    if (index < 0) {
      LogListFail(path, "negative slot index");
      return 0;
    }
    StreamEatLineEnd(in);
    for (int k = 0; k < 3; ++k) StreamReadLine(in, line);
  }
  // A short list leaves the stream in a failed state, in which seekg would do nothing.
  in.clear();
  in.seekg(entries);
  ZvuCreateGru(group, count);
  unsigned* slots = Zvu_[group];
  for (int e = 0; e < count; ++e) {
    StreamReadLine(in, line);
    int index = 0, silent = 0;
    if (!(in >> index >> silent)) {
      LogListFail(path, "entry cut short");
      return 0;
    }
    // An index past the end goes to the last slot: 12 in a group of 10 becomes 9. A second such
    // entry then meets a taken slot and stops the load.
    if (index > count - 1) index = count - 1;
    StreamEatLineEnd(in);
    std::string wav;
    StreamReadLine(in, wav);
    wav = TextTrimS(wav);
    if (wav.size() > 127) wav.resize(127);
    StreamReadLine(in, line);
    StreamReadLine(in, line);
    if (slots[index] != 0) {
      LogListFail(path, ("slot " + IntToS(index) + " given twice").c_str());
      return 0;
    }
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR || b == 0) {
      LogListFail(path, "no buffer");
      return 0;
    }
    // Stored before the file is decoded, so on a failure below the buffer already belongs to the
    // group and ZvuResetGru can delete it.
    slots[index] = b;
    if (silent != 0) {
      alBufferData(b, AL_FORMAT_MONO16, DefaultWAV, sizeof DefaultWAV, 22050);
      continue;
    }
    ALenum format = 0;
    ALsizei size = 0;
    ALfloat freq = 0;
    void* data = ZvuLoadSoundFile(wav, &format, &size, &freq);
    if (data == nullptr || size <= 0 || freq < 1) {
      std::free(data);
      LogListFail(path, ("cannot decode " + wav).c_str());
      return 0;
    }
    alBufferData(b, format, data, size, static_cast<ALsizei>(freq));
    // alBufferData has made its own copy, so the decoded data can go at once.
    std::free(data);
  }
  // Catches an error from the last upload, as no further entry follows to check it.
  if (alGetError() != AL_NO_ERROR) {
    LogListFail(path, "OpenAL refused an upload");
    return 0;
  }
  return 1;
}

void StartOpenAL() {
  org2n[org2::FirstTimeAL] = 0;
  if (!InitOpenAL()) {
    org2n[org2::SoundE] = 0;
    NeedKillALData = 0;
    LogInfo("\n%s.. sound: no device or context, sound stays off\n", MixDateCh(0, 0, 1));
    return;
  }
  org2n[org2::SoundE] = 1;
  if (!LoadZvuGru(general_zvu_list0.s)) {
    org2n[org2::GeneralZvuE] = 0;
    org2n[org2::SoundE] = 0;
    NeedKillALData = 0;
    LogInfo("\n%s.. sound: the general list %s did not load, sound stays off\n", MixDateCh(0, 0, 1),
            general_zvu_list0.s);
    // The device is already open here and the group may be partly filled, so everything is taken
    // down again.
    KillALData();
    return;
  }
  if (!ZSrcChain_Init() || !ZSrcHero_Init() || !ZSrcMainKot_Init()) {
    org2n[org2::SoundE] = 0;
    NeedKillALData = 0;
    LogInfo("\n%s.. sound: sources could not be made, sound stays off\n", MixDateCh(0, 0, 1));
    KillALData();
    return;
  }
  SetListener(ListenerPos0, ListenerVel0, ListenerOriAt0, ListenerOriUp0);
  // Set only when device, list and sources have all succeeded.
  NeedKillALData = 1;
  const char* dev = alcGetString(pDevice, ALC_DEVICE_SPECIFIER);
  LogInfo("\n%s.. sound: on (%s), general list %s\n", MixDateCh(0, 0, 1), dev ? dev : "",
          general_zvu_list0.s);
}

void KillALData() {
  // Sources go before the groups, since OpenAL does not delete a buffer that a source still holds.
  ZSrcChain_Free();
  ZSrcHero_Free();
  ZSrcMainKot_Free();
  for (int g = 0; g < Zvu_GruKlv; ++g)
    if (Zvu_[g] != nullptr) {
      ZvuResetGru(g);
      delete[] Zvu_[g];
      Zvu_[g] = nullptr;
      Zvu_Last[g] = 0;
    }
  ExitOpenAL();
  // The context took its sources with it.
  for (unsigned& s : ZSrcChain) s = 0;
  for (unsigned& s : ZSrcHero) s = 0;
  for (unsigned& s : ZSrcMainKot) s = 0;
  NeedKillALData = 0;
}
