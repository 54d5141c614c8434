// Device contexts, pixel formats, OpenGL contexts, buffer swap, extension
// entry points and pixel buffers (off-screen rendering into a framebuffer
// object of a second, sharing context).
#pragma once
#include "platform/wintypes.h"

namespace plat {

// The window's device context (one per window). Null for a dead window.
Dc GetDC(Wnd wnd);
// 1 / 0.
int ReleaseDC(Wnd wnd, Dc dc);

// Classic pixel-format request.
struct PixelFormatDescriptor {
    unsigned flags;  // PFD_ flags
    int colorBits, depthBits, stencilBits;
};

// One pixel format as the driver offers it, or a request by attributes.
struct PixelFormatAttribs {
    int red, green, blue, alpha;
    int depth, stencil;
    int drawToWindow, supportOpenGL, doubleBuffer;
    int acceleration;  // ACCEL_ value (request: 0 = any)
    int sampleBuffers, samples;
};

// Number of pixel formats the driver offers (1..count are valid). 0 when
// they cannot be listed.
int PixelFormatCount(Dc dc);
// Attributes of format index (1-based). 1 / 0.
int DescribePixelFormat(Dc dc, int index, PixelFormatAttribs* out);
// Closest format to a classic request, never multisampled. 0 when none.
int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd);
// Best format meeting the request (each size at least as asked; samples
// at least as asked when sampleBuffers is set, none otherwise). 0 when none.
int ChoosePixelFormatAttribs(Dc dc, const PixelFormatAttribs& want);
// Sets the format of a window's device context, once. 1 / 0.
int SetPixelFormat(Dc dc, int index);
// The format set, 0 when none.
int GetPixelFormat(Dc dc);

// Creates a compatibility-profile context for the device context; shares
// textures and lists with shareWith when given. The current context stays. Null on failure.
Glrc CreateContext(Dc dc, Glrc shareWith);
// Makes the context current on dc; (null, null) releases the current one. 1 / 0.
int MakeCurrent(Dc dc, Glrc rc);
// Deletes a context (released first when current). 1 / 0.
int DeleteContext(Glrc rc);
Glrc GetCurrentContext();
Dc GetCurrentDC();

// Presents the back buffer of a window's device context. 1 / 0.
int SwapBuffers(Dc dc);
// Swap interval of the current context. 1 / 0 (0 always holds where the
// driver has no swap control).
int SetSwapInterval(int interval);
// Entry point of the current driver, null when absent.
void* GetGLProcAddress(const char* name);
// Window-system extensions offered, named as the game expects them
// ("WGL_ARB_pixel_format WGL_ARB_multisample WGL_EXT_swap_control
// WGL_ARB_pbuffer ..."), blank separated. Needs a current context for the pbuffer entry.
const char* GetExtensionsStringWS(Dc dc);
// Test seam: GetExtensionsStringWS answers this list (copied, up to 255
// characters) for every device; null returns to the driver's.
void TestSetExtensionsStringWS(const char* list);

// Sample count to ask for: 2 when supported (else 0), replaced by a request
// of 4, 6 or 8 when that is supported; other requests but 2 count as 4;
// request 0 gives 0. supported[n] != 0 when n samples are offered (0..16).
int PickSampleCount(int requested, const unsigned char supported[17]);

// Creates a pixel buffer of width x height: its own context (sharing with
// shareWith when given) rendering into a colour texture and a depth/stencil
// renderbuffer. colourBits 32 gives alpha. The current context stays. Null on failure.
Pbuffer PbufferCreate(int width, int height, int colourBits, int depthBits, Glrc shareWith);
// Frees its objects and context; null is ignored.
void PbufferDestroy(Pbuffer pb);
// Its device context and context, for MakeCurrent.
Dc PbufferDc(Pbuffer pb);
Glrc PbufferContext(Pbuffer pb);
// Its colour texture (GL name), bindable in the contexts it shares with.
unsigned PbufferTexture(Pbuffer pb);
int PbufferWidth(Pbuffer pb);
int PbufferHeight(Pbuffer pb);
// 1 when its contents were lost (never here).
int PbufferIsLost(Pbuffer pb);

// A depth-only render target of the current context: a framebuffer object
// with a 24-bit depth renderbuffer and no colour.
struct DepthTarget {
    unsigned fbo = 0, rb = 0;
    int width = 0, height = 0;
    int prev = 0;  // framebuffer bound before Begin
};
// 1 when made (framebuffer objects present, the target complete); 0 leaves t empty.
int DepthTargetCreate(DepthTarget& t, int width, int height);
// Draws and reads through t until End, which binds the earlier framebuffer again.
int DepthTargetBegin(DepthTarget& t);
void DepthTargetEnd(DepthTarget& t);
// Frees its objects; skipped (t emptied) when no context is current.
void DepthTargetDelete(DepthTarget& t);

}  // namespace plat
