#include "platform/dialogs.h"

#include <cstdio>
#include <deque>
#include <string>

namespace plat {
namespace {
struct FileAnswer { bool chosen; std::string name; };
struct ColorAnswer { bool chosen; unsigned rgb; };
std::deque<FileAnswer> gFiles;
std::deque<ColorAnswer> gColors;
}  // namespace

int FileDialog(int, char* buf, int size) {
    if (gFiles.empty() || !buf || size <= 0) return 0;
    FileAnswer a = gFiles.front();
    gFiles.pop_front();
    if (!a.chosen || int(a.name.size()) >= size) return 0;
    std::snprintf(buf, size, "%s", a.name.c_str());
    return 1;
}

int ColorDialog(unsigned& rgb, unsigned*) {
    if (gColors.empty()) return 0;
    ColorAnswer a = gColors.front();
    gColors.pop_front();
    if (!a.chosen) return 0;
    rgb = a.rgb & 0xFFFFFF;
    return 1;
}

void TestPushFileAnswer(const char* name) {
    gFiles.push_back(FileAnswer{name != nullptr, name ? name : ""});
}
void TestPushColorAnswer(int chosen, unsigned rgb) { gColors.push_back(ColorAnswer{chosen != 0, rgb}); }
void TestClearDialogAnswers() {
    gFiles.clear();
    gColors.clear();
}

}  // namespace plat
