// Fonts for OpenGL display lists (FreeType in place of the system's fonts):
// bitmap glyph lists for raster text and extruded outline glyph lists for
// text in 3D. Character codes 0..255 are Windows-1251.
#pragma once

namespace plat {

struct FontRec;
typedef FontRec* Font;  // null = none

// Folder searched first for face files ("" = only the usual places). The
// environment variable ZOR_FONT_DIR is searched next, then the installed
// DejaVu folder.
void SetFontFolder(const char* folder);

// A font by the classic request. height < 0: character (em) height in
// pixels; height > 0: cell height (ascent + descent); 0: a 16-pixel cell.
// width 0 keeps the face's proportions. weight 600 or more picks a bold
// face, italic an oblique one. The face name picks a DejaVu face by kind
// (mono / courier, serif / times, condensed / narrow, else sans) or names a
// .ttf file. Escapement, orientation, underline, strike-out and char set
// are kept but not drawn. Null on failure.
Font CreateFont(int height, int width, int escapement, int orientation, int weight, int italic,
                int underline, int strikeOut, int charSet, const char* faceName);
void DeleteFont(Font f);
// File the font was opened from.
const char* FontFilePath(Font f);
// Ascent and descent of the font in pixels (bitmap sizes).
int FontAscent(Font f);
int FontDescent(Font f);

// Width in pixels of a Windows-1251 text drawn with the bitmap lists (the
// sum of the advances). 0 for a null font or text.
int TextWidth(Font f, const char* text);

// Lists listBase .. listBase + count - 1 draw the glyphs of codes first ..
// first + count - 1 with glBitmap at the raster position and advance it by
// the glyph's advance. Codes without a glyph (controls, codes above 255)
// give empty lists with no advance. Needs a current context. 1 / 0.
int UseFontBitmaps(Font f, int first, int count, unsigned listBase);

// Glyph metrics of an outline font, in em units (the em square is 1.0).
struct GlyphMetricsFloat {
    float BlackBoxX, BlackBoxY;  // ink size
    float OriginX, OriginY;      // upper left of the ink box from the origin
    float CellIncX, CellIncY;    // advance
};

// Lists listBase + i draw glyph first + i as a filled face at z = 0 facing
// +z, for extrusion > 0 also a back face at z = -extrusion and the sides,
// then translate by the advance. deviation: greatest chordal deviation of
// the flattened curves in em units (0 picks 1/64). metrics (count entries)
// may be null. Needs a current context. 1 / 0.
int UseFontOutlines(Font f, int first, int count, unsigned listBase, float deviation,
                    float extrusion, GlyphMetricsFloat* metrics);

}  // namespace plat
