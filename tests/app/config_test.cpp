/*
 * Checks the first part of the program's start: reading konfig.txt, loading the message base and
 * choosing the screen size. KonfigTest writes generated text into a scratch folder, runs the
 * reader and compares the globals it fills. StartOne adds a message base, a log folder and copies
 * of the render tables, then runs Start1, which goes through the same reading. Both lean on
 * process-wide state: the current folder, org2n, Ekran and the list names. A successful reading
 * leaves the process inside the data folder, so a test that reads again goes back to dir_ first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "app/config.h"
#include "app/ikmd.h"
#include "app/mainloop.h"
#include "app/stacks.h"
#include "app/window.h"
#include "app/keys.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/pix.h"
#include "render/tbuf.h"
#include "render/screen.h"

namespace fs = std::filesystem;

namespace {

// A temporary start folder with a game data folder "data" below it; the
// current folder is restored afterwards.
class KonfigTest : public ::testing::Test {
protected:
    // back_ is noted before the move, since TearDown returns there. The reader finds konfig.txt
    // through the current folder, so each test has to stand in dir_.
    void SetUp() override {
        char buf[4096];
        ASSERT_TRUE(getcwd(buf, sizeof buf));
        back_ = buf;
        // mkdtemp writes the chosen name over the X characters, so the template must be a writable
        // array.
        char tmpl[] = "/tmp/zor_konfig_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        fs::create_directories(dir_ / "data" / "base");
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        org2n_InitProc();
    }
    // The messages are dropped so that the next test begins with none, as MessageBaseLookups
    // expects of its first lookup. The process leaves dir_ before the folder is deleted.
    void TearDown() override {
        FreeMsgBase();
        ASSERT_EQ(chdir(back_.c_str()), 0);
        fs::remove_all(dir_);
    }
    // A relative path lands in whatever folder the last chdir chose. Binary mode keeps \r\n as
    // given, and the temporary stream closes at the end of the statement, so the text is on disk
    // before the next reading.
    void Write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // The locals begin at 0, so the members never show a value left over from an earlier call.
    int Read() {
        int ask = 0, w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        int r = ReadKonfig_Txt(ask, w1, h1, w2, h2);
        ask_ = ask; w1_ = w1; h1_ = h1; w2_ = w2; h2_ = h2;
        return r;
    }
    // Builds the text in the order in which the reader takes it, so lines must not be moved or
    // dropped here alone. Words after the numbers on a line are ignored by the reader. The tail
    // brings the folder and the five list names; eol is not applied to it, so a caller who wants
    // \r\n throughout puts it there too.
    static std::string Konfig(const std::string& fov, const std::string& grid1,
                              const std::string& ask, const std::string& tail,
                              const char* eol = "\n") {
        std::string s;
        auto line = [&](const std::string& l) { s += l + eol; };
        line("1280 1024  first");
        line("1024 768   second");
        line("32 24 8    bits");
        line(ask + "   ask");
        line("8          start mode");
        line("11 12      mouse");
        line(fov + " 2 4000  fov near far");
        line(grid1 + "   grid 1");
        line("40         grid 2");
        line("5          grid 3");
        line("12         grid 4");
        line("1          pixel buffers");
        line("4          samples");
        line("--- heading ---");
        s += tail;
        return s;
    }
    std::string back_;
    fs::path dir_;
    int ask_ = 0, w1_ = 0, h1_ = 0, w2_ = 0, h2_ = 0;
};

// The field of view is held within 50 to 90, so 120 gives 90 and 10 gives 50. Grid 1 is held
// within 1 to 12, so 0 gives 1 and 13 gives 12, while ask -3 becomes 0. The values 75 and 7 pass
// unchanged. The middle row uses \r\n to show that the line ends do not disturb the values or
// names.
TEST_F(KonfigTest, ReadsValuesWithClampsAndEntersTheFolder) {
    struct Case {
        const char* fov; const char* grid1; const char* ask; const char* eol;
        double wantFov; int wantGrid1; int wantAsk;
    } cases[] = {
        {"120", "0", "-3", "\n", 90, 1, 0},
        {"10", "7", "1", "\r\n", 50, 7, 1},
        {"75", "13", "0", "\n", 75, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fov);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        Write("konfig.txt", Konfig(c.fov, c.grid1, c.ask,
                                   std::string("folder data") + c.eol +
                                       "a.txt b.txt c.txt d.txt e.txt" + c.eol, c.eol));
        ASSERT_EQ(Read(), 1);
        EXPECT_EQ(ask_, c.wantAsk);
        EXPECT_EQ(w1_, 1280); EXPECT_EQ(h1_, 1024); EXPECT_EQ(w2_, 1024); EXPECT_EQ(h2_, 768);
        EXPECT_DOUBLE_EQ(glaz1_GlobFOV_const, c.wantFov);
        EXPECT_DOUBLE_EQ(spe_HranKonfigFOV, c.wantFov);
        // Stays 60 in every row: the file's field of view goes to the two globals above, and only
        // near and far from that line land in glaz1.
        EXPECT_DOUBLE_EQ(glaz1[0], 60);
        EXPECT_DOUBLE_EQ(glaz1[1], 2);
        EXPECT_DOUBLE_EQ(glaz1[2], 4000);
        EXPECT_EQ(org2n[org2::MenuLvlSbor1_LastLine], c.wantGrid1);
        // The text says 40 for grid 2, so this shows the upper limit of 12 as well; the 5 of grid
        // 3 passes as it is.
        EXPECT_EQ(org2n[org2::MenuLvlSbor2_LastLine], 12);
        EXPECT_EQ(org2n[org2::MenuLvlSbor3_LastLine], 5);
        EXPECT_EQ(org2n[org2::AktivIPPI], 8);
        EXPECT_EQ(org2n[org2::MouseSensX], 11);
        EXPECT_EQ(org2n[org2::MouseSensY], 12);
        EXPECT_EQ(Ekran.ClrBits, 32); EXPECT_EQ(Ekran.DepthBits, 24); EXPECT_EQ(Ekran.StencilBits, 8);
        EXPECT_EQ(Ekran.Samples, 4);
        EXPECT_EQ(GlobTerminator_IfNotPixBuf, 1);
        EXPECT_EQ(WheelUpTimeMB1, 3);
        // canonical resolves links in the path, because the current folder is reported resolved
        // even when the temporary folder was reached through a link.
        EXPECT_EQ(fs::current_path(), fs::canonical(dir_ / "data"));
        EXPECT_EQ(std::string(game_sys_dir0.s), fs::canonical(dir_ / "data").string());
        EXPECT_STREQ(general_ris_list0.s, "a.txt");
        EXPECT_STREQ(kont_sbor0.s, "e.txt");
    }
}

// The stand-in for the main window takes the view and lists the reader takes
// from the shipped konfig.txt: a change to the file shows here.
TEST_F(KonfigTest, TheStandInWindowMatchesTheShippedKonfig) {
    std::ifstream shipped(ZOR_TEST_DATA "/../tools/konfig.txt", std::ios::binary);
    ASSERT_TRUE(shipped);
    std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    Write("konfig.txt", text);
    // Marked with -1 so that a number the reading fails to write cannot pass as one left by an
    // earlier test.
    glaz1[0] = glaz1[1] = glaz1[2] = glaz1_GlobFOV_const = spe_HranKonfigFOV = -1;
    ASSERT_EQ(Read(), 1);
    struct View { double fov0, nearPlane, farPlane, fov, kept; std::string lists[3]; };
    // Copies the list names into strings, since the same globals are wiped and filled again before
    // the two views are compared.
    const auto now = [] {
        return View{glaz1[0], glaz1[1], glaz1[2], glaz1_GlobFOV_const, spe_HranKonfigFOV,
                    {general_ris_list0.s, wfont_list0.s, proektor_list0.s}};
    };
    const View read = now();
    EXPECT_FALSE(read.lists[0].empty());
    glaz1[0] = glaz1[1] = glaz1[2] = glaz1_GlobFOV_const = spe_HranKonfigFOV = -1;
    general_ris_list0.Clear();
    wfont_list0.Clear();
    proektor_list0.Clear();
    StandInShippedKonfig();
    const View stand = now();
    EXPECT_EQ(stand.fov0, read.fov0);
    EXPECT_EQ(stand.nearPlane, read.nearPlane);
    EXPECT_EQ(stand.farPlane, read.farPlane);
    EXPECT_EQ(stand.fov, read.fov);
    EXPECT_EQ(stand.kept, read.kept);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stand.lists[i], read.lists[i]) << i;
}

// The folder and list names are taken word by word, not line by line: the empty line is skipped,
// and c.txt, the third name, still reaches the third list.
TEST_F(KonfigTest, FolderWordsMayCrossLines) {
    Write("konfig.txt", Konfig("60", "3", "0", "folder\n\ndata\na.txt\nb.txt c.txt\nd.txt\ne.txt\n"));
    ASSERT_EQ(Read(), 1);
    EXPECT_STREQ(proektor_list0.s, "c.txt");
}

// Each row spoils one thing in a text that would otherwise load. The names of 200 and 300
// characters have to be refused, not cut to fit.
TEST_F(KonfigTest, Failures) {
    struct Case { const char* what; std::string text; } cases[] = {
        {"non-number stops the reading", Konfig("sixty", "3", "0", "folder data\na b c d e\n")},
        {"folder ends the file", Konfig("60", "3", "0", "folder data")},
        {"folder missing", Konfig("60", "3", "0", "folder nowhere\na b c d e\n")},
        {"list name too long", Konfig("60", "3", "0", "folder data\n" + std::string(200, 'x') + " b c d e\n")},
        {"folder name too long", Konfig("60", "3", "0", "folder " + std::string(300, 'd') + "\na b c d e\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts where konfig.txt is written, whatever folder the previous reading left
        // the process in.
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        Write("konfig.txt", c.text);
        EXPECT_EQ(Read(), 0);
    }
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    fs::remove("konfig.txt");
    EXPECT_EQ(Read(), 0);
}

// Three messages give msgbaseLast 5, because a guard entry stands on each side: 0 holds ".0." and
// 4 holds ".Z.". Blanks, tabs and \r around a text are trimmed, so " \t eng 3\t \r" is found as
// "eng 3".
TEST_F(KonfigTest, MessageBaseLookups) {
    EXPECT_STREQ(MsgBase(1), "...");
    ASSERT_EQ(chdir((dir_ / "data").c_str()), 0);
    std::string text = "3\r\n";
    for (int i = 1; i <= 3; ++i)
        text += "-- " + std::to_string(i) + "\r\n \t eng " + std::to_string(i) + "\t \r\n  loc " +
                std::to_string(i) + "\r\n";
    Write("base/msgbase.txt", text);
    ASSERT_EQ(LoadMsgBase(), 1);
    EXPECT_EQ(msgbaseLast, 5);
    EXPECT_STREQ(MsgBase(0), ".0.");
    EXPECT_STREQ(MsgBase(4), ".Z.");
    org2n[org2::EngText] = 0;
    EXPECT_STREQ(MsgBase(3), "loc 3");
    org2n[org2::EngText] = 1;
    EXPECT_STREQ(MsgBase(3), "eng 3");
    // Each forced lookup runs with EngText set to the other language, which proves that it ignores
    // the switch.
    EXPECT_STREQ(MsgBaseForceLoc(1), "loc 1");
    org2n[org2::EngText] = 0;
    EXPECT_STREQ(MsgBaseForceEng(2), "eng 2");
}

TEST_F(KonfigTest, MessageBaseFailures) {
    ASSERT_EQ(chdir((dir_ / "data").c_str()), 0);
    plat::TestClearMessageBoxes();
    EXPECT_EQ(LoadMsgBase(), 0);  // missing: a box in headless mode, never blocking
    EXPECT_EQ(plat::TestMessageBoxCount(), 1);
    EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "Not found <msgbase.txt>");
    // The mask keeps the icon bits alone, so the button bits do not affect the comparison.
    EXPECT_EQ(plat::TestLastMessageBoxType() & 0xF0, plat::MB_ICONWARNING);
    EXPECT_EQ(msgbase, nullptr);
    EXPECT_STREQ(MsgBase(1), "...");
    // The first three rows are counts that must be refused. The last promises two messages but
    // ends after the first.
    const char* bad[] = {"0\n", "-2\n", "20000\n", "2\nh\ne\nl\n"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        Write("base/msgbase.txt", b);
        EXPECT_EQ(LoadMsgBase(), 0);
    }
    EXPECT_EQ(plat::TestMessageBoxCount(), 1);  // the other failures show nothing
    // Ending inside the last message's texts still loads; the text is empty.
    Write("base/msgbase.txt", "2\nh\ne1\nl1\nh\ne2");
    ASSERT_EQ(LoadMsgBase(), 1);
    EXPECT_STREQ(MsgBaseForceEng(2), "e2");
    EXPECT_STREQ(MsgBaseForceLoc(2), "");
}

// The start-up up to the screen size: the question, its ranges and the
// registration of the old wheel message.
class StartOne : public KonfigTest {
protected:
    // The base goes first because it creates dir_. The pointer tables and Ekran are copied because
    // Start1 changes them. Message N reads eN in English and mN in the local language, so an
    // expected "m3" checks both the number and the language.
    void SetUp() override {
        KonfigTest::SetUp();
        std::memcpy(savedTBuf_, gr_TBuf, sizeof savedTBuf_);
        std::memcpy(savedIK_, gr_IK, sizeof savedIK_);
        std::memcpy(savedPix_, gr_Pix, sizeof savedPix_);
        savedEkran_ = Ekran;
        LogSetFolder(dir_.c_str());
        plat::TestClearMessageBoxes();
        std::string msgs = "30\n";
        for (int i = 1; i <= 30; ++i)
            msgs += "#" + std::to_string(i) + "\ne" + std::to_string(i) + "\nm" + std::to_string(i) + "\n";
        Write(dir_ / "data" / "base" / "msgbase.txt", msgs);
    }
    // The base comes last: it deletes dir_, which the log still uses until LogSetFolder(nullptr).
    void TearDown() override {
        MultiStekFinish();
        Main_NotNormZMouse = 0;
        Main_ExtraZMouseStatus = 0;
        plat::TestClearMessageBoxes();
        LogSetFolder(nullptr);
        std::memcpy(gr_TBuf, savedTBuf_, sizeof savedTBuf_);
        std::memcpy(gr_IK, savedIK_, sizeof savedIK_);
        std::memcpy(gr_Pix, savedPix_, sizeof savedPix_);
        Ekran = savedEkran_;
        KonfigTest::TearDown();
    }
    // Both searches run from the start of the text, so first must not contain "1024 768", or the
    // second replacement would hit it instead. The full path makes the write independent of the
    // folder that Start1 left.
    void WriteKonfig(const std::string& first, const std::string& second, const char* ask) {
        std::string k = Konfig("60", "3", ask, "folder data\na b c d e\n");
        k.replace(k.find("1280 1024"), 9, first);
        k.replace(k.find("1024 768"), 8, second);
        Write(dir_ / "konfig.txt", k);
    }
    std::string Log() const {
        std::ifstream in(dir_ / "log.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // memcpy takes its length from these arrays, so their sizes have to follow those of the gr_
    // tables.
    orgT_TBuf_* savedTBuf_[TBufGruKlv];
    IK_* savedIK_[grX_IK_Last + 1];
    Pix_* savedPix_[PixGruKlv];
    t_Main_Ekran savedEkran_;
};

// Yes takes the first size without full screen, No the second with it. Widths 299 and 4001 and
// heights 199 and 3001 are out of range and give 800x600 without full screen. In the first row ask
// -3 is clamped to 0, so no box appears and the size is 1024x768, although the file names
// 1280x1024 twice.
TEST_F(StartOne, ScreenSizeQuestion) {
    struct Case {
        const char* what; const char* first; const char* second; const char* ask; int answer;
        int boxes, mode, full, w, h;
    } cases[] = {
        {"no question: video mode 2", "1280 1024", "1280 1024", "-3", 0, 0, 2, 1, 1024, 768},
        {"yes", "1280 1000", "1024 768", "1", plat::IDYES, 1, 1, 0, 1280, 1000},
        {"yes, too narrow", "299 600", "1024 768", "1", plat::IDYES, 1, 3, 0, 800, 600},
        {"yes, too wide", "4001 600", "1024 768", "1", plat::IDYES, 1, 3, 0, 800, 600},
        {"yes, too low", "640 199", "1024 768", "1", plat::IDYES, 1, 3, 0, 800, 600},
        {"no", "1280 1000", "1600 1200", "1", plat::IDNO, 1, 3, 1, 1600, 1200},
        {"no, too high", "1280 1000", "1600 3001", "1", plat::IDNO, 1, 3, 0, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        WriteKonfig(c.first, c.second, c.ask);
        plat::TestClearMessageBoxes();
        if (c.answer) plat::TestPushMessageBoxAnswer(c.answer);
        Ekran.Mode = 3;  // kept when the chosen size is out of range
        // Set to 1 so that the rows expecting 0 pass only if Start1 clears it.
        Ekran.FullScreen = 1;
        ASSERT_TRUE(Start1());
        EXPECT_EQ(plat::TestMessageBoxCount(), c.boxes);
        EXPECT_EQ(Ekran.Mode, c.mode);
        EXPECT_EQ(Ekran.FullScreen, c.full);
        EXPECT_EQ(Ekran.Ramka, 0);
        EXPECT_EQ(Ekran.W, c.w);
        EXPECT_EQ(Ekran.H, c.h);
        EXPECT_EQ(Ekran.Aktiv, 1);
        EXPECT_EQ(org2n[org2::UserDirE], 0);
        EXPECT_EQ(fs::current_path(), fs::canonical(dir_ / "data"));
        if (c.boxes) {
            EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "m2");
            EXPECT_EQ(plat::TestLastMessageBoxType(), plat::MB_YESNO);
        }
    }
    // The question quotes the sizes as they stand in the file, even 299x600, which a Yes would not
    // get.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    WriteKonfig("299 600", "1024 768", "1");
    ASSERT_TRUE(Start1());
    EXPECT_STREQ(plat::TestLastMessageBoxText(),
                 "Yes(\xc4\xe0): 299x600    No(\xcd\xe5\xf2): 1024x768 (konfig.txt)");
}

TEST_F(StartOne, UsersFolderAndClearedGroups) {
    // The folder's presence beside data is enough to turn UserDirE to 1; ScreenSizeQuestion, which
    // has no such folder, expects 0.
    fs::create_directory(dir_ / "users");
    WriteKonfig("1280 1024", "1024 768", "0");
    orgT_TBuf_ dummy;
    gr_TBuf[40] = &dummy;  // a stale pointer is forgotten, not freed
    ASSERT_TRUE(Start1());
    EXPECT_EQ(gr_TBuf[40], nullptr);
    EXPECT_EQ(org2n[org2::UserDirE], 1);
    EXPECT_EQ(std::string(game_user_dir0.s), fs::canonical(dir_ / "users").string());
    EXPECT_EQ(std::string(game_start_dir0.s), fs::canonical(dir_).string());
}

TEST_F(StartOne, FailedWheelRegistrationIsShownAndTheStartGoesOn) {
    WriteKonfig("1280 1024", "1024 768", "0");
    ASSERT_TRUE(Start1());
    EXPECT_EQ(plat::TestMessageBoxCount(), 0);  // the switch is off: nothing registered
    // The first start moved into data, so konfig.txt would not be found without this. Its box
    // count was 0, so the single box below belongs to the second start.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    Main_NotNormZMouse = 1;
    ASSERT_TRUE(Start1());
    EXPECT_EQ(Main_ExtraZMouseStatus, 0);
    EXPECT_EQ(plat::TestMessageBoxCount(), 1);
    EXPECT_STREQ(plat::TestLastMessageBoxText(), "m3");
    EXPECT_STREQ(plat::TestLastMessageBoxCaption(), "m4");
    EXPECT_EQ(plat::TestLastMessageBoxType(), plat::MB_OK);
    EXPECT_NE(Log().find("..\n m23: m4"), std::string::npos) << Log();
}

}  // namespace
