/*
 * Moves values, tags and strings between memory and little-endian files, replaces or extends whole
 * files so that a failed write does not cost the old data, and switches the working folder for
 * saves. FileReplace is the core of the replacing side: it fills a temporary file, syncs it and
 * renames it over the target, and FileCopyReplace and the copying backup of BinFileWrite rest on
 * it. SysZaglavForSave and SysZaglavForLoad push the current folder on the shared FileDir1 before
 * entering another, so a successful call has to be matched by a PopDir. Sync, tick and disk space
 * go through replaceable function pointers.
 */
#include "foundation/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"

namespace fs = std::filesystem;

namespace {


// Returns the bytes written, whereas readLE returns 1 or 0. The swap is done on a copy, so the
// caller's value keeps its host order; n may be at most 8, the size of tmp.
int writeLE(const void* v, int n, std::FILE* f) {
  if (f == nullptr) return 0;
  unsigned char tmp[8];
  std::memcpy(tmp, v, static_cast<size_t>(n));
  leSwap(tmp, n);
  return static_cast<int>(std::fwrite(tmp, 1, static_cast<size_t>(n), f));
}

int readLE(void* v, int n, std::FILE* f) {
  if (f == nullptr) return 0;
  unsigned char tmp[8];
  // A short read leaves v untouched.
  if (std::fread(tmp, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n)) return 0;
  leSwap(tmp, n);
  std::memcpy(v, tmp, static_cast<size_t>(n));
  return 1;
}

// A plain file that opens for reading.
bool fileOpens(const std::string& name) {
  std::error_code ec;
  // Opening a folder for reading can succeed on POSIX systems, so folders are ruled out first.
  if (fs::is_directory(name, ec)) return false;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// Folders are refused because fs::remove would delete an empty one. A name that does not exist
// also gives false.
bool removeFile(const std::string& name) {
  std::error_code ec;
  if (fs::is_directory(name, ec)) return false;
  return fs::remove(name, ec) && !ec;
}

long long realTick() {
  timespec ts;
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
  return static_cast<long long>(ts.tv_sec) * 1000LL + ts.tv_nsec / 1000000L;
}

// f_bavail counts the blocks open to ordinary users, not all free ones. The casts come before the
// products so that these are computed in 64 bits.
int realSpace(const char* folder, unsigned long long* total, unsigned long long* avail) {
  struct statvfs st;
  if (statvfs(folder, &st) != 0) return 0;
  *total = static_cast<unsigned long long>(st.f_blocks) * st.f_frsize;
  *avail = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
  return 1;
}

int realSync(int fd) { return fsync(fd); }
int (*gSync)(int fd) = realSync;

// A fresh temporary file beside path, its name unique to this process and
// write: path + ".tmp" + pid + "_" + count. Null (errno set) when none opens.
std::FILE* openTemporary(const std::string& path, std::string& tmp) {
  static std::atomic<unsigned> counter{0};
  for (int tries = 0; tries < 16; ++tries) {
    tmp = path + ".tmp" + std::to_string(static_cast<long>(getpid())) + "_" +
          std::to_string(++counter);
    // O_EXCL makes the open fail on a name already taken, so a leftover file is not overwritten;
    // EEXIST leads to the next count, any other error ends the search.
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      std::FILE* f = fdopen(fd, "wb");
      if (f != nullptr) return f;
      // close and removeFile may change errno, which the caller prints.
      const int e = errno;
      close(fd);
      removeFile(tmp);
      errno = e;
      return nullptr;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// Syncs the folder holding path so that a rename in it lasts; a folder that
// does not open for it (or a platform without it) is left as it is.
void syncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "a/b.bin" gives "a", "/b.bin" gives "/", and a bare "b.bin" gives the current folder.
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  gSync(fd);
  close(fd);
}

long long (*gTick)() = realTick;
int (*gSpace)(const char*, unsigned long long*, unsigned long long*) = realSpace;

}  // namespace

// ---- binary writing ----

std::FILE* BinFileWrite(const std::string& path, const std::string& suffix, short backupMode,
                        short openMode) {
  if (path.empty()) return nullptr;
  const std::string name = path + suffix;
  // backupMode matters only when the file already exists: 3 copies it to _bak, 2 renames it to
  // _bak, 1 deletes it. With other values an existing file is opened only for appending, so it is
  // not truncated by accident.
  if (fileOpens(name)) {
    const std::string bak = name + "_bak";
    switch (backupMode) {
      case 3:
        // The backup is made whole beside an older one before it replaces it.
        if (!FileCopyReplace(name, bak)) return nullptr;
        // The old contents stay and writing starts at offset 0, whatever openMode says.
        return std::fopen(name.c_str(), "r+b");
      case 2:
        if (fileOpens(bak) && !removeFile(bak)) return nullptr;
        if (std::rename(name.c_str(), bak.c_str()) != 0) return nullptr;
        break;
      case 1:
        if (!removeFile(name)) return nullptr;
        break;
      default:
        if (openMode != 2) return nullptr;
        break;
    }
  }
  const char* mode = openMode == 1 ? "w+b" : (openMode == 2 ? "a+b" : "wb");
  return std::fopen(name.c_str(), mode);
}

// body writes the contents and returns nonzero on success; it must leave f open, since the flush,
// sync and close happen here. With keepBak the old file goes to path + "_bak", and if that rename
// fails the replacement goes on without a backup.
int FileReplace(const std::string& path, const std::function<int(std::FILE*)>& body,
                int keepBak) {
  if (path.empty()) return 0;
  std::string tmp;
  std::FILE* f = openTemporary(path, tmp);
  if (f == nullptr) {
    LogInfo("\n Error: %s cannot be written (no temporary file: %s); the old file is kept\n",
            path.c_str(), std::strerror(errno));
    return 0;
  }
  int ok = body(f) != 0;
  ok = ok && std::fflush(f) == 0 && std::ferror(f) == 0;
  // The data reaches the disk before the name points at it.
  ok = ok && gSync(fileno(f)) == 0;
  // fclose stands first so that the file is closed even after an earlier failure.
  ok = (std::fclose(f) == 0) && ok;
  const std::string bak = path + "_bak";
  const bool moved = ok && keepBak != 0 && fileOpens(path) &&
                     std::rename(path.c_str(), bak.c_str()) == 0;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = 0;
    // The old file was already renamed away at this point, so it is moved back to its name.
    if (moved) std::rename(bak.c_str(), path.c_str());
  }
  if (!ok) {
    removeFile(tmp);
    LogInfo("\n Error: %s could not be written; the old file is kept\n", path.c_str());
    return 0;
  }
  syncFolderOf(path);
  return 1;
}

// The order matters: fflush hands the stdio buffer to the system, and only then can the sync carry
// it to the disk. f stays open.
int FileFlushSync(std::FILE* f) {
  return f != nullptr && std::fflush(f) == 0 && std::ferror(f) == 0 && gSync(fileno(f)) == 0;
}

void FolderSyncOf(const std::string& path) { syncFolderOf(path); }

int FileCopyReplace(const std::string& from, const std::string& to) {
  std::FILE* in = fileOpens(from) ? std::fopen(from.c_str(), "rb") : nullptr;
  if (in == nullptr) {
    LogInfo("\n Error: %s does not read; %s is not written\n", from.c_str(), to.c_str());
    return 0;
  }
  const int ok = FileReplace(to, [in](std::FILE* out) {
    char buf[8192];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0)
      if (std::fwrite(buf, 1, got, out) != got) return 0;
    // fread returns 0 both at the end and on an error; ferror tells them apart, so a partly read
    // source does not replace the target.
    return std::ferror(in) == 0 ? 1 : 0;
  });
  std::fclose(in);
  return ok;
}

// Appends all n bytes or cuts the file back to its old length. unit is the record size: a partial
// record left at the end is dropped first, so that new records start on a boundary. A unit of 0
// skips that step.
int FileAppendWhole(const std::string& path, const void* bytes, size_t n, size_t unit) {
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return 0;
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) {
    LogInfo("\n Error: %s cannot be opened for appending\n", path.c_str());
    return 0;
  }
  struct stat st;
  // -1 marks a length that is unknown or could not be restored to a boundary; nothing is then
  // written or cut.
  off_t old = fstat(fd, &st) == 0 ? st.st_size : -1;
  // 103 bytes with unit 20 give a tail of 3, and the file is cut to 100.
  const off_t tail = old > 0 && unit > 0 ? old % off_t(unit) : 0;
  if (tail > 0) {
    if (ftruncate(fd, old - tail) == 0) {
      LogInfo("\n Error: %s ends in %ld bytes of a partial record; they are dropped\n",
              path.c_str(), long(tail));
      old -= tail;
    } else {
      old = -1;
    }
  }
  const char* p = static_cast<const char*>(bytes);
  size_t left = old >= 0 ? n : 0;
  bool ok = old >= 0;
  while (ok && left > 0) {
    // write may take fewer bytes than asked, so the loop goes on with the rest; an interrupted
    // call is simply repeated.
    const ssize_t w = write(fd, p, left);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ok = false;
    } else {
      p += w;
      left -= static_cast<size_t>(w);
    }
  }
  if (!ok && old >= 0 && ftruncate(fd, old) != 0)
    LogInfo("\n Error: %s could not be cut back to %ld bytes\n", path.c_str(), long(old));
  if (close(fd) != 0) ok = false;
  if (!ok) {
    LogInfo("\n Error: appending %u bytes to %s failed; the file keeps its %ld bytes\n",
            static_cast<unsigned>(n), path.c_str(), long(old));
    return 0;
  }
  return 1;
}

int ShortWrite(short v, std::FILE* f) { return writeLE(&v, 2, f); }
int IntWrite(int v, std::FILE* f) { return writeLE(&v, 4, f); }
int UIntWrite(unsigned v, std::FILE* f) { return writeLE(&v, 4, f); }
int FloWrite(float v, std::FILE* f) { return writeLE(&v, 4, f); }
int ByteWrite(unsigned char v, std::FILE* f) { return writeLE(&v, 1, f); }
int IntRead(int& v, std::FILE* f) { return readLE(&v, 4, f); }
int UIntRead(unsigned& v, std::FILE* f) { return readLE(&v, 4, f); }
int FloRead(float& v, std::FILE* f) { return readLE(&v, 4, f); }

// ---- tags and strings ----

str3int::str3int() : n{0, 0, 0}, tail(0) {}

// Text beyond 12 characters is dropped and shorter text is padded with zero bytes, which lets
// Equals compare all 12 bytes at once.
void str3int::LoadText(const char* s) {
  n[0] = n[1] = n[2] = 0;
  tail = 0;
  if (s == nullptr) return;
  size_t len = std::strlen(s);
  if (len > 12) len = 12;
  std::memcpy(n, s, len);
}

bool StreamReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Takes one character whatever it is, plus the '\n' after a '\r', so the stream has to stand right
// at the line end.
void StreamEatLineEnd(std::istream& in) {
  if (in.get() == '\r' && in.peek() == '\n') in.get();
}

int str3int::LoadFromStreamLine(std::istream& in) {
  std::string line;
  if (!StreamReadLine(in, line)) return 0;
  LoadText(TextTrimS(line).c_str());
  return 1;
}

// The thirteenth byte ends the text even when the tag fills all 12.
t_Tag13 str3int::Name() const {
  t_Tag13 t;
  std::memcpy(t.s, n, 12);
  t.s[12] = 0;
  return t;
}

// s goes through LoadText and is cut the same way, so only its first 12 characters count.
int str3int::Equals(const char* s) const {
  if (s == nullptr) return 0;
  str3int o;
  o.LoadText(s);
  return std::memcmp(n, o.n, 12) == 0 ? 1 : 0;
}

void str3intWrite(const str3int& t, std::FILE* f) {
  if (f == nullptr) return;
  IntWrite(t.n[0], f);
  IntWrite(t.n[1], f);
  IntWrite(t.n[2], f);
}

void str3intRead(str3int& t, std::FILE* f) {
  if (f == nullptr) return;
  IntRead(t.n[0], f);
  IntRead(t.n[1], f);
  IntRead(t.n[2], f);
}

// The count includes the closing zero: "abc" is stored as 4, three characters and a zero, and the
// result is 3 + 5 = 8 bytes.
int CharStringWrite(const char* s, std::FILE* f) {
  if (s == nullptr || f == nullptr) return 0;
  const size_t len = std::strlen(s);
  if (len > 0x7ffffff0u) return 0;
  IntWrite(static_cast<int>(len) + 1, f);
  std::fwrite(s, 1, len, f);
  ByteWrite(0, f);
  return static_cast<int>(len) + 5;
}

// Writes a count and then exactly w bytes. With w = 8, "abc" gives count 4, three characters and
// five zeros, 12 bytes in all; ten characters are cut to 7 with count 8. An empty string has count
// 0 here, but 1 through the w = -1 path.
int CharBlockWrite(const std::string& s, int w, std::FILE* f) {
  if (f == nullptr) return 0;
  if (w == -1) return CharStringWrite(s.c_str(), f);
  if (w <= 0) return 0;
  size_t chars = s.size();
  if (chars > static_cast<size_t>(w - 1)) chars = static_cast<size_t>(w - 1);
  IntWrite(s.empty() ? 0 : static_cast<int>(chars) + 1, f);
  if (chars > 0) std::fwrite(s.data(), 1, chars, f);
  for (size_t i = chars; i < static_cast<size_t>(w); ++i) ByteWrite(0, f);
  return w + 4;
}

// Leaves the stream just after the next '\n' and returns 1, or 0 if the stream ends first. A '\r'
// without a '\n' does not end the line.
int streamGetToZ1310(std::istream& in) {
  while (in) {
    int c = in.get();
    if (!in) return 0;
    if (c == '\r') {
      c = in.get();
      if (!in) return 0;
    }
    if (c == '\n') return 1;
  }
  return 0;
}

// "wall.u" becomes the first of wall.tga, wall.bmp, wall.png, wall.dds and wall.jpg that opens,
// else wall.tex without a check. Other names come back unchanged.
std::string NameTypeImageUni(const std::string& name) {
  const size_t len = name.size();
  if (len < 2 || name.compare(len - 2, 2, ".u") != 0) return name;
  const std::string base = name.substr(0, len - 2);
  static const char* const kExt[] = {".tga", ".bmp", ".png", ".dds", ".jpg"};
  for (const char* ext : kExt) {
    const std::string cand = base + ext;
    if (fileOpens(cand)) return cand;
  }
  return base + ".tex";
}

int HDD_FreeSpace(const char* folder, short store) {
  if (folder == nullptr || std::strlen(folder) <= 1) return 0;
  unsigned long long total = 0, avail = 0;
  if (!gSpace(folder, &total, &avail)) return 0;
  if (store != 0) {
    org2n[org2::UserDirTotalSpaceMB] = static_cast<int>(static_cast<unsigned>(total / 1000000ULL));
    org2n[org2::UserDirFreeSpaceMB] = static_cast<int>(static_cast<unsigned>(avail / 1000000ULL));
  }
  // Whole millions are compared, so 10999999 free bytes give 0 and 11000000 give 1.
  return avail / 1000000ULL > 10 ? 1 : 0;
}

void t_CH256::Clear() { std::memset(s, 0, sizeof s); }

int t_CH256::NormEngName(int firstNoDigit) const {
  for (int i = 0; i < 256; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!digit && !letter && c != '_') return 0;
    if (i == 0 && firstNoDigit != 0 && digit) return 0;
  }
  return 1;
}

// ---- folder stack ----

t_FileDirStek::t_FileDirStek(unsigned short depth_) : slots(nullptr), depth(depth_), top(0) {
  // A depth of 2 or less leaves slots null, and the methods then refuse to work. Otherwise slot 0
  // holds the start folder and slots 1 to depth the pushed ones, 256 bytes each.
  if (depth > 2) {
    slots = new char[(static_cast<size_t>(depth) + 1) * 256];
    Reset();
  }
}

t_FileDirStek::~t_FileDirStek() { delete[] slots; }

void t_FileDirStek::Reset() {
  if (slots == nullptr) return;
  std::memset(slots, 0, (static_cast<size_t>(depth) + 1) * 256);
  top = 0;
}

// Reset also drops the pushed folders, so this belongs before the first PushDir.
int t_FileDirStek::_SaveStartPoint() {
  if (slots == nullptr) return 0;
  Reset();
  if (getcwd(slots, 256) == nullptr) {
    slots[0] = 0;
    return 0;
  }
  return 1;
}

int t_FileDirStek::CallStartPoint() {
  if (slots == nullptr || slots[0] == 0) return 0;
  return chdir(slots) == 0 ? 1 : 0;
}

int t_FileDirStek::PushDir() {
  if (slots == nullptr || top >= depth) return 0;
  char* slot = slots + (static_cast<size_t>(top) + 1) * 256;
  if (getcwd(slot, 256) == nullptr) {
    slot[0] = 0;
    return 0;
  }
  ++top;
  return top;
}

// Returns the level it left. If the folder cannot be entered, top stays and the entry is kept.
int t_FileDirStek::PopDir() {
  if (slots == nullptr || top == 0) return 0;
  const char* slot = slots + static_cast<size_t>(top) * 256;
  if (slot[0] == 0 || chdir(slot) != 0) return 0;
  --top;
  return top + 1;
}

const char* t_FileDirStek::Slot(int i) const {
  if (slots == nullptr || i < 0 || i > depth) return "";
  return slots + static_cast<size_t>(i) * 256;
}

t_FileDirStek FileDir1(8);
const std::string ctZaglavName = "zaglav.bin";

long long SysTickCount64() { return gTick(); }

namespace {

// rename(2) replaces an empty folder; a save is only moved to a free name.
bool moveFolder(const std::string& from, const std::string& to) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as a taken name.
  if (fs::exists(fs::symlink_status(to, ec))) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

int FileReadable(const std::string& name) { return fileOpens(name) ? 1 : 0; }

int FolderMoveAside(const std::string& dir, const std::string& to, std::string* moved) {
  if (dir.empty() || to.empty()) return 0;
  std::string name = to;
  if (!moveFolder(dir, name)) {
    name = to + "_2";
    if (!moveFolder(dir, name)) {
      LogInfo("\n Error: save folder %s could not be moved to %s\n", dir.c_str(), name.c_str());
      return 0;
    }
  }
  if (moved != nullptr) *moved = name;
  return 1;
}

// Only a folder holding zaglav.bin is moved; with nothing to move the result is 1 as well. "save"
// at tick 5000 becomes "save_BAK__5000".
int Run_BakSysZaglav(const std::string& dir) {
  if (dir.empty() || !fileOpens(dir + "/" + ctZaglavName)) return 1;
  return FolderMoveAside(dir, dir + "_BAK_" + "_" + std::to_string(SysTickCount64()), nullptr);
}

int SysZaglavForSave(const std::string& dir) {
  if (dir.empty()) return 0;
  // The push comes first, so a full stack stops the call before any folder is moved.
  if (FileDir1.PushDir() == 0) return 0;
  if (Run_BakSysZaglav(dir) == 0) {
    FileDir1.PopDir();
    return 0;
  }
  std::error_code ec;
  // The error is ignored because the folder may already exist; chdir decides whether it can be
  // used.
  fs::create_directory(dir, ec);
  if (chdir(dir.c_str()) == 0) return 1;
  FileDir1.PopDir();
  return 0;
}

int SysZaglavForLoad(const std::string& dir) {
  if (dir.empty()) return 0;
  if (FileDir1.PushDir() == 0) return 0;
  if (chdir(dir.c_str()) == 0) return 1;
  FileDir1.PopDir();
  return 0;
}

// Lets a caller that has entered a folder go back and return 0 in one statement.
int errPopD() {
  FileDir1.PopDir();
  return 0;
}

void FilesSetSyncSource(int (*sync)(int fd)) { gSync = sync != nullptr ? sync : realSync; }

void FilesSetTickSource(long long (*tick)()) { gTick = tick != nullptr ? tick : realTick; }

void FilesSetSpaceQuery(int (*query)(const char*, unsigned long long*, unsigned long long*)) {
  gSpace = query != nullptr ? query : realSpace;
}
