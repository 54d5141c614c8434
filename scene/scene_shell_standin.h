// STAND-INS for the scene drawing's services and records that the shell
// calls and constructs, until the scene drawing lands.
#pragma once
#include "foundation/vec3.h"

void masPointersFgrTeneKrugi_ZeroInit();

// STAND-INS of the level start: the light box and the trail lists.
void SveKvad_box_InitAfterArenaStart();
void masSnarBoomLand_Sbros();
void masJetSled_Sbros();
