// Logical indices: the registry, the index generator, the links of a figure
// and the collection passes that register figures and rebuild links.
#include "world/links.h"

#include <climits>
#include <cstring>

#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "world/arena.h"
#include "world/fgr.h"
#include "world/fgrgrid.h"
#include "world/lineika.h"

// Gives figures lasting numbers so that links between them can be stored as ids and turned back
// into pointers after a load. Figures are appended to parallel arrays, and a hash table maps a
// number to its first entry. Reloading needs an order: ResetMega, then RegToMega on the
// collections involved, then SetLinks_WithMega, because a link resolves only to a figure already
// registered. During play, linking two figures numbers and registers them on demand, and sets
// pointer and id together.
t_Fgr* pFgr_Mega[pFgr_Mega_Last + 1];
int pFgr_MegaInd[pFgr_Mega_Last + 1];
int pFgr_Mega_Now = 0;
int pFgr_Mega_King = 0;
int G_UchotGeneralWasReg = 0, G_UchotVictoryWasReg = 0, G_UchotGeneralNow = 0;

namespace {

// Index -> first entry registered under it: open addressing, twice the
// registry's size so a probe stays short; key 0 marks an empty cell.
const int kHashSize = 2 * (pFgr_Mega_Last + 1);
// A key of 0 can mean "empty" because Fgr_AddUch refuses indices of 0 and below.
int gHashKey[kHashSize];
int gHashEntry[kHashSize];

inline unsigned HashOf(int index) {
  // The mask works because the size, 65536, is a power of two. The multiplier is odd, so any 65536
  // consecutive indices start in different cells; index 1 starts at 31153 and index 2 at 62306.
  return (static_cast<unsigned>(index) * 2654435761u) & static_cast<unsigned>(kHashSize - 1);
}

// The cell of index, or the empty cell where it would go.
inline int HashCell(int index) {
  // The probe always ends: at most 32768 keys are stored in 65536 cells, so an empty one is met
  // sooner or later.
  unsigned h = HashOf(index);
  while (gHashKey[h] != 0 && gHashKey[h] != index) h = (h + 1) & (kHashSize - 1);
  return static_cast<int>(h);
}

// Deeper than any real parent chain; a longer walk means a cycle.
const int kAncestorWalkMax = 4096;

inline int StageOfIndex() {
  // A stage number outside 1..999 counts as 0, which leaves the generated indices without a stage
  // prefix.
  const int e = ArenV[1].EtapNom;
  return e >= 1 && e <= 999 ? e : 0;
}

}  // namespace

void LogIndSys_Err(int code) {
  LogInfo("\n (LogIndSys_Err mas%d> \357\356\344\340\367\340 \342 AddUch.. \310\355\344\345\352\361 "
          "\354\345\355\374\370\345 \345\344\350\355\350\366\373\350\353\350 \355\345\362 "
          "\300\344\360\345\361\340 <%s)\n",
          code, MixDateCh(0, 0, 1));
}

void LogIndSys_Err2(int code) {
  LogInfo("\n (LogIndSys_Err mas%d> \354\340\353\345\355\374\352\350\351 \343\360\345\341\345\355\374 "
          "\350\353\350 \347\340\341\373\353 Now=0 \350\353\350 "
          "\355\345-\357\360\340\342\350\353\374\355\356\345 Now++ <%s)\n",
          code, MixDateCh(0, 0, 1));
}

void LogIndSys_Err3(int index) {
  LogInfo("\n (LogIndSys_Err > \356\341\355\340\360\363\346\345\355\356 \344\342\340 "
          "\356\344\350\355\340\352\356\342\373\365 \310\355\344\345\352\361\340:%d (etap%d) <%s)\n",
          index, ArenV[1].EtapNom, MixDateCh(0, 0, 1));
}

void LogIndSys_Err4(int code) {
  LogInfo("\n (LogIndSys_Err mas%d> FindAdrForIndex.. \355\345-\355\340\351\344\345\355\356 "
          "\300\344\360\345\361\340 \344\353\377 \310\355\344\345\352\361\340 <%s)\n",
          code, MixDateCh(0, 0, 1));
}

void ResetMega() {
  std::memset(pFgr_Mega, 0, sizeof pFgr_Mega);
  std::memset(pFgr_MegaInd, 0, sizeof pFgr_MegaInd);
  // gHashEntry needs no clearing, since an entry is read only where the key matches.
  std::memset(gHashKey, 0, sizeof gHashKey);
  pFgr_Mega_Now = 0;
  pFgr_Mega_King = 0;
}

void Fgr_AddUch(int index, t_Fgr* fgr) {
  if (index <= 0 || fgr == nullptr) {
    LogIndSys_Err(1);
    return;
  }
  // This check must stay ahead of the logIndex assignment: when the registry is full the figure
  // remains unnumbered, and GetCheck_LogIndex can report the failure as 0.
  if (pFgr_Mega_Now < 0 || pFgr_Mega_Now > pFgr_Mega_Last) {
    LogIndSys_Err2(1);
    return;
  }
  if (fgr->logIndex <= 0) fgr->logIndex = index;
  pFgr_Mega[pFgr_Mega_Now] = fgr;
  pFgr_MegaInd[pFgr_Mega_Now] = index;
  const int cell = HashCell(index);
  // A repeated index is still appended to the arrays, but the table keeps the first figure, which
  // is the one lookups return.
  if (gHashKey[cell] == 0) {
    gHashKey[cell] = index;
    gHashEntry[cell] = pFgr_Mega_Now;
  }
  ++pFgr_Mega_Now;
  // Only a repeat of the current highest index is noticed here. With the highest at 20005, a
  // second 20005 is logged, but a second 20003 is not.
  if (index == pFgr_Mega_King)
    LogIndSys_Err3(index);
  else if (index > pFgr_Mega_King)
    pFgr_Mega_King = index;
}

t_Fgr* Fgr_FindAdrForIndex(int index) {
  if (index <= 0) return nullptr;
  const int cell = HashCell(index);
  if (gHashKey[cell] == index) {
    const int e = gHashEntry[cell];
    if (e >= 0 && e < pFgr_Mega_Now && pFgr_Mega[e] != nullptr) return pFgr_Mega[e];
  }
  LogIndSys_Err4(1);
  return nullptr;
}

int Fgr_GetUniqLogIndex() {
  const long long prefix = 10000LL * StageOfIndex();
  // At stage 3 with nothing registered the result is 30001; with 30017 as the highest it is 30018,
  // and with 41000 it is 41001. The index is not reserved: until it is registered, another call
  // returns the same one.
  const long long top = pFgr_Mega_King > prefix ? pFgr_Mega_King : prefix;
  if (top >= INT_MAX) {
    LogInfo("\n (LogIndSys_Err > no logical index left (etap%d) <%s)\n", ArenV[1].EtapNom,
            MixDateCh(0, 0, 1));
    return 0;
  }
  return static_cast<int>(top + 1);
}

int Fgr_IsSelfOrAncestor(const t_Fgr* fgr, const t_Fgr* of) {
  const t_Fgr* x = fgr;
  for (int depth = 0; x != nullptr; ++depth) {
    // The walk also answers 1 once it is 4096 parents deep, so a cycle cannot hang it and callers
    // refuse the link.
    if (x == of || depth >= kAncestorWalkMax) return 1;
    x = x->pLink[0];
  }
  return 0;
}

// ---- links of a figure ----

int t_Fgr::GetCheck_LogIndex() {
  if (logIndex <= 0) {
    // Numbers the figure on first need. The result is 0 when no index is left or the registry
    // refused the figure, and the link methods then give up.
    const int index = Fgr_GetUniqLogIndex();
    if (index > 0) Fgr_AddUch(index, this);
  }
  return logIndex > 0 ? logIndex : 0;
}

int t_Fgr::Priv_BloLink(const t_Fgr* target) const {
  // Returns 1 when the link is forbidden. A wrk_TelePort may link to just three kinds, while other
  // figures accept any non-null target.
  if (target == nullptr) return 1;
  if (n[n_Fgr__Wrk] != wrk_TelePort) return 0;
  const int k = target->n[n_Fgr__Wrk];
  return k == wrk_OnlyDekor || k == wrk_DekorFly || k == wrk_LZon ? 0 : 1;
}

int t_Fgr::LinkFreeNom() const {
  // Slot 0 is the parent link and never counts as free, so 0 can mean that all twelve are taken.
  for (int i = 1; i <= 12; ++i)
    if (pLink[i] == nullptr) return i;
  return 0;
}

void t_Fgr::LinkNorm(int slot, t_Fgr* target) {
  if (target == nullptr) return;
  // A negative slot asks for the first free one; if none is left, the 0 returned is refused by the
  // next test. A given slot from 1 to 12 is overwritten even when occupied.
  if (slot < 0) slot = LinkFreeNom();
  if (slot <= 0 || slot > 12 || Priv_BloLink(target)) return;
  if (target->GetCheck_LogIndex() <= 0) return;
  pLink[slot] = target;
  idLink[slot] = target->logIndex;
}

void t_Fgr::LinkChild(t_Fgr* child, int slot, int zeroOffset) {
  if (child == nullptr || slot < 0 || slot > 12 || Priv_BloLink(child)) return;
  // Refuses a child that is this figure or one of its ancestors, since following parents would
  // then never reach the top.
  if (Fgr_IsSelfOrAncestor(this, child)) return;
  // Both need an index before any pointer is set, so a failure here leaves the links of both
  // figures unchanged.
  if (GetCheck_LogIndex() <= 0 || child->GetCheck_LogIndex() <= 0) return;
  child->pLink[0] = this;
  FgrGrid_Touch(child);
  child->idLink[0] = logIndex;
  // Slot 0 sets the child's side alone: it knows its parent, but the parent holds no link to it.
  if (slot != 0) {
    pLink[slot] = child;
    idLink[slot] = child->logIndex;
  }
  if (zeroOffset) child->obb.pos.set(0, 0, 0);
}

t_Fgr* t_Fgr::Get_pLink(int slot) const {
  return slot >= 1 && slot <= 12 ? pLink[slot] : nullptr;
}

void t_Fgr::Clear_pLink(int slot) {
  if (slot < 1 || slot > 12) return;
  pLink[slot] = nullptr;
  idLink[slot] = 0;
}

void t_Fgr::Clear_pLinkParent() {
  if (pLink[0] == nullptr) return;
  // The world position must be taken while the parent is still linked; afterwards obb.pos is read
  // as the world position itself, so the figure stays where it was.
  obb.pos = Pos(1);
  pLink[0] = nullptr;
  idLink[0] = 0;
  FgrGrid_Touch(this);
}

int t_Fgr::AllLinksToDekor() const {
  // A figure with no links at all also gives 1.
  for (int i = 1; i <= 12; ++i)
    if (pLink[i] != nullptr && pLink[i]->n[n_Fgr__Wrk] != wrk_OnlyDekor) return 0;
  return 1;
}

void t_Fgr::SetNewN_ToLinks(int index, int value) {
  if (index < 0 || index > n_Fgr_Last) return;
  for (int i = 1; i <= 12; ++i) {
    t_Fgr* t = pLink[i];
    // Linked platforms are left out here, as they are in SetNewNF_ToLinks.
    if (t != nullptr && t->n[n_Fgr__Wrk] != wrk_Plato) t->n[index] = value;
  }
}

void t_Fgr::SetNewNF_ToLinks(int index, float value) {
  if (index < 0 || index > nf_Fgr_Last) return;
  for (int i = 1; i <= 12; ++i) {
    t_Fgr* t = pLink[i];
    if (t == nullptr || t->n[n_Fgr__Wrk] == wrk_Plato) continue;
    t->nf[index] = value;
    Fgr_ProverNewZnaNF(t, index);
  }
}

void t_Fgr::AfterLoad_UseIDLinks() {
  // The stored ids decide: old pointers are dropped and rebuilt, and an id that finds no figure is
  // zeroed so that pointer and id agree.
  pLink[0] = nullptr;
  if (idLink[0] > 0) {
    t_Fgr* p = Fgr_FindAdrForIndex(idLink[0]);
    // If A and B name each other as parent and both pointers start null, A is linked to B first;
    // when B comes, the walk from A reaches B and B's link is refused.
    if (p != nullptr && Fgr_IsSelfOrAncestor(p, this)) {
      LogInfo("\n Parent link refused: figure %d and parent %d would form a cycle\n", logIndex,
              idLink[0]);
      p = nullptr;
    }
    pLink[0] = p;
    if (p == nullptr) idLink[0] = 0;
  }
  for (int i = 1; i <= 12; ++i) {
    pLink[i] = nullptr;
    if (idLink[i] <= 0) continue;
    pLink[i] = Fgr_FindAdrForIndex(idLink[i]);
    if (pLink[i] == nullptr) idLink[i] = 0;
  }
}

// ---- collection passes ----

void Fgr_xLineika::RegToMega() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr& f = fgr[i];
    // Figures without an index are passed over, not numbered; one is created when they are first
    // linked.
    if (f.n[n_Fgr_Status] > 0 && f.logIndex > 0) Fgr_AddUch(f.logIndex, &f);
  }
  if (pFgr_Mega_Now >= 0 && pFgr_Mega_Now <= pFgr_Mega_Last) pFgr_Mega[pFgr_Mega_Now] = nullptr;
}

void Fgr_xLineika::SetLinks_WithMega() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].n[n_Fgr_Status] > 0) fgr[i].AfterLoad_UseIDLinks();
}

void Fgr_xLineika::ClearLinksToDeadFgrs() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr& f = fgr[i];
    if (f.n[n_Fgr_Status] == 0) continue;
    // Starts at 1, so a link to a dead parent stays. Dead means status exactly 0; targets with a
    // negative status keep their links.
    for (int k = 1; k <= 12; ++k)
      if (f.pLink[k] != nullptr && f.pLink[k]->n[n_Fgr_Status] == 0) f.Clear_pLink(k);
  }
}

void Fgr_xLineika::TryAddUchotSys() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    const t_Fgr& f = fgr[i];
    // Adds to the running totals without resetting them, so calling it twice on a collection would
    // count its figures twice.
    if (f.n[n_Fgr_Status] <= 0 || f.n[n_Fgr_Uchot] <= 0) continue;
    ++G_UchotGeneralWasReg;
    const int k = f.n[n_Fgr__Wrk];
    if (k == wrk_FishTarget || k == wrk_FishPoint) {
      ++G_UchotVictoryWasReg;
      // The option value mirrors the total and is written only when a fish figure is counted; with
      // none it keeps its earlier value.
      org2n[org2::OtrUchotVictoryWasReg] = G_UchotVictoryWasReg;
    }
  }
}
