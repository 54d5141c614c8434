// The modal-widget frame shared by menus and choosers (platform sources
// only): the loop, input capture, backdrop, GL state guard and drawing kit.
#pragma once
#include "platform/wintypes.h"

#include <string>

namespace plat {

struct UiBox;

class ModalWidget {
public:
    virtual ~ModalWidget() {}
    // Draws with a pixel projection of the client area, origin top left.
    virtual void Draw(int w, int h) = 0;
    // A captured input message (keys, characters, buttons, wheel, moves;
    // mouse points in client coordinates). 1 when the picture changed.
    virtual int Input(const Msg& m) = 0;
    // Time went on; 1 when the picture changed.
    virtual int Tick(unsigned nowMs) { return 0; }
    // Test mode: feeds the next scripted events through the test seams.
    // 0 when nothing is left.
    virtual int Script(Wnd wnd, int pass) { return 0; }
    // The window changed size.
    virtual void Resized(int w, int h) {}
    virtual int Done() const = 0;
    // Closes without a choice.
    virtual void Cancel() = 0;
    virtual const char* Name() const = 0;  // for log lines
    // Test seam: the box of a named control (index for the repeated ones). 1 / 0.
    virtual int Control(const char* name, int index, UiBox* out) const { return 0; }
};

// The window a widget of owner opens in: owner when live, else the focused
// window, else the first one with a procedure. Null when none.
Wnd WidgetWindow(Wnd owner);
// Runs the widget in wnd until it is done, drawing when the window has a GL
// context. A close request or WM_QUIT ends it without a choice and stays
// queued; focus loss ends it and still reaches the window procedure. In
// headless mode it never waits: when the script runs out it is cancelled.
void RunModal(Wnd wnd, ModalWidget& w);
// The widgets' clock (test seam or the layer's).
unsigned WidgetNow();
// 1 while a test driver is set.
int WidgetDriverSet();
// The widget RunModal is running, null when none.
const ModalWidget* OpenWidget();

// Scripted input through the test seams: a key pressed and released, a
// left click (moved there first).
void ScriptTap(Wnd wnd, int vk);
void ScriptClick(Wnd wnd, int x, int y);

// Drawing kit (current context, pixel projection, origin top left).
void UiFill(int x, int y, int w, int h, unsigned rgb);  // 0xRRGGBB
void UiFrame(int x, int y, int w, int h, unsigned rgb);  // 1-pixel outline
void UiLine(float x0, float y0, float x1, float y1, float width, unsigned rgb);
void UiTriangle(float x0, float y0, float x1, float y1, float x2, float y2, unsigned rgb);
// Text (Windows-1251) with its baseline at y.
void UiText(int x, int y, const char* text, unsigned rgb);
int UiTextWidth(const char* text);
int UiAscent();
int UiDescent();

// Controls of the choosers.
struct UiBox {
    int x, y, w, h;
    int Has(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    int Cx() const { return x + w / 2; }
    int Cy() const { return y + h / 2; }
};
// A dialog face with its title strip.
void UiDialog(const UiBox& b, const char* title);
void UiButton(const UiBox& b, const char* label);
// An edit line; text is Windows-1251, shown from its end when too long.
void UiEdit(const UiBox& b, const char* text, int focused);
// Text with its baseline placed for a row of height h at top.
int UiBaseline(int top, int h);
// The longest tail of text that fits maxW pixels, "..." in front when cut.
std::string UiFitTail(const std::string& text, int maxW);

}  // namespace plat
