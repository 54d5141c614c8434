// Terrain piece build: vertices, cells, patches and strips from a height
// picture, smooth normals and the buffer uploads.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/obb.h"
#include "render/image0.h"
#include "render/mdlgru.h"
#include "scene/terrain.h"

namespace {

// Running height bounds of a patch live in its box centre x (maximum) and
// z (minimum) until the patch boxes are placed.
const float kPatchMaxStart = -38000;
const float kPatchMinStart = 38000;
// Largest cell size: keeps the side of a 513 piece well inside an int.
const int kMaxCellSize = 1 << 16;

// Asks for at least one element, so a null result means that the allocation failed and not that
// the count was zero. The memory is uninitialised and has to go back through free, not delete.
template <typename T>
T* allocArray(long count) {
  return static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(count > 0 ? count : 1)));
}

}  // namespace

// Builds a whole piece and returns 1, or resets it again and returns 0. Scale, cell size and box
// position are stored before the fill, because the vertex step multiplies by the first two and
// works out cell normals from world positions.
int cTerra::Init(const char* image, int heightMode, float scale, int ignored, int cellSizeIn,
                 float x, float y, float z) {
  MainSbros();
  // Scales below 0.025, zero and negatives included, become 1: 0.01 is read as 1, while 0.025
  // itself is kept.
  yScale = scale < 0.025f ? 1.0f : scale;
  patchCells = 32;
  cellSize = cellSizeIn;
  box.SinhroToPivot(x, y, z);
  // The order matters: the index step reads the side lengths and the patch array that the vertex
  // step sets up, and it is skipped when that step fails.
  if (!FillVertexBuffer(image, heightMode) || !FillIndexBuffer()) {
    MainSbros();
    return 0;
  }
  return 1;
}

// Turns each pixel of a square 24-bit picture into one vertex, then derives patch boxes, cells and
// buffers. Each return after a successful read deletes the pixels first. Arrays already allocated
// at a failure stay in the members, and Init resets the piece.
int cTerra::FillVertexBuffer(const char* image, int& heightMode) {
  bitmap pic = {{0, 0, 0}, 0, 0, 0, nullptr};
  if (image == nullptr || !ReadImage2(&pic, image, "", 3)) return 0;
  const int n = pic.Width;
  if (pic.Bpp != 24) {
    LogInfo("\n Height picture %s: %d bits a pixel, 24 needed\n", image, pic.Bpp);
    delete[] pic.Pixels;
    return 0;
  }
  // The extra pixel closes the last cell, and neighbouring patches share their border vertices: 65
  // pixels give 64 cells, which is 2 patches of 32 cells along a side.
  if (pic.Height != n || n < 33 || n > 513 || (n - 1) % 32 != 0) {
    LogInfo("\n Height picture %s: %d x %d, a square of side 32k + 1 (33..513) needed\n", image,
            pic.Width, pic.Height);
    delete[] pic.Pixels;
    return 0;
  }
  const int C = n - 1;
  vertsPerSide = n;
  cellsPerSide = C;
  vertexCount = n * n;
  verts = allocArray<float>(3L * vertexCount);
  // Must be set before FillYchVertex runs: VxGlob answers with zeros while loaded is 0, and the
  // cell normals would then be computed from identical points.
  if (verts != nullptr) loaded = 1;
  colors = allocArray<unsigned char>(3L * vertexCount);
  uv1 = allocArray<float>(2L * vertexCount);
  if (verts == nullptr || colors == nullptr || uv1 == nullptr) {
    delete[] pic.Pixels;
    return 0;
  }
  if (cellSize <= 0) {
    LogInfo("\n Height picture %s: cell size %d read as 8\n", image, cellSize);
    cellSize = 8;
  }
  if (cellSize > kMaxCellSize) {
    LogInfo("\n Height picture %s: cell size %d, at most %d\n", image, cellSize, kMaxCellSize);
    delete[] pic.Pixels;
    return 0;
  }
  // Vertices are stored relative to the box centre. With 64 cells of size 8 the side is 512, half
  // is 256 and x and z run from -256 to 256.
  side = C * cellSize;
  const float half = side / 2.0f;
  box.SetHalfs(half, half, half);
  patchesPerSide = C / patchCells;
  patchSide = patchCells * cellSize;
  patchCount = patchesPerSide * patchesPerSide;
  // One slot more than there are patches, since patches are numbered from 1 and slot 0 stands for
  // none of them.
  patches = new (std::nothrow) cLoskut[patchCount + 1];
  cellCount = C * C;
  cells = new (std::nothrow) Ych0[cellCount];
  // One block serves all cells, with 5 shorts for each; the normals block below holds 6 floats for
  // each, two vectors. The cells only point into these blocks and do not own their parts.
  cellKinds = allocArray<short>(5L * cellCount);
  cellNormals = allocArray<float>(6L * cellCount);
  if (patches == nullptr || cells == nullptr || cellKinds == nullptr || cellNormals == nullptr) {
    delete[] pic.Pixels;
    return 0;
  }
  for (int p = 0; p <= patchCount; ++p) {
    Box0& b = patches[p].box;
    b.x = kPatchMaxStart;
    b.y = 0;
    b.z = kPatchMinStart;
    b.SetHalfY(0.5f);
  }
  const int mode1 = heightMode == 1;
  int v = 0;
  // Vertex v equals i * n + k, with i along x and k along z. FillYchVertex, FillIndexBuffer and
  // the grey export rely on this numbering. The picture is addressed the other way round, k * n +
  // i, so its rows run along x.
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k, ++v) {
      const unsigned char* px = pic.Pixels + 3L * (k * n + i);
      float h = px[0] * yScale;
      // Mode 1 adds a fine part and subtracts the third byte. With yScale 1, bytes 100, 137 and 20
      // give 100 + 1 - 20 = 81; in other modes the height is just 100.
      if (mode1) h += (px[1] - 127) / 10.0f - px[2] * yScale;
      float* p = verts + 3 * v;
      p[0] = i * cellSize - half;
      p[1] = h;
      p[2] = k * cellSize - half;
      unsigned char* c = colors + 3 * v;
      c[0] = static_cast<unsigned char>(Rand2(164, 253));
      c[1] = static_cast<unsigned char>(Rand2(164, 253));
      c[2] = static_cast<unsigned char>(Rand2(164, 253));
      uv1[2 * v] = static_cast<float>(i) / C;
      uv1[2 * v + 1] = 1 - static_cast<float>(k) / C;
      GetTerraBoxes(i, k, h);
    }
  delete[] pic.Pixels;
  // Runs only after every height has been seen, because it overwrites the x and z that held the
  // running bounds. Centres are local: with a patch side of 256 and half 256 they come out at -128
  // and 128.
  for (int a = 0; a < patchesPerSide; ++a)
    for (int b = 0; b < patchesPerSide; ++b) {
      Box0& pb = patches[a * patchesPerSide + b + 1].box;
      pb.x = patchSide * (a + 1) - patchSide / 2 - half;
      pb.z = patchSide * (b + 1) - patchSide / 2 - half;
      pb.SetHalfX(patchSide / 2);
      pb.SetHalfZ(patchSide / 2);
    }
  box.SetHalfY(half);
  FillYchVertex();
  VertexBuf_TryStartVBO();
  ColorBuf_TryStartVBO();
  StandartUV1_TryStartVBO();
  return 1;
}

// A vertex on a patch border belongs to the patches on both sides, so up to four boxes take its
// height. With P = 32 and N = 2, i = 32 gives patches 1 and 0, while i = 64 gives only 1, as 64 /
// 32 is past the last patch.
void cTerra::GetTerraBoxes(int i, int k, float y) {
  const int P = patchCells, N = patchesPerSide;
  if (P <= 0 || N <= 0) return;
  int as[2], bs[2], na = 0, nb = 0;
  if (i / P < N) as[na++] = i / P;
  if (i % P == 0 && i > 0) as[na++] = i / P - 1;
  if (k / P < N) bs[nb++] = k / P;
  if (k % P == 0 && k > 0) bs[nb++] = k / P - 1;
  for (int a = 0; a < na; ++a)
    for (int b = 0; b < nb; ++b) UpdateStartBox(as[a] * N + bs[b] + 1, y);
}

// Widens the running bounds and refreshes the vertical centre and half height at once, so these
// two are final when x and z are reused. Bounds 10 and 30 give centre 20 and half height 10.
void cTerra::UpdateStartBox(int patch, float y) {
  if (patches == nullptr || patch < 1 || patch > patchCount) return;
  Box0& b = patches[patch].box;
  if (y <= b.x && y >= b.z) return;
  if (y > b.x) b.x = y;
  if (y < b.z) b.z = y;
  b.y = (b.x + b.z) / 2;
  b.SetHalfY((b.x - b.z) / 2);
}

// Corners 0, 1, 2 form triangle 1 and corners 3, 2, 1 triangle 2, so the cell is split along the
// line from corner 1 to corner 2. The strips in FillIndexBuffer visit corners in the same order
// and split the same way, which keeps height queries in step with the drawn ground.
void cTerra::FillYchVertex() {
  const int n = vertsPerSide, C = cellsPerSide;
  for (int i = 0; i < C; ++i)
    for (int k = 0; k < C; ++k) {
      const int idx = i * C + k;
      Ych0& c = cells[idx];
      // With n = 65, cell 0 gets corners 65, 0, 66 and 1.
      c.corners[0] = (i + 1) * n + k;
      c.corners[1] = i * n + k;
      c.corners[2] = (i + 1) * n + k + 1;
      c.corners[3] = i * n + k + 1;
      c.kinds = cellKinds + 5 * idx;
      c.kinds[0] = 2;
      c.kinds[1] = c.kinds[2] = c.kinds[3] = c.kinds[4] = 0;
      float lo = verts[3 * c.corners[0] + 1], hi = lo;
      for (int q = 1; q < 4; ++q) {
        const float h = verts[3 * c.corners[q] + 1];
        if (h < lo) lo = h;
        if (h > hi) hi = h;
      }
      c.minY = lo;
      c.maxY = hi;
      if (idx == 0 || lo < lowY) lowY = lo;
      if (idx == 0 || hi > highY) highY = hi;
      // A flat cell keeps no normals and its pointer is null, so anything reading normals directly
      // has to allow for that. The height bounds are already stored by then.
      if (hi - lo < 0.00001f) {
        c.normals = nullptr;
        continue;
      }
      c.normals = cellNormals + 6 * idx;
      const mV3 p0 = VxGlob(c.corners[0]), p1 = VxGlob(c.corners[1]), p2 = VxGlob(c.corners[2]),
                p3 = VxGlob(c.corners[3]);
      const mV3 t1 = Triangle_Normal(p0, p1, p2), t2 = Triangle_Normal(p3, p2, p1);
      c.normals[0] = t1.x;
      c.normals[1] = t1.y;
      c.normals[2] = t1.z;
      c.normals[3] = t2.x;
      c.normals[4] = t2.y;
      c.normals[5] = t2.z;
    }
}

// Gives each patch one triangle strip over all its rows. A failed allocation returns 0 with the
// earlier patches already filled.
int cTerra::FillIndexBuffer() {
  const int n = vertsPerSide, P = patchCells, N = patchesPerSide;
  for (int a = 0; a < N; ++a)
    for (int b = 0; b < N; ++b) {
      cLoskut& l = patches[a * N + b + 1];
      l.Sbros();
      // Each of the P rows takes 2 * (P + 1) indices and each of the P - 1 joins takes 2. For P =
      // 32 that is 2112 + 62 = 2174.
      const int count = P * (2 * P + 4) - 2;
      l.indices = allocArray<unsigned>(count);
      if (l.indices == nullptr) return 0;
      l.indexCount = count;
      l.enabled = l.visible = 1;
      // Index of the patch's first vertex, row a * P and column b * P: with n = 65 and a = b = 1
      // it is 32 * 66 = 2112.
      const unsigned c = static_cast<unsigned>(P * (a * n + b));
      int w = 0;
      for (int m = 0; m < P; ++m) {
        for (int d = 0; d <= P; ++d) {
          l.indices[w++] = c + d + (m + 1) * n;
          l.indices[w++] = c + d + m * n;
        }
        // Repeats the row's last vertex and the next row's first one, so the jump makes only
        // triangles without area. Row and join are both even in length, which keeps the winding
        // the same in every row.
        if (m < P - 1) {
          l.indices[w++] = c + P + m * n;
          l.indices[w++] = c + (m + 2) * n;
        }
      }
      Loskut_TryStartVBO(a * N + b + 1);
    }
  return 1;
}

// Sums the normals of the triangles that meet at a vertex and normalises the result. An inner
// vertex has six: two from the cell ahead, one each from the left and back cells, two from the
// diagonal one. Border vertices skip the cells that do not exist, so vertex 0 uses two.
void cTerra::SetSmoothNormals() {
  if (loaded == 0 || cells == nullptr) return;
  if (smoothNormals == nullptr) smoothNormals = allocArray<float>(3L * vertexCount);
  if (smoothNormals == nullptr) return;
  const int n = vertsPerSide, C = cellsPerSide;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      mV3 s(0, 0, 0);
      const bool in = i < C && k < C, left = i > 0 && k < C, back = i < C && k > 0,
                 diag = i > 0 && k > 0;
      if (in) s = s + YchNormal(i * C + k, 1) + YchNormal(i * C + k, 2);
      if (left) s = s + YchNormal((i - 1) * C + k, 1);
      if (back) s = s + YchNormal(i * C + k - 1, 2);
      if (diag) s = s + YchNormal((i - 1) * C + k - 1, 1) + YchNormal((i - 1) * C + k - 1, 2);
      s.norm();
      float* p = smoothNormals + 3 * (i * n + k);
      p[0] = s.x;
      p[1] = s.y;
      p[2] = s.z;
    }
}

// The pointer is cleared so that SetSmoothNormals allocates afresh next time.
void cTerra::KillNormals() {
  std::free(smoothNormals);
  smoothNormals = nullptr;
}

void cTerra::VertexBuf_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, verts, 12 * vertexCount, &vboVerts);
}
void cTerra::ColorBuf_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, colors, 3 * vertexCount, &vboColors);
}
void cTerra::StandartUV1_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, uv1, 8 * vertexCount, &vboUV1);
}
void cTerra::StandartUV2_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, uv2, 8 * vertexCount, &vboUV2);
}
// Unlike the vertex buffers, which belong to the piece, each patch has its own index buffer, sized
// at 4 bytes an index.
void cTerra::Loskut_TryStartVBO(int patch) {
  if (patches == nullptr || patch < 1 || patch > patchCount) return;
  cLoskut& l = patches[patch];
  StaticBuffer_TryStart(GL_ELEMENT_ARRAY_BUFFER_ARB, l.indices, 4 * l.indexCount, &l.vboIndex);
}

// An invalid index gives the origin, which cannot be told from a real vertex there, so callers
// need to check the index themselves.
mV3 cTerra::VxLocal(int v) const {
  if (loaded == 0 || verts == nullptr || v < 0 || v >= vertexCount) return mV3(0, 0, 0);
  const float* p = verts + 3 * v;
  return mV3(p[0], p[1], p[2]);
}

mV3 cTerra::VxGlob(int v) const {
  if (loaded == 0 || verts == nullptr || v < 0 || v >= vertexCount) return mV3(0, 0, 0);
  const float* p = verts + 3 * v;
  return mV3(p[0] + box.x, p[1] + box.y, p[2] + box.z);
}

// Leaves r, g and b untouched for an invalid index, so callers should set them beforehand.
void cTerra::VertexColorBytes(int v, unsigned char& r, unsigned char& g, unsigned char& b) const {
  if (loaded == 0 || colors == nullptr || v < 0 || v >= vertexCount) return;
  r = colors[3 * v];
  g = colors[3 * v + 1];
  b = colors[3 * v + 2];
}
