/*
 * Tests two helpers driven by time: t_FintFloat moves a number through a range, and t_LineWave1
 * walks an index over an optional table of values. Both take their time from the global frame
 * clock, so a test writes that clock, polls the object and compares the result without waiting.
 * The fixture restores the clock and removes its temporary log folder after each test. Tables are
 * built by Init1 or loaded by LoadFromTxt, then read through the GetNext methods, which first step
 * the index if its period has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/log.h"

namespace {

namespace fs = std::filesystem;

// Scripted frame clock: the test sets the frame globals directly.
class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the ASSERT below, because TearDown runs even when SetUp fails there and must
    // have real values to write back.
    saved_ = {gMilli, gFrameTime, GFrameTime};
    gMilli = 100000;
    gFrameTime = GFrameTime = 10;
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/zor_anim_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    LogSetFolder(dir_.c_str());
    LogResetCounters();
  }
  void TearDown() override {
    gMilli = saved_.milli;
    gFrameTime = saved_.ft;
    GFrameTime = saved_.gft;
    // The log is taken off the folder before the folder is deleted.
    LogSetFolder(nullptr);
    fs::remove_all(dir_);
  }
  void Advance(unsigned ms) {
    gMilli += ms;
    gFrameTime = GFrameTime = static_cast<int>(ms);
  }
  static std::string Fixture(const char* name) {
    return std::string(ZOR_TEST_FIXTURES) + "/foundation/" + name;
  }
  // SetUp fills this by position, so the field order must match its list.
  struct {
    unsigned milli;
    int ft, gft;
  } saved_;
  std::string dir_;
};

TEST_F(AnimTest, WrapModeContinuesFromTheExcess) {
  t_FintFloat f(359.8f, 0, 360, 0.5f, 0, 10);
  EXPECT_EQ(f._Update(), 359.8f);  // interval not passed yet
  Advance(10);
  EXPECT_EQ(f._Update(), 359.8f);  // exactly the interval is not enough
  // Only 2 ms pass here, yet the step is scaled by all 12 ms since the start: a poll that changes
  // nothing must not restart the timer.
  Advance(2);
  EXPECT_NEAR(f._Update(), 360.4f - 360.0f, 1e-3);  // 0.5 * 12/10 = 0.6
  EXPECT_EQ(f.count, 1);
  Advance(20);
  // 20 ms give a step of 0.5 * 20/10 = 1 on top of the 0.4 carried over from the wrap.
  EXPECT_NEAR(f._Update(), 1.4f, 1e-3);
  EXPECT_EQ(f.count, 1);
}

// The step is -0.5 * 20/10 = -1, so 0.2 becomes -0.8 and wraps to 359.2. A wrap at the low end
// counts like one at the high end.
TEST_F(AnimTest, WrapBelowAddsHi) {
  t_FintFloat f(0.2f, 0, 360, -0.5f, 0, 10);
  Advance(20);
  EXPECT_NEAR(f._Update(), 359.2f, 1e-3);
  EXPECT_EQ(f.count, 1);
}

// Each 11 ms adds 0.33, so the fourth update would give 1.32 and is held at 1. That sets state to
// 1, after which further time changes neither value nor count until Init clears the state.
TEST_F(AnimTest, RunModeStopsAtTheEnd) {
  t_FintFloat f(0.0f, 0, 1, 0.3f, 1, 10);
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Advance(11);
    seen.push_back(f._Update());
  }
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_EQ(f.state, 1);
  EXPECT_EQ(f.count, 1);
  Advance(1000);
  EXPECT_EQ(f._Update(), 1.0f);
  EXPECT_EQ(f.count, 1);
  f.Init(0.5f, 0, 1, 0.3f, 1, 10);
  EXPECT_EQ(f.state, 0);
  Advance(11);
  EXPECT_NEAR(f._Update(), 0.5f + 0.33f, 1e-4);
}

TEST_F(AnimTest, SwingModeWithSwappedRange) {
  t_FintFloat f(-100.0f, -25, -200, 30.0f, 2, 10);
  EXPECT_EQ(f.lo, -200.0f);
  EXPECT_EQ(f.hi, -25.0f);
  // Both start outside the range on the far side, so the first value replaces them.
  float minV = 0, maxV = -1000;
  int turns = 0;
  // 15 ms move the value by 45 in a range 175 wide. Each end must be hit exactly, with no excess
  // carried over, and count must rise once for each change of GetPrib().
  for (int i = 0; i < 200; ++i) {
    Advance(15);
    const int before = f.GetPrib();
    const float v = f._Update();
    if (f.GetPrib() != before) ++turns;
    EXPECT_GE(v, -200.0f);
    EXPECT_LE(v, -25.0f);
    minV = std::min(minV, v);
    maxV = std::max(maxV, v);
  }
  EXPECT_EQ(minV, -200.0f);
  EXPECT_EQ(maxV, -25.0f);
  EXPECT_GT(turns, 10);
  EXPECT_EQ(f.count, turns);
}

TEST_F(AnimTest, OffAnswersZeroUntilInit) {
  t_FintFloat f(5, 0, 10, 1, 0, 10);
  f.Off();
  Advance(100);
  EXPECT_EQ(f._Update(), 0.0f);
  Advance(100);
  EXPECT_EQ(f._Update(), 0.0f);
  // Only the 20 ms after Init count, not the 200 ms spent switched off: 5 + 1 * 20/10 = 7.
  f.Init(5, 0, 10, 1, 0, 10);
  Advance(20);
  EXPECT_NEAR(f._Update(), 7.0f, 1e-4);
}

TEST_F(AnimTest, CountWrapsToZero) {
  t_FintFloat f(0, 0, 1, 100, 0, 10);
  f.count = 9100200;
  // The step of 110 passes hi = 1, so this update has a wrap to count; from 9100200 the counter
  // goes to 0 instead of up.
  Advance(11);
  f._Update();
  EXPECT_EQ(f.count, 0);
}

TEST_F(AnimTest, Presets) {
  t_FintFloat f(3, 0, 10, 1, 0, 10);
  FintFloat_DefPreset(&f, 800);
  EXPECT_EQ(f.hi, 100.0f);
  EXPECT_EQ(f.mode, 2);
  EXPECT_EQ(f.timer.interval, 10u);
  FintFloat_DefPreset(&f, 361);
  EXPECT_GE(f.timer.interval, 29u);
  EXPECT_LE(f.timer.interval, 31u);
  FintFloat_DefPreset(&f, 12345);
  EXPECT_EQ(f.hi, 360.0f);
  FintFloat_DefPreset(&f, 0);
  EXPECT_EQ(f.state, -1);
  // Nothing to compare: the call passes by returning.
  FintFloat_DefPreset(nullptr, 1);
}

// Polls n times, 20 ms apart, and records the index after each poll. The callers use a period of
// 20, so an elapsed time equal to the period is enough for a step, unlike in t_FintFloat.
std::vector<int> Steps(t_LineWave1& w, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    gMilli += 20;
    w.TryStep();
    out.push_back(w.params[t_LineWave1::p_Index]);
  }
  return out;
}

// The index starts at 1, and 0 is not visited. Mode 2 runs back and forth and stays two polls at
// each end, mode 0 goes from 3 back to 1, mode 1 stays at the highest index, and the unknown mode
// 7 does not move. Setting lastStep makes the first poll come exactly one period later.
TEST_F(AnimTest, LineWaveStepSequences) {
  t_LineWave1 w;
  w.Init1(2, 3, 20, 0, 3, 0, 0);
  w.lastStep = gMilli;
  EXPECT_EQ(Steps(w, 9), (std::vector<int>{2, 3, 3, 2, 1, 1, 2, 3, 3}));
  w.Init1(0, 3, 20, 0, 3, 0, 0);
  w.lastStep = gMilli;
  EXPECT_EQ(Steps(w, 6), (std::vector<int>{2, 3, 1, 2, 3, 1}));
  w.Init1(1, 3, 20, 0, 3, 0, 0);
  w.lastStep = gMilli;
  EXPECT_EQ(Steps(w, 5), (std::vector<int>{2, 3, 3, 3, 3}));
  w.Init1(7, 3, 20, 0, 3, 0, 0);
  EXPECT_EQ(Steps(w, 2), (std::vector<int>{1, 1}));
}

TEST_F(AnimTest, LineWavePeriod) {
  t_LineWave1 w;
  w.Init1(0, 5, 20, 0, 3, 0, 0);
  w.TryStep();  // the first poll steps at once
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 2);
  const unsigned t = gMilli;
  gMilli = t + 16;
  w.TryStep();
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 2);
  gMilli = t + 32;
  w.TryStep();
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 3);
  gMilli = t + 1000;  // one step however long the pause
  w.TryStep();
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 4);
}

// The table has count + 2 entries. Entry i from 1 on is cos((i - 1) / count * 90 degrees): with
// 16, entry 9 is cos 45 and entry 17 is cos 90. Type 3 stores floats, type 0 bytes scaled to 255,
// type 1 shorts scaled to 1000.
TEST_F(AnimTest, InitOneCosineRamp) {
  t_LineWave1 w;
  ASSERT_EQ(w.Init1(2, 16, 20, 1, 3, 16, 1), 1);
  ASSERT_NE(w.table, nullptr);
  EXPECT_EQ(w.table->size, 18u * 4);
  EXPECT_EQ(w.table->AnFloRead(0), 0.0f);
  EXPECT_NEAR(w.table->AnFloRead(1), 1.0f, 1e-6);
  EXPECT_NEAR(w.table->AnFloRead(17), 0.0f, 1e-6);
  EXPECT_NEAR(w.table->AnFloRead(9), 0.70710678f, 1e-5);
  EXPECT_EQ(w.params[0], 1);
  // The due step comes before the read, so the index goes from 1 to 2 and entry 1 is passed over.
  const float first = w.GetNextFloat();
  EXPECT_NEAR(first, w.table->AnFloRead(2), 1e-7);
  EXPECT_EQ(w.GetNextShort(), 0);  // wrong type

  t_LineWave1 b;
  b.Init1(0, 4, 20, 1, 0, 4, 1);
  EXPECT_EQ(b.table->AnByteRead(1), 255);
  EXPECT_EQ(b.table->AnByteRead(5), 0);
  t_LineWave1 s;
  s.Init1(0, 4, 20, 1, 1, 4, 1);
  EXPECT_EQ(s.table->AnShortRead(1), 1000);
  EXPECT_EQ(s.table->AnShortRead(3), 707);

  t_LineWave1 none;
  none.Init1(0, 4, 20, 1, 3, 1, 1);  // count 1 refuses the table
  EXPECT_EQ(none.table, nullptr);
  EXPECT_EQ(none.params[t_LineWave1::p_HasTable], 0);
  EXPECT_EQ(none.GetNextFloat(), 0.0f);
  t_LineWave1 badType;
  badType.Init1(0, 4, 20, 1, 9, 4, 1);
  EXPECT_EQ(badType.table, nullptr);
}

TEST_F(AnimTest, LoaderFixtureIntTable) {
  t_LineWave1 w;
  ASSERT_EQ(w.LoadFromTxt(Fixture("linewave_int.txt")), 1);
  EXPECT_EQ(w.params[0], 1);
  EXPECT_EQ(w.params[t_LineWave1::p_StepMode], 1);
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 3);  // 99 clamped to the highest index
  ASSERT_NE(w.table, nullptr);
  EXPECT_EQ(w.table->size, 16u);
  const int expect[] = {0, 5, 7, 9};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.table->AnIntRead(i), expect[i]);
}

TEST_F(AnimTest, LoaderFixtureShortTable) {
  t_LineWave1 w;
  ASSERT_EQ(w.LoadFromTxt(Fixture("linewave_short.txt")), 1);
  EXPECT_EQ(w.params[t_LineWave1::p_Index], 1);  // -4 clamped up
  w.lastStep = gMilli;
  EXPECT_EQ(w.GetNextShort(), -7);  // period not passed: still index 1
  EXPECT_EQ(w.lastShort, -7);
  gMilli += 25;
  EXPECT_EQ(w.GetNextShort(), 8);
  EXPECT_EQ(w.GetNextFloat(), 0.0f);
}

// One object goes through all four files, so the order matters. A missing or cut file returns 0
// and leaves the old table in place; a bad count or too few values returns 1 but leaves no table,
// so callers must check p_HasTable and not just the result.
TEST_F(AnimTest, LoaderRefusesBadTables) {
  t_LineWave1 w;
  w.Init1(0, 4, 20, 1, 3, 4, 1);
  EXPECT_EQ(w.LoadFromTxt(Fixture("missing.txt")), 0);
  EXPECT_NE(w.table, nullptr);  // unchanged

  EXPECT_EQ(w.LoadFromTxt(Fixture("linewave_cut.txt")), 0);
  EXPECT_NE(w.table, nullptr);
  EXPECT_EQ(w.params[t_LineWave1::p_Count], 4);

  EXPECT_EQ(w.LoadFromTxt(Fixture("linewave_huge_count.txt")), 1);
  EXPECT_EQ(w.table, nullptr);
  EXPECT_EQ(w.params[t_LineWave1::p_HasTable], 0);
  EXPECT_EQ(w.GetNextShort(), 0);

  EXPECT_EQ(w.LoadFromTxt(Fixture("linewave_short_values.txt")), 1);
  EXPECT_EQ(w.table, nullptr);
  EXPECT_EQ(w.params[t_LineWave1::p_HasTable], 0);
  EXPECT_EQ(w.GetNextFloat(), 0.0f);
}

TEST_F(AnimTest, ShippedLineWaveFile) {
  t_LineWave1 w;
  ASSERT_EQ(w.LoadFromTxt(std::string(ZOR_TEST_DATA) + "/menu/linewv11.txt"), 1);
  ASSERT_NE(w.table, nullptr);
  EXPECT_EQ(w.params[t_LineWave1::p_Type], 1);
  const int count = w.params[t_LineWave1::p_Count];
  EXPECT_EQ(w.table->size, static_cast<unsigned>(count + 2) * 2);
  // With count + 2 entries, count + 1 is the last index that can be read.
  EXPECT_LE(w.params[t_LineWave1::p_MaxIndex], count + 1);
  for (int i = 0; i < 40; ++i) {
    gMilli += 50;
    const short v = w.GetNextShort();
    EXPECT_GE(v, -100);
    EXPECT_LE(v, 100);
  }
}

TEST_F(AnimTest, NegativeIndexReadsZero) {
  t_LineWave1 w;
  w.Init1(1, -3, 20, 1, 3, 4, 1);
  gMilli += 100;
  EXPECT_EQ(w.GetNextFloat(), 0.0f);  // mode 1 holds the index at -3
  EXPECT_EQ(w.params[t_LineWave1::p_Index], -3);
}

}  // namespace
