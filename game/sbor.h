// The game mode's step functions, gathered as static members.
#pragma once

struct _Game_Sbor {
  // Game frame (stand-in bodies in game_shell_standin.cpp).
  static void PriemKmd(int player);
  static void Update(int moveCamera);
  static void AfterAllUpdate_BeforeNormRender();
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
};
