// Stand-ins for the game mode's services until the game mode lands.
#pragma once

extern int Glob_HeroSpeBombFlag;
extern int Glob_ArujTekWait;
void HeroSlots_Prover();
