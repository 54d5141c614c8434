/*
 * Drives the mode machine frame by frame on a fake clock and checks what a frame runs, times,
 * sleeps and switches. SetUp installs the clock, clears the counters and builds a fresh root. A
 * test then registers Step and Transition, calls First, and lets Frame move gNow on before
 * _RunGeneral. The two stubs count their calls and return what the test has put in their result
 * globals, so a test decides whether a step fails or a switch is refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "foundation/clock.h"
#include "foundation/switches.h"

namespace {

unsigned gNow = 0;
unsigned FakeTime() { return gNow; }
int NoCounter(long long*) { return 0; }
std::vector<int> gSleeps;
void FakeSleep(int ms) { gSleeps.push_back(ms); }

int gSteps = 0;
int gStepResult = 1;
int Step() { ++gSteps; return gStepResult; }
int gTransitions = 0;
int gTransitionResult = 0;
int Transition() { ++gTransitions; return gTransitionResult; }

class ModeMachine : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the source outlives SetUp. NoCounter answers 0, which leaves FakeTime as the
        // clock. The source has to be set before TimerInit, or the timer would start from another
        // clock.
        static const ClockSource src{NoCounter, nullptr, FakeTime};
        ClockSetSource(&src);
        gNow = 10000;
        TimerInit();
        org2n_InitProc();
        AppSleep = FakeSleep;
        gSleeps.clear();
        gSteps = 0;
        gStepResult = 1;
        gTransitions = 0;
        gTransitionResult = 0;
        gMilli = gMilli_Old = 0;
        gFrameTime = GFrameTime = 1;
        FPS0 = t_FPS();
        root = new t_Root_IPPI();
    }
    void TearDown() override {
        delete root;
        ClockSetSource(nullptr);
        AppSleep = FakeSleep;
    }
    // One frame that lasted ms milliseconds.
    int Frame(unsigned ms) {
        gNow += ms;
        return root->_RunGeneral();
    }
    t_Root_IPPI* root = nullptr;
};

TEST_F(ModeMachine, NothingRunsBeforeFirst) {
    root->SetMain(1, Step);
    EXPECT_EQ(root->_RunGeneral(), 0);
    EXPECT_EQ(gMilli, 0u);
    EXPECT_EQ(gSteps, 0);
    EXPECT_EQ(root->First(0), 0);
    EXPECT_EQ(root->First(71), 0);
    // First takes 1 to 70. It accepts 70 here although no step is registered for that mode.
    EXPECT_EQ(root->First(70), 1);
    EXPECT_EQ(org2n[org2::AktivIPPI], 70);
    EXPECT_EQ(FPS0.FpsLast, 10);
    EXPECT_EQ(FPS0.FrameMilli, 1);
}

TEST_F(ModeMachine, FrameTimeClampsAndBackwardClock) {
    root->SetMain(1, Step);
    ASSERT_EQ(root->First(1), 1);
    EXPECT_EQ(Frame(16), 1);
    EXPECT_EQ(Frame(2000), 1);  // this frame measures the pause
    EXPECT_EQ(Frame(16), 1);
    // The measured time is used one frame later: the 2000 ms measured by the second frame reach
    // GFrameTime in the third, cut to 150.
    EXPECT_EQ(GFrameTime, 150);
    gNow -= 500;
    EXPECT_EQ(root->_RunGeneral(), 1);
    EXPECT_EQ(gMilli_SwapEvent, 1);
    EXPECT_EQ(GFrameTime, 1);
    EXPECT_EQ(gSteps, 4);
}

TEST_F(ModeMachine, ShortFramesSleepUpToTen) {
    root->SetMain(1, Step);
    ASSERT_EQ(root->First(1), 1);
    // The sleep fills a frame up to 10 ms from the time measured before it: 4 gives 6 and 9 gives
    // 1. A frame of 10 needs none, and one of 1 ms gets none either.
    struct Case { unsigned last; std::vector<int> sleeps; } cases[] = {
        {4, {6}}, {1, {}}, {10, {}}, {9, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        Frame(c.last);  // measures c.last into gFrameTime
        gSleeps.clear();
        Frame(c.last);
        EXPECT_EQ(gSleeps, c.sleeps);
    }
    // This delay is slept in full and is not a target length: a 20 ms frame is past 10, so the one
    // sleep is the 25.
    org2n[org2::FPS_TormozMilli] = 25;
    Frame(20);
    gSleeps.clear();
    Frame(20);
    EXPECT_EQ(gSleeps, std::vector<int>{25});
}

TEST_F(ModeMachine, ScreenshotFrameSkipsTheSleepsAndRestartsTheTimer) {
    root->SetMain(1, Step);
    ASSERT_EQ(root->First(1), 1);
    org2n[org2::UserDirE] = 0;  // nothing is written, the frame is still finished
    org2n[org2::FPS_TormozMilli] = 25;
    Frame(4);
    gSleeps.clear();
    org2n[org2::NeedScreen] = 1;
    EXPECT_EQ(Frame(4), 1);
    EXPECT_TRUE(gSleeps.empty());
    EXPECT_EQ(org2n[org2::NeedScreen], 0);
    EXPECT_EQ(FPS0.FrameCount, 0);
    Frame(30);
    // The restarted timer shows here: GFrameTime is 1, not the 4 of the frames before the
    // screenshot.
    EXPECT_EQ(GFrameTime, 1);
}

TEST_F(ModeMachine, FailedStepEndsTheFrame) {
    root->SetMain(1, Step);
    root->SetSmena(1, 2, Transition);
    gTransitionResult = 1;
    ASSERT_EQ(root->First(1), 1);
    Frame(16);
    const int frames = FPS0.FrameCount;
    gStepResult = 0;
    // The request is made while the step fails. The frame ends before it is looked at, so it waits
    // and is carried out by the next good frame.
    root->Set_ChangeTo(2);
    EXPECT_EQ(Frame(16), 0);
    EXPECT_EQ(FPS0.FrameCount, frames);  // no frame timing, so no swap
    EXPECT_EQ(gTransitions, 0);
    EXPECT_EQ(root->Get_NomTekIPPI(), 1);
    gStepResult = 1;
    EXPECT_EQ(Frame(16), 1);
    EXPECT_EQ(gTransitions, 1);
    EXPECT_EQ(root->Get_NomTekIPPI(), 2);
    EXPECT_EQ(org2n[org2::AktivIPPI], 2);
    EXPECT_EQ(root->NomChangeTo, -1);
}

TEST_F(ModeMachine, RefusedChangeStaysPendingAndFlushesKeys) {
    root->SetMain(1, Step);
    root->SetSmena(1, 8, Transition);
    ASSERT_EQ(root->First(1), 1);
    org2n[org2::AktivIPPI] = 8;  // without entry 24 the write is undone
    Frame(16);
    EXPECT_EQ(org2n[org2::AktivIPPI], 1);
    EXPECT_EQ(gTransitions, 0);
    org2n[org2::ManualAktivIPPI] = 1;
    org2n[org2::AktivIPPI] = 8;
    for (int i = 1; i <= 3; ++i) {
        nsMKeys::n[65] = 1;
        Frame(16);
        EXPECT_EQ(gTransitions, i);
        EXPECT_EQ(root->NomChangeTo, 8);
        EXPECT_EQ(nsMKeys::n[65], 0);
    }
    gTransitionResult = 1;
    Frame(16);
    EXPECT_EQ(root->Get_NomTekIPPI(), 8);
    // A request with no transition at all stays pending too.
    root->Set_ChangeTo(5);
    Frame(16);
    EXPECT_EQ(root->NomChangeTo, 5);
    org2n[org2::ManualAktivIPPI] = 0;
}

TEST_F(ModeMachine, RegistrationRules) {
    root->SetSmena(1, 2, Transition);
    // A null transition leaves the registered one in place, whereas a null step, below, does
    // replace the old one and makes the frame return 0.
    root->SetSmena(1, 2, nullptr);
    EXPECT_EQ(root->Mas[1].Smena[2].Proc, Transition);
    root->SetSmena(1, 71, Transition);
    root->SetMain(71, Step);
    root->SetMain(-1, Step);
    root->SetMain(1, Step);
    root->SetMain(1, nullptr);
    ASSERT_EQ(root->First(1), 1);
    EXPECT_EQ(Frame(16), 0);
    EXPECT_EQ(gSteps, 0);
}

}  // namespace
