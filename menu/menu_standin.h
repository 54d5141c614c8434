// STAND-IN for the records rows and the result frame's background, until the
// results drawing lands in menu/results*: _Menu_Sbor::PrintScoresTable1,
// PrintScoresTableAll and sel_FrmFon_GameResult (declared in menurec.h)
// draw nothing here.
#pragma once
