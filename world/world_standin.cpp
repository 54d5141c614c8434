// Stand-ins for world services that later world work builds (see world_standin.h).
#include "world/world.h"

const char* StandIn_Trace[StandIn_TraceLast + 1];
int StandIn_TraceKlv = 0, StandIn_TraceOn = 0;
void StandIn_TraceClear() {
  StandIn_TraceKlv = 0;
  for (const char*& t : StandIn_Trace) t = nullptr;
}
