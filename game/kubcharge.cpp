// The cube-charge line's layout and its per-frame step.
#include "game/kubcharge.h"

#include "foundation/clock.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/sbor.h"
#include "render/screen.h"

int KubChargeX = 0, KubChargeY = 0, KubChargeW = 0, KubChargeH = 0;

namespace {
// Length of the filling phase in ms.
const int effD = 500;
// Milliseconds of filling done so far.
int eff1 = 0;
// Pixels per ms, for the filling first and then for the shrinking.
float stepLine = 0;
}  // namespace

void KubCharge_Init() {
  KubChargeX = static_cast<int>(Ekran.W * 0.8076);
  KubChargeY = static_cast<int>(Ekran.H * 0.6315);
  KubChargeW = static_cast<int>(Ekran.W * 0.03);
  KubChargeH = static_cast<int>(Ekran.H * 0.0234);
  KubChargeClr = 0;
  org2n[org2::KubNakop_NowTimeSet] = 30000;
  org2n[org2::KubNakopE_Time] = 0;
  org2n[org2::KubNakopStart] = 0;
  eff1 = 0;
  stepLine = 0;
}

// State 1 starts the filling, 2 continues it and 0 lets the line shrink while time is left.
void _Game_Sbor::Upd_KubCharge() {
  int& state = org2n[org2::KubNakopStart];
  int& left = org2n[org2::KubNakopE_Time];
  if (state < 1) {
    if (left > 0) {
      left -= gFrameTime;
      if (left < 1) {
        // Held at 0 so that the width below becomes 0 and the reset runs once per run.
        left = 0;
        Count1.BonusColorSystem_Reset();
      }
      KubChargeW = static_cast<int>(left * stepLine);
    }
    return;
  }
  // The full line reaches from KubChargeX to the right screen edge. At a width of 1000 that is
  // 1000 - 807 = 193 pixels, filled at 0.386 pixels per ms.
  const int full = Ekran.W - KubChargeX;
  if (state == 1) {
    state = 2;
    stepLine = static_cast<float>(full) / effD;
    eff1 = 1;
  }
  KubChargeW = static_cast<int>(eff1 * stepLine);
  eff1 += gFrameTime;
  if (eff1 > effD) {
    eff1 = 0;
    state = 0;
    KubChargeW = full;
    // The console can set the period to 0 or below; the line then lasts 1 ms.
    const int period = org2n[org2::KubNakop_NowTimeSet] < 1 ? 1 : org2n[org2::KubNakop_NowTimeSet];
    // From here on the step is the shrinking rate, so that full width times the remaining share of
    // the period gives the length.
    stepLine = static_cast<float>(KubChargeW) / period;
    left = period;
  }
}
