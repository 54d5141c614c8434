// Stand-ins for the game mode's race boards until the HUD lands ("Game mode III").
#pragma once

// STAND-IN: writes a race time into buffer `buffer` of group 0; here it only
// counts the calls and keeps the last time.
void Game_TBufUpdate_RaceX(int buffer, int ms);
extern int GameStandin_RaceXKlv, GameStandin_RaceXLastMs;
