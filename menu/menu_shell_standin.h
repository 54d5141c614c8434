// STAND-IN for the menu drawing that the shell calls, until it lands.
#pragma once

// Test seam: frames the menu drew.
extern int MenuStandin_RenderKlv;
