// STAND-IN for the menu drawing's program cursor until the menu drawing lands.
#pragma once

// Draws nothing.
void sel_DrawKursor();
