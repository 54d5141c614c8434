// The stage's terrain pieces: the list file, reset, overlap check, the
// ground probe under a point, and the shared platform grid.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "editors/editors.h"
#include "foundation/files.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/mdlgru.h"
#include "scene/terrain.h"
#include "world/world.h"

// Loads the stage's terrain pieces, finds the ground under a probe point, and builds one flat grid
// for platforms to share. The probe works through globals: it reads TDL_TempPos and replaces the
// TDL_Favor values only when it finds a higher surface than TDL_FavorPere. The caller therefore
// has to set both beforehand. For the grid, Init_Plato88 must run before drawing. The draw calls
// supply texture coordinates and indices but no vertex positions, which the caller has to set up.
int NowRenderLand0 = 0;
int TDL_FavorNomLand = 0;
int TDL_FavorSurfNom = 0;
int TDL_FavorUnder = 0;
int TDL_FavorTriug = 0;
int CarInLandNom = 0;
int CarAboveYch = 0;

void Land_SbrosAll() {
  for (int i = 0; i <= Land_Last; ++i) {
    Land[i].MainSbros();
    Land[i].landNo = static_cast<short>(i);
  }
  // Edits belong to the pieces just dropped.
  std::memset(EditLand_VrtUV2Flag, 0, sizeof EditLand_VrtUV2Flag);
}

int LandNomOK(int i) { return i >= 0 && i <= Land_Last && Land[i].loaded != 0 ? 1 : 0; }

int Land_PosPere() {
  for (int i = 0; i <= Land_Last; ++i) {
    if (Land[i].loaded == 0) continue;
    Box0 shrunk = Land[i].box;
    // One box of the pair is shrunk, so neighbours that merely touch do not count as overlapping.
    shrunk.HalfsUrez(0.5f);
    for (int j = 0; j <= Land_Last; ++j) {
      if (j == i || Land[j].loaded == 0) continue;
      if (!gt3D::Box0_PereBox0(&shrunk, &Land[j].box, 0.001f)) continue;
      LogInfo("\n\xDD\xF2\xE0\xEF.. %d\n\xC7\xE5\xEC\xEB\xE8 \xEF\xE5\xF0\xE5\xF1\xE5\xEA\xEB\xE8"
              "\xF1\xFC.. Land[%d]  Land[%d]\n     (%s)\n",
              ArenV[1].EtapNom, i, j, MixDateCh(0, 0, 1));
      return 1;
    }
  }
  return 0;
}

int Land_LoadSbor(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line, a, b;
  int count = 0;
  if (!StreamReadLine(in, line) || !(in >> count)) return 0;
  // Reading a number leaves the rest of its line in the stream. Without this step the next line
  // read would return that remainder.
  StreamEatLineEnd(in);
  if (count < 1 || count > Land_Last + 1) {
    LogInfo("\n Terrain list %s: %d pieces, 1..%d allowed\n", path, count, Land_Last + 1);
    return 0;
  }
  // Reset waits until the header has passed its checks, so a missing or malformed list leaves the
  // present terrain alone. A failure further down leaves the pieces loaded so far.
  Land_SbrosAll();
  for (int i = 0; i < count; ++i) {
    int mode = 0;
    if (!StreamReadLine(in, line) || !(in >> mode)) return 0;
    StreamEatLineEnd(in);
    // Both lines are read in either mode to keep the file in step, though the mix mode uses only
    // the first.
    if (!StreamReadLine(in, a) || !StreamReadLine(in, b)) return 0;
    const int ok = mode != 0 ? Land[i].LoadFromMix(TextTrimS(a).c_str())
                             : Land[i].LoadBin(a.c_str(), b.c_str());
    if (!ok) return 0;
  }
  in.close();
  // An overlap makes the result 0, but the pieces stay loaded.
  return Land_PosPere() ? 0 : count;
}

int Land_Wld::TryPereLandTrg(int piece, int cell, int i0, int i1, int i2) {
  if (piece < 0 || piece > Land_Last) return 0;
  const cTerra& t = Land[piece];
  if (!t.YchSurfNom(cell)) return 0;
  const float x = TDL_TempPos.x, z = TDL_TempPos.z;
  // A flat cell answers with its own height at once, without the plane or the segment test.
  if (t.YchRovna(cell)) {
    TDL_ResultPere.set(x, t.YchGlobMinY(cell), z);
    return 1;
  }
  // Height from the triangle's plane, so that cell border lines support too;
  // accepted within the probe segment, ends included.
  const float y = t.TrgPlaneY(i0, i1, i2, x, z);
  // The probe point is the low end of the segment, and the top is 1 above the cell's highest
  // point.
  if (y < TDL_TempPos.y || y > t.YchGlobMaxY(cell) + 1) return 0;
  TDL_ResultPere.set(x, y, z);
  return 1;
}

int Land_Wld::OtrezY_Lands() {
  int last = ArenV[1].LandLast;
  if (last > Land_Last) last = Land_Last;
  int piece = -1, cell = -1, above = 0, tri = 0, i0 = 0, i1 = 0, i2 = 0;
  // The first piece that reports a cell ends the search, so piece order decides where pieces meet.
  for (int p = 0; p <= last; ++p) {
    if (Land[p].loaded == 0) continue;
    cell = Land[p].YchFromCoordPlus(TDL_TempPos.x, TDL_TempPos.y, TDL_TempPos.z, above, tri, i0,
                                    i1, i2, 1);
    if (cell >= 0) {
      piece = p;
      break;
    }
  }
  if (piece < 0) return 0;
  // These two and the normal are written even when the tests below return 0.
  CarInLandNom = piece;
  CarAboveYch = cell;
  TDL_TrgNormal = Land[piece].YchNormal(cell, tri);
  if (above == 1) return 0;
  if (!TryPereLandTrg(piece, cell, i0, i1, i2)) return 0;
  // Strictly higher wins, so an equal height keeps the surface found earlier.
  if (!(TDL_ResultPere.y > TDL_FavorPere.y)) return 0;
  TDL_FavorNomLand = piece;
  TDL_FavorSurfNom = 1;
  TDL_FavorUnder = cell;
  TDL_FavorTriug = tri;
  TDL_FavorPere = TDL_ResultPere;
  return 1;
}

void Init_Plato88() {
  const int s = Plato88_Side;
  const float tile = Plato88_EdgeMetraj / (s - 1), half = Plato88_EdgeMetraj / 2;
  int w = 0;
  for (int j = 0; j < s - 1; ++j) {
    for (int k = 0; k < s; ++k) {
      Plato88VertsInd[w++] = static_cast<unsigned>((j + 1) * s + k);
      Plato88VertsInd[w++] = static_cast<unsigned>(j * s + k);
    }
    // Two repeated indices join the rows into one strip through triangles of no area. With side 3,
    // row 0 writes 3 0 4 1 5 2, the link is 2 6, and row 1 starts with 6.
    if (j < s - 2) {
      Plato88VertsInd[w++] = static_cast<unsigned>(j * s + s - 1);
      Plato88VertsInd[w++] = static_cast<unsigned>(j * s + 2 * s);
    }
  }
  for (int a = 0; a < s; ++a)
    for (int b = 0; b < s; ++b) {
      float* p = Plato88Verts[a * s + b];
      p[0] = a * tile - half;
      p[1] = 0;
      p[2] = b * tile - half;
    }
  if (Plato88_UV1 == nullptr) Plato88_UV1 = new (std::nothrow) float[Plato88_VertKlv][2];
  if (Plato88_UV2 == nullptr) Plato88_UV2 = new (std::nothrow) float[Plato88_VertKlv][2];
  if (Plato88_UV1 == nullptr || Plato88_UV2 == nullptr) return;
  for (int a = 0; a < s; ++a)
    for (int b = 0; b < s; ++b) {
      float* u1 = Plato88_UV1[a * s + b];
      // The first set repeats every 16 grid steps. The second is 8 times denser and repeats every
      // 2.
      u1[0] = a / 16.0f;
      u1[1] = 1 - b / 16.0f;
      Plato88_UV2[a * s + b][0] = 8 * u1[0];
      Plato88_UV2[a * s + b][1] = 8 * u1[1];
    }
  Plato88Ind_TryStartVBO();
  Plato88VertBuf_TryStartVBO();
  Plato88_UV1_VBO_ID_TryStartVBO();
  Plato88_UV2_VBO_ID_TryStartVBO();
}

void Draw_Plato88() {
  if (Plato88_UV1 == nullptr || Plato88_UV2 == nullptr) return;
  OGL::TexCoord_StartKlient(0, Plato88_UV2);
  OGL::TexCoord_StartKlient(1, Plato88_UV1);
  // The indices are passed as a memory address, so no element buffer may be bound here, or OpenGL
  // would take the address as an offset.
  glDrawElements(GL_TRIANGLE_STRIP, Plato88_IndKlv, GL_UNSIGNED_INT, Plato88VertsInd);
  OGL::TexCoord_KlientOFF(1);
  OGL::TexCoord_KlientOFF(0);
}

void Draw_Plato88_VBO(int withUnit0, int withUnit1) {
  if (withUnit0) OGL::TexCoord_StartKlient(0, Plato88_UV2_VBO_ID);
  if (withUnit1) OGL::TexCoord_StartKlient(1, Plato88_UV1_VBO_ID);
  VBO_DrawElem_TriStripUINT(Plato88VertsInd_ElemBO_ID, Plato88_IndKlv);
  if (withUnit1) OGL::TexCoord_KlientOFF(1);
  if (withUnit0) OGL::TexCoord_KlientOFF(0);
}

void Plato88_ReVerts() {
  const int s = Plato88_Side;
  // Border vertices are left out, so the edges stay level and adjoining grids still meet.
  for (int a = 1; a < s - 1; ++a)
    for (int b = 1; b < s - 1; ++b) Plato88Verts[a * s + b][1] = Rand2F(-0.25f, 0.25f, 100);
}
