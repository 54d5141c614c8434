// Level collection files: both forms, backups, failed saves, damaged input,
// flyer sizes, relinking and the after-load passes.
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "scene/scene.h"
#include "sim/sim.h"
#include "tests/world/world_files_util.h"
#include "tests/support/file_size_limit.h"
#include "tests/world/world_test_util.h"

namespace {

namespace fs = std::filesystem;

// capacity is the last valid index, so a collection has capacity + 1 slots and the loop includes
// it.
int LiveSlots(const Fgr_xLineika& c) {
  int k = 0;
  for (int i = 0; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] != 0;
  return k;
}

// A missing folder counts as no backups, because directory_iterator would throw on it. The rfind
// call with position 0 is a starts-with test.
int Backups(const std::string& dir, const std::string& name) {
  int k = 0;
  if (!fs::is_directory(dir)) return 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(name + "_BAK_", 0) == 0) ++k;
  return k;
}

// Replaces the file's content and creates its parent folders first. Binary mode keeps the bytes as
// given; the stream is flushed and closed on return, so a load may follow at once.
void WriteBytes(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

// Overwrites four bytes in place. The string must already reach off + 4, since nothing is extended
// here.
void PutInt(std::string& s, size_t off, int v) { std::memcpy(&s[off], &v, 4); }

// The tests share the global collections, so both they and the cube exchange counters are emptied
// around each test. LogOnLoadFgr is switched back off because several tests turn it on and count
// log lines.
class LevelFiles : public WorldFiles {
 protected:
  void SetUp() override {
    WorldFiles::SetUp();
    ClearNine();
    FgrKubSClr_ReInit();
  }
  void TearDown() override {
    ClearNine();
    FgrKubSClr_ReInit();
    org2n[org2::LogOnLoadFgr] = 0;
    WorldFiles::TearDown();
  }
  // Saves in block form (form 0) or the older form (1).
  static int Save(Fgr_xLineika& c, int form, int stage, const std::string& path = "") {
    return form == 0 ? c._Save_Block(stage, path) : c._Save(stage, path);
  }
};

// A block file is a 12-byte header of three ints (2222, 1230789, the figure count) followed by
// 1080 bytes per figure: a 4-byte tag, a 4-byte sequence number and the 1072-byte record that the
// older form keeps in a file of its own.
TEST_F(LevelFiles, BlockLayoutMarkersAndSlotOrder) {
  MakeLive(Kub.fgr[37], wrk_Kubik, mV3(1, 2, 3));
  ASSERT_EQ(Kub._Save_Block(12, ""), 1);
  const std::string z = ReadWholeFile("lvl/e12/kub/zaglav.bin");
  ASSERT_EQ(z.size(), 12u + 1080u);
  int w[3];
  std::memcpy(w, z.data(), 12);
  EXPECT_EQ(w[0], 2222);
  EXPECT_EQ(static_cast<unsigned>(w[1]), 1230789u);
  EXPECT_EQ(w[2], 1);
  EXPECT_EQ(z.substr(12, 4), "!!!#");
  int seq = -1, head = -1;
  std::memcpy(&seq, z.data() + 16, 4);
  std::memcpy(&head, z.data() + 20, 4);
  EXPECT_EQ(seq, 0);
  EXPECT_EQ(head, 1);
  ASSERT_EQ(Kub._Load(12, ""), 1);
  // Saving packs the live figures together, so slot 37 comes back as slot 0, and the load has
  // emptied slot 37 itself.
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_Status], 1);
  EXPECT_FLOAT_EQ(Kub.fgr[0].obb.pos.z, 3);
  EXPECT_EQ(Kub.fgr[37].n[n_Fgr_Status], 0);
  EXPECT_EQ(LiveSlots(Kub), 1);

  // The tag depends on the figure: lap gates with n_Fgr_u2 of 1 and 2 get Lap1 and Lap2, 7 gives a
  // last byte of 0x22, and 0 falls back to the plain tag that the box also gets.
  const int u2[] = {1, 2, 7, 0};
  for (int i = 0; i < 4; ++i) {
    MakeLive(i1_m1.fgr[i + 1], wrk_LapGate);
    i1_m1.fgr[i + 1].n[n_Fgr_u2] = u2[i];
  }
  MakeLive(i1_m1.fgr[5], wrk_GabarNorm);
  ASSERT_EQ(i1_m1._Save_Block(12, ""), 1);
  const std::string g = ReadWholeFile("lvl/e12/item1_with_mesh1x/zaglav.bin");
  ASSERT_EQ(g.size(), 12u + 5 * 1080u);
  const char* want[] = {"Lap1", "Lap2", "Lap\x22", "!!!#", "!!!#"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.substr(12 + 1080 * i, 4), want[i]) << i;
    std::memcpy(&seq, g.data() + 16 + 1080 * i, 4);
    EXPECT_EQ(seq, i);
  }
}

// The older form keeps the stage, 111 and the figure count in zaglav.bin and writes one file per
// figure, named by its packed position. Slots 37 and 40 therefore become files 0 and 1 and load
// into slots 0 and 1.
TEST_F(LevelFiles, OlderFormLayoutAndRoundTrip) {
  MakeLive(Kub.fgr[37], wrk_Kubik, mV3(1, 2, 3));
  MakeLive(Kub.fgr[40], wrk_Kubik_Spring, mV3(4, 5, 6));
  ASSERT_EQ(Kub._Save(12, ""), 1);
  const std::string z = ReadWholeFile("lvl/e12/kub/zaglav.bin");
  ASSERT_EQ(z.size(), 12u);
  int w[3];
  std::memcpy(w, z.data(), 12);
  EXPECT_EQ(w[0], 12);
  EXPECT_EQ(w[1], 111);
  EXPECT_EQ(w[2], 2);
  EXPECT_EQ(ReadWholeFile("lvl/e12/kub/1").size(), 1072u);
  ASSERT_EQ(Kub._Load(12, ""), 1);
  EXPECT_EQ(LiveSlots(Kub), 2);
  EXPECT_EQ(Kub.fgr[1].n[n_Fgr__Wrk], wrk_Kubik_Spring);
  EXPECT_FLOAT_EQ(Kub.fgr[1].obb.pos.y, 5);

  // A missing record file leaves its slot free and loading goes on.
  org2n[org2::LogOnLoadFgr] = 1;
  ASSERT_TRUE(fs::remove("lvl/e12/kub/0"));
  ASSERT_EQ(Kub._Load(12, ""), 1);
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_Status], 0);
  EXPECT_EQ(Kub.fgr[1].n[n_Fgr_Status], 1);
  EXPECT_EQ(LogCount("( kub sbor for Level 12)"), 1);
}

// The two collections are saved in opposite forms, so links must work across a mix. Slots 4, 9 and
// 10 come back as 0, 0 and 1, which means a link can't be restored from slot numbers and has to go
// through the stored indexes.
TEST_F(LevelFiles, LinksAcrossTwoCollectionsComeBackInBothForms) {
  for (int form = 0; form < 2; ++form) {
    ClearNine();
    ResetMega();
    t_Fgr& zone = Zon.fgr[4];
    t_Fgr& cube = Kub.fgr[9];
    t_Fgr& decor = Kub.fgr[10];
    MakeLive(zone, wrk_LZon);
    MakeLive(cube, wrk_Kubik);
    MakeLive(decor, wrk_OnlyDekor);
    zone.LinkNorm(3, &cube);
    zone.LinkChild(&decor, 5, 0);
    // An index without an owner must end as a null pointer with its stored index set to 0, and is
    // logged once per pass, hence the two log lines at the end.
    zone.idLink[6] = 987654;  // nobody has it
    ASSERT_EQ(Save(Zon, form, 12), 1);
    ASSERT_EQ(Save(Kub, 1 - form, 12), 1);
    ClearNine();
    LoadStageCollections(12, "");
    t_Fgr& z = Zon.fgr[0];
    t_Fgr& c = Kub.fgr[0];
    t_Fgr& d = Kub.fgr[1];
    EXPECT_EQ(z.pLink[3], &c) << form;
    EXPECT_EQ(z.pLink[5], &d);
    EXPECT_EQ(d.pLink[0], &z);
    EXPECT_EQ(z.pLink[6], nullptr);
    EXPECT_EQ(z.idLink[6], 0);
    // LinkNorm is one-way and leaves the target's parent link empty, while LinkChild also sets the
    // child's link 0.
    EXPECT_EQ(c.pLink[0], nullptr);
  }
  EXPECT_EQ(LogCount("FindAdrForIndex"), 2);
}

// The first save finds no folder to move away and so makes no backup; the second moves the first
// one's folder aside under a stamped name.
TEST_F(LevelFiles, ASecondSaveLeavesExactlyOneBackup) {
  for (int form = 0; form < 2; ++form) {
    const int stage = 20 + form;
    MakeLive(Holm.fgr[1], wrk_KustLug);
    ASSERT_EQ(Save(Holm, form, stage), 1);
    const std::string base = "lvl/e" + std::to_string(stage);
    EXPECT_EQ(Backups(base, "holm"), 0);
    ASSERT_EQ(Save(Holm, form, stage), 1);
    ASSERT_EQ(Backups(base, "holm"), 1);
    for (const auto& e : fs::directory_iterator(base)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("holm_BAK_", 0) != 0) continue;
      const std::string prefix = "holm_BAK_31_m12_2026_";
      ASSERT_EQ(n.rfind(prefix, 0), 0u) << n;
      const long long stamp = std::stoll(n.substr(prefix.size()));
      // The stamp is ten times the fixed clock value plus Rand2(1, 500), which gives a window of
      // 500 values starting at 1234560 + 1.
      EXPECT_GE(stamp, 1234561);
      EXPECT_LE(stamp, 1235060);
      EXPECT_TRUE(fs::exists(e.path() / "zaglav.bin"));
    }
  }
}

// Saving nothing into nowhere returns 0 and creates no folder. Once a folder exists, an empty
// collection must still be written, or the next load would bring the deleted figures back.
TEST_F(LevelFiles, AnEmptiedCollectionStaysEmpty) {
  for (int form = 0; form < 2; ++form) {
    const int stage = 30 + form;
    EXPECT_EQ(Save(Fish, form, stage), 0);  // nothing live, no folder: nothing
    EXPECT_FALSE(fs::exists("lvl/e" + std::to_string(stage)));
    MakeLive(Fish.fgr[2], wrk_FishPoint);
    ASSERT_EQ(Save(Fish, form, stage), 1);
    Fish.ClearSlots();
    ASSERT_EQ(Save(Fish, form, stage), 1);
    // A live figure is placed before the load to show that loading an empty file also clears the
    // slots.
    MakeLive(Fish.fgr[3], wrk_FishPoint);
    ASSERT_EQ(Fish._Load(stage, ""), 1);
    EXPECT_EQ(LiveSlots(Fish), 0) << form;
    EXPECT_EQ(Backups("lvl/e" + std::to_string(stage), "fish"), 1);
  }
}

// "zaglav.bin" and the record files 0..99 of a collection folder.
std::string FolderBytes(const std::string& folder) {
  // The files are joined in a fixed order, so two saves can be compared byte for byte. Numbers up
  // to 99 are enough for the largest use here, 60 flyers.
  std::string all = ReadWholeFile(folder + "/zaglav.bin");
  for (int i = 0; i < 100; ++i) all += ReadWholeFile(folder + "/" + std::to_string(i));
  return all;
}

// A flyer as the factory leaves it: boxes alike, radius and draw scale set.
void MakeFlyer(t_Fgr& f, float hx, float hy, float hz, float r) {
  MakeLive(f, wrk_WarFly, mV3(hx, hy, hz));
  f.obb.SetHalfs(mV3(hx, hy, hz));
  f.box.SetHalfs(hx, hy, hz);
  f.nf[nf_Fgr_FreeRadius] = r;
  f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 4 * r;
}

// Flyers can be larger in play than in the file, so a save has to undo what the load applies;
// otherwise they would grow with every save and load. Writing, loading and writing again must give
// identical bytes.
TEST_F(LevelFiles, FlyersKeepTheirSizeOverSaveLoadSave) {
  struct Case {
    int form, stage;
    const char* path;
    int etap;
  } cases[] = {{0, 12, "", 12}, {1, 12, "", 12}, {0, 7, "", 7}, {1, 7, "", 7},
               {0, 0, "auto", 12}, {0, 0, "auto", 7}};
  // With a stage number the stage decides the sizes; with stage 0 and a path the current EtapNom
  // does, so the path cases run once for 12 and once for 7.
  for (const Case& cs : cases) {
    ArenV[1].EtapNom = cs.etap;
    fs::remove_all("lvl");
    fs::remove_all("auto");
    FgrWarFly.ClearSlots();
    Rand2Seed(3);
    for (int i = 1; i <= 60; ++i)
      MakeFlyer(FgrWarFly.fgr[i], Rand2F(0.1f, 20, 9999), Rand2F(0.1f, 20, 9999),
                Rand2F(0.1f, 20, 9999), Rand2F(0.1f, 30, 9999));
    // A copy is needed because the load overwrites the slots; slot 1 comes back as slot 0.
    const t_Fgr first = FgrWarFly.fgr[1];
    ASSERT_EQ(Save(FgrWarFly, cs.form, cs.stage, cs.path), 1);
    const std::string folder = FgrWarFly.LevelFolder(cs.stage, cs.path);
    const std::string a = FolderBytes(folder);
    ASSERT_EQ(FgrWarFly._Load(cs.stage, cs.path), 1);
    const t_Fgr& back = FgrWarFly.fgr[0];
    EXPECT_NEAR(back.obb.gbr.x, first.obb.gbr.x, 1e-4f) << cs.stage;
    EXPECT_NEAR(back.box.hy, first.box.hy, 1e-4f);
    EXPECT_NEAR(back.nf[nf_Fgr_FreeRadius], first.nf[nf_Fgr_FreeRadius], 1e-4f);
    EXPECT_FLOAT_EQ(back.nf[nf_Fgr_DkrSZ], first.nf[nf_Fgr_DkrSZ]);
    // With the folder removed, the second save writes into an empty place and makes no backup.
    fs::remove_all(folder);
    ASSERT_EQ(Save(FgrWarFly, cs.form, cs.stage, cs.path), 1);
    const std::string b = FolderBytes(folder);
    EXPECT_TRUE(a == b) << cs.form << " " << cs.stage << " " << cs.path;
  }
  // In stage 7 the stored size is the size in play.
  ArenV[1].EtapNom = 7;
  FgrWarFly.ClearSlots();
  MakeFlyer(FgrWarFly.fgr[1], 2, 3, 4, 5);
  ASSERT_EQ(FgrWarFly._Save_Block(7, ""), 1);
  ASSERT_EQ(FgrWarFly._Load(7, ""), 1);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[0].obb.gbr.y, 3);
  ASSERT_EQ(FgrWarFly._Load(12, "x"), 0);
  fs::create_directories("lvl/e12");
  // Moving the stage 7 folder under stage 12 shows the bare load factors: the half sizes 3 and 2
  // become 9 and 6 and the radius 5 becomes 15, all threefold, while the draw scale 20 becomes 80,
  // fourfold. EtapNom is still 7, so the stage argument is what counts.
  fs::rename("lvl/e7/war_fly_mesh0", "lvl/e12/war_fly_mesh0");
  ASSERT_EQ(FgrWarFly._Load(12, ""), 1);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[0].obb.gbr.y, 9);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[0].box.hx, 6);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[0].nf[nf_Fgr_FreeRadius], 15);
  EXPECT_FLOAT_EQ(FgrWarFly.fgr[0].nf[nf_Fgr_DkrSX], 80);
}

// n_Fgr_SpecSwap names the stage option a figure depends on: 1 goes with NaviOn, 2 with AntiOn and
// 3 with VragiOn. With AntiOn at 0 the first cube is switched off and gets no shadow polygon, so
// the second cube receives polygon 1.
TEST_F(LevelFiles, SwitchedOffFiguresAndTheShadowPass) {
  ArenV[1].NaviOn = 1;
  ArenV[1].AntiOn = 0;
  ArenV[1].VragiOn = 1;
  MakeLive(Kub.fgr[1], wrk_Kubik);
  Kub.fgr[1].n[n_Fgr_SpecSwap] = 2;
  MakeLive(Kub.fgr[2], wrk_Kubik);
  Kub.fgr[2].n[n_Fgr_SpecSwap] = 1;
  MakeLive(Zon.fgr[1], wrk_LZon);
  Zon.fgr[1].n[n_Fgr_SpecSwap] = 1034;
  ASSERT_EQ(Kub._Save_Block(12, ""), 1);
  ASSERT_EQ(Zon._Save_Block(12, ""), 1);
  opt_ShadowPoly_BeforeAdd();
  LoadStageCollections(12, "");
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_Err], 0);  // marked 99501, cleared by the shadow pass
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_ShadowFanAgent], 0);
  EXPECT_EQ(Kub.fgr[1].n[n_Fgr_ShadowFanAgent], 1);  // the one live cube got the first polygon
  EXPECT_EQ(opt_ShadowPoly_Ind_DynDrawKlv, 12);
  EXPECT_GE(Zon.fgr[0].n[n_Fgr_u4], 70);
  EXPECT_LE(Zon.fgr[0].n[n_Fgr_u4], 210);

  // LoadStageCollections runs the passes together, which hides the mark in between. Here they run
  // one at a time: AfterLoadSwapProc sets it and isOK turns 0, then ShadowPolyOptima clears it.
  Kub._Load(12, "");
  Kub.AfterLoadSwapProc();
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_Err], 99501);
  EXPECT_EQ(Kub.fgr[0].isOK(), 0);
  EXPECT_EQ(Kub.fgr[1].n[n_Fgr_Err], 0);
  Kub.ShadowPolyOptima();
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr_Err], 0);
  ArenV[1].SbrosZna();
}

// A figure switched off for one start must come back at a later one. The sequence is save, load
// with the option off so the mark is set, save again, then load with the option on; a mark that
// survived would keep the figure off for good.
TEST_F(LevelFiles, ASaveAfterAStartWithEnemiesOffKeepsTheGatedFiguresWorking) {
  struct Case {
    Fgr_xLineika* coll;
    int kind;
  };
  const Case cases[] = {{&FgrWarFly, wrk_WarFly}, {&Fgr_Vr1, wrk_Vrag1}, {&Zon, wrk_LZon},
                        {&Plato, wrk_Plato}, {&Holm, wrk_KustLug}};
  for (int form = 0; form < 2; ++form) {
    for (const Case& c : cases) {
      c.coll->ClearSlots();
      MakeLive(c.coll->fgr[1], c.kind);
      c.coll->fgr[1].n[n_Fgr_SpecSwap] = 3;
      ASSERT_EQ(Save(*c.coll, form, 12), 1);
      ArenV[1].VragiOn = 0;  // the stage starts with enemies off, the editor saves
      ASSERT_EQ(c.coll->_Load(12, ""), 1);
      c.coll->AfterLoadSwapProc();
      ASSERT_EQ(c.coll->fgr[0].n[n_Fgr_Err], Fgr_ErrSwitchedOff) << c.kind;
      ASSERT_EQ(Save(*c.coll, form, 12), 1);
      ArenV[1].VragiOn = 1;  // the next start has them on
      ASSERT_EQ(c.coll->_Load(12, ""), 1);
      c.coll->AfterLoadSwapProc();
      EXPECT_EQ(c.coll->fgr[0].n[n_Fgr_Err], 0) << form << " " << c.kind;
      EXPECT_EQ(c.coll->fgr[0].isOK(), 1) << form << " " << c.kind;
    }
  }
  ArenV[1].SbrosZna();
}

// Each half of the switch-off mark's handling on its own: a save never
// stores the mark (read back without the after-load pass, the figure carries
// none), and a mark that a file does hold (as an older save wrote it) is
// dropped by the after-load pass when the stage option is on.
TEST_F(LevelFiles, TheSwitchOffMarkIsNotStoredAndAStoredOneIsDropped) {
  // A save drops the real mark, so a different value is sent through it and exchanged for the mark
  // in the written bytes.
  const int kStand = 0x5a17c0de;  // stands for the mark in the saved bytes
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    Zon.ClearSlots();
    MakeLive(Zon.fgr[1], wrk_LZon);
    Zon.fgr[1].n[n_Fgr_SpecSwap] = 3;
    ArenV[1].VragiOn = 0;
    ASSERT_EQ(Save(Zon, form, 12), 1);
    ASSERT_EQ(Zon._Load(12, ""), 1);
    Zon.AfterLoadSwapProc();
    ASSERT_EQ(Zon.fgr[0].n[n_Fgr_Err], Fgr_ErrSwitchedOff);
    ASSERT_EQ(Save(Zon, form, 12), 1);
    // AfterLoadSwapProc is left out on purpose: it would drop a stored mark and hide what the save
    // wrote.
    ASSERT_EQ(Zon._Load(12, ""), 1);
    EXPECT_EQ(Zon.fgr[0].n[n_Fgr_Err], 0) << "the save stored the mark";

    // A file holding the mark, for a gated figure and for one without a gate.
    for (int swap : {3, 0}) {
      SCOPED_TRACE(swap);
      Zon.ClearSlots();
      MakeLive(Zon.fgr[1], wrk_LZon);
      Zon.fgr[1].n[n_Fgr_SpecSwap] = swap;
      Zon.fgr[1].n[n_Fgr_Err] = kStand;
      ASSERT_EQ(Save(Zon, form, 12), 1);
      int patched = 0;
      // The walk goes over every file below the stage folder, so it works for both forms and also
      // touches the backups. The search resumes four bytes on, past the value just replaced.
      for (const auto& e : fs::recursive_directory_iterator("lvl/e12")) {
        if (!e.is_regular_file()) continue;
        std::string bytes = ReadWholeFile(e.path().string());
        for (size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&kStand), 4));
             at != std::string::npos;
             at = bytes.find(std::string(reinterpret_cast<const char*>(&kStand), 4), at + 4)) {
          PutInt(bytes, at, Fgr_ErrSwitchedOff);
          ++patched;
        }
        WriteBytes(e.path().string(), bytes);
      }
      // Zero replacements would mean that the save had not written the value, and the checks below
      // would test nothing.
      ASSERT_GT(patched, 0);
      ArenV[1].VragiOn = 1;
      ASSERT_EQ(Zon._Load(12, ""), 1);
      ASSERT_EQ(Zon.fgr[0].n[n_Fgr_Err], Fgr_ErrSwitchedOff) << "the file holds the mark";
      Zon.AfterLoadSwapProc();
      EXPECT_EQ(Zon.fgr[0].n[n_Fgr_Err], 0);
      EXPECT_EQ(Zon.fgr[0].isOK(), 1);
    }
  }
  ArenV[1].SbrosZna();
}

// A user code such as 301 belongs to support 3. The pass moves the figure to the support's
// position plus row 301 of Pr_FgrOP2Flo, added to x and z, and records the row as taken.
TEST_F(LevelFiles, SupportUsersAndTheEditorPasses) {
  MakeLive(Zon.fgr[2], wrk_LZon);
  Zon.fgr[2].n[n_Fgr_BlendBox] = 301;
  MakeLive(Zon.fgr[3], wrk_LZon);
  Zon.fgr[3].n[n_Fgr_BlendBox] = 400;
  Zon.fgr[3].obb.pos.set(1, 2, 3);
  t_Fgr support;
  support.obb.pos.set(100, 7, 50);
  FgrOpor1.ResetOpor();
  FgrOpor1.Add(3, &support);
  Zon.AfterLoadToFgrOpor();
  EXPECT_FLOAT_EQ(Zon.fgr[2].obb.pos.x, 100 + FgrOpor1.Pr_FgrOP2Flo[301][0]);
  EXPECT_FLOAT_EQ(Zon.fgr[2].obb.pos.z, 50 + FgrOpor1.Pr_FgrOP2Flo[301][1]);
  EXPECT_EQ(FgrOpor1.Povtor(301), 1) << "row 301 used";
  EXPECT_FLOAT_EQ(Zon.fgr[3].obb.pos.x, 1) << "400 is a support code, not a user";
  FgrOpor1.ResetOpor();
  // The visibility pass visits live figures only (a ball records its own box).
  MakeLive(i1_m0.fgr[2], wrk_Sfer);
  MakeLive(i1_m0.fgr[3], wrk_Sfer);
  // The second ball is made like the first and then loses only its status, so a difference in the
  // result can come from nothing else.
  i1_m0.fgr[3].n[n_Fgr_Status] = 0;
  i1_m0.TrySetFruAll();
  EXPECT_EQ(i1_m0.fgr[2].n[n_Fgr_Fru_ax], 1);
  EXPECT_EQ(i1_m0.fgr[3].n[n_Fgr_Fru_ax], 0);
  i1_m0.fgr[2].ClearAll();
  i1_m0.fgr[3].ClearAll();
}

// A block file of n entries whose figures are all live boxes.
std::string BlockOf(int count, int entries) {
  std::string s(12 + 1080 * static_cast<size_t>(entries), '\0');
  PutInt(s, 0, 2222);
  PutInt(s, 4, 1230789);
  PutInt(s, 8, count);
  for (int i = 0; i < entries; ++i) {
    const size_t e = 12 + 1080 * static_cast<size_t>(i);
    std::memcpy(&s[e], "!!!#", 4);
    PutInt(s, e + 4, i);
    // Inside a record the int at byte 8 gives the length of n, and n starts at byte 12. Its 134
    // ints take 536 bytes, which puts the length of nf, 83, at byte 548.
    PutInt(s, e + 8 + 8, 134);
    PutInt(s, e + 8 + 12 + 4 * n_Fgr__Wrk, wrk_GabarNorm);
    PutInt(s, e + 8 + 548, 83);
  }
  return s;
}

// A damaged file makes the load return 0, but entries read completely before the damage stay in
// their slots. A file with too many figures is no error: the surplus is dropped, logged, and the
// load returns 1.
TEST_F(LevelFiles, DamagedBlockFilesAreRefusedWithoutOverrun) {
  const std::string z = "lvl/e12/plato/zaglav.bin";
  WriteBytes(z, BlockOf(5000, 2));
  EXPECT_EQ(Plato._Load(12, ""), 0);
  EXPECT_EQ(LiveSlots(Plato), 2);
  EXPECT_EQ(LogCount("ends inside entry 2 of 5000"), 1);

  std::string cut = BlockOf(3, 3);
  // The cut falls inside the third entry, so two figures load and slot 2 stays free.
  cut.resize(cut.size() - 500);
  WriteBytes(z, cut);
  EXPECT_EQ(Plato._Load(12, ""), 0);
  EXPECT_EQ(LiveSlots(Plato), 2);
  EXPECT_EQ(Plato.fgr[2].n[n_Fgr_Status], 0);

  WriteBytes(z, BlockOf(60, 60));  // more entries than the 51 slots
  EXPECT_EQ(Plato._Load(12, ""), 1);
  EXPECT_EQ(LiveSlots(Plato), 51);
  EXPECT_EQ(LogCount("lists 60 figures"), 1);

  org2n[org2::LogOnLoadFgr] = 1;
  std::string wrong = BlockOf(3, 3);
  // This changes the n length in the second entry's record, at 12 + 1080 + 16. Reading stops
  // there, which leaves the one figure before it.
  PutInt(wrong, 12 + 1080 + 8 + 8, 133);
  WriteBytes(z, wrong);
  EXPECT_EQ(Plato._Load(12, ""), 0);
  EXPECT_EQ(LiveSlots(Plato), 1);
  EXPECT_EQ(LogCount("(Fgr# 1) ( plato sbor for Level 12)"), 1);

  WriteBytes(z, BlockOf(-1, 0));
  EXPECT_EQ(Plato._Load(12, ""), 0);
  // Two bytes are less than the 12-byte header. The explicit length keeps the string from
  // depending on a terminator.
  WriteBytes(z, std::string("\x01\x02", 2));
  EXPECT_EQ(Plato._Load(12, ""), 0);
  fs::remove(z);
  EXPECT_EQ(Plato._Load(12, ""), 0);
  // Stage 0 without a path names no folder, so there is nothing to load.
  EXPECT_EQ(Plato._Load(0, ""), 0);
}

// A save that can't finish must leave the former folder loadable, with no backup and no
// half-written replacement in its place.
TEST_F(LevelFiles, AFailedSaveKeepsTheOldFiles) {
  for (int form = 0; form < 2; ++form) {
    const int stage = 40 + form;
    const std::string base = "lvl/e" + std::to_string(stage);
    Holm.ClearSlots();
    for (int i = 1; i <= 5; ++i) MakeLive(Holm.fgr[i], wrk_KustLug, mV3(i, 0, 0));
    ASSERT_EQ(Save(Holm, form, stage), 1);
    MakeLive(Holm.fgr[6], wrk_KustLug);
    // Six figures need 6492 bytes in block form and at least 6432 in the older one, so a limit of
    // 3000 stops either form partway.
    FgrFileSetWriteFailAfter(3000);
    EXPECT_EQ(Save(Holm, form, stage), 0) << form;
    FgrFileSetWriteFailAfter(-1);
    EXPECT_EQ(Backups(base, "holm"), 0);
    ASSERT_EQ(Holm._Load(stage, ""), 1);
    EXPECT_EQ(LiveSlots(Holm), 5) << form;
    EXPECT_FLOAT_EQ(Holm.fgr[4].obb.pos.x, 5);
  }
  EXPECT_EQ(LogCount("the previous files stay"), 2);

  // Both backup names taken: the move fails and nothing is written.
  Holm.ClearSlots();
  MakeLive(Holm.fgr[1], wrk_KustLug, mV3(7, 0, 0));
  ASSERT_EQ(Holm._Save_Block(42, ""), 1);
  FixedMsValue() = 400000000;  // ten times it passes the int range
  // The draw is made here first to learn the stamp the save will use; seeding again with 21 makes
  // the save draw the same number. The product 4000000000 does not fit an int, hence long long.
  Rand2Seed(21);
  const long long stamp = 4000000000LL + Rand2(1, 500);
  Rand2Seed(21);
  const std::string bak = "lvl/e42/holm_BAK_31_m12_2026_" + std::to_string(stamp);
  fs::create_directories(bak);
  // A save tries the stamped name and then the same name with _2. With both taken it can't move
  // the old folder away and must give up before replacing anything.
  fs::create_directories(bak + "_2");
  MakeLive(Holm.fgr[2], wrk_KustLug);
  EXPECT_EQ(Holm._Save_Block(42, ""), 0);
  ASSERT_EQ(Holm._Load(42, ""), 1);
  EXPECT_EQ(LiveSlots(Holm), 1);
  EXPECT_FLOAT_EQ(Holm.fgr[0].obb.pos.x, 7);
  fs::remove(bak + "_2");
  // Seeding again leads to the same stamp, so the first name is still taken and the backup lands
  // in the freed second one.
  Rand2Seed(21);
  ASSERT_EQ(Holm._Save_Block(42, ""), 1);  // the second name is free again
  EXPECT_TRUE(fs::exists(bak + "_2/zaglav.bin"));

  // A plain file where the stage folder must go.
  WriteBytes("lvl/e44", "keep");
  // Both forms must fail here without touching the plain file, whose content is compared
  // afterwards.
  MakeLive(Holm.fgr[1], wrk_KustLug);
  EXPECT_EQ(Holm._Save_Block(44, ""), 0);
  EXPECT_EQ(Holm._Save(44, ""), 0);
  EXPECT_EQ(ReadWholeFile("lvl/e44"), "keep");
  // A save into a new stage makes its folders.
  EXPECT_EQ(Holm._Save_Block(0, "deep/er/path"), 1);
  EXPECT_TRUE(fs::exists("deep/er/path/holm/zaglav.bin"));
  EXPECT_EQ(Holm._Save_Block(0, ""), 0);
}

// Names in the stage folder that are neither a collection nor its backup:
// folders a save left half made.
std::vector<std::string> Leftovers(const std::string& base) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(base)) {
    const std::string n = e.path().filename().string();
    if (n.find("_BAK_") == std::string::npos && n.find('.') != std::string::npos) out.push_back(n);
  }
  return out;
}

// Four collections saved as one level; the disk fills while the third is
// written (the byte seam, or a size limit that only the big cube file
// crosses): every folder keeps its old files, nothing half made stays, and
// the same save without the limit replaces all four.
TEST_F(LevelFiles, ALevelIsSavedWholeOrNotAtAll) {
  Fgr_xLineika* const four[4] = {&Zon, &Holm, &Kub, &Fish};
  struct Case {
    const char* what;
    int form;            // 0 block, 1 one file per figure
    long long failAfter;  // bytes through the seam, -1 off
    rlim_t sizeLimit;     // per file, 0 none
  } cases[] = {
      {"block form, disk full in the cubes", 0, 2 * (12 + 2 * 1080) + 12 + 3 * 1080, 0},
      {"older form, disk full in the cubes", 1, 2 * 2 * 1072 + 3 * 1072 + 500, 0},
      {"block form, size limit", 0, -1, 12 + 4 * 1080},
  };
  int stage = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++stage;
    const std::string base = "lvl/e" + std::to_string(stage);
    ClearNine();
    for (Fgr_xLineika* col : four)
      for (int i = 1; i <= 2; ++i) MakeLive(col->fgr[i], wrk_GabarNorm, mV3(1, 0, 0));
    // The last argument selects the block form, so the case's form number is inverted.
    ASSERT_EQ(SaveLevelCollections(four, 4, stage, "", !c.form), 1);
    std::map<std::string, std::string> before;
    for (Fgr_xLineika* col : four) before[col->name] = FolderBytes(base + "/" + col->name);
    // The new level: figures moved, and more cubes than the old level had.
    for (Fgr_xLineika* col : four)
      for (int i = 1; i <= 2; ++i) col->fgr[i].SetPos(mV3(2, 0, 0));
    for (int i = 3; i <= 8; ++i) MakeLive(Kub.fgr[i], wrk_GabarNorm, mV3(2, 0, 0));
    {
      // The limit object lives in this inner scope and the byte seam is set back to -1 at its end,
      // so the repeated save below runs without either.
      FgrFileSetWriteFailAfter(c.failAfter);
      std::unique_ptr<FileSizeLimit> limit;
      if (c.sizeLimit > 0) limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
      EXPECT_EQ(SaveLevelCollections(four, 4, stage, "", !c.form), 0);
      FgrFileSetWriteFailAfter(-1);
    }
    for (Fgr_xLineika* col : four) {
      // EXPECT_TRUE on the comparison keeps a failure from printing kilobytes of binary data.
      EXPECT_TRUE(FolderBytes(base + "/" + col->name) == before[col->name]) << col->name;
      EXPECT_EQ(Backups(base, col->name), 0) << col->name;
    }
    EXPECT_EQ(Leftovers(base), std::vector<std::string>());
    ASSERT_EQ(SaveLevelCollections(four, 4, stage, "", !c.form), 1);
    EXPECT_EQ(Leftovers(base), std::vector<std::string>());
    for (Fgr_xLineika* col : four) {
      EXPECT_EQ(Backups(base, col->name), 1) << col->name;
      ASSERT_EQ(col->_Load(stage, ""), 1);
      EXPECT_EQ(LiveSlots(*col), col == &Kub ? 8 : 2) << col->name;
      EXPECT_FLOAT_EQ(col->fgr[0].obb.pos.x, 2) << col->name;
    }
  }
  // The first case runs as stage 61. It must log the failed collection by name and also say that
  // fish, which comes after it, was left alone.
  EXPECT_EQ(LogCount("saving lvl/e61/kub failed, the previous files stay"), 1);
  EXPECT_EQ(LogCount("lvl/e61/fish stays as before"), 1);
}

// A collection with nothing to save counts as saved in a level save, a level
// with no folder to go to is not saved, and a half-made folder of an earlier
// save that stopped is replaced.
TEST_F(LevelFiles, LevelSaveEdges) {
  Fgr_xLineika* const two[2] = {&Holm, &Fish};
  MakeLive(Holm.fgr[1], wrk_KustLug);
  // Stage 0 and an empty path give no folder, and nothing may be created along the way.
  EXPECT_EQ(SaveLevelCollections(two, 2, 0, "", 1), 0);
  EXPECT_FALSE(fs::exists("lvl"));
  fs::create_directories("lvl/e70/holm.part/junk");
  ASSERT_EQ(SaveLevelCollections(two, 2, 70, "", 1), 1);
  EXPECT_TRUE(fs::exists("lvl/e70/holm/zaglav.bin"));
  EXPECT_FALSE(fs::exists("lvl/e70/holm/junk"));
  EXPECT_FALSE(fs::exists("lvl/e70/holm.part"));
  // Fish has no live figures and no folder yet, so it makes no folder and doesn't turn the level
  // save into a failure.
  EXPECT_FALSE(fs::exists("lvl/e70/fish"));
  // A folder in the way without a readable file goes to a backup as well.
  fs::create_directories("lvl/e70/fish/old");
  MakeLive(Fish.fgr[1], wrk_FishPoint);
  ASSERT_EQ(SaveLevelCollections(two, 2, 70, "", 0), 1);
  EXPECT_TRUE(fs::exists("lvl/e70/fish/0"));
  EXPECT_EQ(Backups("lvl/e70", "fish"), 1);
}

// The stored parents are 10 to 11, 11 to 10, 12 to itself and 13 to 11. Links are taken in slot
// order: 10 gets parent 11, then 11 to 10 would close a loop and is dropped, as is 12's link to
// itself, while 13 keeps its parent. That makes two log lines.
TEST_F(LevelFiles, ParentCyclesInAFileAreBrokenAtLoad) {
  t_Fgr* f = Zon.fgr;
  for (int i = 1; i <= 4; ++i) MakeLive(f[i], wrk_LZon);
  // The indexes are written directly, which puts the loop into the file without going through the
  // link methods.
  f[1].logIndex = 10;
  f[1].idLink[0] = 11;
  f[2].logIndex = 11;
  f[2].idLink[0] = 10;
  f[3].logIndex = 12;
  f[3].idLink[0] = 12;
  f[4].logIndex = 13;
  f[4].idLink[0] = 11;
  ASSERT_EQ(Zon._Save_Block(12, ""), 1);
  Zon.ClearSlots();
  LoadStageCollections(12, "");
  const t_Fgr* a = &Zon.fgr[0];
  const t_Fgr* b = &Zon.fgr[1];
  EXPECT_EQ(a->pLink[0], b);
  EXPECT_EQ(b->pLink[0], nullptr);
  EXPECT_EQ(b->idLink[0], 0);
  EXPECT_EQ(Zon.fgr[2].pLink[0], nullptr);
  EXPECT_EQ(Zon.fgr[2].idLink[0], 0);
  EXPECT_EQ(Zon.fgr[3].pLink[0], b);
  EXPECT_EQ(LogCount("would form a cycle"), 2);
  EXPECT_EQ(LogCount("figure 11 and parent 10"), 1);
  for (int i = 0; i < 4; ++i) {
    // Pos climbs the parent links, so a loop left in place could keep it from ending.
    const mV3 p = Zon.fgr[i].Pos(1);
    EXPECT_TRUE(std::isfinite(p.x));
  }
}

// A figure found by its tag n[130] in a collection.
t_Fgr* Tagged(Fgr_xLineika& c, int tag) {
  for (int i = 0; i <= c.capacity; ++i)
    if (c.fgr[i].n[n_Fgr_Status] && c.fgr[i].n[n_Fgr_any07] == tag) return &c.fgr[i];
  return nullptr;
}

TEST_F(LevelFiles, ANineCollectionStageComesBackWhole) {
  Fgr_xLineika* const* nine = NineCollections();
  for (int form = 0; form < 2; ++form) {
    const int stage = 50 + form;
    ClearNine();
    ResetMega();
    ArenV[1].EtapNom = stage;
    Rand2Seed(17);
    // Ten tagged figures in every collection, the last in its last slot.
    for (int c = 0; c < 9; ++c) {
      Fgr_xLineika& col = *nine[c];
      for (int i = 0; i < 10; ++i) {
        // Slots 1, 4 and so on to 25 leave gaps, and the tenth figure sits in the last slot, so
        // both the packing and the upper bound of the loops are exercised. The tag 100 * c + i is
        // unique over the nine collections.
        const int slot = i == 9 ? col.capacity : 1 + 3 * i;
        t_Fgr& f = col.fgr[slot];
        MakeLive(f, wrk_GabarNorm, mV3(static_cast<float>(c), static_cast<float>(i), 0));
        f.n[n_Fgr_any07] = 100 * c + i;
      }
    }
    // Cubes in colour groups, flyers with their play sizes.
    for (int i = 0; i < 10; ++i) {
      t_Fgr& k = *Tagged(Kub, 300 + i);
      k.n[n_Fgr__Wrk] = wrk_Kubik;
      // The first five cubes alternate between colours 1 and 2, the ones group 221 trades; the
      // others take colours from 1 to 4 for group 240.
      k.n[n_Fgr_u1] = i < 5 ? 1 + i % 2 : 1 + i % 4;
      k.n[n_Fgr_SpecSwap] = i < 5 ? 221 : 240;
      t_Fgr& w = *Tagged(FgrWarFly, 700 + i);
      w.n[n_Fgr__Wrk] = wrk_WarFly;
      w.obb.SetHalfs(mV3(3, 6, 9));
      w.box.SetHalfs(3, 6, 9);
      w.nf[nf_Fgr_FreeRadius] = 12;
      w.nf[nf_Fgr_DkrSX] = w.nf[nf_Fgr_DkrSY] = w.nf[nf_Fgr_DkrSZ] = 8;
    }
    // Links across collections and a parent chain.
    t_Fgr* zone = Tagged(Zon, 5);
    // The zone links to the figure from the last slot of each of the other eight collections,
    // which a loop ending one slot early would lose.
    for (int c = 1; c < 9; ++c) zone->LinkNorm(c, Tagged(*nine[c], 100 * c + 9));
    Tagged(Plato, 100)->LinkChild(Tagged(i1_m0, 501), 0, 0);
    Tagged(i1_m0, 501)->LinkChild(Tagged(i1_m1, 602), 2, 0);
    const auto colours = [] {
      std::map<std::pair<int, int>, int> m;
      for (int i = 0; i <= Kub.capacity; ++i)
        if (Kub.fgr[i].n[n_Fgr_Status])
          ++m[{Kub.fgr[i].n[n_Fgr_SpecSwap], Kub.fgr[i].n[n_Fgr_u1]}];
      return m;
    };
    // Single cubes may change colour in the after-load exchange, so the counts per group and
    // colour are compared instead of the cubes.
    const auto before = colours();

    for (int c = 0; c < 9; ++c) ASSERT_EQ(Save(*nine[c], form, stage), 1) << c;
    ClearNine();
    LoadStageCollections(stage, "");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(LiveSlots(*nine[c]), 10) << form << " " << c;
    zone = Tagged(Zon, 5);
    ASSERT_NE(zone, nullptr);
    for (int c = 1; c < 9; ++c) EXPECT_EQ(zone->pLink[c], Tagged(*nine[c], 100 * c + 9)) << c;
    EXPECT_EQ(Tagged(i1_m0, 501)->pLink[0], Tagged(Plato, 100));
    EXPECT_EQ(Tagged(i1_m1, 602)->pLink[0], Tagged(i1_m0, 501));
    EXPECT_EQ(Tagged(i1_m0, 501)->pLink[2], Tagged(i1_m1, 602));
    // The x pivots are the collection numbers: 6 for the figure itself, 5 for its parent and 1 for
    // the parent above, which add up to 12.
    EXPECT_FLOAT_EQ(Tagged(i1_m1, 602)->Pos(1).x, 6 + 5 + 1);  // pivots relative up the chain
    EXPECT_EQ(colours(), before);
    for (int i = 0; i < 10; ++i) {
      const t_Fgr& w = *Tagged(FgrWarFly, 700 + i);
      EXPECT_FLOAT_EQ(w.obb.gbr.y, 6);
      EXPECT_FLOAT_EQ(w.box.hz, 9);
      EXPECT_FLOAT_EQ(w.nf[nf_Fgr_FreeRadius], 12);
      EXPECT_FLOAT_EQ(w.nf[nf_Fgr_DkrSX], 8);
    }
  }
  EXPECT_EQ(LogCount("LogIndSys_Err"), 0);
}

}  // namespace
