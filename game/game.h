// Public interface of game/.
#pragma once
#include "game/game_standin.h"
#include "game/game_render_standin.h"
#include "game/game_shell_standin.h"
