// Placing new figures: position, rotation, size, decor and colour from the
// editor's templates, cloning, and putting figures on the support under them.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// Non-zero while game code spawns a figure at RunTimeSpawnP (app/globals.h).
extern int GP_RunTimeSpawn;
// The last heading given while new figures follow the player's craft.
extern float IFC_UniSetVertRotY_predUg;

// Position and rotation; a null figure is left alone.
// Pivot and box centre: the spawn point, else the player's craft (then put
// on the ground), else the selection plus the editor offset, else SpawnItemPivot.
void IFC_UniSetPos(t_Fgr* fgr);
// Heading option 2410, else mode 2 random yaw, else a copy of source, else
// option 2411 from the previous selection; then the shadow polygon follows.
void IFC_UniSetRot(t_Fgr* fgr, int mode, t_Fgr* source);
// Heading fixed relative to the player's craft by code 1..8; other codes 0.
void IFC_UniSetVertRotY(t_Fgr* fgr, int code);
void Fgr_CopyRot_DoAngles(t_Fgr* fgr, const t_Fgr* source, int doAngles);
// Each flagged angle becomes a multiple of 4 degrees from 4 to 360.
void Fgr_RandRot_DoAngles(t_Fgr* fgr, int rx, int ry, int rz);
// Box half sizes round the oriented box (only kinds 300, 904, 1510, 1512,
// 1608 unless force).
void Fgr_TryUpdateBoxForOBB(t_Fgr* fgr, int force);

// Copies from a template (mode non-zero with a source) or from the previous
// selection (by the editor option).
void IFC_UniSetGbr(t_Fgr* fgr, int mode, const t_Fgr* source);
// Mode 2 adds a random step to the decor scale.
void IFC_UniSetDkr(t_Fgr* fgr, int mode, const t_Fgr* source);
void IFC_UniSetClr(t_Fgr* fgr, int mode, const t_Fgr* source);
// The four setters with the editor's modes and templates.
void IFC_UniSetMix(t_Fgr* fgr);

// Cloning. The clone template of input group 3..9, else null.
t_Fgr* GetPFgrVVodaShab_ForFgr(int group);
// The figure becomes a copy of its group template / of the previous
// selection (same kind); 1 on success. Status line either way.
int IFC_KlonAutoVVoda(t_Fgr* fgr);
int IFC_KlonOldSel(t_Fgr* fgr);
void IFC_AfterCloning(t_Fgr* fgr);
// Arms the editor's create request for a clone; 1 when armed.
int IFC_PUM_StartKlonCreate(int group, int fromOldSel);
// 1 when the figure may not serve as a template.
int WrkForShab_Blok(const t_Fgr* fgr);

// Support.
int Wrk_MaySetOporaFru(const t_Fgr* fgr);
// Height of the pivot above the support found, by kind.
float Wrk_UpFromFoundOpor(const t_Fgr* fgr);
int Wrk_MayPlaceOnFoundOpor(const t_Fgr* fgr, int found);
// Drops the figure onto the highest support within depth under it; 1 / 0
// (unchanged). A child keeps its height above its parent's pivot plane.
int Fgr_SetToOpora(t_Fgr* fgr, float depth);
// The factories' ground placement (depth 300), the visibility anchor with
// withPatch, then the shadow polygon; 1 / 0.
int InitFromCode_SetToOpora(t_Fgr* fgr, int withPatch);
// The editor's ground placement by options 112 and 111.
void IFC_UniForceOpora(t_Fgr* fgr);
// Records where the figure stands: n[7] 70 land piece n[8] patch n[9], 60
// platform slot n[8] logical index n[9], 1 own box.
void SetOnlyFrustumInfo(t_Fgr* fgr);
// SetOnlyFrustumInfo over the i1_m0, i1_m1, Kub and Fish collections.
void SpeFgr_TrySetFruAll();

// The editor status line (Edit_ModeInfo_TBuf) with text held for ms.
void Ed_ModeInfo(int ms, const char* text);
