// Shared set-up of the app tests: a scratch folder, the log sent there, and
// the keyboard state, clock and switch table restored after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/keys.h"
#include "foundation/clock.h"
#include "foundation/log.h"
#include "foundation/switches.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zor_app_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    LogSetFolder(dir_.c_str());
    std::memcpy(savedOrg_, org2n, sizeof(savedOrg_));
    savedMilli_ = gMilli;
    nsMKeys::nFlushProc();
    gMilli = 1000;
  }
  void TearDown() override {
    nsMKeys::nFlushProc();
    std::memcpy(org2n, savedOrg_, sizeof(savedOrg_));
    gMilli = savedMilli_;
    LogSetFolder(nullptr);
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
  }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  void Write(const char* name, const std::string& bytes) const {
    std::FILE* f = std::fopen(Path(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  std::string dir_;
  int savedOrg_[7501];
  unsigned savedMilli_ = 0;
};
