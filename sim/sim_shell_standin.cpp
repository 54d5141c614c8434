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

t_Car::t_Car() : mI(new int[IntKlv]()), mF(new float[FloKlv]()), n(mI), nf(mF) {
  State[0] = State[1] = State[2] = 0;
}
t_Car::~t_Car() {
  delete[] mI;
  delete[] mF;
}

int t_Car::LoadFromTxt(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line;
  StreamReadLine(in, line);
  for (int i = 0; i < IntKlv && StreamReadLine(in, line); ++i) mI[i] = std::atoi(line.c_str());
  for (int i = 0; i < FloKlv && StreamReadLine(in, line); ++i)
    mF[i] = static_cast<float>(std::atof(line.c_str()));
  mI[0] = 1;
  return 1;
}

void t_Car::CopyTo(t_Car& dst) const {
  if (&dst == this) return;
  std::memcpy(dst.mI, mI, sizeof(int) * IntKlv);
  std::memcpy(dst.mF, mF, sizeof(float) * FloKlv);
}

int t_Car::isUporGear() const {
  const int g = n[3];
  if (g < 1 || g > 3) return 0;
  return nf[1] > nf[9 + g] - 2 * nf[14] ? 1 : 0;
}

t_LineZna::t_LineZna() { ClearAll(); }
void t_LineZna::ClearAll() {
  for (int& v : mI) v = 0;
  for (float& v : mF) v = 0;
}

t_MasLineZna::t_MasLineZna(unsigned short count) : Count(0), mRows(nullptr), Loaded(0) {
  if (count == 0 || count > 3000) return;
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
    if (!in) {
      LogInfo("\n t_MasLineZna::_Load: %s cut short at row %d\n", path, r);
      return 0;
    }
    SkipLine(in);
    SkipLine(in);
  }
  return 1;
}

tFgrOporPointers::tFgrOporPointers()
    : StandIn_LastAdd(nullptr), StandIn_LastUse(nullptr), StandIn_LastAddSlot(0),
      StandIn_LastUseSlot(0), resetKlv(0) {
  std::memset(mOP, 0, sizeof mOP);
}
void tFgrOporPointers::ResetOpor() { ++resetKlv; }

int tFgrOporPointers::Add(int slot, t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  StandIn_LastAdd = fgr;
  StandIn_LastAddSlot = slot;
  return 1;
}

int tFgrOporPointers::Use(int slot, t_Fgr* fgr) {
  if (fgr == nullptr) return 0;
  StandIn_LastUse = fgr;
  StandIn_LastUseSlot = slot;
  return 1;
}

void tFgrOporPointers::Load_FgrOP2Flo(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string line;
  StreamReadLine(in, line);
  for (int i = 0; i < 401 && StreamReadLine(in, line); ++i) {
    float a = 0, b = 0;
    if (std::sscanf(line.c_str(), "%f %f", &a, &b) == 2) {
      mOP[i][0] = a;
      mOP[i][1] = b;
    }
  }
}
