/*
 * Drives the shared text input as the window and the frame loop would, and checks its number
 * clients, its other case handlers and the switch-table console. TryStart picks a case and a
 * character filter; key-downs then move the state in org2n while accepted characters collect in
 * nsUniIS::_String. Cases_UniIStringUpdate hands a finished or cancelled input to the handler of
 * its case, which frees the input again. A length limit needs two updates: the first finishes the
 * input, the second delivers it. Only one input can run at a time, and all of this state is
 * global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_test_util.h"
#include "app/ikmd.h"
#include "app/keys.h"
#include "app/stacks.h"
#include "app/textinput.h"
#include "foundation/switches.h"

namespace {

class TextInputTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Reset();
  }
  void TearDown() override {
    Reset();
    AppTest::TearDown();
  }
  static void Reset() {
    org2n[org2::UniIS_Input] = org2n[org2::UniIS_Filter] = org2n[org2::UniIS_DotIn] = 0;
    org2n[org2::UniIS_NowEdit] = 0;
    nsUniIS::_String.clear();
    nsUniIS::FinishFromMaxLen = 0;
    CharPressed = 0;
    KmdCase_2_StringE = KmdCase_2_Step = KmdCase_2_YchNom = KmdCase_2_PredYchNom = 0;
    for (Klient_UniIS* k : {&InputInt_Klient, &InputFlo_Klient}) {
      k->FreeInputControl();
      k->TBufNom = 0;
      k->FinishKind = 0;
    }
  }
  // 0 is idle, 1 waits for the first key, 2 is editing, 3 is finished and 4 is cancelled.
  static int State() { return org2n[org2::UniIS_Input]; }

  // The window procedure's part: the text input first, then the key state.
  static void Down(int key) {
    // This order matters: the key that begins the editing has already changed the input state when
    // the key state sees it, so it is held back there.
    nsUniIS::WndKeyDown(key);
    nsMKeys::KeyDown(key);
  }
  static void Up(int key) {
    nsUniIS::WndKeyUp();
    nsMKeys::KeyUp(key);
  }
  // Each character as key-down, character, key-up; \r is Enter, \x1b Esc,
  // \b Backspace.
  static void Type(const std::string& s) {
    // Unsigned, so a code such as \xC8 arrives as 200 and not as a negative number.
    for (unsigned char c : s) {
      // Printable characters all send key 65, since only Enter, Esc and Backspace need key codes
      // of their own here.
      const int key = c == '\r' ? 13 : c == '\x1b' ? 27 : c == '\b' ? 8 : 65;
      Down(key);
      a101::UniIStringInputChar(c == '\r' ? 13 : c);
      Up(key);
    }
  }
};

TEST_F(TextInputTest, TryStartRefusals) {
  // Cases 0 and 7 lie just outside 1 to 6, and filters -1 and 4 just outside 0 to 3.
  const int bad[][2] = {{0, 0}, {7, 0}, {1, -1}, {1, 4}};
  for (const auto& b : bad) {
    EXPECT_EQ(nsUniIS::TryStart(b[0], b[1]), 0);
    EXPECT_EQ(State(), 0);
  }
  // Every state but idle refuses a start, including a finished or cancelled input that nobody has
  // collected yet.
  for (int s = 1; s <= 4; s++) {
    org2n[org2::UniIS_Input] = s;
    EXPECT_EQ(nsUniIS::TryStart(1, 0), 0) << s;
  }
  org2n[org2::UniIS_Input] = 0;
  nsUniIS::_String = "old";
  ASSERT_EQ(nsUniIS::TryStart(6, 1), 1);
  EXPECT_EQ(State(), 1);
  EXPECT_EQ(org2n[org2::UniIS_Filter], 1);
  EXPECT_EQ(org2n[org2::UniIS_NowEdit], 6);
  EXPECT_EQ(nsUniIS::_String, "old");  // cleared by the first key-down
}

TEST_F(TextInputTest, TypedScripts) {
  // Under the decimal filter, "-1-2,5.3" loses its second minus, turns the comma into a point and
  // drops the later point, giving -12.53. A first Enter only moves state 1 to 2, so it takes a
  // second one to finish, whereas Esc cancels from either state. Cancelling keeps the typed text,
  // so only state 4 tells it from a finish.
  const struct {
    const char* name;
    int filter;
    std::string keys;
    std::string text;
    int state;
  } cases[] = {
      {"first key begins and is typed", 0, "ab", "ab", 2},
      {"Enter first begins, next finishes empty", 0, "\r\r", "", 3},
      {"Esc first cancels", 0, "\x1b", "", 4},
      {"Esc while editing cancels", 0, "12\x1b", "12", 4},
      {"controls dropped, high codes kept", 0, "a\t\xC8", "a\xC8", 2},
      {"decimal: minus first, one point, comma as point", 1, "-1-2,5.3", "-12.53", 2},
      {"decimal: a deleted point can be typed again", 1, "1.\b,5", "1.5", 2},
      {"backspace on empty", 1, "\b\b7", "7", 2},
      {"unsigned digits only", 2, "-1a2.", "12", 2},
      {"signed: minus only first", 3, "-1-2", "-12", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Leftover text that must be gone from every result, which proves the first key-down clears
    // it.
    nsUniIS::_String = "stale";
    ASSERT_EQ(nsUniIS::TryStart(1, c.filter), 1);
    Type(c.keys);
    EXPECT_EQ(nsUniIS::_String, c.text);
    EXPECT_EQ(State(), c.state);
  }
}

TEST_F(TextInputTest, KeysHeldFromTheKeyStateAndEnterWaitsForKeyUp) {
  ASSERT_EQ(nsUniIS::TryStart(1, 0), 1);
  Down(65);  // begins the editing, not recorded
  a101::UniIStringInputChar('a');
  EXPECT_EQ(nsMKeys::n[65], 0);
  Down(66);  // a second key while A is held
  a101::UniIStringInputChar('b');
  Down(13);  // Enter while keys are held: ignored
  EXPECT_EQ(State(), 2);
  // Set by hand because the input held B back from the key state; otherwise the key-up below would
  // have nothing to clear.
  nsMKeys::n[66] = 1;
  Up(66);  // key-ups always reach the key state
  EXPECT_EQ(nsMKeys::n[66], 0);
  // A was never released, yet Enter now works: WndKeyUp is not told which key went up, so one
  // release ends the wait for all of them.
  Down(13);
  EXPECT_EQ(State(), 3);
  Down(67);  // finished, not collected: still held back
  EXPECT_EQ(nsMKeys::n[67], 0);
  EXPECT_EQ(nsUniIS::_String, "ab");
  // Collecting the result returns the input to idle, and from then on key-downs reach the key
  // state again.
  EXPECT_EQ(nsUniIS::GetFinish(), 1);
  EXPECT_EQ(State(), 0);
  Down(67);
  EXPECT_EQ(nsMKeys::n[67], 1);
}

TEST_F(TextInputTest, NumberClientFinishesByEnterOrLimit) {
  // Integer client, Enter.
  ASSERT_EQ(InputInt_Klient.GetInputControl(3, 15, "Int?", -111333, -111333, 0), 1);
  EXPECT_EQ(InputInt_Klient.GetInputControl(3, 15, "Int?", 1, 2, 0), 0);  // busy
  Type("-42");
  // The text is not finished yet, so this update must leave the client running.
  _UniIS_Cases::Cases_UniIStringUpdate();
  Type("\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(InputInt_Klient.ResultState, 2);
  // FinishKind is 1 after Enter, 2 after the length limit and -1 after Esc.
  EXPECT_EQ(InputInt_Klient.FinishKind, 1);
  EXPECT_EQ(InputInt_Klient.Running, 0);
  int out = 0;
  // Fetching the value also releases the client, as Busy shows below.
  EXPECT_EQ(InputInt_ResTo(out), 1);
  EXPECT_EQ(out, -42);
  EXPECT_EQ(InputInt_Klient.Busy, 0);

  // Float client, limit 15: the 16th character finishes in that frame.
  ASSERT_EQ(InputFlo_Klient.GetInputControl(1, 15, "F %d %f", 5, 222222, 1.5f), 1);
  // Exactly fifteen characters are still within the limit, so the update leaves the input in
  // editing.
  Type("123456789012345");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(State(), 2);
  Type("6");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(State(), 3);
  EXPECT_EQ(nsUniIS::FinishFromMaxLen, 1);
  // The previous update only marked the input finished; this one passes the text to the client,
  // with the sixteenth character included.
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(nsUniIS::_String.size(), 16u);
  EXPECT_EQ(InputFlo_Klient.FinishKind, 2);
  // Sixteen digits are more than a float can hold, so the value is compared with the nearest
  // float.
  EXPECT_FLOAT_EQ(InputFlo_Klient.FloValue, 1234567890123456.0f);
  const float before = orgFn[7];
  EXPECT_EQ(Input_orgF(7), 1);
  EXPECT_FLOAT_EQ(orgFn[7], 1234567890123456.0f);
  orgFn[7] = before;
}

TEST_F(TextInputTest, CancelAndBadFloatIndex) {
  ASSERT_EQ(InputFlo_Klient.GetInputControl(1, 8, "", 0, 0, 0), 1);
  Type("1\x1b");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(InputFlo_Klient.ResultState, -1);
  EXPECT_EQ(InputFlo_Klient.FinishKind, -1);
  // A cancelled input answers 0 and writes nothing, but the call still releases the client so that
  // it can be started again.
  EXPECT_EQ(Input_orgF(0), 0);
  EXPECT_EQ(InputFlo_Klient.Busy, 0);

  ASSERT_EQ(InputFlo_Klient.GetInputControl(1, 8, "", 0, 0, 0), 1);
  Type("2\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(Input_orgF(504), 0);  // outside orgFn: nothing written
  EXPECT_EQ(Input_orgF(-1), 0);
  EXPECT_EQ(InputFlo_Klient.Busy, 0);
}

TEST_F(TextInputTest, OtherCaseHandlers) {
  // Each row names two globals and the values they must hold after Enter (finA, finB) and after
  // Esc (canA, canB). The first ends at 0 either way, so only the second tells the two outcomes
  // apart.
  const struct {
    int kase;
    int* a;
    int* b;
    int finA, finB, canA, canB;
  } cases[] = {
      {2, &PrikOn_StringE, &PrikOn_Step, 0, 2, 0, -1},
      {5, &SelFgrCoordLine_StringE, &SelFgrCoordLine_Step, 0, 2, 0, -1},
      {6, &InputUserName_StringE, &GLob_InputNameActive, 0, 50, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kase);
    for (int cancel = 0; cancel < 2; cancel++) {
      Reset();
      *c.a = 1;
      *c.b = 7;
      // The globals were set to 1 and 7 beforehand, values that none of the rows expects at the
      // end, so a handler that does nothing is noticed.
      ASSERT_EQ(nsUniIS::TryStart(c.kase, 0), 1);
      Type("x");
      _UniIS_Cases::Cases_UniIStringUpdate();
      EXPECT_EQ(*c.b, 7);
      Type(cancel ? "\x1b" : "\r");
      _UniIS_Cases::Cases_UniIStringUpdate();
      EXPECT_EQ(*c.a, cancel ? c.canA : c.finA);
      EXPECT_EQ(*c.b, cancel ? c.canB : c.finB);
      EXPECT_EQ(State(), 0);
      EXPECT_EQ(org2n[org2::UniIS_NowEdit], 0);
    }
  }
}

// ---- the switch-table console

TEST_F(TextInputTest, ConsoleWritesSixteenBitValues) {
  // The console asks twice: step 1 takes an entry number, step 2 the value for it. The argument 0
  // starts at step 1, while 1 goes straight to step 2 with the entry remembered in
  // KmdCase_2_PredYchNom.
  ASSERT_EQ(KmdCase_2_FirstProc(0), 1);
  EXPECT_EQ(State(), 1);
  EXPECT_EQ(org2n[org2::UniIS_Filter], 2);
  EXPECT_EQ(KmdCase_2_StringE, 1);
  EXPECT_EQ(KmdCase_2_Step, 1);
  EXPECT_EQ(KmdCase_2_FirstProc(0), 0);  // already open
  Type("500\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(KmdCase_2_YchNom, 500);
  EXPECT_EQ(KmdCase_2_PredYchNom, 500);
  EXPECT_EQ(KmdCase_2_Step, 2);
  EXPECT_EQ(KmdCase_2_StringE, 1);
  EXPECT_EQ(State(), 1);
  // The filter follows the entry: 500 takes a signed value, while 120 further down takes digits
  // only.
  EXPECT_EQ(org2n[org2::UniIS_Filter], 3);
  Type("40000\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  // Values are cut to 16 signed bits: 40000 - 65536 = -25536.
  EXPECT_EQ(org2n[500], -25536);
  EXPECT_EQ(KmdCase_2_StringE, 0);
  EXPECT_EQ(KmdCase_2_Step, 0);

  // The repeat form reopens entry 500 for its value; a minus sign is taken.
  ASSERT_EQ(KmdCase_2_FirstProc(1), 1);
  EXPECT_EQ(KmdCase_2_Step, 2);
  Type("-7\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(org2n[500], -7);

  // Entry 120 takes digits only; 7 characters finish the value.
  ASSERT_EQ(KmdCase_2_FirstProc(0), 1);
  Type("120\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(org2n[org2::UniIS_Filter], 2);
  // The digits-only filter drops the minus, so exactly seven characters remain and finish the
  // value without Enter.
  Type("-1234567");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(State(), 3);
  _UniIS_Cases::Cases_UniIStringUpdate();
  // 1234567 leaves 54919 in its low 16 bits, which reads as -10617 when signed.
  EXPECT_EQ(org2n[120], static_cast<short>(1234567 & 0xFFFF));
}

TEST_F(TextInputTest, ConsoleRefusals) {
  // A read-only entry ends the console.
  ASSERT_EQ(KmdCase_2_FirstProc(0), 1);
  Type("17\r");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(KmdCase_2_StringE, 0);
  EXPECT_EQ(State(), 0);
  // The number is remembered even though the entry was refused, so the repeat form below is
  // refused for the same entry.
  EXPECT_EQ(KmdCase_2_PredYchNom, 17);
  EXPECT_EQ(KmdCase_2_FirstProc(1), 0);
  EXPECT_EQ(State(), 0);

  // Five digits are past the entry limit: finished and out of range.
  ASSERT_EQ(KmdCase_2_FirstProc(0), 1);
  Type("12345");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(State(), 3);
  // The first update finishes the input by its length; this one tests the number against the range
  // and closes the console.
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(KmdCase_2_StringE, 0);
  EXPECT_EQ(State(), 0);

  // Esc closes it.
  ASSERT_EQ(KmdCase_2_FirstProc(0), 1);
  Type("\x1b");
  _UniIS_Cases::Cases_UniIStringUpdate();
  EXPECT_EQ(KmdCase_2_StringE, 0);
  EXPECT_EQ(State(), 0);

  // Another input running: nothing opens.
  ASSERT_EQ(nsUniIS::TryStart(6, 0), 1);
  EXPECT_EQ(KmdCase_2_FirstProc(0), 0);
  EXPECT_EQ(KmdCase_2_StringE, 0);
  // Entry 500 is writable, so the refusal that follows comes from the running input and not from
  // the entry.
  KmdCase_2_PredYchNom = 500;
  EXPECT_EQ(KmdCase_2_FirstProc(1), 0);
  EXPECT_EQ(KmdCase_2_StringE, 0);
}

TEST_F(TextInputTest, ConsoleOpensFromReactionCodeAndKeyCase) {
  // The reaction code and key case 2 both lead to step 1 of the console, which runs as input case
  // 1.
  s_OneLogRea::CaseSbor1_99(ReID_Org2Up);
  EXPECT_EQ(KmdCase_2_StringE, 1);
  EXPECT_EQ(org2n[org2::UniIS_NowEdit], 1);
  Reset();
  IK_::SelectKmdCase(2);
  EXPECT_EQ(KmdCase_2_Step, 1);
  Reset();
  // Reset has cleared the remembered entry, so one is set here for the repeat code to reopen at
  // step 2.
  KmdCase_2_PredYchNom = 501;
  s_OneLogRea::CaseSbor1_99(ReID_Org2Rep);
  EXPECT_EQ(KmdCase_2_Step, 2);
  EXPECT_EQ(KmdCase_2_YchNom, 501);
}

}  // namespace
