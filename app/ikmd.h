// Bindable key commands (IK_): keys of the keyboard state, firing rule,
// validation, text and binary file forms and the command groups.
#pragma once
#include <string>

class IK_ {
 public:
  // The 34 fields, indexed by the constants below; null after Sbros.
  short* n;
  short zapas;          // carried, read by nothing
  unsigned LastTime;    // gMilli of the last firing

  static constexpr short n_E = 0;               // active
  static constexpr short n_General = 1;         // fired flag
  static constexpr short n_Toggle = 2;          // 0 plain; else the toggle value
  static constexpr short n_ToggleLast = 3;      // highest toggle value
  static constexpr short n_ToggleMode = 4;      // 0 wrap, 1 stop, 2 back and forth
  static constexpr short n_ToggleX = 5;         // step of mode 2
  static constexpr short n_Pressed = 6;         // keys were down at the last test
  static constexpr short n_Vers1 = 7;           // keys: state indices 1..320
  static constexpr short n_Vers2 = 8;
  static constexpr short n_Vers3 = 9;
  static constexpr short n_OnlyUp = 10;         // fire on release
  static constexpr short n_KomboMode = 11;      // 0 any key; 1 first + second/third; 2 all three
  static constexpr short n_KomboIndex1 = 12;
  static constexpr short n_KomboIndex2 = 13;
  static constexpr short n_KmdCase = 14;        // command case run on firing
  static constexpr short n_ToMStek = 15;        // firing pushes onto the stacks
  static constexpr short n_LogCase = 16;        // reaction code pushed
  static constexpr short n_LogRank = 17;        // stack pushed to
  static constexpr short n_WithOrgSh = 18;      // switch-table lock entry (1..7500)
  static constexpr short n_Err = 19;            // validation result
  static constexpr short n_NameEngGru = 20;
  static constexpr short n_NameEng = 21;
  static constexpr short n_NameLocalGru = 22;
  static constexpr short n_NameLocal = 23;
  static constexpr short n_HintEngGru = 24;
  static constexpr short n_HintEng = 25;
  static constexpr short n_HintLocalGru = 26;
  static constexpr short n_HintLocal = 27;
  static constexpr short n_IskraType = 28;
  static constexpr short n_IskraIndex = 29;
  static constexpr short n_ToggleRunDelay = 30;   // ms of hold before a toggle repeats
  static constexpr short n_ToggleRunWaiting = 31; // ms held so far
  static constexpr short n_NowStatus = 32;        // 1 after a good load
  static constexpr short n_MinUseInterval = 33;   // ms between two firings
  static constexpr short n_Last = 33;

  // Validation codes beside 1..5 and 101..105: a lock entry outside 1..7500.
  static constexpr short Err_WithOrgSh = 106;

  IK_();
  ~IK_();
  IK_(const IK_&) = delete;
  IK_& operator=(const IK_&) = delete;

  void Sbros();
  // Once per frame: 1 report and clear, 2 act without reporting,
  // other values report and keep the fired flag.
  int TryKmd(int mode);
  void ProverKmd();
  int LoadFromTxt(const std::string& path);
  int LoadBin(const std::string& path, const std::string& tag);
  static void SelectKmdCase(int kmdCase);
};

// Moment from which the hold of a repeating toggle is measured (all commands).
extern unsigned ToggleRunWaiting_Start;

// Command groups of the group file.
const short grX_IK_Last = 30;
const short grX_IK_DynamStartAdr = 10;
extern IK_* gr_IK[grX_IK_Last + 1];
extern short gr_IK_Last[grX_IK_Last + 1];

// Reads a group file into gr_IK; 1 / 0.
int LoadIKmdGru(const char* path, const std::string& unused);
// Destroys every group of gr_IK (shut-down).
void IKmdGru_FreeAll();

// Edge detector: 1 pressed, 2 held, 3 released, 0 idle.
int Kmd_OuterToggle(int level, int& state);
