// Particle records, pools, the shared batch and the pools' drawing.
#include <GL/gl.h>

#include <cstring>
#include <functional>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "render/blend.h"
#include "render/light.h"
#include "render/material.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "world/world.h"

// Keeps particle records in eight pools and draws them as textured quads through one set of vertex
// arrays. MultiSpr_::Draw picks the world or the window path by pool type; that path empties the
// batch, lets the pool append its live records and hands the arrays to OpenGL in one call. As the
// batch is shared, a pool must be filled and drawn before the next one starts. An idle flag lets a
// pool with nothing to show skip updating and drawing until a slot is requested or set.
float MSpr_Vert[MSpr_LastVert][3];
float MSpr_RGBA[MSpr_LastVert][4];
float MSpr_UV1[MSpr_LastVert][2];
float MSpr_UV2[MSpr_LastVert][2];
// MSpr_TekV is the next free vertex and also the number to draw; MSpr_TexLayers tells SendVert how
// many sets of texture coordinates to write.
int MSpr_TekV = 0, MSpr_TexLayers = 0;

void PersonParticleSvo::Reset() {
  // Must come before the memset, which erases the on flag that shows the slot was in use.
  if (on != 0) MultiSpr_SlotFreed(this);
  std::memset(this, 0, sizeof(*this));
  r = g = b = a = 1;
  size = fx = fy = width = height = 1;
}
void PersonParticleSvo::SetPos(float px, float py, float pz) {
  x = px;
  y = py;
  z = pz;
  // Placing a particle also clears these three, so set them after SetPos and not before.
  speedChange = rise = speedLimit = 0;
}
// A size near zero or below becomes 1, and the factors can only stretch: s = 2, kx = 0.5, ky = 3
// gives width 2 and height 6.
void PersonParticleSvo::SetGabar(float s, float kx, float ky) {
  if (s < 0.00001f) s = 1;
  if (kx < 1) kx = 1;
  if (ky < 1) ky = 1;
  size = s;
  fx = kx;
  fy = ky;
  width = s * kx;
  height = s * ky;
}
void PersonParticleSvo::MoveXZ1(float d) {
  x += d * dx;
  z += d * dz;
}
void PersonParticleSvo::MoveXYZ1(float d) {
  x += d * dx;
  y += d * dy;
  z += d * dz;
}
void PersonParticleSvo::CopyFromPntr(const PersonParticleSvo* o) {
  if (o == nullptr || o == this) return;
  // Copying an unused record over a live one frees this slot, so the pool is told before the flag
  // is overwritten.
  if (o->on == 0 && on != 0) MultiSpr_SlotFreed(this);
  *this = *o;
}

// Finds the pool whose array holds this record and clears its full mark, so the next request
// searches again. std::less is used because a plain < on pointers into different arrays has no
// specified result.
void MultiSpr_SlotFreed(const void* rec) {
  const std::less<const void*> before;
  for (MultiSpr_& s : MuS.Spr) {
    if (s.full == 0 || s.p == nullptr) continue;
    // Slot 0 is never handed out by the search.
    if (!before(rec, s.p + 1) && before(rec, s.p + s.count)) {
      s.full = 0;
      return;
    }
  }
}

MultiSpr_::~MultiSpr_() { Sbros(); }

// Pointers are nulled after deletion, so a second call does no harm. The type is kept, but grid
// and textures are lost and must be set again.
void MultiSpr_::Sbros() {
  delete[] p;
  p = nullptr;
  for (mV3*& c : corner) {
    delete[] c;
    c = nullptr;
  }
  count = 0;
  grid = grid2 = 0;
  tex1[0] = tex1[1] = tex2[0] = tex2[1] = 0;
  idle = 1;
  cursor = 1;
  full = 0;
}

void MultiSpr_::NewNabor(int n) {
  // A count outside 1 to 1000 leaves the existing pool as it was.
  if (n < 1 || n > 1000) return;
  Sbros();
  for (mV3*& c : corner) c = new mV3[n];
  // The empty parentheses initialise the records, because Reset reads the on flag before it clears
  // anything.
  p = new PersonParticleSvo[n]();
  for (int i = 0; i < n; ++i) p[i].Reset();
  count = static_cast<short>(n);
  idle = 1;
}

void MultiSpr_::AllOff() {
  for (int i = 0; i < count; ++i) p[i].on = p[i].spareByte = 0;
  idle = 1;
  // Slot 0 is not a valid start; NextFreeParticleLoop moves the cursor to 1 on its next call.
  cursor = 0;
}

void MultiSpr_::SetPosN(int i, float x, float y, float z) {
  if (i < 0 || i >= count) return;
  p[i].x = x;
  p[i].y = y;
  p[i].z = z;
  // Wakes the pool but does not turn the record on.
  idle = 0;
}
void MultiSpr_::SetGabaritsN(int i, float s, float kx, float ky) {
  if (i < 0 || i >= count) return;
  p[i].SetGabar(s, kx, ky);
  idle = 0;
}

// Corners run from (-,-) round to (-,+), the order SelectTCoord expects. At (100, 50) with size 8
// the quad spans 92 to 108 by 42 to 58; width and height are not used.
void MultiSpr_::GetVerts2D(int i) {
  const PersonParticleSvo& q = p[i];
  const float s = q.size;
  corner[0][i] = mV3(q.x - s, q.y - s, 0);
  corner[1][i] = mV3(q.x + s, q.y - s, 0);
  corner[2][i] = mV3(q.x + s, q.y + s, 0);
  corner[3][i] = mV3(q.x - s, q.y + s, 0);
}
void MultiSpr_::GetVertsN_Rose(int i) {
  const PersonParticleSvo& q = p[i];
  const mV3 c(q.x, q.y, q.z);
  const float s = q.size;
  corner[0][i] = c + Sprr1.mP[225] * s;
  corner[1][i] = c + Sprr1.mP[315] * s;
  corner[2][i] = c + Sprr1.mP[45] * s;
  corner[3][i] = c + Sprr1.mP[135] * s;
}

void MultiSpr_::SelectTCoord(int c, float& u, float& v, int g, int column, int row) {
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // Below 2 the whole texture is used. With g = 4, column 1 and row 2 give u from 0.25 to 0.5 and
  // v from 0.5 to 0.75.
  if (g >= 2) {
    const float h = 1.0f / static_cast<float>(g);
    u0 = h * static_cast<float>(column);
    u1 = u0 + h;
    v0 = h * static_cast<float>(row);
    v1 = v0 + h;
  }
  switch (c) {
    case 1: u = u0; v = v0; break;
    case 2: u = u1; v = v0; break;
    case 3: u = u1; v = v1; break;
    case 4: u = u0; v = v1; break;
    default: break;
  }
}

void MultiSpr_::SendVertOnly(int i, int c, const mV3& pos) { SendVert(i, c, pos, nullptr, nullptr); }

void MultiSpr_::SendVert(int i, int c, const mV3& pos, const float* uv1, const float* uv2) {
  // A vertex that does not fit is dropped, so callers check for four free places first to avoid a
  // partial quad.
  if (MSpr_TekV < 0 || MSpr_TekV >= MSpr_LastVert) return;
  const PersonParticleSvo& q = p[i];
  const int k = MSpr_TekV;
  MSpr_Vert[k][0] = pos.x;
  MSpr_Vert[k][1] = pos.y;
  MSpr_Vert[k][2] = pos.z;
  MSpr_RGBA[k][0] = q.r;
  MSpr_RGBA[k][1] = q.g;
  MSpr_RGBA[k][2] = q.b;
  MSpr_RGBA[k][3] = q.a;
  if (MSpr_TexLayers >= 1) {
    if (uv1 != nullptr) {
      MSpr_UV1[k][0] = uv1[0];
      MSpr_UV1[k][1] = uv1[1];
    } else {
      SelectTCoord(c, MSpr_UV1[k][0], MSpr_UV1[k][1], grid, q.col, q.row);
    }
  }
  if (MSpr_TexLayers >= 2) {
    if (uv2 != nullptr) {
      MSpr_UV2[k][0] = uv2[0];
      MSpr_UV2[k][1] = uv2[1];
    } else {
      SelectTCoord(c, MSpr_UV2[k][0], MSpr_UV2[k][1], grid2, q.col2, q.row2);
    }
  }
  ++MSpr_TekV;
}

namespace {
// A quad fits while the batch keeps room for its four corners.
inline int quadFits() { return MSpr_TekV + 4 <= MSpr_LastVert; }
}  // namespace

void MultiSpr_::SendQuads_Rose() {
  if (idle != 0 || MSpr_TekV > MSpr_LastVert) return;
  int sent = 0;
  for (int i = 0; i < count; ++i) {
    PersonParticleSvo& q = p[i];
    // Records marked 100 are skipped and not counted, so a pool holding nothing else goes idle.
    if (q.on == 0 || q.on == 100) continue;
    if (!quadFits()) break;
    GetVertsN_Rose(i);
    for (int c = 0; c < 4; ++c) SendVertOnly(i, c + 1, corner[c][i]);
    ++sent;
    // Stage -1 asks for one last drawing: the quad is already in the batch when the record is
    // turned off.
    if (q.stage == -1) {
      q.on = 0;
      q.stage = 0;
    }
    if (MSpr_TekV >= MSpr_LastVert) break;
  }
  if (sent == 0) idle = 1;
}

// Flares last for one drawing. Each is turned off once sent, and the final AllOff also drops those
// that did not fit, so they must be set again for the next frame.
void MultiSpr_::SendQuads_2D() {
  if (idle != 0 || MSpr_TekV > MSpr_LastVert) {
    AllOff();
    return;
  }
  for (int i = 0; i < count; ++i) {
    PersonParticleSvo& q = p[i];
    if (q.on == 0) continue;
    if (!quadFits()) break;
    GetVerts2D(i);
    for (int c = 0; c < 4; ++c) SendVertOnly(i, c + 1, corner[c][i]);
    q.on = 0;
    if (MSpr_TekV >= MSpr_LastVert) break;
  }
  AllOff();
}

// Hands out slots in a ring from 1 upwards and returns 0 for none, which is why slot 0 is kept
// back. Without search it returns the next slot even if that one is in use.
int MultiSpr_::NextFreeParticleLoop(int search) {
  idle = 0;
  int bound = 1;
  switch (type) {
    case 0: case 4: bound = 500; break;
    case 1: case 3: bound = 1000; break;
    case 2: bound = 700; break;
    case 5: case 6: case 7: bound = 350; break;
    default: bound = 1; break;
  }
  if (cursor <= 0 || cursor >= bound) cursor = 1;
  // A pool smaller than its bound never hands out a slot past its end.
  const int last = bound < count ? bound : count;
  // Also catches an empty pool, where the cursor is 1 and count is 0, before p is read.
  if (cursor >= count) return 0;
  if (search != 0 && p[cursor].on != 0) {
    // The mark holds the limit of a search that found nothing, which spares repeating the scan on
    // each request.
    if (full == last) return 0;
    int found = 0;
    // Looks from the cursor to the end, then from 1 up to the cursor, so each usable slot is
    // tested once.
    for (int i = cursor; i < last && found == 0; ++i)
      if (p[i].on == 0) found = i;
    for (int i = 1; i < cursor && found == 0; ++i)
      if (p[i].on == 0) found = i;
    if (found == 0) {
      // Only the eight pools hear of freed records.
      const std::less<const MultiSpr_*> before;
      if (!before(this, MuS.Spr) && before(this, MuS.Spr + Sbor_AllMultiSprSingle::PoolKlv))
        full = last;
      return 0;
    }
    cursor = found;
  }
  const int r = cursor;
  ++cursor;
  if (cursor >= last) cursor = 1;
  return r;
}

int MultiSpr_::NextFreeKK_Loop() {
  if (cursor2 < 0 || cursor2 > 9) cursor2 = 0;
  const int r = cursor2;
  ++cursor2;
  if (cursor2 >= 10) cursor2 = 0;
  return r;
}

// The updaters get a pool index and not this object, so type must equal the pool's place in
// MuS.Spr. Type 0 has no updater, as its records live for one drawing.
void MultiSpr_::Update() {
  if (idle != 0 || p == nullptr) return;
  switch (type) {
    case 1: MuS_Proc::Upd_Sparks(1); break;
    case 2: MuS_Proc::Upd_Dust(2); break;
    case 3: MuS_Proc::Upd_Smoke(3); break;
    case 4: MuS_Proc::Upd_Medals(4); break;
    case 5: case 6: case 7: MuS_Proc::Upd_ExplsnX(type); break;
    default: break;
  }
}

void MultiSpr_::Draw() {
  if (idle != 0 || p == nullptr) return;
  if (type == 0) {
    MuS_Proc::Draw_2D_Flares(0);
  } else if (type >= 1 && type <= 7) {
    MuS_Proc::Draw_X(type);
  }
}

// These sizes match the bounds by type in NextFreeParticleLoop; change both together.
const int Sbor_AllMultiSprSingle::kRoom[PoolKlv] = {500, 1000, 700, 1000, 500, 350, 350, 350};
const int Sbor_AllMultiSprSingle::kGrid[PoolKlv] = {4, 4, 3, 4, 6, 8, 8, 8};

Sbor_AllMultiSprSingle::Sbor_AllMultiSprSingle() {
  for (int i = 0; i < PoolKlv; ++i) {
    // NewNabor clears the grid through Sbros, so the grid has to be set after it.
    Spr[i].NewNabor(kRoom[i]);
    Spr[i].type = static_cast<short>(i);
    Spr[i].grid = static_cast<short>(kGrid[i]);
  }
}
void Sbor_AllMultiSprSingle::ResetOnLoadNewLevel() {
  for (MultiSpr_& s : Spr) s.AllOff();
}

// Acts on the texture bound at the time, so call it after Tex_UnitSet. GL_MODULATE multiplies the
// texture by each vertex's colour and alpha.
void MuS_Proc::SprTexParam() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

namespace {
int validPool(int pool) { return pool >= 0 && pool < Sbor_AllMultiSprSingle::PoolKlv; }

// Draws the batch as quads with the pool's first texture.
void drawBatch(const MultiSpr_& s, int depthTest) {
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1.0f, 0, 0, 0);
  ColorMatF(1, 1, 1, 1);
  NomBlend(34);
  if (depthTest != 0) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // With depth writes off, overlapping quads blend instead of hiding one another.
  glDepthMask(GL_FALSE);
  Tex_UnitSet(0, s.tex1[0], static_cast<unsigned>(s.tex1[1] < 0 ? 0 : s.tex1[1]));
  MuS_Proc::SprTexParam();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, MSpr_Vert);
  glColorPointer(4, GL_FLOAT, 0, MSpr_RGBA);
  glTexCoordPointer(2, GL_FLOAT, 0, MSpr_UV1);
  glDrawArrays(GL_QUADS, 0, MSpr_TekV);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  // Sets fixed values rather than the earlier state: depth test on, GL_LESS, depth writes on.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}
}  // namespace

void MuS_Proc::Draw_X(int pool) {
  if (!validPool(pool)) return;
  MultiSpr_& s = MuS.Spr[pool];
  MSpr_TexLayers = 1;
  MSpr_TekV = 0;
  s.SendQuads_Rose();
  // Fewer than four vertices means no quad was sent.
  if (MSpr_TekV < 4) return;
  drawBatch(s, 1);
}

void MuS_Proc::Draw_2D_Flares(int pool) {
  if (!validPool(pool)) return;
  MultiSpr_& s = MuS.Spr[pool];
  MSpr_TexLayers = 1;
  MSpr_TekV = 0;
  s.SendQuads_2D();
  if (MSpr_TekV < 4) return;
  // Spots are in window pixels: draw over the whole window, whatever band the
  // scene's viewport leaves, and give that viewport back.
  GLint vp[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, vp);
  const int w = Ekran.W > 0 ? Ekran.W : vp[2], h = Ekran.H > 0 ? Ekran.H : vp[3];
  glViewport(0, 0, w, h);
  // If 2D mode cannot be entered nothing is drawn, but the viewport is still restored below.
  if (Begin2D(0, w, 0, h)) {
    drawBatch(s, 0);
    End2D();
  }
  glViewport(vp[0], vp[1], vp[2], vp[3]);
}
