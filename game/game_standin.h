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
// STAND-IN race lap state; 2 marks the current lap as not clean.
extern int Glob_Race1ClearLapBonusFaza;

// STAND-INS for the game frame's services that the simulation calls.
// 1 when the world is not to be updated: the resident mode is not the game
// and the forced update (org2::UpdateInEditor) is off.
int StopUpdateWorld();
// Level-start place flag: set while the craft is placed at the start.
extern int Game_TimeStartMesto;
// Non-zero blocks automatic gas.
extern int Glob_BlokAutoGaz;
