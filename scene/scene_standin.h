// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

// STAND-INS for the flare chain's per-frame steps until it lands; the reset
// only counts its calls.
struct Flare_Sbor {
  static void FlareChain_Reset();
  static void FlareChain_TryExe();
};
extern int SceneStandin_FrameStepKlv;

