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

// STAND-INS for the game frame's values that the HUD reads, until the game
// frame with its hero details, engine heat, outcome globals and race
// statistics lands.
extern int Glob_MotorTempera;           // engine heat now
extern int Glob_MotorTemperaSlom;       // 72001: the heat that breaks the engine
extern int Glob_OneMoreRangStarFlash;   // rank-up stars: 0 off, 1 start, 2..5 running
extern int Glob_NeedPrintDigiArmor;     // armour shown as digits
extern int Glob_QuakeKPH, Glob_RotateKPH, Glob_TextKPH;
extern int spe_gazAutoPush, spe_GravityDopEff;
extern int G_DefenseLowSirenWait;
extern int G_BunkerIsOpen, G_BunkerWait;
extern int Race1_90sec_Interes, OBC_60sec_Interes, Glob_Race1_AftLineWait, Race1_PrintGenTimeUpper;
extern int Glob_Race1_GenTimeDemo, Race1_Q1_Lap;
extern int Glob_Race1_LastLap, Glob_Race1_BestLap, Glob_Race1_GenTimeLast, Glob_Race1_GenTimeBest;
extern int CTT_TabloBestResIn, CTT_TabloBestGeneralTimeNow, OBC_TabloBestResIn;
extern int Indy500_TimeBest, Indy500_TimeBestBonus, Indy500_BonusSum;
const int Race1Priv_ZeroRecord = 1999555;
