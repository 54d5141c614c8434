// Stand-ins for the menu's alternative hint and skill settings until the
// menus land: the hint only keeps its text, so the switch-table consoles can
// be tested; the skills are plain values.
#include <cstdio>
#include "foundation/switches.h"
#include "menu/menu.h"
#include "world/world.h"

char g_MenuAlterHintText[64];

int ski1_now = 0, ski2_now = 0, ski3_now = 0, ski4_now = 0, ski5_now = 0, ski6_now = 0;
int ski1_wasRgUp = 0, ski2_wasRgUp = 0, ski3_wasRgUp = 0, ski4_wasRgUp = 0, ski5_wasRgUp = 0,
    ski6_wasRgUp = 0;
int skiMotorArmor_wasRgUp = 0;
int skiPoints = 0;

void SetAlterHintInMenu(int i) {
  if (i < 0 || i > org2::Last) return;
  std::snprintf(g_MenuAlterHintText, sizeof g_MenuAlterHintText, "org2n[%d] = %d", i, org2n[i]);
}

int ListRecords_PlayerPlace = 0, ListRecords_In1 = 1, ListRecords_In2 = 2, ListRecords_In3 = 3,
    ListRecords_In4 = 19, ListRecords_In5 = 20;
int Glob_MayUseAchTable = 0, zor1_LookRes = 0;

// STAND-IN until the level grid lands: the level options are taken as they stand.
int ArenaStart::ProverSetGalochki() { return 1; }
