// Family factories: an adder claims a slot of the family's collection (the
// lowest free one in the level editor, the next from the cursor otherwise)
// and an initialiser fills it from the kind's and preset's constants. An
// initialiser that refuses frees the slot again (n[0] = n[2] = 0).
#pragma once
#include "foundation/box.h"
#include "foundation/vec3.h"

struct t_Fgr;

// Next colour 1..4 of the four-colour cube group; advances over the whole run.
extern int Kubs240_NextClr;
extern float Glob_KubSpringBaseH, Glob_KubSpringHPlusKub, Glob_KubHarviBaseH;
// Height of a prize above its ground.
extern float Glob_MedalUpFromLand;
// Half sizes of a normal and a big platform, half height of every platform.
const float Plato_NormH = 25, Plato_BigH = 400, Plato_PBHY = 50;

// Adders: the slot number, 0 for a refused kind, a full collection or a refusal.
int Zon_AddNew(int kind, int preset);
int Kub_AddNew(int kind, int colour, int preset);
int Plato_AddNew(int kind, int preset);
int Holm_AddNew(int kind, int preset);
int i1_m0_AddNew(int kind, int subType);

// Initialisers: 1, or 0 with the slot freed.
int Zon_InitFromCode(t_Fgr* fgr, int kind, int preset);
int Kub_InitFromCode(t_Fgr* fgr, int kind, int colour, int preset);
int Plato_InitFromCode(t_Fgr* fgr, int kind, int preset);
int Holm_InitFromCode(t_Fgr* fgr, int kind, int preset);

// Zone, cube and bush-and-stone presets.
void RaceTrap_IFC(t_Fgr* fgr);
void PoisonOBB_IFC(t_Fgr* fgr);
void IFC_Kub_Spring0(t_Fgr* fgr);
void IFC_Kub_SpringASwapLock(t_Fgr* fgr);
void IFC_Kub_Harvi0(t_Fgr* fgr);
void KustLug_IFC(t_Fgr* fgr);
void KustLugR3_IFC(t_Fgr* fgr);
void KustLugR5_IFC(t_Fgr* fgr);
void KustLugGr3_IFC(t_Fgr* fgr);
void KustLugGr5_IFC(t_Fgr* fgr);
void KustLugGr8_IFC(t_Fgr* fgr);

// A platform's box for preset 1..10 (3..10 beside the selected platform);
// 0 for another preset or no selected platform (status line).
int Plato_SetCoordGabar(Box0* box, int preset);
// 1 when fgr is no platform or overlaps no other usable platform.
int Plato_OK_AfterMoveSize(t_Fgr* fgr);
// Editor move and resize of a platform; 1 when the change was kept.
int Plato_ControlMove(t_Fgr* fgr, float dx, float dy, float dz);
int Plato_ControlSizeX(t_Fgr* fgr, float delta);
int Plato_ControlSizeZ(t_Fgr* fgr, float delta);

// The log line of a full collection (shots add the search to the name).
void Fgr_LogNoSlot(const char* collection);
// Oriented box w x h x d and box half sizes.
void Fgr_GabarBox(t_Fgr* fgr, float w, float h, float d, float hx, float hy, float hz);
// No second texture layer, texture and decor scale 1.
void Fgr_IFC_Defaults(t_Fgr* fgr);
// Frees a slot the initialiser refuses; 0.
int Fgr_RefuseSlot(t_Fgr* fgr);
// The adders' slot choice in the collection; 0 when full.
struct Fgr_xLineika;
int Fgr_AddNewSlot(Fgr_xLineika& c);
// The editor's one-shot clone options: 0 none asked, 1 cloned, -1 failed.
int Fgr_TryEditorKlon(t_Fgr* fgr);
