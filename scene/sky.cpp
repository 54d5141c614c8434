// The sky behind the stage: the colour belt and the scrolling cloud dome.
#include <GL/gl.h>

#include <cmath>

#include "app/resources.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "scene/scene.h"
#include "world/arena.h"

// Builds the backdrop and draws it around the eye. Create_SkyBelt1 fills the shared vertex and
// colour arrays with three stacked bands and sets the count Draw_SkyBelt1 relies on, so it must
// run before a belt can show. Fon_Draw puts down either the belt with an optional cloud dome, or a
// display list. It works with depth test and depth writes off, so it has to come before the
// scenery that should cover it.
float SkyBeltFV[SkyBelt_VertMax][3];
float SkyBeltFC[SkyBelt_VertMax][3];
int SkyBelt_KlvVertex = 0;

namespace {

void BeltBand(float radius, int segments, float step, float yUp, const float* cUp, float yDn,
              const float* cDn) {
  float angle = 0;
  for (int i = 0; i <= segments; ++i) {
    // The angle moves on before its first use, so a band ends one step past a full turn, where the
    // next one begins. That leaves the quads joining two bands of the single strip with
    // practically no area.
    angle += step;
    const float x = radius * std::cos(angle), z = radius * std::sin(angle);
    const float y[2] = {yUp, yDn};
    const float* c[2] = {cUp, cDn};
    for (int k = 0; k < 2; ++k) {
      if (SkyBelt_KlvVertex >= SkyBelt_VertMax) return;
      float* v = SkyBeltFV[SkyBelt_KlvVertex];
      float* col = SkyBeltFC[SkyBelt_KlvVertex];
      v[0] = x;
      v[1] = y[k];
      v[2] = z;
      col[0] = c[k][0];
      col[1] = c[k][1];
      col[2] = c[k][2];
      ++SkyBelt_KlvVertex;
    }
  }
}

}  // namespace

void Create_SkyBelt1(float radius, int segments, float r1, float g1, float b1, float r2, float g2,
                     float b2) {
  // At 32 segments the three bands take 3 * 33 * 2 = 198 vertices. The lower limit keeps the
  // division below away from zero.
  if (segments > 32) segments = 32;
  if (segments < 1) segments = 1;
  const float step = (3.14159f / segments) * 2;
  SkyBelt_KlvVertex = 0;
  const bool brighter = (r2 > r1 && g2 > g1 && b2 > b1) || (r2 + g2 + b2 > r1 + g1 + b1);
  const float d = brighter ? 0.005f : -0.005f;
  const float c1[3] = {r1, g1, b1}, c2[3] = {r2, g2, b2};
  // The colour at height 100 is the top colour moved 0.005 up or down: 0.2 above a brighter lower
  // colour gives 0.205. Nearly all of the blend therefore falls between 100 and 35.
  const float ca[3] = {r1 + d, g1 + d, b1 + d};
  BeltBand(radius, segments, step, 35, c2, -500, c2);
  BeltBand(radius, segments, step, 100, ca, 35, c2);
  BeltBand(radius, segments, step, 130, c1, 100, ca);
}

void Draw_SkyBelt1(int withColours) {
  if (SkyBelt_KlvVertex <= 0) return;
  // Saving the client state undoes the array switches and pointers set below, so later draws don't
  // inherit them.
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, SkyBeltFV);
  if (withColours != 0) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(3, GL_FLOAT, 0, SkyBeltFC);
  }
  glDrawArrays(GL_QUAD_STRIP, 0, SkyBelt_KlvVertex);
  glPopClientAttrib();
}

t_FintFloat& SkyDekorSbor::CloudFint(int i) {
  static t_FintFloat f[5] = {
      t_FintFloat(0, 0, 1, 0.00005f * 15, 0, 15), t_FintFloat(0, 0, 1, 0.00007f * 15, 0, 15),
      t_FintFloat(0, 0, 1, 0.00009f * 15, 0, 15), t_FintFloat(0, 0, 1, 0.00001f * 15, 0, 15),
      t_FintFloat(0, 0, 1, 0.00003f * 15, 0, 15)};
  return f[i < 0 ? 0 : (i > 4 ? 4 : i)];
}

void SkyDekorSbor::CloudScroll(int scrollCase, float out[4]) {
  // Entries: scroll value 1..5, 0 = none.
  static const int kCase[4][4] = {{1, 0, 2, 0}, {5, 4, 2, 4}, {1, 0, 3, 2}, {1, 5, 2, 4}};
  for (int k = 0; k < 4; ++k) out[k] = 0;
  if (scrollCase < 1 || scrollCase > 4) return;
  float v[6] = {0, 0, 0, 0, 0, 0};
  // All five values advance whichever case is picked, so each call moves the clouds on. Case 2
  // uses row {5, 4, 2, 4}, which gives out the values of entries 4, 3, 1 and 3.
  for (int i = 0; i < 5; ++i) v[i + 1] = CloudFint(i)._Update();
  for (int k = 0; k < 4; ++k) out[k] = v[kCase[scrollCase - 1][k]];
}

void SkyDekorSbor::Fon_CloudKup1(int blend) {
  float o[4];
  CloudScroll(org2n[org2::SkyKupScrollCase], o);
  Tex_KombiCase(0, -1, 0, -1, 0);
  if (org2n[org2::SkyKupTex1G] >= 0)
    USet_UnitSet(0, org2n[org2::SkyKupTex1G], static_cast<unsigned>(org2n[org2::SkyKupTex1N]),
                 org2n[org2::SkyKupTex1Env]);
  if (org2n[org2::SkyKupTex2G] >= 0)
    USet_UnitSet(1, org2n[org2::SkyKupTex2G], static_cast<unsigned>(org2n[org2::SkyKupTex2N]),
                 org2n[org2::SkyKupTex2Env]);
  NomBlend(blend);
  // Zero switches the test on as well; only a negative setting leaves it off.
  const bool alphaTest = org2n[org2::SkyKupAlfTest] >= 0;
  if (alphaTest) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.075f);
  }
  glPushMatrix();
  glTranslatef(0, 18, 0);
  DrawAn1::SkyKupol(o[0], o[1], o[2], o[3]);
  glPopMatrix();
  if (alphaTest) glDisable(GL_ALPHA_TEST);
  Tex_KombiCase(0, -1, 0, -1, 0);
}

void SkyDekorSbor::Fon_Draw(mV3 eye) {
  const Arena_vars& a = ArenV[1];
  NomBlend(0);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1.0f, 0, 0, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  ColorMatF(1, 1, 1, 1);
  glPushMatrix();
  // Moving with the eye keeps the backdrop at a constant distance.
  glTranslatef(eye.x, eye.y + a.SkyDY, eye.z);
  glDepthMask(GL_FALSE);
  glDisable(GL_DEPTH_TEST);
  if (a.FonKind <= 0) {
    Draw_SkyBelt1(1);
    if (org2n[org2::SkyKupBlend] > 0) {
      glTranslatef(0, a.CloudDY, 0);
      Fon_CloudKup1(org2n[org2::SkyKupBlend]);
    }
  } else if (BcgList != 0) {
    glEnable(GL_TEXTURE_2D);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glCallList(BcgList);
    glPopClientAttrib();
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glPopMatrix();
}
