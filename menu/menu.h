// Public interface of menu/.
#pragma once

#include "menu/menurec.h"
#include "menu/setup.h"
#include "menu/tablerec.h"
#include "menu/machine.h"
#include "menu/grid.h"
#include "menu/results.h"
#include "menu/keygrid.h"
#include "menu/draw.h"
#include "menu/looks.h"
