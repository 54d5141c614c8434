// Rebinding a game command from the key grid.
#include "app/ikmd.h"
#include "app/resources.h"
#include "menu_fixture.h"

namespace {

// Tests here drive a rebinding through its globals: StartSet_Kmd_KnoVers arms a capture and
// Set_Kmd_KnoVers finishes it. SetUp marks the text line of each command with "old", which lets a
// test tell rewritten lines from untouched ones. TearDown sets the commands up again because tests
// change the shared ik_hero table.
class KeyGridTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    savedZamen_ = org2n[org2::KmdKeyZamen];
    GlobKmd_KnoSmenFlag = GlobKmd_KnoSmenKey = 0;
    // Group 0 may already exist from earlier work. It is created only when absent or when its last
    // line lies before the line of the last command.
    if (!gr_TBuf[0] || gr_TBuf_Last[0] < KmdGrd_TekButOfs + ik_hero_Last) {
      ASSERT_EQ(gr_TBuf_Create(0, KmdGrd_TekButOfs + ik_hero_Last + 1), 1);
    }
    for (int c = 0; c <= ik_hero_Last; ++c) TBufUpdate(0, KmdGrd_TekButOfs + c, "old");
  }
  void TearDown() override {
    org2n[org2::KmdKeyZamen] = savedZamen_;
    GlobKmd_KnoSmenFlag = GlobKmd_KnoSmenKey = 0;
    LoadGeneral_InitAllKmd();
    MenuFixture::TearDown();
  }
  // v counts from 0, so v = 1 reads the slot after n_Vers1, the command's second key.
  static short Key(int c, int v) { return ik_hero[c].n[IK_::n_Vers1 + v]; }
  static std::string Line(int c) { return gr_TBuf[0][KmdGrd_TekButOfs + c].Text; }
  int savedZamen_ = 0;
};

TEST_F(KeyGridTest, UsedKeyWaitsUnlessItMayMove) {
  const short used = Key(ik_hero_Back, 0);
  ASSERT_GT(used, 0);
  org2n[org2::KmdKeyZamen] = 0;
  StartSet_Kmd_KnoVers(ik_hero_Forw, 0);
  // The flag is 0 when idle, 1 while waiting for a key and 2 once a key has been put into
  // GlobKmd_KnoSmenKey. The test plays the key press by setting the last two itself.
  ASSERT_EQ(GlobKmd_KnoSmenFlag, 1);
  GlobKmd_KnoSmenKey = used;
  GlobKmd_KnoSmenFlag = 2;
  Set_Kmd_KnoVers();
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);  // still waiting
  EXPECT_EQ(Key(ik_hero_Back, 0), used);
  EXPECT_EQ(Line(ik_hero_Back), "old");

  // The same key is offered again with moving allowed. Now it goes to ik_hero_Forw, and its former
  // owner is left with 0 in that slot.
  org2n[org2::KmdKeyZamen] = 1;
  GlobKmd_KnoSmenKey = used;
  GlobKmd_KnoSmenFlag = 2;
  Set_Kmd_KnoVers();
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 0);
  EXPECT_EQ(Key(ik_hero_Forw, 0), used);
  EXPECT_EQ(Key(ik_hero_Back, 0), 0);
  // A finished capture rewrites the lines of all commands, not just the two involved, so no "old"
  // may remain. GameKmd_GetNameButton counts the key versions from 1, unlike Key.
  for (int c = 0; c <= ik_hero_Last; ++c) {
    const std::string want = std::string(" ") + GameKmd_GetNameButton(c, 1, 0) + "  ( " +
                             GameKmd_GetNameButton(c, 2, 0) + " )";
    EXPECT_EQ(Line(c), want) << c;
  }
}

TEST_F(KeyGridTest, MouseButtonsAndWheelAreTaken) {
  org2n[org2::KmdKeyZamen] = 1;
  // Mouse input is found in the nsMKeys::n array instead of GlobKmd_KnoSmenKey, and the index of
  // the pressed entry is itself the key code that gets stored.
  for (short k : {nsMKeys::n_LMB1, nsMKeys::n_RMB1, nsMKeys::n_MMB1, nsMKeys::n_WheelPlusMB1,
                  nsMKeys::n_WheelMinusMB1}) {
    StartSet_Kmd_KnoVers(ik_hero_Zoom, 1);
    ASSERT_EQ(GlobKmd_KnoSmenFlag, 1);
    Set_Kmd_KnoVers();
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);  // nothing pressed: waits
    nsMKeys::n[k] = 1;
    Set_Kmd_KnoVers();
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 0) << k;
    EXPECT_EQ(Key(ik_hero_Zoom, 1), k);
    EXPECT_EQ(nsMKeys::n[k], 0);  // flushed
  }
}

TEST_F(KeyGridTest, OutOfRangeClearsTheCaptureAndArmedIgnoresNewRequests) {
  // The pairs are command and version. Commands -1 and 16 and versions 3 and -1 lie outside the
  // range and must not arm the capture.
  for (auto cv : {std::pair<int, int>{-1, 0}, {16, 0}, {0, 3}, {0, -1}}) {
    GlobKmd_KnoSmenFlag = 0;
    StartSet_Kmd_KnoVers(cv.first, cv.second);
    EXPECT_EQ(GlobKmd_KnoSmenFlag, 0);
  }
  StartSet_Kmd_KnoVers(2, 1);
  StartSet_Kmd_KnoVers(3, 0);
  EXPECT_EQ(GlobKmd_KnoSmen_NomKmd, 2);
  EXPECT_EQ(GlobKmd_KnoSmen_Vers, 1);
  // A command number that goes bad while the capture is armed makes Set_Kmd_KnoVers drop the
  // capture instead of writing outside the table.
  GlobKmd_KnoSmen_NomKmd = 40;
  Set_Kmd_KnoVers();
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 0);
}

}  // namespace

namespace {

TEST_F(KeyGridTest, DisabledCommandShowsNoHints) {
  EXPECT_EQ(UpdateHint_KmdGrid(3), 1);
  EXPECT_EQ(menu::NowHint1_E, 1);
  // Each command has six hint lines, so for command 3 the first hint starts at 6 * 3 + 3 = 21 and
  // the second hint's local text is at 24.
  EXPECT_EQ(menu::NowHint1_EngTBufNom, 6 * 3 + 3);
  EXPECT_EQ(menu::NowHint2_LocTBufNom, 6 * 3 + 6);
  ik_hero[3].n[IK_::n_E] = 0;
  EXPECT_EQ(UpdateHint_KmdGrid(3), 0);
  EXPECT_EQ(menu::NowHint1_E, 0);
  EXPECT_EQ(menu::NowHint2_E, 0);
  EXPECT_EQ(UpdateHint_KmdGrid(16), 0);
  // A click on its key cell leaves the capture idle.
  KmdGrid_Init();
  gMX = KmdGrd_TtlX2 + KmdGrd_TtlX2_WVers / 2;
  // Rows are counted from the Y + H edge. Going back three whole rows and a half lands in the
  // middle of the fourth row, which is command 3.
  gMY = KmdGrid.Y + KmdGrid.H - 3 * KmdGrid.LineH - KmdGrid.LineH / 2;
  menu::ik_Aktivat.n[IK_::n_General] = 1;
  KmdGrid_FrmUpdate();
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 0);
  EXPECT_NE(menu::TekFrame, 5);
  // Mouse position and activation stay as they were, so the enabled flag alone decides that this
  // update arms the capture and opens frame 5.
  ik_hero[3].n[IK_::n_E] = 1;
  KmdGrid_FrmUpdate();
  EXPECT_EQ(GlobKmd_KnoSmenFlag, 1);
  EXPECT_EQ(GlobKmd_KnoSmen_NomKmd, 3);
  EXPECT_EQ(menu::TekFrame, 5);
}

TEST_F(KeyGridTest, MouseIconFollowsTheColumnUnderTheMouse) {
  org2n[org2::KmdGrid_MouseTex1] = 41;
  org2n[org2::KmdGrid_MouseTex4] = 44;
  ik_hero[0].n[IK_::n_Vers1] = nsMKeys::n_LMB1;
  ik_hero[0].n[IK_::n_Vers2] = nsMKeys::n_WheelPlusMB1;
  struct Case {
    int mx, icon;
  } cases[] = {{100, 0}, {101, 41}, {149, 41}, {150, 44}, {199, 44}, {200, 0}};
  // With the left edge at 100 and a width of 50, the first key's column covers 101 to 149 and the
  // second's 150 to 199. Both 100 and 200 are already outside and give icon 0.
  for (const Case& c : cases) {
    gMX = c.mx;
    EXPECT_EQ(SpeMouseIconInControl(0, 100, 50), c.icon) << c.mx;
  }
}

}  // namespace
