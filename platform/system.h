// Headless mode, sleeping, message boxes, the named mutex and Windows-1251
// text conversion.
#pragma once
#include "platform/wintypes.h"

namespace plat {

// 1 in headless / test mode (env ZOR_HEADLESS=1 or SetHeadless(1)).
int IsHeadless();
void SetHeadless(int on);

// Sleeps ms milliseconds.
void Sleep(unsigned ms);

// Modal message box; text and caption are Windows-1251. Answers IDOK, IDCANCEL,
// IDYES or IDNO. In headless mode it logs the text and answers the next
// scripted answer, else the first button.
int MessageBox(Wnd owner, const char* text, const char* caption, unsigned type);
// Test seams: scripted answers (first in, first out), boxes shown so far, last box.
void TestPushMessageBoxAnswer(int answer);
void TestClearMessageBoxes();
int TestMessageBoxCount();
const char* TestLastMessageBoxText();
const char* TestLastMessageBoxCaption();
unsigned TestLastMessageBoxType();

// Named mutex owned at once; *alreadyExists = 1 when another holder has the
// name. Handle > 0, or 0 on failure.
int CreateNamedMutex(const char* name, int* alreadyExists);
void CloseNamedMutex(int handle);

// Windows-1251 code of a Unicode code point, -1 when it has none.
int Cp1251FromCodepoint(unsigned cp);
// Unicode code point of a Windows-1251 byte (0x98 gives 0).
unsigned CodepointFromCp1251(unsigned char c);
// UTF-8 to Windows-1251, unmappable characters dropped; answers the length
// written (out is always terminated when outSize > 0).
int Utf8ToCp1251(const char* utf8, char* out, int outSize);
// The same for showing file-system names: "?" for each character without a
// code and for each broken sequence.
int Utf8ToCp1251Shown(const char* utf8, char* out, int outSize);
// Windows-1251 to UTF-8; answers the length written, terminated.
int Cp1251ToUtf8(const char* text, char* out, int outSize);

}  // namespace plat
