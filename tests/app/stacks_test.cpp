/*
 * Checks the numbered stacks behind MultiStekPush, from their start sizes through growth, refusal
 * and clearing, then the reaction codes of oneLogRea::x and a helper that counts ints between two
 * pointers. The stack tests read the shared globals directly: MultiStek holds the entries,
 * MultiStek_NowIn the number in use and MultiStek_LastIn the last usable index, which is why a
 * stack holds one entry more than its size. A push answers 1 when the entry is stored and 0 when
 * it is refused. Stacks have to be started before a push can succeed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/app_test_util.h"
#include "app/stacks.h"
#include "sim/sim.h"

namespace {

class StacksTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    MultiStekStart();
  }
  void TearDown() override {
    // PushBeforeStartIsRefused has already finished the stacks when this runs, so MultiStekFinish
    // must stand being called twice.
    MultiStekFinish();
    AppTest::TearDown();
  }
};

TEST_F(StacksTest, StartSizes) {
  // Stacks 0 and 200, the two ends of the range, start larger than their neighbours.
  EXPECT_EQ(MultiStek_LastIn[0], 450);
  EXPECT_EQ(MultiStek_LastIn[200], 450);
  EXPECT_EQ(MultiStek_LastIn[1], 50);
  EXPECT_EQ(MultiStek_LastIn[199], 50);
  for (int s = 0; s <= 200; s++) EXPECT_EQ(MultiStek_NowIn[s], 0);
}

// A stack takes one entry more than its size and grows by 50 at the next
// push; the entries keep their order and arrays through the growth.
TEST_F(StacksTest, StacksGrowAfterSizePlusOneKeepingTheOrder) {
  const struct {
    short stack;
    int size, grown;
  } cases[] = {{0, 450, 500}, {1, 50, 100}, {199, 50, 100}, {200, 450, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stack);
    // Stack 1, for example, takes 51 pushes with its size still 50; the 52nd, below, raises it to
    // 100.
    for (int i = 1; i <= c.size + 1; i++)
      ASSERT_EQ(MultiStekPush(static_cast<short>(i), c.stack, nullptr, 0, nullptr, 0), 1);
    EXPECT_EQ(MultiStek_LastIn[c.stack], c.size);
    // Kept only to compare addresses after the growth; it is not read through, since the entries
    // have moved to another block.
    const MS_Item* before = MultiStek[c.stack];
    int* ints = new int[3]{1, 2, 3};
    EXPECT_EQ(MultiStekPush(static_cast<short>(c.size + 2), c.stack, ints, 3, nullptr, 0), 1);
    EXPECT_EQ(MultiStek_LastIn[c.stack], c.grown);
    EXPECT_NE(MultiStek[c.stack], before);
    ASSERT_EQ(MultiStek_NowIn[c.stack], c.size + 2);
    for (int i = 0; i < c.size + 2; i++) ASSERT_EQ(MultiStek[c.stack][i].Code, i + 1) << i;
    // The entry holds the very pointer that was pushed, not a copy, so the caller must not delete
    // the array after a successful push.
    EXPECT_EQ(MultiStek[c.stack][c.size + 1].Ints, ints);
    EXPECT_EQ(MultiStek[c.stack][c.size + 1].IntKlv, 3);
  }
}

TEST_F(StacksTest, RefusedPushes) {
  // Code 0 is refused on a valid stack, while 201 and -1 lie just outside the stack range 0 to
  // 200.
  EXPECT_EQ(MultiStekPush(0, 5, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(MultiStekPush(7, 201, nullptr, 0, nullptr, 0), 0);
  // A refused push frees the arrays handed to it.
  EXPECT_EQ(MultiStekPush(7, -1, new int[2], 2, new float[1], 1), 0);
  for (int s = 0; s <= 200; s++) EXPECT_EQ(MultiStek_NowIn[s], 0);
}

TEST_F(StacksTest, TopEntryHoldingAnArrayRefusesAfterTheCode) {
  // Plants an array in the slot the next push will use. The push writes its code there first, then
  // refuses without raising the count.
  MultiStek[3][0].Ints = new int[1];
  EXPECT_EQ(MultiStekPush(8, 3, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(MultiStek[3][0].Code, 8);
  EXPECT_EQ(MultiStek_NowIn[3], 0);
}

TEST_F(StacksTest, ClearKeepsCapacities) {
  // 51 entries fit at size 50, so the 52nd push grows the stack to 100 and the rest fit.
  for (int i = 0; i < 60; i++) MultiStekPush(4, 2, new int[1], 1, nullptr, 0);
  EXPECT_EQ(MultiStek_LastIn[2], 100);
  MultiStekClear();
  EXPECT_EQ(MultiStek_LastIn[2], 100);
  EXPECT_EQ(MultiStek_NowIn[2], 0);
  // An array pointer left here would make the next push into this slot refuse.
  EXPECT_EQ(MultiStek[2][0].Ints, nullptr);
  EXPECT_EQ(MultiStekPush(5, 2, nullptr, 0, nullptr, 0), 1);
  EXPECT_EQ(MultiStek[2][0].Code, 5);
}

TEST_F(StacksTest, FullStackRefusesInsteadOfWrapping) {
  const int cap = MultiStek_MaxLastIn + 1;
  for (int i = 0; i < cap; i++) ASSERT_EQ(MultiStekPush(1, 5, nullptr, 0, nullptr, 0), 1) << i;
  // Growth ends exactly at the maximum, so the push after the last one must leave both count and
  // size as they are.
  EXPECT_EQ(MultiStek_LastIn[5], MultiStek_MaxLastIn);
  EXPECT_EQ(MultiStek_NowIn[5], cap);
  EXPECT_EQ(MultiStekPush(1, 5, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(MultiStek_NowIn[5], cap);
  EXPECT_EQ(MultiStek_LastIn[5], MultiStek_MaxLastIn);
}

TEST_F(StacksTest, PushBeforeStartIsRefused) {
  MultiStekFinish();
  EXPECT_EQ(MultiStekPush(1, 0, nullptr, 0, nullptr, 0), 0);
}

TEST_F(StacksTest, ReactionCodes) {
  struct Case {
    int code;
    int entry;  // set to 1, or 0 for none
  };
  const Case cases[] = {{2, org2::NeedExit}, {3, org2::HideWnd}, {4, org2::NeedScreen},
                        {1, 0}, {7, 0}, {99, 0}, {100, 0}, {4999, 0}, {5000, 0}, {-3, 0}, {0, 0}};
  static int before[7501];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    org2n[org2::NeedExit] = org2n[org2::HideWnd] = org2n[org2::NeedScreen] = 0;
    // Taken after the three entries are cleared. Once the expected entry is put back to 0, the
    // comparison shows a write to any other entry it covers.
    std::memcpy(before, org2n, sizeof(before));
    oneLogRea::x(c.code);
    if (c.entry) {
      EXPECT_EQ(org2n[c.entry], 1);
      org2n[c.entry] = 0;
    }
    EXPECT_EQ(std::memcmp(before, org2n, sizeof(before)), 0);
  }
}

TEST_F(StacksTest, ReactionWithFigure) {
  Fgr3* fig = reinterpret_cast<Fgr3*>(&org2n[0]);  // any address serves as a marker
  priv_OneLogRea_FromFgr = nullptr;
  org2n[org2::HideWnd] = 0;
  // Code 0 does not store the figure; code 3 does, besides setting its entry.
  oneLogRea::x(0, fig);
  EXPECT_EQ(priv_OneLogRea_FromFgr, nullptr);
  oneLogRea::x(3, fig);
  EXPECT_EQ(priv_OneLogRea_FromFgr, fig);
  EXPECT_EQ(org2n[org2::HideWnd], 1);
  priv_OneLogRea_FromFgr = nullptr;
}

TEST_F(StacksTest, IntCountBetweenPointers) {
  int a[40] = {};
  EXPECT_EQ(mr::GetIntKlv_OnMemPart(a, a), 0);
  // Both ends are counted, so a distance of 37 gives 38. Equal or reversed pointers give 0.
  EXPECT_EQ(mr::GetIntKlv_OnMemPart(a, a + 37), 38);
  EXPECT_EQ(mr::GetIntKlv_OnMemPart(a + 37, a), 0);
}

}  // namespace
