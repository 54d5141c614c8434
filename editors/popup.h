// The editors' right-click command trees, the command dispatcher and the
// figure-create commands.
#pragma once
#include "platform/menus.h"

// The popup menus: roots hmBase (level editor) and hmBaseLands (land
// editor) and their sub-menus; null until BaseStart and after BaseFinish.
namespace WPUM {
extern plat::Menu hmBase, hmBaseLands, hm1, hm1_1, hm1_2, hm2, hm3, hm3e, hm4, hm4_1, hm4_2, hm4_3,
    hm4_4, hm4_5, hm4_6, hm4_7, hm4_8, hm4_9, hm4_10, hm4_12, hm4_13, hm5, hm7, hm8, hm9, hm10,
    hm11, hm101, hm102, hm103, hm104;
}

// Frames the popup menu still blocks input: 3 when a menu opens, lowered
// once a frame by the shell.
extern int WPUM_OnWork;

struct cWinPopUpMenu {
  // Builds both trees (31 menus, 406 entries) and greys the six dead entries.
  static void BaseStart();
  // Ticks every toggle entry from its switch, 245..252 as one radio group;
  // answers the last state call's result, which nobody uses.
  static int UpdateX();
  // Greys command id in menu or one of its sub-menus; 1 / 0 when absent.
  static int SetLineToGray(plat::Menu& menu, unsigned id);
  // Destroys both trees; the handles go null.
  static void BaseFinish();
  // Runs one editor command by id (menus, repeat keys, the editor line
  // panel); every id lands in Glob_LastProcMsg, and the ticks are refreshed
  // afterwards (not after a land command that finds its axis line unset).
  static void ProcMsg(int id);
};

// On a right click: opens the tree of the level editor (mode 11) or the land
// editor (mode 13) at the top left; nothing with entry 42 at 0, in other
// modes, or while Ctrl or Space is held (those right clicks are gestures).
// A chosen id arrives afterwards as WM_COMMAND.
void TryAktivPopUpMenu();

// One figure-create command: the request it arms and its status name.
struct FgrCreateKmd {
  short id;          // 533..802
  short group;       // collection code (VVodaID_*), 0 arms nothing
  short kind;        // kind code written to the collection's kind entry
  short second;      // written to the collection's second value entry
  short colour;      // cube colour: 0 none, kFgrCreate_RandClr random, else the value
  short driveOff;    // 1 switches the test drive off
  const char* name;  // status name, null for "<?>"
};
const short kFgrCreate_RandClr = -1;
// The table in menu order, and its length.
extern const FgrCreateKmd FgrCreateKmds[];
extern const int FgrCreateKmds_Klv;
// Row of id, null for an id without one.
const FgrCreateKmd* FgrCreate_Find(int id);
// Arms the request of create command id (org2n[149], the kind and second
// value entries, the colour, the test drive); 1 when id has a request.
int FgrCreate_Arm(int id);

// Display name of a create command id; "<?>" for ids without one,
// including the alternative range 469..488. The strings are constants.
const char* CharStr_KmdName_FgrCreate(int id);
// Draws Rand2(1, 4) into org2n[148] (1..3 as drawn, anything else 4);
// answers the draw.
int ProcMsg_AddKubClr();
