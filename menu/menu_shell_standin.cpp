// STAND-INS for the menu drawing, the records list and the records name entry (see menu_shell_standin.h).
#include <cstdio>
#include <cstring>

#include "app/textinput.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "menu/menu.h"
#include "render/tbuf.h"

int MenuStandin_RenderKlv = 0;

void _Menu_Sbor::Render_Menu0() { ++MenuStandin_RenderKlv; }

void ListRecords_Update() {}

// STAND-IN name entry (see menu_shell_standin.h).
char UserNmAchTable[64] = {0};

int UserNmAchTable_InputDone() {
  if (GLob_InputNameActive == 2) {
    GLob_InputNameActive = 3;
    return 0;
  }
  if (GLob_InputNameActive != 50 && GLob_InputNameActive != 100) return 0;
  std::memset(UserNmAchTable, 0, sizeof UserNmAchTable);
  const int finished = GLob_InputNameActive == 50;
  GLob_InputNameActive = 0;
  const size_t n = nsUniIS::_String.size();
  if (finished && n >= 2 && n <= 15)
    std::memcpy(UserNmAchTable, nsUniIS::_String.data(), n);
  else
    std::memcpy(UserNmAchTable, "xet", 3);
  return 1;
}
