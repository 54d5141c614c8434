// The one-line text input, its case handlers and drawing, and the
// switch-table console.
#include "app/textinput.h"

#include <cstdint>

#include "app/config.h"
#include "foundation/anim.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/tbuf.h"
#include "render/screen.h"

// Keeps the repeated key-downs of a held key from counting again: WndKeyDown looks for Enter only
// while this is 0.
short CharPressed = 0;

int KmdCase_2_StringE = 0;
// 1 while the entry number is typed, 2 while its new value is typed.
int KmdCase_2_Step = 0;
int KmdCase_2_YchNom = 0;
int KmdCase_2_PredYchNom = 0;

// States of the inputs the editors and the menus open (their buffer numbers
// are reserved by the resource loading).
int PrikOn_StringE = 0;
// PrikNameKno leaves the outcome here: 2 for a finished name, -1 for a cancelled one.
int PrikOn_Step = 0;
int SelFgrCoordLine_StringE = 0;
int SelFgrCoordLine_Step = 0;
int InputUserName_StringE = 0;
int GLob_InputNamePredPauza = 0;
// InputUserName leaves 50 here for a finished name and 100 for a cancelled one.
int GLob_InputNameActive = 0;

// The constructor's number is the request case and must match the case in Cases_UniIStringUpdate
// that serves this client.
Klient_UniIS InputInt_Klient(3);
Klient_UniIS InputFlo_Klient(4);

namespace {
const int kOrgLast = org2::Last;
const int kOrgFLast = 503;
const int kRepeatEntry = 120;  // org2::DoLandSvetoFoto: takes a land number + 1

// Returns a reference, so State() = 3 writes straight into the switch table.
int& State() { return org2n[org2::UniIS_Input]; }
int Len() { return static_cast<int>(nsUniIS::_String.size()); }
const char* Text() { return nsUniIS::_String.c_str(); }
}  // namespace

namespace nsUniIS {
std::string _String;
short FinishFromMaxLen = 0;

// Claims the single input shared by all cases, so it refuses until the previous request has been
// collected by GetFinish or GetCancel. The old text stays in _String until the first key-down
// clears it.
int TryStart(int kase, int filter) {
  if (kase < 1 || kase > 6) return 0;
  if (State() != 0) return 0;
  if (filter < 0 || filter > 3) return 0;
  State() = 1;
  org2n[org2::UniIS_Filter] = filter;
  org2n[org2::UniIS_DotIn] = 0;
  FinishFromMaxLen = 0;
  org2n[org2::UniIS_NowEdit] = kase;
  return 1;
}

int GetProcess(int maxLen) {
  if (State() != 2) return 0;
  // The limit is passed before it acts: with maxLen 18 the 19th character ends the request, and it
  // stays in the text. The call still returns 1, so the caller draws the last text once more and
  // meets GetFinish on its next run.
  if (maxLen > 0 && Len() > maxLen) {
    State() = 3;
    FinishFromMaxLen = 1;
  }
  return 1;
}

int GetFinish() {
  if (State() != 3) return 0;
  // Back to idle at once, so that a handler can open a follow-up request right after collecting
  // this one, as the console does between its two steps.
  State() = 0;
  org2n[org2::UniIS_NowEdit] = 0;
  return 1;
}

int GetCancel() {
  if (State() != 4) return 0;
  State() = 0;
  org2n[org2::UniIS_NowEdit] = 0;
  return 1;
}

void WndKeyDown(int key) {
  switch (State()) {
    // The first key-down only opens the editing; even Enter does not finish the request here.
    case 1:
      _String.clear();
      State() = 2;
      break;
    case 2:
      if (CharPressed == 0) {
        CharPressed = 1;
        if (key == 13) State() = 3;
      }
      break;
    default:
      break;
  }
}

void WndKeyUp() { CharPressed = 0; }
}  // namespace nsUniIS

namespace a101 {
// UniIS_DotIn is the text length just after the dot was typed, 3 for "12.". Removing the 5 of
// "12.5" leaves length 3 and keeps the mark; removing the dot leaves 2, which is below 3, so a new
// dot is allowed again.
void backInString() {
  std::string& s = nsUniIS::_String;
  if (s.size() <= 1) s.clear();
  else s.pop_back();
  if (Len() < org2n[org2::UniIS_DotIn]) org2n[org2::UniIS_DotIn] = 0;
}

// Esc and Backspace are handled before the filter, so they work with all four filters. Enter is
// not handled here but in WndKeyDown.
void UniIStringInputChar(int ch) {
  if (State() != 2) return;
  if (ch == 27) {
    State() = 4;
    return;
  }
  if (ch == 8) {
    backInString();
    return;
  }
  if (ch < 0 || ch > 255) return;
  std::string& s = nsUniIS::_String;
  const int digit = (ch >= '0' && ch <= '9') ? 1 : 0;
  char c = static_cast<char>(ch);
  int take = 0;
  switch (org2n[org2::UniIS_Filter]) {
    case 0:
      take = ch >= 32 ? 1 : 0;
      break;
    case 1:
      if (digit) take = 1;
      else if ((ch == '.' || ch == ',') && org2n[org2::UniIS_DotIn] == 0) {
        // A comma is stored as a dot. The value 2 in take tells the end of the function to note
        // the dot's position, which blocks a second one.
        c = '.';
        take = 2;
      } else if (ch == '-' && s.empty()) take = 1;
      break;
    case 2:
      take = digit;
      break;
    case 3:
      take = digit || (ch == '-' && s.empty()) ? 1 : 0;
      break;
    default:
      break;
  }
  if (take == 0) return;
  s.push_back(c);
  // Taken after push_back, so the length includes the dot and cannot be 0, the value for no dot.
  if (take == 2) org2n[org2::UniIS_DotIn] = Len();
}
}  // namespace a101

Klient_UniIS::Klient_UniIS(int kase)
    : MaxLen(0), Running(0), ResultState(0), FinishKind(0), IntValue(0), FloValue(0.0f), Busy(0),
      TBufNom(0), CaseNom(kase) {}

// A client refuses a new request until its last result has been collected, even when the shared
// input is already idle. The text buffer of the previous request is released here and not in
// FreeInputControl, so NomTB stays valid after the result is taken.
int Klient_UniIS::GetInputControl(int filter, int maxLen, const char* prompt, int a, int b,
                                  float f) {
  if (Busy != 0) return 0;
  if (TBufNom != 0) {
    TBufClear(0, TBufNom);
    TBufNom = 0;
  }
  if (!nsUniIS::TryStart(CaseNom, filter)) return 0;
  MaxLen = maxLen;
  TBufNom = TBufGetNom(0, 1);
  if (prompt != nullptr && prompt[0] != 0) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (a == -111333 && b == -111333) TBufUpdate(0, TBufNom, prompt);
    else if (b == 222222) TBufUpdate(0, TBufNom, prompt, a, static_cast<double>(f));
    else TBufUpdate(0, TBufNom, prompt, a, b);
#pragma GCC diagnostic pop
  }
  FinishKind = 0;
  Busy = 1;
  Running = 1;
  ResultState = 1;
  return 1;
}

// Leaves IntValue, FloValue and the text buffer as they are.
void Klient_UniIS::FreeInputControl() {
  Running = 0;
  ResultState = 0;
  Busy = 0;
}

// Delivers a result once, since taking it frees the client. A cancelled request also frees the
// client but returns 0, the same as a request still being typed, and out is left unchanged.
int InputInt_ResTo(int& out) {
  Klient_UniIS& k = InputInt_Klient;
  if (k.ResultState == 2) {
    out = k.IntValue;
    k.FreeInputControl();
    return 1;
  }
  if (k.ResultState == -1) k.FreeInputControl();
  return 0;
}

int Input_orgF(int index) {
  Klient_UniIS& k = InputFlo_Klient;
  if (k.ResultState == 2) {
    // Freed before the index is checked, so a bad index uses up the result and the client can
    // still start again.
    k.FreeInputControl();
    if (index < 0 || index > kOrgFLast) return 0;
    orgFn[index] = k.FloValue;
    return 1;
  }
  if (k.ResultState == -1) k.FreeInputControl();
  return 0;
}

// ---- case handlers

void _UniIS_Cases::Cases_UniIStringUpdate() {
  switch (org2n[org2::UniIS_NowEdit]) {
    case 1: KmdCase_2_StrUpdate(); break;
    case 2: PrikNameKno(); break;
    case 3: priv_InpInt(InputInt_Klient); break;
    case 4: priv_InpFlo(InputFlo_Klient); break;
    case 5: SelFgrCoordLineOutput(); break;
    case 6: InputUserName(); break;
    default: break;
  }
}

// Cancel and finish are asked before GetProcess. When the length limit sets state 3 below, the
// text is therefore collected on the next call.
void _UniIS_Cases::KmdCase_2_StrUpdate() {
  if (nsUniIS::GetCancel()) {
    KmdCase_2_StringE = 0;
    return;
  }
  if (nsUniIS::GetFinish()) {
    if (KmdCase_2_Step == 1) {
      KmdCase_2_YchNom = SToInt(nsUniIS::_String);
      if (KmdCase_2_YchNom >= 0 && KmdCase_2_YchNom <= kOrgLast) {
        // Remembered before the read-only check, so the repeat command can show a read-only entry
        // again.
        KmdCase_2_PredYchNom = KmdCase_2_YchNom;
        // GetFinish has just made the input idle; without that the second request would be
        // refused.
        if (KmdCase_2_ProcForStartStep2(KmdCase_2_YchNom)) {
          KmdCase_2_StringE = 1;
          KmdCase_2_Step = 2;
        } else {
          KmdCase_2_StringE = 0;
        }
      } else {
        KmdCase_2_StringE = 0;
      }
    } else if (KmdCase_2_Step == 2) {
      const int v = SToInt(nsUniIS::_String);
      const int e = KmdCase_2_YchNom;
      if (e >= 0 && e <= kOrgLast) {
        // Keeps the low 16 bits: 40000 is stored as -25536 and 65535 as -1.
        org2n[e] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned>(v) & 0xFFFFu));
        org2n_Prover(e);
      }
      KmdCase_2_StringE = 0;
      KmdCase_2_Step = 0;
    }
    return;
  }
  // Limit 0 switches off the check in GetProcess, because the two steps have different limits of
  // their own below.
  if (!nsUniIS::GetProcess(0)) return;
  if (KmdCase_2_Step == 1) {
    TBufUpdate(0, KmdCase_2_TBuf, "\xCD\xEE\xEC\xE5\xF0 org2n[ %s ]", Text());
    // The fifth character ends the entry number without Enter.
    if (Len() > 4) State() = 3;
  } else if (KmdCase_2_Step == 2) {
    if (KmdCase_2_YchNom == kRepeatEntry)
      TBufUpdate(0, KmdCase_2_TBuf,
                 "\xCD\xF3\xE6\xED\xEE:(\xCD\xEE\xEC\xE5\xF0_\xC7\xE5\xEC\xEB\xE8 + 1) org2n[%d] = %s",
                 KmdCase_2_YchNom, Text());
    else
      TBufUpdate(0, KmdCase_2_TBuf,
                 "\xCD\xEE\xE2\xEE\xE5 \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xE2 org2n[ %d ] = %s",
                 KmdCase_2_YchNom, Text());
    // Six characters are enough for -32768; the seventh ends the input.
    if (Len() > 6) State() = 3;
  }
}

void _UniIS_Cases::PrikNameKno() {
  if (nsUniIS::GetCancel()) {
    PrikOn_StringE = 0;
    PrikOn_Step = -1;
  } else if (nsUniIS::GetFinish()) {
    PrikOn_StringE = 0;
    PrikOn_Step = 2;
  } else if (nsUniIS::GetProcess(18)) {
    TBufUpdate(0, PrikName_TBuf, "\xCD\xE0\xE7\xE2\xE0\xED\xE8\xE5 \xEA\xED\xEE\xEF\xEA\xE8 > %s",
               Text());
  }
}

namespace {
// Cases 3 and 4; isInt chooses the value read.
void NumberCase(Klient_UniIS& k, int isInt) {
  // Running falls as soon as the request ends, while Busy stays 1 until InputInt_ResTo or
  // Input_orgF collects the outcome.
  if (nsUniIS::GetCancel()) {
    k.Running = 0;
    k.ResultState = -1;
    k.FinishKind = -1;
  } else if (nsUniIS::GetFinish()) {
    k.Running = 0;
    k.ResultState = 2;
    k.FinishKind = nsUniIS::FinishFromMaxLen ? 2 : 1;
    if (isInt) k.IntValue = SToInt(nsUniIS::_String);
    else k.FloValue = SToFlo(nsUniIS::_String);
  } else if (nsUniIS::GetProcess(k.MaxLen)) {
    TBufUpdate(0, k.TBufNom, isInt ? "Int: %s" : "Flo: %s", Text());
  }
}
}  // namespace

void _UniIS_Cases::priv_InpInt(Klient_UniIS& k) { NumberCase(k, 1); }
void _UniIS_Cases::priv_InpFlo(Klient_UniIS& k) { NumberCase(k, 0); }

void _UniIS_Cases::SelFgrCoordLineOutput() {
  if (nsUniIS::GetCancel()) {
    SelFgrCoordLine_StringE = 0;
    SelFgrCoordLine_Step = -1;
  } else if (nsUniIS::GetFinish()) {
    SelFgrCoordLine_StringE = 0;
    SelFgrCoordLine_Step = 2;
  } else if (nsUniIS::GetProcess(45)) {
    TBufUpdate(0, SelFgrCoordLine_TBuf, "// .. %s", Text());
  }
}

void _UniIS_Cases::InputUserName() {
  if (nsUniIS::GetCancel()) {
    InputUserName_StringE = 0;
    GLob_InputNameActive = 100;
  } else if (nsUniIS::GetFinish()) {
    InputUserName_StringE = 0;
    GLob_InputNameActive = 50;
  } else if (nsUniIS::GetProcess(15)) {
    TBufUpdate(0, UserName_TBuf, "%s: %s", MsgBase(167), Text());
  }
}

// ---- the switch-table console

int KmdCase_2_FirstProc(int repeat) {
  // Skips the question for the number. Before any entry has been chosen, the remembered one is
  // entry 0.
  if (repeat != 0) {
    KmdCase_2_YchNom = KmdCase_2_PredYchNom;
    const int r = KmdCase_2_ProcForStartStep2(KmdCase_2_YchNom);
    if (r == 1) {
      KmdCase_2_StringE = 1;
      KmdCase_2_Step = 2;
    }
    return r;
  }
  if (!nsUniIS::TryStart(1, 2)) return 0;
  TBufUpdate(0, KmdCase_2_TBuf,
             "\xCD\xEE\xEC\xE5\xF0 org2n[ x ] (\xE2 \xEF\xF0\xE5\xE4\xE5\xEB\xE0\xF5 0..%d)",
             kOrgLast);
  KmdCase_2_StringE = 1;
  KmdCase_2_Step = 1;
  return 1;
}

// Both callers put entry into KmdCase_2_YchNom first, and the prompts below print that variable.
// An entry that org2::ReadOnly does not report must lie in 0..kOrgLast, as org2n[entry] is read
// without a further check.
int KmdCase_2_ProcForStartStep2(int entry) {
  if (org2::ReadOnly(entry)) {
    // The range test keeps an entry outside the table from being read; it is shown with value 0.
    const int v = (entry >= 0 && entry <= kOrgLast) ? org2n[entry] : 0;
    TBufUpdate(0, KmdCase_2_TBuf, "ReadOnly org2n[%d] = %d", entry, v);
    return 0;
  }
  // The repeat entry takes digits only, the others also a leading minus.
  if (!nsUniIS::TryStart(1, entry == kRepeatEntry ? 2 : 3)) return 0;
  if (entry == kRepeatEntry)
    TBufUpdate(0, KmdCase_2_TBuf,
               "\xCD\xF3\xE6\xED\xEE:(\xCD\xEE\xEC\xE5\xF0_\xC7\xE5\xEC\xEB\xE8 + 1) org2n[%d] = _",
               KmdCase_2_YchNom);
  else
    TBufUpdate(0, KmdCase_2_TBuf,
               "\xD1\xE5\xE9\xF7\xE0\xF1 \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xE2 org2n[ %d ] = %d",
               KmdCase_2_YchNom, org2n[entry]);
  return 1;
}

// ---- drawing

namespace {
// Lighting, fog and blending off; 2D over the whole screen. 1 when this call
// began the 2D mode (and must end it).
int BeginLine() {
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  NomBlend(0);
  return Begin2D(0, Ekran.W, 0, Ekran.H);
}

// The bar leaves 70 at each side and is centred in height: on 800 x 600 it starts at 70, 250 and
// measures 660 x 100.
void BarLine(int font, int index) {
  const int began = BeginLine();
  const float w = Ekran.W, h = Ekran.H;
  ColorMatF(1, 0.5f, 0.1f, 0);
  Tex_KombiCase(1, 0, 3, -1, 0);
  DrawQuad2D(70, h / 2 - 50, w - 140, 100);
  ColorMatF(1, 1, 1, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  Print2D(static_cast<short>(Ekran.CentrX), static_cast<short>(Ekran.CentrY), 1, 1,
          static_cast<short>(font), 0, static_cast<short>(index), 0, 0, 0);
  // Ends the 2D mode only when this call began it, so a caller already drawing in 2D keeps its
  // mode.
  if (began) End2D();
}
}  // namespace

void _UniIS_Cases::KmdCase_2_DrawString() { BarLine(102, KmdCase_2_TBuf); }

void _UniIS_Cases::InputUserNameDrawString() { BarLine(103, UserName_TBuf); }

void _UniIS_Cases::InputIntFlo_DrawString(Klient_UniIS& k, int isInt) {
  // Static, so both values carry on from call to call and are shared by the integer and the float
  // line.
  static t_FintFloat s(0.0f, 0.0f, 8.0f, 0.25f, 2, 15);
  static t_FintFloat p(0.25f, 0.15f, 0.4f, 0.003f, 2, 15);
  const float sv = s._Update();
  const float pv = p._Update();
  const int began = BeginLine();
  const float w = Ekran.W, h = Ekran.H;
  if (isInt) ColorMatF(1, 0, 0, pv);
  else ColorMatF(1, 0, 0.7f, pv);
  Tex_KombiCase(1, 0, 3, -1, 0);
  DrawQuad2D(150 + sv, h / 2 - 25, w - 350, 50);
  ColorMatF(1, 1, 0.9f, 0.8f);
  Tex_KombiCase(0, -1, 0, -1, 0);
  Print2D(static_cast<short>(Ekran.W / 2 - 1), static_cast<short>(Ekran.H / 2 - 1), 1, 1, 102, 0,
          static_cast<short>(k.TBufNom), 0, 0, 0);
  if (began) End2D();
}
