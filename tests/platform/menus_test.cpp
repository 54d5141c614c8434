// Popup menus: the model, the layout, scripted and synthetic tracking, and
// the drawn menu read back from a 640 x 480 window (Xvfb + Mesa).
#include <gtest/gtest.h>
#include <GL/gl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gl_fixture.h"
#include "support/widget_fixture.h"

using namespace plat;

namespace {

// Root: " \xD4\xE0\xE9\xEB >" (A), separator, greyed 101, ticked 102, B.
// A: 201, 202. B: 30 rows 400 + i, row 25 opens C, row 3 ticked.
// C: 301 ticked, 302 greyed, separator, 303.
struct Tree {
    // root owns the other three once they are attached, so destroying it is enough.
    Menu root, a, b, c;
    Tree() {
        root = CreatePopupMenu();
        a = CreatePopupMenu();
        b = CreatePopupMenu();
        c = CreatePopupMenu();
        AppendMenu(a, MF_STRING, 201, " Open");
        AppendMenu(a, MF_STRING, 202, " Save");
        AppendMenu(c, MF_STRING | MF_CHECKED, 301, " Deepest");
        AppendMenu(c, MF_STRING | MF_GRAYED, 302, " \xD1\xE5\xF0\xFB\xE9");  // "Серый"
        AppendMenu(c, MF_SEPARATOR, 0, nullptr);
        AppendMenu(c, MF_STRING, 303, " Last");
        // Row i has id 400 + i, so row 29 is 429; row 25 carries c in place of a command, and no
        // entry has the id 425.
        for (int i = 0; i < 30; ++i) {
            char label[32];
            std::snprintf(label, sizeof label, " \xD1\xF2\xF0\xEE\xEA\xE0 %d", i);  // "Строка"
            if (i == 25) AppendMenu(b, MF_POPUP, MenuParam(c), " \xC3\xEB\xF3\xE1\xE6\xE5 >");
            else AppendMenu(b, MF_STRING | (i == 3 ? MF_CHECKED : 0), WParam(400 + i), label);
        }
        AppendMenu(root, MF_POPUP, MenuParam(a), " \xD4\xE0\xE9\xEB >");  // "Файл"
        AppendMenu(root, MF_SEPARATOR, 0, nullptr);
        AppendMenu(root, MF_STRING | MF_GRAYED, 101, " &Help  ");
        AppendMenu(root, MF_STRING | MF_CHECKED, 102, " \xCE\xE1\xED\xEE\xE2\xE8\xF2\xFC ");  // "Обновить"
        AppendMenu(root, MF_POPUP, MenuParam(b), " \xC4\xEB\xE8\xED\xED\xEE\xE5 >");  // "Длинное"
    }
    // One test has already destroyed root by this point; the second call then just returns 0.
    ~Tree() { DestroyMenu(root); }
};

// Centre of entry i of an open level (no scrolling: the entries before i are shown).
Point RowCentre(int level, const Menu m, int i) {
    // The level has to be open, so this is called from a driver while Track runs, and i must be
    // b.top or later.
    MenuBox b;
    EXPECT_TRUE(TestMenuBox(level, &b));
    // The rows begin 3 pixels below the box top, and 16 more when the box scrolls.
    int y = b.y + 3 + (b.scrolls ? 16 : 0);
    for (int k = b.top; k < i; ++k) {
        MenuEntry e;
        GetMenuItem(m, k, &e);
        // Separators are 8 pixels high and other rows 20. For row 4 of the root: 3 + 20 + 8 + 20 +
        // 20 = 71, and its centre is at 81.
        y += e.kind == MF_SEPARATOR ? 8 : 20;
    }
    return Point{b.x + b.w / 2, y + 10};
}

int BoxInside(const MenuBox& b, int w, int h) {
    // Three pixels beyond the right and bottom edges have to fit as well: in a 640 window x + w
    // may be 637 at most.
    return b.x >= 0 && b.y >= 0 && b.x + b.w + 3 <= w && b.y + b.h + 3 <= h;
}

class MenuTrack : public WidgetFixture {
protected:
    // Blocks until the menu has closed and returns the chosen id, or 0. The InWidget flag is up
    // just for that time, so a recorded message tells whether it arrived during tracking or
    // afterwards.
    int Track(Menu m, int x = 25, int y = 50) {
        InWidget() = 1;
        const int r = TrackPopupMenu(m, 0, x, y, 0, wnd, nullptr);
        InWidget() = 0;
        return r;
    }
    std::vector<Seen> Commands() { return Only(WM_COMMAND); }
};

}  // namespace

TEST(MenuModel, TreeStatesWalkAndDestroy) {
    // Null handles fail with 0 where success is 1, but with -1 for the state and the count, since
    // 0 is a normal answer there.
    EXPECT_EQ(AppendMenu(nullptr, MF_STRING, 1, "x"), 0);
    EXPECT_EQ(SetMenuItemState(nullptr, 1, MFS_CHECKED), 0);
    EXPECT_EQ(GetMenuItemState(nullptr, 1), -1);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
    EXPECT_EQ(DestroyMenu(nullptr), 0);
    EXPECT_EQ(TrackPopupMenu(nullptr, 0, 0, 0, 0, nullptr, nullptr), 0);

    Tree t;
    // States by id reach the third level, and a set replaces the whole state.
    EXPECT_EQ(GetMenuItemState(t.root, 302), int(MFS_GRAYED));
    ASSERT_EQ(SetMenuItemState(t.root, 302, MFS_CHECKED), 1);
    EXPECT_EQ(GetMenuItemState(t.root, 302), int(MFS_CHECKED));
    ASSERT_EQ(SetMenuItemState(t.root, 303, MFS_GRAYED), 1);
    // Set through root but read through b, which shows that both searches reach the same entry in
    // c.
    EXPECT_EQ(GetMenuItemState(t.b, 303), int(MFS_GRAYED));
    ASSERT_EQ(SetMenuItemState(t.root, 303, 0), 1);
    EXPECT_EQ(GetMenuItemState(t.root, 303), 0);
    EXPECT_EQ(SetMenuItemState(t.a, 301, MFS_CHECKED), 0);  // not under a
    EXPECT_EQ(SetMenuItemState(t.root, 999, MFS_CHECKED), 0);

    // The walk gives kinds, ids and labels byte for byte.
    struct Want { unsigned kind; unsigned id; const char* label; Menu child; } want[] = {
        {MF_POPUP, 0, " \xD4\xE0\xE9\xEB >", t.a},
        {MF_SEPARATOR, 0, "", nullptr},
        {MF_STRING, 101, " &Help  ", nullptr},
        {MF_STRING, 102, " \xCE\xE1\xED\xEE\xE2\xE8\xF2\xFC ", nullptr},
        {MF_POPUP, 0, " \xC4\xEB\xE8\xED\xED\xEE\xE5 >", t.b},
    };
    ASSERT_EQ(GetMenuItemCount(t.root), 5);
    for (int i = 0; i < 5; ++i) {
        MenuEntry e;
        ASSERT_TRUE(GetMenuItem(t.root, i, &e));
        EXPECT_EQ(e.kind, want[i].kind) << i;
        // Pop-up entries report id 0 although a handle was passed in the id's place; that handle
        // comes back as child.
        EXPECT_EQ(e.id, want[i].id) << i;
        EXPECT_STREQ(e.label, want[i].label) << i;
        EXPECT_EQ(e.child, want[i].child) << i;
    }
    MenuEntry e;
    EXPECT_FALSE(GetMenuItem(t.root, 5, &e));
    EXPECT_FALSE(GetMenuItem(t.root, -1, &e));
    EXPECT_EQ(GetMenuItemCount(t.b), 30);

    // Destroying the root takes every sub-menu with it.
    ASSERT_EQ(DestroyMenu(t.root), 1);
    EXPECT_FALSE(IsMenu(t.root));
    EXPECT_FALSE(IsMenu(t.a));
    EXPECT_FALSE(IsMenu(t.b));
    EXPECT_FALSE(IsMenu(t.c));
    EXPECT_EQ(AppendMenu(t.c, MF_STRING, 5, "late"), 0);
    EXPECT_EQ(DestroyMenu(t.root), 0);
}

TEST(MenuLayout, StaysInsideOpensSubMenusWhereThereIsRoomAndScrolls) {
    Menu rows30 = CreatePopupMenu(), rows60 = CreatePopupMenu(), rows10 = CreatePopupMenu();
    for (int i = 0; i < 60; ++i) {
        if (i < 30) AppendMenu(rows30, MF_STRING, WParam(100 + i), " Entry of the editor tree");
        // Entry 4 of rows10 holds rows30, which gives PlaceSubMenu something to open and makes
        // rows10 the owner.
        if (i < 10) AppendMenu(rows10, i == 4 ? MF_POPUP : MF_STRING, i == 4 ? MenuParam(rows30) : WParam(i + 1), " Short");
        AppendMenu(rows60, MF_STRING, WParam(200 + i), " Entry");
    }
    struct Case { Menu m; int x, y; int scrolls; int atX, atY; } cases[] = {
        {rows10, 25, 50, 0, 25, 50},     // fits where asked
        {rows30, 25, 50, 1, 25, 0},      // 30 rows of 20 pixels do not fit 480: scrolls
        {rows60, 25, 50, 1, 25, 0},
        {rows10, 630, 470, 0, -1, -1},   // moved left and up
    };
    for (const Case& c : cases) {
        MenuBox b;
        // Ten rows take about 200 pixels and fit below y = 50, while 30 rows need 600 and 60 rows
        // 1200, more than the 480 there are.
        ASSERT_TRUE(PlaceMenu(c.m, c.x, c.y, 640, 480, &b));
        EXPECT_TRUE(BoxInside(b, 640, 480)) << c.x << "," << c.y << ": " << b.x << "," << b.y << " " << b.w << "x" << b.h;
        EXPECT_EQ(b.scrolls, c.scrolls) << GetMenuItemCount(c.m);
        if (c.atX >= 0) { EXPECT_EQ(b.x, c.atX); }
        if (c.atY >= 0) { EXPECT_EQ(b.y, c.atY); }
        // -1 stands for a menu pushed against the edge: its box plus the 3-pixel margin ends
        // exactly there.
        if (c.atX < 0) { EXPECT_EQ(b.x + b.w + 3, 640); }
        if (c.atY < 0) { EXPECT_EQ(b.y + b.h + 3, 480); }
    }
    MenuBox left, right, sub;
    ASSERT_TRUE(PlaceMenu(rows10, 10, 20, 640, 480, &left));
    ASSERT_TRUE(PlaceSubMenu(rows10, left, 4, 640, 480, &sub));
    EXPECT_GT(sub.x, left.x + left.w / 2);  // to the right
    EXPECT_TRUE(BoxInside(sub, 640, 480));
    ASSERT_TRUE(PlaceMenu(rows10, 639, 20, 640, 480, &right));
    ASSERT_TRUE(PlaceSubMenu(rows10, right, 4, 640, 480, &sub));
    EXPECT_LT(sub.x + sub.w, right.x + right.w / 2);  // no room on the right: to the left
    EXPECT_TRUE(BoxInside(sub, 640, 480));
    EXPECT_FALSE(PlaceSubMenu(rows10, left, 3, 640, 480, &sub));  // a command entry
    DestroyMenu(rows10);  // takes rows30
    DestroyMenu(rows60);
}

TEST_F(MenuTrack, ScriptedChoiceIsPostedAfterTheTrackReturned) {
    Tree t;
    // 301 lies two levels deep behind row 25 of the scrolled 30-row menu.
    const unsigned ids[] = {301, 429, 202, 102};
    // The ids cover a third-level entry, the last row of b, an entry of a and a ticked one in
    // root: a tick does not stop a choice.
    for (unsigned id : ids) {
        SeenList().clear();
        // The answer has to be queued before Track, which takes it in place of user input.
        TestPushMenuAnswer(id);
        EXPECT_EQ(Track(t.root), int(id));
        EXPECT_TRUE(Commands().empty()) << "posted, not sent";
        Drain();
        auto cmd = Commands();
        ASSERT_EQ(cmd.size(), 1u) << id;
        EXPECT_EQ(LoWord(cmd[0].wp), id);
        EXPECT_EQ(cmd[0].inWidget, 0);
    }
    EXPECT_EQ(TestMenuDepth(), 0);
    EXPECT_EQ(Log(), "");
}

TEST_F(MenuTrack, RefusedAnswersAndAnEmptyScriptPostNothing) {
    Tree t;
    // push tells whether an answer is scripted at all. Answer 0 is a plain cancel and logs
    // nothing; a refused id and a missing answer each log one line.
    struct Case { const char* name; int push; unsigned id; int logged; } cases[] = {
        {"greyed", 1, 101, 1},
        {"greyed third level", 1, 302, 1},
        {"not in the tree", 1, 999, 1},
        {"cancel", 1, 0, 0},
        {"empty script", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SeenList().clear();
        ClearLog();
        if (c.push) TestPushMenuAnswer(c.id);
        EXPECT_EQ(Track(t.root), 0) << c.name;
        Drain();
        EXPECT_TRUE(Commands().empty()) << c.name;
        EXPECT_EQ(Lines(Log(), "popup menu closed"), c.logged) << c.name;
    }
}

TEST_F(MenuTrack, SyntheticEventsHoverKeysAndClicks) {
    Tree t;
    // Time moves just when a pass adds to g_now, so the hover pause is tested without waiting.
    TestSetWidgetClock(FakeClock);
    TestSetWidgetDriver(Drive);
    struct Case {
        const char* name;
        std::function<int(Wnd, int)> drive;
        int result;
    };
    std::vector<int> depths;
    const Case cases[] = {
        {"hover opens after the pause, Esc closes one level, a click outside all",
         [&](Wnd w, int pass) {
             // Taken before the pass injects its input, so each depth shows the effect of the
             // passes before it. The wanted 1, 1, 1, 2, 1, 2 reads: open, hovering, 399 gone, 401
             // gone, Esc, row 4 clicked.
             depths.push_back(TestMenuDepth());
             switch (pass) {
                 case 0: { const Point p = RowCentre(0, t.root, 0); TestInjectMouseMove(w, p.x, p.y); return 1; }
                 // 399 is just short of the pause, and the 2 added by the next pass go just beyond
                 // it.
                 case 1: g_now += 399; return 1;
                 case 2: g_now += 2; return 1;
                 case 3: Tap(w, VK_ESCAPE); return 1;
                 case 4: { const Point p = RowCentre(0, t.root, 4); Click(w, p); return 1; }
                 case 5: TestInjectMouseButton(w, 1, 1, 630, 470); return 1;
                 default: return 0;
             }
         },
         0},
        {"keys: Down, Right, Down, Enter",
         [&](Wnd w, int pass) {
             // Down lights row 0, Right opens a with 201 lit, Down moves on to 202 and Enter
             // chooses it.
             const int vk[] = {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN};
             if (pass >= 4) return 0;
             Tap(w, vk[pass]);
             return 1;
         },
         202},
        {"a sub-menu entry only opens, a greyed entry cannot be chosen",
         [&](Wnd w, int pass) {
             depths.push_back(TestMenuDepth());
             switch (pass) {
                 case 0: Click(w, RowCentre(0, t.root, 0)); return 1;
                 // The click on greyed row 2 closes the open sub-menu but keeps the root, hence
                 // the depths 1, 2, 1.
                 case 1: Click(w, RowCentre(0, t.root, 2)); return 1;
                 case 2: Tap(w, VK_ESCAPE); return 1;
                 default: return 0;
             }
         },
         0},
    };
    // Same order as cases. The empty list belongs to the key case, which records no depths.
    const std::vector<int> wantDepths[] = {{1, 1, 1, 2, 1, 2}, {}, {1, 2, 1}};
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        depths.clear();
        SeenList().clear();
        g_drive = cases[i].drive;
        EXPECT_EQ(Track(t.root), cases[i].result) << cases[i].name;
        if (!wantDepths[i].empty()) { EXPECT_EQ(depths, wantDepths[i]) << cases[i].name; }
        Drain();
        EXPECT_EQ(Commands().size(), cases[i].result ? 1u : 0u) << cases[i].name;
    }
}

// With no room beside its parent a sub-menu opens over it: the release of
// the click that opened it chooses nothing, a second click does.
TEST_F(MenuTrack, ASubMenuOpenedOverItsParentIgnoresTheOpeningRelease) {
    // Rows of 70 wide letters leave too little of the window free on either side of the parent.
    const std::string wide(70, 'W');
    Menu sub = CreatePopupMenu(), root = CreatePopupMenu();
    for (int i = 0; i < 8; ++i) AppendMenu(sub, MF_STRING, WParam(700 + i), (" " + wide).c_str());
    for (int i = 0; i < 8; ++i)
        AppendMenu(root, MF_POPUP, MenuParam(i == 0 ? sub : CreatePopupMenu()), (" " + wide + " >").c_str());
    TestSetWidgetClock(FakeClock);
    TestSetWidgetDriver(Drive);
    int overlapped = 0, depthAfterClick = 0;
    g_drive = [&](Wnd w, int pass) {
        switch (pass) {
            case 0: Click(w, RowCentre(0, root, 0)); return 1;
            case 1: {
                // Read before the second click: 2 means that the first click opened the sub-menu
                // and its release neither chose nor closed anything.
                depthAfterClick = TestMenuDepth();
                MenuBox a, b;
                TestMenuBox(0, &a);
                TestMenuBox(1, &b);
                // Two spans overlap if each starts before the other ends, as 0 to 500 and 100 to
                // 600 do.
                overlapped = b.x < a.x + a.w && a.x < b.x + b.w;
                Click(w, RowCentre(1, sub, 2));
                return 1;
            }
            default: return 0;
        }
    };
    SeenList().clear();
    EXPECT_EQ(Track(root, 0, 50), 702);
    EXPECT_EQ(depthAfterClick, 2);
    EXPECT_TRUE(overlapped) << "the case needs a sub-menu over its parent";
    Drain();
    EXPECT_EQ(Commands().size(), 1u);
    DestroyMenu(root);
}

TEST_F(MenuTrack, FocusLossAndCloseEndTheMenuAndStillReachTheWindow) {
    Tree t;
    TestSetWidgetDriver(Drive);
    g_drive = [](Wnd w, int pass) {
        if (pass == 0) TestInjectFocus(w, 0);
        // One event on the first pass, nothing later: Track has to end through the focus loss.
        return pass == 0;
    };
    EXPECT_EQ(Track(t.root), 0);
    int killSeen = 0;
    for (const Seen& s : SeenList())
        if (s.msg == WM_KILLFOCUS && s.inWidget) killSeen = 1;
    EXPECT_TRUE(killSeen) << "focus loss reaches the window procedure while the menu is up";

    TestInjectFocus(wnd, 1);
    Drain();
    SeenList().clear();
    g_drive = [](Wnd w, int pass) {
        if (pass == 0) TestInjectClose(w);
        return pass == 0;
    };
    EXPECT_EQ(Track(t.root), 0);
    // Nothing may arrive while the menu is up; the close request shows after Drain, once and in
    // the form of a system command.
    ASSERT_TRUE(SeenList().empty());
    Drain();
    ASSERT_EQ(SeenList().size(), 1u);
    EXPECT_EQ(SeenList()[0].msg, WM_SYSCOMMAND);  // the close request stayed queued
    EXPECT_EQ(SeenList()[0].wp, WParam(SC_CLOSE));
}

TEST_F(MenuTrack, DrawsLabelsTicksAndLeavesTheGlStateAsItWas) {
    Tree t;
    TestSetWidgetDriver(Drive);
    // Each start value fails its check below, so a driver that was not called cannot pass
    // unnoticed. noTick needs -1 because 0 is its good result.
    int cyrillic = 0, tick = 0, noTick = -1, face = 0;
    g_drive = [&](Wnd w, int pass) {
        if (pass > 0) return 0;
        MenuBox b;
        TestMenuBox(0, &b);
        const int textX = b.x + 3 + 24;
        // Rows: 0 at 3, the separator at 23, 2 at 31, 3 at 51, 4 at 71 below the top.
        face = CountOff(b.x + 4, b.y + 33, 20, 16, 0xF2F2F2, 6) == 0;              // row 2, no tick
        cyrillic = CountOff(textX, b.y + 3, b.w - 3 - 24 - 22, 20, 0xF2F2F2, 30);  // row 0
        tick = CountOff(b.x + 3, b.y + 51, 24, 20, 0xF2F2F2, 30);                  // row 3, ticked
        // The same column one row lower serves as the control: it has to stay blank for the count
        // in row 3 to mean a tick.
        noTick = CountOff(b.x + 3, b.y + 71, 24, 20, 0xF2F2F2, 30);                // row 4
        return 0;
    };
    // State is moved off its defaults first; otherwise a menu that reset GL to defaults instead of
    // restoring it would pass.
    DirtyGlState();
    const std::vector<float> before = GlSnapshot();
    // Starts with no pending error, so one found after Track comes from the menu.
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(Track(t.root), 0);
    EXPECT_EQ(GetCurrentContext(), rc);
    EXPECT_EQ(GlSnapshot(), before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(face) << "the face is the light menu colour";
    EXPECT_GT(cyrillic, 20) << "the Cyrillic label of row 0 is drawn";
    EXPECT_GT(tick, 8) << "the tick of row 3";
    EXPECT_EQ(noTick, 0) << "row 4 has no tick";
    Active(0x84C0);

    // Drawn from another context: that one is current again afterwards.
    ASSERT_TRUE(GlFixture::Ready());
    ASSERT_TRUE(MakeCurrent(GlFixture::Dc(), GlFixture::Context()));
    TestPushMenuAnswer(102);
    TestSetWidgetDriver(nullptr);
    EXPECT_EQ(Track(t.root), 102);
    EXPECT_EQ(GetCurrentContext(), GlFixture::Context());
    EXPECT_EQ(GetCurrentDC(), GlFixture::Dc());
}

TEST_F(MenuTrack, PictureOfAThreeLevelMenu) {
    Tree t;
    TestSetWidgetDriver(Drive);
    MenuBox boxes[3] = {};
    int depth = 0;
    g_drive = [&](Wnd w, int pass) {
        switch (pass) {
            case 0: Click(w, RowCentre(0, t.root, 4)); return 1;  // opens the 30 rows
            case 1: Tap(w, VK_UP); return 1;                      // the last row, scrolled into view
            // With the tap before, five Up taps visit rows 29, 28, 27, 26 and 25 in turn.
            case 2: case 3: case 4: case 5: Tap(w, VK_UP); return 1;  // up to row 25
            case 6: Tap(w, VK_RIGHT); return 1;                   // opens the third level
            case 7: {
                // Measured while the three levels are open; the boxes are gone once the Esc taps
                // close them one by one.
                depth = TestMenuDepth();
                for (int l = 0; l < 3; ++l) TestMenuBox(l, &boxes[l]);
                EXPECT_EQ(SavePicture("menu_three_levels.bmp"), 1);
                Tap(w, VK_ESCAPE);
                return 1;
            }
            case 8: case 9: Tap(w, VK_ESCAPE); return 1;
            default: return 0;
        }
    };
    EXPECT_EQ(Track(t.root), 0);
    ASSERT_EQ(depth, 3);
    EXPECT_EQ(boxes[1].scrolls, 1);
    // At most 24 rows of 20 pixels fit into 480, so row 25 cannot be shown with row 0 at the top.
    EXPECT_GT(boxes[1].top, 0);
    for (const MenuBox& b : boxes) EXPECT_TRUE(BoxInside(b, 640, 480));
    EXPECT_GT(boxes[2].x, boxes[1].x);
}
