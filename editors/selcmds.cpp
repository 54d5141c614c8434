// Commands on the selected figure: typed input, copies from the previous
// selection, templates, colour, position tools, texture swap, delete, save.
#include "editors/selcmds.h"

#include <cmath>
#include <vector>

#include "app/globals.h"
#include "app/resources.h"
#include "app/window.h"
#include "editors/editors.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/tbuf.h"
#include "scene/scenery.h"
#include "sim/sim.h"
#include "world/fgr.h"
#include "world/fgrnames.h"
#include "world/lineika.h"
#include "world/placement.h"

// Starts one below the first slot in use because command 277 raises it before use: the first
// export goes to 18, and after 25 it returns to 18.
int GenClr_LoopSlotsColorDlg = 17;

namespace {

// Pairs a command id with the text shown in the F7 status line.
struct KmdName {
  int id;
  const char* name;
};

// Used for display only: a command runs whether or not it has a row. 263 and 264, for example, run
// and are shown as "<?>".
const KmdName kNames[] = {
    {260, " input  n[XX]  (F2)"},
    {261, " input  nf[XX] (F3)"},
    {262, " \xCA\xE0\xEC\xE5\xF0\xF3 \xED\xE0 \xED\xE5\xE3\xEE (lock) "},
    {265, " CentrXZ OnLandYch "},
    {266, "\xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2 "
          "\xD8\xE0\xE1\xEB\xEE\xED \xC2\xEE\xE5\xE2\xEE\xE4\xFB"},
    {267, "\xCA\xEE\xEF\xE8\xF0 \xE8\xE7 "
          "\xD8\xE0\xE1\xEB\xEE\xED\xE0 \xC2\xEE\xE5\xE2\xEE\xE4\xFB"},
    {268, "MeshNom (hold M add + or -)"},
    {269, "\xD6\xE2\xE5\xF2 RGB ColorDialog"},
    {270, "\xD1\xF2\xE5\xF0\xE5\xF2\xFC \xF4\xE8\xE3\xF3\xF0\xF3 ..."},
    {271, " .SavePos for UnDoMove"},
    {272, " .SetPos from UnDoMove"},
    {273, " .SetPos from PredSelected"},
    {274, " .SetX  from  PredSelected"},
    {275, " .SetY  from  PredSelected"},
    {276, " .SetZ  from  PredSelected"},
    {277, "\xD6\xE2\xE5\xF2 Export To ColorDialog"},
    {278, "n[] & nf[]  from  Pred (if same wrk)"},
    {279, "Clon Pred (if same wrk) (base-copy)"},
    {280, "\xD0\xE5\xE6\xE8\xEC \xE7\xE0\xF5\xE2\xE0\xF2\xE0 "
          "\xF6\xE2\xE5\xF2\xE0 (\xF6.\xFD\xEA\xF0)"},
    {281, "Start-LapOFF (exe in 1 GameUpd)"},
    {282, "\xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2  _RotShab"},
    {283, "\xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2  _GbrShab"},
    {284, "\xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2  _DkrShab"},
    {285, "\xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2  _ClrShab"},
    {286, "fromWal LookAt)(M\xF3\xE2 \xCA\xF3\xE4\xE0)(reSpwn vec"},
    {287, "fromWal Point)(M\xF3\xE2 \xC2\xEE\xE7\xE2\xF0\xE0\xF2)(Rail Out"},
    {288, "nf_x123  \xE2\xEC\xE5\xF1\xF2\xEE nf_ClrRGB"},
    {290, "SferKurPos   as  SelFgr   NewPos"},
    {291, "Rot  from  Pred"},
    {292, "Clr  from  Pred"},
    {293, "n[]  from  Pred (if same wrk)"},
    {294, "nf[]  from  Pred (if same wrk)"},
    {295, "Rand +-0.04  for Color SelFgr"},
    {296, "Rand +-0.1    for Color SelFgr"},
    {299, "Rand +-0.25   for Color SelFgr"},
    {300, "Swap (Tex1 & Tex2 All Props)"},
    {301, "Save SelFgr   a_sys/selfgr"},
};

// Ed1_DeleteFgr walks this list to find children and links, so a collection left out would keep
// pointers to a deleted figure.
Fgr_xLineika* const kStageColls[] = {&i1_m0, &i1_m1, &Zon,       &Kub,    &Fish,
                                     &Plato, &Holm,  &FgrWarFly, &Fgr_Vr1};

// The previous selection when it has the selection's kind.
t_Fgr* SameKindOld(const t_Fgr* sel) {
  // The result can be sel itself when both selection pointers name one figure; the copy commands
  // test for that separately.
  t_Fgr* old = FgrGlobManipul_OldSel;
  return old != nullptr && old->WrkAs(sel->n[n_Fgr__Wrk]) ? old : nullptr;
}

// Undo places saved by command 271, one for each figure it was given; moves
// and world updates leave them alone.
struct UndoPlace {
  // Used only as a key to compare, so an entry may outlive its figure without being followed.
  const t_Fgr* fgr;
  int logIndex;  // the figure's, so that a slot filled by a later stage load has none
  mV3 pos;
};
// The list is created on first use and lives until the program ends; entries go only through
// ForgetUndoPlace.
std::vector<UndoPlace>& UndoPlaces() {
  static std::vector<UndoPlace> places;
  return places;
}
// The result points into the vector, so use it before anything adds or removes an entry.
const UndoPlace* UndoPlaceOf(const t_Fgr* f) {
  for (const UndoPlace& u : UndoPlaces())
    if (u.fgr == f && u.logIndex == f->logIndex) return &u;
  return nullptr;
}
// Matches by pointer alone, unlike UndoPlaceOf, so it also removes an entry left by an earlier
// figure in the same slot. Command 271 calls it before adding, which keeps one entry per pointer
// at most and lets the search stop at the first hit.
void ForgetUndoPlace(const t_Fgr* f) {
  std::vector<UndoPlace>& v = UndoPlaces();
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].fgr == f) {
      v.erase(v.begin() + static_cast<long>(i));
      return;
    }
}

// Pivot and box centre to p, leaving the undo position alone.
void PlaceAt(t_Fgr* f, const mV3& p) {
  // The two positions are separate copies and must be written together, or the box would stay
  // behind the pivot.
  f->obb.pos = p;
  f->box.x = p.x;
  f->box.y = p.y;
  f->box.z = p.z;
}

// Makes sel the template of its own collection, replacing the one before. Collections without a
// template here, i1_m1 and Plato among them, change nothing. The pointer refers to the live
// figure, which is why Ed1_DeleteFgr clears these slots.
void SetVvodaShab(t_Fgr* sel) {
  t_Fgr** slot = nullptr;
  switch (sel->n[n_Fgr_VVodaID]) {
    case VVodaID_i1_m0: slot = &FgrGlob_i1_m0Shab; break;
    case VVodaID_Zon: slot = &FgrGlob_ZonShab; break;
    case VVodaID_Kub: slot = &FgrGlob_KubShab; break;
    case VVodaID_Fish: slot = &FgrGlob_FishShab; break;
    case VVodaID_Holm: slot = &FgrGlob_HolmShab; break;
    case VVodaID_FgrWarFly: slot = &FgrGlob_FgrWarFlyShab; break;
    case VVodaID_Fgr_Vr1: slot = &FgrGlob_Vr1Shab; break;
    default: return;
  }
  *slot = sel;
}

// Each channel gets its own draw, so the hue can shift as well as the brightness. The loop relies
// on the red, green and blue entries being consecutive; alpha is left out.
void RandColor(t_Fgr* sel, float range, int steps) {
  for (int i = nf_Fgr_ClrR; i <= nf_Fgr_ClrB; ++i)
    FloAddPro(sel->nf[i], Rand2F(-range, range, steps), 0.0f, 1.0f);
}

template <class T>
void Swap(T& a, T& b) {
  const T t = a;
  a = b;
  b = t;
}

// No entry occurs in two swaps, so their order does not matter and running the command twice
// restores the figure.
void SwapTexPairs(t_Fgr* f) {
  int* n = f->n;
  float* nf = f->nf;
  Swap(n[118], n[119]);
  Swap(n[120], n[121]);
  Swap(n[122], n[123]);
  Swap(nf[61], nf[63]);
  Swap(nf[62], nf[64]);
  Swap(nf[65], nf[67]);
  Swap(nf[66], nf[68]);
  Swap(nf[69], nf[70]);
  Swap(n[92], n[94]);
  Swap(n[93], n[95]);
}

// Index of the first of three consecutive nf entries that commands 269 and 277 write and read as a
// colour; command 288 switches between the two places. The random colour commands and 292 ignore
// this and use nf_Fgr_ClrR.
int ColorBase() { return org2n[org2::EdFgr_ColorTo_x123] != 0 ? nf_Fgr_x1 : nf_Fgr_ClrR; }

}  // namespace

const char* CharStr_KmdName_ForSelFgr(int id) {
  for (const KmdName& k : kNames)
    if (k.id == id) return k.name;
  return "<?>";
}

// The order matters: the shadow goes while the figure is still intact, children let go of their
// parent, and the figure is marked dead before links to dead figures are swept. The slot itself is
// not freed, so a pointer left behind would later show whatever figure reuses it.
void Ed1_DeleteFgr(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  if (fgr->n[n_Fgr_ShadowFanAgent] > 0) opt_ShadowPoly_ShadowOff(fgr);
  for (Fgr_xLineika* c : kStageColls) {
    if (c->fgr == nullptr) continue;
    for (int i = 0; i <= c->capacity; ++i)
      if (c->fgr[i].pLink[0] == fgr) c->fgr[i].Clear_pLinkParent();
  }
  ForgetUndoPlace(fgr);
  fgr->n[n_Fgr_Active] = 0;
  fgr->n[n_Fgr_Status] = 0;
  for (Fgr_xLineika* c : kStageColls) c->ClearLinksToDeadFgrs();
  // Runs while the selection still points at the figure; the loop below then clears the remaining
  // editor pointers, templates included.
  if (FgrGlobManipul_Sel == fgr) FgrGlobManipul_Sel_Reset();
  t_Fgr** refs[] = {&FgrGlobManipul_Sel, &FgrGlobManipul_OldSel, &FgrGlobManipul_LastAdmin,
                    &Edit_TempPFgr, &Edit_Camera1ViewOnFgr, &FgrGlob_RotShab, &FgrGlob_GbrShab,
                    &FgrGlob_DkrShab, &FgrGlob_ClrShab, &FgrGlob_i1_m0Shab, &FgrGlob_ZonShab,
                    &FgrGlob_KubShab, &FgrGlob_FishShab, &FgrGlob_HolmShab,
                    &FgrGlob_FgrWarFlyShab, &FgrGlob_Vr1Shab};
  // The array holds the addresses of the pointers, so this clears the globals themselves. A new
  // global that remembers a figure belongs in that array.
  for (t_Fgr** r : refs)
    if (*r == fgr) *r = nullptr;
}

// The id is stored for the F7 repeat and shown before the selection is tested, so both happen even
// when nothing is selected. The typed-input commands 260, 261 and 268 only set a code in
// Glob_vvodF, and only while it is -1, so input in progress goes on.
void partWPUM_ProcMsgForSelFgr(unsigned id) {
  Fgr_RepeatKmdForSel_KMD = int(id);
  TBufUpdate(0, testTriug_3TBuf, "F7 K%d: %s <Sel", int(id), CharStr_KmdName_ForSelFgr(int(id)));
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr) return;
  float* nf = sel->nf;
  switch (id) {
    case 260:
      if (Glob_vvodF == -1) Glob_vvodF = -102;
      break;
    case 261:
      if (Glob_vvodF == -1) Glob_vvodF = -103;
      break;
    case 262:
      Camera1_LookToFlag = 1;
      Edit_Camera1ViewOnFgr = sel;
      break;
    case 263: Edit_TrySetOporaToSel(); break;
    case 264: Edit_TrySetOporaFrustumToSel(); break;
    case 265: org2n[org2::Manipul_CentrXZ_OnLandYch] = 1; break;
    case 266:
      // Kinds that WrkForShab_Blok reports do not become templates; 282..284 apply the same test,
      // while the colour template of 285 accepts any kind.
      if (!WrkForShab_Blok(sel)) SetVvodaShab(sel);
      break;
    case 267: IFC_KlonAutoVVoda(sel); break;
    case 268:
      if (Glob_vvodF == -1) Glob_vvodF = -104;
      break;
    case 269: {
      // The GenClr globals carry the colour, and the figure is written only when the call answers
      // non-zero.
      if (GetNewColor(GenClrR, GenClrG, GenClrB, 0)) {
        const int b = ColorBase();
        nf[b] = GenClrR;
        nf[b + 1] = GenClrG;
        nf[b + 2] = GenClrB;
      }
      break;
    }
    case 270: Ed1_DeleteFgr(sel); break;
    case 271:
      if (!sel->isChild()) {
        // Dropping the old entry first means a second save replaces the place instead of adding
        // one that the search would never reach.
        ForgetUndoPlace(sel);
        UndoPlaces().push_back({sel, sel->logIndex, sel->obb.pos});
      }
      break;
    case 272:
      if (!sel->isChild()) {
        // The entry stays after use, so the figure can be returned to the same place repeatedly.
        // Without a saved place nothing moves.
        if (const UndoPlace* u = UndoPlaceOf(sel)) PlaceAt(sel, u->pos);
      }
      break;
    case 273:
    case 274:
    case 275:
    case 276: {
      if (sel->isChild()) break;
      // Starts from the figure's own position and replaces the chosen axes; 273 replaces all
      // three. With the figure at (1, 2, 3) and the stored position (7, 8, 9), command 275 gives
      // (1, 8, 3). The source is PosManipul_OldSel, so the previous figure itself is not read.
      mV3 p = sel->obb.pos;
      if (id == 273 || id == 274) p.x = PosManipul_OldSel.x;
      if (id == 273 || id == 275) p.y = PosManipul_OldSel.y;
      if (id == 273 || id == 276) p.z = PosManipul_OldSel.z;
      PlaceAt(sel, p);
      break;
    }
    case 277: {
      const int b = ColorBase();
      GenClrR = nf[b];
      GenClrG = nf[b + 1];
      GenClrB = nf[b + 2];
      // Successive exports move through slots 18..25, so the last eight colours remain; the ninth
      // export overwrites the first.
      if (++GenClr_LoopSlotsColorDlg > 25) GenClr_LoopSlotsColorDlg = 18;
      GetNewColor(GenClrR, GenClrG, GenClrB, GenClr_LoopSlotsColorDlg);
      break;
    }
    case 278:
    case 279:
    case 293:
    case 294: {
      t_Fgr* old = SameKindOld(sel);
      if (old == nullptr || old == sel) break;
      // The two exclusions decide what is copied: 293 takes n alone, 294 nf alone, and 278 and 279
      // take both, with 279 adding the base part. The kinds must match.
      if (id != 294) sel->CopyOther_n(old);
      if (id != 293) sel->CopyOther_nf(old);
      if (id == 279) sel->CopyBaseFrom(old);
      break;
    }
    case 280: SwapIntFlg(org2n[org2::Manipul_UpdateColorFromCEkr]); break;
    case 281: {
      const t_Fgr* l2 = sel->Get_pLink(2);
      // Does something only for an LZon figure whose link 2 exists and is a LapGate; other
      // selections are left alone.
      if (sel->WrkAs(wrk_LZon) && l2 != nullptr && l2->WrkAs(wrk_LapGate))
        FgrUpd_Sbor::LZonOff_FirstLinkLoopChain(sel);
      break;
    }
    case 282:
      if (!WrkForShab_Blok(sel)) FgrGlob_RotShab = sel;
      break;
    case 283:
      if (!WrkForShab_Blok(sel)) FgrGlob_GbrShab = sel;
      break;
    case 284:
      if (!WrkForShab_Blok(sel)) FgrGlob_DkrShab = sel;
      break;
    case 285: FgrGlob_ClrShab = sel; break;
    case 286: {
      // The target entries have two meanings. WarFly, WarBall and WallOBB store a level unit
      // direction from the figure to the cursor; the remaining kinds store the cursor point
      // itself. An offset of (3, 5, 4) loses its height, has length 5 and is stored as (0.6, 0,
      // 0.8).
      const int k = sel->n[n_Fgr__Wrk];
      if (k == wrk_VragPushka || k == wrk_TelePort || k == wrk_GabarKlin) break;
      if (k == wrk_WarFly || k == wrk_WarBall || k == wrk_WallOBB) {
        mV3 d = SpawnItemPivot - sel->Pos(1);
        d.y = 0;
        // A cursor straight above or below gives no direction: keep the old one.
        if (std::sqrt(d.x * d.x + d.z * d.z) < 1e-6f) break;
        d = gt3D::Normalize(d);
        nf[nf_Fgr_TargetX] = d.x;
        nf[nf_Fgr_TargetY] = 0;
        nf[nf_Fgr_TargetZ] = d.z;
      } else {
        nf[nf_Fgr_TargetX] = SpawnItemPivot.x;
        nf[nf_Fgr_TargetY] = SpawnItemPivot.y;
        nf[nf_Fgr_TargetZ] = SpawnItemPivot.z;
      }
      break;
    }
    case 287: {
      // The exclusions differ from 286: a TelePort is accepted here, and a VragPushka only when
      // its n_Fgr_VersWrkIFC is 3.
      const int k = sel->n[n_Fgr__Wrk];
      if (k == wrk_GabarKlin) break;
      if (k == wrk_VragPushka && sel->n[n_Fgr_VersWrkIFC] != 3) break;
      nf[nf_Fgr_GlobP1X] = SpawnItemPivot.x;
      nf[nf_Fgr_GlobP1Y] = SpawnItemPivot.y;
      nf[nf_Fgr_GlobP1Z] = SpawnItemPivot.z;
      break;
    }
    case 288: SwapIntFlg(org2n[org2::EdFgr_ColorTo_x123]); break;
    case 290: sel->SetPos(SpawnItemPivot.x, SpawnItemPivot.y, SpawnItemPivot.z); break;
    case 291:
    case 292: {
      // No kind test here, unlike 278 and 279, so rotation and colour can pass between figures of
      // different kinds. Both ends of the range are included, so 292 copies alpha as well.
      const t_Fgr* old = FgrGlobManipul_OldSel;
      if (old == nullptr) break;
      const int from = id == 291 ? nf_Fgr_RotX : nf_Fgr_ClrR;
      const int to = id == 291 ? nf_Fgr_RotZ : nf_Fgr_ClrA;
      for (int i = from; i <= to; ++i) nf[i] = old->nf[i];
      break;
    }
    case 295: RandColor(sel, 0.04f, 40); break;
    case 296: RandColor(sel, 0.1f, 20); break;
    case 299: RandColor(sel, 0.25f, 10); break;
    case 300: SwapTexPairs(sel); break;
    case 301: Ed1_SaveResult(sel->SaveBin("selfgr"), "selfgr"); break;
    default: break;
  }
}
