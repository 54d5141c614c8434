/*
 * Builds terrain pieces from generated height pictures and checks the ground heights, cells, list
 * loading, grey export and the small plateau grid against values worked out by hand. Some tests
 * build a piece directly, others write a description and a list file into a scratch folder and
 * load them through Land_LoadSbor. Probe passes its point and its answer through the TDL_ globals,
 * which it resets on each call. ArenV[1].LandLast tells the queries which piece is the last to
 * search, so tests with several pieces set it after loading.
 */
#include <dirent.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/helpers.h"
#include "render/mdlgru.h"
#include "terrain_fixtures.h"

using terrainfx::Desc;
using terrainfx::TerrainTest;

namespace {

// Runs the terrain probe at (x, y, z) from a fresh best support; the best
// height, or NAN when the terrain offered none.
float Probe(float x, float y, float z) {
  TDL_TempPos.set(x, y, z);
  // The starting height lies far below all the test ground, so that any ground found beats it. A
  // height left from an earlier probe could outrank the ground and turn the answer into NAN.
  TDL_FavorPere.set(0, -99999, 0);
  TDL_FavorSurfNom = 0;
  if (!Land_Wld::OtrezY_Lands()) return NAN;
  return TDL_FavorPere.y;
}

class TerrainProbe : public TerrainTest {};

TEST_F(TerrainProbe, TiltedPieceAnswersItsPlaneAlsoOnGridLines) {
  // Red 2x + z, scale 0.5, cell 8, centred at (40, 10, -20): x -216..296.
  cTerra& t = Land[0];
  ASSERT_EQ(Build(t, heightpic::Ramp(65, 0, 2, 1), 0, 0.5f, 8, 40, 10, -20), 1);
  ArenV[1].LandLast = 0;
  // 65 samples at cell 8 span 512 units, so the piece starts at x = -216 and z = -276. At x =
  // -200, z = -276 the column is 2 and the height is 10 + 0.5 * (2 * 2) = 12.
  auto plane = [](float x, float z) {
    return 10 + 0.5f * (2 * (x + 216) / 8 + (z + 276) / 8);
  };
  Rand2Seed(11);
  std::vector<std::pair<float, float>> pts;
  for (int q = 0; q < 500; ++q)
    pts.push_back({Rand2F(-216, 296, 100000), Rand2F(-276, 236, 100000)});
  // A point on a grid line lies on the border of several triangles, where rounding could make all
  // of them refuse it. Even q gives a grid corner, odd q leaves z free, and the second push puts
  // the point on a line of z.
  for (int q = 0; q < 200; ++q) {
    const float line = -216 + 8 * Rand2(0, 64);  // on a grid line of x, of z, or both
    const float other = Rand2F(-276, 236, 100000);
    pts.push_back({line, q % 2 ? other : -276 + 8 * Rand2(0, 64)});
    pts.push_back({Rand2F(-216, 296, 100000), -276 + 8 * Rand2(0, 64)});
  }
  for (const auto& p : pts) {
    SCOPED_TRACE(testing::Message() << p.first << ", " << p.second);
    const float want = plane(p.first, p.second);
    float y = 12345;
    ASSERT_EQ(t.GetYPereWithVertikLine(p.first, y, p.second), 1);
    ASSERT_NEAR(y, want, 2e-3f);
    // The probe starts at -500, below the lowest ground of 10, because support is offered only to
    // a point at or below the surface.
    ASSERT_NEAR(Probe(p.first, -500, p.second), want, 2e-3f);
    EXPECT_EQ(TDL_FavorSurfNom, 1);
    EXPECT_EQ(TDL_FavorNomLand, 0);
    EXPECT_EQ(CarInLandNom, 0);
    EXPECT_EQ(CarAboveYch, t.YchFromCoordXZ(p.first, p.second));
    EXPECT_EQ(TDL_FavorUnder, CarAboveYch);
    EXPECT_GT(TDL_TrgNormal.y, 0.5f);
  }
}

TEST_F(TerrainProbe, SupportOnlyBelowTheGroundAndAboveTheBestSoFar) {
  cTerra& t = Land[0];
  ASSERT_EQ(Build(t, heightpic::Flat(33, 50)), 1);
  // Flat ground at 50: above it no support, at or below it the ground.
  EXPECT_TRUE(std::isnan(Probe(3, 50.5f, 3)));
  EXPECT_FLOAT_EQ(Probe(3, 50, 3), 50);
  EXPECT_FLOAT_EQ(Probe(3, -400, 3), 50);
  // A better support already found keeps its place.
  TDL_TempPos.set(3, 0, 3);
  // The stored support at 60 beats the ground at 50, so the probe returns 0 and the marker 9 must
  // survive.
  TDL_FavorPere.set(0, 60, 0);
  TDL_FavorNomLand = 9;
  EXPECT_EQ(Land_Wld::OtrezY_Lands(), 0);
  EXPECT_EQ(TDL_FavorNomLand, 9);
  // Outside every piece nothing changes.
  CarInLandNom = CarAboveYch = -7;
  TDL_TempPos.set(900, 0, 0);
  EXPECT_EQ(Land_Wld::OtrezY_Lands(), 0);
  EXPECT_EQ(CarInLandNom, -7);
  EXPECT_EQ(CarAboveYch, -7);
  // A sloped cell: between its corners above the surface, no support.
  ASSERT_EQ(Build(t, heightpic::Ramp(33, 0, 4, 0)), 1);
  // x = 3 is 131 units from the edge at -128, so the ground is 4 * 131 / 8 = 65.5, between the
  // column heights 64 and 68. A probe at 66.5 is still below the higher corner, so a test against
  // corner heights alone would wrongly accept it.
  const float g = 4 * (3 + 128) / 8.0f;
  EXPECT_TRUE(std::isnan(Probe(3, g + 1, 3)));
  EXPECT_NEAR(Probe(3, g - 1, 3), g, 1e-3);
  EXPECT_EQ(Land_Wld::TryPereLandTrg(0, -1, 0, 1, 2), 0);
  EXPECT_EQ(Land_Wld::TryPereLandTrg(16, 0, 0, 1, 2), 0);
}

class TerrainList : public TerrainTest {
 protected:
  // One entry of a list.
  static std::string Entry(int mode, const std::string& a, const char* eol = "\n") {
    // An entry takes four lines: a title, the mode, line A with the path of the piece's
    // description, and a closing line.
    return std::string("piece") + eol + std::to_string(mode) + eol + a + eol + "-" + eol;
  }
  std::string List(const std::string& name, int n, const std::string& entries,
                   const char* eol = "\n") {
    // The count is written as given and not checked against the entries, which lets tests announce
    // too many or too few pieces.
    dir.Write(name, std::string("terrain list") + eol + std::to_string(n) + eol + entries);
    return dir.File(name);
  }
  std::string Piece(const std::string& name, const heightpic::Pic& p, int x, int y, int z,
                    int mode = 0, float scale = 1) {
    Desc d;
    d.image = dir.Pic(name + ".tga", p);
    d.x = x;
    d.y = y;
    d.z = z;
    d.mode = mode;
    d.scale = scale;
    // The returned path is that of the description, which is what an entry's line A names; the
    // picture is reached through it.
    return WriteDesc(name + ".txt", d);
  }
};

TEST_F(TerrainList, CountsEntriesAndLineEnds) {
  const std::string a = Piece("a", heightpic::Flat(33, 5), 0, 0, 0);
  // The blanks around the path have to be dropped, or the description would not be found.
  EXPECT_EQ(Land_LoadSbor(List("one.txt", 1, Entry(1, "  " + a + " ")).c_str()), 1);
  EXPECT_EQ(Land[0].loaded, 1);
  EXPECT_EQ(Land[0].landNo, 0);
  EXPECT_EQ(Land[15].landNo, 15);
  EXPECT_EQ(LandNomOK(0), 1);
  EXPECT_EQ(LandNomOK(1), 0);
  EXPECT_EQ(LandNomOK(16), 0);
  EXPECT_EQ(Land_LoadSbor(List("crlf.txt", 1, Entry(1, a, "\r\n"), "\r\n").c_str()), 1);
  // Text after the mode number is line A.
  dir.Write("after.txt", "list\n1\npiece\n1 " + a + "\n-\n");
  EXPECT_EQ(Land_LoadSbor(dir.File("after.txt").c_str()), 1);
}

TEST_F(TerrainList, RefusesMissingFilesBinaryEntriesAndBadCounts) {
  const std::string a = Piece("a", heightpic::Flat(33, 5), 0, 0, 0);
  EXPECT_EQ(Land_LoadSbor(dir.File("none.txt").c_str()), 0);
  EXPECT_EQ(Land_LoadSbor(List("bin.txt", 1, Entry(0, a)).c_str()), 0);
  EXPECT_EQ(Land_LoadSbor(List("short.txt", 2, Entry(1, a)).c_str()), 0);
  EXPECT_EQ(Land_LoadSbor(List("badpiece.txt", 1, Entry(1, dir.File("no.txt"))).c_str()), 0);
  ASSERT_EQ(Land_LoadSbor(List("one.txt", 1, Entry(1, a)).c_str()), 1);
  std::string all;
  // Seventeen real entries make sure that a count of 17 is refused for its bound and not for a
  // missing entry.
  for (int i = 0; i < 17; ++i) all += Entry(1, a);
  for (int n : {17, 0, -3}) {
    // Adding 10 keeps a minus sign out of the file name: -3 gives n7.txt and 17 gives n27.txt.
    const std::string name = "n" + std::to_string(n + 10) + ".txt";
    EXPECT_EQ(Land_LoadSbor(List(name, n, all).c_str()), 0) << n;
    EXPECT_NE(Log().find(name + ": " + std::to_string(n) + " pieces, 1..16 allowed"),
              std::string::npos)
        << n;
  }
  EXPECT_EQ(Land[0].loaded, 1);  // a refused count touches no piece
}

TEST_F(TerrainList, OverlappingPiecesFailAndTouchingOnesLoad) {
  // 257 samples at cell 8 make a piece 2048 wide. Centres 2000 apart overlap by 48 units, while
  // centres 2048 apart share just the border.
  const heightpic::Pic p = heightpic::Flat(257, 0);
  const std::string a = Piece("a", p, 0, 0, 0);
  const std::string b = Piece("b", p, 2000, 0, 0);
  const std::string c = Piece("c", p, 2048, 0, 0);
  EXPECT_EQ(Land_LoadSbor(List("over.txt", 2, Entry(1, a) + Entry(1, b)).c_str()), 0);
  EXPECT_NE(Log().find("Land[0]  Land[1]"), std::string::npos);
  ASSERT_EQ(Land_LoadSbor(List("touch.txt", 2, Entry(1, a) + Entry(1, c)).c_str()), 2);
  EXPECT_FLOAT_EQ(Land[0].box.hx, 1024);
  // The half sizes are read before and after this overlap check, so a margin it might apply to the
  // boxes cannot stay behind unnoticed.
  EXPECT_EQ(Land_PosPere(), 0);
  EXPECT_FLOAT_EQ(Land[0].box.hx, 1024);
  EXPECT_FLOAT_EQ(Land[1].box.hz, 1024);
  ArenV[1].LandLast = 1;
  // This is the far corner of piece 1, where dividing by the cell size gives column and row 256.
  // The answer has to be the last cell, 65535, and not one beyond the grid.
  EXPECT_EQ(Land[1].YchFromCoordXZ(3072, 1024), 256 * 256 - 1);
  EXPECT_EQ(PosXZ_InArenaLands(3072, -1024), 1);
  EXPECT_EQ(PosXZ_InArenaLands(3073, 0), 0);
  // With the last piece set to 0, a point inside the loaded piece 1 counts as outside the arena.
  ArenV[1].LandLast = 0;
  EXPECT_EQ(PosXZ_InArenaLands(3000, 0), 0);
}

TEST_F(TerrainList, FixtureStageAnswersTheGroundEverywhere) {
  // Two flat pieces side by side and a tilted one beside the first.
  const std::string a = Piece("a", heightpic::Flat(65, 10), 0, 0, 0);
  const std::string b = Piece("b", heightpic::Flat(65, 40), 512, 5, 0, 1, 0.5f);
  const std::string c = Piece("c", heightpic::Ramp(65, 0, 1, 2), 0, -20, 512);
  const int n = Land_LoadSbor(List("lnd_sbr.txt", 3, Entry(1, a) + Entry(1, b) + Entry(1, c)).c_str());
  ASSERT_EQ(n, 3);
  ArenV[1].LandLast = n - 1;
  // The order of the tests gives a shared border to the lower piece number: at (256, 0) the answer
  // is 10, although piece 1 stands at 25 there. On piece 2, (0, 264) gives -20 + 32 + 2 = 14.
  auto ground = [](int x, int z) -> float {
    if (x <= 256 && z <= 256) return 10;               // piece 0 answers its border
    if (x >= 256 && z <= 256) return 5 + 20;           // piece 1
    return -20 + (x + 256) / 8.0f + 2 * (z - 256) / 8.0f;  // piece 2
  };
  int probes = 0;
  for (int x = -256; x <= 768; ++x)
    for (int z = -256; z <= 768; ++z) {
      // No piece covers the quarter where both coordinates exceed 256. That drops 512 x 512 of the
      // 1025 x 1025 points and leaves 788481 probes.
      if (x > 256 && z > 256) continue;
      const float want = ground(x, z);
      const float got = Probe(static_cast<float>(x), -1000, static_cast<float>(z));
      if (std::fabs(got - want) > 2e-3f) {
        // The first wrong point ends the test, since one fault could otherwise print hundreds of
        // thousands of failures.
        ADD_FAILURE() << "probe at " << x << ", " << z << ": " << got << " for " << want;
        return;
      }
      const int piece = x <= 256 && z <= 256 ? 0 : (z <= 256 ? 1 : 2);
      float y = 0;
      if (!Land[piece].GetYPereWithVertikLine(static_cast<float>(x), y, static_cast<float>(z)) ||
          std::fabs(y - want) > 2e-3f) {
        ADD_FAILURE() << "ground line at " << x << ", " << z << ": " << y << " for " << want;
        return;
      }
      ++probes;
    }
  EXPECT_EQ(probes, 1025 * 1025 - 512 * 512);
}

// The grey export of piece 2: four heights on the row the file starts with.
TEST_F(TerrainList, GreyExportClampsTheRange) {
  heightpic::Pic p = heightpic::Flat(33, 120);
  p.set(0, 32, 240);  // 300
  p.set(1, 32, 120);  // 0
  p.set(2, 32, 0);    // -300
  p.set(3, 32, 244);  // 310
  ASSERT_EQ(Build(Land[2], p, 0, 2.5f, 8, 0, -300, 0), 1);
  ArenV[1].EtapNom = 3;
  const std::string prefix = dir.File("Gray");
  EXPECT_EQ(cTerra::LandToGrayBMP24(2, ""), 0);
  EXPECT_EQ(cTerra::LandToGrayBMP24(5, prefix.c_str()), 0);
  EXPECT_EQ(cTerra::LandToGrayBMP24(16, prefix.c_str()), 0);
  ASSERT_EQ(cTerra::LandToGrayBMP24(2, prefix.c_str()), 1);
  std::string name;
  DIR* d = opendir(dir.File("").c_str());
  ASSERT_NE(d, nullptr);
  // The tail of the file name is not known here, so the folder is searched by prefix.
  while (dirent* e = readdir(d))
    if (std::strncmp(e->d_name, "Gray3_e3_", 9) == 0) name = e->d_name;
  closedir(d);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name.substr(name.size() - 4), ".bmp");
  const std::string bmp = dir.Read(name);
  ASSERT_EQ(bmp.size(), 54u + 33 * 100);  // rows of 99 bytes padded to 100
  // 310 lies above the range and is held at 255; a plain cast to a byte would wrap it round to
  // nearly black.
  const unsigned char want[4] = {254, 127, 0, 255};
  for (int i = 0; i < 4; ++i) {
    // Offsets 0 and 2 are the blue and red bytes of a pixel, equal in a grey one.
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 3 * i]), want[i]) << i;
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 3 * i + 2]), want[i]) << i;
  }
  EXPECT_NE(Log().find(" \xC7\xE0\xEF\xE8\xF1\xE0\xED\xE0 \xF1\xE5\xF0\xE0\xFF \xEA\xE0\xF0\xF2\xE0.. " +
                       dir.File(name)),
            std::string::npos);
}

TEST(TerrainPlatoGrid, CornersBorderAndStrip) {
  Init_Plato88();
  // The side is 17 vertices, and vertex (a, b) is stored at a * 17 + b, with x growing along a and
  // z along b.
  const int s = Plato88_Side;
  EXPECT_FLOAT_EQ(Plato88Verts[0][0], -400);
  EXPECT_FLOAT_EQ(Plato88Verts[0][2], -400);
  EXPECT_FLOAT_EQ(Plato88Verts[16][0], -400);  // vertex (0, 16)
  EXPECT_FLOAT_EQ(Plato88Verts[16][2], 400);
  EXPECT_FLOAT_EQ(Plato88Verts[s * s - 1][0], 400);
  EXPECT_FLOAT_EQ(Plato88Verts[s * s - 1][2], 400);
  EXPECT_FLOAT_EQ(Plato88_UV1[16][1], 0);
  EXPECT_FLOAT_EQ(Plato88_UV2[16 * s][0], 8);
  EXPECT_EQ(Plato88VertsInd[0], 17u);
  EXPECT_EQ(Plato88VertsInd[1], 0u);
  // Pairs list row a + 1 before row a, so the last strip ends on vertex (15, 16), index 271.
  // Position 573 fits sixteen strips of 34 indices with two more between neighbours: 544 + 30 - 1.
  EXPECT_EQ(Plato88VertsInd[573], 15u * 17 + 16);
  Rand2Seed(3);
  Plato88_ReVerts();
  int moved = 0;
  for (int a = 0; a < s; ++a)
    for (int b = 0; b < s; ++b) {
      const float y = Plato88Verts[a * s + b][1];
      if (a == 0 || b == 0 || a == s - 1 || b == s - 1) {
        EXPECT_EQ(y, 0) << a << ", " << b;
      } else {
        EXPECT_LE(std::fabs(y), 0.25f);
        moved += y != 0;
      }
    }
  // Of the 15 x 15 = 225 inner vertices more than 100 must move, which leaves room for random
  // heights that come out as zero.
  EXPECT_GT(moved, 100);
  Init_Plato88();
  Free_Plato88();
}

}  // namespace
