// Reads a picture list file for the generators: three header lines, then four
// lines per picture (slot, file name, archive, mip mode). Header only.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace picturelist {

inline std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

struct Entry {
  int slot;
  std::string name;
  int mip;
};

// Appends the entries in list order; 0 when the file does not open.
inline int Read(const std::string& path, std::vector<Entry>& out) {
  std::ifstream f(path.c_str(), std::ios::binary);
  if (!f) return 0;
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(Trim(l));
  for (size_t i = 3; i + 3 < lines.size(); i += 4)
    out.push_back({std::atoi(lines[i].c_str()), lines[i + 1], std::atoi(lines[i + 3].c_str())});
  return 1;
}

}  // namespace picturelist
