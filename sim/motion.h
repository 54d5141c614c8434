// The motion step in sub-steps of the hero craft and walkers, the near-figure
// lists, turning, the world-boundary stop, hero hits and the motion state.
#pragma once

#include "foundation/vec3.h"

struct t_Fgr;
struct Box0;

// Small near list of the current sub-step, null-terminated unless full.
const int wpFgr_2_Last = 40;
extern t_Fgr* wpFgr_2[wpFgr_2_Last + 1];

// Motion state; SimMotion_ResetState puts all of it back to the start values.
extern int _RootPlayer_needNewBB;     // 1 forces a rebuild of the big list
extern float RootPSS_MotorPartFlo;    // engine distance of a sub-step (negative reversing)
extern float RootPSS_VelocityPartFlo; // inertia distance of a sub-step
extern float RootPSS_GraviLenPart;    // fall distance of a sub-step
extern int Glob_VertInAir;            // 1 when the craft found no support
extern int HeroAmortiz_StopGravity;   // 1 within the cushion: gravity halved
extern int Glob_KrutSklonPinok;       // slope class of the last probe: 0, 1 steep, 2 very steep
// Countdowns in ms, counted down by the game frame.
extern int spe_GravityDopEff;         // extra gravity while non-zero
extern int straf_toch_monolit;        // boundary penalty
extern int straf_toch_monolit_w;      // its start value, 5000
extern int Glob_TimeCurseTormoz;      // slow-down curse
extern int TimeCurseTormozMin, TimeCurseTormozMax;  // its range, 5111..7222
extern int Glob_TimeCurseStone;       // stone curse
extern int SkiTaking_BlockWayMil;     // pickup-block window
void SimMotion_ResetState();

// Per-frame motion of kinds 101 and 416.
void _Root_MovingFgr(t_Fgr* fgr);
// One sub-step; each part applies while its count is above 0.
void _RootPlayer_StdStep(t_Fgr* fgr, int engineLeft, int inertiaLeft, int fallLeft);
// Big list of the seven collections round (x, y, z) with half size `half`.
void _RootPlayer_UpdBig(float& x, float& y, float& z, float half);
// Small list from the big one: 2 full, 1 not empty, 0 empty.
int Box0_LIST_wpFgr_Big_TO_wpFgr_2(Box0* box);
int Sfer_LIST_wpFgr_Big_TO_wpFgr_2(mV3 centre, float r);

void _RootPlayerCar_Turn(t_Fgr* fgr);
void _RootPlayerVert_Turn(t_Fgr* fgr);
void _RootPlayer_PovorotFree(t_Fgr* fgr);
void _RootPlayer_PovorotTry(t_Fgr* fgr);
inline int needAutoPovorot() { return 0; }

// Inertia parts of this frame (part length into RootPSS_VelocityPartFlo).
int _Root_MFgrUpdEnerc(t_Fgr* fgr, float& partLen);
// Velocity divisor of vehicle slot c eased toward its target.
float _Root_MVertForEnerc(int carSlot, int heroSlot);

// Clamps the craft into the boundary; a clamp zeroes both counts.
void RootPlayer_MonolitStop(t_Fgr* fgr, int& inertiaLeft, int& engineLeft);
void RootPlayer_MonolitStopSet1(int& inertiaLeft, int& engineLeft);

// Enemy shots against the hero: 1 on a hit (the shot is ended).
int _RP_GromBall(t_Fgr* hero, t_Fgr* shot);
int _RP_WarBall(t_Fgr* hero, t_Fgr* shot);
int _RP_SnarV1(t_Fgr* hero, t_Fgr* shot);
// 1 slow-down curse (message 38), 2 stone curse.
void _RP_PoisonToHero(int type);

// For the collision response.
void CDWith_Obmen(t_Fgr* a, t_Fgr* b);
int SkiTaking_BlockWay(t_Fgr* fgr);
void TryAvoidingAlterRadius(int kind, float& r);
void WallBoom_MVertKameraSet1(t_Fgr* fgr);
// 1 when the player's gear is 3.
int Rulo_Player_OnGear3();
// b + (a - b) / k.
mV3 EnercPlusVec(mV3 a, mV3 b, float k);
inline int SkorSurfSlideModif(float, int) { return 2; }
