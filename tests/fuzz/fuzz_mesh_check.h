// What drawing relies on in a loaded model group: every mesh's vertex run
// inside the group's arrays, and for indexed meshes (the only ones drawn by
// index) every index too. A breach aborts the target.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_util.h"
#include "render/mdlgru.h"

namespace fuzz {

inline void CheckMesh(const Mesh0& m, int groupVerts) {
  if (m.VertxStart < 0 || m.VertxKlv < 0 || (long long)m.VertxStart + m.VertxKlv > groupVerts) {
    std::fprintf(stderr, "mesh run %d + %d outside %d vertices\n", m.VertxStart, m.VertxKlv,
                 groupVerts);
    std::abort();
  }
  for (int t = 0; m.VertMode == 0 && m.mInd && t < m.TrigKlv; ++t)
    for (int k = 0; k < 3; ++k)
      if (m.mInd[t][k] >= unsigned(groupVerts)) {
        std::fprintf(stderr, "index %u outside %d vertices\n", m.mInd[t][k], groupVerts);
        std::abort();
      }
  if (m.TrigKlv > 0 && m.mFaceNrm) Use(m.mFaceNrm[m.TrigKlv - 1][2]);
}

inline void CheckGroup(typeMdlGruVBO& g) {
  for (int i = 0; i < g.MeshKlv; ++i) CheckMesh(*g.Get_pMesh(i), g.VertxKlv);
  if (g.VertxKlv > 0 && g.mVert) {
    Use(g.mVert[g.VertxKlv - 1][0]);
    Use(g.mUV2[g.VertxKlv - 1][1]);
  }
}

}  // namespace fuzz
