// Public interface of game/.
#pragma once
#include "game/game_standin.h"
