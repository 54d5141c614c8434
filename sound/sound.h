// Public interface of sound/.
#pragma once
