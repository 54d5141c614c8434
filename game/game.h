// Public interface of game/.
#pragma once
