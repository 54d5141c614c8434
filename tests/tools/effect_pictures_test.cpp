// The effect pictures the generator draws: the glow disc, the light spot and
// the soft shadow of group 0, and the particle atlases the default stages
// give their pools.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "render/image0.h"
#include "scene/scene.h"
#include "tools/picturelist.h"

namespace {

const std::string kData = ZOR_GAME_DATA;

struct Picture {
  bitmap b{};
  ~Picture() { delete[] b.Pixels; }
  int W() const { return b.Width; }
  int H() const { return b.Height; }
  const unsigned char* At(int x, int y) const {
    return b.Pixels + (size_t(y) * b.Width + x) * (b.Bpp / 8);
  }
};

std::string Tga(const std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, ".u") == 0)
    return name.substr(0, name.size() - 2) + ".tga";
  return name;
}

// Slot -> file name of a picture list of the game folder.
std::map<int, std::string> List(const std::string& rel) {
  std::vector<picturelist::Entry> entries;
  std::map<int, std::string> m;
  if (!picturelist::Read(kData + "/" + rel, entries)) return m;
  for (const auto& e : entries) m[e.slot] = Tga(e.name);
  return m;
}

bool Load(Picture& p, const std::string& file) {
  return ReadImage2(&p.b, kData + "/" + file, "0", 3) == 1 && p.b.Bpp == 32;
}

TEST(EffectPictures, GlowDiscSpotAndSoftShadow) {
  const std::map<int, std::string> g0 = List("base/ris_sbr0.txt");
  ASSERT_TRUE(g0.count(39) && g0.count(41) && g0.count(42));
  Picture disc;
  ASSERT_TRUE(Load(disc, g0.at(41))) << g0.at(41);
  const int w = disc.W(), h = disc.H();
  const unsigned char* c = disc.At(w / 2, h / 2);
  EXPECT_GE(c[0], 240);
  EXPECT_GE(c[3], 240);
  // Black and clear before the border: at 0.95 of the half size and beyond.
  for (int x : {0, w / 40, w - 1 - w / 40}) {
    const unsigned char* e = disc.At(x, h / 2);
    EXPECT_EQ(e[0], 0) << x;
    EXPECT_EQ(e[3], 0) << x;
  }
  for (int slot : {39, 42}) {
    SCOPED_TRACE(slot);
    Picture spot;
    ASSERT_TRUE(Load(spot, g0.at(slot)));
    const int sw = spot.W(), sh = spot.H();
    EXPECT_GE(spot.At(sw / 2, sh / 2)[3], 240);
    EXPECT_EQ(spot.At(0, 0)[3], 0);
    EXPECT_EQ(spot.At(0, sh / 2)[3], 0);
    int last = 256;
    for (int x = sw / 2; x < sw; ++x) {
      const unsigned char* p = spot.At(x, sh / 2);
      EXPECT_EQ(p[0], 255);  // white: the drawing colour tints it
      EXPECT_LE(p[3], last);
      last = p[3];
    }
  }
}

// Alpha of atlas cell (column, row), row 0 at the bottom as texture
// coordinates count it: the middle, a corner and half way from the middle to
// the cell's right edge.
struct CellAlpha {
  int middle, corner, halfWay;
};
CellAlpha Cell(const Picture& p, int grid, int col, int row) {
  const float cw = float(p.W()) / grid, ch = float(p.H()) / grid;
  const int rowTop = grid - 1 - row;  // the file's rows are top first
  const int x0 = int(col * cw + 0.999f), y0 = int(rowTop * ch + 0.999f);
  const int x1 = int((col + 1) * cw) - 1, y1 = int((rowTop + 1) * ch) - 1;
  const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  return {p.At(mx, my)[3], p.At(x0, y0)[3], p.At((mx + x1) / 2, my)[3]};
}

TEST(EffectPictures, StagePoolsGetAtlasesOfTheirGrid) {
  int stages = 0;
  for (int n : {1, 13, 25, 37}) {
    const std::string folder = "lvl/e" + std::to_string(n);
    std::ifstream general(kData + "/" + folder + "/general.txt");
    if (!general) continue;
    ++stages;
    SCOPED_TRACE(folder);
    const std::map<int, std::string> pics = List(folder + "/ris_sbr.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(general, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 34u);
    for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
      const int grid = Sbor_AllMultiSprSingle::kGrid[k];
      int g1 = -1, i1 = -1, g2 = -1, i2 = -1;
      ASSERT_EQ(std::sscanf(lines[26 + k].c_str(), "%d %d %d %d", &g1, &i1, &g2, &i2), 4)
          << "line " << 27 + k;
      EXPECT_EQ(g1, 1);
      ASSERT_TRUE(pics.count(i1)) << "pool " << k;
      const std::string& file = pics.at(i1);
      EXPECT_EQ(file.find("ris/atlas" + std::to_string(grid) + "/"), 0u) << "pool " << k << " " << file;
      Picture p;
      ASSERT_TRUE(Load(p, file)) << file;
      for (int row = 0; row < grid; ++row)
        for (int col = 0; col < grid; ++col) {
          const CellAlpha a = Cell(p, grid, col, row);
          EXPECT_GT(a.middle, 0) << file << " cell " << col << "," << row;
          EXPECT_EQ(a.corner, 0) << file << " cell " << col << "," << row;
        }
      if (grid == 8) {
        // Each row pair is one explosion: a small blob in frame 0 (column 0
        // of the lower row), widened by frame 15 (column 7 of the upper one).
        for (int pair = 0; pair < 4; ++pair) {
          EXPECT_EQ(Cell(p, 8, 0, 2 * pair).halfWay, 0) << "pair " << pair;
          EXPECT_GT(Cell(p, 8, 7, 2 * pair + 1).halfWay, 0) << "pair " << pair;
        }
      }
    }
  }
  EXPECT_GT(stages, 0) << "no default stage in the game folder";
}

}  // namespace
