// Stand-ins of the simulation until the behaviours they stand for land;
// each only notes its call in the world's stand-in trace.
#include "sim/sim.h"
#include "world/fgr.h"
#include "world/world_standin.h"

// Stand-ins: behaviours and motion drivers only note their call.
void FgrUpd_Sbor::FishTarget(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishTarget"); }
void FgrUpd_Sbor::FishPoint(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FishPoint"); }
void FgrUpd_Sbor::FlareAura(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FlareAura"); }
