/*
 * Lets the player bind a key or mouse button to a command in the key grid. A click found in
 * KmdGrid_FrmUpdate opens a wait through StartSet_Kmd_KnoVers; Set_Kmd_KnoVers then takes a key,
 * settles clashes with other commands, stores it in ik_hero and renews the grid's texts.
 * GlobKmd_KnoSmenFlag carries the state between them: 0 idle, 1 waiting, 2 a key is ready in
 * GlobKmd_KnoSmenKey.
 */
#include "menu/keygrid.h"

#include "app/ikmd.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/resources.h"
#include "foundation/switches.h"
#include "menu/menu.h"
#include "platform/system.h"
#include "render/tbuf.h"

int GlobKmd_KnoSmenFlag = 0;
int GlobKmd_KnoSmenKey = 0;
int GlobKmd_KnoSmen_NomKmd = 0, GlobKmd_KnoSmen_Vers = 0;
int Menu_DopMouseIcon = 0, Menu_DopMouseIconX = 0, Menu_DopMouseIconY = 0;

namespace {

bool InRange() {
  return GlobKmd_KnoSmen_NomKmd >= 0 && GlobKmd_KnoSmen_NomKmd <= ik_hero_Last &&
         GlobKmd_KnoSmen_Vers >= 0 && GlobKmd_KnoSmen_Vers <= 2;
}

// The first pressed mouse button or wheel direction, 0 none.
int PressedMouse() {
  const short order[] = {nsMKeys::n_LMB1, nsMKeys::n_RMB1, nsMKeys::n_MMB1,
                         nsMKeys::n_WheelPlusMB1, nsMKeys::n_WheelMinusMB1};
  for (short k : order)
    if (nsMKeys::n[k]) return k;
  return 0;
}

}  // namespace

void StartSet_Kmd_KnoVers(int command, int version) {
  if (GlobKmd_KnoSmenFlag > 0) return;
  GlobKmd_KnoSmen_NomKmd = command;
  GlobKmd_KnoSmen_Vers = version;
  if (!InRange()) {
    GlobKmd_KnoSmenFlag = 0;
    return;
  }
  // Drops the click that opened the wait; Set_Kmd_KnoVers could otherwise take it as the new key.
  nsMKeys::nFlushProc();
  GlobKmd_KnoSmenFlag = 1;
  GlobKmd_KnoSmenKey = 0;
}

void KmdGrid_UpdateKeyLines() {
  for (int c = 0; c <= ik_hero_Last; ++c)
    TBufUpdate(0, KmdGrd_TekButOfs + c, " %s  ( %s )", GameKmd_GetNameButton(c, 1, 0),
               GameKmd_GetNameButton(c, 2, 0));
}

void Set_Kmd_KnoVers() {
  if (!InRange()) {
    GlobKmd_KnoSmenFlag = 0;
    return;
  }
  int key = 0;
  if (GlobKmd_KnoSmenFlag == 2) {
    key = GlobKmd_KnoSmenKey;
    // Back to waiting before the key is judged, so a refused key leaves the wait open for another.
    GlobKmd_KnoSmenFlag = 1;
  } else {
    key = PressedMouse();
  }
  if (key <= 0 || key > nsMKeys::n_Last) return;
  // With the switch on, the key is taken from all commands, this one's other slots included; with
  // it off, a key held by another command is refused.
  if (org2n[org2::KmdKeyZamen]) {
    for (IK_& ik : ik_hero)
      for (short v = IK_::n_Vers1; v <= IK_::n_Vers3; ++v)
        if (ik.n[v] == key) ik.n[v] = 0;
  } else {
    for (int c = 0; c <= ik_hero_Last; ++c) {
      if (c == GlobKmd_KnoSmen_NomKmd) continue;
      for (short v = IK_::n_Vers1; v <= IK_::n_Vers3; ++v)
        if (ik_hero[c].n[v] == key) return;
    }
  }
  GlobKmd_KnoSmenFlag = 0;
  ik_hero[GlobKmd_KnoSmen_NomKmd].n[IK_::n_Vers1 + GlobKmd_KnoSmen_Vers] =
      static_cast<short>(key);
  // Every line: taking the key away may have changed other commands too.
  KmdGrid_UpdateKeyLines();
  nsMKeys::nFlushProc();
}

int UpdateHint_KmdGrid(int line) {
  if (line < 0 || line > ik_hero_Last || !ik_hero[line].n || !ik_hero[line].n[IK_::n_E]) {
    menu::NowHint1_E = menu::NowHint2_E = 0;
    return 0;
  }
  HintOn(1, 1, 6 * line + 3, 6 * line + 4);
  HintOn(2, 1, 6 * line + 5, 6 * line + 6);
  return 1;
}

int SpeMouseIconInControl(int line, int x, int width) {
  if (line < 0 || line > ik_hero_Last || gMX <= x) return 0;
  int key = 0;
  if (gMX < x + width)
    key = ik_hero[line].n[IK_::n_Vers1];
  else if (gMX < x + 2 * width)
    key = ik_hero[line].n[IK_::n_Vers2];
  else
    return 0;
  // With x 300 and width 100, mouse 350 reads the first slot and 450 the second; the icon goes to
  // 500, right of both.
  Menu_DopMouseIconX = x + 2 * width;
  switch (key) {
    case nsMKeys::n_LMB1: return org2n[org2::KmdGrid_MouseTex1];
    case nsMKeys::n_RMB1: return org2n[org2::KmdGrid_MouseTex2];
    case nsMKeys::n_MMB1: return org2n[org2::KmdGrid_MouseTex3];
    case nsMKeys::n_WheelMinusMB1: return org2n[org2::KmdGrid_MouseTex5];
    case nsMKeys::n_WheelPlusMB1: return org2n[org2::KmdGrid_MouseTex4];
    default: return 0;
  }
}

void KmdGrid_FrmUpdate() {
  Menu_DopMouseIcon = 0;
  if (KmdGrid.KursorInPole(gMX, gMY)) {
    const int line = KmdGrid.KursorLine;
    if (!UpdateHint_KmdGrid(line)) return;
    Menu_DopMouseIcon = SpeMouseIconInControl(line, KmdGrd_TtlX2, KmdGrd_TtlX2_WVers);
    // Y grows upward, so the line's bottom edge is the grid's top less line + 1 line heights.
    if (Menu_DopMouseIcon)
      Menu_DopMouseIconY = KmdGrid.Y + KmdGrid.H - line * KmdGrid.LineH - KmdGrid.LineH;
    if (menu::ik_Aktivat.n[IK_::n_General]) {
      // Used up here so that the same click does not act a second time.
      menu::ik_Aktivat.n[IK_::n_General] = 0;
      StartSet_Kmd_KnoVers(line, gMX > KmdGrd_TtlX2 + KmdGrd_TtlX2_WVers ? 1 : 0);
      if (GlobKmd_KnoSmenFlag == 1) {
        plat::Sleep(225);
        nsMKeys::nFlushProc();
        _Menu_Sbor::SetAktivFrm(5);
      }
    }
  } else if (Pult22.KursorInPole(gMX, gMY)) {
    menu::ik_Aktivat.n[IK_::n_General] = 0;
  } else {
    menu::NowHint1_E = menu::NowHint2_E = 0;
  }
}
