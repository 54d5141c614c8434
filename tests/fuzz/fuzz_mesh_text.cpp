// One text mesh read into a model group with room for 4096 vertices, twice
// (the second from where the first ended).
// Game seeds: data/mesh/*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_mesh_check.h"
#include "fuzz/fuzz_util.h"
#include "render/mdlgru.h"
#include "render/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("mesh.txt", data, size);
  typeMdlGruVBO g;
  if (!g.ReGetMemory(2, 4096)) return 0;
  LoadOffsetVGru = 0;
  for (int i = 0; i < 2; ++i) {
    Mesh0& m = *g.Get_pMesh(i);
    if (!m.LoadFromTxt(path, &g)) break;
    fuzz::CheckMesh(m, g.VertxKlv);
  }
  fuzz::CheckGroup(g);
  LoadOffsetVGru = 0;
  return 0;
}
