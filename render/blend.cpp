// Blend modes, texture layers and the texture combiner.
#include "render/blend.h"

#include <GL/gl.h>

#include "foundation/switches.h"
#include "render/glstate.h"
#include "render/pix.h"

// One register set serves all texture units. The presets and tk setters just write these values,
// and nothing reaches the GL until USet_DoCombine copies them to the active unit, so a set has to
// be applied before the next preset overwrites it.
int tkrgb = 0, tkalf = 0, tkrgbs = 100, tkalfs = 100;
int tk0[4] = {0, 0, 0, 0};
int tk1[4] = {0, 0, 0, 0};
// Used by USet_DoCombine_b2 alone; the setters and presets here leave it untouched.
int tk2[4] = {0, 0, 0, 0};

namespace {

// The order is part of the blend numbering: each source factor spans eight consecutive numbers in
// NomBlend, so moving an entry changes the meaning of existing numbers.
const GLenum kBlendSrc[9] = {GL_ZERO,          GL_ONE,       GL_DST_COLOR,
                             GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                             GL_DST_ALPHA,     GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE};
const GLenum kBlendDst[8] = {GL_ZERO,      GL_ONE,       GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                             GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA,
                             GL_ONE_MINUS_DST_ALPHA};

// Codes without a case, such as the 3 used by the AlfaBump1 presets, give GL_REPLACE, which reads
// argument 0 alone.
GLenum combineFunction(int code) {
  switch (code) {
    case 0: return GL_MODULATE;
    case 4: return GL_ADD;
    case 5: return GL_ADD_SIGNED;
    case 6: return GL_INTERPOLATE;
    default: return GL_REPLACE;
  }
}

// 0 for code 100: no source, the unit keeps the one it has.
GLenum combineSource(int code) {
  switch (code) {
    case 100: return 0;
    case 101: return GL_TEXTURE0;
    case 102: return GL_TEXTURE1;
    case 103: return GL_TEXTURE2;
    case 104: return GL_TEXTURE3;
    case 105: return GL_CONSTANT;
    case 106: return GL_PRIMARY_COLOR;
    // Code 107 of the presets ends here, and so does 0, so a zeroed argument means the previous
    // unit's result rather than no source.
    default: return GL_PREVIOUS;
  }
}

GLenum rgbOperand(int code) {
  switch (code) {
    case 201: return GL_ONE_MINUS_SRC_COLOR;
    case 202: return GL_SRC_ALPHA;
    case 203: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_SRC_COLOR;
  }
}

// Alpha arguments have no colour operands, so any code but 203 reads plain alpha.
GLenum alphaOperand(int code) { return code == 203 ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA; }

void envf(GLenum name, GLenum value) {
  glTexEnvf(GL_TEXTURE_ENV, name, static_cast<GLfloat>(value));
}

// A source of 0 is not passed: the GL would refuse it and keep the old one.
void envSource(GLenum name, int code) {
  const GLenum src = combineSource(code);
  if (src != 0) envf(name, src);
}

// The GL takes scales of 1, 2 and 4 only; any other keeps the old scale.
void envScale(GLenum name, int percent) {
  if (percent == 100 || percent == 200 || percent == 400)
    glTexEnvf(GL_TEXTURE_ENV, name, static_cast<GLfloat>(percent) / 100.0f);
}

// The four ints of a go out in register order. Source code 100 skips just that source; its operand
// is still set.
void applyArgument(const int* a, GLenum srcRgb, GLenum opRgb, GLenum srcAlpha, GLenum opAlpha) {
  envSource(srcRgb, a[0]);
  envf(opRgb, rgbOperand(a[1]));
  envSource(srcAlpha, a[2]);
  envf(opAlpha, alphaOperand(a[3]));
}

void set4(int* r, int a, int b, int c, int d) {
  r[0] = a;
  r[1] = b;
  r[2] = c;
  r[3] = d;
}

// Registers from switch entries first .. first + 11.
void fromSwitches(int first) {
  // Twelve consecutive entries: four for functions and scales, then four for each of arguments 0
  // and 1.
  tk_CmbSc(org2n[first], org2n[first + 1], org2n[first + 2], org2n[first + 3]);
  tk0_(org2n[first + 4], org2n[first + 5], org2n[first + 6], org2n[first + 7]);
  tk1_(org2n[first + 8], org2n[first + 9], org2n[first + 10], org2n[first + 11]);
}

// With multitexture switched off every request lands on unit 0.
unsigned selectUnit(unsigned unit) { return org2n[org2::MultiTexE] == 0 ? 0 : unit; }

// Leaves the given unit selected, so callers choose their working unit afterwards.
void unitOff(unsigned unit) {
  TexUnit(unit, 0);
  DisTexAndGenST();
}

}  // namespace

void NomBlend(int n) {
  if (n <= 0) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (n > 72) {
    glBlendFunc(GL_SRC_ALPHA, GL_ZERO);
    return;
  }
  // Example: n = 38 gives 37 / 8 = 4 and 37 % 8 = 5, that is GL_SRC_ALPHA with
  // GL_ONE_MINUS_SRC_ALPHA. The largest number, 72, gives 8 and 7, the last entries of both lists.
  glBlendFunc(kBlendSrc[(n - 1) / 8], kBlendDst[(n - 1) % 8]);
}

// ---- registers and presets ----

void tk_CmbSc(int rgbFunction, int alphaFunction, int rgbScalePercent, int alphaScalePercent) {
  tkrgb = rgbFunction;
  tkalf = alphaFunction;
  tkrgbs = rgbScalePercent;
  tkalfs = alphaScalePercent;
}

void tk0_(int rgbSource, int rgbOperand, int alphaSource, int alphaOperand) {
  set4(tk0, rgbSource, rgbOperand, alphaSource, alphaOperand);
}

void tk1_(int rgbSource, int rgbOperand, int alphaSource, int alphaOperand) {
  set4(tk1, rgbSource, rgbOperand, alphaSource, alphaOperand);
}

void tk0z() { set4(tk0, 0, 0, 0, 0); }
void tk1z() { set4(tk1, 0, 0, 0, 0); }

void Kombin_org2_Tex0() { fromSwitches(org2::Tex0KomRGB); }
void Kombin_org2_Tex1() { fromSwitches(org2::Tex1KomRGB); }

// Passes on colour and alpha of the unit 0 texture unchanged; argument 1 is zeroed because
// GL_REPLACE does not read it.
void Kombin_AlfaBump1_Tex0() {
  tk_CmbSc(3, 3, 100, 100);
  tk0_(101, 200, 101, 202);
  tk1z();
}

// Colour passes through from the previous unit. Alpha is 2 * ((1 - previous) + texture 0 - 0.5):
// previous 0.75 and texture 0.5 give 2 * (0.25 + 0.5 - 0.5) = 0.5.
void Kombin_AlfaBump1_Tex1() {
  tk_CmbSc(3, 5, 100, 200);
  tk0_(107, 200, 107, 203);
  tk1_(0, 0, 101, 202);
}

// Colour is 2 * primary * texture 0, so a primary colour of 0.5 shows the texture at its own
// brightness. Alpha sources of 100 keep whatever the unit had before.
void Kombin_an1_Tex0() {
  tk_CmbSc(0, 0, 200, 100);
  tk0_(106, 200, 100, 202);
  tk1_(101, 200, 100, 202);
}

// Signed add: colour is previous + texture 1 - 0.5, so 0.5 in the texture changes nothing, while
// 0.6 and 0.7 give 0.8.
void Kombin_an1_Tex1() {
  tk_CmbSc(5, 0, 100, 100);
  tk0_(107, 200, 100, 202);
  tk1_(102, 200, 102, 202);
}

// ---- applying the combiner ----

void USet_DoCombine() {
  envf(GL_TEXTURE_ENV_MODE, GL_COMBINE);
  envf(GL_COMBINE_RGB, combineFunction(tkrgb));
  envScale(GL_RGB_SCALE, tkrgbs);
  envf(GL_COMBINE_ALPHA, combineFunction(tkalf));
  envScale(GL_ALPHA_SCALE, tkalfs);
  USet_DoCombine_b0();
  USet_DoCombine_b1();
}

void USet_DoCombine_b0() {
  applyArgument(tk0, GL_SOURCE0_RGB, GL_OPERAND0_RGB, GL_SOURCE0_ALPHA, GL_OPERAND0_ALPHA);
}

void USet_DoCombine_b1() {
  applyArgument(tk1, GL_SOURCE1_RGB, GL_OPERAND1_RGB, GL_SOURCE1_ALPHA, GL_OPERAND1_ALPHA);
}

// Separate from USet_DoCombine because, of the functions in combineFunction, just GL_INTERPOLATE
// reads a third argument, as the weight between the other two.
void USet_DoCombine_b2() {
  applyArgument(tk2, GL_SOURCE2_RGB, GL_OPERAND2_RGB, GL_SOURCE2_ALPHA, GL_OPERAND2_ALPHA);
}

// ---- texture units ----

void Tex_UnitSet(unsigned unit, int group, unsigned index) {
  // A unit the GL layer refuses is left alone rather than the active one changed.
  if (!TexUnit(selectUnit(unit), 0)) return;
  if (gr_PixFail(group, index)) {
    DisTexAndGenST();
    return;
  }
  glEnable(GL_TEXTURE_2D);
  gr_Pix[group][index].Bind();
}

void USet_UnitSet(unsigned unit, int group, unsigned index, int mode) {
  Tex_UnitSet(unit, group, index);
  // A negative mode binds the picture and keeps the unit's environment and wrap settings.
  if (mode < 0) return;
  switch (mode) {
    case 0:
    case 10: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); break;
    case 1:
    case 11: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL); break;
    case 3:
    case 13: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE); break;
    case 4:
    case 14: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD); break;
    case 21: Kombin_org2_Tex0(); break;
    case 22: Kombin_org2_Tex1(); break;
    case 23: Kombin_AlfaBump1_Tex0(); break;
    case 24: Kombin_AlfaBump1_Tex1(); break;
    case 25: Kombin_an1_Tex0(); break;
    case 26: Kombin_an1_Tex1(); break;
    // Modes above 26 fill no registers, yet still reach USet_DoCombine below, which applies the
    // values already there.
    default: break;
  }
  // Modes 10 to 19 repeat the environments of 0 to 9 with clamping instead of repeating: 13 is 3,
  // GL_REPLACE, clamped.
  if (mode >= 10 && mode <= 19)
    OGL::TexClamp(1);
  else
    OGL::TexRepeat(1);
  if (mode > 20) USet_DoCombine();
}

void Tex_KombiCase(int mode, int group0, int index0, int group1, int index1) {
  bool oneLayer = org2n[org2::MultiTexE] == 0;
  if (mode >= 1) {
    unitOff(2);
    unitOff(3);
    // The test gets copies, so group0 and index0 reach Tex_UnitSet as the caller gave them.
    int g = group0, i = index0;
    if (!Tex_TestForEnablePixGru(g, i)) {
      // Without a usable first picture the second is not tried and the call becomes mode 0.
      mode = 0;
    } else {
      g = group1;
      i = index1;
      if (!Tex_TestForEnablePixGru(g, i)) {
        // An unusable second picture leaves a single layer: unit 1 is switched off and the first
        // picture goes on unit 0.
        oneLayer = true;
        mode = 1;
      }
    }
  }
  if (oneLayer) {
    if (mode == 0) {
      DisTexAndGenST();
    } else if (mode == 1) {
      unitOff(1);
      Tex_UnitSet(0, group0, static_cast<unsigned>(index0));
    }
    return;
  }
  if (mode == 0) {
    const int units = org2n[org2::MultiTexUnits];
    // Covers units 0 to 3 at most: a count of 2 resets units 0 and 1, a count of 8 stops after
    // unit 3.
    for (int u = 0; u < units && u <= 3; ++u) {
      TexUnit(static_cast<unsigned>(u), 0);
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
      DisTexAndGenST();
    }
    TexUnit(0, 0);
  } else if (mode == 1) {
    Tex_UnitSet(0, group0, static_cast<unsigned>(index0));
    // The environment belongs to each unit, so GL_MODULATE is set after each selection; otherwise
    // a GL_COMBINE left by USet_DoCombine would stay in force.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    Tex_UnitSet(1, group1, static_cast<unsigned>(index1));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    TexUnit(0, 0);
  }
}
