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
void KillGLWindow();
plat::LResult WndProc(plat::Wnd wnd, unsigned msg, plat::WParam wParam, plat::LParam lParam);

int OpenFileDlg();
int SaveFileDlg();
int GetNewColor(float& r, float& g, float& b, int slot);


