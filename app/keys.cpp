/*
 * Keeps the pressed state of keys, mouse buttons and wheel in the table n, fed by window messages.
 * Key presses and releases both go through KeyIndex, so the scan-code switch must not change while
 * a key is held, or the release clears another entry. The wheel sends no release, so ProcWheelUpMB
 * has to run every frame to end a notch.
 */
#include "app/keys.h"

#include <cstring>

#include "foundation/switches.h"

namespace nsMKeys {
short n[n_Last + 1];
unsigned char KScanCode[256];
short Shifts[ShiftRows][n_Last + 1];
short ShiftsOUp[ShiftRows][n_Last + 1];
short ShiftsLog[ShiftRows][n_Last + 1];
short KmdRepRangLog[ShiftRows][n_Last + 1];

void nFlushProc() { std::memset(n, 0, sizeof(n)); }

void Clear_Shifts() {
  std::memset(Shifts, 0, sizeof(Shifts));
  std::memset(ShiftsOUp, 0, sizeof(ShiftsOUp));
  std::memset(ShiftsLog, 0, sizeof(ShiftsLog));
  std::memset(KmdRepRangLog, 0, sizeof(KmdRepRangLog));
}

int IsDown(int i) {
  if (i < 0 || i > n_Last) return 0;
  return n[i] != 0 ? 1 : 0;
}

int KeyIndex(int key) {
  if (key < 0 || key > 255) return -1;
  if (org2n[org2::ScanCodes] != 0) return KScanCode[key];
  return key;
}

int TextInputHoldsKeys() {
  const int s = org2n[org2::UniIS_Input];
  return (s != 0 && s != 4) ? 1 : 0;
}

int KeyDown(int key) {
  if (TextInputHoldsKeys()) return 0;
  const int i = KeyIndex(key);
  if (i < 0) return 0;
  n[i] = 1;
  return 1;
}

// Unlike KeyDown, this ignores the text input: a key pressed before the input opened would
// otherwise stay down.
int KeyUp(int key) {
  const int i = KeyIndex(key);
  if (i < 0) return 0;
  n[i] = 0;
  return 1;
}

int ButtonMsg(int button, int down) {
  if (button < n_LMB1 || button > n_MMB1) return 0;
  n[button] = down ? 1 : 0;
  return 1;
}

void WheelMsg(int delta) {
  if (delta < 0) {
    n[n_WheelMinusMB1] = 1;
    NWheelMinusMB1 = 0;
  } else {
    n[n_WheelPlusMB1] = 1;
    NWheelPlusMB1 = 0;
  }
}
}  // namespace nsMKeys

int NWheelMinusMB1 = 0;
int NWheelPlusMB1 = 0;
int WheelUpTimeMB1 = 3;

unsigned char Main_NotNormZMouse = 0;
unsigned char Main_ExtraZMouseStatus = 0;
unsigned uMSH_MOUSEWHEEL = 0;

int gMX = 0;
int gMY = 0;

// Both counters run all the time and WheelMsg restarts one at a notch. With a limit of 3, the
// fourth call clears the entry.
void ProcWheelUpMB(int) {
  NWheelMinusMB1++;
  NWheelPlusMB1++;
  if (NWheelMinusMB1 > WheelUpTimeMB1) {
    NWheelMinusMB1 = 0;
    nsMKeys::n[nsMKeys::n_WheelMinusMB1] = 0;
  }
  if (NWheelPlusMB1 > WheelUpTimeMB1) {
    NWheelPlusMB1 = 0;
    nsMKeys::n[nsMKeys::n_WheelPlusMB1] = 0;
  }
}

namespace nsSwapKursor {
short mouseCtrl = 0;
short kursor1 = 0;
}  // namespace nsSwapKursor
