// Position, rotation and template setters, cloning and ground placement.
#include <cmath>

#include "placement_fixture.h"

namespace {

// An angle brought into (-180, 180].
float Wrap(float a) {
  while (a > 180) a -= 360;
  while (a <= -180) a += 360;
  return a;
}

class Placement : public PlacementTest {};

TEST_F(Placement, PositionPriority) {
  t_Fgr sel, f;
  MakeLive(sel, wrk_OnlyDekor, mV3(20, 30, 40));
  orgFn[51] = 1;
  orgFn[52] = 2;
  orgFn[53] = 3;
  RunTimeSpawnP.set(-5, 6, -7);
  SpawnItemPivot.set(9, 9, 9);
  HeroV[1].pos.set(10, 50, 10);
  struct Case {
    int spawn, craft, oldSel, withSel;
    mV3 want;
  };
  const Case cases[] = {
      {1, 1, 1, 1, mV3(-5, 6, -7)},   // the spawn point wins over everything
      {0, 1, 1, 1, mV3(10, 48, 10)},  // then the craft (a decoration stays in the air)
      {0, 0, 1, 1, mV3(21, 32, 43)},  // then the selection plus the offset
      {0, 0, 1, 0, mV3(9, 9, 9)},     // no selection: the editor's point
      {0, 0, 0, 1, mV3(9, 9, 9)},
  };
  for (const Case& c : cases) {
    MakeLive(f, wrk_OnlyDekor);
    GP_RunTimeSpawn = c.spawn;
    org2n[org2::NewFgrPos_SpeTrackPos] = c.craft;
    org2n[org2::NewFgrPos_OldSel] = c.oldSel;
    FgrGlobManipul_Sel = c.withSel ? &sel : nullptr;
    IFC_UniSetPos(&f);
    SCOPED_TRACE(testing::Message() << c.spawn << c.craft << c.oldSel << c.withSel);
    EXPECT_FLOAT_EQ(f.obb.pos.x, c.want.x);
    EXPECT_FLOAT_EQ(f.obb.pos.y, c.want.y);
    EXPECT_FLOAT_EQ(f.obb.pos.z, c.want.z);
    EXPECT_FLOAT_EQ(f.box.y, c.want.y);
  }
  // At the craft a cube is put on the ground under it.
  GP_RunTimeSpawn = 0;
  org2n[org2::NewFgrPos_SpeTrackPos] = 1;
  MakeLive(f, wrk_Kubik);
  IFC_UniSetPos(&f);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 3.0f);
  IFC_UniSetPos(nullptr);
}

TEST_F(Placement, RotationPriorityAndFixedHeadings) {
  Fgr_MVert.fgr[0].nf[nf_Fgr_RotY] = 30;  // the player's craft
  t_Fgr f, src, old;
  MakeLive(src, wrk_OnlyDekor);
  src.nf[nf_Fgr_RotY] = 77;
  MakeLive(old, wrk_OnlyDekor);
  old.nf[nf_Fgr_RotY] = -55;
  FgrGlobManipul_OldSel = &old;

  // The fixed heading wins over a random one: code 3 is the craft's, negated.
  MakeLive(f, wrk_OnlyDekor);
  org2n[org2::NewFgrRot_Vert] = 3;
  IFC_UniSetRot(&f, 2, &src);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], -30);
  org2n[org2::NewFgrRot_Vert] = 0;

  // Mode 2: a random multiple of 4 degrees.
  MakeLive(f, wrk_OnlyDekor);
  IFC_UniSetRot(&f, 2, &src);
  const float r = f.nf[nf_Fgr_RotY] < 0 ? f.nf[nf_Fgr_RotY] + 360 : f.nf[nf_Fgr_RotY];
  EXPECT_FLOAT_EQ(std::fmod(r, 4.0f), 0);
  // A source copies, the old angle kept in nf[4]; mode 0 uses option 2411.
  MakeLive(f, wrk_OnlyDekor);
  f.nf[nf_Fgr_RotY] = 12;
  IFC_UniSetRot(&f, 1, &src);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 77);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_OldRotY], 12);
  IFC_UniSetRot(&f, 0, &src);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], 77);
  org2n[org2::NewFgrRot_OldSel] = 1;
  IFC_UniSetRot(&f, 0, &src);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], -55);

  // Codes 1..8 give fixed offsets; 0, 9 and any other code the offset 0.
  const float offset[11] = {0, -90, -45, 0, 45, 90, 135, 180, -135, 0, 0};
  for (int code = 0; code <= 10; ++code) {
    MakeLive(f, wrk_OnlyDekor);
    IFC_UniSetVertRotY(&f, code == 10 ? -4 : code);
    EXPECT_FLOAT_EQ(Wrap(f.nf[nf_Fgr_RotY]), Wrap(-(30 + offset[code]))) << code;
  }
  IFC_UniSetVertRotY(&f, 100000);  // a console value never indexes the table
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], -30);
  // At the craft a quarter of the step from the last heading is held back.
  org2n[org2::NewFgrPos_SpeTrackPos] = 1;
  IFC_UniSetVertRotY_predUg = 10;
  IFC_UniSetVertRotY(&f, 3);
  EXPECT_FLOAT_EQ(f.nf[nf_Fgr_RotY], -30 - (-30 - 10) / 4.0f);
  EXPECT_FLOAT_EQ(IFC_UniSetVertRotY_predUg, -30);
  Fgr_MVert.fgr[0].nf[nf_Fgr_RotY] = 0;
}

TEST_F(Placement, SizeDecorAndColourFromTemplates) {
  t_Fgr f, t;
  MakeLive(f, wrk_WallOBB);
  MakeLive(t, wrk_WallOBB, mV3(50, 0, 0));
  t.SetGabar(6, 8, 10);
  t.box.SetHalfs(4, 5, 6);
  for (int i : {27, 28, 29, 49, 50, 51}) t.nf[i] = 100.0f + i;
  for (int i = 6; i <= 14; ++i) t.nf[i] = 10.0f + i;
  for (int i = 20; i <= 23; ++i) t.nf[i] = 0.01f * i;
  IFC_UniSetGbr(&f, 1, &t);
  EXPECT_FLOAT_EQ(f.obb.gbr.x, 3);
  EXPECT_FLOAT_EQ(f.obb.gbr.y, 4);
  EXPECT_FLOAT_EQ(f.obb.gbr.z, 5);
  EXPECT_FLOAT_EQ(f.box.hx, 4);
  EXPECT_FLOAT_EQ(f.box.hy, 5);
  EXPECT_FLOAT_EQ(f.box.hz, 6);
  for (int i : {27, 28, 29, 49, 50, 51}) EXPECT_FLOAT_EQ(f.nf[i], 100.0f + i) << i;
  EXPECT_FLOAT_EQ(f.box.x, 0);  // the box stays on its own pivot
  // The mix takes the editor's modes and templates.
  FgrGlob_DkrShab = FgrGlob_ClrShab = &t;
  org2n[org2::NewFgrDkr_Spec] = org2n[org2::NewFgrClr_Spec] = 1;
  IFC_UniSetMix(&f);
  for (int i = 6; i <= 14; ++i) EXPECT_FLOAT_EQ(f.nf[i], 10.0f + i) << i;
  for (int i = 20; i <= 23; ++i) EXPECT_FLOAT_EQ(f.nf[i], 0.01f * i) << i;
  // Decor mode 2 adds a random step of -0.45..0.5 to the scale only.
  org2n[org2::NewFgrDkr_Spec] = 2;
  IFC_UniSetMix(&f);
  for (int i = 9; i <= 11; ++i) {
    EXPECT_GE(f.nf[i] - (10.0f + i), -0.4501f) << i;
    EXPECT_LE(f.nf[i] - (10.0f + i), 0.5001f) << i;
  }
  EXPECT_FLOAT_EQ(f.nf[6], 16);
  // Without a mode or template nothing changes; the option reads the previous selection.
  t_Fgr g;
  MakeLive(g, wrk_WallOBB);
  IFC_UniSetGbr(&g, 0, &t);
  EXPECT_FLOAT_EQ(g.box.hx, 1);
  org2n[org2::NewFgrGbr_OldSel] = 1;
  FgrGlobManipul_OldSel = &t;
  IFC_UniSetGbr(&g, 0, nullptr);
  EXPECT_FLOAT_EQ(g.box.hx, 4);
}

TEST_F(Placement, TemplateBlockTable) {
  EXPECT_EQ(WrkForShab_Blok(nullptr), 1);
  t_Fgr f;
  for (int k : {0, 1, 2, 9, 100, 101, 200, 201, 202, 203, 403, 420, 700, 701, 702, 703, 704, 804,
                805, 1100, 1520, 1521}) {
    MakeLive(f, k);
    Edit_ModeInfo_Upd = 0;
    EXPECT_EQ(WrkForShab_Blok(&f), 1) << k;
    EXPECT_EQ(Text(Edit_ModeInfo_TBuf),
              "Ed PUM: \xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xE5\xED "
              "\xF8\xE0\xE1\xEB\xEE\xED \xE8\xE7 Wrk " +
                  std::to_string(k));
    EXPECT_EQ(Edit_ModeInfo_Upd, 1250);
  }
  for (int k : {-3, 3, 300, 204, 904, 1610, 1703}) {
    MakeLive(f, k);
    EXPECT_EQ(WrkForShab_Blok(&f), 0) << k;
  }
}

TEST_F(Placement, CloneKeepsItsProtectedSlotsAndPosition) {
  ResidentMode editor(1);
  t_Fgr& t = Zon.fgr[40];
  MakeLive(t, wrk_LZon, mV3(70, 0, 70));
  t.n[n_Fgr_VVodaID] = VVodaID_Zon;
  t.n[n_Fgr_LogRKapkan] = 3;
  t.nf[nf_Fgr_ClrR] = 0.125f;
  for (int i : {8, 9, 44, 45}) t.n[i] = 900 + i;
  for (int i = 42; i <= 48; ++i) t.nf[i] = 9.0f + i;
  t.SetGabar(14, 16, 18);  // a zone's box follows its oriented box
  FgrGlob_ZonShab = &t;
  SpawnItemPivot.set(5, 6, 7);
  org2n[org2::NewFgrKlon_UseAutoVVoda] = 1;
  const int k = Zon_AddNew(wrk_LZon, 2);
  ASSERT_EQ(k, 1);
  const t_Fgr& c = Zon.fgr[k];
  EXPECT_EQ(org2n[org2::NewFgrKlon_UseAutoVVoda], 0);  // one-shot
  EXPECT_EQ(c.n[n_Fgr_LogRKapkan], 3);
  EXPECT_FLOAT_EQ(c.nf[nf_Fgr_ClrR], 0.125f);
  for (int i : {8, 9, 44, 45}) EXPECT_EQ(c.n[i], 0) << i;
  for (int i = 42; i <= 48; ++i) EXPECT_FLOAT_EQ(c.nf[i], 0) << i;
  EXPECT_FLOAT_EQ(c.obb.pos.x, 5);
  EXPECT_FLOAT_EQ(c.box.x, 5);
  EXPECT_FLOAT_EQ(c.box.hz, 9);
  EXPECT_EQ(c.logIndex, 0);  // a clone registers no index
  EXPECT_EQ(Text(Edit_ModeInfo_TBuf),
            "Ed Crt \xC2\xEE\xE5\xE2\xEE\xE4\xE0: \xD1\xEE\xE7\xE4\xE0\xED \xEA\xEB\xEE\xED ... ");

  // A cube template does not serve a zone: refused, the slot free again.
  t_Fgr& cube = Kub.fgr[3];
  MakeLive(cube, wrk_Kubik);
  FgrGlob_ZonShab = &cube;
  org2n[org2::NewFgrKlon_UseAutoVVoda] = 1;
  const int live = Live(Zon);
  EXPECT_EQ(Zon_AddNew(wrk_LZon, 2), 0);
  EXPECT_EQ(Zon.fgr[2].n[n_Fgr_Status], 0);
  EXPECT_EQ(Live(Zon), live);
  EXPECT_EQ(Text(Edit_ModeInfo_TBuf),
            "Ed Crt \xC2\xEE\xE5\xE2\xEE\xE4\xE0: \xCD\xE5\xF2 \xF8\xE0\xE1\xEB\xEE\xED\xE0... ");
  EXPECT_EQ(Edit_ModeInfo_Upd, 1250);

  // The previous-selection clone of a bush patch gets a grass pivot of its own.
  t_Fgr& bush = Holm.fgr[9];
  MakeLive(bush, wrk_KustLug);
  bush.n[n_Fgr_OnSurface] = 55;
  bush.n[n_Fgr_SklonJump] = 5;
  FgrGlobManipul_OldSel = &bush;
  org2n[org2::NewFgrKlon_OldSel] = 1;
  const int h = Holm_AddNew(wrk_KustLug, 0);
  ASSERT_GT(h, 0);
  EXPECT_EQ(Holm.fgr[h].n[n_Fgr_SklonJump], 5);
  EXPECT_EQ(Holm.fgr[h].n[n_Fgr_OnSurface], 0);
  // Only in the editor: in the game the option waits.
  ResidentMode game(0);
  org2n[org2::NewFgrKlon_OldSel] = 1;
  const int g = Holm_AddNew(wrk_KustLug, 0);
  ASSERT_GT(g, 0);
  EXPECT_EQ(Holm.fgr[g].n[n_Fgr_SklonJump], 8);
  EXPECT_EQ(org2n[org2::NewFgrKlon_OldSel], 1);
}

TEST_F(Placement, CreateRequestForAClone) {
  t_Fgr t;
  MakeLive(t, wrk_Stolb);
  t.n[n_Fgr_VVodaID] = VVodaID_i1_m0;
  EXPECT_EQ(IFC_PUM_StartKlonCreate(VVodaID_i1_m0, 0), 0);  // no template
  FgrGlob_HolmShab = &t;
  EXPECT_EQ(IFC_PUM_StartKlonCreate(10, 0), 0);
  EXPECT_EQ(IFC_PUM_StartKlonCreate(VVodaID_Holm, 0), 1);
  EXPECT_EQ(org2n[org2::AddIn_Holm], wrk_Stolb);
  EXPECT_EQ(org2n[org2::AddNormUse], 1);
  FgrGlobManipul_OldSel = &t;  // the previous selection brings its own group
  EXPECT_EQ(IFC_PUM_StartKlonCreate(VVodaID_Fish, 1), 1);
  EXPECT_EQ(org2n[org2::AddIn_i1_m0], wrk_Stolb);
  EXPECT_EQ(GetPFgrVVodaShab_ForFgr(2), nullptr);
}

TEST_F(Placement, SupportHeightsByKind) {
  struct Case {
    int kind;
    float lift;
  };
  const Case cases[] = {{wrk_Kubik, 3.0f},     {wrk_Kubik_Harvi, 0.1f}, {wrk_Medals, 2.5f},
                        {wrk_Patrons, 2.5f},   {wrk_FishTarget, -0.2f}, {wrk_GabarBolt, -0.3f},
                        {wrk_OnlyDekor, 0.0f}};
  t_Fgr f;
  for (const Case& c : cases) {
    MakeLive(f, c.kind, mV3(10, 40, -20));
    ASSERT_EQ(Fgr_SetToOpora(&f, 300), 1) << c.kind;
    EXPECT_FLOAT_EQ(f.obb.pos.y, c.lift) << c.kind;
    EXPECT_FLOAT_EQ(f.box.y, c.lift) << c.kind;
  }
  // 350 above the ground with depth 300: nothing found, unchanged.
  MakeLive(f, wrk_Kubik, mV3(10, 350, -20));
  EXPECT_EQ(Fgr_SetToOpora(&f, 300), 0);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 350);
  MakeLive(f, wrk_Kubik, mV3(500, 10, 0));  // off the terrain
  EXPECT_EQ(Fgr_SetToOpora(&f, 300), 0);
  EXPECT_EQ(Fgr_SetToOpora(nullptr, 300), 0);
  // Kinds never put on the ground, and the exceptions of smoke and turrets.
  for (int k : {8, 10, 11, 12, 300, 400, 416, 904, 1608}) {
    MakeLive(f, k, mV3(0, 50, 0));
    EXPECT_EQ(InitFromCode_SetToOpora(&f, 1), 0) << k;
    EXPECT_FLOAT_EQ(f.obb.pos.y, 50) << k;
  }
  MakeLive(f, wrk_Smoke, mV3(0, 50, 0));
  EXPECT_EQ(Wrk_MaySetOporaFru(&f), 0);
  f.n[n_Fgr_SklonJump] = 1;
  EXPECT_EQ(Wrk_MaySetOporaFru(&f), 1);
  MakeLive(f, wrk_VragPushka);
  f.n[n_Fgr_u7] = 1;
  EXPECT_EQ(Wrk_MaySetOporaFru(&f), 0);
  // A small block of sub-type 2 sits 0.15 higher.
  MakeLive(f, wrk_GabarMini, mV3(0, 50, 0));
  f.n[n_Fgr_VersWrkIFC] = 2;
  EXPECT_EQ(InitFromCode_SetToOpora(&f, 0), 1);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 0.15f);
}

TEST_F(Placement, ChildLandsAtTheGroundPlusItsLift) {
  t_Fgr parent, child;
  MakeLive(parent, wrk_OnlyDekor, mV3(0, 20, 0));
  MakeLive(child, wrk_Kubik, mV3(1, 5, 1));
  child.pLink[0] = &parent;
  ASSERT_FLOAT_EQ(child.Pos(1).y, 25);
  ASSERT_EQ(Fgr_SetToOpora(&child, 300), 1);
  EXPECT_FLOAT_EQ(child.Pos(1).y, 3.0f);
  EXPECT_FLOAT_EQ(child.obb.pos.y, -17);
  EXPECT_FLOAT_EQ(parent.obb.pos.y, 20);
}

TEST_F(Placement, VisibilityAnchor) {
  t_Fgr f;
  // Over the terrain: mode 70, piece 0, 1-based patch.
  MakeLive(f, wrk_Kubik, mV3(30, 5, 30));
  SetOnlyFrustumInfo(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 70);
  EXPECT_EQ(f.n[n_Fgr_Fru_by], 0);
  EXPECT_EQ(f.n[n_Fgr_Fru_cz], Land[0].LoskutFromCoord(30, 5, 30));
  EXPECT_EQ(f.n[n_Fgr_Fru_cz], 1);
  // Over a platform: mode 60 with the slot and its logical index.
  SpawnItemPivot.set(30, 40, 30);
  const int p = Plato_AddNew(wrk_Plato, 1);
  ASSERT_GT(p, 0);
  MakeLive(f, wrk_Kubik, mV3(30, 45, 30));
  SetOnlyFrustumInfo(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 60);
  EXPECT_EQ(f.n[n_Fgr_Fru_by], p);
  EXPECT_GT(Plato.fgr[p].logIndex, 0);
  EXPECT_EQ(f.n[n_Fgr_Fru_cz], Plato.fgr[p].logIndex);
  // -1 and 1 stay; kinds with their own box get 1; skipped kinds nothing.
  for (int mark : {-1, 1}) {
    MakeLive(f, wrk_Kubik, mV3(0, 5, 0));
    f.n[n_Fgr_Fru_ax] = mark;
    SetOnlyFrustumInfo(&f);
    EXPECT_EQ(f.n[n_Fgr_Fru_ax], mark);
    EXPECT_EQ(f.n[n_Fgr_Fru_by], 0);
  }
  MakeLive(f, wrk_TelePort, mV3(0, 5, 0));
  SetOnlyFrustumInfo(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 1);
  MakeLive(f, wrk_KustLug, mV3(0, 5, 0));
  SetOnlyFrustumInfo(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);
  // Nothing under the figure: unchanged.
  MakeLive(f, wrk_Kubik, mV3(900, 5, 0));
  SetOnlyFrustumInfo(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);
  // The editor's pass over the four collections.
  MakeLive(Kub.fgr[4], wrk_Kubik, mV3(-30, 5, -30));
  MakeLive(Fish.fgr[4], wrk_Medals, mV3(-30, 5, -30));
  SpeFgr_TrySetFruAll();
  EXPECT_EQ(Kub.fgr[4].n[n_Fgr_Fru_ax], 70);
  EXPECT_EQ(Fish.fgr[4].n[n_Fgr_Fru_ax], 70);
}

TEST_F(Placement, EditorGroundPlacementByOption) {
  t_Fgr f;
  MakeLive(f, wrk_Kubik, mV3(0, 50, 0));
  IFC_UniForceOpora(&f);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 50);
  org2n[org2::ForceSetOpora] = 1;
  IFC_UniForceOpora(&f);
  EXPECT_FLOAT_EQ(f.obb.pos.y, 3);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 0);
  org2n[org2::ForceSetOporaFrustum] = 1;
  IFC_UniForceOpora(&f);
  EXPECT_EQ(f.n[n_Fgr_Fru_ax], 70);
}

}  // namespace
