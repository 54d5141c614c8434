// Public interface of puzzle/: the falling-block field, its driver, drawers
// and records file.
#pragma once
#include "puzzle/driver.h"
#include "puzzle/field.h"

extern zelpole1 ZelPole;
