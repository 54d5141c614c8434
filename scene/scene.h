// Public interface of scene/.
#pragma once
#include "scene/scene_standin.h"
