// Writes the pictures of the textured fonts: for each font of the list
// base/proj_sbr0.txt of the data folder, a 32-bit TGA sheet of white glyphs
// on a transparent ground. The second free-text line of each entry names
// the face file, the pixel size and the picture file; the glyph grid and the
// widths come from the entry itself, so the sheet fits what the game reads.
// Usage: gen_fonts <game data folder>
//        gen_fonts --widths <face file> <pixel size>   (prints glyph widths)
#include "foundation/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"

namespace {

// Last resort of FacePath; the trailing slash matters because the face name is appended directly.
const char* const kFaceDir = "/usr/share/fonts/truetype/dejavu/";

// An absolute name is used as it stands. Otherwise the folder in ZOR_FONT_DIR wins, but only if
// the file exists there. The default folder is not checked, so a missing face first shows up as
// the error in OpenFace.
std::string FacePath(const std::string& face) {
  if (!face.empty() && face[0] == '/') return face;
  if (const char* env = std::getenv("ZOR_FONT_DIR")) {
    std::string p = std::string(env) + "/" + face;
    struct stat st;
    if (stat(p.c_str(), &st) == 0) return p;
  }
  return kFaceDir + face;
}

// Makes each folder that ends before a slash; the part after the last slash is the file name and
// is left alone. Results are ignored because mkdir also fails on an existing folder; a real
// failure surfaces at the fopen in WriteTga.
void MakeDirs(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i)
    if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// Rows top first, one alpha byte per pixel; written white, bottom row first.
bool WriteTga(const std::string& path, int w, int h, const std::vector<unsigned char>& alpha) {
  MakeDirs(path);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  unsigned char hdr[18] = {0};
  hdr[2] = 2;
  // Sizes are stored low byte first: 1024 becomes 0, 4.
  hdr[12] = static_cast<unsigned char>(w & 255);
  hdr[13] = static_cast<unsigned char>(w >> 8);
  hdr[14] = static_cast<unsigned char>(h & 255);
  hdr[15] = static_cast<unsigned char>(h >> 8);
  hdr[16] = 32;
  // Eight alpha bits with the origin bits clear, which puts the first stored row at the bottom;
  // hence the rows are written from h - 1 down.
  hdr[17] = 8;
  std::fwrite(hdr, 1, 18, f);
  std::vector<unsigned char> row(size_t(w) * 4);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &row[size_t(x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = alpha[size_t(y) * w + x];
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  return std::fclose(f) == 0;
}

// Returns 0 for codes without a glyph; callers then print width 0 or leave the cell blank.
unsigned Code(int c) {
  if (c < 32 || c > 255 || c == 127) return 0;
  return plat::CodepointFromCp1251(static_cast<unsigned char>(c));
}

// On success the caller owns the face and must release it before the library.
bool OpenFace(FT_Library lib, const std::string& face, int px, FT_Face* out) {
  const std::string path = FacePath(face);
  if (FT_New_Face(lib, path.c_str(), 0, out)) {
    std::fprintf(stderr, "gen_fonts: cannot open face %s\n", path.c_str());
    return false;
  }
  FT_Set_Pixel_Sizes(*out, 0, FT_UInt(px));
  return true;
}

int PrintWidths(const std::string& face, int px) {
  FT_Library lib;
  FT_Face f;
  if (FT_Init_FreeType(&lib) || !OpenFace(lib, face, px, &f)) return 1;
  for (int c = 0; c < 256; ++c) {
    int w = 0;
    const unsigned u = Code(c);
    // Advances are in 1/64 pixel, and adding 32 rounds to the nearest: 544 (8.5 pixels) gives 9.
    // MakeSheet rounds the same way.
    if (u && FT_Load_Char(f, u, FT_LOAD_DEFAULT) == 0) w = int((f->glyph->advance.x + 32) >> 6);
    std::printf("%d%s", w, (c % 16 == 15) ? "\n" : " ");
  }
  FT_Done_Face(f);
  FT_Done_FreeType(lib);
  return 0;
}

struct Entry {
  int slot = 0;
  std::string face, file;
  int px = 0;
  int first = 0, klv = 0, texW = 0, texH = 0, cols = 0, rows = 0, gridW = 0, gridH = 0;
  // Holds klv + 1 widths; index j belongs to character code first + j.
  std::vector<int> widths;
};

bool ReadList(const std::string& path, std::vector<Entry>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  int n = 0;
  in >> n;
  for (int i = 0; i < n && in; ++i) {
    Entry e;
    std::string line;
    StreamEatLineEnd(in);
    StreamReadLine(in, line);
    in >> e.slot;
    StreamEatLineEnd(in);
    StreamReadLine(in, line);
    std::istringstream info(line);
    info >> e.face >> e.px >> e.file;
    in >> e.first >> e.klv >> e.texW >> e.texH >> e.cols >> e.rows >> e.gridW >> e.gridH;
    int mode = 0;
    in >> mode;
    // These values serve later as divisors and buffer sizes, so zero or less rejects the whole
    // list.
    if (!in || e.klv <= 0 || e.cols <= 0 || e.rows <= 0 || e.texW <= 0 || e.texH <= 0) return false;
    e.widths.assign(size_t(e.klv) + 1, 0);
    if (mode == 0) {
      for (int& w : e.widths) in >> w;
    } else {
      int w = 0;
      in >> w;
      for (int& x : e.widths) x = w;
    }
    if (!in) return false;
    // Tested only once the entry's numbers are consumed, so skipping leaves the stream at the next
    // entry.
    if (!info || e.file.empty()) continue;  // no picture to make for this entry
    out.push_back(e);
  }
  return true;
}

bool MakeSheet(FT_Library lib, const Entry& e, const std::string& root) {
  FT_Face f;
  if (!OpenFace(lib, e.face, e.px, &f)) return false;
  std::vector<unsigned char> a(size_t(e.texW) * e.texH, 0);
  const int cellW = e.gridW / e.cols, cellH = e.gridH / e.rows;
  const int asc = int(f->size->metrics.ascender >> 6), desc = int((-f->size->metrics.descender) >> 6);
  // Centres the line height in the cell: with cellH 20, asc 13 and desc 4, top is 1 and the
  // baseline 14. A face taller than the cell starts at 0 and loses its lower part to the clipping
  // below.
  int top = (cellH - (asc + desc)) / 2;
  if (top < 0) top = 0;
  const int base = top + asc;  // baseline, from the top of the cell
  for (int j = 0; j <= e.klv; ++j) {
    const unsigned u = Code(e.first + j);
    if (!u || FT_Load_Char(f, u, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = f->glyph;
    // Cells fill row by row: with 16 columns, j = 35 lands in column 3, row 2.
    const int cx = (j % e.cols) * cellW, cy = (j / e.cols) * cellH;
    const int w = e.widths[size_t(j)];
    const int adv = int((g->advance.x + 32) >> 6);
    // Centres the advance within the listed width: w 10 and adv 8 shift the glyph by 1.
    const int x0 = cx + (w - adv) / 2 + g->bitmap_left;
    for (unsigned r = 0; r < g->bitmap.rows; ++r)
      for (unsigned c = 0; c < g->bitmap.width; ++c) {
        const int x = x0 + int(c), y = cy + base - g->bitmap_top + int(r);
        // Ink is cut at the listed width as well as at the cell, so no glyph spills into its
        // neighbour.
        if (x < cx || x >= cx + w || x >= cx + cellW || y < cy || y >= cy + cellH) continue;
        // The grid may be larger than the sheet; this keeps the index inside the buffer.
        if (x >= e.texW || y >= e.texH) continue;
        const unsigned char v = g->bitmap.buffer[int(r) * g->bitmap.pitch + int(c)];
        unsigned char& d = a[size_t(y) * e.texW + x];
        if (v > d) d = v;
      }
  }
  FT_Done_Face(f);
  const std::string out = root + "/" + e.file;
  if (!WriteTga(out, e.texW, e.texH, a)) {
    std::fprintf(stderr, "gen_fonts: cannot write %s\n", out.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--widths") return PrintWidths(argv[2], std::atoi(argv[3]));
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_fonts <game data folder>\n");
    return 1;
  }
  const std::string root = argv[1];
  std::vector<Entry> list;
  if (!ReadList(root + "/base/proj_sbr0.txt", list)) {
    std::fprintf(stderr, "gen_fonts: cannot read %s/base/proj_sbr0.txt\n", root.c_str());
    return 1;
  }
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return 1;
  int ok = 1;
  // The &= evaluates MakeSheet for every entry, so one failed sheet doesn't stop the others but
  // still makes the exit code 1.
  for (const Entry& e : list) ok &= MakeSheet(lib, e, root) ? 1 : 0;
  FT_Done_FreeType(lib);
  return ok ? 0 : 1;
}
