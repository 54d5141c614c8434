// Public interface of sim/.
#pragma once

// Reaction codes (stand-in in sim_standin.cpp until the simulation lands).
struct Fgr3;
// The figure the current reaction comes from.
extern Fgr3* priv_OneLogRea_FromFgr;
struct oneLogRea {
  // Sends a reaction code by its range to the handlers of s_OneLogRea.
  static void x(int code);
  // The same for a non-zero code, remembering the figure it comes from.
  static void x(int code, Fgr3* figure);
};

struct t_Fgr;
class CCamera;
#include "foundation/vec3.h"
// STAND-IN behaviours of the figure kinds and the activation hooks, until the
// simulation issues build them kind by kind. Each only notes its call in the
// world's stand-in trace (StandIn_Note).
struct FgrUpd_Sbor {
  // 1 when the hero stands in the x/z square of half size r round the pivot.
  static int Fgr_NearToHero(t_Fgr* fgr, float r);
  static void Upd_Koleso(t_Fgr* fgr);
  static void Upd_Pr2(t_Fgr* fgr);
  static void OnlyDekorEff(t_Fgr* fgr);
  static void DekorFly(t_Fgr* fgr);
  static void WarFly(t_Fgr* fgr);
  static void WarBall(t_Fgr* fgr);
  static void GromBall(t_Fgr* fgr);
  static void WayWFly(t_Fgr* fgr);
  // Ground enemies, turrets, flyers, balls, spawners and sectors
  // (enemies.cpp, turrets.cpp, flyers.cpp, balls.cpp, spawners.cpp).
  // 1 when the ground enemy was removed (off every support, or a fatal touch).
  static int Vrag1_CDBreak(t_Fgr* enemy);
  // A ground enemy makes no sound.
  static void Vrag1ZvuUp(t_Fgr* enemy, int group, float gain, float pitchLo, float pitchHi,
                         int steps);
  // Activation: a ground enemy has none; a turret takes its order n[89]
  // with argument n[90] (2..9) and clears both.
  static void Vrag1_OnActivate(t_Fgr* enemy);
  static void Vrag1_OnDeactiv(t_Fgr* enemy);
  static void VragPushka_OnActivate(t_Fgr* turret);
  static void VragPushka_LifeProver(t_Fgr* turret);
  static void VragPushka_AnRegener(t_Fgr* turret);
  static void VragPushka_RailVersMove(t_Fgr* turret);
  static void VragPushka_TankVersMove(t_Fgr* turret);
  // Events: 0 moving, 1 stop, 2 start.
  static void VragPushka_RailVersMoveZvu(t_Fgr* turret, int event);
  static void VragPushka_TankVersMoveZvu(t_Fgr* turret, int event);
  static void VragPushka_Targeting(t_Fgr* turret);
  static void VragPushka1_Fire(t_Fgr* turret);
  static void VragPushka2_Fire(t_Fgr* turret, CCamera* camera);
  // 1 when destroyed.
  static int WarFly_CrashArmor(t_Fgr* flyer, int damage);
  static void WarFly_FinishLife(t_Fgr* flyer);
  // Also for fire and acid balls: 2000 from the hero in the comeback direction.
  static void WarFly_Respawn(t_Fgr* flyer);
  static void WarFly_LinerMoveLife(t_Fgr* flyer);
  static void WarFly_ScoutMoveLife(t_Fgr* flyer);
  static void WarFly_Brain1(t_Fgr* flyer);
  // 0 when there is no track.
  static int WarFly_MoveOnTrek(t_Fgr* flyer);
  // The next usable waypoint (link 12, or at random link 11), or null.
  static t_Fgr* WarFly_WayWFlyTarget(t_Fgr* fgr);
  // 1 when facing / when fired.
  static int WarFly_TurnToHero(t_Fgr* flyer, const mV3& point);
  static int WarFly_FireToHero(t_Fgr* flyer, const mV3& point);
  // The absolute turn made.
  static float WarFly_ScoutTurnY(t_Fgr* flyer, float rate, int accelerate);
  static void WarFly_StepToZero(t_Fgr* flyer);
  static void WarFlyZvu(t_Fgr* flyer, int sound);
  static void AnFgr_Provorot(t_Fgr* fgr);
  static void WarHitPointsBonus(t_Fgr* ball);
  static void WarBallAcidSpr(t_Fgr* ball);
  static void WarBallFireSpr(t_Fgr* ball);
  static void WarBall_NewAcidFrom(t_Fgr* ball);
  static void WarBall_AddFireOrAcid(t_Fgr* ball);
  // 1 when the ball faces the point (never within the square of half size r).
  static int GromBall_TurnToHero(t_Fgr* ball, const mV3& point, float r);
  static void GromBall_MortPrize(const mV3& point);
  static void GromBall_TryAddNew(t_Fgr* target);
  static void SektorForVrag(t_Fgr* sector);
  // 1 when a ground enemy was made.
  static int SektorV_NewVrag(t_Fgr* sector, t_Fgr* tpl);
  static void Upd_Vert(t_Fgr* fgr);
  // Shots: life, birth clear of the craft, flight sound, lights and trail.
  static void Upd_Snar(t_Fgr* fgr);
  static void Upd_SnarVrag1(t_Fgr* fgr);
  static void SnarBeforeBorn(t_Fgr* fgr);
  static void Upd_Snar_UniZvu(t_Fgr* fgr);
  // A dynamic light of this frame at the figure: its colour, then (r, g, b).
  static void Add_SvetBall(t_Fgr* fgr, int radius, float r, float g, float b);
  static void LZonX(t_Fgr* fgr);
  static void Vrag1(t_Fgr* fgr);
  static void EnemySpawner(t_Fgr* fgr);
  static void VragPushka_Update(t_Fgr* fgr);
  static void VragWalker_Update(t_Fgr* fgr);
  static void AnSpawner(t_Fgr* fgr);
  static void Kubik(t_Fgr* fgr);
  static void KubikRnd(t_Fgr* fgr);
  static void Kub_Spring(t_Fgr* fgr);
  static void KubikUniK(t_Fgr* fgr);
  static void Kub_Harvi(t_Fgr* fgr);
  static void Patrons(t_Fgr* fgr);
  static void Medals(t_Fgr* fgr);
  // Walls count the hero-return down and move doors; the teleport rests,
  // lights and bursts when idle.
  static void WallOBB(t_Fgr* fgr);
  static int WallOBB_Door(t_Fgr* fgr);
  static void Wall_StartToUpDoor(t_Fgr* fgr);
  static void Wall_StartToDnDoor(t_Fgr* fgr);
  static int Wall_TryFinishMove(t_Fgr* fgr);
  static void TelePort(t_Fgr* fgr);
  static void AnimTex_GabTele(t_Fgr* fgr);
  // Blocks react to the last toucher (n[86]) and clear it.
  static void GabarNorm(t_Fgr* fgr);
  static void GabarNorm_WarSens(t_Fgr* fgr);
  static int GabarNorm_WarSensFor(int sensor, int toucherKind);
  static void GabarMini(t_Fgr* fgr);
  static void GabarKlin(t_Fgr* fgr);
  static void GabarKlinGorizV_DkrUpd(t_Fgr* fgr);
  static void GabarBriket(t_Fgr* fgr);
  static void GabarBolt(t_Fgr* fgr);
  static void GabarStop(t_Fgr* fgr);
  static void StaRace1(t_Fgr* fgr);
  static void LapGate(t_Fgr* fgr);
  static void KustLug_Grass(t_Fgr* fgr);
  static void SektorV(t_Fgr* fgr);
  static void FishTarget(t_Fgr* fgr);
  static void FishPoint(t_Fgr* fgr);
  static void FlareAura(t_Fgr* fgr);
  // Smoke source: life, then two timed emitters while the hero is in range.
  static void Smoke1(t_Fgr* fgr);
  // Graded colour channels; a source without a full life (n[28] <= 0) takes t = 0.
  static float Smoke1_GraR(t_Fgr* fgr);
  static float Smoke1_GraG(t_Fgr* fgr);
  static float Smoke1_GraB(t_Fgr* fgr);
  static void OnDeactivate(t_Fgr* fgr);
  // 1 accepts the activation; the stand-in answers SimStandin_OnActivateAnswer.
  static int OnActivate(t_Fgr* fgr);
};
// Test seam: the answer of the stand-in activation hook (1 at start).
extern int SimStandin_OnActivateAnswer;
// Projectile motion: per-kind fall and ground speed, at least one sub-step a
// frame, or one clear jump (1) on the fast path.
void _Root_MovingFgrSnar(t_Fgr* fgr);
int _Root_MovingFgrSnar_Alter(t_Fgr* fgr, float& d);
void SnarMove_TeorProbeg(t_Fgr* fgr, float& d);
extern float VertMain_SnarBornRadius;
// Door sounds: moving (34), arrived at the top (17) and at the bottom (18).
extern int Glob_SndLoopUniDoor, Glob_SndUpDoorStop, Glob_SndDnDoorStop;  // a shot is born past this distance (6)

// Smoke sources in i1_m0 (kind 3): at a figure along its axis 2, or free at
// a point with its own colour (null / nothing when no slot is free).
void Game_AddSmoke1_(t_Fgr* source, int variant, float dy, int lifeMs);
t_Fgr* Game_AddFreeSmoke1(mV3 position, float dy, int lifeMs, float r, float g, float b,
                          float f36, float f37, float f38);
void Game_AddFreeSmoke2(mV3 position, float dy, int lifeMs, float r, float g, float b, float f36,
                        float f37, float f38, float f39, int e1min, int e1max, int e2min,
                        int e2max);

#include "sim/car.h"
#include "sim/collis.h"
#include "sim/motion.h"
#include "sim/opora.h"
#include "sim/probe.h"
#include "sim/sim_standin.h"
#include "sim/sim_shell_standin.h"
