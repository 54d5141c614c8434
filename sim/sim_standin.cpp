// Stand-ins of the simulation until the behaviours they stand for land;
// each only notes its call in the world's stand-in trace.
#include "sim/sim.h"
#include "world/fgr.h"
#include "world/world_standin.h"

// Stand-ins: behaviours and motion drivers only note their call.
void FgrUpd_Sbor::Upd_Koleso(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Upd_Koleso"); }
void FgrUpd_Sbor::Upd_Pr2(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Upd_Pr2"); }
void FgrUpd_Sbor::OnlyDekorEff(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::OnlyDekorEff"); }
void FgrUpd_Sbor::DekorFly(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::DekorFly"); }
void FgrUpd_Sbor::StaRace1(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::StaRace1"); }
void FgrUpd_Sbor::LapGate(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::LapGate"); }
void FgrUpd_Sbor::KustLug_Grass(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::KustLug_Grass"); }
void FgrUpd_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishTarget"); }
void FgrUpd_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishPoint"); }
void FgrUpd_Sbor::FlareAura(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FlareAura"); }

// Stand-ins until the races land: the activation hooks they bring.
void FgrUpd_Sbor::RaceOne_NewRace(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::RaceOne_NewRace"); }
void FgrUpd_Sbor::LapStartFinish_RaceOne(t_Fgr*) {
  StandIn_Note("FgrUpd_Sbor::LapStartFinish_RaceOne");
}
void FgrUpd_Sbor::LapGateOBC_OnActivate(t_Fgr*) {
  StandIn_Note("FgrUpd_Sbor::LapGateOBC_OnActivate");
}
void FgrUpd_Sbor::LapStartFinish_AnyTime(t_Fgr*) {
  StandIn_Note("FgrUpd_Sbor::LapStartFinish_AnyTime");
}
