/*
 * Feeds IKmd2 commands scripted key states and checks which of them signal, frame by frame. A test
 * sets entries of nsMKeys::n, calls Frame, which moves the time on and senses an array of
 * commands, and then reads the signals and toggles. Other tests fill commands through
 * IKmd2_InitFromTxtStream, from generated text or from data files. Key states, frame times, the
 * active mode and the known modifiers are global, so the fixture resets or restores them and
 * tables of cases release their keys before the next row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_test_util.h"
#include "app/ikmd2.h"
#include "app/keys.h"
#include "foundation/clock.h"

namespace {

// SetUp makes this the active mode, because a command of another group gets no signal.
const int kGroup = 8;
const int kKey = 65;  // A
const int kMod = 85;  // U
const int kMain = 57; // 9

class IKmd2Test : public AppTest {
 protected:
  // Sensing can turn a key into a modifier of the mode, and that outlives the command that caused
  // it. The modifiers are therefore cleared both before and after each test.
  void SetUp() override {
    AppTest::SetUp();
    nsMKeys::Clear_Shifts();
    savedFrame_ = gFrameTime;
    savedGFrame_ = GFrameTime;
    org2n[org2::AktivIPPI] = kGroup;
  }
  void TearDown() override {
    nsMKeys::Clear_Shifts();
    gFrameTime = savedFrame_;
    GFrameTime = savedGFrame_;
    AppTest::TearDown();
  }
  // One frame of ms milliseconds: the clock moves on, first..last are sensed.
  static void Frame(IKmd2* first, IKmd2* last, int ms = 20) {
    gMilli += static_cast<unsigned>(ms);
    gFrameTime = GFrameTime = ms;
    // last is the final element itself, not one past it: Frame(&k[0], &k[0]) still senses k[0],
    // which ModifierSwallowsTheRelease relies on.
    IKmd2_SensUp_WayWar(kGroup, first, last);
  }
  // Reads the whole log again on each call, so a test that needs the lines of one step compares
  // the counts before and after it. A log that does not exist counts as 0.
  int LogCount(const char* what) const {
    std::ifstream in(Path("log.txt"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
  }

  int savedFrame_ = 0, savedGFrame_ = 0;
};

// A live command of kGroup on key1 (and key2), plain unless set up further.
IKmd2 Make(int key1, int key2 = 0, int blok = 0) {
  // The group is given before the other settings, since a command whose Id is 0 has later settings
  // refused. Every optional feature is then switched off explicitly, so a test turns on just what
  // it checks.
  IKmd2 c;
  c._Kmd2_StatusInit1(kGroup, key1, key2, 0, blok, 0, "t");
  c.SetInit_SpeType(0);
  c.SetInit_ToggleSys(0);
  c.SetInit_UseInterval(0, 0);
  c.SetInit_WayPrior(0, 0);
  c.SetActiveOn();
  return c;
}

// ---- click versions

struct ClickCase {
  const char* name;
  // Waiting times in ms for the second and the third press. With klik3 at 0 a double is reported
  // at once, as there is no third press to wait for.
  unsigned klik2, klik3;
  int noSingle;
  std::vector<std::pair<int, int>> frames;  // key down, signal expected (20 ms frames)
  int toggle = 1;                           // 0: no toggle system, the command acts plain
};

// Frames with the key up, where only the last one expects a signal. n must be at least 1, because
// back() needs an element.
std::vector<std::pair<int, int>> Ups(int n, int lastSignal) {
  std::vector<std::pair<int, int>> v(n, {0, 0});
  v.back().second = lastSignal;
  return v;
}
std::vector<std::pair<int, int>> Cat(std::vector<std::vector<std::pair<int, int>>> parts) {
  std::vector<std::pair<int, int>> v;
  for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// A result is held back while a further press could still change it. In "triple", the second press
// in frame 2 reports 0 and the third in frame 4 reports 3. If that third press never comes, 12
// more frames make 240 ms, still inside the 250 ms window, and the 13th, at 260 ms, reports the
// double.
TEST_F(IKmd2Test, ClickVersions) {
  const std::vector<ClickCase> cases = {
      // The press starts a 300 ms window; 15 frames of 20 ms report the single click.
      {"single after the window", 300, 0, 0, Cat({{{1, 0}}, Ups(15, 1), Ups(5, 0)})},
      {"held single counts once", 300, 0, 0, Cat({{{1, 0}}, std::vector<std::pair<int, int>>(14, {1, 0}), {{1, 1}}, Ups(5, 0)})},
      {"double on the second press", 300, 0, 0, Cat({{{1, 0}}, Ups(4, 0), {{1, 2}}, Ups(20, 0)})},
      {"triple on the third press", 300, 250, 0,
       Cat({{{1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 3}}, Ups(20, 0)})},
      {"double after the third window", 300, 250, 0,
       Cat({{{1, 0}, {0, 0}, {1, 0}}, Ups(12, 0), {{0, 2}}, Ups(5, 0)})},
      {"no single", 300, 0, 1, Cat({{{1, 0}}, Ups(30, 0)})},
      {"no single keeps the double", 300, 0, 1, Cat({{{1, 0}, {0, 0}, {1, 2}}, Ups(20, 0)})},
      {"without the toggle: plain", 300, 0, 0, {{1, 1}, {1, 1}, {1, 1}}, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    IKmd2 k[2] = {Make(kKey), IKmd2()};
    // A setter that accepts its values returns the command's group and one that refuses returns 0,
    // so a row with unusable windows stops here.
    ASSERT_EQ(k[0].SetInit_SpeType(1, c.klik2, c.klik3, c.noSingle), kGroup);
    k[0].SetInit_ToggleSys(c.toggle);
    k[0].SetActiveOn();
    for (size_t i = 0; i < c.frames.size(); i++) {
      nsMKeys::n[kKey] = static_cast<short>(c.frames[i].first);
      Frame(&k[0], &k[1]);
      EXPECT_EQ(k[0].Get_Signal(), c.frames[i].second) << "frame " << i;
    }
    nsMKeys::n[kKey] = 0;
  }
}

// ---- toggles

TEST_F(IKmd2Test, ToggleModes) {
  // All start at position 1 of 3. Mode 0 wraps from 3 to 1, mode 1 stays at 3, and mode 2 turns
  // round at the ends, giving each end twice.
  const struct {
    int mode;
    std::vector<int> seq;
  } cases[] = {{0, {2, 3, 1, 2}}, {1, {2, 3, 3, 3}}, {2, {2, 3, 3, 2, 1, 1, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    IKmd2 k = Make(kKey);
    ASSERT_EQ(k.SetInit_ToggleSys(1, 3, c.mode, 0, 0), kGroup);
    for (int want : c.seq) {
      k.SdvigToggle();
      EXPECT_EQ(k.Get_Toggle(), want);
    }
  }
}

// A refusal sets Id to 0. Here a set of 3 with the toggle flag off, a set of one position, and
// click type without a window are refused.
TEST_F(IKmd2Test, RefusingSettersDisable) {
  IKmd2 a = Make(kKey), b = Make(kKey), c = Make(kKey);
  EXPECT_EQ(a.SetInit_ToggleSys(0, 3, 0, 0, 0), 0);
  EXPECT_EQ(a.Id, 0);
  EXPECT_EQ(b.SetInit_ToggleSys(1, 1, 0, 0, 0), 0);
  EXPECT_EQ(b.Id, 0);
  EXPECT_EQ(c.SetInit_SpeType(1), 0);
  EXPECT_EQ(c.Id, 0);
  // c is already disabled, so even values that a live command accepts are turned down.
  EXPECT_EQ(c.SetInit_UseInterval(50, 0), IKmd2::BlockedInterval);
  EXPECT_EQ(c.SetInit_WayPrior(5, 2), 0);
}

// The press fires at once, then after 500 ms of hold come three repeats, one a frame: 500, 520 and
// 540. Nothing follows up to 800 ms, so the limit of 3 holds. Four steps take the toggle from 1 to
// 5.
TEST_F(IKmd2Test, RapidTogglingFiresFourTimesPerHold) {
  IKmd2 k[2] = {Make(kKey), IKmd2()};
  ASSERT_EQ(k[0].SetInit_ToggleSys(1, 10, 1, 500, 3), kGroup);
  nsMKeys::n[kKey] = 1;
  std::vector<int> fired;
  for (int i = 0; i <= 40; i++) {  // 20 ms frames: t = 0, 20, ... 800 ms of hold
    Frame(&k[0], &k[1]);
    if (k[0].Get_Signal()) fired.push_back(i * 20);
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 500, 520, 540}));
  EXPECT_EQ(k[0].Get_Toggle(), 5);
  nsMKeys::n[kKey] = 0;
  // A release seen in a frame arms the command again, so the next press fires straight away and
  // steps to 6.
  Frame(&k[0], &k[1]);
  EXPECT_EQ(k[0].Get_Signal(), 0);
  nsMKeys::n[kKey] = 1;
  Frame(&k[0], &k[1]);
  EXPECT_EQ(k[0].Get_Signal(), 1);
  EXPECT_EQ(k[0].Get_Toggle(), 6);
}

// ---- use interval and groups

TEST_F(IKmd2Test, UseIntervalPausesAHeldCommand) {
  // A pause of 100 ms is five frames of 20 ms, so a held key fires in frames 0, 5 and 10.
  IKmd2 k[2] = {Make(kKey), IKmd2()};
  k[0].SetInit_UseInterval(100, 0);
  nsMKeys::n[kKey] = 1;
  std::vector<int> fired;
  for (int i = 0; i < 12; i++) {
    Frame(&k[0], &k[1]);
    if (k[0].Get_Signal()) fired.push_back(i);
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 5, 10}));
}

// The wait runs down by the frame's 30 ms, from 100 to 70, even though the command's group is not
// active.
TEST_F(IKmd2Test, OtherGroupNeverSignalsButCountsDown) {
  IKmd2 k[2] = {Make(kKey), IKmd2()};
  k[0].Id = kGroup + 1;
  k[0].UseWait = 100;
  nsMKeys::n[kKey] = 1;
  Frame(&k[0], &k[1], 30);
  EXPECT_EQ(k[0].Get_Signal(), 0);
  EXPECT_EQ(k[0].UseWait, 70);
}

// ---- ways

// Two commands held together: on one way (below 200) the higher rank keeps
// the signal, equal ranks leave it to the first and log once; ways of 200
// and above take no part.
TEST_F(IKmd2Test, WayArbitration) {
  const struct {
    const char* name;
    int way, rank0, rank1;
    int toggled;  // the command with a toggle system, -1 none
    int frames;
    int signal0, signal1, logs;
  } cases[] = {
      {"higher rank second", 5, 2, 7, 0, 1, 0, 1, 0},
      {"higher rank first", 5, 7, 2, 1, 1, 1, 0, 0},
      {"equal ranks: the first, logged once", 5, 4, 4, -1, 3, 1, 0, 1},
      {"outside arbitration", 200, 1, 1, -1, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IKmd2 k[3] = {Make(kKey), Make(kMain), IKmd2()};
    k[0].SetInit_WayPrior(c.way, c.rank0);
    k[1].SetInit_WayPrior(c.way, c.rank1);
    // In the rows that use it this is the command of lower rank: its signal is taken away only
    // after its toggle has stepped from 1 to 2.
    if (c.toggled >= 0) k[c.toggled].SetInit_ToggleSys(1);
    nsMKeys::n[kKey] = nsMKeys::n[kMain] = 1;
    // The rows share one log, so only the growth during this row counts. The equal ranks are held
    // for three frames to show that the message does not repeat.
    const int logsBefore = LogCount("Error:");
    for (int f = 0; f < c.frames; f++) {
      Frame(&k[0], &k[2]);
      EXPECT_EQ(k[0].Get_Signal(), c.signal0) << "frame " << f;
      EXPECT_EQ(k[1].Get_Signal(), c.signal1) << "frame " << f;
    }
    if (c.toggled >= 0) EXPECT_EQ(k[c.toggled].Get_Toggle(), 2) << "the loser's toggle has moved on";
    EXPECT_EQ(LogCount("Error:") - logsBefore, c.logs);
    nsMKeys::n[kKey] = nsMKeys::n[kMain] = 0;
  }
}

// ---- modifiers

TEST_F(IKmd2Test, ModifierSwallowsTheRelease) {
  // 0: fires when U is released; 1: U + 9; 2: end mark.
  IKmd2 k[3] = {Make(kMod, 0, 1), Make(kMod, kMain), IKmd2()};
  k[0].SetInit_SpeType(2);
  k[0].SetActiveOn();
  k[1].SetInit_SpeType(3);
  k[1].SetActiveOn();
  // Holds U for three frames, releases it for one and returns how often k[0] signalled. last
  // decides whether the U + 9 command takes part.
  auto hold = [&](IKmd2* last) {
    int fired = 0;
    nsMKeys::n[kMod] = 1;
    for (int i = 0; i < 3; i++) {
      Frame(&k[0], last);
      fired += k[0].Get_Signal();
    }
    nsMKeys::n[kMod] = 0;
    Frame(&k[0], last);
    return fired + k[0].Get_Signal();
  };
  EXPECT_EQ(hold(&k[0]), 1);  // the U + 9 command is not sensed
  // Key 9 is never pressed: sensing the combination while U is down is enough to swallow the
  // release.
  EXPECT_EQ(hold(&k[2]), 0);  // it saw U held: the release is swallowed
  EXPECT_EQ(k[0].ShiftUpState, 2);
  // One more frame without U brings the state back from 2 to 0, and the next hold fires again.
  Frame(&k[0], &k[0]);
  EXPECT_EQ(k[0].ShiftUpState, 0);
  EXPECT_EQ(hold(&k[0]), 1);
  EXPECT_EQ(LogCount("Error:"), 0);
}

// k[1] and k[2] have the same keys and differ only in BlokIfShift. A plain command needs just one
// of its keys, so A alone fires k[2], while k[1] gives up when it finds the modifier U as its
// first key. The message comes once in three frames.
TEST_F(IKmd2Test, ModifierKey1BlocksAPlainCommandAndLogsOnce) {
  IKmd2 k[4] = {Make(kMod, kMain), Make(kMod, kKey, 1), Make(kMod, kKey), IKmd2()};
  k[0].SetInit_SpeType(3);
  k[0].SetActiveOn();
  nsMKeys::n[kMod] = 1;
  Frame(&k[0], &k[3]);  // U becomes a modifier of the mode
  nsMKeys::n[kMod] = 0;
  nsMKeys::n[kKey] = 1;
  for (int i = 0; i < 3; i++) {
    Frame(&k[0], &k[3]);
    EXPECT_EQ(k[1].Get_Signal(), 0);  // stops at U
    EXPECT_EQ(k[2].Get_Signal(), 1);  // no BlokIfShift
  }
  EXPECT_EQ(LogCount("Error:"), 1);
}

TEST_F(IKmd2Test, OneModifierCombination) {
  IKmd2 k[2] = {Make(kMod, kMain), IKmd2()};
  k[0].SetInit_SpeType(3);
  k[0].SetActiveOn();
  // Neither key alone is enough; the signal needs both in the same frame.
  const struct {
    int mod, main, signal;
  } frames[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {0, 0, 0}};
  for (const auto& f : frames) {
    nsMKeys::n[kMod] = static_cast<short>(f.mod);
    nsMKeys::n[kMain] = static_cast<short>(f.main);
    Frame(&k[0], &k[1]);
    EXPECT_EQ(k[0].Get_Signal(), f.signal);
  }
}

// The key entry is cleared before it can cause a signal, while the mouse button's entry is left
// alone.
TEST_F(IKmd2Test, EditorInputStepClearsKeysReleasedUnseen) {
  IKmd2 k[2] = {Make(kKey), IKmd2()};
  nsMKeys::n[kKey] = 1;
  nsMKeys::n[nsMKeys::n_LMB1] = 1;
  MouseKeybJoy_SensUpFor(kGroup, &k[0], &k[1]);
  EXPECT_EQ(nsMKeys::n[kKey], 0);
  EXPECT_EQ(nsMKeys::n[nsMKeys::n_LMB1], 1);
  EXPECT_EQ(k[0].Get_Signal(), 0);
}

// ---- definitions

const char* kDef =
    "free\nfree\nfree\n"
    "  Name12345678XYZ \t\n"
    "8 %d %d %d 1 77   // keys\n"
    "%d                // click flag\n"
    "%s                // type\n"
    "%d                // toggle flag\n"
    "%s                // toggle\n"
    "%s\n"
    "1                 // active\n";

// Fills kDef. type, toggle and iwr are whole lines of numbers, so a test can leave values out or
// break a line; iwr holds interval, way and rank.
std::string Def(int k1, int k2, int k3, int klik, const char* type, int tog, const char* toggle,
                const char* iwr) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, kDef, k1, k2, k3, klik, type, tog, toggle, iwr);
  return buf;
}

TEST_F(IKmd2Test, DefinitionReadsEveryField) {
  // Two definitions in one stream: b comes out right only if reading a stops exactly at its end.
  std::istringstream in(Def(65, 0, 66, 1, "1 300 200 1", 1, "2 4 2 500 3", "150 5 7") +
                        Def(67, 0, 0, 0, "2", 0, "1", "0 0 0"));
  IKmd2 a, b;
  EXPECT_EQ(IKmd2_InitFromTxtStream(a, in), 1);
  EXPECT_EQ(IKmd2_InitFromTxtStream(b, in), 1);
  // The name is trimmed and cut to 12 characters, which drops XYZ.
  EXPECT_STREQ(a.Name.Name().c_str(), "Name12345678");
  EXPECT_EQ(a.Id, 8);
  EXPECT_EQ(a.Active, 1);
  EXPECT_EQ(a.Key1, 65);
  EXPECT_EQ(a.Key3, 66);
  EXPECT_EQ(a.BlokIfShift, 1);
  EXPECT_EQ(a.Zapas, 77);
  EXPECT_EQ(a.SpeType, 1);
  EXPECT_EQ(a.Klik2Milli, 300u);
  EXPECT_EQ(a.Klik3Milli, 200u);
  EXPECT_EQ(a.NoSingle, 1);
  EXPECT_EQ(a.Toggle, 2);
  EXPECT_EQ(a.ToggleKlv, 4);
  EXPECT_EQ(a.ToggleMode, 2);
  EXPECT_EQ(a.RapidMilli, 500);
  EXPECT_EQ(a.RapidMax, 3);
  EXPECT_EQ(a.UseInterval, 150);
  EXPECT_EQ(a.Way, 5);
  EXPECT_EQ(a.WayRank, 7);
  EXPECT_EQ(b.Id, 8);
  EXPECT_EQ(b.SpeType, 2);
  EXPECT_EQ(b.Toggle, 1);
  // The toggle line held just "1", so the number of positions comes from the default of 2.
  EXPECT_EQ(b.ToggleKlv, 2);
  EXPECT_EQ(b.Active, 1);
}

// Keys 321 and -1 are out of range and become 0, which is harmless while key 50 remains. With no
// key left the command is disabled and Error is set. A refused type or toggle set, such as
// position 4 of 3, also disables it, but the keys stay as read and Error stays 0.
TEST_F(IKmd2Test, DefinitionFixtures) {
  const struct {
    const char* name;
    std::string text;
    int id, active, error, k1, k2, k3, interval;
  } cases[] = {
      {"keys out of range cleared", Def(321, -1, 50, 0, "0", 0, "0", "0 0 0"), 8, 1, 0, 0, 0, 50, 0},
      {"no key left", Def(321, -1, 0, 0, "0", 0, "0", "0 0 0"), 0, 0, 1, 0, 0, 0, IKmd2::BlockedInterval},
      {"type 1 without windows", Def(65, 0, 0, 0, "1", 0, "1", "40 5 1"), 0, 0, 0, 65, 0, 0,
       IKmd2::BlockedInterval},
      {"bad toggle set", Def(65, 0, 0, 0, "0", 1, "4 3 0 0 0", "40 5 1"), 0, 0, 0, 65, 0, 0,
       IKmd2::BlockedInterval},
      {"interval and rank on two lines", Def(65, 0, 0, 0, "0", 0, "0", "40 5\n1"), 8, 1, 0, 65, 0, 0, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each text runs with \n and again with \r\n, and both must give the same fields.
    for (int crlf = 0; crlf < 2; crlf++) {
      std::string t = c.text;
      if (crlf) {
        std::string r;
        for (char ch : t) {
          if (ch == '\n') r += '\r';
          r += ch;
        }
        t = r;
      }
      // A good definition follows, to show that a refused one is still read to its end and does
      // not shift the next.
      std::istringstream in(t + Def(66, 0, 0, 0, "0", 0, "0", "0 0 0"));
      IKmd2 k, next;
      IKmd2_InitFromTxtStream(k, in);
      EXPECT_EQ(k.Id, c.id);
      EXPECT_EQ(k.Active, c.active);
      EXPECT_EQ(k.Error, c.error);
      EXPECT_EQ(k.Key1, c.k1);
      EXPECT_EQ(k.Key2, c.k2);
      EXPECT_EQ(k.Key3, c.k3);
      EXPECT_EQ(k.UseInterval, c.interval);
      if (c.id == 0) {
        EXPECT_EQ(k.Way, 0);
      }
      IKmd2_InitFromTxtStream(next, in);  // the next definition still reads
      EXPECT_EQ(next.Id, 8);
      EXPECT_EQ(next.Key1, 66);
      EXPECT_EQ(next.Active, 1);
    }
  }
}

// The texts are empty, hold a letter in place of a key, or stop after 120 characters. The return
// value is 1 even then, so a caller has to look at Id to notice the failure.
TEST_F(IKmd2Test, BrokenDefinitionIsDisabledAndLogged) {
  const std::string cuts[] = {"", "a\nb\nc\nname\n8 65 x 0 0 0\n",
                              Def(65, 0, 0, 0, "0", 0, "0", "0 0 0").substr(0, 120)};
  for (const std::string& t : cuts) {
    std::istringstream in(t);
    // Starts as a live command, so the zeros below must come from the failed reading.
    IKmd2 k = Make(kKey);
    EXPECT_EQ(IKmd2_InitFromTxtStream(k, in), 1);
    EXPECT_EQ(k.Id, 0);
    EXPECT_EQ(k.Active, 0);
  }
  EXPECT_EQ(LogCount("IKmd2:"), 3);
}

TEST_F(IKmd2Test, DataFilesLoad) {
  const struct {
    const char* file;
    int count, id;
  } files[] = {{"/base/edit0_kmd.txt", 2, 11}, {"/base/shader0_kmd.txt", 12, 8}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    std::ifstream in(std::string(ZOR_TEST_DATA) + f.file, std::ios::binary);
    ASSERT_TRUE(in.is_open());
    std::vector<IKmd2> k(f.count);
    for (IKmd2& c : k) IKmd2_InitFromTxtStream(c, in);
    for (const IKmd2& c : k) {
      EXPECT_EQ(c.Id, f.id) << c.Name.Name().c_str();
      EXPECT_EQ(c.Active, 1);
      EXPECT_EQ(c.Error, 0);
    }
    // Nothing but blanks may follow the last command, so a definition added to a file needs its
    // count raised here.
    std::string rest;
    in >> rest;
    EXPECT_TRUE(rest.empty()) << rest;
    EXPECT_EQ(LogCount("IKmd2:"), 0);
  }
}

TEST_F(IKmd2Test, TestScreenCommandsBehave) {
  std::ifstream in(std::string(ZOR_TEST_DATA) + "/base/shader0_kmd.txt", std::ios::binary);
  ASSERT_TRUE(in.is_open());
  // Twelve commands are loaded and the last two stay blank; k[13] ends the range.
  IKmd2 k[14];
  for (int i = 0; i < 12; i++) IKmd2_InitFromTxtStream(k[i], in);
  // U + 9 beats the 9 key on their way; U fires on its release.
  nsMKeys::n[85] = nsMKeys::n[57] = 1;
  Frame(&k[0], &k[13]);
  EXPECT_EQ(k[10].Get_Signal(), 1);
  EXPECT_EQ(k[11].Get_Signal(), 0);
  nsMKeys::n[85] = nsMKeys::n[57] = 0;
  Frame(&k[0], &k[13]);
  EXPECT_EQ(k[8].Get_Signal(), 1);
  // Ctrl + D steps its toggle once per 250 ms.
  nsMKeys::n[17] = nsMKeys::n[68] = 1;
  int fired = 0;
  // The first frame steps the toggle and the frame 260 ms later, the first past 250 ms, steps it
  // again: two signals, position 1 to 3.
  for (int i = 0; i < 14; i++) {  // 280 ms
    Frame(&k[0], &k[13]);
    fired += k[9].Get_Signal();
  }
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(k[9].Get_Toggle(), 3);
  EXPECT_EQ(k[7].Get_Signal(), 1);  // Ctrl alone
  EXPECT_EQ(LogCount("Error:"), 0);
}

}  // namespace
