// Headless mode, sleeping, message boxes and the named mutex.
#include "platform/system.h"
#include "platform/internal.h"
#include "platform/window.h"
#include "foundation/log.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <string>
#include <thread>

namespace plat {
namespace {

// Answers whether the program runs headless, shows message boxes and holds named locks through
// lock files. MessageBox records each box first, then either takes the next answer from a ring of
// scripted ones (headless) or shows a real SDL box. The headless flag is read from the environment
// on first use and cached, so a test sets it and pushes its answers before the code that opens a
// box runs.
int g_headless = -1;  // -1 not yet read from the environment

// Ring of waiting answers: the oldest sits at g_scriptedHead, the next free slot is (head + count)
// % 32.
const int kMaxScripted = 32;
int g_scripted[kMaxScripted];
int g_scriptedHead = 0, g_scriptedCount = 0;
int g_boxCount = 0;
std::string g_lastText, g_lastCaption;
unsigned g_lastType = 0;

// Buttons of a box type: answers in display order.
int ButtonsOf(unsigned type, int* ids) {
    // The low four bits pick the button set; the icon bits above them do not matter here. A set
    // not listed gets a single OK.
    switch (type & 0x0F) {
        case MB_OKCANCEL: ids[0] = IDOK; ids[1] = IDCANCEL; return 2;
        case MB_YESNOCANCEL: ids[0] = IDYES; ids[1] = IDNO; ids[2] = IDCANCEL; return 3;
        case MB_YESNO: ids[0] = IDYES; ids[1] = IDNO; return 2;
        default: ids[0] = IDOK; return 1;
    }
}

std::string ToUtf8(const char* text) {
    const size_t len = text ? std::strlen(text) : 0;
    // A Windows-1251 character takes at most three UTF-8 bytes (the euro sign does), plus one for
    // the terminator.
    std::string out(len * 3 + 1, '\0');
    const int n = Cp1251ToUtf8(text, &out[0], int(out.size()));
    out.resize(size_t(n));
    return out;
}

}  // namespace

int IsHeadless() {
    if (g_headless < 0) {
        const char* e = std::getenv("ZOR_HEADLESS");
        // Unset, empty and "0" all mean off. After SetHeadless the value is no longer negative, so
        // the environment is not consulted.
        g_headless = (e && e[0] && std::strcmp(e, "0") != 0) ? 1 : 0;
    }
    return g_headless;
}

void SetHeadless(int on) { g_headless = on ? 1 : 0; }

void Sleep(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int MessageBox(Wnd owner, const char* text, const char* caption, unsigned type) {
    int ids[3];
    const int n = ButtonsOf(type, ids);
    // Counted and recorded before the modes part, so the test getters see headless and real boxes
    // alike.
    ++g_boxCount;
    g_lastText = text ? text : "";
    g_lastCaption = caption ? caption : "";
    g_lastType = type;
    if (IsHeadless()) {
        int answer = ids[0];
        if (g_scriptedCount > 0) {
            answer = g_scripted[g_scriptedHead];
            g_scriptedHead = (g_scriptedHead + 1) % kMaxScripted;
            --g_scriptedCount;
        }
        LogInfo("\n MessageBox [%s]: %s (answer %d)\n", g_lastCaption.c_str(), g_lastText.c_str(), answer);
        return answer;
    }
    const std::string t = ToUtf8(text), c = ToUtf8(caption);
    // Indexed by answer id, so IDYES (6) finds "Yes"; the empty entries are ids ButtonsOf never
    // hands out.
    static const char* const kNames[8] = {"", "OK", "Cancel", "", "", "", "Yes", "No"};
    SDL_MessageBoxButtonData buttons[3];
    for (int i = 0; i < n; ++i) {
        buttons[i].flags = 0;
        if (i == 0) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // Escape picks Cancel where there is one, or the lone button. A Yes/No box gets no Escape
        // button.
        if (ids[i] == IDCANCEL || (n == 1)) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons[i].buttonid = ids[i];
        buttons[i].text = kNames[ids[i]];
    }
    SDL_MessageBoxData data;
    std::memset(&data, 0, sizeof(data));
    const unsigned icon = type & 0xF0;
    data.flags = icon == MB_ICONERROR ? SDL_MESSAGEBOX_ERROR
               : icon == MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
               : SDL_MESSAGEBOX_INFORMATION;
    data.flags |= SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.window = (owner && IsWindow(owner)) ? static_cast<SDL_Window*>(owner->sdlWindow) : nullptr;
    data.title = c.c_str();
    data.message = t.c_str();
    data.numbuttons = n;
    data.buttons = buttons;
    int answer = ids[0];
    if (SDL_ShowMessageBox(&data, &answer) != 0 || answer < 0) {
        LogInfo("\n MessageBox [%s]: %s (not shown: %s)\n", g_lastCaption.c_str(), g_lastText.c_str(), SDL_GetError());
        answer = ids[0];
    }
    return answer;
}

void TestPushMessageBoxAnswer(int answer) {
    // A full ring drops the new answer and keeps the older ones.
    if (g_scriptedCount >= kMaxScripted) return;
    g_scripted[(g_scriptedHead + g_scriptedCount) % kMaxScripted] = answer;
    ++g_scriptedCount;
}

void TestClearMessageBoxes() {
    g_scriptedHead = g_scriptedCount = 0;
    g_boxCount = 0;
    g_lastText.clear();
    g_lastCaption.clear();
    g_lastType = 0;
}

int TestMessageBoxCount() { return g_boxCount; }
const char* TestLastMessageBoxText() { return g_lastText.c_str(); }
const char* TestLastMessageBoxCaption() { return g_lastCaption.c_str(); }
unsigned TestLastMessageBoxType() { return g_lastType; }

// The lock lasts as long as the descriptor stays open, so the kernel frees it even when the
// process dies. Characters other than letters, digits, "_" and "-" become "_": "a b" and "a_b"
// share one lock.
int CreateNamedMutex(const char* name, int* alreadyExists) {
    if (alreadyExists) *alreadyExists = 0;
    std::string path = "/tmp/zor-mutex-";
    for (const char* p = name ? name : ""; *p; ++p) {
        const unsigned char c = (unsigned char)*p;
        path += (std::isalnum(c) || c == '_' || c == '-') ? char(c) : '_';
    }
    path += ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The handle is still returned when the lock is taken, so the caller has a descriptor to
        // close in this case too.
        if (alreadyExists) *alreadyExists = 1;
    }
    // Shifted by one so that descriptor 0 stays distinct from the failure answer 0;
    // CloseNamedMutex shifts it back.
    return fd + 1;
}

void CloseNamedMutex(int handle) {
    if (handle > 0) ::close(handle - 1);
}

}  // namespace plat
