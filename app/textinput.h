// The one-line text input: request state and text (nsUniIS), typed
// characters (a101), the number clients, the per-case handlers and drawing
// (_UniIS_Cases) and the switch-table console.
//
// State org2n[org2::UniIS_Input]: 0 idle, 1 requested, 2 editing,
// 3 finished, 4 cancelled. Filters org2n[org2::UniIS_Filter]: 0 any text,
// 1 signed decimal, 2 unsigned integer, 3 signed integer.
#pragma once
#include <string>

// 1 while a key-down has been taken while editing and no key-up came since.
extern short CharPressed;

namespace nsUniIS {
extern std::string _String;
// 1 when the request was finished by its length limit, 0 by Enter.
extern short FinishFromMaxLen;

// Opens a request of case 1..6 with filter 0..3; 1 started, 0 refused.
int TryStart(int kase, int filter);
// 1 while editing; a text longer than maxLen (> 0) finishes the request.
int GetProcess(int maxLen);
// Collects a finished / cancelled request; 1 when there was one.
int GetFinish();
int GetCancel();

// Window-procedure duties, called before the key reaches nsMKeys: a key-down
// begins the editing of a request (state 1 to 2, text cleared) and Enter
// finishes it (2 to 3) when no key is held; a key-up clears CharPressed.
void WndKeyDown(int key);
void WndKeyUp();
}  // namespace nsUniIS

namespace a101 {
// One typed character (Windows-1251 code), only while editing.
void UniIStringInputChar(int ch);
// Removes the last character.
void backInString();
}  // namespace a101

// Client of the number cases 3 (integer) and 4 (float).
struct Klient_UniIS {
  int MaxLen;
  int Running;      // 1 from the start until the result; the line is drawn meanwhile
  int ResultState;  // 0 idle, 1 editing, 2 result ready, -1 cancelled
  int FinishKind;   // 0, 1 by Enter, 2 by the length limit, -1 cancelled
  int IntValue;
  float FloValue;
  int Busy;         // from the start until FreeInputControl
  int TBufNom;      // text buffer in group 0; 0 none
  int CaseNom;

  explicit Klient_UniIS(int kase);
  // prompt is a printf format from code: no values when a and b are both
  // -111333, a and f when b is 222222, else a and b. 1 started, 0 refused.
  int GetInputControl(int filter, int maxLen, const char* prompt, int a, int b, float f);
  void FreeInputControl();
  int NomTB() const { return TBufNom; }
};

extern Klient_UniIS InputInt_Klient;
extern Klient_UniIS InputFlo_Klient;

// Integer result of InputInt_Klient into out; 1 when delivered.
int InputInt_ResTo(int& out);
// Float result of InputFlo_Klient into orgFn[index] (index 0..503); 1 when delivered.
int Input_orgF(int index);

struct _UniIS_Cases {
  // Runs the handler of the case that owns the request.
  static void Cases_UniIStringUpdate();
  static void KmdCase_2_StrUpdate();
  static void PrikNameKno();
  static void priv_InpInt(Klient_UniIS& k);
  static void priv_InpFlo(Klient_UniIS& k);
  static void SelFgrCoordLineOutput();
  static void InputUserName();

  static void KmdCase_2_DrawString();
  static void InputIntFlo_DrawString(Klient_UniIS& k, int isInt);
  static void InputUserNameDrawString();
};

// The switch-table console (case 1): repeat 0 asks for an entry number,
// repeat 1 reopens the entry chosen last.
int KmdCase_2_FirstProc(int repeat);
// Asks for the new value of entry; 0 for a read-only entry or a busy input.
int KmdCase_2_ProcForStartStep2(int entry);

// Console state; the text buffers are reserved by the resource loading.
extern int KmdCase_2_StringE;
extern int KmdCase_2_Step;
extern int KmdCase_2_TBuf;
extern int KmdCase_2_YchNom;
extern int KmdCase_2_PredYchNom;
// Button name (case 2), coordinate comment (case 5), user name (case 6).
extern int PrikOn_StringE, PrikOn_Step, PrikName_TBuf;
extern int SelFgrCoordLine_StringE, SelFgrCoordLine_Step, SelFgrCoordLine_TBuf;
extern int InputUserName_StringE, GLob_InputNameActive, UserName_TBuf;
// Name-entry state set at a level start (1950); nothing else reads it.
extern int GLob_InputNamePredPauza;
