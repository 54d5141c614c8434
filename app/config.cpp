/*
 * Reads the start-up settings from a text file laid out line by line, and keeps a table of
 * two-language messages in one heap block. ReadKonfig_Txt fills globals shared with other units
 * and then changes the process's current folder to the game data folder, so a LoadMsgBase call
 * made after it opens its relative path there. The MsgBase functions hand out pointers straight
 * into the block; these become invalid as soon as FreeMsgBase runs, including the call made inside
 * a reload.
 */
#include "app/config.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/keys.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/render.h"

char* msgbase = nullptr;
short msgbaseLast = 0;
double spe_HranKonfigFOV = 60;
int GlobTerminator_IfNotPixBuf = 0;
t_Str128 general_ris_list0, kont_sbor0;

namespace {

const int kSlot = 128;

// Reads up to and including the next LF; the rest of the line is a comment.
void SkipLine(std::istream& in) {
    in.ignore(1 << 30, '\n');
}

// A failed read leaves out at its earlier value, because the extraction goes into v. The stream
// then stays failed, so later reads and SkipLine calls take nothing and ReadKonfig_Txt ends with
// 0.
template <typename T>
void ReadNum(std::istream& in, T& out) {
    T v{};
    if (in >> v) out = v;
}

void ReadU16(std::istream& in, unsigned short& out) {
    long v = 0;
    // A value outside 0..65535 wraps on the cast: 65537 is stored as 1.
    if (in >> v) out = static_cast<unsigned short>(v);
}

int ClampGrid(int v) { return v < 1 ? 1 : (v > 12 ? 12 : v); }

// Copies a configured name into its fixed buffer; a name that does not fit
// fails the start instead of being cut.
bool PutName(char* buf, size_t size, const std::string& word, const char* what) {
    // The test is >= so that the terminator still fits: a 128-byte buffer takes at most 127
    // characters.
    if (word.size() >= size) {
        LogInfo("\n konfig.txt: %s is longer than %d characters: %s\n", what, int(size) - 1,
                word.c_str());
        return false;
    }
    std::memset(buf, 0, size);
    std::memcpy(buf, word.data(), word.size());
    return true;
}

}  // namespace

int ReadKonfig_Txt(int& ask, int& w1, int& h1, int& w2, int& h2) {
    std::ifstream in("konfig.txt", std::ios::binary);
    if (!in) return 0;

    ReadNum(in, w1); ReadNum(in, h1); SkipLine(in);
    ReadNum(in, w2); ReadNum(in, h2); SkipLine(in);
    ReadU16(in, Ekran.ClrBits); ReadU16(in, Ekran.DepthBits); ReadU16(in, Ekran.StencilBits);
    SkipLine(in);
    int a = 0;
    ReadNum(in, a);
    ask = a > 0 ? 1 : 0;
    SkipLine(in);
    ReadNum(in, org2n[org2::AktivIPPI]); SkipLine(in);
    WheelUpTimeMB1 = 3;
    ReadNum(in, org2n[org2::MouseSensX]); ReadNum(in, org2n[org2::MouseSensY]); SkipLine(in);
    org2n[org2::ScanCodes] = 0;
    double fov = glaz1_GlobFOV_const;
    ReadNum(in, fov);
    // The angle is held in 50..90, so a configured 120 becomes 90. spe_HranKonfigFOV is copied
    // after this clamp.
    if (fov < 50) fov = 50;
    if (fov > 90) fov = 90;
    glaz1_GlobFOV_const = fov;
    glaz1[0] = 60;
    ReadNum(in, glaz1[1]); ReadNum(in, glaz1[2]); SkipLine(in);
    spe_HranKonfigFOV = glaz1_GlobFOV_const;
    const short grid[4] = {org2::MenuLvlSbor1_LastLine, org2::MenuLvlSbor2_LastLine,
                           org2::MenuLvlSbor3_LastLine, org2::MenuLvlSbor4_LastLine};
    for (short g : grid) {
        // The present table entry serves as the default. It is clamped too, so an entry of 0
        // becomes 1 even when nothing could be read.
        int v = org2n[g];
        ReadNum(in, v);
        org2n[g] = ClampGrid(v);
        SkipLine(in);
    }
    ReadNum(in, GlobTerminator_IfNotPixBuf); SkipLine(in);
    ReadU16(in, Ekran.Samples); SkipLine(in);
    SkipLine(in);  // line 14: a heading

    std::string skip, folder;
    in >> skip >> folder;
    game_sys_dir0.Clear();
    if (!PutName(game_sys_dir0.s, sizeof game_sys_dir0.s, folder, "the game data folder"))
        return 0;
    // Reaching the end of the file right after the folder name also fails, since the five list
    // names must still follow.
    if (!in || in.eof()) return 0;
    if (folder.empty() || chdir(folder.c_str()) != 0) return 0;
    // The configured name may be relative, so after chdir the buffer is refilled with the full
    // path from getcwd.
    game_sys_dir0.Clear();
    if (!getcwd(game_sys_dir0.s, sizeof game_sys_dir0.s - 1)) return 0;

    t_Str128* lists[5] = {&general_ris_list0, &wfont_list0, &proektor_list0, &general_zvu_list0,
                          &kont_sbor0};
    const char* what[5] = {"the picture list", "the window-font list", "the textured-font list",
                           "the sound list", "the fifth list"};
    for (int i = 0; i < 5; ++i) {
        std::string w;
        in >> w;
        lists[i]->Clear();
        // A missing word gives an empty name, which PutName accepts; only an overlong name fails
        // here.
        if (!PutName(lists[i]->s, sizeof lists[i]->s, w, what[i])) return 0;
    }
    return 1;
}

int LoadMsgBase() {
    std::ifstream in("base/msgbase.txt", std::ios::binary);
    if (!in) {
        FreeMsgBase();
        plat::MessageBox(nullptr,
            " \xcd\xe5-\xed\xe0\xe9\xe4\xe5\xed \xf4\xe0\xe9\xeb \xf1\xee\xee\xe1\xf9\xe5\xed\xe8\xe9. \n"
            " \xcf\xf0\xe8 \xe2\xee\xe7\xed\xe8\xea\xed\xee\xe2\xe5\xed\xe8\xe8 \xe4\xe0\xeb\xfc\xed\xe5\xe9\xf8\xe8\xf5 "
            "\xee\xf8\xe8\xe1\xee\xea \xf0\xe5\xea\xee\xec\xe5\xed\xe4\xf3\xe5\xec \xf3\xe4\xe0\xeb\xe8\xf2\xfc "
            "\xef\xe0\xef\xea\xf3 \xe8\xe3\xf0\xfb \xe8 \xf3\xf1\xf2\xe0\xed\xee\xe2\xe8\xf2\xfc \xe8\xe3\xf0\xf3 "
            "\xe7\xe0\xed\xee\xe2\xee. ",
            "Not found <msgbase.txt>", plat::MB_OK | plat::MB_ICONWARNING);
        return 0;
    }
    long n = 0;
    if (!(in >> n) || n <= 0) return 0;
    // The slot index is 16-bit: 2N - 1 must fit.
    if (n > 16383) {
        LogInfo("\n base/msgbase.txt: %ld messages, at most 16383\n", n);
        return 0;
    }
    // The line end after the count; CRLF counts as one.
    StreamEatLineEnd(in);
    // The old table goes only once a usable count has been read; a bad count above leaves it in
    // place.
    FreeMsgBase();
    const size_t slots = size_t(2) * size_t(n);
    msgbase = static_cast<char*>(std::calloc(slots, kSlot));
    if (!msgbase) return 0;
    msgbaseLast = static_cast<short>(2 * n - 1);
    std::string line;
    auto getline = [&](std::string& s) -> bool {
        if (StreamReadLine(in, s)) return true;
        // Past the end of the file a text line counts as empty, so a record cut after its header
        // still loads.
        s.clear();
        return false;
    };
    // A record is a header line, which is dropped, then the English text, then the local one.
    // Record i fills slots 2i and 2i + 1, so the record with i = 1 starts at byte 256.
    for (long i = 0; i < n; ++i) {
        if (!getline(line)) return 0;  // end of file on a header line
        for (int k = 0; k < 2; ++k) {
            getline(line);
            std::string t = TextTrimS(line);
            // The block is zeroed: the slot's last byte stays the terminator.
            char* slot = msgbase + (size_t(2) * size_t(i) + size_t(k)) * kSlot;
            std::strncpy(slot, t.c_str(), kSlot - 1);
        }
    }
    return 1;
}

void FreeMsgBase() {
    std::free(msgbase);
    msgbase = nullptr;
    msgbaseLast = 0;
}

namespace {
// Message numbers start at 1. Number 3 lies in slot 4 for English and slot 5 for the local text,
// at bytes 512 and 640. Bad numbers and an unloaded table give short marker strings, so the result
// is never null.
const char* Lookup(int n, int english) {
    if (!msgbase) return "...";
    if (n == 0) return ".0.";
    if (n < 0 || 2 * long(n) - 1 > msgbaseLast) return ".Z.";
    return msgbase + (size_t(2) * size_t(n) - (english ? 2 : 1)) * kSlot;
}
}  // namespace

// The language switch is read on each call, so changing it affects the next lookup without a
// reload.
const char* MsgBase(int n) { return Lookup(n, org2n[org2::EngText] != 0); }
const char* MsgBaseForceEng(int n) { return Lookup(n, 1); }
const char* MsgBaseForceLoc(int n) { return Lookup(n, 0); }
