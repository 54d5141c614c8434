/*
 * Tests the image code on files built in memory or written to a temporary directory: decoding
 * targa data into a bitmap, reading images by name, writing BMP files and converting pixels.
 * Decoded pixels come out top row first, red first and without row padding, and the expected byte
 * lists are written in that order. The caller owns the decoded pixels and frees them with
 * delete[], so a test that decodes into b_ twice releases and clears them in between. Message
 * boxes are counted, which separates failures that must stay silent from those that must tell the
 * user.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/switches.h"
#include "platform/system.h"
#include "render/image0.h"
#include "render/image_fixtures.h"

using imgfx::Bytes;

namespace {

class ImageFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    tmp_.Enter();
    plat::TestClearMessageBoxes();
    oldLimit_ = org2n[org2::GL_MaxTexSize];
    org2n[org2::GL_MaxTexSize] = 0;
    // Zeroing leaves Pixels null, so TearDown may delete it even after a decode that failed.
    std::memset(&b_, 0, sizeof(b_));
  }
  void TearDown() override {
    delete[] b_.Pixels;
    org2n[org2::GL_MaxTexSize] = oldLimit_;
    tmp_.Leave();
  }
  int Decode(const Bytes& file) { return TargaDecode(&b_, file.data(), int(file.size()), "t.tga"); }
  // Copies Width x Height pixels at the record's current Bpp, so it needs a successful decode and
  // follows the changes a conversion makes to the record.
  Bytes Out() const {
    return Bytes(b_.Pixels, b_.Pixels + size_t(b_.Width) * b_.Height * (b_.Bpp / 8));
  }

  imgfx::TempDirTest tmp_;
  bitmap b_;
  int oldLimit_ = 0;
};

// Row A = red, green; row B = blue, white (top row first as given).
const Bytes kRowsAB = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

TEST_F(ImageFileTest, Uncompressed24BottomUpAndTopDown) {
  // Stored rows (A, B) with bottom-left origin decode to output rows (B, A).
  Bytes file = imgfx::TgaHeader(2, 2, 2, 24, false);
  file = imgfx::Cat(file, {0, 0, 255, 0, 255, 0, /* row A as B,G,R */ 255, 0, 0, 255, 255, 255});
  ASSERT_EQ(Decode(file), 1);
  EXPECT_EQ(b_.Bpp, 24);
  // The stored bytes of a pixel are blue, green, red, so 0, 0, 255 comes out as 255, 0, 0.
  EXPECT_EQ(Out(), (Bytes{0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0}));

  delete[] b_.Pixels;
  b_.Pixels = nullptr;
  file[17] = 0x20;  // first stored row is the top row
  ASSERT_EQ(Decode(file), 1);
  EXPECT_EQ(Out(), kRowsAB);
}

TEST_F(ImageFileTest, Uncompressed32KeepsAlpha) {
  const Bytes px = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  ASSERT_EQ(Decode(imgfx::TgaRaw(3, 2, 32, px, false)), 1);
  EXPECT_EQ(b_.Bpp, 32);
  EXPECT_EQ(b_.Width, 3);
  EXPECT_EQ(b_.Height, 2);
  EXPECT_EQ(Out(), px);
}

TEST_F(ImageFileTest, ImageIdIsSkipped) {
  Bytes a = imgfx::TgaRaw(2, 2, 24, kRowsAB, true);
  Bytes b = imgfx::TgaHeader(2, 2, 2, 24, true, 5);
  b.insert(b.end(), a.begin() + 18, a.end());
  ASSERT_EQ(Decode(b), 1);
  EXPECT_EQ(Out(), kRowsAB);
}

TEST_F(ImageFileTest, RunLengthPacketsCrossRowEnds) {
  struct Case {
    int bits;
    bool topFirst;
  } cases[] = {{24, true}, {24, false}, {32, true}, {32, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    SCOPED_TRACE(c.topFirst);
    const int bpp = c.bits / 8;
    // 3 x 2: a run of 4 (spans the end of the first file row), then 2 literals.
    Bytes file = imgfx::TgaHeader(10, 3, 2, c.bits, c.topFirst);
    // The high bit of 0x83 marks a run and the low seven bits hold the length minus one, so 4
    // pixels; 0x01 is a literal packet of 2. Together they fill the 3 x 2 image, with the run's
    // last pixel in the second row.
    Bytes run = {0x83, 10, 20, 30};
    if (bpp == 4) run.push_back(40);
    Bytes lit = {0x01, 1, 2, 3};
    if (bpp == 4) lit.push_back(4);
    lit.insert(lit.end(), {5, 6, 7});
    if (bpp == 4) lit.push_back(8);
    file = imgfx::Cat(imgfx::Cat(file, run), lit);
    ASSERT_EQ(Decode(file), 1);
    Bytes runPx = {30, 20, 10}, a = {3, 2, 1}, b = {7, 6, 5};
    if (bpp == 4) {
      runPx.push_back(40);
      a.push_back(4);
      b.push_back(8);
    }
    Bytes firstRow, secondRow;
    for (int i = 0; i < 3; ++i) firstRow = imgfx::Cat(firstRow, runPx);
    secondRow = imgfx::Cat(imgfx::Cat(runPx, a), b);
    const Bytes want = c.topFirst ? imgfx::Cat(firstRow, secondRow) : imgfx::Cat(secondRow, firstRow);
    EXPECT_EQ(Out(), want);
    delete[] b_.Pixels;
    b_.Pixels = nullptr;
  }
}

TEST_F(ImageFileTest, OverrunningPacketsAreClipped) {
  // 2 x 2 = 4 pixels: a run of 128 and a literal packet of 128 that holds
  // only the pixels that remain are both clipped (ASan checks the writes).
  Bytes run = imgfx::Cat(imgfx::TgaHeader(10, 2, 2, 24, true), {0xFF, 1, 2, 3});
  ASSERT_EQ(Decode(run), 1);
  EXPECT_EQ(Out(), (Bytes{3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1}));
  delete[] b_.Pixels;
  b_.Pixels = nullptr;

  // 0x81 fills two of the four pixels. 0x7F then announces 128 literals, but data for the two that
  // still fit is enough.
  Bytes lit = imgfx::Cat(imgfx::TgaHeader(10, 2, 2, 24, true), {0x81, 9, 9, 9, 0x7F});
  lit = imgfx::Cat(lit, {1, 1, 1, 2, 2, 2});
  ASSERT_EQ(Decode(lit), 1);
  EXPECT_EQ(Out(), (Bytes{9, 9, 9, 9, 9, 9, 1, 1, 1, 2, 2, 2}));
}

TEST_F(ImageFileTest, TruncatedFilesFail) {
  const Bytes full = imgfx::TgaRaw(2, 2, 32, Bytes(16, 7), true);
  const Bytes cases[] = {
      Bytes(full.begin(), full.begin() + 10),   // header cut
      Bytes(full.begin(), full.end() - 1),      // last pixel byte missing
      imgfx::TgaHeader(2, 2, 2, 24, true, 40),  // ID field runs past the end (no ID bytes)
      imgfx::Cat(imgfx::TgaHeader(10, 2, 2, 24, true), {0x82, 1, 2, 3}),  // 3 of 4 pixels
      imgfx::Cat(imgfx::TgaHeader(10, 2, 2, 24, true), {0x80, 1, 2}),     // run value cut
      imgfx::Cat(imgfx::TgaHeader(10, 2, 2, 24, true), {0x03, 1, 2, 3, 4, 5, 6}),  // literals cut
  };
  // 40 ID bytes are announced, and the cut to 30 bytes leaves 12 after the 18-byte header.
  Bytes idCut = imgfx::TgaHeader(2, 2, 2, 24, true, 40);
  idCut.resize(30);
  int i = 0;
  for (const Bytes& c : cases) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(Decode(c), 0);
    // A failed decode must leave no pixels in the record, since the loop goes on to the next file
    // without freeing.
    EXPECT_EQ(b_.Pixels, nullptr);
  }
  EXPECT_EQ(Decode(idCut), 0);
  EXPECT_EQ(plat::TestMessageBoxCount(), 0);
}

TEST_F(ImageFileTest, SizesRefused) {
  EXPECT_EQ(Decode(imgfx::TgaHeader(2, 0, 4, 24, true)), 0);
  EXPECT_EQ(Decode(imgfx::TgaHeader(2, 4, 0, 24, true)), 0);
  // 65535 x 65535 x 4 does not fit 32 bits; the missing data fails it.
  EXPECT_EQ(Decode(imgfx::TgaHeader(10, 65535, 65535, 32, true)), 0);
  // The limit is inclusive: a width of 4 is refused although its data is complete, and 2 x 2
  // passes.
  org2n[org2::GL_MaxTexSize] = 2;
  EXPECT_EQ(Decode(imgfx::TgaRaw(4, 2, 24, Bytes(24, 1), true)), 0);
  EXPECT_EQ(Decode(imgfx::TgaRaw(2, 2, 24, Bytes(12, 1), true)), 1);
  EXPECT_EQ(b_.Pixels != nullptr, true);
}

TEST_F(ImageFileTest, UnsupportedKindsShowTheirMessage) {
  // These files are bare headers, so the kind has to be refused before the missing pixels are
  // noticed, because cut data fails without a message.
  struct Case {
    Bytes file;
    const char* text;
  } cases[] = {
      {imgfx::TgaHeader(3, 2, 2, 8, true), "Unsupported tga image  type "},
      {imgfx::TgaHeader(2, 2, 2, 24, true, 0, 1), "Unsupported tga image  pixel size "},
      {imgfx::TgaHeader(2, 2, 2, 16, true), "Unsupported tga image  pixel size "},
  };
  for (const Case& c : cases) {
    plat::TestClearMessageBoxes();
    EXPECT_EQ(Decode(c.file), 0);
    EXPECT_EQ(plat::TestMessageBoxCount(), 1);
    EXPECT_STREQ(plat::TestLastMessageBoxText(), c.text);
    EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "Error");
  }
}

TEST_F(ImageFileTest, ReadImage2ByNameArchiveAndMode) {
  imgfx::WriteFile("p.tga", imgfx::TgaRaw(2, 2, 24, kRowsAB, true));
  imgfx::WriteFile("p.tt1", imgfx::TgaRaw(2, 2, 24, kRowsAB, true));
  // With "0" or an empty archive name, mode 0 reads the plain file. With another name it does not
  // fall back to that file, while mode 3 still finds it; mode 1 does not read a plain file. The
  // names refused here bring up no message.
  struct Case {
    const char* name;
    const char* archive;
    short mode;
    int ok;
  } cases[] = {
      {"p.tga", "0", 0, 1},     {"p.tt1", "", 0, 1},        {"p.tga", "abcde", 0, 0},
      {"p.tga", "abcde", 3, 1}, {"p.tga", "0", 1, 0},       {"missing.tga", "0", 0, 0},
      {"p.bmp", "0", 0, 0},     {"tga", "0", 0, 0},         {"", "0", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bitmap b;
    std::memset(&b, 0, sizeof(b));
    EXPECT_EQ(ReadImage2(&b, c.name, c.archive, c.mode), c.ok);
    if (c.ok) {
      EXPECT_EQ(Bytes(b.Pixels, b.Pixels + 12), kRowsAB);
    }
    delete[] b.Pixels;
  }
  EXPECT_EQ(plat::TestMessageBoxCount(), 0);

  // A record that already holds pixels is refused.
  unsigned char keep[3] = {0, 0, 0};
  bitmap held;
  std::memset(&held, 0, sizeof(held));
  held.Pixels = keep;
  EXPECT_EQ(ReadImage2(&held, "p.tga", "0", 0), 0);
  // The array keep lies on the stack, so the refused call must neither replace nor free it.
  EXPECT_EQ(held.Pixels, keep);
}

TEST_F(ImageFileTest, UnknownExtensionLogsAndShowsMessage30) {
  bitmap b;
  std::memset(&b, 0, sizeof(b));
  // No pic.png exists and the message still appears, so the extension is judged before the file is
  // looked for.
  EXPECT_EQ(ReadImage2(&b, "pic.png", "0", 0), 0);
  EXPECT_EQ(plat::TestMessageBoxCount(), 1);
  EXPECT_STREQ(plat::TestLastMessageBoxText(), MsgBase(30));
  EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "pic.png");
  EXPECT_NE(tmp_.Log().find(std::string(MsgBase(30)) + ": pic.png"), std::string::npos);

  plat::TestClearMessageBoxes();
  EXPECT_EQ(ReadImage2(&b, "pic.jpg", "0", 3), 0);  // no file: silent
  EXPECT_EQ(plat::TestMessageBoxCount(), 0);
  // Twenty bytes of 1 are no JPEG data, so this time the file is found and the decompression is
  // what fails.
  imgfx::WriteFile("pic.jpg", Bytes(20, 1));
  EXPECT_EQ(ReadImage2(&b, "pic.jpg", "0", 3), 0);
  EXPECT_STREQ(plat::TestLastMessageBoxText(), "Can't decompress jpeg image ");
}

TEST_F(ImageFileTest, VertikMirror) {
  unsigned char* one = new unsigned char[6]{1, 2, 3, 4, 5, 6};
  // One row, or a depth that is not whole bytes, gives the same buffer back.
  EXPECT_EQ(VertikMirror(one, 2, 1, 24), one);
  EXPECT_EQ(VertikMirror(one, 2, 2, 12), one);
  delete[] one;
  EXPECT_EQ(VertikMirror(nullptr, 2, 2, 24), nullptr);
  unsigned char* three = new unsigned char[3]{1, 2, 3};
  // The test deletes only the result, so the call is expected to dispose of a buffer that it
  // replaces.
  unsigned char* m = VertikMirror(three, 1, 3, 8);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Bytes(m, m + 3), (Bytes{3, 2, 1}));
  delete[] m;
}

TEST_F(ImageFileTest, WriteBmp24ByteExact) {
  // 5 x 2, red first: rows of 15 bytes plus 1 zero byte, image size 32.
  Bytes rgb;
  for (int i = 0; i < 10; ++i) rgb = imgfx::Cat(rgb, {(unsigned char)(i == 0 ? 255 : i), 0, (unsigned char)(10 * i)});
  ASSERT_EQ(writeBmp24("a.bmp", 5, 2, rgb.data(), 0, 1), 1);
  const Bytes f = imgfx::ReadFile("a.bmp");
  ASSERT_EQ(f.size(), 54u + 32u);
  // Offset 2 holds the real file size, 86 (see the test of the size field).
  Bytes head = {'B', 'M', 86, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0,
                1, 0, 24, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0x88, 0x0B, 0, 0, 0x88, 0x0B, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(f.begin(), f.begin() + 54), head);
  Bytes rows;
  // Each row is padded to a multiple of 4, here 15 bytes to 16, and the rows follow in source
  // order because flipRows is 0.
  for (int r = 0; r < 2; ++r) {
    for (int x = 0; x < 5; ++x) {
      const unsigned char* p = &rgb[size_t((r * 5 + x) * 3)];
      rows = imgfx::Cat(rows, {p[2], p[1], p[0]});
    }
    rows.push_back(0);
  }
  EXPECT_EQ(Bytes(f.begin() + 54, f.end()), rows);
  EXPECT_EQ(f[54], 0);  // red source (255, 0, 0) written as 0, 0, 255
  EXPECT_EQ(f[56], 255);

  // flipRows takes the last source row first; swapRB 0 copies bytes as they are.
  ASSERT_EQ(writeBmp24("b.bmp", 5, 2, rgb.data(), 1, 0), 1);
  const Bytes g = imgfx::ReadFile("b.bmp");
  EXPECT_EQ(Bytes(g.begin() + 54, g.begin() + 69), Bytes(rgb.begin() + 15, rgb.end()));
  EXPECT_EQ(writeBmp24("/nonexistent-dir/x.bmp", 5, 2, rgb.data(), 0, 0), 0);
  EXPECT_NE(tmp_.Log().find("/nonexistent-dir/x.bmp cannot be written: No such file or directory"),
            std::string::npos);
  EXPECT_EQ(writeBmp24("c.bmp", 0, 2, rgb.data(), 0, 0), 0);
}

TEST_F(ImageFileTest, WriteGreyBmpByteExact) {
  const Bytes grey = {10, 20, 30, 40, 50, 60};  // 3 x 2, top row first
  ASSERT_EQ(writeGrayScaleDataToBmpFile("g.bmp", 3, 2, grey.data()), 1);
  const Bytes f = imgfx::ReadFile("g.bmp");
  // A palette of 256 entries of 4 bytes lies between the header and the pixels.
  const size_t offset = 54 + 1024;
  ASSERT_EQ(f.size(), offset + 8);
  EXPECT_EQ(imgfx::U32(f, 10), offset);
  EXPECT_EQ(f[28], 8);
  EXPECT_EQ(imgfx::U32(f, 34), 8u);
  EXPECT_EQ(imgfx::U32(f, 46), 256u);
  EXPECT_EQ((Bytes{f[54 + 4 * 77], f[55 + 4 * 77], f[56 + 4 * 77], f[57 + 4 * 77]}), (Bytes{77, 77, 77, 0}));
  // The last source row is stored first, as BMP rows run bottom up when the height is positive,
  // and each row of 3 bytes gets one zero byte.
  EXPECT_EQ(Bytes(f.begin() + offset, f.end()), (Bytes{40, 50, 60, 0, 10, 20, 30, 0}));
}

// Mended fault: the header's file-size field is written as the real size;
// a BMP with 0 there is refused as malformed by many readers.
TEST_F(ImageFileTest, MendedFaultBmpSizeFieldHoldsTheRealFileSize) {
  const Bytes rgb(5 * 2 * 3, 9), grey(3 * 2, 9);
  // The writers run while this table is filled, so the files exist before the loop reads them; the
  // sizes come to 86 and 1086.
  const struct {
    const char* file;
    int written;
    size_t size;
  } cases[] = {
      {"s24.bmp", writeBmp24("s24.bmp", 5, 2, rgb.data(), 0, 1), 54 + 2 * 16},
      {"s8.bmp", writeGrayScaleDataToBmpFile("s8.bmp", 3, 2, grey.data()), 54 + 1024 + 2 * 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(c.written, 1);
    const Bytes f = imgfx::ReadFile(c.file);
    ASSERT_EQ(f.size(), c.size);
    EXPECT_EQ(imgfx::U32(f, 2), c.size);
  }
}

TEST_F(ImageFileTest, Conversions) {
  b_.Width = 2;
  b_.Height = 1;
  b_.Bpp = 24;
  b_.Pixels = new unsigned char[6]{30, 60, 90, 0, 30, 60};
  CalculateImageColor(&b_);
  // Each channel is averaged on its own: (30 + 0) / 2 = 15 for red.
  EXPECT_EQ(b_.AvrClr[0], 15);
  EXPECT_EQ(b_.AvrClr[1], 45);
  EXPECT_EQ(b_.AvrClr[2], 75);
  ConvertImageToGrayscale(&b_);
  EXPECT_EQ(b_.Bpp, 8);
  // Grey is the plain mean of the three channels: (30 + 60 + 90) / 3 = 60 for the first pixel.
  EXPECT_EQ(Out(), (Bytes{60, 30}));
  EXPECT_EQ(b_.AvrClr[0], 45);
  ResizeImage(&b_, 4, 2);
  EXPECT_EQ(b_.Width, 4);
  // Enlarging repeats pixels without blending: each one twice across, and the row twice down.
  EXPECT_EQ(Out(), (Bytes{60, 60, 30, 30, 60, 60, 30, 30}));
  ResizeImage(&b_, 0, 2);
  EXPECT_EQ(b_.Width, 4);
}

}  // namespace
