// Terrain pieces: the cell, patch and piece records, the stage's sixteen
// pieces and their list file, the ground probe under a point and the shared
// platform grid.
#pragma once
#include <string>

#include "foundation/box.h"
#include "foundation/vec3.h"

// One cell of a piece. Cell (x, z) of a piece with n vertices a side has
// number x * (n - 1) + z; its diagonal runs from corner 1 to corner 2.
struct Ych0 {
  int corners[4];   // vertex numbers of (x+1, z), (x, z), (x+1, z+1), (x, z+1)
  float minY, maxY; // lowest and highest corner height, local to the piece
  short counterA;   // 4; -1 once destroyed
  short counterB;   // 4
  short* kinds;     // five entries in the piece's kind array; [0] the diagonal kind (2)
  float* normals;   // six floats in the piece's normal array: triangle 1, then 2; null when flat

  Ych0() : corners{0, 0, 0, 0}, minY(0), maxY(0), counterA(4), counterB(4), kinds(nullptr),
           normals(nullptr) {}
  ~Ych0() { counterA = -1; }
  Ych0(const Ych0&) = delete;
  Ych0& operator=(const Ych0&) = delete;
};

// One patch of 32 x 32 cells; patches are numbered from 1.
struct cLoskut {
  unsigned vboIndex;  // element buffer of the strip; 0 none
  unsigned* indices;  // the strip's vertex numbers, malloc'd; null when none
  int indexCount;
  short enabled;      // 1 once the strip is built
  short visible;      // 1 when the patch passed this frame's view test
  int reserved[4];
  Box0 box;           // local to the piece: x, z the patch centre, y the middle of its heights

  cLoskut();
  ~cLoskut();
  cLoskut(const cLoskut&) = delete;
  cLoskut& operator=(const cLoskut&) = delete;
  // Deletes the element buffer, frees the strip, count 0.
  void Sbros();
};

// A heightmap terrain piece. Arrays are local to the box centre; vertex
// (x, z) has number x * n + z.
struct cTerra {
  unsigned vboVerts, vboColors, vboUV1, vboUV2;  // buffer objects; 0 none
  short tex1Group, tex1Index;  // base picture (group, index)
  short tex2Group, tex2Index;  // second-layer picture
  short landNo;                // own index 0..15 in Land; kept by a reset
  short anyVisible;            // 1 when a patch passed this frame's view test
  short loaded;                // 1 once the vertex array exists
  short tex3Group, tex3Index;  // detail picture (0, 12)
  short tex3Env;               // detail unit mode (0 modulate)
  short tex3Scale;             // detail repeats across the piece (8; 0 counts as 8)
  Box0 box;                    // centre = world position; half sizes side / 2
  float lowY, highY;           // extremes of the cells' heights (local)
  short spare;                 // cleared on reset
  Ych0* cells;                 // cellCount cells
  int cellCount;               // (n - 1)^2
  int side;                    // (n - 1) * cellSize, world units
  int patchSide;               // patchCells * cellSize
  int cellSize;                // world units a cell, above 0
  int vertexCount;             // n^2
  float* uv1;                  // two floats a vertex
  float* uv2;                  // two floats a vertex; null until a layer-2 mode sets them
  float* spareArray;           // freed on reset
  int vertsPerSide;            // n = 32k + 1, 33..513
  float yScale;                // height per red step
  int cellsPerSide;            // n - 1
  int patchesPerSide;          // (n - 1) / patchCells
  int patchCells;              // 32
  float* verts;                // three floats a vertex
  float* smoothNormals;        // three floats a vertex; null unless built
  unsigned char* colors;       // three bytes a vertex
  cLoskut* patches;            // patchCount + 1; entry 0 unused
  int patchCount;
  short* cellKinds;            // 5 per cell, what the cells' kind lists point into
  float* cellNormals;          // 6 per cell, what non-flat cells' normals point into
  std::string descPath;        // the description the piece was loaded from ("" none)
  std::string uv2Path;         // the UV2 file that description names ("" none)

  cTerra();
  ~cTerra();
  cTerra(const cTerra&) = delete;
  cTerra& operator=(const cTerra&) = delete;

  // Frees every array and buffer, unloaded, textures and detail to their
  // defaults; landNo survives.
  void MainSbros();

  // Reads a terrain description file and builds the piece; 1 / 0 (logged
  // where the file is at fault). A description that does not open changes
  // nothing.
  int LoadFromMix(const char* path);
  // The binary form is not supported: 0.
  int LoadBin(const char* a, const char* b) { return 0; }
  // Second texture coordinates repeating `repeat` times across the piece,
  // or random ones per vertex; 0 without memory.
  int SetTexLayer2(float repeat);
  int SetTexLayer2_RndUV(float uLow, float uHigh, int uSteps, float vLow, float vHigh,
                         int vSteps);

  // Cell and patch queries; an unloaded piece answers as for an invalid number.
  int YchNomOK(int i) const { return loaded != 0 && cells != nullptr && i >= 0 && i < cellCount; }
  int YchSurfNom(int i) const { return YchNomOK(i); }
  float YchGlobMaxY(int i) const { return YchNomOK(i) ? cells[i].maxY + box.y : 0; }
  float YchGlobMinY(int i) const { return YchNomOK(i) ? cells[i].minY + box.y : 0; }
  int YchRovna(int i) const {
    return YchNomOK(i) && cells[i].maxY - cells[i].minY < 0.00001f ? 1 : 0;
  }
  // Triangle 1's normal for which 1, else triangle 2's; (0, 1, 0) invalid or flat.
  mV3 YchNormal(int i, int which) const;
  int YchInFru(int i) const { return 0; }
  int LoskutInFru(int k) const {
    return loaded != 0 && patches != nullptr && k >= 1 && k <= patchCount &&
                   patches[k].visible != 0
               ? 1
               : 0;
  }
  // Patch k's centre in the world; nothing for k outside 1..patchCount.
  void LoskutGlobPivot(int k, float& x, float& y, float& z) const;

  // Build: resets, then vertices, cells, patches and strips from the height
  // picture (square, 24-bit, side 33..513 of the form 32k + 1). 1, or 0 with
  // the piece reset. The fourth argument is not used.
  int Init(const char* image, int heightMode, float scale, int ignored, int cellSizeIn, float x,
           float y, float z);
  int FillVertexBuffer(const char* image, int& heightMode);
  void FillYchVertex();
  int FillIndexBuffer();
  // Raises the height ranges of the patches holding vertex (i, k).
  void GetTerraBoxes(int i, int k, float y);
  void UpdateStartBox(int patch, float y);
  void SetSmoothNormals();
  void KillNormals();
  // Uploads; a buffer that keeps no data switches buffers off for the program.
  void VertexBuf_TryStartVBO();
  void ColorBuf_TryStartVBO();
  void StandartUV1_TryStartVBO();
  void StandartUV2_TryStartVBO();
  void Loskut_TryStartVBO(int patch);
  // Vertex v in the world / local; (0, 0, 0) unloaded or out of range.
  mV3 VxGlob(int v) const;
  mV3 VxLocal(int v) const;
  void VertexColorBytes(int v, unsigned char& r, unsigned char& g, unsigned char& b) const;

  // Lookups (world coordinates, box inclusive; the far edge maps to the last
  // cell or patch): cell number or -1, patch number or -1.
  int YchFromCoord(float x, float y, float z) const;
  int YchFromCoordXZ(float x, float z) const;
  int LoskutFromCoord(float x, float y, float z) const;
  // Moves x, z to the centre of their cell; 0 outside.
  int YchCentrXZ(float& x, float& z) const;
  // The cell under the point with its triangle (1 or 2), the triangle's three
  // vertices and where y lies (1 above the highest corner, -1 at or below the
  // lowest, 0 between); -1 and nothing written outside.
  int YchFromCoordPlus(float x, float y, float z, int& above, int& triangle, int& cornerA,
                       int& cornerB, int& cornerC, int xzOnly) const;
  // Ground height under (x, z) into y: 1, or 0 outside (y kept).
  int GetYPereWithVertikLine(float x, float& y, float z) const;
  // Ground between heights y2 (low) and y1 (high): 1 with y, 0 none, 255 outside.
  int GetYPereWithVertikOtrez(float x, float& y, float z, float y1, float y2) const;
  // Height of the plane of triangle (a, b, c) at (x, z), world space.
  float TrgPlaneY(int a, int b, int c, float x, float z) const;

  // Grey BMP of piece `piece`'s heights (-300..300 to 0..255); 1 written, 0 not.
  static int LandToGrayBMP24(int piece, const char* prefix);
  // Land-editor overlay: normals, and the cell under the probe when the probe
  // found it in this piece.
  void Render_EditorExtra() const;

  // Per-frame patch visibility: by the view frustum Fru1, by the piece's own
  // logic (all patches stay as built), or every enabled patch.
  void UseFrustum();
  void UseLogik();
  void UseLoskutsAll();
  // Draws the piece on the buffer path (buffers on, a vertex buffer, not
  // forced off) or from memory; one strip a visible patch.
  void Render();
  void Render_WayVBO();
  void Render_WayRAM();
  // Patch draws; full 0 the bare strip. Patches outside 1..patchCount: nothing.
  void RenderLoskut_WayVBO(int patch, int full);
  void RenderLoskut_WayVBO_Min(int patch);
  void RenderLoskut_WayVBO_ExtraTex(int patch);
  void RenderLoskut(int patch, int full);
  // The overlay picture, drawn 0.1 up without depth writes (memory path).
  void RenderLoskut_Proj(int patch);
  // Editor: lit, untextured, in the piece's own coordinates.
  void Render2();
  void RenderLoskut2(int patch);
  void AfterDrawElem(int patch);
  void DefaultTexMix();
  // The ground shape only.
  void Render_Poly();
  void Render_WayRAM_Poly();
  void Render_WayVBO_Poly();

 private:
  int PatchOK(int patch) const;
  void DrawStripVBO(int patch) const;
  void DrawStripRAM(int patch) const;
  void WayVBO_Prep();
};

// Draws the loaded pieces 0..LandLast in order.
void RenderArenaLands();

const int Land_Last = 15;
// Defined by the shell's global construction.
extern cTerra Land[Land_Last + 1];
// Set by the land editor while piece 0 is drawn.
extern int NowRenderLand0;

// Reads a stage's terrain list: the piece count N (1..16) and N entries.
// N on success; 0 on any failure (a bad count is logged with the file name).
int Land_LoadSbor(const char* path);
// Resets all sixteen pieces and numbers them 0..15.
void Land_SbrosAll();
int LandNomOK(int i);
// 1 when two loaded pieces overlap (logged), else 0.
int Land_PosPere();
// 1 when (x, z) lies over a loaded piece of the live stage.
int PosXZ_InArenaLands(float x, float z);

// Ground probe results (world space). The caller sets TDL_TempPos and
// starts TDL_FavorPere.y at -99999 and TDL_FavorSurfNom at 0.
extern mV3 TDL_TempPos, TDL_TrgNormal, TDL_ResultPere, TDL_FavorPere;
extern int TDL_FavorNomLand;  // piece (or platform figure) of the best support
extern int TDL_FavorSurfNom;  // 1 once a support was found
extern int TDL_FavorUnder;    // cell of the best support (-1 for a platform)
extern int TDL_FavorTriug;    // its triangle 1 or 2 (100 for a platform)
extern int CarInLandNom;      // piece under the last probe point
extern int CarAboveYch;       // its cell

// The ground probe's terrain members; the simulation adds its own.
struct Land_Wld {
  // 1 when the terrain under TDL_TempPos became the best support.
  static int OtrezY_Lands();
  // Surface point of the cell under TDL_TempPos into TDL_ResultPere; 1 / 0.
  static int TryPereLandTrg(int piece, int cell, int i0, int i1, int i2);

  // Probe members, defined in sim/ (sim/probe.cpp).
  // Highest support under p within dy (below 0.0001 counts as 0.1): the start
  // pad while the start flag is set, trampolines, platforms, then terrain.
  // 1 with y its height, else 0 with y -99999; the TDL_* results and
  // Glob_KrutSklonPinok describe the support.
  static int OtrezY_PereAnBase(float& y, mV3 p, float dy);
  // Highest platform top or terrain cell top under p (flat: whether it is
  // level); 1 when one was found.
  static int _AnBase_MaxPlatoY(int& flat, float& y, mV3 p);
};

// Shared platform grid (arrays and uploads in render/mdlgru.h).
void Init_Plato88();
// Draws the strip from memory / from the buffers; the caller binds the grid.
void Draw_Plato88();
void Draw_Plato88_VBO(int withUnit0, int withUnit1);
// Random heights for the inner vertices; the border stays at 0.
void Plato88_ReVerts();
