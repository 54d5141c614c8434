// Common dialogs: open file, save file, colour choice, drawn in GL over the
// last frame of the focused window. In headless mode they answer from a
// scripted queue (an empty queue answers "cancel"), played through the drawn
// chooser when that window is there.
#pragma once
#include "platform/wintypes.h"

namespace plat {

// Lets the user pick a file; buf (size bytes) holds the initial name and
// receives the full chosen name, in the file system's bytes (shown mapped to
// Windows-1251). The open form (save 0) takes existing files only, the save
// form any name in an existing folder; a full name of 256 bytes or more (or
// of size or more) is refused. 1 when a file was chosen. The working folder
// stays.
int FileDialog(int save, char* buf, int size);
// Lets the user pick a colour (0xBBGGRR, red in the low byte), starting from
// rgb; custom holds the 16 custom colours (null: none), given back changed
// when a colour is chosen. 1 when a colour was chosen.
int ColorDialog(unsigned& rgb, unsigned custom[16]);

// The colour chooser's hue-lightness-saturation scale (0xBBGGRR colours):
// hue 0..239, lightness and saturation 0..240; grey has hue 160.
void RgbToHls(unsigned rgb, int* h, int* l, int* s);
unsigned HlsToRgb(int h, int l, int s);

// Scripted answers, first in, first out. An answer the chooser would refuse
// closes it at once (logged).
void TestPushFileAnswer(const char* name);  // null: cancel
void TestPushColorAnswer(int chosen, unsigned rgb);
void TestClearDialogAnswers();
// The client rectangle of a control of the open chooser: "ok", "cancel",
// "name", "list", "row" i (a shown entry; ".." is entry 0) (file); "ok", "cancel", "add", "basic" 0..47, "custom"
// 0..15, "field" 0..5 (hue, saturation, lightness, red, green, blue)
// (colour). 1 / 0 when no chooser is open or it has no such control.
int TestChooserControl(const char* name, int index, Rect* out);

}  // namespace plat
