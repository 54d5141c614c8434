// Factories of the flyers, balls and ground enemies.
#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "editors/templates.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/tbuf.h"
#include "world/world.h"

namespace {

// Fills new slots of two figure pools, FgrWarFly and Fgr_Vr1, with the starting values of each
// kind. An AddNew function checks the arena switch and the kind, takes a slot and hands it to its
// InitFromCode function. That one writes the common state, gives an editor clone the first chance,
// then lays down general defaults and the values of the kind. Later writes override earlier ones,
// so the order of the steps matters. Both AddNew functions return the slot index, or 0 when
// nothing was added.
float R(float lo, float hi, int steps) { return Rand2F(lo, hi, steps); }

void Gab(t_Fgr* f, float w, float h, float d) { Fgr_GabarBox(f, w, h, d, w / 2, h / 2, d / 2); }
// Writes three neighbouring entries of nf, so it relies on the index constants for such a triple
// being consecutive.
void Set3(t_Fgr* f, int first, float a, float b, float c) {
  f->nf[first] = a;
  f->nf[first + 1] = b;
  f->nf[first + 2] = c;
}
void Speed(t_Fgr* f, float lo, float hi) {
  f->nf[nf_Fgr_uf2] = lo;
  f->nf[nf_Fgr_uf3] = hi;
  // The range stays in uf2 and uf3, while uf1 gets the value drawn from it.
  f->nf[nf_Fgr_uf1] = R(lo, hi, 10);
}
void Orders(t_Fgr* f, int a, int b, int c, int d) {
  f->n[n_Fgr_u3] = a;
  f->n[n_Fgr_u3_] = b;
  f->n[n_Fgr_u4] = c;
  f->n[n_Fgr_u4_] = d;
}
// Flyer colour: r(lo, hi, s) per channel, drawn red first.
void RndClr(t_Fgr* f, float r0, float r1, int rs, float g0, float g1, int gs, float b0, float b1,
            int bs) {
  // Separate statements fix the order of the draws; as arguments of a single call their order
  // would be unspecified.
  f->nf[nf_Fgr_ClrR] = R(r0, r1, rs);
  f->nf[nf_Fgr_ClrG] = R(g0, g1, gs);
  f->nf[nf_Fgr_ClrB] = R(b0, b1, bs);
}
// A flyer's box (w x h x w), free radius, speed range (lo..hi, drawn once),
// turn rate, mesh and first texture.
void FlyBody(t_Fgr* f, float w, float h, float radius, float lo, float hi, float turn, int mesh,
             int tex) {
  Gab(f, w, h, w);
  f->nf[nf_Fgr_FreeRadius] = radius;
  Speed(f, lo, hi);
  f->nf[nf_Fgr_uf5] = turn;
  f->n[n_Fgr_Mesh] = mesh;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = tex;
}
// The flyers' last step: boxes and radius x3, decor scale x4.
void FlyEnlarge(t_Fgr* f) {
  // Multiplies what is already there, so it must run once, after the box and decor scale are set.
  // For WarFly0_IFC the 4.2 x 3 box becomes 12.6 x 9 and the decor height 1.2 becomes 4.8.
  f->AllGab_Mult(3);
  for (int i = nf_Fgr_DkrSX; i <= nf_Fgr_DkrSZ; ++i) f->nf[i] *= 4;
}
// Text line of group 0, when the group and the line exist.
void Note(int line, const char* who, const char* text) {
  // gr_TBuf_Last[0] is itself a valid line, hence the strict comparison.
  if (line < 0 || gr_TBuf[0] == nullptr || line > gr_TBuf_Last[0]) return;
  TBufUpdate(0, line, "%s%s", who, text);
}
void NoteKind(int line, const char* what, int kind) {
  if (line < 0 || gr_TBuf[0] == nullptr || line > gr_TBuf_Last[0]) return;
  TBufUpdate(0, line, "%s: %d", what, kind);
}
// "... галочка Доп-враги не-найдена "
const char kNoVragi[] =
    " Not Add - \xe3\xe0\xeb\xee\xf7\xea\xe0 \xc4\xee\xef-\xe2\xf0\xe0\xe3\xe8 "
    "\xed\xe5-\xed\xe0\xe9\xe4\xe5\xed\xe0 ";

}  // namespace

void WarFly0_IFC(t_Fgr* f) {
  FlyBody(f, 4.2f, 3, 2, 0.009f, 0.014f, 0.013f, 47, 75);
  f->n[n_Fgr_MatRS1] = 8;
  f->n[n_Fgr_u2] = 0;
  Orders(f, 4032, 5033, 2034, 3035);
  Set3(f, nf_Fgr_TargetX, 0.8f, 0, 0.8f);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  RndClr(f, 0.9f, 1, 10, 0.55f, 0.65f, 10, 0.65f, 0.75f, 10);
  Set3(f, nf_Fgr_DkrSX, 1, 1.2f, 1);
  FlyEnlarge(f);
}

// Sets no target offset, so the 0.8, 0, 0.8 written by FgrWarFly_InitFromCode stays in force.
void WarFlyLine_IFC(t_Fgr* f) {
  FlyBody(f, 4, 4, 2, 0.018f, 0.021f, 0.004f, 19, 48);
  f->n[n_Fgr_u2] = 0;
  Orders(f, 6032, 7033, 2534, 3205);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  RndClr(f, 0.35f, 0.45f, 10, 0.45f, 0.55f, 10, 0.55f, 0.65f, 10);
  Set3(f, nf_Fgr_DkrSX, 0.45f, 0.5f, 1.5f);
  FlyEnlarge(f);
}

// The fastest flyer: its lowest speed, 0.028, is above the 0.021 top speed of WarFlyLine_IFC.
void WarFlyStorm_IFC(t_Fgr* f) {
  FlyBody(f, 4.5f, 3.6f, 2.25f, 0.028f, 0.032f, 0.02f, 47, 75);
  f->n[n_Fgr_Tex2] = 0;
  f->n[n_Fgr_Tex2_] = 24;
  f->n[n_Fgr_MatRS1] = 9;
  f->n[n_Fgr_u2] = 1;
  Orders(f, 2032, 3033, 1034, 1605);
  Set3(f, nf_Fgr_TargetX, 0.8f, 0, 0.8f);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  RndClr(f, 0.9f, 1, 10, 0.5f, 0.8f, 30, 0.9f, 1, 10);
  Set3(f, nf_Fgr_DkrSX, 1.1f, 1.3f, 1);
  FlyEnlarge(f);
}

namespace {
void WarBallShared(t_Fgr* f, float size, float lo, float hi, int n36, int n37) {
  Gab(f, size, size, size);
  // Half the side of the cube: size 5 gives 2.5. Balls skip FlyEnlarge, so these sizes are final
  // here.
  f->nf[nf_Fgr_FreeRadius] = size / 2;
  f->nf[nf_Fgr_uf5] = 0.019f;
  Speed(f, lo, hi);
  f->n[n_Fgr_Mesh] = 1;
  f->n[n_Fgr_ShowMesh] = 0;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_Tex1] = -1;
  f->n[n_Fgr_Tex1_] = 0;
  f->n[n_Fgr_Tex2] = -1;
  f->n[n_Fgr_MatRS1] = 9;
  f->n[n_Fgr_u2] = 0;
  Orders(f, 4032, 5033, 2034, 3035);
  f->n[n_Fgr_u5] = n36;
  f->n[n_Fgr_u5_] = n37;
  // Only X and Z are written; Y keeps the 0 from FgrWarFly_InitFromCode.
  f->nf[nf_Fgr_TargetX] = f->nf[nf_Fgr_TargetZ] = 0.8f;
  RndClr(f, 0.9f, 1, 10, 0.55f, 0.65f, 10, 0.65f, 0.75f, 10);
  Set3(f, nf_Fgr_DkrSX, 1, 1, 1);
}
}  // namespace

void WarBallFire_IFC(t_Fgr* f) { WarBallShared(f, 3, 0.034f, 0.039f, 130111, 0); }
void WarBallAcid_IFC(t_Fgr* f) { WarBallShared(f, 5, 0.016f, 0.021f, 95111, 2); }

// Takes its place from the global Snar_IFC_StPos, which must be filled before the call; it
// replaces the spawn position set by StartMovingFigure.
void GromBall_IFC(t_Fgr* f) {
  f->ResetBase();
  f->box.SinhroToPivot(Snar_IFC_StPos.x, Snar_IFC_StPos.y, Snar_IFC_StPos.z);
  if (Snar_IFC_pOrigin != nullptr) {
    f->LinkNorm(2, Snar_IFC_pOrigin);
    // The origin is used up by one ball; left set, it would also be linked to the next one.
    Snar_IFC_pOrigin = nullptr;
  }
  f->SetPos(Snar_IFC_StPos);
  f->nf[nf_Fgr_RotX] = 0;
  f->nf[nf_Fgr_RotY] = R(0, 360, 360);
  f->nf[nf_Fgr_RotZ] = 0;
  f->DoAngles();
  f->n[n_Fgr_SpecSwap] = 0;
  Gab(f, 4, 4, 4);
  f->n[n_Fgr_Mesh] = 1;
  f->n[n_Fgr_ShowMesh] = 0;
  f->n[n_Fgr_Tex1] = 35;
  f->n[n_Fgr_LifeStep] = 10;
  f->n[n_Fgr_LifeTimeLeft] = Rand2(120111, 150222);
  f->n[n_Fgr_ExtraMesh4] = 0;
  f->n[n_Fgr_u1] = f->n[n_Fgr_u1_] = Glob_SnarInitDamageMin - 1;
  f->n[n_Fgr_u2] = 1;
  Orders(f, 0, 8, 1, 6);
  f->n[n_Fgr_u5] = 0;
  f->n[n_Fgr_u5_] = 25;
  f->nf[nf_Fgr_FreeRadius] = 2.25f;
  f->nf[nf_Fgr_uf1] = R(0.02f, 0.03f, 10);
  // These entries are not a speed range here, so calling Speed on this kind would overwrite them.
  Set3(f, nf_Fgr_uf2, 0.76f, 0.87f, 0.93f);
  Set3(f, nf_Fgr_ClrR, 0.9f, 0.9f, 0);
  f->nf[nf_Fgr_DkrRotY] = R(0, 1, 100);
  f->nf[nf_Fgr_DkrSY] = 0.8f;
  f->nf[nf_Fgr_DkrTY] = -0.25f;
  f->nf[nf_Fgr_Dst1] = 0;
  Set3(f, nf_Fgr_x1, 0.4f, 0.4f, 0.4f);
  Set3(f, nf_Fgr_x4, 1, 1, 1);
}

void WayWFly_IFC(t_Fgr* f) {
  t_Fgr* sel = FgrGlobManipul_Sel;
  // Links the selected waypoint to the new one, not the reverse. The test against f prevents a
  // waypoint from being linked to itself.
  if (org2n[org2::AutoSelNewFgr] != 0 && sel != nullptr && sel != f && sel->WrkAs(wrk_WayWFly))
    sel->LinkNorm(12, f);
  Gab(f, 10, 100, 10);
  f->nf[nf_Fgr_FreeRadius] = 5;
  f->nf[nf_Fgr_ClrR] = 0.9f;
  f->nf[nf_Fgr_ClrG] = 0.15f;
  f->nf[nf_Fgr_ClrB] = R(0.2f, 0.3f, 10);
}

// The flags, kind, preset and input group every flyer and ground enemy starts
// with, then its position from the spawn point.
static void StartMovingFigure(t_Fgr* f, int kind, int preset, int vvoda) {
  f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 1;
  f->n[n_Fgr_ZeroVel] = 1;
  f->n[n_Fgr_UnderSun] = 1;
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_SpecSwap] = 3;
  f->n[n_Fgr_VersWrkIFC] = preset;
  f->n[n_Fgr_VVodaID] = vvoda;
  IFC_UniSetPos(f);
}

int FgrWarFly_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  StartMovingFigure(f, kind, preset, VVodaID_FgrWarFly);
  const int klon = Fgr_TryEditorKlon(f);
  // Zero means no clone, so the figure is built from code; a positive result means it is ready, a
  // negative one gives the slot up.
  if (klon != 0) return klon > 0 ? 1 : Fgr_RefuseSlot(f);
  Fgr_IFC_Defaults(f);
  // Written after the general defaults and before the factories, so a factory can still replace
  // it.
  Set3(f, nf_Fgr_TargetX, 0.8f, 0, 0.8f);
  f->n[n_Fgr_SvetMesh1] = 20;
  f->n[n_Fgr_UnderSun] = 1;
  f->n[n_Fgr_DvigSrc] = 25;
  // Presets 1 and 2 select the line and storm flyers, and any other value the basic one. For
  // balls, 1 is acid and the rest fire; the last two kinds ignore the preset.
  switch (kind) {
    case wrk_WarFly:
      (preset == 1 ? WarFlyLine_IFC : preset == 2 ? WarFlyStorm_IFC : WarFly0_IFC)(f);
      return 1;
    case wrk_WarBall: (preset == 1 ? WarBallAcid_IFC : WarBallFire_IFC)(f); return 1;
    case wrk_GromBall: GromBall_IFC(f); return 1;
    case wrk_WayWFly: WayWFly_IFC(f); return 1;
    default: return Fgr_RefuseSlot(f);
  }
}

int FgrWarFly_AddNew(int kind, int preset) {
  const int editor = AktivIPPI_ResidentOfEditor();
  if (ArenV[1].VragiOn == 0) {
    if (editor) Note(TestCar_2TBuf, "FgrWarFly", kNoVragi);
    return 0;
  }
  if (editor) NoteKind(TestCar_2TBuf, "FgrWarFly_AddNew", kind);
  // Depends on the flyer kinds being consecutive constants. It runs before a slot is taken, so a
  // wrong kind costs nothing.
  if (kind < wrk_WarFly || kind > wrk_WayWFly) return 0;
  const int s = Fgr_AddNewSlot(FgrWarFly);
  // Index 0 counts as failure, which lets 0 mean "not added" to the caller.
  if (s <= 0) return 0;
  return FgrWarFly_InitFromCode(&FgrWarFly.fgr[s], kind, preset) ? s : 0;
}

void IFC_Vrag1_DefaultMain(t_Fgr* f) {
  f->nf[nf_Fgr_uf5] = 0.055f;
  f->nf[nf_Fgr_uf2] = 0.005f;
  f->nf[nf_Fgr_uf3] = 0.021f;
  // Starts at the low end of the range, 0.005, instead of a random draw as in Speed.
  f->nf[nf_Fgr_uf1] = f->nf[nf_Fgr_uf2];
  f->n[n_Fgr_Mesh] = G_Vrag1MeshFirst;
  f->n[n_Fgr_u1] = 1;
  f->n[n_Fgr_u2] = 100;
  f->n[n_Fgr_u2_] = 0;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 55;
  f->n[n_Fgr_ShowExtraCase] = 0;
}

void IFC_Vrag1_DefGabars(t_Fgr* f) {
  Gab(f, 5, 5, 5);
  f->nf[nf_Fgr_FreeRadius] = 2.75f;
  // Runs after the values above, so whatever it writes from the template takes precedence; the
  // decor and colour functions follow the same order.
  IFC_UniSetGbr(f, org2n[org2::NewFgrGbr_Spec], FgrGlob_GbrShab);
}

void IFC_Vrag1_DefDkr(t_Fgr* f) {
  for (int i = nf_Fgr_DkrRotX; i <= nf_Fgr_DkrTZ; ++i) f->nf[i] = 0;
  // Must follow the loop, which would otherwise zero the scale if its indexes lie in the cleared
  // range.
  Set3(f, nf_Fgr_DkrSX, 0.7f, 0.7f, 0.7f);
  IFC_UniSetDkr(f, org2n[org2::NewFgrDkr_Spec], FgrGlob_DkrShab);
}

void IFC_Vrag1_DefRndClr(t_Fgr* f) {
  RndClr(f, 0.6f, 0.9f, 30, 0.6f, 0.9f, 30, 0.6f, 0.9f, 30);
  f->nf[nf_Fgr_ClrA] = 1.0f;
  IFC_UniSetClr(f, org2n[org2::NewFgrClr_Spec], FgrGlob_ClrShab);
}

int Fgr_Vr1_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  StartMovingFigure(f, kind, preset, VVodaID_Fgr_Vr1);
  const int klon = Fgr_TryEditorKlon(f);
  if (klon != 0) return klon > 0 ? 1 : Fgr_RefuseSlot(f);
  Fgr_IFC_Defaults(f);
  IFC_UniSetRot(f, org2n[org2::NewFgrRot_Spec], FgrGlob_RotShab);
  // Tested only after the clone attempt, so a successful clone is accepted whatever kind was
  // passed.
  if (kind != wrk_Vrag1) return Fgr_RefuseSlot(f);
  // Preset 1 ends with the start state, general defaults and rotation; the four functions below
  // are not applied.
  if (preset == 1) return 1;
  IFC_Vrag1_DefaultMain(f);
  IFC_Vrag1_DefGabars(f);
  IFC_Vrag1_DefDkr(f);
  IFC_Vrag1_DefRndClr(f);
  return 1;
}

int Fgr_Vr1_AddNew(int kind, int preset) {
  if (ArenV[1].VragiOn == 0) {
    Note(0, "Fgr_Vr1", kNoVragi);
    return 0;
  }
  NoteKind(0, "Fgr_Vr1_AddNew", kind);
  if (kind != wrk_Vrag1) return 0;
  const int s = Fgr_AddNewSlot(Fgr_Vr1);
  if (s <= 0) return 0;
  return Fgr_Vr1_InitFromCode(&Fgr_Vr1.fgr[s], kind, preset) ? s : 0;
}
