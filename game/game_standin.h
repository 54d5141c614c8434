// Stand-ins for the game mode's services until the game mode lands.
#pragma once

extern int Glob_HeroSpeBombFlag;
extern int Glob_ArujTekWait;
void HeroSlots_Prover();

// STAND-IN favoured cube colour (0 none) until the game's counters land.
extern int Glob_KubLastColorForUniK;
// STAND-IN race globals written by the lap-gate fix-ups of the record reader,
// until the race statistics land.
extern int RaceOne_Q1Time, RaceOne_Q2Time, RaceOne_Q3Time, Indy500_QTime, Indy500_QTimeMega;
