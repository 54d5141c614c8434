// Window fonts and textured fonts.
#include "render/font.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/pbuffer.h"
#include "render/pix.h"
#include "render/screen.h"

// Static storage starts both tables zeroed, so an unused slot has ListBase 0 and null arrays,
// which the Sbros methods treat as nothing to free.
t_WFont org_WFont[WFontKlv];
t_TexFont tex_font[TexFontKlv];

void t_Str64::Clear() { std::memset(s, 0, sizeof(s)); }

namespace {

// Display lists are deleted only while some context is current; after the
// context is gone their names are just forgotten.
void DeleteLists(int& base, int n) {
  if (base != 0 && n > 0 && plat::GetCurrentContext() != nullptr) glDeleteLists(GLuint(base), n);
  // Zeroed in either case, so releasing the same font twice does nothing the second time.
  base = 0;
}

// Head of a font entry: the rest of the line before, a title line (into
// scratch), the slot and the line after it (into text). Answers the slot.
int entryHead(std::istream& in, std::string& scratch, std::string& text) {
  // The stream stands just behind a number read with >>, so the rest of that line must go first,
  // or the next line read would return it instead of the title. The caller may pass one string for
  // both parameters, since the title is done with before text is filled.
  StreamEatLineEnd(in);
  StreamReadLine(in, scratch);
  int slot = -1;
  in >> slot;
  StreamEatLineEnd(in);
  StreamReadLine(in, text);
  return slot;
}

}  // namespace

// Lists reserved per window-font slot (the record's count may change first).
static short gWFontLists[WFontKlv];

// ReadWinFontList overwrites CharKlv before the old font is released, so the record may no longer
// match the lists held. If a font of 96 glyphs is replaced by one of 200, 97 lists must be
// deleted, not 201.
static int WFontListsOf(const t_WFont* f) {
  const long i = f - org_WFont;
  if (i >= 0 && i < WFontKlv && gWFontLists[i] > 0) return gWFontLists[i];
  return f->CharKlv + 1;
}

// The list count is taken before the slot's stored count is zeroed; the other order would fall
// back to CharKlv of the next font. Face name and sizes stay, so StroimWFont can release first and
// then build from the same record.
void t_WFont::Sbros() {
  DeleteLists(ListBase, WFontListsOf(this));
  const long i = this - org_WFont;
  if (i >= 0 && i < WFontKlv) gWFontLists[i] = 0;
  delete[] mWidth;
  delete[] mHeight;
  mWidth = nullptr;
  mHeight = nullptr;
}

// Relies on CharKlv for the list count, so it must run before that field changes.
void t_TexFont::Sbros() {
  DeleteLists(ListBase, CharKlv + 1);
  delete[] mWidth;
  mWidth = nullptr;
}

// Run it while the context is still current if the lists are to be deleted; later it frees only
// the arrays.
void Fonts_Sbros() {
  for (t_WFont& f : org_WFont) f.Sbros();
  for (t_TexFont& f : tex_font) f.Sbros();
}

// ---- window fonts ----

bool LoadWinFonts(const char* path) { return ReadWinFontList(path, StroimWFont); }

// The file holds an ignored line, the count, then per entry a title line, the slot, the face name
// and 14 numbers. Reading stops at the first failure, and slots built before it stay built.
bool ReadWinFontList(const char* path, int (*build)(int slot)) {
  std::ifstream in(path ? path : "", std::ios::binary);
  if (!in) {
    LogInfo("\n LoadWinFonts: cannot open \"%s\"\n", path ? path : "");
    return false;
  }
  std::string line;
  int n = 0;
  StreamReadLine(in, line);
  in >> n;
  if (!in) {
    LogInfo("\n LoadWinFonts: \"%s\": no font count\n", path);
    return false;
  }
  if (n > WFontKlv) n = WFontKlv;
  for (int i = 0; i < n; ++i) {
    std::string face;
    int slot = entryHead(in, line, face);
    short v[14] = {0};
    for (short& x : v) in >> x;
    // Stream failure is sticky, so this one test covers the slot and all 14 values, including a
    // number too large for a short.
    if (!in) {
      LogInfo("\n LoadWinFonts: \"%s\": font entry %d is cut short\n", path, i + 1);
      return false;
    }
    if (slot < 0) {
      LogInfo("\n LoadWinFonts: \"%s\": font entry %d has slot %d, skipped\n", path, i + 1, slot);
      continue;
    }
    // Larger slots all fold into the last one, where a later entry replaces an earlier one.
    if (slot > WFontKlv - 1) slot = WFontKlv - 1;
    // ListBase, mWidth and mHeight still belong to the old font and are left alone, because the
    // build step needs them to release it.
    t_WFont& f = org_WFont[slot];
    face = TextTrimS(face);
    f.FaceName.Clear();
    std::strncpy(f.FaceName.s, face.c_str(), sizeof(f.FaceName.s) - 1);
    f.FirstChar = v[0];
    f.CharKlv = v[1];
    f.Height = v[2];
    f.Width = v[3];
    f.Escapement = v[4];
    f.Orientation = v[5];
    f.Weight = v[6];
    f.Italic = v[7];
    f.Underline = v[8];
    f.StrikeOut = v[9];
    f.CharSet = v[10];
    f.Outline = v[11];
    f.Deviation100 = v[12];
    f.Extrusion100 = v[13];
    // Enlarges the font by about a third, with an even increment. Height 16 gives a = 5: mode 1
    // rounds it to 4 for a height of 20, mode 2 makes it 7, then 6, for a height of 22.
    if (Ekran.Mode != 0 && f.Height > 0) {
      int a = f.Height / 3;
      if (Ekran.Mode > 1) a += 2;
      if (Ekran.Mode > 2) a += 2;
      if (a % 2 != 0) a -= 1;
      f.Height = short(f.Height + a);
    }
    if (!build(slot)) {
      LogInfo("\n LoadWinFonts: \"%s\": font %d (\"%s\") cannot be built\n", path, slot, f.FaceName.s);
      return false;
    }
  }
  return true;
}

// The old font goes before the record is checked, so a refused record leaves the slot empty.
int StroimWFont(int slot) {
  if (slot < 0 || slot >= WFontKlv) return 0;
  t_WFont& f = org_WFont[slot];
  f.Sbros();
  if (f.CharKlv < 1 || f.CharKlv > 256 || f.FirstChar < 0 || f.FirstChar > 255) return 0;
  if (plat::GetCurrentContext() == nullptr) return 0;
  const GLuint base = glGenLists(f.CharKlv + 1);
  if (base == 0) return 0;
  // Base and count are stored before the steps that can fail, so the Sbros calls below give back
  // the whole block.
  f.ListBase = int(base);
  gWFontLists[slot] = short(f.CharKlv + 1);
  plat::Font font = plat::CreateFont(f.Height, f.Width, f.Escapement, f.Orientation, f.Weight, f.Italic,
                                     f.Underline, f.StrikeOut, f.CharSet, f.FaceName.s);
  if (!font) {
    f.Sbros();
    return 0;
  }
  f.mWidth = new float[f.CharKlv + 1]();
  f.mHeight = new float[f.CharKlv + 1]();
  int ok;
  if (f.Outline <= 0) {
    ok = plat::UseFontBitmaps(font, f.FirstChar, f.CharKlv, base);
    if (ok) WFontBitmaps_GetGabarits(short(slot));
  } else {
    // One entry more than glyphs: the last stays zero.
    plat::GlyphMetricsFloat m[257];
    std::memset(m, 0, sizeof(m));
    ok = plat::UseFontOutlines(font, f.FirstChar, f.CharKlv, base, f.Deviation100 / 100.0f,
                               f.Extrusion100 / 100.0f, m);
    for (int c = 0; ok && c <= f.CharKlv; ++c) {
      f.mWidth[c] = m[c].CellIncX;
      f.mHeight[c] = m[c].BlackBoxY;
    }
  }
  plat::DeleteFont(font);
  if (!ok) {
    f.Sbros();
    return 0;
  }
  return 1;
}

void WFontBitmaps_GetGabarits(short slot) {
  if (slot < 0 || slot >= WFontKlv) return;
  t_WFont& f = org_WFont[slot];
  if (!f.ListBase || !f.mWidth || !f.mHeight) return;
  const int usePix = PixBuf128_1.Valid != 0;
  if (usePix) PixBuf128_1.Activate();
  const int began = Begin2D(0, Ekran.W, 0, Ekran.H);
  // Lets character codes select lists directly: with ListBase 100 and FirstChar 32 the base is 68,
  // and code 65 calls list 133.
  glListBase(GLuint(f.ListBase - f.FirstChar));
  for (int c = 0; c <= f.CharKlv; ++c) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glRasterPos2i(0, 0);
    glColor4f(1, 1, 1, 1);
    const GLuint code = GLuint(f.FirstChar + c);
    glCallLists(1, GL_UNSIGNED_INT, &code);
    GLfloat pos[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
    // A bitmap glyph moves the raster position by its advance, and it started at x 0, so x is the
    // width. The spare list is empty and measures 0.
    f.mWidth[c] = pos[0];
    const int h = FindZeroPixLine(0, 0, short(pos[0]), f.Height);
    // Both negative answers, no empty row and no memory, fall back to the font height.
    f.mHeight[c] = h >= 0 ? float(h) : float(f.Height);
  }
  glListBase(0);
  if (began) End2D();
  if (usePix) PixBuf128_1.Deactivate();
}

// Rows count from the bottom, as glReadPixels delivers them. With ink in rows 0-4 and 6-7 of 12,
// the empty runs start at 5 and 8 and the answer is 8, just above the ink. A blank block gives 0.
int FindZeroPixLine(short x, short y, short w, short h) {
  glFinish();
  if (w <= 0 || h <= 0) return 0;
  unsigned char* px = static_cast<unsigned char*>(std::malloc(size_t(w) * size_t(h) * 4));
  if (!px) return -2;
  // Makes row r start at r * w * 4; a leftover row length or skip would shift the data against
  // that indexing.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
  int result = -1;
  bool prevInk = true;  // row -1 counts as ink: a run may start at row 0
  for (int r = 0; r < h; ++r) {
    const unsigned char* row = px + size_t(r) * size_t(w) * 4;
    bool ink = false;
    for (int i = 0; i < w && !ink; ++i) ink = row[i * 4] || row[i * 4 + 1] || row[i * 4 + 2];
    if (!ink && prevInk) result = r;
    prevInk = ink;
  }
  std::free(px);
  return result;
}

// ---- textured fonts ----

bool LoadFontProektors(const char* path) {
  std::ifstream in(path ? path : "", std::ios::binary);
  if (!in) {
    LogInfo("\n LoadFontProektors: cannot open \"%s\"\n", path ? path : "");
    return false;
  }
  int n = 0;
  in >> n;
  if (!in) {
    LogInfo("\n LoadFontProektors: \"%s\": no font count\n", path);
    return false;
  }
  if (n > TexFontKlv) n = TexFontKlv;
  std::string line;
  for (int i = 0; i < n; ++i) {
    int slot = entryHead(in, line, line);
    short v[8] = {0};
    for (short& x : v) in >> x;
    int mode = 0;
    in >> mode;
    if (!in) {
      LogInfo("\n LoadFontProektors: \"%s\": font entry %d is cut short\n", path, i + 1);
      return false;
    }
    const short firstChar = v[0], klv = v[1];
    // Rejecting these here keeps the divisors in StroimProektor above zero and bounds the width
    // array.
    bool bad = klv <= 0 || klv > 256 || firstChar < 0 || firstChar > 255;
    for (int k = 2; k < 8; ++k) bad = bad || v[k] <= 0;
    if (bad) {
      LogInfo("\n LoadFontProektors: \"%s\": font entry %d has a bad size or count\n", path, i + 1);
      return false;
    }
    short* widths = new short[klv + 1]();
    if (mode == 0) {
      for (int c = 0; c <= klv; ++c) in >> widths[c];
    } else {
      short w = 0;
      in >> w;
      for (int c = 0; c <= klv; ++c) widths[c] = w;
    }
    if (!in) {
      delete[] widths;
      LogInfo("\n LoadFontProektors: \"%s\": widths of font entry %d are cut short\n", path, i + 1);
      return false;
    }
    for (int c = 0; c <= klv; ++c)
      if (widths[c] < 0) widths[c] = 0;
    // Tested only after the widths are read, so the stream stands at the next entry when this one
    // is skipped.
    if (slot < 0) {
      delete[] widths;
      LogInfo("\n LoadFontProektors: \"%s\": font entry %d has slot %d, skipped\n", path, i + 1, slot);
      continue;
    }
    if (slot > TexFontKlv - 1) slot = TexFontKlv - 1;
    t_TexFont& f = tex_font[slot];
    f.Sbros();
    f.FirstChar = firstChar;
    f.CharKlv = klv;
    f.TexW = v[2];
    f.TexH = v[3];
    f.Cols = v[4];
    f.Rows = v[5];
    f.GridW = v[6];
    f.GridH = v[7];
    // The record now owns the array, and Sbros frees it.
    f.mWidth = widths;
    StroimProektor(slot);
  }
  return true;
}

// Can be called again for a loaded slot: it replaces the lists and keeps the widths. Without a
// context it builds nothing.
void StroimProektor(int slot) {
  if (slot < 0 || slot >= TexFontKlv) return;
  t_TexFont& f = tex_font[slot];
  if (!f.mWidth || f.CharKlv < 0 || f.Cols <= 0 || f.Rows <= 0 || f.TexW <= 0 || f.TexH <= 0) return;
  if (plat::GetCurrentContext() == nullptr) return;
  glEnable(GL_TEXTURE_2D);
  if (!gr_PixFail(0, 0)) gr_Pix[0][0].Bind();
  DeleteLists(f.ListBase, f.CharKlv + 1);
  const GLuint base = glGenLists(f.CharKlv + 1);
  if (base == 0) return;
  f.ListBase = int(base);
  const float cellW = float(f.GridW) / f.Cols;
  const float cellH = float(f.GridH) / f.Rows;
  f.CellW = short(cellW);
  f.CellH = short(cellH);
  const float du = 1.0f / f.TexW;
  const float dv = cellH / f.TexH;
  // Glyph rows run from the top of the texture down, while v grows upwards. With cellH 16 and TexH
  // 256, dv is 0.0625 and the first row spans v 0.9375 to 1.
  float vRow = 1.0f - dv;
  for (int j = 0; j <= f.CharKlv; ++j) {
    const float w = f.mWidth[j];
    const float u = float(j % f.Cols) * cellW / f.TexW;
    // Compiled without being executed, so the translations below do not move the current matrix
    // during the build.
    glNewList(base + GLuint(j), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(u, vRow);
    glVertex2f(0, 0);
    glTexCoord2f(u + w * du, vRow);
    glVertex2f(w, 0);
    glTexCoord2f(u + w * du, vRow + dv);
    glVertex2f(w, cellH);
    glTexCoord2f(u, vRow + dv);
    glVertex2f(0, cellH);
    glEnd();
    // Moves the origin past the glyph, so calling lists in sequence sets text along a line.
    glTranslatef(w, 0, 0);
    glEndList();
    if ((j + 1) % f.Cols == 0) vRow -= dv;
  }
}
