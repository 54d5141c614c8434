// The dormant sound-object class (see remsnd.h).
#include "sound/remsnd.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

#include <cstdlib>
#include <fstream>

#include "foundation/helpers.h"
#include "sound/sound.h"

// Plays sound files through one OpenAL source per object: Open makes the source and picks a loader
// by extension, then Play, Stop and Move act on that source until Close deletes it. WAV buffers
// are shared through Buffers, so a path already loaded is not decoded again and a buffer outlives
// the source that first used it. Play, Stop, Move and Close do nothing without a live source.
std::map<unsigned, SndInfo> Buffers;

remSnd::remSnd() : mVel{0, 0, 0}, mPos{0, 0, 0}, mLooped(false), mSourceID(0), mStreamed(false) {}
remSnd::~remSnd() {}

std::string ExtractFileExt(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  return TextUpperS(name.substr(dot + 1));
}

bool remSnd::Open(const std::string& path, bool looped, bool streamed) {
  // Opening the stream just proves that the file can be read, so a missing file is turned down
  // before a source is made.
  if (!std::ifstream(path, std::ios::binary)) return false;
  mLooped = looped;
  alGenSources(1, &mSourceID);
  if (!CheckALError()) return false;
  alSourcef(mSourceID, AL_PITCH, 1.0f);
  alSourcef(mSourceID, AL_GAIN, 1.0f);
  // mPos and mVel are read here, so values set before Open take effect; Move later changes the
  // source but not mPos.
  alSourcefv(mSourceID, AL_POSITION, mPos);
  alSourcefv(mSourceID, AL_VELOCITY, mVel);
  alSourcei(mSourceID, AL_LOOPING, mLooped ? AL_TRUE : AL_FALSE);
  const std::string ext = ExtractFileExt(path);
  if (ext == "WAV") return LoadWavFile(path);
  if (ext == "OGG") {
    mStreamed = streamed;
    return LoadOggFile(path, streamed);
  }
  return false;
}

bool remSnd::LoadWavFile(const std::string& path) {
  if (!alIsSource(mSourceID)) return false;
  unsigned buf = 0;
  for (const auto& b : Buffers)
    if (b.second.Filename == path) buf = b.first;
  // 0 can stand for "not found" because OpenAL never gives that name to a generated buffer. Paths
  // are compared as exact text, so two spellings of one file load twice.
  if (buf == 0) {
    alGenBuffers(1, &buf);
    if (!CheckALError()) return false;
    ALenum format = 0;
    ALsizei size = 0;
    ALfloat freq = 0;
    void* data = ZvuLoadSoundFile(path, &format, &size, &freq);
    if (data == nullptr) {
      alDeleteBuffers(1, &buf);
      return false;
    }
    if (!CheckALError()) {
      std::free(data);
      return false;
    }
    alBufferData(buf, format, data, size, static_cast<ALsizei>(freq));
    // alBufferData has copied the samples, so they can go at once.
    std::free(data);
    if (!CheckALError()) return false;
    Buffers[buf] = SndInfo{buf, path, static_cast<unsigned>(freq), static_cast<unsigned>(format)};
  }
  alSourcei(mSourceID, AL_BUFFER, static_cast<ALint>(buf));
  return true;
}

void remSnd::Play() {
  if (alIsSource(mSourceID)) alSourcePlay(mSourceID);
}
void remSnd::Stop() {
  if (alIsSource(mSourceID)) alSourceStop(mSourceID);
}
void remSnd::Move(float x, float y, float z) {
  if (!alIsSource(mSourceID)) return;
  const float p[3] = {x, y, z};
  alSourcefv(mSourceID, AL_POSITION, p);
}
void remSnd::Close() {
  if (!alIsSource(mSourceID)) return;
  alSourceStop(mSourceID);
  alDeleteSources(1, &mSourceID);
  mSourceID = 0;
}

std::string GetSndInfo() {
  // OpenAL can answer null on an error, and building a std::string from null is undefined.
  auto str = [](const char* s) { return std::string(s ? s : ""); };
  std::string r = "ALC info: \n";
  r += "DEFAULT_DEVICE_SPECIFIER: " + str(alcGetString(pDevice, ALC_DEFAULT_DEVICE_SPECIFIER)) + "\n";
  r += "DEVICE_SPECIFIER: " + str(alcGetString(pDevice, ALC_DEVICE_SPECIFIER)) + "\n";
  r += "EXTENSIONS: " + str(alcGetString(pDevice, ALC_EXTENSIONS)) + "\n";
  r += "AL info: \n";
  r += "VERSION: " + str(alGetString(AL_VERSION)) + "\n";
  r += "RENDERER: " + str(alGetString(AL_RENDERER)) + "\n";
  r += "VENDOR: " + str(alGetString(AL_VENDOR)) + "\n";
  r += "EXTENSIONS: " + str(alGetString(AL_EXTENSIONS)) + "\n";
  return r;
}
