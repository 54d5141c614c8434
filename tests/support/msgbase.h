// The message base of the source data folder, for tests that show its texts.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/config.h"

inline void LoadDataMsgBase() {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(ZOR_TEST_DATA), 0);
  ASSERT_EQ(LoadMsgBase(), 1);
  ASSERT_EQ(chdir(cwd), 0);
}
