// Public interface of game/.
#pragma once
#include "game/count.h"
#include "game/frame.h"
#include "game/hero.h"
#include "game/hud.h"
#include "game/kubcharge.h"
#include "game/sbor.h"
#include "game/slots.h"
#include "game/statbar.h"
#include "game/weapons.h"

// 1 once a figure's broken platform tie has been logged in this run; the
// level start clears it.
extern int Glob_FirstFruBug;
