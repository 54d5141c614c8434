// Number, text, date and random helpers.
#pragma once
#include <cstdio>
#include <string>

struct t_Str256 {
  char s[256];
  void Clear();
};
struct t_Str128 {
  char s[128];
  void Clear();
};
extern t_Str256 GlobalFileName00, game_start_dir0, game_sys_dir0, game_user_dir0;
extern t_Str128 general_datetime, wfont_list0, proektor_list0, general_zvu_list0;

// Bits of a byte, entries 1..8 (entry 1 = bit 7); entry 0 unused.
extern short MyBits[9];
// 255 pairs of square-root mantissa bytes.
extern unsigned char sys_normTable[255][2];
// Colours of the 3D polygon font: under-layer and front.
extern float Glob_SubPolyFontR, Glob_SubPolyFontG, Glob_SubPolyFontB, Glob_SubPolyFontA;
extern float Glob_FroPolyFontR, Glob_FroPolyFontG, Glob_FroPolyFontB, Glob_FroPolyFontA;

// Clamps, ranges and rounding (1 = changed).
int Trambuem(int lo, int& v, int hi);
int TrambuemSh(short lo, short& v, short hi);
int TrambuemFlo(float lo, float& v, float hi);
void ZnaToRange(int lo, int& v, int hi);
int ZnaNonShort(int v);
int FloZnaHiRub(float& v, float hi);
int FloZnaLowRub(float& v, float lo);
float FloTramb(float lo, float v, float hi);
void FloAddPro(float& v, float step, float lo, float hi);
void FloAddPro1(float& v, float step);
void FloAddRang360(float& v, float step);
void TralFloRing(float step, float lo, float& v, float hi);
void TralFloRing2(float step, float lo, float* v, float hi);
float GetDrobPerc(float lo, float hi, float v);
float FloGetFrom(float t, float a, float b);
float divpro(float v);
float divpro1(float v);
void FloOkrugl4(float& v, int mode);

// Flags and swaps.
void SwapInt(int& v);
void SwapShort(short& v);
void SwapByte(unsigned char& v);
int SwapIntFlg(int& v);
short SwapShortFlg(short& v);
unsigned char SwapByteFlg(unsigned char& v);
void Swap4ByteVars(void* a, void* b);
int GetRepInt(int& v, int n);
short GetRepShort(short& v, short n);

// Bits, numbers and small geometry.
void GetMyBits(int n);
unsigned char GetByte_From8Bits(unsigned char b7, unsigned char b6, unsigned char b5,
                                unsigned char b4, unsigned char b3, unsigned char b2,
                                unsigned char b1, unsigned char b0);
unsigned LoadUINT_4Simbols(const char* s);
void Get_MinutSekMil(int ms, int& min, int& sec, int& milli);
int TerraGrid_GetNearMinZ(int a, int n);
int TerraGrid_GetNearMaxZ(int a, int n);
int TerraGrid_GetNearMinX(int a, int n);
int TerraGrid_GetNearMaxX(int a, int n);
float LenVec3f(float x, float y, float z);
float MidFlo3(float a, float b, float c);
float UgD_FromVec(float s);
float UgR_FromVec(float s);
float rsqrtf(float x);
int MathLog2(int n);
float ABSf(float v);
int ABSi(int v);
// Copies n float triples from src to dst.
void t3F3F(float (*dst)[3], const float (*src)[3], int n);
void sysBuildNormTable();

// Random numbers from rand(); Rand2Seed seeds it (srand).
void Rand2Seed(unsigned seed);
// lo + rand() % (hi - lo + 1); an empty range (hi < lo) gives lo.
int Rand2(int lo, int hi);
// One of `steps` equally spaced values above lo up to hi (steps below 1 count as 1).
float Rand2F(float lo, float hi, int steps);

// Colours and object kinds.
void Color_SubPolyFont(float a, float r, float g, float b);
void Color_FrontPolyFont(float a, float r, float g, float b);
int Wrk_IsSnar(int kind);
int Wrks_GhostBody(unsigned short kind);

// Text (single-byte Windows-1251).
std::string IntToS(int n);
std::string IntToS(int n, int width);
int SToInt(const std::string& s);
float SToFlo(const std::string& s);
std::string vStrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string MixForString64(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string MixForString300(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string TextUpperS(const std::string& s);
std::string TextLowerS(const std::string& s);
std::string TextTrimS(const std::string& s);
// Texts over 32767 characters come back unchanged.
std::string TextReplaceS(const std::string& s, const std::string& what, const std::string& with);
int TextPos(const char* s, const std::string& what, int from);
void SetFileName00(const std::string& s);

// Date and time stamps. Modes below 1000 use UTC, from 1000 local time.
std::string SysDateString(short mode, short english);
std::string SysTimeString(short mode);
// Date, marker and time into general_datetime; returns its text.
const char* MixDateCh(short dateMode, short timeMode, short english);

// Test seam: a fixed "now" for the stamps (null restores the real clock).
struct SysDateTime {
  int year, month, day, hour, minute, second;
};
void SysClockSetFixed(const SysDateTime* utc, const SysDateTime* local);
// The current date and time, local or UTC (the fixed one when set).
SysDateTime SysNow(bool local);
