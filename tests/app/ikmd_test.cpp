/*
 * Drives single key commands through TryKmd frame by frame and checks when they fire, what they
 * report and which state they leave. The inputs are globals: gMilli is the clock, nsMKeys::n holds
 * the key states, and org2n holds the lock entries, so a test sets them before each call that
 * depends on them. Later tests cover ProverKmd, which repairs or deactivates a badly configured
 * command, and LoadFromTxt, which reads a command from text and validates it the same way. Most of
 * the checks are tables of cases run in a loop.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/app_test_util.h"
#include "app/ikmd.h"
#include "app/keys.h"
#include "app/stacks.h"

namespace {

using Fields = std::initializer_list<std::pair<short, short>>;

// Overwrites just the listed fields. Later pairs win over earlier ones, so a case can be laid over
// a common base.
void Set(IK_& k, Fields fields) {
  for (const auto& f : fields) k.n[f.first] = f.second;
}

const short kKey = 65;  // A

// One test of a frame: the clock, whether the key is down, what TryKmd(1)
// answers and, when not -1, the toggle value afterwards.
struct Frame {
  unsigned t;
  int down;
  int fired;
  int toggle;
};

struct FiringCase {
  const char* name;
  std::vector<std::pair<short, short>> fields;
  std::vector<Frame> frames;
};

class IKmdTest : public AppTest {};

TEST_F(IKmdTest, FiringSequences) {
  // In the back-and-forth case with three values, successive presses read 2 3 3 2 1 1 2: each end
  // is reported twice before the direction turns. In the minimum interval case the hold starts at
  // 1100, measures 400 ms at 1500 and fires from the next frame, 1550; 1600 is only 50 ms later
  // and stays silent, 1650 is 100 ms later and fires.
  const FiringCase cases[] = {
      {"toggle mode 0 reads 2 1 2",
       {{IK_::n_Toggle, 1}, {IK_::n_ToggleLast, 2}, {IK_::n_ToggleMode, 0}},
       {{1000, 1, 1, 2}, {1020, 0, 0, 2}, {1040, 1, 1, 1}, {1060, 0, 0, 1}, {1080, 1, 1, 2}}},
      {"toggle mode 1 stops at the highest",
       {{IK_::n_Toggle, 1}, {IK_::n_ToggleLast, 2}, {IK_::n_ToggleMode, 1}},
       {{1000, 1, 1, 2}, {1020, 0, 0, 2}, {1040, 1, 1, 2}, {1060, 0, 0, 2}, {1080, 1, 1, 2}}},
      {"toggle mode 2 goes back and forth",
       {{IK_::n_Toggle, 1}, {IK_::n_ToggleLast, 3}, {IK_::n_ToggleMode, 2}},
       {{1000, 1, 1, 2}, {1010, 0, 0, -1}, {1020, 1, 1, 3}, {1030, 0, 0, -1},
        {1040, 1, 1, 3}, {1050, 0, 0, -1}, {1060, 1, 1, 2}, {1070, 0, 0, -1},
        {1080, 1, 1, 1}, {1090, 0, 0, -1}, {1100, 1, 1, 1}, {1110, 0, 0, -1},
        {1120, 1, 1, 2}}},
      {"held toggle without delay fires once",
       {{IK_::n_Toggle, 1}, {IK_::n_ToggleLast, 2}},
       {{1000, 1, 1, 2}, {1016, 1, 0, 2}, {1032, 1, 0, 2}, {2000, 1, 0, 2}}},
      {"release command fires once on release",
       {{IK_::n_OnlyUp, 1}},
       {{1000, 0, 0, -1}, {1016, 1, 0, -1}, {1032, 1, 0, -1}, {1048, 0, 1, -1},
        {1064, 0, 0, -1}, {1080, 1, 0, -1}, {1096, 0, 1, -1}}},
      // The hold counts from the second frame (1016); 1317 measures 301 ms,
      // the next frame fires and then every frame until release.
      {"repeating toggle with delay 300",
       {{IK_::n_Toggle, 1}, {IK_::n_ToggleLast, 2}, {IK_::n_ToggleRunDelay, 300}},
       {{1000, 1, 1, 2}, {1016, 1, 0, 2}, {1200, 1, 0, 2}, {1316, 1, 0, 2}, {1317, 1, 0, 2},
        {1318, 1, 1, 2}, {1334, 1, 1, 2}, {1350, 0, 0, 2}, {1400, 1, 1, 1}, {1416, 1, 0, 1}}},
      {"repeating toggle respects the minimum interval",
       {{IK_::n_Toggle, 1},
        {IK_::n_ToggleLast, 2},
        {IK_::n_ToggleRunDelay, 300},
        {IK_::n_MinUseInterval, 100}},
       {{1000, 1, 1, 2}, {1100, 1, 0, 2}, {1500, 1, 0, 2}, {1550, 1, 1, 2}, {1600, 1, 0, 2},
        {1650, 1, 1, 2}}},
      {"inactive command never fires", {{IK_::n_E, 0}}, {{1000, 1, 0, -1}, {1016, 0, 0, -1}}},
  };
  for (const FiringCase& c : cases) {
    SCOPED_TRACE(c.name);
    IK_ k;
    // The hold timer is a global, not part of the command. Without this reset a hold begun in one
    // case would run on into the next.
    ToggleRunWaiting_Start = 0;
    Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}});
    // Applied after the base fields so that a case can override them, as the inactive one does
    // with n_E.
    for (const auto& f : c.fields) k.n[f.first] = f.second;
    for (const Frame& f : c.frames) {
      SCOPED_TRACE(f.t);
      // Clock and key state are the inputs of the frame and must be in place before TryKmd reads
      // them. Up frames are tested too, since the command learns of a release only by being
      // called.
      gMilli = f.t;
      nsMKeys::n[kKey] = static_cast<short>(f.down);
      EXPECT_EQ(k.TryKmd(1), f.fired);
      // Mode 1 consumes the firing flag, so it reads 0 after frames that fired as well as after
      // those that did not.
      EXPECT_EQ(k.n[IK_::n_General], 0);
      if (f.toggle >= 0) {
        EXPECT_EQ(k.n[IK_::n_Toggle], f.toggle);
      }
    }
  }
}

TEST_F(IKmdTest, PlainCommandHeldFiresAtMinimumInterval) {
  IK_ k;
  Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}, {IK_::n_MinUseInterval, 150}});
  nsMKeys::n[kKey] = 1;
  std::vector<unsigned> fired;
  // Frames come 17 ms apart, so the 150 ms interval is first met after nine of them: eight give
  // 136 ms, nine give 153. Firings are therefore 153 ms apart, 1000, 1153 and so on up to 1918;
  // the next would be 2071, past the end of the loop.
  for (unsigned t = 1000; t <= 2000; t += 17) {
    gMilli = t;
    if (k.TryKmd(1)) fired.push_back(t);
  }
  const std::vector<unsigned> want = {1000, 1153, 1306, 1459, 1612, 1765, 1918};
  EXPECT_EQ(fired, want);
}

TEST_F(IKmdTest, ModeOneClearsModeZeroKeepsModeTwoActsSilently) {
  IK_ k;
  Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}});
  nsMKeys::n[kKey] = 1;
  EXPECT_EQ(k.TryKmd(0), 1);
  EXPECT_EQ(k.n[IK_::n_General], 1);  // a later reader in the frame still sees it
  // The clock has not moved since the previous call. With no minimum interval set, a held plain
  // command fires again at the same time.
  EXPECT_EQ(k.TryKmd(1), 1);
  EXPECT_EQ(k.n[IK_::n_General], 0);
  // Moving the clock lets LastTime prove the silent firing, as mode 2 gives neither a report nor a
  // flag to look at.
  gMilli = 1200;
  EXPECT_EQ(k.TryKmd(2), 0);
  EXPECT_EQ(k.n[IK_::n_General], 0);
  EXPECT_EQ(k.LastTime, 1200u);  // it did fire
  nsMKeys::n[kKey] = 0;
  // The flag is set by hand to stand for a firing left over from an earlier mode 0 call.
  k.n[IK_::n_General] = 1;
  EXPECT_EQ(k.TryKmd(0), 0);  // a test that does not fire clears the flag
  EXPECT_EQ(k.n[IK_::n_General], 0);
}

TEST_F(IKmdTest, SwitchTableLockSilencesUntilCleared) {
  IK_ k;
  const short entry = 600;
  // The switch table is shared with other tests, so the entry is cleared before the command may
  // see it. Firing sets it to 1, and while it is nonzero the held key stays silent however much
  // time passes, here 500 ms.
  org2n[entry] = 0;
  Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}, {IK_::n_WithOrgSh, entry}});
  nsMKeys::n[kKey] = 1;
  EXPECT_EQ(k.TryKmd(1), 1);
  EXPECT_EQ(org2n[entry], 1);
  gMilli = 1500;
  EXPECT_EQ(k.TryKmd(1), 0);
  org2n[entry] = 0;
  EXPECT_EQ(k.TryKmd(1), 1);
}

TEST_F(IKmdTest, LockEntriesOutsideTheTableAreIgnored) {
  // Valid entries end at 7500, so 7501 is the first one past the table. ProverKmd is not called
  // here, which means TryKmd has to check the range itself before it touches org2n.
  for (short entry : {short(-5), short(7501), short(32000)}) {
    IK_ k;
    Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}, {IK_::n_WithOrgSh, entry}});
    nsMKeys::n[kKey] = 1;
    EXPECT_EQ(k.TryKmd(1), 1) << entry;
  }
}

TEST_F(IKmdTest, KeysOutsideTheStateReadAsUp) {
  IK_ k;
  // Key states end at index 320. The three codes lie just above, below and far above that range,
  // and must not be used as an index.
  Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, 321}, {IK_::n_Vers2, -7}, {IK_::n_Vers3, 32767}});
  EXPECT_EQ(k.TryKmd(1), 0);
}

TEST_F(IKmdTest, CombinationModes) {
  IK_ k1, k2;
  // Mode 1 needs the first key together with the second or the third; mode 2 needs all three. With
  // 17 and 66 down only k1 fires, and adding 65 completes k2.
  Set(k1, {{IK_::n_E, 1}, {IK_::n_KomboMode, 1}, {IK_::n_Vers1, 17}, {IK_::n_Vers2, 65},
           {IK_::n_Vers3, 66}});
  Set(k2, {{IK_::n_E, 1}, {IK_::n_KomboMode, 2}, {IK_::n_Vers1, 17}, {IK_::n_Vers2, 65},
           {IK_::n_Vers3, 66}});
  nsMKeys::n[17] = 1;
  EXPECT_EQ(k1.TryKmd(1), 0);
  nsMKeys::n[66] = 1;
  EXPECT_EQ(k1.TryKmd(1), 1);
  EXPECT_EQ(k2.TryKmd(1), 0);
  nsMKeys::n[65] = 1;
  EXPECT_EQ(k2.TryKmd(1), 1);
}

// A fired command reports 1, unless it pushes its code onto a stack or runs
// a command case instead; the firing time is kept either way.
TEST_F(IKmdTest, StackPushOrCommandCaseReplacesTheReport) {
  const struct {
    const char* name;
    std::vector<std::pair<short, short>> fields;
    int report;
    int pushed;  // entries on stack 7 afterwards
  } cases[] = {
      {"plain", {}, 1, 0},
      {"stack push", {{IK_::n_ToMStek, 1}, {IK_::n_LogCase, 42}, {IK_::n_LogRank, 7}}, 0, 1},
      {"command case", {{IK_::n_KmdCase, 9}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stacks are started and finished inside the loop so that stack 7 is empty at the start of
    // each case and pushed can be an absolute count.
    MultiStekStart();
    IK_ k;
    Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, kKey}});
    for (const auto& f : c.fields) k.n[f.first] = f.second;
    nsMKeys::n[kKey] = 1;
    EXPECT_EQ(k.TryKmd(0), c.report);
    EXPECT_EQ(k.LastTime, 1000u);
    ASSERT_EQ(MultiStek_NowIn[7], c.pushed);
    // n_LogRank picks the stack, 7, and n_LogCase is the code that ends up on it, 42.
    if (c.pushed) EXPECT_EQ(MultiStek[7][0].Code, 42);
    MultiStekFinish();
  }
}

TEST_F(IKmdTest, NullFieldsAreNotTested) {
  IK_ k;
  // After Sbros the field array is null, and the calls below must return without reading through
  // it.
  k.Sbros();
  EXPECT_EQ(k.n, nullptr);
  EXPECT_EQ(k.TryKmd(1), 0);
  k.ProverKmd();
  EXPECT_EQ(k.LoadFromTxt(Path("none.txt")), 0);
}

// The in fields are laid over an active command with key 5. The out list names just the fields
// worth checking after the repair, so an empty one means that err and active say enough.
struct ProverCase {
  const char* name;
  std::vector<std::pair<short, short>> in;
  short err;
  short active;
  std::vector<std::pair<short, short>> out;  // repaired fields
};

TEST_F(IKmdTest, ProverKmdCodes) {
  // Codes 1 to 5 are findings about keys and switch the command off. Codes from 101 up and
  // Err_WithOrgSh repair a field and leave it active. Clamping a delay or interval sets no code at
  // all. Where two findings meet, the later code overwrites the earlier one but the command stays
  // off: no key gives 1, then case and stack gives 105 with n_E still 0.
  const ProverCase cases[] = {
      {"key above 320", {{IK_::n_Vers1, 400}}, 1, 0, {{IK_::n_Vers1, 0}}},
      {"no key", {{IK_::n_Vers1, 0}}, 1, 0, {}},
      {"valid", {{IK_::n_Vers2, 5}}, 0, 1, {}},
      {"combination with release", {{IK_::n_KomboMode, 1}, {IK_::n_OnlyUp, 1}, {IK_::n_Vers2, 6}},
       101, 1, {{IK_::n_OnlyUp, 0}}},
      {"mode 1 without first key", {{IK_::n_Vers1, 0}, {IK_::n_KomboMode, 1}, {IK_::n_Vers2, 6}},
       2, 0, {}},
      {"mode 1 without second or third", {{IK_::n_KomboMode, 1}}, 3, 0, {}},
      {"mode 2 without second", {{IK_::n_KomboMode, 2}, {IK_::n_Vers3, 7}}, 4, 0, {}},
      {"mode 2 without third", {{IK_::n_KomboMode, 2}, {IK_::n_Vers2, 6}}, 5, 0, {}},
      {"release toggle", {{IK_::n_OnlyUp, 1}, {IK_::n_Toggle, 1}}, 102, 1, {{IK_::n_Toggle, 0}}},
      {"spark without index", {{IK_::n_IskraType, 3}}, 103, 1, {{IK_::n_IskraType, 0}}},
      {"spark with a case", {{IK_::n_IskraType, 3}, {IK_::n_IskraIndex, 1}, {IK_::n_KmdCase, 2}},
       104, 1, {{IK_::n_IskraType, 0}}},
      {"case and stack", {{IK_::n_KmdCase, 2}, {IK_::n_ToMStek, 1}}, 105, 1,
       {{IK_::n_ToMStek, 0}}},
      {"lock above the table", {{IK_::n_WithOrgSh, 7501}}, IK_::Err_WithOrgSh, 1,
       {{IK_::n_WithOrgSh, 0}}},
      {"negative lock", {{IK_::n_WithOrgSh, -2}}, IK_::Err_WithOrgSh, 1, {{IK_::n_WithOrgSh, 0}}},
      {"last lock entry", {{IK_::n_WithOrgSh, 7500}}, 0, 1, {{IK_::n_WithOrgSh, 7500}}},
      {"delays and intervals clamped",
       {{IK_::n_ToggleRunDelay, 20000}, {IK_::n_MinUseInterval, 32767}}, 0, 1,
       {{IK_::n_ToggleRunDelay, 12000}, {IK_::n_MinUseInterval, 32500}}},
      {"negative interval", {{IK_::n_MinUseInterval, -5}}, 0, 1, {{IK_::n_MinUseInterval, 0}}},
      {"the last finding remains", {{IK_::n_Vers1, 0}, {IK_::n_KmdCase, 2}, {IK_::n_ToMStek, 1}},
       105, 0, {}},
      {"an old code is not cleared", {{IK_::n_Err, 7}}, 7, 1, {}},
  };
  for (const ProverCase& c : cases) {
    SCOPED_TRACE(c.name);
    IK_ k;
    Set(k, {{IK_::n_E, 1}, {IK_::n_Vers1, 5}});
    for (const auto& f : c.in) k.n[f.first] = f.second;
    k.ProverKmd();
    EXPECT_EQ(k.n[IK_::n_Err], c.err);
    EXPECT_EQ(k.n[IK_::n_E], c.active);
    for (const auto& f : c.out) EXPECT_EQ(k.n[f.first], f.second) << "field " << f.first;
  }
}

// A heading line, then one value per line with words after the number, which the loader has to
// skip. The line ending is a parameter because both kinds must load.
std::string TextForm(const std::vector<short>& v, const char* eol) {
  std::string s = std::string("key command") + eol;
  for (size_t i = 0; i < v.size(); i++) s += std::to_string(v[i]) + "   field " + std::to_string(i) + eol;
  return s;
}

std::vector<short> GoodFields() {
  std::vector<short> v(34, 0);
  v[IK_::n_E] = 1;
  v[IK_::n_Toggle] = 1;
  v[IK_::n_ToggleLast] = 2;
  v[IK_::n_Vers1] = 49;
  // Negative on purpose: it reads back as 0 only if loading also runs the validation.
  v[IK_::n_MinUseInterval] = -20;
  return v;
}

TEST_F(IKmdTest, TextFormLoadsAndValidates) {
  Write("good.txt", TextForm(GoodFields(), "\r\n"));
  IK_ k;
  EXPECT_EQ(k.LoadFromTxt(Path("good.txt")), 1);
  EXPECT_EQ(k.n[IK_::n_NowStatus], 1);
  EXPECT_EQ(k.n[IK_::n_Vers1], 49);
  EXPECT_EQ(k.n[IK_::n_ToggleLast], 2);
  EXPECT_EQ(k.n[IK_::n_MinUseInterval], 0);
}

TEST_F(IKmdTest, TextFormWithoutKeysFails) {
  // The file is complete and parses, so the failure comes from validation. Unlike a file that
  // cannot be read, it does change the command: n_E goes from 1 to 0 and the error code is 1.
  std::vector<short> v(34, 0);
  v[IK_::n_E] = 1;
  Write("nokey.txt", TextForm(v, "\n"));
  IK_ k;
  EXPECT_EQ(k.LoadFromTxt(Path("nokey.txt")), 0);
  EXPECT_EQ(k.n[IK_::n_E], 0);
  EXPECT_EQ(k.n[IK_::n_Err], 1);
  EXPECT_EQ(k.n[IK_::n_NowStatus], 0);
}

TEST_F(IKmdTest, TextFormBadFilesChangeNothing) {
  // One file lists 20 values instead of 34, one holds 40000, which is above the short maximum of
  // 32767, and one has a word in place of a number.
  std::vector<short> shortList(20, 1);
  Write("short.txt", TextForm(shortList, "\n"));
  Write("wide.txt", "h\n1\n40000\n");
  Write("word.txt", "h\n1\nabc\n");
  for (const char* name : {"short.txt", "wide.txt", "word.txt", "missing.txt"}) {
    SCOPED_TRACE(name);
    IK_ k;
    // A value found in none of the files. The short list consists of ones, so fields stored while
    // reading could show up here or in n_E.
    k.n[IK_::n_Vers1] = 77;
    EXPECT_EQ(k.LoadFromTxt(Path(name)), 0);
    EXPECT_EQ(k.n[IK_::n_Vers1], 77);
    EXPECT_EQ(k.n[IK_::n_E], 0);
  }
}

}  // namespace
