// STAND-IN for the game mode's value that light preset 11 reads, until the
// game mode lands.
#pragma once

// The player's gear (0..4, 4 reverse), or -1 while the vehicle is held back.
extern int PlayerRuloModeForSvet;
