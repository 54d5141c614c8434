// Records table: twenty rows, best first, their text lines and their
// tamper-tested binary block in a records file.
#pragma once
#include <cstdio>

struct ByteLenta;

// One row.
struct typeTableRec {
  char Name[16];  // 15 characters padded with blanks, zero in the 16th
  int Scores;     // higher is better
  int Time;       // ms, at least 1000 once set through NewInfo; lower is better
  int Extra;      // shown in brackets where asked; 0 for level records
  int Day, Month, Year;

  typeTableRec();
  void clearName();
  // Today's date: UTC when org2n[100] is set, else local.
  void AddDataInfo();
  // Name cut or padded to 15, time at least 1000, today's date.
  void NewInfo(const char* name, int score, int time, int extra);
  // The first 15 name characters and the six numbers.
  void CopyOther(const typeTableRec& other);
  // The row into one text line with colour codes; withExtra 1 adds the extra value.
  void RecToTBuf(int group, int line, int place, int withExtra) const;
};

// Twenty rows; plain data, copied whole with memcpy.
struct objTableRec {
  static constexpr int RowKlv = 20;
  // Bytes of the table block in a records file.
  static constexpr int BlockSize = RowKlv * 45 + 4;

  typeTableRec mRow[RowKlv];

  objTableRec();
  // Rows "ZZZZZ" with 240 down to 50, 28 minutes, today.
  void MakeFakeAll();
  // Rows i..18 move one place down; row 19 is lost.
  void ListMoveDown(int i);
  // Place 1..20 of the new result, or 0 when it does not enter.
  int TryAddNewResult(const char* name, int score, int time, int extra);
  void UpdateTBufs_RecTable(int group, int firstLine, int withExtra) const;
  // Appends the block at the file's position; 0 for a null file.
  int AddTableToFile(std::FILE* f) const;
  // Reads a block at the tape's position into the rows (always); 1 when the
  // stored total matches the decoded scores.
  int ReadTableFromLenta(ByteLenta& tape);
};

// Records of the level shown or played, its scratch copy for the result
// screen, and the puzzle's two tables (app globals).
extern objTableRec AchTab1, AchTab_Pauz, AchZelTemp, AchZelPole1;
