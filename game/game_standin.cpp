// Stand-ins for the race statistics and countdowns (see game_standin.h).
#include "game/game_standin.h"

int Glob_Race1_InFirstLap = 0, RaceOne_TekLapLeft = 0;
int Vert_AfterTPortSlomZeroWeapon = 0;
