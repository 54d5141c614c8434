// The level editor's figure-file load: the input is the file the scripted
// file dialog answers with; its head picks the collection (or nothing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/globals.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "fuzz/fuzz_util.h"
#include "platform/platform.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  const std::string path = fuzz::Write("fig.bin", data, size);
  game_sys_dir0.Clear();
  for (Fgr_xLineika* c : {&Plato, &i1_m0, &Zon, &Kub, &Fish, &Holm, &FgrWarFly}) c->ClearSlots();
  FgrGlobManipul_Sel = nullptr;
  plat::TestClearDialogAnswers();
  plat::TestPushFileAnswer(path.c_str());
  LoadFgrToEditor1Priv();
  for (Fgr_xLineika* c : {&Plato, &i1_m0, &Zon, &Kub, &Fish, &Holm, &FgrWarFly})
    fuzz::Use(c->fgr[1].n[n_Fgr_Status]);
  return 0;
}
