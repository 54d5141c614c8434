// Temporary: the per-mode modifier tables of the mode machine, until the
// mode machine itself is in the tree. Weak, so its definitions take over;
// delete this file then. The row is the current mode (org2n[11]).
#include "app/keys.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"

namespace {
int Row() {
  const int m = org2n[org2::AktivIPPI];
  return (m >= 0 && m < nsMKeys::ShiftRows) ? m : 0;
}
int Col(int key) { return (key >= 0 && key <= nsMKeys::n_Last) ? key : 0; }
}  // namespace

__attribute__((weak)) int TekIPPI_KeyIsShift(int key) {
  return nsMKeys::Shifts[Row()][Col(key)] != 0 ? 1 : 0;
}
__attribute__((weak)) void TekIPPI_KeyLikeShift(int key) { nsMKeys::Shifts[Row()][Col(key)] = 1; }
__attribute__((weak)) void TekIPPI_KeyShiftEv(int key, int value) {
  nsMKeys::ShiftsOUp[Row()][Col(key)] = static_cast<short>(value);
}
__attribute__((weak)) int TekIPPI_KeyShiftEvBlok(int key) {
  return nsMKeys::ShiftsOUp[Row()][Col(key)] != 0 ? 1 : 0;
}
__attribute__((weak)) void TekIPPI_KeyIsShiftErrLog(int key) {
  short& done = nsMKeys::ShiftsLog[Row()][Col(key)];
  if (done) return;
  done = 1;
  LogInfo("\n\n%s.. \n IPPI: %d  \n Error: key %d misused as modifier and command key",
          MixDateCh(0, 0, 1), Row(), key);
}
__attribute__((weak)) void TekIPPI_KmdRepRangErrLog(int pos, int way, int rank) {
  short& done = nsMKeys::KmdRepRangLog[Row()][Col(pos)];
  if (done) return;
  done = 1;
  LogInfo("\n\n%s.. \n IPPI: %d  \n Error: command %d ... Way %d ... WayRang %d", MixDateCh(0, 0, 1),
          Row(), pos, way, rank);
}
