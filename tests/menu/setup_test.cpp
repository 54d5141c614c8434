// Menu start-up: key commands, the one-time set-up and its places, the title
// picture, the play-time counter and the layouts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ikmd.h"
#include "foundation/clock.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "render/image_fixtures.h"
#include "render/panel.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "support/gl_fixture.h"

// Checks the menu's start-up results by calling its initialisers and reading back the globals they
// fill. Each test starts in a temporary directory with the screen size set to 800 x 600, and
// writes the pictures it needs before the call that loads them. The layouts are computed from
// Ekran, so a test that wants another size sets it before calling the initialisers. The one-time
// set-up keeps its state for the life of the process, which decides how its failing start can be
// tested.
extern t_LinesPole1 KmdGrid;
extern t_LinesPole1 Pult22;

namespace fs = std::filesystem;

namespace {

// Builds a 24-bit picture with every colour byte 90. The data takes three bytes a pixel, so 16 x 8
// needs 384.
imgfx::Bytes Tga(int w, int h) {
  return imgfx::TgaRaw(w, h, 24, imgfx::Bytes(size_t(w) * size_t(h) * 3, 90), false);
}

class MenuSetup : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // Entered before any file is made, so that the relative menu/ paths land in the temporary
    // directory.
    tmp_.Enter();
    // Ekran is a global, so the whole struct is saved before SetScreen changes it, and TearDown
    // puts it back for later tests.
    savedEkran_ = Ekran;
    SetScreen(800, 600);
    fs::create_directories("menu/fon");
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "menu" / "text-buf-gru03.txt", "menu/text-buf-gru03.txt");
  }
  void TearDown() override {
    Ekran = savedEkran_;
    tmp_.Leave();
  }
  // Changes only the stored size, not the window. Values must fit an unsigned short, and layouts
  // already computed stay as they were until their initialisers run again.
  static void SetScreen(int w, int h) {
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
  }
  // Passing false leaves out just the exit picture, which makes the set-up fail. The differing
  // sizes let a width check tell the exit picture (16) from the table picture (4).
  static void WritePictures(bool withExit) {
    if (withExit) imgfx::WriteFile("menu/fon/exit-ug.tga", Tga(16, 8));
    imgfx::WriteFile("menu/fon/frm1-41-1024.tga", Tga(8, 8));
    imgfx::WriteFile("menu/fon/frm2-41-1024.tga", Tga(8, 8));
    imgfx::WriteFile("menu/fon/frm-table-1024.tga", Tga(4, 4));
  }
  imgfx::TempDirTest tmp_;
  t_Main_Ekran savedEkran_;
};

TEST_F(MenuSetup, KeyCommandsAndTheClickDelay) {
  menu::ik_InitProc();
  struct Row {
    IK_* k;
    int v1, v2, v3, interval;
  } rows[] = {{&menu::ik_Esc, 27, 8, 0, 1200},
              {&menu::ik_Aktivat, 301, 13, 32, 125},
              {&menu::ik_F1, 112, 0, 0, 1000},
              {&menu::ik_Alter, 302, 0, 0, 1200}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.k->n[IK_::n_E], 1);
    EXPECT_EQ(r.k->n[IK_::n_Vers1], r.v1);
    EXPECT_EQ(r.k->n[IK_::n_Vers2], r.v2);
    EXPECT_EQ(r.k->n[IK_::n_Vers3], r.v3);
    EXPECT_EQ(r.k->n[IK_::n_Toggle], 1);
    EXPECT_EQ(r.k->n[IK_::n_ToggleLast], 2);
    EXPECT_EQ(r.k->n[IK_::n_ToggleMode], 0);
    EXPECT_EQ(r.k->n[IK_::n_MinUseInterval], r.interval);
  }
  // A separate value from the 125 that ik_Aktivat holds as its own minimum interval.
  EXPECT_EQ(menu::AktivatInterv, 100);
}

// One process runs the set-up once, so the failing start runs in a child.
TEST_F(MenuSetup, SetUpRunsOnceAndStopsAtTheFirstMissingPicture) {
  WritePictures(false);
  // The child's changes to globals die with it, so the parent can still do its first set-up below.
  // The other three pictures exist on disk, so their empty Pixels show that loading stopped at the
  // missing exit picture. The second call returns 1 although the first returned 0: a failed start
  // also uses up the single run. _exit skips the exit handlers inherited from the parent.
  EXPECT_EXIT(
      {
        const int r = menu::General_InitMenu();
        const int ok = r == 0 && menu::HintBarH == 48 && gr_TBuf[3] != nullptr &&
                       !menu::imgExit.Pixels && !menu::imgFonFrm1.Pixels &&
                       !menu::imgFonFrm2.Pixels && !menu::imgFonGameOver_Table.Pixels &&
                       menu::General_InitMenu() == 1;
        _exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");

  imgfx::WriteFile("menu/fon/exit-ug.tga", Tga(16, 8));
  // Readings before and after the call bracket the recorded start time, as its exact value can't
  // be known.
  const unsigned before = static_cast<unsigned>(sysTime());
  ASSERT_EQ(menu::General_InitMenu(), 1);
  EXPECT_GE(menu::StartTimeInitMenu, before);
  EXPECT_LE(menu::StartTimeInitMenu, static_cast<unsigned>(sysTime()));
  EXPECT_NE(menu::imgExit.TexName, 0u);
  EXPECT_NE(menu::imgExit.Pixels, nullptr);
  EXPECT_EQ(menu::imgExit.Width, 16);
  // Even after a successful set-up this picture has no texture name, unlike the exit picture.
  EXPECT_EQ(menu::imgFonFrm1.TexName, 0u);
  EXPECT_EQ(menu::imgFonGameOver_Table.Width, 4);
  ASSERT_NE(gr_TBuf[3], nullptr);
  EXPECT_EQ(gr_TBuf_Last[3], 152);

  const int places[][2] = {{menu::imgExit_W, 93}, {menu::imgExit_H, 31}, {menu::HintBarH, 48},
                           {menu::FPS_X, 88},     {menu::FPS_Y, 534},    {menu::G1_X, 550},
                           {menu::G3_X, 550},     {menu::G1_Y, 420},     {menu::G2_Y, 373},
                           {menu::G3_Y, 328},     {menu::GxW, 27},       {menu::GxH, 28},
                           {menu::G2_LockX, 576}, {menu::G1_LockY, 418}, {menu::G2_LockY, 372},
                           {menu::G3_LockY, 325}, {menu::Gx_LockW, 18},  {menu::Gx_LockH, 19}};
  // The pairs carry no names, so a failure reports the position counted from 0: place 4 is FPS_Y.
  for (size_t i = 0; i < sizeof places / sizeof places[0]; ++i)
    EXPECT_EQ(places[i][0], places[i][1]) << "place " << i;

  // A second call does nothing.
  SetScreen(1024, 768);
  // With this picture gone a real second run would return 0, as in the child, so the 1 below shows
  // that no loading was tried.
  fs::remove("menu/fon/exit-ug.tga");
  EXPECT_EQ(menu::General_InitMenu(), 1);
  EXPECT_EQ(menu::HintBarH, 48);
}

TEST_F(MenuSetup, TitlePictureOrItsEightByEightStandIn) {
  _Menu_Sbor::InitLoad_Titul0Tex();
  EXPECT_EQ(menu::imgFonTitul0.Width, 8);
  EXPECT_EQ(menu::imgFonTitul0.Height, 8);
  EXPECT_EQ(menu::imgFonTitul0.Bpp, 24);
  EXPECT_NE(menu::imgFonTitul0.TexName, 0u);
  // Must clear both the texture name and the pixels. The next load then starts empty, and its
  // width of 32 can come only from the new file.
  _Menu_Sbor::Delete_Titul0Tex();
  EXPECT_EQ(menu::imgFonTitul0.TexName, 0u);
  EXPECT_EQ(menu::imgFonTitul0.Pixels, nullptr);

  imgfx::WriteFile("menu/fon/titul-foto1.tga", Tga(32, 16));
  _Menu_Sbor::InitLoad_Titul0Tex();
  EXPECT_EQ(menu::imgFonTitul0.Width, 32);
  EXPECT_NE(menu::imgFonTitul0.TexName, 0u);
  _Menu_Sbor::Delete_Titul0Tex();
}

TEST_F(MenuSetup, PlayTimeStepsEveryFiveSeconds) {
  menu::StartTimeInitMenu = 1000;
  struct Step {
    unsigned milli;
    int minutes, hours;
  } steps[] = {
      {1000 + 59 * 60000 + 57000, 59, 0},         // first run
      {1000 + 59 * 60000 + 60500, 59, 0},         // 3.5 s later: unchanged
      {1000 + 59 * 60000 + 62001, 0, 1},          // over 5 s after the last run
      {1000 + 189 * 60000 + 58000, 9, 3},
      {1000 + 189 * 60000 + 63000, 9, 3},         // exactly 5 s: unchanged
      {1000 + 189 * 60000 + 63001, 10, 3},
  };
  // The steps depend on their order, because each is measured from the last run that counted. At
  // the second step 60 minutes have passed, yet 59 stays since only 3.5 s went by; the third gives
  // 1 hour 0 minutes. Likewise 190 minutes shows as 3:10 only at 5001 ms after the 3:09 run.
  for (const Step& s : steps) {
    gMilli = s.milli;
    menu::TimeCountProc();
    EXPECT_EQ(menu::TimeMinut, s.minutes) << s.milli;
    EXPECT_EQ(menu::TimeChas, s.hours) << s.milli;
  }
}

TEST_F(MenuSetup, LayoutsAt800x600) {
  TitulPoster_Init();
  KmdGrid_Init();
  Pult22_Init();
  Init_Gb_Frm0_();
  // Some values are tied together: 16 lines of 23 give KmdGrid.H 368, 7 lines of 37 give Pult22.H2
  // 259, and the sky poster's 330 + 270 reaches the screen height of 600.
  const int values[][2] = {
      {TitulPoster0X, 120},    {TitulPoster0Y, 420},    {TitulPoster0W, 520},
      {TitulPoster0H, 168},    {TitulSkyPoster0X, 0},   {TitulSkyPoster0Y, 330},
      {TitulSkyPoster0W, 800}, {TitulSkyPoster0H, 270}, {TitulPoster1X, 200},
      {TitulPoster1Y, 495},    {TitulPoster1W, 360},    {TitulPoster1H, 108},
      {TitulPoster8X, 360},    {TitulPoster8Y, 540},    {TitulPoster8W, 240},
      {TitulPoster8H, 60},     {FinTableRecX, 97},      {FinTableRecY, 406},
      {FinTableRecLineH, 18},  {KmdGrid.X, 88},         {KmdGrid.Y, 100},
      {KmdGrid.W, 425},        {KmdGrid.LineH, 23},     {KmdGrid.H, 368},
      {KmdGrid.Lines, 16},     {KmdGrd_TtlX, 95},       {KmdGrd_TtlX2, 324},
      {KmdGrd_TtlX2_WVers, 77}, {KmdGrd_FonX, 32},      {KmdGrd_FonY, 44},
      {KmdGrd_FonW, 537},      {KmdGrd_FonH, 480},      {Pult22.X, 640},
      {Pult22.Y, 147},         {Pult22.W, 156},         {Pult22.LineH, 37},
      {Pult22.Lines, 7},       {Pult22.H2, 259},
  };
  for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
    EXPECT_EQ(values[i][0], values[i][1]) << "value " << i;
  // Each pair is an org2n index and its expected value. The indexes have gaps, such as 808 to 810,
  // so they are written out and not counted.
  const int org[][2] = {{801, 144}, {802, 87},  {803, 512}, {804, 202}, {805, 4},   {806, 3},
                        {807, 4},   {811, 144}, {812, 85},  {813, 512}, {814, 205}, {815, 6},
                        {816, 6},   {817, 12},  {818, 85},  {819, 86},  {820, 138}, {821, 524},
                        {831, 140}, {832, 91},  {833, 520}, {834, 192}, {835, 87}};
  for (const auto& o : org) EXPECT_EQ(org2n[o[0]], o[1]) << "org2n[" << o[0] << "]";
}

TEST_F(MenuSetup, LayoutsAt1024x768) {
  // Has to come before the initialisers, which read the size when called.
  SetScreen(1024, 768);
  KmdGrid_Init();
  Init_Gb_Frm0_();
  TitulPoster_Init();
  EXPECT_EQ(KmdGrid.LineH, 30);
  // Still 16 lines, now 30 high: 16 * 30 = 480.
  EXPECT_EQ(KmdGrid.H, 480);
  EXPECT_EQ(KmdGrd_FonX, 113 - 72);
  EXPECT_EQ(org2n[org2::Gb_Frm0_R0X], 184);
  EXPECT_EQ(org2n[org2::Gb_Frm0_R1XG], 184 - 7);
  // That is 346, so 422 + 346 makes the full 768, as 330 + 270 makes 600 on the smaller screen.
  EXPECT_EQ(TitulSkyPoster0H, 768 - 422);
}

}  // namespace
