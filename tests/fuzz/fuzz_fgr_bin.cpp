// One figure record: the first byte picks a file read (0) or a tape read
// at an offset (else: offset = first byte - 2, so 1 reads at the tape's
// position); the rest is the file or the tape.
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  if (size == 0) return 0;
  t_Fgr f;
  int ok = 0;
  if (data[0] == 0) {
    const std::string path = fuzz::Write("rec.bin", data + 1, size - 1);
    ok = f.LoadBin(path, "");
  } else {
    ByteLenta tape;
    fuzz::TapeOfRest(tape, data, size);
    ok = f.LoadBin_ReadLenta(tape, int(data[0]) - 2);
  }
  if (ok) {
    for (int i = 0; i < 20; ++i) fuzz::Use(f.n[i]);
    f.AfterLoad_UseIDLinks();
  }
  return 0;
}
