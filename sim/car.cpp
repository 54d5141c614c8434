// The vehicle drive model: loading, the drive step, limiters and steering.
#include "sim/car.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/ikmd.h"
#include "app/keys.h"
#include "app/resources.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/screen.h"
#include "world/arena.h"
#include "world/fgr.h"

namespace {
// Carries one vehicle through a frame: commands and slope change its speed, caps and gear rules
// correct it, and the distance to travel comes out. Move_TeorProbeg is the entry; it hands the
// pedals to GazovkaKmdPlus, coasts through non_gaz_tormoz when no command was taken, then applies
// turning loss, limiter and downshift. Steering is a separate pass: PovorotGetZna moves the shared
// RulSysRotNow toward a target and leaves a direction code in Povorot and a rate in nf_PovorotZna.
// The turning loss and PovorotUseZnaOnFgr read those two slots.
const int kIntKlv = tCar::n_Last + 1;
const int kFloKlv = tCar::nf_Last + 1;
float FrTp(float x) { return FrT(x, 0); }
}  // namespace

float RulSysRotNow = 0;
float RulSysRot_Upor = 120.0f;
float RulSysRotHaf = 1.0f;
float RulSysRotPrib = 0.25f;
float ski1_tormozBadMnj = 0.4f, ski1_tormozMidMnj = 0.7f;

// The empty parentheses zero both arrays, so a fresh vehicle has status 0, gear 0 and speed 0.
t_Car::t_Car()
    : n(new int[kIntKlv]()), nf(new float[kFloKlv]()), OgranichMode(0), OgranichMax(0),
      OgranichMin(0) {}

t_Car::~t_Car() {
  delete[] n;
  delete[] nf;
}

int t_Car::LoadFromTxt(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line;
  StreamReadLine(in, line);
  int read = 0;
  for (; read < kIntKlv + kFloKlv && StreamReadLine(in, line); ++read) {
    // Values 0 to 45 go to n and 46 to 98 to nf; value 47, for example, becomes nf[1], the speed.
    if (read < kIntKlv)
      n[read] = std::atoi(line.c_str());
    else
      nf[read - kIntKlv] = static_cast<float>(std::atof(line.c_str()));
  }
  if (read < kIntKlv + kFloKlv) {
    LogInfo("\n t_Car::LoadFromTxt: %s holds %d of 99 values\n", path, read);
    return 0;
  }
  n[tCar::Status] = 1;
  return 1;
}

void t_Car::CopyTo(t_Car& dst) const {
  // memcpy must not be given overlapping ranges, so copying a record onto itself does nothing.
  if (&dst == this) return;
  std::memcpy(dst.n, n, sizeof(int) * kIntKlv);
  std::memcpy(dst.nf, nf, sizeof(float) * kFloKlv);
}

// ---- drive step

int t_Car::Move_TeorProbeg(float& out, float slope) {
  float& speed = nf[tCar::nf_Speed1];
  // Without support a ground vehicle does not read the pedals and loses 0.000001 of speed per ms.
  // The limiter, stop rule and downshift still run, so the gear can change here too.
  if (n[tCar::OporaType] == 0 && n[tCar::OnLandType] <= 0) {
    speed -= FrTp(0.000001f);
    Speed_OgranichSbor();
    TryToZeroStop(0);
    out = FrTp(speed);
    CheckGearDown();
    return 0;
  }
  if (GazovkaKmdPlus(slope) == 0) {
    n[tCar::MotorMode] = 0;
    non_gaz_tormoz(slope);
  }
  // For a ground vehicle a setting of 2 still costs the single loss; the doubled one needs a
  // nonzero OporaType.
  const int pov = org2n[org2::Car_PovMinusSpeed];
  if (n[tCar::OporaType] == 0) {
    if (pov > 0) PovZnaToSpeed();
  } else if (pov == 1) {
    PovZnaToSpeed();
  } else if (pov == 2) {
    PovZnaToSpeed_2();
  }
  // These follow the last speed change: the limiter may pull the speed under a gear's minimum, and
  // the downshift and the distance must see that final value.
  Speed_OgranichSbor();
  CheckGearDown();
  out = FrTp(speed);
  const int g = n[tCar::MoveMode];
  if (g == 4) return 2;
  if (g >= 1 && g <= 3) return 1;
  return -2;
}

int t_Car::GazovkaKmdPlus(float slope) {
  n[tCar::MotorMode] = 1;
  int& gear = n[tCar::MoveMode];
  float& speed = nf[tCar::nf_Speed1];
  // Codes 1, 2 and 3 start, continue and end a pedal action. Gas is asked first and returns on all
  // three, so the brake is read only when gas gives none of them.
  switch (Kmd_OuterToggle(HeroV[1].kmdGaz, n[tCar::ForwPush])) {
    case 1: {
      if (gear == 4) {
        n[tCar::TormozMode] = 4;
      } else if (gear == 0) {
        gear = 1;
      } else if (gear >= 1 && gear <= 3) {
        // Gears rise on code 1, not while the pedal is held. Gear 3 needs rangMotor above 1; gear
        // 2 needs no rank, but its kick does. With ski1_now = 4 the kick is 0.002.
        int bonus = 0;
        if (speed > nf[tCar::nf_G3_MinSpeed]) {
          if (HeroV[1].rangMotor > 1) {
            gear = 3;
            bonus = 1;
          }
        } else if (speed > nf[tCar::nf_G2_MinSpeed]) {
          gear = 2;
          bonus = HeroV[1].rangMotor > 0;
        }
        if (bonus && ski1_now != 0) speed += ski1_now * 0.0005f;
      }
      return 1;
    }
    case 2:
      // Mode 4 outlasts the stop: in gear 0 tormoz returns at once, so held gas cannot drive off
      // after braking from reverse until code 3 clears the mode and a new press sets gear 1.
      if (n[tCar::TormozMode] == 4)
        tormoz(slope);
      else if (gear >= 1 && gear <= 4)
        gaz(slope);
      return 1;
    case 3:
      n[tCar::TormozMode] = 0;
      return 1;
    default:
      break;
  }
  switch (Kmd_OuterToggle(HeroV[1].kmdTormoz, n[tCar::BackPush])) {
    case 1:
      if (gear == 0) {
        gear = 4;
        gaz(slope);
      } else if (gear >= 1 && gear <= 3) {
        // This mode also stays set at standstill, so a held brake does not slip into reverse; that
        // takes a new press in gear 0.
        n[tCar::TormozMode] = 1;
        tormoz(slope);
      }
      return 1;
    case 2:
      if (n[tCar::TormozMode] > 0)
        tormoz(slope);
      else if (gear == 4)
        gaz(slope);
      return 1;
    case 3:
      n[tCar::TormozMode] = 0;
      return 1;
    default:
      break;
  }
  // Auto gas counts as a command, which keeps the forward gears from coasting. Reverse is left out
  // and still slows down by itself.
  if (org2n[org2::Car_AutoGaz] > 0 && Glob_BlokAutoGaz == 0 && gear != 4) {
    if (gear >= 1 && gear <= 3) gaz(slope);
    return 1;
  }
  return 0;
}

void t_Car::gaz(float slope) {
  float& speed = nf[tCar::nf_Speed1];
  // The cap depends on the gear, which may have changed in this same frame, so it is refreshed
  // before the test below.
  GetMaxSpeed();
  if (n[tCar::OporaType] == 1) {
    const float a = FrTp(AirGazGearResult());
    // With Car_PovMinusSpeed on, Move_TeorProbeg charges for turning later, so the halving in
    // gazAir_PribDelim is skipped, and the turbo factor with it.
    speed += org2n[org2::Car_PovMinusSpeed] > 0 ? a : gazAir_PribDelim(a);
    speed -= SklonFaktorToSpeed_Air(slope);
  } else {
    speed += FrTp(LandGazGearResult());
    speed -= SklonFaktorToSpeed(slope);
  }
  // Pulling away must gain at least nf_FloAsZero in one frame; a smaller step from 0 is wiped here
  // together with the gear.
  TryToZeroStop(0);
  if (speed > nf[tCar::nf_GeneralMaxSpeed]) {
    speed = nf[tCar::nf_GeneralMaxSpeed];
    n[tCar::MotorMode] = 11;
  }
}

void t_Car::tormoz(float slope) {
  const int gear = n[tCar::MoveMode];
  if (gear == 0) return;
  float& speed = nf[tCar::nf_Speed1];
  const float before = speed;
  if (n[tCar::OporaType] == 1) {
    if (speed > 0.002f) {
      float d = FrTp(AirTormozGearResult());
      // Brake strength by ski1_now: 0.4 of the table value up to 1, 0.7 from 2 to 4, the full
      // value from 5.
      if (ski1_now <= 1)
        d *= ski1_tormozBadMnj;
      else if (ski1_now <= 4)
        d *= ski1_tormozMidMnj;
      speed -= d;
    } else {
      speed = -1;
    }
    speed -= SklonFaktorToSpeed_Air(slope);
  }
  if (speed < nf[tCar::nf_G2_MinSpeed])
    n[tCar::MoveMode] = 1;
  else if (speed < nf[tCar::nf_G3_MinSpeed])
    n[tCar::MoveMode] = 2;
  TryToZeroStop(0);
  if (speed > before) speed = before;
}

void t_Car::non_gaz_tormoz(float slope) {
  const int gear = n[tCar::MoveMode];
  if (gear == 0) return;
  GetMaxSpeed();
  float d, t;
  if (n[tCar::OporaType] == 0) {
    const int land = n[tCar::OnLandType];
    // Land types 1 to 3 pick nf[38] to nf[40]. Another type gives 1.0 per ms, far above driving
    // speeds, so the vehicle stops within the frame.
    d = land >= 1 && land <= 3 ? nf[tCar::nf_SpadNorm + land - 1] : 1.0f;
    t = 7;
  } else {
    d = nf[tCar::nf_SpadNorm];
    t = 9;
  }
  // For OporaType 1 in a forward gear, slope -12 coasts with nf_SpadToSklon, slope 0 with
  // nf_SpadNorm, and slope 12 loses nothing, so it rolls on. Reverse mirrors the signs.
  float step = 0;
  int apply = 1;
  if (gear == 4) {
    if (slope > t)
      step = nf[tCar::nf_SpadToSklon];
    else if (slope > -t)
      step = d;
    else
      apply = 0;
  } else {
    if (slope < -t)
      step = nf[tCar::nf_SpadToSklon];
    else if (slope < t)
      step = d;
    else
      apply = 0;
  }
  float& speed = nf[tCar::nf_Speed1];
  if (apply) {
    if (speed > 0.002f)
      speed -= FrTp(step);
    else
      speed = -1;
  }
  TryToZeroStop(0);
}

float t_Car::AirGazGearResult() const {
  const int g = n[tCar::MoveMode];
  // The four gear slots must stay consecutive: gear 4 reads nf[14 + 3], the reverse gas.
  return g >= 1 && g <= 4 ? nf[tCar::nf_G1_Gaz + g - 1] : 0;
}

float t_Car::LandGazGearResult() const {
  const int g = n[tCar::MoveMode];
  if (g < 1 || g > 4) return 0;
  switch (n[tCar::OnLandType]) {
    case 1: return nf[tCar::nf_G1_Gaz + g - 1];
    case 2: return nf[tCar::nf_G1_GazDirt + g - 1];
    case 3: return nf[tCar::nf_G1_GazSlide + g - 1];
    default: return 0;
  }
}

float t_Car::AirTormozGearResult() const {
  const int g = n[tCar::MoveMode];
  return g >= 1 && g <= 4 ? nf[tCar::nf_G1_Tormoz + g - 1] : 0;
}

float t_Car::gazAir_PribDelim(float a) const {
  // Turning is tested first, so a turning vehicle gets half gas even with the turbo medal.
  if (n[tCar::Povorot] > 0 && n[tCar::MoveMode] > 0) return a * 0.5f;
  if (org2n[org2::Medal_Turbo] != 0) return ArenV[1].AntiOn ? a * 0.8f : a * 1.3f;
  return a;
}

float t_Car::SklonFaktorToSpeed(float slope) {
  const int g = n[tCar::MoveMode];
  if (!((g == 4 && slope > 7.9f) || (g >= 1 && g <= 3 && slope < -7.9f))) return 0;
  // Forward at slope -16 this gives 16 / 8 * 0.7 / 100000 = 0.000014 per ms, or 0.000224 in a 16
  // ms frame.
  const float l = std::fabs(slope / 8 * GetVes() / 100000);
  nf[tCar::nf_SklonZna] = l;
  n[tCar::MotorMode] = 2;
  return FrTp(l);
}

float t_Car::SklonFaktorToSpeed_Air(float slope) {
  const int g = n[tCar::MoveMode];
  if (!((g == 4 && slope > 10) || (g >= 1 && g <= 3 && slope < -6))) return 0;
  n[tCar::MotorMode] = 2;
  if (g == 1) return 0;
  // Gear 3's gas is taken off the slope loss, and the floor keeps the result positive; otherwise a
  // mild slope would add speed when subtracted.
  float l = std::fabs(slope / 8 * GetVes() / 100000) - nf[tCar::nf_G3_Gaz];
  if (l < 0.000002f) l = 0.000002f;
  nf[tCar::nf_SklonZna] = l;
  return FrTp(l);
}

void t_Car::PovZnaToSpeed() {
  float& speed = nf[tCar::nf_Speed1];
  if (n[tCar::Povorot] <= 0 || n[tCar::MoveMode] <= 0 || speed < 0.0082f) return;
  if (!(nf[tCar::nf_G3_MaxSpeed] > 0)) return;
  // At full lock nf_PovorotZna is 0.12, so at half of gear 3's top speed the loss is 0.12 * 0.5 *
  // 80 = 4.8 times nf_SpadDirt per ms. The floor below keeps turning alone from stopping the
  // vehicle.
  speed -= FrTp(nf[tCar::nf_PovorotZna] * (speed / nf[tCar::nf_G3_MaxSpeed]) *
                (nf[tCar::nf_SpadDirt] * 80));
  if (speed < 0.008f) speed = 0.008f;
}

void t_Car::PovZnaToSpeed_2() {
  float& speed = nf[tCar::nf_Speed1];
  if (n[tCar::Povorot] <= 0 || n[tCar::MoveMode] <= 0 || speed < 0.0081f) return;
  if (!(nf[tCar::nf_G3_MaxSpeed] > 0)) return;
  speed -= 2 * FrTp(nf[tCar::nf_PovorotZna] * (speed / nf[tCar::nf_G3_MaxSpeed]) *
                    (nf[tCar::nf_SpadDirt] * 80));
  if (speed < 0.0081f) speed = 0.0081f;
}

// ---- limiters and gears

void t_Car::GetMaxSpeed() {
  const int g = n[tCar::MoveMode];
  nf[tCar::nf_GeneralMaxSpeed] = g >= 1 && g <= 4 ? nf[tCar::nf_G1_MaxSpeed + g - 1] : 0;
}

void t_Car::CheckGearDown() {
  int& g = n[tCar::MoveMode];
  const float speed = nf[tCar::nf_Speed1];
  // One gear per call: from gear 3 at a crawl the first call gives 2 and the next gives 1.
  if (g == 2 && speed < nf[tCar::nf_G2_MinSpeed])
    g = 1;
  else if (g == 3 && speed < nf[tCar::nf_G3_MinSpeed])
    g = 2;
}

void t_Car::TryToZeroStop(int force) {
  if (force != 0 || nf[tCar::nf_Speed1] < nf[tCar::nf_FloAsZero]) {
    nf[tCar::nf_Speed1] = 0;
    n[tCar::MotorMode] = 0;
    n[tCar::MoveMode] = 0;
  }
}

void t_Car::TryToLimit1() {
  float& speed = nf[tCar::nf_Speed1];
  const float cap = nf[tCar::nf_G2_MaxSpeed] / 2;
  if (speed <= cap) return;
  // Far above the cap the speed eases down at gear 2's brake rate; within 0.001 it snaps. With a
  // cap of 0.02, 0.03 brakes and 0.0205 becomes 0.02.
  if (speed > cap + 0.001f)
    speed -= FrTp(nf[tCar::nf_G2_Tormoz]);
  else
    speed = cap;
}

void t_Car::TryToLimit3() {
  const float cap = nf[tCar::nf_G3_MaxSpeed] / 2;
  if (nf[tCar::nf_Speed1] > cap) nf[tCar::nf_Speed1] = cap;
}

void t_Car::SetSpeed_1Gear() {
  if (nf[tCar::nf_Speed1] > nf[tCar::nf_G1_MaxSpeed])
    nf[tCar::nf_Speed1] = nf[tCar::nf_G1_MaxSpeed];
}

void t_Car::Speed_OgranichSbor() {
  float& speed = nf[tCar::nf_Speed1];
  switch (OgranichMode) {
    case 1:
      if (speed > OgranichMax) speed = OgranichMax;
      break;
    case 2:
      if (speed < OgranichMin)
        speed = OgranichMin;
      else if (speed > OgranichMax)
        speed = OgranichMax;
      break;
    case 3:
      if (speed < OgranichMin) speed = OgranichMin;
      break;
    default:
      break;
  }
}

// ---- queries

int t_Car::isUporGear() const {
  const int g = n[tCar::MoveMode];
  if (g < 1 || g > 3) return 0;
  // nf[9 + g] is gear g's top speed, slots 10 to 12. The margin of two gear 1 gas steps reports
  // the limit slightly early.
  return nf[tCar::nf_Speed1] > nf[9 + g] - 2 * nf[tCar::nf_G1_Gaz] ? 1 : 0;
}

int t_Car::SpeedHotForMotor0() const {
  const float s = nf[tCar::nf_Speed1];
  if (s > nf[tCar::nf_G2_MaxSpeed] / 1.4f) return 2;
  if (s > nf[tCar::nf_G2_MaxSpeed] / 1.8f) return 1;
  return 0;
}
int t_Car::SpeedHotForMotor2() const {
  return nf[tCar::nf_Speed1] > nf[tCar::nf_G3_MaxSpeed] / 2.75f ? 1 : 0;
}
int t_Car::SpeedHotForMotor3() const {
  return nf[tCar::nf_Speed1] > nf[tCar::nf_G3_MaxSpeed] / 1.35f ? 1 : 0;
}
int t_Car::SpeedSlow() const {
  return nf[tCar::nf_Speed1] < nf[tCar::nf_G1_MaxSpeed] / 2 ? 1 : 0;
}

// ---- steering

void t_Car::PovorotGetZna(int left, int right, int softLeft, int softRight, int modifier) {
  n[tCar::Povorot] = 0;
  nf[tCar::nf_PovorotZna] = 0;
  int has = 1;
  float target = 0;
  // Left wins over right, and hard over soft. Soft steering aims at 120 / 2.1, about 57, which
  // stays under the half-lock mark of 60 in PovorotGetZna_setPov1234 and so keeps the mild codes 3
  // and 4.
  if (left)
    target = -RulSysRot_Upor;
  else if (right)
    target = RulSysRot_Upor;
  else if (softLeft)
    target = RulSysRot_Upor / -2.1f;
  else if (softRight)
    target = RulSysRot_Upor / 2.1f;
  else
    has = 0;
  if (org2n[org2::HeroFreeLook] == 0 && org2n[org2::Car_MouseTurn] > 0) {
    if (org2n[org2::HeroTurnCamera] != 0) org2n[org2::HeroTurnCamera] = 1;
    if (HeroMotor_MouseTurnMidlZonHalf <= 4) HeroMotor_MouseTurnMidlZonHalf = 5;
    const int cx = Ekran.CentrX;
    const int z = HeroMotor_MouseTurnMidlZonHalf;
    const int dx = gMX - cx;
    // Outside the middle zone the mouse replaces the key target; inside it the keys stand.
    // Requiring cx > z keeps span positive. With cx = 405, z = 5 and dx = 205 the target is 200 /
    // 400 * 120 = 60.
    if ((dx > z || dx < -z) && cx > z) {
      const float span = static_cast<float>(cx - z);
      target = dx > 0 ? (dx - z) / span * RulSysRot_Upor : (dx + z) / span * RulSysRot_Upor;
      has = 1;
    }
  }
  if (has)
    PovorotGetZna_toRes(target, modifier);
  else
    PovorotGetZna_Vwravn();
}

void t_Car::PovorotGetZna_toRes(float target, int modifier) {
  if (target < -RulSysRot_Upor) target = -RulSysRot_Upor;
  if (target > RulSysRot_Upor) target = RulSysRot_Upor;
  if (Rulo[Rulo_Player].n[tCar::MoveMode] == 3) target *= 0.6f;
  if (modifier) target *= 0.8f;
  // The wheel moves 0.25 per ms, so centre to full lock takes 480 ms.
  zn::Climb2(RulSysRotNow, FrTp(RulSysRotPrib), target, RulSysRotHaf);
  PovorotGetZna_setPov1234();
  nf[tCar::nf_PovorotZna] = std::fabs(RulSysRotNow) / 1000;
}

void t_Car::PovorotGetZna_Vwravn() {
  zn::Climb2(RulSysRotNow, FrTp(RulSysRotPrib), 0, RulSysRotHaf);
  // The exact comparison relies on Climb2 snapping onto its target once within RulSysRotHaf.
  if (RulSysRotNow == 0) {
    n[tCar::Povorot] = 0;
    return;
  }
  PovorotGetZna_setPov1234();
  nf[tCar::nf_PovorotZna] = std::fabs(RulSysRotNow) / 1000;
}

void t_Car::PovorotGetZna_setPov1234() {
  // Codes 1 and 2 are sharp left and right, 3 and 4 mild; exactly half lock, 60, still counts as
  // mild.
  if (std::fabs(RulSysRotNow) > RulSysRot_Upor / 2)
    n[tCar::Povorot] = RulSysRotNow < 0 ? 1 : 2;
  else
    n[tCar::Povorot] = RulSysRotNow < 0 ? 3 : 4;
}

void t_Car::PovorotUseZnaOnFgr(t_Fgr* fgr) {
  if (fgr == nullptr) return;
  const float a = FrTp(nf[tCar::nf_PovorotZna]);
  switch (n[tCar::Povorot]) {
    case 1: case 3: fgr->RotY_Left(a); break;
    case 2: case 4: fgr->RotY_Right(a); break;
    default: break;
  }
}

float Koleso_UgForMetr_Spe(float r) {
  int sides;
  float c;
  if (r > 7.99f) {
    sides = 128;
    c = 0.998795f;
  } else if (r > 2.99f) {
    sides = 64;
    c = 0.99518f;
  } else if (r > 0.99f) {
    sides = 48;
    c = 0.99144f;
  } else {
    sides = 32;
    c = 0.9808f;
  }
  // Treats the wheel as a polygon: c is the cosine of one side's angle and s that side's length by
  // the law of cosines. For r = 1, 48 sides of 7.5 degrees and about 0.131 long give some 57.3
  // degrees per unit.
  const float s = std::sqrt(2 * r * r - 2 * r * r * c);
  // A zero radius gives a zero side; returning 0 avoids the division.
  if (!(s > 0)) return 0;
  return 360.0f / sides / s;
}
