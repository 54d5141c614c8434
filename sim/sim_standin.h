// Stand-ins for what the simulation's motion and support steps call and the
// touching and crash-reaction work builds.
#pragma once

struct t_Fgr;

// STAND-IN logic-zone instant reaction until the logic zones land; counts its calls.
void _LogikR_InstantCase(int code, t_Fgr* mover, t_Fgr* zone);
extern int SimStandIn_InstantCaseKlv;
// STAND-IN link trigger until the activation work lands; counts its calls.
void StdFgrTrigerMission(t_Fgr* fgr);
extern int SimStandIn_TrigerMissionKlv;
