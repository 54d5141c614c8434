// Public interface of app/.
#pragma once
#include "app/keys.h"
#include "app/ikmd.h"
#include "app/keybind.h"
#include "app/stacks.h"
#include "app/ikmd2.h"
#include "app/textinput.h"
#include "app/config.h"
#include "app/modes.h"
#include "app/mainloop.h"
#include "app/window.h"
#include "app/resources_standin.h"
