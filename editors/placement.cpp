// New figures in the level editor: the create requests carried out at the
// 3D cursor, the figure-file load and the admin decor's arrangements.
#include "editors/placement.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/globals.h"
#include "app/window.h"
#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "world/world.h"

namespace {
// What a placement step does after the factory made a figure.
enum AfterAdd { kCount = 1, kSelect = 2, kUniform = 4, kGround = 8, kAngles = 16, kPlatoDecor = 32 };

// One placement step: request entry, second argument, whether the second
// argument must be positive, the factory and the after-steps.
void TryAddIn(short request, short second, int secondPositive, Fgr_xLineika& c,
              int (*factory)(int, int), int after, int* made) {
  // Held by reference because the request is consumed by zeroing this same entry further down,
  // once the factory has read it.
  int& kind = org2n[request];
  // Both the request and the shared AddNormUse permission must be positive. Otherwise nothing is
  // cleared, so a request can stay pending until the permission is raised.
  if (kind <= 0 || org2n[org2::AddNormUse] <= 0) return;
  if (secondPositive && org2n[second] <= 0) return;
  // The permission is spent before the factory runs, so one positive value pays for one attempt,
  // successful or not.
  org2n[org2::AddNormUse] = 0;
  const int slot = factory(kind, org2n[second]);
  // Cleared before the slot is examined, so a factory that fails is not asked again on the next
  // pass.
  kind = 0;
  // The slot indexes c.fgr directly, with capacity itself still accepted. On this exit made is not
  // written, so the caller keeps its initial value.
  if (slot <= 0 || c.fgr == nullptr || slot > c.capacity) return;
  t_Fgr* f = &c.fgr[slot];
  if (made != nullptr) *made = slot;
  f->prevPos = f->Pos(1);
  if ((after & kCount) && f->n[n_Fgr_Uchot] > 0) ++G_UchotGeneralWasReg;
  // Uniform mixing and the Plato decor depend on auto-selection being on, while grounding and the
  // angle update below run either way.
  if ((after & kSelect) && org2n[org2::AutoSelNewFgr]) {
    FgrGlobManipul_Sel_Set(f);
    if (after & kUniform) IFC_UniSetMix(f);
    if (after & kPlatoDecor) {
      // The decor flag becomes 1 for a setting of exactly 1 and 0 for anything else; the colour
      // setting on the next line is passed unchanged.
      IFC_UniSetDkr(f, org2n[org2::NewFgrDkr_Spec] == 1 ? 1 : 0, FgrGlob_DkrShab);
      IFC_UniSetClr(f, org2n[org2::NewFgrClr_Spec], FgrGlob_ClrShab);
    }
  }
  if (after & kGround) IFC_UniForceOpora(f);
  // One call serves both flags and comes after the grounding, so it sees the figure as the ground
  // step left it.
  if (after & (kGround | kAngles)) Fgr_UpdAfterEditorTurn(f, 1);
}

// Adapts the three-argument Kub_AddNew to the two-argument factory signature; the version is read
// at the moment of the call.
int KubFactory(int kind, int colour) { return Kub_AddNew(kind, colour, org2n[org2::Add_KubVers]); }

// Little-endian int32 at offset of the tape; 0 past its end.
int32_t TapeInt(const ByteLenta& t, unsigned offset) {
  if (t.data == nullptr || offset + 4 > t.size) return 0;
  uint32_t v = 0;
  // Runs from the highest byte down, so bytes 86 00 00 00 (hex) give 0x86, which is 134, on any
  // host byte order.
  for (int i = 3; i >= 0; --i) v = v << 8 | t.data[offset + unsigned(i)];
  int32_t r;
  // Copies the bit pattern instead of converting the value, so FF FF FF FF comes back as -1.
  std::memcpy(&r, &v, 4);
  return r;
}

// Box-local point l of the admin into the world, the linked figure set there
// and put on the ground.
void PlaceLinked(t_Fgr* admin, t_Fgr* f, const mV3& l, int withFrustum) {
  f->SetPos(admin->obb.PointToGlobal(l));
  InitFromCode_SetToOpora(f, withFrustum);
}
// The figure linked at slot; a dead one is unlinked and nullptr comes back.
t_Fgr* LiveLink(t_Fgr* admin, int slot) {
  t_Fgr* f = admin->pLink[slot];
  if (f != nullptr && f->n[n_Fgr_Status] == 0) {
    admin->Clear_pLink(slot);
    return nullptr;
  }
  return f;
}

}  // namespace

void _Edit_Sbor::TryAddIn_i1_m0() {
  TryAddIn(org2::AddIn_i1_m0, org2::Add_i1Vers, 0, i1_m0, i1_m0_AddNew,
           kCount | kSelect | kUniform | kGround, nullptr);
}
void _Edit_Sbor::TryAddIn_Zon() {
  TryAddIn(org2::AddIn_Zon, org2::Add_ZonPreset, 0, Zon, Zon_AddNew,
           kCount | kSelect | kUniform | kGround, nullptr);
}
// Returns the slot of the new figure, or 0 when no request was carried out or the factory failed.
int _Edit_Sbor::TryAddIn_Kub() {
  int made = 0;
  TryAddIn(org2::AddIn_Kub, org2::AddKubikColor, 1, Kub, KubFactory, kCount | kSelect, &made);
  return made;
}
void _Edit_Sbor::TryAddIn_Fish() {
  TryAddIn(org2::AddIn_Fish, org2::Add_FishPreset, 0, Fish, Fish_AddNew,
           kCount | kSelect | kUniform, nullptr);
}
void _Edit_Sbor::TryAddIn_Plato() {
  TryAddIn(org2::AddIn_Plato, org2::Add_PlatoProc, 1, Plato, Plato_AddNew, kSelect | kPlatoDecor,
           nullptr);
}
void _Edit_Sbor::TryAddIn_Holm() {
  TryAddIn(org2::AddIn_Holm, org2::Add_HolmVers, 0, Holm, Holm_AddNew, kSelect | kUniform, nullptr);
}
void _Edit_Sbor::TryAddIn_FgrWarFly() {
  TryAddIn(org2::AddIn_FgrWarFly, org2::Add_WarFlyVers, 0, FgrWarFly, FgrWarFly_AddNew,
           kSelect | kUniform | kAngles, nullptr);
}
void _Edit_Sbor::TryAddIn_Fgr_Vr1() {
  TryAddIn(org2::AddIn_Fgr_Vr1, org2::Add_FgrVr1Vers, 0, Fgr_Vr1, Fgr_Vr1_AddNew,
           kSelect | kUniform | kAngles, nullptr);
}
// The steps share one AddNormUse. The first that passes its checks spends it, and later requests
// then wait with their entries intact unless it is raised again, so this order is also the
// priority.
void _Edit_Sbor::TryAddIn_All() {
  TryAddIn_i1_m0();
  TryAddIn_Zon();
  TryAddIn_Kub();
  TryAddIn_Fish();
  TryAddIn_Plato();
  TryAddIn_Holm();
  TryAddIn_FgrWarFly();
  TryAddIn_Fgr_Vr1();
}

int _Edit_Sbor::LastAdminAutoLinkOK() {
  return FgrGlobManipul_LastAdmin != nullptr ? FgrGlobManipul_LastAdmin->LinkFreeNom() : 0;
}

void LoadFgrToEditor1() { LoadFgrToEditor1Priv(); }

void LoadFgrToEditor1Priv() {
  SetFileName00(Loadbinfgr_path);
  if (!OpenFileDlg()) return;
  const std::string path = GlobalFileName00.s;
  // Remembered before the contents are checked, so the next dialog starts from this path even if
  // the file is rejected below.
  Loadbinfgr_path = path;
  ByteLenta tape;
  if (!GetByteLenta(tape, path, "", "", 0)) return;
  // Head of a single-figure file: length, 0, the int count 134, then n[0..].
  if (tape.size < 12 + 4 * (n_Fgr_VVodaID + 1)) return;
  if (TapeInt(tape, 4) != 0 || TapeInt(tape, 8) != n_Fgr_Last + 1) return;
  Fgr_xLineika* c = nullptr;
  // The ints start at byte 12, so n[k] lies at 12 + 4 * k. The collection must be known before a
  // slot can be taken, which is why the tape is read ahead of LoadBin.
  switch (TapeInt(tape, 12 + 4 * n_Fgr_VVodaID)) {
    case VVodaID_Plato: c = &Plato; break;
    case VVodaID_i1_m0: c = &i1_m0; break;
    case VVodaID_Zon: c = &Zon; break;
    case VVodaID_Kub: c = &Kub; break;
    case VVodaID_Fish: c = &Fish; break;
    case VVodaID_Holm: c = &Holm; break;
    case VVodaID_FgrWarFly: c = &FgrWarFly; break;
    default: return;
  }
  t_Fgr* f = c->GetNearFreeSlot_(1);
  if (f == nullptr || !f->LoadBin(path, "")) return;
  if (f->n[n_Fgr_Fru_ax] != 1) f->n[n_Fgr_Fru_ax] = 0;
  // Must precede the selection below: it may measure from the currently selected figure, which has
  // to be the old one and not the figure just loaded.
  LoadFgrToEditor1_SetPos(f);
  if (org2n[org2::AutoSelNewFgr]) FgrGlobManipul_Sel_Set(f);
  f->ClearLogIndexPlusLinks(1);
}

void LoadFgrToEditor1_SetPos(t_Fgr* f) {
  if (f == nullptr) return;
  mV3 p = SpawnItemPivot;
  if (FgrGlobManipul_Sel != nullptr && org2n[org2::NewFgrPos_OldSel] > 0)
    p = FgrGlobManipul_Sel->Pos(1) + mV3(orgFn[51], orgFn[52], orgFn[53]);
  // The oriented box and the axis-aligned one keep separate positions, so both are moved to the
  // same point.
  f->obb.pos = p;
  f->box.SinhroToPivot(p.x, p.y, p.z);
}

void GorizPosOnOkruj2(float r, float ratio, float angle, int count, int place, float& x, float& y,
                      float& z) {
  if (count > 180) count = 180;
  if (count < 1) count = 1;
  if (place < 1) place = 1;
  if (ratio < 0.01f) ratio = 0.01f;
  // Places count from 1 and stop at count; 0.01745 turns degrees into radians. With count 4, place
  // 2 and angle 0, t is 90 * 0.01745 = 1.5705, which puts x near 0 and z near R.
  const float t = (360.f / float(count)) * 0.01745f * float((count < place ? count : place) - 1) +
                  angle * 0.01745f;
  const float R = r < 1 ? 1 : r;
  // Ratio ends up between 0.01 and 1, so x can be squeezed but not stretched, and z keeps the full
  // radius.
  x = std::cos(t) * (ratio < 1 ? ratio : 1) * R;
  y = 0;
  z = R * std::sin(t);
}

void GorizPosOnOkruj(mV3 centre, float r, float angle, int count, int place, float& x, float& y,
                     float& z) {
  GorizPosOnOkruj2(r, 1, angle, count, place, x, y, z);
  x += centre.x;
  y = centre.y;
  z += centre.z;
}

void TryRadialAdmin1(t_Fgr* admin, int withFrustum) {
  if (admin == nullptr || admin->n[n_Fgr__Wrk] != wrk_OnlyDekor) return;
  if (admin->n[59] > 0) {
    TryRadialAdmin1_Line(admin, withFrustum);
    return;
  }
  // Here the slot number is the place, so an empty slot leaves a gap in the circle. Slots above
  // n[56] all land on the last place, because the place is clamped to the count.
  const int count = admin->n[56];
  if (count <= 0) return;
  admin->DoAngles();
  // n[57] holds thousandths: 500 flattens x to half, and 0 ends at the 0.01 minimum.
  const float ratio = float(admin->n[57]) / 1000.f;
  const float yaw = admin->n[58] > 0 ? admin->nf[nf_Fgr_RotY] : 0;
  for (int slot = 1; slot <= 12; ++slot) {
    t_Fgr* f = LiveLink(admin, slot);
    if (f == nullptr) continue;
    mV3 l;
    GorizPosOnOkruj2(admin->nf[nf_Fgr_FreeRadius], ratio, yaw, count, slot, l.x, l.y, l.z);
    PlaceLinked(admin, f, l, withFrustum);
  }
}

void TryRadialAdmin1_Line(t_Fgr* admin, int withFrustum) {
  if (admin == nullptr || admin->n[n_Fgr__Wrk] != wrk_OnlyDekor || admin->n[59] <= 0) return;
  admin->DoAngles();
  // k is the position along the row and i counts figures in the current group. Both advance for
  // live links alone, so unlike the circle, empty slots leave no gap.
  int k = 0, i = 0;
  for (int slot = 1; slot <= 12; ++slot) {
    t_Fgr* f = LiveLink(admin, slot);
    if (f == nullptr) continue;
    const mV3 l(admin->nf[nf_Fgr_FreeRadius] + float(admin->n[59] * k), 0, 0);
    ++k;
    ++i;
    // The extra gap applies from the next figure on. With radius 5, n[59] = 10, n[60] = 3 and
    // n[61] = 2, the x values run 5, 15, 25, then 55, 65, 75.
    if (admin->n[60] > 0 && i >= admin->n[60]) {
      i = 0;
      k += admin->n[61];
    }
    PlaceLinked(admin, f, l, withFrustum);
  }
}
