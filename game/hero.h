// The hero record: one per player, index 1 is the one the game plays.
#pragma once
#include "foundation/vec3.h"

struct Hero_vars {
  float gravi;      // gravity step per ms; 0.003 from construction, never reset
  int reserv0;      // cleared at every stage start, read by nothing
  float kph;        // shown speed, written every 135 ms
  mV3 pos, vel;     // the craft's position and velocity, copied every world step
  mV3 look;         // unit looking direction (camera in the inner view, else forw)
  mV3 forw, back;   // the craft's unit forward axis and its opposite
  int rangArmor;    // armour rank 0..4
  int rangMotor;    // engine rank 0..3
  int floorHit;     // set by the motion step when the craft hits the floor
  int altViewFlag;  // the alternative view is on
  int reserv[4];    // cleared at every stage start, read by nothing
  int nomLandOpora; // terrain piece under the hero, or -1
  int hurtKadr;     // area damage taken this frame (red view); cleared every world step
  int limitKadr;    // engine limited this frame; cleared every world step
  int limitKadr2;   // second engine-limit word; cleared every world step, set by nothing
  int kmdMod1, kmdMod2, kmdFire, kmdGaz, kmdTormoz;  // this frame's commands
  mV3 glazPos;              // camera eye captured by the 3D set-up
  double glazModelview[16];
  double glazProjection[16];
  int glazViewport[4];

  Hero_vars();
  ~Hero_vars() {}
};

// Two records built with the globals; the game reads and writes index 1.
extern Hero_vars HeroV[2];
