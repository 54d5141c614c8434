// Light presets, single lights, light markers and fog presets.
#include "render/light.h"

#include <GL/gl.h>

#include "app/zormodes.h"  // AktivIPPI_ResidentOfEditor
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/draw.h"
#include "scene/scene.h"
#include "world/world.h"

// One set of buffers serves all lights: storeLight4 overwrites them on each call, so they show the
// values sent last, not the state of a given light. Svetik passes its own arrays and leaves these
// untouched.
float Svet::bufDif[4] = {0, 0, 0, 1};
float Svet::bufPos[4] = {0, 0, 0, 0};
float Svet::bufSpe[4] = {0, 0, 0, 1};
float Svet::bufAmb[4] = {0, 0, 0, 1};

// Read when clockLight runs, so a changed value takes effect at the next call of one of these
// presets.
float sP_c101c112_AR = 0.6f, sP_c101c112_AG = 0.64f, sP_c101c112_AB = 0.62f;
float sP_c101c112_DR = 0.9f, sP_c101c112_DG = 0.7f, sP_c101c112_DB = 0.75f;
float sP_c101c112_SR = 0.15f, sP_c101c112_SG = 0.15f, sP_c101c112_SB = 0.2f;
float SunPosX = 0, SunPosY = 0, SunPosZ = 0;

namespace {

const float zer[4] = {0, 0, 0, 1};
float cv4[4] = {0.5f, 0.5f, 0.5f, 1};

void copy4(float* d, const float* s) {
  d[0] = s[0];
  d[1] = s[1];
  d[2] = s[2];
  d[3] = s[3];
}

GLenum lightOf(unsigned n) { return static_cast<GLenum>(GL_LIGHT0 + n); }

// Keeps four values in buf and hands them to GL light n (0..7 only).
void storeLight4(unsigned n, GLenum what, float* buf, float a, float b, float c, float d) {
  buf[0] = a;
  buf[1] = b;
  buf[2] = c;
  buf[3] = d;
  // The buffer changes for any n, but GL is called just for 0..7. For GL_POSITION the GL applies
  // the modelview matrix of this moment, so the view has to be set up before a light is placed.
  if (n <= 7) glLightfv(lightOf(n), what, buf);
}

// Attenuation from a light's range; 0 keeps the default.
void rangeAtten(unsigned n, int range) {
  // GL divides a positional light by constant + linear * distance. With range 50 the linear term
  // is 10 / 50 = 0.2: the factor is 1 at distance 5 and 0.5 at distance 10, and nearer than 5 it
  // rises above 1. Range 0 has to branch off because it would divide by zero. Directional lights
  // (w = 0) ignore attenuation.
  if (range != 0)
    Svet::priv_Svet_Atten(n, 0, 10.0f / static_cast<float>(range), 0);
  else
    Svet::priv_Default_Atten(n);
}

// One preset light: range 0, cone 180.
void L(unsigned n, float x, float y, float z, float w, float ar, float ag, float ab, float dr,
       float dg, float db, float sr, float sg, float sb) {
  Svet::Svet_SetX(n, x, y, z, w, 0, 0, 0, 0, ar, ag, ab, dr, dg, db, sr, sg, sb, 180, 0);
}

// Light 0 as the stage's sun.
void sunLight() {
  // The colours are read from ArenV[1] at the time of the call, so the preset must be called again
  // after they change. The final 0 is w, which makes GL take the vector as a direction towards the
  // light, not as a place.
  const Arena_vars& a = ArenV[1];
  glEnable(GL_LIGHT0);
  L(0, GlobVector_ViewToSun.x, GlobVector_ViewToSun.y, GlobVector_ViewToSun.z, 0,
    a.SunAmbient[0], a.SunAmbient[1], a.SunAmbient[2], a.SunDiffuse[0], a.SunDiffuse[1],
    a.SunDiffuse[2], a.SunSpecular[0], a.SunSpecular[1], a.SunSpecular[2]);
}

// Height 5 on a ring of radius 5 puts the light 45 degrees above the horizon. As w is 0, just the
// direction counts, not the distance.
void clockLight(float x, float z) {
  Svet::priv_GLDisLightX(100);
  L(5, x, 5, z, 0, sP_c101c112_AR, sP_c101c112_AG, sP_c101c112_AB, sP_c101c112_DR,
    sP_c101c112_DG, sP_c101c112_DB, sP_c101c112_SR, sP_c101c112_SG, sP_c101c112_SB);
}

// Shared by presets 6 and 7, which clear the old lights first. Lights 5 and 6 are directional and
// have no ambient part; light 7 is a positional lamp at height 25 and brings ambient 0.2.
void lights567() {
  L(5, -20, 0, -50, 0, 0, 0, 0, 0.7f, 0.8f, 0.8f, 0.15f, 0.15f, 0.2f);
  L(6, 50, 6, 50, 0, 0, 0, 0, 0.8f, 0.8f, 0.7f, 0.2f, 0.15f, 0.15f);
  L(7, 0, 25, 0, 1, 0.2f, 0.2f, 0.2f, 0.9f, 0.9f, 0.9f, 0, 0, 0);
}

// The share of a point's own colour falls evenly from 1 at start to 0 at end: with 800 and 1300, a
// point at 1050 keeps half of it.
void fogLinear(float start, float end) {
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, start);
  glFogf(GL_FOG_END, end);
}

// A point keeps e^(-density * distance) of its colour: with 0.005 that is about 0.37 at distance
// 200 and 0.14 at 400. Start and end play no part in this mode.
void fogExp(float density) {
  glFogi(GL_FOG_MODE, GL_EXP);
  glFogf(GL_FOG_DENSITY, density);
}

void fogColour(float r, float g, float b, float a) {
  cv4[0] = r;
  cv4[1] = g;
  cv4[2] = b;
  cv4[3] = a;
  glFogfv(GL_FOG_COLOR, cv4);
}

}  // namespace

// ---- records ----

t_Svet::t_Svet() : range(-1), x(0), y(0), z(0), w(0), cone(180) { Reset(); }

// Range -1 is refused by Svetik, so a reset record cannot switch a light on until it gets a range
// of 0 or more.
void t_Svet::Reset() {
  range = -1;
  copy4(ambient, zer);
  copy4(diffuse, zer);
  copy4(specular, zer);
  cone = 180;
}

t_SvetLand::t_SvetLand() : radius(-1), picture(0), centre(0, 0, 0), r(0), g(0), b(0), alpha(0) {}

t_SvetLand::~t_SvetLand() {}

// ---- setters ----

void Svet::priv_Svet_Dif(unsigned n, float r, float g, float b) {
  storeLight4(n, GL_DIFFUSE, bufDif, r, g, b, 1);
}

void Svet::priv_Svet_Specu(unsigned n, float r, float g, float b) {
  storeLight4(n, GL_SPECULAR, bufSpe, r, g, b, 1);
}

void Svet::priv_Svet_Ambient(unsigned n, float r, float g, float b) {
  storeLight4(n, GL_AMBIENT, bufAmb, r, g, b, 1);
}

void Svet::priv_Svet_Pos(unsigned n, float x, float y, float z, float w) {
  storeLight4(n, GL_POSITION, bufPos, x, y, z, w);
}

void Svet::priv_GLEnLightX(unsigned n) {
  if (n <= 7) glEnable(lightOf(n));
}

void Svet::priv_Svet_Atten(unsigned n, float constant, float linear, float quadratic) {
  glLightf(lightOf(n), GL_CONSTANT_ATTENUATION, constant);
  glLightf(lightOf(n), GL_LINEAR_ATTENUATION, linear);
  glLightf(lightOf(n), GL_QUADRATIC_ATTENUATION, quadratic);
}

// The divisor is 1 at any distance, so the light does not fade.
void Svet::priv_Default_Atten(unsigned n) { priv_Svet_Atten(n, 1, 0, 0); }

void Svet::priv_GLDisLightX(unsigned n) {
  if (n <= 7) {
    glDisable(lightOf(n));
  } else if (n >= 100) {
    for (unsigned i = 0; i <= 7; ++i) glDisable(lightOf(i));
  }
}

// ---- single lights ----

void Svet::Svet_SetX(unsigned n, float x, float y, float z, float w, float, float, float,
                     int range, float ar, float ag, float ab, float dr, float dg, float db,
                     float sr, float sg, float sb, float cone, float) {
  // A refused light is left as it was, not switched off, so one that was already on goes on
  // shining. The sign of cone is all that is tested here.
  if (n >= static_cast<unsigned>(org2n[org2::GL_MaxLamps]) || cone < 0) return;
  priv_GLEnLightX(n);
  priv_Svet_Pos(n, x, y, z, w);
  priv_Svet_Ambient(n, ar, ag, ab);
  priv_Svet_Dif(n, dr, dg, db);
  priv_Svet_Specu(n, sr, sg, sb);
  rangeAtten(n, range);
  Vis(x, y, z, w);
}

void Svet::Svetik(unsigned n, const t_Svet* light, float x, float y, float z, float w) {
  // The record is checked before any GL call, so a refused one changes nothing. A range of 0
  // passes and means the default attenuation.
  if (n > 7 || light == nullptr || light->range < 0 || light->cone < 0) return;
  const GLenum id = lightOf(n);
  glEnable(id);
  const float pos[4] = {x, y, z, w};
  glLightfv(id, GL_POSITION, pos);
  glLightfv(id, GL_AMBIENT, light->ambient);
  glLightfv(id, GL_DIFFUSE, light->diffuse);
  glLightfv(id, GL_SPECULAR, light->specular);
  rangeAtten(n, light->range);
  // Vis takes references to non-const floats while the record is const, so it gets local copies.
  float mx = light->x, my = light->y, mz = light->z, mw = light->w;
  Vis(mx, my, mz, mw);
}

void Svet::Vis(float& x, float& y, float& z, float& w) {
  if (!AktivIPPI_ResidentOfEditor() || org2n[org2::DrawEditHelpLines] == 0 ||
      org2n[org2::DrawEd_OnlyLinkLines] != 0 || GlobPriv_SelFgrSvetDemo == 0)
    return;
  // A line to the origin and a small cube mark the place. A light with w below 0.5 gets a second
  // line running on outwards: for (5, 5, 0) it goes from there to (10, 10, 0).
  DrawAn1::AnLine(x, y, z, 0, 0, 0);
  DrawAn1::AnKubik(x, y, z, 0.2f);
  if (w < 0.5f) DrawAn1::AnLine(x, y, z, 2 * x, 2 * y, 2 * z);
}

// ---- presets ----

void Svet::ProcCase(int n) {
  // This switch leaves the eight lights' own on/off states alone.
  if (n <= 0) {
    glDisable(GL_LIGHTING);
    return;
  }
  glEnable(GL_LIGHTING);
  switch (n) {
    case 1: Case1(); break;
    case 2: Case2(); break;
    case 3: Case3(); break;
    case 4: Case4(); break;
    case 5: Case5(); break;
    case 6: Case6(); break;
    case 7: Case7(); break;
    case 8: Case8(); break;
    case 9: Case9(); break;
    case 10: Case10(); break;
    case 11: Case11(); break;
    case 20: Case20(); break;
    case 21: Case21(); break;
    case 22: Case22(); break;
    case 23: Case23(); break;
    case 24: Case24(); break;
    case 25: Case25(); break;
    case 101: Case101(); break;
    case 102: Case102(); break;
    case 103: Case103(); break;
    case 104: Case104(); break;
    case 105: Case105(); break;
    case 106: Case106(); break;
    case 107: Case107(); break;
    case 108: Case108(); break;
    case 109: Case109(); break;
    case 110: Case110(); break;
    case 111: Case111(); break;
    case 112: Case112(); break;
    // An unknown number such as 12 leaves lighting on with the lights that were enabled before.
    default: break;
  }
}

// With lighting on and all eight lights off, surfaces show just the light model's global ambient
// and their own emission.
void Svet::Case1() { priv_GLDisLightX(100); }

void Svet::Case2() {
  // GL lights stay on until they are disabled. Without this call light 3 of preset 4 would go on
  // shining in preset 2.
  priv_GLDisLightX(100);
  L(1, 0, 0, 5, 1, 0.6f, 0.6f, 0.6f, 0.8f, 0.9f, 0.7f, 0, 0, 0);
}

void Svet::Case3() {
  priv_GLDisLightX(100);
  L(1, -12, 8, 18, 1, 0.4f, 0.4f, 0.4f, 0.9f, 0.2f, 0.1f, 0, 0, 0);
  // C++ does not fix the order in which function arguments are evaluated. Separate statements make
  // the first draw x, the second y and the third z.
  const float a = Rand2F(12, 24, 100);
  const float b = Rand2F(12, 24, 100);
  const float c = Rand2F(12, 24, 100);
  L(2, a, b, c, 1, 0, 0, 0, 0, 0.7f, 0.9f, 0.3f, 0.6f, 0.9f);
}

void Svet::Case4() {
  priv_GLDisLightX(100);
  // GL adds up the ambient parts of all enabled lights, so one light carries it here and the other
  // two have zero.
  L(1, -2, 16, 16, 1, 0.5f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f, 0.4f, 0.7f, 1);
  L(2, 8, 16, -16, 1, 0, 0, 0, 0.5f, 0.5f, 0.9f, 0.8f, 0.6f, 0.3f);
  L(3, -9, 8, -12, 1, 0, 0, 0, 0.9f, 0.6f, 0.3f, 0.2f, 0.4f, 1);
}

void Svet::Case5() {
  priv_GLDisLightX(100);
  // The same two directions as in lights567, but light 5 brings ambient 0.6 and there is no lamp
  // overhead.
  L(5, -20, 0, -50, 0, 0.6f, 0.6f, 0.6f, 0.7f, 0.8f, 0.8f, 0.15f, 0.15f, 0.2f);
  L(6, 50, 6, 50, 0, 0, 0, 0, 0.8f, 0.8f, 0.7f, 0.2f, 0.15f, 0.15f);
}

void Svet::Case6() {
  priv_GLDisLightX(100);
  lights567();
}

void Svet::Case7() {
  priv_GLDisLightX(100);
  L(1, SunPosX, SunPosY, SunPosZ, 0, 0.3f, 0.4f, 0.5f, 1, 0.8f, 0.7f, 0.2f, 0.2f, 0.2f);
  lights567();
}

void Svet::Case8() {
  priv_GLDisLightX(100);
  L(1, 0, 15, 12, 1, 0.2f, 0.2f, 0.2f, 0.8f, 0.5f, 0.5f, 0.4f, 0.7f, 1);
  L(2, 9, 15, -12, 0, 0.2f, 0.2f, 0.2f, 0.5f, 0.5f, 0.8f, 0.7f, 0.5f, 0.25f);
  L(7, 0, 18, 0, 1, 0, 0, 0, 0.9f, 0.9f, 0.9f, 0, 0, 0);
}

void Svet::Case9() {
  priv_GLDisLightX(100);
  L(6, -20, 25, -50, 0, 0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.8f, 0.15f, 0.15f, 0.2f);
  // The diffuse colour comes from three globals read at this call; a change to them needs the
  // preset to run again.
  L(7, 0, 5, 0, 1, 0, 0, 0, Glob_KubHarvi_SvetR, Glob_KubHarvi_SvetG, Glob_KubHarvi_SvetB, 0.3f,
    0.2f, 0.1f);
}

void Svet::Case10() {
  priv_GLDisLightX(100);
  L(4, 0, 0, 1, 1, 0.25f, 0.25f, 0.25f, 0.35f, 0.45f, 0.35f, 0, 0.3f, 0.4f);
  L(5, 0, 2, -4, 1, 0, 0, 0, 0.5f, 0.3f, 0.4f, 0.4f, 0, 0);
  L(6, 1, 3, 4, 0, 0, 0, 0, 0.4f, 0.4f, 0.3f, 0.3f, 0.2f, 0.1f);
}

void Svet::Case11() {
  priv_GLDisLightX(100);
  const int turbo = org2n[org2::Medal_Turbo];
  // Each branch sets light 4 with an x drawn anew from Rand2F, so repeated calls can move the
  // light sideways. Modes 2 and 3 have a second, yellower colour set for a non-zero turbo: in mode
  // 2 diffuse blue drops from 0.9 to 0.2. The other modes ignore turbo.
  switch (PlayerRuloModeForSvet) {
    case -1:
      L(4, Rand2F(-0.2f, 0.2f, 20), 1, -6, 1, 0.6f, 0.5f, 0.4f, 0.8f, 0.5f, 0.6f, 0.7f, 0.3f,
        0.7f);
      break;
    case 2: {
      const float x = Rand2F(-0.5f, 0.5f, 10);
      if (turbo != 0)
        L(4, x, 1, -6, 1, 0.6f, 0.6f, 0.5f, 0.8f, 0.7f, 0.2f, 0.5f, 0.4f, 0.2f);
      else
        L(4, x, 1, -6, 1, 0.5f, 0.6f, 0.6f, 0.7f, 0.8f, 0.9f, 0.5f, 0.4f, 0.6f);
      break;
    }
    case 3: {
      const float x = Rand2F(-1, 1, 20);
      if (turbo != 0)
        L(4, x, 1, -6, 1, 0.6f, 0.6f, 0.5f, 1, 0.8f, 0.2f, 0.7f, 0.5f, 0);
      else
        L(4, x, 1, -6, 1, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 1, 0.5f, 0.6f, 0.7f);
      break;
    }
    default:
      L(4, Rand2F(-0.15f, 0.15f, 30), 1, 2, 1, 0.6f, 0.6f, 0.6f, 0.6f, 0.7f, 0.8f, 0.3f, 0.3f,
        0.3f);
      break;
  }
}

void Svet::Case20() {
  priv_GLDisLightX(100);
  sunLight();
}

void Svet::Case21() {
  priv_GLDisLightX(100);
  // The sun holds light 0, so the lamps of presets 21 to 25 start at light 1. Their ambient is
  // zero, which leaves the ambient level to the sun's colours.
  sunLight();
  L(1, 0, 0, 0, 1, 0, 0, 0, 0.3f, 0.5f, 0.7f, 0.4f, 0.7f, 1);
  L(2, 2, 4, 1, 1, 0, 0, 0, 0.5f, 0.5f, 0.9f, 0, 0.6f, 0.5f);
}

void Svet::Case22() {
  priv_GLDisLightX(100);
  sunLight();
  L(1, 0, 1, 0, 1, 0, 0, 0, 0.3f, 0.5f, 0.7f, 0.4f, 0.7f, 1);
}

void Svet::Case23() {
  priv_GLDisLightX(100);
  sunLight();
  L(1, 0, 1, 0, 1, 0, 0, 0, 0.7f, 0.5f, 0.3f, 0.4f, 0.4f, 1);
}

void Svet::Case24() {
  priv_GLDisLightX(100);
  sunLight();
  L(1, 0, 1, 0, 1, 0, 0, 0, 0.6f, 0.5f, 0.7f, 0, 0, 0);
}

void Svet::Case25() {
  priv_GLDisLightX(100);
  sunLight();
  L(1, 0, 3, 0, 1, 0, 0, 0, 0.9f, 0, 0, 0, 0, 0);
}

// Preset 100 + h stands at x = 5 sin(30h), z = -5 cos(30h), in degrees, like the hours on a dial
// with 12 at -z. Hour 1 gives (2.5, -4.33), hour 3 gives (5, 0) and hour 6 gives (0, 5).
void Svet::Case101() { clockLight(2.5f, -4.33f); }
void Svet::Case102() { clockLight(4.33f, -2.5f); }
void Svet::Case103() { clockLight(5, 0); }
void Svet::Case104() { clockLight(4.33f, 2.5f); }
void Svet::Case105() { clockLight(2.5f, 4.33f); }
void Svet::Case106() { clockLight(0, 5); }
void Svet::Case107() { clockLight(-2.5f, 4.33f); }
void Svet::Case108() { clockLight(-4.33f, 2.5f); }
void Svet::Case109() { clockLight(-5, 0); }
void Svet::Case110() { clockLight(-4.33f, -2.5f); }
void Svet::Case111() { clockLight(-2.5f, -4.33f); }
void Svet::Case112() { clockLight(0, -5); }

// ---- fog ----

void Fog_ProcCase(int n, float alpha, float r, float g, float b) {
  if (n == 0) {
    glDisable(GL_FOG);
    return;
  }
  glEnable(GL_FOG);
  // The flat camera overrides the preset: fog is taken back here, and the colour and mode set
  // earlier stay as they were.
  if (org2n[org2::Ed_FlatKamera] > 0) {
    glDisable(GL_FOG);
    return;
  }
  const float* stage = ArenV[1].FogClr;
  switch (n) {
    case 1:
      fogColour(r, g, b, alpha);
      fogLinear(static_cast<float>(org2n[org2::FogDejNear]),
                static_cast<float>(org2n[org2::FogDejFar]));
      break;
    case 2:
      fogColour(r, g, b, alpha);
      fogExp(0.005f);
      break;
    case 10:
      fogColour(0.6f, 0.7f, 0.8f, 1);
      fogLinear(800, 1300);
      break;
    case 11:
      fogColour(stage[0], stage[1], stage[2], stage[3]);
      fogLinear(static_cast<float>(org2n[org2::FogDejNear]),
                static_cast<float>(org2n[org2::FogDejFar]));
      break;
    case 12:
      fogColour(KubFog_ClrPuls1.value, KubFog_ClrPuls2.value, KubFog_ClrPuls3.value, 1);
      // KubFog_ToFar is a width added to the near distance: near 20 and width 60 put the end at
      // 80.
      fogLinear(KubFog_Near.value, KubFog_Near.value + KubFog_ToFar.value);
      break;
    case 13:
      fogColour(stage[0], stage[1], stage[2], stage[3]);
      fogExp(0.005f);
      break;
    // For an unknown number fog stays on with the mode, colour and distances set last.
    default:
      break;
  }
}
