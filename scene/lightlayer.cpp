// The ground light layer (see lightlayer.h).
#include <GL/gl.h>

#include <cmath>

#include "app/globals.h"
#include "game/frame.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/pbuffer.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "sim/car.h"
#include "world/world.h"

// Paints a top view of the ground lighting around the camera into an off-screen buffer and copies
// it to a texture that ground objects take on texture unit 3. Scorch marks and trail marks sit in
// ring buffers that overwrite their oldest entry. Shadow casters are borrowed pointers, checked
// again when drawn. The layer box ties it together: casters are chosen by it, the painting is
// centred on it, and needSvetoLayer places the texture by it, so it should not move between
// painting and use.
int masSnarBoomLand_PrivNext = 0, masSnarBoomLand_PrivFirstFill = 0;
// Entries hold x, z, red and blue.
float masJetSled[masJetSled_Last + 1][4];
int masJetSledB[masJetSled_Last + 1];
int masJetSled_PrivNext = 0, masJetSled_PrivFirstFill = 0;
t_Fgr* masPointersFgrTeneKrugi[masPointersFgrTeneKrugi_Last + 1];
int masPointersFgrTeneKrugi_NowKlv = 0;
float Land0_s_coeff[4] = {Land0_coeff_init, 0, 0, 0};

namespace {
// Parking place for unused marks. The loops below run up to and including the fill index, which
// can be an entry not yet written, so its position must be far from any real mark.
const float kFar = 97500;
inline float clampF(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int shadowKind(const t_Fgr* f) {
  return f->WrkAs(wrk_Stolb) || f->WrkAs(wrk_GabarNorm) || f->WrkAs(wrk_GabarKlin) ||
         f->WrkAs(wrk_GabarStop);
}
}  // namespace

// ---- Scorch marks -----------------------------------------------------------

void masSnarBoomLand_Sbros() {
  masSnarBoomLand_PrivNext = masSnarBoomLand_PrivFirstFill = 0;
  for (mV3& m : masSnarBoomLand) m = mV3(kFar, 0, kFar);
}

// Finds a mark within 8.75 on both axes, a square and not a circle. This stops repeated hits on
// one place from using up the ring.
int masSnarBoomLand_ElemPere(float x, float z) {
  const float d = 8.75f;
  for (int i = 0; i <= masSnarBoomLand_PrivFirstFill && i <= masSnarBoomLand_Last; ++i) {
    const mV3& m = masSnarBoomLand[i];
    if (m.x >= x - d && m.x <= x + d && m.z >= z - d && m.z <= z + d) return 1;
  }
  return 0;
}

void masSnarBoomLand_AddElem(mV3 pos) {
  if (org2n[org2::SvetoKv_SnarBoomLand] == 0) return;
  if (masSnarBoomLand_ElemPere(pos.x, pos.z)) return;
  masSnarBoomLand[masSnarBoomLand_PrivNext] = pos;
  // Climbs to the last index and stays there, so once the ring has wrapped the loops cover all of
  // it.
  if (masSnarBoomLand_PrivFirstFill < masSnarBoomLand_Last) ++masSnarBoomLand_PrivFirstFill;
  ++masSnarBoomLand_PrivNext;
  if (masSnarBoomLand_PrivNext > masSnarBoomLand_Last) masSnarBoomLand_PrivNext = 0;
}

void masSnarBoomLand_Draw() {
  ColorMatF(0.7f, 0.35f, 0.25f, 0.3f);
  Tex_UnitSet(0, 0, 39);
  for (int i = 0; i <= masSnarBoomLand_PrivFirstFill && i <= masSnarBoomLand_Last; ++i)
    DrawAn1::QuadT2cntr(masSnarBoomLand[i], masSnarBoomLand_ElemRadius,
                        masSnarBoomLand_ElemRadius);
}

// ---- Jet trail --------------------------------------------------------------

void masJetSled_Sbros() {
  masJetSled_PrivNext = masJetSled_PrivFirstFill = 0;
  // A mark is accepted only while this is 0, so a reset holds the trail back.
  masJetSled_PrivMej = 2000;
  for (int i = 0; i <= masJetSled_Last; ++i) {
    masJetSledB[i] = 0;
    masJetSled[i][0] = masJetSled[i][1] = kFar;
    masJetSled[i][2] = masJetSled[i][3] = 0;
  }
}

int masJetSled_ElemPere(float x, float z) {
  const float d = 10.8f;
  for (int i = 0; i <= masJetSled_PrivFirstFill && i <= masJetSled_Last; ++i) {
    // The use count separates written slots from fresh ones, which are skipped.
    if (masJetSledB[i] == 0) continue;
    const float* e = masJetSled[i];
    if (e[0] >= x - d && e[0] <= x + d && e[1] >= z - d && e[1] <= z + d) return 1;
  }
  return 0;
}

void masJetSled_AddElem(float x, float z, float red, float blue) {
  if (org2n[org2::SvetoKv_JetSled] == 0) return;
  const t_Car& car = Rulo[Rulo_Player];
  const int gear = car.n[tCar::MoveMode];
  if (gear == 0 || gear == 4) return;
  if (masJetSled_PrivMej != 0) return;
  if (masJetSled_ElemPere(x, z)) return;
  // Set only after a mark has passed every test, so a rejected attempt does not lengthen the wait.
  masJetSled_PrivMej = 21;
  float* e = masJetSled[masJetSled_PrivNext];
  ++masJetSledB[masJetSled_PrivNext];
  e[0] = x;
  e[1] = z;
  // Braking replaces the caller's red with full red.
  e[2] = car.n[tCar::TormozMode] != 0 ? 1.0f : red;
  e[3] = blue;
  if (masJetSled_PrivFirstFill < masJetSled_Last) ++masJetSled_PrivFirstFill;
  ++masJetSled_PrivNext;
  if (masJetSled_PrivNext > masJetSled_Last) masJetSled_PrivNext = 0;
}

void masJetSled_Draw() {
  Tex_UnitSet(0, 0, 39);
  for (int i = 0; i <= masJetSled_PrivFirstFill && i <= masJetSled_Last; ++i) {
    const float* e = masJetSled[i];
    ColorMatF(0.7f, e[2], 0.4f, e[3]);
    mV3 c(e[0], 0, e[1]);
    DrawAn1::QuadT2cntr(c, masJetSled_ElemRadius, masJetSled_ElemRadius);
  }
}

// ---- Shadow circles ---------------------------------------------------------

void masPointersFgrTeneKrugi_ZeroInit() {
  for (t_Fgr*& f : masPointersFgrTeneKrugi) f = nullptr;
  masPointersFgrTeneKrugi_NowKlv = 0;
}

// A full list, an object already listed, an unsuitable kind, or a place outside the layer box
// leaves the list unchanged.
void masPointersFgrTeneKrugi_Add(t_Fgr* fgr) {
  if (fgr == nullptr || masPointersFgrTeneKrugi_NowKlv > masPointersFgrTeneKrugi_Last) return;
  for (int i = 0; i < masPointersFgrTeneKrugi_NowKlv; ++i)
    if (masPointersFgrTeneKrugi[i] == fgr) return;
  if (!shadowKind(fgr)) return;
  const mV3& p = fgr->obb.pos;
  if (!gt3D::Kubs_XZ_Pere(p.x, p.z, SveKvad_box.x, SveKvad_box.z, SveKvad_box.GetHalfX() + 1))
    return;
  masPointersFgrTeneKrugi[masPointersFgrTeneKrugi_NowKlv++] = fgr;
}

// Turns distance into a grey level that grows away from the spot. Radius 30 and length 20 give
// 0.3, while length 5 gives 0.075 and is raised to 0.1.
float DstSvetikDarkShadowKmpnt(const t_SvetLand* spot, mV3 v) {
  if (spot == nullptr) return 0.35f;
  if (spot->radius <= 0) return 0.25f;
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return clampF(len / static_cast<float>(spot->radius) * 0.45f, 0.1f, 0.45f);
}

void masPointersFgrTeneKrugi_Draw(const t_SvetLand* spot) {
  if (spot == nullptr) return;
  Tex_UnitSet(0, 0, 39);
  const int n = masPointersFgrTeneKrugi_NowKlv;
  for (int i = 0; i < n && i <= masPointersFgrTeneKrugi_Last; ++i) {
    t_Fgr* f = masPointersFgrTeneKrugi[i];
    // A freed or reused slot casts nothing.
    if (f == nullptr || !f->isOK() || !shadowKind(f)) continue;
    const float fr = f->nf[nf_Fgr_FreeRadius];
    const mV3 piv = f->obb.pos;
    // The object is lifted to the spot's height, so the reach test compares horizontal distance
    // only. The grey level further down uses the true distance, height included.
    const mV3 at(piv.x, spot->centre.y, piv.z);
    const mV3 d = at - spot->centre;
    const float reach = fr + static_cast<float>(spot->radius);
    if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) continue;
    const mV3 v = piv - spot->centre;
    // A spot this close to the object's centre gives no clear side for a shadow to fall on.
    if (gt3D::Absolute(v.x) + gt3D::Absolute(v.z) <= fr) continue;
    const float l = std::sqrt(v.x * v.x + v.z * v.z);
    if (l < 0.000001f) continue;  // right under the spot (a negative radius): no direction
    const float g = DstSvetikDarkShadowKmpnt(spot, v);
    ColorMatF(0.5f, g, g, g);
    // The circle is pushed away from the light by the object's radius. With the spot at x 0, the
    // object at x 10 and a radius of 3, its centre is at x 13.
    mV3 c = piv + mV3(v.x / l, 0, v.z / l) * fr;
    DrawAn1::QuadT2cntr(c, 2 * fr, 2 * fr);
  }
}

// ---- Spots from lights ------------------------------------------------------

int SveKrugNormVwsLand(int& radius, mV3 pos) {
  // Shrinks the radius in place by the height above ground and 1 more: radius 20 at height 6
  // becomes 13. With no ground in reach it returns 0 and leaves the radius alone. Since the probe
  // reaches 2 past the radius, the result can be zero or negative.
  float h = 0;
  if (!Land_Wld::OtrezY_PereAnBase(h, pos, static_cast<float>(radius) + 2)) return 0;
  radius = static_cast<int>(static_cast<float>(radius) - (pos.y - h) - 1);
  return 1;
}

void PeregonSvetikTo_LandSvetik() {
  const int n = NowIn_masSvetik < masSvetik_Last ? NowIn_masSvetik : masSvetik_Last;
  for (int i = 1; i <= n; ++i) {
    const t_Svet& s = masSvetik[i];
    // In OpenGL a light with w 0 is directional and has no position to project onto the ground.
    if (s.w < 0.5f) continue;
    const mV3 pos(s.x, s.y, s.z);
    // A range of 50 starts as radius 20, before the height is taken off.
    int radius = static_cast<int>(static_cast<float>(s.range) / 2.5f);
    if (!SveKrugNormVwsLand(radius, pos)) continue;
    Add_LandSvetikPro(pos, radius, 42, clampF(s.diffuse[0], 0.55f, 0.9f),
                      clampF(s.diffuse[1], 0.55f, 0.9f), clampF(s.diffuse[2], 0.55f, 0.9f), 0.2f);
  }
}

// ---- The layer box and pass ---------------------------------------------------

void SveKvad_box_UpdPos() {
  if (Camera1 == nullptr) return;
  SveKvad_box.SinhroToPivot(Camera1->m_vPosition.x, Camera1->m_vPosition.y,
                            Camera1->m_vPosition.z);
}

void SveKvad_box_InitAfterArenaStart() {
  // Half size 500 makes the box 1000 wide, the same extent as the flat view in
  // PixBuf_RenderSveKvad. The two have to change together.
  SveKvad_box.SetHalfs(500, 500, 500);
  SveKvad_box_UpdPos();
}

void PixBuf_RenderSveKvad() {
  // Without the off-screen buffer the layer stays the neutral grey it was made with.
  if (!PixBuf512_1.Valid) return;
  PixBuf512_1.Activate();
  const int w = PixBuf512_1.Width, h = PixBuf512_1.Height;
  // A scissor box or colour mask left from earlier drawing would also restrict glClear.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.5f, 0.5f, 0.5f, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetVPortFlat(1000, 1000, 0, 0, w, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // OpenGL applies the rotation to a point first, turning (x, y, z) into (x, -z, y). The shift
  // then brings the box centre to the origin, so world z runs down the picture.
  glTranslatef(-SveKvad_box.x, SveKvad_box.z, 0);
  glRotatef(90, 1, 0, 0);
  // With depth off, the order of drawing decides what lies on top: light spots, then scorch marks,
  // the trail, and shadows last.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  Svet::ProcCase(0);
  glDisable(GL_TEXTURE_2D);
  NomBlend(34);
  const int n = NowIn_masLandSvetik < masLandSvetik_Last ? NowIn_masLandSvetik : masLandSvetik_Last;
  for (int i = 1; i <= n; ++i) {
    t_SvetLand& s = masLandSvetik[i];
    ColorMatF(s.alpha, s.r, s.g, s.b);
    Tex_UnitSet(0, 0, static_cast<unsigned>(s.picture < 0 ? 0 : s.picture));
    DrawAn1::QuadT2cntr(s.centre, static_cast<float>(s.radius), static_cast<float>(s.radius));
  }
  if (org2n[org2::SvetoKv_SnarBoomLand] != 0) {
    NomBlend(38);
    masSnarBoomLand_Draw();
  }
  if (org2n[org2::SvetoKv_JetSled] != 0) {
    NomBlend(34);
    masJetSled_Draw();
  }
  if (org2n[org2::SvetoKv_FgrTeneKrugi] != 0) {
    NomBlend(org2n[org2::SvetoKv_FgrTeneKruBlend]);
    // Each spot casts its own circle from an object in reach, so one object can have several.
    for (int i = 1; i <= n; ++i) masPointersFgrTeneKrugi_Draw(&masLandSvetik[i]);
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  Begin2D(0, w, 0, h);
  ColorMatF(1, 1, 1, 1);
  NomBlend(38);
  Tex_UnitSet(0, 0, 10);
  DrawQuad2D(0, 0, static_cast<float>(w), static_cast<float>(h));
  End2D();
  glEnable(GL_TEXTURE_2D);
  texSveKvad.Bind();
  // The copy has to come before Deactivate, while the buffer is still the one being read. It is
  // cut to the smaller of the two sizes, since OpenGL rejects a region larger than the texture.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w < texSveKvad.Width ? w : texSveKvad.Width,
                      h < texSveKvad.Height ? h : texSveKvad.Height);
  PixBuf512_1.Deactivate();
}

// Returns 1 when the layer was attached. Unit 3 then stays set up with its texture matrix moved,
// so the caller must undo that after drawing the object.
int needSvetoLayer(const Box0* layer, const Box0* object) {
  if (layer == nullptr || object == nullptr) return 0;
  if (org2n[org2::ProbLand0_UseTex4] == 0 || !PixBuf512_1.Valid) return 0;
  // With half sizes of 40 for the object and 500 for the layer, the reach is 40 + 625 = 665 on
  // each axis.
  const float reach = object->GetHalfX() + 1.25f * layer->GetHalfX();
  if (gt3D::Absolute(object->x - layer->x) > reach || gt3D::Absolute(object->z - layer->z) > reach) return 0;
  if (!TexUnit(3, 1)) return 0;
  OGL::TexCoord_KlientOFF(3);
  TexUnit(3, 1);
  texSveKvad.Bind();
  tk_CmbSc(5, 0, 100, 100);
  tk0_(107, 200, 100, 202);
  tk1_(104, 200, 104, 202);
  USet_DoCombine();
  // Coordinates are generated from object space, so the offset between the two centres goes into
  // the matrix. Equal centres give 0.5, 0.5, the middle of the texture. The z sign is opposite
  // because the picture was painted with z running down.
  OGL::Tex_PushMatrix_Trans(0.5f - (layer->x - object->x) * Land0_coeff_init,
                            0.5f + (layer->z - object->z) * Land0_coeff_init);
  OGL::Tex2DGenTC_ObjXZ(Land0_s_coeff, Land0_t_coeff);
  return 1;
}
