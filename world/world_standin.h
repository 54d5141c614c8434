// Stand-ins for world services that later world work builds.
#pragma once

struct t_Fgr;

// STAND-IN counters of the figure dispatch stand-ins (t_Fgr::_MainUpdate,
// t_Fgr::Draw in world_standin.cpp), so the passes can be watched until the
// per-frame update and draw dispatch replace them.
extern int FgrStandIn_UpdateKlv, FgrStandIn_DrawKlv;

// STAND-IN flyer adder until the flyer factories land: claims a FgrWarFly slot
// (the lowest in the level editor, round-robin otherwise) and sets it live and
// active with the kind and the preset as sub-type. Slot number, 0 when full.
int FgrWarFly_AddNew(int kind, int preset);

// STAND-IN item initialiser until the item collection's initialisers land:
// refuses every figure (the slot is freed, 0).
struct IFC_i1_m0 {
  static int i1_m0_InitFromCode(t_Fgr* fgr, int kind, int subType);
};
