/*
 * Tests ByteLenta, a byte buffer with a current position, and the file helpers around it. Typed
 * reads and writes work at pos and move it when asked; element reads take an index and leave pos
 * alone. A request that does not fit is refused whole, with a zero result and pos unchanged,
 * unless a write is allowed to grow the tape. The file tests save tapes, load them back and check
 * counted blocks of ints, each in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/files.h"

namespace {

namespace fs = std::filesystem;

// Puts the bytes in directly, so read tests do not depend on the write methods. pos is set last,
// so it holds whatever MAlloc does to it.
void Fill(ByteLenta& t, const std::vector<unsigned char>& bytes, int pos) {
  t.MAlloc(static_cast<unsigned>(bytes.size()), 1);
  std::memcpy(t.data, bytes.data(), bytes.size());
  t.pos = pos;
}

// Copies the whole tape whatever pos is; a tape without data gives an empty vector.
std::vector<unsigned char> Bytes(const ByteLenta& t) {
  return t.data ? std::vector<unsigned char>(t.data, t.data + t.size) : std::vector<unsigned char>();
}

class TapeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zor_tape_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string P(const char* name) const { return dir_ + "/" + name; }
  // A file that cannot be opened also reads as empty.
  std::vector<unsigned char> ReadFile(const std::string& p) const {
    std::ifstream f(p, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), {});
  }
  std::string dir_;
};

TEST(ByteLenta, EmptyTapeReadsZeroAndGrowsOnWrite) {
  ByteLenta t;
  EXPECT_EQ(t.IntRead(1), 0);
  EXPECT_EQ(t.pos, 0);
  // Without leave to grow, a write to an empty tape allocates nothing.
  t.IntWrite(7, 0);
  EXPECT_EQ(t.data, nullptr);
  EXPECT_EQ(t.size, 0u);
  t.IntWrite(7, 1);
  EXPECT_EQ(t.size, 4u);
  EXPECT_EQ(t.pos, 4);
  EXPECT_EQ(Bytes(t), (std::vector<unsigned char>{7, 0, 0, 0}));
}

// Reads at and past the end: each row is a read of one kind at a position
// of a 6-byte tape 01 02 03 04 FF FF.
TEST(ByteLenta, ReadsAtAndPastTheEnd) {
  struct Row {
    int pos;
    int kind;  // 0 byte, 1 short, 2 ushort, 3 int, 4 uint, 5 float, 6 double
    double expect;
    int posAfter;
  };
  const Row rows[] = {
      {4, 3, 0, 4},     {4, 1, -1, 6},    {4, 2, 65535, 6}, {5, 0, 255, 6}, {6, 0, 0, 6},
      {5, 1, 0, 5},     {2, 3, -64509, 6}, {3, 4, 0, 3},     {0, 6, 0, 0},   {2, 5, 0, 6},
  };
  // A double holds each of these integer results exactly, so one field serves all kinds. The int
  // at 2 is bytes 03 04 FF FF, low byte first: 0xFFFF0403 = -64509. The int at 4 would need 8
  // bytes, so it gives 0 and pos stays.
  for (const Row& r : rows) {
    ByteLenta t;
    Fill(t, {1, 2, 3, 4, 0xFF, 0xFF}, r.pos);
    double got = 0;
    switch (r.kind) {
      case 0: got = t.ByteRead(1); break;
      case 1: got = t.ShortRead(1); break;
      case 2: got = t.UShortRead(1); break;
      case 3: got = t.IntRead(1); break;
      case 4: got = t.UIntRead(1); break;
      case 5: got = t.FloRead(1); break;
      case 6: got = t.DblRead(1); break;
    }
    // The float at 2 has the bits 0xFFFF0403, which is a NaN and equals nothing, so only its
    // position is compared.
    if (r.kind != 5) {
      EXPECT_EQ(got, r.expect) << "pos " << r.pos << " kind " << r.kind;
    }
    EXPECT_EQ(t.pos, r.posAfter) << "pos " << r.pos << " kind " << r.kind;
  }
}

TEST(ByteLenta, ReadWithoutAdvanceKeepsPos) {
  ByteLenta t;
  Fill(t, {0xFF, 0xFF}, 0);
  EXPECT_EQ(t.ShortRead(0), -1);
  EXPECT_EQ(t.pos, 0);
  EXPECT_EQ(t.UShortRead(0), 65535);
  EXPECT_EQ(t.ByteRead(0), 255);
}

// The tape grows by just the missing bytes: 4 at position 8 of 10 make it 12. Without growth, a
// write ending exactly at 10 goes through, while the one at 8 is refused whole and must not leave
// two bytes behind.
TEST(ByteLenta, WritesWithAndWithoutGrowth) {
  struct Row {
    int pos;
    short grow;
    unsigned sizeAfter;
    int posAfter;
  };
  const Row rows[] = {{2, 1, 10, 6}, {8, 1, 12, 12}, {6, 0, 10, 10}, {8, 0, 10, 8}, {10, 1, 14, 14}};
  for (const Row& r : rows) {
    ByteLenta t;
    Fill(t, std::vector<unsigned char>(10, 0xAA), r.pos);
    t.IntWrite(0x04030201, r.grow);
    EXPECT_EQ(t.size, r.sizeAfter) << "pos " << r.pos;
    EXPECT_EQ(t.pos, r.posAfter) << "pos " << r.pos;
    if (r.posAfter != r.pos) {
      EXPECT_EQ(t.data[r.pos], 1);
      EXPECT_EQ(t.data[r.pos + 3], 4);
    } else {
      EXPECT_EQ(t.data[8], 0xAA);
    }
  }
}

// Values are packed without padding, 25 bytes in all, so the short starts at offset 1 and the
// later ones are unaligned too. Reads must follow the order of the writes, as the tape stores no
// types.
TEST(ByteLenta, RoundTripOfEveryType) {
  ByteLenta t;
  t.ByteWrite(200, 1);
  t.ShortWrite(-12345, 1);
  t.UShortWrite(54321, 1);
  t.IntWrite(-2000000000, 1);
  t.UIntWrite(4000000000u, 1);
  t.FloWrite(3.25f, 1);
  t.DblWrite(-1.0e100, 1);
  EXPECT_EQ(t.size, 1u + 2 + 2 + 4 + 4 + 4 + 8);
  t.pos = 0;
  EXPECT_EQ(t.ByteRead(1), 200);
  EXPECT_EQ(t.ShortRead(1), -12345);
  EXPECT_EQ(t.UShortRead(1), 54321);
  EXPECT_EQ(t.IntRead(1), -2000000000);
  EXPECT_EQ(t.UIntRead(1), 4000000000u);
  EXPECT_EQ(t.FloRead(1), 3.25f);
  EXPECT_EQ(t.DblRead(1), -1.0e100);
  EXPECT_EQ(t.pos, static_cast<int>(t.size));
  EXPECT_EQ(t.IntRead(1), 0);
}

// The index counts elements of the type read, so byte 4 is the low byte of the second int, 101.
// Index 0x7fffffff times 4 does not fit an int and must still give 0, not wrap round to a valid
// offset.
TEST(ByteLenta, ElementReads) {
  ByteLenta t;
  for (int i = 0; i < 3; ++i) t.IntWrite(100 + i, 1);
  t.pos = 5;
  EXPECT_EQ(t.AnIntRead(2), 102);
  EXPECT_EQ(t.AnIntRead(3), 0);
  EXPECT_EQ(t.AnIntRead(-1), 0);
  EXPECT_EQ(t.AnShortRead(-1), 0);
  EXPECT_EQ(t.AnByteRead(-5), 0);
  EXPECT_EQ(t.AnDblRead(-1), 0.0);
  EXPECT_EQ(t.AnIntRead(0x7fffffff), 0);
  EXPECT_EQ(t.AnByteRead(4), 101);
  EXPECT_EQ(t.pos, 5);
}

// pos must stay on the tape: cut to 4 bytes, it moves from 9 to the last byte, 3. Cutting at 0
// frees the data, and SetLastPos then answers -1.
TEST(ByteLenta, DeleteTailAndLastPos) {
  ByteLenta t;
  Fill(t, std::vector<unsigned char>(10, 1), 9);
  t.DeleteTailFrom(4);
  EXPECT_EQ(t.size, 4u);
  EXPECT_EQ(t.pos, 3);
  EXPECT_EQ(t.SetLastPos(), 3);
  t.DeleteTailFrom(0);
  EXPECT_EQ(t.data, nullptr);
  EXPECT_EQ(t.size, 0u);
  EXPECT_EQ(t.SetLastPos(), -1);
}

// Four bytes remain from position 2. Asking for 5 copies nothing at all instead of the four, and a
// negative length is refused as well.
TEST(ByteLenta, BlokReadStaysInside) {
  ByteLenta t;
  Fill(t, {1, 2, 3, 4, 5, 6}, 2);
  unsigned char out[8] = {0};
  EXPECT_EQ(t.BlokRead(out, 5, 1), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(t.pos, 2);
  EXPECT_EQ(t.BlokRead(out, -1, 1), 0);
  EXPECT_EQ(t.pos, 2);
  EXPECT_EQ(t.BlokRead(out, 4, 1), 1);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[3], 6);
  EXPECT_EQ(t.pos, 6);
}

TEST(ByteLenta, CopiesAndJoins) {
  ByteLenta a, b;
  Fill(a, {1, 2, 3, 4}, 1);
  Fill(b, {9, 8}, 0);
  ByteLenta c = a + b;
  EXPECT_EQ(Bytes(c), (std::vector<unsigned char>{1, 2, 3, 4, 9, 8}));
  EXPECT_EQ(c.pos, 0);
  EXPECT_NE(c.data, a.data);
  c.HoldSqvMix(b, c);  // a source that is the tape itself still comes out whole
  EXPECT_EQ(Bytes(c), (std::vector<unsigned char>{9, 8, 1, 2, 3, 4, 9, 8}));

  a.AddOtherBL(&b);
  EXPECT_EQ(Bytes(a), (std::vector<unsigned char>{1, 2, 3, 4, 9, 8}));
  EXPECT_EQ(a.pos, 1);
  // Appending a tape to itself has to double it, 6 to 12 bytes, though the source is the buffer
  // being enlarged.
  a.AddOtherBL(&a);
  EXPECT_EQ(a.size, 12u);

  ByteLenta d;
  Fill(d, {0, 0, 0}, 1);
  a.pos = 4;
  a.CopyTo(&d, 0, 0);  // 8 bytes from pos 4, cut to d's room of 2
  EXPECT_EQ(Bytes(d), (std::vector<unsigned char>{0, 9, 8}));
  EXPECT_EQ(d.pos, 1);
  EXPECT_EQ(a.pos, 4);

  ByteLenta e(a);
  e = e;
  EXPECT_EQ(Bytes(e), Bytes(a));
  e = b;
  EXPECT_EQ(Bytes(e), Bytes(b));
}

// Twelve bytes hold three floats, and pos ends behind them. The values are random, so elements 1
// and 2 are checked by range, and element 0 reads as 0.
TEST(ByteLenta, FillRandWritesHundredthSteps) {
  ByteLenta t;
  Fill(t, std::vector<unsigned char>(12, 0), 0);
  t.FillRand(3, 4, -1);
  EXPECT_EQ(t.pos, 12);
  for (int i = 1; i < 3; ++i) {
    const float v = t.AnFloRead(i);
    EXPECT_GT(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(t.AnFloRead(0), 0.0f);
}

// A length of -1 saves everything. The last argument chooses the start, 1 for the beginning and 0
// for pos, which saving does not move: from 6, a length of 5 is cut to the 4 bytes left. Mode 1
// replaces the old file, so no tail of the ten bytes remains.
TEST_F(TapeFiles, SaveToFileLengths) {
  ByteLenta t;
  std::vector<unsigned char> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(static_cast<unsigned char>(i));
  Fill(t, ten, 6);
  EXPECT_EQ(t.SaveToFile(P("a.bin"), 1, -1, 1), 10);
  EXPECT_EQ(ReadFile(P("a.bin")), ten);
  EXPECT_EQ(t.SaveToFile(P("a.bin"), 1, 3, 0), 3);
  EXPECT_EQ(ReadFile(P("a.bin")), (std::vector<unsigned char>{6, 7, 8}));
  EXPECT_EQ(t.SaveToFile(P("a.bin"), 1, 5, 0), 4);
  EXPECT_EQ(ReadFile(P("a.bin")), (std::vector<unsigned char>{6, 7, 8, 9}));
  ByteLenta empty;
  EXPECT_EQ(empty.SaveToFile(P("b.bin"), 1, -1, 1), 0);
  EXPECT_EQ(t.SaveToFile(P("a.bin"), 0, -1, 1), 0);  // mode 0 never overwrites
}

TEST_F(TapeFiles, GetByteLentaLoadsWholeFile) {
  {
    // The inner block closes the file so its bytes are written out before loading. The length is
    // given because the data contains zero bytes.
    std::ofstream f(P("x.bin"), std::ios::binary);
    f.write("\x05\x00\x00\x00\x01", 5);
  }
  ByteLenta t;
  EXPECT_EQ(GetByteLenta(t, dir_ + "/", "x.bin", "", 0), 1);
  EXPECT_EQ(t.size, 5u);
  EXPECT_EQ(t.IntRead(1), 5);
  EXPECT_EQ(GetByteLenta(t, dir_ + "/", "x.bin", "", 0), 0);  // in use

  // A tape without data is still refused when its pos is not 0.
  ByteLenta moved;
  moved.pos = 3;
  EXPECT_EQ(GetByteLenta(moved, P("x.bin"), "", "", 0), 0);
  EXPECT_EQ(moved.data, nullptr);
  ByteLenta u;
  EXPECT_EQ(GetByteLenta(u, P("x.bin"), "", "abcde", 0), 0);
  EXPECT_EQ(GetByteLenta(u, "", "x.bin", "", 0), 0);
  EXPECT_EQ(GetByteLenta(u, P("missing.bin"), "", "", 0), 0);
  EXPECT_EQ(u.data, nullptr);
  // Comes last because it leaves u filled: a result of 0 does not mean the tape is empty.
  EXPECT_EQ(GetByteLenta(u, P("x.bin"), "", "abcd", 1), 0);  // read, but check refused
  EXPECT_EQ(u.size, 5u);
}

// start reserves an int for the count, each fwd adds one, and end writes the total there and
// returns to the end of the file, so the ints that follow land behind the block. Hence 77, then 3,
// its three values, then 10 and 20 from IntWriteMem, which was asked for 2.
TEST_F(TapeFiles, BinBlokWritesCountFirst) {
  std::FILE* f = std::fopen(P("blk.bin").c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  IntWrite(77, f);
  BinBlok b;
  b.start(f);
  const int vals[] = {10, 20, 30, 40};
  for (int i = 0; i < 3; ++i) {
    IntWrite(vals[i], f);
    b.fwd();
  }
  b.end(f);
  EXPECT_EQ(IntWriteMem(vals, vals + 3, f, 2), 2);
  std::fclose(f);
  ByteLenta t;
  ASSERT_EQ(GetByteLenta(t, P("blk.bin"), "", "", 0), 1);
  const int expect[] = {77, 3, 10, 20, 30, 10, 20};
  ASSERT_EQ(t.size, sizeof expect);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.AnIntRead(i), expect[i]);

  f = std::fopen(P("blk.bin").c_str(), "rb");
  int back[8] = {0};
  // A request for 100 yields 7, the number of ints in the file.
  EXPECT_EQ(IntReadToMem(back, back + 7, f, 100), 7);
  std::fclose(f);
  EXPECT_EQ(back[1], 3);
}

}  // namespace
