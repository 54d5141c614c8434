// STAND-IN for the key grid's frame-type 4 procedure until the key grid's
// hints and mouse icons land.
#pragma once

// STAND-IN: only switches the hints off.
void KmdGrid_FrmUpdate();
