// Immediate-mode drawing primitives: 2D quads, gradients and frames (only in
// 2D state 1), 3D lines, cubes, textured quads, cones and the sky dome.
#pragma once
#include "foundation/vec3.h"

// The sky dome: top, inner ring (1..12), rim (13..24).
extern const float mSkyKpV[25][3];
// Dome colours of the inner ring and the rim (RGBA).
extern float InerClrR, InerClrG, InerClrB, InerClrA;
extern float OuterClrR, OuterClrG, OuterClrB, OuterClrA;

void DrawQuad2D(float x, float y, float w, float h);
// filled 0 draws the outline.
void DrawQuad2D_(float x, float y, float w, float h, int filled);
// Integer quad, unit-0 texture turned by rot quarter turns (clamped to 0..3).
void DrawQuad2DTC(int x, int y, int w, int h, int rot);
// As above with one RGBA colour per corner; null colours draw nothing.
void DrawQuad2DTC(int x, int y, int w, int h, int rot, const float* colours);

struct DrawAn1 {
  // 2D.
  static void GradiQuad2D(mV3 c1, mV3 c2, mV3 c3, mV3 c4, float x, float y, float w, float h,
                          int filled);
  static void AlfGraGoriz_Q2D(float grey, float alphaX, float alphaXW, float x, float y, float w,
                              float h, int filled);
  // Note the order: the alpha at y + h comes first.
  static void AlfGraVerti_Q2D(float grey, float alphaYH, float alphaY, float x, float y, float w,
                              float h, int filled);
  static void AlfGraVertiClr_Q2D(float r, float g, float b, float alphaYH, float alphaY, float x,
                                 float y, float w, float h, int filled);
  static void Rama2D(float x, float y, float w, float h, float barYH, float barY, float barSide,
                     int cornersOnSides);
  static void Rama2D_AlfGra(float x, float y, float w, float h, float barYH, float barY,
                            float barSide, int cornersOnSides, float grey, float alphaInner,
                            float alphaOuter);
  static void RamaGateG2D(float x, float y, float w, float gap, float barAfter, float barBefore);
  static void RamaGateV2D(float x, float y, float gap, float h, float barLeft, float barRight);
  static void Cross1_2D(int x, int y, int left, int right, int up, int down);
  // Draws in any state, without loading the identity.
  static void LineGGra2(int x1, int x2, int x3, int y, unsigned char r1, unsigned char g1,
                        unsigned char b1, unsigned char r2, unsigned char g2, unsigned char b2);

  // 3D.
  static void AnLine(float x1, float y1, float z1, float x2, float y2, float z2);
  static void AnLineV(mV3 a, mV3 b);
  static void AnLineNormal(float x, float y, float z, float dx, float dy, float dz, float len);
  static void AnKubik(float x, float y, float z, float h);
  static void QuadT1(float x1, float x2, float y1, float y2, float z1, float z2, float su,
                     float tv, int mode);
  static void QuadT2(float x1, float x2, float y1, float y2, float z1, float z2, float su0,
                     float tv0, float su1, float tv1, int mode);
  static void QuadT2cntr(mV3& c, float hx, float hz);
  static void PlatoMini(float hx, float hz, float su0, float tv0, float su1, float tv1);
  // Cones on the unit circle with the apex at (0, height, 0).
  static void Fan1_6(float height, int ccw);
  static void Fan1_8(float height, int ccw);
  static void SkyKupol(float su1, float tv1, float su0, float tv0);
};
