// Status-bar message queue: one shown message, three waiting, a repeat guard
// and the pacing between messages.
#pragma once

extern int GameStatBar_NowIn;           // 0 idle; 1 shown; 2..4 also 1..3 waiting
extern int GameStatBar_2NextMsg[3][2];  // waiting (message, ms), in arrival order
extern int GameStatBar_WaitOff;         // ms the shown message still shows
extern int OneWaySendSys_WaitRepeat;    // repeat-guard time, 9000 after each accepted post
extern int GameStatBar_Gap;             // ms left of the 500 ms gap after a message

// Values the special messages show.
extern int InfoHero_Int;
extern int KapkanInfo_NeedRed, KapkanInfo_NeedYellow, KapkanInfo_NeedGreen, KapkanInfo_NeedBlue;

// Posts message for ms (clamped to 1200..6000). Dropped when three wait, when
// it repeats the last accepted one within the guard time (-31 excepted), and
// -15..-11 and 52 while org2::Msg_SimpleKubs is 0.
void GameStatBar_OneWaySendSys(int message, int ms);
// Shows the first waiting message; the bar goes idle when none waits.
void GameStatBar_NowIn_ProcUp();
// A negative message with its values; unknown numbers write nothing.
void GameStatBar_OneWaySpec(int message, int ms);
// "+ %s" ("++ %s" while cubes count double) of base message baseMessage.
void GameStatBar_OWSpecEn(int baseMessage, int ms);
// Empties the queue and ends any gap.
void ResetStatusBarSystem();
// Per world step: counts the shown time, then a 500 ms gap, then shows the
// next message; a shown line without time still gets its gap. Counts the
// repeat guard down.
void GameStatBar_UpdPacing();
// The message the repeat guard compares with (test seam).
int GameStatBar_LastMsg();
