// A whole stage "anMap1" read into a stage built from a small layout: its
// "zaglav.bin" and the files of its folder form ("02/zaglav.bin", ...)
// carried in the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/mainloop.h"
#include "foundation/files.h"
#include "fuzz/fuzz_util.h"
#include "world/world.h"

namespace {

long long FixedTick() { return 4242; }

const char kLayout[] =
    "2  locations\n2 groups\n7 code\n stage \n"
    "== loc\nLOCA\nloc1\n-- group\n4  slots\nGRPA\ng1\n-- group\n4  slots\nGRPB\ng2\n"
    "== loc\nLOCB\nloc2\n-- group\n4  slots\nGRPA\ng1\n-- group\n4  slots\nGRPB\ng2\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static t_Etap2* stage = [] {
    FilesSetTickSource(FixedTick);
    FileDir1._SaveStartPoint();
    WrkOne.Init_StartPart();
    fuzz::Write("base/etapsys1.txt", kLayout);
    t_Etap2* e = new t_Etap2();
    // The menu stage does not fit this layout, but the shape is built.
    e->FirstInitALL();
    if (!e->Inited) std::abort();
    return e;
  }();
  std::system("rm -rf anMap1");
  fuzz::WriteFiles("anMap1/zaglav.bin", data, size);
  Main_Done = 0;
  if (stage->_Load1("anMap1", "") == 1) fuzz::Use(stage->_Upd1(0));
  stage->Clear_locslotAll();
  Main_Done = 0;
  return 0;
}
