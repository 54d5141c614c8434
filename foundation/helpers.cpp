// Number, text, date and random helpers.
#include "foundation/helpers.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "foundation/switches.h"

// General helpers for clamping, number and bit conversion, random values, text and date stamps.
// Most work on their arguments alone, but some leave results in the globals below, which the next
// call overwrites. A stamp runs from SysNow through SysDateString and SysTimeString to MixDateCh,
// which joins the halves in general_datetime. sys_normTable holds zeros until sysBuildNormTable
// has run.
t_Str256 GlobalFileName00, game_start_dir0, game_sys_dir0, game_user_dir0;
t_Str128 general_datetime, wfont_list0, proektor_list0, general_zvu_list0;
// GetMyBits fills slots 1 to 8, highest bit first, and leaves slot 0 alone.
short MyBits[9];
unsigned char sys_normTable[255][2];
float Glob_SubPolyFontR, Glob_SubPolyFontG, Glob_SubPolyFontB, Glob_SubPolyFontA;
float Glob_FroPolyFontR, Glob_FroPolyFontG, Glob_FroPolyFontB, Glob_FroPolyFontA;

void t_Str256::Clear() { std::memset(s, 0, sizeof s); }
void t_Str128::Clear() { std::memset(s, 0, sizeof s); }

// ---- Clamps, ranges and rounding ----

int Trambuem(int lo, int& v, int hi) {
  // The result tells whether v was changed. Only one bound is applied, so with lo 5, hi 3 and v 4
  // the answer is 5.
  if (v < lo) {
    v = lo;
    return 1;
  }
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

int TrambuemSh(short lo, short& v, short hi) {
  if (v < lo) {
    v = lo;
    return 1;
  }
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

int TrambuemFlo(float lo, float& v, float hi) {
  // A NaN fails both comparisons and passes through unchanged with result 0.
  if (lo > v) {
    v = lo;
    return 1;
  }
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

void ZnaToRange(int lo, int& v, int hi) {
  // Both bounds are applied in turn, so hi wins when the range is reversed: lo 5, hi 3 and v 4 end
  // at 3, unlike Trambuem.
  if (v < lo) v = lo;
  if (v > hi) v = hi;
}

int ZnaNonShort(int v) { return (v >= 32768 || v < -32768) ? 1 : 0; }

int FloZnaHiRub(float& v, float hi) {
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

int FloZnaLowRub(float& v, float lo) {
  if (lo > v) {
    v = lo;
    return 1;
  }
  return 0;
}

float FloTramb(float lo, float v, float hi) {
  if (v <= lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

void FloAddPro(float& v, float step, float lo, float hi) {
  v = v + step;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
}

void FloAddPro1(float& v, float step) { FloAddPro(v, step, 0.0f, 1.0f); }

// Corrects by one turn at most, so v should start within 0 to 360 and step should not exceed a
// turn either way. 350 + 20 gives 10; exactly 360 stays 360.
void FloAddRang360(float& v, float step) {
  v = v + step;
  if (v < 0) v = v + 360.0f;
  if (v > 360.0f) v = v - 360.0f;
}

// Same single correction for a ring of length hi - lo. For -180 to 180, 170 + 20 = 190 becomes
// -170. Both ends are kept as they are, and a step longer than the ring can leave v outside.
void TralFloRing(float step, float lo, float& v, float hi) {
  v = v + step;
  if (v > hi)
    v = v - (hi - lo);
  else if (v < lo)
    v = v + (hi - lo);
}

void TralFloRing2(float step, float lo, float* v, float hi) {
  if (v) TralFloRing(step, lo, *v, hi);
}

float GetDrobPerc(float lo, float hi, float v) {
  if (lo > v) return 0.0001f;
  if (v > hi) return 1.0f;
  const float onePercent = (hi - lo) / 100.0f;
  const float percent = v / onePercent;
  return percent / 100.0f;
}

// The result is an offset above the smaller of a and b, not a value between them. With t 0.25,
// going from 10 to 4 gives 6 - 1.5 = 4.5, and from 4 to 10 gives 1.5; adding 4 yields the points
// 8.5 and 5.5.
float FloGetFrom(float t, float a, float b) {
  if (a > b) return (a - b) - (a - b) * t;
  return t * (b - a);
}

// The bound is the decimal 0.00001: the float nearest it lies below and is refused.
float divpro(float v) { return std::fabs(v) < 0.00001 ? 1.0f : v; }
// A divisor near zero gives 1 instead of an infinity, matching divpro.
float divpro1(float v) { return std::fabs(v) < 0.00001 ? 1.0f : 1.0f / v; }

// Cuts decimals towards zero, it does not round. Mode 100 keeps two: 2.678 becomes 267.8, then
// 267, then 2.67, and -2.678 becomes -2.67. Mode 0 keeps whole numbers; a mode not listed leaves v
// untouched.
void FloOkrugl4(float& v, int mode) {
  float factor;
  switch (mode) {
    case 0: factor = 1.0f; break;
    case 1:
    case 10: factor = 10.0f; break;
    case 100: factor = 100.0f; break;
    case 1000: factor = 1000.0f; break;
    case 10000: factor = 10000.0f; break;
    default: return;
  }
  const float scaled = v * factor;
  const float whole = std::trunc(scaled);
  v = whole / factor;
}

// ---- Flags and swaps ----

void SwapInt(int& v) { v = (v == 0) ? 1 : 0; }
void SwapShort(short& v) { v = (v == 0) ? 1 : 0; }
void SwapByte(unsigned char& v) { v = (v == 0) ? 1 : 0; }
// Here a negative value counts as off: -1 becomes 1, while SwapInt turns -1 into 0. The new value
// is also returned.
int SwapIntFlg(int& v) { return v = (v <= 0) ? 1 : 0; }
short SwapShortFlg(short& v) { return v = (v <= 0) ? 1 : 0; }
unsigned char SwapByteFlg(unsigned char& v) { return v = (v == 0) ? 1 : 0; }

// Copies raw bytes, so any two 4-byte values can be exchanged without conversion, whatever their
// types.
void Swap4ByteVars(void* a, void* b) {
  static unsigned char tmp[4];
  std::memcpy(tmp, a, 4);
  std::memcpy(a, b, 4);
  std::memcpy(b, tmp, 4);
}

int GetRepInt(int& v, int n) {
  const int old = v;
  v = n;
  return old;
}

short GetRepShort(short& v, short n) {
  const short old = v;
  v = n;
  return old;
}

// ---- Bits, numbers and small geometry ----

void GetMyBits(int n) {
  // Too large a number leaves MyBits as the previous call set it, while a negative one clears
  // slots 1 to 8.
  if (n >= 256) return;
  for (int k = 1; k <= 8; ++k) MyBits[k] = 0;
  if (n < 0) return;
  // For n = 5 slots 6 and 8 become 1, the bits worth 4 and 1.
  for (int k = 1; k <= 8; ++k) MyBits[k] = (n >> (8 - k)) & 1;
}

unsigned char GetByte_From8Bits(unsigned char b7, unsigned char b6, unsigned char b5,
                                unsigned char b4, unsigned char b3, unsigned char b2,
                                unsigned char b1, unsigned char b0) {
  // The arguments come highest bit first; reversing them here makes the index equal the bit
  // number. Any nonzero argument sets its bit.
  const unsigned char b[8] = {b0, b1, b2, b3, b4, b5, b6, b7};
  unsigned r = 0;
  for (int k = 0; k < 8; ++k)
    if (b[k]) r |= 1u << k;
  return static_cast<unsigned char>(r);
}

unsigned LoadUINT_4Simbols(const char* s) {
  if (!s) return 0;
  unsigned r = 0;
  // The first character lands in the lowest byte, so "AB" gives 0x4241. The cast to unsigned char
  // stops characters above 127 from spreading sign bits into the higher bytes.
  for (int k = 0; k < 4 && s[k]; ++k) r |= static_cast<unsigned>(static_cast<unsigned char>(s[k])) << (8 * k);
  return r;
}

void Get_MinutSekMil(int ms, int& min, int& sec, int& milli) {
  // 125250 ms gives 2 min, 5 sec, 250 milli. Minutes run past 59, as there is no hours part; zero
  // or negative input clears all three.
  if (ms > 0) {
    min = ms / 60000;
    sec = (ms / 1000) % 60;
    milli = ms % 1000;
  } else {
    min = sec = milli = 0;
  }
}

// These four treat a as a cell number in an n by n grid stored row after row, and return the first
// and last cell of its row, its column, and the last cell of that column. With n = 10 and a = 37
// they give 30, 39, 7 and 97. A zero n returns 0 instead of dividing by it.
int TerraGrid_GetNearMinZ(int a, int n) { return n ? n * (a / n) : 0; }
int TerraGrid_GetNearMaxZ(int a, int n) { return n ? n * (a / n) + n - 1 : 0; }
int TerraGrid_GetNearMinX(int a, int n) { return n ? a - n * (a / n) : 0; }
int TerraGrid_GetNearMaxX(int a, int n) { return n ? n * (n - 1) + TerraGrid_GetNearMinX(a, n) : 0; }

float LenVec3f(float x, float y, float z) { return sqrtf(x * x + y * y + z * z); }
float MidFlo3(float a, float b, float c) { return (a + b + c) / 3.0f; }
// s is a slope, not an angle: 1 gives about 45 degrees.
float UgD_FromVec(float s) { return static_cast<float>(std::atan(static_cast<double>(s))) * 57.2958f; }
float UgR_FromVec(float s) { return static_cast<float>(std::atan(static_cast<double>(s))); }

// Fast approximation of 1 / sqrt(x) for positive x. Integer arithmetic on the float's bits gives a
// first guess, and one Newton step sharpens it to within about 0.2 percent: 4 gives about 0.499,
// not exactly 0.5.
float rsqrtf(float x) {
  const float h = x * 0.5f;
  unsigned bits;
  std::memcpy(&bits, &x, 4);
  bits = 0x5F3759DFu - (bits >> 1);
  float y;
  std::memcpy(&y, &bits, 4);
  return (1.5f - h * y * y) * y;
}

int MathLog2(int n) {
  // n & (n - 1) clears the lowest set bit, so only a power of two leaves 0. 8 returns 3, 1 returns
  // 0 and 12 returns -1.
  if (n < 1 || (n & (n - 1)) != 0) return -1;
  int k = 0;
  while (n > 1) {
    n >>= 1;
    ++k;
  }
  return k;
}

float ABSf(float v) { return v < 0 ? -v : v; }
int ABSi(int v) { return v < 0 ? -v : v; }

void t3F3F(float (*dst)[3], const float (*src)[3], int n) {
  if (!dst || !src || n <= 0) return;
  // 12 is the size of three floats. The two arrays must not overlap, as memcpy requires.
  std::memcpy(dst, src, static_cast<size_t>(n) * 12);
}

namespace {
unsigned char SqrtMantissaTop(unsigned bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  const float r = sqrtf(f);
  unsigned rb;
  std::memcpy(&rb, &r, 4);
  // Dropping 15 of the 23 mantissa bits leaves the top 8; the mask removes the exponent above
  // them.
  return static_cast<unsigned char>((rb >> 15) & 0xFF);
}
}  // namespace

void sysBuildNormTable() {
  for (unsigned i = 0; i < 255; ++i) {
    // i fills the top 8 mantissa bits of a number starting at 1.0, or at 2.0 for the second
    // column, so the columns cover 1 to 2 and 2 to 4. Row 128 stands for 1.5, whose root 1.2247
    // stores 57. The table ends at row 254.
    sys_normTable[i][0] = SqrtMantissaTop((i << 15) + 0x3F800000u);
    sys_normTable[i][1] = SqrtMantissaTop((i << 15) + 0x40000000u);
  }
}

// ---- Random numbers ----

void Rand2Seed(unsigned seed) { std::srand(seed); }

int Rand2(int lo, int hi) {
  if (hi < lo) return lo;
  // Computed in 64 bits because hi - lo + 1 can overflow an int. Both ends can be drawn: 2 to 5
  // has a span of 4.
  const long long span = static_cast<long long>(hi) - lo + 1;
  return static_cast<int>(lo + std::rand() % span);
}

float Rand2F(float lo, float hi, int steps) {
  if (steps < 1) steps = 1;
  // The + 1 makes the draw start one step above lo and reach hi: 0 to 1 in 4 steps gives 0.25,
  // 0.5, 0.75 or 1.
  return static_cast<float>(std::rand() % steps + 1) * ((hi - lo) / static_cast<float>(steps)) + lo;
}

// ---- Colours and object kinds ----

void Color_SubPolyFont(float a, float r, float g, float b) {
  Glob_SubPolyFontR = r;
  Glob_SubPolyFontG = g;
  Glob_SubPolyFontB = b;
  Glob_SubPolyFontA = a;
}

void Color_FrontPolyFont(float a, float r, float g, float b) {
  Glob_FroPolyFontR = r;
  Glob_FroPolyFontG = g;
  Glob_FroPolyFontB = b;
  Glob_FroPolyFontA = a;
}

int Wrk_IsSnar(int kind) { return (kind >= 200 && kind <= 204) ? 1 : 0; }

int Wrks_GhostBody(unsigned short kind) {
  switch (kind) {
    case 3: case 8: case 10: case 14: case 403: case 420: case 805:
    case 1505: case 1510: case 1610: case 1620: case 1801:
      return 1;
    default:
      return 0;
  }
}

// ---- Text ----

std::string IntToS(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", n);
  return buf;
}

std::string IntToS(int n, int width) {
  // Padding applies to widths 2 to 7; other widths print the plain number. 42 at width 5 becomes
  // "00042", and a number longer than width is not cut.
  if (width < 2 || width > 7) return IntToS(n);
  int digits = 1;
  if (n >= 100000) digits = 6 + (n >= 1000000 ? 1 : 0);
  else if (n >= 10000) digits = 5;
  else if (n >= 1000) digits = 4;
  else if (n >= 100) digits = 3;
  else if (n >= 10) digits = 2;
  std::string r;
  if (width > digits) r.assign(static_cast<size_t>(width - digits), '0');
  return r + IntToS(n);
}

int SToInt(const std::string& s) { return std::atoi(s.c_str()); }
float SToFlo(const std::string& s) { return static_cast<float>(std::atof(s.c_str())); }

namespace {
std::string FormatV(size_t cap, const char* format, va_list args) {
  if (!format) return std::string();
  // Room for the largest cap in use, 300, plus the terminator. A new caller with a higher cap must
  // enlarge this first. Longer text is cut at cap characters.
  char buf[301];
  std::vsnprintf(buf, cap + 1, format, args);
  return buf;
}
}  // namespace

std::string vStrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string r = FormatV(199, format, args);
  va_end(args);
  return r;
}

std::string MixForString64(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string r = FormatV(64, format, args);
  va_end(args);
  return r;
}

std::string MixForString300(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string r = FormatV(300, format, args);
  va_end(args);
  return r;
}

std::string TextUpperS(const std::string& s) {
  std::string r = s;
  // Only ASCII letters change; code page 1251 letters pass through as they are.
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string TextLowerS(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string TextTrimS(const std::string& s) {
  // Only blanks and tabs are trimmed, so line ends at either side stay.
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string TextReplaceS(const std::string& s, const std::string& what, const std::string& with) {
  // An empty what would be found at 0 forever and the loop below would never end.
  if (what.empty() || s.size() > 32767) return s;
  if (s.find(what) == std::string::npos) return s;
  // Each occurrence is cut out of a working copy; its place in the result is
  // its place in the copy shifted by the replacements before it.
  std::vector<size_t> found;
  std::string work = s;
  for (size_t p = work.find(what); p != std::string::npos; p = work.find(what)) {
    // For "aXbXc" with X replaced by "YY", the first hit is 1; the second is at 2 in the shortened
    // copy and is stored as 2 + 1 * 2 = 4, its place after the first replacement.
    found.push_back(p + found.size() * with.size());
    work.erase(p, what.size());
  }
  std::string result = s;
  for (const size_t at : found)
    if (at <= result.size()) result.replace(at, what.size(), with);
  return result;
}

int TextPos(const char* s, const std::string& what, int from) {
  if (!s || from < 0) return -1;
  const std::string text(s);
  if (static_cast<size_t>(from) > text.size()) return -1;
  const size_t p = text.find(what, static_cast<size_t>(from));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

void SetFileName00(const std::string& s) {
  // An empty or one-character name is ignored and the old one stays.
  if (s.size() <= 1) return;
  GlobalFileName00.Clear();
  std::snprintf(GlobalFileName00.s, sizeof GlobalFileName00.s, "%s", s.c_str());
}

// ---- Date and time stamps ----

namespace {
bool g_fixedNow = false;
SysDateTime g_fixedUtc, g_fixedLocal;
}  // namespace

SysDateTime SysNow(bool local) {
  if (g_fixedNow) return local ? g_fixedLocal : g_fixedUtc;
  const std::time_t t = std::time(nullptr);
  std::tm tmv;
  if (local)
    localtime_r(&t, &tmv);
  else
    gmtime_r(&t, &tmv);
  // The tm fields count years from 1900 and months from 0.
  return SysDateTime{tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday,
                     tmv.tm_hour,        tmv.tm_min,     tmv.tm_sec};
}

namespace {

const char* const kMonthEng[12] = {"_Jan-", "_Feb-", "_Mar-", "_Apr-", "_May-", "_Jun-",
                                   "_Jul-", "_Aug-", "_Sep-", "_Okt-", "_Nov-", "_Dec-"};
// Code page 1251.
const char* const kMonthLoc[12] = {
    "_\xDF\xED\xE2-", "_\xD4\xE5\xE2-", "_\xCC\xE0\xF0-", "_\xC0\xEF\xF0-",
    "_\xCC\xE0\xE9-", "_\xC8\xFE\xED-", "_\xC8\xFE\xEB-", "_\xC0\xE2\xE3-",
    "_\xD1\xE5\xED-", "_\xCE\xEA\xF2-", "_\xCD\xEE\xFF-", "_\xC4\xE5\xEA-"};
}  // namespace

void SysClockSetFixed(const SysDateTime* utc, const SysDateTime* local) {
  // Two null pointers bring back the real clock. With one given, it serves for both UTC and local
  // time.
  g_fixedNow = utc || local;
  if (!g_fixedNow) return;
  g_fixedUtc = utc ? *utc : *local;
  g_fixedLocal = local ? *local : *utc;
}

std::string SysDateString(short mode, short english) {
  int m = mode;
  // Adding 1000 to a mode selects local time: 1002 is mode 2 in local time, plain 2 is UTC.
  // SysTimeString follows the same rule.
  const bool local = m >= 1000;
  if (local) m -= 1000;
  const bool eng = english != 0 || org2n[org2::EngText] != 0;
  const SysDateTime t = SysNow(local);
  char buf[64];
  switch (m) {
    case 1: {
      // A month outside 1 to 12, possible with a fixed clock, falls back to the first name instead
      // of reading past the table.
      const int mi = (t.month >= 1 && t.month <= 12) ? t.month - 1 : 0;
      std::snprintf(buf, sizeof buf, "%d%s%d", t.year, eng ? kMonthEng[mi] : kMonthLoc[mi], t.day);
      return buf;
    }
    case 2:
      // Fixed widths with the year first make these stamps sort by time when compared as text.
      return MixForString64("%04d_%02d_%02d_%02d_%02d_%02d", t.year, t.month, t.day, t.hour,
                            t.minute, t.second);
    case 3:
      return std::string();
    default:
      std::snprintf(buf, sizeof buf, "%d_m%d_%d", t.day, t.month, t.year);
      return buf;
  }
}

std::string SysTimeString(short mode) {
  int m = mode;
  const bool local = m >= 1000;
  if (local) m -= 1000;
  const SysDateTime t = SysNow(local);
  char buf[64];
  switch (m) {
    case 1: std::snprintf(buf, sizeof buf, "%dh_%dmin_%dsec", t.hour, t.minute, t.second); break;
    case 2: std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute); break;
    case -1: std::snprintf(buf, sizeof buf, "%d%d%d", t.hour, t.minute, t.second); break;
    default: std::snprintf(buf, sizeof buf, "%d_%dm_%ds", t.hour, t.minute, t.second); break;
  }
  return buf;
}

const char* MixDateCh(short dateMode, short timeMode, short english) {
  const char* marker;
  // The marker shows which halves are local: both, date only, time only or neither. Modes 1001 and
  // 1002 add up to 2003 and give "<Loc>".
  if (dateMode + timeMode >= 2000)
    marker = "<Loc>";
  else if (dateMode >= 1000)
    marker = "<DGr_";
  else if (timeMode >= 1000)
    marker = "_TGr>";
  else
    marker = "<Gr>";
  const std::string date = SysDateString(dateMode, english);
  const std::string time = SysTimeString(timeMode);
  general_datetime.Clear();
  std::snprintf(general_datetime.s, sizeof general_datetime.s, "%s%s%s", date.c_str(), marker,
                time.c_str());
  // The pointer stays valid, but the next call overwrites the text, so a caller that needs two
  // stamps must copy the first.
  return general_datetime.s;
}
