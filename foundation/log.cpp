// Log files "log.txt" and "logOGL.txt": each record appended whole, or not at
// all and then to standard error.
#include "foundation/log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/files.h"

namespace {
const int kMaxRecords = 1000;

char g_folder[512];
int g_logCount = 0;
int g_oglCount = 0;
int g_oglLastId = -1;
bool g_busy = false;       // a record is being written: the writer's own log lines are dropped
bool g_toldLog = false;    // standard error was told why log.txt is not written
bool g_toldOgl = false;

std::string LogPath(const char* name) {
  return g_folder[0] ? std::string(g_folder) + "/" + name : std::string(name);
}

std::string Format(const char* format, va_list args) {
  char small[512];
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  std::string s;
  if (n < 0) {
    s = format;
  } else if (static_cast<size_t>(n) < sizeof small) {
    s.assign(small, static_cast<size_t>(n));
  } else {
    s.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&s[0], s.size(), format, again);
    s.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return s;
}

// Appends the record whole; 1 written. A record that does not land goes to
// standard error, after one line there saying why the file takes none.
int Put(const char* name, const std::string& record, bool& told) {
  const std::string path = LogPath(name);
  g_busy = true;
  errno = 0;
  const int ok = FileAppendWhole(path, record.data(), record.size());
  const int err = errno;
  g_busy = false;
  if (ok) return 1;
  if (!told) {
    told = true;
    std::fprintf(stderr, "\n%s cannot be written (%s); its records follow here\n", path.c_str(),
                 err != 0 ? std::strerror(err) : "unknown error");
  }
  std::fwrite(record.data(), 1, record.size(), stderr);
  std::fflush(stderr);
  return 0;
}

void Record(const char* name, int& count, bool& told, const std::string& text) {
  if (!Put(name, text, told)) return;
  ++count;
  if (count == kMaxRecords) {
    char closing[80];
    std::snprintf(closing, sizeof closing, "\n(%d) so mach msgs and log-sys close ...\n", count);
    Put(name, closing, told);
  }
}
}  // namespace

void LogSetFolder(const char* folder) {
  if (!folder) folder = "";
  std::snprintf(g_folder, sizeof g_folder, "%s", folder);
}

void LogResetCounters() {
  g_logCount = 0;
  g_oglCount = 0;
  g_oglLastId = -1;
  g_toldLog = g_toldOgl = false;
}

void LogInfo(const char* format, ...) {
  if (g_logCount >= kMaxRecords || !format || g_busy) return;
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args);
  va_end(args);
  Record("log.txt", g_logCount, g_toldLog, text);
}

void LogInfoOGL(int id, const char* format, ...) {
  if (g_oglCount >= kMaxRecords || !format || g_busy) return;
  if (id == g_oglLastId) return;
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args);
  va_end(args);
  const int before = g_oglCount;
  Record("logOGL.txt", g_oglCount, g_toldOgl, text);
  if (g_oglCount != before) g_oglLastId = id;
}
