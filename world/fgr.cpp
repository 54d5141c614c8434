// The figure record: construction, clearing, the core queries and setters.
#include "world/fgr.h"

#include <cstring>

#include "app/zormodes.h"
#include "world/arena.h"
#include "world/fgrgrid.h"
#include "world/placement.h"

// Implements the figure record, which keeps its state in an integer array n and a float array nf,
// both addressed by named indexes, plus an oriented box obb and a second box. Construction runs
// ClearAll, which zeroes the arrays before setting the few values that do not start at zero.
// SetPos, AllGab_Mult and CopyBaseFrom bring both boxes into line and then call FgrGrid_Touch,
// whereas SetGabar and DoSinhroHalfs change just the oriented box. The copy methods take over
// another figure's data but leave out fields the receiver must keep.
const t_WrkName WrkNameTable[WrkName_Klv] = {
    {wrk_Zero, "Zero"}, {wrk_Koleso, "Koleso"}, {wrk_Oblomok, "Oblomok"}, {wrk_Smoke, "Smoke"},
    {wrk_Pr1, "Pr1"}, {wrk_Pr2, "Pr2"}, {wrk_OnlyDekor, "OnlyDekor"}, {wrk_Soplo, "Soplo"},
    {wrk_DekorFly, "DekorFly"}, {wrk_WarFly, "WarFly"}, {wrk_WarBall, "WarBall"},
    {wrk_GromBall, "GromBall"}, {wrk_WayWFly, "no_name"}, {wrk_MainCar, "MainCar"},
    {wrk_MainVert, "MainVert"}, {wrk_Snar, "Snar"}, {wrk_Bomb, "Bomb"},
    {wrk_PowerSnar, "PowerSnar"}, {wrk_Missile, "Missile"}, {wrk_SnarV1, "SnarV1"},
    {wrk_LZon, "LZon"}, {wrk_Vrag1, "Vrag1"}, {wrk_Spawner, "Spawner"},
    {wrk_VragPushka, "VragPushka"}, {wrk_VragWalker, "VragWalker"}, {wrk_SpawnerCiv, "SpawnerCiv"},
    {wrk_AnCar, "AnCar"}, {wrk_Kubik, "Kubik"}, {wrk_Kubik_Rnd, "Kubik_Rnd"},
    {wrk_Kubik_Spring, "Kubik_Spring"}, {wrk_Kubik_UniK, "Kubik_UniK"},
    {wrk_Kubik_Harvi, "Kubik_Harvi"}, {wrk_Patrons, "Patrons"}, {wrk_Medals, "Medals"},
    {wrk_Stolb, "Stolb"}, {wrk_WallOBB, "WallOBB"}, {wrk_Sfer, "Sfer"}, {wrk_Konus, "Konus"},
    {wrk_Plato, "Plato"}, {wrk_TelePort, "TelePort"}, {wrk_GabarNorm, "GabarNorm"},
    {wrk_GabarMini, "GabarMini"}, {wrk_GabarKlin, "GabarKlin"}, {wrk_GabarBriket, "GabarBriket"},
    {wrk_GabarBolt, "GabarBolt"}, {wrk_GabarStop, "GabarStop"}, {wrk_StaRace1, "StaRace1"},
    {wrk_LapGate, "LapGate"}, {wrk_Trampa, "Trampa"}, {wrk_KustLug, "KustLug"},
    {wrk_Sektor, "Sektor"}, {wrk_FishTarget, "FishTarget"}, {wrk_FishPoint, "FishPoint"},
    {wrk_Flare, "Flare"}
};

t_Fgr::t_Fgr() : sizeN(n_Fgr_Last_sz), sizeNF(nf_Fgr_Last_sz) { ClearAll(); }

void t_Fgr::Clear_n() { std::memset(n, 0, sizeof n); }
void t_Fgr::Clear_nf() { std::memset(nf, 0, sizeof nf); }

// Zeroing has to come first: ZvKan then becomes -1 and ResetBase sets ZeroVel to 1, and a later
// Clear_n would wipe both.
void t_Fgr::ClearAll() {
  Clear_n();
  Clear_nf();
  n[n_Fgr_ZvKan] = -1;
  ResetBase();
  ClearLogIndexPlusLinks(1);
  Reset_mpSvet();
  reserveF = fallStep = speed = 0;
  velTimer = auraPart = reserveI = 0;
}

void t_Fgr::ResetBase() {
  basePos.set(0, 0, 0);
  obb.Set(basePos, mV3(1, 1, 1), mV3(1, 1, 1));
  n[n_Fgr_ZeroVel] = 1;
}

void t_Fgr::Reset_mpSvet() {
  for (t_Svet*& s : mpSvet) s = nullptr;
}

// Entry 0 is the parent link, which Pos uses; passing 0 keeps it and clears entries 1 to 12. The
// log index is reset either way.
void t_Fgr::ClearLogIndexPlusLinks(int withParent) {
  logIndex = 0;
  for (int i = withParent ? 0 : 1; i <= 12; ++i) {
    pLink[i] = nullptr;
    idLink[i] = 0;
  }
}

int t_Fgr::isOK_Gate(int gate) {
  // Gates count as open in the editor, whatever the arena switches say; an unknown gate number is
  // open too.
  if (AktivIPPI_ResidentOfEditor()) return 1;
  switch (gate) {
    case 1: return ArenV[1].NaviOn != 0;
    case 2: return ArenV[1].AntiOn != 0;
    case 3: return ArenV[1].VragiOn != 0;
    default: return 1;
  }
}

int t_Fgr::WrkAsAdmin() const {
  return n[n_Fgr__Wrk] == wrk_OnlyDekor &&
         (n[n_Fgr_VersWrkIFC] == 2 || n[n_Fgr_VersWrkIFC] == 3);
}

int t_Fgr::isYdoZon() const {
  return n[n_Fgr_LogRKapkan] > 0 && n[n_Fgr_LogRCase] < 0 && n[n_Fgr_u2_] > 0;
}

// Reading the request also uses it up: the first call after it is set returns 1, the next returns
// 0.
int t_Fgr::TryIgnorRender() {
  if (n[n_Fgr_IgnorRender] <= 0) return 0;
  n[n_Fgr_IgnorRender] = 0;
  return 1;
}

int t_Fgr::underSun1() const { return n[n_Fgr_SvetMesh1] == 1 && n[n_Fgr_UnderSun] == 1; }

// For a linked figure obb.pos is relative to the parent, so a nonzero world converts it; otherwise
// the stored value is returned as is.
mV3 t_Fgr::Pos(int world) const {
  if (world && pLink[0] != nullptr) return PointFromParent(obb.pos, pLink[0]);
  return obb.pos;
}

void t_Fgr::SetPos(float x, float y, float z) { SetPos(mV3(x, y, z)); }

void t_Fgr::SetPos(const mV3& p) {
  // Must run before obb.pos changes, since it saves the previous world position. The new p is
  // stored unconverted, so for a linked figure it is in the parent's frame.
  basePos = Pos(1);
  obb.pos = p;
  box.SinhroToPivot(p.x, p.y, p.z);
  n[n_Fgr_ZeroVel] = 1;
  FgrGrid_Touch(this);
}

void t_Fgr::SetGabar(float w, float h, float d) { obb.SetHalfs(mV3(w / 2, h / 2, d / 2)); }

void t_Fgr::AllGab_Mult(float k) {
  // Tiny, zero and negative factors are ignored, so the boxes cannot collapse or turn inside out.
  if (k < 0.0001f) return;
  const mV3 old = obb.gbr;
  obb.SetHalfs(old * k);
  // Box halves come from the oriented box, not from their own old values: with halves of 10 and k
  // 2, both end at 20.
  box.SetHalfs(old.x * k, old.y * k, old.z * k);
  nf[nf_Fgr_FreeRadius] *= k;
  FgrGrid_Touch(this);
}

void t_Fgr::DoSinhroHalfs() { obb.SetHalfs(mV3(box.hx, box.hy, box.hz)); }

void t_Fgr::CopyBaseFrom(const t_Fgr* other) {
  if (other == nullptr) return;
  obb.m = other->obb.m;
  obb.SetHalfs(other->obb.gbr);
  obb.base = other->obb.base;
  box = other->box;
  // Copying the box also brought the other figure's centre, so it is moved back to this figure's
  // own position.
  box.SinhroToPivot(obb.pos.x, obb.pos.y, obb.pos.z);
  FgrGrid_Touch(this);
  if (n[n_Fgr__Wrk] == wrk_LZon || n[n_Fgr__Wrk] == wrk_WallOBB) Fgr_TryUpdateBoxForOBB(this, 1);
}

int t_Fgr::CopyOther_n_IgnorYch(int i, const t_Fgr* other) {
  if (i == n_Fgr_Fru_by || i == n_Fgr_Fru_cz || i == n_Fgr_BlendBox || i == n_Fgr_ShadowFanAgent)
    return 1;
  // This field is copied just when the source holds 1; otherwise the receiver keeps its own value.
  if (i == n_Fgr_Fru_ax) return other->n[n_Fgr_Fru_ax] != 1;
  return 0;
}

int t_Fgr::CopyOther_nf_IgnorYch(int i) {
  return (i >= nf_Fgr_OldRotX && i <= nf_Fgr_OldRotZ) ||
         (i >= nf_Fgr_XShadowGbr && i <= nf_Fgr_Y4_Shadow);
}

void t_Fgr::CopyOther_n(const t_Fgr* other) {
  if (other == nullptr) return;
  for (int i = 0; i <= n_Fgr_Last; ++i)
    if (!CopyOther_n_IgnorYch(i, other)) n[i] = other->n[i];
}

void t_Fgr::CopyOther_nf(const t_Fgr* other) {
  if (other == nullptr) return;
  const int wall = other->n[n_Fgr__Wrk] == wrk_WallOBB;
  for (int i = 0; i <= nf_Fgr_Last; ++i) {
    if (i <= nf_Fgr_RotZ) {
      // Saves this figure's rotation before it may be replaced, relying on the rotation fields
      // being the first indexes, up to RotZ. The rotation itself is taken over from walls alone.
      // The saved values survive the rest of the loop because CopyOther_nf_IgnorYch excludes them.
      nf[nf_Fgr_OldRotX + i] = nf[i];
      if (wall) nf[i] = other->nf[i];
    } else if (!CopyOther_nf_IgnorYch(i)) {
      nf[i] = other->nf[i];
    }
  }
}
