// Character-stream reading of the list and value files.
#include "render/textscan.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Loads a whole file and reads it through a cursor that only moves forward: each reader starts at
// p and leaves it just past what it took, so line and number reads can be mixed. A scan that fails
// returns 0 and leaves its output argument untouched, though the numeric readers may already have
// skipped blanks.
int ReadTextFile(const std::string& path, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return 0;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return 1;
}

void TextScan::skipBlanks() {
  while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == '\r' || s[p] == '\n' ||
                          s[p] == '\v' || s[p] == '\f'))
    ++p;
}

int TextScan::restOfLine(std::string* line) {
  if (p >= s.size()) return 0;
  const size_t e = s.find('\n', p);
  const size_t stop = e == std::string::npos ? s.size() : e;
  size_t len = stop - p;
  if (len > 0 && s[p + len - 1] == '\r') --len;
  if (line != nullptr) line->assign(s, p, len);
  p = e == std::string::npos ? s.size() : e + 1;
  return 1;
}

int TextScan::consumeOne() {
  if (p >= s.size()) return 0;
  if (s[p] == '\r' && p + 1 < s.size() && s[p + 1] == '\n')
    p += 2;
  else
    ++p;
  return 1;
}

int TextScan::readInt(long lo, long hi, long& v) {
  skipBlanks();
  if (p >= s.size()) return 0;
  const char* start = s.c_str() + p;
  char* end = nullptr;
  // strtol leaves errno alone on success, so an old ERANGE would reject a good number.
  errno = 0;
  const long r = std::strtol(start, &end, 10);
  // Tested before p moves, so a refused number is still there to read.
  if (end == start || errno == ERANGE || r < lo || r > hi) return 0;
  p += static_cast<size_t>(end - start);
  v = r;
  return 1;
}

int TextScan::readFloat(float& v) {
  skipBlanks();
  if (p >= s.size()) return 0;
  const char* start = s.c_str() + p;
  char* end = nullptr;
  const float r = std::strtof(start, &end);
  if (end == start) return 0;
  p += static_cast<size_t>(end - start);
  v = r;
  return 1;
}
