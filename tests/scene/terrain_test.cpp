#include <cmath>
#include <cstring>

#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/mdlgru.h"
#include "support/gl_fixture.h"
#include "scene_gl.h"
#include "terrain_fixtures.h"

using terrainfx::Desc;
using terrainfx::TerrainTest;

namespace {

class TerrainBuild : public TerrainTest {};

TEST_F(TerrainBuild, AcceptsSquare24BitSidesOf32kPlus1Only) {
  struct Case {
    int w, h, bits, ok;
  } cases[] = {{33, 33, 24, 1},  {65, 65, 24, 1},  {513, 513, 24, 1}, {1, 1, 24, 0},
               {34, 34, 24, 0},  {512, 512, 24, 0}, {514, 514, 24, 0}, {545, 545, 24, 0},
               {33, 65, 24, 0},  {33, 33, 32, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bits);
    cTerra t;
    const int before = static_cast<int>(Log().size());
    ASSERT_EQ(Build(t, heightpic::Pic(c.w, c.h, c.bits)), c.ok);
    EXPECT_EQ(t.loaded, c.ok);
    if (c.ok) {
      const int C = c.w - 1;
      EXPECT_EQ(t.vertsPerSide, c.w);
      EXPECT_EQ(t.cellCount, C * C);
      EXPECT_EQ(t.patchesPerSide, C / 32);
      EXPECT_EQ(t.patchCount, (C / 32) * (C / 32));
      EXPECT_EQ(t.side, C * 8);
      EXPECT_FLOAT_EQ(t.box.hx, C * 4.0f);
      EXPECT_FLOAT_EQ(t.box.hy, C * 4.0f);
    } else {
      EXPECT_EQ(t.verts, nullptr);
      EXPECT_EQ(t.cells, nullptr);
      EXPECT_EQ(t.patches, nullptr);
      EXPECT_EQ(t.vertexCount, 0);
      const std::string log = Log().substr(before);
      EXPECT_NE(log.find(c.bits == 32 ? "32 bits" : "square of side"), std::string::npos) << log;
    }
  }
}

TEST_F(TerrainBuild, StripsHold2174IndicesAndFaceUp) {
  cTerra t;
  ASSERT_EQ(Build(t, heightpic::Hills(65, 60, 50, 3)), 1);
  ASSERT_EQ(t.patchCount, 4);
  for (int p = 1; p <= 4; ++p) {
    const cLoskut& l = t.patches[p];
    ASSERT_EQ(l.indexCount, 2174);
    EXPECT_EQ(l.enabled, 1);
    int faces = 0;
    for (int q = 0; q + 2 < l.indexCount; ++q) {
      unsigned a = l.indices[q], b = l.indices[q + 1], c = l.indices[q + 2];
      if (a == b || b == c || a == c) continue;
      if (q % 2 == 1) std::swap(a, b);
      const mV3 pa = t.VxLocal(a), pb = t.VxLocal(b), pc = t.VxLocal(c);
      EXPECT_GT(((pb - pa) ^ (pc - pa)).y, 0) << "patch " << p << " triangle " << q;
      ++faces;
    }
    EXPECT_EQ(faces, 2 * 32 * 32);
  }
  // Patch (1, 1) starts at vertex (32, 32) and covers up to (64, 64).
  EXPECT_EQ(t.patches[4].indices[1], 32u * 65 + 32);
  EXPECT_EQ(t.patches[4].indices[2173], 63u * 65 + 64);
}

TEST_F(TerrainBuild, HeightModesReadRedGreenAndBlue) {
  heightpic::Pic p = heightpic::Flat(33, 0);
  p.set(3, 5, 100, 127, 0);
  p.set(7, 2, 100, 137, 20);
  for (int mode : {0, 1}) {
    cTerra t;
    ASSERT_EQ(Build(t, p, mode), 1);
    EXPECT_FLOAT_EQ(t.VxLocal(3 * 33 + 5).y, 100);
    EXPECT_FLOAT_EQ(t.VxLocal(7 * 33 + 2).y, mode == 1 ? 81 : 100);
    // Position of vertex (3, 5) relative to the centre, half side 128.
    EXPECT_FLOAT_EQ(t.VxLocal(3 * 33 + 5).x, 24 - 128);
    EXPECT_FLOAT_EQ(t.VxLocal(3 * 33 + 5).z, 40 - 128);
  }
}

TEST_F(TerrainBuild, VerticesOnPatchBordersRaiseEveryPatchAround) {
  heightpic::Pic p = heightpic::Flat(65, 0);
  p.set(32, 32, 100);  // corner of all four patches
  p.set(32, 10, 150);  // border between patches 1 and 3
  cTerra t;
  ASSERT_EQ(Build(t, p), 1);
  const float top[5] = {0, 150, 100, 150, 100};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(t.patches[k].box.y + t.patches[k].box.hy, top[k]) << k;
    EXPECT_FLOAT_EQ(t.patches[k].box.y - t.patches[k].box.hy, 0) << k;
    EXPECT_FLOAT_EQ(t.patches[k].box.hx, 128);
  }
  EXPECT_FLOAT_EQ(t.patches[1].box.x, -128);
  EXPECT_FLOAT_EQ(t.patches[4].box.z, 128);
  EXPECT_FLOAT_EQ(t.highY, 150);
  EXPECT_FLOAT_EQ(t.lowY, 0);
}

TEST_F(TerrainBuild, FlatPictureGivesFlatCellsAndPatches) {
  cTerra t;
  ASSERT_EQ(Build(t, heightpic::Flat(33, 40), 0, 0.5f, 8, 0, 7, 0), 1);
  for (int i = 0; i < t.cellCount; ++i) {
    ASSERT_EQ(t.cells[i].normals, nullptr);
    ASSERT_EQ(t.cells[i].kinds[0], 2);
  }
  EXPECT_FLOAT_EQ(t.patches[1].box.hy, 0);
  EXPECT_EQ(t.YchRovna(100), 1);
  EXPECT_FLOAT_EQ(t.YchGlobMinY(100), 27);
  const mV3 n = t.YchNormal(100, 2);
  EXPECT_EQ(n.y, 1);
  t.SetSmoothNormals();
  ASSERT_NE(t.smoothNormals, nullptr);
  EXPECT_FLOAT_EQ(t.smoothNormals[3 * 40 + 1], 1);
  t.KillNormals();
  EXPECT_EQ(t.smoothNormals, nullptr);
}

TEST_F(TerrainBuild, ScaleAndCellSizeFallBackAndAreLogged) {
  cTerra t;
  ASSERT_EQ(Build(t, heightpic::Flat(33, 10), 0, 0.01f, 0), 1);
  EXPECT_FLOAT_EQ(t.yScale, 1);
  EXPECT_EQ(t.cellSize, 8);
  EXPECT_NE(Log().find("cell size 0 read as 8"), std::string::npos);
  ASSERT_EQ(Build(t, heightpic::Flat(33, 10), 0, 1, -3), 1);
  EXPECT_EQ(t.cellSize, 8);
  EXPECT_EQ(Build(t, heightpic::Flat(33, 10), 0, 1, 2000000000), 0);
  EXPECT_EQ(t.loaded, 0);
  EXPECT_NE(Log().find("cell size 2000000000, at most 65536"), std::string::npos);
}

TEST_F(TerrainBuild, ResetKeepsTheNumberAndRestoresDefaults) {
  cTerra t;
  t.landNo = 7;
  ASSERT_EQ(Build(t, heightpic::Flat(33, 10)), 1);
  t.tex3Index = 3;
  t.MainSbros();
  EXPECT_EQ(t.landNo, 7);
  EXPECT_EQ(t.loaded, 0);
  EXPECT_EQ(t.tex3Index, 12);
  EXPECT_EQ(t.tex3Scale, 8);
  EXPECT_FLOAT_EQ(t.box.hx, 0.5f);
  EXPECT_EQ(t.YchNomOK(0), 0);
  EXPECT_EQ(t.YchFromCoordXZ(0, 0), -1);
  EXPECT_FLOAT_EQ(t.VxGlob(0).x, 0);
}

// Counts the uploads a fake reads back as empty.
GLint gFakeSize = 0;
void APIENTRY EmptyBufferSize(GLenum, GLenum, GLint* v) { *v = gFakeSize; }

class TerrainGl : public GlFixture {
 protected:
  terrainfx::TmpDir dir;
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
  }
};

TEST_F(TerrainGl, UploadsMakeBuffersAndAnEmptyOneSwitchesThemOff) {
  ASSERT_NE(glx2::glGetBufferParameterivARB, nullptr);
  const std::string img = dir.Pic("h.tga", heightpic::Hills(33, 50, 30, 2));
  org2n[org2::UseVBO] = 1;
  {
    cTerra t;
    ASSERT_EQ(t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
    EXPECT_NE(t.vboVerts, 0u);
    EXPECT_NE(t.vboColors, 0u);
    EXPECT_NE(t.vboUV1, 0u);
    EXPECT_NE(t.patches[1].vboIndex, 0u);
    EXPECT_EQ(org2n[org2::UseVBO], 1);
  }
  const auto real = glx2::glGetBufferParameterivARB;
  glx2::glGetBufferParameterivARB = EmptyBufferSize;
  {
    cTerra t;
    EXPECT_EQ(t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
    EXPECT_EQ(org2n[org2::UseVBO], 0);
  }
  glx2::glGetBufferParameterivARB = real;
  org2n[org2::UseVBO] = 1;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Piece of side 33, cell 8, centred at (100, 20, -50): x -28..228, z -178..78.
class TerrainLookup : public TerrainTest {
 protected:
  cTerra t;
  void SetUp() override {
    TerrainTest::SetUp();
    ASSERT_EQ(Build(t, heightpic::Ramp(33, 10, 1, 2), 0, 1, 8, 100, 20, -50), 1);
  }
};

TEST_F(TerrainLookup, CellsAndPatchesFromCoordinates) {
  struct Case {
    float x, z;
    int cell;
  } cases[] = {
      {100, -50, 16 * 32 + 16},     // centre
      {-28, -178, 0},               // near edge
      {-27.5f, -169.5f, 1},         // inside cell (0, 1)
      {228, 78, 31 * 32 + 31},      // far edge: last cell
      {228, -178, 31 * 32},         // far x edge, near z edge
      {228.01f, 0, -1},             // just beyond
      {0, 78.01f, -1},
      {-28.01f, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
    EXPECT_EQ(t.YchFromCoordXZ(c.x, c.z), c.cell);
    EXPECT_EQ(t.YchFromCoord(c.x, 20, c.z), c.cell);
    EXPECT_EQ(t.LoskutFromCoord(c.x, 20, c.z), c.cell < 0 ? -1 : 1);
  }
  // The box's height range is the centre's height plus and minus 128.
  EXPECT_EQ(t.YchFromCoord(100, 148, -50), 16 * 32 + 16);
  EXPECT_EQ(t.YchFromCoord(100, 148.5f, -50), -1);
  float x = -27, z = 77;
  EXPECT_EQ(t.YchCentrXZ(x, z), 1);
  EXPECT_FLOAT_EQ(x, -24);
  EXPECT_FLOAT_EQ(z, 74);
  x = 300;
  EXPECT_EQ(t.YchCentrXZ(x, z), 0);
  EXPECT_FLOAT_EQ(x, 300);
  float px = 0, py = 0, pz = 0;
  t.LoskutGlobPivot(1, px, py, pz);
  EXPECT_FLOAT_EQ(px, 100);
  EXPECT_FLOAT_EQ(pz, -50);
  EXPECT_EQ(t.LoskutInFru(1), 1);
  EXPECT_EQ(t.LoskutInFru(2), 0);
  EXPECT_FLOAT_EQ(t.YchGlobMaxY(-1), 0);
  EXPECT_EQ(t.YchNormal(t.cellCount, 1).y, 1);
}

TEST_F(TerrainLookup, PatchesOfALargerPieceReachTheLastOnTheFarEdge) {
  cTerra big;
  ASSERT_EQ(Build(big, heightpic::Flat(65, 0)), 1);
  EXPECT_EQ(big.LoskutFromCoord(-256, 0, -256), 1);
  EXPECT_EQ(big.LoskutFromCoord(-256, 0, 0), 2);
  EXPECT_EQ(big.LoskutFromCoord(0, 0, -256), 3);
  EXPECT_EQ(big.LoskutFromCoord(256, 0, 256), 4);
  EXPECT_EQ(big.LoskutFromCoord(256.5f, 0, 256), -1);
}

TEST_F(TerrainLookup, TriangleAndHeightClassOfAPoint) {
  // Cell (0, 0): corner 1 at (-28, -178); heights 10 + x + 2z of the
  // corners: (1,0) 11, (0,0) 10, (1,1) 13, (0,1) 12.
  const int cell = 0;
  const Ych0& c = t.cells[cell];
  ASSERT_FLOAT_EQ(c.minY + 20, 30);
  ASSERT_FLOAT_EQ(c.maxY + 20, 33);
  int above = 9, tri = 0, a = 0, b = 0, d = 0;
  struct Case {
    float dx, dz, y;
    int tri, above;
  } cases[] = {
      {3, 3, 31, 1, 0},        // on the diagonal: triangle 1
      {3, 3.001f, 31, 2, 0},   // just above it: triangle 2
      {5, 1, 30, 1, -1},       // at the lowest corner
      {5, 1, 29, 1, -1},
      {5, 1, 30.01f, 1, 0},
      {5, 1, 33, 1, 0},        // at the highest corner: tested against the triangle
      {5, 1, 33.01f, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dz << ", " << k.y);
    ASSERT_EQ(t.YchFromCoordPlus(-28 + k.dx, k.y, -178 + k.dz, above, tri, a, b, d, 1), cell);
    EXPECT_EQ(tri, k.tri);
    EXPECT_EQ(above, k.above);
    if (k.tri == 1) {
      EXPECT_EQ(a, c.corners[0]);
      EXPECT_EQ(b, c.corners[1]);
      EXPECT_EQ(d, c.corners[2]);
    } else {
      EXPECT_EQ(a, c.corners[3]);
      EXPECT_EQ(b, c.corners[2]);
      EXPECT_EQ(d, c.corners[1]);
    }
  }
  // A kind-3 cell: corners reversed, the lowest corner is between, the highest above.
  t.cells[cell].kinds[0] = 3;
  const float ys[] = {29.9f, 30, 33, 31};
  const int aboves[] = {-1, 0, 1, 0};
  for (int q = 0; q < 4; ++q) {
    ASSERT_EQ(t.YchFromCoordPlus(-23, ys[q], -177, above, tri, a, b, d, 1), cell);
    EXPECT_EQ(above, aboves[q]) << ys[q];
    EXPECT_EQ(a, c.corners[2]);
    EXPECT_EQ(d, c.corners[0]);
  }
  above = tri = a = 77;
  EXPECT_EQ(t.YchFromCoordPlus(500, 0, 0, above, tri, a, b, d, 1), -1);
  EXPECT_EQ(above, 77);
  EXPECT_EQ(a, 77);
}

TEST_F(TerrainLookup, GroundHeightBetweenTwoHeights) {
  // Height at (x, z): 20 + 10 + ox / 8 + 2 oz / 8.
  const float x = -28 + 21, z = -178 + 12;
  const float ground = 30 + 21 / 8.0f + 2 * 12 / 8.0f;
  float y = 0;
  EXPECT_EQ(t.GetYPereWithVertikOtrez(x, y, z, ground + 1, ground - 1), 1);
  EXPECT_NEAR(y, ground, 1e-3);
  EXPECT_EQ(t.GetYPereWithVertikOtrez(x, y, z, ground + 50, ground + 40), 0);
  y = 1;
  EXPECT_EQ(t.GetYPereWithVertikOtrez(x, y, z, ground - 1, ground - 9), 1);  // below the cell
  EXPECT_FLOAT_EQ(y, t.YchGlobMinY(t.YchFromCoordXZ(x, z)));
  EXPECT_EQ(t.GetYPereWithVertikOtrez(900, y, z, 1, 0), 255);
  EXPECT_EQ(t.GetYPereWithVertikLine(900, y, z), 0);
  // Border lines and corners of cells find the ground like their inside.
  const float borders[][2] = {{16, 12}, {21, 16}, {16, 16}, {24, 20}, {20, 20}};
  for (const auto& o : borders) {
    const float bx = -28 + o[0], bz = -178 + o[1];
    const float g = 30 + o[0] / 8 + 2 * o[1] / 8;
    y = 0;
    EXPECT_EQ(t.GetYPereWithVertikOtrez(bx, y, bz, g + 0.5f, g - 0.5f), 1) << o[0] << " " << o[1];
    EXPECT_NEAR(y, g, 1e-3) << o[0] << " " << o[1];
  }
}

class TerrainDescription : public TerrainTest {
 protected:
  std::string image;
  void SetUp() override {
    TerrainTest::SetUp();
    image = dir.Pic("land.tga", heightpic::Hills(33, 40, 20, 2));
  }
  Desc Base() const {
    Desc d;
    d.image = "  " + image + "  ";
    return d;
  }
  // The UV2 correction file: stage, piece, count, records, end mark.
  std::string WriteUV2(int stage, int count, int records, int vertex, float u, float v) {
    ByteLenta b;
    b.IntWrite(stage, 1);
    b.IntWrite(0, 1);
    b.IntWrite(count, 1);
    for (int i = 0; i < records; ++i) {
      b.IntWrite(vertex + i, 1);
      b.FloWrite(u, 1);
      b.FloWrite(v, 1);
    }
    b.IntWrite(0, 1);
    std::FILE* f = std::fopen(dir.File("L01_UV2e.bin").c_str(), "wb");
    std::fwrite(b.data, 1, b.size, f);
    std::fclose(f);
    return dir.File("L01_UV2e.bin");
  }
};

TEST_F(TerrainDescription, ReadsTheBuildAndTheTextures) {
  Desc d = Base();
  d.mode = 1;
  d.scale = 0.5f;
  d.cell = 4;
  d.x = 10;
  d.y = -5;
  d.z = 30;
  cTerra& t = Land[0];
  ASSERT_EQ(t.LoadFromMix(WriteDesc("d.txt", d).c_str()), 1);
  EXPECT_EQ(t.loaded, 1);
  EXPECT_FLOAT_EQ(t.yScale, 0.5f);
  EXPECT_EQ(t.cellSize, 4);
  EXPECT_FLOAT_EQ(t.box.x, 10);
  EXPECT_FLOAT_EQ(t.box.y, -5);
  EXPECT_FLOAT_EQ(t.box.z, 30);
  EXPECT_EQ(t.tex1Index, 11);
  EXPECT_EQ(t.tex2Index, 13);
  EXPECT_EQ(t.tex3Index, 12);
  EXPECT_EQ(t.tex3Scale, 8);  // a repeat of 0 counts as 8
  EXPECT_EQ(t.uv2, nullptr);  // layer-2 mode 59
}

TEST_F(TerrainDescription, SecondLayerModes) {
  struct Case {
    int mode;
    float repeat;
  } cases[] = {{1, 1}, {9, 1}, {58, 50}, {59, 0}, {0, -8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Desc d = Base();
    d.layer2 = c.mode;
    cTerra& t = Land[1];
    ASSERT_EQ(t.LoadFromMix(WriteDesc("d.txt", d).c_str()), 1);
    if (c.mode == 59) {
      EXPECT_EQ(t.uv2, nullptr);
      continue;
    }
    ASSERT_NE(t.uv2, nullptr);
    const int n = 33, last = n - 1;
    const int corner[4] = {0, last * n, last, last * n + last};
    const float u[4] = {0, c.repeat, 0, c.repeat}, v[4] = {1, 1, 1 - c.repeat, 1 - c.repeat};
    for (int q = 0; q < 4; ++q) {
      EXPECT_FLOAT_EQ(t.uv2[2 * corner[q]], u[q]) << q;
      EXPECT_FLOAT_EQ(t.uv2[2 * corner[q] + 1], v[q]) << q;
    }
  }
  // Random modes draw from their ranges.
  Rand2Seed(5);
  Desc d = Base();
  d.layer2 = 5;
  ASSERT_EQ(Land[1].LoadFromMix(WriteDesc("d.txt", d).c_str()), 1);
  for (int v = 0; v < Land[1].vertexCount; ++v) {
    ASSERT_GE(Land[1].uv2[2 * v], 0.4f);
    ASSERT_LE(Land[1].uv2[2 * v + 1], 0.6f + 1e-6f);
  }
}

TEST_F(TerrainDescription, FailuresLeaveThePieceResetOrUntouched) {
  cTerra& t = Land[0];
  EXPECT_EQ(t.LoadFromMix(dir.File("none.txt").c_str()), 0);
  Desc d = Base();
  d.image = dir.File("missing.tga");
  EXPECT_EQ(t.LoadFromMix(WriteDesc("d.txt", d).c_str()), 0);
  EXPECT_EQ(t.loaded, 0);
  dir.Write("cut.txt", "terrain\n" + image + "\n3\n4\n-\n0\n1\n");
  EXPECT_EQ(t.LoadFromMix(dir.File("cut.txt").c_str()), 0);
  EXPECT_NE(Log().find("does not read"), std::string::npos);
  // An unknown height mode is read as 0 and logged with the file's name.
  d = Base();
  d.mode = 7;
  ASSERT_EQ(t.LoadFromMix(WriteDesc("m7.txt", d).c_str()), 1);
  EXPECT_NE(Log().find("m7.txt: height mode 7 read as 0"), std::string::npos);
}

TEST_F(TerrainDescription, UV2CorrectionFiles) {
  Land[0].landNo = 0;
  ArenV[1].EtapNom = 4;
  Desc d = Base();
  d.layer2 = 1;
  // A record applied.
  d.uv2 = WriteUV2(4, 1, 1, 5, 0.25f, 0.75f);
  ASSERT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 1);
  EXPECT_FLOAT_EQ(Land[0].uv2[10], 0.25f);
  EXPECT_FLOAT_EQ(Land[0].uv2[11], 0.75f);
  // A count of 0 changes nothing.
  d.uv2 = WriteUV2(4, 0, 0, 5, 0.25f, 0.75f);
  ASSERT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 1);
  EXPECT_FLOAT_EQ(Land[0].uv2[10], 0);
  EXPECT_FLOAT_EQ(Land[0].uv2[11], 1 - 5 / 32.0f);
  // Another stage's file.
  d.uv2 = WriteUV2(3, 1, 1, 5, 0.25f, 0.75f);
  EXPECT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 0);
  EXPECT_NE(Log().find("UV2 \xF1 \xED\xEE\xEC\xE5\xF0\xEE\xEC \xFD\xF2\xE0\xEF\xE0 (\xDD\xF2\xE0\xEF" "4, Land0)"),
            std::string::npos);
  // A huge count in a short file, and a negative one.
  for (int count : {0x7fffffff, 2, -1}) {
    d.uv2 = WriteUV2(4, count, 1, 5, 0.25f, 0.75f);
    EXPECT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 0) << count;
  }
  EXPECT_NE(Log().find("count 2147483647, the file holds 1 records"), std::string::npos);
  // A correction file without a second layer.
  d.layer2 = 59;
  d.uv2 = WriteUV2(4, 1, 1, 5, 0.25f, 0.75f);
  EXPECT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 0);
  EXPECT_NE(Log().find("\xCD\xE5\xF2 \xE2\xF2\xEE\xF0\xEE\xE3\xEE"), std::string::npos);
  // A named file that does not exist.
  d.uv2 = dir.File("L02_UV2e.bin");
  EXPECT_EQ(Land[0].LoadFromMix(WriteDesc("d.txt", d).c_str()), 0);
}

}  // namespace

namespace {

using scenegl::TopView;

TEST_F(TerrainGl, PlatformGridDrawsFromMemoryAndFromBuffers) {
  org2n[org2::UseVBO] = 1;
  Init_Plato88();
  ASSERT_NE(Plato88VertBuf_VBO_ID, 0u);
  const int saved = org2n[org2::AktivIPPI];
  for (int game : {0, 2}) {
    SCOPED_TRACE(game);
    MakeCurrentPlain();
    TopView();
    org2n[org2::AktivIPPI] = game;
    Bind_Plato88();
    if (game == 2)
      Draw_Plato88_VBO(1, 1);
    else
      Draw_Plato88();
    BindClear_Plato88();
    // The grid covers -400..400; the window's corner stays clear.
    EXPECT_EQ(ReadPixel(kW / 2, kH / 2).r, 255);
    EXPECT_EQ(ReadPixel(kW / 2 + 90, kH / 2 - 90).r, 255);
    EXPECT_EQ(ReadPixel(3, 3).r, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
  org2n[org2::AktivIPPI] = saved;
  Free_Plato88();
}

TEST_F(TerrainGl, EditorOverlayDrawsItsLines) {
  const std::string img = dir.Pic("h.tga", heightpic::Hills(33, 50, 30, 2));
  cTerra& t = Land[4];
  t.landNo = 4;
  ASSERT_EQ(t.Init(&std::string(img)[0], 0, 1, 0, 8, 0, 0, 0), 1);
  t.SetSmoothNormals();
  const int saved[3] = {org2n[org2::TerraDrawNormals], org2n[org2::TerraDrawVNormals],
                        org2n[org2::TerraCarAboveYch]};
  org2n[org2::TerraDrawNormals] = org2n[org2::TerraDrawVNormals] = 1;
  org2n[org2::TerraCarAboveYch] = 1;
  CarInLandNom = 4;
  CarAboveYch = 500;
  TopView();
  t.Render_EditorExtra();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  int lit = 0;
  for (const unsigned char v : ReadRegion(0, 0, kW, kH)) lit += v != 0;
  EXPECT_GT(lit, 1000);
  org2n[org2::TerraDrawNormals] = saved[0];
  org2n[org2::TerraDrawVNormals] = saved[1];
  org2n[org2::TerraCarAboveYch] = saved[2];
  t.MainSbros();
}

}  // namespace
