// Behaviour tables of the stage tree's object records, the four procedure
// families, the 2D quad list and the turn reaction of game figures.
#pragma once
#include "foundation/files.h"

struct Fgr3;
struct t_Fgr;

typedef void (*t_WrkProc)(Fgr3* f);
typedef void (*t_WrkProcLog)(Fgr3* f, int reaction);

struct t_Wrk_IntSbor {
  int IntReservA = 0, IntReservB = 0;
  int GroupNom = 0;    // tree group 1..25 the behaviour belongs to
  int CopyKeepNf = 0;  // 1: a copied record keeps its own nf[0..2]
  int NeedMetka = 0;   // 1: saving a record also writes its marker file
  int IntReservC = 0, IntReservD = 0, IntReservE = 0, IntReservF = 0, IntReservG = 0,
      IntReservH = 0;
};

struct t_Wrk_FloSbor {
  float F[4] = {0, 0, 0, 0};  // reserved
};

// One behaviour: twelve procedure slots (null = none), numbers and a name.
struct t_Wrk {
  int Nom;     // behaviour number, 0 = empty record
  int Filled;  // 1 once filled
  t_WrkProc Upd, Draw, LoadFinUpd, FindOpora, FindColiz, FPereOtrez, Move, InitFC1, InitFC2,
      OnActivate, OnDeactivate;
  t_WrkProcLog LogRea;
  t_Wrk_IntSbor I;
  t_Wrk_FloSbor F;
  str3int Name;  // written into the object records' files
  unsigned Tag;  // "!!!#"

  t_Wrk();
  // Each calls its slot when Nom > 0 and the slot is set; nothing otherwise.
  void _UseUpd(Fgr3* f) const;
  void _UseDraw(Fgr3* f) const;
  void _UseLoadFinUpd(Fgr3* f) const;
  void _UseInitFC1(Fgr3* f) const;
  void _UseInitFC2(Fgr3* f) const;
  void _UseLogRea(Fgr3* f, int reaction) const;
};

// All behaviours, indexed by number 1..400 (0 never valid).
struct t_WrkOne {
  static const int Last = 400;
  t_Wrk W[Last + 1];

  // 0 for nom <= 0, above 400, or (forInit) 200 and above.
  static int validNom(int nom, int forInit);
  // The record to fill for a new behaviour of a group 1..25; null when the
  // number is not creatable or the record is already taken.
  t_Wrk* ForInitN(int nom, int group, int setFilled);
  // The filled record of nom 1..400, else null; with a group, only when the
  // behaviour belongs to it.
  t_Wrk* Wrk_(int nom);
  t_Wrk* Wrk_(int nom, int group);
  // Fills behaviours 1 (group 1), 3 (group 4), 2 (group 3) and 4 (group 15);
  // the record of 4, or null when it was refused (a second call refuses all).
  t_Wrk* Init_StartPart();
};
extern t_WrkOne WrkOne;

// The menu stage's 2D quads listed by the draw walk, positions 1..300.
const int Render_RDR_Quad_Last = 300;
extern Fgr3* Render_RDR_Quad[Render_RDR_Quad_Last + 1];
extern int Render_RDR_Quad_Now;

// The procedure families; every procedure does nothing for a null record.
struct WrkProc_Empty {
  static void _Upd(Fgr3*) {}
  static void _Draw(Fgr3*) {}
  static void LoadFinUpd(Fgr3*) {}
  static void FindOpora(Fgr3*) {}
  static void FindColiz(Fgr3*) {}
  static void FPereOtrez(Fgr3*) {}
  static void Move(Fgr3*) {}
  static void InitFC1(Fgr3* f);  // n[2] := 1 (active)
  static void InitFC2(Fgr3*) {}
  static void OnActivate(Fgr3*) {}
  static void OnDeactivate(Fgr3*) {}
  static void LogRea(Fgr3*, int) {}
};
struct WrkProc_FullFrm : WrkProc_Empty {};
struct WrkProc_Kno1 : WrkProc_Empty {};
// A textured 2D rectangle: n[30], n[32] left and bottom, n[34], n[36] width
// and height, picture (n[92], n[93]), colour nf[20..22], n[28] flickers.
struct WrkProc_DkrQuad : WrkProc_Empty {
  // Shared by all quads: after each 1.5 s only the first quad updated gets a
  // new width (when it flickers). ms, >= 0.
  static int FlickerWait;
  static void _Upd(Fgr3* f);
  // Lists the record for the 2D pass; a full list ignores it.
  static void _Draw(Fgr3* f);
  static void InitFC2(Fgr3* f);
};
struct WrkProc_WarFly : WrkProc_Empty {
  static void Brain1(Fgr3*) {}
  static void _Upd(Fgr3* f) { Brain1(f); }
};

// Unplaced defaults: reaction 1 sends logic reaction n[49], 2 sends n[48].
void FgrProc_UniLogRea(Fgr3* f, int reaction);
void FgrProc_UniDraw(Fgr3* f);
void FgrProc_UniLoadFinUpd(Fgr3* f);
void FgrProc_UniFindOpora(Fgr3* f);
void FgrProc_UniFindColiz(Fgr3* f);

// Kinds 11 and 400 only: reaction 2 halves the speed nf[33], 1 restores it
// from the cruise speed nf[34].
void Wrks_ReactOnProvorot(t_Fgr* fgr, int reaction);
