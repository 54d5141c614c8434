// Touching: the collision response of a moving figure against the figure it
// touches, the ends of projectiles and the hero's crash reactions.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// Stateless bundle: all state lives in the two figures and the game's globals.
struct FinCollisFaza {
  // 1 when a handler reacted to mover touching other, else 0.
  static int MainRoot(t_Fgr* mover, t_Fgr* other);
  // The standard obstacle reaction: projectiles end with `mode`, the hero
  // crashes as at a pillar; 1 for those kinds, else 0.
  static int Re_AnStolb(t_Fgr* mover, t_Fgr* other, int mode);
  static int F_WarFlyX(t_Fgr* mover, t_Fgr* other);
  static int F_WarBall(t_Fgr* mover, t_Fgr* other);
  static int F_GromBall(t_Fgr* mover, t_Fgr* other);
  static int F_LZon(t_Fgr* mover, t_Fgr* other);
  static int F_Vrag1(t_Fgr* mover, t_Fgr* other);
  static int F_VragPushkaX(t_Fgr* mover, t_Fgr* other);
  static int F_VragWalkerX(t_Fgr* mover, t_Fgr* other);
  static int F_Kubiki(t_Fgr* mover, t_Fgr* other);
  static int F_KubSpringHarvi(t_Fgr* mover, t_Fgr* other);
  static int F_PatronMedals(t_Fgr* mover, t_Fgr* other);
  static int F_Stolb1(t_Fgr* mover, t_Fgr* other);
  static int F_WallOBB(t_Fgr* mover, t_Fgr* other);
  static int F_Sfer1(t_Fgr* mover, t_Fgr* other);
  static int F_Konus1(t_Fgr* mover, t_Fgr* other);
  static int F_Teleport(t_Fgr* mover, t_Fgr* other);
  static int F_GabarNorm(t_Fgr* mover, t_Fgr* other);
  static int F_GabarSfer(t_Fgr* mover, t_Fgr* other);
  static int F_GabarKlin(t_Fgr* mover, t_Fgr* other);
  static int F_GabarBolt(t_Fgr* mover, t_Fgr* other);
  static int F_GabarSt(t_Fgr* mover, t_Fgr* other);
  static int F_GabarKon(t_Fgr* mover, t_Fgr* other);
  static int F_FishTarget(t_Fgr* mover, t_Fgr* other);
  static int F_FishPoint(t_Fgr* mover, t_Fgr* other);
  static void F2_VragPushkaX(t_Fgr* shot, t_Fgr* turret);
  static void DamageVragPushkaX(t_Fgr* shot, t_Fgr* turret);
  // Trap tests of a logic zone: 1 when the zone may fire for this mover.
  static int LZ_KapkanFor(t_Fgr* zone, t_Fgr* mover);
  static int LZ_KapkanEnergyTestHero1(t_Fgr* zone);
  static int LZ_KapkanMoveControl(t_Fgr* zone);
};

// Test seam: when set, MainRoot first hands it every pair it is called with.
extern void (*FinCollisFaza_TestHook)(t_Fgr* mover, t_Fgr* other);

// A touched object with a record mark above 100 is counted once into
// G_UchotGeneralNow (victory: also G_UchotVictoryNow and its org2n copy).
void Fgr_UchotTouch(t_Fgr* fgr, int victory);

// Ends a projectile: mode 0 silent, 1 with effects, 2 also a smoke column;
// an unborn shot gets the small removal instead.
void _Root_FinC_SnarOff(t_Fgr* shot, int mode);
// Removes a shot that cannot start (with its small burst and sound when asked).
void Game_DestroyAnySnar_OnBadStart(t_Fgr* shot, int withEffect);
// Pushes the hero out of other by other's radius and stops the craft.
void _Root_FinC_Sdvig(t_Fgr* hero, t_Fgr* other);
void _Root_FinC_PlayerBoomStolb(t_Fgr* hero, t_Fgr* other);
void _Root_FinC_PlayerBoomVrag1(t_Fgr* hero, t_Fgr* enemy);
void _Root_FinC_PlayerBoomSfer(t_Fgr* hero, t_Fgr* sphere);
void _Root_FinC_PlayerBoomWall(t_Fgr* hero, t_Fgr* wall);
// Crash sound, silent while Hero_BoomSoundWait runs (200 ms after one started).
void Hero_PlayBoomSound(mV3 position, int group, int index, float gain, float pitch);
// Test seam: crash sounds ordered past the throttle.
extern int Hero_BoomSoundOrderKlv;

// 1 when the hero stands in the x/z square of half size r round the point
// (edges included, any height).
int Pos_NearToHero(const mV3& point, float r);
