// Stand-ins of the simulation until the behaviours they stand for land;
// each only notes its call in the world's stand-in trace.
#include "sim/sim.h"
#include "world/fgr.h"
#include "world/world_standin.h"

// Stand-ins: behaviours and motion drivers only note their call.
void FgrUpd_Sbor::WarFly(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::WarFly"); }
void FgrUpd_Sbor::WarBall(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::WarBall"); }
void FgrUpd_Sbor::GromBall(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::GromBall"); }
void FgrUpd_Sbor::WayWFly(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::WayWFly"); }
void FgrUpd_Sbor::Vrag1(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Vrag1"); }
void FgrUpd_Sbor::EnemySpawner(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::EnemySpawner"); }
void FgrUpd_Sbor::VragPushka_Update(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::VragPushka_Update"); }
void FgrUpd_Sbor::VragWalker_Update(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::VragWalker_Update"); }
void FgrUpd_Sbor::AnSpawner(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::AnSpawner"); }
void FgrUpd_Sbor::SektorV(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::SektorV"); }
void FgrUpd_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishTarget"); }
void FgrUpd_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishPoint"); }
void FgrUpd_Sbor::FlareAura(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FlareAura"); }

// Stand-ins until the ground enemies and turrets land: the
// activation hooks they bring.
void FgrUpd_Sbor::Vrag1_OnActivate(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Vrag1_OnActivate"); }
void FgrUpd_Sbor::Vrag1_OnDeactiv(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::Vrag1_OnDeactiv"); }
void FgrUpd_Sbor::VragPushka_OnActivate(t_Fgr*) {
  StandIn_Note("FgrUpd_Sbor::VragPushka_OnActivate");
}
