// The switch table: reset, read-only list and range check.
#include "foundation/switches.h"

#include <cstring>

// Menu service: shows the entry as the menu's alternative hint.
void SetAlterHintInMenu(int i);

int org2n[7501];
float orgFn[504];

namespace {
// Entries the consoles may show but not change.
const short kReadOnly[] = {1,   2,   6,   7,   8,   9,   10,  13,  14,  15,  17,  18,
                           19,  20,  25,  26,  36,  37,  43,  44,  97,  98,  106, 160,
                           170, 171, 195, 196, 210, 211, 212, 235, 236, 237, 239};
}  // namespace

namespace org2 {
int ReadOnly(int i) {
  if (i < 0 || i > Last) return 1;
  for (short r : kReadOnly) {
    if (r == i) {
      SetAlterHintInMenu(i);
      return 1;
    }
  }
  return 0;
}
}  // namespace org2

void org2n_InitProc() {
  const int clockChoice = org2n[org2::UseQueryPF];
  std::memset(org2n, 0, sizeof org2n);
  org2n[org2::UseQueryPF] = clockChoice;
  org2n[org2::FirstTime] = 1;
  org2n[org2::FirstTimeGL] = 1;
  org2n[org2::FirstTimeAL] = 1;
  org2n[org2::SoundE] = 1;
  org2n[org2::GeneralZvuE] = 1;
}

void org2n_Prover(int i) {
  if (i != org2::temp_rect_Blend) return;
  int& v = org2n[org2::temp_rect_Blend];
  if (v < 0) v = 0;
  if (v > 72) v = 72;
}
