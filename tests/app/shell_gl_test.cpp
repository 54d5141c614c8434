// The resource loading, the mode steps and transitions and the test screen,
// with a real GL context in a scratch copy of the game data folder.
#include <gtest/gtest.h>
#include <AL/al.h>
#include <GL/glu.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/clock.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/glext2.h"
#include "render/render.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "support/game_window.h"
#include "support/read_file.h"
#include "support/readback.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// Each test starts in its own freshly entered game at 1024 x 768. The engine state is global, so
// tests that change it put it back at their end.
class ShellGl : public GameWindowTest {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // A fatal failure inside a helper ends just that helper. The wrapper makes SetUp stop too, so
    // no test body runs on a half-made window.
    ASSERT_NO_FATAL_FAILURE(EnterGame("zor_shell", 1024, 768));
    ClockForward(1000000);
    // One millisecond per frame, so a step called directly takes 1 off the waits that count frame
    // time.
    gFrameTime = GFrameTime = 1;
  }
  // Changes the engine's idea of the screen, not the window itself. The centre is halved as an
  // integer, so an odd size rounds down.
  static void SetScreen(int w, int h) {
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
    Ekran.CentrX = static_cast<unsigned short>(w / 2);
    Ekran.CentrY = static_cast<unsigned short>(h / 2);
  }
  static std::string Line(int group, int index) {
    if (gr_TBuf[group] == nullptr || index < 0 || index > gr_TBuf_Last[group]) return "<none>";
    return gr_TBuf[group][index].Text;
  }
};

TEST_F(ShellGl, LoadsTheGeneralResourcesWithTheirDefaultsAndLayout) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  // Pairs of an org2n index and the value expected there after loading. A failed check prints the
  // index.
  const int rows[][2] = {{42, 1},    {48, 30},   {79, 1},    {80, 38},   {130, 20},
                         {208, 20},  {209, 0},   {302, 700}, {309, 2},   {481, 0},
                         {903, 200}, {905, 106}, {921, 5},   {961, 102}, {1198, 1650},
                         {1500, 66}, {1602, 54}, {1999, 1},  {2306, 1},  {2522, 1},
                         {160, 3162}, {840, 51},  {841, 384}};
  for (const auto& r : rows) EXPECT_EQ(org2n[r[0]], r[1]) << "org2n[" << r[0] << "]";
  EXPECT_EQ(HeroMotor_MouseTurnMidlZonHalf, 71);
  // The two edges and the game window between them fill the screen height: 28 + 712 + 28 = 768.
  EXPECT_EQ(GameNizEdgeVws, 28);
  EXPECT_EQ(GameVerhEdgeVws, 28);
  EXPECT_EQ(GameOknoVws, 712);
  EXPECT_EQ(MenuPrintLoadedNameY, 74);
  EXPECT_FLOAT_EQ(GlobVector_JustUp.y, 1);
  EXPECT_NE(GlobQuadric, nullptr);
  EXPECT_FLOAT_EQ(MSpr_Normals[20500][2], 1);
  EXPECT_EQ(Rulo[3].n[0], 1);

  // The run-time lines of text group 0.
  EXPECT_EQ(gr_TBuf_Last[0], 94);
  EXPECT_EQ(Edit_ModeInfo_TBuf, 1);
  EXPECT_EQ(KmdCase_2_TBuf, 2);
  EXPECT_EQ(PrintFPS_TBuf, 3);
  EXPECT_EQ(KmdGrd_TekButOfs, 48);
  EXPECT_EQ(NowArmorLeftEng_TBuf, 64);
  EXPECT_EQ(GTBuf_LinesPoleText, 80);
  // Asking for a line now gives 81, the one right after GTBuf_LinesPoleText at 80.
  EXPECT_EQ(TBufGetNom(0, 0), 81);
  EXPECT_EQ(Line(0, KubScores_TBuf), "\xCA\xF3\xE1\xE8\xEA\xEE\xE2: ");
  EXPECT_EQ(Line(0, GameStatBarLoc_TBuf), "* * *");
  const std::string first = GameKmd_GetNameButton(0, 1, 0);
  const std::string second = GameKmd_GetNameButton(0, 2, 0);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_NE(first.find("LMB"), std::string::npos);
  // The first character that is not a blank must be the F, so padding in front of the name is
  // allowed and other text is not.
  EXPECT_EQ(second.find_first_not_of(' '), second.find('F'));
  EXPECT_EQ(Line(0, KmdGrd_TekButOfs), " " + first + "  ( " + second + " )");
  EXPECT_NE(gr_TBuf[1], nullptr);

  // The real menu: eight frames and 67 buttons from the lists, and the cache written.
  EXPECT_EQ(menu::HintBarH, 61);
  // The _Last values are indices of the last entry, so they are one less than the counts: 7 for
  // eight frames, 66 for 67 buttons.
  EXPECT_EQ(menu::pFrms_Last, 7);
  EXPECT_EQ(menu::pKnopki_Last, 66);
  EXPECT_EQ(menu::pFrms[0].n[tMenuFrm::Hint1_Y], 41);
  EXPECT_EQ(menu::pKnopki[0].n[tMK::X], 964);
  EXPECT_TRUE(fs::exists("menu/sbornik"));
  EXPECT_NE(menu::imgExit.TexName, 0u);
  EXPECT_EQ(menu::imgFonFrm1.Width, 1024);
  EXPECT_EQ(menu::imgFonFrm1.Height, 768);
  EXPECT_EQ(menu::imgFonTitul0.Width, 1024);
  EXPECT_EQ(menu::imgFonTitul0.Height, 512);
  EXPECT_EQ(menu::pKnopki[0].n[tMK::ZvuBufNom_Rise], 1);
}

TEST_F(ShellGl, TheStartJinglePlaysOnTheFirstChainSource) {
  // The sound list is swapped just for StartOpenAL and put back at once. Sound has to be running
  // before LoadGeneralRes, because the loading starts the jingle.
  const t_Str128 list = general_zvu_list0;
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  general_zvu_list0 = list;
  ASSERT_EQ(NotSound(), 0);
  ASSERT_EQ(LoadGeneralRes(), 1);
  // Playing, or already over: the start-up outlasts the short jingle.
  const int state = ZSrc_State(ZSrcChain[0]);
  // State 2 is a source still playing, 4 one that has finished.
  EXPECT_TRUE(state == 2 || state == 4) << state;
  if (NeedKillALData) KillALData();
}

TEST_F(ShellGl, WithoutPixelBuffersTheLightLayerTakesTheRequestedSize) {
  ASSERT_FALSE(PixBuf512_1.Valid);
  ASSERT_EQ(LoadGeneralRes(), 1);
  EXPECT_EQ(texSveKvad.Width, 1024);
  EXPECT_EQ(texSveKvad.Height, 1024);
  EXPECT_NE(texSveKvad.TexName, 0u);
  // Neutral mid-grey throughout.
  const std::vector<unsigned char> px = readback::TextureRgb(texSveKvad.TexName, 1024, 1024);
  // Comparing the number of bytes equal to 128 with the size of the whole buffer covers every
  // channel of every pixel. std::count returns a signed number, hence the cast.
  EXPECT_EQ(std::count(px.begin(), px.end(), 128), static_cast<long>(px.size()));
}

// Each required file missing, and two damaged, fail the loading with a log
// line that names the file.
TEST_F(ShellGl, EachRequiredFileMissingOrDamagedFailsTheLoadingNamingIt) {
  fs::remove("menu/sbornik");  // the menu lists are read, not the cache
  const char* files[] = {"base/linezna1.txt", "menu/frm_sbr1.txt", "menu/mk_sbr1.txt",
                         "base/msh_sbr0.txt", "base/ris_editors.txt", "base/tbuf-g01.txt"};
  // Returns what was logged since a remembered size, so a name logged in an earlier round cannot
  // satisfy a later check. The size test matters because substr throws when its start lies past
  // the end.
  auto logAfter = [](size_t from) {
    const std::string log = ReadAll("log.txt");
    return from < log.size() ? log.substr(from) : std::string();
  };
  for (const char* f : files) {
    const std::string keep = std::string(f) + ".away";
    ASSERT_EQ(std::rename(f, keep.c_str()), 0) << f;
    // Cleared so that the check on n_E further down proves this very loading set the key commands
    // before it failed on the text file.
    for (IK_& k : ik_hero) k.n[IK_::n_E] = 0;
    const size_t logStart = ReadAll("log.txt").size();
    EXPECT_EQ(LoadGeneralRes(), 0) << f;
    EXPECT_NE(logAfter(logStart).find(f), std::string::npos) << f << logAfter(logStart);
    if (std::strcmp(f, "base/tbuf-g01.txt") == 0) {
      EXPECT_NE(ik_hero[0].n[IK_::n_E], 0);  // the key commands were set
    }
    ASSERT_EQ(std::rename(keep.c_str(), f), 0);
    // Releases what the broken-off loading had already made. The menu cache goes too, or the next
    // round could take the menu from it and never open the lists.
    Extras_Kill();
    fs::remove("menu/sbornik");
  }
  const struct {
    const char* file;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    std::string (*spoil)(const std::string& whole);
    const char* what;
  } damaged[] = {
      {"base/tbuf-g01.txt",
       [](const std::string& whole) {
         std::string r(whole.size(), '\0');
         // A fixed seed gives the same noise on every run. The unsigned product wraps modulo 2 to
         // the 32nd, and the top byte of each value becomes one character, so the damaged file
         // keeps its length.
         unsigned x = 99;
         for (char& c : r) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         return r;
       },
       ""},
      {"base/msh_sbr0.txt", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
       "mesh list entry"},
  };
  for (const auto& d : damaged) {
    // The whole file is held here and written back at the end of the round. Both writes stand in
    // their own braces, so the stream is closed and its data on disk before anything reads the
    // file again.
    const std::string whole = ReadAll(d.file);
    ASSERT_FALSE(whole.empty()) << d.file;
    { std::ofstream(d.file, std::ios::binary) << d.spoil(whole); }
    const size_t logStart = ReadAll("log.txt").size();
    EXPECT_EQ(LoadGeneralRes(), 0) << d.file;
    const std::string log = logAfter(logStart);
    // The name is looked for with its quotes, which is stricter than the plain search used for the
    // missing files.
    EXPECT_NE(log.find(std::string("\"") + d.file + "\""), std::string::npos) << d.file << log;
    EXPECT_NE(log.find(d.what), std::string::npos) << d.file << log;
    { std::ofstream(d.file, std::ios::binary) << whole; }
    Extras_Kill();
    fs::remove("menu/sbornik");
  }
}

TEST_F(ShellGl, ExtrasKillTwiceAndBeforeAnyLoadingIsHarmless) {
  Extras_Kill();
  ASSERT_EQ(LoadGeneralRes(), 1);
  // These three are filled by hand, so the checks below see them go from set to empty whether or
  // not the loading makes them.
  ChainPoiskPole = std::malloc(16);
  BcgList = glGenLists(1);
  Camera1 = new CCamera;
  Extras_Kill();
  EXPECT_EQ(GlobQuadric, nullptr);
  EXPECT_EQ(ChainPoiskPole, nullptr);
  EXPECT_EQ(BcgList, 0u);
  EXPECT_EQ(Camera1, nullptr);
  EXPECT_EQ(gr_TBuf[0], nullptr);
  EXPECT_EQ(gr_Pix[EditorsTexGru], nullptr);
  // By now the pointers and the list number are empty, so this call has to cope with nothing left
  // to release, and without raising a GL error.
  Extras_Kill();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A later window whose first extension check never passed stops after the
// fixed state; the viewport, the frustum and that state are set by then.
TEST_F(ShellGl, InitGLSetsTheFrustumAndTheFixedStateFirst) {
  // Saves the GL state that InitGL changes, including the matrix mode. The contents of the
  // matrices are not part of it, so the test loads its own.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  org2n[org2::FirstTimeGL] = 0;
  glaz1[0] = 60;
  glaz1[1] = 2;
  glaz1[2] = 4000;
  // Zeroed so that planes left from an earlier call cannot pass the comparison at the end.
  std::memset(Fru1.m_Frustum, 0, sizeof Fru1.m_Frustum);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  EXPECT_EQ(InitGL(), 0);
  EXPECT_EQ(org2n[org2::FrustumE], 1);
  GLint mode = 0, depthFunc = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(depthFunc, GL_LEQUAL);
  for (GLenum cap : {GL_DEPTH_TEST, GL_CULL_FACE, GL_NORMALIZE}) EXPECT_TRUE(glIsEnabled(cap)) << cap;
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

  // The expected planes come from the same view built by hand: the 60 degrees, near 2 and far 4000
  // put into glaz1 above, with the aspect 1024 / 768 and an identity model view.
  fru0::CFrustum want;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1024.0 / 768.0, 2, 4000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  want.Update();
  for (int p = 0; p < 6; ++p)
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Fru1.m_Frustum[p][k], want.m_Frustum[p][k], 1e-3) << p << k;
  glPopAttrib();
}

// Without pixel buffers and with the configuration demanding them, the first
// window fails, and so does the classic window tried after it.
TEST_F(ShellGl, AStartRefusedForWantOfPixelBuffersStaysRefused) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  // Both settings are global to the process. The checks below are all EXPECTs, which do not leave
  // the test, so the lines that put them back are reached even after a failed check.
  const bool pbuffer = glx2::WGL_ARB_pbuffer_supported;
  const int terminator = GlobTerminator_IfNotPixBuf;
  glx2::WGL_ARB_pbuffer_supported = false;
  GlobTerminator_IfNotPixBuf = 1;
  Glob_LoadingFail_KillWindow = 0;
  org2n[org2::FirstTimeGL] = 1;
  EXPECT_EQ(InitGL(), 0);
  EXPECT_EQ(org2n[org2::PixelBufE], 0);
  // The failed first call has already cleared the entry, so the next InitGL runs as a later
  // window. It has to refuse as well and not go on without the buffers.
  EXPECT_EQ(org2n[org2::FirstTimeGL], 0);
  EXPECT_EQ(InitGL(), 0);
  EXPECT_EQ(Glob_LoadingFail_KillWindow, 0);  // no picture loading was tried
  glx2::WGL_ARB_pbuffer_supported = pbuffer;
  GlobTerminator_IfNotPixBuf = terminator;
  glPopAttrib();
}

TEST_F(ShellGl, RegistrationMakesTheSixModesAndTheirTenTransitions) {
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  for (int m : {1, 2, 8, 11, 12, 13}) EXPECT_NE(Root_IPPI.Mas[m].CoreProc, nullptr) << m;
  const int pairs[10][2] = {{1, 2}, {1, 8}, {2, 1}, {2, 11}, {8, 1},
                            {11, 2}, {11, 12}, {11, 13}, {12, 11}, {13, 11}};
  int count = 0;
  // Counts the transitions in the whole table. With ten in total and each of the ten listed pairs
  // present, there can be no extra one.
  for (const t_ippi_2& m : Root_IPPI.Mas)
    for (const t_ippi_smena& s : m.Smena) count += s.Proc != nullptr;
  EXPECT_EQ(count, 10);
  for (const auto& p : pairs) EXPECT_NE(Root_IPPI.Mas[p[0]].Smena[p[1]].Proc, nullptr);
  EXPECT_EQ(ZOR_ELS.EditLin1.Lines, 9);
  // 0.63 * 1024 is 645.12, and the cast cuts it to 645.
  EXPECT_EQ(ZOR_ELS.EditLin1.X1, static_cast<int>(0.63f * 1024));
  EXPECT_NE(WrkOne.Wrk_(4), nullptr);
}

// The colour left current tells which part of the line panel was drawn last.
TEST_F(ShellGl, TheLinePanelDrawsInItsThreeColours) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  struct Case {
    int collapsed, cursorLine;
    float r, g, b, a;
  };
  const Case cases[] = {{1, 3, 0.1f, 0.5f, 0.4f, 1},    // background only
                        {0, 3, 0.6f, 0.6f, 0.3f, 0.5f},  // highlighted line
                        {0, 8, 0.3f, 1, 1, 1}};          // no line of 1..7 under the cursor
  // A reference, so the loop changes the very panel that is drawn.
  t_LinesPole1& panel = ZOR_ELS.EditLin1;
  for (const Case& c : cases) {
    panel.Collapsed = c.collapsed;
    panel.KursorLine = c.cursorLine;
    ASSERT_EQ(Begin2D(0, Ekran.W, 0, Ekran.H), 1);
    ZOR_ELS.EditLin1_Draw(&panel);
    End2D();
    // The current colour is GL state and outlasts the drawing, so it can still be read after
    // End2D.
    GLfloat rgba[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, rgba);
    EXPECT_NEAR(rgba[0], c.r, 1e-3) << c.collapsed << " " << c.cursorLine;
    EXPECT_NEAR(rgba[1], c.g, 1e-3) << c.collapsed << " " << c.cursorLine;
    EXPECT_NEAR(rgba[2], c.b, 1e-3) << c.collapsed << " " << c.cursorLine;
    EXPECT_NEAR(rgba[3], c.a, 1e-3) << c.collapsed << " " << c.cursorLine;
  }
  panel.KursorLine = -1;
  // Nothing without a panel: no ink, the colour left as it was.
  glClear(GL_COLOR_BUFFER_BIT);
  // A colour that none of the three cases leaves behind, so any colour set by the call with a null
  // panel would show.
  glColor4f(0.2f, 0.4f, 0.6f, 1);
  ASSERT_EQ(Begin2D(0, Ekran.W, 0, Ekran.H), 1);
  ZOR_ELS.EditLin1_Draw(nullptr);
  End2D();
  EXPECT_TRUE(readback::RegionIs(0, 0, kW, kH, {0, 0, 0}, 0));
  GLfloat rgba[4] = {0, 0, 0, 0};
  glGetFloatv(GL_CURRENT_COLOR, rgba);
  EXPECT_NEAR(rgba[0], 0.2f, 1e-3);
  EXPECT_NEAR(rgba[2], 0.6f, 1e-3);
}

// The text-input lines: a bar in the line's colour across the middle of the
// screen and the text drawn over its centre, inside the caller's 2D mode.
TEST_F(ShellGl, TheInputLinesDrawTheirBarAndText) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  // The pictures and fonts the main window loads.
  ASSERT_TRUE(LoadRisGru("base/ris_sbr0.txt"));
  ASSERT_TRUE(LoadWinFonts("base/wfont_sbr0.txt"));
  ASSERT_TRUE(LoadFontProektors("base/proj_sbr0.txt"));
  // The bars' picture made plain white, so that they show their own colour.
  ASSERT_FALSE(gr_PixFail(0, 3));
  Pix_& bar = gr_Pix[0][3];
  bar.InitEmpty(8, 8, 32);
  // 32 bits are four bytes per pixel, so the 8 x 8 picture takes 256 bytes. It has to be filled
  // before GenTexture makes the texture from it.
  std::memset(bar.Pixels, 255, size_t(8) * 8 * 4);
  bar.GenTexture(0, 0);
  // Both number inputs are pointed at the console's text line, so one known text serves them too.
  // The old line numbers go back at the end.
  const short savedInt = InputInt_Klient.TBufNom, savedFlo = InputFlo_Klient.TBufNom;
  InputInt_Klient.TBufNom = KmdCase_2_TBuf;
  InputFlo_Klient.TBufNom = KmdCase_2_TBuf;
  // 1024 x 768 on the 256 x 256 window: x / 4, y / 3.
  struct Case {
    const char* name;
    void (*draw)();
    // In window pixels: 24 stands for x 96 on the 1024 wide screen, 44 for x 176.
    int barX;               // a pixel of the bar left of the text
    readback::Rgb bar;
  } cases[] = {
      {"console", [] { _UniIS_Cases::KmdCase_2_DrawString(); }, 24, {128, 26, 0}},
      {"user name", [] { _UniIS_Cases::InputUserNameDrawString(); }, 24, {128, 26, 0}},
      {"whole number", [] { _UniIS_Cases::InputIntFlo_DrawString(InputInt_Klient, 1); }, 44, {0, 0, 64}},
      {"fraction", [] { _UniIS_Cases::InputIntFlo_DrawString(InputFlo_Klient, 0); }, 44, {0, 178, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases do not read the same line: the user name has its own. Both get the same text, so
    // the ink check fits all four.
    TBufUpdate(0, KmdCase_2_TBuf, "%s", "8888888");
    TBufUpdate(0, UserName_TBuf, "%s", "8888888");
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(Begin2D(0, Ekran.W, 0, Ekran.H), 1);
    c.draw();
    EXPECT_EQ(org2n[org2::State2D], 1) << "no nested begin, no end";
    End2D();
    EXPECT_TRUE(readback::PixelIs(c.barX, kH / 2, c.bar, 3));
    EXPECT_TRUE(readback::RegionIs(0, 0, kW, 100, {0, 0, 0}, 0)) << "below the bar";
    // Text ink: light pixels around the centre, none at the bar's left end.
    const int light = readback::CountColour(kW / 2 - 40, kH / 2 - 12, 80, 24, {255, 255, 255}, 80);
    EXPECT_GT(light, 10);
    // The same count in a small box on the left part of the bar must give nothing, which shows
    // that the light pixels are the text and not the bar.
    EXPECT_EQ(readback::CountColour(c.barX - 4, kH / 2 - 12, 8, 24, {255, 255, 255}, 80), 0);
  }
  InputInt_Klient.TBufNom = savedInt;
  InputFlo_Klient.TBufNom = savedFlo;
  Fonts_Sbros();
}

TEST_F(ShellGl, AChosenStageWaitsThenTakesALoadedVehicleAndStartsTheGame) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  Rulo[3].nf[5] = 7.5f;
  Rulo[1].nf[5] = 0;
  org2n[org2::Car_NomVers] = 3;
  GameChangeStatus = 3;
  // Each step takes gFrameTime off the wait: 100, 60, 20, then 0 and not -20. The switch to mode 2
  // is requested in the step that reaches 0, and that step also copies vehicle slot 3 into slot 1.
  GameChangeStatus_Wait = 100;
  gFrameTime = 40;
  EXPECT_EQ(ippi_zor1::Menu_Step(), 1);
  EXPECT_EQ(GameChangeStatus_Wait, 60);
  EXPECT_EQ(Root_IPPI.NomChangeTo, -1);
  ippi_zor1::Menu_Step();
  EXPECT_EQ(Root_IPPI.NomChangeTo, -1);
  ippi_zor1::Menu_Step();
  EXPECT_EQ(GameChangeStatus_Wait, 0);
  EXPECT_EQ(Root_IPPI.NomChangeTo, 2);
  EXPECT_FLOAT_EQ(Rulo[1].nf[5], 7.5f);

  // A console-set vehicle number outside the loaded slots keeps slot 1.
  for (int bad : {300, -1, 5, 1}) {
    // The wait is already 0 and the status still 3, so one step is enough to request the game
    // again. The value 1.25 marks slot 1, and a copy from any other slot would overwrite it.
    Root_IPPI.NomChangeTo = -1;
    Rulo[1].nf[5] = 1.25f;
    org2n[org2::Car_NomVers] = bad;
    ippi_zor1::Menu_Step();
    EXPECT_FLOAT_EQ(Rulo[1].nf[5], 1.25f) << bad;
    EXPECT_EQ(Root_IPPI.NomChangeTo, 2);
  }
  GameChangeStatus = 0;
}

TEST_F(ShellGl, ReturnToGameStatusRequestsTheGameAndDrawsNothing) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  GameChangeStatus = 11;
  // Static because a lambda without captures can use it only then. The initialiser runs once per
  // process, so the assignment below clears the count when the test is repeated.
  static int looks = 0;
  looks = 0;
  MenuLookSeam = [](int, int, int, int, int, int) { ++looks; };
  EXPECT_EQ(ippi_zor1::Menu_Step(), 1);
  MenuLookSeam = nullptr;
  EXPECT_EQ(Root_IPPI.NomChangeTo, 2);
  EXPECT_EQ(looks, 0);
  GameChangeStatus = 0;
}

TEST_F(ShellGl, EscInThePausedMenuReturnsToTheGame) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  GameChangeStatus = 10;
  _Menu_Sbor::ResetMachine();
  menu::TekFrame = 1;
  Menu_NeedPrintRecords = 0;
  gMilli += 100000;  // past Esc's minimum interval
  // The key is set directly in the key table and taken back after one step, which makes a single
  // press of Esc.
  nsMKeys::n[27] = 1;
  ippi_zor1::Menu_Step();
  nsMKeys::n[27] = 0;
  // Esc moves the menu from frame 1 to frame 2, asks for the records to be printed again and
  // requests the game, all in the same step.
  EXPECT_EQ(menu::TekFrame, 2);
  EXPECT_EQ(Menu_NeedPrintRecords, 1);
  EXPECT_EQ(Root_IPPI.NomChangeTo, 2);
  GameChangeStatus = 0;
  menu::TekFrame = 0;
}

TEST_F(ShellGl, F8InTheLevelEditorGoesToTheModelOrTheLandEditor) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  // Makes the next step of each editor a first call again, with the setup that belongs to it,
  // whatever earlier tests have run.
  EditModes_ResetFirstCalls();
  t_Fgr sel;
  for (int withSel = 1; withSel >= 0; --withSel) {
    FgrGlobManipul_Sel = withSel ? &sel : nullptr;
    Root_IPPI.NomChangeTo = -1;
    // 119 is F8. The press goes to the window as well as into the key table, because the step
    // checks the one against the other.
    plat::TestInjectKey(Window(), 119, 1);  // the editor's sensing keeps only held keys
    nsMKeys::n[119] = 1;
    EXPECT_EQ(ippi_zor1::Edit1_Step(), 1);
    plat::TestInjectKey(Window(), 119, 0);
    nsMKeys::n[119] = 0;
    // A step with the key up, so the second pass of the loop counts as a new press.
    ippi_zor1::Edit1_Step();
    // Empties the message queue, or the injected key events would stay there for whoever reads it
    // next.
    for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
    }
    EXPECT_EQ(Root_IPPI.NomChangeTo, withSel ? 12 : 13);
  }
  // sel is a local, so the global pointer must not outlive this test.
  FgrGlobManipul_Sel = nullptr;
}

TEST_F(ShellGl, EscapeInTheLevelEditorDeselectsAndTheStatusLineSaysSoAtOnce) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  EditModes_ResetFirstCalls();
  // Gets the first-call work done before the test plants its own selection and status text.
  ippi_zor1::Edit1_Step();
  const int active = org2n[org2::AktivIPPI];
  // The step is called directly, not through the mode machine, so the active mode has to be set by
  // hand.
  org2n[org2::AktivIPPI] = ippi_Edit1;
  t_Fgr sel;
  FgrGlobManipul_Sel = &sel;
  // An old text that still names a selection. It must be replaced in the same step that drops the
  // selection, not at some later refresh.
  TBufUpdate(0, Edit_ModeInfo_TBuf, "SelFgr: wall");
  Edit_ModeInfo_Upd = 0;
  gMilli += 100000;
  plat::TestInjectKey(Window(), 27, 1);
  nsMKeys::n[27] = 1;
  ippi_zor1::Edit1_Step();
  plat::TestInjectKey(Window(), 27, 0);
  nsMKeys::n[27] = 0;
  for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
  }
  EXPECT_EQ(FgrGlobManipul_Sel, nullptr);
  EXPECT_EQ(Line(0, Edit_ModeInfo_TBuf), "Ed: Glob.");
  // Cleared as well, so that no global keeps the address of the local sel.
  FgrGlobManipul_OldSel = nullptr;
  org2n[org2::AktivIPPI] = active;
}

TEST_F(ShellGl, BackFromTheMenuTheWorldPausesUnlessAStageWasJustLoaded) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
  ippi_zor1::Menu_ToGame();
  // Without a freshly loaded stage, 250 is set and the next game step leaves the stage time at
  // 60000. With the flag set the value is 0, the flag is used up, and the step counts.
  EXPECT_EQ(Glob_BuksGameAfterMenu, 250);
  EXPECT_EQ(GameChangeStatus, 20);
  // A world step counts the stage's time down while the bunker is closed.
  ResetOnNewLevel_Uchot();
  G_UchotVictoryWasReg = 1;
  Count1.ResetAll();
  Game_PausePriemKmd = 0;
  ArenV[1].TimeLeft = 60000;
  gFrameTime = GFrameTime = 100;
  ippi_zor1::Game_Step();
  EXPECT_EQ(ArenV[1].TimeLeft, 60000);  // drawn, not updated
  Glob_BuksGameAfterMenu_AfterLoadEtap = 1;
  ippi_zor1::Menu_ToGame();
  EXPECT_EQ(Glob_BuksGameAfterMenu, 0);
  EXPECT_EQ(Glob_BuksGameAfterMenu_AfterLoadEtap, 0);
  // Has to be set again after the transition, because Menu_ToGame puts gFrameTime back to 1. The
  // step then takes 100 off: 60000 becomes 59900.
  gFrameTime = GFrameTime = 100;
  ippi_zor1::Game_Step();
  EXPECT_EQ(ArenV[1].TimeLeft, 60000 - 100);
  // The stage end leaves the game at once; Esc with a result does not.
  G_EtapResult = 1;
  GameChangeStatus = 20;
  ippi_zor1::Game_Step();
  EXPECT_EQ(Root_IPPI.NomChangeTo, -1);
  // Status 200 with a result is what requests the menu, mode 1. The same result with status 20,
  // just before, requests nothing.
  GameChangeStatus = 200;
  ippi_zor1::Game_Step();
  EXPECT_EQ(Root_IPPI.NomChangeTo, 1);
  G_EtapResult = 0;
  GameChangeStatus = 0;
}

TEST_F(ShellGl, LeavingTheGameShowsTheResultsOrPausesIt) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  struct Case {
    int result, frame, status;
  };
  const Case cases[] = {{1, 7, 20}, {0, -1, 10}};  // results frame; paused
  for (const Case& c : cases) {
    glaz1[0] = 75;
    org2n[org2::Car_ZoomLook] = 1;
    G_EtapResult = c.result;
    GameChangeStatus = 20;
    _Menu_Sbor::ResetMachine();
    // A planted value: leaving with a result moves the menu to frame 7, while a plain pause leaves
    // the -1 untouched and sets status 10 instead.
    menu::TekFrame = -1;
    EXPECT_EQ(ippi_zor1::Game_ToMenu(), 1);
    EXPECT_EQ(glaz1[0], 60);
    EXPECT_EQ(org2n[org2::Car_ZoomLook], 0);
    EXPECT_EQ(menu::TekFrame, c.frame) << c.result;
    EXPECT_EQ(GameChangeStatus, c.status) << c.result;
  }
  G_EtapResult = 0;
  GameChangeStatus = 0;
}

TEST_F(ShellGl, EnteringTheGameOrTheTestScreenClearsTheHintsAndSetsTheView) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  const double fov = glaz1_GlobFOV_const;
  // An unusual angle, so 72 in glaz1 can have come only from this setting. The test screen uses a
  // fixed 90 and the menu a fixed 60.
  glaz1_GlobFOV_const = 72;
  menu::NowHint1_E = menu::NowHint2_E = 1;
  org2n[org2::Kursor0Mute] = 0;
  gFrameTime = 40;
  EXPECT_EQ(ippi_zor1::Menu_ToGame(), 1);
  EXPECT_EQ(glaz1[0], 72);
  EXPECT_EQ(menu::NowHint1_E + menu::NowHint2_E, 0);
  EXPECT_EQ(AfterTime_Hint1, 1650);
  // Set back from 40, so the first frame of the new mode counts as 1 ms.
  EXPECT_EQ(gFrameTime, 1);
  EXPECT_EQ(GameChangeStatus, 20);
  EXPECT_EQ(org2n[org2::Kursor0Mute], 1);

  menu::NowHint1_E = menu::NowHint2_E = 1;
  AfterTime_Hint1 = 0;
  gFrameTime = 40;
  EXPECT_EQ(ippi_zor1::Menu_ToShaders(), 1);
  EXPECT_EQ(glaz1[0], 90);
  EXPECT_EQ(menu::NowHint1_E + menu::NowHint2_E, 0);
  EXPECT_EQ(AfterTime_Hint1, 1650);
  EXPECT_EQ(org2n[org2::MouseControlView], 1);
  EXPECT_EQ(gFrameTime, 1);
  org2n[org2::Car_ZoomLook] = 1;
  EXPECT_EQ(ippi_zor1::Shaders_ToMenu(), 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_EQ(org2n[org2::Car_ZoomLook], 0);
  EXPECT_EQ(glaz1[0], 60);  // the menu's standard viewport
  glaz1_GlobFOV_const = fov;
  GameChangeStatus = 0;
}

TEST_F(ShellGl, DigitKeysChooseWeaponsAndFourAndFiveChooseTheSame) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  Glob_BuksGameAfterMenu = 0;
  G_EtapResult = 0;
  // Indexed by the digit pressed, so entry 0 is never used. Digits 4 and 5 both give weapon 5.
  const int want[6] = {0, 1, 2, 3, 5, 5};
  Glob_HeroSpeBombFlag = 0;
  for (int d = 1; d <= 5; ++d) {
    // Weapon 4 is chosen by none of the digits, so a press that did nothing would show.
    Hero_NowAruj = 4;
    gMilli += 100000;
    nsMKeys::n['0' + d] = 1;
    ippi_zor1::Game_Step();
    nsMKeys::n['0' + d] = 0;
    // Time moves on and a second step runs with the key up, which ends the press before the next
    // digit.
    gMilli += 100;
    ippi_zor1::Game_Step();
    EXPECT_EQ(Hero_NowAruj, want[d]) << d;
  }
}

TEST_F(ShellGl, TheLevelEditorBorrowsAndReturnsTheHeroKeys) {
  LoadGeneral_InitAllKmd();
  // Keeps the second key of four consecutive hero commands, starting at ik_hero_Forw. The editor
  // sets them to 0 on entry and has to bring the same values back on leaving.
  short second[4];
  for (int i = 0; i < 4; ++i) second[i] = ik_hero[ik_hero_Forw + i].n[IK_::n_Vers2];
  ik_hero[ik_hero_Forw].n[IK_::n_Vers3] = 87;
  ASSERT_EQ(ippi_zor1::Game_ToEdit1(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ik_hero[ik_hero_Forw + i].n[IK_::n_Vers2], 0);
  EXPECT_EQ(ik_hero[ik_hero_Forw].n[IK_::n_Vers3], 0);
  EXPECT_EQ(org2n[org2::SoundMute], 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 1);
  EXPECT_EQ(G_UchotIgnorVictory, 1);
  ASSERT_EQ(ippi_zor1::Edit1_ToGame(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ik_hero[ik_hero_Forw + i].n[IK_::n_Vers2], second[i]);
  // The third key is not brought back from before: 87 was planted, and the return sets 38.
  EXPECT_EQ(ik_hero[ik_hero_Forw].n[IK_::n_Vers3], 38);
  EXPECT_EQ(org2n[org2::SoundMute], 0);
  G_UchotIgnorVictory = 0;
}

TEST_F(ShellGl, TheModelEditorNeedsASelection) {
  FgrGlobManipul_Sel = nullptr;
  // Without a selection the transition returns 0, which the mode machine takes as a refused
  // switch.
  EXPECT_EQ(ippi_zor1::Edit1_ToEditMdl(), 0);
  t_Fgr sel;
  sel.n[n_Fgr_Mesh] = 12;
  FgrGlobManipul_Sel = &sel;
  org2n[org2::Ed_DrawFon] = 0;
  // Each editor has its own speed. On entry the model editor's 0.5 goes into kSpeed, and on return
  // the level editor's 3 is back. The background flag goes from 0 to 1 and back in the same way.
  kSpeed = 3;
  EdMdl_kSpeed = 0.5f;
  EXPECT_EQ(ippi_zor1::Edit1_ToEditMdl(), 1);
  EXPECT_EQ(EdMdl_MeshUnderConstr, 12);
  EXPECT_EQ(org2n[org2::Ed_DrawFon], 1);
  EXPECT_FLOAT_EQ(kSpeed, 0.5f);
  EXPECT_EQ(ippi_zor1::EditMdl_ToEdit1(), 1);
  EXPECT_EQ(org2n[org2::Ed_DrawFon], 0);
  EXPECT_FLOAT_EQ(kSpeed, 3);
  EXPECT_EQ(Edit_Camera1ViewOnFgr, nullptr);
  FgrGlobManipul_Sel = nullptr;
}

TEST_F(ShellGl, LevelEditorAutosaveIsClampedAndBakeRequestsAreChecked) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  EditModes_ResetFirstCalls();
  org2n[org2::Ed_AutoSaveMinutes] = 45;
  // Differs from the new setting, so the step notices the change. The 45 minutes are cut to 30,
  // and 4999 is a first wait of 5000 less this frame's 1 ms.
  GPriv_Ed_AutoSaveOldMinutes = 0;
  gFrameTime = GFrameTime = 1;
  EXPECT_EQ(ippi_zor1::Edit1_Step(), 1);
  EXPECT_EQ(org2n[org2::Ed_AutoSaveMinutes], 30);
  EXPECT_EQ(GPriv_Ed_AutoSaveWait, 4999);
  std::error_code ec;
  std::filesystem::remove_all("temp", ec);
  // One millisecond left, so the next frame of 1 ms saves. The wait then starts over at the full
  // 30 minutes, 1800000 ms.
  GPriv_Ed_AutoSaveWait = 1;
  ippi_zor1::Edit1_Step();
  int folders = 0;
  // With an error code, a missing folder gives an empty loop and not an exception, so a save that
  // never happened fails as a count of 0.
  for (const auto& e : std::filesystem::directory_iterator("temp", ec))
    if (e.path().filename().string().find("_autosave_") != std::string::npos) ++folders;
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(GPriv_Ed_AutoSaveWait, 30 * 60000);

  // The slow light photo of piece k - 1: nothing for land 16 or an unloaded
  // piece, a BMP for a loaded one.
  auto photos = [] {
    int n = 0;
    for (const auto& e : fs::directory_iterator("."))
      n += e.path().filename().string().rfind("shad_lvl_", 0) == 0;
    return n;
  };
  org2n[org2::SvetoLandSlowOld] = 1;
  org2n[org2::SvetoFotoRebro] = 64;
  org2n[org2::NeedScreen] = 0;
  // The entry holds the piece number plus one: 17 asks for piece 16 and 3 for piece 2, which is
  // not loaded yet. The entry is cleared in both cases, so a refused request is not tried again.
  for (int request : {17, 3}) {
    org2n[org2::DoLandSvetoFoto] = request;
    ippi_zor1::Edit1_Step();
    EXPECT_EQ(org2n[org2::DoLandSvetoFoto], 0);
  }
  EXPECT_EQ(photos(), 0);
  ASSERT_TRUE(heightpic::WriteTga(heightpic::Flat(33, 20), "h.tga"));
  char image[] = "h.tga";
  ASSERT_EQ(Land[2].Init(image, 0, 1, 0, 8, 0, 0, 0), 1);
  ArenV[1].LevelNom = 7;
  // The same request as before, but piece 2 is now loaded. The file name carries the level number
  // 7 and the piece index 2.
  org2n[org2::DoLandSvetoFoto] = 3;
  ippi_zor1::Edit1_Step();
  EXPECT_TRUE(fs::exists("shad_lvl_7_land2.bmp"));
  EXPECT_EQ(photos(), 1);
  Land[2].MainSbros();
  ArenV[1].LevelNom = 0;
  org2n[org2::SvetoLandSlowOld] = 0;
  // A figure photo of 100000 takes the hero's surroundings and asks for a screenshot.
  EXPECT_EQ(org2n[org2::NeedScreen], 0);
  org2n[org2::DoLandFotoFgrs] = 100000;
  ippi_zor1::Edit1_Step();
  EXPECT_EQ(org2n[org2::DoLandFotoFgrs], 0);
  EXPECT_EQ(org2n[org2::NeedScreen], 1);
  org2n[org2::NeedScreen] = 0;
  EXPECT_EQ(Main_Done, 0);
}

TEST_F(ShellGl, LandEditorStopsOnAnUnloadedLandAndClampsTheVertex) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  LandSelected = 15;
  Land[15].loaded = 0;
  EXPECT_EQ(ippi_zor1::EditLands_Step(), 1);
  // The message on the unloaded piece is given 1000, and the step still returns 1, so the editor
  // keeps running.
  EXPECT_EQ(Edit_ModeInfo_Upd, 1000);
  // Compares the first eight bytes: five for the prefix with its blank and three for the start of
  // the message.
  EXPECT_EQ(Line(0, Edit_ModeInfo_TBuf).substr(0, 8), "EdL: \xC7\xE5\xEC");
  // "/" still leads back to a loaded piece.
  Land[14].loaded = 1;
  Land[14].vertexCount = 5;
  gMilli += 100000;
  nsMKeys::n[111] = 1;
  ippi_zor1::EditLands_Step();
  nsMKeys::n[111] = 0;
  EXPECT_EQ(LandSelected, 14);
  Land[14].MainSbros();
  LandSelected = 15;
  Land[15].loaded = 1;
  Land[15].vertexCount = 11;
  Land[15].vertsPerSide = 4;
  // Vertex 40 does not exist in a piece of 11, so the step brings it down to 10, the last valid
  // index.
  LandSelectedVertex[15] = 40;
  ippi_zor1::EditLands_Step();
  EXPECT_EQ(LandSelectedVertex[15], 10);
  Land[15].MainSbros();
  LandSelected = 0;
}

TEST_F(ShellGl, LandEditorCopiesSecondTexCoordsBetweenVerticesByCtrlDigits) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  cTerra& t = Land[3];
  t.loaded = 1;
  t.vertexCount = 10;
  t.vertsPerSide = 5;
  // Two floats for each of the ten vertices; vertex v has its pair at 2 * v and 2 * v + 1.
  t.uv2 = static_cast<float*>(std::calloc(20, sizeof(float)));
  t.uv2[2 * 2] = 0.25f;
  t.uv2[2 * 2 + 1] = 0.75f;
  LandSelected = 3;
  // Ctrl+1 on vertex 2 takes the first clipboard, Ctrl+2 on vertex 7 writes it.
  const int steps[][2] = {{2, '1'}, {7, '2'}};
  for (const auto& st : steps) {
    // Choosing another vertex between the two presses shows that the copied pair is kept across
    // steps and does not depend on the selection.
    LandSelectedVertex[3] = st[0];
    gMilli += 100000;
    nsMKeys::n[17] = 1;
    nsMKeys::n[st[1]] = 1;
    EXPECT_EQ(ippi_zor1::EditLands_Step(), 1);
    nsMKeys::n[17] = 0;
    nsMKeys::n[st[1]] = 0;
  }
  EXPECT_FLOAT_EQ(t.uv2[2 * 7], 0.25f);
  EXPECT_FLOAT_EQ(t.uv2[2 * 7 + 1], 0.75f);
  // The source vertex keeps its value: the pair is copied, not moved.
  EXPECT_FLOAT_EQ(t.uv2[2 * 2], 0.25f);
  t.MainSbros();
  LandSelected = 0;
  LandSelectedVertex[3] = 0;
}

TEST_F(ShellGl, LandEditorExportsTheGreyHeightMapOfEntry118) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_TRUE(heightpic::WriteTga(heightpic::Flat(33, 20), "h.tga"));
  char image[] = "h.tga";
  ASSERT_EQ(Land[2].Init(image, 0, 1, 0, 8, 0, 0, 0), 1);
  LandSelected = 2;
  // The stage number goes into the file name as e6. The name also has Land3, one more than the
  // index of the selected piece.
  ArenV[1].EtapNom = 6;
  org2n[org2::ExportGeneralHMap] = 3;
  EXPECT_EQ(ippi_zor1::EditLands_Step(), 1);
  EXPECT_EQ(org2n[org2::ExportGeneralHMap], 0);
  int written = 0;
  for (const auto& e : fs::directory_iterator("."))
    written += e.path().filename().string().rfind("GrayLand3_e6_", 0) == 0;
  EXPECT_EQ(written, 1);
  Land[2].MainSbros();
  ArenV[1].EtapNom = 0;
  LandSelected = 0;
}

TEST_F(ShellGl, AMissingCommandFileEndsOnlyTheFirstFrameOfItsMode) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  ASSERT_EQ(std::remove("base/edit0_kmd.txt"), 0);
  ASSERT_EQ(std::remove("base/shader0_kmd.txt"), 0);
  // The command files are read on a first call, so without this reset an earlier test could have
  // used that call up and the missing files would go unnoticed.
  EditModes_ResetFirstCalls();
  EXPECT_EQ(ippi_zor1::Edit1_Step(), 0);
  // The failed read is not repeated. The mode runs on from its second frame without the commands
  // of that file.
  EXPECT_EQ(ippi_zor1::Edit1_Step(), 1);
  EXPECT_EQ(ippi_zor1::Shaders_Step(), 0);
  EXPECT_EQ(ippi_zor1::Shaders_Step(), 1);  // with a camera made all the same
  EXPECT_NE(CameraShaders, nullptr);
  // Lets the next test have its own first calls, with the files in place again.
  EditModes_ResetFirstCalls();
}

// Mode 8 by the console: entry 24 set and 8 written into entry 11.
// The test screen is entered like a game: the idle engine loop starts on
// hero source 0, and the return to the menu stops it.
TEST_F(ShellGl, TheTestScreenRunsTheIdleEngineUntilTheMenu) {
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  const t_Str128 list = general_zvu_list0;
  // Swapped for the start of the sound alone, as in the jingle test.
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  general_zvu_list0 = list;
  ASSERT_EQ(NeedKillALData, 1);
  ASSERT_EQ(Root_IPPI.First(1), 1);
  Rulo[Rulo_Player].n[3] = 0;
  EditModes_ResetFirstCalls();
  // One frame in the menu first, so the switch starts from a mode that is already running.
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  org2n[org2::ManualAktivIPPI] = 1;
  org2n[org2::AktivIPPI] = 8;
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  ASSERT_EQ(Root_IPPI.NomTek, 8);
  EXPECT_EQ(ZSrc_State(ZSrcHero[0]), 2);
  ALint buf = 0;
  alGetSourcei(ZSrcHero[0], AL_BUFFER, &buf);
  // A playing source could hold any sound, so the buffer is compared too: number 29 of group 0
  // during the test screen, number 3 after the return.
  EXPECT_EQ(buf, static_cast<ALint>(Zvu_[0][29]));
  org2n[org2::AktivIPPI] = 1;
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  ASSERT_EQ(Root_IPPI.NomTek, 1);
  EXPECT_NE(ZSrc_State(ZSrcHero[0]), 2);
  alGetSourcei(ZSrcHero[0], AL_BUFFER, &buf);
  EXPECT_EQ(buf, static_cast<ALint>(Zvu_[0][3]));
  // The world channels' marks on the run-time line.
  ASSERT_EQ(ZSrcMainKot_Zakaz(nullptr, HeroV[1].pos, 0, 1, 1, 1, 1), 1);
  org2n[org2::GameStatusBar_Radio] = 1;
  ZSrcMainKot_StartKadrProc();
  EXPECT_EQ(Line(0, ZSrcMainKot_TBuf), "AL: 1,0,0,0,   0,0,0,0,   0,0,0,0");
  KillALData();
}

TEST_F(ShellGl, TheTestScreenShowsFiveCubesAndIsLeftByTheSwitchTable) {
  // Makes the engine's screen the size of the window, so the pixels read back need no scaling.
  SetScreen(kW, kH);
  ASSERT_EQ(LoadGeneralRes(), 1);
  ASSERT_EQ(ZOR_ELS.init_Sbor(), 1);
  ASSERT_EQ(Root_IPPI.First(1), 1);
  // Not the 90 expected later, so that value must come from the transition into the test screen.
  glaz1[0] = 60;
  glaz1[1] = 1;
  glaz1[2] = 3000;
  EditModes_ResetFirstCalls();
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  EXPECT_EQ(Root_IPPI.NomTek, 1);
  org2n[org2::ManualAktivIPPI] = 1;
  org2n[org2::AktivIPPI] = 8;
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  ASSERT_EQ(Root_IPPI.NomTek, 8);
  EXPECT_EQ(glaz1[0], 90);
  EXPECT_EQ(org2n[org2::MouseControlView], 1);
  org2n[org2::MouseControlView] = 0;  // no mouse look in the test

  gFrameTime = GFrameTime = 1;
  ASSERT_EQ(ippi_zor1::Shaders_Step(), 1);
  ASSERT_NE(CameraShaders, nullptr);
  // Background colour in a corner, the white cube ahead below the centre.
  const GlRgba corner = ReadPixel(3, 3);
  EXPECT_NEAR(corner.r, 250, 3);
  EXPECT_NEAR(corner.g, 100, 3);
  EXPECT_NEAR(corner.b, 100, 3);
  // The cube at (0, -5, 50): 10 % of the half height below the centre.
  const GlRgba cube = ReadPixel(kW / 2, kH / 2 - 13);
  EXPECT_GT(cube.g, 200);
  EXPECT_GT(cube.b, 200);
  EXPECT_NE(Line(0, 0).find("OnlyUp"), std::string::npos);

  // Turned toward each of the five, each cube shows where the view expects it.
  struct View {
    float vx, vy, vz, ux, uy, uz;
    int py;
  };
  // The first four views are level and see their cube 13 rows below the centre. The last looks
  // straight down and needs z as its up direction, since an up direction parallel to the view
  // would define no camera.
  const View views[] = {{0, 0, 1, 0, 1, 0, kH / 2 - 13}, {1, 0, 0, 0, 1, 0, kH / 2 - 13},
                        {-1, 0, 0, 0, 1, 0, kH / 2 - 13}, {0, 0, -1, 0, 1, 0, kH / 2 - 13},
                        {0, -1, 0, 0, 0, 1, kH / 2}};
  for (const View& v : views) {
    CameraShaders->PositionCamera(0, 0, 0, v.vx, v.vy, v.vz, v.ux, v.uy, v.uz);
    ippi_zor1::Shaders_Step();
    const GlRgba p = ReadPixel(kW / 2, v.py);
    EXPECT_GT(p.g, 200) << v.vx << " " << v.vy << " " << v.vz;
    EXPECT_GT(p.b, 200) << v.vx << " " << v.vy << " " << v.vz;
    // A point near the top edge must still show the background, so a cube that filled the whole
    // picture would not pass.
    const GlRgba off = ReadPixel(kW / 2, kH - 20);
    EXPECT_NEAR(off.g, 100, 3);
  }
  // Faces the camera along z again, so the forward command changes z alone.
  CameraShaders->PositionCamera(0, 0, 0, 0, 0, 1, 0, 1, 0);

  // One second of the forward command moves the camera 5 units.
  const float z0 = CameraShaders->m_vPosition.z;
  plat::TestInjectKey(Window(), 38, 1);
  nsMKeys::n[38] = 1;
  gFrameTime = GFrameTime = 100;
  // Ten frames of 100 ms make the one second. The key stays down in both places for all of them.
  for (int i = 0; i < 10; ++i) ippi_zor1::Shaders_Step();
  plat::TestInjectKey(Window(), 38, 0);
  nsMKeys::n[38] = 0;
  for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE);) {
  }
  EXPECT_NEAR(CameraShaders->m_vPosition.z - z0, 5, 0.01);

  // Leaves through the switch table as the console would. The return has to run the transition
  // that turns mouse look off.
  org2n[org2::AktivIPPI] = 1;
  ASSERT_EQ(Root_IPPI._RunGeneral(), 1);
  EXPECT_EQ(Root_IPPI.NomTek, 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  EXPECT_EQ(Main_Done, 0);
}

}  // namespace
