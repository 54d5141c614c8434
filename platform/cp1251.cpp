// Windows-1251 <-> Unicode.
#include "platform/system.h"

namespace plat {
namespace {

// Code points of 0x80..0xBF; 0 where the code page has none.
const unsigned short kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

}  // namespace

// Latin and the letters from 0x0410 to 0x044F map by plain offset: 0x0430 gives 0xE0. The rest is
// searched for in the table, and -1 means the code page lacks the character.
int Cp1251FromCodepoint(unsigned cp) {
    if (cp < 0x80) return int(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return int(0xC0 + (cp - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// Returns 0 for byte 0x98, which has no character, as well as for byte 0, so callers treat 0 as
// nothing to write.
unsigned CodepointFromCp1251(unsigned char c) {
    if (c < 0x80) return c;
    if (c >= 0xC0) return 0x0410 + (c - 0xC0);
    return kHigh[c - 0x80];
}

namespace {
// mark 0 drops characters without a code, else stands in for them (and for
// broken sequences).
int FromUtf8(const char* utf8, char* out, int outSize, char mark) {
    // With no room even for the terminator, nothing is written.
    if (!out || outSize <= 0) return 0;
    int n = 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8 ? utf8 : "");
    while (*s) {
        unsigned cp;
        int len;
        // The lead byte gives the sequence length, and its remaining bits start the code point.
        if (*s < 0x80) { cp = *s; len = 1; }
        else if ((*s & 0xE0) == 0xC0) { cp = *s & 0x1F; len = 2; }
        else if ((*s & 0xF0) == 0xE0) { cp = *s & 0x0F; len = 3; }
        else if ((*s & 0xF8) == 0xF0) { cp = *s & 0x07; len = 4; }
        else {  // stray continuation byte
            ++s;
            if (mark && n + 1 < outSize) out[n++] = mark;
            continue;
        }
        int ok = 1;
        for (int i = 1; i < len; ++i) {
            // A sequence cut short ends at the first byte that doesn't belong, and that byte is
            // read afresh as a new start. This also stops at the terminating zero, so a cut
            // sequence at the end isn't read past.
            if ((s[i] & 0xC0) != 0x80) { ok = 0; len = i; break; }
            // Six more bits per continuation byte: 0xD0 0xB0 gives 0x10, then 0x430.
            cp = (cp << 6) | (s[i] & 0x3F);
        }
        s += len;
        const int c = ok ? Cp1251FromCodepoint(cp) : -1;
        if (c < 0 && !mark) continue;
        // One byte is kept back for the terminator, so text too long for the buffer is cut.
        if (n + 1 >= outSize) break;
        out[n++] = c < 0 ? mark : char(c);
    }
    out[n] = 0;
    return n;
}
}  // namespace

int Utf8ToCp1251(const char* utf8, char* out, int outSize) { return FromUtf8(utf8, out, outSize, 0); }
int Utf8ToCp1251Shown(const char* utf8, char* out, int outSize) { return FromUtf8(utf8, out, outSize, '?'); }

int Cp1251ToUtf8(const char* text, char* out, int outSize) {
    if (!out || outSize <= 0) return 0;
    int n = 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (; *s; ++s) {
        const unsigned cp = CodepointFromCp1251(*s);
        // Bytes without a character are left out.
        if (cp == 0) continue;
        unsigned char buf[3];
        int len;
        // The table's highest code point is 0x2122, so three bytes are enough.
        if (cp < 0x80) { buf[0] = (unsigned char)cp; len = 1; }
        else if (cp < 0x800) { buf[0] = (unsigned char)(0xC0 | (cp >> 6)); buf[1] = (unsigned char)(0x80 | (cp & 0x3F)); len = 2; }
        else {
            buf[0] = (unsigned char)(0xE0 | (cp >> 12));
            buf[1] = (unsigned char)(0x80 | ((cp >> 6) & 0x3F));
            buf[2] = (unsigned char)(0x80 | (cp & 0x3F));
            len = 3;
        }
        // Stops before a character that wouldn't fit whole with the terminator, so no half
        // sequence is left at the end.
        if (n + len >= outSize) break;
        for (int i = 0; i < len; ++i) out[n++] = char(buf[i]);
    }
    out[n] = 0;
    return n;
}

}  // namespace plat
