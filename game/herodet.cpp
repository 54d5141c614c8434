// Hero details once per world step (speed line, time warnings, armour digits,
// speed limits, regeneration, sounds) and the hero mix (the record from the
// craft, engine heat and breakdown, rank-ups, the hero's colour).
#include <cmath>

#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/render.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

float Glob_KPH = 0;
int Glob_TextKPH = 0, Glob_RotateKPH = 0, Glob_QuakeKPH = 0, Glob_NeedPrintDigiArmor = 0;
// -1 matches no gear, so the first step counts as a gear change and starts the motor sound
// handling.
int Msg_3Minute = 0, Msg_1Minute = 0, Player_OldMotorMode = -1, PlayerRuloModeForSvet = 0;
int Glob_MotorTempera = 0, Glob_MotorTemperaMnoj = 9, HeroMsgMotorBrokenTime = 0;
int HeroVertGlowRangUpTime = 0, Glob_OneMoreRangStarFlash = 0, Glob_OneMoreRangStarFlashExtra = 0;

namespace {

t_Fgr* Craft() { return Fgr_MVert.fgr ? &Fgr_MVert.fgr[0] : nullptr; }

}  // namespace

t_Mej HeroDet_KphTimer(135);
int HeroDet_ZoomState = 0;

// Limits and gear tracking run every step, but the texts, warnings and shown speed are refreshed
// only when the 135 ms timer fires. Other code reading h.kph therefore sees a value up to that
// old.
void _Game_Sbor::Update_HeroDetails() {
  t_Mej& mj_kph = HeroDet_KphTimer;
  t_Car& car = Rulo[Rulo_Player];
  Hero_vars& h = HeroV[1];
  const Arena_vars& arena = ArenV[1];
  const int armor = Count1.Get_General_Armor();
  if (arena.TimeLeft <= 1250122 && Count1.KubMutantFlag == 0 &&
      org2n[org2::Medal_Kub_FastCure] > org2n[org2::Medal_Kub_FastCure_PerelomKlv])
    Count1.KubMutantFlag = 1;
  // 0 leaves the vehicle free, 1 is a broken engine, 2 a curse; a curse overwrites 1. Any nonzero
  // value replaces the speed with the limited text.
  int m = 0;
  // Low armour breaks the engine for good as far as this step goes: refilling the armour later
  // doesn't clear the flag here.
  if (org2n[org2::Car_BrokenMotor] == 0 && armor <= 50) org2n[org2::Car_BrokenMotor] = 1;
  if (org2n[org2::Car_BrokenMotor]) {
    car.TryToLimit1();
    m = 1;
    Glob_RotateKPH = 2;
    h.limitKadr = 1;
  }
  if (Glob_TimeCurseStone) {
    m = 2;
    h.limitKadr = 1;
  } else if (Glob_TimeCurseTormoz) {
    car.TryToLimit1();
    m = 2;
  }
  const int gear = car.n[3];
  PlayerRuloModeForSvet = m ? -1 : gear;
  int gearChanged = 0;
  if (gear != Player_OldMotorMode) {
    // Going from reverse to gear 0 opens the 800 ms in which PriemKmd_Gaz2008 ignores the brake.
    if (Player_OldMotorMode == 4 && gear == 0) Glob_BuksRearMode = 800;
    Player_OldMotorMode = gear;
    gearChanged = 1;
  }
  float ratio = 0;
  if (mj_kph.aTry(ratio)) {
    if (armor < General_Armor_Perelom + 1) {
      Glob_NeedPrintDigiArmor = 1;
      TBufUpdate(0, General_Armor_TBuf, "%d", armor);
    } else {
      Glob_NeedPrintDigiArmor = 0;
    }
    // The else keeps the two warnings apart: a stage that starts with 50 seconds left posts the
    // first now and the second on the next timer tick.
    if (Msg_3Minute == 0 && arena.TimeLeft <= 180999) {
      Msg_3Minute = 1;
      GameStatBar_OneWaySendSys(188, 4100);
    } else if (Msg_3Minute && Msg_1Minute == 0 && arena.TimeLeft <= 60999) {
      Msg_1Minute = 1;
      GameStatBar_OneWaySendSys(189, 4100);
    }
    Glob_KPH = car.nf[1] * 3600;
    // A vehicle without the divisor shows the speed uncorrected.
    const float div = car.nf[42];
    // The divisor adds a share of the speed to itself: 108 with a divisor of 10 gives 118.8,
    // printed as 118.
    if (div != 0 && std::isfinite(div)) Glob_KPH = Glob_KPH / div + Glob_KPH;
    // Must precede the cast below, because converting a non-finite float to int is undefined.
    if (!std::isfinite(Glob_KPH)) Glob_KPH = 0;
    h.kph = Glob_KPH;
    const int k = static_cast<int>(Glob_KPH);
    // Taken only while 0, so a short touch of the gear's limit isn't lost before the HUD clears
    // it.
    if (Glob_QuakeKPH == 0) Glob_QuakeKPH = car.isUporGear();
    Glob_RotateKPH = 0;
    Glob_TextKPH = 0;
    if (m == 0) {
      if (org2n[org2::Medal_Turbo] > 0 && gear == 3) {
        Glob_TextKPH = 1;
        Glob_RotateKPH = 1;
        TBufUpdate(0, PrintKPH_TBuf, "%s", MsgBase(93));
      } else if (org2n[org2::Medal_Turbo] > 0 && gear == 2) {
        Glob_TextKPH = 1;
        TBufUpdate(0, PrintKPH_TBuf, "%s", MsgBase(92));
      } else {
        TBufUpdate(0, PrintKPH_TBuf, " %3d", k);
      }
    } else {
      Glob_TextKPH = 2;
      Glob_RotateKPH = 2;
      TBufUpdate(0, PrintKPH_TBuf, "%s", MsgBase(94));
    }
    // The countdown overrides the speed line, the bunker's before the stage's. With 16 seconds or
    // more to reach the bunker, the buffer keeps the text written above.
    if (G_BunkerIsOpen) {
      Glob_TextKPH = 3;
      if (G_BunkerWait <= 15999)
        TBufUpdate(0, PrintKPH_TBuf, "%2d %s", G_BunkerWait / 1000, MsgBase(185));
    } else if (arena.TimeLeft <= 58999) {
      Glob_TextKPH = 3;
      TBufUpdate(0, PrintKPH_TBuf, "%2d %s", arena.TimeLeft / 1000, MsgBase(184));
    }
    if (Race1_PrintGenTimeUpper > 0)
      Game_TBufUpdate_RaceX(Race1_TBufGenTime, Glob_Race1_GenTimeLast);
    else if (Glob_Race1_GenTimeDemo > 800)
      Game_TBufUpdate_RaceX(Race1_TBufGenTime, Glob_Race1_GenTimeDemo);
  }
  OtmotkaSbor1();
  HeroSlots_Update();
  GameStatBar_UpdPacing();
  if (org2n[org2::Car_BrokenArmor] == 0) Count1.ProcReArmor();
  // The bomb charge grows only once the weapon wait has reached 0.
  if (Glob_ArujTekWait > 0) {
    zn::ToZero(Glob_ArujTekWait);
  } else if (Glob_HeroSpeBombFlag) {
    zn::Climbf(Glob_ArujStartForce, zn::FrT(0.00015f), Glob_ArujStartForceMax, 0.01f);
  }
  int& lock = org2n[org2::Car_LockInerView];
  if (lock > 0) zn::ToZero(lock);
  Zvu_PlayerRezident(gearChanged);
}

// Extra heat for running at a gear's limit: engine rank 1 gets it in gears 0, 2 and 3, higher
// ranks only in gear 2. The first term cancels the cooling just applied. With ski1_now 3, a 20 ms
// frame and cooling 9 it adds 180 + 18, a net gain of 18 if the cooling wasn't cut off at 0.
void _Game_Sbor::Gorb_MotorTemperaFromSkil() {
  const t_Car& car = Rulo[Rulo_Player];
  const int rank = HeroV[1].rangMotor;
  const int gear = car.n[3];
  if (rank <= 0 || ski1_now == 5 || gear == 1 || gear == 4 || !car.isUporGear()) return;
  if (rank > 1 && gear != 2) return;
  const float k = (5 - ski1_now) * 3 * 0.3f;
  Glob_MotorTempera += gFrameTime * Glob_MotorTemperaMnoj + static_cast<int>(gFrameTime * k / 2);
}

void _Game_Sbor::UpdAnHeroMix(int player, t_Fgr* craft) {
  if (craft == nullptr || player < 0 || player > 1) return;
  Hero_vars& h = HeroV[player];
  t_Car& car = Rulo[Rulo_Player];
  h.pos = craft->Pos(1);
  h.vel = craft->vel;
  mV3 fw = craft->obb.m.row[2];
  fw.norm();
  // The world step moves the camera after this call, so in free look the direction comes from the
  // camera's previous placement.
  if (org2n[org2::HeroFreeLook] && Camera1) {
    h.look = Camera1->m_vView - Camera1->m_vPosition;
    h.look.norm();
  } else {
    h.look = fw;
  }
  h.forw = fw;
  h.back = -fw;

  // Cooling and its floor at 0 come before heating, so heat added this step always counts in full.
  Glob_MotorTempera -= gFrameTime * Glob_MotorTemperaMnoj;
  if (Glob_MotorTempera < 0) Glob_MotorTempera = 0;
  Gorb_MotorTemperaFromSkil();
  switch (h.rangMotor) {
    case 0:
      if (ArenV[1].AntiOn) car.TryToLimit1();  // the anti option holds rank 0 back
      Glob_MotorTempera += gFrameTime * car.SpeedHotForMotor0() * 10;
      break;
    case 2:
      Glob_MotorTempera += gFrameTime * car.SpeedHotForMotor2() * 6;
      // The new cooling rate takes effect from the next step. Ranks 0 and 1 don't set it back.
      Glob_MotorTemperaMnoj = 4;
      car.TryToLimit3();
      break;
    case 3:
      Glob_MotorTempera += gFrameTime * car.SpeedHotForMotor3() * 4;
      Glob_MotorTemperaMnoj = 1;
      break;
    default:
      break;
  }
  if (Glob_MotorTempera > Glob_MotorTemperaSlom) org2n[org2::Car_BrokenMotor] = 1;

  zn::ToZero(HeroVertGlowRangUpTime);
  if (org2n[org2::Car_BrokenMotor]) {
    // This wait runs only while the engine is broken and starts at 0, so the first message comes
    // at once.
    zn::ToZero(HeroMsgMotorBrokenTime);
    if (HeroMsgMotorBrokenTime == 0) {
      HeroMsgMotorBrokenTime = 18270;
      GameStatBar_OneWaySendSys(199, 3500);
    }
  }
  // A rank-up during a running star flash is kept here and starts its own flash once the first has
  // been cleared. Only one can wait.
  if (Glob_OneMoreRangStarFlashExtra && Glob_OneMoreRangStarFlash == 0) {
    Glob_OneMoreRangStarFlashExtra = 0;
    Glob_OneMoreRangStarFlash = 1;
  }
  // A broken part can't be the next to rise. The order matters: with both parts broken, target 0
  // becomes 1 here and the next test turns it into -1.
  if (org2n[org2::Car_BrokenMotor] && Vznos_Target == 0) Vznos_Target = h.rangArmor <= 3 ? 1 : -1;
  if (org2n[org2::Car_BrokenArmor] && Vznos_Target == 1)
    Vznos_Target = h.rangMotor <= 2 && org2n[org2::Car_BrokenMotor] == 0 ? 0 : -1;
  if (Glob_SignalRulesAnLevel) {
    Glob_SignalRulesAnLevel = 0;
    HeroLevelUp_Snd();
    // Captain's rank 4, for example, earns 45 * 4 = 180 points.
    Count1.Add_RecScores(AchPrizeForRangUp * Glob_CaptainRang, 1, 0);
    HeroVertGlowRangUpTime = 2380;
    GameStatBar_OneWaySendSys(-32, 4000);
    if (Glob_OneMoreRangStarFlash) {
      if (Glob_OneMoreRangStarFlashExtra == 0) Glob_OneMoreRangStarFlashExtra = 1;
    } else {
      Glob_OneMoreRangStarFlash = 1;
    }
    // Engine and armour take turns. A part already at its top rank is passed over as -1, and
    // nothing in this method leaves -1 again.
    if (Vznos_Target == 0)
      Vznos_Target = h.rangArmor > 3 ? -1 : 1;
    else if (Vznos_Target == 1)
      Vznos_Target = h.rangMotor > 2 ? -1 : 0;
  }
  UpdAnHeroColorFgr();
}

// The star flash outranks the n[17] colour, which outranks the ordinary one. Only red pulses. The
// wave is advanced before the choice, so it keeps its rhythm even when unused.
void _Game_Sbor::UpdAnHeroColorFgr() {
  t_Fgr* f = Craft();
  if (!f) return;
  const float w = VertLineWave1.GetNextFloat();
  const int puls = org2n[org2::HeroSvetPulsR];
  float r, g, b;
  if (Glob_OneMoreRangStarFlash) {
    r = w;
    g = 0.9f;
    b = 0.8f;
  } else if (Rulo[Rulo_Player].n[17] != 0) {
    r = puls ? w : 0.7f;
    g = 0.4f;
    b = 0.3f;
  } else {
    r = puls ? w / 2 : 0.5f;
    g = 0.7f;
    b = 0.6f;
  }
  f->nf[20] = r;
  f->nf[21] = g;
  f->nf[22] = b;
}

void _Game_Sbor::Zvu_PlayerRezident(int gearChanged) {
  // Leaving here also skips the zoom and bunker states below, so a change made while muted is
  // still noticed when sound returns.
  if (NotSound() || org2n[org2::SoundMute]) return;
  ZSrcHero_SetVolSpe();
  const int gear = Rulo[Rulo_Player].n[3];
  if (gearChanged) {
    if (org2n[org2::Vert_MotorSound]) ZSrcHero_SetMotor();
    if (org2n[org2::Vert_GearSound] && gear != 0)
      Zvu_Hero1Play(47, 0.65f, Rand2F(0.95f, 1.0f, 5), 0);
  }
  int& binokState = HeroDet_ZoomState;
  if (org2n[org2::Car_ZoomLook] != binokState) {
    binokState = org2n[org2::Car_ZoomLook];
    if (binokState == 0 && org2n[org2::Vert_MotorSound]) ZSrcHero_SetMotor();
  }
  if (org2n[org2::Vert_MotorSound]) ZSrcHero_MotorPitch();
  if (G_BunkerIsOpen == 1 && G_BunkerWait <= 7999) {
    // State 2 makes the warning sound once; the tests elsewhere take any nonzero value as open.
    G_BunkerIsOpen = 2;
    Zvu_Hero1Play(38, 0.8f, Rand2F(0.65f, 0.7f, 5), 0);
  }
}

// All calls share one source. If a gear change and the bunker warning fall in the same step, the
// warning replaces the gear sound.
void Zvu_Hero1Play(int index, float gain, float pitch, int loop) {
  const unsigned src = ZSrcHero[1];
  ZSrc_Reset(src);
  ZSrc_SetBuf(src, 0, index);
  ZSrc_Gain(src, gain);
  ZSrc_Pitch(src, pitch);
  ZSrc_LoopFlag(src, loop);
  Zvu_PlayPro1(1, src);
}

// UpdAnHeroMix has already copied the craft's position when it calls this, so the sound is placed
// where the craft is now.
void _Game_Sbor::HeroLevelUp_Snd() {
  if (NotSound() || org2n[org2::SoundMute]) return;
  ZSrcMainKot_Zakaz(nullptr, HeroV[1].pos, 0, 32, 0, 0.9f, Rand2F(0.94f, 0.99f, 5));
}
