// The door zone of a loaded stage: a live body zone whose link 1 is the
// logic zone that lowers a door and brings out hidden cubes.
#pragma once
#include <vector>

#include "world/world.h"

struct DoorZone {
  t_Fgr* zone = nullptr;        // the body zone the craft drives into
  t_Fgr* door = nullptr;        // the wall the logic zone lowers
  std::vector<t_Fgr*> hidden;   // the cubes it brings out
};

// The last such zone of Zon; zone stays null when there is none.
inline DoorZone FindDoorZone() {
  DoorZone d;
  for (int i = 0; i <= Zon.capacity; ++i) {
    t_Fgr& z = Zon.fgr[i];
    t_Fgr* logic = z.Get_pLink(1);
    if (z.n[n_Fgr_Status] == 0 || z.n[n_Fgr_LogRKapkan] <= 0 || logic == nullptr ||
        logic->n[n_Fgr__Wrk] != wrk_LZon)
      continue;
    d.zone = &z;
    for (int k = 1; k <= 4; ++k) {
      t_Fgr* l = logic->Get_pLink(k);
      if (l == nullptr) continue;
      if (l->n[n_Fgr__Wrk] == wrk_WallOBB) d.door = l;
      if (l->n[n_Fgr__Wrk] == wrk_Kubik) d.hidden.push_back(l);
    }
  }
  return d;
}
