// Stand-in: the hero's weapons and prize slots are not built yet.
#include "game/game.h"

int Glob_HeroSpeBombFlag = 0;
int Glob_ArujTekWait = 0;
void HeroSlots_Prover() {}

int Glob_KubLastColorForUniK = 0;
int RaceOne_Q1Time = 0, RaceOne_Q2Time = 0, RaceOne_Q3Time = 0, Indy500_QTime = 0,
    Indy500_QTimeMega = 0;
