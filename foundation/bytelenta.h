// Byte tape: a growable little-endian byte buffer with one read/write position.
#pragma once
#include <cstdio>
#include <string>

// Stored data is little-endian; a big-endian host swaps each value.
inline void leSwap(void* p, int n) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  unsigned char* b = static_cast<unsigned char*>(p);
  for (int i = 0; i < n / 2; ++i) {
    const unsigned char t = b[i];
    b[i] = b[n - 1 - i];
    b[n - 1 - i] = t;
  }
#else
  (void)p;
  (void)n;
#endif
}

struct ByteLenta {
  unsigned char* data;  // owned, malloc'd; null when empty
  int pos;              // read/write offset, 0 <= pos <= size
  unsigned size;        // bytes in the buffer (exactly its length)

  ByteLenta();
  ByteLenta(const ByteLenta& other);
  ByteLenta& operator=(const ByteLenta& other);
  ~ByteLenta();

  void Sbros();
  // New buffer of n bytes, pos 0. reset = 0 does nothing when a buffer exists.
  void MAlloc(unsigned n, short reset);
  // Room for n bytes at pos (grows to exactly pos + n).
  void Add(int n);
  // Keeps the first n bytes; n <= 0 empties the tape.
  void DeleteTailFrom(int n);
  // pos = size - 1 and that value; -1 for an empty tape.
  int SetLastPos();

  // Typed reads at pos; past the end: 0 and pos unchanged.
  int ByteRead(short advance);
  int ShortRead(short advance);
  int UShortRead(short advance);
  int IntRead(short advance);
  unsigned UIntRead(short advance);
  float FloRead(short advance);
  double DblRead(short advance);

  // Element reads at byte offset i * width; 0 outside the tape or for i < 0.
  int AnByteRead(int i) const;
  int AnShortRead(int i) const;
  int AnUShortRead(int i) const;
  int AnIntRead(int i) const;
  unsigned AnUIntRead(int i) const;
  float AnFloRead(int i) const;
  double AnDblRead(int i) const;

  // Typed writes at pos; grow = 0 drops a write past the end.
  void ByteWrite(unsigned char v, short grow);
  void ShortWrite(short v, short grow);
  void UShortWrite(unsigned short v, short grow);
  void IntWrite(int v, short grow);
  void UIntWrite(unsigned v, short grow);
  void FloWrite(float v, short grow);
  void DblWrite(double v, short grow);

  // Copies n bytes at pos into dst; 0 and nothing copied when n < 0 or
  // the bytes do not lie inside the tape.
  int BlokRead(void* dst, int n, int advance);
  // Copies bytes (from pos, or from 0 with fromStart) into dst at dst's pos,
  // cut to dst's room; neither pos moves.
  void CopyTo(ByteLenta* dst, int n, int fromStart) const;
  // Appends other's bytes; pos unchanged.
  void AddOtherBL(const ByteLenta* other);
  // The tape becomes a's bytes followed by b's, pos 0.
  void HoldSqvMix(const ByteLenta& a, const ByteLenta& b);
  // Random floats (kind 3) from start over n bytes.
  void FillRand(int kind, int start, int n);
  // Writes bytes to a file through BinFileWrite; bytes written or 0.
  int SaveToFile(const std::string& path, int backupMode, int n, int fromStart) const;
  // Writes the whole tape as path by FileReplace: 1 when it landed whole, 0
  // (logged, the old file kept) otherwise.
  int ReplaceFile(const std::string& path) const;

 private:
  int readBytes(void* out, int n, short advance);
  int readAt(void* out, int i, int n) const;
  void writeBytes(const void* in, int n, short grow);
};

ByteLenta operator+(const ByteLenta& a, const ByteLenta& b);

// Loads file path + name whole into an empty tape; 1 or 0.
int GetByteLenta(ByteLenta& tape, const std::string& path, const std::string& name,
                 const std::string& tag, unsigned check);

// Count-prefixed block in a binary file.
struct BinBlok {
  int startPos;  // file offset of the count field
  int count;   // items written so far
  BinBlok();
  void start(std::FILE* f);
  void fwd();
  void end(std::FILE* f);
};

// Writes/reads int32 or float32 values first..last (last included), at most n.
int IntWriteMem(const int* first, const int* last, std::FILE* f, int n);
int IntReadToMem(int* first, int* last, std::FILE* f, int n);
int FloWriteMem(const float* first, const float* last, std::FILE* f, int n);
int FloReadToMem(float* first, float* last, std::FILE* f, int n);
