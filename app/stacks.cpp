/*
 * Keeps 201 stacks of coded entries, each entry owning up to two heap arrays, and carries out
 * reaction codes 2 to 6. MultiStekStart has to run before the first push, since a stack without an
 * array refuses it. A push fills the slot at MultiStek_NowIn, which is both the count and the next
 * free index, and lengthens the stack once that index passes MultiStek_LastIn. The reaction
 * handlers do not touch the stacks: they set switches in org2n or open the console.
 */
#include "app/stacks.h"

#include <new>

#include "foundation/log.h"
#include "foundation/switches.h"

MS_Item::MS_Item() : Code(0), Ints(nullptr), IntKlv(0), Flos(nullptr), FloKlv(0) {}

MS_Item::~MS_Item() {
  delete[] Ints;
  delete[] Flos;
}

MS_Item* MultiStek[MultiStek_Last + 1];
unsigned short MultiStek_LastIn[MultiStek_Last + 1];
unsigned short MultiStek_NowIn[MultiStek_Last + 1];

void MultiStekStart() {
  MultiStekFinish();
  for (int s = 0; s <= MultiStek_Last; s++) {
    const int last = (s == 0 || s == MultiStek_Last) ? 450 : 50;
    MultiStek[s] = new (std::nothrow) MS_Item[last + 1];
    // LastIn is the highest valid index, not a size: 50 means 51 entries. After a failed
    // allocation it is 0 beside a null stack, and MultiStekPush tests the pointer.
    MultiStek_LastIn[s] = MultiStek[s] ? static_cast<unsigned short>(last) : 0;
    MultiStek_NowIn[s] = 0;
  }
}

namespace {
// Moves stack s into a new array 50 entries longer; 0 when it cannot.
int GrowStek(int s) {
  const int oldLast = MultiStek_LastIn[s];
  // From 50 the next values are 100, 150 and so on; both starting values, 50 and 450, land exactly
  // on the limit 65500.
  const int newLast = oldLast + 50;
  if (newLast > MultiStek_MaxLastIn) {
    LogInfo("\n MultiStek[%d] full (%d entries), push refused\n", s, oldLast + 1);
    return 0;
  }
  MS_Item* grown = new (std::nothrow) MS_Item[newLast + 1];
  if (!grown) return 0;
  MS_Item* old = MultiStek[s];
  for (int i = 0; i <= oldLast; i++) {
    grown[i].Code = old[i].Code;
    grown[i].Ints = old[i].Ints;
    grown[i].IntKlv = old[i].IntKlv;
    grown[i].Flos = old[i].Flos;
    grown[i].FloKlv = old[i].FloKlv;
    // ~MS_Item frees whatever an old entry still points to, so the moved arrays must be let go
    // before delete[].
    old[i].Ints = nullptr;
    old[i].Flos = nullptr;
  }
  delete[] old;
  MultiStek[s] = grown;
  MultiStek_LastIn[s] = static_cast<unsigned short>(newLast);
  return 1;
}

int Refuse(int* ints, float* flos) {
  delete[] ints;
  delete[] flos;
  return 0;
}
}  // namespace

int MultiStekPush(short code, short stack, int* ints, unsigned short intKlv, float* flos,
                  unsigned short floKlv) {
  if (code == 0 || stack < 0 || stack > MultiStek_Last) return Refuse(ints, flos);
  if (!MultiStek[stack]) return Refuse(ints, flos);
  if (MultiStek_NowIn[stack] > MultiStek_LastIn[stack] && !GrowStek(stack))
    return Refuse(ints, flos);
  MS_Item& e = MultiStek[stack][MultiStek_NowIn[stack]];
  e.Code = code;
  if (e.Ints) return Refuse(ints, flos);
  e.Ints = ints;
  // The entry owns ints from here on, so this refusal frees flos alone.
  if (e.Flos) return Refuse(nullptr, flos);
  e.Flos = flos;
  e.IntKlv = intKlv;
  e.FloKlv = floKlv;
  MultiStek_NowIn[stack]++;
  return 1;
}

void MultiStekClear() {
  for (int s = 0; s <= MultiStek_Last; s++) {
    if (MultiStek[s]) {
      for (int i = 0; i <= MultiStek_LastIn[s]; i++) {
        MS_Item& e = MultiStek[s][i];
        e.Code = 0;
        delete[] e.Ints;
        e.Ints = nullptr;
        e.IntKlv = 0;
        delete[] e.Flos;
        e.Flos = nullptr;
        e.FloKlv = 0;
      }
    }
    MultiStek_NowIn[s] = 0;
  }
}

void MultiStekFinish() {
  for (int s = 0; s <= MultiStek_Last; s++) {
    // delete[] runs ~MS_Item for each entry and does nothing on a null stack, so MultiStekStart
    // can call this first.
    delete[] MultiStek[s];
    MultiStek[s] = nullptr;
    MultiStek_LastIn[s] = 0;
    MultiStek_NowIn[s] = 0;
  }
}

void s_OneLogRea::CaseSborNegat(int) {}

void s_OneLogRea::CaseSbor1_99(int code) {
  switch (code) {
    case ReID_Exit: org2n[org2::NeedExit] = 1; break;
    case ReID_HideWnd: org2n[org2::HideWnd] = 1; break;
    case ReID_ScreenShot: org2n[org2::NeedScreen] = 1; break;
    case ReID_Org2Up: KmdCase_2_FirstProc(0); break;
    case ReID_Org2Rep: KmdCase_2_FirstProc(1); break;
    default: break;
  }
}

void s_OneLogRea::CaseSbor100_999(int) {}
void s_OneLogRea::CaseSbor1000_1999(int) {}
void s_OneLogRea::CaseSbor2000_2999(int) {}
void s_OneLogRea::CaseSbor3000_3999(int) {}
void s_OneLogRea::CaseSbor4000_4999(int) {}

namespace mr {
int GetIntKlv_OnMemPart(const int* first, const int* last) {
  if (!(first < last)) return 0;
  // From &a[0] to &a[4] the difference is 4 and the result 5.
  return static_cast<int>(last - first) + 1;
}
}  // namespace mr
