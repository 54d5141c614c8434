// "konfig.txt" and the message base "base/msgbase.txt".
#pragma once

extern char* msgbase;       // 2N slots of 128 characters, null until loaded
extern short msgbaseLast;   // number of the last slot (2N - 1)

extern double spe_HranKonfigFOV;
extern int GlobTerminator_IfNotPixBuf;

#include "foundation/helpers.h"
// The general picture list and the fifth list name of "konfig.txt".
extern t_Str128 general_ris_list0, kont_sbor0;

// Reads "konfig.txt" from the current folder and enters the game data folder.
int ReadKonfig_Txt(int& ask, int& w1, int& h1, int& w2, int& h2);
// Reads "base/msgbase.txt" from the current folder.
int LoadMsgBase();
// Frees the message table.
void FreeMsgBase();

const char* MsgBase(int n);
const char* MsgBaseForceEng(int n);
const char* MsgBaseForceLoc(int n);
