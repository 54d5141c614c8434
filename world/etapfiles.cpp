// Stage tree files: the layout text and binary, the record files of the four
// node types, the "MenuEtLoc" folder tree, the default menu stage and the
// whole-stage forms.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/mainloop.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "platform/system.h"
#include "world/etap.h"

namespace {

// Both lengths add up from the fields: 28 bytes of head (length, magic, index, code, three name
// ints) and a 4-byte end mark. The stage adds two counts and 2 * 3001 values, 28 + 24016 + 4 =
// 24048. An object adds two counts, 180 ints, 97 floats and LogIndex, 28 + 1120 + 4 = 1152.
// Changing an array size changes these too.
const int kEtapRecLen = 24048, kFgr3RecLen = 1152;
const int kLayoutBlock = 60;  // header, location and group blocks: 15 ints each

void LogNotInited(const std::string& folder) {
  LogInfo("\n (%s) \xf1\xf2\xe0\xf2\xf3\xf1 \xfd\xf2\xe0\xef\xe0 \xcd\xee\xeb\xe5\xe2\xee\xe9 ...",
          folder.c_str());
}

// One record at the file position: the length is patched in at the end.
class RecWriter {
 public:
  // Writes a zero where the length belongs and remembers that place for End. A null file gives
  // start_ -1 and ok_ false, and then no later write touches f_.
  explicit RecWriter(std::FILE* f) : f_(f), start_(f ? std::ftell(f) : -1), ok_(start_ >= 0) {
    I(0);
  }
  // ok_ is sticky: after one failed write the && skips the rest, so callers write a whole record
  // and test just the result of End.
  void I(int v) { ok_ = ok_ && IntWrite(v, f_) == 4; }
  void U(unsigned v) { ok_ = ok_ && UIntWrite(v, f_) == 4; }
  void Fl(float v) { ok_ = ok_ && FloWrite(v, f_) == 4; }
  void Name(const str3int& s) {
    for (int k = 0; k < 3; ++k) I(s.n[k]);
  }
  // The patched length counts the whole record, its own four bytes and the end mark included, so
  // an object record stores 1152.
  int End() {
    U(EtapFendMark);
    if (!ok_) return 0;
    const long end = std::ftell(f_);
    if (end <= start_ || std::fseek(f_, start_, SEEK_SET) != 0) return 0;
    I(static_cast<int>(end - start_));
    // Back to the record's end, because in a single stream the next record is appended right here.
    if (std::fseek(f_, end, SEEK_SET) != 0) return 0;
    return ok_ ? 1 : 0;
  }

 private:
  std::FILE* f_;
  long start_;
  bool ok_;
};

// Moves the tape to offset (-1: stays) and checks that len bytes follow.
int ReadStart(ByteLenta& t, int offset, int len) {
  if (offset != -1) {
    if (offset < 0 || static_cast<unsigned>(offset) >= t.size) return 0;
    t.pos = offset;
  }
  // The sum is made in 64 bits so that a large position cannot wrap and pass the test. Callers
  // check the full record length here once and then read its fields without further checks.
  return t.pos >= 0 && static_cast<unsigned long long>(t.pos) + static_cast<unsigned>(len) <= t.size;
}

// Length, magic, index, code and name of a tree record; the index, or
// refuses (0) on a wrong magic.
int ReadHead(ByteLenta& t, unsigned magic, int& index) {
  // The stored length is skipped; the loaders rely on their fixed record sizes instead.
  t.IntRead(1);
  if (t.UIntRead(1) != magic) return 0;
  index = t.IntRead(1);
  for (int k = 0; k < 4; ++k) t.IntRead(1);  // code and name are never applied
  return 1;
}

// Magic and index of the record at the tape position without moving it.
unsigned PeekMagic(const ByteLenta& t, int& index) {
  index = 0;
  // Length, magic and index take 12 bytes. With fewer left the answer is 0, which matches no
  // record magic, so the end of the tape ends a child loop normally.
  if (t.pos < 0 || static_cast<unsigned long long>(t.pos) + 12 > t.size) return 0;
  unsigned m = 0;
  std::memcpy(&m, t.data + t.pos + 4, 4);
  std::memcpy(&index, t.data + t.pos + 8, 4);
  leSwap(&m, 4);
  leSwap(&index, 4);
  return m;
}

// Opens the head file of the current folder, lets rec fill it and closes it. The close result
// counts as well, since buffered data may fail to reach the disk only then. The caller must have
// entered the node's folder before.
template <class WriteRec>
int WriteZaglav(WriteRec rec) {
  std::FILE* z = BinFileWrite(ctZaglavName, "", 1, 1);
  if (z == nullptr) return 0;
  int ok = rec(z);
  if (std::fclose(z) != 0) ok = 0;
  return ok;
}

int ReadZaglav(ByteLenta& t) { return GetByteLenta(t, "./", ctZaglavName, "", 0); }

// A marker file (one int, 1) in the current folder, an old one deleted first.
int WriteMarker(const std::string& name) {
  std::FILE* m = BinFileWrite(name, "", 1, 1);
  if (m == nullptr) return 0;
  int ok = IntWrite(1, m) == 4;
  if (std::fclose(m) != 0) ok = 0;
  return ok;
}

// The successful way out of a folder entered by SysZaglavForSave or SysZaglavForLoad. Once one of
// those has succeeded, each return has to go through this or errPopD, or later relative paths
// would start in the wrong folder.
int PopOk() { return FileDir1.PopDir() != 0 ? 1 : 0; }

// A whole line of the layout text; false at its end.
struct LayoutText {
  std::istream& in;
  bool ok = true;
  std::string Line() {
    std::string s;
    // Reading past the end yields empty lines and zero numbers and leaves ok false, so the parser
    // can run on and test ok at a few points.
    if (!StreamReadLine(in, s)) ok = false;
    return s;
  }
  // The number at the line's start, the rest skipped; 0 for none.
  long long Num() {
    const std::string s = Line();
    return std::strtoll(s.c_str(), nullptr, 10);
  }
  int Int() {
    const long long v = Num();
    // Clamped rather than cut: 4294967298 becomes 2147483647 and fails the count limits, where a
    // plain cast would wrap it to 2 and pass.
    return v < -0x7fffffffLL ? -0x7fffffff : (v > 0x7fffffffLL ? 0x7fffffff : static_cast<int>(v));
  }
  str3int Name() {
    str3int n;
    n.LoadText(TextTrimS(Line()).c_str());
    return n;
  }
};

void PutName(ByteLenta& b, const str3int& n) {
  for (int k = 0; k < 3; ++k) b.IntWrite(n.n[k], 1);
}
void PutZeros(ByteLenta& b, int k) {
  while (k-- > 0) b.IntWrite(0, 1);
}

void LayoutError() {
  LogInfo("\n Error etapSys  FirstInitALL() \n");
  Main_Done = 1;
}

}  // namespace

// Works byte by byte, so the length stays the same and "a b.c" gives "a_b_c". Explicit ranges keep
// the result independent of the locale and also hold for negative char values. Null gives an empty
// string.
std::string EtapSafeFileName(const char* name) {
  std::string s = name != nullptr ? name : "";
  for (char& c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) c = '_';
  }
  return s;
}

// ---- Fgr3 records

int Fgr3::Save_AddToFile(std::FILE* f, int index) {
  if (f == nullptr) return 0;
  // This changes the live record, not just the file: 7 becomes 107 in memory. A second save leaves
  // 107 alone, since it is outside 1..99.
  if (n[84] >= 1 && n[84] <= 99) n[84] += 100;
  // A record without a behaviour still needs a tag and a name in its head; a default t_Wrk
  // supplies them.
  static const t_Wrk kNone;
  const t_Wrk& w = Wrk != nullptr ? *Wrk : kNone;
  RecWriter r(f);
  r.U(Fgr3Magic);
  r.I(index);
  r.U(w.Tag);
  r.Name(w.Name);
  r.I(180);
  for (int v : n) r.I(v);
  r.I(97);
  for (float v : nf) r.Fl(v);
  r.I(LogIndex);
  return r.End();
}

// Reads into local arrays and replaces n, nf and LogIndex only after the magic, both counts and
// the behaviour number have passed. Wrk is cleared first, so a refused record counts as free.
int Fgr3::Load_ReadLenta(ByteLenta& t, int offset, int* storedIndex) {
  Wrk = nullptr;
  int index = 0;
  if (!ReadStart(t, offset, kFgr3RecLen) || !ReadHead(t, Fgr3Magic, index)) return 0;
  if (t.IntRead(1) != 180) return 0;
  int nn[180];
  for (int& v : nn) v = t.IntRead(1);
  if (t.IntRead(1) != 97) return 0;
  float ff[97];
  for (float& v : ff) v = t.FloRead(1);
  const int logIndex = t.IntRead(1);
  t.IntRead(1);  // end mark
  // The behaviour is found again from the stored n[4]; the tag and name in the file play no part
  // in it.
  t_Wrk* w = WrkOne.Wrk_(nn[4]);
  if (w == nullptr) return 0;
  std::memcpy(n, nn, sizeof n);
  std::memcpy(nf, ff, sizeof nf);
  LogIndex = logIndex;
  Wrk = w;
  // The hook runs after Wrk, n, nf and LogIndex are in place, so it sees the loaded record. n[45]
  // is zeroed after it, which overrides both the stored value and anything the hook put there.
  w->_UseLoadFinUpd(this);
  n[45] = 0;
  if (storedIndex != nullptr) *storedIndex = index;
  return 1;
}

int Fgr3::AloneFileMetka(int index) const {
  const t_Tag13 name = Wrk != nullptr ? Wrk->Name.Name() : str3int().Name();
  return WriteMarker(IntToS(index, 3) + "." + EtapSafeFileName(name.c_str()));
}

// A free slot counts as success and writes nothing. Gaps do no harm in a stream, because loading
// places each record by its stored index and not by its order.
int Fgr3::_Save(int index, std::FILE* f) {
  if (Wrk == nullptr) return 1;
  if (f != nullptr) return Save_AddToFile(f, index);
  if (!SysZaglavForSave(IntToS(index, 3))) return 0;
  if (!WriteZaglav([&](std::FILE* z) { return Save_AddToFile(z, index); })) return errPopD();
  if (Wrk->I.NeedMetka && !AloneFileMetka(index)) return errPopD();
  return PopOk();
}

// A missing folder leaves the record as it was instead of emptying it, so old objects must be
// cleared beforehand, as FirstInitALL does with ClearAll before it loads the menu.
int Fgr3::_Load(int index, ByteLenta* t) {
  if (t != nullptr) return Load_ReadLenta(*t, -1);
  if (!SysZaglavForLoad(IntToS(index, 3))) return 1;  // no object in this slot
  ByteLenta z;
  if (!ReadZaglav(z) || !Load_ReadLenta(z, -1)) return errPopD();
  return PopOk();
}

// ---- Location and group records and folders

namespace {

// Magic, index, code, name and a counted int block: the location and group records.
int SaveIntRecord(std::FILE* f, unsigned magic, int index, unsigned code, const str3int& name,
                  const int* v, int count) {
  if (f == nullptr) return 0;
  RecWriter r(f);
  r.U(magic);
  r.I(index);
  r.U(code);
  r.Name(name);
  r.I(count);
  for (int k = 0; k < count; ++k) r.I(v[k]);
  return r.End();
}

// Fills just the int block of a location or group. Its number, slot count, code and name come from
// the layout and stay as they are.
int ReadIntRecord(ByteLenta& t, int offset, unsigned magic, int* v, int count, int* storedIndex) {
  int index = 0;
  // 36 is the 28-byte head, the count and the end mark: a group with 5 ints takes 56 bytes, a
  // location with 4 takes 52.
  if (!ReadStart(t, offset, 36 + 4 * count) || !ReadHead(t, magic, index)) return 0;
  if (t.IntRead(1) != count) return 0;
  // Sets the upper limit for count at 8; VD has 5 ints and LD has 4. A longer block needs a larger
  // buffer here.
  int tmp[8] = {};
  for (int k = 0; k < count; ++k) tmp[k] = t.IntRead(1);
  t.IntRead(1);  // end mark
  std::memcpy(v, tmp, sizeof(int) * static_cast<size_t>(count));
  if (storedIndex != nullptr) *storedIndex = index;
  return 1;
}

// Children in one stream while their magic follows, each placed by its stored
// index, which must lie in lo..klv; a child that reads nothing refuses.
template <class Kid>
int LoadKidsStream(ByteLenta& t, unsigned magic, Kid* kids, int lo, int klv) {
  int k = 0;
  while (PeekMagic(t, k) == magic) {
    const int at = t.pos;
    // An unbuilt child answers 1 without reading. Without the position test the same record would
    // be peeked at again and again, so no progress is treated as a refusal.
    if (kids == nullptr || k < lo || k > klv || !kids[k]._Load(k, &t) || t.pos == at) return 0;
  }
  return 1;
}

// A node: in one stream its record and every child 0..klv; in folder form
// the folder IntToS(index, 2) with its record, its marker and the children
// from `first`.
template <class Node, class Kid>
int SaveNode(Node& node, int index, std::FILE* f, Kid* kids, int first, int klv) {
  // The node's own record must come before its children, as LoadNode reads them in that order.
  if (f != nullptr) {
    if (!node.Save_AddToFile(f, index)) return 0;
    for (int k = 0; kids != nullptr && k <= klv; ++k)
      if (!kids[k]._Save(k, f)) return 0;
    return 1;
  }
  if (!SysZaglavForSave(IntToS(index, 2))) return 0;
  if (!WriteZaglav([&](std::FILE* z) { return node.Save_AddToFile(z, index); }) ||
      !node.AloneFileMetka(index))
    return errPopD();
  // The node's folder is still the current one here, so the children's folders end up inside it;
  // it is left only after the last child.
  for (int k = first; kids != nullptr && k <= klv; ++k)
    if (!kids[k]._Save(k, nullptr)) return errPopD();
  return PopOk();
}

template <class Node, class Kid>
int LoadNode(Node& node, int index, ByteLenta* t, unsigned kidMagic, Kid* kids, int first, int klv) {
  if (t != nullptr)
    return node.Load_ReadLenta(*t, -1) && LoadKidsStream(*t, kidMagic, kids, first, klv);
  if (!SysZaglavForLoad(IntToS(index, 2))) return 0;
  ByteLenta z;
  if (!ReadZaglav(z) || !node.Load_ReadLenta(z, -1)) return errPopD();
  for (int k = first; k <= klv; ++k)
    if (!kids[k]._Load(k, nullptr)) return errPopD();
  return PopOk();
}

}  // namespace

int Vvd3::Save_AddToFile(std::FILE* f, int index) {
  return SaveIntRecord(f, VvdMagic, index, Code, Name, VD, 5);
}
int Vvd3::Load_ReadLenta(ByteLenta& t, int offset, int* storedIndex) {
  return ReadIntRecord(t, offset, VvdMagic, VD, 5, storedIndex);
}
int Vvd3::AloneFileMetka(int index) const {
  return WriteMarker(IntToS(index, 2) + "." + EtapSafeFileName(Name.Name().c_str()));
}
int Vvd3::_Save(int index, std::FILE* f) {
  return Id == 0 ? 1 : SaveNode(*this, index, f, Fgrs, 1, FgrKlv);
}
int Vvd3::_Load(int index, ByteLenta* t) {
  // An unbuilt group has nowhere to put objects and is passed over as success. In a stream
  // LoadKidsStream turns this into a refusal, since the tape did not move.
  if (Id == 0 || Fgrs == nullptr) return 1;
  return LoadNode(*this, index, t, Fgr3Magic, Fgrs, 1, FgrKlv);
}

int Loc3::Save_AddToFile(std::FILE* f, int index) {
  return SaveIntRecord(f, LocMagic, index, Code, Name, LD, 4);
}
int Loc3::Load_ReadLenta(ByteLenta& t, int offset, int* storedIndex) {
  return ReadIntRecord(t, offset, LocMagic, LD, 4, storedIndex);
}
int Loc3::AloneFileMetka(int index) const {
  return WriteMarker(IntToS(index, 2) + "." + EtapSafeFileName(Name.Name().c_str()));
}
int Loc3::_Save(int index, std::FILE* f) {
  // The walk starts at 0, but VvodaX_UpSlots builds just groups 1..25, so slots 0 and 26 have Id 0
  // and write nothing.
  return Id == 0 ? 1 : SaveNode(*this, index, f, Vvds, 0, VvdKlv);
}
int Loc3::_Load(int index, ByteLenta* t) {
  if (Id == 0 || Vvds == nullptr) return 1;
  return LoadNode(*this, index, t, VvdMagic, Vvds, 0, VvdKlv);
}

// ---- t_Etap2 records and files

int t_Etap2::Save_AddToFile(std::FILE* f, int index) {
  if (f == nullptr) return 0;
  RecWriter r(f);
  r.U(EtapMagic);
  r.I(index);
  r.U(Code);
  r.Name(Name);
  r.I(3001);
  for (int v : ED) r.I(v);
  r.I(3001);
  for (float v : EF) r.Fl(v);
  return r.End();
}

int t_Etap2::Load_ReadLenta(ByteLenta& t) {
  int index = 0;
  if (!ReadStart(t, 0, kEtapRecLen) || !ReadHead(t, EtapMagic, index)) return 0;
  if (t.IntRead(1) != 3001) return 0;
  // ED goes through a buffer because the second count can still refuse the record. EF is read in
  // place, as nothing after that count can fail.
  std::vector<int> ed(3001);
  for (int& v : ed) v = t.IntRead(1);
  if (t.IntRead(1) != 3001) return 0;
  for (float& v : EF) v = t.FloRead(1);
  std::memcpy(ED, ed.data(), sizeof ED);
  t.IntRead(1);
  // Tells _Load1 which form follows: 2 means the locations come next on this tape, which now
  // stands right behind the stage record, and 1 means they have folders of their own.
  return index != 0 ? 2 : 1;
}

// Text order, one item a line: location count, group count, code, name; then for each location a
// skipped line, code and name; then for each of its groups a skipped line, slot count, code and
// name. Each unit becomes one block of 15 ints padded with zeros, and the binary is replaced only
// after the whole text was read.
int t_Etap2::FirstInitALL_TxtToBin(const std::string& path) {
  std::ifstream in(path + ".txt", std::ios::binary);
  if (!in) {
    LogInfo("\n Error etapSys and TXT src \n");
    return 0;
  }
  LayoutText src{in};
  const int locs = src.Int();
  const int groups = src.Int();
  // Read as a 64-bit number since Int() would clamp codes above 2147483647.
  const long long code = src.Num();
  const str3int name = src.Name();
  if (!src.ok || locs > 8 || groups > 26) {
    LogInfo("\n Error etapSys and TXT src \n");
    return 0;
  }
  ByteLenta b;
  b.IntWrite(0, 1);
  b.IntWrite(locs, 1);
  b.IntWrite(groups, 1);
  b.UIntWrite(static_cast<unsigned>(code), 1);
  b.IntWrite(0, 1);
  PutName(b, name);
  PutZeros(b, 7);
  for (int i = 1; i <= locs; ++i) {
    src.Line();
    const unsigned locCode = LoadUINT_4Simbols(src.Line().c_str());
    const str3int locName = src.Name();
    b.UIntWrite(LoadUINT_4Simbols("$$$#"), 1);
    b.IntWrite(i, 1);
    PutZeros(b, 3);
    b.UIntWrite(locCode, 1);
    PutZeros(b, 4);
    PutName(b, locName);
    PutZeros(b, 2);
    for (int j = 1; j <= groups; ++j) {
      src.Line();
      const int slots = src.Int();
      const unsigned grCode = LoadUINT_4Simbols(src.Line().c_str());
      const str3int grName = src.Name();
      b.UIntWrite(LoadUINT_4Simbols(">>>#"), 1);
      b.IntWrite(j, 1);
      b.IntWrite(slots, 1);
      b.UIntWrite(grCode, 1);
      b.IntWrite(0, 1);
      PutName(b, grName);
      PutZeros(b, 7);
    }
  }
  if (!src.ok) {
    LogInfo("\n Error etapSys and TXT src \n");
    return 0;
  }
  // The log names the file when it cannot be written.
  return b.ReplaceFile(path);
}

int t_Etap2::FirstInitALL() {
  if (FirstInitDone) return 0;
  const std::string path = "base/etapsys1";
  // The layout blocks of one tape into the locations; 0 on a refusal (its
  // message logged and the start marked to end).
  auto layout = [this](ByteLenta& t) -> int {
    if (!ReadStart(t, 0, kLayoutBlock)) {
      LayoutError();
      return 0;
    }
    t.IntRead(1);
    const int locs = t.IntRead(1);
    const int groups = t.IntRead(1);
    // The blocks the counts call for, and no more: the text gives exactly these.
    const long long blocks = 1LL + static_cast<long long>(locs) * (1LL + groups);
    if (locs < 0 || locs > 8 || groups < 0 || groups > 26 || t.size != blocks * kLayoutBlock) {
      LayoutError();
      return 0;
    }
    // The layout may run a second time after a failed first one. The half-built tree has to go,
    // because LocInitUpSlots refuses a location that already has its groups.
    delete[] Locs;
    Locs = new Loc3[8];
    LocKlv = 7;
    NextFree = 1;
    Inited = 1;
    Code = t.UIntRead(1);
    t.IntRead(1);
    for (int k = 0; k < 3; ++k) Name.n[k] = t.IntRead(1);
    for (int k = 0; k < 7; ++k) t.IntRead(1);
    for (int b = 0; b < locs; ++b) {
      if (!ReadStart(t, -1, kLayoutBlock)) {
        LayoutError();
        return 0;
      }
      t.IntRead(1);
      const int i = t.IntRead(1);
      for (int k = 0; k < 3; ++k) t.IntRead(1);
      const unsigned locCode = t.UIntRead(1);
      for (int k = 0; k < 4; ++k) t.IntRead(1);
      str3int locName;
      for (int k = 0; k < 3; ++k) locName.n[k] = t.IntRead(1);
      for (int k = 0; k < 2; ++k) t.IntRead(1);
      // A count of 8 passes the limit above, but Locs ends at index 7, so the number read from the
      // tape is tested before it is used as an index.
      if (!Loc3::validLocID(i)) {
        // Refused before indexing: the same message and end as a bad location.
        Loc3 probe;
        probe.LocInitUpSlots(26, locCode, static_cast<unsigned>(i), locName);
        return 0;
      }
      Loc3& loc = Locs[i];
      if (!loc.LocInitUpSlots(26, locCode, static_cast<unsigned>(i), locName)) return 0;
      for (int g = 0; g < groups; ++g) {
        if (!ReadStart(t, -1, kLayoutBlock)) {
          LayoutError();
          return 0;
        }
        t.IntRead(1);
        const int j = t.IntRead(1);
        const int slots = t.IntRead(1);
        const unsigned grCode = t.UIntRead(1);
        t.IntRead(1);
        str3int grName;
        for (int k = 0; k < 3; ++k) grName.n[k] = t.IntRead(1);
        for (int k = 0; k < 7; ++k) t.IntRead(1);
        // Out-of-range slot counts become 0, which InitUpSlots refuses. A bare cast would turn
        // 65537 into 1 and accept it.
        const unsigned short s = (slots < 0 || slots > 500) ? 0 : static_cast<unsigned short>(slots);
        const unsigned group = (j < 0 || j > 0xFFFF) ? 0xFFFFu : static_cast<unsigned>(j);
        if (!loc.VvodaX_UpSlots(s, grCode, group, grName)) return 0;
      }
    }
    return 1;
  };
  // A refused layout sets Main_Done. The earlier value is put back before the rebuild, so a stale
  // binary alone does not end the program.
  const int doneBefore = Main_Done;
  ByteLenta t;
  int built = 0;
  auto notBuilt = [&path]() {
    LogInfo("\n %s could not be built from %s.txt: the start ends\n", path.c_str(), path.c_str());
    Main_Done = 1;
    return 0;
  };
  if (!GetByteLenta(t, path, "", "", 0)) {
    built = 1;
    t = ByteLenta();
    if (!FirstInitALL_TxtToBin(path) || !GetByteLenta(t, path, "", "", 0)) return notBuilt();
  }
  if (!layout(t)) {
    // A cache that does not load is built anew from its text when there is one.
    std::ifstream probe(path + ".txt", std::ios::binary);
    // A tape just built from the text would come out the same again, so the rebuild is tried once
    // at most.
    if (built || !probe) return 0;
    probe.close();
    LogInfo("\n %s does not load; it is dropped and built anew from %s.txt\n", path.c_str(),
            path.c_str());
    Main_Done = doneBefore;
    std::remove(path.c_str());
    t = ByteLenta();
    if (!FirstInitALL_TxtToBin(path) || !GetByteLenta(t, path, "", "", 0)) return notBuilt();
    if (!layout(t)) return 0;
  }
  // The loaders skip missing object folders without emptying the slots, so the tree is cleared
  // before them.
  ClearAll();
  if (!_LoadMenu()) {
    if (!Set_ZeroMenu()) return 0;
    // The save result is not tested here; reading the stage back is the test. The running menu
    // thus comes from the files in both cases.
    _SaveMenu();
    plat::Sleep(1500);
    if (!_LoadMenu()) {
      LogInfo("\n (%s) the default menu stage was saved but does not read back\n",
              nameMenuEtapLocation.c_str());
      return 0;
    }
  }
  // Set only on full success, so a failed start leaves it 0 and a later call may try again.
  FirstInitDone = 1;
  return 1;
}

int t_Etap2::_SaveMenu() {
  if (!Inited || Locs == nullptr) {
    LogNotInited(nameMenuEtapLocation);
    return 1;
  }
  if (!SysZaglavForSave(nameMenuEtapLocation)) return 0;
  // Index 0 marks the folder form. The menu consists of the stage record and location 1; locations
  // 2 and up are handled by _Save1 and _Load1.
  if (!WriteZaglav([&](std::FILE* z) { return Save_AddToFile(z, 0); })) return errPopD();
  if (!Locs[1]._Save(1, nullptr)) return errPopD();
  return PopOk();
}

int t_Etap2::_LoadMenu() {
  if (!Inited || Locs == nullptr) {
    LogNotInited(nameMenuEtapLocation);
    return 1;
  }
  if (!SysZaglavForLoad(nameMenuEtapLocation)) return 0;
  ByteLenta z;
  if (!ReadZaglav(z) || !Load_ReadLenta(z)) return errPopD();
  if (!Locs[1]._Load(1, nullptr)) return errPopD();
  return PopOk();
}

int t_Etap2::Set_ZeroMenu() {
  if (!Inited || Locs == nullptr) {
    LogInfo("\n ERR: \xe2\xe5\xf0\xee\xff\xf2\xed\xee t_Etap2::Set_ZeroMenu \xe2\xfb\xe7\xe2\xe0\xed "
            "\xe4\xee  t_Etap2::FirstInitALL \n");
    return 0;
  }
  // With the tree empty, placement is predictable: a takes slot 1 of group 1, while b and c take
  // slots 1 and 2 of group 4.
  Clear_locslotAll();
  Fgr3* a = Fgr3_GetSetInLocVvd(1, 1, 1);
  if (a == nullptr) return 0;
  Fgr3* b = Fgr3_GetSetInLocVvd(1, 4, 3);
  if (b == nullptr) return 0;
  a->LinkNomTo(1, b);
  // Fields are set after placement because placing clears the slot and then runs the behaviour's
  // init hooks. When _Upd2_Draw draws a listed record, n[30], n[32], n[34] and n[36] go to
  // DrawQuad2D, n[93] to Tex_KombiCase and nf[20..22] to ColorMatF.
  b->n[28] = 1;
  b->n[30] = 70;
  b->n[32] = 50;
  b->n[93] = 50;
  Fgr3* c = Fgr3_GetSetInLocVvd(1, 4, 3);
  if (c == nullptr) return 0;
  a->LinkNomTo(2, c);
  c->n[30] = 0;
  c->n[34] = 800;
  c->n[36] = 35;
  c->n[32] = 600;
  c->n[93] = 67;
  c->nf[20] = c->nf[21] = c->nf[22] = 0.5f;
  Fgr3* d = Fgr3_GetSetInLocVvd(1, 3, 2);
  if (d == nullptr) return 0;
  a->LinkNomTo(3, d);
  Fgr3* e = Fgr3_GetSetInLocVvd(1, 3, 2);
  if (e == nullptr) return 0;
  a->LinkNomTo(4, e);
  return 1;
}

// The index chooses the form. Nonzero puts locations 2..LocKlv into the still open head file
// behind the stage record; 0 closes that file first and gives each built location a folder.
// Location 1 is left out, as it belongs to the menu.
int t_Etap2::_Save1(const std::string& folder, int index) {
  if (!Inited || Locs == nullptr) {
    LogNotInited(folder);
    return 1;
  }
  if (!SysZaglavForSave(folder)) return 0;
  std::FILE* z = BinFileWrite(ctZaglavName, "", 1, 1);
  if (z == nullptr) return errPopD();
  int ok = Save_AddToFile(z, index);
  if (index != 0)
    for (int i = 2; ok && i <= LocKlv; ++i) ok = Locs[i]._Save(i, z);
  if (std::fclose(z) != 0) ok = 0;
  if (ok && index == 0)
    for (int i = 2; ok && i <= LocKlv; ++i) ok = Locs[i]._Save(i, nullptr);
  if (!ok) return errPopD();
  return PopOk();
}

int t_Etap2::_Load1(const std::string& folder, const std::string& tag) {
  if (!Inited || Locs == nullptr) return 1;
  if (tag.size() > 4) return 0;
  if (!SysZaglavForLoad(folder)) return 0;
  ByteLenta z;
  if (!GetByteLenta(z, "./", ctZaglavName, tag, 0)) return errPopD();
  const int r = Load_ReadLenta(z);
  if (r == 0) return errPopD();
  if (r == 2) {
    // The lower bound 2 refuses a stream that holds a record for location 1, so a stage load
    // cannot overwrite the menu.
    if (!LoadKidsStream(z, LocMagic, Locs, 2, LocKlv)) return errPopD();
  } else {
    for (int i = 2; i <= LocKlv; ++i)
      if (!Locs[i]._Load(i, nullptr)) return errPopD();
  }
  return PopOk();
}

int anBlock_TryEtap2() {
  FileDir1.CallStartPoint();
  const int r = MainEtap._Load1("anMap1", "");
  FileDir1.CallStartPoint();
  return r;
}
