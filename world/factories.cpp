// Zone, cube, platform, landscape and item adders and initialisers.
#include "world/factories.h"

#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "editors/editors.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/tbuf.h"
#include "world/placement.h"
#include "world/world.h"

// Creates the game's figures: an adder checks the kind, claims a slot in the family's collection
// and hands it to an initialiser, whose result decides whether the caller gets the slot number or
// 0. Initialisers mark the slot as live early on, so a later refusal has to go through
// Fgr_RefuseSlot to release it. Zones, cubes and landscape pieces get their place from
// IFC_UniSetPos, and zones and landscape pieces may then be filled by an editor clone instead of a
// preset. Platforms take their box from the spawn pivot or the selected platform, and their move
// and resize functions undo a change that causes an overlap.
int Kubs240_NextClr = 1;
float Glob_KubSpringBaseH = 1.8f, Glob_KubSpringHPlusKub = 2.65f, Glob_KubHarviBaseH = 1.6f;
float Glob_MedalUpFromLand = 2.5f;

// The two size triples use different units: w, h and d are full lengths that SetGabar halves,
// while hx, hy and hz are already halves. A 20 x 20 x 6 figure therefore passes 10, 10, 3 as well.
void Fgr_GabarBox(t_Fgr* f, float w, float h, float d, float hx, float hy, float hz) {
  f->SetGabar(w, h, d);
  f->box.SetHalfs(hx, hy, hz);
}

// Runs before the preset code, which may overwrite these values; the wrk_Trampa branch, for
// instance, replaces the three decor scales.
void Fgr_IFC_Defaults(t_Fgr* f) {
  f->n[n_Fgr_Tex2] = -1;
  f->nf[nf_Fgr_Tex2ScX] = f->nf[nf_Fgr_Tex2ScY] = 1.0f;
  f->nf[nf_Fgr_DkrSX] = f->nf[nf_Fgr_DkrSY] = f->nf[nf_Fgr_DkrSZ] = 1.0f;
}

namespace {
void Colour(t_Fgr* f, float r, float g, float b) {
  f->nf[nf_Fgr_ClrR] = r;
  f->nf[nf_Fgr_ClrG] = g;
  f->nf[nf_Fgr_ClrB] = b;
}

// Called before the kind is checked, so a caller that then rejects the kind must undo the live
// state with Fgr_RefuseSlot. With underSun at 0 the UnderSun field is left as it was, not cleared.
void CommonFlags(t_Fgr* f, int kind, int preset, int group, int underSun) {
  f->n[n_Fgr_Active] = 1;
  f->n[n_Fgr_Status] = 1;
  if (underSun) f->n[n_Fgr_UnderSun] = 1;
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_VersWrkIFC] = preset;
  f->n[n_Fgr_VVodaID] = group;
}

int AddedOrZero(int slot, int result) { return result == 1 ? slot : 0; }
}  // namespace

void Fgr_LogNoSlot(const char* collection) {
  LogInfo("\n \n \xCD\xE5-\xF3\xE4\xE0\xEB\xEE\xF1\xFC \xE4\xEE\xE1\xE0\xE2\xE8\xF2\xFC \xE2 %s "
          "(\xEC\xE0\xEB\xEE \xF1\xEB\xEE\xF2\xEE\xE2 ?\?\?)",
          collection);
}

// Clears just the two live flags; other fields already written stay in the record. The constant 0
// lets initialisers refuse and return in one statement.
int Fgr_RefuseSlot(t_Fgr* fgr) {
  fgr->n[n_Fgr_Status] = 0;
  fgr->n[n_Fgr_Active] = 0;
  return 0;
}

// Adders treat a result of 0 or less as full, so slot 0 is not handed out through them and 0 can
// stand for failure.
int Fgr_AddNewSlot(Fgr_xLineika& c) {
  return AktivIPPI_ResidentOfEditor() ? c.GetNearFreeSlot(1) : c.GetNextFreeSlot(1);
}

// A request flag is cleared before the clone is tried, so a failed clone does not repeat on the
// next figure. If both flags are set, the first one wins and the second stays pending for a later
// call. Outside the editor neither flag is touched.
int Fgr_TryEditorKlon(t_Fgr* fgr) {
  if (!AktivIPPI_ResidentOfEditor()) return 0;
  if (org2n[org2::NewFgrKlon_UseAutoVVoda]) {
    org2n[org2::NewFgrKlon_UseAutoVVoda] = 0;
    return IFC_KlonAutoVVoda(fgr) ? 1 : -1;
  }
  if (org2n[org2::NewFgrKlon_OldSel]) {
    org2n[org2::NewFgrKlon_OldSel] = 0;
    return IFC_KlonOldSel(fgr) ? 1 : -1;
  }
  return 0;
}

// Zones.

void RaceTrap_IFC(t_Fgr* f) {
  // Base for zone presets 6, 10 and 15. They call it after the general zone setup, so the size,
  // radius, height and colour here replace the general ones.
  Fgr_GabarBox(f, 20, 20, 6, 10, 10, 3);
  f->n[n_Fgr_u3_] = 1;
  f->n[n_Fgr_u4] = 0;
  f->n[n_Fgr_SpecSwap] = 1034;
  f->n[n_Fgr_u6] = 1;
  f->n[n_Fgr_u6_] = 80080;
  f->n[n_Fgr_u7] = 0;
  f->n[n_Fgr_u7_] = org2n[org2::Eff_IFC_Race1Check];
  f->n[n_Fgr_LogRKapkan] = 4;
  f->nf[nf_Fgr_StolbH] = 10;
  f->nf[nf_Fgr_FreeRadius] = 3;
  // Separate statements fix the order in which red, green and blue draw their random numbers; C++
  // leaves the evaluation order of call arguments open.
  const float r = Rand2F(0.3f, 1, 100), g = Rand2F(0.9f, 1, 100), b = Rand2F(0.7f, 1, 100);
  Colour(f, r, g, b);
  f->n[n_Fgr_Uchot] = 101;
}

// LogRKapkan 4, LogRCase -2 and u2_ 88 together satisfy t_Fgr::isYdoZon, so changing the sign of
// one of them changes what that query answers.
void PoisonOBB_IFC(t_Fgr* f) {
  Fgr_GabarBox(f, 40, 30, 16, 20, 15, 8);
  f->n[n_Fgr_LifeStep] = 1;
  f->n[n_Fgr_u2_] = 88;
  f->n[n_Fgr_u4_] = 1000;
  f->n[n_Fgr_LogRCase] = -2;
  f->n[n_Fgr_u3_] = 1;
  f->n[n_Fgr_u6] = 1;
  f->n[n_Fgr_u6_] = 50060;
  f->n[n_Fgr_u7] = 0;
  f->n[n_Fgr_u7_] = 36;
  f->n[n_Fgr_LogRKapkan] = 4;
  f->nf[nf_Fgr_StolbH] = 15;
  f->nf[nf_Fgr_FreeRadius] = 6;
  const float r = Rand2F(0.3f, 1, 100), g = Rand2F(0.9f, 1, 100), b = Rand2F(0.7f, 1, 100);
  Colour(f, r, g, b);
}

int Zon_AddNew(int kind, int preset) {
  if (kind != wrk_LZon) return 0;
  const int k = Fgr_AddNewSlot(Zon);
  if (k <= 0) {
    Fgr_LogNoSlot("Zon");
    return 0;
  }
  TBufUpdate(0, 0, "Zon_AddNew: %d (preset %d)", kind, preset);
  return AddedOrZero(k, Zon_InitFromCode(&Zon.fgr[k], kind, preset));
}

int Zon_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  CommonFlags(f, kind, preset, VVodaID_Zon, 0);
  if (kind != wrk_LZon) return Fgr_RefuseSlot(f);
  IFC_UniSetPos(f);
  const int klon = Fgr_TryEditorKlon(f);
  // A finished clone returns here, so the defaults and preset values below cannot overwrite what
  // was cloned. A failed clone gives up the slot and does not fall back to the preset.
  if (klon != 0) return klon > 0 ? 1 : Fgr_RefuseSlot(f);
  Fgr_IFC_Defaults(f);
  Fgr_GabarBox(f, 10, 10, 4, 5, 5, 2);
  f->nf[nf_Fgr_FreeRadius] = 5;
  f->nf[nf_Fgr_StolbH] = 5;
  const float r = Rand2F(0.5f, 1, 100), g = Rand2F(0.5f, 1, 100), b = Rand2F(0.5f, 1, 100);
  Colour(f, r, g, b);
  const int index = Fgr_GetUniqLogIndex();
  // An index of 0 or less skips the registration, but the zone is still created.
  if (index > 0) Fgr_AddUch(index, f);
  // Presets adjust the general values set above. Active is already 1 from CommonFlags, so presets
  // 1 and 6, and those without a case such as 7, switch it off again.
  switch (preset) {
    case 1:
      f->n[n_Fgr_Active] = 0;
      f->n[n_Fgr_u1] = 1;
      break;
    case 2: case 3: case 4: case 5:
      // Presets 2 to 5 map to 1 to 4: preset 3 gives 2.
      f->n[n_Fgr_LogRKapkan] = preset - 1;
      break;
    case 6:
      RaceTrap_IFC(f);
      f->n[n_Fgr_Active] = 0;
      break;
    case 8:
      PoisonOBB_IFC(f);
      break;
    case 9:
      f->n[n_Fgr_Active] = 1;
      f->n[n_Fgr_u4] = 5034;
      Colour(f, 0.2f, 0.9f, 0.35f);
      break;
    case 10:
      RaceTrap_IFC(f);
      // Has to follow RaceTrap_IFC, which sets a random colour of its own.
      Colour(f, 1.0f, 0.8f, Rand2F(0.5f, 0.7f, 20));
      f->n[n_Fgr_u1_] = 2;
      break;
    case 11: case 12: case 13: case 14:
      // Presets 11 to 14 map to the same 1 to 4 as presets 2 to 5: preset 13 gives 3.
      f->n[n_Fgr_LogRKapkan] = preset - 10;
      f->n[n_Fgr_u3_] = 1;
      f->n[n_Fgr_u6_] = 75100;
      break;
    case 15:
      RaceTrap_IFC(f);
      f->n[n_Fgr_u4] = 0;
      // Replaces the 1034 that RaceTrap_IFC has just stored.
      f->n[n_Fgr_SpecSwap] = 0;
      break;
    default:
      f->n[n_Fgr_Active] = 0;
      break;
  }
  // Must stay after the switch, because preset 10 changes u1_ there; its copy becomes 2.
  f->n[n_Fgr_Tex4_] = f->n[n_Fgr_u1_];
  return 1;
}

// Cubes.

namespace {
// Holds the values that both spring presets share. The callers add the ones that differ, such as
// Tex2_, Tex3, the u fields and the x1 to x9 factors.
void KubSpringCommon(t_Fgr* f) {
  Fgr_GabarBox(f, 5, 16, 5, 2.5f, 8, 2.5f);
  f->nf[nf_Fgr_FreeRadius] = 2.5f;
  f->n[n_Fgr_Mesh] = 6;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_ShowExtraCase] = 1;
  f->n[n_Fgr_ExtraMesh1] = 15;
  f->n[n_Fgr_ExtraMesh2] = 45;
  f->n[n_Fgr_ExtraMesh3] = 46;
  f->n[n_Fgr_SvetMesh1] = 1;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 19;
  f->n[n_Fgr_Tex2] = 0;
  f->n[n_Fgr_Tex3_] = 54;
}
}  // namespace

void IFC_Kub_Spring0(t_Fgr* f) {
  KubSpringCommon(f);
  f->n[n_Fgr_Tex2_] = 17;
  f->n[n_Fgr_Tex3] = 0;
  // Kub_InitFromCode reads this value after the preset returns and derives the column height from
  // it.
  f->n[n_Fgr_u1_] = Rand2(0, 1);
  f->n[n_Fgr_u2] = 1;
  f->n[n_Fgr_u3] = Rand2(55000, 65000);
  f->n[n_Fgr_u4] = 0;
  f->n[n_Fgr_u4_] = 25050;
  f->n[n_Fgr_u5] = 26060;
  f->n[n_Fgr_u5_] = 0;
  // Relies on x1 to x9 being consecutive indexes, as does the table in the other spring preset.
  for (int i = nf_Fgr_x1; i <= nf_Fgr_x9; ++i) f->nf[i] = 1.0f;
}

void IFC_Kub_SpringASwapLock(t_Fgr* f) {
  KubSpringCommon(f);
  f->n[n_Fgr_Tex2_] = 57;
  f->n[n_Fgr_Tex3] = 15;
  f->n[n_Fgr_u1_] = 0;
  f->n[n_Fgr_u2] = 100;
  f->n[n_Fgr_u3] = Rand2(60000, 120000);
  f->n[n_Fgr_u4] = 2;
  f->n[n_Fgr_u4_] = 42050;
  f->n[n_Fgr_u5] = 43060;
  f->n[n_Fgr_u5_] = 97000;
  static const float x[9] = {0.8f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f, 0.9f, 0.8f, 0.8f};
  // Entry i lands in nf_Fgr_x1 + i, so the table order is the index order: the single 1.0 at
  // position 5 goes to the sixth factor.
  for (int i = 0; i < 9; ++i) f->nf[nf_Fgr_x1 + i] = x[i];
}

void IFC_Kub_Harvi0(t_Fgr* f) {
  Fgr_GabarBox(f, 5.2f, 10, 5.2f, 2.6f, 5, 2.6f);
  f->nf[nf_Fgr_FreeRadius] = 2.5f;
  f->n[n_Fgr_Mesh] = 6;
  f->n[n_Fgr_ShowMesh] = 1;
  for (int i = nf_Fgr_x1; i <= nf_Fgr_x3; ++i) f->nf[i] = Rand2F(0.75f, 0.95f, 20);
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 18;
  f->n[n_Fgr_SvetMesh1] = 9;
  f->n[n_Fgr_ExtraMesh1] = 15;
  f->n[n_Fgr_ShowExtraCase] = 0;
  f->n[n_Fgr_u2] = 1;
  f->n[n_Fgr_u2_] = 3;
  f->n[n_Fgr_u3] = Rand2(20000, 50000);
}

int Kub_AddNew(int kind, int colour, int preset) {
  TBufUpdate(0, 0, "try Kub_AddNew: %d (colorNom %d)", kind, colour);
  // A range test, so it depends on the cube kinds being numbered without foreign kinds between
  // wrk_Kubik and wrk_Kubik_Harvi. Refusals by colour or preset happen later, in the initialiser,
  // after a slot has been claimed.
  if (kind < wrk_Kubik || kind > wrk_Kubik_Harvi) return 0;
  const int k = Fgr_AddNewSlot(Kub);
  if (k <= 0) {
    Fgr_LogNoSlot("Kub");
    return 0;
  }
  return AddedOrZero(k, Kub_InitFromCode(&Kub.fgr[k], kind, colour, preset));
}

int Kub_InitFromCode(t_Fgr* f, int kind, int colour, int preset) {
  if (f == nullptr) return 0;
  CommonFlags(f, kind, preset, VVodaID_Kub, 1);
  if (kind < wrk_Kubik || kind > wrk_Kubik_Harvi) return Fgr_RefuseSlot(f);
  // The refusals come before the placement so that a refused cube moves nothing.
  if ((kind == wrk_Kubik_Spring && colour == 6) ||
      (kind == wrk_Kubik_Harvi && (colour == 50 || preset == 1)))
    return Fgr_RefuseSlot(f);
  // Cubes spawned while the game runs get 0 here, others 102.
  f->n[n_Fgr_Uchot] = GP_RunTimeSpawn ? 0 : 102;
  IFC_UniSetPos(f);
  // Presets from 1000 up skip the search for support and just get their frustum data; they also
  // end up inactive. For lower presets a failed search refuses the cube.
  if (preset >= 1000)
    SetOnlyFrustumInfo(f);
  else if (!InitFromCode_SetToOpora(f, 1))
    return Fgr_RefuseSlot(f);
  switch (kind) {
    case wrk_Kubik:
    case wrk_Kubik_Rnd:
      Fgr_GabarBox(f, 4, 4, 4, 2, 2, 2);
      f->nf[nf_Fgr_FreeRadius] = 2.5f;
      f->n[n_Fgr_Mesh] = 6;
      f->n[n_Fgr_ShowMesh] = 1;
      f->n[n_Fgr_ShowExtraCase] = kind == wrk_Kubik_Rnd ? 1 : 0;
      // This group ignores the colour passed in and takes the next one from the shared counter,
      // which runs 1, 2, 3, 4, 1 across calls. It must happen before Kub_SetColors and the store
      // into u1, which both use the new value.
      if (kind == wrk_Kubik && (preset == 1 || preset == 1001)) {
        f->n[n_Fgr_SpecSwap] = 240;
        colour = Kubs240_NextClr;
        Kubs240_NextClr = Kubs240_NextClr >= 4 ? 1 : Kubs240_NextClr + 1;
      }
      Kub_SetColors(f, colour);
      f->n[n_Fgr_u1] = colour;
      f->n[n_Fgr_u1_] = kind == wrk_Kubik ? -20555 : 0;
      f->n[n_Fgr_u8] = 0;
      break;
    case wrk_Kubik_Spring:
      f->n[n_Fgr_u1] = colour;
      Kub_SetColors(f, colour);
      if (preset == 1)
        IFC_Kub_SpringASwapLock(f);
      else
        IFC_Kub_Spring0(f);
      // Needs the u1_ set by the preset just called. With the initial globals, u1_ 0 gives 1.8 and
      // u1_ 1 gives 1.8 + 2.65 = 4.45.
      f->nf[nf_Fgr_StolbH] = Glob_KubSpringBaseH + f->n[n_Fgr_u1_] * Glob_KubSpringHPlusKub;
      break;
    case wrk_Kubik_UniK: {
      // Each channel is 0.5 plus up to 0.2, which keeps the colour close to a mid grey; the colour
      // argument has no effect on this kind.
      const float r = 0.5f + Rand2F(0, 0.2f, 20), g = 0.5f + Rand2F(0, 0.2f, 20),
                  b = 0.5f + Rand2F(0, 0.2f, 20);
      Colour(f, r, g, b);
      Fgr_GabarBox(f, 3, 6, 3, 1.5f, 3, 1.5f);
      f->nf[nf_Fgr_FreeRadius] = 1.5f;
      f->n[n_Fgr_Mesh] = 0;
      f->n[n_Fgr_ShowMesh] = 1;
      f->n[n_Fgr_ShowExtraCase] = 1;
      f->n[n_Fgr_u1] = 0;
      f->n[n_Fgr_u1_] = 0;
      break;
    }
    default:  // harvest cube
      Kub_SetColors(f, colour);
      f->n[n_Fgr_u1] = colour;
      f->n[n_Fgr_u1_] = 0;
      IFC_Kub_Harvi0(f);
      // Depends on the u3 that IFC_Kub_Harvi0 has just set, so the two lines cannot be swapped.
      f->nf[nf_Fgr_StolbH] = f->n[n_Fgr_u3] > 0 ? Glob_KubHarviBaseH : 3.0f;
      break;
  }
  // Overrides the Active flag from CommonFlags once the kind's own setup is done.
  if (preset >= 1000) f->n[n_Fgr_Active] = 0;
  return 1;
}

// Platforms.

int Plato_SetCoordGabar(Box0* box, int preset) {
  if (box == nullptr || preset < 1 || preset > 10) return 0;
  // Presets 2 and 7 to 10 are big, 1 and 3 to 6 normal. Plato_InitFromCode repeats this condition
  // for the mesh number, so the two must change together.
  const int big = preset == 2 || preset >= 7;
  const float h = big ? Plato_BigH : Plato_NormH;
  mV3 c = SpawnItemPivot;
  if (preset >= 3) {
    const t_Fgr* s = FgrGlobManipul_Sel;
    if (s == nullptr || s->n[n_Fgr__Wrk] != wrk_Plato) {
      Ed_ModeInfo(500, "Ed: \xCD\xE5\xF2 *\xC2\xFB\xE1\xF0\xE0\xED\xEE\xE3\xEE* "
                       "\xCF\xEB\xE0\xF2\xEE ...");
      return 0;
    }
    const int sBig = s->n[n_Fgr_Mesh] != 0;
    // A normal neighbour contributes its current half sizes, so one that was resized still gets
    // the new platform flush against its edge. A big one counts as Plato_BigH whatever its box
    // says.
    const float ex = sBig ? Plato_BigH : s->box.hx, ez = sBig ? Plato_BigH : s->box.hz;
    c = mV3(s->box.x, s->box.y, s->box.z);
    switch (preset) {
      // The centres are one half size of each platform apart, so the edges meet. With a selected
      // normal platform at z 100, preset 3 gives 100 + 25 + 25 = 150, and both edges lie at 125.
      // Height is taken over from the selection.
      case 3: case 7: c.z += ez + h; break;
      case 4: case 8: c.z -= ez + h; break;
      case 5: case 9: c.x += ex + h; break;
      default: c.x -= ex + h; break;
    }
  }
  // The caller's box is first written here, so a refusal above leaves it unchanged.
  box->SinhroToPivot(c.x, c.y, c.z);
  box->SetHalfs(h, Plato_PBHY, h);
  return 1;
}

namespace {
// 1 when b overlaps a usable platform other than self by more than eps.
int PlatoConflict(const Box0* b, const t_Fgr* self, float eps) {
  if (Plato.fgr == nullptr) return 0;
  for (int i = 0; i <= Plato.capacity; ++i) {
    const t_Fgr& o = Plato.fgr[i];
    // Skipping self keeps a platform from colliding with its own box; a null self, used before a
    // slot exists, excludes nobody.
    if (&o == self || !o.isOK() || o.n[n_Fgr__Wrk] != wrk_Plato) continue;
    if (gt3D::Box0_PereBox0(&o.box, b, eps)) return 1;
  }
  return 0;
}
}  // namespace

int Plato_AddNew(int kind, int preset) {
  if (kind != wrk_Plato) return 0;
  Box0 b;
  // The box is worked out in a local first, so an overlap can be found before a slot is claimed.
  // The initialiser then computes it again for the record.
  if (!Plato_SetCoordGabar(&b, preset)) return 0;
  // Presets at the spawn pivot are tested for overlap; those placed beside the selection are not.
  if ((preset == 1 || preset == 2) && PlatoConflict(&b, nullptr, 0.001f)) return 0;
  const int k = Fgr_AddNewSlot(Plato);
  if (k <= 0) {
    Fgr_LogNoSlot("Plato");
    return 0;
  }
  return AddedOrZero(k, Plato_InitFromCode(&Plato.fgr[k], kind, preset));
}

int Plato_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  f->n[n_Fgr_Active] = f->n[n_Fgr_Status] = f->n[n_Fgr_UnderSun] = 1;
  if (!Plato_SetCoordGabar(&f->box, preset)) return Fgr_RefuseSlot(f);
  f->obb.pos = mV3(f->box.x, f->box.y, f->box.z);
  // The oriented box is just a unit cube at the centre. The platform's real extent lives in box,
  // which is what the overlap tests use.
  f->SetGabar(1, 1, 1);
  f->n[n_Fgr__Wrk] = kind;
  f->n[n_Fgr_VersWrkIFC] = preset;
  f->n[n_Fgr_VVodaID] = VVodaID_Plato;
  f->n[n_Fgr_Tex1] = -1;
  f->nf[nf_Fgr_Tex1ScX] = f->nf[nf_Fgr_Tex1ScY] = 2.0f;
  f->n[n_Fgr_Tex2] = -1;
  f->nf[nf_Fgr_Tex2ScX] = f->nf[nf_Fgr_Tex2ScY] = 1.0f;
  if (kind != wrk_Plato) return Fgr_RefuseSlot(f);
  // Plato_SetCoordGabar later reads this as the mark of a big platform when placing a neighbour
  // beside it.
  f->n[n_Fgr_Mesh] = preset == 2 || preset >= 7 ? 1 : 0;
  f->n[n_Fgr_ShowMesh] = 1;
  f->n[n_Fgr_Tex1] = 0;
  f->n[n_Fgr_Tex1_] = 20;
  f->n[n_Fgr_Tex2] = -1;
  f->n[n_Fgr_Tex2_] = 21;
  f->n[n_Fgr_ShowExtraCase] = 0;
  const float r = Rand2F(0.75f, 1, 100), g = Rand2F(0.75f, 1, 100), b = Rand2F(0.75f, 1, 100);
  Colour(f, r, g, b);
  return 1;
}

int Plato_OK_AfterMoveSize(t_Fgr* f) {
  if (f == nullptr || f->n[n_Fgr__Wrk] != wrk_Plato) return 1;
  // The tolerance is 0.1, wider than the 0.001 used when adding, so neighbours that merely touch
  // do not block a move or resize.
  return PlatoConflict(&f->box, f, 0.1f) ? 0 : 1;
}

int Plato_ControlMove(t_Fgr* f, float dx, float dy, float dz) {
  if (f == nullptr || f->n[n_Fgr__Wrk] != wrk_Plato) return 0;
  // The overlap test reads the box in the record, so the move is applied first and this copy
  // restores it on a conflict. The oriented box and the grid are updated after acceptance, which
  // leaves nothing else to undo.
  const Box0 old = f->box;
  f->box.SinhroToPivot(old.x + dx, old.y + dy, old.z + dz);
  if (!Plato_OK_AfterMoveSize(f)) {
    f->box = old;
    return 0;
  }
  f->obb.pos = mV3(f->box.x, f->box.y, f->box.z);
  FgrGrid_Touch(f);
  return 1;
}

int Plato_ControlSizeX(t_Fgr* f, float delta) {
  if (f == nullptr || f->n[n_Fgr__Wrk] != wrk_Plato) return 0;
  const float old = f->box.hx;
  f->box.SetHalfX(old + delta);
  if (Plato_OK_AfterMoveSize(f)) return 1;
  // When the full step collides, a step of 0.001 is tried from the old size. If that fits the
  // result is 1, although the platform grew by far less than asked.
  f->box.SetHalfX(old + 0.001f);
  if (Plato_OK_AfterMoveSize(f)) return 1;
  f->box.SetHalfX(old);
  return 0;
}

int Plato_ControlSizeZ(t_Fgr* f, float delta) {
  if (f == nullptr || f->n[n_Fgr__Wrk] != wrk_Plato) return 0;
  const float old = f->box.hz;
  // Halves the step after a collision, up to five tries from the old size: a delta of 8 tries 8,
  // 4, 2, 1 and 0.5. A negative delta fails the 0.00001 check and so gets one try.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (attempt > 0) {
      if (delta < 0.00001f) break;
      delta /= 2;
    }
    f->box.SetHalfZ(old + delta);
    if (Plato_OK_AfterMoveSize(f)) return 1;
  }
  f->box.SetHalfZ(old);
  return 0;
}

// Landscape pieces.

namespace {
// Width and depth are both w: 24 and 20 give a 24 x 20 x 24 box. Passing 0 for bushes leaves
// IgnorCDTest untouched.
void KustLugGrid(t_Fgr* f, float w, float h, int bushes, int grid) {
  Fgr_GabarBox(f, w, h, w, w / 2, h / 2, w / 2);
  if (bushes) f->n[n_Fgr_IgnorCDTest] = 1;
  f->n[n_Fgr_SklonJump] = grid;
}
}  // namespace

// In these presets w is 8 times grid, as in 24 for 3, 40 for 5 and 64 for 8, except for
// KustLug_IFC, which pairs 60 with 8.
void KustLugGr3_IFC(t_Fgr* f) { KustLugGrid(f, 24, 20, 1, 3); }
void KustLugGr5_IFC(t_Fgr* f) { KustLugGrid(f, 40, 14, 1, 5); }
void KustLugGr8_IFC(t_Fgr* f) { KustLugGrid(f, 64, 20, 1, 8); }
void KustLugR3_IFC(t_Fgr* f) { KustLugGrid(f, 24, 10, 0, 3); }
void KustLugR5_IFC(t_Fgr* f) { KustLugGrid(f, 40, 14, 0, 5); }
void KustLug_IFC(t_Fgr* f) { KustLugGrid(f, 60, 20, 0, 8); }

int Holm_AddNew(int kind, int preset) {
  if (kind != wrk_Trampa && kind != wrk_KustLug && kind != wrk_Sektor) return 0;
  const int k = Fgr_AddNewSlot(Holm);
  if (k <= 0) return 0;
  return AddedOrZero(k, Holm_InitFromCode(&Holm.fgr[k], kind, preset));
}

int Holm_InitFromCode(t_Fgr* f, int kind, int preset) {
  if (f == nullptr) return 0;
  CommonFlags(f, kind, preset, VVodaID_Holm, 1);
  if (kind != wrk_Trampa && kind != wrk_KustLug && kind != wrk_Sektor) return Fgr_RefuseSlot(f);
  IFC_UniSetPos(f);
  const int klon = Fgr_TryEditorKlon(f);
  // As with zones, a clone keeps its own values because the defaults and kind setup below are
  // skipped.
  if (klon != 0) return klon > 0 ? 1 : Fgr_RefuseSlot(f);
  Fgr_IFC_Defaults(f);
  if (kind == wrk_Trampa) {
    Fgr_GabarBox(f, 12, 12, 12, 6, 6, 6);
    f->nf[nf_Fgr_StolbH] = 2.5f;
    f->n[n_Fgr_ShowMesh] = 1;
    f->n[n_Fgr_Mesh] = 83;
    f->n[n_Fgr_Tex1] = 0;
    f->n[n_Fgr_Tex1_] = 28;
    f->n[n_Fgr_Tex2] = -1;
    f->n[n_Fgr_Tex2_] = 87;
    f->n[n_Fgr_DvigNom] = 4;
    f->n[n_Fgr_Tex3] = 0;
    f->n[n_Fgr_Tex3_] = 15;
    f->n[n_Fgr_ShowExtraCase] = 1;
    f->n[n_Fgr_ExtraMesh1] = 7;
    f->nf[nf_Fgr_uf1] = 1.65f;
    f->nf[nf_Fgr_uf2] = 1.8f;
    f->nf[nf_Fgr_uf3] = 1.65f;
    f->nf[nf_Fgr_uf4] = -5.2f;
    f->n[n_Fgr_SvetMesh1] = 1;
    for (int i = nf_Fgr_x1; i <= nf_Fgr_x3; ++i) f->nf[i] = 0.9f;
    Colour(f, 0, Rand2F(0.3f, 0.4f, 10), 1.0f);
    f->nf[nf_Fgr_DkrSX] = 2.5f;
    f->nf[nf_Fgr_DkrSY] = 4;
    f->nf[nf_Fgr_DkrSZ] = 2.5f;
    f->nf[nf_Fgr_DkrTY] = -5.5f;
  } else if (kind == wrk_Sektor) {
    // The column height and free radius that follow equal the half height 50 and the half width
    // 100 of this box.
    Fgr_GabarBox(f, 200, 100, 200, 100, 50, 100);
    f->nf[nf_Fgr_StolbH] = 50;
    f->nf[nf_Fgr_FreeRadius] = 100;
    f->n[n_Fgr_LogRKapkan] = 1;
  } else {
    // Presets outside 1 to 5 are not refused; they get the KustLug_IFC size.
    switch (preset) {
      case 1: KustLugGr3_IFC(f); break;
      case 2: KustLugGr5_IFC(f); break;
      case 3: KustLugGr8_IFC(f); break;
      case 4: KustLugR3_IFC(f); break;
      case 5: KustLugR5_IFC(f); break;
      default: KustLug_IFC(f); break;
    }
  }
  return 1;
}

// Items.

int i1_m0_AddNew(int kind, int subType) {
  TBufUpdate(0, 0, "i1_m0_AddNew: %d, vers%d", kind, subType);
  // Accepts listed kinds before a slot is claimed, so a new item kind must be added here as well
  // as in its initialiser.
  switch (kind) {
    case 3: case 5: case 6: case 8: case 10: case 403: case 415: case 416: case 420: case 901:
    case 904: case 905: case 907: case 1400: case 1504: case 1505: case 1507: case 1510:
    case 1511: case 1512: case 1520: case 1521: case 1801:
      break;
    default:
      return 0;
  }
  const int k = Fgr_AddNewSlot(i1_m0);
  if (k <= 0) {
    Fgr_LogNoSlot("i1_m0");
    return 0;
  }
  return AddedOrZero(k, IFC_i1_m0::i1_m0_InitFromCode(&i1_m0.fgr[k], kind, subType));
}
