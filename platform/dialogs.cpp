// The common dialogs: the drawn choosers, and their scripted answers in
// headless mode.
#include "platform/dialogs.h"
#include "platform/choosers.h"
#include "platform/system.h"
#include "foundation/log.h"

#include <cstdio>
#include <deque>
#include <string>

namespace plat {
namespace {
// One queued file answer; when chosen is false the name is ignored and the dialog is cancelled.
struct FileAnswer { bool chosen; std::string name; };
struct ColorAnswer { bool chosen; unsigned rgb; };
std::deque<FileAnswer> gFiles;
std::deque<ColorAnswer> gColors;

// 1 when the answer comes from the queue rather than from a person.
int Scripted() { return IsHeadless() && !WidgetDriverSet(); }
}  // namespace

// buf is written only on the paths that return 1, so the initial name survives a cancel or a
// refusal.
int FileDialog(int save, char* buf, int size) {
    if (!buf || size <= 0) return 0;
    const Wnd wnd = WidgetWindow(nullptr);
    FileChooser w(save, buf, size);
    if (Scripted()) {
        if (gFiles.empty()) {
            LogInfo("\n platform: file chooser closed: no scripted answer\n");
            return 0;
        }
        const FileAnswer a = gFiles.front();
        gFiles.pop_front();
        if (!a.chosen) {
            if (!wnd) return 0;
            w.ScriptCancel();
        } else {
            std::string full;
            // The answer is judged before the chooser opens. Once open, a refused name would just
            // set a message and the script would have no pass left to close it. A folder name is
            // refused here as well.
            const FileVerdict v = w.Judge(a.name, &full);
            if (v != kFileChosen) {
                LogInfo("\n platform: file chooser closed: %s refused: %s\n", a.name.c_str(), FileChooser::Why(v));
                return 0;
            }
            if (!wnd) {
                // Judge has held the name below the buffer size, so it isn't cut.
                std::snprintf(buf, size_t(size), "%s", full.c_str());
                return 1;
            }
            w.ScriptPath(a.name);
        }
    } else if (!wnd) {
        LogInfo("\n platform: file chooser closed: no window\n");
        return 0;
    }
    RunModal(wnd, w);
    if (!w.Chosen()) return 0;
    std::snprintf(buf, size_t(size), "%s", w.Result().c_str());
    return 1;
}

// rgb and custom change only when a colour is chosen; colours added before a cancel are dropped
// with the chooser.
int ColorDialog(unsigned& rgb, unsigned custom[16]) {
    const Wnd wnd = WidgetWindow(nullptr);
    ColourChooser w(rgb, custom);
    if (Scripted()) {
        if (gColors.empty()) {
            LogInfo("\n platform: colour chooser closed: no scripted answer\n");
            return 0;
        }
        const ColorAnswer a = gColors.front();
        gColors.pop_front();
        if (!a.chosen) {
            if (!wnd) return 0;
            w.ScriptCancel();
        } else {
            if (!wnd) {
                // Without a window the answer is taken directly, and custom stays as it was.
                rgb = a.rgb & 0xFFFFFF;
                return 1;
            }
            w.ScriptColour(a.rgb);
        }
    } else if (!wnd) {
        LogInfo("\n platform: colour chooser closed: no window\n");
        return 0;
    }
    RunModal(wnd, w);
    if (!w.Chosen()) return 0;
    rgb = w.Rgb();
    if (custom)
        for (int i = 0; i < 16; ++i) custom[i] = w.Custom()[i];
    return 1;
}

int TestChooserControl(const char* name, int index, Rect* out) {
    const ModalWidget* w = OpenWidget();
    UiBox b;
    // A Rect holds edges, so the box's width and height are added to its corner.
    if (!w || !out || !w->Control(name, index, &b)) return 0;
    *out = Rect{b.x, b.y, b.x + b.w, b.y + b.h};
    return 1;
}

void TestPushFileAnswer(const char* name) {
    // A null name marks a cancel and is stored as "", since a std::string can't be built from
    // null.
    gFiles.push_back(FileAnswer{name != nullptr, name ? name : ""});
}
void TestPushColorAnswer(int chosen, unsigned rgb) { gColors.push_back(ColorAnswer{chosen != 0, rgb}); }
void TestClearDialogAnswers() {
    gFiles.clear();
    gColors.clear();
}

}  // namespace plat
