// The land editor: the cursor vertex of each terrain piece, the second
// texture coordinates (UV2) set on vertices and along axis lines, the UV2
// files "L01_UV2e.bin" .. "L16_UV2e.bin", and the mode's drawing.
#pragma once
#include <string>

const int EditLand_VrtMax = 265225;  // 515 x 515 vertices a piece at most

extern int LandSelected;               // piece 0..15
extern int LandSelectedVertex[16];     // cursor vertex of each piece
// One flag byte per vertex of each piece; bit 0: the vertex's UV2 was set.
extern unsigned char EditLand_VrtUV2Flag[16][EditLand_VrtMax];
extern float EditLands_Tools_LastU, EditLands_Tools_LastV;
extern float EditLands_Tools_LastUU, EditLands_Tools_LastVV;
// Axis lines: piece, first and last vertex, step (0 = the line is off).
extern int AxisLine1_Land, AxisLine1_FirstNom, AxisLine1_LastNom, AxisLine1_Jump;
extern int AxisLine2_Land, AxisLine2_FirstNom, AxisLine2_LastNom, AxisLine2_Jump;

// On the first way in with a loaded piece selected, its cursor goes to the
// vertex nearest (atX, atZ) across the ground (the 3D cursor in front of
// the eye), so the cursor line shows in view; later visits keep the cursor.
void EditLand_PlaceCursorOnce(int piece, float atX, float atZ);

// Sets one vertex's UV2 and flags it; an unloaded piece or a vertex out of
// range (its count, the flag room) is ignored.
void EditLand_VrtUV2_SetZna(int piece, int vertex, float u, float v);
// Entry 117 = k > 0: writes the UV2 file of piece k - 1 (EditLand_UV2PiecePath;
// a description without one gets its name on line 5) and clears the request.
void EditLand_VrtUV2_TrySave();
// "L01_UV2e.bin" for piece 0 .. "L16_UV2e.bin" for piece 15.
std::string EditLand_UV2FileName(int piece);
// The UV2 file of a loaded piece: the one its description names, else
// EditLand_UV2FileName in the description's folder; "" without a description.
std::string EditLand_UV2PiecePath(int piece);
// Writes the flagged vertices of a loaded piece into `path` (the old file
// moved to path + "_bak"); 1 written, 0 nothing written (old file whole).
int EditLand_VrtUV2_Save(int piece, const std::string& path);

// (LastUU, LastVV) on every vertex of axis line 1.
void AxisLine1_EditLandsTools();
// Copies UV2 pairs of line 1's vertices onto line 2's in order, until either
// line ends; 21 the other way. Vertices outside their loaded piece are skipped.
void AxisLine_Peregon12();
void AxisLine_Peregon21();
// Shift + Enter: the last popup command again.
void ShiftVers_Lands_PlusMinus();
// X line (column) and Z line (row) through vertex v of a piece n vertices a row.
void TerraGrid_LineX(int n, int v, int& first, int& last, int& jump);
void TerraGrid_LineZ(int n, int v, int& first, int& last, int& jump);

// The land editor's popup commands 156..209; 0 when a needed axis line is
// unset (no tick refresh follows), else 1.
int EditLands_ProcMsg(int id);
