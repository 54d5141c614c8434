// Screen record, clearing, viewports and the 2D drawing mode.
#pragma once

// The screen record: what the main window is.
struct t_Main_Ekran {
  unsigned char Aktiv;       // 1 while the main window is active
  unsigned char FullScreen;  // full-screen display mode
  unsigned char Ramka;       // a windowed window gets caption and border
  short ModeTek;             // video mode in use
  unsigned short Mode;       // wanted video mode, 0..5
  unsigned short W, H;       // size in pixels
  unsigned short CentrX, CentrY;  // W / 2, H / 2
  short ClrBitsTek, DepthBitsTek, StencilBitsTek;  // bits in use
  unsigned short ClrBits;      // wanted colour bits: 16, 24 or 32
  unsigned short DepthBits;    // wanted depth bits: 16, 24 or 32
  unsigned short StencilBits;  // wanted stencil bits: 0, 8 or 16
  unsigned short Samples;      // wanted multisample count, 0 = none
};

extern t_Main_Ekran Ekran;

// Window sizes of the standard video modes 0..5.
extern const unsigned short VModeW[6];
extern const unsigned short VModeH[6];

// Bounds of the last Begin2D, reused by ReBegin2D.
extern double Begin2D_LBort, Begin2D_RBort, Begin2D_Niz, Begin2D_Top;

// Projection record: field of view (degrees), near, far.
extern double glaz1[3];
// The configured field of view; Game_SetVPortStd copies it into glaz1.
extern double glaz1_GlobFOV_const;
// Bottom edge and height in pixels of the game's 3D view.
extern int GameNizEdgeVws, GameOknoVws;

// Normalises a record in place (mode, sizes, centre, bit depths).
void EkranCheckZna(t_Main_Ekran& e);
// 1 when the wanted mode or bit depths differ from those in use.
int EkranTryNew(const t_Main_Ekran& e);
// Clears colour and depth (and stencil when the record wants one).
void Ekran_Clear(const t_Main_Ekran& e, unsigned short r, unsigned short g, unsigned short b);
void Ekran_ClearF(const t_Main_Ekran& e, float r, float g, float b);

// glFlush or glFinish, as switch org2::GL_Flush says.
void Sys_Video_FinDraw();
// Presents the frame on the main window; the platform's result.
int Sys_SwapBuf_DC();

// 2D drawing mode (org2::State2D). A nested begin answers 0 and does nothing.
int Begin2D(double left, double right, double bottom, double top);
int ReBegin2D();
int BeginView2D(double left, double right, double bottom, double top, double zNear, double zFar);
void End2D();

// Viewport with a perspective projection; projection matrix left current.
void SetVPort(const double* p, int x, int y, int w, int h);
// Viewport with an orthographic projection w2 x h2; projection matrix left current.
void SetVPortFlat(float w2, float h2, int x, int y, int w, int h);
void Game_SetVPortStd();
void Menu_SetVPortStd();
void WindowFrustum();
