// Terrain queries: the cell, patch and triangle under a point, the ground
// height, and the land editor's grey export and overlay.
#include <GL/gl.h>

#include <string>

#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/image0.h"
#include "render/light.h"
#include "render/material.h"
#include "render/pix.h"
#include "scene/terrain.h"
#include "world/world.h"

// Answers where a world point lies on a piece by turning its offset inside the piece's box into
// grid steps. Cells are numbered from 0 as i * C + k and patches from 1, and -1 means outside or
// not loaded. Height queries go from the point to its cell, then to one of the cell's two
// triangles, and finally to the plane through that triangle's corners. The grey export and the
// editor overlay read the same vertex and cell arrays, so a piece has to be built before any of
// this gives a result.
int cTerra::YchFromCoord(float x, float y, float z) const {
  float ox, oy, oz;
  if (loaded == 0 || cells == nullptr || !Box0_GetInerCoord(x, y, z, &box, ox, oy, oz)) return -1;
  const int C = cellsPerSide;
  int i = static_cast<int>(ox / cellSize), k = static_cast<int>(oz / cellSize);
  if (i >= C) i = C - 1;
  if (k >= C) k = C - 1;
  return i * C + k;
}

// Passes the box's own centre height, so that only x and z can put the point outside.
int cTerra::YchFromCoordXZ(float x, float z) const { return YchFromCoord(x, box.y, z); }

// Same method as for cells but with patch-sized steps. A point on the far border divides to N and
// is pulled back to the last patch; 1 is added because patch numbers start there.
int cTerra::LoskutFromCoord(float x, float y, float z) const {
  float ox, oy, oz;
  if (loaded == 0 || patches == nullptr || patchSide <= 0 ||
      !Box0_GetInerCoord(x, y, z, &box, ox, oy, oz))
    return -1;
  const int N = patchesPerSide;
  int a = static_cast<int>(ox / patchSide), b = static_cast<int>(oz / patchSide);
  if (a >= N) a = N - 1;
  if (b >= N) b = N - 1;
  return a * N + b + 1;
}

// Moves x and z to the centre of their cell, or leaves them alone and returns 0 outside the piece.
// With cell size 8 and side 512, an offset of 21 falls in step 2 and gives 16 + 4 - 256 = -236
// from the box centre.
int cTerra::YchCentrXZ(float& x, float& z) const {
  float ox, oy, oz;
  if (loaded == 0 || !Box0_GetInerCoord(x, box.y, z, &box, ox, oy, oz)) return 0;
  const float h = side / 2.0f;
  x = box.x + (static_cast<int>(ox / cellSize) * cellSize + cellSize / 2 - h);
  z = box.z + (static_cast<int>(oz / cellSize) * cellSize + cellSize / 2 - h);
  return 1;
}

// Returns the cell and fills in the triangle, its corners and the side of the cell's height range
// on which y lies. Outside the piece nothing is written, and for kinds other than 2 and 3 only the
// triangle is, so callers should initialise the outputs.
int cTerra::YchFromCoordPlus(float x, float y, float z, int& above, int& triangle, int& cornerA,
                             int& cornerB, int& cornerC, int xzOnly) const {
  const int cell = xzOnly ? YchFromCoordXZ(x, z) : YchFromCoord(x, y, z);
  if (cell < 0) return -1;
  const Ych0& c = cells[cell];
  const float* p1 = verts + 3 * c.corners[1];
  const float dx = x - (p1[0] + box.x), dz = z - (p1[2] + box.z);
  // Offsets are taken from corner 1, where the dividing diagonal starts. An offset of dx 2, dz 5
  // lies on corner 3's side and gives triangle 2; points on the diagonal itself go to triangle 1.
  triangle = dz > dx ? 2 : 1;
  const int kind = c.kinds != nullptr ? c.kinds[0] : 2;
  if (kind != 2 && kind != 3) return cell;
  // Corners of triangles 1 and 2; a kind-3 cell lists them in reverse.
  static const int order[2][2][3] = {{{0, 1, 2}, {3, 2, 1}}, {{2, 1, 0}, {1, 2, 3}}};
  // The return above leaves only kinds 2 and 3, so kind - 2 stays within the table.
  const int* o = order[kind - 2][triangle - 1];
  cornerA = c.corners[o[0]];
  cornerB = c.corners[o[1]];
  cornerC = c.corners[o[2]];
  const float lo = c.minY + box.y, hi = c.maxY + box.y;
  // The two kinds treat the limits in mirror fashion. For a range of 10 to 14, y = 10 gives -1 for
  // kind 2 but 0 for kind 3, and y = 14 gives 0 for kind 2 but 1 for kind 3.
  if (kind == 2)
    above = y <= lo ? -1 : (y > hi ? 1 : 0);
  else
    above = y < lo ? -1 : (y >= hi ? 1 : 0);
  return cell;
}

// Solves the plane equation for y at the given x and z. With normal (-1, 2, 0) through (0, 10, 0),
// x = 4 gives 10 + 4 / 2 = 12.
float cTerra::TrgPlaneY(int a, int b, int c, float x, float z) const {
  const mV3 pa = VxGlob(a), pb = VxGlob(b), pc = VxGlob(c);
  const mV3 n = (pb - pa) ^ (pc - pa);
  // An upright or collapsed triangle has no single height at x, z, and dividing by its n.y would
  // blow up, so the first corner's height is used.
  if (n.y > -1e-12f && n.y < 1e-12f) return pa.y;
  return pa.y - (n.x * (x - pa.x) + n.z * (z - pa.z)) / n.y;
}

// The incoming y does not affect the result: the lookup ignores height and the above flag is not
// read. Outside the piece it returns 0 and y keeps its value.
int cTerra::GetYPereWithVertikLine(float x, float& y, float z) const {
  int above = 0, tri = 0, a = 0, b = 0, c = 0;
  const int cell = YchFromCoordPlus(x, y, z, above, tri, a, b, c, 1);
  if (cell < 0) return 0;
  // The height comes from the chosen triangle's plane, so border lines of
  // cells answer like their inside.
  y = YchRovna(cell) ? YchGlobMinY(cell) : TrgPlaneY(a, b, c, x, z);
  return 1;
}

// Returns 255 when x, z is outside the piece, 0 when no meeting is reported and 1 with the height
// in y. In the first two cases y is unchanged.
int cTerra::GetYPereWithVertikOtrez(float x, float& y, float z, float y1, float y2) const {
  int above = 0, tri = 0, a = 0, b = 0, c = 0;
  const int cell = YchFromCoordPlus(x, y1, z, above, tri, a, b, c, 1);
  if (cell < 0) return 255;
  if (above == 1) return 0;
  if (YchRovna(cell)) {
    y = YchGlobMinY(cell);
    return 1;
  }
  // The same x and z lead to the same cell and triangle, so this second call only renews above,
  // now for y2.
  YchFromCoordPlus(x, y2, z, above, tri, a, b, c, 1);
  if (above == -1) {
    y = YchGlobMinY(cell);
    return 1;
  }
  // The chosen triangle's plane, so that border lines of cells answer like
  // their inside; accepted within the segment, ends included.
  const float h = TrgPlaneY(a, b, c, x, z);
  if (h < (y1 < y2 ? y1 : y2) || h > (y1 < y2 ? y2 : y1)) return 0;
  y = h;
  return 1;
}

// Looks from the top only, so height plays no part. The arena's last index is inclusive and is
// capped at Land_Last to stay inside the array.
int PosXZ_InArenaLands(float x, float z) {
  int last = ArenV[1].LandLast;
  if (last > Land_Last) last = Land_Last;
  for (int i = 0; i <= last; ++i)
    if (Land[i].loaded != 0 && Box0_PointInTop2D(x, z, &Land[i].box)) return 1;
  return 0;
}

// Writes one pixel per vertex and returns 0 if the piece, the prefix, the picture memory or the
// file write fails.
int cTerra::LandToGrayBMP24(int piece, const char* prefix) {
  if (piece < 0 || piece > Land_Last || prefix == nullptr || prefix[0] == 0) return 0;
  const cTerra& t = Land[piece];
  if (t.loaded == 0 || t.verts == nullptr) return 0;
  const int n = t.vertsPerSide;
  const std::string name = std::string(prefix) + std::to_string(piece + 1) + "_e" +
                           std::to_string(ArenV[1].EtapNom) + "_" + std::to_string(sysTime()) +
                           ".bmp";
  Pix_ pix;
  pix.InitEmpty(static_cast<short>(n), static_cast<short>(n), 24);
  if (pix.Pixels == nullptr) return 0;
  // A fixed range makes greys comparable between pieces. One grey step is 600 / 255, about 2.35
  // units, so height 0 lands on 127; heights beyond either end are clamped below.
  const float mini = -300, maxi = 300, step = (maxi - mini) / 255;
  unsigned char* out = pix.Pixels;
  for (int k = n - 1; k >= 0; --k)
    for (int i = 0; i < n; ++i) {
      int g = static_cast<short>((t.VxGlob(i * n + k).y - mini) / step);
      if (g < 0) g = 0;
      if (g > 255) g = 255;
      out[0] = out[1] = out[2] = static_cast<unsigned char>(g);
      out += 3;
    }
  if (!writeBmp24(name.c_str(), n, n, pix.Pixels, 0, 0)) return 0;
  LogInfo("\n \xC7\xE0\xEF\xE8\xF1\xE0\xED\xE0 \xF1\xE5\xF0\xE0\xFF \xEA\xE0\xF0\xF2\xE0.. %s \n"
          "(mini %5.1f) (maxi %5.1f) \n",
          name.c_str(), mini, maxi);
  return 1;
}

// Vertex lines and the car's cell are drawn in local coordinates under the translation. The cell
// normals come after glPopMatrix because they use world positions.
void cTerra::Render_EditorExtra() const {
  if (loaded == 0 || verts == nullptr) return;
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  Tex_KombiCase(0, -1, 0, -1, 0);
  glPushMatrix();
  glTranslatef(box.x, box.y, box.z);
  if (org2n[org2::TerraDrawVNormals] != 0) {
    ColorMatF(1, 1, 0, 0);
    glBegin(GL_LINES);
    for (int v = 0; v < vertexCount; ++v) {
      const float* p = verts + 3 * v;
      glVertex3f(p[0], p[1], p[2]);
      // With smooth normals present the line runs 3 units along the normal; otherwise an 8 unit
      // upright marks the vertex.
      if (smoothNormals != nullptr) {
        const float* s = smoothNormals + 3 * v;
        glVertex3f(p[0] + 3 * s[0], p[1] + 3 * s[1], p[2] + 3 * s[2]);
      } else {
        glVertex3f(p[0], p[1] + 8, p[2]);
      }
    }
    glEnd();
  }
  // The car's cell number only has meaning on the piece the car is on, hence the comparison with
  // landNo before it is used as an index.
  if (org2n[org2::TerraCarAboveYch] != 0 && CarInLandNom == landNo && YchNomOK(CarAboveYch)) {
    const Ych0& c = cells[CarAboveYch];
    const mV3 q0 = VxLocal(c.corners[0]), q1 = VxLocal(c.corners[1]), q2 = VxLocal(c.corners[2]),
              q3 = VxLocal(c.corners[3]);
    ColorMatF(1, Rand2F(0.8f, 1, 10), 1, 0);
    glBegin(GL_LINE_LOOP);
    // Going 0, 1, 3, 2 follows the cell's outline; plain number order would cut across the
    // diagonal. The 0.25 lift keeps the line from sinking into the ground.
    for (const mV3* q : {&q0, &q1, &q3, &q2}) glVertex3f(q->x, q->y + 0.25f, q->z);
    glEnd();
    ColorMatF(1, 1, Rand2F(0.5f, 1, 10), 0);
    glBegin(GL_LINE_LOOP);
    // Outlines triangle 1 with its corners drawn 1 unit inwards, so it stays apart from the cell
    // outline.
    glVertex3f(q0.x - 1, q0.y + 0.25f, q0.z + 1);
    glVertex3f(q1.x + 1, q1.y + 0.25f, q1.z + 1);
    glVertex3f(q2.x - 1, q2.y + 0.25f, q2.z - 1);
    glEnd();
    const float r1 = Rand2F(0.5f, 1, 10), r2 = Rand2F(0.5f, 1, 10);
    ColorMatF(r1, r2, 1, 0);
    DrawAn1::AnKubik(q0.x, q0.y + 0.5f, q0.z, 0.5f);
  }
  glPopMatrix();
  if (org2n[org2::TerraDrawNormals] != 0 && cells != nullptr) {
    ColorMatF(1, 0, 0.5f, 1);
    glLineWidth(2);
    glBegin(GL_LINES);
    for (int i = 0; i < cellCount; ++i) {
      // Each triangle's normal starts near a corner it contains, shifted 1 unit into the cell and
      // 1 up, so that neighbouring cells' lines do not start at one point.
      const mV3 a = VxGlob(cells[i].corners[1]) + mV3(1, 1, 1);
      const mV3 b = VxGlob(cells[i].corners[2]) + mV3(-1, 1, -1);
      const mV3 na = a + YchNormal(i, 1) * 3, nb = b + YchNormal(i, 2) * 3;
      glVertex3f(a.x, a.y, a.z);
      glVertex3f(na.x, na.y, na.z);
      glVertex3f(b.x, b.y, b.z);
      glVertex3f(nb.x, nb.y, nb.z);
    }
    glEnd();
    glLineWidth(1);
  }
}
