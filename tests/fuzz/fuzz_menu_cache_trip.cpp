// The menu cache round trip: the frame list (the input's main file) and the
// button list "kno.txt" with the records they name, carried in the input,
// are read as the first start reads them; the cache that reading leaves is
// written, read back by the cache reader, and must give the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/bytelenta.h"
#include "fuzz/fuzz_util.h"
#include "menu/menu.h"
#include "render/screen.h"

namespace {

struct Values {
  std::vector<short> frm;
  std::vector<int> kno;
  std::vector<float> fl;
};

Values Take() {
  Values v;
  for (int i = 0; i <= menu::pFrms_Last; ++i)
    for (int j = 0; j <= tMenuFrm::n_Last; ++j) v.frm.push_back(menu::pFrms[i].n[j]);
  for (int i = 0; i <= menu::pKnopki_Last; ++i) {
    for (int j = 0; j <= tMK::n_Last; ++j) v.kno.push_back(menu::pKnopki[i].n[j]);
    for (float f : menu::pKnopki[i].Fl) v.fl.push_back(f);
  }
  return v;
}

// Aborts naming the first value the cache gave back otherwise.
template <typename T>
void Differ(const char* what, const std::vector<T>& a, const std::vector<T>& b) {
  if (a == b) return;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (!(a[i] == b[i])) {
      std::fprintf(stderr, "%s %zu: %g read back as %g\n", what, i, double(a[i]), double(b[i]));
      break;
    }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  Ekran.W = 1024;
  Ekran.H = 768;
  const std::string frames = fuzz::WriteFiles("frm.txt", data, size);
  if (_Menu_Sbor::Frms_LoadSbor(frames.c_str()) && _Menu_Sbor::Knopki_LoadSbor("kno.txt")) {
    const Values read = Take();
    _MenuSaveBinBlock("sbornik");
    _Menu_Sbor::DestroyMenu0();
    specMenuBL.Sbros();
    if (!_MenuLoadBinBlock("sbornik")) std::abort();
    const Values back = Take();
    Differ("frame value", read.frm, back.frm);
    Differ("button value", read.kno, back.kno);
    Differ("button fraction", read.fl, back.fl);
  }
  _Menu_Sbor::DestroyMenu0();
  specMenuBL.Sbros();
  return 0;
}
