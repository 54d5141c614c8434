// Stand-ins for world services that later world work builds (see world_standin.h).
#include "app/zormodes.h"
#include "world/world.h"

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

int FgrWarFly_AddNew(int kind, int preset) {
  const int s = AktivIPPI_ResidentOfEditor() ? FgrWarFly.GetNearFreeSlot(1)
                                             : FgrWarFly.GetNextFreeSlot(1);
  if (s <= 0) return 0;
  t_Fgr& f = FgrWarFly.fgr[s];
  f.n[n_Fgr_Status] = 1;
  f.n[n_Fgr_Active] = 1;
  f.n[n_Fgr__Wrk] = kind;
  f.n[n_Fgr_VersWrkIFC] = preset;
  f.n[n_Fgr_VVodaID] = VVodaID_FgrWarFly;
  return s;
}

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
