// The nine collections a stage saves and their load passes, shared by the
// world's file tests and the world benchmark.
#pragma once
#include <string>

#include "world/world.h"

// The nine collections a stage saves, in load order.
inline Fgr_xLineika* const* NineCollections() {
  static Fgr_xLineika* const kNine[] = {&Zon,   &Plato, &Holm,      &Kub,   &Fish,
                                        &i1_m0, &i1_m1, &FgrWarFly, &Fgr_Vr1};
  return kNine;
}

// Loads the nine collections of a stage and runs the relink and after-load
// passes in the level start's order.
inline void LoadStageCollections(int stage, const std::string& path) {
  Fgr_xLineika* const* nine = NineCollections();
  ResetMega();
  FgrKubSClr_ReInit();
  for (int i = 0; i < 9; ++i) nine[i]->_Load(stage, path);
  for (int i = 0; i < 9; ++i) nine[i]->RegToMega();
  for (int i = 0; i < 9; ++i) nine[i]->SetLinks_WithMega();
  for (int i = 0; i < 9; ++i) nine[i]->AfterLoadSwapProc();
  AfterLoadSwapKub_AllExe();
  Zon.AfterLoadToFgrOpor();
  i1_m0.AfterLoadToFgrOpor();
  i1_m1.AfterLoadToFgrOpor();
  Kub.ShadowPolyOptima();
  Fish.ShadowPolyOptima();
  i1_m0.ShadowPolyOptima();
}
