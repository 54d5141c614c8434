// Editor commands: definition, validation, per-frame sensing and the way
// arbitration.
#include "app/ikmd2.h"

#include <climits>
#include <string>

#include "app/keys.h"
#include "app/modes.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/log.h"

namespace {
int KeyOk(int key) { return (key > 0 && key <= IKmd2::KeyLast) ? 1 : 0; }
int Down(int key) { return KeyOk(key) ? nsMKeys::IsDown(key) : 0; }
int IsShift(int key) { return KeyOk(key) ? TekIPPI_KeyIsShift(key) : 0; }
// Window lengths are unsigned but the countdowns are int, so a larger value is held at INT_MAX
// instead of turning negative.
int MsToInt(unsigned ms) { return ms > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(ms); }
void AddCapped(int& v, int d) {
  if (d > 0 && v > INT_MAX - d) v = INT_MAX;
  else v += d;
}
}  // namespace

IKmd2::IKmd2() {
  Sbros();
  Name.LoadText("");
}

// Leaves Name alone. With Id at 0 the command can match no group, so it gives no signal.
void IKmd2::Sbros() {
  Id = Active = Error = UseInterval = Way = WayRank = SpeType = 0;
  Key1 = Key2 = Key3 = BlokIfShift = NoSingle = 0;
  Toggle = ToggleKlv = ToggleMode = RapidMilli = RapidMax = ToggleDir = 0;
  RapidStart = 0;
  RapidCount = 0;
  Klik2Milli = Klik3Milli = 0;
  Klik2Wait = Klik3Wait = UseWait = UpHeld = Signal = WaitRelease = ShiftUpState = 0;
  Zapas = 0;
}

// Clears the running waits only; the definition, the toggle position and ShiftUpState are kept.
void IKmd2::SbrosWaitVars() {
  UseWait = 0;
  UpHeld = 0;
  WaitRelease = 0;
  RapidStart = 0;
  Klik2Wait = 0;
  Klik3Wait = 0;
}

// Must come before the SetInit_ calls, because it wipes everything they set. The result is the Id,
// or 0 when the definition is refused, and the command still has to be switched on with
// SetActiveOn.
int IKmd2::_Kmd2_StatusInit1(int id, int key1, int key2, int key3, int blokIfShift, int spare,
                             const char* name) {
  Sbros();
  if (id <= 0) return Id;
  Id = id;
  Key1 = key1;
  Key2 = key2;
  Key3 = key3;
  BlokIfShift = blokIfShift;
  Zapas = spare;
  Name.LoadText(name);
  ProverKmd();
  if (Error != 0) Id = 0;
  return Id;
}

// Codes 2 to 5 depend on SpeType, which is still 0 when _Kmd2_StatusInit1 calls this, so that call
// can yield only code 1.
void IKmd2::ProverKmd() {
  if (Key1 < 0 || Key1 > KeyLast) Key1 = 0;
  if (Key2 < 0 || Key2 > KeyLast) Key2 = 0;
  if (Key3 < 0 || Key3 > KeyLast) Key3 = 0;
  int code = 0;
  if (Id <= 0 || (Key1 == 0 && Key2 == 0 && Key3 == 0)) code = 1;
  else if (SpeType == 3 && Key1 == 0) code = 2;
  else if (SpeType == 3 && Key2 == 0 && Key3 == 0) code = 3;
  else if (SpeType == 4 && Key1 == 0 && Key2 == 0) code = 4;
  else if (SpeType == 4 && Key3 == 0) code = 5;
  if (code != 0) {
    Active = 0;
    Error = code;
  }
}

int IKmd2::SetInit_SpeType(int type) {
  SbrosWaitVars();
  NoSingle = 0;
  if (type == 2 || type == 3 || type == 4) SpeType = type;
  else if (type == 1) Id = 0;  // a click type needs its windows
  else SpeType = 0;
  return Id;
}

// This form takes the click type alone; any other type clears Id and so disables the command.
int IKmd2::SetInit_SpeType(int type, unsigned klik2Milli, unsigned klik3Milli, int noSingle) {
  SbrosWaitVars();
  NoSingle = 0;
  if (type != 1) {
    Id = 0;
    return Id;
  }
  SpeType = 1;
  Klik2Milli = klik2Milli;
  Klik3Milli = klik3Milli;
  NoSingle = noSingle;
  return Id;
}

void IKmd2::SetInit_ToggleSys(int v) {
  // The value 1 is a shorthand for a wrapping toggle with two positions and no rapid repeat.
  if (v == 1) {
    Toggle = 1;
    ToggleKlv = 2;
    ToggleMode = 0;
    RapidMilli = 0;
    RapidMax = 0;
    return;
  }
  if (v <= 0) Toggle = 0;
  if (ToggleKlv < v) Toggle = ToggleKlv;
}

int IKmd2::SetInit_ToggleSys(int start, int count, int mode, int rapidMilli, int rapidMax) {
  // A toggle needs at least two positions and a start inside 1..count. Otherwise Id becomes 0,
  // which later keeps SetActiveOn from switching the command on.
  if (count <= 1 || start < 1 || start > count) {
    Id = 0;
    return 0;
  }
  if (mode != 1 && mode != 2) mode = 0;
  if (rapidMilli < 0) rapidMilli = 0;
  if (rapidMax < 0) rapidMax = 0;
  Toggle = start;
  ToggleKlv = count;
  ToggleMode = mode;
  RapidMilli = rapidMilli;
  RapidMax = rapidMax;
  return Id;
}

int IKmd2::SetInit_UseInterval(int ms, int reset) {
  if (Id <= 0) {
    UseInterval = BlockedInterval;
    return UseInterval;
  }
  if (reset != 0) SbrosWaitVars();
  UseInterval = ms;
  return UseInterval;
}

int IKmd2::SetInit_WayPrior(int way, int rank) {
  Way = 0;
  if (Id <= 0) return 0;
  Way = way;
  WayRank = rank;
  return Way;
}

int IKmd2::SetActiveOn() {
  SbrosWaitVars();
  if (Id != 0) Active = 1;
  return Active;
}

int IKmd2::normToggle() {
  if (Toggle < 1) Toggle = 0;
  // Guarantees a count above the position: position 3 with a count of 1 gets a count of 4.
  if (ToggleKlv <= 1) ToggleKlv = Toggle + 1;
  return Toggle;
}

int IKmd2::Get_ToggleRunCountMilli(int clamp) {
  if (RapidMilli == 0) return 0;
  // The unsigned difference stays right when gMilli wraps round.
  const int d = static_cast<int>(gMilli - RapidStart);
  if (d <= 0) {
    RapidStart = 0;
    return 0;
  }
  if (clamp != 0 && d > RapidMilli) return RapidMilli;
  return d;
}

// Returns 1 when the key is in use as a shift and the command must stay silent. Release commands
// (type 2) are not blocked here; they record the shift in ShiftUpState, and _SensStep_BefPriemKmd
// suppresses their signal later.
int IKmd2::TryKmd_BlokFromKeyIsShift(int key) {
  if (BlokIfShift == 0 || !IsShift(key)) return 0;
  if (SpeType != 2) {
    TekIPPI_KeyIsShiftErrLog(key);
    return 1;
  }
  if (ShiftUpState == 1) return 0;
  if (ShiftUpState == 2) {
    ShiftUpState = 0;
    TekIPPI_KeyShiftEv(key, 0);
  }
  ShiftUpState = TekIPPI_KeyShiftEvBlok(key) ? 1 : 0;
  return 0;
}

// Returns 0 for blocked, 1 for no key down and 2 for a key down. Keeping 0 apart from 1 stops
// TryKmd_OnlyUp from taking a blocked key for a release.
int IKmd2::TryKmd_Pure2() {
  const int keys[3] = {Key1, Key2, Key3};
  for (int k : keys) {
    if (!KeyOk(k)) continue;
    if (TryKmd_BlokFromKeyIsShift(k)) return 0;
    if (Down(k)) return 2;
  }
  return 1;
}

int IKmd2::TryKmd_OnlyUp() {
  const int r = TryKmd_Pure2();
  if (r == 1) {
    if (UpHeld != 0) {
      UpHeld = 0;
      return 1;
    }
    return 0;
  }
  if (r == 2) {
    // UpHeld starts at 1 so that it is nonzero even if the frame time is 0. With frames of 16 it
    // runs 1, 17, 33, and the release then reports 1 and clears it.
    if (UpHeld == 0) UpHeld = 1;
    else AddCapped(UpHeld, gFrameTime);
  }
  return 0;
}

int IKmd2::TryKmd_Klik() {
  const int keys[3] = {Key1, Key2, Key3};
  // After a click nothing is reported until a release is seen, so holding a key does not count as
  // a second click. The test that sees the release still returns 0.
  if (WaitRelease != 0) {
    for (int k : keys)
      if (KeyOk(k) && !Down(k)) WaitRelease = 0;
    return 0;
  }
  for (int k : keys) {
    if (!KeyOk(k)) continue;
    if (IsShift(k)) return 0;
    if (Down(k)) return 1;
  }
  return 0;
}

// Key1 is the modifier and Key2 or Key3 the main key. The answer is 1 for as long as both are
// held, not just on the press.
int IKmd2::TryKmd_Shift() {
  if (!Down(Key1)) return 0;
  TekIPPI_KeyLikeShift(Key1);
  const int mains[2] = {Key2, Key3};
  for (int k : mains) {
    if (!KeyOk(k)) continue;
    if (IsShift(k)) return 0;
    TekIPPI_KeyShiftEv(Key1, 1);
    if (Down(k)) return 1;
  }
  return 0;
}

// The mirror of TryKmd_Shift: either Key1 or Key2 serves as modifier for the single main key,
// Key3.
int IKmd2::TryKmd_Shifts() {
  if (!KeyOk(Key1) && !KeyOk(Key2)) return 0;
  const int mods[2] = {Key1, Key2};
  for (int m : mods) {
    if (!Down(m)) continue;
    TekIPPI_KeyLikeShift(m);
    if (KeyOk(Key3)) {
      if (IsShift(Key3)) return 0;
      TekIPPI_KeyShiftEv(m, 1);
      if (Down(Key3)) return 1;
    }
  }
  return 0;
}

// Each click opens a window for the next, and the count is reported once it is certain. With
// windows of 300 and 0, a second click in time gives 2 at once, and a lone click gives 1 only when
// the 300 have run out. With a third window, a double click is likewise held back until that
// window ends.
void IKmd2::KlikVers() {
  const int click = TryKmd_Klik();
  if (Klik3Wait != 0) {
    if (click) {
      WaitRelease = 1;
      Signal = 3;
      Klik3Wait = 0;
    } else {
      zn::ToZero(Klik3Wait, gFrameTime);
      if (Klik3Wait == 0) Signal = 2;
    }
  } else if (Klik2Wait != 0) {
    if (click) {
      WaitRelease = 1;
      Klik2Wait = 0;
      if (Klik3Milli == 0) Signal = 2;
      else Klik3Wait = MsToInt(Klik3Milli);
    } else {
      zn::ToZero(Klik2Wait, gFrameTime);
      if (Klik2Wait == 0) Signal = 1;
    }
  } else if (click) {
    WaitRelease = 1;
    Klik2Wait = MsToInt(Klik2Milli);
  }
  // Drops the single-click result but lets 2 and 3 through.
  if (NoSingle != 0 && Signal <= 1) Signal = 0;
}

void IKmd2::SdvigToggle() {
  switch (ToggleMode) {
    case 0:
      Toggle++;
      if (Toggle > ToggleKlv) Toggle = 1;
      break;
    case 1:
      Toggle++;
      if (Toggle > ToggleKlv) Toggle = ToggleKlv;
      break;
    case 2:
      if (ToggleDir != 1 && ToggleDir != -1) ToggleDir = 1;
      Toggle += ToggleDir;
      if (Toggle > ToggleKlv) {
        Toggle = ToggleKlv;
        ToggleDir = -ToggleDir;
      } else if (Toggle <= 0) {
        Toggle = 1;
        ToggleDir = -ToggleDir;
      }
      break;
    default:
      break;
  }
}

// Turns a held signal into one pulse, a pause of RapidMilli and then a pulse on each call.
// RapidMax limits the later pulses: with 500 and 3 there is one at the start, three from 500 on,
// then none until the signal drops. A RapidMax of 0 means no limit.
int IKmd2::TryToggleRapid(int signal) {
  if (signal == 0) {
    RapidStart = 0;
    return 0;
  }
  if (RapidStart == 0) {
    RapidStart = gMilli;
    RapidCount = 0;
    return 1;
  }
  const int d = Get_ToggleRunCountMilli(0);
  if (d < RapidMilli) return 0;
  if (RapidCount < INT_MAX) RapidCount++;
  if (RapidMax != 0 && RapidCount > RapidMax) return 0;
  return 1;
}

void IKmd2::_SensStep_BefPriemKmd(int group) {
  Signal = 0;
  // The pause runs down before the group test, so it also expires while another group is being
  // sensed.
  zn::ToZero(UseWait, gFrameTime);
  if (!(group > 0 && Id == group && Active > 0)) return;
  normToggle();
  switch (SpeType) {
    case 2:
      if (UseWait != 0) return;
      Signal = TryKmd_OnlyUp();
      // A release that followed use as a shift gives no signal. State 2 tells
      // TryKmd_BlokFromKeyIsShift to end that shift at its next check.
      if (Signal != 0 && ShiftUpState != 0) {
        ShiftUpState = 2;
        Signal = 0;
      }
      break;
    case 3:
      if (UseWait != 0) return;
      Signal = TryKmd_Shift();
      break;
    case 4:
      if (UseWait != 0) return;
      Signal = TryKmd_Shifts();
      break;
    default:
      if (SpeType == 1 && Klik2Milli != 0 && Toggle != 0) {
        // Click sensing goes on during the pause so that its windows keep running; only the
        // resulting signal is discarded.
        KlikVers();
        if (UseWait != 0) {
          Signal = 0;
          return;
        }
      } else {
        if (UseWait != 0) return;
        Signal = (TryKmd_Pure2() == 2) ? 1 : 0;
      }
      break;
  }
  // Type 2 is left out because its signal lasts a single step after the release and cannot be
  // held.
  if (SpeType != 2 && Toggle != 0 && RapidMilli != 0) Signal = TryToggleRapid(Signal);
  if (Signal == 0) return;
  // The toggle moves and the pause starts here, before IKmd2_SensUp_WayWar has settled which
  // command of a way wins.
  if (Toggle != 0) SdvigToggle();
  if (UseInterval > 0) UseWait = UseInterval;
}

// Both pointers are inclusive and must lie in one array. Within a way the highest rank keeps its
// signal, and on a tie the earlier command does: for ranks 5, 7, 7 the second silences the first,
// and the third is silenced and logged.
void IKmd2_SensUp_WayWar(int group, IKmd2* first, IKmd2* last) {
  if (first == nullptr || last == nullptr || last < first) return;
  IKmd2* ways[IKmd2::WayLast + 1] = {};
  const long span = static_cast<long>(last - first);
  // At most 201 commands are sensed; later ones in a longer range are skipped.
  const int count = span > 200 ? 201 : static_cast<int>(span) + 1;
  for (int i = 0; i < count; i++) {
    IKmd2* c = first + i;
    c->_SensStep_BefPriemKmd(group);
    const int w = c->Way;
    // A way outside 1..WayLast takes no part in the contest, so such a command keeps its signal
    // whatever the others do.
    if (c->Signal == 0 || w < 1 || w > IKmd2::WayLast) continue;
    IKmd2* holder = ways[w];
    if (holder == nullptr) {
      ways[w] = c;
    } else if (c->WayRank > holder->WayRank) {
      holder->Kill_Signal();
      ways[w] = c;
    } else {
      c->Kill_Signal();
      if (c->WayRank == holder->WayRank) TekIPPI_KmdRepRangErrLog(i, w, c->WayRank);
    }
  }
}

// Key states that are set although the key is no longer down are cleared before sensing; otherwise
// a missed release would keep commands firing. Only indices 0..255 are checked.
void MouseKeybJoy_SensUpFor(int group, IKmd2* first, IKmd2* last) {
  MouseCoordRoot();
  for (int k = 0; k < 256; k++)
    if (nsMKeys::n[k] != 0 && !nsMKeys::ASyncKey(k)) nsMKeys::n[k] = 0;
  IKmd2_SensUp_WayWar(group, first, last);
}

// Reads one definition: three skipped lines, the name, then the numbers in fixed order. It returns
// 1 even for an unreadable definition, which shows only as a cleared command and a log entry.
int IKmd2_InitFromTxtStream(IKmd2& c, std::istream& in) {
  std::string line;
  for (int i = 0; i < 3; i++) std::getline(in, line);
  StreamReadLine(in, line);
  const std::string name = TextTrimS(line);

  int id = 0, k1 = 0, k2 = 0, k3 = 0, blok = 0, spare = 0;
  in >> id >> k1 >> k2 >> k3 >> blok >> spare;
  streamGetToZ1310(in);
  if (!in) {
    c.Sbros();
    LogInfo("\n IKmd2: definition \"%s\" cannot be read, command off\n", name.c_str());
    return 1;
  }
  c._Kmd2_StatusInit1(id, k1, k2, k3, blok, spare, name.c_str());

  int klik = 0;
  in >> klik;
  streamGetToZ1310(in);
  int type = 0;
  // The flag chooses the form of the next line: four numbers for a click command, otherwise just
  // the type.
  if (klik != 0) {
    int w2 = 0, w3 = 0, noSingle = 0;
    in >> type >> w2 >> w3 >> noSingle;
    // Negative windows become 0 before the cast, which would otherwise turn them into huge
    // unsigned times.
    c.SetInit_SpeType(type, static_cast<unsigned>(w2 < 0 ? 0 : w2),
                      static_cast<unsigned>(w3 < 0 ? 0 : w3), noSingle);
  } else {
    in >> type;
    c.SetInit_SpeType(type);
  }
  streamGetToZ1310(in);

  int tog = 0;
  in >> tog;
  streamGetToZ1310(in);
  if (tog != 0) {
    int start = 0, count = 0, mode = 0, rapid = 0, rapidMax = 0;
    in >> start >> count >> mode >> rapid >> rapidMax;
    c.SetInit_ToggleSys(start, count, mode, rapid, rapidMax);
  } else {
    int v = 0;
    in >> v;
    c.SetInit_ToggleSys(v);
  }
  streamGetToZ1310(in);

  int ms = 0, way = 0, rank = 0, active = 0;
  in >> ms >> way >> rank;
  c.SetInit_UseInterval(ms, 0);
  c.SetInit_WayPrior(way, rank);
  in >> active;
  if (!in) {
    // Some settings have already been applied by now, so a truncated definition is wiped as a
    // whole.
    c.Sbros();
    LogInfo("\n IKmd2: definition \"%s\" is cut short, command off\n", name.c_str());
    return 1;
  }
  streamGetToZ1310(in);
  // Activation comes last, because SetActiveOn refuses a command whose Id was cleared by one of
  // the steps above.
  if (active != 0) c.SetActiveOn();
  return 1;
}
