// Level collection files: the block and the older form, saving with backup,
// loading, and the passes over freshly loaded collections.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/arena.h"
#include "world/fgrfile.h"
#include "world/kubcolor.h"
#include "world/lineika.h"
#include "world/placement.h"

namespace fs = std::filesystem;

namespace {

// Writes figure collections to their folders, reads them back and runs the passes that follow a
// load. A save first writes every collection into a ".part" folder, and only when all are whole
// moves the old folders to backups and the new ones into place; a failure undoes them all. A load
// empties the slots, reads a header of three numbers and takes the block or the older form by the
// second of them. Flyers are enlarged on load outside stage 7, and saving reverses that.
// AfterLoadSwapProc has to run before ShadowPolyOptima, which uses up the switched-off marks it
// sets.
const int kOldFormFirst = 12;
// Loading takes any second number other than speFlagBlockFgr for the older form, so this value
// must stay different from that one.
const unsigned kOldFormMark = 111;

// Flyers keep their stored size in stage 7 (the stage argument, or the live
// stage for a path of the caller's).
int FlyerAtStoredSize(int stage) { return (stage > 0 ? stage : ArenV[1].EtapNom) == 7; }

// The stored value of a size the load step tripled. A value written this
// way comes back from fl(3 s) / 3 unchanged, so save -> load -> save repeats.
inline float UndoTimes3(float v) { return v / WarFly_Modif_kf; }

// A flyer as it was before the load step enlarged it.
void UndoFlyerLoadStep(t_Fgr& f) {
  f.obb.SetHalfs(mV3(UndoTimes3(f.obb.gbr.x), UndoTimes3(f.obb.gbr.y), UndoTimes3(f.obb.gbr.z)));
  f.box.SetHalfs(UndoTimes3(f.box.hx), UndoTimes3(f.box.hy), UndoTimes3(f.box.hz));
  f.nf[nf_Fgr_FreeRadius] = UndoTimes3(f.nf[nf_Fgr_FreeRadius]);
  // The load step multiplies these fields by its factor plus one, so a factor of 3 needs a
  // division by 4 here. Change this together with WarFly_Modif_OnLoad.
  const float k = WarFly_Modif_kf + 1;
  for (int i = nf_Fgr_DkrSX; i <= nf_Fgr_DkrSZ; ++i) f.nf[i] /= k;
}

// The numbers come by value, so the in-place byte swap touches only copies. The 12 bytes are the
// header that _Load reads back as three numbers.
int WriteInts(std::FILE* f, int a, unsigned b, int c) {
  unsigned char buf[12];
  leSwap(&a, 4);
  leSwap(&b, 4);
  leSwap(&c, 4);
  std::memcpy(buf, &a, 4);
  std::memcpy(buf + 4, &b, 4);
  std::memcpy(buf + 8, &c, 4);
  return FgrFileWrite(buf, sizeof buf, f);
}

// Flyers saved as they were stored: the load step's enlargement undone.
int SaveFigure(t_Fgr& src, int stored, std::FILE* f, const std::string& file) {
  if (src.n[n_Fgr__Wrk] != wrk_WarFly || stored)
    return f != nullptr ? src.SaveBin_AddToFile(f) : src.SaveBin(file);
  // The sizes are undone on a copy, since the live flyer must stay enlarged after the save.
  t_Fgr copy = src;
  UndoFlyerLoadStep(copy);
  const int ok = f != nullptr ? copy.SaveBin_AddToFile(f) : copy.SaveBin(file);
  // Saving works on the copy, so its value of this field is carried back to the live figure, as if
  // that had been saved directly.
  src.n[n_Fgr_Uchot] = copy.n[n_Fgr_Uchot];
  return ok;
}

// The live figures of c into the fresh folder dir, in block form or the
// older one; 1 when every file landed whole.
int WriteCollection(Fgr_xLineika& c, const std::string& dir, int stage, int block) {
  const std::string zaglav = dir + "/" + ctZaglavName;
  const int stored = FlyerAtStoredSize(stage);
  // Numbers only the live figures, so gaps close on saving: live slots 0, 2 and 5 are stored as 0,
  // 1 and 2 and load into those slots.
  int seq = 0;
  if (block) {
    std::FILE* f = std::fopen(zaglav.c_str(), "wb");
    if (f == nullptr) return 0;
    // The count goes in before the entries, and the loader reads that many, so LiveKlv has to
    // agree with the status test in the loop.
    int ok = WriteInts(f, FgrBlock_First, speFlagBlockFgr, c.LiveKlv());
    // The slots run from 0 to capacity inclusive, one more than capacity says.
    for (int i = 0; ok && i <= c.capacity; ++i) {
      t_Fgr& src = c.fgr[i];
      if (src.n[n_Fgr_Status] == 0) continue;
      int s = seq++;
      leSwap(&s, 4);
      // An entry is a four-byte mark, a four-byte number and the record. The chain stops at the
      // first failed write, and the loop then ends through ok.
      ok = Fgr_xLineika::speMetFgrInFile(&src, f) && FgrFileWrite(&s, 4, f) &&
           SaveFigure(src, stored, f, "");
    }
    // The flush stands before ok so that it runs even after a failed write; in the next line
    // fclose comes first for the same reason. An error reported by either fails the save.
    ok = FileFlushSync(f) && ok;
    return std::fclose(f) == 0 && ok;
  }
  for (int i = 0; i <= c.capacity; ++i) {
    t_Fgr& src = c.fgr[i];
    // The older form gives each live figure its own file, named by its number. The header follows
    // after the loop, when seq holds the final count.
    if (src.n[n_Fgr_Status] != 0 && !SaveFigure(src, stored, nullptr, dir + "/" + std::to_string(seq++)))
      return 0;
  }
  ByteLenta tape;
  tape.IntWrite(kOldFormFirst, 1);
  tape.UIntWrite(kOldFormMark, 1);
  tape.IntWrite(seq, 1);
  std::FILE* f = std::fopen(zaglav.c_str(), "wb");
  if (f == nullptr) return 0;
  int ok = FgrFileWrite(tape.data, tape.size, f);
  ok = FileFlushSync(f) && ok;
  return std::fclose(f) == 0 && ok;
}

// The backup name of a collection folder.
std::string BakName(const std::string& folder) {
  // The random part keeps two backups taken at the same clock value from usually getting the same
  // name.
  const long long stamp = 10LL * sysTime() + Rand2(1, 500);
  return folder + "_BAK_" + SysDateString(1000, 0) + "_" + std::to_string(stamp);
}

// One collection of a save: written whole into "<folder>.part" beside its
// place, then put in place with the old folder moved to its backup; Undo
// puts the old folder back after a later collection failed.
struct CollectionSave {
  Fgr_xLineika* c;
  // An empty backup means that no old folder was moved aside, so there is nothing to put back.
  std::string dir, part, backup;
  bool placed = false;

  int Write(int stage, int block) {
    part = dir + ".part";
    std::error_code ec;
    fs::remove_all(part, ec);  // left by a save that did not finish
    // create_directories returns true only when it made the folder. If an old ".part" could not be
    // removed, the save fails here and does not mix old and new files.
    return fs::create_directories(part, ec) && WriteCollection(*c, part, stage, block);
  }
  int Place() {
    if (!Fgr_xLineika::Run_BakSys(dir, &backup)) return 0;
    std::error_code ec;
    // An old folder without a readable file goes aside too, or is dropped when empty.
    if (backup.empty() && fs::exists(fs::symlink_status(dir, ec))) {
      // Either way the name dir must be free before the rename below, which cannot replace a
      // folder that has files in it.
      if (fs::is_directory(dir, ec) && fs::is_empty(dir, ec)) fs::remove(dir, ec);
      else if (!FolderMoveAside(dir, BakName(dir), &backup)) return 0;
    }
    FolderSyncOf(part + "/" + ctZaglavName);  // the new files' names last
    if (std::rename(part.c_str(), dir.c_str()) != 0) {
      LogInfo("\n Error: %s could not be moved to %s\n", part.c_str(), dir.c_str());
      // The old folder is already aside at this point, so it is brought back at once; placed stays
      // false and Undo will only delete the ".part" folder.
      PutBackup();
      return 0;
    }
    FolderSyncOf(dir);
    placed = true;
    return 1;
  }
  void PutBackup() {
    if (!backup.empty() && std::rename(backup.c_str(), dir.c_str()) != 0)
      LogInfo("\n Error: backup %s could not be restored to %s\n", backup.c_str(), dir.c_str());
    // Forgetting the name keeps a later call from trying to restore the same backup twice.
    backup.clear();
  }
  void Undo() {
    std::error_code ec;
    // The new folder has to give up the name before the backup can return to it. It goes back to
    // ".part", which is deleted at the end, or is deleted on the spot if the rename fails.
    if (placed && std::rename(dir.c_str(), part.c_str()) != 0) fs::remove_all(dir, ec);
    if (placed) PutBackup();
    placed = false;
    fs::remove_all(part, ec);
  }
};

}  // namespace

std::string Fgr_xLineika::LevelFolder(int stage, const std::string& path) const {
  // A positive stage wins over path: stage 3 gives "lvl/e3/" and the name. With neither a stage
  // nor a path the result is empty, which the callers take as no place to save or load.
  if (stage > 0) return "lvl/e" + std::to_string(stage) + "/" + name;
  if (path.empty()) return std::string();
  return path + "/" + name;
}

int Fgr_xLineika::speMetFgrInFile(const t_Fgr* f, std::FILE* file) {
  if (f == nullptr || file == nullptr) return 0;
  // The mark is "!!!#" for ordinary figures. A lap gate with a positive n_Fgr_u2 gets "Lap" and
  // then 1, 2 or, for higher values, a double quote. The loader skips these bytes without checking
  // them.
  char m[4] = {'!', '!', '!', '#'};
  const int u2 = f->n[n_Fgr_u2];
  if (f->n[n_Fgr__Wrk] == wrk_LapGate && u2 > 0) {
    m[0] = 'L';
    m[1] = 'a';
    m[2] = 'p';
    m[3] = u2 == 1 ? '1' : u2 == 2 ? '2' : '\x22';
  }
  return FgrFileWrite(m, 4, file);
}

int Fgr_xLineika::Run_BakSys(const std::string& folder, std::string* backup) {
  if (backup != nullptr) backup->clear();
  // Without a readable header there is nothing to back up, and that counts as success. A caller
  // tells the two cases apart by whether the backup name is empty.
  if (!FileReadable(folder + "/" + ctZaglavName)) return 1;
  return FolderMoveAside(folder, BakName(folder), backup);
}

int SaveLevelCollections(Fgr_xLineika* const* colls, int n, int stage, const std::string& path,
                         int block) {
  std::vector<CollectionSave> runs;
  // All collections are checked before the first file is written, so a null collection or a
  // missing folder name refuses the whole save with the disk untouched.
  for (int i = 0; i < n; ++i) {
    Fgr_xLineika* c = colls[i];
    const std::string dir = c != nullptr ? c->LevelFolder(stage, path) : std::string();
    if (dir.empty() || c->fgr == nullptr) return 0;
    // An empty collection without a file is skipped. One that still has a file is saved with a
    // count of zero, otherwise its old figures would come back at the next load.
    if (c->LiveKlv() == 0 && !FileReadable(dir + "/" + ctZaglavName)) continue;
    runs.push_back(CollectionSave{c, dir, "", "", false});
  }
  // The value runs.size() stands for no failure; any smaller value is the index of the collection
  // that failed and stops both loops.
  size_t failed = runs.size();
  // Every write finishes before the first Place, so a full disk, for example, is met while the old
  // folders are still where they were.
  for (size_t i = 0; failed == runs.size() && i < runs.size(); ++i)
    if (!runs[i].Write(stage, block)) failed = i;
  for (size_t i = 0; failed == runs.size() && i < runs.size(); ++i)
    if (!runs[i].Place()) failed = i;
  if (failed == runs.size()) return 1;
  // Undo runs for every collection, including those never reached, for which it only removes a
  // ".part" folder. The test i-- > 0 lets the unsigned index count down to 0 and stop.
  for (size_t i = runs.size(); i-- > 0;) runs[i].Undo();
  LogInfo("\n Error: saving %s failed, the previous files stay\n", runs[failed].dir.c_str());
  for (size_t i = 0; i < runs.size(); ++i)
    if (i != failed) LogInfo(" %s stays as before\n", runs[i].dir.c_str());
  return 0;
}

namespace {

// One collection on its own; 0 when it has no live figure and no file.
int SaveAlone(Fgr_xLineika& c, int stage, const std::string& path, int block) {
  if (c.fgr == nullptr) return 0;
  const std::string dir = c.LevelFolder(stage, path);
  // The shared save would skip a collection with nothing to store and report success, so that case
  // is caught here to return 0.
  if (dir.empty() || (c.LiveKlv() == 0 && !FileReadable(dir + "/" + ctZaglavName))) return 0;
  Fgr_xLineika* one = &c;
  return SaveLevelCollections(&one, 1, stage, path, block);
}

}  // namespace

int Fgr_xLineika::_Save_Block(int stage, const std::string& path) {
  return SaveAlone(*this, stage, path, 1);
}

int Fgr_xLineika::_Save(int stage, const std::string& path) {
  return SaveAlone(*this, stage, path, 0);
}

namespace {

// Why the figure file did not load.
std::string WhyNotLoaded(const std::string& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  // Any failure to get the size is reported as missing, including a file that exists but cannot be
  // examined.
  if (ec) return "is missing";
  if (size < static_cast<std::uintmax_t>(FgrRecord_Size))
    return "is " + std::to_string(size) + " bytes, a record is " + std::to_string(FgrRecord_Size);
  return "is refused (its counts are wrong)";
}

}  // namespace

int Fgr_xLineika::_Load(int stage, const std::string& path) {
  lostOnLoad = 0;
  if (fgr == nullptr) return 0;
  // The slots are emptied before the file is looked at, so a failed load leaves no figures of the
  // previous level behind.
  ClearSlots();
  // The loaded slots come to life without claims.
  struct CountOnExit {
    // The destructor raises kindChanges on every return from here on, failed loads included,
    // because the slots have already changed.
    unsigned& n;
    ~CountOnExit() { ++n; }
  } counted{kindChanges};
  const std::string dir = LevelFolder(stage, path);
  if (dir.empty()) return 0;
  ByteLenta tape;
  if (!GetByteLenta(tape, dir + "/", ctZaglavName, "", 0)) return 0;
  if (tape.size < 12) {
    LogInfo("\n Error: %s/%s is too short (%u bytes)\n", dir.c_str(), ctZaglavName.c_str(),
            tape.size);
    return 0;
  }
  // The first number is read only to move past it; the form is decided by the mark that follows.
  tape.IntRead(1);
  const unsigned mark = tape.UIntRead(1);
  const int count = tape.IntRead(1);
  const int stored = FlyerAtStoredSize(stage);
  const int room = capacity + 1;
  if (count < 0) {
    LogInfo("\n Error: %s/%s holds a count of %d\n", dir.c_str(), ctZaglavName.c_str(), count);
    return 0;
  }
  // With a capacity of 99 there are 100 slots, so a count of 120 loads 100 figures and sets
  // lostOnLoad to 20.
  const int klv = count < room ? count : room;
  if (count > room) {
    LogInfo("\n Error: %s/%s lists %d figures, the collection has %d slots; the rest is skipped\n",
            dir.c_str(), ctZaglavName.c_str(), count, room);
    lostOnLoad = count - room;
  }
  if (mark == speFlagBlockFgr) {
    for (int i = 0; i < klv; ++i) {
      // The subtraction is done in signed 64 bits, so a position past the end gives a negative
      // rest and not a huge unsigned one.
      if (static_cast<long long>(tape.size) - tape.pos < FgrBlock_EntrySize) {
        LogInfo("\n Error: %s/%s ends inside entry %d of %d\n", dir.c_str(),
                ctZaglavName.c_str(), i, count);
        lostOnLoad = count - i;
        return 0;
      }
      // Steps over the mark and number in front of the record, so the slot comes from the order in
      // the file and not from the stored number.
      tape.pos += FgrBlock_EntrySize - FgrRecord_Size;
      if (!fgr[i].LoadBin_ReadLenta(tape, -1)) {
        if (org2n[org2::LogOnLoadFgr])
          LogInfo(" \n \321\341\356\351 \361\367\350\362\352\350 \341\353\356\352\340 "
                  "\364\350\343\363\360 (Fgr# %d) ( %s sbor for Level %d) ",
                  i, name.c_str(), stage);
        LogInfo("\n Error: %s/%s: entry %d of %d is refused (its counts are wrong)\n",
                dir.c_str(), ctZaglavName.c_str(), i, count);
        // Entries have no separate files to go on with, so the block load stops here and keeps the
        // slots already read. Refusing entry 7 of 10 loses 3: 7, 8 and 9. Counting from count also
        // covers figures beyond the last slot.
        lostOnLoad = count - i;
        return 0;
      }
      if (!stored) WarFly_Modif_OnLoad(i, WarFly_Modif_kf);
    }
  } else {
    const int kNamed = 8;  // files named one by one; the rest only counted
    int lost = 0;
    for (int i = 0; i < klv; ++i) {
      const std::string file = dir + "/" + std::to_string(i);
      if (!fgr[i].LoadBin(file, "")) {
        // A figure file that fails costs only its own slot. Status 0 makes the later passes step
        // over it, and the following files keep their slot numbers.
        fgr[i].n[n_Fgr_Status] = 0;
        fgr[i].n[n_Fgr_Active] = 0;
        if (org2n[org2::LogOnLoadFgr])
          LogInfo(" \n \315\345\362 \364\340\351\353\340 %d ( %s sbor for Level %d) ", i,
                  name.c_str(), stage);
        if (++lost <= kNamed)
          LogInfo("\n Error: figure file %s %s; that figure is left out\n", file.c_str(),
                  WhyNotLoaded(file).c_str());
        continue;
      }
      if (!stored) WarFly_Modif_OnLoad(i, WarFly_Modif_kf);
    }
    if (lost > 0)
      LogInfo("\n Error: %s: %d of the %d figure files listed in %s do not load\n", dir.c_str(),
              lost, klv, ctZaglavName.c_str());
    // Added to the value so far, which may already hold the figures that had no slot.
    lostOnLoad += lost;
  }
  return 1;
}

void Fgr_xLineika::WarFly_Modif_OnLoad(int slot, float k) {
  if (fgr == nullptr || slot < 0 || slot > capacity) return;
  t_Fgr& f = fgr[slot];
  if (f.n[n_Fgr__Wrk] != wrk_WarFly) return;
  f.AllGab_Mult(k);
  // These fields grow by k + 1 while the sizes grow by k; UndoFlyerLoadStep relies on exactly this
  // pair of factors.
  for (int i = nf_Fgr_DkrSX; i <= nf_Fgr_DkrSZ; ++i) f.nf[i] *= k + 1;
}

// ---- after-load passes ----

void Fgr_xLineika::AfterLoadSwapProc() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr& f = fgr[i];
    const int swap = f.n[n_Fgr_SpecSwap];
    if (f.n[n_Fgr_Status] <= 0) continue;
    // A mark stored by an earlier save belongs to that run's options.
    if (f.n[n_Fgr_Err] == Fgr_ErrSwitchedOff) f.n[n_Fgr_Err] = 0;
    // Stands after the clearing of the old mark, so figures without an exchange code lose a stale
    // mark too.
    if (swap <= 0) continue;
    const int k = f.n[n_Fgr__Wrk];
    // Only the three cube kinds join the colour groups. The codes 1 to 3 and 1034 handled below
    // match no group, so for them this call does nothing.
    if (k == wrk_Kubik || k == wrk_Kubik_Spring || k == wrk_Kubik_Harvi)
      AfterLoadSwapProc_KubClr(&f);
    switch (swap) {
      case 1:
        // The figure stays loaded and is only marked, here and in the next two cases, when the
        // arena has that option off.
        if (ArenV[1].NaviOn == 0) f.n[n_Fgr_Err] = Fgr_ErrSwitchedOff;
        break;
      case 2:
        if (ArenV[1].AntiOn == 0) f.n[n_Fgr_Err] = Fgr_ErrSwitchedOff;
        break;
      case 3:
        if (ArenV[1].VragiOn == 0) f.n[n_Fgr_Err] = Fgr_ErrSwitchedOff;
        break;
      case 1034:
        if (k == wrk_LZon) f.n[n_Fgr_u4] = Rand2(70, 210);
        break;
      default: break;
    }
  }
}

void Fgr_xLineika::AfterLoadSwapProc_KubClr(t_Fgr* f) {
  if (f == nullptr) return;
  AfterLoadSwapKub_Collect(f);
}

void Fgr_xLineika::AfterLoadToFgrOpor() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr& f = fgr[i];
    const int c = f.n[n_Fgr_BlendBox];
    // The hundreds give the number passed on, and the last two digits must not both be zero: 305
    // uses 3, while 300 is skipped.
    if (f.n[n_Fgr_Status] > 0 && c > 100 && c % 100 != 0) FgrOpor1.Use(c / 100, &f);
  }
}

void Fgr_xLineika::ShadowPolyOptima() {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr& f = fgr[i];
    if (f.n[n_Fgr_Status] <= 0) continue;
    // The mark keeps the figure out of the shadow polygons for this one pass and is then cleared,
    // so a second call would add the figure.
    if (f.n[n_Fgr_Err] == Fgr_ErrSwitchedOff) {
      f.n[n_Fgr_Err] = 0;
      continue;
    }
    ts_ShadowPoly::opt_ShadowPoly_Add(&f);
    ts_ShadowPoly::opt_ShadowPoly_UpdVerts(&f);
  }
}

void Fgr_xLineika::TrySetFruAll() {
  if (fgr == nullptr) return;
  // Takes any non-zero status, negative ones included, unlike the passes above that want a
  // positive one.
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].n[n_Fgr_Status] != 0) SetOnlyFrustumInfo(&fgr[i]);
}

void Fgr_xLineika::TrySetOporaFruAll(int withFrustum) {
  if (fgr == nullptr) return;
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].n[n_Fgr_Status] != 0) InitFromCode_SetToOpora(&fgr[i], withFrustum);
}
