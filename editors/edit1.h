// The level editor's shared state, camera keys, own update, autosave,
// figure counters and the pick pass.
#pragma once
#include <GL/gl.h>

#include "foundation/vec3.h"

struct t_Fgr;
struct Fgr_xLineika;
struct t_LinesPole1;
struct Pix_;

struct _Edit_Sbor {
  static void Foto_FgrsOnLand(int land);
  static void Render_Set1();
  static void Render_Set1_FlatKam();
  static void Render_Main();
  static void Render_Extra1();
  static void RenderMdl_PerspSet(int leftWinW);
  static void RenderMdl_Persp();
  static void RenderMdl_TopSet(int y, int w, int h, float scale);
  static void RenderMdl_FrontSet(int y, int w, int h, float scale);
  static void RenderMdl_Top();
  static void RenderMdl_Front();
  static void RenderMdl_Extra();
  // Land baking (editors/bake.h).
  static void ShadFotoLand(int land);
  static void ShadTextureLand(int land);
  static int ShadFotoLand_Ray(mV3& point, mV3& eye, float& size, int px, int py);
  static int ShadFotoLand_Vws(float& height);
  static void ShadFotoLand_SaveBMP(int& piece, Pix_* picture);
  static void Lands_ForShad();
  static void privCreateShadTex(int size);
  static void privRenderToShadowMap(int size);
  static void privShadTextureLandUseShadMap(int);
  static void TryAddIn_i1_m0();
  static void TryAddIn_Zon();
  static int TryAddIn_Kub();  // 0 when nothing was made
  static void TryAddIn_Fish();
  static void TryAddIn_Plato();
  static void TryAddIn_Holm();
  static void TryAddIn_FgrWarFly();
  static void TryAddIn_Fgr_Vr1();
  // The placement requests above in the frame's order.
  static void TryAddIn_All();
  // The editor's own update: click is the key table's click signal,
  // grabbed 1 when a panel took it.
  static void Update1(int click, int grabbed);
  // Every figure of i1_m0, i1_m1, Kub and Fish on the ground.
  static void SetOporaFru_AllNormFgr(int withFrustum);
  // First free link slot of FgrGlobManipul_LastAdmin, 0 without one.
  static int LastAdminAutoLinkOK();
  static void UpdateEditLands();
  static void Render_EditLands_Set1();
  static void Render_EditLands_Extra();
  static void Render_EditLands_ExtraLines();
  static void UpdateMdl();
  // Model editor: the drags (1 while they own the mouse), the panels' hover,
  // the window under the mouse (1 top, 2 front, 0 none) and the drawing.
  static int LMB_MoveX();
  static int RMB_MoveX();
  static int MdlMenu_SensRect();
  static int EdMdl_NomWindowUnderKursor();
  static void MdlMenuSpec_DrawAlterBase();
  static void DrawGrid1_Mdl();
  static void DrawMasterMdl();
  static void DrawMasterMdlExtra();
  // Link number from the held digit keys: 0 none, 1..20, 1000 the parent link.
  static int EdUpSelect_GetDigiKey();
  // With Delete and a selection: clears link `link` (1000 the parent); 1 when done.
  static int EdUpSelect_TryDeleteLink(int link);
  // The button panels (a null panel draws nothing).
  static void Edit1_Pult1_DrawAlterBase();
  static void Edit1_Pult1_DrawAlterBaseGaloch();
  static void Edit1_PultVis_DrawAlterBase(t_LinesPole1* panel);
  static void Edit1_PultVis_DrawAlterBaseGaloch(t_LinesPole1* panel);
  static void Edit1_PultVis2_DrawAlterBase(t_LinesPole1* panel);
  static void SelFgrCoordLine_UpdateDraw();
  static void SelFgrCoordsBin_SetPos(int n);
  static void Lands_PlusMark();
  // The I key: the next live figure of collection Cycle3DKurs_NowVVoda is
  // selected and looked at.
  static void Update1_Cycle3DKurs();
  // Drawing aids.
  static void Draw_MeshSelectMetka();
  static void Draw_HMer1();
  static void Draw_SferKurs1();
  static void Ed1_ZnakiSlo();
  // Height planes: drawn 1500 ms of every 3000 ms while enabled; 1 when drawn.
  static int Draw_Vwsot();
  static void Draw_MonolitZ();
  static void Draw_KlonXShab(t_Fgr* shab, int stacks);
  static void Draw_RotGbrDkrClr_Shab();
  static void Ed1_FlatExtraDraw();
  // Text-line viewer: line org2n[47] of text group org2n[46] on a bar.
  static void Ed1_PrintLineTBuf();
  // Text book: a page of text group org2n[54]; nothing for a missing group.
  static void BookTbufs_UniCase(int blend, int withBackground);
};

// Shared editor state.
extern t_Fgr* Edit_TempPFgr;            // figure of the last hover or link pick
extern int Camera1_LookToFlag;          // 1 the camera looks at a target
extern t_Fgr* Edit_Camera1ViewOnFgr;    // look-at figure; null = the 3D cursor
extern float kSpeed;                    // camera speed 0.01..12.5
extern mV3 FlatKamP;                    // flat camera position
extern float Glob_FlatKamScale;         // visible width of the flat camera
extern float Glob_TransYKamLockPoint, EdMdl_TransYKamDop;
extern int Glob_WaitKubClrTog;          // ms lockout of the cube colour cycle
extern int Edit_ModeInfo_Upd;           // ms age of the message line
const int Edit_ModeInfo_UpdZna = 2000;  // display period of a message
extern float GenClrR, GenClrG, GenClrB;
extern int Cycle3DKurs_NowVVoda, Cycle3DKurs_Slot;  // input group and slot of the I key
extern int GPriv_Ed_AutoSaveWait, GPriv_Ed_AutoSaveOldMinutes;

// Mouse-drag tracker; nothing starts a drag, so tracking changes nothing.
struct t_MouseMoveForZna {
  int StartX, StartY, DX, DY, On;
  short UnitX, UnitY;
  t_MouseMoveForZna();
  void SlejOnFrame();
};
extern t_MouseMoveForZna MouseMove_ShadRingEdit;
void Ed1_Fgr_ShadRingEdit();

// Camera keys.
void Keys_Camera1_Sk();
void Keys_Camera1(float speed, int noLookToggle);
// Camera jumps: J with digit 1..7, tested once per 200 ms (the countdown).
void Ed1_KamSwitch();
extern int Ed1_KamSwitch_Wait;
void Ed1_SetCam1_Pos(int n);
// Zeroes the six stored camera jump positions (the level start calls it).
void SetZero_EditKamJumpPos();

// Writes one autosave folder of the live collections.
void Edit1_TryAutoSaveLevel();

// Figure counters of the visibility panel.
void WrkTypesCountFgr(t_Fgr* fgr);
void WrkTypesCountFgr_In_IPPI();

// Pick pass. A figure's selection name is (collection number << 16) | slot,
// the collection number 1..9 in pick order; 0 names nothing.
const int Sel_CollKlv = 9;
Fgr_xLineika* Sel_CollByNumber(int number);
unsigned Sel_NameOf(int collNumber, int slot);
t_Fgr* Sel_FgrFromName(unsigned name);
// Nearest named hit of `hits` records in buf[0..words-1]: records are walked
// by their own name count, a record without a name is skipped, a record's
// last name counts, and nothing past the buffer's end is read. 0 none.
unsigned SelectHits_Nearest(const GLuint* buf, int words, int hits);
// A pick pass at window point (x, y) of viewport vp (set and the select
// buffer given): the projection pushed in select mode with the pick matrix,
// left current for the caller's own projection.
void SelectPass_Begin(int x, int y, GLint* vp);
// After the caller's modelview push and drawing: both matrices popped, the
// nearest hit's name; 0 none.
unsigned SelectPass_End();
// Name of the nearest figure under window point (x, y); 0 none.
unsigned SelectObj_OGL(int x, int y);
void RenderForSelect();
// Runs the pick decisions of the editor's update (no panel took the click).
void Edit1_PickDecisions(int click);

// Status texts and the message age, every frame before the drawing.
void EditorStatusBar();
// Toggles the clean view (entry 99), saving and restoring 13 switches.
int Ed1_SwitchVisExtra();
// Colours read back from the screen.
extern float GlobFogRed, GlobFogGreen, GlobFogBlue, GlobCentrRed, GlobCentrGreen, GlobCentrBlue;
extern int Glob_EdNoPrintTextZnaki;

// A textured square fan of half size `half` on the ground under centre,
// lifted by `lift`; nothing without ground below. The last drawn heights
// (centre, then corners A..D) stay in AnyBaseFan_LastHeights.
void AnyBaseFan(mV3& centre, float half, float lift);
extern float AnyBaseFan_LastHeights[5];
// Countdown of the height planes (0 at program start).
extern int Draw_Vwsot_Wait;
// Advances the shader test screen's phase (when GLSL is there).
void SinusShdTriug();
extern float SinusShdTriug_Angle;
