// Level start ArenaStart, the stage description reader and the per-stage
// globals it sets.
#pragma once
#include <string>

#include "foundation/vec3.h"

struct Hero_vars;

// Bundle of the level-start operations; holds no data. 1 success, 0 failure
// where a result is given.
struct ArenaStart {
  // Starts stage n from "lvl/e<n>/": resets, stage description, terrain,
  // pictures, checks, sounds, models, sky belt, nine collections, after-load
  // passes, craft and sky box. 1 when the stage is playable; a failed step
  // returns 0 at once and leaves what was loaded for the next start to reset.
  static int _LoadEtapNom(int n);
  // Per-stage reset of the other subsystems' state and the game's values.
  static void preLoadResetSbor();
  // Zeroes the int after gravi, kph and the 17 ints rangArmor..kmdTormoz; null nothing.
  static void ResetAnHeroVars(Hero_vars* h);
  // Reads a "general.txt" into ArenV[1] and the globals it feeds. 0 when it
  // does not open or its header is missing (nothing logged), or when a value
  // fails to parse or the file ends early (logged with the stage number).
  static int Arena_ReadGeneral(const std::string& path);
  // Clamps and cross-checks the loaded values and loads the prize pictures;
  // 0 when the level options fail or the background pictures do not fit FonKind.
  static int ProverArenaZna();
  // Level grid check of the six level options (defined by the menu).
  static int ProverSetGalochki();
  static void posleVVodLoading();
  static void LoadEtap_preFinalSet(int n);
  static void LoadEtap_FinalSet();
  // Slots 0..6 of Fgr_MVert: the craft, its four nozzles and two helpers.
  static void VertInit();
  // New Camera1 and CameraShaders at the camera start; the old ones are deleted.
  static void ReNewCamera(float& x, float& y, float& z);
  // 1 for code 1, else 0.
  static int StartArenaX(int code);
  // 1 for the medal ids a stage may give as a prize.
  static int StaPrizeMedalOtbor(int id);
  // "menu/sta-prize/" + "eng/" or "loc/" + prize id of slot (0 outside 0..2) + ".tga".
  static std::string StaPrizeTex_GetName(int slot);
  static void StaPrizeTex_Load();
  // The six level options into bytes 8..31 of an existing records file
  // (backed up first); 0 when it is missing or cannot be opened or written.
  static int WriteGalochki(const std::string& path);
  // Sky-box display list into BcgList: walls down to y -1, to -100, and to
  // -100 with the floor.
  static void DoListBcg1();
  static void DoListBcg2();
  static void DoListBcg3();
  static void SetupBcgTex();
};

// The six level options as the stage description gives them (copied into
// ArenV[1] and brought in step with the level grid).
extern int Arena_NaviOn, Arena_NaviLock, Arena_AntiOn, Arena_AntiLock, Arena_VragiOn,
    Arena_VragiLock;
// Number of the last stage that started; -22 before any.
extern int Glob_PredLoadedEtap;
// Half size (fog end + 200, at least 700) and full size of the draw square
// round the player.
extern float HalfAxisFogFar, HalfAxisFogFar2;
// Direction towards the sun of the current stage (unit, or as read when
// shorter than 0.00001).
extern mV3 GlobVector_ViewToSun;

// The per-frame stage hook of special arenas: does nothing.
struct etaps_Update_Sbor {
  static void UpdateArenaX(int stage);
};
