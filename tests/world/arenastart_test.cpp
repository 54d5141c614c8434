// The stage description reader and the level start's value checks, resets
// and records file, without a GL context.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "app/globals.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/pix.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/stage_fixture.h"
#include "world/world_test_util.h"

namespace {

// Feeds stage descriptions to ArenaStart::Arena_ReadGeneral and calls the other steps of a level
// start one at a time, checking the globals they write. Read() joins the given lines into
// general.txt in a temporary folder and returns the reader's answer, 1 or 0. The reader stores
// most values as written, and checks such as ProverArenaZna and TimeZna correct or refuse them
// afterwards, so tests call those separately. SetUp resets ArenV[1] after saving it and numbers
// the stage 7; TearDown frees the grass patches and restores what was saved.
class StageDesc : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Enter();
    saved_ = ArenV[1];
    ArenV[1].SbrosZna();
    // The reader's failure message names the stage, and the log checks look for this number.
    ArenV[1].EtapNom = 7;
  }
  void TearDown() override {
    GrassPiv_ResetPreStartEtap();
    ArenV[1] = saved_;
    org2n[org2::EngText] = 0;
    tmp_.Leave();
  }
  int Read(const std::vector<std::string>& lines, const char* eol = "\n") {
    imgfx::WriteText("general.txt", stagefx::Join(lines, eol));
    return ArenaStart::Arena_ReadGeneral("general.txt");
  }
  imgfx::TempDirTest tmp_;
  Arena_vars saved_;
};

TEST_F(StageDesc, EveryLineGoesToItsPlace) {
  // Read with carriage returns before the line feeds, so they must not leak into the values; the
  // other tests use plain line feeds.
  ASSERT_EQ(Read(stagefx::GeneralLines(), "\r\n"), 1);
  const Arena_vars& a = ArenV[1];
  EXPECT_EQ(a.TimeReserv, 600000);
  EXPECT_EQ(a.TimeLeft, 300000);
  // The six options are kept twice, in the Arena_ globals and in the stage variables, and both
  // copies must agree with the file.
  const int opts[6] = {Arena_NaviOn, Arena_NaviLock, Arena_AntiOn,
                       Arena_AntiLock, Arena_VragiOn, Arena_VragiLock};
  const int copy[6] = {a.NaviOn, a.NaviLock, a.AntiOn, a.AntiLock, a.VragiOn, a.VragiLock};
  const int want[6] = {1, 0, 0, 1, 1, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(opts[i], want[i]) << i;
    EXPECT_EQ(copy[i], want[i]) << i;
  }
  EXPECT_EQ(a.FonKind, 0);
  // Three digits folded into one number: 3 + 4 * 10 + 5 * 100 = 543, so two values swapped between
  // the fields would show.
  EXPECT_EQ(a.ReservA + a.ReservB * 10 + a.ReservC * 100, 543);
  EXPECT_FLOAT_EQ(a.StartPos[2], 30);
  EXPECT_FLOAT_EQ(a.StartYaw, 45);
  // Both bunker boxes share the centre; half sizes are absolute.
  EXPECT_FLOAT_EQ(G_BunkerBox.z, -100);
  EXPECT_FLOAT_EQ(G_BunkerBoxBig.x, 100);
  EXPECT_FLOAT_EQ(G_BunkerBox.hx, 5);
  EXPECT_FLOAT_EQ(G_BunkerBoxBig.hx, 5);
  EXPECT_FLOAT_EQ(G_BunkerBoxBig.hz, 14);
  EXPECT_FLOAT_EQ(a.FogClr[2], 0.7f);
  EXPECT_FLOAT_EQ(a.SkyClr[0], 0.1f);
  EXPECT_EQ(org2n[org2::FogDejCase], 11);
  EXPECT_EQ(org2n[org2::FogDejFar], 800);
  // The camera is renewed at its start as soon as line 19 is read.
  ASSERT_NE(Camera1, nullptr);
  ASSERT_NE(CameraShaders, nullptr);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.x, 1);
  // The camera stands at z 100 and looks at a point one unit nearer to zero, hence 99.
  EXPECT_FLOAT_EQ(Camera1->m_vView.z, 99);
  // The second camera is created along with the first but not moved to the start, whose y is 50.
  EXPECT_FLOAT_EQ(CameraShaders->m_vPosition.y, 0);
  EXPECT_FLOAT_EQ(Glob_KameraOptimBox.y, 50);
  EXPECT_FLOAT_EQ(Glob_KameraOptimBox.hy, 650);
  EXPECT_FLOAT_EQ(a.ReservE, 2.0f);
  EXPECT_EQ(a.PrizeMedal[0] + a.PrizeMedal[1] + a.PrizeMedal[2], 14);
  // The nine sky settings lie one after another in org2n, from index 62 to 70.
  const int sky[9] = {2, 1, 7, 0, -1, 0, 0, 3, -1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(org2n[62 + i], sky[i]) << 62 + i;
  for (int k = 0; k < 8; ++k)
    for (int j = 0; j < 4; ++j) {
      // Four lines fill the sprite pictures: j of 0 and 1 go to tex1, 2 and 3 to tex2. For k = 3
      // and j = 2 the place is tex2[0] and the value 3 + 10 * 2 = 23.
      const short* t = j < 2 ? MuS.Spr[k].tex1 : MuS.Spr[k].tex2;
      EXPECT_EQ(t[j % 2], k + 10 * j) << k << " " << j;
    }
  EXPECT_EQ(GrassKamni_Tex2N, 11);
  EXPECT_EQ(GrassKust_Tex1N, 12);
  EXPECT_EQ(a.MonolitOn, 1);
  EXPECT_FLOAT_EQ(a.MonolitZMin, -400);
  EXPECT_FLOAT_EQ(a.TopY, 600);
  EXPECT_FLOAT_EQ(a.SlopeNormY, 0.6f);
  EXPECT_FLOAT_EQ(a.CloudDY, 20);
  // Sun (0, 2, 0) is stored as a unit vector.
  EXPECT_FLOAT_EQ(GlobVector_ViewToSun.x, 0);
  EXPECT_FLOAT_EQ(GlobVector_ViewToSun.y, 1);
  EXPECT_FLOAT_EQ(a.SunDiffuse[2], 0.7f);
  EXPECT_FLOAT_EQ(a.SunSpecular[0], 0.2f);
  // Patches 0..2 set up as 100 x 100 stone patches, filled by their type; 3 free.
  const int kinds[4] = {1, 1, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GrassPiv[i].Kind, kinds[i]) << i;
  EXPECT_EQ(GrassPiv[1].Edge, 100);
  EXPECT_FLOAT_EQ(GrassPiv[1].Half, 40);
  EXPECT_FLOAT_EQ(GrassPiv[1].Pos.z, -10);
  // What a cell holds is picked while the patch is filled, so the test checks the range 0 to 8 and
  // not exact values.
  for (int c = 0; c < GrassPiv[2].CellKlv; ++c)  // patch 2's type: stones
    EXPECT_TRUE(GrassPiv[2].Cells[c] <= 8) << c;
}

TEST_F(StageDesc, CommentsAreSkippedAndAShortLineTakesTheRestFromTheNext) {
  std::vector<std::string> l = stagefx::GeneralLines();
  l[9] = "10 20";                    // start: only two values here
  // The third start value comes from this line, and the 99 after it is dropped: the yaw is still
  // read from the line that follows, which is why 45 is expected below.
  l.insert(l.begin() + 10, "30 99 the third, then skipped");
  // Index 2 lies before the inserted line, so it still means TimeLeft. Leading blanks and the tabs
  // before the comment must not disturb the number.
  l[2] = "  -5\t\tTimeLeft, blanks first";
  ASSERT_EQ(Read(l), 1);
  EXPECT_FLOAT_EQ(ArenV[1].StartPos[0], 10);
  EXPECT_FLOAT_EQ(ArenV[1].StartPos[1], 20);
  EXPECT_FLOAT_EQ(ArenV[1].StartPos[2], 30);
  EXPECT_FLOAT_EQ(ArenV[1].StartYaw, 45);
  // A value from much further down shows that the extra line did not shift the rest of the
  // description.
  EXPECT_FLOAT_EQ(ArenV[1].SunDiffuse[1], 0.8f);
  // The reader stores times as read; the value check clamps them.
  EXPECT_EQ(ArenV[1].TimeLeft, -5);
  ArenV[1].TimeZna();
  // A negative time is replaced by the value 1800000, not raised to 0.
  EXPECT_EQ(ArenV[1].TimeLeft, 1800000);
}

TEST_F(StageDesc, ReservEIsRaisedTo1Point1) {
  // Values under 1.1 come up to it, negative ones included, and larger ones stay: 0.7 and -3 give
  // 1.1, while 2.0 is kept.
  const char* in[] = {"0.7", "1.1", "2.0", "-3"};
  const float want[] = {1.1f, 1.1f, 2.0f, 1.1f};
  for (int i = 0; i < 4; ++i) {
    std::vector<std::string> l = stagefx::GeneralLines();
    l[19] = in[i];
    ASSERT_EQ(Read(l), 1) << in[i];
    EXPECT_FLOAT_EQ(ArenV[1].ReservE, want[i]) << in[i];
  }
}

TEST_F(StageDesc, AShortFileFailsNamingTheStageAfterSettingUpThePatchesItHad) {
  std::vector<std::string> l = stagefx::GeneralLines();
  // One line short of the full 49. The patches come before the missing line, so they are already
  // set up when the reader gives up; a caller that gets 0 still has them to free.
  l.pop_back();  // 48 lines
  EXPECT_EQ(Read(l), 0);
  const int kinds[4] = {1, 1, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GrassPiv[i].Kind, kinds[i]) << i;
  // The message is compared as raw bytes, so the escapes keep the check independent of the
  // encoding this source is saved in.
  EXPECT_NE(tmp_.Log().find("\n... \xED\xE5-\xE4\xEE\xF7\xE8\xF2\xE0\xED lvl 7  general.txt\n"),
            std::string::npos)
      << tmp_.Log();
}

TEST_F(StageDesc, RefusalsOfTheFileAndItsValues) {
  EXPECT_EQ(ArenaStart::Arena_ReadGeneral("missing.txt"), 0);
  imgfx::WriteText("empty.txt", "");
  // A missing file and an empty one are refused without a message, unlike a description that
  // breaks off part way.
  EXPECT_EQ(ArenaStart::Arena_ReadGeneral("empty.txt"), 0);
  EXPECT_EQ(tmp_.Log().find("general.txt"), std::string::npos);  // nothing logged
  // Text where a number belongs: no later value is read, the failure is logged.
  std::vector<std::string> l = stagefx::GeneralLines();
  l[10] = "north";
  EXPECT_EQ(Read(l), 0);
  EXPECT_FLOAT_EQ(ArenV[1].StartYaw, 0);
  EXPECT_EQ(ArenV[1].PrizeMedal[0], 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GrassPiv[i].Kind, 0) << i;
  EXPECT_NE(tmp_.Log().find("lvl 7  general.txt"), std::string::npos);
}

TEST_F(StageDesc, StoneTypeZeroFreesAPatchInUse) {
  ASSERT_EQ(GrassPiv[2].Init(1, 10, mV3(0, 0, 0), 5), 1);
  // Taken after Init, so the count already includes patch 2's own cells; it is the base for the
  // sum checked at the end.
  const int cells = GlobKontrol_GrassByteKlv;
  std::vector<std::string> l = stagefx::GeneralLines();
  // The first number is the stone type of patch 2. Zero frees the patch, whatever the other four
  // numbers say.
  l[47] = "0 1 2 3 4";
  ASSERT_EQ(Read(l), 1);
  EXPECT_EQ(GrassPiv[2].Kind, 0);
  EXPECT_EQ(GrassPiv[2].Cells, nullptr);
  // Freeing does not lower the stage's count; patches 0 and 1 add theirs.
  EXPECT_EQ(GlobKontrol_GrassByteKlv, cells + 2 * 10000);
}

TEST_F(StageDesc, ValueChecksClampHeightsWallsSlopeAndPrizes) {
  Arena_vars& a = ArenV[1];
  struct Heights {
    float damage, slope, top, wantDamage, wantSlope, wantTop;
  };
  // The damage height is checked again after the slope floor is lowered.
  const Heights hs[] = {{50, 40, -5, -50, 0, 10},
                        {5, 40, 10, -90, 0, 10},
                        {-200, 100, 900, -200, 100, 900},
                        {99.5f, 100, 900, 10, 100, 900}};
  for (const Heights& h : hs) {
    a.SbrosZna();
    a.DamageY = h.damage;
    a.SlopeFloorY = h.slope;
    a.TopY = h.top;
    ASSERT_EQ(ArenaStart::ProverArenaZna(), 1);
    EXPECT_FLOAT_EQ(a.DamageY, h.wantDamage) << h.damage;
    EXPECT_FLOAT_EQ(a.SlopeFloorY, h.wantSlope) << h.damage;
    EXPECT_FLOAT_EQ(a.TopY, h.wantTop) << h.damage;
  }
  struct Walls {
    float xmax, zmax;
    int on;
  };
  // Both spans start at 10, and the walls stay on when each is at least 1 long: 11 - 10 is enough,
  // while 10.5 - 10 or 10.9 - 10 on either axis switches them off.
  const Walls ws[] = {{10.5f, 100, 0}, {11, 100, 1}, {11, 10.9f, 0}};
  for (const Walls& w : ws) {
    a.SbrosZna();
    a.MonolitOn = 1;
    a.MonolitXMin = a.MonolitZMin = 10;
    a.MonolitXMax = w.xmax;
    a.MonolitZMax = w.zmax;
    ASSERT_EQ(ArenaStart::ProverArenaZna(), 1);
    EXPECT_EQ(a.MonolitOn, w.on) << w.xmax << " " << w.zmax;
  }
  // The slope limit is held between 0.1 and 0.9; a value inside that range passes unchanged.
  const float slope[][2] = {{0.05f, 0.1f}, {0.95f, 0.9f}, {0.3f, 0.3f}};
  for (const auto& s : slope) {
    a.SbrosZna();
    a.SlopeNormY = s[0];
    ASSERT_EQ(ArenaStart::ProverArenaZna(), 1);
    EXPECT_FLOAT_EQ(a.SlopeNormY, s[1]);
  }
  // Prize ids the stage may not give become 0; their picture names end in 0.
  a.SbrosZna();
  a.PrizeMedal[0] = 4;
  a.PrizeMedal[1] = 15;
  a.PrizeMedal[2] = 20;
  ASSERT_EQ(ArenaStart::ProverArenaZna(), 1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(a.PrizeMedal[s], 0);
    EXPECT_EQ(ArenaStart::StaPrizeTex_GetName(s), "menu/sta-prize/loc/0.tga");
    EXPECT_EQ(StaPrizeTex[s].TexName, 0u);  // the picture is missing here
  }
  // 17 is a prize the stage may give, so it survives into the picture name, and EngText switches
  // the folder from loc to eng.
  a.PrizeMedal[1] = 17;
  org2n[org2::EngText] = 1;
  EXPECT_EQ(ArenaStart::StaPrizeTex_GetName(1), "menu/sta-prize/eng/17.tga");
  // Slots outside 0 to 2 answer with picture 0 instead of reading past the three prizes.
  EXPECT_EQ(ArenaStart::StaPrizeTex_GetName(3), "menu/sta-prize/eng/0.tga");
  EXPECT_EQ(ArenaStart::StaPrizeTex_GetName(-1), "menu/sta-prize/eng/0.tga");
  for (int id = -1; id <= 21; ++id) {
    // Prizes run from 3 to 19 with 4 and 15 left out; the loop goes beyond both ends to pin the
    // borders.
    const bool ok = id >= 3 && id <= 19 && id != 4 && id != 15;
    EXPECT_EQ(ArenaStart::StaPrizeMedalOtbor(id), ok ? 1 : 0) << id;
  }
  for (int c = -1; c <= 3; ++c) EXPECT_EQ(ArenaStart::StartArenaX(c), c == 1 ? 1 : 0) << c;
}

TEST_F(StageDesc, BackgroundPicturesMustFitTheBackgroundKind) {
  // Group 1 pictures 0..3 by size, without textures.
  struct Case {
    int fonKind;
    int w[4], h[4];
    int ok;
  };
  // Kind 0 takes pictures that kind 1 would refuse. For kinds 1 to 3 a single wrong picture among
  // the four is enough: the third for kind 1, the first for kind 3, the last for kind 2. Kinds 4
  // and -1 are refused even with squares.
  const Case cases[] = {
      {0, {4, 4, 4, 4}, {4, 4, 4, 4}, 1},     {1, {8, 8, 8, 8}, {4, 4, 4, 4}, 1},
      {1, {8, 8, 4, 8}, {4, 4, 4, 4}, 0},     {2, {4, 4, 4, 4}, {4, 4, 4, 4}, 1},
      {3, {512, 4, 4, 4}, {256, 4, 4, 4}, 0}, {2, {4, 4, 4, 8}, {4, 4, 4, 4}, 0},
      {4, {4, 4, 4, 4}, {4, 4, 4, 4}, 0},     {-1, {4, 4, 4, 4}, {4, 4, 4, 4}, 0},
  };
  gr_Pix_Sbros(1);
  gr_Pix[1] = new Pix_[6];
  // This holds the last index, not the count, so six pictures give 5.
  gr_Pix_Last[1] = 5;
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      gr_Pix[1][i].Width = static_cast<short>(c.w[i]);
      gr_Pix[1][i].Height = static_cast<short>(c.h[i]);
    }
    // The reset has to come before FonKind is set, or it would wipe the kind under test.
    ArenV[1].SbrosZna();
    ArenV[1].FonKind = c.fonKind;
    EXPECT_EQ(ArenaStart::ProverArenaZna(), c.ok) << c.fonKind;
  }
  gr_Pix_Sbros(1);
  ArenV[1].FonKind = 1;  // kind 1 without the pictures refuses
  EXPECT_EQ(ArenaStart::ProverArenaZna(), 0);
}

TEST_F(StageDesc, PrizeSlotCountForTheNextStage) {
  struct Case {
    // n is the stage about to start and pred the one loaded before it. carry says whether extra
    // slots may move on, slotUp how many were gained, now is the present slot count and want the
    // count afterwards.
    int n, pred, carry, slotUp, now, want;
  };
  // The results fit taking 3 off the present count and adding the carried slot-ups: 5 - 3 + 1 = 3
  // and 5 - 3 + 2 = 4. With 3 slots, 3 - 3 + 1 = 1 falls under the minimum of 2.
  const Case cases[] = {
      {5, 5, 1, 1, 5, 2},  // the same stage again: the slot-up is dropped first
      {6, 5, 1, 1, 5, 3},  {6, 5, 1, 2, 5, 4}, {6, 5, 1, 0, 5, 2},
      {6, 5, 0, 1, 5, 2},  {6, 5, 1, 1, 3, 2},  // 1 is raised to 2
  };
  const int savedPred = Glob_PredLoadedEtap;
  for (const Case& c : cases) {
    Glob_PredLoadedEtap = c.pred;
    MayTakeMedalExtraSlotToNextEtap = c.carry;
    LastArena_KlvMedalSlotUp = c.slotUp;
    HeroSlots_NowMaxKlv = c.now;
    ArenaStart::LoadEtap_preFinalSet(c.n);
    EXPECT_EQ(HeroSlots_NowMaxKlv, c.want) << c.n << c.carry << c.slotUp << c.now;
    // The gain and the permission are both used up by the call, so a second start cannot add the
    // same slots again.
    EXPECT_EQ(LastArena_KlvMedalSlotUp, 0);
    EXPECT_EQ(MayTakeMedalExtraSlotToNextEtap, 0);
  }
  EXPECT_EQ(org2n[org2::Msg_SimpleKubs], 1);
  EXPECT_EQ(GLob_InputNamePredPauza, 1950);
  EXPECT_EQ(GLob_InputNameActive, 1);
  EXPECT_EQ(GameResultFon_Part, 1);
  // The fixture does not save this number, so the test puts it back itself.
  Glob_PredLoadedEtap = savedPred;
}

TEST_F(StageDesc, PreLoadResetSetsItsValueTable) {
  int* zeroed[] = {&Need_BurningGrom, &GlobPriv_NeedNewGromBall, &Msg_3Minute, &Msg_1Minute,
                   &Vznos_Nakop, &Vznos_SumPred, &Vznos_LastColor, &Vznos_Target,
                   &Vznos_HalfPrib, &Glob_MotorTempera, &Glob_Race1ClearLapBonusFaza,
                   &First5_PushkaCount, &First5_WarFlyCount, &GrassKustErrInfo,
                   &GrassRockErrInfo, &Glob_OneMoreRangStarFlash,
                   &Glob_OneMoreRangStarFlashExtra, &Glob_FirstFruBug, &Glob_FinTablePlace};
  // 77 is a marker that the reset has to overwrite; without it a variable that was 0 already would
  // pass unnoticed.
  for (int* p : zeroed) *p = 77;
  orgFn[orgF::Ed_PosOldPlusY] = 3;
  struct Reserve {
    int before, after;
  };
  // The reset takes 5 off the reserve points and stops at 0: 6 leaves 1, 5 leaves 0, and 0 stays
  // 0.
  for (const Reserve r : {Reserve{6, 1}, Reserve{5, 0}, Reserve{0, 0}}) {
    Glob_Captain_ReservSkilPoints = r.before;
    ArenaStart::preLoadResetSbor();
    EXPECT_EQ(Glob_Captain_ReservSkilPoints, r.after) << r.before;
  }
  for (int* p : zeroed) EXPECT_EQ(*p, 0) << (p - zeroed[0]);
  EXPECT_EQ(Game_PausePriemKmd, 3000);
  EXPECT_EQ(Game_TimeStartMesto, 1200);
  EXPECT_EQ(GameToMenu_FirstFrmResult, 1);
  EXPECT_EQ(Vznos_NeedNakop, 1);
  EXPECT_EQ(Glob_CaptainRang, 2);
  EXPECT_EQ(Glob_MotorTemperaMnoj, 9);
  EXPECT_EQ(Glob_Race1ClearLapBonus, 50);
  EXPECT_EQ(Glob_NewVrag1Wait, 50234);
  EXPECT_FLOAT_EQ(orgFn[orgF::Ed_PosOldPlusY], 0);
}

TEST_F(StageDesc, HeroResetClearsTheRanksFlagsAndCommandsOnly) {
  Hero_vars h;
  h.gravi = 0.25f;
  h.kph = 120;
  h.pos = mV3(1, 2, 3);
  // Reads the 17 ints from rangArmor on as one run, so this test depends on the field order of
  // Hero_vars; a field put in between would shift what is checked.
  int* first = &h.rangArmor;
  for (int i = 0; i < 17; ++i) first[i] = i + 1;
  // Fills the bytes between gravi and kph with a pattern, so that the zero found there later is
  // the work of the reset.
  std::memset(reinterpret_cast<char*>(&h.gravi) + sizeof h.gravi, 0x5A,
              reinterpret_cast<char*>(&h.kph) - reinterpret_cast<char*>(&h.gravi) - sizeof h.gravi);
  ArenaStart::ResetAnHeroVars(&h);
  // A null pointer must be accepted and change nothing.
  ArenaStart::ResetAnHeroVars(nullptr);
  // gravi and pos lie outside what is cleared and keep their values, while kph goes to 0.
  EXPECT_FLOAT_EQ(h.gravi, 0.25f);
  EXPECT_FLOAT_EQ(h.kph, 0);
  EXPECT_FLOAT_EQ(h.pos.z, 3);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(first[i], 0) << i;
  const int* reserved = reinterpret_cast<const int*>(reinterpret_cast<char*>(&h.gravi) + sizeof h.gravi);
  EXPECT_EQ(*reserved, 0);
}

TEST_F(StageDesc, LevelOptionsGoIntoBytes8To31OfTheRecordsFile) {
  imgfx::Bytes old(40);
  // Old bytes run from 200 to 239, unlike the small option values, so a byte written in the wrong
  // place stands out.
  for (int i = 0; i < 40; ++i) old[i] = static_cast<unsigned char>(200 + i % 50);
  imgfx::WriteFile("rec.bin", old);
  Arena_NaviOn = 1;
  Arena_NaviLock = 2;
  Arena_AntiOn = 3;
  Arena_AntiLock = 4;
  Arena_VragiOn = 5;
  // A negative option is stored as its 32-bit pattern, read back below as 0xFFFFFFFF.
  Arena_VragiLock = -1;
  ASSERT_EQ(ArenaStart::WriteGalochki("rec.bin"), 1);
  const imgfx::Bytes b = imgfx::ReadFile("rec.bin");
  ASSERT_EQ(b.size(), 40u);
  // Six options of 4 bytes fill 8 to 31, so the 8 bytes on either side must stay as they were and
  // the file must keep its 40 bytes.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b[i], old[i]);
  for (int i = 32; i < 40; ++i) EXPECT_EQ(b[i], old[i]);
  EXPECT_EQ(imgfx::U32(b, 8), 1u);
  // The fifth option lies at 8 + 4 * 4 = 24.
  EXPECT_EQ(imgfx::U32(b, 24), 5u);
  EXPECT_EQ(imgfx::U32(b, 28), 0xFFFFFFFFu);
  // The backup beside the file must hold its content from before the write.
  EXPECT_EQ(imgfx::ReadFile("rec.bin_bak"), old);
  EXPECT_EQ(ArenaStart::WriteGalochki("no/such/folder/rec.bin"), 0);
  // A missing file is not made: it would stay a stub when the write fails.
  EXPECT_EQ(ArenaStart::WriteGalochki("fresh.bin"), 0);
  EXPECT_FALSE(std::ifstream("fresh.bin").good());
  // The options are globals that TearDown does not touch, so they are cleared here for the tests
  // that follow.
  Arena_NaviOn = Arena_NaviLock = Arena_AntiOn = Arena_AntiLock = Arena_VragiOn =
      Arena_VragiLock = 0;
}

}  // namespace
