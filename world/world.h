// Public interface of world/.
#pragma once
#include "world/fgr.h"
#include "world/arena.h"
#include "world/lineika.h"
#include "world/arenastart.h"
#include "world/dispatch.h"
#include "world/wrk.h"
#include "world/etap.h"
#include "world/links.h"
#include "world/fgrfile.h"
#include "world/fgrnames.h"
#include "world/kubcolor.h"
#include "world/world_standin.h"
