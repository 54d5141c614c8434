// The editors' command definitions in their text form (up to 12 read from
// one stream, as the editors read theirs), then sensed over three frames:
// every key down, held, every key up.
// Game seeds: data/base/*0_kmd.txt
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "app/ikmd2.h"
#include "app/keys.h"
#include "foundation/clock.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  IKmd2 k[12];
  for (IKmd2& c : k) IKmd2_InitFromTxtStream(c, in);
  for (IKmd2& c : k) c.ProverKmd();
  const unsigned milli = gMilli;
  for (int frame = 0; frame < 3; ++frame) {
    for (short& key : nsMKeys::n) key = frame < 2 ? 1 : 0;
    gMilli += 40;
    for (int group = 0; group <= 20; group += 10) IKmd2_SensUp_WayWar(group, &k[0], &k[11]);
    for (const IKmd2& c : k) {
      fuzz::Use(c.Signal);
      fuzz::Use(c.Toggle);
    }
  }
  std::memset(nsMKeys::n, 0, sizeof nsMKeys::n);
  gMilli = milli;
  return 0;
}
