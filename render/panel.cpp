// Text panels.
#include "render/panel.h"

#include "app/app.h"
#include "foundation/box.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/draw.h"
#include "render/screen.h"
#include "render/tbuf.h"

// Runs text panels that open when the cursor enters them and shrink to one line when it leaves.
// Init turns screen fractions into two pixel geometries, and SetFullPole or SetOnlyZeroLinePole
// copies one of them into the current fields, which the Draw and Print methods use.
// _GrabFokusMinMax_Exe ties hit test, focus and handler together, with gMX and gMY as the cursor.
// The panels share pGrabFokusPole: one with lower priority than the holder collapses and gives
// way.
t_LinesPole1* pGrabFokusPole = nullptr;

namespace {

bool In2D() { return org2n[org2::State2D] != 0; }

// Line heights stay at least one pixel (the hit test divides by them).
int AtLeast1(int v) { return v < 1 ? 1 : v; }

}  // namespace

t_LinesPole1::t_LinesPole1()
    : X(0), Y(0), W(0), H(1), LineH(1), X1(0), Y1(0), W1(0), H1(1), LineH1(1), X2(0), Y2(0), W2(0),
      H2(1), LineH2(1), Lines(1), KursorLine(-1), KursorLineY(0), TopY(0), TableCols(0), TileW(0),
      TableE(0), TableAllowed(0), MouseLock(0), Priority(0), Collapsed(0), KursorX(0), KursorY(0),
      TileNom(0) {}

void t_LinesPole1::Init(int lines, float x1, float y1, float w1, float lineH1, float x2, float y2,
                        float w2, float lineH2, int columns, int tableAllowed, int priority) {
  const float sw = Ekran.W, sh = Ekran.H;
  Lines = lines > 300 ? 300 : (lines < 1 ? 1 : lines);
  LineH = LineH1 = AtLeast1(int(lineH1 * sh));
  LineH2 = AtLeast1(int(lineH2 * sh));
  X = X1 = int(x1 * sw);
  X2 = int(x2 * sw);
  Y = Y1 = int(y1 * sh);
  Y2 = int(y2 * sh);
  W = W1 = int(w1 * sw);
  W2 = int(w2 * sw);
  H = H1 = LineH1 * Lines;
  H2 = LineH2 * Lines;
  TopY = H1 + Y1;
  Collapsed = 0;
  if (columns >= 2) {
    TableCols = columns;
    TileW = W2 / columns;
  } else {
    TableCols = 0;
    TileW = 0;
  }
  TableE = 0;
  if (tableAllowed) TableAllowed = 1;
  Priority = priority;
}

int t_LinesPole1::KursorInPole(int mx, int my) {
  TileNom = 0;
  LineH = AtLeast1(LineH);
  if (PointInRect2Di(mx, my, X, Y, W, H)) {
    TopY = Y + H;
    KursorLine = (TopY - my) / LineH;
    KursorLineY = TopY - (KursorLine + 1) * LineH;
    if (KursorLineY >= Y) {
      KursorX = mx - X;
      KursorY = my - KursorLineY;
      if (TableE) TableCase();
      return 1;
    }
  }
  KursorLine = -1;
  return 0;
}

int t_LinesPole1::TableCase() {
  if (KursorLine < 0 || !TableE || TableCols == 0) return -1;
  TileW = W / TableCols;
  if (TileW == 0) return -1;
  TileNom = KursorLine * TableCols + (KursorX + 1) / TileW + 1;
  return TileNom;
}

void t_LinesPole1::SetFullPole() {
  Collapsed = 0;
  X = X2;
  Y = Y2;
  LineH = AtLeast1(LineH2);
  H = H2;
  W = W2;
  if (TableAllowed && TableCols) TableE = 1;
}

void t_LinesPole1::SetOnlyZeroLinePole() {
  pGrabFokusPole = nullptr;
  Collapsed = 1;
  X = X1;
  Y = Y1;
  W = W1;
  LineH = AtLeast1(LineH1);
  H = LineH1;
  if (TableAllowed) TableE = 0;
}

// Returns 2 on the call that opens the panel, 1 when fire is set over an open one, even with a
// null handler, and 0 otherwise. The opening call passes no hit on, because the line just found
// belongs to the collapsed geometry.
int t_LinesPole1::_GrabFokusMinMax_Exe(void (*handler)(int), int fire) {
  if (pGrabFokusPole && pGrabFokusPole != this && pGrabFokusPole->Priority > Priority) {
    SetOnlyZeroLinePole();
    return 0;
  }
  if (MouseLock && TableE) {
    Trambuem(X + 1, gMX, X + W - 1);
    Trambuem(Y + 1, gMY, Y + H - 1);
  }
  if (KursorInPole(gMX, gMY)) {
    pGrabFokusPole = this;
    X = X2;
    Y = Y2;
    if (Collapsed) {
      SetFullPole();
      return 2;
    }
    if (!fire) return 0;
    // The offset keeps tiles apart from lines, which end at 299: tile 6 arrives as 1006.
    if (handler) handler(TableE ? TileNom + 1000 : KursorLine);
    return 1;
  }
  if (pGrabFokusPole == this) pGrabFokusPole = nullptr;
  SetOnlyZeroLinePole();
  return 0;
}

// Runs the panel with other x positions, given in pixels and not in screen fractions. X1 and X2
// are put back afterwards, but X keeps the value it took, so the panel is drawn at the shifted
// place.
int t_LinesPole1::_GrabFokusSlide_Exe(void (*handler)(int), float x1, float x2, int fire) {
  const int oldX1 = X1, oldX2 = X2;
  X1 = int(x1);
  X2 = int(x2);
  const int r = _GrabFokusMinMax_Exe(handler, fire);
  X1 = oldX1;
  X2 = oldX2;
  return r;
}

void t_LinesPole1::DrawWndBase() const {
  if (In2D()) DrawQuad2D(float(X), float(Y), float(W), float(H));
}

void t_LinesPole1::DrawLineX(int line, int marginX, int marginY) const {
  if (!In2D() || line < 0 || line >= Lines) return;
  DrawQuad2D(float(X + marginX), float(LineBottom(line) + marginY), float(W - 2 * marginX),
             float(LineH - 2 * marginY));
}

void t_LinesPole1::DrawLineUK() const {
  if (In2D()) DrawQuad2D(float(X + 2), float(KursorLineY + 2), float(W - 4), float(LineH - 4));
}

void t_LinesPole1::DrawLineXGaloch(int line, int atLeft, float shift) const {
  if (!In2D() || line < 0 || line >= Lines) return;
  const int s = LineH - 4;
  // shift counts in box widths: with LineH = 20 the box is 16 wide, so -1 at the right edge puts
  // it just inside the panel and -1 at the left edge just outside.
  const int left = int(float(atLeft ? X : X + W) + float(s) * shift);
  DrawQuad2D(float(left), float(LineTextBase(line)), float(s), float(s));
}

void t_LinesPole1::DrawTableTile(int tile, int marginX, int marginY) const {
  if (!In2D() || TableCols <= 0 || tile <= 0) return;
  // Undoes the numbering of TableCase: tile 6 of four columns is row 1, column 1.
  const int row = (tile - 1) / TableCols, col = (tile - 1) % TableCols;
  if (row >= Lines) return;
  const int tw = W / TableCols;
  DrawQuad2D(float(X + col * tw + marginX), float(LineBottom(row) + marginY), float(tw - 2 * marginX),
             float(LineH - 2 * marginY));
}

void t_LinesPole1::PrintLineXTBuf(int line, int group, int index, int font, int centre) const {
  if (line < 0 || line >= Lines) return;
  const int x = centre ? X + int(W * 0.5f) : X + 2;
  Print2D(short(x), short(LineTextBase(line)), short(centre), 1, short(font), short(group), short(index), 0, 0, 0);
}

void t_LinesPole1::PrintTileXTBuf(int tile, int group, int index, int font, int centre) const {
  if (TableCols <= 0 || tile <= 0) return;
  const int row = (tile - 1) / TableCols, col = (tile - 1) % TableCols;
  if (row >= Lines) return;
  const int tw = W / TableCols;
  const int left = X + col * tw;
  const int x = centre ? left + int(tw * 0.5f) : left + 2;
  Print2D(short(x), short(LineTextBase(row)), short(centre), 1, short(font), short(group), short(index), 0, 0, 0);
}

void t_LinesPole1::PrintLineXTBuf_OutLeft(int line, int group, int index, int font) const {
  if (line < 0 || line >= Lines) return;
  // The text has to end at X, so its width is needed first. Fonts from 100 on are measured as font
  // - 100 with the flag off, while Print2D gets the number unchanged.
  const int w = font < 100 ? TBufWidth(short(group), short(index), short(font), true, 0, 0)
                           : TBufWidth(short(group), short(index), short(font - 100), false, 0, 0);
  Print2D(short(X - w), short(LineTextBase(line)), 0, 1, short(font), short(group), short(index), 0, 0, 0);
}
