// Renders a window-font line, textured-font lines made from the game's font
// sheets and outline digits, and writes the picture to
// /tmp/zor_text_shot.tga for a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "foundation/helpers.h"
#include "render/material.h"
#include "render/tbuf.h"
#include "text_gl_util.h"

namespace {

class TextShot : public TextGl {
 protected:
  void TearDown() override {
    // Starts at 1 because TextGl saves and restores slot 0 itself.
    for (int n = 1; n < 5; ++n) org2n[org2::FontProjTex0 + n] = saved[n];
    // The clear colour outlives the test, and InkBox counts every pixel that isn't nearly black as
    // ink.
    glClearColor(0, 0, 0, 0);
    TextGl::TearDown();
  }
  int saved[5] = {0, 0, 0, 0, 0};
};

// Cuts the last path component: "/a/b/game" gives "/a/b". A path without a slash comes back whole.
std::string Dir(const std::string& p) { return p.substr(0, p.find_last_of('/')); }

// Writes an uncompressed 24-bit TGA: an 18-byte header, then the pixels as blue, green, red. Width
// and height are stored low byte first, so a width of 320 becomes 64 and 1. The input has its
// bottom row first, as GL reads it, while the header promises the top row first, so rows are
// written from h - 1 down. Returns false when the file can't be opened.
bool SaveTga(const char* path, int w, int h, const std::vector<unsigned char>& rgba) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  unsigned char hdr[18] = {0};
  hdr[2] = 2;
  hdr[12] = static_cast<unsigned char>(w & 255);
  hdr[13] = static_cast<unsigned char>(w >> 8);
  hdr[14] = static_cast<unsigned char>(h & 255);
  hdr[15] = static_cast<unsigned char>(h >> 8);
  hdr[16] = 24;
  hdr[17] = 0x20;  // top row first
  std::fwrite(hdr, 1, 18, f);
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
      const unsigned char bgr[3] = {p[2], p[1], p[0]};
      std::fwrite(bgr, 1, 3, f);
    }
  return std::fclose(f) == 0;
}

TEST_F(TextShot, ReadableText) {
  // The game's textured-font sheets, made by the generator into a temporary folder.
  const std::string gen = Dir(ZOR_GAME_BINARY) + "/tools/gen_fonts";
  // Picture names are read in lower case: a folder of our own.
  const std::string out = "/tmp/zor_textshot_" + std::to_string(getpid());
  const std::string list = texttest::DataFile("base/proj_sbr0.txt");
  // The parts are chained with &&, so a missing list or generator gives a non-zero status and the
  // test is skipped, not failed.
  const std::string cmd = "mkdir -p '" + out + "/base' && cp '" + list + "' '" + out + "/base/' && '" +
                          gen + "' '" + out + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "no font generator at " << gen;
  ASSERT_TRUE(LoadFontProektors(list.c_str()));
  // Must come before the next loop, which overwrites these switches.
  for (int n = 1; n < 5; ++n) saved[n] = org2n[org2::FontProjTex0 + n];
  for (int n = 0; n < 5; ++n) {
    // Pictures 118 to 122 end exactly at the last one the fixture allocated. Picture 122, its
    // plain white one, is replaced by sheet 4.
    Pix_& p = gr_Pix[0][118 + n];
    ASSERT_EQ(p.LoadImg(out + "/ris/font/proj" + std::to_string(n) + ".tga"), 1) << n;
    ASSERT_EQ(p.GenTexture(0, 1), 1);
    org2n[org2::FontProjTex0 + n] = 118 + n;
  }
  // The sheets are loaded and turned into textures by now, so the files are no longer needed.
  ASSERT_EQ(std::system(("rm -rf '" + out + "'").c_str()), 0);
  ASSERT_TRUE(LoadWinFonts(texttest::DataFile("base/wfont_sbr0.txt").c_str()));

  glClearColor(0.1f, 0.12f, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Outline digits in perspective.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.5, 0.5, -0.5, 0.5, 1, 20);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The frustum's half-height is 0.5 at distance 1, so 1.75 at 3.5. A shift of -1.3 puts the
  // digits in the lower part of the picture, clear of the lines above.
  glTranslatef(0, -1.3f, -3.5f);
  glRotatef(-20, 1, 0, 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat lp[4] = {0.3f, 0.6f, 1, 0};
  const GLfloat white[4] = {1, 1, 1, 1}, dim[4] = {0.25f, 0.25f, 0.25f, 1};
  for (int i = 1; i < 8; ++i) glDisable(GLenum(GL_LIGHT0 + i));
  // The fourth component is 0, so this is a direction, not a place. GL transforms it by the
  // modelview matrix current at this call, so it turns with the digits.
  glLightfv(GL_LIGHT0, GL_POSITION, lp);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_AMBIENT, dim);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim);
  Color_SubPolyFont(1, 0.9f, 0.3f, 0.3f);
  Color_FrontPolyFont(1, 1, 0.95f, 0.6f);
  TBufUpdate(0, 5, "%d", 20260);
  PrintFX(0, 0, 5, 1, 5);
  // Lighting and depth testing would otherwise affect the flat lines that follow.
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);

  ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  glColor3f(1, 1, 1);
  TBufUpdate(0, 1, "Window font: Hello!");
  // The fifth argument is the font; group and buffer index follow it. Fonts from 100 up are the
  // textured ones.
  Print2D(6, 230, 0, 0, 1, 0, 1, 0, 0, 0);
  glColor3f(0.6f, 1, 0.6f);
  TBufUpdate(0, 2, "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0! 2026");
  Print2D(6, 210, 0, 0, 3, 0, 2, 0, 0, 0);
  ColorMatF(1, 1, 0.9f, 0.5f);
  TBufUpdate(0, 3, "Level 12");
  Print2D(128, 170, 1, 1, 102, 0, 3, 0, 0, 0);
  ColorMatF(1, 0.7f, 0.9f, 1);
  TBufUpdate(0, 4, "Textured: FPS 60  \xd1\xf7\xb8\xf2 42");
  Print2D(6, 135, 0, 0, 101, 0, 4, 0, 0, 0);
  TBufUpdate(0, 6, "red green blue");
  // The runs match the words: red is 0 to 2, green 4 to 8 and blue 10 to 13. This is the only line
  // printed with a last argument of 1.
  TBufClrBukv(0, 6, 1, 0, 3);
  TBufClrBukv(0, 6, 2, 4, 5);
  TBufClrBukv(0, 6, 3, 10, 4);
  Print2D(6, 115, 0, 0, 103, 0, 6, 0, 0, 1);
  ColorMatF(1, 1, 1, 1);
  TBufUpdate(0, 7, "mono 0123456789");
  Print2D(6, 97, 0, 0, 100, 0, 7, 0, 0, 0);
  End2D();

  const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
  ASSERT_TRUE(SaveTga("/tmp/zor_text_shot.tga", kW, kH, px));
  // Text pixels lie where the lines were printed.
  EXPECT_GT(readback::CountColour(6, 228, 150, 16, {255, 255, 255}, 30), 40);
  // The colour is that of the "Level 12" line scaled to bytes: 0.9 gives about 230 and 0.5 about
  // 128.
  EXPECT_GT(readback::CountColour(20, 150, 220, 40, {255, 230, 128}, 60), 40);
  EXPECT_GT(readback::CountColour(6, 115, 30, 16, {255, 0, 0}, 60), 10);
  // The tolerance is wide because lighting shades the digits away from their set colour.
  EXPECT_GT(readback::CountColour(20, 0, 216, 90, {255, 242, 153}, 100), 100) << "outline digits";
}

}  // namespace
