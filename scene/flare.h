// The flare chain: flares that want drawing this frame, tested against the
// range, the view and the depth buffer at draw time and filed as screen spots
// into particle pool 0.
#pragma once

struct t_Fgr;

const int FlareChainMas_Last = 250;
extern t_Fgr* FlareChainMas[FlareChainMas_Last + 1];
extern int FlareChainMas_Now;  // chained flares, 0..251

struct Flare_Sbor {
  // Count 0, every entry null; at the start of every world update.
  static void FlareChain_Reset();
  // Appends while fewer than 251 are chained; a full chain drops the flare.
  static void FlareChain_TryAdd(t_Fgr* fgr);
  // Brightness nf[18] toward 1 while the source is on, undelayed and below
  // 0.99; 1 when it stepped.
  static int FlareChain_AnRise(t_Fgr* fgr);
  // From 0.1 up, toward 0.09; a flare still at 0.1 or more is chained so it
  // fades on screen. 1 when chained.
  static int FlareChain_Fade1(t_Fgr* fgr);
  // Toward 0.05 while hidden; 1 once below 0.1.
  static int FlareChain_AnFade2Done(t_Fgr* fgr);
  // 1 when the source is within range (nf[17] written), in the view frustum
  // and not behind the depth already drawn; keeps the window position in
  // n[54], n[55] per axis while it lies inside the screen.
  static int Flare_MainSrcInRange(t_Fgr* fgr);
  // A one-frame aura in pool 2, the main spot and up to six satellites in
  // pool 0. A satellite whose divisor is within 0.0001 of 0 is skipped.
  static void Flare_ZakazBlok(t_Fgr* fgr);
  // Runs the chain up to its first empty entry (draw time, after the opaque
  // scene).
  static void FlareChain_TryExe();
};
