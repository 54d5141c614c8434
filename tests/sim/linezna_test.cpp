// Value lines: the loader over fixture files and the per-frame effects.
#include <gtest/gtest.h>

#include <string>

#include "app/globals.h"
#include "foundation/clock.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace {

std::string Fixture(const char* name) { return std::string(ZOR_TEST_FIXTURES) + "/sim/" + name; }

// Each case gets a fresh table, so no row can leak from one file into the next. All 201 rows are
// compared after a refused load too, which shows what it left behind: linezna_short.txt returns 0
// yet rows 1 and 2 keep the values read before the missing block.
TEST(ValueLines, LoaderTable) {
  struct Case {
    const char* file;
    int result;
    // The pair -1, -2 is an empty range: no r satisfies both r >= -1 and r <= -2, so every row is
    // expected to be zero.
    int firstFilled, lastFilled;  // rows whose integer 1 is their row number
  };
  const Case cases[] = {
      {"linezna_195_10.txt", 0, -1, -2},      // 195 + 10 > 201: nothing read
      {"linezna_191_10.txt", 1, 191, 200},    // fills up to the last row
      {"linezna_negative.txt", 1, 0, 1},      // F < 0 reads into rows 0, 1
      {"linezna_short.txt", 0, 1, 2},         // third block missing
      {"linezna_crlf.txt", 1, 1, 2},          // CRLF line ends
      {"linezna_huge.txt", 0, -1, -2},        // N near INT_MAX must not wrap
      {"linezna_huge_first.txt", 0, -1, -2},  // F near INT_MAX must not wrap
      {"no_such_file.txt", 0, -1, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    t_MasLineZna t(200);
    ASSERT_EQ(t.Count, 200);
    EXPECT_EQ(t._Load(Fixture(c.file).c_str()), c.result);
    // A table built with 200 has rows 0 to 200 inclusive, hence the <= here. That is why 191 + 10
    // = 201 still fits while 195 + 10 = 205 is refused.
    for (int r = 0; r <= 200; ++r) {
      const t_LineZna* z = t.Get__slot_p(r);
      ASSERT_NE(z, nullptr);
      const bool filled = r >= c.firstFilled && r <= c.lastFilled;
      EXPECT_EQ(z->iG(0), filled ? 72 : 0) << "row " << r;
      if (filled) {
        EXPECT_EQ(z->iG(1), r);
        // Column 15 is the last integer and the last float of a row, so a loader that skips or
        // shifts a value fails here even when the first columns look right.
        EXPECT_EQ(z->iG(15), 15);
        EXPECT_FLOAT_EQ(z->fG(15), r + 0.5f);
      }
    }
  }
}

TEST(ValueLines, TableBoundsAndRowAccess) {
  t_MasLineZna t(200);
  EXPECT_NE(t.Get__slot_p(200), nullptr);
  EXPECT_EQ(t.Get__slot_p(201), nullptr);
  EXPECT_EQ(t.Get__slot_p(-1), nullptr);
  // Neither 0 nor 3001 produces a loaded table. In the empty one even row 0 is null, and _Load
  // returns 0 for a file that loads well into a table of 200.
  t_MasLineZna empty(0), tooBig(3001);
  EXPECT_EQ(empty.Count, 0);
  EXPECT_EQ(empty.Loaded, 0);
  EXPECT_EQ(empty.Get__slot_p(0), nullptr);
  EXPECT_EQ(tooBig.Loaded, 0);
  EXPECT_EQ(empty._Load(Fixture("linezna_crlf.txt").c_str()), 0);
  t_LineZna z;
  z.mI[15] = 7;
  z.mF[0] = 2;
  EXPECT_EQ(z.iG(16), 0);
  EXPECT_EQ(z.iG(-1), 0);
  EXPECT_EQ(z.iG(15), 7);
  EXPECT_EQ(z.fG(16), 0.0f);
  EXPECT_EQ(z.fG(0), 2.0f);
}

// Checks that the shipped data keeps types 50, 72, 73, 74 and 51 in these rows; the effect tests
// below run the same five types.
TEST(ValueLines, DefaultFileLoadsItsEffectRows) {
  t_MasLineZna t(200);
  EXPECT_EQ(t._Load((std::string(ZOR_TEST_DATA) + "/base/linezna1.txt").c_str()), 1);
  EXPECT_EQ(t.Get__slot_p(2)->iG(0), 50);
  EXPECT_EQ(t.Get__slot_p(12)->iG(0), 72);
  EXPECT_EQ(t.Get__slot_p(21)->iG(0), 73);
  EXPECT_EQ(t.Get__slot_p(23)->iG(0), 74);
  EXPECT_EQ(t.Get__slot_p(25)->iG(0), 51);
}

// The effects read the global MasLineZna, so its rows are cleared both before and after each test,
// and the frame time is pinned to 10 and then restored. Otherwise results would depend on test
// order.
class ValueLineEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GFrameTime;
    GFrameTime = 10;
    for (int r = 0; r <= MasLineZna.Count; ++r) MasLineZna.Get__slot_p(r)->ClearAll();
    f_.ClearAll();
  }
  void TearDown() override {
    GFrameTime = saved_;
    for (int r = 0; r <= MasLineZna.Count; ++r) MasLineZna.Get__slot_p(r)->ClearAll();
  }
  // Sets only the type; the other columns hold the zeros from SetUp until the test fills them. The
  // row must exist, because the pointer is dereferenced unchecked.
  t_LineZna& Row(int r, int type) {
    t_LineZna& z = *MasLineZna.Get__slot_p(r);
    z.mI[0] = type;
    return z;
  }
  int saved_;
  t_Fgr f_;
};

TEST_F(ValueLineEffects, ScrollWrapsIntoItsRange) {
  t_LineZna& z = Row(5, 50);
  z.mI[1] = 1;
  z.mF[0] = 0.0005f;
  z.mF[1] = 0;
  z.mF[2] = 1;
  f_.nf[nf_Fgr_Tex1TralY] = 0.3f;
  float prev = 0;
  int wraps = 0;
  // Each call adds 0.0005 * 10 = 0.005. The 210 calls add up to 1.05, so the value passes 1 once
  // and ends near 0.05; the tolerance absorbs the accumulated rounding.
  for (int ms = 0; ms < 2100; ms += 10) {
    ASSERT_EQ(EffFromMasLineZna::TryEff(&f_, 5), 1);
    if (f_.nf[nf_Fgr_Tex1TralX] < prev) ++wraps;
    prev = f_.nf[nf_Fgr_Tex1TralX];
    EXPECT_LE(prev, 1.0f);
    EXPECT_GE(prev, 0.0f);
  }
  EXPECT_EQ(wraps, 1);  // once, near 2000 ms
  EXPECT_NEAR(f_.nf[nf_Fgr_Tex1TralX], 0.05f, 0.01f);
  EXPECT_EQ(f_.n[n_Fgr_UseTex1Tral], 1);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_Tex1TralY], 0.3f);  // second axis off
}

TEST_F(ValueLineEffects, SpinBobScaleAndRefusals) {
  t_LineZna& spin = Row(6, 72);
  spin.mI[1] = 1;   // decor X by fG(0)
  spin.mI[2] = 0;   // yaw off
  spin.mI[3] = 1;   // decor Z by fG(2)
  spin.mF[0] = 1;
  spin.mF[1] = 5;
  spin.mF[2] = -1;
  // Starting at 5 and turning by -1 * 10 gives -5, which must come back as 355. Yaw stays 0
  // although fG(1) is 5, because its integer switch is 0.
  f_.nf[nf_Fgr_DkrRotZ] = 5;
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 6), 1);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_DkrRotX], 10);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_DkrRotZ], 355);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_RotY], 0);

  // These animators are globals that the fixture does not reset, so they are put back by hand
  // below. An ASSERT in between could return early and leave them changed.
  const float saveUp = Dekor_UpDn2.value, saveSc = Dekor_Sc1.value;
  Dekor_UpDn2.value = 0.75f;
  Dekor_Sc1.value = 1.25f;
  Row(7, 73).mI[1] = 2;
  Row(8, 74).mI[1] = 1;
  Row(9, 73).mI[1] = 3;  // no such animator
  f_.nf[nf_Fgr_DkrSY] = 1;
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 7), 1);
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 8), 1);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_DkrTY], 0.75f);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_DkrSY], 1.25f);
  // Cleared so that the 0.75 left by row 7 cannot be mistaken for a write by row 9. An unknown
  // animator number still returns 1, since the type itself is known.
  f_.nf[nf_Fgr_DkrTY] = 0;
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 9), 1);
  EXPECT_FLOAT_EQ(f_.nf[nf_Fgr_DkrTY], 0);
  Dekor_UpDn2.value = saveUp;
  Dekor_Sc1.value = saveSc;

  Row(10, 51);
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 10), 1);
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 11), 0);  // type 0
  Row(12, 49);
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, 12), 0);
  EXPECT_EQ(EffFromMasLineZna::TryEff(&f_, MasLineZna.Count + 1), 0);
  EXPECT_EQ(EffFromMasLineZna::TryEff(nullptr, 6), 0);
  // There is nothing to compare here; the test passes if both calls return without dereferencing
  // the null row.
  EffFromMasLineZna::frm_50(&f_, nullptr);  // null rows do nothing
  EffFromMasLineZna::frm_72(&f_, nullptr);
}

}  // namespace
