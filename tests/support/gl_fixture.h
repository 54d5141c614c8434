// Test fixture with a real OpenGL compatibility context (Xvfb + Mesa): one
// hidden window and context per test binary, made current before each test.
#pragma once
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <vector>
#include "platform/platform.h"
#include "support/gl_context.h"

struct GlRgba {
    unsigned char r, g, b, a;
};

class GlFixture : public ::testing::Test {
public:
    static const int kW = 256;
    static const int kH = 256;

    // The shared window, device context and context (opened on first use).
    static plat::Wnd Window() { return State().wnd; }
    static plat::Dc Dc() { return State().dc; }
    static plat::Glrc Context() { return State().rc; }
    static int Ready() { return State().rc != nullptr; }

    // Makes the shared context current with a plain state.
    static void MakeCurrentPlain() {
        plat::MakeCurrent(State().dc, State().rc);
        glViewport(0, 0, kW, kH);
        glDrawBuffer(GL_BACK);
        glReadBuffer(GL_BACK);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDisable(GL_FOG);
        glDisable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // RGBA of one pixel of the current read buffer (origin bottom-left).
    static GlRgba ReadPixel(int x, int y) {
        GlRgba p = {0, 0, 0, 0};
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
        return p;
    }

    // RGBA rows of a region, bottom row first.
    static std::vector<unsigned char> ReadRegion(int x, int y, int w, int h) {
        std::vector<unsigned char> out(size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0) * 4);
        if (out.empty()) return out;
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(Ready()) << "no OpenGL context (is the test run under xvfb-run?)";
        MakeCurrentPlain();
    }

private:
    typedef HiddenGl Shared;

    static Shared Open() { return OpenHiddenGl(kW, kH); }

    static Shared& State() {
        static Shared s = Open();
        return s;
    }
};
