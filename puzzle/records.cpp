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
}  // namespace

namespace {
// The table file whole; keepBak moves the old file to path + "_bak".
int SaveTable(const std::string& path, int keepBak) {
  // FileReplace logs a failure; the old file stays.
  return FileReplace(path, [](std::FILE* f) {
    int ok = IntWrite(1, f) == 4 && IntWrite(kRecFileMarker, f) == 4;
    ok = ok && AchZelPole1.AddTableToFile(f) == 1;
    return ok && IntWrite(Rand2(1, 6), f) == 4 && IntWrite(Rand2(1, 6), f) == 4 ? 1 : 0;
  }, keepBak);
}
}  // namespace

int Zel_SaveAchTable(const std::string& path) { return SaveTable(path, 0); }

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
    // A damaged file is kept beside the new one as path + "_bak".
    const int damaged = tape.size > 0;
    if (damaged) LogInfo("\n Zel_LoadAchTable: the damaged file is kept as %s_bak\n", path.c_str());
    SaveTable(path, damaged);
  } else {
    AchZelPole1.UpdateTBufs_RecTable(5, AchTabGTBufN, 1);
  }
  Zel_AchTableIsLoad = 1;
}
