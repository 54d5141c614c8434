// Public interface of sound/.
#pragma once
#include "sound/sound_standin.h"
#include "sound/sound_shell_standin.h"
