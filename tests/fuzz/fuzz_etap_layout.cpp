// The stage layout: the first byte picks the text "base/etapsys1.txt"
// (0 mod 4, turned into the binary first), the binary "base/etapsys1" (1),
// or both (2, 3: the binary, a line "====", the text; a binary that does
// not load is built anew from the text); the rest is the file. A fresh
// stage runs its first start on it.
// Game seeds: data/base/etapsys1.txt
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/mainloop.h"
#include "foundation/files.h"
#include "fuzz/fuzz_util.h"
#include "world/world.h"

namespace {
long long FixedTick() { return 4242; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static const bool once = [] {
    FilesSetTickSource(FixedTick);
    FileDir1._SaveStartPoint();
    WrkOne.Init_StartPart();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  std::system("rm -rf base MenuEtLoc");
  const int mode = data[0] & 3;
  if (mode >= 2) {
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = rest.find("\n====\n");
    const std::string bin = rest.substr(0, cut);
    const std::string txt = cut == std::string::npos ? std::string() : rest.substr(cut + 6);
    fuzz::Write("base/etapsys1", bin);
    fuzz::Write("base/etapsys1.txt", txt);
  } else if (mode == 1) {
    fuzz::Write("base/etapsys1", data + 1, size - 1);
  } else {
    fuzz::Write("base/etapsys1.txt", data + 1, size - 1);
  }
  Main_Done = 0;
  auto e = std::make_unique<t_Etap2>();
  if (e->FirstInitALL()) {
    fuzz::Use(e->LocKlv);
    fuzz::Use(e->_Upd1(0));
  }
  e.reset();
  Main_Done = 0;
  return 0;
}
