/*
 * Pins the last index of the switch table at 7500.
 */
#include <gtest/gtest.h>
#include "foundation/switches.h"

TEST(Skeleton, SwitchTableHasItsSize) { EXPECT_EQ(org2::Last, 7500); }
