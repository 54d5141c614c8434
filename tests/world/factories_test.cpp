// Zone, cube, platform, landscape and item factories on a flat terrain piece.
#include "placement_fixture.h"

namespace {

class Factories : public PlacementTest {};

TEST_F(Factories, ZonePresets) {
  // The numbered fields are indices into n, matched to named constants in the checks below. Mind
  // the order when adding a row: n85 stands before n84, so preset 6 has 1034 in n85 and 101 in
  // n84.
  struct Case {
    int preset, active, shape, n28, n33, n34, n39, n85, n84;
    float hx;
  };
  // Presets 6 and 10 differ just in the active flag. Preset 99 has no settings of its own and
  // still yields a zone, inactive and with the default half size of 5.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 5},        {1, 0, 0, 1, 0, 0, 0, 0, 0, 5},
      {2, 1, 1, 0, 0, 0, 0, 0, 0, 5},        {5, 1, 4, 0, 0, 0, 0, 0, 0, 5},
      {6, 0, 4, 0, 1, 0, 80080, 1034, 101, 10}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 5},
      {8, 1, 4, 0, 1, 0, 50060, 0, 0, 20},   {9, 1, 0, 0, 0, 5034, 0, 0, 0, 5},
      {10, 1, 4, 0, 1, 0, 80080, 1034, 101, 10}, {13, 1, 3, 0, 1, 0, 75100, 0, 0, 5},
      {15, 1, 4, 0, 1, 0, 80080, 0, 101, 10}, {99, 0, 0, 0, 0, 0, 0, 0, 0, 5},
  };
  // Starting from 0 makes the first comparison also check that a zone's index is positive.
  int lastIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    const int k = Zon_AddNew(wrk_LZon, c.preset);
    ASSERT_GT(k, 0);
    const t_Fgr& z = Zon.fgr[k];
    EXPECT_EQ(z.n[n_Fgr_Status], 1);
    EXPECT_EQ(z.n[n_Fgr_Active], c.active);
    EXPECT_EQ(z.n[n_Fgr_VersWrkIFC], c.preset);
    EXPECT_EQ(z.n[n_Fgr_VVodaID], VVodaID_Zon);
    EXPECT_EQ(z.n[n_Fgr_UnderSun], 0);
    EXPECT_EQ(z.n[n_Fgr_LogRKapkan], c.shape);
    EXPECT_EQ(z.n[n_Fgr_u1], c.n28);
    EXPECT_EQ(z.n[n_Fgr_u3_], c.n33);
    EXPECT_EQ(z.n[n_Fgr_u4], c.n34);
    EXPECT_EQ(z.n[n_Fgr_u6_], c.n39);
    EXPECT_EQ(z.n[n_Fgr_SpecSwap], c.n85);
    EXPECT_EQ(z.n[n_Fgr_Uchot], c.n84);
    EXPECT_FLOAT_EQ(z.box.hx, c.hx);
    EXPECT_EQ(z.n[n_Fgr_Tex4_], z.n[n_Fgr_u1_]);  // the reload value
    EXPECT_EQ(z.n[n_Fgr_Tex2], -1);
    EXPECT_FLOAT_EQ(z.obb.pos.y, 10);  // at SpawnItemPivot, never put on the ground
    EXPECT_GT(z.logIndex, lastIndex);
    // The index has to lead back to this very element, not to an equal copy.
    EXPECT_EQ(Fgr_FindAdrForIndex(z.logIndex), &z);
    lastIndex = z.logIndex;
  }
  // Slots were filled in table order, so the ninth row, preset 10, is in slot 9 and the seventh,
  // preset 8, in slot 7. A row inserted earlier shifts both, which the asserts on the preset
  // catch.
  const t_Fgr& ten = Zon.fgr[9];
  ASSERT_EQ(ten.n[n_Fgr_VersWrkIFC], 10);
  EXPECT_EQ(ten.n[n_Fgr_u1_], 2);
  EXPECT_EQ(ten.n[n_Fgr_Tex4_], 2);
  EXPECT_FLOAT_EQ(ten.nf[nf_Fgr_ClrR], 1.0f);
  const t_Fgr& poison = Zon.fgr[7];
  ASSERT_EQ(poison.n[n_Fgr_VersWrkIFC], 8);
  EXPECT_EQ(poison.isYdoZon(), 1);
  EXPECT_EQ(poison.n[n_Fgr_u7_], 36);
  EXPECT_EQ(Text(0), "Zon_AddNew: 300 (preset 99)");
}

TEST_F(Factories, SlotChoiceAndRefusedKinds) {
  {
    // The mode lasts until the end of this block, so the additions after it follow the game's rule
    // for choosing a slot.
    ResidentMode editor(1);
    EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 1);
    EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 2);
    Zon.fgr[1].n[n_Fgr_Status] = 0;
    EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 1);  // the lowest free slot
  }
  // Slots 3 to 19 are still free, so an answer of 20 shows that the search does not restart from
  // the beginning.
  Zon.cursor = 20;
  EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 20);  // the game goes on from the cursor
  EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 21);
  const int live = Live(Zon);
  EXPECT_EQ(Zon_AddNew(301, 2), 0);
  EXPECT_EQ(Live(Zon), live);
  // Two additions moved the cursor from 20 to 22; the refused kind neither took a slot nor moved
  // it.
  EXPECT_EQ(Zon.cursor, 22);
  // A full collection writes its log line.
  Fill(Zon);
  EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 0);
  EXPECT_NE(Log().find("\xCD\xE5-\xF3\xE4\xE0\xEB\xEE\xF1\xFC \xE4\xEE\xE1\xE0\xE2\xE8\xF2\xFC "
                       "\xE2 Zon"),
            std::string::npos);
  // The item adder traces first and accepts only its kinds; kinds 5 and 416
  // pass it and the initialiser refuses them, leaving the slot free.
  EXPECT_EQ(i1_m0_AddNew(wrk_Kubik, 4), 0);
  // The trace line is there although the call was refused, because it is written before the kind
  // is checked.
  EXPECT_EQ(Text(0), "i1_m0_AddNew: 700, vers4");
  EXPECT_EQ(i1_m0_AddNew(wrk_Pr1, 0), 0);
  EXPECT_EQ(i1_m0_AddNew(wrk_VragWalker, 0), 0);
  EXPECT_EQ(Live(i1_m0), 0);
  EXPECT_GT(i1_m0_AddNew(wrk_Stolb, 1), 0);
  EXPECT_EQ(Live(i1_m0), 1);
}

TEST_F(Factories, CubeRefusalsLeaveTheSlotFree) {
  SpawnItemPivot.set(10, 20, 10);
  struct Case {
    int kind, colour, preset;
  };
  // The first three rows are accepted kinds with a colour or preset they do not take. In the last
  // two, 699 and 705, the kind itself is refused.
  for (const Case& c : {Case{702, 6, 0}, Case{704, 2, 1}, Case{704, 50, 0}, Case{699, 1, 0},
                        Case{705, 1, 0}}) {
    EXPECT_EQ(Kub_AddNew(c.kind, c.colour, c.preset), 0) << c.kind;
    EXPECT_EQ(Live(Kub), 0) << c.kind;
  }
  EXPECT_EQ(Text(0), "try Kub_AddNew: 705 (colorNom 1)");
  // Off the terrain a cube below preset 1000 cannot stand.
  SpawnItemPivot.set(900, 20, 10);
  EXPECT_EQ(Kub_AddNew(700, 1, 0), 0);
  EXPECT_EQ(Live(Kub), 0);
}

TEST_F(Factories, CubeKinds) {
  SpawnItemPivot.set(10, 20, 10);
  // The four-colour group: colours 1, 2, 3 whatever the argument.
  for (int want = 1; want <= 3; ++want) {
    // The colour argument stays 3 while the results run 1, 2, 3: the group takes its colours from
    // the shared Kubs240_NextClr counter.
    const int k = Kub_AddNew(700, 3, 1);
    ASSERT_GT(k, 0);
    const t_Fgr& c = Kub.fgr[k];
    EXPECT_EQ(c.n[n_Fgr_u1], want);
    EXPECT_EQ(c.n[n_Fgr_SpecSwap], 240);
    EXPECT_EQ(c.n[n_Fgr_u1_], -20555);
    // The pivot is at height 20, so a height of 3 shows that the cube was lowered to the ground.
    EXPECT_FLOAT_EQ(c.obb.pos.y, 3.0f);
    EXPECT_EQ(c.n[n_Fgr_Uchot], 102);
    EXPECT_EQ(c.n[n_Fgr_Fru_ax], 70);
  }
  EXPECT_EQ(Kubs240_NextClr, 4);
  // Preset 1001: recorded where it was put, inactive, in the group.
  SpawnItemPivot.set(-20, 77, 5);
  const int k = Kub_AddNew(700, 2, 1001);
  ASSERT_GT(k, 0);
  const t_Fgr& c = Kub.fgr[k];
  EXPECT_FLOAT_EQ(c.obb.pos.y, 77);
  EXPECT_EQ(c.n[n_Fgr_Active], 0);
  EXPECT_EQ(c.n[n_Fgr_SpecSwap], 240);
  // The argument was 2, but the group's counter stood at 4. After the fourth colour it wraps to 1.
  EXPECT_EQ(c.n[n_Fgr_u1], 4);
  EXPECT_EQ(c.n[n_Fgr_Fru_ax], 70);
  EXPECT_EQ(Kubs240_NextClr, 1);
  // Spring, spring lock and harvest cubes: their heights and column heights.
  SpawnItemPivot.set(10, 20, 10);
  // With this flag set the position comes from RunTimeSpawnP, which is why the cube below stands
  // at x 30 and not at the pivot's 10.
  GP_RunTimeSpawn = 1;
  RunTimeSpawnP.set(30, 20, 30);
  const int s = Kub_AddNew(702, 2, 1);
  ASSERT_GT(s, 0);
  EXPECT_FLOAT_EQ(Kub.fgr[s].obb.pos.y, 0.1f);
  EXPECT_FLOAT_EQ(Kub.fgr[s].obb.pos.x, 30);
  EXPECT_EQ(Kub.fgr[s].n[n_Fgr_Uchot], 0);
  EXPECT_EQ(Kub.fgr[s].n[n_Fgr_u2], 100);
  EXPECT_EQ(Kub.fgr[s].n[n_Fgr_u5_], 97000);
  EXPECT_FLOAT_EQ(Kub.fgr[s].nf[nf_Fgr_StolbH], 1.8f);
  const int s0 = Kub_AddNew(702, 2, 0);
  ASSERT_GT(s0, 0);
  // The number of steps is drawn at random, so the height is checked against the value found: 1.8
  // for 0 steps, 4.45 for 1.
  const int step = Kub.fgr[s0].n[n_Fgr_u1_];
  EXPECT_TRUE(step == 0 || step == 1);
  EXPECT_FLOAT_EQ(Kub.fgr[s0].nf[nf_Fgr_StolbH], 1.8f + step * 2.65f);
  const int h = Kub_AddNew(704, 2, 0);
  ASSERT_GT(h, 0);
  EXPECT_FLOAT_EQ(Kub.fgr[h].nf[nf_Fgr_StolbH], 1.6f);
  EXPECT_FLOAT_EQ(Kub.fgr[h].box.hx, 2.6f);
  // Colour 50 is accepted for kind 703, though 704 refuses it in the test above.
  const int u = Kub_AddNew(703, 50, 0);
  ASSERT_GT(u, 0);
  EXPECT_FLOAT_EQ(Kub.fgr[u].obb.pos.y, 3.0f);
  EXPECT_GT(Kub.fgr[u].nf[nf_Fgr_ClrR], 0.5f);
  EXPECT_LE(Kub.fgr[u].nf[nf_Fgr_ClrR], 0.7f);
  EXPECT_EQ(Kub.fgr[u].n[n_Fgr_u1], 0);
}

TEST_F(Factories, PlatformPresetsTouchTheSelectionEdgeToEdge) {
  SpawnItemPivot.set(0, 10, 0);
  // Presets 3 to 10 place a platform beside the selected one, so without a selection they can only
  // show the editor message and add nothing.
  EXPECT_EQ(Plato_AddNew(wrk_Plato, 3), 0);  // no selected platform
  EXPECT_EQ(Text(Edit_ModeInfo_TBuf),
            "Ed: \xCD\xE5\xF2 *\xC2\xFB\xE1\xF0\xE0\xED\xEE\xE3\xEE* \xCF\xEB\xE0\xF2\xEE ...");
  EXPECT_EQ(Edit_ModeInfo_Upd, 500);
  EXPECT_EQ(Live(Plato), 0);
  EXPECT_EQ(Plato_AddNew(wrk_Plato, 11), 0);
  EXPECT_EQ(Plato_AddNew(1101, 1), 0);
  // Runs all eight neighbours first against a small selection with half size 25, then against a
  // large one with 400.
  for (int big : {0, 1}) {
    Plato.ClearSlots();
    const int s = Plato_AddNew(wrk_Plato, big ? 2 : 1);
    ASSERT_GT(s, 0);
    t_Fgr* sel = &Plato.fgr[s];
    EXPECT_EQ(sel->n[n_Fgr_Mesh], big);
    FgrGlobManipul_Sel = sel;
    const float e = big ? 400 : 25;
    for (int preset = 3; preset <= 10; ++preset) {
      SCOPED_TRACE(testing::Message() << big << " " << preset);
      const int k = Plato_AddNew(wrk_Plato, preset);
      ASSERT_GT(k, 0);
      const t_Fgr& p = Plato.fgr[k];
      const float h = preset >= 7 ? 400 : 25;
      EXPECT_FLOAT_EQ(p.box.hx, h);
      EXPECT_FLOAT_EQ(p.box.hy, 50);
      EXPECT_FLOAT_EQ(p.box.y, 10);
      EXPECT_EQ(p.n[n_Fgr_Mesh], preset >= 7 ? 1 : 0);
      // Centres of touching platforms are as far apart as the sum of their half sizes: a large one
      // beside a small one lies at 25 + 400 = 425.
      const float d = e + h;
      // Presets 5 and 9 go to the plus x side, 6 and 10 to minus x, 3 and 7 to plus z, 4 and 8 to
      // minus z; the other axis stays at 0.
      const float wantX = preset == 5 || preset == 9 ? d : preset == 6 || preset == 10 ? -d : 0;
      const float wantZ = preset == 3 || preset == 7 ? d : preset == 4 || preset == 8 ? -d : 0;
      EXPECT_FLOAT_EQ(p.box.x, wantX);
      EXPECT_FLOAT_EQ(p.box.z, wantZ);
      EXPECT_FLOAT_EQ(p.obb.pos.z, wantZ);
      EXPECT_EQ(gt3D::Box0_PereBox0(&p.box, &sel->box, 0.1f), 0);  // touching only
      EXPECT_EQ(p.n[n_Fgr_Tex1_], 20);
      EXPECT_EQ(p.n[n_Fgr_VVodaID], VVodaID_Plato);
      // The slot is freed so that the next preset meets nothing but the selection.
      Plato.fgr[k].n[n_Fgr_Status] = 0;
    }
  }
  // Presets 1 and 2 refuse an overlap; edge to edge is fine.
  Plato.ClearSlots();
  ASSERT_GT(Plato_AddNew(wrk_Plato, 1), 0);
  EXPECT_EQ(Plato_AddNew(wrk_Plato, 1), 0);
  EXPECT_EQ(Plato_AddNew(wrk_Plato, 2), 0);
  // Two half sizes of 25 make 50, so the new platform shares an edge with the first one and does
  // not overlap it.
  SpawnItemPivot.set(50, 10, 0);
  EXPECT_GT(Plato_AddNew(wrk_Plato, 1), 0);
  EXPECT_EQ(Live(Plato), 2);
}

TEST_F(Factories, PlatformEditorOperations) {
  SpawnItemPivot.set(0, 10, 0);
  const int a = Plato_AddNew(wrk_Plato, 1);
  SpawnItemPivot.set(0, 10, 53);  // 3 units of room between the two
  const int b = Plato_AddNew(wrk_Plato, 1);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  t_Fgr* p = &Plato.fgr[a];
  // A step that does not fit is halved until it does. The neighbour begins at 53 - 25 = 28:
  // growing by 8 gives 33 and by 4 gives 29, both too far, and by 2 gives 27, which fits.
  EXPECT_EQ(Plato_ControlSizeZ(p, 8), 1);
  EXPECT_FLOAT_EQ(p->box.hz, 27);
  // Now 1 apart: 8, 4, 2, 1 and 0.5 all conflict.
  p->box.SetHalfZ(27);
  // With the centre at 1 the edge is at 1 + 27 = 28, exactly where the neighbour begins, so even
  // the smallest step would overlap.
  p->box.SinhroToPivot(0, 10, 1);
  EXPECT_EQ(Plato_ControlSizeZ(p, 8), 0);
  EXPECT_FLOAT_EQ(p->box.hz, 27);
  p->box.SinhroToPivot(0, 10, 0);
  EXPECT_EQ(Plato_ControlSizeZ(p, -3), 1);  // shrinking never conflicts
  EXPECT_FLOAT_EQ(p->box.hz, 24);
  // X: the delta, else a hair more than before.
  SpawnItemPivot.set(60, 10, 0);
  const int c = Plato_AddNew(wrk_Plato, 1);
  ASSERT_GT(c, 0);
  // The neighbour begins at 60 - 25 = 35. Growing by 20 would reach 45, and this axis does not try
  // halves: it adds 0.001 and still reports success. The next call asks for 5, which fits.
  EXPECT_EQ(Plato_ControlSizeX(p, 20), 1);
  EXPECT_FLOAT_EQ(p->box.hx, 25.001f);
  EXPECT_EQ(Plato_ControlSizeX(p, 5), 1);
  EXPECT_FLOAT_EQ(p->box.hx, 30.001f);
  // Moves into a neighbour are undone; others carry the pivot.
  EXPECT_EQ(Plato_ControlMove(p, 10, 0, 0), 0);
  EXPECT_FLOAT_EQ(p->box.x, 0);
  EXPECT_EQ(Plato_ControlMove(p, -10, 2, 0), 1);
  EXPECT_FLOAT_EQ(p->obb.pos.x, -10);
  EXPECT_FLOAT_EQ(p->obb.pos.y, 12);
  EXPECT_EQ(Plato_OK_AfterMoveSize(p), 1);
  // An object that is not a platform passes the check after a move but cannot be moved by this
  // function.
  t_Fgr cube;
  MakeLive(cube, wrk_Kubik);
  EXPECT_EQ(Plato_OK_AfterMoveSize(&cube), 1);
  EXPECT_EQ(Plato_ControlMove(&cube, 1, 0, 0), 0);
  EXPECT_FLOAT_EQ(cube.obb.pos.x, 0);
}

TEST_F(Factories, LandscapePieces) {
  SpawnItemPivot.set(5, 15, 5);
  // hx is the half size for both x and z, since the pieces are square; hy is the half height.
  struct Case {
    int preset;
    float hx, hy;
    int bushes, grid;
  };
  // Presets 0 and 9 have no entry of their own and get the same default piece, 30 by 10 without
  // bushes.
  const Case cases[] = {{1, 12, 10, 1, 3}, {2, 20, 7, 1, 5}, {3, 32, 10, 1, 8}, {4, 12, 5, 0, 3},
                        {5, 20, 7, 0, 5},  {0, 30, 10, 0, 8}, {9, 30, 10, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    const int k = Holm_AddNew(wrk_KustLug, c.preset);
    ASSERT_GT(k, 0);
    const t_Fgr& f = Holm.fgr[k];
    EXPECT_FLOAT_EQ(f.box.hx, c.hx);
    EXPECT_FLOAT_EQ(f.box.hz, c.hx);
    EXPECT_FLOAT_EQ(f.box.hy, c.hy);
    EXPECT_FLOAT_EQ(f.obb.gbr.x, c.hx);
    EXPECT_EQ(f.n[n_Fgr_IgnorCDTest], c.bushes);
    EXPECT_EQ(f.n[n_Fgr_SklonJump], c.grid);
    EXPECT_EQ(f.n[n_Fgr_VVodaID], VVodaID_Holm);
    EXPECT_EQ(f.n[n_Fgr_UnderSun], 1);
    EXPECT_FLOAT_EQ(f.nf[nf_Fgr_DkrSY], 1);
    // Landscape pieces get no log index, unlike the zones.
    EXPECT_EQ(f.logIndex, 0);
  }
  const int t = Holm_AddNew(wrk_Trampa, 0);
  ASSERT_GT(t, 0);
  EXPECT_EQ(Holm.fgr[t].n[n_Fgr_Mesh], 83);
  EXPECT_FLOAT_EQ(Holm.fgr[t].nf[nf_Fgr_StolbH], 2.5f);
  EXPECT_FLOAT_EQ(Holm.fgr[t].nf[nf_Fgr_DkrSY], 4);
  // The height stays at the pivot's 15.
  EXPECT_FLOAT_EQ(Holm.fgr[t].obb.pos.y, 15);
  const int s = Holm_AddNew(wrk_Sektor, 0);
  ASSERT_GT(s, 0);
  EXPECT_FLOAT_EQ(Holm.fgr[s].box.hx, 100);
  EXPECT_EQ(Holm.fgr[s].n[n_Fgr_LogRKapkan], 1);
  // Counted before the refused kind and the filling, so that the last check can show that nothing
  // already placed was lost.
  const int live = Live(Holm);
  EXPECT_EQ(Holm_AddNew(1609, 0), 0);
  Fill(Holm);
  EXPECT_EQ(Holm_AddNew(wrk_KustLug, 0), 0);
  EXPECT_EQ(Log().find("Holm"), std::string::npos);  // the landscape adder reports nothing
  EXPECT_GE(Live(Holm), live);
}

}  // namespace
