// Public interface of puzzle/.
#pragma once
#include "puzzle/puzzle_shell_standin.h"
