// Character-stream reading of the picture, material and render-state lists.
#pragma once
#include <string>

// Whole file as text; 0 when it does not open.
int ReadTextFile(const std::string& path, std::string& out);

struct TextScan {
  const std::string& s;
  size_t p = 0;

  explicit TextScan(const std::string& text) : s(text) {}

  // Up to the next line end, which is dropped (a trailing CR too); 0 at the end.
  int restOfLine(std::string* line);
  // Exactly one character, a CRLF counting as one; 0 at the end.
  int consumeOne();
  // A decimal integer within [lo, hi] after blanks and line ends; 0 when
  // there is none or it is out of range.
  int readInt(long lo, long hi, long& v);
  int readFloat(float& v);

 private:
  void skipBlanks();
};
