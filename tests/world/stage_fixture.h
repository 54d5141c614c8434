// Stage folder fixtures: a "general.txt" built line by line, a one-piece
// terrain list and a picture list, written under lvl/e<n>/ of the current
// (temporary) folder.
#pragma once
#include <string>
#include <vector>

#include "render/image_fixtures.h"
#include "scene/terrain_fixtures.h"
#include "tools/heightpic.h"

namespace stagefx {

// The 49 lines of a valid stage description, each with a comment.
inline std::vector<std::string> GeneralLines() {
  std::vector<std::string> l = {
      "stage description",
      "600000 TimeReserv",
      "300000 TimeLeft",
      "1 0 navigation",
      "0 1 anti",
      "1 1 enemies",
      "0 FonKind",
      "3 4 reserves",
      "5 reserve",
      "10 20 30 start",
      "45 yaw",
      "100 0 -100 bunker centre",
      "-5 6 7 bunker halves",
      "5 12 14 big bunker halves",
      "0 0 ArenaX",
      "0.5 0.6 0.7 1 fog colour",
      "0.1 0.2 0.3 1 sky colour",
      "11 100 800 fog",
      "1 50 100 camera",
      "2.0 ReservE",
      "3 5 6 prizes",
      "2 cloud blend",
      "1 7 0 cloud unit 0",
      "-1 0 0 cloud unit 1",
      "3 cloud scroll",
      "-1 cloud alpha test",
  };
  for (int k = 0; k < 8; ++k)
    l.push_back(std::to_string(k) + " " + std::to_string(k + 10) + " " + std::to_string(k + 20) +
                " " + std::to_string(k + 30) + " pool " + std::to_string(k));
  const char* rest[] = {
      "0 10 0 11 stones",    "0 12 0 13 bushes",     "1 walls",
      "-500 500 -400 400 walls", "-100 50 600 heights", "0.6 slope normal",
      "10 20 sky heights",   "0 2 0 sun",            "0.4 0.4 0.4 ambient",
      "0.9 0.8 0.7 diffuse", "0.2 0.2 0.2 specular", "1 10 0 10 50 patch 0",
      "2 -10 0 -10 40 patch 1", "1 0 0 50 30 patch 2", "0 0 0 0 0 patch 3",
  };
  for (const char* r : rest) l.push_back(r);
  return l;
}

inline std::string Join(const std::vector<std::string>& lines, const char* eol = "\n") {
  std::string s;
  for (const std::string& x : lines) s += x + eol;
  return s;
}

// Writes one stage folder into the current folder; pictures 0..5 of group 1
// are w x h. Returns the folder.
inline std::string WriteStage(int n, const std::vector<std::string>& general, int w = 8,
                              int h = 4) {
  const std::string folder = "lvl/e" + std::to_string(n) + "/";
  (void)std::system(("mkdir -p " + folder).c_str());
  imgfx::WriteText(folder + "general.txt", Join(general));
  heightpic::WriteTga(heightpic::Flat(33, 0), folder + "h.tga");
  terrainfx::Desc d;
  d.image = folder + "h.tga";
  imgfx::WriteText(folder + "piece.txt", d.Text());
  imgfx::WriteText(folder + "lnd_sbr.txt",
                   "terrain list\n1\npiece\n1\n" + folder + "piece.txt\n-\n");
  std::string list = "pictures\n1\n6 count\n";
  for (int i = 0; i < 6; ++i) {
    const std::string pic = folder + "b" + std::to_string(i) + ".tga";
    imgfx::Bytes px;
    for (int k = 0; k < w * h; ++k) px.insert(px.end(), {10, 20, 30});
    imgfx::WriteFile(pic, imgfx::TgaRaw(w, h, 24, px, true));
    list += std::to_string(i) + "\n" + pic + "\n0\n0 mip\n";
  }
  imgfx::WriteText(folder + "ris_sbr.txt", list);
  return folder;
}

}  // namespace stagefx
