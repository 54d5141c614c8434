// Square shadows under standing figures: five-vertex polygons in one shared
// table, drawn with one indexed call a frame.
#include <GL/gl.h>

#include <cmath>

#include "render/blend.h"
#include "render/light.h"
#include "scene/scene.h"
#include "world/fgr.h"

// Keeps the square shadows of figures in shared vertex, colour and texture arrays and draws them
// with one indexed call. Each shadow takes a place of five vertices, a centre and four corners,
// and the figure remembers the first one in n_Fgr_ShadowFanAgent, where 0 means none.
// SetShadowPolyUni gives a figure a place or refreshes the one it has, and
// opt_ShadowPoly_ShadowOff takes it away. opt_ShadowPoly_InitInd must have filled the index table
// before drawing, and opt_ShadowPoly_BeforeAdd restarts the handing out of places.
float opt_ShadowPoly_VtxBuf[15002][3];
float opt_ShadowPoly_ClrBuf[15002][4];
float opt_ShadowPoly_UVBuf[15002][2];
unsigned opt_ShadowPoly_Ind[36013];
// Places start at 1 because 0 stands for no place in both the figure and
// opt_ShadowPoly_NowFreePlace; vertex 0 therefore stays unused.
int opt_ShadowPoly_NowAddIn = 1, opt_ShadowPoly_Ind_DynDrawKlv = 0, opt_ShadowPoly_NowFreePlace = 0;

int VisKlv_Wall = 0, VisKlv_Stolb = 0, VisKlv_Gabar = 0, VisKlv_Sfer = 0, VisKlv_Dekor = 0,
    VisKlv_Smoke = 0, VisKlv_Pushka = 0, VisKlv_i1_other = 0, VisKlv_i1m1 = 0, VisKlv_zps1 = 0,
    VisKlv_Zon = 0, VisKlv_Plato = 0, VisKlv_KustLug = 0, VisKlv_HolmOther = 0, VisKlv_Kubik = 0,
    VisKlv_KubikRnd = 0, VisKlv_KubOther = 0, VisKlv_FTarget = 0, VisKlv_FPoint = 0,
    VisKlv_FishOther = 0, VisKlv_Vrag1 = 0, VisKlv_WarFly = 0, VisKlv_zps2 = 0, VisKlv_SKursor = 0,
    VisKlv_AGMetka = 0, VisKlv_HelpLines = 0, VisKlv_MonolitZ = 0, VisKlv_OnlySelHelpLines = 0,
    VisKlv_OnlyLinkLines = 0, VisKlv_HeroLand = 0;
int ALLKlv_Wall = 0, ALLKlv_Stolb = 0, ALLKlv_Gabar = 0, ALLKlv_Sfer = 0, ALLKlv_Dekor = 0,
    ALLKlv_Smoke = 0, ALLKlv_Pushka = 0, ALLKlv_i1_other = 0, ALLKlv_i1m1 = 0, ALLKlv_zps1 = 0,
    ALLKlv_Zon = 0, ALLKlv_Plato = 0, ALLKlv_KustLug = 0, ALLKlv_HolmOther = 0, ALLKlv_Kubik = 0,
    ALLKlv_KubikRnd = 0, ALLKlv_KubOther = 0, ALLKlv_FTarget = 0, ALLKlv_FPoint = 0,
    ALLKlv_FishOther = 0, ALLKlv_Vrag1 = 0, ALLKlv_WarFly = 0, ALLKlv_zps2 = 0;

// Counters are reset through a hand-written list of addresses, so a new counter must be added
// there too or it keeps growing from frame to frame.
void VisKlvFgr_ResetOnStartKadr() {
  int* const c[] = {&VisKlv_Wall,      &VisKlv_Stolb,    &VisKlv_Gabar,
                    &VisKlv_Sfer,      &VisKlv_Dekor,    &VisKlv_Smoke,
                    &VisKlv_Pushka,    &VisKlv_i1_other, &VisKlv_i1m1,
                    &VisKlv_zps1,      &VisKlv_Zon,      &VisKlv_Plato,
                    &VisKlv_KustLug,   &VisKlv_HolmOther, &VisKlv_Kubik,
                    &VisKlv_KubikRnd,  &VisKlv_KubOther, &VisKlv_FTarget,
                    &VisKlv_FPoint,    &VisKlv_FishOther, &VisKlv_Vrag1,
                    &VisKlv_WarFly,    &VisKlv_zps2,     &VisKlv_SKursor,
                    &VisKlv_AGMetka,   &VisKlv_HelpLines, &VisKlv_MonolitZ,
                    &VisKlv_OnlySelHelpLines, &VisKlv_OnlyLinkLines, &VisKlv_HeroLand};
  for (int* p : c) *p = 0;
}

void ALLKlvFgr_ResetOnStartKadr() {
  int* const c[] = {&ALLKlv_Wall,     &ALLKlv_Stolb,     &ALLKlv_Gabar,    &ALLKlv_Sfer,
                    &ALLKlv_Dekor,    &ALLKlv_Smoke,     &ALLKlv_Pushka,   &ALLKlv_i1_other,
                    &ALLKlv_i1m1,     &ALLKlv_zps1,      &ALLKlv_Zon,      &ALLKlv_Plato,
                    &ALLKlv_KustLug,  &ALLKlv_HolmOther, &ALLKlv_Kubik,    &ALLKlv_KubikRnd,
                    &ALLKlv_KubOther, &ALLKlv_FTarget,   &ALLKlv_FPoint,   &ALLKlv_FishOther,
                    &ALLKlv_Vrag1,    &ALLKlv_WarFly,    &ALLKlv_zps2};
  for (int* p : c) *p = 0;
}

namespace {

// Last place that can be handed out: 1 + 5 * 2999 = 14996, whose corners end at vertex 15000. That
// makes 3000 shadows at most.
const int kShadowAddLast = 14996;

// Corner offsets (+X,+Z), (-X,+Z), (-X,-Z), (+X,-Z) turned by the heading.
void ShadowCorner(const t_Fgr* fgr, int i, float hx, float hz, float& ox, float& oz) {
  static const float kSx[4] = {1, -1, -1, 1}, kSz[4] = {1, 1, -1, -1};
  const float x = kSx[i] * hx, z = kSz[i] * hz;
  // Heading in degrees becomes radians with the sign turned. At 90 degrees the corner (5, 3) goes
  // to (-3, 5), so +X turns towards +Z.
  const float a = -fgr->nf[nf_Fgr_RotY] * 0.017453293f;
  const float c = std::cos(a), s = std::sin(a);
  ox = x * c + z * s;
  oz = -x * s + z * c;
}

void SetUV(int v, float u, float t) {
  if (v < 0 || v > opt_ShadowPoly_VtxBuf_Last) return;
  opt_ShadowPoly_UVBuf[v][0] = u;
  opt_ShadowPoly_UVBuf[v][1] = t;
}

// Centre (c) and corner (k) colours of the figure's kind, RGBA.
void KindColours(const t_Fgr* fgr, float c[4], float k[4]) {
  // Different centre and corner colours are blended across the triangles by GL, which gives the
  // shadow a gradient.
  const float* nf = fgr->nf;
  auto set = [](float* d, float r, float g, float b, float a) {
    d[0] = r, d[1] = g, d[2] = b, d[3] = a;
  };
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_OnlyDekor:
      set(c, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG], nf[nf_Fgr_ClrB], nf[nf_Fgr_ClrA]);
      set(k, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG], nf[nf_Fgr_ClrB], nf[nf_Fgr_ClrA]);
      break;
    // Takes the figure's own colour but ignores its alpha, unlike the decor case.
    case wrk_FishPoint:
      set(c, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG], nf[nf_Fgr_ClrB], 1);
      set(k, nf[nf_Fgr_ClrR], nf[nf_Fgr_ClrG], nf[nf_Fgr_ClrB], 1);
      break;
    case wrk_Spawner: case wrk_VragPushka: case wrk_Kubik: case wrk_Kubik_Spring:
    case wrk_Kubik_Harvi: case wrk_Stolb: case wrk_WallOBB: case wrk_Sfer: case wrk_Konus:
    case wrk_GabarMini: case wrk_GabarBolt: case wrk_GabarStop: case wrk_FishTarget:
      set(c, 0.2f, 0.2f, 0.2f, 1);
      set(k, 0.2f, 0.2f, 0.2f, 1);
      break;
    case wrk_GabarKlin:
      set(c, 0.4f, 0.3f, 0.35f, 0.8f);
      set(k, 0.2f, 0.2f, 0.2f, 1);
      break;
    case wrk_Kubik_Rnd:
      set(c, 0.4f, 0.5f, 0.5f, 1);
      set(k, 0.4f, 0.5f, 0.5f, 1);
      break;
    case wrk_Kubik_UniK:
      set(c, 0, 0.1f, 0.1f, 1);
      set(k, 0, 0.1f, 0.1f, 1);
      break;
    case wrk_GabarBriket:
      set(c, 0.6f, 0.6f, 0.6f, 1);
      if (fgr->n[n_Fgr_VersWrkIFC] == 1) set(k, 1, 0.7f, 0.7f, 0.85f);
      else set(k, 1, 1, 1, 0.85f);
      break;
    // Kinds without an entry get opaque white, so a new kind with a shadow needs its own case to
    // look different.
    default:
      set(c, 1, 1, 1, 1);
      set(k, 1, 1, 1, 1);
      break;
  }
}

void Corner(t_Fgr* fgr, int v, float u, float t) {
  SetUV(v, u, t);
  float c[4], k[4];
  KindColours(fgr, c, k);
  // ARGB_To takes alpha first while k is stored as RGBA, hence k[3] in front.
  ts_ShadowPoly::ARGB_To(v, k[3], k[0], k[1], k[2]);
}

}  // namespace

void opt_ShadowPoly_InitInd() {
  for (int k = 0; k < opt_ShadowPoly_Ind_FgrKlv; ++k) {
    // Four triangles share the centre vertex a. For k = 1, a is 6 and the indices are 6 7 10, 6 8
    // 7, 6 9 8, 6 10 9, all wound the same way. The pattern depends only on the place, so it can
    // be filled once and never touched when shadows move.
    const unsigned a = 1 + 5 * k;
    const unsigned v[12] = {a, a + 1, a + 4, a, a + 2, a + 1, a, a + 3, a + 2, a, a + 4, a + 3};
    for (int i = 0; i < 12; ++i) opt_ShadowPoly_Ind[12 * k + i] = v[i];
  }
}

// Only the counters restart. Places already stored in figures are not cleared here, and a figure
// that still holds one is updated by SetShadowPolyUni rather than added.
void opt_ShadowPoly_BeforeAdd() {
  opt_ShadowPoly_NowAddIn = 1;
  opt_ShadowPoly_Ind_DynDrawKlv = 0;
  opt_ShadowPoly_NowFreePlace = 0;
}

void Fgr_SetFindShadowBase(t_Fgr* fgr, float sizeX, float sizeZ, float lift) {
  // A negative shadow type opts the figure out, and nothing below may overwrite it.
  if (fgr == nullptr || fgr->n[n_Fgr_ShadowType] < 0) return;
  float hx = std::fabs(sizeX), hz = std::fabs(sizeZ);
  // The floor of 0.1 keeps the sizes above the 0.05 under which opt_ShadowPoly_Add treats them as
  // not set.
  if (hx < 0.1f) hx = 0.1f;
  if (hz < 0.1f) hz = 0.1f;
  fgr->nf[nf_Fgr_XShadowGbr] = hx;
  fgr->nf[nf_Fgr_ZShadowGbr] = hz;
  fgr->n[n_Fgr_ShadowType] = 1;
  const mV3 p = fgr->Pos(1);
  float h = 0;
  Land_Wld::OtrezY_PereAnBase(h, p, 300);
  if (fgr->pLink[0] != nullptr) h -= p.y;
  const float yc = h + lift;
  fgr->nf[nf_Fgr_YC_Shadow] = yc;
  for (int i = 0; i < 4; ++i) {
    float ox, oz;
    ShadowCorner(fgr, i, hx, hz, ox, oz);
    float hi = 0;
    const int found = Land_Wld::OtrezY_PereAnBase(hi, mV3(p.x + ox, yc, p.z + oz), 300);
    // Each corner follows its own ground height, so the shadow bends with the terrain. With lift
    // 0.15 and yc = 12.15, a corner over ground at 11 gets 11.15, and one where nothing is found
    // keeps 12.15.
    fgr->nf[nf_Fgr_Y1_Shadow + i] = found != 0 ? hi + lift : yc;
  }
}

// Probes the corners along the world axes without the heading. It also leaves n_Fgr_ShadowType
// alone and sets no lower limit on the size, unlike Fgr_SetFindShadowBase.
void Fgr_SetFindShadowBaseUniAxis(t_Fgr* fgr, float size, float lift) {
  if (fgr == nullptr || fgr->n[n_Fgr_ShadowType] < 0) return;
  const float hx = std::fabs(size), hz = hx;
  fgr->nf[nf_Fgr_XShadowGbr] = hx;
  fgr->nf[nf_Fgr_ZShadowGbr] = hz;
  const mV3 p = fgr->Pos(1);
  float h = 0;
  Land_Wld::OtrezY_PereAnBase(h, p, 300);
  const float yc = h + lift;
  fgr->nf[nf_Fgr_YC_Shadow] = yc;
  static const float kSx[4] = {1, -1, -1, 1}, kSz[4] = {1, 1, -1, -1};
  for (int i = 0; i < 4; ++i) {
    float hi = 0;
    const int found =
        Land_Wld::OtrezY_PereAnBase(hi, mV3(p.x + kSx[i] * hx, yc, p.z + kSz[i] * hz), 300);
    fgr->nf[nf_Fgr_Y1_Shadow + i] = found != 0 ? hi + lift : yc;
  }
}

// Chooses half sizes and lift by the figure's kind. Each early return leaves the figure's shadow
// fields as they were, so those variants gain no shadow here.
void ShadowParamsForWrk(t_Fgr* fgr) {
  if (fgr == nullptr || fgr->n[n_Fgr_ShadowType] < 0) return;
  const int sub = fgr->n[n_Fgr_VersWrkIFC];
  float sx = 0, sz = 0, lift = 0, extra = 0;
  auto set = [&](float a, float b, float l, float e) { sx = a, sz = b, lift = l, extra = e; };
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_VragPushka:
      if (fgr->n[n_Fgr_u7] != 0) return;
      set(15, 15, 0.3f, 0.08f);
      break;
    case wrk_Kubik: case wrk_Kubik_Rnd:
      if (sub >= 1000) return;
      set(3, 3, 0.15f, 0.05f);
      break;
    case wrk_Kubik_Spring:
      if (sub >= 1000) return;
      set(6, 6, 0.1f, 0.05f);
      break;
    case wrk_Kubik_UniK:
      if (sub >= 1000) return;
      set(1.75f, 1.75f, 0.15f, 0.05f);
      break;
    case wrk_Kubik_Harvi:
      if (sub >= 1000) return;
      set(7, 7, 0.15f, 0.05f);
      break;
    case wrk_Stolb:
      // Version 2 is the wide one, versions 3 to 6 are skipped, and the rest share 5.5.
      if (sub == 2) set(8, 8, 0.15f, 0.05f);
      else if (sub >= 3 && sub <= 6) return;
      else set(5.5f, 5.5f, 0.2f, 0.05f);
      break;
    case wrk_TelePort: set(8, 8, 0.2f, 0.075f); break;
    case wrk_GabarNorm: set(9, 9, 0.125f, 0.04f); break;
    case wrk_GabarMini: set(2, 2, 0.05f, 0.05f); break;
    case wrk_GabarKlin: {
      // The life step is tested before the version: at step 30 the version does not matter, at
      // step 40 versions 3 and 4 have sizes of their own, and at other steps only version 5 does.
      const int life = fgr->n[n_Fgr_LifeStep];
      if (life == 30) set(7, 7, 0.15f, 0.05f);
      else if (life == 40) {
        if (sub == 3) set(6.25f, 6.25f, 0.15f, 0.05f);
        else if (sub == 4) set(5, 5, 0.15f, 0.05f);
        else set(11, 5, 0.15f, 0.05f);
      } else if (sub == 5) set(6, 6, 0.1f, 0.05f);
      else set(8, 7, 0.15f, 0.05f);
      break;
    }
    case wrk_GabarBriket:
      if (sub == 1) set(5, 3, 0.07f, 0.02f);
      else if (sub == 2) set(2.5f, 2.5f, 0.05f, 0.02f);
      else set(4, 2, 0.07f, 0.02f);
      break;
    case wrk_GabarBolt: set(4, 4, 0.125f, 0.05f); break;
    case wrk_GabarStop: set(6, 3.25f, 0.15f, 0.05f); break;
    case wrk_FishTarget: set(8, 8, 0.1f, 0.1f); break;
    case wrk_FishPoint: set(8.7f, 8.7f, 0.04f, 0.16f); break;
    default: return;
  }
  Fgr_SetFindShadowBase(fgr, sx, sz, lift);
  // Only the centre is raised further, giving a very flat pyramid: for wrk_VragPushka over level
  // ground at 10, corners lie at 10.3 and the centre at 10.38. The base height was just written
  // anew, so repeated calls do not add up.
  fgr->nf[nf_Fgr_YC_Shadow] += extra;
}

void ts_ShadowPoly::ARGB_To(int index, float a, float r, float g, float b) {
  if (index < 0 || index > opt_ShadowPoly_VtxBuf_Last) return;
  float* c = opt_ShadowPoly_ClrBuf[index];
  c[0] = r, c[1] = g, c[2] = b, c[3] = a;
}

void ts_ShadowPoly::zVersh0(t_Fgr* fgr, int v) {
  SetUV(v, 0.5f, 0.5f);
  float c[4], k[4];
  KindColours(fgr, c, k);
  ARGB_To(v, c[3], c[0], c[1], c[2]);
}
// Corner numbers follow the order of ShadowCorner, +X+Z first, so texture coordinates and
// positions of a vertex belong together. Changing one order means changing the other.
void ts_ShadowPoly::zVersh1(t_Fgr* fgr, int v) { Corner(fgr, v, 1, 0); }
void ts_ShadowPoly::zVersh2(t_Fgr* fgr, int v) { Corner(fgr, v, 0, 0); }
void ts_ShadowPoly::zVersh3(t_Fgr* fgr, int v) { Corner(fgr, v, 0, 1); }
void ts_ShadowPoly::zVersh4(t_Fgr* fgr, int v) { Corner(fgr, v, 1, 1); }

void ts_ShadowPoly::FillVertexSbor(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const int a = fgr->n[n_Fgr_ShadowFanAgent];
  // Place 0 or below means none, and all five vertices must fit into the table.
  if (a <= 0 || a + 4 > opt_ShadowPoly_VtxBuf_Last) return;
  const float hx = fgr->nf[nf_Fgr_XShadowGbr], hz = fgr->nf[nf_Fgr_ZShadowGbr];
  // Position comes from the box, while heights come from the figure's stored shadow fields, so
  // those must be worked out first.
  const mV3& p = fgr->obb.pos;
  float* v = opt_ShadowPoly_VtxBuf[a];
  v[0] = p.x, v[1] = fgr->nf[nf_Fgr_YC_Shadow], v[2] = p.z;
  for (int i = 0; i < 4; ++i) {
    float ox, oz;
    ShadowCorner(fgr, i, hx, hz, ox, oz);
    float* w = opt_ShadowPoly_VtxBuf[a + 1 + i];
    w[0] = p.x + ox, w[1] = fgr->nf[nf_Fgr_Y1_Shadow + i], w[2] = p.z + oz;
  }
}

void ts_ShadowPoly::opt_ShadowPoly_Add(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  // Sizes this small count as not yet worked out; sizes set beforehand are kept.
  if (fgr->nf[nf_Fgr_XShadowGbr] < 0.05f || fgr->nf[nf_Fgr_ZShadowGbr] < 0.05f)
    ShadowParamsForWrk(fgr);
  if (fgr->n[n_Fgr_ShadowType] != 1) return;
  int place;
  // A reused place already has its 12 indices inside the drawn range, so neither counter moves.
  if (opt_ShadowPoly_NowFreePlace > 0) {
    place = opt_ShadowPoly_NowFreePlace;
    opt_ShadowPoly_NowFreePlace = 0;
  } else {
    // With the table full the figure simply goes without a shadow, and its stored place is left
    // unchanged.
    if (opt_ShadowPoly_NowAddIn > kShadowAddLast) return;
    place = opt_ShadowPoly_NowAddIn;
    opt_ShadowPoly_NowAddIn += 5;
    // The draw call takes the first indices of the table, so this count must grow in step with the
    // places handed out.
    opt_ShadowPoly_Ind_DynDrawKlv += 12;
  }
  fgr->n[n_Fgr_ShadowFanAgent] = place;
  FillVertexSbor(fgr);
  zVersh0(fgr, place);
  zVersh1(fgr, place + 1);
  zVersh2(fgr, place + 2);
  zVersh3(fgr, place + 3);
  zVersh4(fgr, place + 4);
}

void ts_ShadowPoly::opt_ShadowPoly_UpdVerts(t_Fgr* fgr) {
  if (fgr == nullptr || fgr->n[n_Fgr_ShadowType] != 1) return;
  const int a = fgr->n[n_Fgr_ShadowFanAgent];
  if (a <= 0 || a > kShadowAddLast) return;
  // Ground heights are searched again on each update, but colours and texture coordinates stay as
  // they were when the shadow was added.
  ShadowParamsForWrk(fgr);
  FillVertexSbor(fgr);
}

void SetShadowPolyUni(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const int kind = fgr->n[n_Fgr__Wrk];
  // The range test relies on the cube kinds being numbered in one run from wrk_Kubik to
  // wrk_Kubik_Harvi.
  if (kind >= wrk_Kubik && kind <= wrk_Kubik_Harvi && fgr->n[n_Fgr_VersWrkIFC] >= 1000) {
    fgr->n[n_Fgr_ShadowType] = 0;
    return;
  }
  if (fgr->n[n_Fgr_ShadowFanAgent] <= 0) ts_ShadowPoly::opt_ShadowPoly_Add(fgr);
  else ts_ShadowPoly::opt_ShadowPoly_UpdVerts(fgr);
}

// The place is handed back and the figure forgets it, so a later update of
// the figure cannot move the polygon of the place's next owner.
void opt_ShadowPoly_ShadowOff(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const int a = fgr->n[n_Fgr_ShadowFanAgent];
  if (a <= 0) return;
  // The indices are drawn as one unbroken run, so a single shadow cannot be left out; its vertices
  // are lifted by 9999 instead.
  for (int i = 0; i < 5 && a + i <= opt_ShadowPoly_VtxBuf_Last; ++i)
    opt_ShadowPoly_VtxBuf[a + i][1] += 9999;
  // Only one free place is remembered. If places 6 and 11 are given up in turn, 6 waits for the
  // next figure while 11 stays lifted and unused.
  if (opt_ShadowPoly_NowFreePlace == 0) opt_ShadowPoly_NowFreePlace = a;
  fgr->n[n_Fgr_ShadowFanAgent] = 0;
}

void opt_ShadowPoly_Draw() {
  // One shadow needs 12 indices, so a smaller count means there is nothing to draw.
  if (opt_ShadowPoly_Ind_DynDrawKlv <= 11) return;
  int klv = opt_ShadowPoly_Ind_DynDrawKlv;
  if (klv > opt_ShadowPoly_Ind_Last + 1) klv = opt_ShadowPoly_Ind_Last + 1;
  // Saves the caller's array pointers and enables, which are restored at the end.
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  glEnableClientState(GL_VERTEX_ARRAY);
  // These are addresses in program memory, so no vertex or index buffer object may be bound here,
  // or GL would read them as offsets.
  glVertexPointer(3, GL_FLOAT, 0, opt_ShadowPoly_VtxBuf);
  glEnableClientState(GL_COLOR_ARRAY);
  glColorPointer(4, GL_FLOAT, 0, opt_ShadowPoly_ClrBuf);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, 0, opt_ShadowPoly_UVBuf);
  NomBlend(38);
  Fog_ProcCase(11, 1, 0, 0, 0);
  Svet::ProcCase(0);
  Tex_KombiCase(1, 0, 39, -1, 0);
  // Shadows write no depth, so overlapping ones do not cut each other out. The depth mask is not
  // client state and has to be switched back by hand.
  glDepthMask(GL_FALSE);
  glDrawElements(GL_TRIANGLES, klv, GL_UNSIGNED_INT, opt_ShadowPoly_Ind);
  glDepthMask(GL_TRUE);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glPopClientAttrib();
}
