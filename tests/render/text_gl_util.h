// GL fixture of the printing tests: a bitmap window font in slot 1 and
// textured fonts in slots 0 (10-pixel glyphs on a plain white picture) and,
// when asked, the game's own fonts.
#pragma once
#include <cstring>

#include "foundation/switches.h"
#include "render/font.h"
#include "render/pix.h"
#include "render/render_gl.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "text_test_util.h"

class TextGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    Ekran.W = kW;
    Ekran.H = kH;
    Ekran.Mode = 0;
    Fonts_Sbros();
    texttest::ResetGroups();
    ASSERT_TRUE(gr_TBuf_Create(0, 94));
    // Picture 122 of group 0: white, opaque.
    gr_Pix_Sbros(0);
    gr_Pix[0] = new Pix_[123];
    gr_Pix_Last[0] = 122;
    Pix_& p = gr_Pix[0][122];
    p.InitEmpty(64, 64, 32);
    std::memset(p.Pixels, 255, size_t(64) * 64 * 4);
    p.GenTexture(0, 0);
    savedTex0 = org2n[org2::FontProjTex0];
    org2n[org2::FontProjTex0] = 122;
    const std::string w = dir.Write("w.txt", "w\r\n1\r\ne\r\n1\r\nArial\r\n32 224 16 0 0 0 400 0 0 0 204 0 0 0\r\n");
    ASSERT_TRUE(LoadWinFonts(w.c_str()));
    const std::string t = dir.Write("t.txt", "1\r\nf\r\n0\r\nn\r\n32 95 64 64 4 4 64 64\r\n1 10\r\n");
    ASSERT_TRUE(LoadFontProektors(t.c_str()));
    readback::PixelOrtho();
  }
  void TearDown() override {
    if (org2n[org2::State2D]) End2D();
    org2n[org2::FontProjTex0] = savedTex0;
    Fonts_Sbros();
    gr_Pix_Sbros(0);
    texttest::ResetGroups();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_MATERIAL);
    RenderGl::TearDown();
  }
  void Begin() {
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(Begin2D(0, kW, 0, kH), 1);
  }
  // Bounding box of the pixels that are not black; false when none.
  static bool InkBox(int& x0, int& y0, int& x1, int& y1) {
    const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
    x0 = y0 = 1 << 20;
    x1 = y1 = -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const unsigned char* p = &px[(size_t(y) * kW + x) * 4];
        if (p[0] > 40 || p[1] > 40 || p[2] > 40) {
          if (x < x0) x0 = x;
          if (x > x1) x1 = x;
          if (y < y0) y0 = y;
          if (y > y1) y1 = y;
        }
      }
    return x1 >= 0;
  }
  texttest::TempDir dir;
  int savedTex0 = 0;
};
