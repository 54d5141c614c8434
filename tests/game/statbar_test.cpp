// Status-bar queue: repeat guard, show times, overflow, special formats and
// the pacing between messages.
#include <climits>

#include "game_fixture.h"

using StatusBar = GameTest;

// The guard looks back one message only: the second 100 is dropped, but after 101 is accepted the
// next 100 counts as new, giving three entries.
TEST_F(StatusBar, RepeatGuardComparesWithTheLastAcceptedOnly) {
  GameStatBar_OneWaySendSys(100, 2000);
  GameStatBar_OneWaySendSys(100, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 1);
  GameStatBar_OneWaySendSys(101, 2000);
  GameStatBar_OneWaySendSys(100, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 3);

  ResetStatusBarSystem();
  // Message -31 is exempt from the repeat guard, so two identical sends in a row both count.
  GameStatBar_OneWaySendSys(-31, 2000);
  GameStatBar_OneWaySendSys(-31, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 2);
}

// The nine seconds run from the accepted send. The attempt dropped at 8990 ms does not restart
// them, so 10 ms more is enough.
TEST_F(StatusBar, RepeatIsAcceptedAgainAfterNineSeconds) {
  GameStatBar_OneWaySendSys(100, 1200);
  Pace(8990);
  GameStatBar_OneWaySendSys(100, 1200);
  EXPECT_EQ(GameStatBar_NowIn, 0);  // dropped; the first has ended
  Pace(10);
  GameStatBar_OneWaySendSys(100, 1200);
  EXPECT_EQ(GameStatBar_NowIn, 1);
}

// Show times are held between 1200 and 6000 ms: 500 is raised to 1200 and 9000 is cut to 6000.
// With the bar idle, the text is written during the send itself.
TEST_F(StatusBar, ShowTimeIsClampedAndTheTextWritten) {
  GameStatBar_OneWaySendSys(100, 500);
  EXPECT_EQ(GameStatBar_WaitOff, 1200);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), " " + Eng(100));
  EXPECT_EQ(Text(GameStatBarLoc_TBuf), " " + Loc(100));
  ResetStatusBarSystem();
  GameStatBar_OneWaySendSys(101, 9000);
  EXPECT_EQ(GameStatBar_WaitOff, 6000);
  // The bar is busy with 101, so 102 goes to the first waiting entry. Its time is clamped on
  // entry: 100 is already stored as 1200.
  GameStatBar_OneWaySendSys(102, 100);
  EXPECT_EQ(GameStatBar_2NextMsg[0][1], 1200);
}

// Capacity is four: the message on show plus three waiting, which puts 104 in waiting entry 2. The
// refused 105 must not become the last message, or the repeat guard would then block a retry.
TEST_F(StatusBar, OverflowIsDroppedAndNotRemembered) {
  for (int m = 101; m <= 104; ++m) GameStatBar_OneWaySendSys(m, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 4);
  GameStatBar_OneWaySendSys(105, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 4);
  EXPECT_EQ(GameStatBar_LastMsg(), 104);
  EXPECT_EQ(GameStatBar_2NextMsg[2][0], 104);
}

// With the switch at 0, messages -11, -15 and 52 are discarded without taking a place in the
// queue. Message -10 does not depend on it.
TEST_F(StatusBar, CubeLinesWaitForTheirSwitch) {
  org2n[org2::Msg_SimpleKubs] = 0;
  GameStatBar_OneWaySendSys(-11, 2000);
  GameStatBar_OneWaySendSys(-15, 2000);
  GameStatBar_OneWaySendSys(52, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  GameStatBar_OneWaySendSys(-10, 2000);
  EXPECT_EQ(GameStatBar_NowIn, 1);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), "+ " + Eng(35));
}

TEST_F(StatusBar, SpecialMessagesCarryTheirValues) {
  Glob_CaptainRang = 3;
  Glob_Captain_ReservSkilPoints = 1;
  InfoHero_Int = 7;
  // Values of one, two and three digits expose the padding: each is printed four columns wide, so
  // 1, 20, 300 and 4 stay aligned.
  KapkanInfo_NeedRed = 1, KapkanInfo_NeedYellow = 20, KapkanInfo_NeedGreen = 300,
  KapkanInfo_NeedBlue = 4;
  org2n[org2::Medal_Kub_FastCure] = 5;
  RaceOne_TekLapLeft = 2;
  struct Case {
    int message;
    std::string eng, loc;
  };
  const Case cases[] = {
      {-1, " 2 " + Eng(79), " 2 " + Loc(79)},
      {-11, "+ " + Eng(45), "+ " + Loc(45)},
      {-14, "+ " + Eng(48), "+ " + Loc(48)},
      {-20, Eng(105) + ":   1  20 300   4", Loc(105) + ":   1  20 300   4"},
      {-31, Eng(40) + " (5)", Loc(40) + " (5)"},
      {-32, Eng(194) + " (3)", Loc(194) + " (3)"},
      {-33, Eng(195) + " (3/1)", Loc(195) + " (3/1)"},
      {-200, Eng(200) + ":  7", Loc(200) + ":  7"},
  };
  for (const Case& c : cases) {
    // Cleared so that the 2500 checked below must come from this call and not from the previous
    // case.
    GameStatBar_WaitOff = 0;
    GameStatBar_OneWaySpec(c.message, 2500);
    EXPECT_EQ(Text(GameStatBarEng_TBuf), c.eng) << c.message;
    EXPECT_EQ(Text(GameStatBarLoc_TBuf), c.loc) << c.message;
    EXPECT_EQ(GameStatBar_WaitOff, 2500) << c.message;
  }
  // This medal doubles the plus sign in front of -12; the cube lines in the table, written before
  // it was set here, carry a single one.
  org2n[org2::Medal_Kub_Double] = 1;
  GameStatBar_OneWaySpec(-12, 1500);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), "++ " + Eng(46));

  // Message -200 takes its text from base number 200, but INT_MIN has no positive counterpart in
  // an int. It must end in the placeholder text followed by the value.
  GameStatBar_OneWaySpec(INT_MIN, 2500);  // from level data: no base message
  EXPECT_EQ(Text(GameStatBarEng_TBuf), ".Z.:  7");

  // Unassigned numbers must change neither text nor timer: the line left by the INT_MIN call
  // stays, and 77 is a marker that survives.
  for (int m : {-2, -50, -100}) {
    GameStatBar_WaitOff = 77;
    GameStatBar_OneWaySpec(m, 2500);
    EXPECT_EQ(Text(GameStatBarEng_TBuf), ".Z.:  7") << m;
    EXPECT_EQ(GameStatBar_WaitOff, 77) << m;
  }
}

// A finished message keeps its place in the count through a 500 ms gap. Message 100 ends at 1200
// ms, still counts at 1690 and gives way to 101 at 1700; 101 then needs 2000 + 500 ms to leave.
TEST_F(StatusBar, PacingShowsTheNextAfterTheGap) {
  GameStatBar_OneWaySendSys(100, 1200);
  GameStatBar_OneWaySendSys(101, 2000);
  Pace(1200);
  EXPECT_EQ(GameStatBar_WaitOff, 0);
  EXPECT_EQ(GameStatBar_NowIn, 2);
  Pace(490);
  EXPECT_EQ(GameStatBar_NowIn, 2);
  Pace(10);
  EXPECT_EQ(GameStatBar_NowIn, 1);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), " " + Eng(101));
  EXPECT_EQ(GameStatBar_WaitOff, 2000);
  Pace(2500);
  EXPECT_EQ(GameStatBar_NowIn, 0);
}

TEST_F(StatusBar, Message78InTheFirstLapShows106) {
  GameStatBar_OneWaySendSys(100, 1200);
  GameStatBar_OneWaySendSys(78, 4000);
  // Set after 78 was queued, which shows that the replacement is chosen when the message comes up
  // for display, not when it is sent. The requested 4000 ms also becomes 2000.
  Glob_Race1_InFirstLap = 1;
  Pace(1700);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), " " + Eng(106));
  EXPECT_EQ(GameStatBar_WaitOff, 2000);
}

// An unknown number takes a place but has no show time and writes nothing. Only the gap has to
// pass, so 510 ms is enough to bring up message 100.
TEST_F(StatusBar, AnUnknownNegativeNumberDoesNotFreezeTheQueue) {
  TBufUpdate(0, GameStatBarEng_TBuf, "before");
  GameStatBar_OneWaySendSys(-50, 3000);
  EXPECT_EQ(GameStatBar_NowIn, 1);
  EXPECT_EQ(GameStatBar_WaitOff, 0);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), "before");
  GameStatBar_OneWaySendSys(100, 1200);
  Pace(510);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), " " + Eng(100));
  Pace(1200 + 510);
  EXPECT_EQ(GameStatBar_NowIn, 0);
  // With the queue empty again, a new message is shown at once, without waiting for a gap.
  GameStatBar_OneWaySendSys(101, 1200);
  EXPECT_EQ(Text(GameStatBarEng_TBuf), " " + Eng(101));
}

TEST_F(StatusBar, ResetEmptiesTheQueue) {
  for (int m = 101; m <= 104; ++m) GameStatBar_OneWaySendSys(m, 2000);
  ResetStatusBarSystem();
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(GameStatBar_WaitOff, 0);
  for (auto& w : GameStatBar_2NextMsg) EXPECT_EQ(w[0], 0);
}
