// Public interface of scene/.
#pragma once
