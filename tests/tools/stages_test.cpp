// The default stages that gen_stages writes: they start, their figures stand
// on the ground inside the walls, what they name exists, two runs give the
// same files, and the level grid's entries match them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <AL/al.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/globals.h"
#include "app/keys.h"
#include "app/modes.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/glext2.h"
#include "render/image0.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "support/door_zone.h"
#include "support/msgbase.h"
#include "support/gl_fixture.h"
#include "support/readback.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

const int kStages[] = {1, 13, 25, 37};

std::string FileBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every file under a folder, relative path -> bytes.
std::vector<std::pair<std::string, std::string>> Tree(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.emplace_back(fs::relative(e.path(), root).string(), FileBytes(e.path()));
  std::sort(out.begin(), out.end());
  return out;
}

// Offset of the first byte where a and b differ; -1 when equal.
long FirstDifference(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// The craft's collision sphere hovers with its centre this high over flat
// ground.
const float kHover = 5;

float GroundAt(float x, float z) {
  float y = -1e9f;
  Land_Wld::OtrezY_PereAnBase(y, mV3(x, 2000, z), 4000);
  return y;
}

bool HaveGameData() { return fs::exists(fs::path(ZOR_GAME_DATA) / "lvl" / "e1" / "general.txt"); }

// A copy of the built game data folder, entered for the whole suite; the log
// stays in the copy.
class Stages : public GlFixture {
 protected:
  static void SetUpTestSuite() {
    if (!HaveGameData()) return;
    char t[] = "/tmp/zor_stages_XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    copy_ = t;
    fs::copy(ZOR_GAME_DATA, copy_, fs::copy_options::recursive);
    char buf[4096];
    old_ = getcwd(buf, sizeof(buf)) ? buf : "/";
    ASSERT_EQ(chdir(copy_.c_str()), 0);
    LogSetFolder((copy_ + "/").c_str());
    LoadGeneral_InitTBufs();
  }
  static void TearDownTestSuite() {
    if (copy_.empty()) return;
    gr_TBuf_SbrosAll();
    LogSetFolder("");
    (void)chdir(old_.c_str());
    fs::remove_all(copy_);
    copy_.clear();
  }
  void SetUp() override {
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    GlFixture::SetUp();
    initExtensions(Dc());
    saved_ = ArenV[1];
    // Every grid answer of the world steps is checked against the scan.
    FgrGrid_Check = 1;
    FgrGrid_CheckMismatch = 0;
    if (gr_Pix[0] == nullptr) {
      ASSERT_EQ(LoadRisGru("base/ris_sbr0.txt"), 1);
    }
  }
  void TearDown() override {
    EXPECT_EQ(FgrGrid_CheckMismatch, 0) << "grid answers that differ from the scan";
    FgrGrid_Check = 0;
    EndPlay();
    for (Fgr_xLineika* c : Kolls()) c->ClearSlots();
    Fgr_MVert.ClearSlots();
    ResetMega();
    gr_Pix_Sbros(1);
    Land_SbrosAll();
    GrassPiv_ResetPreStartEtap();
    StaPrizeTex_Sbros();
    if (BcgList != 0) glDeleteLists(BcgList, 1);
    BcgList = 0;
    ArenV[1] = saved_;
  }
  static std::vector<Fgr_xLineika*> Kolls() {
    return {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};
  }
  static std::string Log() { return FileBytes(copy_ + "/log.txt"); }
  // Meshes of the general list: the count on its second line.
  static int MeshCount() {
    std::ifstream f(copy_ + "/base/msh_sbr0.txt");
    std::string head;
    int slot = 0, count = 0;
    std::getline(f, head);
    f >> slot >> count;
    return count;
  }
  // The stage started for play: game mode, the shipped vehicle, the world
  // frame's state of a fresh start.
  void StartPlay(int n) {
    savedMode_ = org2n[org2::AktivIPPI];
    savedLook_ = org2n[org2::HeroFreeLook];
    savedCamera_ = Camera1;
    Rulo[Rulo_Player].CopyTo(savedCar_);
    playing_ = true;
    playMs_ = 0;
    org2n[org2::AktivIPPI] = ippi_Game;
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    savedCamera_ = Camera1;  // the level start's camera
    ASSERT_EQ(Rulo[Rulo_Player].LoadFromTxt(ZOR_TEST_DATA "/base/rulo-v3e.txt"), 1);
    G_EtapResult = 0;
  }
  void EndPlay() {
    if (!playing_) return;
    playing_ = false;
    if (chase_) {
      org2n[org2::Car_MouseTurn] = savedMouseTurn_;
      Ekran = savedEkran_;
      gMX = savedEkran_.CentrX;
    }
    chase_ = 0;
    HeroV[1].kmdGaz = HeroV[1].kmdFire = 0;
    org2n[org2::AktivIPPI] = savedMode_;
    org2n[org2::HeroFreeLook] = savedLook_;
    if (Camera1 == &look_) Camera1 = savedCamera_;
    savedCar_.CopyTo(Rulo[Rulo_Player]);
    G_EtapResult = 0;
    GameChangeStatus = 0;
  }
  static t_Fgr& Craft() { return Fgr_MVert.fgr[0]; }
  // Signed angle in degrees from the craft's nose to the point (x, z) over
  // the ground, positive to the craft's left.
  static float OffNose(float x, float z) {
    const t_Fgr& c = Craft();
    const mV3 f = c.obb.m.row[2];
    const float dx = x - c.obb.pos.x, dz = z - c.obb.pos.z;
    return std::atan2(f.z * dx - f.x * dz, f.x * dx + f.z * dz) * 57.29578f;
  }
  // One world frame of ms as a player drives it towards the point (x, z):
  // a full turn while the point lies more than 8 degrees off the nose, a soft
  // one beyond 0.4; gas held, so the cruise stays in gear 1, where the
  // engine of rank 0 does not heat up (at a standstill, gear 0, gas is let
  // go every other frame: only a fresh press selects gear 1). With aim, the
  // player looks at that point with the mouse (free look: the eye just above
  // the craft) and holds fire; shots leave along the look.
  void DriveFrame(float x, float z, int ms = 40, const mV3* aim = nullptr) {
    const float off = OffNose(x, z);
    const int hard = std::fabs(off) > 8, soft = !hard && std::fabs(off) > 0.4f;
    const int right = off < 0;
    org2n[org2::HeroFreeLook] = aim != nullptr;
    Camera1 = aim != nullptr ? &look_ : savedCamera_;
    if (aim != nullptr) {
      const mV3 eye = Craft().obb.pos + mV3(0, 2, 0);
      look_.PositionCamera(eye.x, eye.y, eye.z, aim->x, aim->y, aim->z, 0, 1, 0);
    }
    GasFrame(ms, hard && !right, hard && right, soft && !right, soft && right, aim != nullptr);
  }
  // One world frame of ms as a player in the chase view lines the craft's
  // nose up with the point (x, z) to shoot at it: the steering keeps turning
  // the craft for a while after a key is let go, so the key towards the point
  // is held (the full turn beyond 8 degrees, else the soft one) only while the
  // nose would still miss it by more than 0.3 degrees once the steering came
  // back to straight. Fire is held while the nose points at it within 0.4
  // degrees and the steering is all but straight: shots leave the craft along
  // its nose. Gas as in DriveFrame.
  void ShootFrame(float x, float z, int ms = 40) {
    const float off = OffNose(x, z);
    // The turn to the left still to come if the steering came back now: it
    // unwinds at RulSysRotPrib per ms, turning by a thousandth of it per ms.
    const float drift = -RulSysRotNow * std::fabs(RulSysRotNow) / (2000 * RulSysRotPrib);
    const float rest = off - drift;
    const int hard = std::fabs(rest) > 8, soft = !hard && std::fabs(rest) > 0.3f;
    const int right = rest < 0;
    org2n[org2::HeroFreeLook] = 0;
    Camera1 = savedCamera_;
    const int fire = std::fabs(off) < 0.4f && std::fabs(RulSysRotNow) < 10;
    GasFrame(ms, hard && !right, hard && right, soft && !right, soft && right, fire);
  }
  // One world frame of ms with gas held and the given keys.
  void GasFrame(int ms, int left, int right, int softLeft, int softRight, int fire) {
    playMs_ += ms;
    HeroV[1].kmdGaz = Rulo[Rulo_Player].n[tCar::MoveMode] == 0 ? playMs_ / ms % 2 : 1;
    HeroV[1].kmdTormoz = 0;
    HeroV[1].kmdFire = fire;
    Rulo[Rulo_Player].PovorotGetZna(left, right, softLeft, softRight, 0);
    gFrameTime = GFrameTime = ms;
    gMilli += static_cast<unsigned>(ms);
    _Game_Sbor::Update(chase_);
    if (chase_) NoteStatusBar();
  }

  // ---- the player's driver ----
  // A player at the keys and the mouse, as the tests play a stage the way a
  // person does: it looks at the chase view only, changes what it holds at
  // most every 250 ms, steers with the mouse (the game's default steering),
  // reads each bearing off the screen with a few degrees of error (a seeded
  // random walk) and fires along the craft's nose. It heads for the nearest
  // goal it sees, else for the nearest it has seen before; knowing of none,
  // it turns round towards where it last saw one and now and then drives on
  // to look from elsewhere. It reads every line the status bar shows.
  struct Player {
    std::mt19937 rng;
    float error = 0;  // degrees added to every bearing it reads
    int nextMs = 0;   // game time at which it may change its keys again
    float turn = 0;   // the mouse off the window's middle: -1 full left .. 1 full right
    int fire = 0;
    int searchLeft = 1;             // turns this way while it sees no goal
    int unseenMs = 0;               // how long it has seen none
    int retreat = 0;                // driving off from a goal too near to shoot
    std::vector<std::string> read;  // status-bar lines in the order shown
    std::vector<mV3> seen;          // goals it has seen
  };
  // The player's seed: ZOR_PLAYER_SEED, else 1; the game's draws take it too.
  static unsigned PlayerSeed() {
    const char* s = std::getenv("ZOR_PLAYER_SEED");
    return s != nullptr ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 1u;
  }
  // The stage started for the player: the chase camera follows the craft.
  void StartPlayer(int n) {
    ASSERT_NO_FATAL_FAILURE(StartPlay(n));
    ASSERT_NO_FATAL_FAILURE(LoadDataMsgBase());
    const unsigned seed = PlayerSeed();
    player_ = Player{};
    sight_ = 900;
    player_.rng.seed(seed);
    Rand2Seed(seed);
    chase_ = 1;
    org2n[org2::HeroFreeLook] = 0;
    Camera1 = savedCamera_;
    savedMouseTurn_ = org2n[org2::Car_MouseTurn];
    savedEkran_ = Ekran;
    org2n[org2::Car_MouseTurn] = 700;
    Ekran.W = 1024, Ekran.H = 768, Ekran.CentrX = 512, Ekran.CentrY = 384;
    gMX = Ekran.CentrX;
  }
  // p shows in the chase view: in front of the eye, inside its 60-degree
  // 4:3 frame, nearer than `sight` and with no ground in between.
  static bool OnScreen(const mV3& p, float sight) {
    if (Camera1 == nullptr) return false;
    const mV3 eye = Camera1->m_vPosition;
    mV3 ahead = Camera1->m_vView - eye;
    ahead.norm();
    mV3 side = ahead ^ mV3(0, 1, 0);
    side.norm();
    const mV3 up = side ^ ahead;
    const mV3 d = p + mV3(0, 2, 0) - eye;  // its middle, a little over its pivot
    const float depth = d | ahead, far = std::sqrt(d | d);
    if (depth < 1 || far > sight) return false;
    const float t = std::tan(30 * 0.01745f);
    if (std::fabs((d | up) / depth) > t || std::fabs((d | side) / depth) > t * 4 / 3) return false;
    for (int k = 1; k < 16; ++k) {
      const mV3 q = eye + d * (k / 16.0f);
      if (GroundAt(q.x, q.z) > q.y + 1) return false;
    }
    return true;
  }
  // The player has seen p before.
  bool Remembers(const mV3& p) const {
    for (const mV3& q : player_.seen)
      if (std::fabs(q.x - p.x) + std::fabs(q.z - p.z) < 1) return true;
    return false;
  }
  // The nearest of points the player sees, or null.
  const mV3* NearestSeen(const std::vector<mV3>& points) const {
    const mV3* best = nullptr;
    float d = 1e9f;
    for (const mV3& p : points) {
      const float r = std::hypot(p.x - Craft().obb.pos.x, p.z - Craft().obb.pos.z);
      if (r < d && OnScreen(p, sight_)) d = r, best = &p;
    }
    return best;
  }
  // One world frame of 40 ms at the player's hands. It heads for the goal
  // (the turn grows with the angle the goal looks off the nose); with shoot
  // it fires while the goal looks within 3 degrees of the nose between 35
  // and 150 away; from a goal nearer than that it turns away and drives off
  // to 100.
  void PlayerFrame(const std::vector<mV3>& goals, bool shoot = false) {
    Player& p = player_;
    if (playMs_ >= p.nextMs) {
      p.nextMs = playMs_ + 250;
      std::normal_distribution<float> step(0, 0.8f);
      // Watching its shots fly past the goal, it corrects its aim faster.
      p.error = std::max(-4.0f, std::min(4.0f, (p.fire ? 0.5f : 0.85f) * p.error + step(p.rng)));
      p.turn = 0;
      p.fire = 0;
      const mV3* g = NearestSeen(goals);
      if (g != nullptr && !Remembers(*g)) p.seen.push_back(*g);
      // Seeing none, it heads for the nearest it has seen before.
      float best = 1e9f;
      for (size_t i = 0; g == nullptr && i < goals.size(); ++i) {
        const float r = std::hypot(goals[i].x - Craft().obb.pos.x, goals[i].z - Craft().obb.pos.z);
        if (r < best && Remembers(goals[i])) best = r, g = &goals[i];
      }
      if (g != nullptr) {
        const float off = OffNose(g->x, g->z) + p.error;
        const float far = std::hypot(g->x - Craft().obb.pos.x, g->z - Craft().obb.pos.z);
        p.searchLeft = off > 0;
        // The mouse off the middle as far as the goal looks off the nose:
        // the turn takes the craft round to it in about 0.6 s.
        p.turn = std::max(-1.0f, std::min(1.0f, -off / 72));
        p.fire = shoot && std::fabs(off) < 3 && far < 150 && far > 35;
        // Too near to shoot: it turns away, drives off and comes round again.
        if (shoot && far < 35) p.retreat = 1;
        if (p.retreat && far > 100) p.retreat = 0;
        if (p.retreat) {
          p.turn = std::fabs(off) < 110 ? (off < 0 ? -1.0f : 1.0f) : 0;
          p.fire = 0;
        }
        p.unseenMs = 0;
      } else if (p.retreat) {
        // Driving off, it goes straight on a while before it looks round.
        p.unseenMs += 250;
        if (p.unseenMs >= 3000) p.retreat = 0, p.unseenMs = 0;
      } else {
        // It looks round, then drives on a while to look from elsewhere.
        if (p.unseenMs % 11000 < 6000) p.turn = p.searchLeft ? -1.0f : 1.0f;
        p.unseenMs += 250;
      }
    }
    // It steers round a thing it sees standing close before the nose.
    if (playMs_ + 250 == p.nextMs)
      for (const mV3& o : obstacles_) {
        const float off = OffNose(o.x, o.z);
        const float far = std::hypot(o.x - Craft().obb.pos.x, o.z - Craft().obb.pos.z);
        if (std::fabs(off) < 15 && far < 60 && OnScreen(o, sight_))
          p.turn = off > 0 ? 0.7f : -0.7f;
      }
    // The mouse steers (the game's default): its distance from the middle
    // of the window beyond the dead zone sets the turn.
    const int z = std::max(5, HeroMotor_MouseTurnMidlZonHalf);
    const float span = static_cast<float>(Ekran.CentrX - z);
    const float dx = p.turn == 0 ? 0 : (p.turn > 0 ? 1 : -1) * (z + 1 + std::fabs(p.turn) * span);
    gMX = Ekran.CentrX + static_cast<int>(dx);
    gMX = std::max(0, std::min(static_cast<int>(Ekran.W) - 1, gMX));
    GasFrame(40, 0, 0, 0, 0, p.fire);
  }
  // Player frames until done() or most ms of game time or the stage's end.
  template <class Goals, class Done>
  void PlayUntil(Goals&& goals, Done&& done, int most, bool shoot = false) {
    std::vector<mV3> g;
    for (int t = 0; t < most && G_EtapResult == 0 && !done(); t += 40) {
      g.clear();
      obstacles_.clear();
      onTrail_ = false;
      goals(g);
      PlayerFrame(g, shoot && !onTrail_);
    }
  }
  // A stage's trail: the lit flares that show the way.
  void FindTrail() {
    trail_.clear();
    for (int i = 0; i <= i1_m0.capacity; ++i)
      if (i1_m0.fgr[i].n[n_Fgr_Status] != 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_Flare)
        trail_.push_back(i1_m0.fgr[i].Pos(1));
    passed_.assign(trail_.size(), 0);
    trailOn_ = false;
  }
  // Once the player has looked round without seeing any of goals, it
  // follows the trail, the flares it has not yet driven past, until it sees
  // one of them again.
  void OrTrail(std::vector<mV3>& g) {
    for (size_t i = 0; i < trail_.size(); ++i)
      passed_[i] |= std::hypot(trail_[i].x - Craft().obb.pos.x,
                               trail_[i].z - Craft().obb.pos.z) < 12;
    if (NearestSeen(g) != nullptr) {
      trailOn_ = false;
      return;
    }
    if (player_.unseenMs >= 6000) trailOn_ = true;
    if (!trailOn_) return;
    g.clear();
    onTrail_ = true;
    for (size_t i = 0; i < trail_.size(); ++i)
      if (!passed_[i]) g.push_back(trail_[i]);
  }
  // The status bar's line as it changes, kept in the player's reading.
  void NoteStatusBar() {
    const bool shown = GameStatBar_NowIn > 0 && gr_TBuf[0] != nullptr;
    const std::string line = shown ? gr_TBuf[0][GameStatBarEng_TBuf].Text : "";
    if (shown && line != barLine_) player_.read.push_back(line);
    barLine_ = line;
  }
  // The player read the status-bar line of message m.
  bool Read(int m) const {
    const std::string line = std::string(" ") + MsgBaseForceEng(m);
    return std::find(player_.read.begin(), player_.read.end(), line) != player_.read.end();
  }
  std::string ReadLines() const {
    std::string out;
    for (const std::string& l : player_.read) out += "[" + l + "]";
    return out;
  }
  Player player_;
  std::vector<mV3> trail_, obstacles_;  // the trail; what it steers round
  std::vector<char> passed_;
  bool onTrail_ = false, trailOn_ = false;
  float sight_ = 900;  // how far the player makes out a goal
  std::string barLine_;
  int chase_ = 0, savedMouseTurn_ = 0;
  t_Main_Ekran savedEkran_ = {};
  // One world frame of ms with no key held.
  void Idle(int ms) {
    playMs_ += ms;
    HeroV[1].kmdGaz = HeroV[1].kmdTormoz = HeroV[1].kmdFire = 0;
    Rulo[Rulo_Player].PovorotGetZna(0, 0, 0, 0, 0);
    gFrameTime = GFrameTime = ms;
    gMilli += static_cast<unsigned>(ms);
    _Game_Sbor::Update(0);
  }
  static std::string copy_, old_;
  Arena_vars saved_;
  t_Car savedCar_;
  CCamera look_;
  CCamera* savedCamera_ = nullptr;
  int savedMode_ = 0, savedLook_ = 0, playMs_ = 0;
  bool playing_ = false;
};
std::string Stages::copy_, Stages::old_;

// 1 when (group, index) names a loaded picture of group 0 or 1; group -1 names none.
int PictureOK(int group, int index) {
  if (group < 0) return 1;
  return group <= 1 && !gr_PixFail(group, static_cast<unsigned>(index)) ? 1 : 0;
}

// A figure's picture pair n[92], n[93] (or n[94], n[95]): where the group is
// 0 or 1 the picture exists. Kinds with their own drawing keep other numbers
// there, and groups 2 and up belong to other lists.
int FigurePairOK(int group, int index) { return group > 1 ? 1 : PictureOK(group, index); }

TEST_F(Stages, EachStartsWithItsTerrainAndFiguresOnTheGround) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    const size_t logBefore = Log().size();
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const Arena_vars& a = ArenV[1];
    EXPECT_GE(a.LandLast, 0);
    EXPECT_EQ(Land_PosPere(), 0);
    EXPECT_GT(G_UchotGeneralWasReg, 0);
    if (n == 37) {
      EXPECT_GT(G_UchotVictoryWasReg, 0);
      EXPECT_EQ(a.LandLast, 3);
    }
    EXPECT_LT(a.DamageY, a.SlopeFloorY);
    EXPECT_LT(a.SlopeFloorY, a.TopY);
    EXPECT_GE(a.TimeLeft, 240000);
    EXPECT_LE(a.TimeLeft, 480000);
    // The start has support under it.
    float y = 0;
    EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(a.StartPos[0], a.StartPos[1] + 5, a.StartPos[2]),
                                          300),
              1);
    int figures = 0;
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        ++figures;
        const mV3 p = f.Pos(1);
        SCOPED_TRACE(c->name + " slot " + std::to_string(i));
        EXPECT_EQ(PosXZ_InArenaLands(p.x, p.z), 1);
        EXPECT_GT(p.x, a.MonolitXMin);
        EXPECT_LT(p.x, a.MonolitXMax);
        EXPECT_GT(p.z, a.MonolitZMin);
        EXPECT_LT(p.z, a.MonolitZMax);
        if (c == &Kub || c == &Fish) {
          EXPECT_EQ(Land_Wld::OtrezY_PereAnBase(y, mV3(p.x, p.y + 1, p.z), 300), 1);
        }
      }
    EXPECT_GT(figures, 10);
    // A clean start writes nothing to the log.
    EXPECT_EQ(Log().substr(logBefore), "");
  }
}

TEST_F(Stages, WhatTheyNameExists) {
  const int meshes = MeshCount();
  ASSERT_GT(meshes, 0);
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        SCOPED_TRACE(c->name + " slot " + std::to_string(i));
        for (int m : {f.n[n_Fgr_Mesh], f.n[n_Fgr_ExtraMesh1], f.n[n_Fgr_ExtraMesh2],
                      f.n[n_Fgr_ExtraMesh3]})
          EXPECT_LT(m, meshes);
        EXPECT_TRUE(FigurePairOK(f.n[n_Fgr_Tex1], f.n[n_Fgr_Tex1_]))
            << "kind " << f.n[n_Fgr__Wrk] << ": " << f.n[n_Fgr_Tex1] << " " << f.n[n_Fgr_Tex1_];
        EXPECT_TRUE(FigurePairOK(f.n[n_Fgr_Tex2], f.n[n_Fgr_Tex2_]))
            << "kind " << f.n[n_Fgr__Wrk] << ": " << f.n[n_Fgr_Tex2] << " " << f.n[n_Fgr_Tex2_];
      }
    for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
      EXPECT_TRUE(PictureOK(MuS.Spr[k].tex1[0], MuS.Spr[k].tex1[1])) << "pool " << k;
      EXPECT_TRUE(PictureOK(MuS.Spr[k].tex2[0], MuS.Spr[k].tex2[1])) << "pool " << k;
    }
    EXPECT_TRUE(PictureOK(GrassKamni_Tex1G, GrassKamni_Tex1N));
    EXPECT_TRUE(PictureOK(GrassKamni_Tex2G, GrassKamni_Tex2N));
    EXPECT_TRUE(PictureOK(GrassKust_Tex1G, GrassKust_Tex1N));
    EXPECT_TRUE(PictureOK(GrassKust_Tex2G, GrassKust_Tex2N));
    EXPECT_TRUE(PictureOK(org2n[org2::SkyKupTex1G], org2n[org2::SkyKupTex1N]));
    EXPECT_TRUE(PictureOK(org2n[org2::SkyKupTex2G], org2n[org2::SkyKupTex2N]));
    for (int p = 0; p <= ArenV[1].LandLast; ++p) {
      const cTerra& t = Land[p];
      EXPECT_TRUE(PictureOK(t.tex1Group, t.tex1Index)) << "piece " << p;
      EXPECT_TRUE(PictureOK(t.tex2Group, t.tex2Index)) << "piece " << p;
      EXPECT_TRUE(PictureOK(t.tex3Group, t.tex3Index)) << "piece " << p;
    }
    // The prizes the stage gives have their pictures.
    for (int s = 0; s < 3; ++s)
      if (ArenV[1].PrizeMedal[s] != 0) {
        EXPECT_NE(StaPrizeTex[s].TexName, 0u) << "prize " << s;
      }
  }
}

// The terrain seen from the stage's camera start towards the middle of its
// pieces covers most of the frame; the frame is kept as tools_lands_e<N>.tga
// in the test folder.
TEST_F(Stages, TerrainDrawsFromTheCameraStart) {
  const int savedVBO = org2n[org2::UseVBO];
  org2n[org2::UseVBO] = 1;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    float cx = 0, cz = 0;
    for (int p = 0; p <= ArenV[1].LandLast; ++p) {
      Land[p].UseLoskutsAll();
      cx += Land[p].box.x / (ArenV[1].LandLast + 1);
      cz += Land[p].box.z / (ArenV[1].LandLast + 1);
    }
    const mV3 eye = Camera1->m_vPosition;
    MakeCurrentPlain();
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(60, 1, 1, 5000);
    glMatrixMode(GL_MODELVIEW);
    gluLookAt(eye.x, eye.y, eye.z, cx, 0, cz, 0, 1, 0);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderArenaLands();
    const int sky = readback::CountColour(0, 0, kW, kH, {0, 0, 255}, 10);
    EXPECT_LT(sky, kW * kH / 2);
    const std::vector<unsigned char> px = ReadRegion(0, 0, kW, kH);
    heightpic::Pic shot(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const unsigned char* c = &px[(static_cast<size_t>(kH - 1 - y) * kW + x) * 4];
        shot.set(x, y, c[0], c[1], c[2]);
      }
    EXPECT_TRUE(heightpic::WriteTga(shot, old_ + "/tools_lands_e" + std::to_string(n) + ".tga"));
  }
  org2n[org2::UseVBO] = savedVBO;
}

// What a stage needs to be played to its end: a time limit, victory targets,
// a bunker on open ground inside the walls, runs of cubes of one colour,
// medals that switch prizes on, and ammunition.
TEST_F(Stages, EachCanBePlayedToItsBunker) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const Arena_vars& a = ArenV[1];
    EXPECT_GT(a.TimeLeft, 60000);
    EXPECT_GT(G_UchotVictoryWasReg, 0);
    // The bunker stands on the terrain inside the walls, its box spanning the
    // ground under its centre, and away from the start.
    const Box0& b = G_BunkerBox;
    EXPECT_EQ(PosXZ_InArenaLands(b.x, b.z), 1);
    EXPECT_GT(b.x - b.hx, a.MonolitXMin);
    EXPECT_LT(b.x + b.hx, a.MonolitXMax);
    EXPECT_GT(b.z - b.hz, a.MonolitZMin);
    EXPECT_LT(b.z + b.hz, a.MonolitZMax);
    float ground = 0;
    ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(ground, mV3(b.x, b.y + b.hy, b.z), 300), 1);
    EXPECT_GT(ground, b.y - b.hy);
    EXPECT_LT(ground, b.y + b.hy);
    EXPECT_EQ(Box0_PointInTop2D(a.StartPos[0], a.StartPos[2], &b), 0);
    // Nothing solid stands on the first 150 units of the line the craft
    // starts on.
    float startY = 0;
    const mV3 above(a.StartPos[0], a.StartPos[1] + 5, a.StartPos[2]);
    ASSERT_EQ(Land_Wld::OtrezY_PereAnBase(startY, above, 300), 1);
    const float yaw = a.StartYaw * 0.01745f;
    const mV3 from(a.StartPos[0], startY + 3, a.StartPos[2]);
    const mV3 to = from + mV3(-std::sin(yaw), 0, std::cos(yaw)) * 150;
    EXPECT_EQ(i1_m0.FirstPereWithOtrez(nullptr, from, to), -1);
    EXPECT_EQ(i1_m1.FirstPereWithOtrez(nullptr, from, to), -1);
    // The longest run of cubes of one colour in slot order.
    int run = 0, best = 0, last = -1;
    for (int i = 0; i <= Kub.capacity; ++i) {
      const t_Fgr& f = Kub.fgr[i];
      if (f.n[n_Fgr_Status] == 0) continue;
      run = f.n[n_Fgr_u1] == last ? run + 1 : 1;
      last = f.n[n_Fgr_u1];
      best = std::max(best, run);
    }
    EXPECT_GE(best, 3);
    int medals = 0, ammunition = 0;
    for (int i = 0; i <= Fish.capacity; ++i) {
      const t_Fgr& f = Fish.fgr[i];
      if (f.n[n_Fgr_Status] == 0) continue;
      if (f.n[n_Fgr__Wrk] == wrk_Patrons) ++ammunition;
      if (f.n[n_Fgr__Wrk] == wrk_Medals && f.n[n_Fgr_u1_] >= 550 && f.n[n_Fgr_u1_] <= 563) ++medals;
    }
    EXPECT_GE(medals, 1);
    EXPECT_GE(ammunition, 1);
  }
}

// With the stage-sound switch (org2n[481]) set, each stage start reads the
// stage's own list into group 1; a group-1 sound that played does not keep
// the next stage's list from loading. With the switch at its default the
// general list stays alone, and a stage without a list starts without one.
TEST_F(Stages, StageSoundListsLoadIntoGroupOneWhenTheSwitchIsSet) {
  const t_Str128 savedList = general_zvu_list0;
  const int savedSwitch = org2n[org2::NeedLoadEtapZvu];
  std::snprintf(general_zvu_list0.s, sizeof general_zvu_list0.s, "%s", "base/zvu_sbr0.txt");
  StartOpenAL();
  ASSERT_EQ(NeedKillALData, 1) << Log();
  const size_t logBefore = Log().size();
  org2n[org2::NeedLoadEtapZvu] = 1;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 1);
    ASSERT_EQ(Zvu_Last[1], 7);
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(alIsBuffer(Zvu_[1][i])) << "slot " << i;
    // A figure-free order from group 1 next to the hero, heard at the next start.
    HeroV[1].pos = mV3(ArenV[1].StartPos[0], ArenV[1].StartPos[1], ArenV[1].StartPos[2]);
    EXPECT_EQ(ZSrcMainKot_Zakaz(nullptr, HeroV[1].pos, 1, n % 8, 1, 1.0f, 1.0f), 1);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
  }
  // The default: the stage list is not read.
  org2n[org2::NeedLoadEtapZvu] = 0;
  ZvuResetGru(1);
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 0);
  for (int i = 0; i <= Zvu_Last[1]; ++i) EXPECT_EQ(Zvu_[1][i], 0u) << "slot " << i;
  EXPECT_GT(Zvu_Last[0], 0);
  // A stage folder without a list.
  org2n[org2::NeedLoadEtapZvu] = 1;
  fs::copy(copy_ + "/lvl/e1", copy_ + "/lvl/e2", fs::copy_options::recursive);
  fs::remove(copy_ + "/lvl/e2/zvu_sbr.txt");
  ASSERT_EQ(ArenaStart::_LoadEtapNom(2), 1) << Log();
  EXPECT_EQ(org2n[org2::NeedLoadEtapZvuOK], 0);
  fs::remove_all(copy_ + "/lvl/e2");
  const std::string log = Log().substr(logBefore);
  EXPECT_EQ(log.find("fail"), std::string::npos) << log;
  EXPECT_EQ(log.find("AL:"), std::string::npos) << log;
  KillALData();
  org2n[org2::NeedLoadEtapZvu] = savedSwitch;
  general_zvu_list0 = savedList;
}

// The level logic of the default stages: spring and harvest cubes, medals
// and boxes of the named types, the door zone and the hint zone of e37.
// Loaded figures fill the slots from 0.
TEST_F(Stages, TheirLogicIsWired) {
  auto count = [](Fgr_xLineika& c, int kind, int slot28) {
    int k = 0;
    for (int i = 0; i <= c.capacity; ++i) {
      const t_Fgr& f = c.fgr[i];
      k += f.n[n_Fgr_Status] != 0 && f.n[n_Fgr__Wrk] == kind && (slot28 < 0 || f.n[28] == slot28);
    }
    return k;
  };
  ASSERT_EQ(ArenaStart::_LoadEtapNom(1), 1) << Log();
  EXPECT_EQ(count(Fish, wrk_Medals, 7), 1);
  EXPECT_EQ(count(Fish, wrk_Medals, 20), 1);
  for (int w : {2, 3, 5}) EXPECT_EQ(count(Fish, wrk_Patrons, w), 1) << w;
  for (int n : {1, 37}) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    EXPECT_GE(count(Kub, wrk_Kubik_Spring, -1), 1);
    EXPECT_GE(count(Kub, wrk_Kubik_Harvi, -1), 1);
  }
  int doorZones = 0, hints = 0;
  for (int i = 0; i <= Zon.capacity; ++i) {
    const t_Fgr& z = Zon.fgr[i];
    if (z.n[n_Fgr_Status] == 0 || z.n[n_Fgr_LogRKapkan] <= 0 || z.n[n_Fgr_Active] <= 0) continue;
    // The body zone switches a logic zone whose first link is a door at the top.
    const t_Fgr* logic = z.Get_pLink(1);
    const t_Fgr* door = logic != nullptr && logic->n[n_Fgr__Wrk] == wrk_LZon ? logic->Get_pLink(1) : nullptr;
    doorZones += door != nullptr && door->n[n_Fgr__Wrk] == wrk_WallOBB && door->n[31] == 1;
    if (z.n[n_Fgr_LZon_MsgNom] > 0) {
      ++hints;
      EXPECT_STRNE(MsgBase(z.n[n_Fgr_LZon_MsgNom]), "");
    }
  }
  EXPECT_EQ(doorZones, 1);
  EXPECT_EQ(hints, 1);
}

// The races of e25: one gate of each type, each closing a ring of
// checkpoint zones through link 1 whose last zone holds the gate in link 2;
// the race start holds the last zone of its ring and the single-race gate,
// and a zone with a body holds the race start; the decorations name value
// lines.
TEST_F(Stages, TheRaceStageRingsAreClosed) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(25), 1) << Log();
  Fgr_xLineika* all[] = {&Fgr_MCar, &Fgr_MVert, &Snar_Shab, &Snar, &Fgr_Vr1, &Plato, &Holm,
                         &Kub, &Zon, &Fish, &i1_m0, &i1_m1, &FgrWarFly};
  auto each = [&](int kind, auto&& fn) {
    for (Fgr_xLineika* c : all)
      for (int i = 0; i <= c->capacity; ++i)
        if (c->fgr[i].n[n_Fgr_Status] != 0 && c->fgr[i].n[n_Fgr__Wrk] == kind) fn(c->fgr[i]);
  };
  int gates[3] = {0, 0, 0};
  each(wrk_LapGate, [&](t_Fgr& g) {
    ASSERT_GE(g.n[30], 0);
    ASSERT_LE(g.n[30], 2);
    ++gates[g.n[30]];
    t_Fgr* last = nullptr;
    each(wrk_LZon, [&](t_Fgr& z) {
      if (z.Get_pLink(2) == &g) last = &z;
    });
    ASSERT_NE(last, nullptr) << "gate type " << g.n[30];
    int steps = 0;
    for (t_Fgr* z = last->Get_pLink(1); z != last && steps < 10; z = z->Get_pLink(1), ++steps) {
      ASSERT_NE(z, nullptr);
      EXPECT_EQ(z->n[n_Fgr__Wrk], wrk_LZon);
      EXPECT_GT(z->n[n_Fgr_LogRKapkan], 0);
    }
    EXPECT_EQ(steps, 3) << "gate type " << g.n[30];
    EXPECT_EQ(g.n[29], g.n[30] == 1 ? -1 : 0);
  });
  EXPECT_EQ(gates[0], 1);
  EXPECT_EQ(gates[1], 1);
  EXPECT_EQ(gates[2], 1);
  int starts = 0;
  each(wrk_StaRace1, [&](t_Fgr& st) {
    ++starts;
    t_Fgr* gate = st.Get_pLink(2);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->n[30], 1);
    t_Fgr* zone = st.Get_pLink(1);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->n[n_Fgr__Wrk], wrk_LZon);
    EXPECT_EQ(zone->Get_pLink(2), gate);
    int activators = 0;
    each(wrk_LZon, [&](t_Fgr& z) {
      for (int l = 1; l <= 4; ++l)
        activators += z.Get_pLink(l) == &st && z.n[n_Fgr_LogRKapkan] > 0 && z.n[n_Fgr_Active] > 0;
    });
    EXPECT_EQ(activators, 1);
  });
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(MasLineZna._Load((std::string(ZOR_TEST_DATA) + "/base/linezna1.txt").c_str()), 1);
  int lines = 0;
  each(wrk_OnlyDekor, [&](t_Fgr& d) {
    for (int slot : {50, 51, 72, 73}) {
      if (d.n[slot] == 0) continue;
      ++lines;
      const t_LineZna* z = MasLineZna.Get__slot_p(d.n[slot]);
      ASSERT_NE(z, nullptr);
      EXPECT_NE(z->iG(0), 0) << "row " << d.n[slot];
    }
  });
  EXPECT_GE(lines, 4);
}

// e25 driven as a player drives it at the craft's own speed: round the loop
// on its middle line, out to the race start's zone on the first pass. The
// zone starts the single race; its qualification lap, a counted lap of the
// lap-record race and the three any-time laps all end within the stage's
// time.
TEST_F(Stages, TheRaceStageIsDrivenThroughItsThreeRaces) {
  ASSERT_NO_FATAL_FAILURE(StartPlay(25));
  t_Fgr* gates[3] = {nullptr, nullptr, nullptr};
  for (int i = 0; i <= i1_m0.capacity; ++i) {
    t_Fgr& f = i1_m0.fgr[i];
    if (f.n[n_Fgr_Status] != 0 && f.n[n_Fgr__Wrk] == wrk_LapGate) gates[f.n[30]] = &f;
  }
  ASSERT_TRUE(gates[0] && gates[1] && gates[2]);
  t_Fgr& anyTime = *gates[0];
  t_Fgr& single = *gates[1];
  t_Fgr& record = *gates[2];
  const float r0 = std::hypot(ArenV[1].StartPos[0], ArenV[1].StartPos[2]);
  const int limit = ArenV[1].TimeLeft;
  float laps = 0, last = 0;
  int singleStarted = -1, qualified = -1, recordLap = -1, anyDone = -1;
  int ms = 0;
  for (; ms < limit && G_EtapResult == 0 && (qualified < 0 || recordLap < 0 || anyDone < 0);
       ms += 40) {
    const mV3 p = Craft().obb.pos;
    const float a = std::atan2(p.z, p.x) * 57.29578f;
    float d = a - last;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    laps += d / 360;
    last = a;
    // On the first pass the craft swings out to the race start's zone, 32
    // further out at 30 degrees; else it aims 12 degrees ahead on the loop.
    const bool out = laps < 0.5f && a > 5 && a < 34;
    const float ahead = a + (out ? 6 : 12);
    const float r = out ? r0 + 32 : r0;
    DriveFrame(r * std::cos(ahead / 57.29578f), r * std::sin(ahead / 57.29578f));
    if (singleStarted < 0 && single.n[29] == 0) singleStarted = ms;
    if (qualified < 0 && single.n[32] == 1) qualified = ms;
    if (recordLap < 0 && Indy500_TimeLast > 0) recordLap = ms;
    if (anyDone < 0 && anyTime.n[29] == -1) anyDone = ms;
  }
  EXPECT_GE(singleStarted, 0) << "the race start's zone starts the single race";
  EXPECT_GE(qualified, 0) << "the qualification lap counts";
  EXPECT_GT(Glob_Race1_LastLap, 0);
  EXPECT_LE(Glob_Race1_LastLap, RaceOne_Q1Time);
  EXPECT_GE(recordLap, 0) << "a lap of the lap-record race counts";
  EXPECT_LT(Indy500_TimeLast, Indy500_QTime);
  EXPECT_GE(record.n[29], 2);
  EXPECT_GT(Indy500_BonusSum, 0);
  EXPECT_EQ(HeroV[1].rangMotor, 0) << "all of it in the cruise of the first engine rank";
  EXPECT_GE(anyDone, 0) << "the any-time race ends";
  EXPECT_LT(anyDone, limit);
  EXPECT_EQ(G_EtapResult, 0) << "within the stage's time";
}


// The live fish points of the loaded stage.
std::vector<t_Fgr*> FishPoints() {
  std::vector<t_Fgr*> out;
  for (int i = 0; i <= Fish.capacity; ++i)
    if (Fish.fgr[i].n[n_Fgr_Status] != 0 && Fish.fgr[i].n[n_Fgr__Wrk] == wrk_FishPoint)
      out.push_back(&Fish.fgr[i]);
  return out;
}

// The top of the bunker, which shows from afar.
mV3 BunkerTop() { return mV3(G_BunkerBox.x, G_BunkerBox.y + G_BunkerBox.hy, G_BunkerBox.z); }

// e1 as a player plays it: it drives over the fish points, seen by the
// flares that burn over them, which opens the bunker (the status bar says
// so), then into the bunker under its flare.
TEST_F(Stages, APlayerWinsTheFirstStageOverItsFishPoints) {
  ASSERT_NO_FATAL_FAILURE(StartPlayer(1));
  const std::vector<t_Fgr*> points = FishPoints();
  ASSERT_EQ(points.size(), 3u);
  FindTrail();
  std::vector<mV3> beacons;
  for (t_Fgr* p : points)
    for (const mV3& f : trail_)
      if (std::hypot(f.x - p->obb.pos.x, f.z - p->obb.pos.z) < 5) beacons.push_back(f);
  ASSERT_EQ(beacons.size(), 3u) << "a flare over each fish point";
  sight_ = 1400;  // lit flares show to the end of the fog
  PlayUntil(
      [&](std::vector<mV3>& g) {
        for (size_t i = 0; i < points.size(); ++i)
          if (points[i]->n[n_Fgr_u1] > 0) g.push_back(beacons[i]);
      },
      [] { return G_BunkerIsOpen != 0; }, 180000);
  for (t_Fgr* p : points)
    EXPECT_LE(p->n[n_Fgr_u1], 0) << "fish point at " << p->obb.pos.x << " " << p->obb.pos.z;
  ASSERT_NE(G_BunkerIsOpen, 0);
  const mV3* over = nullptr;
  for (const mV3& f : trail_)
    if (Box0_PointInTop2D(f.x, f.z, &G_BunkerBox)) over = &f;
  ASSERT_NE(over, nullptr) << "a flare over the bunker";
  PlayUntil([&](std::vector<mV3>& g) { g.push_back(*over); }, [] { return false; }, 90000);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().obb.pos.x << " " << Craft().obb.pos.z;
  EXPECT_TRUE(Read(98)) << ReadLines();
}

// e25 as a player drives it, steering by the lit flare pairs that mark each
// checkpoint: from each it sees the next and heads between them. On its
// first pass it drives to the race start it sees beside the track. The
// single race's qualification lap, a counted lap of the lap-record race and
// the three any-time laps end within the stage's time, each crossing of a
// lap gate told on the status bar.
TEST_F(Stages, APlayerDrivesTheRaceStageByItsMarks) {
  ASSERT_NO_FATAL_FAILURE(StartPlayer(25));
  t_Fgr* gates[3] = {nullptr, nullptr, nullptr};
  t_Fgr* start = nullptr;
  std::vector<mV3> flares[2];
  for (int i = 0; i <= i1_m0.capacity; ++i) {
    t_Fgr& f = i1_m0.fgr[i];
    if (f.n[n_Fgr_Status] == 0) continue;
    if (f.n[n_Fgr__Wrk] == wrk_LapGate) gates[f.n[30]] = &f;
    if (f.n[n_Fgr__Wrk] == wrk_StaRace1) start = &f;
    if (f.n[n_Fgr__Wrk] == wrk_Flare) flares[f.n[n_Fgr_VersWrkIFC] != 0].push_back(f.Pos(1));
  }
  ASSERT_TRUE(gates[0] && gates[1] && gates[2] && start);
  // The marks: the middle between two flares of the two looks that stand
  // as a pair, 48 apart.
  std::vector<mV3> marks;
  for (const mV3& a : flares[0])
    for (const mV3& b : flares[1])
      if (std::fabs(std::hypot(a.x - b.x, a.z - b.z) - 48) < 2) marks.push_back((a + b) * 0.5f);
  ASSERT_GE(marks.size(), 12u);
  t_Fgr& anyTime = *gates[0];
  t_Fgr& single = *gates[1];
  const int limit = ArenV[1].TimeLeft;
  int qualified = -1, recordLap = -1, anyDone = -1;
  PlayUntil(
      [&](std::vector<mV3>& g) {
        // Until its race is on it turns off the loop to the race start it
        // sees close beside the track.
        const mV3 st = start->Pos(1);
        if (single.n[29] == -1 && single.n[32] == 0 &&
            std::hypot(st.x - Craft().obb.pos.x, st.z - Craft().obb.pos.z) < 130) {
          g.push_back(st);
          if (NearestSeen(g) != nullptr) return;
          g.clear();
        }
        // The loop has bent right all along: it looks round to the right.
        player_.searchLeft = 0;
        // The next mark lies ahead within a short drive; the one just
        // passed lies beside or behind the craft.
        for (const mV3& m : marks) {
          const float far = std::hypot(m.x - Craft().obb.pos.x, m.z - Craft().obb.pos.z);
          if (std::fabs(OffNose(m.x, m.z)) < 50 && far > 25 && far < 200) g.push_back(m);
        }
      },
      [&] {
        if (qualified < 0 && single.n[32] == 1) qualified = playMs_;
        if (recordLap < 0 && Indy500_TimeLast > 0) recordLap = playMs_;
        if (anyDone < 0 && anyTime.n[29] == -1) anyDone = playMs_;
        return qualified >= 0 && recordLap >= 0 && anyDone >= 0;
      },
      limit);
  EXPECT_GE(qualified, 0) << "the qualification lap counts";
  EXPECT_GE(recordLap, 0) << "a lap of the lap-record race counts";
  EXPECT_GE(anyDone, 0) << "the any-time race ends";
  EXPECT_EQ(G_EtapResult, 0) << "within the stage's time";
  // Each race's checkpoints, its start and its first counted lap are told.
  for (int m : {162, 163, 164, 66, 61, 56, 67})
    EXPECT_TRUE(Read(m)) << "message " << m << ": " << ReadLines();
}

// e13's teleport, its key-ports medal and its shooting targets.
void E13Goals(t_Fgr** port, t_Fgr** key, std::vector<t_Fgr*>* marks) {
  for (int i = 0; i <= i1_m0.capacity; ++i)
    if (i1_m0.fgr[i].n[n_Fgr_Status] != 0 && i1_m0.fgr[i].n[n_Fgr__Wrk] == wrk_TelePort)
      *port = &i1_m0.fgr[i];
  for (int i = 0; i <= Fish.capacity; ++i) {
    t_Fgr& f = Fish.fgr[i];
    if (f.n[n_Fgr_Status] == 0) continue;
    if (f.n[n_Fgr__Wrk] == wrk_FishTarget) marks->push_back(&f);
    if (f.n[n_Fgr__Wrk] == wrk_Medals && f.n[28] == 8) *key = &f;
  }
}

// e13 as a player fights it: it shoots the four targets round its start
// from the chase view while the enemies wake, keeps 40% of its armour,
// takes the key-ports medal, drives into the teleport's mouth, which sends
// it past the defences, and into the open bunker.
TEST_F(Stages, APlayerWinsTheDefenceStage) {
  ASSERT_NO_FATAL_FAILURE(StartPlayer(13));
  t_Fgr* port = nullptr;
  t_Fgr* key = nullptr;
  std::vector<t_Fgr*> marks;
  E13Goals(&port, &key, &marks);
  ASSERT_TRUE(port && key && port->Get_pLink(1));
  ASSERT_EQ(marks.size(), 4u);
  const int full = Count1.Get_General_Armor();
  PlayUntil(
      [&](std::vector<mV3>& g) {
        for (t_Fgr* m : marks)
          (m->n[28] > 0 ? g : obstacles_).push_back(m->obb.pos + mV3(0, m->nf[33], 0));
      },
      [] { return G_BunkerIsOpen != 0; }, 150000, true);
  EXPECT_EQ(G_UchotVictoryNow, 4);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  const mV3 k = key->obb.pos;
  PlayUntil([&](std::vector<mV3>& g) { g.push_back(k); },
            [] { return org2n[org2::Medal_KeyPorts] > 0; }, 60000);
  EXPECT_EQ(org2n[org2::Medal_KeyPorts], 1) << "the key-ports medal is taken";
  const mV3 across = port->Get_pLink(1)->obb.pos;
  const mV3 mouth = port->obb.PointToGlobal(mV3(port->nf[24], port->nf[25], port->nf[26]));
  const mV3 before = mouth + (mouth - port->obb.pos) * 16;
  auto near = [](const mV3& p, float d) {
    return [=] { return std::hypot(Craft().obb.pos.x - p.x, Craft().obb.pos.z - p.z) < d; };
  };
  PlayUntil([&](std::vector<mV3>& g) { g.push_back(before); }, near(before, 15), 40000);
  PlayUntil([&](std::vector<mV3>& g) { g.push_back(mouth); }, near(across, 30), 30000);
  EXPECT_TRUE(near(across, 30)()) << "the teleport sends the craft to its marker";
  PlayUntil([](std::vector<mV3>& g) { g.push_back(BunkerTop()); }, [] { return false; }, 60000);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().obb.pos.x << " " << Craft().obb.pos.z;
  EXPECT_GE(Count1.Get_General_Armor(), full * 4 / 10);
  // The targets down on the HUD's count, the bunker's opening on the bar.
  EXPECT_TRUE(Read(98)) << ReadLines();
}

// e37 as a player finds its way, by the trail of flares where it sees no
// goal: to the door, which the zone before it lowers (the status bar says
// so), through the doorway and over the fish points behind it, then to the
// yard, where it shoots the five targets along the craft's nose, and into
// the opened bunker.
TEST_F(Stages, APlayerWinsTheObstacleStage) {
  ASSERT_NO_FATAL_FAILURE(StartPlayer(37));
  FindTrail();
  ASSERT_GE(trail_.size(), 4u);
  const DoorZone dz = FindDoorZone();
  ASSERT_TRUE(dz.zone && dz.door);
  std::vector<t_Fgr*> marks;
  for (int i = 0; i <= Fish.capacity; ++i)
    if (Fish.fgr[i].n[n_Fgr_Status] != 0 && Fish.fgr[i].n[n_Fgr__Wrk] == wrk_FishTarget)
      marks.push_back(&Fish.fgr[i]);
  const std::vector<t_Fgr*> points = FishPoints();
  ASSERT_EQ(marks.size(), 5u);
  const int full = Count1.Get_General_Armor();
  t_Fgr& door = *dz.door;
  const mV3 d = door.Pos(1);
  // It drives up to the door square on: first to 60 before its face, then
  // at it.
  const mV3 before(d.x, d.y, d.z - 60);
  PlayUntil(
      [&](std::vector<mV3>& g) {
        g.push_back(before);
        OrTrail(g);
      },
      [&] { return std::hypot(Craft().obb.pos.x - before.x, Craft().obb.pos.z - before.z) < 20; },
      150000);
  PlayUntil([&](std::vector<mV3>& g) { g.push_back(d); }, [&] { return door.n[31] == 2; }, 30000);
  EXPECT_EQ(door.n[31], 2) << "the door came down";
  PlayUntil(
      [&](std::vector<mV3>& g) {
        for (t_Fgr* p : points)
          if (p->n[n_Fgr_u1] > 0) g.push_back(p->Pos(1));
        OrTrail(g);
      },
      [&] {
        return std::all_of(points.begin(), points.end(),
                           [](t_Fgr* p) { return p->n[n_Fgr_u1] <= 0; });
      },
      120000);
  PlayUntil(
      [&](std::vector<mV3>& g) {
        for (t_Fgr* m : marks)
          (m->n[n_Fgr_u1] > 0 ? g : obstacles_).push_back(m->obb.pos + mV3(0, m->nf[33], 0));
        OrTrail(g);
      },
      [] { return G_BunkerIsOpen != 0; }, 240000, true);
  EXPECT_EQ(G_UchotVictoryNow, 8);
  ASSERT_EQ(G_BunkerIsOpen, 1);
  PlayUntil(
      [&](std::vector<mV3>& g) {
        g.push_back(BunkerTop());
        for (t_Fgr* m : marks) obstacles_.push_back(m->obb.pos);
      },
      [] { return false; }, 90000);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().obb.pos.x << " " << Craft().obb.pos.z;
  EXPECT_GE(Count1.Get_General_Armor(), full * 4 / 10);
  // The hint on the start line, the door's opening and the bunker's.
  for (int m : {160, 161, 98}) EXPECT_TRUE(Read(m)) << "message " << m << ": " << ReadLines();
}

// A player who heads straight for the bunker, past whatever the stage asks
// for, finds it shut on every default stage.
TEST_F(Stages, APlayerWhoOnlySeeksTheBunkerDoesNotWin) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_NO_FATAL_FAILURE(StartPlayer(n));
    const mV3 b = BunkerTop();
    for (int t = 0; t < 90000 && G_EtapResult == 0; t += 40) DriveFrame(b.x, b.z);
    EXPECT_NE(G_EtapResult, 1);
    EXPECT_EQ(G_BunkerIsOpen, 0);
    EndPlay();
  }
}

// e13 played to its end: the craft shoots the four targets round its start,
// takes the key-ports medal on its way to the teleport, which sends it past
// the defences to its marker before the bunker, and drives into the open
// bunker.
TEST_F(Stages, TheDefenceStageIsWonThroughItsTargetsAndTheTeleport) {
  ASSERT_NO_FATAL_FAILURE(StartPlay(13));
  ASSERT_EQ(G_UchotVictoryWasReg, 4);
  t_Fgr* port = nullptr;
  t_Fgr* key = nullptr;
  std::vector<t_Fgr*> marks;
  E13Goals(&port, &key, &marks);
  ASSERT_NE(port, nullptr);
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(marks.size(), 4u);
  ASSERT_NE(port->Get_pLink(1), nullptr);
  const mV3 across = port->Get_pLink(1)->obb.pos;
  auto drive = [&](const mV3& to, auto&& done, int most) {
    for (int t = 0; t < most && G_EtapResult == 0 && !done(); t += 40) DriveFrame(to.x, to.z);
  };
  auto near = [](const mV3& p, float d) {
    return [=] { return std::hypot(Craft().obb.pos.x - p.x, Craft().obb.pos.z - p.z) < d; };
  };
  // Each target in turn: the player heads for it and, from 160 on, looks at
  // its middle and fires; a near miss goes on to the next one.
  for (t_Fgr* m : marks) {
    const mV3 q = m->obb.pos, middle = q + mV3(0, m->nf[33], 0);
    for (int t = 0; t < 40000 && G_EtapResult == 0 && m->n[28] > 0 && !near(q, 45)(); t += 40) {
      const bool inRange = near(q, 160)();
      DriveFrame(q.x, q.z, 40, inRange ? &middle : nullptr);
    }
    EXPECT_LE(m->n[28], 0) << "target at " << q.x << " " << q.z;
  }
  EXPECT_EQ(G_UchotVictoryNow, 4);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  // Without the medal the teleport only bounces the craft; the medal lies
  // before its mouth (its entry point, which faces away from the start).
  const mV3 k = key->obb.pos;
  const mV3 mouth = port->obb.PointToGlobal(mV3(port->nf[24], port->nf[25], port->nf[26]));
  drive(k, [] { return org2n[org2::Medal_KeyPorts] > 0; }, 60000);
  EXPECT_EQ(org2n[org2::Medal_KeyPorts], 1) << "the key-ports medal is taken";
  const mV3 before = mouth + (mouth - port->obb.pos) * 16;
  drive(before, near(before, 15), 30000);
  drive(mouth, near(across, 30), 30000);
  EXPECT_TRUE(near(across, 30)()) << "the teleport sends the craft to its marker";
  drive(mV3(G_BunkerBox.x, 0, G_BunkerBox.z), [] { return G_EtapResult != 0; }, 60000);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().obb.pos.x << " " << Craft().obb.pos.z;
  EXPECT_GT(Count1.Get_General_Armor(), 0);
}

// e37 played to its end: the craft drives over the body zone before the
// door, which comes down and lets the two hidden cubes behind it out, through
// the doorway and over the three fish points; then it drives up to each of
// the five shooting targets from the west and shoots it as a player does in
// the chase view, along the craft's nose; the bunker opens and the craft
// drives into it.
TEST_F(Stages, TheObstacleStageIsWonThroughTheDoorAndItsTargets) {
  ASSERT_NO_FATAL_FAILURE(StartPlay(37));
  const DoorZone dz = FindDoorZone();
  t_Fgr *doorZone = dz.zone, *door = dz.door;
  const std::vector<t_Fgr*>& hidden = dz.hidden;
  std::vector<t_Fgr*> marks, points;
  for (int i = 0; i <= Fish.capacity; ++i) {
    t_Fgr& f = Fish.fgr[i];
    if (f.n[n_Fgr_Status] == 0) continue;
    if (f.n[n_Fgr__Wrk] == wrk_FishTarget) marks.push_back(&f);
    if (f.n[n_Fgr__Wrk] == wrk_FishPoint) points.push_back(&f);
  }
  ASSERT_NE(doorZone, nullptr);
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(hidden.size(), 2u);
  ASSERT_EQ(marks.size(), 5u);
  ASSERT_EQ(points.size(), 3u);
  ASSERT_EQ(G_UchotVictoryWasReg, 8);
  for (const t_Fgr* c : hidden) EXPECT_EQ(c->n[n_Fgr_Active], 0);
  const float doorTop = door->obb.pos.y;
  auto near = [](const mV3& p, float d) {
    return [=] { return std::hypot(Craft().obb.pos.x - p.x, Craft().obb.pos.z - p.z) < d; };
  };
  auto drive = [&](const mV3& to, auto&& done, int most) {
    for (int t = 0; t < most && G_EtapResult == 0 && !done(); t += 40) DriveFrame(to.x, to.z);
  };
  // The door zone, the doorway, past the hidden cubes, the fish points.
  const mV3 z = doorZone->Pos(1), d = door->Pos(1);
  for (const mV3& p : {z, d, mV3(d.x, 0, d.z + 60)}) drive(p, near(p, 6), 120000);
  EXPECT_EQ(doorZone->n[n_Fgr_Active], 0) << "the door zone acted";
  EXPECT_EQ(door->n[31], 2) << "the door came down";
  EXPECT_NEAR(door->obb.pos.y, doorTop - 11.5f, 0.06f);
  for (const t_Fgr* c : hidden) EXPECT_GT(c->n[n_Fgr_Active], 0) << "a hidden cube is out";
  for (t_Fgr* p : points) {
    drive(p->Pos(1), [p] { return p->n[n_Fgr_u1] <= 0; }, 60000);
    EXPECT_LE(p->n[n_Fgr_u1], 0) << "fish point at " << p->obb.pos.x << " " << p->obb.pos.z;
  }
  // Each target from 150 west of it, shot at until it is hit; a craft that
  // gets within 50 of it has missed. A hit counts: a shot that meets the
  // column outside the inner sphere disarms the target uncounted.
  for (t_Fgr* m : marks) {
    const mV3 q = m->obb.pos, from(q.x - 150, 0, q.z);
    const int counted = G_UchotVictoryNow;
    drive(from, near(from, 8), 60000);
    for (int t = 0; t < 30000 && m->n[n_Fgr_u1] > 0 && !near(q, 50)(); t += 40) ShootFrame(q.x, q.z);
    EXPECT_LE(m->n[n_Fgr_u1], 0) << "target at " << q.x << " " << q.z << ", craft at "
                                 << Craft().obb.pos.x << " " << Craft().obb.pos.z;
    EXPECT_EQ(G_UchotVictoryNow, counted + 1) << "target at " << q.x << " " << q.z;
  }
  EXPECT_EQ(G_UchotVictoryNow, 8);
  EXPECT_EQ(G_BunkerIsOpen, 1);
  drive(mV3(G_BunkerBox.x, 0, G_BunkerBox.z), [] { return G_EtapResult != 0; }, 60000);
  EXPECT_EQ(G_EtapResult, 1) << "craft at " << Craft().obb.pos.x << " " << Craft().obb.pos.z;
  EXPECT_EQ(Box0_PointInTop2D(Craft().obb.pos.x, Craft().obb.pos.z, &G_BunkerBox), 1);
  EXPECT_GT(Count1.Get_General_Armor(), 0);
}

// e13 lost: the craft drives up to the turrets and waits before them. The
// rocket turret, loaded by its zone 15 s into the stage, fires with the
// others and the enemies wreck the craft.
TEST_F(Stages, TheDefenceStageIsLostToItsEnemies) {
  ASSERT_NO_FATAL_FAILURE(StartPlay(13));
  t_Fgr* rockets = nullptr;
  for (int i = 0; i <= i1_m0.capacity; ++i) {
    t_Fgr& f = i1_m0.fgr[i];
    if (f.n[n_Fgr_Status] != 0 && f.n[n_Fgr__Wrk] == wrk_VragPushka && f.n[n_Fgr_VersWrkIFC] == 2)
      rockets = &f;
  }
  ASSERT_NE(rockets, nullptr);
  EXPECT_EQ(rockets->n[28], 0) << "no charges before the zone's order";
  const mV3 t = rockets->obb.pos;
  int ms = 0, most = 0;
  for (; ms < 300000 && G_EtapResult == 0; ms += 40) {
    if (std::hypot(Craft().obb.pos.x - t.x, Craft().obb.pos.z - (t.z - 90)) > 20)
      DriveFrame(t.x, t.z - 90);
    else
      Idle(40);
    most = std::max(most, rockets->n[28]);
  }
  EXPECT_EQ(most, 12) << "the zone's order loads the rocket turret";
  EXPECT_LT(rockets->n[28], most) << "and it fires";
  EXPECT_EQ(G_EtapResult, 4);
  EXPECT_LE(Count1.Get_General_Armor(), 0);
}

// The enemies of e13 act: the sector has a live ground enemy to copy, the
// scout a waypoint track, the rail turret two ends apart.
TEST_F(Stages, TheDefenceStageEnemiesAreWired) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(13), 1) << Log();
  int sectors = 0, tracks = 0, rails = 0;
  for (int i = 0; i <= Holm.capacity; ++i) {
    const t_Fgr& s = Holm.fgr[i];
    if (s.n[n_Fgr_Status] == 0 || s.n[n_Fgr__Wrk] != wrk_Sektor) continue;
    int templates = 0;
    for (int l = 1; l <= 12; ++l) {
      const t_Fgr* t = s.Get_pLink(l);
      templates += t != nullptr && t->n[n_Fgr_Status] > 0 && t->n[n_Fgr__Wrk] == wrk_Vrag1;
    }
    sectors += templates >= 1;
  }
  for (int i = 0; i <= FgrWarFly.capacity; ++i) {
    const t_Fgr& f = FgrWarFly.fgr[i];
    if (f.n[n_Fgr_Status] == 0 || f.n[n_Fgr__Wrk] != wrk_WarFly) continue;
    // Three steps along the track, each to a waypoint.
    const t_Fgr* w = f.Get_pLink(12);
    int steps = 0;
    for (; steps < 3 && w != nullptr && w->n[n_Fgr__Wrk] == wrk_WayWFly; ++steps)
      w = w->Get_pLink(12);
    tracks += steps == 3;
  }
  for (int i = 0; i <= i1_m0.capacity; ++i) {
    const t_Fgr& t = i1_m0.fgr[i];
    if (t.n[n_Fgr_Status] == 0 || t.n[n_Fgr__Wrk] != wrk_VragPushka || t.n[n_Fgr_VersWrkIFC] != 3)
      continue;
    const float span = t.nf[nf_Fgr_GlobP1X] - t.nf[nf_Fgr_TargetX];
    rails += span > 100 && std::fabs(t.freeNaprav.x - 1) < 0.001f;
  }
  EXPECT_EQ(sectors, 1);
  EXPECT_EQ(tracks, 1);
  EXPECT_EQ(rails, 1);
}

// Each stage through the level start, then 3,000 world frames of 16 ms with
// gas held and the steering switching every two seconds: the sanitizers stay
// quiet, every figure stays finite and nothing is logged.
TEST_F(Stages, EachPlays3000WorldFramesCleanly) {
  const int savedMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = ippi_Game;
  t_Car savedCar;
  Rulo[Rulo_Player].CopyTo(savedCar);
  ASSERT_EQ(Rulo[Rulo_Player].LoadFromTxt(ZOR_TEST_DATA "/base/rulo-v3e.txt"), 1);
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    const size_t logBefore = Log().size();
    ArenV[1].TimeLeft = 1800000;
    G_UchotVictoryWasReg = 1;  // the bunker stays shut: the stage keeps running
    const mV3 start = Fgr_MVert.fgr[0].obb.pos;
    int flyersBefore = 0;
    for (int i = 0; i <= FgrWarFly.capacity; ++i)
      flyersBefore +=
          FgrWarFly.fgr[i].n[n_Fgr_Status] != 0 && FgrWarFly.fgr[i].n[n_Fgr__Wrk] == wrk_WarFly;
    for (int frame = 0; frame < 3000; ++frame) {
      gFrameTime = GFrameTime = 16;
      gMilli += 16;
      const int left = (frame / 125) % 4 == 1, right = (frame / 125) % 4 == 3;
      HeroV[1].kmdGaz = frame % 40 < 20;  // gas pressed and released: the gear goes up
      HeroV[1].kmdTormoz = 0;
      Rulo[Rulo_Player].PovorotGetZna(left, right, 0, 0, 0);
      _Game_Sbor::Update(1);
      if (Count1.General_Armor < 500) Count1.General_Armor = 3000;
    }
    HeroV[1].kmdGaz = 0;
    int flyers = 0;
    for (int i = 0; i <= FgrWarFly.capacity; ++i)
      flyers +=
          FgrWarFly.fgr[i].n[n_Fgr_Status] != 0 && FgrWarFly.fgr[i].n[n_Fgr__Wrk] == wrk_WarFly;
    EXPECT_GT(gt3D::Distance(start, Fgr_MVert.fgr[0].obb.pos), 10);  // it drove
    if (n == 13) EXPECT_GT(flyers, flyersBefore);  // the spawner sent flyers
    for (Fgr_xLineika* c : Kolls()) {
      int live = 0;
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0) continue;
        ++live;
        for (int k = 0; k <= nf_Fgr_Last; ++k)
          ASSERT_TRUE(std::isfinite(f.nf[k])) << c->name << " " << i << " nf[" << k << "]";
      }
      EXPECT_LE(live, c->capacity + 1);
    }
    EXPECT_TRUE(std::isfinite(Fgr_MVert.fgr[0].obb.pos.x));
    EXPECT_EQ(Log().substr(logBefore), "");
  }
  org2n[org2::AktivIPPI] = savedMode;
  savedCar.CopyTo(Rulo[Rulo_Player]);
}

// The player's craft at `at` heading for `toward` at `speed` (gear 3 when
// moving), as after a position jump.
void PutCraft(const mV3& at, const mV3& toward, float speed) {
  t_Fgr& c = Fgr_MVert.fgr[0];
  const mV3 d = toward - at;
  c.nf[nf_Fgr_RotX] = c.nf[nf_Fgr_RotZ] = 0;
  c.nf[nf_Fgr_RotY] = std::atan2(-d.x, d.z) * 57.29578f;
  c.obb.Set(c.obb.pos, c.obb.gbr, c.obb.base);  // angles near 0 keep the old rotation
  c.DoAngles();
  c.SetPos(at);
  c.n[n_Fgr_ZeroVel] = 1;
  HeroV[1].pos = at;
  t_Car& car = Rulo[Rulo_Player];
  car.nf[tCar::nf_Speed1] = speed;
  car.n[tCar::MoveMode] = speed > 0 ? 3 : 0;
}

// World frames of 16 ms with gas held or not and the armour kept up, until
// done() or the frame count.
template <class Done>
void WorldFrames(int frames, int gas, Done done) {
  for (int k = 0; k < frames && !done(); ++k) {
    gFrameTime = GFrameTime = 16;
    gMilli += 16;
    HeroV[1].kmdGaz = gas;
    HeroV[1].kmdTormoz = 0;
    Rulo[Rulo_Player].PovorotGetZna(0, 0, 0, 0, 0);
    _Game_Sbor::Update(1);
    if (Count1.General_Armor < 500) Count1.General_Armor = 3000;
  }
  HeroV[1].kmdGaz = 0;
}

// The figures that play can switch on: the links that an activation or a
// touch of each switches on (links 1..4 of the standard mission, all twelve
// or the drawn ones by the zone's mode, the race start's first zone, the
// single-race gate's prize links).
std::vector<t_Fgr*> Switches(t_Fgr& f) {
  std::vector<t_Fgr*> out;
  int last = 0;
  switch (f.n[n_Fgr__Wrk]) {
    case wrk_LZon:
      if (f.n[n_Fgr_LogRCase] != 0 || f.n[32] == 2) break;
      last = f.n[32] == 1 ? 12 : f.n[32] >= 102 && f.n[32] <= 112 ? f.n[32] - 100 : 4;
      break;
    case wrk_StaRace1: last = 1; break;
    case wrk_LapGate: last = f.n[30] == 1 ? 3 : 0; break;
    case wrk_GabarNorm: last = f.n[33] >= 0 ? 4 : 0; break;
    case wrk_GabarBolt: case wrk_VragPushka: last = 4; break;
    default: break;
  }
  for (int k = 1; k <= last; ++k)
    if (f.Get_pLink(k) != nullptr) out.push_back(f.Get_pLink(k));
  return out;
}

// Every default stage, from its loaded figures:
// - each wall stops the craft driven square-on at top speed into its middle
//   and near both ends, from both sides;
// - each logic zone and race start can be reached: active with a body the
//   craft enters at its hover height, or switched on by a figure that can be;
// - each turret with a weapon fires within 90 s of the craft waiting in its
//   range, or is armed by a figure that can be reached;
// - each flare burns clear of the ground; each solid the craft meets and
//   each turret shows a mesh, the turret head reaching its barrels' mount;
// - the items, cubes and prizes the world model grounds carry the visibility
//   anchor of its ground placement;
// - the start faces the nearest goal, a victory target or a race start,
//   within 60 degrees.
TEST_F(Stages, EveryStagePlaysAsItsFiguresAreMeant) {
  if (MdlGVBO[0].MeshKlv == 0) {
    ASSERT_EQ(_Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0), 1);
  }
  const typeMdlGruVBO& g = MdlGVBO[0];
  auto meshTop = [&g](int m, float& lo, float& hi) {
    lo = 1e9f, hi = -1e9f;
    if (m < 0 || m >= g.MeshKlv) return false;
    const Mesh0& mesh = g.mMesh[m];
    for (int v = mesh.VertxStart; v < mesh.VertxStart + mesh.VertxKlv; ++v) {
      lo = std::min(lo, g.mVert[v][1]);
      hi = std::max(hi, g.mVert[v][1]);
    }
    return mesh.VertxKlv > 0;
  };
  const int savedMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = ippi_Game;
  t_Car savedCar;
  Rulo[Rulo_Player].CopyTo(savedCar);
  ASSERT_EQ(Rulo[Rulo_Player].LoadFromTxt(ZOR_TEST_DATA "/base/rulo-v3e.txt"), 1);
  const float top = Rulo[Rulo_Player].nf[tCar::nf_G3_MaxSpeed];
  const int solids[] = {wrk_WallOBB, wrk_Stolb,     wrk_GabarNorm, wrk_GabarMini, wrk_GabarBolt,
                        wrk_GabarKlin, wrk_GabarStop, wrk_GabarBriket, wrk_Konus, wrk_Sfer,
                        wrk_Trampa, wrk_TelePort, wrk_VragPushka};
  int walls = 0, turrets = 0, zones = 0;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    ArenV[1].TimeLeft = 1800000;
    G_UchotVictoryWasReg = 1000;  // the bunker stays shut
    std::vector<t_Fgr*> all;
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i)
        if (c->fgr[i].n[n_Fgr_Status] != 0) all.push_back(&c->fgr[i]);
    auto what = [](const t_Fgr& f) {
      const mV3 p = f.Pos(1);
      return "kind " + std::to_string(f.n[n_Fgr__Wrk]) + "/" + std::to_string(f.n[n_Fgr_VersWrkIFC]) +
             " at " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.z));
    };

    // Reachable by play: the roots, then what they switch on.
    std::vector<t_Fgr*> reached;
    auto reach = [&reached](t_Fgr* f) {
      if (std::find(reached.begin(), reached.end(), f) != reached.end()) return false;
      reached.push_back(f);
      return true;
    };
    for (t_Fgr* f : all) {
      const int k = f->n[n_Fgr__Wrk];
      const mV3 p = f->Pos(1);
      const bool bodyEntered =
          k == wrk_LZon && f->n[n_Fgr_Active] > 0 && f->n[n_Fgr_LifeStep] >= 0 &&
          (f->n[n_Fgr_LogRKapkan] == 0 ||
           (f->n[n_Fgr_LogRKapkan] > 0 && f->PointInLogRKapkan(mV3(p.x, GroundAt(p.x, p.z) + kHover, p.z))));
      if (bodyEntered || k == wrk_GabarNorm || k == wrk_GabarBolt || k == wrk_VragPushka)
        reach(f);
    }
    for (size_t i = 0; i < reached.size(); ++i)
      for (t_Fgr* l : Switches(*reached[i])) reach(l);
    auto reachedBy = [&](const t_Fgr* target, int order) {
      for (t_Fgr* f : reached)
        for (t_Fgr* l : Switches(*f))
          if (l == target && (order == 0 || f->n[n_Fgr_SendOrder] == order)) return true;
      return false;
    };
    for (t_Fgr* f : all) {
      const int k = f->n[n_Fgr__Wrk];
      if (k != wrk_LZon && k != wrk_StaRace1) continue;
      ++zones;
      EXPECT_NE(std::find(reached.begin(), reached.end(), f), reached.end()) << "unreachable " << what(*f);
    }

    for (t_Fgr* f : all) {
      const int k = f->n[n_Fgr__Wrk];
      const mV3 p = f->Pos(1);
      // Flares burn clear of the ground's depth.
      if (k == wrk_Flare) {
        EXPECT_GT(p.y, GroundAt(p.x, p.z) + 3) << what(*f);
      }
      // Solids show a mesh.
      if (std::find(std::begin(solids), std::end(solids), k) != std::end(solids) &&
          !(k == wrk_Sfer && f->n[n_Fgr_VersWrkIFC] == 1)) {  // a crown is drawn as grass
        float lo, hi;
        EXPECT_GT(f->n[n_Fgr_ShowMesh], 0) << what(*f);
        EXPECT_TRUE(meshTop(f->n[n_Fgr_Mesh], lo, hi)) << what(*f) << " mesh " << f->n[n_Fgr_Mesh];
      }
      // A turret's barrels are mounted within its head or its base.
      if (k == wrk_VragPushka && f->n[n_Fgr_ExtraMesh1] >= 0 &&
          (f->n[n_Fgr_ExtraMesh2] >= 0 || f->n[n_Fgr_ExtraMesh3] >= 0)) {
        float headLo, headHi, baseLo, baseHi;
        ASSERT_TRUE(meshTop(f->n[n_Fgr_ExtraMesh1], headLo, headHi));
        ASSERT_TRUE(meshTop(f->n[n_Fgr_Mesh], baseLo, baseHi));
        const float head = f->nf[nf_Fgr_DkrTX], mount = head + f->nf[nf_Fgr_DkrTY];
        EXPECT_LE(mount, std::max(head + headHi, baseHi * f->nf[nf_Fgr_DkrSY])) << what(*f);
        EXPECT_GE(mount, head + headLo) << what(*f);
      }
      // What the ground placement records.
      if ((f->n[n_Fgr_VVodaID] == VVodaID_i1_m0 || f->n[n_Fgr_VVodaID] == VVodaID_Kub ||
           f->n[n_Fgr_VVodaID] == VVodaID_Fish) &&
          Wrk_MaySetOporaFru(f)) {
        const int was[3] = {f->n[n_Fgr_Fru_ax], f->n[n_Fgr_Fru_by], f->n[n_Fgr_Fru_cz]};
        if (was[0] != 1 && was[0] != -1) f->n[n_Fgr_Fru_ax] = 0;
        SetOnlyFrustumInfo(f);
        EXPECT_EQ(f->n[n_Fgr_Fru_ax], was[0]) << what(*f);
        EXPECT_EQ(f->n[n_Fgr_Fru_by], was[1]) << what(*f);
        EXPECT_EQ(f->n[n_Fgr_Fru_cz], was[2]) << what(*f);
        for (int s = 0; s < 3; ++s) f->n[n_Fgr_Fru_ax + s] = was[s];
      }
    }

    // The start faces the nearest goal: a victory target or a race start.
    const Arena_vars& a = ArenV[1];
    const mV3 start(a.StartPos[0], 0, a.StartPos[2]);
    const t_Fgr* first = nullptr;
    float best = 1e9f;
    for (t_Fgr* f : all) {
      const int k = f->n[n_Fgr__Wrk];
      if (k != wrk_StaRace1 && ((k != wrk_FishTarget && k != wrk_FishPoint) || f->n[n_Fgr_Uchot] <= 100))
        continue;
      mV3 d = f->Pos(1) - start;
      d.y = 0;
      if (gt3D::Magnitude(d) < best) best = gt3D::Magnitude(d), first = f;
    }
    ASSERT_NE(first, nullptr);
    {
      mV3 d = first->Pos(1) - start;
      d.y = 0;
      d.norm();
      const float yaw = a.StartYaw * 0.01745f;
      EXPECT_GT(d.x * -std::sin(yaw) + d.z * std::cos(yaw), std::cos(60 * 0.01745f))
          << "start yaw " << a.StartYaw << ", first goal " << what(*first);
    }

    // Walls stop the craft.
    for (t_Fgr* f : all) {
      if (f->n[n_Fgr__Wrk] != wrk_WallOBB) continue;
      ++walls;
      const cdOBB wall = f->obb;
      const int door[2] = {f->n[n_Fgr_u2], f->n[n_Fgr_u2_]};
      for (float along : {0.0f, -0.8f, 0.8f})
        for (float side : {-1.0f, 1.0f}) {
          const mV3 face = wall.PointToGlobal(mV3(along * wall.gbr.x, 0, side * (wall.gbr.z + 40)));
          const mV3 at(face.x, GroundAt(face.x, face.z) + kHover, face.z);
          const mV3 aim = wall.PointToGlobal(mV3(along * wall.gbr.x, 0, 0));
          // A door stands shut for each drive, whatever the drive before switched.
          f->SetPos(wall.pos);
          f->n[n_Fgr_u2] = door[0], f->n[n_Fgr_u2_] = door[1];
          PutCraft(at, aim, top);
          // The crash sets the wall's return counter (n[28]) for two frames.
          bool crossed = false, crashed = false;
          WorldFrames(200, 1, [&] {
            const mV3 l = wall.ToLocalOBB(Fgr_MVert.fgr[0].obb.pos);
            crossed |= l.z * side < 0 && std::fabs(l.x) < wall.gbr.x;
            crashed |= f->n[n_Fgr_u1] > 0;
            return crossed;
          });
          EXPECT_FALSE(crossed) << what(*f) << " from side " << side << " at " << along;
          EXPECT_TRUE(crashed) << what(*f) << " from side " << side << " at " << along;
          f->n[n_Fgr_u1] = 0;  // no return to the wall's return place on the next drive
        }
    }

    // Turrets fire at the craft waiting in their range, or are armed.
    for (t_Fgr* f : all) {
      if (f->n[n_Fgr__Wrk] != wrk_VragPushka || f->n[n_Fgr_u2] <= 0 || f->n[n_Fgr_LifeStep] <= 0) continue;
      ++turrets;
      if (f->n[n_Fgr_u1] <= 0) {
        EXPECT_TRUE(reachedBy(f, 3) || reachedBy(f, 4)) << "no charges and no arming order: " << what(*f);
        continue;
      }
      // The craft waits r away in the yaw centre's direction, tried in its four
      // mirror images (a quarter of the 90 s each).
      const int charges = f->n[n_Fgr_u1];
      const float c = f->nf[nf_Fgr_uf3] * 0.01745f, r = std::min(60.0f, f->nf[nf_Fgr_uf6] * 0.5f);
      for (int q = 0; q < 4 && f->n[n_Fgr_u1] == charges; ++q) {
        const mV3 p = f->Pos(1);
        const float x = p.x + r * std::sin(c) * (q & 1 ? -1 : 1), z = p.z + r * std::cos(c) * (q & 2 ? -1 : 1);
        PutCraft(mV3(x, GroundAt(x, z) + kHover, z), p, 0);
        WorldFrames(90000 / 16 / 4, 0, [&] { return f->n[n_Fgr_u1] != charges; });
      }
      EXPECT_LT(f->n[n_Fgr_u1], charges) << "did not fire in 90 s: " << what(*f);
    }
  }
  EXPECT_GT(walls, 20);
  EXPECT_GE(turrets, 4);
  EXPECT_GT(zones, 10);
  org2n[org2::AktivIPPI] = savedMode;
  savedCar.CopyTo(Rulo[Rulo_Player]);
}

// In e37 the craft set down in the body zone before the door touches it; the
// zone's mission activates the logic zone, whose mission activates the door,
// which comes down 11.5 and stays there.
TEST_F(Stages, InE37TheDoorZoneLowersTheDoor) {
  ASSERT_EQ(ArenaStart::_LoadEtapNom(37), 1) << Log();
  t_Fgr* zone = nullptr;
  for (int i = 0; i <= Zon.capacity && zone == nullptr; ++i) {
    t_Fgr& z = Zon.fgr[i];
    const t_Fgr* l = z.Get_pLink(1);
    if (z.n[n_Fgr_Status] != 0 && z.n[n_Fgr_LogRKapkan] > 0 && l != nullptr &&
        l->n[n_Fgr__Wrk] == wrk_LZon && l->Get_pLink(1) != nullptr &&
        l->Get_pLink(1)->n[n_Fgr__Wrk] == wrk_WallOBB)
      zone = &z;
  }
  ASSERT_NE(zone, nullptr);
  t_Fgr& door = *zone->Get_pLink(1)->Get_pLink(1);
  t_Fgr& hero = Fgr_MVert.fgr[0];
  ASSERT_EQ(hero.n[n_Fgr__Wrk], wrk_MainVert);
  const int oldMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = ippi_Game;
  gFrameTime = GFrameTime = 20;
  const float top = door.obb.pos.y;
  hero.SetPos(zone->obb.pos);
  for (int frame = 0; frame < 400; ++frame) {
    HeroV[1].pos = hero.obb.pos;
    Fgr_MVert._Update();
    i1_m0._Update();
    Zon._Update();
  }
  org2n[org2::AktivIPPI] = oldMode;
  gFrameTime = GFrameTime = 0;
  EXPECT_EQ(zone->n[n_Fgr_Active], 0) << "a trap zone acts once";
  EXPECT_EQ(door.n[31], 2) << "the door came down";
  EXPECT_NEAR(door.obb.pos.y, top - 11.5f, 0.06f);
}

// Loading a collection folder and saving it again gives the same file.
TEST_F(Stages, CollectionsSaveBackAsTheyWereRead) {
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ArenV[1].EtapNom = n;
    ResetMega();
    const std::string folder = copy_ + "/lvl/e" + std::to_string(n);
    for (Fgr_xLineika* c : Kolls()) {
      c->ClearSlots();
      if (fs::exists(folder + "/" + c->name)) {
        ASSERT_EQ(c->_Load(0, folder), 1) << c->name;
      }
    }
    for (Fgr_xLineika* c : Kolls()) c->RegToMega();
    for (Fgr_xLineika* c : Kolls()) c->SetLinks_WithMega();
    const std::string out = copy_ + "/resaved" + std::to_string(n);
    fs::create_directories(out);
    for (Fgr_xLineika* c : Kolls()) {
      const fs::path saved = fs::path(folder) / c->name / "zaglav.bin";
      if (!fs::exists(saved)) continue;
      ASSERT_EQ(c->_Save_Block(0, out), 1) << c->name;
      const std::string again = FileBytes(fs::path(out) / c->name / "zaglav.bin"),
                        was = FileBytes(saved);
      EXPECT_EQ(again.size(), was.size()) << c->name;
      EXPECT_EQ(FirstDifference(again, was), -1) << c->name;
    }
  }
}

TEST(StagesGenerator, TwoRunsGiveTheSameFiles) {
  if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
  char t[] = "/tmp/zor_gen_XXXXXX";
  ASSERT_NE(mkdtemp(t), nullptr);
  const fs::path root = t;
  const std::string gen = std::string(ZOR_TOOLS_BIN) + "/gen_stages";
  for (const char* run : {"a", "b"}) {
    fs::create_directories(root / run / "base");
    fs::copy_file(fs::path(ZOR_GAME_DATA) / "base" / "ris_stages.txt",
                  root / run / "base" / "ris_stages.txt");
    const std::string cmd = "'" + gen + "' '" + (root / run).string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (int n : kStages) {
    const std::string e = "lvl/e" + std::to_string(n);
    const auto a = Tree(root / "a" / e), b = Tree(root / "b" / e),
               built = Tree(fs::path(ZOR_GAME_DATA) / e);
    ASSERT_FALSE(a.empty()) << e;
    EXPECT_TRUE(a == b) << e;
    EXPECT_TRUE(a == built) << e << " differs from the build's copy";
    const std::string foto = "menu/grid/foto_" + std::to_string(n) + ".tga";
    EXPECT_EQ(FileBytes(root / "a" / foto), FileBytes(root / "b" / foto)) << foto;
  }
  // Collection folders only where the stage has figures of that family.
  EXPECT_FALSE(fs::exists(root / "a" / "lvl/e25/plato"));
  EXPECT_TRUE(fs::exists(root / "a" / "lvl/e37/plato/zaglav.bin"));
  // The test fixtures: as repeatable, and only where they are asked for.
  for (const char* run : {"a", "b"}) {
    const std::string cmd = "'" + gen + "' '" + (root / run).string() + "' --fixtures > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const char* e : {"lvl/e47", "lvl/e48"}) {
    const auto a = Tree(root / "a" / e);
    ASSERT_FALSE(a.empty()) << e;
    EXPECT_TRUE(a == Tree(root / "b" / e)) << e;
    EXPECT_FALSE(fs::exists(fs::path(ZOR_GAME_DATA) / e)) << e;
  }
  fs::remove_all(root);
}

TEST(StagesGrid, DescriptionsPreviewsAndOpenLines) {
  if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
  const fs::path data = ZOR_GAME_DATA;
  for (int n : kStages) {
    SCOPED_TRACE(n);
    ASSERT_EQ(LoadTBufGru((data / ("menu/grid/about_" + std::to_string(n) + ".txt")).string(), 1),
              1);
    EXPECT_EQ(gr_TBuf_Last[5], 8);
    for (int i = 1; i <= 8; ++i) EXPECT_GT(gr_TBuf[5][i].Stat[0], 0) << "line " << i;
    gr_TBuf_Sbros(5);
    bitmap b = {{0, 0, 0}, 0, 0, 0, nullptr};
    ASSERT_EQ(ReadImage2(&b, (data / ("menu/grid/foto_" + std::to_string(n) + ".tga")).string(),
                         "", 3),
              1);
    EXPECT_EQ(b.Width, 256);
    EXPECT_EQ(b.Height, 188);
    EXPECT_EQ(b.Bpp, 24);
    delete[] b.Pixels;
  }
  EXPECT_TRUE(fs::exists(data / LvlGrid::FotoLvlFileName(13)));
  // Lines 8..11 of konfig.txt: the open lines of the four grid parts, each
  // matched by the stages in lvl/ (level = part x 12 + line).
  std::ifstream k(fs::path(ZOR_GAME_DATA) / ".." / "konfig.txt");
  ASSERT_TRUE(k.good());
  std::string line;
  for (int i = 1; i <= 7; ++i) std::getline(k, line);
  for (int part = 0; part < 4; ++part) {
    std::getline(k, line);
    const int open = std::atoi(line.c_str());
    EXPECT_GE(open, 1) << "part " << part;
    for (int l = 1; l <= 12; ++l) {
      const bool exists = fs::exists(data / ("lvl/e" + std::to_string(part * 12 + l)) / "general.txt");
      EXPECT_EQ(exists, l <= open) << "part " << part << " line " << l;
    }
  }
}

}  // namespace

// The solids of the default stages look as big as they collide: the main
// mesh as the look places it (scaled by nf[9..11], walls and spheres also
// offset by nf[12..14]) spans about the figure's box in each axis; a cone
// stands on its pivot as high as the column it collides with (nf[49]).
TEST_F(Stages, SolidsLookAsBigAsTheirBoxes) {
  if (MdlGVBO[0].MeshKlv == 0) {
    ASSERT_EQ(_Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0), 1);
  }
  const typeMdlGruVBO& g = MdlGVBO[0];
  const int solids[] = {wrk_WallOBB,   wrk_Stolb,       wrk_GabarNorm, wrk_GabarMini,
                        wrk_GabarBolt, wrk_GabarKlin,   wrk_GabarStop, wrk_GabarBriket,
                        wrk_Konus,     wrk_Sfer,        wrk_Trampa};
  int checked = 0;
  for (int n : kStages) {
    SCOPED_TRACE("e" + std::to_string(n));
    ASSERT_EQ(ArenaStart::_LoadEtapNom(n), 1) << Log();
    for (Fgr_xLineika* c : Kolls())
      for (int i = 0; i <= c->capacity; ++i) {
        const t_Fgr& f = c->fgr[i];
        if (f.n[n_Fgr_Status] == 0 || f.n[n_Fgr_ShowMesh] <= 0) continue;
        if (std::find(std::begin(solids), std::end(solids), f.n[n_Fgr__Wrk]) == std::end(solids))
          continue;
        const int m = f.n[n_Fgr_Mesh];
        ASSERT_TRUE(m >= 0 && m < g.MeshKlv);
        const Mesh0& mesh = g.mMesh[m];
        if (mesh.VertxKlv <= 0) continue;
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int v = mesh.VertxStart; v < mesh.VertxStart + mesh.VertxKlv; ++v)
          for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], g.mVert[v][a]);
            hi[a] = std::max(hi[a], g.mVert[v][a]);
          }
        float half[3] = {f.obb.gbr.x, f.obb.gbr.y, f.obb.gbr.z}, mid[3] = {0, 0, 0};
        const float gbr = std::max(half[0], std::max(half[1], half[2]));
        if (f.n[n_Fgr__Wrk] == wrk_Konus) half[1] = mid[1] = f.nf[nf_Fgr_StolbH] / 2;
        for (int a = 0; a < 3; ++a) {
          const float s = f.nf[nf_Fgr_DkrSX + a];
          // Walls and spheres are moved by nf[12..14]; a trampoline is lowered by nf[13].
          const int offset = f.n[n_Fgr__Wrk] == wrk_WallOBB || f.n[n_Fgr__Wrk] == wrk_Sfer ||
                             (f.n[n_Fgr__Wrk] == wrk_Trampa && a == 1);
          const float off = offset ? f.nf[nf_Fgr_DkrTX + a] : 0;
          const float drawnHalf = (hi[a] - lo[a]) * std::fabs(s) / 2;
          const float drawnMid = (hi[a] + lo[a]) * s / 2 + off;
          const std::string what = "kind " + std::to_string(f.n[n_Fgr__Wrk]) + " mesh " +
                                   std::to_string(m) + " axis " + std::to_string(a);
          // Thin parts (a wall's depth) may be thinner than the box, never far bigger.
          EXPECT_LE(drawnHalf, half[a] * 1.5f + 0.5f) << what;
          EXPECT_GE(drawnHalf, half[a] * 0.5f - 0.1f * gbr) << what;
          EXPECT_LE(std::fabs(drawnMid - mid[a]), half[a] * 0.5f + 0.1f * gbr) << what;
        }
        ++checked;
      }
  }
  EXPECT_GT(checked, 0);
}
