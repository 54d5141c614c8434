// The dormant sound-object class, its buffer table and the device report;
// no caller creates one.
#pragma once
#include <AL/al.h>

#include <map>
#include <string>

struct SndInfo {
  unsigned ID;  // buffer name
  std::string Filename;
  unsigned Rate;
  unsigned Format;
};
// Buffers made by remSnd, by buffer name; DestroyOpenAL deletes and empties it.
extern std::map<unsigned, SndInfo> Buffers;

class remSnd {
 public:
  float mVel[3];
  float mPos[3];
  bool mLooped;
  unsigned mSourceID;
  bool mStreamed;

  remSnd();
  virtual ~remSnd();
  // Opens a WAV (OGG is not supported): a source with pitch and gain 1 at the
  // record's position and velocity. false when the file or the source fails.
  bool Open(const std::string& path, bool looped, bool streamed);
  bool IsStreamed() const { return mStreamed; }
  void Play();
  void Close();
  void Update() {}
  void Move(float x, float y, float z);
  void Stop();

 private:
  bool LoadWavFile(const std::string& path);
  bool LoadOggFile(const std::string&, bool) { return false; }
  int ReadOggBlock(unsigned, unsigned) { return 0; }
};

// Starts freealut's decoder (no context) on first use; false when it cannot.
bool ZvuAlutReady();
// Decodes a sound file through freealut (the caller frees the samples); null
// when freealut is not ready or does not decode it, and (logged) for a WAV or
// AU file whose chunk sizes claim more bytes than the file holds or whose
// sample rate is outside 1..768000.
void* ZvuLoadSoundFile(const std::string& path, ALenum* format, ALsizei* size, ALfloat* freq);

// The characters after the last '.', upper-cased; empty for an empty name.
std::string ExtractFileExt(const std::string& name);
// The device and OpenAL identification strings, one per line.
std::string GetSndInfo();
