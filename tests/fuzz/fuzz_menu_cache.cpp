// The menu cache file, read into the cache tape and both record arrays.
#include <cstddef>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  Ekran.W = 1024;
  Ekran.H = 768;
  const std::string path = fuzz::Write("sbornik", data, size);
  specMenuBL.Sbros();
  if (_MenuLoadBinBlock(path.c_str())) {
    for (int i = 0; i <= menu::pFrms_Last; ++i) fuzz::Use(menu::pFrms[i].n[tMenuFrm::W]);
    for (int i = 0; i <= menu::pKnopki_Last; ++i) fuzz::Use(menu::pKnopki[i].n[tMK::H]);
  }
  _Menu_Sbor::DestroyMenu0();
  specMenuBL.Sbros();
  return 0;
}
