/*
 * Tests the text buffers: writing, colouring and copying them, loading whole groups from files and
 * cutting lines out of byte tapes. The buffers live in the global table gr_TBuf, addressed by
 * group and index, with the highest index of each group in gr_TBuf_Last. The fixture empties the
 * table and creates group 0 before each test, so indices start out free. Main_Done is the other
 * shared state: a bad group number sets it, and tests that provoke this clear it again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/mainloop.h"
#include "foundation/bytelenta.h"
#include "render/tbuf.h"
#include "text_test_util.h"

namespace {

using texttest::TempDir;

class TBufTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texttest::ResetGroups();
    // The second argument is the last index, not a count, so group 0 has 95 buffers, 0 to 94.
    ASSERT_TRUE(gr_TBuf_Create(0, 94));
    Main_Done = 0;
  }
  void TearDown() override {
    texttest::ResetGroups();
    Main_Done = 0;
  }
  static const orgT_TBuf_& B(int g, int i) { return gr_TBuf[g][i]; }
  // The stored character count, which the tests compare separately from the text because the two
  // can disagree.
  static int Len(int g, int i) { return B(g, i).Stat[orgT_TBuf_::n_Bukv]; }
};

TEST_F(TBufTest, NewBufferIsEmpty) {
  const orgT_TBuf_ b;
  EXPECT_EQ(b.Capacity, 100);
  EXPECT_EQ(b.WFontKlv, 10);
  EXPECT_EQ(b.ProjKlv, 10);
  EXPECT_EQ(b.Stat[0], 0);
  EXPECT_EQ(b.Stat[1], 0);
  EXPECT_STREQ(b.Text, "");
}

// Index -1 asks for a free buffer, and the search starts at 1. The second argument of TBufGetNom
// reserves the buffer it returns, so only then does the next call move on, here from 3 to 4.
TEST_F(TBufTest, UpdateWithoutIndexTakesFreeBuffers) {
  TBufUpdate(0, -1, "%d", 5);
  EXPECT_STREQ(B(0, 1).Text, "5");
  EXPECT_EQ(Len(0, 1), 1);
  TBufUpdate(0, -1, "%s", "ab");
  EXPECT_STREQ(B(0, 2).Text, "ab");
  EXPECT_EQ(TBufGetNom(0, 0), 3);
  EXPECT_EQ(TBufGetNom(0, 0), 3) << "without reserve the same buffer again";
  EXPECT_EQ(TBufGetNom(0, 1), 3);
  EXPECT_EQ(TBufGetNom(0, 1), 4);
}

// Buffer 0 is the fallback: once 1 to 94 are in use TBufGetNom returns 0, and text written without
// an index lands there.
TEST_F(TBufTest, FullGroupWritesBufferZero) {
  for (int i = 1; i <= 94; ++i) TBufUpdate(0, i, "x");
  EXPECT_EQ(TBufGetNom(0, 1), 0);
  TBufUpdate(0, -1, "zero");
  EXPECT_STREQ(B(0, 0).Text, "zero");
}

TEST_F(TBufTest, UpdateCutsToCapacityAndClearsCaches) {
  orgT_TBuf_& b = gr_TBuf[0][3];
  // Non-zero values stand in for cached widths; new text makes them stale, so TBufUpdate has to
  // reset them to 0.
  b.WFontWidth[2] = 50;
  b.ProjWidth[1] = 40;
  b.Stat[orgT_TBuf_::n_DByte] = 1;
  const std::string longText(150, 'q');
  TBufUpdate(0, 3, "%s", longText.c_str());
  EXPECT_EQ(Len(0, 3), 100);
  // The cut text is still terminated, right after its 100 characters.
  EXPECT_EQ(std::strlen(b.Text), 100u);
  EXPECT_EQ(b.WFontWidth[2], 0);
  EXPECT_EQ(b.ProjWidth[1], 0);
  EXPECT_EQ(b.Stat[orgT_TBuf_::n_DByte], 0);
}

TEST_F(TBufTest, ColourCodes) {
  TBufUpdate(0, 5, "%s", "0123456789");
  // The last three arguments are colour, first character and count. A count of 50 from character 3
  // is cut at the text's end, so 3 to 9 get colour 2.
  TBufClrBukv(0, 5, 2, 3, 50);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(B(0, 5).Colors[i], i >= 3 ? 2 : 0) << i;
  TBufClrBukv(0, 5, 1, 0, 2);
  EXPECT_EQ(B(0, 5).Colors[0], 1);
  EXPECT_EQ(B(0, 5).Colors[1], 1);
  EXPECT_EQ(B(0, 5).Colors[2], 0);
  TBufClrBukv(0, 5, 7, 10, 3);  // beyond the last character
  EXPECT_EQ(B(0, 5).Colors[10], 0);
  TBufClrBukv(0, 6, 7, 0, 3);  // empty buffer
  EXPECT_EQ(B(0, 6).Colors[0], 0);
}

// Every group and buffer index is checked; a bad group is logged and ends the run.
TEST_F(TBufTest, OutOfRangeIndicesRefused) {
  // Group 7 is in range but was never created, and 41 is just above the highest group. Index 95 is
  // one past the last buffer of group 0. The values also fit in a short, so the casts below keep
  // them intact.
  struct Case {
    int group, index;
    bool groupFails;
  } cases[] = {{-1, 1, true}, {41, 1, true}, {1000, 1, true}, {7, 1, true},
               {0, 95, false}, {0, -2, false}, {0, 32000, false}};
  for (const Case& c : cases) {
    Main_Done = 0;
    EXPECT_EQ(TBufGruFail(c.group), c.groupFails ? 1 : 0) << c.group;
    EXPECT_EQ(Main_Done, c.groupFails ? 1 : 0) << c.group;
    TBufClear(c.group, c.index);
    TBufClrBukv(c.group, c.index, 3, 0, 10);
    EXPECT_EQ(TBufWidth(short(c.group), short(c.index), 0, true, 0, 0), 0);
    EXPECT_EQ(priv_TBufSetStat(c.group, c.index), 0);
    // Negative indices are kept away from TBufUpdate, where -1 means any free buffer and would
    // really write.
    if (c.index >= 0) TBufUpdate(c.group, c.index, "x");
    TBuf_1_CopyFrom_2(c.group, c.index, 0, 1);
    Print2D(0, 0, 0, 0, 100, short(c.group), short(c.index), 0, 0, 0);
  }
  Main_Done = 0;
  EXPECT_EQ(TBufGetNom(41, 1), 0);
  EXPECT_EQ(TBufGetNom(-3, 1), 0);
  EXPECT_EQ(Main_Done, 1);
  // None of the refused calls may have written into group 0, the only group that exists here.
  for (int i = 0; i <= 94; ++i) EXPECT_EQ(Len(0, i), 0);
}

TEST_F(TBufTest, CopyBetweenGroups) {
  // Last index 3 makes buffer 3 the highest valid target, so the copy to index 4 below must be
  // refused.
  ASSERT_TRUE(gr_TBuf_Create(2, 3));
  TBufUpdate(0, 4, "copy me");
  TBufClrBukv(0, 4, 5, 1, 1);
  TBuf_1_CopyFrom_2(2, 3, 0, 4);
  EXPECT_STREQ(gr_TBuf[2][3].Text, "copy me");
  EXPECT_EQ(gr_TBuf[2][3].Colors[1], 5);
  EXPECT_EQ(gr_TBuf[2][3].Stat[0], 7);
  TBuf_1_CopyFrom_2(2, 4, 0, 4);  // index above the last: nothing
}

TEST_F(TBufTest, FreeGroup) {
  EXPECT_EQ(gr_TBuf_GetFreeGru(), 1);
  // A last index of 0 still creates one buffer, which is enough for the group to count as taken.
  ASSERT_TRUE(gr_TBuf_Create(1, 0));
  EXPECT_EQ(gr_TBuf_GetFreeGru(), 2);
}

// ---- text-group files ----

const char* kGroup =
    "comment\r\n"
    "6\r\n"
    "5\r\n"
    "first entry\r\n"
    "  \r\n"
    "1 2\r\n"
    "  Hello %d  \r\n"
    "\t\xcf\xf0\xe8\xe2\xe5\xf2 \\n\r\n"
    "second\r\n"
    "\r\n"
    "3 4\r\n"
    "three\r\n"
    "four\r\n"
    "third\r\n"
    "\r\n"
    "5 99\r\n"
    "five\r\n"
    "last\r\n";

// After a comment line the file gives the group number and its last index. Each entry is then a
// heading, a skipped line, two indices and two texts. The entry "5 99" writes "five" to buffer 5,
// then turns 99 into the last index, also 5, so "last" overwrites it. Blanks around a text are
// trimmed, but %d and the two characters \n are stored as they stand.
TEST_F(TBufTest, GroupFileStoredUnchanged) {
  TempDir d;
  const std::string p = d.Write("g.txt", kGroup);
  ASSERT_EQ(LoadTBufGru(p, 1), 1);
  ASSERT_NE(gr_TBuf[6], nullptr);
  EXPECT_EQ(gr_TBuf_Last[6], 5);
  EXPECT_STREQ(gr_TBuf[6][1].Text, "Hello %d");
  EXPECT_STREQ(gr_TBuf[6][2].Text, "\xcf\xf0\xe8\xe2\xe5\xf2 \\n");
  EXPECT_STREQ(gr_TBuf[6][3].Text, "three");
  EXPECT_STREQ(gr_TBuf[6][4].Text, "four");
  EXPECT_STREQ(gr_TBuf[6][5].Text, "last") << "index 99 means the last one";
  EXPECT_EQ(gr_TBuf[6][1].Stat[0], 8);
  // Refill without creating: the group stays, texts are replaced.
  TBufUpdate(6, 3, "changed");
  // With 0 as the second argument the group must already exist; it is refilled in place.
  ASSERT_EQ(LoadTBufGru(p, 0), 1);
  EXPECT_STREQ(gr_TBuf[6][3].Text, "three");
}

TEST_F(TBufTest, GroupFileFailures) {
  TempDir d;
  EXPECT_EQ(LoadTBufGru("", 1), 0);
  EXPECT_EQ(LoadTBufGru(d.path + "/none.txt", 1), 0);
  // Out-of-range headers are refused before any text is read: group 41, group 0 and last index -4.
  EXPECT_EQ(LoadTBufGru(d.Write("a.txt", "c\r\n41\r\n2\r\n"), 1), 0);
  EXPECT_EQ(LoadTBufGru(d.Write("b.txt", "c\r\n0\r\n2\r\n"), 1), 0);
  EXPECT_EQ(LoadTBufGru(d.Write("c.txt", "c\r\n6\r\n-4\r\n"), 1), 0);
  EXPECT_EQ(LoadTBufGru(d.Write("n.txt", "c\r\n6\r\n2\r\n"), 0), 0) << "not created, not loaded";
  // Cut short: the group is dropped, its last index stays.
  const std::string full(kGroup);
  // Two complete entries remain, so loading fails only after the group has been created and partly
  // filled.
  const std::string cut = full.substr(0, full.find("third"));
  EXPECT_EQ(LoadTBufGru(d.Write("cut.txt", cut), 1), 0);
  EXPECT_EQ(gr_TBuf[6], nullptr);
  EXPECT_EQ(gr_TBuf_Last[6], 5);
  // Index below 1 fails, also for a group that existed.
  ASSERT_TRUE(gr_TBuf_Create(6, 5));
  EXPECT_EQ(LoadTBufGru(d.Write("z.txt", "c\r\n6\r\n2\r\n\r\n\r\n0 1\r\na\r\nb\r\n"), 0), 0);
  EXPECT_EQ(gr_TBuf[6], nullptr);
}

TEST_F(TBufTest, GameGroupFilesLoad) {
  const struct {
    const char* file;
    // A last of -1 means that the last index isn't checked in the loop.
    int group, last;
  } files[] = {{"base/tbuf-g01.txt", 1, 96}, {"menu/text-buf-gru03.txt", 3, -1},
               {"menu/grid/text-buf-gru04.txt", 4, -1}};
  for (const auto& f : files) {
    ASSERT_EQ(LoadTBufGru(texttest::DataFile(f.file), 1), 1) << f.file;
    if (f.last >= 0) {
      EXPECT_EQ(gr_TBuf_Last[f.group], f.last) << f.file;
    }
    EXPECT_GT(gr_TBuf[f.group][1].Stat[0], 0) << f.file;
    EXPECT_GT(gr_TBuf[f.group][2].Stat[0], 0) << f.file;
  }
  EXPECT_STREQ(gr_TBuf[1][1].Text, "Fire");
  EXPECT_STREQ(gr_TBuf[1][2].Text, "\xce\xe3\xee\xed\xfc");
  // The level names: 48 levels, English on line 2L - 1 and local on line 2L;
  // the first level of each grid part has a default stage.
  EXPECT_EQ(gr_TBuf_Last[4], 96);
  const struct {
    int level;
    const char *eng, *loc;
  } names[] = {{1, "1. First steps", "1. \xcf\xe5\xf0\xe2\xfb\xe5 \xf8\xe0\xe3\xe8"},
               {13, "1. Outpost", "1. \xc7\xe0\xf1\xf2\xe0\xe2\xe0"},
               {25, "1. Warm-up lap", "1. \xd0\xe0\xe7\xec\xe8\xed\xea\xe0"},
               {37, "1. Hard start", "1. \xd2\xf0\xf3\xe4\xed\xfb\xe9 \xf1\xf2\xe0\xf0\xf2"}};
  for (const auto& n : names) {
    // For level 13 this reads buffers 25 and 26, so 48 levels need the 96 checked above.
    EXPECT_STREQ(gr_TBuf[4][2 * n.level - 1].Text, n.eng) << n.level;
    EXPECT_STREQ(gr_TBuf[4][2 * n.level].Text, n.loc) << n.level;
  }
}

// ---- byte tapes ----

TEST_F(TBufTest, SpecialCharacters) {
  for (const char* s = "!%&()*+,-.:;<=>?[]^{|}~"; *s; ++s)
    EXPECT_EQ(TBufFromLenta_IsSpecZnakChar(static_cast<unsigned char>(*s)), 1) << *s;
  for (const char* s = "aZ09 /\"#$'@\\_`"; *s; ++s)
    EXPECT_EQ(TBufFromLenta_IsSpecZnakChar(static_cast<unsigned char>(*s)), 0) << *s;
  // The loops stop at the terminator, so 0 needs a check of its own.
  EXPECT_EQ(TBufFromLenta_IsSpecZnakChar(0), 0);
}

// Loads the tape with the bytes alone, without a terminator, and rewinds it, so the end of the
// text has to be found from the tape's size.
void Fill(ByteLenta& t, const std::string& s) {
  t.MAlloc(unsigned(s.size()), 1);
  std::memcpy(t.data, s.data(), s.size());
  t.pos = 0;
}

TEST_F(TBufTest, ParsedTapeLine) {
  ByteLenta t;
  Fill(t, std::string("a=1 //x\r\nnext"));
  // The result counts the bytes used up, line end included: 7 characters plus CR and LF make 9,
  // which is also the new position.
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 7, &t, 100, 1), 9);
  EXPECT_STREQ(B(0, 7).Text, "a=1 //x");
  // Colour 1 marks the special character '=', and colour 2 runs from the // to the end of the
  // line.
  const unsigned char want[] = {0, 1, 0, 0, 2, 2, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(B(0, 7).Colors[i], want[i]) << i;
  EXPECT_EQ(t.pos, 9);
  // The rest of the tape: no line end, the text ends with the tape.
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 8, &t, 100, 1), 4);
  EXPECT_STREQ(B(0, 8).Text, "next");
  // Tabs become blanks; an unparsed copy keeps them.
  Fill(t, std::string("a\tb"));
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 9, &t, 100, 1), 3);
  EXPECT_STREQ(B(0, 9).Text, "a b");
  t.pos = 0;
  // The limit of 2 stops the copy after the tab, and only those 2 bytes are counted.
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 9, &t, 2, 0), 2);
  EXPECT_STREQ(B(0, 9).Text, "a\t");
  // Empty line: 0, status not set.
  Fill(t, std::string("\r\nx"));
  TBufUpdate(0, 10, "old");
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 10, &t, 100, 1), 0);
  // The length is still that of "old": callers must go by the returned 0, not by the buffer's
  // count.
  EXPECT_EQ(Len(0, 10), 3);
  ByteLenta empty;
  EXPECT_EQ(TBufFromLenta_LenAndParse(0, 10, &empty, 10, 1), 0);
}

TEST_F(TBufTest, TapeBlockCutToWhatRemains) {
  ByteLenta t;
  t.MAlloc(0, 1);
  t.IntWrite(40, 1);  // claims 40 bytes, only 5 follow
  for (const char* c = "hello"; *c; ++c) t.ByteWrite(static_cast<unsigned char>(*c), 1);
  t.pos = 0;
  TBufFromLentaBlok(0, 11, &t, 0);
  // The count of 40 is reduced to the 5 bytes that really follow it.
  EXPECT_STREQ(B(0, 11).Text, "hello");
  EXPECT_EQ(Len(0, 11), 5);
  EXPECT_LE(t.pos, int(t.size));
  // n <= 1: nothing.
  ByteLenta u;
  u.MAlloc(0, 1);
  u.IntWrite(1, 1);
  u.IntWrite(0x41414141, 1);
  TBufFromLentaBlok(0, 12, &u, 0);
  EXPECT_EQ(Len(0, 12), 0);
  // A position too near the end: nothing.
  TBufFromLentaBlok(0, 12, &u, 5);
  EXPECT_EQ(Len(0, 12), 0);
}

}  // namespace
