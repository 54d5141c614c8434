// Stand-in: the hero's weapons and prize slots are not built yet.
#include "game/game.h"

int Glob_HeroSpeBombFlag = 0;
int Glob_ArujTekWait = 0;
void HeroSlots_Prover() {}

#include "app/zormodes.h"
#include "foundation/switches.h"

int StopUpdateWorld() {
  return !AktivIPPI_ResidentOfGame() && org2n[org2::UpdateInEditor] <= 0 ? 1 : 0;
}
int Game_TimeStartMesto = 0;
int Glob_BlokAutoGaz = 0;
int Glob_Race1ClearLapBonusFaza = 0;
int GameStandin_LastStatMsg = 0, GameStandin_LastStatMs = 0;
void GameStatBar_OneWaySendSys(int message, int ms) {
  GameStandin_LastStatMsg = message;
  GameStandin_LastStatMs = ms;
}
