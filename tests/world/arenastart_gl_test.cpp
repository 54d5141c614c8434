// Stage starts on fixture stage folders under Xvfb, and the sky-box lists.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/resources.h"
#include "editors/editors.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "support/gl_fixture.h"
#include "world/stage_fixture.h"
#include "world/world_test_util.h"

namespace {

// Runs whole stage starts through ArenaStart::_LoadEtapNom on small stage folders written into a
// temporary directory, then reads the outcome from global state: ArenV, the figure collections,
// cameras, lights and the log. Those globals outlive a test, so SetUp saves the stage variables
// and the last loaded stage number, and TearDown puts them back and releases pictures, land, grass
// patches, prize textures and the sky-box list. A test writes its stage with Stage(), may change
// or damage the files, and only then starts it. The sky-box lists are also built directly and
// their faces counted through GL feedback.
class StageStart : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    initExtensions(Dc());
    tmp_.Enter();
    saved_ = ArenV[1];
    savedPred_ = Glob_PredLoadedEtap;
  }
  void TearDown() override {
    gr_Pix_Sbros(1);
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    Fgr_MVert.ClearSlots();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    // Zeroed as well as deleted, because a start with FonKind 0 is expected to leave BcgList at 0
    // and a stale name from an earlier test would break that check.
    BcgList = 0;
    ArenV[1] = saved_;
    Glob_PredLoadedEtap = savedPred_;
    // The second-start test sets this to 3; left so, the next start would use a wait of 3000 where
    // the default 10000 is expected.
    org2n[org2::Ed_AutoSaveMinutes] = 0;
    tmp_.Leave();
  }
  // Stage n with line i (0-based) of its description replaced.
  static void Stage(int n, int line = -1, const std::string& text = "", int w = 8, int h = 4) {
    std::vector<std::string> l = stagefx::GeneralLines();
    // A negative line leaves the fixture's description as it is. The default picture size of 8 x 4
    // is twice as wide as high, the shape that FonKind 1 accepts.
    if (line >= 0) l[line] = text;
    stagefx::WriteStage(n, l, w, h);
  }
  imgfx::TempDirTest tmp_;
  Arena_vars saved_;
  int savedPred_ = 0;
};

TEST_F(StageStart, AFixtureStageStartsWithItsCraftCamerasAndSun) {
  Stage(1);
  (void)std::system("mkdir -p menu/sta-prize/loc");
  imgfx::Bytes px(4 * 4 * 3, 99);
  imgfx::WriteFile("menu/sta-prize/loc/3.tga", imgfx::TgaRaw(4, 4, 24, px, true));
  // A number that is neither 0 nor the stage started, so the later check for 1 proves that the
  // start wrote it.
  Glob_PredLoadedEtap = 9;
  // Sound and model lists are asked for but missing: noted, and the stage still starts.
  org2n[org2::NeedLoadEtapZvu] = org2n[org2::NeedLoadEtapMesh] = 1;
  // Both answers begin at 1, so the zeros expected below must come from the failed list loads and
  // not from an untouched default.
  org2n[org2::NeedLoadEtapZvuOK] = org2n[org2::NeedLoadEtapMeshOK] = 1;
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << tmp_.Log();
  EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 0);
  EXPECT_EQ(org2n[org2::NeedLoadEtapMeshOK], 0);
  org2n[org2::NeedLoadEtapZvu] = org2n[org2::NeedLoadEtapMesh] = 0;
  const Arena_vars& a = ArenV[1];
  EXPECT_EQ(a.Loaded, 1);
  EXPECT_EQ(a.EtapNom, 1);
  EXPECT_EQ(a.LandLast, 0);
  // Slot 0 must end as a byte-for-byte copy of slot 1. The compare takes in padding bytes too, so
  // a copy made field by field could fail here.
  EXPECT_EQ(std::memcmp(&ArenV[0], &ArenV[1], sizeof(Arena_vars)), 0);
  EXPECT_EQ(Glob_PredLoadedEtap, 1);
  EXPECT_NE(StaPrizeTex[0].TexName, 0u);  // prize 3's picture
  EXPECT_EQ(StaPrizeTex[1].TexName, 0u);  // prize 5 has none here
  EXPECT_FLOAT_EQ(HalfAxisFogFar, 1000);  // fog end 800 + 200
  EXPECT_FLOAT_EQ(HalfAxisFogFar2, 2000);

  // The craft: slots 0..6 by the table, children linked to slot 0.
  t_Fgr* m = Fgr_MVert.fgr;
  // Expected state of one figure slot. w and d are full sizes while the figure keeps half sizes,
  // so 0.25 here stands for gbr.x of 0.125. link is the index in slot 0's pLink that must point at
  // this figure, or -1 for a figure without a parent.
  struct Slot {
    int kind;
    float px, py, pz, w, h, d, bx, by, bz;
    int link;
  };
  const Slot slots[7] = {
      {101, 10, 20, 30, 4, 4, 4.6f, 1, 0.9f, 0.3f, -1},
      {9, -0.7f, 0, -1.75f, 0.25f, 0.5f, 0.5f, 1, 0.25f, 0, 1},
      {9, 0.7f, 0, -1.75f, 0.25f, 0.5f, 0.5f, 0.75f, 0.5f, 0, 2},
      {9, -1.4f, -2.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0.75f, 0.5f, 3},
      {9, 1.4f, -2.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0.25f, 1, 4},
      {0, 0, 5, -6, 0.24f, 0.24f, 0.24f, 0, 0.3f, 1, 5},
      {0, 1, 50, 100, 0.76f, 0.76f, 1.8f, 1, 1, 1, -1},  // at the camera start
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const Slot& s = slots[i];
    const t_Fgr& f = m[i];
    EXPECT_EQ(f.n[n_Fgr__Wrk], s.kind);
    EXPECT_EQ(f.n[n_Fgr_Status], 1);
    EXPECT_EQ(f.n[n_Fgr_Active], 1);
    EXPECT_EQ(f.n[n_Fgr_RenderWay], 1);
    EXPECT_NEAR(f.obb.pos.x, s.px, 1e-5);
    EXPECT_NEAR(f.obb.pos.y, s.py, 1e-5);
    EXPECT_NEAR(f.obb.pos.z, s.pz, 1e-5);
    EXPECT_NEAR(f.obb.gbr.x * 2, s.w, 1e-5);
    EXPECT_NEAR(f.obb.gbr.z * 2, s.d, 1e-5);
    EXPECT_NEAR(f.obb.base.y, s.by, 1e-5);
    // Children are tied both ways: their own pLink[0] leads up to slot 0, and slot 0 holds them at
    // the index given by link. Slots 1 to 5 take this branch.
    if (s.link > 0) {
      EXPECT_EQ(f.pLink[0], &m[0]);
      EXPECT_EQ(m[0].pLink[s.link], &f);
      // The 0.5 radius is demanded of kind 9 children; for slot 5, of kind 0, both sides are the
      // same field.
      EXPECT_FLOAT_EQ(f.nf[nf_Fgr_FreeRadius], s.kind == 9 ? 0.5f : f.nf[nf_Fgr_FreeRadius]);
    } else {
      EXPECT_EQ(f.pLink[0], nullptr);
    }
  }
  EXPECT_EQ(m[0].n[n_Fgr_Mesh], 44);
  EXPECT_EQ(m[0].n[n_Fgr_ZeroVel], 1);
  EXPECT_FLOAT_EQ(m[0].nf[nf_Fgr_RotY], 45);
  EXPECT_FLOAT_EQ(m[0].nf[nf_Fgr_FreeRadius], 1.75f);
  EXPECT_FLOAT_EQ(m[0].nf[nf_Fgr_XShadowGbr], 6);
  EXPECT_FLOAT_EQ(m[0].box.hx, 1.4f);
  EXPECT_FLOAT_EQ(m[0].box.hy, 1);
  // The start fills slots 0 to 6, so the next one has to stay free.
  EXPECT_EQ(m[7].n[n_Fgr_Status], 0);

  // The sun is light 0; the editor autosave wait is the default.
  const t_Svet& sun = masSvetik[0];
  // The description gives the sun as (0, 2, 0); y of 1 shows the unit vector arrived here. A w of
  // 0 makes it a directional light in OpenGL, with no position.
  EXPECT_EQ(sun.range, 0);
  EXPECT_FLOAT_EQ(sun.y, 1);
  EXPECT_FLOAT_EQ(sun.w, 0);
  EXPECT_FLOAT_EQ(sun.diffuse[1], 0.8f);
  EXPECT_FLOAT_EQ(sun.specular[3], 1);
  EXPECT_EQ(GPriv_Ed_AutoSaveOldMinutes, -1);
  EXPECT_EQ(GPriv_Ed_AutoSaveWait, 10000);
  EXPECT_EQ(org2n[org2::Car_PovMinusSpeed], 0);
  EXPECT_EQ(BcgList, 0u);  // FonKind 0 builds no sky box
  // The reader names general.txt in the log when it breaks off part way, so its absence means the
  // description was read through.
  EXPECT_EQ(tmp_.Log().find("general.txt"), std::string::npos);
}

TEST_F(StageStart, FailedStepsAnswerZeroAndKeepThePreviousStage) {
  // One way to spoil a stage: text replaces the given description line, w and h set the picture
  // size, and remove names a file deleted after the stage is written. A line of -1 or a null
  // remove skips that step.
  struct Case {
    const char* label;
    int line;
    std::string text;
    int w, h;
    const char* remove;
  };
  // The picture cases follow the shape rule: kind 1 wants width twice the height, kinds 2 and 3
  // want squares. So 8 x 8 fails for kind 1, 512 x 256 fails for kind 2, and kind 4 fails even
  // with squares.
  const Case cases[] = {
      {"no stage description", -1, "", 8, 4, "general.txt"},
      {"no terrain list", -1, "", 8, 4, "lnd_sbr.txt"},
      {"no picture list", -1, "", 8, 4, "ris_sbr.txt"},
      {"FonKind 4", 6, "4", 8, 8, nullptr},
      {"FonKind 1 with square pictures", 6, "1", 8, 8, nullptr},
      {"FonKind 2 with 512 x 256 pictures", 6, "2", 512, 256, nullptr},
      {"ArenaX 2", 14, "2 0", 8, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // With the slots emptied, the kind found in slot 0 afterwards tells whether this very start
    // got as far as building the craft.
    Fgr_MVert.ClearSlots();
    // Stage 3 is written anew for each case, after which the one file is removed, so the cases do
    // not build on each other's damage.
    Stage(3, c.line, c.text, c.w, c.h);
    if (c.remove) std::remove((std::string("lvl/e3/") + c.remove).c_str());
    Glob_PredLoadedEtap = 2;
    EXPECT_EQ(ArenaStart::_LoadEtapNom(3), 0);
    EXPECT_EQ(ArenV[1].Loaded, 0);
    EXPECT_EQ(Glob_PredLoadedEtap, 2);
    // The special arena is refused only after everything has loaded.
    EXPECT_EQ(Fgr_MVert.fgr[0].n[n_Fgr__Wrk], c.line == 14 ? wrk_MainVert : 0);
  }
  // FonKind 1 with wide pictures and FonKind 3 with square ones start and build the box.
  Stage(4, 6, "1");
  EXPECT_EQ(ArenaStart::_LoadEtapNom(4), 1);
  EXPECT_NE(BcgList, 0u);
  Stage(5, 6, "3", 8, 8);
  EXPECT_EQ(ArenaStart::_LoadEtapNom(5), 1);
  // By now the box has been built twice; this checks that BcgList names a list that really exists
  // and not one deleted during the rebuild.
  EXPECT_EQ(glIsList(BcgList), GL_TRUE);
}

TEST_F(StageStart, ASecondStartResetsTheGameStateAndRenewsTheCameras) {
  Stage(1);
  Stage(2, 18, "5 6 7 camera");
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1);
  const int armour = Count1.Get_General_Armor();
  // From here to the second start the game state is made dirty on purpose, and each change is
  // first shown to have taken effect, so the resets checked later cannot pass by chance.
  Count1.DamagePlayer(wrk_WallOBB, 100, 0);
  EXPECT_LT(Count1.Get_General_Armor(), armour);
  _Game_Sbor::TrySwitchAruj(3);
  EXPECT_NE(Hero_NowAruj, 1);
  HeroSlots_NowMaxKlv = 4;
  EXPECT_EQ(HeroSlots_TryAddStaPrize(3), 1);
  for (int msg : {10, 11, 12}) GameStatBar_OneWaySendSys(msg, 2000);
  EXPECT_GT(GameStatBar_NowIn, 0);
  // rangArmor is the first of the run of ints that ResetAnHeroVars clears.
  HeroV[1].rangArmor = 3;

  // Set between the two starts: 3 minutes must give a wait of 3000, where 0 gave the default
  // 10000.
  org2n[org2::Ed_AutoSaveMinutes] = 3;
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1);
  EXPECT_EQ(Count1.Get_General_Armor(), 800);
  EXPECT_EQ(Hero_NowAruj, 1);
  EXPECT_EQ(HeroSlots_NowMaxKlv, 2);
  for (int s = 1; s <= HeroSlots_Last; ++s) EXPECT_LE(HeroSlots[s].InUse, 0) << s;
  EXPECT_EQ(GameStatBar_NowIn, 0);
  EXPECT_EQ(HeroV[1].rangArmor, 0);
  EXPECT_EQ(GPriv_Ed_AutoSaveWait, 3000);
  // One pair of cameras, renewed at the second stage's camera start.
  ASSERT_NE(Camera1, nullptr);
  ASSERT_NE(CameraShaders, nullptr);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.x, 5);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.z, 7);
  // Slot 6 sits at the camera start, so it must move to the new y of 6 along with the camera.
  EXPECT_FLOAT_EQ(Fgr_MVert.fgr[6].obb.pos.y, 6);
  EXPECT_EQ(Glob_PredLoadedEtap, 2);
}

TEST_F(StageStart, TheStagesCollectionsLoadAndTheirLinksAreRebuilt) {
  Stage(1);
  ResetMega();
  Kub.ClearSlots();
  Zon.ClearSlots();
  // Slot 1 is used on purpose: loading fills from slot 0, so a figure found at 0 later must have
  // come from the file.
  t_Fgr& cube = Kub.fgr[1];
  t_Fgr& zone = Zon.fgr[1];
  MakeLive(cube, wrk_Kubik, mV3(5, 0, 5));
  cube.n[n_Fgr_Uchot] = 1;
  MakeLive(zone, wrk_LZon, mV3(-5, 0, -5));
  zone.LinkNorm(1, &cube);
  // The cube needs a non-zero logIndex before it is saved; a raw pointer would mean nothing once
  // the cube comes back in another slot.
  ASSERT_NE(cube.logIndex, 0);
  ASSERT_EQ(Kub._Save_Block(1, ""), 1);
  ASSERT_EQ(Zon._Save_Block(1, ""), 1);
  Kub.ClearSlots();
  Zon.ClearSlots();
  Snar.fgr[2].n[n_Fgr_Status] = 1;  // projectiles do not outlive a start

  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << tmp_.Log();
  // Saved figures come back from slot 0 on.
  EXPECT_EQ(Kub.fgr[0].n[n_Fgr__Wrk], wrk_Kubik);
  EXPECT_EQ(Zon.fgr[0].n[n_Fgr__Wrk], wrk_LZon);
  // The link must lead to the cube's new slot 0, not to slot 1 where it stood when saved.
  EXPECT_EQ(Zon.fgr[0].pLink[1], &Kub.fgr[0]);
  EXPECT_EQ(G_UchotGeneralWasReg, 1);
  EXPECT_EQ(Snar.fgr[2].n[n_Fgr_Status], 0);
  Kub.ClearSlots();
  Zon.ClearSlots();
}

// Damaged collections at a start: the log says what each one gave, and a
// stage left without a victory target says so.
TEST_F(StageStart, DamagedCollectionsAreLoggedByWhatLoaded) {
  namespace fs = std::filesystem;
  Stage(1);
  ResetMega();
  for (Fgr_xLineika* c : {&Kub, &Holm, &Fish}) c->ClearSlots();
  // Ten cubes one file each; the fifth file cut to half, the eighth gone.
  for (int i = 1; i <= 10; ++i) MakeLive(Kub.fgr[i], wrk_Kubik, mV3(float(i), 0, 0));
  ASSERT_EQ(Kub._Save(1, ""), 1);
  // File names count from 0 although the cubes stand in slots 1 to 10, so the fifth file is 4 and
  // the eighth is 7. Half a record is 536 of 1072 bytes.
  fs::resize_file("lvl/e1/kub/4", FgrRecord_Size / 2);
  fs::remove("lvl/e1/kub/7");
  // Six bushes in one block file cut to half: two entries are whole.
  for (int i = 1; i <= 6; ++i) MakeLive(Holm.fgr[i], wrk_KustLug);
  ASSERT_EQ(Holm._Save_Block(1, ""), 1);
  // The whole file is 12 bytes plus six entries. Half of that is 6 bytes plus three entries, which
  // after the 12 leading bytes leaves two whole entries and a third that is 6 bytes short; counted
  // from 0, that is entry 2.
  fs::resize_file("lvl/e1/holm/zaglav.bin", (12 + 6 * FgrBlock_EntrySize) / 2);
  // Three fish points, then random bytes over their file that read as an
  // older form listing 1000 figures.
  for (int i = 1; i <= 3; ++i) {
    MakeLive(Fish.fgr[i], wrk_FishPoint);
    Fish.fgr[i].n[n_Fgr_Uchot] = 1;
  }
  ASSERT_EQ(Fish._Save_Block(1, ""), 1);
  {
    const int words[3] = {-77, 0x5a17c0de, 1000};
    std::ofstream f("lvl/e1/fish/zaglav.bin", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(words), sizeof words);
  }
  // Emptied again so that whatever is live after the start was read from disk.
  for (Fgr_xLineika* c : {&Kub, &Holm, &Fish}) c->ClearSlots();

  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << tmp_.Log();
  const std::string log = tmp_.Log();
  const auto live = [](const Fgr_xLineika& c) {
    int k = 0;
    // capacity is the last valid index, not the count, hence the <=; the 351 slots reported for
    // fish mean a capacity of 350.
    for (int i = 0; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] != 0;
    return k;
  };
  EXPECT_EQ(live(Kub), 8);
  EXPECT_EQ(live(Holm), 2);
  EXPECT_EQ(live(Fish), 0);
  // The fish lines show two limits at work: reading stops at the 351 slots the collection has,
  // while the closing summary still speaks of the 1000 figures listed.
  for (const char* line : {
           "figure file lvl/e1/kub/4 is 536 bytes, a record is 1072; that figure is left out",
           "figure file lvl/e1/kub/7 is missing; that figure is left out",
           "collection kub (lvl/e1/kub/zaglav.bin) is damaged: 8 of the 10 figures it lists load",
           "lvl/e1/holm/zaglav.bin ends inside entry 2 of 6",
           "collection holm (lvl/e1/holm/zaglav.bin) is damaged: 2 of the 6 figures it lists load",
           "lvl/e1/fish/zaglav.bin lists 1000 figures, the collection has 351 slots",
           "lvl/e1/fish: 351 of the 351 figure files listed in zaglav.bin do not load",
           "collection fish (lvl/e1/fish/zaglav.bin) is damaged: 0 of the 1000 figures it lists load",
           "stage 1: no victory target (fish point or fish target) is loaded"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("the stage plays without it"), std::string::npos);
  size_t named = 0;
  // Searching again from p + 1 finds the next mention; of the 351 missing fish files, 8 are named
  // and the other 343 appear only in the total.
  for (size_t p = log.find("figure file lvl/e1/fish/"); p != std::string::npos;
       p = log.find("figure file lvl/e1/fish/", p + 1))
    ++named;
  EXPECT_EQ(named, 8u);  // the rest only counted

  // Whole fish points again: the stage has its targets and no warning.
  for (int i = 1; i <= 3; ++i) {
    MakeLive(Fish.fgr[i], wrk_FishPoint);
    Fish.fgr[i].n[n_Fgr_Uchot] = 1;
  }
  // The folder goes first so that nothing of the overwritten list can mix with the new save.
  fs::remove_all("lvl/e1/fish");
  ASSERT_EQ(Fish._Save_Block(1, ""), 1);
  // The log keeps growing and already holds the warning from the first start, so the search below
  // begins at its present end.
  const size_t before = tmp_.Log().size();
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1);
  EXPECT_EQ(live(Fish), 3);
  EXPECT_EQ(tmp_.Log().find("no victory target", before), std::string::npos);
  for (Fgr_xLineika* c : {&Kub, &Holm, &Fish}) c->ClearSlots();
}

// Faces the current BcgList draws, counted in feedback mode (a quad comes
// back as two triangles).
int BcgFaces() {
  // The buffer has to be given before feedback mode is entered. A triangle takes 11 floats, so the
  // 12 of a full box need 132 and fit easily.
  std::vector<GLfloat> buf(4096);
  glFeedbackBuffer(static_cast<GLsizei>(buf.size()), GL_3D, buf.data());
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-200, 200, -200, 200, -200, 200);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The turn keeps every wall of an axis-aligned box from being seen edge-on, and the wide view
  // volume keeps the box from being clipped into other polygons.
  glRotatef(30, 1, 1, 0);
  glCallList(BcgList);
  // Leaving feedback mode returns the number of floats written. On overflow it is negative, the
  // loop does not run, and the answer is 0 faces.
  const int n = glRenderMode(GL_RENDER);
  int polygons = 0;
  for (int i = 0; i < n;) {
    const int token = static_cast<int>(buf[i]);
    if (token == GL_POLYGON_TOKEN) {
      ++polygons;
      // A polygon record is the token, the vertex count and x, y, z for each vertex: 2 + 3 * 3 =
      // 11 floats for a triangle.
      i += 2 + 3 * static_cast<int>(buf[i + 1]);
    } else {
      ++i;
    }
  }
  return polygons / 2;
}

TEST_F(StageStart, SkyBoxListsHaveFiveWallsAndTheFloorOnlyInTheThird) {
  MakeCurrentPlain();
  ArenaStart::DoListBcg3();
  ASSERT_NE(BcgList, 0u);
  EXPECT_EQ(BcgFaces(), 6);
  const unsigned first = BcgList;
  ArenaStart::DoListBcg1();
  EXPECT_EQ(BcgFaces(), 5);
  // OpenGL may hand the freed name out again, so the old number is valid exactly when the new list
  // has received it.
  EXPECT_EQ(glIsList(first), first == BcgList ? GL_TRUE : GL_FALSE);  // the old list is gone
  ArenaStart::DoListBcg2();
  EXPECT_EQ(BcgFaces(), 5);
  ArenaStart::SetupBcgTex();
  GLint wrap = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  // The usual default is repeat, which would blend opposite picture edges into seams where the
  // walls of the box meet.
  EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
