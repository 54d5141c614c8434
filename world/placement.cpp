// Position, rotation and template setters, cloning and ground placement.
#include "world/placement.h"

#include "app/globals.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "scene/terrain.h"
#include "world/world.h"

// Fills in a figure's place, turn, size, decor and colour, clones one figure into another and sets
// figures down on the support below them. The copying setters share a pattern: a source passed
// with a non-zero mode, else FgrGlobManipul_OldSel when its org2n option is on, else the fields
// stay. The ground path runs from InitFromCode_SetToOpora through the kind check and the height
// search to the visibility anchor and the shadow polygon. A figure has two boxes, obb and box,
// which have to be kept in step. The kind in n[n_Fgr__Wrk] steers cloning and ground placement, so
// it must be set beforehand.
int GP_RunTimeSpawn = 0;
float IFC_UniSetVertRotY_predUg = 0;

namespace {
// orgFn entries of the editor's placement offset.
const int orgF_Ed_PosOldPlusX = 51, orgF_Ed_PosOldPlusY = 52, orgF_Ed_PosOldPlusZ = 53;

// Both boxes take the new point before FgrGrid_Touch, so the grid is told of a figure whose obb
// and box already agree.
void PivotTo(t_Fgr* f, const mV3& p) {
  f->obb.pos = p;
  f->box.SinhroToPivot(p.x, p.y, p.z);
  FgrGrid_Touch(f);
}
}  // namespace

void Ed_ModeInfo(int ms, const char* text) {
  TBufUpdate(0, Edit_ModeInfo_TBuf, "%s", text);
  Edit_ModeInfo_Upd = ms;
}

void IFC_UniSetPos(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  if (GP_RunTimeSpawn) {
    PivotTo(fgr, RunTimeSpawnP);
  } else if (org2n[org2::NewFgrPos_SpeTrackPos]) {
    // The start point lies 2 under the craft's pivot. With the craft at y = 50 the search for
    // support starts at 48 and reaches 300 down. The result is ignored: without support, or for a
    // kind that may not be set down, the figure stays at 48.
    const mV3& h = HeroV[1].pos;
    PivotTo(fgr, mV3(h.x, h.y - 2, h.z));
    InitFromCode_SetToOpora(fgr, 1);
  } else if (FgrGlobManipul_Sel != nullptr && org2n[org2::NewFgrPos_OldSel] > 0) {
    // Pos(1) is the world position; obb.pos would not do for a selected child, whose pivot is an
    // offset from its parent.
    const mV3 s = FgrGlobManipul_Sel->Pos(1);
    PivotTo(fgr, mV3(s.x + orgFn[orgF_Ed_PosOldPlusX], s.y + orgFn[orgF_Ed_PosOldPlusY],
                     s.z + orgFn[orgF_Ed_PosOldPlusZ]));
  } else {
    PivotTo(fgr, SpawnItemPivot);
  }
}

// The fixed heading wins over every mode. A mode such as 1 with a null source does not end the
// choice: it falls through to the previous selection, and with that option off the angles stay as
// they are.
void IFC_UniSetRot(t_Fgr* fgr, int mode, t_Fgr* source) {
  if (fgr == nullptr) return;
  if (org2n[org2::NewFgrRot_Vert] > 0)
    IFC_UniSetVertRotY(fgr, org2n[org2::NewFgrRot_Vert]);
  else if (mode == 2)
    Fgr_RandRot_DoAngles(fgr, 0, 1, 0);
  else if (mode != 0 && source != nullptr)
    Fgr_CopyRot_DoAngles(fgr, source, 1);
  else if (org2n[org2::NewFgrRot_OldSel] && FgrGlobManipul_OldSel != nullptr)
    Fgr_CopyRot_DoAngles(fgr, FgrGlobManipul_OldSel, 1);
  // Comes after the whole choice because the polygon has to match the final rotation.
  if (fgr->n[n_Fgr_ShadowFanAgent] > 0) ts_ShadowPoly::opt_ShadowPoly_UpdVerts(fgr);
}

void IFC_UniSetVertRotY(t_Fgr* fgr, int code) {
  if (fgr == nullptr) return;
  static const float offset[9] = {0, -90, -45, 0, 45, 90, 135, 180, -135};
  // The range test keeps the index inside the table, so entry 0 is only filler that lets the codes
  // count from 1.
  const float a = code >= 1 && code <= 8 ? offset[code] : 0;
  const float yaw = Fgr_MVert.fgr != nullptr ? Fgr_MVert.fgr[0].nf[nf_Fgr_RotY] : 0;
  // With a craft yaw of 30, code 1 gives a = -90 and b = -(30 - 90) = 60, while code 3 gives a = 0
  // and b = -30.
  const float b = -(yaw + a);
  if (org2n[org2::NewFgrPos_SpeTrackPos]) {
    // A quarter of the change since the last heading is held back: after 20, a new b of 60 gives
    // 60 - 40 / 4 = 50. The full 60 is stored, not the 50, so the same b on the next call gives
    // exactly 60. The stored heading is one global, shared by whichever figures are passed in.
    fgr->nf[nf_Fgr_RotY] = b - (b - IFC_UniSetVertRotY_predUg) / 4;
    IFC_UniSetVertRotY_predUg = b;
  } else {
    fgr->nf[nf_Fgr_RotY] = b;
  }
  fgr->DoAngles();
  Fgr_TryUpdateBoxForOBB(fgr, 1);
}

void Fgr_CopyRot_DoAngles(t_Fgr* fgr, const t_Fgr* source, int doAngles) {
  if (fgr == nullptr || source == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    // The old angle must be saved before it is overwritten. The loop relies on the X, Y and Z
    // slots being neighbours in both groups.
    fgr->nf[nf_Fgr_OldRotX + i] = fgr->nf[nf_Fgr_RotX + i];
    fgr->nf[nf_Fgr_RotX + i] = source->nf[nf_Fgr_RotX + i];
  }
  // With doAngles 0 this call is left to the caller, yet the box below is still refitted, from the
  // obb as it stands.
  if (doAngles) fgr->DoAngles();
  Fgr_TryUpdateBoxForOBB(fgr, 1);
}

void Fgr_RandRot_DoAngles(t_Fgr* fgr, int rx, int ry, int rz) {
  if (fgr == nullptr) return;
  const int flag[3] = {rx, ry, rz};
  for (int i = 0; i < 3; ++i) {
    // Saved for unflagged axes too, so the three old angles belong to the same moment.
    fgr->nf[nf_Fgr_OldRotX + i] = fgr->nf[nf_Fgr_RotX + i];
    if (flag[i]) fgr->nf[nf_Fgr_RotX + i] = Rand2F(0, 360, 90);
  }
  fgr->DoAngles();
  Fgr_TryUpdateBoxForOBB(fgr, 1);
}

// The setters that turn a figure pass force 1, because the kind filter would otherwise leave most
// kinds with a box fitted to the old rotation. Only the half sizes change here; a caller that also
// moves the pivot has to sync the box centre itself.
void Fgr_TryUpdateBoxForOBB(t_Fgr* fgr, int force) {
  if (fgr == nullptr) return;
  const int k = fgr->n[n_Fgr__Wrk];
  if (!force && k != wrk_LZon && k != wrk_WallOBB && k != wrk_GabarBriket && k != wrk_GabarStop &&
      k != wrk_Trampa)
    return;
  const mV3 e = fgr->obb.GetMaxAxisXYZ(0);
  fgr->box.SetHalfs(e.x, e.y, e.z);
  FgrGrid_Touch(fgr);
}

void IFC_UniSetGbr(t_Fgr* fgr, int mode, const t_Fgr* source) {
  if (fgr == nullptr) return;
  const t_Fgr* s = nullptr;
  if (mode != 0 && source != nullptr)
    s = source;
  else if (org2n[org2::NewFgrGbr_OldSel] && FgrGlobManipul_OldSel != nullptr)
    s = FgrGlobManipul_OldSel;
  if (s == nullptr) return;
  fgr->obb.SetHalfs(s->obb.gbr);
  // These halves are taken as they are, fitted to the source's rotation, and replace what an
  // earlier rotation setter computed for this figure.
  fgr->box.SetHalfs(s->box.hx, s->box.hy, s->box.hz);
  FgrGrid_Touch(fgr);
  for (int i : {nf_Fgr_FreeRadius, nf_Fgr_StolbH, nf_Fgr_OriginKonH, nf_Fgr_OriginKonTan,
                nf_Fgr_YFloor1, nf_Fgr_YFloor2})
    fgr->nf[i] = s->nf[i];
}

void IFC_UniSetDkr(t_Fgr* fgr, int mode, const t_Fgr* source) {
  if (fgr == nullptr) return;
  if (mode == 2) {
    // The step is added to the present scale, so repeated calls add up. From 1, one call ends
    // between 0.5 and 1.5 on each axis. No source is needed, and nothing is copied in this mode.
    for (int i = nf_Fgr_DkrSX; i <= nf_Fgr_DkrSZ; ++i) fgr->nf[i] += Rand2F(-0.5f, 0.5f, 10);
    return;
  }
  const t_Fgr* s = nullptr;
  if (mode != 0 && source != nullptr)
    s = source;
  else if (org2n[org2::NewFgrDkr_OldSel] && FgrGlobManipul_OldSel != nullptr)
    s = FgrGlobManipul_OldSel;
  if (s == nullptr) return;
  // Copies a run of neighbouring slots; a slot inserted between these two ends would be copied as
  // well.
  for (int i = nf_Fgr_DkrRotX; i <= nf_Fgr_DkrTZ; ++i) fgr->nf[i] = s->nf[i];
}

void IFC_UniSetClr(t_Fgr* fgr, int mode, const t_Fgr* source) {
  if (fgr == nullptr) return;
  const t_Fgr* s = nullptr;
  if (mode != 0 && source != nullptr)
    s = source;
  else if (org2n[org2::NewFgrClr_OldSel] && FgrGlobManipul_OldSel != nullptr)
    s = FgrGlobManipul_OldSel;
  if (s == nullptr) return;
  for (int i = nf_Fgr_ClrR; i <= nf_Fgr_ClrA; ++i) fgr->nf[i] = s->nf[i];
}

// Each setter has its own mode and template, so the four parts may come from four different
// figures. Rotation goes before size because both write the box halves, and a copied size is meant
// to stand last.
void IFC_UniSetMix(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  IFC_UniSetRot(fgr, org2n[org2::NewFgrRot_Spec], FgrGlob_RotShab);
  IFC_UniSetGbr(fgr, org2n[org2::NewFgrGbr_Spec], FgrGlob_GbrShab);
  IFC_UniSetDkr(fgr, org2n[org2::NewFgrDkr_Spec], FgrGlob_DkrShab);
  IFC_UniSetClr(fgr, org2n[org2::NewFgrClr_Spec], FgrGlob_ClrShab);
}

t_Fgr* GetPFgrVVodaShab_ForFgr(int group) {
  switch (group) {
    case VVodaID_i1_m0: return FgrGlob_i1_m0Shab;
    case VVodaID_Zon: return FgrGlob_ZonShab;
    case VVodaID_Kub: return FgrGlob_KubShab;
    case VVodaID_Fish: return FgrGlob_FishShab;
    case VVodaID_Holm: return FgrGlob_HolmShab;
    case VVodaID_FgrWarFly: return FgrGlob_FgrWarFlyShab;
    case VVodaID_Fgr_Vr1: return FgrGlob_Vr1Shab;
    default: return nullptr;
  }
}

namespace {
// Copies source into fgr (the protected slots and the pivot stay).
int KlonFrom(t_Fgr* fgr, const t_Fgr* source) {
  // The kinds must already match, so the new figure's kind has to be written before cloning. The
  // test comes before the first write, which leaves the figure untouched on refusal. Both callers
  // have ruled out a null fgr.
  if (source == nullptr || source == fgr || source->n[n_Fgr__Wrk] != fgr->n[n_Fgr__Wrk]) return 0;
  fgr->CopyOther_n(source);
  fgr->CopyOther_nf(source);
  fgr->CopyBaseFrom(source);
  IFC_AfterCloning(fgr);
  return 1;
}
}  // namespace

int IFC_KlonAutoVVoda(t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  if (!KlonFrom(fgr, GetPFgrVVodaShab_ForFgr(fgr->n[n_Fgr_VVodaID]))) {
    Ed_ModeInfo(1250, "Ed Crt \xC2\xEE\xE5\xE2\xEE\xE4\xE0: \xCD\xE5\xF2 "
                      "\xF8\xE0\xE1\xEB\xEE\xED\xE0... ");
    return 0;
  }
  Ed_ModeInfo(1000, "Ed Crt \xC2\xEE\xE5\xE2\xEE\xE4\xE0: \xD1\xEE\xE7\xE4\xE0\xED "
                    "\xEA\xEB\xEE\xED ... ");
  return 1;
}

int IFC_KlonOldSel(t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  if (!KlonFrom(fgr, FgrGlobManipul_OldSel)) {
    Ed_ModeInfo(1250, "Ed Crt OldSel: \xCD\xE5-\xEF\xEE\xEB\xF3\xF7\xE8\xEB\xE0\xF1\xFC "
                      "\xEA\xEE\xEF\xE8\xFF ... ");
    return 0;
  }
  Ed_ModeInfo(1000, "Ed Crt OldSel: \xD1\xEA\xEE\xEF\xE8\xF0\xEE\xE2\xE0\xED\xEE ... ");
  return 1;
}

// Runs after the copy so that the cleared slot stands whatever the source held. The figure must
// not be null.
void IFC_AfterCloning(t_Fgr* fgr) {
  if (fgr->n[n_Fgr__Wrk] == wrk_KustLug) fgr->n[n_Fgr_OnSurface] = 0;
}

// With fromOldSel and a selection, the group argument is replaced by the selection's own group;
// without a selection the call goes on with the group's template.
int IFC_PUM_StartKlonCreate(int group, int fromOldSel) {
  t_Fgr* t = GetPFgrVVodaShab_ForFgr(group);
  if (fromOldSel && FgrGlobManipul_OldSel != nullptr) {
    t = FgrGlobManipul_OldSel;
    group = t->n[n_Fgr_VVodaID];
  }
  static const short pending[7] = {org2::AddIn_i1_m0, org2::AddIn_Zon,       org2::AddIn_Kub,
                                   org2::AddIn_Fish,  org2::AddIn_Holm,      org2::AddIn_FgrWarFly,
                                   org2::AddIn_Fgr_Vr1};
  // Keeps the index below within 0..6; group 5, for example, reads pending[2], which is AddIn_Kub.
  // The request slot then receives the kind of the figure to be cloned.
  if (t == nullptr || group < 3 || group > 9) return 0;
  org2n[pending[group - 3]] = t->n[n_Fgr__Wrk];
  org2n[org2::AddNormUse] = 1;
  return 1;
}

// A null figure is blocked without a message. A blocked kind writes the status line directly,
// because Ed_ModeInfo takes finished text and this message carries the kind number.
int WrkForShab_Blok(const t_Fgr* fgr) {
  if (fgr == nullptr) return 1;
  const int k = fgr->n[n_Fgr__Wrk];
  switch (k) {
    case 0: case 1: case 2: case 9: case 100: case 101: case 200: case 201: case 202: case 203:
    case 403: case 420: case 700: case 701: case 702: case 703: case 704: case 804: case 805:
    case 1100: case 1520: case 1521:
      TBufUpdate(0, Edit_ModeInfo_TBuf,
                 "Ed PUM: \xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xE5\xED "
                 "\xF8\xE0\xE1\xEB\xEE\xED \xE8\xE7 Wrk %d", k);
      Edit_ModeInfo_Upd = 1250;
      return 1;
    default:
      return 0;
  }
}

// A 0 here makes InitFromCode_SetToOpora fail, which in turn makes Fish_InitFromCode give up its
// slot. Two kinds depend on a field, so that field must be set before placement. The figure must
// not be null.
int Wrk_MaySetOporaFru(const t_Fgr* fgr) {
  switch (fgr->n[n_Fgr__Wrk]) {
    case 8: case 10: case 11: case 12: case 300: case 400: case 416: case 904: case 1608:
      return 0;
    case wrk_Smoke:
      return fgr->n[n_Fgr_SklonJump] != 0;
    case wrk_VragPushka:
      return fgr->n[n_Fgr_u7] == 0;
    default:
      return 1;
  }
}

// Negative values sink the pivot: over support at 12, wrk_Kubik ends at 15 and wrk_GabarBolt at
// 11.7. For wrk_Sfer the height is drawn anew on each call, so ask once per placement.
float Wrk_UpFromFoundOpor(const t_Fgr* fgr) {
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_Kubik: case wrk_Kubik_Rnd: case wrk_Kubik_UniK: return 3.0f;
    case wrk_Kubik_Spring: case wrk_Kubik_Harvi: return 0.1f;
    case wrk_Patrons: case wrk_Medals: return Glob_MedalUpFromLand;
    case wrk_Sfer: return Rand2F(1, 2, 10);
    case wrk_GabarNorm: return fgr->n[n_Fgr_VersWrkIFC] == 1 ? 0.2f : 0;
    case wrk_GabarBolt: return -0.3f;
    case wrk_FishTarget: return -0.2f;
    default: return 0;
  }
}

int Wrk_MayPlaceOnFoundOpor(const t_Fgr*, int) { return 1; }

int Fgr_SetToOpora(t_Fgr* fgr, float depth) {
  if (fgr == nullptr) return 0;
  const mV3 w = fgr->Pos(1);
  float h = 0;
  // Returning here leaves the figure exactly where it was, since nothing has been written yet.
  if (!Land_Wld::OtrezY_PereAnBase(h, w, depth)) return 0;
  // A child's pivot moves by the world height change, so that its own offset
  // above the parent stays.
  const float y = h + Wrk_UpFromFoundOpor(fgr);
  // A child at world height 20 with own offset 5, over support at 10 with a lift of 3, gets y = 13
  // and moves by 13 - 20 = -7, so its offset becomes -2.
  if (fgr->isChild())
    fgr->obb.pos.y += y - w.y;
  else
    fgr->obb.pos.y = y;
  fgr->box.SinhroToPivot(fgr->obb.pos.x, fgr->obb.pos.y, fgr->obb.pos.z);
  return 1;
}

int InitFromCode_SetToOpora(t_Fgr* fgr, int withPatch) {
  if (fgr == nullptr) return 0;
  if (!Wrk_MaySetOporaFru(fgr)) return 0;
  if (!Fgr_SetToOpora(fgr, 300)) return 0;
  if (withPatch) SetOnlyFrustumInfo(fgr);
  // This version is raised by a further 0.15 and gets no shadow polygon. The box was synced before
  // the raise, hence the second sync.
  if (fgr->n[n_Fgr__Wrk] == wrk_GabarMini && fgr->n[n_Fgr_VersWrkIFC] == 2) {
    fgr->obb.pos.y += 0.15f;
    fgr->box.SinhroToPivot(fgr->obb.pos.x, fgr->obb.pos.y, fgr->obb.pos.z);
  } else {
    SetShadowPolyUni(fgr);
  }
  return 1;
}

// The option with the visibility anchor wins when both are on; with neither, the figure is not
// moved.
void IFC_UniForceOpora(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  if (org2n[org2::ForceSetOporaFrustum])
    InitFromCode_SetToOpora(fgr, 1);
  else if (org2n[org2::ForceSetOpora])
    InitFromCode_SetToOpora(fgr, 0);
}

void SetOnlyFrustumInfo(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  switch (fgr->n[n_Fgr__Wrk]) {
    case 3: case 9: case 200: case 201: case 202: case 203: case 204: case 300: case 403:
    case 420: case 904: case 1610: case 1620:
      return;
    case 905: case 1100: case 1400: case 1504:
      fgr->n[n_Fgr_Fru_ax] = 1;
      return;
    default:
      break;
  }
  // An anchor of 1 or -1 that is already set is kept rather than replaced by the search result.
  if (fgr->n[n_Fgr_Fru_ax] == 1 || fgr->n[n_Fgr_Fru_ax] == -1) return;
  const mV3 w = fgr->Pos(1);
  float h = 0;
  if (!Land_Wld::OtrezY_PereAnBase(h, w, 300)) return;
  // Read straight after the search they describe. A code below 100 means land, 100 to 999 a
  // platform, and a larger one records nothing. Code 250 with at = 4 stores 60, 4 and the logical
  // index of Plato.fgr[4].
  const int code = TDL_FavorTriug, at = TDL_FavorNomLand;
  if (code < 100) {
    if (at < 0 || at > Land_Last) return;
    fgr->n[n_Fgr_Fru_ax] = 70;
    fgr->n[n_Fgr_Fru_by] = at;
    fgr->n[n_Fgr_Fru_cz] = Land[at].LoskutFromCoord(w.x, w.y, w.z);
  } else if (code <= 999) {
    if (Plato.fgr == nullptr || at < 0 || at > Plato.capacity) return;
    fgr->n[n_Fgr_Fru_ax] = 60;
    fgr->n[n_Fgr_Fru_by] = at;
    fgr->n[n_Fgr_Fru_cz] = Plato.fgr[at].GetCheck_LogIndex();
  }
}

void SpeFgr_TrySetFruAll() {
  i1_m0.TrySetFruAll();
  i1_m1.TrySetFruAll();
  Kub.TrySetFruAll();
  Fish.TrySetFruAll();
}
