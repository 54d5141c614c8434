/*
 * Checks the two log files, log.txt and logOGL.txt, by writing records into a temporary folder and
 * reading the files back. Each log counts its records and closes itself after 1000, and a record
 * that cannot be written goes to standard error without being counted. The folder and counters are
 * global, so the fixture sets them before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/log.h"
#include "tests/support/file_size_limit.h"

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/zor_log_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    LogSetFolder(dir_.c_str());
    LogResetCounters();
  }
  void TearDown() override {
    LogSetFolder(nullptr);
    LogResetCounters();
    // The files go first, because a folder that still holds something cannot be removed.
    std::remove((dir_ + "/log.txt").c_str());
    std::remove((dir_ + "/logOGL.txt").c_str());
    std::remove(dir_.c_str());
  }
  // A file that does not exist reads as an empty string, which lets a test check that nothing was
  // logged.
  std::string Read(const char* name) const {
    std::ifstream f(dir_ + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::string dir_;
};

TEST_F(LogTest, AppendsRecordsAsGiven) {
  LogInfo("a=%d;", 5);
  LogInfo("%s", "100%d\n");  // data text is printed, not interpreted
  EXPECT_EQ(Read("log.txt"), "a=5;100%d\n");
}

TEST_F(LogTest, CapClosesAfterThousandRecords) {
  // 999 records leave the log open; the 1000th is still written, followed by the closing notice,
  // and later ones vanish silently.
  for (int i = 0; i < 999; ++i) LogInfo("r\n");
  std::string s = Read("log.txt");
  EXPECT_EQ(s.find("so mach"), std::string::npos);
  LogInfo("last\n");
  s = Read("log.txt");
  const std::string closing = "last\n\n(1000) so mach msgs and log-sys close ...\n";
  ASSERT_GE(s.size(), closing.size());
  EXPECT_EQ(s.substr(s.size() - closing.size()), closing);
  LogInfo("silent\n");
  LogInfo("silent\n");
  EXPECT_EQ(Read("log.txt"), s);
}

TEST_F(LogTest, UnopenableLogGoesToStandardErrorAndIsNotCounted) {
  LogSetFolder((dir_ + "/missing").c_str());
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 5; ++i) LogInfo("lost %d\n", i);
  LogInfoOGL(7, "lost ogl\n");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Why, once per file, then every record.
  const std::string why = dir_ + "/missing/log.txt cannot be written (No such file or directory)";
  EXPECT_NE(err.find(why), std::string::npos) << err;
  // The first and last match coincide, so the reason was printed exactly once.
  EXPECT_EQ(err.find(why), err.rfind(why)) << err;
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(err.find("lost " + std::to_string(i) + "\n"), std::string::npos) << err;
  EXPECT_NE(err.find("missing/logOGL.txt cannot be written"), std::string::npos) << err;
  EXPECT_NE(err.find("lost ogl\n"), std::string::npos) << err;
  LogSetFolder(dir_.c_str());
  // Had the five lost records been counted, the log would close within these 999.
  for (int i = 0; i < 999; ++i) LogInfo("r\n");
  EXPECT_EQ(Read("log.txt").find("so mach"), std::string::npos);
  LogInfo("r\n");
  EXPECT_NE(Read("log.txt").find("(1000) so mach"), std::string::npos);
  // The failed record did not take the id.
  LogInfoOGL(7, "kept\n");
  EXPECT_EQ(Read("logOGL.txt"), "kept\n");
}

// A full disk: a record that does not fit is not cut into the file.
TEST_F(LogTest, ARecordOnAFullDiskLandsWholeOrNotAtAll) {
  // A log longer than what standard error (captured into a file) takes meanwhile.
  LogInfo("%s\n", std::string(2000, 'f').c_str());
  const std::string before = Read("log.txt");
  const std::string record(75, 'r');
  ::testing::internal::CaptureStderr();
  {
    // Leaves room for 6 bytes where the record needs 76. The inner block lifts the limit before
    // the captured output is read.
    FileSizeLimit disk(before.size() + 6);
    LogInfo("%s\n", record.c_str());
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Read("log.txt"), before);
  EXPECT_NE(err.find("log.txt cannot be written (File too large)"), std::string::npos) << err;
  EXPECT_NE(err.find(record + "\n"), std::string::npos);
  // With room again the next record lands after the old ones.
  LogInfo("next\n");
  EXPECT_EQ(Read("log.txt"), before + "next\n");
}

// Only an id equal to that of the record just before is skipped: 1, 1, 2, 1 writes three records.
TEST_F(LogTest, OglSkipsRepeatedId) {
  LogInfoOGL(1, "a%d\n", 1);
  LogInfoOGL(1, "b\n");
  EXPECT_EQ(Read("logOGL.txt"), "a1\n");
  LogInfoOGL(2, "c\n");
  LogInfoOGL(1, "d\n");
  EXPECT_EQ(Read("logOGL.txt"), "a1\nc\nd\n");
  EXPECT_EQ(Read("log.txt"), "");
}

TEST_F(LogTest, OglHasItsOwnCap) {
  // The id changes every time, so no record is dropped as a repeat before the cap.
  for (int i = 0; i < 1000; ++i) LogInfoOGL(i, "x");
  const std::string s = Read("logOGL.txt");
  // 44 is the length of the expected ending, the last x included.
  EXPECT_EQ(s.substr(s.size() - 44), "x\n(1000) so mach msgs and log-sys close ...\n");
  LogInfoOGL(5000, "y");
  EXPECT_EQ(Read("logOGL.txt"), s);
  LogInfo("z");  // log.txt still open for records
  EXPECT_EQ(Read("log.txt"), "z");
}

}  // namespace
