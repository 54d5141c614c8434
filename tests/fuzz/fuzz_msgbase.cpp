// The message base, then every message looked up in both languages.
// Game seeds: data/base/msgbase.txt
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/config.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  fuzz::Write("base/msgbase.txt", data, size);
  LoadMsgBase();
  for (int i = -1; i <= msgbaseLast / 2 + 2; ++i) {
    fuzz::Use(std::strlen(MsgBaseForceEng(i)));
    fuzz::Use(std::strlen(MsgBaseForceLoc(i)));
  }
  FreeMsgBase();
  return 0;
}
