// Public interface of editors/.
#pragma once
#include "editors/editors_standin.h"
#include "editors/popup.h"
#include "editors/editors_shell_standin.h"
#include "editors/editmodes.h"
#include "editors/manipul.h"
#include "editors/placement.h"
#include "editors/selcmds.h"
#include "editors/panels.h"
#include "editors/coords.h"
#include "editors/templates.h"
#include "editors/typedinput.h"
