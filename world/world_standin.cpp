// Stand-ins for world services that later world work builds (see world_standin.h).
#include "app/zormodes.h"
#include "world/world.h"

int FgrStandIn_UpdateKlv = 0, FgrStandIn_DrawKlv = 0;

// STAND-IN until the per-frame update dispatch lands: only counts the call.
void t_Fgr::_MainUpdate(t_Fgr* fgr) {
  if (fgr != nullptr) ++FgrStandIn_UpdateKlv;
}

// STAND-IN until the per-kind draw dispatch lands: only counts the call.
void t_Fgr::Draw(t_Fgr* fgr) {
  if (fgr != nullptr) ++FgrStandIn_DrawKlv;
}

// STAND-IN until the visibility mark lands: every figure stays visible.
void t_Fgr::TryFrustumProc() {}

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

int IFC_i1_m0::i1_m0_InitFromCode(t_Fgr* fgr, int, int) {
  if (fgr == nullptr) return 0;
  fgr->n[n_Fgr_Status] = 0;
  fgr->n[n_Fgr_Active] = 0;
  return 0;
}
