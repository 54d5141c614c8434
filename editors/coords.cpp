// The position clipboard: the writer (a typed comment, then one record
// appended and logged), the start-up listing and the reader that holds the
// selection on a record.
#include "editors/coords.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/draw.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "world/arena.h"
#include "world/fgr.h"
#include "world/fgrnames.h"

// Stores the place and size of the selected figure in coords.bin and brings the selection back to
// a stored place. SelFgrCoordLine_UpdateDraw goes by SelFgrCoordLine_Step: 0 fills gPending and
// opens the comment line, 1 draws it, 2 appends and logs, -1 drops the record. The typed comment
// goes to the log alone, not into the file. The reader works from a cached copy, so the writer
// calls CoordsBin_Forget after an append to make the next SelFgrCoordsBin_SetPos load again.
int CoordsBin_Loads = 0;

namespace {

const char kFile[] = "coords.bin";
const int kListGroup = 6, kListLast = 99;

// The record being written, taken when the writer starts.
struct PendingRecord {
  int kind, logIndex;
  float x, y, z, sx, sy, sz;
  int savedKursor;  // org2n[86] while the line is open
};
PendingRecord gPending = {};

// The reader's copy of the file; reloaded after an append or a new record number.
struct ReaderCache {
  ByteLenta tape;
  // Means a load was tried, not that it worked: a missing file also sets it, so the disk is not
  // read again on each call.
  int loaded = 0;
  int record = 0;
  int reported = 0;  // record whose absence was shown
};
ReaderCache& Cache() {
  static ReaderCache c;
  return c;
}

int LoadFile(ByteLenta& tape) {
  tape.Sbros();
  return GetByteLenta(tape, kFile, "", "", 0);
}

int RecordCount(const ByteLenta& tape) {
  // The division drops a partial record at the end: 80 bytes give 2 records, and the last 8 bytes
  // are neither listed nor read.
  return tape.data != nullptr ? int(tape.size / unsigned(CoordsBin_RecSize)) : 0;
}

// One record appended whole behind the last whole one (a partial record at
// the end is dropped), or the file left as it was; 1 appended.
int AppendRecord() {
  // The write order is the file layout: words 0 to 2 are the integers, 3 to 5 the position, 6 to 8
  // the size. CoordsBin_RecordPos and CoordsBin_ListTape count on it.
  const PendingRecord& r = gPending;
  ByteLenta rec;
  rec.IntWrite(ArenV[1].EtapNom, 1);
  rec.IntWrite(r.kind, 1);
  rec.IntWrite(r.logIndex, 1);
  for (float v : {r.x, r.y, r.z, r.sx, r.sy, r.sz}) rec.FloWrite(v, 1);
  return FileAppendWhole(kFile, rec.data, rec.size, CoordsBin_RecSize);
}

}  // namespace

void CoordsBin_Forget() {
  ReaderCache& c = Cache();
  c.tape.Sbros();
  c.loaded = 0;
  c.reported = 0;
}

int CoordsBin_RecordPos(const ByteLenta& tape, int record, mV3* out) {
  if (record < 1 || record > RecordCount(tape)) return 0;
  // Records count from 1 and x lies 24 bytes before the record's end: record 1 gives (36 - 24) / 4
  // = 3, record 2 gives (72 - 24) / 4 = 12.
  const int x = (record * CoordsBin_RecSize - 24) / 4;  // word of the x field
  *out = mV3(tape.AnFloRead(x), tape.AnFloRead(x + 1), tape.AnFloRead(x + 2));
  return 1;
}

void CoordsBin_ListTape(const ByteLenta& tape) {
  const int n = RecordCount(tape);
  for (int k = 1; k <= n && k <= kListLast; ++k) {
    const int w = (k - 1) * CoordsBin_RecSize / 4;  // first word of record k
    TBufUpdate(kListGroup, k, "RecordPos:%d.. (etap%d, wrk%d, LIndex%d) x:%5.2f  y:%5.2f  z:%5.2f",
               k, tape.AnIntRead(w), tape.AnIntRead(w + 1), tape.AnIntRead(w + 2),
               double(tape.AnFloRead(w + 3)), double(tape.AnFloRead(w + 4)),
               double(tape.AnFloRead(w + 5)));
  }
}

void TBuf_InitGru_CoordsBin() {
  if (gr_TBuf[kListGroup] != nullptr) return;
  if (!gr_TBuf_Create(kListGroup, kListLast)) return;
  TBufUpdate(kListGroup, 0, "file coords.bin (org2n[72]=1 for Set first RecordPos to Selected)..");
  ByteLenta tape;
  if (LoadFile(tape)) CoordsBin_ListTape(tape);
}

void _Edit_Sbor::SelFgrCoordsBin_SetPos(int record) {
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (sel == nullptr) return;
  ReaderCache& c = Cache();
  if (!c.loaded || c.record != record) {
    LoadFile(c.tape);
    ++CoordsBin_Loads;
    c.loaded = 1;
    if (c.record != record) c.reported = 0;
    c.record = record;
  }
  mV3 p;
  if (!CoordsBin_RecordPos(c.tape, record, &p)) {
    if (c.reported != record) {
      // Remembering the number shows the message once instead of on each call while the record
      // stays missing.
      c.reported = record;
      Ed1_Msg(0, "Ed: coords.bin: \xED\xE5\xF2 \xE7\xE0\xEF\xE8\xF1\xE8 %d", record);
    }
    return;
  }
  sel->obb.pos = p;
  sel->box.x = p.x;
  sel->box.y = p.y;
  sel->box.z = p.z;
}

void _Edit_Sbor::SelFgrCoordLine_UpdateDraw() {
  switch (SelFgrCoordLine_Step) {
    case 0: {
      t_Fgr* sel = FgrGlobManipul_Sel;
      // The request stays set until there is a selection and the input line starts. TryStart comes
      // last so that no line opens without a figure.
      if (org2n[org2::Manipul_CoordToLog] <= 0 || sel == nullptr || !nsUniIS::TryStart(5, 0))
        break;
      org2n[org2::Manipul_CoordToLog] = 0;
      PendingRecord& r = gPending;
      r.kind = sel->n[n_Fgr__Wrk];
      r.logIndex = sel->logIndex;
      r.x = sel->obb.pos.x;
      r.y = sel->obb.pos.y;
      r.z = sel->obb.pos.z;
      // gbr holds half sizes and the record full ones: 1.5 is stored as 3.
      r.sx = 2 * sel->obb.gbr.x;
      r.sy = 2 * sel->obb.gbr.y;
      r.sz = 2 * sel->obb.gbr.z;
      TBufUpdate(0, SelFgrCoordLine_TBuf, "x:%5.2f  y:%5.2f  z:%5.2f // .. ", double(r.x),
                 double(r.y), double(r.z));
      SelFgrCoordLine_StringE = 1;
      SelFgrCoordLine_Step = 1;
      // Saved above before it is zeroed here; both ways out, steps 2 and -1, put it back.
      r.savedKursor = org2n[86];
      org2n[86] = 0;
      break;
    }
    case 1:
      if (SelFgrCoordLine_StringE) {
        const int w = Ekran.W, h = Ekran.H;
        glDisable(GL_TEXTURE_2D);
        ColorMatF(1, 0, 0, 0);
        DrawQuad2D(0, float(h / 2 - 25), float(w), 50);
        ColorMatF(1, 1, 1, 1);
        Print2D(short(w / 2), short(h / 2), 1, 1, 102, 0, short(SelFgrCoordLine_TBuf), 0, 0, 0);
      }
      break;
    case 2: {
      SelFgrCoordLine_Step = 0;
      const int appended = AppendRecord();
      CoordsBin_Forget();
      const PendingRecord& r = gPending;
      org2n[86] = r.savedKursor;
      Ed1_SaveResult(appended, kFile);
      // A failed append ends here, so the log lists only records that reached the file.
      if (!appended) break;
      LogInfo("\n\n%s..\n \xDD\xF2\xE0\xEF:%d.  wrk_Fgr:%d (LogIndex %d) ..\n"
              "  Pos: x:%5.2f  y:%5.2f  z:%5.2f  (gabar-box: %5.2f  %5.2f  %5.2f)\n    // .. %s \n",
              MixDateCh(0, 0, 1), ArenV[1].EtapNom, r.kind, r.logIndex, double(r.x), double(r.y),
              double(r.z), double(r.sx), double(r.sy), double(r.sz), nsUniIS::_String.c_str());
      break;
    }
    case -1:
      SelFgrCoordLine_Step = 0;
      org2n[86] = gPending.savedKursor;
      break;
    default: break;
  }
}
