// Keyboard and mouse state: pressed keys, buttons and wheel notches, the
// wheel hold, the mouse position in root coordinates and the cursor hand-over
// around modal system dialogs.
#pragma once
#include "platform/wintypes.h"

namespace nsMKeys {
const short n_Last = 320;
const short n_LMB1 = 301;          // left button
const short n_RMB1 = 302;          // right button
const short n_MMB1 = 303;          // middle button
const short n_WheelMinusMB1 = 304;  // a wheel notch toward the user
const short n_WheelPlusMB1 = 305;   // a wheel notch away from the user

// 1 down, 0 up. 0..255 keys by virtual-key code (scan code while
// org2n[org2::ScanCodes] is set), 301..305 buttons and wheel.
extern short n[n_Last + 1];
// Scan code of each virtual key (low 8 bits), 0 where there is none.
extern unsigned char KScanCode[256];

// Per-mode tables of the mode machine; only zeroed here.
const int ShiftRows = 71;
extern short Shifts[ShiftRows][n_Last + 1];
extern short ShiftsOUp[ShiftRows][n_Last + 1];
extern short ShiftsLog[ShiftRows][n_Last + 1];
extern short KmdRepRangLog[ShiftRows][n_Last + 1];

// All entries up.
void nFlushProc();
// Fills KScanCode from the platform's key mapping.
void KScanCodeInitProc();
// Zeroes the four per-mode tables.
void Clear_Shifts();
// 1 when key > 0 and the platform reports it down at this moment.
int ASyncKey(int key);

// 1 when state index i (0..320) is down; any other index reads as up.
int IsDown(int i);

// Entry points of the window procedure. The popup-menu and key-capture tests
// stay with the window procedure; these apply the key mapping and the
// text-input gate.
//
// Index of a key in n: the key itself, or its scan code while
// org2n[org2::ScanCodes] is set; -1 for a key outside 0..255.
int KeyIndex(int key);
// 1 while the one-line text input holds the keys (org2n[org2::UniIS_Input]
// is 1 requested, 2 editing or 3 finished): key-downs then do not reach n.
int TextInputHoldsKeys();
// Key down: sets the key's entry unless the text input holds the keys.
// 1 when recorded.
int KeyDown(int key);
// Key up: clears the key's entry, always. 1 when the key maps to an entry.
int KeyUp(int key);
// Mouse button 301, 302 or 303 (n_LMB1, n_RMB1, n_MMB1) down or up;
// 1 when the index is a button.
int ButtonMsg(int button, int down);
// Wheel message: a negative delta presses 304, any other delta 305.
void WheelMsg(int delta);
}  // namespace nsMKeys

// Frames since the last notch of each direction, and how long a notch stays down.
extern int NWheelMinusMB1;
extern int NWheelPlusMB1;
extern int WheelUpTimeMB1;

// Registered wheel message of old drivers; nothing sets Main_NotNormZMouse.
extern unsigned char Main_NotNormZMouse;
extern unsigned char Main_ExtraZMouseStatus;
extern unsigned uMSH_MOUSEWHEEL;

// Mouse position in root coordinates (x plus 1, y counted upward).
extern int gMX;
extern int gMY;

// Main window rectangle read by MouseX/MouseY in windowed mode.
extern plat::Rect GClientScreen;

// Registers the old-driver wheel message "MSWHEEL_ROLLMSG"; 0 when that
// fails (always here: the platform has no registered messages).
int SetExtraWheelMB(int unused);
// Per-frame wheel step: a notch stays down WheelUpTimeMB1 frames.
void ProcWheelUpMB(int unused);
// Cursor x / y (y counted upward from the screen height); 0 unless enable is 1.
int MouseX(short relative, short enable);
int MouseY(short relative, short enable);
// gMX = MouseX(0, 1) + 1, gMY = MouseY(0, 1).
void MouseCoordRoot();

namespace nsSwapKursor {
extern short mouseCtrl;
extern short kursor1;
// Hands the cursor to a modal system dialog at screen (x, y).
void ProcBegin(int x, int y, int value);
// Takes the cursor back after the dialog.
void ProcEnd();
}  // namespace nsSwapKursor
