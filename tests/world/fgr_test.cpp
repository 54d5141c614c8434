// The figure record: fresh state, clears, usability, sizes and copies; the stage variables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/world_test_util.h"

namespace {

// Pins the array layout, because the record file stores these arrays slot by slot: 134 integers
// take 536 bytes and 83 floats take 332. The Last names are indexes of the final slot, so loops
// over the arrays run up to and including them.
TEST(FgrRecord, ArraysHaveTheirByteSizesAndEveryKindHasOneName) {
  t_Fgr f;
  EXPECT_EQ(sizeof f.n, size_t(n_Fgr_Last_sz));
  EXPECT_EQ(sizeof f.nf, size_t(nf_Fgr_Last_sz));
  EXPECT_EQ(f.sizeN, 536);
  EXPECT_EQ(f.sizeNF, 332);
  // These three names share slot 50, so a value written under one is read back under the others.
  EXPECT_EQ(n_Fgr_AnimSrc, 50);
  EXPECT_EQ(n_Fgr_Flare_DoFlare, 50);
  EXPECT_EQ(n_Fgr_LZon_MsgNom, 50);
  EXPECT_EQ(n_Fgr_any10, n_Fgr_Last);
  EXPECT_EQ(nf_Fgr_zapFlo12, nf_Fgr_Last);
  std::set<int> codes;
  // The set drops repeated codes, so a size equal to the table length proves that no kind appears
  // twice. The ASSERT stops the test on a null name before the string comparison below would read
  // it.
  for (const t_WrkName& w : WrkNameTable) {
    codes.insert(w.wrk);
    ASSERT_NE(w.name, nullptr);
  }
  EXPECT_EQ(codes.size(), size_t(WrkName_Klv));
  EXPECT_STREQ(WrkNameTable[12].name, "no_name");
  EXPECT_EQ(WrkNameTable[12].wrk, wrk_WayWFly);
  EXPECT_EQ(WrkNameTable[WrkName_Klv - 1].wrk, wrk_Flare);
}

// Two integer slots do not start at 0. ZvKan starts at -1, and ZeroVel at 1, which makes the first
// VelUpdate reset the speed sample instead of measuring from a position that was not set yet.
TEST(FgrRecord, FreshRecordIsClearedWithAnIdentityBoxAtTheOrigin) {
  t_Fgr f;
  for (int i = 0; i <= n_Fgr_Last; ++i) {
    const int want = i == n_Fgr_ZvKan ? -1 : (i == n_Fgr_ZeroVel ? 1 : 0);
    EXPECT_EQ(f.n[i], want) << "n[" << i << "]";
  }
  for (int i = 0; i <= nf_Fgr_Last; ++i) EXPECT_EQ(f.nf[i], 0) << "nf[" << i << "]";
  EXPECT_EQ(f.logIndex, 0);
  for (int i = 0; i <= 12; ++i) {
    EXPECT_EQ(f.pLink[i], nullptr);
    EXPECT_EQ(f.idLink[i], 0);
  }
  for (t_Svet* s : f.mpSvet) EXPECT_EQ(s, nullptr);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 1);
  EXPECT_FLOAT_EQ(f.obb.gbr.y, 1);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 1);
  EXPECT_FLOAT_EQ(f.obb.base.x, 1);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(f.obb.m[r][c], r == c ? 1 : 0);
  EXPECT_FLOAT_EQ(f.obb.pos.x + f.obb.pos.y + f.obb.pos.z, 0);
  EXPECT_FLOAT_EQ(f.box.hx, 1);
  EXPECT_FLOAT_EQ(f.box.height, 2);
  // 1.73 is about the square root of 3, the half diagonal of a box with half sizes 1.
  EXPECT_FLOAT_EQ(f.box.radius, 1.73f);
  // Status and activity are both 0, so a fresh record is not usable until they are set.
  EXPECT_EQ(f.isOK(), 0);
}

// Fills the record with non-default values to show which of them ClearAll resets. Anything kept
// survives into the next use of the record, so callers that reuse one must set it themselves.
TEST(FgrRecord, ClearAllKeepsTheBoxAndTheMotionVectors) {
  t_Fgr f, parent;
  f.n[n_Fgr_Mesh] = 7;
  f.nf[nf_Fgr_RotY] = 30;
  f.logIndex = 5;
  f.pLink[0] = &parent;
  f.pLink[3] = &parent;
  f.idLink[3] = 9;
  f.speed = 2;
  f.velTimer = 50;
  f.obb.pos.set(4, 5, 6);
  f.box.SinhroToPivot(1, 2, 3);
  f.box.SetHalfs(3, 4, 5);
  f.vel.set(1, 1, 1);
  f.velDir.set(0, 1, 0);
  f.prevPos.set(7, 8, 9);
  f.freeNaprav.set(0, 0, 1);
  f.ClearAll();
  EXPECT_EQ(f.n[n_Fgr_Mesh], 0);
  EXPECT_EQ(f.n[n_Fgr_ZvKan], -1);
  EXPECT_EQ(f.nf[nf_Fgr_RotY], 0);
  EXPECT_EQ(f.logIndex, 0);
  EXPECT_EQ(f.pLink[0], nullptr);
  EXPECT_EQ(f.pLink[3], nullptr);
  EXPECT_EQ(f.idLink[3], 0);
  EXPECT_EQ(f.speed, 0);
  EXPECT_EQ(f.velTimer, 0);
  // After the clear the pivot is at 0 while the box is still centred at (1, 2, 3). The two
  // disagree until the box is centred on the pivot again.
  EXPECT_FLOAT_EQ(f.obb.pos.x, 0);
  EXPECT_FLOAT_EQ(f.box.x, 1);
  EXPECT_FLOAT_EQ(f.box.hz, 5);
  EXPECT_FLOAT_EQ(f.vel.x, 1);
  EXPECT_FLOAT_EQ(f.velDir.y, 1);
  EXPECT_FLOAT_EQ(f.prevPos.z, 9);
  EXPECT_FLOAT_EQ(f.freeNaprav.z, 1);

  f.ClearLogIndexPlusLinks(0);  // links only: the parent stays
  f.pLink[0] = &parent;
  f.pLink[1] = &parent;
  f.ClearLogIndexPlusLinks(0);
  EXPECT_EQ(f.pLink[0], &parent);
  EXPECT_EQ(f.pLink[1], nullptr);
}

// Status and activity must be above 0, and a fault code above 1 refuses the figure, while 1 and -3
// pass. SpecSwap 1, 2 or 3 then needs NaviOn, AntiOn or VragiOn; 4 needs none. The editor skips
// these stage gates but not the first three conditions.
TEST(FgrRecord, IsOkByStatusFaultActivityAndStageGates) {
  struct Case {
    int n0, n1, n2, n85;
    int editor;
    int navi, anti, vragi;
    int want;
  };
  // Columns: status, fault, activity, SpecSwap, editor, the three stage switches, expected result.
  // The gate rows set the other switches against the expected answer, so reading the wrong switch
  // fails. The last row shows that a tolerated fault of 1 does not open a closed gate.
  const Case cases[] = {
      {0, 0, 1, 0, 0, 0, 0, 0, 0},        {-1, 0, 1, 0, 1, 1, 1, 1, 0},
      {1, 0, 0, 0, 1, 1, 1, 1, 0},        {1, 0, -1, 0, 0, 1, 1, 1, 0},
      {1, 0, 1, 0, 0, 0, 0, 0, 1},        {1, 0, 5, 0, 0, 0, 0, 0, 1},
      {1, 1, 1, 0, 0, 0, 0, 0, 1},        {1, 1, 1, 0, 1, 0, 0, 0, 1},
      {1, 2, 1, 0, 0, 1, 1, 1, 0},        {1, 2, 1, 0, 1, 1, 1, 1, 0},
      {1, 2051, 1, 0, 1, 0, 0, 0, 0},     {1, -3, 1, 0, 0, 0, 0, 0, 1},
      {1, 0, 1, 1, 0, 0, 1, 1, 0},        {1, 0, 1, 1, 0, 1, 0, 0, 1},
      {1, 0, 1, 2, 0, 1, 0, 1, 0},        {1, 0, 1, 2, 0, 0, 1, 0, 1},
      {1, 0, 1, 3, 0, 1, 1, 0, 0},        {1, 0, 1, 3, 0, 0, 0, 1, 1},
      {1, 0, 1, 3, 1, 0, 0, 0, 1},        {1, 0, 1, 1, 1, 0, 0, 0, 1},
      {1, 0, 1, 4, 0, 0, 0, 0, 1},        {1, 1, 1, 3, 0, 0, 0, 0, 0},
  };
  // The stage switches are global, so the slot is saved whole and put back after the table.
  const Arena_vars saved = ArenV[1];
  int row = 0;
  for (const Case& c : cases) {
    ResidentMode mode(c.editor);
    ArenV[1].NaviOn = c.navi;
    ArenV[1].AntiOn = c.anti;
    ArenV[1].VragiOn = c.vragi;
    t_Fgr f;
    f.n[n_Fgr_Status] = c.n0;
    f.n[n_Fgr_Err] = c.n1;
    f.n[n_Fgr_Active] = c.n2;
    f.n[n_Fgr_SpecSwap] = c.n85;
    EXPECT_EQ(f.isOK(), c.want) << "row " << row;
    ++row;
  }
  ArenV[1] = saved;
}

// Checks several one-line queries on one figure.
TEST(FgrRecord, SmallFlagQueries) {
  t_Fgr f;
  f.n[n_Fgr__Wrk] = wrk_OnlyDekor;
  // For wrk_OnlyDekor, sub-versions 2 and 3 count as admin and 0, 1 and 4 do not.
  const int adminBySub[] = {0, 0, 1, 1, 0};
  for (int sub = 0; sub < 5; ++sub) {
    f.n[n_Fgr_VersWrkIFC] = sub;
    EXPECT_EQ(f.WrkAsAdmin(), adminBySub[sub]) << sub;
  }
  f.n[n_Fgr__Wrk] = wrk_Pr1;
  EXPECT_EQ(f.WrkAsAdmin(), 0);
  EXPECT_EQ(f.WrkAs(wrk_Pr1), 1);
  EXPECT_EQ(f.WrkAs(wrk_Pr2), 0);

  f.n[n_Fgr_LogRKapkan] = 2;
  f.n[n_Fgr_LogRCase] = -1;
  f.n[n_Fgr_u2_] = 1;
  EXPECT_EQ(f.isYdoZon(), 1);
  f.n[n_Fgr_u2_] = 0;
  EXPECT_EQ(f.isYdoZon(), 0);

  // The query clears the mark it reads, so one mark skips one drawing. Asking twice in the same
  // pass would lose it.
  f.n[n_Fgr_IgnorRender] = 1;
  EXPECT_EQ(f.TryIgnorRender(), 1);
  EXPECT_EQ(f.n[n_Fgr_IgnorRender], 0);
  EXPECT_EQ(f.TryIgnorRender(), 0);

  f.n[n_Fgr_SvetMesh1] = 1;
  f.n[n_Fgr_UnderSun] = 1;
  EXPECT_EQ(f.underSun1(), 1);
  // The flag must be exactly 1; a value of 2 is not taken as set.
  f.n[n_Fgr_SvetMesh1] = 2;
  EXPECT_EQ(f.underSun1(), 0);
}

// SetPos stores the position it replaces in basePos, moves the box with the pivot and asks for a
// speed reset. The flag is cleared by hand between the calls so that the second call has to raise
// it.
TEST(FgrRecord, SetPosRemembersTheOldWorldPosition) {
  t_Fgr f;
  f.SetPos(1, 2, 3);
  f.n[n_Fgr_ZeroVel] = 0;
  f.SetPos(mV3(4, 5, 6));
  EXPECT_FLOAT_EQ(f.basePos.x, 1);
  EXPECT_FLOAT_EQ(f.basePos.z, 3);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 5);
  EXPECT_FLOAT_EQ(f.box.z, 6);
  EXPECT_EQ(f.n[n_Fgr_ZeroVel], 1);
}

// Two sets of half sizes exist, in the oriented box and in the upright box, and these methods
// update them differently. SetGabar takes full sizes, halves them and leaves the upright box
// alone: 2, 4, -6 becomes 1, 2, 3.
TEST(FgrRecord, SizesOfTheTwoBoxes) {
  t_Fgr f;
  f.SetGabar(2, 4, -6);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 1);
  EXPECT_FLOAT_EQ(f.obb.gbr.y, 2);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 3);  // absolute
  EXPECT_FLOAT_EQ(f.box.hx, 1);     // the box stays
  f.box.SetHalfs(7, 7, 7);
  f.nf[nf_Fgr_FreeRadius] = 4;

  // A factor this close to zero is ignored; applying it would shrink the figure to almost nothing.
  f.AllGab_Mult(0.00005f);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 1);
  EXPECT_FLOAT_EQ(f.box.hx, 7);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_FreeRadius], 4);

  // The upright box is not scaled from its own 7. It takes the new oriented half sizes 2, 4, 6, so
  // an earlier separate setting is lost.
  f.AllGab_Mult(2);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 2);
  EXPECT_FLOAT_EQ(f.obb.gbr.y, 4);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 6);
  EXPECT_FLOAT_EQ(f.box.hx, 2);
  EXPECT_FLOAT_EQ(f.box.hy, 4);
  EXPECT_FLOAT_EQ(f.box.hz, 6);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_FreeRadius], 8);

  f.box.SetHalfs(5, 6, 7);
  // This copies the other way, from the upright box to the oriented one.
  f.DoSinhroHalfs();
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 5);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 7);
}

// Copies rotation, half sizes and base, but the box stays centred on the receiver's own pivot (1,
// 2, 3) and not on the source's 10.
TEST(FgrRecord, CopyBaseFromTakesTheShapeAndKeepsThePivot) {
  t_Fgr src, f;
  src.nf[nf_Fgr_RotY] = 90;
  src.DoAngles();
  src.obb.SetHalfs(mV3(1, 2, 3));
  src.obb.base.set(0.5f, 0.25f, 0);
  src.box.SinhroToPivot(10, 10, 10);
  src.box.SetHalfs(4, 5, 6);
  f.SetPos(1, 2, 3);
  f.n[n_Fgr__Wrk] = wrk_Pr1;
  f.CopyBaseFrom(&src);
  EXPECT_FLOAT_EQ(f.obb.m[0][2], src.obb.m[0][2]);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 3);
  EXPECT_FLOAT_EQ(f.obb.base.y, 0.25f);
  EXPECT_FLOAT_EQ(f.box.hx, 4);
  EXPECT_FLOAT_EQ(f.box.x, 1);
  EXPECT_FLOAT_EQ(f.box.z, 3);

  // A wall refits its box round the turned oriented box: x and z swap.
  f.n[n_Fgr__Wrk] = wrk_WallOBB;
  // The half sizes (1, 2, 3) turned by 90 about Y need a box of (3, 2, 1). The source box of (4,
  // 5, 6) is not used for a wall.
  f.CopyBaseFrom(&src);
  EXPECT_NEAR(f.box.hx, 3, 1e-4);
  EXPECT_NEAR(f.box.hy, 2, 1e-4);
  EXPECT_NEAR(f.box.hz, 1, 1e-4);
}

// Source slots hold 1000 + i and target slots -i, so the value found in a slot tells where it came
// from.
TEST(FgrRecord, CopyOtherKeepsTheProtectedSlots) {
  t_Fgr src, f;
  for (int i = 0; i <= n_Fgr_Last; ++i) src.n[i] = 1000 + i;
  for (int i = 0; i <= nf_Fgr_Last; ++i) src.nf[i] = 100.0f + i;
  src.n[n_Fgr_Fru_ax] = 60;
  src.n[n_Fgr__Wrk] = wrk_Pr1;
  for (int i = 0; i <= n_Fgr_Last; ++i) f.n[i] = -i;
  f.CopyOther_n(&src);
  for (int i = 0; i <= n_Fgr_Last; ++i) {
    // Slots 7, 8, 9, 44 and 45 belong to the receiver and must survive the copy. A new slot that
    // has to stay with its figure needs the same protection in CopyOther_n and in this list.
    const int kept = i == 7 || i == 8 || i == 9 || i == 44 || i == 45;
    EXPECT_EQ(f.n[i], kept ? -i : src.n[i]) << "n[" << i << "]";
  }
  src.n[n_Fgr_Fru_ax] = 1;
  f.CopyOther_n(&src);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 1);

  for (int i = 0; i <= nf_Fgr_Last; ++i) f.nf[i] = -1.0f - i;
  f.CopyOther_nf(&src);  // not a wall: the angles stay, but are saved
  // Slots 0 to 2 keep the receiver's angles, 3 to 5 receive a copy of those angles, and 42 to 48
  // stay untouched; the other slots come from the source. Slot 4, for example, expects -2, the
  // value of slot 1.
  for (int i = 0; i <= nf_Fgr_Last; ++i) {
    float want = src.nf[i];
    if (i <= 2) want = -1.0f - i;
    if (i >= 3 && i <= 5) want = -1.0f - (i - 3);
    if (i >= 42 && i <= 48) want = -1.0f - i;
    EXPECT_FLOAT_EQ(f.nf[i], want) << "nf[" << i << "]";
  }
  // A wall does take the source angles, here 100 and 101. The receiver's own yaw of 33 is saved as
  // the old yaw before it is overwritten.
  src.n[n_Fgr__Wrk] = wrk_WallOBB;
  f.nf[nf_Fgr_RotY] = 33;
  f.CopyOther_nf(&src);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotX], 100);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 101);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_OldRotY], 33);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_XShadowGbr], -43);
}

// SbrosZna must undo the values set before it. TimeZna then limits two times that share the upper
// bound of 1800000 but have different lower bounds, 120000 and 480000.
TEST(StageVars, DefaultsAndTimeClamps) {
  Arena_vars a;
  a.EtapNom = 7;
  a.LevelNom = 3;
  a.AntiCopy = 1;
  a.MonolitXMax = 5;
  a.SbrosZna();
  EXPECT_EQ(a.EtapNom, 0);
  EXPECT_EQ(a.LevelNom, 0);
  EXPECT_EQ(a.AntiCopy, 0);
  EXPECT_FLOAT_EQ(a.FogClr[3], 1);
  EXPECT_FLOAT_EQ(a.SkyClr[3], 1);
  EXPECT_FLOAT_EQ(a.SunAmbient[2], 0.5f);
  EXPECT_FLOAT_EQ(a.SunSpecular[0], 0.3f);
  EXPECT_FLOAT_EQ(a.MonolitXMin, -992);
  EXPECT_FLOAT_EQ(a.MonolitXMax, 992);
  EXPECT_FLOAT_EQ(a.DamageY, -200);
  EXPECT_FLOAT_EQ(a.SlopeFloorY, 100);
  EXPECT_FLOAT_EQ(a.TopY, 900);
  EXPECT_FLOAT_EQ(a.SlopeNormY, 0.5f);
  EXPECT_FLOAT_EQ(a.ReservE, 1.5f);

  struct Case {
    int in, left, reserv;
  };
  // A negative time becomes the maximum and not the minimum. An input of 300000 separates the two
  // lower bounds: it is long enough for TimeLeft but is raised to 480000 for TimeReserv.
  const Case cases[] = {{-5, 1800000, 1800000}, {60000, 120000, 480000},
                        {300000, 300000, 480000}, {600000, 600000, 600000},
                        {2000000, 1800000, 1800000}};
  for (const Case& c : cases) {
    a.TimeLeft = a.TimeReserv = c.in;
    a.TimeZna();
    EXPECT_EQ(a.TimeLeft, c.left) << c.in;
    EXPECT_EQ(a.TimeReserv, c.reserv) << c.in;
  }
  ArenV[0] = a;
  EXPECT_EQ(ArenV[0].TimeLeft, 1800000);
}

}  // namespace
