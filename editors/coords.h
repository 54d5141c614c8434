// The position clipboard "coords.bin": 36-byte records (stage, kind, log
// index as int32; position and full box size as float32), appended, no header.
#pragma once

struct ByteLenta;
class mV3;

const int CoordsBin_RecSize = 36;

// Builds text group 6 from "coords.bin" once (title line, then a line per
// record up to 99).
void TBuf_InitGru_CoordsBin();
// Lines 1..99 of text group 6 from the records on tape.
void CoordsBin_ListTape(const ByteLenta& tape);
// Position of record (1..) on tape; 0 when the tape holds no such record.
int CoordsBin_RecordPos(const ByteLenta& tape, int record, mV3* out);
// Forgets the clipboard file the reader keeps in memory.
void CoordsBin_Forget();
// Times the reader has loaded the file (a test seam).
extern int CoordsBin_Loads;
