// The 1072-byte figure record: writer, reader with its fix-ups, and the
// single-file form.
#include "world/fgrfile.h"

#include <cstring>

#include "app/globals.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "game/game.h"
#include "sim/sim.h"
#include "world/fgr.h"

namespace {

// Packs a figure into a fixed little-endian record and unpacks it again, either in a stream of
// records or as a file of its own. EncodeRecord and LoadBin_ReadLenta must go through the fields
// in the same order, since only the two array counts are checked. Link pointers are not stored:
// the reader nulls them and leaves the indices for AfterLoad_UseIDLinks. Record and lap time bytes
// go out through FgrFileWrite, which this budget can make fail; -1 means no limit.
long long gFailAfter = -1;

// Little-endian cursor over a record buffer.
struct RecOut {
  // The cursor has no bounds check, so the buffer must hold the whole record.
  unsigned char* p;
  void I(int v) {
    leSwap(&v, 4);
    std::memcpy(p, &v, 4);
    p += 4;
  }
  void U(unsigned v) {
    leSwap(&v, 4);
    std::memcpy(p, &v, 4);
    p += 4;
  }
  void F(float v) {
    leSwap(&v, 4);
    std::memcpy(p, &v, 4);
    p += 4;
  }
  void V(const mV3& v) {
    F(v.x);
    F(v.y);
    F(v.z);
  }
};

struct RecIn {
  const unsigned char* p;
  int I() {
    int v;
    std::memcpy(&v, p, 4);
    leSwap(&v, 4);
    p += 4;
    return v;
  }
  float F() {
    float v;
    std::memcpy(&v, p, 4);
    leSwap(&v, 4);
    p += 4;
    return v;
  }
  mV3 V() {
    // C++ leaves the order of argument evaluation open, so at most one read may stand among the
    // arguments; the box and obb reads below keep to this too.
    const float x = F();
    const float y = F();
    return mV3(x, y, F());
  }
};

void EncodeRecord(const t_Fgr& f, int header, unsigned char* buf) {
  RecOut o{buf};
  // The header is 1 in a stream and the record size in a single file; the reader skips it.
  o.I(header);
  o.U(0);
  o.I(n_Fgr_Last + 1);
  // A switch-off by this run's stage options is not the figure's own state.
  for (int i = 0; i <= n_Fgr_Last; ++i)
    o.I(i == n_Fgr_Err && f.n[i] == Fgr_ErrSwitchedOff ? 0 : f.n[i]);
  o.I(nf_Fgr_Last + 1);
  for (float v : f.nf) o.F(v);
  o.I(f.logIndex);
  o.F(f.box.x);
  o.F(f.box.y);
  o.F(f.box.z);
  o.F(f.box.hx);
  o.F(f.box.hy);
  o.F(f.box.hz);
  o.V(f.obb.pos);
  o.V(f.obb.gbr);
  o.V(f.obb.base);
  for (const mV3& r : f.obb.m.row) o.V(r);
  o.V(f.vel);
  o.V(f.basePos);
  o.V(f.prevPos);
  for (int v : f.idLink) o.I(v);
}

// A record mark 1..99 becomes "counted, not yet taken".
inline void RaiseUchot(t_Fgr& f) {
  int& u = f.n[n_Fgr_Uchot];
  // A mark of 5 becomes 105, which a second save leaves alone. The figure itself changes, not just
  // its record.
  if (u >= 1 && u <= 99) u += 100;
}

}  // namespace

int FgrFileWrite(const void* bytes, size_t n, std::FILE* f) {
  if (f == nullptr) return 0;
  if (gFailAfter >= 0) {
    if (static_cast<long long>(n) > gFailAfter) {
      // A write over the budget puts out nothing and uses up the rest. With 1500 bytes, one record
      // of 1072 passes and leaves 428, the second fails, and so does each later non-empty write.
      gFailAfter = 0;
      return 0;
    }
    gFailAfter -= static_cast<long long>(n);
  }
  return std::fwrite(bytes, 1, n, f) == n ? 1 : 0;
}

void FgrFileSetWriteFailAfter(long long bytes) { gFailAfter = bytes < 0 ? -1 : bytes; }

int t_Fgr::SaveBin_AddToFile(std::FILE* f) {
  if (f == nullptr) return 0;
  RaiseUchot(*this);
  unsigned char buf[FgrRecord_Size];
  EncodeRecord(*this, 1, buf);
  return FgrFileWrite(buf, sizeof buf, f);
}

int t_Fgr::LoadBin_ReadLenta(ByteLenta& tape, int offset) {
  const long long start = offset == -1 ? tape.pos : offset;
  if (tape.data == nullptr || start < 0 ||
      start + FgrRecord_Size > static_cast<long long>(tape.size)) {
    // Only a read at the tape's own position marks the figure dead here; with an explicit offset
    // it stays untouched.
    if (offset == -1) n[n_Fgr_Status] = 0;
    return 0;
  }
  RecIn in{tape.data + start};
  // The tape moves on before the counts are checked, so a record with wrong counts is stepped
  // over.
  tape.pos = static_cast<int>(start + FgrRecord_Size);
  in.I();
  in.I();
  if (in.I() != n_Fgr_Last + 1) {
    n[n_Fgr_Status] = 0;
    return 0;
  }
  for (int& v : n) v = in.I();
  if (in.I() != nf_Fgr_Last + 1) {
    n[n_Fgr_Status] = 0;
    return 0;
  }
  for (float& v : nf) v = in.F();
  logIndex = in.I();
  box.x = in.F();
  box.y = in.F();
  box.z = in.F();
  {
    const float hx = in.F();
    const float hy = in.F();
    box.SetHalfs(hx, hy, in.F());
  }
  // This must come before the obb and basePos reads, which overwrite its defaults. It also sets
  // n[24], so the first VelUpdate clears the loaded velocity.
  ResetBase();
  {
    const mV3 pivot = in.V();
    const mV3 halfs = in.V();
    obb.Set(pivot, halfs, in.V());
  }
  for (mV3& r : obb.m.row) r = in.V();
  vel = in.V();
  basePos = in.V();
  prevPos = in.V();
  for (int& v : idLink) v = in.I();
  for (t_Fgr*& p : pLink) p = nullptr;

  reserveF = 0;
  auraPart = 0;
  Reset_mpSvet();
  n[n_Fgr_ZvKan] = -1;  // a stored world-sound channel belongs to another run
  // The pivot has to be loaded by now, because a bunker code replaces its x and z.
  if (n[n_Fgr_BlendBox] > 0) TrySmenPosition();
  switch (n[n_Fgr__Wrk]) {
    case wrk_LapGate:
      if (n[n_Fgr_u2] == 1) {
        RaceOne_Q1Time = n[n_Fgr_Device1Src];
        RaceOne_Q2Time = n[n_Fgr_Device1Nom];
        RaceOne_Q3Time = n[n_Fgr_Device2Src];
      } else if (n[n_Fgr_u2] == 2) {
        // The reference writes the limited time back into the figure: 5000 becomes 12000 in n[60]
        // and in the global.
        int& t = n[n_Fgr_Device1Src];
        if (t < 12000) t = 12000;
        if (t > 59777) t = 59777;
        Indy500_QTime = t;
        Indy500_QTimeMega = n[n_Fgr_Device1Nom];
      }
      break;
    case wrk_VragPushka:
      // The rail direction is not in the record, so it is rebuilt from the stored end points.
      if (n[n_Fgr_VersWrkIFC] == 3) FreeNaprav_UpdForRail(0);
      break;
    case wrk_Patrons:
    case wrk_Medals: n[n_Fgr_u4_] = 0; break;
    case wrk_KustLug: n[n_Fgr_OnSurface] = 0; break;
    default: break;
  }
  n[n_Fgr_Status] = 1;
  n[n_Fgr_ShadowFanAgent] = 0;
  return 1;
}

void t_Fgr::TrySmenPosition() {
  const int c = n[n_Fgr_BlendBox];
  if (c >= 100) {
    // 100, 200, 300 and 400 add the figure under 1..4; 250 or 500 does nothing.
    if (c % 100 == 0 && c <= 400) FgrOpor1.Add(c / 100, this);
    return;
  }
  if (c < 1 || c > 12) return;
  const float bx = G_BunkerBox.x, by = G_BunkerBox.y, bz = G_BunkerBox.z;
  // x offset, z offset per code 3..12 (codes 1 and 2 sit on the centre).
  static const float kDx[13] = {0, 0, 0, 16, 8, -8, -16, -8, 8, 28, 28, -28, -28};
  static const float kDz[13] = {0, 0, 0, 0, 14, 14, 0, -14, -14, -28, 28, 28, -28};
  mV3& p = obb.pos;
  // Code 4, for example, lands 8 along x and 14 along z from the bunker centre. Height is kept
  // except for code 2.
  p.x = bx + kDx[c];
  p.z = bz + kDz[c];
  if (c == 2) p.y = by + 1;
  box.SinhroToPivot(p.x, p.y, p.z);
}

int t_Fgr::SaveBin(const std::string& path) {
  if (path.empty()) return 0;
  RaiseUchot(*this);
  unsigned char buf[FgrRecord_Size];
  EncodeRecord(*this, FgrRecord_Size, buf);
  const auto record = [&buf](std::FILE* f) { return FgrFileWrite(buf, sizeof buf, f); };
  const int u2 = n[n_Fgr_u2];
  if (n[n_Fgr__Wrk] != wrk_LapGate || u2 <= 0) return FileReplace(path, record);
  // Kind 1 has three times and kind 2 has two, from n[60] on; a higher value still gets a
  // companion, but an empty one.
  const int klv = u2 == 1 ? 3 : u2 == 2 ? 2 : 0;
  unsigned char times[12];
  for (int i = 0; i < klv; ++i) {
    int v = n[n_Fgr_Device1Src + i];
    leSwap(&v, 4);
    std::memcpy(times + 4 * i, &v, 4);
  }
  // The record and its times change together: the times are written under a
  // name of their own first, the record replaces the old one (kept as
  // "_bak" meanwhile), and the times take their place last; a failed step
  // leaves both old.
  const std::string gate = path + ".lapgate", staged = gate + ".new", bak = path + "_bak";
  if (!FileReplace(staged, [&times, klv](std::FILE* f) {
        return klv == 0 || FgrFileWrite(times, 4 * static_cast<size_t>(klv), f);
      }))
    return 0;
  // This has to be asked before the replace, after which the path exists either way. It decides
  // whether undoing restores the backup or deletes the new record.
  const bool hadRecord = FileReadable(path) != 0;
  if (!FileReplace(path, record, 1)) {
    std::remove(staged.c_str());
    return 0;
  }
  if (std::rename(staged.c_str(), gate.c_str()) != 0) {
    std::remove(staged.c_str());
    const int back = hadRecord ? std::rename(bak.c_str(), path.c_str()) == 0
                               : std::remove(path.c_str()) == 0;
    LogInfo(back ? "\n Error: the lap gate times %s could not be written; %s stays as before\n"
                 : "\n Error: the lap gate times %s could not be written, and %s could not be "
                   "put back\n",
            gate.c_str(), path.c_str());
    return 0;
  }
  // The backup goes only once both files are in place, since the undo above needs it.
  if (hadRecord) std::remove(bak.c_str());
  return 1;
}

int t_Fgr::LoadBin(const std::string& path, const std::string& tag) {
  ByteLenta tape;
  if (!GetByteLenta(tape, path, "", tag, 0)) return 0;
  // Reading at offset 0 means a file that is too short returns 0 and leaves the figure as it was;
  // bytes after the record are ignored.
  return LoadBin_ReadLenta(tape, 0);
}
