// One menu record file: the first byte picks frame or button (bit 0) and
// text or binary form (bit 1); the rest is the file.
// Game seeds: data/menu/frm/*.txt data/menu/kno/*.txt
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  if (size == 0) return 0;
  Ekran.W = 1024;
  Ekran.H = 768;
  const int pick = data[0];
  const std::string path = fuzz::Write("rec.txt", data + 1, size - 1);
  specMenuBL.Sbros();
  if (pick & 1) {
    t_MenuKno k;
    if ((pick & 2) ? k.LoadBin(path.c_str(), "") : k.LoadFromTxt(path.c_str())) {
      // Every value fits the cache's 16 bits, so the cache gives it back.
      for (int i = 0; i <= tMK::n_Last; ++i)
        if (k.n[i] < -32768 || k.n[i] > 32767) __builtin_trap();
      for (int i = 0; i <= tMK::n_Last; ++i) fuzz::Use(k.n[i]);
      fuzz::Use(k.MigNormProc());
    }
  } else {
    t_MenuFrm f;
    if ((pick & 2) ? f.LoadBin(path.c_str(), "") : f.LoadFromTxt(path.c_str())) {
      for (int i = 0; i <= tMenuFrm::n_Last; ++i) fuzz::Use(f.n[i]);
      int r = 0, g = 0, b = 0;
      f.MixColor_Hint1(10, 20, 30, r, g, b, 2);
      fuzz::Use(r);
      fuzz::Use(g);
      fuzz::Use(b);
    }
  }
  fuzz::Use(specMenuBL.size);
  specMenuBL.Sbros();
  return 0;
}
