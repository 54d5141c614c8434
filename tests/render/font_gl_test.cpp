/*
 * Writes small font lists to a temporary directory, loads them into the global tables org_WFont
 * and tex_font on a live GL context, and checks the display lists and glyph widths that result.
 * Text goes through TBufUpdate into a text buffer, and TBufWidth then adds up the glyph widths of
 * the chosen font, so a font has to be loaded before its strings are measured. The tables and
 * Ekran.Mode are global, so the fixture resets them before and after each test. Malformed lists
 * must make the loaders return false.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/font.h"
#include "render/render_gl.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "text_test_util.h"

namespace {

using texttest::TempDir;

// Writes one entry in the order the loader reads it, with the first code, the glyph count, the
// height and the weight in the line of numbers. There is no final line break, so a caller that
// joins entries has to add one.
std::string WFontEntry(int slot, const char* face, int first, int klv, int height, int weight,
                       int outline) {
  return "entry\r\n" + std::to_string(slot) + "\r\n" + face + "\r\n" + std::to_string(first) + " " +
         std::to_string(klv) + " " + std::to_string(height) + " 0 0 0 " + std::to_string(weight) +
         " 0 0 0 204 " + std::to_string(outline) + (outline ? " 2 20" : " 0 0");
}

std::string WFontList(const std::string& entries, int n) {
  return "window fonts\r\n" + std::to_string(n) + "\r\n" + entries + "\r\n";
}

class FontGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    Ekran.W = 256;
    Ekran.H = 256;
    Ekran.Mode = 0;
    Fonts_Sbros();
    texttest::ResetGroups();
    ASSERT_TRUE(gr_TBuf_Create(0, 94));
  }
  void TearDown() override {
    // The fonts are released before the base TearDown, while the context that holds their display
    // lists is still current.
    Fonts_Sbros();
    texttest::ResetGroups();
    Ekran.Mode = 0;
    RenderGl::TearDown();
  }
};

TEST_F(FontGl, BitmapFontBuiltAndMeasured) {
  TempDir d;
  // The face is padded with blanks and a tab, which the loader has to trim. 224 glyphs from code
  // 32 cover the codes 32 to 255, and a glyph's index is its code minus 32.
  const std::string p = d.Write("w.txt", WFontList(WFontEntry(1, "  Arial\t", 32, 224, 16, 400, 0), 1));
  ASSERT_TRUE(LoadWinFonts(p.c_str()));
  const t_WFont& f = org_WFont[1];
  ASSERT_NE(f.ListBase, 0);
  EXPECT_STREQ(f.FaceName.s, "Arial");
  const float wi = f.mWidth['i' - 32], ww = f.mWidth['W' - 32], w0 = f.mWidth['0' - 32];
  EXPECT_GT(wi, 1);
  EXPECT_GT(ww, wi);
  EXPECT_GT(w0, 4);
  EXPECT_LT(ww, 20);
  EXPECT_EQ(f.mWidth[224], 0) << "the reserved list after the last glyph is empty";
  // Ink heights: a capital reaches higher than a full stop.
  EXPECT_GT(f.mHeight['H' - 32], f.mHeight['.' - 32]);
  EXPECT_LE(f.mHeight['H' - 32], 16);
  // Widths of known strings are the sums of their glyphs.
  TBufUpdate(0, 1, "Hello");
  const float sum = f.mWidth['H' - 32] + f.mWidth['e' - 32] + 2 * f.mWidth['l' - 32] + f.mWidth['o' - 32];
  EXPECT_EQ(TBufWidth(0, 1, 1, true, 0, 0), int(sum));
  // The last two arguments leave out characters at the ends: 1 and 1 reduce Hello to ell. The
  // expected value is truncated once, after the addition.
  EXPECT_EQ(TBufWidth(0, 1, 1, true, 1, 1), int(f.mWidth['e' - 32] + 2 * f.mWidth['l' - 32]));
  // Characters outside the font count 0.
  TBufUpdate(0, 2, "\x01\x1fH");
  EXPECT_EQ(TBufWidth(0, 2, 1, true, 0, 0), int(f.mWidth['H' - 32]));
  // A Cyrillic letter has a glyph.
  EXPECT_GT(f.mWidth[0xC6 - 32], 4);
}

TEST_F(FontGl, HeightScalesWithVideoMode) {
  TempDir d;
  const std::string p = d.Write("w.txt", WFontList(WFontEntry(2, "Arial", 32, 96, 16, 400, 0), 1));
  // The same file is loaded into slot 2 in each pass, so a load has to replace the font that is
  // there. A height of 16 grows by a quarter to 20 in mode 1 and stays at 24 from mode 3 on.
  const int want[6] = {16, 20, 22, 24, 24, 24};
  for (int mode = 0; mode < 6; ++mode) {
    Ekran.Mode = static_cast<unsigned short>(mode);
    ASSERT_TRUE(LoadWinFonts(p.c_str()));
    EXPECT_EQ(org_WFont[2].Height, want[mode]) << mode;
  }
}

TEST_F(FontGl, ListLimitsSlotsAndCounts) {
  TempDir d;
  std::string many;
  for (int i = 0; i < 20; ++i) many += WFontEntry(i < 12 ? i : 15, "Arial", 32, 16, 12, 400, 0) + "\r\n";
  ASSERT_TRUE(LoadWinFonts(d.Write("m.txt", WFontList(many, 20)).c_str()));
  for (int s = 0; s < WFontKlv; ++s) EXPECT_NE(org_WFont[s].ListBase, 0) << s;
  // Slot 15 goes to 12; a negative slot is skipped.
  Fonts_Sbros();
  const std::string two = WFontEntry(-3, "Arial", 32, 16, 12, 400, 0) + "\r\n" +
                          WFontEntry(15, "Arial", 32, 16, 12, 400, 0);
  ASSERT_TRUE(LoadWinFonts(d.Write("n.txt", WFontList(two, 2)).c_str()));
  EXPECT_NE(org_WFont[12].ListBase, 0);
  // Slots 0 to 11 stay empty, which shows that -3 is dropped and not pulled up to slot 0.
  for (int s = 0; s < 12; ++s) EXPECT_EQ(org_WFont[s].ListBase, 0) << s;
}

TEST_F(FontGl, BadWindowFontListsFail) {
  TempDir d;
  // Dropping the last 12 characters of this list takes off the line break and the last four
  // numbers of the entry.
  const std::string good = WFontList(WFontEntry(1, "Arial", 32, 96, 16, 400, 0), 1);
  EXPECT_FALSE(LoadWinFonts((d.path + "/none.txt").c_str()));
  EXPECT_FALSE(LoadWinFonts(nullptr));
  // Cut inside the numbers.
  EXPECT_FALSE(LoadWinFonts(d.Write("cut.txt", good.substr(0, good.size() - 12)).c_str()));
  // More fonts announced than written.
  EXPECT_FALSE(LoadWinFonts(d.Write("short.txt", WFontList(WFontEntry(1, "Arial", 32, 96, 16, 400, 0), 2)).c_str()));
  // An outline font of more than 256 glyphs, and no glyphs at all.
  EXPECT_FALSE(LoadWinFonts(d.Write("o.txt", WFontList(WFontEntry(0, "Arial", 0, 257, 16, 400, 1), 1)).c_str()));
  EXPECT_FALSE(LoadWinFonts(d.Write("z.txt", WFontList(WFontEntry(0, "Arial", 32, 0, 16, 400, 0), 1)).c_str()));
  EXPECT_EQ(org_WFont[0].ListBase, 0);
}

TEST_F(FontGl, OutlineFontMetrics) {
  TempDir d;
  const std::string p = d.Write("o.txt", WFontList(WFontEntry(0, "Arial", 48, 10, -24, 700, 1), 1));
  ASSERT_TRUE(LoadWinFonts(p.c_str()));
  const t_WFont& f = org_WFont[0];
  ASSERT_NE(f.ListBase, 0);
  for (int c = 0; c < 10; ++c) {
    EXPECT_GT(f.mWidth[c], 0.3f) << c;
    EXPECT_LT(f.mWidth[c], 1.0f) << c;
    EXPECT_GT(f.mHeight[c], 0.5f) << c;
  }
  EXPECT_EQ(f.mWidth[10], 0) << "the entry after the last glyph";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The numbers begin with the first code and the index of the last glyph, so 95 means 96 glyphs;
// the fifth and sixth are the columns and rows of the grid. The widths start with 1 when one width
// serves all glyphs and with 0 when each glyph has its own.
std::string TexFontList(int slot, const std::string& numbers, const std::string& widths) {
  return "1\r\nfont\r\n" + std::to_string(slot) + "\r\nnote\r\n" + numbers + "\r\n" + widths + "\r\n";
}

TEST_F(FontGl, TexturedFontBuiltAndMeasured) {
  TempDir d;
  ASSERT_TRUE(LoadFontProektors(d.Write("p.txt", TexFontList(3, "32 95 256 256 16 16 256 256", "1 10")).c_str()));
  const t_TexFont& f = tex_font[3];
  ASSERT_NE(f.ListBase, 0);
  EXPECT_EQ(f.CellW, 16);
  EXPECT_EQ(f.CellH, 16);
  for (int c = 0; c <= 95; ++c) EXPECT_EQ(f.mWidth[c], 10);
  TBufUpdate(0, 1, "abcdef");
  EXPECT_EQ(TBufWidth(0, 1, 3, false, 0, 0), 60);
  EXPECT_EQ(TBufWidth(0, 1, 3, false, 2, 1), 30);
  // The literal is split before b because b is a hex digit and would otherwise join the escape in
  // front of it.
  TBufUpdate(0, 2, "a\x05\xff" "b");
  EXPECT_EQ(TBufWidth(0, 2, 3, false, 0, 0), 20) << "codes outside 32..127 count 0";
  // One width per glyph; slot 20 means 15.
  std::string w = "0 ";
  for (int c = 0; c <= 3; ++c) w += std::to_string(c + 4) + " ";
  ASSERT_TRUE(LoadFontProektors(d.Write("q.txt", TexFontList(20, "65 3 128 64 4 2 128 64", w)).c_str()));
  EXPECT_EQ(tex_font[15].mWidth[2], 6);
  EXPECT_EQ(tex_font[15].CellW, 32);
  EXPECT_EQ(tex_font[15].CellH, 32);
  TBufUpdate(0, 3, "ABCD");
  EXPECT_EQ(TBufWidth(0, 3, 15, false, 0, 0), 4 + 5 + 6 + 7);
}

// Glyph j of a 16-column grid sits in row j / 16, column j % 16: the 17th
// glyph (j = 16) starts the second row at u = 0.
TEST_F(FontGl, TexturedGlyphTexCoords) {
  TempDir d;
  ASSERT_TRUE(LoadFontProektors(d.Write("p.txt", TexFontList(0, "0 255 256 256 16 16 256 256", "1 8")).c_str()));
  readback::PixelOrtho();
  GLfloat buf[256];
  // Feedback mode returns the transformed vertices as numbers in buf instead of drawing them. It
  // records after clipping, so the glyph has to lie inside the view that PixelOrtho set up.
  glFeedbackBuffer(256, GL_3D_COLOR_TEXTURE, buf);
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glCallList(GLuint(tex_font[0].ListBase + 16));
  glPopMatrix();
  const GLint n = glRenderMode(GL_RENDER);
  ASSERT_GT(n, 0);
  ASSERT_EQ(buf[0], GLfloat(GL_POLYGON_TOKEN));
  // First vertex: x y z, r g b a, s t r q.
  EXPECT_NEAR(buf[2 + 7], 0.0f, 1e-6);
  // The first vertex is at the bottom of the second row: two rows of 16 texels down from the top
  // give 1 - 32 / 256 = 0.875.
  EXPECT_NEAR(buf[2 + 8], 1.0f - 2 * 16 / 256.0f, 1e-6);
}

TEST_F(FontGl, BadTexturedFontListsFail) {
  TempDir d;
  EXPECT_FALSE(LoadFontProektors((d.path + "/none.txt").c_str()));
  const char* bad[] = {"32 95 256 256 0 16 256 256", "32 95 256 256 16 0 256 256",
                       "32 95 0 256 16 16 256 256", "32 95 256 0 16 16 256 256",
                       "32 0 256 256 16 16 256 256", "32 -5 256 256 16 16 256 256"};
  for (const char* b : bad) EXPECT_FALSE(LoadFontProektors(d.Write("b.txt", TexFontList(1, b, "1 10")).c_str())) << b;
  // Widths cut short.
  EXPECT_FALSE(LoadFontProektors(d.Write("w.txt", TexFontList(1, "32 3 256 256 16 16 256 256", "0 1 2")).c_str()));
  // Entry cut short.
  EXPECT_FALSE(LoadFontProektors(d.Write("c.txt", "2\r\nfont\r\n1\r\nnote\r\n32 3 256").c_str()));
  // A negative slot is skipped, the next entry still read.
  const std::string two = "2\r\nf\r\n-1\r\nn\r\n32 3 64 64 4 4 64 64\r\n1 5\r\nf\r\n4\r\nn\r\n32 3 64 64 4 4 64 64\r\n1 6\r\n";
  ASSERT_TRUE(LoadFontProektors(d.Write("s.txt", two).c_str()));
  // Width 6 belongs to the second entry, so the numbers and widths of the skipped one were read
  // past and not left in the stream.
  EXPECT_EQ(tex_font[4].mWidth[0], 6);
  EXPECT_EQ(tex_font[1].ListBase, 0);
}

TEST_F(FontGl, GameFontListsLoad) {
  ASSERT_TRUE(LoadWinFonts(texttest::DataFile("base/wfont_sbr0.txt").c_str()));
  ASSERT_TRUE(LoadFontProektors(texttest::DataFile("base/proj_sbr0.txt").c_str()));
  EXPECT_GT(org_WFont[0].Outline, 0);
  EXPECT_GT(org_WFont[5].Outline, 0);
  EXPECT_EQ(org_WFont[1].Outline, 0);
  for (int n = 0; n < 5; ++n) EXPECT_NE(tex_font[n].ListBase, 0) << n;
  EXPECT_EQ(tex_font[2].CellH, 32);
}

TEST_F(FontGl, FindZeroPixLine) {
  readback::PixelOrtho();
  glColor3f(1, 1, 1);
  glRecti(10, 10, 18, 18);  // rows 0..7 of the block at (10, 10) inked
  EXPECT_EQ(FindZeroPixLine(10, 10, 8, 16), 8);
  EXPECT_EQ(FindZeroPixLine(10, 10, 8, 8), -1) << "fully inked";
  EXPECT_EQ(FindZeroPixLine(100, 100, 8, 16), 0) << "all empty";
  EXPECT_EQ(FindZeroPixLine(10, 10, 0, 16), 0) << "zero width";
  glColor4f(1, 0, 0, 0.5f);
  glRecti(100, 100, 104, 104);
  // The square is 4 pixels wide in a block of 8, so a row counts as inked even when part of it is
  // blank.
  EXPECT_EQ(FindZeroPixLine(100, 100, 8, 8), 4) << "red ink counts";
}

TEST_F(FontGl, ReleaseWithoutContextSkipsGl) {
  TempDir d;
  ASSERT_TRUE(LoadFontProektors(d.Write("p.txt", TexFontList(2, "32 95 256 256 16 16 256 256", "1 10")).c_str()));
  ASSERT_NE(tex_font[2].ListBase, 0);
  // With no context current the release has to leave out its GL calls, yet it still clears the
  // list base and the width table.
  plat::MakeCurrent(nullptr, nullptr);
  Fonts_Sbros();
  EXPECT_EQ(tex_font[2].ListBase, 0);
  EXPECT_EQ(tex_font[2].mWidth, nullptr);
  MakeCurrentPlain();
}

}  // namespace
