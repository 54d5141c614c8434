/*
 * Checks the fixed-function lights and fog by running a preset or a single-light call and then
 * reading the resulting state back from GL. Inputs arrive two ways: as call arguments, and through
 * globals such as org2n, ArenV, PlayerRuloModeForSvet and the fog animators, which a test sets
 * just before the call. Those globals and the GL context outlive a single call, so steps within a
 * test build on the state left by earlier steps. The fixture puts the shared switches into a known
 * state before each test, and tests that touch other globals put them back themselves.
 */
#include <gtest/gtest.h>

#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/light.h"
#include "render_gl.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

class LightGl : public RenderGl {
 protected:
  // The base goes first because the GL calls below need its context. GL multiplies a light
  // position by the modelview matrix at the moment it is set, so without the identity matrix the
  // positions read back would differ from the numbers in the tables.
  void SetUp() override {
    RenderGl::SetUp();
    // Eight lamps match the range that LitMask scans. One test lowers this to 4, so it has to be
    // set again for each test.
    org2n[org2::GL_MaxLamps] = 8;
    org2n[org2::Ed_FlatKamera] = 0;
    org2n[org2::AktivIPPI] = 0;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Svet::priv_GLDisLightX(100);
    // Reseeding here keeps the draws in one test from depending on how many were made by the tests
    // before it.
    Rand2Seed(5);
  }
  // Runs after failed expectations too, so a broken test does not pass its switches on to the next
  // one. The GL calls come before the base teardown, while the context is still there.
  void TearDown() override {
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    Svet::priv_GLDisLightX(100);
    org2n[org2::AktivIPPI] = 0;
    org2n[org2::DrawEditHelpLines] = 0;
    org2n[org2::Ed_FlatKamera] = 0;
    GlobPriv_SelFgrSvetDemo = 0;
    RenderGl::TearDown();
  }
  // Bit i stands for GL_LIGHT0 + i, so lights 1 and 2 together give 0x06. Comparing the whole mask
  // catches lights left on by mistake as well as missing ones.
  static unsigned LitMask() {
    unsigned m = 0;
    for (int i = 0; i < 8; ++i)
      if (glIsEnabled(GL_LIGHT0 + i)) m |= 1u << i;
    return m;
  }
  static void Get(int light, GLenum what, float* v) { glGetLightfv(GL_LIGHT0 + light, what, v); }
  // The fourth component is compared only when d is not negative; the default -1 leaves it out. GL
  // returns positions in eye space, which equals the given position under the identity modelview
  // from SetUp.
  static void Expect3(int light, GLenum what, float a, float b, float c, float d = -1) {
    float v[4];
    Get(light, what, v);
    EXPECT_NEAR(v[0], a, 1e-4) << "light " << light << " what " << what;
    EXPECT_NEAR(v[1], b, 1e-4) << "light " << light << " what " << what;
    EXPECT_NEAR(v[2], c, 1e-4) << "light " << light << " what " << what;
    if (d >= 0) {
      EXPECT_NEAR(v[3], d, 1e-4) << "light " << light << " what " << what;
    }
  }
  // Starts at -1, a value no test expects, so a query that writes nothing cannot pass as a real 0
  // or 1.
  static float Atten(int light, GLenum what) {
    float v = -1;
    glGetLightfv(GL_LIGHT0 + light, what, &v);
    return v;
  }
};

TEST_F(LightGl, PresetTable) {
  // One row describes one light of a preset, so preset 7 takes four rows that share the mask 0xe2
  // (lights 1, 5, 6 and 7). A mask may include lights without a row: preset 3 also lights number
  // 2, whose position is random and is tested separately.
  struct Row {
    int preset, light;
    float pos[4], amb[3], dif[3], spe[3];
    unsigned mask;  // every light the preset leaves on
  } rows[] = {
      {2, 1, {0, 0, 5, 1}, {0.6f, 0.6f, 0.6f}, {0.8f, 0.9f, 0.7f}, {0, 0, 0}, 0x02},
      {3, 1, {-12, 8, 18, 1}, {0.4f, 0.4f, 0.4f}, {0.9f, 0.2f, 0.1f}, {0, 0, 0}, 0x06},
      {4, 1, {-2, 16, 16, 1}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.5f, 0.5f}, {0.4f, 0.7f, 1}, 0x0e},
      {4, 2, {8, 16, -16, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.9f}, {0.8f, 0.6f, 0.3f}, 0x0e},
      {4, 3, {-9, 8, -12, 1}, {0, 0, 0}, {0.9f, 0.6f, 0.3f}, {0.2f, 0.4f, 1}, 0x0e},
      {5, 5, {-20, 0, -50, 0}, {0.6f, 0.6f, 0.6f}, {0.7f, 0.8f, 0.8f}, {0.15f, 0.15f, 0.2f}, 0x60},
      {5, 6, {50, 6, 50, 0}, {0, 0, 0}, {0.8f, 0.8f, 0.7f}, {0.2f, 0.15f, 0.15f}, 0x60},
      {6, 5, {-20, 0, -50, 0}, {0, 0, 0}, {0.7f, 0.8f, 0.8f}, {0.15f, 0.15f, 0.2f}, 0xe0},
      {6, 6, {50, 6, 50, 0}, {0, 0, 0}, {0.8f, 0.8f, 0.7f}, {0.2f, 0.15f, 0.15f}, 0xe0},
      {6, 7, {0, 25, 0, 1}, {0.2f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0, 0, 0}, 0xe0},
      {7, 1, {0, 0, 0, 0}, {0.3f, 0.4f, 0.5f}, {1, 0.8f, 0.7f}, {0.2f, 0.2f, 0.2f}, 0xe2},
      {7, 5, {-20, 0, -50, 0}, {0, 0, 0}, {0.7f, 0.8f, 0.8f}, {0.15f, 0.15f, 0.2f}, 0xe2},
      {7, 6, {50, 6, 50, 0}, {0, 0, 0}, {0.8f, 0.8f, 0.7f}, {0.2f, 0.15f, 0.15f}, 0xe2},
      {7, 7, {0, 25, 0, 1}, {0.2f, 0.2f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0, 0, 0}, 0xe2},
      {8, 1, {0, 15, 12, 1}, {0.2f, 0.2f, 0.2f}, {0.8f, 0.5f, 0.5f}, {0.4f, 0.7f, 1}, 0x86},
      {8, 2, {9, 15, -12, 0}, {0.2f, 0.2f, 0.2f}, {0.5f, 0.5f, 0.8f}, {0.7f, 0.5f, 0.25f}, 0x86},
      {8, 7, {0, 18, 0, 1}, {0, 0, 0}, {0.9f, 0.9f, 0.9f}, {0, 0, 0}, 0x86},
      {9, 6, {-20, 25, -50, 0}, {0.7f, 0.7f, 0.7f}, {0.8f, 0.8f, 0.8f}, {0.15f, 0.15f, 0.2f}, 0xc0},
      {9, 7, {0, 5, 0, 1}, {0, 0, 0}, {1, 1, 1}, {0.3f, 0.2f, 0.1f}, 0xc0},  // cube colour white
      {10, 4, {0, 0, 1, 1}, {0.25f, 0.25f, 0.25f}, {0.35f, 0.45f, 0.35f}, {0, 0.3f, 0.4f}, 0x70},
      {10, 5, {0, 2, -4, 1}, {0, 0, 0}, {0.5f, 0.3f, 0.4f}, {0.4f, 0, 0}, 0x70},
      {10, 6, {1, 3, 4, 0}, {0, 0, 0}, {0.4f, 0.4f, 0.3f}, {0.3f, 0.2f, 0.1f}, 0x70},
      {21, 1, {0, 0, 0, 1}, {0, 0, 0}, {0.3f, 0.5f, 0.7f}, {0.4f, 0.7f, 1}, 0x07},
      {21, 2, {2, 4, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.9f}, {0, 0.6f, 0.5f}, 0x07},
      {22, 1, {0, 1, 0, 1}, {0, 0, 0}, {0.3f, 0.5f, 0.7f}, {0.4f, 0.7f, 1}, 0x03},
      {23, 1, {0, 1, 0, 1}, {0, 0, 0}, {0.7f, 0.5f, 0.3f}, {0.4f, 0.4f, 1}, 0x03},
      {24, 1, {0, 1, 0, 1}, {0, 0, 0}, {0.6f, 0.5f, 0.7f}, {0, 0, 0}, 0x03},
      {25, 1, {0, 3, 0, 1}, {0, 0, 0}, {0.9f, 0, 0}, {0, 0, 0}, 0x03},
  };
  // Presets 101..112: light 5 alone at the clock positions, same colours.
  const float clockXZ[12][2] = {{2.5f, -4.33f}, {4.33f, -2.5f}, {5, 0},     {4.33f, 2.5f},
                                {2.5f, 4.33f},  {0, 5},         {-2.5f, 4.33f}, {-4.33f, 2.5f},
                                {-5, 0},        {-4.33f, -2.5f}, {-2.5f, -4.33f}, {0, -5}};
  // The positions lie on a circle of radius 5 at height 5, in steps of 30 degrees. Preset 101
  // gives x = 5 * sin 30 = 2.5 and z = -5 * cos 30 = -4.33, and preset 112 ends at (0, -5). The
  // fourth component 0 makes the light directional.
  for (int k = 0; k < 12; ++k) {
    // With all eight on beforehand, the mask 0x20 proves that the preset switches the other seven
    // off rather than just finding them off.
    for (int i = 0; i < 8; ++i) glEnable(GL_LIGHT0 + i);
    Svet::ProcCase(101 + k);
    SCOPED_TRACE(101 + k);
    EXPECT_EQ(LitMask(), 0x20u);
    Expect3(5, GL_POSITION, clockXZ[k][0], 5, clockXZ[k][1], 0);
    Expect3(5, GL_AMBIENT, 0.6f, 0.64f, 0.62f, 1);
    Expect3(5, GL_DIFFUSE, 0.9f, 0.7f, 0.75f, 1);
    Expect3(5, GL_SPECULAR, 0.15f, 0.15f, 0.2f, 1);
  }
  for (const Row& r : rows) {
    // Same preparation as for the clock presets: a light that the preset fails to switch off would
    // show up as an extra bit.
    for (int i = 0; i < 8; ++i) glEnable(GL_LIGHT0 + i);
    Svet::ProcCase(r.preset);
    SCOPED_TRACE(r.preset);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(LitMask(), r.mask);
    Expect3(r.light, GL_POSITION, r.pos[0], r.pos[1], r.pos[2], r.pos[3]);
    Expect3(r.light, GL_AMBIENT, r.amb[0], r.amb[1], r.amb[2], 1);
    Expect3(r.light, GL_DIFFUSE, r.dif[0], r.dif[1], r.dif[2], 1);
    Expect3(r.light, GL_SPECULAR, r.spe[0], r.spe[1], r.spe[2], 1);
    // Constant 1 and linear 0 mean that these lights do not fade with distance through either
    // term.
    EXPECT_FLOAT_EQ(Atten(r.light, GL_CONSTANT_ATTENUATION), 1);
    EXPECT_FLOAT_EQ(Atten(r.light, GL_LINEAR_ATTENUATION), 0);
  }
}

// The order matters, as each call starts from what the last one left. Preset 2 lights number 1,
// preset 0 turns off lighting as a whole but not that light, and the unknown preset 12 turns
// lighting back on without touching it. Preset 1 keeps lighting on and clears the lights.
TEST_F(LightGl, OffEmptyAndUnknownPresets) {
  Svet::ProcCase(2);
  Svet::ProcCase(0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(LitMask(), 0x02u);  // lights stay as they are
  Svet::ProcCase(12);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(LitMask(), 0x02u);
  Svet::ProcCase(1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(LitMask(), 0u);
}

// Numbers 0 to 7 name one light, 8 and 99 do nothing, and 100 or 5000 switch all of them off.
// Turning off light 3 removes bit 0x08, so 0xff becomes 0xf7.
TEST_F(LightGl, DisableLightNumbers) {
  for (int i = 0; i < 8; ++i) glEnable(GL_LIGHT0 + i);
  Svet::priv_GLDisLightX(8);
  Svet::priv_GLDisLightX(99);
  EXPECT_EQ(LitMask(), 0xffu);
  Svet::priv_GLDisLightX(3);
  EXPECT_EQ(LitMask(), 0xf7u);
  Svet::priv_GLDisLightX(5000);
  EXPECT_EQ(LitMask(), 0u);
  for (int i = 0; i < 8; ++i) glEnable(GL_LIGHT0 + i);
  Svet::priv_GLDisLightX(100);
  EXPECT_EQ(LitMask(), 0u);
}

TEST_F(LightGl, SingleLightsFromValuesAndRecords) {
  // Refused: negative cone, light number at or above the driver's count.
  Svet::Svet_SetX(2, 1, 2, 3, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 0);
  // With four lamps the valid numbers are 0 to 3. Light 4 has a good cone here, so its number
  // alone is the reason for refusal, while light 3 below is accepted.
  org2n[org2::GL_MaxLamps] = 4;
  Svet::Svet_SetX(4, 1, 2, 3, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 180, 0);
  EXPECT_EQ(LitMask(), 0u);
  Svet::Svet_SetX(3, 1, 2, 3, 1, 0, 0, 0, 25, 0.1f, 0.2f, 0.3f, 1, 1, 1, 0, 0, 0, 180, 0);
  EXPECT_EQ(LitMask(), 0x08u);
  // Range 25 gives constant 0 and linear 0.4, so these two terms leave 1 / (0.4 * 25) = one tenth
  // of the brightness at distance 25.
  EXPECT_FLOAT_EQ(Atten(3, GL_CONSTANT_ATTENUATION), 0);
  EXPECT_FLOAT_EQ(Atten(3, GL_LINEAR_ATTENUATION), 0.4f);
  Expect3(3, GL_AMBIENT, 0.1f, 0.2f, 0.3f, 1);

  // A new record has range -1, which marks it as unset, and Svetik ignores such a record. The mask
  // staying at 0x08 after the three calls below shows that none of them lit anything.
  t_Svet rec;
  EXPECT_EQ(rec.range, -1);
  EXPECT_FLOAT_EQ(rec.cone, 180);
  EXPECT_FLOAT_EQ(rec.diffuse[3], 1);
  Svet::Svetik(6, &rec, 0, 1, 0, 1);  // unset record
  Svet::Svetik(6, nullptr, 0, 1, 0, 1);
  Svet::Svetik(8, &rec, 0, 1, 0, 1);
  EXPECT_EQ(LitMask(), 0x08u);
  // Any check for an unset record now passes, since 0 is a valid range: it means no fading, as the
  // constant attenuation of 1 confirms below.
  rec.range = 0;
  rec.diffuse[0] = 0.5f;
  rec.diffuse[3] = 0.25f;  // alpha passes through
  // The position comes from the arguments, not from the record. The lamp count is still 4 here,
  // yet light 6 comes on, so Svetik does not apply the limit that Svet_SetX does.
  Svet::Svetik(6, &rec, 7, 8, 9, 1);
  EXPECT_EQ(LitMask(), 0x48u);
  Expect3(6, GL_POSITION, 7, 8, 9, 1);
  Expect3(6, GL_DIFFUSE, 0.5f, 0, 0, 0.25f);
  EXPECT_FLOAT_EQ(Atten(6, GL_CONSTANT_ATTENUATION), 1);
  rec.cone = -5;
  // Light 6 is still on from the accepted call, so it has to go off first; otherwise the mask
  // could not tell a refused call from an accepted one.
  glDisable(GL_LIGHT6);
  Svet::Svetik(6, &rec, 7, 8, 9, 1);
  EXPECT_EQ(LitMask(), 0x08u);

  // Reset brings back the unset mark and the default colours but leaves x alone, so a record can
  // be cleared without losing its place.
  rec.x = 4;
  rec.Reset();
  EXPECT_EQ(rec.range, -1);
  EXPECT_FLOAT_EQ(rec.x, 4);  // position kept
  EXPECT_FLOAT_EQ(rec.diffuse[0], 0);
  t_SvetLand spot;
  EXPECT_EQ(spot.radius, -1);
  EXPECT_EQ(spot.picture, 0);
}

TEST_F(LightGl, RandomAndGameDrivenPresets) {
  // Preset 3 draws a new position for light 2 on each call, with x, y and z each above 12 and at
  // most 24. Twenty rounds sample that range; the colours are fixed and are checked once
  // afterwards.
  for (int k = 0; k < 20; ++k) {
    Svet::ProcCase(3);
    float p[4];
    Get(2, GL_POSITION, p);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(p[i], 12);
      EXPECT_LE(p[i], 24);
    }
    EXPECT_FLOAT_EQ(p[3], 1);
  }
  Expect3(2, GL_AMBIENT, 0, 0, 0, 1);
  Expect3(2, GL_DIFFUSE, 0, 0.7f, 0.9f, 1);
  Expect3(2, GL_SPECULAR, 0.3f, 0.6f, 0.9f, 1);
  // Preset 11 picks its colours by gear and turbo. Gears 2 and 3 have separate colours with turbo,
  // while gear -1 looks the same either way, which the first and last rows show.
  struct Case {
    int gear, turbo;
    float amb[3], dif[3], spe[3];
    float z, xr;  // x lies in (-xr, xr]
  } cases[] = {
      {-1, 0, {0.6f, 0.5f, 0.4f}, {0.8f, 0.5f, 0.6f}, {0.7f, 0.3f, 0.7f}, -6, 0.2f},
      {2, 1, {0.6f, 0.6f, 0.5f}, {0.8f, 0.7f, 0.2f}, {0.5f, 0.4f, 0.2f}, -6, 0.5f},
      {2, 0, {0.5f, 0.6f, 0.6f}, {0.7f, 0.8f, 0.9f}, {0.5f, 0.4f, 0.6f}, -6, 0.5f},
      {3, 1, {0.6f, 0.6f, 0.5f}, {1, 0.8f, 0.2f}, {0.7f, 0.5f, 0}, -6, 1},
      {3, 0, {0.5f, 0.6f, 0.6f}, {0.6f, 0.7f, 1}, {0.5f, 0.6f, 0.7f}, -6, 1},
      {1, 1, {0.6f, 0.6f, 0.6f}, {0.6f, 0.7f, 0.8f}, {0.3f, 0.3f, 0.3f}, 2, 0.15f},
      {-1, 1, {0.6f, 0.5f, 0.4f}, {0.8f, 0.5f, 0.6f}, {0.7f, 0.3f, 0.7f}, -6, 0.2f},
  };
  for (const Case& c : cases) {
    PlayerRuloModeForSvet = c.gear;
    org2n[org2::Medal_Turbo] = c.turbo;
    for (int k = 0; k < 10; ++k) {
      Svet::ProcCase(11);
      SCOPED_TRACE(testing::Message() << "gear " << c.gear << " turbo " << c.turbo);
      // Preset 3 left lights 1 and 2 on above, so a mask of light 4 alone also shows that preset
      // 11 clears the others.
      EXPECT_EQ(LitMask(), 0x10u);
      Expect3(4, GL_AMBIENT, c.amb[0], c.amb[1], c.amb[2], 1);
      Expect3(4, GL_DIFFUSE, c.dif[0], c.dif[1], c.dif[2], 1);
      Expect3(4, GL_SPECULAR, c.spe[0], c.spe[1], c.spe[2], 1);
      float p[4];
      Get(4, GL_POSITION, p);
      EXPECT_FLOAT_EQ(p[1], 1);
      EXPECT_FLOAT_EQ(p[2], c.z);
      EXPECT_FLOAT_EQ(p[3], 1);
      // The upper end belongs to the range and may be passed slightly by float rounding, hence the
      // small allowance; the lower end is excluded.
      EXPECT_LE(p[0], c.xr + 1e-5f);
      EXPECT_GT(p[0], -c.xr);
    }
  }
  // TearDown does not reset these two, so they go back to 0 here.
  PlayerRuloModeForSvet = 0;
  org2n[org2::Medal_Turbo] = 0;

  // The stage's sun and the cube colour.
  GlobVector_ViewToSun.set(0.3f, 0.9f, 0.1f);
  // Changing just green makes the source visible: the diffuse colour must read (1, 0.25, 1), with
  // the sun direction as the position and 0 as its fourth component.
  ArenV[1].SunDiffuse[1] = 0.25f;
  Svet::ProcCase(20);
  EXPECT_EQ(LitMask(), 0x01u);
  Expect3(0, GL_POSITION, 0.3f, 0.9f, 0.1f, 0);
  Expect3(0, GL_DIFFUSE, 1, 0.25f, 1);
  ArenV[1].SbrosZna();
  Glob_KubHarvi_SvetG = 0.125f;
  Svet::ProcCase(9);
  Expect3(7, GL_DIFFUSE, 1, 0.125f, 1);
  // PresetTable expects white from light 7 of preset 9, so the green value must return to 1.
  Glob_KubHarvi_SvetG = 1;
}

TEST_F(LightGl, MarkerOnlyForTheEditorsSelectedObject) {
  readback::PixelOrtho();
  glColor3f(1, 1, 1);
  // Light at (200, 200, 0): a line to the origin and on to (400, 400).
  auto setLight = [] {
    Svet::Svet_SetX(1, 200, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 180, 0);
  };
  // The editor switches are still off, so setting a light must not paint a single white pixel.
  setLight();
  EXPECT_EQ(readback::CountColour(0, 0, 256, 256, {255, 255, 255}), 0);
  org2n[org2::AktivIPPI] = 11;
  org2n[org2::DrawEditHelpLines] = 1;
  org2n[org2::DrawEd_OnlyLinkLines] = 0;
  GlobPriv_SelFgrSvetDemo = 1;
  setLight();
  EXPECT_TRUE(readback::PixelIs(100, 100, {255, 255, 255}, 10));
  EXPECT_TRUE(readback::PixelIs(230, 230, {255, 255, 255}, 10));  // w < 0.5: second line
  // Without the clear, the lines drawn above would still be counted, and the zero below could not
  // show that link-lines mode suppresses the marker.
  glClear(GL_COLOR_BUFFER_BIT);
  org2n[org2::DrawEd_OnlyLinkLines] = 1;
  setLight();
  EXPECT_EQ(readback::CountColour(0, 0, 256, 256, {255, 255, 255}), 0);
  // Put back by hand, since TearDown leaves this switch alone.
  org2n[org2::DrawEd_OnlyLinkLines] = 0;
}

TEST_F(LightGl, FogPresets) {
  Fog_ProcCase(10, 1, 0, 0, 0);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  Fog_ProcCase(5, 1, 1, 1, 1);  // no such preset: the linear fog stays
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  EXPECT_EQ(GetInt(GL_FOG_MODE), GLint(GL_LINEAR));
  float v = 0;
  glGetFloatv(GL_FOG_START, &v);
  EXPECT_FLOAT_EQ(v, 800);
  glGetFloatv(GL_FOG_END, &v);
  EXPECT_FLOAT_EQ(v, 1300);
  float c[4];
  glGetFloatv(GL_FOG_COLOR, c);
  EXPECT_FLOAT_EQ(c[1], 0.7f);

  // Presets 1 and 11 take their start and end from these two settings, unlike preset 10 with its
  // own 800 and 1300.
  org2n[org2::FogDejNear] = 150;
  org2n[org2::FogDejFar] = 900;
  // The arguments after the preset are alpha, red, green and blue: 0.5 lands in the fourth colour
  // component and 1 in the first.
  Fog_ProcCase(1, 0.5f, 1, 0, 0);
  glGetFloatv(GL_FOG_COLOR, c);
  EXPECT_FLOAT_EQ(c[0], 1);
  EXPECT_FLOAT_EQ(c[1], 0);
  EXPECT_FLOAT_EQ(c[3], 0.5f);
  glGetFloatv(GL_FOG_START, &v);
  EXPECT_FLOAT_EQ(v, 150);
  glGetFloatv(GL_FOG_END, &v);
  EXPECT_FLOAT_EQ(v, 900);

  Fog_ProcCase(2, 0.25f, 0, 1, 0.5f);
  EXPECT_EQ(GetInt(GL_FOG_MODE), GLint(GL_EXP));
  glGetFloatv(GL_FOG_DENSITY, &v);
  EXPECT_FLOAT_EQ(v, 0.005f);
  glGetFloatv(GL_FOG_COLOR, c);
  EXPECT_FLOAT_EQ(c[1], 1);
  EXPECT_FLOAT_EQ(c[2], 0.5f);
  EXPECT_FLOAT_EQ(c[3], 0.25f);

  ArenV[1].FogClr[0] = 0.25f;
  ArenV[1].FogClr[3] = 0.5f;
  Fog_ProcCase(11, 1, 1, 1, 1);  // the stage's colour, not the arguments
  EXPECT_EQ(GetInt(GL_FOG_MODE), GLint(GL_LINEAR));
  glGetFloatv(GL_FOG_COLOR, c);
  EXPECT_FLOAT_EQ(c[0], 0.25f);
  EXPECT_FLOAT_EQ(c[3], 0.5f);
  glGetFloatv(GL_FOG_START, &v);
  EXPECT_FLOAT_EQ(v, 150);
  glGetFloatv(GL_FOG_END, &v);
  EXPECT_FLOAT_EQ(v, 900);
  ArenV[1].SbrosZna();

  // Preset 13 pairs the stage's colour, as in preset 11, with the exponential mode and density
  // 0.005 of preset 2.
  ArenV[1].FogClr[2] = 0.75f;
  Fog_ProcCase(13, 1, 0, 0, 0);
  EXPECT_EQ(GetInt(GL_FOG_MODE), GLint(GL_EXP));
  glGetFloatv(GL_FOG_DENSITY, &v);
  EXPECT_FLOAT_EQ(v, 0.005f);
  glGetFloatv(GL_FOG_COLOR, c);
  EXPECT_FLOAT_EQ(c[2], 0.75f);
  ArenV[1].SbrosZna();

  // The pulsing fog, at the animators' start values and at other points of
  // their ranges: colour from the three pulses, start at the near value,
  // end at near + to-far.
  t_FintFloat* const anim[5] = {&KubFog_ClrPuls1, &KubFog_ClrPuls2, &KubFog_ClrPuls3, &KubFog_Near,
                                &KubFog_ToFar};
  float saved[5];
  for (int i = 0; i < 5; ++i) saved[i] = anim[i]->value;
  // The five values follow the order of anim: three colour pulses, near and to-far. In the first
  // row the fog starts at 195 and ends at 195 + 85 = 280.
  const struct {
    float value[5];
    float start, end;
  } pulses[] = {{{0.25f, 0.25f, 0.25f, 195, 85}, 195, 280},
                {{0.2f, 0.3f, 0.4f, 240, 70}, 240, 310},
                {{0.4f, 0.2f, 0.35f, 190, 95}, 190, 285}};
  for (const auto& p : pulses) {
    SCOPED_TRACE(p.start);
    for (int i = 0; i < 5; ++i) anim[i]->value = p.value[i];
    Fog_ProcCase(12, 1, 0, 0, 0);
    EXPECT_EQ(GetInt(GL_FOG_MODE), GLint(GL_LINEAR));
    glGetFloatv(GL_FOG_START, &v);
    EXPECT_FLOAT_EQ(v, p.start);
    glGetFloatv(GL_FOG_END, &v);
    EXPECT_FLOAT_EQ(v, p.end);
    glGetFloatv(GL_FOG_COLOR, c);
    EXPECT_FLOAT_EQ(c[0], p.value[0]);
    EXPECT_FLOAT_EQ(c[1], p.value[1]);
    EXPECT_FLOAT_EQ(c[2], p.value[2]);
    EXPECT_FLOAT_EQ(c[3], 1);
  }
  // The animators are globals, so their values are restored for whoever runs next. A failed EXPECT
  // does not leave the function, so this line is still reached.
  for (int i = 0; i < 5; ++i) anim[i]->value = saved[i];

  // Fog is on from the loop above, so the flat camera makes preset 11 actively switch it off. With
  // the flag cleared the same call turns it on again.
  org2n[org2::Ed_FlatKamera] = 1;
  Fog_ProcCase(11, 1, 0, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  org2n[org2::Ed_FlatKamera] = 0;
  Fog_ProcCase(11, 1, 0, 0, 0);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  Fog_ProcCase(0, 1, 0, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

}  // namespace
