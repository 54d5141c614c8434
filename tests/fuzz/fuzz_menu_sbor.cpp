// The menu frame and button lists, with the records they name carried in the
// input: the first byte picks the frame list (even) or the button list (odd).
// Game seeds: data/menu/frm_sbr1.txt data/menu/mk_sbr1.txt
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
  const bool buttons = size > 0 && (data[0] & 1);
  const std::string list = fuzz::WriteFiles("list.txt", data, size);
  if (buttons ? _Menu_Sbor::Knopki_LoadSbor(list.c_str()) : _Menu_Sbor::Frms_LoadSbor(list.c_str())) {
    for (int i = 0; i <= menu::pFrms_Last; ++i) fuzz::Use(menu::pFrms[i].n[tMenuFrm::X]);
    for (int i = 0; i <= menu::pKnopki_Last; ++i) fuzz::Use(menu::pKnopki[i].n[tMK::W]);
  }
  fuzz::Use(specMenuBL.size);
  _Menu_Sbor::DestroyMenu0();
  specMenuBL.Sbros();
  return 0;
}
