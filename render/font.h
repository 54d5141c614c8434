// Display-list fonts: window fonts (bitmap glyphs for 2D text, outline
// glyphs for 3D text) and textured fonts (one textured quad per glyph).
#pragma once

// Fixed 64-character name (zero-terminated, at most 63 characters).
struct t_Str64 {
  char s[64];
  void Clear();
};

// Window font record (slots 0..12 of org_WFont).
struct t_WFont {
  int ListBase;   // first display list, 0 = not built
  short FirstChar;
  short CharKlv;  // glyph count; CharKlv + 1 lists are reserved
  float* mWidth;  // CharKlv + 1 advances: pixels (bitmap) or em units (outline)
  float* mHeight; // CharKlv + 1 ink heights (kept, not read by printing)
  t_Str64 FaceName;
  short Height, Width, Escapement, Orientation, Weight, Italic, Underline, StrikeOut, CharSet;
  short Outline;       // above 0: outline font for 3D text
  short Deviation100;  // chordal deviation x 100
  short Extrusion100;  // extrusion depth x 100

  // Frees the arrays and the display lists (lists only while a context is current).
  void Sbros();
};

// Textured font record (slots 0..15 of tex_font).
struct t_TexFont {
  int ListBase;
  short FirstChar;
  short CharKlv;  // glyph count; CharKlv + 1 lists are built
  short* mWidth;  // CharKlv + 1 glyph widths in texture pixels
  short TexW, TexH;
  short GridW, GridH;
  short Cols, Rows;
  short CellW, CellH;

  void Sbros();
};

const int WFontKlv = 13;
const int TexFontKlv = 16;
extern t_WFont org_WFont[WFontKlv];
extern t_TexFont tex_font[TexFontKlv];

// Reads the window-font list and builds its fonts; false when the file does
// not open, an entry is cut short or a font cannot be built.
bool LoadWinFonts(const char* path);
// The list reader of LoadWinFonts: each entry fills its slot's record and is
// handed to build (StroimWFont there); false as for LoadWinFonts.
bool ReadWinFontList(const char* path, int (*build)(int slot));
// Builds window font slot from its record; 1 / 0.
int StroimWFont(int slot);
// Measures the glyphs of a bitmap font.
void WFontBitmaps_GetGabarits(short slot);
// First row of the last run of empty rows in a w x h block of the read
// buffer (see the fonts' notes): -1 none, -2 no memory.
int FindZeroPixLine(short x, short y, short w, short h);
// Reads the textured-font list and builds its fonts; false when the file
// does not open, an entry is cut short or holds a bad size or count.
bool LoadFontProektors(const char* path);
// Builds the display lists of textured font slot.
void StroimProektor(int slot);
// Frees every font (shut-down).
void Fonts_Sbros();
