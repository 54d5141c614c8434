// Stand-ins for the selected-figure and land editor commands.
#include "editors/editors.h"

void partWPUM_ProcMsgForSelFgr(unsigned) {}
const char* CharStr_KmdName_ForSelFgr(int) { return "<?>"; }
int EditLands_ProcMsg(int) { return 1; }
