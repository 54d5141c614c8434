// The level editor's typed-value input: the state machine on Glob_vvodF over
// the shell's number clients, and the checks applied to entered values.
#include "editors/typedinput.h"

#include "app/keybind.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "render/mdlgru.h"
#include "world/world.h"

// The hundreds of the code give the phase (1 open the first prompt, 2 wait for its answer, 3 open
// the value prompt, 4 wait for the value) and the last digit gives the kind of entry.
int Glob_vvodF = -1;
int Glob_InpF9_OrgFYch = 0;
int InputFor_TBufOutput = 0;

namespace {
// kNoValue is passed with prompts that have no place for a number; kWithFloat goes into the second
// integer slot when the float argument carries the current value.
const int kNoValue = -111333, kWithFloat = 222222;
const char kAskOrgF[] = "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xED\xEE\xEC\xE5\xF0 orgF[0--%d]: ";
const char kAskN[] = " \xD4\xE8\xE3\xF3\xF0\xE0.N[ x ]";
const char kAskNF[] = " \xD4\xE8\xE3\xF3\xF0\xE0.NF[ x ]";
const char kAskMesh[] = " \xD4\xE8\xE3\xF3\xF0\xE0.n[MESH]: now %d";
const char kAskOrgFValue[] = "orgF[%d] now %4.6f    \xE7\xE0\xEC\xE5\xED\xFF\xE5\xEC \xED\xE0: ";
const char kAskNValue[] = " \xD4\xE8\xE3\xF3\xF0\xE0.n[%d]: now %d";
const char kAskNFValue[] = " \xD4\xE8\xE3\xF3\xF0\xE0.nf[%d]: now %4.7f ";

// The ten text settings of state -101: entry and prompt.
struct TextSetting {
  short entry;
  const char* prompt;
};
const TextSetting kTextSettings[11] = {
    {0, ""},
    {org2::LineTBuf_NowGru, "LineTBuf_NowGru (%d): "},
    {org2::LineTBuf_ShowNom, "LineTBuf_ShowNom (%d): "},
    {org2::LineTBuf_X, "LineTBuf_X (%d): "},
    {org2::LineTBuf_Y, "LineTBuf_Y (%d): "},
    {org2::BookTBufs_NowCase, "BookTBufs_NowCase (%d): "},
    {org2::BookTBufs_NeedFon, "BookTBufs_NeedFon (%d): "},
    {org2::BookTBufs_TextBlend, "BookTBufs_TextBlend (%d): "},
    {org2::BookTBufs_Gru, "BookTBufs_Gru (now%d): "},
    {org2::BookTBufs_GruOffset, "BookTBufs_GruOffset (now%d): "},
    {org2::BookTBufs_Strok, "BookTBufs_Strok (now%d): "},
};

Klient_UniIS& IntK() { return InputInt_Klient; }
Klient_UniIS& FloK() { return InputFlo_Klient; }
int Typing(const Klient_UniIS& k) { return k.ResultState == 1; }
int Entered(const Klient_UniIS& k) { return k.ResultState == 2; }

// Releases the client and the state together. A caller that still needs the entered number takes
// it before this call, and one that goes on to another prompt sets its state afterwards.
void Idle(Klient_UniIS& k) {
  k.FreeInputControl();
  Glob_vvodF = -1;
}
}  // namespace

void ippi_E1_InputFor_TBufOutput() {
  const int c = InputFor_TBufOutput;
  if (c < 1 || c > 10) {
    Glob_vvodF = -1;
    return;
  }
  const TextSetting& t = kTextSettings[c];
  // While GetInputControl returns 0 the state stays at -101, so the opening is tried again on the
  // next call.
  if (IntK().GetInputControl(2, 3, t.prompt, org2n[t.entry], 0, 0)) Glob_vvodF = -201;
}

void ippi_E1_InputFor_TBufOutput2() {
  Klient_UniIS& k = IntK();
  if (Typing(k)) return;
  const int c = InputFor_TBufOutput;
  // The setting is read afresh from the global, so its range is tested again before it indexes the
  // table. Any ending other than an entered value leaves org2n as it was.
  if (Entered(k) && c >= 1 && c <= 10) org2n[kTextSettings[c].entry] = k.IntValue;
  InputFor_TBufOutput = 0;
  Idle(k);
}

// Opens the first prompt of an entry. One call makes at most one transition, for example -1 to
// -100 on the key and -100 to -200 on a later call once the prompt is open.
void ippi_Edit1_InputRootStep1() {
  t_Fgr* sel = FgrGlobManipul_Sel;
  switch (Glob_vvodF) {
    case -1:
      if (ik_EscF12[9].TryKmd(1)) Glob_vvodF = -100;
      break;
    case -100:
      if (IntK().GetInputControl(2, 4, kAskOrgF, 500, 0, 0)) Glob_vvodF = -200;
      break;
    case -101: ippi_E1_InputFor_TBufOutput(); break;
    case -102:
      // The selection can disappear between calls, so every state that needs it tests it again and
      // falls back to idle.
      if (sel == nullptr)
        Glob_vvodF = -1;
      else if (IntK().GetInputControl(2, 3, kAskN, kNoValue, kNoValue, 0))
        Glob_vvodF = -202;
      break;
    case -103:
      if (sel == nullptr)
        Glob_vvodF = -1;
      else if (IntK().GetInputControl(2, 3, kAskNF, kNoValue, kNoValue, 0))
        Glob_vvodF = -203;
      break;
    case -104:
      if (sel == nullptr)
        Glob_vvodF = -1;
      else if (IntK().GetInputControl(2, 3, kAskMesh, sel->n[n_Fgr_Mesh], 0, 0))
        Glob_vvodF = -204;
      break;
    default: break;
  }
}

void ippi_Edit1_InputRootStep2() {
  t_Fgr* sel = FgrGlobManipul_Sel;
  Klient_UniIS& ik = IntK();
  Klient_UniIS& fk = FloK();
  // Kept aside because Idle sets Glob_vvodF to -1 before the shared -202/-203 branch asks which of
  // the two it is serving.
  const int state = Glob_vvodF;
  switch (state) {
    case -200:
      if (Typing(ik)) break;
      if (Entered(ik)) {
        const int index = ik.IntValue;
        Glob_InpF9_OrgFYch = index;
        ik.FreeInputControl();
        // Only 1..500 goes on to the value prompt: 500 leads to -300, while 0 or 501 ends the
        // input.
        Glob_vvodF = index >= 1 && index <= 500 ? -300 : -1;
      } else {
        Idle(ik);
      }
      break;
    case -300:
      if (fk.GetInputControl(1, 7, kAskOrgFValue, Glob_InpF9_OrgFYch, kWithFloat,
                             orgFn[Glob_InpF9_OrgFYch]))
        Glob_vvodF = -400;
      break;
    case -400:
      // Input_orgF stands left of the || so that it also runs on the call where typing has just
      // ended; with the operands swapped that call would skip it.
      if (Input_orgF(Glob_InpF9_OrgFYch) || !Typing(fk)) Glob_vvodF = -1;
      break;
    case -201: ippi_E1_InputFor_TBufOutput2(); break;
    case -202:
    case -203: {
      if (sel == nullptr) {
        Idle(ik);
        break;
      }
      if (Typing(ik)) break;
      const int entered = Entered(ik), index = ik.IntValue;
      Idle(ik);
      if (!entered) break;
      // Idle has already set -1, so an index that fails its check simply ends the input. A valid
      // one is remembered with its present value, and the state is then moved on to -302 or -303.
      if (state == -202 && NomForFgr_n_OK(index)) {
        InputFor_SelFgrYch = n_FgrGlobManipul_EditLast = Stat_LastSelFgrN = index;
        Stat_LastSelFgrN_Zna = sel->n[index];
        Glob_vvodF = -302;
      } else if (state == -203 && NomForFgr_nf_OK(index)) {
        InputFor_SelFgrYch = nf_FgrGlobManipul_EditLast = Stat_LastSelFgrNF = index;
        Stat_LastSelFgrNF_Flo = sel->nf[index];
        Glob_vvodF = -303;
      }
      break;
    }
    case -204:
      if (sel == nullptr) {
        Idle(ik);
        break;
      }
      if (Typing(ik)) break;
      if (Entered(ik)) {
        // The raw number is stored first and then clamped in place by the check: with 12 meshes
        // loaded, an entry of 40 ends as 11.
        sel->n[n_Fgr_Mesh] = ik.IntValue;
        EditFiguraProps_n_Prover(n_Fgr_Mesh);
      }
      Idle(ik);
      break;
    case -302:
      if (sel == nullptr)
        Glob_vvodF = -1;
      else if (ik.GetInputControl(3, 8, kAskNValue, InputFor_SelFgrYch, sel->n[InputFor_SelFgrYch], 0))
        Glob_vvodF = -402;
      break;
    case -303:
      if (sel == nullptr)
        Glob_vvodF = -1;
      else if (fk.GetInputControl(1, 8, kAskNFValue, InputFor_SelFgrYch, kWithFloat,
                                  sel->nf[InputFor_SelFgrYch]))
        Glob_vvodF = -403;
      break;
    case -402:
      if (sel == nullptr) {
        Idle(ik);
        break;
      }
      if (Typing(ik)) break;
      if (Entered(ik)) Fgr_After_IntInput(sel, InputFor_SelFgrYch, ik.IntValue);
      Idle(ik);
      break;
    case -403:
      if (sel == nullptr) {
        Idle(fk);
        break;
      }
      if (Typing(fk)) break;
      if (Entered(fk)) Fgr_After_FloInput(sel, InputFor_SelFgrYch, fk.FloValue);
      Idle(fk);
      break;
    default: break;
  }
}

void Fgr_After_IntInput(t_Fgr* f, int index, int value) {
  if (f == nullptr || !NomForFgr_n_OK(index) || Ed1_N_ReadOnly(index)) return;
  const int old = f->n[index];
  const int kind = f->n[n_Fgr__Wrk];
  // An admin decor with n[66] set hands its edits to its linked figures.
  const int admin = kind == wrk_OnlyDekor && f->n[n_Fgr_DriverSrc] > 0;
  f->n[index] = value;
  if (admin) {
    if (index != n_Fgr_DriverSrc) {
      // The linked figures are handed the new value while the admin figure gets its old one back,
      // so the value remembered at the end is the old one.
      f->SetNewN_ToLinks(index, value);
      f->n[index] = old;
    } else if (value <= 0) {
      f->n[n_Fgr_Active] = 1;
    }
  } else if (kind == wrk_Plato && index == n_Fgr_Mesh) {
    // For this kind the mesh number works as a flag: an entry of 7 is stored as 1 and selects the
    // Plato_BigH half sizes on X and Z, while 0 or less is stored as 0 and selects Plato_NormH.
    const float h = value > 0 ? Plato_BigH : Plato_NormH;
    f->n[n_Fgr_Mesh] = value > 0 ? 1 : 0;
    f->box.SetHalfs(h, Plato_PBHY, h);
  }
  // Taken from the record instead of from value, because the branches above may have restored or
  // normalised it.
  FgrGlobManipul_EditLastZnaN = Stat_LastSelFgrN_Zna = f->n[index];
}

void Fgr_After_FloInput(t_Fgr* f, int index, float value) {
  if (f == nullptr || !NomForFgr_nf_OK(index)) return;
  const float old = f->nf[index];
  f->nf[index] = value;
  if (f->n[n_Fgr__Wrk] == wrk_OnlyDekor && f->n[n_Fgr_DriverSrc] > 0) {
    f->SetNewNF_ToLinks(index, value);
    f->nf[index] = old;
  }
  // Runs after the possible restore, so angles and box follow the number that really stays in the
  // record.
  Fgr_ProverNewZnaNF(f, index);
  FgrGlobManipul_EditLastZnaNF = Stat_LastSelFgrNF_Flo = f->nf[index];
}

void Fgr_ProverNewZnaNF(t_Fgr* f, int index) {
  if (f == nullptr) return;
  Box0& b = f->box;
  if (index >= nf_Fgr_RotX && index <= nf_Fgr_RotZ) {
    f->DoAngles();
    if (f->n[n_Fgr__Wrk] == wrk_LZon || f->n[n_Fgr__Wrk] == wrk_WallOBB)
      Fgr_TryUpdateBoxForOBB(f, 1);
  } else if (index == nf_Fgr_FreeRadius) {
    const float r = f->nf[index];
    // The box only grows: half sizes 2, 5, 2 with a radius of 3 become 3, 5, 3, and a smaller
    // radius changes nothing.
    b.SetHalfs(b.hx < r ? r : b.hx, b.hy < r ? r : b.hy, b.hz < r ? r : b.hz);
    f->DoSinhroHalfs();
  } else if (index == nf_Fgr_StolbH) {
    const float h = f->nf[index];
    if (b.hy < h) b.SetHalfs(b.hx, h, b.hz);
    f->DoSinhroHalfs();
  }
}

int EditFiguraProps_n_Prover(int index) {
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr || !NomForFgr_n_OK(index)) return 0;
  if (index == n_Fgr_Mesh) {
    int& m = sel->n[n_Fgr_Mesh];
    const int last = MdlGVBO[0].MeshKlv - 1;
    // The upper bound comes first and the lower one last: without meshes last is -1, so an entry
    // of 3 drops to -1 and then ends at 0.
    if (m > last) m = last;
    if (m < 0) m = 0;
  }
  Ed1_Msg(500, "Ed Fgr N[%d] = %d", index, sel->n[index]);
  return 1;
}

int EditFiguraProps_nf_Prover(int index) {
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr || !NomForFgr_nf_OK(index)) return 0;
  Fgr_ProverNewZnaNF(sel, index);
  Ed1_Msg(500, "Ed Fgr NF[%d] = %4.6f", index, double(sel->nf[index]));
  return 1;
}

void RenderInputString() {
  if (KmdCase_2_StringE) {
    _UniIS_Cases::KmdCase_2_DrawString();
    return;
  }
  // Only the waiting states draw a line, each from the client that serves it: -400 and -403 from
  // the float client, -402 and -200 to -204 from the integer one.
  const int s = Glob_vvodF;
  if ((s == -400 || s == -403) && InputFlo_Klient.Running)
    _UniIS_Cases::InputIntFlo_DrawString(InputFlo_Klient, 0);
  else if ((s == -402 || (s <= -200 && s >= -204)) && InputInt_Klient.Running)
    _UniIS_Cases::InputIntFlo_DrawString(InputInt_Klient, 1);
}
