// Stand-in until the simulation lands: the reaction-code dispatch.
#include "app/stacks.h"
#include "sim/sim.h"
#include "world/world.h"

Fgr3* priv_OneLogRea_FromFgr = nullptr;

// Stand-in: dispatch by range, as the simulation's own version does.
void oneLogRea::x(int code) {
  if (code == 0) return;
  if (code < 0)
    s_OneLogRea::CaseSborNegat(code);
  else if (code <= 99)
    s_OneLogRea::CaseSbor1_99(code);
  else if (code <= 999)
    s_OneLogRea::CaseSbor100_999(code);
  else if (code <= 1999)
    s_OneLogRea::CaseSbor1000_1999(code);
  else if (code <= 2999)
    s_OneLogRea::CaseSbor2000_2999(code);
  else if (code <= 3999)
    s_OneLogRea::CaseSbor3000_3999(code);
  else if (code <= 4999)
    s_OneLogRea::CaseSbor4000_4999(code);
}

// Stand-in: remembers the figure, then as oneLogRea::x(code).
void oneLogRea::x(int code, Fgr3* figure) {
  if (code == 0) return;
  priv_OneLogRea_FromFgr = figure;
  x(code);
}

#include "sim/sim_standin.h"
#include "world/fgr.h"

// Stand-ins until the logic zones and the activation work land.
int SimStandIn_InstantCaseKlv = 0;
void _LogikR_InstantCase(int, t_Fgr*, t_Fgr*) { ++SimStandIn_InstantCaseKlv; }
int SimStandIn_TrigerMissionKlv = 0;
void StdFgrTrigerMission(t_Fgr*) { ++SimStandIn_TrigerMissionKlv; }

// Stand-ins: behaviours and motion drivers only note their call.
void FgrUpd_Sbor::Upd_Koleso(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Upd_Koleso"); }
void FgrUpd_Sbor::Upd_Pr2(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Upd_Pr2"); }
void FgrUpd_Sbor::OnlyDekorEff(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::OnlyDekorEff"); }
void FgrUpd_Sbor::DekorFly(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::DekorFly"); }
void FgrUpd_Sbor::LZonX(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::LZonX"); }
void FgrUpd_Sbor::Kubik(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Kubik"); }
void FgrUpd_Sbor::KubikRnd(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::KubikRnd"); }
void FgrUpd_Sbor::Kub_Spring(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Kub_Spring"); }
void FgrUpd_Sbor::KubikUniK(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::KubikUniK"); }
void FgrUpd_Sbor::Kub_Harvi(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Kub_Harvi"); }
void FgrUpd_Sbor::Patrons(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Patrons"); }
void FgrUpd_Sbor::Medals(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Medals"); }
void FgrUpd_Sbor::StaRace1(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::StaRace1"); }
void FgrUpd_Sbor::LapGate(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::LapGate"); }
void FgrUpd_Sbor::KustLug_Grass(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::KustLug_Grass"); }
void FgrUpd_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishTarget"); }
void FgrUpd_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishPoint"); }
void FgrUpd_Sbor::FlareAura(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FlareAura"); }
void FgrUpd_Sbor::OnDeactivate(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::OnDeactivate"); }
int SimStandin_OnActivateAnswer = 1;
int FgrUpd_Sbor::OnActivate(t_Fgr*) {
  StandIn_Note("FgrUpd_Sbor::OnActivate");
  return SimStandin_OnActivateAnswer;
}
