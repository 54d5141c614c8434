// The end of a game: the records sequence on the frame clock, the name
// entry, the pause frame's extract and the outcome picture.
#include <filesystem>
#include <string>

#include "menu_fixture.h"

namespace {

class ResultsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    ArenV[1].LevelNom = 1;
    ArenV[1].TimeLeft = 600000;
    AchTab1.MakeFakeAll();
    LvlGrid::AchTab1_Level = 1;
    Count1.RecScores = 1000;
    zor1_LookRes = 0;
    Glob_MayUseAchTable = 0;
    Glob_FinTablePlace = 0;
    std::filesystem::remove("menu/grid/r_1");
    std::filesystem::remove("menu/grid/r_2");
  }
  void TearDown() override {
    Count1.RecScores = 0;
    zor1_LookRes = Glob_MayUseAchTable = Glob_FinTablePlace = 0;
    GLob_InputNameActive = 0;
    InputUserName_StringE = 0;
    MenuFixture::TearDown();
  }
  // Steps the sequence until it leaves `state`, counting the milliseconds.
  static int RunWhile(int state) {
    int ms = 0;
    while (zor1_LookRes == state && ms < 100000) {
      zor1_AchFinGame(zor1_LookRes);
      ms += gFrameTime;
    }
    return ms;
  }
};

TEST_F(ResultsTest, PlacedResultWaitsTakesTheNameAndWritesTheFile) {
  zor1_LookRes = 1;
  EXPECT_EQ(zor1_AchFinGame(zor1_LookRes), 1);
  EXPECT_EQ(zor1_LookRes, 2);
  const int waited = RunWhile(2);
  EXPECT_EQ(waited, 3000);
  EXPECT_EQ(zor1_LookRes, 3);
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_EQ(zor1_LookRes, 5);
  EXPECT_EQ(Glob_FinTablePlace, 1);
  EXPECT_EQ(GLob_InputNameActive, 2);
  // The entry finishes with a typed name.
  GLob_InputNameActive = 50;
  nsUniIS::_String = "Pilot";
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_EQ(std::string(AchTab1.mRow[0].Name).substr(0, 5), "Pilot");
  EXPECT_EQ(AchTab1.mRow[0].Scores, 1000);
  EXPECT_EQ(AchTab1.mRow[0].Time, 1200000);
  EXPECT_TRUE(std::filesystem::exists("menu/grid/r_1"));
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_EQ(zor1_LookRes, 0);
  EXPECT_EQ(zor1_AchFinGame(zor1_LookRes), 0);
}

TEST_F(ResultsTest, UnplacedResultGoesIdleWithoutWriting) {
  Count1.RecScores = 0;
  zor1_LookRes = 1;
  GLob_InputNameActive = 1;
  RunWhile(1);
  RunWhile(2);
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_EQ(zor1_LookRes, 0);
  EXPECT_EQ(Glob_FinTablePlace, 0);
  EXPECT_EQ(GLob_InputNameActive, 0);
  EXPECT_FALSE(std::filesystem::exists("menu/grid/r_1"));
}

// Out of time or destroyed: the result frame asks for no name, writes
// nothing, and turns to the table 1580 ms after it opens.
TEST_F(ResultsTest, OutcomeThatMayNotEnterShowsTheTableAfter1580) {
  for (int outcome : {3, 4}) {
    G_EtapResult = outcome;
    Glob_MayUseAchTable = 0;  // the game sets it on outcomes 1 and 2 only
    zor1_LookRes = 0;
    GLob_InputNameActive = 1;
    GameResultFon_Part = 1;
    Wait_AfterAchTableTry = 0;
    _Menu_Sbor::SetAktivFrm(7);
    ASSERT_EQ(menu::TekFrame, 7);
    int ms = 0;
    for (; GameResultFon_Part == 1 && ms < 10000; ms += gFrameTime) {
      _Menu_Sbor::Update0();
      EXPECT_LT(GLob_InputNameActive, 2);
      EXPECT_EQ(InputUserName_StringE, 0);
    }
    EXPECT_EQ(GameResultFon_Part, 2) << outcome;
    EXPECT_EQ(ms, 1590) << outcome;  // the frame that clears the entry, then 1580 ms
    EXPECT_EQ(Wait_AfterAchTableTry, 2430);
    EXPECT_EQ(Glob_FinTablePlace, 0);
    EXPECT_FALSE(std::filesystem::exists("menu/grid/r_1"));
  }
}

TEST_F(ResultsTest, NameEntryKeepsFifteenAndDefaultsOtherwise) {
  struct Case {
    int state;
    std::string typed;
    bool kept;
  } cases[] = {{50, "ABCDEFGHIJKLMNO", true}, {50, "ABCDEFGHIJKLMNOP", false},
               {50, "A", false},              {50, "AB", true},
               {100, "Cancelled", false}};
  for (const Case& c : cases) {
    GLob_InputNameActive = c.state;
    nsUniIS::_String = c.typed;
    ASSERT_EQ(UserNmAchTable_InputDone(), 1) << c.typed;
    EXPECT_EQ(GLob_InputNameActive, 0);
    const std::string name = UserNmAchTable;
    if (c.kept) {
      EXPECT_EQ(name, c.typed);
    } else {
      ASSERT_EQ(name.size(), 3u) << c.typed;
      EXPECT_NE(std::string("xz").find(name[0]), std::string::npos) << name;
      EXPECT_NE(std::string("eo").find(name[1]), std::string::npos) << name;
      EXPECT_NE(std::string("td").find(name[2]), std::string::npos) << name;
    }
  }
  for (int idle : {0, 1, 3, 7}) {
    GLob_InputNameActive = idle;
    EXPECT_EQ(UserNmAchTable_InputDone(), 0);
    EXPECT_EQ(GLob_InputNameActive, idle);
  }
}

TEST_F(ResultsTest, ExtractPlaces) {
  struct Case {
    int place;
    int in[5];
  } cases[] = {{0, {1, 2, 3, 19, 20}},   {1, {1, 2, 3, 4, 5}},       {2, {1, 2, 3, 4, 5}},
               {19, {1, 17, 18, 19, 20}}, {20, {1, 17, 18, 19, 20}}, {10, {1, 9, 10, 11, 12}},
               {3, {1, 2, 3, 4, 5}},      {18, {1, 17, 18, 19, 20}}};
  for (const Case& c : cases) {
    ListRecords_SetPlaces(c.place);
    const int got[5] = {ListRecords_In1, ListRecords_In2, ListRecords_In3, ListRecords_In4,
                        ListRecords_In5};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.in[k]) << c.place << " " << k;
  }
}

// A stage of level 1 paused while level 2 was previewed: the extract and the
// stored row both use level 1's table, and level 2's file stays untouched.
TEST_F(ResultsTest, PreviewedLevelDoesNotTakeTheResult) {
  for (auto& r : AchTab1.mRow) r.Scores = 5;  // the previewed level's rows
  LvlGrid::AchTab1_Level = 2;
  Count1.RecScores = 235;  // made-up rows run 240 down to 50: place 2
  ListRecords_Update();
  EXPECT_EQ(LvlGrid::AchTab1_Level, 1);
  EXPECT_EQ(ListRecords_PlayerPlace, 2);
  EXPECT_EQ(ListRecords_In5, 5);

  LvlGrid::AchTab1_Level = 2;
  for (auto& r : AchTab1.mRow) r.Scores = 5;
  zor1_LookRes = 3;
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_EQ(Glob_FinTablePlace, 2);
  LvlGrid::AchTab1_Level = 2;
  GLob_InputNameActive = 100;
  zor1_AchFinGame(zor1_LookRes);
  EXPECT_TRUE(std::filesystem::exists("menu/grid/r_1"));
  EXPECT_FALSE(std::filesystem::exists("menu/grid/r_2"));
  EXPECT_EQ(AchTab1.mRow[1].Scores, 235);
  EXPECT_EQ(AchTab1.mRow[0].Scores, 240);
}

// A previewed level's rows in the lines give way to the live level's
// even when the result does not place; an unplaced result on the live
// level's own lines leaves them as they are.
TEST_F(ResultsTest, UnplacedExtractAfterAPreviewShowsTheLiveLevel) {
  AchTab1.UpdateTBufs_RecTable(5, 21, 0);
  const std::string live1 = gr_TBuf[5][21].Text;
  for (auto& r : AchTab1.mRow) r.Scores = 900;  // the previewed level
  AchTab1.UpdateTBufs_RecTable(5, 21, 0);
  LvlGrid::AchTab1_Level = 2;
  Count1.RecScores = 10;  // below the made-up rows
  ListRecords_Update();
  EXPECT_EQ(ListRecords_PlayerPlace, 0);
  EXPECT_EQ(std::string(gr_TBuf[5][21].Text), live1);
  TBufUpdate(5, 21, "kept");
  ListRecords_Update();
  EXPECT_EQ(std::string(gr_TBuf[5][21].Text), "kept");
}

// Another request holds the text input: the entry waits and starts on the
// first frame the input is free.
TEST_F(ResultsTest, ANameEntryThatCannotStartIsRetried) {
  org2n[org2::UniIS_Input] = 2;
  GLob_InputNameActive = 2;
  EXPECT_EQ(UserNmAchTable_InputDone(), 0);
  EXPECT_EQ(GLob_InputNameActive, 2);
  EXPECT_EQ(InputUserName_StringE, 0);
  org2n[org2::UniIS_Input] = 0;
  EXPECT_EQ(UserNmAchTable_InputDone(), 0);
  EXPECT_EQ(GLob_InputNameActive, 3);
  EXPECT_EQ(InputUserName_StringE, 1);
  EXPECT_EQ(org2n[org2::UniIS_NowEdit], 6);
  org2n[org2::UniIS_Input] = 0;
}

TEST_F(ResultsTest, OutcomePictureOutsideOneToFiveIsEightByEight) {
  G_EtapResult = 7;
  _Menu_Sbor::InitLoad_GameResultTex();
  EXPECT_EQ(menu::imgFonGameOver.Width, 8);
  EXPECT_EQ(menu::imgFonGameOver.Height, 8);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  _Menu_Sbor::Delete_GameResultTex();
  std::filesystem::create_directories("menu/fon");
  imgfx::WriteFile("menu/fon/game_over04.tga", imgfx::TgaRaw(16, 16, 24, imgfx::Bytes(16 * 16 * 3, 90), true));
  G_EtapResult = 4;
  _Menu_Sbor::InitLoad_GameResultTex();
  EXPECT_EQ(menu::imgFonGameOver.Width, 16);
  _Menu_Sbor::Delete_GameResultTex();
}

}  // namespace
