// Stand-ins for world services that later world work builds (see world_standin.h).
#include <GL/gl.h>

#include "app/zormodes.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "world/world.h"

const char* StandIn_Trace[StandIn_TraceLast + 1];
int StandIn_TraceKlv = 0, StandIn_TraceOn = 0;
void StandIn_TraceClear() {
  StandIn_TraceKlv = 0;
  for (const char*& t : StandIn_Trace) t = nullptr;
}

int WorldStandin_PassKlv = 0;
void ResetMega() { ++WorldStandin_PassKlv; }
void FgrKubSClr_ReInit() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RY_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RG_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_YG_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_YB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_GB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RYG_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RYB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RGB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_YGB_Exe() { ++WorldStandin_PassKlv; }
void AfterLoadSwapKub_RYGB_Exe() { ++WorldStandin_PassKlv; }

// STAND-INS of the collection passes: a stage folder's collections stay empty.
int Fgr_xLineika::_Load(int, const std::string&) {
  ++WorldStandin_PassKlv;
  return 0;
}
void Fgr_xLineika::RegToMega() { ++WorldStandin_PassKlv; }
void Fgr_xLineika::SetLinks_WithMega() { ++WorldStandin_PassKlv; }
void Fgr_xLineika::AfterLoadSwapProc() { ++WorldStandin_PassKlv; }
void Fgr_xLineika::AfterLoadToFgrOpor() { ++WorldStandin_PassKlv; }
void Fgr_xLineika::TryAddUchotSys() { ++WorldStandin_PassKlv; }
void Fgr_xLineika::ShadowPolyOptima() { ++WorldStandin_PassKlv; }

// STAND-IN link: parent pointer, the link slot and, with zeroOffset, the pivot
// onto the parent's; no registry index.
void t_Fgr::LinkChild(t_Fgr* child, int slot, int zeroOffset) {
  if (child == nullptr || child == this || slot < 0 || slot > 12) return;
  child->pLink[0] = this;
  child->idLink[0] = logIndex;
  if (slot != 0) {
    pLink[slot] = child;
    idLink[slot] = child->logIndex;
  }
  if (zeroOffset != 0) child->obb.pos = mV3(0, 0, 0);
}

int Edit_DstEndAlfaOK(t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  if (org2n[org2::DrawEditHelpLines] != 0) return 1;
  const float r = fgr->nf[nf_Fgr_DstEndAlfa];
  if (r < 50) return 1;
  if (Camera1 == nullptr) return 0;
  const mV3 p = fgr->Pos(1);
  const mV3& e = Camera1->m_vPosition;
  return e.x >= p.x - r && e.x <= p.x + r && e.z >= p.z - r && e.z <= p.z + r ? 1 : 0;
}

t_Fgr* FgrGlobManipul_OldSel = nullptr;
void SpeFgr_TrySetFruAll() {}

void GetOffNextColorMaskForEdit() { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); }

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
