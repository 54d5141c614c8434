// Stand-ins for stage-start state (see game_standin.h).
#include "game/game_standin.h"

int LastArena_KlvMedalSlotUp = 0;
int GlobPriv_NeedNewGromBall = 0;
int First5_PushkaCount = 0, First5_WarFlyCount = 0;
int GLob_InputNamePredPauza = 0;
