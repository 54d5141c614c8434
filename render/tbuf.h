// Text buffers, the 41 text groups and printing with the fonts.
#pragma once
#include <string>

struct ByteLenta;

// One text line of up to 100 characters with a colour code per character.
struct orgT_TBuf_ {
  static const short n_Bukv = 0;   // Stat: number of characters
  static const short n_DByte = 1;  // Stat: non-zero = not drawn
  static const short n_Last = 1;

  short* Stat;          // n_Last + 1 values
  char* Text;           // Capacity + 1, zero-terminated
  float* WFontWidth;    // WFontKlv + 1 cached widths in window fonts (0 = not measured)
  short* ProjWidth;     // ProjKlv + 1 cached widths in textured fonts
  unsigned char* Colors;  // Capacity + 1 colour codes
  short Capacity;       // 100
  short WFontKlv;       // 10
  short ProjKlv;        // 10

  orgT_TBuf_();
  ~orgT_TBuf_();
  orgT_TBuf_(const orgT_TBuf_&) = delete;
  orgT_TBuf_& operator=(const orgT_TBuf_&) = delete;

  void CopyOther(const orgT_TBuf_& other);
};

// Limits for centring: fonts above its WFontKlv / ProjKlv are never centred.
extern orgT_TBuf_ orgT_TBuf;

const int TBufGruKlv = 41;
extern orgT_TBuf_* gr_TBuf[TBufGruKlv];  // null = group not loaded
extern short gr_TBuf_Last[TBufGruKlv];   // last buffer index per group

// Font the editors print with (textured font 1).
const short EditorFont1 = 101;

// Creates group (0..40) with last + 1 empty buffers, freeing old ones; 1 / 0.
int gr_TBuf_Create(int group, int last);
// Frees one group (nothing outside 0..40) / every group.
void gr_TBuf_Sbros(int group);
void gr_TBuf_SbrosAll();

// 0 when the group is loaded; else logs, sets Main_Done and answers 1.
int TBufGruFail(int group);
int gr_TBuf_GetFreeGru();
int TBufGetNom(int group, int reserve);
void TBufClear(int group, int index);
void TBufClrBukv(int group, int index, int code, short start, short n);
void TBuf_1_CopyFrom_2(int group1, int index1, int group2, int index2);
int priv_TBufSetStat(int group, int index);
void TBufUpdate(int group, int index, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A text group file: a comment line, "group count", then pairs of lines
// (English, local) under their two indices. 1 loaded; 0 and a log line naming
// the file and what is wrong with it (a cut file leaves the group reset).
int LoadTBufGru(const std::string& path, int create);
void TBufFromLentaBlok(int group, int index, ByteLenta* tape, int position);
int TBufFromLenta_LenAndParse(int group, int index, ByteLenta* tape, int length, int parse);
int TBufFromLenta_IsSpecZnakChar(unsigned char c);

// Width of characters start .. length - cut - 1 in window font (windowFont)
// or textured font `font`; characters outside the font count 0.
int TBufWidth(short group, short index, short font, bool windowFont, short start, short cut);
// Unrounded width of the whole text in window font `font`, as PrintFX
// centres it (em units for an outline font); 0 for a bad buffer or font.
float TBufWidthF(short group, short index, short font);
// Calls the lists of characters start .. length - cut - 1 with the list base
// the caller set; characters outside first .. last are left out.
void TBufRunLists(short group, short index, short start, short cut, short first = 0, short last = 255);
void TBufRunLists_Colors(const orgT_TBuf_* buffer, short start, short cut, short first = 0,
                         short last = 255);
void Print_ProjAutoTexBind(int n);
// Font below 100: window font; 100 + n: textured font n.
void Print2D(short x, short y, short centre, short vcentre, short font, short group, short index,
             short start, short cut, short colours);
void Print3D(short windowFont, short font, short group, short index, short start, short cut,
             short colours);
void PrintFX(int frontFont, int group, int index, int centre, int backFont);
void PrintFX_Mix1(int message, float x, float y, float z);
void PrintFX_TBuf00(float x, float y, float z, float angleX, float angleY, float angleZ);

struct PrintSbor {
  static void NameLevel001(short x, short y, short group, short index);
  static void NameLevel002(short x, short y, short group, short index);
  static void InfoFPS1(short x, short y);
  static void LinesKmdGrid(short x1, short x2, short y, short index1, short group2, short index2);
};
