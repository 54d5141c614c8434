// The cube-charge line: fills in 500 ms when a same-colour run starts, then
// shrinks over org2::KubNakop_NowTimeSet ms, after which the run ends.
#pragma once

extern int KubChargeX, KubChargeY, KubChargeW, KubChargeH;  // layout; KubChargeW the length now
// Layout from the screen size and the charge state reset.
void KubCharge_Init();
