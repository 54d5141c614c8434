// The figure collections: slot claiming, the per-frame passes and the queries.
#include "world/lineika.h"

#include <GL/gl.h>

#include <new>

#include "app/keys.h"
#include "app/mainloop.h"
#include "app/zormodes.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/light.h"
#include "render/mdlgru.h"
#include "render/viewport.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/fgrgrid.h"
#include "world/fgrnames.h"
#include "world/ifc.h"

namespace {

// The figure's box re-centred on its world position against b, tolerance 0.001.
inline int WorldBoxOverlaps(const t_Fgr* f, const Box0* b) {
  // A figure without a parent keeps its world position in obb.pos. With a parent in pLink[0] the
  // stored position cannot be compared directly, so Pos(1) supplies the world one. The centre
  // stored in f->box is ignored; only its half sizes are used.
  float x = f->obb.pos.x, y = f->obb.pos.y, z = f->obb.pos.z;
  if (f->pLink[0] != nullptr) {
    const mV3 w = f->Pos(1);
    x = w.x;
    y = w.y;
    z = w.z;
  }
  const Box0& o = f->box;
  // Boxes that merely touch do not count. With half sizes 1 and 2, a distance of 2.99 overlaps,
  // while 3.0 gives 3.001 > 3 and is rejected.
  if (gt3D::Absolute(x - b->x) + 0.001f > o.hx + b->hx) return 0;
  if (gt3D::Absolute(z - b->z) + 0.001f > o.hz + b->hz) return 0;
  if (gt3D::Absolute(y - b->y) + 0.001f > o.hy + b->hy) return 0;
  return 1;
}

}  // namespace

// Initialised by a constant, so it is already zero when collections defined as globals in other
// files run their constructors and add to it.
int GeneralSumVVodSlots = 0;
t_Fgr* wpFgr_Big[wpFgr_Big_Last + 1];
int wpFgr_Big_Now = 0;

Fgr_xLineika::Fgr_xLineika(unsigned short cap, const char* nm)
    : capacity(cap), fgr(nullptr), name(nm), cursor(1), mdlGru(0) {
  fgr = new (std::nothrow) t_Fgr[capacity + 1];
  // A failed allocation leaves fgr null and capacity 0. The methods below test fgr before touching
  // a slot, so the object stays usable as an empty collection until the program ends.
  if (fgr == nullptr) {
    capacity = 0;
    Main_Done = 1;
    return;
  }
  GeneralSumVVodSlots += capacity + 1;
}

Fgr_xLineika::~Fgr_xLineika() { delete[] fgr; }

int Fgr_xLineika::LiveKlv() const {
  // Counts negative statuses too, whereas the free-slot searches treat anything below 1 as free.
  // The result is therefore not simply capacity minus the free slots.
  int k = 0;
  for (int i = 0; fgr != nullptr && i <= capacity; ++i) k += fgr[i].n[n_Fgr_Status] != 0;
  return k;
}

void Fgr_xLineika::ClearSlots() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) fgr[i].ClearAll();
  cursor = 1;
  ++kindChanges;
}

// Searches from slot 1, which leaves 0 free to mean "none". The search itself writes no status:
// the caller must set a positive one, or the next search can hand out the same slot again.
int Fgr_xLineika::GetNearFreeSlot(int clear) {
  if (fgr == nullptr) return 0;
  for (int i = 1; i <= capacity; ++i) {
    if (fgr[i].n[n_Fgr_Status] < 1) {
      if (clear) fgr[i].ClearAll();
      ++kindChanges;
      // The caller is about to fill the slot, so whatever the grid knows about it goes out of date
      // now.
      if (FgrGrid* g = FgrGrid_Active(this)) g->MarkDirty(i);
      return i;
    }
  }
  return 0;
}

t_Fgr* Fgr_xLineika::GetNearFreeSlot_(int clear) {
  const int i = GetNearFreeSlot(clear);
  return i > 0 ? &fgr[i] : nullptr;
}

void Fgr_xLineika::nextFree() {
  ++cursor;
  if (cursor > capacity) cursor = 1;
}

int Fgr_xLineika::resultFree() {
  // The slot is read before the cursor advances, so the caller gets the slot found and the next
  // search starts after it.
  const int r = cursor;
  nextFree();
  return r;
}

int Fgr_xLineika::GetNextFreeSlot(int clear) {
  if (fgr == nullptr || capacity < 1) return 0;
  if (cursor < 1 || cursor > capacity) cursor = 1;
  int found = fgr[cursor].n[n_Fgr_Status] <= 0;
  // At most one full lap. With capacity 4, cursor 3 and slots 3 and 4 live, the cursor goes 4,
  // then 1; if slot 1 is free it is returned and the cursor ends at 2. When all are taken, the lap
  // brings the cursor back to where it began.
  for (int k = 0; !found && k < capacity; ++k) {
    nextFree();
    found = fgr[cursor].n[n_Fgr_Status] <= 0;
  }
  if (!found) return 0;
  if (clear > 0) fgr[cursor].ClearAll();
  ++kindChanges;
  if (FgrGrid* g = FgrGrid_Active(this)) g->MarkDirty(cursor);
  return resultFree();
}

t_Fgr* Fgr_xLineika::GetNextFreeSlot_p(int clear) {
  const int i = GetNextFreeSlot(clear);
  return i > 0 ? &fgr[i] : nullptr;
}

void Fgr_xLineika::_Update() {
  if (fgr == nullptr) return;
  FgrGrid* g = FgrGrid_Active(this);
  // Updates may claim slots in this same collection. A usable figure put in a higher slot is still
  // reached by this pass; one put in a lower slot waits for the next call.
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr* f = &fgr[i];
    if (f->isOK()) {
      f->Reset_mpSvet();
      // The figure moves during its update: a candidate of every query
      // until it is listed again after it. A grid not yet listed this step
      // lists it as it is at its first query and marks it then.
      if (g != nullptr && !g->stale) g->MarkDirty(i);
      // Sampled before the update because it may change the figure's kind, kill it or revive it;
      // the comparison afterwards turns such a change into a kindChanges step.
      const int kind = f->n[n_Fgr__Wrk], live = f->n[n_Fgr_Status] > 0;
      updating = i;
      t_Fgr::_MainUpdate(f);
      updating = -1;
      if (f->n[n_Fgr__Wrk] != kind || (f->n[n_Fgr_Status] > 0) != live) ++kindChanges;
      FgrGrid_FlushAll();
    } else if (f->n[n_Fgr_UpdateWay] < 0) {
      f->n[n_Fgr_UpdateWay] = 0;
    }
  }
}

void Fgr_xLineika::_DrawVV(int mode) {
  if (mode == 2)
    DrawPlato1();
  else if (mode != 4 || AktivIPPI_ResidentOfEditor())
    Draw01();
}

void Fgr_xLineika::UniDrawRoot(t_Fgr* f) {
  // Outside the editor a figure must pass isOK. In the editor a positive status is enough, so
  // inactive figures can still be shown, either plainly while nsMKeys::n[32] is set or through a
  // colour mask when help lines are on.
  if (!AktivIPPI_ResidentOfEditor()) {
    if (f->isOK()) t_Fgr::Draw(f);
    return;
  }
  if (f->n[n_Fgr_Status] <= 0) return;
  if (f->n[n_Fgr_Active] != 0 || nsMKeys::n[32]) {
    t_Fgr::Draw(f);
  } else if (org2n[org2::DrawEditHelpLines]) {
    GetOffNextColorMaskForEdit();
    t_Fgr::Draw(f);
    // The colour mask is global GL state; without this reset, everything drawn later would keep
    // the mask of this figure.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
}

void Fgr_xLineika::Draw01() {
  if (fgr == nullptr) return;
  StartOfClearDraw1();
  GlobPriv_FgrPartVBO = 1;
  RenderSys2::Bind_MGru(mdlGru, org2n[org2::ManualZapretVBO]);
  // Any non-zero TryIgnorRender skips the figure here, while DrawPlato1 skips it on exactly 1. A
  // figure answering 2, for instance, is drawn by the platform pass but not by this one.
  for (int i = 0; i <= capacity; ++i)
    if (!fgr[i].TryIgnorRender()) UniDrawRoot(&fgr[i]);
  RenderSys2::BindClear_MGru();
}

void Fgr_xLineika::DrawPlato1() {
  if (fgr == nullptr) return;
  StartOfClearDraw1();
  Bind_Plato88();
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].TryIgnorRender() != 1) UniDrawRoot(&fgr[i]);
  BindClear_Plato88();
}

void Fgr_xLineika::TryFrustum() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].isOK()) fgr[i].TryFrustumProc();
}

void Fgr_xLineika::Do_NaborSvetik() {
  if (fgr == nullptr) return;
  // NowIn_masSvetik is used as the index of the last light, not a count, hence the inclusive loop
  // below and the cap at 300.
  int last = NowIn_masSvetik;
  if (last > 300) last = 300;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr* f = &fgr[i];
    if (!f->isOK() || f->n[n_Fgr_SvetMesh1] != 1 || !f->inKameraOptimBox()) continue;
    int k = 0;
    // The first eight matching lights in array order win, not the nearest eight. With three
    // matches, entries 3 to 7 are set to null, so no pointer from an earlier pass survives.
    for (int s = 0; s <= last && k < 8; ++s)
      if (f->isUnderSvetik(&masSvetik[s])) f->mpSvet[k++] = &masSvetik[s];
    while (k < 8) f->mpSvet[k++] = nullptr;
  }
}

namespace {

// Whether segment a-b hits figure f in the first-hit search; seg is the box
// the segment spans.
int SegmentHits(t_Fgr* f, const t_Fgr* mover, const mV3& a, const mV3& b, const Box0& seg) {
  // The cheap rejections come first: the mover itself, unusable figures, ghost kinds, then the box
  // test. Only the survivors reach the shape tests.
  if (f == mover || !f->isOK()) return 0;
  const int kind = f->n[n_Fgr__Wrk];
  if (Wrks_GhostBody(static_cast<unsigned short>(kind))) return 0;
  if (!WorldBoxOverlaps(f, &seg)) return 0;
  // Some shape tests receive these copies, so a and b stay as the caller passed them.
  mV3 sa = a, sb = b;
  // The kind picks the shape tested: sphere, cone-like body, oriented box or, for kinds not named,
  // the pyramid test. A wrk_Trampa figure never blocks a segment.
  switch (kind) {
    case wrk_WarFly: case wrk_WarBall: case wrk_GromBall: case wrk_Sfer:
      return gt3D::_TriugSferPere(a, b, VPlusY(a, 1), f->Pos(1), f->nf[nf_Fgr_FreeRadius]);
    case wrk_VragPushka: case wrk_Konus: case wrk_TelePort: case wrk_GabarKlin:
      return Pere_FgrKonPlus(f, sa, sb, 1, 0);
    case wrk_VragWalker: case wrk_Stolb: case wrk_GabarNorm:
      return Pere_FgrKonPlus(f, sa, sb, 0, 10);
    case wrk_WallOBB: case wrk_GabarStop:
      return f->obb.OtrezPere_OBB_Triugs(a, b);
    case wrk_Trampa:
      return 0;
    default:
      return Pere_FgrPiramid(f, 10, sa, sb);
  }
}

// Whether figure f goes into the big candidate list for box b.
inline int ListsFor(const t_Fgr* f, const Box0* b) {
  // Free slots first, then the box, then the rest of the test: the record
  // is large and most live figures lie outside the box.
  if (f->n[n_Fgr_Status] <= 0 || !WorldBoxOverlaps(f, b)) return 0;
  return f->isOK() && f->n[n_Fgr_IgnorCDTest] == 0;
}

// Holds the plain scan's entries at the same positions as wpFgr_Big, so that the grid's list can
// be compared entry by entry.
t_Fgr* gCheckList[wpFgr_Big_Last + 1];

}  // namespace

int Fgr_xLineika::FirstPereWithOtrez(const t_Fgr* mover, const mV3& a, const mV3& b) {
  if (fgr == nullptr) return -1;
  Box0 seg;
  seg.SetFromDia(a.x, a.y, a.z, b.x, b.y, b.z);
  FgrGrid* g = FgrGrid_Active(this);
  // The grid narrows the search to its candidates. With no active grid, or when Query returns 0,
  // the plain loop at the end tests all slots instead.
  if (g != nullptr && g->Query(&seg)) {
    int hit = -1;
    // Stops at the first candidate hit, which is a matter of slot order and not of distance from
    // a.
    for (int k = 0; k < g->candN && hit < 0; ++k)
      if (SegmentHits(&fgr[g->cand[k]], mover, a, b, seg)) hit = g->cand[k];
    // The check repeats the search over all slots and counts a disagreement, but the grid's answer
    // is still the one returned.
    if (FgrGrid_Check) {
      int scan = -1;
      for (int i = 0; i <= capacity && scan < 0; ++i)
        if (SegmentHits(&fgr[i], mover, a, b, seg)) scan = i;
      if (scan != hit) ++FgrGrid_CheckMismatch;
    }
    return hit;
  }
  for (int i = 0; i <= capacity; ++i)
    if (SegmentHits(&fgr[i], mover, a, b, seg)) return i;
  return -1;
}

int Fgr_xLineika::ListForBox0_wpFgr_Big(const Box0* b, int skipFrom, int skipTo) {
  // Entries are appended after those already listed, so several collections can be gathered into
  // one list. The count must be zeroed before the first of them.
  if (wpFgr_Big_Now < 0) wpFgr_Big_Now = 0;
  if (fgr == nullptr || b == nullptr) {
    if (wpFgr_Big_Now > wpFgr_Big_Last) return 2;
    wpFgr_Big[wpFgr_Big_Now] = nullptr;
    return wpFgr_Big_Now ? 1 : 0;
  }
  if (skipTo > capacity) skipTo = capacity;
  // An empty or reversed range means no skipping; -1 never equals a slot number, so ListScan then
  // visits everything.
  if (skipFrom >= skipTo) skipFrom = -1;
  const int from = wpFgr_Big_Now;
  int scanResult = -1, scanNow = 0;
  if (skipFrom < 0 && FgrGrid_Active(this) != nullptr && FgrGrid_Check) {
    // The reference scan writes into the real list, so its entries are copied aside and the count
    // is rewound before the grid fills the same places.
    scanResult = ListScan(b, skipFrom, skipTo);
    scanNow = wpFgr_Big_Now;
    for (int i = from; i < scanNow; ++i) gCheckList[i] = wpFgr_Big[i];
    wpFgr_Big_Now = from;
  }
  // A call with a skip range bypasses the grid and always takes the plain scan.
  FgrGrid* g = skipFrom < 0 ? FgrGrid_Active(this) : nullptr;
  if (g == nullptr || !g->Query(b)) return ListScan(b, skipFrom, skipTo);
  // Slot 0 is always visited, so a list full on entry ends the call.
  int result = 2;
  if (wpFgr_Big_Now <= wpFgr_Big_Last) {
    int k = 0;
    for (; k < g->candN; ++k) {
      t_Fgr* f = &fgr[g->cand[k]];
      if (!ListsFor(f, b)) continue;
      wpFgr_Big[wpFgr_Big_Now++] = f;
      // Leaving by break keeps k below candN even if this was the last candidate, so the result
      // stays 2 and no terminator is written past the array. ListScan also returns 2 when its last
      // slot fills the list.
      if (wpFgr_Big_Now > wpFgr_Big_Last) break;
    }
    if (k == g->candN) {
      wpFgr_Big[wpFgr_Big_Now] = nullptr;
      // The answer covers the whole list: 1 can come from entries of an earlier call even if this
      // one added nothing.
      result = wpFgr_Big_Now ? 1 : 0;
    }
  }
  if (scanResult >= 0) {
    int same = scanResult == result && scanNow == wpFgr_Big_Now;
    for (int i = from; same && i < scanNow; ++i) same = gCheckList[i] == wpFgr_Big[i];
    if (!same) ++FgrGrid_CheckMismatch;
  }
  return result;
}

int Fgr_xLineika::ListScan(const Box0* b, int skipFrom, int skipTo) {
  for (int i = 0; i <= capacity; ++i) {
    // Jumps over the range and tests skipTo itself in the same round: with 10 and 20, slot 9 is
    // followed by 20.
    if (i == skipFrom) i = skipTo;
    if (wpFgr_Big_Now > wpFgr_Big_Last) return 2;
    t_Fgr* f = &fgr[i];
    if (!ListsFor(f, b)) continue;
    wpFgr_Big[wpFgr_Big_Now++] = f;
    if (wpFgr_Big_Now > wpFgr_Big_Last) return 2;
  }
  wpFgr_Big[wpFgr_Big_Now] = nullptr;
  return wpFgr_Big_Now ? 1 : 0;
}

int Fgr_xLineika::KubVVodaPereKub(const t_Fgr* f) {
  if (f == nullptr || fgr == nullptr) return 0;
  for (int i = 0; i <= capacity; ++i) {
    const t_Fgr* o = &fgr[i];
    if (o == f || !o->isOK()) continue;
    const int kind = o->n[n_Fgr__Wrk];
    if (kind == wrk_WallOBB || Wrks_GhostBody(static_cast<unsigned short>(kind))) continue;
    const float tol = kind == wrk_Kubik ? 1.0f : 2.0f;
    // Compares the boxes as stored, without the re-centring done by WorldBoxOverlaps. A wrk_Kubik
    // gets tolerance 1, other kinds 2.
    if (gt3D::Box0_PereBox0(&o->box, &f->box, tol)) return 1;
  }
  return 0;
}

int Fgr_xLineika::PointInYdoZon(const mV3& point) {
  if (fgr == nullptr) return 0;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr* f = &fgr[i];
    if (!f->isOK() || f->n[n_Fgr__Wrk] != wrk_LZon || f->n[n_Fgr_LifeStep] == -1) continue;
    // The first matching zone decides the answer; later zones are not tried even when the point
    // lies outside this one.
    if (f->isYdoZon()) return f->PointInLogRKapkan(point);
  }
  return 0;
}

int Fgr_xLineika::PointXZ_InAnyActiveGabarBox(float x, float z) {
  if (fgr == nullptr) return 0;
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].isOK() && Box0_PointInTop2D(x, z, &fgr[i].box)) return 1;
  return 0;
}

void Fgr_xLineika::SetZnaN_IfPereSfer(int index, int value, const mV3& point, float radius) {
  // The index goes straight into n[], so values outside 0..n_Fgr_Last are refused before any
  // figure is written.
  if (fgr == nullptr || index < 0 || index > n_Fgr_Last) return;
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].isOK() && fgr[i].TryPereSfer(point, radius)) fgr[i].n[index] = value;
}

void Fgr_xLineika::SetFakeCollizIfPereSfer(int value, const mV3& point, float radius) {
  SetZnaN_IfPereSfer(n_Fgr_CDWith_Wrk, value, point, radius);
}

WarFly_ZakazKlons::WarFly_ZakazKlons() : Klv(0) {
  for (auto& z : mZna) z[0] = z[1] = z[2] = 0;
}

void WarFly_ZakazKlons::_ZakazAdd(const mV3& pos, int kind, int preset, int value) {
  if (Klv < 0) Klv = 0;
  // Entry 0 is unused, so 50 orders fit: with Klv at 49 the order goes to entry 50, with Klv at 50
  // it is dropped silently.
  if (Klv + 1 > WarFly_ZakazKlons_Last) return;
  ++Klv;
  mPos[Klv] = pos;
  mZna[Klv][0] = kind;
  mZna[Klv][1] = preset;
  mZna[Klv][2] = value;
}

void WarFly_ZakazKlons::_Run() {
  // Running does not empty the queue. Without _ResetCount before the next frame's orders, the same
  // flyers would be added again.
  const int last = Klv > WarFly_ZakazKlons_Last ? WarFly_ZakazKlons_Last : Klv;
  for (int i = 1; i <= last; ++i) {
    const int s = FgrWarFly_AddNew(mZna[i][0], mZna[i][1]);
    // An order that gets no valid slot is skipped, and the remaining ones still run.
    if (s <= 0 || s > FgrWarFly.capacity || FgrWarFly.fgr == nullptr) continue;
    t_Fgr* f = &FgrWarFly.fgr[s];
    f->obb.pos = mPos[i];
    if (f->n[n_Fgr__Wrk] != wrk_WarBall) continue;
    // The ordered value goes to a different field depending on the ball's n_Fgr_VersWrkIFC; other
    // kinds have already left the loop body with just their position set.
    if (f->n[n_Fgr_VersWrkIFC] == 1)
      f->n[n_Fgr_u5_] = mZna[i][2];
    else
      f->n[n_Fgr_u2] = mZna[i][2];
    // Copied after obb.pos has been set, so the base position is the ordered one and not what
    // FgrWarFly_AddNew left.
    f->basePos = f->obb.pos;
    f->DoAngles();
  }
}
