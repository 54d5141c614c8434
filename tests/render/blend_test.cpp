/*
 * Checks, mostly by reading state back from a live GL context, how blend numbers, texture
 * environment modes and combiner registers turn into GL settings. Presets fill the registers
 * tkrgb, tkalf, tkrgbs, tkalfs and tk0 to tk2, and a combine step then sends them to the active
 * texture unit. The registers, the org2n switches and the GL state are shared and outlive a call,
 * so the tests first load values that differ from the expected ones. Nearly all GL queries here
 * answer for the active unit only, so the order of unit selection matters throughout.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "foundation/switches.h"
#include "render/blend.h"
#include "render/glstate.h"
#include "render/pix.h"
#include "render_gl.h"

namespace {

const int kGru = 7;  // picture group the tests fill

// Gives each test two small textured pictures in group kGru and units 0 to 3 switched off, with
// the modulate environment and no texture bound.
class BlendGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    org2n[org2::MultiTexE] = 1;
    // The driver's real unit count goes into the switch; the tests work on units 0 to 3, so fewer
    // than four stops the test here.
    org2n[org2::MultiTexUnits] = GetInt(GL_MAX_TEXTURE_UNITS_ARB);
    ASSERT_GE(org2n[org2::MultiTexUnits], 4);
    gr_Pix_Sbros(kGru);
    gr_Pix[kGru] = new Pix_[2];
    // This is the highest valid index, not the count: pictures 0 and 1 exist, and the tests use 5
    // and 9 as unusable ones.
    gr_Pix_Last[kGru] = 1;
    for (int i = 0; i < 2; ++i) {
      Pix_& p = gr_Pix[kGru][i];
      p.InitEmpty(4, 4, 24);
      // Picture 0 holds bytes 0 to 47 and picture 1 holds 100 to 147, so both fit a byte and share
      // no value.
      for (int k = 0; k < 4 * 4 * 3; ++k) p.Pixels[k] = static_cast<unsigned char>(100 * i + k);
      ASSERT_EQ(p.GenTexture(0, 1), 1);
    }
    // Counting down leaves unit 0 active when the test body starts.
    for (int u = 3; u >= 0; --u) {
      TexUnit(u, -1);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      glBindTexture(GL_TEXTURE_2D, 0);
    }
  }
  void TearDown() override {
    gr_Pix_Sbros(kGru);
    for (int u = 3; u >= 0; --u) {
      TexUnit(u, -1);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    RenderGl::TearDown();
  }

  static GLint Env(GLenum name) {
    GLint v = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, name, &v);
    return v;
  }
  static float EnvF(GLenum name) {
    GLfloat v = 0;
    glGetTexEnvfv(GL_TEXTURE_ENV, name, &v);
    return v;
  }
  static GLint Wrap() {
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
    return v;
  }
  static int ActiveUnit() { return GetInt(GL_ACTIVE_TEXTURE_ARB) - GL_TEXTURE0_ARB; }
  // What read() sees on unit u; the active unit is kept.
  template <class F>
  static auto OnUnit(int u, F read) {
    // The unit must be put back because selecting one is itself a state change, and several tests
    // check which unit the tested call left active.
    const int keep = ActiveUnit();
    TexUnit(u, 0);
    const auto v = read();
    TexUnit(keep, 0);
    return v;
  }
  static bool UnitOn(int u) {
    return OnUnit(u, [] { return glIsEnabled(GL_TEXTURE_2D) != GL_FALSE; });
  }
  static GLint UnitEnv(int u) {
    return OnUnit(u, [] { return Env(GL_TEXTURE_ENV_MODE); });
  }
  static GLint UnitTexture(int u) {
    return OnUnit(u, [] { return GetInt(GL_TEXTURE_BINDING_2D); });
  }
  static GLint Tex(int i) { return static_cast<GLint>(gr_Pix[kGru][i].TexName); }

  // The combine state of the active unit, in a fixed order.
  struct Combine {
    GLint v[12];
    float rgbScale, alphaScale;
    // Exact float comparison is enough: GL scales can only be 1, 2 or 4, which floats hold
    // exactly.
    bool operator==(const Combine& o) const {
      for (int i = 0; i < 12; ++i)
        if (v[i] != o.v[i]) return false;
      return rgbScale == o.rgbScale && alphaScale == o.alphaScale;
    }
  };
  static Combine Read() {
    const GLenum names[12] = {GL_TEXTURE_ENV_MODE, GL_COMBINE_RGB,    GL_COMBINE_ALPHA,
                              GL_SOURCE0_RGB,      GL_OPERAND0_RGB,   GL_SOURCE0_ALPHA,
                              GL_OPERAND0_ALPHA,   GL_SOURCE1_RGB,    GL_OPERAND1_RGB,
                              GL_SOURCE1_ALPHA,    GL_OPERAND1_ALPHA, GL_SOURCE2_RGB};
    Combine c;
    for (int i = 0; i < 12; ++i) c.v[i] = Env(names[i]);
    c.rgbScale = EnvF(GL_RGB_SCALE);
    c.alphaScale = EnvF(GL_ALPHA_SCALE);
    return c;
  }
  // Entries of the active unit's environment against their expected values.
  struct EnvIs {
    GLenum name;
    GLenum value;
  };
  static void ExpectEnv(std::initializer_list<EnvIs> want) {
    for (const EnvIs& w : want)
      EXPECT_EQ(Env(w.name), GLint(w.value)) << "entry 0x" << std::hex << w.name;
  }
};

// For 1 to 72 the number packs two factors: (n - 1) / 8 picks the source and (n - 1) % 8 the
// destination. So 38 gives 37 = 4 * 8 + 5, source 4 (GL_SRC_ALPHA) and destination 5
// (GL_ONE_MINUS_SRC_ALPHA). Numbers above 72 fall back to the pair of 33.
TEST_F(BlendGl, BlendModesByNumber) {
  struct Case {
    int n;
    GLenum src, dst;
  } cases[] = {
      {1, GL_ZERO, GL_ZERO},
      {8, GL_ZERO, GL_ONE_MINUS_DST_ALPHA},
      {9, GL_ONE, GL_ZERO},
      {19, GL_DST_COLOR, GL_SRC_COLOR},
      {33, GL_SRC_ALPHA, GL_ZERO},
      {34, GL_SRC_ALPHA, GL_ONE},
      {38, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
      {46, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
      {65, GL_SRC_ALPHA_SATURATE, GL_ZERO},
      {72, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_DST_ALPHA},
      {73, GL_SRC_ALPHA, GL_ZERO},
      {5000, GL_SRC_ALPHA, GL_ZERO},
  };
  for (const Case& c : cases) {
    // No case expects GL_ONE with GL_ONE, so a call that set nothing would fail instead of passing
    // on the state left by the previous case.
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_BLEND);
    NomBlend(c.n);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.n;
    EXPECT_EQ(GetInt(GL_BLEND_SRC), GLint(c.src)) << c.n;
    EXPECT_EQ(GetInt(GL_BLEND_DST), GLint(c.dst)) << c.n;
  }
  // Zero and negative numbers only switch blending off; the GL_ONE destination set by 34 must
  // survive.
  for (int off : {0, -3}) {
    NomBlend(34);
    NomBlend(off);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GetInt(GL_BLEND_DST), GLint(GL_ONE));  // nothing else changes
  }
}

// Looks at the registers alone, without the GL fixture, because a preset only fills them and
// sending them is a separate step.
TEST(BlendRegisters, FixedPresetsFillEveryRegister) {
  struct Case {
    const char* name;
    void (*preset)();
    // fn holds the RGB function, alpha function, RGB scale and alpha scale, with scales in
    // hundredths. a0 and a1 each hold RGB source, RGB operand, alpha source and alpha operand.
    int fn[4], a0[4], a1[4];
  } cases[] = {
      {"AlfaBump1_Tex0", Kombin_AlfaBump1_Tex0, {3, 3, 100, 100}, {101, 200, 101, 202},
       {0, 0, 0, 0}},
      {"AlfaBump1_Tex1", Kombin_AlfaBump1_Tex1, {3, 5, 100, 200}, {107, 200, 107, 203},
       {0, 0, 101, 202}},
      {"an1_Tex0", Kombin_an1_Tex0, {0, 0, 200, 100}, {106, 200, 100, 202}, {101, 200, 100, 202}},
      {"an1_Tex1", Kombin_an1_Tex1, {5, 0, 100, 100}, {107, 200, 100, 202}, {102, 200, 102, 202}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // -1 occurs in no expected row, so a register that the preset skips shows up.
    tk_CmbSc(-1, -1, -1, -1);
    tk0_(-1, -1, -1, -1);
    tk1_(-1, -1, -1, -1);
    c.preset();
    const int fn[4] = {tkrgb, tkalf, tkrgbs, tkalfs};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(fn[i], c.fn[i]) << i;
      EXPECT_EQ(tk0[i], c.a0[i]) << i;
      EXPECT_EQ(tk1[i], c.a1[i]) << i;
      EXPECT_EQ(tk2[i], 0) << i;
    }
  }
}

TEST_F(BlendGl, PresetAn1Tex0OnItsUnit) {
  TexUnit(0, 0);
  // The two alpha sources loaded next differ from the GL defaults, so finding them again after the
  // call proves that code 100 left them alone rather than reset them.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_CONSTANT);  // kept: source code 100
  glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_TEXTURE1);
  USet_UnitSet(0, kGru, 0, 25);
  EXPECT_EQ(ActiveUnit(), 0);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(GetInt(GL_TEXTURE_BINDING_2D), Tex(0));
  ExpectEnv({{GL_TEXTURE_ENV_MODE, GL_COMBINE},
             {GL_COMBINE_RGB, GL_MODULATE},
             {GL_COMBINE_ALPHA, GL_MODULATE},
             {GL_SOURCE0_RGB, GL_PRIMARY_COLOR},
             {GL_OPERAND0_RGB, GL_SRC_COLOR},
             {GL_SOURCE0_ALPHA, GL_CONSTANT},
             {GL_OPERAND0_ALPHA, GL_SRC_ALPHA},
             {GL_SOURCE1_RGB, GL_TEXTURE0},
             {GL_SOURCE1_ALPHA, GL_TEXTURE1}});
  // The preset's scale register of 200 arrives as 2.0, and 100 as 1.0.
  EXPECT_FLOAT_EQ(EnvF(GL_RGB_SCALE), 2);
  EXPECT_FLOAT_EQ(EnvF(GL_ALPHA_SCALE), 1);
  EXPECT_EQ(Wrap(), GLint(GL_REPEAT));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));  // no refused source passed
}

TEST_F(BlendGl, PresetAlfaBump1Tex1AndDefaults) {
  // Unit 0 is active before this call, so the check below shows that the call selects unit 1
  // itself and leaves it active.
  USet_UnitSet(1, kGru, 1, 24);
  EXPECT_EQ(ActiveUnit(), 1);
  EXPECT_EQ(GetInt(GL_TEXTURE_BINDING_2D), Tex(1));
  ExpectEnv({{GL_COMBINE_RGB, GL_REPLACE},
             {GL_COMBINE_ALPHA, GL_ADD_SIGNED},
             {GL_SOURCE0_RGB, GL_PREVIOUS},
             {GL_SOURCE0_ALPHA, GL_PREVIOUS},
             {GL_OPERAND0_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
             {GL_SOURCE1_RGB, GL_PREVIOUS},   // source code 0
             {GL_OPERAND1_RGB, GL_SRC_COLOR},  // RGB operand code 0
             {GL_SOURCE1_ALPHA, GL_TEXTURE0},
             {GL_OPERAND1_ALPHA, GL_SRC_ALPHA}});
  EXPECT_FLOAT_EQ(EnvF(GL_ALPHA_SCALE), 2);
}

TEST_F(BlendGl, SwitchPresetsMatchTheirFixedTwinsWithTheDefaults) {
  // The switches lie in groups of four in register order: functions and scales, then argument 0,
  // argument 1 and, in the first set only, argument 2. The values equal those of the fixed an1
  // presets.
  const int set0[16] = {0, 0, 200, 100, 106, 200, 100, 202, 101, 200, 100, 202, 0, 0, 0, 0};
  const int set1[12] = {5, 0, 100, 100, 107, 200, 100, 202, 102, 200, 102, 202};
  for (int i = 0; i < 16; ++i) org2n[org2::Tex0KomRGB + i] = set0[i];
  for (int i = 0; i < 12; ++i) org2n[org2::Tex1KomRGB + i] = set1[i];
  const struct {
    int mode, twin;
  } pairs[] = {{21, 25}, {22, 26}};
  for (const auto& p : pairs) {
    USet_UnitSet(0, kGru, 0, p.twin);
    const Combine a = Read();
    // Leaving combine mode makes the second call do real work; if it did nothing, the environment
    // mode alone would differ from the twin's.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    USet_UnitSet(0, kGru, 0, p.mode);
    EXPECT_TRUE(Read() == a) << p.mode;
  }
  // The run-time copy can be changed.
  org2n[org2::Tex0KomRGB] = 4;
  USet_UnitSet(0, kGru, 0, 21);
  EXPECT_EQ(Env(GL_COMBINE_RGB), GLint(GL_ADD));
}

// Modes 0 to 9 repeat and 10 to 19 clamp, with the last digit choosing the environment: 3 and 13
// both replace. For 2, 12, 19 and 20 the expected GL_BLEND is simply the value loaded before the
// call.
TEST_F(BlendGl, EnvironmentAndWrapByMode) {
  struct Case {
    int mode;
    GLint env;
    GLint wrap;
  } cases[] = {
      {0, GL_MODULATE, GL_REPEAT},  {10, GL_MODULATE, GL_CLAMP_TO_EDGE},
      {1, GL_DECAL, GL_REPEAT},     {11, GL_DECAL, GL_CLAMP_TO_EDGE},
      {3, GL_REPLACE, GL_REPEAT},   {13, GL_REPLACE, GL_CLAMP_TO_EDGE},
      {4, GL_ADD, GL_REPEAT},       {14, GL_ADD, GL_CLAMP_TO_EDGE},
      {2, GL_BLEND, GL_REPEAT},     {12, GL_BLEND, GL_CLAMP_TO_EDGE},
      {20, GL_BLEND, GL_REPEAT},    {19, GL_BLEND, GL_CLAMP_TO_EDGE},
  };
  for (const Case& c : cases) {
    TexUnit(2, 0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);  // "unchanged" shows as GL_BLEND
    USet_UnitSet(2, kGru, 1, c.mode);
    EXPECT_EQ(ActiveUnit(), 2);
    EXPECT_EQ(Env(GL_TEXTURE_ENV_MODE), c.env) << c.mode;
    EXPECT_EQ(Wrap(), c.wrap) << c.mode;
  }
  // -1 binds only.
  OGL::TexClamp(1);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  // Wrap belongs to the texture object, not the unit, so the clamp set on picture 1 disappears
  // with this unbinding and is seen again once the call binds the picture.
  glBindTexture(GL_TEXTURE_2D, 0);
  USet_UnitSet(2, kGru, 1, -1);
  EXPECT_EQ(GetInt(GL_TEXTURE_BINDING_2D), Tex(1));
  EXPECT_EQ(Wrap(), GLint(GL_CLAMP_TO_EDGE));
  EXPECT_EQ(Env(GL_TEXTURE_ENV_MODE), GLint(GL_DECAL));
}

// Mode 27 loads no preset of its own, so the values written here must reach the GL: function 4
// becomes GL_ADD, source 105 GL_CONSTANT, operand 203 GL_ONE_MINUS_SRC_ALPHA and scale 400 a
// factor of 4.
TEST_F(BlendGl, Mode27CombinesWithTheRegistersAsLeft) {
  tk_CmbSc(4, 6, 400, 100);
  tk0_(105, 203, 106, 203);
  tk1_(103, 201, 104, 202);
  USet_UnitSet(0, kGru, 0, 27);
  ExpectEnv({{GL_TEXTURE_ENV_MODE, GL_COMBINE},
             {GL_COMBINE_RGB, GL_ADD},
             {GL_COMBINE_ALPHA, GL_INTERPOLATE},
             {GL_SOURCE0_RGB, GL_CONSTANT},
             {GL_OPERAND0_RGB, GL_ONE_MINUS_SRC_ALPHA},
             {GL_SOURCE1_RGB, GL_TEXTURE2},
             {GL_OPERAND1_RGB, GL_ONE_MINUS_SRC_COLOR},
             {GL_SOURCE1_ALPHA, GL_TEXTURE3}});
  EXPECT_FLOAT_EQ(EnvF(GL_RGB_SCALE), 4);
  // A scale the GL does not take keeps the old one, and raises no error.
  tk_CmbSc(0, 0, 150, 100);
  // Sends the registers to the active unit without touching the picture. 150 would mean 1.5, while
  // the GL accepts only 1, 2 and 4.
  USet_DoCombine();
  EXPECT_FLOAT_EQ(EnvF(GL_RGB_SCALE), 4);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // An unusable picture switches texturing off on the unit instead.
  glEnable(GL_TEXTURE_2D);
  USet_UnitSet(0, kGru, 9, 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  // A unit above 7 is refused and the active unit is left alone.
  TexUnit(1, 1);
  // With nothing bound, a refused call that still bound the picture on unit 1 would be noticed.
  glBindTexture(GL_TEXTURE_2D, 0);
  Tex_UnitSet(9, kGru, 0);
  EXPECT_EQ(ActiveUnit(), 1);
  EXPECT_EQ(GetInt(GL_TEXTURE_BINDING_2D), 0);
  TexUnit(1, -1);
}

TEST_F(BlendGl, KombiCaseOnePictureOnUnitZero) {
  // Units 1 to 3 start switched on so that the one-picture call has something to switch off.
  TexUnit(1, 1);
  TexUnit(2, 1);
  TexUnit(3, 1);
  Tex_KombiCase(1, kGru, 1, -1, 0);
  EXPECT_EQ(ActiveUnit(), 0);
  EXPECT_TRUE(UnitOn(0));
  EXPECT_EQ(UnitTexture(0), Tex(1));
  for (int u = 1; u < 4; ++u) EXPECT_FALSE(UnitOn(u)) << u;
  EXPECT_EQ(UnitEnv(0), GLint(GL_MODULATE));
  EXPECT_EQ(UnitEnv(1), GLint(GL_MODULATE));

  Tex_KombiCase(1, kGru, 0, kGru, 1);
  EXPECT_TRUE(UnitOn(1));
  EXPECT_EQ(UnitTexture(1), Tex(1));
  EXPECT_EQ(ActiveUnit(), 0);
}

// The walk stops at the driver's unit count or after four units, whichever is smaller: with 2 it
// leaves units 2 and 3 on, with 8 it also clears them but still not unit 4.
TEST_F(BlendGl, KombiCaseNoTextureVisitsTheDriversUnits) {
  for (int units : {2, 8}) {
    org2n[org2::MultiTexUnits] = units;
    for (int u = 0; u < 5; ++u) TexUnit(u, 1);
    Tex_KombiCase(0, -1, 0, -1, 0);
    EXPECT_EQ(ActiveUnit(), 0);
    EXPECT_FALSE(UnitOn(0));
    EXPECT_FALSE(UnitOn(1));
    EXPECT_EQ(UnitOn(2), units == 2) << units;
    EXPECT_EQ(UnitOn(3), units == 2) << units;
    EXPECT_TRUE(UnitOn(4));  // never visited
    // SetUp and TearDown reset only units 0 to 3, so unit 4 has to be switched off here or it
    // would stay on for later tests.
    TexUnit(4, -1);
  }
}

TEST_F(BlendGl, KombiCaseOtherModesAndFallbacks) {
  // Negative mode: nothing.
  TexUnit(2, 1);
  // Makes unit 1 active, because a call that did any unit work would probably end on another unit.
  TexUnit(1, 0);
  Tex_KombiCase(-1, kGru, 0, kGru, 1);
  EXPECT_EQ(ActiveUnit(), 1);
  EXPECT_TRUE(UnitOn(2));
  // Mode 2 with two good pictures: units 2 and 3 off, unit 3 left active.
  TexUnit(0, 1);
  Tex_KombiCase(2, kGru, 0, kGru, 1);
  EXPECT_EQ(ActiveUnit(), 3);
  EXPECT_FALSE(UnitOn(2));
  EXPECT_TRUE(UnitOn(0));
  // First picture unusable: everything visited is off, whatever the second.
  for (int u = 0; u < 4; ++u) TexUnit(u, 1);
  // Index 5 lies past the last picture, 1. A bad first picture means no texture at all, even
  // though the second one is good.
  Tex_KombiCase(1, kGru, 5, kGru, 1);
  for (int u = 0; u < 4; ++u) EXPECT_FALSE(UnitOn(u)) << u;
  EXPECT_EQ(ActiveUnit(), 0);
  // Second picture unusable: one layer on unit 0, unit 1 off.
  TexUnit(1, 1);
  Tex_KombiCase(1, kGru, 0, kGru, 5);
  EXPECT_TRUE(UnitOn(0));
  EXPECT_FALSE(UnitOn(1));
  EXPECT_EQ(UnitTexture(0), Tex(0));
  // Without multitexture the one-layer path leaves the environment alone.
  org2n[org2::MultiTexE] = 0;
  TexUnit(0, 0);
  // With multitexture on, the one-layer path set GL_MODULATE in the earlier test, so a surviving
  // GL_DECAL shows that this step is skipped.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  Tex_KombiCase(1, kGru, 1, kGru, 0);
  EXPECT_EQ(UnitTexture(0), Tex(1));
  EXPECT_EQ(Env(GL_TEXTURE_ENV_MODE), GLint(GL_DECAL));
  Tex_KombiCase(0, -1, 0, -1, 0);
  EXPECT_FALSE(UnitOn(0));
  org2n[org2::MultiTexE] = 1;
}

}  // namespace
