/*
 * Opens and closes the program's windows, prepares OpenGL and turns window messages into input.
 * CreateStartWindow opens a small first window whose context shows which extensions and sample
 * counts exist; the results stay in globals such as UseStandardWindow and Glob_numSamplesAA. The
 * main window then comes from CreateGLWindow or InitExtendedGLWindow, which differ in how they
 * choose the pixel format and both end in InitGL. WndProc passes keys to the text input or to
 * nsMKeys, and mouse messages to nsMKeys. The Kill functions test each handle, so they also clean
 * up a window that was only partly built.
 */
#include "app/window.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/config.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "platform/dialogs.h"
#include "app/resources.h"
#include "foundation/files.h"
#include "render/render.h"

using namespace glx2;

// Null means not created or already released; KillGLWindow relies on this to know what is left to
// free.
plat::Wnd hWnd = nullptr;
plat::Dc hDC = nullptr;
plat::Glrc hRC = nullptr;
void* hInstance = nullptr;
plat::Wnd hWndStart = nullptr;
plat::Dc hDCStart = nullptr;
plat::Glrc hRCStart = nullptr;
void* hInstanceStart = nullptr;

unsigned char supportsGLSL = 0;
unsigned char UseStandardWindow = 0;
unsigned char ForceStandardWindow = 0;
// Indexed by sample count, 0 to 16; entry 0 stands for formats without sample buffers.
unsigned char samplesSupported[17] = {};
// 0 asks for a format without sample buffers.
int Glob_numSamplesAA = 0;
int Glob_vSync = 0;
// Set when InitGL cannot load its pictures, fonts or projectors; its other failures leave it
// alone.
int Glob_LoadingFail_KillWindow = 0;
plat::Rect WPUM_Rect = {0, 0, 0, 0};

namespace {

const char* kMainClass = "anPrimOpenGL";
const char* kStartClass = "anStartWndTest";

// Both descriptors take the wanted bits the first time they are used.
plat::PixelFormatDescriptor gPfdStart = {0, 0, 0, 0};
plat::PixelFormatDescriptor gPfdMain = {0, 0, 0, 0};
bool gPfdStartSet = false, gPfdMainSet = false;

// The extension check passed on the first context; a retry with a new
// context must not run without it.
int gExtensionsChecked = 0;
// The first context refused the start for want of pixel buffers; a retry
// would only skip that test.
int gPixBufRefused = 0;

void FillPfd(plat::PixelFormatDescriptor& pfd, bool& set) {
    if (set) return;
    set = true;
    pfd.flags = plat::PFD_DRAW_TO_WINDOW | plat::PFD_SUPPORT_OPENGL | plat::PFD_DOUBLEBUFFER;
    pfd.colorBits = Ekran.ClrBits;
    pfd.depthBits = Ekran.DepthBits;
    pfd.stencilBits = Ekran.StencilBits;
}

void LogMsg(int msg, int caption) {
    LogInfo("\n%s..\n %s\n  (%s)", MixDateCh(0, 0, 1), MsgBase(msg), MsgBase(caption));
}

// Log line and message box with a message of the message base.
void ErrBox(int msg, int caption, unsigned icon) {
    LogMsg(msg, caption);
    plat::MessageBox(nullptr, MsgBase(msg), MsgBase(caption), plat::MB_OK | icon);
}

// EkranCheckZna runs first, so the Tek copies and both rectangles are taken from the values it
// leaves.
void NoteMainWindowSize(plat::Rect& rc) {
    EkranCheckZna(Ekran);
    Ekran.ModeTek = static_cast<short>(Ekran.Mode);
    Ekran.ClrBitsTek = static_cast<short>(Ekran.ClrBits);
    Ekran.DepthBitsTek = static_cast<short>(Ekran.DepthBits);
    Ekran.StencilBitsTek = static_cast<short>(Ekran.StencilBits);
    rc = plat::Rect{0, 0, Ekran.W, Ekran.H};
    WPUM_Rect = plat::Rect{0, 0, Ekran.W / 2, Ekran.H / 2};
}

// Both ways of opening the main window register this one class name, so KillGLWindow has to
// unregister it before another attempt.
int RegisterMainClass() {
    plat::WndClass wc{kMainClass, plat::CS_HREDRAW | plat::CS_VREDRAW | plat::CS_OWNDC, WndProc, 0};
    return plat::RegisterClass(wc);
}

// After a refused full-screen switch: go on in an 800 x 600 window? 1 yes.
int AskWindowed() {
    const int a = plat::MessageBox(nullptr, MsgBase(7), MsgBase(1),
                                   plat::MB_YESNO | plat::MB_ICONWARNING);
    if (a != plat::IDYES) {
        ErrBox(8, 5, plat::MB_ICONERROR);
        return 0;
    }
    Ekran.Mode = 0;
    EkranCheckZna(Ekran);
    Ekran.ModeTek = static_cast<short>(Ekran.Mode);
    Ekran.FullScreen = 0;
    return 1;
}

// The full-screen style overrides the frame setting, and only the extended path makes that window
// visible from its creation.
void Styles(bool extended, unsigned& style, unsigned& exStyle) {
    if (Ekran.FullScreen) {
        exStyle = plat::WS_EX_APPWINDOW;
        style = plat::WS_POPUP | (extended ? plat::WS_VISIBLE : 0u);
    } else if (Ekran.Ramka) {
        exStyle = plat::WS_EX_APPWINDOW | plat::WS_EX_WINDOWEDGE;
        style = plat::WS_OVERLAPPEDWINDOW;
    } else {
        exStyle = plat::WS_EX_APPWINDOW;
        style = plat::WS_POPUP;
    }
    style |= plat::WS_CLIPSIBLINGS | plat::WS_CLIPCHILDREN;
}

// Creates the main window with the styles of its path; on failure the log
// line and box of message 9. 1 / 0.
int MakeMainWindow(bool extended, plat::Rect rc) {
    unsigned style = 0, exStyle = 0;
    Styles(extended, style, exStyle);
    // Widens the local copy of rc by the borders so that the client area keeps the wanted size.
    // With borders of 8 at both sides, 0..800 becomes -8..808 and the window is created 816 wide.
    plat::AdjustWindowRectEx(&rc, style, exStyle);
    hWnd = plat::CreateWindowEx(exStyle, kMainClass, "ZOR104", style, 0, 0, rc.right - rc.left,
                                rc.bottom - rc.top);
    if (hWnd) return 1;
    // Comes before the box, so the display mode and the cursor are restored when the message
    // appears.
    KillGLWindow();
    ErrBox(9, 5, plat::MB_ICONWARNING);
    return 0;
}

void ShowMain() {
    plat::ShowWindow(hWnd, plat::SW_SHOW);
    plat::SetForegroundWindow(hWnd);
    plat::SetFocus(hWnd);
}

// Sets the chosen format on the main window's device context and makes a
// current context on it; the number of the message for the failed step, or 0.
int MainContext(int pf) {
    // The order is fixed: a context can be created only after the device context has its pixel
    // format. The context goes straight into the global hRC, so after codes 13 and 14 the caller's
    // KillGLWindow finds whatever was made.
    if (!hDC) return 10;
    if (!pf) return 11;
    if (!plat::SetPixelFormat(hDC, pf)) return 12;
    if (!(hRC = plat::CreateContext(hDC, nullptr))) return 13;
    if (!plat::MakeCurrent(hDC, hRC)) return 14;
    return 0;
}

void ShowLoadingPicture() {
    Pix_ pic;
    // A picture that cannot be loaded is no error; the buffer cleared by InitGL is then shown
    // without it.
    if (pic.LoadImg(NameTypeImageUni("menu/fon/loading1.u").c_str())) {
        if (Begin2D(0, Ekran.W, 0, Ekran.H)) {
            pic.DrawImgCntrHld(Ekran.CentrX, Ekran.CentrY);
            End2D();
        }
    }
    glFinish();
    pic.SbrosPix();
    Sys_SwapBuf_DC();
}

// The GL settings are made between Activate and Deactivate so that they apply to the buffer and
// not to the window. A buffer that is not valid after Init is left without any GL call.
void SetupPixBuf(CPixelBuffer& pb, int size, bool depthTest) {
    pb.Init(size, size, 32, 24, true);
    if (!pb.Valid) return;
    pb.Activate();
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glShadeModel(GL_SMOOTH);
    glDepthFunc(GL_LESS);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    pb.Deactivate();
}

}  // namespace

// ---- probe window ----

plat::LResult WndProcStart(plat::Wnd wnd, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
    if (msg == plat::WM_ACTIVATE) return 0;
    return plat::DefWindowProc(wnd, msg, wParam, lParam);
}

int CreateStartWindow() {
    // Has to succeed before the class and the window are created.
    if (!plat::PlatformInit()) return 0;
    plat::WndClass wc{kStartClass, plat::CS_OWNDC, WndProcStart, 1};
    if (!plat::RegisterClass(wc)) return 0;
    hWndStart = plat::CreateWindowEx(plat::WS_EX_APPWINDOW, kStartClass,
                                     "Pendro_Start_________qjx_front",
                                     plat::WS_POPUP | plat::WS_CLIPSIBLINGS | plat::WS_CLIPCHILDREN,
                                     0, 0, 640, 480);
    if (!hWndStart) {
        KillStartWindow();
        return 0;
    }
    FillPfd(gPfdStart, gPfdStartSet);
    int pf = 0;
    // Each step needs the result of the one before, and the || chain stops at the first failure.
    // KillStartWindow then frees whatever was reached.
    if (!(hDCStart = plat::GetDC(hWndStart)) || !(pf = plat::ChoosePixelFormat(hDCStart, gPfdStart)) ||
        !plat::SetPixelFormat(hDCStart, pf) || !(hRCStart = plat::CreateContext(hDCStart, nullptr)) ||
        !plat::MakeCurrent(hDCStart, hRCStart)) {
        KillStartWindow();
        return 0;
    }
    plat::ShowWindow(hWndStart, plat::SW_SHOW);
    plat::SetForegroundWindow(hWndStart);
    plat::SetFocus(hWndStart);
    // Needs the context made current above. Its result is ignored, because the findings are left
    // in the globals.
    StartWnd_TryFill_EXT_Flags();
    return 1;
}

int StartWnd_TryFill_EXT_Flags() {
    initExtensions(hDCStart);
    // All four extensions are needed; one missing gives 0.
    supportsGLSL = GL_ARB_shader_objects_supported && GL_ARB_vertex_shader_supported &&
                   GL_ARB_fragment_shader_supported && GL_ARB_shading_language_100_supported;
    if (!WGL_ARB_extensions_string_supported) {
        UseStandardWindow = 1;
        return 0;
    }
    // The extended window needs both: one to choose its format by attributes, the other to set the
    // swap interval.
    if (!WGL_ARB_pixel_format_supported || !WGL_EXT_swap_control_supported) {
        UseStandardWindow = 1;
        return 1;
    }
    std::memset(samplesSupported, 0, sizeof samplesSupported);
    if (!WGL_ARB_multisample_supported) {
        samplesSupported[0] = 1;
        Glob_numSamplesAA = 0;
        return 1;
    }
    Start_FindSamplesSupported(Ekran.DepthBits, Ekran.StencilBits);
    // With no samples wanted, the table is filled but Glob_numSamplesAA keeps its value.
    if (Ekran.Samples == 0) return 1;
    Glob_numSamplesAA = plat::PickSampleCount(Ekran.Samples, samplesSupported);
    return 1;
}

// Marks the sample counts of the formats the extended window could use: 8 bits for each colour and
// alpha, exactly the given depth and stencil bits, double buffered and fully accelerated. It only
// adds marks, so the caller clears the table first.
void Start_FindSamplesSupported(int depthBits, int stencilBits) {
    const int count = plat::PixelFormatCount(hDCStart);
    // Pixel format numbers start at 1, so count itself is included.
    for (int i = 1; i <= count; ++i) {
        plat::PixelFormatAttribs a{};
        if (!plat::DescribePixelFormat(hDCStart, i, &a)) continue;
        if (a.red != 8 || a.green != 8 || a.blue != 8 || a.alpha != 8) continue;
        if (a.depth != depthBits || a.stencil != stencilBits) continue;
        if (!a.drawToWindow || !a.supportOpenGL || !a.doubleBuffer) continue;
        if (a.acceleration != plat::ACCEL_FULL) continue;
        if (!a.sampleBuffers) samplesSupported[0] = 1;
        else if (a.samples >= 0 && a.samples <= 16) samplesSupported[a.samples] = 1;
    }
}

// Takes things down in the reverse order of their creation: the context is made not current before
// it is deleted, and the device context goes before its window. Failures are only logged here,
// while KillGLWindow also shows a box.
void KillStartWindow() {
    plat::ShowCursor(1);
    if (hRCStart) {
        if (!plat::MakeCurrent(nullptr, nullptr)) LogMsg(17, 16);
        if (!plat::DeleteContext(hRCStart)) LogMsg(18, 16);
        hRCStart = nullptr;
    }
    if (hDCStart && !plat::ReleaseDC(hWndStart, hDCStart)) LogMsg(19, 16);
    hDCStart = nullptr;
    if (hWndStart) plat::DestroyWindow(hWndStart);
    hWndStart = nullptr;
    plat::UnregisterClass(kStartClass);
    hInstanceStart = nullptr;
}

// ---- main window ----

int ChangeScreenResolution2(int width, int height, int, int rate) {
    // A rate outside this list is replaced by 100, the first one tried.
    if (rate != 60 && rate != 70 && rate != 75 && rate != 85 && rate != 100 && rate != 120) rate = 100;
    // A wanted rate of 70 gives the order 70, 85, 75, 60. The first mode the display accepts wins,
    // and its rate is stored in org2n. The colour depth is not part of the request.
    const int rates[4] = {rate, 85, 75, 60};
    for (int r : rates) {
        plat::DevMode m{plat::DM_PELSWIDTH | plat::DM_PELSHEIGHT | plat::DM_DISPLAYFREQUENCY, width,
                        height, 0, r};
        if (plat::ChangeDisplaySettings(&m, plat::CDS_FULLSCREEN) == plat::DISP_CHANGE_SUCCESSFUL) {
            org2n[org2::MonitorFreq] = r;
            return 1;
        }
    }
    return 0;
}

int ChangeScreenResolution(int width, int height, int bits, int highestRate) {
    // Starts larger than the modes expected, so the first suitable one replaces it.
    plat::DevMode best{0, 10000, 10000, 0, 0};
    bool kept = false;
    plat::DevMode m{};
    for (int i = 0; plat::EnumDisplaySettings(i, &m); ++i) {
        // CDS_TEST only asks whether the mode would work; the screen does not change yet.
        const int t = plat::ChangeDisplaySettings(&m, plat::CDS_TEST);
        if (t != plat::DISP_CHANGE_SUCCESSFUL && t != plat::DISP_CHANGE_RESTART) continue;
        if (m.bitsPerPel != bits || m.width < width || m.height < height) continue;
        // Narrows down to the smallest mode that still covers the wanted size. For 800 x 600, a
        // kept 1024 x 768 gives way to 800 x 600, and a mode larger than the kept one in either
        // direction is skipped. Modes of equal size replace each other, so the last one listed
        // stays.
        if (m.width > best.width || m.height > best.height) continue;
        if (m.displayFrequency > highestRate) continue;
        best = m;
        kept = true;
    }
    if (!kept) return 0;
    if (plat::ChangeDisplaySettings(&best, plat::CDS_FULLSCREEN) != plat::DISP_CHANGE_SUCCESSFUL)
        return 0;
    org2n[org2::MonitorFreq] = best.displayFrequency;
    return 1;
}

// The plain way to the main window, with a format chosen from the descriptor. The steps build on
// each other, and a failure after the window exists calls KillGLWindow before its message box.
int CreateGLWindow() {
    plat::Rect rc;
    NoteMainWindowSize(rc);
    if (!RegisterMainClass()) {
        ErrBox(6, 5, plat::MB_ICONWARNING);
        return 0;
    }
    if (Ekran.FullScreen && !ChangeScreenResolution2(Ekran.W, Ekran.H, Ekran.ClrBits, 100)) {
        if (!AskWindowed()) return 0;
    }
    if (!MakeMainWindow(false, rc)) return 0;
    FillPfd(gPfdMain, gPfdMainSet);
    // The argument stores hDC before MainContext is entered, so its test for a null hDC sees the
    // new value.
    const int failed = MainContext(plat::ChoosePixelFormat(hDC = plat::GetDC(hWnd), gPfdMain));
    if (failed) {
        KillGLWindow();
        ErrBox(failed, 5, plat::MB_ICONWARNING);
        return 0;
    }
    ShowMain();
    // Comes after ShowMain because InitGL already draws the loading picture into the window.
    if (!InitGL()) {
        KillGLWindow();
        ErrBox(15, 5, plat::MB_ICONWARNING);
        return 0;
    }
    return 1;
}

// The extended way, which chooses the format by attributes and can ask for sample buffers. The
// bool argument has no effect. A failure in MainContext is only logged here, without a box.
bool InitExtendedGLWindow(bool) {
    plat::Rect rc;
    NoteMainWindowSize(rc);
    if (!RegisterMainClass()) return false;
    if (Ekran.FullScreen) {
        // Asks for 32 bits per pixel and gives no refresh rate, unlike ChangeScreenResolution2.
        plat::DevMode m{plat::DM_PELSWIDTH | plat::DM_PELSHEIGHT | plat::DM_BITSPERPEL, Ekran.W,
                        Ekran.H, 32, 0};
        if (plat::ChangeDisplaySettings(&m, plat::CDS_FULLSCREEN) != plat::DISP_CHANGE_SUCCESSFUL &&
            !AskWindowed())
            return false;
    }
    if (!MakeMainWindow(true, rc)) return false;
    plat::PixelFormatAttribs want{};
    want.red = want.green = want.blue = want.alpha = 8;
    want.depth = Ekran.DepthBits;
    want.stencil = Ekran.StencilBits;
    want.drawToWindow = want.supportOpenGL = want.doubleBuffer = 1;
    want.acceleration = plat::ACCEL_FULL;
    // The sample fields stay 0 without multisampling, which keeps the request to ordinary formats.
    if (Glob_numSamplesAA > 0) {
        want.sampleBuffers = 1;
        want.samples = Glob_numSamplesAA;
    }
    const int failed = MainContext(plat::ChoosePixelFormatAttribs(hDC = plat::GetDC(hWnd), want));
    if (failed) {
        KillGLWindow();
        LogMsg(failed, 5);
        return false;
    }
    ShowMain();
    // Acts on the current context, so it has to follow MainContext.
    plat::SetSwapInterval(Glob_vSync ? 1 : 0);
    // Reads back what the context really has, for the log; it may differ from what was asked.
    GLint r = 0, g = 0, b = 0, a = 0, d = 0, s = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    glGetIntegerv(GL_DEPTH_BITS, &d);
    glGetIntegerv(GL_STENCIL_BITS, &s);
    LogInfo("\n\n%s.. Window created.. (%d %d)", MixDateCh(0, 0, 1), Ekran.W, Ekran.H);
    LogInfo("\n ClrBits: %d %d %d %d    D:%d   Stencil:%d \n", r, g, b, a, d, s);
    if (!InitGL()) {
        KillGLWindow();
        ErrBox(15, 5, plat::MB_ICONWARNING);
        return false;
    }
    return true;
}

// Sets up the current context and loads the first resources; 1 / 0. It frees nothing on failure,
// so the window functions call KillGLWindow themselves.
int InitGL() {
    SetVPort(glaz1, 0, 0, Ekran.W, Ekran.H);
    glMatrixMode(GL_MODELVIEW);
    Fru1.Update();
    org2n[org2::FrustumE] = 1;
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClearStencil(0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Shown before the slow loading below, so the window is not left black meanwhile.
    ShowLoadingPicture();

    glShadeModel(GL_SMOOTH);
    glDisable(GL_TEXTURE_1D);
    glEnable(GL_DEPTH_TEST);
    // GL_LEQUAL lets a later pass at the same depth draw over an earlier one; GL_LESS would reject
    // it.
    glDepthFunc(GL_LEQUAL);
    const GLfloat black[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // Adds the specular part after texturing, so that dark textures do not swallow the highlights.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_FOG_HINT, GL_FASTEST);
    // Brings normals back to unit length after a scaled model matrix; without it the lighting
    // would change with the scale.
    glEnable(GL_NORMALIZE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);

    // The limits and the pixel buffers are dealt with once. The flag is cleared at the top, so a
    // first attempt that fails below is followed by the other branch on the next one.
    if (org2n[org2::FirstTimeGL]) {
        org2n[org2::FirstTimeGL] = 0;
        GLint lamps = 0, tex = 0;
        glGetIntegerv(GL_MAX_LIGHTS, &lamps);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &tex);
        org2n[org2::GL_MaxLamps] = lamps;
        org2n[org2::GL_MaxTexSize] = tex;
        gExtensionsChecked = Init_Extensions(1, 1);
        if (!gExtensionsChecked) return 0;
        if (WGL_ARB_pbuffer_supported && WGL_ARB_pixel_format_supported) {
            LogInfo("\n WGL_ARB_pbuffer_supported && WGL_ARB_pixel_format_supported.\n");
            org2n[org2::PixelBufE] = 1;
            SetupPixBuf(PixBuf128_1, 128, true);
            // This buffer is 1024 x 1024, whatever its name says.
            SetupPixBuf(PixBuf512_1, 1024, false);
        } else {
            org2n[org2::PixelBufE] = 0;
            // Missing pixel buffers stop the start only when this switch is set; otherwise
            // PixelBufE 0 records that there are none.
            if (GlobTerminator_IfNotPixBuf) {
                gPixBufRefused = 1;
                return 0;
            }
        }
    } else {
        // A second window has a new context: its entry points are fetched
        // and checked again, and a start whose first check failed stays failed.
        if (!gExtensionsChecked || gPixBufRefused || !Init_Extensions(1, 1)) return 0;
    }
    if (!LoadRisGru(general_ris_list0.s)) {
        Glob_LoadingFail_KillWindow = 1;
        return 0;
    }
    // The projectors are not tried when the window fonts fail.
    if (!LoadWinFonts(wfont_list0.s) || !LoadFontProektors(proektor_list0.s)) {
        Glob_LoadingFail_KillWindow = 1;
        return 0;
    }
    return 1;
}

// Has to run before InitGL, which reads glaz1 and the three list names set here.
void StandInShippedKonfig() {
    glaz1[0] = glaz1_GlobFOV_const = spe_HranKonfigFOV = 60;
    glaz1[1] = 1;
    glaz1[2] = 3000;
    t_Str128* lists[3] = {&general_ris_list0, &wfont_list0, &proektor_list0};
    const char* names[3] = {"base/ris_sbr0.txt", "base/wfont_sbr0.txt", "base/proj_sbr0.txt"};
    for (int i = 0; i < 3; ++i) {
        lists[i]->Clear();
        std::snprintf(lists[i]->s, sizeof lists[i]->s, "%s", names[i]);
    }
}

// Opens no window: a context must already be current, since InitGL makes GL calls at once. For 800
// x 600 the centre becomes 400, 300.
int StandInGameWindow(int w, int h) {
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
    Ekran.CentrX = static_cast<unsigned short>(w / 2);
    Ekran.CentrY = static_cast<unsigned short>(h / 2);
    WPUM_Rect = plat::Rect{0, 0, w / 2, h / 2};
    StandInShippedKonfig();
    // Sends InitGL through its first-time branch, which checks the extensions and sets up the
    // pixel buffers.
    org2n[org2::FirstTimeGL] = 1;
    return InitGL();
}

// Undoes only the pixel buffers; the context and the loaded resources are left alone.
void StandInGameWindowEnd() {
    PixBuf128_1.Release();
    PixBuf512_1.Release();
    org2n[org2::PixelBufE] = 0;
}

void KillGLWindow() {
    // Goes first, while the context is still current, because a display list can be freed only
    // then.
    Extras_Kill();
    plat::ShowCursor(1);
    // A null mode brings back the desktop's own display settings.
    if (Ekran.FullScreen) plat::ChangeDisplaySettings(nullptr, 0);
    auto box = [](int msg) {
        LogMsg(msg, 16);
        plat::MessageBox(nullptr, MsgBase(msg), MsgBase(16), plat::MB_OK | plat::MB_ICONINFORMATION);
    };
    if (hRC) {
        if (!plat::MakeCurrent(nullptr, nullptr)) box(17);
        if (!plat::DeleteContext(hRC)) box(18);
        hRC = nullptr;
    }
    if (hDC && !plat::ReleaseDC(hWnd, hDC)) box(19);
    hDC = nullptr;
    if (hWnd && !plat::DestroyWindow(hWnd)) box(20);
    hWnd = nullptr;
    // Follows DestroyWindow, as a class cannot be unregistered while a window of it exists.
    if (!plat::UnregisterClass(kMainClass)) box(21);
    hInstance = nullptr;
}

// ---- window procedure ----

namespace {
// A key-down passes three gates: an open pop-up menu drops it, a pending key assignment takes it,
// and otherwise it goes either to the text input or to the key table.
void OnKeyDown(int key) {
    if (WPUM_OnWork > 0) return;
    if (GlobKmd_KnoSmenFlag > 0) {
        // At 1 the next key is awaited; it is stored in GlobKmd_KnoSmenKey and the flag becomes 2.
        // From then on key-downs are dropped until the flag is changed elsewhere, so a second key
        // cannot replace the first. Enter is ignored and cannot be assigned.
        if (GlobKmd_KnoSmenFlag != 1) return;
        // Esc is recorded at its own entry, whatever the key mapping.
        if (key == plat::VK_ESCAPE) nsMKeys::n[plat::VK_ESCAPE] = 1;
        else if (key != plat::VK_RETURN) {
            GlobKmd_KnoSmenFlag = 2;
            GlobKmd_KnoSmenKey = key;
        }
        return;
    }
    if (nsMKeys::TextInputHoldsKeys()) nsUniIS::WndKeyDown(key);
    else nsMKeys::KeyDown(key);
}
}  // namespace

plat::LResult WndProc(plat::Wnd wnd, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
    switch (msg) {
    case plat::WM_ACTIVATE:
        // The high word is not 0 while the window is minimised, and then neither the active flag
        // nor the keys are touched.
        if (plat::HiWord(wParam) == 0) {
            Ekran.Aktiv = 1;
            nsMKeys::nFlushProc();
        }
        return 0;
    case plat::WM_KILLFOCUS:
        // Losing the focus asks for the window to be hidden, except while the extra tools are on,
        // when the focus may move to another window.
        if (Ekran.Aktiv && org2n[org2::WinExtraToolsOn] == 0) org2n[org2::HideWnd] = 1;
        return 0;
    case plat::WM_CLOSE:
        // Not passed on to the default procedure, which would destroy the window here; it stays
        // until KillGLWindow releases it with its context.
        plat::PostQuitMessage(0);
        return 0;
    case plat::WM_CONTEXTMENU:
        TryAktivPopUpMenu();
        return 0;
    case plat::WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case plat::WM_KEYUP:
        // Key-ups go to both receivers, even with the pop-up menu open, so a key pressed earlier
        // does not stay down.
        nsUniIS::WndKeyUp();
        nsMKeys::KeyUp(static_cast<int>(wParam));
        return 0;
    case plat::WM_CHAR:
        // The cast keeps one byte, 0 to 255, the range UniIStringInputChar accepts.
        if (WPUM_OnWork == 0) a101::UniIStringInputChar(static_cast<unsigned char>(wParam));
        return 0;
    case plat::WM_COMMAND:
        cWinPopUpMenu::ProcMsg(static_cast<int>(plat::LoWord(wParam)));
        return 0;
    case plat::WM_SYSCOMMAND:
        switch (wParam) {
        // Swallowed so that the system cannot move, resize or maximise the window, or start the
        // screen saver or monitor power saving, during the run. Other commands, such as
        // minimising, go on to the default procedure.
        case plat::SC_SIZE: case plat::SC_MOVE: case plat::SC_MAXIMIZE: case plat::SC_KEYMENU:
        case plat::SC_SCREENSAVE: case plat::SC_HOTKEY: case plat::SC_MONITORPOWER:
        case plat::SC_CONTEXTHELP:
            return 0;
        default:
            return plat::DefWindowProc(wnd, msg, wParam, lParam);
        }
    case plat::WM_LBUTTONDOWN:
        if (WPUM_OnWork == 0) nsMKeys::ButtonMsg(nsMKeys::n_LMB1, 1);
        return 0;
    case plat::WM_RBUTTONDOWN:
        if (WPUM_OnWork == 0) nsMKeys::ButtonMsg(nsMKeys::n_RMB1, 1);
        return 0;
    case plat::WM_MBUTTONDOWN:
        if (WPUM_OnWork == 0) nsMKeys::ButtonMsg(nsMKeys::n_MMB1, 1);
        return 0;
    case plat::WM_LBUTTONUP:
        // Unlike the button-down, this is not held back by the pop-up menu; otherwise a button
        // pressed before the menu opened would stay down.
        nsMKeys::ButtonMsg(nsMKeys::n_LMB1, 0);
        return 0;
    case plat::WM_RBUTTONUP:
        nsMKeys::ButtonMsg(nsMKeys::n_RMB1, 0);
        return 0;
    case plat::WM_MBUTTONUP:
        nsMKeys::ButtonMsg(nsMKeys::n_MMB1, 0);
        return 0;
    case plat::WM_MOUSEWHEEL:
        // The wheel movement is signed, and an unsigned high word would turn a backward step of
        // -120 into 65416.
        if (WPUM_OnWork == 0) nsMKeys::WheelMsg(plat::HiWordSigned(wParam));
        return 0;
    default:
        // This message number is a variable and cannot be a case label. The test against 0 keeps
        // an unset number from matching message 0. Here the movement fills the whole wParam
        // instead of its high word.
        if (Main_ExtraZMouseStatus && msg == uMSH_MOUSEWHEEL && msg != 0) {
            nsMKeys::WheelMsg(static_cast<int>(static_cast<std::intptr_t>(wParam)));
            return 0;
        }
        return plat::DefWindowProc(wnd, msg, wParam, lParam);
    }
}

// ---- dialogs ----

namespace {
// The file dialogs: the cursor is handed over, GlobalFileName00 is the
// initial and the chosen name, and the game data folder is current again
// afterwards.
int FileDlg(int save) {
    nsSwapKursor::ProcBegin(300, 200, 1);
    // The dialog works on a copy, so cancelling leaves GlobalFileName00 as it was.
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s", GlobalFileName00.s);
    const int chosen = plat::FileDialog(save, buf, sizeof buf);
    if (chosen) {
        GlobalFileName00.Clear();
        std::snprintf(GlobalFileName00.s, sizeof GlobalFileName00.s, "%s", buf);
    }
    nsSwapKursor::ProcEnd();
    // Key-ups made while the dialog had the focus did not reach WndProc, so the key state is
    // cleared.
    nsMKeys::nFlushProc();
    if (chdir(game_sys_dir0.s) != 0) LogInfo("\n cannot return to %s\n", game_sys_dir0.s);
    return chosen;
}
}  // namespace

int OpenFileDlg() { return FileDlg(0); }
int SaveFileDlg() { return FileDlg(1); }

// With slot above 0 the dialog starts from r, g, b, otherwise from the last colour used here.
// Returns 1 and the new colour when one was chosen, else 0.
int GetNewColor(float& r, float& g, float& b, int slot) {
    static unsigned rgbCurrent = 0;
    static unsigned acrCustClr[16] = {};
    if (slot > 0) {
        // Limits the parts to 0..1 before packing; a larger value would spill into the
        // neighbouring byte.
        TrambuemFlo(0, r, 1);
        TrambuemFlo(0, g, 1);
        TrambuemFlo(0, b, 1);
        // Red is the lowest byte. For 1, 0.5, 0 the bytes are 255, 127, 0, which pack to 32767;
        // the fraction of 127.5 is cut off, so a colour can come back slightly changed.
        rgbCurrent = unsigned(r * 255) | (unsigned(g * 255) << 8) | (unsigned(b * 255) << 16);
        // Custom slots 10..25 hold 0..15; anything above has no slot.
        if (slot >= 10 && slot <= 25) acrCustClr[slot - 10] = rgbCurrent;
    }
    nsSwapKursor::ProcBegin(300, 200, 1);
    // A local copy, so a cancelled dialog does not alter the remembered colour.
    unsigned chosenRgb = rgbCurrent;
    const int chosen = plat::ColorDialog(chosenRgb, acrCustClr);
    nsSwapKursor::ProcEnd();
    nsMKeys::nFlushProc();
    if (!chosen) return 0;
    rgbCurrent = chosenRgb;
    r = float(chosenRgb & 0xFF) / 255.0f;
    g = float((chosenRgb >> 8) & 0xFF) / 255.0f;
    b = float((chosenRgb >> 16) & 0xFF) / 255.0f;
    return 1;
}
