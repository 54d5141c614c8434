// Stand-in for the menu's alternative hint until the menus land: it only
// keeps the hint text, so the switch-table consoles can be tested.
#include <cstdio>
#include "foundation/switches.h"
#include "menu/menu.h"

char g_MenuAlterHintText[64];

void SetAlterHintInMenu(int i) {
  if (i < 0 || i > org2::Last) return;
  std::snprintf(g_MenuAlterHintText, sizeof g_MenuAlterHintText, "org2n[%d] = %d", i, org2n[i]);
}
