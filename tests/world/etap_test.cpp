// The stage tree: behaviour tables, slots and placement, the layout and the
// menu-stage folder tree, each in a temporary data folder that is current.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainloop.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "sim/sim.h"
#include "world/world_test_util.h"
#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {

// Gives 0 when fewer than four bytes remain at the offset, so a short or absent record shows up as
// a failed comparison and not as a read past the string. The copy through memcpy also lets the
// offset be unaligned.
int IntAt(const std::string& s, size_t at) {
  int v = 0;
  if (at + 4 <= s.size()) std::memcpy(&v, s.data() + at, 4);
  return v;
}

// Opening for both reading and writing keeps the old content, so just these four bytes change and
// the length stays the same. The file has to exist already, since this mode does not create one.
void PutIntAt(const fs::path& p, size_t at, int v) {
  std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(at));
  f.write(reinterpret_cast<const char*>(&v), 4);
}

// A constant tick makes names built from it predictable: the backup folder that the loading test
// looks for ends in 4242.
long long FixedTick() { return 4242; }

// One location block of a binary layout: its number and its groups'
// (number, slot count).
struct LocSpec {
  // Tests also put 0, 8, -5 or a repeated number here to provoke a refusal.
  int id;
  std::vector<std::pair<int, int>> groups;
};

class EtapTree : public ::testing::Test {
 protected:
  // The steps are ordered. The layout text is copied before the chdir, so a relative data path
  // still resolves, and the old folder is remembered before it is left. The tick, seed, counters
  // and behaviour table are set before the stage object is made, so every test starts from the
  // same state.
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/zor_etap_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ / "base");
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "base" / "etapsys1.txt", dir_ / "base" / "etapsys1.txt");
    ASSERT_TRUE(getcwd(cwd_, sizeof cwd_) != nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    LogSetFolder(dir_.c_str());
    LogResetCounters();
    FilesSetTickSource(FixedTick);
    FileDir1._SaveStartPoint();
    Main_Done = 0;
    gFrameTime = 1;
    Rand2Seed(7);
    WrkOne.Init_StartPart();
    e_ = std::make_unique<t_Etap2>();
  }
  // The stage is destroyed while its folder still exists. The process then goes back to its old
  // folder before the temporary one is deleted. A failed return is reported with ADD_FAILURE,
  // which does not leave the function, so the deletion still runs.
  void TearDown() override {
    e_.reset();
    Main_Done = 0;
    FilesSetTickSource(nullptr);
    LogSetFolder(nullptr);
    if (chdir(cwd_) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
    fs::remove_all(dir_);
  }
  // Reads the whole log anew at each call. Lines of earlier starts in the same test are still in
  // it, so tests that need one start's messages delete log.txt first.
  std::string Log() const { return ReadAll(dir_ / "log.txt"); }
  std::string Cwd() const {
    char b[4096];
    return getcwd(b, sizeof b) ? std::string(b) : std::string();
  }
  // A fresh stage as the next run of the program sees it.
  void NextRun() {
    // The new object is constructed before the old one is destroyed. Files on disc and the global
    // Main_Done are left as they are, so a test that goes on after a refusal clears Main_Done
    // itself.
    e_ = std::make_unique<t_Etap2>();
    LogResetCounters();
  }
  void WriteText(const std::string& text) {
    std::ofstream(dir_ / "base" / "etapsys1.txt", std::ios::binary) << text;
  }
  // A layout text of L locations of G groups, every group with `slots`;
  // name(i, j) names group j of location i.
  template <class Name>
  static std::string LayoutText(int L, int G, int slots, Name name) {
    // The header mixes line endings and puts words after its numbers, so the reader has to cope
    // with both. With L = 2 and G = 6 the text has 4 header lines and 2 * (3 + 6 * 4) = 54 block
    // lines.
    std::string t = std::to_string(L) + "  locations\r\n" + std::to_string(G) + " groups\n7 code\n stage \n";
    for (int i = 1; i <= L; ++i) {
      t += "== loc\nLOCA\nloc" + std::to_string(i) + "\n";
      for (int j = 1; j <= G; ++j)
        t += "-- group\n" + std::to_string(slots) + "  slots\nGRPX\n" + name(i, j) + "\n";
    }
    return t;
  }
  static std::string Plain(int, int j) { return "g" + std::to_string(j); }
  // Every block is 15 ints, or 60 bytes: one header, then each location followed by its groups.
  // The group count in the header comes from the argument and not from the lists, so a test can
  // make the two disagree.
  void WriteBin(const std::vector<LocSpec>& locs, int groups) {
    std::vector<int> v = {0, static_cast<int>(locs.size()), groups, 5, 0, 0, 0, 0};
    // Pads the eight header values to the full block; without it each later block would start 28
    // bytes too early.
    v.resize(15, 0);
    for (const LocSpec& l : locs) {
      const int loc[15] = {0, l.id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      v.insert(v.end(), loc, loc + 15);
      for (const auto& g : l.groups) {
        const int gr[15] = {0, g.first, g.second, 0, 0, 0x61, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        v.insert(v.end(), gr, gr + 15);
      }
    }
    // With the text gone a refused binary cannot be rebuilt from it, so the refusal itself decides
    // how the start ends.
    fs::remove(dir_ / "base" / "etapsys1.txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the caller starts the stage.
    std::ofstream(dir_ / "base" / "etapsys1", std::ios::binary)
        .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * 4));
  }
  // Location 1 as the default menu stage needs it, plus one more location.
  static std::vector<LocSpec> MenuLocs(int secondId) {
    // The first location is acceptable by itself, so a refusal in a case that uses this list comes
    // from secondId or from what the test does to the file.
    return {{1, {{1, 2}, {3, 2}, {4, 2}}}, {secondId, {{1, 2}, {2, 2}, {3, 2}}}};
  }
  fs::path Menu() const { return dir_ / "MenuEtLoc"; }
  int BackupFolders() const {
    // rfind with position 0 can match just at the beginning, which makes it a prefix test; each
    // match adds 1.
    int n = 0;
    for (const auto& d : fs::directory_iterator(dir_))
      n += d.path().filename().string().rfind("MenuEtLoc_BAK_", 0) == 0;
    return n;
  }

  fs::path dir_;
  char cwd_[4096];
  // Held by pointer so that NextRun can swap in a new stage in the middle of a test.
  std::unique_ptr<t_Etap2> e_;
};

TEST_F(EtapTree, FirstRunBuildsTheLayoutAndTheDefaultMenuStage) {
  ASSERT_EQ(e_->FirstInitALL(), 1) << Log();
  EXPECT_EQ(Main_Done, 0);
  // A 60-byte header and four locations, each with its own block and six group blocks: 60 + 4 *
  // 420 = 1740 bytes.
  EXPECT_EQ(fs::file_size(dir_ / "base" / "etapsys1"), 60u + 4u * (60u + 6u * 60u));
  // Every record in the tree starts with its own total length as an int and closes with the mark
  // FEND. The rows cover the stage, a location, a group and several objects.
  const struct {
    const char* file;
    size_t length;
  } records[] = {{"zaglav.bin", 24048},
                 {"01/zaglav.bin", 52},
                 {"01/04/zaglav.bin", 56},
                 {"01/04/001/zaglav.bin", 1152},
                 {"01/04/002/zaglav.bin", 1152},
                 {"01/01/001/zaglav.bin", 1152},
                 {"01/03/002/zaglav.bin", 1152}};
  for (const auto& r : records) {
    const std::string s = ReadAll(Menu() / r.file);
    // This has to stop the test on a mismatch: for a string shorter than four bytes the substr
    // below would get a wrapped position and throw.
    ASSERT_EQ(s.size(), r.length) << r.file;
    EXPECT_EQ(IntAt(s, 0), static_cast<int>(r.length)) << r.file;
    EXPECT_EQ(s.substr(s.size() - 4), "FEND") << r.file;
  }
  EXPECT_TRUE(fs::exists(Menu() / "01" / "01.menu_stage"));
  EXPECT_TRUE(fs::exists(Menu() / "01" / "04" / "04.quads"));
  EXPECT_EQ(IntAt(ReadAll(Menu() / "01" / "04" / "04.quads"), 0), 1);
  // The default menu places two objects in group 4, and a free slot gets no folder.
  EXPECT_FALSE(fs::exists(Menu() / "01" / "04" / "003"));
  EXPECT_TRUE(fs::exists(Menu() / "01" / "02" / "02.spare"));  // a group without objects
  for (const auto& d : fs::directory_iterator(Menu() / "01" / "04"))
    EXPECT_NE(d.path().filename().string().rfind("001.", 0), 0u) << "no object markers";
  // The tree read back holds the default placements.
  Loc3& loc = e_->Locs[1];
  // n[4] holds the number of the object's behaviour, here 1 in group 1.
  EXPECT_EQ(loc.Vvds[1].Fgrs[1].n[4], 1);
  Fgr3& b = loc.Vvds[4].Fgrs[1];
  Fgr3& c = loc.Vvds[4].Fgrs[2];
  EXPECT_EQ(b.Wrk, WrkOne.Wrk_(3));
  EXPECT_EQ(b.n[28], 1);
  EXPECT_EQ(b.n[30], 70);
  EXPECT_EQ(b.n[34], 500);
  EXPECT_EQ(b.n[93], 50);
  EXPECT_EQ(c.n[34], 800);
  EXPECT_EQ(c.n[32], 600);
  EXPECT_FLOAT_EQ(c.nf[21], 0.5f);
  EXPECT_EQ(loc.Vvds[3].Fgrs[2].n[4], 2);
  EXPECT_TRUE(loc.Vvds[3].Fgrs[3].isFree());
  EXPECT_EQ(e_->Locs[2].Id, 2);
  // The layout has four locations, so the fifth entry stays unbuilt and keeps number 0.
  EXPECT_EQ(e_->Locs[5].Id, 0);
  EXPECT_EQ(e_->Code, 827477850u);
  EXPECT_STREQ(e_->Name.Name().c_str(), "zor stages");
  // An empty folder stack and an unchanged current folder together show that each folder entered
  // during the build was left again.
  EXPECT_EQ(FileDir1.top, 0);
  // getcwd reports the path with symbolic links resolved, so the expected path has to be made
  // canonical too.
  EXPECT_EQ(Cwd(), fs::canonical(dir_).string());
  EXPECT_EQ(Log().find("Error"), std::string::npos) << Log();
  EXPECT_EQ(e_->FirstInitALL(), 0);  // once a run
}

// Two traces are planted between the runs, a missing text and a changed value, so that reading
// from disc can be told apart from building the defaults again.
TEST_F(EtapTree, ASecondRunReadsTheBinaryAndTheTreeWithoutTheWait) {
  ASSERT_EQ(e_->FirstInitALL(), 1);
  // Without the text the layout can come from nowhere but the binary written by the first run.
  fs::remove(dir_ / "base" / "etapsys1.txt");
  // The ints of n begin at byte 32 of an object record, so n[30] is at 32 + 120 = 152. The default
  // there is 70; finding 123 later proves that the tree was read.
  PutIntAt(Menu() / "01" / "04" / "001" / "zaglav.bin", 32 + 4 * 30, 123);  // n[30]
  NextRun();
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(e_->FirstInitALL(), 1) << Log();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
  // The steady clock is not moved by changes of the system time. The generous limit still catches
  // a start that pauses.
  EXPECT_LT(ms.count(), 1000);
  EXPECT_EQ(e_->Locs[1].Vvds[4].Fgrs[1].n[30], 123);
  EXPECT_EQ(BackupFolders(), 0);
}

TEST_F(EtapTree, LayoutTextRefusals) {
  // Nine locations are refused from the header, before a binary is written. Eight pass that check
  // and fail later, when the eighth location is to be built, hence the different message below.
  WriteText(LayoutText(9, 6, 4, Plain));
  EXPECT_EQ(e_->FirstInitALL(), 0);
  EXPECT_EQ(Main_Done, 1);
  EXPECT_NE(Log().find("\n Error etapSys and TXT src \n"), std::string::npos) << Log();
  EXPECT_FALSE(fs::exists(dir_ / "base" / "etapsys1"));

  // Eight locations: the eighth block has no location to go to.
  Main_Done = 0;
  NextRun();
  WriteText(LayoutText(8, 6, 4, Plain));
  EXPECT_EQ(e_->FirstInitALL(), 0);
  EXPECT_EQ(Main_Done, 1);
  EXPECT_NE(Log().find("\n Error: Loc3  "), std::string::npos) << Log();

  // A text that ends early writes no binary.
  Main_Done = 0;
  NextRun();
  // A binary left by the previous step would be read in place of the new text, so it goes first.
  // Removing a file that is not there is no error.
  fs::remove(dir_ / "base" / "etapsys1");
  std::string t = LayoutText(2, 6, 4, Plain);
  // The text is 384 bytes long and each location takes 173 after a 38-byte header, so the cut at
  // 192 falls inside the sixth group of location 1.
  WriteText(t.substr(0, t.size() / 2));
  EXPECT_EQ(e_->FirstInitALL(), 0);
  EXPECT_FALSE(fs::exists(dir_ / "base" / "etapsys1"));
}

TEST_F(EtapTree, LayoutBinaryRefusalsEndTheStart) {
  // locMessage tells whether the refusal comes from the location number, which has its own log
  // line, or from a group. The slot count 65537 is there because it would turn into an acceptable
  // 1 if it were narrowed to 16 bits.
  const struct {
    const char* what;
    std::vector<LocSpec> locs;
    bool locMessage;
  } cases[] = {
      {"repeated location", {{1, {{1, 2}, {3, 2}, {4, 2}}}, {1, {{1, 2}, {3, 2}, {4, 2}}}}, true},
      {"location 0", MenuLocs(0), true},
      {"location 8", MenuLocs(8), true},
      {"location -5", MenuLocs(-5), true},
      {"slot count 0", {{1, {{1, 2}, {3, 0}, {4, 2}}}}, false},
      {"slot count 501", {{1, {{1, 2}, {3, 501}, {4, 2}}}}, false},
      {"slot count 65537", {{1, {{1, 2}, {3, 65537}, {4, 2}}}}, false},
      {"group built twice", {{1, {{1, 2}, {3, 2}, {3, 2}}}}, false},
  };
  for (const auto& c : cases) {
    NextRun();
    Main_Done = 0;
    // The log grows from case to case; a location message left by an earlier row would spoil the
    // rows that expect none.
    fs::remove(dir_ / "log.txt");
    WriteBin(c.locs, 3);
    EXPECT_EQ(e_->FirstInitALL(), 0) << c.what;
    EXPECT_EQ(Main_Done, 1) << c.what;
    // Comparing the two booleans checks the absence of the message as strictly as its presence.
    EXPECT_EQ(Log().find("\n Error: Loc3  ") != std::string::npos, c.locMessage) << c.what << Log();
    EXPECT_FALSE(fs::exists(Menu())) << c.what;
  }
  // Too many groups, and a file cut inside a block.
  NextRun();
  Main_Done = 0;
  // The blocks are the good ones for three groups; the count of 27 in the header is enough for the
  // refusal.
  WriteBin(MenuLocs(2), 27);
  EXPECT_EQ(e_->FirstInitALL(), 0);
  EXPECT_NE(Log().find("\n Error etapSys  FirstInitALL() \n"), std::string::npos);
  NextRun();
  Main_Done = 0;
  WriteBin(MenuLocs(2), 3);
  // Keeps the header, the block of location 1 and half of its first group block.
  fs::resize_file(dir_ / "base" / "etapsys1", 60 + 60 + 30);
  EXPECT_EQ(e_->FirstInitALL(), 0);
  EXPECT_EQ(Main_Done, 1);
}

// A layout cache that does not load is dropped and built anew from its
// whole text: the start goes on, with a log line.
TEST_F(EtapTree, ADamagedLayoutCacheIsBuiltAnewFromItsText) {
  ASSERT_EQ(e_->FirstInitALL(), 1) << Log();
  // The cache from a good start is the reference: each rebuilt file has to match it byte for byte.
  const std::string whole = ReadAll(dir_ / "base" / "etapsys1");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"random bytes", [] {
         std::string r(size_t(1200), '\0');
         unsigned x = 12345;
         // A fixed seed gives the same bytes in every run, and unsigned overflow is well defined.
         // The top byte is taken because the low bits of such a generator repeat after a short
         // period.
         for (char& c : r) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         return r;
       }()},
      {"cut inside a block", whole.substr(0, 150)},
      {"too many groups", [&whole] {
         std::string b = whole;
         const int g = 27;
         // Byte 8 is the third int of the header, the group count; the rest of the copy stays
         // good.
         std::memcpy(&b[8], &g, 4);
         return b;
       }()},
  };
  for (const auto& c : cases) {
    NextRun();
    Main_Done = 0;
    fs::remove(dir_ / "log.txt");
    // Opening for output truncates, so nothing of the previous cache remains behind a shorter one.
    std::ofstream(dir_ / "base" / "etapsys1", std::ios::binary) << c.bytes;
    EXPECT_EQ(e_->FirstInitALL(), 1) << c.what << Log();
    EXPECT_EQ(Main_Done, 0) << c.what;
    EXPECT_EQ(ReadAll(dir_ / "base" / "etapsys1"), whole) << c.what;
    EXPECT_NE(Log().find("base/etapsys1 does not load; it is dropped and built anew from "
                         "base/etapsys1.txt"),
              std::string::npos)
        << c.what << Log();
    EXPECT_EQ(e_->Locs[1].Vvds[4].Fgrs[1].n[30], 70) << c.what;
  }
  // A cache that cannot be written anew ends the start, naming the file.
  NextRun();
  Main_Done = 0;
  std::ofstream(dir_ / "base" / "etapsys1", std::ios::binary) << whole.substr(0, 150);
  // Makes the sync step report failure, so the rebuilt cache counts as not written. TearDown does
  // not reset this hook, so it has to be put back right after the start, or later tests would fail
  // to write too.
  FilesSetSyncSource([](int) { return -1; });
  EXPECT_EQ(e_->FirstInitALL(), 0);
  FilesSetSyncSource(nullptr);
  EXPECT_EQ(Main_Done, 1);
  EXPECT_NE(Log().find("base/etapsys1 could not be written"), std::string::npos) << Log();
  EXPECT_NE(Log().find("base/etapsys1 could not be built from base/etapsys1.txt: the start ends"),
            std::string::npos);
}

TEST_F(EtapTree, LayoutNamesAndIgnoredGroups) {
  // G = 26: group 26 is read and ignored; location 1's group 4 gets a
  // 12-character name and location 1's group 3 a name that climbs out.
  WriteText(LayoutText(2, 26, 3, [](int i, int j) -> std::string {
    if (i == 1 && j == 4) return "abcdefghijkl";
    if (i == 1 && j == 3) return "../x";
    return "g" + std::to_string(j);
  }));
  ASSERT_EQ(e_->FirstInitALL(), 1) << Log();
  // The count keeps the 26 groups that were read although the last one is not built: its number
  // stays 0 and it owns no slots.
  EXPECT_EQ(e_->Locs[1].VvdKlv, 26);
  EXPECT_EQ(e_->Locs[1].Vvds[25].Id, 25);
  EXPECT_EQ(e_->Locs[1].Vvds[26].Id, 0);
  EXPECT_EQ(e_->Locs[1].Vvds[26].Fgrs, nullptr);
  EXPECT_TRUE(fs::exists(Menu() / "01" / "04" / "04.abcdefghijkl"));
  // Both dots and the slash become underscores, so ../x turns into ___x and stays a plain file
  // name inside the group's folder.
  EXPECT_TRUE(fs::exists(Menu() / "01" / "03" / "03.___x"));
  EXPECT_FALSE(fs::exists(Menu() / "01" / "x"));
  EXPECT_FALSE(fs::exists(Menu() / "x"));
  EXPECT_FALSE(fs::exists(Menu() / "01" / "26"));
  // Letters, digits, the hyphen and the underscore survive. Each other byte, including the one
  // above ASCII, becomes one underscore, so the length does not change.
  EXPECT_EQ(EtapSafeFileName("a b/c\\d.e-f_G9\xe0"), "a_b_c_d_e-f_G9_");
}

TEST_F(EtapTree, LoadingTheMenuStageFromItsFolders) {
  ASSERT_EQ(e_->FirstInitALL(), 1);
  const std::string here = Cwd();
  // A missing object folder leaves its slot free.
  fs::remove_all(Menu() / "01" / "03" / "002");
  NextRun();
  ASSERT_EQ(e_->FirstInitALL(), 1);
  // Slot 1 still loads, and no backup appears: a missing object is accepted as a free slot and is
  // no reason to rebuild the tree.
  EXPECT_FALSE(e_->Locs[1].Vvds[3].Fgrs[1].isFree());
  EXPECT_TRUE(e_->Locs[1].Vvds[3].Fgrs[2].isFree());
  EXPECT_EQ(BackupFolders(), 0);

  // Each of these refuses the load and leaves the folder stack as it was.
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing and get the
    // folder as an argument.
    void (*spoil)(const fs::path& menu);
  };
  // The damage reaches each level of the tree. Byte 48 of an object is 32 + 4 * 4, its behaviour
  // number in n[4]. The stage record is cut from 24048 to 24044 bytes, which removes no more than
  // its end mark.
  const Case cases[] = {
      {"missing group folder", [](const fs::path& m) { fs::remove_all(m / "01" / "04"); }},
      {"missing location folder", [](const fs::path& m) { fs::remove_all(m / "01"); }},
      {"behaviour 77", [](const fs::path& m) { PutIntAt(m / "01" / "03" / "001" / "zaglav.bin", 48, 77); }},
      {"wrong magic", [](const fs::path& m) { PutIntAt(m / "01" / "04" / "zaglav.bin", 4, 5111555); }},
      {"wrong count", [](const fs::path& m) { PutIntAt(m / "01" / "zaglav.bin", 28, 5); }},
      {"cut object", [](const fs::path& m) { fs::resize_file(m / "01" / "04" / "002" / "zaglav.bin", 600); }},
      {"cut stage", [](const fs::path& m) { fs::resize_file(m / "zaglav.bin", 24044); }},
  };
  for (const Case& c : cases) {
    // Every case starts from a whole tree saved anew, because the one before left its damage on
    // disc.
    fs::remove_all(Menu());
    ASSERT_EQ(e_->Set_ZeroMenu(), 1);
    ASSERT_EQ(e_->_SaveMenu(), 1);
    c.spoil(Menu());
    e_->ClearAll();
    EXPECT_EQ(e_->_LoadMenu(), 0) << c.what;
    // The load may fail several folders deep, and it still has to climb back out by the same
    // number of steps.
    EXPECT_EQ(FileDir1.top, 0) << c.what;
    EXPECT_EQ(Cwd(), here) << c.what;
  }
  // A spoiled tree is rebuilt, the old one moved aside.
  NextRun();
  // The last case left a cut stage record, so this start meets a damaged tree.
  ASSERT_EQ(e_->FirstInitALL(), 1);
  EXPECT_EQ(BackupFolders(), 1);
  EXPECT_TRUE(fs::exists(dir_ / "MenuEtLoc_BAK__4242"));
  EXPECT_EQ(e_->Locs[1].Vvds[4].Fgrs[2].n[34], 800);
}

TEST_F(EtapTree, WholeStageFormsRoundTrip) {
  ASSERT_EQ(e_->FirstInitALL(), 1);
  // Index 0 writes a folder for each location and index 3 does not, yet both have to load back the
  // same values.
  for (int index : {0, 3}) {
    e_->ClearAll();
    // The same group and slot are used in locations 2 and 4 with different values, so a loader
    // that mixed up the locations would be caught.
    Fgr3* a = e_->Fgr3_GetSetInLocVvd(2, 3, 2);
    Fgr3* b = e_->Fgr3_GetSetInLocVvd(4, 3, 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->n[100] = 11;
    b->n[100] = 44;
    e_->Locs[3].LD[2] = 9;
    e_->ED[5] = 55;
    ASSERT_EQ(e_->_Save1("anMap1", index), 1);
    EXPECT_EQ(fs::exists(dir_ / "anMap1" / "02"), index == 0);
    e_->ClearAll();
    // A second argument that does not fit what was saved is refused; the matching load further
    // down succeeds on the same folder.
    EXPECT_EQ(e_->_Load1("anMap1", "12345"), 0);
    EXPECT_EQ(anBlock_TryEtap2(), 1);  // MainEtap has no shape: nothing to read
    EXPECT_EQ(Cwd(), fs::canonical(dir_).string());
    ASSERT_EQ(e_->_Load1("anMap1", ""), 1) << index;
    EXPECT_EQ(e_->ED[5], 55);
    EXPECT_EQ(e_->Locs[2].Vvds[3].Fgrs[1].n[100], 11) << index;
    EXPECT_EQ(e_->Locs[4].Vvds[3].Fgrs[1].n[100], 44) << index;
    EXPECT_EQ(e_->Locs[3].LD[2], 9) << index;
    EXPECT_EQ(FileDir1.top, 0);
    // Otherwise the location folders of the first round would still be there when the second round
    // checks that it made none.
    fs::remove_all(dir_ / "anMap1");
  }
}

TEST(WrkTables, LookupsAndFilling) {
  auto t = std::make_unique<t_WrkOne>();
  EXPECT_EQ(t->ForInitN(200, 1, 1), nullptr);
  EXPECT_EQ(t->ForInitN(0, 1, 1), nullptr);
  EXPECT_EQ(t->ForInitN(5, 26, 1), nullptr);
  EXPECT_EQ(t->ForInitN(5, 0, 1), nullptr);
  // Validity and registration differ: 200 passes this check, yet ForInitN above refuses to
  // register it.
  EXPECT_EQ(t_WrkOne::validNom(200, 0), 1);
  EXPECT_EQ(t_WrkOne::validNom(401, 0), 0);
  // Returns the last behaviour it registers. A second call finds the numbers taken and gives null,
  // without undoing the first.
  t_Wrk* four = t->Init_StartPart();
  ASSERT_EQ(four, &t->W[4]);
  EXPECT_EQ(t->Init_StartPart(), nullptr);  // every number already taken
  EXPECT_EQ(t->ForInitN(3, 4, 1), nullptr);
  ASSERT_NE(t->Wrk_(2, 3), nullptr);
  EXPECT_EQ(t->Wrk_(2, 3)->Upd, &WrkProc_Kno1::_Upd);
  EXPECT_EQ(t->Wrk_(3, 4)->Draw, &WrkProc_DkrQuad::_Draw);
  EXPECT_EQ(t->Wrk_(4, 15)->I.GroupNom, 15);
  EXPECT_EQ(t->Wrk_(1)->I.CopyKeepNf, 1);
  EXPECT_EQ(t->Wrk_(1)->I.NeedMetka, 0);
  // Behaviour 2 is registered for group 3, so asking for it with another group finds nothing.
  EXPECT_EQ(t->Wrk_(2, 4), nullptr);
  EXPECT_EQ(t->Wrk_(401), nullptr);
  EXPECT_EQ(t->Wrk_(5), nullptr);
  EXPECT_EQ(t->W[1].Tag, 0x23212121u);

  // A record with Nom 0 calls nothing, even with its slots set.
  static int calls;
  // The counter is static because a lambda without captures can reach no ordinary local. It is
  // cleared by hand since a static keeps its value when the test is repeated in one process.
  calls = 0;
  t_Wrk empty;
  empty.Draw = [](Fgr3*) { ++calls; };
  empty.LogRea = [](Fgr3*, int) { ++calls; };
  Fgr3 f;
  empty._UseDraw(&f);
  empty._UseLogRea(&f, 1);
  EXPECT_EQ(calls, 0);
  // The same record with a number now draws, which shows that the number 0 alone kept it silent.
  empty.Nom = 9;
  empty._UseDraw(&f);
  EXPECT_EQ(calls, 1);

  // The default logic reaction sends n[49] for 1 and n[48] for 2, from the record.
  Fgr3 g;
  g.n[48] = 150;
  g.n[49] = 151;
  const struct {
    int reaction;
    Fgr3* from;
  } rea[] = {{3, nullptr}, {1, &g}, {2, &g}};
  for (const auto& r : rea) {
    // Cleared before each call, so a sender left from the previous row cannot pass for a new one.
    // Reaction 3 has no code and leaves it null.
    priv_OneLogRea_FromFgr = nullptr;
    FgrProc_UniLogRea(&g, r.reaction);
    EXPECT_EQ(priv_OneLogRea_FromFgr, r.from) << r.reaction;
  }
  g.n[49] = 0;  // code 0 sends nothing
  priv_OneLogRea_FromFgr = nullptr;
  FgrProc_UniLogRea(&g, 1);
  EXPECT_EQ(priv_OneLogRea_FromFgr, nullptr);
}

// One location with 26 groups of which just 3 and 4 are built, with five slots each. No files are
// needed, and each test gets its own location.
class EtapSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    // The result is ignored: the table is global and may already be filled by an earlier test, in
    // which case the call gives null.
    WrkOne.Init_StartPart();
    Main_Done = 0;
    str3int n;
    n.LoadText("loc");
    ASSERT_EQ(loc_.LocInitUpSlots(26, 0, 1, n), 1);
    ASSERT_EQ(loc_.VvodaX_UpSlots(5, 0, 3, n), 1);
    ASSERT_EQ(loc_.VvodaX_UpSlots(5, 0, 4, n), 1);
  }
  void TearDown() override { Main_Done = 0; }
  Loc3 loc_;
};

TEST_F(EtapSlots, RoundRobinOverAFullGroup) {
  Vvd3& g = loc_.Vvds[3];
  for (int k = 1; k <= 5; ++k) ASSERT_NE(g.TryAddIn_(2), nullptr);
  EXPECT_EQ(g.TryAddIn_(2), nullptr);
  // With all five slots taken the answer is slot 0, the spare one, and the cursor still moves on
  // by one, from 5 back to 1. The clear flag decides whether the spare slot is wiped.
  const struct {
    int start, clear, next;
  } cases[] = {{3, 1, 4}, {5, 0, 1}, {1, 0, 2}};
  for (const auto& c : cases) {
    g.Fgrs[0].n[7] = 5;
    g.NextFree = c.start;
    EXPECT_EQ(g.GetNextFree_fgrslot(c.clear), 0);
    EXPECT_EQ(g.NextFree, c.next) << c.start;
    EXPECT_EQ(g.Fgrs[0].n[7], c.clear ? 0 : 5) << c.start;
  }
  // A free slot is found and the cursor moves past it.
  g.Fgrs[2].Wrk = nullptr;
  // Slots 4 and 5 are taken, the search wraps to 1, also taken, and stops at 2, leaving the cursor
  // at 3.
  g.NextFree = 4;
  EXPECT_EQ(g.GetNextFree_fgrslot(1), 2);
  EXPECT_EQ(g.NextFree, 3);
  EXPECT_EQ(g.Fgrs[2].n[88], -1);
}

TEST_F(EtapSlots, FreeGroupsAndPlacement) {
  // Groups 3 and 4 are built, so the lowest unbuilt one is 1.
  EXPECT_EQ(loc_.GetFrom0Free_vslot(0), 1);  // group 0 is never handed out
  EXPECT_EQ(loc_.Get__vslot_p(27), nullptr);
  EXPECT_EQ(loc_.Get__vslot_p(26), &loc_.Vvds[26]);
  // Behaviour 2 belongs to group 3 and is refused in group 4 even though that group has free
  // slots.
  EXPECT_EQ(loc_.VvodaX_GetSetFgrWrk(4, 2), nullptr);
  Fgr3* f = loc_.VvodaX_GetSetFgrWrk(3, 2);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f, &loc_.Vvds[3].Fgrs[1]);
  EXPECT_EQ(f->n[2], 1);
  EXPECT_EQ(f->n[4], 2);
  EXPECT_EQ(loc_.VvodaX_GetSetFgrWrk(26, 2), nullptr);
  EXPECT_EQ(loc_.VvodaX_GetSetFgrWrk(3, 0), nullptr);
  // A behaviour placed with its victory mark counts for the game.
  const int before = G_UchotGeneralWasReg;
  Fgr3 src;
  src.Wrk = WrkOne.Wrk_(2);
  src.n[4] = 2;
  src.n[84] = 5;
  EXPECT_EQ(loc_.VvodaX_GetSetFgr(3, &src), 1);
  EXPECT_EQ(G_UchotGeneralWasReg, before);  // the mark arrives with the copy
  // A second build of the location or of a group ends the start.
  str3int n;
  EXPECT_EQ(loc_.LocInitUpSlots(26, 0, 1, n), 0);
  EXPECT_EQ(Main_Done, 1);
  // Cleared between the two refusals, so each has to set the flag by itself.
  Main_Done = 0;
  EXPECT_EQ(loc_.VvodaX_UpSlots(5, 0, 3, n), 0);
  EXPECT_EQ(Main_Done, 1);
}

TEST_F(EtapSlots, CopyKeepsTheProtectedSlots) {
  Fgr3 src, dst;
  src.Wrk = WrkOne.Wrk_(2);
  // Source values are offset by 1000, so every number in the result tells which record it came
  // from.
  for (int i = 0; i < 180; ++i) {
    src.n[i] = 1000 + i;
    dst.n[i] = i;
  }
  for (int i = 0; i < 97; ++i) {
    src.nf[i] = 1000.0f + i;
    dst.nf[i] = static_cast<float>(i);
  }
  src.n[7] = 1;
  ASSERT_EQ(dst.Copy(&src), 1);
  for (int i : {8, 9, 44, 45}) EXPECT_EQ(dst.n[i], i) << i;
  EXPECT_EQ(dst.n[7], 1);
  EXPECT_EQ(dst.n[100], 1100);
  // The behaviour keeps nf[0..2]; their old values go to nf[3..5].
  EXPECT_FLOAT_EQ(dst.nf[0], 0.0f);
  EXPECT_FLOAT_EQ(dst.nf[4], 1.0f);
  for (int i : {42, 48}) EXPECT_FLOAT_EQ(dst.nf[i], static_cast<float>(i)) << i;
  EXPECT_FLOAT_EQ(dst.nf[49], 1049.0f);
  // n[7] travels with the copy when the source has 1, but with 3 the target keeps its own value.
  src.n[7] = 3;
  dst.n[7] = 7;
  dst.Copy(&src);
  EXPECT_EQ(dst.n[7], 7);
  Fgr3 none;
  // A source without a behaviour copies nothing and gives 0.
  EXPECT_EQ(dst.Copy(&none), 0);
  dst.ClearAll();
  EXPECT_TRUE(dst.isFree());
  // Clearing is not plain zeroing: these two slots have defaults of their own.
  EXPECT_EQ(dst.n[88], -1);
  EXPECT_EQ(dst.n[24], 1);
}

TEST_F(EtapSlots, UpdateWalkSkipsALocationWithoutItsNumber) {
  Fgr3* q = loc_.VvodaX_GetSetFgrWrk(4, 3);
  ASSERT_NE(q, nullptr);
  q->n[28] = 1;
  q->n[34] = 1;
  // The wait is shared by all quads; a value left by another test would hold back the new flicker
  // time expected below.
  WrkProc_DkrQuad::FlickerWait = 0;
  loc_.Id = 0;
  loc_.LocationUpd();
  // With the location number at 0 the walk does nothing. After it is restored, one update runs the
  // timer out and draws a new one from 400 to 450.
  EXPECT_EQ(q->n[34], 1);
  loc_.Id = 1;
  loc_.LocationUpd();
  EXPECT_GE(q->n[34], 400);
  EXPECT_LE(q->n[34], 450);
}

TEST(WrkQuads, ListCapAndSharedFlickerWait) {
  // The list stores pointers to these records, so the vector gets its full size at once and is not
  // resized.
  std::vector<Fgr3> q(302);
  Render_RDR_Quad_Now = 0;
  for (int i = 0; i < 301; ++i) WrkProc_DkrQuad::_Draw(&q[i]);
  EXPECT_EQ(Render_RDR_Quad_Now, 300);
  // The list is filled from entry 1, so q[299] sits in entry 300 and the 301st quad is dropped.
  EXPECT_EQ(Render_RDR_Quad[300], &q[299]);
  Render_RDR_Quad_Now = 0;

  Rand2Seed(3);
  Fgr3 a, b;
  WrkProc_DkrQuad::InitFC2(&a);
  EXPECT_EQ(a.n[34], 500);
  EXPECT_EQ(a.n[93], 55);
  EXPECT_FLOAT_EQ(a.nf[20], 0.8f);
  EXPECT_GT(a.nf[21], 0.6f);
  EXPECT_LE(a.nf[21], 0.9f);
  EXPECT_GT(a.nf[22], 0.0f);
  // Both timers are about to run out. The first quad gets a new time and starts the shared wait,
  // so the second stays at 1. The wait then falls by 100 an update: 14 updates take it from 1400
  // to 0, and the next one lets the second quad flicker.
  a.n[28] = b.n[28] = 1;
  a.n[34] = b.n[34] = 1;
  WrkProc_DkrQuad::FlickerWait = 0;
  gFrameTime = 100;
  WrkProc_DkrQuad::_Upd(&a);
  WrkProc_DkrQuad::_Upd(&b);
  EXPECT_GE(a.n[34], 400);
  EXPECT_EQ(b.n[34], 1);
  EXPECT_EQ(WrkProc_DkrQuad::FlickerWait, 1400);
  for (int i = 0; i < 14; ++i) WrkProc_DkrQuad::_Upd(&b);
  EXPECT_EQ(WrkProc_DkrQuad::FlickerWait, 0);
  EXPECT_EQ(b.n[34], 1);
  WrkProc_DkrQuad::_Upd(&b);
  EXPECT_GE(b.n[34], 400);
  // The frame time is global, so it goes back to 1 for the tests that follow.
  gFrameTime = 1;
  WrkProc_DkrQuad::FlickerWait = 0;
  WrkProc_DkrQuad::_Upd(nullptr);
  WrkProc_DkrQuad::_Draw(nullptr);
  EXPECT_EQ(Render_RDR_Quad_Now, 0);
}

TEST(WrkQuads, TurnReactionOnEnemiesOnly) {
  // Reaction 2 halves the speed in nf[33], 10 to 5; reaction 1 replaces it with the 8 from nf[34].
  // Kind 12 and reaction 3 leave it at 10.
  const struct {
    int kind, reaction;
    float speed;
  } cases[] = {{11, 2, 5}, {11, 1, 8}, {400, 2, 5}, {400, 1, 8}, {400, 3, 10}, {12, 2, 10}, {12, 1, 10}};
  for (const auto& c : cases) {
    t_Fgr f;
    MakeLive(f, c.kind);
    f.nf[33] = 10;
    f.nf[34] = 8;
    Wrks_ReactOnProvorot(&f, c.reaction);
    EXPECT_FLOAT_EQ(f.nf[33], c.speed) << c.kind << " " << c.reaction;
  }
  // No result to compare: the test passes if a null object returns quietly.
  Wrks_ReactOnProvorot(nullptr, 2);
}

}  // namespace
