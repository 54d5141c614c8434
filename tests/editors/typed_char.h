// One character typed as the window procedure hands it on: key down, the
// character, key up. '\r' is Enter, '\x1b' Esc, any other the key 'A'.
#pragma once

#include "app/keys.h"
#include "app/textinput.h"

inline void TypeChar(unsigned char c) {
  const int key = c == '\r' ? 13 : c == '\x1b' ? 27 : 65;
  nsUniIS::WndKeyDown(key);
  nsMKeys::KeyDown(key);
  a101::UniIStringInputChar(c == '\r' ? 13 : c);
  nsUniIS::WndKeyUp();
  nsMKeys::KeyUp(key);
}
