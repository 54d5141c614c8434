// The registry of logical indices: index -> figure, for relinking after a load.
#pragma once

struct t_Fgr;

// Entries 0..pFgr_Mega_Last, filled from 0 upwards and never wrapped; room
// for every slot of the saved collections and long editing sessions.
const short pFgr_Mega_Last = 32767;
extern t_Fgr* pFgr_Mega[pFgr_Mega_Last + 1];
extern int pFgr_MegaInd[pFgr_Mega_Last + 1];
extern int pFgr_Mega_Now;   // next entry to fill
extern int pFgr_Mega_King;  // highest index registered

// Record counters of the stage (reset by the level start).
extern int G_UchotGeneralWasReg, G_UchotVictoryWasReg, G_UchotGeneralNow;

void ResetMega();
// Registers fgr under index (its own logIndex is set only when it has none).
// A bad pair, a full registry or a repeated highest index is logged; the
// first two are refused.
void Fgr_AddUch(int index, t_Fgr* fgr);
// First figure registered under index; null (and a log line) when none, null
// without a log for index <= 0.
t_Fgr* Fgr_FindAdrForIndex(int index);
// max(pFgr_Mega_King, 10000 x stage 1..999) + 1; 0 (logged) past the int range.
int Fgr_GetUniqLogIndex();

void LogIndSys_Err(int code);
void LogIndSys_Err2(int code);
void LogIndSys_Err3(int index);
void LogIndSys_Err4(int code);

// 1 when of is fgr or one of fgr's ancestors.
int Fgr_IsSelfOrAncestor(const t_Fgr* fgr, const t_Fgr* of);
