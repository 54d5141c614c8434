// A land UV2 file ("L01_UV2e.bin") applied by the terrain loader to a fixed
// 33 x 33 piece with a second layer; what loads is written back by the land
// editor and must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editors/editors.h"
#include "fuzz/fuzz_util.h"
#include "scene/scene.h"
#include "tools/heightpic.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static bool once = false;
  if (!once) {
    once = true;
    if (!heightpic::WriteTga(heightpic::Hills(33, 40, 20, 2), fuzz::Scratch() + "/h.tga")) std::abort();
    const char desc[] =
        "terrain\nh.tga\nline 3\nline 4\nL01_UV2e.bin\n0 height mode\n1 scale\n0 unused\n8 cell\n"
        "0 0 0 position\n0 11 layer 1\n0 13 layer 2\n9 layer-2 mode\n0 12 detail\n0 0 unit\n";
    fuzz::Write("land.txt", reinterpret_cast<const uint8_t*>(desc), sizeof desc - 1);
  }
  ArenV[1].EtapNom = 0;
  ArenV[1].LandLast = 0;
  std::memset(EditLand_VrtUV2Flag[0], 0, sizeof EditLand_VrtUV2Flag[0]);
  fuzz::Write("L01_UV2e.bin", data, size);
  cTerra& t = Land[0];
  if (t.LoadFromMix("land.txt") && t.uv2 != nullptr) {
    static float before[2 * 33 * 33];
    std::memcpy(before, t.uv2, sizeof before);
    if (EditLand_VrtUV2_Save(0, "L01_UV2e.bin")) {
      t.MainSbros();
      if (!t.LoadFromMix("land.txt") || std::memcmp(before, t.uv2, sizeof before) != 0) std::abort();
    }
  }
  t.MainSbros();
  return 0;
}
