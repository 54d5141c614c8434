// Stand-in: the flying-enemy clone queue until the world model lands.
#include "world/world.h"

WarFly_ZakazKlons WarFlyZK;
