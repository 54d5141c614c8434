// The puzzle's frame driver, piece steps, scoring, records sequence, records
// file and drawers. The caller owns the piece: its centre cell (0 = none),
// centre value and nine-int ring.
#pragma once
#include <string>

class zelpole1;

extern int Zel_genAchKlv;        // score of the running game
extern int Zel_genLinesKlv;      // lines (or colour cells) of the running game
extern int Zel_genLastLinesKlv;  // cleared by the last freeze
// 0 playing, 1 game over, 2 pause, 3 enter the table, 4 done, 5 name entry.
extern int Zel_NeedLookRes;
extern int Zel_PlayerPlace;     // place of the current result, 0 none
extern int Zel_AchTableIsLoad;  // the records file has been read
extern int AchTabGTBufN;        // 21: first line of text group 5 for the table rows

namespace zeldrv {
extern int dynKubWait_I;  // fall period, ms, 100..1000
extern int dynKubWait;    // fall countdown, ms
extern int blokSigDn;     // drop lock, ms
extern int lastPreset;    // preset of the last spawn, -1 after a game over
extern int wait1;         // pause of the records sequence, ms
}  // namespace zeldrv

// One frame of play; the flags are this frame's commands (non-zero = on).
void Zel_Update1(zelpole1& field, int& pos, int& centre, int* ring, int left, int right,
                 int turn, int drop);
// Puts a new piece of the preset at the start cell; the preset used, or 0
// when the start cell is taken, the preset is 0 or ring is null.
int Zel_KubNew(zelpole1& field, int& pos, int& centre, int* ring, int preset);
// 1 and pos moved by delta, or 0.
int Zel_KubTryMoveTiles(zelpole1& field, int& pos, const int* ring, int delta);
// Writes the piece into the field and scores it; pos becomes 0. Then up to
// pushSteps gravity steps.
void Zel_KubMorozim(zelpole1& field, int& pos, const int* ring, int centre, int pushSteps);
// Applies the line or colour rule after a freeze; the lines (cells) cleared.
int Zel_KubMorozRes(zelpole1& field, int& lines, int& score);
// Records sequence for the state; 0 while playing, else 1.
int Zel_AchFinGame(int& state);

// Writes the table file whole by FileReplace; 1 written, 0 (logged) when
// any step fails, leaving the old file as it was.
int Zel_SaveAchTable(const std::string& path);
// Reads the table; a missing or damaged file (logged) is replaced by made-up
// rows and a new file. Marks the table as read.
void Zel_LoadAchTable(const std::string& path);

// Draws the field and the falling piece inside the 2D mode, lower left
// corner at (x0, y0); picture indices are of picture group 0.
void Zel_Render1(zelpole1& field, int& pos, int& centre, const int* ring, int texOfs,
                 int texWall, int texFon, float x0, float y0, float cellW, float cellH,
                 int helpFrame);
// Draws the records table from text group 5 inside the 2D mode, unless a
// name is being typed.
void Zel_RenderTable();
