// The hero record's construction.
#include "game/hero.h"

// The empty braces zero the arrays. The vectors are not listed, so mV3's own default constructor
// decides what they start with.
Hero_vars::Hero_vars()
    : gravi(0.003f),
      reserv0(0),
      kph(0),
      rangArmor(0),
      rangMotor(0),
      floorHit(0),
      altViewFlag(0),
      reserv{0, 0, 0, 0},
      nomLandOpora(0),
      hurtKadr(0),
      limitKadr(0),
      limitKadr2(0),
      kmdMod1(0),
      kmdMod2(0),
      kmdFire(0),
      kmdGaz(0),
      kmdTormoz(0),
      glazModelview{},
      glazProjection{},
      glazViewport{} {}
