// Public interface of scene/.
#pragma once
#include "scene/terrain.h"
#include "scene/scenery.h"
#include "scene/rendersys.h"
#include "scene/fgrdraw.h"
#include "scene/scenepass.h"
#include "scene/particles.h"
#include "scene/lightlayer.h"
#include "scene/scene_standin.h"
#include "scene/scene_render_standin.h"
