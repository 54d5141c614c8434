// Public interface of sim/.
#pragma once

// Application reaction codes, sent by range to the handlers of s_OneLogRea.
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
struct PersonParticleSvo;
#include "foundation/vec3.h"
// Behaviours of the figure kinds and the activation hooks.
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
  // Cubes (kinds 700..704): each reads and clears its last toucher n[86].
  static void Kubik(t_Fgr* cube);
  static void KubikRnd(t_Fgr* cube);
  static void Kub_Spring(t_Fgr* cube);
  static void KubikUniK(t_Fgr* cube);
  static int Kub_Harvi(t_Fgr* cube);
  // A falling star drops until it finds support, with one looping sound.
  static void Kubik_FallStar(t_Fgr* cube);
  // Plain cube: ready, changing, mutant and resting phases; the take.
  static void Kubik_MutantProc(t_Fgr* cube);
  static void Kubik_PlayerTouch(t_Fgr* cube);
  // Destroyed by a shot: sparks, inactive, one life used.
  static void Kubik_FatalBoom(t_Fgr* cube);
  static void Kub_Spring_DestrEff(t_Fgr* cube);
  static void Kub_Spring_SetEmpty(t_Fgr* cube);
  // Regrowth wait of a harvest cube by its colour, ms (0 for other kinds).
  static int GetHarviMainWaitFromClr(const t_Fgr* cube);
  // Ammunition box (804) and medal (805): aura, light, the take with its prize.
  static void Patrons(t_Fgr* fgr);
  static void Patrons_AsMedals(t_Fgr* fgr);
  static void Medals(t_Fgr* fgr);
  // 1 when taken this frame.
  static int Medals_PlayerTouch(t_Fgr* medal);
  static int Patrons_PlayerTouch(t_Fgr* box);
  // The medal's swing (nf[8]) and spin (nf[7]) cycle of steps n[34].
  static void Medal_AnimEff(t_Fgr* medal);
  // Swing toward target by step per ms; 1 on arrival.
  static int Med_aZ(t_Fgr* medal, float target, float step);
  static int Medal_GetAnimTimeForStep(int step);
  // The aura above the object, with near 1 pushed 3 away from the eye.
  static void Medals_UpdAuraPos(PersonParticleSvo* aura, const mV3& position, int near);
  static void MuSMedalsForPatrons_Clr(int particle, int type);
  // One box for weapon w (4 none), clipped at its maximum (message 34).
  static void Patrons_PTPrib(int weapon);
  static void Patrons_PTPrib_Luck();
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
  static int FishPoint(t_Fgr* fgr);  // 0
  // Flares (kind 1801): an aura particle (n[50] <= 0) or a flare-chain
  // source, burning n[30] ms bursts with n[32] ms pauses while n[51] is set.
  static void FlareAura(t_Fgr* fgr);
  static void Aura1(t_Fgr* fgr);
  static void Flare1(t_Fgr* fgr);
  // Counts the burst; 1 when it has just ended (then the next burst waits,
  // or the flare goes out with its burst count restored from n[52]).
  static int FlareAura_TryOff(t_Fgr* fgr);
  // Smoke source: life, then two timed emitters while the hero is in range.
  static void Smoke1(t_Fgr* fgr);
  // Graded colour channels; a source without a full life (n[28] <= 0) takes t = 0.
  static float Smoke1_GraR(t_Fgr* fgr);
  static float Smoke1_GraG(t_Fgr* fgr);
  static float Smoke1_GraB(t_Fgr* fgr);

  // Activation (n[2] above 1): 0 refuses it for this frame (stage gate, a
  // zone that does not accept it), 1 goes on. Deactivation makes n[2] 0.
  static int OnActivate(t_Fgr* fgr);
  static void OnDeactivate(t_Fgr* fgr);
  // Jumps between positions A (nf[24..26]) and B (nf[30..32]) by n[113].
  static void OnActivate_TryMoving(t_Fgr* fgr);
  static void OnActMoving_TryAdmin(t_Fgr* fgr);
  // Logic zones (kind 300): the activation part, the per-frame behaviour, the
  // action without and with a body (1 acted), the waits (1 started) and the
  // count of times with the zone's sound.
  static int LZ_OnActivate(t_Fgr* zone);
  static int LZ_NonBody(t_Fgr* zone);
  static int LZ_KapkanKnopka(t_Fgr* zone);
  static int LZ_Wait1(t_Fgr* zone);
  static int LZ_WaitAfter(t_Fgr* zone);
  static void LZ_CountTimes(t_Fgr* zone);
  // Message, then the links switched by the trigger mode n[32].
  static void LZ_TrigerMission(t_Fgr* zone);
  // Links 1..4 activated, 5..8 asked to deactivate, each given the order.
  static void StdFgrTrigerMission(t_Fgr* fgr);
  // The giver's order n[114], n[115] into the receiver's n[89], n[90].
  static void LZ_TryAddOrder(t_Fgr* giver, t_Fgr* receiver);
  // Switches off the zones along link 1; 1 when the walk closes at the start.
  static int LZonOff_FirstLinkLoopChain(t_Fgr* zone);
  // The reaction arguments (_LogRCase*) from n[114], n[115], nf[60] by n[49].
  static void Fgr_TryLogRCasePrep(t_Fgr* fgr);
  // Races. The gate's activation by race type n[30]: 0 any-time laps, 1 the
  // single race with qualification and prize stages, 2 the lap-record race
  // with its orders (pause, resume) in n[89]. The start's activation starts
  // a single race; the ring reset switches the checkpoint ring off.
  static void RaceOne_NewRace(t_Fgr* start);
  static void LapStartFinish_RaceOne(t_Fgr* gate);
  static void LapGateOBC_OnActivate(t_Fgr* gate);
  static void LapStartFinish_AnyTime(t_Fgr* gate);
  static void LapStartFinish_Indy500(t_Fgr* gate);
  static void QRaceOne_TryOpen(t_Fgr* gate);
  static void RaceOne_ResetLZonsAfterFinish(t_Fgr* zone);
  // Spring cube: open (1) and locked (100) swap, with their sounds.
  static void Kubik_Spring_SwapLock(t_Fgr* cube);
};
// Cube tuning: spring capacity (3), the universal cube's star height (2.75)
// and the stage-wide wait between mutations it sets (2100 ms).
extern int Glob_MaxKubKlvInSpring, Glob_Kub_AnMutantWait_Naznach;
extern float Glob_KubUnik_ToHiSpark;
// Medal aura heights: the small aura's offset (-0.9).
extern float Glob_MedalMejAurYPravka;

// Projectile motion: per-kind fall and ground speed, at least one sub-step a
// frame, or one clear jump (1) on the fast path.
// The wobble the Pr2 props share back to its start, for a stage start.
void SimDecor_ResetState();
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
#include "sim/logic.h"
#include "sim/motion.h"
#include "sim/opora.h"
#include "sim/probe.h"
#include "sim/linezna.h"
