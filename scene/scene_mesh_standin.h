// STAND-INS for the scene drawing's mesh services until it lands: the
// platform grid fill, the model-group binding and the torus animators.
// RenderSys2 is declared elsewhere, so its two binding calls are free
// functions here; move them into RenderSys2 (Bind_MGru, BindClear_MGru,
// bindUseVBO) when the scene drawing is built and delete these files.
#pragma once
#include "foundation/anim.h"

// Fills the shared platform grid and makes its buffers.
void Init_Plato88();

// Stand-in for RenderSys2::Bind_MGru(group, forceRAM).
void RenderSys2_Bind_MGru(int group, int forceRAM);
// Stand-in for RenderSys2::BindClear_MGru().
void RenderSys2_BindClear_MGru();
// Stand-in for RenderSys2::bindUseVBO.
extern int RenderSys2_bindUseVBO;

// Turns of the double torus and its texture scroll.
extern t_FintFloat TorusRotate1;
extern t_FintFloat TorusRotate2;
extern t_FintFloat torusTex1_ScrolX;
