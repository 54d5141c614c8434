// Numbered reactions: the level logic's switches, the zones' instant damage
// and the application reactions sent by range.
#include "app/stacks.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/count.h"
#include "game/hero.h"
#include "game/sbor.h"
#include "menu/menu.h"
#include "sim/logic.h"
#include "sim/sim.h"
#include "world/fgr.h"

// Turns reaction codes into effects. _LogikRCase mostly writes shared org2n entries,
// _LogikR_InstantCase damages the player, and oneLogRea::x passes a code to the handler for its
// range. The overload with a figure stores it in this pointer before dispatching, and the pointer
// keeps its value afterwards.
Fgr3* priv_OneLogRea_FromFgr = nullptr;

void _Case_Sbor::From1001(int) {}
void _Case_Sbor::From2001(int) {}
void _Case_Sbor::From3001(int) {}
void _Case_Sbor::From4001(int) {}
void _Case_Sbor::From5001(int) {}
void _Case_Sbor::From6001(int) {}
void _Case_Sbor::From7001(int) {}
void _Case_Sbor::From8001(int) {}

namespace {

// The free look swapped even while entry 307 blocks it; 307 keeps its value.
void SwapFreeLookUnblocked() {
  const int block = org2n[org2::Car_BlockSwapView];
  org2n[org2::Car_BlockSwapView] = 0;
  _Game_Sbor::HeroFreeLook_Swap();
  org2n[org2::Car_BlockSwapView] = block;
}

// Codes 7..22 and 52, 53 set one entry: (code, entry, value).
struct SetCase {
  short code, entry;
  int value;
};
// Each code appears once, and the search stops at the first match. Code 18 stores 100, while the
// other codes that switch an entry on store 1.
const SetCase kSetCases[] = {
    {7, org2::Car_BlockSwapView, 0}, {8, org2::Car_BlockSwapView, 1},
    {9, org2::HeroAngarLook, 0},     {10, org2::HeroAngarLook, 1},
    {11, org2::NoSnarKubPere, 0},    {12, org2::NoSnarKubPere, 1},
    {13, org2::Hero_NoDamage, 0},    {14, org2::Hero_NoDamage, 1},
    {15, org2::Hero_NoEnerc, 0},     {16, org2::Hero_NoEnerc, 1},
    {17, org2::Hero_NoFire, 0},      {18, org2::Hero_NoFire, 100},
    {19, org2::Hero_NoGravita, 0},   {20, org2::Hero_NoGravita, 1},
    {21, org2::Hero_NoMove, 0},      {22, org2::Hero_NoMove, 1},
    {52, org2::Msg_SimpleKubs, 0},   {53, org2::Msg_SimpleKubs, 1},
};

}  // namespace

void _LogikRCase(int code) {
  if (code > 1000) {
    _Case_Sbor::From1001(code);
    return;
  }
  switch (code) {
    case 2:
      if (org2::ReadOnly(_LogRCase2_NomOrg2) == 0) org2n[_LogRCase2_NomOrg2] = _LogRCase2_ShortZna;
      // The arguments are zeroed even when the entry was read-only, so every code 2 needs a fresh
      // Fgr_TryLogRCasePrep.
      _LogRCase2_NomOrg2 = _LogRCase2_ShortZna = 0;
      return;
    case 5:
      // The swap is a toggle, so codes 5 and 6 test the current state first; repeating either one
      // changes nothing more.
      if (org2n[org2::HeroFreeLook] > 0) SwapFreeLookUnblocked();
      return;
    case 6:
      if (org2n[org2::HeroFreeLook] == 0) SwapFreeLookUnblocked();
      return;
    default: break;
  }
  for (const SetCase& c : kSetCases)
    if (c.code == code) {
      org2n[c.entry] = c.value;
      return;
    }
}

void _LogikR_InstantCase(int code, t_Fgr*, t_Fgr* zone) {
  if (zone == nullptr) return;
  const int a = zone->n[31];
  if (code == -1) {
    // Here n[31] is a rate multiplied by the frame time, while code -2 below takes it as one whole
    // hit.
    Count1.DamagePlayer(0, a * gFrameTime, 0);
    HeroV[1].hurtKadr = 1;
  } else if (code == -2) {
    // A hit of 50 costs 50 at ski6_now up to 1, 45 at 2 or 3, and 40 above that.
    const int r = ski6_now <= 1 ? 0 : (ski6_now <= 3 ? a / 10 : a / 5);
    Count1.DamagePlayer(0, a - r, 0);
    HeroV[1].hurtKadr = 1;
  }
}

// Codes above 4999 match no range and are dropped without effect.
void oneLogRea::x(int code) {
  if (code == 0) return;
  if (code < 0)
    s_OneLogRea::CaseSborNegat(code);
  else if (code <= 99)
    s_OneLogRea::CaseSbor1_99(code);
  else if (code <= 999)
    s_OneLogRea::CaseSbor100_999(code);
  else if (code <= 1999)
    s_OneLogRea::CaseSbor1000_1999(code);
  else if (code <= 2999)
    s_OneLogRea::CaseSbor2000_2999(code);
  else if (code <= 3999)
    s_OneLogRea::CaseSbor3000_3999(code);
  else if (code <= 4999)
    s_OneLogRea::CaseSbor4000_4999(code);
}

void oneLogRea::x(int code, Fgr3* figure) {
  // Code 0 returns before the pointer is stored, so the previous figure stays in place.
  if (code == 0) return;
  priv_OneLogRea_FromFgr = figure;
  x(code);
}
