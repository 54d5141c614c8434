// The binary model block, read through a list of the binary form.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_mesh_check.h"
#include "fuzz/fuzz_util.h"
#include "render/mdlgru.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static const std::string list = fuzz::Write("list.txt", "models\n2 1 1\nblok.bin\n-\n");
  fuzz::Write("blok.bin", data, size);
  if (_Mesh_Sbor::LoadMeshGru(list, -1)) fuzz::CheckGroup(MdlGVBO[2]);
  MdlGVBO[2].Sbros();
  return 0;
}
