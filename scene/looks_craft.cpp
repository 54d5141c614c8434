// The player's craft: body, side parts, fins, rotor, nozzle effects and its
// ground glow; the glows under shots.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/frame.h"
#include "game/hero.h"
#include "game/sbor.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "sim/sim.h"
#include "world/world.h"

// Draws the player's craft from its figure and the car record Rulo[1], and lays flat glows on the
// ground under the craft and under shots. DrawPlayer2 draws the glow in world space, then enters
// the craft's frame for DrawPlayerVert, which picks tilt, nose angle and rotor speed, draws the
// parts and ends with DrawPlayerVert_Sopla for the nozzles. Tilt, nose angle and the wave value
// VertLineW1DRes persist between frames, so drawing also advances the animation. The nozzle pass
// stores world positions in GlobSoplaFirePos, which DrawPlayer2 can show afterwards.
float VertLineW1DRes = 0;
float Glob_Vint2TransY = 1.2f, Glob_Vint2Sc = 0.5f;
t_FintFloat FgrDraw_Sbor::Craft_Vertush(0, 0, 360, 11, 0, 10);
// Current roll about Z and pitch about X, in degrees. They ease towards a target picked anew on
// each draw, so a change of gear or turn does not make the craft jump.
float FgrDraw_Sbor::Craft_KrenFlo = 0, FgrDraw_Sbor::Craft_NosDkr = 0;

namespace {

// Rotor speeds: the numbered ones belong to gears 1 to 3, Back to gear 4, Def to any other gear,
// and Torm replaces them all while braking.
const float VertushPrib_1 = 7.5f, VertushPrib_1Up = 9.5f, VertushPrib_2 = 9, VertushPrib_3 = 11,
            VertushPrib_Def = 4, VertushPrib_Back = 6, VertushPrib_Torm = 4.5f;
const int VertTex1 = 24, VertTex2 = 108;

void lightsOff() {
  Svet::priv_GLDisLightX(100);
  glDisable(GL_LIGHTING);
}

// Cubes of half size h at points 1..4.
void pointCubes(const mV3* pts, float h, float r, float g, float b) {
  NomBlend(0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  ColorMatF(1, r, g, b);
  for (int i = 1; i <= 4; ++i) DrawAn1::AnKubik(pts[i].x, pts[i].y, pts[i].z, h);
}

}  // namespace

// Draws a square patch as four triangles round a centre point, each point with its own ground
// height, so the patch bends with the terrain. The caller sets colour, blend and texture and must
// have filled the five shadow heights. Vertices are in world space, so no figure matrix may be
// active.
void FgrDraw_Sbor::BaseShadowFan(t_Fgr* f) {
  if (f == nullptr) return;
  const float x = f->obb.pos.x, z = f->obb.pos.z;
  const float hx = f->nf[nf_Fgr_XShadowGbr], hz = f->nf[nf_Fgr_ZShadowGbr];
  // Depth writes are off so that this see-through patch does not hide things drawn later just
  // above the ground.
  glDepthMask(GL_FALSE);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(0.5f, 0.5f);
  glVertex3f(x, f->nf[nf_Fgr_YC_Shadow], z);
  glTexCoord2f(1, 1);
  glVertex3f(x + hx, f->nf[nf_Fgr_Y4_Shadow], z - hz);
  glTexCoord2f(0, 1);
  glVertex3f(x - hx, f->nf[nf_Fgr_Y3_Shadow], z - hz);
  glTexCoord2f(0, 0);
  glVertex3f(x - hx, f->nf[nf_Fgr_Y2_Shadow], z + hz);
  glTexCoord2f(1, 0);
  glVertex3f(x + hx, f->nf[nf_Fgr_Y1_Shadow], z + hz);
  // Repeats the first corner to close the fan: a centre and four rim points give only three
  // triangles, the fifth rim point adds the fourth.
  glTexCoord2f(1, 1);
  glVertex3f(x + hx, f->nf[nf_Fgr_Y4_Shadow], z - hz);
  glEnd();
  glDepthMask(GL_TRUE);
}

void FgrDraw_Sbor::GroundGlow(t_Fgr* f, float size, float lift, float alpha, float r, float g,
                              float b) {
  if (f == nullptr) return;
  Fgr_SetFindShadowBaseUniAxis(f, size, lift);
  // Raises the centre alone, so the patch bulges slightly. This is an addition, so it relies on
  // the call above having set the height afresh; otherwise the centre would climb 0.2 with each
  // draw.
  f->nf[nf_Fgr_YC_Shadow] += 0.2f;
  NomBlend(34);
  Fog_ProcCase(11, 1, 0, 0, 0);
  lightsOff();
  ColorMatF(alpha, r, g, b);
  Tex_KombiCase(1, 0, 41, -1, 0);
  BaseShadowFan(f);
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void FgrDraw_Sbor::Snar1_LandSvet(t_Fgr* f) {
  if (f == nullptr) return;
  GroundGlow(f, 5, 0.2f, 0.3f, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}

void FgrDraw_Sbor::Bomb1_LandSvet(t_Fgr* f) { Snar1_LandSvet(f); }

// The glow comes before the matrix push because its vertices are already in world space.
void FgrDraw_Sbor::DrawPlayer2(t_Fgr* f) {
  if (f == nullptr) return;
  EditorHelpLook_Sphere(f, 8, 8, 1, 0.2f, 0.1f);
  GroundGlow(f, 6, 1, 0.25f, 0.5f, 0.45f, 0.2f);
  glPushMatrix();
  f->GLTrans();
  Svet::ProcCase(10);
  f->obb.PushInerMatrix();
  DrawPlayerVert(f);
  f->obb.PopInerMatrix();
  glPopMatrix();
  // Both point sets are in world space, hence drawn after the pop. The nozzle points were
  // refreshed by the DrawPlayerVert call above.
  if (org2n[org2::HeroVertOporDraw] != 0) pointCubes(GlobVertOp, 0.25f, 0.7f, 0.3f, 0.2f);
  // The cube size is the wave value itself, so these cubes pulse and have size 0 while the craft
  // brakes.
  if (org2n[org2::HeroVertSoplaGlobDraw] != 0)
    pointCubes(GlobSoplaFirePos, VertLineW1DRes, 0, 0.8f, 0.4f);
}

// Expects the modelview matrix to stand at the craft's position and orientation already. Bob, roll
// and pitch are added on top for the look only and are not written back to the figure.
void FgrDraw_Sbor::DrawPlayerVert(t_Fgr* f) {
  if (f == nullptr) return;
  t_Car& car = Rulo[1];
  const int turnState = car.n[tCar::Povorot], gear = car.n[tCar::MoveMode],
            brake = car.n[tCar::TormozMode];
  const int back = gear == 4;
  // The rotor angle advances with the speed chosen on the previous draw; the speed set further
  // down counts from the next one.
  Craft_Vertush._Update();
  float jm[16];
  ProbSpecM = _Test_Sbor::UpdMatrixDemo(jm);

  glPushMatrix();
  // Uses the wave value left by the previous draw, since it is recomputed only after the gear is
  // known.
  glTranslatef(0, VertLineW1DRes / 10, 0);
  const float t = car.nf[tCar::nf_PovorotZna] * 90;
  float target = 0, step = zn::FrT(0.009f), tol = 0.1f;
  // Reversing mirrors the lean. With a turn value of 0.2, t is 18 degrees: state 1 leans to -18
  // going forward and to 18 in gear 4. States 3 and 4 use a fixed 6 degrees, and any other state
  // levels out at 0.
  switch (turnState) {
    case 1: target = back ? t : -t; step = zn::FrT(0.015f); tol = 0.2f; break;
    case 2: target = back ? -t : t; step = zn::FrT(0.015f); tol = 0.2f; break;
    case 3: target = back ? 6 : -6; step = zn::FrT(0.01f); tol = 0.2f; break;
    case 4: target = back ? -6 : 6; step = zn::FrT(0.01f); tol = 0.2f; break;
    default: break;
  }
  zn::Climbf(Craft_KrenFlo, step, target, tol);
  glRotatef(Craft_KrenFlo, 0, 0, 1);

  // Braking overrides the gear. Modes 1 to 3 pitch to -12 and mode 4 to 9; another nonzero mode
  // leaves the nose where it is. Zeroing the wave stops the bob.
  if (brake != 0) {
    VertLineW1DRes = 0;
    Craft_Vertush.speed = VertushPrib_Torm;
    if (brake >= 1 && brake <= 3) zn::Climbf(Craft_NosDkr, zn::FrT(0.009f), -12, 0.2f);
    else if (brake == 4) zn::Climbf(Craft_NosDkr, zn::FrT(0.01f), 9, 0.2f);
  } else {
    float speed = VertushPrib_Def, div = 3.5f, pStep = zn::FrT(0.007f), pTarget = 0, pTol = 0.1f;
    switch (gear) {
      case 1:
        speed = f->nf[nf_Fgr_RotX] < -7 ? VertushPrib_1Up : VertushPrib_1;
        div = 5; pStep = zn::FrT(0.005f); pTarget = 0; pTol = 0.1f;
        break;
      case 2: speed = VertushPrib_2; div = 6; pStep = zn::FrT(0.008f); pTarget = 5; pTol = 0.2f; break;
      case 3:
        speed = VertushPrib_3 + Rand2F(0.2f, 0.5f, 30);
        div = 7; pStep = zn::FrT(0.01f); pTarget = 12; pTol = 0.2f;
        break;
      case 4:
        speed = VertushPrib_Back; div = 5.5f; pStep = zn::FrT(0.009f); pTarget = -3; pTol = 0.2f;
        break;
      default: break;
    }
    Craft_Vertush.speed = speed;
    zn::Climbf(Craft_NosDkr, pStep, pTarget, pTol);
    // A larger divisor calms the bob in the faster gears. A wave of 0.7 gives 0.2 at the default
    // 3.5, a lift of 0.02 on the next draw, but 0.1 and 0.01 in gear 3.
    VertLineW1DRes = VertLineWave1.GetNextFloat() / div;
  }
  glRotatef(Craft_NosDkr, 1, 0, 0);

  // Body.
  NomBlend(0);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Material_RS::Bind(MatRS[8], 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  USet_UnitSet(0, 0, VertTex1, 25);
  USet_UnitSet(1, 0, VertTex2, 0);
  _Mesh_Sbor::DrawMesh(f->n[n_Fgr_Mesh], 0, 0, 0, 0);

  // Side parts.
  NomBlend(0);
  ColorMatF(1, 1, 0.95f, 0.9f);
  lightsOff();
  Tex_KombiCase(0, -1, 0, -1, 0);
  USet_UnitSet(0, 0, 30, 0);
  USet_UnitSet(1, 0, 92, 0);
  OGL::EnSferMapSlo(1);
  glPushMatrix();
  glTranslatef(1.25f, -0.45f, -0.1f);
  _Mesh_Sbor::DrawMesh(9, 0, 0, 0, 0);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(-1.25f, -0.45f, -0.1f);
  // The negative X scale mirrors the mesh and reverses its winding, so clockwise faces count as
  // front for this one draw. Without the switch, and its reset below, culling would treat the
  // wrong side as the front.
  glScalef(-1, 1, 1);
  glFrontFace(GL_CW);
  _Mesh_Sbor::DrawMesh(9, 0, 0, 0, 0);
  glFrontFace(GL_CCW);
  glPopMatrix();
  OGL::DisSferMapSlo(1);
  // Unit 1 off; picture 30 stays on unit 0 for the fins.
  Tex_KombiCase(1, 0, 30, -1, 0);

  // Fins.
  ColorMatF(1, 0.85f, 0.85f, 1);
  Svet::ProcCase(11);
  glPushMatrix();
  glTranslatef(0.75f, -0.2f, -0.5f);
  glScalef(0.7f, 0.5f, 1.4f);
  _Mesh_Sbor::DrawMesh(10, 0, 0, 0, 0);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(-0.75f, -0.2f, -0.5f);
  glScalef(-0.7f, 0.5f, 1.45f);
  glFrontFace(GL_CW);
  _Mesh_Sbor::DrawMesh(10, 0, 0, 0, 0);
  glFrontFace(GL_CCW);
  glPopMatrix();
  ColorMatF(1, 1, 1, 1);
  lightsOff();

  if (org2n[org2::HeroVertProbMatrixDraw] != 0) {
    NomBlend(34);
    lightsOff();
    glDisable(GL_FOG);
    Tex_KombiCase(0, -1, 0, -1, 0);
    glPushMatrix();
    glMultMatrixf(jm);
    glScalef(3, 3, 3);
    ColorMatF(1, 1, 0, 0);
    _Mesh_Sbor::DrawMesh_EmptyTC(0);
    glPopMatrix();
  }

  // Rotor.
  if (brake > 0)
    ColorMatF(0.5f, 1, 0, 0);
  else
    ColorMatF(0.5f, 0, 0, 1);
  NomBlend(0);
  Svet::ProcCase(4);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  glPushMatrix();
  glTranslatef(0, Glob_Vint2TransY, 0);
  glScalef(Glob_Vint2Sc, Glob_Vint2Sc, Glob_Vint2Sc);
  glRotatef(Craft_Vertush.value, 0, 1, 0);
  _Mesh_Sbor::DrawMesh_EmptyTC(85);
  glPopMatrix();

  // Called before the pop so that the optional nozzle spheres share the craft's tilt and bob. The
  // effect positions are computed separately from the figure's own angles and do not include them.
  DrawPlayerVert_Sopla(f);
  glPopMatrix();
}

// Uses the modelview stack as a calculator: builds the rotation from identity, reads it back and
// pops, so the caller's matrix survives. The order X, Z, Y matters because rotations do not
// commute. A null figure yields identity.
mMatrix3 FgrDraw_Sbor::DrawPlayerVert_SoplaMR(t_Fgr* f) {
  mMatrix3 m;
  m.Identity();
  if (f == nullptr) return m;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  const float sx = org2n[org2::HeroVertToGlobMatrixRevX] != 0 ? -1.0f : 1.0f;
  const float sz = org2n[org2::HeroVertToGlobMatrixRevZ] != 0 ? -1.0f : 1.0f;
  const float sy = org2n[org2::HeroVertToGlobMatrixRevY] != 0 ? -1.0f : 1.0f;
  glRotatef(sx * f->nf[nf_Fgr_RotX], 1, 0, 0);
  glRotatef(sz * f->nf[nf_Fgr_RotZ], 0, 0, 1);
  glRotatef(sy * f->nf[nf_Fgr_RotY], 0, 1, 0);
  float gl[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, gl);
  mM3_Extra::CreateFromOGL(&m, gl);
  glPopMatrix();
  return m;
}

// For each linked nozzle, finds its world position, then decides whether it fires and in what
// colour and size. The gear sets the base, then braking, slow speed and turning override it in
// that order, so the last match wins.
void FgrDraw_Sbor::DrawPlayerVert_Sopla(t_Fgr* f) {
  static mV3 firePos;
  if (f == nullptr) return;
  const mMatrix3 R = DrawPlayerVert_SoplaMR(f);
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  t_Car& car = Rulo[1];
  const int gear = car.n[tCar::MoveMode], turn = car.n[tCar::Povorot];
  const int gearGlow = gear == 2 || gear == 3;
  for (int i = 1; i <= 4; ++i) {
    t_Fgr* s = f->Get_pLink(i);
    if (s == nullptr) continue;
    if (org2n[org2::HeroVertSoplaGLSferDraw] != 0 && GlobQuadric != nullptr) {
      ColorMatF(1, 0, 0.4f, 0.8f);
      glPushMatrix();
      s->GLTrans();
      gluSphere(GlobQuadric, s->nf[nf_Fgr_FreeRadius], 4, 4);
      glPopMatrix();
    }
    // The nozzle position is an offset in the craft's frame: it is rotated first, then added to
    // the craft's world position.
    firePos = f->obb.pos + R * s->obb.pos;
    GlobSoplaFirePos[i] = firePos;
    int fire = 1, turning = 0;
    float r = 0.3f, g = 0.3f, b = 0.3f, size = 0.25f;
    switch (gear) {
      case 1:
      case 4:
        fire = i >= 3;
        if (f->nf[nf_Fgr_RotX] < -7) { r = g = b = 0.2f; size = 0.4f; }
        else { r = 0.2f; g = b = 0.15f; size = 0.25f; }
        break;
      case 2:
        if (spe_gazAutoPush != 0) { r = g = b = 0.25f; size = 0.75f; }
        else { r = 0.1f; g = 0; b = 0.1f; size = 0.3f; }
        break;
      case 3:
        if (spe_gazAutoPush != 0) { r = 0.3f; g = 0.35f; b = 0.4f; size = 1.5f; }
        else { r = 0.15f; g = 0.1f; b = 0.2f; size = 0.6f; }
        break;
      default:
        // Fires only in the low part of the wave, which makes the idle nozzles puff instead of
        // burning steadily.
        fire = i >= 3 && VertLineW1DRes < 0.1f;
        r = g = b = 0.15f;
        size = Rand2F(0.25f, 0.35f, 10);
        break;
    }
    if (car.n[tCar::TormozMode] != 0) { r = 0.5f; g = 0.15f; b = 0; size = 1.2f; }
    // Slow speed silences the nozzles chosen by the gear, then lets 3 and 4 puff while the raw
    // wave is below 0.35, that is 0.1 times 3.5.
    if (car.SpeedSlow()) {
      fire = 0;
      if (VertLineWave1.GetNextFloat() / 3.5f < 0.1f) {
        r = g = b = 0.15f;
        size = 0.2f;
        fire = i >= 3;
      }
    }
    // Recolours every firing nozzle but forces on only the one whose number equals the turn state.
    // In gear 1 at normal speed with turn 2, nozzle 1 stays off and 2, 3 and 4 fire.
    if (turn == 1 || turn == 2) {
      turning = 1;
      if (i == turn) fire = 1;
      r = 0.1f; g = 0.35f; b = 0.15f; size = 0.5f;
    }
    if (fire) {
      if (VertSopla_Wait == 0)
        MuS_Proc::_Create_Flash(5, firePos, 0, 3, 2, 2, r, g, b, Rand2F(0.2f, 0.3f, 20), size);
      if (GlobHero_MonolitStop == 0 && i <= 2 && VertSopla_Wait2 == 0 && !turning)
        Game_AddFreeSmoke2(firePos, 0.5f, 500, 0.9f, 0.8f, 0.7f, 0.003f, 2, 3, 0.001f, 120, 130,
                           70, 85);
    }
    // These auras depend on neither the fire flag nor the wait counters, so they are issued on
    // each draw in gears 2 and 3.
    if (i <= 2 && gearGlow) {
      const int turbo = org2n[org2::Medal_Turbo] > 0;
      MuS_Proc::_Create_Aura1_OneFrame_(1, firePos, Rand2F(0.5f, 0.55f, 5), Rand2(0, 3), 1,
                                        turbo ? 0.8f : 0.5f, turbo ? 0.4f : 0.6f,
                                        turbo ? 1.0f : 0.9f,
                                        turbo ? Rand2F(0.6f, 0.7f, 10) : Rand2F(0.5f, 0.6f, 10));
      MuS_Proc::_Create_Aura1_OneFrame_(1, VRand3(firePos, -0.2f, 0.2f, 4),
                                        Rand2F(0.2f, 0.3f, 5), Rand2(0, 3), 2, 0.8f, 0.7f, 0.5f,
                                        Rand2F(0.7f, 0.8f, 10));
    }
  }
  const float kph = HeroV[1].kph;
  // Reloaded after the loop so that all nozzles see the same counter. Speed shortens the pause: at
  // 0 kph the waits are 30 and 50, at 200 they are 15 and 25, and at 400 they stay 0.
  if (VertSopla_Wait == 0) VertSopla_Wait = static_cast<int>((400 - kph) * 0.075f);
  if (VertSopla_Wait2 == 0) VertSopla_Wait2 = static_cast<int>((400 - kph) * 0.125f);
}
