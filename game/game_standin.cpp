// Stand-ins for the race statistics and countdowns (see game_standin.h).
#include "game/game_standin.h"

int Glob_Race1_InFirstLap = 0, RaceOne_TekLapLeft = 0;
int Vert_AfterTPortSlomZeroWeapon = 0;
int RaceOne_Q1Time = 0, RaceOne_Q2Time = 0, RaceOne_Q3Time = 0, Indy500_QTime = 0,
    Indy500_QTimeMega = 0;
