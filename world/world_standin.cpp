// Stand-ins for world services that later world work builds (see world_standin.h).
#include "app/zormodes.h"
#include "world/world.h"
#include "app/globals.h"
#include "editors/editors_shell_standin.h"

const char* StandIn_Trace[StandIn_TraceLast + 1];
int StandIn_TraceKlv = 0, StandIn_TraceOn = 0;
void StandIn_TraceClear() {
  StandIn_TraceKlv = 0;
  for (const char*& t : StandIn_Trace) t = nullptr;
}

void SpeFgr_TrySetFruAll() {}

int FgrStandIn_FrustumInfoKlv = 0, FgrStandIn_SetToOporaKlv = 0;

void SetOnlyFrustumInfo(t_Fgr* fgr) {
  if (fgr != nullptr) ++FgrStandIn_FrustumInfoKlv;
}

int InitFromCode_SetToOpora(t_Fgr* fgr, int) {
  if (fgr == nullptr) return 0;
  ++FgrStandIn_SetToOporaKlv;
  return 1;
}

void Fgr_TryUpdateBoxForOBB(t_Fgr* fgr, int force) {
  if (fgr == nullptr) return;
  const int k = fgr->n[n_Fgr__Wrk];
  if (!force && k != wrk_LZon && k != wrk_WallOBB && k != wrk_GabarBriket && k != wrk_GabarStop &&
      k != wrk_Trampa)
    return;
  const mV3 e = fgr->obb.GetMaxAxisXYZ(0);
  fgr->box.SetHalfs(e.x, e.y, e.z);
}

void IFC_UniSetPos(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  fgr->SetPos(SpawnItemPivot);
}
void IFC_UniSetRot(t_Fgr*, int, t_Fgr*) {}
void IFC_UniSetGbr(t_Fgr*, int, t_Fgr*) {}
void IFC_UniSetDkr(t_Fgr*, int, t_Fgr*) {}
void IFC_UniSetClr(t_Fgr*, int, t_Fgr*) {}

static int KlonStandIn_From(t_Fgr* fgr, const t_Fgr* src) {
  if (fgr == nullptr || src == nullptr || src == fgr) return 0;
  fgr->CopyOther_n(src);
  fgr->CopyOther_nf(src);
  fgr->CopyBaseFrom(src);
  return 1;
}

int IFC_KlonAutoVVoda(t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  const int g = fgr->n[n_Fgr_VVodaID];
  const t_Fgr* src = g == VVodaID_i1_m0      ? FgrGlob_i1_m0Shab
                     : g == VVodaID_FgrWarFly ? FgrGlob_FgrWarFlyShab
                     : g == VVodaID_Fgr_Vr1   ? FgrGlob_Vr1Shab
                                              : nullptr;
  return KlonStandIn_From(fgr, src);
}

int IFC_KlonOldSel(t_Fgr* fgr) { return KlonStandIn_From(fgr, FgrGlobManipul_OldSel); }

t_Fgr* Snar_IFC_pOrigin = nullptr;
int SnarStandIn_Answer = 0, SnarStandIn_ZakazKlv = 0, SnarStandIn_LastKind = 0,
    SnarStandIn_LastExtra = 0;

int Snar_AnZakaz(int kind, int extra) {
  ++SnarStandIn_ZakazKlv;
  SnarStandIn_LastKind = kind;
  SnarStandIn_LastExtra = extra;
  Snar_IFC_pOrigin = nullptr;
  return SnarStandIn_Answer;
}
