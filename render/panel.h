// Text panels: a screen rectangle of equal lines (optionally a table of
// tiles) with hit testing, focus, drawing and printing of text buffers.
#pragma once

struct t_LinesPole1 {
  int X, Y, W, H, LineH;        // current geometry (y upwards)
  int X1, Y1, W1, H1, LineH1;   // one-line form
  int X2, Y2, W2, H2, LineH2;   // full form
  int Lines;                    // 1..300
  int KursorLine;               // line under the cursor (0 = top), -1 none
  int KursorLineY;              // bottom y of that line
  int TopY;                     // Y + H at the last test
  int TableCols;                // tile columns, 0 = no table
  int TileW;
  int TableE;                   // hits are reported as tiles
  int TableAllowed;
  int MouseLock;
  int Priority;
  int Collapsed;                // 1 while the one-line form shows
  int KursorX, KursorY;
  int TileNom;                  // tile under the cursor from 1, 0 none

  t_LinesPole1();

  void Init(int lines, float x1, float y1, float w1, float lineH1, float x2, float y2, float w2,
            float lineH2, int columns, int tableAllowed, int priority);
  int KursorInPole(int mx, int my);
  int TableCase();
  int MouseXLocal() const { return KursorX; }
  void SetFullPole();
  void SetOnlyZeroLinePole();
  int _GrabFokusMinMax_Exe(void (*handler)(int), int fire);
  int _GrabFokusSlide_Exe(void (*handler)(int), float x1, float x2, int fire);

  void DrawWndBase() const;
  void DrawLineX(int line, int marginX, int marginY) const;
  void DrawLineUK() const;
  void DrawLineXGaloch(int line, int atLeft, float shift) const;
  void DrawTableTile(int tile, int marginX, int marginY) const;

  void PrintLineXTBuf(int line, int group, int index, int font, int centre) const;
  void PrintTileXTBuf(int tile, int group, int index, int font, int centre) const;
  void PrintLineXTBuf_OutLeft(int line, int group, int index, int font) const;

  // Bottom y and text base of line k (0 = top).
  int LineBottom(int k) const { return Y + (Lines - k - 1) * LineH; }
  int LineTextBase(int k) const { return LineBottom(k) + LineH / 3; }
};

// The panel holding the focus, null = none.
extern t_LinesPole1* pGrabFokusPole;
