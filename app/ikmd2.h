// Editor commands (IKmd2): sensed once per frame into a signal, with click
// counting, release firing, modifier combinations, toggles with rapid
// repeat, use intervals and rank arbitration on ways.
#pragma once
#include <istream>

#include "foundation/files.h"

struct IKmd2 {
  int Id;           // group (mode number); 0 disables
  int Active;       // 1 live
  int Error;        // validation result 0..5
  int UseInterval;  // ms blocked after each firing; 0 never
  int Way;          // arbitration channel, 1..199 take part
  int WayRank;      // higher rank wins its way
  int SpeType;      // 0 plain, 1 clicks, 2 on release, 3 modifier + key, 4 either of two modifiers + key
  int Key1, Key2, Key3;  // 1..320 of nsMKeys::n; 0 none
  int BlokIfShift;
  int NoSingle;     // click type: no signal for a single click
  int Toggle;       // 0 no toggle, else 1..ToggleKlv
  int ToggleKlv;
  int ToggleMode;   // 0 wrap, 1 stay at the last, 2 back and forth
  int RapidMilli;   // hold time after which the command fires every frame; 0 off
  int RapidMax;     // rapid firings per hold; 0 no limit
  int ToggleDir;    // +1 / -1 of mode 2
  unsigned RapidStart;  // gMilli at the first firing of the hold; 0 none
  int RapidCount;
  unsigned Klik2Milli;  // second-click window; 0 no clicks
  unsigned Klik3Milli;  // third-click window; 0 no triple click
  int Klik2Wait, Klik3Wait;
  int UseWait;
  int UpHeld;       // release type: ms held in this hold (from 1); 0 not held
  int Signal;       // 0 none, 1 fired / single, 2 double, 3 triple
  int WaitRelease;  // click taken: no new click until a key is up
  int ShiftUpState; // release type with BlokIfShift: 0, 1 mark seen, 2 release swallowed
  int Zapas;        // read from the definition, no effect
  str3int Name;

  static constexpr int KeyLast = 320;
  static constexpr int WayLast = 199;
  static constexpr int BlockedInterval = 9000555;

  IKmd2();

  void Sbros();
  void SbrosWaitVars();
  int _Kmd2_StatusInit1(int id, int key1, int key2, int key3, int blokIfShift, int spare,
                        const char* name);
  void ProverKmd();
  int SetInit_SpeType(int type);
  int SetInit_SpeType(int type, unsigned klik2Milli, unsigned klik3Milli, int noSingle);
  void SetInit_ToggleSys(int v);
  int SetInit_ToggleSys(int start, int count, int mode, int rapidMilli, int rapidMax);
  int SetInit_UseInterval(int ms, int reset);
  int SetInit_WayPrior(int way, int rank);
  int SetActiveOn();

  // Senses the command for this frame.
  void _SensStep_BefPriemKmd(int group);

  int Get_Signal() const { return Signal; }
  int Get_Toggle() const { return Toggle; }
  int Get_Way() const { return Way; }
  int Get_WayRank() const { return WayRank; }
  void Kill_Signal() { Signal = 0; }
  int normToggle();
  int Get_ToggleRunCountMilli(int clamp);

  // Parts of the sensing step.
  int TryKmd_BlokFromKeyIsShift(int key);
  int TryKmd_Pure2();     // 0 blocked, 1 up, 2 down
  int TryKmd_OnlyUp();    // 1 fired on release
  int TryKmd_Klik();      // 1 a click this frame
  int TryKmd_Shift();     // type 3
  int TryKmd_Shifts();    // type 4
  void KlikVers();
  void SdvigToggle();
  int TryToggleRapid(int signal);
};

// The editors' input step: mouse position, keys released unseen, sensing.
void MouseKeybJoy_SensUpFor(int group, IKmd2* first, IKmd2* last);
// Senses first..last (at most 201 commands) and arbitrates their ways.
void IKmd2_SensUp_WayWar(int group, IKmd2* first, IKmd2* last);
// One definition from a text stream; always 1. A definition the stream
// cannot deliver leaves the command disabled and logs a line.
int IKmd2_InitFromTxtStream(IKmd2& command, std::istream& in);
