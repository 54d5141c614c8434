/*
 * Exercises the file helpers on a real disk, inside a fresh temporary folder for each fixture
 * test. The fixture remembers the working folder and sends the log into the temporary one;
 * afterwards it goes back, resets the log folder and the tick, space and sync hooks, and deletes
 * what was made. Tests replace those hooks with small functions that read or fill file-level
 * variables, which must be set before the call under test. The save and load helpers change the
 * working folder of the whole process and push onto the shared FileDir1 stack, so a successful one
 * needs a matching pop.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "tests/support/temporaries.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the folder cannot be read, for example because it was deleted while
// the process stood in it.
std::string Cwd() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/zor_files_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    cwd_ = Cwd();
    LogSetFolder(dir_.c_str());
  }
  void TearDown() override {
    // Leave the temporary folder before deleting it; otherwise the next test would start in a
    // folder that no longer exists.
    ASSERT_EQ(chdir(cwd_.c_str()), 0);
    LogSetFolder(nullptr);
    FilesSetTickSource(nullptr);
    FilesSetSpaceQuery(nullptr);
    FilesSetSyncSource(nullptr);
    fs::remove_all(dir_);
  }
  std::string P(const std::string& name) const { return dir_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream closes on return, so the bytes are in the file before the code under test opens
    // it.
    std::ofstream f(P(name), std::ios::binary);
    f << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream f(P(name), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  bool Exists(const std::string& name) const { return fs::exists(P(name)); }
  // Replacing a file must leave none of these behind, whether it succeeds or fails.
  int Temporaries() const { return TemporariesIn(dir_); }
  std::string dir_, cwd_;
};

TEST_F(FilesTest, BinFileWriteModeZeroRefusesUnlessAppending) {
  Write("a.bin", "old");
  EXPECT_EQ(BinFileWrite(P("a.bin"), "", 0, 0), nullptr);
  EXPECT_EQ(Read("a.bin"), "old");
  // Name and extension are joined, so this is the same a.bin. The last argument 2 appends, which
  // destroys nothing, and mode 0 lets it through.
  std::FILE* f = BinFileWrite(P("a"), ".bin", 0, 2);
  ASSERT_NE(f, nullptr);
  std::fputs("+new", f);
  std::fclose(f);
  EXPECT_EQ(Read("a.bin"), "old+new");
  f = BinFileWrite(P("fresh.bin"), "", 0, 0);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(Exists("fresh.bin"));
  // An empty name is refused even when an extension is given.
  EXPECT_EQ(BinFileWrite("", ".bin", 1, 0), nullptr);
}

TEST_F(FilesTest, BinFileWriteModeOneDeletesFirst) {
  Write("a.bin", "old content");
  std::FILE* f = BinFileWrite(P("a.bin"), "", 1, 0);
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
  EXPECT_EQ(Read("a.bin"), "x");
  EXPECT_FALSE(Exists("a.bin_bak"));
}

TEST_F(FilesTest, BinFileWriteModeTwoMovesToBak) {
  Write("a.bin", "current");
  // A backup is already there: the move has to replace it, and its old text is lost.
  Write("a.bin_bak", "older");
  std::FILE* f = BinFileWrite(P("a.bin"), "", 2, 0);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(Read("a.bin_bak"), "current");
  EXPECT_EQ(Read("a.bin"), "");
}

TEST_F(FilesTest, BinFileWriteModeThreeKeepsLengthAndCopies) {
  Write("a.bin", "0123456789");
  std::FILE* f = BinFileWrite(P("a.bin"), "", 3, 0);
  ASSERT_NE(f, nullptr);
  // The file is opened without being cut, so four bytes cover the first four and the other six
  // stay. The backup must therefore be a copy, since a move would leave nothing to write over.
  std::fwrite("ABCD", 1, 4, f);
  std::fclose(f);
  EXPECT_EQ(Read("a.bin"), "ABCD456789");
  EXPECT_EQ(Read("a.bin_bak"), "0123456789");
  // A missing file is created by the open mode.
  f = BinFileWrite(P("new.bin"), "", 3, 1);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(Exists("new.bin"));
  EXPECT_FALSE(Exists("new.bin_bak"));
}

TEST_F(FilesTest, AReplacedFileIsNewOnlyWhenItsWriteWasWhole) {
  // Builds the body handed to FileReplace. It answers 1 only when every byte was accepted, and
  // that answer decides whether the new file takes the old one's place. Only the pointer is
  // captured, so the text must outlive the call, as literals do.
  auto writes = [](const char* text) {
    return [text](std::FILE* f) {
      return std::fwrite(text, 1, std::strlen(text), f) == std::strlen(text) ? 1 : 0;
    };
  };
  Write("a.bin", "old");
  // Without the third argument no backup is made; with 1 the replaced content goes to _bak.
  EXPECT_EQ(FileReplace(P("a.bin"), writes("new")), 1);
  EXPECT_EQ(Read("a.bin"), "new");
  EXPECT_FALSE(Exists("a.bin_bak"));
  EXPECT_EQ(FileReplace(P("a.bin"), writes("third"), 1), 1);
  EXPECT_EQ(Read("a.bin_bak"), "new");
  // A body that fails, or a temporary file that cannot be made: all stays.
  EXPECT_EQ(FileReplace(P("a.bin"), [](std::FILE*) { return 0; }, 1), 0);
  EXPECT_EQ(FileReplace(P("none/a.bin"), writes("lost"), 1), 0);
  // The place taken by a folder: the rename fails.
  ASSERT_TRUE(fs::create_directories(P("dir.bin/x")));
  EXPECT_EQ(FileReplace(P("dir.bin"), writes("x")), 0);
  // Still the text of the last good write. The backup reads "new" and not "third", which shows
  // that the failed calls, though asked for a backup, did not touch it either.
  EXPECT_EQ(Read("a.bin"), "third");
  EXPECT_EQ(Read("a.bin_bak"), "new");
  EXPECT_EQ(Temporaries(), 0);
  // A copy the same way; a missing source writes nothing.
  EXPECT_EQ(FileCopyReplace(P("a.bin"), P("c.bin")), 1);
  EXPECT_EQ(Read("c.bin"), "third");
  EXPECT_EQ(FileCopyReplace(P("none"), P("c.bin")), 0);
  EXPECT_EQ(Read("c.bin"), "third");
  // Appends land whole.
  EXPECT_EQ(FileAppendWhole(P("c.bin"), "+4", 2), 1);
  EXPECT_EQ(Read("c.bin"), "third+4");
  // The name belongs to a folder, which cannot be opened for writing.
  EXPECT_EQ(FileAppendWhole(P("dir.bin"), "+4", 2), 0);
  std::ifstream log(P("log.txt"));
  std::stringstream ss;
  ss << log.rdbuf();
  EXPECT_NE(ss.str().find("a.bin could not be written; the old file is kept"), std::string::npos);
}

// Two processes replacing the same file at once: each write has its own
// temporary file, so none is refused and the file is always one whole write.
TEST_F(FilesTest, TwoProcessesReplacingOneFileBothLandWhole) {
  const std::string path = P("r_3");
  const int kWrites = 100;
  auto run = [&path](char fill) {
    // Each process writes a single repeated letter, so a file mixed from two writes could not pass
    // the comparison at the end.
    const std::string text(1180, fill);
    int refused = 0;
    for (int i = 0; i < kWrites; ++i)
      refused += FileReplace(path, [&text](std::FILE* f) {
        return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? 1 : 0;
      }) == 0;
    return refused;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int r = run('b');
    // _exit keeps the child from running the test program's exit handlers and flushing output
    // buffers copied by fork. An exit status holds only 8 bits; the cap keeps a count such as 256
    // from reading as 0.
    _exit(r > 255 ? 255 : r);
  }
  const int refused = run('a');
  int status = 0;
  // The file is judged only after the child has ended, when no rename can still come.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string now = Read("r_3");
  ASSERT_EQ(now.size(), 1180u);
  // Either process may finish last, so both letters are right, but only in full length.
  EXPECT_TRUE(now == std::string(1180, 'a') || now == std::string(1180, 'b'));
  EXPECT_EQ(Temporaries(), 0);
}

// The written data is synced while the old file still stands, the folder
// after the new one took its place; a sync that fails keeps the old file.
std::string gSyncPath;
std::vector<std::string> gSyncSeen;  // what path held at each sync
int gSyncResult = 0;
// Ignores the descriptor and reads the file by its path, so it records what another reader would
// find at the moment of each sync.
int RecordingSync(int) {
  std::ifstream f(gSyncPath, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  gSyncSeen.push_back(ss.str());
  return gSyncResult;
}

TEST_F(FilesTest, AReplacedFileIsSyncedBeforeItsRenameAndItsFolderAfter) {
  Write("a.bin", "old");
  gSyncPath = P("a.bin");
  gSyncSeen.clear();
  gSyncResult = 0;
  FilesSetSyncSource(RecordingSync);
  auto writes = [](std::FILE* f) { return std::fputs("new", f) >= 0 ? 1 : 0; };
  ASSERT_EQ(FileReplace(P("a.bin"), writes), 1);
  // The first sync still finds "old", because the new data sits in a temporary file until the
  // rename. The second, for the folder, already finds "new".
  EXPECT_EQ(gSyncSeen, (std::vector<std::string>{"old", "new"}));
  gSyncSeen.clear();
  gSyncResult = -1;
  // The body itself succeeds here, so the refusal can come only from the failed sync.
  EXPECT_EQ(FileReplace(P("a.bin"), [](std::FILE* f) { return std::fputs("lost", f) >= 0; }), 0);
  EXPECT_EQ(gSyncSeen, (std::vector<std::string>{"new"}));  // no rename, no folder sync
  EXPECT_EQ(Read("a.bin"), "new");
  EXPECT_EQ(Temporaries(), 0);
}

TEST_F(FilesTest, ScalarWritersAndReaders) {
  std::FILE* f = std::fopen(P("s.bin").c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ShortWrite(-2, f), 2);
  EXPECT_EQ(IntWrite(0x01020304, f), 4);
  EXPECT_EQ(UIntWrite(0xFFFFFFFEu, f), 4);
  EXPECT_EQ(FloWrite(1.5f, f), 4);
  EXPECT_EQ(ByteWrite(9, f), 1);
  // C requires a reposition between writing and reading on one stream.
  std::rewind(f);
  unsigned char b[2];
  ASSERT_EQ(std::fread(b, 1, 2, f), 2u);
  // -2 in 16 bits is 0xFFFE, stored low byte first. Reading these two bytes also moves the file on
  // to the first int.
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[1], 0xFF);
  int i = 0;
  unsigned u = 0;
  float fl = 0;
  EXPECT_EQ(IntRead(i, f), 1);
  EXPECT_EQ(UIntRead(u, f), 1);
  EXPECT_EQ(FloRead(fl, f), 1);
  EXPECT_EQ(i, 0x01020304);
  EXPECT_EQ(u, 0xFFFFFFFEu);
  EXPECT_EQ(fl, 1.5f);
  i = 42;
  // 15 bytes were written and 2 + 4 + 4 + 4 read. A short read answers 0 and leaves the variable
  // as it was, here 42.
  EXPECT_EQ(IntRead(i, f), 0);  // only one byte left
  EXPECT_EQ(i, 42);
  std::fclose(f);
  EXPECT_EQ(IntWrite(1, nullptr), 0);
  EXPECT_EQ(IntRead(i, nullptr), 0);
  EXPECT_EQ(i, 42);
}

TEST_F(FilesTest, CharBlockAndStringBytes) {
  std::FILE* f = std::fopen(P("c.bin").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // A 4-byte length comes first, then the block, whose last byte is the terminator: size 4 keeps
  // "abc" plus a zero, 8 bytes in all.
  EXPECT_EQ(CharBlockWrite("abcdef", 4, f), 8);
  // Empty text stores a length of 0, yet its three zero bytes still follow: 4 + 3 = 7.
  EXPECT_EQ(CharBlockWrite("", 3, f), 7);
  // A size of -1 takes the length from the text: "xy" and its terminator make 3. A size of 0 or -2
  // writes nothing, not even the length.
  EXPECT_EQ(CharBlockWrite("xy", -1, f), 7);
  EXPECT_EQ(CharBlockWrite("xy", 0, f), 0);
  EXPECT_EQ(CharBlockWrite("xy", -2, f), 0);
  EXPECT_EQ(CharStringWrite(nullptr, f), 0);
  std::fclose(f);
  EXPECT_EQ(CharBlockWrite("a", 4, nullptr), 0);
  // The length is given because the data holds zero bytes. The literals are split so that "abc" is
  // not read as further digits of the hex escape before it.
  const std::string expect(
      "\x04\x00\x00\x00" "abc\x00"
      "\x00\x00\x00\x00" "\x00\x00\x00"
      "\x03\x00\x00\x00" "xy\x00",
      8 + 7 + 7);
  EXPECT_EQ(Read("c.bin"), expect);
}

TEST_F(FilesTest, Str3intTags) {
  str3int t;
  EXPECT_STREQ(t.Name().c_str(), "");
  // The tag holds 12 bytes and the rest of the text is dropped. A full tag has no terminator
  // inside it, so Name has to stop at 12 by itself.
  t.LoadText("ABCDEFGHIJKLMNO");
  EXPECT_EQ(std::memcmp(t.pCharStr(), "ABCDEFGHIJKL", 12), 0);
  EXPECT_STREQ(t.Name().c_str(), "ABCDEFGHIJKL");
  // Text longer than the tag is compared by its first 12 characters only. A shorter tag must match
  // in full: "Ku" does not equal "Kub".
  EXPECT_EQ(t.Equals("ABCDEFGHIJKLxyz"), 1);
  t.LoadText("Kub");
  EXPECT_STREQ(t.Name().c_str(), "Kub");
  EXPECT_EQ(t.Equals("Kub"), 1);
  EXPECT_EQ(t.Equals("Ku"), 0);

  // Blanks, tabs and the carriage return are trimmed at both ends, while the space inside the name
  // stays.
  std::istringstream in("  \tname one \t\r\nnext\n");
  EXPECT_EQ(t.LoadFromStreamLine(in), 1);
  EXPECT_STREQ(t.Name().c_str(), "name one");
  EXPECT_EQ(t.LoadFromStreamLine(in), 1);
  EXPECT_STREQ(t.Name().c_str(), "next");
  EXPECT_EQ(t.LoadFromStreamLine(in), 0);

  std::FILE* f = std::fopen(P("t.bin").c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  t.LoadText("twelve_chars");
  str3intWrite(t, f);
  std::rewind(f);
  str3int back;
  str3intRead(back, f);
  std::fclose(f);
  EXPECT_STREQ(back.Name().c_str(), "twelve_chars");
  // The file holds the 12 raw bytes, with no length and no terminator.
  EXPECT_EQ(Read("t.bin"), "twelve_chars");
}

TEST(StreamSkip, LineEnds) {
  // The result is 1 when a line feed was found and consumed, 0 when the text ended first; rest is
  // what the call left unread.
  struct Row {
    const char* text;
    int result;
    const char* rest;
  };
  const Row rows[] = {
      {"abc\ndef", 1, "def"},    {"abc\r\ndef", 1, "def"}, {"a\rbc\ndef", 1, "def"},
      {"a\r\nb", 1, "b"},        {"abc", 0, ""},           {"a\r", 0, ""},
      {"\r\r\nz", 1, "z"},       {"", 0, ""},
  };
  for (const Row& r : rows) {
    std::istringstream in(std::string(r.text));
    EXPECT_EQ(streamGetToZ1310(in), r.result) << r.text;
    // Reaching the end sets state bits that would make getline refuse to read, so leftover text
    // could go unnoticed.
    in.clear();
    std::string rest;
    std::getline(in, rest, '\0');
    EXPECT_EQ(rest, r.rest) << r.text;
  }
  // A lone CR does not end the line: the character after it is eaten too.
  std::istringstream lone("x\ry\nz");
  EXPECT_EQ(streamGetToZ1310(lone), 1);
  EXPECT_EQ(lone.get(), 'z');
}

TEST_F(FilesTest, NameTypeImageUniOrder) {
  fs::create_directory(P("fon"));
  const std::string base = P("fon/sky");
  // A ".u" ending asks for whichever image exists, with ".tex" as the answer when none does. The
  // files are added step by step to show the order: bmp is taken over jpg and png, and tga over
  // bmp.
  EXPECT_EQ(NameTypeImageUni(base + ".u"), base + ".tex");
  Write("fon/sky.png", "p");
  EXPECT_EQ(NameTypeImageUni(base + ".u"), base + ".png");
  Write("fon/sky.jpg", "j");
  Write("fon/sky.bmp", "b");
  EXPECT_EQ(NameTypeImageUni(base + ".u"), base + ".bmp");
  Write("fon/sky.tga", "t");
  EXPECT_EQ(NameTypeImageUni(base + ".u"), base + ".tga");
  EXPECT_EQ(NameTypeImageUni(base + ".tga"), base + ".tga");
  // Only a real ".u" ending is replaced, and case matters; other names come back unchanged.
  EXPECT_EQ(NameTypeImageUni("u"), "u");
  EXPECT_EQ(NameTypeImageUni(".u"), ".tex");
  EXPECT_EQ(NameTypeImageUni(base + ".U"), base + ".U");
}

unsigned long long gFreeBytes = 0;
int FakeSpace(const char*, unsigned long long* total, unsigned long long* avail) {
  *total = 5000000000ULL;
  *avail = gFreeBytes;
  return 1;
}
int FailSpace(const char*, unsigned long long*, unsigned long long*) { return 0; }

TEST_F(FilesTest, FreeSpaceThreshold) {
  FilesSetSpaceQuery(FakeSpace);
  // These entries are shared by the whole program, so they are put back at the end.
  const int oldTotal = org2n[org2::UserDirTotalSpaceMB];
  const int oldFree = org2n[org2::UserDirFreeSpaceMB];
  // Bytes are cut to whole megabytes of 1,000,000, and more than 10 are needed: 10,999,999 becomes
  // 10 and fails, 11,000,000 becomes 11 and passes.
  gFreeBytes = 10000000ULL;
  EXPECT_EQ(HDD_FreeSpace("/tmp", 0), 0);
  gFreeBytes = 10999999ULL;
  EXPECT_EQ(HDD_FreeSpace("/tmp", 0), 0);
  gFreeBytes = 11000000ULL;
  EXPECT_EQ(HDD_FreeSpace("/tmp", 1), 1);
  EXPECT_EQ(org2n[org2::UserDirTotalSpaceMB], 5000);
  EXPECT_EQ(org2n[org2::UserDirFreeSpaceMB], 11);
  // The root is refused although the fake query still reports enough space.
  EXPECT_EQ(HDD_FreeSpace("/", 0), 0);
  EXPECT_EQ(HDD_FreeSpace(nullptr, 0), 0);
  FilesSetSpaceQuery(FailSpace);
  EXPECT_EQ(HDD_FreeSpace("/tmp", 0), 0);
  FilesSetSpaceQuery(nullptr);
  // The real disk is asked here and its free space varies, so only a non-negative answer is
  // required.
  EXPECT_EQ(HDD_FreeSpace(dir_.c_str(), 0) >= 0, true);
  org2n[org2::UserDirTotalSpaceMB] = oldTotal;
  org2n[org2::UserDirFreeSpaceMB] = oldFree;
}

TEST(CH256, NormEngName) {
  t_CH256 c;
  // The check runs over all 256 bytes and does not stop at a terminator, so the array is filled to
  // its end.
  std::memset(c.s, 'a', sizeof c.s);
  EXPECT_EQ(c.NormEngName(1), 1);
  // A leading digit is accepted with argument 0 and refused with 1.
  c.s[0] = '7';
  EXPECT_EQ(c.NormEngName(0), 1);
  EXPECT_EQ(c.NormEngName(1), 0);
  c.s[0] = '_';
  c.s[255] = 0;  // the terminator counts as a bad character
  EXPECT_EQ(c.NormEngName(0), 0);
  c.Clear();
  EXPECT_EQ(c.s[100], 0);
}

TEST_F(FilesTest, FolderStackDepth) {
  t_FileDirStek st(8);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  EXPECT_EQ(st._SaveStartPoint(), 1);
  // A push answers the new depth. The ninth finds the stack full, answers 0 and leaves top at 8.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(st.PushDir(), i);
  EXPECT_EQ(st.PushDir(), 0);
  EXPECT_EQ(st.top, 8);
  // Step away first, so that the pop has to change the folder to pass.
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(st.PopDir(), 8);
  // getcwd reports the path with links resolved, so the expected path is resolved as well.
  EXPECT_EQ(Cwd(), fs::canonical(dir_).string());
  for (int i = 7; i >= 1; --i) EXPECT_EQ(st.PopDir(), i);
  EXPECT_EQ(st.PopDir(), 0);
  ASSERT_EQ(chdir("/"), 0);
  // The start point is kept apart from the stack and still works once that is empty.
  EXPECT_EQ(st.CallStartPoint(), 1);
  EXPECT_EQ(Cwd(), fs::canonical(dir_).string());

  EXPECT_EQ(FileDir1.depth, 8);
  // A depth of 2 is too small: no slots are made and each of the calls answers 0.
  t_FileDirStek small(2);
  EXPECT_EQ(small.slots, nullptr);
  EXPECT_EQ(small.PushDir(), 0);
  EXPECT_EQ(small.PopDir(), 0);
  EXPECT_EQ(small._SaveStartPoint(), 0);
}

TEST_F(FilesTest, PopIntoVanishedFolderKeepsTop) {
  fs::create_directory(P("gone"));
  t_FileDirStek st(4);
  ASSERT_EQ(chdir(P("gone").c_str()), 0);
  EXPECT_EQ(st.PushDir(), 1);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  fs::remove(P("gone"));
  // The saved folder cannot be entered any more, so the pop fails and the entry stays on the
  // stack.
  EXPECT_EQ(st.PopDir(), 0);
  EXPECT_EQ(st.top, 1);
}

TEST_F(FilesTest, PushFailsWhenCurrentFolderIsUnreadable) {
  fs::create_directory(P("doomed"));
  ASSERT_EQ(chdir(P("doomed").c_str()), 0);
  // A process may stay in a folder that was removed, but its path can no longer be read, so there
  // is nothing to push.
  fs::remove(P("doomed"));
  t_FileDirStek st(4);
  EXPECT_EQ(st.PushDir(), 0);
  EXPECT_EQ(st.top, 0);
  const int top = FileDir1.top;
  // Loading and saving give up when the current folder cannot be saved. Both paths are absolute
  // and would be reachable, yet "x" is not even created.
  EXPECT_EQ(SysZaglavForLoad(dir_), 0);
  EXPECT_EQ(SysZaglavForSave(P("x")), 0);
  EXPECT_EQ(FileDir1.top, top);
  EXPECT_FALSE(Exists("x"));
}

long long gTick = 987;
long long FakeTick() { return gTick; }

TEST_F(FilesTest, SaveAndLoadPairingRestoresFolder) {
  FilesSetTickSource(FakeTick);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  const std::string here = Cwd();
  // FileDir1 is shared with other tests, so depths are compared with this value rather than with
  // 0.
  const int top = FileDir1.top;

  ASSERT_EQ(SysZaglavForSave("Kub"), 1);
  EXPECT_EQ(FileDir1.top, top + 1);
  EXPECT_EQ(fs::path(Cwd()).filename(), "Kub");
  { std::ofstream(ctZaglavName) << "1"; }
  // A nested save adds a second level. errPopD removes one and answers 0, as the next pop shows by
  // returning top + 1.
  ASSERT_EQ(SysZaglavForSave("inner"), 1);
  EXPECT_EQ(errPopD(), 0);
  EXPECT_EQ(FileDir1.PopDir(), top + 1);
  EXPECT_EQ(Cwd(), here);

  ASSERT_EQ(SysZaglavForLoad("Kub"), 1);
  // The marker was written through a relative name during the save, so finding it shows that the
  // load entered the same folder.
  EXPECT_TRUE(fs::exists(ctZaglavName));
  EXPECT_EQ(FileDir1.PopDir(), top + 1);
  EXPECT_EQ(Cwd(), here);
  EXPECT_EQ(SysZaglavForLoad("missing"), 0);
  EXPECT_EQ(FileDir1.top, top);
  EXPECT_EQ(Cwd(), here);

  // Saving again moves the marked folder aside under the tick count.
  ASSERT_EQ(SysZaglavForSave("Kub"), 1);
  // The folder with the marker was renamed, so this "Kub" is a new, empty one.
  EXPECT_FALSE(fs::exists(ctZaglavName));
  FileDir1.PopDir();
  EXPECT_TRUE(Exists("Kub_BAK__987/zaglav.bin"));
  EXPECT_EQ(Cwd(), here);
}

TEST_F(FilesTest, BackupNameRetriesAndRefuses) {
  FilesSetTickSource(FakeTick);
  gTick = 5000000000LL;  // past 2^32 ms: written in full
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  fs::create_directory("Kub");
  { std::ofstream("Kub/zaglav.bin") << "1"; }
  fs::create_directory("Kub_BAK__5000000000");
  // The first backup name is taken, so the move falls back to the same name with "_2" added.
  EXPECT_EQ(Run_BakSysZaglav("Kub"), 1);
  EXPECT_TRUE(Exists("Kub_BAK__5000000000_2/zaglav.bin"));
  EXPECT_FALSE(Exists("Kub"));

  // Both names taken: no save goes into the old folder.
  fs::create_directory("Kub");
  { std::ofstream("Kub/zaglav.bin") << "old"; }
  const int top = FileDir1.top;
  EXPECT_EQ(SysZaglavForSave("Kub"), 0);
  EXPECT_EQ(FileDir1.top, top);
  EXPECT_EQ(Cwd(), fs::canonical(dir_).string());
  EXPECT_EQ(Read("Kub/zaglav.bin"), "old");
  EXPECT_NE(Read("log.txt").find("could not be moved"), std::string::npos);

  // Without the marker the folder stays and is reused.
  fs::create_directory("Plain");
  // The result 1 means that the folder may be used, not that it was moved.
  EXPECT_EQ(Run_BakSysZaglav("Plain"), 1);
  EXPECT_TRUE(Exists("Plain"));
  // Other tests share the tick and expect 987 in a backup name.
  gTick = 987;
}

TEST(TickCount, IsMonotonicAndWide) {
  const long long a = SysTickCount64();
  const long long b = SysTickCount64();
  EXPECT_GE(b, a);
  EXPECT_GT(a, 0);
}

}  // namespace
