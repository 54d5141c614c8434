// The table of group-0 pictures against the general picture list and the
// pictures the generator draws from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "render/image0.h"
#include "tools/pictures0.h"

namespace {

// Slot -> file name of base/ris_sbr0.txt (four lines an entry after the header).
std::map<int, std::string> ListEntries(const std::string& folder) {
  std::ifstream in(folder + "/base/ris_sbr0.txt");
  std::map<int, std::string> m;
  std::string slot, file, archive, mip;
  for (int i = 0; i < 3 && std::getline(in, slot); ++i) {
  }
  while (std::getline(in, slot) && std::getline(in, file) && std::getline(in, archive) &&
         std::getline(in, mip)) {
    if (!file.empty() && file.back() == '\r') file.pop_back();
    m[std::atoi(slot.c_str())] = file;
  }
  return m;
}

std::string Tga(const std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, ".u") == 0)
    return name.substr(0, name.size() - 2) + ".tga";
  return name;
}

struct Image {
  bitmap b{};
  ~Image() { delete[] b.Pixels; }
  const unsigned char* At(int x, int y) const {
    return b.Pixels + (size_t(y) * b.Width + x) * (b.Bpp / 8);
  }
};

TEST(Pictures0, TableAndListHoldTheSameSlots) {
  const std::map<int, std::string> list = ListEntries(ZOR_TEST_DATA);
  ASSERT_FALSE(list.empty());
  std::set<int> table;
  for (const PictureRow0& r : kPictures0) {
    EXPECT_TRUE(table.insert(r.slot).second) << "slot " << r.slot << " twice";
    EXPECT_TRUE(list.count(r.slot)) << "slot " << r.slot << " not listed";
    EXPECT_GT(std::string(r.uses).size(), 0u);
  }
  for (const auto& e : list) EXPECT_TRUE(table.count(e.first)) << "slot " << e.first << " no row";
  EXPECT_TRUE(table.count(128) && table.count(129));
  EXPECT_EQ(PictureRow0Of(200), nullptr);
}

TEST(Pictures0, EveryGeneratedPictureLoads) {
  const std::map<int, std::string> list = ListEntries(ZOR_GAME_DATA);
  ASSERT_EQ(list.size(), size_t(kPictures0Klv));
  for (const auto& e : list) {
    Image im;
    EXPECT_EQ(ReadImage2(&im.b, std::string(ZOR_GAME_DATA) + "/" + Tga(e.second), "0", 3), 1)
        << e.second;
    EXPECT_GT(im.b.Width, 0) << e.second;
  }
}

TEST(Pictures0, EdgeOverlayIsClearInTheMiddleAndOpaqueOnTheBorder) {
  const PictureRow0* row = PictureRow0Of(10);
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->look, "edge");
  const std::map<int, std::string> list = ListEntries(ZOR_GAME_DATA);
  Image im;
  ASSERT_EQ(ReadImage2(&im.b, std::string(ZOR_GAME_DATA) + "/" + Tga(list.at(10)), "0", 3), 1);
  ASSERT_EQ(im.b.Bpp, 32);
  const int w = im.b.Width, h = im.b.Height;
  const unsigned char* c = im.At(w / 2, h / 2);
  EXPECT_EQ(c[0], 128);
  EXPECT_EQ(c[1], 128);
  EXPECT_EQ(c[2], 128);
  EXPECT_EQ(c[3], 0);
  for (const auto& p : {std::make_pair(0, 0), std::make_pair(w - 1, h / 2),
                        std::make_pair(w / 2, h - 1), std::make_pair(w / 3, 0)}) {
    const unsigned char* b = im.At(p.first, p.second);
    EXPECT_EQ(b[3], 255) << p.first << "," << p.second;
    EXPECT_EQ(b[0], 128);
  }
  // Between the two the alpha only rises towards the border.
  int last = -1;
  for (int x = w / 2; x < w; ++x) {
    const int a = im.At(x, h / 2)[3];
    EXPECT_GE(a, last);
    last = a;
  }
}

}  // namespace

namespace {

// The menu's pictures: the plain white, the poster, the corner pad and the
// mouse icons.
TEST(Pictures0, MenuPicturesServeTheirUses) {
  const std::map<int, std::string> list = ListEntries(ZOR_GAME_DATA);
  auto load = [&](int slot, Image& im) {
    return ReadImage2(&im.b, std::string(ZOR_GAME_DATA) + "/" + Tga(list.at(slot)), "0", 3) == 1;
  };
  // 0: uniform opaque white (the tick-off square and the empty start item).
  Image white;
  ASSERT_TRUE(load(0, white));
  for (int y = 0; y < white.b.Height; ++y)
    for (int x = 0; x < white.b.Width; ++x)
      for (int c = 0; c < white.b.Bpp / 8; ++c) ASSERT_EQ(white.At(x, y)[c], 255) << x << "," << y;
  // 9: letters on a transparent ground, drawn with ordinary transparency.
  Image poster;
  ASSERT_TRUE(load(9, poster));
  ASSERT_EQ(poster.b.Bpp, 32);
  int opaque = 0, clear = 0;
  for (int y = 0; y < poster.b.Height; ++y)
    for (int x = 0; x < poster.b.Width; ++x) {
      const int a = poster.At(x, y)[3];
      opaque += a == 255;
      clear += a == 0;
    }
  const int all = poster.b.Width * poster.b.Height;
  EXPECT_GT(opaque, all / 10);
  EXPECT_GT(clear, all / 3);
  EXPECT_EQ(poster.At(0, 0)[3], 0);
  // 68: opaque in the middle, alpha falling to nothing at the border.
  Image pad;
  ASSERT_TRUE(load(68, pad));
  ASSERT_EQ(pad.b.Bpp, 32);
  EXPECT_EQ(pad.At(pad.b.Width / 2, pad.b.Height / 2)[3], 255);
  EXPECT_LT(pad.At(0, pad.b.Height / 2)[3], 8);
  EXPECT_LT(pad.At(pad.b.Width / 2, 0)[3], 8);
  // 117..121: five different mouse icons.
  std::set<std::string> icons;
  for (int slot = 117; slot <= 121; ++slot) {
    Image m;
    ASSERT_TRUE(load(slot, m)) << slot;
    icons.insert(std::string(reinterpret_cast<const char*>(m.b.Pixels),
                             size_t(m.b.Width) * m.b.Height * (m.b.Bpp / 8)));
  }
  EXPECT_EQ(icons.size(), 5u);
}

}  // namespace
