// The level editor's button panels: layout, click handlers and drawing.
#include "editors/panels.h"

#include <GL/gl.h>

#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/anim.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "render/blend.h"
#include "render/material.h"
#include "render/tbuf.h"
#include "scene/scenery.h"

// Runs three on-screen button panels whose state lives in the global switch array org2n. A click
// handler turns a line number into switch changes, and the draw functions read the same switches
// back for tint, picture and tick, so a click shows at the next draw. The main panel handles its
// lines case by case and keeps rival choices apart, while the two visibility panels use the line
// number as an offset from their first switch. Labels go through one shared text buffer, refilled
// for each print. Edit1_Pult1_Init has to run first, because it gives the panels their line counts
// and layout.
t_LinesPole1 Edit1_Pult1, Edit1_PultVis, Edit1_PultVis2;

namespace {

// These counts size the tables below and are also passed to Init, so a new line needs a larger
// count and a table entry together. An entry left out would silently become 0 or null.
const int kPult1Lines = 14, kVisLines = 22, kVis2Lines = 7;

// Switch of each main-panel line; 0 for lines without one.
const short kPult1Switch[kPult1Lines] = {
    org2::NewFgrPos_SpeTrackPos, org2::NewFgrPos_OldSel, 0,
    org2::NewFgrRot_Spec,        org2::NewFgrGbr_Spec,   org2::NewFgrDkr_Spec,
    org2::NewFgrClr_Spec,        org2::NewFgrRot_Vert,   org2::NewFgrRot_OldSel,
    org2::NewFgrGbr_OldSel,      org2::NewFgrDkr_OldSel, org2::NewFgrClr_OldSel,
    org2::Ed_LastAdminAutoLink,  0};

// Visibility lines: the counters and their formats; lines 8 and 9 have none.
struct VisLine {
  const int* all;
  const int* vis;
  const char* format;
};
// The row index is both the line number and the offset from org2::Vis_Wall, so rows must stay in
// switch order and the empty rows must keep their place. Each format takes exactly two ints, the
// total first: 12 walls with 5 visible print 12 on the left and 5 on the right.
const VisLine kVis[kVisLines] = {
    {&ALLKlv_Wall, &VisKlv_Wall, "%3d Wall  %3d"},
    {&ALLKlv_Stolb, &VisKlv_Stolb, "%3d Stolb %3d"},
    {&ALLKlv_Gabar, &VisKlv_Gabar, "%3d Gabar %3d"},
    {&ALLKlv_Sfer, &VisKlv_Sfer, "%3d Sfer   %3d"},
    {&ALLKlv_Dekor, &VisKlv_Dekor, "%3d Dekor %3d"},
    {&ALLKlv_Smoke, &VisKlv_Smoke, "%3d Smoke %3d"},
    {&ALLKlv_Pushka, &VisKlv_Pushka, "%3d Pushka %3d"},
    {&ALLKlv_i1_other, &VisKlv_i1_other, "%3d i1_other %3d"},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {&ALLKlv_Zon, &VisKlv_Zon, "%3d Zon     %3d"},
    {&ALLKlv_Plato, &VisKlv_Plato, "%3d Plato     %3d"},
    {&ALLKlv_KustLug, &VisKlv_KustLug, "%3d KustLug  %3d"},
    {&ALLKlv_HolmOther, &VisKlv_HolmOther, "%3d HolmOfer %3d"},
    {&ALLKlv_Kubik, &VisKlv_Kubik, "%3d Kubik     %3d"},
    {&ALLKlv_KubikRnd, &VisKlv_KubikRnd, "%3d KubikRnd %3d"},
    {&ALLKlv_KubOther, &VisKlv_KubOther, "%3d KubOther %3d"},
    {&ALLKlv_FTarget, &VisKlv_FTarget, "%3d FTarget  %3d"},
    {&ALLKlv_FPoint, &VisKlv_FPoint, "%3d FPoint     %3d"},
    {&ALLKlv_FishOther, &VisKlv_FishOther, "%3d FishOther %3d"},
    {&ALLKlv_Vrag1, &VisKlv_Vrag1, "%3d Vrag1    %3d"},
    {&ALLKlv_WarFly, &VisKlv_WarFly, "%3d WarFly  %3d"},
};

// The order must follow the switches that start at org2::Vis_SKursor, because drawing and clicks
// both add the line number to that entry.
const char* const kVis2Labels[kVis2Lines] = {"SKursor",          "AGMetka",       "HelpLines",
                                             "MonolitZ",         "OnlySelHelpLines",
                                             "OnlyLinkLines",    "HeroLand"};

// A negative value counts as off here, while the tick drawing accepts anything other than 0.
int On(int entry) { return org2n[entry] > 0 ? 1 : 0; }

// Toggles the switch; 1 when it is on afterwards.
int Toggled(int entry) {
  SwapIntFlg(org2n[entry]);
  return On(entry);
}

// Steps through 0..top and wraps: with top 2 a switch goes 0, 1, 2, 0. A value that is still
// negative after the step is also brought back to 0.
void Cycle(int entry, int top) {
  if (++org2n[entry] > top || org2n[entry] < 0) org2n[entry] = 0;
}

void Background(const t_LinesPole1& p, float r, float g, float b) {
  NomBlend(0);
  ColorMatF(1, r, g, b);
  glDisable(GL_TEXTURE_2D);
  p.DrawWndBase();
}

// The tint is not set here, so the caller must choose the colour before each call.
void Picture(const t_LinesPole1& p, int line, int group, int picture) {
  Tex_UnitSet(0, group, unsigned(picture));
  p.DrawLineX(line, 1, 1);
}

void TickLook() {
  ColorMatF(1, 1, 1, 1);
  NomBlend(38);
  Tex_UnitSet(0, 0, 8);
}

// Prints whatever the shared buffer holds at this moment, so TBufUpdate must fill it right before
// the call.
void PrintScratch(const t_LinesPole1& p, int line, int centre) {
  p.PrintLineXTBuf(line, 0, GTBuf_LinesPoleText, 100, centre);
}

}  // namespace

void Edit1_Pult1_Init() {
  Edit1_Pult1.Init(kPult1Lines, 0.952f, 0.125f, 0.125f, 0.042f, 0.875f, 0.125f, 0.125f, 0.042f, 0,
                   0, 1);
  Edit1_PultVis.Init(kVisLines, 0, 0.15f, 0.175f, 0.031f, 0, 0.15f, 0.175f, 0.031f, 0, 1, 1);
  Edit1_PultVis2.Init(kVis2Lines, 0.5f, 0.12f, 0.14f, 0.031f, 0.5f, 0.03f, 0.14f, 0.031f, 0, 1, 1);
}

void Edit1_Pult1_KnoCases(int line) {
  switch (line) {
    case 0:
      // With the flat camera on, the switch keeps its value, but the code below still runs and
      // applies the settings that belong to that value again.
      if (!On(org2::Ed_FlatKamera)) SwapIntFlg(org2n[org2::NewFgrPos_SpeTrackPos]);
      if (On(org2::NewFgrPos_SpeTrackPos)) {
        org2n[org2::NewFgrPos_OldSel] = 0;
        org2n[org2::Edit_EmulGameUpdate] = 1;
        org2n[org2::UpdateInEditor] = 0;
        org2n[org2::HeroFreeLook] = 0;
        org2n[org2::FreeOuterKamera] = 0;
        org2n[org2::MouseControlView] = 0;
        Camera1_LookToFlag = 0;
        Edit_Camera1ViewOnFgr = nullptr;
      } else {
        // Switching the mode off turns free look, the outer camera and mouse view on, however they
        // stood before it was switched on. UpdateInEditor ends at 0 in both branches.
        org2n[org2::Edit_EmulGameUpdate] = 0;
        org2n[org2::HeroFreeLook] = 1;
        org2n[org2::FreeOuterKamera] = 1;
        org2n[org2::MouseControlView] = 1;
        org2n[org2::UpdateInEditor] = 0;
      }
      cWinPopUpMenu::UpdateX();
      break;
    case 1: {
      if (org2n[org2::NewFgrPos_SpeTrackPos] != 0) break;
      // The button has three zones. With W = 160, x of 0..19 lowers the height offset by 0.5, 141
      // and up raises it by 0.5, and 20..140 toggles the switch.
      const int x = Edit1_Pult1.MouseXLocal();
      if (x <= 19)
        orgFn[orgF::Ed_PosOldPlusY] -= 0.5f;
      else if (x > Edit1_Pult1.W - 20)
        orgFn[orgF::Ed_PosOldPlusY] += 0.5f;
      else
        SwapIntFlg(org2n[org2::NewFgrPos_OldSel]);
      break;
    }
    case 3:
      Cycle(org2::NewFgrRot_Spec, 2);
      // The three rotation choices exclude each other, but the rivals are cleared only when this
      // one lands on 1 or 2. Cycling back to 0 leaves them alone.
      if (org2n[org2::NewFgrRot_Spec] != 0) {
        org2n[org2::NewFgrRot_OldSel] = 0;
        org2n[org2::NewFgrRot_Vert] = 0;
      }
      break;
    case 4:
      if (Toggled(org2::NewFgrGbr_Spec))
        org2n[org2::NewFgrGbr_OldSel] = 0;
      break;
    case 5:
      Cycle(org2::NewFgrDkr_Spec, 2);
      if (org2n[org2::NewFgrDkr_Spec] != 0) org2n[org2::NewFgrDkr_OldSel] = 0;
      break;
    case 6:
      if (Toggled(org2::NewFgrClr_Spec))
        org2n[org2::NewFgrClr_OldSel] = 0;
      break;
    case 7:
      Cycle(org2::NewFgrRot_Vert, 8);
      org2n[org2::NewFgrRot_Spec] = 0;
      org2n[org2::NewFgrRot_OldSel] = 0;
      break;
    case 8:
      if (Toggled(org2::NewFgrRot_OldSel)) {
        org2n[org2::NewFgrRot_Spec] = 0;
        org2n[org2::NewFgrRot_Vert] = 0;
      }
      break;
    case 9:
      if (Toggled(org2::NewFgrGbr_OldSel))
        org2n[org2::NewFgrGbr_Spec] = 0;
      break;
    case 10:
      if (Toggled(org2::NewFgrDkr_OldSel))
        org2n[org2::NewFgrDkr_Spec] = 0;
      break;
    case 11:
      if (Toggled(org2::NewFgrClr_OldSel))
        org2n[org2::NewFgrClr_Spec] = 0;
      break;
    case 12: SwapIntFlg(org2n[org2::Ed_LastAdminAutoLink]); break;
    default: break;
  }
}

void Edit1_PultVis_KnoCases(int line) {
  if (line >= 0 && line <= 29) SwapIntFlg(org2n[org2::Vis_Wall + line]);
}

void Edit1_PultVis2_KnoCases(int line) {
  if (line >= 0 && line <= 6) SwapIntFlg(org2n[org2::Vis_SKursor + line]);
}

int Edit1_Pult1_LinePicture(int line) {
  switch (line) {
    case 0: return 1;
    case 1: return 2;
    case 3: return org2n[org2::NewFgrRot_Spec] == 2 ? 21 : 4;
    case 4: return 6;
    case 5: return org2n[org2::NewFgrDkr_Spec] == 2 ? 22 : 8;
    case 6: return 10;
    case 7: {
      const int v = org2n[org2::NewFgrRot_Vert];
      return 12 + (v >= 0 && v <= 8 ? v : 0);
    }
    case 8: return 5;
    case 9: return 7;
    case 10: return 9;
    case 11: return 11;
    case 12:
      // Picture 24 needs both the switch and a present link that passes LastAdminAutoLinkOK. The
      // tint and tick follow the switch alone, so a lit line can still show 23.
      return On(org2::Ed_LastAdminAutoLink) && _Edit_Sbor::LastAdminAutoLinkOK() != 0 ? 24 : 23;
    default: return 0;
  }
}

void _Edit_Sbor::Edit1_Pult1_DrawAlterBase() {
  const t_LinesPole1& p = Edit1_Pult1;
  Background(p, 0.3f, 0.6f, 0.7f);
  if (On(org2::NewFgrPos_SpeTrackPos))
    ColorMatF(1, 0.9f, 1, 1);
  else
    ColorMatF(1, 0.6f, 0.4f, 0.4f);
  Picture(p, 0, EditorsTexGru, Edit1_Pult1_LinePicture(0));
  ColorMatF_lit1(org2n[org2::NewFgrPos_OldSel]);
  Picture(p, 1, EditorsTexGru, Edit1_Pult1_LinePicture(1));
  if (p.KursorLine >= 0) {
    TBufUpdate(0, GTBuf_LinesPoleText, "orgF [51 52 53 ] %3.3f  %3.3f  %3.3f _",
               double(orgFn[orgF::Ed_PosOldPlusX]), double(orgFn[orgF::Ed_PosOldPlusY]),
               double(orgFn[orgF::Ed_PosOldPlusZ]));
    p.PrintLineXTBuf_OutLeft(1, 0, GTBuf_LinesPoleText, 100);
  }
  for (int line = 3; line <= 12; ++line) {
    if (line == 7) {
      if (On(org2::NewFgrRot_Vert))
        ColorMatF(1, 0.8f, 1, 0.9f);
      else
        ColorMatF(1, 0.5f, 0.3f, 0.3f);
    } else {
      ColorMatF_lit1(org2n[kPult1Switch[line]]);
    }
    Picture(p, line, EditorsTexGru, Edit1_Pult1_LinePicture(line));
  }
  Edit1_Pult1_DrawAlterBaseGaloch();
}

void _Edit_Sbor::Edit1_Pult1_DrawAlterBaseGaloch() {
  TickLook();
  for (int line = 0; line <= 12; ++line)
    if (line != 2 && org2n[kPult1Switch[line]] != 0) Edit1_Pult1.DrawLineXGaloch(line, 1, -0.65f);
}

void Edit1_Pult1_DrawHover() {
  const t_LinesPole1& p = Edit1_Pult1;
  if (p.KursorLine < 0) return;
  NomBlend(34);
  Tex_UnitSet(0, 0, 5);
  ColorMatF(0.5f, 0.2f, 0.6f, 0.3f);
  p.DrawLineUK();
}

void _Edit_Sbor::Edit1_PultVis_DrawAlterBase(t_LinesPole1* panel) {
  if (panel == nullptr) return;
  const t_LinesPole1& p = *panel;
  Background(p, 0.1f, 0.5f, 0.4f);
  // A collapsed panel stops after its background unless VisPult_ForceDraw is 1 or more. Forced
  // drawing brings back the pictures, counters and hover mark, but the ticks still need an open
  // panel.
  if (org2n[org2::VisPult_ForceDraw] < 1 && p.Collapsed) return;
  for (int line = 0; line < kVisLines; ++line) {
    if (kVis[line].format == nullptr) continue;
    ColorMatF_lit1(org2n[org2::Vis_Wall + line]);
    Picture(p, line, 0, 1);
  }
  glDisable(GL_TEXTURE_2D);
  ColorMatF(1, 0.3f, 1, 1);
  // The text gets a pass of its own, so texturing is turned off and the text colour set once
  // instead of per line. The counters are read through their pointers now, so the numbers are
  // those of this draw.
  for (int line = 0; line < kVisLines; ++line) {
    const VisLine& v = kVis[line];
    if (v.format == nullptr) continue;
    TBufUpdate(0, GTBuf_LinesPoleText, v.format, *v.all, *v.vis);
    PrintScratch(p, line, 1);
  }
  if (!p.Collapsed) Edit1_PultVis_DrawAlterBaseGaloch(panel);
  if (p.KursorLine >= 0) {
    NomBlend(34);
    Tex_UnitSet(0, 0, 5);
    ColorMatF(0.5f, 0.2f, 0.6f, 0.3f);
    p.DrawLineUK();
  }
}

void _Edit_Sbor::Edit1_PultVis_DrawAlterBaseGaloch(t_LinesPole1* panel) {
  if (panel == nullptr) return;
  TickLook();
  for (int line = 0; line < kVisLines; ++line)
    if (kVis[line].format != nullptr && org2n[org2::Vis_Wall + line] != 0)
      panel->DrawLineXGaloch(line, 0, -0.3f);
}

void _Edit_Sbor::Edit1_PultVis2_DrawAlterBase(t_LinesPole1* panel) {
  // Being static, this value keeps its progress between frames. It is advanced only in the hover
  // branch at the end, so it stands still while no line is under the cursor or the panel is
  // collapsed.
  static t_FintFloat green(0.3f, 0.2f, 0.6f, 0.005f, 2, 20);
  if (panel == nullptr) return;
  const t_LinesPole1& p = *panel;
  Background(p, 0.1f, 0.5f, 0.4f);
  if (p.Collapsed) return;
  for (int line = 0; line < kVis2Lines; ++line) {
    ColorMatF_lit1(org2n[org2::Vis_SKursor + line]);
    Picture(p, line, 0, 1);
  }
  glDisable(GL_TEXTURE_2D);
  ColorMatF(1, 0.3f, 1, 1);
  for (int line = 0; line < kVis2Lines; ++line) {
    TBufUpdate(0, GTBuf_LinesPoleText, "%s", kVis2Labels[line]);
    PrintScratch(p, line, 1);
  }
  TickLook();
  for (int line = 0; line < kVis2Lines; ++line)
    if (org2n[org2::Vis_SKursor + line] != 0) p.DrawLineXGaloch(line, 0, -0.3f);
  if (p.KursorLine >= 0) {
    NomBlend(34);
    Tex_UnitSet(0, 0, 5);
    ColorMatF(0.5f, 0.2f, green._Update(), 0.3f);
    p.DrawLineUK();
  }
}
