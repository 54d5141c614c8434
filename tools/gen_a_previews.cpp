// Placeholder previews for the 48 levels: a dark backdrop with the level
// number in block digits. Runs before the stage generator, whose previews
// then replace those of the built stages. Existing previews are kept.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/preview.h"

namespace {

// 3 x 5 block digits, rows top first.
const char* const kDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {"..#", "..#", "..#", "..#", "..#"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

heightpic::Pic Placeholder(int level) {
  heightpic::Pic p = preview::Blank(18, 22, 30);
  for (int y = 0; y < preview::H; ++y)  // a faint frame
    for (int x = 0; x < preview::W; ++x)
      if (x < 4 || y < 4 || x >= preview::W - 4 || y >= preview::H - 4) p.set(x, y, 60, 70, 90);
  const std::string text = std::to_string(level);
  const int cell = 16, gap = 12;
  const int width = static_cast<int>(text.size()) * 3 * cell + (static_cast<int>(text.size()) - 1) * gap;
  int x0 = (preview::W - width) / 2;
  const int y0 = (preview::H - 5 * cell) / 2;
  for (char c : text) {
    const int d = c - '0';
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        if (kDigits[d][row][col] != '#') continue;
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x) p.set(x0 + col * cell + x, y0 + row * cell + y, 200, 180, 120);
      }
    x0 += 3 * cell + gap;
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_a_previews <game data folder>\n");
    return 1;
  }
  const std::string root = argv[1];
  std::filesystem::create_directories(root + "/menu/grid");
  int ok = 1;
  for (int level = 1; level <= 48; ++level) {
    const std::string path = root + "/" + preview::FileName(level);
    if (std::filesystem::exists(path)) continue;
    if (!preview::Write(Placeholder(level), path)) {
      std::fprintf(stderr, "gen_a_previews: %s not written\n", path.c_str());
      ok = 0;
    }
  }
  return ok ? 0 : 1;
}
