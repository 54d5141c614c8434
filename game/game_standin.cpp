// Stand-ins for the race statistics and countdowns (see game_standin.h).
#include "game/game_standin.h"

#include "app/zormodes.h"
#include "foundation/switches.h"

int Glob_Race1_InFirstLap = 0, RaceOne_TekLapLeft = 0;
int Vert_AfterTPortSlomZeroWeapon = 0;
int RaceOne_Q1Time = 0, RaceOne_Q2Time = 0, RaceOne_Q3Time = 0, Indy500_QTime = 0,
    Indy500_QTimeMega = 0;
int Glob_Race1ClearLapBonusFaza = 0;

int StopUpdateWorld() {
  return !AktivIPPI_ResidentOfGame() && org2n[org2::UpdateInEditor] <= 0 ? 1 : 0;
}
int Game_TimeStartMesto = 0;
int Glob_BlokAutoGaz = 0;
