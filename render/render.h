// Public interface of render/.
#pragma once
