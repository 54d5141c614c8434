/*
 * Implements a growable byte tape, one heap buffer with a cursor pos, together with helpers for
 * counted blocks and number runs in a FILE. Typed access goes through readBytes, readAt and
 * writeBytes, which check the bounds and apply leSwap; the first and last work at pos, while
 * readAt takes an element index and leaves pos alone. Add makes room relative to pos and not to
 * size, so whoever extends the tape elsewhere has to move pos first. Running out of data or memory
 * is quiet: a read gives 0 and a write is dropped.
 */
#include "foundation/bytelenta.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/files.h"
#include "foundation/helpers.h"

namespace {

// The bytes CopyTo and SaveToFile take: from pos (from 0 with fromStart),
// n of them when 0 < n <= size - pos, else up to the end.
long long CopyRun(unsigned size, int pos, int n, int fromStart, long long& src) {
  // With size 10 and pos 4, n = 3 takes bytes 4 to 6, while n = 0 or n = 20 takes the six bytes up
  // to the end.
  src = fromStart != 0 ? 0 : pos;
  const long long left = static_cast<long long>(size) - pos;
  return (n > 0 && n <= left) ? n : static_cast<long long>(size) - src;
}

}  // namespace

ByteLenta::ByteLenta() : data(nullptr), pos(0), size(0) {}

// The members are cleared before the assignment because operator= starts with Sbros, which frees
// data.
ByteLenta::ByteLenta(const ByteLenta& other) : data(nullptr), pos(0), size(0) { *this = other; }

ByteLenta& ByteLenta::operator=(const ByteLenta& other) {
  // Without this test Sbros would free the very bytes that are about to be copied.
  if (&other == this) return *this;
  Sbros();
  if (other.data != nullptr && other.size > 0) {
    // The copy starts with its cursor at 0, wherever the cursor of other stands.
    MAlloc(other.size, 1);
    if (data != nullptr) std::memcpy(data, other.data, other.size);
  }
  return *this;
}

ByteLenta::~ByteLenta() { Sbros(); }

void ByteLenta::Sbros() {
  std::free(data);
  data = nullptr;
  pos = 0;
  size = 0;
}

// With reset 0 an existing buffer is kept as it is, even when n differs from its size; otherwise
// the old one is freed first. New bytes are not initialised.
void ByteLenta::MAlloc(unsigned n, short reset) {
  if (reset != 0) {
    Sbros();
  } else if (data != nullptr) {
    return;
  }
  pos = 0;
  size = 0;
  // A tape never holds a zero-length buffer; sizes stay below 2^31.
  if (n == 0 || n > 0x7fffffffu) return;
  data = static_cast<unsigned char*>(std::malloc(n));
  // size is set only when the allocation worked, so a nonzero size means that there is a buffer.
  if (data != nullptr) size = n;
}

// Ensures n bytes from pos onward: with size 10 and pos 8, n = 2 already fits and n = 4 grows the
// tape to exactly 12.
void ByteLenta::Add(int n) {
  const long long need = static_cast<long long>(pos) + n;
  if (need <= 0 || need > 0x7fffffffLL) return;
  if (data == nullptr) {
    MAlloc(static_cast<unsigned>(need), 1);
    return;
  }
  if (need <= static_cast<long long>(size)) return;
  void* p = std::realloc(data, static_cast<size_t>(need));
  // The result went into p first, so a failed realloc leaves the old buffer, its size and its
  // contents valid.
  if (p == nullptr) return;
  data = static_cast<unsigned char*>(p);
  size = static_cast<unsigned>(need);
}

// Keeps the first n bytes. Zero or less empties the tape, and an n at or beyond size changes
// nothing.
void ByteLenta::DeleteTailFrom(int n) {
  if (n <= 0) {
    Sbros();
    return;
  }
  if (static_cast<unsigned>(n) >= size) return;
  void* p = std::realloc(data, static_cast<size_t>(n));
  if (p != nullptr) data = static_cast<unsigned char*>(p);
  // Correct even when realloc failed, since the old, larger block still holds these n bytes.
  size = static_cast<unsigned>(n);
  if (pos >= n) pos = n - 1;
}

// Puts the cursor on the last byte, not behind it, so a write from here replaces that byte.
int ByteLenta::SetLastPos() {
  if (size == 0) return -1;
  pos = static_cast<int>(size) - 1;
  return pos;
}

// ---- reads ----

int ByteLenta::readBytes(void* out, int n, short advance) {
  if (data == nullptr || pos < 0) return 0;
  // All or nothing: an int read with three bytes left returns 0 and does not move pos.
  if (static_cast<unsigned long long>(pos) + static_cast<unsigned>(n) > size) return 0;
  std::memcpy(out, data + pos, static_cast<size_t>(n));
  leSwap(out, n);
  if (advance != 0) pos += n;
  return 1;
}

int ByteLenta::readAt(void* out, int i, int n) const {
  if (data == nullptr || i < 0) return 0;
  // i counts elements, not bytes: int number 3 starts at byte 12 and needs a size of at least 16.
  // The wide type keeps the product from overflowing.
  const long long off = static_cast<long long>(i) * n;
  if (off + n > static_cast<long long>(size)) return 0;
  std::memcpy(out, data + off, static_cast<size_t>(n));
  leSwap(out, n);
  return 1;
}

int ByteLenta::ByteRead(short advance) {
  // A failed read gives 0 here and in the readers below, which a caller cannot tell from a stored
  // 0.
  unsigned char v = 0;
  return readBytes(&v, 1, advance) ? v : 0;
}

int ByteLenta::ShortRead(short advance) {
  short v = 0;
  return readBytes(&v, 2, advance) ? v : 0;
}

int ByteLenta::UShortRead(short advance) {
  unsigned short v = 0;
  return readBytes(&v, 2, advance) ? v : 0;
}

int ByteLenta::IntRead(short advance) {
  int v = 0;
  return readBytes(&v, 4, advance) ? v : 0;
}

unsigned ByteLenta::UIntRead(short advance) {
  unsigned v = 0;
  return readBytes(&v, 4, advance) ? v : 0u;
}

float ByteLenta::FloRead(short advance) {
  float v = 0.0f;
  return readBytes(&v, 4, advance) ? v : 0.0f;
}

double ByteLenta::DblRead(short advance) {
  double v = 0.0;
  return readBytes(&v, 8, advance) ? v : 0.0;
}

int ByteLenta::AnByteRead(int i) const {
  unsigned char v = 0;
  return readAt(&v, i, 1) ? v : 0;
}

int ByteLenta::AnShortRead(int i) const {
  short v = 0;
  return readAt(&v, i, 2) ? v : 0;
}

int ByteLenta::AnUShortRead(int i) const {
  unsigned short v = 0;
  return readAt(&v, i, 2) ? v : 0;
}

int ByteLenta::AnIntRead(int i) const {
  int v = 0;
  return readAt(&v, i, 4) ? v : 0;
}

unsigned ByteLenta::AnUIntRead(int i) const {
  unsigned v = 0;
  return readAt(&v, i, 4) ? v : 0u;
}

float ByteLenta::AnFloRead(int i) const {
  float v = 0.0f;
  return readAt(&v, i, 4) ? v : 0.0f;
}

double ByteLenta::AnDblRead(int i) const {
  double v = 0.0;
  return readAt(&v, i, 8) ? v : 0.0;
}

// ---- writes ----

void ByteLenta::writeBytes(const void* in, int n, short grow) {
  if (grow != 0) Add(n);
  if (data == nullptr || pos < 0) return;
  // Reached with too little room when grow is 0 or growing failed; the value is then dropped whole
  // and pos stays.
  if (static_cast<long long>(pos) + n > static_cast<long long>(size)) return;
  // The input is const, so the swap is done on a copy. Eight bytes fit a double, the widest value
  // written here.
  unsigned char tmp[8];
  std::memcpy(tmp, in, static_cast<size_t>(n));
  leSwap(tmp, n);
  std::memcpy(data + pos, tmp, static_cast<size_t>(n));
  pos += n;
}

void ByteLenta::ByteWrite(unsigned char v, short grow) { writeBytes(&v, 1, grow); }
void ByteLenta::ShortWrite(short v, short grow) { writeBytes(&v, 2, grow); }
void ByteLenta::UShortWrite(unsigned short v, short grow) { writeBytes(&v, 2, grow); }
void ByteLenta::IntWrite(int v, short grow) { writeBytes(&v, 4, grow); }
void ByteLenta::UIntWrite(unsigned v, short grow) { writeBytes(&v, 4, grow); }
void ByteLenta::FloWrite(float v, short grow) { writeBytes(&v, 4, grow); }
void ByteLenta::DblWrite(double v, short grow) { writeBytes(&v, 8, grow); }

// ---- blocks ----

int ByteLenta::BlokRead(void* dst, int n, int advance) {
  if (n < 0 || pos < 0) return 0;
  if (static_cast<long long>(pos) + n > static_cast<long long>(size)) return 0;
  // Copies raw bytes without leSwap. A null dst makes the call a plain skip over n bytes when
  // advance is set.
  if (n > 0 && dst != nullptr && data != nullptr) {
    std::memcpy(dst, data + pos, static_cast<size_t>(n));
  }
  if (advance != 0) pos += n;
  return 1;
}

void ByteLenta::CopyTo(ByteLenta* dst, int n, int fromStart) const {
  if (dst == nullptr || data == nullptr || dst->data == nullptr) return;
  long long src = 0;
  long long len = CopyRun(size, pos, n, fromStart, src);
  // The target is overwritten from its own pos and never grown, so the run is cut to the room left
  // there. Neither cursor moves.
  const long long room = static_cast<long long>(dst->size) - dst->pos;
  if (len > room) len = room;
  if (len <= 0) return;
  // memmove, because dst may be this same tape with overlapping ranges.
  std::memmove(dst->data + dst->pos, data + src, static_cast<size_t>(len));
}

void ByteLenta::AddOtherBL(const ByteLenta* other) {
  if (other == nullptr || other->data == nullptr || other->size == 0) return;
  const unsigned oldSize = size;
  const unsigned addSize = other->size;
  if (static_cast<unsigned long long>(oldSize) + addSize > 0x7fffffffu) return;
  // other may be this tape: keep its bytes apart while growing.
  std::vector<unsigned char> src(other->data, other->data + addSize);
  const int oldPos = pos;
  // Add counts from pos, so pos is set to 0 to make the request the full new size: 10 bytes plus 6
  // means Add(16). The cursor is put back afterwards.
  pos = 0;
  Add(static_cast<int>(oldSize + addSize));
  pos = oldPos;
  if (data == nullptr || size < oldSize + addSize) return;
  std::memcpy(data + oldSize, src.data(), addSize);
}

void ByteLenta::HoldSqvMix(const ByteLenta& a, const ByteLenta& b) {
  const unsigned na = a.data != nullptr ? a.size : 0;
  const unsigned nb = b.data != nullptr ? b.size : 0;
  if (static_cast<unsigned long long>(na) + nb > 0x7fffffffu) return;
  // The joined bytes are built aside because a or b may be this tape, whose buffer the MAlloc
  // below frees.
  std::vector<unsigned char> tmp(static_cast<size_t>(na) + nb);
  if (na > 0) std::memcpy(tmp.data(), a.data, na);
  if (nb > 0) std::memcpy(tmp.data() + na, b.data, nb);
  MAlloc(na + nb, 1);
  if (data != nullptr && !tmp.empty()) std::memcpy(data, tmp.data(), tmp.size());
}

ByteLenta operator+(const ByteLenta& a, const ByteLenta& b) {
  ByteLenta r;
  r.HoldSqvMix(a, b);
  return r;
}

void ByteLenta::FillRand(int kind, int start, int n) {
  const int sz = static_cast<int>(size);
  // A start outside the tape means the current position.
  if (start >= 0 && start < sz) {
    pos = start;
  } else {
    start = pos;
  }
  if (n <= 0 || n > sz) n = sz - start;
  if (n > sz - pos) n = sz - pos;
  if (kind != 3) return;
  // Writes whole floats only: n = 10 from position 0 gives two floats and leaves the last two
  // bytes untouched.
  while (static_cast<long long>(pos) + 4 <= static_cast<long long>(start) + n) {
    FloWrite(Rand2F(0.0f, 1.0f, 100), 1);
  }
}

int ByteLenta::SaveToFile(const std::string& path, int backupMode, int n, int fromStart) const {
  if (data == nullptr) return 0;
  std::FILE* f = BinFileWrite(path, "", static_cast<short>(backupMode), 0);
  if (f == nullptr) return 0;
  long long src = 0;
  const long long len = CopyRun(size, pos, n, fromStart, src);
  size_t written = 0;
  if (len > 0) written = std::fwrite(data + src, 1, static_cast<size_t>(len), f);
  std::fclose(f);
  return static_cast<int>(written);
}

int ByteLenta::ReplaceFile(const std::string& path) const {
  return FileReplace(path, [this](std::FILE* f) {
    // The empty case is tested first, so fwrite is not given a null buffer; a short write is
    // reported as 0.
    return size == 0 || std::fwrite(data, 1, size, f) == size ? 1 : 0;
  });
}

int GetByteLenta(ByteLenta& tape, const std::string& path, const std::string& name,
                 const std::string& tag, unsigned check) {
  // Only a fresh tape is filled, so that loaded data is not lost by accident.
  if (tape.data != nullptr || tape.pos != 0) return 0;
  if (path.empty()) return 0;
  const std::string full = path + name;
  if (tag.size() > 4) return 0;
  std::FILE* f = std::fopen(full.c_str(), "rb");
  if (f == nullptr) return 0;
  // Stays -1 when the seek to the end fails, so the test below catches that case as well as an
  // empty file.
  long length = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
  if (length <= 0 || length > 0x7fffffffL || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return 0;
  }
  tape.MAlloc(static_cast<unsigned>(length), 0);
  if (tape.data == nullptr) {
    std::fclose(f);
    return 0;
  }
  const size_t got = std::fread(tape.data, 1, static_cast<size_t>(length), f);
  std::fclose(f);
  // After a short read the rest is zeroed, because size already covers the full length and malloc
  // left those bytes undefined.
  if (got < static_cast<size_t>(length)) std::memset(tape.data + got, 0, static_cast<size_t>(length) - got);
  tape.pos = 0;
  return check == 0 ? 1 : 0;
}

// ---- count-prefixed blocks and memory runs ----

BinBlok::BinBlok() : startPos(0), count(0) {}

// Writes a 0 as a placeholder and remembers where it stands. After one fwd per record, end writes
// the real count there, so start, the fwd calls and end must run in that order on the same file.
void BinBlok::start(std::FILE* f) {
  count = 0;
  if (f == nullptr) return;
  startPos = static_cast<int>(std::ftell(f));
  IntWrite(0, f);
}

void BinBlok::fwd() { ++count; }

void BinBlok::end(std::FILE* f) {
  if (f == nullptr) return;
  const long here = std::ftell(f);
  std::fseek(f, startPos, SEEK_SET);
  IntWrite(count, f);
  // Goes back behind the last record, so that further writing does not overwrite the block.
  std::fseek(f, here, SEEK_SET);
}

// last is included in the run: with last = first + 4 and n = 3, three of the five ints are
// written. The result counts the values written before the first failure.
int IntWriteMem(const int* first, const int* last, std::FILE* f, int n) {
  if (first == nullptr || last == nullptr || f == nullptr) return 0;
  int k = 0;
  for (const int* p = first; p <= last && k < n; ++p, ++k) {
    if (IntWrite(*p, f) != 4) break;
  }
  return k;
}

int IntReadToMem(int* first, int* last, std::FILE* f, int n) {
  if (first == nullptr || last == nullptr || f == nullptr) return 0;
  int k = 0;
  for (int* p = first; p <= last && k < n; ++p, ++k) {
    if (!IntRead(*p, f)) break;
  }
  // Tells how many ints were really filled; on a short file the elements after the failing one
  // keep their old contents.
  return k;
}

int FloWriteMem(const float* first, const float* last, std::FILE* f, int n) {
  if (first == nullptr || last == nullptr || f == nullptr) return 0;
  int k = 0;
  for (const float* p = first; p <= last && k < n; ++p, ++k) {
    if (FloWrite(*p, f) != 4) break;
  }
  return k;
}

int FloReadToMem(float* first, float* last, std::FILE* f, int n) {
  if (first == nullptr || last == nullptr || f == nullptr) return 0;
  int k = 0;
  for (float* p = first; p <= last && k < n; ++p, ++k) {
    if (!FloRead(*p, f)) break;
  }
  return k;
}
