/*
 * Defines the log-once flag, starting at 0: nothing logged yet.
 */
#include "game/game.h"

int Glob_FirstFruBug = 0;
