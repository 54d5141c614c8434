// Particle effects: creators, per-pool updaters and the per-code updaters.
#include <cmath>

#include "app/globals.h"
#include "foundation/clock.h"
#include "foundation/geom.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/light.h"
#include "scene/scene.h"
#include "world/world.h"

// Runs particle effects in the pools of MuS.Spr. A creator takes a slot, fills it and stamps it
// with a stage code; the pool updaters walk the live slots and pick the per-code updater by that
// stage, which moves and fades the particle and clears on when it ends. A new stage therefore
// needs both a creator and a case in the dispatch. Several updaters also add lights and ground
// spots, which go into two bounded arrays counted by these variables; the code here only raises
// the counters.
int NowIn_masSvetik = 0, NowIn_masLandSvetik = 0;

namespace {
inline int frameMs() { return gFrameTime; }

// A vector shorter than 0.000001 comes back as zero instead of being divided, so a creator given
// no direction still works and is left with the jitter alone.
inline mV3 unitOr0(mV3 v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (l < 0.000001f) return mV3(0, 0, 0);
  return v * (1.0f / l);
}
// The three numbers are drawn in one declaration, which fixes their order as z, y, x; drawn as
// constructor arguments their order would be unspecified. The result is not brought back to unit
// length.
inline mV3 jitter(mV3 v, float lo, float hi, int n) {
  const float jz = Rand2F(lo, hi, n), jy = Rand2F(lo, hi, n), jx = Rand2F(lo, hi, n);
  return mV3(v.x + jx, v.y + jy, v.z + jz);
}
inline float clampF(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int poolOk(int pool) { return pool >= 0 && pool < Sbor_AllMultiSprSingle::PoolKlv; }

// Ground under the particle within reach; y of the ground in h.
inline int ground(float& h, const PersonParticleSvo* p, float reach) {
  return Land_Wld::OtrezY_PereAnBase(h, mV3(p->x, p->y, p->z), reach);
}

// Calls f for the slots in use, except those in stage skip. The walk goes by index over the live
// array, so a particle that f creates in the same pool can land in a later slot and be visited in
// the same pass.
template <typename F>
void eachLive(int pool, short skip, F f) {
  if (!poolOk(pool)) return;
  MultiSpr_& s = MuS.Spr[pool];
  for (int i = 0; i < s.count; ++i) {
    PersonParticleSvo* p = &s.p[i];
    if (p->on == 0 || p->stage == skip) continue;
    f(p);
  }
}

// A fresh particle with the given state and stage.
PersonParticleSvo* take(int pool, unsigned char on, short stage) {
  PersonParticleSvo* p = MuS_Proc::_GetPointerFreeParticle(pool, 1);
  if (p == nullptr) return nullptr;
  // Slots are reused, so the old contents are cleared before the new state goes in. Fields that a
  // creator does not set keep what Reset gives them.
  p->Reset();
  p->on = on;
  p->stage = stage;
  return p;
}
// Turns a slot pointer into its index in the pool; the answer is 0 for null as well as for the
// first slot.
int indexOf(int pool, const PersonParticleSvo* p) {
  return p == nullptr ? 0 : static_cast<int>(p - MuS.Spr[pool].p);
}
}  // namespace

PersonParticleSvo* MuS_Proc::_GetPointerFreeParticle(int pool, int search) {
  if (!poolOk(pool)) return nullptr;
  MultiSpr_& s = MuS.Spr[pool];
  if (s.p == nullptr) return nullptr;
  return &s.p[s.NextFreeParticleLoop(search)];
}

// ---- Pool updaters --------------------------------------------------------

void MuS_Proc::Upd_Sparks(int pool) {
  // No creator here sets stage -32768, so it serves as "skip nothing". Stages 1001 to 1003 are
  // sent to UpdSprkCircle here because GeneralStadiSbor has no case for them.
  eachLive(pool, -32768, [pool](PersonParticleSvo* p) {
    if (p->stage >= 1001 && p->stage <= 1003) {
      UpdSprkCircle(p);
    } else {
      GeneralStadiSbor(pool, p);
    }
  });
}
void MuS_Proc::Upd_Dust(int pool) {
  // The skipped stage 3000 has no case in GeneralStadiSbor either; the same holds for 4000, 5000
  // and 6000 in the next three updaters.
  eachLive(pool, 3000, [pool](PersonParticleSvo* p) { GeneralStadiSbor(pool, p); });
}
void MuS_Proc::Upd_Smoke(int pool) {
  eachLive(pool, 4000, [pool](PersonParticleSvo* p) { GeneralStadiSbor(pool, p); });
}
void MuS_Proc::Upd_Medals(int pool) {
  eachLive(pool, 5000, [pool](PersonParticleSvo* p) { GeneralStadiSbor(pool, p); });
}
void MuS_Proc::Upd_ExplsnX(int pool) {
  eachLive(pool, 6000, [pool](PersonParticleSvo* p) { GeneralStadiSbor(pool, p); });
}

// Runs at most one updater, chosen by the stage. Stages without a case, such as the 0 and -1 of
// the auras, are neither moved nor aged here, so no updater in this dispatch ends them.
void MuS_Proc::GeneralStadiSbor(int, PersonParticleSvo* p) {
  if (p == nullptr) return;
  switch (p->stage) {
    case 201: UpdFlashLine(p); break;
    case 202: Upd_BoomExplsn(p); break;
    case 219: UpdFrom16(p); break;
    case 220: Upd_Smoke220(p); break;
    case 221: Upd_Smoke221(p); break;
    case 230: Upd_Smoke230(p); break;
    case 231: Upd_Smoke231(p); break;
    case 300: case 301: case 302: UpdCircleStadi(p); break;
    case 400: UpdSnowStadi(p); break;
    case 401: UpdSnow1(p); break;
    case 1010: case 1011: UpdCentrKubSignal(p); break;
    case 1101:
      // Both stages move in the same way and share one age, so the change at 350 alters nothing
      // but the code.
      if (p->age > 350) p->stage = 1102;
      UpdRayBoom1(p);
      break;
    case 1102: UpdRayBoom1(p); break;
    case 1110: case 1111: UpdCentrBoom1(p); break;
    default: break;
  }
}

// ---- Per-code updaters ----------------------------------------------------

void MuS_Proc::UpdFlashLine(PersonParticleSvo* p) {
  p->y -= zn::FrT(p->rise);
  const float d = p->value / 20.0f;
  float along = 0, carry = 0;
  for (int k = 0; k < 20; ++k) {
    const float e = Rand2F(d / 2, d, 10);
    // The carry puts back what the last random step fell short of d, so errors do not add up and
    // spot n lies in the second half of segment n. With value 40, d is 2; steps of 1.5 and 1 put
    // the spots at 1.5 and 3, and the last one cannot pass the end.
    along += e + carry;
    carry = d - e;
    const mV3 at(p->x + p->dx * along, p->y + p->dy * along, p->z + p->dz * along);
    const int col = Rand2(0, 2);
    _Create_Aura1_OneFrame_(2, at, Rand2F(0.15f, 0.25f, 10), col, 1, p->r, p->g, p->b,
                            Rand2F(0.3f, 0.4f, 20));
  }
  p->age += frameMs();
  if (p->age > 680) p->on = 0;
}

void MuS_Proc::Upd_BoomExplsn(PersonParticleSvo* p) {
  const float a = zn::FrT(p->rise);
  // The climb comes in steps: none up to age 280, then the plain rate, and double the rate after
  // 510. Age is raised at the end, so these tests see the age before this frame.
  if (p->age > 510) {
    p->y += 2 * a;
  } else if (p->age > 280) {
    p->y += a;
  }
  p->MoveXYZ1(zn::FrT(p->speed));
  p->a -= zn::FrT(0.0009f);
  // The floor keeps the particle faintly visible, so it is age and not alpha that ends it.
  if (p->a < 0.05f) p->a = 0.05f;
  if (p->age > 350 && p->age < 720) {
    p->col = static_cast<unsigned char>(Rand2(0, 3));
    p->row = static_cast<unsigned char>(Rand2(0, 3));
  }
  p->age += frameMs();
  if (p->age > 850) p->on = 0;
}

// Plays two rows of an eight-column sheet, 16 pictures in all: column 7 is followed by column 0 of
// the next row, and step counts the finished rows. A start in row 2 shows rows 2 and 3; row 7
// wraps to 0.
void MuS_Proc::UpdFrom16(PersonParticleSvo* p) {
  if (p->age > 30) {
    // The excess over 30 is dropped, so one call moves on by one picture at most, however long the
    // frame was.
    p->age = 0;
    ++p->col;
    if (p->col > 7) {
      p->col = 0;
      ++p->step;
      p->row = static_cast<unsigned char>(p->row >= 7 ? 0 : p->row + 1);
      if (p->step >= 2) {
        p->on = 0;
        return;
      }
    }
  }
  p->age += frameMs();
  Add_SvetBallPos(mV3(p->x, p->y, p->z), 110, 0.9f, 0.7f, 0.5f, 0.8f, 0.8f, 0.8f);
}

namespace {
void smokeDrift(PersonParticleSvo* p, int rowLo, int rowHi) {
  // Age counts down here, unlike in most of the other updaters: _Create_Smoke stores the remaining
  // life in it.
  p->age -= frameMs();
  if (p->age <= 0) {
    p->on = 0;
    return;
  }
  const float c = zn::FrT(p->rise);
  p->y += c;
  p->x += Rand2F(-c / 2, c / 2, 10);
  p->z += Rand2F(-c / 2, c / 2, 10);
  // The upper bound works from the first update on: smoke created with alpha 0.8 drops to 0.5 at
  // once.
  p->a = clampF(p->a - zn::FrT(p->value), 0.05f, 0.5f);
  if (Rand2(1, 5) <= 3) p->col = static_cast<unsigned char>(Rand2(0, 3));
  if (Rand2(1, 5) <= 2) p->row = static_cast<unsigned char>(Rand2(rowLo, rowHi));
}
// Counts age down like smokeDrift, but flies along the particle's direction instead of swaying at
// random.
void smokeFly(PersonParticleSvo* p, int rowLo, int rowHi) {
  p->age -= frameMs();
  if (p->age <= 0) {
    p->on = 0;
    return;
  }
  p->y += zn::FrT(p->rise);
  p->MoveXYZ1(zn::FrT(p->speed));
  // With a speedLimit of at least 0.05, a negative speedChange slows the smoke to 0.05 but never
  // stops it or turns it back.
  p->speed = clampF(p->speed + zn::FrT(p->speedChange), 0.05f, p->speedLimit);
  p->a = clampF(p->a - zn::FrT(p->value), 0.1f, 0.5f);
  if (Rand2(1, 5) <= 4) p->col = static_cast<unsigned char>(Rand2(0, 3));
  if (Rand2(1, 5) <= 3) p->row = static_cast<unsigned char>(Rand2(rowLo, rowHi));
}
}  // namespace

// Codes 220 and 230 drift, 221 and 231 fly. Within each pair the difference is the sheet rows: 2
// to 3 for the 22x codes and 0 to 1 for the 23x codes.
void MuS_Proc::Upd_Smoke220(PersonParticleSvo* p) { smokeDrift(p, 2, 3); }
void MuS_Proc::Upd_Smoke230(PersonParticleSvo* p) { smokeDrift(p, 0, 1); }
void MuS_Proc::Upd_Smoke221(PersonParticleSvo* p) { smokeFly(p, 2, 3); }
void MuS_Proc::Upd_Smoke231(PersonParticleSvo* p) { smokeFly(p, 0, 1); }

// Two sequences run side by side: step picks the picture and stage picks the motion, and both read
// the same age. Age starts again at 0 on entering 301 and 302, so with ordinary frames step 2
// lasts through stage 301 and step 3 comes at 540 within stage 302.
void MuS_Proc::UpdCircleStadi(PersonParticleSvo* p) {
  p->age += frameMs();
  p->MoveXZ1(zn::FrT(p->speed));
  // Step 100 marks the companion particle from _Create_KubSigFree, which flickers at random and
  // ends at 1296 instead of going through the eight steps.
  if (p->step == 100) {
    p->col = static_cast<unsigned char>(Rand2(0, 2));
    if (p->age >= 1296) {
      p->on = 0;
      return;
    }
  } else {
    static const int kLimit[8] = {180, 360, 540, 720, 900, 1080, 1260, 1400};
    static const unsigned char kCol[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    const int st = p->step < 0 ? 0 : (p->step > 7 ? 7 : p->step);
    p->col = kCol[st];
    if (p->age > kLimit[st]) {
      if (st == 7) {
        p->on = 0;
        return;
      }
      // Steps 0 to 3 show the four columns of the start row and steps 4 to 7 those of the next, so
      // the row moves on once, halfway.
      if (st == 3) ++p->row;
      p->step = static_cast<short>(st + 1);
      p->col = kCol[st + 1];
    }
  }
  // Stage 300 spreads level, 301 also climbs, and 302 climbs at twice the rate while its size is
  // changed.
  if (p->stage == 300) {
    if (p->age > 400) {
      p->stage = 301;
      p->age = 0;
    }
  } else if (p->stage == 301) {
    p->y += zn::FrT(p->rise);
    if (p->age > 400) {
      p->stage = 302;
      p->age = 0;
      p->rise *= 2;
    }
  } else {
    p->y += zn::FrT(p->rise);
    p->SetGabar(zn::fClimbf(p->size, zn::FrT(0.007f), 0.1f, 0.05f), 1, 1);
  }
  float h = 0;
  // The height kept above ground is value, which _Create_KubSigFree sets to twice sizeMax: with
  // sizeMax 1.5 the particle is held 3 above the ground. The ground spot is added only while it is
  // that low.
  if (ground(h, p, p->value)) {
    p->y = h + p->value;
    Add_LandSvetikPro(mV3(p->x, p->y, p->z), 4, 42, 0.6f, 0.6f, 0.6f, 0.25f);
  }
}

// Here value sums the distance travelled, and it alone ends the spark: past 100 a last, fainter
// spot is left at height 0. The stages in UpdSprkCircle3Stadi change looks and motion but never
// clear on.
void MuS_Proc::UpdSprkCircle(PersonParticleSvo* p) {
  p->col = static_cast<unsigned char>(Rand2(0, 3));
  p->row = static_cast<unsigned char>(Rand2(2, 3));
  const float d = zn::FrT(p->speed);
  p->MoveXZ1(d);
  p->value += d;
  if (p->value > 100) {
    Add_LandSvetikPro(mV3(p->x, 0, p->z), static_cast<int>(p->value / 2),
                      org2n[org2::EffKubSigOkrugTex], 0.4f, 0.4f, 0.4f, 0.15f);
    p->on = 0;
    return;
  }
  // The radius is half the distance, so the spot grows with the ring: 20 at distance 40. Below
  // distance 2 the cast gives 0 and Add_LandSvetikPro adds nothing.
  Add_LandSvetikPro(mV3(p->x, p->y, p->z), static_cast<int>(p->value / 2),
                    org2n[org2::EffKubSigOkrugTex], 0.3f, 0.3f, 0.3f, 0.3f);
  UpdSprkCircle3Stadi(p);
}

void MuS_Proc::UpdSprkCircle3Stadi(PersonParticleSvo* p) {
  p->age += frameMs();
  p->col = static_cast<unsigned char>(Rand2(0, 3));
  // Age restarts at each change, so 286 and 150 are the lengths of the first two stages and not
  // points on one clock.
  if (p->stage == 1001) {
    if (p->age >= 286) {
      p->age = 0;
      p->stage = 1002;
      p->SetGabar(2, 1, 1);
      p->col = 2;
      p->row = static_cast<unsigned char>(Rand2(2, 3));
    }
  } else if (p->stage == 1002) {
    if (p->age > 150) {
      p->age = 0;
      p->stage = 1003;
      p->col = 3;
      p->row = static_cast<unsigned char>(Rand2(2, 3));
    }
  } else {
    p->y += zn::FrT(1.5f * p->speed);
    p->SetGabar(zn::fClimbf(p->size, zn::FrT(0.007f), 0.1f, 0.05f), 1, 1);
  }
  float h = 0;
  // The lift of 2.1 is less than the reach of 2.25, so a spark resting on the ground is found
  // again on the next frame and follows the slope.
  if (ground(h, p, 2.25f)) p->y = h + 2.1f;
}

// Drifts towards positive x and z while falling, each by a random part of the frame's step.
void MuS_Proc::UpdSnowStadi(PersonParticleSvo* p) {
  p->age += frameMs();
  const float c = zn::FrT(p->speed);
  p->x += Rand2F(0, c, 10);
  p->y -= Rand2F(c / 2, c, 10);
  p->z += Rand2F(0, c, 10);
  if (p->age > 9999) {
    p->on = 0;
    return;
  }
  float h = 0;
  // A flake that meets the ground is not ended but raised by 30 to fall again, until its age
  // passes 9999.
  if (ground(h, p, p->y)) p->y += 30;
}

// Falls straight down by rise and, unlike stage 400, ends as soon as ground is found within twice
// its height.
void MuS_Proc::UpdSnow1(PersonParticleSvo* p) {
  p->age += frameMs();
  p->y -= zn::FrT(p->rise);
  if (p->age > 14250) {
    p->on = 0;
    return;
  }
  float h = 0;
  if (ground(h, p, 2 * p->y)) p->on = 0;
}

// Ends when age passes 750 or when ground lies within 2, whichever comes first. The rise field is
// subtracted, so here it is a rate of fall.
void MuS_Proc::UpdRayBoom1(PersonParticleSvo* p) {
  p->speed = zn::fClimbf(p->speed, zn::FrT(0.0003f), 0, 0.005f);
  p->MoveXYZ1(zn::FrT(p->speed));
  p->y -= zn::FrT(p->rise);
  p->age += frameMs();
  if (p->age > 750) {
    p->on = 0;
    return;
  }
  p->a -= zn::FrT(0.0009f);
  if (p->a < 0.05f) p->a = 0.05f;
  float h = 0;
  if (ground(h, p, 2)) p->on = 0;
}

// For this stage dx, dy and dz hold the centre of the flash and not a direction. Position is
// picked anew around that centre on each call, so the flash shakes without wandering off.
void MuS_Proc::UpdCentrBoom1(PersonParticleSvo* p) {
  p->age += frameMs();
  if (p->stage == 1110 && p->age > 250) {
    // Age is not reset here, so 550 is the whole life and the second stage gets about 300 of it.
    p->stage = 1111;
    p->col = 3;
  }
  if (p->age > 550) {
    p->on = 0;
    return;
  }
  p->x = p->dx + Rand2F(-0.2f, 0.2f, 40);
  p->z = p->dz + Rand2F(-0.2f, 0.2f, 40);
  const float s = p->stage == 1110 ? zn::fClimbf(p->size, zn::FrT(0.015f), 5, 0.1f)
                                   : zn::fClimbf(p->size, zn::FrT(0.018f), 0.2f, 0.05f);
  p->SetGabar(s, 1, 1);
}

void MuS_Proc::UpdCentrKubSignal(PersonParticleSvo* p) {
  p->age += frameMs();
  int r = p->age;
  if (p->stage == 1010) {
    if (p->age > 210) {
      p->stage = 1011;
      p->col = 3;
    }
  }
  // The light range grows with age and then shrinks: 200 at age 200, 162 at age 250. Being a
  // separate test, it already applies in the frame that changes the stage. At the last age, 410,
  // the range is 2, which GetSvetikPro turns down.
  if (p->stage == 1011) r = 412 - p->age;
  if (p->age > 410) {
    p->on = 0;
    return;
  }
  // As in UpdCentrBoom1, dx and dz are the fixed centre that the shaking starts from.
  p->x = p->dx + Rand2F(-0.25f, 0.25f, 100);
  p->z = p->dz + Rand2F(-0.25f, 0.25f, 100);
  Add_SvetBallPos(mV3(p->x, p->y, p->z), r, 0.7f, 0.8f, 0.9f, 0.7f, 0.85f, 1);
  const float s = p->stage == 1010 ? zn::fClimbf(p->size, zn::FrT(0.015f), 3, 0.1f)
                                   : zn::fClimbf(p->size, zn::FrT(0.018f), 0.2f, 0.05f);
  p->SetGabar(s, 1, 1);
}

// ---- Creators -------------------------------------------------------------

namespace {
// Common body of the aura creators, which differ only in the stage and in whether the colour is
// given or plain white. Returns the slot index, or 0 when no slot was obtained.
int aura(int pool, mV3 pos, float size, int column, int row, short stage, float r, float g,
         float b, float a) {
  PersonParticleSvo* p = take(pool, 1, stage);
  if (p == nullptr) return 0;
  p->SetPos(pos.x, pos.y, pos.z);
  p->SetGabar(size, 1, 1);
  p->col = static_cast<unsigned char>(column);
  p->row = static_cast<unsigned char>(row);
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
  return indexOf(pool, p);
}
}  // namespace

int MuS_Proc::_CreateGet_Aura1(int pool, mV3 pos, float size, int column, int row) {
  return aura(pool, pos, size, column, row, 0, 1, 1, 1, 1);
}
// Differs from _CreateGet_Aura1 only in using stage -1 instead of 0.
int MuS_Proc::_Create_Aura1_OneFrame(int pool, mV3 pos, float size, int column, int row) {
  return aura(pool, pos, size, column, row, -1, 1, 1, 1, 1);
}
int MuS_Proc::_Create_Aura1_OneFrame_(int pool, mV3 pos, float size, int column, int row,
                                      float r, float g, float b, float a) {
  return aura(pool, pos, size, column, row, -1, r, g, b, a);
}

// Works on pool 0 alone and asks for its slot with search 0, so it does not go through take. The
// position is flat, with z 0. The column, row and colour references are read but not written.
void MuS_Proc::_Create_Flare1(float x, float y, float size, int& column, int& row, float& r,
                              float& g, float& b, float a) {
  PersonParticleSvo* p = _GetPointerFreeParticle(0, 0);
  if (p == nullptr) return;
  p->Reset();
  p->on = 1;
  p->SetPos(x, y, 0);
  p->size = size;
  p->col = static_cast<unsigned char>(column);
  p->row = static_cast<unsigned char>(row);
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
}

// Only the start row is given, because UpdFrom16 goes through the columns itself. The pointer
// leads into the pool, where the slot is used again after the effect ends, so it should not be
// kept.
PersonParticleSvo* MuS_Proc::_Create_ExplosFrom16(int pool, mV3 pos, float size, int row, float r,
                                                  float g, float b, float a) {
  PersonParticleSvo* p = take(pool, 1, 219);
  if (p == nullptr) return nullptr;
  p->SetPos(pos.x, pos.y, pos.z);
  p->SetGabar(size, 1, 1);
  p->row = static_cast<unsigned char>(row);
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
  return p;
}

void MuS_Proc::_Create_BoomExplsn(int pool, mV3 pos, mV3 dir, int count, float sizeLow,
                                  float sizeHigh, float speed, int withCentre) {
  if (!poolOk(pool)) return;
  if (withCentre != 0) CrtCentrBoom1(pool, pos.x, pos.y, pos.z);
  if (count > 32) count = 32;
  // With a zero dir, u is zero and the particles scatter by jitter alone, up to 0.25 on each axis.
  const mV3 u = unitOr0(dir);
  for (int k = 0; k < count; ++k) {
    PersonParticleSvo* p = take(pool, 1, 202);
    if (p == nullptr) return;
    p->SetPos(pos.x, pos.y, pos.z);
    p->SetGabar(Rand2F(sizeLow, sizeHigh, 10), 1, 1);
    p->col = static_cast<unsigned char>(Rand2(0, 3));
    p->row = static_cast<unsigned char>(Rand2(0, 3));
    const mV3 d = jitter(u, -0.25f, 0.25f, 10);
    p->dx = d.x;
    p->dy = d.y;
    p->dz = d.z;
    p->speed = speed;
    p->rise = 0.005f;
    p->r = Rand2F(0.9f, 1, 10);
    p->g = Rand2F(0.8f, 0.9f, 10);
    p->b = Rand2F(0.8f, 0.9f, 10);
    p->a = Rand2F(0.4f, 0.5f, 10);
  }
}

void MuS_Proc::_Create_KubSigFree(int pool, int count, mV3 pos, float speed, float sizeMin,
                                  float sizeMax, float r, float g, float b, float a) {
  if (!poolOk(pool) || count <= 0) return;
  // 0.01745 turns degrees into radians: 36 particles stand 10 degrees apart, which is 0.1745.
  const float c = (360.0f / static_cast<float>(count)) * 0.01745f;
  // A random start within half a step keeps rings made one after another from lining up.
  float ang = Rand2F(0, c / 2, 100);
  if (count > 90) count = 90;
  for (int k = 0; k < count; ++k) {
    // Pool 5 gets the 16-picture explosion, which stays in place; other pools get the spreading
    // circle of stage 300.
    PersonParticleSvo* pa = take(pool, 1, pool == 5 ? 219 : 300);
    if (pa == nullptr) return;
    pa->SetPos(pos.x, pos.y, pos.z);
    pa->SetGabar(Rand2F(sizeMin, sizeMax, 10), 1, 1);
    pa->value = 2 * sizeMax;
    pa->row = static_cast<unsigned char>(Rand2(0, 1) == 0 ? 0 : 2);
    pa->dx = std::cos(ang);
    pa->dy = 0.05f;
    pa->dz = std::sin(ang);
    pa->rise = 0.02f;
    pa->speed = speed;
    pa->r = r;
    pa->g = g;
    pa->b = b;
    pa->a = a;
    // Each particle gets a larger, fainter companion. It is a copy, so it takes the same path, and
    // the fields that differ must be written after the copy. An alpha of 0.6 becomes 0.4.
    PersonParticleSvo* pb = _GetPointerFreeParticle(pool, 1);
    // The search may hand back the slot just filled; writing the companion there would overwrite
    // pa.
    if (pb != nullptr && pb != pa) {
      pb->CopyFromPntr(pa);
      pb->SetGabar(2 * sizeMax, 1, 1);
      pb->a = clampF(pa->a - 0.2f, 0.25f, 0.5f);
      // Needed for pool 5, where the copied stage would be 219.
      pb->stage = 300;
      pb->row = 0;
      pb->step = 100;
    }
    ang += c;
  }
}

void MuS_Proc::_Create_Smoke(int pool, mV3 pos, mV3 dir, float speed, float speedChange,
                             float speedLimit, int code, float rise, float sizeLow,
                             float sizeHigh, float fade, float r, float g, float b, float a) {
  // Only codes with a smoke updater are let in; with another one the particle would never age and
  // never end.
  if (code != 220 && code != 221 && code != 230 && code != 231) return;
  PersonParticleSvo* p = take(pool, 1, static_cast<short>(code));
  if (p == nullptr) return;
  p->SetPos(pos.x, pos.y, pos.z);
  p->SetGabar(Rand2F(sizeLow, sizeHigh, 10), 1, 1);
  // This is the remaining life, which the smoke updaters count down to 0.
  p->age = Rand2(650, 812);
  p->value = fade;
  p->col = static_cast<unsigned char>(Rand2(0, 3));
  p->row = static_cast<unsigned char>(Rand2(0, 3));
  const mV3 d = jitter(unitOr0(dir), -0.15f, 0.15f, 30);
  p->dx = d.x;
  p->dy = d.y;
  p->dz = d.z;
  p->speed = speed;
  p->speedChange = speedChange;
  p->rise = rise;
  p->speedLimit = speedLimit;
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
}

// Makes the flake that ends on the ground, stage 401, and not the one that is raised again.
void MuS_Proc::_Create_Snow1(int pool, mV3 pos, float speed, float sizeMin, float sizeMax,
                             float r, float g, float b, float a) {
  PersonParticleSvo* p = take(pool, 1, 401);
  if (p == nullptr) return;
  p->SetPos(pos.x, pos.y, pos.z);
  p->SetGabar(Rand2F(sizeMin, sizeMax, 10), 1, 1);
  p->col = static_cast<unsigned char>(Rand2(0, 2));
  p->row = static_cast<unsigned char>(Rand2(0, 2));
  p->dx = Rand2F(0.4f, 0.8f, 4);
  p->dy = -1.3f;
  p->dz = Rand2F(0.4f, 0.8f, 4);
  p->rise = 0.02f;
  p->speed = speed;
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
}

int MuS_Proc::_Create_FlashLine(int pool, mV3 from, mV3 to) {
  // The on state is 101 instead of 1; eachLive tests only for non-zero, so the particle is updated
  // like the others.
  PersonParticleSvo* p = take(pool, 101, 201);
  if (p == nullptr) return 0;
  p->SetPos(from.x, from.y, from.z);
  p->SetGabar(1, 1, 1);
  const mV3 d = to - from;
  // UpdFlashLine reads value as the length and dx, dy, dz as the unit direction. Equal end points
  // give zero for both, and the 20 auras then gather in one spot.
  p->value = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const mV3 u = unitOr0(d);
  p->dx = u.x;
  p->dy = u.y;
  p->dz = u.z;
  p->col = static_cast<unsigned char>(Rand2(0, 2));
  p->row = static_cast<unsigned char>(Rand2(0, 2));
  p->rise = 0.001f;
  p->r = p->g = p->b = 0.5f;
  p->a = 0.5f;
  return indexOf(pool, p);
}

int MuS_Proc::_Create_Flash(int pool, mV3 pos, int cxMin, int cxMax, int cyMin, int cyMax,
                            float r, float g, float b, float a, float size) {
  if (!poolOk(pool)) return 0;
  // Highest valid cell index: a grid of 4 gives 0 to 3, and a grid of 0 still gives 0. All four
  // bounds are clamped to it before a cell is drawn.
  const int hi = MuS.Spr[pool].grid - 1 < 0 ? 0 : MuS.Spr[pool].grid - 1;
  auto cl = [hi](int v) { return v < 0 ? 0 : (v > hi ? hi : v); };
  cxMin = cl(cxMin);
  cxMax = cl(cxMax);
  cyMin = cl(cyMin);
  cyMax = cl(cyMax);
  PersonParticleSvo* p = take(pool, 1, 1110);
  if (p == nullptr) return 0;
  const mV3 at = jitter(pos, -0.2f, 0.2f, 8);
  p->SetPos(at.x, at.y, at.z);
  p->SetGabar(size, 1, 1);
  p->col = static_cast<unsigned char>(Rand2(cxMin, cxMax));
  p->row = static_cast<unsigned char>(Rand2(cyMin, cyMax));
  // The exact position is stored as the centre; the jittered one lasts only until UpdCentrBoom1
  // picks the next.
  p->dx = pos.x;
  p->dy = pos.y;
  p->dz = pos.z;
  p->speed = 0.12f;
  p->r = r;
  p->g = g;
  p->b = b;
  p->a = a;
  return indexOf(pool, p);
}

void MuS_Proc::_Create_Boom1(int pool, mV3 pos, mV3 dir, int count) {
  if (!poolOk(pool)) return;
  if (count > 45) count = 45;
  // Two centre flashes are made on purpose of the same kind; each gets its own jitter, so they do
  // not coincide exactly.
  CrtCentrBoom1(pool, pos.x, pos.y, pos.z);
  CrtCentrBoom1(pool, pos.x, pos.y, pos.z);
  const mV3 u = unitOr0(dir);
  for (int k = 0; k < count; ++k) {
    PersonParticleSvo* p = take(pool, 1, 1101);
    if (p == nullptr) return;
    p->SetPos(pos.x, pos.y, pos.z);
    const float s = Rand2F(1, 1.5f, 5);
    p->SetGabar(s, s, s);
    p->col = static_cast<unsigned char>(Rand2(0, 1));
    p->row = static_cast<unsigned char>(Rand2(0, 1));
    const mV3 d = jitter(u, -0.2f, 0.2f, 40);
    p->dx = d.x;
    p->dy = d.y;
    p->dz = d.z;
    p->speed = Rand2F(0.07f, 0.09f, 10);
    p->rise = 0.01f;
    p->r = Rand2F(0.9f, 1, 10);
    p->g = Rand2F(0.8f, 0.9f, 10);
    p->b = Rand2F(0.8f, 0.9f, 10);
    p->a = Rand2F(0.4f, 0.5f, 10);
  }
}

// Starts the flash at size 0.2 and lets UpdCentrBoom1 change it. The exact centre goes into dx, dy
// and dz, since that updater reads them as its anchor.
void MuS_Proc::CrtCentrBoom1(int pool, float x, float y, float z) {
  PersonParticleSvo* p = take(pool, 1, 1110);
  if (p == nullptr) return;
  const mV3 at = jitter(mV3(x, y, z), -0.1f, 0.1f, 20);
  p->SetPos(at.x, at.y, at.z);
  p->SetGabar(0.2f, 1, 1);
  p->col = static_cast<unsigned char>(Rand2(2, 3));
  p->row = static_cast<unsigned char>(2 + Rand2(0, 1));
  p->dx = x;
  p->dy = y;
  p->dz = z;
  p->speed = 0.12f;
  p->r = 0.9f;
  p->g = 0.8f;
  p->b = 0.7f;
  p->a = 1;
}

// Sends a level ring of sparks out from the figure's centre, with one shaking flash in the middle.
// Colours are copied at creation, so a later change to the figure does not reach sparks in flight.
void MuS_Proc::_Create_KubSignal(int pool, t_Fgr* fgr, int count) {
  if (!poolOk(pool) || fgr == nullptr || count <= 0) return;
  const mV3 c = fgr->obb.pos;
  if (count > 90) count = 90;
  CrtCentrKubSignal(pool, fgr, c.x, c.y, c.z);
  // Worked out after the cap, so the ring stays closed: a request for 120 makes 90 sparks 4
  // degrees apart.
  const float step = (360.0f / static_cast<float>(count)) * 0.01745f;
  float ang = Rand2F(0, step / 2, 100);
  for (int k = 0; k < count; ++k) {
    PersonParticleSvo* p = take(pool, 1, 1001);
    if (p == nullptr) return;
    p->SetPos(c.x, c.y, c.z);
    p->SetGabar(1, 1, 1);
    p->col = static_cast<unsigned char>(Rand2(0, 3));
    p->row = static_cast<unsigned char>(Rand2(1, 3));
    p->dx = std::cos(ang);
    p->dy = 0;
    p->dz = std::sin(ang);
    p->speed = 0.12f;
    p->r = fgr->nf[nf_Fgr_ClrR];
    p->g = fgr->nf[nf_Fgr_ClrG];
    p->b = fgr->nf[nf_Fgr_ClrB];
    p->a = Rand2F(0.7f, 0.8f, 10);
    ang += step;
  }
}

// Stage 1010 is updated by UpdCentrKubSignal, which needs the centre in dx, dy and dz and adds the
// light.
void MuS_Proc::CrtCentrKubSignal(int pool, t_Fgr* fgr, float x, float y, float z) {
  if (fgr == nullptr) return;
  PersonParticleSvo* p = take(pool, 1, 1010);
  if (p == nullptr) return;
  p->SetPos(x, y, z);
  p->SetGabar(0.25f, 1, 1);
  p->col = static_cast<unsigned char>(Rand2(0, 10) <= 5 ? 0 : 1);
  p->row = static_cast<unsigned char>(2 + Rand2(0, 1));
  p->dx = x;
  p->dy = y;
  p->dz = z;
  p->speed = 0.12f;
  p->r = fgr->nf[nf_Fgr_ClrR];
  p->g = fgr->nf[nf_Fgr_ClrG];
  p->b = fgr->nf[nf_Fgr_ClrB];
  p->a = 0.9f;
}

// Rescales the spark counts in place, so it must run once after each change of the flag and not on
// every frame: a second call with the flag still set would take 90 to 30 and then to 10.
void SetKubs_PoorSparks() {
  static const short kEntries[14] = {
      org2::Eff_Kubik_SparksKlv,     org2::EffSpark_MutantProc,      org2::EffSpark_FishPoint,
      org2::EffSpark_rask2,          org2::EffSpark_rask4,           org2::EffSpark_rask8,
      org2::Eff_KubikRnd_SparksKlv,  org2::Eff_KubikSpring_SparksKlv, org2::Eff_KubikUni_SparksKlv,
      org2::Eff_KubikHarvi_SparksKlv, org2::Eff_KubikYdo_SparksKlv, org2::MedalYellowEffDolei,
      org2::PatronBlueEffDolei,      org2::BurningGromEffDolei};
  for (short e : kEntries) {
    if (speFlag_PoorSparks != 0) {
      org2n[e] /= 3;
    } else {
      org2n[e] *= 3;
    }
  }
}

// ---- Dynamic lights and ground spots --------------------------------------

t_Svet* GetSvetikPro(int noTest, mV3 pos, int range) {
  // The counter is the last index in use and is raised before writing, so filling starts at 1 and
  // masSvetik_Last is itself a usable index.
  if (NowIn_masSvetik >= masSvetik_Last) return nullptr;
  if (range > 5000) range = 5000;
  // With noTest 0, tiny ranges and lights whose box misses the camera's box are turned down before
  // the counter moves, so they take up no slot.
  if (noTest == 0) {
    if (range <= 4) return nullptr;
    if (!gt3D::Kub_PereBox0(pos, static_cast<float>(range), &Glob_KameraOptimBox)) return nullptr;
  }
  ++NowIn_masSvetik;
  t_Svet* s = &masSvetik[NowIn_masSvetik];
  s->Reset();
  s->range = range;
  s->x = pos.x;
  s->y = pos.y;
  s->z = pos.z;
  // By OpenGL's convention for light positions, w 0 means a direction and w 1 a point.
  s->w = noTest != 0 ? 0.0f : 1.0f;
  return s;
}

// Adds a point light with the camera test on. When it is out of view or the array is full, the
// light is silently left out.
void Add_SvetBallPos(mV3 pos, int range, float dr, float dg, float db, float sr, float sg,
                     float sb) {
  t_Svet* s = GetSvetikPro(0, pos, range);
  if (s == nullptr) return;
  s->diffuse[0] = dr;
  s->diffuse[1] = dg;
  s->diffuse[2] = db;
  s->specular[0] = sr;
  s->specular[1] = sg;
  s->specular[2] = sb;
}

void Add_LandSvetikPro(mV3 pos, int radius, int picture, float r, float g, float b, float a) {
  if (radius <= 0) return;
  if (radius > 400) radius = 400;
  if (NowIn_masLandSvetik >= masLandSvetik_Last) return;
  // The square is widened by the radius, so a spot centred outside is kept while its edge can
  // still reach in: half side 100 and radius 20 allow a centre up to 120 away on each axis.
  if (!gt3D::Kubs_XZ_Pere(pos.x, pos.z, SveKvad_box.x, SveKvad_box.z,
                          SveKvad_box.GetHalfX() + static_cast<float>(radius)))
    return;
  ++NowIn_masLandSvetik;
  t_SvetLand& l = masLandSvetik[NowIn_masLandSvetik];
  l.radius = radius;
  l.picture = picture;
  l.centre = pos;
  l.r = r;
  l.g = g;
  l.b = b;
  l.alpha = a;
}
