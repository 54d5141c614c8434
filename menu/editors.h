// Public interface of editors/.
#pragma once
#include "editors/editors_standin.h"
