// Light and fog presets by number, single lights and the editor's light markers.
#pragma once
#include "foundation/vec3.h"

// One light source.
struct t_Svet {
  int range;  // -1 unset (never switched on); 0 default attenuation; > 0 linear 10 / range
  float x, y, z;
  float w;    // 0 directional, non-zero positional
  float ambient[4], diffuse[4], specular[4];
  float cone;  // negative keeps the light off

  t_Svet();
  // Unset, black colours, cone 180; the position stays.
  void Reset();
};

// One light spot on the ground.
struct t_SvetLand {
  int radius;   // -1 none
  int picture;  // index in picture group 0
  mV3 centre;
  float r, g, b, alpha;

  t_SvetLand();
  ~t_SvetLand();
};

struct Svet {
  // 0 or less: lighting off; otherwise lighting on and preset n.
  static void ProcCase(int n);

  static void Case1();
  static void Case2();
  static void Case3();
  static void Case4();
  static void Case5();
  static void Case6();
  static void Case7();
  static void Case8();
  static void Case9();
  static void Case10();
  static void Case11();
  static void Case20();
  static void Case21();
  static void Case22();
  static void Case23();
  static void Case24();
  static void Case25();
  static void Case101();
  static void Case102();
  static void Case103();
  static void Case104();
  static void Case105();
  static void Case106();
  static void Case107();
  static void Case108();
  static void Case109();
  static void Case110();
  static void Case111();
  static void Case112();

  // Light n on with position, colours and attenuation; the unnamed floats are unused.
  static void Svet_SetX(unsigned n, float x, float y, float z, float w, float, float, float,
                        int range, float ar, float ag, float ab, float dr, float dg, float db,
                        float sr, float sg, float sb, float cone, float);
  // Light n (0..7) on from a record, at the given position.
  static void Svetik(unsigned n, const t_Svet* light, float x, float y, float z, float w);
  // The level editor's marker of a light.
  static void Vis(float& x, float& y, float& z, float& w);

  // Setters for GL light n = 0..7 (values kept in the buffers for any n).
  static void priv_Svet_Dif(unsigned n, float r, float g, float b);
  static void priv_Svet_Specu(unsigned n, float r, float g, float b);
  static void priv_Svet_Ambient(unsigned n, float r, float g, float b);
  static void priv_Svet_Pos(unsigned n, float x, float y, float z, float w);
  static void priv_GLEnLightX(unsigned n);
  static void priv_Svet_Atten(unsigned n, float constant, float linear, float quadratic);
  static void priv_Default_Atten(unsigned n);
  // 0..7 one light, 100 and above all eight, 8..99 nothing.
  static void priv_GLDisLightX(unsigned n);

  // The buffers the setters pass to the GL.
  static float bufDif[4], bufPos[4], bufSpe[4], bufAmb[4];
};

// Colours of presets 101..112.
extern float sP_c101c112_AR, sP_c101c112_AG, sP_c101c112_AB;
extern float sP_c101c112_DR, sP_c101c112_DG, sP_c101c112_DB;
extern float sP_c101c112_SR, sP_c101c112_SG, sP_c101c112_SB;
// Sun position of preset 7; nothing assigns it.
extern float SunPosX, SunPosY, SunPosZ;

// 0: fog off; otherwise fog on and preset n (colour arguments for 1 and 2).
void Fog_ProcCase(int n, float alpha, float r, float g, float b);
