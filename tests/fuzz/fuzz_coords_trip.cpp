// The position clipboard "coords.bin" round trip: the editor holds the
// selection on the file's first record, then its writer appends the
// selection's place as a new record; read back, every record the file held
// keeps its place and the new one holds the selection's, also behind a
// partial record at the end, which the append drops.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/globals.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/switches.h"
#include "fuzz/fuzz_util.h"
#include "world/world.h"

namespace {

std::vector<mV3> Places() {
  std::vector<mV3> v;
  ByteLenta tape;
  if (!GetByteLenta(tape, "coords.bin", "", "", 0)) return v;
  mV3 p;
  for (int r = 1; CoordsBin_RecordPos(tape, r, &p); ++r) v.push_back(p);
  return v;
}

bool Same(float a, float b) { return a == b || (a != a && b != b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Fresh();
  static int once = (LoadGeneral_InitTBufs(), 1);
  (void)once;
  fuzz::Write("coords.bin", data, size);
  const std::vector<mV3> before = Places();
  CoordsBin_Forget();
  t_Fgr& f = i1_m0.fgr[1];
  f.ClearAll();
  f.n[n_Fgr_Status] = 1;
  f.SetPos(1.5f, -2, 3);
  FgrGlobManipul_Sel = &f;
  _Edit_Sbor::SelFgrCoordsBin_SetPos(1);
  const mV3 at = f.obb.pos;
  org2n[org2::UniIS_Input] = org2n[org2::UniIS_NowEdit] = 0;
  org2n[org2::Manipul_CoordToLog] = 1;
  SelFgrCoordLine_Step = 0;
  _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
  if (SelFgrCoordLine_Step != 1) std::abort();
  SelFgrCoordLine_Step = 2;  // the comment's Enter
  _Edit_Sbor::SelFgrCoordLine_UpdateDraw();
  org2n[org2::UniIS_Input] = org2n[org2::UniIS_NowEdit] = 0;
  nsUniIS::_String.clear();
  FgrGlobManipul_Sel = nullptr;

  const std::vector<mV3> after = Places();
  if (after.size() != before.size() + 1) std::abort();
  for (size_t i = 0; i < after.size(); ++i) {
    const mV3& want = i < before.size() ? before[i] : at;
    if (!Same(after[i].x, want.x) || !Same(after[i].y, want.y) || !Same(after[i].z, want.z)) std::abort();
  }
  CoordsBin_Forget();
  return 0;
}
