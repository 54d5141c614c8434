// Shared figure-drawing procedures: material, lights, texture layers with
// their texture-matrix animation, the cube detail step, the geometry-only
// drawings, the two common looks and the order producers.
#pragma once

struct t_Fgr;

// 1 during the editor's pick pass.
extern int GlobPriv_FgrDrawForSelect;
// 1 while the editor's selected figure is drawn.
extern int GlobPriv_SelFgrSvetDemo;
// 1 while the first / second layer's texture matrix is pushed.
extern int GlobPriv_Tex1PushSlej, GlobPriv_Tex2PushSlej;

struct FgrDraw_Sbor {
  // Blending off; material slot n[104] (a slot above 500 is reset to 0) with
  // the figure's colour, else colour material.
  static void MatStd(t_Fgr* f);
  // The figure's lights (or the level editor's forced light mode).
  static void SvetStd(t_Fgr* f);
  // Both layers off, then (n[92], n[93]) on unit 0 and (n[94], n[95]) on
  // unit 1 with their texture animation; a negative group skips a layer.
  static void TexStd1_MixPush(t_Fgr* f, int mode0, int mode1);
  static void TexStd1_MixPop();
  static void Tex1__PushPlus(t_Fgr* f);
  static void Tex2__PushPlus(t_Fgr* f);
  static void Tex1__Pop(int unit);
  static void Tex2__Pop(int unit);
  // 0 inside the camera's near (zoom) box, else 1.
  static int Kubik_GetMeshLOD(t_Fgr* f);
  static void Uni_TralScaleDekor(t_Fgr* f);
  static void WallOBB_TralRot(t_Fgr* f, int withLights);

  // Geometry only: no colour, texture or light.
  static void UniPoly_MainMesh(t_Fgr* f);
  static void UniPoly_KlinGoriz(t_Fgr* f);
  static void UniPoly_OnlyDekorMesh(t_Fgr* f);
  static void UniPoly_GabarNormBak(t_Fgr* f);
  static void UniPoly_VragPushka(t_Fgr* f);

  // The standard mesh look up to the kind's extras: returns 1 with the
  // model-view matrix pushed and translated to the figure (the caller draws
  // its extras, then StdMeshLook_End), 0 when n[46] <= 0 and nothing done.
  static int StdMeshLook_Begin(t_Fgr* f);
  static void StdMeshLook_End();
  // The whole standard mesh look without extras.
  static void StdMeshLook(t_Fgr* f);
  // The editor help look: 1 with blending and textures off when help lines
  // are wanted for the figure (the caller draws its shapes), else 0.
  static int EditorHelpLook_Begin(t_Fgr* f);
  // The figure's box outline in (r, g, b).
  static void EditorHelpLook_Box(t_Fgr* f, float r, float g, float b);

  // STAND-INS for the cube looks until their drawing lands.
  static void KubikNorm(t_Fgr* f, int fromRun);
  static void Kubik_Rnd_(t_Fgr* f, int fromRun);
};

// Order producers: file a render order into model group 0 instead of drawing.
struct FgrDraw_SborZkz {
  static void Bomb1_ZakVBO(t_Fgr* f);
  static void SnarVrag1_ZakVBO(t_Fgr* f);
  static void DekorFly_ZakVBO(t_Fgr* f);
  static void OnlyDekor_ZakazVBO(t_Fgr* f);
  static void Kubik_VBO(t_Fgr* f);
  static void Kubik_Rnd_VBO(t_Fgr* f);
};
