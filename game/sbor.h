// The game mode's step functions, gathered as static members.
#pragma once

#include "foundation/vec3.h"

struct t_Fgr;

struct _Game_Sbor {
  // Game frame (frame.cpp). The command intake reads this frame's commands
  // into HeroV[player]; a player other than 1 does nothing.
  static void PriemKmd(int player);
  // One world step; with withCamera 0 the game camera is left alone.
  static void Update(int withCamera);
  // Gathers the dynamic lights into the ground light layer.
  static void AfterAllUpdate_BeforeNormRender();
  // The outcome test, once per world step; answers G_EtapResult.
  static int GameCondition1();
  // Counts the victory film down; 1 while it still runs.
  static int GameCondition1_VictoryKino1();
  // A tap (< 190 ms) on forward toggles the cruise, a hold brakes; back
  // brakes except while Glob_BuksRearMode runs.
  static void PriemKmd_Gaz2008(int& gaz, int& tormoz);
  static void PriemKmd_ZOR_Gaz_(int player);
  // Automatic gas off (message 102 when it was on).
  static void GameAutoGazOFF();
  static void PriemK_PushToLand();

  // The HUD pass (hud.cpp).
  static void Render_GExtra1();
  // The 3D scene pass (scene/scenepass.cpp): frame set-up with the start
  // letterbox, the main pass, the figure collections with the render-order
  // run (forceRAM non-zero binds model groups from memory), the letterbox's
  // 2D background, and the per-frame frustum pass.
  static void Render_GSet1();
  static void Render_GMain();
  static void Render_FgrsAll(int forceRAM);
  static void Render_StartEf1(int& bar, int& inner);
  static void FrustumInRenderSet1();

  // Cameras (camera.cpp). The chase step does nothing while HeroFreeLook > 1,
  // the inner one unless it is positive.
  static void UpdKamVert_Outer();
  static void UpdKamVert_Iner();
  static void UpdKamVert_OuterMove25(mV3 craftPos, mV3& cameraPoint);
  // Puts p dy above the highest support within dy + 0.1 below it.
  static void UpdKamVert_Outer_FindOpora(mV3& p, float dy);
  // 1 when the segment eye-craft hits a figure; 0 in the inner view.
  static int UpdKamVert_BrakeViewLine(mV3& eye, mV3& craft);
  static float CamYPilot2(float lo, float base, float hi, float k);
  static void CameraPilot_2Vert(float& x, float& y, float& z, float height, int flag);
  static void CameraPilot_t2climb(float& y, float& height);
  // (centre - mouse) / centre * k on each axis; 0 when k is not positive.
  static float KursorForGameKamerX(int k);
  static float KursorForGameKamerY(int k);
  static void PriemKmd_ZOR_Kamera();
  // Chase <-> inner; nothing while org2::Car_BlockSwapView is set.
  static void HeroFreeLook_Swap();

  // Hero details (herodet.cpp).
  static void Update_HeroDetails();
  // Nothing for a null craft or a player outside 0..1.
  static void UpdAnHeroMix(int player, t_Fgr* craft);
  static void Gorb_MotorTemperaFromSkil();
  static void UpdAnHeroColorFgr();
  static void Zvu_PlayerRezident(int gearChanged);
  static void HeroLevelUp_Snd();

  // The game's millisecond timers, counted down once per frame (resets.cpp).
  static void OtmotkaSbor1();
  // Low-armour sirens on hero source 1; nothing while sound is off or muted.
  static void Armor_Siren1();
  static void Armor_Siren2();

  // Weapons (weapons.cpp).
  // Choice 0 weapon 1; 102..105 weapons 2..5; any other a step that skips 4
  // and wraps. Nothing while a charge is held.
  static void TrySwitchAruj(int choice);
  // One firing attempt of the current weapon; run while Glob_ArujTekWait is 0.
  static void StartSnar_Mehanizm();
  static void StartSnar_Mehanizm_a1(int fromCraft);
  static void StartSnar_Mehanizm_a2(int fire, int fromCraft);
  static void StartSnar_Mehanizm_a3(int fire, int fromCraft);
  static void StartSnar_Mehanizm_a4();
  static void StartSnar_Mehanizm_a5(int fromCraft);
  // Fills Snar_IFC_Mtr and Snar_IFC_StPos from the craft or the camera.
  static void StartSnar_MehSnarMatr(int& fromCraft);
  static void StartSnar_EmptySnarKlv();
  static void Aruj_EmptySnd();
  // Mega fire: request (10 bombs, 30555 ms apart) and the blast round the hero.
  static void PriemKmd_ZOR_Fire_TryMegaX();
  static void Try_BurningGrom();

  // Cube-charge line, once per frame (kubcharge.cpp).
  static void Upd_KubCharge();

  // HUD bars, gauges, sights and 3D digits (hud.cpp).
  static void RExtra_BlackUpBar1();
  static void RExtra_BaseBar1();
  static void RExtra_BaseBar2();
  static void RExtra_BaseBar2_ExPoly();
  static void Draw2D_MotorTempera();
  static void Draw2D_KubCharge();
  static void Draw2D_KubCvBonusStar();
  static void DrawBomb_ChargeLine();
  static void EkranCentr1(int blend);
  static void EkranCentr2();
  static void EkranCentr2_WarMode();
  static void Draw_Scores2();
  static void Draw_KPH2();
  static void PrintFX_KPH(float x, float y, float z, float angle, float scale);
  static void PrintFX_Scores(float x, float y, float z, float, float, float);

  // HUD weapon and medal panels (hud_panels.cpp).
  static void Ekran_Aruj_Icons();
  static void Ekran_Aruj_Icons_Podklad(int weapon);
  static void Ekr_Aruj_PatronBars();
  static void Ekran_Medal_Icons();
  static void Ekran_Medal_IconsTiming();
  static void Ekran_Medal_SZnak(int slot);
  static void Ekran_Medal_IconDraw(int slot);
  static void Ekran_Medal_TimeDraw(int slot);

  // HUD texts and effects (hud_texts.cpp).
  static void GameStatusBar();
  static void AchPribSpeNaklad();
  static void AchPribSpeNaklad2();
  static void ArmorHitSpeNaklad();
  static void ArmorHitSpeNaklad2();
  static void Eff2D_ProcLevelUp();
  static void Eff2D_ProcLevelUp_DrawSpe(float& spacing, int& x, int& y, float& alpha);
  static void Draw2D_MouseTurnHelp();

  // Race boards (races.cpp).
  static void Race1_PrintTablo();
  static void RaceIndy_PrintTablo();
};

class mMatrix3;
// Debugging aids: a demonstration rotation and a text panel of vehicle values.
struct _Test_Sbor {
  // Leaves the 16 OpenGL matrix values in m and returns their rotation.
  static mMatrix3 UpdMatrixDemo(float m[16]);
  static void PrintTextCarWorld(int blend, int panel);
};
