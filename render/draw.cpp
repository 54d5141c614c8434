// Immediate-mode drawing primitives and the sky dome.
#include "render/draw.h"

#include <GL/gl.h>

#include <utility>

#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/glstate.h"

// Vertex 0 is the top, 1 to 12 the ring at height 10 and 13 to 24 the rim at height 0, both in
// steps of 30 degrees. Vertex k + 12 lies on the same bearing as k, which SkyKupol uses to join
// the rings.
const float mSkyKpV[25][3] = {
    {0, 15, 0},
    {0, 10, 160.186f},         {80.093f, 10, 138.725f},   {138, 10, 80.093f},
    {160.186f, 10, 0},         {138, 10, -80.093f},       {80.093f, 10, -138.725f},
    {0, 10, -160.186f},        {-80.093f, 10, -138.725f}, {-138, 10, -80.093f},
    {-160.186f, 10, 0},        {-138, 10, 80.093f},       {-80.093f, 10, 138.725f},
    {0, 0, 225.167f},          {112.583f, 0, 195},        {195, 0, 112.583f},
    {225.167f, 0, 0},          {195, 0, -112.583f},       {112.583f, 0, -195},
    {0, 0, -225.167f},         {-112.583f, 0, -195},      {-195, 0, -112.583f},
    {-225.167f, 0, 0},         {-195, 0, 112.583f},       {-112.583f, 0, 195}};

// Colours of the upper ring and the rim. The default rim alpha of 0 lets the dome fade out towards
// the horizon when alpha blending is on.
float InerClrR = 0.9f, InerClrG = 1, InerClrB = 1, InerClrA = 0.3f;
float OuterClrR = 1, OuterClrG = 1, OuterClrB = 1, OuterClrA = 0;

namespace {

// Indexed like mSkyKpV: the dome seen as a flat disc, s following x and t following z. The ring
// lies 0.355 from the centre (0.5, 0.5) and the rim 0.5, touching the texture's borders.
const float kSkyTC[25][2] = {
    {0.5f, 0.5f},
    {0.5f, 0.855f},   {0.678f, 0.808f}, {0.808f, 0.678f}, {0.855f, 0.5f},
    {0.808f, 0.322f}, {0.678f, 0.192f}, {0.5f, 0.145f},   {0.322f, 0.192f},
    {0.192f, 0.322f}, {0.145f, 0.5f},   {0.192f, 0.678f}, {0.322f, 0.808f},
    {0.5f, 1},        {0.75f, 0.933f},  {0.933f, 0.75f},  {1, 0.5f},
    {0.933f, 0.25f},  {0.75f, 0.067f},  {0.5f, 0},        {0.25f, 0.067f},
    {0.067f, 0.25f},  {0, 0.5f},        {0.067f, 0.75f},  {0.25f, 0.933f}};

// Texture rows of DrawQuad2DTC, one per quarter turn.
const float kTug[4][4][2] = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                             {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
                             {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
                             {{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

// Same corner order as the vx and vy arrays of quad2D: start, along x, across, along y.
const float kCornerTC[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

bool in2D() { return org2n[org2::State2D] == 1; }

// Texture coordinate on unit 1 (when multitexture is there).
inline void tc1(float s, float t) {
  // The entry point is null when the extension is absent; unit 1 then receives no coordinate and
  // single texturing goes on.
  if (glx2::glMultiTexCoord2fARB != nullptr) glx2::glMultiTexCoord2fARB(GL_TEXTURE1_ARB, s, t);
}

inline void tcBoth(float s, float t) {
  glTexCoord2f(s, t);
  tc1(s, t);
}

// One 2D quad; colours: four RGBA corners or null for the current colour.
void quad2D(float x, float y, float w, float h, const float (*colours)[4], int filled) {
  if (!in2D()) return;
  // Replaces the current matrix, so x and y are read directly in the projection's units and
  // earlier transforms do not apply.
  glLoadIdentity();
  // Changes front faces alone, and the mode is put back to GL_FILL after glEnd, whatever it was
  // before.
  if (!filled) glPolygonMode(GL_FRONT, GL_LINE);
  const float vx[4] = {x, x + w, x + w, x};
  const float vy[4] = {y, y, y + h, y + h};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    // Colour and texture coordinates come before glVertex2f because the vertex takes the values
    // current at that moment. The last corner's colour stays current after the quad.
    if (colours != nullptr) glColor4fv(colours[i]);
    tcBoth(kCornerTC[i][0], kCornerTC[i][1]);
    glVertex2f(vx[i], vy[i]);
  }
  glEnd();
  if (!filled) glPolygonMode(GL_FRONT, GL_FILL);
}

void setRgba(float* c, float r, float g, float b, float a) {
  c[0] = r;
  c[1] = g;
  c[2] = b;
  c[3] = a;
}

void quad2DTC(int x, int y, int w, int h, int rot, const float* colours) {
  if (!in2D()) return;
  // Runs before rot is used as an index: kTug has four rows, so rot must be 0 to 3 by then.
  Trambuem(0, rot, 3);
  glLoadIdentity();
  const int vx[4] = {x, x + w, x + w, x};
  const int vy[4] = {y, y, y + h, y + h};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    // Sixteen floats are expected, RGBA for each corner in the order of vx and vy.
    if (colours != nullptr) glColor4fv(colours + 4 * i);
    // Unit 0 alone gets coordinates here, unlike in quad2D.
    glTexCoord2f(kTug[rot][i][0], kTug[rot][i][1]);
    glVertex2i(vx[i], vy[i]);
  }
  glEnd();
}

// One index serves position and texture tables, so their orders must stay in step.
void skyVertex(int k, float r, float g, float b, float a) {
  glColor4f(r, g, b, a);
  tcBoth(kSkyTC[k][0], kSkyTC[k][1]);
  glVertex3fv(mSkyKpV[k]);
}

void skyTop() { skyVertex(0, 1, 1, 1, 0.45f); }
void skyInner(int k) { skyVertex(k, InerClrR, InerClrG, InerClrB, InerClrA); }
void skyRim(int k) { skyVertex(k, OuterClrR, OuterClrG, OuterClrB, OuterClrA); }

// Draws a cone without a base. The rim points run counter-clockwise seen from above, so a positive
// height shows the outside; ccw below 1 swaps the front face and shows the inside under culling.
void fan(const float (*rim)[2], int n, float height, int ccw) {
  if (ccw < 1) glFrontFace(GL_CW);
  glBegin(GL_TRIANGLE_FAN);
  tcBoth(0.5f, 1);
  glVertex3f(0, height, 0);
  // Runs to n inclusive and wraps to point 0 to close the cone. The s coordinate alternates 0 and
  // 1, which continues evenly across the join because both callers have an even n.
  for (int i = 0; i <= n; ++i) {
    const int k = i == n ? 0 : i;
    tcBoth(static_cast<float>(i & 1), 0);
    glVertex3f(rim[k][0], 0, rim[k][1]);
  }
  glEnd();
  if (ccw < 1) glFrontFace(GL_CCW);
}

// One quad facing up; texture corners run from (0, 0) to (su, tv) per layer,
// layer 1 only when twoLayers.
void upQuad(const float vx[4], const float vy[4], const float vz[4], float su0, float tv0,
            float su1, float tv1, bool twoLayers) {
  const float s0[4] = {0, su0, su0, 0}, t0[4] = {0, 0, tv0, tv0};
  const float s1[4] = {0, su1, su1, 0}, t1[4] = {0, 0, tv1, tv1};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    // The normal points straight up even when the quad slopes.
    glNormal3f(0, 1, 0);
    glTexCoord2f(s0[i], t0[i]);
    if (twoLayers) tc1(s1[i], t1[i]);
    glVertex3f(vx[i], vy[i], vz[i]);
  }
  glEnd();
}

// Shared by QuadT1 (one layer) and QuadT2.
void quadT(float x1, float x2, float y1, float y2, float z1, float z2, float su0, float tv0,
           float su1, float tv1, int mode, bool twoLayers) {
  // Sorted ends keep the corners counter-clockwise from above, so the quad faces up whichever way
  // round the caller gives them.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (z1 > z2) std::swap(z1, z2);
  if (mode < 0) return;
  // Mode 0 is flat at the lower y. Other modes slope up to the z2 edge: y values 3 and 1 are
  // sorted to 1 and 3, giving height 1 at z1 and 3 at z2.
  const float yFar = mode == 0 ? y1 : y2;  // height of the z2 edge
  const float vx[4] = {x1, x2, x2, x1};
  const float vy[4] = {yFar, yFar, y1, y1};
  const float vz[4] = {z2, z2, z1, z1};
  upQuad(vx, vy, vz, su0, tv0, su1, tv1, twoLayers);
}

}  // namespace

// ---- 2D ----

void DrawQuad2D(float x, float y, float w, float h) { quad2D(x, y, w, h, nullptr, 1); }

void DrawQuad2D_(float x, float y, float w, float h, int filled) {
  quad2D(x, y, w, h, nullptr, filled);
}

void DrawQuad2DTC(int x, int y, int w, int h, int rot) { quad2DTC(x, y, w, h, rot, nullptr); }

void DrawQuad2DTC(int x, int y, int w, int h, int rot, const float* colours) {
  // This overload draws nothing without colours; it does not fall back to the current colour.
  if (colours == nullptr) return;
  quad2DTC(x, y, w, h, rot, colours);
}

// Colours go round the quad: c1 at (x, y), c2 at (x + w, y), c3 at (x + w, y + h), c4 at (x, y +
// h), all with alpha 1.
void DrawAn1::GradiQuad2D(mV3 c1, mV3 c2, mV3 c3, mV3 c4, float x, float y, float w, float h,
                          int filled) {
  float c[4][4];
  setRgba(c[0], c1.x, c1.y, c1.z, 1);
  setRgba(c[1], c2.x, c2.y, c2.z, 1);
  setRgba(c[2], c3.x, c3.y, c3.z, 1);
  setRgba(c[3], c4.x, c4.y, c4.z, 1);
  quad2D(x, y, w, h, c, filled);
}

// alphaX belongs to the edge at x and alphaXW to the edge at x + w. With a negative w the x edge
// is the right-hand one.
void DrawAn1::AlfGraGoriz_Q2D(float grey, float alphaX, float alphaXW, float x, float y, float w,
                              float h, int filled) {
  float c[4][4];
  setRgba(c[0], grey, grey, grey, alphaX);
  setRgba(c[1], grey, grey, grey, alphaXW);
  setRgba(c[2], grey, grey, grey, alphaXW);
  setRgba(c[3], grey, grey, grey, alphaX);
  quad2D(x, y, w, h, c, filled);
}

void DrawAn1::AlfGraVerti_Q2D(float grey, float alphaYH, float alphaY, float x, float y, float w,
                              float h, int filled) {
  AlfGraVertiClr_Q2D(grey, grey, grey, alphaYH, alphaY, x, y, w, h, filled);
}

// The alpha for the y + h edge comes before the one for the y edge in the arguments.
void DrawAn1::AlfGraVertiClr_Q2D(float r, float g, float b, float alphaYH, float alphaY, float x,
                                 float y, float w, float h, int filled) {
  float c[4][4];
  setRgba(c[0], r, g, b, alphaY);
  setRgba(c[1], r, g, b, alphaY);
  setRgba(c[2], r, g, b, alphaYH);
  setRgba(c[3], r, g, b, alphaYH);
  quad2D(x, y, w, h, c, filled);
}

void DrawAn1::Rama2D(float x, float y, float w, float h, float barYH, float barY, float barSide,
                     int cornersOnSides) {
  if (!in2D()) return;
  // The right-hand bar has a negative width, which reverses its winding, so culling would drop one
  // of the side bars. Culling is switched on at the end regardless of its earlier state.
  glDisable(GL_CULL_FACE);
  // The bars lie outside the rectangle and must not overlap at the corners. Non-zero gives the
  // corners to the horizontal bars: x = 10, w = 100 and barSide = 5 make them run from 5 to 115.
  // Zero gives them to the side bars.
  if (cornersOnSides != 0) {
    DrawQuad2D(x - barSide, y, barSide, h);
    // Starts at the outer edge and runs back to x + w, so the texture mirrors that of the left
    // bar.
    DrawQuad2D(x + w + barSide, y, -barSide, h);
    DrawQuad2D(x - barSide, y - barY, w + 2 * barSide, barY);
    DrawQuad2D(x - barSide, y + h, w + 2 * barSide, barYH);
  } else {
    DrawQuad2D(x, y - barY, w, barY);
    DrawQuad2D(x, y + h, w, barYH);
    DrawQuad2D(x - barSide, y - barY, barSide, barY + h + barYH);
    DrawQuad2D(x + w + barSide, y - barY, -barSide, barY + h + barYH);
  }
  glEnable(GL_CULL_FACE);
}

void DrawAn1::Rama2D_AlfGra(float x, float y, float w, float h, float barYH, float barY,
                            float barSide, int cornersOnSides, float grey, float alphaInner,
                            float alphaOuter) {
  if (!in2D()) return;
  glDisable(GL_CULL_FACE);
  const float in = alphaInner, out = alphaOuter;
  if (cornersOnSides != 0) {
    AlfGraGoriz_Q2D(grey, out, in, x - barSide, y, barSide, h, 1);
    // Starting at the outer edge with a negative width lets both side bars pass the alphas in the
    // same order, outer first.
    AlfGraGoriz_Q2D(grey, out, in, x + w + barSide, y, -barSide, h, 1);
    // This bar meets the rectangle at its y + h edge, so the inner alpha comes first; the bar
    // beyond y + h meets it at its y edge and has them swapped.
    AlfGraVerti_Q2D(grey, in, out, x - barSide, y - barY, w + 2 * barSide, barY, 1);
    AlfGraVerti_Q2D(grey, out, in, x - barSide, y + h, w + 2 * barSide, barYH, 1);
  } else {
    AlfGraVerti_Q2D(grey, in, out, x, y - barY, w, barY, 1);
    AlfGraVerti_Q2D(grey, out, in, x, y + h, w, barYH, 1);
    AlfGraGoriz_Q2D(grey, out, in, x - barSide, y - barY, barSide, barY + h + barYH, 1);
    AlfGraGoriz_Q2D(grey, out, in, x + w + barSide, y - barY, -barSide, barY + h + barYH, 1);
  }
  glEnable(GL_CULL_FACE);
}

// Draws two bars of width w on either side of an opening that runs from y to y + gap.
void DrawAn1::RamaGateG2D(float x, float y, float w, float gap, float barAfter, float barBefore) {
  if (!in2D()) return;
  glDisable(GL_CULL_FACE);
  DrawQuad2D(x, y - barBefore, w, barBefore);
  DrawQuad2D(x, y + gap, w, barAfter);
  glEnable(GL_CULL_FACE);
}

void DrawAn1::RamaGateV2D(float x, float y, float gap, float h, float barLeft, float barRight) {
  if (!in2D()) return;
  glDisable(GL_CULL_FACE);
  DrawQuad2D(x - barLeft, y, barLeft, h);
  // Negative width again mirrors the right-hand bar, hence the disabled culling.
  DrawQuad2D(x + gap + barRight, y, -barRight, h);
  glEnable(GL_CULL_FACE);
}

void DrawAn1::Cross1_2D(int x, int y, int left, int right, int up, int down) {
  if (!in2D()) return;
  glLoadIdentity();
  glPolygonMode(GL_FRONT, GL_LINE);
  glBegin(GL_LINES);
  glVertex2i(x - left, y);
  glVertex2i(x + right, y);
  // The up arm goes towards larger y and the down arm towards smaller y.
  glVertex2i(x, y + up);
  glVertex2i(x, y - down);
  glEnd();
  glPolygonMode(GL_FRONT, GL_FILL);
}

void DrawAn1::LineGGra2(int x1, int x2, int x3, int y, unsigned char r1, unsigned char g1,
                        unsigned char b1, unsigned char r2, unsigned char g2, unsigned char b2) {
  // Two segments share the point x2: the first colour sits at both ends and the second in the
  // middle. Unlike the quads, this neither checks the 2D state nor resets the matrix.
  glBegin(GL_LINES);
  glColor3ub(r1, g1, b1);
  glVertex2i(x1, y);
  glColor3ub(r2, g2, b2);
  glVertex2i(x2, y);
  // GL_LINES takes vertices in pairs, so the middle point is sent again and still has the second
  // colour.
  glVertex2i(x2, y);
  glColor3ub(r1, g1, b1);
  glVertex2i(x3, y);
  glEnd();
}

// ---- 3D ----

void DrawAn1::AnLine(float x1, float y1, float z1, float x2, float y2, float z2) {
  glBegin(GL_LINES);
  glVertex3f(x1, y1, z1);
  glVertex3f(x2, y2, z2);
  glEnd();
}

void DrawAn1::AnLineV(mV3 a, mV3 b) { AnLine(a.x, a.y, a.z, b.x, b.y, b.z); }

// len is the drawn length just when (dx, dy, dz) is a unit vector; direction (0, 2, 0) with len 3
// draws 6 units.
void DrawAn1::AnLineNormal(float x, float y, float z, float dx, float dy, float dz, float len) {
  AnLine(x, y, z, x + len * dx, y + len * dy, z + len * dz);
}

void DrawAn1::AnKubik(float x, float y, float z, float h) {
  // h is half the edge. With a positive h each face below runs counter-clockwise seen from
  // outside, which back-face culling relies on.
  const float X0 = x - h, X1 = x + h, Y0 = y - h, Y1 = y + h, Z0 = z - h, Z1 = z + h;
  glBegin(GL_QUADS);
  glVertex3f(X0, Y0, Z1);
  glVertex3f(X1, Y0, Z1);
  glVertex3f(X1, Y1, Z1);
  glVertex3f(X0, Y1, Z1);

  glVertex3f(X1, Y0, Z0);
  glVertex3f(X0, Y0, Z0);
  glVertex3f(X0, Y1, Z0);
  glVertex3f(X1, Y1, Z0);

  glVertex3f(X0, Y0, Z0);
  glVertex3f(X0, Y0, Z1);
  glVertex3f(X0, Y1, Z1);
  glVertex3f(X0, Y1, Z0);

  glVertex3f(X1, Y0, Z1);
  glVertex3f(X1, Y0, Z0);
  glVertex3f(X1, Y1, Z0);
  glVertex3f(X1, Y1, Z1);

  glVertex3f(X0, Y1, Z1);
  glVertex3f(X1, Y1, Z1);
  glVertex3f(X1, Y1, Z0);
  glVertex3f(X0, Y1, Z0);

  glVertex3f(X0, Y0, Z0);
  glVertex3f(X1, Y0, Z0);
  glVertex3f(X1, Y0, Z1);
  glVertex3f(X0, Y0, Z1);
  glEnd();
}

void DrawAn1::QuadT1(float x1, float x2, float y1, float y2, float z1, float z2, float su,
                     float tv, int mode) {
  // The zero coordinates for the second layer are placeholders, since false keeps them from being
  // sent.
  quadT(x1, x2, y1, y2, z1, z2, su, tv, 0, 0, mode, false);
}

void DrawAn1::QuadT2(float x1, float x2, float y1, float y2, float z1, float z2, float su0,
                     float tv0, float su1, float tv1, int mode) {
  quadT(x1, x2, y1, y2, z1, z2, su0, tv0, su1, tv1, mode, true);
}

void DrawAn1::QuadT2cntr(mV3& c, float hx, float hz) {
  // Both heights are c.y, so the quad is flat, and each layer's texture covers it once.
  QuadT2(c.x - hx, c.x + hx, c.y, c.y, c.z - hz, c.z + hz, 1, 1, 1, 1, 0);
}

// Lies at height 0 around the origin, so the current matrix places it. The extents are not sorted
// as in quadT: one negative extent turns the quad face down.
void DrawAn1::PlatoMini(float hx, float hz, float su0, float tv0, float su1, float tv1) {
  const float vx[4] = {-hx, hx, hx, -hx};
  const float vy[4] = {0, 0, 0, 0};
  const float vz[4] = {hz, hz, -hz, -hz};
  upQuad(vx, vy, vz, su0, tv0, su1, tv1, true);
}

void DrawAn1::Fan1_6(float height, int ccw) {
  // Rim points at radius 1, so width comes from the caller's matrix and height alone from the
  // argument.
  static const float rim[6][2] = {{1, 0},     {0.5f, -0.866f}, {-0.5f, -0.866f},
                                  {-1, 0},    {-0.5f, 0.866f}, {0.5f, 0.866f}};
  fan(rim, 6, height, ccw);
}

void DrawAn1::Fan1_8(float height, int ccw) {
  static const float rim[8][2] = {{1, 0},  {0.707f, -0.707f},  {0, -1}, {-0.707f, -0.707f},
                                  {-1, 0}, {-0.707f, 0.707f}, {0, 1},  {0.707f, 0.707f}};
  fan(rim, 8, height, ccw);
}

void DrawAn1::SkyKupol(float su1, float tv1, float su0, float tv0) {
  // Each unit has its own texture matrix, so the unit is selected before its matrix is loaded.
  TexUnit(1, 0);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glTranslatef(su1, tv1, 0);
  // Scaling is issued last and so acts first: s = 0.5 with su1 = 0.1 becomes 0.5 * 2 + 0.1 = 1.1.
  // Layer 1 repeats twice as densely as layer 0, and its shift is not scaled.
  glScalef(2, 2, 1);
  TexUnit(0, 0);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glTranslatef(su0, tv0, 0);
  // Back to the model-view matrix before drawing, so transforms made later do not land in a
  // texture matrix.
  glMatrixMode(GL_MODELVIEW);

  glBegin(GL_TRIANGLE_FAN);
  skyTop();
  skyInner(1);
  // Counting down from 12 makes the triangles face the inside, where the viewer stands. Vertex 1
  // both opens and closes the ring, giving twelve triangles.
  for (int k = 12; k >= 1; --k) skyInner(k);
  glEnd();

  glBegin(GL_QUAD_STRIP);
  // Rim vertex first, then the ring vertex above it: 13 with 1, 14 with 2, up to 24 with 12. This
  // order also faces inwards.
  for (int k = 13; k <= 24; ++k) {
    skyRim(k);
    skyInner(k - 12);
  }
  // Repeats the first pair to close the gap between the last and first bearings.
  skyRim(13);
  skyInner(1);
  glEnd();

  // Both texture matrices return to identity, or later textured drawing would be shifted and
  // scaled too. Unit 1 goes first so that unit 0 is the active one on return.
  TexUnit(1, 0);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  TexUnit(0, 0);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}
