// Public interface of render/.
#pragma once
#include "render/screen.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/render_standin.h"
#include "render/render_standin2.h"
#include "render/pix_standin.h"
