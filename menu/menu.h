// Public interface of menu/.
#pragma once

#include "menu/menurec.h"
#include "menu/setup.h"
#include "menu/tablerec.h"

// Shows "org2n[i] = value" as the menu's alternative hint; nothing for i outside 0..7500.
void SetAlterHintInMenu(int i);
// Test seam: the last hint text SetAlterHintInMenu produced.
extern char g_MenuAlterHintText[64];
#include "menu/menu_standin.h"
#include "menu/menu_frame_standin.h"
#include "menu/menu_shell_standin.h"
