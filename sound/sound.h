// Public interface of sound/.
#pragma once
#include "sound/sound_standin.h"
