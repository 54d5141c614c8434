// Stand-ins for stage-start state whose owners have not landed yet.
#pragma once

// STAND-INS of stage-start state that the level start resets, until their
// owners land (hero slots, the name-entry pause, enemies).
// Prize slots carried to the next stage: the slot-up of the last stage.
extern int LastArena_KlvMedalSlotUp;
extern int GlobPriv_NeedNewGromBall;
extern int First5_PushkaCount, First5_WarFlyCount;
extern int GLob_InputNamePredPauza;
