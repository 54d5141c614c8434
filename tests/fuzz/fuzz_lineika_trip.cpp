// Level collection round trip: a folder "lv/fg" (as for fuzz_lineika) that
// loads is saved in block form, loaded from that and saved again; the two
// saved files must be the same bytes (flyers are enlarged on load and
// shrunk on save, so this also holds their sizes steady).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_util.h"
#include "world/world.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static Fgr_xLineika coll(8, "fg");
  std::error_code ec;
  std::filesystem::remove_all("lv", ec);
  fuzz::WriteFiles("lv/fg/zaglav.bin", data, size);
  ArenV[1].EtapNom = 0;
  if (coll._Load(0, "lv") && coll._Save_Block(0, "lv")) {
    const std::string first = Bytes("lv/fg/zaglav.bin");
    if (!coll._Load(0, "lv")) std::abort();
    if (!coll._Save_Block(0, "lv")) std::abort();
    if (Bytes("lv/fg/zaglav.bin") != first) std::abort();
  }
  coll.ClearSlots();
  std::filesystem::remove_all("lv", ec);
  return 0;
}
