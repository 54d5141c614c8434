// The global objects as construction leaves them, and the mode queries.
#include <gtest/gtest.h>

#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "puzzle/puzzle.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

namespace {

// Taken before the first test runs, so that no test's loading has touched
// the objects yet.
struct t_Snapshot {
  // The -1 cannot match the expected slot count, and the flags start at 0, so a snapshot that was
  // never taken fails the Construction test instead of passing by accident.
  int sumSlots = -1;
  int keysAllZero = 0;
  int rootEmpty = 0;
  int vehiclesEmpty = 0;
};
t_Snapshot gSnap;

// Answers 1 only if every one of the count objects has its n array and all of its fields 0 to
// n_Last are zero. A null n counts as a failure, so a key object without its array is not taken
// for an inactive one.
int AllZero(const IK_* k, int count) {
  for (int i = 0; i < count; ++i)
    for (int f = 0; f <= IK_::n_Last; ++f)
      if (k[i].n == nullptr || k[i].n[f] != 0) return 0;
  return 1;
}

// Registering happens during static initialization, but the globals are read only in SetUp, which
// GoogleTest runs after main has started and before the first test. By then the globals of the
// other source files are constructed. GoogleTest takes ownership of the object and deletes it.
class SnapshotEnv : public ::testing::Environment {
 public:
  void SetUp() override {
    gSnap.sumSlots = GeneralSumVVodSlots;
    // Starts at 1 and is ANDed with each comparison, so a single nonzero field in one vehicle
    // leaves it 0 for good.
    gSnap.vehiclesEmpty = 1;
    for (const t_Car& c : Rulo)
      for (int i = 0; i <= tCar::n_Last; ++i) gSnap.vehiclesEmpty &= c.n[i] == 0;
    // These key objects stand alone rather than in arrays, so they are gathered by address and
    // each is checked with a count of 1.
    const IK_* singles[] = {&ik_KmdCase_2, &ik__Shift, &ik_Digits11, &ik_Digits12, &ik_edit_space,
                            &ik_edit_kam_up, &ik_edit_kam_down, &ik_edit_KamSkUp, &ik_edit_KamSkDn,
                            &ik_edit_KamForw, &ik_edit_KamBack, &ik_edit_KamLeft, &ik_edit_KamRight,
                            &ik_edit_KamLookTo, &ik_Ctrl, &ik_LMB, &ik_RMB, &ik_PUM, &ik_Plus,
                            &ik_Mins, &ik_Divid, &ik_Multip, &ik_0Enter, &ik_edit_Cycle3DKurs,
                            &ik_ed_up, &ik_ed_dn, &ik_ed_left, &ik_ed_rt, &ik_ed_insert,
                            &ik_ed_delete, &ik_ed_home, &ik_ed_end, &ik_ed_pgup, &ik_ed_pgdn,
                            &ik_edL_up, &ik_edL_dn, &ik_edL_left, &ik_edL_rt, &ik_ed_Vis,
                            &ik_ShiftMesh, &ik_EditMode};
    // The _Last constants are the highest valid indexes, so the element count is one more.
    int zero = AllZero(ik_hero, ik_hero_Last + 1) && AllZero(ik_EscF12, ik_EscF12_Last + 1) &&
               AllZero(ik_Digits, ik_Digits_Last + 1) &&
               AllZero(ik_edit_nums, ik_edit_nums_Last + 1);
    for (const IK_* k : singles) zero = zero && AllZero(k, 1);
    gSnap.keysAllZero = zero;
    // NomChangeTo has to be -1 while NomTek is 0, so an object that was merely zero-filled would
    // not pass as empty.
    gSnap.rootEmpty = Root_IPPI.Tek == nullptr && Root_IPPI.NomTek == 0 &&
                      Root_IPPI.NomChangeTo == -1;
    // From here the flag can only be lowered: one procedure pointer set in an entry or in its
    // Smena records makes it 0.
    for (const t_ippi_2& m : Root_IPPI.Mas) {
      if (m.CoreProc != nullptr) gSnap.rootEmpty = 0;
      for (const t_ippi_smena& s : m.Smena)
        if (s.Proc != nullptr) gSnap.rootEmpty = 0;
    }
  }
};
::testing::Environment* const gEnv = ::testing::AddGlobalTestEnvironment(new SnapshotEnv);

TEST(Construction, CollectionsCountTheirSlotsKeysAreInactiveAndNoModeIsSet) {
  // The sum of capacity + 1 over the thirteen collections listed in the next test, which works it
  // out again from the objects.
  EXPECT_EQ(gSnap.sumSlots, 3162);
  EXPECT_EQ(gSnap.keysAllZero, 1);
  EXPECT_EQ(gSnap.rootEmpty, 1);
  EXPECT_EQ(gSnap.vehiclesEmpty, 1);
}

TEST(Construction, CollectionsHoldCapacityPlusOneNamedRecords) {
  struct Row {
    const Fgr_xLineika* c;
    int capacity;
    const char* name;
  };
  const Row rows[] = {{&Fgr_MCar, 9, "fgr_player_car"},    {&Fgr_MVert, 15, "fgr_player_vert"},
                      {&Snar_Shab, 10, "fgr_snar_shablons"}, {&Snar, 75, "fgr_snar"},
                      {&Fgr_Vr1, 80, "fgr_vrag1"},         {&Plato, 50, "plato"},
                      {&Holm, 320, "holm"},                {&Kub, 500, "kub"},
                      {&Zon, 400, "zon"},                  {&Fish, 350, "fish"},
                      {&i1_m0, 1200, "item1_with_mesh0x"}, {&i1_m1, 50, "item1_with_mesh1x"},
                      {&FgrWarFly, 90, "war_fly_mesh0"}};
  int sum = 0;
  for (const Row& r : rows) {
    // Stops the test at a collection without records.
    ASSERT_NE(r.c->fgr, nullptr) << r.name;
    EXPECT_EQ(r.c->capacity, r.capacity);
    EXPECT_EQ(r.c->name, r.name);
    EXPECT_EQ(r.c->cursor, 1);
    EXPECT_EQ(r.c->mdlGru, 0);
    sum += r.capacity + 1;
  }
  // The capacities add up to 3149, and the thirteen rows each add one extra record: 3149 + 13 =
  // 3162, the total the snapshot holds.
  EXPECT_EQ(sum, 3162);
}

TEST(Construction, ComputedValuesAndSizes) {
  EXPECT_EQ(Glob_SnarInitDamageBombs, 185);  // truncated, not rounded
  EXPECT_EQ(Glob_SnarInitDamageRokets, 150);
  // EXPECT_FLOAT_EQ allows a few units in the last place, needed for values such as 0.07 that have
  // no exact binary form.
  EXPECT_FLOAT_EQ(Pushki_halfNFire2, 64);
  EXPECT_EQ(WaitNew_BurningGrom, 30555);
  EXPECT_FLOAT_EQ(Land0_t_coeff[2], -0.001f);
  EXPECT_FLOAT_EQ(spe_ClimbGainMotorSnd_Piv, 0.07f);
  EXPECT_EQ(ZelPole.getXTilesKlv(), 14);
  EXPECT_EQ(ZelPole.getYTilesKlv(), 24);
  EXPECT_EQ(MasLineZna.Count, 200);
  EXPECT_EQ(nameMenuEtapLocation, "MenuEtLoc");
  EXPECT_EQ(Zel_RecFileName, "zelprobr.bin");
  EXPECT_FLOAT_EQ(GVecHexBase1.x, -0.5f);
  EXPECT_FLOAT_EQ(GVecHexBase6.z, -0.866f);
  EXPECT_FLOAT_EQ(HeroV[1].gravi, 0.003f);
  EXPECT_FLOAT_EQ(Mut_PumpScale.value, 1.3f);
  EXPECT_FLOAT_EQ(GabarKlin_Fint1.value, 0.3f);
}

TEST(ModeQueries, OnlyTheGameAndTheLevelEditorAreResident) {
  // The mode lives in a global shared with other tests. The EXPECT checks below do not leave the
  // function, so the restore at the end is reached even after a mismatch.
  const int saved = org2n[org2::AktivIPPI];
  // Each row is a mode, the expected game answer and the expected editor answer; only mode 2 gives
  // 1 for the game and only mode 11 for the editor.
  const int rows[][3] = {{1, 0, 0}, {2, 1, 0}, {8, 0, 0}, {11, 0, 1}, {12, 0, 0}, {13, 0, 0}, {0, 0, 0}};
  for (const auto& r : rows) {
    org2n[org2::AktivIPPI] = r[0];
    EXPECT_EQ(AktivIPPI_ResidentOfGame(), r[1]) << r[0];
    EXPECT_EQ(AktivIPPI_ResidentOfEditor(), r[2]) << r[0];
  }
  org2n[org2::AktivIPPI] = saved;
}

TEST(ModeQueries, The8KeyWithShiftCtrlOrJIsNotTheStar) {
  const short saved[4] = {nsMKeys::n[56], nsMKeys::n[16], nsMKeys::n[17], nsMKeys::n[74]};
  nsMKeys::n[56] = 1;
  nsMKeys::n[16] = nsMKeys::n[17] = nsMKeys::n[74] = 0;
  EXPECT_EQ(spe_ik_8Mult(), 1);
  // Each key is released before the next is pressed, so each one is shown to block the star by
  // itself.
  for (int other : {16, 17, 74}) {
    nsMKeys::n[other] = 1;
    EXPECT_EQ(spe_ik_8Mult(), 0) << other;
    nsMKeys::n[other] = 0;
  }
  // With no other key down, releasing 8 alone must bring the answer back to 0.
  nsMKeys::n[56] = 0;
  EXPECT_EQ(spe_ik_8Mult(), 0);
  nsMKeys::n[56] = saved[0];
  nsMKeys::n[16] = saved[1];
  nsMKeys::n[17] = saved[2];
  nsMKeys::n[74] = saved[3];
}

}  // namespace
