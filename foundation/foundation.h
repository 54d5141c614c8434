// Public interface of foundation/: clock, switch table, log, helpers, geometry.
#pragma once
#include "foundation/switches.h"
#include "foundation/log.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
