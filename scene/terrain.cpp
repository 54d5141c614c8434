// Terrain piece record: construction, reset, the description reader, the
// second texture layer and the cell and patch accessors.
#include "scene/terrain.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "render/mesh.h"
#include "world/world.h"

namespace {

// Loads a terrain piece from a text description and manages the memory behind it. LoadFromMix
// reads the names and the UV2 tape, lets Init build the geometry, then sets textures and
// second-layer coordinates, applies the tape and uploads the result. The order matters, because
// Init resets the piece and the upload must see the corrected coordinates. Cells and patches are
// arrays of objects released with delete[], while the plain number arrays come from malloc and go
// through free.
template <typename T>
void freeArray(T*& p) {
  std::free(p);
  p = nullptr;
}

// Folder (with its slash, "./" when none) and file name of a path.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
  const size_t s = path.find_last_of('/');
  if (s == std::string::npos) {
    folder = "./";
    name = path;
  } else {
    folder = path.substr(0, s + 1);
    name = path.substr(s + 1);
  }
}

// Reads the numbers of one group and skips the rest of the line.
template <typename... T>
bool readGroup(std::istream& in, T&... v) {
  (in >> ... >> v);
  // Extraction skips line ends, so a group may run over several lines. Reaching the end of the
  // file right after the last number is not a failure, so the final line needs no newline.
  if (!in) return false;
  std::string rest;
  StreamReadLine(in, rest);
  return true;
}

// Applies a UV2 correction tape: stage, piece (unused), count, then count
// records of (vertex, u, v). 0 for another stage or a count the tape cannot hold.
int applyUV2(cTerra& t, ByteLenta& tape, const char* path) {
  const int stage = tape.IntRead(1);
  tape.IntRead(1);
  const int count = tape.IntRead(1);
  // The tape is matched against the live stage number, so that number must be set before the piece
  // is loaded.
  if (stage != ArenV[1].EtapNom) {
    LogInfo("\n\xCD\xE5-\xF1\xEE\xE2\xEF\xE0\xE4\xE0\xE5\xF2 \xEA\xEE\xF0\xE5\xEA\xF6\xE8\xFF UV2 "
            "\xF1 \xED\xEE\xEC\xE5\xF0\xEE\xEC \xFD\xF2\xE0\xEF\xE0 (\xDD\xF2\xE0\xEF%d, Land%d)",
            ArenV[1].EtapNom, t.landNo);
    return 0;
  }
  // The header and each record take 12 bytes, so a tape of 48 bytes holds 3 records and one of 47
  // holds 2. Checking the count against this keeps the loop within the tape. A count of 0 passes
  // and changes nothing.
  const long room = tape.size >= 12 ? (static_cast<long>(tape.size) - 12) / 12 : 0;
  if (count < 0 || count > room) {
    LogInfo("\n UV2 correction of %s: count %d, the file holds %ld records (Land%d)\n", path,
            count, room, t.landNo);
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    const int vertex = tape.IntRead(1);
    const float u = tape.FloRead(1);
    const float v = tape.FloRead(1);
    // The piece is addressed by its number here, not through t, so landNo has to be its real
    // index.
    EditLand_VrtUV2_SetZna(t.landNo, vertex, u, v);
  }
  return 1;
}

}  // namespace

cLoskut::cLoskut() : vboIndex(0), indices(nullptr), indexCount(0), enabled(0), visible(0),
                     reserved{0, 0, 0, 0} {}

cLoskut::~cLoskut() {
  enabled = 0;
  visible = 0;
  Sbros();
}

// Leaves enabled and visible alone; the destructor clears those itself. The null pointer left
// behind makes a repeated call harmless for the strip memory.
void cLoskut::Sbros() {
  MeshGL_DeleteBuffer(vboIndex);
  freeArray(indices);
  indexCount = 0;
}

// An empty piece has null arrays and zero counts, which is what lets MainSbros and the destructor
// run on one that was never loaded.
cTerra::cTerra()
    : vboVerts(0), vboColors(0), vboUV1(0), vboUV2(0), tex1Group(0), tex1Index(0),
      tex2Group(0), tex2Index(0), landNo(0), anyVisible(0), loaded(0), tex3Group(0),
      tex3Index(12), tex3Env(0), tex3Scale(8), lowY(0), highY(0), spare(0), cells(nullptr),
      cellCount(0), side(0), patchSide(0), cellSize(8), vertexCount(0), uv1(nullptr),
      uv2(nullptr), spareArray(nullptr), vertsPerSide(0), yScale(1), cellsPerSide(0),
      patchesPerSide(0), patchCells(32), verts(nullptr), smoothNormals(nullptr),
      colors(nullptr), patches(nullptr), patchCount(0), cellKinds(nullptr),
      cellNormals(nullptr) {
  box.SetHalfs(0.5f, 0.5f, 0.5f);
}

cTerra::~cTerra() { MainSbros(); }

// Besides landNo, the fields cellSize, yScale and patchCells keep their values, so they say
// nothing about whether a piece is loaded.
void cTerra::MainSbros() {
  anyVisible = 0;
  loaded = 0;
  spare = 0;
  tex1Group = tex1Index = tex2Group = tex2Index = 0;
  tex3Group = 0;
  tex3Index = 12;
  tex3Env = 0;
  tex3Scale = 8;
  box.SinhroToPivot(0, 0, 0);
  box.SetHalfs(0.5f, 0.5f, 0.5f);
  MeshGL_DeleteBuffer(vboVerts);
  MeshGL_DeleteBuffer(vboColors);
  MeshGL_DeleteBuffer(vboUV1);
  MeshGL_DeleteBuffer(vboUV2);
  // The cells only point into cellKinds and cellNormals and don't own them; those two arrays are
  // freed once, further down.
  delete[] cells;
  cells = nullptr;
  // Deleting the patches runs their destructors, which release each strip and its element buffer.
  delete[] patches;
  patches = nullptr;
  freeArray(uv1);
  freeArray(uv2);
  freeArray(spareArray);
  freeArray(verts);
  freeArray(smoothNormals);
  freeArray(colors);
  freeArray(cellKinds);
  freeArray(cellNormals);
  descPath.clear();
  uv2Path.clear();
  cellCount = vertexCount = patchCount = 0;
  vertsPerSide = cellsPerSide = patchesPerSide = 0;
  side = patchSide = 0;
  lowY = highY = 0;
}

int cTerra::LoadFromMix(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line, image, uv2Name;
  // The first line is skipped, the second names the height picture, the third and fourth are
  // skipped and the fifth names the UV2 file. The number groups follow.
  StreamReadLine(in, line);
  if (!StreamReadLine(in, image)) {
    LogInfo("\n Terrain description %s: no height picture line\n", path);
    return 0;
  }
  image = TextTrimS(image);
  if (image.size() > 127) image.resize(127);
  StreamReadLine(in, line);
  StreamReadLine(in, line);
  if (!StreamReadLine(in, uv2Name)) {
    LogInfo("\n Terrain description %s: cut short\n", path);
    return 0;
  }
  uv2Name = TextTrimS(uv2Name);
  ByteLenta uv2Tape;
  // A name of four characters or fewer, such as "none", means there is no correction file.
  const bool haveUV2 = uv2Name.size() > 4;
  if (haveUV2) {
    std::string folder, name;
    splitPath(uv2Name, folder, name);
    // The tape is read before Init touches the piece, so an unreadable file leaves the old terrain
    // standing.
    if (!GetByteLenta(uv2Tape, folder, name, "", 0)) {
      LogInfo("\n Terrain description %s: UV2 file %s does not read\n", path, uv2Name.c_str());
      return 0;
    }
  }
  int mode = 0, unused = 0, cell = 0, px = 0, py = 0, pz = 0;
  float scale = 0;
  if (!readGroup(in, mode) || !readGroup(in, scale) || !readGroup(in, unused) ||
      !readGroup(in, cell) || !readGroup(in, px, py, pz)) {
    LogInfo("\n Terrain description %s: a number of the build does not read\n", path);
    return 0;
  }
  if (mode != 0 && mode != 1) {
    LogInfo("\n Terrain description %s: height mode %d read as 0\n", path, mode);
    mode = 0;
  }
  if (!Init(&image[0], mode, scale, unused, cell, static_cast<float>(px),
            static_cast<float>(py), static_cast<float>(pz)))
    return 0;
  // These go into locals first, and the fields are set only after every group has been read. From
  // here on the old piece is gone, so a failed read resets the piece instead of leaving it half
  // set up.
  short g1 = 0, i1 = 0, g2 = 0, i2 = 0, g3 = 0, i3 = 0, env = 0, rep = 0;
  int layer2 = 0;
  if (!readGroup(in, g1, i1) || !readGroup(in, g2, i2) || !readGroup(in, layer2) ||
      !readGroup(in, g3, i3) || !readGroup(in, env, rep)) {
    LogInfo("\n Terrain description %s: a texture number does not read\n", path);
    MainSbros();
    return 0;
  }
  tex1Group = g1;
  tex1Index = i1;
  tex2Group = g2;
  tex2Index = i2;
  int ok = 1;
  switch (layer2) {
    case 1: ok = SetTexLayer2(1); break;
    case 2: ok = SetTexLayer2_RndUV(0.3f, 0.5f, 5000, 0.4f, 0.7f, 8000); break;
    case 3: ok = SetTexLayer2_RndUV(0.25f, 0.75f, 500, 0.3f, 0.7f, 600); break;
    case 4: ok = SetTexLayer2_RndUV(0.1f, 0.9f, 800, 0.1f, 0.9f, 800); break;
    case 5: ok = SetTexLayer2_RndUV(0.4f, 0.6f, 40, 0.4f, 0.6f, 40); break;
    case 6: ok = SetTexLayer2_RndUV(0.0f, 1.0f, 200, 0.0f, 1.0f, 200); break;
    case 7: ok = SetTexLayer2_RndUV(0.5f, 0.6f, 10, 0.5f, 0.6f, 20); break;
    case 8: ok = SetTexLayer2_RndUV(0.75f, 0.95f, 200, 0.1f, 0.9f, 400); break;
    default:
      // Numbers from 9 to 58 are repeat counts raised by 8: 9 repeats the picture once and 58
      // fifty times. Above 58 no second coordinates are made and uv2 stays null.
      if (layer2 <= 58) ok = SetTexLayer2(static_cast<float>(layer2 - 8));
      break;
  }
  if (!ok) {
    MainSbros();
    return 0;
  }
  tex3Group = g3;
  tex3Index = i3;
  tex3Env = env;
  tex3Scale = rep == 0 ? 8 : rep;
  in.close();
  if (haveUV2) {
    // A correction can only change existing coordinates, so it needs a layer mode that has filled
    // uv2.
    if (uv2 == nullptr) {
      LogInfo("\n\xCD\xE5\xF2 \xE2\xF2\xEE\xF0\xEE\xE3\xEE \xF2\xE5\xEA\xF1\xF2\xF3\xF0\xED\xEE"
              "\xE3\xEE \xF1\xEB\xEE\xFF, \xE0 \xED\xF3\xE6\xE5\xED :)) (\xDD\xF2\xE0\xEF%d, Land%d)",
              ArenV[1].EtapNom, landNo);
      return 0;
    }
    if (!applyUV2(*this, uv2Tape, uv2Name.c_str())) return 0;
  }
  // The upload waits until here so that the buffer receives the corrected values.
  StandartUV2_TryStartVBO();
  descPath = path;
  if (haveUV2) uv2Path = uv2Name;
  return 1;
}

int cTerra::SetTexLayer2(float repeat) {
  if (loaded == 0 || vertsPerSide < 2) return 0;
  // The buffer holds the old coordinates, so it goes before the array is rewritten. The caller has
  // to upload again through StandartUV2_TryStartVBO.
  MeshGL_DeleteBuffer(vboUV2);
  if (uv2 == nullptr) uv2 = static_cast<float*>(std::malloc(sizeof(float) * 2 * vertexCount));
  if (uv2 == nullptr) return 0;
  const int n = vertsPerSide;
  // With 33 vertices a side and a repeat of 4 the step is 0.125, so u runs from 0 to 4 and v from
  // 1 down to -3. The check for at least 2 vertices a side keeps the divisor above zero.
  const float c = repeat / (n - 1);
  for (int x = 0; x < n; ++x)
    for (int z = 0; z < n; ++z) {
      float* p = uv2 + 2 * (x * n + z);
      p[0] = x * c;
      p[1] = 1 - z * c;
    }
  return 1;
}

int cTerra::SetTexLayer2_RndUV(float uLow, float uHigh, int uSteps, float vLow, float vHigh,
                               int vSteps) {
  if (loaded == 0 || vertsPerSide < 2) return 0;
  MeshGL_DeleteBuffer(vboUV2);
  if (uv2 == nullptr) uv2 = static_cast<float*>(std::malloc(sizeof(float) * 2 * vertexCount));
  if (uv2 == nullptr) return 0;
  // Each vertex gets its own random pair, unrelated to its neighbours, so the picture is stretched
  // differently across every triangle.
  for (int v = 0; v < vertexCount; ++v) {
    uv2[2 * v] = Rand2F(uLow, uHigh, uSteps);
    uv2[2 * v + 1] = Rand2F(vLow, vHigh, vSteps);
  }
  return 1;
}

mV3 cTerra::YchNormal(int i, int which) const {
  if (!YchNomOK(i) || cells[i].normals == nullptr) return mV3(0, 1, 0);
  // The six floats hold triangle 1 first; any value of which other than 1 selects the second
  // three.
  const float* n = cells[i].normals + (which == 1 ? 0 : 3);
  return mV3(n[0], n[1], n[2]);
}

void cTerra::LoskutGlobPivot(int k, float& x, float& y, float& z) const {
  // Outside the range x, y and z keep what the caller put in them, and there is no return value to
  // tell.
  if (patches == nullptr || k < 1 || k > patchCount) return;
  // The patch box is local to the piece, so a patch at -128 in a piece centred on 1000 lies at
  // 872.
  x = patches[k].box.x + box.x;
  y = patches[k].box.y + box.y;
  z = patches[k].box.z + box.z;
}
