// Menu button looks: the state choice, the normal, lit, pressed and disabled
// looks, rank and skill buttons, label looks, tick boxes, titles and marks.
#include "menu/looks.h"

#include "app/globals.h"
#include "app/resources.h"
#include "foundation/anim.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/hero.h"
#include "menu/menu.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/tbuf.h"

void (*MenuLookSeam)(int kno, int what, int code, int r, int g, int b) = nullptr;

// Answers the code unchanged, so a seam can watch the choice but not alter it. The button number
// comes from pointer subtraction, so kno must be an element of menu::pKnopki and not a copy;
// without a table it is -1.
int MenuLookPick(const t_MenuKno& kno, int what, int code, int r, int g, int b) {
  if (MenuLookSeam != nullptr) {
    const int i = menu::pKnopki != nullptr ? static_cast<int>(&kno - menu::pKnopki) : -1;
    MenuLookSeam(i, what, code, r, g, b);
  }
  return code;
}

namespace {

// Clamps instead of letting the byte wrap: a title value of 224 raised by 50 gives 255, where a
// plain cast of 274 would give 18.
unsigned char C255(int v) { return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

void LightFogOff() {
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
}

void TexOff() { Tex_KombiCase(0, -1, 0, -1, 0); }

// Picture (group, index), or no texture for group -1.
void TexOrNone(int group, int index) {
  if (group == -1)
    TexOff();
  else
    Tex_KombiCase(1, group, index, -1, 0);
}

// The inset is taken off both sides, hence twice from the size: inset 3 on a button 100 wide draws
// 94 pixels starting 3 further in.
void Rect(const int* n, int inset = 0) {
  DrawQuad2D(static_cast<float>(n[tMK::X] + inset), static_cast<float>(n[tMK::Y] + inset),
             static_cast<float>(n[tMK::W] - 2 * inset), static_cast<float>(n[tMK::H] - 2 * inset));
}

// Blending off, light and fog off; white and the picture, or the button
// colour and no texture for group -1.
void StateSetUp(t_MenuKno& k, int group, int index) {
  NomBlend(0);
  LightFogOff();
  if (group == -1) {
    k.KeyColor(1);
    TexOff();
  } else {
    ColorMat(255, 255, 255, 255);
    Tex_KombiCase(1, group, index, -1, 0);
  }
}

// "title" of the look tables: only with Ttl_E set.
void Title(t_MenuKno& k, int dR = 0, int dG = 0, int dB = 0) {
  if (k.n[tMK::Ttl_E] != 0) _Menu_Sbor::KnoTitul_Default(k, dR, dG, dB);
}

// An offset times the current wave value, truncated to 16 bits.
int Wave(int times) { return static_cast<short>(static_cast<float>(times) * floLineWave[0].lastFloat); }

void Mark(t_MenuKno& k) {
  if (k.n[tMK::Mark] > 0) _Menu_Sbor::sel_Mark(k);
}

// Lit look 6: the base of the tick-box looks.
void Svet6(t_MenuKno& k) {
  // Title and Mark come after the rectangle because they are drawn over it; the tick-box looks
  // then add their box to the right.
  NomBlend(38);
  LightFogOff();
  k.KeyColor(1);
  TexOrNone(k.n[tMK::SvetVid_TexGru], k.n[tMK::SvetVid_TexNom]);
  Rect(k.n);
  const int w = Wave(40);
  Title(k, w, w, w);
  Mark(k);
}

// Only the title pulses here: no background is drawn, and the sign of times decides whether the
// title brightens or darkens as the wave rises.
void Svet2(t_MenuKno& k, int times) {
  NomBlend(0);
  LightFogOff();
  TexOff();
  const int w = Wave(times);
  Title(k, w, w, w);
  Mark(k);
}

// The switch a tick-box look shows, by the low two digits of its code (31..36).
int TickSwitch(int code) {
  // The remainder lets a lit look and its label share one entry: codes 31 and 131 both show the
  // first switch.
  switch (code % 100) {
    case 31:
      return org2n[org2::ManualZapretVBO];
    case 32:
      // Command 32 in sel_mkno_log_case sets this distance to 200 or 400, so the limit of 300
      // tells the two apart: 400 is ticked, 200 is not.
      return org2n[org2::GrassVisHafKvad] > 300 ? 1 : 0;
    case 33:
      // Same idea for command 33, which sets 180 or 340.
      return org2n[org2::GrasRVisHafKvad] > 300 ? 1 : 0;
    case 34:
      return org2n[org2::DrawFPS];
    case 35:
      return speFlag_Use60FOV;
    case 36:
      return speFlag_PoorSparks;
    default:
      return 0;
  }
}

// The rank, skill and points buttons 49..57 in the normal (lit 0) or lit look.
void RangKno(t_MenuKno& k, int code, int lit) {
  const int eng = org2n[org2::EngText] > 0;
  int value = 0, top = 0, allowance = 0;
  // Both tables run in the order of codes 51 to 56, so code 53 takes index 2: ski3_now and
  // ski3_wasRgUp.
  int* const skill[6] = {&ski1_now, &ski2_now, &ski3_now, &ski4_now, &ski5_now, &ski6_now};
  int* const raise[6] = {&ski1_wasRgUp, &ski2_wasRgUp, &ski3_wasRgUp,
                         &ski4_wasRgUp, &ski5_wasRgUp, &ski6_wasRgUp};
  if (code == 49) {
    value = HeroV[1].rangMotor;
    top = 3;
    allowance = skiMotorArmor_wasRgUp;
    TBufUpdate(0, 0, eng ? "Mot:%d" : "Mo\xf2:%d", value);
  } else if (code == 50) {
    value = HeroV[1].rangArmor;
    top = 4;
    allowance = skiMotorArmor_wasRgUp;
    TBufUpdate(0, 0, eng ? "Arm:%d" : "\xc1po:%d", value);
  } else if (code <= 56) {
    value = *skill[code - 51];
    top = 5;
    allowance = *raise[code - 51];
    TBufUpdate(0, 0, "S%d:%d", code - 50, value);
  } else {
    // Code 57 has no rank of its own: it prints the two point totals in the button's title colour
    // and skips the colour choice below.
    TBufUpdate(0, 0, "rp%02d  %02dsp", Glob_Captain_ReservSkilPoints, skiPoints);
    _Menu_Sbor::men_vidRangK(k, 0, 0, 0, 0);
    return;
  }
  // A full rank has its own colour only in the normal look. Otherwise the button's title colour
  // means a raise is still allowed, and 250, 50, 50 means none is left. A motor rank of 3 shows
  // 30, 240, 240 until the mouse is over it.
  if (!lit && value >= top)
    _Menu_Sbor::men_vidRangK(k, 0, 30, 240, 240);
  else if (allowance > 0)
    _Menu_Sbor::men_vidRangK(k, 0, 0, 0, 0);
  else
    _Menu_Sbor::men_vidRangK(k, 0, 250, 50, 50);
}

t_FintFloat* LinesAnimator() {
  // Built at the first call and shared by all buttons that draw lines, so it gets one _Update for
  // each such button drawn.
  static t_FintFloat a(0.2f, 0.2f, 0.6f, 0.01f, 2, 15);
  return &a;
}

}  // namespace

// Draws in table order, so a later button covers an earlier one where they overlap. Pass a
// negative hover when the mouse is over none; menu::pKnopki_Last is the last valid index, not a
// count.
void _Menu_Sbor::DrawAllKno(int hover) {
  if (menu::pKnopki == nullptr) return;
  for (int i = 0; i <= menu::pKnopki_Last; ++i) {
    t_MenuKno& k = menu::pKnopki[i];
    const int* n = k.n;
    const bool hovered = i == hover;
    if (n[tMK::RenderE] != 0) {
      if (n[tMK::E] != 0) {
        // PressOn counts only under the mouse: an enabled button that is pressed but not hovered
        // is drawn in its normal look.
        if (hovered && n[tMK::PressOn] == 0) {
          if (n[tMK::SvetVid_Case] != 0) Kno_SvetVidCase(k);
          UpdateHintInfo(&k);
        } else if (hovered) {
          if (n[tMK::PushVid_Case] != 0) Kno_PushVidCase(k);
        } else if (n[tMK::NormVid_Case] != 0) {
          Kno_NormVidCase(k);
        }
      } else if (n[tMK::DsblVid_Case] != 0) {
        Kno_DsblVidCase(k);
      }
    } else if (n[tMK::E] != 0 && hovered && n[tMK::PressOn] == 0) {
      // A button that is enabled but not rendered is a hot area: nothing shows at rest, and the
      // lit look appears under the mouse.
      if (n[tMK::SvetVid_Case] != 0) Kno_SvetVidCase(k);
      // A hot area leaves a running status message alone, while a rendered button's hint above
      // replaces it.
      if (MenuAlterStatusBar == 0) UpdateHintInfo(&k);
    }
  }
}

void _Menu_Sbor::Kno_NormVidSet1(t_MenuKno& k) {
  StateSetUp(k, k.n[tMK::NormVid_TexGru], k.n[tMK::NormVid_TexNom]);
}

void _Menu_Sbor::Kno_NormVidCase(t_MenuKno& k) {
  const int code = MenuLookPick(k, MenuLook::Norm, k.n[tMK::NormVid_Case]);
  switch (code) {
    case 1:
      Kno_NormVidSet1(k);
      Rect(k.n);
      Title(k);
      break;
    case 2:
      NomBlend(0);
      LightFogOff();
      TexOff();
      Title(k);
      break;
    case 3:
      Kno_NormVidSet1(k);
      Rect(k.n);
      // The title switches between two colours with the wave instead of fading: 224, 224, 224
      // becomes 24, 124, 255 while the wave is at -2 or higher, the blue being clamped from 274.
      if (shLineWave[0].lastShort >= -2)
        Title(k, -200, -100, 50);
      else
        Title(k);
      break;
    case 4:
      NomBlend(38);
      LightFogOff();
      // Two layers make a border: the second colour fills the whole button, then the first colour
      // is laid 3 pixels further in.
      k.KeyColor(2);
      k.KeyTex(-1);
      Rect(k.n);
      k.KeyColor(1);
      Rect(k.n, 3);
      Title(k);
      // Printing the title sets the blend mode to Ttl_Blend, so mode 38 has to be chosen again for
      // the lines.
      NomBlend(38);
      Kno_LinesAroundTitul(k, 0.1f, 4, 16, 7);
      break;
    default:
      if (code >= 49 && code <= 57)
        RangKno(k, code, 0);
      else if (code > 100)
        Lbl_Kno_1xx(k, code);
      break;
  }
}

void _Menu_Sbor::Kno_SvetVidCase(t_MenuKno& k) {
  const int code = MenuLookPick(k, MenuLook::Svet, k.n[tMK::SvetVid_Case]);
  const int* n = k.n;
  switch (code) {
    case 1:
      StateSetUp(k, n[tMK::SvetVid_TexGru], n[tMK::SvetVid_TexNom]);
      Rect(n);
      Title(k);
      Mark(k);
      break;
    case 2:
      Svet2(k, -40);
      break;
    case 3:
      Svet2(k, 40);
      break;
    case 4: {
      NomBlend(38);
      LightFogOff();
      k.KeyColor(1);
      TexOrNone(n[tMK::SvetVid_TexGru], n[tMK::SvetVid_TexNom]);
      Rect(n);
      const int w = Wave(40);
      Title(k, w, w, w);
      Mark(k);
      NomBlend(38);
      Kno_LinesAroundTitul(k, 0.2f, 4, 16, 7);
      break;
    }
    case 5: {
      NomBlend(34);
      LightFogOff();
      TexOff();
      // unused
      k.KeyColor(1);
      Rect(n);
      // The picture goes 1 pixel inside the coloured rectangle, which leaves that colour as a thin
      // edge. With group -1 only the coloured rectangle is drawn.
      if (n[tMK::SvetVid_TexGru] != -1) {
        Tex_KombiCase(1, n[tMK::SvetVid_TexGru], n[tMK::SvetVid_TexNom], -1, 0);
        Rect(n, 1);
      }
      const int w = Wave(40);
      Title(k, w, w, w);
      Mark(k);
      break;
    }
    case 6:
      Svet6(k);
      break;
    case 7:
      Svet2(k, -40);
      KnoRitGalochka(k, org2n[org2::KmdKeyZamen]);
      break;
    case 8:
      Svet6(k);
      KnoRitGalochka(k, org2n[org2::KmdKeyZamen]);
      break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
      Svet6(k);
      KnoRitGalochka(k, TickSwitch(code));
      break;
    default:
      if (code >= 49 && code <= 57)
        RangKno(k, code, 1);
      else if (code >= 101)
        Lbl_Kno_1xx(k, code);
      break;
  }
}

void _Menu_Sbor::Kno_PushVidCase(t_MenuKno& k) {
  const int code = MenuLookPick(k, MenuLook::Push, k.n[tMK::PushVid_Case]);
  // Code 1 and codes above 100 draw something; with another code the button shows nothing while it
  // is held down.
  if (code == 1) {
    StateSetUp(k, k.n[tMK::PushVid_TexGru], k.n[tMK::PushVid_TexNom]);
    Rect(k.n);
    Title(k);
  } else if (code > 100) {
    Lbl_Kno_1xx(k, code);
  }
}

void _Menu_Sbor::Kno_DsblVidCase(t_MenuKno& k) {
  const int code = MenuLookPick(k, MenuLook::Dsbl, k.n[tMK::DsblVid_Case]);
  if (code == 1) {
    StateSetUp(k, k.n[tMK::DsblVid_TexGru], k.n[tMK::DsblVid_TexNom]);
    Rect(k.n);
    // The fixed offset dims the title evenly: a component of 200 becomes 150, one of 30 becomes 0.
    Title(k, -50, -50, -50);
  } else if (code == 2) {
    NomBlend(0);
    LightFogOff();
    TexOff();
    const int w = Wave(-60);
    // Red keeps its value while green and blue follow the wave, so the title shifts in hue and not
    // just in brightness.
    Title(k, 0, w, w);
    // Sets the mark's colour, blend and texture for the rectangle that follows. It is drawn after
    // the title and so lies over it, whatever the Mark field says.
    markSet1(k);
    Rect(k.n);
  }
}

void _Menu_Sbor::men_vidRangK(t_MenuKno& k, int line, int r, int g, int b) {
  const int* n = k.n;
  // Reports the button's normal look code even when a lit look led here; the lit choice was
  // already reported by Kno_SvetVidCase.
  MenuLookPick(k, MenuLook::Rang, n[tMK::NormVid_Case], r, g, b);
  NomBlend(0);
  LightFogOff();
  k.KeyColor(1);
  TexOrNone(n[tMK::SvetVid_TexGru], n[tMK::SvetVid_TexNom]);
  Rect(n);
  Mark(k);
  if (n[tMK::Ttl_E] == 0) return;
  NomBlend(0);
  TexOff();
  // Zero red is the sign for the button's own title colour, so a caller that wants a special
  // colour must give a non-zero red, as RangKno does with 30 and 250.
  if (r != 0)
    ColorMat(255, C255(r), C255(g), C255(b));
  else
    ColorMat(255, C255(n[tMK::Ttl_R]), C255(n[tMK::Ttl_G]), C255(n[tMK::Ttl_B]));
  k.TitulPrint2(0, line);
}

// Serves the normal, lit and pressed states alike. Most labels print a text line that has been
// filled beforehand, in the language chosen by EngText. A code without a case, such as 106, draws
// nothing.
void _Menu_Sbor::Lbl_Kno_1xx(t_MenuKno& k, int code) {
  NomBlend(0);
  TexOff();
  const int eng = org2n[org2::EngText] != 0;
  auto corner = [&k](int line) { k.TitulPrintAlterBort(0, line); };
  switch (code) {
    case 101:
      ColorMatF(1, 0.9f, 0.9f, 0.7f);
      corner(Race1_TBufGenTimeBest);
      break;
    case 102:
      ColorMatF(1, 0.7f, 0.9f, 0.9f);
      corner(Race1_TBufGenTimeLast);
      break;
    case 103:
      ColorMatF(1, 0.85f, 0.85f, 0.7f);
      corner(Race1_TBufBestLap);
      break;
    case 104:
      ColorMatF(1, 0.7f, 0.8f, 0.8f);
      corner(Race1_TBufLastLap);
      break;
    case 105:
      ColorMat(255, 224, 224, 224);
      corner(NowIndyBestPrize_TBuf);
      break;
    case 107:
      ColorMat(255, 224, 224, 224);
      corner(eng ? NowExplorPcntEng_TBuf : NowExplorPcntLoc_TBuf);
      break;
    case 108:
      ColorMat(255, 224, 224, 224);
      corner(eng ? NowScoresPauzEng_TBuf : NowScoresPauzLoc_TBuf);
      break;
    case 109:
      ColorMat(255, 224, 224, 224);
      corner(eng ? NowTimeLeftPauzEng_TBuf : NowTimeLeftPauzLoc_TBuf);
      break;
    case 110:
      ColorMat(255, 224, 224, 224);
      corner(eng ? NowArmorLeftEng_TBuf : NowArmorLeftLoc_TBuf);
      break;
    case 113:
      ColorMat(255, 204, 204, 204);
      corner(eng ? NowRangHeroEng_TBuf : NowRangHeroLoc_TBuf);
      break;
    case 115:
    case 116:
    case 117:
    case 118:
    case 119:
      TBufUpdate(0, 0, "%3d", Count1.Energ[code - 115]);
      ColorMat(255, 224, 224, 224);
      k.TitulPrintAlter(0, 0);
      break;
    case 120:
    case 122:
      // Both codes draw the lit picture as a plate even in the normal state. They differ in what
      // goes on it: 120 prints the menu time line, 122 the title and a tick box.
      NomBlend(38);
      LightFogOff();
      k.KeyColor(1);
      TexOrNone(k.n[tMK::SvetVid_TexGru], k.n[tMK::SvetVid_TexNom]);
      Rect(k.n);
      if (code == 120) {
        TexOff();
        ColorMat(255, 250, 218, 60);
        k.TitulPrintAlter(0, MenuTime_TBuf);
      } else {
        Title(k);
        KnoRitGalochka(k, org2n[org2::KmdKeyZamen]);
      }
      break;
    case 121:
      Title(k);
      KnoRitGalochka(k, org2n[org2::KmdKeyZamen]);
      break;
    case 131:
    case 132:
    case 133:
    case 134:
    case 135:
    case 136:
      Title(k);
      KnoRitGalochka(k, TickSwitch(code));
      break;
    default:
      break;
  }
}

// The tick box stands to the right of the button and is as wide as the button is high, so the
// mouse area grows by H: 200 by 20 becomes 220 wide. PriemKmd tests against this width. A new look
// that calls KnoRitGalochka needs its code here too, or its box will not react to the mouse.
int _Menu_Sbor::KnoHotW(const t_MenuKno& k) {
  const int* n = k.n;
  const int norm = n[tMK::NormVid_Case], lit = n[tMK::SvetVid_Case];
  const bool tick = norm == 121 || norm == 122 || (norm >= 131 && norm <= 136) || lit == 7 ||
                    lit == 8 || (lit >= 31 && lit <= 36);
  return n[tMK::W] + (tick ? n[tMK::H] : 0);
}

void _Menu_Sbor::KnoRitGalochka(t_MenuKno& k, int on) {
  const int* n = k.n;
  MenuLookPick(k, MenuLook::Tick, on > 0 ? 1 : 0);
  // The square starts at the button's right edge and takes its side from the height, the same
  // measure KnoHotW adds.
  const float x = static_cast<float>(n[tMK::X] + n[tMK::W]), y = static_cast<float>(n[tMK::Y]),
              s = static_cast<float>(n[tMK::H]);
  NomBlend(0);
  // A plain grey square goes down first; the picture for on or off is then blended over it.
  ColorMat(255, 100, 100, 100);
  TexOff();
  DrawQuad2D(x, y, s, s);
  if (on > 0) {
    NomBlend(38);
    ColorMat(255, 255, 255, 255);
    Tex_KombiCase(1, menu::PixGruForKno, 8, -1, 0);
  } else {
    NomBlend(34);
    Tex_KombiCase(1, menu::PixGruForKno, 0, -1, 0);
    ColorMat(255, 255, 100, 125);
  }
  DrawQuad2D(x, y, s, s);
  TexOff();
}

void _Menu_Sbor::KnoTitul_Default(t_MenuKno& k, int dR, int dG, int dB) {
  const int* n = k.n;
  TexOff();
  // The extra text goes first so that the title prints over it; a negative font number turns it
  // off. The colour offsets do not touch it.
  if (n[tMK::TtlD_Font] >= 0) {
    NomBlend(n[tMK::TtlD_Blend]);
    ColorMat(C255(n[tMK::TtlD_A]), C255(n[tMK::TtlD_R]), C255(n[tMK::TtlD_G]),
             C255(n[tMK::TtlD_B]));
    k.TtlDPrint();
  }
  // Offsets are added before the clamp, so strong ones simply saturate: 100 with -200 gives 0.
  const int r = C255(static_cast<short>(n[tMK::Ttl_R] + dR));
  const int g = C255(static_cast<short>(n[tMK::Ttl_G] + dG));
  const int b = C255(static_cast<short>(n[tMK::Ttl_B] + dB));
  MenuLookPick(k, MenuLook::Titul, 0, r, g, b);
  NomBlend(n[tMK::Ttl_Blend]);
  ColorMat(C255(n[tMK::Ttl_A]), static_cast<unsigned char>(r), static_cast<unsigned char>(g),
           static_cast<unsigned char>(b));
  k.TitulPrint();
}

void _Menu_Sbor::Kno_LinesAroundTitul(t_MenuKno& k, float grey, int height, int, int margin) {
  const float a = LinesAnimator()->_Update();
  const int* n = k.n;
  // The lines cover the middle half of the button: X 40 and W 200 give a start of 90 and a width
  // of 100.
  const float x = static_cast<float>(n[tMK::X] + n[tMK::W] / 4), w = static_cast<float>(n[tMK::W] / 2);
  const float h = static_cast<float>(height);
  DrawAn1::AlfGraVerti_Q2D(grey, a, 0.1f, x, static_cast<float>(n[tMK::Y] + margin), w, h, 1);
  // The second and third values are swapped against the upper line, which mirrors the gradient.
  // With H 40, height 4 and margin 7 this line starts 29 below the top and leaves 7 free under it.
  DrawAn1::AlfGraVerti_Q2D(grey, 0.1f, a, x,
                           static_cast<float>(n[tMK::Y] + n[tMK::H] - height - margin), w, h, 1);
}

// Only sets render state and draws nothing; the caller must draw its shape right after, before
// another call changes the state.
void _Menu_Sbor::markSet1(t_MenuKno& k) {
  const int* n = k.n;
  NomBlend(n[tMK::Mark_Blend]);
  ColorMat(C255(n[tMK::Mark_A]), C255(n[tMK::Mark_R]), C255(n[tMK::Mark_G]), C255(n[tMK::Mark_B]));
  if (n[tMK::Mark_RectOrTex] == 1)
    Tex_KombiCase(1, n[tMK::Mark_TexGru], n[tMK::Mark_TexNom], -1, 0);
  else
    TexOff();
}

// Marks 1 and 2 are steady, 3 and 4 are the same shapes but skipped whenever MigNormProc answers
// 0, which makes them blink. Even numbers pass filled as 1. An unknown number draws nothing.
void _Menu_Sbor::sel_Mark(t_MenuKno& k) {
  const int* n = k.n;
  int filled = 0;
  switch (n[tMK::Mark]) {
    case 1:
      break;
    case 2:
      filled = 1;
      break;
    case 3:
      if (!k.MigNormProc()) return;
      break;
    case 4:
      if (!k.MigNormProc()) return;
      filled = 1;
      break;
    default:
      return;
  }
  markSet1(k);
  DrawQuad2D_(static_cast<float>(n[tMK::X]), static_cast<float>(n[tMK::Y]),
              static_cast<float>(n[tMK::W]), static_cast<float>(n[tMK::H]), filled);
}
