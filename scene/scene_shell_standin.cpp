// STAND-INS for the per-kind figure drawing until its looks land (see scene/fgrdraw.h).
#include <GL/gl.h>

#include <cmath>
#include <new>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"
#include "world/world.h"

// Drawing stand-ins: only noted.
void FgrDraw_Sbor::Smoke1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Smoke1"); }
// The figure argument is unnamed and unread in these one-line bodies, so they accept null and
// issue no GL call of their own.
void FgrDraw_Sbor::WayWFly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WayWFly"); }
void FgrDraw_Sbor::LZonX(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::LZonX"); }
void FgrDraw_Sbor::EnemySpawner(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::EnemySpawner"); }
void FgrDraw_Sbor::VragPushka(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::VragPushka"); }
void FgrDraw_Sbor::Stolb1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1"); }
void FgrDraw_Sbor::WallOBB(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::WallOBB"); }
void FgrDraw_Sbor::Sfer1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Sfer1"); }
void FgrDraw_Sbor::Konus1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Konus1"); }
void FgrDraw_Sbor::Plato1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Plato1"); }
void FgrDraw_Sbor::TelePort(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::TelePort"); }
void FgrDraw_Sbor::GabarNorm(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarNorm"); }
void FgrDraw_Sbor::GabarMini(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarMini"); }
void FgrDraw_Sbor::GabarKlin(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarKlin"); }
void FgrDraw_Sbor::GabarBriket(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarBriket"); }
void FgrDraw_Sbor::GabarBolt(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarBolt"); }
void FgrDraw_Sbor::GabarStop(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::GabarStop"); }
void FgrDraw_Sbor::StaRace1(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::StaRace1"); }
void FgrDraw_Sbor::LapGate(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::LapGate"); }
void FgrDraw_Sbor::Trampa(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Trampa"); }
void FgrDraw_Sbor::KustLug(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::KustLug"); }
void FgrDraw_Sbor::Sektor(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Sektor"); }
void FgrDraw_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FishTarget"); }
void FgrDraw_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FishPoint"); }
void FgrDraw_Sbor::FlareAuraFigura(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::FlareAuraFigura"); }
void FgrDraw_Sbor::Stolb1_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1_Poly"); }
// STAND-IN: the wall's box, axis-aligned at its world centre, so the editor's
// pick pass has geometry until the wall looks land.
void FgrDraw_Sbor::WallOBB_Poly(t_Fgr* f) {
  // Noted before the null test, so a call without a figure is still recorded.
  StandIn_Note("FgrDraw_Sbor::WallOBB_Poly");
  if (f == nullptr) return;
  // obb.pos serves as the centre and obb.gbr as half sizes: a centre x of 10 with a half size of 3
  // gives x[0] = 7 and x[1] = 13.
  const mV3 c = f->obb.pos, h = f->obb.gbr;
  const float x[2] = {c.x - h.x, c.x + h.x}, y[2] = {c.y - h.y, c.y + h.y},
              z[2] = {c.z - h.z, c.z + h.z};
  // Only positions are sent, so colour, texture, blending and culling are whatever the caller has
  // set.
  glBegin(GL_QUADS);
  // Each turn draws one face square to each axis, on the low side for s = 0 and on the high side
  // for s = 1, which makes 6 quads or 24 vertices in all.
  for (int s = 0; s < 2; ++s) {
    // Neighbouring corners differ in one coordinate only (low-low, high-low, high-high, low-high);
    // another order would make the quad cross itself.
    glVertex3f(x[s], y[0], z[0]); glVertex3f(x[s], y[1], z[0]);
    glVertex3f(x[s], y[1], z[1]); glVertex3f(x[s], y[0], z[1]);
    glVertex3f(x[0], y[s], z[0]); glVertex3f(x[1], y[s], z[0]);
    glVertex3f(x[1], y[s], z[1]); glVertex3f(x[0], y[s], z[1]);
    glVertex3f(x[0], y[0], z[s]); glVertex3f(x[1], y[0], z[s]);
    glVertex3f(x[1], y[1], z[s]); glVertex3f(x[0], y[1], z[s]);
  }
  glEnd();
}
// Unlike WallOBB_Poly this emits no vertices, so a pass that needs geometry gets none from it.
void FgrDraw_Sbor::Plato1_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Plato1_Poly"); }
void FgrDraw_Sbor::Trampa_Poly(t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Trampa_Poly"); }
void FgrDraw_Sbor::Stolb1_Parent(t_Fgr*, t_Fgr*) { StandIn_Note("FgrDraw_Sbor::Stolb1_Parent"); }
void FgrDraw_Sbor::DrawLinksForEdit(t_Fgr*, int) { StandIn_Note("FgrDraw_Sbor::DrawLinksForEdit"); }
// The position and both floats are dropped, so no value passed here changes the picture.
void FgrDraw_Sbor::_SpeZone(const mV3&, float, float) { StandIn_Note("FgrDraw_Sbor::_SpeZone"); }
void FgrDraw_Sbor::_DrawZoneGlobP1AsHalfs(t_Fgr*, float) {
  StandIn_Note("FgrDraw_Sbor::_DrawZoneGlobP1AsHalfs");
}
