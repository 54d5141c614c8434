// STAND-INS for the world model (see world_shell_standin.h).
#include <cstring>
#include <new>

#include "app/mainloop.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "world/world.h"

int GeneralSumVVodSlots = 0;

t_Fgr::t_Fgr() {
  std::memset(mI, 0, sizeof mI);
  std::memset(n, 0, sizeof n);
  std::memset(nf, 0, sizeof nf);
  n[88] = -1;
}
int t_Fgr::isOK() const { return n[0] > 0 && n[2] > 0 && n[1] <= 1; }
mV3 t_Fgr::Pos(int) const { return obb.pos; }

Fgr_xLineika::Fgr_xLineika(unsigned short capacity, const char* name)
    : mFgr(nullptr), Klv(capacity), Name(nullptr), State1(0), State2(1) {
  mFgr = new (std::nothrow) t_Fgr[capacity + 1];
  if (mFgr == nullptr) {
    Main_Done = 1;
    return;
  }
  GeneralSumVVodSlots += capacity + 1;
  const size_t n = std::strlen(name);
  Name = new (std::nothrow) char[n + 1];
  if (Name != nullptr) std::memcpy(Name, name, n + 1);
}

Fgr_xLineika::~Fgr_xLineika() {
  delete[] mFgr;
  delete[] Name;
}

t_Etap2::t_Etap2() : mLoc(nullptr), LocKlv(0) {}
t_Etap2::~t_Etap2() {}

int t_Etap2::FirstInitALL() {
  LogInfo("\n%s.. t_Etap2::FirstInitALL: stand-in, no stage tree read\n", MixDateCh(0, 0, 1));
  return 1;
}

t_WrkOne::t_WrkOne() : Inited(0) {}
void t_WrkOne::Init_StartPart() { Inited = 1; }

void FgrGlobManipul_Sel_Reset() { FgrGlobManipul_Sel = nullptr; }
void GetOffNextColorMaskForEdit_tt2_Upd() {}
