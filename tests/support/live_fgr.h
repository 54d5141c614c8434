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

// A live figure of the given kind at (x, 1, z) that draws mesh `mesh` in
// colour (r, g, b): no extra meshes, no second texture, unit decor scale.
inline t_Fgr& MeshLookFgr(t_Fgr& f, int kind, float x, float z, int mesh, float r, float g, float b) {
  f.ClearAll();
  f.n[n_Fgr_Status] = f.n[n_Fgr_Active] = 1;
  f.n[n_Fgr__Wrk] = kind;
  f.SetPos(x, 1, z);
  f.n[n_Fgr_Mesh] = mesh;
  f.n[n_Fgr_ShowMesh] = 1;
  f.n[n_Fgr_RenderWay] = 1;
  f.n[n_Fgr_SvetMesh1] = 1;
  for (int k = n_Fgr_ExtraMesh1; k <= n_Fgr_ExtraMesh4; ++k) f.n[k] = -1;
  f.n[n_Fgr_Tex2] = -1;
  for (int k = nf_Fgr_DkrSX; k <= nf_Fgr_DkrSZ; ++k) f.nf[k] = 1;
  f.nf[nf_Fgr_ClrR] = r;
  f.nf[nf_Fgr_ClrG] = g;
  f.nf[nf_Fgr_ClrB] = b;
  return f;
}
