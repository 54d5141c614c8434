// Blend modes by number, texture layers and the texture-combiner registers.
#pragma once

// 0 or less: blending off; 1..72: source (n-1)/8, destination (n-1)%8 of the
// factor lists; above 72: (GL_SRC_ALPHA, GL_ZERO).
void NomBlend(int n);

// Combiner registers: function codes, scales in percent, arguments 0..2 as
// (RGB source, RGB operand, alpha source, alpha operand).
extern int tkrgb, tkalf, tkrgbs, tkalfs;
extern int tk0[4], tk1[4], tk2[4];

void tk_CmbSc(int rgbFunction, int alphaFunction, int rgbScalePercent, int alphaScalePercent);
void tk0_(int rgbSource, int rgbOperand, int alphaSource, int alphaOperand);
void tk1_(int rgbSource, int rgbOperand, int alphaSource, int alphaOperand);
void tk0z();
void tk1z();

// Presets that fill the registers (no GL calls).
void Kombin_org2_Tex0();
void Kombin_org2_Tex1();
void Kombin_AlfaBump1_Tex0();
void Kombin_AlfaBump1_Tex1();
void Kombin_an1_Tex0();
void Kombin_an1_Tex1();

// Applies the registers to the active texture unit as GL_COMBINE.
void USet_DoCombine();
void USet_DoCombine_b0();
void USet_DoCombine_b1();
void USet_DoCombine_b2();

// Picture (group, index) on a unit, or texturing off there when unusable;
// the unit stays active.
void Tex_UnitSet(unsigned unit, int group, unsigned index);
// As Tex_UnitSet, then environment, wrap and combiner by mode.
void USet_UnitSet(unsigned unit, int group, unsigned index, int mode);
// Mode 0: no texture; mode 1: pictures on units 0 and 1 (group1 -1: one layer).
void Tex_KombiCase(int mode, int group0, int index0, int group1, int index1);
