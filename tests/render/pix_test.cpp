/*
 * Tests the path of a picture from file to screen: finding its name, decoding it, making a texture
 * with or without mipmaps, drawing it, and saving the viewport as a BMP. Pictures and lists are
 * written into a temporary directory and loaded by relative name, and solid colours show which
 * file ended up in which mip level or slot. Picture groups live in global tables that LoadRisGru
 * fills and the fixture empties after each test. Most GL checks rely on GenTexture or Bind having
 * left the wanted texture bound. The last test loads lists from the real data folder with small
 * generated pictures.
 */
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "platform/system.h"
#include "render/image0.h"
#include "render/image_fixtures.h"
#include "render/pix.h"
#include "render/screen.h"
#include "support/gl_fixture.h"

using imgfx::Bytes;

namespace {

// A w x h TGA (top row first) of one colour.
Bytes SolidTga(int w, int h, int bits, unsigned char r, unsigned char g, unsigned char b) {
  Bytes px;
  for (int i = 0; i < w * h; ++i) {
    px.insert(px.end(), {r, g, b});
    // The fourth byte is an alpha of 200; it also makes the pixel data match the 32 bits given to
    // TgaRaw.
    if (bits == 32) px.push_back(200);
  }
  return imgfx::TgaRaw(w, h, bits, px, true);
}

// Texel (0, 0) of a level of the bound texture, RGB.
Bytes Texel(int level) {
  GLint w = 0, h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
  if (w <= 0 || h <= 0) return Bytes();
  std::vector<unsigned char> buf(size_t(w) * size_t(h) * 3);
  // With GL's default alignment of 4, rows of RGB bytes can be padded. A 2 x 2 level would start
  // its second row at byte 8 and end at 14, past the 12 bytes allocated here.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, level, GL_RGB, GL_UNSIGNED_BYTE, buf.data());
  return Bytes(buf.begin(), buf.begin() + 3);
}

GLint TexParam(GLenum p) {
  GLint v = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, p, &v);
  return v;
}

class PixTest : public GlFixture {
protected:
  void SetUp() override {
    GlFixture::SetUp();
    // Relative names in the tests resolve inside this directory, so it is entered before anything
    // is written and left again in TearDown.
    tmp_.Enter();
    plat::TestClearMessageBoxes();
    // org2n is global and outlives the test, so the old value is kept for TearDown.
    oldLimit_ = org2n[org2::GL_MaxTexSize];
    org2n[org2::GL_MaxTexSize] = 0;
  }
  void TearDown() override {
    for (int g = 0; g < PixGruKlv; ++g) gr_Pix_Sbros(g);
    org2n[org2::GL_MaxTexSize] = oldLimit_;
    org2n[org2::State2D] = 0;
    tmp_.Leave();
  }
  imgfx::TempDirTest tmp_;
  int oldLimit_ = 0;
};

TEST_F(PixTest, LoadImgMirrorsTgaRows) {
  const Bytes px = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};  // 1 x 4, top row first
  imgfx::WriteFile("col.tga", imgfx::TgaRaw(1, 4, 24, px, false));
  imgfx::WriteFile("col.tt1", imgfx::TgaRaw(1, 4, 24, px, true));
  // The two files differ in the last TgaRaw argument, yet both must load with rows 1, 2, 3, 4
  // turned into 4, 3, 2, 1. The upper-case name also has to find the lower-case file.
  for (const char* name : {"col.tga", "COL.TT1"}) {
    SCOPED_TRACE(name);
    Pix_ p;
    ASSERT_EQ(p.LoadImg(name, "0", 0), 1);
    EXPECT_EQ(p.Width, 1);
    EXPECT_EQ(p.Height, 4);
    EXPECT_EQ(p.Bpp, 24);
    EXPECT_EQ(Bytes(p.Pixels, p.Pixels + 12), (Bytes{4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}));
  }
  Pix_ q;
  EXPECT_EQ(q.LoadImg("a.tg", "0", 0), 0);
  EXPECT_EQ(q.LoadImg("missing.tga", "arch", 0), 0);
  EXPECT_NE(tmp_.Log().find(std::string(MsgBase(26)) + ": missing.tga\n  arh(arch)"), std::string::npos);
}

TEST_F(PixTest, DotUResolvesInOrder) {
  struct Case {
    std::vector<const char*> files;
    const char* want;
  } cases[] = {
      {{"p.jpg", "p.bmp", "p.tga"}, "p.tga"},
      {{"p.jpg", "p.bmp", "p.png"}, "p.bmp"},
      {{"p.jpg", "p.dds", "p.png"}, "p.png"},
      {{"p.jpg", "p.dds"}, "p.dds"},
      {{"p.jpg"}, "p.jpg"},
      {{}, "p.tex"},
  };
  for (const Case& c : cases) {
    // Four zero bytes are no valid picture, but they are enough here because the name is chosen by
    // which files exist.
    for (const char* f : c.files) imgfx::WriteFile(f, Bytes(4, 0));
    EXPECT_EQ(NameTypeImageUni("p.u"), c.want);
    // A p.tga left over from the first case would win in every later one.
    for (const char* f : c.files) std::remove(f);
  }
  // No p.tga exists any more, so this shows that a name with an ordinary extension is returned
  // unchanged without a file.
  EXPECT_EQ(NameTypeImageUni("p.tga"), "p.tga");
  imgfx::WriteFile("pic.tga", SolidTga(2, 2, 24, 9, 8, 7));
  Pix_ p;
  EXPECT_EQ(p.LoadImg(NameTypeImageUni("pic.u"), "0", 0), 1);
  EXPECT_EQ(p.Pixels[0], 9);
}

TEST_F(PixTest, MipLevelNames) {
  // The level number goes in front of the extension, and .u becomes .tga. In the last name the dot
  // belongs to the directory, so the file counts as having no extension and gets .tga.
  EXPECT_EQ(PixMipLevelName("ris/a.tga", 2), "ris/a2.tga");
  EXPECT_EQ(PixMipLevelName("ris/a.u", 1), "ris/a1.tga");
  EXPECT_EQ(PixMipLevelName("r.d/a", 3), "r.d/a3.tga");
}

TEST_F(PixTest, GenTextureMipModes) {
  struct Case {
    short mip;
    int bits, size;
    short mipOn;
    GLint minFilter;
  } cases[] = {
      {0, 24, 128, 0, GL_LINEAR},  {-2, 24, 128, 0, GL_LINEAR},
      {1, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR}, {2, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR},
      {3, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR}, {4, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR},
      {5, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR}, {6, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR},
      {7, 24, 128, 1, GL_LINEAR_MIPMAP_LINEAR}, {5, 24, 48, 0, GL_LINEAR},
      {3, 32, 128, 1, GL_LINEAR_MIPMAP_LINEAR}, {5, 32, 48, 1, GL_LINEAR_MIPMAP_LINEAR},
      {0, 32, 48, 0, GL_LINEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mip " << c.mip << " bits " << c.bits << " size " << c.size);
    // No numbered pictures exist for this name. Modes such as 4 and 5, which look for them, must
    // still end up with mipmaps made from the base picture.
    globStr_TexName = "none.tga";
    Pix_ p;
    p.InitEmpty(short(c.size), short(c.size), short(c.bits));
    std::memset(p.Pixels, 100, size_t(c.size) * c.size * (c.bits / 8));
    // With 1 as the second argument the pixels are released once the texture is made, hence the
    // null check below. HandMadeMipLevels passes 0 and keeps them.
    ASSERT_EQ(p.GenTexture(c.mip, 1), 1);
    EXPECT_NE(p.TexName, 0u);
    EXPECT_EQ(p.Pixels, nullptr);
    EXPECT_EQ(p.MipOn, c.mipOn);
    // GenTexture leaves the new texture bound. The parameter and level queries that follow read
    // whatever is bound, so this has to hold first.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(unsigned(bound), p.TexName);
    EXPECT_EQ(TexParam(GL_TEXTURE_MIN_FILTER), c.minFilter);
    EXPECT_EQ(TexParam(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParam(GL_TEXTURE_WRAP_S), GL_REPEAT);
    GLint fmt = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &fmt);
    EXPECT_EQ(fmt > 0, c.bits == 32);
    if (c.mipOn) {
      GLint w0 = 0, w1 = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w0);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &w1);
      EXPECT_EQ(w1, w0 / 2);
    }
  }
  Pix_ none;
  EXPECT_EQ(none.GenTexture(1, 1), 0);
  none.InitEmpty(4, 4, 24);
  // The depth is changed by hand to one that GenTexture refuses. It must fail before it creates a
  // texture name.
  none.Bpp = 16;
  EXPECT_EQ(none.GenTexture(1, 1), 0);
  EXPECT_EQ(none.TexName, 0u);
}

TEST_F(PixTest, HandMadeMipLevels) {
  // 256 x 128, mode 5: levels 1..3 from pictures 1..3, picture 4 on levels 4..8.
  imgfx::WriteFile("lv1.tga", SolidTga(128, 64, 24, 10, 0, 0));
  imgfx::WriteFile("lv2.tga", SolidTga(64, 32, 24, 20, 0, 0));
  imgfx::WriteFile("lv3.tga", SolidTga(32, 16, 24, 30, 0, 0));
  imgfx::WriteFile("lv4.tga", SolidTga(16, 8, 24, 40, 0, 0));
  // PixMipLevelName turns this into lv1.tga to lv4.tga, and each file has its own red value, so a
  // texel tells which picture filled its level.
  globStr_TexName = "lv.u";
  Pix_ p;
  p.InitEmpty(256, 128, 24);
  std::memset(p.Pixels, 200, 256 * 128 * 3);
  ASSERT_EQ(p.GenTexture(5, 0), 1);
  EXPECT_EQ(p.MipOn, 1);
  EXPECT_EQ(Texel(0), (Bytes{200, 200, 200}));
  const unsigned char want[9] = {200, 10, 20, 30, 40, 40, 40, 40, 40};
  const int sizes[9][2] = {{256, 128}, {128, 64}, {64, 32}, {32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}};
  // Level 0 was checked above, so the loop starts at 1 and both tables are indexed by level. Sides
  // halve but stop at 1: level 7 is 2 x 1 and level 8 is 1 x 1.
  for (int i = 1; i < 9; ++i) {
    SCOPED_TRACE(i);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, i, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, i, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, sizes[i][0]);
    EXPECT_EQ(h, sizes[i][1]);
    EXPECT_EQ(Texel(i), (Bytes{want[i], 0, 0}));
  }
  EXPECT_NE(p.Pixels, nullptr);
}

TEST_F(PixTest, BadMipLevelPicturesAreSkipped) {
  imgfx::WriteFile("bad1.tga", SolidTga(64, 64, 24, 10, 0, 0));   // smaller than 128 x 128
  imgfx::WriteFile("bad2.tga", SolidTga(64, 64, 32, 20, 0, 0));   // 32 bits
  imgfx::WriteFile("bad3.tga", SolidTga(128, 128, 24, 30, 0, 0)); // larger: used in part
  globStr_TexName = "bad.tga";
  Pix_ p;
  p.InitEmpty(256, 256, 24);
  std::memset(p.Pixels, 200, 256 * 256 * 3);
  // In mode 4 picture 3 serves level 3 and all smaller ones down to level 8. Level 3 is 32 x 32,
  // so the 128 x 128 picture is larger than needed and still accepted.
  ASSERT_EQ(p.GenTexture(4, 1), 1);
  // A skipped picture leaves its level filled from the base picture, so the chain has no hole and
  // the value is still 200.
  EXPECT_EQ(Texel(1), (Bytes{200, 200, 200}));
  EXPECT_EQ(Texel(2), (Bytes{200, 200, 200}));
  EXPECT_EQ(Texel(3), (Bytes{30, 0, 0}));
  EXPECT_EQ(Texel(8), (Bytes{30, 0, 0}));
  const std::string log = tmp_.Log();
  EXPECT_NE(log.find("mip level 1 skipped: bad1.tga"), std::string::npos);
  EXPECT_NE(log.find("mip level 2 skipped: bad2.tga"), std::string::npos);
}

TEST_F(PixTest, NonPowerOfTwoMipmapsStayComplete) {
  // A 100 x 60 red picture with built mipmaps must texture a white quad red.
  Pix_ p;
  p.InitEmpty(100, 60, 24);
  for (int i = 0; i < 100 * 60; ++i) {
    p.Pixels[3 * i] = 255;
    p.Pixels[3 * i + 1] = 0;
    p.Pixels[3 * i + 2] = 0;
  }
  ASSERT_EQ(p.GenTexture(1, 1), 1);
  glEnable(GL_TEXTURE_2D);
  // GL ignores a texture whose mipmap chain is incomplete. The quad would then keep its white
  // colour and green would read 255 instead of about 0.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2f(-1, -1);
  glTexCoord2f(1, 0); glVertex2f(1, -1);
  glTexCoord2f(1, 1); glVertex2f(1, 1);
  glTexCoord2f(0, 1); glVertex2f(-1, 1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  const GlRgba c = ReadPixel(kW / 2, kH / 2);
  EXPECT_GE(c.r, 250);
  EXPECT_LE(c.g, 5);
}

TEST_F(PixTest, MemorySize) {
  Pix_ p;
  p.Width = 256;
  p.Height = 256;
  p.Bpp = 24;
  p.MipOn = 1;
  // The base level takes 256 * 256 * 3 = 196608 bytes. The eight smaller levels hold 128 * 128 +
  // 64 * 64 + ... + 1 = 21845 texels, which adds 65535 bytes.
  EXPECT_EQ(p.GetMemByteSize(), 196608 + 65535);
  p.MipOn = 0;
  EXPECT_EQ(p.GetMemByteSize(), 196608);
  p.Bpp = 32;
  EXPECT_EQ(p.GetMemByteSize(), 262144);
}

TEST_F(PixTest, DrawImgNeeds2DAndPixels) {
  Pix_ p;
  // The return value tells the cases apart: -1 without pixels, 0 outside 2D mode and 1 when drawn.
  EXPECT_EQ(p.DrawImg(0, 0, 0), -1);
  p.InitEmpty(4, 2, 24);
  for (int i = 0; i < 8; ++i) {
    p.Pixels[3 * i] = 0;
    p.Pixels[3 * i + 1] = 0;
    p.Pixels[3 * i + 2] = 255;
  }
  org2n[org2::State2D] = 0;
  EXPECT_EQ(p.DrawImg(0, 0, 0), 0);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit a pixel, so the positions given to the draw calls can be compared directly with
  // ReadPixel.
  glOrtho(0, kW, 0, kH, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  org2n[org2::State2D] = 1;
  // Half the 4 x 2 size is taken off: 10 - 2 = 8 and 10 - 1 = 9. The picture covers x 8 to 11 and
  // y 9 to 10, so x 12 stays dark.
  EXPECT_EQ(p.DrawImgCntrHld(10, 10, 0), 1);  // at (8, 9)
  EXPECT_EQ(ReadPixel(8, 9).b, 255);
  EXPECT_EQ(ReadPixel(11, 10).b, 255);
  EXPECT_EQ(ReadPixel(12, 10).b, 0);
  EXPECT_EQ(p.DrawImg(50, 50, 1), 1);  // BGR: the blue bytes read as red
  EXPECT_EQ(ReadPixel(50, 50).r, 255);
  // The corner falls at (-2, -1). GL drops a whole pixel rectangle when its raster position is
  // outside the view, so drawing the visible part takes more than setting that position.
  EXPECT_EQ(p.DrawImgCntrHld(0, 0, 0), 1);  // partly left of and below the view
  EXPECT_EQ(ReadPixel(1, 0).b, 255);
  EXPECT_EQ(ReadPixel(2, 0).b, 0);
}

// A list whose count and mip lines carry a comment after the number: each
// entry is slot, name, archive, mip.
std::string ListText(int group, const std::vector<std::string>& entries, const char* eol = "\n") {
  // Gives a title line, the group, and the count followed by a word, for example "pictures", "3",
  // "3 count", and then the entries as they are.
  std::string s = std::string("pictures") + eol + std::to_string(group) + eol +
                  std::to_string(entries.size()) + " count" + eol;
  for (const std::string& e : entries) s += e;
  return s;
}

std::string Entry(int slot, const std::string& name, int mip, const char* eol = "\n") {
  // The blanks around the name and the archive are deliberate: the reader has to strip them before
  // it looks for the file.
  return std::to_string(slot) + eol + name + " " + eol + " 0\t" + eol + std::to_string(mip) +
         " mip" + eol;
}

// The same with numbers that end their lines: a whole comment line follows each.
std::string BareEntry(int slot, const std::string& name, int mip, const char* eol) {
  // The leading comment line belongs to the number before it, which is the list's count for the
  // first entry and the previous entry's mip for later ones.
  return std::string("-- picture") + eol + std::to_string(slot) + eol + name + eol + "0" + eol +
         std::to_string(mip) + eol;
}

TEST_F(PixTest, LoadRisGruSlotsInAnyOrder) {
  imgfx::WriteFile("a.tga", SolidTga(4, 4, 24, 10, 0, 0));
  imgfx::WriteFile("b.tga", SolidTga(4, 4, 32, 20, 0, 0));
  imgfx::WriteFile("c.tga", SolidTga(8, 8, 24, 30, 0, 0));
  imgfx::WriteText("l.txt", ListText(3, {Entry(0, "a.tga", 0), Entry(2, "b.u", 1), Entry(1, "c.tga", 5)}));
  ASSERT_EQ(LoadRisGru("l.txt"), 1);
  ASSERT_NE(gr_Pix[3], nullptr);
  EXPECT_EQ(gr_Pix_Last[3], 2);
  // Expected values are in slot order, not list order: the second entry, b.u, goes to slot 2 and
  // is the 32-bit picture, while c.tga in slot 1 is 8 wide.
  const int bpp[3] = {24, 24, 32}, w[3] = {4, 8, 4};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(gr_Pix[3][i].TexName, 0u);
    EXPECT_EQ(gr_Pix[3][i].Pixels, nullptr);
    EXPECT_EQ(gr_Pix[3][i].Bpp, bpp[i]);
    EXPECT_EQ(gr_Pix[3][i].Width, w[i]);
    EXPECT_EQ(gr_PixFail(3, unsigned(i)), 0);
  }
  EXPECT_EQ(gr_Pix[3][2].MipOn, 1);
  EXPECT_EQ(gr_Pix[3][1].MipOn, 0);  // 8 x 8 under mode 5: no mipmaps
  gr_Pix[3][1].Bind();
  EXPECT_EQ(Texel(0), (Bytes{30, 0, 0}));
  EXPECT_EQ(gr_PixFail(3, 3), 1);

  // A slot above the last index goes to the last one; CR LF lines read the same.
  imgfx::WriteText("m.txt", std::string("pictures\r\n0\r\n3\r\n") + BareEntry(1, "a.tga", 0, "\r\n") +
                               BareEntry(9, "c.tga", 0, "\r\n") + BareEntry(0, "b.tga", 0, "\r\n"));
  // A value that loading would not produce, so the 0 below must have been written by the load of
  // group 0.
  org2n[org2::TexMemForGeneralGru] = 77;
  ASSERT_EQ(LoadRisGru("m.txt"), 1);
  // The last index is 2, so slot 9 is taken as 2 and receives the 8 x 8 c.tga.
  EXPECT_EQ(gr_Pix[0][2].Width, 8);
  EXPECT_EQ(gr_Pix[0][0].Bpp, 32);
  EXPECT_EQ(org2n[org2::TexMemForGeneralGru], 0);
}

TEST_F(PixTest, LoadRisGruFailures) {
  imgfx::WriteFile("a.tga", SolidTga(4, 4, 24, 10, 0, 0));
  imgfx::WriteText("ok.txt", ListText(5, {Entry(0, "a.tga", 0)}));
  struct Case {
    const char* label;
    std::string text;
  } cases[] = {
      {"missing picture", ListText(5, {Entry(0, "a.tga", 0), Entry(1, "gone.tga", 0)})},
      {"slot twice", ListText(5, {Entry(0, "a.tga", 0), Entry(0, "a.tga", 0)})},
      {"negative slot", ListText(5, {Entry(-1, "a.tga", 0)})},
      {"negative count", "x\n5\n-1\n"},
      {"group 26", ListText(26, {Entry(0, "a.tga", 0)})},
      {"no mip number", "x\n5\n1\n--\n0\na.tga\n0\n"},
      {"cut list", "x\n5\n2\n--\n0\na.tga\n0\n0\n--\n"},
      {"bad number", "x\n5\nmany\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Group 5 is filled anew before each bad list. The null pointer afterwards then shows that the
    // failed load dropped the old pictures, not that there were none.
    ASSERT_EQ(LoadRisGru("ok.txt"), 1);
    ASSERT_NE(gr_Pix[5], nullptr);
    imgfx::WriteText("bad.txt", c.text);
    EXPECT_EQ(LoadRisGru("bad.txt"), 0);
    // This list names group 26 and not 5, so nothing is claimed about group 5 after it.
    if (std::string(c.label) != "group 26") {
      EXPECT_EQ(gr_Pix[5], nullptr);
      EXPECT_EQ(gr_PixFail(5, 0), 1);
    }
  }
  EXPECT_NE(tmp_.Log().find(std::string(MsgBase(26)) + ": gone.tga"), std::string::npos);
  EXPECT_EQ(LoadRisGru("no-such-list.txt"), 0);

  // An empty group loads, but names no usable picture.
  imgfx::WriteText("empty.txt", "x\n3\n0 none\n");
  EXPECT_EQ(LoadRisGru("empty.txt"), 1);
  EXPECT_NE(gr_Pix[3], nullptr);
  EXPECT_EQ(gr_PixFail(3, 0), 1);
}

TEST_F(PixTest, GroupTests) {
  imgfx::WriteFile("a.tga", SolidTga(4, 4, 24, 10, 0, 0));
  imgfx::WriteText("l.txt", ListText(4, {Entry(0, "a.tga", 0), Entry(1, "a.tga", 0)}));
  ASSERT_EQ(LoadRisGru("l.txt"), 1);
  struct Case {
    int group, index, fail, enable;
  } cases[] = {
      {-1, 99, 1, 1}, {0, 0, 1, 1}, {4, 0, 0, 1}, {4, 1, 0, 1}, {4, 2, 1, 0},
      {4, -1, 1, 0},  {26, 0, 1, 0}, {7, 0, 1, 0},
  };
  // The two tests disagree for group -1 and for group 0, which is not loaded here: gr_PixFail
  // reports a failure, yet Tex_TestForEnablePixGru allows them. An index of -1 becomes the largest
  // unsigned value in the cast and so counts as past the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << "," << c.index);
    int g = c.group, i = c.index;
    EXPECT_EQ(gr_PixFail(c.group, unsigned(c.index)), c.fail);
    EXPECT_EQ(Tex_TestForEnablePixGru(g, i), c.enable);
  }
}

TEST_F(PixTest, MenuAndPhotoCopiesCheckThePicture) {
  Pix_ none, deep, big, good;
  deep.InitEmpty(8, 8, 32);
  big.InitEmpty(2000, 8, 24);
  good.InitEmpty(2, 2, 24);
  std::memset(good.Pixels, 123, 12);
  // The refused pictures come first: null, no pixels, 32 bits, and 2000 wide. The name still being
  // 0 then shows that none of them created a texture.
  BigMenuFonPix_Init(nullptr);
  BigMenuFonPix_Init(&none);
  BigMenuFonPix_Init(&deep);
  BigMenuFonPix_Init(&big);
  EXPECT_EQ(BigMenuFonPix.TexName, 0u);
  BigMenuFonPix_Init(&good);
  ASSERT_NE(BigMenuFonPix.TexName, 0u);
  EXPECT_EQ(BigMenuFonPix.Pixels, nullptr);
  EXPECT_EQ(Texel(0), (Bytes{123, 123, 123}));
  GLint w = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  // The texture is 1024 wide although the picture is 2 x 2, so the picture fills just a part of
  // it, starting at texel (0, 0).
  EXPECT_EQ(w, 1024);

  StartFotoLevelPix_ReInit(&good);  // no texture yet: nothing
  EXPECT_EQ(StartFotoLevelPix.TexName, 0u);
  // ReInit updates an existing texture and does not make one, so Init0 has to come before it.
  StartFotoLevelPix_Init0();
  ASSERT_NE(StartFotoLevelPix.TexName, 0u);
  StartFotoLevelPix_ReInit(&deep);
  StartFotoLevelPix_ReInit(&big);
  StartFotoLevelPix_ReInit(&none);
  // The changed byte tells this upload from the earlier menu copy, whose first texel was 123
  // throughout.
  good.Pixels[0] = 7;
  StartFotoLevelPix_ReInit(&good);
  StartFotoLevelPix.Bind();
  EXPECT_EQ(Texel(0), (Bytes{7, 123, 123}));
  // The fixture releases picture groups, and these two globals belong to none, so their textures
  // are dropped here while the context is current.
  BigMenuFonPix.SbrosTex();
  StartFotoLevelPix.SbrosTex();
}

TEST_F(PixTest, ScreenshotWritesTheViewport) {
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(0, 0, 64, 32);  // 3 x 64 is a multiple of 4
  ASSERT_EQ(OGL_SaveViewportToBMP("s1.bmp"), 1);
  Bytes f = imgfx::ReadFile("s1.bmp");
  ASSERT_EQ(f.size(), 54u + 64 * 32 * 3);
  // In a BMP header the file size is at byte 2, the width at 18, the height at 22 and the
  // horizontal pixels per metre at 38.
  EXPECT_EQ(imgfx::U32(f, 2), f.size()) << "the real size, mended from 0";
  EXPECT_EQ(imgfx::U32(f, 18), 64u);
  EXPECT_EQ(imgfx::U32(f, 22), 32u);
  EXPECT_EQ(imgfx::U32(f, 38), 0u);  // written as held: no pixels per metre
  // BMP stores blue first, so a red pixel reads 0, 0, 255.
  EXPECT_EQ((Bytes{f[54], f[55], f[56]}), (Bytes{0, 0, 255}));

  glViewport(0, 0, 62, 10);  // padded rows through writeBmp24
  ASSERT_EQ(OGL_SaveViewportToBMP("s2.bmp"), 1);
  f = imgfx::ReadFile("s2.bmp");
  // A row of 62 pixels takes 186 bytes and is padded to 188, the next multiple of 4.
  ASSERT_EQ(f.size(), 54u + 188 * 10);
  EXPECT_EQ(imgfx::U32(f, 38), 2952u);
  // The last pixel of the first row starts at 61 * 3 = 183. Bytes 186 and 187 are the padding and
  // must be zero.
  EXPECT_EQ((Bytes{f[54 + 183], f[54 + 184], f[54 + 185], f[54 + 186], f[54 + 187]}),
            (Bytes{0, 0, 255, 0, 0}));
  EXPECT_EQ(OGL_SaveViewportToBMP(""), 0);
  glViewport(0, 0, kW, kH);
}

// A file that grows past the size limit stands for a full disk: neither
// writer leaves a part of the picture, and the log says why.
TEST_F(PixTest, AScreenshotThatCannotBeWrittenWholeIsRemovedAndLogged) {
  glClear(GL_COLOR_BUFFER_BIT);
  const struct {
    int w;
    const char* name;
  } cases[] = {{64, "whole.bmp"}, {62, "padded.bmp"}};  // rows as held, rows padded
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    glViewport(0, 0, c.w, 64);  // about 12 KB
    // Each case then searches a log that holds its own messages and none from the case before.
    std::remove("log.txt");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a file passes its limit. Ignored, it lets the write
    // fail with an error, which is the "File too large" the log must show.
    void (*oldSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Just the soft limit is lowered; the hard one stays, so the process may raise it again. Both
    // pictures need far more than 4096 bytes: 54 + 192 * 64 = 12342 and 54 + 188 * 64 = 12086.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the signal handler are restored, so a
    // failed check cannot leave them changed.
    const int written = OGL_SaveViewportToBMP(c.name);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(written, 0);
    EXPECT_FALSE(std::ifstream(c.name).good());
    EXPECT_NE(tmp_.Log().find(std::string(c.name) + " could not be written whole (File too large); "
                              "the part written is removed"),
              std::string::npos)
        << tmp_.Log();
  }
  glViewport(0, 0, kW, kH);
}

TEST_F(PixTest, TexturesWithoutAContextAreForgotten) {
  Pix_* p = new Pix_;
  p->InitEmpty(4, 4, 24);
  ASSERT_EQ(p->GenTexture(0, 1), 1);
  plat::MakeCurrent(nullptr, nullptr);
  ASSERT_EQ(plat::GetCurrentContext(), nullptr);
  delete p;  // no GL call without a context
  Pix_ q;
  // An invented name that GL never handed out: without a context SbrosTex has to forget it by
  // setting the field to 0.
  q.TexName = 12345;
  q.SbrosTex();
  EXPECT_EQ(q.TexName, 0u);
  MakeCurrentPlain();
}

}  // namespace

namespace {

// The picture lists of the data folder load with the real reader when each
// named picture exists (small stand-in pictures here).
class PictureListDataTest : public PixTest {};

TEST_F(PictureListDataTest, GeneralAndEditorListsLoad) {
  struct Case {
    const char* list;
    int group;
  } cases[] = {{"base/ris_sbr0.txt", 0}, {"base/ris_editors.txt", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const Bytes text = imgfx::ReadFile(std::string(ZOR_TEST_DATA) + "/" + c.list);
    ASSERT_FALSE(text.empty());
    std::vector<std::string> lines;
    std::string cur;
    for (unsigned char ch : text) {
      if (ch == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else if (ch != '\r') {
        cur += char(ch);
      }
    }
    ASSERT_EQ(mkdir("base", 0755) == 0 || errno == EEXIST, true);
    imgfx::WriteFile(c.list, text);
    for (size_t i = 4; i < lines.size(); i += 4) {
      std::string name = lines[i];
      EXPECT_EQ(name, TextLowerS(name));
      // A .tga file is the first choice when .u is resolved, so writing that one is enough for the
      // loader to find it.
      if (name.size() > 2 && name.compare(name.size() - 2, 2, ".u") == 0)
        name = name.substr(0, name.size() - 2) + ".tga";
      // mkdir makes one directory at a time, so each parent is created in turn: for "a/b/c.tga"
      // first a, then a/b. One that already exists fails harmlessly.
      for (size_t s = name.find('/'); s != std::string::npos; s = name.find('/', s + 1))
        mkdir(name.substr(0, s).c_str(), 0755);
      imgfx::WriteFile(name, SolidTga(4, 4, 24, 1, 2, 3));
    }
    ASSERT_GE(lines.size(), 3u);
    // atoi stops at the first character that is not a digit, so a comment after the count does no
    // harm. The last index is the count less one.
    const int last = std::atoi(lines[2].c_str()) - 1;
    if (c.group == 0) {
      EXPECT_GE(last, 126);  // the textured fonts use pictures 122..126
    }
    ASSERT_EQ(LoadRisGru(c.list), 1);
    EXPECT_EQ(gr_Pix_Last[c.group], last);
    // A texture in every slot means the list leaves no gap, since a slot that no entry names would
    // keep the name 0.
    for (int i = 0; i <= last; ++i) EXPECT_NE(gr_Pix[c.group][i].TexName, 0u) << i;
  }
}

}  // namespace
