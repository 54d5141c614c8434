// Stand-ins for the race statistics and countdowns (see game_standin.h).
#include "game/game_standin.h"

int Glob_Race1_InFirstLap = 0, RaceOne_TekLapLeft = 0;
int Vert_AfterTPortSlomZeroWeapon = 0;
int RaceOne_Q1Time = 0, RaceOne_Q2Time = 0, RaceOne_Q3Time = 0, Indy500_QTime = 0,
    Indy500_QTimeMega = 0;

// STAND-IN values of the game frame (see game_standin.h).
int Glob_MotorTempera = 0, Glob_MotorTemperaSlom = 72001;
int Glob_OneMoreRangStarFlash = 0, Glob_NeedPrintDigiArmor = 0;
int Glob_QuakeKPH = 0, Glob_RotateKPH = 0, Glob_TextKPH = 0;
int spe_gazAutoPush = 0, spe_GravityDopEff = 0;
int G_DefenseLowSirenWait = 0;
int G_BunkerIsOpen = 0, G_BunkerWait = 60000;
int Race1_90sec_Interes = 0, OBC_60sec_Interes = 0, Glob_Race1_AftLineWait = 0,
    Race1_PrintGenTimeUpper = 0;
int Glob_Race1_GenTimeDemo = 0, Race1_Q1_Lap = 0;
int Glob_Race1_LastLap = Race1Priv_ZeroRecord, Glob_Race1_BestLap = Race1Priv_ZeroRecord,
    Glob_Race1_GenTimeLast = Race1Priv_ZeroRecord, Glob_Race1_GenTimeBest = Race1Priv_ZeroRecord;
int CTT_TabloBestResIn = 0, CTT_TabloBestGeneralTimeNow = 0, OBC_TabloBestResIn = 0;
int Indy500_TimeBest = Race1Priv_ZeroRecord, Indy500_TimeBestBonus = 0, Indy500_BonusSum = 0;
