#include "editors/editors.h"
