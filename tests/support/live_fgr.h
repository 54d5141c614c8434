// A figure made live in a collection slot, for the world tests and benches.
#pragma once
#include "world/world.h"

// A cleared, live, active figure of the given kind at p with the given half
// sizes; the box follows the oriented box.
inline t_Fgr& LiveFgr(Fgr_xLineika& l, int slot, int kind, const mV3& p, float hx, float hy, float hz) {
  t_Fgr& f = l.fgr[slot];
  f.ClearAll();
  f.n[n_Fgr_Status] = 1;
  f.n[n_Fgr_Active] = 1;
  f.n[n_Fgr__Wrk] = kind;
  f.SetPos(p);
  f.obb.Set(p, mV3(hx, hy, hz), mV3(1, 1, 1));
  f.box.SetHalfs(hx, hy, hz);
  f.box.SinhroToPivot(p.x, p.y, p.z);
  f.DoAngles();
  return f;
}

// A live cube-shaped figure of half size h that also answers h as its free radius.
inline t_Fgr& LiveCube(Fgr_xLineika& l, int slot, int kind, const mV3& p, float h) {
  t_Fgr& f = LiveFgr(l, slot, kind, p, h, h, h);
  f.nf[nf_Fgr_FreeRadius] = h;
  return f;
}
