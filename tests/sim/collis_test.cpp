// Collision response, projectile ends and the hero's crash reactions.
#include <functional>
#include <vector>

#include "sim_fixture.h"

using namespace simfx;

namespace {

class Collis : public SimWorld {
 public:
  using SimWorld::Car;
  using SimWorld::Hero;
  using SimWorld::Log;
  using SimWorld::PlaceHero;

 protected:
  void SetUp() override {
    SimWorld::SetUp();
    ResetStatusBarSystem();
    ski4_now = ski6_now = 0;
    org2n[org2::NoSnarKubPere] = 0;
    org2n[org2::Medal_KeyPorts] = 0;
    org2n[org2::ZonNotWorkFromLoadLvl] = 0;
    Hero_BoomSoundWait = 0;
    Hero_BoomSoundOrderKlv = 0;
    oldScorch_ = org2n[org2::SvetoKv_SnarBoomLand];
    org2n[org2::SvetoKv_SnarBoomLand] = 1;
    masSnarBoomLand_Sbros();
    G_UchotGeneralNow = G_UchotVictoryNow = 0;
    PlaceHero(mV3(0, 5, 0));
  }
  void TearDown() override {
    org2n[org2::SvetoKv_SnarBoomLand] = oldScorch_;
    masSnarBoomLand_Sbros();
    ski4_now = ski6_now = 0;
    org2n[org2::Medal_KeyPorts] = 0;
    org2n[org2::NoSnarKubPere] = 0;
    SimWorld::TearDown();
  }
  int oldScorch_ = 0;

 public:
  // Scorch marks on the ground.
  static int Scorches() { return masSnarBoomLand_PrivFirstFill; }
  // A touchable figure at p: radius 2, cone radius 2, column height 6.
  t_Fgr& Other(Fgr_xLineika& l, int slot, int kind, const mV3& p) {
    t_Fgr& f = Live(l, slot, kind, p, 2, 2, 2);
    f.nf[nf_Fgr_FreeRadius] = 2;
    f.nf[28] = 2;
    f.nf[nf_Fgr_StolbH] = 6;
    return f;
  }
  t_Fgr& Shot(int kind, const mV3& p, int damage = 10) {
    t_Fgr& s = Live(Snar, 1, kind, p, 0.3f, 0.3f, 0.3f);
    s.nf[nf_Fgr_FreeRadius] = 0.5f;
    s.n[28] = damage;
    return s;
  }
  int Alive(const t_Fgr& f) const { return f.n[n_Fgr_Status]; }
};

struct PairCase {
  const char* name;
  // Builds the pair; returns {mover, other}.
  std::function<std::pair<t_Fgr*, t_Fgr*>(Collis&)> make;
  int result;
  std::function<void(Collis&, t_Fgr*, t_Fgr*)> check;
};

}  // namespace

TEST_F(Collis, PairTable) {
  const mV3 at(0.5f, 5, 0);
  const std::vector<PairCase> cases = {
      {"shot against its shooter",
       [&](Collis& c) {
         t_Fgr& o = c.Other(i1_m0, 1, wrk_Stolb, at);
         t_Fgr& s = c.Shot(wrk_Snar, at);
         s.pLink[2] = &o;
         return std::make_pair(&s, &o);
       },
       0, [](Collis& c, t_Fgr* m, t_Fgr*) { EXPECT_EQ(c.Alive(*m), 1); }},
      {"born shot at a pillar ends with effects",
       [&](Collis& c) {
         t_Fgr& o = c.Other(i1_m0, 1, wrk_Stolb, at);
         return std::make_pair(&c.Shot(wrk_Snar, at), &o);
       },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(c.Alive(*m), 0);
         EXPECT_EQ(m->n[n_Fgr_LifeTimeLeft], -1);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_Snar);
       }},
      {"hero at a pillar crashes",
       [&](Collis& c) { return std::make_pair(&c.Hero(), &c.Other(i1_m0, 1, wrk_Stolb, at)); },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr*) {
         EXPECT_EQ(Scorches(), 1);
         EXPECT_EQ(Hero_BoomSoundOrderKlv, 1);
         EXPECT_LT(m->obb.pos.x, 0.0f) << "pushed away from the pillar";
         EXPECT_EQ(m->n[n_Fgr_ZeroVel], 1);
         (void)c;
       }},
      {"cube marked 102 is counted once",
       [&](Collis& c) {
         t_Fgr& k = c.Other(Kub, 1, wrk_Kubik_Rnd, at);
         k.n[n_Fgr_Uchot] = 102;
         EXPECT_EQ(FinCollisFaza::MainRoot(&c.Hero(), &k), 1);
         return std::make_pair(&c.Hero(), &k);
       },
       1,
       [](Collis&, t_Fgr*, t_Fgr* o) {
         EXPECT_EQ(o->n[n_Fgr_Uchot], 2);
         EXPECT_EQ(G_UchotGeneralNow, 1);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_MainVert);
       }},
      {"projectiles do not take cubes: shot ends, cube untouched",
       [&](Collis& c) {
         org2n[org2::NoSnarKubPere] = 1;
         t_Fgr& k = c.Other(Kub, 1, wrk_Kubik_Rnd, at);
         k.n[n_Fgr_Uchot] = 102;
         return std::make_pair(&c.Shot(wrk_Snar, at), &k);
       },
       0,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(c.Alive(*m), 0);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], 0);
         EXPECT_EQ(o->n[n_Fgr_Uchot], 102);
       }},
      {"teleport without the prize flag: message 84 and a bounce",
       [&](Collis& c) {
         return std::make_pair(&c.Shot(wrk_Snar, at), &c.Other(i1_m0, 1, wrk_TelePort, at));
       },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr*) {
         EXPECT_EQ(GameStatBar_LastMsg(), 84);
         EXPECT_EQ(c.Alive(*m), 0);
       }},
      {"resting teleport bounces without a message",
       [&](Collis& c) {
         org2n[org2::Medal_KeyPorts] = 1;
         t_Fgr& t = c.Other(i1_m0, 1, wrk_TelePort, at);
         t.n[29] = 500;
         return std::make_pair(&c.Hero(), &t);
       },
       1,
       [](Collis&, t_Fgr*, t_Fgr*) {
         EXPECT_NE(GameStatBar_LastMsg(), 84);
         EXPECT_EQ(Scorches(), 1);
       }},
      {"teleport with a target transports and rests",
       [&](Collis& c) {
         org2n[org2::Medal_KeyPorts] = 1;
         t_Fgr& t = c.Other(i1_m0, 1, wrk_TelePort, at);
         t.nf[33] = 3;
         t.pLink[1] = &c.Other(i1_m0, 2, wrk_OnlyDekor, mV3(40, 6, 30));
         return std::make_pair(&c.Hero(), &t);
       },
       0,
       [](Collis&, t_Fgr* m, t_Fgr* o) {
         EXPECT_FLOAT_EQ(m->obb.pos.x, 40);
         EXPECT_FLOAT_EQ(m->box.z, 30);
         EXPECT_EQ(m->n[n_Fgr_ZeroVel], 1);
         EXPECT_EQ(o->n[29], 1000);
         EXPECT_GT(Vert_AfterTPortSlomZeroWeapon, 50000);
       }},
      {"teleport without a marker logs and leaves the mover",
       [&](Collis& c) {
         org2n[org2::Medal_KeyPorts] = 1;
         t_Fgr& t = c.Other(i1_m0, 1, wrk_TelePort, at);
         t.nf[33] = 3;
         return std::make_pair(&c.Hero(), &t);
       },
       0,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_FLOAT_EQ(m->obb.pos.x, 0);
         EXPECT_EQ(o->n[29], 0);
         EXPECT_NE(c.Log().find("(lvl "), std::string::npos);
       }},
      {"second wall touch within two frames returns the hero",
       [&](Collis& c) {
         t_Fgr& w = c.Other(i1_m0, 1, wrk_WallOBB, at);
         w.nf[30] = -20, w.nf[31] = 5, w.nf[32] = 7;
         w.nf[24] = -20, w.nf[26] = 50;
         c.Hero().basePos = mV3(-1, 5, 0);
         EXPECT_EQ(FinCollisFaza::MainRoot(&c.Hero(), &w), 1);
         EXPECT_EQ(w.n[28], 2);
         EXPECT_EQ(w.n[n_Fgr_CDWith_Wrk], wrk_MainVert);
         w.n[n_Fgr_CDWith_Wrk] = 0;
         c.PlaceHero(at);
         return std::make_pair(&c.Hero(), &w);
       },
       0,
       [](Collis&, t_Fgr* m, t_Fgr* o) {
         EXPECT_FLOAT_EQ(m->obb.pos.x, -20);
         EXPECT_FLOAT_EQ(m->obb.pos.z, 7);
         EXPECT_EQ(o->n[28], 0);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_MainVert) << "only the exchange";
         EXPECT_GT(m->obb.m[2].z, 0.99f) << "faces the wall's point";
       }},
      {"bolt block at skill 0 throws the hero back",
       [&](Collis& c) {
         ski4_now = 0;
         return std::make_pair(&c.Hero(), &c.Other(i1_m0, 1, wrk_GabarBolt, at));
       },
       1, [](Collis&, t_Fgr*, t_Fgr*) { EXPECT_EQ(Scorches(), 1); }},
      {"bolt block at skill 2 only exchanges kinds",
       [&](Collis& c) {
         ski4_now = 2;
         return std::make_pair(&c.Hero(), &c.Other(i1_m0, 1, wrk_GabarBolt, mV3(0.2f, 5, 0)));
       },
       1,
       [](Collis&, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(Scorches(), 0);
         EXPECT_FLOAT_EQ(m->obb.pos.x, 0);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_MainVert);
       }},
      {"shot 204 passes through a shooting target",
       [&](Collis& c) {
         t_Fgr& t = c.Other(Fish, 1, wrk_FishTarget, at);
         t.n[28] = 1;
         return std::make_pair(&c.Shot(wrk_SnarV1, at), &t);
       },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(c.Alive(*m), 1);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_SnarV1);
         EXPECT_EQ(G_UchotVictoryNow, 0);
       }},
      {"shot 200 in an armed target's inner sphere counts a victory",
       [&](Collis& c) {
         t_Fgr& t = c.Other(Fish, 1, wrk_FishTarget, at);
         t.n[28] = 1;
         t.n[n_Fgr_Uchot] = 101;
         t.nf[33] = 0;
         t.nf[34] = 1;
         return std::make_pair(&c.Shot(wrk_Snar, at), &t);
       },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(c.Alive(*m), 0);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_Snar);
         EXPECT_EQ(G_UchotVictoryNow, 1);
         EXPECT_EQ(org2n[org2::OtrUchotVictoryNow], 1);
       }},
      {"locked spring cube throws the hero back as a pillar does",
       [&](Collis& c) {
         t_Fgr& k = c.Other(Kub, 1, wrk_Kubik_Spring, at);
         k.n[30] = 100;
         return std::make_pair(&c.Hero(), &k);
       },
       1,
       [](Collis&, t_Fgr* m, t_Fgr*) {
         EXPECT_EQ(Scorches(), 1);
         EXPECT_EQ(Hero_BoomSoundOrderKlv, 1);
         EXPECT_LT(m->obb.pos.x, 0.0f) << "pushed away from the cube";
         EXPECT_EQ(m->n[n_Fgr_ZeroVel], 1);
       }},
      {"open spring cube is only touched",
       [&](Collis& c) {
         t_Fgr& k = c.Other(Kub, 1, wrk_Kubik_Spring, at);
         k.n[30] = 1;
         return std::make_pair(&c.Hero(), &k);
       },
       1,
       [](Collis&, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(Scorches(), 0);
         EXPECT_FLOAT_EQ(m->obb.pos.x, 0);
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_MainVert);
       }},
      {"shot into a sphere ends with its sparks",
       [&](Collis& c) { return std::make_pair(&c.Shot(wrk_Snar, at), &c.Other(i1_m0, 1, wrk_Sfer, at)); },
       1,
       [](Collis& c, t_Fgr* m, t_Fgr* o) {
         EXPECT_EQ(c.Alive(*m), 0);
         EXPECT_GE(LiveParticles(1, 300), 9) << "the spark ring of mode 1";
         EXPECT_EQ(o->n[n_Fgr_CDWith_Wrk], wrk_Snar);
       }},
  };
  for (const PairCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    TearDown();
    SetUp();
    auto pair = pc.make(*this);
    EXPECT_EQ(FinCollisFaza::MainRoot(pair.first, pair.second), pc.result);
    pc.check(*this, pair.first, pair.second);
  }
}

TEST_F(Collis, BoltBlockAtSkillOneThrowsBackAboutHalfTheTime) {
  ski4_now = 1;
  int crashes = 0;
  for (int i = 0; i < 40; ++i) {
    PlaceHero(mV3(0, 5, 0));
    Other(i1_m0, 1, wrk_GabarBolt, mV3(0.5f, 5, 0));
    masSnarBoomLand_Sbros();  // a mark at the same spot is not made twice
    EXPECT_EQ(FinCollisFaza::MainRoot(&Hero(), &i1_m0.fgr[1]), 1);
    crashes += Scorches();
  }
  EXPECT_GT(crashes, 5);
  EXPECT_LT(crashes, 35);
}

TEST_F(Collis, TrapTests) {
  t_Fgr& z = Other(Zon, 1, wrk_LZon, mV3(0, 5, 0));
  t_Fgr& shot = Shot(wrk_Snar, mV3(0, 5, 0));
  t_Fgr& bomb = Live(Snar, 2, wrk_Bomb, mV3(0, 5, 0));
  t_Fgr& vrag = Live(Fgr_Vr1, 1, wrk_Vrag1, mV3(0, 5, 0));
  struct Row { int type; t_Fgr* mover; int fires; };
  const Row rows[] = {{0, &vrag, 1}, {2, &shot, 1}, {2, &bomb, 0}, {3, &bomb, 1},
                      {3, &vrag, 0}, {4, &vrag, 1}, {4, &shot, 0}, {1, &shot, 0},
                      {1, &Hero(), 1}, {9, &shot, 1}};
  for (const Row& r : rows) {
    z.n[33] = r.type;
    EXPECT_EQ(FinCollisFaza::LZ_KapkanFor(&z, r.mover), r.fires) << "type " << r.type;
  }
  // Gear permissions: only gear 2 allowed.
  z.n[109] = 1;
  for (int g = 0; g <= 5; ++g) {
    Car().n[tCar::MoveMode] = g;
    EXPECT_EQ(FinCollisFaza::LZ_KapkanMoveControl(&z), g == 2 ? 1 : 0) << "gear " << g;
  }
  // Energy requirement.
  z.n[101] = 5;
  Count1.Energ[1] = 4;
  EXPECT_EQ(FinCollisFaza::LZ_KapkanEnergyTestHero1(&z), 0);
  EXPECT_EQ(KapkanInfo_NeedYellow, 5);
  Count1.Energ[1] = 5;
  EXPECT_EQ(FinCollisFaza::LZ_KapkanEnergyTestHero1(&z), 1);
}

TEST_F(Collis, EndsOfShots) {
  t_Fgr& born = Shot(wrk_Snar, mV3(0, 5, 0));
  _Root_FinC_SnarOff(&born, 0);
  EXPECT_EQ(born.n[n_Fgr_Status], 0);
  EXPECT_EQ(born.n[n_Fgr_LifeTimeLeft], -1);
  EXPECT_EQ(LiveParticles(1), 0) << "mode 0 is silent";
  EXPECT_EQ(LiveParticles(5), 0);

  t_Fgr& unborn = Shot(wrk_Snar, mV3(0, 5, 0), 0);
  unborn.n[n_Fgr_CDWith_Wrk] = 901;
  _Root_FinC_SnarOff(&unborn, 0);
  EXPECT_EQ(unborn.n[n_Fgr_Status], 0);
  EXPECT_EQ(unborn.n[n_Fgr_LifeTimeLeft], 0);
  EXPECT_EQ(unborn.n[n_Fgr_CDWith_Wrk], 0);
  EXPECT_EQ(LiveParticles(1, 1101), 5) << "the small burst's rays";
  EXPECT_EQ(LiveParticles(1, 300), 0);

  t_Fgr& fx = Shot(wrk_Snar, mV3(0, 5, 0));
  const int smoke = SmokeFigures();
  _Root_FinC_SnarOff(&fx, 1);
  EXPECT_GE(LiveParticles(1, 300), 9) << "the spark ring";
  EXPECT_EQ(SmokeFigures(), smoke + 1);
}

TEST_F(Collis, TwoCrashSoundsWithin200MsGiveOne) {
  Hero_BoomSoundWait = 0;
  Hero_PlayBoomSound(mV3(0, 5, 0), 0, 5, 1, 1);
  Hero_BoomSoundWait = 200;  // as after a started sound
  Hero_PlayBoomSound(mV3(0, 5, 0), 0, 5, 1, 1);
  EXPECT_EQ(Hero_BoomSoundOrderKlv, 1);
}

TEST_F(Collis, WallCrashReversesTheHeadingAtLowSkillAndPushesBackFive) {
  for (int ski : {2, 3}) {
    SCOPED_TRACE(ski);
    ski6_now = ski;
    PlaceHero(mV3(0, 5, 0), 0);
    Hero().basePos = mV3(0, 5, -1);
    t_Fgr& w = Other(i1_m0, 1, wrk_WallOBB, mV3(0, 5, 2));
    const float yaw = Hero().nf[nf_Fgr_RotY];
    _Root_FinC_PlayerBoomWall(&Hero(), &w);
    EXPECT_NEAR(Hero().obb.pos.z, -5, 1e-4f);
    EXPECT_NEAR(Hero().box.z, -5, 1e-4f);
    if (ski <= 2)
      EXPECT_NEAR(std::fabs(Hero().nf[nf_Fgr_RotY] - yaw), 180, 1e-3f);
    else
      EXPECT_FLOAT_EQ(Hero().nf[nf_Fgr_RotY], yaw);
  }
}

TEST_F(Collis, NearToHeroIsASquareWithEdges) {
  HeroV[1].pos = mV3(10, 99, -10);
  EXPECT_EQ(Pos_NearToHero(mV3(0, 0, 0), 10), 1);
  EXPECT_EQ(Pos_NearToHero(mV3(0, 0, 0), 9.9f), 0);
  t_Fgr& f = Other(i1_m0, 1, wrk_Stolb, mV3(12, -50, -8));
  EXPECT_EQ(FgrUpd_Sbor::Fgr_NearToHero(&f, 2), 1);
  EXPECT_EQ(FgrUpd_Sbor::Fgr_NearToHero(&f, 1.5f), 0);
}

// A sphere touches by its radius nf[29]; for the hero the skill of level 4
// shrinks it to 2L / 100 of itself (level 5: a tenth).
TEST_F(Collis, TheSpheresRadiusAndTheSkillThatShrinksItForTheHero) {
  struct Case {
    int skill;
    float gap;  // between the hero's sphere and the sphere's centre
    int touched;
  } cases[] = {{0, 1.9f, 1}, {0, 2.1f, 0}, {5, 1.9f, 0}, {5, 0.15f, 1}, {1, 0.05f, 0}, {1, 0.03f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " gap " << c.gap);
    TearDown();
    SetUp();
    ski4_now = c.skill;
    const float heroR = Hero().nf[nf_Fgr_FreeRadius];
    t_Fgr& sphere = Other(i1_m0, 1, wrk_Sfer, mV3(heroR + c.gap, 5, 0));
    EXPECT_EQ(FinCollisFaza::MainRoot(&Hero(), &sphere), c.touched);
    EXPECT_EQ(Hero_BoomSoundOrderKlv, c.touched) << "the hero's crash sound at a sphere it touches";
    EXPECT_EQ(sphere.n[n_Fgr_CDWith_Wrk], c.touched ? wrk_MainVert : 0);
  }
  // Other movers keep the radius at any skill.
  ski4_now = 5;
  t_Fgr& sphere = Other(i1_m0, 1, wrk_Sfer, mV3(0.5f + 1.9f, 5, 0));
  t_Fgr& shot = Shot(wrk_Snar, mV3(0, 5, 0));
  EXPECT_EQ(FinCollisFaza::MainRoot(&shot, &sphere), 1);
}
