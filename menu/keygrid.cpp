#include "menu/keygrid.h"

#include "app/ikmd.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/resources.h"
#include "foundation/switches.h"
#include "render/tbuf.h"

int GlobKmd_KnoSmenFlag = 0;
int GlobKmd_KnoSmenKey = 0;
int GlobKmd_KnoSmen_NomKmd = 0, GlobKmd_KnoSmen_Vers = 0;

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
    GlobKmd_KnoSmenFlag = 1;
  } else {
    key = PressedMouse();
  }
  if (key <= 0 || key > nsMKeys::n_Last) return;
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
