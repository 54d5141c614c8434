// Shot orders and prize factories.
#include "placement_fixture.h"

namespace {

// Lays known values over the base fixture: prize switches off, the bomb's start speed at 0.05, and
// a fixed position and turned matrix for shots. All of these are globals, so a value left by one
// test would change the damage or speed the next one expects.
class Shots : public PlacementTest {
 protected:
  void SetUp() override {
    PlacementTest::SetUp();
    // The prizes use these switches by number: in the damage table 555 raises a shot's speed and
    // 556 its damage, and medals carry numbers from 550 to 562.
    for (int e = 550; e <= 563; ++e) org2n[e] = 0;
    org2n[org2::Medal_AltArujEnable] = 0;
    Glob_ArujStartForce = 0.05f;
    Snar_IFC_StPos.set(4, 5, 6);
    Snar_IFC_Mtr = mMatrix3();
    // Row 2 gets x = -1, where an identity matrix has 0, so the check on a made shot shows that
    // this matrix reached it.
    Snar_IFC_Mtr.row[0] = mV3(0, 0, 1);
    Snar_IFC_Mtr.row[1] = mV3(0, 1, 0);
    Snar_IFC_Mtr.row[2] = mV3(-1, 0, 0);
  }
  void TearDown() override {
    // SetUp leaves these timers alone, so the 5000 written by the damage test has to be cleared
    // here.
    Glob_Medal_AltArujMightTime = Glob_Medal_AltArujFastTime = Glob_Medal_AltArujBombTime = 0;
    Glob_ArujStartForce = 0.05f;
    PlacementTest::TearDown();
  }
};

// The shooter is a one-shot argument passed through a global: an order consumes it whether it
// succeeds or is refused. It has to be set again before the next order that should be linked to
// the craft.
TEST_F(Shots, OrdersTraceRefuseAndLinkTheShooter) {
  t_Fgr& craft = Fgr_MVert.fgr[0];
  MakeLive(craft, wrk_MainVert);
  Snar_IFC_pOrigin = &craft;
  EXPECT_EQ(Snar_AnZakaz(wrk_Missile, 0), 0);
  EXPECT_EQ(Text(0), "Snar_AnZakaz: 203, (extra0)");
  EXPECT_EQ(Live(Snar), 0);
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);  // a refusal leaves no shooter behind

  Snar_IFC_pOrigin = &craft;
  const int k = Snar_AnZakaz(wrk_Snar, 0);
  ASSERT_GT(k, 0);
  const t_Fgr& s = Snar.fgr[k];
  EXPECT_EQ(s.Get_pLink(2), &craft);
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);
  EXPECT_FLOAT_EQ(s.obb.pos.x, 4);
  EXPECT_FLOAT_EQ(s.box.z, 6);
  EXPECT_FLOAT_EQ(s.obb.m.row[2].x, -1);
  EXPECT_EQ(s.n[n_Fgr_VVodaID], VVodaID_Snar);
  EXPECT_EQ(s.logIndex, 0);
  // Ordered without setting a shooter: an empty link here shows that the craft of the previous
  // shot was not carried over.
  const int k2 = Snar_AnZakaz(wrk_Snar, 0);
  ASSERT_GT(k2, 0);
  EXPECT_NE(k2, k);
  EXPECT_EQ(Snar.fgr[k2].Get_pLink(2), nullptr);

  // A full collection: refused with its log line, the shooter cleared too.
  Fill(Snar);
  Snar_IFC_pOrigin = &craft;
  EXPECT_EQ(Snar_AnZakaz(wrk_Bomb, 0), 0);
  EXPECT_EQ(Snar_IFC_pOrigin, nullptr);
  EXPECT_NE(Log().find("Snar \xEF\xEE GetNextFree"), std::string::npos);
  // The craft is a slot of a global collection, so it is emptied for the tests that follow.
  craft.ClearAll();
}

TEST_F(Shots, PresetsAndDamage) {
  struct Case {
    int kind, extra, prize555, prize556, damage, life, mesh;
    float radius, speed;
  };
  // Paired rows isolate one prize: kind 200 with extra 2 goes from speed 0.4 to 0.5 with 555 set,
  // and kind 202 with extra 7 from damage 250 to 350 with 556 set.
  const Case cases[] = {
      {200, 0, 0, 0, 100, 1125, 41, 0.15f, 0.16f}, {200, 2, 0, 0, 100, 1000, 42, 0.12f, 0.4f},
      {200, 2, 1, 0, 100, 1000, 42, 0.12f, 0.5f},  {200, 3, 1, 0, 100, 1050, 42, 1.5f, 0.5f},
      {202, 3, 0, 0, 100, 1150, 41, 0.2f, 0.35f},  {202, 2, 0, 0, 250, 1150, 41, 0.2f, 0.35f},
      {202, 7, 0, 0, 250, 1250, 41, 0.25f, 0.15f}, {202, 7, 0, 1, 350, 1250, 41, 0.25f, 0.15f},
      {201, 0, 0, 0, 185, 4000, 1, 0.5f, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.extra << " " << c.prize555 << c.prize556);
    org2n[org2::Medal_Aruj_Fast] = c.prize555;
    org2n[org2::Medal_Aruj_Might] = c.prize556;
    const int k = Snar_AnZakaz(c.kind, c.extra);
    ASSERT_GT(k, 0);
    const t_Fgr& s = Snar.fgr[k];
    EXPECT_EQ(s.n[n_Fgr__Wrk], c.kind);
    EXPECT_EQ(s.n[n_Fgr_VersWrkIFC], c.extra);
    EXPECT_EQ(s.n[n_Fgr_u1_], c.damage);
    EXPECT_EQ(s.n[n_Fgr_LifeTimeLeft], c.life);
    EXPECT_EQ(s.n[n_Fgr_Mesh], c.mesh);
    EXPECT_EQ(s.n[n_Fgr_u1], 0);
    EXPECT_EQ(s.n[n_Fgr_ShowMesh], 1);
    EXPECT_FLOAT_EQ(s.nf[nf_Fgr_FreeRadius], c.radius);
    EXPECT_FLOAT_EQ(s.nf[nf_Fgr_uf1], c.speed);
    EXPECT_GT(s.nf[nf_Fgr_DkrRotY], 0);
  }
  // The power prize changes the standard shell's sound and colour too.
  const t_Fgr& might = Snar.fgr[8];
  // Shots stay in the collection and fill it from slot 1, so slot 8 holds the eighth row. The
  // assertion on 350 stops the test if rows are moved and another shot lands here.
  ASSERT_EQ(might.n[n_Fgr_u1_], 350);
  EXPECT_EQ(might.n[n_Fgr_u3_], 41);
  EXPECT_EQ(might.n[n_Fgr_u5_], 18);
  EXPECT_FLOAT_EQ(might.nf[nf_Fgr_ClrB], 1.0f);
  EXPECT_FLOAT_EQ(might.nf[nf_Fgr_x5], 0.4f);
  // A bomb under the weapon-medal combination: double damage.
  org2n[org2::Medal_Aruj_Might] = 0;
  // With 556 off, the doubling comes from the combination alone: 185 becomes 370. MedalArPoker is
  // asserted before the order to show that the switch and the three timers really form it.
  org2n[org2::Medal_AltArujEnable] = 1;
  Glob_Medal_AltArujMightTime = Glob_Medal_AltArujFastTime = Glob_Medal_AltArujBombTime = 5000;
  ASSERT_EQ(MedalArPoker(), 1);
  // Differs from the 0.05 of the bomb's table row, so the speed check shows that the order reads
  // this global.
  Glob_ArujStartForce = 0.2f;
  const int b = Snar_AnZakaz(wrk_Bomb, 0);
  ASSERT_GT(b, 0);
  EXPECT_EQ(Snar.fgr[b].n[n_Fgr_u1_], 370);
  EXPECT_FLOAT_EQ(Snar.fgr[b].nf[nf_Fgr_uf1], 0.2f);
  EXPECT_EQ(Snar.fgr[b].n[n_Fgr_ExtraMesh1], -1);
  // The enemy shot: damage 99 in both slots, its trail by the variant.
  const int v = Snar_AnZakaz(wrk_SnarV1, 1);
  ASSERT_GT(v, 0);
  const t_Fgr& e = Snar.fgr[v];
  EXPECT_EQ(e.n[n_Fgr_u1], 99);
  EXPECT_EQ(e.n[n_Fgr_u1_], 99);
  EXPECT_EQ(e.n[n_Fgr_u2], 1);
  EXPECT_GE(e.n[n_Fgr_LifeTimeLeft], 1775);
  EXPECT_LE(e.n[n_Fgr_LifeTimeLeft], 2380);
  EXPECT_FLOAT_EQ(e.box.hz, 0.4f);
  // A filled slot of another kind is freed.
  t_Fgr f;
  MakeLive(f, wrk_Snar);
  EXPECT_EQ(Snar_InitFromCode(&f, wrk_Missile, Snar_IFC_StPos, Snar_IFC_Mtr, 0), 0);
  EXPECT_EQ(f.n[n_Fgr_Status], 0);
  // The template slot.
  t_Fgr* t = Snar_Shab_IFC();
  ASSERT_EQ(t, &Snar_Shab.fgr[0]);
  EXPECT_EQ(t->n[n_Fgr_u1_], 300);
  EXPECT_EQ(t->n[n_Fgr_ShowMesh], 1);
}

TEST_F(Shots, PrizeRefusalsLeaveTheSlotFree) {
  SpawnItemPivot.set(10, 20, 10);
  struct Case {
    int kind, preset;
  };
  for (const Case& c : {Case{804, 3}, Case{804, 0}, Case{805, 0}, Case{805, 2}, Case{805, 22},
                        Case{805, -1}, Case{806, 1}}) {
    EXPECT_EQ(Fish_AddNew(c.kind, c.preset), 0) << c.kind << " " << c.preset;
    EXPECT_EQ(Live(Fish), 0);
    EXPECT_EQ(Fish.fgr[1].n[n_Fgr_Status], 0);
  }
  EXPECT_EQ(Text(0), "Fish_AddNew: 806");
  // No support within 300 under a fish point or a target: not made at all.
  SpawnItemPivot.set(10, 350, 10);
  // The ground is at 0, so from 350 a search 300 deep ends at 50 and finds nothing. The later
  // point at x = 900 is off the terrain.
  EXPECT_EQ(Fish_AddNew(wrk_FishPoint, 0), 0);
  EXPECT_EQ(Fish_AddNew(wrk_FishTarget, 0), 0);
  SpawnItemPivot.set(900, 20, 10);
  EXPECT_EQ(Fish_AddNew(wrk_FishPoint, 1), 0);
  EXPECT_EQ(Live(Fish), 0);
  Fill(Fish);
  SpawnItemPivot.set(10, 20, 10);
  // The pivot is back over the ground and preset 1 is valid, so the full collection is the only
  // reason left to refuse.
  EXPECT_EQ(Fish_AddNew(wrk_Medals, 1), 0);
  EXPECT_NE(Log().find("Fish (\xEC\xE0\xEB\xEE"), std::string::npos);
}

TEST_F(Shots, PrizesStandOnTheGround) {
  SpawnItemPivot.set(10, 20, 10);
  struct Case {
    int preset, prize, ms, icon, extraMesh, record;
  };
  const Case medals[] = {
      {1, 0, 0, 0, 4, 105},           {3, 550, 240000, 69, 45, 105}, {4, 0, 0, 0, -1, 0},
      {6, 551, 120000, 109, -1, 0},   {12, 556, 180000, 106, 52, 0}, {15, 560, 0, 0, -1, 0},
      {18, 562, 180000, 71, 49, 105}, {21, 0, 0, 0, -1, 105},
  };
  for (const Case& c : medals) {
    SCOPED_TRACE(c.preset);
    const int k = Fish_AddNew(wrk_Medals, c.preset);
    ASSERT_GT(k, 0);
    const t_Fgr& m = Fish.fgr[k];
    EXPECT_FLOAT_EQ(m.obb.pos.y, 2.5f);
    EXPECT_EQ(m.n[n_Fgr_u1], c.preset);
    EXPECT_EQ(m.n[n_Fgr_u1_], c.prize);
    EXPECT_EQ(m.n[n_Fgr_u2], c.ms);
    EXPECT_EQ(m.n[n_Fgr_u3_], c.icon);
    EXPECT_EQ(m.n[n_Fgr_ExtraMesh1], c.extraMesh);
    EXPECT_EQ(m.n[n_Fgr_Uchot], c.record);
    EXPECT_EQ(m.n[n_Fgr_Mesh], 20);
    EXPECT_EQ(m.n[n_Fgr_Fru_ax], 70);
    EXPECT_EQ(m.n[n_Fgr_VVodaID], VVodaID_Fish);
    EXPECT_GT(m.logIndex, 0);
    EXPECT_GE(m.n[n_Fgr_u5], 4000);
    EXPECT_LE(m.n[n_Fgr_u5], 7000);
  }
  // Ammunition: a spawned box carries no record mark.
  GP_RunTimeSpawn = 1;
  RunTimeSpawnP.set(-40, 30, 40);
  // The pivot is still at x = 10, so x = -40 shows that the spawn point took precedence.
  const int a = Fish_AddNew(wrk_Patrons, 5);
  ASSERT_GT(a, 0);
  EXPECT_FLOAT_EQ(Fish.fgr[a].obb.pos.x, -40);
  EXPECT_FLOAT_EQ(Fish.fgr[a].obb.pos.y, 2.5f);
  EXPECT_EQ(Fish.fgr[a].n[n_Fgr_Uchot], 0);
  EXPECT_EQ(Fish.fgr[a].n[n_Fgr_u1], 6);
  EXPECT_EQ(Fish.fgr[a].n[n_Fgr_SvetMesh1], 2);
  EXPECT_FLOAT_EQ(Fish.fgr[a].nf[nf_Fgr_x2], 0.25f);
  // Without this the next box would land at the spawn point and miss its record mark 104.
  GP_RunTimeSpawn = 0;
  const int a1 = Fish_AddNew(wrk_Patrons, 1);
  ASSERT_GT(a1, 0);
  EXPECT_EQ(Fish.fgr[a1].n[n_Fgr_Uchot], 104);
  EXPECT_EQ(Fish.fgr[a1].n[n_Fgr_ExtraMesh1], 42);
  // A target stands 0.2 into the ground, a fish point on it.
  const int t = Fish_AddNew(wrk_FishTarget, 0);
  ASSERT_GT(t, 0);
  EXPECT_FLOAT_EQ(Fish.fgr[t].obb.pos.y, -0.2f);
  EXPECT_FLOAT_EQ(Fish.fgr[t].box.hy, 10.5f);
  EXPECT_EQ(Fish.fgr[t].n[n_Fgr_Uchot], 103);
  const int p = Fish_AddNew(wrk_FishPoint, 1);
  ASSERT_GT(p, 0);
  EXPECT_FLOAT_EQ(Fish.fgr[p].obb.pos.y, 0);
  EXPECT_EQ(Fish.fgr[p].n[n_Fgr_VersWrkIFC], 1);
  EXPECT_EQ(Fish.fgr[p].n[n_Fgr_Tex1_], 38);
  EXPECT_FLOAT_EQ(Fish.fgr[p].box.hx, 1.5f);
}

}  // namespace
