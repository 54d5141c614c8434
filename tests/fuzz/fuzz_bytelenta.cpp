// A file loaded into a byte tape, then typed reads in an order the file's own
// bytes choose, running past the end.
// Game seeds: data/mesh/*.txt
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("tape.bin", data, size);
  ByteLenta t;
  if (!GetByteLenta(t, fuzz::Scratch() + "/", "tape.bin", "", 0)) return 0;
  // A fixed step count ends the run even when reads go past the end of the tape.
  for (int step = 0; step < 64; ++step) {
    // The low four bits choose the read, so 0x1A gives 10, the copy; 12 to 15 share the default.
    const int op = t.AnByteRead(step) & 15;
    switch (op) {
      case 0: fuzz::Use(t.ByteRead(1)); break;
      case 1: fuzz::Use(t.ShortRead(1)); break;
      case 2: fuzz::Use(t.UShortRead(1)); break;
      case 3: fuzz::Use(t.IntRead(1)); break;
      case 4: fuzz::Use(t.UIntRead(1)); break;
      case 5: fuzz::Use(t.FloRead(1)); break;
      case 6: fuzz::Use(t.DblRead(1)); break;
      case 7: fuzz::Use(t.AnIntRead(t.AnShortRead(step))); break;
      // Subtracting 8 lets the offset go negative: a byte of 3 asks for offset -5.
      case 8: fuzz::Use(t.AnDblRead(t.AnByteRead(step + 1) - 8)); break;
      case 9: {
        unsigned char buf[32];
        // The mask keeps the length between 0 and 31, within buf.
        fuzz::Use(t.BlokRead(buf, t.AnByteRead(step + 1) & 31, 1));
        break;
      }
      case 10: {
        ByteLenta copy;
        copy.MAlloc(8, 1);
        // Start offset comes from the tape, and the last argument alternates between 0 and 1 with
        // the step.
        t.CopyTo(&copy, t.AnShortRead(step), step & 1);
        fuzz::Use(copy.AnIntRead(1));
        break;
      }
      case 11: fuzz::Use(t.AnFloRead(t.IntRead(0))); break;
      default: fuzz::Use(t.AnUShortRead(step)); break;
    }
  }
  return 0;
}
