// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

// STAND-INS for the flare chain's per-frame steps until it lands; the reset
// only counts its calls.
struct Flare_Sbor {
  static void FlareChain_Reset();
  static void FlareChain_TryExe();
};
extern int SceneStandin_FrameStepKlv;

// STAND-IN jet level of the craft's drawing until the craft's looks land: 0.
extern float VertLineW1DRes;
