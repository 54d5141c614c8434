// Popup menus: the menu table, layout, the tracked widget and its script.
#include "platform/menus.h"
#include "platform/modal.h"
#include "platform/system.h"
#include "platform/window.h"
#include "foundation/log.h"

#include <GL/gl.h>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Keeps menus in a fixed table of slots, lays them out in window pixels and tracks one chain of
// open menus as a modal widget. A handle is the address of a slot, and Live decides whether it may
// be used. TrackPopupMenu builds a MenuWidget and hands it to RunModal, which feeds it sizes,
// messages and ticks until it is done. The widget holds the chain as an array of levels, of which
// the first depth_ are open. In headless mode without a driver, a queued answer becomes a path of
// rows that is played as injected clicks.
struct MenuItem {
    unsigned kind;  // MF_STRING, MF_SEPARATOR, MF_POPUP
    unsigned id;
    unsigned state;
    Menu child;
    std::string label;
};

// A slot of g_menus, free again once Destroy clears used. The entries are held by value, so an
// append can move them together with the text of their labels.
struct MenuRec {
    int used;
    std::vector<MenuItem> items;
};

namespace {

const int kMaxMenus = 512;
// Bounds the recursion of FindItem and FindPath even when menus contain each other; AppendMenu
// turns away just the direct case of a menu placed inside itself.
const int kMaxDepth = 16;  // open levels, and the deepest search
MenuRec g_menus[kMaxMenus];
// A scripted TrackPopupMenu call takes the front answer before checking it, so an id that cannot
// be chosen is used up as well.
std::deque<unsigned> g_answers;

// Geometry, pixels.
const int kBorder = 3;    // outline and inner margin
const int kRowH = 20;     // command and sub-menu rows
const int kSepH = 8;
const int kArrowH = 16;   // scroll strips
const int kCheckW = 24;   // tick column
const int kSubW = 22;     // arrow column
const int kShadow = 3;
const int kMinW = 80;
// A sub-menu entry must stay highlighted this long before Tick opens it; a press opens it at once.
const unsigned kHoverMs = 400;

// Colours, 0xRRGGBB.
const unsigned kFace = 0xF2F2F2, kEdge = 0x8E8E8E, kText = 0x141414, kGrey = 0x8C8C8C;
const unsigned kHot = 0x2B6FD0, kHotText = 0xFFFFFF, kHotGrey = 0xDCDCDC;
const unsigned kEtchDark = 0xB4B4B4, kEtchLight = 0xFFFFFF;

// The range is tested before used is read, so null and pointers outside the table are turned away
// without being followed.
int Live(Menu m) { return m && m >= g_menus && m < g_menus + kMaxMenus && m->used; }

int ItemH(const MenuItem& it) { return it.kind == MF_SEPARATOR ? kSepH : kRowH; }
int Selectable(const MenuItem& it) { return it.kind != MF_SEPARATOR; }
// MFS_GRAYED spans two bits, and either one makes the entry grey.
int Greyed(const MenuItem& it) { return (it.state & MFS_GRAYED) != 0; }

// Searches depth first in entry order, so with duplicate ids the first one met wins, and the rows
// of a sub-menu come before the rows that follow it in the parent. The result points into the
// items vector and lasts only until that menu is appended to or destroyed.
MenuItem* FindItem(Menu m, unsigned id, int depth) {
    if (!Live(m) || depth > kMaxDepth) return nullptr;
    for (MenuItem& it : m->items) {
        if (it.kind == MF_STRING && it.id == id) return &it;
        if (it.kind == MF_POPUP) {
            MenuItem* found = FindItem(it.child, id, depth + 1);
            if (found) return found;
        }
    }
    return nullptr;
}

// Rows (level, entry) leading to the command id.
int FindPath(Menu m, unsigned id, int depth, std::vector<std::pair<int, int>>& path) {
    // The order is that of FindItem, so both land on the same entry. The limit is one level
    // tighter, because the path has to fit the levels 0 to 15 that Open can show.
    if (!Live(m) || depth >= kMaxDepth) return 0;
    for (int i = 0; i < int(m->items.size()); ++i) {
        const MenuItem& it = m->items[size_t(i)];
        if (it.kind == MF_STRING && it.id == id) {
            path.push_back({depth, i});
            return 1;
        }
        if (it.kind == MF_POPUP) {
            // The row is added before descending and taken back if the branch fails, which leaves
            // one row per level. A command at index 2 of the sub-menu at root row 1 gives (0, 1),
            // (1, 2).
            path.push_back({depth, i});
            if (FindPath(it.child, id, depth + 1, path)) return 1;
            path.pop_back();
        }
    }
    return 0;
}

// The widest label plus 52 pixels of margins, tick column and arrow column, but at least kMinW. A
// widest label of 60 gives 112; one of 20 gives 72, which is raised to 80.
int MenuWidth(Menu m) {
    int text = 0;
    for (const MenuItem& it : m->items) {
        const int w = UiTextWidth(it.label.c_str());
        if (w > text) text = w;
    }
    const int w = 2 * kBorder + kCheckW + text + kSubW;
    return w > kMinW ? w : kMinW;
}

// Five commands and a separator take 6 + 5 * 20 + 8 = 114 pixels. Scroll strips are not counted,
// since a scrolling box takes them out of its entry band.
int ContentHeight(Menu m) {
    int h = 2 * kBorder;
    for (const MenuItem& it : m->items) h += ItemH(it);
    return h;
}

// Entry band of a box, between the scroll strips.
int BandTop(const MenuBox& b) { return b.y + kBorder + (b.scrolls ? kArrowH : 0); }
int BandBottom(const MenuBox& b) { return b.y + b.h - kBorder - (b.scrolls ? kArrowH : 0); }

// Top pixel of entry i when it is shown whole. 1 / 0.
int EntryTop(Menu m, const MenuBox& b, int i, int* top) {
    // An entry scrolled off the top has no position, and top is left unset; callers must test the
    // result before using it.
    if (i < b.top || i >= int(m->items.size())) return 0;
    int t = BandTop(b);
    for (int k = b.top; k < i; ++k) t += ItemH(m->items[size_t(k)]);
    // A row cut by the end of the band counts as hidden. That is what stops DrawLevel there and
    // makes Show and Script scroll further.
    if (t + ItemH(m->items[size_t(i)]) > BandBottom(b)) return 0;
    *top = t;
    return 1;
}

// Greatest first entry that still fills the band.
int MaxTop(Menu m, const MenuBox& b) {
    // Without strips all entries are on show, so the only valid first entry is 0.
    if (!b.scrolls) return 0;
    const int band = BandBottom(b) - BandTop(b);
    // Counts back from the last entry while whole rows still fit. With ten commands and a band of
    // 100 pixels the last five fit, so the answer is 5.
    int h = 0, t = int(m->items.size());
    while (t > 0 && h + ItemH(m->items[size_t(t - 1)]) <= band) h += ItemH(m->items[size_t(--t)]);
    return t;
}

// All are negative, so a test for e < 0 rejects everything that is not a real entry. kNoEntry is a
// point inside the box that hits neither a row nor a strip, such as the margin.
const int kOutside = -2, kArrowUp = -3, kArrowDown = -4, kNoEntry = -1;

int EntryAt(Menu m, const MenuBox& b, int px, int py) {
    if (px < b.x || px >= b.x + b.w || py < b.y || py >= b.y + b.h) return kOutside;
    // In a scrolling box the strips take in the outline and margin too, so a point on the top edge
    // is kArrowUp and not kNoEntry.
    if (b.scrolls && py < BandTop(b)) return kArrowUp;
    if (b.scrolls && py >= BandBottom(b)) return kArrowDown;
    int t = BandTop(b);
    for (int i = b.top; i < int(m->items.size()); ++i) {
        const int h = ItemH(m->items[size_t(i)]);
        // Ends at the same row as EntryTop does, so a row that is not drawn cannot be hit.
        if (t + h > BandBottom(b)) break;
        if (py >= t && py < t + h) return i;
        t += h;
    }
    return kNoEntry;
}

// Fits a box of size w x h asked at (x, y) into the window.
void Fit(Menu m, int x, int y, int winW, int winH, MenuBox* out) {
    // Keeps room for the shadow at the right and bottom. In a window 600 high, a box 106 high
    // asked at y = 550 moves up to 597 - 106 = 491.
    const int availW = winW - kShadow, availH = winH - kShadow;
    out->w = MenuWidth(m);
    const int content = ContentHeight(m);
    out->scrolls = content > availH;
    out->h = out->scrolls ? availH : content;
    if (y > availH - out->h) y = availH - out->h;
    if (x > availW - out->w) x = availW - out->w;
    // Clamped last, so a box wider than the window keeps its left edge in view.
    out->x = x > 0 ? x : 0;
    out->y = y > 0 ? y : 0;
    out->top = 0;
}

// Blending is on for this rectangle only; the opaque drawing that follows counts on it being off,
// as StateGuard left it.
void Shade(int x, int y, int w, int h) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(0, 0, 0, 70);
    glRecti(x, y, x + w, y + h);
    glDisable(GL_BLEND);
}

class MenuWidget;
// Points at the widget on TrackPopupMenu's stack while RunModal runs, so that the test functions
// can look into it. It must be cleared before that function returns.
MenuWidget* g_open = nullptr;

class MenuWidget : public ModalWidget {
public:
    // One open menu of the chain. Slots of lv_ at depth_ and beyond are closed and keep old values
    // until Open fills them again.
    struct Level {
        Menu menu;
        MenuBox box;
        int hot;   // highlighted entry, -1 none
        int from;  // entry of the level above that opened it
    };

    MenuWidget(Menu root, int x, int y) : root_(root), x_(x), y_(y) {}

    void SetScript(const std::vector<std::pair<int, int>>& path) { path_ = path; }
    void SetScriptCancel() { scriptCancel_ = 1; }
    unsigned Chosen() const { return chosen_; }
    int Depth() const { return depth_; }
    const Level& At(int i) const { return lv_[i]; }

    const char* Name() const override { return "popup menu"; }
    int Done() const override { return done_; }
    void Cancel() override {
        chosen_ = 0;
        done_ = 1;
    }

    // The first call opens the root level, so it has to come before any drawing or input. Later
    // calls lay the chain out again from the root down, because each child box is derived from the
    // box of its parent.
    void Resized(int w, int h) override {
        winW_ = w;
        winH_ = h;
        if (depth_ == 0) {
            PlaceMenu(root_, x_, y_, w, h, &lv_[0].box);
            lv_[0] = Level{root_, lv_[0].box, -1, -1};
            depth_ = 1;
            return;
        }
        for (int i = 0; i < depth_; ++i) {
            // Placing sets top back to 0, so the scroll position is saved, restored and then
            // clamped to the new height by Scroll with delta 0. If the clamp moves it, Scroll
            // closes the levels below and the loop ends here.
            const int top = lv_[i].box.top;
            if (i == 0) PlaceMenu(root_, x_, y_, w, h, &lv_[0].box);
            else PlaceSubMenu(lv_[i - 1].menu, lv_[i - 1].box, lv_[i].from, w, h, &lv_[i].box);
            lv_[i].box.top = top;
            Scroll(i, 0);
        }
    }

    int Input(const Msg& m) override {
        switch (m.message) {
            // The halves of lParam are read as signed, since the pointer can be left of or above
            // the client area.
            case WM_MOUSEMOVE: return Move(short(LoWord(m.lParam)), short(HiWord(m.lParam)));
            case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
                return Press(short(LoWord(m.lParam)), short(HiWord(m.lParam)));
            case WM_LBUTTONUP: return Release(short(LoWord(m.lParam)), short(HiWord(m.lParam)));
            case WM_MOUSEWHEEL: {
                const int delta = HiWordSigned(m.wParam);
                // A turn smaller than a notch still counts as one in its direction. With the usual
                // WHEEL_DELTA of 120, a delta of -240 gives -2 and raises top by six entries,
                // while 30 gives 1 and lowers it by three.
                const int notches = delta / WHEEL_DELTA ? delta / WHEEL_DELTA : (delta > 0 ? 1 : -1);
                // Works from the last point seen by Move or Press; when that lies outside the open
                // boxes, the deepest level scrolls.
                int l = LevelAt(mx_, my_);
                if (l < 0) l = depth_ - 1;
                return Scroll(l, -3 * notches);
            }
            case WM_KEYDOWN: case WM_SYSKEYDOWN: return Key(int(m.wParam));
            default: return 0;
        }
    }

    int Tick(unsigned now) override {
        if (hoverItem_ < 0) return 0;
        const int l = hoverLevel_;
        // The wait is dropped when its level has closed, the highlight has moved on, or the
        // sub-menu is already open, as after a press.
        if (l >= depth_ || lv_[l].hot != hoverItem_ || (depth_ > l + 1 && lv_[l + 1].from == hoverItem_)) {
            hoverItem_ = -1;
            return 0;
        }
        // The unsigned difference survives a wrap of the clock: from 4294967200 to 304 it is 400,
        // so the sub-menu opens on time.
        if (now - hoverSince_ < kHoverMs) return 0;
        Open(l, hoverItem_, 0);
        hoverItem_ = -1;
        return 1;
    }

    int Script(Wnd wnd, int) override {
        if (scriptCancel_) {
            ScriptTap(wnd, VK_ESCAPE);
            return 1;
        }
        // Answering 0 makes RunModal close the widget: either the path is used up, or the level it
        // needs next did not open.
        if (step_ >= path_.size()) return 0;
        const int l = path_[step_].first, item = path_[step_].second;
        if (l >= depth_) return 0;
        const Level& v = lv_[l];
        const int cx = v.box.x + v.box.w / 2;
        int top;
        if (!EntryTop(v.menu, v.box, item, &top)) {
            // The pointer goes over the box first, because the wheel scrolls the level under the
            // last known point. step_ stays as it is, so the same row is tried again on the next
            // pass.
            TestInjectMouseMove(wnd, cx, v.box.y + v.box.h / 2);
            TestInjectWheel(wnd, item < v.box.top ? 1 : -1);
            return 1;
        }
        const int cy = top + ItemH(v.menu->items[size_t(item)]) / 2;
        ScriptClick(wnd, cx, cy);
        ++step_;
        return 1;
    }

    void Draw(int, int) override {
        // Parents are drawn first, so a child that overlaps its parent lies on top. LevelAt
        // searches from the deepest level up to match.
        for (int l = 0; l < depth_; ++l) DrawLevel(lv_[l]);
    }

private:
    int LevelAt(int px, int py) const {
        for (int l = depth_ - 1; l >= 0; --l)
            if (EntryAt(lv_[l].menu, lv_[l].box, px, py) != kOutside) return l;
        return -1;
    }

    const MenuItem& Item(int l, int i) const { return lv_[l].menu->items[size_t(i)]; }

    void Open(int l, int item, int byKey) {
        // Commands and separators have a null child and stop here too, as does an entry on the
        // last allowed level.
        if (l + 1 >= kMaxDepth || !Live(Item(l, item).child)) return;
        Level& c = lv_[l + 1];
        c.menu = Item(l, item).child;
        // The slot is already partly filled at this point, but it does not count as open until
        // depth_ is raised below.
        if (!PlaceSubMenu(lv_[l].menu, lv_[l].box, item, winW_, winH_, &c.box)) return;
        c.hot = -1;
        c.from = item;
        depth_ = l + 2;
        // A sub-menu opened by key starts with its first selectable entry highlighted; one opened
        // by the pointer starts with none.
        if (byKey) Step(l + 1, +1);
    }

    void Choose(int l, int item) {
        const MenuItem& it = Item(l, item);
        // Separators, sub-menu entries and greyed commands leave the menu open and chosen_
        // untouched.
        if (it.kind != MF_STRING || Greyed(it)) return;
        chosen_ = it.id;
        done_ = 1;
    }

    // Closes the levels below l when they hang from another entry than e.
    int Highlight(int l, int e) {
        int changed = lv_[l].hot != e;
        lv_[l].hot = e;
        if (depth_ > l + 1 && lv_[l + 1].from != e) {
            depth_ = l + 1;
            // A closed child needs a redraw even when the highlight itself stayed where it was.
            changed = 1;
        }
        return changed;
    }

    int Move(int px, int py) {
        mx_ = px;
        my_ = py;
        const int l = LevelAt(px, py);
        if (l < 0) return 0;
        const int e = EntryAt(lv_[l].menu, lv_[l].box, px, py);
        if (e < 0) return 0;
        // An open child never has -1 as its from, so moving onto a separator also closes the
        // levels below.
        if (!Selectable(Item(l, e))) return Highlight(l, -1);
        const int changed = Highlight(l, e);
        // The wait starts on entering the row, and again only when none is pending, so small moves
        // within the row do not keep restarting it.
        if (Item(l, e).kind == MF_POPUP && depth_ == l + 1 && (changed || hoverItem_ < 0)) {
            hoverLevel_ = l;
            hoverItem_ = e;
            hoverSince_ = WidgetNow();
        }
        return changed;
    }

    int Press(int px, int py) {
        mx_ = px;
        my_ = py;
        const int l = LevelAt(px, py);
        // A press outside all open boxes closes the whole chain. RunModal has already taken the
        // message, so the window procedure does not get this click.
        if (l < 0) {
            Cancel();
            return 1;
        }
        const int e = EntryAt(lv_[l].menu, lv_[l].box, px, py);
        if (e == kArrowUp) return Scroll(l, -1);
        if (e == kArrowDown) return Scroll(l, +1);
        if (e < 0 || !Selectable(Item(l, e))) return 0;
        // Has to run before the depth test: it closes a sub-menu that hangs from another entry,
        // and only then does depth_ == l + 1 mean that this entry's own sub-menu is not open.
        Highlight(l, e);
        if (Item(l, e).kind == MF_POPUP && depth_ == l + 1) {
            Open(l, e, 0);
            openedAt_[0] = px, openedAt_[1] = py;
            // Open can refuse, so the flag is set only when a level was really added.
            openedByPress_ = depth_ > l + 1;
        }
        return 1;
    }

    int Release(int px, int py) {
        // A sub-menu opened by this press may lie under the pointer (no room
        // beside its parent): the release that ends the same click chooses
        // nothing there.
        const int same = openedByPress_ && px == openedAt_[0] && py == openedAt_[1];
        // Cleared on each left release, so the guard covers no more than the click that opened the
        // level.
        openedByPress_ = 0;
        if (same) return 0;
        const int l = LevelAt(px, py);
        if (l < 0) return 0;
        const int e = EntryAt(lv_[l].menu, lv_[l].box, px, py);
        if (e < 0) return 0;
        Choose(l, e);
        return done_;
    }

    // Moves the highlight of level l to the next selectable entry (dir +1 / -1).
    void Step(int l, int dir) {
        const int n = int(lv_[l].menu->items.size());
        if (n == 0) return;
        // With nothing highlighted the start lies one step outside the list, so the first step
        // lands on entry 0 going down or on n - 1 going up.
        const int start = lv_[l].hot >= 0 ? lv_[l].hot : (dir > 0 ? -1 : n);
        for (int k = 1; k <= n; ++k) {
            // Adding n keeps the index from going negative when it wraps: from entry 0 of 4 going
            // up, -1 % 4 is -1, which becomes 3. A menu of separators alone runs through all n
            // steps and changes nothing.
            const int i = ((start + dir * k) % n + n) % n;
            if (!Selectable(Item(l, i))) continue;
            Highlight(l, i);
            Show(l, i);
            return;
        }
    }

    void Show(int l, int i) {
        MenuBox& b = lv_[l].box;
        if (!b.scrolls) return;
        // Scrolls as little as needed: back so that i comes first, or on by one entry at a time
        // until i shows whole. Stopping at i ends the loop even when the band is too low for a
        // single row.
        if (i < b.top) b.top = i;
        int top;
        while (b.top < i && !EntryTop(lv_[l].menu, b, i, &top)) ++b.top;
    }

    int Scroll(int l, int delta) {
        if (l < 0 || l >= depth_) return 0;
        MenuBox& b = lv_[l].box;
        const int before = b.top, maxTop = MaxTop(lv_[l].menu, b);
        b.top += delta;
        if (b.top > maxTop) b.top = maxTop;
        if (b.top < 0) b.top = 0;
        if (b.top == before) return 0;
        if (depth_ > l + 1) depth_ = l + 1;  // a child no longer sits by its entry
        return 1;
    }

    int Key(int vk) {
        // Keys act on the deepest open level. Left and Escape close that level; at the root, Left
        // does nothing and Escape cancels the menu.
        const int d = depth_ - 1;
        const int hot = lv_[d].hot;
        switch (vk) {
            case VK_UP: Step(d, -1); return 1;
            case VK_DOWN: Step(d, +1); return 1;
            case VK_RIGHT:
                if (hot >= 0 && Item(d, hot).kind == MF_POPUP) Open(d, hot, 1);
                return 1;
            case VK_RETURN:
                if (hot < 0) return 0;
                if (Item(d, hot).kind == MF_POPUP) Open(d, hot, 1);
                else Choose(d, hot);
                return 1;
            case VK_LEFT:
                if (d > 0) depth_ = d;
                return 1;
            case VK_ESCAPE:
                if (d > 0) depth_ = d;
                else Cancel();
                return 1;
            default:
                return 0;
        }
    }

    void DrawLevel(const Level& v) const {
        const MenuBox& b = v.box;
        // The two strips meet at the lower right without overlapping, since blending twice would
        // leave a darker patch there.
        Shade(b.x + kShadow, b.y + b.h, b.w, kShadow);
        Shade(b.x + b.w, b.y + kShadow, kShadow, b.h - kShadow);
        UiFill(b.x, b.y, b.w, b.h, kFace);
        UiFrame(b.x, b.y, b.w, b.h, kEdge);
        const int ascent = UiAscent(), descent = UiDescent();
        const int n = int(v.menu->items.size());
        for (int i = b.top; i < n; ++i) {
            int top;
            if (!EntryTop(v.menu, b, i, &top)) break;
            const MenuItem& it = v.menu->items[size_t(i)];
            if (it.kind == MF_SEPARATOR) {
                UiFill(b.x + kBorder + 2, top + kSepH / 2 - 1, b.w - 2 * kBorder - 4, 1, kEtchDark);
                UiFill(b.x + kBorder + 2, top + kSepH / 2, b.w - 2 * kBorder - 4, 1, kEtchLight);
                continue;
            }
            const int isHot = i == v.hot;
            unsigned ink = Greyed(it) ? kGrey : kText;
            if (isHot) {
                UiFill(b.x + 2, top, b.w - 4, kRowH, Greyed(it) ? kHotGrey : kHot);
                if (!Greyed(it)) ink = kHotText;
            }
            const float cy = float(top) + kRowH / 2.0f;
            if (it.state & MFS_CHECKED) {
                const float cx = float(b.x + kBorder + kCheckW / 2);
                UiLine(cx - 5, cy, cx - 1.5f, cy + 3.5f, 2, ink);
                UiLine(cx - 1.5f, cy + 3.5f, cx + 5, cy - 4, 2, ink);
            }
            // The y given is the text baseline. With the fallback metrics 12 and 3 it is top + (20
            // + 9) / 2, which is top + 14.
            UiText(b.x + kBorder + kCheckW, top + (kRowH + ascent - descent) / 2, it.label.c_str(), ink);
            if (it.kind == MF_POPUP) {
                const float ax = float(b.x + b.w - kBorder - 12);
                UiTriangle(ax, cy - 4, ax, cy + 4, ax + 4, cy, ink);
            }
        }
        if (b.scrolls) {
            const float cx = float(b.x + b.w / 2);
            const float up = float(b.y + kBorder + kArrowH / 2), down = float(b.y + b.h - kBorder - kArrowH / 2);
            UiTriangle(cx - 5, up + 3, cx + 5, up + 3, cx, up - 3, b.top > 0 ? kText : kGrey);
            UiTriangle(cx - 5, down - 3, cx + 5, down - 3, cx, down + 3,
                       b.top < MaxTop(v.menu, b) ? kText : kGrey);
        }
    }

    Menu root_;
    int x_, y_;
    int winW_ = 0, winH_ = 0;
    Level lv_[kMaxDepth] = {};
    int depth_ = 0;
    unsigned chosen_ = 0;
    int done_ = 0;
    int hoverLevel_ = -1, hoverItem_ = -1;
    unsigned hoverSince_ = 0;
    int mx_ = -1, my_ = -1;
    int openedAt_[2] = {-1, -1};  // press point that opened the last level
    int openedByPress_ = 0;
    std::vector<std::pair<int, int>> path_;
    size_t step_ = 0;
    int scriptCancel_ = 0;
};

void Destroy(Menu m) {
    if (!Live(m)) return;
    // Marked free before descending, so menus that contain each other end at the Live test instead
    // of recursing without end.
    m->used = 0;
    for (MenuItem& it : m->items)
        if (it.kind == MF_POPUP) Destroy(it.child);
    m->items.clear();
    m->items.shrink_to_fit();
}

}  // namespace

Menu CreatePopupMenu() {
    // Takes the first free slot, so the address of a destroyed menu can be handed out again;
    // callers must drop a handle once its menu is destroyed.
    for (int i = 0; i < kMaxMenus; ++i) {
        if (g_menus[i].used) continue;
        g_menus[i].used = 1;
        g_menus[i].items.clear();
        return &g_menus[i];
    }
    LogInfo("\n platform: menu table full\n");
    return nullptr;
}

int IsMenu(Menu m) { return Live(m); }

int AppendMenu(Menu m, unsigned flags, WParam idOrChild, const char* label) {
    if (!Live(m)) return 0;
    MenuItem it;
    // Flags and states use different values for grey, so they are translated: 0x0009, grey and
    // ticked, becomes state 0x000B.
    it.state = (flags & MF_GRAYED ? MFS_GRAYED : 0u) | (flags & MF_CHECKED ? MFS_CHECKED : 0u);
    it.id = 0;
    it.child = nullptr;
    // A separator wins when both kind bits are set. MF_STRING is 0 and cannot be tested for, so it
    // is whatever remains.
    if (flags & MF_SEPARATOR) {
        it.kind = MF_SEPARATOR;
        it.state = 0;
    } else if (flags & MF_POPUP) {
        it.kind = MF_POPUP;
        it.child = reinterpret_cast<Menu>(idOrChild);
        // Refused before the push_back, so a failed call leaves the menu as it was.
        if (!Live(it.child) || it.child == m) return 0;
        it.label = label ? label : "";
    } else {
        it.kind = MF_STRING;
        it.id = unsigned(idOrChild);
        it.label = label ? label : "";
    }
    m->items.push_back(it);
    return 1;
}

int SetMenuItemState(Menu m, unsigned id, unsigned state) {
    MenuItem* it = FindItem(m, id, 0);
    if (!it) return 0;
    it->state = state & (MFS_GRAYED | MFS_CHECKED);
    return 1;
}

int GetMenuItemState(Menu m, unsigned id) {
    const MenuItem* it = FindItem(m, id, 0);
    return it ? int(it->state) : -1;
}

int DestroyMenu(Menu m) {
    if (!Live(m)) return 0;
    Destroy(m);
    return 1;
}

int GetMenuItemCount(Menu m) { return Live(m) ? int(m->items.size()) : -1; }

int GetMenuItem(Menu m, int pos, MenuEntry* out) {
    if (!Live(m) || !out || pos < 0 || pos >= int(m->items.size())) return 0;
    // The label pointer goes straight into the stored entry, so the caller must copy the text
    // before the menu is appended to or destroyed.
    const MenuItem& it = m->items[size_t(pos)];
    *out = MenuEntry{it.kind, it.id, it.state, it.child, it.label.c_str()};
    return 1;
}

int PlaceMenu(Menu m, int x, int y, int winW, int winH, MenuBox* out) {
    if (!Live(m) || !out) return 0;
    Fit(m, x, y, winW, winH, out);
    return 1;
}

int PlaceSubMenu(Menu parent, const MenuBox& pb, int pos, int winW, int winH, MenuBox* out) {
    if (!Live(parent) || !out || pos < 0 || pos >= int(parent->items.size())) return 0;
    const MenuItem& it = parent->items[size_t(pos)];
    if (it.kind != MF_POPUP || !Live(it.child)) return 0;
    int top;
    // An entry scrolled out of sight has no position, which can happen after a resize; its child
    // then lines up with the top of the band.
    if (!EntryTop(parent, pb, pos, &top)) top = BandTop(pb);
    const int w = MenuWidth(it.child);
    // Tries the right, then the left, then the right edge of the window. For a parent at x = 100,
    // 120 wide, and a child 112 wide in a window of 300: 217 overruns 297, the left gives -9, so x
    // becomes 185 and the child overlaps its parent.
    int x = pb.x + pb.w - kBorder;
    if (x + w > winW - kShadow) x = pb.x - w + kBorder;
    if (x < 0) x = winW - kShadow - w;
    // Raised by the border, so the first row of a child that does not scroll sits level with the
    // parent's entry.
    Fit(it.child, x, top - kBorder, winW, winH, out);
    return 1;
}

int TrackPopupMenu(Menu menu, unsigned flags, int x, int y, int, Wnd owner, const Rect*) {
    if (!Live(menu)) return 0;
    const Wnd wnd = WidgetWindow(owner);
    MenuWidget w(menu, x, y);
    // A driver takes the place of the scripted answers, so the queue is left alone while one is
    // set.
    const int scripted = IsHeadless() && !WidgetDriverSet();
    unsigned chosen = 0;
    if (scripted) {
        if (g_answers.empty()) {
            LogInfo("\n platform: popup menu closed: no scripted answer\n");
            return 0;
        }
        const unsigned id = g_answers.front();
        g_answers.pop_front();
        std::vector<std::pair<int, int>> path;
        if (id == 0) {
            w.SetScriptCancel();
        } else {
            const MenuItem* it = FindItem(menu, id, 0);
            if (!it || Greyed(*it) || !FindPath(menu, id, 0, path)) {
                LogInfo("\n platform: popup menu closed: answer %u cannot be chosen\n", id);
                return 0;
            }
            w.SetScript(path);
        }
        // This value stands only when there is no window to play the clicks in; otherwise the
        // widget's own result replaces it below.
        chosen = id;
    }
    if (wnd) {
        g_open = &w;
        RunModal(wnd, w);
        g_open = nullptr;
        chosen = w.Chosen();
    } else if (!scripted) {
        LogInfo("\n platform: popup menu closed: no window\n");
        chosen = 0;
    }
    // The message carries 16 bits of the id, while the return value keeps it whole: 0x12345 is
    // posted as 0x2345.
    if (chosen && wnd && !(flags & TPM_RETURNCMD)) PostMessage(wnd, WM_COMMAND, WParam(chosen & 0xFFFF), 0);
    return chosen;
}

void TestPushMenuAnswer(unsigned id) { g_answers.push_back(id); }
void TestClearMenuAnswers() { g_answers.clear(); }

int TestMenuDepth() { return g_open ? g_open->Depth() : 0; }
int TestMenuHot(int level) {
    return g_open && level >= 0 && level < g_open->Depth() ? g_open->At(level).hot : -1;
}
int TestMenuBox(int level, MenuBox* out) {
    if (!g_open || !out || level < 0 || level >= g_open->Depth()) return 0;
    *out = g_open->At(level).box;
    return 1;
}

}  // namespace plat
