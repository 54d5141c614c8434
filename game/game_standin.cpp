// Stand-ins for the race boards (see game_standin.h).
#include "game/game_standin.h"

int GameStandin_RaceXKlv = 0, GameStandin_RaceXLastMs = 0;

void Game_TBufUpdate_RaceX(int, int ms) {
  ++GameStandin_RaceXKlv;
  GameStandin_RaceXLastMs = ms;
}
