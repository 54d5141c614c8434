// Stand-in: the hero's weapons and prize slots are not built yet.
#include "game/game.h"

int Glob_HeroSpeBombFlag = 0;
int Glob_ArujTekWait = 0;
void HeroSlots_Prover() {}
