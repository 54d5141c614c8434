// The vertical support probe and the segment and shape tests.
#include "sim/probe.h"

#include <algorithm>
#include <vector>

#include "sim/motion.h"

#include "app/globals.h"
#include "foundation/geom.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "scene/terrain.h"
#include "world/arena.h"
#include "world/fgrgrid.h"
#include "world/lineika.h"

namespace {

// Answers where support lies under a point and what a segment meets. The vertical probe clears the
// shared TDL_ results, offers trampolines and platforms as candidates with the highest point kept
// in TDL_FavorPere, then runs the terrain. Those globals are overwritten by the next probe, so a
// caller must read them straight after its call. The figure and ground segment tests return 1 and
// leave a point in their own global. The cone and pyramid tests build triangles round an apex and
// try the segment against each face.
void ResetResults() {
  Glob_KrutSklonPinok = 0;
  TDL_FavorTriug = 0;
  TDL_FavorUnder = 0;
  TDL_FavorSurfNom = 0;
  TDL_FavorNomLand = 0;
  // So low that real surfaces replace it; it is also the height handed back when nothing is found.
  TDL_FavorPere.set(0, -99999, 0);
}

// Platform in slot `slot` favoured at (p.x, top, p.z).
void FavourPlato(int slot, float top, const mV3& p) {
  TDL_FavorNomLand = slot;
  TDL_FavorUnder = -1;
  TDL_FavorTriug = 100;
  TDL_FavorSurfNom = 1;
  TDL_ResultPere.set(p.x, top, p.z);
  if (TDL_ResultPere.y > TDL_FavorPere.y) TDL_FavorPere = TDL_ResultPere;
}

// The slots of one collection that hold live figures of one kind, ascending,
// taken once per armed step and again after the collection's kind changes.
// Within a step a slot turns into a live figure of the kind only through a
// claim or its own update, so every other slot fails the kind test.
struct KindSlots {
  int kind;
  // Key of the cached list. Step 0 means no list yet and can't match by accident, since Each
  // returns before the comparison when no step is armed.
  unsigned step = 0, changes = 0;
  std::vector<int> slot;

  explicit KindSlots(int k) : kind(k) {}

  // Calls f(i) in ascending order for every slot of c that may hold a live
  // figure of the kind (every slot outside an armed step). With the grid
  // check on, each live figure of the kind left out counts as a mismatch.
  template <class F>
  void Each(const Fgr_xLineika& c, F f) {
    if (c.fgr == nullptr) return;
    const unsigned now = FgrGrid_ArmedStep();
    // Without an armed step nothing is cached and slots of every kind are passed, which is why
    // callers repeat the kind test.
    if (now == 0) {
      for (int i = 0; i <= c.capacity; ++i) f(i);
      return;
    }
    if (step != now || changes != c.kindChanges) {
      step = now;
      changes = c.kindChanges;
      slot.reserve(c.capacity + 1);
      slot.clear();
      for (int i = 0; i <= c.capacity; ++i)
        if (c.fgr[i].n[n_Fgr__Wrk] == kind && c.fgr[i].n[n_Fgr_Status] > 0) slot.push_back(i);
    }
    // The figure inside its update may have just become one.
    int extra = c.updating;
    // Merges the updating slot in ascending order and passes it once. With slots 2, 5, 9 and 7
    // updating, f gets 2, 5, 7, 9; with 5 updating, it gets 2, 5, 9.
    for (const int i : slot) {
      if (extra >= 0 && extra <= i) {
        if (extra < i) f(extra);
        extra = -1;
      }
      f(i);
    }
    // Reached with extra still set when the updating slot lies beyond the last listed one, or the
    // list is empty.
    if (extra >= 0 && extra <= c.capacity) f(extra);
    if (FgrGrid_Check) {
      for (int i = 0; i <= c.capacity; ++i)
        if (c.fgr[i].n[n_Fgr__Wrk] == kind && c.fgr[i].n[n_Fgr_Status] > 0 && i != c.updating &&
            !std::binary_search(slot.begin(), slot.end(), i))
          ++FgrGrid_CheckMismatch;
    }
  }
};

// Keep each list tied to one collection: the cache key doesn't record which, so passing another
// could reuse the wrong slots.
KindSlots gTrampas(wrk_Trampa), gPlatos(wrk_Plato);

}  // namespace

int Land_Wld::OtrezY_PereAnBase(float& y, mV3 p, float dy) {
  // Zero, tiny and negative depths become 0.1, which keeps q below p.
  if (dy < 0.0001f) dy = 0.1f;
  const mV3 q(p.x, p.y - dy, p.z);
  ResetResults();
  const Arena_vars& a = ArenV[1];
  // While the start timer runs, the 8 by 8 area around the start counts as ground at the start
  // height. Only y is set here; the TDL_ results stay cleared.
  if (Game_TimeStartMesto &&
      PointInRect2D(p.x, p.z, a.StartPos[0] - 4, a.StartPos[2] - 4, 8, 8)) {
    y = a.StartPos[1];
    return 1;
  }
  gTrampas.Each(Holm, [&p](int i) {
    t_Fgr* f = &Holm.fgr[i];
    if (f->n[n_Fgr__Wrk] != wrk_Trampa || !f->isOK()) return;
    // TryPereLand_Trampa takes its point from this global, not from an argument.
    TDL_TempPos = p;
    TryPereLand_Trampa(f, i);
  });
  gPlatos.Each(Plato, [&p, &q](int i) {
    t_Fgr* f = &Plato.fgr[i];
    if (f->n[n_Fgr__Wrk] != wrk_Plato || !f->isOK()) return;
    // With p.y 10 and dy 0.2, a platform top at 9.9 is support and one at 9.7 is not. There is no
    // upper limit on the top.
    if (Box0_PointInTop2D(p.x, p.z, &f->box) && f->obb.pos.y > q.y)
      FavourPlato(i, f->obb.pos.y, p);
  });
  TDL_TempPos = q;
  if (Land_Wld::OtrezY_Lands()) {
    // The steeper limit must be tested first. For a unit normal, 0.6 is a slope of about 53
    // degrees.
    if (TDL_TrgNormal.y < 0.6f)
      Glob_KrutSklonPinok = 2;
    else if (TDL_TrgNormal.y < a.SlopeNormY)
      Glob_KrutSklonPinok = 1;
  }
  y = TDL_FavorPere.y;
  return TDL_FavorSurfNom;
}

int TryPereLand_Trampa(t_Fgr* t, int slot) {
  if (t == nullptr) return 0;
  const mV3 p = TDL_TempPos;
  const float base = t->pLink[0] != nullptr ? t->Pos(1).y : t->obb.pos.y;
  const float top = base + t->nf[nf_Fgr_StolbH];
  if (p.y > top) return 0;
  // Outside the box's bounding sphere the sphere test cannot hit: skip it.
  const mV3 d = p - t->obb.pos;
  // The margin must not be smaller than the radius given to PereSfer below, or this early exit
  // would drop real hits.
  const float reach = t->obb.radius + 0.05f;
  if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) return 0;
  if (!t->obb.PereSfer(p, 0.05f)) return 0;
  const mV3 c[4] = {t->obb.GetMidUg_X1Z1(), t->obb.GetMidUg_X1Z2(), t->obb.GetMidUg_X2Z2(),
                    t->obb.GetMidUg_X2Z1()};
  const mV3 apex = t->obb.GetTopCntr();
  // A vertical line reaching 200 both ways finds the face above or below the point.
  const mV3 hi(p.x, p.y + 200, p.z), lo(p.x, p.y - 200, p.z);
  int hit = 0;
  for (int i = 0; i < 4 && !hit; ++i)
    hit = gt3D::_TriugLinePere_V(c[i], c[(i + 1) % 4], apex, hi, lo, &TDL_ResultPere);
  if (!hit) return 0;
  if (p.y > TDL_ResultPere.y) return 0;
  // Cuts off the tip: a face met at 12 with top at 11 gives 11.
  if (TDL_ResultPere.y > top) TDL_ResultPere.y = top;
  TDL_FavorNomLand = slot;
  TDL_FavorUnder = -1;
  TDL_FavorTriug = 1000;
  TDL_FavorSurfNom = 1;
  if (TDL_ResultPere.y > TDL_FavorPere.y) TDL_FavorPere = TDL_ResultPere;
  return 1;
}

// Takes the highest platform top above p, then lets the terrain cell under p win only if it is
// higher still. flat is 1 for a platform and the cell's own YchRovna value for terrain.
int Land_Wld::_AnBase_MaxPlatoY(int& flat, float& y, mV3 p) {
  ResetResults();
  flat = 0;
  if (Plato.fgr != nullptr)
    for (int i = 0; i <= Plato.capacity; ++i) {
      t_Fgr* f = &Plato.fgr[i];
      if (f->n[n_Fgr__Wrk] != wrk_Plato || !f->isOK()) continue;
      if (Box0_PointInTop2D(p.x, p.z, &f->box) && f->obb.pos.y > p.y) {
        flat = 1;
        FavourPlato(i, f->obb.pos.y, p);
      }
    }
  y = TDL_FavorPere.y;
  int last = ArenV[1].LandLast;
  if (last > Land_Last) last = Land_Last;
  for (int k = 0; k <= last; ++k) {
    const cTerra& t = Land[k];
    if (!t.loaded) continue;
    const int cell = t.YchFromCoordXZ(p.x, p.z);
    if (cell < 0) continue;
    const float top = t.YchGlobMaxY(cell);
    if (top > y) {
      flat = t.YchRovna(cell);
      TDL_FavorNomLand = k;
      TDL_FavorUnder = cell;
      TDL_FavorSurfNom = 1;
      TDL_FavorPere.set(p.x, top, p.z);
      y = top;
    }
    // The first loaded land that contains p decides, even if its cell was too low; later lands are
    // not compared.
    break;
  }
  return TDL_FavorSurfNom;
}

// The first collection with a hit wins, not the hit nearest to a. The reported point belongs to
// the figure, not to the segment.
int Otrez_PereFgrs(t_Fgr* mover, mV3 a, mV3 b, int withHero) {
  if (withHero > 0 && Fgr_MVert.fgr != nullptr) {
    const t_Fgr& hero = Fgr_MVert.fgr[0];
    // A third point 1 above a widens the segment into a triangle for the sphere test.
    const mV3 c(a.x, a.y + 1, a.z);
    if (gt3D::_TriugSferPere(a, b, c, hero.obb.pos, hero.nf[nf_Fgr_FreeRadius] + 0.75f)) {
      Otrez_PereFgrs_V = hero.obb.pos;
      return 1;
    }
  }
  int s = Kub.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    Otrez_PereFgrs_V = Kub.fgr[s].obb.pos;
    return 1;
  }
  s = Fish.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    const t_Fgr& f = Fish.fgr[s];
    Otrez_PereFgrs_V = f.obb.pos;
    if (f.n[n_Fgr__Wrk] == wrk_FishTarget) Otrez_PereFgrs_V.y += f.nf[nf_Fgr_StolbH] / 2;
    return 1;
  }
  s = i1_m0.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    const t_Fgr& f = i1_m0.fgr[s];
    Otrez_PereFgrs_V = f.Pos(1);
    if (f.n[n_Fgr__Wrk] == wrk_Stolb) Otrez_PereFgrs_V.y += f.nf[nf_Fgr_StolbH] / 2;
    return 1;
  }
  s = i1_m1.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    Otrez_PereFgrs_V = i1_m1.fgr[s].Pos(1);
    return 1;
  }
  s = Fgr_Vr1.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    Otrez_PereFgrs_V = Fgr_Vr1.fgr[s].obb.pos;
    return 1;
  }
  s = FgrWarFly.FirstPereWithOtrez(mover, a, b);
  if (s >= 0) {
    Otrez_PereFgrs_V = FgrWarFly.fgr[s].obb.pos;
    return 1;
  }
  return 0;
}

void Otrez_PereAnVrag(t_Fgr* mover, mV3 a, mV3 b) {
  int& result = org2n[org2::Hero_AutoLoopSpeSnarResult];
  result = 0;
  if (org2n[org2::HeroFreeLook] <= 0) return;
  const int s = Fish.FirstPereWithOtrez(mover, a, b);
  // Another kind of Fish figure does not end the search; flyers are still tried.
  if (s >= 0 && Fish.fgr[s].n[n_Fgr__Wrk] == wrk_FishTarget) {
    result = 1;
    return;
  }
  const int w = FgrWarFly.FirstPereWithOtrez(mover, a, b);
  if (w >= 0) result = 20 + FgrWarFly.fgr[w].n[n_Fgr_VersWrkIFC];
}

int Otrez_PereLandPlato(mV3 a, mV3 b) {
  const float half = gt3D::Distance(a, b) / 2;
  float y = 0;
  mV3 pt = a;
  int found = 0;
  // Testing just the ends also avoids normalising a zero vector when a equals b.
  if (half < 1) {
    found = Land_Wld::OtrezY_PereAnBase(y, a, 0.2f);
    if (!found) {
      pt = b;
      found = Land_Wld::OtrezY_PereAnBase(y, b, 0.2f);
    }
  } else {
    mV3 d = b - a;
    d.norm();
    d = d * 2;
    // A length of 7 gives 4 steps, at 0, 2, 4 and 6 from a.
    const int steps = static_cast<int>(half) + 1;
    for (int i = 0; i < steps; ++i) {
      found = Land_Wld::OtrezY_PereAnBase(y, pt, 0.2f);
      if (found) break;
      pt += d;
    }
  }
  if (!found) return 0;
  Otrez_PereLandPlato_V.set(pt.x, y, pt.z);
  return 1;
}

// With mode 0, centre height 0, StolbH 4, radius 2 and scale 1.5, the limit is 6 and the apex 12.
// Only the sides are tested, so a segment wholly inside the cone returns 0.
int Pere_FgrKonPlus(t_Fgr* fgr, mV3& a, mV3& b, int mode, float scale) {
  if (fgr == nullptr) return 0;
  const mV3 c = fgr->Pos(1);
  const float r = fgr->nf[nf_Fgr_FreeRadius];
  const mV3* dirs[6] = {&GVecHexBase1, &GVecHexBase2, &GVecHexBase3,
                        &GVecHexBase4, &GVecHexBase5, &GVecHexBase6};
  mV3 base[6];
  for (int i = 0; i < 6; ++i) base[i] = c + *dirs[i] * r;
  float limit;
  mV3 apex;
  if (mode > 0) {
    limit = c.y + fgr->nf[nf_Fgr_StolbH] + 0.5f;
    apex.set(c.x, c.y + fgr->nf[nf_Fgr_OriginKonH], c.z);
  } else {
    limit = c.y + fgr->nf[nf_Fgr_StolbH] + r;
    apex.set(c.x, limit + fgr->nf[nf_Fgr_StolbH] * scale, c.z);
  }
  mV3 hit;
  for (int i = 0; i < 6; ++i)
    if (gt3D::_TriugLinePere_V(base[i], base[(i + 1) % 6], apex, a, b, &hit) && hit.y < limit)
      return 1;
  return 0;
}

int Pere_FgrPiramid(t_Fgr* fgr, float scale, mV3& a, mV3& b) {
  if (fgr == nullptr) return 0;
  const Box0& bx = fgr->box;
  float h = bx.hx;
  if (bx.hz > h) h = bx.hz;
  if (bx.hy > h) h = bx.hy;
  const float limit = bx.y + bx.hy + 0.2f;
  // A box at y 5 with half sizes 2, 3, 1 and scale 2 gives limit 8.2, apex 14.2 and a base at -5.
  const mV3 apex(bx.x, limit + h * scale, bx.z);
  const float by = bx.y - 10;
  const mV3 base[4] = {mV3(bx.x - bx.hx, by, bx.z - bx.hz), mV3(bx.x - bx.hx, by, bx.z + bx.hz),
                       mV3(bx.x + bx.hx, by, bx.z + bx.hz), mV3(bx.x + bx.hx, by, bx.z - bx.hz)};
  mV3 hit;
  for (int i = 0; i < 4; ++i)
    if (gt3D::_TriugLinePere_V(base[i], base[(i + 1) % 4], apex, a, b, &hit) && hit.y < limit)
      return 1;
  return 0;
}
