// Ground enemies, turrets, flyers, balls, spawners and sectors: their shared
// stage-wide state.
#pragma once

// Ground enemy meshes: the walk cycle and its push-off frame.
const int G_Vrag1MeshLast = 101, G_Vrag1MeshDvig = 96;
// One-time bonuses for the fifth turret and the fifth flyer shot down (100,
// 0 once paid for the program run).
extern int First5_PushkaBonus, First5_WarFlyBonus;
// The wait after every sector spawn (20555 ms); the shared wait itself is
// Glob_NewVrag1Wait (game/frame.h).
extern int Glob_NewVrag1Wait_Interv;
// Aim angle in degrees of atan(num / den); a den within 0.000001 of 0 gives
// +-90 by the sign of num (0 when num is 0 too).
float VragPushka_AimAngle(float num, float den);
