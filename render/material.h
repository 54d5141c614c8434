// Lighting materials, render-state sets and the colour-material shortcuts.
#pragma once
#include <string>

// One lighting material. The 19 floats after Nomer are one run in this order.
struct Material_RS {
  int Nomer;          // compared by the bind shortcut
  float Clr[4];       // current colour RGBA
  float Ambient[3];
  float Diffuse[3];
  float Specular[3];
  float Emission[3];
  float Shininess;
  float Extra[2];     // read and stored only

  // Nomer of the material applied last (shared by Bind and BindAlter).
  static int PredBind;

  Material_RS();
  // Defaults of every field but Nomer.
  void StartVers();

  // Comment line, then 19 numbers. 0 when the file does not open; a file
  // with too few numbers keeps the rest and still counts (logged).
  static int LoadFromTxtFile(Material_RS& m, const std::string& path);
  // int32, uint32, then the 19 floats; 0 when the block cannot be read.
  static int LoadBin(Material_RS& m, const std::string& name, const std::string& archive);
  // Face 1 front, 2 back, 3 both; other faces set only the colour.
  static void Bind(Material_RS& m, short face);
  // As Bind with (r, g, b) as colour and diffuse.
  static void BindAlter(Material_RS& m, short face, float r, float g, float b);
};

// A named set of 24 render switches, held by number.
struct _RState_Sbor {
  short* Zna;  // n_Last + 1 values, owned
  int Nomer;

  static const short n_AutoNormalsE = 0;
  static const short n_CullFace = 1;
  static const short n_AlfaMode = 2;
  static const short n_AlfaModeZna = 3;
  static const short n_AlfaTestE = 4;
  static const short n_WriteDepthMask = 5;
  static const short n_DepthMode = 6;
  static const short n_DepthTestE = 7;
  static const short n_ClrMaskRedE = 8;
  static const short n_ClrMaskGreenE = 9;
  static const short n_ClrMaskBlueE = 10;
  static const short n_ClrMaskAlfaE = 11;
  static const short n_ScissorE = 12;
  static const short n_DitherE = 13;
  static const short n_ShadeFlat = 14;
  static const short n_Svet_LocalViewer = 15;
  static const short n_Svet_2Side = 16;
  static const short n_TexFastest = 17;
  static const short n_PointSHint = 18;
  static const short n_LineSHint = 19;
  static const short n_PolySHint = 20;
  static const short n_PointSmoothE = 21;
  static const short n_LineSmoothE = 22;
  static const short n_PolySmoothE = 23;
  static const short n_Last = 23;

  // Number of the set applied last.
  static int PredZapros;

  _RState_Sbor();
  ~_RState_Sbor();
  _RState_Sbor(const _RState_Sbor&) = delete;
  _RState_Sbor& operator=(const _RState_Sbor&) = delete;

  // Comment line, then one value per line; 0 when the file does not open.
  static int LoadFromTxtFile(_RState_Sbor& s, const std::string& path);
  static int LoadBin(_RState_Sbor& s, const std::string& name, const std::string& archive);
};

const int MatRS_Last = 500;
const int RenderSt_Last = 1000;
extern Material_RS MatRS[MatRS_Last + 1];
extern _RState_Sbor RenderSt[RenderSt_Last + 1];
// The test material the terrain drawing binds.
extern Material_RS matTest1;

void MatRS_InitProc();
void RenderSt_InitProc();
// Fill the tables from "Sbor" lists; 1, or 0 at the first failure.
int MatRS_LoadSbor(const std::string& listName);
int RenderSt_LoadSbor(const std::string& listName);

// Checked access for numbers that come from data: null outside the table.
Material_RS* MatRS_Get(int n);
_RState_Sbor* RenderSt_Get(int n);

// a != 0: colour material on, material slot 1, colour (r, g, b, a);
// a = 0: colour material off, colour unchanged.
void ColorMat(unsigned char a, unsigned char r, unsigned char g, unsigned char b);
void ColorMatF(float a, float r, float g, float b);
void ColorMatF_lit1(int on);
void ColorMatF_rgb1(int on, float r1, float g1, float b1, float r2, float g2, float b2);
// Fixed colour of a text colour code; 0 and 16..255 white.
void GL_SetSpeIndColor(unsigned char code);
