// The puzzle's records file: int 1, int 977676, the table block, two
// random ints.
#include <cstdio>

#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "menu/menu.h"
#include "puzzle/driver.h"

namespace {
const int kRecFileMarker = 977676;

std::FILE* openRecFile(const std::string& path) { return BinFileWrite(path, "", 1, 0); }
}  // namespace

std::FILE* (*Zel_RecFileOpen)(const std::string& path) = openRecFile;

int Zel_SaveAchTable(const std::string& path) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = Zel_RecFileOpen(tmp);
  if (f == nullptr) {
    LogInfo("\n%s.. Zel_SaveAchTable: cannot open %s, records not written\n", MixDateCh(0, 0, 1),
            tmp.c_str());
    return 0;
  }
  int ok = IntWrite(1, f) == 4 && IntWrite(kRecFileMarker, f) == 4;
  ok = ok && AchZelPole1.AddTableToFile(f) == 1;
  ok = ok && IntWrite(Rand2(1, 6), f) == 4 && IntWrite(Rand2(1, 6), f) == 4;
  ok = ok && std::fflush(f) == 0 && !std::ferror(f);
  ok = (std::fclose(f) == 0) && ok;
  ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(tmp.c_str());
    LogInfo("\n%s.. Zel_SaveAchTable: writing %s failed, old records kept\n", MixDateCh(0, 0, 1),
            path.c_str());
  }
  return ok;
}

void Zel_LoadAchTable(const std::string& path) {
  ByteLenta tape;
  int ok = GetByteLenta(tape, path, "", "0", 0);
  if (ok) {
    tape.IntRead(1);
    tape.UIntRead(1);
    ok = AchZelPole1.ReadTableFromLenta(tape);
  }
  if (!ok) {
    LogInfo("\n%s.. Zel_LoadAchTable: %s missing or damaged, made-up records written\n",
            MixDateCh(0, 0, 1), path.c_str());
    AchZelPole1.MakeFakeAll();
    AchZelPole1.UpdateTBufs_RecTable(5, AchTabGTBufN, 1);
    Zel_SaveAchTable(path);
  } else {
    AchZelPole1.UpdateTBufs_RecTable(5, AchTabGTBufN, 1);
  }
  Zel_AchTableIsLoad = 1;
}
