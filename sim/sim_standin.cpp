// Stand-ins of the simulation until the behaviours they stand for land;
// each only notes its call in the world's stand-in trace.
#include "sim/sim.h"
#include "world/fgr.h"
#include "world/world_standin.h"

// Stand-in: the flare behaviour only notes its call.
void FgrUpd_Sbor::FlareAura(t_Fgr*) { StandIn_Note("FgrUpd_Sbor::FlareAura"); }
