// Segment and shape tests between the moving world and the level: the
// trampoline surface, segments against figures and the ground, the aiming
// probe, the hex cone and the pyramid. The vertical support probe is
// Land_Wld::OtrezY_PereAnBase (scene/terrain.h).
#pragma once

struct t_Fgr;
class mV3;

// The trampoline's four faces under TDL_TempPos; 1 when the point lies at or
// below them and they became the candidate (favoured when higher).
int TryPereLand_Trampa(t_Fgr* t, int slot);
// 1 when a-b meets the hero (withHero > 0) or a figure of Kub, Fish, i1_m0,
// i1_m1, Fgr_Vr1, FgrWarFly, in that order; the point in Otrez_PereFgrs_V.
int Otrez_PereFgrs(t_Fgr* mover, mV3 a, mV3 b, int withHero);
// Aiming result into org2::Hero_AutoLoopSpeSnarResult: 1 a shooting target,
// 20 + variant a flyer, else 0 (always 0 without free look).
void Otrez_PereAnVrag(t_Fgr* mover, mV3 a, mV3 b);
// 1 when support lies within 0.2 under a point of a-b tested every 2 units
// (both ends only when shorter than 2); the point in Otrez_PereLandPlato_V.
int Otrez_PereLandPlato(mV3 a, mV3 b);
// Segment a-b against the figure's six-sided cone / its box's pyramid; 1 on
// a hit below the shape's limit height.
int Pere_FgrKonPlus(t_Fgr* fgr, mV3& a, mV3& b, int mode, float scale);
int Pere_FgrPiramid(t_Fgr* fgr, float scale, mV3& a, mV3& b);
