// Text buffers, text groups and printing.
#include "render/tbuf.h"

#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/app.h"
#include "foundation/files.h"
#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/font.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/pix.h"

// A spare buffer with the default sizes; Print2D takes from it the highest font number that has a
// cached width.
orgT_TBuf_ orgT_TBuf;
orgT_TBuf_* gr_TBuf[TBufGruKlv];
// Highest valid index, not a count: a group with last 20 holds 21 buffers. It is meaningful only
// while the group's pointer is set.
short gr_TBuf_Last[TBufGruKlv];

namespace {

// Buffer (group, index) or null; no log.
orgT_TBuf_* Buf(int group, int index) {
  if (group < 0 || group >= TBufGruKlv || !gr_TBuf[group]) return nullptr;
  if (index < 0 || index > gr_TBuf_Last[group]) return nullptr;
  return &gr_TBuf[group][index];
}

// Buffer after TBufGruFail; null when the group fails or the index is out of range.
orgT_TBuf_* CheckedBuf(int group, int index) {
  if (TBufGruFail(group)) return nullptr;
  return Buf(group, index);
}

// Must follow every change of Text. The length comes from strlen, so the text has to be
// terminated, and the cached widths go back to 0, which makes Print2D measure again.
void SetStat(orgT_TBuf_& b) {
  b.Stat[orgT_TBuf_::n_Bukv] = short(std::strlen(b.Text));
  b.Stat[orgT_TBuf_::n_DByte] = 0;
  for (int i = 0; i <= b.WFontKlv; ++i) b.WFontWidth[i] = 0;
  for (int i = 0; i <= b.ProjKlv; ++i) b.ProjWidth[i] = 0;
}

// Text copied unchanged, cut to the capacity.
void SetText(orgT_TBuf_& b, const char* s, size_t n) {
  if (n > size_t(b.Capacity)) n = size_t(b.Capacity);
  std::memcpy(b.Text, s, n);
  b.Text[n] = 0;
  SetStat(b);
}

// Character range [first, last] of a font, within 0..255; false when not built.
bool WFontRange(int font, short& first, short& last) {
  if (font < 0 || font >= WFontKlv) return false;
  const t_WFont& f = org_WFont[font];
  if (!f.ListBase || !f.mWidth) return false;
  first = f.FirstChar;
  // The range is capped at the largest byte value: first 32 with 224 characters would give 256 and
  // becomes 255.
  last = short(f.FirstChar + f.CharKlv > 255 ? 255 : f.FirstChar + f.CharKlv);
  return true;
}

bool TexFontRange(int font, short& first, short& last) {
  if (font < 0 || font >= TexFontKlv) return false;
  const t_TexFont& f = tex_font[font];
  if (!f.ListBase || !f.mWidth) return false;
  first = f.FirstChar;
  last = short(f.FirstChar + f.CharKlv > 255 ? 255 : f.FirstChar + f.CharKlv);
  return true;
}

// Unrounded width of characters from..to-1 in a window font.
float WFontSum(const orgT_TBuf_& b, int font, int from, int to) {
  short first, last;
  if (!WFontRange(font, first, last)) return 0;
  float w = 0;
  for (int i = from; i < to; ++i) {
    const int c = static_cast<unsigned char>(b.Text[i]);
    // Widths are stored from the font's first character on, hence c - first. Characters outside
    // the range add nothing.
    if (c >= first && c <= last) w += org_WFont[font].mWidth[c - first];
  }
  return w;
}

// Lists of characters from..to-1 that lie in first..last, in one call.
void RunRange(const orgT_TBuf_& b, int from, int to, short first, short last) {
  // One call draws at most 128 characters; skipped characters do not count. The caller must have
  // set the list base, since the codes are sent as plain bytes.
  unsigned char codes[128];
  int n = 0;
  for (int i = from; i < to && n < 128; ++i) {
    const unsigned char c = static_cast<unsigned char>(b.Text[i]);
    if (c >= first && c <= last) codes[n++] = c;
  }
  if (n > 0) glCallLists(n, GL_UNSIGNED_BYTE, codes);
}

// Characters start .. length - cut - 1 as [from, to); false when none.
bool Span(const orgT_TBuf_& b, short start, short cut, int& from, int& to) {
  from = start < 0 ? 0 : start;
  const int c = cut < 0 ? 0 : cut;
  // With length 10, start 2 and cut 3 the span is [2, 7), characters 2 to 6.
  to = b.Stat[orgT_TBuf_::n_Bukv] - c;
  if (to > b.Capacity) to = b.Capacity;
  return to > from;
}

}  // namespace

// ---- buffers and groups ----

orgT_TBuf_::orgT_TBuf_() : Capacity(100), WFontKlv(10), ProjKlv(10) {
  // Each array has one element more than its limit, because the loops run up to and including the
  // limit and Text needs room for its terminator. The empty parentheses zero them, so a new buffer
  // counts as free.
  Stat = new short[n_Last + 1]();
  Text = new char[Capacity + 1]();
  WFontWidth = new float[WFontKlv + 1]();
  ProjWidth = new short[ProjKlv + 1]();
  Colors = new unsigned char[Capacity + 1]();
}

orgT_TBuf_::~orgT_TBuf_() {
  delete[] Stat;
  delete[] Text;
  delete[] WFontWidth;
  delete[] ProjWidth;
  delete[] Colors;
}

void orgT_TBuf_::CopyOther(const orgT_TBuf_& other) {
  if (&other == this) return;
  for (int i = 0; i <= n_Last; ++i) Stat[i] = other.Stat[i];
  const int n = Capacity < other.Capacity ? Capacity : other.Capacity;
  // n is the smaller capacity and both arrays hold one byte more, so n + 1 bytes fit on either
  // side. The explicit terminator matters when the longer text is cut.
  std::memcpy(Text, other.Text, size_t(n) + 1);
  Text[n] = 0;
  std::memcpy(Colors, other.Colors, size_t(n) + 1);
  if (Stat[n_Bukv] > n) Stat[n_Bukv] = short(n);
  // Fonts the other buffer has no slot for get 0, which means not measured yet.
  for (int i = 0; i <= WFontKlv; ++i) WFontWidth[i] = i <= other.WFontKlv ? other.WFontWidth[i] : 0;
  for (int i = 0; i <= ProjKlv; ++i) ProjWidth[i] = i <= other.ProjKlv ? other.ProjWidth[i] : 0;
}

// Replaces whatever the group held, so pointers to its old buffers become invalid. The limit on
// last keeps it within a short.
int gr_TBuf_Create(int group, int last) {
  if (group < 0 || group >= TBufGruKlv || last < 0 || last > 32766) return 0;
  gr_TBuf_Sbros(group);
  gr_TBuf[group] = new orgT_TBuf_[last + 1];
  gr_TBuf_Last[group] = short(last);
  return 1;
}

void gr_TBuf_Sbros(int group) {
  if (group < 0 || group >= TBufGruKlv) return;
  delete[] gr_TBuf[group];
  // The null pointer is what marks a group as unused for TBufGruFail, Buf and gr_TBuf_GetFreeGru;
  // it also makes a second release harmless.
  gr_TBuf[group] = nullptr;
}

void gr_TBuf_SbrosAll() {
  for (int g = 0; g < TBufGruKlv; ++g) gr_TBuf_Sbros(g);
}

// A missing group does more than log: it also sets Main_Done. Code that merely wants to know
// whether a buffer exists uses Buf instead.
int TBufGruFail(int group) {
  if (group >= 0 && group < TBufGruKlv && gr_TBuf[group]) return 0;
  LogInfo("\n gr_TBuf[%d] Fail or non INIT ...\n", group);
  Main_Done = 1;
  return 1;
}

// Reserves nothing: the same number comes back until gr_TBuf_Create fills that group. The answer
// is -1 when groups 0 to 39 are all in use.
int gr_TBuf_GetFreeGru() {
  for (int g = 0; g < 40; ++g)
    if (!gr_TBuf[g]) return g;
  return -1;
}

int TBufGetNom(int group, int reserve) {
  if (TBufGruFail(group)) return 0;
  // The search starts at 1 because the answer 0 means that no buffer is free.
  for (int i = 1; i <= gr_TBuf_Last[group]; ++i) {
    orgT_TBuf_& b = gr_TBuf[group][i];
    if (b.Stat[orgT_TBuf_::n_Bukv] == 0) {
      // A length of 1 makes the buffer look taken until real text arrives and SetStat stores the
      // true length.
      if (reserve) b.Stat[orgT_TBuf_::n_Bukv] = 1;
      return i;
    }
  }
  return 0;
}

// Zero length is what frees the buffer for TBufGetNom; the bytes in Text stay.
void TBufClear(int group, int index) {
  orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return;
  b->Stat[orgT_TBuf_::n_Bukv] = 0;
  b->Stat[orgT_TBuf_::n_DByte] = 0;
}

void TBufClrBukv(int group, int index, int code, short start, short n) {
  orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b || start < 0 || n <= 0) return;
  const int len = b->Stat[orgT_TBuf_::n_Bukv];
  if (len <= 0 || start >= len) return;
  // Characters past the text are left alone: with length 10, start 8 and n 5, only 8 and 9 are
  // coloured.
  int end = start + n;
  if (end > len) end = len;
  if (end > b->Capacity) end = b->Capacity;
  for (int i = start; i < end; ++i) b->Colors[i] = static_cast<unsigned char>(code);
}

// Does nothing, and logs nothing, when either buffer is missing.
void TBuf_1_CopyFrom_2(int group1, int index1, int group2, int index2) {
  orgT_TBuf_* a = Buf(group1, index1);
  const orgT_TBuf_* b = Buf(group2, index2);
  if (a && b) a->CopyOther(*b);
}

// For code that has written into Text directly: terminates it at the capacity, then refreshes
// length and widths and answers the length.
int priv_TBufSetStat(int group, int index) {
  orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return 0;
  b->Text[b->Capacity] = 0;
  SetStat(*b);
  return b->Stat[orgT_TBuf_::n_Bukv];
}

void TBufUpdate(int group, int index, const char* format, ...) {
  if (!format || TBufGruFail(group)) return;
  // A negative index asks for a free buffer, which is reserved at once.
  if (index < 0) index = TBufGetNom(group, 1);
  orgT_TBuf_* b = Buf(group, index);
  if (!b) return;
  va_list ap;
  va_start(ap, format);
  // vsnprintf answers the length the full text would have had, which can exceed the capacity.
  // SetStat therefore measures what was really stored, and the result serves only to detect
  // failure.
  const int n = std::vsnprintf(b->Text, size_t(b->Capacity) + 1, format, ap);
  va_end(ap);
  if (n < 0) b->Text[0] = 0;
  SetStat(*b);
}

// The file has one heading line, then the group number and the line count. After that come blocks
// of two skipped lines, two buffer indices and two lines of text, one for each index. With create
// at 0 or less the group must already exist.
int LoadTBufGru(const std::string& path, int create) {
  if (path.empty()) return 0;
  auto refuse = [&path](const char* what) {
    LogInfo("\n LoadTBufGru: \"%s\" %s; not loaded\n", path.c_str(), what);
    return 0;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse("does not open");
  std::string line;
  if (!StreamReadLine(in, line)) return refuse("is empty");
  int group = 0, count = 0;
  in >> group;
  if (!in || group < 1 || group > 40) return refuse("names no text group 1..40 on its second line");
  in >> count;
  StreamEatLineEnd(in);
  if (!in || count < 0 || count > 32766)
    return refuse("holds no line count 0..32766 after its group number");
  if (create > 0 && !gr_TBuf_Create(group, count)) return refuse("gets no room for its lines");
  if (!gr_TBuf[group]) return refuse("names a text group that was never made");
  const int last = gr_TBuf_Last[group];
  bool ok = true;
  // Each round fills two buffers, so a count of 5 reads three blocks.
  for (int filled = 0; ok && filled < count; filled += 2) {
    StreamReadLine(in, line);
    StreamReadLine(in, line);
    int i1 = 0, i2 = 0;
    in >> i1;
    ok = bool(in) && i1 >= 1;
    if (ok) {
      in >> i2;
      ok = bool(in) && i2 >= 1;
    }
    if (!ok) break;
    // An index beyond the group is moved to its last buffer, where later text replaces earlier
    // text.
    if (i1 > last) i1 = last;
    if (i2 > last) i2 = last;
    StreamEatLineEnd(in);
    std::string t1, t2;
    ok = StreamReadLine(in, t1) && StreamReadLine(in, t2);
    if (!ok) break;
    t1 = TextTrimS(t1);
    t2 = TextTrimS(t2);
    SetText(gr_TBuf[group][i1], t1.data(), t1.size());
    SetText(gr_TBuf[group][i2], t2.data(), t2.size());
  }
  if (!ok) {
    LogInfo("\n LoadTBufGru: \"%s\" is cut short or holds a bad index\n", path.c_str());
    // A failed load leaves no half-filled group behind, even when the group existed before the
    // call.
    gr_TBuf_Sbros(group);
    return 0;
  }
  return 1;
}

void TBufFromLentaBlok(int group, int index, ByteLenta* tape, int position) {
  if (!tape || !tape->data || tape->size == 0) return;
  if (position >= 0) {
    // Checked before the tape moves, so a refused position leaves it where it was.
    if (position > int(tape->size) - 6) return;
    tape->pos = position;
  }
  orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return;
  const int n = tape->IntRead(1);
  if (n <= 1) return;
  // The stored length is not relied on: the copy is limited by what is left on the tape and by the
  // buffer's capacity.
  int take = int(tape->size) - tape->pos;
  if (take > n) take = n;
  if (take > b->Capacity) take = b->Capacity;
  if (take < 0) take = 0;
  std::memcpy(b->Text, tape->data + tape->pos, size_t(take));
  b->Text[take] = 0;
  SetStat(*b);
  // The tape moves on by the full stored length even if the text was cut. With n 150 and capacity
  // 100, 100 characters are kept but the position advances 150, to the end of the block. It stops
  // at the last byte of the tape and never moves back.
  long next = long(tape->pos) + n;
  if (next > long(tape->size) - 1) next = long(tape->size) - 1;
  if (next > tape->pos) tape->pos = int(next);
}

int TBufFromLenta_IsSpecZnakChar(unsigned char c) {
  // strchr also finds the terminating zero, so a zero byte has to be excluded first.
  return c != 0 && std::strchr("!%&()*+,-.:;<=>?[]^{|}~", c) != nullptr ? 1 : 0;
}

// Without parse, the bytes are copied as they are and their number is the answer. With parse, one
// line is read and each character gets a colour number. The answer is then the bytes consumed
// including the line break, or the characters stored when no break was met.
int TBufFromLenta_LenAndParse(int group, int index, ByteLenta* tape, int length, int parse) {
  if (!tape || !tape->data || tape->size == 0) return 0;
  orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return 0;
  const int left = int(tape->size) - tape->pos;
  if (length > left) length = left;
  if (length > b->Capacity) length = b->Capacity;
  if (length <= 0) return 0;
  const unsigned char* p = tape->data + tape->pos;
  auto advance = [tape](int n) {
    long next = long(tape->pos) + n;
    if (next > long(tape->size) - 1) next = long(tape->size) - 1;
    if (next > tape->pos) tape->pos = int(next);
  };
  if (!parse) {
    std::memcpy(b->Text, p, size_t(length));
    b->Text[length] = 0;
    advance(length);
    SetStat(*b);
    return length;
  }
  // Colour states: 0 plain, 1 special character, 2 from a double slash to the end of the line. The
  // text a=1//b gets 0, 1, 0, 2, 2, 2.
  int state = 0, n = 0, i = 0;
  for (; i < length; ++i) {
    unsigned char c = p[i];
    // The look-ahead is limited by the tape, not by length, so a line break that straddles the
    // length limit is still recognised.
    if (c == '\r' && tape->pos + i + 1 < int(tape->size) && p[i + 1] == '\n') {
      b->Text[n] = 0;
      advance(i + 2);
      // An empty line answers 0 although the tape has already passed its line break.
      if (n == 0) return 0;
      SetStat(*b);
      return i + 2;
    }
    // States 0 and 1 hold for a single character; only state 2 carries over.
    if (state != 2) state = 0;
    if (TBufFromLenta_IsSpecZnakChar(c) && state != 2) state = 1;
    if (c == '/') {
      if (i + 1 < length && p[i + 1] == '/') state = 2;
      else if (state != 2) state = 1;
    }
    if (c == '\b' || c == '\t') c = ' ';
    b->Text[n] = char(c);
    b->Colors[n] = static_cast<unsigned char>(state);
    ++n;
  }
  b->Text[n] = 0;
  advance(i);
  if (n > 0) SetStat(*b);
  return n;
}

// ---- measuring and drawing ----

int TBufWidth(short group, short index, short font, bool windowFont, short start, short cut) {
  const orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return 0;
  int from, to;
  if (!Span(*b, start, cut, from, to)) return 0;
  // Window font widths are fractions; they are summed first and cut to whole pixels once, so the
  // error does not grow with each character.
  if (windowFont) return int(WFontSum(*b, font, from, to));
  short first, last;
  if (!TexFontRange(font, first, last)) return 0;
  int w = 0;
  for (int i = from; i < to; ++i) {
    const int c = static_cast<unsigned char>(b->Text[i]);
    if (c >= first && c <= last) w += tex_font[font].mWidth[c - first];
  }
  return w;
}

float TBufWidthF(short group, short index, short font) {
  const orgT_TBuf_* b = CheckedBuf(group, index);
  if (!b) return 0;
  const int len = b->Stat[orgT_TBuf_::n_Bukv] < b->Capacity ? b->Stat[orgT_TBuf_::n_Bukv] : b->Capacity;
  return len > 0 ? WFontSum(*b, font, 0, len) : 0;
}

void TBufRunLists(short group, short index, short start, short cut, short first, short last) {
  const orgT_TBuf_* b = CheckedBuf(group, index);
  // A non-zero n_DByte keeps the text from being drawn.
  if (!b || b->Stat[orgT_TBuf_::n_DByte]) return;
  int from, to;
  if (Span(*b, start, cut, from, to)) RunRange(*b, from, to, first, last);
}

void TBufRunLists_Colors(const orgT_TBuf_* b, short start, short cut, short first, short last) {
  if (!b || b->Stat[orgT_TBuf_::n_DByte]) return;
  int from, to;
  if (!Span(*b, start, cut, from, to)) return;
  for (int i = from; i < to; ++i) {
    const unsigned char c = static_cast<unsigned char>(b->Text[i]);
    if (c < first || c > last) continue;
    // The colour has to change between characters, so each one gets its own list call, unlike the
    // single call in RunRange.
    GL_SetSpeIndColor(b->Colors[i]);
    glCallLists(1, GL_UNSIGNED_BYTE, &c);
  }
}

void Print_ProjAutoTexBind(int n) {
  if (n < 0 || n > 4) return;
  const int pic = org2n[org2::FontProjTex0 + n];
  // Without a picture number the blend and texture states stay as the caller set them.
  if (pic <= 0) return;
  NomBlend(38);
  TexUnit(3, -1);
  TexUnit(2, -1);
  TexUnit(1, -1);
  TexUnit(0, 1);
  if (!gr_PixFail(0, unsigned(pic))) gr_Pix[0][pic].Bind();
}

// Font numbers below 100 are window fonts; from 100 on they are textured fonts counted from 0, so
// 102 is textured font 2. Works only between Begin2D and End2D, not in the state of BeginView2D.
void Print2D(short x, short y, short centre, short vcentre, short font, short group, short index,
             short start, short cut, short colours) {
  if (org2n[org2::State2D] != 1) return;
  orgT_TBuf_* b = Buf(group, index);
  if (!b) return;
  if (start < 0) start = 0;
  if (cut < 0) cut = 0;
  // At least one character must remain: start 2 and cut 3 need a length of 6.
  if (b->Stat[orgT_TBuf_::n_Bukv] < start + cut + 1) return;
  short first = 0, last = 0;
  int px = x, py = y;
  // The model-view matrix is reset before the font is checked.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (font < 100) {
    // Fonts with Outline above 0 are left to Print3D and PrintFX.
    if (!WFontRange(font, first, last) || org_WFont[font].Outline > 0) return;
    const t_WFont& f = org_WFont[font];
    if (centre && font <= orgT_TBuf.WFontKlv) {
      // A partial text is measured each time, because the cached width stands for the whole text.
      if (start + cut != 0) {
        px -= TBufWidth(group, index, font, true, start, cut) / 2;
      } else {
        // Measured on the first centred print and kept until SetStat resets it to 0.
        if (b->WFontWidth[font] == 0) b->WFontWidth[font] = float(TBufWidth(group, index, font, true, 0, 0));
        px -= int(b->WFontWidth[font]) / 2;
      }
    }
    // A quarter of the height: 24 moves the text down by 6.
    if (vcentre) py -= (f.Height / 2) / 2;
    glRasterPos2i(px, py);
    // Shifts the base so that character codes serve directly as list offsets. With ListBase 1000
    // and FirstChar 32 the base is 968, and code 65 calls list 1033.
    glListBase(GLuint(f.ListBase - f.FirstChar));
  } else {
    const int n = font - 100;
    if (!TexFontRange(n, first, last)) return;
    const t_TexFont& f = tex_font[n];
    Print_ProjAutoTexBind(n);
    if (centre && n <= orgT_TBuf.ProjKlv) {
      if (start + cut != 0) {
        px -= TBufWidth(group, index, short(n), false, start, cut) / 2;
      } else {
        if (b->ProjWidth[n] == 0) b->ProjWidth[n] = short(TBufWidth(group, index, short(n), false, 0, 0));
        px -= b->ProjWidth[n] / 2;
      }
      px += 2;
    }
    if (vcentre) py -= f.CellH / 2;
    glTranslatef(float(px), float(py), 0);
    glListBase(GLuint(f.ListBase - f.FirstChar));
  }
  if (colours) TBufRunLists_Colors(b, start, cut, first, last);
  else TBufRunLists(group, index, start, cut, first, last);
  // What the 2D mode draws next starts at the origin again.
  glLoadIdentity();
  TexUnit(0, -1);
  NomBlend(0);
}

// Draws at the current model-view matrix, which the caller prepares. Window fonts must have
// Outline above 0 here, the opposite of Print2D.
void Print3D(short windowFont, short font, short group, short index, short start, short cut,
             short colours) {
  orgT_TBuf_* b = Buf(group, index);
  if (!b || b->Stat[orgT_TBuf_::n_Bukv] <= 0) return;
  short first = 0, last = 0;
  int base;
  if (windowFont) {
    if (!WFontRange(font, first, last) || org_WFont[font].Outline <= 0) return;
    base = org_WFont[font].ListBase - org_WFont[font].FirstChar;
  } else {
    if (!TexFontRange(font, first, last)) return;
    Print_ProjAutoTexBind(font);
    base = tex_font[font].ListBase - tex_font[font].FirstChar;
  }
  glListBase(GLuint(base));
  if (colours) TBufRunLists_Colors(b, start, cut, first, last);
  else TBufRunLists(group, index, start, cut, first, last);
  TexUnit(0, -1);
  NomBlend(0);
}

void PrintFX(int frontFont, int group, int index, int centre, int backFont) {
  if (TBufGruFail(group)) return;
  short bFirst = 0, bLast = 0, fFirst = 0, fLast = 0;
  // Both fonts are checked before any GL state changes, so a refused call leaves the matrices
  // untouched. A negative backFont means no back layer.
  if (backFont >= 0 && (!WFontRange(backFont, bFirst, bLast) || org_WFont[backFont].Outline <= 0)) return;
  if (!WFontRange(frontFont, fFirst, fLast) || org_WFont[frontFont].Outline <= 0) return;
  const orgT_TBuf_* b = Buf(group, index);
  if (!b) return;
  const int len = b->Stat[orgT_TBuf_::n_Bukv] < b->Capacity ? b->Stat[orgT_TBuf_::n_Bukv] : b->Capacity;
  if (len <= 0) return;
  glMatrixMode(GL_MODELVIEW);
  // Shifts left by half the front font's width. This stays in the matrix after the call, so
  // callers that need their old position save it, as PrintFX_Mix1 does.
  if (centre) glTranslatef(-WFontSum(*b, frontFont, 0, len) / 2, 0, 0);
  if (backFont >= 0) {
    // Character lists may move the matrix as they draw; restoring it lets the front layer start at
    // the same point as the back layer.
    glPushMatrix();
    ColorMatF(Glob_SubPolyFontA, Glob_SubPolyFontR, Glob_SubPolyFontG, Glob_SubPolyFontB);
    // Saves the list base, so that the caller's value survives.
    glPushAttrib(GL_LIST_BIT);
    glListBase(GLuint(org_WFont[backFont].ListBase - org_WFont[backFont].FirstChar));
    RunRange(*b, 0, len, bFirst, bLast);
    glPopAttrib();
    glPopMatrix();
  }
  ColorMatF(Glob_FroPolyFontA, Glob_FroPolyFontR, Glob_FroPolyFontG, Glob_FroPolyFontB);
  glPushAttrib(GL_LIST_BIT);
  glListBase(GLuint(org_WFont[frontFont].ListBase - org_WFont[frontFont].FirstChar));
  RunRange(*b, 0, len, fFirst, fLast);
  glPopAttrib();
}

// Overwrites buffer 0 of group 0 with the message, so text kept there is lost. A missing message
// becomes empty text, and PrintFX then draws nothing.
void PrintFX_Mix1(int message, float x, float y, float z) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(x, y, z);
  Tex_KombiCase(0, -1, 0, -1, 0);
  orgT_TBuf_* b = CheckedBuf(0, 0);
  if (b) {
    const char* s = MsgBase(message);
    if (!s) s = "";
    SetText(*b, s, std::strlen(s));
    PrintFX(0, 0, 0, 1, -1);
  }
  glPopMatrix();
}

// Draws what buffer 0 of group 0 already holds. The rotations are issued in the order Y, X, Z, and
// changing that order changes the result. Angles from -1 to 1 degree are ignored.
void PrintFX_TBuf00(float x, float y, float z, float angleX, float angleY, float angleZ) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(x, y, z);
  if (angleY < -1 || angleY > 1) glRotatef(angleY, 0, 1, 0);
  if (angleX < -1 || angleX > 1) glRotatef(angleX, 1, 0, 0);
  if (angleZ < -1 || angleZ > 1) glRotatef(angleZ, 0, 0, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  PrintFX(0, 0, 0, 1, -1);
  glPopMatrix();
}

// ---- text styles ----

void PrintSbor::NameLevel001(short x, short y, short group, short index) {
  ColorMat(255, 187, 200, 215);
  Print2D(x, y, 1, 1, 102, group, index, 0, 0, 0);
}

// Same font and centring as NameLevel001, but the colour is the caller's.
void PrintSbor::NameLevel002(short x, short y, short group, short index) {
  Tex_KombiCase(0, -1, 0, -1, 0);
  Print2D(x, y, 1, 1, 102, group, index, 0, 0, 0);
}

void PrintSbor::InfoFPS1(short x, short y) {
  Tex_KombiCase(0, -1, 0, -1, 0);
  ColorMatF(1, 1, 1, 1);
  Print2D(x, y, 0, 0, 100, 0, PrintFPS_TBuf, 0, 0, 0);
}

// One row with two columns, centred vertically and starting at x1 and x2. The first text comes
// from group 1, the second from a group the caller chooses; each has its own colour and font.
void PrintSbor::LinesKmdGrid(short x1, short x2, short y, short index1, short group2, short index2) {
  ColorMatF(1, 0.8f, 0.8f, 0.25f);
  Print2D(x1, y, 0, 1, 103, 1, index1, 0, 0, 0);
  ColorMatF(1, 0.7f, 0.9f, 0.5f);
  Print2D(x2, y, 0, 1, 102, group2, index2, 0, 0, 0);
}
