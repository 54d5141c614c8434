// Writes the default stages "lvl/e1", "lvl/e13", "lvl/e25" and "lvl/e37" of
// the game data folder and their level-grid previews; with --fixtures it
// writes the test stages instead: "lvl/e47" (no targets, the bunker straight
// ahead of the start) and "lvl/e48" (every saved collection full).
// Usage: gen_stages <game data folder> [--fixtures]
//
// Each stage is a table: its "general.txt" values, its terrain pieces and a
// list of figure rows (family, kind, preset, position, colour, heading, lift). The
// figures are made by the world model's own factories at the editor's
// placement point SpawnItemPivot, items go through the editor's ground
// placement, and the collections are saved with their block writer; no GL
// call is made (buffers stay off). The stage's picture list
// picks entries of the tracked list "base/ris_stages.txt", which gen_pictures
// draws. A row whose factory refuses it is logged and left out.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "app/modes.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "tools/heightpic.h"
#include "tools/picturelist.h"
#include "tools/preview.h"
#include "world/world.h"

namespace {

std::string gRoot;

// The fixture stages' numbers (level-grid lines that the default data leaves
// empty).
const int FixtureAheadStage = 47, FixtureFullStage = 48;

// The player's craft over flat ground: the centre of its collision sphere
// hovers this high, and the sphere's radius.
const float kCraftHover = 5, kCraftRadius = 1.75f;

// Figure families, each with its own factory.
enum Fam { Cube, Prize, Zone, Platform, Landscape, Item, Flyer, Enemy };

struct Row {
  Fam fam;
  int kind, preset;
  float x, z;
  float up;         // height of the placement point above the ground
  int colour;       // cubes: 1..4 (red, yellow, green, blue)
  int select;       // 1: the figure becomes the editor selection (platform neighbours)
  float yaw;        // heading in degrees
  float lift;       // raised by this much after its placement
};

Row R(Fam f, int kind, int preset, float x, float z, float up = 20, int colour = 0) {
  return Row{f, kind, preset, x, z, up, colour, 0, 0, 0};
}
Row Turned(Row r, float yaw) {
  r.yaw = yaw;
  return r;
}
Row Lifted(Row r, float lift) {
  r.lift = lift;
  return r;
}

// A link: the figure of row `from` stores the figure of row `to` in link slot `slot`.
struct Link {
  int from, slot, to;
};

// A parameter of the figure of row `row`: n[slot] = value.
struct SetN {
  int row, slot, value;
};

// A float parameter of the figure of row `row`: nf[slot] = value.
struct SetF {
  int row, slot;
  float value;
};

// A rail turret's two ends: `half` either side of its pivot along X.
struct Rail {
  int row;
  float half;
};

// One terrain piece: a height picture recipe, its cell size and centre.
struct Piece {
  heightpic::Pic pic;
  int cell;
  float scale;
  int x, z;
};

// The stage description values that differ between stages.
struct General {
  int timeReserv, timeLeft;
  int navi[2], anti[2], vragi[2];
  int fonKind;
  float start[3], startYaw;
  float bunker[3], bunkerHalf[3], bunkerBigHalf[3];
  float fog[4], sky[4];
  int fogCase, fogNear, fogFar;
  float camera[3];
  int prize[3];
  int cloudBlend;
  float wall[4];  // boundary walls x min, x max, z min, z max
  float damageY, slopeFloorY, topY;
  float sun[3];
  int grass[4][5];  // type, x, y, z, half size
};

struct Stage {
  int n;
  General g;
  std::vector<Piece> pieces;
  std::vector<int> skyBox;    // entries of base/ris_stages.txt for group-1 slots 0..5
  int ground1, ground2;       // terrain layers (entries of base/ris_stages.txt)
  int zvu[8];                 // level sounds zvu/lvl/0K.wav of group-1 slots 0..7
  std::vector<Row> rows;
  std::vector<Link> links;
  std::vector<SetN> sets;
  std::vector<SetF> fsets;
  std::vector<Rail> rails;
  int Add(const Row& r) {
    rows.push_back(r);
    return static_cast<int>(rows.size()) - 1;
  }
};

// Entries of base/ris_stages.txt (slot order).
enum Pic {
  PicMeadow, PicRock, PicDust, PicTrack, PicTiles, PicDetail, PicCloud1, PicCloud2, PicStones,
  PicBushes, PicSmoke, PicSparks, PicFire, PicDustPuff, PicSkyFt, PicSkyBk, PicSkyLf, PicSkyRt,
  PicSkyUp, PicSkyDn, PicGlows, PicCount
};

std::vector<std::string> gPicNames;

int ReadPictureList() {
  std::vector<picturelist::Entry> entries;
  if (!picturelist::Read(gRoot + "/base/ris_stages.txt", entries)) return 0;
  for (const auto& e : entries) gPicNames.push_back(e.name);
  return gPicNames.size() == PicCount ? 1 : 0;
}

// ---- terrain recipes ----

// Hills whose edges stay at base, so pieces join without a step.
heightpic::Pic HillsPic(int side, int base, int amp, int waves) {
  return heightpic::Hills(side, base, amp, waves);
}

// Levels a piece's picture round the point (x, z): its hills fade out
// towards it, level within `flat` of it and in full from `open` on. Column
// x, row z of a piece's picture lie at (cx - half + cell x, cz - half + cell z).
void LevelYard(heightpic::Pic& pic, int base, float cx, float cz, float cell, float x, float z,
               float flat, float open) {
  const float half = cell * (pic.w - 1) / 2;
  for (int r = 0; r < pic.h; ++r)
    for (int c = 0; c < pic.w; ++c) {
      const float d = std::hypot(cx - half + cell * c - x, cz - half + cell * r - z);
      const float t = std::fmin(1.0f, std::fmax(0.0f, (d - flat) / (open - flat)));
      const float w = t * t * (3 - 2 * t);
      pic.set(c, r, base + static_cast<int>(std::lround((pic.red(c, r) - base) * w)));
    }
}

// A valley loop: a flat ring of radius r (in vertices) round the centre,
// rising towards hills inside and outside.
heightpic::Pic RingPic(int side, float r, float width, int base, int amp) {
  heightpic::Pic p(side, side);
  const float c = (side - 1) / 2.0f;
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      const float d = std::sqrt((x - c) * (x - c) + (z - c) * (z - c));
      const float off = std::fabs(d - r) - width;
      const float t = off <= 0 ? 0 : std::fmin(1.0f, off / (side * 0.2f));
      p.set(x, z, base + static_cast<int>(std::lround(amp * t * t)));
    }
  return p;
}

// ---- the four stages ----

void SetZvu(Stage& s, std::initializer_list<int> order) {
  int i = 0;
  for (int k : order) s.zvu[i++] = k;
}

General BaseGeneral() {
  General g = {};
  g.timeReserv = 480000;
  g.timeLeft = 360000;
  g.navi[0] = 1;
  g.anti[0] = 0;
  g.vragi[0] = 0;
  g.fonKind = 0;
  g.startYaw = 0;
  g.bunkerHalf[0] = g.bunkerHalf[1] = g.bunkerHalf[2] = 20;
  g.bunkerBigHalf[0] = g.bunkerBigHalf[1] = g.bunkerBigHalf[2] = 60;
  const float fog[4] = {0.62f, 0.7f, 0.8f, 1}, sky[4] = {0.45f, 0.6f, 0.85f, 1};
  for (int i = 0; i < 4; ++i) g.fog[i] = fog[i], g.sky[i] = sky[i];
  g.fogCase = 1;
  g.fogNear = 300;
  g.fogFar = 1400;
  g.cloudBlend = 2;
  g.damageY = -60;
  g.slopeFloorY = -20;
  g.topY = 700;
  g.sun[0] = 0.3f;
  g.sun[1] = 1;
  g.sun[2] = 0.4f;
  return g;
}

// e1: open hills, training. Cubes of the four colours (every fifth in the
// four-colour exchange group), random, spring and harvest cubes, runs of five
// cubes of one colour, ammunition for weapons 2, 3 and 5, medals (turbo,
// armour, slot), three fish points on the straight line from the start to the
// bunker at the far side, two bush and stone patches, boundary walls. On that
// line, between the start, the fish points and the bunker, four runs of three
// blue cubes: a craft that takes them on its way rises three ranks; a rank
// once the engine and armour ranks are raised is a reserve point.
Stage StageE1() {
  Stage s;
  s.n = 1;
  s.g = BaseGeneral();
  SetZvu(s, {1, 5, 2, 6, 7, 3, 0, 4});  // wind and gusts over open hills
  s.g.timeLeft = 300000;
  s.g.start[0] = 0, s.g.start[2] = -800;
  s.g.bunker[0] = 0, s.g.bunker[2] = 820;
  s.g.camera[0] = 0, s.g.camera[1] = 160, s.g.camera[2] = -900;
  s.g.prize[0] = 3;
  s.g.wall[0] = -960, s.g.wall[1] = 960, s.g.wall[2] = -960, s.g.wall[3] = 960;
  const int grass[2][5] = {{1, -300, 0, 200, 60}, {2, 350, 0, -150, 50}};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 5; ++k) s.g.grass[i][k] = grass[i][k];
  // Low hills: from each fish point the next shows over them.
  s.pieces.push_back(Piece{HillsPic(257, 60, 20, 6), 8, 0.5f, 0, 0});
  s.ground1 = PicMeadow;
  s.ground2 = PicRock;
  for (int i = 0; i < 40; ++i) {
    const float a = i * 0.61f, r = 150 + 17.0f * i;
    s.rows.push_back(R(Cube, wrk_Kubik, i % 5 == 0 ? 1 : 0, r * std::cos(a), r * std::sin(a) - 100,
                       20, 1 + i / 5 % 4));
  }
  for (int i = 0; i < 6; ++i)
    s.rows.push_back(R(Cube, wrk_Kubik_Rnd, 0, -500 + 200.0f * i, 420, 20, 1 + i % 4));
  s.rows.push_back(R(Prize, wrk_Patrons, 1, -120, -600));
  s.rows.push_back(R(Prize, wrk_Patrons, 2, 140, -520));
  s.rows.push_back(R(Prize, wrk_Medals, 3, 0, 600));
  s.rows.push_back(R(Prize, wrk_Medals, 14, -200, 100));
  // The fish points stand off the line from the start to the bunker, to
  // either side in turn: a craft heading straight for the bunker passes none.
  // A lit flare burns 30 over each, to be seen over the hills, and one over
  // the bunker. All three lie on the bunker side, so that whichever is taken
  // last lies near enough to the bunker for its wait.
  const int over = s.Add(Lifted(R(Item, wrk_Flare, 0, s.g.bunker[0], s.g.bunker[2], 20), 30));
  s.sets.push_back(SetN{over, 51, 1});
  const float points[3][2] = {{-220, 220}, {200, 400}, {-120, 660}};
  for (const auto& p : points) {
    s.rows.push_back(R(Prize, wrk_FishPoint, 0, p[0], p[1]));
    s.sets.push_back(SetN{s.Add(Lifted(R(Item, wrk_Flare, 0, p[0], p[1], 20), 30)), 51, 1});
  }
  // A spring and a harvest cube, an armour and a slot medal, ammunition for weapon 5.
  s.rows.push_back(R(Cube, wrk_Kubik_Spring, 0, -200, -450, 20, 2));
  s.rows.push_back(R(Cube, wrk_Kubik_Harvi, 0, 200, -450, 20, 3));
  s.rows.push_back(R(Prize, wrk_Medals, 7, -160, 560));
  s.rows.push_back(R(Prize, wrk_Medals, 20, 160, 560));
  s.rows.push_back(R(Prize, wrk_Patrons, 4, 0, -520));
  // Runs of three blue cubes on the way from the start to the first fish
  // point and on from it to the second (as the fraction of the leg where a
  // run begins), last in the cube list: the cube that turns harmful for a
  // while is mostly one of the first.
  const float legs[3][2] = {{s.g.start[0], s.g.start[2]}, {points[0][0], points[0][1]},
                            {points[1][0], points[1][1]}};
  const float runs[4][2] = {{0, 0.1f}, {0, 0.4f}, {0, 0.7f}, {1, 0.45f}};
  for (const auto& run : runs) {
    const float* a = legs[static_cast<int>(run[0])];
    const float* b = legs[static_cast<int>(run[0]) + 1];
    const float dx = b[0] - a[0], dz = b[1] - a[1], len = std::sqrt(dx * dx + dz * dz);
    for (int k = 0; k < 3; ++k) {
      const float d = run[1] * len + 20.0f * k;
      s.rows.push_back(R(Cube, wrk_Kubik, 0, a[0] + dx / len * d, a[1] + dz / len * d, 20, 4));
    }
  }
  s.rows.push_back(R(Landscape, wrk_KustLug, 1, -300, 200, 10));
  s.rows.push_back(R(Landscape, wrk_KustLug, 4, 350, -150, 10));
  for (int side = 0; side < 4; ++side)
    for (int k = -2; k <= 2; ++k) {
      const float along = 380.0f * k, edge = 950;
      const float x = side < 2 ? along : (side == 2 ? -edge : edge);
      const float z = side < 2 ? (side == 0 ? -edge : edge) : along;
      s.rows.push_back(Turned(R(Item, wrk_WallOBB, 0, x, z, 20), side < 2 ? 0 : 90));
    }
  return s;
}

// e13: defence. Enemies on and locked; turrets of the four sub-types (the
// rail turret with its ends; the rocket turret, which starts without
// charges, is loaded by a zone 15 s into the stage), ground enemies, flyers
// (a scout on a waypoint track and liners), both spawner kinds,
// a sector with its templates and a teleport with its target marker in link
// 1 before the bunker, and on the way from the start to it the key-ports
// medal that lets it transport; four shooting targets round the start, runs
// of three cubes of one colour, ammunition and two more medals. Sky box.
Stage StageE13() {
  Stage s;
  s.n = 13;
  s.g = BaseGeneral();
  SetZvu(s, {0, 3, 4, 6, 1, 2, 5, 7});  // machine hum, thuds and doors
  s.g.timeLeft = 420000;
  s.g.vragi[0] = s.g.vragi[1] = 1;
  s.g.anti[0] = 1;
  s.g.fonKind = 2;
  s.g.cloudBlend = 0;
  s.g.start[0] = -700, s.g.start[2] = -700;
  s.g.startYaw = -124;  // towards the nearest shooting target, the turrets behind it
  s.g.bunker[0] = 700, s.g.bunker[2] = 700;
  s.g.camera[0] = -760, s.g.camera[1] = 160, s.g.camera[2] = -760;
  s.g.prize[0] = 5;
  s.g.prize[1] = 6;
  s.g.wall[0] = -960, s.g.wall[1] = 960, s.g.wall[2] = -960, s.g.wall[3] = 960;
  // The start's corner is a level field where a craft's level shot meets
  // the shooting targets round it (see there).
  heightpic::Pic ground = HillsPic(257, 50, 40, 4);
  LevelYard(ground, 50, 0, 0, 8, -620, -620, 330, 520);
  s.pieces.push_back(Piece{ground, 8, 0.6f, 0, 0});
  s.skyBox = {PicSkyFt, PicSkyBk, PicSkyLf, PicSkyRt, PicSkyUp, PicSkyDn};
  s.ground1 = PicDust;
  s.ground2 = PicRock;
  // The rail and the wandering turret are not put on the ground: they stand
  // on it, the wanderer 0.25 over it as its drive keeps it.
  for (int t = 1; t <= 4; ++t) {
    const float up = t == 3 ? 0 : t == 4 ? 0.25f : 20;
    const int row = s.Add(R(Item, wrk_VragPushka, t, -200.0f + 130 * t, 150.0f * (t % 2), up));
    if (t == 3) s.rails.push_back(Rail{row, 60});
    if (t == 2) {
      // A zone without a body acts once, 15 s after the start, and hands
      // the rocket turret the order that sets its charges (order 4, 12).
      const int loader = s.Add(R(Zone, wrk_LZon, 9, -200.0f + 130 * t, -40, 5));
      s.sets.push_back(SetN{loader, 34, 15000});
      s.sets.push_back(SetN{loader, n_Fgr_SendOrder, 4});
      s.sets.push_back(SetN{loader, n_Fgr_SendOrder_, 12});
      s.links.push_back(Link{loader, 1, row});
    }
  }
  int enemy = 0;
  for (int i = 0; i < 3; ++i) enemy = s.Add(R(Enemy, wrk_Vrag1, 0, 300, -200.0f + 200 * i, 0));
  // The scout on its track and a liner fly from the start.
  int scout = 0;
  for (int p = 0; p <= 1; ++p) {
    const int row = s.Add(R(Flyer, wrk_WarFly, p, 250.0f * p - 250, 500, 120));
    if (p == 0) scout = row;
  }
  // The scout's waypoint track: w1 -> w2 -> w3 -> w1, and w1 -> w3 at random.
  const int w1 = s.Add(R(Flyer, wrk_WayWFly, 0, -450, 250, 120));
  const int w2 = s.Add(R(Flyer, wrk_WayWFly, 0, -150, 650, 120));
  const int w3 = s.Add(R(Flyer, wrk_WayWFly, 0, -600, 650, 120));
  s.links.push_back(Link{scout, 12, w1});
  s.links.push_back(Link{w1, 12, w2});
  s.links.push_back(Link{w1, 11, w3});
  s.links.push_back(Link{w2, 12, w3});
  s.links.push_back(Link{w3, 12, w1});
  // The spawner sends two more liners, the first 45 s into the stage, the
  // next 35 s later.
  const int spawner = s.Add(R(Item, wrk_Spawner, 0, 600, 0));
  s.sets.insert(s.sets.end(), {{spawner, n_Fgr_u2, 1}, {spawner, n_Fgr_u2_, 2},
                               {spawner, n_Fgr_u3, 45000}, {spawner, n_Fgr_u3_, 35000}});
  s.rows.push_back(R(Item, wrk_SpawnerCiv, 0, -600, 300));
  // The sector copies a resting ground enemy in a far corner (inactive: it
  // stays live) or, while it lives, the last of the three.
  const int sector = s.Add(R(Landscape, wrk_Sektor, 1, 0, 400, 50));
  const int tpl = s.Add(R(Enemy, wrk_Vrag1, 0, 880, -880, 0));
  s.sets.push_back(SetN{tpl, n_Fgr_Active, 0});
  s.links.push_back(Link{sector, 1, tpl});
  s.links.push_back(Link{sector, 2, enemy});
  // The teleport carries the craft past the defences to a marker before
  // the bunker.
  const int marker = s.Add(R(Item, wrk_OnlyDekor, 0, 520, 520, kCraftHover));
  s.links.push_back(Link{s.Add(R(Item, wrk_TelePort, 0, -500, -500, 20)), 1, marker});
  // The key-ports medal before the teleport's mouth, which opens to +z: a
  // craft that takes it drives on into the mouth.
  s.rows.push_back(R(Prize, wrk_Medals, 8, -500, -420));
  for (int i = 0; i < 12; ++i)
    s.rows.push_back(R(Cube, wrk_Kubik, 0, -400 + 70.0f * i, -300, 20, 1 + i / 3 % 4));
  s.rows.push_back(R(Prize, wrk_Patrons, 4, -650, -600));
  s.rows.push_back(R(Prize, wrk_Patrons, 5, -600, -650));
  s.rows.push_back(R(Prize, wrk_Medals, 5, -450, -600));
  s.rows.push_back(R(Prize, wrk_Medals, 13, 100, 250));
  // The shooting targets stand round the start's corner, clear of the
  // enemies: the weapon is locked for a while after a transport.
  // As in e37, each inner sphere stands at the craft's shot height over
  // the level field and the column is cut to show its head there.
  const float targets[4][2] = {{-820, -420}, {-520, -820}, {-380, -640}, {-700, -330}};
  for (const auto& t : targets) {
    const int row = s.Add(R(Prize, wrk_FishTarget, 1, t[0], t[1]));
    s.fsets.push_back(SetF{row, nf_Fgr_uf1, kCraftHover + 0.2f});
    s.fsets.push_back(SetF{row, nf_Fgr_StolbH, kCraftHover + 4.2f});
  }
  return s;
}

// e25: race. Three races round the valley loop, each a lap gate with its
// ring of checkpoints; the single race starts at a race start beside the
// track. Pairs of flares mark every checkpoint and runs of six cubes of one
// colour line the track; fish points on the loop, ammunition, two medals,
// smoke and decor.
Stage StageE25() {
  Stage s;
  s.n = 25;
  s.g = BaseGeneral();
  SetZvu(s, {1, 7, 6, 2, 5, 0, 3, 4});  // wind, the lap clicks and chime
  s.g.timeLeft = 240000;
  s.g.fogFar = 1600;
  // The loop is sized to its races: a lap of about 900 units takes some
  // 50 s in the gear-1 cruise, which the engine of rank 0 holds without
  // heating up (and a broken engine's limit is no slower), 30 s at the
  // gear-2 top.
  const int ringV = 18;         // ring radius in vertices of 8 units
  const float R0 = ringV * 8;   // ring radius in world units
  s.g.start[0] = R0, s.g.start[2] = 0;
  s.g.startYaw = 0;
  s.g.bunker[0] = 0, s.g.bunker[2] = 0;
  s.g.camera[0] = R0, s.g.camera[1] = 150, s.g.camera[2] = -120;
  s.g.prize[0] = 6;
  s.g.wall[0] = -1000, s.g.wall[1] = 1000, s.g.wall[2] = -1000, s.g.wall[3] = 1000;
  s.pieces.push_back(Piece{RingPic(257, ringV, 6, 20, 200), 8, 0.5f, 0, 0});
  s.ground1 = PicTrack;
  s.ground2 = PicRock;
  // Each race is a lap gate with its ring of checkpoint zones: every zone
  // switches on the next through link 1 and the last one also crosses its
  // gate through link 2. Checkpoints are columns 24 across on the middle of
  // the track, each between two flares 48 apart; the solid gates stand on the outer
  // edge, clear of the line the craft drives. Angles in degrees, increasing
  // in the driving direction; a gate lies just after its last zone.
  auto at = [&](float deg, float r) {
    const float a = deg * 6.2831853f / 360;
    return std::pair<float, float>(r * std::cos(a), r * std::sin(a));
  };
  // Makes the ring and gives its last zone, the one that crosses the gate.
  // Each zone tells its race's checkpoint on the status bar: the three
  // races have their own lines, as a line repeated within 9 s is dropped.
  auto ring = [&](int gate, const std::vector<float>& degs, int message) {
    std::vector<int> zones;
    for (float d : degs) {
      const auto p = at(d, R0);
      const int z = s.Add(R(Zone, wrk_LZon, 6, p.first, p.second, 2));
      s.sets.push_back(SetN{z, n_Fgr_LogRKapkan, 3});
      s.sets.push_back(SetN{z, n_Fgr_LZon_MsgNom, message});
      s.sets.push_back(SetN{z, 51, 1500});
      s.fsets.push_back(SetF{z, nf_Fgr_FreeRadius, 12});
      zones.push_back(z);
      // The inner flare of preset 0, the outer of preset 1: a gate of two
      // looks, so that the two beside a checkpoint read as one.
      for (int outer = 0; outer <= 1; ++outer) {
        const auto f = at(d, R0 + (outer ? 24.0f : -24.0f));
        // Lit from the start (n[51], the armed flag), burning on.
        const int flare = s.Add(Lifted(R(Item, wrk_Flare, outer, f.first, f.second, 20), 8));
        s.sets.push_back(SetN{flare, 51, 1});
      }
    }
    for (size_t i = 0; i < zones.size(); ++i)
      s.links.push_back(Link{zones[i], 1, zones[(i + 1) % zones.size()]});
    s.links.push_back(Link{zones.back(), 2, gate});
    return zones.back();
  };
  const float RG = R0 + 40;
  // The single race (sub-type 1): a qualification lap of at most 70 s, then
  // two laps: 116 s win the second prize, 80 s the champion's. Its
  // race start stands on the outer edge 30 degrees after the craft's start;
  // a column zone in front of it, off the driving line, holds it in link 1,
  // so driving into the zone starts the race (the zone then rests 4 s). The
  // start holds the ring's last zone, which crosses the gate first.
  const auto st = at(30, R0 + 46);
  const int start = s.Add(R(Item, wrk_StaRace1, 0, st.first, st.second, 20));
  const auto sz = at(30, R0 + 32);
  const int startZone = s.Add(R(Zone, wrk_LZon, 13, sz.first, sz.second, 2));
  s.sets.push_back(SetN{startZone, n_Fgr_LifeStep, 1});
  s.sets.push_back(SetN{startZone, 35, 4000});
  // Wide enough that a craft driving up to the race start enters it.
  s.fsets.push_back(SetF{startZone, nf_Fgr_FreeRadius, 14});
  s.fsets.push_back(SetF{startZone, nf_Fgr_StolbH, 10});
  s.links.push_back(Link{startZone, 1, start});
  const auto g1 = at(62, RG);
  const int single = s.Add(R(Item, wrk_LapGate, 1, g1.first, g1.second, 20));
  s.sets.push_back(SetN{single, 31, 2});
  s.sets.push_back(SetN{single, 60, 70000});   // qualification lap
  s.sets.push_back(SetN{single, 61, 116000});
  s.sets.push_back(SetN{single, 62, 80000});
  s.links.push_back(Link{start, 1, ring(single, {150, 240, 330, 55}, 163)});
  s.links.push_back(Link{start, 2, single});
  // Any-time laps (sub-type 0, three of them) and the lap-record race
  // (sub-type 2: laps under 57 s count, 47 s or faster earn the most)
  // wait for their first crossing: the zone before each gate is on.
  const auto g0 = at(180, RG);
  const int anyTime = s.Add(R(Item, wrk_LapGate, 0, g0.first, g0.second, 20));
  s.sets.push_back(SetN{anyTime, 31, 3});
  s.sets.push_back(SetN{ring(anyTime, {280, 355, 85, 170}, 162), n_Fgr_Active, 1});
  const auto g2 = at(270, RG);
  const int lapRecord = s.Add(R(Item, wrk_LapGate, 2, g2.first, g2.second, 20));
  s.sets.push_back(SetN{lapRecord, 60, 57000});
  s.sets.push_back(SetN{lapRecord, 61, 47000});
  s.sets.push_back(SetN{ring(lapRecord, {10, 100, 195, 255}, 164), n_Fgr_Active, 1});
  for (int i = 0; i < 24; ++i) {
    const float a = 6.2831853f * (i + 0.5f) / 24;
    s.rows.push_back(R(Cube, wrk_Kubik, 0, (R0 + 30) * std::cos(a), (R0 + 30) * std::sin(a), 20,
                       1 + i / 6 % 4));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = 6.2831853f * (i + 0.1f) / 4;  // the first just ahead of the start
    s.rows.push_back(R(Prize, wrk_FishPoint, 0, (R0 - 25) * std::cos(a), (R0 - 25) * std::sin(a)));
  }
  // Ammunition and medals inside the loop, off the driving line.
  const struct {
    int kind, preset;
    float deg;
  } prizes[4] = {{wrk_Patrons, 1, -25}, {wrk_Patrons, 2, 155}, {wrk_Medals, 3, 65},
                 {wrk_Medals, 18, 245}};
  for (const auto& p : prizes) {
    const auto q = at(p.deg, R0 - 65);
    s.rows.push_back(R(Prize, p.kind, p.preset, q.first, q.second));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = 6.2831853f * (i + 0.25f) / 4;
    // Flares burn 8 over the ground, clear of its depth; smoke rises from
    // near the ground, decorations hover.
    s.rows.push_back(Lifted(
        R(Item, wrk_Flare, i % 2, (R0 + 70) * std::cos(a), (R0 + 70) * std::sin(a), 20), 8));
    s.rows.push_back(R(Item, wrk_Smoke, i % 2, (R0 - 70) * std::cos(a), (R0 - 70) * std::sin(a), 1));
    const int dekor = s.Add(R(Item, wrk_OnlyDekor, i % 2 ? 0 : 2, (R0 + 130) * std::cos(a),
                              (R0 + 130) * std::sin(a), 10));
    // Value lines of base/linezna1.txt: a texture scroll, a spin, the shared
    // bob and scale.
    const int lines[4] = {2, 12, 21, 23};
    s.sets.push_back(SetN{dekor, 50, lines[i]});
    if (i == 0) s.sets.push_back(SetN{dekor, 72, 21});
  }
  return s;
}

// e37: obstacles on 2 x 2 pieces. Pillars, walls, a door, blocks of the six
// kinds, spheres and cones, a platform with its four neighbours, a
// trampoline, shooting targets in a level yard where a craft's level shot
// hits them, fish points and cubes (a spring and a harvest cube among them),
// runs of four cubes of one colour, ammunition and two medals; a body zone
// before the door switches a logic zone that lowers the door and brings out
// two hidden cubes behind it, and one near the start posts a hint.
Stage StageE37() {
  Stage s;
  s.n = 37;
  s.g = BaseGeneral();
  SetZvu(s, {0, 4, 3, 2, 6, 7, 1, 5});  // hum, doors and blocks
  s.g.timeLeft = 480000;
  s.g.anti[0] = 0;  // full damage, and no rank-0 speed limit
  s.g.start[0] = -800, s.g.start[2] = -800;
  s.g.startYaw = -24;  // towards the door
  s.g.bunker[0] = 800, s.g.bunker[2] = 800;
  s.g.camera[0] = -860, s.g.camera[1] = 150, s.g.camera[2] = -860;
  s.g.prize[0] = 7;
  s.g.prize[1] = 8;
  s.g.wall[0] = -1000, s.g.wall[1] = 1000, s.g.wall[2] = -1000, s.g.wall[3] = 1000;
  s.g.grass[0][0] = 1, s.g.grass[0][1] = 500, s.g.grass[0][3] = -500, s.g.grass[0][4] = 60;
  // The north-east piece keeps a level yard for the shooting targets and the
  // ground a craft shoots at them from (see there): its hills fade out
  // towards the yard's middle, level within 230 of it and in full from 380.
  for (int i = 0; i < 4; ++i) {
    const int cx = i % 2 ? 512 : -512, cz = i / 2 ? 512 : -512;
    const int base = 40;
    heightpic::Pic pic = HillsPic(129, base, 30, 2 + i % 2);
    if (i == 3) LevelYard(pic, base, cx, cz, 8, 460, 560, 230, 380);
    s.pieces.push_back(Piece{pic, 8, 0.5f, cx, cz});
  }
  s.ground1 = PicTiles;
  s.ground2 = PicRock;
  for (int i = 0; i < 6; ++i) s.rows.push_back(R(Item, wrk_Stolb, i, -600 + 110.0f * i, -400));
  for (int i = 0; i < 4; ++i) s.rows.push_back(R(Item, wrk_WallOBB, 0, -300, -250 + 150.0f * i));
  const int door = s.Add(R(Item, wrk_WallOBB, 1, -300, 350));
  const int blocks[6] = {wrk_GabarNorm, wrk_GabarMini, wrk_GabarKlin, wrk_GabarBriket,
                         wrk_GabarBolt, wrk_GabarStop};
  for (int i = 0; i < 6; ++i) s.rows.push_back(R(Item, blocks[i], 0, 100 + 90.0f * i, -600));
  // Plain spheres and cones have no mesh of their own: the table gives them one.
  for (int i = 0; i < 3; ++i) {
    const int sphere = s.Add(R(Item, wrk_Sfer, i % 2, 500, -300 + 120.0f * i));
    const int cone = s.Add(R(Item, wrk_Konus, 0, 620, -300 + 120.0f * i));
    if (i % 2 == 0)
      s.sets.insert(s.sets.end(), {{sphere, n_Fgr_Mesh, 66}, {sphere, n_Fgr_ShowMesh, 1}});
    s.sets.insert(s.sets.end(), {{cone, n_Fgr_Mesh, 67}, {cone, n_Fgr_ShowMesh, 1}});
  }
  s.rows.push_back(R(Landscape, wrk_Trampa, 1, -600, 0, 6));
  // The shooting targets in the yard. A shot of the chase view leaves the
  // craft level at its hover height and meets a target's column there; one
  // that misses the inner sphere disarms the target uncounted. So the sphere
  // (nf[33] over the pivot, which the placement sets 0.2 into the ground)
  // stands at that height over the level yard, and the column (nf[49]) is
  // cut so that the head, drawn 4 under its top, shows where. They stand in
  // a line north to south, across the way in from the west: a craft heading
  // for the next one does not run into the column of one it brought down.
  const float sphereUp = kCraftHover + 0.2f;
  for (int i = 0; i < 5; ++i) {
    const int t = s.Add(R(Prize, wrk_FishTarget, 1, 460, 400 + 80.0f * i));
    s.fsets.push_back(SetF{t, nf_Fgr_uf1, sphereUp});
    s.fsets.push_back(SetF{t, nf_Fgr_StolbH, sphereUp + 4});
  }
  for (int i = 0; i < 3; ++i) s.rows.push_back(R(Prize, wrk_FishPoint, i == 0 ? 1 : 0, -500, 500 + 80.0f * i));
  for (int i = 0; i < 16; ++i)
    s.rows.push_back(R(Cube, wrk_Kubik, 0, -800 + 100.0f * i, 100, 20, 1 + i / 4 % 4));
  s.rows.push_back(R(Prize, wrk_Patrons, 1, -700, -600));
  s.rows.push_back(R(Prize, wrk_Patrons, 4, 200, 0));
  s.rows.push_back(R(Prize, wrk_Medals, 7, -650, -750));
  s.rows.push_back(R(Prize, wrk_Medals, 16, 650, 650));
  const int hidden1 = s.Add(R(Cube, wrk_Kubik, 1000, -310, 390, 2, 1));
  const int hidden2 = s.Add(R(Cube, wrk_Kubik, 1000, -290, 390, 2, 2));
  const int zone = s.Add(R(Zone, wrk_LZon, 1, 0, 0, 5));
  s.sets.push_back(SetN{zone, n_Fgr_LZon_MsgNom, 161});  // "The door is opening"
  s.links.push_back(Link{zone, 1, door});
  s.links.push_back(Link{zone, 2, hidden1});
  s.links.push_back(Link{zone, 3, hidden2});
  // The body zone before the door switches the logic zone; one round the
  // start says where to go. The ground placement sets a zone on the
  // ground: lifted by the craft's hover height, its box holds the craft.
  // Its text is its own: a repeat of a line shown in the last 9 s is dropped.
  const int doorZone = s.Add(R(Zone, wrk_LZon, 2, -300, 300, 5));
  s.links.push_back(Link{doorZone, 1, zone});
  const int hint = s.Add(Lifted(R(Zone, wrk_LZon, 2, s.g.start[0], s.g.start[2], 5), kCraftHover));
  s.sets.push_back(SetN{hint, n_Fgr_LZon_MsgNom, 160});  // "The door ahead opens ..."
  // A trail of lit flares shows the way where the next goal is too far to
  // see: from the start past the walls' west end to the door, the last one
  // straight before it, so that a craft heading on for the door crosses the
  // door zone; and from the fish points to the yard.
  const float trail[7][2] = {{-675, -525}, {-550, -250}, {-420, 100}, {-300, 240},
                             {-300, 640}, {-60, 630}, {160, 615}};
  for (const auto& t : trail)
    s.sets.push_back(SetN{s.Add(Lifted(R(Item, wrk_Flare, 0, t[0], t[1], 20), 8)), 51, 1});
  s.rows.push_back(R(Cube, wrk_Kubik_Spring, 0, -100, -100, 20, 4));
  s.rows.push_back(R(Cube, wrk_Kubik_Harvi, 0, 100, -100, 20, 1));
  // Platforms last: the neighbours follow the selected platform.
  Row p1 = R(Platform, wrk_Plato, 1, 200, 200, 10);
  p1.select = 1;
  s.rows.push_back(p1);
  for (int p = 3; p <= 6; ++p) s.rows.push_back(R(Platform, wrk_Plato, p, 0, 0, 0));
  return s;
}

// ---- test fixtures (written with --fixtures, into a test's own folder) ----

// A flat stage without targets: the craft starts at (0, -200) heading along
// +z, and the bunker lies 300 straight ahead of it.
Stage FixtureAhead() {
  Stage s;
  s.n = FixtureAheadStage;
  s.g = BaseGeneral();
  SetZvu(s, {0, 1, 2, 3, 4, 5, 6, 7});
  s.g.start[0] = 0, s.g.start[2] = -200;
  s.g.bunker[0] = 0, s.g.bunker[2] = 100;
  s.g.camera[0] = 0, s.g.camera[1] = 60, s.g.camera[2] = -260;
  s.g.wall[0] = -500, s.g.wall[1] = 500, s.g.wall[2] = -500, s.g.wall[3] = 500;
  s.pieces.push_back(Piece{heightpic::Flat(129, 40), 8, 0.5f, 0, 0});
  s.ground1 = PicMeadow;
  s.ground2 = PicRock;
  for (int i = 0; i < 6; ++i) s.rows.push_back(R(Cube, wrk_Kubik, 0, 80, -150 + 50.0f * i, 20, 2));
  return s;
}

// Every collection that a stage saves filled to its capacity, on flat 2 x 2
// pieces: each family cycles through its kinds and presets on a grid.
Stage FixtureFull() {
  Stage s;
  s.n = FixtureFullStage;
  s.g = BaseGeneral();
  SetZvu(s, {0, 1, 2, 3, 4, 5, 6, 7});
  s.g.vragi[0] = 1;
  s.g.anti[0] = 1;
  s.g.start[0] = 0, s.g.start[2] = -950;
  s.g.bunker[0] = 0, s.g.bunker[2] = 950;
  s.g.camera[0] = 0, s.g.camera[1] = 160, s.g.camera[2] = -990;
  s.g.wall[0] = -1000, s.g.wall[1] = 1000, s.g.wall[2] = -1000, s.g.wall[3] = 1000;
  for (int i = 0; i < 4; ++i)
    s.pieces.push_back(Piece{heightpic::Flat(129, 40), 8, 0.5f, i % 2 ? 512 : -512, i / 2 ? 512 : -512});
  s.ground1 = PicTiles;
  s.ground2 = PicRock;
  struct Kind {
    Fam fam;
    int kind, preset;
    float up;
  };
  const std::vector<Kind> cubes = {{Cube, wrk_Kubik, 0, 20}};
  const std::vector<Kind> prizes = {{Prize, wrk_Patrons, 1, 20},    {Prize, wrk_Patrons, 2, 20},
                                    {Prize, wrk_Patrons, 4, 20},    {Prize, wrk_Medals, 3, 20},
                                    {Prize, wrk_Medals, 14, 20},    {Prize, wrk_FishPoint, 0, 20},
                                    {Prize, wrk_FishTarget, 1, 20}};
  const std::vector<Kind> zones = {{Zone, wrk_LZon, 1, 5}, {Zone, wrk_LZon, 6, 5},
                                   {Zone, wrk_LZon, 10, 5}, {Zone, wrk_LZon, 15, 5}};
  const std::vector<Kind> platforms = {{Platform, wrk_Plato, 1, 10}};
  const std::vector<Kind> land = {{Landscape, wrk_KustLug, 1, 10}, {Landscape, wrk_KustLug, 4, 10},
                                  {Landscape, wrk_Trampa, 1, 6}, {Landscape, wrk_Sektor, 1, 50}};
  const std::vector<Kind> items = {
      {Item, wrk_WallOBB, 0, 20},     {Item, wrk_Stolb, 2, 20},       {Item, wrk_GabarNorm, 0, 20},
      {Item, wrk_GabarMini, 0, 20},   {Item, wrk_GabarKlin, 0, 20},   {Item, wrk_GabarBriket, 0, 20},
      {Item, wrk_Sfer, 0, 20},        {Item, wrk_Konus, 0, 20},       {Item, wrk_VragPushka, 1, 20},
      {Item, wrk_VragPushka, 3, 20},  {Item, wrk_Flare, 0, 20},       {Item, wrk_Smoke, 0, 20},
      {Item, wrk_OnlyDekor, 0, 20},   {Item, wrk_OnlyDekor, 2, 20}};
  const std::vector<Kind> flyers = {{Flyer, wrk_WarFly, 0, 120}, {Flyer, wrk_WarFly, 1, 120},
                                    {Flyer, wrk_WarFly, 2, 120}};
  const std::vector<Kind> enemies = {{Enemy, wrk_Vrag1, 0, 20}};
  const struct {
    const std::vector<Kind>* kinds;
    Fgr_xLineika* c;
  } fill[] = {{&cubes, &Kub},  {&prizes, &Fish}, {&zones, &Zon},        {&platforms, &Plato},
              {&land, &Holm},  {&items, &i1_m0}, {&flyers, &FgrWarFly}, {&enemies, &Fgr_Vr1}};
  // A grid of 64 x 64 places 29 apart, kept clear round the start.
  int place = 0;
  auto next = [&place](float& x, float& z) {
    do {
      x = -920 + 29.0f * (place % 64);
      z = -920 + 29.0f * (place / 64);
      ++place;
    } while (std::fabs(x - 0) < 60 && std::fabs(z + 950) < 120);
  };
  for (const auto& f : fill)
    for (int i = 0; i < f.c->capacity; ++i) {
      const Kind& k = (*f.kinds)[i % f.kinds->size()];
      float x, z;
      next(x, z);
      s.rows.push_back(R(k.fam, k.kind, k.preset, x, z, k.up, 1 + i / 5 % 4));
    }
  return s;
}

// ---- writing ----

int WriteText(const std::string& rel, const std::string& text) {
  std::FILE* f = std::fopen((gRoot + "/" + rel).c_str(), "wb");
  if (f == nullptr) return 0;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok ? 1 : 0;
}

float GroundY(float x, float z) {
  for (int i = 0; i <= ArenV[1].LandLast && i <= Land_Last; ++i) {
    float y = 0;
    if (Land[i].loaded != 0 && Land[i].GetYPereWithVertikLine(x, y, z)) return y;
  }
  return 0;
}

std::string GeneralText(const Stage& s) {
  const General& g = s.g;
  const int o = s.skyBox.empty() ? 0 : 6;  // first stage picture after the sky box
  std::ostringstream t;
  t.imbue(std::locale::classic());
  t << "stage e" << s.n << " description\n";
  t << g.timeReserv << " TimeReserv, ms\n" << g.timeLeft << " TimeLeft, ms\n";
  t << g.navi[0] << " " << g.navi[1] << " NaviOn NaviLock\n";
  t << g.anti[0] << " " << g.anti[1] << " AntiOn AntiLock\n";
  t << g.vragi[0] << " " << g.vragi[1] << " VragiOn VragiLock\n";
  t << g.fonKind << " FonKind\n0 0 ReservA ReservB\n0 ReservC\n";
  t << g.start[0] << " " << g.start[1] << " " << g.start[2] << " StartPos x y z\n";
  t << g.startYaw << " StartYaw\n";
  t << g.bunker[0] << " " << g.bunker[1] << " " << g.bunker[2] << " bunker centre x y z\n";
  t << g.bunkerHalf[0] << " " << g.bunkerHalf[1] << " " << g.bunkerHalf[2] << " bunker halves\n";
  t << g.bunkerBigHalf[0] << " " << g.bunkerBigHalf[1] << " " << g.bunkerBigHalf[2]
    << " big bunker halves\n";
  t << "0 0 ArenaX ArenaXUpd\n";
  t << g.fog[0] << " " << g.fog[1] << " " << g.fog[2] << " " << g.fog[3] << " FogClr r g b a\n";
  t << g.sky[0] << " " << g.sky[1] << " " << g.sky[2] << " " << g.sky[3] << " SkyClr r g b a\n";
  t << g.fogCase << " " << g.fogNear << " " << g.fogFar << " fog case, near, far\n";
  t << g.camera[0] << " " << g.camera[1] << " " << g.camera[2] << " camera start x y z\n";
  t << "2 ReservE\n";
  t << g.prize[0] << " " << g.prize[1] << " " << g.prize[2] << " PrizeMedal 1 2 3\n";
  t << g.cloudBlend << " cloud dome blend\n";
  t << "1 " << o + 3 << " 0 cloud dome unit 0: group, picture, mode\n";
  t << "1 " << o + 4 << " 0 cloud dome unit 1: group, picture, mode\n";
  t << "3 cloud dome scroll\n-1 cloud dome alpha test\n";
  // Particle pools: atlases of group 1 whose grids match the pools' (4 x 4
  // flares and sparks, 3 x 3 dust, 4 x 4 smoke, 6 x 6 medal glows, 8 x 8
  // explosions); slots after the sky box as PictureListText lists them.
  static const int kPoolAtlas[Sbor_AllMultiSprSingle::PoolKlv] = {8, 8, 10, 7, 11, 9, 9, 9};
  for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
    const int a = o + kPoolAtlas[k];
    t << "1 " << a << " 1 " << a << " particle pool " << k << ": group, picture, group, picture\n";
  }
  t << "1 " << o + 5 << " 1 " << o + 5 << " stones: group, picture, group, picture\n";
  t << "1 " << o + 6 << " 1 " << o + 6 << " bushes: group, picture, group, picture\n";
  t << "1 MonolitOn\n";
  t << g.wall[0] << " " << g.wall[1] << " " << g.wall[2] << " " << g.wall[3]
    << " boundary walls x min, x max, z min, z max\n";
  t << g.damageY << " " << g.slopeFloorY << " " << g.topY << " DamageY SlopeFloorY TopY\n";
  t << "0.6 SlopeNormY\n";
  t << "10 20 SkyDY CloudDY\n";
  t << g.sun[0] << " " << g.sun[1] << " " << g.sun[2] << " towards the sun x y z\n";
  t << "0.35 0.35 0.4 sun ambient\n0.9 0.85 0.75 sun diffuse\n0.3 0.3 0.3 sun specular\n";
  for (int i = 0; i < 4; ++i) {
    const int* p = g.grass[i];
    const float y = p[0] != 0 ? GroundY(static_cast<float>(p[1]), static_cast<float>(p[3])) : 0;
    t << p[0] << " " << p[1] << " " << static_cast<int>(y) << " " << p[3] << " " << p[4]
      << " grass patch " << i << ": type, x y z, half size\n";
  }
  return t.str();
}

std::string PictureListText(const Stage& s) {
  std::vector<int> pics = s.skyBox;
  const int own[] = {s.ground1, s.ground2, PicDetail, PicCloud1,   PicCloud2, PicStones,
                     PicBushes, PicSmoke,  PicSparks, PicFire,     PicDustPuff, PicGlows};
  pics.insert(pics.end(), std::begin(own), std::end(own));
  std::ostringstream t;
  t << "stage e" << s.n << " pictures\n1\n" << pics.size()
    << " pictures: slot, file, archive, mip mode\n";
  for (size_t i = 0; i < pics.size(); ++i)
    t << i << "\n" << gPicNames[pics[i]] << "\n0\n0 mip mode\n";
  return t.str();
}

// Terrain description of piece i; the layers are slots of the stage's group 1.
std::string PieceText(const Stage& s, int i) {
  const Piece& p = s.pieces[i];
  const int o = s.skyBox.empty() ? 0 : 6;
  std::ostringstream t;
  t.imbue(std::locale::classic());
  t << "stage e" << s.n << " terrain piece " << i << "\n";
  t << "lvl/e" << s.n << "/land" << i << ".tga\n";
  t << "-\n-\n-\n";
  t << "0 height mode\n" << p.scale << " height per red step\n0 unused\n" << p.cell
    << " cell size\n" << p.x << " 0 " << p.z << " centre x y z\n";
  t << "1 " << o << " layer 1: group, picture\n1 " << o + 1 << " layer 2: group, picture\n";
  t << "24 layer-2 mode\n1 " << o + 2 << " detail: group, picture\n0 8 detail mode, repeats\n";
  return t.str();
}

// The stage's sound list: group 1, the eight level sounds in the stage's order.
std::string ZvuListText(const Stage& s) {
  std::ostringstream t;
  t << "stage e" << s.n
    << " sounds: group, count, default path; per entry: comment, slot, silent flag, WAV path, "
       "two spare lines\n1\n8\nnone\n";
  for (int i = 0; i < 8; ++i)
    t << "slot " << i << "\n" << i << "\n0\nzvu/lvl/0" << s.zvu[i] << ".wav\n-\n-\n";
  return t.str();
}

std::string LandListText(const Stage& s) {
  std::ostringstream t;
  t << "stage e" << s.n << " terrain pieces\n" << s.pieces.size() << "\n";
  for (size_t i = 0; i < s.pieces.size(); ++i)
    t << "piece " << i << "\n1\nlvl/e" << s.n << "/land" << i << ".txt\n-\n";
  return t.str();
}

Fgr_xLineika* const kSaved[9] = {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1, &FgrWarFly,
                                 &Fgr_Vr1};

int Live(const Fgr_xLineika& c) {
  int k = 0;
  for (int i = 1; i <= c.capacity; ++i) k += c.fgr[i].n[n_Fgr_Status] != 0;
  return k;
}

const char* FamName(Fam f) {
  static const char* const names[] = {"cube", "prize", "zone", "platform", "landscape", "item",
                                      "flyer", "enemy"};
  return names[f];
}

// A wall stands on the lowest ground under it and under the strips the craft
// meets it from, sunk by 1, and reaches 2 over the craft's sphere above the
// highest ground there: a plain wall that its preset leaves shorter grows,
// its look with it. A door keeps its size; it has to come down below the craft.
void StandWall(t_Fgr* f) {
  const float hx = f->obb.gbr.x, hz = f->obb.gbr.z + 2 * kCraftRadius;
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i <= 16; ++i)
    for (int k = 0; k <= 8; ++k) {
      const mV3 w = f->obb.PointToGlobal(mV3(hx * (i - 8) / 8, 0, hz * (k - 4) / 4));
      const float g = GroundY(w.x, w.z);
      lo = std::fmin(lo, g);
      hi = std::fmax(hi, g);
    }
  const float bottom = lo - 1;
  float hy = f->obb.gbr.y;
  const float want = (hi + kCraftHover + kCraftRadius + 2 - bottom) / 2;
  if (f->n[n_Fgr_u2] < 0 && want > hy) {
    const float s = want / hy;
    f->obb.SetHalfY(want);
    f->nf[nf_Fgr_DkrSY] *= s;
    f->nf[nf_Fgr_DkrTY] *= s;
    Fgr_TryUpdateBoxForOBB(f, 1);
    hy = want;
  }
  f->obb.pos.y = bottom + hy;
  f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
}

// Makes the figure of one row; null when the factory refuses it.
t_Fgr* MakeRow(const Row& r) {
  SpawnItemPivot.set(r.x, GroundY(r.x, r.z) + r.up, r.z);
  int slot = 0;
  Fgr_xLineika* c = nullptr;
  switch (r.fam) {
    case Cube: slot = Kub_AddNew(r.kind, r.colour, r.preset), c = &Kub; break;
    case Prize: slot = Fish_AddNew(r.kind, r.preset), c = &Fish; break;
    case Zone: slot = Zon_AddNew(r.kind, r.preset), c = &Zon; break;
    case Platform: slot = Plato_AddNew(r.kind, r.preset), c = &Plato; break;
    case Landscape: slot = Holm_AddNew(r.kind, r.preset), c = &Holm; break;
    case Item: slot = i1_m0_AddNew(r.kind, r.preset), c = &i1_m0; break;
    case Flyer: slot = FgrWarFly_AddNew(r.kind, r.preset), c = &FgrWarFly; break;
    case Enemy: slot = Fgr_Vr1_AddNew(r.kind, r.preset), c = &Fgr_Vr1; break;
  }
  if (slot <= 0 || c == nullptr) return nullptr;
  t_Fgr* f = &c->fgr[slot];
  // A factory that does not put the figure at the placement point is not
  // ready for stage building: the slot goes back.
  const mV3 p = f->Pos(1);
  if (r.fam != Platform && (std::fabs(p.x - r.x) > 1 || std::fabs(p.z - r.z) > 1)) {
    Fgr_RefuseSlot(f);
    return nullptr;
  }
  if (r.yaw != 0) {
    f->nf[nf_Fgr_RotY] = r.yaw;
    f->DoAngles();
    Fgr_TryUpdateBoxForOBB(f, 1);
  }
  // Items go through the editor's ground placement that also records the
  // land patch (option 112): the kinds the world model never grounds keep
  // their height above the ground, the others stand on the support under them
  // with their visibility anchor. Cubes and prizes get the same from their
  // factories; the other families stay where the row puts them.
  if (r.fam == Item) InitFromCode_SetToOpora(f, 1);
  if (r.kind == wrk_WallOBB) StandWall(f);
  if (r.lift != 0) {
    f->obb.pos.y += r.lift;
    f->box.SinhroToPivot(f->obb.pos.x, f->obb.pos.y, f->obb.pos.z);
  }
  return f;
}

heightpic::Pic PreviewOf(const Stage& s, float x0, float x1, float z0, float z1) {
  heightpic::Pic p = preview::Blank(0, 0, 0);
  float lo = 1e9f, hi = -1e9f;
  std::vector<float> h(static_cast<size_t>(preview::W) * preview::H);
  for (int y = 0; y < preview::H; ++y)
    for (int x = 0; x < preview::W; ++x) {
      const float wx = x0 + (x1 - x0) * (x + 0.5f) / preview::W;
      const float wz = z1 - (z1 - z0) * (y + 0.5f) / preview::H;
      const float v = GroundY(wx, wz);
      h[static_cast<size_t>(y) * preview::W + x] = v;
      lo = std::fmin(lo, v);
      hi = std::fmax(hi, v);
    }
  for (int y = 0; y < preview::H; ++y)
    for (int x = 0; x < preview::W; ++x) {
      int r, g, b;
      preview::HeightColour((h[static_cast<size_t>(y) * preview::W + x] - lo) / (hi - lo + 1), r,
                            g, b);
      p.set(x, y, r, g, b);
    }
  auto mark = [&](const mV3& w, int half, int r, int g, int b) {
    const int x = static_cast<int>((w.x - x0) / (x1 - x0) * preview::W);
    const int y = static_cast<int>((z1 - w.z) / (z1 - z0) * preview::H);
    preview::Mark(p, x, y, half, r, g, b);
  };
  const struct {
    Fgr_xLineika* c;
    int half, r, g, b;
  } marks[] = {{&Kub, 1, 250, 230, 60},  {&Fish, 2, 250, 120, 200}, {&Zon, 2, 80, 200, 250},
               {&Plato, 3, 200, 200, 210}, {&Holm, 2, 30, 110, 30}, {&i1_m0, 2, 230, 60, 40},
               {&FgrWarFly, 2, 255, 40, 40}};
  for (const auto& m : marks)
    for (int i = 1; i <= m.c->capacity; ++i)
      if (m.c->fgr[i].n[n_Fgr_Status] != 0) mark(m.c->fgr[i].Pos(1), m.half, m.r, m.g, m.b);
  mark(mV3(s.g.start[0], 0, s.g.start[2]), 3, 255, 255, 255);
  return p;
}

int BuildStage(Stage& s) {
  const std::string rel = "lvl/e" + std::to_string(s.n);
  const std::string folder = gRoot + "/" + rel;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "gen_stages: cannot make %s\n", folder.c_str());
    return 0;
  }

  // The level start's state: stage number and options, empty registry and
  // collections, a fixed random seed.
  Arena_vars& a = ArenV[1];
  a.SbrosZna();
  a.EtapNom = s.n;
  a.NaviOn = Arena_NaviOn = s.g.navi[0];
  a.NaviLock = Arena_NaviLock = s.g.navi[1];
  a.AntiOn = Arena_AntiOn = s.g.anti[0];
  a.AntiLock = Arena_AntiLock = s.g.anti[1];
  a.VragiOn = Arena_VragiOn = s.g.vragi[0];
  a.VragiLock = Arena_VragiLock = s.g.vragi[1];
  ResetMega();
  for (Fgr_xLineika* c : kSaved) c->ClearSlots();
  opt_ShadowPoly_BeforeAdd();
  FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
  Kubs240_NextClr = 1;
  Rand2Seed(static_cast<unsigned>(1000 + s.n));

  // Terrain.
  Land_SbrosAll();
  for (size_t i = 0; i < s.pieces.size(); ++i) {
    const Piece& p = s.pieces[i];
    const std::string pic = rel + "/land" + std::to_string(i) + ".tga";
    if (!heightpic::WriteTga(p.pic, gRoot + "/" + pic)) return 0;
    if (!WriteText(rel + "/land" + std::to_string(i) + ".txt", PieceText(s, static_cast<int>(i))))
      return 0;
    std::string full = gRoot + "/" + pic;
    if (!Land[i].Init(&full[0], 0, p.scale, 0, p.cell, static_cast<float>(p.x), 0,
                      static_cast<float>(p.z))) {
      std::fprintf(stderr, "gen_stages: e%d piece %zu does not build\n", s.n, i);
      return 0;
    }
  }
  a.LandLast = static_cast<int>(s.pieces.size()) - 1;
  if (Land_PosPere()) {
    std::fprintf(stderr, "gen_stages: e%d terrain pieces overlap\n", s.n);
    return 0;
  }
  s.g.start[1] = GroundY(s.g.start[0], s.g.start[2]) + 10;
  s.g.bunker[1] = GroundY(s.g.bunker[0], s.g.bunker[2]) + 10;
  if (!WriteText(rel + "/lnd_sbr.txt", LandListText(s)) ||
      !WriteText(rel + "/ris_sbr.txt", PictureListText(s)) ||
      !WriteText(rel + "/zvu_sbr.txt", ZvuListText(s)) ||
      !WriteText(rel + "/general.txt", GeneralText(s)))
    return 0;

  // Figures.
  std::vector<t_Fgr*> made(s.rows.size(), nullptr);
  int refused = 0;
  std::map<std::string, int> refusedKinds;
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const Row& r = s.rows[i];
    made[i] = MakeRow(r);
    if (made[i] == nullptr) {
      ++refused;
      ++refusedKinds[std::string(FamName(r.fam)) + " " + std::to_string(r.kind) + "/" +
                     std::to_string(r.preset)];
      continue;
    }
    if (r.select) FgrGlobManipul_Sel_Set(made[i]);
  }
  FgrGlobManipul_Sel_Set(nullptr);
  FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
  for (const Link& l : s.links)
    if (made[l.from] != nullptr && made[l.to] != nullptr) made[l.from]->LinkNorm(l.slot, made[l.to]);
  for (const SetN& v : s.sets)
    if (made[v.row] != nullptr) made[v.row]->n[v.slot] = v.value;
  for (const SetF& v : s.fsets)
    if (made[v.row] != nullptr) made[v.row]->nf[v.slot] = v.value;
  for (const Rail& r : s.rails) {
    t_Fgr* f = made[r.row];
    if (f == nullptr) continue;
    const mV3 p = f->obb.pos;
    f->nf[nf_Fgr_TargetX] = p.x - r.half, f->nf[nf_Fgr_TargetY] = p.y, f->nf[nf_Fgr_TargetZ] = p.z;
    f->nf[nf_Fgr_GlobP1X] = p.x + r.half, f->nf[nf_Fgr_GlobP1Y] = p.y, f->nf[nf_Fgr_GlobP1Z] = p.z;
    f->FreeNaprav_UpdForRail(0);
  }

  // Shadow places are handed out per run (the loader clears them): none is saved.
  for (Fgr_xLineika* c : kSaved)
    for (int i = 0; i <= c->capacity; ++i)
      if (c->fgr[i].n[n_Fgr_Status] != 0) opt_ShadowPoly_ShadowOff(&c->fgr[i]);
  int ok = 1;
  for (Fgr_xLineika* c : kSaved)
    if (Live(*c) > 0) ok &= c->_Save_Block(0, folder) == 1 ? 1 : 0;
  if (!ok) std::fprintf(stderr, "gen_stages: e%d collections not saved\n", s.n);

  const Box0& first = Land[0].box;
  float x0 = first.x - first.hx, x1 = first.x + first.hx, z0 = first.z - first.hz,
        z1 = first.z + first.hz;
  for (int i = 1; i <= a.LandLast; ++i) {
    const Box0& b = Land[i].box;
    x0 = std::fmin(x0, b.x - b.hx), x1 = std::fmax(x1, b.x + b.hx);
    z0 = std::fmin(z0, b.z - b.hz), z1 = std::fmax(z1, b.z + b.hz);
  }
  ok &= preview::Write(PreviewOf(s, x0, x1, z0, z1), gRoot + "/" + preview::FileName(s.n)) ? 1 : 0;
  std::string kinds;
  for (const auto& k : refusedKinds) kinds += " " + k.first + " x" + std::to_string(k.second);
  std::printf("gen_stages: e%d, %zu rows, %d refused by their factories%s\n", s.n, s.rows.size(),
              refused, kinds.c_str());

  for (Fgr_xLineika* c : kSaved) c->ClearSlots();
  ResetMega();
  Land_SbrosAll();
  a.LandLast = 0;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool fixtures = argc == 3 && std::string(argv[2]) == "--fixtures";
  if (argc < 2 || (argc > 2 && !fixtures)) {
    std::fprintf(stderr, "usage: gen_stages <game data folder> [--fixtures]\n");
    return 1;
  }
  gRoot = argv[1];
  if (!ReadPictureList()) {
    std::fprintf(stderr, "gen_stages: base/ris_stages.txt missing or not %d pictures\n",
                 PicCount);
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(gRoot + "/lvl", ec);
  // The generator's own log stays out of the stage folders.
  LogSetFolder((gRoot + "/lvl/").c_str());
  org2n[org2::UseVBO] = 0;
  org2n[org2::NewFgrPos_SpeTrackPos] = 0;
  org2n[org2::NewFgrPos_OldSel] = 0;
  org2n[org2::AktivIPPI] = ippi_Game;
  LoadGeneral_InitTBufs();
  std::filesystem::create_directories(gRoot + "/menu/grid", ec);
  std::vector<Stage> stages;
  if (fixtures)
    stages = {FixtureAhead(), FixtureFull()};
  else
    stages = {StageE1(), StageE13(), StageE25(), StageE37()};
  int ok = 1;
  for (Stage& s : stages) ok &= BuildStage(s);
  gr_TBuf_SbrosAll();
  LogSetFolder("");
  return ok ? 0 : 1;
}
