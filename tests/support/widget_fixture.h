// Test fixture for the modal widgets: a hidden 640 x 480 window with its own
// GL context (current, focused, a cleared frame shown), a log folder of its
// own, and the message helpers. The widget seams are reset afterwards.
#pragma once
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/log.h"
#include "platform/platform.h"
#include "render/image0.h"

// The widgets' clock seam and driver seam, fed by the tests.
inline unsigned g_now = 1000;
// Time stands still until a test changes g_now. SetUp does not reset it, so its value carries over
// into the next test.
inline unsigned FakeClock() { return g_now; }
// Drive calls this unchecked, and calling an empty std::function throws std::bad_function_call, so
// assign it before a widget can call Drive.
inline std::function<int(plat::Wnd, int)> g_drive;
inline int Drive(plat::Wnd w, int pass) { return g_drive(w, pass); }

// Moves to p first, then sends button 1 down and up at that same point, so the press is no drag.
inline void Click(plat::Wnd w, plat::Point p) {
    plat::TestInjectMouseMove(w, p.x, p.y);
    plat::TestInjectMouseButton(w, 1, 1, p.x, p.y);
    plat::TestInjectMouseButton(w, 1, 0, p.x, p.y);
}

inline void Tap(plat::Wnd w, int vk) {
    plat::TestInjectKey(w, vk, 1);
    plat::TestInjectKey(w, vk, 0);
}

class WidgetFixture : public ::testing::Test {
public:
    static constexpr int kW = 640;
    static constexpr int kH = 480;

    // One message as Proc received it.
    struct Seen {
        unsigned msg;
        plat::WParam wp;
        int inWidget;  // 1 when it came while a widget was open
    };
    // One list for the whole test binary. Proc appends to it and SetUp empties it.
    static std::vector<Seen>& SeenList() {
        static std::vector<Seen> s;
        return s;
    }
    // Returned by reference so that a test can set it; Proc copies the current value into each
    // record. The fixture never resets it.
    static int& InWidget() {
        static int n = 0;
        return n;
    }

    // Pixels of the back buffer (the picture just presented; the driver keeps it) as
    // RGB rows, bottom first.
    static std::vector<unsigned char> Picture() {
        // Saves the read buffer and the pack settings changed below, so taking a picture between
        // two GlSnapshot calls makes no difference to them.
        glPushAttrib(GL_PIXEL_MODE_BIT);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glReadBuffer(GL_BACK);
        // Rows without padding, as CountOff's indexing expects: 640 * 3 = 1920 bytes each.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<unsigned char> rgb(size_t(kW) * kH * 3);
        glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        glPopClientAttrib();
        glPopAttrib();
        return rgb;
    }
    // Writes the picture to a BMP file in the test's working folder. 1 / 0.
    static int SavePicture(const char* name) {
        const std::vector<unsigned char> rgb = Picture();
        return writeBmp24(name, kW, kH, rgb.data(), 0, 1);
    }
    // Pixels of a client rectangle (origin top left) farther than tol from 0xRRGGBB.
    static int CountOff(int x, int y, int w, int h, unsigned rgb, int tol) {
        const std::vector<unsigned char> px = Picture();
        int n = 0;
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col) {
                // Client rows count from the top, picture rows from the bottom: row 0, col 2 is
                // pixel 479 * 640 + 2 = 306562, byte 919686. Nothing is clipped, so the rectangle
                // must lie inside the window.
                const unsigned char* p = &px[(size_t(kH - 1 - row) * kW + size_t(col)) * 3];
                const int d[3] = {p[0] - int(rgb >> 16), p[1] - int((rgb >> 8) & 0xFF), p[2] - int(rgb & 0xFF)};
                // A pixel counts once however many channels are off, and a difference of exactly
                // tol still passes.
                if (std::abs(d[0]) > tol || std::abs(d[1]) > tol || std::abs(d[2]) > tol) ++n;
            }
        return n;
    }

    // Leaves a state a game frame might leave: blending, depth, scissor,
    // matrices on the three stacks, texture unit 1 active, a bound texture.
    void DirtyGlState() {
        glViewport(3, 4, 200, 100);
        glScissor(5, 6, 70, 80);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glColor4f(0.25f, 0.5f, 0.75f, 1);
        glMatrixMode(GL_TEXTURE);
        // Multiplies the current matrix rather than loading one, so a second call would compound
        // it.
        glScalef(2, 3, 4);
        glMatrixMode(GL_PROJECTION);
        glOrtho(-3, 5, -7, 9, -1, 2);
        glMatrixMode(GL_MODELVIEW);
        glTranslatef(1, 2, 3);
        // TearDown deletes only the name held here, so call this once per test.
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // These values differ from GL's defaults (4, 0, 1 and smooth shading), so code that resets
        // to defaults instead of restoring shows up in GlSnapshot.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glListBase(77);
        glLineWidth(3);
        glShadeModel(GL_FLAT);
        glEnableClientState(GL_VERTEX_ARRAY);
        Active(0x84C1);  // unit 1
        glMatrixMode(GL_TEXTURE);
        // Unit 1 gets a different scale from unit 0, so a mix-up of the two matrices is visible.
        glScalef(5, 5, 5);
        glMatrixMode(GL_MODELVIEW);
    }
    // The values of a table of state queries, unit 0's binding and texture matrix included.
    std::vector<float> GlSnapshot() {
        // count is how many floats are kept, at most the 16 of f. The table gives 78 values and
        // unit 0 adds 17, so two snapshots have 95 each in the same order and compare directly.
        struct Query { GLenum name; int count; } queries[] = {
            {GL_VIEWPORT, 4}, {GL_SCISSOR_BOX, 4}, {GL_SCISSOR_TEST, 1}, {GL_DEPTH_TEST, 1}, {GL_BLEND, 1},
            {GL_TEXTURE_2D, 1}, {GL_CURRENT_COLOR, 4}, {GL_MODELVIEW_MATRIX, 16}, {GL_PROJECTION_MATRIX, 16},
            {GL_TEXTURE_MATRIX, 16}, {GL_MATRIX_MODE, 1}, {GL_UNPACK_ALIGNMENT, 1}, {GL_LIST_BASE, 1},
            {GL_LINE_WIDTH, 1}, {GL_SHADE_MODEL, 1}, {GL_VERTEX_ARRAY, 1}, {0x84E0 /* active texture */, 1},
            {GL_DRAW_BUFFER, 1}, {GL_READ_BUFFER, 1}, {GL_MODELVIEW_STACK_DEPTH, 1},
            {GL_PROJECTION_STACK_DEPTH, 1}, {GL_ATTRIB_STACK_DEPTH, 1}, {GL_LIGHTING, 1}, {GL_CULL_FACE, 1},
        };
        std::vector<float> v;
        for (const Query& q : queries) {
            float f[16] = {};
            glGetFloatv(q.name, f);
            v.insert(v.end(), f, f + q.count);
        }
        // Remembers the active unit, because reading unit 0 means switching to it; the last Active
        // call switches back.
        GLint unit = 0;
        glGetIntegerv(0x84E0, &unit);
        Active(0x84C0);
        float f[16] = {};
        glGetFloatv(GL_TEXTURE_BINDING_2D, f);
        v.push_back(f[0]);
        glGetFloatv(GL_TEXTURE_MATRIX, f);
        v.insert(v.end(), f, f + 16);
        Active(GLenum(unit));
        return v;
    }
    static void Active(GLenum unit) {
        typedef void (*ActiveFn)(GLenum);
        ActiveFn active = reinterpret_cast<ActiveFn>(plat::GetGLProcAddress("glActiveTexture"));
        // Without the entry point the active unit simply stays as it is.
        if (active) active(unit);
    }

protected:
    // Records each message and answers 0, with no default handling.
    static plat::LResult Proc(plat::Wnd, unsigned msg, plat::WParam wp, plat::LParam) {
        SeenList().push_back({msg, wp, InWidget()});
        return 0;
    }
    void SetUp() override {
        // A failed ASSERT here skips the test body, but TearDown still runs, hence its checks on
        // rc and tex.
        ASSERT_TRUE(plat::PlatformInit()) << "no display (run under xvfb-run)";
        plat::SetHeadless(1);
        plat::WndClass wc = {"zorWidgetTest", plat::CS_OWNDC, Proc, 0};
        plat::RegisterClass(wc);
        wnd = plat::CreateWindowEx(0, "zorWidgetTest", "widget", plat::WS_POPUP, 0, 0, kW, kH);
        ASSERT_NE(wnd, nullptr);
        dc = plat::GetDC(wnd);
        plat::PixelFormatDescriptor pfd = {
            plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER, 32, 24, 8};
        ASSERT_TRUE(plat::SetPixelFormat(dc, plat::ChoosePixelFormat(dc, pfd)));
        rc = plat::CreateContext(dc, nullptr);
        ASSERT_NE(rc, nullptr);
        // The GL calls below need a current context.
        ASSERT_TRUE(plat::MakeCurrent(dc, rc));
        glClearColor(0.1f, 0.3f, 0.2f, 1);  // a frame to draw over
        glClear(GL_COLOR_BUFFER_BIT);
        plat::SwapBuffers(dc);
        plat::SetForegroundWindow(wnd);
        // Delivers the messages queued by creating and focusing the window now, so that clearing
        // SeenList below discards them.
        Drain();
        plat::TestResetInput();
        plat::TestClearMenuAnswers();
        plat::TestClearDialogAnswers();
        SeenList().clear();
        // mkdtemp replaces the six X's in place, so dir then holds the real name.
        std::snprintf(dir, sizeof dir, "/tmp/zor_widgetXXXXXX");
        ASSERT_NE(mkdtemp(dir), nullptr);
        LogSetFolder(dir);
        LogResetCounters();
    }
    void TearDown() override {
        // Unhooks the test's driver and clock before anything else is taken down.
        plat::TestSetWidgetDriver(nullptr);
        plat::TestSetWidgetClock(nullptr);
        plat::TestClearMenuAnswers();
        plat::TestClearDialogAnswers();
        plat::SetHeadless(1);
        LogSetFolder(nullptr);
        std::remove((std::string(dir) + "/log.txt").c_str());
        // Removes only an empty folder, so a test that writes other files into dir must delete
        // them itself.
        rmdir(dir);
        // Needs the context still current, so it comes before the release; the window and then its
        // class go last.
        if (tex) glDeleteTextures(1, &tex);
        plat::MakeCurrent(nullptr, nullptr);
        if (rc) plat::DeleteContext(rc);
        if (plat::IsWindow(wnd)) plat::DestroyWindow(wnd);
        plat::UnregisterClass("zorWidgetTest");
        plat::TestResetInput();
    }
    void Drain() {
        plat::Msg m;
        while (plat::PeekMessage(&m, plat::PM_REMOVE)) plat::DispatchMessage(&m);
    }
    // Keeps the order of arrival.
    std::vector<Seen> Only(unsigned msg) {
        std::vector<Seen> out;
        for (const Seen& s : SeenList())
            if (s.msg == msg) out.push_back(s);
        return out;
    }
    // Gives an empty string when no log file exists.
    std::string Log() {
        std::ifstream in(std::string(dir) + "/log.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void ClearLog() {
        LogResetCounters();
        std::remove((std::string(dir) + "/log.txt").c_str());
    }
    // Counts occurrences, not lines: two on one line count twice, and overlaps count too ("aa" in
    // "aaa" gives 2). what must not be empty, since that matches at every position.
    static int Lines(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    plat::Wnd wnd = nullptr;
    plat::Dc dc = nullptr;
    plat::Glrc rc = nullptr;
    char dir[64];
    // 0 until DirtyGlState makes a texture.
    GLuint tex = 0;
};
