// STAND-IN declarations of rendering functions that are not built yet (text
// buffers, printing, colour, blending, texture combiners, light and fog
// presets, 2D quads), with their final signatures. The definitions in
// render_standin2.cpp are weak and do nothing; delete both files once the
// real ones exist and include their headers instead.
#pragma once

// Text buffers of the text groups: first free buffer of a group (reserved
// when reserve is non-zero), 0 when none; clearing one buffer.
int TBufGetNom(int group, int reserve);
void TBufClear(int group, int index);
// Draws one text buffer in 2D.
void Print2D(short x, short y, short centre, short vcentre, short font, short group, short index,
             short start, short cut, short colours);
// Colour through material slot 1, given as alpha, red, green, blue.
void ColorMatF(float a, float r, float g, float b);
// Blend state by number; 0 disables blending.
void NomBlend(int n);
// Drawing without texture (mode 0) or with pictures on units 0 and 1 (mode 1).
void Tex_KombiCase(int mode, int group0, int index0, int group1, int index1);
// Lighting preset by number; 0 switches lighting off.
struct Svet {
  static void ProcCase(int n);
};
// Fog preset by number; 0 switches fog off.
void Fog_ProcCase(int n, float alpha, float r, float g, float b);
// One 2D quad in the current colour.
void DrawQuad2D(float x, float y, float w, float h);
