// The game frame: command intake with the gas scheme, the world step, the
// light gathering and the stage-outcome test.
#include "app/app.h"
#include "foundation/foundation.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

int G_EtapResult = 0;
int G_UchotVictoryNow = 0, G_UchotVictoryNow2 = 0;
int G_UchotVictory1Rem = 0, G_UchotIgnorVictory = 0;
int G_BunkerOpenMsgDue = 0;
int G_BunkerIsOpen = 0, G_BunkerWait = 60000, G_VictoryKinoTime = 200, G_TimeOutFadeTime = 150;
int G_DefenseLowSirenWait = 0;
int Glob_BuksGameAfterMenu = 0, Glob_BuksGameAfterMenu_AfterLoadEtap = 0;
int GameToMenu_FirstFrmResult = 0;
int Game_PausePriemKmd = 0, Game_TimeStartMesto = 0;
int Glob_FirstLevelGame = 3000;
int MayTakeMedalExtraSlotToNextEtap = 0;
int GlobHero_MonolitStop = 0, GameHero1_BlokFireKmd = 0;

// A tap of forward toggles spe_gazAutoPush; holding it past spe_gazKeyDownMilli_ForTormoz brakes
// instead.
int spe_gazKeyDownMilli = 0, spe_gazAutoPush = 0;
int Glob_BuksRearMode = 0, Glob_BlokAutoGaz = 0;
int Wait_GameInerAutoLock = 0, Glob_AutoHoldLockInerView = 0;
int spe_StopSmenAruj_AfterMidMouse = 0;
int spe_GromBallPrizeNakop = 0, spe_Vrag1PrizeNakop = 0;
int First5_PushkaCount = 0, First5_WarFlyCount = 0;

int glob_wait_brik_spark = 0, CameraPilotSpadWait = 0, Glob_NewVrag1Wait = 50234;
int Glob_SnarV1_WaitNewStart = 0, Glob_MomentFire_WaitNewStart = 0, Glob_WarFlyFirePauz = 0;

int StopUpdateWorld() {
  return AktivIPPI_ResidentOfGame() == 0 && org2n[org2::UpdateInEditor] <= 0 ? 1 : 0;
}

int EditLand_VrtUV2Flag__warn() { return 1; }

namespace {

// Null until the craft collection has its figures; UpdAnHeroMix accepts that null and returns.
t_Fgr* Craft() { return Fgr_MVert.fgr ? &Fgr_MVert.fgr[0] : nullptr; }

// Both copies of the flag are set together. Once set, GameCondition1 no longer tests armour,
// bunker or time, so the caller's G_EtapResult stands.
void IgnorVictory() {
  G_UchotIgnorVictory = 1;
  org2n[org2::OtrUchotIgnorVictory] = 1;
}

}  // namespace

// The message goes out only if automatic gas was on, so calling this every paused frame doesn't
// flood the status bar.
void _Game_Sbor::GameAutoGazOFF() {
  if (org2n[org2::Car_AutoGaz] > 0) GameStatBar_OneWaySendSys(102, 2000);
  org2n[org2::Car_AutoGaz] = 0;
}

// Forward works as tap or hold. With 16 ms frames the press sets 2, twelve more frames bring it to
// 194, and the next frame brakes. A release before 190 flips cruise; a release after a brake hold
// only clears the timer.
void _Game_Sbor::PriemKmd_Gaz2008(int& gaz, int& tormoz) {
  if (ik_hero[ik_hero_Forw].TryKmd(1)) {
    if (spe_gazKeyDownMilli == 0) spe_gazKeyDownMilli = 1;
    if (spe_gazKeyDownMilli >= spe_gazKeyDownMilli_ForTormoz) tormoz = 1;
    if (spe_gazKeyDownMilli == 1)
      spe_gazKeyDownMilli = 2;
    else if (spe_gazKeyDownMilli < spe_gazKeyDownMilli_ForTormoz)
      spe_gazKeyDownMilli += gFrameTime;
  } else {
    if (spe_gazKeyDownMilli > 0 && spe_gazKeyDownMilli < spe_gazKeyDownMilli_ForTormoz)
      SwapIntFlg(spe_gazAutoPush);
    spe_gazKeyDownMilli = 0;
  }
  // Right after leaving reverse the back key is probably still held, so it doesn't brake while
  // Glob_BuksRearMode runs. The next line cancels a forward-hold brake in that time too.
  if (tormoz == 0 && Glob_BuksRearMode == 0 && ik_hero[ik_hero_Back].TryKmd(1)) tormoz = 1;
  if (tormoz && Glob_BuksRearMode) tormoz = 0;
  // Braking ends cruise, so gas doesn't resume when the brake is let go; the player has to tap
  // forward again.
  if (tormoz)
    spe_gazAutoPush = 0;
  else if (spe_gazAutoPush > 0)
    gaz = 1;
}

// Needs kmdMod2 already read for this frame. Outside gears 1 to 3 automatic gas is dropped, except
// during the stone curse; the hold flag is worked out afterwards so that it sees the result.
void _Game_Sbor::PriemKmd_ZOR_Gaz_(int player) {
  const int gear = Rulo[Rulo_Player].n[3];
  if ((gear < 1 || gear > 3) && Glob_TimeCurseStone == 0) GameAutoGazOFF();
  Glob_BlokAutoGaz = org2n[org2::Car_AutoGaz] && HeroV[player].kmdMod2 ? 1 : 0;
}

// A nonzero spe_GravityDopEff blocks a new push, so a held brake costs armour at most once per
// push, and only above a shown speed of 50.
void _Game_Sbor::PriemK_PushToLand() {
  if (spe_GravityDopEff != 0) return;
  spe_GravityDopEff = spe_GravityDopEff_Dlit;
  if (HeroV[1].kph > 50) Count1.DamagePlayer(0, Rand2(2, 5), 0);
}

void _Game_Sbor::PriemKmd(int player) {
  if (player < 1 || player > 1) return;
  Hero_vars& h = HeroV[player];
  // Cleared before the pause test, so a paused frame leaves no command from the frame before.
  h.kmdFire = h.kmdGaz = h.kmdTormoz = h.kmdMod1 = h.kmdMod2 = 0;
  if (Game_PausePriemKmd != 0) {
    GameAutoGazOFF();
    return;
  }
  if (ik_hero[ik_hero_Space].TryKmd(1)) h.kmdMod1 = 1;
  if (ik_hero[ik_hero_Shift].TryKmd(1)) h.kmdMod2 = 1;
  // Modifier 2 replaces ordinary fire with the TryMegaX attempt. While firing is blocked neither
  // happens, and pressing fire only posts a message.
  if (GameHero1_BlokFireKmd == 0) {
    if (h.kmdMod2)
      PriemKmd_ZOR_Fire_TryMegaX();
    else if (ik_hero[ik_hero_Main].TryKmd(1))
      h.kmdFire = 1;
  } else if (ik_hero[ik_hero_Main].TryKmd(1)) {
    GameStatBar_OneWaySendSys(190, 3700);
  }
  // The block lasts one frame: an enemy gun must set it again each frame to keep it.
  GameHero1_BlokFireKmd = 0;
  PriemKmd_Gaz2008(h.kmdGaz, h.kmdTormoz);
  if (h.kmdTormoz) PriemK_PushToLand();
  if (org2n[org2::Car_LockInerView] <= 0 && ik_hero[ik_hero_Alter].TryKmd(0)) {
    if (org2n[org2::Car_ZoomLook]) {
      SwapIntFlg(org2n[org2::Car_ZoomFish]);
    } else {
      HeroFreeLook_Swap();
      Glob_AutoHoldLockInerView = 0;
    }
    // Pressing the wheel easily turns it as well, so weapon switching is held off for a moment.
    spe_StopSmenAruj_AfterMidMouse = 420;
  }
  // Push-to-land and floating exclude each other, and the push wins.
  if (spe_GravityDopEff && org2n[org2::Hero_NoGravita]) org2n[org2::Hero_NoGravita] = 0;
  if (h.kmdMod1) {
    org2n[org2::Hero_NoGravita] = 0;
    // The 320 ms wait keeps a held key pair from flipping the lock on every frame.
    if (Wait_GameInerAutoLock <= 0 && h.kmdMod2) {
      Wait_GameInerAutoLock = 320;
      SwapIntFlg(Glob_AutoHoldLockInerView);
    }
  }
  const int k7 = ik_hero[ik_hero_MiniR].TryKmd(0);
  const int k6 = ik_hero[ik_hero_MiniL].TryKmd(0);
  const int k5 = ik_hero[ik_hero_Right].TryKmd(0);
  const int k4 = ik_hero[ik_hero_Left].TryKmd(0);
  Rulo[Rulo_Player].PovorotGetZna(k4, k5, k6, k7, h.kmdMod1);
  PriemKmd_ZOR_Gaz_(player);
  PriemKmd_ZOR_Kamera();
  if (ik_hero[ik_hero_ArujNext].TryKmd(1)) {
    if (spe_StopSmenAruj_AfterMidMouse == 0) TrySwitchAruj(1);
  } else if (ik_hero[ik_hero_ArujPred].TryKmd(1)) {
    if (spe_StopSmenAruj_AfterMidMouse == 0) TrySwitchAruj(-1);
  }
  // Under the stone curse this overrides both the gas key and cruise. At the gear's limit the
  // pause is loaded with 200 and gas is cut; gas returns only when the pause is back at exactly 0,
  // so the craft surges in bursts.
  int& anPauzGazStone = StoneCurse_GasPause;
  if (Glob_TimeCurseStone != 0) {
    if (anPauzGazStone == 0 && Rulo[Rulo_Player].isUporGear()) {
      anPauzGazStone = 200;
    } else {
      anPauzGazStone -= gFrameTime;
      Trambuem(0, anPauzGazStone, 200);
    }
    h.kmdGaz = anPauzGazStone == 0 ? 1 : 0;
  }
}

int _Game_Sbor::GameCondition1_VictoryKino1() {
  G_VictoryKinoTime -= gFrameTime;
  return G_VictoryKinoTime > 0 ? 1 : 0;
}

// Runs once per world step. Settled outcomes come first, then armour, then the open bunker, and
// the stage clock last. GameChangeStatus = 200 asks for the stage to end; victory and time-out
// delay it until their film or fade is over.
int _Game_Sbor::GameCondition1() {
  if (G_EtapResult == 1) {
    if (GameCondition1_VictoryKino1() == 0) GameChangeStatus = 200;
    return 1;
  }
  if (G_EtapResult == 3) {
    G_TimeOutFadeTime -= gFrameTime;
    if (G_TimeOutFadeTime <= 0) GameChangeStatus = 200;
    return 3;
  }
  if (G_UchotIgnorVictory > 0) return G_EtapResult;
  const int a = Count1.Get_General_Armor();
  if (a <= 0) {
    G_EtapResult = 4;
    Rulo[Rulo_Player].TryToZeroStop(1);
    GameChangeStatus = 200;
    // A wreck never goes on to win in the open bunker.
    return 4;
  }
  // Both sirens share one timer, so a craft dropping from 300 to under 51 may wait out the rest of
  // the slower interval before the urgent siren sounds.
  if (a < G_ArmorMizer) {
    GameStatBar_OneWaySendSys(100, 2500);
    if (G_DefenseLowSirenWait == 0) {
      G_DefenseLowSirenWait = 1125;
      Armor_Siren2();
    }
  } else if (a <= 300 && G_DefenseLowSirenWait == 0) {
    G_DefenseLowSirenWait = 4525;
    Armor_Siren1();
  }
  Arena_vars& arena = ArenV[1];
  if (G_BunkerIsOpen) {
    // The opening is told once the status bar has room: a full queue drops a post.
    if (G_BunkerOpenMsgDue && GameStatBar_NowIn <= 3) {
      G_BunkerOpenMsgDue = 0;
      GameStatBar_OneWaySendSys(98, 2750);
      GameStatBar_OneWaySendSys(99, 2450);
    }
    // Tested before the position, so reaching the bunker once the wait is used up doesn't win.
    if (G_BunkerWait <= 0) {
      IgnorVictory();
      G_EtapResult = 2;
      GameChangeStatus = 200;
      Glob_MayUseAchTable = 1;
      zor1_LookRes = 1;
      return 2;
    }
    const mV3& p = HeroV[1].pos;
    // Only x and z count here, so flying over the bunker wins as well; above the box top the stage
    // ends at once without the film.
    if (Box0_PointInTop2D(p.x, p.z, &G_BunkerBox)) {
      // The score is read before any bonus, so the time bonus can't lift it over the 1000 mark.
      // With 800 points and 90000 ms left the player gets 45, then 150; with 1200 points the
      // second bonus is 1500.
      const int r = Count1.Get_RecScores();
      if (r > 500 && arena.TimeLeft > 30000) Count1.Add_RecScores(arena.TimeLeft / 2000, 1, 0);
      Count1.Add_RecScores(r > 1000 ? Victory_AchBonus : Victory_AchBonus / 10, 1, 0);
      MayTakeMedalExtraSlotToNextEtap = 1;
      G_EtapResult = 1;
      IgnorVictory();
      if (p.y > G_BunkerBox.y + G_BunkerBox.hy) GameChangeStatus = 200;
      Glob_MayUseAchTable = 1;
      zor1_LookRes = 1;
      if (Glob_Captain_ReservSkilPoints != 0)
        Count1.Add_RecScores(10 * Glob_Captain_ReservSkilPoints, 1, 0);
    }
    // The open-bunker branch returns here, so the stage clock below no longer counts.
    G_BunkerWait -= gFrameTime;
    return G_EtapResult;
  }
  if (arena.TimeLeft <= 0) {
    GameStatBar_OneWaySendSys(44, 2000);
    G_EtapResult = 3;
    IgnorVictory();
    return 3;
  }
  zn::ToZero(arena.TimeLeft);
  if (G_UchotVictoryNow2 > G_UchotVictoryNow) G_UchotVictoryNow = G_UchotVictoryNow2;
  G_UchotVictory1Rem = G_UchotVictoryNow + 1 == G_UchotVictoryWasReg ? 1 : 0;
  // A stage with no registered targets compares 0 with 0 and opens its bunker on the first step.
  if (G_UchotVictoryWasReg == G_UchotVictoryNow) {
    G_BunkerIsOpen = 1;
    ZSrcChain_Zakaz(0, 0, 32, 0.8f, 1.0f);
    // Worked out before the two posts below, since they would raise the queue count themselves.
    G_BunkerOpenMsgDue = GameStatBar_NowIn > 3;
    GameStatBar_OneWaySendSys(98, 2750);
    GameStatBar_OneWaySendSys(99, 2450);
  }
  return 0;
}

// Order matters: the outcome is tested first, the per-frame marks are cleared before the hero
// details set them, the craft moves before the other collections, and the camera follows last.
void _Game_Sbor::Update(int withCamera) {
  const FgrGrid_Step gridStep;
  if (Glob_FirstLevelGame > 0) {
    // Counted while positive, so a count that lands on exactly 1 still posts.
    Glob_FirstLevelGame -= gFrameTime;
    if (Glob_FirstLevelGame <= 0) {
      Glob_FirstLevelGame = 0;
      GameStatBar_OneWaySendSys(87, 4000);
      GameStatBar_OneWaySendSys(86, 3000);
      GameStatBar_OneWaySendSys(203, 3000);
    }
  }
  Flare_Sbor::FlareChain_Reset();
  for (int pool = 1; pool <= 5; ++pool) MuS.Spr[pool].Update();
  GameCondition1();
  Hero_vars& h = HeroV[1];
  h.hurtKadr = h.limitKadr = h.limitKadr2 = 0;
  h.floorHit = 0;
  Update_HeroDetails();
  zn::ToZero(glob_wait_brik_spark);
  zn::ToZero(CameraPilotSpadWait);
  zn::ToZero(WaitNew_BurningGrom);
  zn::ToZero(Glob_NewVrag1Wait);
  zn::ToZero(Glob_SnarV1_WaitNewStart);
  zn::ToZero(Glob_MomentFire_WaitNewStart);
  zn::ToZero(Glob_WarFlyFirePauz);
  // These timers stand still while the medal is not enabled.
  if (org2n[org2::Medal_AltArujEnable] > 0) {
    zn::ToZero(Glob_Medal_AltArujMightAntiTime);
    zn::ToZero(Glob_Medal_AltArujFastTime);
    zn::ToZero(Glob_Medal_AltArujMightTime);
    zn::ToZero(Glob_Medal_AltArujBombTime);
  }
  Fgr_MVert._Update();
  // Copies the craft's new position and axes into the hero record, so the collections updated
  // below work with this step's values.
  UpdAnHeroMix(1, Craft());
  floLineWave[0].GetNextFloat();
  UpdateFintsFor_KubDraw();
  UpdateFintsForFgrDraw();
  if (ArenV[1].ArenaXUpd != 0) etaps_Update_Sbor::UpdateArenaX(ArenV[1].ArenaXUpd);
  Plato._Update();
  Holm._Update();
  Fish._Update();
  Kub._Update();
  i1_m0._Update();
  i1_m1._Update();
  Snar._Update();
  Fgr_Vr1._Update();
  FgrWarFly._Update();
  WarFlyZK._Run();
  Zon._Update();
  Upd_KubCharge();
  if (Glob_ArujTekWait == 0) StartSnar_Mehanizm();
  // Cleared before the call, so a request raised during it survives to the next step.
  if (Need_BurningGrom) {
    Need_BurningGrom = 0;
    Try_BurningGrom();
  }
  if (withCamera && Camera1) {
    if (org2n[org2::HeroFreeLook] > 0)
      UpdKamVert_Iner();
    else
      UpdKamVert_Outer();
    // The boxes are centred on the eye after the camera has moved; done earlier, they would trail
    // it by a step.
    const mV3& eye = Camera1->m_vPosition;
    Box0Cam1_KubikNearKvad.SinhroToPivot(eye.x, eye.y, eye.z);
    Box0Cam1_KubikZoomKvad.SinhroToPivot(eye.x, eye.y, eye.z);
    Glob_KameraOptimBox.SinhroToPivot(eye.x, eye.y, eye.z);
  }
  if (AktivIPPI_ResidentOfEditor() == 0) SveKvad_box_UpdPos();
  SetListenerToHero();
  if (org2n[org2::SnowFirstE] || org2n[org2::SnowSecondE]) Snow_LastInKadrProc();
}

// The four collections gather their lights first, because the hand-over to the land's lights works
// on what has been gathered.
void _Game_Sbor::AfterAllUpdate_BeforeNormRender() {
  i1_m0.Do_NaborSvetik();
  i1_m1.Do_NaborSvetik();
  Fish.Do_NaborSvetik();
  Holm.Do_NaborSvetik();
  PeregonSvetikTo_LandSvetik();
  PixBuf_RenderSveKvad();
}
