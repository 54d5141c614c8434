// Public interface of world/.
#pragma once
#include "world/world_standin.h"
