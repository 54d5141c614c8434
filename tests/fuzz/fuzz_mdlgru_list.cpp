// The model-group list in both forms (text meshes named one by one, or one
// binary block), with the files it names carried in the input.
// Game seeds: data/base/msh_sbr*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_mesh_check.h"
#include "fuzz/fuzz_util.h"
#include "render/mdlgru.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string list = fuzz::WriteFiles("list.txt", data, size);
  if (_Mesh_Sbor::LoadMeshGru(list, -1)) {
    for (typeMdlGruVBO& g : MdlGVBO) fuzz::CheckGroup(g);
  }
  for (typeMdlGruVBO& g : MdlGVBO) g.Sbros();
  return 0;
}
