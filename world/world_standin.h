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

// STAND-INS for the universal setters and cloning, until they land.
// IFC_UniSetPos puts the pivot and the box centre on SpawnItemPivot; the four
// template setters do nothing.
void IFC_UniSetPos(t_Fgr* fgr);
void IFC_UniSetRot(t_Fgr* fgr, int mode, t_Fgr* source);
void IFC_UniSetGbr(t_Fgr* fgr, int mode, t_Fgr* source);
void IFC_UniSetDkr(t_Fgr* fgr, int mode, t_Fgr* source);
void IFC_UniSetClr(t_Fgr* fgr, int mode, t_Fgr* source);
// STAND-IN clones: copy the input group's template (FgrGlob_i1_m0Shab,
// FgrGlob_FgrWarFlyShab, FgrGlob_Vr1Shab for groups 3, 8, 9) or the previous
// selection into the figure; 1 on success, 0 without a source.
int IFC_KlonAutoVVoda(t_Fgr* fgr);
int IFC_KlonOldSel(t_Fgr* fgr);

// The shooter handed to the next shot order; Snar_AnZakaz clears it.
extern t_Fgr* Snar_IFC_pOrigin;
// STAND-IN shot factory until the shot and prize factories land: makes no
// shot, clears Snar_IFC_pOrigin and answers SnarStandIn_Answer (0 by default:
// every order refused). Test seams: the orders counted, the last one kept.
int Snar_AnZakaz(int kind, int extra);
extern int SnarStandIn_Answer, SnarStandIn_ZakazKlv, SnarStandIn_LastKind, SnarStandIn_LastExtra;
