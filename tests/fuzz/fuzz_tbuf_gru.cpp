// A text-group file read at start-up: the file names the group (1..40) and
// its size, and the group is made for it.
// Game seeds: data/base/tbuf-g01.txt data/menu/text-buf-gru03.txt data/menu/grid/text-buf-gru04.txt
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_util.h"
#include "render/tbuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("tbuf.txt", data, size);
  if (LoadTBufGru(path, 1)) {
    int loaded = 0;
    for (int g = 1; g < TBufGruKlv; ++g) {
      if (!gr_TBuf[g]) continue;
      ++loaded;
      for (int i = 0; i <= gr_TBuf_Last[g]; ++i) fuzz::Use(gr_TBuf[g][i].Stat[orgT_TBuf_::n_Bukv]);
    }
    if (loaded != 1) std::abort();
  }
  gr_TBuf_SbrosAll();
  return 0;
}
