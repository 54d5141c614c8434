// The level grid's default data: previews, level names, descriptions, the
// open lines of konfig.txt and the grid's key commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "app/config.h"
#include "app/ikmd.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "support/game_gl.h"
#include "support/gl_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs each test from inside the game data folder, because the tests and the loaders they call use
// relative paths such as lvl and menu/grid. SetUp remembers the starting directory and TearDown
// returns to it, so later tests in the same process start where they expect to.
class GridData : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // The starting directory has to be read before the chdir below, otherwise TearDown would have
    // nothing to return to.
    ASSERT_TRUE(getcwd(cwd_, sizeof cwd_) != nullptr);
    ASSERT_EQ(chdir(GameData().c_str()), 0);
  }
  void TearDown() override {
    if (chdir(cwd_) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
  }
  char cwd_[4096];
};

TEST_F(GridData, AllPreviewsAre256By188In24Bits) {
  if (!fs::exists(LvlGrid::FotoLvlFileName(1))) GTEST_SKIP() << "game folder not generated";
  for (int level = 1; level <= 48; ++level) {
    Pix_ p;
    // A preview that fails to load ends the test here, since its size fields would mean nothing to
    // the checks below.
    ASSERT_EQ(p.LoadImg(LvlGrid::FotoLvlFileName(level), "0"), 1) << level;
    EXPECT_EQ(p.Width, 256) << level;
    EXPECT_EQ(p.Height, 188) << level;
    EXPECT_EQ(p.Bpp, 24) << level;
  }
}

TEST_F(GridData, LevelNamesAndDescriptions) {
  ASSERT_EQ(LoadTBufGru("menu/grid/text-buf-gru04.txt", 1), 1);
  EXPECT_EQ(gr_TBuf_Last[4], 96);
  EXPECT_STRNE(gr_TBuf[4][1].Text, "");
  EXPECT_STRNE(gr_TBuf[4][2].Text, "");
  gr_TBuf_Sbros(4);
  // The start hint keeps group 5 at 41 lines; its hint lines are filled.
  ASSERT_EQ(gr_TBuf_Create(5, 40), 1);
  ASSERT_EQ(LvlGrid::LoadGroup5File("menu/grid/start-hint.txt"), 1);
  EXPECT_EQ(gr_TBuf_Last[5], 40);
  for (int line = 21; line <= 26; ++line) EXPECT_STRNE(gr_TBuf[5][line].Text, "") << line;
  // Every stage folder has its description in both languages.
  if (fs::exists("lvl"))
    for (const auto& e : fs::directory_iterator("lvl")) {
      const std::string name = e.path().filename().string();
      // Stage folders are an e followed by the level number, so e13 gives level 13 through atoi.
      // Entries with another first letter, or with the e alone, are passed over.
      if (name.size() < 2 || name[0] != 'e') continue;
      const int level = std::atoi(name.c_str() + 1);
      TBufClear(5, 1);
      TBufClear(5, 2);
      EXPECT_EQ(LvlGrid::LoadGroup5File(LvlGrid::AboutLvlFileName(level)), 1) << name;
      EXPECT_STRNE(gr_TBuf[5][1].Text, "") << name;
      EXPECT_STRNE(gr_TBuf[5][2].Text, "") << name;
    }
  gr_TBuf_Sbros(5);
}

TEST_F(GridData, EveryOpenLineHasItsStage) {
  if (!fs::exists("lvl")) GTEST_SKIP() << "no stages in the data yet";
  // ReadKonfig_Txt writes into globals that other tests share, so the open counts, the screen
  // record and the view values are copied here and put back at the end.
  int saved[4];
  for (int i = 0; i < 4; ++i) saved[i] = org2n[org2::MenuLvlSbor1_LastLine + 20 * i];
  const t_Main_Ekran ekran = Ekran;
  const double fov = glaz1_GlobFOV_const, g0 = glaz1[0], g1 = glaz1[1], g2 = glaz1[2];
  const std::string here = fs::current_path().string();
  // The config is read from the tools folder next to the test data. The lvl paths below need the
  // data folder again, hence the second chdir straight after the read.
  ASSERT_EQ(chdir((fs::path(ZOR_TEST_DATA).parent_path() / "tools").c_str()), 0);
  int ask = 0, w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ReadKonfig_Txt(ask, w1, h1, w2, h2);  // the counts come before the data folder
  ASSERT_EQ(chdir(here.c_str()), 0);
  for (int part = 0; part < 4; ++part) {
    const int open = org2n[org2::MenuLvlSbor1_LastLine + 20 * part];
    EXPECT_GE(open, 1) << part;
    for (int line = 1; line <= open; ++line) {
      const int level = part * 12 + line;
      EXPECT_TRUE(fs::exists("lvl/e" + std::to_string(level))) << "level " << level;
    }
  }
  // The checks in the loop are EXPECTs, so a missing stage is reported and the globals are still
  // restored.
  for (int i = 0; i < 4; ++i) org2n[org2::MenuLvlSbor1_LastLine + 20 * i] = saved[i];
  Ekran = ekran;
  glaz1_GlobFOV_const = fov;
  glaz1[0] = g0;
  glaz1[1] = g1;
  glaz1[2] = g2;
}

TEST_F(GridData, TheSeventeenKeyFilesLoadDistinctKeys) {
  LvlGrid::InitProc();
  IK_* keys[17] = {&LvlGrid::ik_1,     &LvlGrid::ik_2,     &LvlGrid::ik_3,     &LvlGrid::ik_4,
                   &LvlGrid::ik_5,     &LvlGrid::ik_6,     &LvlGrid::ik_7,     &LvlGrid::ik_8,
                   &LvlGrid::ik_9,     &LvlGrid::ik_10,    &LvlGrid::ik_11,    &LvlGrid::ik_12,
                   &LvlGrid::ik_EtUp,  &LvlGrid::ik_EtDn,  &LvlGrid::ik_EtRand, &LvlGrid::ik_RecUp,
                   &LvlGrid::ik_RecDn};
  std::set<int> seen;
  for (int i = 0; i < 17; ++i) {
    ASSERT_NE(keys[i]->n, nullptr) << i;
    const int k = keys[i]->n[IK_::n_Vers1];
    EXPECT_NE(k, 0) << i;
    // insert reports false in second when the value is already in the set, so a clash is shown at
    // the later of the two commands.
    EXPECT_TRUE(seen.insert(k).second) << "key " << k << " twice, command " << i;
  }
  EXPECT_EQ(LvlGrid::ArhivLvlFoto, "0");
  EXPECT_NE(gr_TBuf[5], nullptr);
  EXPECT_EQ(gr_TBuf_Last[5], 40);
}

}  // namespace
