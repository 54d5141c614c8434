// Menu start-up: key commands, the one-time set-up, the title picture, the
// play-time counter and the layouts.
#include "menu/menu.h"

#include "app/keys.h"
#include "foundation/clock.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/wintypes.h"
#include "render/panel.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "sound/sound.h"

namespace menu {
// Equals what ik_InitProc works out (125 - 25), so the value is the same before that call.
int AktivatInterv = 100;
unsigned StartTimeInitMenu = 0;
short TimeChas = 0, TimeMinut = 0;
int imgExit_W = 0, imgExit_H = 0;
short HintBarH = 0;
short FPS_X = 0, FPS_Y = 0;
short G1_X = 0, G2_X = 0, G3_X = 0, G1_Y = 0, G2_Y = 0, G3_Y = 0, GxW = 0, GxH = 0;
short G1_LockX = 0, G2_LockX = 0, G3_LockX = 0, G1_LockY = 0, G2_LockY = 0, G3_LockY = 0,
      Gx_LockW = 0, Gx_LockH = 0;
}  // namespace menu

// The rectangles below stay zero until TitulPoster_Init and KmdGrid_Init run; both read Ekran, so
// its size must be set before them.
int TitulPoster0X = 0, TitulPoster0Y = 0, TitulPoster0W = 0, TitulPoster0H = 0;
int TitulSkyPoster0X = 0, TitulSkyPoster0Y = 0, TitulSkyPoster0W = 0, TitulSkyPoster0H = 0;
int TitulPoster1X = 0, TitulPoster1Y = 0, TitulPoster1W = 0, TitulPoster1H = 0;
int TitulPoster8X = 0, TitulPoster8Y = 0, TitulPoster8W = 0, TitulPoster8H = 0;
int FinTableRecX = 0, FinTableRecY = 0, FinTableRecLineH = 0;
int KmdGrd_TtlX = 0, KmdGrd_TtlX2 = 0, KmdGrd_TtlX2_WVers = 0;
int KmdGrd_FonX = 0, KmdGrd_FonY = 0, KmdGrd_FonW = 0, KmdGrd_FonH = 0;

namespace {
// Screen width / height times a fraction, truncated.
int WF(double f) { return static_cast<int>(Ekran.W * f); }
int HF(double f) { return static_cast<int>(Ekran.H * f); }
// Short versions for the places that are declared short.
short WS(double f) { return static_cast<short>(WF(f)); }
short HS(double f) { return static_cast<short>(HF(f)); }

// Fills one key command with up to three alternative keys; callers pass 0 for the ones they do not
// use. The interval is stored as a short, so it must not exceed 32767.
void MenuKmd(IK_& k, int v1, int v2, int v3, int interval) {
  k.n[IK_::n_E] = 1;
  k.n[IK_::n_Vers1] = static_cast<short>(v1);
  k.n[IK_::n_Vers2] = static_cast<short>(v2);
  k.n[IK_::n_Vers3] = static_cast<short>(v3);
  k.n[IK_::n_Toggle] = 1;
  k.n[IK_::n_ToggleLast] = 2;
  k.n[IK_::n_ToggleMode] = 0;
  k.n[IK_::n_MinUseInterval] = static_cast<short>(interval);
}

// Returns 0 so that a caller can log the failure and leave in one statement.
int PicFails(const char* name) {
  LogInfo("\n%s.. menu::General_InitMenu: picture %s not loaded\n", MixDateCh(0, 0, 1), name);
  return 0;
}
}  // namespace

namespace menu {

void ik_InitProc() {
  MenuKmd(ik_Esc, plat::VK_ESCAPE, plat::VK_BACK, 0, 1200);
  MenuKmd(ik_Aktivat, nsMKeys::n_LMB1, plat::VK_RETURN, plat::VK_SPACE, 125);
  MenuKmd(ik_F1, plat::VK_F1, 0, 0, 1000);
  MenuKmd(ik_Alter, nsMKeys::n_RMB1, 0, 0, 1200);
  // Read back from the command itself, so this must follow the ik_Aktivat set-up above.
  AktivatInterv = ik_Aktivat.n[IK_::n_MinUseInterval] - 25;
}

int General_InitMenu() {
  static int ini1 = 0;
  if (ini1) return 1;
  // Set before the work starts, so a later call does not repeat it even if this one fails. The
  // first call is therefore the one whose result tells of a failure.
  ini1 = 1;
  StartTimeInitMenu = static_cast<unsigned>(sysTime());
  if (NotSound() == 0) {
    ZSrcChain_Play(0, 0, 32, 0.7f, 0.6f);
    ZSrc_Reset(ZSrcChain[1]);
    ZSrc_SetBuf(ZSrcChain[1], 0, 0);
    ZSrc_Reset(ZSrcHero[0]);
    ZSrc_SetBuf(ZSrcHero[0], 0, 3);
  }
  // Fractions are cut, not rounded: at width 1024, 0.1171 gives 119.9 and so 119. All places are
  // set before the loading, so they hold even when a file fails.
  imgExit_W = WF(0.1171);
  imgExit_H = HF(0.0533);
  HintBarH = HS(0.08);
  FPS_X = WS(0.1112);
  FPS_Y = HS(0.89);
  G1_X = G2_X = G3_X = WS(0.6875);
  G1_Y = HS(0.7);
  G2_Y = HS(0.6233);
  G3_Y = HS(0.5467);
  GxW = WS(0.0338);
  GxH = HS(0.0467);
  // The lock marks start where the G boxes end. At width 1024 a box starts at 704 and is 34 wide,
  // and its lock starts at 738; a change to one fraction needs the other changed too.
  G1_LockX = G2_LockX = G3_LockX = WS(0.7212);
  G1_LockY = HS(0.6967);
  G2_LockY = HS(0.62);
  G3_LockY = HS(0.5433);
  Gx_LockW = WS(0.0225);
  Gx_LockH = HS(0.0317);
  if (!LoadTBufGru("menu/text-buf-gru03.txt", 1)) {
    LogInfo("\n%s.. menu::General_InitMenu: menu/text-buf-gru03.txt not loaded\n",
            MixDateCh(0, 0, 1));
    return 0;
  }
  if (!imgExit.LoadImg(NameTypeImageUni("menu/fon/exit-ug.u"), "0")) return PicFails("exit-ug");
  imgExit.GenTexture(0, 0);
  if (!imgFonFrm1.LoadImg(NameTypeImageUni("menu/fon/frm1-41-1024.u"), "0"))
    return PicFails("frm1-41-1024");
  if (!imgFonFrm2.LoadImg(NameTypeImageUni("menu/fon/frm2-41-1024.u"), "0"))
    return PicFails("frm2-41-1024");
  if (!imgFonGameOver_Table.LoadImg(NameTypeImageUni("menu/fon/frm-table-1024.u"), "0"))
    return PicFails("frm-table-1024");
  return 1;
}

// Recounts once more than 5000 ms have passed since the last count; other calls leave the values
// alone.
void TimeCountProc() {
  static const unsigned Interv = 5000;
  static unsigned Tp_ = 0;
  if (Tp_ + Interv < gMilli) {
    Tp_ = gMilli;
    // Unsigned subtraction, so the difference stays right if the millisecond clock wraps. A run of
    // 7500000 ms is 125 minutes, giving 2 hours and 5 minutes.
    const unsigned run = gMilli - StartTimeInitMenu;
    TimeMinut = static_cast<short>((run / 60000) % 60);
    TimeChas = static_cast<short>(run / 3600000);
  }
}

}  // namespace menu

void _Menu_Sbor::InitLoad_Titul0Tex() {
  // Unlike the pictures in General_InitMenu, a failed load here does not stop the menu: an empty
  // picture takes its place.
  if (!menu::imgFonTitul0.LoadImg(NameTypeImageUni("menu/fon/titul-foto1.u"), ""))
    menu::imgFonTitul0.InitEmpty(8, 8, 24);
  menu::imgFonTitul0.GenTexture(0, 0);
}

void _Menu_Sbor::Delete_Titul0Tex() {
  menu::imgFonTitul0.SbrosTex();
  menu::imgFonTitul0.SbrosPix();
}

void TitulPoster_Init() {
  TitulPoster0X = WF(0.15);
  TitulPoster0Y = HF(0.7);
  TitulPoster0W = WF(0.65);
  TitulPoster0H = HF(0.28);
  TitulSkyPoster0X = 0;
  TitulSkyPoster0Y = HF(0.55);
  TitulSkyPoster0W = Ekran.W;
  // Taken as the rest of the screen rather than as a fraction, so truncation leaves no gap. At
  // height 768 the sky starts at 422 and is 346 high, while HF(0.45) would give 345 and miss the
  // edge by a pixel.
  TitulSkyPoster0H = Ekran.H - TitulSkyPoster0Y;
  TitulPoster1X = WF(0.25);
  TitulPoster1Y = HF(0.825);
  TitulPoster1W = WF(0.45);
  TitulPoster1H = HF(0.18);
  // Uses TitulPoster1W, so it must come after that width is set.
  TitulPoster8X = TitulPoster1W;
  TitulPoster8Y = HF(0.9);
  TitulPoster8W = WF(0.3);
  TitulPoster8H = HF(0.1);
  FinTableRecX = WF(0.122);
  // The y of place 1; PrintScoresTableAll goes down from here. At height 768 this is 520 with a
  // line height of 23, so place 20 is at 520 - 19 * 23 = 83.
  FinTableRecY = HF(0.678);
  FinTableRecLineH = HF(0.03);
}

void KmdGrid_Init() {
  // Must run first: the places below are derived from the grid's X, Y, W and H.
  KmdGrid.Init(16, 0.1105f, 0.1682f, 0.5315f, 0.0393f, 0.1105f, 0.1682f, 0.5315f, 0.0393f, 0, 1, 1);
  KmdGrd_TtlX = KmdGrid.X + WF(0.0098);
  KmdGrd_TtlX2 = KmdGrd_TtlX + static_cast<int>(KmdGrid.W / 1.85);
  KmdGrd_TtlX2_WVers = WF(0.097);
  // One border, taken from the width, serves all four sides, so it is equally thick across and
  // down. At width 1024 it is 72, and the background is 144 larger than the grid both ways.
  const int e = WF(0.0712);
  KmdGrd_FonX = KmdGrid.X - e;
  KmdGrd_FonY = KmdGrid.Y - e;
  KmdGrd_FonW = KmdGrid.W + 2 * e;
  KmdGrd_FonH = KmdGrid.H + 2 * e;
}

void Pult22_Init() {
  Pult22.Init(7, 0.8008f, 0.2452f, 0.1954f, 0.0628f, 0.8008f, 0.2452f, 0.1954f, 0.0628f, 0, 1, 1);
}

void Init_Gb_Frm0_() {
  const int b = WF(0.18), d = WF(0.64), e = HF(0.143), f = HF(0.01), g = WF(0.015);
  // Pairs of an org2n index and its value. R1XG and R1WG widen the R1 rectangle by g, about half
  // on each side: at width 1024, x goes from 184 to 177 and the width from 655 to 670.
  const int rows[][2] = {
      {org2::Gb_Frm0_R0X, b},           {org2::Gb_Frm0_R0Y, HF(0.145)},
      {org2::Gb_Frm0_R0W, d},           {org2::Gb_Frm0_R0H, HF(0.3383)},
      {org2::Gb_Frm0_R0TopH, HF(0.007)}, {org2::Gb_Frm0_R0NizH, HF(0.0062)},
      {org2::Gb_Frm0_R0BokaW, WF(0.006)}, {org2::Gb_Frm0_R1X, b},
      {org2::Gb_Frm0_R1Y, e},           {org2::Gb_Frm0_R1W, d},
      {org2::Gb_Frm0_R1H, HF(0.3433)},  {org2::Gb_Frm0_R1TopH, f},
      {org2::Gb_Frm0_R1NizH, f},        {org2::Gb_Frm0_R1BokaW, g},
      {org2::Gb_Frm0_R1Tex1, 85},       {org2::Gb_Frm0_R1Tex2, 86},
      {org2::Gb_Frm0_R1XG, b - g / 2},  {org2::Gb_Frm0_R1WG, g + d},
      {org2::Gb_Frm0_R2X, WF(0.175)},   {org2::Gb_Frm0_R2Y, f + e},
      {org2::Gb_Frm0_R2W, WF(0.65)},    {org2::Gb_Frm0_R2H, HF(0.32)},
      {org2::Gb_Frm0_R2Tex, 87},
  };
  for (const auto& r : rows) org2n[r[0]] = r[1];
}
