// Stand-ins for the game mode's race statistics and countdowns until the game
// frame and its countdown pass land.
#pragma once

// STAND-IN race statistics: the first lap is running; laps left in the race.
extern int Glob_Race1_InFirstLap, RaceOne_TekLapLeft;
// STAND-IN: ms the weapons stay off after a teleport; counted down by the
// game's countdown pass.
extern int Vert_AfterTPortSlomZeroWeapon;
// STAND-IN race globals written by the lap-gate fix-ups of the record reader,
// until the race statistics land.
extern int RaceOne_Q1Time, RaceOne_Q2Time, RaceOne_Q3Time, Indy500_QTime, Indy500_QTimeMega;
