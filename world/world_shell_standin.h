// STAND-INS for the world model's services that the shell calls and the
// global objects it constructs, until the world model lands. Only what the
// shell relies on is here; the real records replace this file.
#pragma once
#include <string>

#include "foundation/obb.h"
#include "foundation/vec3.h"

// Total slot count of all object collections, summed by their constructors.
extern int GeneralSumVVodSlots;

// STAND-IN game-object record: only the integer properties the shell reads.
struct t_Fgr {
  static const int n_Fgr_Mesh = 0;  // integer property: mesh number
  int mI[8];
  // STAND-IN members the sound layer uses (n[87] priority, n[88] world-sound
  // slot), with the names of the real record.
  int n[134];
  float nf[83];
  cdOBB obb;  // obb.pos is the pivot
  mV3 vel;    // displacement over the last ~100 ms sample
  t_Fgr();
  // STAND-IN: live, active and without an unaccepted fault.
  int isOK() const;
  // STAND-IN: the pivot (no parents here).
  mV3 Pos(int world) const;
};

// STAND-IN named fixed-capacity collection: capacity + 1 records (slot 0
// included), counted into GeneralSumVVodSlots.
struct Fgr_xLineika {
  t_Fgr* mFgr;
  unsigned short Klv;  // capacity
  char* Name;
  int State1, State2;

  Fgr_xLineika(unsigned short capacity, const char* name);
  ~Fgr_xLineika();
  Fgr_xLineika(const Fgr_xLineika&) = delete;
  Fgr_xLineika& operator=(const Fgr_xLineika&) = delete;
};

extern Fgr_xLineika Fgr_MCar, Fgr_MVert, Snar_Shab, Snar, Fgr_Vr1, Plato, Holm, Kub, Zon, Fish,
    i1_m0, i1_m1, FgrWarFly;

// STAND-IN stage tree.
struct t_Etap2 {
  void* mLoc;  // location array, null when none
  int LocKlv;
  t_Etap2();
  ~t_Etap2();
  t_Etap2(const t_Etap2&) = delete;
  t_Etap2& operator=(const t_Etap2&) = delete;
  // STAND-IN: reads nothing, logs that it is a stand-in and answers 1.
  int FirstInitALL();
};
extern t_Etap2 MainEtap;

// STAND-IN behaviour tables.
struct t_WrkOne {
  int Inited;
  t_WrkOne();
  // STAND-IN: fills nothing, only notes the call.
  void Init_StartPart();
};
extern t_WrkOne WrkOne;

// STAND-IN: drops the level editor's selection (see editors' FgrGlobManipul_Sel).
void FgrGlobManipul_Sel_Reset();
// STAND-IN: the colour-mask blink countdown of the level editor.
void GetOffNextColorMaskForEdit_tt2_Upd();

// Folder name of the menu stage's locations (ctZaglavName is the foundation's).
extern std::string nameMenuEtapLocation;
