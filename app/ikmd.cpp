#include "app/ikmd.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/keys.h"
#include "app/stacks.h"
#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"

unsigned ToggleRunWaiting_Start = 0;
IK_* gr_IK[grX_IK_Last + 1];
short gr_IK_Last[grX_IK_Last + 1];

IK_::IK_() : n(new short[n_Last + 1]()), zapas(0), LastTime(0) {}

IK_::~IK_() { Sbros(); }

void IK_::Sbros() {
  delete[] n;
  n = nullptr;
}

namespace {
// A lock entry the switch table has; other values are no lock.
int LockEntry(int e) { return (e >= 1 && e <= org2::Last) ? e : 0; }

// A key of a command reads down when it is a state index 1..320 that is set.
int KeyIsDown(int k) { return (k > 0 && k <= nsMKeys::n_Last && nsMKeys::n[k] != 0) ? 1 : 0; }
}  // namespace

int IK_::TryKmd(int mode) {
  if (!n) return 0;
  short* f = n;
  const int lock = LockEntry(f[n_WithOrgSh]);

  bool fire = false;
  bool step = true;  // step 5 (toggle step) still to run

  // Gate.
  if (f[n_E] == 0 || LastTime + static_cast<unsigned>(static_cast<int>(f[n_MinUseInterval])) > gMilli ||
      (lock != 0 && org2n[lock] != 0)) {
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
        f[n_ToggleRunWaiting] = static_cast<short>(d > 12000 ? 12001 : d);
      }
    }
  }

  // Toggle step.
  if (step) {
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
    if (lock != 0) org2n[lock] = 1;
    if (f[n_KmdCase] != 0) {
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
int IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A text file read whole, CRLF taken as one line end, read the way the
// stream readers do: numbers skip white space, lines run to the next LF.
struct TxtCursor {
  std::string buf;
  size_t pos = 0;

  int Open(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0) buf.append(chunk, got);
    std::fclose(f);
    std::string clean;
    clean.reserve(buf.size());
    for (size_t i = 0; i < buf.size(); i++) {
      if (buf[i] == '\r' && (i + 1 == buf.size() || buf[i + 1] == '\n')) continue;
      clean.push_back(buf[i]);
    }
    buf.swap(clean);
    return 1;
  }
  // One line without its end; 0 at the end of the text.
  int Line(std::string& out) {
    out.clear();
    if (pos >= buf.size()) return 0;
    const size_t e = buf.find('\n', pos);
    if (e == std::string::npos) {
      out = buf.substr(pos);
      pos = buf.size();
    } else {
      out = buf.substr(pos, e - pos);
      pos = e + 1;
    }
    return 1;
  }
  void SkipLine() {
    std::string dummy;
    Line(dummy);
  }
  // One character; 0 at the end.
  int Char() {
    if (pos >= buf.size()) return 0;
    pos++;
    return 1;
  }
  // A signed 16-bit decimal after white space; 0 when there is none or it
  // does not fit.
  int Short(short& out) {
    while (pos < buf.size() && IsBlank(buf[pos])) pos++;
    size_t p = pos;
    bool neg = false;
    if (p < buf.size() && (buf[p] == '-' || buf[p] == '+')) {
      neg = buf[p] == '-';
      p++;
    }
    long v = 0;
    size_t digits = 0;
    while (p < buf.size() && buf[p] >= '0' && buf[p] <= '9') {
      if (v <= 100000) v = v * 10 + (buf[p] - '0');
      p++;
      digits++;
    }
    if (digits == 0) return 0;
    if (neg) v = -v;
    if (v < SHRT_MIN || v > SHRT_MAX) return 0;
    pos = p;
    out = static_cast<short>(v);
    return 1;
  }
};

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
  TxtCursor t;
  if (!t.Open(path.c_str())) return 0;
  t.SkipLine();
  short vals[n_Last + 1];
  for (int i = 0; i <= n_Last; i++) {
    if (!t.Short(vals[i])) {
      LogInfo("\n IK_::LoadFromTxt(%s): value %d missing or out of range\n", path.c_str(), i);
      n[n_NowStatus] = 0;
      return 0;
    }
    t.SkipLine();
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
  TxtCursor t;
  if (!t.Open(path)) return 0;
  t.SkipLine();
  short g = 0;
  if (!t.Short(g) || g < 0 || g > grX_IK_Last) {
    LogInfo("\n LoadIKmdGru(%s): no group number 0..%d\n", path, grX_IK_Last);
    return 0;
  }
  FreeGroup(g);
  short count = 0;
  if (!t.Short(count) || count < 1) return GroupFails(g, path, "no element count");
  t.Char();
  gr_IK[g] = new (std::nothrow) IK_[count];
  if (!gr_IK[g]) return GroupFails(g, path, "no memory");
  gr_IK_Last[g] = static_cast<short>(count - 1);
  for (int e = 0; e < count; e++) {
    std::string comment, file, tag;
    short k = 0;
    if (!t.Line(comment) || !t.Short(k)) return GroupFails(g, path, "element index missing");
    if (k < 0) return GroupFails(g, path, "negative element index");
    if (k > count - 1) k = static_cast<short>(count - 1);
    IK_& item = gr_IK[g][k];
    if (item.n[IK_::n_NowStatus] != 0) return GroupFails(g, path, "element index used twice");
    t.Char();
    if (!t.Line(file) || !t.Line(tag)) return GroupFails(g, path, "file or tag line missing");
    if (!item.LoadBin(TextTrimS(file), TextTrimS(tag))) return GroupFails(g, path, "element not loaded");
  }
  return 1;
}

void IKmdGru_FreeAll() {
  for (int g = 0; g <= grX_IK_Last; g++) FreeGroup(g);
}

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
