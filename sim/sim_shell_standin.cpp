// STAND-INS for the simulation's records (see sim_shell_standin.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <string>

#include "app/mainloop.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "sim/sim.h"

// Builds a table of value lines and fills a run of its rows from a text stream. The constructor
// fixes the size; _Load then checks the run named in the file against it before writing, and gives
// 0 on a failure.
t_LineZna::t_LineZna() { ClearAll(); }
void t_LineZna::ClearAll() {
  for (int& v : mI) v = 0;
  for (float& v : mF) v = 0;
}

t_MasLineZna::t_MasLineZna(unsigned short count) : Count(0), mRows(nullptr), Loaded(0) {
  if (count == 0 || count > 3000) return;
  // One extra, because rows are numbered 0 to Count.
  mRows = new (std::nothrow) t_LineZna[count + 1];
  if (mRows == nullptr) {
    Main_Done = 1;
    return;
  }
  Count = count;
  Loaded = 1;
}
t_MasLineZna::~t_MasLineZna() { delete[] mRows; }

namespace {
void SkipLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }
}  // namespace

int t_MasLineZna::_Load(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogInfo("\n t_MasLineZna::_Load: cannot open %s\n", path);
    return 0;
  }
  SkipLine(in);
  int first = 0, n = 0;
  in >> first >> n;
  SkipLine(in);
  if (!in || n <= 0) return 0;
  if (first < 0) first = 0;
  // With Count 10 there are 11 rows, so first 5 with n 6 ends at row 10 and is accepted.
  if (mRows == nullptr || first + n > Count + 1) {
    LogInfo("\n t_MasLineZna::_Load: rows %d..%d do not fit the table (%s)\n", first,
            first + n - 1, path);
    return 0;
  }
  for (int r = first; r < first + n; ++r) {
    SkipLine(in);
    SkipLine(in);
    t_LineZna& row = mRows[r];
    for (int& v : row.mI) in >> v;
    SkipLine(in);
    for (float& v : row.mF) in >> v;
    SkipLine(in);
    // Tested before the two trailing lines, so the last row may lack them; rows read before a
    // failure stay changed.
    if (!in) {
      LogInfo("\n t_MasLineZna::_Load: %s cut short at row %d\n", path, r);
      return 0;
    }
    SkipLine(in);
    SkipLine(in);
  }
  return 1;
}
