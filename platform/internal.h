// Shared between the platform sources only; not part of the interface.
#pragma once
#include "platform/wintypes.h"
#include "platform/gl.h"

namespace plat {

const int kMaxWindows = 16;

// Device context: a window's or a pixel buffer's.
struct DcRec {
    Wnd owner;           // window, or null for a pixel buffer
    Pbuffer pbuffer;     // pixel buffer, or null
    void* sdlWindow;     // the drawable (for a pixel buffer its hidden window)
    int pixelFormat;     // 0 until set
    PixelFormatAttribs attribs;
};

struct WindowRec {
    int used;
    int classIndex;
    void* sdlWindow;
    unsigned style, exStyle;
    int x, y, w, h;
    int minimized;
    unsigned minimizeAsked;  // ms stamp of an unanswered minimise, 0 = none
    char title[128];
    DcRec dc;
};

// Starts SDL video once. 1 / 0.
int EnsureVideo();
// Milliseconds since the layer started.
unsigned NowMs();
// Recreates a window's SDL window with the pixel format's attributes. 1 / 0.
int RecreateWithFormat(Wnd wnd, const PixelFormatAttribs& a);
// Applies GL attributes before an SDL window or context is made.
void ApplyGlAttributes(const PixelFormatAttribs& a);

// GLX pixel-format list of the display of an SDL window (cached); count 0 when unavailable.
int GlxFormatCount(void* sdlWindow);
int GlxDescribe(void* sdlWindow, int index, PixelFormatAttribs* out);
// GLX extension string of the display, "" when unavailable.
const char* GlxExtensions(void* sdlWindow);

// Waits up to ms milliseconds for a system event and translates what came. 1
// when something came.
int WaitForEvents(unsigned ms);
// A live context made for dc (the current one first), null when none.
Glrc ContextOf(Dc dc);

// Releases the current context when it is bound to dc (before dc goes away).
void ForgetDc(Dc dc);
// Deletes every context and pixel buffer left (shut-down).
void DestroyAllGl();

}  // namespace plat
