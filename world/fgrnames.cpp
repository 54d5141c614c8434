// Figure names, the editor selection and the editor's small helpers.
#include "world/fgrnames.h"

#include <GL/gl.h>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/box.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "world/fgr.h"
#include "world/lineika.h"

// Serves the level editor with names for kind codes, the current and previous selection, a
// draw-distance test and a blinking colour mask. Both selection setters first hand the current
// figure over as the old one, then replace it and clear the test lines. The blink is a shared
// countdown, lowered by one function and turned into glColorMask channels by another.
const char* FgrNameFromWrk(int kind) {
  if (kind == wrk_WayWFly) return "no_name";
  for (const t_WrkName& w : WrkNameTable)
    if (w.wrk == kind) return w.name;
  return "no_name";
}

int NomForFgr_n_OK(int index) { return index >= 0 && index <= n_Fgr_Last ? 1 : 0; }
int NomForFgr_nf_OK(int index) { return index >= 0 && index <= nf_Fgr_Last ? 1 : 0; }

t_Fgr* FgrGlobManipul_Sel = nullptr;
t_Fgr* FgrGlobManipul_OldSel = nullptr;
t_Fgr* FgrGlobManipul_LastAdmin = nullptr;

namespace {

// Must run before the selection is replaced. With nothing selected the older record stays, so
// resetting twice keeps the last real selection.
void HandOverOldSel() {
  if (FgrGlobManipul_Sel == nullptr) return;
  PosManipul_OldSel = FgrGlobManipul_Sel->Pos(1);
  FgrGlobManipul_OldSel = FgrGlobManipul_Sel;
}

void ClearTestLines() {
  TBufClear(0, TestCar_1TBuf);
  TBufClear(0, TestCar_2TBuf);
}

}  // namespace

void FgrGlobManipul_Sel_Reset() {
  HandOverOldSel();
  FgrGlobManipul_Sel = nullptr;
  ClearTestLines();
}

void FgrGlobManipul_Sel_Set(t_Fgr* fgr) {
  HandOverOldSel();
  FgrGlobManipul_Sel = fgr;
  if (org2n[org2::Ed_LastAdminAutoLink] > 0 && FgrGlobManipul_LastAdmin != nullptr &&
      fgr != nullptr && !fgr->WrkAsAdmin())
    FgrGlobManipul_LastAdmin->LinkNorm(-1, fgr);
  ClearTestLines();
}

// Figures with a distance below 50 pass without a camera. Beyond that the test is a square, not a
// circle: d = 100 around x = 300 accepts eye x from 200 to 400.
int Edit_DstEndAlfaOK(const t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  if (org2n[org2::DrawEditHelpLines]) return 1;
  const float d = fgr->nf[nf_Fgr_DstEndAlfa];
  if (d < 50) return 1;
  if (Camera1 == nullptr) return 0;
  const mV3 p = fgr->Pos(1);
  const mV3& eye = Camera1->m_vPosition;
  return PointInRect2D(eye.x, eye.z, p.x - d, p.z - d, 2 * d, 2 * d);
}

int GetOffNextColorMaskForEdit_tt2 = 3500;

void GetOffNextColorMaskForEdit_tt2_Upd() {
  GetOffNextColorMaskForEdit_tt2 -= gFrameTime;
  if (GetOffNextColorMaskForEdit_tt2 <= 0) GetOffNextColorMaskForEdit_tt2 = 3500;
}

// The countdown falls, so a cycle shows full colour from 3500 to 1500, then blue, green and red
// for about 500 ms each; the 8 keeps alpha on throughout.
int GetOffNextColorMaskForEdit_Bits(int t) {
  if (t <= 499) return 1 | 8;
  if (t <= 999) return 2 | 8;
  if (t <= 1499) return 4 | 8;
  return 15;
}

void GetOffNextColorMaskForEdit() {
  const int b = GetOffNextColorMaskForEdit_Bits(GetOffNextColorMaskForEdit_tt2);
  glColorMask((b & 1) ? GL_TRUE : GL_FALSE, (b & 2) ? GL_TRUE : GL_FALSE,
              (b & 4) ? GL_TRUE : GL_FALSE, GL_TRUE);
}

Fgr_xLineika* Glob_GetVVodaPointerByIndex(int group) {
  switch (group) {
    case VVodaID_Plato: return &Plato;
    case VVodaID_i1_m0: return &i1_m0;
    case VVodaID_Zon: return &Zon;
    case VVodaID_Kub: return &Kub;
    case VVodaID_Fish: return &Fish;
    case VVodaID_Holm: return &Holm;
    case VVodaID_FgrWarFly: return &FgrWarFly;
    case VVodaID_i1_m1: return &i1_m1;
    default: return nullptr;
  }
}
