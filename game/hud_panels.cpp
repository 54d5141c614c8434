// The HUD's weapon panel (lower right) and medal panel (lower left).
#include <GL/gl.h>

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hud.h"
#include "game/sbor.h"
#include "game/slots.h"
#include "game/weapons.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"

namespace {

// Panel x of weapon 2, 3 or 5; -1 for a weapon without a place.
int P(int weapon) {
  // Weapon 5 reads entry 4 of the x table, so a weapon number can't be used as an index into
  // WpnIcons_mX directly.
  switch (weapon) {
    case 2: return WpnIcons_mX[2];
    case 3: return WpnIcons_mX[3];
    case 5: return WpnIcons_mX[4];
    default: return -1;
  }
}

// Weapons with a panel place, in drawing order. The loops over this list pass each entry to P
// without testing for -1, so an entry added here also needs a case there.
const int kPlaced[3] = {2, 3, 5};

void Tex0(int index) { Tex_KombiCase(1, 0, index, -1, 0); }
void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }

// The pulse goes in as the blue component, so the number's tint moves while red and green stay
// fixed. The text comes from Hero_ArujTekTBuf, which must already hold the current count.
void PrintCount(int x, int y, float fnt) {
  TexOff();
  NomBlend(0);
  ColorMatF(1, 0.9f, 0.8f, fnt);
  Print2D(static_cast<short>(x), static_cast<short>(y), 1, 0, 101, 0,
          static_cast<short>(Hero_ArujTekTBuf), 0, 0, 0);
}

// Slot k is shown: slots 1 and 2 always, the others while open.
bool SlotShown(int k) { return k <= 2 || HeroSlots_NowMaxKlv >= k; }

}  // namespace

// Outside free look just the current weapon is shown; in free look all three places get a backing
// and an icon, plus marks for their capacity steps. The cartridge bars follow in both modes, and
// last the sign at the right edge.
void _Game_Sbor::Ekran_Aruj_Icons() {
  t_FintFloat& fnt = HudAnim.iconsPulse;
  const float f = fnt._Update();
  const int k = Hero_NowAruj;
  const bool freeLook = org2n[org2::HeroFreeLook] != 0;
  const int gabar = org2n[org2::IconAruj_Gabar];
  if (!freeLook) {
    // Weapons 1 and 4 have no place on the panel, and the P test also drops numbers above 5.
    if (k > 1 && k != 4 && P(k) >= 0) {
      const int x = P(k);
      NomBlend(38);
      ColorMatF(1, 0, 0, 0);
      Tex0(91);
      OGL::TexClamp(1);
      // Weapon 5 gets a full-height backing and its icon; weapons 2 and 3 get a half-height
      // backing and no icon.
      if (k == 5) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.18f);
        DrawQuad2D(x - 2, GameNizEdgeVws, WpnIcons_TekPodW, WpnIcons_H);
        glDisable(GL_ALPHA_TEST);
        NomBlend(34);
        ColorMatF(1, 0.25f, 0.25f, 0.25f);
        Tex0(11);
        DrawQuad2D(x, WpnIcons_Y, gabar, gabar);
        NomBlend(38);
        ColorMatF(1, 1, 1, 1);
        Tex0(91);
        DrawQuad2D(x + 1, WpnIcons_Y + 1, WpnIcAlfW, WpnIcAlfH);
      } else {
        DrawQuad2D(x - 2, GameNizEdgeVws, WpnIcons_TekPodW, WpnIcons_H / 2);
      }
      NomBlend(0);
      Tex0(86);
      ColorMatF(1, 0.7f, 1, 0.85f);
      DrawQuad2D(x, GameNizEdgeVws + 1, WpnIcons_W, Ekran.W == 800 ? 4 : 5);
      // The count of weapon 5 stands at the free-look text height, clear of its icon. For the
      // others it sits just above the cartridge line.
      const int y = k == 5 ? WpnIcons_TxtY : GameNizEdgeVws + WpnIcons_PatLineH + 1;
      PrintCount(x + WpnIcons_TxtPrib + 1, y, f);
    }
  } else {
    NomBlend(38);
    Tex0(89);
    OGL::TexClamp(1);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.18f);
    // Ekran_Aruj_Icons_Podklad sets colour and geometry alone, so the blend, texture 89 and the
    // alpha test have to be in place before this loop.
    for (int w : kPlaced) Ekran_Aruj_Icons_Podklad(w);
    glDisable(GL_ALPHA_TEST);
    NomBlend(34);
    Tex0(10);
    ColorMatF(1, 0.25f, 0.25f, 0.25f);
    for (int w : kPlaced) DrawQuad2D(P(w), WpnIcons_Y, gabar, gabar);
    NomBlend(38);
    ColorMatF(1, 1, 1, 1);
    // Runs parallel to kPlaced: weapon 2 takes picture 89, weapon 3 picture 90, weapon 5 picture
    // 91.
    static const int kIcon[3] = {89, 90, 91};
    for (int i = 0; i < 3; ++i) {
      Tex0(kIcon[i]);
      DrawQuad2D(P(kPlaced[i]) + 1, WpnIcons_Y + 1, WpnIcAlfW, WpnIcAlfH);
    }
    NomBlend(34);
    Tex0(GlobPr_ArujUpgrPolos_Tex);
    ColorMatF(1, GlobPr_ArujUpgrPolos_R, GlobPr_ArujUpgrPolos_G, GlobPr_ArujUpgrPolos_B);
    struct Marks {
      int weapon, count, firstY, h;
    };
    // firstY is the weapon's first entry in WpnIcons_mUpgPY and h its entry in WpnIcons_mUpgPH.
    // Weapon 3, for example, uses y entries 2 to 4 with height entry 1. Mark i appears when
    // MaxStep > i, so a MaxStep of 2 lights marks 0 and 1.
    static const Marks kMarks[3] = {{2, 2, 0, 0}, {3, 3, 2, 1}, {5, 2, 9, 3}};
    for (const Marks& m : kMarks) {
      const t_HeroAruj& a = HeroAruj[m.weapon];
      // With no capacity weapon 3 has no marks, just as it gets no bar backing in
      // Ekr_Aruj_PatronBars.
      if (m.weapon == 3 && a.MaxKlv == 0) continue;
      for (int i = 0; i < m.count; ++i)
        if (a.MaxStep > i)
          DrawQuad2D(WpnIcons_UpgrXPrib + P(m.weapon), WpnIcons_mUpgPY[m.firstY + i], WpnIcons_UpgW,
                     WpnIcons_mUpgPH[m.h]);
    }
  }
  OGL::TexClamp(0);
  Ekr_Aruj_PatronBars();
  if (freeLook && k > 1 && k != 4) {
    const int x = k == 3 ? P(3) : k == 5 ? P(5) : P(2);
    PrintCount(x + WpnIcons_TxtPrib + 1, WpnIcons_TxtY, f);
  }
  // The sign needs enough charges of weapon 5, its wait run down below 1 and a Medal_Bolt value
  // that isn't negative. It reuses f for red and green, so it pulses in step with the count.
  if (HeroAruj[5].Klv >= Glob_BombKlvForBurningGrom && WaitNew_BurningGrom < 1 &&
      org2n[org2::Medal_Bolt] >= 0) {
    ColorMatF(1, f, f, 0.5f);
    Tex0(93);
    NomBlend(38);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.3f);
    DrawQuad2D(Ekran.W - WpnIcons_BGromW, WpnIcons_BGromY, WpnIcons_BGromW, WpnIcons_BGromH);
    glDisable(GL_ALPHA_TEST);
  }
}

// The current weapon stands out by a lighter and taller backing: it gains WpnIcons_hd in height
// while the others lose it, a difference of twice that value.
void _Game_Sbor::Ekran_Aruj_Icons_Podklad(int weapon) {
  if (weapon == Hero_NowAruj) {
    ColorMatF(1, 0.2f, 0.2f, 0.2f);
    DrawQuad2D(P(weapon) - 2, GameNizEdgeVws, WpnIcons_TekPodW, WpnIcons_H + WpnIcons_hd);
  } else {
    ColorMatF(1, 0, 0, 0);
    DrawQuad2D(P(weapon) - 2, GameNizEdgeVws, WpnIcons_TekPodW, WpnIcons_H - WpnIcons_hd);
  }
}

// Draws the backings first and the fills over them. The backing starts at x - 3 and is full + 2
// wide; a fill of width full starts at x - 2, which leaves one pixel of red on either side.
void _Game_Sbor::Ekr_Aruj_PatronBars() {
  t_FintFloat& RedCvet = HudAnim.patronRed;
  const float red = RedCvet._Update();
  NomBlend(34);
  TexOff();
  ColorMatF(1, red, 0, 0);
  const int full = org2n[org2::IconAruj_SnrKlvVws];
  for (int w : kPlaced)
    if (w != 3 || HeroAruj[3].MaxKlv != 0)
      DrawQuad2D(P(w) - 3, WpnIcons_PatLineY, full + 2, WpnIcons_PatLineH);
  NomBlend(0);
  for (int w : kPlaced) {
    const t_HeroAruj& a = HeroAruj[w];
    // The test for a full load comes before the low one, so 4 of 4 is white and not red. With a
    // capacity of 20, 5 is red and 6 is yellow.
    if (a.Klv == a.MaxKlv)
      ColorMatF(1, 1, 1, 1);
    else if (a.Klv < 6)
      ColorMatF(1, 1, 0, 0);
    else
      ColorMatF(1, 1, 1, 0);
    if (a.Klv != 0)
      DrawQuad2D(P(w) - 2, WpnIcons_PatLineY + 1, a.Klv * a.BarStep, WpnIcons_PatLineH - 2);
  }
}

void _Game_Sbor::Ekran_Medal_Icons() {
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.05f);
  // Slots count from 1. The plate is drawn before the icon so that the icon lies on top of it.
  for (int k = 1; k <= HeroSlots_Last; ++k) {
    if (!SlotShown(k)) continue;
    Ekran_Medal_SZnak(k);
    if (HeroSlots[k].InUse) Ekran_Medal_IconDraw(k);
  }
  glDisable(GL_ALPHA_TEST);
}

void _Game_Sbor::Ekran_Medal_SZnak(int k) {
  NomBlend(38);
  ColorMatF(1, 1, 1, 1);
  Tex0(68);
  DrawQuad2D(mHSlotPodX[k], HSlotPodY, HSlotPodW, HSlotPodH);
}

void _Game_Sbor::Ekran_Medal_IconDraw(int k) {
  t_HeroSlots& s = HeroSlots[k];
  int y = HSlotIconY;
  // Time is in milliseconds, so the icon shakes vertically during its last five seconds.
  if (s.Time < 5000) y += Rand2(-1, 2);
  int picture;
  if (s.DrawCase == 1) {
    picture = s.Tex1;
  } else if (s.DrawCase == 2) {
    s.AnimTime += gFrameTime;
    // The two pictures swap when more than TexPeriod ms have gathered. The excess is dropped, so a
    // long frame causes one swap and not several.
    if (s.AnimTime > s.TexPeriod) {
      s.AnimTime = 0;
      s.AnimPhase ^= 1;
    }
    picture = s.AnimPhase == 0 ? s.Tex2 : s.Tex1;
  } else {
    return;
  }
  NomBlend(38);
  Tex0(picture);
  // A dark copy shifted by one pixel left and two down goes first, as a shadow under the icon.
  ColorMatF(1, 0.2f, 0.2f, 0.2f);
  DrawQuad2D(mHSlotIconX[k] - 1, y - 2, HSlotIconW, HSlotIconH);
  ColorMatF(1, 1, 1, 1);
  DrawQuad2D(mHSlotIconX[k], y, HSlotIconW, HSlotIconH);
}

// Sets the colour once for all the times; Ekran_Medal_TimeDraw relies on it.
void _Game_Sbor::Ekran_Medal_IconsTiming() {
  ColorMatF(1, 0.3f, 0, 0);
  for (int k = 1; k <= HeroSlots_Last; ++k)
    if (SlotShown(k) && HeroSlots[k].InUse) Ekran_Medal_TimeDraw(k);
}

void _Game_Sbor::Ekran_Medal_TimeDraw(int k) {
  // Whole seconds, rounded down: 5999 ms prints 5. From 61000 ms on nothing is printed.
  const int s = HeroSlots[k].Time / 1000;
  if (s >= 61) return;
  // Buffer 0 is scratch space shared by all slots, so each time has to be printed before the next
  // slot overwrites it.
  TBufUpdate(0, 0, "%d", s);
  Print2D(static_cast<short>(mHSlotIconX[k] + 5),
          static_cast<short>(HSlotIconY + static_cast<float>(HSlotIconH) * 1.5f), 0, 0, 101, 0, 0, 0,
          0, 0);
}
