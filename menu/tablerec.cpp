// Records table: insertion, text lines and the binary block.
#include "menu/tablerec.h"

#include <cstring>

#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/tbuf.h"

namespace {
// Tamper test: per-row score offsets, the pair threshold and the key byte range.
const int kScoreBase = 70541;
// The offset depends on k, which counts from the bottom row: 70541 for k = 0, 73660 for k = 1.
// Writer and reader must count k the same way.
const int kScoreStep = 3119;
const int kBlankMax = 40;  // first pair bytes up to this mean a blank
const int kKeyLo = 1, kKeyHi = 250;

int RowOffset(int k) { return kScoreBase + k * kScoreStep; }
// The key fills both bytes and XOR undoes itself, so the same call mixes and restores. With key 3,
// extra 5 becomes 774, and 774 gives 5 again. Extra must fit a short to come back unchanged.
short KeyMix(int extra, int key) { return static_cast<short>(extra ^ (key | key << 8)); }
// Adds as unsigned because signed overflow is undefined in C++; a sum that wraps when written
// wraps the same way when read.
int AddWrap(int a, int b) {
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
}  // namespace

typeTableRec::typeTableRec() : Scores(0), Time(0), Extra(0), Day(16), Month(1), Year(2005) {
  clearName();
}

void typeTableRec::clearName() {
  std::memset(Name, ' ', sizeof Name);
  Name[15] = 0;
}

void typeTableRec::AddDataInfo() {
  const SysDateTime t = SysNow(org2n[org2::AchTable_MarkSystemTime] == 0);
  Day = t.day;
  Month = t.month;
  Year = t.year;
}

// A short name keeps trailing blanks, so abc is followed by 12 of them and the columns stay
// aligned. At most 15 characters are copied, which leaves the final zero in place; a null name
// stays blank. Times under a second are raised to 1000 ms.
void typeTableRec::NewInfo(const char* name, int score, int time, int extra) {
  clearName();
  if (name != nullptr) {
    const size_t len = strnlen(name, 15);
    std::memcpy(Name, name, len);
  }
  Scores = score;
  Extra = extra;
  Time = time <= 999 ? 1000 : time;
  AddDataInfo();
}

void typeTableRec::CopyOther(const typeTableRec& other) {
  std::memcpy(Name, other.Name, 15);
  Scores = other.Scores;
  Time = other.Time;
  Extra = other.Extra;
  Day = other.Day;
  Month = other.Month;
  Year = other.Year;
}

void typeTableRec::RecToTBuf(int group, int line, int place, int withExtra) const {
  const int sec = Time / 1000;
  if (withExtra == 1)
    TBufUpdate(group, line, "%2d  %s  %02d.%02d.%03d  %5d  (%03d)  %2d:%02ds", place, Name, Day,
               Month, Year % 1000, Scores, Extra, sec / 60, sec % 60);
  else
    TBufUpdate(group, line, "%2d  %s  %02d.%02d.%03d  %5d  %2d:%02ds", place, Name, Day, Month,
               Year % 1000, Scores, sec / 60, sec % 60);
  // The ranges follow the format widths: place at columns 0-1, name at 4-18, date at 21-29, score
  // at 32-36. Both formats agree up to the score, so one set serves both. The call for the whole
  // line comes before the narrower ones.
  TBufClrBukv(group, line, 4, 0, 300);
  TBufClrBukv(group, line, 5, 0, 2);
  TBufClrBukv(group, line, 8, 21, 9);
  TBufClrBukv(group, line, 12, 32, 5);
}

objTableRec::objTableRec() {}

void objTableRec::MakeFakeAll() {
  for (int i = 0; i < RowKlv; ++i) mRow[i].NewInfo("ZZZZZ          ", 240 - 10 * i, 1680000, 0);
}

void objTableRec::ListMoveDown(int i) {
  if (i < 0) i = 0;
  // Goes from the bottom up so that each row is copied before it is overwritten. The last row
  // drops out, and row i stays doubled until the caller fills it.
  for (int j = RowKlv - 2; j >= i; --j) mRow[j + 1].CopyOther(mRow[j]);
}

// Relies on rows sorted best first. A higher score wins, then a shorter time; the second pass lets
// an equal score in ahead of a row with a smaller extra or the same time. Against 240, 230 and
// 220, a score of 230 with a shorter time than the second row returns 2. Scores of zero or less do
// not enter.
int objTableRec::TryAddNewResult(const char* name, int score, int time, int extra) {
  if (score <= 0) return 0;
  int at = -1;
  for (int i = 0; i < RowKlv && at < 0; ++i)
    if (mRow[i].Scores < score || (mRow[i].Scores == score && mRow[i].Time > time)) at = i;
  for (int i = 0; i < RowKlv && at < 0; ++i)
    if (mRow[i].Scores == score && (mRow[i].Extra < extra || mRow[i].Time >= time)) at = i;
  if (at < 0) return 0;
  ListMoveDown(at);
  mRow[at].NewInfo(name, score, time, extra);
  return at + 1;
}

void objTableRec::UpdateTBufs_RecTable(int group, int firstLine, int withExtra) const {
  for (int i = 0; i < RowKlv; ++i) mRow[i].RecToTBuf(group, firstLine + i, i + 1, withExtra);
}

// Rows go out from last to first, then the sum of the plain scores. ReadTableFromLenta takes the
// fields in this same order, so any change must be made in both.
int objTableRec::AddTableToFile(std::FILE* f) const {
  if (f == nullptr) return 0;
  int total = 0;
  for (int r = RowKlv - 1, k = 0; r >= 0; --r, ++k) {
    const typeTableRec& row = mRow[r];
    for (int c = 0; c < 15; ++c) {
      const int ch = static_cast<unsigned char>(row.Name[c]);
      if (ch > 32) {
        // The first byte is above 40 to mark a real character, and the two bytes add up to it
        // modulo 256. For A (65) with a = 100 the second byte is 221, and 321 & 255 is 65 again.
        // The largest a is 168, so it fits a byte.
        const int a = Rand2(kBlankMax + 1, kBlankMax + 1 + (ch & 127));
        ByteWrite(static_cast<unsigned char>(a), f);
        ByteWrite(static_cast<unsigned char>(ch - a), f);
      } else {
        // A first byte of 0 to 40 alone means a blank, so the second can be any value.
        ByteWrite(static_cast<unsigned char>(Rand2(0, kBlankMax)), f);
        ByteWrite(static_cast<unsigned char>(Rand2(0, 255)), f);
      }
    }
    IntWrite(AddWrap(row.Scores, RowOffset(k)), f);
    IntWrite(row.Time, f);
    const int key = Rand2(kKeyLo, kKeyHi);
    ByteWrite(static_cast<unsigned char>(key), f);
    ShortWrite(KeyMix(row.Extra, key), f);
    ByteWrite(static_cast<unsigned char>(row.Month), f);
    ShortWrite(static_cast<short>(row.Year), f);
    ByteWrite(static_cast<unsigned char>(row.Day), f);
    total = AddWrap(total, row.Scores);
  }
  IntWrite(total, f);
  return 1;
}

// The rows are overwritten as they are read and the sum is compared at the end, so a return of 0
// leaves the table already changed.
int objTableRec::ReadTableFromLenta(ByteLenta& t) {
  int total = 0;
  for (int r = RowKlv - 1, k = 0; r >= 0; --r, ++k) {
    typeTableRec& row = mRow[r];
    for (int c = 0; c < 15; ++c) {
      const int a = t.ByteRead(1);
      const int b = t.ByteRead(1);
      // The writer pairs only characters above 32; a pair giving another
      // (a damaged file) reads as the blank it would be written as.
      const int ch = (a + b) & 255;
      row.Name[c] = a <= kBlankMax || ch <= 32 ? ' ' : static_cast<char>(ch);
    }
    row.Scores = AddWrap(t.IntRead(1), -RowOffset(k));
    row.Time = t.IntRead(1);
    // The key stands before the mixed extra in the data and must be read first to restore it.
    const int key = t.ByteRead(1);
    row.Extra = KeyMix(t.ShortRead(1), key);
    row.Month = t.ByteRead(1);
    row.Year = t.ShortRead(1);
    row.Day = t.ByteRead(1);
    total = AddWrap(total, row.Scores);
  }
  return t.IntRead(1) == total ? 1 : 0;
}
