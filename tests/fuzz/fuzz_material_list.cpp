// The material and render-state lists, with the files they name carried in
// the input; the same list is read as both.
// Game seeds: data/base/mat_sbr*.txt data/base/rs_sbr*.txt
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_util.h"
#include "render/material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string list = fuzz::WriteFiles("list.txt", data, size);
  MatRS_LoadSbor(list);
  RenderSt_LoadSbor(list);
  fuzz::Use(*MatRS_Get(MatRS_Last));
  fuzz::Use(RenderSt_Get(RenderSt_Last)->Zna[_RState_Sbor::n_Last]);
  for (Material_RS& m : MatRS) m.StartVers();
  return 0;
}
