// Shot orders and their eight presets; ammunition, medals, targets and fish points.
#include "world/shots.h"

#include "app/globals.h"
#include "app/zormodes.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/tbuf.h"
#include "world/factories.h"
#include "world/placement.h"
#include "world/world.h"

// Makes shots and prizes by claiming a slot, filling the common fields and then applying a preset
// chosen by kind and variant. Snar_AnZakaz takes the shot's position, axes and shooter from
// globals, which must be set before each order, and passes the slot to Snar_InitFromCode, whose
// presets go through ApplySnar. Fish_AddNew does the same for prizes through Fish_InitFromCode,
// which also positions the figure, tries an editor clone and needs ground below. Both order
// functions return the slot number, with 0 for failure, so slot 0 is not handed out.
t_Fgr* Snar_IFC_pOrigin = nullptr;

namespace {
// One shot preset's constants; a negative value leaves the cleared slot's 0.
struct SnarPreset {
  // The presets fill this record by position, so a member added or moved here shifts the values of
  // every preset. The skip applies to tex1_, trail, extra (together with extraMesh) and dkrSY
  // (together with dkrTY); the remaining members are written as given.
  float gab[3], half[3];
  int mesh, tex1, tex1_, extra, extraMesh, life, damage, trail, snd, sndMode, sndSteps, trailMs;
  float radius, speed, gain, pitchLo, pitchHi, clr[3], dkrSY, dkrTY, x13[3], x46[3];
};

// Clears the working slots first, so a preset that needs one of them has to write it after this
// call. Position and axes are not touched; Snar_InitFromCode sets them.
void ApplySnar(t_Fgr* f, const SnarPreset& p) {
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_u1] = 0;
  f->n[n_Fgr_u3] = 0;
  f->n[n_Fgr_u5] = 0;
  f->nf[nf_Fgr_Dst1] = 0;
  // Drawn per shot, so shots of one preset do not start with the same decor turn.
  f->nf[nf_Fgr_DkrRotY] = Rand2F(0, 1, 100);
  f->SetGabar(p.gab[0], p.gab[1], p.gab[2]);
  // Given separately because it need not be half of gab: SnarDefault_IFC pairs 1 with 0.25,
  // Snar23_IFC pairs 3 with 1.5.
  f->box.SetHalfs(p.half[0], p.half[1], p.half[2]);
  f->n[n_Fgr_Mesh] = p.mesh;
  f->n[n_Fgr_Tex1] = p.tex1;
  if (p.tex1_ >= 0) f->n[n_Fgr_Tex1_] = p.tex1_;
  if (p.extra >= 0) f->n[n_Fgr_ShowExtraCase] = p.extra;
  // Tests extra, not extraMesh, so Bomb_IFC with extra 0 does store its extraMesh of -1.
  if (p.extra >= 0) f->n[n_Fgr_ExtraMesh1] = p.extraMesh;
  f->n[n_Fgr_LifeTimeLeft] = p.life;
  f->n[n_Fgr_u1_] = p.damage;
  if (p.trail >= 0) f->n[n_Fgr_u2] = p.trail;
  f->n[n_Fgr_u3_] = p.snd;
  f->n[n_Fgr_u4] = p.sndMode;
  f->n[n_Fgr_u4_] = p.sndSteps;
  f->n[n_Fgr_u5_] = p.trailMs;
  f->nf[nf_Fgr_FreeRadius] = p.radius;
  f->nf[nf_Fgr_uf1] = p.speed;
  f->nf[nf_Fgr_uf2] = p.gain;
  f->nf[nf_Fgr_uf3] = p.pitchLo;
  f->nf[nf_Fgr_uf4] = p.pitchHi;
  for (int i = 0; i < 3; ++i) {
    f->nf[nf_Fgr_ClrR + i] = p.clr[i];
    f->nf[nf_Fgr_x1 + i] = p.x13[i];
    f->nf[nf_Fgr_x4 + i] = p.x46[i];
  }
  // Scale and shift go together; a dkrSY of 0 or less leaves both alone.
  if (p.dkrSY > 0) {
    f->nf[nf_Fgr_DkrSY] = p.dkrSY;
    f->nf[nf_Fgr_DkrTY] = p.dkrTY;
  }
}

// Read when a shot is made, so a change of this option does not alter shots already flying.
int Prize555() { return org2n[org2::Medal_Aruj_Fast] > 0; }
int Prize556() { return org2n[org2::Medal_Aruj_Might] > 0; }
const int DMin = Glob_SnarInitDamageMin, DMax = Glob_SnarInitDamageMax;
}  // namespace

// Reads no prize option, so apart from the random decor turn each shot is alike.
void SnarDefault_IFC(t_Fgr* f) {
  ApplySnar(f, {{1, 1, 1}, {0.25f, 0.25f, 0.25f}, 41, 31, 15, 1, 42, 1125, DMin, 0, 8, 1, 5, 20,
                0.15f, 0.16f, 0.75f, 0.82f, 0.87f, {0.8f, 0.2f, 0.3f}, 0.8f, -0.25f,
                {0.9f, 0.5f, 0.2f}, {1, 1, 1}});
}

// The prize raises the speed from 0.4 to 0.5 and changes the colour; damage stays at DMin.
void Snar2_IFC(t_Fgr* f) {
  const int fast = Prize555();
  ApplySnar(f, {{1, 1, 1}, {0.25f, 0.25f, 0.25f}, 42, 35, 0, 0, 0, 1000, DMin, 10, 8, 0, 10, 17,
                0.12f, fast ? 0.5f : 0.4f, 0.9f, 0.85f, 0.87f,
                {fast ? 0.3f : 0.7f, fast ? 1.0f : 0.9f, fast ? 0.2f : 0.3f}, 0.8f, -0.25f,
                {0.8f, 0.6f, 0.4f}, {1, 1, 1}});
}

// A large form of Snar2_IFC with the same speeds and damage: box halves 1.5 instead of 0.25, free
// radius 1.5 instead of 0.12, and a life of 1050 instead of 1000.
void Snar23_IFC(t_Fgr* f) {
  const int fast = Prize555();
  ApplySnar(f, {{3, 3, 3}, {1.5f, 1.5f, 1.5f}, 42, 35, 0, 0, 0, 1050, DMin, 10, 8, 0, 10, 17,
                1.5f, fast ? 0.5f : 0.4f, 0.9f, 0.85f, 0.87f,
                {fast ? 0.8f : 0.7f, fast ? 0.5f : 0.9f, fast ? 0.7f : 0.3f}, 0.8f, -0.25f,
                {0.8f, 0.6f, 0.4f}, {1, 1, 1}});
}

// The prize adds DMin to the damage: were DMin 10 and DMax 30, a shot would carry 40 instead of
// 30. Sound, pitch range and colour change with it, while speed and life do not.
void PowerSnar_IFC(t_Fgr* f) {
  const int might = Prize556();
  ApplySnar(f, {{1, 1, 1}, {0.25f, 0.25f, 0.25f}, 41, 35, 13, 1, 5, 1250,
                might ? DMin + DMax : DMax, 1, might ? 41 : 40, 1, might ? 6 : 3,
                might ? 18 : 19, 0.25f, 0.15f, 1, might ? 0.94f : 0.9f, might ? 1.0f : 0.93f,
                {might ? 0.2f : 0.3f, might ? 0.7f : 0.5f, might ? 1.0f : 0.7f}, 1, -0.25f,
                {0.4f, 0.4f, 0.4f}, {0.15f, 0.4f, 0.15f}});
}

// Trades life for speed against PowerSnar_IFC: 0.35 instead of 0.15, and 1150 instead of 1250.
// Damage is DMax whatever the prize option says.
void PowerSnarSpeed_IFC(t_Fgr* f) {
  ApplySnar(f, {{1, 1, 1}, {0.25f, 0.25f, 0.25f}, 41, 35, 13, 1, 5, 1150, DMax, 1, 40, 1, 3, 19,
                0.2f, 0.35f, 1, 0.9f, 0.93f, {0.3f, 0.9f, 0.5f}, 1, -0.25f, {0.4f, 0.4f, 0.4f},
                {0.15f, 0.4f, 0.15f}});
}

// Matches PowerSnarSpeed_IFC except for DMin damage and swapped green and blue, so a change to the
// shared values belongs in both.
void PowerSnarMini_IFC(t_Fgr* f) {
  ApplySnar(f, {{1, 1, 1}, {0.25f, 0.25f, 0.25f}, 41, 35, 13, 1, 5, 1150, DMin, 1, 40, 1, 3, 19,
                0.2f, 0.35f, 1, 0.9f, 0.93f, {0.3f, 0.5f, 0.9f}, 1, -0.25f, {0.4f, 0.4f, 0.4f},
                {0.15f, 0.4f, 0.15f}});
}

// The damage is settled at launch and doubles while MedalArPoker() holds. The negative trail and
// dkrSY keep ApplySnar from writing those slots.
void Bomb_IFC(t_Fgr* f) {
  const int damage = MedalArPoker() ? 2 * Glob_SnarInitDamageBombs : Glob_SnarInitDamageBombs;
  ApplySnar(f, {{1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1, 35, 0, 0, -1, 4000, damage, -1, 25, 2, 5, 24,
                0.5f, Glob_ArujStartForce, 0.6f, 0.35f, 0.05f, {0.2f, 0.2f, 0.2f}, -1, 0,
                {0.4f, 0.4f, 0.4f}, {1, 1, 1}});
  // A second random turn, about X, on top of the Y turn from ApplySnar.
  f->nf[nf_Fgr_DkrRotX] = Rand2F(0, 1, 100);
}

void SnarVrag1_IFC(t_Fgr* f, int extra) {
  // Life and speed are drawn per shot, so shots ordered together spread out in flight and do not
  // all end at once.
  const int life = Rand2(1775, 2380);
  const float speed = Rand2F(0.2f, 0.28f, 8);
  ApplySnar(f, {{0.7f, 0.6f, 0.8f}, {0.35f, 0.3f, 0.4f}, 42, 35, -1, -1, 0, life, DMin - 1,
                extra == 1 ? 1 : 0, 8, 1, 6, 25, 0.35f, speed, 0.76f, 0.87f, 0.93f,
                {0.9f, 0.9f, 0}, 0.8f, -0.25f, {0.4f, 0.4f, 0.4f}, {1, 1, 1}});
  // Must follow ApplySnar, which sets this slot to 0.
  f->n[n_Fgr_u1] = DMin - 1;
}

// Kind and variant are stored before the kind is checked; an unknown kind is refused only in the
// switch, where the slot is given back.
int Snar_InitFromCode(t_Fgr* f, int kind, const mV3& position, const mMatrix3& matrix,
                      int extra) {
  if (f == nullptr) return 0;
  f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = 1;
  f->n[n_Fgr_ZeroVel] = 1;
  f->n[n_Fgr_UnderSun] = 1;
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_VersWrkIFC] = extra;
  f->n[n_Fgr_VVodaID] = VVodaID_Snar;
  // Comes before the position and axes are written, so that the reset cannot undo them.
  f->ResetBase();
  f->obb.pos = position;
  f->box.SinhroToPivot(position.x, position.y, position.z);
  f->obb.m = matrix;
  switch (kind) {
    case wrk_Snar:
      // Any extra other than 2 or 3 takes the default shot, so extra 1 and extra 7 look the same
      // but keep their own n_Fgr_VersWrkIFC.
      if (extra == 2)
        Snar2_IFC(f);
      else if (extra == 3)
        Snar23_IFC(f);
      else
        SnarDefault_IFC(f);
      return 1;
    case wrk_PowerSnar:
      if (extra == 2)
        PowerSnarSpeed_IFC(f);
      else if (extra == 3)
        PowerSnarMini_IFC(f);
      else
        PowerSnar_IFC(f);
      return 1;
    case wrk_Bomb:
      Bomb_IFC(f);
      return 1;
    case wrk_SnarV1:
      SnarVrag1_IFC(f, extra);
      return 1;
    default:
      return Fgr_RefuseSlot(f);
  }
}

int Snar_AnZakaz(int kind, int extra) {
  TBufUpdate(0, 0, "Snar_AnZakaz: %d, (extra%d)", kind, extra);
  t_Fgr* origin = Snar_IFC_pOrigin;
  Snar_IFC_pOrigin = nullptr;  // an order never leaves its shooter for the next one
  // Checked before a slot is claimed, so an unknown kind has nothing to give back.
  if (kind != wrk_Snar && kind != wrk_Bomb && kind != wrk_PowerSnar && kind != wrk_SnarV1)
    return 0;
  const int k = Snar.GetNextFreeSlot(1);
  if (k <= 0) {
    Fgr_LogNoSlot("Snar \xEF\xEE GetNextFree");
    return 0;
  }
  t_Fgr* f = &Snar.fgr[k];
  if (!Snar_InitFromCode(f, kind, Snar_IFC_StPos, Snar_IFC_Mtr, extra)) return 0;
  // Linked only once the shot is complete; a refused slot gets no link to the shooter.
  if (origin != nullptr) f->LinkNorm(2, origin);
  return k;
}

t_Fgr* Snar_Shab_IFC() {
  if (Snar_Shab.fgr == nullptr) return nullptr;
  t_Fgr* f = &Snar_Shab.fgr[0];
  // Has to come first, or it would wipe the values below. The 300 goes into n_Fgr_u1_, the slot
  // where ApplySnar puts damage.
  f->ClearAll();
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_u1] = 0;
  f->n[n_Fgr_u1_] = 300;
  return f;
}

// Prizes.

namespace {
// Each channel is drawn separately, which gives a slight tint rather than a plain grey.
void ColourEach(t_Fgr* f, float lo, float hi, int steps) {
  for (int i = nf_Fgr_ClrR; i <= nf_Fgr_ClrB; ++i) f->nf[i] = Rand2F(lo, hi, steps);
}

void DecorScale1(t_Fgr* f) {
  f->nf[nf_Fgr_DkrSX] = f->nf[nf_Fgr_DkrSY] = f->nf[nf_Fgr_DkrSZ] = 1.0f;
}

int FishKindOK(int kind) {
  return kind == wrk_Patrons || kind == wrk_Medals || kind == wrk_FishTarget ||
         kind == wrk_FishPoint;
}

// The presets a kind takes; a refused one frees the slot before any placement.
int FishPresetOK(int kind, int preset) {
  // These lists have to agree with the rows in Patrons_IFC and with MedalTable: a new preset needs
  // an entry in both places. Other kinds take any preset.
  if (kind == wrk_Patrons) return preset == 1 || preset == 2 || preset == 4 || preset == 5;
  if (kind == wrk_Medals) return preset == 1 || (preset >= 3 && preset <= 21);
  return 1;
}

struct MedalRow {
  // Medal_IFC puts prize, ms, alt, aura and icon into n_Fgr_u1_, u2, u2_, u3 and u3_, skipping
  // negative ones. The extraMesh value is stored even when it is -1.
  int preset, lifeStep, prize, ms, alt, aura, icon, extraMesh, record;
};
// n[28] is the preset; -1 marks a slot the row leaves at 0.
const MedalRow MedalTable[] = {
    {1, 10, 0, 0, 0, 0, 0, 4, 1},
    {3, 30, 550, 240000, 0, 2, Med_Turbo_InitTex1, 45, 1},
    {4, 30, -1, -1, -1, -1, -1, -1, 0},
    {5, 50, 551, 240000, 0, 1, Med_Bolt_InitTex1, -1, 1},
    {6, 50, 551, 120000, 1, 1, Med_ABolt_InitTex1, -1, 0},
    {7, 70, 552, 135000, 0, 2, Med_ReArmor_InitTex1, -1, 0},
    {8, 80, 553, 240000, 0, 2, Med_KeyP_InitTex1, -1, 1},
    {9, 80, 553, 120000, 1, 1, Med_AKeyP_InitTex1, -1, 0},
    {10, 100, 555, 180000, 0, 1, Med_ArujFast_InitTex1, 43, 0},
    {11, 110, 556, 180000, 0, 1, Med_ArujPwr_InitTex1, 52, 0},
    {12, 110, 556, 180000, 0, 1, 106, 52, 0},
    {13, 130, 558, 180000, 0, 1, Med_ArujBomb_InitTex1, 55, 0},
    {14, 140, 559, 180000, 0, 2, Med_Rengen_InitTex1, -1, 1},
    {15, 150, 560, -1, -1, -1, -1, -1, 0},
    {16, 160, 561, 180000, 0, 1, Med_KubSun_InitTex1, -1, 1},
    {17, 160, 561, 180000, 0, 1, Med_AKubSun_InitTex1, -1, 0},
    {18, 180, 562, 180000, 0, 1, Med_KubD_InitTex1, 49, 1},
    {19, 190, 563, 180000, 0, 1, Med_Plus_InitTex1, 30, 0},
    {20, 200, -1, -1, -1, 0, -1, -1, 1},
    {21, 210, -1, -1, -1, 0, -1, -1, 1},
};

void SetIf(t_Fgr* f, int slot, int value) {
  if (value >= 0) f->n[slot] = value;
}

void Medal_IFC(t_Fgr* f, int preset) {
  Fgr_GabarBox(f, 6, 8, 6, 3, 4, 3);
  f->nf[nf_Fgr_FreeRadius] = 3;
  f->n[n_Fgr_u5] = Rand2(4000, 7000);
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Mesh] = 20;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_SvetMesh1] = 4;
  f->n[n_Fgr_SvetMesh2] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_UseTex2Tral] = 1;
  f->nf[nf_Fgr_Tex2TralX] = -0.064f;
  f->nf[nf_Fgr_Tex2TralY] = -0.052f;
  f->n[n_Fgr_UseTex1Scale] = 0;
  f->n[n_Fgr_UseTex2Scale] = 1;
  f->nf[nf_Fgr_Tex2ScX] = 1.138f;
  f->nf[nf_Fgr_Tex2ScY] = 1.155f;
  f->nf[nf_Fgr_DkrTX] = 0;
  f->nf[nf_Fgr_DkrTY] = 3;
  f->nf[nf_Fgr_DkrTZ] = 0;
  DecorScale1(f);
  // Preset 6, for example, stores life step 50, prize 551 for 120000 ms and alt 1, half the time
  // that preset 5 gives for the same prize. A preset without a row would keep only the shared look
  // above, but FishPresetOK turns it away earlier.
  for (const MedalRow& r : MedalTable) {
    if (r.preset != preset) continue;
    f->n[n_Fgr_LifeStep] = r.lifeStep;
    f->n[n_Fgr_u1] = preset;
    SetIf(f, n_Fgr_u1_, r.prize);
    SetIf(f, n_Fgr_u2, r.ms);
    SetIf(f, n_Fgr_u2_, r.alt);
    SetIf(f, n_Fgr_u3, r.aura);
    SetIf(f, n_Fgr_u3_, r.icon);
    f->n[n_Fgr_ExtraMesh1] = r.extraMesh;
    // Medals spawned by game code get 0 here instead of 105. Rows with record 0 leave the slot as
    // it was.
    if (r.record) f->n[n_Fgr_Uchot] = GP_RunTimeSpawn ? 0 : 105;
    return;
  }
}

void Patrons_IFC(t_Fgr* f, int preset) {
  Fgr_GabarBox(f, 6, 8, 6, 3, 4, 3);
  f->nf[nf_Fgr_FreeRadius] = 3;
  f->n[n_Fgr_Uchot] = GP_RunTimeSpawn ? 0 : 104;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_DvigNom] = 2;
  f->n[n_Fgr_Tex2] = 0;
  f->n[n_Fgr_Tex2_] = 31;
  f->n[n_Fgr_SvetMesh1] = 4;
  f->n[n_Fgr_SvetMesh2] = 4;
  f->n[n_Fgr_u4] = 1;
  f->n[n_Fgr_u4_] = 0;
  DecorScale1(f);
  // Indexed directly by preset, so rows 0 and 3 are filler that keeps 4 and 5 in their places.
  static const struct {
    int step, extraMesh;
    float clr[3];
  } rows[6] = {{0, 0, {0, 0, 0}},      {2, 42, {1, 1, 0.5f}}, {3, 41, {0, 1, 0.8f}},
               {0, 0, {0, 0, 0}},      {5, 1, {0, 0.1f, 1}},  {6, -1, {0.6f, 0.4f, 0.3f}}};
  const int i = preset;  // 1, 2, 4 or 5 (FishPresetOK)
  // Both slots take the row's step, not the preset number: preset 4 stores 5 and preset 5 stores
  // 6. Medal_IFC differs, putting the preset itself into n_Fgr_u1.
  f->n[n_Fgr_LifeStep] = f->n[n_Fgr_u1] = rows[i].step;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 33;
  f->n[n_Fgr_ExtraMesh1] = rows[i].extraMesh;
  for (int c = 0; c < 3; ++c) f->nf[nf_Fgr_ClrR + c] = rows[i].clr[c];
  if (preset == 5) {
    // Replaces the 4 set above, so this block has to stay after the shared values.
    f->n[n_Fgr_SvetMesh1] = 2;
    for (int c = nf_Fgr_x1; c <= nf_Fgr_x3; ++c) f->nf[c] = 0.25f;
  }
}

void FishTarget_IFC(t_Fgr* f) {
  Fgr_GabarBox(f, 1, 21, 1, 1, 10.5f, 1);
  // Equal to the box's half height of 10.5; change the two together.
  f->nf[nf_Fgr_StolbH] = 10.5f;
  f->nf[nf_Fgr_FreeRadius] = 1.7f;
  // Written even when GP_RunTimeSpawn is set, unlike the same slot for ammunition and medals.
  f->n[n_Fgr_Uchot] = 103;
  f->n[n_Fgr_u1] = 1;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 36;
  f->n[n_Fgr_Tex2] = 0;
  f->n[n_Fgr_Tex2_] = 13;
  f->n[n_Fgr_Tex3] = 13;
  f->n[n_Fgr_Tex3_] = 31;
  ColourEach(f, 0.75f, 1, 100);
  f->nf[nf_Fgr_uf1] = 8.5f;
  f->nf[nf_Fgr_uf2] = 2.5f;
  f->n[n_Fgr_SvetMesh1] = 1;
}
}  // namespace

void FishPoint_IFC(t_Fgr* f) {
  Fgr_GabarBox(f, 1, 4, 1, 1.5f, 2, 1.5f);
  f->nf[nf_Fgr_StolbH] = 2;
  f->nf[nf_Fgr_FreeRadius] = 1.5f;
  f->n[n_Fgr_Uchot] = 103;
  f->n[n_Fgr_u1] = 1;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 38;
  f->n[n_Fgr_Tex2] = 0;
  f->n[n_Fgr_Tex2_] = 37;
  f->n[n_Fgr_Tex3] = 31;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_MatRS1] = 0;
  ColourEach(f, 0.9f, 1, 100);
}

// Fills the same fields as the plain point; the two differ only in the preset kept in
// n_Fgr_VersWrkIFC.
void FishPointLift_IFC(t_Fgr* f) { FishPoint_IFC(f); }

// The kind is checked before a slot is claimed, the preset only afterwards in Fish_InitFromCode,
// which frees the slot if it refuses.
int Fish_AddNew(int kind, int preset) {
  TBufUpdate(0, 0, "Fish_AddNew: %d", kind);
  if (!FishKindOK(kind)) return 0;
  const int k = Fgr_AddNewSlot(Fish);
  if (k <= 0) {
    Fgr_LogNoSlot("Fish");
    return 0;
  }
  return Fish_InitFromCode(&Fish.fgr[k], kind, preset) == 1 ? k : 0;
}

int Fish_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = f->n[n_Fgr_UnderSun] = 1;
  // Kind, variant and group go in first because positioning, cloning and ground placement look
  // them up.
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_VersWrkIFC] = preset;
  f->n[n_Fgr_VVodaID] = VVodaID_Fish;
  if (!FishKindOK(kind) || !FishPresetOK(kind, preset)) return Fgr_RefuseSlot(f);
  IFC_UniSetPos(f);
  const int klon = Fgr_TryEditorKlon(f);
  // The search for ground starts from the position set above, so it must come after it. A negative
  // klon refuses the figure without trying the ground.
  if (klon < 0 || !InitFromCode_SetToOpora(f, 1)) return Fgr_RefuseSlot(f);
  // Registered only after the last possible refusal, so a freed slot is not left on record.
  const int index = Fgr_GetUniqLogIndex();
  if (index > 0) Fgr_AddUch(index, f);
  // A clone already has its fields; the defaults and the preset below would overwrite them.
  if (klon > 0) return 1;
  // Runs before the preset so that the preset's values win.
  Fgr_IFC_Defaults(f);
  switch (kind) {
    case wrk_FishTarget: FishTarget_IFC(f); break;
    case wrk_FishPoint:
      if (preset == 1)
        FishPointLift_IFC(f);
      else
        FishPoint_IFC(f);
      break;
    case wrk_Patrons: Patrons_IFC(f, preset); break;
    default: Medal_IFC(f, preset); break;
  }
  return 1;
}
