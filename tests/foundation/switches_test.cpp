/*
 * Checks the global switch table org2n: its defaults, which entries are read-only, the limits kept
 * on one entry and the index constants. Asking about a read-only entry also has a visible effect,
 * a hint text plus menu state, so the fixture prepares a text group for it and restores the whole
 * table after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/resources.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "render/tbuf.h"

namespace {

class SwitchTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, org2n, sizeof saved_);
    gr_TBuf_Create(0, 3);
    MenuAlterHint_TBuf = 2;
    MenuAlterStatusBar = 0;
  }
  void TearDown() override {
    std::memcpy(org2n, saved_, sizeof saved_);
    gr_TBuf_Sbros(0);
    MenuAlterStatusBar = 0;
    menu::NowHint1_E = 0;
  }
  // The alternative hint: line MenuAlterHint_TBuf of text group 0.
  static const char* Hint() { return gr_TBuf[0][2].Text; }
  int saved_[7501];
};

TEST_F(SwitchTableTest, ResetSetsDefaultsAndKeepsClockChoice) {
  // The filler 9 is no default, so an entry the reset misses is found.
  for (int& e : org2n) e = 9;
  org2n[org2::UseQueryPF] = 1;
  org2n_InitProc();
  for (int i = 0; i <= org2::Last; ++i) {
    int want = 0;
    if (i == 2 || i == 6 || i == 7 || i == 12 || i == 13) want = 1;
    if (i == 106) want = 1;
    ASSERT_EQ(org2n[i], want) << "entry " << i;
  }
  // Entry 106 is the one the reset carries over: it stays 1 above and 0 here.
  org2n[org2::UseQueryPF] = 0;
  org2n_InitProc();
  EXPECT_EQ(org2n[106], 0);
}

TEST_F(SwitchTableTest, ReadOnlyOutsideTableShowsNothing) {
  // An index outside 0..7500 counts as read-only, but there is no value to show, so the hint stays
  // empty.
  EXPECT_EQ(org2::ReadOnly(-1), 1);
  EXPECT_EQ(org2::ReadOnly(7501), 1);
  EXPECT_STREQ(Hint(), "");
}

TEST_F(SwitchTableTest, ReadOnlyEntryShowsHint) {
  org2n[106] = 1;
  EXPECT_EQ(org2::ReadOnly(106), 1);
  EXPECT_STREQ(Hint(), "org2n[106] = 1");
  EXPECT_EQ(MenuAlterStatusBar, 3100);
  EXPECT_EQ(menu::NowHint1_E, 1);
  EXPECT_EQ(menu::NowHint1_EngTBufGru, 0);
  EXPECT_EQ(menu::NowHint1_EngTBufNom, 2);
  EXPECT_EQ(menu::NowHint1_LocTBufNom, 2);
  org2n[239] = -4;
  // This constant is index 239, so the hint shows the -4 just stored.
  EXPECT_EQ(org2::ReadOnly(org2::WindowNonStd), 1);
  EXPECT_STREQ(Hint(), "org2n[239] = -4");
}

TEST_F(SwitchTableTest, WritableEntries) {
  EXPECT_EQ(org2::ReadOnly(80), 0);
  EXPECT_EQ(org2::ReadOnly(0), 0);
  EXPECT_EQ(org2::ReadOnly(7500), 0);
  EXPECT_STREQ(Hint(), "");
  int count = 0;
  for (int i = 0; i <= org2::Last; ++i) count += org2::ReadOnly(i);
  EXPECT_EQ(count, 35);
}

TEST_F(SwitchTableTest, ProverKeepsBlendInRange) {
  struct Case {
    // Entry 80 is held within 0..72, both ends allowed; its neighbour 81 is not limited.
    int before, after;
  } cases[] = {{-5, 0}, {73, 72}, {72, 72}, {0, 0}, {30, 30}};
  for (const Case& c : cases) {
    org2n[80] = c.before;
    org2n_Prover(80);
    EXPECT_EQ(org2n[80], c.after) << c.before;
  }
  org2n[81] = -5;
  org2n_Prover(81);
  EXPECT_EQ(org2n[81], -5);
  // Indexes outside the table must be ignored; the test passes by not crashing.
  org2n_Prover(-1);
  org2n_Prover(7501);
}

TEST(SwitchNames, IndexConstants) {
  EXPECT_EQ(org2::zapas0, 0);
  EXPECT_EQ(org2::Case, 2);
  EXPECT_EQ(org2::Last, 7500);
  EXPECT_EQ(org2::temp_rect_Blend, 80);
  EXPECT_EQ(org2::UseQueryPF, 106);
  EXPECT_EQ(org2::FogPerPixel, 153);
  EXPECT_EQ(org2::Car_ZoomFish, 308);
  EXPECT_EQ(org2::Zel101_RecTFont, 961);
  EXPECT_EQ(org2::Vis_HeroLand, 2530);
  EXPECT_EQ(org2::EMdl_FrontFonShem, 4003);
  // One more than Last, because index 0 counts too.
  EXPECT_EQ(sizeof org2n / sizeof org2n[0], 7501u);
  EXPECT_EQ(sizeof orgFn / sizeof orgFn[0], 504u);
}

}  // namespace
