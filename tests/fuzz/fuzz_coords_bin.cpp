// The level editor's position clipboard "coords.bin": the start-up listing
// and the reader that moves the selection onto a record. The first byte of
// the input picks the record the reader asks for.
#include <cstddef>
#include <cstdint>

#include "app/resources.h"
#include "editors/editors.h"
#include "fuzz/fuzz_util.h"
#include "render/tbuf.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static int once = (LoadGeneral_InitTBufs(), 1);
  (void)once;
  fuzz::Write("coords.bin", data, size);
  gr_TBuf_Sbros(6);
  TBuf_InitGru_CoordsBin();
  CoordsBin_Forget();
  t_Fgr& f = i1_m0.fgr[1];
  f.ClearAll();
  f.n[n_Fgr_Status] = 1;
  FgrGlobManipul_Sel = &f;
  const int record = size > 0 ? int(data[0]) - 8 : 0;
  _Edit_Sbor::SelFgrCoordsBin_SetPos(record);
  _Edit_Sbor::SelFgrCoordsBin_SetPos(record);
  fuzz::Use(f.obb.pos.x);
  fuzz::Use(gr_TBuf[6] ? gr_TBuf[6][1].Text[0] : 0);
  FgrGlobManipul_Sel = nullptr;
  return 0;
}
