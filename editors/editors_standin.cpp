// Stand-in for the land editor's commands.
#include "editors/editors.h"

int EditLands_ProcMsg(int) { return 1; }
