// The file and colour choosers, drawn in a 640 x 480 window over temporary
// folders: the forms' rules, typed and clicked input, scripted answers,
// focus loss, the GL state and pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/widget_fixture.h"

using namespace plat;

namespace {

// Drives the file and colour choosers in two ways: answers pushed to a queue beforehand, which
// stand in for the user in headless mode, and a driver, g_drive, called with the pass number on
// each pass of the chooser's loop, which clicks and types into the drawn form. The fixture builds
// a small folder tree for each test, and File wraps every run of the file chooser, handing back
// its buffer and checking the working folder. The tests then compare the return value, the path or
// colour, and often the log. Two tests need no fixture: they check the text mapping and the colour
// scale directly.
class ChooserTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        char t[] = "/tmp/zor_chooserXXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        // The tests compare paths as strings, so symbolic links in the temporary path are resolved
        // at the start.
        folder = std::filesystem::canonical(t).string();
        Touch(folder + "/a.txt");
        // The dot file must stay out of the list: row 2 of this folder is a.txt only while .hidden
        // is not shown.
        Touch(folder + "/.hidden");
        ASSERT_EQ(mkdir((folder + "/sub").c_str(), 0700), 0);
        Touch(folder + "/sub/b.txt");
        char cwd[4096];
        ASSERT_TRUE(getcwd(cwd, sizeof cwd));
        workDir = cwd;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        WidgetFixture::TearDown();
    }
    static void Touch(const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fputs("x", f);
        std::fclose(f);
    }
    // Runs the file chooser with buf starting as initial; the working folder must stay.
    int File(int save, const std::string& initial, std::string* out) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s", initial.c_str());
        // The flag is up only while the chooser runs, so the focus test can tell messages that
        // arrive during a run from those before or after it.
        InWidget() = 1;
        const int r = FileDialog(save, buf, sizeof buf);
        InWidget() = 0;
        char cwd[4096];
        EXPECT_TRUE(getcwd(cwd, sizeof cwd));
        EXPECT_EQ(workDir, cwd) << "the working folder changed";
        *out = buf;
        return r;
    }
    static Point Centre(const char* control, int index = 0) {
        // The rectangle is asked for from a driver, while the chooser is open, so clicks follow
        // the layout instead of fixed coordinates.
        Rect r = {0, 0, 0, 0};
        EXPECT_TRUE(TestChooserControl(control, index, &r)) << control << " " << index;
        return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static void Type(Wnd w, const char* text) {
        TestInjectText(w, text);
        Tap(w, VK_RETURN);
    }
    std::string folder, workDir;
};

// A folder path of about 300 bytes with a file in it.
std::string DeepFile(const std::string& base) {
    std::string p = base;
    for (int i = 0; i < 3; ++i) {
        // Three names of 100 characters with their slashes add 303 bytes and the file name 9 more,
        // so the path is at least 312 bytes long and cannot fit the 256-byte buffer that File
        // passes.
        p += "/" + std::string(100, char('k' + i));
        mkdir(p.c_str(), 0700);
    }
    p += "/deep.txt";
    FILE* f = std::fopen(p.c_str(), "wb");
    if (f) std::fclose(f);
    return p;
}

}  // namespace

TEST(ChooserText, ShownNamesMarkWhatWindows1251CannotShow) {
    char out[64];
    Utf8ToCp1251Shown("\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB-\xE6\x97\xA5.txt", out, sizeof out);  // "файл-日.txt"
    EXPECT_STREQ(out, "\xF4\xE0\xE9\xEB-?.txt");
    // The literal is split because b is a hex digit and would be read as part of the escape.
    Utf8ToCp1251Shown("a\x80" "b", out, sizeof out);  // a stray continuation byte
    EXPECT_STREQ(out, "a?b");
    Utf8ToCp1251("a\xE6\x97\xA5" "b", out, sizeof out);  // typed text drops it
    EXPECT_STREQ(out, "ab");
}

TEST_F(ChooserTest, ScriptedFileAnswersFollowTheRulesOfEachForm) {
    const std::string deep = DeepFile(folder);
    ASSERT_GE(deep.size(), 300u);
    // The open form wants an existing file, while the save form takes a new name but still wants
    // its folder to exist. A relative answer is joined to the folder of the initial name, so b.txt
    // beside sub/old.txt gives sub/b.txt although old.txt does not exist. The last file does
    // exist, so its length alone gets it refused.
    struct Case {
        const char* name;
        int save;
        std::string initial, answer;
        int chosen;
        std::string result;
        const char* logged;
    } cases[] = {
        {"existing file", 0, "", folder + "/a.txt", 1, folder + "/a.txt", nullptr},
        {"relative to the initial folder", 0, folder + "/sub/old.txt", "b.txt", 1, folder + "/sub/b.txt", nullptr},
        {"dots taken out", 0, "", folder + "/sub/../a.txt", 1, folder + "/a.txt", nullptr},
        {"missing file, open form", 0, "", folder + "/new.txt", 0, "", "File not found."},
        {"missing file, save form", 1, "", folder + "/new.txt", 1, folder + "/new.txt", nullptr},
        {"missing folder, save form", 1, "", folder + "/none/new.txt", 0, "", "Folder not found."},
        {"a folder", 0, "", folder + "/sub", 0, "", "That is a folder."},
        {"300 characters", 0, "", deep, 0, "", "too long"},
    };
    for (const Case& c : cases) {
        ClearLog();
        TestPushFileAnswer(c.answer.c_str());
        std::string out;
        EXPECT_EQ(File(c.save, c.initial, &out), c.chosen) << c.name;
        if (c.chosen) {
            EXPECT_EQ(out, c.result) << c.name;
        } else {
            EXPECT_EQ(out, c.initial) << c.name << ": the name is kept";
        }
        if (c.logged) {
            // A refused answer leaves exactly one closing line with its reason; an accepted one
            // leaves the log empty.
            EXPECT_EQ(Lines(Log(), "file chooser closed"), 1) << c.name;
            EXPECT_NE(Log().find(c.logged), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(Log(), "") << c.name;
        }
    }
    ClearLog();
    std::string out;
    // A null answer is a scripted cancel. Both calls return 0, but the single log line shows that
    // only the second one found the queue empty.
    TestPushFileAnswer(nullptr);
    EXPECT_EQ(File(0, "", &out), 0);
    EXPECT_EQ(File(0, "", &out), 0);  // the queue is empty
    EXPECT_EQ(Lines(Log(), "file chooser closed: no scripted answer"), 1);
}

TEST_F(ChooserTest, TypedFolderThenNameAfterRefusals) {
    TestSetWidgetDriver(Drive);
    const std::string deep = DeepFile(folder);
    auto erase = [](Wnd w) {
        // One pass of 120 covers the first refused path. The deep path is over 312 characters, so
        // it gets three passes, 360 in all.
        for (int i = 0; i < 120; ++i) Tap(w, VK_BACK);
    };
    // Each step is one pass of the chooser's loop; a refused name keeps it open.
    const std::vector<std::function<void(Wnd)>> steps = {
        [&](Wnd w) { Type(w, (folder + "/sub/missing.txt").c_str()); },
        erase,
        [&](Wnd w) { Type(w, deep.c_str()); },
        erase, erase, erase,
        [&](Wnd w) { Type(w, "sub"); },  // a folder, relative: entered
        [&](Wnd w) { Type(w, "b.txt"); },
    };
    g_drive = [&](Wnd w, int pass) {
        // Past the last step the driver gives up, so a chooser that is still open returns no
        // choice and the test fails instead of waiting.
        if (pass >= int(steps.size())) return 0;
        steps[size_t(pass)](w);
        return 1;
    };
    std::string out;
    EXPECT_EQ(File(0, folder + "/", &out), 1);
    EXPECT_EQ(out, folder + "/sub/b.txt");
    EXPECT_EQ(Log(), "");
}

TEST_F(ChooserTest, DoubleClickEntersAFolderAndChoosesAFile) {
    TestSetWidgetClock(FakeClock);
    TestSetWidgetDriver(Drive);
    // Entries: "..", "sub/", "a.txt"; in sub: "..", "b.txt".
    int slowRefused = 0;
    g_drive = [&](Wnd w, int pass) {
        switch (pass) {
            case 0: Click(w, Centre("row", 2)); return 1;  // one click selects a.txt
            // The fake clock stands still between these clicks, so they are 0 ms apart and count
            // as a double-click. The click on row 2 before them must not pair with the first, as
            // it hit another row.
            case 1: Click(w, Centre("row", 1)); Click(w, Centre("row", 1)); return 1;
            // Row 1 is now b.txt, at the same place and the same fake time as the double-click
            // that entered the folder. This click must not pair with that one, or the file would
            // be chosen before the slow click is tried.
            case 2: Click(w, Centre("row", 1)); return 1;
            case 3: g_now += 600; Click(w, Centre("row", 1)); return 1;  // too slow for a double-click
            // Reached only if the chooser is still open after the slow click. The clock has not
            // moved since, so this click pairs with that one and chooses the file.
            case 4: slowRefused = 1; Click(w, Centre("row", 1)); return 1;
            default: return 0;
        }
    };
    std::string out;
    EXPECT_EQ(File(0, folder + "/", &out), 1);
    EXPECT_EQ(out, folder + "/sub/b.txt");
    EXPECT_TRUE(slowRefused) << "two clicks 600 ms apart are no double-click";
}

TEST_F(ChooserTest, Utf8NameIsListedAndTheBytesHandedBackOpenTheFile) {
    const std::string name = "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB-\xE6\x97\xA5.txt";  // "файл-日.txt"
    Touch(folder + "/" + name);
    // Entries: "..", "sub/", "a.txt", then the UTF-8 name (its bytes sort after 'a').
    TestSetWidgetDriver(Drive);
    g_drive = [&](Wnd w, int pass) {
        if (pass == 0) {
            for (int i = 0; i < 4; ++i) Tap(w, VK_DOWN);
            Tap(w, VK_RETURN);
            return 1;
        }
        return 0;
    };
    std::string out;
    ASSERT_EQ(File(0, folder + "/", &out), 1);
    // The shown form of this name has a question mark for the character Windows-1251 lacks, so the
    // path must come from the entry's own bytes and not from the displayed text.
    EXPECT_EQ(out, folder + "/" + name);
    FILE* f = std::fopen(out.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (f) std::fclose(f);

    // The same name as a scripted answer: the keyboard cannot type it, it is pasted.
    TestSetWidgetDriver(nullptr);
    TestPushFileAnswer((folder + "/" + name).c_str());
    ASSERT_EQ(File(0, "", &out), 1);
    EXPECT_EQ(out, folder + "/" + name);
}

TEST_F(ChooserTest, ColourScriptClicksAndCustomColours) {
    unsigned custom[16];
    for (int i = 0; i < 16; ++i) custom[i] = 0x010101u * unsigned(i);
    unsigned want[16];
    std::memcpy(want, custom, sizeof want);

    // A scripted colour is typed into the fields.
    unsigned rgb = 0x123456;
    // Colours hold red in the low byte, then green, then blue: 0x0000FF is red and 0xFFFF00 is
    // cyan.
    TestPushColorAnswer(1, 0x40C020);
    ASSERT_EQ(ColorDialog(rgb, custom), 1);
    EXPECT_EQ(rgb, 0x40C020u);
    EXPECT_EQ(0, std::memcmp(custom, want, sizeof want));

    TestSetWidgetDriver(Drive);
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> clicks;
        int chosen;
        unsigned rgb;
        int slot;  // custom slot changed, -1 none
    } cases[] = {
        {"basic colour then OK", {{"basic", 8}, {"ok", 0}}, 1, 0x0000FF, -1},  // red
        {"add to custom colours", {{"custom", 5}, {"basic", 12}, {"add", 0}, {"ok", 0}}, 1, 0xFFFF00, 5},  // cyan
        {"cancel changes nothing", {{"custom", 3}, {"basic", 8}, {"add", 0}, {"cancel", 0}}, 0, 0x123456, -1},
    };
    for (const Case& c : cases) {
        g_drive = [&](Wnd w, int pass) {
            if (pass >= int(c.clicks.size())) return 0;
            Click(w, Centre(c.clicks[size_t(pass)].first, c.clicks[size_t(pass)].second));
            return 1;
        };
        rgb = 0x123456;
        // Each case starts from the same greys, so a slot changed by the case before cannot hide
        // or cause a difference.
        std::memcpy(custom, want, sizeof want);
        EXPECT_EQ(ColorDialog(rgb, custom), c.chosen) << c.name;
        EXPECT_EQ(rgb, c.rgb) << c.name;
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(custom[i], i == c.slot ? c.rgb : want[i]) << c.name << " slot " << i;
        }
    }

    // Hue 80 (green), saturation 240, lightness 120 typed: pure green.
    g_drive = [&](Wnd w, int pass) {
        const char* typed[3] = {"80", "240", "120"};
        if (pass < 3) {
            // Nothing is erased first, so the typed digits must replace what the clicked field
            // held. The scale runs to 240: hue 80 is a third of the circle, saturation 240 is full
            // and lightness 120 is half.
            Click(w, Centre("field", pass));
            TestInjectText(w, typed[pass]);
            return 1;
        }
        if (pass == 3) Tap(w, VK_RETURN);
        return int(pass == 3);
    };
    EXPECT_EQ(ColorDialog(rgb, custom), 1);
    EXPECT_EQ(rgb, 0x00FF00u);
}

// Red, green and blue lie 80 apart on a hue circle of 240. Greys have no hue of their own and
// report 160 with saturation 0. The trip back must be exact as well: 0x80 is 128, about 120.5 on
// the 240 scale and kept as 120, and 120 gives 127.5, which has to come out as 128 again.
TEST(ChooserColour, HueLightnessSaturationScale) {
    struct Case { unsigned rgb; int h, l, s; } cases[] = {
        {0x0000FF, 0, 120, 240}, {0x00FF00, 80, 120, 240}, {0xFF0000, 160, 120, 240},
        {0x000000, 160, 0, 0}, {0xFFFFFF, 160, 240, 0}, {0x808080, 160, 120, 0},
    };
    for (const Case& c : cases) {
        int h, l, s;
        RgbToHls(c.rgb, &h, &l, &s);
        EXPECT_EQ(h, c.h) << std::hex << c.rgb;
        EXPECT_EQ(l, c.l) << std::hex << c.rgb;
        EXPECT_EQ(s, c.s) << std::hex << c.rgb;
        EXPECT_EQ(HlsToRgb(h, l, s), c.rgb);
    }
}

TEST_F(ChooserTest, FocusLossClosesAndReachesTheWindowAndTheGlStateStays) {
    TestSetWidgetDriver(Drive);
    g_drive = [](Wnd w, int pass) {
        if (pass == 0) TestInjectFocus(w, 0);
        return pass == 0;
    };
    struct Case { const char* name; std::function<int()> run; } cases[] = {
        {"file", [&] { std::string out; return File(0, folder + "/a.txt", &out); }},
        {"colour", [&] {
             unsigned rgb = 0x102030, custom[16] = {};
             // ColorDialog is called directly here, so the flag that File raises for the other
             // case is set by hand.
             InWidget() = 1;
             const int r = ColorDialog(rgb, custom);
             InWidget() = 0;
             EXPECT_EQ(rgb, 0x102030u);
             return r;
         }},
    };
    DirtyGlState();
    const std::vector<float> before = GlSnapshot();
    for (const Case& c : cases) {
        // The case before took the focus away, so it is given back first. Draining and then
        // clearing the list leaves only messages of this run to be found.
        TestInjectFocus(wnd, 1);
        Drain();
        SeenList().clear();
        EXPECT_EQ(c.run(), 0) << c.name;
        int seen = 0;
        for (const Seen& s : SeenList())
            if (s.msg == WM_KILLFOCUS && s.inWidget) seen = 1;
        EXPECT_TRUE(seen) << c.name;
        // One snapshot, taken before both cases, serves for each, so a state change left by the
        // file chooser would also show after the colour chooser.
        EXPECT_EQ(GlSnapshot(), before) << c.name;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
        EXPECT_EQ(GetCurrentContext(), rc);
    }
}

TEST_F(ChooserTest, WithHeadlessModeOffTheDrawnWidgetsRunNotTheQueue) {
    SetHeadless(0);
    TestPushFileAnswer((folder + "/a.txt").c_str());
    TestPushColorAnswer(1, 0x0000FF);
    // This test sets no driver, so an Escape queued before the call is what closes the drawn
    // chooser. The pair is injected again for the second one, as the first has used it up.
    TestInjectKey(wnd, VK_ESCAPE, 1);
    TestInjectKey(wnd, VK_ESCAPE, 0);
    std::string out;
    EXPECT_EQ(File(0, "", &out), 0);
    TestInjectKey(wnd, VK_ESCAPE, 1);
    TestInjectKey(wnd, VK_ESCAPE, 0);
    unsigned rgb = 0x111111, custom[16] = {};
    EXPECT_EQ(ColorDialog(rgb, custom), 0);
    EXPECT_EQ(rgb, 0x111111u);
    // Back in headless mode the same calls take the answers pushed at the top, which shows that
    // the drawn choosers left the queue alone.
    SetHeadless(1);
    EXPECT_EQ(File(0, "", &out), 1) << "the file answer is still queued";
    EXPECT_EQ(out, folder + "/a.txt");
    EXPECT_EQ(ColorDialog(rgb, custom), 1) << "the colour answer is still queued";
    EXPECT_EQ(rgb, 0x0000FFu);
}

TEST_F(ChooserTest, PicturesOfBothChoosers) {
    for (int i = 0; i < 30; ++i) Touch(folder + "/level" + std::to_string(10 + i) + ".txt");
    Touch(folder + "/\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB-\xE6\x97\xA5.txt");
    TestSetWidgetDriver(Drive);
    Rect parts[2] = {};
    g_drive = [&](Wnd w, int pass) {
        if (pass == 0) {
            Tap(w, VK_END);  // the UTF-8 name sorts last: listed and in the name line, mapped
            return 1;
        }
        if (pass == 1) {
            // The rectangles are copied out here because they are checked after the chooser has
            // closed.
            TestChooserControl("list", 0, &parts[0]);
            TestChooserControl("cancel", 0, &parts[1]);
            EXPECT_EQ(SavePicture("file_chooser.bmp"), 1);
        }
        // Giving up with no button pressed ends the chooser without a choice, hence the 0 expected
        // from File.
        return 0;
    };
    std::string out;
    EXPECT_EQ(File(1, folder + "/", &out), 0);
    for (const Rect& r : parts) {
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, kW);
        EXPECT_LE(r.bottom, kH);
    }
    // Cancel has to end below the list. This also fails if pass 1 was never reached, since both
    // rectangles would still be zero.
    EXPECT_GT(parts[1].bottom, parts[0].bottom);

    Rect ok = {};
    g_drive = [&](Wnd w, int pass) {
        if (pass == 0) {
            // Both clicks fall in one pass, so the picture taken on the next pass shows the form
            // with a custom slot and a basic colour picked.
            Click(w, Centre("custom", 2));
            Click(w, Centre("basic", 21));
            return 1;
        }
        if (pass == 1) {
            TestChooserControl("ok", 0, &ok);
            EXPECT_EQ(SavePicture("colour_chooser.bmp"), 1);
        }
        return 0;
    };
    unsigned rgb = 0x3080C0, custom[16] = {};
    EXPECT_EQ(ColorDialog(rgb, custom), 0);
    EXPECT_GE(ok.left, 0);
    EXPECT_LE(ok.bottom, kH);
}
