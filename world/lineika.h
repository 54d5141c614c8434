// The figure collections Fgr_xLineika, the near-figure candidate list and
// the flyer order queue.
#pragma once
#include <string>

#include "foundation/box.h"
#include "foundation/vec3.h"
#include "world/fgr.h"

// Sum of capacity + 1 over every constructed collection.
extern int GeneralSumVVodSlots;

// A named fixed array of figures of one family: slots 0..capacity, slot 0
// never handed out by the free-slot searches but updated and drawn.
struct Fgr_xLineika {
  unsigned short capacity;  // claimable slots 1..capacity
  t_Fgr* fgr;               // capacity + 1 records, owned; null when allocation failed
  std::string name;         // folder name inside a level folder
  int cursor;               // round-robin position of GetNextFreeSlot, 1..capacity
  int mdlGru;               // model group bound while drawn
  // Counts the events that may turn a slot into a live figure of some kind:
  // claims, ClearSlots, loads and updates that changed a figure's kind or status.
  unsigned kindChanges = 0;
  int updating = -1;        // slot inside its _Update, -1 none
  int lostOnLoad = 0;       // figures the last _Load found listed but could not take in

  // Sets Main_Done when the records cannot be allocated.
  Fgr_xLineika(unsigned short capacity, const char* name);
  ~Fgr_xLineika();
  Fgr_xLineika(const Fgr_xLineika&) = delete;
  Fgr_xLineika& operator=(const Fgr_xLineika&) = delete;

  // ClearAll on every slot; cursor 1.
  void ClearSlots();
  // Lowest free slot of 1..capacity (ClearAll'ed when clear is non-zero), 0 when full.
  int GetNearFreeSlot(int clear);
  t_Fgr* GetNearFreeSlot_(int clear);
  // Round-robin from the cursor (ClearAll'ed when clear > 0); the cursor moves
  // one past the slot taken. 0 when full.
  int GetNextFreeSlot(int clear);
  t_Fgr* GetNextFreeSlot_p(int clear);
  void nextFree();
  int resultFree();

  // Per-frame passes over slots 0..capacity.
  void _Update();
  // Mode 2 the platform pass, 4 Draw01 in the level editor only, else Draw01.
  void _DrawVV(int mode);
  void Draw01();
  void DrawPlato1();
  static void UniDrawRoot(t_Fgr* f);
  void TryFrustum();
  // Collects up to 8 lights of masSvetik[0..NowIn_masSvetik] into each lit
  // figure near the camera.
  void Do_NaborSvetik();

  // Queries over usable figures, slots in ascending order.
  // Slot of the first figure but mover whose shape the segment a-b hits; -1 none.
  int FirstPereWithOtrez(const t_Fgr* mover, const mV3& a, const mV3& b);
  // Appends the figures whose world box overlaps b to wpFgr_Big, skipping slots
  // skipFrom..skipTo - 1. 1 some listed, 0 none, 2 the list is full (no terminator).
  int ListForBox0_wpFgr_Big(const Box0* b, int skipFrom, int skipTo);
  // The same over every slot (skips already normalised).
  int ListScan(const Box0* b, int skipFrom, int skipTo);
  int KubVVodaPereKub(const t_Fgr* f);
  int PointInYdoZon(const mV3& point);
  int PointXZ_InAnyActiveGabarBox(float x, float z);
  // n[index] = value where the figure's sphere touches (point, radius); index 0..133.
  void SetZnaN_IfPereSfer(int index, int value, const mV3& point, float radius);
  void SetFakeCollizIfPereSfer(int value, const mV3& point, float radius);

  // Registry passes over live figures.
  void RegToMega();
  void SetLinks_WithMega();
  // In every used slot, empties the links to figures whose n[0] is 0.
  void ClearLinksToDeadFgrs();
  void TryAddUchotSys();

  // Level editor passes (defined by the editor): the figure counters over
  // live slots, the named pick drawing and the polygons of usable figures.
  void For_WrkTypesCountFgr();
  // Slots holding a figure (any status but 0).
  int LiveKlv() const;
  void _DrawForSelect();
  void _DrawOnlyPoly();

  // Level collection files. The folder is "lvl/e<stage>/<name>", or
  // "<path>/<name>" for stage <= 0. Both savers write the collection whole
  // beside its folder, then back up an existing folder and put the new one
  // in place; a failed save (0) leaves the old folder as it was.
  std::string LevelFolder(int stage, const std::string& path) const;
  int _Save_Block(int stage, const std::string& path);
  int _Save(int stage, const std::string& path);
  // The 4-byte entry marker; 0 for a null figure or stream or a failed write.
  static int speMetFgrInFile(const t_Fgr* fgr, std::FILE* file);
  // Moves folder to its backup name when it holds "zaglav.bin" (the name
  // taken goes to backup); 1 when nothing was in the way, 0 when the move failed.
  static int Run_BakSys(const std::string& folder, std::string* backup);
  int _Load(int stage, const std::string& path);
  void WarFly_Modif_OnLoad(int slot, float k);

  // After-load passes.
  void AfterLoadSwapProc();
  static void AfterLoadSwapProc_KubClr(t_Fgr* fgr);
  void AfterLoadToFgrOpor();
  void ShadowPolyOptima();
  void TrySetFruAll();
  void TrySetOporaFruAll(int withFrustum);
};

// Saves the n collections as one level (block form or the older one): every
// collection is written whole beside its folder first, then all are put in
// place; when a write or a move fails every folder is left or put back as it
// was (0 and a log line). A collection with no live figure and no file has
// nothing to save. 1 when all were saved.
int SaveLevelCollections(Fgr_xLineika* const* colls, int n, int stage, const std::string& path,
                         int block);

extern Fgr_xLineika Fgr_MCar, Fgr_MVert, Snar_Shab, Snar, Fgr_Vr1, Plato, Holm, Kub, Zon, Fish,
    i1_m0, i1_m1, FgrWarFly;

// Near-figure candidates of the motion step: entries 0..300, count in
// wpFgr_Big_Now (the caller zeroes it), null after the last unless full.
const int wpFgr_Big_Last = 300;
extern t_Fgr* wpFgr_Big[wpFgr_Big_Last + 1];
extern int wpFgr_Big_Now;

// Flyer orders of one frame, entries 1..50; run after the FgrWarFly update.
const int WarFly_ZakazKlons_Last = 50;
struct WarFly_ZakazKlons {
  int Klv;                                  // orders queued this frame
  mV3 mPos[WarFly_ZakazKlons_Last + 1];     // ordered positions
  int mZna[WarFly_ZakazKlons_Last + 1][3];  // kind, preset, value

  WarFly_ZakazKlons();
  void _ResetCount() { Klv = 0; }
  // Queues one order; the 51st of a frame is dropped.
  void _ZakazAdd(const mV3& pos, int kind, int preset, int value);
  // Adds every queued flyer at its position; a ball (12) also gets the value.
  void _Run();
};
extern WarFly_ZakazKlons WarFlyZK;
