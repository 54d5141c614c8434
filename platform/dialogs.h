// Common dialogs: open file, save file, colour choice. The drawn dialogs come
// with the editors; until then, and always in headless mode, they answer from
// a scripted queue (an empty queue answers "cancel").
#pragma once

namespace plat {

// Lets the user pick a file; buf (size bytes) holds the initial name and
// receives the full chosen name. 1 when a file was chosen.
int FileDialog(int save, char* buf, int size);
// Lets the user pick a colour (0xBBGGRR, red in the low byte), starting from
// rgb; custom holds the 16 custom colours. 1 when a colour was chosen.
int ColorDialog(unsigned& rgb, unsigned custom[16]);

void TestPushFileAnswer(const char* name);  // null: cancel
void TestPushColorAnswer(int chosen, unsigned rgb);
void TestClearDialogAnswers();

}  // namespace plat
