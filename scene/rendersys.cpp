// Render-order queues, marker queues, model-group binding and the late pass.
#include <GL/gl.h>
#include <GL/glext.h>

#include "app/globals.h"
#include "foundation/box.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "render/viewport.h"
#include "scene/scene.h"
#include "world/world.h"

// Collects draw orders and marker positions during a frame and later plays them back in a fixed
// order, opaque before translucent. Sbros_NowIn empties the queues, callers then take slots and
// fill them, and _RunAll draws what was filed. The orders it draws come from the group 0 queues,
// run between Bind_MGru and BindClear_MGru, which share the open-binding flag and the current
// group number. Slots are reused without being cleared, so a field the filer does not set still
// holds the value of an earlier order.
typeZakazRenderMVBO::typeZakazRenderMVBO()
    : fgr(nullptr), meshNom(0), fogCase(0), svetCase(0), blendNom(0), matMode(1), posMode(0),
      posX(0), posY(0), posZ(0), clrR(0), clrG(0), clrB(0), clrA(0), texMode(0), texA(0),
      texB(0), texC(0), rotMode(0), scaleMode(0), rotA(0), rotB(0), rotC(0), scaleX(0),
      scaleY(0), scaleZ(0), drawKind(0), noCull(0) {}

// Resets the mode switches, so a reused slot falls back to a standard, untextured, unrotated and
// unscaled draw. matMode, the colour, the texture numbers and the angles are not touched; a caller
// that turns on a mode must also set the values this mode reads.
void typeZakazRenderMVBO::SetSvo(t_Fgr* f, const int& mesh, const int& fog, const int& svet,
                                 const int& blend, const int& pos, const float& x,
                                 const float& y, const float& z) {
  drawKind = 0;
  fgr = f;
  meshNom = mesh;
  fogCase = fog;
  svetCase = svet;
  blendNom = blend;
  posMode = pos;
  posX = x;
  posY = y;
  posZ = z;
  texMode = 0;
  rotMode = 0;
  scaleMode = 0;
  noCull = 0;
}

// Must follow SetSvo, which puts rotMode back to 0. The angles are in degrees: a turns about X, b
// about Y and c about Z. The standard run reads only those its mode needs, so mode 1 uses b alone.
void typeZakazRenderMVBO::SetRotSvo(int mode, float a, float b, float c) {
  rotMode = mode;
  rotA = a;
  rotB = b;
  rotC = c;
}

// One element more than the limit, because the marker queues count from 1 and leave element 0
// unused.
mV3 TorusDbl_[TorusDbl_Last + 1];
int TorusDbl_int[TorusDbl_Last + 1][3];
mV3 KubRndAir_[KubRndAir_Last + 1];
int GlobPriv_FgrPartVBO = 0;

int RenderSys2::NowIn_RS2_M0Z = 0, RenderSys2::NowIn_RS2_M0ZAlf = 0, RenderSys2::NowIn_RS2_M1Z = 0,
    RenderSys2::NowIn_RS2_M1ZAlf = 0, RenderSys2::NowIn_RS2_M2Z = 0,
    RenderSys2::NowIn_RS2_M2ZAlf = 0;
int RenderSys2::TorusDbl_Now = 0, RenderSys2::KubRndAir_Now = 0;
int RenderSys2::bindUseVBO = 0;

// Only the counters go to zero; the records keep their contents and their figure pointers. Nothing
// reads a slot above its counter, so stale pointers are not followed.
void RenderSys2::Sbros_NowIn() {
  TorusDbl_Now = 0;
  KubRndAir_Now = 0;
  NowIn_RS2_M0Z = 0;
  NowIn_RS2_M0ZAlf = 0;
  NowIn_RS2_M1Z = 0;
  NowIn_RS2_M1ZAlf = 0;
  NowIn_RS2_M2Z = 0;
  NowIn_RS2_M2ZAlf = 0;
}

namespace {

// The counter is the index of the last slot handed out, and it moves only on success. With last =
// 850 and counter = 849 the caller gets slot 850; the next call computes 851, returns null and
// leaves the counter at 850. A full queue therefore drops the order, and callers must test for
// null.
typeZakazRenderMVBO* takeSlot(typeZakazRenderMVBO* queue, int& counter, int last, t_Fgr* f) {
  if (f == nullptr) return nullptr;
  const int k = counter + 1;
  if (k > last) return nullptr;
  counter = k;
  return &queue[k];
}

// Translation to the figure's drawing position.
void transFgr(const t_Fgr* f) { f->GLTrans(); }

void transOffset(const t_Fgr* f) {
  glTranslatef(f->nf[nf_Fgr_DkrTX], f->nf[nf_Fgr_DkrTY], f->nf[nf_Fgr_DkrTZ]);
}

// The range is that of group 0 only, whichever group's queue the order came from.
int groupMeshOK(int n) { return n >= 0 && n < MdlGVBO[0].MeshKlv ? 1 : 0; }

// Model group 0 can be drawn: meshes and arrays in memory or in buffers.
int group0Drawable() {
  const typeMdlGruVBO& g = MdlGVBO[0];
  // Both runs test this before they start, which also guarantees that mesh 0 exists as the
  // fallback for a bad mesh number.
  if (g.MeshKlv <= 0 || g.mMesh == nullptr) return 0;
  return g.mVert != nullptr || g.VertBuf_VBO_ID != 0 ? 1 : 0;
}

void drawGroup0Mesh(int n, int keepTC0, int keepTC1) {
  _Mesh_Sbor::DrawMesh_Uni(MdlGVBO[0].Get_pMesh(n), keepTC0, keepTC1, 0, 0);
}

// Texture set-up of an order; the coordinate arrays kept for units 0 and 1.
void orderTextures(const typeZakazRenderMVBO* z, int alter, int& tc0, int& tc1) {
  t_Fgr* f = z->fgr;
  tc0 = 0;
  tc1 = 0;
  // tc0 and tc1 tell the mesh draw which texture coordinate arrays to keep, so they are 1 only
  // where a unit really reads stored coordinates. Mode 1 pushes state, so each call must be paired
  // with orderTexturesUndo on the same order while texMode is unchanged.
  switch (z->texMode) {
    case 1:
      FgrDraw_Sbor::TexStd1_MixPush(f, f->n[n_Fgr_DvigSrc], f->n[n_Fgr_DvigNom]);
      tc0 = f->n[n_Fgr_Tex1] >= 0 ? 1 : 0;
      tc1 = f->n[n_Fgr_Tex2] >= 0 ? 1 : 0;
      break;
    case 2:
      // The alternative run draws mode 2 without textures; texA and texB count only in the
      // standard run.
      if (alter) {
        Tex_KombiCase(0, -1, 0, -1, 0);
      } else {
        Tex_KombiCase(1, z->texA, z->texB, -1, 0);
        tc0 = 1;
      }
      break;
    case 10:
      Tex_KombiCase(1, 0, f->n[n_Fgr_Tex1], -1, 0);
      tc0 = 1;
      break;
    case 101:
      // Both units are cleared first, then unit 0 is set alone. The sphere map generates its
      // coordinates, so tc0 stays 0.
      Tex_KombiCase(0, -1, 0, -1, 0);
      USet_UnitSet(0, z->texA, z->texB, z->texC);
      OGL::EnSferMapSlo(0);
      break;
    default:
      Tex_KombiCase(0, -1, 0, -1, 0);
      break;
  }
}

void orderTexturesUndo(const typeZakazRenderMVBO* z) {
  if (z->texMode == 1) FgrDraw_Sbor::TexStd1_MixPop();
  else if (z->texMode == 101) OGL::DisSferMapSlo(0);
}

void runOne(typeZakazRenderMVBO* z) {
  if (z->fgr == nullptr) return;
  // Kinds 2 and 3 use just the figure and ignore the mesh, material and placement in the order. An
  // unknown kind is drawn as a standard order.
  switch (z->drawKind) {
    case 1: RenderSys2::RunSetupModelE1_VBO_Alter1(z); break;
    case 2: FgrDraw_Sbor::KubikNorm(z->fgr, 1); break;
    case 3: FgrDraw_Sbor::Kubik_Rnd_(z->fgr, 1); break;
    case -1: break;
    default: RenderSys2::RunSetupModelE1_VBO(z); break;
  }
}

}  // namespace

typeZakazRenderMVBO* RenderSys2::M0Z_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M0Z, NowIn_RS2_M0Z, RS2_M0Z_Last, f);
}
typeZakazRenderMVBO* RenderSys2::M0ZAlf_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M0ZAlf, NowIn_RS2_M0ZAlf, RS2_M0ZAlf_Last, f);
}
typeZakazRenderMVBO* RenderSys2::M1Z_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M1Z, NowIn_RS2_M1Z, RS2_M1Z_Last, f);
}
typeZakazRenderMVBO* RenderSys2::M1ZAlf_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M1ZAlf, NowIn_RS2_M1ZAlf, RS2_M1ZAlf_Last, f);
}
typeZakazRenderMVBO* RenderSys2::M2Z_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M2Z, NowIn_RS2_M2Z, RS2_M2Z_Last, f);
}
typeZakazRenderMVBO* RenderSys2::M2ZAlf_GetNextOK(t_Fgr* f) {
  return takeSlot(RS2_M2ZAlf, NowIn_RS2_M2ZAlf, RS2_M2ZAlf_Last, f);
}

typeZakazRenderMVBO* RenderSys2::XGetNextOK(int group, int alpha, t_Fgr* f) {
  if (f == nullptr) return nullptr;
  switch (group) {
    case 0: return alpha ? M0ZAlf_GetNextOK(f) : M0Z_GetNextOK(f);
    case 1: return alpha ? M1ZAlf_GetNextOK(f) : M1Z_GetNextOK(f);
    case 2: return alpha ? M2ZAlf_GetNextOK(f) : M2Z_GetNextOK(f);
    default: return nullptr;
  }
}

typeZakazRenderMVBO* RenderSys2::_NextZkz(int group, int alpha, t_Fgr* f, int meshNom,
                                          int fogCase, int svetCase, int blendNom, int posMode,
                                          float x, float y, float z) {
  typeZakazRenderMVBO* o = XGetNextOK(group, alpha, f);
  if (o == nullptr) return nullptr;
  o->SetSvo(f, meshNom, fogCase, svetCase, blendNom, posMode, x, y, z);
  o->matMode = 1;
  return o;
}

// Everything but the kind and the figure is left from the slot's last use. That is enough for
// kinds 2 and 3 in an opaque queue, but for kind 1 the caller must set the presets and modes too,
// and in a translucent queue blendNom and noCull are read for every kind.
typeZakazRenderMVBO* RenderSys2::_NextZkzOnlyAlter(int group, int alpha, int drawKind, t_Fgr* f) {
  typeZakazRenderMVBO* o = XGetNextOK(group, alpha, f);
  if (o == nullptr) return nullptr;
  o->drawKind = drawKind;
  o->fgr = f;
  return o;
}

void RenderSys2::TorusDbl_TryAdd(const mV3& pos, int a, int b, int c) {
  // The last accepted entry is number TorusDbl_Last: with 18 stored the next goes to index 19, and
  // with 19 stored the marker is silently dropped.
  if (TorusDbl_Now > TorusDbl_Last - 1) return;
  ++TorusDbl_Now;
  TorusDbl_[TorusDbl_Now] = pos;
  TorusDbl_int[TorusDbl_Now][0] = a;
  TorusDbl_int[TorusDbl_Now][1] = b;
  TorusDbl_int[TorusDbl_Now][2] = c;
}

void RenderSys2::KubRndAir_TryAdd(const mV3& pos) {
  if (KubRndAir_Now > KubRndAir_Last - 1) return;
  ++KubRndAir_Now;
  KubRndAir_[KubRndAir_Now] = pos;
}

void RenderSys2::TorusDblRunNorm() {
  if (TorusDbl_Now <= 0) return;
  const int last = TorusDbl_Now < TorusDbl_Last ? TorusDbl_Now : TorusDbl_Last;
  // The torus arrays are bound once for the whole queue and released after the loop, outside any
  // model-group binding.
  if (!_Torus_Sbor::Bind_RAM()) return;
  NomBlend(0);
  ColorMatF(1, 1, 1, 1);
  Fog_ProcCase(11, 1, 0, 0, 0);
  for (int i = 1; i <= last; ++i) {
    glPushMatrix();
    glTranslatef(TorusDbl_[i].x, TorusDbl_[i].y, TorusDbl_[i].z);
    _Torus_Sbor::_DrawDblTorus(TorusDbl_int[i][0], TorusDbl_int[i][1], TorusDbl_int[i][2]);
    glPopMatrix();
  }
  _Torus_Sbor::BindClear();
}

void RenderSys2::KubRndAir_Run() {
  if (KubRndAir_Now <= 0) return;
  const int last = KubRndAir_Now < KubRndAir_Last ? KubRndAir_Now : KubRndAir_Last;
  // The cubes are still tested against the depth buffer but do not write to it, so they cannot
  // hide one another or what is drawn later. Depth writing must be back on before returning.
  glDepthMask(GL_FALSE);
  NomBlend(34);
  ColorMatF(0.5f, 0.8f, 0.9f, 0.9f);
  Tex_KombiCase(1, 0, 35, -1, 0);
  Svet::ProcCase(0);
  for (int i = 1; i <= last; ++i) {
    glPushMatrix();
    // Height offset, turn and scale are shared values, so all air cubes bob, spin and pulse in
    // step.
    glTranslatef(KubRndAir_[i].x, KubRndAir_[i].y + KubikRnd_UpDn.value, KubRndAir_[i].z);
    glRotatef(Kubiki_RndKubKrsl.value, 0, 1, 0);
    glScale1f(KubikRnd_Scale.value);
    // With the flag at 1, GL generates the sphere-map coordinates and the mesh needs none of its
    // own; otherwise DrawMesh_SferTC draws the same mesh 6.
    if (GlobPriv_FgrPartVBO == 1) {
      OGL::EnSferMapSlo(0);
      drawGroup0Mesh(6, 0, 0);
      OGL::DisSferMapSlo(0);
    } else {
      _Mesh_Sbor::DrawMesh_SferTC(6);
    }
    glPopMatrix();
  }
  glDepthMask(GL_TRUE);
}

// Opaque things come first so that their depth is in place when the translucent ones are blended
// over them. The group binding is opened and closed separately for each of the two order runs,
// since the tori and the other steps between them set up their own drawing.
void RenderSys2::_RunAll(int forceRAM) {
  RunAllZakaz(0, forceRAM);
  TorusDblRunNorm();
  if (org2n[org2::GrasRVisHafKvad] != 0) GrassPiv_DrawAll_Kamni(org2n[org2::GrasRVisHafKvad]);
  Flare_Sbor::FlareChain_TryExe();
  RunAllZakaz(1, forceRAM);
  masPFgrAlfaTree_Draw();
  if (org2n[org2::GrassVisHafKvad] != 0) GrassPiv_DrawAll_Kust(org2n[org2::GrassVisHafKvad]);
  for (int i = 0; i <= 5; ++i) MuS.Spr[i].Draw();
}

void RenderSys2::RunAllZakaz(int alpha, int forceRAM) {
  StartOfClearDraw1();
  // Must be set before the runs, because KubRndAir_Run chooses its drawing path by it. It follows
  // forceRAM alone and stays 1 even when Bind_MGru falls back to memory arrays.
  GlobPriv_FgrPartVBO = forceRAM == 0 ? 1 : 0;
  Bind_MGru(0, forceRAM);
  if (alpha != 0) {
    Run_DrawGhostsModelsVBO();
  } else {
    Run_DrawModelsVBO();
    KubRndAir_Run();
  }
  BindClear_MGru();
}

void RenderSys2::Run_DrawModelsVBO() {
  if (NowIn_RS2_M0Z <= 0 || !group0Drawable()) return;
  const int last = NowIn_RS2_M0Z < RS2_M0Z_Last ? NowIn_RS2_M0Z : RS2_M0Z_Last;
  for (int i = 1; i <= last; ++i) {
    // Repeated for each order so that blending changed by the previous one does not carry over.
    NomBlend(0);
    runOne(&RS2_M0Z[i]);
  }
}

void RenderSys2::Run_DrawGhostsModelsVBO() {
  if (NowIn_RS2_M0ZAlf <= 0 || !group0Drawable()) return;
  const int last = NowIn_RS2_M0ZAlf < RS2_M0ZAlf_Last ? NowIn_RS2_M0ZAlf : RS2_M0ZAlf_Last;
  glDepthMask(GL_FALSE);
  for (int i = 1; i <= last; ++i) {
    typeZakazRenderMVBO* z = &RS2_M0ZAlf[i];
    const int cullOff = z->noCull != 0;
    // Culling is expected to be on when the loop starts: it is switched back on after an order
    // with noCull, not restored to an earlier state.
    if (cullOff) glDisable(GL_CULL_FACE);
    NomBlend(z->blendNom);
    runOne(z);
    if (cullOff) glEnable(GL_CULL_FACE);
  }
  glDepthMask(GL_TRUE);
}

void RenderSys2::RunSetupModelE1_VBO(typeZakazRenderMVBO* z) {
  t_Fgr* f = z->fgr;
  Fog_ProcCase(z->fogCase, 1, 0, 0, 0);
  if (z->matMode == 1) FgrSet_MatStd(f);
  else if (z->matMode != 2) ColorMatF(z->clrA, z->clrR, z->clrG, z->clrB);
  int tc0 = 0, tc1 = 0;
  orderTextures(z, 0, tc0, tc1);
  glPushMatrix();
  // Mode 1 ignores the figure's own position. The offset modes differ in when the offset is
  // applied: 2 before the lights are set, 22 after the lights but before the turn, 23 after the
  // turn, so that it rotates with the figure. With offset (1, 0, 0) and rotB = 90, mode 22 shifts
  // by (1, 0, 0) and mode 23 by (0, 0, -1).
  if (z->posMode == 1) {
    glTranslatef(z->posX, z->posY, z->posZ);
  } else {
    transFgr(f);
    if (z->posMode == 2) transOffset(f);
  }
  Svet::ProcCase(z->svetCase);
  if (z->posMode == 22) transOffset(f);
  // GL applies the last call to the vertices first, so a mode 3 mesh is turned about Z, then X,
  // then Y.
  if (z->rotMode >= 1 && z->rotMode <= 3) {
    glRotatef(z->rotB, 0, 1, 0);
    if (z->rotMode >= 2) glRotatef(z->rotA, 1, 0, 0);
    if (z->rotMode == 3) glRotatef(z->rotC, 0, 0, 1);
  }
  if (z->posMode == 23) transOffset(f);
  if (z->scaleMode == 1) glScalef(z->scaleX, z->scaleY, z->scaleZ);
  else if (z->scaleMode == 2) glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
  else if (z->scaleMode == 101) glScale1f(Mut_PumpScale.value);
  // A negative number takes the figure's own mesh, and a number outside the group becomes mesh 0,
  // so something is still drawn.
  int mesh = z->meshNom < 0 ? f->n[n_Fgr_Mesh] : z->meshNom;
  if (!groupMeshOK(mesh)) mesh = 0;
  drawGroup0Mesh(mesh, tc0, tc1);
  glPopMatrix();
  orderTexturesUndo(z);
}

void RenderSys2::RunSetupModelE1_VBO_Alter1(typeZakazRenderMVBO* z) {
  t_Fgr* f = z->fgr;
  Fog_ProcCase(z->fogCase, 1, 0, 0, 0);
  // Differs from the standard run: here only matMode 0 takes the order's colour, and 2 also binds
  // the standard material. Alpha is fixed at 1 and clrA is not read.
  if (z->matMode != 0) FgrSet_MatStd(f);
  else ColorMatF(1, z->clrR, z->clrG, z->clrB);
  int tc0 = 0, tc1 = 0;
  orderTextures(z, 1, tc0, tc1);
  glPushMatrix();
  transFgr(f);
  Svet::ProcCase(z->svetCase);
  // The box's inner matrix goes on after the translation, so the turns and scales below act in the
  // box's own axes.
  f->obb.PushInerMatrix();
  switch (z->rotMode) {
    case 1001:
      glRotatef(90, 1, 0, 0);
      glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
      break;
    case 1002:
      glRotatef(f->nf[nf_Fgr_DkrRotY], 0, 1, 0);
      glRotatef(f->nf[nf_Fgr_DkrRotX], 1, 0, 0);
      break;
    case 1003: break;
    default: glRotatef(90, 1, 0, 0); break;
  }
  if (z->scaleMode == 1001) glScalef(f->nf[nf_Fgr_DkrSX], f->nf[nf_Fgr_DkrSY], f->nf[nf_Fgr_DkrSZ]);
  int mesh = z->meshNom < 0 ? f->n[n_Fgr_Mesh] : z->meshNom;
  if (!groupMeshOK(mesh)) mesh = 0;
  drawGroup0Mesh(mesh, tc0, tc1);
  // The extra mesh is drawn under the same matrix, so it inherits the turn and, with scaleMode
  // 1001, the main mesh's scale. Mode 1002 scales the extra mesh only. Its colour comes from the
  // figure and it has no textures.
  if (f->n[n_Fgr_ShowExtraCase] != 0) {
    if (z->scaleMode == 1002) glScalef(f->nf[nf_Fgr_x4], f->nf[nf_Fgr_x5], f->nf[nf_Fgr_x6]);
    ColorMatF(1, f->nf[nf_Fgr_x1], f->nf[nf_Fgr_x2], f->nf[nf_Fgr_x3]);
    Tex_KombiCase(0, -1, 0, -1, 0);
    const int extra = f->n[n_Fgr_ExtraMesh1];
    if (groupMeshOK(extra)) drawGroup0Mesh(extra, 0, 0);
  }
  f->obb.PopInerMatrix();
  glPopMatrix();
  orderTexturesUndo(z);
}

void RenderSys2::FgrSet_MatStd(t_Fgr* f) {
  if (f == nullptr) return;
  // Slot 0 or below means no material, and a failed lookup is treated the same way: the figure's
  // plain colour is used.
  const int slot = f->n[n_Fgr_MatRS1];
  Material_RS* m = slot > 0 ? MatRS_Get(slot) : nullptr;
  if (m != nullptr)
    Material_RS::BindAlter(*m, 1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
  else
    ColorMatF(1, f->nf[nf_Fgr_ClrR], f->nf[nf_Fgr_ClrG], f->nf[nf_Fgr_ClrB]);
}

void RenderSys2::Bind_MGru(int group, int forceRAM) {
  if (group == Glob_D1g || group < 0 || group >= kMdlGruSlots) return;
  if (group == 1 && org2n[org2::NeedLoadEtapMeshOK] == 0) return;
  // Bindings do not nest. A refused call changes nothing, so the pointers of the binding already
  // open stay in force.
  if (org2n[org2::GL_PushClientAll] != 0) return;
  // Saves the client array state so that BindClear_MGru can undo whatever the pointer set-up
  // changes; the flag below records that one pop is owed.
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  org2n[org2::GL_PushClientAll] = 1;
  Glob_D1g = group;
  if (org2n[org2::UseVBO] == 0) forceRAM = 1;
  if (forceRAM != 0) {
    MdlGVBO[group].SetPointerRAM();
    bindUseVBO = 0;
    priv_DrawMeshWayVBO = 0;
  } else {
    bindUseVBO = MdlGVBO[group].SetPointerVBO();
    priv_DrawMeshWayVBO = 1;
  }
}

void RenderSys2::BindClear_MGru() {
  // Does nothing when no binding is open, which keeps the pop matched to its push even after a
  // refused Bind_MGru.
  if (org2n[org2::GL_PushClientAll] == 0) return;
  org2n[org2::GL_PushClientAll] = 0;
  glPopClientAttrib();
  // Without this, the next Bind_MGru for the same group would be refused as already bound.
  Glob_D1g = -1;
  if (org2n[org2::UseVBO] > 0 && bindUseVBO != 0) {
    bindUseVBO = 0;
    if (glx2::glBindBufferARB != nullptr) {
      glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
      glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
  }
}

void BunkerDrawProc() {
  static const float halfSkovor = 13.5f;
  const float G_BunkerBoxTorusUp = 32;
  const Box0& b = G_BunkerBox;
  StartOfClearDraw1();
  ColorMatF(1, 0.9f, 0.56f, 0.5f);
  Tex_KombiCase(1, 0, 28, 0, 46);
  Fog_ProcCase(11, 1, 0, 0, 0);
  mV3 plate(b.x, b.y + 1, b.z);
  DrawAn1::QuadT2cntr(plate, halfSkovor, halfSkovor);
  // The torus is only queued here and appears when TorusDblRunNorm runs, so this must be called
  // after the counters are zeroed and before _RunAll.
  if (G_BunkerIsOpen != 0)
    RenderSys2::TorusDbl_TryAdd(mV3(b.x, b.y + G_BunkerBoxTorusUp, b.z), 5, 3, 4);
  if (NeedEditorHelpLines(nullptr)) {
    NomBlend(0);
    Tex_KombiCase(0, -1, 0, -1, 0);
    ColorMatF(1, 0, 0, 0);
    DrawAn1::AnKubik(b.x, b.y, b.z, 2);
    NomBlend(34);
    ColorMatF(0.5f, 0.5f, 0.5f, 0.5f);
    Box0_Draw1(&b);
  }
}
