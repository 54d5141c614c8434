// The probe window, the main window, the window procedure and the dialogs.
#pragma once
#include "platform/platform.h"

extern plat::Wnd hWnd;
extern plat::Dc hDC;
extern plat::Glrc hRC;
extern void* hInstance;
extern plat::Wnd hWndStart;
extern plat::Dc hDCStart;
extern plat::Glrc hRCStart;
extern void* hInstanceStart;

extern unsigned char supportsGLSL;
extern unsigned char UseStandardWindow;
extern unsigned char ForceStandardWindow;
extern unsigned char samplesSupported[17];
extern int Glob_numSamplesAA;
extern int Glob_vSync;
extern int Glob_LoadingFail_KillWindow;
extern plat::Rect WPUM_Rect;

int CreateStartWindow();
int StartWnd_TryFill_EXT_Flags();
void Start_FindSamplesSupported(int depthBits, int stencilBits);
plat::LResult WndProcStart(plat::Wnd wnd, unsigned msg, plat::WParam wParam, plat::LParam lParam);
void KillStartWindow();
int CreateGLWindow();
bool InitExtendedGLWindow(bool unused);
int ChangeScreenResolution2(int width, int height, int bits, int rate);
int ChangeScreenResolution(int width, int height, int bits, int highestRate);
int InitGL();
// A window the caller made current stands in for the main window (for the
// benchmarks and tests that draw what the game draws): a w x h screen, the
// view and lists of the shipped konfig.txt, then InitGL as the first window
// runs it (fixed state, the driver's light count and texture size, the
// extension check, the off-screen buffers, the pictures and fonts). 1 when
// all of it is ready.
int StandInGameWindow(int w, int h);
// The view (field of view, near and far plane) and the picture, window-font
// and textured-font list names of the shipped konfig.txt, as its reader
// leaves them (a test reads the shipped file and compares).
void StandInShippedKonfig();
// Frees the off-screen buffers StandInGameWindow made.
void StandInGameWindowEnd();
void KillGLWindow();
plat::LResult WndProc(plat::Wnd wnd, unsigned msg, plat::WParam wParam, plat::LParam lParam);

int OpenFileDlg();
int SaveFileDlg();
int GetNewColor(float& r, float& g, float& b, int slot);


