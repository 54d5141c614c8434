// Editor help shapes shared by the per-kind looks, and the state of the
// solid, turret, zone and marker looks.
#pragma once
#include "foundation/anim.h"
#include "foundation/box.h"

struct t_Fgr;

// Torus lift over a lap gate for styles 0, 1 and 2 (33, 33, 22 at start).
extern float ATA_LapGateTorusTransY, CTT_LapGateTorusTransY, OBC_LapGateTorusTransY;
// The gun's move-zone swing (10 to 16) and the box the zone outlines reuse.
extern t_FintFloat VragPushka_MoveZoneFint;
extern Box0 GlobZoneP1Box;
// Half sizes the last pick-pass platform quad used.
extern float Plato1_PickHalfX, Plato1_PickHalfZ;

namespace looks {

// GLU shapes of GlobQuadric at the figure's position (obb.pos), stood upright:
// a cone of radius nf[29] narrowing to 0 over nf[50], a cylinder of radius
// nf[29] and height nf[49]; nothing without the quadric.
void HelpCone(const t_Fgr* f, int slices, int stacks);
void HelpCylinder(const t_Fgr* f, int slices, int stacks);
// Sphere of radius r at the position raised by dy.
void HelpSphere(const t_Fgr* f, float r, float dy, int slices, int stacks);
// Cube of half size h at the position in the current colour.
void HelpCube(const t_Fgr* f, float h);
// The pivot mark: additive blend 34, alpha 0.5, colour (0, 0.8, 0.1), a
// cube of half size h at the position; blending off afterwards.
void HelpPivotCube(const t_Fgr* f, float h);
// The oriented box's wire frame at the position turned by yaw about Y.
void HelpWireBoxYaw(const t_Fgr* f, float yaw);
// Textures off.
void TexOff();
// A spawner's editor mark at the position in colour nf[20..22], textures
// off: mesh 5 and the zone box (halves nf[30], nf[32], half height 34,
// blend 34) for n[30] >= 100, else a cube of half size 0.5.
void SpawnerMark(t_Fgr* f);
// Box corner i (0..7: x, y, z signs from bits 0, 1, 2) and points 8 (top
// centre), 9 (centre) and 10 (bottom centre), in world space.
mV3 ObbPoint(const t_Fgr* f, int i);

}  // namespace looks
