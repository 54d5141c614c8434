// Menu frame and button records: the default lists, the cache round trip,
// the refusals, geometry, hint colours and blinking.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/clock.h"
#include "menu/menu.h"
#include "render/image_fixtures.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;
using imgfx::Bytes;

namespace {

// Loads menu frame and button records from text lists, binary records and the cache file, and
// compares what lands in the global arrays, in the specMenuBL tape and in the log. Loading a
// record also appends its values to the tape, which is why the tests check its size and empty it
// before they load a cache. Take copies the arrays into a Snapshot, so that records can be
// compared after the arrays themselves were destroyed and rebuilt. The later tests work on single
// records: geometry, hint colours and blinking.
struct Snapshot {
  std::vector<std::vector<int>> frm, kno;
  std::vector<std::vector<float>> knoFl;
};

// pFrms_Last, pKnopki_Last and n_Last are last indexes, not counts, hence the <= and the + 1. Tms
// is left out on purpose: a text load stamps it with the clock, a cache load leaves it 0.
Snapshot Take() {
  Snapshot s;
  for (int i = 0; i <= menu::pFrms_Last; ++i)
    s.frm.emplace_back(menu::pFrms[i].n, menu::pFrms[i].n + tMenuFrm::n_Last + 1);
  for (int i = 0; i <= menu::pKnopki_Last; ++i) {
    s.kno.emplace_back(menu::pKnopki[i].n, menu::pKnopki[i].n + tMK::n_Last + 1);
    s.knoFl.emplace_back(menu::pKnopki[i].Fl, menu::pKnopki[i].Fl + 4);
  }
  return s;
}

class MenuRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Enter();
    // The loaders are given paths relative to the working folder. Copying the data into the
    // temporary folder lets a test rewrite the records without touching the source data.
    fs::copy(fs::path(ZOR_TEST_DATA) / "menu", "menu", fs::copy_options::recursive);
    savedEkran_ = Ekran;
    SetScreen(1024, 768);
    menu::HintBarH = 61;
    // A tape that still holds data makes _MenuLoadBinBlock refuse, so each test starts and ends
    // with an empty one.
    specMenuBL.Sbros();
    gMilli = 5000;
  }
  void TearDown() override {
    _Menu_Sbor::DestroyMenu0();
    specMenuBL.Sbros();
    Ekran = savedEkran_;
    tmp_.Leave();
  }
  static void SetScreen(int w, int h) {
    Ekran.W = static_cast<unsigned short>(w);
    Ekran.H = static_cast<unsigned short>(h);
  }
  // The && gives 1 only when both lists load, and the button list is not tried after a failed
  // frame list.
  static int LoadLists() {
    return _Menu_Sbor::Frms_LoadSbor("menu/frm_sbr1.txt") &&
           _Menu_Sbor::Knopki_LoadSbor("menu/mk_sbr1.txt");
  }
  // The records in memory through the cache file and back: they must come
  // back as they went.
  static void ExpectTheCacheGivesThemBack() {
    const Snapshot before = Take();
    _MenuSaveBinBlock("menu/sbornik");
    // Destroying the records and emptying the tape makes sure that what Take sees next can only
    // have come from the file.
    _Menu_Sbor::DestroyMenu0();
    specMenuBL.Sbros();
    ASSERT_EQ(_MenuLoadBinBlock("menu/sbornik"), 1);
    const Snapshot cache = Take();
    EXPECT_EQ(cache.frm, before.frm);
    EXPECT_EQ(cache.kno, before.kno);
    EXPECT_EQ(cache.knoFl, before.knoFl);
  }
  // A cache file of the default lists.
  void WriteDefaultCache() {
    ASSERT_TRUE(LoadLists());
    _MenuSaveBinBlock("menu/sbornik");
    _Menu_Sbor::DestroyMenu0();
    specMenuBL.Sbros();
  }
  imgfx::TempDirTest tmp_;
  t_Main_Ekran savedEkran_;
};

TEST_F(MenuRecords, ListsCacheAndReloadGiveTheSameRecords) {
  ASSERT_EQ(LoadLists(), 1);
  ASSERT_EQ(menu::pFrms_Last, 7);
  ASSERT_EQ(menu::pKnopki_Last, 66);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(menu::pFrms[i].n[tMenuFrm::Status], 1) << i;
  for (int i = 0; i <= 66; ++i) {
    EXPECT_EQ(menu::pKnopki[i].n[tMK::Status], 1) << i;
    EXPECT_EQ(menu::pKnopki[i].Tms, 5000u) << i;
  }
  EXPECT_EQ(tmp_.Log().find("menu record"), std::string::npos) << tmp_.Log();
  Snapshot lists = Take();

  _MenuSaveBinBlock("menu/sbornik");
  // Two 2-byte counts make the 4. A frame takes a 2-byte index and 35 2-byte values, 72 bytes; a
  // button takes an index, 69 values and a geometry flag of 2 bytes each and four 4-byte
  // fractions, 2 + 138 + 2 + 16 = 158. The whole file is 4 + 576 + 10586 = 11166 bytes.
  EXPECT_EQ(fs::file_size("menu/sbornik"), 4u + 72u * 8u + 158u * 67u);
  _Menu_Sbor::DestroyMenu0();
  specMenuBL.Sbros();
  ASSERT_EQ(_MenuLoadBinBlock("menu/sbornik"), 1);
  Snapshot cache = Take();
  EXPECT_EQ(cache.frm, lists.frm);
  EXPECT_EQ(cache.kno, lists.kno);
  EXPECT_EQ(cache.knoFl, lists.knoFl);
  for (int i = 0; i <= 66; ++i) EXPECT_EQ(menu::pKnopki[i].Tms, 0u) << i;
}

// A value the 16-bit cache cannot hold, a line without a number and a record
// that ends early read the default 0, logged with the file and line; the
// cache written afterwards gives the same records back.
TEST_F(MenuRecords, BadRecordValuesReadTheDefaultAndTheCacheGivesTheSameBack) {
  const struct Case {
    const char* file;
    int line;          // 1 = the header
    const char* text;  // the new line; null: the file ends before it
    bool button;
    int record, index;
    const char* log;
  } cases[] = {
      {"menu/kno/k03.txt", 2 + tMK::R, "40000  R", true, 3, tMK::R, "k03.txt line 20: \"40000"},
      {"menu/kno/k03.txt", 2 + tMK::Mark_MigInterval, "-32769", true, 3, tMK::Mark_MigInterval,
       "k03.txt line 29: \"-32769"},
      {"menu/frm/f01.txt", 2 + tMenuFrm::FonR, "70000 FonR", false, 1, tMenuFrm::FonR,
       "f01.txt line 10: \"70000"},
      {"menu/frm/f01.txt", 2 + tMenuFrm::FonG, "green", false, 1, tMenuFrm::FonG,
       "f01.txt line 11: \"green"},
      {"menu/kno/k05.txt", 2 + tMK::Ttl_PlusX, nullptr, true, 5, tMK::Ttl_EngTBufNom,
       "k05.txt ends at line 42"},
  };
  for (const Case& c : cases) {
    // The file is read afresh for each case because two cases change the same file: the second
    // must keep the edit of the first. The streams close within the loop body, so the lists below
    // read finished files.
    std::ifstream in(c.file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    in.close();
    if (c.text != nullptr)
      lines.at(size_t(c.line - 1)) = c.text;
    else
      lines.resize(size_t(c.line - 1));
    std::ofstream out(c.file, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  }
  ASSERT_EQ(LoadLists(), 1);
  const std::string log = tmp_.Log();
  for (const Case& c : cases) {
    const int v = c.button ? menu::pKnopki[c.record].n[c.index] : menu::pFrms[c.record].n[c.index];
    EXPECT_EQ(v, 0) << c.log;
    EXPECT_NE(log.find(c.log), std::string::npos) << c.log << "\n" << log;
  }
  // The shortened record also lost its geometry flag and its fractions, which follow the values;
  // the fractions read 0.
  EXPECT_NE(log.find("k05.txt: no geometry flag after line"), std::string::npos) << log;
  EXPECT_EQ(menu::pKnopki[5].Fl[2], 0.0f);
  ExpectTheCacheGivesThemBack();
}

TEST_F(MenuRecords, DefaultButtonsFollowTheirRolesAndUseExistingTexts) {
  ASSERT_EQ(LoadLists(), 1);
  ASSERT_EQ(LoadTBufGru("menu/text-buf-gru03.txt", 1), 1);
  ASSERT_EQ(gr_TBuf_Last[3], 152);
  // index, frame, command, normal look, lit look
  const int rows[][5] = {
      {0, 0, 1, 2, 5},      {1, 0, 2, 2, 5},      {2, 0, 3, 120, 120},  {3, 0, 4, 4, 4},
      {5, 0, 10, 4, 4},     {8, 99, 21, 4, 6},    {10, 99, 19, 1, 5},   {13, 0, 11, 4, 6},
      {16, 0, 14, 4, 6},    {17, 1, 11, 1, 5},    {20, 1, 14, 1, 5},    {21, 1, 15, 4, 6},
      {22, 99, 16, 2, 3},   {24, 99, 18, 2, 3},   {12, 2, 26, 4, 6},    {29, 2, 25, 4, 6},
      {39, 2, 0, 108, 108}, {46, 2, 0, 102, 102}, {58, 2, 0, 115, 115}, {62, 2, 0, 119, 119},
      {25, 99, 22, 4, 6},   {27, 99, 24, 4, 6},   {32, 4, 29, 122, 8},  {30, 4, 30, 4, 6},
      {33, 6, 31, 131, 31}, {38, 6, 36, 136, 36}, {31, 6, 30, 4, 6},    {40, 99, 28, 4, 6},
      {47, 99, 0, 108, 108}, {49, 99, 49, 49, 49}, {56, 99, 56, 56, 56}, {57, 99, 0, 57, 57},
      {6, 99, 0, 0, 0},     {28, 99, 0, 0, 0},
  };
  for (const auto& r : rows) {
    const int* n = menu::pKnopki[r[0]].n;
    EXPECT_EQ(n[tMK::InFrm], r[1]) << "button " << r[0];
    EXPECT_EQ(n[tMK::LogCase], r[2]) << "button " << r[0];
    EXPECT_EQ(n[tMK::NormVid_Case], r[3]) << "button " << r[0];
    EXPECT_EQ(n[tMK::SvetVid_Case], r[4]) << "button " << r[0];
  }
  // Tab 17 tops the grid; the options lie on the panel lines left of their tick
  // squares (side H, right of the button), which end at the panel's right edge
  // on a 4:3 screen.
  const t_MenuKno& tab = menu::pKnopki[17];
  EXPECT_NEAR(tab.Fl[1], 0.80f, 0.005f);
  // Fl holds fractions of the screen: x and width of its width, y and height of its height. The
  // factor 0.75 turns a height fraction into the width fraction of a square on a 4:3 screen: 0.04
  // of 768 and 0.03 of 1024 are both 30.72 pixels.
  for (int i : {32, 33, 38}) {
    const t_MenuKno& k = menu::pKnopki[i];
    EXPECT_NEAR(k.Fl[0], menu::pKnopki[31].Fl[0], 0.001f) << i;
    EXPECT_NEAR(k.Fl[0] + k.Fl[2] + k.Fl[3] * 0.75f,
                menu::pKnopki[31].Fl[0] + menu::pKnopki[31].Fl[2], 0.002f) << i;
  }

  for (int i = 0; i <= 66; ++i) {
    const int* n = menu::pKnopki[i].n;
    // Records such as 6 and 28, on frame 99 with neither a command nor a normal look, carry no
    // sounds or texts to check.
    if (n[tMK::InFrm] == 99 && n[tMK::LogCase] == 0 && n[tMK::NormVid_Case] == 0) continue;
    EXPECT_EQ(n[tMK::ZvuBufNom_Rise], 1) << "button " << i;
    EXPECT_EQ(n[tMK::ZvuBufNom_Push], 2) << "button " << i;
    EXPECT_EQ(n[tMK::NormVid_TexGru], -1) << "button " << i;
    const short lines[] = {tMK::Ttl_EngTBufNom, tMK::Ttl_LocTBufNom, tMK::Hint1_EngTBufNom,
                           tMK::Hint1_LocTBufNom, tMK::Hint2_EngTBufNom, tMK::Hint2_LocTBufNom};
    for (short l : lines) {
      const int line = n[l];
      // A negative number means that the button has no such text; the other numbers must name a
      // filled line of group 3.
      if (line < 0) continue;
      ASSERT_LE(line, 152) << "button " << i;
      EXPECT_STRNE(gr_TBuf[3][line].Text, "_") << "button " << i << " line " << line;
      EXPECT_STRNE(gr_TBuf[3][line].Text, "") << "button " << i << " line " << line;
    }
  }
  // The start hints of frames 0 and 1.
  for (int line = 55; line <= 62; ++line) EXPECT_GT(std::strlen(gr_TBuf[3][line].Text), 5u) << line;
}

TEST_F(MenuRecords, ListAndCacheRefusals) {
  using imgfx::WriteText;
  ASSERT_EQ(LoadLists(), 1);
  // The addresses are kept to show later that a refused list neither freed nor replaced the
  // arrays.
  t_MenuFrm* frames = menu::pFrms;
  t_MenuKno* buttons = menu::pKnopki;

  // N <= 0 and a missing list leave the arrays alone.
  WriteText("menu/zero.txt", "frames\n0\n");
  EXPECT_EQ(_Menu_Sbor::Frms_LoadSbor("menu/zero.txt"), 0);
  EXPECT_EQ(_Menu_Sbor::Frms_LoadSbor("menu/none.txt"), 0);
  EXPECT_EQ(menu::pFrms, frames);
  EXPECT_EQ(menu::pFrms_Last, 7);

  // A button list of 57 entries is refused before anything changes.
  std::ifstream in("menu/mk_sbr1.txt", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = all.find("\n67\n");
  ASSERT_NE(at, std::string::npos);
  // Only the count changes, from 67 to 57; the entries behind it stay. The refusal therefore comes
  // from the count itself. The skipped 4 bytes are the old count with its two line ends.
  WriteText("menu/mk57.txt", all.substr(0, at) + "\n57\n" + all.substr(at + 4));
  EXPECT_EQ(_Menu_Sbor::Knopki_LoadSbor("menu/mk57.txt"), 0);
  EXPECT_EQ(menu::pKnopki, buttons);
  EXPECT_EQ(menu::pKnopki_Last, 66);
  EXPECT_NE(tmp_.Log().find("57 entries, at least 58 needed"), std::string::npos) << tmp_.Log();

  // An index out of range fails; a binary tag of five characters fails, of four reads.
  Bytes rec(12, 0);
  // Each value is its own index, stored in two bytes with the low byte first, so a reader that is
  // off by one value shows at once.
  for (int i = 0; i <= tMenuFrm::n_Last; ++i) rec.insert(rec.end(), {(unsigned char)i, 0});
  rec.insert(rec.end(), 4 + 16, 0);
  imgfx::WriteFile("menu/frm/b.bin", rec);
  // An entry is a title line, a line with the index and the kind (1 for text, 0 for binary), the
  // path and the tag. The first entry has index 1 in a list of one, where only 0 is valid; the
  // third ends before its path. Blanks around the path and the tag do not count, so the last tag
  // has four characters.
  struct Case {
    const char* entry;
    int ok;
  } cases[] = {
      {"-- x\n1 1\nmenu/frm/f00.txt\n0\n", 0},
      {"-- x\n0 1\nmenu/frm/none.txt\n0\n", 0},
      {"-- x\n0 1\n", 0},
      {"-- x\n0 0\n  menu/frm/b.bin \nabcde\n", 0},
      {"-- x\n0 0\n  menu/frm/b.bin \n\tabcd \n", 1},
  };
  for (const Case& c : cases) {
    WriteText("menu/one.txt", std::string("frames\n1\n") + c.entry);
    EXPECT_EQ(_Menu_Sbor::Frms_LoadSbor("menu/one.txt"), c.ok) << c.entry;
    // The last index is 0 for failed entries too: the array is already replaced, with the size
    // from the count, when the entry is refused.
    EXPECT_EQ(menu::pFrms_Last, 0) << c.entry;
  }
  EXPECT_EQ(menu::pFrms[0].n[tMenuFrm::UpdateCase], 34);
  // The file gave W its own index as value; the geometry step then put the screen width over it.
  // Status likewise ends as 1, whatever the file holds.
  EXPECT_EQ(menu::pFrms[0].n[tMenuFrm::W], 1024);
  EXPECT_EQ(menu::pFrms[0].n[tMenuFrm::Status], 1);
  // The tape holds the count, the index and the 35 values read.
  ASSERT_EQ(specMenuBL.size, 2u + 2u + 70u);
  // AnShortRead counts in 2-byte steps: 0 is the count, 1 the record index, and the values start
  // at 2.
  EXPECT_EQ(specMenuBL.AnShortRead(0), 1);
  EXPECT_EQ(specMenuBL.AnShortRead(2 + tMenuFrm::UpdateCase), 34);
}

TEST_F(MenuRecords, BinaryButtonRecordReadsAndFeedsTheTapeAsTheTextReaderDoes) {
  // The layout is three header numbers, 69 values, the geometry flag and four fractions, 4 bytes
  // each: 12 + 276 + 4 + 16 = 308 bytes, the size that the log names for the cut record below.
  ByteLenta b;
  b.IntWrite(1, 1);
  b.UIntWrite(2, 1);
  b.IntWrite(3, 1);
  for (int i = 0; i <= tMK::n_Last; ++i) b.IntWrite(i == tMK::R ? 70000 : i, 1);
  b.IntWrite(1, 1);
  const float fl[4] = {0.5f, 0.25f, 0.125f, 0.0625f};
  for (float f : fl) b.FloWrite(f, 1);
  ASSERT_GT(b.SaveToFile("menu/kno/b.bin", 1, 0, 1), 0);
  gMilli = 777;
  t_MenuKno k;
  ASSERT_EQ(k.LoadBin("menu/kno/b.bin", ""), 1);
  // 70000 does not fit the cache's 16 bits: the default 0, logged.
  EXPECT_EQ(k.n[tMK::R], 0);
  EXPECT_NE(tmp_.Log().find("b.bin: value 18 is 70000"), std::string::npos) << tmp_.Log();
  EXPECT_EQ(k.n[tMK::G], tMK::G);
  EXPECT_EQ(k.n[tMK::Status], 1);
  // With the geometry flag 1 the fractions replace the pixel values of the file: 0.5 * 1024 = 512
  // and 0.0625 * 768 = 48.
  EXPECT_EQ(k.n[tMK::X], 512);
  EXPECT_EQ(k.n[tMK::H], 48);
  EXPECT_EQ(k.Tms, 777u);
  EXPECT_EQ(k.Fl[3], 0.0625f);
  // The tape is narrower than the file: 69 values in 138 bytes, the flag in 2, the fractions in
  // 16.
  ASSERT_EQ(specMenuBL.size, 138u + 2u + 16u);
  EXPECT_EQ(specMenuBL.AnShortRead(tMK::R), 0);
  EXPECT_EQ(specMenuBL.AnShortRead(tMK::G), tMK::G);
  EXPECT_EQ(specMenuBL.AnShortRead(tMK::n_Last + 1), 1);
  // AnFloRead counts in 4-byte steps. The fractions start at byte 140, step 35, so step 36 is
  // Fl[1].
  EXPECT_EQ(specMenuBL.AnFloRead((138 + 2) / 4 + 1), 0.25f);
  EXPECT_EQ(k.LoadBin("menu/kno/none.bin", ""), 0);

  // A record cut inside its values reads, its missing values 0, logged.
  const Bytes whole = imgfx::ReadFile("menu/kno/b.bin");
  // After the 12 header bytes, 88 bytes remain, which is 22 whole values, 0 to 21. G is among
  // them; Ttl_Font and the fractions are not.
  imgfx::WriteFile("menu/kno/c.bin", Bytes(whole.begin(), whole.begin() + 100));
  t_MenuKno cut;
  ASSERT_EQ(cut.LoadBin("menu/kno/c.bin", ""), 1);
  EXPECT_NE(tmp_.Log().find("c.bin: 100 bytes, 308 needed"), std::string::npos) << tmp_.Log();
  EXPECT_EQ(cut.n[tMK::G], tMK::G);
  EXPECT_EQ(cut.n[tMK::Ttl_Font], 0);
  EXPECT_EQ(cut.Fl[3], 0.0f);
}

// A cache write cut by a full disk: no cut cache is left, and the log says so.
TEST_F(MenuRecords, ACacheCutByAFullDiskIsNotLeftAndIsLogged) {
  WriteDefaultCache();
  const Bytes good = imgfx::ReadFile("menu/sbornik");
  // The cache must be well over the 4096 bytes allowed below, or the write would not be cut.
  ASSERT_GT(good.size(), 8000u);
  // WriteDefaultCache left no records and an empty tape, so the lists are loaded again to give the
  // save something to write.
  ASSERT_TRUE(LoadLists());
  fs::remove("menu/sbornik");
  ASSERT_LT(tmp_.Log().size(), 3000u);  // the log line itself still fits
  {
    // The limit holds only inside this block, so the checks and the file written after it are not
    // cut.
    FileSizeLimit disk(4096);
    _MenuSaveBinBlock("menu/sbornik");
  }
  EXPECT_FALSE(fs::exists("menu/sbornik"));
  EXPECT_NE(tmp_.Log().find("_MenuSaveBinBlock(menu/sbornik): not written"), std::string::npos)
      << tmp_.Log();
  // Over an old cache: the old one stays whole.
  imgfx::WriteFile("menu/sbornik", good);
  {
    FileSizeLimit disk(4096);
    _MenuSaveBinBlock("menu/sbornik");
  }
  EXPECT_EQ(imgfx::ReadFile("menu/sbornik"), good);
}

TEST_F(MenuRecords, CacheRefusalsFallBackToTheLists) {
  WriteDefaultCache();
  const Bytes good = imgfx::ReadFile("menu/sbornik");

  // K = 0: the frames are already replaced when the cache is refused.
  Bytes noButtons(good.begin(), good.begin() + 2 + 72);
  noButtons[0] = 1;
  noButtons[2] = 0;  // index 0
  noButtons.insert(noButtons.end(), {0, 0});
  imgfx::WriteFile("menu/sbornik", noButtons);
  EXPECT_EQ(_MenuLoadBinBlock("menu/sbornik"), 0);
  EXPECT_EQ(menu::pFrms_Last, 0);
  EXPECT_EQ(menu::pFrms[0].n[tMenuFrm::Status], 1);
  EXPECT_EQ(menu::pKnopki, nullptr);

  // A truncated cache, one with 57 buttons, one with a frame index out of range.
  Bytes truncated(good.begin(), good.end() - 10);
  // Ten records of 158 bytes go and the count, at byte 2 + 72 * 8 = 578, falls from 67 to 57. Size
  // and count still agree, so the refusal is for too few buttons and not for the size.
  Bytes fewButtons(good.begin(), good.end() - 158 * 10);
  fewButtons[2 + 72 * 8] = 57;
  Bytes badIndex = good;
  // Byte 2 is the low byte of the first frame's index; with eight frames the last valid index is
  // 7.
  badIndex[2] = 8;
  const Bytes* bad[] = {&truncated, &fewButtons, &badIndex};
  const char* why[] = {"wrong size", "too few buttons", "frame index out of range"};
  for (int i = 0; i < 3; ++i) {
    // Without emptying the tape here, what a refused file left on it could refuse the next one
    // before its own fault is reached.
    specMenuBL.Sbros();
    imgfx::WriteFile("menu/sbornik", *bad[i]);
    EXPECT_EQ(_MenuLoadBinBlock("menu/sbornik"), 0) << why[i];
    EXPECT_NE(tmp_.Log().find(why[i]), std::string::npos) << why[i];
  }
  // A tape that already holds data is not loaded over; the lists then rebuild
  // and rewrite the cache, with nothing left of the longer tape before.
  Bytes longer = good;
  longer.insert(longer.end(), 100, 7);
  specMenuBL.Sbros();
  imgfx::WriteFile("menu/sbornik", longer);
  // The first load fails on the 100 extra bytes but leaves them on the tape. The second then fails
  // although its file is whole, because the tape is not empty.
  EXPECT_EQ(_MenuLoadBinBlock("menu/sbornik"), 0);
  imgfx::WriteFile("menu/sbornik", good);
  EXPECT_EQ(_MenuLoadBinBlock("menu/sbornik"), 0);
  ASSERT_EQ(LoadLists(), 1);
  _MenuSaveBinBlock("menu/sbornik");
  EXPECT_EQ(imgfx::ReadFile("menu/sbornik"), good);
  specMenuBL.Sbros();
  EXPECT_EQ(_MenuLoadBinBlock("menu/sbornik"), 1);
  EXPECT_EQ(menu::pKnopki_Last, 66);
}

TEST_F(MenuRecords, TextRecordValuesThatAreMissingOrNotNumbersReadZero) {
  imgfx::WriteText("menu/frm/bad.txt", "header\n7 Status\nabc\n\n-5 x\n");
  t_MenuFrm f;
  // Filled with 99 first, so that a value the loader merely skipped would not pass for a 0.
  for (int i = 0; i <= tMenuFrm::n_Last; ++i) f.n[i] = 99;
  ASSERT_EQ(f.LoadFromTxt("menu/frm/bad.txt"), 1);
  EXPECT_EQ(f.n[tMenuFrm::Status], 1);
  EXPECT_EQ(f.n[tMenuFrm::Err], 0);
  EXPECT_EQ(f.n[tMenuFrm::E], 0);
  EXPECT_EQ(f.n[tMenuFrm::ScissorE], -5);
  EXPECT_EQ(f.n[tMenuFrm::UpdateCase], 0);
  // All 35 values go to the tape even though the file held only four lines for them.
  EXPECT_EQ(specMenuBL.size, 70u);

  imgfx::WriteText("menu/kno/bad.txt", "header\n1\n2\n");
  t_MenuKno k;
  for (int i = 0; i <= tMK::n_Last; ++i) k.n[i] = 99;
  k.Fl[0] = 5;
  ASSERT_EQ(k.LoadFromTxt("menu/kno/bad.txt"), 1);
  EXPECT_EQ(k.n[tMK::Err], 2);
  EXPECT_EQ(k.n[tMK::H], 0);
  EXPECT_EQ(k.Fl[0], 0.0f);
  EXPECT_EQ(f.LoadFromTxt("menu/frm/none.txt"), 0);
  EXPECT_EQ(k.LoadFromTxt("menu/kno/none.txt"), 0);
}

// A button record whose screen fractions are 1, infinity and the largest
// float: they read 0 (logged) in the record, the cache tape and a cache file.
TEST_F(MenuRecords, ScreenFractionsThatDoNotConvertToPixelsReadZero) {
  const std::string rec = std::string(ZOR_TEST_FIXTURES) + "/menu/kno_inf_fraction.bin";
  t_MenuKno k;
  ASSERT_EQ(k.LoadBin(rec.c_str(), ""), 1);
  EXPECT_EQ(k.Fl[0], 1.0f);
  EXPECT_EQ(k.Fl[1], 0.0f);
  EXPECT_EQ(k.Fl[2], 0.0f);
  EXPECT_EQ(k.Fl[3], 0.5f);
  EXPECT_EQ(k.n[tMK::X], 1024);
  EXPECT_EQ(k.n[tMK::Y], 0);
  // The good fractions still count beside the refused ones: H is 0.5 * 768 = 384.
  EXPECT_EQ(k.n[tMK::H], 384);
  const imgfx::Bytes log = imgfx::ReadFile("log.txt");
  EXPECT_NE(std::string(log.begin(), log.end()).find("screen fraction outside -4..4, read as 0"),
            std::string::npos);
  EXPECT_EQ(specMenuBL.AnFloRead((138 + 2) / 4 + 2), 0.0f);

  // The 69 empty lines stand for the values, then come the geometry flag 1 and the four fractions.
  // 1e30 and -7 lie outside -4..4 and read 0, while 2 stays.
  imgfx::WriteText("menu/kno/inf.txt", "header\n" + std::string(69, '\n') + "1\n0.25\n1e30\n2\n-7\n");
  t_MenuKno t;
  ASSERT_EQ(t.LoadFromTxt("menu/kno/inf.txt"), 1);
  EXPECT_EQ(t.Fl[0], 0.25f);
  EXPECT_EQ(t.Fl[1], 0.0f);
  EXPECT_EQ(t.Fl[2], 2.0f);
  EXPECT_EQ(t.Fl[3], 0.0f);
  EXPECT_EQ(t.n[tMK::Y], 0);

  // Title places from the largest values a binary record holds wrap.
  t.n[tMK::X] = 0x7fffffff;
  t.n[tMK::W] = 0x7ffffff0;
  t.n[tMK::Ttl_WMid] = 1;
  t.UpdateTitulCoord();
  // The title goes to X + W / 2, with W / 2 = 0x3ffffff8. The sum 0xbffffff7 does not fit an int;
  // added as unsigned it wraps to -1073741833 without signed overflow.
  EXPECT_EQ(t.n[tMK::Ttl_X], static_cast<int>(0x7fffffffu + 0x3ffffff8u));
}

TEST_F(MenuRecords, GeometryOnTwoScreenSizes) {
  t_MenuFrm f;
  // Hint places are in thousandths of the screen: 500 of 800 is 400 and 250 is 200. A Y of -1
  // takes the place from the hint bar instead; with HintBarH 48 the hints lie at 32 and 16.
  f.n[tMenuFrm::Hint1_X] = 500;
  f.n[tMenuFrm::Hint1_Y] = -1;
  f.n[tMenuFrm::Hint2_X] = 250;
  f.n[tMenuFrm::Hint2_Y] = -1;
  SetScreen(800, 600);
  menu::HintBarH = 48;
  f.UpdateGabarPlus(0);
  EXPECT_EQ(f.n[tMenuFrm::W], 800);
  EXPECT_EQ(f.n[tMenuFrm::H], 600);
  EXPECT_EQ(f.n[tMenuFrm::Hint1_X], 400);
  EXPECT_EQ(f.n[tMenuFrm::Hint2_X], 200);
  EXPECT_EQ(f.n[tMenuFrm::Hint1_Y], 32);
  EXPECT_EQ(f.n[tMenuFrm::Hint2_Y], 16);
  t_MenuFrm g;
  g.n[tMenuFrm::Hint1_Y] = 100;
  g.n[tMenuFrm::Hint2_Y] = 500;
  SetScreen(1024, 768);
  g.UpdateGabarPlus(0);
  // 100 thousandths of 768 are 76.8, cut to 76 and not rounded.
  EXPECT_EQ(g.n[tMenuFrm::Hint1_Y], 76);
  EXPECT_EQ(g.n[tMenuFrm::Hint2_Y], 384);

  // Buttons: flag 0 keeps the file's pixels, flag 1 follows the screen.
  struct Case {
    int w, h, flag, x, y, bw, bh, tx, ty;
  } cases[] = {
      {800, 600, 0, 10, 20, 30, 40, 25, 40},
      {1024, 768, 0, 10, 20, 30, 40, 25, 40},
      {800, 600, 1, 400, 150, 80, 60, 440, 180},
      {1024, 768, 1, 512, 192, 102, 76, 563, 230},
  };
  for (const Case& c : cases) {
    SetScreen(c.w, c.h);
    t_MenuKno k;
    k.n[tMK::X] = 10;
    k.n[tMK::Y] = 20;
    k.n[tMK::W] = 30;
    k.n[tMK::H] = 40;
    k.n[tMK::Ttl_WMid] = 1;
    k.n[tMK::Ttl_HMid] = 1;
    k.Fl[0] = 0.5f;
    k.Fl[1] = 0.25f;
    k.Fl[2] = 0.1f;
    k.Fl[3] = 0.1f;
    k.UpdateGabarPlus(c.flag);
    EXPECT_EQ(k.n[tMK::X], c.x) << c.w << " " << c.flag;
    EXPECT_EQ(k.n[tMK::Y], c.y) << c.w << " " << c.flag;
    EXPECT_EQ(k.n[tMK::W], c.bw) << c.w << " " << c.flag;
    EXPECT_EQ(k.n[tMK::H], c.bh) << c.w << " " << c.flag;
    EXPECT_EQ(k.n[tMK::Ttl_X], c.tx) << c.w << " " << c.flag;
    EXPECT_EQ(k.n[tMK::Ttl_Y], c.ty) << c.w << " " << c.flag;
  }
  t_MenuKno corner;
  corner.n[tMK::X] = 7;
  corner.n[tMK::W] = 100;
  // With -1 the title is not centred and starts at the button's own X.
  corner.n[tMK::Ttl_WMid] = -1;
  corner.UpdateTitulCoord();
  EXPECT_EQ(corner.n[tMK::Ttl_X], 7);
}

TEST_F(MenuRecords, HintColourMixesClamp) {
  t_MenuFrm f;
  f.n[tMenuFrm::Hint1_R] = 200;
  f.n[tMenuFrm::Hint1_G] = 10;
  f.n[tMenuFrm::Hint1_B] = 300;
  f.n[tMenuFrm::Hint2_R] = 1;
  // Mode 1 inverts the hint's own colour: 255 - 200 = 55, and 255 - 300 clamps to 0. Mode 2 takes
  // the mean with the given colour: (200 + 100) / 2 = 150. Other modes, as 0 and 7 show, add the
  // two: 200 + 100 clamps to 255, 10 + 100 stays 110.
  struct Case {
    int mode, r, g, b;
  } cases[] = {{1, 55, 245, 0}, {2, 150, 55, 200}, {0, 255, 110, 255}, {7, 255, 110, 255}};
  for (const Case& c : cases) {
    int r = -1, g = -1, b = -1;
    f.MixColor_Hint1(100, 100, 100, r, g, b, c.mode);
    EXPECT_EQ(r, c.r) << c.mode;
    EXPECT_EQ(g, c.g) << c.mode;
    EXPECT_EQ(b, c.b) << c.mode;
  }
  int r = 0, g = 0, b = 0;
  // The lower clamp of the sum: 1 - 20 = -19 becomes 0.
  f.MixColor_Hint2(-20, 0, 0, r, g, b, 0);
  EXPECT_EQ(r, 0);
}

TEST_F(MenuRecords, BlinkFollowsTheMarkInterval) {
  t_MenuKno k;
  k.n[tMK::Mark_MigInterval] = 250;
  k.Tms = 1000;
  // The mark flips only when more than the interval has passed since Tms. At 1250 exactly 250 ms
  // have passed and nothing happens; at 1251 it turns on and Tms becomes 1251. At 1502, 251 ms
  // later, it turns off and Tms becomes 1502, so at 1600 it is still off.
  const unsigned times[] = {1100, 1250, 1251, 1400, 1502, 1600};
  const int marks[] = {0, 0, 1, 1, 0, 0};
  for (int i = 0; i < 6; ++i) {
    gMilli = times[i];
    EXPECT_EQ(k.MigNormProc(), marks[i]) << times[i];
  }
  EXPECT_EQ(k.Tms, 1502u);
}

}  // namespace
