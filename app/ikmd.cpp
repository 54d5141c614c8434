/*
 * Turns key states into command firings, with release, key-combination, toggle and hold rules held
 * in an array of 34 shorts per command. A command is filled by LoadFromTxt or LoadBin, repaired or
 * switched off by ProverKmd, and then polled through TryKmd, which also keeps its running state in
 * the same array. LoadIKmdGru builds whole groups of commands in gr_IK, which owns them until the
 * group is loaded again or IKmdGru_FreeAll runs. Commands can block one another through shared
 * entries of the switch table org2n.
 */
#include "app/ikmd.h"

#include <cstring>
#include <fstream>
#include <new>

#include "app/keys.h"
#include "app/stacks.h"
#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"

// One start time serves all commands, so a repeating toggle that is newly pressed restarts the
// measurement for another one being held.
unsigned ToggleRunWaiting_Start = 0;
IK_* gr_IK[grX_IK_Last + 1];
short gr_IK_Last[grX_IK_Last + 1];

IK_::IK_() : n(new short[n_Last + 1]()), zapas(0), LastTime(0) {}

IK_::~IK_() { Sbros(); }

// A null n marks a cleared command. TryKmd, ProverKmd and the loaders test for it and do nothing,
// and a second Sbros is harmless because delete[] accepts null.
void IK_::Sbros() {
  delete[] n;
  n = nullptr;
}

namespace {
// A lock entry the switch table has; other values are no lock.
int LockEntry(int e) { return (e >= 1 && e <= org2::Last) ? e : 0; }

// A key of a command reads down when it is a state index 1..320 that is set.
int KeyIsDown(int k) { return k > 0 ? nsMKeys::IsDown(k) : 0; }
}  // namespace

// Passes through a gate, the key test, the toggle step and the firing, then answers by mode. Early
// returns give 0 without reaching the mode switch.
int IK_::TryKmd(int mode) {
  if (!n) return 0;
  short* f = n;
  const int lock = LockEntry(f[n_WithOrgSh]);

  bool fire = false;
  bool step = true;  // step 5 (toggle step) still to run

  // Gate.
  if (f[n_E] == 0 || LastTime + static_cast<unsigned>(static_cast<int>(f[n_MinUseInterval])) > gMilli ||
      (lock != 0 && org2n[lock] != 0)) {
    // The gate reopens when the interval has fully passed: after a firing at 1000 with an interval
    // of 200, the command can act again from 1200.
    f[n_General] = 0;
    return 0;
  }

  // Key test.
  const int k1 = KeyIsDown(f[n_Vers1]), k2 = KeyIsDown(f[n_Vers2]), k3 = KeyIsDown(f[n_Vers3]);
  int down;
  if (f[n_KomboMode] == 1)
    down = k1 && (k2 || k3);
  else if (f[n_KomboMode] == 2)
    down = k1 && k2 && k3;
  else
    down = k1 || k2 || k3;

  if (!down) {
    // n_Pressed was set while the keys were down, so this is the first test after the release, and
    // the only one that fires for it.
    if (f[n_OnlyUp] != 0 && f[n_Toggle] == 0 && f[n_Pressed] != 0) {
      f[n_Pressed] = 0;
      fire = true;
      step = false;
    } else if (f[n_OnlyUp] != 0 && f[n_Toggle] == 0) {
      f[n_General] = 0;
      return 0;
    } else {
      f[n_Pressed] = 0;
      f[n_ToggleRunWaiting] = 0;
      f[n_General] = 0;
      return 0;
    }
  } else if (f[n_OnlyUp] != 0) {
    if (f[n_Pressed] != 0) {
      f[n_General] = 0;
      return 0;
    }
    f[n_Pressed] = 1;
    return 0;
  } else if (f[n_Toggle] != 0 && f[n_ToggleRunDelay] != 0) {
    // A new press clears the hold time. The first test fires through the toggle step, and the
    // following ones only measure. Once the measured time exceeds the delay, the command fires
    // without moving the toggle value, limited only by the gate.
    if (f[n_Pressed] == 0) {
      ToggleRunWaiting_Start = 0;
      f[n_ToggleRunWaiting] = 0;
    }
    if (f[n_ToggleRunWaiting] > f[n_ToggleRunDelay]) {
      fire = true;
      step = false;
    } else if (f[n_Pressed] != 0) {
      if (ToggleRunWaiting_Start == 0) {
        ToggleRunWaiting_Start = gMilli;
      } else {
        const unsigned d = gMilli - ToggleRunWaiting_Start;
        // The cap keeps the time within a short, and 12001 still exceeds the largest delay that
        // ProverKmd allows, 12000.
        f[n_ToggleRunWaiting] = static_cast<short>(d > 12000 ? 12001 : d);
      }
    }
  }

  // Toggle step.
  if (step) {
    // A plain command fires on every test while its keys are down; n_MinUseInterval is what thins
    // this out.
    if (f[n_Toggle] == 0) {
      fire = true;
    } else if (f[n_OnlyUp] == 0 && f[n_Pressed] != 0) {
      f[n_General] = 0;
      return 0;
    } else {
      int v = f[n_Toggle];
      const int last = f[n_ToggleLast];
      switch (f[n_ToggleMode]) {
        case 0:
          v++;
          if (v > last) v = 1;
          break;
        case 1:
          v++;
          if (v > last) v = last;
          break;
        case 2:
          // The end values are given twice when the direction turns: with a last value of 3 the
          // sequence is 1, 2, 3, 3, 2, 1, 1, 2.
          if (f[n_ToggleX] != 1 && f[n_ToggleX] != -1) f[n_ToggleX] = 1;
          v += f[n_ToggleX];
          if (v > last) {
            v = last;
            f[n_ToggleX] = static_cast<short>(-f[n_ToggleX]);
          } else if (v <= 0) {
            v = 1;
            f[n_ToggleX] = static_cast<short>(-f[n_ToggleX]);
          }
          break;
        default: break;
      }
      f[n_Toggle] = static_cast<short>(v);
      f[n_Pressed] = 1;
      fire = true;
    }
  }

  // Firing.
  if (fire) {
    LastTime = gMilli;
    f[n_General] = 1;
    // Setting the lock shuts the gate for every command that names this entry, this one included,
    // until other code clears it.
    if (lock != 0) org2n[lock] = 1;
    if (f[n_KmdCase] != 0) {
      // A firing handed on to a command case or to the stacks is not also reported, so n_General
      // is cleared and TryKmd returns 0.
      f[n_General] = 0;
      SelectKmdCase(f[n_KmdCase]);
    } else if (f[n_ToMStek] != 0) {
      f[n_General] = 0;
      MultiStekPush(f[n_LogCase], f[n_LogRank], nullptr, 0, nullptr, 0);
    }
  }

  // Answer by mode. SelectKmdCase may have run a console that cleared the
  // command, so read the field array again.
  if (!n) return 0;
  f = n;
  if (mode == 1) {
    const int r = f[n_General];
    f[n_General] = 0;
    return r;
  }
  if (mode == 2) {
    f[n_General] = 0;
    return 0;
  }
  return f[n_General];
}

// Codes 1 to 5 switch the command off; codes from 101 up mean a conflicting field was reset. A
// later check overwrites an earlier code, and n_Err is not cleared first, so a nonzero value from
// the file survives.
void IK_::ProverKmd() {
  if (!n) return;
  short* f = n;
  for (int i = n_Vers1; i <= n_Vers3; i++)
    if (f[i] > nsMKeys::n_Last) f[i] = 0;
  if (f[n_Vers1] <= 0 && f[n_Vers2] <= 0 && f[n_Vers3] <= 0) {
    f[n_E] = 0;
    f[n_Err] = 1;
  }
  if (f[n_KomboMode] != 0) {
    if (f[n_OnlyUp] != 0) {
      f[n_OnlyUp] = 0;
      f[n_Err] = 101;
    }
    if (f[n_KomboMode] == 1) {
      if (f[n_Vers1] <= 0) {
        f[n_E] = 0;
        f[n_Err] = 2;
      }
      if (f[n_Vers2] <= 0 && f[n_Vers3] <= 0) {
        f[n_E] = 0;
        f[n_Err] = 3;
      }
    } else {
      if (f[n_Vers1] <= 0 || f[n_Vers2] <= 0) {
        f[n_E] = 0;
        f[n_Err] = 4;
      }
      if (f[n_Vers3] <= 0) {
        f[n_E] = 0;
        f[n_Err] = 5;
      }
    }
  }
  if (f[n_OnlyUp] != 0 && f[n_Toggle] != 0) {
    f[n_Toggle] = 0;
    f[n_Err] = 102;
  }
  if (f[n_IskraType] != 0) {
    if (f[n_IskraIndex] == 0) {
      f[n_IskraType] = 0;
      f[n_Err] = 103;
    }
    if (f[n_KmdCase] != 0 || f[n_ToMStek] != 0) {
      f[n_IskraType] = 0;
      f[n_Err] = 104;
    }
  }
  if (f[n_KmdCase] != 0 && f[n_ToMStek] != 0) {
    f[n_ToMStek] = 0;
    f[n_Err] = 105;
  }
  if (f[n_WithOrgSh] != 0 && LockEntry(f[n_WithOrgSh]) == 0) {
    f[n_WithOrgSh] = 0;
    f[n_Err] = Err_WithOrgSh;
  }
  if (f[n_ToggleRunDelay] > 12000) f[n_ToggleRunDelay] = 12000;
  if (f[n_MinUseInterval] < 0) f[n_MinUseInterval] = 0;
  if (f[n_MinUseInterval] > 32500) f[n_MinUseInterval] = 32500;
}

void IK_::SelectKmdCase(int kmdCase) {
  if (kmdCase == 2) KmdCase_2_FirstProc(0);
}

namespace {
// A signed 16-bit decimal after white space; 0 when there is none or it
// does not fit.
int ReadShort(std::istream& in, short& out) {
  short v = 0;
  if (!(in >> v)) return 0;
  out = v;
  return 1;
}

// Any code in n_Err fails the load, including those where ProverKmd repaired the field.
int FinishLoad(IK_& k) {
  k.ProverKmd();
  if (k.n[IK_::n_Err] == 0) {
    k.n[IK_::n_NowStatus] = 1;
    return 1;
  }
  k.n[IK_::n_NowStatus] = 0;
  return 0;
}
}  // namespace

int IK_::LoadFromTxt(const std::string& path) {
  if (!n) return 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  streamGetToZ1310(in);
  // The values are collected here first, so a bad file leaves the earlier fields untouched apart
  // from n_NowStatus.
  short vals[n_Last + 1];
  for (int i = 0; i <= n_Last; i++) {
    if (!ReadShort(in, vals[i])) {
      LogInfo("\n IK_::LoadFromTxt(%s): value %d missing or out of range\n", path.c_str(), i);
      n[n_NowStatus] = 0;
      return 0;
    }
    streamGetToZ1310(in);
  }
  std::memcpy(n, vals, sizeof(vals));
  return FinishLoad(*this);
}

int IK_::LoadBin(const std::string& path, const std::string& tag) {
  if (!n) return 0;
  ByteLenta tape;
  if (!GetByteLenta(tape, path, "", tag, 0)) return 0;
  tape.IntRead(1);
  tape.UIntRead(1);
  const int count = tape.IntRead(1);
  if (count != n_Last + 1) {
    LogInfo("\n IK_::LoadBin(%s): field count %d, not 34\n", path.c_str(), count);
    n[n_NowStatus] = 0;
    return 0;
  }
  for (int i = 0; i <= n_Last; i++) n[i] = static_cast<short>(tape.ShortRead(1));
  return FinishLoad(*this);
}

namespace {
void FreeGroup(int g) {
  delete[] gr_IK[g];
  gr_IK[g] = nullptr;
  gr_IK_Last[g] = 0;
}

int GroupFails(int g, const char* path, const char* why) {
  LogInfo("\n LoadIKmdGru(%s): %s, group %d dropped\n", path, why, g);
  FreeGroup(g);
  return 0;
}
}  // namespace

int LoadIKmdGru(const char* path, const std::string&) {
  if (!path || !path[0]) return 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  streamGetToZ1310(in);
  short g = 0;
  if (!ReadShort(in, g) || g < 0 || g > grX_IK_Last) {
    LogInfo("\n LoadIKmdGru(%s): no group number 0..%d\n", path, grX_IK_Last);
    return 0;
  }
  // From here on the old group is gone, and any later failure drops the new group as a whole, so a
  // group is never left half loaded.
  FreeGroup(g);
  short count = 0;
  if (!ReadShort(in, count) || count < 1) return GroupFails(g, path, "no element count");
  StreamEatLineEnd(in);
  gr_IK[g] = new (std::nothrow) IK_[count];
  if (!gr_IK[g]) return GroupFails(g, path, "no memory");
  gr_IK_Last[g] = static_cast<short>(count - 1);
  for (int e = 0; e < count; e++) {
    std::string comment, file, tag;
    short k = 0;
    if (!StreamReadLine(in, comment) || !ReadShort(in, k))
      return GroupFails(g, path, "element index missing");
    if (k < 0) return GroupFails(g, path, "negative element index");
    // An index past the end goes to the last element: with 3 elements, 7 becomes 2. If that
    // element is already loaded, the check below rejects the file.
    if (k > count - 1) k = static_cast<short>(count - 1);
    IK_& item = gr_IK[g][k];
    // New elements start with status 0 and a good LoadBin sets 1, which is how a repeated index
    // shows.
    if (item.n[IK_::n_NowStatus] != 0) return GroupFails(g, path, "element index used twice");
    StreamEatLineEnd(in);
    if (!StreamReadLine(in, file) || !StreamReadLine(in, tag))
      return GroupFails(g, path, "file or tag line missing");
    if (!item.LoadBin(TextTrimS(file), TextTrimS(tag))) return GroupFails(g, path, "element not loaded");
  }
  return 1;
}

void IKmdGru_FreeAll() {
  for (int g = 0; g <= grX_IK_Last; g++) FreeGroup(g);
}

// The caller keeps state between calls and starts it at 0. Levels 1, 1, 0, 0 then give 1, 2, 3, 0.
int Kmd_OuterToggle(int level, int& state) {
  if (level > 0) {
    if (state == 0) {
      state = 1;
      return 1;
    }
    return 2;
  }
  if (state == 1) {
    state = 0;
    return 3;
  }
  return 0;
}
