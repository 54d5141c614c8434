// Editing the selection by keyboard.
#include "editors/manipul.h"

#include <cstdarg>
#include <cstdio>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "app/config.h"
#include "editors/editors.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/pix.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

// Turns held keys into edits of the selected figure, FgrGlobManipul_Sel: moves, raises, turns,
// resizes, and steps of single int and float parameters. Edit1_ManipulPrib picks the step and
// leaves it in Glob_RezidPribFromDstKam, which the property rows overwrite with their own step and
// the keypad float step reuses. The last edited index and value are shared by the keypad step,
// which refreshes the value, and the Space combinations, which paste it onto the current
// selection. Moves and turns change the figure's obb and then pass through AfterMove, which brings
// the box to the new pivot.
float Glob_RezidPribFromDstKam = 0.1f;
int n_FgrGlobManipul_EditLast = 0, nf_FgrGlobManipul_EditLast = 0, FgrGlobManipul_EditLastZnaN = 0;
float FgrGlobManipul_EditLastZnaNF = 0;
int Stat_LastSelFgrN = 0, Stat_LastSelFgrN_Zna = 0, Stat_LastSelFgrNF = 0;
float Stat_LastSelFgrNF_Flo = 0;
int InputFor_SelFgrYch = 0;
int FgrCreate_RepeatKmd_KMD = 0, FgrCreate_R_Spe = 0, Fgr_RepeatKmdForSel_KMD = 0,
    Glob_LastProcMsg = 0;

namespace {
// In these texts a hex escape swallows every hex digit that follows it. Each run of escapes
// therefore ends at a space, a bracket, a full stop or the end of the text; a digit or a letter a
// to f placed right after one would change the byte.
const char kMsgRepeat[] = "Ed: \xCF\xEE\xE2\xF2\xEE\xF0 %d";
const char kMsgNoSize[] =
    "Ed: \xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE\xE5 \xE4\xE5\xE9\xF1\xF2\xE2\xE8\xE5(NewSize)";
const char kMsgNoUpDn[] =
    "Ed: \xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE\xE5 \xE4\xE5\xE9\xF1\xF2\xE2\xE8\xE5(Up-Dn)";
const char kMsgNoTurn[] =
    "Ed: \xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE\xE5 \xE4\xE5\xE9\xF1\xF2\xE2\xE8\xE5(Turn Base)";
const char kMsgCentre[] = "Ed: \xD6\xE5\xED\xF2\xF0\xEE\xE2\xEA\xE0 \xEF\xEE \xFF\xF7\xE5\xE9\xEA\xE5.";
const char kMsgRepeatCreate[] = "Ed: \xCF\xEE\xE2\xF2\xEE\xF0 %s (%d \xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5)";
const char kMsgRepeatForSel[] =
    "Ed: \xCF\xEE\xE2\xF2\xEE\xF0 %s (%d \xE4\xEB\xFF \xC2\xFB\xE1\xF0\xE0\xED\xEE\xE3\xEE)";

// Two values of the F4 toggle matter to the callers: 2 selects the fine step and, where it is
// tested, 3 the coarse one. Other values fall through to the normal step.
short F4State() { return ik_EscF12[4].n[IK_::n_Toggle]; }

int KindIn(const t_Fgr* f, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (f->n[n_Fgr__Wrk] == k) return 1;
  return 0;
}

// Half size h less d, stopping at 0.05 (a smaller one stays).
float Shrink(float h, float d) {
  // With h = 1 and d = 0.25 the result is 0.75. With h = 0.06 and d = 0.05 the difference would be
  // 0.01, so the result stops at 0.05; an h of 0.03 comes back unchanged rather than being raised
  // to the limit.
  if (h - d >= 0.05f) return h - d;
  return h > 0.05f ? 0.05f : h;
}
}  // namespace

// Formats into a fixed buffer, so a text longer than 127 bytes is cut there. Fixed texts go
// through "%s" in the calls below, which keeps a percent sign in them from being read as a format.
void Ed1_Msg(int age, const char* format, ...) {
  char text[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Ed_ModeInfo(age, text);
}

int Ed1_SaveResult(int ok, const char* what) {
  const char* word = MsgBase(ok ? 209 : 210);
  Ed1_Msg(0, "Ed: %s %s", word, what);
  LogInfo("\n Ed: %s %s\n", word, what);
  // Handing ok back unchanged lets a save routine report and return its result in one statement.
  return ok;
}

// Tests and reports in one call, so a caller only has to stop on 1. Both the keypad step and the
// value repeat ask here before they write an int parameter.
int Ed1_N_ReadOnly(int index) {
  if (index != n_Fgr_Status && index != n_Fgr_ShadowFanAgent && index != n_Fgr_VVodaID) return 0;
  Ed1_Msg(0, "Ed Fgr N[%d]: ReadOnly", index);
  return 1;
}

// The limits are strict: a distance of exactly 10 is still class 1, and 150 passes the test for
// 100 and gives 4. Without a camera the answer is class 1, which leads to the small step.
int LenIndex_PosFromCamera1(const mV3& p) {
  if (Camera1 == nullptr) return 1;
  const float d = gt3D::Magnitude(p - Camera1->m_vPosition);
  if (d > 1000) return 7;
  if (d > 500) return 6;
  if (d > 200) return 5;
  if (d > 100) return 4;
  if (d > 50) return 3;
  if (d > 10) return 2;
  return 1;
}

// F4 states 2 and 3 override the distance. Otherwise a selection 150 away from the eye is class 4
// and gets a step of 1.0, while no selection gives 0.1. Entry 0 of the table is not reached, since
// the classes start at 1.
float Edit1_ManipulPrib() {
  static const float kByClass[8] = {0.1f, 0.1f, 0.2f, 0.5f, 1.0f, 1.5f, 2.0f, 5.0f};
  const short f4 = F4State();
  float s;
  if (f4 == 2)
    s = 0.05f;
  else if (f4 == 3)
    s = 10;
  else if (FgrGlobManipul_Sel != nullptr)
    s = kByClass[LenIndex_PosFromCamera1(FgrGlobManipul_Sel->Pos(1))];
  else
    s = kByClass[1];
  Glob_RezidPribFromDstKam = s;
  return s;
}

// Tries its targets in a fixed order and returns after the first that applies, so one key press
// changes one thing: repeat, console entry, mesh, last int, last float, and finally the viewer's
// line. Shift with plus or minus never gets past the console entry, even when its index is out of
// range.
void ShiftVers_PlusMinus() {
  const int shift = ik__Shift.TryKmd(1);
  if (shift && ik_0Enter.TryKmd(1)) {
    cWinPopUpMenu::ProcMsg(Glob_LastProcMsg);
    Ed1_Msg(0, kMsgRepeat, Glob_LastProcMsg);
    return;
  }
  const int plus = ik_Plus.TryKmd(1), minus = ik_Mins.TryKmd(1);
  // Plus wins when both keys are reported in the same call.
  const int d = plus ? 1 : (minus ? -1 : 0);
  if (d == 0) return;
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (shift) {
    const int i = KmdCase_2_PredYchNom;
    if (i < 0 || i > org2::Last) return;
    if (org2::ReadOnly(i)) {
      TBufUpdate(0, KmdCase_2_TBuf, "ReadOnly org2n[%d] = %d", i, org2n[i]);
      return;
    }
    org2n[i] += d;
    if (d > 0)
      TBufUpdate(0, KmdCase_2_TBuf, " org2n[%d] += 1; // now: %d", i, org2n[i]);
    else
      TBufUpdate(0, KmdCase_2_TBuf, " org2n[%d] -= 1; // now: %d", i, org2n[i]);
    // The text above is printed before this check runs, so it shows the plainly stepped value.
    org2n_Prover(i);
    return;
  }
  if (sel != nullptr && ik_ShiftMesh.TryKmd(1)) {
    sel->n[n_Fgr_Mesh] += d;
    EditFiguraProps_n_Prover(n_Fgr_Mesh);
    return;
  }
  if (sel != nullptr && ik_Digits[2].TryKmd(1)) {
    const int k = n_FgrGlobManipul_EditLast;
    if (!NomForFgr_n_OK(k) || Ed1_N_ReadOnly(k)) return;
    sel->n[k] += d;
    EditFiguraProps_n_Prover(k);
    // The value is read back after the check, so what a later Space repeat pastes is what the
    // field really holds, not the raw sum.
    FgrGlobManipul_EditLastZnaN = Stat_LastSelFgrN_Zna = sel->n[k];
    return;
  }
  if (sel != nullptr && ik_Digits[3].TryKmd(1)) {
    const int j = nf_FgrGlobManipul_EditLast;
    if (!NomForFgr_nf_OK(j)) return;
    // The step is whatever was stored last, by a move or by a property row. With 0.5 stored, minus
    // takes a field from 2.0 to 1.5.
    sel->nf[j] += float(d) * Glob_RezidPribFromDstKam;
    EditFiguraProps_nf_Prover(j);
    FgrGlobManipul_EditLastZnaNF = Stat_LastSelFgrNF_Flo = sel->nf[j];
    return;
  }
  // The text-line viewer; a group outside 0..40 or not loaded has no lines.
  const int g = org2n[org2::LineTBuf_NowGru];
  // The group number has to pass the range test before it may index gr_TBuf and gr_TBuf_Last.
  if (g < 0 || g >= TBufGruKlv || gr_TBuf[g] == nullptr) return;
  // A reference into org2n, so the step and both limits act directly on the stored line number.
  int& line = org2n[org2::LineTBuf_ShowNom];
  line += d;
  if (line < 0) line = 0;
  if (line > gr_TBuf_Last[g]) line = gr_TBuf_Last[g];
}

// Writes the remembered value into the same parameter of whatever figure is selected now.
// Selecting another figure between the edit and the repeat is thus a way to carry a value from one
// to the other.
int Ed1_FgrRepeatOldN() {
  t_Fgr* sel = FgrGlobManipul_Sel;
  const int k = n_FgrGlobManipul_EditLast;
  if (sel == nullptr || !NomForFgr_n_OK(k) || Ed1_N_ReadOnly(k)) return 0;
  sel->n[k] = FgrGlobManipul_EditLastZnaN;
  EditFiguraProps_n_Prover(k);
  return 1;
}

// Same as the int repeat, but without a read-only test, because that list covers int parameters
// alone.
int Ed1_FgrRepeatOldNF() {
  t_Fgr* sel = FgrGlobManipul_Sel;
  const int j = nf_FgrGlobManipul_EditLast;
  if (sel == nullptr || !NomForFgr_nf_OK(j)) return 0;
  sel->nf[j] = FgrGlobManipul_EditLastZnaNF;
  EditFiguraProps_nf_Prover(j);
  return 1;
}

// Runs down only while Space is held, since the countdown sits behind the early return for Space
// released. At 20 ms a frame the 200 set by a toggle lasts ten frames, which stops a held right
// button from flipping the view on every frame.
int Ed1_SpaceShifting_Wait = 0;

// Without Space only F5 is looked at, and it flips the flat camera without moving either camera.
// With Space held F5 also carries the position across, and the other combinations follow, one a
// call. While the position tracking switch is on, F5 is refused both ways.
void Ed1_SpaceShifting() {
  const short f4 = F4State();
  const float s = f4 == 2 ? 0.25f : (f4 == 3 ? 10.f : 2.5f);
  const int tracking = org2n[org2::NewFgrPos_SpeTrackPos] != 0;
  if (ik_edit_space.TryKmd(1) == 0) {
    if (!tracking && ik_EscF12[5].TryKmd(1)) {
      int& flat = org2n[org2::Ed_FlatKamera];
      flat = flat ? 0 : 1;
      org2n[org2::MouseControlView] = flat ? 0 : 1;
    }
    Glob_EdNoPrintTextZnaki = 0;
    return;
  }
  Glob_EdNoPrintTextZnaki = 1;
  if (Ed1_SpaceShifting_Wait > 0) Ed1_SpaceShifting_Wait -= gFrameTime;
  if (ik_EscF12[5].TryKmd(1)) {
    if (tracking) return;
    int& flat = org2n[org2::Ed_FlatKamera];
    flat = flat ? 0 : 1;
    if (flat) {
      org2n[org2::MouseControlView] = 0;
      if (Camera1 != nullptr) {
        // The flat camera keeps x negated and puts the camera's z into its y. The way back below
        // uses the same signs, so an eye at x = 30, z = -12 becomes (-30, -12) and returns to 30
        // and -12. Both places must change together.
        FlatKamP.x = -Camera1->m_vPosition.x;
        FlatKamP.y = Camera1->m_vPosition.z;
      }
    } else {
      org2n[org2::MouseControlView] = 1;
      if (Camera1 != nullptr) {
        // The eye-to-target offset is taken before the eye moves and added again afterwards, so
        // the free camera keeps its direction and viewing distance. Its height is not touched.
        const mV3 d = Camera1->m_vView - Camera1->m_vPosition;
        Camera1->m_vPosition.x = -FlatKamP.x;
        Camera1->m_vPosition.z = FlatKamP.y;
        Camera1->m_vView = Camera1->m_vPosition + d;
      }
    }
  } else if (ik_Digits12.TryKmd(1)) {
    FloAddPro(Glob_FlatKamScale, s, 8, 5000);
  } else if (ik_Digits11.TryKmd(1)) {
    FloAddPro(Glob_FlatKamScale, -s, 8, 5000);
  } else if (ik_Digits[2].TryKmd(1)) {
    Ed1_FgrRepeatOldN();
  } else if (ik_Digits[3].TryKmd(1)) {
    Ed1_FgrRepeatOldNF();
  } else if (Ed1_SpaceShifting_Wait <= 0 && ik_RMB.TryKmd(1)) {
    Ed1_SpaceShifting_Wait = 200;
    Ed1_SwitchVisExtra();
  }
}

// Auto-texture switches: the layer's use flag on, then its texture checked.
void Ed1_Fgr_DKKAutoTex1On(t_Fgr* f) {
  // A negative value means the layer is off. A layer that is already on is left alone, its texture
  // number included; only one being switched on has a number beyond the last loaded picture
  // replaced by 0.
  if (f->n[n_Fgr_Tex1] < 0) {
    f->n[n_Fgr_Tex1] = 0;
    if (f->n[n_Fgr_Tex1_] > gr_Pix_Last[0]) f->n[n_Fgr_Tex1_] = 0;
  }
}
void Ed1_Fgr_DKKAutoTex2On(t_Fgr* f) {
  if (f->n[n_Fgr_Tex2] < 0) {
    f->n[n_Fgr_Tex2] = 0;
    if (f->n[n_Fgr_Tex2_] > gr_Pix_Last[0]) f->n[n_Fgr_Tex2_] = 0;
  }
}
void Ed1_Fgr_DKKSmen_AutoTex1Sc(t_Fgr* f) {
  // Only 0 is replaced, so a figure that already holds another nonzero value here keeps it.
  if (f->n[n_Fgr_UseTex1Scale] == 0) f->n[n_Fgr_UseTex1Scale] = 1;
  Ed1_Fgr_DKKAutoTex1On(f);
}
void Ed1_Fgr_DKKSmen_AutoTex1Trl(t_Fgr* f) {
  if (f->n[n_Fgr_UseTex1Tral] == 0) f->n[n_Fgr_UseTex1Tral] = 1;
  Ed1_Fgr_DKKAutoTex1On(f);
}
void Ed1_Fgr_DKKSmen_AutoTex2Sc(t_Fgr* f) {
  if (f->n[n_Fgr_UseTex2Scale] == 0) f->n[n_Fgr_UseTex2Scale] = 1;
  Ed1_Fgr_DKKAutoTex2On(f);
}
void Ed1_Fgr_DKKSmen_AutoTex2Trl(t_Fgr* f) {
  if (f->n[n_Fgr_UseTex2Tral] == 0) f->n[n_Fgr_UseTex2Tral] = 1;
  Ed1_Fgr_DKKAutoTex2On(f);
}

namespace {
// The six editing keys of this frame.
struct EdKeys {
  int ins, del, home, end, pgup, pgdn;
  // Samples the six keys together, at the moment a property row needs them.
  static EdKeys Read() {
    return {ik_ed_insert.TryKmd(1), ik_ed_delete.TryKmd(1), ik_ed_home.TryKmd(1),
            ik_ed_end.TryKmd(1),    ik_ed_pgup.TryKmd(1),   ik_ed_pgdn.TryKmd(1)};
  }
};

// Three fields a, b, c: Insert/Delete, Home/End, Page Up/Page Down add and
// subtract the step within lo..hi.
void Triple(const EdKeys& k, float& a, float& b, float& c, float s, float lo, float hi) {
  // The six tests are independent, so several fields can change in one call, and opposite keys
  // cancel out unless a limit cuts one of the two steps.
  if (k.ins) FloAddPro(a, s, lo, hi);
  if (k.del) FloAddPro(a, -s, lo, hi);
  if (k.home) FloAddPro(b, s, lo, hi);
  if (k.end) FloAddPro(b, -s, lo, hi);
  if (k.pgup) FloAddPro(c, s, lo, hi);
  if (k.pgdn) FloAddPro(c, -s, lo, hi);
}

// Texture offset row (T, G): Insert / Page Up both scales - / +, Delete /
// Page Down the x offset - / +, Home / End the y offset - / +.
void TexTral(t_Fgr* f, const EdKeys& k, int tralX, int scX, float s, void (*scale)(t_Fgr*),
             void (*tral)(t_Fgr*)) {
  float* nf = f->nf;
  const float lo = -10, hi = 10;
  // Insert wins over Page Up. Both scales get the same d, so their difference stays constant until
  // one meets a limit. Calling scale afterwards switches the layer on, as otherwise the edit could
  // go unseen.
  if (k.ins || k.pgup) {
    const float d = k.ins ? -s : s;
    FloAddPro(nf[scX], d, lo, hi);
    FloAddPro(nf[scX + 1], d, lo, hi);
    scale(f);
  }
  if (k.del || k.pgdn) {
    FloAddPro(nf[tralX], k.del ? -s : s, lo, hi);
    tral(f);
  }
  if (k.home || k.end) {
    FloAddPro(nf[tralX + 1], k.home ? -s : s, lo, hi);
    tral(f);
  }
}

// Texture scale row (Y, H): Insert / Page Up the turn -4 / +4 steps, Delete /
// Page Down the x scale - / +, Home / End the y scale + / -.
void TexScale(t_Fgr* f, const EdKeys& k, int scX, int rot, float s, void (*scale)(t_Fgr*)) {
  float* nf = f->nf;
  // A Plato may repeat its texture more often than other kinds: 60 against 15, in either sign.
  const float lim = f->n[n_Fgr__Wrk] == wrk_Plato ? 60.f : 15.f;
  // The turn uses four times the row's step, 0.2 for a normal step of 0.05. It does not call
  // scale, so a turn alone leaves the layer's switches as they are.
  if (k.ins) FloAddRang360(nf[rot], -4 * s);
  if (k.pgup) FloAddRang360(nf[rot], 4 * s);
  if (k.del || k.pgdn) {
    FloAddPro(nf[scX], k.del ? -s : s, -lim, lim);
    scale(f);
  }
  if (k.home || k.end) {
    FloAddPro(nf[scX + 1], k.home ? s : -s, -lim, lim);
    scale(f);
  }
}
}  // namespace

// The letters form one else-if chain, so with several held the earliest in the chain takes the
// editing keys. Each row that edits by step also stores that step in Glob_RezidPribFromDstKam for
// the keypad.
void Ed1_Fgr_DopKombiKeys_Smen() {
  t_Fgr* f = FgrGlobManipul_Sel;
  if (f == nullptr) return;
  const short* held = nsMKeys::n;
  const int fine = F4State() == 2;
  float* nf = f->nf;
  const int line = TestCar_1TBuf;
  if (held[67]) {  // C
    if (KindIn(f, {wrk_Kubik_Rnd, wrk_Kubik_UniK})) return;
    if (KindIn(f, {wrk_Kubik, wrk_Kubik_Spring, wrk_Kubik_Harvi})) {
      int& code = f->n[n_Fgr_u1];
      // For these kinds holding C is enough; no editing key is needed. The code goes round 1, 2,
      // 3, 4 and back, as 4 % 4 + 1 = 1. The wait keeps it from racing while the key is down, and
      // a code outside 1..4 is shown but not cycled.
      if (Glob_WaitKubClrTog <= 0 && code >= 1 && code <= 4) {
        Glob_WaitKubClrTog = 210;
        code = code % 4 + 1;
        Kub_SetColors(f, code);
      }
      TBufUpdate(0, line, "Main Clr: KubSpec %d", code);
      return;
    }
    const float s = fine ? 0.0005f : 0.015f;
    Glob_RezidPribFromDstKam = s;
    Triple(EdKeys::Read(), nf[20], nf[21], nf[22], s, 0, 1);
    TBufUpdate(0, line, "Main Clr: %1.3f   %1.3f   %1.3f", double(nf[20]), double(nf[21]),
               double(nf[22]));
  } else if (held[88]) {  // X
    const float s = fine ? 0.0005f : 0.015f;
    Glob_RezidPribFromDstKam = s;
    Triple(EdKeys::Read(), nf[52], nf[53], nf[54], s, 0, 1);
    TBufUpdate(0, line, "x123 Clr: %2.2f   %2.2f   %2.2f", double(nf[52]), double(nf[53]),
               double(nf[54]));
  } else if (held[188]) {  // ,
    const float s = fine ? 0.01f : 0.1f;
    Glob_RezidPribFromDstKam = s;
    Triple(EdKeys::Read(), nf[9], nf[10], nf[11], s, 0.1f, 50);
    TBufUpdate(0, line, "DkrScale: %2.2f   %2.2f   %2.2f", double(nf[9]), double(nf[10]),
               double(nf[11]));
  } else if (held[190]) {  // .
    // Two steps are in use: s for the two turns and ty for the raise. Only the turn step is stored
    // for the keypad.
    const float s = fine ? 0.1f : 2.5f, ty = fine ? 0.05f : 0.5f;
    Glob_RezidPribFromDstKam = s;
    const EdKeys k = EdKeys::Read();
    if (k.ins) FloAddRang360(nf[6], s);
    if (k.del) FloAddRang360(nf[6], -s);
    if (k.home) FloAddPro(nf[13], ty, -25, 25);
    if (k.end) FloAddPro(nf[13], -ty, -25, 25);
    if (k.pgup) FloAddRang360(nf[8], s);
    if (k.pgdn) FloAddRang360(nf[8], -s);
    TBufUpdate(0, line, "Dkr: RX%3.1f   TY%3.1f   RZ%3.1f", double(nf[6]), double(nf[13]),
               double(nf[8]));
  } else if (held[84] || held[71]) {  // T, G
    const int one = held[84] != 0;
    const float s = fine ? 0.001f : 0.05f;
    Glob_RezidPribFromDstKam = s;
    // T works on offsets 61, 62 and scales 65, 66; G on 63, 64 and 67, 68. Each number names the x
    // field, and y is the next one. Y and H edit the same scale pairs with limits of their own.
    const int tx = one ? 61 : 63, sx = one ? 65 : 67;
    TexTral(f, EdKeys::Read(), tx, sx, s, one ? Ed1_Fgr_DKKSmen_AutoTex1Sc : Ed1_Fgr_DKKSmen_AutoTex2Sc,
            one ? Ed1_Fgr_DKKSmen_AutoTex1Trl : Ed1_Fgr_DKKSmen_AutoTex2Trl);
    TBufUpdate(0, line, one ? "Tex1: %2.3f  %2.3f  (%2.3f  %2.3f)" : "Tex2: %2.3f  %2.3f  (%2.3f  %2.3f)",
               double(nf[tx]), double(nf[tx + 1]), double(nf[sx]), double(nf[sx + 1]));
  } else if (held[89] || held[72]) {  // Y, H
    const int one = held[89] != 0;
    const float s = fine ? 0.0025f : 0.05f;
    Glob_RezidPribFromDstKam = s;
    const int sx = one ? 65 : 67, rot = one ? 69 : 70;
    TexScale(f, EdKeys::Read(), sx, rot, s, one ? Ed1_Fgr_DKKSmen_AutoTex1Sc : Ed1_Fgr_DKKSmen_AutoTex2Sc);
    TBufUpdate(0, line, one ? "Tex1 Sc: %2.3f  %2.3f (r %3.2f)N122" : "Tex2 Sc: %2.3f  %2.3f (r %3.2f)N123",
               double(nf[sx]), double(nf[sx + 1]), double(nf[rot]));
  }
}

// Pass 0 when the angles have already been rebuilt. Only the two kinds tested here have their box
// refitted to the turned obb.
void Fgr_UpdAfterEditorTurn(t_Fgr* f, int rebuildAngles) {
  if (f == nullptr) return;
  if (rebuildAngles) f->DoAngles();
  if (KindIn(f, {wrk_LZon, wrk_WallOBB})) Fgr_TryUpdateBoxForOBB(f, 1);
}

namespace {
// Resize refusal by kind.
int ResizeRefused(const t_Fgr* f) {
  const int sub = f->n[n_Fgr_VersWrkIFC] > 0;
  if (KindIn(f, {wrk_Vrag1, wrk_VragPushka, wrk_Kubik, wrk_Patrons, wrk_Medals, wrk_GabarNorm,
                 wrk_GabarMini, wrk_GabarKlin, wrk_GabarBriket, wrk_GabarBolt, wrk_FishTarget,
                 wrk_FishPoint}))
    return !sub;
  if (f->n[n_Fgr__Wrk] == wrk_LZon) return !(f->n[n_Fgr_LogRKapkan] != 0 || sub);
  return f->n[n_Fgr__Wrk] == wrk_GabarStop;
}

// Resize of axis (0 x, 1 y, 2 z) by sign * s.
void Resize(t_Fgr* f, int axis, int sign, float s) {
  if (ResizeRefused(f)) {
    Ed1_Msg(0, "%s", kMsgNoSize);
    return;
  }
  const int kind = f->n[n_Fgr__Wrk];
  if (KindIn(f, {wrk_LZon, wrk_WallOBB, wrk_Trampa})) {
    mV3 h = f->obb.gbr;
    float& a = axis == 0 ? h.x : (axis == 1 ? h.y : h.z);
    // The step s is meant for the full size, so the half size changes by s / 2: a half of 2 with s
    // = 1 becomes 2.5, and the full size goes from 4 to 5.
    a = sign > 0 ? a + s / 2 : Shrink(a, s / 2);
    f->obb.SetHalfs(h);
    // For these kinds the obb is what gets edited, and the upright box is then derived from the
    // extents of the turned obb. Setting the box alone would leave the two out of step.
    const mV3 e = f->obb.GetMaxAxisXYZ(1);
    f->box.SetHalfs(e.x, e.y, e.z);
    return;
  }
  // A Plato goes through its own size functions and only for mesh 0. It has no y size, so that
  // axis is silently ignored.
  if (kind == wrk_Plato) {
    if (f->n[n_Fgr_Mesh] != 0) {
      Ed1_Msg(0, "%s", "Ed: P88 only 800m ...");
      return;
    }
    if (axis == 0) Plato_ControlSizeX(f, float(sign) * s);
    if (axis == 2) Plato_ControlSizeZ(f, float(sign) * s);
    return;
  }
  if (kind == wrk_VragWalker) return;
  Box0& b = f->box;
  float h[3] = {b.hx, b.hy, b.hz};
  h[axis] = sign > 0 ? h[axis] + s / 2 : Shrink(h[axis], s / 2);
  b.SetHalfs(h[0], h[1], h[2]);
  float* nf = f->nf;
  if ((kind == wrk_LZon && f->n[n_Fgr_LogRKapkan] == 3) || kind == wrk_Stolb) {
    // The kind's own parameters are derived from the new box: half x goes to nf[29] and the rest
    // of half y to nf[49]. Halves of 0.5 and 2 give 0.5 and 1.5.
    nf[29] = b.hx;
    nf[49] = b.hy - nf[29];
  } else if (kind == wrk_Spawner || kind == wrk_Sfer) {
    nf[29] = b.hx;
    // Half x rules all three axes, which keeps the shape round; a change made along y or z is
    // replaced by it.
    b.SetHalfs(b.hx, b.hx, b.hx);
  } else if (kind == wrk_Konus) {
    nf[29] = b.hx;
    nf[49] = b.hy;
    // nf[50] is the height plus 1 and nf[51] the slope against it: halves of 2 and 3 give 4 and
    // 0.5. Half z is then set to half x to keep the base round.
    nf[50] = nf[49] + 1;
    nf[51] = nf[29] / nf[50];
    b.SetHalfs(b.hx, b.hy, b.hx);
  } else if (kind == wrk_GabarKlin) {
    nf[29] = b.hx;
    nf[49] = b.hy - 1;
    nf[50] = nf[49] + 1;
    nf[51] = nf[29] / nf[50];
  }
  f->DoSinhroHalfs();
}

// Moves, raises and turns end here: the cell centring request, then the box
// centre follows the pivot.
void AfterMove(t_Fgr* f) {
  if (org2n[org2::Manipul_CentrXZ_OnLandYch]) {
    // The request is good for one use. It is cleared before the link test, so a figure linked to
    // another drops the request without being centred.
    org2n[org2::Manipul_CentrXZ_OnLandYch] = 0;
    if (f->pLink[0] == nullptr) {
      // The search ends at the smaller of the two limits.
      const int last = ArenV[1].LandLast < Land_Last ? ArenV[1].LandLast : Land_Last;
      for (int i = 0; i <= last; ++i)
        if (Land[i].loaded != 0 && Land[i].YchCentrXZ(f->obb.pos.x, f->obb.pos.z))
          Ed1_Msg(1000, "%s", kMsgCentre);
    }
  }
  // Has to come after the centring, so that the box is placed from the final pivot.
  const mV3& p = f->obb.pos;
  f->box.SinhroToPivot(p.x, p.y, p.z);
}
}  // namespace

// With Shift held, one action is carried out per call: a resize, a raise or a turn. Without it the
// four arrows move the figure over the ground. The step is worked out before any key is read, so
// each call with a selection refreshes Glob_RezidPribFromDstKam.
void Edit1_MoveTurn_Sel() {
  t_Fgr* f = FgrGlobManipul_Sel;
  if (f == nullptr) return;
  const float s = Edit1_ManipulPrib();
  const int kind = f->n[n_Fgr__Wrk];
  mV3& p = f->obb.pos;
  if (ik__Shift.TryKmd(1)) {
    enum { kNone, kUp, kDn, kLeft, kRight, kXp, kXm, kYp, kYm, kZp, kZm } act = kNone;
    if (ik_ed_up.TryKmd(1)) act = kUp;
    else if (ik_ed_dn.TryKmd(1)) act = kDn;
    else if (ik_ed_left.TryKmd(1)) act = kLeft;
    else if (ik_ed_rt.TryKmd(1)) act = kRight;
    else if (ik_ed_insert.TryKmd(1)) act = kXp;
    else if (ik_ed_delete.TryKmd(1)) act = kXm;
    else if (ik_ed_home.TryKmd(1)) act = kYp;
    else if (ik_ed_end.TryKmd(1)) act = kYm;
    else if (ik_ed_pgup.TryKmd(1)) act = kZp;
    else if (ik_ed_pgdn.TryKmd(1)) act = kZm;
    if (act == kNone) return;
    if (act >= kXp) {
      // Relies on the order of the enum: from kXp on, the actions come in plus and minus pairs,
      // one pair an axis. kYm is three after kXp, so axis = 3 / 2 = 1 and the odd remainder makes
      // the sign -1.
      const int axis = (act - kXp) / 2, sign = (act - kXp) % 2 == 0 ? 1 : -1;
      Resize(f, axis, sign, s);
      return;
    }
    if (act == kUp || act == kDn) {
      if (kind == wrk_FishPoint) {
        Ed1_Msg(0, "%s", kMsgNoUpDn);
        return;
      }
      // A range test on kinds, so it depends on the numeric order of the wrk_ constants between
      // these two.
      if (kind >= wrk_DekorFly && kind <= wrk_WarBall) f->n[n_Fgr_ZeroVel] = 1;
      p.y += act == kUp ? s : -s;
    } else {
      if (kind == wrk_Plato) {
        Ed1_Msg(0, "%s", kMsgNoTurn);
        return;
      }
      if (kind == wrk_GabarNorm && f->n[n_Fgr_VersWrkIFC] == 2) return;
      const int fine = F4State() == 2;
      // A left turn is twice as large as a right one, 8 against 4 or 1 against 0.5, so two right
      // turns undo one left turn.
      const float a = act == kLeft ? (fine ? 1.f : 8.f) : (fine ? -0.5f : -4.f);
      if (kind == wrk_VragPushka) {
        // This kind turns by nf_Fgr_DkrRotY and needs no DoAngles. One correction is enough to
        // keep it within 0..360, as a step is 8 at most: 358 + 8 = 366 becomes 6.
        float& t = f->nf[nf_Fgr_DkrRotY];
        t += a;
        if (t > 360) t -= 360;
        if (t < 0) t += 360;
      } else {
        f->nf[nf_Fgr_RotY] += a;
        f->DoAngles();
      }
      // Passes 0 because DoAngles has already run above where the kind needs it.
      Fgr_UpdAfterEditorTurn(f, 0);
    }
    AfterMove(f);
    return;
  }
  const int flat = org2n[org2::Ed_FlatKamera] == 1;
  const int up = ik_ed_up.TryKmd(1), dn = ik_ed_dn.TryKmd(1);
  const int left = ik_ed_left.TryKmd(1), rt = ik_ed_rt.TryKmd(1);
  // Screen directions: the flat camera looks down with -z up the screen;
  // the free camera's default view runs the other way.
  const float w = flat ? -1.f : 1.f;
  // The arrows add up instead of excluding each other: opposite ones cancel, and two neighbouring
  // ones give a diagonal move.
  float dx = 0, dz = 0;
  if (up) dz += w * s;
  if (dn) dz -= w * s;
  if (left) dx += w * s;
  if (rt) dx -= w * s;
  if (kind == wrk_Plato) {
    Plato_ControlMove(f, 2 * dx, 0, 2 * dz);
  } else if (up || dn || left || rt) {
    p.x += dx;
    p.z += dz;
    if (kind >= wrk_DekorFly && kind <= wrk_WarBall) f->n[n_Fgr_ZeroVel] = 1;
    // When n_Fgr_u7 is set, the target point is put at the new position before the rail direction
    // is updated from it.
    if (kind == wrk_VragPushka && f->n[n_Fgr_u7] != 0) {
      f->nf[nf_Fgr_TargetX] = p.x;
      f->nf[nf_Fgr_TargetY] = p.y;
      f->nf[nf_Fgr_TargetZ] = p.z;
      f->FreeNaprav_UpdForRail(0);
    }
  }
  // Runs even when no arrow is down, so a pending cell centring request is served without moving
  // the figure first.
  AfterMove(f);
}

// An admin decor has its links arranged by TryRadialAdmin1, other kinds are set on the ground
// themselves. The second argument 0 leaves the frustum out; the next function is the same with 1.
void Edit_TrySetOporaToSel() {
  t_Fgr* f = FgrGlobManipul_Sel;
  if (f == nullptr) return;
  if (f->n[n_Fgr__Wrk] == wrk_OnlyDekor)
    TryRadialAdmin1(f, 0);
  else
    InitFromCode_SetToOpora(f, 0);
}

void Edit_TrySetOporaFrustumToSel() {
  t_Fgr* f = FgrGlobManipul_Sel;
  if (f == nullptr) return;
  if (f->n[n_Fgr__Wrk] == wrk_OnlyDekor)
    TryRadialAdmin1(f, 1);
  else
    InitFromCode_SetToOpora(f, 1);
}

void _Edit_Sbor::SetOporaFru_AllNormFgr(int withFrustum) {
  // Any nonzero argument becomes 1 before it is passed to the four collections.
  const int w = withFrustum ? 1 : 0;
  for (Fgr_xLineika* c : {&i1_m0, &i1_m1, &Kub, &Fish}) c->TrySetOporaFruAll(w);
}

void FgrCreate_RepeatKmd() {
  // The id is copied first, so the message names the command that was repeated even if handling it
  // stores a new id. Before any create command the id is 0.
  const int id = FgrCreate_RepeatKmd_KMD;
  cWinPopUpMenu::ProcMsg(id);
  Ed1_Msg(0, kMsgRepeatCreate, CharStr_KmdName_FgrCreate(id), id);
}

void Fgr_RepeatKmdForSel() {
  const int id = Fgr_RepeatKmdForSel_KMD;
  cWinPopUpMenu::ProcMsg(id);
  Ed1_Msg(0, kMsgRepeatForSel, CharStr_KmdName_ForSelFgr(id), id);
}
