// Pixel formats, contexts and pixel buffers on a real driver (Xvfb + Mesa).
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <cstring>
#include <vector>
#include "platform/platform.h"
#include "support/gl_fixture.h"

using namespace plat;

namespace {

// Checks pixel format choice, context handling and off-screen buffers by asking a live driver and
// reading pixels back. GlWindowTest opens a bare window whose pixel format is still unset, so a
// test can pick one itself: choose a format, set it, create a context, make it current, and then
// call GL. The GlFixture tests draw straight away, with Context() expected to be current, and
// those that switch to another context switch back before they finish.
LResult PlainProc(Wnd w, unsigned msg, WParam wp, LParam lp) { return DefWindowProc(w, msg, wp, lp); }

// Fills supported[n] for the fully accelerated RGBA8 formats with the given
// depth and stencil, as the probe window counts them.
void CountSamples(Dc dc, int depth, int stencil, unsigned char supported[17]) {
    std::memset(supported, 0, 17);
    const int n = PixelFormatCount(dc);
    for (int i = 1; i <= n; ++i) {
        PixelFormatAttribs a;
        if (!DescribePixelFormat(dc, i, &a)) continue;
        if (a.red != 8 || a.green != 8 || a.blue != 8 || a.alpha != 8) continue;
        if (a.depth != depth || a.stencil != stencil) continue;
        if (!a.drawToWindow || !a.supportOpenGL || !a.doubleBuffer || a.acceleration != ACCEL_FULL) continue;
        // Slot 0 stands for formats without a sample buffer. The table ends at index 16, so the
        // bound on samples keeps a 32-sample format from writing past it.
        if (a.sampleBuffers == 0) supported[0] = 1;
        else if (a.samples <= 16) supported[a.samples] = 1;
    }
}

class GlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformInit());
        WndClass wc = {"zorGlTest", CS_OWNDC, PlainProc, 0};
        RegisterClass(wc);
        wnd = CreateWindowEx(0, "zorGlTest", "gl", WS_POPUP, 0, 0, 64, 64);
        ASSERT_NE(wnd, nullptr);
        dc = GetDC(wnd);
        ASSERT_NE(dc, nullptr);
    }
    void TearDown() override {
        // rc stays null in a test that creates no context. The context goes before its window, and
        // the window before its class, so nothing is removed while still in use.
        if (rc) DeleteContext(rc);
        DestroyWindow(wnd);
        UnregisterClass("zorGlTest");
    }
    Wnd wnd = nullptr;
    Dc dc = nullptr;
    Glrc rc = nullptr;
};

}  // namespace

TEST_F(GlWindowTest, MultisampleRequestFallsBackToWhatTheDriverOffers) {
    ASSERT_GT(PixelFormatCount(dc), 0);
    unsigned char supported[17];
    CountSamples(dc, 24, 8, supported);
    EXPECT_TRUE(supported[0]) << "a plain RGBA8 / 24 / 8 format";
    const int samples = PickSampleCount(4, supported);
    PixelFormatAttribs want = {8, 8, 8, 8, 24, 8, 1, 1, 1, ACCEL_FULL, 1, 4};
    const int ms = ChoosePixelFormatAttribs(dc, want);
    int anyFourOrMore = 0;
    // The requested count is a minimum: a driver with 8 samples but not 4 must still give a
    // format. Slots 4 to 16 are joined into one flag, which has to agree with the result in both
    // directions.
    for (int n = 4; n <= 16; ++n) anyFourOrMore |= supported[n];
    EXPECT_EQ(ms != 0, anyFourOrMore != 0);
    // A count no driver offers finds no format; the request without samples does.
    PixelFormatAttribs tooMany = want;
    tooMany.samples = 64;
    EXPECT_EQ(ChoosePixelFormatAttribs(dc, tooMany), 0);
    // Nothing but the two sample fields changes between these calls, so the refusal above is due
    // to the count of 64.
    tooMany.sampleBuffers = tooMany.samples = 0;
    EXPECT_GT(ChoosePixelFormatAttribs(dc, tooMany), 0);
    if (samples == 0) {
        want.sampleBuffers = 0;
        want.samples = 0;
    } else {
        want.samples = samples;
    }
    const int format = ChoosePixelFormatAttribs(dc, want);
    ASSERT_GT(format, 0);
    PixelFormatAttribs got;
    ASSERT_TRUE(DescribePixelFormat(dc, format, &got));
    EXPECT_GE(got.depth, 24);
    EXPECT_GE(got.stencil, 8);
    EXPECT_EQ(got.sampleBuffers > 0, samples > 0);
    // The format has to be set before CreateContext, because a context takes its pixel format from
    // the device context.
    ASSERT_TRUE(SetPixelFormat(dc, format));
    EXPECT_EQ(GetPixelFormat(dc), format);
    EXPECT_TRUE(SetPixelFormat(dc, format));       // the same again is fine
    EXPECT_FALSE(SetPixelFormat(dc, format + 1));  // a second format is not
    rc = CreateContext(dc, nullptr);
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(MakeCurrent(dc, rc));
    EXPECT_EQ(GetCurrentContext(), rc);
    EXPECT_EQ(GetCurrentDC(), dc);
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);
    EXPECT_TRUE(SetSwapInterval(0));
    EXPECT_TRUE(SwapBuffers(dc));
    EXPECT_TRUE(MakeCurrent(nullptr, nullptr));
    EXPECT_FALSE(SetSwapInterval(0));  // no current context
    EXPECT_EQ(GetCurrentContext(), nullptr);
}

TEST_F(GlWindowTest, ClassicChoiceIsDoubleBufferedWithoutSamples) {
    PixelFormatDescriptor pfd = {PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, 32, 24, 8};
    const int format = ChoosePixelFormat(dc, pfd);
    ASSERT_GT(format, 0);
    PixelFormatAttribs a;
    ASSERT_TRUE(DescribePixelFormat(dc, format, &a));
    EXPECT_TRUE(a.doubleBuffer);
    EXPECT_EQ(a.sampleBuffers, 0);
    EXPECT_GE(a.depth, 24);
    EXPECT_GE(a.stencil, 8);
    // Valid numbers run from 1 to the count, so these two are the nearest ones outside: with 10
    // formats, 0 and 11.
    EXPECT_FALSE(DescribePixelFormat(dc, 0, &a));
    EXPECT_FALSE(DescribePixelFormat(dc, PixelFormatCount(dc) + 1, &a));
}

TEST_F(GlFixture, ExtensionsAndEntryPoints) {
    const char* ws = GetExtensionsStringWS(Dc());
    ASSERT_NE(ws, nullptr);
    EXPECT_NE(std::strstr(ws, "WGL_ARB_pixel_format"), nullptr);
    EXPECT_NE(std::strstr(ws, "WGL_ARB_pbuffer"), nullptr);
    EXPECT_NE(ws[std::strlen(ws) - 1], ' ');
    EXPECT_NE(GetGLProcAddress("glActiveTextureARB"), nullptr);
    EXPECT_EQ(GetGLProcAddress(nullptr), nullptr);
}

TEST_F(GlFixture, ReadBackSeesTheClearColour) {
    // Pure blue exposes a swap of red and blue: swapped channels would read 255 and 0.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const GlRgba p = ReadPixel(10, 10);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.b, 255);
    const std::vector<unsigned char> px = ReadRegion(0, 0, 4, 2);
    // 4 x 2 pixels of 4 bytes each make 32; byte 2 is the blue of the first pixel.
    ASSERT_EQ(px.size(), 32u);
    EXPECT_EQ(px[2], 255);
}

TEST_F(GlFixture, PbufferRendersIntoATextureTheMainContextDraws) {
    Pbuffer pb = PbufferCreate(64, 32, 32, 24, Context());
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(GetCurrentContext(), Context());  // creation leaves the current context alone
    EXPECT_EQ(PbufferWidth(pb), 64);
    EXPECT_EQ(PbufferHeight(pb), 32);
    EXPECT_EQ(PbufferIsLost(pb), 0);
    ASSERT_NE(PbufferTexture(pb), 0u);

    // Draw into the pixel buffer: red, with a green right half.
    ASSERT_TRUE(MakeCurrent(PbufferDc(pb), PbufferContext(pb)));
    GLint vp[4] = {0, 0, 0, 0};
    // GL sets the viewport to the drawable's size when a context is first made current, so no
    // glViewport call is needed to get 64 x 32.
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 64);
    EXPECT_EQ(vp[3], 32);
    glDisable(GL_DEPTH_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0, 1, 0);
    glBegin(GL_QUADS);
    // With x running from 0 to 1 over 64 pixels, 0.5 is column 32, so the quad fills columns 32 to
    // 63 and the read at column 60 lands in it.
    glVertex2f(0.5f, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(0.5f, 1);
    glEnd();
    // Read before the swap, since a swap leaves the back buffer's contents undefined.
    const GlRgba inPb = ReadPixel(60, 16);
    EXPECT_EQ(inPb.g, 255);
    EXPECT_TRUE(SwapBuffers(PbufferDc(pb)));

    // Back in the main context, draw the texture over the whole window.
    ASSERT_TRUE(MakeCurrent(Dc(), Context()));
    glViewport(0, 0, kW, kH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, PbufferTexture(pb));
    // GL_REPLACE takes the texel unchanged, so the exact 0 and 255 checks below do not depend on
    // the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(0, 0);
    glTexCoord2f(1, 0); glVertex2f(1, 0);
    glTexCoord2f(1, 1); glVertex2f(1, 1);
    glTexCoord2f(0, 1); glVertex2f(0, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // A quarter and three quarters of the width fall near texels 16 and 48, far enough from the
    // colour edge at 32 that linear filtering cannot mix the halves.
    const GlRgba left = ReadPixel(kW / 4, kH / 2);
    const GlRgba right = ReadPixel(kW * 3 / 4, kH / 2);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(right.g, 255);

    PbufferDestroy(pb);
    EXPECT_EQ(GetCurrentContext(), Context());
    EXPECT_EQ(PbufferDc(pb), nullptr);
    PbufferDestroy(nullptr);
}

TEST_F(GlFixture, PbufferRefusesBadSizes) {
    // One argument is bad in each call while the other stays at 16, so each refusal has a single
    // cause: zero, negative, too large.
    EXPECT_EQ(PbufferCreate(0, 16, 32, 24, Context()), nullptr);
    EXPECT_EQ(PbufferCreate(16, -1, 32, 24, Context()), nullptr);
    EXPECT_EQ(PbufferCreate(100000, 16, 32, 24, Context()), nullptr);
    EXPECT_EQ(GetCurrentContext(), Context());
}

TEST_F(GlFixture, SharedContextSeesTexturesOfTheMainOne) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    // glIsTexture is true for a name only once it has been bound, so this bind matters to the
    // check in the second context.
    glBindTexture(GL_TEXTURE_2D, tex);
    const unsigned char blue[4] = {0, 0, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue);
    glFlush();
    Glrc second = CreateContext(Dc(), Context());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetCurrentContext(), Context());
    ASSERT_TRUE(MakeCurrent(Dc(), second));
    EXPECT_EQ(glIsTexture(tex), GL_TRUE);
    ASSERT_TRUE(MakeCurrent(Dc(), Context()));
    EXPECT_TRUE(DeleteContext(second));
    EXPECT_FALSE(DeleteContext(second));
    glDeleteTextures(1, &tex);
}

// Every glyph of the code page, with the fine deviation the game uses: large
// faces make many tessellator vertices at once.
TEST_F(GlFixture, OutlineFontBuildsEveryGlyph) {
    plat::Font f = plat::CreateFont(-32, 0, 0, 0, 700, 0, 0, 0, 0, "Arial");
    ASSERT_NE(f, nullptr);
    const GLuint base = glGenLists(256);
    std::vector<plat::GlyphMetricsFloat> m(256);
    EXPECT_EQ(plat::UseFontOutlines(f, 0, 256, base, 0.001f, 0.2f, m.data()), 1);
    EXPECT_GT(m['W'].CellIncX, 0.0f);
    glDeleteLists(base, 256);
    plat::DeleteFont(f);
}
