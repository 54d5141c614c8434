// Popup menus: trees of command entries, separators and sub-menu entries,
// tracked modally and drawn in GL over the last frame; a choice comes back
// as WM_COMMAND. Also the test seams every modal widget shares.
#pragma once
#include "platform/wintypes.h"

namespace plat {

struct MenuRec;
typedef MenuRec* Menu;  // popup menu handle, null = none

// Entry kinds and states (AppendMenu flags, entry states).
const unsigned MF_STRING = 0x0000;
const unsigned MF_GRAYED = 0x0001;
const unsigned MF_CHECKED = 0x0008;
const unsigned MF_POPUP = 0x0010;
const unsigned MF_SEPARATOR = 0x0800;
const unsigned MFS_UNCHECKED = 0x0000;
const unsigned MFS_GRAYED = 0x0003;
const unsigned MFS_CHECKED = 0x0008;

// TrackPopupMenu flags: 0 is left-aligned at x, top-aligned at y, chosen
// with the left button; TPM_RETURNCMD answers the id and posts nothing.
const unsigned TPM_RETURNCMD = 0x0100;

// An empty popup menu; null when the table is full.
Menu CreatePopupMenu();
// 1 while menu is a live menu.
int IsMenu(Menu menu);
// Appends an entry: MF_STRING (command idOrChild, label), MF_SEPARATOR, or
// MF_POPUP (idOrChild is the child menu as MenuParam gives it, label). The
// label is Windows-1251 and kept byte for byte. MF_GRAYED / MF_CHECKED give
// the first state. 1 / 0 (null or dead menu, dead child).
int AppendMenu(Menu menu, unsigned flags, WParam idOrChild, const char* label);
inline WParam MenuParam(Menu child) { return reinterpret_cast<WParam>(child); }
// Replaces the whole state (MFS_CHECKED, MFS_GRAYED or 0) of the command
// entry id, searched through menu and all its sub-menus. 1 / 0 when absent.
int SetMenuItemState(Menu menu, unsigned id, unsigned state);
// State of the command entry id (searched as above), -1 when absent.
int GetMenuItemState(Menu menu, unsigned id);
// Destroys the menu and every sub-menu attached to it. 1 / 0.
int DestroyMenu(Menu menu);

// One entry, as the walk gives it.
struct MenuEntry {
    unsigned kind;      // MF_STRING, MF_SEPARATOR or MF_POPUP
    unsigned id;        // command id, 0 for the other kinds
    unsigned state;     // MFS_ bits
    Menu child;         // sub-menu of an MF_POPUP entry
    const char* label;  // owned by the menu, "" for a separator
};
// Number of entries, -1 for a dead menu.
int GetMenuItemCount(Menu menu);
// Entry pos (0-based). 1 / 0.
int GetMenuItem(Menu menu, int pos, MenuEntry* out);

// Shows menu with its top-left corner at client point (x, y) of owner (null:
// the focused window) and tracks it until it closes; no frame runs meanwhile.
// A chosen id is posted to owner as WM_COMMAND (low word the id) unless
// flags hold TPM_RETURNCMD. Answers the chosen id, 0 when it closed without
// a choice (Esc, a click outside, the window closing or losing the focus).
// In headless mode the answer comes from the scripted queue.
int TrackPopupMenu(Menu menu, unsigned flags, int x, int y, int reserved, Wnd owner,
                   const Rect* rect);

// Where a menu opens: window pixels, border and shadow included.
struct MenuBox {
    int x, y, w, h;
    int scrolls;  // 1 when the entries do not fit and arrows sit at both ends
    int top;      // first entry shown
};
// Box of a root menu asked at (x, y) in a window of winW x winH: moved left
// and up to stay inside, scrolling when taller than the window. 1 / 0.
int PlaceMenu(Menu menu, int x, int y, int winW, int winH, MenuBox* out);
// Box of the child of entry pos of a shown menu: to the right of the entry,
// or to its left when there is no room. 1 / 0.
int PlaceSubMenu(Menu parent, const MenuBox& parentBox, int pos, int winW, int winH, MenuBox* out);

// Test seams. Scripted menu answers, first in, first out: a command id to
// choose, 0 to cancel. The answer is played as clicks on the drawn menu; an
// id that cannot be chosen and an empty queue close it at once (logged).
void TestPushMenuAnswer(unsigned id);
void TestClearMenuAnswers();

// Shared by every modal widget (menus, choosers). The clock the widgets read
// (null: the layer's millisecond clock).
void TestSetWidgetClock(unsigned (*nowMs)());
// A driver called on every pass of a widget's loop once its picture is up to
// date, in place of the scripted answers (headless or not); it feeds events
// through the seams of platform/window.h and answers 0 when it has nothing
// more, which closes the widget without a choice. Null: none.
void TestSetWidgetDriver(int (*driver)(Wnd wnd, int pass));
// Depth of the open menu chain (0 when no menu is open) and the highlighted
// entry of a level (-1 none).
int TestMenuDepth();
int TestMenuHot(int level);
// Box of an open level. 1 / 0.
int TestMenuBox(int level, MenuBox* out);

}  // namespace plat
