// Stones, grass tufts and bushes: square patches of preset cells, drawn near
// the camera.
#include <GL/gl.h>

#include <cmath>
#include <new>

#include "foundation/box.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/arena.h"
#include "world/fgr.h"

// Scatters stones and plants over square patches and draws the ones near the camera. An object
// claims a slot in one of two pools, the slot allocates a byte per cell, and random preset numbers
// fill it, with 0 meaning an empty cell. When the object moves, its patch is re-centred and the
// cells stay as they are. The draw passes go from pool to patch to cell, narrowing by distance at
// each level before the frustum and ground tests. Slots are handed out by a rising index and come
// back only at the stage reset.
int GlobKontrol_NextGrass = 3, GlobKontrol_NextGrass2 = 3;
int GlobKontrol_GrassByteKlv = 0;
int GrassRockErrInfo = 0, GrassKustErrInfo = 0;
int GrassKamni_Tex1G = 0, GrassKamni_Tex1N = 0, GrassKamni_Tex2G = 0, GrassKamni_Tex2N = 0;
int GrassKust_Tex1G = 0, GrassKust_Tex1N = 0, GrassKust_Tex2G = 0, GrassKust_Tex2N = 0;
float GPriv_KustStaA = 0.7f, GPriv_KustStaR = 1, GPriv_KustStaG = 1, GPriv_KustStaB = 1;
// GPriv_KustStaBrake is 1 while the faint alpha is in force, so the standing colour is set again
// only when needed. GPriv_KustInDraw is 1 during the bush pass and keeps the stones, which share
// the cell code, from being dimmed.
int GPriv_KustStaBrake = 0, GPriv_KustInDraw = 0;
int GrassPiv_DrawnKlv = 0;

namespace {

// Tested before a patch is added, so the running count can pass it by less than one largest patch,
// 300 by 300 or 90000 cells.
const int kGrassByteLimit = 2000112;
// Refusals of a patch set-up already logged this stage, per pool.
int GrassRockRefuseInfo = 0, GrassKustRefuseInfo = 0;
// Frustum half size of the current pass.
float GrassFruHalf = 0.5f;

struct GrassPreset {
  float dx, dz;
  int mesh;  // -1: the near-player choice
};
// Presets 1..8 (stones) and 21..28 (bushes and grass).
const GrassPreset kStone[8] = {{-1.5f, -1.2f, 33}, {1.5f, 2.4f, 34},  {-0.9f, 1.6f, 39},
                               {2.8f, -0.6f, 40},  {-3.1f, -3.2f, 35}, {2.8f, 1.8f, 36},
                               {-2.5f, 3.6f, 37},  {3.8f, -2.4f, 43}};
// The -1 entries are presets 22, 24 and 28. They become mesh 90, or a random mesh when the hero is
// near.
const GrassPreset kKust[8] = {{-0.9f, -0.6f, 89}, {0.5f, -0.8f, -1}, {1.2f, 1.7f, 91},
                              {-2.1f, 0.6f, -1},  {-2.1f, -2.6f, 91}, {2.5f, -3.8f, 89},
                              {1.8f, 2.3f, 91},   {-3.3f, 1.5f, -1}};

const GrassPreset* PresetOf(int preset) {
  if (preset >= 1 && preset <= 8) return &kStone[preset - 1];
  if (preset >= 21 && preset <= 28) return &kKust[preset - 21];
  return nullptr;
}

}  // namespace

typeGrassPivot::typeGrassPivot()
    : Kind(0), Half(0), X0(0), Z0(0), Step(0), CellKlv(0), Edge(0), Owner(nullptr), Cells(nullptr) {}

// Returns 1 on success. The refusals in the first line leave the patch's old contents untouched,
// while a failed allocation leaves it empty.
int typeGrassPivot::Init(int kind, int edge, const mV3& pos, float half) {
  if (GlobKontrol_GrassByteKlv >= kGrassByteLimit || kind <= 0 || edge < 3 || edge > 300) return 0;
  Sbros();
  // The trailing parentheses zero the array, so a patch that is not filled afterwards draws
  // nothing.
  Cells = new (std::nothrow) unsigned char[edge * edge]();
  if (Cells == nullptr) return 0;
  Edge = edge;
  CellKlv = edge * edge;
  GlobKontrol_GrassByteKlv += CellKlv;
  // Pos and Edge must be set before UpdGabars, which derives the corner and the cell step from
  // them.
  Pos = pos;
  UpdGabars(half);
  Kind = kind;
  return 1;
}

// The stage's cell count is not lowered: it counts every set-up until the
// next stage start.
void typeGrassPivot::Sbros() {
  delete[] Cells;
  Cells = nullptr;
  Kind = CellKlv = 0;
  Owner = nullptr;
}

// Half 40 with edge 8 gives step 10, so cell corners run from 40 below the centre to 30 above it.
// A cell index names its low corner.
void typeGrassPivot::UpdGabars(float half) {
  Half = std::fabs(half);
  X0 = Pos.x - Half;
  Z0 = Pos.z - Half;
  Step = Edge > 0 ? 2 * Half / Edge : 0;
}

int typeGrassPivot::InVisRect(const CCamera* camera, float margin) const {
  if (camera == nullptr) return 0;
  // Adding the draw distance keeps a patch whose border cells are in reach while the camera stands
  // outside it.
  return gt3D::Kubs_XZ_Pere(camera->m_vPosition.x, camera->m_vPosition.z, Pos.x, Pos.z, Half + margin);
}

// Both indices restart at 3 and are raised before use, so the first slot given out is 4 and slots
// 0 to 3 stay empty. Clearing the flags lets each warning be logged once more in the new stage.
void GrassPiv_ResetPreStartEtap() {
  GlobKontrol_NextGrass = 3;
  GlobKontrol_GrassByteKlv = 0;
  for (typeGrassPivot& p : GrassPiv) p.Sbros();
  GlobKontrol_NextGrass2 = 3;
  for (typeGrassPivot& p : GrassPiv2) p.Sbros();
  GrassRockErrInfo = GrassKustErrInfo = 0;
  GrassRockRefuseInfo = GrassKustRefuseInfo = 0;
}

int GrassPiv_GetRandStone() { return Rand2(1, 8); }
int GrassPiv_GetRandGrass() { return 20 + Rand2(1, 8); }

void GrassPiv_StoneRand(typeGrassPivot* patch) {
  if (patch == nullptr || patch->Cells == nullptr) return;
  for (int i = 0; i < patch->CellKlv; ++i)
    patch->Cells[i] = static_cast<unsigned char>(Rand2(0, 1) != 0 ? GrassPiv_GetRandStone() : 0);
}

void GrassPiv_KustRand(typeGrassPivot* patch) {
  if (patch == nullptr || patch->Cells == nullptr) return;
  for (int i = 0; i < patch->CellKlv; ++i)
    patch->Cells[i] = static_cast<unsigned char>(Rand2(0, 1) != 0 ? GrassPiv_GetRandGrass() : 0);
}

void GrassPiv_InitCase(typeGrassPivot* patch, int layout) {
  if (patch == nullptr || patch->Kind <= 0) return;
  if (layout == 1) GrassPiv_StoneRand(patch);
  else if (layout == 2) GrassPiv_KustRand(patch);
}

// Returns the slot number, or 0 when none was given. The object's n_Fgr_OnSurface records the
// outcome: 0 not served yet, -1 refused, otherwise its slot.
int GrassPiv_FgrFillNext(t_Fgr* fgr) {
  // A refused object (index -1) does not ask again either.
  if (fgr == nullptr || fgr->n[n_Fgr_OnSurface] != 0) return 0;
  // An edge of 2 or less becomes 8, which meets the minimum of 3 in Init. The value is written
  // back to the object.
  if (fgr->n[n_Fgr_SklonJump] <= 2) fgr->n[n_Fgr_SklonJump] = 8;
  const bool kust = fgr->n[n_Fgr_IgnorCDTest] != 0;
  int& next = kust ? GlobKontrol_NextGrass2 : GlobKontrol_NextGrass;
  const int last = kust ? GrassPiv2Last : GrassPivLast;
  int& errInfo = kust ? GrassKustErrInfo : GrassRockErrInfo;
  // The index names the last slot used, so reaching the last one means the pool is full. The
  // object keeps 0 and may ask again, which is why the message is guarded by a flag.
  if (next >= last) {
    if (errInfo == 0) {
      errInfo = 1;
      if (kust)
        LogInfo("\n Grass-Kust  \xED\xE5-\xF5\xE2\xE0\xF2\xE8\xEB\xEE \xEC\xE0\xF1\xE8\xE2\xE0 "
                "(GrassPiv2Last %d) etap%d\n",
                last, ArenV[1].EtapNom);
      else
        LogInfo("\n Grass-Rock  \xED\xE5-\xF5\xE2\xE0\xF2\xE8\xEB\xEE \xEC\xE0\xF1\xE8\xE2\xE0 "
                "(GrassPivLast %d) etap%d\n",
                last, ArenV[1].EtapNom);
    }
    return 0;
  }
  // The slot is spent even if Init refuses, as the index is not stepped back.
  ++next;
  typeGrassPivot& p = kust ? GrassPiv2[next] : GrassPiv[next];
  fgr->n[n_Fgr_OnSurface] = next;
  if (p.Init(kust ? 2 : 1, fgr->n[n_Fgr_SklonJump], fgr->obb.pos, fgr->box.hx) != 0) {
    GrassPiv_InitCase(&p, kust ? 2 : 1);
    p.Owner = fgr;
    return next;
  }
  // Refused: the object stops asking (its index 3 or less is never moved).
  p.Sbros();
  fgr->n[n_Fgr_OnSurface] = -1;
  int& refuseInfo = kust ? GrassKustRefuseInfo : GrassRockRefuseInfo;
  if (refuseInfo == 0) {
    refuseInfo = 1;
    LogInfo("\n Grass patch refused: edge %d, cells %d, etap%d\n", fgr->n[n_Fgr_SklonJump],
            GlobKontrol_GrassByteKlv, ArenV[1].EtapNom);
  }
  return 0;
}

int GrassPiv_FgrSendPos(t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  const int i = fgr->n[n_Fgr_OnSurface];
  const bool kust = fgr->n[n_Fgr_IgnorCDTest] != 0;
  // Filters out objects that were not served (0), were refused (-1), or hold a number outside the
  // pool.
  if (i <= 3 || i > (kust ? GrassPiv2Last : GrassPivLast)) return 0;
  typeGrassPivot& p = kust ? GrassPiv2[i] : GrassPiv[i];
  p.Pos = fgr->obb.pos;
  p.UpdGabars(fgr->box.hx);
  return 1;
}

void GrassSetStaColor() {
  ColorMatF(GPriv_KustStaA, GPriv_KustStaR, GPriv_KustStaG, GPriv_KustStaB);
  GPriv_KustStaBrake = 0;
}

void GrassSetStaColorAlterAlfa(float alpha) {
  ColorMatF(alpha, GPriv_KustStaR, GPriv_KustStaG, GPriv_KustStaB);
  GPriv_KustStaBrake = 1;
}

int GrassPiv_anNearToKamera(const CCamera* camera, float& x, float& z, float d) {
  if (camera == nullptr) return 0;
  return PointInRect2D(camera->m_vPosition.x, camera->m_vPosition.z, x - d, z - d, 2 * d, 2 * d);
}

// Replaces the mesh when the hero is within 24 on both axes. The choice is rolled on every call,
// so a plant near the hero can change mesh between draws.
int GrasTryKustNearToVint(int mesh, float& x, float& z) {
  const mV3& h = HeroV[1].pos;
  if (PointInRect2D(h.x, h.z, x - 24, z - 24, 48, 48) != 0) return 101 + Rand2(1, 5);
  return mesh;
}

void GrassPiv_anPresetSdvig(int preset, float& x, float& z) {
  const GrassPreset* p = PresetOf(preset);
  if (p == nullptr) return;
  x += p->dx;
  z += p->dz;
}

int GrassPiv_PresetMesh(int preset, float x, float z) {
  const GrassPreset* p = PresetOf(preset);
  if (p == nullptr) return -1;
  return p->mesh >= 0 ? p->mesh : GrasTryKustNearToVint(90, x, z);
}

// Moves and turns the current matrix without restoring it, so the caller must wrap the call in a
// push and pop.
void GrassPiv_anPresetDraw(short preset, float& x, float& z) {
  const int mesh = GrassPiv_PresetMesh(preset, x, z);
  if (mesh < 0) return;
  switch (preset) {
    case 3: case 4: glTranslatef(0, 0.25f, 0); break;
    case 5: glTranslatef(0, 0.1f, 0); break;
    case 8: glTranslatef(0, 0.4f, 0); break;
    case 24: glRotatef(45, 0, 1, 0); break;
    case 25: glRotatef(30, 0, 1, 0); break;
    case 26: glRotatef(60, 0, 1, 0); break;
    case 27: glRotatef(15, 1, 0, 0); break;
    case 28:
      // The tilt comes first, so the 0.1 drop runs along the tilted axis and not straight down.
      glRotatef(15, 1, 0, 0);
      glTranslatef(0, -0.1f, 0);
      break;
    default: break;
  }
  _Mesh_Sbor::DrawMesh_Uni(MdlGVBO[0].Get_pMesh(mesh), 1, 0, 0, 0);
}

// Culls twice: first with a tall column, as the ground height is still unknown, then with a tight
// box at the height found. Cells out of view are thus spared the ground probe.
void GrassPiv_anPresetDrawPre(int preset, mV3 corner, float half) {
  float x = corner.x, z = corner.z;
  GrassPiv_anPresetSdvig(preset, x, z);
  Box0 b;
  b.x = x;
  b.y = corner.y;
  b.z = z;
  b.hx = b.hz = half;
  b.hy = 380;
  if (Fru1.Box0_InFrustum(&b) == 0) return;
  float y = corner.y;
  float h = 0;
  // Where the probe finds no ground, the mesh stands at the patch's own height.
  if (Land_Wld::OtrezY_PereAnBase(h, mV3(x, corner.y, z), 380) != 0) y = h;
  b.y = y;
  b.hy = half;
  if (Fru1.Box0_InFrustum(&b) == 0) return;
  // Plants beyond the inner square get alpha 0.3. The next plant inside it restores the standing
  // colour, so cells can come in any order.
  if (GPriv_KustInDraw != 0) {
    const float near = static_cast<float>(org2n[org2::GrassVisHafKvad] - org2n[org2::GrassVisBort]);
    if (GrassPiv_anNearToKamera(Camera1, x, z, near) == 0) GrassSetStaColorAlterAlfa(0.3f);
    else if (GPriv_KustStaBrake != 0) GrassSetStaColor();
  }
  glPushMatrix();
  glTranslatef(x, y, z);
  GrassPiv_anPresetDraw(static_cast<short>(preset), x, z);
  glPopMatrix();
  ++GrassPiv_DrawnKlv;
}

namespace {

// First and last cell index along one axis that can lie within d of c.
void CellSpan(float c, float d, float origin, float step, int edge, int& lo, int& hi) {
  lo = 0;
  hi = edge - 1;
  if (step <= 0) return;
  // Origin -40, step 10, edge 8, camera 0 and d 5 give cells 2 to 6. The span is one cell wider on
  // both sides than the rounding asks for, and the caller's distance test trims it.
  const float a = std::floor((c - d - origin) / step) - 1;
  const float b = std::ceil((c + d - origin) / step) + 1;
  // Compared as floats before the cast, so a distant camera cannot overflow the int. A span wholly
  // off the patch gives lo = edge or hi = -1, and the caller's loop does not run.
  if (a > lo) lo = a > hi ? edge : static_cast<int>(a);
  if (b < hi) hi = b < 0 ? -1 : static_cast<int>(b);
}

}  // namespace

void GrassPiv_Draw1(typeGrassPivot* patch, float d, int type) {
  if (patch == nullptr || patch->Cells == nullptr || Camera1 == nullptr) return;
  if (type == 1) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    NomBlend(0);
    ColorMatF(1, 1, 1, 1);
    Tex_KombiCase(1, GrassKamni_Tex1G, GrassKamni_Tex1N, -1, 0);
    GrassFruHalf = 0.5f;
  } else if (type == 2) {
    Fog_ProcCase(11, 1, 0, 0, 0);
    GPriv_KustStaA = 0.7f;
    GPriv_KustStaR = GPriv_KustStaG = GPriv_KustStaB = 1;
    GrassSetStaColor();
    NomBlend(38);
    Tex_KombiCase(1, GrassKust_Tex1G, GrassKust_Tex1N, -1, 0);
    // Plants are seen from both sides, so face culling is off. With depth writes off, blended
    // plants do not hide one another. Both states must be put back at the end.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GrassFruHalf = 1.0f;
  } else {
    return;
  }
  RenderSys2::Bind_MGru(0, 0);
  const mV3& cam = Camera1->m_vPosition;
  const int edge = patch->Edge;
  int i0, i1, j0, j1;
  CellSpan(cam.x, d, patch->X0, patch->Step, edge, i0, i1);
  CellSpan(cam.z, d, patch->Z0, patch->Step, edge, j0, j1);
  const float y = patch->Pos.y;
  for (int j = j0; j <= j1; ++j) {
    const unsigned char* row = patch->Cells + j * edge;
    float z = patch->Z0 + j * patch->Step;
    for (int i = i0; i <= i1; ++i) {
      if (row[i] == 0) continue;
      float x = patch->X0 + i * patch->Step;
      // Distance is measured from the cell corner, before the preset's offset is added.
      if (GrassPiv_anNearToKamera(Camera1, x, z, d) == 0) continue;
      GrassPiv_anPresetDrawPre(row[i], mV3(x, y, z), GrassFruHalf);
    }
  }
  RenderSys2::BindClear_MGru();
  if (type == 2) {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
  }
}

void GrassPiv_DrawAll_Kamni(float d) {
  GrassPiv_DrawnKlv = 0;
  Svet::ProcCase(0);
  // The cell code adds only moves and rotations, which keep normals at their length, so
  // renormalizing can be skipped for the pass.
  glDisable(GL_NORMALIZE);
  for (typeGrassPivot& p : GrassPiv)
    if (p.Kind == 1 && p.InVisRect(Camera1, d) != 0) GrassPiv_Draw1(&p, d, 1);
  glEnable(GL_NORMALIZE);
}

void GrassPiv_DrawAll_Kust(float d) {
  // Both passes restart this counter, so it holds the count of the latest pass, not the sum.
  GrassPiv_DrawnKlv = 0;
  GPriv_KustInDraw = 1;
  Svet::ProcCase(0);
  glDisable(GL_NORMALIZE);
  for (typeGrassPivot& p : GrassPiv2)
    if (p.Kind == 2 && p.InVisRect(Camera1, d) != 0) GrassPiv_Draw1(&p, d, 2);
  glEnable(GL_NORMALIZE);
  GPriv_KustInDraw = 0;
}
