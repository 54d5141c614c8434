// Public interface of editors/.
#pragma once
#include "editors/editors_standin.h"
#include "editors/editors_shell_standin.h"
#include "editors/bake.h"
#include "editors/editmodes.h"
#include "editors/landedit.h"
#include "editors/manipul.h"
#include "editors/mdledit.h"
#include "editors/placement.h"
#include "editors/templates.h"
#include "editors/typedinput.h"
