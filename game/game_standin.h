// Stand-ins for the game mode's services until the game mode lands.
#pragma once

extern int Glob_HeroSpeBombFlag;
extern int Glob_ArujTekWait;
void HeroSlots_Prover();

// STAND-INS for the game mode's services that the simulation calls, until
// the game mode lands.
// 1 when the world is not to be updated: the resident mode is not the game
// and the forced update (org2::UpdateInEditor) is off.
int StopUpdateWorld();
// Level-start place flag: set while the craft is placed at the start.
extern int Game_TimeStartMesto;
// Non-zero blocks automatic gas.
extern int Glob_BlokAutoGaz;
// Race lap state; 2 marks the current lap as not clean.
extern int Glob_Race1ClearLapBonusFaza;
// STAND-IN: notes the last message posted (seams below).
void GameStatBar_OneWaySendSys(int message, int ms);
extern int GameStandin_LastStatMsg, GameStandin_LastStatMs;
