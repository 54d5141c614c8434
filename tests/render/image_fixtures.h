// Small image fixtures written from bytes, and a per-test temporary folder
// that is the current folder while the test runs.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/log.h"

namespace imgfx {

typedef std::vector<unsigned char> Bytes;

// 18-byte TGA header plus an optional image ID.
inline Bytes TgaHeader(int type, int w, int h, int bits, bool topFirst, int idLen = 0, int mapType = 0) {
  Bytes b(18, 0);
  b[0] = (unsigned char)idLen;
  b[1] = (unsigned char)mapType;
  b[2] = (unsigned char)type;
  b[12] = (unsigned char)(w & 0xFF);
  b[13] = (unsigned char)(w >> 8);
  b[14] = (unsigned char)(h & 0xFF);
  b[15] = (unsigned char)(h >> 8);
  b[16] = (unsigned char)bits;
  b[17] = topFirst ? 0x20 : 0;
  for (int i = 0; i < idLen; ++i) b.push_back((unsigned char)('a' + i));
  return b;
}

inline Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Uncompressed TGA of rgb(a) pixels given top row first; stored as the
// descriptor says (bottom-up unless topFirst), B, G, R (, A).
inline Bytes TgaRaw(int w, int h, int bits, const Bytes& topDown, bool topFirst) {
  Bytes b = TgaHeader(2, w, h, bits, topFirst);
  const int bpp = bits / 8;
  for (int fr = 0; fr < h; ++fr) {
    const int row = topFirst ? fr : h - 1 - fr;
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &topDown[size_t((row * w + x) * bpp)];
      b.push_back(p[2]);
      b.push_back(p[1]);
      b.push_back(p[0]);
      if (bpp == 4) b.push_back(p[3]);
    }
  }
  return b;
}

inline void WriteFile(const std::string& path, const Bytes& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

inline void WriteText(const std::string& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

inline Bytes ReadFile(const std::string& path) {
  std::ifstream f(path.c_str(), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline unsigned U32(const Bytes& b, size_t at) {
  return unsigned(b[at]) | unsigned(b[at + 1]) << 8 | unsigned(b[at + 2]) << 16 |
         unsigned(b[at + 3]) << 24;
}

// Makes a fresh folder under /tmp the current folder (and the log folder);
// restores both afterwards.
class TempDirTest {
public:
  void Enter() {
    char buf[4096];
    old_ = getcwd(buf, sizeof(buf)) ? buf : "/";
    char tmpl[] = "/tmp/zor_render_XXXXXX";
    const char* d = mkdtemp(tmpl);
    ASSERT_NE(d, nullptr);
    dir_ = d;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    LogSetFolder(dir_.c_str());
    LogResetCounters();
  }
  void Leave() {
    LogSetFolder("");
    if (!old_.empty()) (void)chdir(old_.c_str());
    if (!dir_.empty()) {
      const std::string cmd = "rm -rf '" + dir_ + "'";
      (void)std::system(cmd.c_str());
    }
  }
  std::string Log() const {
    const Bytes b = ReadFile(dir_ + "/log.txt");
    return std::string(b.begin(), b.end());
  }
  const std::string& Dir() const { return dir_; }

private:
  std::string old_, dir_;
};

}  // namespace imgfx
