// STAND-INS for the world model's services that the shell calls and the
// global objects it constructs, until the stage tree and the behaviour
// tables land.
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


// Folder name of the menu stage's locations (ctZaglavName is the foundation's).
extern std::string nameMenuEtapLocation;
