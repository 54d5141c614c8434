// Shared parts of the fuzz targets: a scratch folder per process (the
// current folder and the log folder while the target runs, removed at exit),
// inputs written there as files, and inputs that carry several files.
//
// A several-file input is the main file, then for every further file a line
// "====" and a line with its name, then its bytes:
//   <main file>\n====\nmesh/a.txt\n<bytes of mesh/a.txt>
// Names are relative, of letters, digits and "._-/", without "..".
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/log.h"

namespace fuzz {

inline std::string& ScratchName() {
  static std::string dir;
  return dir;
}

inline void RemoveScratch() {
  if (ScratchName().empty()) return;
  const std::string cmd = "rm -rf '" + ScratchName() + "'";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", ScratchName().c_str());
}

// Makes the scratch folder (under $TMPDIR, else /tmp) the current and the
// log folder, once a process.
inline const std::string& Scratch() {
  std::string& dir = ScratchName();
  if (dir.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/zor_fuzz_XXXXXX";
    if (!mkdtemp(&tmpl[0])) std::abort();
    dir = tmpl;
    if (chdir(dir.c_str()) != 0) std::abort();
    LogSetFolder(dir.c_str());
    setenv("ZOR_HEADLESS", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::atexit(RemoveScratch);
  }
  return dir;
}

// Back in the scratch folder with a fresh log (readers may change folder).
inline void Fresh() {
  if (chdir(Scratch().c_str()) != 0) std::abort();
  std::remove((Scratch() + "/log.txt").c_str());
  LogResetCounters();
}

inline bool SafeName(const std::string& n) {
  if (n.empty() || n[0] == '/' || n.size() > 100 || n.find("..") != std::string::npos) return false;
  for (char c : n) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return true;
}

// Writes bytes as a file of the scratch folder (making its subfolders);
// the full path.
inline std::string Write(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Scratch() + "/" + name;
  for (size_t s = name.find('/'); s != std::string::npos; s = name.find('/', s + 1))
    mkdir((Scratch() + "/" + name.substr(0, s)).c_str(), 0700);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return path;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return path;
}

inline std::string Write(const std::string& name, const std::string& text) {
  return Write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Writes a several-file input: the main file as mainName, the others under
// their own names (unsafe names are skipped). Files of the previous input
// are removed first. The full path of the main file.
inline std::string WriteFiles(const std::string& mainName, const uint8_t* data, size_t size) {
  static std::vector<std::string> last;
  for (const std::string& n : last) std::remove((Scratch() + "/" + n).c_str());
  last.clear();
  const std::string in(reinterpret_cast<const char*>(data), size);
  static const std::string kSep = "\n====\n";
  size_t end = in.find(kSep);
  const std::string mainPath = Write(mainName, in.substr(0, end));
  last.push_back(mainName);
  while (end != std::string::npos) {
    const size_t nameAt = end + kSep.size();
    const size_t nameEnd = in.find('\n', nameAt);
    if (nameEnd == std::string::npos) break;
    std::string name = in.substr(nameAt, nameEnd - nameAt);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    end = in.find(kSep, nameEnd + 1);
    const size_t bodyEnd = end == std::string::npos ? in.size() : end;
    if (!SafeName(name)) continue;
    Write(name, in.substr(nameEnd + 1, bodyEnd - nameEnd - 1));
    last.push_back(name);
  }
  return mainPath;
}

// Fills an empty tape with the input's bytes after the first (the first
// picks what the target does); no bytes after it leave the tape empty.
inline void TapeOfRest(ByteLenta& tape, const uint8_t* data, size_t size) {
  if (size <= 1) return;
  tape.MAlloc(unsigned(size - 1), 1);
  std::memcpy(tape.data, data + 1, size - 1);
}

// Small checksum of read-back values, kept so the reads are not optimised away.
inline volatile unsigned& Sink() {
  static volatile unsigned s = 0;
  return s;
}
template <typename T>
inline void Use(const T& v) {
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&v);
  unsigned s = Sink();
  for (size_t i = 0; i < sizeof(T); ++i) s = s * 31 + b[i];
  Sink() = s;
}

}  // namespace fuzz
