// The switch table org2n, its float companion orgFn and the named indices.
#pragma once

extern int org2n[7501];
extern float orgFn[504];

namespace org2 {
// Named entries (index constants). The full list lives here.
const short zapas0 = 0;
const short State2D = 1;
const short FirstTime = 2;
const short NeedExit = 3;
const short NeedScreen = 4;
const short EngText = 5;
const short FirstTimeGL = 6;
const short FirstTimeAL = 7;
const short AktivIPPI = 11;
const short SoundE = 12;
const short GeneralZvuE = 13;
const short UseVBO = 97;
const short UseQueryPF = 106;
const short UserDirTotalSpaceMB = 210;
const short UserDirFreeSpaceMB = 211;
const short Case = 2;
const short Last = 7500;

// 1 when the consoles must not change entry i (also for i outside 0..7500).
int ReadOnly(int i);
}  // namespace org2

// Resets the table to its defaults (entry 106 keeps the clock choice).
void org2n_InitProc();
// Keeps entry i within its range after a console change.
void org2n_Prover(int i);
