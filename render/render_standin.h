// Stand-ins for the text buffers and fonts until they land.
#pragma once

// Formats text into buffer `index` of text group `group`.
void TBufUpdate(int group, int index, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The window-font and textured-font lists: nothing loaded yet.
int LoadWinFonts(const char* list);
int LoadFontProektors(const char* list);
