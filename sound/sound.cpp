#include "sound/sound.h"
