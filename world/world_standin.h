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

// STAND-IN flyer adder until the flyer factories land: claims a FgrWarFly slot
// (the lowest in the level editor, round-robin otherwise) and sets it live and
// active with the kind and the preset as sub-type. Slot number, 0 when full.
int FgrWarFly_AddNew(int kind, int preset);

// STAND-IN item initialiser until the item collection's initialisers land:
// refuses every figure (the slot is freed, 0).
struct IFC_i1_m0 {
  static int i1_m0_InitFromCode(t_Fgr* fgr, int kind, int subType);
};
