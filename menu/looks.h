// Menu button looks: the choice of a look by button state, and what each
// choice drew (a seam the tests record through).
#pragma once

struct t_MenuKno;

// What a look chose.
namespace MenuLook {
const int Norm = 1, Svet = 2, Push = 3, Dsbl = 4;  // code: the state's look code
const int Titul = 5;                               // r, g, b: the title colour
const int Tick = 6;                                // code: 1 ticked, 0 not
const int Rang = 7;                                // code: look code; r, g, b: title colour (r 0: the button's)
}  // namespace MenuLook

// Test seam: called with every choice a look makes; null off.
extern void (*MenuLookSeam)(int kno, int what, int code, int r, int g, int b);

// Every look's choice passes here (to the seam when set); answers code.
int MenuLookPick(const t_MenuKno& kno, int what, int code, int r = 0, int g = 0, int b = 0);
