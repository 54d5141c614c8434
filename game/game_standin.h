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

// STAND-INS until the game frame lands ("Game mode II"): set by the level
// start, cleared by the menu's result frame on its first frame.
extern int GameToMenu_FirstFrmResult;
// STAND-IN race times kept in the level records files.
extern int Glob_Race1_LastLap, Glob_Race1_BestLap, Glob_Race1_GenTimeLast, Glob_Race1_GenTimeBest,
    Indy500_TimeBest, Indy500_TimeBestBonus;
