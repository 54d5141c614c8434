// Stand-ins for world services that later world work builds (see world_standin.h).
#include "app/zormodes.h"
#include "world/world.h"

const char* StandIn_Trace[StandIn_TraceLast + 1];
int StandIn_TraceKlv = 0, StandIn_TraceOn = 0;
void StandIn_TraceClear() {
  StandIn_TraceKlv = 0;
  for (const char*& t : StandIn_Trace) t = nullptr;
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

int IFC_i1_m0::i1_m0_InitFromCode(t_Fgr* fgr, int, int) {
  if (fgr == nullptr) return 0;
  fgr->n[n_Fgr_Status] = 0;
  fgr->n[n_Fgr_Active] = 0;
  return 0;
}
