// Cube pickups: takes by kind, mutation, spring and harvest cycles, the
// falling star and a drive through a row of cubes.
#include <AL/al.h>

#include "sim_fixture.h"
#include "sim_sound.h"

namespace {

using simfx::Live;
using simfx::SimWorld;

// Every test starts with 1000 armour, no remembered colour and no mutation wait running, so a
// change it sees comes from its own cubes.
class Cubes : public SimWorld {
 protected:
  // The base fixture is set up first, so the values written here are the ones a test starts from.
  void SetUp() override {
    SimWorld::SetUp();
    org2n[org2::Medal_Plus] = 0;
    org2n[org2::Medal_Kub_FastCure] = 0;
    org2n[org2::Hero_NoDamage] = 0;
    Glob_KubLastColorForUniK = 0;
    Glob_Kub_AnMutantWait = 0;
    Count1.General_Armor = 1000;
  }
  // Both globals outlive the fixture object. Left set, a remembered colour or a running wait would
  // leak into the next test.
  void TearDown() override {
    Glob_KubLastColorForUniK = 0;
    Glob_Kub_AnMutantWait = 0;
    SimWorld::TearDown();
  }
  // A live cube of the kind and colour in slot `slot` of Kub, far from the craft.
  t_Fgr& Cube(int kind, int colour, int slot = 1, const mV3& p = mV3(0, 5, 300)) {
    t_Fgr& c = Live(Kub, slot, kind, p, 2, 2, 2);
    // n[28] holds the colour, counted from 1.
    c.n[28] = colour;
    Kub_SetColors(&c, colour);
    // This is the size of a normal cube; the mutation test expects it to have shrunk to 1.5.
    c.nf[nf_Fgr_FreeRadius] = 2.5f;
    return c;
  }
  // Colours count from 1 and Energ from 0, so colour 3 reads Energ[2]. Passing 0 would read before
  // the array.
  int Energy(int colour) const { return Count1.Energ[colour - 1]; }
  int EnergySum() const { return Energy(1) + Energy(2) + Energy(3) + Energy(4); }
};

TEST_F(Cubes, ARandomCubePaysTheColourItTurnsInto) {
  for (int old = 1; old <= 4; ++old) {
    // Clears the counters on each pass; otherwise the second colour would find two cubes scored
    // instead of one.
    Count1.ResetAll();
    t_Fgr& c = Cube(wrk_Kubik_Rnd, old);
    c.n[42] = 1;  // one more life: the slot stays
    c.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
    FgrUpd_Sbor::KubikRnd(&c);
    // The take picks the new colour at random, so it is read back from the cube and the expected
    // energy is looked up by it.
    const int now = c.n[28];
    ASSERT_GE(now, 1);
    ASSERT_LE(now, 4);
    EXPECT_GT(Energy(now), 0) << old << "->" << now;
    // The total equals this one colour's energy, so the other three were paid nothing.
    EXPECT_EQ(EnergySum(), Energy(now));
    EXPECT_EQ(Count1.KubScores, 1);
    // A taken cube is worth 9 here; two make 18 and five make 45 in the tests below.
    EXPECT_EQ(Count1.RecScores, 9);
    // The spare life is used up: the slot stays occupied but inactive. With n[42] at 0 the take
    // frees the slot instead, as the mutant test shows.
    EXPECT_EQ(c.n[n_Fgr_Status], 1);
    EXPECT_EQ(c.n[n_Fgr_Active], 0);
    EXPECT_EQ(c.n[42], 0);
  }
}

TEST_F(Cubes, AMutantTakeCostsArmourAndGivesAColourlessCube) {
  t_Fgr& c = Cube(wrk_Kubik, 2);
  c.n[29] = 5000;  // mutant
  c.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kubik(&c);
  EXPECT_LT(Count1.General_Armor, 1000);
  EXPECT_EQ(Count1.KubScores, 1);
  // A mutant still counts as a taken cube and adds its 9 points, but no colour gains energy.
  EXPECT_EQ(EnergySum(), 0);
  EXPECT_EQ(Count1.RecScores, 9);
  EXPECT_EQ(c.n[n_Fgr_Status], 0) << "no lives left: the slot is freed";
  // A plain take pays the colour; a shot only destroys.
  Count1.ResetAll();
  t_Fgr& d = Cube(wrk_Kubik, 3, 2);
  d.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kubik(&d);
  EXPECT_GT(Energy(3), 0);
  t_Fgr& e = Cube(wrk_Kubik, 3, 3);
  e.n[n_Fgr_CDWith_Wrk] = wrk_Snar;
  FgrUpd_Sbor::Kubik(&e);
  EXPECT_EQ(e.n[n_Fgr_Status], 0);
  // Still 1 from the plain take before it: the shot freed the slot without counting a cube.
  EXPECT_EQ(Count1.KubScores, 1);
}

TEST_F(Cubes, OneMutationStartsPer2100MsInTheWholeStage) {
  for (int i = 1; i <= 40; ++i) Cube(wrk_Kubik, 1 + i % 4, i, mV3(i * 10.0f, 5, 400));
  // After each frame the shared wait moves towards zero by the frame time, which lets the next
  // mutation start.
  afterFrame = [] { zn::ToZero(Glob_Kub_AnMutantWait, gFrameTime); };
  // Counts cubes that are changing (n[30]) or already mutant (n[29]). Using both keeps a cube
  // counted when it passes from one state to the other, so the total rises only on a new start.
  auto started = [] {
    int k = 0;
    for (int i = 1; i <= 40; ++i) k += Kub.fgr[i].n[30] > 0 || Kub.fgr[i].n[29] > 0;
    return k;
  };
  std::vector<int> startFrames;
  int last = 0;
  t_Fgr* first = nullptr;
  for (int frame = 1; frame <= 400; ++frame) {
    Frame();
    const int now = started();
    // At most one start per frame, so each rise recorded below stands for exactly one cube.
    ASSERT_LE(now - last, 1) << "frame " << frame;
    if (now > last) startFrames.push_back(frame);
    // Remembers only the first cube seen changing; the null check in the condition ends the search
    // for good.
    for (int i = 1; i <= 40 && first == nullptr; ++i)
      if (Kub.fgr[i].n[30] > 0) first = &Kub.fgr[i];
    last = now;
  }
  // Three starts give two gaps to measure. At 20 ms a frame the run lasts 8 s, room for three
  // waits of 2.1 s.
  ASSERT_GE(startFrames.size(), 3u);
  for (size_t i = 1; i < startFrames.size(); ++i)
    EXPECT_GE((startFrames[i] - startFrames[i - 1]) * frameMs, 2100);
  // The first changing cube turned mutant after 1380 ms, smaller, for 18..33 s.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->n[30], 0);
  // The shortest mutant life less the whole 8 s run, so the bound holds however early the cube
  // turned.
  EXPECT_GT(first->n[29], 18000 - 8000);
  EXPECT_FLOAT_EQ(first->nf[nf_Fgr_FreeRadius], 1.5f);
}

TEST_F(Cubes, AFallingStarOwnsOneLoopingSoundAndFreesItOnLanding) {
  simfx::SimSound sound;
  ASSERT_EQ(sound.Start(dir.File("").substr(0, dir.File("").size() - 1), true), 1) << Log();
  FlatGround();
  t_Fgr& c = Cube(wrk_Kubik, 1, 1, mV3(0, 80, 40));
  // Nonzero while the star is falling; the loop below waits for it to return to 0.
  c.n[38] = 1;
  // -1 means no sound slot is held, and the field must be back at -1 after landing.
  c.n[n_Fgr_ZvKan] = -1;
  Frame();
  const int slot = c.n[n_Fgr_ZvKan];
  ASSERT_GE(slot, 0);
  int frames = 0, maxPlaying = 0;
  while (c.n[38] != 0 && ++frames < 400) {
    // Checked before the frame runs, so the frame that lands and gives the slot back is not
    // compared.
    EXPECT_EQ(c.n[n_Fgr_ZvKan], slot);
    Frame();
    int playing = 0;
    // Looks through the whole pool, last index included, so a second source started by mistake
    // would show up as 2.
    for (int i = 0; i <= ZSrcMainKot_Last; ++i) playing += ZSrc_IsPlaying(ZSrcMainKot[i]);
    maxPlaying = std::max(maxPlaying, playing);
  }
  // The frame limit stops a star that never lands from hanging the test; it fails here instead.
  ASSERT_LT(frames, 400) << "it landed";
  EXPECT_EQ(maxPlaying, 1);
  EXPECT_EQ(c.n[n_Fgr_ZvKan], -1);
  // Uses the index saved earlier, because the cube's own field is already -1.
  EXPECT_FALSE(ZSrc_IsPlaying(ZSrcMainKot[slot]));
  EXPECT_LT(c.obb.pos.y, 10);
}

TEST_F(Cubes, SpringAndHarvestCycles) {
  // A spring at its fourth step bursts and stays empty.
  t_Fgr& s = Cube(wrk_Kubik_Spring, 2);
  // Three steps are done and the wait in n[32] is spent, so this single call brings the fourth
  // step.
  s.n[30] = 1;
  s.n[29] = 3;
  s.n[32] = 0;
  // Taken just before the call, so only the burst's own smoke figure is counted.
  const int smoke = simfx::SmokeFigures();
  FgrUpd_Sbor::Kub_Spring(&s);
  EXPECT_EQ(s.n[30], 0);
  EXPECT_EQ(simfx::SmokeFigures(), smoke + 1);
  EXPECT_FLOAT_EQ(s.nf[nf_Fgr_StolbH], Glob_KubSpringBaseH);
  // A spring with two cubes pays both at once.
  t_Fgr& s2 = Cube(wrk_Kubik_Spring, 4, 2);
  s2.n[30] = 1;
  s2.n[29] = 2;
  // With this much wait left the spring does not step on during the call; the payment comes from
  // the touch alone.
  s2.n[32] = 50000;
  s2.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kub_Spring(&s2);
  EXPECT_EQ(Count1.KubScores, 2);
  EXPECT_EQ(Count1.RecScores, 18);
  EXPECT_EQ(s2.n[30], 0);

  // A harvest cube touched while growing gives nothing but is cut down.
  Count1.ResetAll();
  t_Fgr& h = Cube(wrk_Kubik_Harvi, 1, 3);
  // Two harvests are left in n[31], and n[32] holds 1000 ms of growth still to run.
  h.n[30] = 1;
  h.n[31] = 2;
  h.n[32] = 1000;
  h.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kub_Harvi(&h);
  EXPECT_EQ(Count1.KubScores, 0);
  EXPECT_EQ(h.n[32], 1000);
  EXPECT_FLOAT_EQ(h.nf[nf_Fgr_StolbH], Glob_KubHarviBaseH);
  // Grown after its wait, then harvested twice until exhausted.
  Frames(1000 / frameMs);
  EXPECT_EQ(h.n[32], 0);
  EXPECT_FLOAT_EQ(h.nf[nf_Fgr_StolbH], 2.2f);
  h.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kub_Harvi(&h);
  EXPECT_EQ(Count1.KubScores, 1);
  EXPECT_EQ(h.n[32], 50000) << "red regrows in 50 s";
  // Skips the regrowth by hand; waiting 50 s would take 2500 frames.
  h.n[32] = 0;
  h.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::Kub_Harvi(&h);
  EXPECT_EQ(Count1.KubScores, 2);
  // The second harvest used up the last of the two, so the cube is finished instead of regrowing.
  EXPECT_EQ(h.n[30], 0);

  struct Wait {
    int colour, ms;
  } waits[] = {{1, 50000}, {2, 40000}, {3, 70000}, {4, 60000}, {6, 90000}, {50, 120000}, {9, 60000}};
  for (const Wait& w : waits) {
    // Only the colour changes between rows; the figure stays a harvest cube, which the lookup also
    // depends on.
    h.n[28] = w.colour;
    EXPECT_EQ(FgrUpd_Sbor::GetHarviMainWaitFromClr(&h), w.ms) << w.colour;
  }
  // Colour 9 is still set and gave 60000 just before, so the 0 comes from the kind alone.
  h.n[n_Fgr__Wrk] = wrk_Kubik;
  EXPECT_EQ(FgrUpd_Sbor::GetHarviMainWaitFromClr(&h), 0);
}

TEST_F(Cubes, AUniversalCubeRepeatsTheLastColourOrVanishes) {
  // No colour is remembered yet, so the touch pays nothing and the cube is simply removed.
  t_Fgr& u = Cube(wrk_Kubik_UniK, 1);
  u.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::KubikUniK(&u);
  EXPECT_EQ(Count1.KubScores, 0);
  EXPECT_EQ(u.n[n_Fgr_Status], 0);
  Glob_KubLastColorForUniK = 3;
  // Its own colour is 1, so finding 3 in n[28] afterwards proves that it came from the remembered
  // one.
  t_Fgr& v = Cube(wrk_Kubik_UniK, 1, 2);
  v.n[n_Fgr_CDWith_Wrk] = wrk_MainVert;
  FgrUpd_Sbor::KubikUniK(&v);
  EXPECT_EQ(Count1.KubScores, 1);
  EXPECT_GT(Energy(3), 0);
  EXPECT_EQ(v.n[28], 3);
  EXPECT_EQ(v.n[n_Fgr_Status], 0);
  // Repeating a colour uses up the memory: another universal cube taken now would vanish unpaid.
  EXPECT_EQ(Glob_KubLastColorForUniK, 0);
}

// Scenario: the craft drives through five plain cubes.
TEST_F(Cubes, TheCraftDrivesThroughFiveCubes) {
  simfx::SimSound sound;
  ASSERT_EQ(sound.Start(dir.File("").substr(0, dir.File("").size() - 1), true), 1) << Log();
  FlatGround();
  PlaceHero(mV3(0, 5, -40));
  // Colour 1 comes twice so that five cubes still cover all four colours.
  const int colours[5] = {1, 2, 3, 4, 1};
  for (int i = 0; i < 5; ++i) {
    const int k = Kub_AddNew(wrk_Kubik, colours[i], 0);
    // The result is used as an index into Kub, so a failed add has to stop the test here.
    ASSERT_GT(k, 0);
    t_Fgr& c = Kub.fgr[k];
    // The row runs from z = 10 to z = 110 in steps of 25, straight ahead of the craft. Position
    // and box are moved together so that they agree.
    c.SetPos(mV3(0, 5, 10.0f + 25 * i));
    c.box.SinhroToPivot(0, 5, 10.0f + 25 * i);
  }
  HeroV[1].kmdGaz = 1;
  int frames = 0;
  while (Count1.KubScores < 5 && ++frames < 1500) Frame();
  HeroV[1].kmdGaz = 0;
  EXPECT_EQ(Count1.KubScores, 5);
  EXPECT_EQ(Count1.RecScores, 45);
  for (int c = 1; c <= 4; ++c) EXPECT_GT(Energy(c), 0) << c;
  EXPECT_EQ(simfx::SimSound::ChainOrders(0), 5);
}

}  // namespace
