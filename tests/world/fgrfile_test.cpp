// The 1072-byte figure record: layout, reader refusals and the load fix-ups.
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "foundation/bytelenta.h"
#include "game/game.h"
#include "sim/sim.h"
#include "tests/support/temporaries.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies four bytes, so the offset need not be aligned for an int. Nothing checks the range: the
// caller must make sure that off + 4 is within the data.
int IntAt(const Bytes& b, int off) {
  int v;
  std::memcpy(&v, b.data() + off, 4);
  return v;
}
// Takes over the stored bit pattern as a float; converting an integer read from the same place
// would give a different number.
float FloAt(const Bytes& b, int off) {
  float v;
  std::memcpy(&v, b.data() + off, 4);
  return v;
}

Bytes ReadBytes(const std::string& path) {
  const std::string s = ReadWholeFile(path);
  return Bytes(s.begin(), s.end());
}

// Loads bytes into a tape as if they had been read from a file. The size check avoids a copy from
// an empty vector, whose data pointer may be null, and pos goes back to 0 so that reading starts
// at the first byte.
void ToTape(const Bytes& b, ByteLenta& t) {
  t.Sbros();
  t.MAlloc(static_cast<unsigned>(b.size()), 1);
  if (!b.empty()) std::memcpy(t.data, b.data(), b.size());
  t.pos = 0;
}

// Every stored field a value of its own.
void Distinctive(t_Fgr& f) {
  // The clear comes first because it would wipe the values set below.
  f.ClearAll();
  for (int i = 0; i <= n_Fgr_Last; ++i) f.n[i] = 1000 + i;
  for (int i = 0; i <= nf_Fgr_Last; ++i) f.nf[i] = 0.5f + static_cast<float>(i);
  // Three slots get ordinary values instead of the pattern. Uchot starts at 5 so that the 100
  // added by saving is visible, and a BlendBox of 0 keeps the load fix-ups from moving the
  // position.
  f.n[n_Fgr_Uchot] = 5;
  f.n[n_Fgr__Wrk] = wrk_GabarNorm;
  f.n[n_Fgr_BlendBox] = 0;
  f.logIndex = 4242;
  f.box.SinhroToPivot(1.25f, 2.5f, 3.75f);
  f.box.SetHalfs(4, 5, 6);
  f.obb.Set(mV3(7, 8, 9), mV3(10, 11, 12), mV3(13, 14, 15));
  // The rows continue the series as 16 to 24, after the 7 to 15 of the oriented box, so the
  // written floats rise by 1 and a swapped field stands out.
  for (int r = 0; r < 3; ++r)
    f.obb.m.row[r] = mV3(16.0f + 3 * r, 17.0f + 3 * r, 18.0f + 3 * r);
  f.vel.set(25, 26, 27);
  f.basePos.set(28, 29, 30);
  f.prevPos.set(31, 32, 33);
  for (int i = 0; i <= 12; ++i) f.idLink[i] = 500 + i;
}

// Checks the layout by offset. Each block starts where the one before ends: integers at 12, 12 +
// 536 = 548 for the float count, floats at 552, 552 + 332 = 884 for logIndex, and 13 link ids at
// 1020, ending at 1072. The header is a parameter because it is 1 in a block and 1072 in a file of
// its own.
void ExpectGolden(const Bytes& b, int header) {
  // The size is asserted first, since the reads below would run past the end of shorter data.
  ASSERT_EQ(b.size(), 1072u);
  EXPECT_EQ(IntAt(b, 0), header);
  EXPECT_EQ(IntAt(b, 4), 0);
  EXPECT_EQ(IntAt(b, 8), 134);
  for (int i = 0; i <= n_Fgr_Last; ++i) {
    int want = 1000 + i;
    if (i == n_Fgr_Uchot) want = 105;
    if (i == n_Fgr__Wrk) want = wrk_GabarNorm;
    if (i == n_Fgr_BlendBox) want = 0;
    EXPECT_EQ(IntAt(b, 12 + 4 * i), want) << "n " << i;
  }
  EXPECT_EQ(IntAt(b, 548), 83);
  for (int i = 0; i <= nf_Fgr_Last; ++i) EXPECT_FLOAT_EQ(FloAt(b, 552 + 4 * i), 0.5f + i) << i;
  EXPECT_EQ(IntAt(b, 884), 4242);
  const float floats[] = {1.25f, 2.5f, 3.75f, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(FloAt(b, 888 + 4 * i), floats[i]) << i;
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(FloAt(b, 948 + 4 * i), 16.0f + i) << i;
  // The vectors start at 1020 - 36 = 984, right after the nine matrix floats that begin at 948.
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(FloAt(b, 1020 - 36 + 4 * i), 25.0f + i) << i;
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(IntAt(b, 1020 + 4 * i), 500 + i) << i;
}

// Most fields come back as written, but some are set by the reader: status becomes 1 although 1000
// was stored, a speed reset is requested and ZvKan returns to -1. The box height is 2 x 5 = 10.
// Link ids are restored while the pointers stay null, so connecting them is a separate step.
void ExpectReadBack(const t_Fgr& g) {
  EXPECT_EQ(g.n[n_Fgr_Status], 1);
  EXPECT_EQ(g.n[n_Fgr_ZeroVel], 1);
  EXPECT_EQ(g.n[n_Fgr_ShadowFanAgent], 0);
  EXPECT_EQ(g.n[n_Fgr_ZvKan], -1);
  EXPECT_EQ(g.n[n_Fgr_Uchot], 105);
  EXPECT_EQ(g.n[7], 1007);
  EXPECT_FLOAT_EQ(g.nf[82], 82.5f);
  EXPECT_EQ(g.logIndex, 4242);
  EXPECT_FLOAT_EQ(g.box.z, 3.75f);
  EXPECT_FLOAT_EQ(g.box.hz, 6);
  EXPECT_FLOAT_EQ(g.box.height, 10);
  EXPECT_FLOAT_EQ(g.obb.pos.y, 8);
  EXPECT_FLOAT_EQ(g.obb.gbr.z, 12);
  EXPECT_FLOAT_EQ(g.obb.base.x, 13);
  EXPECT_FLOAT_EQ(g.obb.m.row[2].z, 24);
  EXPECT_FLOAT_EQ(g.vel.x, 25);
  EXPECT_FLOAT_EQ(g.basePos.y, 29);
  EXPECT_FLOAT_EQ(g.prevPos.z, 33);
  EXPECT_EQ(g.idLink[0], 500);
  EXPECT_EQ(g.idLink[12], 512);
  for (t_Fgr* p : g.pLink) EXPECT_EQ(p, nullptr);
}

using FgrRecordFile = WorldFiles;

TEST_F(FgrRecordFile, GoldenRecordInABlockAndAsAFile) {
  t_Fgr f;
  Distinctive(f);
  std::FILE* out = std::fopen("rec.bin", "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(f.SaveBin_AddToFile(out), 1);
  // Saving changes the figure in memory too, not just the bytes in the file: 5 becomes 105.
  EXPECT_EQ(f.n[n_Fgr_Uchot], 105);
  EXPECT_EQ(f.SaveBin_AddToFile(out), 1);  // the raised mark stays 105
  std::fclose(out);
  Bytes two = ReadBytes("rec.bin");
  ASSERT_EQ(two.size(), 2144u);
  ExpectGolden(Bytes(two.begin(), two.begin() + 1072), 1);
  ExpectGolden(Bytes(two.begin() + 1072, two.end()), 1);
  EXPECT_EQ(f.SaveBin_AddToFile(nullptr), 0);

  EXPECT_EQ(f.SaveBin("single.bin"), 1);
  const Bytes one = ReadBytes("single.bin");
  ExpectGolden(one, 1072);

  ByteLenta tape;
  ToTape(one, tape);
  t_Fgr g;
  ASSERT_EQ(g.LoadBin_ReadLenta(tape, 0), 1);
  ExpectReadBack(g);
  t_Fgr h;
  ToTape(two, tape);
  // With -1 the reader starts at the tape's own position, here the second record, and moves it on
  // by one record to 2144. This is how records in a block are read one after another.
  tape.pos = 1072;
  ASSERT_EQ(h.LoadBin_ReadLenta(tape, -1), 1);
  ExpectReadBack(h);
  EXPECT_EQ(tape.pos, 2144);
  t_Fgr k;
  ASSERT_EQ(k.LoadBin("single.bin", "0"), 1);
  ExpectReadBack(k);
  EXPECT_EQ(k.LoadBin("missing.bin", ""), 0);
  EXPECT_EQ(f.SaveBin(""), 0);
}

TEST_F(FgrRecordFile, ShortTapesAndWrongCountsAreRefused) {
  t_Fgr f;
  Distinctive(f);
  ASSERT_EQ(f.SaveBin("single.bin"), 1);
  Bytes b = ReadBytes("single.bin");
  ByteLenta tape;
  t_Fgr g;
  // A status of 7 is a value the reader does not set itself, so it shows whether the call touched
  // the figure.
  g.n[n_Fgr_Status] = 7;
  ToTape(Bytes(b.begin(), b.end() - 1), tape);
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, 0), 0);
  EXPECT_EQ(g.n[n_Fgr_Status], 7);  // nothing read
  // The same short tape read with -1 is refused as well, but this time the status is cleared to 0,
  // unlike with an explicit 0.
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, -1), 0);
  EXPECT_EQ(g.n[n_Fgr_Status], 0);
  ToTape(b, tape);
  // On the complete tape -2 and 1 are refused too. The last call with 0 succeeds, which shows that
  // the tape was good.
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, -2), 0);
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, 1), 0);
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, 0), 1);

  // A wrong integer count at offset 8 and then a wrong float count at 548 are each refused and
  // leave status 0. A refused figure can therefore be partly filled, and callers must go by the
  // result or the status.
  Bytes bad = b;
  const int c133 = 133;
  std::memcpy(bad.data() + 8, &c133, 4);
  ToTape(bad, tape);
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, 0), 0);
  EXPECT_EQ(g.n[n_Fgr_Status], 0);
  bad = b;
  const int c82 = 82;
  std::memcpy(bad.data() + 548, &c82, 4);
  ToTape(bad, tape);
  EXPECT_EQ(g.LoadBin_ReadLenta(tape, 0), 0);
  EXPECT_EQ(g.n[n_Fgr_Status], 0);
  EXPECT_EQ(g.n[7], 1007);  // the integers already read stay
}

// Writes f, reads it back into g.
void RoundTrip(t_Fgr& f, t_Fgr& g) {
  // The target is cleared between saving and loading, so values from an earlier round cannot pass
  // for loaded ones. Saving also raises the use mark in f.
  ASSERT_EQ(f.SaveBin("fix.bin"), 1);
  g.ClearAll();
  ASSERT_EQ(g.LoadBin("fix.bin", ""), 1);
}

// Loading adjusts some kinds of figures and some global values. Each block below saves a figure
// with a chosen field, loads it and checks the change.
TEST_F(FgrRecordFile, LoadFixUps) {
  // The expected spots are offsets from this centre: code 5 gives x 100 - 8 and z 300 + 14, code
  // 12 gives 100 - 28 and 300 - 28. Code 2 also sets y to 20 + 1, the others keep the figure's own
  // 2, and codes 13 and 0 move nothing.
  G_BunkerBox.SinhroToPivot(100, 20, 300);
  t_Fgr f, g;
  MakeLive(f, wrk_GabarNorm, mV3(1, 2, 3));
  struct Spot {
    int code;
    float x, y, z;
  } spots[] = {{5, 92, 2, 314}, {1, 100, 2, 300}, {2, 100, 21, 300}, {12, 72, 2, 272},
               {13, 1, 2, 3}, {0, 1, 2, 3}};
  for (const Spot& s : spots) {
    f.n[n_Fgr_BlendBox] = s.code;
    RoundTrip(f, g);
    EXPECT_FLOAT_EQ(g.obb.pos.x, s.x) << s.code;
    EXPECT_FLOAT_EQ(g.obb.pos.y, s.y) << s.code;
    EXPECT_FLOAT_EQ(g.obb.pos.z, s.z) << s.code;
    EXPECT_FLOAT_EQ(g.box.x, s.x) << s.code;
  }
  FgrOpor1.ResetOpor();
  f.n[n_Fgr_BlendBox] = 250;
  RoundTrip(f, g);
  for (t_Fgr* p : FgrOpor1.Pr_FgrOP) EXPECT_EQ(p, nullptr);
  // Code 300 stores the address of the loaded figure in entry 3, while 250 above fills none. The
  // table is reset right after, because g is local and the pointer must not outlive it.
  f.n[n_Fgr_BlendBox] = 300;
  RoundTrip(f, g);
  EXPECT_EQ(FgrOpor1.Pr_FgrOP[3], &g);
  FgrOpor1.ResetOpor();
  f.n[n_Fgr_BlendBox] = 0;

  MakeLive(f, wrk_LapGate);
  // For a gate with u2 = 2 the first time is held between 12000 and 59777, and the corrected value
  // goes into the record as well as the global. The second time, 4321, passes unchanged.
  f.n[n_Fgr_u2] = 2;
  f.n[n_Fgr_Device1Src] = 90000;
  f.n[n_Fgr_Device1Nom] = 4321;
  RoundTrip(f, g);
  EXPECT_EQ(Indy500_QTime, 59777);
  EXPECT_EQ(g.n[n_Fgr_Device1Src], 59777);
  EXPECT_EQ(Indy500_QTimeMega, 4321);
  f.n[n_Fgr_Device1Src] = 100;
  RoundTrip(f, g);
  EXPECT_EQ(Indy500_QTime, 12000);
  // With u2 = 1 the three times go to the other globals without these limits, so 100 and 33 stay
  // as they are.
  f.n[n_Fgr_u2] = 1;
  f.n[n_Fgr_Device2Src] = 33;
  RoundTrip(f, g);
  EXPECT_EQ(RaceOne_Q1Time, 100);
  EXPECT_EQ(RaceOne_Q2Time, 4321);
  EXPECT_EQ(RaceOne_Q3Time, 33);

  MakeLive(f, wrk_VragPushka);
  f.n[n_Fgr_VersWrkIFC] = 3;
  f.nf[nf_Fgr_TargetX] = 0;
  // The direction is rebuilt from the two end points: 10 - 0 along x, brought to length 1.
  f.nf[nf_Fgr_GlobP1X] = 10;
  RoundTrip(f, g);
  EXPECT_FLOAT_EQ(g.freeNaprav.x, 1);

  // Patrons and Medals lose u4_ and keep OnSurface; KustLug does the reverse. Patrons comes again
  // at the end, to show that the KustLug round leaves nothing behind in the reused figures.
  const int kinds[] = {wrk_Patrons, wrk_Medals, wrk_KustLug, wrk_Patrons};
  for (int k : kinds) {
    MakeLive(f, k);
    f.n[n_Fgr_u4_] = 9;
    f.n[n_Fgr_OnSurface] = 9;
    f.n[n_Fgr_ZvKan] = 4;  // a channel of the run that saved it
    f.n[n_Fgr_Status] = 3;
    RoundTrip(f, g);
    EXPECT_EQ(g.n[n_Fgr_u4_], k == wrk_KustLug ? 9 : 0) << k;
    EXPECT_EQ(g.n[n_Fgr_OnSurface], k == wrk_KustLug ? 0 : 9) << k;
    EXPECT_EQ(g.n[n_Fgr_ZvKan], -1);
    EXPECT_EQ(g.n[n_Fgr_Status], 1);
  }
  // These globals were changed by loading, so they are reset for the tests that follow.
  G_BunkerBox = Box0();
  RaceOne_Q1Time = RaceOne_Q2Time = RaceOne_Q3Time = Indy500_QTime = Indy500_QTimeMega = 0;
}

// The value of u2 decides the companion file: 1 writes three integers, 2 writes two, 5 creates an
// empty file and 0 creates none. The times 11, 22 and 33 let the loop expect 11 x (i + 1).
TEST_F(FgrRecordFile, LapGateCompanionFile) {
  t_Fgr f;
  MakeLive(f, wrk_LapGate);
  f.n[n_Fgr_Device1Src] = 11;
  f.n[n_Fgr_Device1Nom] = 22;
  f.n[n_Fgr_Device2Src] = 33;
  const struct {
    int u2;
    size_t size;
  } cases[] = {{1, 12}, {2, 8}, {5, 0}};
  for (const auto& c : cases) {
    f.n[n_Fgr_u2] = c.u2;
    const std::string name = "gate" + std::to_string(c.u2);
    ASSERT_EQ(f.SaveBin(name), 1);
    ASSERT_TRUE(std::filesystem::exists(name + ".lapgate")) << c.u2;
    const Bytes b = ReadBytes(name + ".lapgate");
    ASSERT_EQ(b.size(), c.size);
    for (size_t i = 0; i < c.size / 4; ++i) EXPECT_EQ(IntAt(b, 4 * i), 11 * (i + 1));
  }
  f.n[n_Fgr_u2] = 0;
  ASSERT_EQ(f.SaveBin("gate0"), 1);
  EXPECT_FALSE(std::filesystem::exists("gate0.lapgate"));
}

// The record and its times must change together or not at all. Each simulated failure must leave
// both old files byte for byte the same, with no temporary or backup file left over.
TEST_F(FgrRecordFile, AFailedWriteKeepsTheOldRecordAndGateTimes) {
  t_Fgr f;
  MakeLive(f, wrk_LapGate);
  f.n[n_Fgr_u2] = 1;
  f.n[n_Fgr_Device1Src] = 11;
  ASSERT_EQ(f.SaveBin("cut.bin"), 1);
  const Bytes record = ReadBytes("cut.bin"), times = ReadBytes("cut.bin.lapgate");
  // Both the time and the position change, so a new version of either file would differ from the
  // saved bytes.
  f.n[n_Fgr_Device1Src] = 99;
  f.obb.pos.x += 5;
  // Inside the times, inside the record, after the record.
  for (long long after : {4, 100, FgrRecord_Size + 4}) {
    FgrFileSetWriteFailAfter(after);
    EXPECT_EQ(f.SaveBin("cut.bin"), 0) << after;
    // The simulated failure is switched off before the checks, so that it does not reach later
    // writes.
    FgrFileSetWriteFailAfter(-1);
    EXPECT_EQ(ReadBytes("cut.bin"), record) << after;
    EXPECT_EQ(ReadBytes("cut.bin.lapgate"), times) << after;
    EXPECT_EQ(TemporariesIn("."), 0) << after;
    for (const char* left : {"cut.bin.lapgate.new", "cut.bin_bak"})
      EXPECT_FALSE(std::filesystem::exists(left)) << after << " " << left;
  }
  EXPECT_EQ(LogCount("could not be written; the old file is kept"), 3);
  // A normal save afterwards must work and replace both files, which shows that the failed
  // attempts left nothing that blocks it.
  ASSERT_EQ(f.SaveBin("cut.bin"), 1);
  EXPECT_NE(ReadBytes("cut.bin"), record);
  EXPECT_EQ(IntAt(ReadBytes("cut.bin.lapgate"), 0), 99);
  EXPECT_FALSE(std::filesystem::exists("cut.bin_bak"));
}

// The times cannot take their place after the record was replaced (a folder
// stands where they go): the record goes back and the save fails.
TEST_F(FgrRecordFile, ACompanionThatCannotBePlacedPutsTheRecordBack) {
  namespace fs = std::filesystem;
  t_Fgr f;
  MakeLive(f, wrk_LapGate);
  f.n[n_Fgr_u2] = 2;
  f.n[n_Fgr_Device1Src] = 12345;
  for (bool oldRecord : {true, false}) {
    // The second pass finds the folder made by the first. It has content, so it needs remove_all;
    // a plain remove fails on a folder that is not empty.
    fs::remove_all("g.bin");
    fs::remove_all("g.bin.lapgate");
    if (oldRecord) {
      ASSERT_EQ(f.SaveBin("g.bin"), 1);
    }
    const Bytes before = oldRecord ? ReadBytes("g.bin") : Bytes();
    fs::remove("g.bin.lapgate");
    // The inner folder keeps the outer one from being empty, so it cannot simply be replaced by a
    // file.
    fs::create_directories("g.bin.lapgate/in");
    // Moving the figure makes the new record differ from the old one; otherwise a missing rollback
    // would go unnoticed.
    f.obb.pos.x += 3;
    EXPECT_EQ(f.SaveBin("g.bin"), 0) << oldRecord;
    // Going back means two things here: an old record returns with its old bytes, and where there
    // was none, the new one has to be removed.
    EXPECT_EQ(fs::exists("g.bin"), oldRecord);
    if (oldRecord) {
      EXPECT_EQ(ReadBytes("g.bin"), before);
    }
    EXPECT_TRUE(fs::is_directory("g.bin.lapgate/in"));
    EXPECT_FALSE(fs::exists("g.bin_bak"));
    EXPECT_FALSE(fs::exists("g.bin.lapgate.new"));
  }
  EXPECT_EQ(LogCount("the lap gate times g.bin.lapgate could not be written; g.bin stays as before"),
            2);
}

}  // namespace
