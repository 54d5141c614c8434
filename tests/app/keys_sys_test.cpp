/*
 * Tests the parts of key and mouse input that go through the platform layer: cursor reading, the
 * scan code table, the wheel message and handing the cursor over with nsSwapKursor. Screen y grows
 * downwards while the program's y grows upwards, so results depend on the height in the global
 * Ekran. The fixture sets that to 1024 by 768 and restores it afterwards.
 */
#include <gtest/gtest.h>

#include "app/app_test_util.h"
#include "app/keys.h"
#include "platform/window.h"
#include "render/screen.h"

namespace {

class KeysSysTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Saved whole before it is changed, because other tests in the same program read this global.
    saved_ = Ekran;
    Ekran.W = 1024;
    Ekran.H = 768;
    Ekran.FullScreen = 1;
  }
  void TearDown() override {
    Ekran = saved_;
    AppTest::TearDown();
  }
  t_Main_Ekran saved_;
};

TEST_F(KeysSysTest, DisabledReadsGiveZero) {
  plat::SetCursorPos(100, 100);
  EXPECT_EQ(MouseX(1, 0), 0);
  EXPECT_EQ(MouseY(0, 5), 0);
  EXPECT_EQ(MouseX(0, 1), 100);
  // The y axis is flipped: 768 - 100 = 668.
  EXPECT_EQ(MouseY(0, 1), 668);
}

TEST_F(KeysSysTest, RootCoordinatesAtTheTopLeftCorner) {
  plat::SetCursorPos(0, 0);
  MouseCoordRoot();
  // The root reading adds 1 to x, so the left edge gives 1, and y is 768 - 0.
  EXPECT_EQ(gMX, 1);
  EXPECT_EQ(gMY, 768);
}

TEST_F(KeysSysTest, BelowTheBottomEdgeClampsToZero) {
  plat::SetCursorPos(-30, 900);
  // 768 - 900 is -132, which is raised to 0, as is the x of -30.
  EXPECT_EQ(MouseY(0, 1), 0);
  EXPECT_EQ(MouseX(0, 1), 0);
}

TEST_F(KeysSysTest, AsyncKeyOfNoKey) {
  EXPECT_EQ(nsMKeys::ASyncKey(0), 0);
  EXPECT_EQ(nsMKeys::ASyncKey(-5), 0);
}

TEST_F(KeysSysTest, ScanCodeTable) {
  nsMKeys::KScanCodeInitProc();
  EXPECT_EQ(nsMKeys::KScanCode[65], 30);  // A
  EXPECT_EQ(nsMKeys::KScanCode[0], 0);
}

TEST_F(KeysSysTest, RegisteredWheelMessageUnavailable) {
  EXPECT_EQ(SetExtraWheelMB(1), 0);
  EXPECT_EQ(Main_ExtraZMouseStatus, 0);
}

TEST_F(KeysSysTest, CursorHandOverKeepsEntriesThatWereOff) {
  // Entries already in the state that ProcBegin wants must not be flipped by ProcEnd.
  org2n[org2::MouseControlView] = 0;
  org2n[org2::Kursor1Mute] = 1;
  org2n[org2::Kursor0Mute] = 0;
  nsSwapKursor::ProcBegin(300, 200, 1);
  EXPECT_EQ(org2n[org2::WinExtraToolsOn], 1);
  nsSwapKursor::ProcEnd();
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_EQ(org2n[org2::Kursor1Mute], 1);
  EXPECT_EQ(org2n[org2::WinExtraToolsOn], 0);
  plat::ShowCursor(0);  // the count ProcBegin raised
}

TEST_F(KeysSysTest, CursorHandOverRestoresWhatItSwitchedOff) {
  org2n[org2::MouseControlView] = 1;
  org2n[org2::Kursor1Mute] = 0;
  org2n[org2::Kursor0Mute] = 1;
  // The inverse of the root reading: ProcEnd puts the cursor back at x = 501 - 1 = 500 and y = 768
  // - 268 = 500.
  gMX = 501;
  gMY = 268;
  nsSwapKursor::ProcBegin(48, 92, 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_EQ(org2n[org2::Kursor1Mute], 1);
  plat::Point p = {0, 0};
  plat::GetCursorPos(&p);
  EXPECT_EQ(p.x, 48);
  EXPECT_EQ(p.y, 92);
  nsSwapKursor::ProcEnd();
  EXPECT_EQ(org2n[org2::MouseControlView], 1);
  EXPECT_EQ(org2n[org2::Kursor1Mute], 0);
  plat::GetCursorPos(&p);
  EXPECT_EQ(p.x, 500);
  EXPECT_EQ(p.y, 500);
}

}  // namespace
