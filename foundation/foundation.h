// Public interface of foundation/: clock, switch table, log, helpers, geometry.
#pragma once
#include "foundation/switches.h"
#include "foundation/log.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/vec3.h"
#include "foundation/box.h"
#include "foundation/obb.h"
#include "foundation/geom.h"
#include "foundation/vector.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/anim.h"
