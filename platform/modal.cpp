// The modal-widget frame: loop, input capture, backdrop, GL state guard and
// the drawing kit of menus and choosers.
#include "platform/modal.h"
#include "platform/font.h"
#include "platform/gl.h"
#include "platform/internal.h"
#include "platform/menus.h"
#include "platform/system.h"
#include "platform/window.h"
#include "foundation/log.h"

#include <GL/gl.h>
#include <cstring>
#include <vector>

namespace plat {
namespace {

// Runs a widget in its own message loop over a still picture of the last frame, and holds the
// drawing primitives that widgets share. RunModal makes the window's GL context current, captures
// the picture, then repeats: redraw if something changed, drain the queue, tick, and only when
// idle play the script or wait. Input goes to the widget instead of the window procedure. Redraws
// happen inside a StateGuard, which afterwards puts the host's GL state back; the Ui drawing
// functions count on the pixel coordinates and plain state it sets.
unsigned (*g_clock)() = nullptr;
const ModalWidget* g_openWidget = nullptr;
int (*g_driver)(Wnd, int) = nullptr;

// Counts idle passes only, and ends a headless run whose script keeps asking for more without
// closing the widget.
const int kHeadlessPassLimit = 20000;
const unsigned kBackdropRgb = 0x202428;

// Entry points and enums past GL 1.1, fetched from the current driver.
typedef void (*ActiveTextureFn)(GLenum);
typedef void (*BindBufferFn)(GLenum, GLuint);
typedef void (*UseProgramFn)(GLuint);
typedef void (*BindFramebufferFn)(GLenum, GLuint);
const GLenum kActiveTexture = 0x84E0, kTexture0 = 0x84C0;
const GLenum kArrayBuffer = 0x8892, kElementBuffer = 0x8893, kPackBuffer = 0x88EB, kUnpackBuffer = 0x88EC;
const GLenum kArrayBinding = 0x8894, kElementBinding = 0x8895, kPackBinding = 0x88ED, kUnpackBinding = 0x88EF;
const GLenum kDrawFb = 0x8CA9, kReadFb = 0x8CA8, kDrawFbBinding = 0x8CA6, kReadFbBinding = 0x8CAA;
const GLenum kCurrentProgram = 0x8B8D;
const GLenum kVertexProgramArb = 0x8620, kFragmentProgramArb = 0x8804, kCubeMap = 0x8513;

// Saves every piece of GL state a widget draw touches and sets a plain 2D
// state; the destructor puts it all back.
class StateGuard {
public:
    StateGuard(int w, int h) {
        // The entry points are looked up anew for each guard, since they belong to the current
        // driver. Where one is null, its steps are skipped both here and in the destructor.
        at_ = reinterpret_cast<ActiveTextureFn>(GetGLProcAddress("glActiveTexture"));
        bb_ = reinterpret_cast<BindBufferFn>(GetGLProcAddress("glBindBuffer"));
        up_ = reinterpret_cast<UseProgramFn>(GetGLProcAddress("glUseProgram"));
        bf_ = reinterpret_cast<BindFramebufferFn>(GetGLProcAddress("glBindFramebuffer"));
        if (at_) {
            glGetIntegerv(kActiveTexture, &activeTex_);
            // Unit 0 is selected before the 2D binding is read, so tex2d_ belongs to that unit.
            // The destructor has to rebind it there before going back to activeTex_.
            at_(kTexture0);
        }
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &tex2d_);
        if (bb_) {
            glGetIntegerv(kArrayBinding, &buf_[0]);
            glGetIntegerv(kElementBinding, &buf_[1]);
            glGetIntegerv(kPackBinding, &buf_[2]);
            glGetIntegerv(kUnpackBinding, &buf_[3]);
        }
        // The attribute stacks do not carry the program and framebuffer bindings, so these are
        // saved by hand.
        if (up_) glGetIntegerv(kCurrentProgram, &program_);
        if (bf_) {
            glGetIntegerv(kDrawFbBinding, &fb_[0]);
            glGetIntegerv(kReadFbBinding, &fb_[1]);
        }
        // State set below that the stacks cover must stay after these two pushes, or the host
        // would get the widget's values back.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        const GLenum stacks[3] = {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW};
        for (GLenum s : stacks) {
            glMatrixMode(s);
            glPushMatrix();
            glLoadIdentity();
        }
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Puts the origin at the top left with y growing downwards and one unit per pixel, which
        // is the space of mouse positions and widget boxes.
        glOrtho(0, w, h, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (bb_) {
            // While a pack or unpack buffer is bound, GL reads the pointers given to glReadPixels
            // and glDrawPixels as offsets into it, so client memory needs these bindings at 0.
            bb_(kArrayBuffer, 0);
            bb_(kElementBuffer, 0);
            bb_(kPackBuffer, 0);
            bb_(kUnpackBuffer, 0);
        }
        if (up_) up_(0);
        if (bf_) {
            // Has to come before glDrawBuffer here and glReadBuffer in Backdrop, because both act
            // on the framebuffer that is bound.
            bf_(kDrawFb, 0);
            bf_(kReadFb, 0);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        const GLenum off[] = {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_ALPHA_TEST, GL_BLEND, GL_LIGHTING,
                              GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D,
                              GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q,
                              GL_COLOR_MATERIAL, GL_COLOR_LOGIC_OP, GL_LINE_STIPPLE, GL_POLYGON_STIPPLE,
                              GL_LINE_SMOOTH, GL_POLYGON_SMOOTH, GL_CLIP_PLANE0, GL_CLIP_PLANE1,
                              GL_CLIP_PLANE2, GL_CLIP_PLANE3, GL_CLIP_PLANE4, GL_CLIP_PLANE5,
                              GL_INDEX_LOGIC_OP, kCubeMap, kVertexProgramArb, kFragmentProgramArb};
        for (GLenum cap : off) glDisable(cap);
        glViewport(0, 0, w, h);
        glDrawBuffer(GL_BACK);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPixelZoom(1, 1);
        const GLenum scales[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE};
        const GLenum biases[] = {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS};
        for (int i = 0; i < 4; ++i) {
            // Pixel reads and draws pass through these transfers; scale 1 and bias 0 keep the
            // captured colours unchanged.
            glPixelTransferf(scales[i], 1);
            glPixelTransferf(biases[i], 0);
        }
        glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
        // Rows without padding or offsets, as the tight w * h * 4 layout of Backdrop expects.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        glLineWidth(1);
        // Clears errors left from before or raised by enums the driver does not know, so they do
        // not show up in later checks.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    ~StateGuard() {
        // The matrices are popped while unit 0 is still active and before glPopAttrib, which then
        // puts back the host's matrix mode.
        const GLenum stacks[3] = {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE};
        for (GLenum s : stacks) {
            glMatrixMode(s);
            glPopMatrix();
        }
        glPopClientAttrib();
        glPopAttrib();
        glBindTexture(GL_TEXTURE_2D, GLuint(tex2d_));
        if (bb_) {
            bb_(kArrayBuffer, GLuint(buf_[0]));
            bb_(kElementBuffer, GLuint(buf_[1]));
            bb_(kPackBuffer, GLuint(buf_[2]));
            bb_(kUnpackBuffer, GLuint(buf_[3]));
        }
        if (up_) up_(GLuint(program_));
        if (bf_) {
            bf_(kDrawFb, GLuint(fb_[0]));
            bf_(kReadFb, GLuint(fb_[1]));
        }
        if (at_) at_(GLenum(activeTex_));
        while (glGetError() != GL_NO_ERROR) {
        }
    }

private:
    ActiveTextureFn at_;
    BindBufferFn bb_;
    UseProgramFn up_;
    BindFramebufferFn bf_;
    GLint activeTex_ = GLint(kTexture0), tex2d_ = 0, program_ = 0;
    GLint buf_[4] = {0, 0, 0, 0}, fb_[2] = {0, 0};
};

// The last shown frame, read from the front buffer; empty when the read
// gives nothing.
struct Backdrop {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;

    void Capture(int cw, int ch) {
        rgba.clear();
        w = cw;
        h = ch;
        // An empty rgba is the sign for Draw to fill with a plain colour.
        if (cw <= 0 || ch <= 0) return;
        // The read relies on the guard for framebuffer 0 and tight packing, and the guard's end
        // restores the host's read buffer. A client area of 800 x 600 needs 1,920,000 bytes.
        StateGuard g(cw, ch);
        rgba.assign(size_t(cw) * size_t(ch) * 4, 0);
        // Drivers that swap by copying (Mesa's software paths) keep the
        // shown frame in the back buffer and give nothing from the front.
        if (!Read(GL_FRONT) && !Read(GL_BACK)) rgba.clear();
    }

    int Read(GLenum buffer) {
        // Older errors are cleared first, so the check after the read concerns this read alone.
        while (glGetError() != GL_NO_ERROR) {
        }
        glReadBuffer(buffer);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        if (glGetError() != GL_NO_ERROR) return 0;
        // One pixel with any colour is enough, and alpha is ignored. A frame that is black
        // throughout counts as nothing read.
        for (size_t i = 0; i < rgba.size(); i += 4)
            if (rgba[i] | rgba[i + 1] | rgba[i + 2]) return 1;
        return 0;
    }

    void Draw(int cw, int ch) const {
        // After a resize the picture no longer matches the window, so a plain fill replaces it
        // instead of a partial image.
        if (rgba.empty() || cw != w || ch != h) {
            UiFill(0, 0, cw, ch, kBackdropRgb);
            return;
        }
        // Raster position at the bottom-left pixel, moved there by a null bitmap.
        glRasterPos2f(1, GLfloat(ch - 1));
        // A raster position that rounds to just outside the view becomes invalid and would drop
        // the whole picture. The start is therefore one pixel inside, and the bitmap's move of
        // (-1, -1), which is not clipped, brings it to window pixel (0, 0).
        glBitmap(0, 0, 0, 0, -1, -1, nullptr);
        glDrawPixels(w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
};

// RunModal keeps these messages from the window procedure. Releases are listed along with presses,
// so the window does not receive half of a click or key stroke made in the widget.
int IsInput(unsigned msg) {
    switch (msg) {
        case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
        case WM_SYSCHAR: case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP:
        case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_MBUTTONDOWN: case WM_MBUTTONUP:
        case WM_MOUSEWHEEL: case WM_CONTEXTMENU:
            return 1;
        default:
            return 0;
    }
}

int IsCloseRequest(const Msg& m) {
    // The system uses the low four bits of a WM_SYSCOMMAND code itself, so they are masked off;
    // with the usual SC_CLOSE of 0xF060, 0xF063 matches too.
    return m.message == WM_QUIT || m.message == WM_CLOSE ||
           (m.message == WM_SYSCOMMAND && (m.wParam & 0xFFF0) == SC_CLOSE);
}

int IsFocusLoss(const Msg& m) {
    return m.message == WM_KILLFOCUS || (m.message == WM_ACTIVATE && LoWord(m.wParam) == WA_INACTIVE);
}

// The shared face of every widget.
struct UiFontState {
    Font font = nullptr;
    // Set on the first attempt whether or not it succeeds, so a missing face is looked for and
    // logged once.
    int tried = 0;
    // The context in which the 256 glyph lists from base were built. Another context may not have
    // them, so UiText compares this before drawing.
    Glrc listsFor = nullptr;
    unsigned base = 0;
};
UiFontState g_ui;

Font UiFont() {
    if (!g_ui.tried) {
        g_ui.tried = 1;
        g_ui.font = CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, "DejaVu Sans");
        if (!g_ui.font) LogInfo("\n platform: no face for the widgets' text\n");
    }
    return g_ui.font;
}

void Colour(unsigned rgb) { glColor3ub(GLubyte(rgb >> 16), GLubyte(rgb >> 8), GLubyte(rgb)); }

}  // namespace

// MenuWidget takes both the start of a hover and the time passed to Tick from here, so a test
// clock controls the whole delay.
unsigned WidgetNow() { return g_clock ? g_clock() : NowMs(); }
int WidgetDriverSet() { return g_driver != nullptr; }
const ModalWidget* OpenWidget() { return g_openWidget; }

void TestSetWidgetClock(unsigned (*nowMs)()) { g_clock = nowMs; }
void TestSetWidgetDriver(int (*driver)(Wnd, int)) { g_driver = driver; }

// Callers must be ready for null, which means that neither the owner nor the focus is a window.
Wnd WidgetWindow(Wnd owner) {
    if (IsWindow(owner)) return owner;
    if (IsWindow(GetFocus())) return GetFocus();
    return nullptr;
}

void RunModal(Wnd wnd, ModalWidget& w) {
    if (!IsWindow(wnd)) {
        w.Cancel();
        return;
    }
    // The host may have another context current; this pair is put back at the end.
    const Dc prevDc = GetCurrentDC();
    const Glrc prevRc = GetCurrentContext();
    const Dc dc = GetDC(wnd);
    const Glrc rc = ContextOf(dc);
    const int draws = rc && MakeCurrent(dc, rc);
    Rect cr = {0, 0, 0, 0};
    GetClientRect(wnd, &cr);
    int cw = cr.right, ch = cr.bottom;
    // Comes before the first draw and the first message, because MenuWidget opens its root level
    // in this call.
    w.Resized(cw, ch);
    Backdrop back;
    if (draws) back.Capture(cw, ch);
    const int headless = IsHeadless();
    // A dispatched message can start another widget inside this loop, so the previous value is
    // kept and restored afterwards.
    const ModalWidget* outer = g_openWidget;
    g_openWidget = &w;
    int dirty = 1, pass = 0;
    while (!w.Done()) {
        // A message dispatched on the previous pass may have destroyed the window.
        if (!IsWindow(wnd)) {
            w.Cancel();
            break;
        }
        if (dirty && draws) {
            {
                // The inner scope ends the guard before SwapBuffers, so the host's state is
                // already back when the buffers swap.
                StateGuard g(cw, ch);
                back.Draw(cw, ch);
                w.Draw(cw, ch);
            }
            SwapBuffers(dc);
            dirty = 0;
        }
        Msg m;
        int got = 0;
        // Looks without removing, so that a close request can be left in the queue; other messages
        // are taken out just below.
        while (!w.Done() && PeekMessage(&m, PM_NOREMOVE)) {
            if (IsCloseRequest(m)) {
                w.Cancel();  // the request stays queued for the main loop
                break;
            }
            PeekMessage(&m, PM_REMOVE);
            got = 1;
            if (IsInput(m.message)) {
                if (w.Input(m)) dirty = 1;
                continue;
            }
            DispatchMessage(&m);
            // Tested after the dispatch, so the window procedure learns of the loss before the
            // widget is cancelled.
            if (IsFocusLoss(m)) {
                w.Cancel();
                // The rest of the focus change reaches the procedure while the widget is still up.
                while (PeekMessage(&m, PM_NOREMOVE) && IsFocusLoss(m)) {
                    PeekMessage(&m, PM_REMOVE);
                    DispatchMessage(&m);
                }
                break;
            }
            // The layout is redone only when the client size really differs from the one in use,
            // not on each WM_SIZE.
            if (m.message == WM_SIZE && IsWindow(wnd) && GetClientRect(wnd, &cr) &&
                (cr.right != cw || cr.bottom != ch)) {
                cw = cr.right;
                ch = cr.bottom;
                w.Resized(cw, ch);
                dirty = 1;
            }
        }
        if (w.Done()) break;
        if (w.Tick(WidgetNow())) dirty = 1;
        // Goes round again until a pass brings neither a message nor a redraw, so the driver or
        // script acts on a drained queue and a current picture.
        if (got || dirty) continue;
        if (g_driver || headless) {
            const int more = g_driver ? g_driver(wnd, pass) : w.Script(wnd, pass);
            ++pass;
            // pass has already been raised, so in headless mode the 20001st call is the last, even
            // if it asks for more.
            if (!more || (headless && pass > kHeadlessPassLimit)) {
                if (!w.Done()) LogInfo("\n platform: %s closed: the script ran out\n", w.Name());
                w.Cancel();
            }
        } else {
            // Nothing happened on this pass, so the thread waits for events instead of spinning.
            WaitForEvents(30);
        }
    }
    g_openWidget = outer;
    if (draws) MakeCurrent(prevDc, prevRc);
}

void ScriptTap(Wnd wnd, int vk) {
    TestInjectKey(wnd, vk, 1);
    TestInjectKey(wnd, vk, 0);
}

void ScriptClick(Wnd wnd, int x, int y) {
    // The move comes first, so the highlight and the remembered point match the click. Press and
    // release share one point, by which MenuWidget knows the release that belongs to an opening
    // press.
    TestInjectMouseMove(wnd, x, y);
    TestInjectMouseButton(wnd, 1, 1, x, y);
    TestInjectMouseButton(wnd, 1, 0, x, y);
}

// ---- drawing kit ----

void UiFill(int x, int y, int w, int h, unsigned rgb) {
    // glRecti would fill the mirrored rectangle for a negative size, so such calls are dropped
    // here.
    if (w <= 0 || h <= 0) return;
    Colour(rgb);
    glRecti(x, y, x + w, y + h);
}

void UiFrame(int x, int y, int w, int h, unsigned rgb) {
    // The four strips lie inside the box, so a frame does not reach beyond w x h.
    UiFill(x, y, w, 1, rgb);
    UiFill(x, y + h - 1, w, 1, rgb);
    UiFill(x, y, 1, h, rgb);
    UiFill(x + w - 1, y, 1, h, rgb);
}

void UiLine(float x0, float y0, float x1, float y1, float width, unsigned rgb) {
    Colour(rgb);
    glLineWidth(width);
    glBegin(GL_LINES);
    glVertex2f(x0, y0);
    glVertex2f(x1, y1);
    glEnd();
    glLineWidth(1);
}

// The corners may come in either winding, since StateGuard turns face culling off.
void UiTriangle(float x0, float y0, float x1, float y1, float x2, float y2, unsigned rgb) {
    Colour(rgb);
    glBegin(GL_TRIANGLES);
    glVertex2f(x0, y0);
    glVertex2f(x1, y1);
    glVertex2f(x2, y2);
    glEnd();
}

void UiText(int x, int y, const char* text, unsigned rgb) {
    Font f = UiFont();
    if (!f || !text || !text[0]) return;
    const Glrc rc = GetCurrentContext();
    if (!rc) return;
    // The glIsList test catches lists that are gone although the handle matches, for instance when
    // a new context got the value of an old one.
    if (g_ui.listsFor != rc || !g_ui.base || !glIsList(g_ui.base + 'A')) {
        g_ui.base = glGenLists(256);
        g_ui.listsFor = rc;
        if (!g_ui.base || !UseFontBitmaps(f, 0, 256, g_ui.base)) {
            // Forgetting the context makes the next call try to build the lists again.
            g_ui.listsFor = nullptr;
            return;
        }
    }
    // The colour has to be set before glRasterPos2i, which latches it for the bitmaps that follow.
    Colour(rgb);
    glRasterPos2i(x, y);
    glListBase(g_ui.base);
    // Each byte picks the list at base plus its value, so 0xC0 draws list 192 of the set. Reading
    // the bytes as unsigned keeps the upper half of the code page in range.
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
}

int UiTextWidth(const char* text) { return TextWidth(UiFont(), text); }

// Centres ascent and descent together within h. With 12 and 3 in a strip of 22, the baseline is
// top + (22 + 9) / 2, or top + 15.
int UiBaseline(int top, int h) { return top + (h + UiAscent() - UiDescent()) / 2; }

std::string UiFitTail(const std::string& text, int maxW) {
    if (UiTextWidth(text.c_str()) <= maxW) return text;
    // Drops one more leading byte each time, so the first fit is the longest tail. At 7 pixels per
    // character and maxW 42, "abcdefgh" becomes "...fgh".
    for (size_t cut = 1; cut < text.size(); ++cut) {
        const std::string t = "..." + text.substr(cut);
        if (UiTextWidth(t.c_str()) <= maxW) return t;
    }
    return "...";
}

void UiDialog(const UiBox& b, const char* title) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(0, 0, 0, 70);
    // The shadow goes first; the body then covers all but a 4-pixel edge at the right and bottom.
    glRecti(b.x + 4, b.y + 4, b.x + b.w + 4, b.y + b.h + 4);
    glDisable(GL_BLEND);
    UiFill(b.x, b.y, b.w, b.h, 0xF0F0F0);
    UiFrame(b.x, b.y, b.w, b.h, 0x707070);
    UiFill(b.x + 1, b.y + 1, b.w - 2, 22, 0x2B5797);
    UiText(b.x + 8, UiBaseline(b.y + 1, 22), title, 0xFFFFFF);
}

void UiButton(const UiBox& b, const char* label) {
    UiFill(b.x, b.y, b.w, b.h, 0xE1E1E1);
    UiFrame(b.x, b.y, b.w, b.h, 0xADADAD);
    UiText(b.Cx() - UiTextWidth(label) / 2, UiBaseline(b.y, b.h), label, 0x141414);
}

void UiEdit(const UiBox& b, const char* text, int focused) {
    UiFill(b.x, b.y, b.w, b.h, 0xFFFFFF);
    UiFrame(b.x, b.y, b.w, b.h, focused ? 0x2B6FD0 : 0x9A9A9A);
    // The 10 pixels leave room for the left margin and the caret. In a box 200 wide, text of up to
    // 190 puts the caret at most 195 from the left edge, inside the frame.
    const std::string shown = UiFitTail(text ? text : "", b.w - 10);
    UiText(b.x + 4, UiBaseline(b.y, b.h), shown.c_str(), 0x141414);
    if (focused) {
        const int cx = b.x + 4 + UiTextWidth(shown.c_str()) + 1;
        UiFill(cx, b.y + 4, 1, b.h - 8, 0x141414);
    }
}
// The fixed 12, like the 3 for descent, keeps the layout usable when no face could be created.
int UiAscent() { return UiFont() ? FontAscent(UiFont()) : 12; }
int UiDescent() { return UiFont() ? FontDescent(UiFont()) : 3; }

}  // namespace plat
