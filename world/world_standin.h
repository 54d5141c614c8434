// Stand-ins for world services that later world work builds.
#pragma once

struct t_Fgr;

// Trace of the stand-in procedures (behaviours, drawings, hooks of sim/ and
// scene/), so tests can see which ones the dispatch reached and in which
// order. Off (StandIn_TraceOn 0) it costs one test a call.
const int StandIn_TraceLast = 31;
extern const char* StandIn_Trace[StandIn_TraceLast + 1];
extern int StandIn_TraceKlv, StandIn_TraceOn;
inline void StandIn_Note(const char* name) {
  if (StandIn_TraceOn != 0 && StandIn_TraceKlv <= StandIn_TraceLast)
    StandIn_Trace[StandIn_TraceKlv++] = name;
}
void StandIn_TraceClear();
