/*
 * Pins the exact results of the small helper functions: clamping, wrapping, rounding, bits, random
 * numbers, text and date strings. Tests mostly walk tables of input and expected output, with edge
 * values on both sides of a limit. Several helpers work on shared state, such as MyBits,
 * GlobalFileName00, general_datetime and the random seed, so the order of calls within a test
 * matters. The date tests run on a fixed clock and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "foundation/helpers.h"
#include "foundation/switches.h"

namespace {

// The clamps take low, value, high, change the value in place and return 1 only when they had to
// change it.
TEST(Helpers, Clamps) {
  int v = -1;
  EXPECT_EQ(Trambuem(0, v, 10), 1);
  EXPECT_EQ(v, 0);
  v = 10;
  EXPECT_EQ(Trambuem(0, v, 10), 0);
  v = 11;
  EXPECT_EQ(Trambuem(0, v, 10), 1);
  EXPECT_EQ(v, 10);
  short s = -3;
  EXPECT_EQ(TrambuemSh(0, s, 5), 1);
  EXPECT_EQ(s, 0);
  float f = 2;
  EXPECT_EQ(TrambuemFlo(0, f, 1), 1);
  EXPECT_EQ(f, 1);
  // Answers 1 for a number outside the 16-bit range; both limits, -32768 and 32767, still fit.
  EXPECT_EQ(ZnaNonShort(32767), 0);
  EXPECT_EQ(ZnaNonShort(32768), 1);
  EXPECT_EQ(ZnaNonShort(-32768), 0);
  EXPECT_EQ(ZnaNonShort(-32769), 1);
  EXPECT_FLOAT_EQ(FloTramb(0, -1, 1), 0);
  EXPECT_FLOAT_EQ(FloTramb(0, 3, 1), 1);
  f = 0.9f;
  // 0.9 + 0.5 would be 1.4; the sum is held at 1.
  FloAddPro1(f, 0.5f);
  EXPECT_FLOAT_EQ(f, 1);
}

TEST(Helpers, Wraps) {
  float v = 350;
  FloAddRang360(v, 20);
  EXPECT_FLOAT_EQ(v, 10);
  // One full turn is taken off, so -400 becomes -40 and not 320: a negative angle stays negative.
  v = -400;
  FloAddRang360(v, 0);
  EXPECT_FLOAT_EQ(v, -40);
  v = 9;
  // 9 + 2 = 11 runs past the upper end 10 and comes back in at 1; the next call steps back from 1
  // to -1, which becomes 9.
  TralFloRing(2, 0, v, 10);
  EXPECT_FLOAT_EQ(v, 1);
  TralFloRing2(-2, 0, &v, 10);
  EXPECT_FLOAT_EQ(v, 9);
  // A null pointer must be ignored; the test passes by not crashing here.
  TralFloRing2(1, 0, nullptr, 10);
}

TEST(Helpers, Rounding) {
  // Digits are cut toward zero, not rounded: -2.37 gives -2.3. Mode 5 leaves the value alone, and
  // 1e20, far beyond the int range, must come back unchanged.
  struct Case {
    float v;
    int mode;
    float want;
  } cases[] = {{-2.37f, 10, -2.3f}, {2.37f, 5, 2.37f},   {2.37f, 0, 2},       {2.37f, 1, 2.3f},
               {2.378f, 100, 2.37f}, {-2.3789f, 1000, -2.378f}, {1e20f, 0, 1e20f}};
  for (const Case& c : cases) {
    float v = c.v;
    FloOkrugl4(v, c.mode);
    EXPECT_FLOAT_EQ(v, c.want) << c.v << " mode " << c.mode;
  }
  EXPECT_FLOAT_EQ(GetDrobPerc(0, 200, 50), 0.25f);
  EXPECT_FLOAT_EQ(GetDrobPerc(10, 20, 15), 1.5f);
  // Below the range the answer is a small positive number instead of 0; above it, 1.
  EXPECT_FLOAT_EQ(GetDrobPerc(10, 20, 5), 0.0001f);
  EXPECT_FLOAT_EQ(GetDrobPerc(10, 20, 25), 1);
  EXPECT_FLOAT_EQ(FloGetFrom(0.25f, 0, 8), 2);
  // The range may run downwards: a quarter of the way from 8 to 0 is 6.
  EXPECT_FLOAT_EQ(FloGetFrom(0.25f, 8, 0), 6);
  // divpro returns a usable divisor, with 1 in place of a value near zero; divpro1 returns the
  // reciprocal of that divisor.
  EXPECT_FLOAT_EQ(divpro(0), 1);
  EXPECT_FLOAT_EQ(divpro(-3), -3);
  EXPECT_FLOAT_EQ(divpro1(0.000001f), 1);
  EXPECT_FLOAT_EQ(divpro1(4), 0.25f);
  // The same bound as the vector length and determinant tests.
  EXPECT_FLOAT_EQ(divpro(0.00001f), 1);
  EXPECT_FLOAT_EQ(divpro1(-0.00001f), 1);
  // The bound itself, 0.00001, is still replaced by 1; the first value above it passes through.
  EXPECT_FLOAT_EQ(divpro(0.0000101f), 0.0000101f);
}

TEST(Helpers, FlagsAndSwaps) {
  int i = 5;
  SwapInt(i);
  EXPECT_EQ(i, 0);
  i = -2;
  EXPECT_EQ(SwapIntFlg(i), 1);
  unsigned char b = 0;
  EXPECT_EQ(SwapByteFlg(b), 1);
  int x = 1, y = 2;
  Swap4ByteVars(&x, &y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
  // Returns the old value, 2 after the swap above, and stores the new one.
  EXPECT_EQ(GetRepInt(x, 9), 2);
  EXPECT_EQ(x, 9);
}

TEST(Helpers, Bits) {
  // The filler 7 is neither 0 nor 1, so an entry that GetMyBits fails to write shows up. The
  // entries count from 1.
  for (int k = 1; k <= 8; ++k) MyBits[k] = 7;
  GetMyBits(5);
  // 5 is 101 in binary. MyBits[8] holds the lowest bit and MyBits[1] the highest, so entries 6 and
  // 8 are set.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(MyBits[k], (k == 6 || k == 8) ? 1 : 0) << k;
  MyBits[1] = 7;
  // 300 does not fit in a byte and leaves the array as it was, while -1 below does clear the first
  // entry.
  GetMyBits(300);
  EXPECT_EQ(MyBits[1], 7);
  GetMyBits(-1);
  EXPECT_EQ(MyBits[1], 0);
  // Highest bit first: 128 + 4 + 1 = 133.
  EXPECT_EQ(GetByte_From8Bits(1, 0, 0, 0, 0, 1, 0, 1), 133);
  // The first character goes into the lowest byte: F is 0x46, at the right end.
  EXPECT_EQ(LoadUINT_4Simbols("FEND"), 0x444E4546u);
  EXPECT_EQ(LoadUINT_4Simbols("AB"), 0x4241u);  // stops at the end of a short text
}

TEST(Helpers, Numbers) {
  int m, s, ms;
  // 125432 = 2 * 60000 + 5 * 1000 + 432.
  Get_MinutSekMil(125432, m, s, ms);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(ms, 432);
  Get_MinutSekMil(0, m, s, ms);
  EXPECT_EQ(m + s + ms, 0);
  EXPECT_EQ(MathLog2(64), 6);
  EXPECT_EQ(MathLog2(1), 0);
  // -1 marks a number that is not a power of two, zero and negatives included.
  EXPECT_EQ(MathLog2(12), -1);
  EXPECT_EQ(MathLog2(0), -1);
  EXPECT_EQ(MathLog2(-8), -1);
  // Cell 7 in a 3 by 3 grid is row 2, column 1: its row runs from 6 to 8 and its column from 1 to
  // 7. A grid size of 0 gives 0.
  EXPECT_EQ(TerraGrid_GetNearMinZ(7, 3), 6);
  EXPECT_EQ(TerraGrid_GetNearMaxZ(7, 3), 8);
  EXPECT_EQ(TerraGrid_GetNearMinX(7, 3), 1);
  EXPECT_EQ(TerraGrid_GetNearMaxX(7, 3), 7);
  EXPECT_EQ(TerraGrid_GetNearMinZ(7, 0), 0);
  EXPECT_FLOAT_EQ(LenVec3f(3, 4, 12), 13);
  EXPECT_FLOAT_EQ(MidFlo3(1, 2, 6), 3);
  EXPECT_NEAR(UgD_FromVec(1), 45, 1e-3);
  // Only an approximate root is asked for: both tolerances allow 0.2 percent.
  EXPECT_NEAR(rsqrtf(4), 0.5f, 0.001f);
  EXPECT_NEAR(rsqrtf(0.01f), 10, 0.02f);
  EXPECT_FLOAT_EQ(ABSf(-2), 2);
  EXPECT_EQ(ABSi(-2), 2);
  EXPECT_EQ(Wrk_IsSnar(204), 1);
  EXPECT_EQ(Wrk_IsSnar(205), 0);
  EXPECT_EQ(Wrks_GhostBody(1801), 1);
  EXPECT_EQ(Wrks_GhostBody(4), 0);
  float dst[2][3] = {};
  const float src[2][3] = {{1, 2, 3}, {4, 5, 6}};
  t3F3F(dst, src, 2);
  EXPECT_EQ(dst[1][2], 6);
}

TEST(Helpers, NormTable) {
  sysBuildNormTable();
  EXPECT_EQ(sys_normTable[0][0], 0);    // sqrt(1) = 1.0
  // An entry holds the fraction of the root in 256ths: 0.41421 * 256 = 106.04, stored as 106.
  EXPECT_EQ(sys_normTable[0][1], 106);  // sqrt(2) = 1.414..
  EXPECT_GT(sys_normTable[254][0], sys_normTable[1][0]);
}

TEST(Helpers, RandomRanges) {
  Rand2Seed(123);
  const int a = Rand2(0, 1000);
  Rand2Seed(123);
  EXPECT_EQ(Rand2(0, 1000), a);
  EXPECT_EQ(Rand2(5, 4), 5);  // empty range gives the lower bound
  EXPECT_EQ(Rand2(5, -100), 5);
  EXPECT_EQ(Rand2(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    const int r = Rand2(-3, 3);
    EXPECT_GE(r, -3);
    EXPECT_LE(r, 3);
  }
  std::set<int> seen;
  // With 100 possible steps, 5000 draws reach every one of them. Step 0 must never come up: the
  // lower bound is excluded and the upper one included.
  for (int i = 0; i < 5000; ++i) {
    const float f = Rand2F(0, 1, 100);
    const int k = static_cast<int>(std::lround(f * 100));
    EXPECT_NEAR(f, k / 100.0f, 1e-5);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 100);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 100u);
  // Zero steps would mean a division by zero; the upper bound is returned.
  EXPECT_FLOAT_EQ(Rand2F(2, 5, 0), 5);
}

TEST(Helpers, IntToSPadding) {
  // Zeros go in front of the sign, and both negative rows get width - 1 of them whatever their
  // length: -123 at width 5 becomes 0000-123. Widths 1 and 8 add nothing.
  struct Case {
    int n, width;
    const char* want;
  } cases[] = {{7, 3, "007"},        {1234, 3, "1234"},       {-5, 3, "00-5"},       {5, 1, "5"},
               {5, 8, "5"},          {9, 2, "09"},            {99, 2, "99"},         {0, 4, "0000"},
               {-123, 5, "0000-123"}, {123456, 7, "0123456"}, {1234567, 7, "1234567"}, {10, 7, "0000010"}};
  for (const Case& c : cases) EXPECT_EQ(IntToS(c.n, c.width), c.want) << c.n << " w" << c.width;
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(IntToS(-2147483647 - 1), "-2147483648");
}

TEST(Helpers, Formatting) {
  EXPECT_EQ(vStrFormat(nullptr), "");
  EXPECT_EQ(vStrFormat("%d-%s", 3, "x"), "3-x");
  const std::string big(400, 'a');
  // Each formatter cuts at its own length: 199, 64 and 300 characters.
  EXPECT_EQ(vStrFormat("%s", big.c_str()).size(), 199u);
  EXPECT_EQ(MixForString64("%s", big.c_str()).size(), 64u);
  EXPECT_EQ(MixForString300("%s", big.c_str()).size(), 300u);
  EXPECT_EQ(SToInt("42x"), 42);
  EXPECT_FLOAT_EQ(SToFlo("2.5"), 2.5f);
}

TEST(Helpers, CaseTrimAndSearch) {
  // Only ASCII letters change case; the bytes 0xE0 and 0xC0 must pass through both functions
  // untouched.
  const std::string s = "ab\xE0\xC0Z";
  EXPECT_EQ(TextUpperS(s), "AB\xE0\xC0Z");
  EXPECT_EQ(TextLowerS(s), "ab\xE0\xC0z");
  EXPECT_EQ(s, "ab\xE0\xC0Z");
  EXPECT_EQ(TextTrimS("  \tx, y "), "x, y");
  EXPECT_EQ(TextTrimS("\t"), "");
  EXPECT_EQ(TextTrimS(""), "");
  EXPECT_EQ(TextPos("hello", "l", 0), 2);
  // The start offset itself is searched, and the result counts from the beginning of the text, not
  // from the offset.
  EXPECT_EQ(TextPos("hello", "l", 3), 3);
  EXPECT_EQ(TextPos("hello", "l", 4), -1);
  EXPECT_EQ(TextPos("hello", "l", -1), -1);
  EXPECT_EQ(TextPos("hello", "l", 6), -1);
  EXPECT_EQ(TextPos(nullptr, "l", 0), -1);
}

TEST(Helpers, TextReplace) {
  struct Case {
    const char *s, *what, *with, *want;
  } cases[] = {
      {"aXbXc", "X", "YY", "aYYbYYc"}, {"aXXb", "X", "YY", "aYYYYb"}, {"XX", "X", "", ""},
      {"aaaa", "aa", "b", "bb"},       {"abc", "z", "q", "abc"},      {"abc", "", "q", "abc"},
      {"XXbb", "Xb", "", ""},  // joined across a cut: a further occurrence
      {"path\\to\\file", "\\", "/", "path/to/file"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextReplaceS(c.s, c.what, c.with), c.want) << c.s;
  // 32767 characters is the longest text still processed; one more and it comes back as it was.
  std::string big(32767, 'a');
  EXPECT_EQ(TextReplaceS(big, "a", "b"), std::string(32767, 'b'));
  big.push_back('a');
  EXPECT_EQ(TextReplaceS(big, "a", "b"), big);  // too long: unchanged
}

TEST(Helpers, FileName) {
  SetFileName00("ab");
  EXPECT_STREQ(GlobalFileName00.s, "ab");
  // A name of one character is ignored and the previous name stays.
  SetFileName00("c");
  EXPECT_STREQ(GlobalFileName00.s, "ab");
  SetFileName00(std::string(300, 'n'));
  EXPECT_EQ(std::strlen(GlobalFileName00.s), 255u);
}

// Fixes the clock and the language switch so that the strings are predictable. The two times
// differ in every field, so a mode that reads the wrong clock fails.
class DateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const SysDateTime utc = {2008, 10, 5, 14, 7, 9};
    const SysDateTime local = {2009, 3, 1, 9, 5, 3};
    SysClockSetFixed(&utc, &local);
    savedLang_ = org2n[org2::EngText];
    org2n[org2::EngText] = 0;
  }
  void TearDown() override {
    SysClockSetFixed(nullptr, nullptr);
    org2n[org2::EngText] = savedLang_;
  }
  int savedLang_ = 0;
};

TEST_F(DateTest, DateModes) {
  // Modes from 1000 up use the local time, and the rest after taking off 1000 picks the format:
  // 1002 is format 2. Mode 3 is empty, while 7 falls back to format 0.
  struct Case {
    short mode, english;
    const char* want;
  } cases[] = {{0, 1, "5_m10_2008"},
               {1, 1, "2008_Okt-5"},
               {2, 1, "2008_10_05_14_07_09"},
               {3, 1, ""},
               {7, 1, "5_m10_2008"},
               {1000, 1, "1_m3_2009"},
               {1001, 1, "2009_Mar-1"},
               {1002, 1, "2009_03_01_09_05_03"},
               {1003, 1, ""},
               {1, 0, "2008_\xCE\xEA\xF2-5"},
               {1001, 0, "2009_\xCC\xE0\xF0-1"}};
  for (const Case& c : cases) EXPECT_EQ(SysDateString(c.mode, c.english), c.want) << c.mode;
  // The switch alone forces English month names, even when the argument asks for the other
  // language.
  org2n[org2::EngText] = 1;
  EXPECT_EQ(SysDateString(1, 0), "2008_Okt-5");
}

TEST_F(DateTest, TimeModes) {
  struct Case {
    short mode;
    const char* want;
  } cases[] = {{1, "14h_7min_9sec"}, {2, "14:07"},        {-1, "1479"},     {0, "14_7m_9s"},
               {999, "14_7m_9s"},    {1001, "9h_5min_3sec"}, {1002, "09:05"}, {999 + 1000, "9_5m_3s"}};
  for (const Case& c : cases) EXPECT_EQ(SysTimeString(c.mode), c.want) << c.mode;
}

TEST_F(DateTest, MixedStamp) {
  // The text between date and time tells which halves are local: none, the date, both, or the
  // time.
  struct Case {
    short d, t;
    const char* want;
  } cases[] = {{0, 0, "5_m10_2008<Gr>14_7m_9s"},
               {1000, 0, "1_m3_2009<DGr_14_7m_9s"},
               {1000, 1000, "1_m3_2009<Loc>9_5m_3s"},
               {0, 1002, "5_m10_2008_TGr>09:05"}};
  for (const Case& c : cases) {
    const char* r = MixDateCh(c.d, c.t, 1);
    EXPECT_STREQ(r, c.want);
    // Compares addresses: the result is the shared buffer, so the next call overwrites it.
    EXPECT_EQ(r, general_datetime.s);
  }
}

}  // namespace
