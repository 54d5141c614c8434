// Fixture of the world's file tests: a temporary current folder that also
// takes the log, fixed clocks and an empty registry.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "world/world.h"
#include "tests/world/stage_collections.h"

// The millisecond timer the fixture installs.
inline unsigned& FixedMsValue() {
  // A static inside an inline function is one object for the whole program, so a test can move the
  // clock by assigning through this reference.
  static unsigned ms = 123456;
  return ms;
}
inline unsigned FixedMs() { return FixedMsValue(); }

// Binary mode keeps line ends as written. A missing file gives an empty string, so a log not yet
// created counts no matches.
inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Moves the process into a fresh folder and fixes the clocks and random seed, so that files, log
// and time stamps repeat from run to run.
class WorldFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zor_world_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    char buf[PATH_MAX];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    cwd_ = buf;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    LogSetFolder(dir_.c_str());
    LogResetCounters();
    FixedMsValue() = 123456;
    // Static, so the pointer handed over stays valid after SetUp returns.
    static const ClockSource src = {nullptr, nullptr, FixedMs};
    ClockSetSource(&src);
    savedPF_ = org2n[org2::UseQueryPF];
    org2n[org2::UseQueryPF] = 0;
    const SysDateTime utc = {2026, 12, 31, 5, 0, 0};
    const SysDateTime local = {2026, 12, 31, 6, 0, 0};
    SysClockSetFixed(&utc, &local);
    Rand2Seed(5);
    ResetMega();
    ArenV[1].EtapNom = 12;
  }
  void TearDown() override {
    FgrFileSetWriteFailAfter(-1);
    ClockSetSource(nullptr);
    SysClockSetFixed(nullptr, nullptr);
    org2n[org2::UseQueryPF] = savedPF_;
    ArenV[1].SbrosZna();
    ResetMega();
    LogSetFolder(nullptr);
    // The process leaves the folder before it is removed; if this fails, the assertion ends
    // TearDown and the folder stays.
    ASSERT_EQ(chdir(cwd_.c_str()), 0);
    std::filesystem::remove_all(dir_);
  }
  std::string Log() const { return ReadWholeFile(dir_ + "/log.txt"); }
  // Occurrences of what in the log.
  int LogCount(const std::string& what) const {
    const std::string log = Log();
    int k = 0;
    // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (size_t p = log.find(what); p != std::string::npos; p = log.find(what, p + 1)) ++k;
    return k;
  }

  std::string dir_, cwd_;
  int savedPF_ = 0;
};

// WorldFiles does not call this itself, so a test that needs the global collections empty has to.
inline void ClearNine() {
  Fgr_xLineika* const* nine = NineCollections();
  for (int i = 0; i < 9; ++i) nine[i]->ClearSlots();
}
