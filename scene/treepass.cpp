// Trees: queued by the world update, ordered far to near in square rings
// round the camera, drawn after the translucent orders.
#include <GL/gl.h>

#include "foundation/box.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/light.h"
#include "render/material.h"
#include "render/mdlgru.h"
#include "scene/scene.h"
#include "world/fgr.h"

// Trees are collected in the first list, ordered into the second and drawn from there with
// blending, so far ones have to come before near ones. The sort takes the nearest trees first and
// fills the second list from its top slot downwards; drawing then walks upwards, from far to near.
// With sorting switched off, the first list is drawn as queued. Ring sizes must be set before the
// first sort, and each round runs as clear, add, sort, draw.
t_Fgr* masPFgrAlfaTree1[masPFgrAlfaTree_Last + 1];
t_Fgr* masPFgrAlfaTree2[masPFgrAlfaTree_Last + 1];
int masPFgrAlfaTree_NowKlv = 0, masPFgrAlfaTree_StartOfsForDraw = 0,
    masPFgrAlfaTree_EdgeOfsForDraw = 0, masPFgrAlfaTree_WOSort = 0;
float masAlfaTreeGabarSort[100], masAlfaTreeGabarSortHf[100];

void masAlfaTreeGabarSortX_Init() {
  for (int i = 0; i <= masAlfaTreeGabarSort_Last; ++i) {
    // Full widths of the squares: ring 0 is 10 wide with half 5, ring 1 is 20 wide with half 10.
    masAlfaTreeGabarSort[i] = 10.0f * (i + 1);
    masAlfaTreeGabarSortHf[i] = masAlfaTreeGabarSort[i] / 2;
  }
}

void masPFgrAlfaTree_ZeroInit() {
  for (int i = 0; i <= masPFgrAlfaTree_Last; ++i) masPFgrAlfaTree1[i] = masPFgrAlfaTree2[i] = nullptr;
  masPFgrAlfaTree_NowKlv = 0;
  masPFgrAlfaTree_StartOfsForDraw = masPFgrAlfaTree_EdgeOfsForDraw = 0;
}

void masPFgrAlfaTree_Add(t_Fgr* fgr) {
  // A full queue drops further trees silently. Slot 0 stays unused because the count is raised
  // before storing.
  if (masPFgrAlfaTree_NowKlv >= masPFgrAlfaTree_Last) return;
  ++masPFgrAlfaTree_NowKlv;
  masPFgrAlfaTree1[masPFgrAlfaTree_NowKlv] = fgr;
}

void masPFgrAlfaTree_Sort() {
  if (masPFgrAlfaTree_NowKlv <= 0) return;
  const int end = masPFgrAlfaTree_NowKlv + 1;
  if (org2n[org2::AlfaTreeNoSort] != 0) {
    masPFgrAlfaTree_WOSort = 1;
    masPFgrAlfaTree_StartOfsForDraw = 1;
    masPFgrAlfaTree_EdgeOfsForDraw = end;
    return;
  }
  masPFgrAlfaTree_WOSort = 0;
  // Both offsets start one past the last slot, an empty range; the start then moves down with each
  // tree placed.
  masPFgrAlfaTree_EdgeOfsForDraw = masPFgrAlfaTree_Last + 1;
  masPFgrAlfaTree_StartOfsForDraw = masPFgrAlfaTree_Last + 1;
  int e = masPFgrAlfaTree_Last, ring = 0;
  bool takeAll = false;
  const mV3 cam = Camera1 != nullptr ? Camera1->m_vPosition : mV3();
  // Trees 3, 12 and 40 units away along x are taken by the squares with halves 5, 15 and 40, and
  // so drawn as 40, 12, 3. Trees caught by the same square keep no distance order among
  // themselves.
  for (;;) {
    bool seen = false;
    const float half = masAlfaTreeGabarSortHf[ring], size = masAlfaTreeGabarSort[ring];
    for (int j = 1; j < end; ++j) {
      t_Fgr* f = masPFgrAlfaTree1[j];
      if (f == nullptr) continue;
      seen = true;
      const mV3 p = f->Pos(1);
      if (takeAll || PointInRect2D(p.x, p.z, cam.x - half, cam.z - half, size, size) != 0) {
        masPFgrAlfaTree2[e] = f;
        // Clearing the slot keeps the tree from being taken again by a larger square, and lets the
        // loop end once all slots are empty.
        masPFgrAlfaTree1[j] = nullptr;
        masPFgrAlfaTree_StartOfsForDraw = e;
        --e;
      }
    }
    if (!seen) break;
    // After the largest square has been tried, one more pass takes whatever is left, so distant
    // trees are still drawn and the loop is sure to end.
    if (ring > 98) takeAll = true;
    else ++ring;
  }
}

// The matrix calls apply to the mesh in reverse: it is scaled, then turned about y, then moved.
// The texture push and pop have to stay paired.
void masPFgrAlfaTree_DrawFgr(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  ColorMatF(1, fgr->nf[nf_Fgr_ClrR], fgr->nf[nf_Fgr_ClrG], fgr->nf[nf_Fgr_ClrB]);
  FgrDraw_Sbor::TexStd1_MixPush(fgr, fgr->n[n_Fgr_DvigSrc], fgr->n[n_Fgr_DvigNom]);
  glPushMatrix();
  fgr->GLTrans2();
  glTranslatef(fgr->nf[nf_Fgr_DkrTX], fgr->nf[nf_Fgr_DkrTY], fgr->nf[nf_Fgr_DkrTZ]);
  FgrDraw_Sbor::SvetStd(fgr);
  glRotatef(fgr->nf[nf_Fgr_RotY], 0, 1, 0);
  glScalef(fgr->nf[nf_Fgr_DkrSX], fgr->nf[nf_Fgr_DkrSY], fgr->nf[nf_Fgr_DkrSZ]);
  _Mesh_Sbor::DrawMesh_Uni(MdlGVBO[0].Get_pMesh(fgr->n[n_Fgr_Mesh]), 1, 0, 0, 0);
  glPopMatrix();
  FgrDraw_Sbor::TexStd1_MixPop();
}

void masPFgrAlfaTree_Draw() {
  if (masPFgrAlfaTree_NowKlv <= 0) return;
  Fog_ProcCase(11, 1, 0, 0, 0);
  NomBlend(38);
  // Culling is off so that both faces of a tree's surfaces show, and the alpha test drops pixels
  // at or below 0.45. Both states are reversed at the end.
  glDisable(GL_CULL_FACE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.45f);
  RenderSys2::Bind_MGru(0, 0);
  // Trees queued but not sorted leave both offsets at 0 after a clear; lo then becomes 1, hi stays
  // 0 and nothing is drawn.
  int lo = masPFgrAlfaTree_StartOfsForDraw, hi = masPFgrAlfaTree_EdgeOfsForDraw;
  if (lo < 1) lo = 1;
  if (hi > masPFgrAlfaTree_Last + 1) hi = masPFgrAlfaTree_Last + 1;
  t_Fgr* const* list = masPFgrAlfaTree_WOSort != 0 ? masPFgrAlfaTree1 : masPFgrAlfaTree2;
  for (int i = lo; i < hi; ++i) {
    t_Fgr* f = list[i];
    if (f != nullptr && Fru1.Box0_InFrustum(&f->box) != 0) masPFgrAlfaTree_DrawFgr(f);
  }
  RenderSys2::BindClear_MGru();
  glEnable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
}
