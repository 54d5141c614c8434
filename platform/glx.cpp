// Pixel formats and window-system extensions as the X server's GLX offers them.
#include "platform/internal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace plat {
namespace {

// Lists the framebuffer configurations and extension names of an SDL window's X display, read
// through GLX once and then answered from g_glx. Each query goes through Load, which refills the
// cache only when the display differs from the cached one. The display is then checked again,
// because Load leaves older contents in place for a window without X11, and such a window must get
// 0 or an empty string.
struct GlxCache {
    Display* dpy = nullptr;
    int loaded = 0;
    std::vector<PixelFormatAttribs> formats;
    std::string ext;
};

GlxCache g_glx;

Display* DisplayOf(void* sdlWindow) {
    if (!sdlWindow) return nullptr;
    SDL_SysWMinfo info;
    // SDL checks this version to know which struct layout the caller was built with, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info)) return nullptr;
    if (info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

void FreeX(void* p) {
    typedef int (*FreeFn)(void*);
    static FreeFn fn = reinterpret_cast<FreeFn>(dlsym(RTLD_DEFAULT, "XFree"));
    if (fn && p) fn(p);
}

void Load(void* sdlWindow) {
    Display* d = DisplayOf(sdlWindow);
    if (!d) return;
    if (g_glx.loaded && g_glx.dpy == d) return;
    g_glx.dpy = d;
    // Set before the queries, so a display with GLX below 1.3 keeps its empty list and is not
    // asked again on the next call.
    g_glx.loaded = 1;
    g_glx.formats.clear();
    g_glx.ext.clear();
    const int screen = DefaultScreen(d);
    int major = 0, minor = 0;
    if (!glXQueryVersion(d, &major, &minor) || (major == 1 && minor < 3)) return;
    // What the display offers plus what the client library carries out by itself
    // (the swap interval of a direct context).
    const char* e = glXQueryExtensionsString(d, screen);
    const char* c = glXGetClientString(d, GLX_EXTENSIONS);
    // The blank keeps the last name of one list from running into the first of the other.
    g_glx.ext = std::string(e ? e : "") + " " + (c ? c : "");
    int n = 0;
    GLXFBConfig* cfgs = glXGetFBConfigs(d, screen, &n);
    if (!cfgs) return;
    g_glx.formats.reserve(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        auto get = [&](int attr) {
            int v = 0;
            glXGetFBConfigAttrib(d, cfgs[i], attr, &v);
            return v;
        };
        PixelFormatAttribs a;
        a.red = get(GLX_RED_SIZE);
        a.green = get(GLX_GREEN_SIZE);
        a.blue = get(GLX_BLUE_SIZE);
        a.alpha = get(GLX_ALPHA_SIZE);
        a.depth = get(GLX_DEPTH_SIZE);
        a.stencil = get(GLX_STENCIL_SIZE);
        // A configuration with visual ID 0 has no X visual, so no window can be created with it.
        a.drawToWindow = (get(GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) && get(GLX_VISUAL_ID) != 0 ? 1 : 0;
        a.supportOpenGL = (get(GLX_RENDER_TYPE) & GLX_RGBA_BIT) ? 1 : 0;
        a.doubleBuffer = get(GLX_DOUBLEBUFFER) ? 1 : 0;
        a.acceleration = get(GLX_CONFIG_CAVEAT) == GLX_SLOW_CONFIG ? ACCEL_GENERIC : ACCEL_FULL;
        a.sampleBuffers = get(GLX_SAMPLE_BUFFERS);
        a.samples = get(GLX_SAMPLES);
        g_glx.formats.push_back(a);
    }
    FreeX(cfgs);
}

}  // namespace

int GlxFormatCount(void* sdlWindow) {
    Load(sdlWindow);
    return DisplayOf(sdlWindow) ? int(g_glx.formats.size()) : 0;
}

int GlxDescribe(void* sdlWindow, int index, PixelFormatAttribs* out) {
    const int n = GlxFormatCount(sdlWindow);
    // Indexes are 1-based: with n = 3, index 3 reads formats[2], while 0 and 4 are refused.
    if (index < 1 || index > n || !out) return 0;
    *out = g_glx.formats[size_t(index - 1)];
    return 1;
}

const char* GlxExtensions(void* sdlWindow) {
    Load(sdlWindow);
    return DisplayOf(sdlWindow) ? g_glx.ext.c_str() : "";
}

}  // namespace plat
