// Log files "log.txt" and "logOGL.txt".
#pragma once

// Appends one printf-style record to "log.txt" in the current folder, whole
// or not at all (a full disk cuts nothing off). A record that does not land
// goes to standard error instead, after one line there naming the file and
// why; it does not count. At most 1000 records a run; the 1000th is followed
// by a closing line.
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Same for "logOGL.txt", skipped when id repeats the last record's id.
void LogInfoOGL(int id, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Test seam: folder the logs are written to ("" or null: the current folder),
// and a reset of the per-run counters (and of the line on standard error).
void LogSetFolder(const char* folder);
void LogResetCounters();
