// The switch-table console: the input is typed into it (CR is Enter, ESC
// cancels, BS deletes), entry number first, then the value; it reopens when
// it closes. The switch table is restored after each input.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/keys.h"
#include "app/textinput.h"
#include "foundation/switches.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int saved[7501];
  fuzz::Fresh();
  static const int once = (std::memcpy(saved, org2n, sizeof saved), 0);
  (void)once;
  for (size_t i = 0; i < size; ++i) {
    if (!KmdCase_2_StringE) KmdCase_2_FirstProc(data[i] & 1);
    const unsigned char c = data[i];
    const int key = c == '\r' ? 13 : c == 27 ? 27 : c == 8 ? 8 : 65;
    nsUniIS::WndKeyDown(key);
    nsMKeys::KeyDown(key);
    a101::UniIStringInputChar(c);
    nsUniIS::WndKeyUp();
    nsMKeys::KeyUp(key);
    _UniIS_Cases::Cases_UniIStringUpdate();
  }
  fuzz::Use(KmdCase_2_YchNom);
  nsMKeys::nFlushProc();
  std::memcpy(org2n, saved, sizeof saved);
  org2n[org2::UniIS_Input] = org2n[org2::UniIS_Filter] = org2n[org2::UniIS_DotIn] = 0;
  nsUniIS::_String.clear();
  KmdCase_2_StringE = KmdCase_2_Step = KmdCase_2_YchNom = KmdCase_2_PredYchNom = 0;
  return 0;
}
