// New figures in the level editor: the eight placement steps, the figure-file
// load and the admin decor's arrangements of its linked figures.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// Loads a single-figure file chosen in the file dialog into its collection.
void LoadFgrToEditor1();
void LoadFgrToEditor1Priv();
// At the selection plus the offset orgFn[51..53] (option 2400), else at the cursor.
void LoadFgrToEditor1_SetPos(t_Fgr* f);
// An admin decor (kind 8) puts its linked figures on a circle (n[56] places)
// or, with n[59] set, in rows; dead links are dropped.
void TryRadialAdmin1(t_Fgr* admin, int withFrustum);
void TryRadialAdmin1_Line(t_Fgr* admin, int withFrustum);
// Place `place` of `count` on a circle of radius r flattened in x by ratio,
// turned by angle degrees (box-local, y 0).
void GorizPosOnOkruj2(float r, float ratio, float angle, int count, int place, float& x, float& y,
                      float& z);
void GorizPosOnOkruj(mV3 centre, float r, float angle, int count, int place, float& x, float& y,
                     float& z);
