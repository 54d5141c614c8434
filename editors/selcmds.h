// Commands on the selected figure (popup ids 260..309) and their names.
#pragma once

struct t_Fgr;

// Runs command id on FgrGlobManipul_Sel (the caller checks there is one)
// and shows "F7 K<id>: <name> <Sel" in testTriug_3TBuf.
void partWPUM_ProcMsgForSelFgr(unsigned id);
// Display name of a command; "<?>" for ids without one.
const char* CharStr_KmdName_ForSelFgr(int id);

// Custom-colour slot of the last colour export (18..25 in use).
extern int GenClr_LoopSlotsColorDlg;

// Deletes fgr from its stage: its shadow polygon, its slot, its children's
// parent pointer, every link to it and every editor pointer to it.
void Ed1_DeleteFgr(t_Fgr* fgr);
