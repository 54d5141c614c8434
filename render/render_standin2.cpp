// STAND-INS: weak definitions that do nothing, so the one-line text input
// links before the text buffers, printing and render presets exist. The real
// definitions replace them; delete this file and render_standin2.h then.
#include "render/render_standin2.h"

__attribute__((weak)) int TBufGetNom(int, int) { return 0; }
__attribute__((weak)) void TBufClear(int, int) {}
__attribute__((weak)) void Print2D(short, short, short, short, short, short, short, short, short,
                                   short) {}
__attribute__((weak)) void ColorMatF(float, float, float, float) {}
__attribute__((weak)) void NomBlend(int) {}
__attribute__((weak)) void Tex_KombiCase(int, int, int, int, int) {}
__attribute__((weak)) void Svet::ProcCase(int) {}
__attribute__((weak)) void Fog_ProcCase(int, float, float, float, float) {}
__attribute__((weak)) void DrawQuad2D(float, float, float, float) {}
