// Ground support of the figures by kind and the support-figure registry
// that places figures around up to three support figures.
#pragma once

struct t_Fgr;

// Per-kind support; n[19] the result.
void FindOpora_MVert(t_Fgr* fgr);
void FindOpora_Snar(t_Fgr* fgr);
void FindOpora_SnarV1(t_Fgr* fgr);
void FindOpora_WarBall(t_Fgr* fgr);
void FindOpora_GromBall(t_Fgr* fgr);
void FindOpora_Bomb(t_Fgr* fgr);

// Support figures (slots 0..3), the placement rows' used flags and the
// offset table of "base/opor1.txt".
struct tFgrOporPointers {
  static const int Pr_FgrOP_Last = 3;
  static const int Pr_FgrOPCase_Last = 400;
  t_Fgr* Pr_FgrOP[Pr_FgrOP_Last + 1];                    // not owned
  unsigned char Pr_FgrOPCase[Pr_FgrOPCase_Last + 1];      // 1 used
  float Pr_FgrOP2Flo[Pr_FgrOPCase_Last + 1][2];           // x, z offsets

  tFgrOporPointers();
  // Header, then rows 0..400 of two numbers. A file that does not open
  // changes nothing; a short one keeps the rows it did not reach (logged).
  void Load_FgrOP2Flo(const char* path);
  // Registers a support figure; 0 null or slot outside 0..3. A filled slot
  // is logged and replaced.
  int Add(int slot, t_Fgr* fgr);
  // 1 when the row is outside 0..400 or used; else marks it used, 0.
  int Povtor(int row);
  // Places fgr's x, z at support slot's plus row n[44]'s offsets; 0 refused.
  int Use(int slot, t_Fgr* fgr);
  // Empties the slots and the used flags.
  void ResetOpor();
};
// Defined by the shell's global construction.
extern tFgrOporPointers FgrOpor1;
