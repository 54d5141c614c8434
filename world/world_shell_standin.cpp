// STAND-INS for the world model (see world_shell_standin.h).
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "world/world.h"

t_Etap2::t_Etap2() : mLoc(nullptr), LocKlv(0) {}
t_Etap2::~t_Etap2() {}

int t_Etap2::FirstInitALL() {
  LogInfo("\n%s.. t_Etap2::FirstInitALL: stand-in, no stage tree read\n", MixDateCh(0, 0, 1));
  return 1;
}

t_WrkOne::t_WrkOne() : Inited(0) {}
void t_WrkOne::Init_StartPart() { Inited = 1; }
