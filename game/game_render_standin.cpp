// STAND-IN: no game frame sets the gear yet.
#include "game/game.h"

int PlayerRuloModeForSvet = 0;
