// Broad phase of the collection queries: a uniform x/z grid over the boxes of
// one collection's figures, kept in step with them during the world step.
#pragma once

struct Box0;
struct t_Fgr;
struct Fgr_xLineika;

// 1: during a world step the box and segment queries of the gridded
// collections take their candidates from the grids; 0: every query scans
// all slots (the reference path). Read at the start of each step.
extern int FgrGrid_On;
// Test seam: when set, a query answered from a grid is answered by the full
// scan too; each difference counts in FgrGrid_CheckMismatch. The grid's
// answer is kept.
extern int FgrGrid_Check;
extern int FgrGrid_CheckMismatch;

// One collection's grid. A slot is listed in every cell its box (world
// position, half sizes x and z) touches, or, when that box is too wide, not
// finite or taken through a parent, in the always-candidate list. Slots that
// may have moved since they were listed (dirty: the figure being updated,
// figures reported by FgrGrid_Touch, claimed slots) are candidates too until
// the next flush lists them again. A free slot may keep a stale listing:
// every query skips free slots, and within a step a slot comes back to life
// only through a claim.
struct FgrGrid {
  static const int kCell = 32;         // units a cell side
  static const int kSide = 64;         // buckets a side; cells kSide apart share one
  static const int kCellsMax = 16;     // cells one slot is listed in at most
  static const int kQueryCellsMax = 256;  // wider queries scan instead

  const Fgr_xLineika* owner;
  int slots;            // owner's capacity + 1
  // Per slot: x, z, hx, hz as listed, and the query that last took it.
  struct Key {
    float x, z, hx, hz;
    unsigned stamp;
  };
  Key* key;
  short* range;         // per slot cell x0, z0, x1, z1 as listed
  int* nodes;           // per slot cells listed in; -1 in the always list, -2 not listed
  // Per node (slot * kCellsMax + j), at 2 node the next node of its bucket
  // (-1 last) and at 2 node + 1 the previous one (-1 - bucket for the first).
  int* link;
  int* alwaysAt;        // per slot its index in always, -1 none
  int* always;          // always-candidate slots
  int alwaysN;
  unsigned char* dirty; // per slot 1 while in dirtyList
  int* dirtyList;
  int dirtyN;
  unsigned stampNow;
  int* cand;            // candidates of the last query, ascending
  int candN;
  int stale;            // 1: the live slots are listed again before the next query
  int head[kSide * kSide];  // first node per bucket, -1 empty

  // The pools for the owner's slots; 0 when they cannot be allocated.
  int Init(const Fgr_xLineika* collection);
  void Free();
  // Lists every live slot again as it is now.
  void Rebuild();
  // Lists the slot again as it is now.
  void Refresh(int slot);
  // The slot is a candidate of every query until the next flush.
  void MarkDirty(int slot);
  // Lists the dirty slots again.
  void Flush();
  // Candidate slots for the world boxes overlapping b in x and z, ascending,
  // into cand / candN: every slot whose box, as the full scan would see it,
  // overlaps b, plus some that do not. 0 when the query is too wide or not
  // finite (the caller scans instead), else 1.
  int Query(const Box0* b);

 private:
  void Unlist(int slot);
  void List(int slot);
};

// The grid of a collection while a world step runs with the grids on; null
// otherwise.
FgrGrid* FgrGrid_Active(const Fgr_xLineika* c);
// Begins a world step when FgrGrid_On is set: arms the grids (their pools
// allocated on the first step; when that fails the queries always scan);
// each lists its live slots again before its first query of the step.
void FgrGrid_StepBegin();
// Non-zero, and different for every step, while a step runs with the grids
// armed; 0 otherwise.
unsigned FgrGrid_ArmedStep();
// Ends the step: the queries scan again until the next step.
void FgrGrid_StepEnd();
// The figure, when it belongs to a gridded collection, has changed or may
// change before the next flush: its position, box or parent. Every writer of
// those but the figure's own update reports here (the figure's setters, the
// placement and support passes, collision partners and teleports), so a
// figure moved by another's activation or re-placed by its decoration is a
// candidate of every query until the next flush lists it again.
void FgrGrid_Touch(const t_Fgr* f);
// Lists every dirty slot of every grid again; cheap when none is dirty.
void FgrGrid_FlushAll();

// Arms the grids for the lifetime of the object when they are on.
struct FgrGrid_Step {
  FgrGrid_Step() { FgrGrid_StepBegin(); }
  ~FgrGrid_Step() { FgrGrid_StepEnd(); }
  FgrGrid_Step(const FgrGrid_Step&) = delete;
  FgrGrid_Step& operator=(const FgrGrid_Step&) = delete;
};
