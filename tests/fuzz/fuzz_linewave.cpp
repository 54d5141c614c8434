// Value tables of the line waves: parameters and values from text, then a
// few steps through them.
// Game seeds: data/menu/linewv*.txt data/base/rulo*.txt
#include <cstddef>
#include <cstdint>

#include "foundation/anim.h"
#include "foundation/clock.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("wave.txt", data, size);
  t_LineWave1 w;
  if (w.LoadFromTxt(path)) {
    for (int i = 0; i < 40; ++i) {
      gMilli += 1000;
      fuzz::Use(w.GetNextFloat());
      fuzz::Use(w.GetNextShort());
      fuzz::Use(w.Param(i % t_LineWave1::p_Klv));
    }
  }
  return 0;
}
