// Menu frame and button records, their text and binary files and the menu cache.
#pragma once

struct ByteLenta;

// Frame parameter indexes (16-bit values).
namespace tMenuFrm {
const short Status = 0;  // 1 once loaded
const short Err = 1, E = 2, ScissorE = 3;  // not read
const short X = 4, Y = 5, W = 6, H = 7;    // the whole screen after loading
const short FonR = 8, FonG = 9, FonB = 10;  // background colour 0..255
const short FonEffCase = 11;                // background type, <= 0 none
const short FonTex1 = 12, FonTex2 = 13;
const short HintBarCase = 14;  // 0: no hint bar
// Hint positions: thousandths of the screen in the file, pixels after loading.
const short Hint1_X = 15, Hint1_Y = 16, Hint1_Mid = 17, Hint1_Font = 18;
const short Hint1_R = 19, Hint1_G = 20, Hint1_B = 21, Hint1_A = 22, Hint1_Blend = 23;
const short Hint2_X = 24, Hint2_Y = 25, Hint2_Mid = 26, Hint2_Font = 27;
const short Hint2_R = 28, Hint2_G = 29, Hint2_B = 30, Hint2_A = 31, Hint2_Blend = 32;
const short Person1Case = 33;
const short UpdateCase = 34;  // frame type of the per-frame procedure, 0 none
const short n_Last = 34;
}  // namespace tMenuFrm

// Button parameter indexes (32-bit values that the records keep within 16 bits).
namespace tMK {
const short Status = 0, Err = 1;
const short InFrm = 2, MultiFrm = 3, LogCase = 4, mList = 5;
const short NormVid_Case = 6, NormVid_TexGru = 7, NormVid_TexNom = 8;  // group -1: untextured
const short DsblVid_Case = 9, DsblVid_TexGru = 10, DsblVid_TexNom = 11;
const short SvetVid_Case = 12, SvetVid_TexGru = 13, SvetVid_TexNom = 14;
const short PushVid_Case = 15, PushVid_TexGru = 16, PushVid_TexNom = 17;
const short R = 18, G = 19, B = 20;
const short Mark_R = 21, Mark_G = 22, Mark_B = 23, Mark_A = 24, Mark_Blend = 25;
const short Mark = 26;              // 1, 3 outline; 2, 4 filled; 3, 4 blink
const short Mark_MigInterval = 27;  // blink half-period, ms
const short Mark_RectOrTex = 28, Mark_TexGru = 29, Mark_TexNom = 30;
const short Ttl_E = 31, Ttl_WMid = 32, Ttl_HMid = 33, Ttl_Font = 34;
const short Ttl_R = 35, Ttl_G = 36, Ttl_B = 37, Ttl_A = 38, Ttl_Blend = 39;
const short Ttl_PlusX = 40, Ttl_PlusY = 41;
const short Ttl_X = 42, Ttl_Y = 43;  // computed title anchor
const short TtlD_Font = 44;          // negative: no second print
const short TtlD_R = 45, TtlD_G = 46, TtlD_B = 47, TtlD_A = 48, TtlD_Blend = 49;
const short TtlD_PlusX = 50, TtlD_PlusY = 51;
const short Ttl_EngTBufNom = 52, Ttl_LocTBufNom = 53;  // lines of text group 3
const short Hint1_EngTBufNom = 54, Hint1_LocTBufNom = 55;  // negative: no hint
const short Hint2_EngTBufNom = 56, Hint2_LocTBufNom = 57;
const short ZvuBufNom_Rise = 58, ZvuBufNom_Push = 59;  // sound group 0; -1 silent
const short ZvuBufNom_Up = 60;
const short E = 61, RenderE = 62, PressOn = 63, MarkOn = 64;  // run-time
const short X = 65, Y = 66, W = 67, H = 68;  // pixels, origin bottom left
const short n_Last = 68;
}  // namespace tMK

// One menu frame.
struct t_MenuFrm {
  short* n;     // owned, tMenuFrm::n_Last + 1 values
  float Fl[4];  // from binary records only; no effect

  t_MenuFrm();
  ~t_MenuFrm();
  t_MenuFrm(const t_MenuFrm&) = delete;
  t_MenuFrm& operator=(const t_MenuFrm&) = delete;

  // Frees the parameters, allocates count zeroed ones; 1 / 0.
  int New_n(int count);
  void Sbros_n();

  // Header line, then one value a line (rest of the line a comment); each
  // value goes onto the cache tape. A missing line, or one whose leading
  // number is missing or outside -32768..32767, reads 0 and is logged with
  // the file and line. 0 only when the file does not open.
  int LoadFromTxt(const char* path);
  // Binary record; a tag over 4 characters or an unreadable file answers 0.
  // A short record is logged, its missing values read 0.
  int LoadBin(const char* path, const char* tag);
  // The whole screen (or the four fractions with a non-zero flag), hint places to pixels.
  void UpdateGabarPlus(int flag);

  // Current first / second hint at (x, y); language 1 English, -1 local,
  // else by the switch. 0 while the hint is off.
  int Hint1_Print(int x, int y, int language);
  int Hint2_Print(int x, int y, int language);
  // Mode 1: 255 - hint colour; 2: average; other: sum; each clamped to 0..255.
  void MixColor_Hint1(int r, int g, int b, int& outR, int& outG, int& outB, int mode) const;
  void MixColor_Hint2(int r, int g, int b, int& outR, int& outG, int& outB, int mode) const;
};

// One menu button.
struct t_MenuKno {
  int* n;        // owned, tMK::n_Last + 1 values
  unsigned Tms;  // gMilli of the load and of the last blink step; 0 from the cache
  float Fl[4];   // rectangle as fractions of the screen: x, y, w, h

  t_MenuKno();
  ~t_MenuKno();
  t_MenuKno(const t_MenuKno&) = delete;
  t_MenuKno& operator=(const t_MenuKno&) = delete;

  int New_n(int count);
  void Sbros_n();

  // Header, 69 value lines, then the geometry flag and four fractions.
  // Values as in frame records: each must fit 16 bits, as the cache keeps
  // them, else it reads 0 (logged with the file and line, or the value's
  // index in a binary record); so the cache gives back what the records gave.
  // A missing flag or fraction reads 0 (logged). 0 only when the file does
  // not open.
  int LoadFromTxt(const char* path);
  int LoadBin(const char* path, const char* tag);
  // Non-zero flag: the rectangle from the fractions; then UpdateTitulCoord.
  void UpdateGabarPlus(int flag);
  void UpdateTitulCoord();

  void TitulPrint();
  void TitulPrint2(int group, int line);
  void TitulPrintAlter(int group, int line);
  void TitulPrintAlterBort(int group, int line);
  void TtlDPrint();

  // n >= 0: picture n of group 0; else the normal look's picture or none.
  void KeyTex(int pic);
  // d > 0: colour R/d, G/d, B/d, alpha 255.
  void KeyColor(int d);

  // Chain source 0 or 1 plays (group, buffer); other indexes, buffer < 0 or no sound: nothing.
  static void PlayZvu(int chain, int group, int buffer);
  void PlayZvuRise();
  void PlayZvuPush();
  // Inverts MarkOn once Mark_MigInterval has passed; answers MarkOn.
  int MigNormProc();
};

namespace menu {
const short ZvuGruForKno = 0;
const short PixGruForFrm = 0;
const short PixGruForKno = 0;
const short TBufGruForKnoTituls = 3;
const short TBufGruForKnoHints = 3;
const short TBufGruForLevelNames = 4;
const short TBufGruForSelLevel = 5;
const short FrmTest2_TBuf0_EngStatus = 5;
const short FrmTest2_TBuf0_LocStatus = 6;
// Buttons the menu addresses by number: a button list or cache must hold this many.
const short KnoMinCount = 58;

extern t_MenuFrm* pFrms;    // owned array, null when not loaded
extern t_MenuKno* pKnopki;  // owned array, null when not loaded
extern short pFrms_Last;    // count - 1
extern short pKnopki_Last;
}  // namespace menu

// The cache tape (app globals).
extern ByteLenta specMenuBL;

struct _Menu_Sbor {
  // Read a list file and every record it names; 1 / 0 (logged). The frame
  // list starts the cache tape afresh; a button list of fewer than 58
  // entries is refused.
  static int Frms_LoadSbor(const char* list);
  static int Knopki_LoadSbor(const char* list);
  // Frees both arrays.
  static void DestroyMenu0();
  // The title picture ("menu/fon/titul-foto1.u", else an empty 8 x 8) and its texture.
  static void InitLoad_Titul0Tex();
  static void Delete_Titul0Tex();
  // Menu drawing (draw.cpp): the current frame, a background type, and the
  // pieces the frames are made of.
  static void Render_Menu0();
  static void FonDraw(int type);
  static void FrmFonBlok1(int frameColour);
  static void sel_FrmFon_ClrFader01();
  static void sel_FrmFon_UniBase(int poster);
  static void sel_FrmFon_ZeroTitul();
  static void Frm0_DekorRam();
  static void sel_FrmFon_SelectLevelCase();
  static void sel_FrmFon_PauseCase();
  static void sel_FrmFon_KmdGridWnd();
  static void sel_FrmFon_Pult22Wnd();
  static void FrmFonTimePlus();
  static void Frm1_DrawUkaz1();
  static void Frm3_WndForPrize(int kno, int prizeKind, int slot);
  static int Frm3_WndForPrize_GetTex(int prizeKind);
  static void sel_DrawHintBar(t_MenuFrm* frm);
  // Button looks (looks.cpp).
  static void DrawAllKno(int hover);
  static void Kno_NormVidCase(t_MenuKno& k);
  static void Kno_SvetVidCase(t_MenuKno& k);
  static void Kno_PushVidCase(t_MenuKno& k);
  static void Kno_DsblVidCase(t_MenuKno& k);
  static void Kno_NormVidSet1(t_MenuKno& k);
  static void Lbl_Kno_1xx(t_MenuKno& k, int code);
  static void men_vidRangK(t_MenuKno& k, int line, int r, int g, int b);
  static void KnoRitGalochka(t_MenuKno& k, int on);
  // Width the button answers the mouse in: its own and, when one of its
  // looks draws a tick box right of it, the box's.
  static int KnoHotW(const t_MenuKno& k);
  static void KnoTitul_Default(t_MenuKno& k, int dR, int dG, int dB);
  static void Kno_LinesAroundTitul(t_MenuKno& k, float grey, int height, int, int margin);
  static void markSet1(t_MenuKno& k);
  static void sel_Mark(t_MenuKno& k);

  // The menu machine. SetAktivFrm: 0 for a frame outside 0..pFrms_Last.
  static int SetAktivFrm(int frame);
  static void PriemKmd();
  static int Update0();
  static void FrmUpdate(t_MenuFrm* frm);
  static void sel_mkno_log_case();
  static void ToGameWithItem(int kind);
  static void UpdateHintInfo(t_MenuKno* kno);
  static void SetFrmStartHint(int eng1, int loc1, int eng2, int loc2);
  static void PultKno_On();
  static void GameResEnableInfoKno();
  static void sel_FrmPersonAfterDej(int);
  // The result pictures and the records entry (results.cpp).
  static void ProcessAchInfo();
  static void InitLoad_GameResultTex();
  static void Delete_GameResultTex();
  // Their drawing (results_draw.cpp): the pause frame's five rows, the full
  // table with the new row marked, the result frame's background.
  static void PrintScoresTable1();
  static void PrintScoresTableAll();
  static void sel_FrmFon_GameResult();
  // Test seams: the frame activated last (-1 none), and a fresh machine
  // (no frame remembered, the start hint not yet loaded).
  static int PredFrame();
  static void ResetMachine();
};

// The cache "menu/sbornik", little-endian, no header: int16 frame count F,
// F entries of int16 index + 35 int16 values; int16 button count K, K entries
// of int16 index + 69 int16 values + int16 geometry flag (0 / 1) + 4 float32
// fractions. Values are those of the records before the geometry step.
// _MenuLoadBinBlock reads it into the empty cache tape and from it into both
// arrays; 1 / 0. Refused (logged): no frames or buttons, fewer than 58
// buttons, a size other than 4 + 72 F + 158 K bytes, an index out of range.
int _MenuLoadBinBlock(const char* path);
// Writes the whole cache tape by FileReplace; a write that does not land
// whole leaves the old file and is logged.
void _MenuSaveBinBlock(const char* path);
