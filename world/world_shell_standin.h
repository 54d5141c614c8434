// STAND-INS for the world model's services that the shell calls and the
// global objects it constructs, until the stage tree, the behaviour tables
// and the editor helpers land.
#pragma once
#include <string>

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
