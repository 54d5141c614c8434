// Binary file helpers, picture-name resolution, free space and save folders.
#pragma once
#include <cstdio>
#include <functional>
#include <istream>
#include <string>

// Opens path + suffix for binary writing after applying the backup mode to an
// existing file: 1 delete, 2 move to "_bak", 3 copy to "_bak" and open "r+b",
// other: refuse unless openMode is 2. openMode: 1 "w+b", 2 "a+b", other "wb".
std::FILE* BinFileWrite(const std::string& path, const std::string& suffix, short backupMode,
                        short openMode);

// Writes path whole: body writes into a temporary file of its own beside
// path (path + ".tmp<pid>_<n>"; 1 when all it wrote landed), which is synced
// to the disk and then takes the place of path, and the folder is synced;
// with keepBak an old file is first moved to path + "_bak". 0 when the open,
// body, flush, sync, close or rename fails: the old file stays whole, the
// temporary file is removed and a log line names path.
int FileReplace(const std::string& path, const std::function<int(std::FILE*)>& body,
                int keepBak = 0);
// Copies the file from into to by FileReplace; 0 (to as before) on failure.
int FileCopyReplace(const std::string& from, const std::string& to);
// Flushes f and syncs its data to the disk; 1 when both succeed.
int FileFlushSync(std::FILE* f);
// Syncs the folder holding path, so that a rename in it lasts.
void FolderSyncOf(const std::string& path);
// Appends n bytes to path (made when missing); when they do not all land the
// file is cut back to its old length: 0 and a log line. With unit > 0 the
// file is a row of unit-byte records: a partial record at its end is first
// cut off (a log line), so the appended bytes start a whole record.
int FileAppendWhole(const std::string& path, const void* bytes, size_t n, size_t unit = 0);

// Little-endian scalars on an open file; bytes written, 0 for a null file.
int ShortWrite(short v, std::FILE* f);
int IntWrite(int v, std::FILE* f);
int UIntWrite(unsigned v, std::FILE* f);
int FloWrite(float v, std::FILE* f);
int ByteWrite(unsigned char v, std::FILE* f);
// 1 when 4 bytes were read into v; v keeps its value otherwise.
int IntRead(int& v, std::FILE* f);
int UIntRead(unsigned& v, std::FILE* f);
int FloRead(float& v, std::FILE* f);

// Terminated copy of a 12-character tag.
struct t_Tag13 {
  char s[13];
  const char* c_str() const { return s; }
};

// A name of up to 12 characters in three ints, zero-filled; a full name has
// no terminator of its own (use Name() to print, compare or build paths).
struct str3int {
  int n[3];
  int tail;  // always 0
  str3int();
  void LoadText(const char* s);
  // One line of the stream (CR stripped), trimmed of blanks and tabs; 0 at end.
  int LoadFromStreamLine(std::istream& in);
  const char* pCharStr() const { return reinterpret_cast<const char*>(n); }
  t_Tag13 Name() const;
  // 1 when the name equals s (s cut to 12 characters).
  int Equals(const char* s) const;
};
void str3intWrite(const str3int& t, std::FILE* f);
void str3intRead(str3int& t, std::FILE* f);

// int32 length + 1, the characters, a zero byte; length + 5, or 0.
int CharStringWrite(const char* s, std::FILE* f);
// w > 0: int32 count, then exactly w bytes (text cut to w - 1, zero-filled);
// w = -1: as CharStringWrite; other w: nothing, 0.
int CharBlockWrite(const std::string& s, int w, std::FILE* f);

// Skips just behind the next line end (LF or CRLF); 0 at the end of the stream.
int streamGetToZ1310(std::istream& in);
// One line of a text stream without its end (LF, CRLF or a trailing CR);
// false at the end of the stream.
bool StreamReadLine(std::istream& in, std::string& line);
// Consumes the one character after the last number of a line; a CRLF
// counts as one.
void StreamEatLineEnd(std::istream& in);

// A name ending in ".u" becomes the first existing of .tga .bmp .png .dds .jpg,
// else .tex; other names come back unchanged.
std::string NameTypeImageUni(const std::string& name);

// 1 when the disk of folder has more than 10,000,000 bytes free; store != 0
// writes total and free MB to org2n[210], org2n[211].
int HDD_FreeSpace(const char* folder, short store);

struct t_CH256 {
  char s[256];
  void Clear();
  // 1 when all 256 characters are ASCII letters, digits or '_'.
  int NormEngName(int firstNoDigit) const;
};

// Stack of current folders; slot 0 is the start point.
struct t_FileDirStek {
  char* slots;           // (depth + 1) x 256, null when depth <= 2
  unsigned short depth;  // highest slot number
  unsigned short top;    // current slot

  explicit t_FileDirStek(unsigned short depth);
  ~t_FileDirStek();
  t_FileDirStek(const t_FileDirStek&) = delete;
  t_FileDirStek& operator=(const t_FileDirStek&) = delete;

  void Reset();
  int _SaveStartPoint();
  int CallStartPoint();
  // New top, or 0 when full or the current folder cannot be read.
  int PushDir();
  // Level popped, or 0 when empty or the folder cannot be entered.
  int PopDir();
  const char* Slot(int i) const;
};
extern t_FileDirStek FileDir1;
extern const std::string ctZaglavName;

// 1 when name is a file (not a folder) that opens for reading.
int FileReadable(const std::string& name);
// Renames folder dir to the free name to (or to + "_2" when to exists); the
// name taken goes to moved. 0 and a log line when neither name is free.
int FolderMoveAside(const std::string& dir, const std::string& to, std::string* moved);
// Moves dir aside when it holds the marker file; 0 when it could not be moved.
int Run_BakSysZaglav(const std::string& dir);
// Push, move an old save aside, create and enter dir; 1, or 0 with the stack as before.
int SysZaglavForSave(const std::string& dir);
// Push and enter dir; 1, or 0 with the stack as before.
int SysZaglavForLoad(const std::string& dir);
// Pops FileDir1 once; 0.
int errPopD();

// Milliseconds since system start, 64-bit.
long long SysTickCount64();

// Test seams (null restores the real ones).
void FilesSetTickSource(long long (*tick)());
// The sync of a written file or folder by descriptor (0 done, as fsync).
void FilesSetSyncSource(int (*sync)(int fd));
void FilesSetSpaceQuery(int (*query)(const char* folder, unsigned long long* total,
                                     unsigned long long* avail));
