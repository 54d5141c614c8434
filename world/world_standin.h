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

// STAND-IN until the universal setters land: records nothing.
void SpeFgr_TrySetFruAll();

// STAND-IN visibility anchor until the universal setters land: only counts.
void SetOnlyFrustumInfo(t_Fgr* fgr);
extern int FgrStandIn_FrustumInfoKlv;
// STAND-IN ground placement until the universal setters land: counts and
// answers 1 for a figure.
int InitFromCode_SetToOpora(t_Fgr* fgr, int withFrustum);
extern int FgrStandIn_SetToOporaKlv;

// STAND-IN: refits the box half sizes round the oriented box (kinds 300, 904,
// 1510, 1512, 1608 only, unless force) until the universal setters land.
void Fgr_TryUpdateBoxForOBB(t_Fgr* fgr, int force);

// STAND-IN flyer adder until the flyer factories land: claims a FgrWarFly slot
// (the lowest in the level editor, round-robin otherwise) and sets it live and
// active with the kind and the preset as sub-type. Slot number, 0 when full.
int FgrWarFly_AddNew(int kind, int preset);

// The shooter handed to the next shot order; Snar_AnZakaz clears it.
extern t_Fgr* Snar_IFC_pOrigin;
// STAND-IN shot factory until the shot and prize factories land: makes no
// shot, clears Snar_IFC_pOrigin and answers SnarStandIn_Answer (0 by default:
// every order refused). Test seams: the orders counted, the last one kept.
int Snar_AnZakaz(int kind, int extra);
extern int SnarStandIn_Answer, SnarStandIn_ZakazKlv, SnarStandIn_LastKind, SnarStandIn_LastExtra;
