// A records table block on a memory tape; the first byte is the start offset.
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  if (size == 0) return 0;
  ByteLenta tape;
  fuzz::TapeOfRest(tape, data, size);
  tape.pos = int(data[0]) <= int(tape.size) ? data[0] : 0;
  objTableRec t;
  fuzz::Use(t.ReadTableFromLenta(tape));
  for (const typeTableRec& r : t.mRow) {
    fuzz::Use(r.Scores);
    fuzz::Use(r.Time);
    fuzz::Use(r.Day);
    fuzz::Use(std::strlen(r.Name));
  }
  return 0;
}
