// Stage tree records on a memory tape: the first byte picks the reader
// (bits 0-1: figure, group, location, whole stage) and bit 2 a read at
// offset 0 in place of the tape's position; the rest is the tape.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  if (size == 0) return 0;
  ByteLenta tape;
  fuzz::TapeOfRest(tape, data, size);
  const int offset = (data[0] & 4) ? 0 : -1;
  int stored = 0;
  switch (data[0] & 3) {
    case 0: {
      Fgr3 r;
      fuzz::Use(r.Load_ReadLenta(tape, offset, &stored));
      break;
    }
    case 1: {
      auto r = std::make_unique<Vvd3>();
      fuzz::Use(r->Load_ReadLenta(tape, offset, &stored));
      break;
    }
    case 2: {
      auto r = std::make_unique<Loc3>();
      fuzz::Use(r->Load_ReadLenta(tape, offset, &stored));
      break;
    }
    default: {
      auto e = std::make_unique<t_Etap2>();
      fuzz::Use(e->Load_ReadLenta(tape));
      break;
    }
  }
  fuzz::Use(stored);
  fuzz::Use(tape.pos);
  return 0;
}
