// The broad-phase grids of the collections that the motion step and the
// segment tests query.
#include "world/fgrgrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include "foundation/box.h"
#include "foundation/geom.h"
#include "world/lineika.h"

// Narrows a box query over a collection to a few candidate slots by keeping the figures listed in
// hashed x/z cells. FgrGrid_StepBegin arms the grids and marks them stale, so the first query of a
// step relists the live slots; from then on FgrGrid_Touch marks moved figures dirty and
// FgrGrid_FlushAll relists just those. Query gathers dirty slots, always-candidates and cell
// entries, using stamps to take each slot once. The grids, the armed flag and the dirty flag are
// file-wide state, and outside an armed step FgrGrid_Active answers null.
int FgrGrid_On = 1;
int FgrGrid_Check = 0;
int FgrGrid_CheckMismatch = 0;

namespace {

const float kMargin = 0.5f;     // listed and queried ranges grow by this much
const float kFar = 100000.0f;   // positions and half sizes beyond it are always candidates
const int kGrids = 7;

// Static storage, so the pointers start null; a null owner tells FgrGrid_StepBegin that the grid
// still needs Init.
FgrGrid gGrid[kGrids];
int gArmed = 0;
unsigned gStepNo = 0;
int gDirtyAny = 0;
int gNoPools = 0;  // an allocation failed: no further tries

Fgr_xLineika* const kGridded[kGrids] = {&Zon, &Fish, &Kub, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};

struct FreeAtExit {
  ~FreeAtExit() {
    for (FgrGrid& g : gGrid) g.Free();
  }
} gFreeAtExit;

// Cell range of [c - h - margin, c + h + margin]; 0 when not finite or too far.
inline int CellRange(float c, float h, int& lo, int& hi) {
  h = std::fabs(h);
  // Written as !(a <= b) so that NaN fails too. The limit also keeps cell numbers near 6250 at
  // most, (100000 + 100000 + 0.5) / 32, which fits the shorts in range.
  if (!(std::fabs(c) <= kFar) || !(h <= kFar)) return 0;
  lo = static_cast<int>(std::floor((c - h - kMargin) / FgrGrid::kCell));
  hi = static_cast<int>(std::floor((c + h + kMargin) / FgrGrid::kCell));
  return 1;
}

// The mask wraps negative cells as well: cell (-1, 2) gives 63 + 2 * 64 = 191. Cells 64 apart
// collide, which brings in strangers but loses no figure; Query's test on the key drops them.
inline int Bucket(int ix, int iz) {
  return (ix & (FgrGrid::kSide - 1)) | ((iz & (FgrGrid::kSide - 1)) * FgrGrid::kSide);
}

template <class T>
T* Pool(int n) {
  return new (std::nothrow) T[n];
}

}  // namespace

int FgrGrid::Init(const Fgr_xLineika* collection) {
  Free();
  owner = collection;
  slots = collection->fgr != nullptr ? collection->capacity + 1 : 0;
  if (slots == 0) return 0;
  const int nodesAll = slots * kCellsMax;
  key = Pool<Key>(slots);
  range = Pool<short>(slots * 4);
  nodes = Pool<int>(slots);
  link = Pool<int>(nodesAll * 2);
  alwaysAt = Pool<int>(slots);
  always = Pool<int>(slots);
  dirty = Pool<unsigned char>(slots);
  dirtyList = Pool<int>(slots);
  cand = Pool<int>(slots);
  if (!key || !range || !nodes || !link || !alwaysAt || !always || !dirty || !dirtyList || !cand) {
    Free();
    return 0;
  }
  for (int s = 0; s < slots; ++s) {
    nodes[s] = -2;  // not listed
    alwaysAt[s] = -1;
    dirty[s] = 0;
    key[s].stamp = 0;
  }
  for (int& h : head) h = -1;
  alwaysN = dirtyN = candN = 0;
  stampNow = 0;
  return 1;
}

void FgrGrid::Free() {
  delete[] key;
  delete[] range;
  delete[] nodes;
  delete[] link;
  delete[] alwaysAt;
  delete[] always;
  delete[] dirty;
  delete[] dirtyList;
  delete[] cand;
  key = nullptr;
  range = nullptr;
  nodes = link = alwaysAt = always = dirtyList = cand = nullptr;
  dirty = nullptr;
  owner = nullptr;
  slots = alwaysN = dirtyN = candN = 0;
}

// The always list closes its gap by moving its last slot into it. alwaysAt[s] is cleared after
// that move because s may itself be the last slot.
void FgrGrid::Unlist(int s) {
  if (nodes[s] == -1) {
    const int at = alwaysAt[s];
    const int last = always[--alwaysN];
    always[at] = last;
    alwaysAt[last] = at;
    alwaysAt[s] = -1;
  } else {
    for (int j = 0; j < nodes[s]; ++j) {
      const int node = s * kCellsMax + j;
      // A negative previous link names the bucket instead of a node: p = -192 means head[191].
      const int p = link[2 * node + 1], nx = link[2 * node];
      if (p >= 0)
        link[2 * p] = nx;
      else
        head[-1 - p] = nx;
      if (nx >= 0) link[2 * nx + 1] = p;
    }
  }
  nodes[s] = -2;
}

// Refresh lets at most 16 cells through, so nodes s * 16 to s * 16 + 15 belong to this slot alone
// and node / 16 gives the slot back in Query.
void FgrGrid::List(int s) {
  const short* r = &range[s * 4];
  int j = 0;
  for (int iz = r[1]; iz <= r[3]; ++iz)
    for (int ix = r[0]; ix <= r[2]; ++ix) {
      const int b = Bucket(ix, iz);
      const int node = s * kCellsMax + j++;
      link[2 * node] = head[b];
      link[2 * node + 1] = -1 - b;
      if (head[b] >= 0) link[2 * head[b] + 1] = node;
      head[b] = node;
    }
  nodes[s] = j;
}

void FgrGrid::Refresh(int s) {
  const t_Fgr& f = owner->fgr[s];
  const float x = f.obb.pos.x, z = f.obb.pos.z, hx = f.box.hx, hz = f.box.hz;
  Key& k = key[s];
  if (nodes[s] >= 0 && f.pLink[0] == nullptr && k.x == x && k.z == z && k.hx == hx && k.hz == hz)
    return;
  int x0 = 0, x1 = 0, z0 = 0, z1 = 0;
  const int listable = f.pLink[0] == nullptr && CellRange(x, hx, x0, x1) &&
                       CellRange(z, hz, z0, z1) && (x1 - x0 + 1) * (z1 - z0 + 1) <= kCellsMax;
  if (!listable) {
    if (nodes[s] == -1) return;
    if (nodes[s] != -2) Unlist(s);
    alwaysAt[s] = alwaysN;
    always[alwaysN++] = s;
    nodes[s] = -1;
    return;
  }
  // The key is rewritten even when the cells stay the same, because Query tests the exact listed
  // position; only the relinking below is skipped.
  k.x = x, k.z = z, k.hx = hx, k.hz = hz;
  short* r = &range[s * 4];
  if (nodes[s] >= 0 && r[0] == x0 && r[1] == z0 && r[2] == x1 && r[3] == z1) return;
  if (nodes[s] != -2) Unlist(s);
  r[0] = static_cast<short>(x0), r[1] = static_cast<short>(z0);
  r[2] = static_cast<short>(x1), r[3] = static_cast<short>(z1);
  List(s);
}

void FgrGrid::Rebuild() {
  stale = 0;
  // A free slot keeps its old listing: every query skips free slots, and a
  // slot comes back to life only by a claim (dirty) or between steps.
  for (int s = 0; s < slots; ++s)
    if (owner->fgr[s].n[n_Fgr_Status] > 0) Refresh(s);
  // The figure inside its update may still move.
  if (owner->updating >= 0) MarkDirty(owner->updating);
}

void FgrGrid::MarkDirty(int s) {
  if (s < 0 || s >= slots) return;
  // The flag keeps a slot from entering twice, so dirtyList cannot outgrow its slots entries.
  if (!dirty[s]) {
    dirty[s] = 1;
    dirtyList[dirtyN++] = s;
  }
  gDirtyAny = 1;
}

void FgrGrid::Flush() {
  // A stale grid lists every live slot at its next query anyway.
  for (int i = 0; i < dirtyN; ++i) {
    const int s = dirtyList[i];
    dirty[s] = 0;
    if (!stale) Refresh(s);
  }
  dirtyN = 0;
}

int FgrGrid::Query(const Box0* b) {
  candN = 0;
  int x0 = 0, x1 = 0, z0 = 0, z1 = 0;
  if (!CellRange(b->x, b->hx, x0, x1) || !CellRange(b->z, b->hz, z0, z1)) return 0;
  // The side tests are needed besides the area: 100 by 1 cells is under 256 but would go round the
  // 64 buckets and walk some twice.
  if (x1 - x0 >= kSide || z1 - z0 >= kSide || (x1 - x0 + 1) * (z1 - z0 + 1) > kQueryCellsMax)
    return 0;
  if (stale) Rebuild();
  // Stamp 0 means not taken yet. When the counter wraps, old stamps could match new ones, so they
  // are all cleared.
  if (++stampNow == 0) {
    for (int s = 0; s < slots; ++s) key[s].stamp = 0;
    stampNow = 1;
  }
  const unsigned now = stampNow;
  // Dirty slots are stamped first so that the cell walk skips them: their listed key may be out of
  // date and could reject them wrongly.
  for (int i = 0; i < dirtyN; ++i) {
    const int s = dirtyList[i];
    key[s].stamp = now;
    cand[candN++] = s;
  }
  for (int i = 0; i < alwaysN; ++i) {
    const int s = always[i];
    if (key[s].stamp == now) continue;
    key[s].stamp = now;
    cand[candN++] = s;
  }
  // A listed slot that is not dirty is as it was listed: the full scan's
  // x and z tests on its listed key answer as they would on the figure.
  for (int iz = z0; iz <= z1; ++iz)
    for (int ix = x0; ix <= x1; ++ix)
      for (int node = head[Bucket(ix, iz)]; node >= 0; node = link[2 * node]) {
        const int s = node / kCellsMax;
        Key& k = key[s];
        if (k.stamp == now) continue;
        k.stamp = now;
        // Boxes that merely touch do not overlap: distance 5 with half sizes 2 and 3 gives 5.001 >
        // 5.
        if (gt3D::Absolute(k.x - b->x) + 0.001f > k.hx + b->hx) continue;
        if (gt3D::Absolute(k.z - b->z) + 0.001f > k.hz + b->hz) continue;
        cand[candN++] = s;
      }
  if (candN > 1) std::sort(cand, cand + candN);
  return 1;
}

FgrGrid* FgrGrid_Active(const Fgr_xLineika* c) {
  if (!gArmed) return nullptr;
  for (FgrGrid& g : gGrid)
    if (g.owner == c) return &g;
  return nullptr;
}

void FgrGrid_StepBegin() {
  gArmed = 0;
  if (!FgrGrid_On || gNoPools) return;
  for (int i = 0; i < kGrids; ++i) {
    FgrGrid& g = gGrid[i];
    if (g.owner == nullptr && !g.Init(kGridded[i])) {
      // One failure stops the grids for the rest of the run, including those already allocated.
      gNoPools = 1;
      return;
    }
    for (int k = 0; k < g.dirtyN; ++k) g.dirty[g.dirtyList[k]] = 0;
    g.dirtyN = 0;
    g.stale = 1;
  }
  gDirtyAny = 0;
  gArmed = 1;
  if (++gStepNo == 0) gStepNo = 1;
}

unsigned FgrGrid_ArmedStep() { return gArmed ? gStepNo : 0; }

void FgrGrid_StepEnd() { gArmed = 0; }

void FgrGrid_Touch(const t_Fgr* f) {
  if (!gArmed || f == nullptr) return;
  // The built-in < is unspecified for pointers into different arrays; std::less gives a total
  // order, so testing f against each pool is well defined.
  const std::less<const t_Fgr*> before;
  for (FgrGrid& g : gGrid) {
    const t_Fgr* first = g.owner->fgr;
    if (!before(f, first) && before(f, first + g.slots)) {
      g.MarkDirty(static_cast<int>(f - first));
      return;
    }
  }
}

void FgrGrid_FlushAll() {
  if (!gDirtyAny) return;
  gDirtyAny = 0;
  if (!gArmed) return;
  for (FgrGrid& g : gGrid)
    if (g.dirtyN) g.Flush();
}
