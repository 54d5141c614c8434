// The item collection's dispatcher and the initialisers of its kinds.
#include <initializer_list>

#include "app/zormodes.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "world/world.h"

namespace {

// Turns a claimed slot into a figure by filling its integer array n and float array nf.
// i1_m0_InitFromCode writes the common fields, sets the place, applies the defaults and then calls
// one member chosen by kind and sub-type. The members are mostly tables of values written through
// small helpers: where a family has a base helper it goes first, then the values that differ. A
// slot that a member leaves alone keeps what the steps before it wrote, and a later write replaces
// an earlier one. Random draws vary colours and some sizes between figures of one kind.
float R(float lo, float hi, int steps) { return Rand2F(lo, hi, steps); }

// The half sizes are separate arguments because some callers give a box that is not exactly half
// the size: Stolb1 is 4 wide with hx 1.8, SferKrona 10 wide with 4.6.
void Gab(t_Fgr* f, float w, float h, float d, float hx, float hy, float hz) {
  Fgr_GabarBox(f, w, h, d, hx, hy, hz);
}
// Overwrites the named slot and the two after it, so first must be the start of a run of three.
void Set3(t_Fgr* f, int first, float a, float b, float c) {
  f->nf[first] = a;
  f->nf[first + 1] = b;
  f->nf[first + 2] = c;
}
void Clr(t_Fgr* f, float r, float g, float b) { Set3(f, nf_Fgr_ClrR, r, g, b); }
void Scale(t_Fgr* f, float x, float y, float z) { Set3(f, nf_Fgr_DkrSX, x, y, z); }
void DkrClr(t_Fgr* f, float r, float g, float b) { Set3(f, nf_Fgr_x1, r, g, b); }
// Three random values drawn in slot order.
void Rnd3(t_Fgr* f, int first, float lo1, float hi1, int s1, float lo2, float hi2, int s2,
          float lo3, float hi3, int s3) {
  // One statement per value keeps the draw order fixed. As three arguments of one call the order
  // would be up to the compiler, and the same random sequence could give other colours.
  f->nf[first] = R(lo1, hi1, s1);
  f->nf[first + 1] = R(lo2, hi2, s2);
  f->nf[first + 2] = R(lo3, hi3, s3);
}
// Texture pair k = 1..4.
void Tex(t_Fgr* f, int k, int group, int index) {
  // k = 3 lands on the fifth and sixth slots counted from n_Fgr_Tex1. k is not checked, so a value
  // outside 1..4 would overwrite other slots.
  f->n[n_Fgr_Tex1 + 2 * (k - 1)] = group;
  f->n[n_Fgr_Tex1 + 2 * (k - 1) + 1] = index;
}
// Texture-coordinate transforms: translate (slot 118/119), scale (120/121).
void Tral1(t_Fgr* f, int on, float x, float y) {
  f->n[n_Fgr_UseTex1Tral] = on;
  f->nf[nf_Fgr_Tex1TralX] = x;
  f->nf[nf_Fgr_Tex1TralY] = y;
}
void Tral2(t_Fgr* f, int on, float x, float y) {
  f->n[n_Fgr_UseTex2Tral] = on;
  f->nf[nf_Fgr_Tex2TralX] = x;
  f->nf[nf_Fgr_Tex2TralY] = y;
}
// The factors are stored even when on is 0; the calls that switch a scale off pass 1, 1 along with
// it.
void Sc1(t_Fgr* f, int on, float x, float y) {
  f->n[n_Fgr_UseTex1Scale] = on;
  f->nf[nf_Fgr_Tex1ScX] = x;
  f->nf[nf_Fgr_Tex1ScY] = y;
}
void Sc2(t_Fgr* f, int on, float x, float y) {
  f->n[n_Fgr_UseTex2Scale] = on;
  f->nf[nf_Fgr_Tex2ScX] = x;
  f->nf[nf_Fgr_Tex2ScY] = y;
}
void NoExtra234(t_Fgr* f) {
  f->n[n_Fgr_ExtraMesh2] = f->n[n_Fgr_ExtraMesh3] = f->n[n_Fgr_ExtraMesh4] = -1;
}
void NoExtra(t_Fgr* f) {
  f->n[n_Fgr_ExtraMesh1] = -1;
  NoExtra234(f);
}
// Writes extra mesh 1 only. Callers that need the other three empty add NoExtra234; the rest keep
// what the defaults gave.
void Look(t_Fgr* f, int mesh, int extraCase, int extraMesh) {
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Mesh] = mesh;
  f->n[n_Fgr_ShowExtraCase] = extraCase;
  f->n[n_Fgr_ExtraMesh1] = extraMesh;
}
// Column and cone shape; the narrowing factor follows from radius and apex.
void Shape(t_Fgr* f, float radius, float columnH) {
  f->nf[nf_Fgr_FreeRadius] = radius;
  f->nf[nf_Fgr_StolbH] = columnH;
}
// apexH divides, so it must not be 0. Radius 9 and apex 28 give a factor of 9 / 28, about 0.32.
// Changing the radius afterwards without recomputing leaves the old factor behind.
void Cone(t_Fgr* f, float radius, float columnH, float apexH, float innerR) {
  Shape(f, radius, columnH);
  f->nf[nf_Fgr_OriginKonH] = apexH;
  f->nf[nf_Fgr_OriginKonTan] = radius / apexH;
  f->nf[nf_Fgr_YFloor2] = innerR;
}
// Stores a point relative to obb.pos as it is now, so the figure's place has to be set first; the
// dispatcher does that before it calls a member. The stored point does not follow if the figure
// moves later.
void PivotTo(t_Fgr* f, int first, const mV3& d) {
  const mV3 p = f->obb.pos;
  Set3(f, first, p.x + d.x, p.y + d.y, p.z + d.z);
}

}  // namespace

// The order matters: common fields first, then the editor clone, which may finish the figure
// early, then the defaults, and the member last so that its values win. A kind without a case is
// refused, while in many kinds an unknown sub-type falls back to the plain variant.
int IFC_i1_m0::i1_m0_InitFromCode(t_Fgr* f, int kind, int sub) {
  if (f == nullptr) return 0;
  f->n[n_Fgr_Active] = 1;
  f->n[n_Fgr_Status] = 1;
  f->n[n_Fgr_UnderSun] = 1;
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_VersWrkIFC] = sub;
  f->n[n_Fgr_VVodaID] = VVodaID_i1_m0;
  IFC_UniSetPos(f);
  // Above 0 the clone is complete, and defaults and member are skipped; below 0 it failed and the
  // slot is given back; 0 goes on with the normal path.
  const int klon = Fgr_TryEditorKlon(f);
  if (klon != 0) return klon > 0 ? 1 : Fgr_RefuseSlot(f);
  Fgr_IFC_Defaults(f);

  // The members are static, so a plain function pointer can hold the choice, and no member runs
  // until the choice is known to be valid.
  typedef void (*Member)(t_Fgr*);
  Member m = nullptr;
  switch (kind) {
    case wrk_Smoke: m = sub == 1 ? Smoke1_IFC : SmokeConst1_IFC; break;
    case wrk_Pr2: m = Prop_Default; break;
    case wrk_OnlyDekor:
      m = sub == 1   ? OnlyDekor_TorusIFC
          : sub == 2 ? OnlyDekor_AdRing
          : sub == 3 ? OnlyDekor_AdLine
          : sub == 4 ? OnlyDekor_Way1
                     : OnlyDekor_DefaultIFC;
      break;
    case wrk_DekorFly: m = DekorFly_IFC; break;
    case wrk_Spawner:
      // Set for this kind alone; SpawnerCiv shares the base helper but keeps the SpecSwap of the
      // defaults.
      f->n[n_Fgr_SpecSwap] = 3;
      m = Spawner_IFC;
      break;
    case wrk_VragPushka:
      // Turrets have no fallback: a sub-type of 0 or 5 leaves m null and the slot is refused
      // below.
      m = sub == 1   ? VragPushka1_IFC
          : sub == 2 ? VragPushka2_IFC
          : sub == 3 ? VragPushka1_Tank_IFC
          : sub == 4 ? VragPushka2_Tank_IFC
                     : nullptr;
      break;
    case wrk_SpawnerCiv: m = SpawnerCiv_IFC; break;
    case wrk_Stolb:
      m = sub == 1   ? Stolb2_IFC
          : sub == 2 ? Stolb3_IFC
          : sub == 3 ? StolbWaterFat_IFC
          : sub == 4 ? StolbGenerat_IFC
          : sub == 5 ? StolbDom_IFC
          : sub == 6 ? StolbBigBak_IFC
                     : Stolb1_InitFromCode;
      break;
    case wrk_WallOBB:
      m = sub == 1   ? WallOBB_Door_IFC
          : sub == 2 ? WallOBB_Klins
          : sub == 3 ? WallOBB_Bort
          : sub == 4 ? WallOBB_BigFort
                     : WallOBB_InitFromCode;
      break;
    case wrk_Sfer: m = sub == 1 ? SferKrona_IFC : Sfer1_IFC; break;
    case wrk_Konus: m = Konus1_IFC; break;
    case wrk_TelePort: m = TelePort_IFC; break;
    case wrk_GabarNorm:
      m = sub == 1 ? GabarNorm2_IFC : sub == 2 ? GabarNormBak_IFC : GabarNorm_InitFromCode;
      break;
    case wrk_GabarMini:
      m = sub == 1 ? GabarMiniArrow_IFC : sub == 2 ? GabarMiniRocks_IFC : GabarMini_InitFromCode;
      break;
    case wrk_GabarKlin:
      // None of the six wedge members touches the texture scales, so both are switched off with
      // factors of 1 here.
      Sc1(f, 0, 1, 1);
      Sc2(f, 0, 1, 1);
      m = sub == 1   ? GabarKlinLift_InitFromCode
          : sub == 2 ? GabarKlinGoriz_InitFromCode
          : sub == 3 ? GabarKlinGorizKBase_IFC
          : sub == 4 ? GabarKlinGorizKBase2_IFC
          : sub == 5 ? GabarKlinZub_IFC
                     : GabarKlin_InitFromCode;
      break;
    case wrk_GabarBriket:
      m = sub == 1   ? GabarBriket2_IFC
          : sub == 2 ? GabarBriketNakladOnly_IFC
          : sub == 3 ? GabarBriketLamp_IFC
                     : GabarBriket_InitFromCode;
      break;
    case wrk_GabarBolt:
      m = sub == 1 ? GabarBoltBig_IFC : sub == 2 ? GabarBoltTrio_IFC : GabarBolt_InitFromCode;
      break;
    // Only sub-type 1 is refused; 0, 2 or 7 all give the one member.
    case wrk_GabarStop: m = sub == 1 ? nullptr : GabarStop_InitFromCode; break;
    case wrk_StaRace1: m = StaRace1_IFC; break;
    case wrk_LapGate:
      m = sub == 1 ? LapGate_RaceOne_IFC : sub == 2 ? LapGate_Indy500_IFC : LapGate_AnyTime_IFC;
      break;
    case wrk_Flare: m = sub == 1 ? FlareMini_IFC : Flare1_InitFromCode; break;
    default: break;
  }
  // Status and the common fields are already written by now, so a refusal has to give the slot
  // back and not just return.
  if (m == nullptr) return Fgr_RefuseSlot(f);
  m(f);
  // Comes after the member so that it finds the pivots the member has stored; of the turrets only
  // sub-type 3 gets this call.
  if (kind == wrk_VragPushka && sub == 3) f->FreeNaprav_UpdForRail(0);
  return 1;
}

void IFC_i1_m0::Prop_Default(t_Fgr* f) {
  Gab(f, 1, 1, 1, 1, 1, 1);
  f->n[n_Fgr_Mesh] = 1;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 1;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 1, 100, 0.5f, 1, 100, 0.5f, 1, 100);
}

// Smoke sources.

namespace {
// Fills one slot per value upward from first, with no check of the end. Several calls run across
// slots with different names, so inserting or reordering slot constants would shift values without
// any error.
void SetN(t_Fgr* f, int first, std::initializer_list<int> v) {
  for (int x : v) f->n[first++] = x;
}
void SetNF(t_Fgr* f, int first, std::initializer_list<float> v) {
  for (float x : v) f->nf[first++] = x;
}
}  // namespace

// LifeTimeLeft and u1 start from the same 3000. SmokeConst1 sets no LifeTimeLeft and uses LifeStep
// 2 instead of 1.
void IFC_i1_m0::Smoke1_IFC(t_Fgr* f) {
  Gab(f, 2, 4, 2, 1, 2, 1);
  f->n[n_Fgr_RenderWay] = 1;
  f->n[n_Fgr_LifeStep] = 1;
  f->n[n_Fgr_LifeTimeLeft] = 3000;
  f->n[n_Fgr_u1] = 3000;
  f->n[n_Fgr_u1_] = 1;
  f->n[n_Fgr_u2] = Rand2(230, 231);
  f->n[n_Fgr_u2_] = 0;
  SetN(f, n_Fgr_u3, {108, 124, 220, 0, 50, 68});
  SetNF(f, nf_Fgr_uf1, {0.0003f, 0.000001f, 0, 0.002f, 0.75f, 1.35f, 0.0009f});
  f->nf[nf_Fgr_DstEndAlfa] = 675;
  Rnd3(f, nf_Fgr_ClrR, 0.7f, 1, 100, 0.7f, 1, 100, 0.7f, 1, 100);
  Rnd3(f, nf_Fgr_x1, 0.5f, 1, 100, 0.5f, 1, 100, 0.5f, 1, 100);
}

void IFC_i1_m0::SmokeConst1_IFC(t_Fgr* f) {
  Gab(f, 4, 8, 4, 2, 4, 2);
  f->n[n_Fgr_LifeStep] = 2;
  // Nine values from u1_ on; u1 itself keeps its default here, unlike in Smoke1.
  SetN(f, n_Fgr_u1_, {0, 231, 0, 134, 175, 221, 0, 60, 85});
  SetNF(f, nf_Fgr_uf1, {0.0004f, 0.000001f, 0.0012f, 0.003f, 1.0f, 1.8f, 0.0009f});
  f->nf[nf_Fgr_DstEndAlfa] = 450;
  Rnd3(f, nf_Fgr_ClrR, 0.7f, 1, 100, 0.7f, 1, 100, 0.7f, 1, 100);
  f->nf[nf_Fgr_DkrTY] = 1.0f;
  f->n[n_Fgr_SklonJump] = 0;
}

// Decorations.

namespace {
// NoExtra clears all four extra meshes, so a decoration that wants one must set it after this
// call. Only texture 1 is filled; the default and torus variants add the second pair themselves.
void DekorPlain(t_Fgr* f, int mesh, int tex1) {
  Gab(f, 1, 1, 1, 1, 1, 1);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Mesh] = mesh;
  Tex(f, 1, 0, tex1);
  f->n[n_Fgr_ShowExtraCase] = 0;
  NoExtra(f);
  Clr(f, 0.9f, 0.9f, 0.9f);
  f->nf[nf_Fgr_ClrA] = 1.0f;
}
// TargetX receives a point 100 units away in x and z, GlobP1X the figure's own place: a figure at
// (10, 0, 20) gets (110, 0, 120) and (10, 0, 20). Both callers pass six layout values.
void DekorAdmin(t_Fgr* f, int mesh, std::initializer_list<int> layout, float radius) {
  Gab(f, 1, 1, 1, 1, 1, 1);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Mesh] = mesh;
  f->n[n_Fgr_Tex1] = -1;
  f->n[n_Fgr_Tex2] = -1;
  Scale(f, 2, 2, 2);
  PivotTo(f, nf_Fgr_TargetX, mV3(100, 0, 100));
  PivotTo(f, nf_Fgr_GlobP1X, mV3(0, 0, 0));
  f->n[n_Fgr_MovingCase] = 2;
  SetN(f, n_Fgr_BodySfersSrc, layout);
  f->nf[nf_Fgr_FreeRadius] = radius;
}
}  // namespace

void IFC_i1_m0::OnlyDekor_DefaultIFC(t_Fgr* f) {
  DekorPlain(f, 3, 15);
  Tral1(f, 1, 0, 0);
  Sc1(f, 1, 1, 1);
  Tex(f, 2, -1, 22);
  f->n[n_Fgr_UseTex2Scale] = 0;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 8;
  PivotTo(f, nf_Fgr_TargetX, mV3(0, -10, 0));
  PivotTo(f, nf_Fgr_GlobP1X, mV3(0, 0, 0));
  SetN(f, n_Fgr_BodySfersSrc, {0, 500, 0, 0, 3, 2});
}

// Sets no pivots and no body layout, unlike the default variant, and puts LifeStep at 1.
void IFC_i1_m0::OnlyDekor_TorusIFC(t_Fgr* f) {
  DekorPlain(f, 5, 15);
  Tex(f, 2, -1, 22);
  f->n[n_Fgr_SvetMesh1] = 0;
  f->n[n_Fgr_LifeStep] = 1;
}

void IFC_i1_m0::OnlyDekor_AdRing(t_Fgr* f) { DekorAdmin(f, 17, {6, 1000, 0, 0, 2, 2}, 16.0f); }
void IFC_i1_m0::OnlyDekor_AdLine(t_Fgr* f) { DekorAdmin(f, 2, {0, 500, 0, 4, 3, 1}, 4.0f); }

void IFC_i1_m0::OnlyDekor_Way1(t_Fgr* f) {
  DekorPlain(f, 3, 57);
  Tral1(f, 1, 0, 0);
  Sc1(f, 1, 1, 1);
  f->n[n_Fgr_UseTex2Scale] = 0;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 9;
  Scale(f, 0.3f, 0.5f, 0.5f);
  PivotTo(f, nf_Fgr_TargetX, mV3(0, -1, 0));
  PivotTo(f, nf_Fgr_GlobP1X, mV3(0, 0, 0));
  // Overrides the dispatcher's Active 1, which works because the member runs after it.
  f->n[n_Fgr_Active] = 0;
  f->n[n_Fgr_AnimSrc] = 1;
  f->n[n_Fgr_AnimNom] = 0;
  f->n[n_Fgr_LifeSysSrc] = 1;
  f->n[n_Fgr_LifeSysNom] = 0;
}

void IFC_i1_m0::DekorFly_IFC(t_Fgr* f) {
  Gab(f, 4, 4, 4, 2, 2, 2);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Mesh] = 4;
  f->n[n_Fgr_u1] = 0;
  f->nf[nf_Fgr_uf1] = 0.008f;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 1, 100, 0.9f, 1, 100, 0.9f, 1, 100);
}

// Spawners.

namespace {
// Leaves the four values from u2 on to the caller. Together with SpawnerCiv's GlobP1 triple and
// the dispatcher's SpecSwap they are what tells the two spawners apart.
void SpawnerBase(t_Fgr* f) {
  Gab(f, 4, 4, 4, 2, 2, 2);
  f->nf[nf_Fgr_FreeRadius] = 2.0f;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 1, 100, 0.9f, 1, 100, 0.9f, 1, 100);
  f->n[n_Fgr_LifeStep] = 2;
  f->n[n_Fgr_u1] = 0;
  f->n[n_Fgr_u1_] = 0;
}
}  // namespace

void IFC_i1_m0::Spawner_IFC(t_Fgr* f) {
  SpawnerBase(f);
  SetN(f, n_Fgr_u2, {2, 3, 7000, 15000});
}

void IFC_i1_m0::SpawnerCiv_IFC(t_Fgr* f) {
  SpawnerBase(f);
  SetN(f, n_Fgr_u2, {100, 8, 5000, 11000});
  // Stored as given: the figure's place is not added, as PivotTo would do.
  Set3(f, nf_Fgr_GlobP1X, 40, 40, 40);
}

// Gun turrets.

namespace {
// Covers extra mesh 4 and textures 3 and 4, while PushkaLook covers extra meshes 1 to 3 and
// textures 1 and 2, so a turret needs both calls.
void PushkaBase(t_Fgr* f) {
  f->n[n_Fgr_Fru_ax] = 1;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_u3] = 0;
  f->n[n_Fgr_u3_] = 8;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_SvetMesh2] = f->n[n_Fgr_SvetMesh3] = f->n[n_Fgr_SvetMesh4] = 0;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_ExtraMesh4] = -1;
  Tex(f, 3, 0, 18);
  Tex(f, 4, 79, 16);
}
// Life, charges, weapon; hit points and maximum; rocket variants.
void PushkaCombat(t_Fgr* f, int life, int charges, int weapon, int hp, int hpMax, int rocketA,
                  int rocketB) {
  f->n[n_Fgr_LifeStep] = life;
  f->n[n_Fgr_u1] = charges;
  f->n[n_Fgr_u2] = weapon;
  // Hit points and maximum are separate because they may differ: VragPushka2_Tank starts at 350 of
  // 410, the other three start full.
  f->n[n_Fgr_u4] = hp;
  f->n[n_Fgr_u4_] = hpMax;
  f->n[n_Fgr_u5] = rocketA;
  f->n[n_Fgr_u5_] = rocketB;
}
// Hit sphere, yaw range and speed, targeting square.
void PushkaAim(t_Fgr* f, float r, float h, float yawC, float yawHalf, float yawSpeed, float sq) {
  // Fills uf1 and the five slots after it. Pillars keep their decor scale in the first three of
  // these slots, so what the slots mean depends on the kind.
  SetNF(f, nf_Fgr_uf1, {r, h, yawC, yawHalf, yawSpeed, sq});
}
// A mesh of -1 stands for none, as in NoExtra. t2g is the first slot of texture pair 2 and is -1
// for the first two turrets, 0 for the tank variants.
void PushkaLook(t_Fgr* f, int mesh, int t1, int t2g, int t2, int m1, int m2, int m3) {
  f->n[n_Fgr_Mesh] = mesh;
  Tex(f, 1, 0, t1);
  Tex(f, 2, t2g, t2);
  f->n[n_Fgr_ExtraMesh1] = m1;
  f->n[n_Fgr_ExtraMesh2] = m2;
  f->n[n_Fgr_ExtraMesh3] = m3;
}
}  // namespace

// Weapon 1 with 999 charges. PushkaCombat does not write u2_, so the member clears it itself at
// the end.
void IFC_i1_m0::VragPushka1_IFC(t_Fgr* f) {
  PushkaBase(f);
  Gab(f, 16, 48, 16, 8, 24, 8);
  Cone(f, 9.0f, 17.5f, 28.0f, 2.0f);
  PushkaCombat(f, 1, 999, 1, 950, 950, 2, 0);
  // A random start, so turrets made together seldom hold the same u6; the two weapon 2 turrets
  // begin at 0.
  f->n[n_Fgr_u6] = Rand2(1, 950);
  f->n[n_Fgr_u6_] = 5000;
  PushkaAim(f, 6, 13, 45, 80, 0.026f, 500);
  PushkaLook(f, 57, 100, -1, 24, 58, 60, -1);
  Clr(f, 0.9f, 0.7f, 0.6f);
  DkrClr(f, 0.8f, 0.8f, 0.8f);
  f->nf[nf_Fgr_DkrTX] = 11.8f;
  f->nf[nf_Fgr_DkrTY] = 3.5f;
  Scale(f, 1, 1, 1);
  f->n[n_Fgr_u2_] = 0;
}

void IFC_i1_m0::VragPushka2_IFC(t_Fgr* f) {
  PushkaBase(f);
  Gab(f, 18, 48, 18, 9, 24, 9);
  Cone(f, 8.5f, 18.0f, 28.0f, 2.0f);
  PushkaCombat(f, 1, 0, 2, 720, 720, 11, 1);
  f->n[n_Fgr_u6] = 0;
  f->n[n_Fgr_u6_] = 8000;
  PushkaAim(f, 6, 13, 135, 90, 0.035f, 215);
  // The first extra mesh is drawn as 58 or 59, so two turrets of this sub-type may look different.
  PushkaLook(f, 57, 100, -1, 24, Rand2(58, 59), 61, 61);
  Clr(f, 0.9f, 0.9f, 0.9f);
  DkrClr(f, 0.9f, 0.9f, 0.9f);
  f->nf[nf_Fgr_DkrTX] = 11.8f;
  f->nf[nf_Fgr_DkrTY] = 3.5f;
  Scale(f, 0.975f, 1, 0.975f);
  // Written by the two weapon 2 turrets only, this one and VragPushka2_Tank; the weapon 1 pair
  // keeps the default.
  f->nf[nf_Fgr_x5] = 1.0f;
}

void IFC_i1_m0::VragPushka1_Tank_IFC(t_Fgr* f) {
  PushkaBase(f);
  Gab(f, 12, 24, 12, 6, 12, 6);
  Cone(f, 5.5f, 5.25f, 15.0f, 2.0f);
  PushkaCombat(f, 1, 30, 1, 620, 620, 2, 0);
  f->n[n_Fgr_u6] = Rand2(1, 950);
  f->n[n_Fgr_u6_] = 4000;
  f->n[n_Fgr_u7] = -2;
  f->n[n_Fgr_u7_] = 2000;
  f->n[n_Fgr_u8] = 0;
  f->nf[nf_Fgr_x4] = 0.009f;
  PushkaAim(f, 6, 7, 0, 170, 0.034f, 225);
  PushkaLook(f, 87, 58, 0, 29, 58, 60, -1);
  Clr(f, 0.7f, 0.7f, 0.9f);
  DkrClr(f, 0.9f, 0.9f, 0.9f);
  f->nf[nf_Fgr_DkrTX] = 4.0f;
  f->nf[nf_Fgr_DkrTY] = 6.5f;
  Scale(f, 1.4f, 3.5f, 1.4f);
  // The two points lie one unit apart in z, so they do not coincide when the dispatcher calls
  // FreeNaprav_UpdForRail after this member.
  PivotTo(f, nf_Fgr_TargetX, mV3(0, 0, 0));
  PivotTo(f, nf_Fgr_GlobP1X, mV3(0, 0, 1));
}

void IFC_i1_m0::VragPushka2_Tank_IFC(t_Fgr* f) {
  PushkaBase(f);
  Gab(f, 14, 16.6f, 14, 7, 8.3f, 7);
  Cone(f, 8.0f, 8.0f, 21.0f, 0.8f);
  PushkaCombat(f, 50, 48, 2, 350, 410, 1, 11);
  f->n[n_Fgr_u6] = 0;
  f->n[n_Fgr_u6_] = 5000;
  // Fills u7 and the three slots after it; the other tank variant writes its values by slot name.
  SetN(f, n_Fgr_u7, {1, 5000, 0, 0});
  f->nf[nf_Fgr_x4] = 0.009f;
  PushkaAim(f, 7, 4.5f, 90, 160, 0.038f, 280);
  PushkaLook(f, 87, 28, 0, 24, 59, 61, 61);
  Clr(f, 0.7f, 0.9f, 0.9f);
  DkrClr(f, 0.9f, 0.9f, 0.9f);
  f->nf[nf_Fgr_DkrTX] = 2.5f;
  f->nf[nf_Fgr_DkrTY] = 2.0f;
  Scale(f, 1.2f, 1.7f, 1.2f);
  PivotTo(f, nf_Fgr_TargetX, mV3(0, 0, 0));
  // Absolute numbers: each turret of this sub-type gets x 50 and z 100 wherever it stands, and the
  // Y between them keeps its earlier value.
  f->nf[nf_Fgr_GlobP1X] = 50;
  f->nf[nf_Fgr_GlobP1Z] = 100;
  f->nf[nf_Fgr_x5] = 1.0f;
}

// Pillars: n[7], n[46], n[100]; sizes, column, mesh and decor mesh.

namespace {
void StolbBase(t_Fgr* f, float w, float h, float d, float hx, float hy, float hz, float radius,
               float columnH, int mesh, int extraCase, int extraMesh) {
  // columnH stays below hy in all seven pillars, for instance 17 against 19 in Stolb1 and 43.7
  // against 46 in Stolb2. Nothing here checks this, so keep the relation in mind when a size
  // changes.
  f->n[n_Fgr_Fru_ax] = 1;
  f->n[n_Fgr_SvetMesh1] = 1;
  Gab(f, w, h, d, hx, hy, hz);
  Shape(f, radius, columnH);
  Look(f, mesh, extraCase, extraMesh);
}
// The decor scale has its own triple from uf1 on, apart from the one that Scale writes at DkrSX,
// so the two can differ: Stolb2 has 0.6, 1.48, 0.6 in one and 3, 1, 1 in the other.
void StolbDecor(t_Fgr* f, float offsetY, float sx, float sy, float sz) {
  f->nf[nf_Fgr_DkrTY] = offsetY;
  Set3(f, nf_Fgr_uf1, sx, sy, sz);
}
}  // namespace

void IFC_i1_m0::Stolb1_InitFromCode(t_Fgr* f) {
  StolbBase(f, 4, 38, 4, 1.8f, 19, 1.8f, 1.75f, 17.0f, 18, 1, 17);
  Tex(f, 1, 0, 102);
  Tex(f, 2, -1, 22);
  Tex(f, 3, 0, 18);
  Sc1(f, 0, 1, 1);
  Sc2(f, 0, 1, 1);
  f->n[n_Fgr_MatRS1] = 8;
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 2, 2, 2);
  // The same three slots that DkrClr fills with a fixed decor colour; here they are drawn, so
  // pillars vary a little.
  Rnd3(f, nf_Fgr_x1, 0.45f, 0.55f, 10, 0.45f, 0.55f, 10, 0.4f, 0.5f, 10);
  StolbDecor(f, 0.25f, 2, 2, 2);
  NoExtra234(f);
}

void IFC_i1_m0::Stolb2_IFC(t_Fgr* f) {
  StolbBase(f, 4, 92, 4, 2, 46, 2, 2.1f, 43.7f, 8, 1, 17);
  Tex(f, 1, 0, 15);
  Tex(f, 2, -1, 22);
  Tex(f, 3, 0, 18);
  Sc1(f, 0, 1, 1);
  Sc2(f, 0, 1, 1);
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.9f, 0.95f, 5, 0.8f, 0.9f, 10, 0.8f, 0.9f, 10);
  Scale(f, 0.6f, 1.48f, 0.6f);
  Rnd3(f, nf_Fgr_x1, 0.45f, 0.5f, 10, 0.45f, 0.55f, 10, 0.45f, 0.5f, 10);
  StolbDecor(f, 0.25f, 3, 1, 1);
  NoExtra234(f);
}

// This pillar and the four below do not call NoExtra234, unlike Stolb1 and Stolb2, so extra meshes
// 2 to 4 come from the defaults.
void IFC_i1_m0::Stolb3_IFC(t_Fgr* f) {
  StolbBase(f, 8, 38, 8, 3.8f, 22.5f, 3.8f, 3.7f, 19.5f, 8, 1, 83);
  Tex(f, 1, 0, 19);
  Tex(f, 2, 0, 76);
  Tex(f, 3, 0, 21);
  Tral2(f, 1, 0, 0.1f);
  // Clears the switch only; the two factors of texture 1 stay as the defaults left them.
  f->n[n_Fgr_UseTex1Scale] = 0;
  Sc2(f, 1, 3.0f, 1.9f);
  f->n[n_Fgr_DvigNom] = 4;
  f->n[n_Fgr_MatRS1] = 9;
  Rnd3(f, nf_Fgr_ClrR, 0.6f, 0.7f, 10, 0.7f, 0.8f, 10, 0.8f, 1, 20);
  Scale(f, 1, 0.7f, 1);
  Rnd3(f, nf_Fgr_x1, 0.7f, 0.8f, 10, 0.85f, 0.9f, 5, 0.7f, 0.9f, 20);
  StolbDecor(f, 0, 1.5f, 7.61f, 1.5f);
}

void IFC_i1_m0::StolbWaterFat_IFC(t_Fgr* f) {
  StolbBase(f, 12, 49, 12, 6, 24.5f, 6, 5.9f, 18.5f, 18, 1, 17);
  Tex(f, 1, 0, 15);
  Tex(f, 2, -1, 24);
  Tex(f, 3, 0, 16);
  Sc1(f, 0, 1, 1);
  Rnd3(f, nf_Fgr_ClrR, 0.9f, 1, 10, 0.6f, 0.8f, 10, 0.7f, 0.75f, 5);
  Scale(f, 7, 2.5f, 7);
  Rnd3(f, nf_Fgr_x1, 0.35f, 0.4f, 5, 0.3f, 0.35f, 5, 0.2f, 0.25f, 5);
  StolbDecor(f, 1.25f, 7, 2, 7);
}

void IFC_i1_m0::StolbGenerat_IFC(t_Fgr* f) {
  StolbBase(f, 13, 76, 13, 6.5f, 38, 6.5f, 6.65f, 31.25f, 18, 1, 15);
  Tex(f, 1, 0, 19);
  Tex(f, 2, -1, 24);
  Tex(f, 3, 0, 19);
  Sc1(f, 1, 1.192f, 0.698f);
  // Sets both factors to 1 without touching the switch UseTex2Scale.
  f->nf[nf_Fgr_Tex2ScX] = f->nf[nf_Fgr_Tex2ScY] = 1.0f;
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.8f, 1, 20, 0.8f, 1, 20, 0.8f, 1, 20);
  Scale(f, 7, 4, 7);
  Rnd3(f, nf_Fgr_x1, 0.6f, 0.8f, 20, 0.6f, 0.8f, 20, 0.6f, 0.8f, 20);
  StolbDecor(f, -0.2f, 2.5f, 4.6f, 2.6f);
}

void IFC_i1_m0::StolbDom_IFC(t_Fgr* f) {
  StolbBase(f, 25, 49, 25, 12.5f, 24.5f, 12.5f, 12.25f, 20.4f, 8, 0, 30);
  Tex(f, 1, 0, 76);
  Tex(f, 2, 0, 2);
  Tex(f, 3, 0, 19);
  Tral1(f, 1, -0.796f, -0.301f);
  Tral2(f, 1, 0, -0.029f);
  Sc1(f, 1, 6.0f, 1.008f);
  Sc2(f, 1, 8.0f, 0.75f);
  f->n[n_Fgr_DvigNom] = 4;
  f->n[n_Fgr_MatRS1] = 9;
  Rnd3(f, nf_Fgr_ClrR, 0.4f, 0.6f, 20, 0.8f, 1, 20, 0.8f, 1, 20);
  Scale(f, 3.5f, 0.8f, 3.5f);
  Rnd3(f, nf_Fgr_x1, 0.7f, 0.8f, 10, 0.9f, 1, 10, 0.85f, 0.95f, 10);
  // The offset of 23.9 is close to the half height of 24.5, so it has to change along with the
  // height.
  StolbDecor(f, 23.9f, 8, 1, 6);
}

void IFC_i1_m0::StolbBigBak_IFC(t_Fgr* f) {
  StolbBase(f, 15, 30.4f, 15, 7.4f, 15.2f, 7.4f, 7.3f, 14.3f, 8, 1, 15);
  Tex(f, 1, 0, 18);
  Tex(f, 2, 0, 22);
  Tex(f, 3, 0, 19);
  Tral1(f, 1, 0.089f, -0.65f);
  Sc1(f, 1, 0.82f, 0.698f);
  Sc2(f, 1, 4.75f, 1.5f);
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.95f, 1, 5, 0.9f, 0.95f, 5, 0.75f, 0.8f, 5);
  Scale(f, 2.1f, 0.5f, 2.1f);
  Rnd3(f, nf_Fgr_x1, 0.45f, 0.5f, 5, 0.45f, 0.5f, 5, 0.45f, 0.5f, 5);
  StolbDecor(f, -0.4f, 4, 0.6f, 4);
}

// Walls and doors: n[5] 2, mesh drawn and lit, the return place and facing.

namespace {
// The halves are computed, so the box matches the size exactly: 40 by 6 by 2 gives 20, 3 and 1. A
// wall that needs a tighter box must call Gab again after this.
void WallBase(t_Fgr* f, float w, float h, float d, int mesh, int material) {
  f->n[n_Fgr_LifeStep] = 2;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_SvetMesh1] = 1;
  // The three coordinates are copied when the wall is made; a later change of ArenV[1] does not
  // reach walls that already exist.
  const float* s = ArenV[1].StartPos;
  Set3(f, nf_Fgr_GlobP1X, s[0], s[1], s[2]);
  Set3(f, nf_Fgr_TargetX, 0, 0, 1);
  Gab(f, w, h, d, w / 2, h / 2, d / 2);
  f->n[n_Fgr_Mesh] = mesh;
  f->n[n_Fgr_MatRS1] = material;
}
// Shared by three of the five walls. The -1 in u2 marks them off from the door, which starts at 0
// there.
void WallPlain(t_Fgr* f) {
  NoExtra(f);
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_u1] = 0;
  f->n[n_Fgr_u2] = -1;
}
}  // namespace

void IFC_i1_m0::WallOBB_InitFromCode(t_Fgr* f) {
  WallBase(f, 40, 6, 2, 72, 8);
  Tex(f, 1, 0, 15);
  Tex(f, 2, -1, 22);
  Sc1(f, 0, 1, 1);
  Sc2(f, 0, 1, 1);
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 1.35f, 0.76f, 0.5f);
  // Minus the half height, 6 / 2 = 3. The other walls keep to this as well, 12 giving -6 and 17
  // giving -8.5, with Bort's -1.25 close to it, so a new height needs a new offset.
  f->nf[nf_Fgr_DkrTY] = -3.0f;
  WallPlain(f);
}

void IFC_i1_m0::WallOBB_Door_IFC(t_Fgr* f) {
  WallBase(f, 16, 12, 4, 71, 8);
  Tex(f, 1, 0, 20);
  Tex(f, 2, 0, 19);
  Sc1(f, 0, 1, 1);
  Sc2(f, 0, 1, 1);
  Clr(f, 0.7f, 0.9f, 0.8f);
  Scale(f, 0.8f, 1.0f, 0.8f);
  f->nf[nf_Fgr_DkrTY] = -6.0f;
  NoExtra(f);
  f->n[n_Fgr_ShowExtraCase] = 0;
  // The door's own state. Among the walls it alone writes u2_, uf1 and uf2, which is why it does
  // without WallPlain.
  f->n[n_Fgr_u2] = 0;
  f->n[n_Fgr_u2_] = 1;
  f->nf[nf_Fgr_uf1] = 11.5f;
  f->nf[nf_Fgr_uf2] = 0.005f;
}

void IFC_i1_m0::WallOBB_Klins(t_Fgr* f) {
  WallBase(f, 80, 16, 6, 74, 9);
  Tex(f, 1, 0, 49);
  Tex(f, 2, 0, 4);
  Tral1(f, 1, 0, -0.057f);
  Tral2(f, 1, 0, -0.819f);
  Sc1(f, 1, 2.5f, 0.895f);
  Sc2(f, 1, 1.0f, 2.18f);
  f->n[n_Fgr_DvigNom] = 4;
  Clr(f, 0.3f, 0.09f, 0);
  Scale(f, 2.68f, 1.6f, 1.0f);
  f->nf[nf_Fgr_DkrTY] = -8.0f;
  f->nf[nf_Fgr_DkrTZ] = -0.7f;
  // WallPlain is not called here: u2 gets its -1 directly, while u1 and the extra meshes keep
  // their defaults.
  f->n[n_Fgr_u2] = -1;
}

void IFC_i1_m0::WallOBB_Bort(t_Fgr* f) {
  WallBase(f, 20, 2.46f, 2.6f, 69, 8);
  Tex(f, 1, 0, 15);
  Tex(f, 2, 0, 17);
  Tral2(f, 1, -0.124f, 0.542f);
  Sc1(f, 0, 1, 1);
  Sc2(f, 1, 1.25f, 1.992f);
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 1, 1, 1);
  f->nf[nf_Fgr_DkrTY] = -1.25f;
  WallPlain(f);
}

void IFC_i1_m0::WallOBB_BigFort(t_Fgr* f) {
  WallBase(f, 50, 17, 12, 12, 8);
  Tex(f, 1, 0, 129);
  Tex(f, 2, 0, 100);
  Sc1(f, 0, 1, 1);
  Sc2(f, 0, 1, 1);
  f->n[n_Fgr_DvigNom] = 4;
  Clr(f, 0.62f, 0.085f, 0.12f);
  Scale(f, 1, 1, 1);
  f->nf[nf_Fgr_DkrTY] = -8.5f;
  WallPlain(f);
}

// Spheres and the cone.

void IFC_i1_m0::Sfer1_IFC(t_Fgr* f) {
  Gab(f, 4, 4, 4, 2, 2, 2);
  // Equal to the half size of 2, so the sphere just fits its box; change the two together.
  f->nf[nf_Fgr_FreeRadius] = 2.0f;
  f->n[n_Fgr_SvetMesh1] = 1;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 1, 100, 0.9f, 1, 100, 0.9f, 1, 100);
}

void IFC_i1_m0::SferKrona_IFC(t_Fgr* f) {
  Gab(f, 10, 10, 10, 4.6f, 4.6f, 4.6f);
  // Follows the half size of 4.6, not half of the full size of 10, so sphere and box agree.
  f->nf[nf_Fgr_FreeRadius] = 4.6f;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_ShowMesh] = 1;
  // Draws one of the meshes 89 to 91, so crowns differ in form as well as in colour.
  f->n[n_Fgr_Mesh] = Rand2(89, 91);
  Scale(f, 9.5f, 9.5f, 9.5f);
  f->nf[nf_Fgr_DkrTY] = -3.5f;
  Rnd3(f, nf_Fgr_ClrR, 0.4f, 0.5f, 10, 0.7f, 0.9f, 10, 0.6f, 0.7f, 10);
}

void IFC_i1_m0::Konus1_IFC(t_Fgr* f) {
  Gab(f, 4, 4, 4, 2, 2, 2);
  // 1.8 / 3.5 is about 0.51, the largest narrowing factor among these members.
  Cone(f, 1.8f, 4.0f, 3.5f, 0.3f);
  f->n[n_Fgr_SvetMesh1] = 1;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 1, 100, 0.9f, 1, 100, 0.9f, 1, 100);
}

// Teleport.

void IFC_i1_m0::TelePort_IFC(t_Fgr* f) {
  Gab(f, 10, 22, 10, 3.7f, 12.5f, 3.0f);
  Cone(f, 4.0f, 10.0f, 10.5f, 0.5f);
  f->n[n_Fgr_u1_] = 1000;
  // Stored without adding the figure's place, so all teleports start with the same 0, 6, 5 until
  // something else writes them.
  Set3(f, nf_Fgr_TargetX, 0, 6, 5);
  f->nf[nf_Fgr_uf1] = 2.5f;
  Look(f, 13, 0, 0);
  NoExtra234(f);
  Tex(f, 1, 0, 24);
  f->n[n_Fgr_SvetMesh1] = 0;
  f->n[n_Fgr_MatRS1] = 9;
  Clr(f, 0.8f, 0.9f, 0.8f);
  Scale(f, 3, 4, 3);
}

// Blocks: sizes, column, state, mesh and decor mesh.

namespace {
void Blok(t_Fgr* f, float w, float h, float d, float hx, float hy, float hz, float radius,
          float columnH, int state, int mesh, int extraCase, int extraMesh) {
  // Writes the radius that BlokKlin reads back and ends by clearing extra meshes 2 to 4, so it has
  // to be the first call of a block member. The values that follow it refine what it wrote.
  Gab(f, w, h, d, hx, hy, hz);
  Shape(f, radius, columnH);
  f->n[n_Fgr_LifeStep] = state;
  Look(f, mesh, extraCase, extraMesh);
  NoExtra234(f);
}
// sensor is -1 for the plain block and 2 for the other two; the 2000 in u4_ is common to all
// three.
void BlokNorm(t_Fgr* f, int sensor) {
  f->n[n_Fgr_Fru_ax] = 1;
  f->n[n_Fgr_u3_] = sensor;
  f->n[n_Fgr_u4_] = 2000;
}
// Texture 3 repeats texture 1: a block given 44 and 45 ends up with 44, 45, 44.
void BlokMini(t_Fgr* f, int t1, int t2) {
  Tex(f, 1, 0, t1);
  Tex(f, 2, 0, t2);
  Tex(f, 3, 0, t1);
  f->n[n_Fgr_SvetMesh1] = 1;
}
// Reads FreeRadius back instead of taking it as an argument, so it must come after Blok; called
// earlier it would use the default radius. GabarKlin has radius 4.65 and apex 12, giving 0.3875.
// apexH must not be 0.
void BlokKlin(t_Fgr* f, float apexH, float innerR) {
  f->nf[nf_Fgr_OriginKonH] = apexH;
  f->nf[nf_Fgr_OriginKonTan] = f->nf[nf_Fgr_FreeRadius] / apexH;
  f->nf[nf_Fgr_YFloor2] = innerR;
}
// Here the two slots of a pair hold two pictures, the normal and the hit one, not a group and an
// index as Tex writes them. Calling Tex for pair 1 or 2 afterwards would replace them.
void Briket(t_Fgr* f, int body, int bodyHit) {
  f->n[n_Fgr_Tex1] = body;
  f->n[n_Fgr_Tex1_] = bodyHit;
  f->n[n_Fgr_Tex2] = 59;
  f->n[n_Fgr_Tex2_] = 60;
  f->n[n_Fgr_SvetMesh1] = 4;
}
}  // namespace

void IFC_i1_m0::GabarNorm_InitFromCode(t_Fgr* f) {
  Blok(f, 3.6f, 15, 3.6f, 1.8f, 7.5f, 1.8f, 1.7f, 5.55f, 2, 22, 0, -1);
  Tex(f, 1, 0, 43);
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 0.8f, 0.9f, 0.9f);
  Scale(f, 0.9f, 0.9f, 0.9f);
  BlokNorm(f, -1);
}

void IFC_i1_m0::GabarNorm2_IFC(t_Fgr* f) {
  Blok(f, 4, 12.5f, 4, 2, 6.25f, 2, 2.0f, 4.8f, 2, 22, 1, 21);
  Tex(f, 1, 0, 18);
  Tex(f, 2, 0, 22);
  Tex(f, 3, 0, 57);
  Sc1(f, 1, 1.35f, 1.35f);
  Sc2(f, 1, 3.0f, 3.0f);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 8;
  Clr(f, 0.9f, 0.7f, 0.7f);
  Scale(f, 1.0f, 0.8f, 1.0f);
  BlokNorm(f, 2);
  DkrClr(f, 0.7f, 0.6f, 0.6f);
}

void IFC_i1_m0::GabarNormBak_IFC(t_Fgr* f) {
  // One radius of 2.5 has to serve an oblong box: it lies between the hx of 1.5 and the hz of 3.5.
  Blok(f, 3, 10, 7, 1.5f, 5, 3.5f, 2.5f, 3.0f, 2, 20, 0, -1);
  Tex(f, 1, 0, 33);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 8;
  Clr(f, 0.8f, 0.9f, 0.9f);
  Scale(f, 0.7f, 0.7f, 0.7f);
  BlokNorm(f, 2);
}

void IFC_i1_m0::GabarMini_InitFromCode(t_Fgr* f) {
  // The column height is 0, which leaves only the radius of 1.5 as the shape. The three mini
  // blocks share these sizes, so a change here probably belongs in the other two as well.
  Blok(f, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 1.5f, 0, 20, 26, 0, -1);
  BlokMini(f, 44, 45);
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 1, 1, 1);
}

void IFC_i1_m0::GabarMiniArrow_IFC(t_Fgr* f) {
  Blok(f, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 1.5f, 0, 20, 26, 0, -1);
  BlokMini(f, 99, 99);
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.8f, 1, 20, 0.8f, 1, 20, 0.95f, 1, 20);
  Scale(f, 1.25f, 1.1f, 1.25f);
  // No other block sets SpecSwap; the rest keep the default.
  f->n[n_Fgr_SpecSwap] = 1;
}

void IFC_i1_m0::GabarMiniRocks_IFC(t_Fgr* f) {
  Blok(f, 3, 3.6f, 3, 1.5f, 1.8f, 1.5f, 1.5f, 0, 2, 39, 0, -1);
  // Replaces the 39 passed to Blok by 39 or 40, so it has to stay after that call.
  f->n[n_Fgr_Mesh] = 39 + Rand2(0, 1);
  BlokMini(f, 44, 45);
  f->n[n_Fgr_MatRS1] = Rand2(8, 9);
  Clr(f, 0.55f, 0.4f, 0.45f);
  // The drawn size varies per axis while box and radius stay fixed: a rock scaled by 1.5 in x
  // still has hx 1.5.
  Rnd3(f, nf_Fgr_DkrSX, 0.8f, 1.5f, 70, 0.9f, 1.1f, 20, 0.8f, 1.2f, 40);
}

void IFC_i1_m0::GabarKlin_InitFromCode(t_Fgr* f) {
  Blok(f, 10, 22, 10, 5, 11, 5, 4.65f, 10, 2, 13, 1, 14);
  BlokKlin(f, 12, 0.5f);
  Tex(f, 1, 0, 24);
  Tex(f, 2, 0, 25);
  Tex(f, 3, -1, 0);
  Tex(f, 4, -1, 0);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 0;
  Rnd3(f, nf_Fgr_ClrR, 0.55f, 0.7f, 15, 0.5f, 0.6f, 20, 0.5f, 0.6f, 20);
  Scale(f, 3.4f, 3.4f, 3.4f);
  f->n[n_Fgr_Fru_ax] = 1;
}

void IFC_i1_m0::GabarKlinLift_InitFromCode(t_Fgr* f) {
  // State 30 belongs to this wedge alone; the three GabarKlinGoriz members use 40, GabarKlin and
  // GabarKlinZub use 2.
  Blok(f, 5, 16, 5, 2.5f, 8, 2.5f, 2.3f, 6.5f, 30, 13, 1, 14);
  BlokKlin(f, 8, 0.35f);
  Tex(f, 1, 0, 16);
  Tex(f, 2, 0, 10);
  Tex(f, 3, -1, 24);
  f->n[n_Fgr_SvetMesh1] = 4;
  f->n[n_Fgr_SvetMesh2] = 4;
  Rnd3(f, nf_Fgr_ClrR, 0.88f, 0.92f, 4, 0.88f, 0.92f, 4, 0.88f, 0.92f, 4);
  Scale(f, 1.625f, 2.125f, 1.0f);
  Rnd3(f, nf_Fgr_x1, 0.45f, 0.55f, 10, 0.45f, 0.55f, 10, 0.4f, 0.5f, 10);
}

void IFC_i1_m0::GabarKlinGoriz_InitFromCode(t_Fgr* f) {
  Blok(f, 4, 16, 4, 2, 8, 2, 2.0f, 6.5f, 40, 13, 1, 62);
  BlokKlin(f, 8.5f, 0.4f);
  Tex(f, 1, 0, 24);
  Tex(f, 2, -1, 0);
  Tex(f, 3, -1, 25);
  f->n[n_Fgr_SvetMesh1] = 1;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 0.55f, 10, 0.55f, 0.65f, 20, 0.5f, 0.55f, 10);
  f->nf[nf_Fgr_DkrSX] = 2.0f;
  // Only the middle factor varies, so Scale is not used. The draw sits between those for colour
  // and x1; moving it would hand the later ones other values of the random sequence.
  f->nf[nf_Fgr_DkrSY] = R(1.95f, 2.05f, 10);
  f->nf[nf_Fgr_DkrSZ] = 2.0f;
  Set3(f, nf_Fgr_DkrTX, 0, 0, 0);
  Rnd3(f, nf_Fgr_x1, 0.6f, 0.65f, 10, 0.8f, 0.85f, 10, 0.7f, 0.75f, 10);
  // Both triples take plain numbers with no place added. The two KBase wedges do the same, with
  // smaller GlobP1 values.
  Set3(f, nf_Fgr_TargetX, 0, 0, 0);
  Set3(f, nf_Fgr_GlobP1X, 1.8f, 1.5f, 1.8f);
}

void IFC_i1_m0::GabarKlinGorizKBase_IFC(t_Fgr* f) {
  Blok(f, 4, 16, 4, 2, 8, 2, 2.5f, 6.5f, 40, 13, 1, 51);
  BlokKlin(f, 8.7f, 0.4f);
  Tex(f, 1, -1, 24);
  Tex(f, 2, 0, 15);
  Tex(f, 3, -1, 25);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_SvetMesh2] = 4;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 0.6f, 20, 0.55f, 0.65f, 20, 0.6f, 0.7f, 20);
  Scale(f, 2.1f, 2.0f, 1.0f);
  // Of the three wedges with state 40 only this one writes u1 and u1_; the others keep the
  // defaults.
  f->n[n_Fgr_u1] = 1;
  f->n[n_Fgr_u1_] = 1200;
  Set3(f, nf_Fgr_DkrTX, 0, 0.4f, -0.1f);
  Rnd3(f, nf_Fgr_x1, 0.4f, 0.5f, 20, 0.4f, 0.5f, 20, 0.5f, 0.6f, 20);
  Set3(f, nf_Fgr_TargetX, 0, 0, 0);
  Set3(f, nf_Fgr_GlobP1X, 1.0f, 1.25f, 1.0f);
  // Has to follow Blok, which sets extra mesh 4 to -1.
  f->n[n_Fgr_ExtraMesh4] = 1;
}

void IFC_i1_m0::GabarKlinGorizKBase2_IFC(t_Fgr* f) {
  Blok(f, 4, 16, 4, 2, 8, 2, 2.2f, 6.8f, 40, 13, 1, 48);
  BlokKlin(f, 8.85f, 0.4f);
  Tex(f, 1, -1, 24);
  Tex(f, 2, 0, 14);
  Tex(f, 3, -1, 25);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_SvetMesh2] = 4;
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.65f, 0.75f, 20, 0.75f, 0.85f, 20, 0.85f, 0.95f, 20);
  Scale(f, 1.5f, 2.25f, 1.2f);
  Set3(f, nf_Fgr_DkrTX, 0, 0.5f, 0.2f);
  Rnd3(f, nf_Fgr_x1, 0.55f, 0.65f, 20, 0.55f, 0.65f, 20, 0.55f, 0.65f, 20);
  Set3(f, nf_Fgr_TargetX, 0, 0, 0);
  Set3(f, nf_Fgr_GlobP1X, 0.85f, 1.0f, 0.85f);
  f->n[n_Fgr_ExtraMesh4] = 1;
}

void IFC_i1_m0::GabarKlinZub_IFC(t_Fgr* f) {
  // The only wedge without a decor mesh: it passes extra case 0 and mesh -1 where the other five
  // pass 1 and a mesh. Its narrowing factor is 2.6 / 8 = 0.325.
  Blok(f, 5, 15, 5, 2.5f, 7.5f, 2.5f, 2.6f, 5.4f, 2, 13, 0, -1);
  BlokKlin(f, 8, 0.4f);
  Tex(f, 1, -1, 24);
  Tex(f, 2, -1, 25);
  Tex(f, 3, -1, 0);
  Tex(f, 4, -1, 0);
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.5f, 0.6f, 20, 0.55f, 0.65f, 10, 0.5f, 0.6f, 20);
  Scale(f, 2.5f, 1.9f, 2.2f);
}

void IFC_i1_m0::GabarBriket_InitFromCode(t_Fgr* f) {
  Blok(f, 5, 3, 2, 2.5f, 1.5f, 1, 1.5f, 1.0f, 20, 24, 1, 25);
  Briket(f, 57, 58);
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 1, 1, 1);
}

void IFC_i1_m0::GabarBriket2_IFC(t_Fgr* f) {
  Blok(f, 5, 3, 2, 2.5f, 1.5f, 1, 1.5f, 1.0f, 20, 24, 0, -1);
  Briket(f, 63, 64);
  Clr(f, 0.85f, 1.0f, 1.0f);
  Scale(f, 1.25f, 1.0f, 1.35f);
}

void IFC_i1_m0::GabarBriketNakladOnly_IFC(t_Fgr* f) {
  // Mesh 25, the extra mesh of the plain briquette, serves as the main mesh here, and no extra
  // mesh is shown with it.
  Blok(f, 5, 4, 2, 2.5f, 2, 1, 1.75f, 1.0f, 20, 25, 0, -1);
  Briket(f, 57, 58);
  f->n[n_Fgr_MatRS1] = 8;
  Rnd3(f, nf_Fgr_ClrR, 0.25f, 0.35f, 20, 0.25f, 0.35f, 20, 0.25f, 0.35f, 20);
  Scale(f, 1.5f, 2.5f, 1.5f);
}

void IFC_i1_m0::GabarBriketLamp_IFC(t_Fgr* f) {
  Blok(f, 5, 3, 2, 2.5f, 2, 1, 1.5f, 1.0f, 20, 24, 0, -1);
  // 59 and 60 are also what Briket puts into texture pair 2, so both pairs hold the same pictures.
  Briket(f, 59, 60);
  f->n[n_Fgr_MatRS1] = 9;
  Clr(f, 0.99f, 0.625f, 0.636f);
  Scale(f, 0.9f, 1.3f, 1.0f);
}

void IFC_i1_m0::GabarBolt_InitFromCode(t_Fgr* f) {
  Blok(f, 4, 8, 4, 2, 4, 2, 1.2f, 3.1f, 20, 28, 0, -1);
  // Written directly because BlokKlin is not called for this bolt; its apex height and narrowing
  // factor stay at the defaults.
  f->nf[nf_Fgr_YFloor2] = 0.5f;
  Tex(f, 1, 0, 53);
  Tex(f, 2, -1, 22);
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 0.9f, 0.9f, 0.9f);
  Scale(f, 0.92f, 0.92f, 0.92f);
  // A random turn between 0 and 120, so bolts in a row do not all face alike. GabarBoltBig draws
  // the same way, GabarBoltTrio keeps the default angle.
  f->nf[nf_Fgr_RotY] = R(0, 120, 60);
}

void IFC_i1_m0::GabarBoltBig_IFC(t_Fgr* f) {
  Blok(f, 4, 11, 4, 2, 5.5f, 2, 1.75f, 4.25f, 20, 28, 0, -1);
  BlokKlin(f, 8.5f, 0.5f);
  Tex(f, 1, 0, 33);
  Tex(f, 2, -1, 22);
  f->n[n_Fgr_SvetMesh1] = 1;
  // Only red is drawn; green and blue stay at 0.8, so the tint runs from slightly cold at 0.75 to
  // slightly warm at 0.85.
  f->nf[nf_Fgr_ClrR] = R(0.75f, 0.85f, 10);
  f->nf[nf_Fgr_ClrG] = f->nf[nf_Fgr_ClrB] = 0.8f;
  Scale(f, 1.15f, 1.15f, 1.15f);
  f->n[n_Fgr_Fru_ax] = 1;
  f->nf[nf_Fgr_RotY] = R(0, 120, 60);
}

void IFC_i1_m0::GabarBoltTrio_IFC(t_Fgr* f) {
  // The only block with state 0. Its cone is short, so the factor is 1.5 / 4 = 0.375 against about
  // 0.21 for the big bolt.
  Blok(f, 4, 8, 4, 2, 4, 2, 1.5f, 3.2f, 0, 28, 1, 27);
  BlokKlin(f, 4.0f, 0.4f);
  f->n[n_Fgr_Tex1] = 53;
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 0.9f, 0.7f, 0.7f);
  Scale(f, 1, 1, 1);
}

void IFC_i1_m0::GabarStop_InitFromCode(t_Fgr* f) {
  Blok(f, 9, 20, 4.4f, 4.5f, 10, 2.2f, 4.0f, 6.0f, 20, 31, 1, 14);
  f->n[n_Fgr_Tex1] = 52;
  f->n[n_Fgr_Tex1_] = 15;
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 1.0f, 0.9f, 0.8f);
  Scale(f, 1.8f, 1.8f, 1.8f);
  f->n[n_Fgr_Fru_ax] = 1;
  DkrClr(f, 0.9f, 0.8f, 0.8f);
  f->nf[nf_Fgr_DkrTZ] = 0.5f;
  f->nf[nf_Fgr_DkrRotX] = -14;
}

// Race start and lap gates.

void IFC_i1_m0::StaRace1_IFC(t_Fgr* f) {
  Gab(f, 10, 4, 10, 5, 2, 5);
  Cone(f, 4.5f, 2.5f, 10.5f, 0.5f);
  Look(f, 51, 0, 0);
  NoExtra234(f);
  Tex(f, 1, 0, 104);
  f->n[n_Fgr_SvetMesh1] = 0;
  Clr(f, 0, 0.8f, 0.8f);
  Scale(f, 2.5f, 1.8f, 2.5f);
}

void IFC_i1_m0::LapGate_AnyTime_IFC(t_Fgr* f) {
  Gab(f, 12, 42, 12, 6, 21, 6);
  Cone(f, 6.0f, 22.1f, 30.5f, 0.6f);
  // Four slots from u1_ on. The second is 0 here, 1 in RaceOne and 2 in Indy500, in step with the
  // sub-type that picks the member; the fourth is the bonus maximum of 25.
  SetN(f, n_Fgr_u1_, {0, 0, 12, ATA_Max_BaseBonus});
  SetN(f, n_Fgr_Device1Src, {0, 0, 0});
  Look(f, 84, 0, 0);
  NoExtra234(f);
  Tex(f, 1, 0, 24);
  Tex(f, 2, 0, 56);
  f->n[n_Fgr_DvigNom] = 4;
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 0.4f, 0.8f, 0.8f);
  Scale(f, 6.0f, 4.7f, 6.5f);
}

void IFC_i1_m0::LapGate_RaceOne_IFC(t_Fgr* f) {
  Gab(f, 12, 42, 12, 6, 21, 6);
  Cone(f, 6.0f, 22.1f, 30.5f, 0.7f);
  // Eight slots from u1_ on. The fourth, where AnyTime keeps its bonus, is 0 here, and the three
  // maxima of 50, 250 and 900 come fifth to seventh, so their order in the list matters.
  SetN(f, n_Fgr_u1_, {-1, 1, 5, 0, CTT_Max_QualifAchBonus, CTT_Max_PrizeAchBonus,
                      CTT_Max_ChampAchBonus, 8});
  SetN(f, n_Fgr_Device1Src, {599333, 359333, 188555});
  Look(f, 84, 0, 0);
  NoExtra234(f);
  Tex(f, 1, 0, 6);
  Tex(f, 2, 0, 56);
  f->n[n_Fgr_DvigNom] = 4;
  f->n[n_Fgr_SvetMesh1] = 0;
  Clr(f, 0, 0.8f, 0.47f);
  Scale(f, 6.0f, 4.75f, 6.5f);
}

void IFC_i1_m0::LapGate_Indy500_IFC(t_Fgr* f) {
  Gab(f, 9, 22, 9, 4.5f, 11, 4.5f);
  Cone(f, 4.5f, 10.7f, 13.5f, 0.5f);
  // Three slots only and no bonus maximum; the slots that hold one in the other two gates keep the
  // defaults.
  SetN(f, n_Fgr_u1_, {0, 2, 15});
  SetN(f, n_Fgr_Device1Src, {50777, 43888, 0});
  Look(f, 27, 0, 0);
  NoExtra234(f);
  Tex(f, 1, 0, 24);
  f->n[n_Fgr_SvetMesh1] = 1;
  Clr(f, 0.8f, 0.8f, 0.8f);
  Scale(f, 4.1f, 3.6f, 3.3f);
}

// Flares: main flare and satellites; cells are atlas (column, row) pairs.

namespace {
// Ties one satellite to its slots in both arrays. A table is needed because the groups are not
// evenly spaced: the colours start at 6, 9 and 12 and then jump to 33.
struct FlareSat {
  int cellA, cellB;    // n slots of the cell pair
  int clr, alpha;      // nf slots of colour and alpha
};
// clr is the first of three slots, so entry 0 owns nf 6, 7 and 8, with its alpha in 52. These are
// raw indices: a change of the slot layout has to be carried over here by hand.
const FlareSat kFlareSat[6] = {{96, 97, 6, 52},   {100, 101, 9, 53}, {104, 105, 12, 54},
                               {108, 109, 33, 55}, {64, 65, 36, 56},  {68, 69, 39, 57}};

// Writes what both flares share and leaves DstEndAlfa, ClrA, u2, the main texture cell and the
// satellites to the caller, which must fill them afterwards.
void FlareBase(t_Fgr* f) {
  Gab(f, 2, 2, 2, 1, 1, 1);
  f->nf[nf_Fgr_FreeRadius] = 0.25f;
  f->nf[nf_Fgr_DstBeginAlfa] = 0.2f;
  f->n[n_Fgr_Flare_DoFlare] = 1;
  f->n[n_Fgr_AnimNom] = 1;
  f->n[54] = f->n[55] = -10;
  f->n[n_Fgr_u1_] = f->n[n_Fgr_FintsSrc] = -1;
  f->n[n_Fgr_u2_] = 0;
  f->n[n_Fgr_u3] = 2000;
  f->n[n_Fgr_u3_] = 0;
  // Fills three slots from StolbH on, the first of which holds the column height in pillars and
  // blocks.
  Set3(f, nf_Fgr_StolbH, 1.2f, 1.4f, 1.85f);
  Clr(f, 1, 1, 1);
}
// Needs six rows in the order of kFlareSat; the pointer carries no row count, so a shorter table
// would be read past its end. Row 0 of Flare1 puts 0.9, 0.7, 0.7 into nf 6 to 8 and 0.3 into nf
// 52.
void FlareSats(t_Fgr* f, const float (*clr)[4]) {
  for (int i = 0; i < 6; ++i) {
    Set3(f, kFlareSat[i].clr, clr[i][0], clr[i][1], clr[i][2]);
    f->nf[kFlareSat[i].alpha] = clr[i][3];
  }
}
}  // namespace

void IFC_i1_m0::Flare1_InitFromCode(t_Fgr* f) {
  FlareBase(f);
  f->nf[nf_Fgr_DstEndAlfa] = 80;
  f->n[53] = 6;
  // Seven values for n 57 to 63. An eighth would land on 64, the first cell slot of entry 4 in
  // kFlareSat.
  SetN(f, 57, {975, 450, 315, 125, 140, 500, 800});
  f->n[n_Fgr_Tex1] = Rand2(0, 2);
  f->n[n_Fgr_Tex1_] = Rand2(1, 2);
  for (const FlareSat& s : kFlareSat) {
    // Each satellite gets a random column in row 0, so flares of this sub-type differ in their
    // pictures while their colours stay as in the table below.
    f->n[s.cellA] = Rand2(0, 3);
    f->n[s.cellB] = 0;
  }
  f->n[n_Fgr_u2] = 9000;
  Set3(f, nf_Fgr_x7, 2.0f, 1.5f, 1.1f);
  f->nf[nf_Fgr_ClrA] = 0.9f;
  static const float kClr[6][4] = {{0.9f, 0.7f, 0.7f, 0.3f}, {0.6f, 0.7f, 0.9f, 0.5f},
                                   {0.7f, 0.9f, 0.7f, 0.35f}, {0.8f, 0.8f, 0.8f, 0.6f},
                                   {0.8f, 0.8f, 0.8f, 0.4f},  {0.8f, 0.7f, 0.7f, 0.2f}};
  FlareSats(f, kClr);
}

void IFC_i1_m0::FlareMini_IFC(t_Fgr* f) {
  FlareBase(f);
  f->nf[nf_Fgr_DstEndAlfa] = 40;
  f->n[53] = 3;
  SetN(f, 57, {700, 240, 320, 90, 140, 500, 800});
  f->n[n_Fgr_Tex1] = 1;
  f->n[n_Fgr_Tex1_] = 3;
  for (int i = 0; i < 6; ++i) {
    // The first three satellites share the fixed cell (0, 3), the last three take a random column
    // in row 0. The draw is made only for those, so this loop uses three random values where
    // Flare1 uses six.
    f->n[kFlareSat[i].cellA] = i < 3 ? 0 : Rand2(0, 3);
    f->n[kFlareSat[i].cellB] = i < 3 ? 3 : 0;
  }
  f->n[n_Fgr_u2] = 900000;
  Set3(f, nf_Fgr_x7, 1.9f, 1.65f, 1.25f);
  f->nf[nf_Fgr_ClrA] = 0.8f;
  static const float kClr[6][4] = {{0.7f, 0.7f, 0.7f, 0.25f}, {0.6f, 0.7f, 0.8f, 0.4f},
                                   {0.7f, 0.7f, 0.7f, 0.3f},  {0.8f, 0.8f, 0.8f, 0.6f},
                                   {0.8f, 0.8f, 0.8f, 0.4f},  {0.8f, 0.8f, 0.8f, 0.25f}};
  FlareSats(f, kClr);
}
