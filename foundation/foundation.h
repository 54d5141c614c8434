#pragma once
#include "foundation/switches.h"
#include "foundation/log.h"
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/anim.h"
