/*
 * Builds key-command files in the test directory, loads them back and checks the resulting fields.
 * BinForm and Fields produce the binary form for single commands, and Element adds the text that
 * places such a file in a group. Single files go through LoadBin, groups through LoadIKmdGru,
 * which fills the global gr_IK and gr_IK_Last tables. Because those tables outlive a test, the
 * fixture frees them in TearDown. The last test reads the menu's own text files instead of
 * generated ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_test_util.h"
#include "app/ikmd.h"

namespace {

// Writes the low byte first whatever the host's byte order: 34 becomes 22 00 00 00 in hex.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; i++) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The 80-byte form: int, unsigned, count, then the fields as int16.
std::string BinForm(int count, const std::vector<short>& fields) {
  // The count is written as given and not compared with the list, so a test can make the two
  // disagree. With 34 fields the size is 12 + 34 * 2 = 80 bytes.
  std::string s;
  Put32(s, 7);
  Put32(s, 0xDEADBEEFu);
  Put32(s, static_cast<std::uint32_t>(count));
  for (short f : fields) {
    s.push_back(static_cast<char>(f & 0xFF));
    s.push_back(static_cast<char>((f >> 8) & 0xFF));
  }
  return s;
}

std::vector<short> Fields(short key) {
  std::vector<short> v(34, 0);
  v[IK_::n_E] = 1;
  v[IK_::n_Vers1] = key;
  // A negative value checks sign handling: -2 is stored as FE FF and has to come back as -2, not
  // 65534.
  v[IK_::n_Vers3] = -2;
  return v;
}

class IKmdFilesTest : public AppTest {
 protected:
  void TearDown() override {
    // Groups are freed while the base fixture is still up, so the next test starts with null
    // entries in gr_IK.
    IKmdGru_FreeAll();
    AppTest::TearDown();
  }
};

TEST_F(IKmdFilesTest, BinaryFormLoads) {
  const std::string bytes = BinForm(34, Fields(300));
  ASSERT_EQ(bytes.size(), 80u);
  Write("k.bin", bytes);
  IK_ k;
  EXPECT_EQ(k.LoadBin(Path("k.bin"), "ikb"), 1);
  EXPECT_EQ(k.n[IK_::n_Vers1], 300);
  EXPECT_EQ(k.n[IK_::n_Vers3], -2);
  EXPECT_EQ(k.n[IK_::n_NowStatus], 1);
}

TEST_F(IKmdFilesTest, BinaryCount33FailsAndChangesNothing) {
  // Only the count is off here; 34 fields still follow, so the file keeps its full 80 bytes.
  Write("k33.bin", BinForm(33, Fields(300)));
  IK_ k;
  // Values that differ from the file's make a partial copy visible. The status is preset to 1
  // because a failed load must still drop it to 0.
  k.n[IK_::n_Vers1] = 12;
  k.n[IK_::n_NowStatus] = 1;
  EXPECT_EQ(k.LoadBin(Path("k33.bin"), "ikb"), 0);
  EXPECT_EQ(k.n[IK_::n_Vers1], 12);
  EXPECT_EQ(k.n[IK_::n_E], 0);
  EXPECT_EQ(k.n[IK_::n_NowStatus], 0);
}

TEST_F(IKmdFilesTest, BinaryShortFileReadsZerosAndValidates) {
  std::string bytes = BinForm(34, Fields(300));
  bytes.resize(12 + 2 * 5);  // fields 5.. missing: no key
  Write("cut.bin", bytes);
  IK_ k;
  EXPECT_EQ(k.LoadBin(Path("cut.bin"), "ikb"), 0);
  EXPECT_EQ(k.n[IK_::n_Err], 1);
  EXPECT_EQ(k.n[IK_::n_NowStatus], 0);
}

TEST_F(IKmdFilesTest, BinaryUnreadable) {
  Write("k.bin", BinForm(34, Fields(300)));
  IK_ k;
  EXPECT_EQ(k.LoadBin(Path("k.bin"), "tagXX"), 0);  // tag of five characters
  EXPECT_EQ(k.LoadBin(Path("none.bin"), "ikb"), 0);
  EXPECT_EQ(k.n[IK_::n_Vers1], 0);
}

// One group element is four lines: comment, index, file name, tag. The stray blanks and the tab
// around name and tag make the loader trim them before use.
std::string Element(const char* comment, int k, const std::string& file, const char* tag) {
  return std::string(comment) + "\n" + std::to_string(k) + "\n  " + file + "\t\n " + tag + " \n";
}

TEST_F(IKmdFilesTest, GroupFileLoads) {
  Write("a.bin", BinForm(34, Fields(65)));
  Write("b.bin", BinForm(34, Fields(66)));
  // Elements listed out of order; an index above n - 1 counts as n - 1.
  Write("g.txt", "group\r\n4\r\n2\r\n" + Element("second", 9, Path("b.bin"), "ikb") +
                     Element("first", 0, Path("a.bin"), "ikb"));
  EXPECT_EQ(LoadIKmdGru(Path("g.txt").c_str(), ""), 1);
  ASSERT_NE(gr_IK[4], nullptr);
  // The group holds 2 elements, so the written index 9 becomes 1 and b.bin lands in the second
  // slot although it is listed first.
  EXPECT_EQ(gr_IK_Last[4], 1);
  EXPECT_EQ(gr_IK[4][0].n[IK_::n_Vers1], 65);
  EXPECT_EQ(gr_IK[4][1].n[IK_::n_Vers1], 66);
}

TEST_F(IKmdFilesTest, GroupFileFailures) {
  Write("a.bin", BinForm(34, Fields(65)));
  Write("bad.bin", BinForm(33, Fields(65)));
  const std::string a = Path("a.bin");
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"group 31", "h\n31\n1\n" + Element("c", 0, a, "ikb")},
      {"negative group", "h\n-1\n1\n" + Element("c", 0, a, "ikb")},
      {"no elements", "h\n5\n0\n"},
      {"negative count", "h\n5\n-3\n"},
      {"negative index", "h\n5\n1\n" + Element("c", -1, a, "ikb")},
      {"index twice", "h\n5\n2\n" + Element("c", 1, a, "ikb") + Element("c", 1, a, "ikb")},
      {"element fails", "h\n5\n1\n" + Element("c", 0, Path("bad.bin"), "ikb")},
      {"file ends early", "h\n5\n2\n" + Element("c", 0, a, "ikb")},
      {"no numbers", "h\nx\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("g.txt", c.text);
    EXPECT_EQ(LoadIKmdGru(Path("g.txt").c_str(), ""), 0);
    // The whole table is scanned, not just group 5, so an array left behind by a failed load is
    // caught even when the group number itself was the bad part.
    for (int g = 0; g <= grX_IK_Last; g++) EXPECT_EQ(gr_IK[g], nullptr) << g;
  }
  EXPECT_EQ(LoadIKmdGru(Path("none.txt").c_str(), ""), 0);
}

TEST_F(IKmdFilesTest, GroupReloadReplacesTheGroup) {
  Write("a.bin", BinForm(34, Fields(65)));
  Write("g.txt", "h\n0\n1\n" + Element("c", 0, Path("a.bin"), "ikb"));
  ASSERT_EQ(LoadIKmdGru(Path("g.txt").c_str(), ""), 1);
  // The second load must not see index 0 as already taken, which is what the "index twice" case
  // rejects within one file.
  ASSERT_EQ(LoadIKmdGru(Path("g.txt").c_str(), ""), 1);  // index 0 of a fresh array
  EXPECT_EQ(gr_IK[0][0].n[IK_::n_Vers1], 65);
}

TEST_F(IKmdFilesTest, LevelGridKeyFilesLoad) {
  const char* names[] = {"01",    "02",    "03",      "04",     "05",    "06",
                         "07",    "08",    "09",      "10",     "11",    "12",
                         "et_up", "et_dn", "et_rand", "rec_up", "rec_dn"};
  std::vector<short> keys;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    IK_ k;
    const std::string path = std::string(ZOR_TEST_DATA) + "/menu/grid/" + name + ".txt";
    EXPECT_EQ(k.LoadFromTxt(path), 1);
    EXPECT_EQ(k.n[IK_::n_Err], 0);
    EXPECT_EQ(k.n[IK_::n_E], 1);
    for (short key : keys) EXPECT_NE(k.n[IK_::n_Vers1], key);  // no two share a key
    keys.push_back(k.n[IK_::n_Vers1]);
  }
}

}  // namespace
