// Weapon records, selection, the firing mechanism, capacity, medal weapon
// modes and the mega fire.
#include "game/weapons.h"

#include "app/globals.h"
#include "app/keybind.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "game/hero.h"
#include "game/sbor.h"
#include "game/statbar.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/lineika.h"
#include "world/world.h"

// Handles the hero's five weapon records: choosing a weapon, firing it, spending rounds and
// enlarging capacity. StartSnar_Mehanizm passes the fire command to the function of the current
// weapon, which fills the Snar_IFC values, orders a shot and pays for it once the order is
// accepted. Weapon 5 and the special shots use a charge that starts on press and is resolved on
// release. Medal times decide which special shots exist, and the mega fire is requested and set
// off separately.
int Hero_NowAruj = 1;
// Time until the next firing attempt. Glob_ArujWaitNewStart is the full pause of the selected
// weapon, copied here after an accepted shot.
int Glob_ArujTekWait = 1500;
int Glob_ArujWaitNewStart = 1500;
// 1 while a charge is held. Weapon switching is refused during that time, so every path that
// resolves a charge has to call EndCharge.
int Glob_HeroSpeBombFlag = 0;
int Glob_HeroSpeBombTg = 0;
float Glob_ArujStartForce = 0.01f;
int Glob_Medal_AltArujMightAntiTime = 0, Glob_Medal_AltArujFastTime = 0,
    Glob_Medal_AltArujMightTime = 0, Glob_Medal_AltArujBombTime = 0;
int Need_BurningGrom = 0;
int GlobPriv_NeedNewGromBall = 0;

namespace {

t_Fgr* Craft() { return Fgr_MVert.fgr ? &Fgr_MVert.fgr[0] : nullptr; }

void SetAruj(int w, int vid, int klv, int maxKlv, int maxAbs, int prib, int r0, float bar) {
  t_HeroAruj& a = HeroAruj[w];
  a.Vid = vid;
  a.Klv = klv;
  a.MaxStep = 0;
  a.MaxKlv = maxKlv;
  a.MaxKlvAbs = maxAbs;
  a.PribKlv = prib;
  a.Reserv[0] = r0;
  a.Reserv[1] = 6;
  a.Reserv[2] = 1;
  a.BarStep = bar;
}

void ShowRounds(int w) { TBufUpdate(0, Hero_ArujTekTBuf, "%d", HeroAruj[w].Klv); }

void EndCharge() { Glob_HeroSpeBombFlag = 0; }

void StartCharge() {
  Glob_ArujStartForce = 0.01f;
  Glob_HeroSpeBombFlag = 1;
}

void Locked(int message) {
  _Game_Sbor::Aruj_EmptySnd();
  GameStatBar_OneWaySendSys(message, 4300);
}

// Fills the origin and orders; the slot number, 0 when refused.
int Order(int kind, int preset) {
  Snar_IFC_pOrigin = Craft();
  return Snar_AnZakaz(kind, preset);
}

// The floor matters for weapon 5, where a shot may cost 2 with a single round left: 1 - 2 becomes
// 0.
void Spend(int w, int n) {
  HeroAruj[w].Klv -= n;
  if (HeroAruj[w].Klv < 0) HeroAruj[w].Klv = 0;
}

int CanGrow(int w) { return HeroAruj[w].MaxKlv != HeroAruj[w].MaxKlvAbs; }

// Weapons 2 and 3 share their charge handling: with a special shot the
// press starts a charge and the release decides between the two shots.
// Returns 1 when the caller should fire the normal shot now.
int ChargeStep(int fire, int lockValue, int lockMessage) {
  // Called on each pass, charging or not, so that the toggle sees every change of the fire
  // command. 1 is the press and 3 the release.
  const int t = Kmd_OuterToggle(fire, Glob_HeroSpeBombTg);
  if (!Glob_HeroSpeBombFlag) {
    if (t == 1) {
      if (org2n[org2::Hero_NoFire] == lockValue)
        Locked(lockMessage);
      else
        StartCharge();
    }
    return 0;
  }
  return t == 3 ? 1 : 0;
}

}  // namespace

// Raises the capacity by one fixed step. Weapon 2 goes 50, 100, 200; weapon 3 goes 0, 5, 10, 20,
// 40; weapon 5 goes 20, 40, 80. At the top step nothing changes.
void t_HeroAruj::AddMaxKlv() {
  const int m = MaxKlv;
  switch (Vid) {
    case 2:
      if (m < 100) MaxKlv = 100, MaxStep = 1;
      else if (m < 200) MaxKlv = 200, MaxStep = 2;
      break;
    case 3:
      if (m <= 4) MaxKlv = 5;
      else if (m < 10) MaxKlv = 10, MaxStep = 1;
      else if (m < 20) MaxKlv = 20, MaxStep = 2;
      else if (m < 40) MaxKlv = 40, MaxStep = 3;
      break;
    case 4:
      if (m <= 9) MaxKlv = 10, MaxStep = 1;
      else if (m < 20) MaxKlv = 20, MaxStep = 2;
      else if (m < 40) MaxKlv = 40, MaxStep = 3;
      else if (m < 80) MaxKlv = 80, MaxStep = 4;
      break;
    case 5:
      if (m < 40) MaxKlv = 40, MaxStep = 1;
      else if (m < 80) MaxKlv = 80, MaxStep = 2;
      break;
    default:
      break;
  }
  if (MaxKlv > MaxKlvAbs) MaxKlv = MaxKlvAbs;
  // BarStep is the icon width per round, so it has to follow each change of capacity. The test
  // keeps a zero capacity from being a divisor.
  if (MaxKlv > 0) BarStep = static_cast<float>(org2n[org2::IconAruj_SnrKlvVws]) / MaxKlv;
}

void HeroAruj_Init() {
  const float bar = static_cast<float>(org2n[org2::IconAruj_SnrKlvVws]);
  SetAruj(1, 1, 1, 1, 1, 1, 1500, 1.0f);
  SetAruj(2, 2, 8, 50, 200, 50, 140, bar / 50);
  // Weapon 3 starts with no capacity, so its bar step is a plain 1.0 instead of a division by 0.
  // AddMaxKlv works out the real value at the first enlargement.
  SetAruj(3, 3, 0, 0, 40, 5, 1350, 1.0f);
  SetAruj(4, 4, 0, 5, 80, 10, 1100, bar / 5);
  SetAruj(5, 5, 0, 20, 80, 15, 1800, bar / 20);
}

// A held charge blocks the switch, so the result is the weapon actually in hand, which need not be
// 1.
int Hero_SbrosArujOnStartLevel() {
  _Game_Sbor::TrySwitchAruj(0);
  return Hero_NowAruj;
}

// Weapon 4 has no case and would keep the pause of the weapon before it.
int Hero_SetWaitForAruj(int weapon) {
  switch (weapon) {
    case 1: Glob_ArujWaitNewStart = 1500; break;
    case 2: Glob_ArujWaitNewStart = 380; break;
    case 3: Glob_ArujWaitNewStart = 1800; break;
    case 5: Glob_ArujWaitNewStart = 2400; break;
    default: break;
  }
  return weapon;
}

void _Game_Sbor::TrySwitchAruj(int choice) {
  if (Glob_HeroSpeBombFlag) return;
  if (choice == 0) {
    Hero_NowAruj = 1;
    Hero_SetWaitForAruj(1);
    return;
  }
  // Direct choice: 103 selects weapon 3. Other values above 100 keep the current weapon but still
  // refresh the count and post message 51.
  if (choice > 100) {
    if (choice >= 102 && choice <= 105) Hero_NowAruj = choice - 100;
  } else {
    // Weapon 4 is stepped over in the direction of travel, then the ends wrap: 3 + 1 gives 5, 5 -
    // 1 gives 3, 1 - 1 gives 5 and 5 + 1 gives 1.
    int n = Hero_NowAruj + choice;
    if (n == 4) n = choice < 0 ? 3 : 5;
    if (n < 1) n = 5;
    if (n > 5) n = 1;
    Hero_NowAruj = n;
  }
  Hero_SetWaitForAruj(Hero_NowAruj);
  ShowRounds(Hero_NowAruj);
  GameStatBar_OneWaySendSys(51, 1500);
}

void _Game_Sbor::StartSnar_Mehanizm() {
  int& sirenBrokenWeapon = Weapons_BrokenSirenWait;
  if (!AktivIPPI_ResidentOfGame()) return;
  const int w = Hero_NowAruj;
  if (w < 1 || w > 5 || w == 4) return;
  const int fire = HeroV[1].kmdFire;
  // With HeroFreeLook 0 the shot is aimed from the craft and weapon 3 has no branch, so it does
  // not fire. In the other views the shot is aimed by the camera.
  if (org2n[org2::HeroFreeLook] == 0) {
    if (w == 1) StartSnar_Mehanizm_a1(1);
    else if (w == 2) StartSnar_Mehanizm_a2(fire, 1);
    else if (w == 5) StartSnar_Mehanizm_a5(1);
    return;
  }
  if (org2n[org2::Hero_NoFire] > 99) {
    // Time passes here only while the block is in force and this function is called, so message
    // 176 comes at once and then after each 33500 ms of such time.
    sirenBrokenWeapon -= gFrameTime;
    if (sirenBrokenWeapon <= 0) {
      sirenBrokenWeapon = 33500;
      GameStatBar_OneWaySendSys(176, 5200);
    }
    return;
  }
  if (w == 2) StartSnar_Mehanizm_a2(fire, 0);
  else if (w == 3) StartSnar_Mehanizm_a3(fire, 0);
  else if (w == 5) StartSnar_Mehanizm_a5(0);
  else StartSnar_Mehanizm_a1(0);
}

// Without a craft the camera is used even when fromCraft is set. With neither, the Snar_IFC values
// keep their last content.
void _Game_Sbor::StartSnar_MehSnarMatr(int& fromCraft) {
  const t_Fgr* craft = Craft();
  if (fromCraft && craft) {
    Snar_IFC_Mtr = craft->obb.m;
    Snar_IFC_StPos = craft->Pos(1);
  } else if (Camera1) {
    Camera1->ToMatrix3MySwap(Snar_IFC_Mtr);
    Snar_IFC_StPos = Camera1->m_vPosition;
  }
}

void _Game_Sbor::StartSnar_Mehanizm_a1(int fromCraft) {
  if (HeroV[1].kmdFire <= 0) return;
  // A short pause is set before the checks, so a locked or refused shot is retried after 250 ms
  // instead of on every step. An accepted order replaces it with the full pause.
  Glob_ArujTekWait = 250;
  if (org2n[org2::Hero_NoFire] == 1 || Vert_AfterTPortSlomZeroWeapon > 0) {
    Locked(171);
    return;
  }
  StartSnar_MehSnarMatr(fromCraft);
  if (Order(200, 0)) Glob_ArujTekWait = Glob_ArujWaitNewStart;
}

void _Game_Sbor::StartSnar_Mehanizm_a2(int fire, int fromCraft) {
  int kind = 0, preset = 0;
  // The round counts tested here cover the price paid below: one each of weapons 2 and 3, or three
  // of weapon 2. Keep tests and prices together.
  if (MedalArM1() && HeroAruj[3].Klv > 0 && HeroAruj[2].Klv > 0)
    kind = 202, preset = 3;
  else if (MedalArPoker() && HeroAruj[2].Klv > 2)
    kind = 200, preset = 3;
  if (kind != 0) {
    if (!ChargeStep(fire, 2, 172)) return;
    // A charge of at least half the maximum fires the special shot. A shorter one falls through to
    // the normal shot below.
    if (Glob_ArujStartForce >= Glob_ArujStartForceMax / 2) {
      EndCharge();
      Glob_ArujTekWait = 250;
      StartSnar_MehSnarMatr(fromCraft);
      if (Order(kind, preset)) {
        if (kind == 202) {
          Spend(3, 1);
          Spend(2, 1);
          // The mixed shot costs a double pause: 2 * 380 = 760 ms for weapon 2.
          Glob_ArujTekWait = 2 * Glob_ArujWaitNewStart;
        } else {
          Spend(2, 3);
          Glob_ArujTekWait = Glob_ArujWaitNewStart;
        }
        ShowRounds(2);
      }
      return;
    }
  } else if (fire <= 0) {
    return;
  }
  // Also ends a charge begun while a special shot was available, which would otherwise go on
  // blocking the weapon switch.
  EndCharge();
  Glob_ArujTekWait = 250;
  // Tested again although ChargeStep tests it on the press, because the lock may have been set
  // while the charge was held.
  if (org2n[org2::Hero_NoFire] == 2) {
    Locked(172);
    return;
  }
  if (HeroAruj[2].Klv <= 0) {
    StartSnar_EmptySnarKlv();
    return;
  }
  StartSnar_MehSnarMatr(fromCraft);
  if (Order(200, 2)) {
    Spend(2, 1);
    ShowRounds(2);
    Glob_ArujTekWait = Glob_ArujWaitNewStart;
  }
}

void _Game_Sbor::StartSnar_Mehanizm_a3(int fire, int fromCraft) {
  const int special = MedalArPoker() && HeroAruj[2].Klv > 0 && HeroAruj[3].Klv > 0;
  if (special) {
    if (!ChargeStep(fire, 3, 173)) return;
    // The reverse of weapon 2: here the short charge gives the special shot and the long one the
    // normal shot.
    if (Glob_ArujStartForce <= Glob_ArujStartForceMax / 2) {
      EndCharge();
      Glob_ArujTekWait = 250;
      StartSnar_MehSnarMatr(fromCraft);
      if (Order(202, 2)) {
        Spend(2, 1);
        Spend(3, 1);
        ShowRounds(3);
        Glob_ArujTekWait = Glob_ArujWaitNewStart;
      }
      return;
    }
  } else if (fire <= 0) {
    return;
  }
  EndCharge();
  Glob_ArujTekWait = 250;
  if (org2n[org2::Hero_NoFire] == 3) {
    Locked(173);
    return;
  }
  if (HeroAruj[3].Klv <= 0) {
    StartSnar_EmptySnarKlv();
    return;
  }
  StartSnar_MehSnarMatr(fromCraft);
  if (Order(202, 0)) {
    Spend(3, 1);
    ShowRounds(3);
    Glob_ArujTekWait = Glob_ArujWaitNewStart;
  }
}

void _Game_Sbor::StartSnar_Mehanizm_a4() {}

// Has no instant shot: the press starts the charge and the release throws. Ammunition is checked
// on release, so a charge can be started with no rounds.
void _Game_Sbor::StartSnar_Mehanizm_a5(int fromCraft) {
  const int t = Kmd_OuterToggle(HeroV[1].kmdFire, Glob_HeroSpeBombTg);
  if (!Glob_HeroSpeBombFlag) {
    if (t == 1) {
      if (org2n[org2::Hero_NoFire] == 5)
        Locked(175);
      else
        StartCharge();
    }
    return;
  }
  if (t != 3) return;
  EndCharge();
  Glob_ArujTekWait = 250;
  if (HeroAruj[5].Klv <= 0) {
    StartSnar_EmptySnarKlv();
    return;
  }
  if (Camera1) {
    if (fromCraft)
      Camera1->ToMatrix3_XZ_AndMySwap(Snar_IFC_Mtr, 0.3f);
    else
      Camera1->ToMatrix3MySwap(Snar_IFC_Mtr);
  }
  // The start point is the hero's position raised by 1, in both views; only the direction depends
  // on fromCraft.
  Snar_IFC_StPos = HeroV[1].pos;
  Snar_IFC_StPos.y += 1;
  // StartCharge begins at 0.01, so a quick tap would be released almost without force; 0.05 is the
  // least a throw gets.
  if (Glob_ArujStartForce < 0.05f) Glob_ArujStartForce = 0.05f;
  // When the order is refused, no round is spent and the 250 ms pause stays, but the charge is
  // gone.
  if (!Order(201, 0)) return;
  Spend(5, MedalArPoker() ? 2 : 1);
  ShowRounds(5);
  Glob_ArujTekWait = org2n[org2::Medal_Aruj_Bomber] > 0 ? 800 : Glob_ArujWaitNewStart;
}

void _Game_Sbor::StartSnar_EmptySnarKlv() { Aruj_EmptySnd(); }

void _Game_Sbor::Aruj_EmptySnd() {
  if (NotSound() || org2n[org2::SoundMute] != 0) return;
  const unsigned s = ZSrcHero[1];
  ZSrc_Reset(s);
  ZSrc_SetBuf(s, 0, 9);
  ZSrc_LoopFlag(s, 0);
  ZSrc_Gain(s, 0.85f);
  ZSrc_Pitch(s, Rand2F(0.9f, 1.0f, 10));
  Zvu_PlayPro1(1, s);
}

// Both times must still be running, so the mode ends with the shorter of them.
int MedalArM1() {
  return org2n[org2::Medal_AltArujEnable] > 0 && Glob_Medal_AltArujMightAntiTime > 0 &&
                 Glob_Medal_AltArujFastTime > 0
             ? 1
             : 0;
}

int MedalArPoker() {
  return org2n[org2::Medal_AltArujEnable] > 0 && Glob_Medal_AltArujMightTime > 0 &&
                 Glob_Medal_AltArujFastTime > 0 && Glob_Medal_AltArujBombTime > 0
             ? 1
             : 0;
}

// Gives both times the same length so that they end together. Clearing the bomb time rules out
// MedalArPoker, which needs it.
void Priv_SetAltArujMode1(int ms) {
  Glob_Medal_AltArujBombTime = 0;
  Glob_Medal_AltArujMightAntiTime = Glob_Medal_AltArujFastTime = ms;
}

// Clearing the anti time rules out MedalArM1, so the two special modes do not run together.
void Priv_SetAltArujModePoker(int ms) {
  Glob_Medal_AltArujMightAntiTime = 0;
  Glob_Medal_AltArujMightTime = Glob_Medal_AltArujFastTime = Glob_Medal_AltArujBombTime = ms;
}

void HeroSlots_TryAddMedal_AltArujControl(int kind, int ms) {
  switch (kind) {
    case 12:
      Glob_Medal_AltArujMightAntiTime = ms;
      // Taking this medal while the fast time runs starts the first mode and ends a running poker
      // mode. With 5000 ms of fast time left and ms 60000, both times become 60000.
      if (Glob_Medal_AltArujFastTime > 0) Priv_SetAltArujMode1(ms);
      break;
    case 10:
      Glob_Medal_AltArujFastTime = ms;
      // The anti pairing is tested first, so it wins over a poker set that would also be complete.
      if (Glob_Medal_AltArujMightAntiTime > 0)
        Priv_SetAltArujMode1(ms);
      else if (MedalArPoker())
        Priv_SetAltArujModePoker(ms);
      break;
    case 11:
      Glob_Medal_AltArujMightTime = ms;
      if (MedalArPoker()) Priv_SetAltArujModePoker(ms);
      break;
    case 13:
      Glob_Medal_AltArujBombTime = ms;
      if (MedalArPoker()) Priv_SetAltArujModePoker(ms);
      break;
    default:
      break;
  }
}

void HeroAruj_TryAddMaxKlvIn(int w) {
  if (w < 0 || w > HeroAruj_Last || !CanGrow(w)) return;
  HeroAruj[w].AddMaxKlv();
  ZSrcChain_Zakaz(0, 0, 24, 0.8f, 1.0f);
  GameStatBar_OneWaySendSys(37, 3000);
}

// Returns 1 when the pickup is settled, including the case where nothing can grow any more, and 0
// when the player should choose another weapon first. Weapon 4 is left out of the count, as it
// cannot be selected.
int HeroAruj_Add_NowMaxKlv() {
  static const int kWeapons[4] = {1, 2, 3, 5};
  int klv = 0, only = 0;
  for (int w : kWeapons)
    if (CanGrow(w)) ++klv, only = w;
  // With a single weapon left to enlarge there is nothing to choose, so it grows whatever weapon
  // is in hand.
  if (klv == 1) {
    HeroAruj_TryAddMaxKlvIn(only);
    return 1;
  }
  if (klv == 0) {
    ZSrcChain_Zakaz(0, 0, 17, 0.8f, 1.0f);
    GameStatBar_OneWaySendSys(83, 3000);
    return 1;
  }
  const int now = Hero_NowAruj;
  // Weapon 1 cannot grow, so the pickup goes to a weapon that needs it: the first takes weapon 3
  // from 0 to 5, the next takes weapon 2 from 50 to 100, and a third is declined with two
  // messages.
  if (now == 1) {
    if (HeroAruj[3].MaxKlv <= 0) {
      HeroAruj_TryAddMaxKlvIn(3);
    } else if (HeroAruj[2].MaxKlv <= 98) {
      HeroAruj_TryAddMaxKlvIn(2);
    } else {
      ZSrcChain_Zakaz(0, 0, 22, 0.8f, 1.0f);
      GameStatBar_OneWaySendSys(82, 3700);
      GameStatBar_OneWaySendSys(81, 3000);
      return 0;
    }
    return 1;
  }
  if (now < 0 || now > HeroAruj_Last || !CanGrow(now)) {
    ZSrcChain_Zakaz(0, 0, 17, 0.8f, 1.0f);
    GameStatBar_OneWaySendSys(81, 4000);
    return 0;
  }
  HeroAruj_TryAddMaxKlvIn(now);
  return 1;
}

// Takes the bombs and restarts the wait at the moment of the request; Need_BurningGrom marks the
// blast as due. The test against the price means the subtraction cannot go below zero.
void BurningGrom_TryRequest(int fires) {
  if (WaitNew_BurningGrom > 0 || HeroAruj[5].Klv < Glob_BombKlvForBurningGrom || !fires) return;
  Need_BurningGrom = 1;
  WaitNew_BurningGrom = WaitNew_BurningGrom_Interv;
  HeroAruj[5].Klv -= Glob_BombKlvForBurningGrom;
  ShowRounds(5);
}

// TryKmd runs as an argument, before the wait and the bombs are looked at, so the command is read
// even when the request is refused.
void _Game_Sbor::PriemKmd_ZOR_Fire_TryMegaX() { BurningGrom_TryRequest(ik_hero[0].TryKmd(1)); }

void _Game_Sbor::Try_BurningGrom() {
  mV3 c = HeroV[1].pos;
  c.y += 3;
  // The doubled radius needs a positive flag, so the anti Bolt, which sets -1, leaves it
  // unchanged. One centre and one radius serve all the groups below.
  const float r = org2n[org2::Medal_Bolt] > 0 ? 2 * RadiusBurning : RadiusBurning;
  FgrWarFly.SetFakeCollizIfPereSfer(wrk_Bomb, c, r);
  Fgr_Vr1.SetFakeCollizIfPereSfer(wrk_Bomb, c, r);
  Snar.SetFakeCollizIfPereSfer(wrk_Bomb, c, r);
  Kub.SetZnaN_IfPereSfer(29, BurningKubMutantMilli, c, r);
  Game_AddFreeSmoke1(c, 0.5f, 2300, 0.9f, 0.2f, 0.3f, 0.005f, 4, 6);
  MuS_Proc::_Create_KubSigFree(5, org2n[org2::BurningGromEffDolei], c, 0.05f, 6, 8, 1.0f, 0.9f,
                               0.5f, 0.4f);
  ZSrcMainKot_Zakaz(nullptr, c, 0, 0, 0, 0.8f, Rand2F(1.4f, 1.5f, 10));
  GameStatBar_OneWaySendSys(208, 2500);
}
