// The model editor: the master model (a working copy of one mesh), the
// layout of its three views and panels, their drawing, drags and picking.
#pragma once

struct Mesh0;
struct Box0;
struct t_LinesPole1;

// Per-vertex and per-face drawing state: 0 normal, 1 selected, 2 hidden.
struct t_MMdl_VertSv {
  short state, ownClr, hideMarker;
  float clr[3];
  t_MMdl_VertSv();
};
struct t_MMdl_FaceSv {
  short state, ownClr;
  float clr[3];
  t_MMdl_FaceSv();
};

const int MMdl_VertMaxKlv = 9000;
const int MMdl_FaceMaxKlv = 15000;
extern float MMdl_Vert[MMdl_VertMaxKlv][3];
extern float MMdl_Norm[MMdl_VertMaxKlv][3];
extern int MMdl_Face[MMdl_FaceMaxKlv][3];
extern int MMdl_VertNowKlv, MMdl_FaceNowKlv;
extern t_MMdl_VertSv MMdl_VertSv[MMdl_VertMaxKlv];  // defined by the shell
extern t_MMdl_FaceSv MMdl_FaceSv[MMdl_FaceMaxKlv];
extern Mesh0* pMasterMdlMesh;
extern int MasterMdlMesh_formArrVert;  // 1: face j is vertices 3j, 3j+1, 3j+2
extern float MMdl_NowVtxMinY, MMdl_NowVtxMaxY;

// Settings, layout and the transitions' saved values.
extern float EdMdl_kSpeed, old_Ed_kSpeed;
extern int old_Ed_KamLock, old_Ed_DrawFon;
extern int EdMdl_MeshUnderConstr;  // mesh number of the model under work
extern float EdMdl_ScaleFactor, EdMdl_ScaleFactorDop;
extern float EdMdl_Normali, EdMdl_Normali_Dop;
extern int EdMdl_Normali_Flag;
extern float EdMdl_TopTransX, EdMdl_TopTransZ, EdMdl_FrontTransX, EdMdl_FrontTransY;
extern int EdMdl_LeftWinsW, EdMdl_LeftWinsW_Min, EdMdl_LeftWinsW_Max;
extern int EdMdl_TopWinY, EdMdl_TopWinH, EdMdl_LeftNizWinY, EdMdl_LeftNizWinH;
extern int EdMdl_WinsH_Min, EdMdl_WinsH_Max;
extern int EdMdl_TransMXStart, EdMdl_TransMYStart;
extern int EdMdl_L_DblKlik;  // double-click window, -1 idle
extern t_LinesPole1 MdlMenuSpec, MdlMenu1, MdlMenu2;
const float EdMdl_ScaleMin = 0.5f;  // the views' zoom never goes below

void EdMdl_Init();
void EdMdl_TopWGbrUpdate();
void MdlMenu_Init();

struct _MasterMdl_Sbor {
  static void _DrawMesh(float r, float g, float b);
  static void _DrawVerts(Box0* box, float a, float g, float b, int withNormals);
  static void DrawAloneVert(float x, float y, float z, float size, int hideMarker);
};
void GlobMasterMdl_DrawAllFasets();
void PrivMasterMdl_DrawNextNrm(int face, float x, float y, float z);

// Name of the nearest hit in window 1 (top), 2 (front) or the perspective
// view at (x, y); no names are drawn, so 0.
unsigned SelectObjMdl_OGL(int window, int x, int y);
void RenderForSelMdl();
void RenderSelMdl_Vert(int);
