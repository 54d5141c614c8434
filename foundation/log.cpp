// Log files "log.txt" and "logOGL.txt": open, append, close on every record.
#include "foundation/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
const int kMaxRecords = 1000;

char g_folder[512];
int g_logCount = 0;
int g_oglCount = 0;
int g_oglLastId = -1;

// Opens folder/name for appending; null when it cannot be opened.
std::FILE* OpenLog(const char* name) {
  char path[640];
  if (g_folder[0])
    std::snprintf(path, sizeof path, "%s/%s", g_folder, name);
  else
    std::snprintf(path, sizeof path, "%s", name);
  return std::fopen(path, "a");
}

void CloseRecord(std::FILE* f, int& count) {
  ++count;
  if (count == kMaxRecords) std::fprintf(f, "\n(%d) so mach msgs and log-sys close ...\n", count);
  std::fclose(f);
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
}

void LogInfo(const char* format, ...) {
  if (g_logCount >= kMaxRecords || !format) return;
  std::FILE* f = OpenLog("log.txt");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  CloseRecord(f, g_logCount);
}

void LogInfoOGL(int id, const char* format, ...) {
  if (g_oglCount >= kMaxRecords || !format) return;
  if (id == g_oglLastId) return;
  std::FILE* f = OpenLog("logOGL.txt");
  if (!f) return;
  g_oglLastId = id;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  CloseRecord(f, g_oglCount);
}
