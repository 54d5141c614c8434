/*
 * Tests the key state table nsMKeys::n and the message handlers that write it: keys, mouse buttons
 * and wheel. A wheel notch has no release message, so ProcWheelUpMB counts frames and clears the
 * entry itself. Table and counters are global, and the expected values rest on the fixture
 * resetting the counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/app_test_util.h"
#include "app/keys.h"

namespace {

class KeysTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    NWheelMinusMB1 = NWheelPlusMB1 = 0;
    // The hold length in frames; the sequences of ones below follow from it.
    WheelUpTimeMB1 = 3;
  }
};

// Entry 305 as read by each frame's step; notches arrive before the frames listed.
std::vector<int> WheelFrames(int frames, std::vector<int> notchBefore) {
  std::vector<int> seen;
  for (int f = 1; f <= frames; f++) {
    for (int n : notchBefore)
      if (n == f) nsMKeys::WheelMsg(120);
    // Notches go in before the step and the entry is read after it, so the frame in which a notch
    // arrives counts as the first of the hold.
    ProcWheelUpMB(1);
    seen.push_back(nsMKeys::n[nsMKeys::n_WheelPlusMB1]);
  }
  return seen;
}

TEST_F(KeysTest, WheelNotchHeldThreeFrames) {
  EXPECT_EQ(WheelFrames(6, {1}), (std::vector<int>{1, 1, 1, 0, 0, 0}));
}

TEST_F(KeysTest, SecondNotchRestartsTheHold) {
  // The second notch starts a new count of three at frame 2, so the entry stays down through frame
  // 4 instead of adding up to six frames.
  EXPECT_EQ(WheelFrames(7, {1, 2}), (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
}

TEST_F(KeysTest, WheelDirections) {
  nsMKeys::WheelMsg(-120);
  EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelMinusMB1], 1);
  EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelPlusMB1], 0);
  nsMKeys::WheelMsg(0);  // any other delta is a notch away
  EXPECT_EQ(nsMKeys::n[nsMKeys::n_WheelPlusMB1], 1);
}

TEST_F(KeysTest, TextInputGatesKeyDownsOnly) {
  struct Case {
    int state;
    int recorded;
  };
  // States 1 to 3 hold key-downs back; 0 and 4, on either side, let them through.
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{4, 1}}) {
    SCOPED_TRACE(c.state);
    nsMKeys::nFlushProc();
    // Set directly because KeyDown would be refused in the states under test. The key-up must
    // still clear it, or a key held when typing begins would stay down.
    nsMKeys::n[66] = 1;
    org2n[org2::UniIS_Input] = c.state;
    EXPECT_EQ(nsMKeys::TextInputHoldsKeys(), 1 - c.recorded);
    EXPECT_EQ(nsMKeys::KeyDown(65), c.recorded);
    EXPECT_EQ(nsMKeys::n[65], c.recorded);
    EXPECT_EQ(nsMKeys::KeyUp(66), 1);  // key-ups always reach the state
    EXPECT_EQ(nsMKeys::n[66], 0);
  }
}

TEST_F(KeysTest, ScanCodeMapping) {
  const unsigned char saved = nsMKeys::KScanCode[65];
  // Filled in by hand, so the test does not need the platform's table. The old value goes back at
  // the end because the table is global.
  nsMKeys::KScanCode[65] = 30;
  org2n[org2::ScanCodes] = 1;
  nsMKeys::KeyDown(65);
  EXPECT_EQ(nsMKeys::n[30], 1);
  EXPECT_EQ(nsMKeys::n[65], 0);
  nsMKeys::KeyUp(65);
  EXPECT_EQ(nsMKeys::n[30], 0);
  nsMKeys::KScanCode[65] = saved;
}

TEST_F(KeysTest, KeyCodesOutsideTheTableAreRefused) {
  // Key messages accept codes 0 to 255, while the state table runs on to 320 for mouse entries,
  // which is why IsDown is tried with 321.
  EXPECT_EQ(nsMKeys::KeyDown(256), 0);
  EXPECT_EQ(nsMKeys::KeyDown(-1), 0);
  EXPECT_EQ(nsMKeys::KeyUp(1000), 0);
  EXPECT_EQ(nsMKeys::IsDown(321), 0);
  EXPECT_EQ(nsMKeys::IsDown(-1), 0);
}

TEST_F(KeysTest, ButtonsAndFlush) {
  EXPECT_EQ(nsMKeys::ButtonMsg(nsMKeys::n_RMB1, 1), 1);
  // 304 is a wheel entry, not a button, and is refused.
  EXPECT_EQ(nsMKeys::ButtonMsg(304, 1), 0);
  EXPECT_EQ(nsMKeys::IsDown(302), 1);
  nsMKeys::KeyDown(27);
  nsMKeys::nFlushProc();
  for (int i = 0; i <= nsMKeys::n_Last; i++) ASSERT_EQ(nsMKeys::n[i], 0);
}

}  // namespace
