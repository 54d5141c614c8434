// Device contexts, pixel formats, OpenGL contexts and pixel buffers on SDL2.
#include "platform/gl.h"
#include "platform/internal.h"
#include "platform/window.h"
#include "foundation/log.h"

#include <SDL.h>
#include <GL/gl.h>
#include <cstdio>
#include <cstring>

namespace plat {

// Provides device contexts, pixel formats, GL contexts and off-screen pixel buffers on top of SDL2
// windows. Contexts and pixel buffers sit in fixed tables, and their handles are pointers into
// those tables, checked by LiveRc and LivePb before use. MakeCurrent records the caller's current
// pair in g_currentDc and g_currentRc; internal work switches SDL's context with RawCurrent and
// must then go back through RestoreCurrent. Pixel buffers and depth targets draw through
// framebuffer objects, whose entry points LoadFbo fetches once a context is current.
struct GlrcRec {
    int used;
    SDL_GLContext ctx;
    Dc home;  // device context it was made for
};

// An off-screen drawing surface. A hidden window gives its context something to be current on,
// while the picture goes into tex through fbo. The device context is embedded, so its address
// serves as the handle and lasts as long as the slot is in use.
struct PbufferRec {
    int used;
    DcRec dc;
    Glrc rc;
    unsigned fbo, tex, rb;
    int width, height;
};

namespace {

const int kMaxContexts = 32;
const int kMaxPbuffers = 8;
GlrcRec g_contexts[kMaxContexts];
PbufferRec g_pbuffers[kMaxPbuffers];
// The pair the caller chose. SDL's real current context may differ from it for a while inside
// functions that use RawCurrent.
Dc g_currentDc = nullptr;
Glrc g_currentRc = nullptr;

// Formats offered when the window system cannot list its own.
const PixelFormatAttribs kFallbackFormats[] = {
    {8, 8, 8, 8, 24, 8, 1, 1, 1, ACCEL_FULL, 0, 0},
    {8, 8, 8, 8, 24, 0, 1, 1, 1, ACCEL_FULL, 0, 0},
    {8, 8, 8, 8, 16, 0, 1, 1, 1, ACCEL_FULL, 0, 0},
    {8, 8, 8, 0, 24, 8, 1, 1, 1, ACCEL_FULL, 0, 0},
    {8, 8, 8, 0, 16, 0, 1, 1, 1, ACCEL_FULL, 0, 0},
    {8, 8, 8, 8, 24, 8, 1, 1, 0, ACCEL_FULL, 0, 0},
};
const int kFallbackCount = int(sizeof(kFallbackFormats) / sizeof(kFallbackFormats[0]));

// Framebuffer-object entry points, fetched once.
namespace fbo {
typedef void (*GenFn)(GLsizei, GLuint*);
typedef void (*DelFn)(GLsizei, const GLuint*);
typedef void (*BindFn)(GLenum, GLuint);
typedef void (*Tex2DFn)(GLenum, GLenum, GLenum, GLuint, GLint);
typedef GLenum (*StatusFn)(GLenum);
typedef void (*StorageFn)(GLenum, GLenum, GLsizei, GLsizei);
typedef void (*AttachRbFn)(GLenum, GLenum, GLenum, GLuint);
int loaded = 0;  // 0 not tried, 1 ready, -1 absent
// Set along with loaded; nonzero lets one renderbuffer serve as both depth and stencil.
int packedDepthStencil = 0;
GenFn GenFramebuffers, GenRenderbuffers;
DelFn DeleteFramebuffers, DeleteRenderbuffers;
BindFn BindFramebuffer, BindRenderbuffer;
Tex2DFn FramebufferTexture2D;
StatusFn CheckFramebufferStatus;
StorageFn RenderbufferStorage;
AttachRbFn FramebufferRenderbuffer;

const GLenum kFramebuffer = 0x8D40;
const GLenum kRenderbuffer = 0x8D41;
const GLenum kColor0 = 0x8CE0;
const GLenum kDepthAttachment = 0x8D00;
const GLenum kStencilAttachment = 0x8D20;
const GLenum kComplete = 0x8CD5;
const GLenum kDepth24Stencil8 = 0x88F0;
const GLenum kDepth24 = 0x81A6;
}  // namespace fbo

const GLenum kClampToEdge = 0x812F;
const GLenum kRgba8 = 0x8058;
const GLenum kRgb8 = 0x8051;

// Finds a whole name in a blank-separated list. A bare strstr would find "GL_EXT_texture" inside
// "GL_EXT_texture3D"; here the character after the match is '3', so the search goes on behind it.
int HasExtension(const char* list, const char* name) {
    if (!list || !name || !name[0]) return 0;
    const size_t len = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + len, name)) {
        const char before = p == list ? ' ' : p[-1];
        const char after = p[len];
        if (before == ' ' && (after == ' ' || after == 0)) return 1;
    }
    return 0;
}

// Needs a current context.
int LoadFbo() {
    // The answer is kept for the whole run, so the pointers fetched under the first context serve
    // the later ones too.
    if (fbo::loaded) return fbo::loaded > 0;
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const char* ver = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!ver) return 0;  // no context: try again later
    // Only the first digit counts: "4.6" gives 4. From version 3 on, framebuffer objects are part
    // of GL and carry no suffix, as they do in the ARB extension; the EXT variant needs "EXT"
    // after each name.
    const int major = ver[0] - '0';
    const char* sfx = nullptr;
    if (major >= 3 || HasExtension(ext, "GL_ARB_framebuffer_object")) sfx = "";
    else if (HasExtension(ext, "GL_EXT_framebuffer_object")) sfx = "EXT";
    // Marked absent until proven otherwise: only the full set of entry points turns this to 1, so
    // a partial set counts as none.
    fbo::loaded = -1;
    if (!sfx) return 0;
    // An empty suffix means GL 3 or the ARB extension, and both include the packed format.
    fbo::packedDepthStencil = sfx[0] == 0 || HasExtension(ext, "GL_EXT_packed_depth_stencil");
    auto get = [&](const char* base) {
        char name[64];
        std::snprintf(name, sizeof(name), "gl%s%s", base, sfx);
        return SDL_GL_GetProcAddress(name);
    };
    fbo::GenFramebuffers = reinterpret_cast<fbo::GenFn>(get("GenFramebuffers"));
    fbo::GenRenderbuffers = reinterpret_cast<fbo::GenFn>(get("GenRenderbuffers"));
    fbo::DeleteFramebuffers = reinterpret_cast<fbo::DelFn>(get("DeleteFramebuffers"));
    fbo::DeleteRenderbuffers = reinterpret_cast<fbo::DelFn>(get("DeleteRenderbuffers"));
    fbo::BindFramebuffer = reinterpret_cast<fbo::BindFn>(get("BindFramebuffer"));
    fbo::BindRenderbuffer = reinterpret_cast<fbo::BindFn>(get("BindRenderbuffer"));
    fbo::FramebufferTexture2D = reinterpret_cast<fbo::Tex2DFn>(get("FramebufferTexture2D"));
    fbo::CheckFramebufferStatus = reinterpret_cast<fbo::StatusFn>(get("CheckFramebufferStatus"));
    fbo::RenderbufferStorage = reinterpret_cast<fbo::StorageFn>(get("RenderbufferStorage"));
    fbo::FramebufferRenderbuffer = reinterpret_cast<fbo::AttachRbFn>(get("FramebufferRenderbuffer"));
    if (fbo::GenFramebuffers && fbo::GenRenderbuffers && fbo::DeleteFramebuffers &&
        fbo::DeleteRenderbuffers && fbo::BindFramebuffer && fbo::BindRenderbuffer &&
        fbo::FramebufferTexture2D && fbo::CheckFramebufferStatus && fbo::RenderbufferStorage &&
        fbo::FramebufferRenderbuffer)
        fbo::loaded = 1;
    return fbo::loaded > 0;
}

// The range is tested before the record is read, so a pointer from elsewhere is refused without
// being followed.
int LiveRc(Glrc rc) { return rc && rc >= g_contexts && rc < g_contexts + kMaxContexts && rc->used; }
int LivePb(Pbuffer pb) { return pb && pb >= g_pbuffers && pb < g_pbuffers + kMaxPbuffers && pb->used; }

SDL_Window* SdlOf(Dc dc) { return dc ? static_cast<SDL_Window*>(dc->sdlWindow) : nullptr; }

// Penalty for one property, where lower is better. Having 24 bits when 16 are wanted costs 8 at
// weight 1; having 16 when 24 are wanted costs 10000, so a shortfall outweighs ordinary surplus.
int Below(int have, int want, int weight) { return have < want ? 10000 : (have - want) * weight; }

// Makes a context current without changing what the layer calls current.
int RawCurrent(Dc dc, Glrc rc) {
    if (!rc) return SDL_GL_MakeCurrent(SdlOf(dc), nullptr) == 0;
    return SDL_GL_MakeCurrent(SdlOf(dc), rc->ctx) == 0;
}

// Returns to the recorded pair, or to no context when that pair is no longer usable. Framebuffer
// bindings belong to the context and come back with it.
void RestoreCurrent(Dc dc, Glrc rc) {
    if (LiveRc(rc) && dc && dc->sdlWindow) RawCurrent(dc, rc);
    else SDL_GL_MakeCurrent(nullptr, nullptr);
}

void FreePbufferObjects(PbufferRec& p) {
    // The names belong to the buffer's own context, which has to be current to delete them. It
    // stays current afterwards, so callers follow up with RestoreCurrent.
    if (!LiveRc(p.rc) || !RawCurrent(&p.dc, p.rc)) return;
    if (fbo::loaded > 0) {
        if (p.fbo) { fbo::BindFramebuffer(fbo::kFramebuffer, 0); fbo::DeleteFramebuffers(1, &p.fbo); }
        if (p.rb) fbo::DeleteRenderbuffers(1, &p.rb);
    }
    if (p.tex) glDeleteTextures(1, &p.tex);
    p.fbo = p.rb = p.tex = 0;
}

}  // namespace

// --- shared with the other platform sources ---------------------------------

void ForgetDc(Dc dc) {
    // A context outlives its window: it only loses its home and can still be made current on
    // another device context.
    for (int i = 0; i < kMaxContexts; ++i)
        if (g_contexts[i].used && g_contexts[i].home == dc) g_contexts[i].home = nullptr;
    // Detaches the context before the window goes away, so that no later GL call draws to it.
    if (dc && g_currentDc == dc) {
        SDL_GL_MakeCurrent(SdlOf(dc), nullptr);
        g_currentDc = nullptr;
        g_currentRc = nullptr;
    }
}

Glrc ContextOf(Dc dc) {
    if (!dc) return nullptr;
    // The current pair comes first because a context may be in use on a device context other than
    // the one it was made for. Otherwise the lowest matching slot wins.
    if (g_currentDc == dc && g_currentRc) return g_currentRc;
    for (int i = 0; i < kMaxContexts; ++i)
        if (g_contexts[i].used && g_contexts[i].home == dc) return &g_contexts[i];
    return nullptr;
}

void DestroyAllGl() {
    // Pixel buffers go first: freeing their textures and framebuffers needs their own contexts,
    // which the second loop would already have deleted.
    for (int i = 0; i < kMaxPbuffers; ++i)
        if (g_pbuffers[i].used) PbufferDestroy(&g_pbuffers[i]);
    for (int i = 0; i < kMaxContexts; ++i)
        if (g_contexts[i].used) DeleteContext(&g_contexts[i]);
}

// --- device contexts and pixel formats ---------------------------------------

Dc GetDC(Wnd wnd) { return IsWindow(wnd) ? &wnd->dc : nullptr; }

// Nothing is freed, as the device context is part of the window record; the result only tells
// whether the two belong together.
int ReleaseDC(Wnd wnd, Dc dc) { return IsWindow(wnd) && dc == &wnd->dc ? 1 : 0; }

int PixelFormatCount(Dc dc) {
    if (!dc || !dc->sdlWindow) return 0;
    const int n = GlxFormatCount(dc->sdlWindow);
    // DescribePixelFormat makes the same choice between the system's formats and the fallback
    // table, so an index always refers to the list counted here.
    return n > 0 ? n : kFallbackCount;
}

int DescribePixelFormat(Dc dc, int index, PixelFormatAttribs* out) {
    if (!dc || !dc->sdlWindow || !out) return 0;
    if (GlxFormatCount(dc->sdlWindow) > 0) return GlxDescribe(dc->sdlWindow, index, out);
    // Format indexes start at 1, which leaves 0 free to mean "none".
    if (index < 1 || index > kFallbackCount) return 0;
    *out = kFallbackFormats[index - 1];
    return 1;
}

// Picks the format with the lowest penalty. GL support, window drawing, no multisampling and
// requested double buffering are firm conditions; sizes only add to the score. For 24 colour, 16
// depth and no stencil bits, a fully accelerated format with depth 24 and stencil 8 scores 8 + 8 =
// 16 and loses to an exact one with 0.
int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) {
    const int n = PixelFormatCount(dc);
    const int wantColour = pfd.colorBits > 0 ? pfd.colorBits : 24;
    int best = 0;
    long bestScore = 0;
    for (int i = 1; i <= n; ++i) {
        PixelFormatAttribs a;
        if (!DescribePixelFormat(dc, i, &a) || !a.supportOpenGL || !a.drawToWindow || a.sampleBuffers > 0) continue;
        if ((pfd.flags & PFD_DOUBLEBUFFER) && !a.doubleBuffer) continue;
        // Alpha counts only when 32 bits or more are asked for; without it an 8/8/8/8 format would
        // sum to 24 and take the shortfall penalty.
        const int colour = a.red + a.green + a.blue + (wantColour >= 32 ? a.alpha : 0);
        long score = Below(colour, wantColour, 1) + Below(a.depth, pfd.depthBits, 1) +
                     Below(a.stencil, pfd.stencilBits, 1) + (a.acceleration == ACCEL_FULL ? 0 : 500);
        // A single-buffered request still accepts a double-buffered format, at a cost of 1 that
        // decides between otherwise equal ones.
        if (!(pfd.flags & PFD_DOUBLEBUFFER) && a.doubleBuffer) score += 1;
        if (!best || score < bestScore) { best = i; bestScore = score; }
    }
    return best;
}

// Here the wanted sizes are minimums: a format that falls short is dropped instead of penalised,
// and 0 is returned when none is left. Among the rest the smallest surplus wins, with the lower
// index taking ties.
int ChoosePixelFormatAttribs(Dc dc, const PixelFormatAttribs& want) {
    const int n = PixelFormatCount(dc);
    int best = 0;
    long bestScore = 0;
    for (int i = 1; i <= n; ++i) {
        PixelFormatAttribs a;
        if (!DescribePixelFormat(dc, i, &a)) continue;
        if (a.red < want.red || a.green < want.green || a.blue < want.blue || a.alpha < want.alpha) continue;
        if (a.depth < want.depth || a.stencil < want.stencil) continue;
        if ((want.drawToWindow && !a.drawToWindow) || (want.supportOpenGL && !a.supportOpenGL)) continue;
        if (want.doubleBuffer && !a.doubleBuffer) continue;
        // Zero accepts any kind of acceleration; another value must match exactly.
        if (want.acceleration && a.acceleration != want.acceleration) continue;
        // Multisampled formats are considered only when asked for, so a plain request does not end
        // up with one.
        if (want.sampleBuffers > 0) {
            if (a.sampleBuffers <= 0 || a.samples < want.samples) continue;
        } else if (a.sampleBuffers > 0) {
            continue;
        }
        // Each surplus sample weighs as much as four surplus bits: getting 4 samples when 2 were
        // wanted adds 8.
        const long score = (a.red - want.red) + (a.green - want.green) + (a.blue - want.blue) +
                           (a.alpha - want.alpha) + (a.depth - want.depth) + (a.stencil - want.stencil) +
                           (a.samples - want.samples) * 4;
        if (!best || score < bestScore) { best = i; bestScore = score; }
    }
    return best;
}

int SetPixelFormat(Dc dc, int index) {
    if (!dc || !dc->owner || !IsWindow(dc->owner)) return 0;
    // A format can be chosen once per device context. Asking for the same index again succeeds, a
    // different one fails.
    if (dc->pixelFormat) return dc->pixelFormat == index ? 1 : 0;
    PixelFormatAttribs a;
    if (!DescribePixelFormat(dc, index, &a) || !a.supportOpenGL || !a.drawToWindow) return 0;
    // The window is rebuilt with the new attributes. The index is recorded only afterwards, so a
    // failed attempt leaves the device context without a format and may be repeated.
    if (!RecreateWithFormat(dc->owner, a)) return 0;
    dc->pixelFormat = index;
    dc->attribs = a;
    return 1;
}

int GetPixelFormat(Dc dc) { return dc ? dc->pixelFormat : 0; }

// --- contexts ------------------------------------------------------------------

Glrc CreateContext(Dc dc, Glrc shareWith) {
    if (!dc || !dc->sdlWindow || !EnsureVideo()) return nullptr;
    if (shareWith && !LiveRc(shareWith)) return nullptr;
    GlrcRec* rec = nullptr;
    // The slot is found here but not marked used until the context exists, so the failure paths
    // have nothing to undo in the table.
    for (int i = 0; i < kMaxContexts; ++i)
        if (!g_contexts[i].used) { rec = &g_contexts[i]; break; }
    if (!rec) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    if (shareWith) {
        // The context to share with has to be current, on a drawable of its own kind.
        if (shareWith != g_currentRc && (!shareWith->home || !shareWith->home->sdlWindow ||
                                         !RawCurrent(shareWith->home, shareWith))) {
            RestoreCurrent(g_currentDc, g_currentRc);
            return nullptr;
        }
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(SdlOf(dc));
    // SDL keeps this attribute for later contexts, so it is cleared at once; otherwise the next
    // unrelated context would share as well.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // The error text is read before RestoreCurrent, whose SDL calls could replace it.
    if (!ctx) LogInfo("\n platform: GL context failed: %s\n", SDL_GetError());
    // SDL makes a new context current on creation. Callers expect creation to leave their own
    // context in place, so it is put back.
    RestoreCurrent(g_currentDc, g_currentRc);
    if (!ctx) return nullptr;
    rec->used = 1;
    rec->ctx = ctx;
    rec->home = dc;
    return rec;
}

int MakeCurrent(Dc dc, Glrc rc) {
    // A null context detaches whatever is current and succeeds even when nothing was.
    if (!rc) {
        if (g_currentRc) SDL_GL_MakeCurrent(SdlOf(g_currentDc), nullptr);
        g_currentDc = nullptr;
        g_currentRc = nullptr;
        return 1;
    }
    if (!LiveRc(rc) || !dc || !dc->sdlWindow) return 0;
    // Sends off the commands of the outgoing context while it is still current.
    if (g_currentRc && g_currentRc != rc) glFlush();
    // The records change only after SDL has switched, so on failure they still name the former
    // pair.
    if (!RawCurrent(dc, rc)) return 0;
    g_currentDc = dc;
    g_currentRc = rc;
    // Points drawing at the pixel buffer's texture instead of the tiny hidden window behind it.
    if (dc->pbuffer && dc->pbuffer->fbo && fbo::loaded > 0)
        fbo::BindFramebuffer(fbo::kFramebuffer, dc->pbuffer->fbo);
    return 1;
}

int DeleteContext(Glrc rc) {
    if (!LiveRc(rc)) return 0;
    // Goes through MakeCurrent so that the recorded pair is cleared before the context is gone.
    if (g_currentRc == rc) MakeCurrent(nullptr, nullptr);
    SDL_GL_DeleteContext(rc->ctx);
    rc->used = 0;
    rc->ctx = nullptr;
    rc->home = nullptr;
    return 1;
}

Glrc GetCurrentContext() { return g_currentRc; }
Dc GetCurrentDC() { return g_currentDc; }

int SwapBuffers(Dc dc) {
    if (!dc || !dc->sdlWindow) return 0;
    // A pixel buffer has no second buffer to show. Flushing is all there is to do, and only when
    // it is current, because glFlush acts on the current context.
    if (dc->pbuffer) {
        if (g_currentDc == dc) glFlush();
        return 1;
    }
    SDL_GL_SwapWindow(SdlOf(dc));
    return 1;
}

int SetSwapInterval(int interval) {
    if (!g_currentRc) return 0;
    if (SDL_GL_SetSwapInterval(interval) == 0) return 1;
    return interval == 0;  // without a swap control nothing waits for the display anyway
}

void* GetGLProcAddress(const char* name) { return name ? SDL_GL_GetProcAddress(name) : nullptr; }

namespace {
char g_testExtWS[256];
bool g_testExtWSSet = false;
}  // namespace

void TestSetExtensionsStringWS(const char* list) {
    // Null switches the override off, whereas an empty list overrides with no extensions.
    g_testExtWSSet = list != nullptr;
    std::snprintf(g_testExtWS, sizeof g_testExtWS, "%s", list ? list : "");
}

const char* GetExtensionsStringWS(Dc dc) {
    if (g_testExtWSSet) return g_testExtWS;
    // One static buffer serves all calls, so the text lasts only until the next call; copy it to
    // keep it.
    static char list[256];
    list[0] = 0;
    if (!dc || !dc->sdlWindow) return list;
    const int glx = GlxFormatCount(dc->sdlWindow) > 0;
    const char* ext = GlxExtensions(dc->sdlWindow);
    auto add = [](const char* name) {
        // Leaves room for the separating blank and the terminator.
        std::strncat(list, name, sizeof(list) - std::strlen(list) - 2);
        std::strncat(list, " ", sizeof(list) - std::strlen(list) - 1);
    };
    add("WGL_ARB_extensions_string");
    add("WGL_ARB_pixel_format");
    if (glx && HasExtension(ext, "GLX_ARB_multisample")) add("WGL_ARB_multisample");
    // Without a GLX format list there is no extension list to consult, so swap control is reported
    // as present.
    if (!glx || HasExtension(ext, "GLX_EXT_swap_control") || HasExtension(ext, "GLX_MESA_swap_control") ||
        HasExtension(ext, "GLX_SGI_swap_control"))
        add("WGL_EXT_swap_control");
    // Pixel buffers rest on framebuffer objects, which can be probed only under a current context.
    // The list may therefore grow once a context has been made current.
    if (g_currentRc && LoadFbo()) add("WGL_ARB_pbuffer");
    const size_t n = std::strlen(list);
    if (n > 0) list[n - 1] = 0;  // no blank at the end
    return list;
}

// Chooses a sample count from a table indexed by that count. Requests for 4, 6 or 8 are met
// exactly or drop to 2: 8 with only 2 and 4 supported gives 2, not 4. Other counts apart from 2,
// such as 3 or 16, try 4 first and then 2. The result is 0 when nothing fits.
int PickSampleCount(int requested, const unsigned char supported[17]) {
    if (requested <= 0 || !supported) return 0;
    int n = supported[2] ? 2 : 0;
    if (requested == 4 || requested == 6 || requested == 8) {
        if (supported[requested]) n = requested;
    } else if (requested != 2) {
        if (supported[4]) n = 4;
    }
    return n;
}

// --- pixel buffers -------------------------------------------------------------

Pbuffer PbufferCreate(int width, int height, int colourBits, int depthBits, Glrc shareWith) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || !EnsureVideo()) return nullptr;
    PbufferRec* p = nullptr;
    for (int i = 0; i < kMaxPbuffers; ++i)
        if (!g_pbuffers[i].used) { p = &g_pbuffers[i]; break; }
    if (!p) return nullptr;
    std::memset(p, 0, sizeof(*p));
    // The drawable takes the format of the context shared with.
    PixelFormatAttribs a = {8, 8, 8, 0, 16, 0, 1, 1, 1, 0, 0, 0};
    if (LiveRc(shareWith) && shareWith->home && shareWith->home->pixelFormat) a = shareWith->home->attribs;
    // The colour target is a plain single-sample texture, so multisampling on the hidden window
    // would be of no use.
    a.sampleBuffers = a.samples = 0;
    // SDL reads these attributes when it creates the window, so they must be set before the next
    // call.
    ApplyGlAttributes(a);
    SDL_Window* win = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!win) return nullptr;
    p->used = 1;
    p->dc.pbuffer = p;
    p->dc.sdlWindow = win;
    p->dc.attribs = a;
    p->width = width;
    p->height = height;
    p->rc = CreateContext(&p->dc, shareWith);
    int ok = p->rc != nullptr;
    // CreateContext has put the caller's context back, so the new one must be made current before
    // LoadFbo and the object calls below.
    if (ok && !RawCurrent(&p->dc, p->rc)) ok = 0;
    if (ok && !LoadFbo()) ok = 0;
    if (ok) {
        glGenTextures(1, &p->tex);
        glBindTexture(GL_TEXTURE_2D, p->tex);
        // Only level 0 of the texture exists. The default minifying filter expects mipmaps and
        // would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(kClampToEdge));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(kClampToEdge));
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(colourBits >= 32 ? kRgba8 : kRgb8), width, height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        fbo::GenFramebuffers(1, &p->fbo);
        fbo::BindFramebuffer(fbo::kFramebuffer, p->fbo);
        fbo::FramebufferTexture2D(fbo::kFramebuffer, fbo::kColor0, GL_TEXTURE_2D, p->tex, 0);
        if (depthBits > 0) {
            fbo::GenRenderbuffers(1, &p->rb);
            fbo::BindRenderbuffer(fbo::kRenderbuffer, p->rb);
            // With the packed format this one renderbuffer is attached twice below, for depth and
            // for stencil; otherwise it holds depth alone.
            fbo::RenderbufferStorage(fbo::kRenderbuffer, fbo::packedDepthStencil ? fbo::kDepth24Stencil8 : fbo::kDepth24,
                                     width, height);
            fbo::BindRenderbuffer(fbo::kRenderbuffer, 0);
            fbo::FramebufferRenderbuffer(fbo::kFramebuffer, fbo::kDepthAttachment, fbo::kRenderbuffer, p->rb);
            if (fbo::packedDepthStencil)
                fbo::FramebufferRenderbuffer(fbo::kFramebuffer, fbo::kStencilAttachment, fbo::kRenderbuffer, p->rb);
        }
        const GLenum status = fbo::CheckFramebufferStatus(fbo::kFramebuffer);
        if (status != fbo::kComplete) {
            LogInfo("\n platform: pixel buffer %dx%d incomplete (0x%x)\n", width, height, unsigned(status));
            ok = 0;
        } else {
            glDrawBuffer(fbo::kColor0);
            glReadBuffer(fbo::kColor0);
            // A context starts with the viewport of its first window, here 1x1, so it has to be
            // widened to the buffer's size.
            glViewport(0, 0, width, height);
            glScissor(0, 0, width, height);
            glFlush();
        }
    }
    if (!ok) {
        // The undo order matters: GL objects while their context lives, then the caller's context
        // back, then the new context, and last the window it was made on. Clearing the record also
        // frees the slot.
        FreePbufferObjects(*p);
        RestoreCurrent(g_currentDc, g_currentRc);
        if (p->rc) DeleteContext(p->rc);
        SDL_DestroyWindow(win);
        std::memset(p, 0, sizeof(*p));
        return nullptr;
    }
    RestoreCurrent(g_currentDc, g_currentRc);
    return p;
}

void PbufferDestroy(Pbuffer pb) {
    if (!LivePb(pb)) return;
    // Clears the recorded pair first, so that RestoreCurrent below does not return to a buffer
    // about to vanish.
    if (g_currentDc == &pb->dc) MakeCurrent(nullptr, nullptr);
    FreePbufferObjects(*pb);
    RestoreCurrent(g_currentDc, g_currentRc);
    if (pb->rc) DeleteContext(pb->rc);
    if (pb->dc.sdlWindow) SDL_DestroyWindow(static_cast<SDL_Window*>(pb->dc.sdlWindow));
    std::memset(pb, 0, sizeof(*pb));
}

Dc PbufferDc(Pbuffer pb) { return LivePb(pb) ? &pb->dc : nullptr; }
Glrc PbufferContext(Pbuffer pb) { return LivePb(pb) ? pb->rc : nullptr; }
unsigned PbufferTexture(Pbuffer pb) { return LivePb(pb) ? pb->tex : 0; }
int PbufferWidth(Pbuffer pb) { return LivePb(pb) ? pb->width : 0; }
int PbufferHeight(Pbuffer pb) { return LivePb(pb) ? pb->height : 0; }
// The storage is an ordinary texture that GL itself preserves, so there is no lost state to
// report.
int PbufferIsLost(Pbuffer) { return 0; }

// --- depth targets -------------------------------------------------------------

int DepthTargetCreate(DepthTarget& t, int width, int height) {
    // Overwrites t without deleting its objects, so t must not hold a live target when passed in.
    t = DepthTarget();
    if (width <= 0 || height <= 0 || !glGetString(GL_VERSION) || !LoadFbo()) return 0;
    GLint prev = 0;
    glGetIntegerv(0x8CA6, &prev);  // GL_FRAMEBUFFER_BINDING
    fbo::GenFramebuffers(1, &t.fbo);
    fbo::BindFramebuffer(fbo::kFramebuffer, t.fbo);
    fbo::GenRenderbuffers(1, &t.rb);
    fbo::BindRenderbuffer(fbo::kRenderbuffer, t.rb);
    fbo::RenderbufferStorage(fbo::kRenderbuffer, fbo::kDepth24, width, height);
    fbo::BindRenderbuffer(fbo::kRenderbuffer, 0);
    fbo::FramebufferRenderbuffer(fbo::kFramebuffer, fbo::kDepthAttachment, fbo::kRenderbuffer, t.rb);
    // With no colour attachment, older GL versions report the framebuffer as incomplete unless
    // both buffers are set to none. The setting is stored in the framebuffer object and leaves the
    // caller's untouched.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = fbo::CheckFramebufferStatus(fbo::kFramebuffer);
    // The caller's binding returns before the status is judged, so success and failure both leave
    // it as it was.
    fbo::BindFramebuffer(fbo::kFramebuffer, GLuint(prev));
    if (status != fbo::kComplete) {
        LogInfo("\n platform: depth target %dx%d incomplete (0x%x)\n", width, height, unsigned(status));
        DepthTargetDelete(t);
        return 0;
    }
    t.width = width;
    t.height = height;
    return 1;
}

int DepthTargetBegin(DepthTarget& t) {
    if (!t.fbo || fbo::loaded <= 0 || !glGetString(GL_VERSION)) return 0;
    GLint prev = 0;
    glGetIntegerv(0x8CA6, &prev);
    // The former binding is kept in the target itself. Different targets can be nested if they are
    // ended in reverse order, but beginning the same one twice would overwrite the saved binding
    // with its own.
    t.prev = prev;
    fbo::BindFramebuffer(fbo::kFramebuffer, t.fbo);
    return 1;
}

void DepthTargetEnd(DepthTarget& t) {
    if (!t.fbo || fbo::loaded <= 0 || !glGetString(GL_VERSION)) return;
    fbo::BindFramebuffer(fbo::kFramebuffer, GLuint(t.prev));
}

void DepthTargetDelete(DepthTarget& t) {
    // The names can be deleted only under a current context. The record is reset either way, so
    // DepthTargetBegin then returns 0 for it.
    if (fbo::loaded > 0 && SDL_GL_GetCurrentContext() && glGetString(GL_VERSION)) {
        if (t.fbo) fbo::DeleteFramebuffers(1, &t.fbo);
        if (t.rb) fbo::DeleteRenderbuffers(1, &t.rb);
    }
    t = DepthTarget();
}

}  // namespace plat
