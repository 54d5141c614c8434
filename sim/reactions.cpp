// Ends of projectiles and the hero's crash reactions.
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "menu/menu.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "sim/collis.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/arena.h"
#include "world/fgr.h"
#include "app/globals.h"

// Ends shots and carries out what a crash does to the hero. Shots finish through
// _Root_FinC_SnarOff, or through Game_DestroyAnySnar_OnBadStart when their n[28] has run out. The
// crash handlers push the hero clear, stop him and cancel the clean-lap bonus of the race gates,
// then differ in damage, bonus loss and sound. Their sounds share one waiting time, so a run of
// contacts does not repeat them.
int Hero_BoomSoundOrderKlv = 0;

namespace {
// Needed after each move of obb, since box does not follow by itself and would stay at the old
// place.
void Recentre(t_Fgr* f) { f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z); }
void EndShot(t_Fgr* s, int life) {
  s->n[n_Fgr_Active] = 0;
  s->n[n_Fgr_Status] = 0;
  s->n[n_Fgr_LifeTimeLeft] = life;
}
}  // namespace

void _Root_FinC_SnarOff(t_Fgr* shot, int mode) {
  if (shot == nullptr) return;
  // Such a shot gets the bad-start effect whatever the mode.
  if (shot->n[28] <= 0) {
    Game_DestroyAnySnar_OnBadStart(shot, 1);
    return;
  }
  if (mode != 0) {
    const mV3 p = shot->Pos(1);
    MuS_Proc::_Create_KubSigFree(1, Rand2(9, 12), p, 0.15f, 0.6f, 0.85f, 1.0f, 0.9f, 0.7f, 0.6f);
    MuS_Proc::_Create_BoomExplsn(5, p, GlobVector_JustUp, Rand2(6, 8), 1.4f, 2.0f, 0.07f, 1);
    Game_AddFreeSmoke1(p + mV3(0, 3.0f, 0), 0.5f, 1050, shot->nf[nf_Fgr_ClrR],
                       shot->nf[nf_Fgr_ClrG], shot->nf[nf_Fgr_ClrB], 0.009f, 2.0f, 3.0f);
    int row = Rand2(2, 4);
    // Turns 3 into 4, leaving rows 2 and 4.
    if (row == 3) row = 4;
    MuS_Proc::_Create_ExplosFrom16(5, shot->PosOnKmra(2.0f) + mV3(0, 1.5f, 0), 3.0f, row, 1, 1, 1,
                                   0.6f);
    const float gain = Rand2F(0.95f, 1, 5);
    ZSrcMainKot_Zakaz(nullptr, p, 0, 7, 0, gain, Rand2F(0.9f, 1, 20));
  }
  if (mode > 1) Game_AddSmoke1_(shot, 1, 2.0f, 2000);
  EndShot(shot, -1);
}

void Game_DestroyAnySnar_OnBadStart(t_Fgr* shot, int withEffect) {
  if (shot == nullptr) return;
  if (withEffect != 0) {
    const mV3 p = shot->Pos(1);
    MuS_Proc::_Create_Boom1(1, p, shot->obb.m[2], 5);
    ZSrcMainKot_Zakaz(nullptr, p, 0, 48, 0, 0.8f, Rand2F(0.87f, 0.92f, 5));
  }
  EndShot(shot, 0);
  shot->n[n_Fgr_CDWith_Wrk] = 0;
}

void _Root_FinC_Sdvig(t_Fgr* hero, t_Fgr* other) {
  mV3 c = other->Pos(1);
  // Levelling the centre with the hero keeps the push horizontal.
  c.y = hero->obb.pos.y;
  hero->obb.Move(gt3D::VecFromCentr(hero->obb.pos, c, other->nf[nf_Fgr_FreeRadius]));
  Recentre(hero);
  hero->n[n_Fgr_ZeroVel] = 1;
  Rulo[Rulo_Player].TryToZeroStop(1);
  // At 2, LapStartFinish_RaceOne withholds the clean-lap bonus at the next lap end.
  Glob_Race1ClearLapBonusFaza = 2;
}

void _Root_FinC_PlayerBoomStolb(t_Fgr* hero, t_Fgr* other) {
  _Root_FinC_Sdvig(hero, other);
  Count1.DamagePlayer(901, 0, 0);
  if (ArenV[1].AntiOn == 0 && ski4_now <= 3) Count1.BonusColorSystem_Reset();
  masSnarBoomLand_AddElem(hero->Pos(1));
  const float pitch = Rand2F(0.95f, 1, 5);
  Hero_PlayBoomSound(other->Pos(1), 0, 5, 1.0f, pitch);
}

void _Root_FinC_PlayerBoomVrag1(t_Fgr* hero, t_Fgr* enemy) {
  _Root_FinC_Sdvig(hero, enemy);
  masSnarBoomLand_AddElem(hero->Pos(1));
  if (ArenV[1].AntiOn == 0) Count1.BonusColorSystem_Reset();
  const float pitch = Rand2F(1.35f, 1.45f, 10);
  Hero_PlayBoomSound(enemy->Pos(1), 0, 45, 0.8f, pitch);
}

// The mildest crash: no damage and no colour bonus reset, though the shared push still costs the
// clean lap.
void _Root_FinC_PlayerBoomSfer(t_Fgr* hero, t_Fgr* sphere) {
  _Root_FinC_Sdvig(hero, sphere);
  const float pitch = Rand2F(0.6f, 0.7f, 10);
  Hero_PlayBoomSound(sphere->Pos(1), 0, 19, 0.75f, pitch);
}

void _Root_FinC_PlayerBoomWall(t_Fgr* hero, t_Fgr* wall) {
  // Taken before the hero is turned or moved, so it points from the place of impact towards
  // basePos.
  mV3 d = hero->basePos - hero->obb.pos;
  if (ski6_now <= 2) hero->ReversNaprav();
  d.y = 0;
  d = gt3D::Normalize(d);
  hero->Translate(d, 5.0f);
  Recentre(hero);
  Count1.DamagePlayer(904, static_cast<int>(HeroV[1].kph), 0);
  if (!(ski4_now == 5 && ski6_now == 5)) Count1.BonusColorSystem_Reset();
  hero->n[n_Fgr_ZeroVel] = 1;
  Rulo[Rulo_Player].TryToZeroStop(1);
  Glob_Race1ClearLapBonusFaza = 2;
  masSnarBoomLand_AddElem(hero->Pos(1));
  Hero_PlayBoomSound(wall->obb.pos, 0, 5, 1.0f, 0.9f);
}

void Hero_PlayBoomSound(mV3 position, int group, int index, float gain, float pitch) {
  if (Hero_BoomSoundWait != 0) return;
  ++Hero_BoomSoundOrderKlv;
  // The wait starts only if the sound was accepted; after a refusal the next crash may try at
  // once.
  if (ZSrcMainKot_Zakaz(nullptr, position, group, index, 0, gain, pitch) != 0)
    Hero_BoomSoundWait = 200;
}

// Tests a square and ignores height: with r 5, a hero 5 away on both axes still counts as near.
int Pos_NearToHero(const mV3& point, float r) {
  const mV3& h = HeroV[1].pos;
  return h.x >= point.x - r && h.x <= point.x + r && h.z >= point.z - r && h.z <= point.z + r
             ? 1 : 0;
}

int FgrUpd_Sbor::Fgr_NearToHero(t_Fgr* fgr, float r) { return Pos_NearToHero(fgr->obb.pos, r); }
