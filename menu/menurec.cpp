// Menu frame and button records: text and binary records, the two list
// files, the menu cache, geometry, title and hint prints, looks and sounds.
#include "menu/menu.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "sound/sound.h"

namespace menu {
// These four globals are shared with the rest of the menu. Each last index is kept at count - 1,
// or -1 when there is no array, and menu::TF points into pFrms, so the code here clears TF before
// it replaces or frees that array.
t_MenuFrm* pFrms = nullptr;
t_MenuKno* pKnopki = nullptr;
short pFrms_Last = -1;
short pKnopki_Last = -1;
}  // namespace menu

namespace {

// n_Last is an index, hence the + 1: 35 frame values and 69 button values. The record readers, the
// tape and the cache reader all loop over these counts, so a new parameter changes all three
// layouts together.
const int kFrmN = tMenuFrm::n_Last + 1;
const int kKnoN = tMK::n_Last + 1;
// Cache entry sizes: index, values (, flag, four floats).
const int kFrmEntry = 2 + 2 * kFrmN;
// The index, 69 values and the flag take 2 bytes each, the four fractions 16: 2 + 138 + 2 + 16 =
// 158 bytes.
const int kKnoEntry = 2 + 2 * kKnoN + 2 + 16;

// The value lines of a text record, after its header (line 1). A value is
// the leading integer of its line and must fit the 16 bits the cache keeps;
// a missing line, a line without a number or a number outside -32768..32767
// reads as the record default 0, logged with the file and line (a record that
// ends early is logged once).
class ValueLines {
 public:
  ValueLines(std::istream& in, const char* path) : in_(in), path_(path) {}

  int Next() {
    ++line_;
    if (ended_) return 0;
    std::string text;
    if (!StreamReadLine(in_, text)) {
      ended_ = true;
      LogInfo("\n%s.. menu record %s ends at line %d: the values from there on keep the default 0\n",
              MixDateCh(0, 0, 1), path_, line_);
      return 0;
    }
    const char* s = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it; without this reset an older error would
    // refuse a good number.
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    // end == s means that no digits were found. Text after the number is ignored, so "12 left
    // edge" reads as 12.
    if (end != s && errno == 0 && v >= -32768 && v <= 32767) return static_cast<int>(v);
    LogInfo("\n%s.. menu record %s line %d: \"%.40s\" is no 16-bit number, the default 0 is kept\n",
            MixDateCh(0, 0, 1), path_, line_, s);
    return 0;
  }
  // What follows the value lines, white-space separated: 0 and one log line
  // for the first that is missing or not a number.
  template <typename T>
  T Word(const char* what) {
    T v = 0;
    // A failed read leaves the stream failed, so the later calls answer 0 as well; wordFailed_
    // keeps that to one log line.
    if (in_ >> v) return v;
    if (!wordFailed_)
      LogInfo("\n%s.. menu record %s: no %s after line %d, the default 0 is kept\n",
              MixDateCh(0, 0, 1), path_, what, line_);
    wordFailed_ = true;
    return 0;
  }

 private:
  std::istream& in_;
  // Only the pointer is kept, so the caller's path must outlive this object.
  const char* path_;
  int line_ = 1;
  bool ended_ = false;
  bool wordFailed_ = false;
};

// A binary record shorter than its three header words, values, flag word
// and four floats is logged; its missing values read 0.
void LogIfShort(const ByteLenta& t, unsigned need, const char* path) {
  // The callers need 12 + 70 + 4 + 16 = 102 bytes for a frame and 12 + 276 + 4 + 16 = 308 for a
  // button, whose values are 32-bit in the file. A short record is still loaded.
  if (t.size >= need) return;
  LogInfo("\n%s.. menu record %s: %u bytes, %u needed; the missing values keep the default 0\n",
          MixDateCh(0, 0, 1), path, t.size, need);
}

template <typename T>
T ReadOr0(std::istream& in) {
  T v = 0;
  if (!(in >> v)) return 0;
  return v;
}

// Screen fractions outside -4..4 (or not numbers) read 0, logged once a
// record: they would not convert to pixels.
void FixFractions(float (&fl)[4], const char* path) {
  bool bad = false;
  for (float& f : fl) {
    // Written as a test for good values, because a NaN fails both comparisons and so falls through
    // to the 0 below.
    if (f >= -4 && f <= 4) continue;
    f = 0;
    bad = true;
  }
  if (bad)
    LogInfo("\n%s.. menu record %s: screen fraction outside -4..4, read as 0\n",
            MixDateCh(0, 0, 1), path);
}

// Appends the button values as the cache holds them: every value fits 16
// bits (the readers refuse others), the flag is kept as 0 / 1.
void TapeKno(const t_MenuKno& k, int flag) {
  // _MenuLoadBinBlock reads back exactly this order: values, flag, fractions. The callers tape
  // before UpdateGabarPlus, so the cache holds the record's numbers and not pixels of one screen
  // size.
  for (int i = 0; i < kKnoN; ++i) specMenuBL.ShortWrite(static_cast<short>(k.n[i]), 1);
  specMenuBL.ShortWrite(static_cast<short>(flag != 0 ? 1 : 0), 1);
  for (float f : k.Fl) specMenuBL.FloWrite(f, 1);
}

int English() { return org2n[org2::EngText] != 0; }

// Frees a record's value array.
template <typename T>
void FreeValues(T*& n) {
  // Nulling the pointer lets Sbros_n be followed by the destructor or by New_n without a second
  // delete of the same array.
  delete[] n;
  n = nullptr;
}

// Replaces a record's value array by count zeroes; 0 when count is not
// positive or the memory is short.
template <typename T>
int NewValues(T*& n, int count) {
  FreeValues(n);
  if (count <= 0) return 0;
  // The trailing () zeroes the array, so a record that was never loaded has Status 0.
  n = new (std::nothrow) T[count]();
  return n != nullptr;
}

}  // namespace

// ---- frames ----

t_MenuFrm::t_MenuFrm() : n(nullptr), Fl{0, 0, 0, 0} { New_n(kFrmN); }
t_MenuFrm::~t_MenuFrm() { Sbros_n(); }

void t_MenuFrm::Sbros_n() { FreeValues(n); }

int t_MenuFrm::New_n(int count) { return NewValues(n, count); }

int t_MenuFrm::LoadFromTxt(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string header;
  StreamReadLine(in, header);
  ValueLines lines(in, path);
  for (int i = 0; i < kFrmN; ++i) {
    // The value is taped before UpdateGabarPlus turns hint places into pixels. Taped afterwards,
    // it would be scaled again at the next load: 500 on a screen 800 wide gives 400, and a second
    // pass would give 320.
    n[i] = static_cast<short>(lines.Next());
    specMenuBL.ShortWrite(n[i], 1);
  }
  UpdateGabarPlus(0);
  // Set after the loop because parameter 0 also has a line in the file, which would overwrite it.
  n[tMenuFrm::Status] = 1;
  return 1;
}

int t_MenuFrm::LoadBin(const char* path, const char* tag) {
  ByteLenta t;
  if (!GetByteLenta(t, path, "", tag, 0)) return 0;
  LogIfShort(t, 12 + 2 * kFrmN + 4 + 16, path);
  // The three header words are read only to move on to the values.
  t.IntRead(1);
  t.UIntRead(1);
  t.IntRead(1);
  for (int i = 0; i < kFrmN; ++i) {
    n[i] = static_cast<short>(t.ShortRead(1));
    specMenuBL.ShortWrite(n[i], 1);
  }
  // The flag word is skipped to reach the fractions; a frame is always laid out with flag 0 here.
  t.IntRead(1);
  for (float& f : Fl) f = t.FloRead(1);
  FixFractions(Fl, path);
  UpdateGabarPlus(0);
  n[tMenuFrm::Status] = 1;
  return 1;
}

// Must run once per load: the hint places are converted in place, so a second call would scale
// pixels as if they were thousandths. X, Y, W and H are overwritten whatever the record held.
void t_MenuFrm::UpdateGabarPlus(int flag) {
  using namespace tMenuFrm;
  const int sw = Ekran.W, sh = Ekran.H;
  n[X] = 0;
  n[Y] = 0;
  n[W] = static_cast<short>(sw);
  n[H] = static_cast<short>(sh);
  if (flag != 0) {
    n[X] = static_cast<short>(static_cast<int>(sw * Fl[0]));
    n[Y] = static_cast<short>(static_cast<int>(sh * Fl[1]));
    n[W] = static_cast<short>(static_cast<int>(sw * Fl[2]));
    n[H] = static_cast<short>(static_cast<int>(sh * Fl[3]));
  }
  n[Hint1_X] = static_cast<short>(sw * n[Hint1_X] / 1000);
  n[Hint2_X] = static_cast<short>(sw * n[Hint2_X] / 1000);
  // A negative Y puts the hint inside the hint bar, hint 1 at about two thirds of its height and
  // hint 2 at one third. With a bar height of 60 that is 40 and 20.
  n[Hint1_Y] = static_cast<short>(n[Hint1_Y] < 0 ? menu::HintBarH - menu::HintBarH / 3
                                                 : sh * n[Hint1_Y] / 1000);
  n[Hint2_Y] = static_cast<short>(n[Hint2_Y] < 0 ? menu::HintBarH / 3 : sh * n[Hint2_Y] / 1000);
}

namespace {
// Prints a hint line chosen by language, cut by `hide` characters at both ends.
void PrintHint(int x, int y, int language, short engGru, short engNom, short locGru, short locNom,
               short mid, short font, int hide) {
  const int eng = language == 1 ? 1 : (language == -1 ? 0 : English());
  const short group = eng ? engGru : locGru;
  const short line = eng ? engNom : locNom;
  Print2D(static_cast<short>(x), static_cast<short>(y), mid != 0 ? 1 : 0, 0, font, group, line,
          static_cast<short>(hide), static_cast<short>(hide), 0);
}

void MixHint(int r, int g, int b, int hr, int hg, int hb, int& outR, int& outG, int& outB,
             int mode) {
  // For c = 200 and h = 100, mode 1 gives 155 and ignores c, mode 2 gives 150, and any other mode
  // gives 300, clamped to 255.
  auto mix = [mode](int c, int h) {
    const int v = mode == 1 ? 255 - h : (mode == 2 ? (c + h) / 2 : c + h);
    return v < 0 ? 0 : (v > 255 ? 255 : v);
  };
  outR = mix(r, hr);
  outG = mix(g, hg);
  outB = mix(b, hb);
}
}  // namespace

int t_MenuFrm::Hint1_Print(int x, int y, int language) {
  // The text comes from the menu::NowHint1 globals, which the frame does not own; the frame
  // supplies only centring and font.
  if (menu::NowHint1_E <= 0) return 0;
  PrintHint(x, y, language, menu::NowHint1_EngTBufGru, menu::NowHint1_EngTBufNom,
            menu::NowHint1_LocTBufGru, menu::NowHint1_LocTBufNom, n[tMenuFrm::Hint1_Mid],
            n[tMenuFrm::Hint1_Font], Hint1_Hide);
  return 1;
}

int t_MenuFrm::Hint2_Print(int x, int y, int language) {
  if (menu::NowHint2_E <= 0) return 0;
  PrintHint(x, y, language, menu::NowHint2_EngTBufGru, menu::NowHint2_EngTBufNom,
            menu::NowHint2_LocTBufGru, menu::NowHint2_LocTBufNom, n[tMenuFrm::Hint2_Mid],
            n[tMenuFrm::Hint2_Font], Hint2_Hide);
  return 1;
}

void t_MenuFrm::MixColor_Hint1(int r, int g, int b, int& outR, int& outG, int& outB,
                               int mode) const {
  MixHint(r, g, b, n[tMenuFrm::Hint1_R], n[tMenuFrm::Hint1_G], n[tMenuFrm::Hint1_B], outR, outG,
          outB, mode);
}

void t_MenuFrm::MixColor_Hint2(int r, int g, int b, int& outR, int& outG, int& outB,
                               int mode) const {
  MixHint(r, g, b, n[tMenuFrm::Hint2_R], n[tMenuFrm::Hint2_G], n[tMenuFrm::Hint2_B], outR, outG,
          outB, mode);
}

// ---- buttons ----

t_MenuKno::t_MenuKno() : n(nullptr), Tms(0), Fl{0, 0, 0, 0} { New_n(kKnoN); }
t_MenuKno::~t_MenuKno() { Sbros_n(); }

void t_MenuKno::Sbros_n() { FreeValues(n); }

int t_MenuKno::New_n(int count) { return NewValues(n, count); }

int t_MenuKno::LoadFromTxt(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string header;
  StreamReadLine(in, header);
  ValueLines lines(in, path);
  for (int i = 0; i < kKnoN; ++i) n[i] = lines.Next();
  // The flag and the fractions follow the value lines in the same stream, so all 69 lines must be
  // consumed before they are read.
  const int flag = lines.Word<int>("geometry flag");
  for (float& f : Fl) f = lines.Word<float>("screen fraction");
  FixFractions(Fl, path);
  // Taped after the fractions are checked but before the geometry step, so a later start can
  // compute the rectangle for its own screen size.
  TapeKno(*this, flag);
  UpdateGabarPlus(flag);
  Tms = gMilli;
  n[tMK::Status] = 1;
  return 1;
}

int t_MenuKno::LoadBin(const char* path, const char* tag) {
  ByteLenta t;
  if (!GetByteLenta(t, path, "", tag, 0)) return 0;
  LogIfShort(t, 12 + 4 * kKnoN + 4 + 16, path);
  t.IntRead(1);
  t.UIntRead(1);
  t.IntRead(1);
  for (int i = 0; i < kKnoN; ++i) {
    // The binary record stores 32-bit values while the tape keeps 16. An unchecked larger value
    // would come back from the cache as a different number.
    n[i] = t.IntRead(1);
    if (n[i] >= -32768 && n[i] <= 32767) continue;
    LogInfo("\n%s.. menu record %s: value %d is %d, no 16-bit number; the default 0 is kept\n",
            MixDateCh(0, 0, 1), path, i, n[i]);
    n[i] = 0;
  }
  const int flag = t.IntRead(1);
  for (float& f : Fl) f = t.FloRead(1);
  FixFractions(Fl, path);
  TapeKno(*this, flag);
  UpdateGabarPlus(flag);
  Tms = gMilli;
  n[tMK::Status] = 1;
  return 1;
}

// With flag 0 the rectangle stays as the record gave it, in pixels. With a non-zero flag a width
// fraction of 0.25 on a screen 1024 wide gives 256. Everything is derived from Fl and the
// rectangle, so unlike the frame version this can be repeated.
void t_MenuKno::UpdateGabarPlus(int flag) {
  if (flag != 0) {
    n[tMK::X] = static_cast<int>(Ekran.W * Fl[0]);
    n[tMK::Y] = static_cast<int>(Ekran.H * Fl[1]);
    n[tMK::W] = static_cast<int>(Ekran.W * Fl[2]);
    n[tMK::H] = static_cast<int>(Ekran.H * Fl[3]);
  }
  UpdateTitulCoord();
}

namespace {
// Cuts a value to 16 bits for Print2D; it does not clamp.
short S16(int v) { return static_cast<short>(v); }
// Sum of two record values, wrapping: any values a record holds add safely.
int AddW(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
}  // namespace

// The anchor is the middle of the button or its X, Y corner, per axis: X 100 and W 51 give 125
// when centred. Call it again after changing the rectangle, since the title prints use the stored
// anchor.
void t_MenuKno::UpdateTitulCoord() {
  n[tMK::Ttl_X] = n[tMK::Ttl_WMid] > 0 ? AddW(n[tMK::X], n[tMK::W] / 2) : n[tMK::X];
  n[tMK::Ttl_Y] = n[tMK::Ttl_HMid] > 0 ? AddW(n[tMK::Y], n[tMK::H] / 2) : n[tMK::Y];
}

void t_MenuKno::TitulPrint() {
  TitulPrint2(menu::TBufGruForKnoTituls, English() ? n[tMK::Ttl_EngTBufNom] : n[tMK::Ttl_LocTBufNom]);
}

// The offsets are added at print time and not stored, so TtlDPrint can use the same anchor with
// offsets of its own.
void t_MenuKno::TitulPrint2(int group, int line) {
  Print2D(S16(AddW(n[tMK::Ttl_X], n[tMK::Ttl_PlusX])), S16(AddW(n[tMK::Ttl_Y], n[tMK::Ttl_PlusY])),
          n[tMK::Ttl_WMid] != 0 ? 1 : 0, n[tMK::Ttl_HMid] != 0 ? 1 : 0, S16(n[tMK::Ttl_Font]),
          S16(group), S16(line), 0, 0, 0);
}

// Passes the centring values on as they are, where TitulPrint2 first reduces them to 0 or 1.
void t_MenuKno::TitulPrintAlter(int group, int line) {
  Print2D(S16(AddW(n[tMK::Ttl_X], n[tMK::Ttl_PlusX])), S16(AddW(n[tMK::Ttl_Y], n[tMK::Ttl_PlusY])),
          S16(n[tMK::Ttl_WMid]), S16(n[tMK::Ttl_HMid]), S16(n[tMK::Ttl_Font]), S16(group),
          S16(line), 0, 0, 0);
}

// Prints from the button's own corner, without the anchor, the offsets or centring.
void t_MenuKno::TitulPrintAlterBort(int group, int line) {
  Print2D(S16(n[tMK::X]), S16(n[tMK::Y]), 0, 0, S16(n[tMK::Ttl_Font]), S16(group), S16(line), 0,
          0, 0);
}

// Prints the same title line a second time, with its own font and offset from the shared anchor.
void t_MenuKno::TtlDPrint() {
  if (n[tMK::TtlD_Font] < 0) return;
  const int line = English() ? n[tMK::Ttl_EngTBufNom] : n[tMK::Ttl_LocTBufNom];
  Print2D(S16(AddW(n[tMK::Ttl_X], n[tMK::TtlD_PlusX])), S16(AddW(n[tMK::Ttl_Y], n[tMK::TtlD_PlusY])),
          n[tMK::Ttl_WMid] != 0 ? 1 : 0, n[tMK::Ttl_HMid] != 0 ? 1 : 0, S16(n[tMK::TtlD_Font]),
          menu::TBufGruForKnoTituls, S16(line), 0, 0, 0);
}

// Picture 0 is a valid choice; only a negative pic falls back to the normal look, where group -1
// switches texturing off.
void t_MenuKno::KeyTex(int pic) {
  if (pic >= 0)
    Tex_KombiCase(1, menu::PixGruForKno, pic, -1, 0);
  else if (n[tMK::NormVid_TexGru] == -1)
    Tex_KombiCase(0, -1, 0, -1, 0);
  else
    Tex_KombiCase(1, n[tMK::NormVid_TexGru], n[tMK::NormVid_TexNom], -1, 0);
}

// For d of 0 or less the current GL colour stays, which also avoids a division by zero. R = 200
// with d = 2 gives 100.
void t_MenuKno::KeyColor(int d) {
  if (d <= 0) return;
  glColor4ub(static_cast<GLubyte>(n[tMK::R] / d), static_cast<GLubyte>(n[tMK::G] / d),
             static_cast<GLubyte>(n[tMK::B] / d), 255);
}

void t_MenuKno::PlayZvu(int chain, int group, int buffer) {
  if (chain < 0 || chain > 1 || buffer < 0 || NotSound()) return;
  ZSrcChain_Play(chain, group, buffer, 1.0f, 1.0f);
}

// Rise and push use different chain indexes, 0 and 1.
void t_MenuKno::PlayZvuRise() { PlayZvu(0, menu::ZvuGruForKno, n[tMK::ZvuBufNom_Rise]); }
void t_MenuKno::PlayZvuPush() { PlayZvu(1, menu::ZvuGruForKno, n[tMK::ZvuBufNom_Push]); }

int t_MenuKno::MigNormProc() {
  // The flip needs more than the full interval: with Tms 1000 and interval 500 it comes at 1501.
  // Tms then takes the current time, so a late call flips once and does not catch up. A button
  // from the cache starts at Tms 0 and usually flips on its first call.
  if (static_cast<unsigned>(n[tMK::Mark_MigInterval]) + Tms < gMilli) {
    Tms = gMilli;
    n[tMK::MarkOn] = n[tMK::MarkOn] != 0 ? 0 : 1;
  }
  return n[tMK::MarkOn];
}

// ---- lists and cache ----

namespace {

// Always answers 0, so a caller can log and fail in one return statement.
int SborFails(const char* what, const char* list, const char* why) {
  LogInfo("\n%s.. %s(%s): %s\n", MixDateCh(0, 0, 1), what, list, why);
  return 0;
}

template <typename Rec>
int LoadSbor(const char* what, const char* list, Rec*& arr, short& last, int minCount) {
  std::ifstream in(list, std::ios::binary);
  if (!in) return SborFails(what, list, "cannot open the list");
  std::string line;
  StreamReadLine(in, line);
  // Read as a short, so a count above 32767 fails to parse and is refused as "no entries".
  const int count = ReadOr0<short>(in);
  // Without this the first title read would get the rest of the count line.
  StreamEatLineEnd(in);
  if (count <= 0) return SborFails(what, list, "no entries");
  if (count < minCount) {
    LogInfo("\n%s.. %s(%s): %d entries, at least %d needed\n", MixDateCh(0, 0, 1), what, list,
            count, minCount);
    return 0;
  }
  // The count checks come first, so a list that fails them leaves the old array in place. From
  // here on the old records are gone.
  delete[] arr;
  arr = new (std::nothrow) Rec[count];
  if (arr == nullptr) {
    last = -1;
    return SborFails(what, list, "no memory");
  }
  // Set before the entries are read, so it matches the array even when a later entry fails.
  // Records not reached by then stay zeroed.
  last = static_cast<short>(count - 1);
  specMenuBL.ShortWrite(static_cast<short>(count), 1);
  for (int e = 0; e < count; ++e) {
    std::string title, file, tag;
    int index = 0, kind = 0;
    if (!StreamReadLine(in, title)) return SborFails(what, list, "entry title missing");
    if (!(in >> index >> kind)) return SborFails(what, list, "entry index or kind missing");
    StreamEatLineEnd(in);
    if (!StreamReadLine(in, file) || !StreamReadLine(in, tag))
      return SborFails(what, list, "entry name lines missing");
    file = TextTrimS(file);
    tag = TextTrimS(tag);
    // Entries may come in any order, as the index picks the record. A repeated index loads over
    // the earlier record.
    if (index < 0 || index >= count) {
      LogInfo("\n%s.. %s(%s): index %d outside 0..%d\n", MixDateCh(0, 0, 1), what, list, index,
              count - 1);
      return 0;
    }
    // The index must go onto the tape before the record loader appends its values, as the cache
    // reader expects. If the load fails, the tape holds only part of a list.
    specMenuBL.ShortWrite(static_cast<short>(index), 1);
    // A non-zero kind means a text record; the tag matters only for binary ones, but its line must
    // be there for both.
    const int ok = kind != 0 ? arr[index].LoadFromTxt(file.c_str())
                             : arr[index].LoadBin(file.c_str(), tag.c_str());
    if (!ok) {
      LogInfo("\n%s.. %s(%s): record %s not read\n", MixDateCh(0, 0, 1), what, list, file.c_str());
      return 0;
    }
  }
  return 1;
}

int CacheFails(const char* path, const char* why) {
  LogInfo("\n%s.. _MenuLoadBinBlock(%s): %s, the lists are read\n", MixDateCh(0, 0, 1), path, why);
  return 0;
}

}  // namespace

int _Menu_Sbor::Frms_LoadSbor(const char* list) {
  menu::TF = nullptr;  // the frames array is replaced
  // Starts the tape afresh, so the frame list must be loaded before the button list, which only
  // appends. In the other order the buttons would be lost from the tape.
  specMenuBL.Sbros();
  return LoadSbor("_Menu_Sbor::Frms_LoadSbor", list, menu::pFrms, menu::pFrms_Last, 1);
}

int _Menu_Sbor::Knopki_LoadSbor(const char* list) {
  return LoadSbor("_Menu_Sbor::Knopki_LoadSbor", list, menu::pKnopki, menu::pKnopki_Last,
                  menu::KnoMinCount);
}

void _Menu_Sbor::DestroyMenu0() {
  menu::TF = nullptr;
  delete[] menu::pFrms;
  menu::pFrms = nullptr;
  menu::pFrms_Last = -1;
  delete[] menu::pKnopki;
  menu::pKnopki = nullptr;
  menu::pKnopki_Last = -1;
}

int _MenuLoadBinBlock(const char* path) {
  ByteLenta& t = specMenuBL;
  t.pos = 0;
  if (!GetByteLenta(t, path, "", "", 0)) return 0;
  const int f = t.ShortRead(1);
  if (f <= 0) return CacheFails(path, "no frames");
  // From here a refusal no longer leaves the menu as it was: the frames are already replaced, so
  // after a 0 the caller has to read both lists.
  menu::TF = nullptr;
  delete[] menu::pFrms;
  menu::pFrms = new (std::nothrow) t_MenuFrm[f];
  menu::pFrms_Last = static_cast<short>(menu::pFrms ? f - 1 : -1);
  if (menu::pFrms == nullptr) return CacheFails(path, "no memory");
  for (int e = 0; e < f; ++e) {
    const int index = t.ShortRead(1);
    if (index < 0 || index >= f) return CacheFails(path, "frame index out of range");
    t_MenuFrm& r = menu::pFrms[index];
    for (int i = 0; i < kFrmN; ++i) r.n[i] = static_cast<short>(t.ShortRead(1));
    // The cached hint places are still in thousandths, so this one conversion fits them to the
    // current screen.
    r.UpdateGabarPlus(0);
    r.n[tMenuFrm::Status] = 1;
  }
  const int k = t.ShortRead(1);
  if (k <= 0) return CacheFails(path, "no buttons");
  if (k < menu::KnoMinCount) return CacheFails(path, "too few buttons");
  // The button count lies behind the frames, so the size can only be checked here, before the old
  // buttons are freed. With 10 frames and 58 buttons it must be 4 + 720 + 9164 = 9888 bytes.
  if (t.size != static_cast<unsigned>(4 + kFrmEntry * f + kKnoEntry * k))
    return CacheFails(path, "wrong size");
  delete[] menu::pKnopki;
  menu::pKnopki = new (std::nothrow) t_MenuKno[k];
  menu::pKnopki_Last = static_cast<short>(menu::pKnopki ? k - 1 : -1);
  if (menu::pKnopki == nullptr) return CacheFails(path, "no memory");
  for (int e = 0; e < k; ++e) {
    const int index = t.ShortRead(1);
    if (index < 0 || index >= k) return CacheFails(path, "button index out of range");
    t_MenuKno& r = menu::pKnopki[index];
    for (int i = 0; i < kKnoN; ++i) r.n[i] = t.ShortRead(1);
    const int flag = t.ShortRead(1);
    for (float& v : r.Fl) v = t.FloRead(1);
    FixFractions(r.Fl, path);
    // Uses the flag from the cache, so buttons given by fractions follow the current screen size.
    r.UpdateGabarPlus(flag);
    r.n[tMK::Status] = 1;
  }
  return 1;
}

void _MenuSaveBinBlock(const char* path) {
  specMenuBL.pos = 0;
  // With an empty tape or no path nothing is written or logged. The tape is a whole cache only
  // after both lists have loaded.
  if (specMenuBL.data == nullptr || path == nullptr) return;
  // Whole or not at all: a cut cache never takes the place of the old one.
  const ByteLenta& t = specMenuBL;
  if (!t.ReplaceFile(path))
    LogInfo("\n%s.. _MenuSaveBinBlock(%s): not written (%u bytes); the lists are read again "
            "next start\n",
            MixDateCh(0, 0, 1), path, t.size);
}
