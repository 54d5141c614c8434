// The hero's engine loop on hero source 0 (buffer by gear, pitch by speed,
// gliding gain) and the listener.
#include <AL/al.h>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "sim/sim.h"
#include "sound/sound.h"

// Keeps the hero's engine sound in step with the car: the gear picks the buffer and the target
// gain, and the speed's share of the gear sets the pitch. ZSrcHero_SetMotor rebuilds and starts
// the loop, while ZSrcHero_MotorPitch and ZSrcHero_SetVolSpe adjust it without starting it, so a
// source stopped in gear 0 needs ZSrcHero_SetMotor to sound again. The other listener setters end
// in SetListener.
const float spe_GainMotorSnd_Norm = 0.32f;
const float spe_GainMotorSnd_Upor = 0.17f;  // gear 2 or 3 at the top of the gear
const float spe_GainMotorSnd_Stop = 0.07f;  // gear 0
const float spe_TurboSnd_kf = 1.5f;
float spe_ClimbGainMotorSnd_Now = 0.07f;
float ListenerPos0[3] = {0, 0, 0};
float ListenerVel0[3] = {0, 0, 0};
float ListenerOriAt0[3] = {0, 0, -1};
float ListenerOriUp0[3] = {0, 1, 0};

namespace {
const float kGainPerMs = 0.0004f;
float ListenerOri[6] = {0, 0, -1, 0, 1, 0};

// Gear 0 sounds only with the switch on and the binoculars down.
bool ZeroGearSilent() {
  return org2n[org2::Vert_MotorZeroSound] == 0 || org2n[org2::Car_ZoomLook] != 0;
}
}  // namespace

// The negated test also refuses a NaN bound and keeps the division away from zero. With lower 10,
// top 30 and v 15 the result is 5 / 20 = 0.25.
float ZSrcHero_GearShare(float lower, float top, float v) {
  if (!(top > lower)) return 0.0f;
  if (v < lower) return 0.0001f;
  if (v > top) return 1.0f;
  return (v - lower) / (top - lower);
}

void ZSrcHero_MotorPitch() {
  if (NotSound()) return;
  const t_Car& car = Rulo[Rulo_Player];
  const float v = car.nf[1];
  const bool turbo = org2n[org2::Medal_Turbo] > 0;
  float s;
  switch (car.n[3]) {
    case 1:
      s = ZSrcHero_GearShare(car.nf[6], car.nf[10], v);
      break;
    case 2:
      // Turbo stretches the share in gears 2 and 3, so at the top of the gear the pitch is 0.4 +
      // 0.6 * 1.5 = 1.3 instead of 1.0.
      s = ZSrcHero_GearShare(car.nf[7], car.nf[11], v) * (turbo ? spe_TurboSnd_kf : 1.0f);
      break;
    case 3:
      s = ZSrcHero_GearShare(car.nf[8], car.nf[12], v) * (turbo ? spe_TurboSnd_kf : 1.0f);
      break;
    case 4:
      s = ZSrcHero_GearShare(car.nf[9], car.nf[13], v);
      break;
    default:
      if (ZeroGearSilent()) {
        ZSrc_Gain(ZSrcHero[0], 0.0f);
        if (ZSrcHero[0] != 0 && alIsSource(ZSrcHero[0])) alSourceStop(ZSrcHero[0]);
        return;
      }
      s = Rand2F(0.7f, 0.8f, 10);
      break;
  }
  ZSrc_Pitch(ZSrcHero[0], 0.4f + 0.6f * s);
}

void ZSrcHero_SetVolSpe() {
  t_Car& car = Rulo[Rulo_Player];
  const int gear = car.n[3];
  if (gear == 0)
    spe_ClimbGainMotorSnd_Piv = spe_GainMotorSnd_Stop;
  else if ((gear == 2 || gear == 3) && car.isUporGear())
    spe_ClimbGainMotorSnd_Piv = spe_GainMotorSnd_Upor;
  else
    spe_ClimbGainMotorSnd_Piv = spe_GainMotorSnd_Norm;
  zn::Climbf(spe_ClimbGainMotorSnd_Now, zn::FrT(kGainPerMs), spe_ClimbGainMotorSnd_Piv, 0.0001f);
  ZSrc_Gain(ZSrcHero[0], spe_ClimbGainMotorSnd_Now);
}

// Changes the target alone; the applied gain moves at the next ZSrcHero_SetVolSpe, which picks its
// own target again.
void ZSrcHero_SetVolZeroGear() { spe_ClimbGainMotorSnd_Piv = spe_GainMotorSnd_Stop; }

void ZSrcHero_SetMotor() {
  if (NotSound()) return;
  const unsigned s = ZSrcHero[0];
  // The reset must come first, as OpenAL refuses a new buffer on a playing source. It also puts
  // the gain back to 1, so ZSrcHero_SetVolSpe has to follow it.
  ZSrc_Reset(s);
  ZSrcHero_SetVolSpe();
  const t_Car& car = Rulo[Rulo_Player];
  int buf;
  switch (car.n[3]) {
    case 1:
      buf = car.n[4] == 2 ? 27 : 28;
      break;
    case 2:
    case 3:
    case 4:
      buf = 29;
      break;
    default:
      if (ZeroGearSilent()) return;
      ZSrcHero_SetVolZeroGear();
      buf = 29;
      break;
  }
  ZSrc_SetBuf(s, 0, buf);
  ZSrcHero_MotorPitch();
  ZSrc_LoopFlag(s, 1);
  if (s != 0 && alIsSource(s)) alSourcePlay(s);
}

void SetListener(const float* pos, const float* vel, const float* at, const float* up) {
  if (pContext == nullptr) return;
  // AL_ORIENTATION reads both vectors from one array of six floats, at before up.
  for (int i = 0; i < 3; ++i) {
    ListenerOri[i] = at[i];
    ListenerOri[3 + i] = up[i];
  }
  alListenerfv(AL_POSITION, pos);
  alListenerfv(AL_VELOCITY, vel);
  alListenerfv(AL_ORIENTATION, ListenerOri);
}

void SetListenerV(mV3 pos, mV3 vel, mV3 at, mV3 up) {
  const float p[3] = {pos.x, pos.y, pos.z};
  const float v[3] = {vel.x, vel.y, vel.z};
  const float a[3] = {at.x, at.y, at.z};
  const float u[3] = {up.x, up.y, up.z};
  SetListener(p, v, a, u);
}

void SetListenerToZero() { SetListener(ListenerPos0, ListenerVel0, ListenerOriAt0, ListenerOriUp0); }

void SetListenerToHero() {
  if (NotSound()) return;
  const Hero_vars& h = HeroV[1];
  SetListenerV(h.pos, h.vel * Fgr_VelPerSecond, h.look, mV3(0, 1, 0));
}
