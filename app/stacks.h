// Command-argument stacks and the handlers of reaction codes.
#pragma once

// One stack entry: a code with optional owned int and float arrays.
struct MS_Item {
  int Code;    // 0 = empty
  int* Ints;
  int IntKlv;
  float* Flos;
  int FloKlv;
  MS_Item();
  ~MS_Item();
  MS_Item(const MS_Item&) = delete;
  MS_Item& operator=(const MS_Item&) = delete;
};

const int MultiStek_Last = 200;
// A stack grows by 50 entries and never past this last index, so its
// 16-bit capacity and count cannot wrap.
const int MultiStek_MaxLastIn = 65500;

extern MS_Item* MultiStek[MultiStek_Last + 1];
extern unsigned short MultiStek_LastIn[MultiStek_Last + 1];
extern unsigned short MultiStek_NowIn[MultiStek_Last + 1];

// Stacks 0 and 200 with 451 entries, the others with 51; all empty.
void MultiStekStart();
// Pushes code onto stack; the arrays pass to the stack (a refused push frees
// them). 0 for code 0, a stack outside 0..200, a full stack or a top entry
// that still holds an array.
int MultiStekPush(short code, short stack, int* ints, unsigned short intKlv, float* flos,
                  unsigned short floKlv);
// Empties every entry and count; capacities stay.
void MultiStekClear();
// Frees all stacks.
void MultiStekFinish();

// Reaction codes 1..99 with an action.
const int ReID_Exit = 2;        // org2::NeedExit = 1
const int ReID_HideWnd = 3;     // org2::HideWnd = 1
const int ReID_ScreenShot = 4;  // org2::NeedScreen = 1
const int ReID_Org2Up = 5;      // console: ask for an entry number
const int ReID_Org2Rep = 6;     // console: the last entry again

struct s_OneLogRea {
  static void CaseSborNegat(int code);
  static void CaseSbor1_99(int code);
  static void CaseSbor100_999(int code);
  static void CaseSbor1000_1999(int code);
  static void CaseSbor2000_2999(int code);
  static void CaseSbor3000_3999(int code);
  static void CaseSbor4000_4999(int code);
};

namespace mr {
// Ints from first to last, both included; 0 when first is not below last.
int GetIntKlv_OnMemPart(const int* first, const int* last);
}  // namespace mr

// The switch-table console (one-line text input): opens it; repeat 1 reopens
// it at the entry chosen last.
int KmdCase_2_FirstProc(int repeat);
