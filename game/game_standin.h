// Stand-ins for the game mode's race statistics and countdowns until the game
// frame and its countdown pass land ("Game mode II" and "Game mode III").
#pragma once

// STAND-IN race statistics: the first lap is running; laps left in the race.
extern int Glob_Race1_InFirstLap, RaceOne_TekLapLeft;
// STAND-IN: ms the weapons stay off after a teleport; counted down by the
// game's countdown pass.
extern int Vert_AfterTPortSlomZeroWeapon;
