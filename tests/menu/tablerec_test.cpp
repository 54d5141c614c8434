// Records table: insertion, rows, printing and the tamper-tested block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "render/tbuf.h"

namespace {

// Checks the records table from a single result up to its stored form. Rows take their date from
// the clock, which the fixture fixes to this constant so that dates compare exactly. Block writes
// a table to a temporary file and returns the bytes, and Read feeds such bytes back through a
// ByteLenta; the storage tests go through this pair, some damaging the bytes in between. The other
// tests cover filling a row, the place a result gets and the printed line.
const SysDateTime kNow = {2026, 3, 7, 12, 0, 0};

class RecordsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    SysClockSetFixed(&kNow, &kNow);
    // Equal tables give different blocks from one write to the next, so the generator is seeded to
    // make runs repeatable.
    Rand2Seed(7);
  }
  void TearDown() override { SysClockSetFixed(nullptr, nullptr); }

  // The block as the writer puts it into a file.
  static std::vector<unsigned char> Block(const objTableRec& t) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(t.AddTableToFile(f), 1);
    // The writer leaves the file position at the end of the block, so ftell gives its size.
    std::vector<unsigned char> b(size_t(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), b.size());
    std::fclose(f);
    return b;
  }
  static int Read(objTableRec& t, const std::vector<unsigned char>& b) {
    ByteLenta tape;
    tape.MAlloc(unsigned(b.size()), 1);
    std::memcpy(tape.data, b.data(), b.size());
    tape.pos = 0;
    return t.ReadTableFromLenta(tape);
  }
};

TEST_F(RecordsTable, NewRowsAndNewInfo) {
  objTableRec t;
  for (const typeTableRec& r : t.mRow) {
    EXPECT_STREQ(r.Name, "               ");
    EXPECT_EQ(r.Scores, 0);
    EXPECT_EQ(r.Day, 16);
    EXPECT_EQ(r.Month, 1);
    EXPECT_EQ(r.Year, 2005);
  }
  typeTableRec r;
  // The name field is 15 characters, cut or padded with blanks. A time of 999 becomes 1000 while
  // 1001 stays, so 1000 is a floor and not a rounding step.
  r.NewInfo("A much longer player name", 5, 999, 3);
  EXPECT_STREQ(r.Name, "A much longer p");
  EXPECT_EQ(r.Time, 1000);
  EXPECT_EQ(r.Extra, 3);
  EXPECT_EQ(r.Day, 7);
  EXPECT_EQ(r.Month, 3);
  EXPECT_EQ(r.Year, 2026);
  r.NewInfo("Ann", 5, 1001, 0);
  EXPECT_STREQ(r.Name, "Ann            ");
  EXPECT_EQ(r.Time, 1001);
}

TEST_F(RecordsTable, ResultsEnterWhereScoreTimeAndExtraSay) {
  objTableRec fresh;
  EXPECT_EQ(fresh.TryAddNewResult("x", 1, 5000, 0), 1);
  EXPECT_EQ(fresh.TryAddNewResult("x", 0, 5000, 0), 0);

  // The fake table runs from 240 points down to 50 in steps of 10. Places count from 1, and 0
  // means refused. At 50 points a time of 1680000 still takes the last row, 1 ms more is refused,
  // and that slower time enters once extra is 1.
  struct Case {
    int score, time, extra, place;
  } cases[] = {
      {245, 1680000, 0, 1},  {50, 1679999, 0, 20}, {50, 1680000, 0, 20},
      {50, 1680001, 0, 0},   {49, 1000, 0, 0},     {0, 1000, 0, 0},
      {50, 1680001, 1, 20},
  };
  for (const Case& c : cases) {
    objTableRec t;
    t.MakeFakeAll();
    ASSERT_EQ(t.mRow[19].Scores, 50);
    ASSERT_STREQ(t.mRow[0].Name, "ZZZZZ          ");
    EXPECT_EQ(t.TryAddNewResult("New", c.score, c.time, c.extra), c.place) << c.score << " " << c.time;
    if (c.place == 1) {
      EXPECT_EQ(t.mRow[0].Scores, 245);
      EXPECT_EQ(t.mRow[1].Scores, 240);
      EXPECT_EQ(t.mRow[19].Scores, 60);  // 50 dropped out
    }
    const char* last = c.place == 20 ? "New            " : "ZZZZZ          ";
    if (c.place != 1) {
      EXPECT_STREQ(t.mRow[19].Name, last);
    }
  }
}

TEST_F(RecordsTable, BlockRoundTripKeepsWhatFitsItsFields) {
  objTableRec t;
  t.MakeFakeAll();
  // The literal is split because b is a hex digit and would be read as part of the escape before
  // it. Bytes 1 and 31 come back as blanks, while 0xC0 and 0xFF survive.
  t.mRow[0].NewInfo("a\x01" "b\x1f" "\xc0\xff z", 70000, 123456, -32768);
  t.mRow[1].Extra = 40000;
  t.mRow[2].Year = 70000;
  t.mRow[3].Extra = 999;
  const std::vector<unsigned char> b = Block(t);
  ASSERT_EQ(b.size(), 904u);
  ASSERT_EQ(int(b.size()), objTableRec::BlockSize);

  objTableRec back;
  ASSERT_EQ(Read(back, b), 1);
  EXPECT_STREQ(back.mRow[0].Name, "a b \xc0\xff z       ");
  EXPECT_EQ(back.mRow[0].Scores, 70000);
  EXPECT_EQ(back.mRow[0].Time, 123456);
  EXPECT_EQ(back.mRow[0].Extra, -32768);
  EXPECT_EQ(back.mRow[3].Extra, 999);
  EXPECT_NE(back.mRow[1].Extra, 40000);
  EXPECT_NE(back.mRow[2].Year, 70000);
  for (int i = 4; i < 20; ++i) {
    EXPECT_STREQ(back.mRow[i].Name, t.mRow[i].Name) << i;
    EXPECT_EQ(back.mRow[i].Scores, t.mRow[i].Scores) << i;
    EXPECT_EQ(back.mRow[i].Day * 10000 + back.mRow[i].Month * 100, 70300) << i;
    EXPECT_EQ(back.mRow[i].Year, 2026) << i;
  }
  // The same rows write other bytes each time.
  EXPECT_NE(Block(t), b);
}

TEST_F(RecordsTable, AChangedScoreByteFailsTheCheck) {
  objTableRec t;
  t.MakeFakeAll();
  const std::vector<unsigned char> b = Block(t);
  // Score of the first row written (row 19) and of the last (row 0).
  for (size_t at : {size_t(30), size_t(19 * 45 + 33)}) {
    std::vector<unsigned char> bad = b;
    bad[at] ^= 0x10;
    objTableRec back;
    EXPECT_EQ(Read(back, bad), 0) << at;
  }
  objTableRec back;
  EXPECT_EQ(Read(back, std::vector<unsigned char>(b.begin(), b.begin() + 500)), 0);
  EXPECT_EQ(t.AddTableToFile(nullptr), 0);
}

// A damaged file can pair a name byte into a character the writer never
// pairs (32 or below, a zero among them): it reads as a blank, so the name
// prints whole and writes back the same.
TEST_F(RecordsTable, ANamePairGivingAControlCharacterReadsAsABlank) {
  objTableRec t;
  t.MakeFakeAll();
  std::vector<unsigned char> b = Block(t);
  // The first name pair of the last row written (row 0): "Z", then pairs
  // making 0, a tab and 32, and one making "!" (33).
  const size_t row0 = 19 * 45;
  // A character is the low byte of its pair's sum: 200 + 56 = 256 gives 0, 41 + 224 = 265 gives 9,
  // 100 + 188 = 288 gives 32 and 50 + 239 = 289 gives 33.
  const unsigned char pairs[4][2] = {{200, 56}, {41, 224}, {100, 188}, {50, 239}};
  for (int c = 1; c <= 4; ++c) {
    b[row0 + 2 * c] = pairs[c - 1][0];
    b[row0 + 2 * c + 1] = pairs[c - 1][1];
  }
  objTableRec back;
  ASSERT_EQ(Read(back, b), 1);
  EXPECT_STREQ(back.mRow[0].Name, "Z   !          ");
  objTableRec again;
  ASSERT_EQ(Read(again, Block(back)), 1);
  EXPECT_STREQ(again.mRow[0].Name, back.mRow[0].Name);
}

TEST_F(RecordsTable, RowsPrintWithColourCodes) {
  ASSERT_EQ(gr_TBuf_Create(9, 30), 1);
  objTableRec t;
  t.MakeFakeAll();
  t.mRow[1].Extra = 7;
  t.UpdateTBufs_RecTable(9, 5, 0);
  EXPECT_STREQ(gr_TBuf[9][5].Text, " 1  ZZZZZ            07.03.026    240  28:00s");
  EXPECT_STREQ(gr_TBuf[9][24].Text, "20  ZZZZZ            07.03.026     50  28:00s");
  t.mRow[1].RecToTBuf(9, 1, 2, 1);
  const orgT_TBuf_& line = gr_TBuf[9][1];
  EXPECT_STREQ(line.Text, " 2  ZZZZZ            07.03.026    230  (007)  28:00s");
  // Number, date and score have colours of their own; the gaps, the name, the extra and the time
  // share code 4.
  struct Range {
    int from, to, code;
  } ranges[] = {{0, 1, 5}, {2, 20, 4}, {21, 29, 8}, {30, 31, 4}, {32, 36, 12}, {37, 50, 4}};
  for (const Range& r : ranges)
    for (int i = r.from; i <= r.to; ++i) EXPECT_EQ(line.Colors[i], r.code) << i;
  gr_TBuf_Sbros(9);
}

}  // namespace
