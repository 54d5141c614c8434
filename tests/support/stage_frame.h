// A default stage as the game plays it on a window that stands in for the
// game's (StandInGameWindow), shared by the frame benchmark and the tests
// that check its frames: the stage started as the menu starts it, then
// the frame the game mode draws.
#pragma once
#include <cmath>

#include "app/app.h"
#include "app/modes.h"
#include "app/zormodes.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace stageframe {

// The game mode's 3D pass alone (no HUD), after the per-frame reset the
// frame starts with (the render-order queues and shadow circles).
inline void Scene3D() {
  Root_IPPI._3_PreUpdate();
  _Game_Sbor::Render_GSet1();
  _Game_Sbor::Render_GMain();
}

// The whole frame the game mode draws: the 3D pass, then the HUD.
inline void Frame() {
  Scene3D();
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  _Game_Sbor::Render_GExtra1();
}

// One game-mode frame of ms milliseconds (the step draws the frame).
inline void Step(int ms) {
  gFrameTime = GFrameTime = ms;
  gMilli += static_cast<unsigned>(ms);
  Root_IPPI.NomChangeTo = -1;
  Root_IPPI._3_PreUpdate();
  ippi_zor1::Game_Step();
}

// Stage n loaded and the game mode entered as the menu starts it, the
// menu's vehicle (slot 3) copied into the player's; no frame yet.
inline bool EnterStage(int n) {
  if (ArenaStart::_LoadEtapNom(n) != 1) return false;
  Rulo[3].CopyTo(Rulo[Rulo_Player]);
  org2n[org2::HeroFreeLook] = 0;
  org2n[org2::AktivIPPI] = ippi_Game;
  Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
  ippi_zor1::Menu_ToGame();
  Game_PausePriemKmd = 0;
  return true;
}

// EnterStage, then two seconds of frames (of ms milliseconds each): the
// start letterbox opens and the chase camera settles behind the craft.
inline bool StartStage(int n, int ms = 20) {
  if (!EnterStage(n)) return false;
  for (int t = 0; t < 2000; t += ms) Step(ms);
  return true;
}

// Degrees from the craft's heading to the flat bearing of to, positive to
// the left.
inline float CraftBearingLeft(const mV3& to) {
  const t_Fgr& craft = Fgr_MVert.fgr[0];
  const float dx = to.x - craft.obb.pos.x, dz = to.z - craft.obb.pos.z;
  const float yaw = craft.nf[nf_Fgr_RotY] * 0.01745f;
  const float ahead = -dx * std::sin(yaw) + dz * std::cos(yaw);
  return std::atan2(dx * std::cos(yaw) + dz * std::sin(yaw), ahead) * 57.3f;
}

// The stage's lands, grass, collections and logical indices let go, and the
// outcome cleared, for the next stage or test.
inline void EndStage() {
  Land_SbrosAll();
  GrassPiv_ResetPreStartEtap();
  StaPrizeTex_Sbros();
  for (Fgr_xLineika* c : {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1,
                          &Snar, &Fgr_MVert})
    c->ClearSlots();
  ResetMega();
  G_EtapResult = 0;
  GameChangeStatus = 0;
}

}  // namespace stageframe
