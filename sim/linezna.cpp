// Value lines: the table, its text-file loader and the per-frame effects.
#include <fstream>
#include <new>
#include <string>

#include "app/mainloop.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

// Holds numbered rows of effect parameters, fills them from a text file and applies them to
// figures. The table is allocated once by its constructor, and _Load only fills rows that already
// exist, so an empty table refuses every file. EffFromMasLineZna::TryEff looks a row up and lets
// integer 0 choose the effect, which reads the remaining values as switches and rates. Cleared
// rows have type 0 and therefore do nothing.
t_LineZna::t_LineZna() { ClearAll(); }

void t_LineZna::ClearAll() {
  for (int& v : mI) v = 0;
  for (float& v : mF) v = 0;
}

namespace {
void SkipLine(std::istream& in) {
  std::string line;
  StreamReadLine(in, line);
}
}  // namespace

int t_LineZna::ReadBlockFileStream(std::istream& in) {
  for (int& v : mI) in >> v;
  SkipLine(in);
  for (float& v : mF) in >> v;
  SkipLine(in);
  // A failed stream stays failed, so this one test covers all 32 values read above.
  return in.fail() ? 0 : 1;
}

t_MasLineZna::t_MasLineZna(unsigned short count) : Count(0), mRows(nullptr), Loaded(0) {
  // A count outside 1 to 3000 leaves a valid but empty table. Otherwise one row more than the
  // count is allocated, because rows 0 and count both exist.
  if (count < t_MasLineZna__slot_LastMin || count > t_MasLineZna__slot_LastMax) return;
  mRows = new (std::nothrow) t_LineZna[count + 1];
  if (mRows == nullptr) {
    Main_Done = 1;
    return;
  }
  Count = count;
  Loaded = 1;
}

t_MasLineZna::~t_MasLineZna() { delete[] mRows; }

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
  if (in.fail() || n <= 0) {
    LogInfo("\n t_MasLineZna::_Load: no rows in %s\n", path);
    return 0;
  }
  // A negative start is read as row 0. With Count 10 and first 8, up to 3 rows fit: 8, 9 and 10.
  if (first < 0) first = 0;
  // n > Count + 1 - first, kept apart so huge numbers cannot wrap the sum
  if (mRows == nullptr || first > Count || n > Count + 1 - first) {
    LogInfo("\n t_MasLineZna::_Load: %d rows from row %d do not fit the table (%s)\n", n, first,
            path);
    return 0;
  }
  for (int r = first; r < first + n; ++r) {
    SkipLine(in);
    SkipLine(in);
    if (!mRows[r].ReadBlockFileStream(in)) {
      LogInfo("\n t_MasLineZna::_Load: %s cut short at row %d\n", path, r);
      return 0;
    }
    // The stream is not tested after these two lines, so the last row may lack them; for an
    // earlier row the next block would fail.
    SkipLine(in);
    SkipLine(in);
  }
  return 1;
}

int EffFromMasLineZna::TryEff(t_Fgr* fgr, int row) {
  if (fgr == nullptr) return 0;
  t_LineZna* z = MasLineZna.Get__slot_p(row);
  if (z == nullptr) return 0;
  switch (z->mI[0]) {
    case 50: frm_50(fgr, z); return 1;
    case 51: frm_51(fgr, z); return 1;
    case 72: frm_72(fgr, z); return 1;
    case 73: frm_73(fgr, z); return 1;
    case 74: frm_74(fgr, z); return 1;
    default: return 0;
  }
}

void EffFromMasLineZna::frm_50(t_Fgr* f, t_LineZna* z) {
  if (z == nullptr) return;
  // Two switches of 1 store 2, and two zeros turn the scroll off for the figure.
  f->n[n_Fgr_UseTex1Tral] = z->iG(1) + z->iG(2);
  if (z->iG(1) != 0)
    TralFloRing(zn::FrT(z->fG(0)), z->fG(1), f->nf[nf_Fgr_Tex1TralX], z->fG(2));
  if (z->iG(2) != 0)
    TralFloRing(zn::FrT(z->fG(3)), z->fG(4), f->nf[nf_Fgr_Tex1TralY], z->fG(5));
}

void EffFromMasLineZna::frm_51(t_Fgr*, t_LineZna*) {}

void EffFromMasLineZna::frm_72(t_Fgr* f, t_LineZna* z) {
  if (z == nullptr) return;
  if (z->iG(2) != 0) FloAddRang360(f->nf[nf_Fgr_RotY], zn::FrT(z->fG(1)));
  if (z->iG(1) != 0) FloAddRang360(f->nf[nf_Fgr_DkrRotX], zn::FrT(z->fG(0)));
  if (z->iG(3) != 0) FloAddRang360(f->nf[nf_Fgr_DkrRotZ], zn::FrT(z->fG(2)));
  // Only the turn about Y is reported as a move, and only after the angle has changed.
  if (z->iG(2) != 0) FgrUpd_Sbor::OnActMoving_TryAdmin(f);
}

void EffFromMasLineZna::frm_73(t_Fgr* f, t_LineZna* z) {
  if (z == nullptr) return;
  // The value is shared, so all figures using the same choice bob in step. Choices other than 1
  // and 2 leave the figure as it is.
  if (z->iG(1) == 1) f->nf[nf_Fgr_DkrTY] = Dekor_UpDn1.value;
  if (z->iG(1) == 2) f->nf[nf_Fgr_DkrTY] = Dekor_UpDn2.value;
}

void EffFromMasLineZna::frm_74(t_Fgr* f, t_LineZna* z) {
  if (z == nullptr) return;
  if (z->iG(1) == 1) f->nf[nf_Fgr_DkrSY] = Dekor_Sc1.value;
  if (z->iG(1) == 2) f->nf[nf_Fgr_DkrSY] = Dekor_Sc2.value;
}
